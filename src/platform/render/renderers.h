#pragma once
// What draws a mesh: a renderer on an object, optionally skinned to bone objects, and the choice
// of a level of detail by how tall the thing stands on screen.

#include <array>
#include <vector>

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/component.h"

namespace tov {

class MeshRenderer : public Component {
public:
    MeshPtr mesh;
    /// One per submesh of the mesh (the first serves any beyond).
    std::vector<MaterialPtr> materials;
    bool castShadows = true;
    bool receiveShadows = true;
    /// Radius in metres of a soft disc drawn under it when real shadows are off or out of range;
    /// 0 draws none.
    float blobShadow = 0;
    /// Scenery that never moves: merged with other static things of the same material.
    bool isStatic = false;

    /// The box around what it draws, in the world.
    virtual Bounds worldBounds() const;
    /// The material for a submesh, or null.
    Material* material(int index = 0) const;
    /// A copy of the material that only this renderer uses, made on the first call.
    MaterialPtr ownMaterial(int index = 0);

protected:
    void onEnable() override;

private:
    std::vector<bool> owned_;
};

class SkinnedMeshRenderer : public MeshRenderer {
public:
    /// The objects that move the vertices: animation and ragdolls set their local transforms.
    std::vector<Ref<Object>> bones;
    /// Per bone: carries a vertex from the mesh's space into the bone's space at rest.
    std::vector<Mat4> bindPoses;

    /// Takes the bones' current pose, relative to this renderer's object, as the rest pose.
    void bindToCurrentPose();
    /// Per bone: from the mesh's space to the world, as the bones stand now.
    void skinMatrices(std::vector<Mat4>& out) const;

    int blendShapeCount() const;
    /// 0..1 (larger exaggerates). An index the mesh does not have logs an error.
    void setBlendShapeWeight(int index, float weight);
    float blendShapeWeight(int index) const;
    /// Changes each time a weight changes, so that the renderer re-mixes only then.
    uint32_t blendVersion() const { return blendVersion_; }
    const std::vector<float>& blendWeights() const { return weights_; }

    Bounds worldBounds() const override;

private:
    std::vector<float> weights_;
    uint32_t blendVersion_ = 0;
};

/// Swaps the mesh of the renderers on its object by how tall the object stands on the main
/// camera's picture: finest first; below the last level's height it is not drawn.
class LodGroup : public Component {
public:
    struct Level {
        MeshPtr mesh;
        float minScreenHeight = 0;  ///< fraction of the picture's height
    };
    std::vector<Level> levels;
    /// The object's height in metres for the measure; 0 takes its renderer's bounds.
    float size = 0;
    /// The finest level drawn into the sun's shadow map, whichever the picture shows: a shadow on
    /// the ground gives only the outline, which a coarse level draws as well for less. -1: the same.
    int shadowLevel = -1;
    /// Levels from this one on (further off) cast no real shadow; a blob shadow, if the renderer
    /// has one, lies under them instead.
    int shadowlessFrom = 1 << 20;

    /// The level for this screen height, or -1 when none is drawn.
    int levelFor(float screenHeight) const;
    /// The level chosen in the last frame drawn (0 until then).
    int currentLevel() const { return current_; }
    /// Whether the level chosen last casts a real shadow.
    bool castsShadows() const { return current_ >= 0 && current_ < shadowlessFrom; }
    void setCurrentLevel(int level) { current_ = level; }

private:
    int current_ = 0;
};

}  // namespace tov
