// Mistakes are loud: every unknown name logs one error naming it. A missing target is skipped
// without a word.

#include <memory>

#include "contract.h"
#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/camera/orbit_rig.h"
#include "platform/input/input.h"
#include "platform/navigation/nav_agent.h"
#include "platform/text/localization.h"

namespace tov::contract {
namespace {

// Provokes lookups of names that do not exist and checks that each logs one error with the name in
// it, then builds components that lack what they work on and checks that nothing is logged. The
// first test gives each row of its table a fresh scene, lets one frame pass, makes the mistake,
// lets another pass and reads the errors. The second needs no mistake: running the frames is
// enough.
TEST_F(Game, EachUnknownNameLogsAnErrorThatNamesIt) {
    struct Case {
        const char* what;
        std::function<void(Engine&, Object&)> mistake;
    } cases[] = {
        {"scene", [](Engine& e, Object&) { e.loadScene("Nowhere"); }},
        {"scene, in the background", [](Engine& e, Object&) { e.loadSceneAsync("Nowhere"); }},
        {"animator parameter", [](Engine&, Object& o) { o.get<Animator>()->setFloat("Nowhere", 1); }},
        {"animator state", [](Engine&, Object& o) { o.get<Animator>()->play("Nowhere"); }},
        {"clip", [](Engine&, Object& o) { o.get<ClipPlayer>()->play("Nowhere"); }},
        {"input axis", [](Engine& e, Object&) { e.service<Input>().axis("Nowhere"); }},
        {"input button", [](Engine& e, Object&) { e.service<Input>().buttonDown("Nowhere"); }},
        {"string key", [](Engine& e, Object&) { e.service<Localization>().get("Common", "Nowhere"); }},
    };
    for (const Case& c : cases) {
        Object* figure = nullptr;
        open([&](Scene& s) {
            figure = &s.create("Figure");
            // The parameter and the state that do exist keep the controller complete, so the wrong
            // name is the one thing left to complain about.
            auto controller = std::make_shared<AnimatorController>("Idle");
            controller->addFloat("Speed");
            controller->addLayer("Base").addState("Idle", nullptr);
            figure->add<Animator>().setController(controller);
            figure->add<ClipPlayer>();
        });
        frames(1);
        // Takes what opening the scene may have logged, so the count of 1 below belongs to the
        // mistake alone.
        ASSERT_TRUE(takeErrors().empty()) << c.what;
        c.mistake(*engine, *figure);
        // The frame leaves time for an error that comes later than the call, as a background
        // load's may.
        frames(1);
        auto logged = takeErrors();
        ASSERT_EQ(logged.size(), 1u) << c.what;
        EXPECT_NE(logged[0].find("Nowhere"), std::string::npos) << c.what << ": " << logged[0];
    }
}

TEST_F(Game, AMissingTargetIsSkippedWithoutAWord) {
    Scene& s = open([](Scene& s) {
        s.create("Rig").add<OrbitRig>();              // follows nothing
        s.create("Camera").add<CameraBrain>();        // no rig to take a pose from
        s.create("Walker").add<NavAgent>();           // no mesh to walk on
        s.create("Figure").add<Animator>();           // no controller
        s.create("Player").add<ClipPlayer>().stop();  // nothing playing
    });
    // The refusal shows in the return value, not in the log.
    EXPECT_FALSE(s.find("Walker")->get<NavAgent>()->setDestination({3, 0, 3}));
    frames(10);
    EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace tov::contract
