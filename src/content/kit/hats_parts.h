#pragma once
// The shapes hats are made of, measured from the hat's base over the brow (girl's metres, the
// head's axis up). Not for use outside the figure kit.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "content/kit/figure_parts.h"
#include "content/kit/wardrobe.h"

namespace tov::kit {

using Loft = std::function<void(FigureMeshBuilder&, const PartContext&)>;
using LoftTable = std::map<std::string, Loft, std::less<>>;
/// The piece `name` of `table` on this build, lofted once at every level with uvs on the stain
/// picture's clean strip, and shared; an unknown name logs an error (`what` says of what) and
/// gives null.
const FigurePiece* smallPiece(const LoftTable& table, std::string_view name, Build build, const char* what);

/// Where a hat's base sits: its axis over the head's middle, at the brow.
Vec3 hatBase(const PartContext& c);

/// One section of a crown: `y` up and `z` forward of the base, `r` metres round.
struct CrownRing {
    float y, r, z = 0;
    Color color;
};
/// The crown through these sections, each point moved by `bend` (a beret's tilt, a witch hat's
/// drooping tip); `closed` shuts its top.
void addCrown(FigureMeshBuilder& b, const PartContext& c, const std::vector<CrownRing>& crown,
              const std::function<Vec3(Vec3)>& bend, bool closed);

/// A brim round the crown, `inner` to `outer` metres from the axis, its rim `droop` metres lower;
/// `front` reaches further out in front (a cap's peak).
struct Brim {
    float y = 0, inner = 0.12f, outer = 0.2f, front = 0, droop = 0, thickness = 0.008f;
    Color color;
};
void addBrim(FigureMeshBuilder& b, const PartContext& c, const Brim& brim);

/// A lock on the head (a band, an ear, a petal) facing out from the head's middle.
Lock headThing(const PartContext& c, std::vector<Vec3> path, float width, float thickness, Color colour);

void addBeret(FigureMeshBuilder& b, const PartContext& c);
void addCap(FigureMeshBuilder& b, const PartContext& c);
void addWitchHat(FigureMeshBuilder& b, const PartContext& c);
void addFlowerCrown(FigureMeshBuilder& b, const PartContext& c);
void addBunnyEars(FigureMeshBuilder& b, const PartContext& c);
void addStrawHat(FigureMeshBuilder& b, const PartContext& c);
void addPoliceCap(FigureMeshBuilder& b, const PartContext& c);

}  // namespace tov::kit
