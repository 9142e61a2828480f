// tovrin-playtest: plays the game by script, as a person would, through its input layer.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <fstream>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <sstream>

#include "runner.h"
#include "script.h"

int main(int argc, char** argv) {
    using namespace tov::playtest;
#ifdef __GLIBC__
    // As the game does: two malloc arenas, not one per thread, so memory freed by the loader's
    // workers is not held apart (the figures this prints must be the game's).
    mallopt(M_ARENA_MAX, 2);
#endif
    CLI::App app{
        "Plays Tovrin by script. Exit 0: all held; 1: a line failed; 2: the script or flags are wrong."};
    app.footer(
        "A TARGET is an object's name, Parent/Descendant, @Component, student, body, or a point X,Y,Z in\n"
        "metres; a walk to a point ends only on the point's own floor.");
    Options o;
    std::string size = "1280x720", path;
    app.add_flag("--render", o.render, "draw every frame off screen");
    app.add_option("--size", size, "the picture's size, WIDTHxHEIGHT");
    app.add_flag("--touch", o.touch, "play as on a phone");
    app.add_option("--seed", o.seed, "seed of chance (default 1)");
    app.add_option("--data-dir", o.dataDir, "data folder (default: a fresh temporary one)");
    app.add_flag("--stats", o.stats, "print the figures as one line of JSON at the end");
    app.add_option("SCRIPT", path, "the script to play")->required();
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        int code = app.exit(e);
        return code == 0 ? 0 : 2;
    }
    int w = 0, h = 0;
    if (std::sscanf(size.c_str(), "%dx%d", &w, &h) != 2 || w < 64 || h < 64 || w > 8192 || h > 8192) {
        std::fprintf(stderr, "tovrin-playtest: --size is WIDTHxHEIGHT, e.g. 1280x720\n");
        return 2;
    }
    o.size = {w, h};
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "tovrin-playtest: cannot read '%s'\n", path.c_str());
        return 2;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    auto script = parseScript(text.str(), path, error);
    if (!script) {
        std::fprintf(stderr, "%s:%s\n", path.c_str(), error.c_str());
        return 2;
    }
    Runner runner(o);
    return runner.run(*script);
}
