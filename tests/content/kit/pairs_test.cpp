// The two-person kills meet: at the stab the knife hand is at the victim's chest. And no motion of
// the kit puts a hand inside the body or a foot under the floor, on a girl, a boy or an adult.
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

TEST_F(Pairs, TheKnifeMeetsTheVictimsChestAtTheStab) {
    ClipPlayer *player = nullptr, *victim = nullptr;
    engine.addScene("Kill", [&](Scene& s) -> LoadTask {
        player = &stage(s, kit::kyokoLook(), "Kyoko", Vec3{0}, 0);
        victim = &stage(s, kit::FigureLook{}, "Victim", {0, 0, kit::kKnifeKillDistance}, 180);
        co_return;
    });
    engine.loadSceneNow("Kill");
    Object& hand = *player->object().findDeep("RightFingers");
    Object& chest = *victim->object().findDeep("Chest");
    int stabs = 0;
    float reach = 1e9f, ahead = 0;
    player->bindEvent(kit::kStabEvent, [&] {
        ++stabs;
        // The front of the chest, a hand's depth before the bone.
        Vec3 front = chest.transformPoint({0, -0.02f, 0.11f});
        reach = distance(hand.position(), front);
        ahead = glm::dot(hand.position() - chest.position(), chest.rotation() * kForward);
    });
    player->play(kit::kKnifeKillClip);
    victim->play(kit::kKnifeDeathClip);
    frames(int(kit::motion(kit::kKnifeKillClip)->length() * 60) + 10);
    EXPECT_EQ(stabs, 1);
    // The fist stops short of the chest by the length of the blade, not inside it or a step away.
    EXPECT_LT(reach, 0.24f);
    EXPECT_GT(ahead, 0.1f) << "the hand is before the chest, not in it";
    EXPECT_FALSE(player->isPlaying()) << "the kill ends";
}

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

/// The chainsaw kills meet too: when the blow lands, the saw's bar, reaching ahead of the front
/// hand, is in the victim's body, and the two figures stand where the clips were made for.
TEST_F(Pairs, TheChainsawMeetsTheVictimWhenTheBlowLands) {
    struct Case {
        int variant;
        float landsAt;  ///< seconds
    };
    for (Case c : {Case{1, 1.5f}, Case{2, 1.0f}, Case{3, 1.45f}}) {
        ClipPlayer *player = nullptr, *victim = nullptr;
        std::string scene = "Saw" + std::to_string(c.variant);
        engine.addScene(scene, [&](Scene& s) -> LoadTask {
            player = &stage(s, kit::kyokoLook(), "Kyoko", Vec3{0}, 0);
            victim = &stage(s, kit::FigureLook{}, "Victim", {0, 0, kit::kChainsawKillDistance}, 180);
            co_return;
        });
        engine.loadSceneNow(scene);
        std::string clip = "ChainsawKill" + std::to_string(c.variant);
        player->play(clip);
        victim->play(clip + "Victim");
        frames(int(c.landsAt * 60));
        // The saw runs from the rear grip in the right hand through the front one in the left.
        Vec3 rear = player->object().findDeep("RightFingers")->position();
        Vec3 front = player->object().findDeep("LeftFingers")->position();
        Vec3 along = normalized(front - rear);
        Object& v = victim->object();
        float nearest = 1e9f;
        for (int i = 0; i <= 8; ++i) {
            Vec3 p = front + along * (kit::kChainsawBar * float(i) / 8);
            for (const char* b : {"Hips", "Spine", "Chest", "Neck", "Head", "LeftUpperArm", "RightUpperArm"})
                nearest = std::min(nearest, distance(p, v.findDeep(b)->position()));
        }
        EXPECT_LT(nearest, 0.12f) << clip << ": the saw meets her";  // within the body round a bone
    }
}

}  // namespace
}  // namespace tov::test
