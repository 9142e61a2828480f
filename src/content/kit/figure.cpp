#include "content/kit/figure.h"

#include "content/kit/face.h"
#include "content/kit/figure_parts.h"
#include "content/kit/motions.h"
#include "platform/animation/properties.h"
#include "platform/animation/spring.h"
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

namespace {

PartContext contextFor(const FigureLook& look, const std::vector<BoneSpec>& bones) {
    float girth = look.build == Build::Girl ? 1.0f : look.build == Build::Boy ? 1.08f : 1.12f;
    return PartContext{look, bones, look.height / 1.6f, girth};
}

}  // namespace

std::vector<BoneSpec> figureBones(const FigureLook& look) {
    std::vector<BoneSpec> bones = skeletonFor(look.build, look.height);
    if (look.hairStyle != HairStyle::Ponytail) return bones;
    std::vector<Vec3> joints = ponytailJoints(contextFor(look, bones));
    for (int i = 0; i < kPonytailBones; ++i)
        bones.push_back({"Ponytail" + std::to_string(i + 1), i == 0 ? int(Head) : int(bones.size()) - 1,
                         joints[size_t(i)]});
    return bones;
}

MeshPtr figureMesh(const FigureLook& look, const std::vector<BoneSpec>& bones, int level) {
    const float detail[kFigureLevels] = {1.0f, 0.34f, 0.25f};
    auto mesh = std::make_shared<Mesh>();
    mesh->name = look.name;
    PartContext c = contextFor(look, bones);
    FigureMeshBuilder b(*mesh, detail[std::clamp(level, 0, kFigureLevels - 1)]);
    addTorso(b, c);
    for (Side s : {-1.0f, 1.0f}) {
        addLeg(b, c, s);
        addArm(b, c, s);
        addHand(b, c, s);
        addShoe(b, c, s);
    }
    if (look.skirt) addSkirt(b, c);
    addCollar(b, c);
    addRibbon(b, c);
    addHair(b, c);
    // Everything but the face takes its colour from the picture's white corner.
    for (Vec2& uv : mesh->uvs) uv = kPlainUv;
    addHead(b, c);
    std::vector<std::pair<uint32_t, Vec3>> closing;
    if (!b.far()) addLids(b, c, closing);  // too small to see blink from far off
    BlendShape blink{kBlinkShape, std::vector<Vec3>(mesh->positions.size(), Vec3{0}), {}};
    for (auto [v, by] : closing) blink.positions[v] = by;
    mesh->blendShapes.push_back(std::move(blink));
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

/// The ponytail swings behind the head as she moves, kept off her head and back.
void addHairSpring(Object& root, const Figure& f, float k) {
    auto& spring = root.add<BoneSpring>();
    spring.chains = {Ref<Object>(f.bones[size_t(BoneCount)])};
    spring.body = Ref<Object>(&root);
    spring.stiffness = 45;
    spring.damping = 5;
    spring.inertia = 0.35f;
    spring.radius = 0.03f * k;
    spring.colliders = {
        {Ref<Object>(f.bones[Head]), Vec3{0, 0.095f, 0.005f} * k, Vec3{0, 0.095f, 0.005f} * k, 0.11f * k},
        {Ref<Object>(f.bones[Chest]), Vec3{0, 0.0f, -0.03f} * k, Vec3{0, 0.14f, -0.03f} * k, 0.09f * k},
    };
}

/// Lets clips shut a figure's eyes by name, whichever level of detail its body shows.
void registerBlink(Engine& engine) {
    engine.service<AnimatedProperties>().add(kBlinkProperty, [](Object& body, float weight) {
        auto* r = body.get<SkinnedMeshRenderer>();
        int shape = r && r->mesh ? r->mesh->blendShapeIndex(kBlinkShape) : -1;
        if (shape >= 0) r->setBlendShapeWeight(shape, clamp01(weight));
    });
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

Figure buildFigure(Object& root, const FigureLook& look) {
    Scene& scene = root.scene();
    registerBlink(scene.engine());
    Figure f;
    std::vector<BoneSpec> bones = figureBones(look);
    f.armature = &scene.create("Armature", &root);
    for (const BoneSpec& bone : bones) {
        Object* parent = bone.parent < 0 ? f.armature : f.bones[size_t(bone.parent)];
        Vec3 parentAt = bone.parent < 0 ? Vec3{0} : bones[size_t(bone.parent)].position;
        Object& o = scene.create(bone.name, parent);
        o.setLocalPosition(bone.position - parentAt);
        f.bones.push_back(&o);
    }
    f.body = &scene.create("Body", &root);
    auto& r = f.body->add<SkinnedMeshRenderer>();
    r.mesh = figureMesh(look, bones);
    // Coarser meshes further off: close up she fills a third of the picture or more.
    auto& lod = f.body->add<LodGroup>();
    lod.levels = {{r.mesh, 0.3f}, {figureMesh(look, bones, 1), 0.08f}, {figureMesh(look, bones, 2), 0.0f}};
    lod.size = look.height;
    r.materials = {figureMaterial(look)};
    r.blobShadow = 0.3f * look.height / 1.6f;
    // Figures cast shadows but take none: a shadow across the face would break it up.
    r.receiveShadows = false;
    for (Object* bone : f.bones) r.bones.push_back(Ref<Object>(bone));
    r.bindToCurrentPose();
    standRelaxed(root);
    f.renderer = &r;
    if (bones.size() > size_t(BoneCount)) addHairSpring(root, f, look.height / 1.6f);
    return f;
}

}  // namespace tov::kit
