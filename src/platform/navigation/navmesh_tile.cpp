#include "platform/navigation/navmesh_tile.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <memory>

#include "platform/navigation/navmesh_bake.h"

namespace tov::nav {
namespace {

struct FreeRecast {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using Owned = std::unique_ptr<T, FreeRecast>;

/// Recast's settings for one tile, in cells; the tile's box grows by a border so that the ground
/// near its edges is cut the same as its neighbours'.
rcConfig tileConfig(const Tiling& g, const NavBakeSettings& s, int tx, int tz) {
    rcConfig c{};
    c.cs = s.cellSize;
    c.ch = s.cellHeight;
    c.walkableSlopeAngle = s.maxSlope;
    c.walkableHeight = int(std::ceil(s.agentHeight / s.cellHeight));
    c.walkableClimb = int(std::floor(s.maxClimb / s.cellHeight));
    c.walkableRadius = int(std::ceil(s.agentRadius / s.cellSize));
    c.maxEdgeLen = int(12.0f / s.cellSize);  // 12 m: long edges are split so corridors keep their shape
    c.maxSimplificationError = 1.3f;         // cells
    c.minRegionArea = int(s.minIslandArea / (s.cellSize * s.cellSize));
    c.mergeRegionArea = int(9.0f / (s.cellSize * s.cellSize));  // 9 m²
    c.maxVertsPerPoly = 6;
    c.detailSampleDist = 6 * s.cellSize;
    c.detailSampleMaxError = s.cellHeight;
    c.tileSize = g.tileCells;
    c.borderSize = c.walkableRadius + 3;
    c.width = c.height = c.tileSize + 2 * c.borderSize;
    float tileWorld = float(g.tileCells) * s.cellSize, pad = float(c.borderSize) * s.cellSize;
    c.bmin[0] = g.lo.x + float(tx) * tileWorld - pad;
    c.bmin[1] = g.lo.y;
    c.bmin[2] = g.lo.z + float(tz) * tileWorld - pad;
    c.bmax[0] = g.lo.x + float(tx + 1) * tileWorld + pad;
    c.bmax[1] = g.hi.y;
    c.bmax[2] = g.lo.z + float(tz + 1) * tileWorld + pad;
    return c;
}

/// The solid columns of the tile, with low ceilings and kerbs sorted out. Ledges need no filter of
/// their own: a drop leaves the cell above it unconnected, and the erosion by the walker's radius
/// keeps the mesh back from it. (Recast's ledge filter would also cut stairs whose steps fall one
/// cell deep on the grid, seeing a step up and a step down beside the same cell as too steep.)
Owned<rcHeightfield> rasterize(rcContext& ctx, const Soup& soup, const rcConfig& c) {
    Owned<rcHeightfield> hf(rcAllocHeightfield());
    if (!hf || !rcCreateHeightfield(&ctx, *hf, c.width, c.height, c.bmin, c.bmax, c.cs, c.ch)) return nullptr;
    std::vector<int> tris;
    std::vector<unsigned char> areas;
    for (int t = 0; t < soup.triangles(); ++t) {
        const Vec4& f = soup.footprints[size_t(t)];
        if (f.z < c.bmin[0] || f.x > c.bmax[0] || f.w < c.bmin[2] || f.y > c.bmax[2]) continue;
        tris.insert(tris.end(), soup.indices.begin() + t * 3, soup.indices.begin() + t * 3 + 3);
        areas.push_back(soup.areas[size_t(t)]);
    }
    if (tris.empty()) return nullptr;
    const float* verts = &soup.vertices[0].x;
    if (!rcRasterizeTriangles(&ctx, verts, int(soup.vertices.size()), tris.data(), areas.data(),
                              int(areas.size()), *hf, c.walkableClimb))
        return nullptr;
    rcFilterLowHangingWalkableObstacles(&ctx, c.walkableClimb, *hf);
    rcFilterWalkableLowHeightSpans(&ctx, c.walkableHeight, *hf);
    return hf;
}

/// The walkable surface of the tile cut into regions, kept away from walls by the agent's radius.
Owned<rcCompactHeightfield> regions(rcContext& ctx, rcHeightfield& hf, const rcConfig& c) {
    Owned<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, c.walkableHeight, c.walkableClimb, hf, *chf)) return nullptr;
    if (!rcErodeWalkableArea(&ctx, c.walkableRadius, *chf)) return nullptr;
    if (!rcBuildDistanceField(&ctx, *chf)) return nullptr;
    if (!rcBuildRegions(&ctx, *chf, c.borderSize, c.minRegionArea, c.mergeRegionArea)) return nullptr;
    return chf;
}

TileData pack(const rcPolyMesh& pm, const rcPolyMeshDetail& dm, const NavBakeSettings& s, int tx, int tz) {
    for (int i = 0; i < pm.npolys; ++i) pm.flags[i] = pm.areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;
    dtNavMeshCreateParams p{};
    p.verts = pm.verts;
    p.vertCount = pm.nverts;
    p.polys = pm.polys;
    p.polyAreas = pm.areas;
    p.polyFlags = pm.flags;
    p.polyCount = pm.npolys;
    p.nvp = pm.nvp;
    p.detailMeshes = dm.meshes;
    p.detailVerts = dm.verts;
    p.detailVertsCount = dm.nverts;
    p.detailTris = dm.tris;
    p.detailTriCount = dm.ntris;
    p.walkableHeight = s.agentHeight;
    p.walkableRadius = s.agentRadius;
    p.walkableClimb = s.maxClimb;
    p.tileX = tx;
    p.tileY = tz;
    rcVcopy(p.bmin, pm.bmin);
    rcVcopy(p.bmax, pm.bmax);
    p.cs = s.cellSize;
    p.ch = s.cellHeight;
    p.buildBvTree = true;
    TileData out;
    if (!dtCreateNavMeshData(&p, &out.data, &out.size)) return {};
    out.polygons = pm.npolys;
    return out;
}

}  // namespace

void Soup::indexBounds() {
    footprints.resize(size_t(triangles()));
    for (int t = 0; t < triangles(); ++t) {
        Vec3 a = vertex(t, 0), b = vertex(t, 1), c = vertex(t, 2);
        Vec3 lo = glm::min(a, glm::min(b, c)), hi = glm::max(a, glm::max(b, c));
        footprints[size_t(t)] = {lo.x, lo.z, hi.x, hi.z};
    }
}

TileData bakeTile(const Soup& soup, const Tiling& g, const NavBakeSettings& s, int tx, int tz) {
    rcContext ctx(false);
    rcConfig c = tileConfig(g, s, tx, tz);
    Owned<rcHeightfield> hf = rasterize(ctx, soup, c);
    if (!hf) return {};
    Owned<rcCompactHeightfield> chf = regions(ctx, *hf, c);
    hf.reset();
    if (!chf) return {};
    Owned<rcContourSet> cs(rcAllocContourSet());
    if (!cs || !rcBuildContours(&ctx, *chf, c.maxSimplificationError, c.maxEdgeLen, *cs) || cs->nconts == 0)
        return {};
    Owned<rcPolyMesh> pm(rcAllocPolyMesh());
    if (!pm || !rcBuildPolyMesh(&ctx, *cs, c.maxVertsPerPoly, *pm) || pm->npolys == 0) return {};
    Owned<rcPolyMeshDetail> dm(rcAllocPolyMeshDetail());
    if (!dm || !rcBuildPolyMeshDetail(&ctx, *pm, *chf, c.detailSampleDist, c.detailSampleMaxError, *dm))
        return {};
    return pack(*pm, *dm, s, tx, tz);
}

}  // namespace tov::nav
