/*
 * Paints a draw list's quads in order, each blended over what the earlier ones left. drawQuad()
 * narrows a quad to a box of pixels, then turns each pixel centre back into the quad's own axes,
 * samples the picture, fades the corners and blends. Quads have y upwards while image rows run
 * down, so both v and the written row are flipped.
 */
#include "platform/ui/raster.h"

#include <cmath>

namespace tov {

namespace {
Color sample(const Image& img, float u, float v) {
    // Texel centres lie at half steps: in a picture 4 wide, u = 0.5 gives x = 1.5, an equal mix of
    // texels 1 and 2. At the borders the clamp repeats the edge texel.
    float x = u * img.width - 0.5f, y = v * img.height - 0.5f;
    int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    float fx = x - x0, fy = y - y0;
    auto at = [&](int i, int j) {
        return img.at(std::clamp(i, 0, img.width - 1), std::clamp(j, 0, img.height - 1));
    };
    // Premultiplied while mixing, so that clear texels do not darken the edges.
    auto pm = [](Color c) { return Vec4{c.r * c.a, c.g * c.a, c.b * c.a, c.a}; };
    Vec4 a = glm::mix(pm(at(x0, y0)), pm(at(x0 + 1, y0)), fx);
    Vec4 b = glm::mix(pm(at(x0, y0 + 1)), pm(at(x0 + 1, y0 + 1)), fx);
    Vec4 c = glm::mix(a, b, fy);
    return c.w > 0 ? Color{c.x / c.w, c.y / c.w, c.z / c.w, c.w} : Color{0, 0, 0, 0};
}

// How much of the pixel lies inside the rounded rect, 0..1.
float cornerCover(Vec2 local, Vec2 half, float radius) {
    if (radius <= 0) return 1;
    Vec2 q = glm::abs(local) - half + Vec2{radius};
    // Signed distance to the rounded outline, negative inside. Cover falls from 1 to 0 over one
    // pixel across it and is 0.5 on the outline itself.
    float d = glm::length(glm::max(q, Vec2{0})) + std::min(std::max(q.x, q.y), 0.0f) - radius;
    return clamp01(0.5f - d);
}

void blend(Image& out, int x, int y, Color c) {
    Color d = out.at(x, y);
    float a = c.a + d.a * (1 - c.a);
    if (a <= 0) return;
    // Stored colours are not premultiplied, so the weighted sum is divided by the resulting alpha.
    auto mix = [&](float s, float t) { return (s * c.a + t * d.a * (1 - c.a)) / a; };
    out.set(x, y, {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), a});
}

void drawQuad(Image& out, const Quad2D& q) {
    Rect area = q.rect;
    Vec2 centre = q.rect.center();
    float rad = q.rotation * kDeg2Rad, cs = std::cos(rad), sn = std::sin(rad);
    if (q.rotation != 0) {  // a rotated quad may reach its circumscribed square
        float r = glm::length(Vec2{q.rect.w, q.rect.h}) / 2;
        area = {centre.x - r, centre.y - r, 2 * r, 2 * r};
    }
    if (q.clip.w > 0) {
        float x0 = std::max(area.x, q.clip.x), y0 = std::max(area.y, q.clip.y);
        float x1 = std::min(area.x + area.w, q.clip.x + q.clip.w),
              y1 = std::min(area.y + area.h, q.clip.y + q.clip.h);
        area = {x0, y0, x1 - x0, y1 - y0};
    }
    // Rounded outwards to whole pixels. The quad's edges are tested again per pixel, but the clip
    // is not: a left clip edge at 10.3 still lets pixel 10 through.
    int px0 = std::max(0, int(std::floor(area.x))),
        px1 = std::min(out.width, int(std::ceil(area.x + area.w)));
    int py0 = std::max(0, int(std::floor(area.y))),
        py1 = std::min(out.height, int(std::ceil(area.y + area.h)));
    Vec2 half{q.rect.w / 2, q.rect.h / 2};
    for (int py = py0; py < py1; ++py)
        for (int px = px0; px < px1; ++px) {
            Vec2 p{px + 0.5f, py + 0.5f};
            Vec2 d = p - centre;
            Vec2 local{cs * d.x + sn * d.y, -sn * d.x + cs * d.y};  // undo the turn
            if (std::abs(local.x) > half.x || std::abs(local.y) > half.y) continue;
            float u = (local.x + half.x) / q.rect.w, v = 1 - (local.y + half.y) / q.rect.h;
            Color c = q.color;
            if (q.image && q.image->width > 0) {
                Color t = sample(*q.image, q.uv.x + u * q.uv.w, q.uv.y + v * q.uv.h);
                c = {c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a};
            }  // a camera's picture is not known here: it shows as its flat colour, as with no target
            c.a *= cornerCover(local, half, q.cornerRadius);
            if (c.a > 0) blend(out, px, out.height - 1 - py, c);  // rows run from the top
        }
}
}  // namespace

Image rasterize(const DrawList2D& list, IVec2 size, Color clear, const Image* background) {
    Image out(size.x, size.y, clear);
    // A background of another size is ignored and the clear colour stays.
    if (background && background->width == size.x && background->height == size.y)
        out.pixels = background->pixels;
    for (const Quad2D& q : list.quads) drawQuad(out, q);
    out.touch();
    return out;
}

}  // namespace tov
