#pragma once
// The real school scene in a headless game, fed by SDL's own event queue through the window's event
// pump, as the game's loop does: what a player's keyboard, mouse, fingers and gamepad send.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/game.h"
#include "core/state.h"
#include "platform/input/events.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/math/math.h"
#include "platform/scene/engine.h"

namespace tov::testing {

class SchoolTest : public ::testing::Test {
protected:
    static constexpr IVec2 kScreen{1280, 720};

    static void SetUpTestSuite() {
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    }
    static void TearDownTestSuite() { SDL_Quit(); }

    void TearDown() override {
        engine.reset();
        std::string cmd = "rm -rf '" + dataDir + "'";
        (void)std::system(cmd.c_str());
        EXPECT_EQ(log::errorCount(), 0) << log::lastError();
    }

    /// Opens the school as a run does, on a desktop or (touch) a phone, and lets Kyoko settle.
    void open(bool touch) {
        state = {};
        log::resetErrorCount();
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        char tmpl[] = "/tmp/tovrin-school-XXXXXX";
        dataDir = mkdtemp(tmpl);
        engine = std::make_unique<Engine>(
            EngineConfig{.headless = true, .touch = touch, .dataDir = dataDir, .fixedFrames = true});
        engine->setScreenSize(kScreen);
        content::addScenes(*engine);
        ASSERT_TRUE(engine->loadSceneNow("School"));
        scene = engine->scene();
        player = scene->find("Player");
        camera = scene->find("Main Camera");
        ASSERT_NE(player, nullptr);
        ASSERT_NE(camera, nullptr);
        play(30);
    }

    /// What the game's loop does each frame: the waiting events, then the frame.
    void play(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            pumpEvents(*engine);
            engine->frame(1 / 60.0);
        }
    }

    float cameraYaw() const { return camera->eulerAngles().y; }
    float cameraPitch() const { return camera->eulerAngles().x; }
    /// Metres Kyoko moves over the ground in `frames`, and where to.
    Vec3 walkFor(int frames) {
        Vec3 from = player->position();
        play(frames);
        return flat(player->position() - from);
    }

    // ---- What the devices send, queued as SDL would queue it. ----
    static void key(SDL_Keycode sym, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = sym;
        e.key.keysym.scancode = SDL_GetScancodeFromKey(sym);
        SDL_PushEvent(&e);
    }
    /// A mouse move of (dx, dy) points, SDL's way round: y grows downward.
    static void mouseMove(int dx, int dy) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = kScreen.x / 2;
        e.motion.y = kScreen.y / 2;
        e.motion.xrel = dx;
        e.motion.yrel = dy;
        SDL_PushEvent(&e);
    }
    /// A finger of a touch screen at `at` (pixels from the bottom left, as the game counts them).
    static void finger(SDL_FingerID id, Uint32 type, Vec2 at) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = id;
        e.tfinger.x = at.x / float(kScreen.x);
        e.tfinger.y = 1 - at.y / float(kScreen.y);
        e.tfinger.pressure = 1;
        SDL_PushEvent(&e);
    }

    std::unique_ptr<Engine> engine;
    std::string dataDir;
    Scene* scene = nullptr;
    Object* player = nullptr;
    Object* camera = nullptr;
};

}  // namespace tov::testing
