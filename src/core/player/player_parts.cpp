/*
 * Handles the player's head turn, a collider she passes through and two kinds of footstep sound.
 * WalkAudio reads the floor on each step and picks a clip to suit it, while WalkNew plays the clip
 * already loaded and draws the next one afterwards.
 */
#include "core/player/player_parts.h"

#include "core/names.h"
#include "core/state.h"
#include "platform/physics/physics.h"

namespace tov {

void PlayerHeadIk::onFirstFrame() { animator = get<Animator>(); }

void PlayerHeadIk::onLookAt() {
    if (!animator) return;
    if (!ikActive || state.ConfigGame.isInteracting) {
        // Weight 0 lets the head go back to the plain animation while looking is off or she is
        // interacting.
        animator->setLookAtWeight(0);
        return;
    }
    if (lookObj) {
        animator->setLookAtWeight(lookWeight);
        animator->setLookAtPosition(lookObj->position());
    }
}

void PlayerIgnoreCollider::onFirstFrame() {
    Object* player = scene().findOneWithTag(names::kPlayer);
    Collider* mine = get<Collider>();
    Collider* theirs = player ? player->get<Collider>() : nullptr;
    if (mine && theirs) physics().ignoreCollision(*theirs, *mine, true);
}

void WalkAudio::onFirstFrame() {
    if (_audioSource && !_defaultWalk.empty()) _audioSource->clip = _defaultWalk[0];
}

void WalkAudio::Footstep() {
    // The foot is found by its place among the children, so reordering them changes where the ray
    // starts.
    Object* foot = object().child(8);
    if (!foot) return;
    auto hit = physics().raycast(foot->position(), -object().up(), 5);
    if (!hit || !hit->object()) return;
    // A miss, or a tag not listed below, keeps the floor kind of the step before.
    const std::string& tag = hit->object()->tag();
    if (tag == names::kUntagged)
        Floor = "Default";
    else if (tag == names::kGrass)
        Floor = "Grass";
    else if (tag == names::kWood)
        Floor = "Wood";
}

void WalkAudio::Walk() {
    Footstep();
    if (!_audioSource) return;
    const std::vector<AudioClipPtr>* set = nullptr;
    float volume = 0.25f;
    if (Floor == "Default") {
        set = &_defaultWalk;
        volume = 0.15f;
    } else if (Floor == "Grass") {
        set = &_grassWalk;
    } else if (Floor == "Wood") {
        set = &_woodWalk;
    }
    if (set) _audioSource->volume = volume;
    if (set && set->size() >= 2) {
        // Element 0 is only the first frame's clip.
        WalkInt = random().range(1, int(set->size()));
        _audioSource->clip = (*set)[size_t(WalkInt)];
    }
    _audioSource->play();
}

void WalkNew::onFirstFrame() {
    if (WalkSound) WalkSound->clip = WalkS1;
}

void WalkNew::onFrame() {
    if (!WalkSound) return;
    // Eight numbers share six clips, so with even draws WalkS1 and WalkS5 each come up 2 times in
    // 8 and the others once.
    switch (WalkInt) {
        case 1:
        case 2:
            WalkSound->clip = WalkS1;
            break;
        case 3:
            WalkSound->clip = WalkS3;
            break;
        case 4:
            WalkSound->clip = WalkS4;
            break;
        case 5:
        case 8:
            WalkSound->clip = WalkS5;
            break;
        case 6:
            WalkSound->clip = WalkS6;
            break;
        case 7:
            WalkSound->clip = WalkS7;
            break;
        default:
            break;
    }
}

void WalkNew::Walk() {
    if (WalkSound) WalkSound->play();
    start(nextStep());
}

Sequence WalkNew::nextStep() {
    // onFrame loads the clip for WalkInt, so the draw waits 0.2 s to keep it from swapping the
    // clip just as the step starts to sound.
    co_await seconds(0.2);
    WalkInt = random().range(1, 9);
}

}  // namespace tov
