// Keys and easing: the shapes that make key poses feel weighted.

#include <gtest/gtest.h>

#include "fixture.h"
#include "platform/animation/curve.h"

namespace tov::testing {
namespace {

TEST(Easing, EachShapeStartsAndEndsOnItsKeysAndBendsItsOwnWay) {
    struct Case {
        Ease ease;
        float quarter, half;  // expected fraction at 25 % and 50 % of the stretch
    };
    const Case cases[] = {
        {Ease::Step, 0, 0},         {Ease::Linear, 0.25f, 0.5f}, {Ease::Smooth, 0.15625f, 0.5f},
        {Ease::In, 0.0625f, 0.25f}, {Ease::Out, 0.4375f, 0.75f},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(int(c.ease));
        EXPECT_FLOAT_EQ(easeFraction(c.ease, 0), 0);
        EXPECT_FLOAT_EQ(easeFraction(c.ease, 1), 1);
        EXPECT_NEAR(easeFraction(c.ease, 0.25f), c.quarter, 1e-5f);
        EXPECT_NEAR(easeFraction(c.ease, 0.5f), c.half, 1e-5f);
    }
    // A wind-up draws back before it goes; follow-through passes the pose and comes back.
    EXPECT_LT(easeFraction(Ease::Anticipate, 0.2f), 0);
    EXPECT_GT(easeFraction(Ease::Overshoot, 0.8f), 1);
    EXPECT_NEAR(easeFraction(Ease::Anticipate, 1), 1, 1e-5f);
    EXPECT_NEAR(easeFraction(Ease::Overshoot, 0), 0, 1e-5f);
}

TEST(Curve, HoldsItsEndsAndEasesEachStretchByItsFirstKey) {
    std::vector<FloatKey> keys{{0, 0, Ease::Linear}, {1, 10, Ease::Step}, {2, 20, Ease::Linear}};
    EXPECT_FLOAT_EQ(sample(keys, -1), 0);
    EXPECT_FLOAT_EQ(sample(keys, 0.5f), 5);
    EXPECT_FLOAT_EQ(sample(keys, 1.5f), 10);  // held until the next key
    EXPECT_FLOAT_EQ(sample(keys, 2), 20);
    EXPECT_FLOAT_EQ(sample(keys, 9), 20);
    EXPECT_FLOAT_EQ(sample(std::vector<FloatKey>{}, 1, 7), 7);
}

TEST(Curve, CubicRunsThroughItsKeysWithoutAKinkInSpeed) {
    std::vector<FloatKey> keys{
        {0, 0, Ease::Cubic}, {1, 1, Ease::Cubic}, {2, 3, Ease::Cubic}, {3, 3, Ease::Cubic}};
    for (auto& k : keys) EXPECT_NEAR(sample(keys, k.time), k.value, 1e-5f);
    auto speed = [&](float t) { return (sample(keys, t + 1e-3f) - sample(keys, t - 1e-3f)) / 2e-3f; };
    // Through the middle key the speed is the chord of its neighbours (1.5/s) on both sides.
    EXPECT_NEAR(speed(1 - 0.002f), speed(1 + 0.002f), 0.05f);
    EXPECT_NEAR(speed(1), 1.5f, 0.05f);
    // Linear keys would change speed abruptly there: from 1/s to 2/s.
    std::vector<FloatKey> linear{{0, 0}, {1, 1}, {2, 3}};
    float before = (sample(linear, 1) - sample(linear, 0.99f)) / 0.01f;
    float after = (sample(linear, 1.01f) - sample(linear, 1)) / 0.01f;
    EXPECT_NEAR(after - before, 1, 0.01f);
}

TEST(Curve, RotationsTakeTheShortWayAndCubicOnesPassTheirKeys) {
    // 170 and -170 degrees are 20 degrees apart the short way, through 180.
    std::vector<QuatKey> keys{{0, angleAxis(170, kUp)}, {1, angleAxis(-170, kUp)}};
    EXPECT_NEAR(degreesBetween(sample(keys, 0.5f), angleAxis(180, kUp)), 0, 0.01f);
    std::vector<QuatKey> cubic{{0, kIdentity, Ease::Cubic},
                               {1, angleAxis(60, kUp), Ease::Cubic},
                               {2, angleAxis(60, kUp) * angleAxis(40, kRight), Ease::Cubic},
                               {3, angleAxis(90, kUp), Ease::Cubic}};
    for (auto& k : cubic) EXPECT_NEAR(degreesBetween(sample(cubic, k.time), k.value), 0, 0.05f);
    // Between keys it stays on a smooth path: no step between neighbouring samples.
    for (float t = 0; t < 3; t += 0.01f)
        EXPECT_LT(degreesBetween(sample(cubic, t), sample(cubic, t + 0.01f)), 2.0f) << t;
}

TEST(Curve, EveryTimeFallsInItsOwnStretchHoweverTheKeysAreSpaced) {
    // Keys at a steady rate, bunched at one end, with a jump (two keys at one time) and far apart.
    std::vector<std::vector<FloatKey>> curves(4);
    for (int i = 0; i <= 30; ++i) curves[0].push_back({float(i) / 30, float(i % 7)});
    for (int i = 0; i <= 20; ++i) curves[1].push_back({float(i * i) / 400, float(i % 5) - 2});
    curves[2] = {{0, 0}, {0.5f, 1}, {0.5f, 5}, {0.6f, 2}, {2, 3}};
    curves[3] = {{-1, 4}, {0, -3}, {0.01f, 8}, {10, 1}};
    for (size_t c = 0; c < curves.size(); ++c) {
        const auto& keys = curves[c];
        std::vector<float> times;  // between keys, and on each key itself
        for (float t = keys.front().time - 0.1f; t <= keys.back().time + 0.1f; t += 0.0037f)
            times.push_back(t);
        for (const FloatKey& k : keys) times.push_back(k.time);
        for (float t : times) {
            // The stretch, found the slow way: the last key at or before the time.
            float want = keys.front().value;
            if (t >= keys.back().time) {
                want = keys.back().value;
            } else if (t > keys.front().time) {
                size_t i = 0;
                while (keys[i + 1].time <= t) ++i;
                const FloatKey &a = keys[i], &b = keys[i + 1];
                want = a.value + (b.value - a.value) * ((t - a.time) / (b.time - a.time));
            }
            ASSERT_EQ(sample(keys, t), want) << "curve " << c << " at " << t;
        }
    }
}

}  // namespace
}  // namespace tov::testing
