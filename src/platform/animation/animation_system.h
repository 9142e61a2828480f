#pragma once
// Runs the scene's animation each frame: animators and clip players pose their bones in the
// animation pass from the frame's game time; after the components' onLookAt, heads turn toward
// what they look at and hair and skirts swing on their springs.

#include "platform/scene/scene.h"

namespace tov {

class AnimationSystem : public SceneSystem {
public:
    using SceneSystem::SceneSystem;
    void update(SystemPhase phase, float dt) override;
};

}  // namespace tov
