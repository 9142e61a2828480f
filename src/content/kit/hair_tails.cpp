// Hair tied up: tails and braids that hang on chains of bones and swing, buns wound on the head,
// and the bows, bands and ribbons that hold them.
#include "content/kit/hair_parts.h"

namespace tov::kit {

// Needs a chain of at least two joints, since the weights are found on the spans between them. `u`
// is clamped for the choice of bones, and the head's share has faded out by u = 0.12, which keeps
// the root from tearing off the scalp as the tail swings.
Skin chainSkin(const HairChain& chain, float u) {
    // `chain.first` counts among the piece's own bones, which follow the body's. `addChains` uses
    // the same offset for parents, so the two must change together.
    const int first = int(BoneCount) + chain.first, spans = int(chain.joints.size()) - 1;
    float f = clamp01(u) * float(spans);
    // At the tip of a four-joint chain f is 3. Holding s at 2 keeps s + 1 on the last bone instead
    // of one past it.
    int s = std::min(int(f), spans - 1);
    Skin along = blend(first + s, first + s + 1, smoothStep(f - float(s)) * 0.5f);
    return mix(rigid(Head), along, ramp(0.0f, 0.12f, u));
}

// The one source of a tail's curve: the joints, the locks and the tie all ask for it with the same
// arguments, so they line up at rest.
std::vector<Vec3> tailAxis(const PartContext& c, const Tail& tail) {
    Vec3 tie = headPoint(c, tail.tie.x, tail.tie.y) + hairNormal(c, tail.tie.x, tail.tie.y) * 0.03f * c.k;
    // `h` is the level heading, so `out` must not be purely vertical; the braid's {0, -1, -0.2}
    // still has a part pointing back.
    Vec3 out = normalized(tail.out), h = normalized(flat(out));
    // A tail tied high springs up and out before it falls; one tied low hangs close.
    float stand = std::clamp(0.55f + 1.3f * out.y, 0.2f, 1.0f), drop = tail.length / 0.4f;
    // One tied at the nape and leaving downward hangs straight down the back of the neck and
    // lies on the back, rather than standing out behind.
    if (out.y < -0.5f) {
        // The last point hangs 0.4 * drop, which is the tail's `length`, below the tie. The tie
        // itself stays put and the other points are pushed clear of the body.
        std::vector<Vec3> axis{
            tie, tie + (h * 0.012f - kUp * 0.05f) * c.k, tie + (h * 0.02f - kUp * 0.13f * drop) * c.k,
            tie + (h * 0.02f - kUp * 0.26f * drop) * c.k, tie + (h * 0.015f - kUp * 0.4f * drop) * c.k};
        for (size_t i = 1; i < axis.size(); ++i) axis[i] = clearOfBody(c, axis[i], tail.width * 0.5f * c.k);
        return axis;
    }
    // For the ponytail, out.y is about 0.33, so stand is about 0.98 and drop is 1: it reaches some
    // 12 cm behind the tie, then falls to 40 cm below it, all times c.k.
    std::vector<Vec3> axis{tie,
                           tie + out * 0.053f * c.k,
                           tie + (h * 0.095f + kUp * 0.005f) * stand * c.k,
                           tie + (h * 0.125f * stand - kUp * 0.11f * drop) * c.k,
                           tie + (h * 0.105f * stand - kUp * 0.25f * drop) * c.k,
                           tie + (h * 0.075f * stand - kUp * 0.4f * drop) * c.k};
    // Starts at 2 because `addTails` aims the tie along axis[1] - axis[0]; moving the second point
    // would turn the bow.
    for (size_t i = 2; i < axis.size(); ++i) axis[i] = clearOfBody(c, axis[i], tail.width * 0.45f * c.k);
    return axis;
}

// Chains come out in the order of the style's tails, then the back's. `addTails` finds a tail's
// chain by index and `addChains` treats the first tails.size() chains as tails. With two tails the
// firsts are 0 and 4, and the back starts at 8.
std::vector<HairChain> hairChains(const HairStyle& style, const PartContext& c) {
    std::vector<HairChain> chains;
    int first = 0;
    for (const Tail& tail : style.tails) {
        HairChain chain{tail.bone, {}, first};
        std::vector<Vec3> axis = tailAxis(c, tail);
        // Joints sit at 0, 1/3, 2/3 and 1 of the curve, so the last lies at the tip.
        for (int i = 0; i < kTailBones; ++i)
            chain.joints.push_back(curvePoint(axis, float(i) / float(kTailBones - 1)));
        first += kTailBones;
        chains.push_back(chain);
    }
    addBackChains(style, c, first, chains);
    return chains;
}

namespace {

/// The locks of one tail: a thick core and locks round it that spread and part toward the tips;
/// a braid instead plaits three strands.
void addBundle(HairJob& job, const Tail& tail, const HairChain& chain) {
    const PartContext& c = job.c;
    std::vector<Vec3> axis = tailAxis(c, tail);
    float k = tail.width / 0.15f;
    // Each row holds the offset to the side, the offset backward, the share of the tail's length
    // and the width at a tail 0.15 wide. The first is the core, on the axis.
    const float locks[][4] = {{0, 0, 1.0f, 0.15f},
                              {1, 0.2f, 0.9f, 0.12f},
                              {-1, 0.2f, 0.86f, 0.12f},
                              {0.4f, -0.9f, 0.8f, 0.11f},
                              {-0.4f, -0.9f, 0.84f, 0.11f}};
    // The tiny backward vector still gives a heading when axis[2] lies straight above or below the
    // tie.
    Vec3 side = normalized(glm::cross(kUp, normalized(flat(axis[2] - axis[0]) + Vec3{0, 0, -1e-3f})));
    Vec3 back = glm::cross(side, kUp);
    // Close up this gives the core and a lock on either side; further off the core stands alone,
    // widened below to make up for them.
    int count = job.pick(3, 1, 1);
    for (int i = 0; i < count; ++i) {
        const float* f = locks[i];
        Lock l;
        Vec3 off = side * f[0] + back * f[1];
        for (int s = 0; s < 6; ++s) {
            float t = float(s) / 5 * f[2];
            // The offset grows with the square of t: for the second lock the factor goes from 0.02
            // at the tie to about 0.048 at its end, t = 0.9.
            l.path.push_back(curvePoint(axis, t) + off * (0.02f + 0.035f * t * t) * k * c.k);
        }
        l.width = f[3] * k * c.k * (i == 0 ? 1.15f : 1.0f) * (job.far() ? 1.3f : 1.0f);
        l.thickness = (i == 0 ? 0.09f : 0.04f) * k * c.k;
        l.profile = [](float t) {
            return std::pow(1 - std::pow(t, 4.0f), 0.7f) * (0.55f + 1.5f * t * (1 - t));
        };
        Vec3 facing = normalized(off * 0.5f + back);
        l.facing = [facing](float, Vec3) { return facing; };
        l.paint = [](float t, Vec3) {
            return hairMark(std::exp(-std::pow((t - 0.18f) / 0.07f, 2.0f)) * 0.8f, 1 - 0.1f * t);
        };
        float length = f[2];
        // The lock's own 0 to 1 is scaled to its share of the chain, so a lock of 0.9 ends on the
        // weights of u = 0.9. The chain is held by reference and must outlive the lock; `length`
        // is local to the loop and is copied.
        l.skinAlong = [&chain, length](float t) { return chainSkin(chain, t * length); };
        // A single tail has the triangles of two to spare: it is drawn rounder.
        bool single = job.style.tails.size() == 1;
        job.detail(l, single ? 9 : 7, single ? 6 : 5);
        addLock(job.b, l);
    }
}

void addBraid(HairJob& job, const Tail& tail, const HairChain& chain) {
    const PartContext& c = job.c;
    std::vector<Vec3> axis = tailAxis(c, tail);
    float w = tail.width * c.k;
    int strands = job.far() ? 1 : 3, rings = job.pick(18, 9, 4);
    for (int s = 0; s < strands; ++s) {
        Lock l;
        for (int i = 0; i <= 24; ++i) {
            // Three strands a third of a turn apart wind 6.5 times down the braid. The 24 steps
            // give fewer than four to a turn, so more turns would need more steps to keep the
            // plait's shape.
            float t = float(i) / 24, turn = t * 6.5f * 2 * kPi + float(s) * 2 * kPi / 3;
            Vec3 at = curvePoint(axis, t),
                 along = normalized(curvePoint(axis, std::min(t + 0.05f, 1.0f)) - at);
            Vec3 side = normalized(glm::cross(along, Vec3{0, 0, 1})), back = glm::cross(side, along);
            // A lone far strand runs on the axis itself. Close up the radius halves toward the
            // tip, and the backward swing below is half the sideways one, which flattens the
            // plait.
            float r = strands == 1 ? 0 : w * 0.28f * (1 - 0.5f * t);
            l.path.push_back(at + (side * std::cos(turn) + back * std::sin(turn) * 0.5f) * r);
        }
        l.width = w * (strands == 1 ? 1.0f : 0.62f);
        l.thickness = l.width * 0.75f;
        l.profile = [](float t) {
            return (1 - 0.55f * t) * (0.8f + 0.2f * std::abs(std::sin(t * 6.5f * kPi))) *
                   (t > 0.93f ? 0.6f : 1.0f);
        };
        l.facing = [](float, Vec3) { return Vec3{0, 0, -1}; };
        l.paint = [](float t, Vec3) {
            return hairMark(0.35f * std::abs(std::sin(t * 6.5f * kPi)), 1 - 0.1f * t);
        };
        l.skinAlong = [&chain](float t) { return chainSkin(chain, t); };
        l.rings = rings;
        l.around = job.pick(4, 4, 3);
        addLock(job.b, l);
    }
    // The tuft below the band at its end.
    Vec3 end = curvePoint(axis, 0.93f);
    // This band is lofted with the hair whatever `headTies` says, so hiding the ties at the head
    // under a hat leaves it in place.
    if (job.level < 2) addTie(job, end, normalized(curvePoint(axis, 1) - end), Tail::Tie::Band, w * 0.75f);
}

}  // namespace

void addTails(HairJob& job) {
    for (size_t i = 0; i < job.style.tails.size(); ++i) {
        const Tail& tail = job.style.tails[i];
        const HairChain& chain = job.chains[i];
        if (!job.tiesOnly()) {
            if (tail.braid)
                addBraid(job, tail, chain);
            else
                addBundle(job, tail, chain);
        }
        // The hair pass stops here and the ties pass skips the locks above, so each tie is lofted
        // in just one of the two.
        if (!job.withHeadTies()) continue;
        std::vector<Vec3> axis = tailAxis(job.c, tail);
        addTie(job, axis[0], normalized(axis[1] - axis[0]), tail.knot,
               tail.width * (tail.knot == Tail::Tie::Bow ? 1.0f : 0.44f) * job.c.k);
    }
}

void addBuns(HairJob& job) {
    const PartContext& c = job.c;
    for (const Bun& bun : job.style.buns) {
        Vec3 n = hairNormal(c, bun.at.x, bun.at.y), base = headPoint(c, bun.at.x, bun.at.y) + n * 0.01f * c.k;
        float r = bun.radius * c.k;
        // The knot: a ball, and at close range a lock wound round it.
        Lock ball;
        // Three points along the normal span the ball's height of 2r, and the profile closes it at
        // both ends.
        ball.path = {base, base + n * r, base + n * r * 2.0f};
        ball.width = ball.thickness = r * 2.1f;
        // The sine can come out a hair below zero at t = 1, and a negative base with a fractional
        // power gives NaN, so it is held at zero.
        ball.profile = [](float t) { return std::pow(std::max(std::sin(t * kPi), 0.0f), 0.55f); };
        // The small x keeps a direction when the normal points straight up and the cross product
        // vanishes.
        Vec3 side = normalized(glm::cross(n, kUp) + Vec3{1e-3f, 0, 0});
        ball.facing = [side](float, Vec3) { return side; };
        ball.paint = [](float t, Vec3) {
            return hairMark(0.6f * std::exp(-std::pow((t - 0.65f) / 0.15f, 2.0f)));
        };
        // Buns have no chain of bones, so they move with the head alone.
        ball.skin = rigid(Head);
        job.detail(ball, 7, 8);
        if (!job.tiesOnly()) addLock(job.b, ball);
        if (bun.band && job.level < 2 && job.withHeadTies())
            addTie(job, base + n * r * 0.15f, n, Tail::Tie::Band, r * 1.5f);
    }
}

}  // namespace tov::kit
