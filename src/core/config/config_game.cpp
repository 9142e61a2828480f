/*
 * Prepares the game-wide state for a scene and refreshes it on each frame. onCreate settles phone
 * or desktop and resets the shared fields; onFirstFrame then collects the tagged objects and
 * starts the day. The order within onFrame matters: the lists are rebuilt before the icons are
 * dressed and the students counted, and switchDevice settles isController before the steps that
 * choose pictures and axis names by it. AnimatorTimeScaleSpeed passes the same shared time scale
 * on to an animator.
 */
#include "core/config/config_game.h"

#include "core/clock/day_cycle.h"

#include "core/names.h"
#include "core/state.h"
#include "platform/app/application.h"
#include "platform/camera/orbit_rig.h"
#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/storage/preferences.h"
#include "platform/ui/graphic.h"

namespace tov {

namespace {
constexpr int kKillAllMargin = 2;  // the kill-all outfit wants every student but two
}

void ConfigGame::SwitchMouseLock(bool b) {
    input().setCursorLock(b ? CursorLock::Locked : CursorLock::None);
    input().setCursorVisible(!b);
}

void ConfigGame::onCreate() {
    auto& cfg = state.ConfigGame;
    cfg.isMobile = app().isPhone();
    // The test switch counts only in the development editor; the cursor is freed there so that the
    // mouse can work the touch controls.
    if (app().isDevEditor() && TestMobile) {
        cfg.isMobile = true;
        SwitchMouseLock(false);
    }
    // Done after the test override, so the touch layer follows the final value of isMobile.
    for (auto& o : _mobileObj)
        if (o) o->setActive(cfg.isMobile);
    if (!cfg.isMobile) {
        SwitchMouseLock(true);
        if (_freeLook) _freeLook->invertY = true;
    } else if (prefs().hasKey(names::kPref60Fps)) {
        // Without a stored setting the frame rate is left as it is; a stored 0 means 30 and any
        // other value 60.
        engine().setTargetFrameRate(prefs().getInt(names::kPref60Fps, 0) != 0 ? 60 : 30);
    }
    ChangeGlobalTimeScale = 1;
    // These fields are game-wide, so each scene with this component must clear what an earlier one
    // left, such as its kills or a game over.
    cfg.KillCountInGame = 0;
    cfg.GlobalTimeScale = 1;
    // The scene's distances are published here for other components; the triangle markers, for
    // instance, compare against the shared value.
    cfg.DistanceTriangleInteract = ChangeTriangleDistance;
    cfg.DistancePromptInteract = ChangePromptDistance;
    cfg.isGameOver = false;
    state.KyokoCamera.isSelfie = false;
}

void ConfigGame::onFirstFrame() {
    findTagged();
    // Going through ChangeTime, rather than writing the period directly, also sets the sun and the
    // label.
    if (_dayCycle) _dayCycle->ChangeTime(names::kBeforeClass);
    state.ConfigGame.isNpcTalking = false;
}

void ConfigGame::findTagged() {
    // Both lists are rebuilt from nothing, so objects that are gone or have lost their tag drop
    // out.
    Students.clear();
    for (Object* o : scene().findWithTag(names::kStudent)) {
        Students.emplace_back(o);
        // This set is never cleared here and ignores repeats, so a student found on every frame
        // still counts once.
        seenToday_.insert(o->serial());
    }
    _interactMat.clear();
    for (Object* o : scene().findWithTag(names::kPromptBackground)) _interactMat.emplace_back(o);
}

void ConfigGame::onFrame() {
    findTagged();
    // Applied each frame, so other code changes the game's speed just by writing GlobalTimeScale.
    engine().setTimeScale(state.ConfigGame.GlobalTimeScale);
    // The development editor's own time-scale override (ChangeGlobalTimeScale) is to be applied
    // here while the pause menu's panels are closed; it waits for the pause menu.
    switchDevice();
    dressIcons();
    if (_freeLook) {
        bool pad = state.ConfigGame.isController;
        _freeLook->xAxisName = pad ? names::kMouseXJoystick : names::kMouseX;
        _freeLook->yAxisName = pad ? names::kMouseYJoystick : names::kMouseY;
    }
    dressTalkKeys();
    debugKeys();
    unlockKillAll();
}

void ConfigGame::switchDevice() {
    auto& cfg = state.ConfigGame;
    Input& in = input();
    // The controller test comes second, so it wins when both devices move in one frame. With
    // neither moving, the last choice stands; on mobile it is always the controller.
    if (in.axis(names::kMouseX) != 0 || in.axis(names::kMouseY) != 0) cfg.isController = false;
    if (in.axis(names::kMouseXJoystick) != 0 || in.axis(names::kMouseYJoystick) != 0 || cfg.isMobile)
        cfg.isController = true;
}

void ConfigGame::dressIcons() {
    bool pad = state.ConfigGame.isController;
    for (auto& ref : _interactMat) {
        if (!ref) continue;
        auto* check = ref->get<CheckPromptButton>();
        auto* image = ref->get<UiImage>();
        // An icon needs both its button name and an image; a name that matches none of the cases
        // keeps its picture.
        if (!check || !image) continue;
        const std::string& n = check->_inputButtonName;
        if (n == names::kInteract)
            image->image = pad ? _interactButtonController : _interactButtonKeyboard;
        else if (n == names::kKill)
            image->image = pad ? _killButtonController : _killButtonKeyboard;
        else if (n == names::kY)
            image->image = pad ? _yButtonController : _yButtonKeyboard;
        else if (n == names::kRB)
            image->image = pad ? RB : RightArrow;
        else if (n == names::kLB)
            image->image = pad ? LB : LeftArrow;
    }
}

void ConfigGame::dressTalkKeys() {
    if (!_talkUI || _talkUI->childCount() < 4) return;
    bool pad = state.ConfigGame.isController;
    // The order is that of the panel's children, W, A, D, S, and not the usual W, A, S, D;
    // changing one without the other puts keys on the wrong choices.
    ImagePtr keys[4] = {pad ? KeyWController : KeyW, pad ? KeyAController : KeyA, pad ? KeyDController : KeyD,
                        pad ? KeySController : KeyS};
    // The panel is hidden outside a conversation; it is dressed all the same, so that it opens
    // with the right keys and label.
    for (int i = 0; i < 4; ++i)
        if (auto* img = _talkUI->child(i)->getInChildren<UiImage>(true)) img->image = keys[i];
    // The third choice serves both to start and to stop following, so its text and colour are set
    // from isNpcFollow every frame.
    if (auto* label = _talkUI->child(2)->getInChildren<Label>(true)) {
        bool following = state.ConfigGame.isNpcFollow;
        label->text = following ? "Stop Following" : state.ConfigGame.CustomFollowText;
        label->color = following ? Color(1, 0, 0, 1) : Color(1, 1, 1, 1);
    }
}

void ConfigGame::debugKeys() {
    Input& in = input();
    // A cursor in a lock mode other than these two is left alone.
    if (in.keyDown("0")) {
        if (in.cursorLock() == CursorLock::Locked)
            SwitchMouseLock(false);
        else if (in.cursorLock() == CursorLock::None)
            SwitchMouseLock(true);
    }
    if (in.keyDown("F9")) {
        engine().setTargetFrameRate(UnlimitedFrame ? 0 : 60);
        UnlimitedFrame = !UnlimitedFrame;
    }
}

void ConfigGame::unlockKillAll() {
    // Counted only in the school, over every student who was there today: students who went home
    // or were carried off still count, so leaving does not stand in for killing.
    if (scene().name() != names::kSchool || state.ObjectiveClothes.KillAllStudents) return;
    int total = studentsToday();
    // Of 12 students, 9 kills give 11 and are too few, while 10 unlock the outfit. With two
    // students or fewer the margin alone would satisfy the test at no kills, hence the first
    // condition.
    if (total <= kKillAllMargin || state.ConfigGame.KillCountInGame + kKillAllMargin < total) return;
    // Setting the flag makes the check at the top return from now on, so the notice is raised
    // once; the preference stores the unlock.
    state.ObjectiveClothes.KillAllStudents = true;
    prefs().setInt(names::kPrefKillAllStudents, 1);
    state.NoticePush.Message = names::kNewClothes;
    state.NoticePush.ActivePush = true;
}

void ConfigGame::onDisable() {
    auto& cfg = state.ConfigGame;
    // These flags are shared, so one left set here would still read as an action in progress to
    // other code.
    cfg.isInteracting = cfg.isPushing = cfg.isCarry = cfg.isNpcFollow = cfg.isKilling = false;
}

void AnimatorTimeScaleSpeed::onFirstFrame() { m_Animator = get<Animator>(); }

void AnimatorTimeScaleSpeed::onFrame() {
    if (m_Animator) m_Animator->speed = state.ConfigGame.GlobalTimeScale;
}

}  // namespace tov
