#include "platform/render/detail/occlusion.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/render/camera.h"

namespace tov {

namespace {
constexpr float kNone = std::numeric_limits<float>::infinity();
// How far a box must lie behind an occluder to count as hidden: 5 cm and a hundredth of its depth,
// for the rounding left in the depths kept (already the farthest each pixel's occluder reaches).
constexpr float kSlack = 0.05f, kSlackShare = 0.01f;

// The near plane's side of a point in clip space: at or above zero is in front of it.
template <class V>
auto nearSide(const V& clip) {
    return clip.z + clip.w;
}

// Where the camera of a view-projection stands: the point every one of its rays comes from.
Vec3 eyeOf(const Mat4& viewProj) {
    Vec4 p = glm::inverse(viewProj) * Vec4(0, 0, -1, 0);  // the point at w = 0 in clip space
    return std::abs(p.w) > 1e-12f ? Vec3(p) / p.w : Vec3(0);
}
}  // namespace

void OcclusionBuffer::build(const Mat4& viewProj, float aspect, uint32_t mask,
                            const std::vector<OccluderChunk>& chunks) {
    viewProj_ = viewProj;
    mask_ = mask;
    width_ = kWidth;
    height_ = std::clamp(int(std::lround(kWidth / std::max(aspect, 0.1f))), 16, 4 * kWidth);
    nearness_.assign(size_t(width_) * size_t(height_), 0.0f);
    tiles_.clear();  // until it is finished, boxes are tested pixel by pixel
    drawn_ = 0;
    ready_ = true;
    Frustum view(viewProj);
    glm::dmat4 toClip(viewProj);
    auto toScreen = [&](const glm::dvec4& c) {
        double inv = 1.0 / c.w;
        return Point{(c.x * inv * 0.5 + 0.5) * width_, (c.y * inv * 0.5 + 0.5) * height_, inv};
    };
    // Nearest first: a chunk already hidden by nearer ones can hide nothing more, and is skipped.
    Vec3 eye = eyeOf(viewProj);
    order_.clear();
    for (const OccluderChunk& chunk : chunks)
        if (((mask >> (chunk.layer & 31)) & 1u) && view.contains(chunk.bounds))
            order_.push_back({distance(glm::clamp(eye, chunk.bounds.min, chunk.bounds.max), eye), &chunk});
    std::sort(order_.begin(), order_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [_, at] : order_) {
        const OccluderChunk& chunk = *at;
        if (!seen(chunk.bounds)) continue;
        for (size_t k = 0; k + 3 <= chunk.corners.size(); k += 3) {
            glm::dvec4 clip[3];
            bool allIn = true, anyIn = false;
            for (int i = 0; i < 3; ++i) {
                clip[i] = toClip * glm::dvec4(glm::dvec3(chunk.corners[k + i]), 1);
                bool in = nearSide(clip[i]) >= 0;
                allIn = allIn && in, anyIn = anyIn || in;
            }
            if (!anyIn) continue;
            if (allIn) {
                rasterize(toScreen(clip[0]), toScreen(clip[1]), toScreen(clip[2]), chunk.twoSided);
                continue;
            }
            // Cut at the near plane: what is left is a triangle or a quad.
            glm::dvec4 kept[4];
            int n = 0;
            for (int i = 0; i < 3; ++i) {
                const glm::dvec4 &p = clip[i], &q = clip[(i + 1) % 3];
                double dp = nearSide(p), dq = nearSide(q);
                if (dp >= 0) kept[n++] = p;
                if ((dp >= 0) != (dq >= 0)) kept[n++] = p + (q - p) * (dp / (dp - dq));
            }
            for (int i = 2; i < n; ++i)
                rasterize(toScreen(kept[0]), toScreen(kept[i - 1]), toScreen(kept[i]), chunk.twoSided);
        }
    }
    summarise();
}

void OcclusionBuffer::rasterize(const Point& a, const Point& b, const Point& c, bool twoSided) {
    // Positive when the corners run anticlockwise on the screen: the back of a one-sided surface.
    double area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    if (!(std::abs(area) > 1e-6) || (area > 0 && !twoSided)) return;
    double left = std::min({a.x, b.x, c.x}), right = std::max({a.x, b.x, c.x});
    int y0 = int(std::max(0.0, std::ceil(std::min({a.y, b.y, c.y}) - 0.5)));
    int y1 = int(std::min(double(height_ - 1), std::floor(std::max({a.y, b.y, c.y}) - 0.5)));
    if (y0 > y1 || right < 0.5 || left > width_ - 0.5) return;
    ++drawn_;
    // Edge functions, positive inside whichever way the triangle winds; one over depth is a plane
    // across the screen.
    double s = area > 0 ? 1.0 : -1.0;
    auto edge = [s](const Point& p, const Point& q) {
        return glm::dvec3{s * (p.y - q.y), s * (q.x - p.x), s * (p.x * q.y - p.y * q.x)};
    };
    const glm::dvec3 edges[3] = {edge(b, c), edge(c, a), edge(a, b)};
    double inv = 1.0 / area;
    double dzdx = ((b.invW - a.invW) * (c.y - a.y) - (c.invW - a.invW) * (b.y - a.y)) * inv;
    double dzdy = ((c.invW - a.invW) * (b.x - a.x) - (b.invW - a.invW) * (c.x - a.x)) * inv;
    // The farthest the plane reaches within a pixel lies half a pixel off its centre each way.
    double spread = 0.5 * (std::abs(dzdx) + std::abs(dzdy));
    // Each edge bounds a row's span on one side: x = slope * y + offset where it crosses the row.
    double slope[3], offset[3];
    int side[3];  // +1: the span starts at the crossing; -1: it ends there; 0: the edge runs along rows
    for (int i = 0; i < 3; ++i) {
        const glm::dvec3& e = edges[i];
        side[i] = e.x > 0 ? 1 : e.x < 0 ? -1 : 0;
        slope[i] = side[i] ? -e.y / e.x : 0;
        offset[i] = side[i] ? -e.z / e.x : 0;
    }
    for (int y = y0; y <= y1; ++y) {
        double py = y + 0.5;
        // The row's span: where every edge function is at least zero.
        double lo = left, hi = right;
        for (int i = 0; i < 3; ++i) {
            double at = slope[i] * py + offset[i];
            if (side[i] > 0)
                lo = std::max(lo, at);
            else if (side[i] < 0)
                hi = std::min(hi, at);
            else if (edges[i].y * py + edges[i].z < 0)
                lo = hi + 1;
        }
        int x0 = int(std::max(0.0, std::ceil(lo - 0.5)));
        int x1 = int(std::min(double(width_ - 1), std::floor(hi - 0.5)));
        if (x0 > x1) continue;
        float* row = &nearness_[size_t(y) * size_t(width_)];
        // The plane at each pixel centre of the span, worked out from the row's start.
        double first = a.invW + dzdy * (py - a.y) + dzdx * (x0 + 0.5 - a.x) - spread;
        for (int x = x0; x <= x1; ++x) row[x] = std::max(row[x], float(first + dzdx * (x - x0)));
    }
}

bool OcclusionBuffer::seen(const Bounds& box) const {
    if (!ready_ || !box.valid()) return true;
    float minX = kNone, minY = kNone, maxX = -kNone, maxY = -kNone, nearest = kNone;
    for (int i = 0; i < 8; ++i) {
        Vec4 c = viewProj_ * Vec4(i & 1 ? box.max.x : box.min.x, i & 2 ? box.max.y : box.min.y,
                                  i & 4 ? box.max.z : box.min.z, 1);
        if (nearSide(c) <= 0) return true;
        float x = (c.x / c.w * 0.5f + 0.5f) * float(width_), y = (c.y / c.w * 0.5f + 0.5f) * float(height_);
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
        nearest = std::min(nearest, c.w);  // depth is linear along the box: its nearest is a corner
    }
    // The pixels the box touches and a ring around them: an occluder's edge may cover a pixel's
    // centre while what is behind still shows through the rest of that pixel.
    int x0 = std::max(0, int(std::floor(minX)) - 1), x1 = std::min(width_ - 1, int(std::floor(maxX)) + 1);
    int y0 = std::max(0, int(std::floor(minY)) - 1), y1 = std::min(height_ - 1, int(std::floor(maxY)) + 1);
    if (x0 > x1 || y0 > y1) return true;  // off the picture: the frustum decides
    // Hidden where the occluder is nearer than the box by more than the slack.
    float slack = kSlack + kSlackShare * nearest;
    float needed = nearest > slack ? 1.0f / (nearest - slack) : kNone;
    auto pixelsHide = [&](int px0, int px1, int py0, int py1) {
        for (int y = py0; y <= py1; ++y) {
            const float* row = &nearness_[size_t(y) * size_t(width_)];
            for (int x = px0; x <= px1; ++x)
                if (!(row[x] > needed)) return false;
        }
        return true;
    };
    if (tiles_.empty()) return !pixelsHide(x0, x1, y0, y1);
    // Tile by tile: a tile whose farthest occluder is near enough hides its part of the box at once.
    for (int ty = y0 / kTile; ty <= y1 / kTile; ++ty)
        for (int tx = x0 / kTile; tx <= x1 / kTile; ++tx) {
            if (tiles_[size_t(ty * tilesWide_ + tx)] > needed) continue;
            int px0 = std::max(x0, tx * kTile), px1 = std::min(x1, tx * kTile + kTile - 1);
            int py0 = std::max(y0, ty * kTile), py1 = std::min(y1, ty * kTile + kTile - 1);
            if (!pixelsHide(px0, px1, py0, py1)) return true;
        }
    return false;
}

void OcclusionBuffer::summarise() {
    tilesWide_ = (width_ + kTile - 1) / kTile;
    int tall = (height_ + kTile - 1) / kTile;
    tiles_.assign(size_t(tilesWide_ * tall), kNone);
    for (int y = 0; y < height_; ++y) {
        const float* row = &nearness_[size_t(y) * size_t(width_)];
        float* tile = &tiles_[size_t(y / kTile * tilesWide_)];
        for (int x = 0; x < width_; ++x) tile[x / kTile] = std::min(tile[x / kTile], row[x]);
    }
}

}  // namespace tov
