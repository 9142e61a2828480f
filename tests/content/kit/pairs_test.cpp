// The two-person kills meet: at the stab the knife hand is at the victim's chest. And no motion of
// the kit puts a hand inside the body or a foot under the floor, on a girl, a boy or an adult.
#include "content/kit/weapons.h"
#include "figure_fixture.h"
#include "platform/animation/clip_player.h"

namespace tov::test {
namespace {

class Pairs : public FigureTest {
protected:
    /// A figure of `look` at `at` turned `yaw` degrees, with a clip player holding every clip.
    ClipPlayer& stage(Scene& s, const kit::FigureLook& look, const char* name, Vec3 at, float yaw) {
        Object& root = s.create(name);
        root.setPosition(at);
        root.setRotation(euler(0, yaw, 0));
        kit::buildFigure(root, look);
        auto& p = root.add<ClipPlayer>();
        for (const std::string& clip : kit::motionNames()) p.add(kit::motion(clip), clip);
        p.ignoreEvent(kit::kFootfallEvent);
        return p;
    }
};

/// Where the spine runs: hips, spine, chest, neck and head bones, in the world.
float distanceToSpine(Object& root, Vec3 p) {
    const char* bones[] = {"Hips", "Spine", "Chest", "Neck", "Head"};
    float best = 1e9f;
    for (int i = 0; i + 1 < 5; ++i) {
        Vec3 a = root.findDeep(bones[i])->position(), b = root.findDeep(bones[i + 1])->position();
        float t = std::clamp(glm::dot(p - a, b - a) / std::max(glm::dot(b - a, b - a), 1e-6f), 0.0f, 1.0f);
        best = std::min(best, distance(p, a + (b - a) * t));
    }
    return best;
}

// The knife in her hand goes into the victim's body at the stab: its point inside the torso, the
// fist outside it, the blade turned into her; her other hand has the victim by the shoulder.
TEST_F(Pairs, TheKnifeGoesInAtTheStab) {
    ClipPlayer *player = nullptr, *victim = nullptr;
    Object* knife = nullptr;
    engine.addScene("Kill", [&](Scene& s) -> LoadTask {
        player = &stage(s, kit::kyokoLook(), "Kyoko", Vec3{0}, 0);
        victim = &stage(s, kit::FigureLook{}, "Victim", {0, 0, kit::kKnifeKillDistance}, 180);
        knife = kit::holdWeapon(player->object(), kit::WeaponKind::Knife);
        co_return;
    });
    engine.loadSceneNow("Kill");
    Object& v = victim->object();
    int stabs = 0;
    float pointIn = 1e9f, fistOut = 0, into = 0, grab = 1e9f;
    player->bindEvent(kit::kStabEvent, [&] {
        ++stabs;
        // The point of the blade, in the knife's own frame (weapons.h), and the fist round its handle.
        Vec3 point = knife->transformPoint({0, -0.006f, 0.27f});
        pointIn = distanceToSpine(v, point);
        fistOut = distanceToSpine(v, knife->position());
        into = glm::dot(knife->rotation() * kForward, v.rotation() * kForward);
        grab = distance(player->object().findDeep("LeftHand")->position(),
                        v.findDeep("RightUpperArm")->position());
    });
    player->play(kit::kKnifeKillClip);
    victim->play(kit::kKnifeDeathClip);
    frames(int(kit::motion(kit::kKnifeKillClip)->length() * 60) + 10);
    EXPECT_EQ(stabs, 1);
    // The torso is about 0.09 m from its middle to its front.
    EXPECT_LT(pointIn, 0.075f) << "the point is in her";
    EXPECT_GT(fistOut, 0.1f) << "the fist stays outside her";
    EXPECT_LT(into, -0.5f) << "the blade points into her, not along her";
    EXPECT_LT(grab, 0.16f) << "the left hand holds her shoulder";
    EXPECT_FALSE(player->isPlaying()) << "the kill ends";
}

TEST_F(Pairs, NoMotionPutsAHandInTheBodyOrAFootUnderTheFloor) {
    kit::FigureLook boy, adult;
    boy.build = kit::Build::Boy, boy.height = 1.7f;
    adult.build = kit::Build::Adult, adult.height = 1.72f;
    const std::pair<const char*, kit::FigureLook> builds[] = {
        {"Girl", kit::kyokoLook()}, {"Boy", boy}, {"Adult", adult}};
    for (const auto& [build, look] : builds) {
        ClipPlayer* player = nullptr;
        engine.addScene(build, [&, look = look](Scene& s) -> LoadTask {
            player = &stage(s, look, "Figure", Vec3{0}, 0);
            player->ignoreEvent(kit::kStabEvent);
            co_return;
        });
        engine.loadSceneNow(build);
        Object& root = player->object();
        float k = look.height / 1.6f;
        for (const std::string& name : kit::motionNames()) {
            ClipRef clip = kit::motion(name);
            player->play(name);
            float nearest = 1e9f, lowest = 1e9f;
            for (int i = 0; i < 12; ++i) {
                frames(std::max(1, int(clip->length() * 60 / 12)));
                for (const char* b : {"LeftHand", "RightHand", "LeftFingers", "RightFingers"})
                    nearest = std::min(nearest, distanceToSpine(root, root.findDeep(b)->position()));
                for (const char* b : {"LeftFoot", "RightFoot", "LeftToe", "RightToe"})
                    lowest = std::min(lowest, root.findDeep(b)->position().y);
            }
            // The torso is about 0.09 m from its middle to its front, 0.13 to its side.
            EXPECT_GT(nearest, 0.085f * k) << build << " " << name << ": a hand inside the body";
            EXPECT_GT(lowest, -0.01f) << build << " " << name << ": a foot under the floor";
        }
    }
}

}  // namespace
}  // namespace tov::test

