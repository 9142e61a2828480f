#pragma once
// The wardrobe: every hair style, outfit, hat and face a figure can wear, by name, and the pieces
// of mesh they are made of. A piece is built once per build and shared by every figure that wears
// it; it is skinned to the skeleton of its build at the build's standard height, followed by any
// bones of its own (a ponytail's chain, a skirt's pleats) that swing on springs.
//
// Clothes, hats and accessories keep their own colours in their vertices (a uniform is the same
// on everyone). Hair is painted through its texture: strands along the uvs, a lighter band, in
// grey for any colour; the figure's hair material carries the look's colours in a picture made
// by hairPicture, or the grey one tinted by the material's colour when the player picks a tint.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "content/kit/figure.h"
#include "platform/image/image.h"

namespace tov::kit {

/// A chain of bones that swings: hair, a ribbon's tails, a skirt's pleats.
struct SpringChainSpec {
    int first = 0;  ///< index of its first bone in the piece's own bones
    int count = 0;  ///< bones in the chain, each the first child of the one before
    float stiffness = 40, damping = 5, inertia = 0.5f, radius = 0.02f;
    bool skirt = false;  ///< kept outside the thighs rather than off the head and back
};

/// One piece of a figure, in its levels of detail.
struct FigurePiece {
    std::string name;
    /// Level 0 close up (a few thousand triangles for the whole figure), 1 at a few metres, 2 far.
    std::array<MeshPtr, kFigureLevels> levels;
    /// Hair only: the ties at the head (a tail's bow or band, a bun's band) by level, drawn apart
    /// from the hair so that a hat worn over them can hide them. Null where the style has none.
    std::array<MeshPtr, kFigureLevels> ties;
    /// Bones of its own, after the skeleton's: a parent below BoneCount is a skeleton bone, at or
    /// above it the piece's own bone (parent - BoneCount). Positions at the standard height.
    std::vector<BoneSpec> bones;
    std::vector<SpringChainSpec> springs;
    /// The picture the piece's uvs point into (hair strands, cloth weave, a plaid): a white
    /// texel where it is plain. Null: none. For blood, `bloody` holds the same with its stains,
    /// stage by stage (element 0 clean).
    ImagePtr texture;
    std::vector<ImagePtr> bloody;
    /// The look's colour the piece is tinted with ("hair", "skin", "ribbon", or "" for its own
    /// colours).
    std::string tint;
    bool tintable = false;  ///< a hair the player may colour herself
    /// The parts of the body this piece hides, which are then not drawn under it (a blouse over
    /// the body costs triangles and fights it for pixels): "Torso" (below the neckline), "Arms"
    /// (shoulder to the cuff), "Thighs" (hips to above the knee: shorts, a skirt's lining),
    /// "Legs" (hips to the ankle: trousers). Outfits list what each of their pieces covers.
    std::vector<std::string> covers;
};

// --- hair ------------------------------------------------------------------------------------

/// Twelve girls' styles, then six boys'. Each gives its silhouette from behind.
const std::vector<std::string>& girlHairStyles();
const std::vector<std::string>& boyHairStyles();
/// The hair of this style on a head of this build; an unknown style logs an error and gives null.
const FigurePiece* hairPiece(std::string_view style, Build build);
/// The strand picture of hair in these colours (the piece's `texture` is the same in grey, its
/// ties white), with `tie` the colour of every ribbon, band and bow in the hair. Made once per
/// set of colours.
ImagePtr hairPicture(Color base, Color highlight, Color tie);
/// Blood in hair of these colours: the strand picture clean (element 0), then with more and more
/// of its strands matted crimson, stage by stage as for clothes.
const std::vector<ImagePtr>& hairStainPictures(Color base, Color highlight, Color tie);

// --- clothes ---------------------------------------------------------------------------------

/// Everything a figure can wear over its body: "Uniform" (the school's in force), the three
/// girls' and three boys' uniforms by name, "Gym", six store outfits, the locker's
/// "WhiteUniform" and "BlackUniform", "CryingGirl", and the adults' ("TeacherSuit",
/// "TeacherDress", "Police", the townspeople's).
const std::vector<std::string>& clothesItems();
/// The school uniforms in the order the uniform choice offers them.
const std::vector<std::string>& girlUniforms();
const std::vector<std::string>& boyUniforms();
/// The six outfits of the store, and its six hats.
const std::vector<std::string>& storeOutfits();
const std::vector<std::string>& hatItems();
/// The pieces of an outfit on this build: its "Top", a "Ribbon" or "Tie" tinted with the look's
/// ribbon colour where it has one, and its "Skirt" (with the springs of its pleats), "Trousers" or
/// "Shorts". An unknown name logs an error and gives an empty list.
const std::vector<const FigurePiece*>& clothesPieces(std::string_view item, Build build);
/// Blood on clothes: the picture every outfit piece's uvs point into, laid round the body, clean
/// (element 0) then stained stage by stage with flat crimson spatter. Each outfit piece's
/// `texture` is the clean one and its `bloody` these.
inline constexpr int kClothesStainStages = 4;
const std::vector<ImagePtr>& clothesStainPictures();
const FigurePiece* hatPiece(std::string_view hat, Build build);
/// The small things a look may list in its accessories.
const std::vector<std::string>& accessoryItems();
const FigurePiece* accessoryPiece(std::string_view accessory, Build build);

// --- faces -----------------------------------------------------------------------------------

/// The six faces: how eyes, brows and mouth are drawn ("Gentle" first, the default).
const std::vector<std::string>& faceStyles();

}  // namespace tov::kit
