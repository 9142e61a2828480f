#pragma once
// Builds scenery meshes out of faces: boxes, slabs, stairs and columns with their texture
// coordinates in metres and darkening baked into the vertex colours where surfaces meet the floor.

#include <vector>

#include "platform/render/mesh.h"

namespace tov::kit {

struct Face {
    Color color{1, 1, 1, 1};
    float tile = 1;        ///< texture repeats per metre
    float darken = 0.22f;  ///< how much darker vertical faces are where they meet the floor
    float darkenTop = 0;   ///< and where they meet a ceiling or the eaves above them
};

class MeshBuilder {
public:
    /// A four-cornered face with the given outward normal; corners in order around it.
    void quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 normal, const Face& face);
    /// A flat convex face through `pts` in order; upright, it darkens toward `low` (and `high`).
    void polygon(const std::vector<Vec3>& pts, Vec3 n, const Face& f, float low, float high = 1e9f);
    /// A four-cornered face with a colour at each corner, blended between them (soft shadows).
    void quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 normal, const Color (&colors)[4]);
    /// One triangle, facing along `normal`.
    void triangle(Vec3 a, Vec3 b, Vec3 c, Vec3 normal, Color color);
    /// An axis-aligned box between two corners; `bottom` false leaves out the face underneath.
    void box(Vec3 min, Vec3 max, const Face& face, bool bottom = false);
    /// A box turned about Y by `yaw` degrees around its centre.
    void box(Vec3 center, Vec3 size, float yaw, const Face& face);
    /// A flight of `steps` steps from `start` climbing along +Z (turned by `yaw`), `width` wide.
    void stairs(Vec3 start, float yaw, float width, int steps, float rise, float run, const Face& face);
    /// A vertical cylinder or cone from `base`, with `sides` flat sides and smooth normals.
    void cylinder(Vec3 base, float radiusBottom, float radiusTop, float height, int sides, Color color);
    /// A square bar `width` thick from `a` to `b`, at any slope (handrails, braces).
    void beam(Vec3 a, Vec3 b, float width, Color color);
    /// A flat round face of `sides` sides, facing along `normal` (clock faces, signs).
    void disc(Vec3 center, Vec3 normal, float radius, int sides, Color color);
    /// A flat oval on the ground, `inner` at its middle fading to `outer` at its rim: a soft
    /// shadow when the colours are see-through. `radii` are along X and Z before turning by `yaw`.
    void softPatch(Vec3 center, Vec2 radii, float yaw, Color inner, Color outer, int sides = 16);
    /// A lumpy ball of smooth normals (tree crowns, bushes): `bumps` varies the radius.
    void blob(Vec3 center, Vec3 radii, float bumps, uint32_t seed, Color color, int rings = 8,
              int segments = 12);

    /// A loose vertex and a triangle between three of them (facing along `normal`), for shapes the
    /// makers above do not cover: crowns whose normals bend toward their middle, weapon blades.
    uint32_t vertex(Vec3 p, Vec3 n, Color c, Vec2 uv = {0, 0}) { return add(p, n, c, uv); }
    void face(uint32_t a, uint32_t b, uint32_t c, Vec3 normal) { tri(a, b, c, normal); }
    /// Where a vertex already added lies.
    Vec3 positionOf(uint32_t v) const { return positions_[v]; }
    size_t triangleCount() const { return indices_.size() / 3; }

    bool empty() const { return positions_.empty(); }
    size_t vertexCount() const { return positions_.size(); }
    MeshPtr build(const std::string& name) const;

private:
    uint32_t add(Vec3 p, Vec3 n, Color c, Vec2 uv);
    /// Cuts a flat loop by the level `y` into the parts below and above it.
    static void splitAt(const std::vector<Vec3>& loop, float y, std::vector<Vec3>& below,
                        std::vector<Vec3>& above);
    void tri(uint32_t a, uint32_t b, uint32_t c, Vec3 normal);

    std::vector<Vec3> positions_, normals_;
    std::vector<Color> colors_;
    std::vector<Vec2> uvs_;
    std::vector<uint32_t> indices_;
};

}  // namespace tov::kit
