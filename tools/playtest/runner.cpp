/*
 * Carries out a parsed script step by step against a game engine that the `start` step creates.
 * exec picks the method for each step, and those that take time advance the game through frame(),
 * which also notices logged errors and a quitting game. The first failure is printed with its
 * script line and a short report, and false then travels back up through exec and execAll to
 * become exit code 1. Preferences given before `start` are held and written once the engine
 * exists. Each frame also leaves its timings for the figures printed at the end.
 */
#include "runner.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "content/game.h"
#include "core/state.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/render/display.h"
#include "platform/storage/preferences.h"
#include "view.h"

namespace tov::playtest {

namespace {
constexpr double kFrame = 1.0 / 60.0;

// The steady clock does not jump when the system time is set, so differences are true durations.
double nowMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// The whole text must be used up: "12" passes, "12a" and "" do not. `out` is written even when the
// answer is false.
bool isInteger(const std::string& s, long& out) {
    char* end = nullptr;
    out = std::strtol(s.c_str(), &end, 10);
    return !s.empty() && end && *end == 0;
}
bool isNumber(const std::string& s, double& out) {
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return !s.empty() && end && *end == 0;
}
}  // namespace

Runner::Runner(Options options) : options_(std::move(options)) {}

Runner::~Runner() {
    // The engine goes first, since its data folder is the one removed next. tempDir_ is set only
    // for a folder made here, so one given by the user is left alone.
    engine_.reset();
    if (!tempDir_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(tempDir_, ec);
    }
}

int Runner::run(const Script& script) {
    script_ = script.path;
    log::resetErrorCount();
    bool ok = execAll(script.steps);
    // Catches errors logged after the last frame's own check. It is skipped after a failure, which
    // has already been reported.
    if (ok && engine_ && log::errorCount() > 0) ok = fail("the game logged an error: " + log::lastError());
    if (options_.stats && engine_) printStats();
    return ok ? 0 : 1;
}

bool Runner::execAll(const std::vector<Step>& steps) {
    for (const Step& s : steps) {
        // Set before the step runs, so that fail() names the right line.
        line_ = s.line;
        if (!exec(s)) return false;
    }
    return true;
}

bool Runner::exec(const Step& s) {
    const auto& a = s.args;
    // Allowed before `start`, and in fact needed there: the values are only stored here and reach
    // the game when start() copies them.
    if (s.command == "pref") {
        prefs_[a[0]] = a[1];
        return true;
    }
    if (s.command == "start") return start(s);
    if (!engine_) return fail("the game is not started yet: 'start' first");
    double secs = 0;
    if (s.command == "wait") return parseSeconds(a[0], secs) && wait(secs);
    if (s.command == "press") return press(a[0], 0);
    if (s.command == "hold") return parseSeconds(a[1], secs) && press(a[0], secs);
    if (s.command == "walk" || s.command == "run") return walk(s, s.command == "run");
    if (s.command == "click") return click(a[0]);
    if (s.command == "type") return typeText(a[0]);
    if (s.command == "expect") return expect(s);
    if (s.command == "until") return until(s);
    if (s.command == "shot") return shot(a[0]);
    if (s.command == "monkey") return parseSeconds(a[0], secs) && monkey(secs);
    if (s.command == "measure") {
        // Drops the samples so far, so that loading and warming up can be kept out of the figures.
        simMs_.clear();
        renderMs_.clear();
        drawCalls_.clear();
        triangles_.clear();
        return true;
    }
    if (s.command == "repeat") {
        long n = 0;
        isInteger(a[0], n);
        for (long i = 0; i < n; ++i)
            if (!execAll(s.body)) return false;
        // The body left line_ on its own last step; this points it back at the `repeat`.
        line_ = s.line;
        return true;
    }
    return fail("unknown command " + s.command);
}

// ---- Starting ---------------------------------------------------------------------------------

bool Runner::start(const Step& s) {
    std::string dir = options_.dataDir;
    if (dir.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "tovrin-playtest-XXXXXX").string();
        // mkdtemp replaces the X's in place, so `pattern` holds the real folder name afterwards.
        if (!mkdtemp(pattern.data())) return fail("no temporary data folder could be made");
        dir = tempDir_ = pattern;
    }
    EngineConfig config;
    config.headless = !options_.render;
    config.touch = options_.touch;
    config.dataDir = dir;
    config.seed = options_.seed;
    config.fixedFrames = true;
    engine_ = std::make_unique<Engine>(config);
    engine_->setScreenSize(options_.size);
    if (options_.render) {
        Display& display = engine_->service<Display>();
        if (!display.open({options_.size, false, "Tovrin"})) return fail("no picture can be drawn here");
        display.setPaced(false);
        display.setMeasuring(options_.stats);
    }
    content::addScenes(*engine_);

