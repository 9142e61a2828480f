// A figure put together: the children of its root by index, the skeleton under the armature,
// and the shared pieces (body, face, hair, outfits) as skinned renderers on those bones.
#include "content/kit/figure.h"

#include "content/kit/face.h"
#include "content/kit/figure_parts.h"
#include "content/kit/figure_rig.h"
#include "content/kit/motions.h"
#include "content/kit/wardrobe.h"
#include "content/kit/weapons.h"
#include "platform/render/renderers.h"
#include "platform/scene/scene.h"

namespace tov::kit {

FigureLook kyokoLook() {
    FigureLook l;
    l.name = "Kyoko";
    l.hair = "Ponytail";
    l.hairColor = Color::hex("#3A2C4A");
    l.hairHighlight = Color::hex("#86719F");
    l.hairTie = Color::hex("#D6283F");
    l.eyes = Color::hex("#6A3A5E");
    return l;
}

namespace {

const char* const kChildNames[child::Count] = {"Body",        "Armature", "Target", "FacePoint", "Clothes",
                                               "CameraPlace", "Hairs",    "Hats",   "FootRay"};

/// The skeleton's bones as objects under the armature, at the build's standard height.
void addBones(Scene& scene, Figure& f, const std::vector<BoneSpec>& bones) {
    for (const BoneSpec& bone : bones) {
        Object* parent = bone.parent < 0 ? f.armature : f.bones[size_t(bone.parent)];
        Vec3 parentAt = bone.parent < 0 ? Vec3{0} : bones[size_t(bone.parent)].position;
        Object& o = scene.create(bone.name, parent);
        o.setLocalPosition(bone.position - parentAt);
        f.bones.push_back(&o);
    }
}

/// Stands the bones in the first pose of the idle, so that a figure no motion has reached yet is
/// relaxed rather than in the pose it was bound in.
void standRelaxed(Object& root) {
    for (const BoneTrack& t : motions().idle->bones())
        if (Object* bone = root.find(t.path)) {
            if (!t.rotation.empty()) bone->setLocalRotation(sample(t.rotation, 0));
            if (!t.position.empty()) bone->setLocalPosition(sample(t.position, 0));
        }
}

}  // namespace

Figure buildFigure(Object& root, const FigureLook& look, const FigureOptions& options) {
    Scene& scene = root.scene();
    registerBlink(scene.engine());
    std::vector<Object*> children;
    for (const char* name : kChildNames) children.push_back(&scene.create(name, &root));
    Figure f;
    f.root = &root;
    f.body = children[child::Body];
    f.armature = children[child::Armature];
    addBones(scene, f, figureBones(look.build));
    // Where held things sit in either hand.
    addGrip(scene, *f.bones[size_t(RHand)], Hand::Right, look.build);
    addGrip(scene, *f.bones[size_t(LHand)], Hand::Left, look.build);
    FigureMaterials materials = figureMaterials(look, options.ownMaterials);
    f.bodyMaterial = materials.body;
    f.faceMaterial = materials.face;
    addBodyAndFace(f, look, options);
    f.hairs = addHairs(*children[child::Hairs], f, look, options, materials.hair);
    f.clothes = addOutfits(*children[child::Clothes], f, look, options, materials);
    coverBody(f, look.build);
    f.hats = addHats(*children[child::Hats], f, look, options, materials.cloth);
    // Small things worn hang on the body; an unknown one is reported and left out.
    for (const std::string& a : look.accessories)
        if (const FigurePiece* piece = accessoryPiece(a, look.build))
            addSkinned(scene.create(a, f.body), piece->levels, materials.cloth, f, look.height);
    placeMarkers(f, look, options.role);
    // Every mesh is made at the build's standard height and bound there; the armature's scale
    // makes the figure as tall as its look, feet staying on the ground.
    float scale = look.height / standardHeight(look.build);
    f.armature->setLocalScale(Vec3{scale});
    standRelaxed(root);
    // Last, so that its joints take the relaxed pose as their rest.
    if (options.ragdoll) f.ragdoll = &addRagdoll(f, look);
    return f;
}

}  // namespace tov::kit
