/*
 * Twice a second, tests whether the current target lies within the player's view angle with
 * nothing in between, and stores the verdict in the shared state.
 */
#include "core/state.h"
#include "core/targeting/targeting.h"
#include "platform/physics/physics.h"

namespace tov {

void PlayerFOV::onFirstFrame() { start(checkSight()); }

Sequence PlayerFOV::checkSight() {
    for (;;) {
        co_await seconds(0.5);
        check();
    }
}

void PlayerFOV::check() {
    bool& can = state.PlayerFOV.canInteract;
    if (!target) {
        can = false;
        return;
    }
    Vec3 from = object().position();
    Vec3 eye = from + Vec3{0, 0.85f, 0};
    Vec3 dir = normalized(target->position() - eye);
    // A full circle lets every direction through, even straight behind her.
    if (angle < 360 && angleBetween(object().forward(), dir) >= angle / 2) {
        can = false;
        return;
    }
    float reach = distance(from, target->position());
    // Any hit on defaultMask within reach refuses the target, its own collider included if the
    // mask covers that layer.
    can = !physics().raycast(eye, dir, reach, defaultMask).has_value();
}

}  // namespace tov
