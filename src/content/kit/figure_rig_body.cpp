// The body under the clothes: each outfit knows which parts of the body it hides, and when it is
// put on the body is drawn without them. A hidden body costs triangles and, lying just under the
// cloth, fights it for the same pixels.
#include "content/kit/figure_parts.h"
#include "content/kit/figure_rig.h"
#include "content/kit/wardrobe.h"
#include "platform/render/renderers.h"

namespace tov::kit {
namespace {

std::array<MeshPtr, kFigureLevels> bodyLevels(Build build, unsigned covered) {
    return {bodyMesh(build, 0, covered), bodyMesh(build, 1, covered), bodyMesh(build, 2, covered)};
}

void showBody(Object& body, const std::array<MeshPtr, kFigureLevels>& levels) {
    auto* lod = body.get<LodGroup>();
    auto* r = body.get<SkinnedMeshRenderer>();
    if (!lod || !r || lod->levels.size() != levels.size()) return;
    for (size_t i = 0; i < levels.size(); ++i) lod->levels[i].mesh = levels[i];
    r->mesh = levels[size_t(std::clamp(lod->currentLevel(), 0, kFigureLevels - 1))];
}

/// On each outfit: put on (its object made active), it shows the body without what it covers.
class OutfitCover : public Component {
public:
    Ref<Object> body;
    std::array<MeshPtr, kFigureLevels> levels;
    std::string typeName() const override { return "OutfitCover"; }

protected:
    void onEnable() override {
        if (Object* b = body.get()) showBody(*b, levels);
    }
};

}  // namespace

unsigned outfitCover(std::string_view outfit, Build build) {
    unsigned mask = 0;
    for (const FigurePiece* piece : clothesPieces(outfit, build)) mask |= coverMask(piece->covers);
    return mask;
}

void coverBody(Figure& f, Build build) {
    // Each outfit itself, not the group the school's uniforms hang in.
    std::vector<Object*> outfits = f.uniforms;
    for (Object* o : f.clothes)
        if (f.uniforms.empty() || o != f.clothes.front()) outfits.push_back(o);
    for (Object* outfit : outfits) {
        auto& c = outfit->add<OutfitCover>();
        c.body = Ref<Object>(f.body);
        c.levels = bodyLevels(build, outfitCover(outfit->name(), build));
        // Until the scene wakes, the worn outfit's body is the one bound and drawn.
        if (outfit->active()) showBody(*f.body, c.levels);
    }
}

}  // namespace tov::kit
