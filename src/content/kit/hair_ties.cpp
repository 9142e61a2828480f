// What holds tied-up hair, in the look's tie colour: a bow whose loops stand out past the tail so it
// reads from far behind, a band, or a band with two ribbon tails.
#include "content/kit/hair_parts.h"

namespace tov::kit {
namespace {

/// White, a little darker toward the knot: the colour itself is the hair picture's.
std::function<Color(float, Vec3)> tiePaint() {
    return [](float t, Vec3) { return shade(Color{1, 1, 1, 1}, 0.88f + 0.12f * t); };
}

/// A short fat ring round the hair at `at`, along `out`.
void addBand(HairJob& job, Vec3 at, Vec3 out, float size) {
    Lock knot;
    knot.path = {at - out * size * 0.3f, at, at + out * size * 0.3f};
    knot.width = knot.thickness = size;
    // Rounded at both ends, which sink into the hair.
    knot.profile = [](float t) { return 0.3f + 0.7f * std::sqrt(std::max(std::sin(t * kPi), 0.0f)); };
    Vec3 side = normalized(glm::cross(out, kUp) + Vec3{1e-3f, 0, 0});
    knot.facing = [side](float, Vec3) { return side; };
    knot.paint = tiePaint();
    knot.skin = rigid(Head);
    knot.shell = [at](Vec3 p) { return normalized(p - at); };
    knot.shellShare = 0.5f;
    job.detail(knot, 5, 6);
    addLock(job.b, knot);
}

/// Two loops to the sides of the knot, standing a little back, and (close up) two tails hanging.
void addLoops(HairJob& job, Vec3 at, Vec3 back, float size, bool loops, bool tails) {
    const float k = size / 0.15f;
    Vec3 side = normalized(glm::cross(kUp, back) + Vec3{1e-3f, 0, 0});
    for (float s : {-1.0f, 1.0f}) {
        Lock wing;
        wing.path = {at, at + (side * s * 0.05f + kUp * 0.04f + back * 0.012f) * k,
                     at + (side * s * 0.105f + kUp * 0.02f + back * 0.004f) * k};
        wing.width = 0.065f * k;
        wing.thickness = 0.014f * k;
        // Narrow at the knot, full across the loop, rounded off at its outer end.
        wing.profile = [](float t) {
            return (0.35f + 0.9f * std::sin(t * 2.6f)) * std::pow(1 - std::pow(t, 5.0f), 0.35f);
        };
        wing.facing = [back](float, Vec3) { return back; };
        wing.paint = tiePaint();
        wing.skin = rigid(Head);
        // Puffed out from the knot: shaded as one rounded bow, not as the facets of its loops.
        Vec3 knot = at - back * 0.01f * k;
        wing.shell = [knot](Vec3 p) { return normalized(p - knot); };
        wing.shellShare = 0.55f;
        job.detail(wing, 10, 8);
        if (loops) addLock(job.b, wing);
        Lock tail = wing;
        tail.shell = nullptr;
        job.detail(tail, 5, 4);
        tail.path = {at, at + (side * s * 0.045f - kUp * 0.06f + back * 0.03f) * k,
                     at + (side * s * 0.06f - kUp * 0.13f + back * 0.03f) * k};
        tail.width = 0.03f * k;
        tail.thickness = 0.006f * k;
        tail.profile = [](float t) { return 0.7f + 0.4f * t; };
        if (tails && !job.far()) addLock(job.b, tail);
    }
}

}  // namespace

void addTie(HairJob& job, Vec3 at, Vec3 out, Tail::Tie kind, float size) {
    switch (kind) {
        case Tail::Tie::Bow:
            if (job.level < 2) addBand(job, at + out * 0.03f * (size / 0.15f), out, size * 0.34f);
            return addLoops(job, at + out * 0.03f * (size / 0.15f), out, size, true, true);
        case Tail::Tie::Band:
            if (job.level == 2) return;
            return addBand(job, at + out * size * 0.15f, out, size);
        case Tail::Tie::Ribbon:
            if (job.level == 2) return;
            addBand(job, at + out * size * 0.15f, out, size);
            return addLoops(job, at + out * size * 0.3f, out, size * 0.9f, false, true);
    }
}

}  // namespace tov::kit
