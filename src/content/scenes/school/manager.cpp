// The school's manager object and the button pictures it dresses the prompts with.
#include "content/kit/icons.h"
#include "content/scenes/school/setup.h"
#include "core/clock/day_cycle.h"
#include "core/config/config_game.h"
#include "core/names.h"
#include "core/player/vyn_controller.h"
#include "core/police/police.h"
#include "core/state.h"
#include "core/targeting/targeting.h"
#include "eliminations/kill/kill.h"
#include "platform/render/light.h"
#include "platform/ui/graphic.h"
#include "platform/ui/touch.h"

namespace tov::school {

namespace {

/// Wakes the clock of the period under way and puts the others to sleep.
class PeriodClocks : public Component {
public:
    std::vector<std::pair<std::string, Ref<Object>>> clocks;

protected:
    void onFrame() override {
        for (auto& [period, clock] : clocks)
            if (clock) clock->setActive(period == state.DayCycle.CurrentTime);
    }
};

}  // namespace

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

    // The day: the period, the sun that follows it, the day's name and the clock on screen.
    auto& day = hub.add<DayCycle>();
    if (Object* sun = s.find("Sun")) day._sun = sun->get<Light>();
    day._textTime = hud.periodLabel;
    day.configGame = &config;
    // The hub opens every school day before class.
    config._dayCycle = &day;
    auto& week = hub.add<WeekSystemScript>();
    week.isSchool = true;
    week.dayText = hud.dayLabel;
    // The clock on screen: a class moves the day on in a moment, so each period keeps a clock of its
    // own that starts at its hour and runs while it lasts, a clock minute every two seconds. Only
    // the period's clock is awake and writes the label.
    auto& clocks = hub.add<PeriodClocks>();
    struct Start {
        const char* period;
        int hour, tens, units;
    };
    for (const Start& at : {Start{names::kBeforeClass, 7, 4, 5}, Start{names::kLunchTime, 12, 3, 0},
                            Start{names::kAfterSchool, 15, 3, 0}}) {
        Object& o = s.create(std::string("Clock ") + at.period, &hub);
        auto& clock = o.add<TimeNow>();
        clock.HourInt = at.hour;
        clock.FirstMinSlot = at.tens;
        clock.SecondMinSlot = at.units;
        clock.SecondsInMin = 2;
        clock.textTime = hud.clockLabel;
        o.setActive(false);
        clocks.clocks.push_back({at.period, &o});
    }

    // The police: a call starts five minutes on the screen's countdown.
    auto& police = hub.add<PoliceSchool>();
    police.BlackScreen = hud.blackScreen;
    if (hud.countdown) {
        auto& countdown = hud.countdown->add<CountdownScript>();
        countdown.countdownText = hud.countdownLabel;
        countdown.remainingTime = 5 * 60;
        countdown._policeSchool = &police;
        police._countdown = &countdown;
    }

    // The shared hold progress every prompt fills.
    hub.add<Prompt>();
    // During a kill the camera looks at the victim held in front of her, then back at her.
    auto& kill = hub.add<KillManager>();
    kill._freeLook = c.rig;
    kill._camLook = p.look;
    Object& killLook = s.create("Kill Look", p.player);
    killLook.setLocalPosition({0, 1.0f, 0.35f});
    kill._hipsLook = &killLook;
}

}  // namespace tov::school
