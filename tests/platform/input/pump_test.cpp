// The pump turns SDL's events into exactly what feeding the same things by hand gives.
#include <cstring>
#include <sstream>

#include "sdl_fixture.h"

namespace tov::testing {
namespace {

// Pushes hand-made SDL events into the queue and checks what the input layer and the engine make
// of them once pumped. The small push functions fill in the fields of one event type each; play()
// then pumps and runs the frame. The main test keeps a second engine that is fed the same things
// directly and compares both as text after each step. The tests with TouchPumpTest run in touch
// mode, where mouse and finger have to be told apart.
void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

// Just the key code is filled in, not the scan code, so the pump has to tell keys by their symbol.
void pushKey(SDL_Keycode sym, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat;
    e.key.keysym.sym = sym;
    push(e);
}

// In SDL's terms: y grows downwards, so a positive dy is a move down.
void pushMotion(int x, int y, int dx, int dy) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.xrel = dx;
    e.motion.yrel = dy;
    push(e);
}

void pushButton(Uint8 button, bool down, int x, int y) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    push(e);
}

// x and y are shares of the window from 0 to 1, with y from the top; id tells fingers apart on one
// touch device.
void pushFinger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    push(e);
}

// w and h matter for a change of size; focus events leave them 0.
void pushWindow(Uint8 event, int w = 0, int h = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    e.window.data1 = w;
    e.window.data2 = h;
    push(e);
}

/// Everything the game can read, as text, to compare two input layers.
std::string reading(const Input& in) {
    std::ostringstream out;
    for (auto& n : {"Interact", "Kill", "Run", "Submit", "Cancel"})
        out << n << in.button(n) << in.buttonDown(n) << in.buttonUp(n) << ' ';
    for (auto& n : {"Horizontal", "Vertical", "Mouse X", "Mouse Y", "Mouse ScrollWheel"})
        out << n << '=' << in.axis(n) << '/' << in.axisRaw(n) << ' ';
    for (auto& k : {"Escape", "E", "Left Shift", "F9"}) out << k << in.key(k) << in.keyDown(k) << in.keyUp(k);
    out << " text=" << in.typedText() << " mouse=" << in.mousePosition().x << ',' << in.mousePosition().y
        << " d=" << in.mouseDelta().x << ',' << in.mouseDelta().y << " wheel=" << in.scrollWheel();
    for (int i = 0; i < 3; ++i)
        out << " m" << i << in.mouseButton(i) << in.mouseButtonDown(i) << in.mouseButtonUp(i);
    for (auto& t : in.touches())
        out << " touch" << t.fingerId << '@' << t.position.x << ',' << t.position.y << " d" << t.delta.x
            << ',' << t.delta.y << " p" << int(t.phase);
    return out.str();
}

TEST_F(PumpTest, EventsReadAsTheSameThingsFedByHand) {
    // The second engine is not pumped, so it shows what the pump's work has to equal.
    Engine fedEngine({.headless = true});
    Input& fed = fedEngine.service<Input>();
    // SDL's row 0 is at the top and the input layer counts from the bottom, so y turns into top -
    // y: on 720 rows, 20 becomes 699.
    const float top = float(engine.screenSize().y - 1);
    // Each step: SDL events for the pump, and the same by hand.
    std::vector<std::pair<std::function<void()>, std::function<void()>>> steps = {
        {[] {
             pushKey(SDLK_e, true);
             pushKey(SDLK_e, true, true);  // a key repeat is no new press
             pushKey(SDLK_LSHIFT, true);
             pushKey(SDLK_w, true);
         },
         [&] {
             fed.feedKey("E", true);
             fed.feedKey("Left Shift", true);
             fed.feedKey("W", true);
         }},
        {[] {
             pushKey(SDLK_ESCAPE, true);
             pushKey(SDLK_ESCAPE, false);
             SDL_Event t{};
             t.type = SDL_TEXTINPUT;
             std::strcpy(t.text.text, "é");
             push(t);
             pushMotion(100, 20, 4, -3);
             pushMotion(110, 30, 10, 10);
         },
         [&] {
             fed.feedKey("Escape", true);
             fed.feedKey("Escape", false);
             fed.feedText("é");
             // The move turns round as well: SDL's -3 is 3 up.
             fed.feedMouseMove({100, top - 20}, {4, 3});
             fed.feedMouseMove({110, top - 30}, {10, -10});
         }},
        {[] {
             pushButton(SDL_BUTTON_RIGHT, true, 110, 30);
             SDL_Event w{};
             w.type = SDL_MOUSEWHEEL;
             w.wheel.y = 2;
             w.wheel.preciseY = 2;
             push(w);
             pushKey(SDLK_e, false);
             pushFinger(SDL_FINGERDOWN, 77, 0.25f, 0.25f);
         },
         [&] {
             // A button event brings its own position, which counts as a move of no distance.
             fed.feedMouseMove({110, top - 30}, {0, 0});
             fed.feedMouseButton(1, true);
             fed.feedWheel(2);
             fed.feedKey("E", false);
             // 0.25 of 1280 is 320, and 0.25 from the top is 0.75 of 720 from the bottom, 540.
             // SDL's finger 77 gets the small id 0.
             fed.feedTouch(0, {320, 540}, TouchPhase::Began);
         }},
        {[] {
             pushFinger(SDL_FINGERMOTION, 77, 0.5f, 0.5f);
             pushButton(SDL_BUTTON_RIGHT, false, 110, 30);
         },
         [&] {
             fed.feedTouch(0, {640, 360}, TouchPhase::Moved);
             fed.feedMouseMove({110, top - 30}, {0, 0});
             fed.feedMouseButton(1, false);
         }},
        {[] { pushFinger(SDL_FINGERUP, 77, 0.5f, 0.5f); },
         [&] {
             fed.feedTouch(0, {640, 360}, TouchPhase::Ended);
         }},
        {[] {}, [] {}},
    };
    // Two readings without a touch would also be equal, so the finger has to be seen at least
    // once.
    bool sawFinger = false;
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i));
        steps[i].first();
        steps[i].second();
        // Both engines must advance by the same time, or their eased axes would differ. The last
        // step feeds nothing, so edges and the ended touch have to fade alike.
        play();
        fedEngine.frame(1 / 60.0);
        EXPECT_EQ(reading(in), reading(fed));
        sawFinger |= in.touchCount() > 0;
    }
    EXPECT_TRUE(sawFinger);
}

