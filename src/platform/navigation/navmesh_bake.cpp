/*
 * Turns a triangle soup into a tiled Detour mesh, or copies the mesh of an earlier bake when the
 * input is the same. bakeMesh checks the input and asks reuse for a kept bake; failing that, it
 * marks the walkable triangles, lays a grid of tiles over the level, bakes them on several threads
 * and adds them to the mesh on the calling thread. The bytes of the added tiles go into a short
 * list of kept bakes, shared between calls and guarded by a mutex.
 */
#include "platform/navigation/navmesh_bake.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/log/log.h"
#include "platform/navigation/navmesh_tile.h"

namespace tov::nav {
namespace {

int nextPow2(int v) {
    int p = 1;
    while (p < v) p <<= 1;
    return p;
}

int log2Floor(int v) {
    int b = 0;
    while ((1 << (b + 1)) <= v) ++b;
    return b;
}

/// Ground a walker can stand on: steep faces are not, nor are degenerate ones. Either winding counts,
/// so faces pointing down mark ground too; the ceiling test drops any that have no room above.
std::vector<unsigned char> markWalkable(const Soup& soup, float maxSlopeDeg) {
    // n.y / len is the cosine of a face's tilt, so a limit of 60 degrees passes faces with at
    // least 0.5.
    float minUp = std::cos(maxSlopeDeg * kDeg2Rad);
    std::vector<unsigned char> areas(soup.triangles(), RC_NULL_AREA);
    for (int t = 0; t < soup.triangles(); ++t) {
        Vec3 a = soup.vertex(t, 0), b = soup.vertex(t, 1), c = soup.vertex(t, 2);
        Vec3 n = glm::cross(b - a, c - a);
        float len = glm::length(n);
        if (len > 1e-9f && std::abs(n.y) / len >= minUp) areas[t] = RC_WALKABLE_AREA;
    }
    return areas;
}

/// The level's bounds on the ground plane, split into tiles.
Tiling makeTiling(const Soup& soup, const NavBakeSettings& s) {
    Tiling g;
    g.lo = g.hi = soup.vertices[0];
    for (const Vec3& v : soup.vertices) {
        g.lo = glm::min(g.lo, v);
        g.hi = glm::max(g.hi, v);
    }
    g.hi.y += s.agentHeight;  // room above the highest ground
    // Whole cells per tile, so a tile can come out smaller than asked: 10 m at 0.3 m cells gives
    // 33 cells, or 9.9 m.
    g.tileCells = std::max(16, int(s.tileSize / s.cellSize));
    float tileWorld = float(g.tileCells) * s.cellSize;
    // Rounded up, so the last tile may reach past the level: 25 m over 9.9 m tiles takes 3. A
    // level with no width still gets one.
    g.tilesX = std::max(1, int(std::ceil((g.hi.x - g.lo.x) / tileWorld)));
    g.tilesZ = std::max(1, int(std::ceil((g.hi.z - g.lo.z) / tileWorld)));
    return g;
}

MeshPtr makeMesh(const Tiling& g, const NavBakeSettings& s) {
    // By default Detour packs tile, polygon and salt into a 32-bit reference and wants at least 10
    // bits of salt, which leaves 22 to share. A grid of 3 x 3 tiles rounds up to 16, so 4 bits go
    // to tiles and 18 to the polygons of each.
    int tileBits = log2Floor(nextPow2(g.tilesX * g.tilesZ));
    dtNavMeshParams p{};
    p.orig[0] = g.lo.x;
    p.orig[1] = g.lo.y;
    p.orig[2] = g.lo.z;
    p.tileWidth = p.tileHeight = float(g.tileCells) * s.cellSize;
    p.maxTiles = 1 << tileBits;
    p.maxPolys = 1 << (22 - tileBits);
    MeshPtr mesh(dtAllocNavMesh());
    if (!mesh || dtStatusFailed(mesh->init(&p))) return nullptr;
    return mesh;
}

/// Bakes every tile, several at once. Each tile depends only on the input, so the result does not
/// depend on which thread took which tile.
std::vector<TileData> bakeTiles(const Soup& soup, const Tiling& g, const NavBakeSettings& s) {
    std::vector<TileData> tiles(size_t(g.tilesX * g.tilesZ));
    std::atomic<int> next{0};
    auto work = [&] {
        // Each index is handed out once and each thread writes its own slots, so the vector needs
        // no lock. With 3 tiles across, index 7 is tile (1, 2).
        for (int i = next++; i < int(tiles.size()); i = next++)
            tiles[size_t(i)] = bakeTile(soup, g, s, i % g.tilesX, i / g.tilesX);
    };
    // hardware_concurrency may return 0; the clamp turns that into one thread.
    int threads = s.threads > 0 ? s.threads : int(std::thread::hardware_concurrency());
    threads = std::clamp(threads, 1, int(tiles.size()));
    std::vector<std::thread> pool;
    for (int t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    for (auto& t : pool) t.join();
    return tiles;
}

bool validInput(const NavBuildInput& in) {
    if (in.vertices.empty() || in.indices.size() < 3 || in.indices.size() % 3 != 0) {
        log::error("navigation: bake needs whole triangles, got {} indices", in.indices.size());
        return false;
    }
    for (int i : in.indices)
        if (i < 0 || i >= int(in.vertices.size())) {
            log::error("navigation: triangle index {} outside {} vertices", i, in.vertices.size());
            return false;
        }
    const NavBakeSettings& s = in.settings;
    if (s.cellSize <= 0 || s.cellHeight <= 0 || s.agentHeight <= 0 || s.agentRadius < 0 || s.tileSize <= 0) {
        log::error("navigation: bake settings need positive cell sizes, tile size and agent height");
        return false;
    }
    return true;
}

// Floats are compared exactly. A new setting that affects the bake has to be added here, or a mesh
// baked with another value would be handed back.
bool sameSettings(const NavBakeSettings& a, const NavBakeSettings& b) {
    return a.cellSize == b.cellSize && a.cellHeight == b.cellHeight && a.agentRadius == b.agentRadius &&
           a.agentHeight == b.agentHeight && a.maxClimb == b.maxClimb && a.maxSlope == b.maxSlope &&
           a.minIslandArea == b.minIslandArea && a.tileSize == b.tileSize && a.threads == b.threads;
}

/// A bake of this run, kept with the input it came from. A level rebuilt from the same plan (the
/// school, every morning) gives the same triangles, and its mesh is copied instead of baked again.
struct KeptBake {
    NavBuildInput input;
    Tiling tiling;
    std::vector<std::vector<unsigned char>> tiles;  // each walkable tile's Detour data
    int polygons = 0;
};
constexpr size_t kKeptBakes = 2;
std::mutex keptLock;
std::deque<KeptBake> kept;  // the latest first

// Runs with keptLock held. The report is filled only once every tile is in, so a failure leaves it
// untouched and bakeMesh goes on to a full bake.
MeshPtr meshOf(const KeptBake& k, NavBakeReport& report) {
    MeshPtr mesh = makeMesh(k.tiling, k.input.settings);
    if (!mesh) return nullptr;
    for (const auto& bytes : k.tiles) {
        // DT_TILE_FREE_DATA makes the mesh release the tile with dtFree, so the copy has to come
        // from dtAlloc.
        auto* data = static_cast<unsigned char*>(dtAlloc(int(bytes.size()), DT_ALLOC_PERM));
        if (!data) return nullptr;
        std::memcpy(data, bytes.data(), bytes.size());
        if (dtStatusFailed(mesh->addTile(data, int(bytes.size()), DT_TILE_FREE_DATA, 0, nullptr))) {
            dtFree(data);
            return nullptr;
        }
    }
    report.ok = true;
    report.reused = true;
    report.tiles = int(k.tiles.size());
    report.polygons = k.polygons;
    report.boundsMin = k.tiling.lo;
    report.boundsMax = k.tiling.hi;
    return mesh;
}

/// The mesh of an earlier bake of exactly this input, copied; null when there was none.
MeshPtr reuse(const NavBuildInput& input, NavBakeReport& report) {
    std::lock_guard<std::mutex> hold(keptLock);
    for (auto it = kept.begin(); it != kept.end(); ++it) {
        if (!sameSettings(it->input.settings, input.settings) || it->input.indices != input.indices ||
            it->input.vertices != input.vertices)
            continue;
        // A hit moves to the front, so the bake unused for longest is dropped first: with A, B
        // kept, a hit on B and then a new bake C leave C, B.
        if (it != kept.begin()) std::rotate(kept.begin(), it, it + 1);
        return meshOf(kept.front(), report);
    }
    return nullptr;
}

}  // namespace

MeshPtr bakeMesh(const NavBuildInput& input, NavBakeReport& report) {
    auto started = std::chrono::steady_clock::now();
    report = {};
    if (!validInput(input)) return nullptr;
    if (MeshPtr mesh = reuse(input, report)) {
        report.milliseconds =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
        return mesh;
    }
    report = {};
    // Soup refers to the input's arrays instead of copying them. Areas and footprints must both be
    // filled before bakeTiles, whose threads read them.
    Soup soup{input.vertices, input.indices, {}, {}};
    soup.areas = markWalkable(soup, input.settings.maxSlope);
    soup.indexBounds();
    Tiling g = makeTiling(soup, input.settings);
    MeshPtr mesh = makeMesh(g, input.settings);
    if (!mesh) {
        log::error("navigation: could not make a mesh of {} x {} tiles", g.tilesX, g.tilesZ);
        return nullptr;
    }
    KeptBake keep{input, g, {}, 0};
    for (TileData& t : bakeTiles(soup, g, input.settings)) {
        if (!t.data) continue;
        // Copied before addTile, because the mesh takes the buffer over and writes its links into
        // it.
        std::vector<unsigned char> bytes(t.data, t.data + t.size);
        if (dtStatusFailed(mesh->addTile(t.data, t.size, DT_TILE_FREE_DATA, 0, nullptr))) {
            dtFree(t.data);
            continue;
        }
        keep.tiles.push_back(std::move(bytes));
        ++report.tiles;
        report.polygons += t.polygons;
    }
    // A bake without a single tile returns null and is not kept, but still reports its bounds and
    // time.
    report.ok = report.tiles > 0;
    if (report.ok) {
        keep.polygons = report.polygons;
        std::lock_guard<std::mutex> hold(keptLock);
        kept.push_front(std::move(keep));
        if (kept.size() > kKeptBakes) kept.pop_back();
    }
    report.boundsMin = g.lo;
    report.boundsMax = g.hi;
    report.milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    if (!report.ok) return nullptr;
    return mesh;
}

}  // namespace tov::nav
