/*
 * Turns what a character sees into what she does. A sequence tests sight at intervals and leaves
 * the results in canSeePlayer, canSeeBody and currentViewDeadBody; onFrame combines them with the
 * player's present crime signals, so a sighting may be half a second old while the signals are
 * current. From there follows a remark, a flight through NpcMain::GoAway or a verdict from Senpai.
 * The flags isTalking, ReactTimeDelay, OneTimeBlood and KillerSee, with NpcMain's _goAway, keep
 * the per-frame pass from starting the same reaction again.
 */
#include "core/sight/npc_fov.h"

#include "core/names.h"
#include "core/senpai/game_over.h"
#include "core/state.h"
#include "core/students/npc_main.h"
#include "eliminations/kill/kill.h"
#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/log/log.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/physics.h"

namespace tov {
namespace {

constexpr double kSightEvery = 0.5;

/// What the player's object shows of a crime in progress.
struct CrimeSignals {
    bool clipPlaying = false;  // the knife kill's clip
    bool clipOn = false;       // its player still switched on
    bool drag = false, carry = false, chainsaw = false;
};

CrimeSignals signalsOf(const Object* player) {
    CrimeSignals s;
    if (!player) return s;
    if (auto* clips = player->get<ClipPlayer>()) {
        s.clipPlaying = clips->isPlaying();
        s.clipOn = clips->enabled();
    }
    if (auto* a = player->get<Animator>()) {
        // Each parameter is looked up before it is read, so an animator without it leaves that
        // signal false.
        s.drag = a->hasParameter("Drag") && a->getBool("Drag");
        s.carry = a->hasParameter("Carry") && a->getBool("Carry");
        s.chainsaw = a->hasParameter("ChainsawKill") && a->getInt("ChainsawKill") > 0;
    }
    return s;
}

/// The player commits a crime. Where the kill has already switched the clip player off, its last
/// pose no longer counts (`clipMustBeOn`).
bool commits(const CrimeSignals& s, bool clipMustBeOn) {
    bool clip = s.clipPlaying && (!clipMustBeOn || s.clipOn);
    return clip || s.drag || s.carry || s.chainsaw;
}

/// The crimes that are killing outright: the knife, the drag, the chainsaw. Carrying a body alone
/// is, to Senpai, a matter of how bloody she is.
bool killing(const CrimeSignals& s) { return s.clipPlaying || s.drag || s.chainsaw; }

}  // namespace

void NpcFov::onFirstFrame() {
    _player = scene().findOneWithTag(names::kPlayer);
    messageManager = scene().findFirst<MessageManager>();
    start(sightCycle());
}

Sequence NpcFov::sightCycle() {
    for (;;) {
        co_await seconds(kSightEvery);
        canSeePlayer = sees(targetPlayerMask, nullptr);
        Object* body = nullptr;
        canSeeBody = sees(targetBodyMask, &body);
        if (canSeeBody) {
            currentViewDeadBody = body;
            // Only the first body is kept here, the one NpcMain turns her towards in her fright;
            // currentViewDeadBody moves on with each sighting.
            if (auto* npc = get<NpcMain>(); npc && !npc->_deadBodyFound) npc->_deadBodyFound = body;
        }
    }
}

bool NpcFov::sees(uint32_t mask, Object** seen) {
    Object* head = _head.get();
    if (!head) return false;
    Vec3 eye = head->position();
    auto found = physics().overlapSphere(eye, radius, mask);
    if (found.empty()) return false;
    // Only the first collider the query gives is looked at, whatever else is in range.
    Object& target = found.front()->object();
    Vec3 to = target.position() - eye;
    Vec3 dir = length(to) < kEpsilon ? Vec3{0} : normalized(to);
    // The limit is half the opening angle: with angle at 90, a target 40 degrees off the look
    // direction passes and one 50 degrees off fails.
    if (!(angleBetween(dir, head->forward()) < angle / 2)) return false;
    float reach = distance(object().position(), target.position());
    if (physics().raycast(eye, dir, reach, DefaultMask)) return false;
    if (seen) *seen = &target;
    return true;
}

void NpcFov::onFrame() {
    auto* npc = get<NpcMain>();
    auto* death = get<KillScriptSolo>();
    auto* anim = get<Animator>();
    bool deadPose = anim && anim->hasParameter("Dead") && anim->getBool("Dead");
    if ((death && death->isDead) || deadPose) {
        // Ends the sight cycle and any reaction still waiting, so that no timer gives a dead
        // student her walking speed back.
        stopAllSequences();
        setEnabled(false);
        return;
    }

    auto* senpai = get<Senpai>();
    // During a teacher's chase Senpai too is only a frightened student.
    bool plain = !senpai || state.ConfigGame.isGameOver;
    CrimeSignals crime = signalsOf(_player.get());

    // A crime seen: once per student, even one already on her way out.
    if (canSeePlayer && !KillerSee && commits(crime, false)) {
        if (plain)
            crimeFlight();
        else
            senpai->GameOver("Kill");
        KillerSee = true;
    }

    // crimeFlight sets _goAway through GoAway, so a student who fled just above skips this whole
    // block in the same frame.
    if (npc && !npc->_goAway) {
        bool crimeNow = commits(crime, true);
        if (canSeePlayer) {
            if (!plain && crimeNow) senpai->GameOver(killing(crime) ? "Kill" : "Blood");
            if (state.BloodManager._blood > 0 && !isTalking && !ReactTimeDelay && !OneTimeBlood) {
                remark_ = start(Reaction("Blood"));
                // Set at once so that the weapon test below fails in this frame: blood is remarked
                // on first when the player is both bloody and armed.
                isTalking = true;
            }
            // isTalking clears after 3 s but ReactTimeDelay only after 8 s, so a weapon kept in
            // view draws a new remark about every 8 s, each costing 10 reputation. Blood is
            // remarked on once.
            if (state.WeaponInventory.isArmed && !state.WeaponInventory.isGuitar && !isTalking &&
                !ReactTimeDelay) {
                remark_ = start(Reaction("Weapon"));
                isTalking = true;
            }
        }
        if (canSeeBody) {
            isTalking = false;
            ReactTimeDelay = false;
            Object* body = currentViewDeadBody.get();
            // The object seen may be one part of a body, so the Rigidbody is searched for up the
            // hierarchy; when there is none, the body counts as lying still.
            Rigidbody* rb = body ? body->getInParent<Rigidbody>() : nullptr;
            bool lying = !rb || rb->useGravity;
            if (!canSeePlayer) {
                // A body lying still is found; a body moving without gravity is being got rid of.
                if (lying)
                    bodyFlight();
                else if (plain)
                    crimeFlight();
                else
                    senpai->GameOver(crimeNow ? "Kill" : "Blood");
            } else if (crimeNow) {
                if (plain)
                    crimeFlight();
                else
                    senpai->GameOver(killing(crime) ? "Kill" : "Blood");
            } else {
                bodyFlight();
            }
            isTalking = true;
        }
    }

    if (LookAtPlayer && _player) {
        Vec3 to = flat(_player->position() - object().position());
        if (length(to) >= kEpsilon) object().setRotation(lookRotation(normalized(to)));
    }
}

// The running remark is stopped because its timers would cut into the new reaction: begun at 0 s,
// with the flight at 2 s, it would clear LookAtPlayer at 3 s instead of 5 s. KillerSee is set here
// as well because the body branch of onFrame can arrive without passing the crime test.
void NpcFov::crimeFlight() {
    if (auto* npc = get<NpcMain>()) npc->GoAway(true);
    if (remark_) stop(remark_);
    remark_ = {};
    start(Reaction("PlayerKill"));
    KillerSee = true;
}

// KillerSee is left alone, so a student already running from a body can still react to a crime she
// sees later.
void NpcFov::bodyFlight() {
    if (auto* npc = get<NpcMain>()) npc->GoAway(false);
    if (remark_) stop(remark_);
    remark_ = {};
    start(Reaction("DeadBody"));
}

// Mode is taken by value because it is read again after the first wait, when a caller's string
// could be gone.
Sequence NpcFov::Reaction(std::string Mode) {
    ReactTimeDelay = true;
    auto say = [&](const char* line) {
        if (messageManager) messageManager->SendMessageToChat(line);
    };
    auto* anim = get<Animator>();
    auto scary = [&](bool on) {
        if (anim && anim->hasParameter("Scary")) anim->setBool("Scary", on);
    };
    if (Mode == "Weapon") {
        say("Why are you carrying that weapon?");
        state.ReputationSystem.reputationInt -= 10;
    } else if (Mode == "Blood") {
        say("Is that blood? Did you hurt someone?");
        state.ReputationSystem.reputationInt -= 10;
        scary(true);
        OneTimeBlood = true;
    } else if (Mode == "DeadBody") {
        say("Is that a body?! I need to get out of here!");
    } else if (Mode == "PlayerKill") {
        say("You are a killer!");
        state.ReputationSystem.reputationInt -= 20;
        log::info("Killer!");
    }
    auto* agent = get<NavAgent>();
    if (agent) agent->speed = 0;
    LookAtPlayer = true;

    co_await seconds(3);
    // Fetched again because the agent may have gone during the wait. In a flight this speed does
    // not last: NpcMain sets 0 each frame until its own 5 s of fright are over, then 4, or 1 after
    // school.
    if ((agent = get<NavAgent>())) agent->speed = 1;
    LookAtPlayer = false;
    isTalking = false;
    if (Mode == "Blood") {
        // The scary lambda holds anim by reference, so renewing the pointer here makes the call
        // below use the present animator.
        anim = get<Animator>();
        scary(false);
    }
    co_await seconds(5);
    ReactTimeDelay = false;
}

}  // namespace tov
