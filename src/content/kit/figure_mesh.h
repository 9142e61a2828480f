#pragma once
// Lofting for figures: smooth skinned surfaces swept through cross-sections. A limb, a torso, a
// lock of hair or a shoe is a list of rings; the builder joins neighbouring rings into quads,
// closes the ends, gives every vertex its bones and colour and keeps each part outward facing.

#include <array>
#include <functional>
#include <vector>

#include "platform/render/mesh.h"

namespace tov::kit {

/// Up to four bones and their shares of one vertex (shares sum to 1).
struct Skin {
    std::array<uint8_t, 4> bones{0, 0, 0, 0};
    Vec4 shares{1, 0, 0, 0};
};
Skin rigid(int bone);
/// `t` of the way from bone `a` to bone `b`.
Skin blend(int a, int b, float t);
/// Mixes two skins (t of the way to `b`), keeping the four largest shares.
Skin mix(const Skin& a, const Skin& b, float t);

/// One cross-section: an ellipse around `center` spanned by the axes `side` and `front` (unit
/// vectors), `radii` metres along each. `shape` (optional) scales the radius at each angle, for
/// pleats and flattened locks; angles run from `side` toward `front`.
struct Ring {
    Vec3 center{0};
    Vec3 side{1, 0, 0}, front{0, 0, 1};
    Vec2 radii{0.05f, 0.05f};
    Color color{};
    Skin skin;
    std::function<float(float angle)> shape;
    std::function<Color(float angle)> paint;    ///< per-angle colour in place of `color`
    std::function<Skin(float angle)> skinning;  ///< per-angle bones in place of `skin`
};

/// How a loft ends: open, or closed by a cone to a point `bulge` metres beyond the last ring.
struct Caps {
    bool start = true, end = true;
    float startBulge = 0, endBulge = 0;
};

class FigureMeshBuilder {
public:
    explicit FigureMeshBuilder(Mesh& mesh) : m_(mesh) {}

    uint32_t vertex(Vec3 p, Color c, const Skin& s, Vec2 uv = {0, 0});
    void triangle(uint32_t a, uint32_t b, uint32_t c);
    /// Sweeps `around` points through each ring, closing the ends as `caps` says, outward facing.
    void loft(const std::vector<Ring>& rings, int around, Caps caps = {});
    /// A grid `cols` x `rows` of vertices already added from `first` row by row, joined into quads.
    void grid(uint32_t first, int cols, int rows, bool wrap);
    /// Smooth normals for the vertices added since `firstVertex`, from the triangles since `firstIndex`.
    void smoothNormals(uint32_t firstVertex, size_t firstIndex);
    /// Reverses the triangles since `firstIndex` when most of them face toward `inside`.
    void faceAway(size_t firstIndex, const std::function<Vec3(Vec3)>& inside);

    uint32_t vertexCount() const { return uint32_t(m_.positions.size()); }
    size_t indexCount() const { return m_.indices.size(); }
    Mesh& mesh() { return m_; }

private:
    Mesh& m_;
};

/// A point on a Catmull-Rom curve through `pts` at `t` (0..1 over the whole curve).
Vec3 curvePoint(const std::vector<Vec3>& pts, float t);
/// A smooth ramp from 0 at `a` to 1 at `b`.
float ramp(float a, float b, float x);

}  // namespace tov::kit
