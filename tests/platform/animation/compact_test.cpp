// A clip let go of its held keys samples as it did, and keeps every key a spline bends through.

#include <gtest/gtest.h>

#include "fixture.h"
#include "platform/animation/clip.h"

namespace tov::testing {
namespace {

TEST(CompactClip, SamplesTheSameWithFewerKeys) {
    const Quat still = glm::angleAxis(0.4f, Vec3{0, 0, 1}), turned = glm::angleAxis(1.1f, Vec3{1, 0, 0}),
               back = glm::angleAxis(-0.3f, Vec3{0, 1, 0});
    Clip clip("Wave", 2.0f);
    BoneTrack& t = clip.bone("Hips/Arm");
    // Held, then a turn, held again with a spline leaving the stretch's last key, then held into
    // a spline that bends through its first key.
    const std::pair<Quat, Ease> rotations[] = {
        {still, Ease::Linear},  {still, Ease::Linear},  {still, Ease::Linear}, {still, Ease::Linear},
        {turned, Ease::Linear}, {turned, Ease::Linear}, {turned, Ease::Cubic}, {back, Ease::Cubic},
        {back, Ease::Cubic},    {back, Ease::Linear},   {back, Ease::Linear},
    };
    for (size_t i = 0; i < std::size(rotations); ++i)
        t.rotate(0.2f * float(i), rotations[i].first, rotations[i].second);
    for (int i = 0; i <= 10; ++i) t.move(0.2f * float(i), Vec3{0, i < 6 ? 1.0f : 2.0f, 0}, Ease::Smooth);
    t.resize(0, Vec3{1}).resize(2, Vec3{2});
    FloatTrack& smile = clip.curve("Face", "blendShape.7");
    for (int i = 0; i <= 10; ++i) smile.key(0.2f * float(i), i < 3 || i > 7 ? 0.0f : 1.0f);
    const Clip before = clip;

    clip.compact();
    const BoneTrack &was = before.bones()[0], &now = clip.bones()[0];
    // The held stretches keep their ends; a spline's keys all stay, even where it holds still.
    EXPECT_EQ(now.rotation.size(), 8u);
    EXPECT_EQ(now.position.size(), 4u);
    EXPECT_EQ(now.scale.size(), 2u);
    EXPECT_EQ(clip.curves()[0].keys.size(), 6u);
    EXPECT_EQ(now.rotation.capacity(), now.rotation.size()) << "no room kept to grow into";
    for (int i = -2; i <= 402; ++i) {
        float s = 2.0f * float(i) / 400.0f;
        SCOPED_TRACE(s);
        Quat a = sample(was.rotation, s), b = sample(now.rotation, s);
        EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-6f);
        EXPECT_EQ(sample(was.position, s), sample(now.position, s));
        EXPECT_EQ(sample(was.scale, s), sample(now.scale, s));
        EXPECT_EQ(sample(before.curves()[0].keys, s), sample(clip.curves()[0].keys, s));
    }
}

}  // namespace
}  // namespace tov::testing
