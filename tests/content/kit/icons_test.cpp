// The drawn pictures: every icon in the catalogue, every key, mouse and gamepad button draws a real
// picture (not blank, not one flat colour); unknown names are loud; the logo keeps its shape.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/kit/icons.h"
#include "content/kit/logo.h"
#include "platform/log/log.h"
#include "platform/scene/engine.h"

namespace tov::test {
namespace {

struct Coverage {
    float opaque = 0;  ///< share of pixels more than half covered
    int colours = 0;   ///< distinct colours among them, to 4 bits a channel
};

Coverage coverage(const Image& img) {
    Coverage c;
    std::set<int> colours;
    int opaque = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            Color p = img.at(x, y);
            if (p.a < 0.5f) continue;
            ++opaque;
            colours.insert(int(p.r * 15) << 8 | int(p.g * 15) << 4 | int(p.b * 15));
        }
    c.opaque = float(opaque) / float(img.width * img.height);
    c.colours = int(colours.size());
    return c;
}

// A picture that draws something: a fair part of it covered, in an outline and at least one fill.
void expectDrawn(const ImagePtr& img, const std::string& name) {
    ASSERT_TRUE(img) << name;
    Coverage c = coverage(*img);
    EXPECT_GT(c.opaque, 0.12f) << name;
    EXPECT_LT(c.opaque, 0.98f) << name << " covers its whole square";
    EXPECT_GE(c.colours, 3) << name << " is one flat colour";
}

class Icons : public ::testing::Test {
protected:
    Icons() {
        log::setSink([this](log::Level level, std::string_view text) {
            if (level == log::Level::Error) errors.emplace_back(text);
        });
    }
    ~Icons() override { log::setSink({}); }
    std::vector<std::string> errors;
    Engine engine{EngineConfig{.headless = true}};
};

TEST_F(Icons, EveryIconInTheCatalogueDrawsAtEverySize) {
    ASSERT_GE(kit::iconNames().size(), 24u);
    for (const std::string& name : kit::iconNames())
        for (int size : {48, 128}) {
            ImagePtr img = kit::icon(name, size);
            expectDrawn(img, name);
            EXPECT_EQ(img->width, size) << name;
            EXPECT_EQ(img->height, size) << name;
        }
    EXPECT_TRUE(errors.empty());
}

TEST_F(Icons, NoTwoIconsAreTheSamePicture) {
    std::set<std::string> seen;
    for (const std::string& name : kit::iconNames())
        EXPECT_TRUE(seen.insert(kit::iconSvg(name)).second) << name;
}

TEST_F(Icons, AnUnknownIconIsLoudAndGivesNothing) {
    EXPECT_EQ(kit::icon("trumpet"), nullptr);
    EXPECT_EQ(errors.size(), 1u);
    errors.clear();
}

TEST_F(Icons, KeysMiceAndGamepadButtonsDraw) {
    for (const char* key : {"E", "Esc", "Tab", "Ctrl", "Shift", "Space", "↑", "↓", "←", "→"})
        expectDrawn(kit::keyIcon(engine, key), key);
    // A longer name makes a wider cap, so that it never runs over the edges.
    EXPECT_GT(kit::keyIcon(engine, "Space")->width, kit::keyIcon(engine, "E")->width);
    for (int b = 0; b <= int(kit::MouseButton::Wheel); ++b)
        expectDrawn(kit::mouseIcon(kit::MouseButton(b)), "mouse " + std::to_string(b));
    for (int b = 0; b <= int(kit::PadButton::Select); ++b)
        expectDrawn(kit::padIcon(engine, kit::PadButton(b)), "pad " + std::to_string(b));
    EXPECT_TRUE(errors.empty());
}

TEST_F(Icons, TheMouseShowsWhichButtonIsMeant) {
    // The left and right pictures differ only in which half is pink.
    const Image& l = *kit::mouseIcon(kit::MouseButton::Left);
    const Image& r = *kit::mouseIcon(kit::MouseButton::Right);
    auto pinkAt = [](const Image& img, int x) {
        Color c = img.at(x, 24);
        return c.r > 0.85f && c.g < 0.5f;
    };
    EXPECT_TRUE(pinkAt(l, 30) && !pinkAt(l, 66));
    EXPECT_TRUE(pinkAt(r, 66) && !pinkAt(r, 30));
}

TEST_F(Icons, TheLogoKeepsItsShapeAtTitleSizes) {
    for (int height : {160, 480, 720}) {
        ImagePtr logo = kit::logoImage(height);
        expectDrawn(logo, "logo");
        EXPECT_EQ(logo->height, height);
        EXPECT_NEAR(float(logo->width), float(height) * kit::logoAspect(), 2.0f);
    }
    ImagePtr icon = kit::appIconImage(64);
    expectDrawn(icon, "app icon");
    EXPECT_EQ(icon->width, icon->height);
    // The same size is made once and shared.
    EXPECT_EQ(kit::logoImage(160), kit::logoImage(160));
    EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace tov::test
