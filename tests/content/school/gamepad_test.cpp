// A gamepad in the school, through SDL's virtual joystick and the real event pump: the left stick
// walks Kyoko, the right stick turns the camera, and the prompts wear the controller's buttons until
// the mouse is moved again.
#include "core/config/config_game.h"
#include "core/names.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect.h"
#include "school_fixture.h"
#include "support/virtual_pad.h"

namespace tov::testing {
namespace {

/// A prompt as the school's interactables will show it: a button picture the manager dresses.
UiImage& addPrompt(Scene& scene, const std::string& button) {
    Object& prompt = scene.create("Prompt " + button, scene.find("Interface"));
    prompt.setTag(names::kPromptBackground);
    prompt.add<UiRect>().sizeDelta = {64, 64};
    prompt.add<CheckPromptButton>()._inputButtonName = button;
    return prompt.add<UiImage>();
}

TEST_F(SchoolTest, TheLeftStickWalksTheRightStickTurnsAndThePromptsShowThePad) {
    open(false);
    auto* config = scene->find("SchoolManager")->get<ConfigGame>();
    UiImage& interact = addPrompt(*scene, names::kInteract);
    UiImage& kill = addPrompt(*scene, names::kKill);
    mouseMove(3, 0);
    play(2);
    EXPECT_EQ(interact.image, config->_interactButtonKeyboard) << "the desktop starts with the keys";
    EXPECT_EQ(kill.image, config->_killButtonKeyboard);

    ASSERT_GE(plugInPad("School pad"), 0) << SDL_GetError();
    play(2);
    SDL_Joystick* pad = openedPad();
    ASSERT_NE(pad, nullptr) << "the pump opens the pad";

    // Left stick fully up: she walks where the camera looks.
    Vec3 ahead = glm::normalize(flat(camera->forward()));
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, -32768);
    play(10);
    Vec3 walked = walkFor(60);
    EXPECT_NEAR(glm::length(walked), 1.5f, 0.1f) << "walking speed, m/s";
    EXPECT_GT(glm::dot(glm::normalize(walked), ahead), 0.98f);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, 0);
    play(10);
    EXPECT_LT(glm::length(walkFor(20)), 0.01f) << "she stops when the stick rests";

    // Right stick fully right for half a second: the rig turns 200 degrees a second.
    float yaw = cameraYaw();
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_RIGHTX, 32767);
    play(30);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_RIGHTX, 0);
    play(3);
    EXPECT_NEAR(deltaAngle(yaw, cameraYaw()), 100, 8) << "the camera turned right";
    EXPECT_TRUE(state.ConfigGame.isController);
    EXPECT_EQ(interact.image, config->_interactButtonController) << "the prompts show the pad's X";
    EXPECT_EQ(kill.image, config->_killButtonController);
    EXPECT_NE(config->_interactButtonController, config->_interactButtonKeyboard);

    // Moving the mouse hands the prompts back to the keys.
    mouseMove(5, 0);
    play(2);
    EXPECT_FALSE(state.ConfigGame.isController);
    EXPECT_EQ(interact.image, config->_interactButtonKeyboard);
    pullOutPad();
    play(2);
}

}  // namespace
}  // namespace tov::testing
