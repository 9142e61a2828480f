// The outfits as pieces of the wardrobe: each recipe lofted once per build into its top, the
// ribbon or tie that shows the look's year colour, and what is worn below with its springs.
#include <map>
#include <mutex>

#include "content/kit/clothes_parts.h"
#include "platform/log/log.h"

namespace tov::kit {

const std::vector<std::string>& girlUniforms() {
    static const std::vector<std::string> items{"Sailor", "Blazer", "SummerSailor"};
    return items;
}

const std::vector<std::string>& boyUniforms() {
    static const std::vector<std::string> items{"Gakuran", "BoyBlazer", "SummerShirt"};
    return items;
}

const std::vector<std::string>& storeOutfits() {
    static const std::vector<std::string> items{"Hoodie",   "Sundress", "Yukata",
                                                "Overalls", "Sweater",  "GothDress"};
    return items;
}

const std::vector<std::string>& clothesItems() {
    static const std::vector<std::string> items = [] {
        std::vector<std::string> all{"Uniform"};
        for (const auto* list : {&girlUniforms(), &boyUniforms()})
            all.insert(all.end(), list->begin(), list->end());
        // A girl may wear her uniform with trousers in place of the skirt.
        for (const std::string& u : girlUniforms()) all.push_back(u + "Trousers");
        all.push_back("Gym");
        all.insert(all.end(), storeOutfits().begin(), storeOutfits().end());
        for (const char* n : {"WhiteUniform", "BlackUniform", "CryingGirl", "TeacherSuit", "TeacherDress",
                              "Police", "TownCoat", "TownApron", "TownTracksuit"})
            all.push_back(n);
        return all;
    }();
    return items;
}

namespace {

using Loft = std::function<void(FigureMeshBuilder&, const PartContext&)>;

std::unique_ptr<FigurePiece> makePiece(const std::string& name, Build build, bool stained, const Loft& add) {
    auto piece = std::make_unique<FigurePiece>();
    piece->name = name;
    float standard = standardHeight(build);
    for (int level = 0; level < kFigureLevels; ++level) {
        MeshPtr mesh = loftPiece(name, build, level, add);
        mapStains(*mesh, standard, false);
        if (stained) waterStain(*mesh, standard);
        piece->levels[size_t(level)] = mesh;
    }
    piece->bloody = clothesStainPictures();
    piece->texture = piece->bloody.front();
    return piece;
}

const char* lowerName(Lower kind) {
    return kind == Lower::Trousers ? "Trousers" : kind == Lower::Shorts ? "Shorts" : "Skirt";
}

std::vector<std::unique_ptr<FigurePiece>> outfit(const OutfitRecipe& r, Build build) {
    std::vector<std::unique_ptr<FigurePiece>> out;
    TopRecipe top = r.top;
    top.overSkirt = top.hem < 0.88f && (r.lower.kind == Lower::Skirt || r.lower.kind == Lower::LongSkirt);
    out.push_back(makePiece("Top", build, r.stained,
                            [top](FigureMeshBuilder& b, const PartContext& c) { addTop(b, c, top); }));
    // The body under the top is not drawn; the arm only where a long sleeve reaches past the elbow
    // far enough that none of the hidden arm can show.
    out.back()->covers = {"Torso"};
    if (top.sleeveEnd >= 1.8f) out.back()->covers.push_back("Arms");
    if (top.neck != Neckwear::None && top.neckColor == Color{1, 1, 1, 1}) {
        out.push_back(makePiece(top.neck == Neckwear::Tie ? "Tie" : "Ribbon", build, false,
                                [top](FigureMeshBuilder& b, const PartContext& c) {
                                    addNeckwear(b, c, top, Color{1, 1, 1, 1});
                                }));
        out.back()->tint = "ribbon";  // the year it shows, from the look
    }
    LowerRecipe lower = r.lower;
    lower.waist = top.hem >= 0.88f ? 0.008f : 0.0f;  // over a tucked-in top, under one worn over
    if (lower.kind == Lower::None) return out;
    out.push_back(makePiece(lowerName(lower.kind), build, r.stained,
                            [lower](FigureMeshBuilder& b, const PartContext& c) { addLower(b, c, lower); }));
    // Trousers hide the whole leg; a skirt's shorts and shorts the thighs.
    out.back()->covers = {lower.kind == Lower::Trousers ? "Legs" : "Thighs"};
    if (lower.kind == Lower::Skirt || lower.kind == Lower::LongSkirt)
        addSkirtBones(*out.back(), *buildParts(build).context, lower);
    return out;
}

struct Outfit {
    std::vector<std::unique_ptr<FigurePiece>> owned;
    std::vector<const FigurePiece*> pieces;
};

}  // namespace

const std::vector<const FigurePiece*>& clothesPieces(std::string_view item, Build build) {
    static const std::vector<const FigurePiece*> none;
    static std::mutex lock;
    static std::map<std::pair<std::string, Build>, Outfit> cache;
    // "Uniform" alone is the build's first; a look's choice of the three is made by the figure.
    std::string_view name =
        item == "Uniform" ? std::string_view(build == Build::Girl ? girlUniforms()[0] : boyUniforms()[0])
                          : item;
    const OutfitRecipe* recipe = outfitRecipe(name, build);
    if (!recipe) {
        log::error("clothes: no outfit named '{}'", item);
        return none;
    }
    std::lock_guard<std::mutex> hold(lock);
    Outfit& o = cache[{std::string(name), build}];
    if (o.owned.empty()) {
        o.owned = outfit(*recipe, build);
        for (auto& p : o.owned) o.pieces.push_back(p.get());
    }
    return o.pieces;
}

}  // namespace tov::kit
