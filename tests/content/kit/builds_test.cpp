// The clips are written on the 1.6 m girl; a boy or an adult plays his own version of each, so that
// he sits on the same seat, kneels and lies on the same floor as she does.
#include <algorithm>

#include "content/kit/motions_poses.h"
#include "figure_fixture.h"
#include "platform/animation/clip_player.h"

namespace tov::test {
namespace {

/// Where a figure's bones are after playing a clip for a while (seconds in), figure space.
struct Posed {
    float scale;  ///< the build's size as a share of the girl's
    std::array<Vec3, kit::BoneCount> at;
    float lowest() const {
        float y = 10;
        for (Vec3 p : at) y = std::min(y, p.y);
        return y;
    }
};

class Builds : public FigureTest {
protected:
    Posed play(kit::Build build, const std::string& clip, float seconds) {
        kit::FigureLook look;
        look.build = build;
        look.height = kit::standardHeight(build);
        engine.addScene(clip, [&](Scene& s) -> LoadTask {
            figure = kit::buildFigure(s.create("Figure"), look);
            ClipPlayer& player = figure.root->add<ClipPlayer>();
            player.add(kit::motion(clip, build));
            player.play(clip);
            co_return;
        });
        engine.loadSceneNow(clip);
        frames(int(seconds * 60));
        Posed out{look.height / 1.6f, {}};
        for (int b = 0; b < kit::BoneCount; ++b) out.at[size_t(b)] = figure.bones[size_t(b)]->position();
        return out;
    }
};

const kit::Build kBuilds[] = {kit::Build::Girl, kit::Build::Boy, kit::Build::Adult};

TEST_F(Builds, EveryBuildSitsOnTheSeatWithHisFeetOnTheFloor) {
    for (kit::Build build : kBuilds) {
        Posed p = play(build, "Sit", 1.5f);
        // The hip joints a thigh's half-thickness (which grows with the build) over the seat.
        for (kit::Bone leg : {kit::LUpperLeg, kit::RUpperLeg})
            EXPECT_NEAR(p.at[leg].y, kit::kSeatHeight + 0.075f * p.scale, 0.01f) << int(build);
        for (kit::Bone foot : {kit::LFoot, kit::RFoot})
            EXPECT_NEAR(p.at[foot].y, 0.075f * p.scale, 0.01f) << int(build) << ": the ankle at its height";
    }
}

TEST_F(Builds, EveryBuildKneelsAndLiesOnTheFloorWhereTheGirlDoes) {
    // Kneeling and lying face down, the hips rest as high as the girl's for the build's size; on
    // the side, broader shoulders hold them a little higher. No joint goes under the floor, and
    // the body rests on it rather than above it.
    struct Case {
        const char* clip;
        float seconds;
        bool hipsScale;
    };
    const Case cases[] = {{"KneelByBody", 1.5f, true}, {"Dead", 3, true}, {"KnockedOut", 3, false}};
    for (const Case& c : cases) {
        Posed girl = play(kit::Build::Girl, c.clip, c.seconds);
        for (kit::Build build : {kit::Build::Boy, kit::Build::Adult}) {
            Posed p = play(build, c.clip, c.seconds);
            if (c.hipsScale)
                EXPECT_NEAR(p.at[kit::Hips].y, girl.at[kit::Hips].y * p.scale, 0.01f) << c.clip << int(build);
            EXPECT_GT(p.lowest(), 0.0f) << c.clip << " on build " << int(build);
            EXPECT_LT(p.lowest(), girl.lowest() * p.scale + 0.012f) << c.clip << " on build " << int(build);
        }
    }
}

}  // namespace
}  // namespace tov::test

namespace tov::test {
namespace {

/// From the moment the knees give way (the hips below `from` metres) to lying still, a falling
/// body only goes down: a hop up on the way, where legs swinging under her are pushed out of the
/// floor, shows as a body lifted by nothing.
TEST_F(Builds, AFallingBodyNeverRisesOnTheWayDown) {
    const char* falls[] = {"Dead",
                           "KnockedOut",
                           kit::kKnifeDeathClip,
                           "ChainsawKill1Victim",
                           "ChainsawKill2Victim",
                           "ChainsawKill3Victim",
                           "GameOverFall"};
    for (const char* clip : falls) {
        play(kit::Build::Girl, clip, 0);
        ClipPlayer& player = *figure.root->get<ClipPlayer>();
        player.ignoreEvent(kit::kStabEvent);
        float lowest = 10, rise = 0, at = 0;
        for (int i = 0; i < int(kit::motion(clip)->length() * 60) + 5; ++i) {
            frames(1);
            float y = figure.bones[kit::Hips]->position().y;
            if (lowest < 0.7f && y - lowest > rise) rise = y - lowest, at = float(i) / 60;
            lowest = std::min(lowest, y);
        }
        EXPECT_LT(rise, 0.015f) << clip << " rises " << rise << " m at " << at << " s";
    }
}

}  // namespace
}  // namespace tov::test
