/*
 * Moves a teacher along her round and turns what she sees into speech, a police call or a chase. A
 * timed loop in TeacherFov tests for the player and for a body and leaves the results in flags,
 * from which its frame step picks a reaction. A seen body goes straight to
 * TeacherScript::FindBody, and the kill reaction calls GameOverVoid. Those two set isFindBody and
 * isFindPlayer, which switch the movement between round, body and chase and tell the sight loop
 * which tests to skip. The shared state.ConfigGame.isGameOver keeps a second teacher from starting
 * a chase of her own.
 */
#include "core/teachers/teachers.h"

#include "core/names.h"
#include "core/player/vyn_controller.h"
#include "core/police/police.h"
#include "core/senpai/game_over.h"
#include "core/sight/npc_fov.h"
#include "core/state.h"
#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/log/log.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

namespace tov {
namespace {

// How close counts as "at" a waypoint, at a body, and close enough to catch the player.
constexpr float kAtWaypoint = 0.5f, kAtBody = 1.5f, kCatch = 2;
// All three are in seconds: the stop at a waypoint, the stop at the desk, and the time between two
// looks.
constexpr double kWaypointPause = 3, kDeskPause = 3, kSightEvery = 1;
constexpr float kWalk = 1, kHurry = 3;

// Does nothing without an animator or when its controller lacks the parameter, so callers need not
// check either.
void setBool(Animator* a, const char* name, bool v) {
    if (a && a->hasParameter(name)) a->setBool(name, v);
}
void setFloat(Animator* a, const char* name, float v) {
    if (a && a->hasParameter(name)) a->setFloat(name, v);
}

/// Turns `o` about the vertical axis so that it faces `target`.
void faceFlat(Object& o, Vec3 target) {
    Vec3 to = flat(target - o.position());
    // A target straight above or below leaves no horizontal direction to normalize, so the object
    // keeps its rotation.
    if (length(to) < kEpsilon) return;
    o.setRotation(lookRotation(normalized(to)));
}

/// The player in the act: the knife kill's clip playing (and, where asked, its player still on),
/// dragging or carrying a body, or a chainsaw kill.
bool inTheAct(const Object* player, bool clipMustBeOn) {
    if (!player) return false;
    bool clip = false;
    // With clipMustBeOn false, a clip that still reports playing counts even when its ClipPlayer
    // is switched off.
    if (auto* clips = player->get<ClipPlayer>())
        clip = clips->isPlaying() && (!clipMustBeOn || clips->enabled());
    bool drag = false, carry = false, chainsaw = false;
    if (auto* a = player->get<Animator>()) {
        drag = a->hasParameter("Drag") && a->getBool("Drag");
        carry = a->hasParameter("Carry") && a->getBool("Carry");
        chainsaw = a->hasParameter("ChainsawKill") && a->getInt("ChainsawKill") > 0;
    }
    return clip || drag || carry || chainsaw;
}

// Switches off only the movement controller; nothing in this file switches it on again.
void freezePlayer(Object* player) {
    if (!player) return;
    if (auto* legs = player->get<VynController>()) legs->setEnabled(false);
}

}  // namespace

// ---- Movement ---------------------------------------------------------------------------------

Object* TeacherScript::waypoint(int index) const {
    // Gives null for an index outside the list, so an empty round has no waypoint 0 and callers
    // need only test the pointer.
    if (index < 0 || index >= int(waypoints.size())) return nullptr;
    return waypoints[index].get();
}

// Sets the destination only. The speed is left as it is, which lets a teacher be given her next
// goal while she stands at speed 0.
void TeacherScript::walkTo(Object* point) {
    if (agent && point && agent->enabled()) agent->setDestination(point->position());
}

void TeacherScript::onFirstFrame() {
    agent = get<NavAgent>();
    anim = get<Animator>();
    isFindBody = isFindPlayer = bodyOnce = gameOverOnce = false;
    currentBody = nullptr;
    waypointInt = 0;
    walkTo(waypoint(0));
    // Until this is set, onEnable does nothing, since the agent is looked up only here.
    firstEnable = true;
}

void TeacherScript::onEnable() {
    if (firstEnable && !isFindBody && !isFindPlayer) walkTo(waypoint(waypointInt));
}

void TeacherScript::onFrame() {
    NavAgent* a = agent.get();
    setFloat(anim.get(), "Move", a ? length(a->velocity()) : 0);

    // An empty round gives a null goal, which also keeps the modulo below from dividing by zero.
    Object* goal = waypoint(waypointInt);
    if (goal && !isFindBody && !isFindPlayer &&
        distance(object().position(), goal->position()) <= kAtWaypoint) {
        // Wraps at the end of the list: with 4 waypoints, index 3 becomes (3 + 1) % 4 = 0.
        waypointInt = (waypointInt + 1) % int(waypoints.size());
        // Speed 0 holds her here although the next destination is set at once;
        // WaitDestinationUpdate gives the speed back after 3 s.
        if (a) a->speed = 0;
        start(WaitDestinationUpdate());
        walkTo(waypoint(waypointInt));
    }

    if (isFindBody && !isFindPlayer) {
        // A body taken away meanwhile leaves her kneeling where it lay.
        Vec3 where = currentBody ? currentBody->position() : bodyPlace_;
        if (distance(object().position(), where) <= kAtBody) {
            if (a) a->speed = 0;
            Vec3 at = where;
            // Looking at a point on her own height turns her toward the body without tilting her
            // down to it.
            at.y = object().position().y;
            object().lookAt(at);
            setBool(anim.get(), "Sit04", true);
        }
    }

    if (isFindPlayer) {
        // The chase takes over from a body: with this cleared, the kneeling branch above stays
        // closed from now on.
        isFindBody = false;
        Object* p = Player.get();
        if (p) {
            Vec3 at = object().position();
            at.y = p->position().y;
            faceFlat(*p, at);
            // Whatever ends during the chase (a kill, a talk, a throw, the pause) gives her no step.
            freezePlayer(p);
        }
        // gameOverOnce lets the catch through a single time, though she stays within 2 m on the
        // frames that follow.
        if (p && !gameOverOnce && distance(object().position(), p->position()) < kCatch) {
            if (a) a->speed = 0;
            gameOverOnce = true;
            if (gameOver) gameOver->StartGameOver("Teacher Kill", object());
        }
    }
}

void TeacherScript::onLateFrame() {
    if (isFindPlayer) freezePlayer(Player.get());
}

Sequence TeacherScript::WaitDestinationUpdate() {
    co_await seconds(kWaypointPause);
    if (agent) agent->speed = kWalk;
}

void TeacherScript::GoToDesk() {
    // The chase ends only in the game over.
    if (isFindPlayer) return;
    // Ends a waypoint pause or an earlier desk wait, which would otherwise change her speed in the
    // middle of this one.
    stopAllSequences();
    waypointInt = 0;
    start(DelayDesk());
}

Sequence TeacherScript::DelayDesk() {
    // Put back at her desk she stands up: a teacher who knelt at a body does not walk on kneeling.
    setBool(anim.get(), "Sit04", false);
    if (agent) {
        // The agent is off while she is moved and while she waits, so it does not steer her away
        // from the desk; walkTo also ignores it meanwhile.
        agent->setEnabled(false);
        agent->speed = 0;
    }
    if (teacherDesk) object().setPositionAndRotation(teacherDesk->position(), teacherDesk->rotation());
    co_await seconds(kDeskPause);
    if (agent) {
        // Has to come before walkTo, which sends nothing to an agent that is off.
        agent->setEnabled(true);
        agent->speed = kWalk;
    }
    walkTo(waypoint(0));
}

void TeacherScript::FindBody(Object& body) {
    // The first body settles it: bodyOnce is cleared only on the first frame.
    if (bodyOnce) return;
    // A waypoint pause or desk wait still running would set her speed back to 1 on the way to the
    // body.
    stopAllSequences();
    // Seen from her desk, she gets up at once.
    if (agent && !agent->enabled()) agent->setEnabled(true);
    isFindBody = true;
    bodyPlace_ = body.position();
    if (agent) agent->setDestination(bodyPlace_);
    currentBody = body;
    if (agent) agent->speed = kHurry;
    auto* police = scene().findFirst<PoliceSchool>();
    // No call is made when one has already been made, or after school.
    if (police && !police->isPoliceCalled && state.DayCycle.CurrentTime != names::kAfterSchool)
        police->CallPolice();
    bodyOnce = true;
}

void TeacherScript::GameOverVoid() {
    auto* fov = get<TeacherFov>();
    // The second flag is set at the end of this method, so a second teacher who sees the killer
    // ends up here.
    if ((gameOver && gameOver->isGameOver) || state.ConfigGame.isGameOver) {
        // Someone else's chase or the game over already runs: she only stops looking.
        if (fov) fov->setEnabled(false);
        return;
    }
    isFindPlayer = true;
    setBool(anim.get(), "Sit04", false);
    if (fov) {
        // Ends the once-a-second look; with the component off as well, its frame step picks no
        // further reaction.
        fov->stopAllSequences();
        fov->setEnabled(false);
    }
    freezePlayer(Player.get());
    stopAllSequences();
    if (agent && !agent->enabled()) agent->setEnabled(true);
    // Set once and not updated in the chase, because the player's controller is held off from here
    // on.
    if (agent && Player) agent->setDestination(Player->position());
    if (agent) agent->speed = kHurry;
    for (Object* t : scene().findWithTag(names::kTeacher))
        if (t != &object()) t->setActive(false);
    state.ConfigGame.isGameOver = true;
}

// ---- Sight ------------------------------------------------------------------------------------

void TeacherFov::onFirstFrame() {
    _player = scene().findOneWithTag(names::kPlayer);
    messageManager = scene().findFirst<MessageManager>();
    // The loop is started here and nowhere else in this file, so once stopped by GameOverVoid it
    // stays stopped.
    start(FOVR());
}

Object* TeacherFov::sees(uint32_t mask) {
    Object* head = _head.get();
    if (!head) return nullptr;
    Vec3 eye = head->position();
    auto found = physics().overlapSphere(eye, radius, mask);
    if (found.empty()) return nullptr;
    // Only the first collider the query gives is looked at, whatever else is in range.
    Object& target = found.front()->object();
    Vec3 to = target.position() - eye;
    // An eye right on the target gives no direction; it is then taken as straight ahead, with an
    // angle of 0.
    Vec3 dir = length(to) < 0.00001f ? Vec3{0} : normalized(to);
    float off = length(dir) == 0 ? 0 : angleBetween(dir, head->forward());
    // The angle is the full cone, so half of it counts to each side: with 90, a target 44 degrees
    // off is seen and one at 45 is not.
    if (!(off < angle / 2)) return nullptr;
    float reach = distance(object().position(), target.position());
    if (physics().raycast(eye, dir, reach, DefaultMask)) return nullptr;
    return &target;
}

Sequence TeacherFov::FOVR() {
    for (;;) {
        // The wait comes first, so the first look is 1 s after the start, and the flags keep their
        // values for a second between looks.
        co_await seconds(kSightEvery);
        auto* script = get<TeacherScript>();
        bool chasing = script && script->isFindPlayer;
        bool atBody = script && script->isFindBody;
        if (chasing) {
            canSeePlayer = false;
            canSeeBody = false;
        } else {
            canSeePlayer = sees(targetPlayerMask) != nullptr;
        }
        // At a body she still looks for the player, but not for another body.
        if (atBody || chasing) {
            canSeeBody = false;
        } else {
            Object* body = sees(targetBodyMask);
            canSeeBody = body != nullptr;
            if (body) {
                currentViewDeadBody = body;
                // FindBody sets isFindBody, so the next look clears canSeeBody and the flag lasts
                // about one second.
                if (script) script->FindBody(*body);
            }
        }
    }
}

void TeacherFov::onFrame() {
    Object* p = _player.get();
    if (canSeePlayer) {
        // Does not wait for ReactTimeDelay, so a kill cuts in on a weapon or blood reaction.
        // KillerSee is not cleared in this file and closes the other reactions.
        if (inTheAct(p, false) && !KillerSee) {
            start(ReactTime("PlayerKill"));
            KillerSee = true;
        }
        // Comes before the weapon test and sets isTalking, so a player both bloody and armed hears
        // only the blood line.
        if (state.BloodManager._blood > 0 && !isTalking && !ReactTimeDelay && !OneTimeBlood && !KillerSee) {
            start(ReactTime("Blood"));
            isTalking = true;
        }
        if (state.WeaponInventory.isArmed && !isTalking && !ReactTimeDelay && !KillerSee) {
            start(ReactTime("Weapon"));
            isTalking = true;
        }
    }
    if (canSeeBody) {
        // Stricter than the test above, as the ClipPlayer must also be on. The return keeps the
        // body line from being added to the kill.
        if (canSeePlayer && inTheAct(p, true)) {
            if (!KillerSee) start(ReactTime("PlayerKill"));
            return;
        }
        Object* body = currentViewDeadBody.get();
        Rigidbody* rb = body ? body->getInParent<Rigidbody>() : nullptr;
        if (!canSeePlayer && rb && !rb->useGravity) {
            // A body falling without gravity is being got rid of: the player is at work nearby.
            if (!KillerSee) {
                start(ReactTime("PlayerKill"));
                KillerSee = true;
                isTalking = true;
            }
            return;
        }
        // The delay flag keeps the line from being repeated on each frame while canSeeBody holds.
        if (!ReactTimeDelay && !KillerSee) {
            start(ReactTime("DeadBody"));
            isTalking = true;
        }
    }
}

Sequence TeacherFov::ReactTime(std::string Mode) {
    // Held for 1 + 5 = 6 s, the time in which no new weapon, blood or body reaction starts.
    ReactTimeDelay = true;
    auto say = [this](const char* line) {
        if (messageManager) messageManager->SendMessageToChat(line);
    };
    Animator* a = get<Animator>();
    if (Mode == "Weapon") {
        say("That weapon\u2026 what are you planning to do with it?");
    } else if (Mode == "Blood") {
        say("Kyoko\u2026 why are you covered in blood? What happened?!");
        setBool(a, "Scary", true);
        OneTimeBlood = true;
    } else if (Mode == "DeadBody") {
        // The call itself is made as she sets off toward the body.
        say("No\u2026 this can\u2019t be happening\u2026 I\u2019m calling the police right now!");
    } else if (Mode == "PlayerKill") {
        say("KYOKO?! What do you think you\u2019re doing?!");
        if (auto* script = get<TeacherScript>()) script->GameOverVoid();
        log::info("Killer!");
    }
    co_await seconds(1);
    // The animator is looked up again, since the pointer taken before the wait may no longer be
    // valid.
    setBool(get<Animator>(), "Scary", false);
    co_await seconds(5);
    isTalking = false;
    ReactTimeDelay = false;
}

}  // namespace tov
