#pragma once
// The weapons the player can pick up: a kitchen knife, a chainsaw, a guitar (bare or in its case),
// an axe and a shovel. Each is one small mesh drawn with an outline, like everything held, and a
// list of pictures by blood stage: 0 clean, then bloodier, in flat crimson shapes.
//
// The grip frame, in which every weapon mesh is built: the origin is the middle of the fist round
// the handle; +Z runs along the handle toward the working end (blade, head, bar, body); -Y is the
// way the edge or striking face looks (the back of a blade is +Y); X crosses the blade's flat.
// A guitar case, held by the handle on its side, hangs down along -Y with its length along Z.
//
// In the hand: every figure has a grip point under each hand bone, "RightGrip" under "RightHand"
// and "LeftGrip" under "LeftHand", where the grip frame of a held thing sits: the handle in the
// closed palm. holdWeapon() puts a weapon there. A hand bone stands untwisted at rest with the arm
// hanging, fingers along -Y; the closed fist's hole then runs along the bone's +Z, so the working
// end points ahead of the hand and the edge down, in either hand.

#include <string>
#include <vector>

#include "content/kit/skeleton.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/scene.h"

namespace tov::kit {

enum class WeaponKind { Knife, Chainsaw, Guitar, GuitarCase, Axe, Shovel };
inline constexpr WeaponKind kWeaponKinds[] = {WeaponKind::Knife,  WeaponKind::Chainsaw,
                                              WeaponKind::Guitar, WeaponKind::GuitarCase,
                                              WeaponKind::Axe,    WeaponKind::Shovel};

struct WeaponModel {
    std::string name;
    MeshPtr mesh;  ///< in the grip frame, metres; colours come from the stage pictures
    /// By blood stage: 0 clean, then 3 bloodier. The mesh's texture coordinates map onto each.
    std::vector<TexturePtr> bloodStages;
    Bounds handle;  ///< the part the fist closes round, grip frame
};

/// The name a weapon's object goes by in a scene, which scripts and the inventory find it by:
/// "Knife", "Chainsaw", "Guitar" (bare or in its case), "Axe", "Shovel".
const char* weaponObjectName(WeaponKind kind);
/// The shared model of a kind, built the first time it is asked for.
const WeaponModel& weaponModel(WeaponKind kind);
/// A new outlined material showing `stage` (clamped to the stages there are).
MaterialPtr weaponMaterial(const WeaponModel& model, int stage = 0);
/// Shows another stage on a material made by weaponMaterial().
void showBloodStage(Material& material, const WeaponModel& model, int stage);

/// Where the grip frame sits in a hand bone of a figure `figureHeight` metres tall whose hand bone is
/// not scaled with it (a figure's armature is scaled: its grip points use the build's standard height).
Vec3 heldOffset(float figureHeight);
Quat heldRotation();
/// The weapon as a drawn object named weaponObjectName() under `parent`: in the hand when `parent` is the
/// hand bone (then pass the figure's height), or lying free when it is a scene's root (figureHeight 0).
Object& addWeapon(Scene& scene, Object* parent, WeaponKind kind, float figureHeight = 0, int stage = 0);

/// The two hands a thing is held in.
enum class Hand { Right, Left };
/// "RightGrip" or "LeftGrip": the grip point's name under the hand bone.
const char* gripName(Hand hand);
/// Makes the grip point under a hand bone of a figure of `build` (buildFigure makes both).
Object& addGrip(Scene& scene, Object& handBone, Hand hand, Build build);
/// The grip point of a figure's hand: under its "RightHand" or "LeftHand" bone, made there if the
/// figure was built without one. Null when the figure has no such hand.
Object* gripOf(Object& figure, Hand hand = Hand::Right, Build build = Build::Girl);
/// Puts a weapon in a figure's hand: a new drawn object named weaponObjectName() at the grip point,
/// its handle in the palm, the working end ahead of the fist and the edge down. Whatever the hand
/// held before is taken away. Null when the figure has no such hand.
Object* holdWeapon(Object& figure, WeaponKind kind, Hand hand = Hand::Right, int stage = 0);
/// What a figure's hand holds at its grip point, or null.
Object* heldIn(Object& figure, Hand hand = Hand::Right);
/// Empties a figure's hand.
void dropHeld(Object& figure, Hand hand = Hand::Right);

}  // namespace tov::kit
