// Two fingers at once on a phone, through SDL's touch events and the real event pump: one holds the
// on-screen joystick and walks Kyoko while the other drags on the look panel and turns the camera,
// in the same frames.
#include "platform/ui/touch.h"
#include "core/player/vyn_controller.h"
#include "platform/ui/rect.h"
#include "platform/ui/system.h"
#include "school_fixture.h"

namespace tov::testing {
namespace {

TEST_F(SchoolTest, OneFingerWalksWhileAnotherTurnsTheCamera) {
    open(true);
    Object* controls = scene->find("Touch Controls");
    ASSERT_NE(controls, nullptr);
    EXPECT_TRUE(controls->active()) << "a phone shows its touch controls";
    Object* stick = controls->find("Joystick");
    ASSERT_NE(stick, nullptr);
    UiSystem& ui = scene->system<UiSystem>();
    Rect stickRect = ui.controlRect(*stick);
    Rect panelRect = ui.controlRect(*controls->find("Look Panel"));
    ASSERT_GT(stickRect.w, 0);
    ASSERT_GT(panelRect.w, 0);

    // The look finger goes down in the panel's upper middle, clear of the buttons in its corner.
    Vec2 stickAt = stickRect.center(),
         lookAt = {panelRect.x + panelRect.w * 0.4f, panelRect.y + panelRect.h * 0.7f};
    ASSERT_EQ(ui.hitTest(stickAt), stick);
    ASSERT_EQ(ui.hitTest(lookAt), controls->find("Look Panel"));
    finger(11, SDL_FINGERDOWN, stickAt);
    finger(22, SDL_FINGERDOWN, lookAt);
    play();
    // Push the knob half way up; it stays there while the other finger drags right.
    finger(11, SDL_FINGERMOTION, stickAt + Vec2(0, 50));
    play(3);
    auto* joystick = stick->get<TouchJoystick>();
    EXPECT_GT(joystick->vertical(), 0.2f);
    EXPECT_LT(std::abs(joystick->horizontal()), 0.05f);

    int both = 0, frames = 60;
    Vec3 start = player->position();
    for (int i = 1; i <= frames; ++i) {
        finger(11, SDL_FINGERMOTION, stickAt + Vec2(0, 50));
        finger(22, SDL_FINGERMOTION, lookAt + Vec2(float(4 * i), 0));
        Vec3 was = player->position();
        float yaw = cameraYaw();
        play();
        bool walked = glm::length(flat(player->position() - was)) > 0.01f;
        bool turned = deltaAngle(yaw, cameraYaw()) > 0.2f;
        both += walked && turned;
    }
    EXPECT_GE(both, frames - 2) << "walking and turning happen in the same frames";
    EXPECT_GT(glm::length(flat(player->position() - start)), 1.0f);

    finger(11, SDL_FINGERUP, stickAt + Vec2(0, 50));
    finger(22, SDL_FINGERUP, lookAt + Vec2(float(4 * frames), 0));
    play(10);
    EXPECT_EQ(joystick->vertical(), 0) << "the knob springs back when its finger lifts";
    float yaw = cameraYaw();
    EXPECT_LT(glm::length(walkFor(20)), 0.01f);
    EXPECT_NEAR(deltaAngle(yaw, cameraYaw()), 0, 1)
        << "nor does the camera turn (its look point sways a little)";
}

// The desktop's weapon display slides in as the day opens; on a phone it would lie over the thumb's
// buttons, which carry their own copy of it.
TEST_F(SchoolTest, APhoneShowsOnlyItsOwnWeaponSlots) {
    open(true);
    Object* canvas = scene->find("Interface");
    ASSERT_NE(canvas, nullptr);
    Object* desktop = canvas->find("Weapons");
    ASSERT_NE(desktop, nullptr);
    for (int second = 0; second < 3; ++second) {
        play(60);
        auto* group = desktop->get<CanvasGroup>();
        EXPECT_TRUE(!desktop->active() || (group && group->alpha == 0)) << "after " << second + 1 << " s";
    }
    EXPECT_TRUE(scene->find("Touch Controls")->find("Weapon Slots")->active());
}

}  // namespace
}  // namespace tov::testing
