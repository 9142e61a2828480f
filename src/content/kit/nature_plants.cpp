// Low plants: shrubs, clipped hedges and flower beds.
#include <cmath>

#include "content/kit/furniture_util.h"
#include "content/kit/nature.h"

namespace tov::kit {

using detail::unit;

namespace {

// Both bush and flowerBed pick from this with a literal % 5, so adding or removing a colour means
// changing those two expressions as well.
const Color kFlowers[] = {Color::hex("#F9C1D4"), Color::hex("#F6C85F"), Color::hex("#FFFDF7"),
                          Color::hex("#B7A3E0"), Color::hex("#F0568F")};

// A five-petalled bloom facing up: a flat star of petals round a yellow eye.
void bloom(MeshBuilder& m, Vec3 at, float radius, Color color) {
    for (int i = 0; i < 5; ++i) {
        // 1.2566 radians is a fifth of a full turn. Petal centres sit at 0.55 of the radius and
        // are 0.5 wide from the centre, so neighbours overlap and the bloom spans about 1.05
        // radii.
        float a = float(i) * 1.2566f;
        m.disc(at + Vec3{std::sin(a), 0, std::cos(a)} * radius * 0.55f, kUp, radius * 0.5f, 5, color);
    }
    // Raised 4 mm because the petals share one plane; level with them, the eye would flicker
    // through.
    m.disc(at + Vec3{0, 0.004f, 0}, kUp, radius * 0.3f, 5, Color::hex("#F6C85F"));
}

}  // namespace

void bush(MeshBuilder& m, Vec3 at, Vec3 size, Color color, uint32_t seed, bool flowers) {
    Vec3 heart = at + Vec3{0, size.y * 0.35f, 0};
    int n = 3 + int(seed % 2);
    for (int i = 0; i < n; ++i) {
        // The step of 13 between clusters is wider than the offsets +1 to +3 below, so no two
        // clusters share a draw.
        uint32_t s = seed * 71u + uint32_t(i) * 13u;
        float a = (float(i) + 0.4f * unit(s)) / float(n) * 2 * kPi;
        Vec3 off{std::sin(a) * size.x * 0.22f, size.y * (0.45f + 0.12f * unit(s + 1)),
                 std::cos(a) * size.z * 0.22f};
        Vec3 r = Vec3{size.x * 0.36f, size.y * 0.5f, size.z * 0.36f} * (0.85f + 0.3f * unit(s + 2));
        cluster(m, at + off, r, heart, 0.6f, s, shade(color, 0.95f + 0.1f * unit(s + 3)), 6, 11);
    }
    if (!flowers) return;
    for (int i = 0; i < 7; ++i) {
        uint32_t s = seed * 29u + uint32_t(i) * 7u;
        float a = unit(s) * 2 * kPi, up = 0.35f + 0.5f * unit(s + 1);
        Vec3 d = normalized(Vec3{std::sin(a), up, std::cos(a)});
        Vec3 p = heart + d * Vec3{size.x * 0.5f, size.y * 0.62f, size.z * 0.5f};
        // Successive seeds differ by 7, which moves two places round the palette: seed 1 gives
        // colours 4, 1, 3, 0, 2, 4, 1, so a bush shows all five.
        m.blob(p, Vec3(std::min(size.x, size.z) * 0.07f), 0.1f, s, kFlowers[s % 5], 3, 6);
    }
}

void hedgeRow(MeshBuilder& m, Vec3 a, Vec3 b, float height, float depth, uint32_t seed) {
    Vec3 along = b - a;
    float length = glm::length(along);
    // Lump count follows the hedge's proportions: 6 m long and 0.5 m deep gives 6 / 0.65, so 9
    // lumps. Depth must be above zero.
    int n = std::max(1, int(length / (depth * 1.3f)));
    // A core to hide the gaps between lumps, then a row of soft lumps whose light rolls as one.
    Vec3 side = normalized(glm::cross(kUp, along)) * (depth * 0.42f);
    Face core{shade(greens::leafDark, 0.9f), 1, 0.25f};
    m.quad(a + side, b + side, b + side + Vec3{0, height * 0.8f, 0}, a + side + Vec3{0, height * 0.8f, 0},
           side, core);
    m.quad(a - side, b - side, b - side + Vec3{0, height * 0.8f, 0}, a - side + Vec3{0, height * 0.8f, 0},
           -side, core);
    for (int i = 0; i < n; ++i) {
        uint32_t s = seed * 53u + uint32_t(i) * 11u;
        Vec3 p = a + along * ((float(i) + 0.5f) / float(n));
        float lump = length / float(n) * 0.68f;
        Color c = shade(i % 3 == 1 ? greens::leafDark : Color::hex("#6FAE55"), 0.96f + 0.08f * unit(s));
        // Lump tops reach 0.55 + 0.5 = 1.05 of the height, hiding the core's flat edge at 0.8.
        cluster(m, p + Vec3{0, height * 0.55f, 0}, {lump, height * 0.5f, depth * 0.55f}, p, 0.5f, s, c, 5, 9);
    }
}

void flowerBed(MeshBuilder& m, Vec3 at, float radius, uint32_t seed) {
    m.disc(at + Vec3(0, 0.02f, 0), kUp, radius, 20, Color::hex("#7A5A46"));
    // Stones stay roughly 0.7 m apart at any radius. A bed too small for one gets zero, and the
    // loop that divides by the count never runs.
    int stones = int(radius * 9);
    for (int i = 0; i < stones; ++i) {
        float a = 2 * kPi * float(i) / float(stones);
        Vec3 p = at + Vec3(std::sin(a), 0, std::cos(a)) * radius;
        m.blob(p + Vec3(0, 0.04f, 0), {0.13f, 0.08f, 0.13f}, 0.2f, seed + uint32_t(i), Color::hex("#D9D2C6"),
               3, 6);
    }
    // Tufts of leaves, each crowned with two or three blooms of one colour.
    int tufts = int(radius * radius * 8);
    for (int i = 0; i < tufts; ++i) {
        uint32_t k = seed * 97u + uint32_t(i) * 31u;
        // The square root spreads tufts evenly over the area; without it they would crowd the
        // middle. The 0.25 m margin keeps leaves off the stones, and cannot turn negative here
        // because a radius under about 0.35 yields no tufts.
        float a = unit(k) * 2 * kPi, d = (radius - 0.25f) * std::sqrt(unit(k + 1));
        Vec3 p = at + Vec3(std::sin(a) * d, 0, std::cos(a) * d);
        cluster(m, p + Vec3(0, 0.1f, 0), {0.2f, 0.14f, 0.2f}, p, 0.5f, k, greens::leaf, 4, 7);
        Color f = kFlowers[(k >> 4) % 5];
        for (int j = 0; j < 3; ++j) {
            float b = float(j) * 2.1f + a;
            // Blooms stand a third of a turn apart, at 0.25, 0.28 and 0.31 m, just clear of the
            // leaves, which top out at 0.24.
            bloom(m, p + Vec3(std::sin(b) * 0.09f, 0.25f + 0.03f * float(j), std::cos(b) * 0.09f), 0.07f, f);
        }
    }
}

}  // namespace tov::kit
