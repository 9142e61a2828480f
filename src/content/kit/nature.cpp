#include "content/kit/nature.h"

#include <cmath>

#include "content/kit/furniture_util.h"
#include "content/kit/solids.h"

namespace tov::kit {

using detail::unit;

namespace {

// A point on a ring round the trunk: `turn` of a full circle, `reach` out, `lift` up.
Vec3 around(Vec3 centre, float turn, float reach, float lift) {
    float a = turn * 2 * kPi;
    return centre + Vec3{std::sin(a) * reach, lift, std::cos(a) * reach};
}

// A crown: `count` clusters on a squashed shell round `heart`, lighter toward the top, and boughs
// from the fork out toward the lower ones.
struct Crown {
    Vec3 heart, shell;  ///< the middle and the half-sizes of the shell the clusters sit on
    float size;         ///< a cluster's radius, metres
    Color colors[3];
    float speckle;  ///< how mottled its clusters are
};

void crown(MeshBuilder& m, const Crown& c, Vec3 fork, float boughWidth, uint32_t seed, int level) {
    int rings = level == 0 ? 7 : 4, segs = level == 0 ? 12 : 8;
    // Lower ring, upper ring, crown: four, three and one, each turned by the seed.
    const int count[3] = {4, 3, 1};
    const float lifts[3] = {-0.25f, 0.35f, 0.75f}, reaches[3] = {0.85f, 0.5f, 0};
    int k = 0;
    for (int r = 0; r < 3; ++r)
        for (int i = 0; i < count[r]; ++i, ++k) {
            uint32_t s = seed * 131u + uint32_t(k) * 17u;
            float turn =
                (float(i) + 0.35f * unit(s)) / float(count[r]) + 0.17f * float(r) + unit(seed) * 0.3f;
            Vec3 p = around({0, 0, 0}, turn, reaches[r] * (0.85f + 0.3f * unit(s + 1)), lifts[r]);
            Vec3 at = c.heart + p * c.shell;
            float size = c.size * (r == 2 ? 1.05f : 0.85f + 0.3f * unit(s + 2));
            Color tint = shade(c.colors[(k + int(seed)) % 3], 0.94f + 0.06f * float(r) + 0.05f * unit(s + 3));
            cluster(m, at, {size * 1.1f, size * 0.85f, size * 1.1f}, c.heart, 0.6f, s, tint, rings, segs,
                    c.speckle);
            if (r == 0 && boughWidth > 0 && level == 0)
                tube(m, fork, lerp(fork, at, 0.75f), boughWidth, boughWidth * 0.45f, 6, greens::bark, false);
        }
}

}  // namespace

void cluster(MeshBuilder& m, Vec3 centre, Vec3 radii, Vec3 heart, float bend, uint32_t seed, Color color,
             int rings, int segs, float speckle) {
    std::vector<uint32_t> ids;
    for (int r = 0; r <= rings; ++r) {
        float v = float(r) / float(rings), phi = v * kPi;
        for (int s = 0; s <= segs; ++s) {
            float th = 2 * kPi * float(s) / float(segs);
            Vec3 d{std::sin(phi) * std::sin(th), std::cos(phi), std::sin(phi) * std::cos(th)};
            // A gentle unevenness, the same where the seam meets itself.
            float k =
                r == 0 || r == rings ? 1 : 1 + 0.12f * (unit(seed + uint32_t(r * 37 + s % segs)) - 0.5f);
            Vec3 p = centre + d * radii * k;
            Vec3 own = normalized(d / radii), out = normalized(p - heart);
            Vec3 n = normalized(own * (1 - bend) + out * bend);
            // The underside sits in the crown's own shade; a mottle of paler and deeper flecks
            // reads as blossom or leaves and keeps a smooth ball from looking plain.
            float fleck = speckle * (unit(seed * 3u + uint32_t(r * 59 + s % segs)) - 0.5f);
            Color c = shade(color, 0.86f + 0.14f * (1 - v) + fleck);
            ids.push_back(m.vertex(p, n, c, {float(s) / float(segs), v}));
        }
    }
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segs; ++s) {
            uint32_t a = ids[size_t(r * (segs + 1) + s)], b = ids[size_t(r * (segs + 1) + s + 1)];
            uint32_t c = ids[size_t((r + 1) * (segs + 1) + s + 1)], d = ids[size_t((r + 1) * (segs + 1) + s)];
            Vec3 n = normalized(m.positionOf(a) + m.positionOf(c) - 2.0f * centre);
            m.face(a, b, c, n);
            m.face(a, c, d, n);
        }
}

float crownReach(float height, bool cherry) { return height * (cherry ? 0.42f : 0.3f); }

void cherryTree(MeshBuilder& m, Vec3 at, float height, uint32_t seed, int level) {
    // A short trunk leaning a little, forking low so the boughs show under the crown.
    float lean = unit(seed + 5) - 0.5f;
    Vec3 fork = at + Vec3{lean * 0.3f, height * 0.36f, (unit(seed + 6) - 0.5f) * 0.3f};
    tube(m, at - Vec3{0, 0.05f, 0}, fork, 0.2f * height / 5, 0.13f * height / 5, 8, greens::bark, false);
    const Color pinks[3] = {greens::blossom, Color::hex("#F6AFC8"), Color::hex("#FCD6E3")};
    float reach = crownReach(height, true);
    Crown c{fork + Vec3{0, height * 0.32f, 0},
            {reach, height * 0.24f, reach},
            height * 0.18f,
            {pinks[0], pinks[1], pinks[2]},
            0.0f};
    crown(m, c, fork, 0.085f * height / 5, seed, level);
}

void roundTree(MeshBuilder& m, Vec3 at, float height, uint32_t seed, int level) {
    Vec3 fork = at + Vec3{0, height * 0.45f, 0};
    tube(m, at - Vec3{0, 0.05f, 0}, fork, 0.18f * height / 5, 0.12f * height / 5, 8, greens::bark, false);
    float reach = crownReach(height, false);
    Crown c{at + Vec3{0, height * 0.68f, 0},
            {reach, height * 0.22f, reach},
            height * 0.2f,
            {greens::leaf, Color::hex("#78B85E"), Color::hex("#95CF78")},
            0.0f};
    crown(m, c, fork, 0.07f * height / 5, seed, level);
}

void pineTree(MeshBuilder& m, Vec3 at, float height, uint32_t seed, int level) {
    tube(m, at - Vec3{0, 0.05f, 0}, at + Vec3{0, height * 0.5f, 0}, 0.16f * height / 6, 0.08f * height / 6, 7,
         greens::bark, false);
    // Five tiers, each a cone wider at its skirt, overlapping the one below.
    const int tiers = 5;
    for (int i = 0; i < tiers; ++i) {
        float t = float(i) / float(tiers);
        float base = height * (0.22f + 0.15f * float(i)), top = base + height * (0.34f - 0.03f * float(i));
        float r = height * 0.26f * (1 - t * 0.78f) * (0.92f + 0.16f * unit(seed + uint32_t(i)));
        Color c = shade(greens::pine, 0.9f + 0.05f * float(i));
        int sides = level == 0 ? 12 : 7;
        tube(m, at + Vec3{0, base, 0}, at + Vec3{0, std::min(top, height), 0}, r, r * 0.05f, sides, c, false);
        m.disc(at + Vec3{0, base, 0}, -kUp, r, sides, shade(c, 0.75f));
    }
}

}  // namespace tov::kit
