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
    // The lowest joint (a knee, a hip, a shoulder) over the floor, as a share of the build's size.
    const std::pair<const char*, float> clips[] = {{"KneelByBody", 1.5f}, {"Dead", 3}, {"KnockedOut", 3}};
    for (auto [clip, seconds] : clips) {
        float girl = play(kit::Build::Girl, clip, seconds).lowest();
        for (kit::Build build : {kit::Build::Boy, kit::Build::Adult}) {
            Posed p = play(build, clip, seconds);
            EXPECT_NEAR(p.lowest(), girl * p.scale, 0.006f) << clip << " on build " << int(build);
        }
    }
}

}  // namespace
}  // namespace tov::test
