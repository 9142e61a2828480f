// A figure's materials, its body and face renderers, its blink and its marker points.
#include "content/kit/figure_rig.h"

#include <fmt/format.h>

#include <map>
#include <mutex>

#include "content/kit/cast.h"
#include "content/kit/face.h"
#include "content/kit/face_motion.h"
#include "content/kit/figure_parts.h"
#include "content/kit/wardrobe.h"
#include "platform/animation/properties.h"
#include "platform/render/renderers.h"
#include "platform/scene/scene.h"

namespace tov::kit {
namespace {

MaterialPtr toonMaterial(const std::string& name, TexturePtr texture) {
    auto m = std::make_shared<Material>(name);
    m->texture = std::move(texture);
    m->outline = true;
    m->setFloat("rim", 0.35f);
    return m;
}

FigureMaterials makeMaterials(const FigureLook& look) {
    FigureMaterials m;
    // The body and face both look their skin up on the face picture; each has its own material
    // so that the face's can be swapped (another face, blood) alone.
    TexturePtr face = makeTexture(faceImage(look, facePixels(look)), false, true);
    m.body = toonMaterial("Body " + look.name, face);
    m.face = toonMaterial("Face " + look.name, face);
    m.hair = toonMaterial("Hair " + look.name,
                          makeTexture(hairPicture(look.hairColor, look.hairHighlight, look.hairTie)));
    // No rim on hair: the rim adds the sun's colour, which on dark hair reads as grey, and on the
    // inner faces of locks (turned away, so all rim) greys them through.
    m.hair->setFloat("rim", 0.0f);
    // Clothes keep their colours in their vertices; their picture is white until blood stains it.
    static const TexturePtr cleanCloth = makeTexture(clothesStainPictures().front());
    m.cloth = toonMaterial("Clothes", cleanCloth);
    m.ribbon = toonMaterial("Ribbon " + look.name, nullptr);
    m.ribbon->baseColor = look.ribbon;
    return m;
}

std::string colours(const FigureLook& l) {
    std::string out = l.face;
    for (Color c : {l.skin, l.blush, l.eyes, l.hairColor, l.hairHighlight, l.hairTie, l.ribbon})
        out += fmt::format(" {:.3f},{:.3f},{:.3f}", c.r, c.g, c.b);
    return out;
}

}  // namespace

FigureMaterials figureMaterials(const FigureLook& look, bool own) {
    if (own) return makeMaterials(look);
    static std::mutex lock;
    static std::map<std::string, FigureMaterials> cache;
    std::lock_guard<std::mutex> hold(lock);
    auto [it, fresh] = cache.try_emplace(colours(look));
    if (fresh) it->second = makeMaterials(look);
    return it->second;
}

void registerBlink(Engine& engine) {
    engine.service<AnimatedProperties>().add(kBlinkProperty, [](Object& body, float weight) {
        // The face hangs under the body unless the scene moved it; then it is found on the figure.
        Object* face = body.find("Face");
        if (!face && body.parent()) face = body.parent()->findDeep("Face");
        auto* r = face ? face->get<SkinnedMeshRenderer>() : nullptr;
        int shape = r && r->mesh ? r->mesh->blendShapeIndex(expressionName(kBlinkShapeIndex)) : -1;
        if (shape >= 0) r->setBlendShapeWeight(shape, blinkShapeWeight(*r, weight));
    });
}

SkinnedMeshRenderer& addSkinned(Object& o, const std::array<MeshPtr, kFigureLevels>& levels,
                                MaterialPtr material, const Figure& f, float height,
                                const std::vector<Object*>& extraBones) {
    auto& r = o.add<SkinnedMeshRenderer>();
    r.mesh = levels[0];
    // Coarser meshes further off: close up a figure fills a third of the picture or more.
    auto& lod = o.add<LodGroup>();
    lod.levels = {{levels[0], 0.3f}, {levels[1], 0.13f}, {levels[2], 0.0f}};
    lod.size = height;
    // The sun's shadow of a figure falls on the ground alone (figures take none), where the
    // coarsest level's outline serves as well; far off, the disc under the body stands in for it.
    lod.shadowLevel = kFigureLevels - 1;
    lod.shadowlessFrom = kFigureLevels - 1;
    r.materials = {std::move(material)};
    // Figures cast shadows but take none: a shadow across the face would break it up.
    r.receiveShadows = false;
    for (Object* bone : f.bones) r.bones.push_back(Ref<Object>(bone));
    for (Object* bone : extraBones) r.bones.push_back(Ref<Object>(bone));
    r.bindToCurrentPose();
    return r;
}

void addBodyAndFace(Figure& f, const FigureLook& look, const FigureOptions& options) {
    Scene& scene = f.root->scene();
    Build b = look.build;
    f.bodyRenderer = &addSkinned(*f.body, {bodyMesh(b, 0), bodyMesh(b, 1), bodyMesh(b, 2)}, f.bodyMaterial, f,
                                 look.height);
    f.bodyRenderer->blobShadow = 0.3f * look.height / 1.6f;
    f.face = &scene.create("Face", options.faceParent ? options.faceParent : f.body);
    f.faceRenderer = &addSkinned(*f.face, {headMesh(b, 0), headMesh(b, 1), headMesh(b, 2)}, f.faceMaterial, f,
                                 look.height);
    // Blinks, and the mouth while the figure's voice plays.
    f.face->add<FaceMotion>().figure = f.root;
}

void placeMarkers(Figure& f, const FigureLook& look, FigureOptions::Role role) {
    const PartContext& c = *buildParts(look.build).context;
    float scale = look.height / standardHeight(look.build);
    Vec3 head = headCenter(c) * scale;
    Vec3 face = head + Vec3{0, 0, 0.097f * c.k * scale};
    bool teacher = role == FigureOptions::Role::Teacher;
    Object& root = *f.root;
    root.child(child::Target)->setLocalPosition(teacher ? head : c.at(Chest) * scale);
    root.child(child::FacePoint)->setLocalPosition(teacher ? face + Vec3{0, 0, 1.2f} : face);
    root.child(child::CameraPlace)->setLocalPosition(face + Vec3{0, 0, 0.7f});
    root.child(child::FootRay)->setLocalPosition(Vec3{0, c.at(LLowerLeg).y * scale, 0});
}

}  // namespace tov::kit
