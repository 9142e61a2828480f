// The commands that steer, click and check.
#include <algorithm>
#include <cstdio>
#include <functional>

#include "core/state.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/storage/preferences.h"
#include "runner.h"
#include "script.h"
#include "view.h"

namespace tov::playtest {

namespace {
// steerCamera divides by this, so an error of 6 degrees asks for 40 pixels.
constexpr float kDegreesPerPixel = 0.15f;  // how far the camera rig turns for a pixel of mouse
// Frame counts at 60 frames a second: 300 frames are the 5 s that walk names in its failure
// message, and 10800 the 180 s.
constexpr int kStuckFrames = 5 * 60;
constexpr int kWalkLimitFrames = 180 * 60;
constexpr int kReplanFrames = 90;  // without progress for this long, the way is found again
}  // namespace

// ---- Steering ---------------------------------------------------------------------------------

namespace {
/// A target more than this far above or below is on another floor, however near it looks from above.
constexpr float kSameFloor = 1.8f;
/// How far a finger pushes the touch joystick, as a share of its width: a walk, and a run.
constexpr float kStickWalk = 0.12f, kStickRun = 0.45f;

/// Metres left along a way from its corner `next` on.
float wayLeft(Vec3 at, const std::vector<Vec3>& way, size_t next, Vec3 goal) {
    // With every corner passed, the straight distance to the goal is what remains. Otherwise the
    // legs are added up: corners 3 m ahead and then 4 m further on give 7 m, however near the goal
    // is as the crow flies.
    if (next >= way.size()) return distance(at, goal);
    float left = 0;
    for (size_t i = next; i < way.size(); ++i) {
        left += distance(at, way[i]);
        at = way[i];
    }
    return left;
}
}  // namespace

// Points are tried before names, so text that parses as X,Y,Z is not looked up as an object. A
// point leaves `object` null, and callers use that to skip tests that need an object. When nothing
// is found, `at` is left unset and must not be read.
bool Runner::locate(const std::string& name, Vec3& at, Object*& object) {
    float p[3];
    object = nullptr;
    if (parsePoint(name, p)) {
        at = {p[0], p[1], p[2]};
        return true;
    }
    object = resolve(name);
    if (object) at = object->position();
    return object != nullptr;
}

float Runner::cameraYaw() {
    Object* cam = mainCamera(*engine_);
    return cam ? yawOf(flat(cam->forward())) : 0;
}

// The clamp limits a turn to 60 pixels, or 9 degrees, a frame. An error of 90 degrees is therefore
// spread over about ten frames, and callers have to call again each frame with a fresh error.
void Runner::steerCamera(float yawError) {
    // Turn as a mouse hand does: a bounded number of pixels a frame toward the heading.
    float px = std::clamp(yawError / kDegreesPerPixel, -60.0f, 60.0f);
    engine_->service<Input>().feedMouseMove(pointer_, {px, 0});
}

// Feeds input for one frame only. The caller runs frame() after it, calls it again with a new
// direction, and ends with releaseSteering(), or keys and finger stay down.
void Runner::steer(Vec3 toward, bool running) {
    Input& in = engine_->service<Input>();
    float err = deltaAngle(cameraYaw(), yawOf(flat(toward)));
    auto stick = options_.touch ? shownRectOf(*engine_, "TouchJoystick") : std::nullopt;
    if (!stick) {
        // Keys and mouse: the camera turns toward the way and W walks along it.
        steerCamera(err);
        // W is let go while the heading is 50 degrees or more off, so that she turns on the spot
        // first and does not walk away from the way.
        in.feedKey("W", std::abs(err) < 50);
        in.feedKey("Left Shift", running);
        return;
    }
    // A phone: a thumb on the joystick pushes toward the way, wherever the camera looks.
    Vec2 centre = stick->center();
    // The first call only puts the thumb down at the centre. The push starts on the next call, so
    // the game gets a frame with the touch begun before it moves.
    if (stickFinger_ < 0) {
        stickFinger_ = in.freeFingerId();
        in.feedTouch(stickFinger_, centre, TouchPhase::Began);
        stickAt_ = centre;
        return;
    }
    // The push is an angle relative to the camera: an error of 0 pushes along +y, and 90 degrees
    // along +x. On a joystick 200 wide a run reaches 90 from the centre and a walk 24.
    float reach = stick->w * (running ? kStickRun : kStickWalk), a = err * kDeg2Rad;
    stickAt_ = centre + Vec2(std::sin(a), std::cos(a)) * reach;
    in.feedTouch(stickFinger_, stickAt_, TouchPhase::Moved);
}

// Lets go of both ways of steering, whichever was in use. It may be called with no finger down,
// since the -1 check skips the touch. The finger is lifted where it last was, not at the centre.
void Runner::releaseSteering() {
    Input& in = engine_->service<Input>();
    in.feedKey("W", false);
    in.feedKey("Left Shift", false);
    in.feedMouseMove(pointer_, {0, 0});
    if (stickFinger_ >= 0) in.feedTouch(stickFinger_, stickAt_, TouchPhase::Ended);
    stickFinger_ = -1;
}

// Each frame finds the target again, tests for arrival, updates the way, checks progress and
// steers, so a moving target is followed. It succeeds on arrival or as soon as the scene changes,
// and fails when stuck, out of time, or without a player or target.
bool Runner::walk(const Step& s, bool running) {
    float within = 0.7f;
    // The third argument is the distance, after the target and one word between them. Without it
    // 0.7 m counts as there.
    if (s.args.size() == 3) within = std::stof(s.args[2]);
    const std::string& name = s.args[0];
    // Kept by value, to be compared after each frame with the name of the scene then open.
    std::string scene = engine_->scene()->name();
    float best = INFINITY;
    int sinceProgress = 0;
    std::vector<Vec3> way;
    Vec3 wayGoal{0};
    size_t next = 0;
    for (int f = 0; f < kWalkLimitFrames; ++f) {
        Object* me = player();
        Object* target = nullptr;
        Vec3 goal;
        if (!me) return fail("there is no player to walk with");
        if (!locate(name, goal, target)) return fail("nothing called '" + name + "' to walk to");
        Vec3 at = me->position();
        // For a target with a trigger, being inside it decides and the distance is ignored. An
        // empty result, as for a point, falls back to the distance seen from above plus the floor
        // check: 0.5 m away but 3 m higher is not arrived.
        auto inside = target ? insideTrigger(*target, at) : std::nullopt;
        bool near = distance(flat(at), flat(goal)) <= within && std::abs(at.y - goal.y) < kSameFloor;
        if (inside ? *inside : near) {
            releaseSteering();
            return frame() && lookAt(name);
        }
        // The way is found once and followed corner by corner: found afresh every frame it may flip
        // between two ways when the start lies between two floors, and she would turn to and fro.
        if (way.empty() || distance(goal, wayGoal) > 0.5f || sinceProgress == kReplanFrames) {
            // A new way is sought when there is none, when the goal has moved more than 0.5 m from
            // where the way was planned to, or once when 90 frames pass without progress. The
            // equality test keeps that last case from replanning on each later frame.
            way = wayBetween(*engine_, at, goal);
            wayGoal = goal;
            next = way.size() > 1 ? 1 : 0;  // the first corner is where she stands
        }
        while (next < way.size() && distance(flat(way[next]), flat(at)) < 0.35f) ++next;
        // Progress is measured along the way, so that a long way round a wall or up the stairs is
        // not mistaken for being stuck.
        float left = wayLeft(at, way, next, goal);
        // `best` only falls, and only by more than 0.1 m at a time, so jitter is not progress but
        // slow walking is: at 0.025 m a frame the gain adds up and resets the count about every
        // fifth frame.
        if (left < best - 0.1f) {
            best = left;
            sinceProgress = 0;
        } else if (++sinceProgress > kStuckFrames) {
            releaseSteering();
            char buf[64];
            std::snprintf(buf, sizeof buf, " for 5 s, %.1f m of the way left", left);
            return fail("stuck on the way to '" + name + "'" + buf);
        }
        // The vector still has its height here; steer flattens it before taking the heading.
        steer((next < way.size() ? way[next] : goal) - at, running);
        if (!frame()) return false;
        // Walking through a door or into an exit may load another scene, where the target need not
        // exist. That ends the walk as a success, before the next pass could fail to find it.
        if (engine_->scene()->name() != scene) {
            releaseSteering();
            return frame();
        }
    }
    releaseSteering();
    return fail("did not reach '" + name + "' in 180 s");
}

bool Runner::lookAt(const std::string& name) {
    Input& in = engine_->service<Input>();
    auto panel = options_.touch ? shownRectOf(*engine_, "TouchField") : std::nullopt;
    // The second panel is tried only when the first is not shown. If neither is, the camera is
    // turned with the mouse even in touch mode.
    if (!panel && options_.touch) panel = shownRectOf(*engine_, "LookPanel");
    int finger = -1;
    Vec2 at = panel ? panel->center() : pointer_;
    // Facing the target is an attempt, not a check: after 90 frames, or when the camera or target
    // is gone, the loop just ends and the step goes on. Only a failing frame makes it return
    // false.
    for (int f = 0; f < 90; ++f) {
        Object* cam = mainCamera(*engine_);
        Object* target = nullptr;
        Vec3 goal;
        if (!cam || !locate(name, goal, target)) break;
        // Measured from the camera, not the player, since the two stand apart and see the target
        // at different headings. Under 3 degrees is close enough.
        float err = deltaAngle(cameraYaw(), yawOf(flat(goal - cam->position())));
        if (std::abs(err) < 3) break;
        if (!panel) {
            steerCamera(err);
        } else if (finger < 0) {
            // A finger drags across the look panel until the camera faces the target.
            finger = in.freeFingerId();
            in.feedTouch(finger, at, TouchPhase::Began);
        } else {
            // The drag is 1.5 pixels a degree, at most 25 a frame: an error of 10 degrees moves
            // the finger 15 pixels, and anything from about 17 degrees up moves it 25.
            at.x += std::clamp(err * 1.5f, -25.0f, 25.0f);
            in.feedTouch(finger, at, TouchPhase::Moved);
        }
        if (!frame()) return false;
    }
    if (finger >= 0) in.feedTouch(finger, at, TouchPhase::Ended);
    in.feedMouseMove(pointer_, {0, 0});
    return frame();
}

// ---- The pointer ------------------------------------------------------------------------------

bool Runner::click(const std::string& name) {
    // Waits up to 300 frames for the control to be shown, enabled and uncovered, and looks it up
    // afresh each frame because it may move or be rebuilt meanwhile.
    Input& in = engine_->service<Input>();
    std::string covered;  // what lay over the control when it was last seen
    for (int f = 0; f < 5 * 60; ++f) {
        auto c = findControl(*engine_, name);
        if (c && c->enabled) {
            // This fails at once instead of waiting out the 5 s. Touch skips the test because a
            // tap does not use the cursor.
            if (!options_.touch && in.cursorLock() == CursorLock::Locked)
                return fail("'" + name + "' cannot be clicked: the cursor is locked");
            Vec2 mid = c->rect.center();
            Object* top = topmostAt(*engine_, mid);
            bool ours = false;
            // The topmost object is often a child, such as the label on a button, so its parents
            // are climbed: any of them being the control makes the spot the control's own.
            for (Object* o = top; o; o = o->parent()) ours |= o == c->object;
            // Something over it (a banner sliding past, a closing dialog) may yet move away.
            if (!ours) {
                covered = top ? top->name() : "nothing";
                if (!frame()) return false;
                continue;
            }
            return press(mid);
        }
        if (!frame()) return false;
    }
    // `covered` outlives the frame it was set in, so the message names the cover even if the
    // control was gone by the end.
    if (!covered.empty()) return fail("'" + name + "' is covered by '" + covered + "'");
    return fail("no visible, enabled control called '" + name + "' within 5 s");
}

bool Runner::press(Vec2 at) {
    Input& in = engine_->service<Input>();
    // Taken before pointer_ is overwritten: from (640, 360) to (700, 300) the mouse reports a move
    // of (60, -60).
    Vec2 delta = at - pointer_;
    pointer_ = at;
    if (options_.touch) {
        int finger = in.freeFingerId();
        in.feedTouch(finger, at, TouchPhase::Began);
        if (!frame()) return false;
        in.feedTouch(finger, at, TouchPhase::Ended);
        // The second frame gives the game time to act on the lifted finger, and makes a tap last
        // three frames, as a mouse click does.
        return frame() && frame();
    }
    in.feedMouseMove(at, delta);
    // The pointer rests on the spot for a frame before the button goes down, so that the game sees
    // it arrive first. The zero move after it keeps the press from carrying the same delta again.
    if (!frame()) return false;
    in.feedMouseMove(at, {0, 0});
    in.feedMouseButton(0, true);
    if (!frame()) return false;
    in.feedMouseButton(0, false);
    return frame();
}

bool Runner::typeText(const std::string& text) {
    engine_->service<Input>().feedText(text);
    return frame();
}

// ---- Checks -----------------------------------------------------------------------------------

bool Runner::check(const std::vector<std::string>& w, bool& holds, std::string& what) {
    // The return value says only whether the check was well formed; its truth goes into `holds`.
    // Callers therefore stop on false and apply "no" to `holds` themselves. `what` is the wording
    // for their failure message.
    if (w.empty()) return fail("a check needs a kind: scene, text, pref or object");
    const std::string& kind = w[0];
    if (kind == "scene" && w.size() == 2) {
        what = "scene " + w[1];
        holds = engine_->scene() && engine_->scene()->name() == w[1];
    } else if (kind == "text" && w.size() == 2) {
        what = "text \"" + w[1] + "\"";
        holds = false;
        // Any shown text containing the words is enough, so "1" is also found in "10"; the label
        // kind below compares the whole text.
        for (auto& t : visibleTexts(*engine_)) holds |= t.find(w[1]) != std::string::npos;
    } else if (kind == "bright" && w.size() == 2) {
        what = "bright text \"" + w[1] + "\"";
        holds = false;
        for (auto& t : brightTexts(*engine_)) holds |= t.find(w[1]) != std::string::npos;
    } else if (kind == "label" && w.size() == 2) {
        // A whole label, for a number or a word that other labels may hold a part of.
        what = "a label reading \"" + w[1] + "\"";
        holds = false;
        for (auto& t : visibleTexts(*engine_)) holds |= t == w[1];
    } else if (kind == "pref" && (w.size() == 2 || w.size() == 3)) {
        auto& p = engine_->service<Preferences>();
        what = "pref " + w[1] + (w.size() == 3 ? " " + w[2] : "");
        // Without a value the key merely has to exist. With one, a missing key never matches.
        holds = p.hasKey(w[1]);
        if (holds && w.size() == 3) {
            char* end = nullptr;
            long i = std::strtol(w[2].c_str(), &end, 10);
            if (end && *end == 0) {
                // The fallback is one less than the wanted value, so a fallback can't pass for a
                // match. The float reading lets "7" match a preference stored as 7.0.
                holds = p.getInt(w[1], int(i) - 1) == int(i) || p.getFloat(w[1], -1e30f) == float(i);
            } else {
                double f = std::strtod(w[2].c_str(), &end);
                if (end && *end == 0)
                    holds = std::abs(p.getFloat(w[1], float(f) + 1) - float(f)) < 1e-4f;
                else
                    holds = p.getString(w[1], "") == w[2];
            }
        }
    } else if (kind == "object" && w.size() == 2) {
        what = "object " + w[1];
        holds = resolve(w[1]) != nullptr;
    } else if (kind == "near" && w.size() == 4) {
        double metres = 0;
        if (!parseSeconds(w[3], metres)) return fail("'near' takes metres last");
        what = w[1] + " within " + w[3] + " m of " + w[2];
        Object* a = resolve(w[1]);
        Object* b = resolve(w[2]);
        // If either object is missing this is false, so the check with "no" in front then holds.
        holds = a && b && distance(a->position(), b->position()) <= float(metres);
    } else {
        return fail(
            "a check is 'scene NAME', 'text TEXT', 'label TEXT', 'bright TEXT', 'pref KEY [VALUE]', "
            "'object TARGET' or "
            "'near TARGET TARGET M'");
    }
    return true;
}

// Checks once, in the present state, and runs no frame.
bool Runner::expect(const Step& s) {
    std::vector<std::string> w = s.args;
    bool negate = !w.empty() && w[0] == "no";
    if (negate) w.erase(w.begin());
    bool holds = false;
    std::string what;
    if (!check(w, holds, what)) return false;
    // With "no", the check passes when it does not hold: holds false and negate true differ, so
    // the line is good.
    if (holds != negate) return true;
    return fail(std::string("expected ") + (negate ? "no " : "") + what);
}

bool Runner::until(const Step& s) {
    std::vector<std::string> w = s.args;
    bool negate = !w.empty() && w[0] == "no";
    if (negate) w.erase(w.begin());
    double limit = 60;
    // The last two words are cut off before check() sees them, as it picks a kind by the exact
    // number of words. Three words are needed so that something is left to check.
    if (w.size() >= 3 && w[w.size() - 2] == "within") {
        if (!parseSeconds(w.back(), limit)) return fail("'within' takes seconds");
        w.resize(w.size() - 2);
    }
    std::string what;
    // The first check comes before any frame, so a condition that already holds costs no time. A
    // limit of 2 s allows 121 checks, the last one after 120 frames.
    for (int f = 0; f <= int(limit * 60); ++f) {
        bool holds = false;
        if (!check(w, holds, what)) return false;
        if (holds != negate) return true;
        if (!frame()) return false;
    }
    return fail(std::string("waited ") + std::to_string(int(limit)) + " s for " + (negate ? "no " : "") +
                what);
}

bool Runner::shot(const std::string& file) {
    if (!saveShot(*engine_, file)) return fail("could not save a picture to '" + file + "'");
    return true;
}

// ---- Seeded random play -----------------------------------------------------------------------

bool Runner::monkey(double seconds) {
    // Every choice below comes from this generator, so the same seed gives the same run of dice.
    // Adding or reordering a draw changes all that follow it.
    Random dice(options_.seed * 7919 + 17);
    static const char* buttons[] = {"Interact", "Kill", "Y", "A", "Crouch", "Run"};
    static const char* moves[] = {"W", "A", "S", "D"};
    int end = int(seconds * 60);
    int f = 0;
    // Counts against the shared `f` and stops quietly at `end`, so no action overruns the time.
    // False means a frame failed, not that the time ran out.
    auto frames = [&](int n) {
        for (int i = 0; i < n && f < end; ++i, ++f)
            if (!frame()) return false;
        return true;
    };
    Input& in = engine_->service<Input>();
    while (f < end) {
        // The upper end is not drawn, as the index into the four moves shows. Of 11 equal picks, 4
        // move, 3 press a button, 2 click, 1 strolls and 1 waits.
        int pick = dice.range(0, 11);
        if (pick < 4) {
            const char* k = moves[dice.range(0, 4)];
            in.feedKey(k, true);
            steerCamera(dice.range(-30.0f, 30.0f));
            bool ok = frames(dice.range(10, 90));
            // Released before the result is looked at, so the key does not stay down after a
            // failed frame.
            in.feedKey(k, false);
            in.feedMouseMove(pointer_, {0, 0});
            if (!ok) return false;
        } else if (pick < 7) {
            const char* b = buttons[dice.range(0, 6)];
            feedInput(b, true);
            bool ok = frames(dice.range(1, 60));
            feedInput(b, false);
            if (!ok) return false;
        } else if (pick < 9) {
            auto controls = visibleControls(*engine_);
            std::vector<Control> allowed;
            bool mainMenu = engine_->scene() && engine_->scene()->name() == "MainMenu";
            // Quit in the main menu is left out because frame() treats a quitting game as a
            // failure.
            for (auto& c : controls)
                if (c.enabled && !(mainMenu && (c.label == "Quit" || c.name == "Quit"))) allowed.push_back(c);
            // With the cursor locked or nothing to click, the pick still waits its 5 to 30 frames
            // below.
            if (!allowed.empty() && in.cursorLock() != CursorLock::Locked) {
                Control c = allowed[size_t(dice.range(0, int(allowed.size())))];
                Vec2 mid = c.rect.center();
                in.feedMouseMove(mid, mid - pointer_);
                pointer_ = mid;
                in.feedMouseButton(0, true);
                if (!frames(1)) return false;
                in.feedMouseButton(0, false);
            }
            if (!frames(dice.range(5, 30))) return false;
        } else if (pick < 10) {
            Object* me = player();
            // Spends no frames; the loop simply rolls again.
            if (!me) continue;
            Vec3 near = me->position() + Vec3(dice.range(-12.0f, 12.0f), 0, dice.range(-12.0f, 12.0f));
            auto place = nearbyWalkable(*engine_, near);
            // Drawn even when no place was found, so the number of draws does not depend on the
            // place.
            int limit = dice.range(60, 240);
            if (place && !strollToward(*place, limit, frames)) return false;
        } else {
            if (!frames(dice.range(10, 60))) return false;
        }
    }
    releaseSteering();
    return true;
}

bool Runner::strollToward(Vec3 place, int limit, const std::function<bool(int)>& frames) {
    // A monkey's walk: along the way for a while, and no complaint when it does not get there.
    auto way = wayBetween(*engine_, player()->position(), place);
    size_t next = way.size() > 1 ? 1 : 0;
    for (int i = 0; i < limit; ++i) {
        Object* me = player();
        if (!me) break;
        Vec3 at = me->position();
        while (next < way.size() && distance(flat(way[next]), flat(at)) < 0.35f) ++next;
        // Both are needed: the corners must be used up and the place itself within 0.7 m.
        if (next >= way.size() && distance(flat(at), flat(place)) < 0.7f) break;
        steer((next < way.size() ? way[next] : place) - at, false);
        if (!frames(1)) {
            releaseSteering();
            return false;
        }
    }
    releaseSteering();
    return true;
}

// ---- Figures ----------------------------------------------------------------------------------

namespace {
template <class T>
double percentile(std::vector<T> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    // Takes the nearest sample, without interpolating. Of 5 samples the median is index 2 (0.5 * 4
    // + 0.5 = 2.5, cut to 2), and of 100 the 0.99 percentile is index 98, the second largest.
    size_t i = std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5));
    return double(v[i]);
}

