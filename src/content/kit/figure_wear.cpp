// What a figure wears, hung under its "Hairs", "Clothes" and "Hats": one child per style or
// outfit, the worn one active, each drawing the shared pieces on the figure's bones.
#include <algorithm>

#include "content/kit/figure_parts.h"
#include "content/kit/figure_rig.h"
#include "content/kit/wardrobe.h"
#include "platform/animation/spring.h"
#include "platform/log/log.h"
#include "platform/render/renderers.h"
#include "platform/scene/scene.h"

namespace tov::kit {
namespace {

/// `first`, then `more` in order, each once; empty names left out.
std::vector<std::string> worn(const std::string& first, const std::vector<std::string>& more) {
    // The list keeps its order, since the rules pick from it by index (the store's ids); the worn
    // one leads only when it is not among them.
    std::vector<std::string> out;
    for (const std::string& n : more)
        if (!n.empty() && std::find(out.begin(), out.end(), n) == out.end()) out.push_back(n);
    if (!first.empty() && std::find(out.begin(), out.end(), first) == out.end())
        out.insert(out.begin(), first);
    return out;
}

/// The piece's own bones as objects under the skeleton bones (or its own) they hang from, bound
/// where the piece was made: on the build's skeleton at its standard height.
std::vector<Object*> addOwnBones(Figure& f, Build build, const FigurePiece& piece) {
    const std::vector<BoneSpec>& skeleton = buildParts(build).bones;
    std::vector<Object*> own;
    for (const BoneSpec& bone : piece.bones) {
        bool onSkeleton = bone.parent < int(BoneCount);
        size_t p = size_t(onSkeleton ? bone.parent : bone.parent - BoneCount);
        Object* parent = onSkeleton ? f.bones[p] : own[p];
        Vec3 parentAt = onSkeleton ? skeleton[p].position : piece.bones[p].position;
        Object& o = f.root->scene().create(bone.name, parent);
        o.setLocalPosition(bone.position - parentAt);
        own.push_back(&o);
    }
    return own;
}

/// A skirt's chains stay outside the thighs, and a long skirt's off the shins its hem reaches.
void keepOffLegs(BoneSpring& spring, const Figure& f, const std::vector<BoneSpec>& skeleton, float scale) {
    for (int leg : {int(LUpperLeg), int(LLowerLeg), int(RUpperLeg), int(RLowerLeg)}) {
        Vec3 end = skeleton[size_t(leg + 1)].position - skeleton[size_t(leg)].position;
        float radius = leg == LUpperLeg || leg == RUpperLeg ? 0.085f : 0.06f;  // metres at 1.6 m
        spring.colliders.push_back({Ref<Object>(f.bones[size_t(leg)]), Vec3{0}, end, radius * scale});
    }
}

/// Hair's chains swing on a spring that keeps them off the head and back; a skirt's chains on one
/// spring together, kept outside the thighs. The colliders' ends are in the bones' frames (made
/// at the standard height, scaled with the armature); radii in metres.
void addSprings(Object& on, Figure& f, const FigurePiece& piece, const std::vector<Object*>& own,
                const FigureLook& look) {
    float k = standardHeight(look.build) / 1.6f, scale = look.height / standardHeight(look.build);
    const std::vector<BoneSpec>& skeleton = buildParts(look.build).bones;
    SkirtSpring* skirt = nullptr;
    for (const SpringChainSpec& chain : piece.springs) {
        if (chain.skirt && skirt) {
            skirt->chains.push_back(Ref<Object>(own[size_t(chain.first)]));
            continue;
        }
        BoneSpring& spring = chain.skirt ? on.add<SkirtSpring>() : on.add<BoneSpring>();
        spring.chains = {Ref<Object>(own[size_t(chain.first)])};
        spring.body = Ref<Object>(f.root);
        spring.stiffness = chain.stiffness;
        spring.damping = chain.damping;
        spring.inertia = chain.inertia;
        spring.radius = chain.radius * scale;
        if (chain.skirt) {
            skirt = static_cast<SkirtSpring*>(&spring);
            keepOffLegs(spring, f, skeleton, k * scale);
            continue;
        }
        spring.colliders = {
            {Ref<Object>(f.bones[Head]), Vec3{0, 0.095f, 0.005f} * k, Vec3{0, 0.095f, 0.005f} * k,
             0.11f * k * scale},
            {Ref<Object>(f.bones[Chest]), Vec3{0, 0.0f, -0.03f} * k, Vec3{0, 0.14f, -0.03f} * k,
             0.09f * k * scale},
        };
        // Tails and long backs hang past the shoulders, where the swinging upper arms would pass
        // through them: each upper arm is a capsule from the shoulder to the elbow.
        for (auto [upper, lower] : {std::pair{LUpperArm, LLowerArm}, {RUpperArm, RLowerArm}}) {
            Vec3 elbow = skeleton[size_t(lower)].position - skeleton[size_t(upper)].position;
            spring.colliders.push_back(
                {Ref<Object>(f.bones[size_t(upper)]), Vec3{0}, elbow, 0.045f * k * scale});
        }
    }
}

/// One outfit: a child per piece, each drawn on the figure's bones.
Object& addOutfit(Object& clothes, Figure& f, const FigureLook& look, const std::string& name,
                  const FigureMaterials& materials) {
    Object& outfit = f.root->scene().create(name, &clothes);
    for (const FigurePiece* piece : clothesPieces(name, look.build)) {
        Object& o = f.root->scene().create(piece->name, &outfit);
        const MaterialPtr& m = piece->tint == "ribbon" ? materials.ribbon : materials.cloth;
        std::vector<Object*> own = addOwnBones(f, look.build, *piece);
        addSkinned(o, piece->levels, m, f, look.height, own);
        addSprings(o, f, *piece, own, look);
    }
    return outfit;
}

/// The outfit a look names: "Uniform" is the school's, the look's choice of the build's three.
std::string wornOutfit(const FigureLook& look) {
    if (look.clothes != "Uniform") return look.clothes;
    const auto& uniforms = look.build == Build::Girl ? girlUniforms() : boyUniforms();
    return uniforms[size_t(std::clamp(look.uniform, 0, int(uniforms.size()) - 1))];
}

}  // namespace

std::vector<Object*> addHairs(Object& hairs, Figure& f, const FigureLook& look, const FigureOptions& options,
                              const MaterialPtr& material) {
    std::vector<Object*> out;
    for (const std::string& style : worn(look.hair, options.hairs)) {
        const FigurePiece* piece = hairPiece(style, look.build);
        if (!piece) continue;
        Object& o = f.root->scene().create(style, &hairs);
        std::vector<Object*> own = addOwnBones(f, look.build, *piece);
        addSkinned(o, piece->levels, material, f, look.height, own);
        addSprings(o, f, *piece, own, look);
        if (piece->ties[0]) {
            // The ties on their own child, hidden under a hat: a bow's loops stand out past any
            // crown or brim.
            Object& ties = f.root->scene().create(kHairTiesName, &o);
            addSkinned(ties, piece->ties, material, f, look.height, own);
            ties.setActive(look.hat.empty());
        }
        o.setActive(style == look.hair);
        out.push_back(&o);
    }
    return out;
}

std::vector<Object*> addOutfits(Object& clothes, Figure& f, const FigureLook& look,
                                const FigureOptions& options, const FigureMaterials& materials) {
    std::string wearing = wornOutfit(look);
    std::vector<Object*> out;
    if (options.allUniforms) {
        // The school's uniforms hang together under "Uniform", first of the list: which of them
        // shows is the uniform choice's, and whether the group shows is the outfit's.
        Object& group = f.root->scene().create("Uniform", &clothes);
        const auto& uniforms = look.build == Build::Girl ? girlUniforms() : boyUniforms();
        bool school = std::find(uniforms.begin(), uniforms.end(), wearing) != uniforms.end();
        int chosen = std::clamp(look.uniform, 0, int(uniforms.size()) - 1);
        for (size_t i = 0; i < uniforms.size(); ++i) {
            Object& o = addOutfit(group, f, look, uniforms[i], materials);
            o.setActive(school ? uniforms[i] == wearing : int(i) == chosen);
            f.uniforms.push_back(&o);
        }
        group.setActive(school);
        out.push_back(&group);
    }
    std::vector<std::string> names = worn(options.allUniforms ? "" : wearing, options.clothes);
    bool listed =
        options.allUniforms && !f.uniforms.empty() &&
        std::any_of(f.uniforms.begin(), f.uniforms.end(), [&](Object* u) { return u->name() == wearing; });
    if (!listed && std::find(names.begin(), names.end(), wearing) == names.end())
        names.insert(names.begin(), wearing);
    for (const std::string& name : names) {
        Object& o = addOutfit(clothes, f, look, name, materials);
        o.setActive(name == wearing);
        out.push_back(&o);
    }
    return out;
}

void wearHat(Figure& f, const std::string& hat) {
    for (Object* o : f.hats) o->setActive(hat.empty() ? o->name() == "No hat" : o->name() == hat);
    for (Object* style : f.hairs)
        if (Object* ties = style->find(kHairTiesName)) ties->setActive(hat.empty());
}

std::vector<Object*> addHats(Object& hats, Figure& f, const FigureLook& look, const FigureOptions& options,
                             const MaterialPtr& material) {
    std::vector<Object*> out;
    // A list to choose from starts with no hat at all: the choice 0 shows nothing.
    if (!options.hats.empty()) {
        Object& none = f.root->scene().create("No hat", &hats);
        none.setActive(look.hat.empty());
        out.push_back(&none);
    }
    for (const std::string& name : worn(look.hat, options.hats)) {
        const FigurePiece* piece = hatPiece(name, look.build);
        if (!piece) continue;
        Object& o = f.root->scene().create(name, &hats);
        addSkinned(o, piece->levels, material, f, look.height, addOwnBones(f, look.build, *piece));
        o.setActive(name == look.hat);
        out.push_back(&o);
    }
    return out;
}

}  // namespace tov::kit
