/*
 * Drains SDL's event queue and turns each event into a call on Input or Engine. pumpEvents fetches
 * one pump from the engine and passes it every waiting event; handle sorts them by type. Positions
 * are converted on the way to pixels counted from the bottom left, and gamepad controls to SDL's
 * own string names. The pump keeps state between calls, the opened controllers and the numbers
 * given to fingers, so later events find what earlier ones set up.
 */
#include "platform/input/events.h"

#include <SDL.h>

#include <algorithm>
#include <map>

#include "platform/input/input.h"
#include "platform/input/sdl_names.h"
#include "platform/log/log.h"

namespace tov {

namespace {

/// The pump's own records: the gamepads it opened and the small ids it gave SDL's fingers.
class EventPump : public Service {
public:
    explicit EventPump(Engine& engine) : engine_(engine), input_(engine.service<Input>()) {
        // The subsystem is started only if nothing else has started it. Failure costs the gamepads
        // alone: it is logged, and the other events are handled as usual.
        if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER) && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
            log::warn("gamepads are not available: {}", SDL_GetError());
    }
    ~EventPump() override {
        // After SDL_Quit the controllers are already gone.
        if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return;
        for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
    }
    void handle(const SDL_Event& e);

private:
    void key(const SDL_KeyboardEvent& k);
    void mouse(const SDL_Event& e);
    void pad(const SDL_Event& e);
    void padAdded(int deviceIndex);
    void padRemoved(SDL_JoystickID id);
    void finger(const SDL_TouchFingerEvent& f, TouchPhase phase);
    void window(const SDL_WindowEvent& w);
    Vec2 pointer(Uint32 windowId, int x, int y) const;
    float pixelsPerPoint(Uint32 windowId) const;

    Engine& engine_;
    Input& input_;
    // Open controllers by instance id, the id that button, axis and removal events carry. Each
    // entry is one open handle, closed on removal or in the destructor.
    std::map<SDL_JoystickID, SDL_GameController*> pads_;
    // SDL's finger ids can be any large number, so each finger down is mapped to a small one from
    // freeFingerId. The entry goes when the finger is lifted.
    std::map<SDL_FingerID, int> fingers_;
};

void EventPump::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            engine_.requestQuit();
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            key(e.key);
            break;
        case SDL_TEXTINPUT:
            input_.feedText(e.text.text);
            break;
        case SDL_FINGERDOWN:
            finger(e.tfinger, TouchPhase::Began);
            break;
        case SDL_FINGERMOTION:
            finger(e.tfinger, TouchPhase::Moved);
            break;
        case SDL_FINGERUP:
            finger(e.tfinger, TouchPhase::Ended);
            break;
        case SDL_WINDOWEVENT:
            window(e.window);
            break;
        default:
            // Both look at the type themselves and ignore what is not theirs, so an event of no
            // interest passes through without effect.
            mouse(e);
            pad(e);
    }
}

void EventPump::mouse(const SDL_Event& e) {
    // SDL repeats each finger as a mouse on touch screens; the finger events are the ones to read.
    if (e.type == SDL_MOUSEMOTION && e.motion.which != SDL_TOUCH_MOUSEID) {
        float scale = pixelsPerPoint(e.motion.windowID);
        // The relative motion is scaled like the position, and its y is negated because SDL's
        // grows downward: yrel 3 at scale 2 is fed as -6.
        input_.feedMouseMove(pointer(e.motion.windowID, e.motion.x, e.motion.y),
                             Vec2(e.motion.xrel, -e.motion.yrel) * scale);
    }
    bool button = e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP;
    // The limit of 5 keeps the index inside the six entries of kIndex; mice with more buttons have
    // the extra ones ignored.
    if (button && e.button.which != SDL_TOUCH_MOUSEID && e.button.button <= 5) {
        // Input numbers left, right, middle as 0, 1, 2, so SDL's 2 (middle) becomes 2 and its 3
        // (right) becomes 1.
        static const int kIndex[] = {-1, 0, 2, 1, 3, 4};  // SDL: 1 left, 2 middle, 3 right, X1, X2
        // The position goes first so that the press lands where it happened, which matters when
        // the mouse acts as a finger. The zero delta keeps the motion from being counted twice.
        input_.feedMouseMove(pointer(e.button.windowID, e.button.x, e.button.y), Vec2(0));
        input_.feedMouseButton(kIndex[e.button.button], e.type == SDL_MOUSEBUTTONDOWN);
    }
    if (e.type == SDL_MOUSEWHEEL && e.wheel.which != SDL_TOUCH_MOUSEID)
        input_.feedWheel(e.wheel.preciseY * (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f));
}

