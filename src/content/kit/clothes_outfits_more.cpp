// The outfits beyond the school's uniforms: the store's six, the locker's white and black
// uniforms, the crying girl's old sailor uniform, and what teachers, police and townspeople wear.
#include "content/kit/clothes_parts.h"

namespace tov::kit {
namespace {

Color hex(const char* h) { return Color::hex(h); }
// Alpha 0 reads as "absent" in these recipes. Here it fills the plaid slot of LowerRecipe, so that
// the positional initialisers can go on to the hem height after it.
const Color kNone{0, 0, 0, 0};

/// A top in one colour, sleeves to the wrist, with the given collar.
TopRecipe plainTop(Color cloth, Collar style) {
    TopRecipe t;
    // The defaults for cuff and collar are navy, so both are overwritten with the cloth here. The
    // trim is not, and stays white unless a recipe sets it.
    t.body = t.sleeve = t.cuff = t.collar = cloth;
    t.style = style;
    return t;
}

OutfitRecipe sailorIn(const char* name, Color blouse, Color collar, Color stripe, Color skirt) {
    OutfitRecipe o{name, plainTop(blouse, Collar::Sailor), {Lower::Skirt, skirt}};
    o.top.cuff = o.top.collar = collar;
    o.top.trim = stripe;
    // neckColor is left pure white, which makes outfit() build the ribbon as a separate piece
    // tinted by the look. Any other colour keeps the neckwear fixed, so a fixed pure white one
    // cannot be asked for.
    o.top.neck = Neckwear::Ribbon;
    o.lower.shorts = shade(skirt, 0.8f);
    return o;
}

OutfitRecipe jacket(const char* name, Color cloth, Color shirt, Color trousers) {
    OutfitRecipe o{name, plainTop(cloth, Collar::Lapels), {Lower::Trousers, trousers, kNone, 0.08f}};
    o.top.inner = shirt;
    // The opening reaches down to this height only because inner has a nonzero alpha; with alpha 0
    // the front counts as closed.
    o.top.openTo = 1.02f;
    // A hem below 0.88 makes outfit() set the lower piece's waist offset to 0, so it sits under
    // the jacket; from 0.88 up it gets 0.008 and goes over a tucked-in top. outfit() also works
    // out overSkirt from this hem, so setting either of those in a recipe has no effect.
    o.top.hem = 0.78f;
    o.top.loose = 0.012f;
    o.top.buttons = 2;
    return o;
}

}  // namespace

namespace {

OutfitRecipe hoodieOutfit() {
    OutfitRecipe hoodie{
        "Hoodie", plainTop(hex("#F4A7BE"), Collar::Hood), {Lower::Shorts, hex("#5B7DB1"), kNone, 0.60f}};
    hoodie.top.cuff = hoodie.top.trim = hex("#E3879F");
    hoodie.top.hem = 0.80f;
    hoodie.top.loose = 0.012f;
    hoodie.top.collar = hex("#EE98B0");
    return hoodie;
}

OutfitRecipe sundressOutfit() {
    OutfitRecipe sundress{"Sundress", plainTop(hex("#F4EEDC"), Collar::None), {Lower::Skirt, hex("#F5D873")}};
    sundress.top.inner = hex("#F5D873");  // the dress, in the cardigan's open front
    sundress.top.openTo = 0.94f;
    sundress.top.buttons = 1;
    sundress.top.buttonColor = hex("#F5D873");
    // The skirt is 1.03 - 0.47 = 0.56 long, past the last entry of the radius table at 0.505, so
    // it goes on widening at 0.09 per metre.
    sundress.lower.hem = 0.47f;
    sundress.lower.pleatDepth = 0.3f;
    sundress.lower.shorts = hex("#E8C660");
    return sundress;
}

OutfitRecipe yukataOutfit() {
    OutfitRecipe yukata{
        "Yukata", plainTop(hex("#3D4E8C"), Collar::Crossed), {Lower::LongSkirt, hex("#3D4E8C")}};
    yukata.top.trim = hex("#F2E6D0");
    yukata.top.belt = hex("#D6475E");
    yukata.top.beltSpan = {1.02f, 1.13f};  // the obi, above the skirt's waist
    // Below 1.8 outfit() does not list the arms as covered, so they are still drawn inside the
    // wide sleeve.
    yukata.top.sleeveEnd = 1.55f;
    yukata.top.cuffLength = 0.05f;
    yukata.top.flare = 0.9f;
    // Length is 1.03 - 0.12 = 0.91, so the three links of each chain start 0.10, 0.37 and 0.64
    // below the waist, and the last segment ends at the hem.
    yukata.lower.hem = 0.12f;
    yukata.lower.pleatDepth = 0.12f;
    yukata.lower.shorts = hex("#2E3B6C");
    return yukata;
}

OutfitRecipe overallsOutfit() {
    OutfitRecipe overalls{
        "Overalls", plainTop(hex("#F7F1E6"), Collar::Round), {Lower::Trousers, hex("#6A8CC0"), kNone, 0.12f}};
    overalls.top.bib = hex("#6A8CC0");
    overalls.top.sleeveEnd = 0.55f;
    // Measured back from the sleeve's end: the cuff runs from 0.48 to 0.55 along the arm.
    overalls.top.cuffLength = 0.07f;
    overalls.top.cuff = overalls.top.trim = hex("#E8735E");
    overalls.top.buttons = 1;
    overalls.top.buttonColor = hex("#E8C25A");
    return overalls;
}

OutfitRecipe sweaterOutfit() {
    OutfitRecipe sweater{
        "Sweater", plainTop(hex("#E6D5F0"), Collar::Round), {Lower::Skirt, hex("#7A5C8E"), hex("#EADCB0")}};
    sweater.top.cuff = sweater.top.trim = hex("#CDB6DE");
    // 0.86 is under 0.88 and the lower part is a skirt, so overSkirt becomes true and the hem
    // stands clear of the pleats.
    sweater.top.hem = 0.86f;
    sweater.top.loose = 0.012f;
    return sweater;
}

OutfitRecipe gothOutfit() {
    OutfitRecipe goth{
        "GothDress", plainTop(hex("#2A2230"), Collar::Shirt), {Lower::LongSkirt, hex("#2A2230")}};
    goth.top.cuff = goth.top.collar = hex("#F2EEF2");
    goth.top.neck = Neckwear::Bow;
    goth.top.neckColor = hex("#B0233A");
    goth.top.buttons = 4;
    goth.top.buttonColor = hex("#C8C0D0");
    goth.lower.hem = 0.36f;
    goth.lower.pleatDepth = 0.7f;
    goth.lower.shorts = hex("#1E1824");
    return goth;
}

}  // namespace

// The names and their order match storeOutfits(). clothesPieces() looks recipes up by name, and
// logs an error and returns an empty list when none is found.
std::vector<OutfitRecipe> storeRecipes() {
    return {hoodieOutfit(),   sundressOutfit(), yukataOutfit(),
            overallsOutfit(), sweaterOutfit(),  gothOutfit()};
}

namespace {

OutfitRecipe whiteOutfit() {
    OutfitRecipe white =
        sailorIn("WhiteUniform", hex("#FBFBFF"), hex("#F1F1F7"), hex("#B9BCCE"), hex("#EEEEF4"));
    return white;
}

OutfitRecipe blackOutfit() {
    OutfitRecipe black =
        sailorIn("BlackUniform", hex("#2A2630"), hex("#1B191F"), hex("#C0283F"), hex("#1E1B22"));
    return black;
}

OutfitRecipe cryingOutfit() {
    OutfitRecipe crying =
        sailorIn("CryingGirl", hex("#E4E7E2"), hex("#8D99AC"), hex("#E4E7E2"), hex("#8D99AC"));
    crying.top.neckColor = hex("#9E6A74");  // faded, the same on whoever wears it
    crying.lower.hem = 0.36f;               // old-fashioned: well below the knee
    // Darkens the vertex colours of the top and the skirt at every detail level. The neckwear has
    // a fixed colour, so no separate, unstained ribbon piece is made.
    crying.stained = true;
    return crying;
}

}  // namespace

std::vector<OutfitRecipe> lockerRecipes() { return {whiteOutfit(), blackOutfit(), cryingOutfit()}; }

namespace {

OutfitRecipe suitOutfit() {
    OutfitRecipe suit = jacket("TeacherSuit", hex("#3A3D48"), hex("#F6F6F8"), hex("#3A3D48"));
    suit.top.neck = Neckwear::Tie;
    suit.top.neckColor = hex("#8A2E3C");
    return suit;
}

OutfitRecipe dressOutfit() {
    OutfitRecipe dress{
        "TeacherDress", plainTop(hex("#D8C6A8"), Collar::None), {Lower::LongSkirt, hex("#7A5446")}};
    dress.top.inner = hex("#F7E2E8");  // the blouse, in the cardigan's open front
    dress.top.openTo = 0.97f;
    dress.top.loose = 0.006f;
    dress.top.buttons = 3;
    dress.top.buttonColor = hex("#8A6A4A");
    dress.lower.hem = 0.24f;
    dress.lower.pleatDepth = 0.25f;
    dress.lower.shorts = hex("#5E4036");
    return dress;
}

OutfitRecipe policeOutfit() {
    OutfitRecipe police = jacket("Police", hex("#27355E"), hex("#A9C2DE"), hex("#27355E"));
    police.top.neck = Neckwear::Tie;
    police.top.neckColor = hex("#1E2746");
    // Replaces the two buttons set by jacket(), as the hem below replaces its 0.78; at 0.84 the
    // jacket is still worn over the trousers.
    police.top.buttons = 4;
    police.top.buttonColor = hex("#D5D9E0");
    police.top.hem = 0.84f;
    return police;
}

OutfitRecipe coatOutfit() {
    OutfitRecipe coat = jacket("TownCoat", hex("#C8B08A"), hex("#6E7C8C"), hex("#4A4F5C"));
    coat.top.hem = 0.76f;
    coat.top.loose = 0.016f;
    coat.top.buttons = 4;
    coat.top.buttonColor = hex("#5A4632");
    // beltSpan keeps its default, so the belt lies between 0.93 and 1.04.
    coat.top.belt = hex("#A88E66");
    return coat;
}

OutfitRecipe apronOutfit() {
    OutfitRecipe apron{"TownApron",
                       plainTop(hex("#9DB8D6"), Collar::Shirt),
                       {Lower::Trousers, hex("#5A4E44"), kNone, 0.08f}};
    apron.top.bib = hex("#F2EFE6");
    apron.top.sleeveEnd = 1.3f;
    apron.top.cuffLength = 0.1f;
    return apron;
}

OutfitRecipe trackOutfit() {
    OutfitRecipe track{"TownTracksuit",
                       plainTop(hex("#3E7C6A"), Collar::Stand),
                       {Lower::Trousers, hex("#3E7C6A"), kNone, 0.1f}};
    track.top.sideStripe = hex("#F4F4F4");
    // Without this the trim would stay at its white default.
    track.top.trim = hex("#3E7C6A");
    track.top.hem = 0.86f;
    track.top.loose = 0.008f;
    return track;
}

}  // namespace

std::vector<OutfitRecipe> adultRecipes() {
    return {suitOutfit(), dressOutfit(), policeOutfit(), coatOutfit(), apronOutfit(), trackOutfit()};
}

}  // namespace tov::kit
