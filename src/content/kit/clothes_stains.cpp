// Stains on clothes: the blood a kill leaves on the player's outfit, stage by stage, as flat
// crimson spatter on a picture laid round the body; and the crying girl's water marks.
#include <mutex>

#include "content/kit/clothes_parts.h"

namespace tov::kit {
namespace {

constexpr int kStainSize = 256;   ///< pixels a side
constexpr float kCleanV = 0.97f;  ///< rows below this are never stained
const Color kBlood = Color::hex("#B3122E");

/// A small fixed sequence of numbers in 0..1, so the spatter is the same on every run.
struct Scatter {
    uint32_t state;
    float next() {
        state = state * 1664525u + 1013904223u;
        return float(state >> 8) / float(1 << 24);
    }
};

void disc(Image& img, Vec2 at, float radius) {
    int x0 = int((at.x - radius) * kStainSize), x1 = int((at.x + radius) * kStainSize) + 1;
    int y0 = int((at.y - radius) * kStainSize), y1 = int((at.y + radius) * kStainSize) + 1;
    for (int y = std::max(y0, 0); y <= std::min(y1, int(kCleanV * kStainSize) - 1); ++y)
        for (int x = x0; x <= x1; ++x) {
            Vec2 p{(float(x) + 0.5f) / kStainSize, (float(y) + 0.5f) / kStainSize};
            if (glm::length(p - at) <= radius) img.set((x + kStainSize) % kStainSize, y, kBlood);
        }
}

/// One splash: a blot with droplets flung out from it, thrown from in front of the figure.
void splash(Image& img, Scatter& r, float size) {
    // u 0.5 is the front; the chest, sleeves and skirt front take most of it.
    Vec2 at{0.5f + (r.next() - 0.5f) * 0.3f, 0.26f + r.next() * 0.3f};
    disc(img, at, size * (0.5f + 0.5f * r.next()));
    int drops = 5 + int(r.next() * 7);
    for (int i = 0; i < drops; ++i) {
        float a = r.next() * 2 * kPi, d = size * (1.2f + 2.2f * r.next());
        Vec2 p = at + Vec2{std::cos(a), std::sin(a) * 1.3f} * d;
        disc(img, p, size * (0.12f + 0.2f * r.next()));
    }
}

}  // namespace

const std::vector<ImagePtr>& clothesStainPictures() {
    static std::once_flag once;
    static std::vector<ImagePtr> stages;
    std::call_once(once, [] {
        for (int stage = 0; stage < kClothesStainStages; ++stage) {
            auto img = std::make_shared<Image>(kStainSize, kStainSize, Color{1, 1, 1, 1});
            // Each stage keeps the splashes before it and adds more, larger ones.
            Scatter r{20260u};
            for (int i = 0; i < stage * 4; ++i) splash(*img, r, 0.018f + 0.006f * float(stage));
            stages.push_back(img);
        }
    });
    return stages;
}

void mapStains(Mesh& mesh, float standard, bool plain) {
    mesh.uvs.resize(mesh.positions.size());
    for (size_t v = 0; v < mesh.positions.size(); ++v) {
        Vec3 p = mesh.positions[v];
        float u = std::atan2(p.x, p.z) / (2 * kPi) + 0.5f;
        float down = clamp01(1 - p.y / (standard * 1.05f));
        mesh.uvs[v] = plain ? Vec2{0.5f, 0.99f} : Vec2{u, std::min(down, kCleanV - 0.01f)};
    }
}

void waterStain(Mesh& mesh, float standard) {
    for (size_t v = 0; v < mesh.positions.size(); ++v) {
        Vec3 p = mesh.positions[v] * (1.6f / standard);  // girl's metres
        // Broad blotches where it dried unevenly, and the hem darker where the water stood.
        float blot =
            std::sin(p.x * 9 + 1.7f) * std::sin(p.y * 11 + p.z * 7) + 0.5f * std::sin(p.z * 13 - p.y * 5);
        float soaked =
            ramp(0.8f, 0.4f, p.y) + 0.4f * ramp(1.25f, 1.05f, p.y) * ramp(0.3f, 0.5f, std::abs(p.x));
        float dark = 0.3f * ramp(0.1f, 0.8f, blot) + 0.3f * clamp01(soaked);
        Color& c = mesh.colors[v];
        Color stain = shade(c, 0.62f);
        stain.r *= 0.92f;  // a faint green-grey, as water leaves on pale cloth
        c = lerp(c, stain, dark);
    }
}

}  // namespace tov::kit
