/*
 * Answers the game's questions about input from the state that frameStart has latched, so readings
 * stay the same through a frame whatever is fed meanwhile. Named buttons, axes and raw keys are
 * first checked against the binding tables, and an unknown name is logged and reads as nothing.
 * The cursor setters act at once, and record whether the request took hold so that frameStart can
 * repeat it.
 */
#include "platform/input/input.h"

#include "platform/input/input_state.h"
#include "platform/input/mapping.h"
#include "platform/input/sdl_names.h"
#include "platform/log/log.h"
#include "platform/scene/component.h"

namespace tov {

Input& Component::input() const { return engine().service<Input>(); }

Input::Input(Engine& engine) : s_(new State(engine)) {
    IVec2 screen = engine.screenSize();
    // The pointer rests at the middle of the screen until the first move: (960, 540) on 1920 by
    // 1080.
    s_->mousePosLive = s_->mousePos = Vec2(screen) * 0.5f;
}

Input::~Input() { delete s_; }

// Kind and name together form the key, so "button:Jump" and "axis:Jump" are reported separately.
// True only for the call that logged; the set keeps a query made every frame from filling the log.
bool Input::State::reportOnce(const std::string& what, const std::string& name) const {
    if (!reported.insert(what + ":" + name).second) return false;
    log::error("no input {} is called '{}'", what, name);
    return true;
}

namespace {
// `field` picks held, down or up from the switch. A name that is valid but has never been fed has
// no entry yet and reads false without an error.
template <class F>
bool readButton(const Input::State& s, const std::string& name, F field) {
    if (!input::findButton(name)) {
        s.reportOnce("button", name);
        return false;
    }
    auto it = s.buttons.find(name);
    return it != s.buttons.end() && field(it->second);
}

template <class F>
bool readKey(const Input::State& s, const std::string& keyName, F field) {
    std::string id = input::keyId(keyName);
    if (id.empty()) {
        s.reportOnce("key", keyName);
        return false;
    }
    auto it = s.keys.find(id);
    return it != s.keys.end() && field(it->second);
}

// The caller chooses the map, smoothed or raw; latchAxes fills both, so before the first frame a
// valid axis reads 0.
float readAxis(const Input::State& s, const std::map<std::string, float>& values, const std::string& name) {
    if (!input::findAxis(name)) {
        s.reportOnce("axis", name);
        return 0;
    }
    auto it = values.find(name);
    return it == values.end() ? 0.0f : it->second;
}

bool readMouse(const Input::State& s, int index, bool input::Switch::*field) {
    if (index < 0 || index >= input::kMouseButtons) {
        s.reportOnce("mouse button", std::to_string(index));
        return false;
    }
    return s.mouse[index].*field;
}
}  // namespace

bool Input::button(const std::string& name) const {
    return readButton(*s_, name, [](const input::Switch& b) { return b.held; });
}
bool Input::buttonDown(const std::string& name) const {
    return readButton(*s_, name, [](const input::Switch& b) { return b.down; });
}
bool Input::buttonUp(const std::string& name) const {
    return readButton(*s_, name, [](const input::Switch& b) { return b.up; });
}
float Input::axis(const std::string& name) const { return readAxis(*s_, s_->smoothAxes, name); }
float Input::axisRaw(const std::string& name) const { return readAxis(*s_, s_->rawAxes, name); }
bool Input::hasButton(const std::string& name) const { return input::findButton(name) != nullptr; }
bool Input::hasAxis(const std::string& name) const { return input::findAxis(name) != nullptr; }

bool Input::key(const std::string& keyName) const {
    return readKey(*s_, keyName, [](const input::Switch& k) { return k.held; });
}
bool Input::keyDown(const std::string& keyName) const {
    return readKey(*s_, keyName, [](const input::Switch& k) { return k.down; });
}
bool Input::keyUp(const std::string& keyName) const {
    return readKey(*s_, keyName, [](const input::Switch& k) { return k.up; });
}
const std::string& Input::typedText() const { return s_->text; }

Vec2 Input::mousePosition() const {
    // A finger that has just ended is still listed for one frame, so the place where it was lifted
    // can be read here. With no finger listed, the mouse position answers.
    if (s_->engine.config().touch && !s_->touches.empty()) return s_->touches.front().position;
    return s_->mousePos;
}
Vec2 Input::mouseDelta() const {
    // In touch mode feedMouseMove adds nothing to the mouse's own delta, so movement has to come
    // from the finger.
    if (s_->engine.config().touch && !s_->touches.empty()) return s_->touches.front().delta;
    return s_->mouseDelta;
}
bool Input::mouseButton(int index) const { return readMouse(*s_, index, &input::Switch::held); }
bool Input::mouseButtonDown(int index) const { return readMouse(*s_, index, &input::Switch::down); }
bool Input::mouseButtonUp(int index) const { return readMouse(*s_, index, &input::Switch::up); }
float Input::scrollWheel() const { return s_->wheel; }
const std::vector<Touch>& Input::touches() const { return s_->touches; }

int Input::gamepadCount() const { return int(s_->pads.size()); }
// The latched copy of gamepadLive: it changes between frames, not in the middle of one.
bool Input::lastUsedGamepad() const { return s_->gamepad; }

void Input::setCursorLock(CursorLock lock) {
    s_->lock = lock;
    // Headless runs count as applied without calling applyCursor. Otherwise a false result makes
    // frameStart call this again each frame until it succeeds.
    s_->cursorApplied = s_->engine.config().headless || input::applyCursor(s_->lock, s_->visible);
}
CursorLock Input::cursorLock() const { return s_->lock; }
void Input::setCursorVisible(bool visible) {
    s_->visible = visible;
    // Lock and visibility are applied as a pair and share one flag, so the retry through
    // setCursorLock covers a failed change of visibility too.
    s_->cursorApplied = s_->engine.config().headless || input::applyCursor(s_->lock, s_->visible);
}
bool Input::cursorVisible() const { return s_->visible; }

}  // namespace tov
