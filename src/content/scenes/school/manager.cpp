// The school's manager object and the button pictures it dresses the prompts with.
#include "content/kit/icons.h"
#include "content/scenes/school/setup.h"
#include "core/config/config_game.h"
#include "core/player/vyn_controller.h"
#include "platform/ui/touch.h"

namespace tov::school {

void addManager(Scene& s, const PlayerSetup& p, const CameraSetup& c, const Hud& hud) {
    auto* legs = p.player->get<VynController>();
    legs->_cineFreelook = c.rig;
    legs->cam = c.camera;
    legs->normalCamlook = p.look;
    legs->crouchCamlook = p.lookCrouch;
    legs->_joystick = hud.joystick->get<TouchJoystick>();

    Engine& e = s.engine();
    Object& hub = s.create("SchoolManager");
    auto& config = hub.add<ConfigGame>();
    config._freeLook = c.rig;
    config._mobileObj = {hud.touchControls};
    config._interactButtonKeyboard = kit::keyIcon(e, "E");
    config._killButtonKeyboard = kit::keyIcon(e, "F");
    config._yButtonKeyboard = kit::keyIcon(e, "R");
    config._interactButtonController = kit::padIcon(e, kit::PadButton::X);
    config._killButtonController = kit::padIcon(e, kit::PadButton::B);
    config._yButtonController = kit::padIcon(e, kit::PadButton::Y);
    config.RightArrow = kit::keyIcon(e, "→");
    config.LeftArrow = kit::keyIcon(e, "←");
    config.RB = kit::padIcon(e, kit::PadButton::RB);
    config.LB = kit::padIcon(e, kit::PadButton::LB);
    config.KeyW = kit::keyIcon(e, "W");
    config.KeyA = kit::keyIcon(e, "A");
    config.KeyS = kit::keyIcon(e, "S");
    config.KeyD = kit::keyIcon(e, "D");
    // A pad makes the talk choices with the buttons the talk reads: Y greets, X (Interact)
    // compliments, B (Kill) asks to follow, A takes leave.
    config.KeyWController = kit::padIcon(e, kit::PadButton::Y);
    config.KeyAController = kit::padIcon(e, kit::PadButton::X);
    config.KeySController = kit::padIcon(e, kit::PadButton::A);
    config.KeyDController = kit::padIcon(e, kit::PadButton::B);
    config._talkUI = hud.talkChoices;
}

}  // namespace tov::school
