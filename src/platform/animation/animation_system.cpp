/*
 * Works through the active components in a fixed order: animators pose before clip players in the
 * animation pass, and heads turn before bone and skirt springs step in the look-at pass.
 */
#include "platform/animation/animation_system.h"

#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/animation/spring.h"

namespace tov {

void AnimationSystem::update(SystemPhase phase, float dt) {
    if (phase == SystemPhase::Animation) {
        // Only animators scale the frame's time by a speed of their own; clip players take it as
        // it is.
        for (Animator* a : scene().findAll<Animator>())
            if (a->activeAndEnabled()) a->evaluate(dt * a->speed);
        for (ClipPlayer* p : scene().findAll<ClipPlayer>())
            if (p->activeAndEnabled()) p->evaluate(dt);
    } else if (phase == SystemPhase::LookAt) {
        for (Animator* a : scene().findAll<Animator>())
            if (a->activeAndEnabled()) a->solveLookAt();
        for (BoneSpring* s : scene().findAll<BoneSpring>())
            if (s->activeAndEnabled()) s->step(dt);
        for (SkirtSpring* s : scene().findAll<SkirtSpring>())
            if (s->activeAndEnabled()) s->step(dt);
    }
}

}  // namespace tov
