#pragma once
// A headless game with one empty scene, a figure built on the standard skeleton, and the errors
// logged while a test runs. Any error a test does not take and check fails it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/log/log.h"
#include "platform/scene/engine.h"
#include "skeleton.h"

namespace tov::testing {

class AnimationTest : public ::testing::Test {
protected:
    Engine engine{EngineConfig{.headless = true}};
    Scene* scene = nullptr;
    std::vector<std::string> errors;

    void SetUp() override {
        log::resetErrorCount();
        log::setSink([this](log::Level level, std::string_view text) {
            if (level == log::Level::Error) errors.emplace_back(text);
        });
        engine.addScene("Test", [](Scene&) -> LoadTask { co_return; });
        engine.loadSceneNow("Test");
        scene = engine.scene();
    }
    void TearDown() override {
        log::setSink({});
        for (auto& e : errors) ADD_FAILURE() << "unexpected error: " << e;
    }

    /// The errors logged so far, which the test then owns.
    std::vector<std::string> takeErrors() { return std::exchange(errors, {}); }
    /// Whether exactly one error was logged and it mentions `part`; takes it.
    bool tookOneError(const std::string& part) {
        auto e = takeErrors();
        return e.size() == 1 && e[0].find(part) != std::string::npos;
    }

    /// A figure on the standard skeleton, at the origin, facing +Z.
    Object& figure(Skeleton* out = nullptr, const SkeletonOptions& options = {},
                   const std::string& name = "Figure") {
        Object& f = scene->create(name);
        Skeleton s = buildHumanoid(f, Build::girl(1.6f), options);
        if (out) *out = s;
        return f;
    }

    void frames(int count, double seconds = 1 / 60.0) {
        for (int i = 0; i < count; ++i) engine.frame(seconds);
    }
};

/// Degrees between two rotations.
inline float degreesBetween(const Quat& a, const Quat& b) {
    Quat d = glm::inverse(glm::normalize(a)) * glm::normalize(b);
    return 2 * std::atan2(glm::length(Vec3{d.x, d.y, d.z}), std::abs(d.w)) * kRad2Deg;
}

inline constexpr const char* kHead = "Hips/Spine/Chest/Neck/Head";
inline constexpr const char* kSpine = "Hips/Spine";
inline constexpr const char* kLeftLeg = "Hips/LeftUpperLeg";
inline constexpr const char* kLeftArm = "Hips/Spine/Chest/LeftShoulder/LeftUpperArm";

/// A clip that turns one bone about Y from 0 to `degrees` over its length.
inline std::shared_ptr<Clip> turnClip(const std::string& name, const std::string& bone, float degrees,
                                      float length = 1, bool loop = true) {
    auto c = std::make_shared<Clip>(name, length, loop);
    c->bone(bone).rotate(0, kIdentity).rotate(length, angleAxis(degrees, kUp));
    return c;
}

/// A clip that holds one bone turned about Y by `degrees`.
inline std::shared_ptr<Clip> holdClip(const std::string& name, const std::string& bone, float degrees,
                                      float length = 1, bool loop = true) {
    auto c = std::make_shared<Clip>(name, length, loop);
    c->bone(bone).rotate(0, angleAxis(degrees, kUp));
    return c;
}

/// The yaw (degrees about Y) of a bone's local rotation.
inline float localYaw(const Object& o) { return tov::yawOf(o.localRotation() * kForward); }

}  // namespace tov::testing
