// The student's companions: the animator's distance switch, the head look-at, the wandering walker
// and the level-of-detail set-up of students and scene objects.
#include "core/player/vyn_controller.h"
#include "eliminations/kill/kill.h"
#include "platform/render/renderers.h"
#include "school_day.h"

using namespace tov;
using namespace tov::testing;

namespace {
struct Companions : SchoolDay {};

// One triangle is enough here: the level-of-detail test reads cut-offs and counts and never looks
// at the shape.
MeshPtr cube() {
    auto m = std::make_shared<Mesh>();
    m->positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    m->indices = {0, 1, 2};
    return m;
}
}  // namespace

TEST_F(Companions, TheAnimatorRunsOnlyWithinFortyMetresOfThePlayer) {
    // The limit itself still animates, so 40.0 and 40.1 pin the edge from both sides. The closing
    // 5 m case follows one that switched the animator off, so it also shows the animator coming
    // back on.
    struct Case {
        float metres;
        bool animates;
    } cases[] = {{39.9f, true}, {40.0f, true}, {40.1f, false}, {5, true}};
    Student aoi;
    build([&](Scene& s) { aoi = student(s, "Aoi", {0, 0, 0}, {}, [](Object& o) { o.add<OptimizeNpc>(); }); });
    for (const Case& c : cases) {
        player->setPosition(aoi.root->position() + Vec3{0, 0, c.metres});
        frames(1);
        EXPECT_EQ(aoi.anim->enabled(), c.animates) << c.metres;
    }
}

TEST_F(Companions, TheHeadTurnsToItsPointOnlyWhileTheStandingPlayerIsNearAndThePointIsAhead) {
    Student aoi;
    Object* look = nullptr;
    NpcHeadIk* head = nullptr;
    VynController* legs = nullptr;
    build(
        [&](Scene& s) {
            look = &point(s, "Look", {0, 1.5f, 3});
            aoi = student(s, "Aoi", {0, 0, 0}, {}, [&](Object& o) {
                head = &o.add<NpcHeadIk>();
                head->lookObj = look;
                head->ikActive = true;
                o.add<KillScriptSolo>().Player = player;
            });
            legs = &player->add<VynController>();
            // The test needs the controller for its isCrouch flag and writes that flag by hand, so
            // the component itself stays switched off.
            legs->setEnabled(false);
        },
        {1, 0, 1});
    frames(1);
    // Nothing in the test sets the pivot, so finding it after one frame, as a child of her root
    // and 1.41 above it, shows that it is set up without help.
    ASSERT_TRUE(head->pivot);
    EXPECT_EQ(head->pivot->parent(), aoi.root);
    EXPECT_NEAR(head->pivot->localPosition().y, 1.41f, 1e-4f);

    // The weight is forced to 0 here and to 1 in each case below, the far end from the expected
    // result, so a leftover value cannot pass the check.
    head->lookWeight = 0;
    wait(2);
    EXPECT_GT(head->lookWeight, 0.95f) << "player near, point ahead";

    // Each case breaks one condition and leaves the others met. The good player place {1, 0, 1} is
    // about 1.41 m from her, so 2.5 m lies beyond the reach; 60 degrees aside lies beyond the turn
    // while 40 degrees, checked at the end, does not.
    struct Case {
        const char* what;
        Vec3 lookAt, playerAt;
        bool crouch, busy;
    } cases[] = {{"point behind her", {0, 1.5f, -3}, {1, 0, 1}, false, false},
                 {"point 60 degrees aside",
                  {3 * std::sin(60 * kDeg2Rad), 1.5f, 3 * std::cos(60 * kDeg2Rad)},
                  {1, 0, 1},
                  false,
                  false},
                 {"player 2.5 m off", {0, 1.5f, 3}, {0, 0, 2.5f}, false, false},
                 {"player crouching", {0, 1.5f, 3}, {1, 0, 1}, true, false},
                 {"player busy", {0, 1.5f, 3}, {1, 0, 1}, false, true}};
    for (const Case& c : cases) {
        look->setPosition(c.lookAt);
        player->setPosition(c.playerAt);
        legs->isCrouch = c.crouch;
        state.ConfigGame.isInteracting = c.busy;
        head->lookWeight = 1;
        wait(2);
        EXPECT_LT(head->lookWeight, 0.05f) << c.what;
    }
    // 40 degrees aside is still within reach.
    look->setPosition({3 * std::sin(40 * kDeg2Rad), 1.5f, 3 * std::cos(40 * kDeg2Rad)});
    player->setPosition({1, 0, 1});
    // The last case leaves the player busy. Crouch and busy must both be clear, or the weight
    // could not rise again.
    legs->isCrouch = false;
    state.ConfigGame.isInteracting = false;
    wait(2);
    EXPECT_GT(head->lookWeight, 0.95f);
}

