/*
 * Keeps the player's sanity and turns it into animation, colour, music pitch and a flower bed's
 * prompt. Sanity drains the value and shows it, while laughing, calm spots and planting write to
 * sanityFloat from their own components. Those writers may overshoot slightly, and the clamp in
 * Sanity::onFrame brings the value back into range. The music and the flower bed read sanityInt, a
 * whole-number copy taken before that frame's drain, so they can lag a little behind sanityFloat.
 */
#include "core/sanity/sanity.h"

#include <algorithm>
#include <cmath>

#include "core/interact/interact.h"
#include "core/names.h"
#include "core/player/vyn_controller.h"
#include "core/senpai/game_over.h"
#include "core/state.h"
#include "platform/animation/animator.h"
#include "platform/audio/source.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/post_process.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/text/localization.h"
#include "platform/ui/graphic.h"

namespace tov {

namespace {

// The animator layer that lays the disturbed arms over her while she kills, carries or drags.
constexpr int kSanityLayer = 6;
// The picture's saturation at full sanity, and the one given back when sanity stops driving it.
constexpr float kCalmSaturation = 15;

/// What laughing and a calm spot give back each second.
void calm(Sanity& s, float dt) {
    // Callers add up: laughing inside a calm spot restores 6 a second, while carrying a body there
    // still loses 1, with 3 gained against 4 lost. A step may pass 100, or take Tweight under 0,
    // until the next clamp.
    if (s.sanityFloat < 100) s.sanityFloat += 3 * dt;
    if (s.Tweight > 0) s.Tweight -= 0.05f * dt;
}

}  // namespace

// --- Sanity -------------------------------------------------------------------------------------

float Sanity::saturationTarget(int phase) {
    switch (phase) {
        case 1:
            return -15;
        case 2:
            return -30;
        case 3:
            return -55;
        default:
            return kCalmSaturation;
    }
}

void Sanity::onFirstFrame() {
    sanityFloat = 100;
    _anim = get<Animator>();
    // Without a tagged camera or a volume on it ppVolume stays empty, and the colour steps are
    // skipped.
    if (Object* cam = scene().findOneWithTag(names::kMainCamera)) ppVolume = cam->get<PostProcessVolume>();
}

void Sanity::onFrame() {
    const float dt = time().delta;
    const auto& cfg = state.ConfigGame;

    // The cut is toward zero, so a small overshoot from the last frame, such as 100.05 or -0.1,
    // still reads as 100 or 0.
    sanityInt = int(sanityFloat);
    if (_sanityText) _sanityText->text = std::to_string(sanityInt) + "%";

    // Clamps what the other components and the last drain left behind, before the weight reaches
    // the animator. The drain below can take the value under 0 again until the next frame.
    sanityFloat = std::clamp(sanityFloat, 0.0f, 100.0f);
    Tweight = std::clamp(Tweight, 0.0f, maxTweight);
    // Layers count from 0, so index 6 exists only in an animator with at least seven.
    if (_anim && _anim->layerCount() > kSanityLayer) _anim->setLayerWeight(kSanityLayer, Tweight);

    const bool busy = cfg.isKilling || cfg.isCarry || cfg.isPushing;
    if (busy) {
        if (Tweight < maxTweight) Tweight += 0.12f * dt;
        // Carrying is tested first and sets the rate when several flags are on. From 100 down to
        // 80 takes 5 s carrying, 10 s pushing and about 2.9 s killing.
        if (cfg.isCarry)
            sanityFloat -= 4 * dt;
        else if (cfg.isPushing)
            sanityFloat -= 2 * dt;
        else
            sanityFloat -= 7 * dt;
    }

    if (sanityFloat < 80) {
        if (_anim) _anim->setBool("SanityHead", true);
        // -1 means that no stage was chosen this frame, which leaves the animator's value alone.
        float head = -1;
        if (sanityFloat > 40) {
            head = 0.6f;
            _saturationPhase = 1;
        } else if (sanityFloat < 40 && sanityFloat > 15) {
            head = 0.8f;
            _saturationPhase = 2;
        } else if (sanityFloat < 15) {
            head = 1;
            _saturationPhase = 3;
        }
        // At 40 or 15 exactly the stage stands as it was.
        if (_anim && head >= 0) _anim->setFloat("SanityHeadFloat", head);
    } else {
        if (_anim) {
            _anim->setBool("SanityHead", false);
            _anim->setFloat("SanityHeadFloat", 0);
        }
        _saturationPhase = 0;
        // Also cancels the growth added above in this same frame, so the layer stays at zero
        // weight while sanity is 80 or more, even when she is busy.
        Tweight = 0;
    }

    if (_anim) _anim->setBool("SanityArms", !busy);

    if (ppVolume) {
        float& saturation = ppVolume->colorGrading.saturation;
        // Covers a share of the remaining gap each frame: at 60 frames a second about 8 %, so 15
        // moving toward -15 first drops to 12.5. The clamp keeps a frame longer than 0.2 s from
        // passing the target.
        saturation += (saturationTarget(_saturationPhase) - saturation) * std::clamp(dt * 5, 0.0f, 1.0f);
    }
}

void Sanity::onDisable() {
    // Once this component's frames stop, nothing here eases the colour back, so it is restored in
    // one step.
    if (ppVolume) ppVolume->colorGrading.saturation = kCalmSaturation;
}

// --- PlayerLaugh --------------------------------------------------------------------------------

void PlayerLaugh::onFirstFrame() {
    animator = get<Animator>();
    vynController = get<VynController>();
    sanity = get<Sanity>();
}

bool PlayerLaugh::mayLaugh() const {
    const auto& cfg = state.ConfigGame;
    if (cfg.isInteracting || cfg.isPushing) return false;
    if (vynController && (glm::length(vynController->direction) > 0 || vynController->isCrouch)) return false;
    if (_pauseMenu && _pauseMenu->active()) return false;
    return true;
}

void PlayerLaugh::onFrame() {
    // Taken before the button is read: the frame that starts a laugh gives no calm, and the frame
    // that ends it still does.
    const bool wasLaughing = isLaugh;
    Input& in = input();
    if (in.buttonDown(names::kRB) || in.keyDown("Left Ctrl")) {
        if (isLaugh)
            StopLaugh();
        else if (mayLaugh())
            StartLaugh();
    }
    // The conditions are asked again every frame, so a step, a crouch or an opened pause panel
    // ends the laugh without a press.
    if (isLaugh && !mayLaugh()) StopLaugh();
    if (wasLaughing && sanity) calm(*sanity, time().delta);
}

void PlayerLaugh::StartLaugh() {
    if (animator) animator->setBool("Laugh", true);
    isLaugh = true;
    log::info("Start Laugh");
}

void PlayerLaugh::StopLaugh() {
    if (animator) animator->setBool("Laugh", false);
    isLaugh = false;
    log::info("Stop Laugh");
}

// --- SanityDistanceMore -------------------------------------------------------------------------

void SanityDistanceMore::onFirstFrame() { _player = scene().findOneWithTag(names::kPlayer); }

void SanityDistanceMore::onFrame() {
    // The edge is outside: at exactly 2 m nothing is given.
    if (!_player || distance(_player->position(), object().position()) >= 2) return;
    if (auto* sanity = _player->get<Sanity>()) calm(*sanity, time().delta);
}

// --- SanitySoundtrack ---------------------------------------------------------------------------

void SanitySoundtrack::onFirstFrame() { soundtrack = get<AudioSource>(); }

// The pitch moves in steps: 61 to 99 gives 0.85, 21 to 59 gives 0.6, and below 20 gives 0.4.
float SanitySoundtrack::targetPitch(int sanity) {
    if (sanity >= 100) return 1;
    if (sanity > 60) return 0.85f;
    if (sanity > 20 && sanity < 60) return 0.6f;
    if (sanity < 20) return 0.4f;
    return -1;  // 60 and 20 exactly: no target, the pitch stays
}

void SanitySoundtrack::onFrame() {
    if (!soundtrack || !sanityScript) return;
    // GameOver lowers the pitch just once, so easing on from here would pull it back up.
    if (gameOverScript && gameOverScript->isGameOver) return;
    const float target = targetPitch(sanityScript->sanityInt);
    // -1 is a signal to hold, not a pitch; without this return the music would slide toward it.
    if (target < 0) return;
    soundtrack->pitch += (target - soundtrack->pitch) * std::clamp(time().delta * 5, 0.0f, 1.0f);
}

// --- PlayerPlantFlowerScript --------------------------------------------------------------------

void PlayerPlantFlowerScript::onFirstFrame() {
    universalInteract = get<UniversalInteract>();
    boxColliders.clear();
    for (Collider* c : object().getAll<Collider>()) boxColliders.emplace_back(c);
    isPlantDone = false;
}

void PlayerPlantFlowerScript::onFrame() {
    if (isPlantDone || !universalInteract) return;
    // sanityInt is cut down, so 99.9 still counts as 99 and offers planting.
    const bool calmAlready = sanityScript && sanityScript->sanityInt >= 100;
    universalInteract->_textToShow =
        strings().get(names::kTableGameplay, calmAlready ? "Sanity is high" : "Plant flowers");
}

void PlayerPlantFlowerScript::PlantFlowerInteract() {
    if (!sanityScript || sanityScript->sanityInt >= 100 || isPlantDone || state.ConfigGame.isInteracting)
        return;
    start(PlantFlowersIE());
    // Set as soon as the sequence starts, so a second press during the black screen cannot start
    // another.
    isPlantDone = true;
}

Sequence PlayerPlantFlowerScript::PlantFlowersIE() {
    if (universalInteract) universalInteract->setEnabled(false);
    // Only triggers go; a solid collider on the bed keeps blocking the player.
    for (const Ref<Collider>& c : boxColliders)
        if (c && c->isTrigger) c->setEnabled(false);
    if (blackScreen) blackScreen->setActive(true);
    co_await seconds(2);
    // The refill and the swap of bare ground for flowers happen halfway through the 4 s of black,
    // where the change is not seen.
    if (sanityScript) sanityScript->sanityFloat = 100;
    if (flowerGround) flowerGround->setActive(false);
    if (flowerPlanted) flowerPlanted->setActive(true);
    co_await seconds(2);
    if (blackScreen) blackScreen->setActive(false);
}

}  // namespace tov
