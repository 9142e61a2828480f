#pragma once
// Turns sitework into drawn, solid scenery: one object per look, merged and culled by the renderer.

#include <string>
#include <vector>

#include "content/kit/architecture.h"
#include "platform/scene/scene.h"

namespace tov::school {

/// Triangles of everything solid, for baking where people can walk.
struct Ground {
    std::vector<Vec3> vertices;
    std::vector<int> indices;
    void add(const Mesh& mesh);
};

/// Adds the sitework's meshes under `parent`, with materials and colliders. Grass and boards are
/// tagged so that footsteps know the floor.
void emitScenery(Scene& scene, Object& parent, const kit::Sitework& work, Ground* ground);

}  // namespace tov::school
