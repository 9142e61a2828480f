// The hair styles as pieces of the wardrobe, and the strand pictures that colour them.
#include <map>
#include <mutex>

#include "content/kit/figure_parts.h"
#include "content/kit/wardrobe.h"
#include "platform/log/log.h"

namespace tov::kit {

const std::vector<std::string>& girlHairStyles() {
    static const std::vector<std::string> styles{"Ponytail", "Bob", "Long"};
    return styles;
}

const std::vector<std::string>& boyHairStyles() {
    static const std::vector<std::string> styles{"Short"};
    return styles;
}

ImagePtr hairPicture(Color base, Color highlight) {
    static std::mutex lock;
    static std::map<std::array<float, 6>, ImagePtr> cache;
    std::lock_guard<std::mutex> hold(lock);
    ImagePtr& picture = cache[{base.r, base.g, base.b, highlight.r, highlight.g, highlight.b}];
    if (picture) return picture;
    const int w = 128, h = 64;
    picture = std::make_shared<Image>(w, h, Color{1, 1, 1, 1});
    for (int y = int(kHairPlainV * h); y < h; ++y) {
        float share = clamp01((float(y) / float(h) - kHairPlainV - 0.03f) / (1 - kHairPlainV - 0.06f));
        for (int x = 0; x < w; ++x) {
            // Strands: a soft ripple of darker and lighter, repeating across the picture.
            float u = float(x) / float(w) * 2 * kPi;
            float strand = 0.6f * std::sin(u * 3) + 0.4f * std::sin(u * 7 + 1.3f);
            Color c = lerp(base, highlight, share);
            picture->set(x, y, shade(c, 1 + 0.035f * strand));
        }
    }
    return picture;
}

namespace {

struct HairRecipe {
    const char* name;
    HairBack back;
};
const HairRecipe kHairs[] = {{"Ponytail", HairBack::Ponytail},
                             {"Bob", HairBack::Bob},
                             {"Long", HairBack::Long},
                             {"Short", HairBack::Short}};

/// The ponytail's chain, under the head, and its spring kept off the head and back.
void addPonytailChain(FigurePiece& piece, const PartContext& c) {
    std::vector<Vec3> joints = ponytailJoints(c);
    for (int i = 0; i < kPonytailBones; ++i)
        piece.bones.push_back({"Ponytail" + std::to_string(i + 1),
                               i == 0 ? int(Head) : int(BoneCount) + i - 1, joints[size_t(i)]});
    SpringChainSpec spring;
    spring.count = kPonytailBones;
    spring.stiffness = 45;
    spring.damping = 5;
    spring.inertia = 0.35f;
    spring.radius = 0.03f * c.k;
    piece.springs.push_back(spring);
}

std::unique_ptr<FigurePiece> makeHair(const HairRecipe& recipe, Build build) {
    auto piece = std::make_unique<FigurePiece>();
    piece->name = recipe.name;
    for (int level = 0; level < kFigureLevels; ++level) {
        piece->levels[size_t(level)] =
            loftPiece(recipe.name, build, level, [&](FigureMeshBuilder& b, const PartContext& c) {
                addHair(b, c, recipe.back);
                finishHair(b.mesh());
            });
    }
    if (recipe.back == HairBack::Ponytail) addPonytailChain(*piece, *buildParts(build).context);
    piece->texture = hairPicture(Color::hex("#7A7A7A"), Color::hex("#D0D0D0"));
    piece->tint = "hair";
    piece->tintable = true;
    return piece;
}

}  // namespace

const FigurePiece* hairPiece(std::string_view style, Build build) {
    static std::mutex lock;
    static std::map<std::pair<std::string, Build>, std::unique_ptr<FigurePiece>> cache;
    for (const HairRecipe& recipe : kHairs) {
        if (style != recipe.name) continue;
        std::lock_guard<std::mutex> hold(lock);
        auto& piece = cache[{recipe.name, build}];
        if (!piece) piece = makeHair(recipe, build);
        return piece.get();
    }
    log::error("hair: no style named '{}'", style);
    return nullptr;
}

}  // namespace tov::kit
