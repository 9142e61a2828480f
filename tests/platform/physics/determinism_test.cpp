// The same scene and input give the same poses, to the last bit.

#include "figure.h"

namespace tov::test {
namespace {

/// Builds a busy scene in a fresh game, runs it for three seconds and returns every object's pose.
std::vector<float> run() {
    Engine engine({.headless = true});
    engine.addScene("Test", [](Scene&) -> LoadTask { co_return; });
    engine.loadSceneNow("Test");
    Scene& s = *engine.scene();
    Object* player = nullptr;
    s.batch([&] {
        s.create("Ground").add<BoxCollider>().size = Vec3{40, 1, 40};
        s.find("Ground")->setPosition({0, -0.5f, 0});
        for (int i = 0; i < 5; ++i) {
            Object& b = s.create("Ball");
            b.setPosition({0.3f * float(i) - 0.6f, 2.5f + 0.4f * float(i), 0.1f * float(i)});
            b.add<SphereCollider>().radius = 0.15f;
            b.add<Rigidbody>().mass = 1;
        }
        Object& zone = s.create("Zone");
        zone.setPosition({0, 1, 2});
        auto& z = zone.add<BoxCollider>();
        z.size = Vec3{3, 2, 3};
        z.isTrigger = true;
        player = &s.create("Player");
        player->setPosition({-3, 0.1f, 2});
        player->add<CharacterController>().center = {0, 0.85f, 0};
    });
    buildFigure(s, {0.2f, 0.5f, 0});
    auto* walker = player->get<CharacterController>();
    for (int i = 0; i < 180; ++i) {
        engine.frame(1 / 60.0);
        walker->move({0.05f, -0.02f, 0.01f * std::sin(float(i) * 0.1f)});
    }
    std::vector<float> poses;
    for (Object* o : s.objects()) {
        Vec3 p = o->position();
        Quat q = o->rotation();
        poses.insert(poses.end(), {p.x, p.y, p.z, q.w, q.x, q.y, q.z});
    }
    return poses;
}

TEST(Determinism, TwoIdenticalRunsGiveIdenticalPoses) {
    std::vector<float> first = run();
    std::vector<float> second = run();
    ASSERT_EQ(first.size(), second.size());
    ASSERT_GT(first.size(), 100u);
    int differing = 0;
    for (size_t i = 0; i < first.size(); ++i) differing += first[i] != second[i];
    EXPECT_EQ(differing, 0);
    // And the run did something: the balls fell.
    EXPECT_NE(first[7 + 1], 2.5f);
}

}  // namespace
}  // namespace tov::test
