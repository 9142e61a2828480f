// The student's small companions: the head look-at, the random walker, the animator's distance
// switch and the level-of-detail set-up for scene objects.
#include <algorithm>

#include "core/names.h"
#include "core/player/vyn_controller.h"
#include "core/state.h"
#include "core/students/npc_main.h"
#include "eliminations/kill/kill.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/navigation.h"
#include "platform/render/renderers.h"

namespace tov {

// ---- Head look-at -----------------------------------------------------------------------------

namespace {
// Where the pivot that measures the head's turn sits on the student: about her eyes.
constexpr Vec3 kPivotAt{0, 1.41f, 0};
// The pivot's turn (the y of its rotation) within which she may look: about 47 degrees either side.
constexpr float kTurnLimit = 0.4f;
constexpr float kNear = 2.0f;
}  // namespace

void NpcHeadIk::onFirstFrame() {
    animator = get<Animator>();
    Object& p = scene().create("PivotIk", &object());
    p.setLocalPosition(kPivotAt);
    pivot = &p;
}

void NpcHeadIk::onFrame() {
    Object* p = pivot.get();
    if (!p) return;
    if (lookObj) p->lookAt(lookObj->position());
    float turn = p->localRotation().y;

    auto* death = get<KillScriptSolo>();
    Object* player = death ? death->Player.get() : nullptr;
    auto* controller = player ? player->get<VynController>() : nullptr;
    bool near = player && distance(player->position(), object().position()) <= kNear &&
                !(controller && controller->isCrouch);
    bool wants = turn > -kTurnLimit && turn < kTurnLimit && !(death && death->isDead) &&
                 !state.ConfigGame.isInteracting && near;
    lookWeight = lerp(lookWeight, wants ? 1.0f : 0.0f, std::min(1.0f, 2.5f * time().delta));
}

void NpcHeadIk::onLookAt() {
    Animator* a = animator.get();
    if (!a) return;
    if (!ikActive) {
        a->setLookAtWeight(0);
        return;
    }
    if (lookObj) {
        a->setLookAtWeight(lookWeight);
        a->setLookAtPosition(lookObj->position());
    }
}

// ---- Random walker ----------------------------------------------------------------------------

void NpcRandomMove::onFirstFrame() {
    agent = get<NavAgent>();
    _anim = get<Animator>();
}

void NpcRandomMove::onFrame() {
    NavAgent* a = agent.get();
    if (!a) return;
    if (Animator* anim = _anim.get(); anim && anim->hasParameter("Move"))
        anim->setFloat("Move", length(a->velocity()));
    if (a->remainingDistance() > a->stoppingDistance) return;

    // A point inside the sphere of `range` round the centre, drawn evenly, and the nearest walkable
    // ground to it within a metre; without any, another draw next frame.
    Vec3 centre = centrePoint ? centrePoint->position() : object().position();
    Vec3 offset;
    do {
        offset = {random().range(-1.0f, 1.0f), random().range(-1.0f, 1.0f), random().range(-1.0f, 1.0f)};
    } while (glm::dot(offset, offset) > 1);
    if (auto ground = navigation().samplePosition(centre + offset * range, 1.0f)) a->setDestination(*ground);
}

// ---- Distance switch --------------------------------------------------------------------------

namespace {
constexpr float kAnimateWithin = 40.0f;
}

void OptimizeNpc::onFirstFrame() {
    animator = get<Animator>();
    Player = scene().findOneWithTag(names::kPlayer);
}

void OptimizeNpc::onFrame() {
    if (!animator || !Player) return;
    animator->setEnabled(distance(Player->position(), object().position()) <= kAnimateWithin);
}

// ---- Level of detail for scene objects --------------------------------------------------------

void SetRenderLOD::onFirstFrame() {
    _render.clear();
    if (!MultiRendersInChild) {
        for (MeshRenderer* r : object().getAll<MeshRenderer>()) _render.push_back(r);
        limitDetail(object());
        _lod = get<LodGroup>();
        return;
    }
    auto renderers = object().getAllInChildren<MeshRenderer>(true);
    RendersNumbers = int(renderers.size());
    for (MeshRenderer* r : renderers) {
        _render.push_back(r);
        Object& o = r->object();
        limitDetail(o);
        // Each part is measured as a metre-tall thing, so that the small parts of one piece of
        // scenery drop out together rather than one by one.
        o.get<LodGroup>()->size = 1;
    }
    _lod = get<LodGroup>();
}

}  // namespace tov
