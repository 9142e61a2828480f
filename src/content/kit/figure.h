#pragma once
// Figures: students and adults built in code on the one skeleton. A figure is an object with an
// "Armature" of bone objects and a "Body" child whose skinned mesh (body, limbs, hands, shoes,
// head, hair and clothes in one mesh, the face in the head's texture) follows them.

#include <string>
#include <vector>

#include "content/kit/skeleton.h"
#include "platform/render/mesh.h"
#include "platform/scene/object.h"

namespace tov {
class SkinnedMeshRenderer;
}

namespace tov::kit {

enum class HairStyle { Ponytail, Bob, Long, Short };

/// Everything that tells one figure from another.
struct FigureLook {
    std::string name = "Student";
    Build build = Build::Girl;
    float height = 1.6f;  ///< metres, soles to the top of the head
    Color skin = Color::hex("#FCE6D8");
    Color blush = Color::hex("#F59AA8");
    Color hair = Color::hex("#3B2C45");
    Color hairHighlight = Color::hex("#7A6590");
    HairStyle hairStyle = HairStyle::Bob;
    Color hairTie = Color::hex("#D6283F");  ///< the ribbon of a ponytail
    Color eyes = Color::hex("#5B3A78");     ///< the iris
    // The uniform: a sailor blouse, its collar and ribbon, a pleated skirt, knee socks, shoes.
    Color blouse = Color::hex("#FAFAFF");
    Color uniform = Color::hex("#2F3A66");  ///< collar, cuffs, skirt, shorts
    Color stripe = Color::hex("#FFFFFF");   ///< the line along the collar's edge
    Color ribbon = Color::hex("#D6283F");
    Color socks = Color::hex("#2A3158");
    Color shoes = Color::hex("#7A4A31");
    /// A pleated skirt with shorts under it; otherwise trousers of the uniform's colour.
    bool skirt = true;
};

/// The player: long dark hair in a high ponytail tied with a red ribbon.
FigureLook kyokoLook();

/// The mesh of a figure standing at rest on the skeleton `bones` (from skeletonFor), feet at the
/// origin, facing +Z. Its vertices are skinned to the bones by their index in that list.
/// `level` 0 is the close-up mesh (about 6,000 triangles); 1 and 2 are coarser, for a few metres
/// and far off.
MeshPtr figureMesh(const FigureLook& look, const std::vector<BoneSpec>& bones, int level = 0);
inline constexpr int kFigureLevels = 3;
/// The blend shape that shuts both eyes (weight 1).
inline constexpr const char* kBlinkShape = "Blink";
/// The animated number that sets it on a figure's body: clips key it on the path "Body".
inline constexpr const char* kBlinkProperty = "figure.blink";
/// The bones a figure of this look is skinned to: the shared skeleton (in the order of Bone), then
/// the chain its ponytail swings on, if it has one ("Ponytail1".."Ponytail4" under the head).
std::vector<BoneSpec> figureBones(const FigureLook& look);

struct Figure {
    Object* armature = nullptr;
    Object* body = nullptr;
    SkinnedMeshRenderer* renderer = nullptr;
    std::vector<Object*> bones;  ///< in the order of figureBones: the skeleton by Bone, then any hair chain
};

/// Builds the armature and body under `root` (which stands on the ground facing its forward).
/// The bones stand in the idle's first pose; an Animator on `root` moves them from there.
Figure buildFigure(Object& root, const FigureLook& look);

}  // namespace tov::kit
