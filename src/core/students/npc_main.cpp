#include "core/students/npc_main.h"

#include <algorithm>

#include "core/names.h"
#include "core/police/police.h"
#include "core/senpai/game_over.h"
#include "core/state.h"
#include "core/talk/talk_npc.h"
#include "core/targeting/targeting.h"
#include "eliminations/kill/kill.h"
#include "platform/animation/animator.h"
#include "platform/animation/spring.h"
#include "platform/audio/source.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/physics.h"
#include "platform/render/renderers.h"
#include "platform/ui/controls.h"

namespace tov {
namespace {

// How close counts as "at" a point of the route, the exit, the lunch seat or the chat spot.
constexpr float kArrive = 1.0f;
// The children of a student's figure that aim her reaction camera.
constexpr int kFacePoint = 3, kCameraPlace = 5;

bool within(const Object& a, Vec3 b, float metres) { return distance(a.position(), b) <= metres; }

Slider* sliderOf(const Object* owner) {
    auto* look = owner ? owner->get<PromptLook>() : nullptr;
    Object* widget = look ? look->_promptObject.get() : nullptr;
    return widget ? widget->getInChildren<Slider>(true) : nullptr;
}

/// Turns `o` about the vertical axis alone so that it faces `target`.
void faceFlat(Object& o, Vec3 target) {
    Vec3 to = flat(target - o.position());
    if (length(to) < kEpsilon) return;
    o.setRotation(lookRotation(normalized(to)));
}

}  // namespace

// ---- Small helpers ----------------------------------------------------------------------------

namespace {

// A student's animator may lack a parameter in a stripped-down scene; such a switch is skipped.
void setBool(Animator* a, const char* name, bool v) {
    if (a && a->hasParameter(name)) a->setBool(name, v);
}
void setFloat(Animator* a, const char* name, float v) {
    if (a && a->hasParameter(name)) a->setFloat(name, v);
}
bool getBool(const Animator* a, const char* name) { return a && a->hasParameter(name) && a->getBool(name); }

}  // namespace

// ---- First frame ------------------------------------------------------------------------------

void NpcMain::onFirstFrame() {
    // A student killed earlier in the week is gone for the rest of it; she is still counted below.
    for (int id : state.WeekSystemScript.deadStudents)
        if (id == studantId) object().setActive(false);

    _agent = get<NavAgent>();
    _anim = get<Animator>();
    Player = scene().findOneWithTag(names::kPlayer);
    isFollowPlayer = false;
    _goAway = false;
    WaypointInt = 1;
    UpdateDestination();

    if (_cameraNpcReact) _cameraNpcReact->setActive(false);
    if (_imageCameraNpc) _imageCameraNpc->setActive(false);
    isPoisoned = false;

    if (!get<Senpai>()) state.Finale.TotalStudent += 1;
    SetLOD();
    for (SkirtSpring* skirt : object().getAllInChildren<SkirtSpring>(true)) skirts_.push_back(skirt);
}

// ---- Operations -------------------------------------------------------------------------------

void NpcMain::UpdateDestination() {
    if (WayPoints.empty() || !_agent || !_agent->activeAndEnabled()) return;
    if (WaypointInt < 0 || WaypointInt >= int(WayPoints.size())) return;
    if (Object* p = WayPoints[size_t(WaypointInt)].get()) goTo(p->position());
}

void NpcMain::IterateWaypointIndex() {
    if (WaypointInt >= int(WayPoints.size()) - 1) return;
    WaypointInt += 1;
    if (_agent) _agent->speed = 0;
    start(WaitDestinationUpdate());
}

void NpcMain::WaitDestinationUpdateVoid() { start(WaitDestinationUpdate()); }

Sequence NpcMain::WaitDestinationUpdate() {
    if (_agent) _agent->speed = 0;
    co_await seconds(3);
    if (_agent) _agent->speed = 1;
}

void NpcMain::TpToDesk() {
    if (_agent) _agent->setEnabled(false);
    if (_desk) object().setPosition(_desk->position());
    start(WaitDesk());
}

Sequence NpcMain::WaitDesk() {
    co_await seconds(1);
    if (_agent) _agent->setEnabled(true);
    const std::string& period = state.DayCycle.CurrentTime;
    if (period == names::kLunchTime) {
        // The rivals' own lunch routes come with the chapters; until then every student goes to her
        // seat.
        if (_lunchPosition) goTo(_lunchPosition->position());
    } else if (period == names::kAfterSchool) {
        // Senpai stays at his desk; everyone else heads for the exit (the walk itself is the
        // leaving walk of the per-frame pass).
        if (!get<Senpai>() && !WayPoints.empty() && WayPoints[0]) goTo(WayPoints[0]->position());
    }
}

void NpcMain::ActivePrompt() {
    state.Prompt._promptBool = true;
    auto* death = get<KillScriptSolo>();
    bool dead = death && death->isDead;
    if (state.WeaponInventory.isArmed)
        state.Prompt._promptFloat = 1;
    else
        state.Prompt._promptFloat += state.ConfigGame.PromptSpeed * (dead ? 1.5f : 2.5f) * time().delta;

    if (_sliderprompt) _sliderprompt->setValueWithoutNotify(state.Prompt._promptFloat);
    if (sliderOf(Spine2.get()) && _sliderCarry)
        _sliderCarry->setValueWithoutNotify(state.Prompt._promptFloat);
    if (state.Prompt._promptFloat < 1) return;

    if (dead) {
        // Bodies cannot be dragged or carried yet; the drag and the carry toggle come with them.
    } else if (state.WeaponInventory.isArmed) {
        if (death) death->Kill();
    } else {
        // The cupcake tray and the rooftop push come with the scripted eliminations; until then a
        // completed hold on a living student opens a talk.
        if (auto* talk = get<TalkNpc>()) talk->StartTalkVoid();
    }
    if (_sliderprompt) _sliderprompt->setValueWithoutNotify(0);
}

void NpcMain::LightPrompt() {
    if (auto* own = get<PromptLook>()) own->LightPrompt();
    if (Spine2)
        if (auto* body = Spine2->get<PromptLook>(); body && body->_promptObject) body->LightPrompt();
}

void NpcMain::SetLOD() {
    // Every renderer of the student drops out of drawing once she stands less than a tenth of the
    // picture's height; the figure's own finer levels are kept above that.
    for (MeshRenderer* r : object().getAllInChildren<MeshRenderer>(true)) limitDetail(r->object());
}

void NpcMain::GoAway(bool PlayerView) {
    setBool(_anim.get(), "Scary", true);
    _goAway = true;
    setBool(_anim.get(), "Sit", false);
    isPlayerView = PlayerView;
    ReactTime = true;

    auto* talk = get<TalkNpc>();
    if (talk) talk->setEnabled(false);
    start(GoAwayIE());

    auto* death = get<KillScriptSolo>();
    if (death && death->_audio) death->_audio->play();
    bool dead = death && death->isDead;
    bool cameraLive = isCameraLooking || (_cameraNpcReact && _cameraNpcReact->activeSelf());
    if (!cameraLive && !dead) start(CameraNpcReact());

    if (isFollowPlayer) {
        state.ConfigGame.isNpcFollow = false;
        isFollowPlayer = false;
    }
    // A talk still waiting for the player's choice closes as if she said goodbye. Once a choice is
    // made the talk is already on its way to its end: a second answer over the first would type two
    // lines at once and end the talk twice.
    if (talk && talk->isTalking && talk->LookLock) talk->SenteneChoose("Bye");
}

// ---- Flight's timed parts ---------------------------------------------------------------------

Sequence NpcMain::GoAwayIE() {
    co_await seconds(5);
    setBool(_anim.get(), "Scary", false);
    ReactTime = false;
}

Sequence NpcMain::CameraNpcReact() {
    isCameraLooking = true;
    cameraClosing_ = false;
    if (_cameraNpcReact) _cameraNpcReact->setActive(true);
    if (_imageCameraNpc) _imageCameraNpc->setActive(true);
    Object* face = object().child(kFacePoint);
    Object* place = object().child(kCameraPlace);
    if (_cameraNpcReact && place) _cameraNpcReact->setPosition(place->position());
    if (_cameraNpcReact && face) _cameraNpcReact->lookAt(face->position());
    co_await seconds(4);
    closeCamera();
}

void NpcMain::closeCamera() {
    if (cameraClosing_) return;
    cameraClosing_ = true;
    start(DisableCameraNpcReact());
}

Sequence NpcMain::DisableCameraNpcReact() {
    co_await nextFrame();
    if (_cameraNpcReact) _cameraNpcReact->setActive(false);
    isCameraLooking = false;
    // Witnesses may share one picture on the screen: it stays up while another's camera still looks.
    bool shared = false;
    if (_imageCameraNpc)
        for (NpcMain* other : scene().findAll<NpcMain>())
            if (other != this && other->isCameraLooking && other->_imageCameraNpc == _imageCameraNpc)
                shared = true;
    if (_imageCameraNpc && !shared) _imageCameraNpc->setActive(false);
}

Sequence NpcMain::DeleteNpc() {
    auto* police = scene().findFirst<PoliceSchool>();
    if (police && !police->isPoliceCalled && state.DayCycle.CurrentTime != names::kAfterSchool)
        police->CallPolice();
    co_await seconds(3);
    auto* death = get<KillScriptSolo>();
    if (!(death && death->isDead)) object().destroy();
}

// ---- Every frame ------------------------------------------------------------------------------

void NpcMain::goTo(Vec3 point) {
    if (!_agent || !_agent->activeAndEnabled()) return;
    // Asking again for the same point would only make the walker plan the same way anew.
    if (hasAsked_ && _agent->hasDestination() && distance(asked_, point) < 0.05f) return;
    _agent->setDestination(point);
    asked_ = point;
    hasAsked_ = true;
}

void NpcMain::onFrame() {
    Animator* anim = _anim.get();
    NavAgent* agent = _agent.get();
    auto* death = get<KillScriptSolo>();
    auto* talk = get<TalkNpc>();
    const bool dead = death && death->isDead;
    const bool talking = talk && talk->isTalking;
    const std::string& period = state.DayCycle.CurrentTime;
    Object& self = object();
    Object* exit = WayPoints.empty() ? nullptr : WayPoints[0].get();

    // 1. Walking speed for the animator.
    if (agent) setFloat(anim, "Move", length(agent->velocity()));

    // 2. The fill sliders of her prompt and of her body's prompt.
    if (Slider* s = sliderOf(Spine2.get())) _sliderCarry = s;
    if (Slider* s = sliderOf(&self)) _sliderprompt = s;

    // 3. Following the player.
    if (isFollowPlayer && !state.ConfigGame.isInteracting && !dead && !ReactTime && !_goAway && Player &&
        agent) {
        float d = distance(self.position(), Player->position());
        if (d > 1.5f) {
            goTo(Player->position());
            agent->speed = d > 5 ? 4.0f : 1.0f;
        } else {
            agent->speed = 0;
        }
    }

    // 4. A body or a student in a talk stands still.
    if ((dead || talking) && agent) agent->speed = 0;

    // 5. The walk to the exit: a run in flight, a walk home after school.
    if (_goAway && !ReactTime && !dead && agent && agent->activeAndEnabled() && exit) {
        goTo(exit->position());
        agent->speed = period == names::kAfterSchool ? 1.0f : 4.0f;
    }

    // 6. The stare at what frightened her.
    if (ReactTime && !dead) {
        if (agent) agent->speed = 0;
        Object* seen = isPlayerView ? Player.get() : _deadBodyFound.get();
        if (seen) {
            look = {seen->position().x, self.position().y, seen->position().z};
            faceFlat(self, look);
        }
    }

    // 7. The morning route: on at each point after 3 s, never past the chat spot.
    if (!WayPoints.empty() && WaypointInt >= 0 && WaypointInt < int(WayPoints.size()) &&
        WayPoints[size_t(WaypointInt)] && within(self, WayPoints[size_t(WaypointInt)]->position(), kArrive) &&
        !_goAway && !ReactTime) {
        bool headingOut =
            exit && hasAsked_ && glm::dot(asked_ - exit->position(), asked_ - exit->position()) < 1e-10f;
        if (WaypointInt < int(WayPoints.size()) - 1 && !isFollowPlayer && !headingOut &&
            period == names::kBeforeClass) {
            IterateWaypointIndex();
            UpdateDestination();
        }
    }

    // 8. Arrival at the exit, alive or dead: the police during the day, and removal.
    if (_goAway && exit && !deleteStarted_ && within(self, exit->position(), kArrive)) {
        deleteStarted_ = true;
        start(DeleteNpc());
    }

    // 9. The reaction camera closes in on her face.
    if (isCameraLooking) {
        Object* face = self.child(kFacePoint);
        Object* place = self.child(kCameraPlace);
        if (Object* cam = _cameraNpcReact.get()) {
            if (face) cam->lookAt(face->position());
            if (place)
                cam->setPosition(lerp(cam->position(), place->position(), std::min(1.0f, 10 * time().delta)));
        }
        if (dead) closeCamera();
    }

    // 10. The skirt swings only when the player wants skirts to.
    for (auto& skirt : skirts_)
        if (skirt && skirt->enabled() != state.Options._skirtPhysics)
            skirt->setEnabled(state.Options._skirtPhysics);

    // 11. The chat spot: she turns to her group and plays her chat pose.
    if (!WayPoints.empty()) {
        Object* spot = WayPoints.back().get();
        bool chatting = false;
        if (spot && within(self, spot->position(), kArrive) && period == names::kBeforeClass && !dead &&
            !talking) {
            if (_lookAtGroup) {
                // Only the turn about the vertical axis, so that a group point set at another height
                // never tips her over.
                Vec3 to = flat(_lookAtGroup->position() - self.position());
                if (length(to) >= kEpsilon)
                    self.setRotation(
                        glm::normalize(glm::slerp(self.rotation(), lookRotation(normalized(to)), 0.05f)));
            }
            chatting = !ReactTime && !getBool(anim, "Scary");
        }
        setFloat(anim, "Chat", chatting ? _chatFloat : 0.0f);
    }

    // 12. The lunch seat, and Senpai at his desk after school.
    if (_lunchPosition && within(self, _lunchPosition->position(), kArrive) && period == names::kLunchTime &&
        !dead && !talking && !_goAway && !isFollowPlayer) {
        setBool(anim, "Sit", true);
        if (_lunchLookAt) faceFlat(self, _lunchLookAt->position());
    } else if (get<Senpai>() && period == names::kAfterSchool && !ReactTime) {
        setBool(anim, "Sit", true);
        if (_desk) {
            Vec3 d = _desk->position();
            self.lookAt({d.x - 3, d.y, d.z});
        }
    } else {
        setBool(anim, "Sit", false);
    }

    // 13. The chapter rival's catch-up on her route comes with the chapters' rival marker.
}

// ---- Physics steps ----------------------------------------------------------------------------

void NpcMain::onPhysicsStep() {
    if (!state.Prompt._promptBool) {
        float step = time().delta;
        if (_sliderprompt) _sliderprompt->setValueWithoutNotify(_sliderprompt->value() - step);
        if (_sliderCarry) _sliderCarry->setValueWithoutNotify(_sliderCarry->value() - step);
    }
    // Bodies cannot be carried or dragged yet, so there is never a "Drop" label to keep; the label
    // over a moved body comes with them.
    if (CarryPrompt) CarryPrompt->destroy();
}

void NpcMain::onDisable() {
    if (CarryPrompt) CarryPrompt->destroy();
}

// ---- Level of detail --------------------------------------------------------------------------

void limitDetail(Object& o) {
    auto* lod = o.get<LodGroup>();
    if (!lod) lod = &o.add<LodGroup>();
    if (lod->levels.empty()) {
        // One level of the renderer's own mesh.
        lod->levels.push_back({nullptr, kLodCutoff});
    } else {
        for (auto& level : lod->levels) level.minScreenHeight = std::max(level.minScreenHeight, kLodCutoff);
    }
}

}  // namespace tov