// Folds name, pose and active flag of each object into one number, in the scene's order. Two runs
// agree only if their objects also come in the same order.
uint64_t poseDigest(Scene& scene) {
    uint64_t h = 1469598103934665603ULL;
    auto mix = [&](const void* data, size_t n) {
        auto* b = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ULL;
    };
    for (Object* o : scene.objects()) {
        mix(o->name().data(), o->name().size());
        Vec3 p = o->position();
        Quat q = o->rotation();
        // Rounded to 0.1 mm and 1e-4, so that the digest speaks of poses, not of float noise.
        long long v[7] = {std::llround(p.x * 1e4), std::llround(p.y * 1e4), std::llround(p.z * 1e4),
                          std::llround(q.w * 1e4), std::llround(q.x * 1e4), std::llround(q.y * 1e4),
                          std::llround(q.z * 1e4)};
        // Positions of 1.23456 and 1.23458 m both become 12346 and so mix in the same bytes.
        mix(v, sizeof v);
        bool a = o->active();
        mix(&a, 1);
    }
    return h;
}

long peakRssMb() {
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return 0;
    char line[256];
    long kb = 0;
    while (std::fgets(line, sizeof line, f))
        if (std::sscanf(line, "VmHWM: %ld kB", &kb) == 1) break;
    std::fclose(f);
    return kb / 1024;
}
}  // namespace

// Covers the frames since the last `measure`, or since the start without one. Without rendering
// the draw lists are empty and their figures print as 0, as does the digest when no scene is open.
void Runner::printStats() {
    uint64_t digest = engine_->scene() ? poseDigest(*engine_->scene()) : 0;
    std::printf(
        "{\"frames\": %zu, \"sim_ms_p50\": %.3f, \"sim_ms_p99\": %.3f, \"render_ms_p50\": %.3f, "
        "\"render_ms_p99\": %.3f, \"draw_calls\": %.0f, \"triangles\": %.0f, \"load_ms\": %.1f, "
        "\"peak_rss_mb\": %ld, \"digest\": \"%016llx\"}\n",
        simMs_.size(), percentile(simMs_, 0.5), percentile(simMs_, 0.99), percentile(renderMs_, 0.5),
        percentile(renderMs_, 0.99), percentile(drawCalls_, 0.5), percentile(triangles_, 0.5),
        engine_->slowestLoadMs(), peakRssMb(), (unsigned long long)digest);
}

}  // namespace tov::playtest
