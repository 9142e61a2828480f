/*
 * Puts a student to death in one of two ways and moves the camera while it happens. Kill marks her
 * dead at once, then runs KillIE, which chooses the animation from the weapon flags and starts
 * Stop beside the blood effects; Stop hands control back, lets the body fall and leaves the pool.
 * InstaKill does the shared steps within a single call, without animation, kill counts or blood on
 * the player. The isDead flag guards both entries and turns on the per-frame hold at the kill
 * spot. The sequences meet the rest of the game through shared state: isInteracting and isKilling
 * are raised during a weapon kill and lowered by Stop.
 */
#include "eliminations/kill/kill.h"

#include "core/names.h"
#include "core/player/vyn_controller.h"
#include "core/sight/npc_fov.h"
#include "core/state.h"
#include "core/students/npc_main.h"
#include "eliminations/blood/blood.h"
#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/audio/source.h"
#include "platform/camera/orbit_rig.h"
#include "platform/input/input.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/physics.h"
#include "platform/render/effects.h"
#include "platform/scene/random.h"

namespace tov {

namespace {

// The two-person knife kill: the player's clip and the victim's.
constexpr const char* kKnifeKill = "f01_punch_21_p";
constexpr const char* kKnifeDeath = "f01_down_22";

// Bodies lie on this layer, where student sight looks for them; layer 6 keeps its own.
constexpr int kBodyLayer = 8;
constexpr int kKeptLayer = 6;

// A figure's animator may lack a switch in a stripped-down scene; such a switch is skipped.
void setBool(Animator* a, const char* name, bool v) {
    if (a && a->hasParameter(name)) a->setBool(name, v);
}
void setInt(Animator* a, const char* name, int v) {
    if (a && a->hasParameter(name)) a->setInt(name, v);
}
// A missing animator or switch reads as 0, which onFrame takes to mean that no chainsaw kill is
// running.
int getInt(const Animator* a, const char* name) { return a && a->hasParameter(name) ? a->getInt(name) : 0; }

template <class T>
void enable(T* c, bool on) {
    if (c) c->setEnabled(on);
}

// Adds the clip under its name unless the player already has one by that name. The clip itself may
// be missing, so callers still ask has() before they play it.
void ensureClip(ClipPlayer* player, const ClipRef& clip, const char* name) {
    if (player && clip && !player->has(name)) player->add(clip, name);
}

}  // namespace

// ---- Gathering --------------------------------------------------------------------------------

void KillScriptSolo::onCreate() {
    // The lists are cleared before they are filled, so gathering twice would not double the
    // entries.
    Object& self = object();
    _navMeshAgent = get<NavAgent>();
    _animator = get<Animator>();
    _animation = get<ClipPlayer>();
    _colliders.clear();
    for (auto* c : self.getAllInChildren<Collider>(true)) _colliders.push_back(c);
    _collidersOwn.clear();
    for (auto* c : self.getAll<Collider>()) _collidersOwn.push_back(c);
    _rbody.clear();
    for (auto* b : self.getAllInChildren<Rigidbody>(true)) _rbody.push_back(b);
    _cJoint.clear();
    for (auto* r : self.getAllInChildren<Ragdoll>(true)) _cJoint.push_back(r);

    // The living student collides with her capsule alone; the ragdoll's bones wait switched off.
    for (auto& c : _colliders)
        if (c) c->setEnabled(false);
    // The root's colliders are in both lists, so the loop above has just switched the capsule off
    // too. This loop must come second, or the living student would collide with nothing.
    for (auto& c : _collidersOwn)
        if (c) c->setEnabled(true);

    _killPosPlayer = scene().findOneWithTag(names::kKillPosPlayer);
    _audio = self.getInChildren<AudioSource>(true);
    // The last clip is the kill sound, never her voice.
    int voices = int(_audioClips.size()) - 1;
    // The upper bound of range is excluded. With four clips voices is 3 and the draw is 0, 1 or 2,
    // which leaves out the kill sound at 3. With one clip or none the choice is 0, and the size
    // test below covers the empty list.
    selectClip = voices > 0 ? random().range(0, voices) : 0;
    if (_audio && selectClip < int(_audioClips.size())) _audio->clip = _audioClips[size_t(selectClip)];
    isUnconscious = false;
}

// Does nothing while she lives. Once she is dead it holds her in place each frame, and it lets go
// by itself when the clip has stopped and "ChainsawKill" is back at 0; Stop brings about both,
// otherwise the body would stay pinned to the spot and could not fall freely.
void KillScriptSolo::onFrame() {
    if (!isDead) return;
    if (_navMeshAgent) _navMeshAgent->speed = 0;
    if (!_killPosPlayer || !Player) return;
    Object& self = object();
    Vec3 spot = _killPosPlayer->position();
    if (_animation && _animation->isPlaying()) {
        self.setPosition(spot);
        self.lookAt(Player->position());
    }
    // The chainsaw hold stands a little beside the marker and keeps her own height: with the
    // marker at (10, 0, 5) and her root at height 1 she is put at (10.2, 1, 4.8). The knife hold
    // above takes the marker's height as well.
    if (getInt(_animator.get(), "ChainsawKill") != 0) {
        self.setPosition({spot.x + 0.2f, self.position().y, spot.z - 0.2f});
        self.lookAt(Player->position());
    }
}

// ---- What every death does --------------------------------------------------------------------

void KillScriptSolo::markDeath() {
    // Sets isDead before anything can wait, so a second Kill or InstaKill is refused even while
    // the first one is still in its opening 0.2 s.
    enable(get<NpcFov>(), false);
    if (auto* optimizer = get<OptimizeNpc>()) object().destroy(*optimizer);
    isDead = true;
    state.Store.EmeraldQuantity += 1;
}

// Walks the colliders rather than the bones, so a part without a collider keeps its tag and layer.
// If she has no colliders, nothing is tagged at all.
void KillScriptSolo::tagBody() {
    Object& self = object();
    for (auto& c : _colliders) {
        if (!c) continue;
        Object& part = c->object();
        part.setTag(names::kDead);
        // The root keeps its tag even when it carries a collider of its own.
        self.setTag(names::kStudent);
        if (part.layer() != kKeptLayer) part.setLayer(kBodyLayer);
    }
}

void KillScriptSolo::releaseFollower() {
    enable(get<NpcHeadIk>(), false);
    // The shared isNpcFollow flag is cleared only when this student is the follower; clearing it
    // for everyone would cut loose another student who is following the player.
    if (auto* npc = get<NpcMain>(); npc && npc->isFollowPlayer) {
        state.ConfigGame.isNpcFollow = false;
        npc->isFollowPlayer = false;
    }
}

void KillScriptSolo::listDead() {
    if (auto* npc = get<NpcMain>()) state.WeekSystemScript.deadStudents.push_back(npc->studantId);
}

// Switches on every collider, the root capsule included. InstaKill therefore has to call goLimp
// afterwards, which puts the capsule off again; in a weapon kill the capsule stays on until Stop.
void KillScriptSolo::wakeRagdollColliders() {
    Collider* playerCollider = Player ? Player->get<Collider>() : nullptr;
    for (auto& c : _colliders) {
        if (!c) continue;
        c->setEnabled(true);
        // Without this the bones, which now overlap the player at close range, would push against
        // her. When the player has no collider the bones are still woken.
        if (playerCollider && c.get() != playerCollider) physics().ignoreCollision(*c, *playerCollider);
    }
}

// Takes the place across the ground from the hips, since a fallen body can lie away from its root,
// and the height from the root. Without a hips component the root's position serves for both.
void KillScriptSolo::placePool(float above) {
    if (!BloodPoolTemplate) return;
    Object& self = object();
    auto* hips = self.getInChildren<HipsNpc>(true);
    Vec3 at = hips ? hips->object().position() : self.position();
    // Bodies cannot be carried yet; a carried body's pool will lie 0.05 m above her root.
    at.y = self.position().y + above;
    // Made without a parent, so the pool stays where it is and is not found when Stop clears the
    // effects under her.
    scene().instantiate(BloodPoolTemplate, at, euler({-90, 0, 0}));
}

// The animator and the clip player go off before the ragdoll is simulated, because both would go
// on posing the bones that physics is now to move.
void KillScriptSolo::goLimp() {
    for (auto& c : _collidersOwn)
        if (c) c->setEnabled(false);
    enable(_animator.get(), false);
    enable(_navMeshAgent.get(), false);
    if (_animation) {
        _animation->stop();
        _animation->setEnabled(false);
    }
    // The ragdoll's bones have followed the animation so far; now the body falls as it is.
    for (auto& r : _cJoint)
        if (r) r->setSimulated(true);
}

// ---- The weapon kill --------------------------------------------------------------------------

void KillScriptSolo::Kill() {
    // She dies, pays and joins the dead list once; a second death changes nothing.
    if (isDead) return;
    // Marking comes first, since it closes the guard above. The money, the emerald and the dead
    // list are settled here at once, while the kill counters wait for KillIE.
    markDeath();
    if (_audio && _audioClips.size() > 3) {
        _audio->clip = _audioClips[3];
        _audio->volume = 0.4f;
        _audio->play();
    }
    tagBody();
    // Stays raised until Stop. Meanwhile WeaponInventory::onFrame ignores the slot keys, so the
    // player cannot use them to change weapon in the middle of the animation.
    state.ConfigGame.isInteracting = true;
    releaseFollower();
    state.YenCurrency._currentYen += 50;
    listDead();
    start(KillIE());
}

// Takes the player's legs away and wakes the bones, waits 0.2 s, then picks one of three
// animations and starts Stop with its length. Every path must reach Stop, for it alone gives
// control back.
Sequence KillScriptSolo::KillIE() {
    Object& self = object();
    Object* player = Player.get();
    auto* legs = player ? player->get<VynController>() : nullptr;
    enable(legs, false);
    state.ConfigGame.KillCountTotal += 1;
    state.ConfigGame.KillCountInGame += 1;
    state.PoliceSchool.KyokoTotalKill += 1;
    if (auto* blood = player ? player->get<WeaponBloody>() : nullptr) blood->UpdateWeaponTexture();
    wakeRagdollColliders();
    co_await seconds(0.2);

    // KillManager watches this flag and turns the camera to the hips for as long as it is up.
    state.ConfigGame.isKilling = true;
    // Fetched again after the wait, because the player object may have gone in the meantime and
    // the old pointer would then dangle.
    player = Player.get();
    auto* playerAnim = player ? player->get<Animator>() : nullptr;
    auto* playerClips = player ? player->get<ClipPlayer>() : nullptr;
    const bool chainsaw = state.WeaponInventory.isChainsaw;
    // The chainsaw wins if both flags are up, so chainsaw and heavy are never true together and
    // the branches below exclude each other.
    const bool heavy = !chainsaw && state.WeaponInventory.isHeavyWeapon;
    auto faceThePlayer = [&] {
        if (Player) self.lookAt(Player->position());
    };

    if (chainsaw || heavy) {
        if (player) player->lookAt(self.position());
    } else {
        // The knife clips run on the clip players, so both animators step aside or they would
        // fight over the same bones. The other two kills are animator switches and need the
        // animators on.
        enable(_animator.get(), false);
        enable(_animation.get(), true);
        enable(playerClips, true);
        enable(playerAnim, false);
    }

    if (chainsaw) {
        // The upper bound is excluded, so this draws 1, 2 or 3. The same number goes to both
        // animators, which keeps the two figures in matching variants.
        randomChainsaw = random().range(1, 4);
        faceThePlayer();
        if (_animator) {
            setBool(_animator.get(), "Scary", false);
            setInt(_animator.get(), "ChainsawKill", randomChainsaw);
        }
        if (playerAnim) setInt(playerAnim, "ChainsawKill", randomChainsaw);
        secondsToStop = randomChainsaw == 1 ? 4.5f : randomChainsaw == 2 ? 2.8f : 4.1f;
    } else if (heavy) {
        faceThePlayer();
        if (_animator) setBool(_animator.get(), "Scary2", true);
        if (playerAnim) setBool(playerAnim, "GuitarAttack", true);
        secondsToStop = 1;
        isUnconscious = true;
    } else {
        ensureClip(_animation.get(), _knifeDeathClip, kKnifeDeath);
        ensureClip(playerClips, _knifeKillClip, kKnifeKill);
        if (_animation && _animation->has(kKnifeDeath)) _animation->play(kKnifeDeath);
        if (playerClips && playerClips->has(kKnifeKill)) playerClips->play(kKnifeKill);
        // Ends 0.4 s before her clip does, so the ragdoll takes over from a pose still in motion:
        // a 3 s clip gives 2.6 s. A missing or very short clip gives 0 rather than a negative
        // wait.
        secondsToStop = std::max(0.0f, (_knifeDeathClip ? _knifeDeathClip->length() : 0) - 0.4f);
        if (_audio && !_killaudioClips.empty()) _audio->clip = _killaudioClips[0];
        start(BloodIE(0));
    }

    if (playerAnim) setBool(playerAnim, "Crouch", false);
    if (!chainsaw && !heavy && _animator) setBool(_animator.get(), "Dead", true);
    state.Prompt._promptFloat = 0;
    state.Prompt._promptBool = false;
    state.BloodManager._blood += 1;
    // Plays whichever clip is set by now: the knife's own sound if there is one, otherwise the
    // clip that Kill set, started afresh.
    if (_audio) _audio->play();
    if (_brokenHeart) scene().instantiate(_brokenHeart, self.position(), self.rotation(), &self);
    // Both sequences run side by side from this moment, so their delays count from the same start.
    // For chainsaw variant 2 the spray shows at 1 s, control returns at 2.8 s, the pool comes at
    // 3.8 s and the effects go at 4.8 s.
    start(Stop(secondsToStop));
    start(BloodSpray(randomChainsaw));
}

Sequence KillScriptSolo::Stop(float sec) {
    Object& self = object();
    if (Player) self.lookAt(Player->position());
    co_await seconds(sec);

    // The player is looked up only after the wait, for she may have gone during it; each use below
    // copes with her absence.
    Object* player = Player.get();
    auto* playerAnim = player ? player->get<Animator>() : nullptr;
    auto* playerClips = player ? player->get<ClipPlayer>() : nullptr;
    goLimp();
    if (playerAnim) setBool(playerAnim, "Kill", false);
    state.ConfigGame.isKilling = false;
    // A teacher's chase keeps her frozen to the end, kill or not: the teacher must reach her.
    if (!state.ConfigGame.isGameOver) enable(player ? player->get<VynController>() : nullptr, true);
    state.ConfigGame.isInteracting = false;
    if (playerClips) {
        playerClips->stop();
        // The clip player is put off before the animator comes back on, so that only one of them
        // poses the player.
        playerClips->setEnabled(false);
    }
    enable(playerAnim, true);
    state.Finale.TotalDead += 1;
    if (playerAnim) {
        if (state.WeaponInventory.isChainsaw) setInt(playerAnim, "ChainsawKill", 0);
        setBool(playerAnim, "GuitarAttack", false);
    }
    if (_animator) {
        // Clearing this ends the chainsaw hold in onFrame, which reads the same switch.
        setInt(_animator.get(), "ChainsawKill", 0);
        setBool(_animator.get(), "Scary2", false);
    }
    // The chapter rival's objective moves on here once the chapters come.
    co_await seconds(1);

    placePool(0.04f);
    co_await seconds(1);

    // The splashes and sprays go; the pool stays.
    std::vector<Object*> effects;
    // The objects are collected first and destroyed afterwards, so the hierarchy does not change
    // during the search. Her root is left out, or a particle system on it would take the whole
    // body away.
    for (auto* p : self.getAllInChildren<ParticleSystem>(true))
        if (&p->object() != &self) effects.push_back(&p->object());
    for (Object* o : effects) o->destroy();
    if (_bloodSpray) _bloodSpray->destroy();
    if (_chainsawBloodSpray) _chainsawBloodSpray->destroy();
}

Sequence KillScriptSolo::BloodIE(int anim) {
    if (anim != 0) co_return;
    co_await seconds(0.1);
    if (_bloodTemplate.size() < 2 || !_bloodTemplate[1]) co_return;
    Object& self = object();
    Object& splash = scene().instantiate(_bloodTemplate[1], self.position(), self.rotation(), &self);
    // Moves the splash to its marker when the scene gives one; otherwise it stays at her root,
    // where it was made.
    if (!_bloodPos.empty() && _bloodPos[0]) splash.setPosition(_bloodPos[0]->position());
}

Sequence KillScriptSolo::BloodSpray(int variant) {
    if (!state.WeaponInventory.isChainsaw) {
        co_await seconds(0.2);
        co_return;
    }
    co_await seconds(variant == 3 ? 5.0 : 1.0);
    if (_chainsawBloodSpray) _chainsawBloodSpray->setActive(true);
}

// ---- The instant death ------------------------------------------------------------------------

void KillScriptSolo::InstaKill(bool withBlood) {
    if (isDead) return;
    markDeath();
    tagBody();
    releaseFollower();
    state.YenCurrency._currentYen += 50;
    wakeRagdollColliders();
    Object& self = object();
    if (_brokenHeart) scene().instantiate(_brokenHeart, self.position(), self.rotation(), &self);
    if (_animator) {
        setInt(_animator.get(), "ChainsawKill", 0);
        setBool(_animator.get(), "Dead", true);
    }
    // Must follow wakeRagdollColliders, which has switched the living capsule on again.
    goLimp();
    // The chapter rival's objective moves on here once the chapters come.
    if (withBlood) placePool(0);
    listDead();
}

// ---- The camera during a kill -----------------------------------------------------------------

void KillManager::onFrame() {
    if (state.ConfigGame.isKilling) {
        if (_freeLook) _freeLook->lookAt = _hipsLook;
        // Remembers that the camera was moved, so the usual target is restored once, in the first
        // frame after the kill, and other code may set the target freely at other times.
        killing = true;
    } else if (killing) {
        if (_freeLook) _freeLook->lookAt = _camLook;
        killing = false;
    }
}

// ---- A body's hips ----------------------------------------------------------------------------

void HipsNpc::onCreate() {
    Object* pelvis = object().parent();
    // Climbs two levels, from hips to pelvis object to root. With either level missing the
    // reference stays empty, and ActivePullRagdoll then does nothing.
    _npcParent = pelvis ? pelvis->parent() : nullptr;
}

void HipsNpc::ActivePullRagdoll() {
    if (!input().button(names::kInteract) && !input().button(names::kY)) return;
    if (auto* npc = _npcParent ? _npcParent->get<NpcMain>() : nullptr) npc->ActivePrompt();
}

}  // namespace tov