void EventPump::pad(const SDL_Event& e) {
    // For an added device `which` is a device index, for a removed one an instance id; the two
    // must not be mixed up.
    if (e.type == SDL_CONTROLLERDEVICEADDED) padAdded(e.cdevice.which);
    if (e.type == SDL_CONTROLLERDEVICEREMOVED) padRemoved(e.cdevice.which);
    bool button = e.type == SDL_CONTROLLERBUTTONDOWN || e.type == SDL_CONTROLLERBUTTONUP;
    if (button) {
        if (const char* name =
                SDL_GameControllerGetStringForButton(SDL_GameControllerButton(e.cbutton.button)))
            input_.feedGamepadButton(e.cbutton.which, name, e.type == SDL_CONTROLLERBUTTONDOWN);
    }
    if (e.type == SDL_CONTROLLERAXISMOTION) {
        // -32768..32767, and -32768 is as far as 32767 the other way.
        if (const char* name = SDL_GameControllerGetStringForAxis(SDL_GameControllerAxis(e.caxis.axis)))
            input_.feedGamepadAxis(e.caxis.which, name, std::max(-1.0f, e.caxis.value / 32767.0f));
    }
}

void EventPump::key(const SDL_KeyboardEvent& k) {
    // Auto-repeat is dropped, so a key held down is fed as one press and one release.
    if (k.repeat) return;
    // A key SDL has no name for is no mistake of the game's: it is simply not read.
    std::string name = SDL_GetKeyName(k.keysym.sym);
    if (!input::keyId(name).empty()) input_.feedKey(name, k.type == SDL_KEYDOWN);
}

void EventPump::padAdded(int deviceIndex) {
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) {
        log::warn("a gamepad could not be opened: {}", SDL_GetError());
        return;
    }
    SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    if (pads_.count(id)) {
        // SDL counts the opens of a controller, so this gives back only the extra one and the
        // handle in pads_ stays open.
        SDL_GameControllerClose(pad);  // SDL announces pads present at start-up twice at times
        return;
    }
    pads_[id] = pad;
    input_.feedGamepadAdded(id);
    log::info("gamepad {} plugged in: {}", id,
              SDL_GameControllerName(pad) ? SDL_GameControllerName(pad) : "?");
}

void EventPump::padRemoved(SDL_JoystickID id) {
    auto it = pads_.find(id);
    // Controllers that never opened have no entry, and Input was never told of them.
    if (it == pads_.end()) return;
    SDL_GameControllerClose(it->second);
    pads_.erase(it);
    input_.feedGamepadRemoved(id);
    log::info("gamepad {} pulled out", id);
}

void EventPump::finger(const SDL_TouchFingerEvent& f, TouchPhase phase) {
    if (f.touchId == SDL_MOUSE_TOUCHID) return;  // the mouse comes as mouse events
    auto it = fingers_.find(f.fingerId);
    if (it == fingers_.end()) {
        // A lift with no known start gets no number; otherwise an id would be handed out for a
        // finger already gone.
        if (phase == TouchPhase::Ended) return;
        it = fingers_.emplace(f.fingerId, input_.freeFingerId()).first;
    }
    IVec2 screen = engine_.screenSize();
    // SDL gives finger positions as fractions of the window from the top left: y 0.25 on a screen
    // 800 tall becomes 600 from the bottom.
    Vec2 position(f.x * float(screen.x), (1 - f.y) * float(screen.y));
    input_.feedTouch(it->second, position, phase);
    if (phase == TouchPhase::Ended) fingers_.erase(it);
}

void EventPump::window(const SDL_WindowEvent& w) {
    switch (w.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Key and button releases may not reach a window without focus, so everything held is
            // let go here; otherwise a key could seem stuck on return.
            input_.releaseAll();
            engine_.focusChanged(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            engine_.focusChanged(true);
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            int width = w.data1, height = w.data2;
            // The event carries the size in points. It stands only if the window can no longer be
            // found; otherwise the size in pixels replaces it.
            if (SDL_Window* win = SDL_GetWindowFromID(w.windowID))
                SDL_GetWindowSizeInPixels(win, &width, &height);
            engine_.setScreenSize({width, height});
            break;
        }
        default:
            break;
    }
}

/// Window points to picture pixels, for displays where the two differ.
float EventPump::pixelsPerPoint(Uint32 windowId) const {
    SDL_Window* win = SDL_GetWindowFromID(windowId);
    if (!win) return 1;
    int points = 0, pixels = 0, h = 0;
    SDL_GetWindowSize(win, &points, &h);
    SDL_GetWindowSizeInPixels(win, &pixels, &h);
    // Only the widths are compared: 2560 pixels over 1280 points gives 2. A width of zero falls
    // back to 1 rather than dividing by it.
    return points > 0 ? float(pixels) / float(points) : 1.0f;
}

/// SDL counts from the top left in points; the game from the bottom left in pixels.
Vec2 EventPump::pointer(Uint32 windowId, int x, int y) const {
    float scale = pixelsPerPoint(windowId);
    // The -1 maps the top row to the last one: with a height of 1080 and scale 1, y 0 becomes 1079
    // and y 1079 becomes 0.
    return {float(x) * scale, float(engine_.screenSize().y - 1) - float(y) * scale};
}

}  // namespace

bool pumpEvents(Engine& engine) {
    EventPump& pump = engine.service<EventPump>();
    SDL_Event e;
    while (SDL_PollEvent(&e)) pump.handle(e);
    // Checked after the queue is empty, so events that arrived behind the quit request are still
    // handled.
    return !engine.quitRequested();
}

}  // namespace tov