    auto& prefs = engine_->service<Preferences>();
    // Written before any scene loads, so the first scene already reads them. The type follows the
    // text: "3" is stored as an int, "0.5" as a float, "on" as a string.
    for (auto& [key, value] : prefs_) {
        long i = 0;
        double f = 0;
        if (isInteger(value, i))
            prefs.setInt(key, int(i));
        else if (isNumber(value, f))
            prefs.setFloat(key, float(f));
        else
            prefs.setString(key, value);
    }
    // The pointer starts in the middle, (640, 360) at the default size, and the first click's move
    // is reckoned from there.
    pointer_ = Vec2(options_.size) / 2.0f;

    if (s.args.empty()) {
        if (!engine_->loadSceneNow(content::firstScene())) return fail("the game did not start");
        return frame();
    }
    // As every run does, the main menu is open for a frame before the chosen scene.
    if (engine_->hasScene("MainMenu")) {
        engine_->loadSceneNow("MainMenu");
        if (!frame()) return false;
    }
    long chapter = 7;
    if (s.args.size() > 1 && !isInteger(s.args[1], chapter)) return fail("the chapter is a whole number");
    // Set after the menu's frame and before the chosen scene loads, so the menu can't replace it
    // and the scene finds it. Without a second argument it is 7.
    state.MainMenu.Chapter = int(chapter);
    if (!engine_->hasScene(s.args[0])) return fail("there is no scene '" + s.args[0] + "'");
    engine_->loadSceneNow(s.args[0]);
    return frame();
}

// ---- Frames -----------------------------------------------------------------------------------

bool Runner::frame() {
    double t0 = nowMs();
    engine_->frame(kFrame);
    double total = nowMs() - t0;
    DrawStats d = lastDrawStats(*engine_);
    if (measuring_) {
        // Drawing happens inside the engine's frame, so its time is taken off: 9 ms in all with 4
        // ms of drawing counts as 5 ms. This list grows on every measured frame, rendered or not,
        // which is why the frame count comes from it.
        simMs_.push_back(total - d.ms);
        if (options_.render) {
            renderMs_.push_back(d.ms);
            drawCalls_.push_back(d.drawCalls);
            triangles_.push_back(d.triangles);
        }
    }
    // The count is reset only in run(), so any error since then ends the script, not just one from
    // this frame.
    if (log::errorCount() > 0) return fail("the game logged an error: " + log::lastError());
    if (engine_->quitRequested()) return fail("the game quit");
    return true;
}

bool Runner::wait(double seconds) {
    // Rounded to the nearest frame: 0.5 s is 30 frames, and 0.001 s is none.
    int n = int(seconds * 60 + 0.5);
    for (int i = 0; i < n; ++i)
        if (!frame()) return false;
    return true;
}

void Runner::feedInput(const std::string& input, bool down) {
    Input& in = engine_->service<Input>();
    // The prefix bypasses the table below: "key:A" presses the A key, while plain "A" is a button
    // name and presses Q.
    if (input.starts_with("key:")) {
        in.feedKey(input.substr(4), down);
        return;
    }
    // Named buttons go in through the device a person would use for them.
    static const std::map<std::string, std::string> keys = {
        {"Interact", "E"},     {"Kill", "F"},   {"Y", "R"},           {"A", "Q"},
        {"Run", "Left Shift"}, {"Crouch", "C"}, {"Submit", "Return"}, {"Cancel", "Escape"},
    };
    static const std::map<std::string, std::string> pad = {
        {"RB", "rightshoulder"}, {"LB", "leftshoulder"}, {"Start", "start"}};
    if (auto k = keys.find(input); k != keys.end()) {
        in.feedKey(k->second, down);
    } else if (auto p = pad.find(input); p != pad.end()) {
        // The pad is announced on first use only, so scripts that never need it play without one.
        if (!padPlugged_) {
            in.feedGamepadAdded(padId_);
            padPlugged_ = true;
        }
        in.feedGamepadButton(padId_, p->second, down);
    } else {
        in.feedKey(input, down);  // an unknown name reaches the game, which says so
    }
}

