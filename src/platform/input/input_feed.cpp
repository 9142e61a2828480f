// Feeding the input layer: the window's event pump and scripted play come through here alike.
#include <algorithm>

#include "platform/input/input.h"
#include "platform/input/input_state.h"
#include "platform/input/mapping.h"
#include "platform/input/sdl_names.h"

namespace tov {

using input::Pad;

// A named button is held while at least one source holds it. With E and a pad's X both on
// "Interact", letting go of E leaves the pad's entry in the set and the button stays held.
void Input::State::sourceChanged(const std::string& name, const std::string& source, bool held) {
    auto& set = holders[name];
    if (held)
        set.insert(source);
    else
        set.erase(source);
    buttons[name].set(!set.empty());
}

void Input::State::padButtonChanged(Pad& p, const std::string& button, bool held) {
    // Only real changes go on. A trigger sends many values while it is pulled, and just the ones
    // that cross the threshold get past here.
    if (held == bool(p.held.count(button))) return;
    if (held)
        p.held.insert(button);
    else
        p.held.erase(button);
    // The pad's id is part of the source, so two pads pressing the same button count as two
    // holders and one release does not undo the other.
    std::string source = "pad" + std::to_string(p.id) + ":" + button;
    for (auto& b : input::buttonTable()) {
        bool bound = std::count(b.padButtons.begin(), b.padButtons.end(), button) ||
                     std::count(b.padTriggers.begin(), b.padTriggers.end(), button);
        if (bound) sourceChanged(b.name, source, held);
    }
}

// Finds the pad or adds it, which is how a device first heard of through a button or axis gets its
// record.
Pad& Input::State::pad(int id) {
    for (auto& p : pads)
        if (p.id == id) return p;
    pads.push_back(Pad{id, {}, {}});
    return pads.back();
}

void Input::feedKey(const std::string& keyName, bool down) {
    std::string id = input::keyId(keyName);
    if (id.empty()) {
        s_->reportOnce("key", keyName);
        return;
    }
    // The raw key and the named buttons bound to it are separate switches, both set from this one
    // event.
    s_->keys[id].set(down);
    // Only a press counts as using the keyboard; a release leaves lastUsedGamepad as it was.
    if (down) s_->gamepadLive = false;
    for (auto& b : input::buttonTable())
        if (std::count(b.keys.begin(), b.keys.end(), id)) s_->sourceChanged(b.name, "key:" + id, down);
}

void Input::feedText(const std::string& utf8) { s_->textPending += utf8; }

void Input::feedMouseMove(Vec2 position, Vec2 delta) {
    // Kept apart from the position the game reads, which frameStart copies from here. Button
    // presses in touch mode use this newest one.
    s_->mousePosLive = position;
    if (s_->engine.config().touch) {
        // The mouse is a finger here: it drags while its button is down and has no axes of its own.
        if (s_->mouseFinger >= 0) feedTouch(s_->mouseFinger, position, TouchPhase::Moved);
        return;
    }
    // Moves add up until the next frame: (3, 0) and then (2, 1) are read as (5, 1).
    s_->mouseDeltaPending += delta;
    // A zero delta, as sent along with each click, is not a sign that the mouse was moved.
    if (delta != Vec2(0)) s_->gamepadLive = false;
}

void Input::feedMouseButton(int index, bool down) {
    if (index < 0 || index >= input::kMouseButtons) {
        s_->reportOnce("mouse button", std::to_string(index));
        return;
    }
    s_->mouse[index].set(down);
    if (down) s_->gamepadLive = false;
    if (!s_->engine.config().touch || index != 0) return;
    if (down && s_->mouseFinger < 0) {
        // The mouse takes a free id like a real finger, so it can be down beside others. It keeps
        // that id until release, and mouseFinger is -1 while there is none.
        s_->mouseFinger = freeFingerId();
        feedTouch(s_->mouseFinger, s_->mousePosLive, TouchPhase::Began);
    } else if (!down && s_->mouseFinger >= 0) {
        feedTouch(s_->mouseFinger, s_->mousePosLive, TouchPhase::Ended);
        s_->mouseFinger = -1;
    }
}

void Input::feedWheel(float amount) { s_->wheelPending += amount; }

void Input::feedTouch(int fingerId, Vec2 position, TouchPhase phase) {
    // Ended fingers are passed over: if an id comes down again before the frame has listed its
    // end, it starts a new entry instead of reviving the old one.
    auto live = std::find_if(s_->fingers.begin(), s_->fingers.end(),
                             [&](const input::Finger& f) { return f.id == fingerId && !f.ended; });
    if (live == s_->fingers.end()) {
        // A finger first heard of when it moves has just come down.
        if (phase == TouchPhase::Ended) return;
        // Both positions start equal, so a new finger has not travelled yet.
        s_->fingers.push_back(input::Finger{fingerId, position, position, true, false});
        return;
    }
    live->position = position;
    // Marked, not removed: latchTouches still has to list it as Ended. A tap within one frame is
    // listed as Began first and Ended in the next.
    if (phase == TouchPhase::Ended) live->ended = true;
}

// Counts up from 0 and takes the first gap: with 0 and 2 in use it gives 1. Ended fingers not yet
// listed still occupy their ids.
int Input::freeFingerId() const {
    for (int id = 0;; ++id) {
        bool used = std::any_of(s_->fingers.begin(), s_->fingers.end(),
                                [&](const input::Finger& f) { return f.id == id; });
        if (!used) return id;
    }
}

void Input::feedGamepadAdded(int deviceId) { s_->pad(deviceId); }

void Input::feedGamepadRemoved(int deviceId) {
    auto it = std::find_if(s_->pads.begin(), s_->pads.end(), [&](const Pad& p) { return p.id == deviceId; });
    if (it == s_->pads.end()) return;
    // A copy, because padButtonChanged erases from the pad's own set while this loop runs. The
    // buttons must be released before the pad is erased, or its sources would stay in holders and
    // keep named buttons held.
    auto held = it->held;
    for (auto& button : held) s_->padButtonChanged(*it, button, false);
    s_->pads.erase(it);
}

void Input::feedGamepadButton(int deviceId, const std::string& button, bool down) {
    std::string name = input::canonicalPadButton(button);
    if (name.empty()) {
        s_->reportOnce("gamepad button", button);
        return;
    }
    s_->padButtonChanged(s_->pad(deviceId), name, down);
    if (down) s_->gamepadLive = true;
}

void Input::feedGamepadAxis(int deviceId, const std::string& axis, float value) {
    std::string name = input::canonicalPadAxis(axis);
    if (name.empty()) {
        s_->reportOnce("gamepad axis", axis);
        return;
    }
    Pad& p = s_->pad(deviceId);
    value = std::clamp(value, -1.0f, 1.0f);
    p.axes[name] = value;
    // Triggers act as buttons: past kTriggerHeld the trigger's name joins the pad's held set, and
    // at or below it leaves.
    if (name.find("trigger") != std::string::npos) {
        bool held = value > input::kTriggerHeld;
        s_->padButtonChanged(p, name, held);
        if (held) s_->gamepadLive = true;
        return;
    }
    std::string side = name.substr(0, name.size() - 1);  // "left" or "right"
    // The length of the whole stick decides, not one axis: 0.15 on both is about 0.21 and passes a
    // dead zone of 0.2. An axis not heard of yet is created as 0.
    if (glm::length(Vec2(p.axes[side + "x"], p.axes[side + "y"])) > input::kDeadZone) s_->gamepadLive = true;
}

void Input::setTouchButton(const std::string& name, bool held) {
    if (!input::findButton(name)) {
        s_->reportOnce("button", name);
        return;
    }
    // All touch controls share one source per button name, so the last value written for a name
    // wins.
    s_->sourceChanged(name, "touch", held);
}

void Input::setTouchAxis(const std::string& name, float value) {
    if (!input::findAxis(name)) {
        s_->reportOnce("axis", name);
        return;
    }
    // Stays until written again or released; the game sees it from the next frameStart on.
    s_->touchAxesLive[name] = value;
}

void Input::feedButton(const std::string& name, bool held) {
    if (!input::findButton(name)) {
        s_->reportOnce("button", name);
        return;
    }
    s_->sourceChanged(name, "script", held);
}

void Input::feedAxis(const std::string& name, float value) {
    if (!input::findAxis(name)) {
        s_->reportOnce("axis", name);
        return;
    }
    // Held apart from the touch values; latchAxes later takes whichever reading is pushed further.
    s_->scriptAxesLive[name] = value;
}

void Input::releaseAll() {
    for (auto& [id, k] : s_->keys) k.set(false);
    for (auto& m : s_->mouse) m.set(false);
    // The holders are emptied along with the switches; a source left behind would keep its button
    // held after the next press and release from elsewhere.
    for (auto& [name, set] : s_->holders) {
        set.clear();
        s_->buttons[name].set(false);
    }
    // The pads themselves stay, since they are still plugged in. With `held` empty, a late release
    // of one of their buttons is no change and is ignored.
    for (auto& p : s_->pads) {
        p.held.clear();
        p.axes.clear();
    }
    s_->touchAxesLive.clear();
    s_->scriptAxesLive.clear();
    // Fingers are ended rather than dropped, so the game still sees each one finish in the next
    // frame.
    for (auto& f : s_->fingers) f.ended = true;
    // Without this, the coming release of the mouse button would try to end a finger already
    // ended, and a new press would not start one.
    s_->mouseFinger = -1;
    s_->mouseDeltaPending = Vec2(0);
}

}  // namespace tov
