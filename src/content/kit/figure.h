#pragma once
// Figures: students and adults built in code on the one skeleton, each from one row of a table
// (FigureLook). A figure is an object whose children are, by index:
//
//   0 "Body"        the skinned body (skin, neck, hands, legs, shoes), its levels of detail
//   1 "Armature"    the pelvis: its child 0 is the bone "Hips", under which the skeleton hangs
//   2 "Target"      a teacher's game-over camera looks here (head height); on others the chest
//   3 "FacePoint"   a student's face (the reaction camera looks at it); on a teacher the place
//                   the game-over camera stands, in front of the face
//   4 "Clothes"     one child per outfit (uniforms first); only the worn one is active
//   5 "CameraPlace" where a student's reaction camera stands, in front of the face
//   6 "Hairs"       one child per hair style the figure can wear; only the worn one is active.
//                   A style tied up has a child "Ties" (its bows and bands), hidden under a hat
//   7 "Hats"        one child per hat; none, or the worn one, is active
//   8 "FootRay"     where a walker's footstep ray starts (between the feet, at the knees)
//
// The head and face are one skinned mesh, "Face", with a material of its own (its texture is the
// face picture, swapped for other faces and for blood) and the blend shapes of the expressions.
// It hangs under the Body unless the scene asks for it elsewhere. The hand bones are "LeftHand"
// and "RightHand"; with a ragdoll they carry box colliders.
//
// Every mesh is built once per build and shared: a figure of another height is the same figure,
// its armature scaled. Colours come from the table row through the materials.

#include <array>
#include <string>
#include <vector>

#include "content/kit/skeleton.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/object.h"

namespace tov {
class Ragdoll;
class SkinnedMeshRenderer;
}  // namespace tov

namespace tov::kit {

inline constexpr int kFigureLevels = 3;

/// The children of a figure's root, by index: the game's rules find them so.
namespace child {
inline constexpr int Body = 0, Armature = 1, Target = 2, FacePoint = 3, Clothes = 4, CameraPlace = 5,
                     Hairs = 6, Hats = 7, FootRay = 8, Count = 9;
}

/// Everything that tells one figure from another: one row of the cast's table.
struct FigureLook {
    std::string name = "Student";
    Build build = Build::Girl;
    float height = 1.6f;  ///< metres, soles to the top of the head
    Color skin = Color::hex("#FCE6D8");
    Color blush = Color::hex("#F59AA8");
    /// One of faceStyles(): the shape of the eyes, brows and mouth drawn on the face.
    std::string face = "Gentle";
    Color eyes = Color::hex("#5B3A78");  ///< the iris
    /// One of girlHairStyles() or boyHairStyles() (adults wear either), or "" for none.
    std::string hair = "Bob";
    Color hairColor = Color::hex("#3B2C45");
    Color hairHighlight = Color::hex("#7A6590");
    Color hairTie = Color::hex("#D6283F");  ///< ribbons, bands and ties in the hair
    /// One of clothesItems(): what the figure wears. "Uniform" is the school's uniform in force
    /// (girls' or boys' by build, `uniform` of the three).
    std::string clothes = "Uniform";
    int uniform = 0;
    Color ribbon = Color::hex("#D6283F");  ///< a uniform's ribbon or tie: the year it shows
    /// One of hatItems(), or "" for none.
    std::string hat;
    /// Small things worn: "Glasses", "Hairclip", "Headband", "Bandage", "Earrings", "Mole".
    std::vector<std::string> accessories;
};

/// The animated number that shuts a figure's eyes (0 open, 1 shut): clips key it on the path
/// "Body", and it moves the "Blink" shape of the figure's "Face".
inline constexpr const char* kBlinkProperty = "figure.blink";

/// The player: long dark hair in a high ponytail tied with a red ribbon.
FigureLook kyokoLook();

/// What the scene wants of a figure beyond its look.
struct FigureOptions {
    enum class Role { Student, Teacher, Other };
    Role role = Role::Student;
    /// Outfits to build under "Clothes" besides the worn one (the player's store outfits, the
    /// locker's white and black uniforms), in this order, which the rules index; the worn one
    /// leads when it is not among them. With `allUniforms`, the
    /// group "Uniform" comes first, holding the build's three school uniforms, the chosen one
    /// (`FigureLook::uniform`, or the worn one) active.
    bool allUniforms = false;
    std::vector<std::string> clothes;
    /// Hair styles to build under "Hairs" besides the worn one, in this order (the worn one leads
    /// when it is not among them).
    std::vector<std::string> hairs;
    /// Hats to choose from under "Hats", after an empty "No hat" that is the choice 0.
    std::vector<std::string> hats;
    /// Ragdoll bodies, joints and the hands' box colliders, asleep until a rule wakes them.
    bool ragdoll = false;
    /// Where the "Face" object hangs; null: under the Body.
    Object* faceParent = nullptr;
    /// Materials of the figure's own (the player's: blood and tints change them) instead of the
    /// ones shared by every figure of the same colours.
    bool ownMaterials = false;
};

struct Figure {
    Object* root = nullptr;
    Object* body = nullptr;
    Object* armature = nullptr;
    Object* face = nullptr;
    SkinnedMeshRenderer* bodyRenderer = nullptr;
    SkinnedMeshRenderer* faceRenderer = nullptr;
    MaterialPtr bodyMaterial, faceMaterial;
    /// In the order of figureBones(): the skeleton by Bone.
    std::vector<Object*> bones;
    /// The children of "Clothes", "Hairs" and "Hats", in the order they were asked for. With
    /// `allUniforms`, clothes[0] is "Uniform", the group the school's uniforms hang in.
    std::vector<Object*> clothes, hairs, hats;
    /// The school's uniforms of the build under "Uniform", in the uniform choice's order (empty
    /// without `allUniforms`): the chosen one active, the group shown while it is worn.
    std::vector<Object*> uniforms;
    /// With `options.ragdoll`: on the root, asleep until a rule calls setSimulated(true).
    Ragdoll* ragdoll = nullptr;
};

/// Builds the figure under `root` (which stands on the ground facing its forward). The bones
/// stand in the idle's first pose; an Animator on `root` moves them from there.
Figure buildFigure(Object& root, const FigureLook& look, const FigureOptions& options = {});
/// The child of a hair style that holds the ties at its head (bows, bands), hidden under a hat.
inline constexpr const char* kHairTiesName = "Ties";
/// Puts on one of the figure's hats by name ("" for none), showing the hair's ties only bare-headed.
void wearHat(Figure& f, const std::string& hat);

/// The skeleton's bones for this build at its standard height (see standardHeight).
std::vector<BoneSpec> figureBones(Build build);
/// The height every mesh of a build is made at; other heights scale the armature.
float standardHeight(Build build);

}  // namespace tov::kit
