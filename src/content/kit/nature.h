#pragma once
// Trees and plants for yards, gardens and streets. Crowns are clusters of soft balls whose normals
// bend toward the crown's middle, so that the light falls on a crown as on one round mass and it
// never looks cut from facets; trunks and boughs show beneath. Each writes into a scenery mesh
// (vertex colours only) standing on the ground at `at`.

#include <cstdint>

#include "content/kit/builder.h"

namespace tov::kit {

/// The colours of the garden.
namespace greens {
inline const Color blossom = Color::hex("#F9C1D4");
inline const Color leaf = Color::hex("#86C46B");
inline const Color leafDark = Color::hex("#5E9E4E");
inline const Color pine = Color::hex("#4F8F66");
inline const Color bark = Color::hex("#6E5247");
}  // namespace greens

// Trees come in two levels of detail: 0 for the grounds, where they are seen close (at most
// 1,500 triangles), and 1 for far off, over a wall or across a street (about a third of that).

/// A cherry in full blossom, `height` metres to its crown's top: a short trunk forking into boughs
/// under a wide, low crown of pink clusters.
void cherryTree(MeshBuilder& m, Vec3 at, float height, uint32_t seed, int level = 0);
/// A broadleaf tree with a round green crown on a taller trunk.
void roundTree(MeshBuilder& m, Vec3 at, float height, uint32_t seed, int level = 0);
/// A pine: tiers of dark needles narrowing to a point.
void pineTree(MeshBuilder& m, Vec3 at, float height, uint32_t seed, int level = 0);
/// How wide a tree's crown spreads from its trunk, metres (for shade and fallen petals).
float crownReach(float height, bool cherry);

/// A shrub of a few soft clusters, `size` across, tall and deep; `flowers` dots it with blooms.
void bush(MeshBuilder& m, Vec3 at, Vec3 size, Color color, uint32_t seed, bool flowers = false);
/// A clipped hedge from `a` to `b` on the ground, `height` tall and `depth` thick, with a soft
/// lumpy top and sides.
void hedgeRow(MeshBuilder& m, Vec3 a, Vec3 b, float height, float depth, uint32_t seed);
/// A round bed of dark soil edged with stones, tufts of green and flowers of a few colours.
void flowerBed(MeshBuilder& m, Vec3 at, float radius, uint32_t seed);
/// A soft ball whose normals lean toward pointing away from `heart` by `bend` (0..1): one cluster
/// of a crown, hedge or bush. `speckle` mottles its colour, paler and deeper by turns.
void cluster(MeshBuilder& m, Vec3 centre, Vec3 radii, Vec3 heart, float bend, uint32_t seed, Color color,
             int rings = 6, int segments = 10, float speckle = 0.1f);

}  // namespace tov::kit
