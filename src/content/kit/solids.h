#pragma once
// Solid shapes at any angle for held things and plants: tubes between two points, flat outlines
// given a thickness (blades, guitar bodies) and outlines made of overlapping round and square pieces.

#include <vector>

#include "content/kit/builder.h"

namespace tov::kit {

/// A round tube from `a` to `b`, `r0` wide at `a` and `r1` at `b`, smooth sided; `caps` closes
/// its ends with flat discs.
void tube(MeshBuilder& m, Vec3 a, Vec3 b, float r0, float r1, int sides, Color color, bool caps = true);

/// A flat shape whose outline lies in the plane through `origin` spanned by `u` and `v` (outline
/// points are in metres along them), given a thickness across that plane. `thickness` holds one
/// value for every outline point, so a blade is thick at its back and thin at its edge. Every
/// point of the outline must be seen from `centre` (the shape is star-shaped round it).
void plate(MeshBuilder& m, Vec3 origin, Vec3 u, Vec3 v, const std::vector<Vec2>& outline, Vec2 centre,
           const std::vector<float>& thickness, Color color);

/// A piece of an outline: a circle (`half.y` unused, `half.x` its radius) or a rectangle.
struct OutlinePiece {
    Vec2 centre;
    Vec2 half;
    bool round = true;
};
/// The rim of the union of pieces, seen from `from` (which must lie inside each of them), as
/// `samples` points in turn round it.
std::vector<Vec2> unionOutline(const std::vector<OutlinePiece>& pieces, Vec2 from, int samples);

}  // namespace tov::kit
