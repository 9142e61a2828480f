/*
 * Builds a small "School" scene with a ground, a camera and a player, and lets it run for half a
 * second so that she rests on the floor before anything is measured. A test calls build() first,
 * since the pointers are null until then, and then feeds input and measures with walkFor(). A test
 * that needs another scene can skip build() and fill the same members itself.
 */
#pragma once
// Kyoko standing on wide ground with a camera behind her, settled before a test begins.

#include "core/names.h"
#include "core/player/vyn_controller.h"
#include "fixture.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"

namespace tov::testing {

inline ControllerRef legsController() {
    auto c = std::make_shared<AnimatorController>("Legs");
    // Only the names are needed: the tests read these bools back, and no state here reacts to
    // them.
    for (const char* b : {"Walk", "Run", "Crouch", "Shy"}) c->addBool(b);
    c->addLayer("Base").addState("Idle", std::make_shared<Clip>("Idle", 1.0f, true));
    return c;
}

struct PlayerFixture : GameFixture {
    VynController* legs = nullptr;
    Object* player = nullptr;
    Object* camera = nullptr;
    Animator* animator = nullptr;

    void build(bool touch = false) {
        open(
            "School",
            [&](Scene& s) {
                Object& ground = s.create("Ground");
                ground.add<BoxCollider>().size = {200, 1, 200};
                // The box is 1 high, so centring it at -0.5 puts the surface she stands on at y =
                // 0.
                ground.setPosition({0, -0.5f, 0});
                camera = &s.create("Camera");
                camera->setTag(names::kMainCamera);
                player = &s.create("Player");
                player->setTag(names::kPlayer);
                animator = &player->add<Animator>();
                animator->setController(legsController());
                legs = &player->add<VynController>();
                legs->cam = camera;
            },
            touch);
        // The record starts at 0, which freezes her, so it must be set before the settling frames.
        state.ConfigGame.GlobalTimeScale = 1;
        frames(30);  // settles on the ground
    }
    // Gives the displacement as a vector, not the path walked, so callers can check its direction
    // too. Over one second (60 frames) its flat length equals her speed in metres a second.
    Vec3 walkFor(float seconds) {
        Vec3 from = player->position();
        frames(int(seconds * 60));
        return player->position() - from;
    }
};

}  // namespace tov::testing
