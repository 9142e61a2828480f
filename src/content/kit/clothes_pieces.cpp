// The outfits, hats and accessories as pieces of the wardrobe. The school's sailor uniform is the
// one outfit made so far: a blouse with its sleeves, the collar, the ribbon, and a pleated skirt
// over shorts on girls or trousers on boys and adults.
#include <map>
#include <mutex>

#include "content/kit/figure_parts.h"
#include "content/kit/wardrobe.h"
#include "platform/log/log.h"

namespace tov::kit {

const std::vector<std::string>& clothesItems() {
    static const std::vector<std::string> items{"Uniform", "Sailor"};
    return items;
}

const std::vector<std::string>& girlUniforms() {
    static const std::vector<std::string> items{"Sailor"};
    return items;
}

const std::vector<std::string>& boyUniforms() {
    static const std::vector<std::string> items{"Sailor"};
    return items;
}

const std::vector<std::string>& storeOutfits() {
    static const std::vector<std::string> none;
    return none;
}

const std::vector<std::string>& hatItems() {
    static const std::vector<std::string> none;
    return none;
}

namespace {

using Loft = std::function<void(FigureMeshBuilder&, const PartContext&)>;

std::unique_ptr<FigurePiece> makePiece(const std::string& name, Build build, const Loft& add) {
    auto piece = std::make_unique<FigurePiece>();
    piece->name = name;
    for (int level = 0; level < kFigureLevels; ++level) {
        piece->levels[size_t(level)] = loftPiece(name, build, level, add);
        for (Vec2& uv : piece->levels[size_t(level)]->uvs) uv = kPlainUv;
    }
    return piece;
}

std::vector<std::unique_ptr<FigurePiece>> sailor(Build build) {
    std::vector<std::unique_ptr<FigurePiece>> out;
    out.push_back(makePiece("Blouse", build, addBlouse));
    out.back()->covers = {"Torso", "Arms"};
    out.push_back(makePiece("Collar", build, addCollar));
    out.push_back(makePiece("Ribbon", build, addRibbon));
    out.back()->tint = "ribbon";  // the year it shows, from the look
    if (buildParts(build).look.skirt)
        out.push_back(makePiece("Skirt", build, [](FigureMeshBuilder& b, const PartContext& c) {
            addSkirt(b, c);
            for (Side s : {-1.0f, 1.0f}) addLegCloth(b, c, s, false);
        }));
    else
        out.push_back(makePiece("Trousers", build, [](FigureMeshBuilder& b, const PartContext& c) {
            for (Side s : {-1.0f, 1.0f}) addLegCloth(b, c, s, true);
        }));
    // The skirt's shorts hide the thighs; trousers the whole leg.
    out.back()->covers = {buildParts(build).look.skirt ? "Thighs" : "Legs"};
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
    static std::map<Build, Outfit> uniforms;
    if (item != "Uniform" && item != "Sailor") {
        log::error("clothes: no outfit named '{}'", item);
        return none;
    }
    std::lock_guard<std::mutex> hold(lock);
    Outfit& o = uniforms[build];
    if (o.owned.empty()) {
        o.owned = sailor(build);
        for (auto& p : o.owned) o.pieces.push_back(p.get());
    }
    return o.pieces;
}

const FigurePiece* hatPiece(std::string_view hat, Build) {
    log::error("hats: no hat named '{}'", hat);
    return nullptr;
}

const FigurePiece* accessoryPiece(std::string_view accessory, Build) {
    log::error("accessories: nothing named '{}'", accessory);
    return nullptr;
}

}  // namespace tov::kit
