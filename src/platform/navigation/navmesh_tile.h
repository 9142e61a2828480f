#pragma once
// Inside the navigation folder only: the bake of one tile of the walkable mesh.

#include <vector>

#include "platform/navigation/navigation.h"

namespace tov::nav {

/// The level's triangles, each marked walkable or not, with its footprint on the ground plane.
struct Soup {
    const std::vector<Vec3>& vertices;
    const std::vector<int>& indices;
    std::vector<unsigned char> areas;  // one per triangle
    std::vector<Vec4> footprints;      // min x, min z, max x, max z of each triangle

    int triangles() const { return int(indices.size() / 3); }
    Vec3 vertex(int triangle, int corner) const {
        return vertices[size_t(indices[size_t(triangle * 3 + corner)])];
    }
    void indexBounds();
};

/// The level's box cut into square tiles on the ground plane.
struct Tiling {
    Vec3 lo{0}, hi{0};
    int tileCells = 0;  // cells along a tile's side
    int tilesX = 0, tilesZ = 0;
};

/// A baked tile in Detour's format, owned by whoever holds it until the mesh takes it.
struct TileData {
    unsigned char* data = nullptr;
    int size = 0;
    int polygons = 0;
};

/// Bakes tile (tx, tz); empty when it holds no walkable ground. Safe to call from several threads.
TileData bakeTile(const Soup& soup, const Tiling& tiling, const NavBakeSettings& settings, int tx, int tz);

}  // namespace tov::nav
