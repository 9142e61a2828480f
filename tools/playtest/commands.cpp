// The commands that steer, click and check.
#include <algorithm>
#include <cstdio>
#include <functional>

#include "core/state.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/storage/preferences.h"
#include "runner.h"
#include "view.h"

namespace tov::playtest {

namespace {
constexpr float kDegreesPerPixel = 0.15f;  // how far the camera rig turns for a pixel of mouse
constexpr int kStuckFrames = 5 * 60;
constexpr int kWalkLimitFrames = 180 * 60;
}  // namespace

// ---- Steering ---------------------------------------------------------------------------------

void Runner::steerCamera(float yawError) {
    // Turn as a mouse hand does: a bounded number of pixels a frame toward the heading.
    float px = std::clamp(yawError / kDegreesPerPixel, -60.0f, 60.0f);
    engine_->service<Input>().feedMouseMove(pointer_, {px, 0});
}

void Runner::releaseSteering() {
    Input& in = engine_->service<Input>();
    in.feedKey("W", false);
    in.feedKey("Left Shift", false);
    in.feedMouseMove(pointer_, {0, 0});
}

bool Runner::walk(const Step& s, bool running) {
    float within = 0.7f;
    if (s.args.size() == 3) within = std::stof(s.args[2]);
    const std::string& name = s.args[0];
    std::string scene = engine_->scene()->name();
    float bestDistance = INFINITY;
    int sinceProgress = 0;
    for (int f = 0; f < kWalkLimitFrames; ++f) {
        Object* me = player();
        Object* target = resolve(name);
        if (!me) return fail("there is no player to walk with");
        if (!target) return fail("nothing called '" + name + "' to walk to");
        Vec3 at = me->position(), goal = target->position();
        float d = distance(flat(at), flat(goal));
        auto inside = insideTrigger(*target, at);
        if (inside ? *inside : d <= within) {
            releaseSteering();
            return frame() && lookAt(*target);
        }
        if (d < bestDistance - 0.1f) {
            bestDistance = d;
            sinceProgress = 0;
        } else if (++sinceProgress > kStuckFrames) {
            releaseSteering();
            return fail("stuck on the way to '" + name + "' for 5 s, " + std::to_string(d) + " m away");
        }
        auto way = wayBetween(*engine_, at, goal);
        Vec3 next = goal;
        for (Vec3 c : way)
            if (distance(flat(c), flat(at)) > 0.35f) {
                next = c;
                break;
            }
        Object* cam = mainCamera(*engine_);
        float camYaw = cam ? yawOf(flat(cam->forward())) : 0;
        float err = deltaAngle(camYaw, yawOf(flat(next - at)));
        steerCamera(err);
        Input& in = engine_->service<Input>();
        in.feedKey("W", std::abs(err) < 50);
        in.feedKey("Left Shift", running);
        if (!frame()) return false;
        if (engine_->scene()->name() != scene) {
            releaseSteering();
            return frame();
        }
    }
    releaseSteering();
    return fail("did not reach '" + name + "' in 180 s");
}

bool Runner::lookAt(Object& target) {
    Ref<Object> t(&target);
    for (int f = 0; f < 60 && t; ++f) {
        Object* cam = mainCamera(*engine_);
        Object* me = player();
        if (!cam || !me) break;
        float err = deltaAngle(yawOf(flat(cam->forward())), yawOf(flat(t->position() - cam->position())));
        if (std::abs(err) < 3) break;
        steerCamera(err);
        if (!frame()) return false;
    }
    engine_->service<Input>().feedMouseMove(pointer_, {0, 0});
    return frame();
}

// ---- The pointer ------------------------------------------------------------------------------

bool Runner::click(const std::string& name) {
    Input& in = engine_->service<Input>();
    for (int f = 0; f < 5 * 60; ++f) {
        auto c = findControl(*engine_, name);
        if (c && c->enabled) {
            if (!options_.touch && in.cursorLock() == CursorLock::Locked)
                return fail("'" + name + "' cannot be clicked: the cursor is locked");
            Vec2 mid = c->rect.center();
            Object* top = topmostAt(*engine_, mid);
            bool ours = false;
            for (Object* o = top; o; o = o->parent()) ours |= o == c->object;
            if (!ours) return fail("'" + name + "' is covered by '" + (top ? top->name() : "nothing") + "'");
            Vec2 delta = mid - pointer_;
            pointer_ = mid;
            if (options_.touch) {
                in.feedTouch(0, mid, TouchPhase::Began);
                if (!frame()) return false;
                in.feedTouch(0, mid, TouchPhase::Ended);
                return frame() && frame();
            }
            in.feedMouseMove(mid, delta);
            if (!frame()) return false;
            in.feedMouseMove(mid, {0, 0});
            in.feedMouseButton(0, true);
            if (!frame()) return false;
            in.feedMouseButton(0, false);
            return frame();
        }
        if (!frame()) return false;
    }
    return fail("no visible, enabled control called '" + name + "' within 5 s");
}

bool Runner::typeText(const std::string& text) {
    engine_->service<Input>().feedText(text);
    return frame();
}

// ---- Checks -----------------------------------------------------------------------------------

bool Runner::check(const std::vector<std::string>& w, bool& holds, std::string& what) {
    if (w.empty()) return fail("a check needs a kind: scene, text, pref or object");
    const std::string& kind = w[0];
    if (kind == "scene" && w.size() == 2) {
        what = "scene " + w[1];
        holds = engine_->scene() && engine_->scene()->name() == w[1];
    } else if (kind == "text" && w.size() == 2) {
        what = "text \"" + w[1] + "\"";
        holds = false;
        for (auto& t : visibleTexts(*engine_)) holds |= t.find(w[1]) != std::string::npos;
    } else if (kind == "pref" && (w.size() == 2 || w.size() == 3)) {
        auto& p = engine_->service<Preferences>();
        what = "pref " + w[1] + (w.size() == 3 ? " " + w[2] : "");
        holds = p.hasKey(w[1]);
        if (holds && w.size() == 3) {
            char* end = nullptr;
            long i = std::strtol(w[2].c_str(), &end, 10);
            if (end && *end == 0) {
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
    } else {
        return fail("a check is 'scene NAME', 'text TEXT', 'pref KEY [VALUE]' or 'object TARGET'");
    }
    return true;
}

bool Runner::expect(const Step& s) {
    std::vector<std::string> w = s.args;
    bool negate = !w.empty() && w[0] == "no";
    if (negate) w.erase(w.begin());
    bool holds = false;
    std::string what;
    if (!check(w, holds, what)) return false;
    if (holds != negate) return true;
    return fail(std::string("expected ") + (negate ? "no " : "") + what);
}

bool Runner::until(const Step& s) {
    std::vector<std::string> w = s.args;
    bool negate = !w.empty() && w[0] == "no";
    if (negate) w.erase(w.begin());
    double limit = 60;
    if (w.size() >= 3 && w[w.size() - 2] == "within") {
        if (!parseSeconds(w.back(), limit)) return fail("'within' takes seconds");
        w.resize(w.size() - 2);
    }
    std::string what;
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
    Random dice(options_.seed * 7919 + 17);
    static const char* buttons[] = {"Interact", "Kill", "Y", "A", "Crouch", "Run"};
    static const char* moves[] = {"W", "A", "S", "D"};
    int end = int(seconds * 60);
    int f = 0;
    auto frames = [&](int n) {
        for (int i = 0; i < n && f < end; ++i, ++f)
            if (!frame()) return false;
        return true;
    };
    Input& in = engine_->service<Input>();
    while (f < end) {
        int pick = dice.range(0, 10);
        if (pick < 4) {
            const char* k = moves[dice.range(0, 4)];
            in.feedKey(k, true);
            steerCamera(dice.range(-30.0f, 30.0f));
            bool ok = frames(dice.range(10, 90));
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
            for (auto& c : controls)
                if (c.enabled && !(mainMenu && (c.label == "Quit" || c.name == "Quit"))) allowed.push_back(c);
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
        } else {
            if (!frames(dice.range(10, 60))) return false;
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
    size_t i = std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5));
    return double(v[i]);
}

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
