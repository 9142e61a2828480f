/*
 * Paints each surface's picture by arithmetic and keeps one texture per surface. surfaceTexture
 * looks in its map first; on a miss it runs the surface's painter over a square image and stores
 * the result. Painters depend only on u and v, through a hash and noise built on it, so painting
 * again gives the same pixels. surfaceTiling sets the picture's size in the world, so it must
 * agree with the number of stones or tiles a painter draws.
 */
#include "content/kit/textures.h"

#include <cmath>
#include <map>

namespace tov::kit {

namespace {

constexpr int kSize = 256;

uint32_t hash(int x, int y, uint32_t seed) {
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}
float rnd(int x, int y, uint32_t seed) { return float(hash(x, y, seed) & 0xFFFF) / 65535.0f; }

// Smooth value noise that wraps every `period` cells, so the picture tiles.
float noise(float x, float y, int period, uint32_t seed) {
    int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    float fx = x - float(x0), fy = y - float(y0);
    // Adding the period before the second remainder handles negative cells: with period 4, cell -1
    // becomes 3 and cell 4 becomes 0.
    auto at = [&](int i, int j) {
        return rnd(((i % period) + period) % period, ((j % period) + period) % period, seed);
    };
    // The easing is flat at both ends, so neighbouring cells meet without a crease.
    float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    float a = at(x0, y0), b = at(x0 + 1, y0), c = at(x0, y0 + 1), d = at(x0 + 1, y0 + 1);
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

// Four octaves, each with twice the cells and half the strength: period 4 gives 4, 8, 16 and 32
// cells. Coordinates and wrap period grow together, which keeps every octave seamless.
float fractal(float u, float v, int period, uint32_t seed) {
    float sum = 0, amp = 0.5f;
    for (int o = 0; o < 4; ++o) {
        sum += amp * noise(u * float(period << o), v * float(period << o), period << o, seed + uint32_t(o));
        amp *= 0.5f;
    }
    // The weights 0.5, 0.25, 0.125 and 0.0625 add up to 0.9375, so this restores the range 0 to 1.
    return sum / 0.9375f;
}

using Painter = Color (*)(float u, float v);

Color grass(float u, float v) {
    float n = fractal(u, v, 4, 11);
    // One unsmoothed value per texel: about 7% of them are lightened and 5% darkened below.
    float blades = rnd(int(u * kSize), int(v * kSize), 12);
    Color base = lerp(Color::hex("#7DB85E"), Color::hex("#9ACF78"), n);
    if (blades > 0.93f) base = shade(base, 1.12f);
    if (blades < 0.05f) base = shade(base, 0.9f);
    return base;
}

Color paving(float u, float v) {
    // Four stones a tile, in rows offset by half a stone.
    float row = std::floor(v * 4);
    float x = u * 4 + (int(row) % 2 ? 0.5f : 0);
    float fx = x - std::floor(x), fy = v * 4 - row;
    float grout = std::min({fx, 1 - fx, fy, 1 - fy});
    int stone = int(std::floor(x)) + int(row) * 7;
    Color c = lerp(Color::hex("#E6DDD0"), Color::hex("#D4CABC"), rnd(stone, 3, 21));
    c = shade(c, 0.96f + 0.08f * fractal(u, v, 8, 22));
    return grout < 0.03f ? Color::hex("#B9AE9F") : c;
}

Color boards(float u, float v) {
    float plank = std::floor(u * 4);
    float fx = u * 4 - plank;
    // The shift by plank number keeps the grain from running on across a seam. Along v it spans 8
    // cells at period 4, two whole wraps, so the ends meet.
    float grain = fractal(u * 0.25f + plank * 0.37f, v * 2, 4, 31);
    Color c =
        lerp(Color::hex("#C08A55"), Color::hex("#D3A06A"), rnd(int(plank), 1, 32) * 0.6f + grain * 0.4f);
    float seam = std::min(fx, 1 - fx);
    float joint =
        std::abs(v * 2 - std::floor(v * 2 + 0.5f) - (plank * 0.31f - std::floor(plank * 0.31f)) * 0.0f);
    if (seam < 0.025f || (joint < 0.01f && int(plank) % 2 == 0)) c = shade(c, 0.72f);
    return c;
}

Color tiles(float u, float v) {
    float fx = u * 4 - std::floor(u * 4), fy = v * 4 - std::floor(v * 4);
    // Four tiles each way is an even count, so the checker still alternates across the picture's
    // edge.
    bool checker = (int(std::floor(u * 4)) + int(std::floor(v * 4))) % 2 == 0;
    Color c = checker ? Color::hex("#F6F1E8") : Color::hex("#E9E1D3");
    c = shade(c, 0.98f + 0.04f * fractal(u, v, 8, 41));
    return std::min({fx, 1 - fx, fy, 1 - fy}) < 0.02f ? Color::hex("#CFC5B6") : c;
}

Color plaster(float u, float v) { return shade(Color::hex("#F4EBDD"), 0.97f + 0.05f * fractal(u, v, 8, 51)); }

Color roof(float u, float v) {
    // Square concrete pavers of half a metre, each a shade of its own, with dark joints.
    float fx = u * 8 - std::floor(u * 8), fy = v * 8 - std::floor(v * 8);
    // Numbers the pavers 0 to 63, so each gets its own random shade: column 3 of row 2 is 19.
    int tile = int(std::floor(u * 8)) + int(std::floor(v * 8)) * 8;
    Color c = shade(Color::hex("#CDD0D8"), 0.95f + 0.06f * rnd(tile, 5, 62) + 0.05f * fractal(u, v, 8, 61));
    return std::min({fx, 1 - fx, fy, 1 - fy}) < 0.025f ? shade(c, 0.82f) : c;
}

Color track(float u, float v) {
    return shade(Color::hex("#D98A6A"), 0.92f + 0.12f * rnd(int(u * kSize), int(v * kSize), 71));
}

Color sand(float u, float v) { return shade(Color::hex("#EBD9B4"), 0.94f + 0.1f * fractal(u, v, 8, 81)); }

Color water(float u, float v) {
    float n = fractal(u, v, 4, 91);
    return lerp(Color::hex("#5FB3D9"), Color::hex("#8FD3EE"), n);
}

ImagePtr paint(Painter p) {
    auto img = std::make_shared<Image>(kSize, kSize);
    // Sampling at texel centres lets a painter recover the texel with int(u * kSize).
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            img->set(x, y, p((float(x) + 0.5f) / kSize, (float(y) + 0.5f) / kSize));
    return img;
}

}  // namespace

TexturePtr surfaceTexture(Surface s) {
    static std::map<Surface, TexturePtr> made;
    if (auto it = made.find(s); it != made.end()) return it->second;
    static const std::map<Surface, Painter> painters = {
        {Surface::Grass, grass}, {Surface::Paving, paving},   {Surface::Boards, boards},
        {Surface::Tiles, tiles}, {Surface::Plaster, plaster}, {Surface::Roof, roof},
        {Surface::Track, track}, {Surface::Sand, sand},       {Surface::Water, water},
    };
    // A surface missing from the table makes this throw, so a new one needs a painter there.
    Painter painter = painters.at(s);
    ImagePtr picture = paint(painter);
    // Only the card reads it: painted again if another window wants it.
    picture->redraw = [painter](Image& image) { image.pixels = std::move(paint(painter)->pixels); };
    TexturePtr t = makeTexture(picture);
    made[s] = t;
    return t;
}

// One over the result is the picture's width in metres: 0.625 gives 1.6 m, or 40 cm for each of
// four tiles.
float surfaceTiling(Surface s) {
    switch (s) {
        case Surface::Grass:
            return 0.25f;  // a picture every 4 m
        case Surface::Paving:
            return 0.5f;  // stones of half a metre
        case Surface::Boards:
            return 0.5f;  // planks 12 cm wide
        case Surface::Tiles:
            return 0.625f;  // tiles of 40 cm
        case Surface::Plaster:
            return 0.25f;
        case Surface::Roof:
            return 0.25f;
        case Surface::Track:
            return 0.5f;
        case Surface::Sand:
            return 0.25f;
        case Surface::Water:
            return 0.1f;
    }
    return 1;
}

}  // namespace tov::kit
