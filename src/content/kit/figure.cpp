#include "content/kit/figure.h"

#include "content/kit/face.h"
#include "content/kit/figure_parts.h"
#include "platform/render/renderers.h"
#include "platform/scene/scene.h"

namespace tov::kit {

FigureLook kyokoLook() {
    FigureLook l;
    l.name = "Kyoko";
    l.hairStyle = HairStyle::Ponytail;
    l.hair = Color::hex("#3A2C4A");
    l.hairHighlight = Color::hex("#86719F");
    l.hairTie = Color::hex("#D6283F");
    l.eyes = Color::hex("#6A3A5E");
    return l;
}

MeshPtr figureMesh(const FigureLook& look, const std::vector<BoneSpec>& bones) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = look.name;
    float girth = look.build == Build::Girl ? 1.0f : look.build == Build::Boy ? 1.08f : 1.12f;
    PartContext c{look, bones, look.height / 1.6f, girth};
    FigureMeshBuilder b(*mesh);
    addTorso(b, c);
    for (Side s : {-1.0f, 1.0f}) {
        addLeg(b, c, s);
        addArm(b, c, s);
        addHand(b, c, s);
        addShoe(b, c, s);
    }
    addSkirt(b, c);
    addCollar(b, c);
    addRibbon(b, c);
    addHair(b, c);
    // Everything but the face takes its colour from the picture's white corner.
    for (Vec2& uv : mesh->uvs) uv = kPlainUv;
    addHead(b, c);
    mesh->recalculateBounds();
    return mesh;
}

namespace {

MaterialPtr figureMaterial(const FigureLook& look) {
    auto m = std::make_shared<Material>("Figure " + look.name);
    m->texture = makeTexture(faceImage(look, 512), false, true);
    m->outline = true;
    m->setFloat("rim", 0.35f);
    return m;
}

}  // namespace

Figure buildFigure(Object& root, const FigureLook& look) {
    Scene& scene = root.scene();
    Figure f;
    std::vector<BoneSpec> spec = skeletonFor(look.build, look.height);
    f.armature = &scene.create("Armature", &root);
    for (const BoneSpec& bone : spec) {
        Object* parent = bone.parent < 0 ? f.armature : f.bones[size_t(bone.parent)];
        Vec3 parentAt = bone.parent < 0 ? Vec3{0} : spec[size_t(bone.parent)].position;
        Object& o = scene.create(bone.name, parent);
        o.setLocalPosition(bone.position - parentAt);
        f.bones.push_back(&o);
    }
    f.body = &scene.create("Body", &root);
    auto& r = f.body->add<SkinnedMeshRenderer>();
    r.mesh = figureMesh(look, spec);
    r.materials = {figureMaterial(look)};
    r.blobShadow = 0.3f * look.height / 1.6f;
    // Figures cast shadows but take none: a shadow across the face would break it up.
    r.receiveShadows = false;
    for (Object* bone : f.bones) r.bones.push_back(Ref<Object>(bone));
    r.bindToCurrentPose();
    f.renderer = &r;
    return f;
}

}  // namespace tov::kit
