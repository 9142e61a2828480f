// The start of a frame: what was fed since the last one becomes what the game reads during this one.
#include <algorithm>
#include <cmath>

#include "platform/input/input.h"
#include "platform/input/input_state.h"
#include "platform/input/mapping.h"

namespace tov {

namespace {
using input::AxisBinding;

/// A stick with its radial dead zone: nothing inside, then rescaled so that just past it is small,
/// and never longer than 1 (some pads report the corners of a square).
Vec2 deadZone(Vec2 v) {
    float m = glm::length(v);
    if (m <= input::kDeadZone) return Vec2(0);
    float scaled = std::min(1.0f, (m - input::kDeadZone) / (1 - input::kDeadZone));
    return v / m * scaled;
}

float get(const std::map<std::string, float>& m, const std::string& k) {
    auto it = m.find(k);
    return it == m.end() ? 0.0f : it->second;
}

/// The one of two readings that is pushed further.
float stronger(float a, float b) { return std::abs(b) > std::abs(a) ? b : a; }

float keyValue(const Input::State& s, const AxisBinding& a) {
    auto held = [&](const std::string& k) {
        auto it = s.keys.find(k);
        return it != s.keys.end() && it->second.held ? 1.0f : 0.0f;
    };
    float v = 0;
    for (auto& [neg, pos] : a.keyPairs) v += held(pos) - held(neg);
    return std::clamp(v, -1.0f, 1.0f);
}

float padValue(const Input::State& s, const AxisBinding& a) {
    float best = 0;
    for (auto& p : s.pads) {
        float v = 0;
        if (!a.padStick.empty()) {
            // SDL's y grows downward; the game's grows upward.
            Vec2 stick = deadZone({get(p.axes, a.padStick + "x"), -get(p.axes, a.padStick + "y")});
            v = a.padStickY ? stick.y : stick.x;
        } else if (!a.padButtonPair.first.empty()) {
            v = float(p.held.count(a.padButtonPair.second)) - float(p.held.count(a.padButtonPair.first));
        }
        best = stronger(best, v);
    }
    return best;
}

float mouseValue(const Input::State& s, const AxisBinding& a) {
    switch (a.mouse) {
        case AxisBinding::Mouse::X:
            return s.mouseDelta.x;
        case AxisBinding::Mouse::Y:
            return s.mouseDelta.y;
        case AxisBinding::Mouse::Wheel:
            return s.wheel * input::kWheelAxisPerNotch;
        default:
            return 0;
    }
}
}  // namespace

void Input::State::latchAxes() {
    float dt = engine.time().realDelta;
    for (auto& a : input::axisTable()) {
        float keys = keyValue(*this, a);
        float others = stronger(stronger(padValue(*this, a), mouseValue(*this, a)),
                                stronger(get(touchAxes, a.name), get(scriptAxes, a.name)));
        // Keys ease toward their value (and drop to 0 at once when reversed); the rest read as they come.
        float& eased = keyAxes[a.name];
        if (eased * keys < 0) eased = 0;
        eased = moveTowards(eased, keys, input::kKeyAxisSpeed * dt);
        rawAxes[a.name] = stronger(keys, others);
        smoothAxes[a.name] = stronger(eased, others);
    }
}

void Input::State::latchTouches() {
    touches.clear();
    for (auto& f : fingers) {
        Touch t{f.id, f.position, f.position - f.lastFrame, TouchPhase::Stationary};
        if (f.began) {
            // A tap that came and went within one frame still begins now and ends in the next.
            t.phase = TouchPhase::Began;
            t.delta = Vec2(0);
            f.began = false;
        } else if (f.ended) {
            t.phase = TouchPhase::Ended;
            f.id = -1;  // listed once; removed below
        } else if (t.delta != Vec2(0)) {
            t.phase = TouchPhase::Moved;
        }
        f.lastFrame = f.position;
        touches.push_back(t);
    }
    fingers.erase(
        std::remove_if(fingers.begin(), fingers.end(), [](const input::Finger& f) { return f.id < 0; }),
        fingers.end());
}

void Input::frameStart() {
    for (auto& [id, k] : s_->keys) k.latch();
    for (auto& m : s_->mouse) m.latch();
    for (auto& [name, b] : s_->buttons) b.latch();
    s_->mousePos = s_->mousePosLive;
    s_->mouseDelta = s_->mouseDeltaPending;
    s_->mouseDeltaPending = Vec2(0);
    s_->wheel = s_->wheelPending;
    s_->wheelPending = 0;
    s_->text = std::move(s_->textPending);
    s_->textPending.clear();
    s_->touchAxes = s_->touchAxesLive;
    s_->scriptAxes = s_->scriptAxesLive;
    s_->gamepad = s_->gamepadLive;
    s_->latchTouches();
    s_->latchAxes();
    if (!s_->cursorApplied) setCursorLock(s_->lock);
}

void Input::frameEnd() {}

}  // namespace tov