bool Runner::press(const std::string& input, double seconds) {
    feedInput(input, true);
    // At least one frame, or the game would never see the input down. The frame after the release
    // lets it see that too.
    int n = std::max(1, int(seconds * 60 + 0.5));
    for (int i = 0; i < n; ++i)
        if (!frame()) return false;
    feedInput(input, false);
    return frame();
}

// ---- Reading the game -------------------------------------------------------------------------

Object* Runner::player() {
    Scene* s = engine_->scene();
    if (!s) return nullptr;
    // The tag is preferred; the name is the fallback for scenes without a tagged player.
    if (Object* p = s->findOneWithTag("Player")) return p;
    return s->find("Player");
}

// Returns the active match nearest the player, or nearest the origin when there is no player. On
// equal distances the first one found stays.
Object* Runner::resolve(const std::string& target) {
    Scene* s = engine_->scene();
    if (!s) return nullptr;
    Object* me = player();
    Vec3 from = me ? me->position() : Vec3{0};
    Object* best = nullptr;
    float bestD = INFINITY;
    auto consider = [&](Object* o) {
        if (!o || !o->active() || o == me) return;
        float d = distance(o->position(), from);
        if (d < bestD) {
            bestD = d;
            best = o;
        }
    };
    if (target == "student") {
        // The tag must be spelled as the game has it. Anyone with a "Dead" object beneath is left
        // out, so only the living match.
        for (Object* o : s->findWithTag("Studant"))
            if (o->name() != "Senpai" && !o->findDeep("Dead")) consider(o);
        return best;
    }
    if (target == "body") {
        for (Object* o : s->findWithTag("Dead")) consider(o);
        return best;
    }
    if (target.starts_with("@")) {
        std::string type = target.substr(1);
        for (Object* o : s->objects())
            for (auto& c : o->components())
                if (c->typeName() == type) consider(o);
        return best;
    }
    size_t slash = target.find('/');
    std::string head = target.substr(0, slash);
    for (Object* o : s->objects()) {
        if (o->name() != head) continue;
        // Every object with the first name is tried, so "Desk/Drawer" finds the nearest drawer
        // even if some desks have none; consider() ignores the nulls.
        consider(slash == std::string::npos ? o : o->find(target.substr(slash + 1)));
    }
    // consider() refuses the player, so asking for it by name is answered here.
    if (target == "Player") return me;
    return best;
}

bool Runner::fail(const std::string& what) {
    // Only the first failure is printed. Returning false in each case lets callers write `return
    // fail(...)`.
    if (failed_) return false;
    failed_ = true;
    failure_ = what;
    std::fprintf(stderr, "%s:%d: %s\n%s", script_.c_str(), line_, what.c_str(), report().c_str());
    return false;
}

std::string Runner::report() const {
    std::string out;
    if (!engine_ || !engine_->scene()) return "  no scene is open\n";
    out += "  scene: " + engine_->scene()->name() + "\n";
    // player() is not const, though it only reads the scene.
    auto* self = const_cast<Runner*>(this);
    if (Object* p = self->player()) {
        Vec3 v = p->position();
        char buf[96];
        std::snprintf(buf, sizeof buf, "  player at (%.2f, %.2f, %.2f)\n", v.x, v.y, v.z);
        out += buf;
    }
    auto texts = visibleTexts(*engine_);
    out += "  visible texts:";
    if (texts.empty()) out += " none";
    for (auto& t : texts) out += " \"" + t + "\"";
    return out + "\n";
}

}  // namespace tov::playtest
