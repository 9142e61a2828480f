#include "content/kit/kill_effects.h"

#include "content/kit/effects.h"

namespace tov::kit {

Template bloodSplashTemplate() {
    return {"Blood splash", [](Object& root) {
                bloodBurst(root.scene(), &root, root.position(), {0, 1, 0.5f});
            }};
}

Template bloodPoolTemplate(float radius) {
    return {"Blood pool", [radius](Object& root) {
                // The death component lays the pool down with a quarter turn about x; this level
                // turns it back, so the decal lies on the floor.
                Object& level = root.scene().create("Level", &root);
                level.setLocalRotation(glm::inverse(euler({-90, 0, 0})));
                Object& pool = bloodPool(root.scene(), &level, level.position(), radius);
                // Its turn about the vertical is kept under the level, not in the world as built.
                pool.setLocalRotation(pool.rotation());
            }};
}

Template brokenHeartTemplate(float height) {
    return {"Broken heart", [height](Object& root) { brokenHeart(root.scene(), root, height); }};
}

}  // namespace tov::kit
