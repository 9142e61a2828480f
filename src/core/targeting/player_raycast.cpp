/*
 * Turns the nearest surroundings of the player into one target a frame and passes it to PlayerFOV,
 * whose slower check supplies the sight verdict read here. If the target is also in the camera's
 * view, its prompt is lit, and holding the matching button activates it. Weapons, hips and student
 * roots are recognised by separate tests on the hit object.
 */
#include "core/names.h"
#include "core/player/vyn_controller.h"
#include "core/state.h"
#include "core/students/npc_main.h"
#include "core/talk/talk_npc.h"
#include "core/targeting/targeting.h"
#include "eliminations/kill/kill.h"
#include "eliminations/weapons/weapons.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"

namespace tov {

void PlayerRaycast::onFrame() {
    // These early returns leave the sight target and the hold flag as they were; only an empty
    // cast clears them.
    if (state.ConfigGame.isInteracting || state.ConfigGame.isCameraFPP) return;
    if (auto* legs = get<VynController>(); legs && legs->isCrouch) return;

    Object& player = object();
    // Cast from her feet straight up: whatever stands beside her is caught by the sphere's width.
    auto hits = physics().sphereCastAll(player.position(), RayRadius, normalized(offsetRay), RayDistance,
                                        _interactLayer);
    Object* fovTarget = _playerFov ? _playerFov->target.get() : nullptr;
    if (hits.empty()) {
        // With the target gone, the next sight check turns canInteract false.
        state.Prompt._promptBool = false;
        if (_playerFov) _playerFov->target = {};
        return;
    }
    // The first hit the query lists is the target, wherever it stands.
    Object* target = hits.front().object();
    if (!target) return;
    if (_playerFov && fovTarget != target) _playerFov->target = target;

    if (!ObjectInCameraView::IsVisible(Camera::main(scene()), target) || !state.PlayerFOV.canInteract) return;
    Input& in = input();

    if (target->compareTag(names::kWeapon)) {
        if (auto* weapon = target->getInParent<Weapon>()) {
            weapon->LightPrompt();
            if (in.button(names::kY))
                weapon->ActivePrompt();
            else
                state.Prompt._promptBool = false;
        }
    }

    if (auto* hips = target->get<HipsNpc>()) {
        // The hit collider sits on the hips, so the student's components are fetched from the root
        // that _npcParent names.
        Object* root = hips->_npcParent.get();
        if (auto* npc = root ? root->get<NpcMain>() : nullptr) {
            npc->LightPrompt();
            auto* death = root->get<KillScriptSolo>();
            if (death && death->isDead) hips->ActivePullRagdoll();
        }
    }

    if (auto* death = target->get<KillScriptSolo>()) {
        auto* npc = target->get<NpcMain>();
        if (!npc) return;
        auto* talk = target->get<TalkNpc>();
        // Being armed comes first: an enabled KillScriptSolo then rules out talking. Unarmed, she
        // must have no blood on her, and the student must not be marked _goAway and must have an
        // enabled TalkNpc. A dead one can still be lit but not activated.
        if (state.WeaponInventory.isArmed && death->enabled()) {
            npc->LightPrompt();
            if (!death->isDead && in.button(names::kKill)) npc->ActivePrompt();
        } else if (!npc->_goAway && state.BloodManager._blood == 0 && talk && talk->enabled()) {
            npc->LightPrompt();
            if (!death->isDead && in.button(names::kInteract)) npc->ActivePrompt();
        }
    }
}

}  // namespace tov
