/*
 * Builds skinned surfaces by appending vertices and triangles to one shared mesh. A loft thins its
 * rings to suit the level of detail, lays a row of points round each, joins the rows into quads,
 * settles which way they face, then adds end caps and lastly normals. Those later steps find their
 * part by the vertex and index counts noted before it was begun, so they must run before another
 * part is appended. Skin blending, curve sampling and ramps are free functions that hold no state.
 */
#include "content/kit/figure_mesh.h"

#include <algorithm>

namespace tov::kit {

// The bone number is stored in a byte, so it must lie in 0 to 255.
Skin rigid(int bone) { return Skin{{uint8_t(bone), 0, 0, 0}, {1, 0, 0, 0}}; }

Skin blend(int a, int b, float t) { return mix(rigid(a), rigid(b), t); }

Skin mix(const Skin& a, const Skin& b, float t) {
    // Gather the shares of each bone from both skins, then keep the four largest.
    std::vector<std::pair<float, int>> shares;
    auto add = [&](int bone, float w) {
        // Unused slots name bone 0 with no share; skipping them keeps bone 0 from taking one of
        // the four places.
        if (w <= 0) return;
        for (auto& s : shares)
            if (s.second == bone) return void(s.first += w);
        shares.push_back({w, bone});
    };
    t = clamp01(t);
    for (int k = 0; k < 4; ++k) add(a.bones[size_t(k)], a.shares[k] * (1 - t));
    for (int k = 0; k < 4; ++k) add(b.bones[size_t(k)], b.shares[k] * t);
    std::sort(shares.begin(), shares.end(), [](auto& x, auto& y) { return x.first > y.first; });
    Skin out{{0, 0, 0, 0}, {0, 0, 0, 0}};
    float sum = 0;
    // Dropping the smallest shares leaves less than a whole, so the kept ones are divided by their
    // own sum: 0.4, 0.3, 0.15 and 0.1 add to 0.95, and the first becomes about 0.42.
    for (size_t k = 0; k < shares.size() && k < 4; ++k) sum += shares[k].first;
    for (size_t k = 0; k < shares.size() && k < 4; ++k) {
        out.bones[k] = uint8_t(shares[k].second);
        out.shares[int(k)] = shares[k].first / sum;
    }
    return out;
}

uint32_t FigureMeshBuilder::vertex(Vec3 p, Color c, const Skin& s, Vec2 uv) {
    m_.positions.push_back(p);
    // Up is a placeholder that keeps the arrays the same length, until smoothNormals or the caller
    // writes the real normal.
    m_.normals.push_back(kUp);
    m_.colors.push_back(c);
    m_.uvs.push_back(uv);
    m_.boneIndices.push_back(s.bones);
    m_.boneWeights.push_back(s.shares);
    return uint32_t(m_.positions.size() - 1);
}

void FigureMeshBuilder::triangle(uint32_t a, uint32_t b, uint32_t c) {
    m_.indices.insert(m_.indices.end(), {a, b, c});
}

void FigureMeshBuilder::grid(uint32_t first, int cols, int rows, bool wrap) {
    int spans = wrap ? cols : cols - 1;
    for (int r = 0; r + 1 < rows; ++r)
        for (int c = 0; c < spans; ++c) {
            // With wrap the last column joins back to the first: for 4 columns from vertex 10,
            // column 3 pairs 13 with 10. Without it the spans stop one short, so the remainder
            // never takes effect.
            uint32_t a = first + uint32_t(r * cols + c), b = first + uint32_t(r * cols + (c + 1) % cols);
            uint32_t d = a + uint32_t(cols), e = b + uint32_t(cols);
            triangle(a, d, b);
            triangle(b, d, e);
        }
}

int FigureMeshBuilder::scaled(int count, int least) const {
    return std::max(least, int(std::lround(float(count) * detail_)));
}

std::vector<Ring> FigureMeshBuilder::thinned(const std::vector<Ring>& rings) const {
    // Under four rings there is too little shape to spare, so all are kept.
    if (detail_ >= 1 || rings.size() < 4) return rings;
    size_t step = detail_ < 0.2f ? 4 : detail_ < 0.4f ? 3 : 2;
    auto colour = [](const Ring& r) { return r.paint ? r.paint(0) : r.color; };
    auto differs = [&](size_t a, size_t b) {
        Color x = colour(rings[a]), y = colour(rings[b]);
        return std::abs(x.r - y.r) + std::abs(x.g - y.g) + std::abs(x.b - y.b) > 0.15f;
    };
    std::vector<Ring> out;
    for (size_t i = 0; i < rings.size(); ++i) {
        bool end = i == 0 || i + 1 == rings.size();
        // Both rings beside a colour change are kept, otherwise the change would smear over a
        // longer span.
        bool edge = !end && (differs(i, i - 1) || differs(i, i + 1));
        // A waist or a calf: the narrowest and widest sections hold the shape (and what lies over it).
        // Far off only the outline counts: the ends and the colours' edges hold it.
        bool turn =
            !end && detail_ >= 0.2f &&
            ((rings[i].radii.x - rings[i - 1].radii.x) * (rings[i + 1].radii.x - rings[i].radii.x) < 0 ||
             (rings[i].radii.y - rings[i - 1].radii.y) * (rings[i + 1].radii.y - rings[i].radii.y) < 0);
        if (end || edge || turn || i % step == 0) out.push_back(rings[i]);
    }
    return out;
}

void FigureMeshBuilder::loft(const std::vector<Ring>& all, int fineAround, Caps caps) {
    const std::vector<Ring> rings = thinned(all);
    const int around = caps.exactAround ? fineAround : scaled(fineAround, detail_ < 0.3f ? 3 : 4);
    uint32_t first = vertexCount();
    size_t firstIndex = indexCount();
    for (const Ring& ring : rings)
        for (int k = 0; k < around; ++k) {
            float a = 2 * kPi * float(k) / float(around);
            float s = ring.shape ? ring.shape(a) : 1.0f;
            Vec3 p = ring.center + ring.side * (std::cos(a) * ring.radii.x * s) +
                     ring.front * (std::sin(a) * ring.radii.y * s);
            vertex(p, ring.paint ? ring.paint(a) : ring.color, ring.skinning ? ring.skinning(a) : ring.skin);
        }
    grid(first, around, int(rings.size()), true);
    // Each side triangle's inside is the axis point of the nearest ring.
    faceAway(firstIndex, [&rings](Vec3 p) {
        Vec3 best = rings[0].center;
        for (const Ring& r : rings)
            if (distance(r.center, p) < distance(best, p)) best = r.center;
        return best;
    });
    // The caps face out along the axis, each on its own: the two ends wind opposite ways.
    auto cap = [&](const Ring& ring, const Ring& next, float bulge, uint32_t rowStart) {
        Vec3 axis = normalized(ring.center - next.center);
        uint32_t tip = vertex(ring.center + axis * bulge, ring.paint ? ring.paint(0) : ring.color, ring.skin);
        for (int k = 0; k < around; ++k) {
            uint32_t a = rowStart + uint32_t(k), b = rowStart + uint32_t((k + 1) % around);
            Vec3 n = glm::cross(m_.positions[a] - m_.positions[tip], m_.positions[b] - m_.positions[tip]);
            if (glm::dot(n, axis) < 0) std::swap(a, b);
            triangle(tip, a, b);
        }
    };
    size_t n = rings.size();
    if (caps.start && n > 1) cap(rings[0], rings[1], caps.startBulge, first);
    if (caps.end && n > 1)
        cap(rings[n - 1], rings[n - 2], caps.endBulge, first + uint32_t((n - 1) * size_t(around)));
    // The caps share the rim vertices with the sides, so normals wait until both exist and the
    // shading rounds over the edge.
    smoothNormals(first, firstIndex);
}

// The triangles vote and are flipped all together or not at all, so they must already wind
// consistently among themselves. A tie leaves them as they are.
void FigureMeshBuilder::faceAway(size_t firstIndex, const std::function<Vec3(Vec3)>& inside) {
    auto& ix = m_.indices;
    auto& ps = m_.positions;
    int inward = 0, outward = 0;
    for (size_t i = firstIndex; i + 2 < ix.size(); i += 3) {
        Vec3 a = ps[ix[i]], b = ps[ix[i + 1]], c = ps[ix[i + 2]];
        Vec3 mid = (a + b + c) / 3.0f;
        float d = glm::dot(glm::cross(b - a, c - a), mid - inside(mid));
        (d < 0 ? inward : outward)++;
    }
    if (inward <= outward) return;
    for (size_t i = firstIndex; i + 2 < ix.size(); i += 3) std::swap(ix[i + 1], ix[i + 2]);
}

void FigureMeshBuilder::smoothNormals(uint32_t firstVertex, size_t firstIndex) {
    for (size_t v = firstVertex; v < m_.normals.size(); ++v) m_.normals[v] = Vec3{0};
    auto& ix = m_.indices;
    for (size_t i = firstIndex; i + 2 < ix.size(); i += 3) {
        uint32_t a = ix[i], b = ix[i + 1], c = ix[i + 2];
        // The cross product is left at full length, twice the triangle's area, so large triangles
        // pull the shared normal harder than slivers.
        Vec3 n = glm::cross(m_.positions[b] - m_.positions[a], m_.positions[c] - m_.positions[a]);
        for (uint32_t v : {a, b, c})
            if (v >= firstVertex) m_.normals[v] += n;
    }
    for (size_t v = firstVertex; v < m_.normals.size(); ++v) {
        Vec3 n = normalized(m_.normals[v]);
        m_.normals[v] = glm::length(n) > 0 ? n : kUp;
    }
}

Vec3 curvePoint(const std::vector<Vec3>& pts, float t) {
    if (pts.size() == 1) return pts[0];
    float f = clamp01(t) * float(pts.size() - 1);
    // At t = 1 the position lands on the last point; holding i one short makes that the end of the
    // final piece, with u = 1. With four points, t = 0.5 gives f = 1.5, halfway along the middle
    // piece.
    int i = std::min(int(f), int(pts.size()) - 2);
    float u = f - float(i);
    auto at = [&](int k) { return pts[size_t(std::clamp(k, 0, int(pts.size()) - 1))]; };
    Vec3 p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
    // The ends have no neighbour beyond them, so one is mirrored through the end point; two points
    // alone then give a straight line.
    if (i == 0) p0 = p1 * 2.0f - p2;
    if (i + 2 >= int(pts.size())) p3 = p2 * 2.0f - p1;
    float u2 = u * u, u3 = u2 * u;
    return 0.5f * ((2.0f * p1) + (p2 - p0) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * u3);
}

float ramp(float a, float b, float x) { return smoothStep((x - a) / (b - a)); }

}  // namespace tov::kit
