#pragma once
// What an outfit is made of: a recipe of a top (its collar, sleeves, neckwear and buttons) and what
// is worn below it (a pleated skirt on springs, a long skirt, trousers or shorts). The clothes
// files loft each recipe into the wardrobe's pieces. Not for use outside the figure kit.

#include <vector>

#include "content/kit/figure_parts.h"
#include "content/kit/wardrobe.h"

namespace tov::kit {

enum class Collar { None, Sailor, Stand, Lapels, Shirt, Hood, Round, Crossed };
enum class Neckwear { None, Ribbon, Bow, Tie };
enum class Lower { None, Skirt, LongSkirt, Trousers, Shorts };

struct TopRecipe {
    Color body = Color::hex("#FAFAFF");
    Color sleeve = Color::hex("#FAFAFF");
    Color cuff = Color::hex("#2F3A66");
    Color collar = Color::hex("#2F3A66");
    Color trim = Color::hex("#FFFFFF");  ///< the collar's stripe, a neckline's band, a hem's ribbing
    /// What shows in an open front (a shirt under a jacket); alpha 0: the front is closed.
    Color inner{0, 0, 0, 0};
    float openTo = 1.06f;  ///< girl's metres: how far down an open front reaches
    float hem = 0.90f;     ///< girl's metres: where the top ends, tucked in or over the hips
    /// Along the arm (0 shoulder, 1 elbow, 2 wrist): where the sleeve ends; its cuff is the last
    /// part of it. 0: no sleeves.
    float sleeveEnd = 1.9f;
    float cuffLength = 0.22f;     ///< along the arm, as sleeveEnd
    float flare = 0;              ///< how much wider a sleeve grows toward its end (a yukata's)
    float loose = 0;              ///< metres a top stands off the body: a jacket over a shirt
    Collar style = Collar::None;  ///< the collar's shape; `collar` is its colour
    Neckwear neck = Neckwear::None;
    /// White: the neckwear takes the look's ribbon colour (the year it shows) through its material.
    Color neckColor{1, 1, 1, 1};
    int buttons = 0;
    Color buttonColor = Color::hex("#E8C25A");
    /// A band round the waist (an obi, a dress's sash); alpha 0: none.
    Color belt{0, 0, 0, 0};
    Vec2 beltSpan{0.93f, 1.04f};  ///< girl's metres: the belt's bottom and top
    /// A bib over the front below the chest (overalls, an apron); alpha 0: none.
    Color bib{0, 0, 0, 0};
    /// Two stripes down each sleeve and side (a tracksuit); alpha 0: none.
    Color sideStripe{0, 0, 0, 0};
    /// Worn over a skirt's waist (a sweater, a blazer): its hem stands clear of the skirt.
    bool overSkirt = false;
};

struct LowerRecipe {
    Lower kind = Lower::Skirt;
    Color color = Color::hex("#2F3A66");
    Color check{0, 0, 0, 0};               ///< a plaid's crossing lines; alpha 0: plain
    float hem = 0.525f;                    ///< girl's metres: a skirt's hem, or where trousers or shorts end
    float pleatDepth = 1;                  ///< 1 knife pleats; less a softer fall
    Color shorts = Color::hex("#2A3158");  ///< under a skirt, so that nothing shows
    /// Metres the waist stands off the body: out over a tucked-in top, in under one worn over.
    float waist = 0.008f;
};

struct OutfitRecipe {
    const char* name;
    TopRecipe top;
    LowerRecipe lower;
    bool stained = false;  ///< water stains: the crying girl's old uniform
};

/// The recipe of a named outfit on a build ("Uniform" is not one: it names a uniform by look);
/// null when there is none.
const OutfitRecipe* outfitRecipe(std::string_view name, Build build);

/// Metres a top stands off the torso at height y (girl's metres).
float topOffset(const TopRecipe& t, float y);
/// The top's body, sleeves, collar, buttons, belt and fixed-colour neckwear.
void addTop(FigureMeshBuilder& b, const PartContext& c, const TopRecipe& top);
void addSleeves(FigureMeshBuilder& b, const PartContext& c, const TopRecipe& top);
void addCollarOf(FigureMeshBuilder& b, const PartContext& c, const TopRecipe& top);
void addNeckwear(FigureMeshBuilder& b, const PartContext& c, const TopRecipe& top, Color color);
void addButtons(FigureMeshBuilder& b, const PartContext& c, const TopRecipe& top);
/// A flat band lying on the torso through `points` (angle from the front in degrees, height in
/// girl's metres), `width` metres wide, `lift` metres off the surface.
void addBand(FigureMeshBuilder& b, const PartContext& c, const std::vector<Vec2>& points, float width,
             float lift, Color colour, float thickness = 0.004f, float taper = 0);
/// The straps of a bib, over the shoulders to the back of the waist.
void addStraps(FigureMeshBuilder& b, const PartContext& c, const TopRecipe& t);
void addSailorCollar(FigureMeshBuilder& b, const PartContext& c, const TopRecipe& top);
/// Where a sailor collar's V meets in front (girl's metres), where its ribbon is tied.
inline constexpr float kSailorKnotY = 1.175f;

/// What is worn below; a skirt's pleats are skinned to the chains of skirtBones.
void addLower(FigureMeshBuilder& b, const PartContext& c, const LowerRecipe& lower);
void addSkirt(FigureMeshBuilder& b, const PartContext& c, const LowerRecipe& lower);
/// The chains of bones a skirt's pleats hang from, round the hips, and their springs.
/// A point of a skirt's surface `d` girl's metres below its waist at `angle` degrees from the
/// front, pleats included, `lift` metres out from it.
Vec3 skirtPoint(const PartContext& c, float d, float angle, float lift = 0);
inline constexpr float kSkirtWaist = 1.03f;  ///< girl's metres
inline constexpr int kSkirtChains = 12;
/// Links in each chain: enough that a thigh raised in a run cannot pass between two of them, and
/// few enough that the skeleton and every chain stay within the bones a renderer takes (64).
inline int skirtLinks(const LowerRecipe&) { return 3; }
void addSkirtBones(FigurePiece& piece, const PartContext& c, const LowerRecipe& lower);

/// The torso's skin weights at height y (girl's metres), as the body under the cloth has them.
Skin clothSkin(const PartContext& c, float y);
/// A section of the torso at height y, `offset` metres out from its surface.
Ring torsoRing(const PartContext& c, float y, float offset);
/// Degrees round from the front toward the right, for a loft's angle (0 at the side, +front).
inline float fromFront(float loftAngle) {
    float d = 90 - loftAngle * kRad2Deg;
    return d > 180 ? d - 360 : d < -180 ? d + 360 : d;
}

/// Gives every vertex its place on the stain picture: round the body and down it, so one stain
/// picture lands alike on every outfit. `plain`: every vertex on the picture's clean strip.
void mapStains(Mesh& mesh, float standard, bool plain);
/// Darkens the cloth in soft blotches and a tide line toward its hems, as if soaked and dried.
void waterStain(Mesh& mesh, float standard);

}  // namespace tov::kit
