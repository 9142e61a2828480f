// tovrin: the game. Opens a window, loads the first scene and runs frames until the player quits.
#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "content/game.h"
#include "platform/app/application.h"
#include "platform/app/termination.h"
#include "platform/audio/audio.h"
#include "platform/input/events.h"
#include "platform/log/log.h"
#include "platform/render/display.h"
#include "platform/storage/preferences.h"

namespace {

struct Flags {
    bool version = false;
    bool touch = false;
    bool dev = false;
    bool verbose = false;
    std::string dataDir;
};

// Usage on an unknown flag means exit 2; --help and --version exit 0.
int parse(int argc, char** argv, Flags& f) {
    CLI::App app{"Tovrin: a stealth game in a school in cherry-blossom season."};
    app.add_flag("--version", f.version, "print the version and exit");
    app.add_option("--data-dir", f.dataDir, "keep settings and photos in this folder");
    app.add_flag("--touch", f.touch, "behave as on a phone: touch controls, the mouse as a finger");
    app.add_flag("--dev", f.dev, "the development editor, with a data folder of its own");
    app.add_flag("--verbose", f.verbose, "print the debug log");
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "tovrin: %s\n\n%s", e.what(), app.help().c_str());
        return 2;
    }
    return -1;
}

double secondsNow() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

int main(int argc, char** argv) {
    using namespace tov;
#ifdef __GLIBC__
    // Every thread that allocates (the loader's picture and voice workers, the driver's drawing
    // threads) would otherwise get an arena of its own, each keeping its freed memory: tens of
    // megabytes held for nothing. Two arenas are plenty for threads that rarely allocate at once.
    // Set before the first thread starts.
    mallopt(M_ARENA_MAX, 2);
#endif
    Flags flags;
    if (int code = parse(argc, argv, flags); code >= 0) return code;
    if (flags.version) {
        std::printf("tovrin %s\n", Application::version());
        return 0;
    }
    log::setVerbose(flags.verbose);
    Engine engine({.touch = flags.touch, .dev = flags.dev, .dataDir = flags.dataDir});
    Display& display = engine.service<Display>();
    if (!display.open()) return 1;  // the display said why, in one line
    installTerminationHandler();
    engine.service<Application>();
    engine.service<Preferences>();
    engine.service<Audio>();  // opening the sound device early keeps the first sound from stalling
    content::addScenes(engine);
    if (!engine.loadSceneNow(content::firstScene())) return 1;

    double last = secondsNow();
    while (!engine.quitRequested()) {
        if (!pumpEvents(engine)) break;
        double now = secondsNow();
        engine.frame(now - last);
        last = now;
    }
    return 0;
}