TEST_F(PumpTest, TwoFingersFromSdlKeepTheirOwnSmallIds) {
    pushFinger(SDL_FINGERDOWN, 1001, 0.1f, 0.9f);
    pushFinger(SDL_FINGERDOWN, 5005, 0.9f, 0.1f);
    play();
    ASSERT_EQ(in.touchCount(), 2);
    auto a = in.touches()[0], b = in.touches()[1];
    EXPECT_NE(a.fingerId, b.fingerId);
    EXPECT_NEAR(a.position.x, 128, 1e-3);  // of 1280 x 720, from the bottom left
    EXPECT_NEAR(a.position.y, 72, 1e-3);
    EXPECT_NEAR(b.position.x, 1152, 1e-3);
    EXPECT_NEAR(b.position.y, 648, 1e-3);

    pushFinger(SDL_FINGERUP, 1001, 0.1f, 0.9f);
    pushFinger(SDL_FINGERMOTION, 5005, 0.8f, 0.1f);
    // Two frames: the lifted finger is reported as ended in the first and is gone in the second.
    play(2);
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.touches()[0].fingerId, b.fingerId);
    EXPECT_NEAR(in.touches()[0].position.x, 1024, 1e-3);

    pushFinger(SDL_FINGERDOWN, 9009, 0.5f, 0.5f);  // takes the freed id
    play();
    ASSERT_EQ(in.touchCount(), 2);
    EXPECT_EQ(in.touches()[1].fingerId, a.fingerId);
}

TEST_F(PumpTest, WindowEventsReachTheEngine) {
    pushKey(SDLK_f, true);
    play();
    EXPECT_TRUE(in.button("Kill"));
    EXPECT_TRUE(engine.focused());

    pushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    play();
    EXPECT_FALSE(engine.focused());
    EXPECT_FALSE(in.button("Kill")) << "what was held is let go on losing the focus";
    EXPECT_TRUE(in.buttonUp("Kill"));

    pushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
    pushWindow(SDL_WINDOWEVENT_SIZE_CHANGED, 800, 600);
    play();
    EXPECT_TRUE(engine.focused());
    EXPECT_EQ(engine.screenSize(), IVec2(800, 600));

    // pumpEvents() returns true to carry on and false once a quit has come, which the engine
    // remembers.
    EXPECT_TRUE(pumpEvents(engine));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    EXPECT_FALSE(pumpEvents(engine));
    EXPECT_TRUE(engine.quitRequested());
}

}  // namespace
}  // namespace tov::testing

namespace tov::testing {
namespace {

class TouchPumpTest : public PumpTest {
protected:
    TouchPumpTest() : PumpTest({.headless = true, .touch = true}) {}
};

TEST_F(TouchPumpTest, AFingerIsCountedOnceThoughSdlAlsoSendsItAsAMouse) {
    // A phone's SDL sends each finger twice: as itself and as a mouse marked as coming from touch.
    pushFinger(SDL_FINGERDOWN, 42, 0.5f, 0.5f);
    // In touch mode a mouse press makes a finger, as the next test shows, so one marked
    // SDL_TOUCH_MOUSEID must be dropped or the touch would count twice.
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.which = SDL_TOUCH_MOUSEID;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 640;
    down.button.y = 360;
    push(down);
    play();
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_FALSE(in.mouseButton(0));
}

TEST_F(TouchPumpTest, TheDesktopMouseBecomesAFinger) {
    pushMotion(200, 100, 0, 0);
    pushButton(SDL_BUTTON_LEFT, true, 200, 100);
    play();
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(in.touches()[0].position, Vec2(200, float(engine.screenSize().y - 1 - 100)));
    pushMotion(220, 100, 20, 0);
    play();
    EXPECT_EQ(in.touches()[0].delta, Vec2(20, 0));
    pushButton(SDL_BUTTON_LEFT, false, 220, 100);
    // One frame shows the finger ended, the next drops it.
    play(2);
    EXPECT_EQ(in.touchCount(), 0);
}

}  // namespace
}  // namespace tov::testing