TEST_F(Companions, TheWalkerWandersToWalkablePointsWithinItsRange) {
    NpcRandomMove* walker = nullptr;
    Object* centre = nullptr;
    Student mei;
    build([&](Scene& s) {
        centre = &point(s, "Centre", {5, 0, 5});
        mei = student(s, "Mei", {5, 0, 5}, {}, [&](Object& o) {
            o.get<NavAgent>()->stoppingDistance = 0.3f;
            walker = &o.add<NpcRandomMove>();
            walker->centrePoint = centre;
            walker->range = 4;
        });
    });
    NavAgent* agent = mei.root->get<NavAgent>();
    std::vector<Vec3> goals;
    float fastest = 0;
    for (int i = 0; i < 60 * 40 && goals.size() < 4; ++i) {
        frames(1);
        // A new goal is recognised by comparing the destination with the last one noted; a shift
        // of a millimetre or less counts as the same goal.
        if (agent->hasDestination() &&
            (goals.empty() || distance(goals.back(), agent->destination()) > 1e-3f)) {
            if (!goals.empty())
                EXPECT_LT(flatDistance(mei.root->position(), goals.back()), 0.6f)
                    << "a new point only once there";
            goals.push_back(agent->destination());
        }
        fastest = std::max(fastest, mei.anim->getFloat("Move"));
    }
    ASSERT_GE(goals.size(), 4u) << "it keeps choosing new points as it reaches them";
    // A goal may lie about a metre outside the range of 4: 5.0 m from the centre passes and 5.1 m
    // does not.
    for (Vec3 g : goals) EXPECT_LE(distance(g, centre->position()), 4 + 1.01f) << "within range";
    EXPECT_GT(fastest, 0.5f) << "its walk shows in the animator";
}

TEST_F(Companions, StudentsAndSceneryStopDrawingBelowATenthOfThePicture) {
    Student aoi;
    Object *bench = nullptr, *shelf = nullptr;
    SetRenderLOD *single = nullptr, *multi = nullptr;
    build([&](Scene& s) {
        aoi = student(s, "Aoi", {0, 0, 0});
        bench = &s.create("Bench");
        bench->add<MeshRenderer>().mesh = cube();
        single = &bench->add<SetRenderLOD>();
        shelf = &s.create("Shelf");
        shelf->add<MeshRenderer>().mesh = cube();
        // The books are children of the shelf and exist before SetRenderLOD is added to it, so the
        // multi set-up has 1 + 3 = 4 renderers to find.
        for (int i = 0; i < 3; ++i)
            s.create("Book " + std::to_string(i), shelf).add<MeshRenderer>().mesh = cube();
        multi = &shelf->add<SetRenderLOD>();
        multi->MultiRendersInChild = true;
    });
    frames(1);
    // The student: every renderer she has ends at 0.1, the figure's finer levels above it kept.
    auto renderers = aoi.root->getAllInChildren<MeshRenderer>(true);
    ASSERT_FALSE(renderers.empty());
    for (MeshRenderer* r : renderers) {
        auto* lod = r->object().get<LodGroup>();
        ASSERT_NE(lod, nullptr) << r->object().name();
        ASSERT_FALSE(lod->levels.empty());
        EXPECT_FLOAT_EQ(lod->levels.back().minScreenHeight, kLodCutoff) << r->object().name();
        // 0.09 falls just under the last level's bound of 0.1, and -1 means that no level is
        // drawn.
        EXPECT_EQ(lod->levelFor(0.09f), -1) << "not drawn when small";
        EXPECT_EQ(lod->levelFor(1.0f), 0) << "the finest level close up";
    }
    auto* body = aoi.figure.body->get<LodGroup>();
    EXPECT_EQ(body->levels.size(), size_t(kit::kFigureLevels)) << "the figure keeps its levels";

    ASSERT_NE(single->_lod.get(), nullptr);
    EXPECT_EQ(single->_lod->levels.size(), 1u);
    EXPECT_FLOAT_EQ(single->_lod->levels[0].minScreenHeight, kLodCutoff);
    EXPECT_EQ(single->_render.size(), 1u);

    EXPECT_EQ(multi->RendersNumbers, 4) << "the shelf and its three books";
    // This visits the three books, not the shelf itself, so it shows that the set-up reached down
    // to each child.
    for (Object* o : shelf->children()) {
        auto* lod = o->get<LodGroup>();
        ASSERT_NE(lod, nullptr);
        EXPECT_FLOAT_EQ(lod->levels[0].minScreenHeight, kLodCutoff);
        EXPECT_FLOAT_EQ(lod->size, 1);
    }
}
