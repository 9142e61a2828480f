#pragma once
// Inside the navigation folder only: turns a triangle soup into a tiled Detour mesh.

#include <DetourNavMesh.h>

#include <memory>

#include "platform/navigation/navigation.h"

namespace tov::nav {

struct MeshDeleter {
    void operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
};
using MeshPtr = std::unique_ptr<dtNavMesh, MeshDeleter>;

/// Polygon flag of walkable ground; every query filter includes it.
inline constexpr unsigned short kWalkableFlag = 1;

/// Bakes the mesh and fills `report`; null when nothing walkable was found.
MeshPtr bakeMesh(const NavBuildInput& input, NavBakeReport& report);

}  // namespace tov::nav
