// The wardrobe's outfits as recipes: the school's uniforms, gym kit, the store's outfits, the
// locker's white and black uniforms, the crying girl's, and the adults'. Each has a silhouette or
// colour of its own from behind, so a figure is known at a distance by what she wears.
#include "content/kit/clothes_parts.h"

namespace tov::kit {
namespace {

Color hex(const char* h) { return Color::hex(h); }
const Color kWhite = hex("#FAFAFF"), kNone{0, 0, 0, 0};

OutfitRecipe sailor(const char* name, Color collar, Color skirt, float sleeveEnd) {
    OutfitRecipe o{name, {}, {}};
    o.top.cuff = o.top.collar = collar;
    o.top.style = Collar::Sailor;
    o.top.sleeveEnd = sleeveEnd;
    o.top.cuffLength = sleeveEnd < 1 ? 0.08f : 0.22f;
    o.top.neck = Neckwear::Ribbon;
    o.lower.color = skirt;
    return o;
}

OutfitRecipe blazer(const char* name, Color cloth, Neckwear neck) {
    OutfitRecipe o{name, {}, {}};
    TopRecipe& t = o.top;
    t.body = t.sleeve = t.collar = cloth;
    t.cuff = shade(cloth, 0.82f);  // a darker band at the wrist
    t.inner = hex("#F6F4EE");
    t.openTo = 1.08f;
    t.hem = 0.80f;
    t.loose = 0.012f;
    t.style = Collar::Lapels;
    t.neck = neck;
    t.buttons = 2;
    return o;
}

OutfitRecipe withTrousers(OutfitRecipe o, const char* name, Color colour) {
    o.name = name;
    o.lower = {Lower::Trousers, colour, kNone, 0.08f};
    return o;
}

const Color kNavy = hex("#2F3A66"), kGreen = hex("#3E5E52");

OutfitRecipe girlsBlazer() {
    OutfitRecipe o = blazer("Blazer", kGreen, Neckwear::Bow);
    o.lower.color = hex("#46557A");
    o.lower.check = hex("#D9C27A");  // a plaid
    return o;
}

OutfitRecipe gakuran() {
    OutfitRecipe o{"Gakuran", {}, {Lower::Trousers, hex("#22263A"), kNone, 0.08f}};
    TopRecipe& g = o.top;
    g.body = g.sleeve = g.collar = hex("#22263A");
    g.cuff = hex("#2E3450");
    g.hem = 0.76f;
    g.loose = 0.008f;
    g.style = Collar::Stand;
    g.buttons = 5;
    g.trim = kWhite;  // the white inner collar's edge
    return o;
}

OutfitRecipe summerShirt() {
    OutfitRecipe o{"SummerShirt", {}, {Lower::Trousers, kNavy, kNone, 0.08f}};
    o.top.sleeveEnd = 0.5f;
    o.top.cuffLength = 0.06f;
    o.top.cuff = o.top.collar = kWhite;
    o.top.style = Collar::Shirt;
    o.top.buttons = 4;
    o.top.buttonColor = hex("#F4F5FA");  // white on white, each ringed by its outline
    return o;
}

/// The girls' three, the boys' three, then the girls' three with trousers.
std::vector<OutfitRecipe> schoolUniforms() {
    OutfitRecipe sailorGirl = sailor("Sailor", kNavy, kNavy, 1.9f), girlBlazer = girlsBlazer(),
                 summer = sailor("SummerSailor", hex("#6A8CC6"), hex("#5874AE"), 0.5f);
    return {sailorGirl,
            girlBlazer,
            summer,
            gakuran(),
            withTrousers(blazer("BoyBlazer", kGreen, Neckwear::Tie), "BoyBlazer", hex("#5E6272")),
            summerShirt(),
            withTrousers(sailorGirl, "SailorTrousers", kNavy),
            withTrousers(girlBlazer, "BlazerTrousers", girlBlazer.lower.color),
            withTrousers(summer, "SummerSailorTrousers", summer.lower.color)};
}

OutfitRecipe gym(float shortsHem) {
    OutfitRecipe o{"Gym", {}, {Lower::Shorts, hex("#2F4F8F"), kNone, shortsHem}};
    o.top.sleeveEnd = 0.45f;
    o.top.cuffLength = 0.07f;
    o.top.cuff = o.top.trim = hex("#2F6FB5");
    o.top.style = Collar::Round;
    o.top.hem = 0.86f;
    o.top.loose = 0.004f;
    return o;
}

}  // namespace

std::vector<OutfitRecipe> storeRecipes();
std::vector<OutfitRecipe> lockerRecipes();
std::vector<OutfitRecipe> adultRecipes();

const OutfitRecipe* outfitRecipe(std::string_view name, Build build) {
    struct Entry {
        OutfitRecipe recipe;
        bool girl, boy, adult;
    };
    static const std::vector<Entry> table = [] {
        std::vector<Entry> t;
        auto u = schoolUniforms();
        for (size_t i = 0; i < u.size(); ++i) {
            bool boys = i >= 3 && i < 6;  // in the order schoolUniforms() gives them
            t.push_back({u[i], !boys, boys, false});
        }
        t.push_back({gym(0.70f), true, false, false});
        t.push_back({gym(0.60f), false, true, true});
        for (auto& r : storeRecipes()) t.push_back({r, true, false, false});
        for (auto& r : lockerRecipes()) t.push_back({r, true, false, false});
        for (auto& r : adultRecipes()) t.push_back({r, false, false, true});
        return t;
    }();
    const OutfitRecipe* any = nullptr;
    for (const Entry& e : table) {
        if (name != e.recipe.name) continue;
        bool fits = build == Build::Girl ? e.girl : build == Build::Boy ? e.boy : e.adult;
        if (fits) return &e.recipe;
        if (!any) any = &e.recipe;
    }
    return any;  // worn on another build, it is lofted to that build's body all the same
}

}  // namespace tov::kit
