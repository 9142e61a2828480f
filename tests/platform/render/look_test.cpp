// What a player sees: two tones with a violet shade, the sun's shadows at each quality level,
// layers a camera leaves out, and a GL error caught and logged.
#include <GLES3/gl3.h>

#include "fixture.h"

namespace tov::test {
namespace {

using Look = RenderTest;

// The plainest material of one colour. Unlit, it reads back as that colour, which suits tests of
// what is drawn and not of how it is shaded.
MaterialPtr flat(Color c, bool unlit = false) {
    auto m = std::make_shared<Material>("test", c);
    m->unlit = unlit;
    return m;
}

Scene& litBall(Look& t, MaterialPtr material) {
    return t.open([material](Scene& s) {
        auto& cam = addCamera(s, {0, 0, 0}, {0, 0, 5});
        cam.clear = Camera::Clear::Color;
        addSun(s, {1, 0, 0.3f});  // travelling right: the left half is lit
        addMesh(s, "Ball", sphereMesh(1, 32, 24), material, {0, 0, 5});
    });
}

TEST_F(Look, ALitShapeReadsBackAsTwoTonesWithAVioletShade) {
    Scene& s = litBall(*this, flat(Color::hex("#F9C1D4")));
    Camera& cam = *Camera::main(s);
    ImagePtr img = picture();
    // Both points lie just under the ball's surface on the camera's side, at (-0.75, 0, -0.6) and
    // (0.75, 0, -0.6) from its middle. Against the sun's direction {1, 0, 0.3} the first faces the
    // light (0.75 + 0.18 = 0.93) and the second faces away (-0.75 + 0.18 = -0.57).
    Color lit = at(*img, cam.worldToScreen({-0.75f, 0, 4.4f}));
    Color shade = at(*img, cam.worldToScreen({0.75f, 0, 4.4f}));
    EXPECT_GT(lit.r + lit.g + lit.b, shade.r + shade.g + shade.b + 0.3f);
    EXPECT_TRUE(isVioletShade(shade)) << shade.r << " " << shade.g << " " << shade.b;
    EXPECT_GT(shade.r + shade.g + shade.b, 1.2f) << "the shade stays bright, never near black";
    // Along a line through the ball nearly every pixel is one of the two tones: the edge is narrow.
    Vec3 left = cam.worldToScreen({-0.95f, 0, 5}), right = cam.worldToScreen({0.95f, 0, 5});
    int onTone = 0, total = 0;
    // Compares the summed difference of the three channels, so small rounding or smoothing still
    // counts as the same tone.
    auto near = [](Color a, Color b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 0.12f;
    };
    // Two pixels are left out at each end, where the ball's outer edge blends with the background.
    for (int x = int(left.x) + 2; x < int(right.x) - 2; ++x, ++total)
        onTone += near(at(*img, {float(x), left.y}), lit) || near(at(*img, {float(x), left.y}), shade);
    // Up to 15 in 100 pixels may lie between the tones; a smooth gradient across the ball would
    // have far more.
    EXPECT_GT(onTone, total * 85 / 100) << onTone << " of " << total;
}

TEST_F(Look, TheCullingMaskHidesALayer) {
    Scene& s = litBall(*this, flat({1, 0, 0}, true));
    Camera& cam = *Camera::main(s);
    // Blue has no red in it, so the red channel alone tells whether the ball is there.
    cam.clearColor = {0, 0, 1, 1};
    Vec2 centre = cam.worldToScreen({0, 0, 5});
    EXPECT_GT(at(*picture(), centre).r, 0.9f);
    s.find("Ball")->setLayer(5);
    // Each layer has one bit in the mask: this sets all of them but bit 5, and the mask further
    // down sets bit 5 alone, which brings the ball back.
    cam.cullingMask = ~(1u << 5);
    frame();
    EXPECT_LT(at(*picture(), centre).r, 0.1f);
    EXPECT_EQ(s.system<RenderSystem>().stats().drawn, 0);
    cam.cullingMask = 1u << 5;
    frame();
    EXPECT_GT(at(*picture(), centre).r, 0.9f);
}

// A box standing on the ground with the sun high behind it.
Scene& shadowedYard(Look& t, int quality) {
    // Set before the scene opens, because open() already draws a frame, and a test may read that
    // one.
    t.display().setQuality(quality);
    return t.open([](Scene& s) {
        auto& cam = addCamera(s, {8, 7, 1.5f}, {0, 0, 1.5f});
        cam.clear = Camera::Clear::Color;
        addSun(s, {0, -1, 0.6f});  // the shadow falls toward +Z, seen from the side
        addMesh(s, "Ground", planeMesh(30), flat({1, 1, 1}), {0, 0, 0});
        auto& box = addMesh(s, "Box", boxMesh({1.5f, 2, 1.5f}), flat({1, 1, 1}), {0, 1, 0});
        box.blobShadow = 2;
        addFigure(s, "Figure", {3, 0, 4}, flat({1, 1, 1}));  // a disc of 0.35 m at its feet
    });
}

TEST_F(Look, MediumQualityCastsTheSunsShadowInTheShadeColour) {
    Scene& s = shadowedYard(*this, kQualityMedium);
    Camera& cam = *Camera::main(s);
    ImagePtr img = picture();
    // The box is 2 m high and the sun moves 0.6 m along Z for each metre down, so the shadow runs
    // 1.2 m past the back face at 0.75, to z = 1.95. The point at 1.5 is inside it; the other is
    // well off to the side.
    Color shadowed = at(*img, cam.worldToScreen({0, 0, 1.5f})),
          open = at(*img, cam.worldToScreen({3.5f, 0, -0.3f}));
    EXPECT_GT(open.r + open.g + open.b, shadowed.r + shadowed.g + shadowed.b + 0.3f);
    EXPECT_TRUE(isVioletShade(shadowed));
    EXPECT_GT(s.system<RenderSystem>().stats().shadowCasters, 0);
}

TEST_F(Look, LowQualityPutsASoftDiscUnderFlaggedThings) {
    Scene& s = shadowedYard(*this, kQualityLow);
    Camera& cam = *Camera::main(s);
    ImagePtr img = picture();
    EXPECT_EQ(s.system<RenderSystem>().stats().shadowCasters, 0);
    // 1.04 m from the middle of a disc with a radius of 2 m, and outside the box, whose side is at
    // 0.75.
    Color disc = at(*img, cam.worldToScreen({1.0f, 0, -0.3f})),
          open = at(*img, cam.worldToScreen({3.5f, 0, -0.3f}));
    EXPECT_GT(open.r + open.g + open.b, disc.r + disc.g + disc.b + 0.1f);
    // 1.92 m from the middle, just inside the rim, where the disc should hardly darken the ground.
    Color edge = at(*img, cam.worldToScreen({1.9f, 0, -0.3f}));
    EXPECT_NEAR(edge.r + edge.g + edge.b, open.r + open.g + open.b, 0.05f) << "the disc fades out at its rim";
    // 0.25 m from the figure's middle: on its disc of 0.35 m but clear of the body, which has a
    // radius of only 0.03 m at the ground.
    Color feet = at(*img, cam.worldToScreen({3.25f, 0, 4}));
    EXPECT_GT(open.r + open.g + open.b, feet.r + feet.g + feet.b + 0.1f) << "a figure stands on its disc";
}

TEST_F(Look, OutlinesAreDarkAndAboutOnePointFivePixelsAtAnyResolution) {
    for (IVec2 res : {IVec2{0, 0}, IVec2{160, 90}}) {
        display().setResolution(res);
        auto m = flat(Color::hex("#F9C1D4"));
        m->outline = true;
        Scene& s = litBall(*this, m);
        Camera& cam = *Camera::main(s);
        cam.clearColor = {1, 1, 1, 1};
        // open() drew its frame before the background turned white, so another one is needed
        // before the picture is read.
        frame();
        ImagePtr img = picture();
        Vec3 c = cam.worldToScreen({0, 0, 5});
        int dark = 0;
        // Walks up one column from the ball's middle to the top of the window. It leaves the ball
        // once, so the dark pixels it counts are the thickness of a single outline.
        for (int y = int(c.y); y < img->height; ++y) {
            Color p = at(*img, {c.x, float(y)});
            if (p.r + p.g + p.b < 1.5f) ++dark;
        }
        EXPECT_GE(dark, 1) << res.x;
        // In the 160 x 90 picture one pixel covers two of the window's, so the line may measure
        // one pixel more there.
        EXPECT_LE(dark, res.x ? 4 : 3) << res.x;
    }
}

TEST_F(Look, ACutoutDropsThePixelsBelowItsAlphaAndOnlyThose) {
    auto picture = std::make_shared<Image>(2, 1, Color{1, 0, 0, 1});
    // An alpha of 0.2 is below the cutoff of 0.5 set further down, and the left half's alpha of 1
    // is above it.
    picture->set(1, 0, {1, 0, 0, 0.2f});  // the right half nearly clear
    auto m = flat({1, 1, 1}, true);
    m->texture = makeTexture(picture, false, false);
    m->setFloat("alphaCutoff", 0.5f);
    Scene& s = open([m](Scene& s) {
        auto& cam = addCamera(s, {0, 0, -3}, {0, 0, 0});
        cam.clear = Camera::Clear::Color;
        cam.clearColor = {0, 0, 1, 1};
        auto quad = std::make_shared<Mesh>(*boxMesh({2, 2, 0.01f}));
        addMesh(s, "Leaf", quad, m, {0, 0, 0});
    });
    Camera& cam = *Camera::main(s);
    // The local image named picture hides the fixture's method, hence the this.
    ImagePtr img = this->picture();
    // On the box's face toward -Z the picture's width runs up the screen.
    Color a = at(*img, cam.worldToScreen({0, -0.5f, -0.01f})),
          b = at(*img, cam.worldToScreen({0, 0.5f, -0.01f}));
    // The two results must differ, so exactly one half is red; the test does not depend on which
    // way up the picture lies.
    EXPECT_NE(a.r > 0.9f, b.r > 0.9f) << "one half red, the other dropped to show the background";
    EXPECT_TRUE(a.b > 0.9f || b.b > 0.9f);
}

TEST_F(Look, APictureThatCanDrawItselfAgainIsKeptOnlyOnTheCard) {
    int redrawn = 0;
    auto picture = std::make_shared<Image>(4, 4, Color{1, 0, 0, 1});
    // Having this function is what allows the pixels to be dropped after the upload, as they can
    // be made again. The counter shows when that happens.
    picture->redraw = [&redrawn](Image& p) {
        ++redrawn;
        // Only the pixels are replaced. Assigning a whole new Image would also overwrite redraw,
        // the function that is running.
        p.pixels = Image(p.width, p.height, Color{1, 0, 0, 1}).pixels;
    };
    auto m = flat({1, 1, 1}, true);
    m->texture = makeTexture(picture, false, false);
    Scene& s = open([m](Scene& s) {
        auto& cam = addCamera(s, {0, 0, -3}, {0, 0, 0});
        cam.clear = Camera::Clear::Color;
        cam.clearColor = {0, 0, 1, 1};
        addMesh(s, "Card", boxMesh({2, 2, 0.01f}), m, {0, 0, 0});
    });
    // Reads the window back on each call but draws nothing itself, so a change shows only after a
    // frame().
    auto middle = [&] { return at(*this->picture(), Camera::main(s)->worldToScreen({0, 0, -0.01f})); };
    EXPECT_GT(middle().r, 0.9f);
    // Capacity and not size, because a vector that is merely cleared still holds on to its memory.
    EXPECT_EQ(picture->pixels.capacity(), 0u) << "let go once uploaded, its memory with it";
    EXPECT_EQ(redrawn, 0);
    EXPECT_EQ(picture->at(1, 1).a, 0) << "a picture let go reads as clear, not out of bounds";
    frame();
    EXPECT_GT(middle().r, 0.9f) << "drawn from the card's copy";
    EXPECT_EQ(redrawn, 0) << "not drawn again while the card holds it";

    // A new window is a new card: the picture draws itself again for it, and lets go again.
    display().close();
    ASSERT_TRUE(display().open({.size = size_})) << log::lastError();
    display().setPaced(false);
    frame();
    EXPECT_GT(middle().r, 0.9f);
    // Exactly one redraw for the new window, and the pixels are empty again below, so the whole
    // cycle of draw, upload and release has repeated.
    EXPECT_EQ(redrawn, 1);
    EXPECT_TRUE(picture->pixels.empty());

    // A plain picture keeps its pixels: others read them.
    auto plain = std::make_shared<Image>(2, 2, Color{0, 1, 0, 1});
    // This image has no redraw function, so its pixels could not be made again and the call leaves
    // them alone: 2 * 2 pixels of 4 channels are 16 values.
    plain->releasePixels();
    EXPECT_TRUE(plain->ensurePixels());
    EXPECT_EQ(plain->pixels.size(), 16u);
}

TEST_F(Look, HazeFadesFarThingsAndTheTimeOfDayChangesTheSky) {
    Scene& s = open([](Scene& s) {
        addCamera(s, {0, 1, 0}, {0, 1, 10});
        addSun(s, {0.3f, -1, 0.4f});
        addMesh(s, "Near", boxMesh({1, 1, 1}), flat({1, 0, 0}), {-0.6f, 1, 5});
        addMesh(s, "Far", boxMesh({30, 30, 1}), flat({1, 0, 0}), {25, 1, 140});
    });
    auto& render = s.system<RenderSystem>();
    render.setTimeOfDay(TimeOfDay::Noon);
    render.environment.fogAmount = 1;
    frame();
    EXPECT_EQ(render.stats().drawn, 2) << "the far one is within the drawing range";
    Camera& cam = *Camera::main(s);
    ImagePtr img = picture();
    // Both points lie on the faces turned to the camera, half a metre before the boxes' centres at
    // z = 5 and z = 140.
    Color near = at(*img, cam.worldToScreen({-0.6f, 1, 4.5f})),
          far = at(*img, cam.worldToScreen({25, 1, 139.5f}));
    // A copy, taken while it is still noon.
    Color fog = render.environment.fogColor;
    EXPECT_GT(near.r, 0.8f);
    EXPECT_LT(near.g, 0.2f);
    // The boxes have no green of their own, so green shows how much haze is mixed in: the far box
    // has to be at least three times closer to the haze's green than the near one.
    EXPECT_LT(std::abs(far.g - fog.g), std::abs(near.g - fog.g) / 3) << "far away the red is mostly haze";
    // A point near the top left of the 320 x 180 window, above and to the left of both boxes, so
    // it shows only sky.
    Color noon = at(*img, {20, 170});
    render.setTimeOfDay(TimeOfDay::Evening);
    frame();
    Color evening = at(*picture(), {20, 170});
    EXPECT_GT(noon.b - noon.r, evening.b - evening.r + 0.1f) << "the evening sky is warmer";
}

TEST_F(Look, AGlErrorIsLoggedWithItsPass) {
    litBall(*this, flat({1, 1, 1}));
    // OpenGL keeps an error flag until someone asks for it, so the invalid call made here is
    // noticed by the check during the next frame.
    glEnable(0x1234);  // no such capability
    frame();
    EXPECT_EQ(log::errorCount(), 1);
    EXPECT_NE(log::lastError().find("GL error"), std::string::npos) << log::lastError();
    // TearDown expects no logged errors, so the one provoked on purpose has to be cleared.
    log::resetErrorCount();
}

}  // namespace
}  // namespace tov::test
