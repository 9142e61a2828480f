#pragma once
// The steps of building a figure: its materials, its renderers on the shared pieces, the hair's
// springs and the marker points. Not for use outside the figure kit.

#include <string_view>

#include "content/kit/figure.h"

namespace tov {
class Engine;
class Ragdoll;
}  // namespace tov

namespace tov::kit {

struct FigurePiece;

struct FigureMaterials {
    MaterialPtr body, face, hair, cloth, ribbon;
};
/// The look's materials: shared by every figure of the same colours, or the figure's own.
FigureMaterials figureMaterials(const FigureLook& look, bool own);

/// Lets clips shut a figure's eyes by name, whichever level of detail its face shows.
void registerBlink(Engine& engine);

/// A skinned renderer on `o` drawing the three levels, on the figure's bones then `extraBones`.
SkinnedMeshRenderer& addSkinned(Object& o, const std::array<MeshPtr, kFigureLevels>& levels,
                                MaterialPtr material, const Figure& f, float height,
                                const std::vector<Object*>& extraBones = {});

void addBodyAndFace(Figure& f, const FigureLook& look, const FigureOptions& options);
std::vector<Object*> addHairs(Object& hairs, Figure& f, const FigureLook& look, const FigureOptions& options,
                              const MaterialPtr& material);
/// The outfits; a piece tinted "ribbon" takes the look's ribbon colour through its material.
std::vector<Object*> addOutfits(Object& clothes, Figure& f, const FigureLook& look,
                                const FigureOptions& options, const FigureMaterials& materials);
std::vector<Object*> addHats(Object& hats, Figure& f, const FigureLook& look, const FigureOptions& options,
                             const MaterialPtr& material);
/// The body parts the pieces of this outfit hide (a mask of cover bits).
unsigned outfitCover(std::string_view outfit, Build build);
/// Gives each outfit under "Clothes" the body it leaves visible, shown while it is worn.
void coverBody(Figure& f, Build build);
/// The ragdoll on the figure's bones, asleep (kinematic) until a rule switches it on.
Ragdoll& addRagdoll(Figure& f, const FigureLook& look);
/// Target, FacePoint, CameraPlace and FootRay, placed for the role at the look's height.
void placeMarkers(Figure& f, const FigureLook& look, FigureOptions::Role role);

}  // namespace tov::kit
