#pragma once
// A headless game for the day's and the week's rules: the scene under test, and empty stand-ins
// for every scene those rules load, so that a test can ask which one opened.

#include <cmath>
#include <functional>
#include <string>

#include "core/names.h"
#include "core/school/fixture.h"
#include "platform/animation/animator.h"
#include "platform/animation/clip.h"
#include "platform/animation/controller.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"

namespace tov::testing {

struct DayFixture : GameFixture {
    Scene* scene = nullptr;

    /// Opens `name` built by `build`, and registers the scenes the rules may load.
    Scene& openDay(const std::string& name, std::function<void(Scene&)> build) {
        open(name, std::move(build));
        for (const char* other : {names::kSchool, names::kPoliceScene, names::kTown, names::kMainMenu,
                                  names::kKidnapScene, names::kArisuEnding, "Main Menu", "Home"})
            if (name != other) engine->addScene(other, [](Scene&) -> LoadTask { co_return; });
        scene = engine->scene();
        return *scene;
    }
    /// The scene open now.
    std::string sceneName() const { return engine->scene()->name(); }
    /// Frames of 1/60 s for about `s` seconds.
    void wait(float s) { frames(int(std::lround(s * 60))); }
    /// Steps frames until `done` holds, at most `limit` seconds; the seconds it took, or -1.
    float until(const std::function<bool()>& done, float limit) {
        for (int i = 0; i < int(limit * 60); ++i) {
            if (done()) return float(i) / 60;
            frames(1);
        }
        return done() ? limit : -1;
    }
};

/// An animator whose controller has the given bools and one still state.
inline Animator& boolAnimator(Object& o, std::initializer_list<const char*> bools) {
    auto c = std::make_shared<AnimatorController>(o.name());
    for (const char* b : bools) c->addBool(b);
    c->addLayer("Base").addState("Idle", std::make_shared<Clip>("Idle", 1.0f, true));
    auto& anim = o.add<Animator>();
    anim.setController(c);
    return anim;
}

}  // namespace tov::testing
