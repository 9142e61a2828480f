// The back of the hair, which is what tells figures apart from behind: a curtain of locks cut at
// the nape, the jaw, the shoulders or down the back, spikes, or short locks under tied-up hair.
// Hair long enough to swing hangs on chains behind the head and keeps clear of the shoulders by
// draping over the back, not down the sides where the arms swing.
#include "content/kit/hair_parts.h"

namespace tov::kit {
namespace {

struct Curtain {
    float fall = 0;        ///< metres below the nape the longest locks reach
    float spread = 0;      ///< metres the ends stand out from the head's line, per 10 cm of fall
    int count = 9;         ///< locks round the back
    float wave = 0;        ///< metres of the waves' swing
    bool blunt = false;    ///< cut straight across
    float curl = 0;        ///< metres the tips turn in under (a bob's)
    float ragged = 0.15f;  ///< how much the locks' lengths differ
};

/// Where a hanging lock at `lon` lies at height `y` (metres, figure frame) `depth` metres below
/// where it leaves the head: straight down and flaring, but outside the shoulders and back, over
/// which it drapes toward the middle of the back.
Vec3 drape(const PartContext& c, Vec3 leave, float lon, float depth, const Curtain& k) {
    Vec3 out = normalized(flat(leave - headCenter(c)));
    Vec3 p = leave + Vec3{0, -depth, 0} + out * (k.spread * depth * 10);
    // Waves swell out from the body and back, growing toward the ends.
    Vec3 wave =
        out * (k.wave * ramp(0, 0.08f * c.k, depth) * std::sin(depth / (0.1f * c.k) * kPi * 2 + lon * 0.07f));
    float y = p.y / c.k;
    if (y > 1.36f) return p + wave;
    float onBack = 180 + (lon - 180) * 0.55f;
    Vec3 body = torsoSurface(c, onBack, std::max(y, 0.8f), 0.03f + 0.004f * std::min(depth * 10, 3.0f));
    float blend = ramp(1.36f, 1.26f, y);
    return glm::mix(p, flat(body) + Vec3{0, p.y, 0} + out * (k.spread * depth * 4), blend) + wave;
}

/// The chains of a long back: their bones at `at`, eased from the head above the nape.
Skin backSkin(const HairJob& job, float lon, Vec3 at) {
    size_t first = job.style.tails.size();
    if (job.chains.size() <= first) return rigid(Head);
    const HairChain& centre = job.chains[first];
    float top = centre.joints.front().y, bottom = centre.joints.back().y;
    float u = clamp01((top - at.y) / (top - bottom) * 0.9f);
    float across = clamp01((lon - 135) / 90) * float(job.chains.size() - first - 1);
    size_t a = first + std::min(size_t(across), job.chains.size() - first - 2);
    Skin along = mix(chainSkin(job.chains[a], u), chainSkin(job.chains[a + 1], u), across - float(a - first));
    return mix(rigid(Head), along, ramp(top + 0.02f * job.c.k, top - 0.03f * job.c.k, at.y));
}

void addCurtain(HairJob& job, const Curtain& k) {
    const PartContext& c = job.c;
    int count = job.pick(k.count, std::min(k.count, k.fall > 0.1f ? 4 : 2), k.fall > 0.1f ? 2 : 0);
    for (int i = 0; i < count; ++i) {
        // Far off, a few broad locks spread over the back instead of one at each edge.
        float u = job.far() ? (float(i) + 0.5f) / float(count) : float(i) / float(count - 1),
              lon = 100 + 160 * u;
        float length = k.fall * (1 - k.ragged + k.ragged * std::sin(float(i) * 2.3f)) *
                       (0.75f + 0.25f * std::sin(u * kPi));
        if (k.blunt) length = k.fall * (0.9f + 0.1f * std::sin(u * kPi));
        // Fuller hair stands further off the head: a bob's rounded crown.
        Lock l =
            headLock(c, {lon, job.level == 2 ? 25.0f : 55.0f}, {lon, -25},
                     (job.far() ? 0.036f : 0.026f) * std::max(job.style.volume, 1.0f), 0,
                     std::min(0.085f * float(k.count) / float(count) * (job.far() ? 1.1f : 1.0f), 0.19f));
        Vec3 leave = l.path.back();
        int steps = length > 0.12f * c.k ? 5 : length > 0 ? 2 : 0;
        for (int s = 1; s <= steps; ++s) {
            float depth = length * c.k * float(s) / float(steps);
            l.path.push_back(drape(c, leave, lon, depth, k));
        }
        if (k.curl > 0 && steps > 0) l.path.back() -= normalized(flat(leave - headCenter(c))) * k.curl * c.k;
        job.detail(l, steps > 0 ? 7 : 6, 4);
        // A long lock at a few metres keeps four of these sections: with fewer its straight run
        // from the crown to the nape would cut through the skull.
        if (job.level == 1 && steps > 2) l.rings = 8;
        // A blunt cut keeps its width to the ends, rounded off only at the last, so the hem reads
        // as one soft line rather than a row of points or a box.
        if (k.blunt && !job.far())
            l.profile = [](float t) { return (1 - 0.4f * std::pow(t, 5.0f)) * (1 + 0.15f * t); };
        std::vector<Vec3> path = l.path;
        l.skinAlong = [&job, lon, path](float t) { return backSkin(job, lon, curvePoint(path, t)); };
        l.thickness = (k.wave > 0 ? 0.022f : 0.016f) * c.k;
        addLock(job.b, l);
    }
}

/// Spikes standing out from the crown and back, tips pointing away from the head.
void addSpikes(HairJob& job) {
    const PartContext& c = job.c;
    const float spikes[][3] = {{0, 80, 0.05f},    {-60, 66, 0.05f},  {60, 66, 0.05f},   {-120, 60, 0.055f},
                               {120, 60, 0.055f}, {180, 62, 0.055f}, {-150, 20, 0.05f}, {150, 20, 0.05f},
                               {-105, 25, 0.04f}, {105, 25, 0.04f},  {180, 26, 0.045f}};
    for (size_t i = 0; i < std::size(spikes); i += size_t(job.pick(1, 2, 4))) {
        const float* s = spikes[i];
        Vec2 root{s[0], s[1]}, tip{s[0] * 1.05f, s[1] - 22};
        Lock l;
        for (float t : {0.0f, 0.5f, 1.0f}) {
            Vec2 ll = glm::mix(root, tip, t);
            Vec3 p = headPoint(c, ll.x, ll.y) + hairNormal(c, ll.x, ll.y) * (0.018f + s[2] * t * t) * c.k;
            l.path.push_back(offSkull(c, p, 0.016f * c.k));
        }
        Vec3 centre = headCenter(c);
        l.facing = [centre](float, Vec3 at) { return normalized(at - centre); };
        l.paint = [&c](float, Vec3 at) { return hairAt(c, at); };
        l.paintPoints = true;
        l.shell = [&c](Vec3 at) { return hairShell(c, at); };
        l.shellShare = 0.5f;
        l.width = 0.1f * c.k;
        l.thickness = 0.026f * c.k;
        l.profile = [](float t) { return 1 - t * 0.96f; };
        l.skin = rigid(Head);
        job.detail(l, 5, 5);
        addLock(job.b, l);
    }
}

/// The curtain of each back (a head of spikes has a short one under them).
Curtain curtainOf(Back back) {
    switch (back) {
        case Back::None:
            return {.count = 0};
        case Back::Nape:
            return {.count = 5};
        case Back::Pixie:
            return {.fall = 0.025f, .count = 7, .ragged = 0.5f};
        case Back::Short:
            return {.count = 7};
        case Back::Messy:
            // Enough locks, long enough, to cover the nape under the tousled ends.
            return {.fall = 0.05f, .spread = 0.02f, .count = 10, .ragged = 0.45f};
        case Back::Spiky:
            return {.count = 5};
        case Back::Bob:
            // Rounded like a bell: flaring from the crown and curling under at the hem.
            return {.fall = 0.065f, .spread = 0.045f, .count = 11, .blunt = true, .curl = 0.034f};
        case Back::Shoulder:
            return {.fall = 0.17f, .spread = 0.008f, .count = 9};
        case Back::Long:
            return {.fall = 0.34f, .spread = 0.004f, .count = 9};
        case Back::Hime:
            return {.fall = 0.38f, .spread = 0.0f, .count = 9, .blunt = true};
        case Back::Wavy:
            return {.fall = 0.34f, .spread = 0.03f, .count = 9, .wave = 0.018f, .ragged = 0.25f};
    }
    return {.count = 0};
}

}  // namespace

Vec3 clearOfBody(const PartContext& c, Vec3 p, float margin) {
    float y = p.y / c.k;
    if (y > 1.34f || y < 0.75f) return p;
    float angle = std::atan2(p.x, p.z + 0.004f * c.k) * kRad2Deg;
    Vec3 surface = torsoSurface(c, angle, y, margin / c.k);
    return glm::length(flat(p)) >= glm::length(flat(surface)) ? p : Vec3{surface.x, p.y, surface.z};
}

void addBackChains(const HairStyle& style, const PartContext& c, int first, std::vector<HairChain>& chains) {
    Curtain k = curtainOf(style.back);
    if (k.fall < 0.25f) return;
    // Left, middle and right of the back, a little off the hair so that their colliders leave
    // the hair at rest where it was made.
    const char* names[] = {"BackL", "Back", "BackR"};
    for (int i = 0; i < 3; ++i) {
        float lon = 135 + 45 * float(i);
        Vec3 leave = headPoint(c, lon, -25) + hairNormal(c, lon, -25) * 0.016f * 0.8f * c.k;
        Vec3 out = normalized(flat(leave - headCenter(c)));
        HairChain chain{names[i], {leave}, first};
        for (int j = 1; j < kBackBones; ++j)
            chain.joints.push_back(drape(c, leave, lon, k.fall * c.k * float(j) / float(kBackBones - 1), k) +
                                   out * 0.03f * c.k);
        first += kBackBones;
        chains.push_back(chain);
    }
}

void addBack(HairJob& job) {
    Curtain k = curtainOf(job.style.back);
    if (k.count > 0 && (job.level < 2 || k.fall > 0.1f)) addCurtain(job, k);
    if (job.style.back == Back::Spiky) addSpikes(job);
}

}  // namespace tov::kit
