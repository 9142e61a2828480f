#pragma once
// SDL started for gamepads and events, with no window: the event pump sees what a player's devices send.

#include <SDL2/SDL.h>

#include "input_fixture.h"
#include "platform/input/events.h"

namespace tov::testing {

class PumpTest : public InputTest {
protected:
    explicit PumpTest(EngineConfig config = {.headless = true}) : InputTest(config) {}
    static void SetUpTestSuite() {
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    }
    static void TearDownTestSuite() { SDL_Quit(); }
    void SetUp() override {
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    /// What the game's loop does: events, then the frame.
    void play(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            pumpEvents(engine);
            frame();
        }
    }
};

}  // namespace tov::testing