namespace tov::test {
namespace {

/// The chainsaw kills meet too: when the blow lands, the saw's bar, held in her hands, is in the
/// victim's body, and the two figures stand where the clips were made for.
TEST_F(Pairs, TheChainsawMeetsTheVictimWhenTheBlowLands) {
    struct Case {
        int variant;
        float landsAt;  ///< seconds
    };
    for (Case c : {Case{1, 1.5f}, Case{2, 1.0f}, Case{3, 1.45f}}) {
        ClipPlayer *player = nullptr, *victim = nullptr;
        Object* saw = nullptr;
        std::string scene = "Saw" + std::to_string(c.variant);
        engine.addScene(scene, [&](Scene& s) -> LoadTask {
            player = &stage(s, kit::kyokoLook(), "Kyoko", Vec3{0}, 0);
            victim = &stage(s, kit::FigureLook{}, "Victim", {0, 0, kit::kChainsawKillDistance}, 180);
            saw = kit::holdWeapon(player->object(), kit::WeaponKind::Chainsaw);
            co_return;
        });
        engine.loadSceneNow(scene);
        std::string clip = "ChainsawKill" + std::to_string(c.variant);
        player->play(clip);
        victim->play(clip + "Victim");
        frames(int(c.landsAt * 60));
        // The guide bar runs ahead of the engine along the saw's own length (weapons.h).
        Object& v = victim->object();
        float nearest = 1e9f;
        for (int i = 0; i <= 8; ++i) {
            Vec3 p = saw->transformPoint({0, -0.05f, 0.34f + 0.38f * float(i) / 8});
            for (const char* b : {"Hips", "Spine", "Chest", "Neck", "Head", "LeftUpperArm", "RightUpperArm"})
                nearest = std::min(nearest, distance(p, v.findDeep(b)->position()));
        }
        EXPECT_LT(nearest, 0.12f) << clip << ": the saw meets her";  // within the body round a bone
        // Both fists on the saw: the left one closes round the front handle, over the engine.
        Vec3 front = saw->transformPoint({-0.005f, 0.09f, 0.25f});
        Vec3 left = player->object().findDeep("LeftHand")->transformPoint(kit::heldOffset(1.6f));
        EXPECT_LT(distance(front, left), 0.05f) << clip << ": the left hand is on the front handle";
    }
}

}  // namespace
}  // namespace tov::test

namespace tov::test {
namespace {

/// Feet that stand on the floor stay where they stand: in the kills, the swings and the poses
/// that are played standing, a foot at the floor's height does not skate over it. A step lifts it.
TEST_F(Pairs, StandingFeetDoNotSkate) {
    struct Case {
        const char* clip;
        float until;  ///< seconds: the victims' clips are checked while they are still on their feet
    };
    const Case cases[] = {{kit::kKnifeKillClip, 9},
                          {kit::kKnifeDeathClip, 1.3f},
                          {"ChainsawKill1", 9},
                          {"ChainsawKill2", 9},
                          {"ChainsawKill3", 9},
                          {"ChainsawKill1Victim", 3.2f},
                          {"ChainsawKill2Victim", 1.2f},
                          {"GuitarAttack", 9},
                          {"PushOff", 9},
                          {"Throwing", 9},
                          {"Scared", 9},
                          {"Hi", 9},
                          {"Carry", 9}};
    ClipPlayer* player = nullptr;
    engine.addScene("Feet", [&](Scene& s) -> LoadTask {
        player = &stage(s, kit::kyokoLook(), "Kyoko", Vec3{0}, 0);
        player->ignoreEvent(kit::kStabEvent);
        co_return;
    });
    engine.loadSceneNow("Feet");
    Object& root = player->object();
    for (const Case& c : cases) {
        player->play(c.clip);
        float length = std::min(c.until, kit::motion(c.clip)->length());
        Vec3 last[2];
        float worst = 0;
        const char* feet[2] = {"LeftFoot", "RightFoot"};
        for (int i = 0; i < int(length * 60); ++i) {
            frames(1);
            for (int f = 0; f < 2; ++f) {
                Vec3 at = root.findDeep(feet[f])->position();
                // At its standing height (the ankle 0.075 m up) in this frame and the last.
                if (i > 0 && at.y < 0.09f && last[f].y < 0.09f) {
                    Vec3 d = at - last[f];
                    worst = std::max(worst, glm::length(Vec2{d.x, d.z}) * 60);
                }
                last[f] = at;
            }
        }
        EXPECT_LT(worst, 0.3f) << c.clip << ": a foot skates over the floor (m/s)";
    }
}

}  // namespace
}  // namespace tov::test
