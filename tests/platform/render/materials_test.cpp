// Materials are shared assets; a renderer can take a copy of its own. Mistaken names are loud.
#include <gtest/gtest.h>

#include "platform/log/log.h"
#include "platform/render/material.h"
#include "platform/render/renderers.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"

namespace tov {
namespace {

TEST(Materials, PropertiesByNameWithTheShadersDefaults) {
    // The error count outlives a test, so it starts from zero here for the counts below to mean
    // anything.
    log::resetErrorCount();
    Material m("skin", Color::hex("#F4EBDD"));
    // Nothing has set this name yet, so the 1.5 is the default and the read counts as no error.
    EXPECT_FLOAT_EQ(m.getFloat("outlineWidth"), 1.5f);
    m.setFloat("rim", 0.3f);
    m.setColor("blush", {1, 0.5f, 0.6f});
    EXPECT_FLOAT_EQ(m.getFloat("rim"), 0.3f);
    EXPECT_EQ(m.getColor("blush"), (Color{1, 0.5f, 0.6f}));
    EXPECT_EQ(log::errorCount(), 0);
    m.getFloat("rimm");
    EXPECT_EQ(log::errorCount(), 1) << "an unknown name is an error";
    log::resetErrorCount();
}

TEST(Materials, TheOutlineIsADarkTintOfTheSurfaceUnlessSet) {
    Material pink("blossom", Color::hex("#F9C1D4"));
    Color o = pink.resolvedOutlineColor();
    // The surface's channels are 249, 193 and 212, about 2.56 in all as fractions of one, so a sum
    // under 1.4 needs a real darkening.
    EXPECT_LT(o.r + o.g + o.b, 1.4f);
    EXPECT_GT(o.r, o.g) << "still reddish, not black or grey";
    pink.outlineColor = {0, 0, 1, 1};
    EXPECT_EQ(pink.resolvedOutlineColor(), (Color{0, 0, 1, 1}));
}

TEST(Materials, ARendererCopiesOnlyWhenAskedAndOnlyOnce) {
    Engine engine{EngineConfig{.headless = true}};
    Scene scene{engine, "M"};
    auto shared = std::make_shared<Material>("uniform", Color{0.2f, 0.2f, 0.4f});
    auto& a = scene.create("A").add<MeshRenderer>();
    auto& b = scene.create("B").add<MeshRenderer>();
    // Both renderers hold the same Material object, so a change through one pointer would show on
    // both.
    a.materials = b.materials = {shared};
    scene.open();
    MaterialPtr own = a.ownMaterial();
    EXPECT_NE(own, shared);
    EXPECT_EQ(a.ownMaterial(), own) << "the same copy the second time";
    own->baseColor = {1, 0, 0};
    EXPECT_EQ(b.material()->baseColor, (Color{0.2f, 0.2f, 0.4f})) << "the shared one is untouched";
    // With one material in the list, index 5 falls back to it, and by now that is the renderer's
    // own copy.
    EXPECT_EQ(a.material(5), own.get()) << "the first serves any submesh beyond";
}

}  // namespace
}  // namespace tov
