/*
 * Works out what drawing needs from lights, meshes and levels of detail. Enabling a light or a
 * renderer asks the scene for its RenderSystem. For skinning, bindToCurrentPose stores the rest
 * pose that skinMatrices later combines with the bones' present matrices, and setBlendShapeWeight
 * raises a version that readers of the weights can compare.
 */
#include "platform/render/renderers.h"

#include "platform/log/log.h"
#include "platform/render/light.h"
#include "platform/render/render_system.h"
#include "platform/scene/object.h"

namespace tov {

Vec3 Light::direction() const { return object().forward(); }

void Light::onEnable() { scene().system<RenderSystem>(); }

void MeshRenderer::onEnable() { scene().system<RenderSystem>(); }

Bounds MeshRenderer::worldBounds() const {
    if (!mesh) return {};
    return mesh->bounds.transformed(object().worldMatrix());
}

Material* MeshRenderer::material(int index) const {
    if (materials.empty()) return nullptr;
    // An index past the end takes the last material: with two materials, 5 gives index 1 and -1
    // gives index 0.
    return materials[size_t(std::clamp(index, 0, int(materials.size()) - 1))].get();
}

MaterialPtr MeshRenderer::ownMaterial(int index) {
    if (index < 0 || index >= int(materials.size()) || !materials[size_t(index)]) {
        log::error("renderer on '{}' has no material {} to copy", object().name(), index);
        return nullptr;
    }
    // Materials added since the last call start as not owned, so each is cloned when first asked
    // for.
    owned_.resize(materials.size(), false);
    if (!owned_[size_t(index)]) {
        materials[size_t(index)] = materials[size_t(index)]->clone();
        owned_[size_t(index)] = true;
    }
    return materials[size_t(index)];
}

void SkinnedMeshRenderer::bindToCurrentPose() {
    // At rest, bone world * (bone inverse * mesh world) gives the mesh's own world matrix back, so
    // binding does not move a vertex.
    Mat4 meshToWorld = object().worldMatrix();
    bindPoses.resize(bones.size());
    for (size_t i = 0; i < bones.size(); ++i)
        bindPoses[i] = bones[i] ? bones[i]->worldToLocal() * meshToWorld : Mat4{1};
}

void SkinnedMeshRenderer::skinMatrices(std::vector<Mat4>& out) const {
    out.resize(bones.size());
    Mat4 self = object().worldMatrix();
    for (size_t i = 0; i < bones.size(); ++i) {
        const Mat4 bind = i < bindPoses.size() ? bindPoses[i] : Mat4{1};
        // A bone that is gone leaves its vertices where the renderer's object carries them.
        out[i] = bones[i] ? bones[i]->worldMatrix() * bind : self;
    }
}

int SkinnedMeshRenderer::blendShapeCount() const { return mesh ? int(mesh->blendShapes.size()) : 0; }

void SkinnedMeshRenderer::setBlendShapeWeight(int index, float weight) {
    if (index < 0 || index >= blendShapeCount()) {
        log::error("mesh '{}' has no blend shape {}", mesh ? mesh->name : "(none)", index);
        return;
    }
    weights_.resize(size_t(blendShapeCount()), 0.0f);
    // An equal weight returns before the version moves, so nothing is mixed again for it.
    if (weights_[size_t(index)] == weight) return;
    weights_[size_t(index)] = weight;
    ++blendVersion_;
}

float SkinnedMeshRenderer::blendShapeWeight(int index) const {
    if (index < 0 || index >= blendShapeCount()) {
        log::error("mesh '{}' has no blend shape {}", mesh ? mesh->name : "(none)", index);
        return 0;
    }
    return size_t(index) < weights_.size() ? weights_[size_t(index)] : 0.0f;
}

Bounds SkinnedMeshRenderer::worldBounds() const {
    Bounds b;
    for (const Ref<Object>& bone : bones)
        if (bone) b.add(bone->position());
    if (!b.valid()) return MeshRenderer::worldBounds();
    // Skin reaches past the joints by about a limb's thickness.
    b.expand(0.3f);
    return b;
}

int LodGroup::levelFor(float screenHeight) const {
    // The first match wins, so levels must run from the largest minScreenHeight down: with 0.5 and
    // 0.1, a height of 0.3 gives level 1 and 0.05 gives -1.
    for (size_t i = 0; i < levels.size(); ++i)
        if (screenHeight >= levels[i].minScreenHeight) return int(i);
    return -1;
}

}  // namespace tov
