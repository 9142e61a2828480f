// A camera's post-processing: the saturation and thin-lens maths, and what the passes do to the
// pixels — a grade that matches the maths at every quality level, a depth of field that softens
// what lies away from the focus and keeps what lies at it, and a volume switched off that leaves the
// picture exactly as it is without one.
#include "platform/render/post_process.h"
#include "fixture.h"

namespace tov::test {
namespace {

// How far a colour lies from its own grey.
float chroma(Color c) {
    float y = luminance(c);
    return std::abs(c.r - y) + std::abs(c.g - y) + std::abs(c.b - y);
}

const Color kPalette[] = {Color::hex("#F9C1D4"), Color::hex("#8CC66D"), Color::hex("#2F3A66"),
                          Color::hex("#C9965F"), Color::hex("#8FCBF2")};

TEST(Saturation, AGreyStaysGreyAtEveryAmount) {
    for (float grey : {0.0f, 0.3f, 0.5f, 1.0f})
        for (float s : {-100.0f, -55.0f, -15.0f, 15.0f, 100.0f}) {
            Color c = saturate({grey, grey, grey, 1}, s);
            EXPECT_NEAR(c.r, grey, 1e-5f) << grey << " at " << s;
            EXPECT_NEAR(c.g, grey, 1e-5f) << grey << " at " << s;
            EXPECT_NEAR(c.b, grey, 1e-5f) << grey << " at " << s;
        }
}

TEST(Saturation, MinusAHundredLeavesOnlyTheLuminance) {
    for (Color c : kPalette) {
        Color g = saturate(c, -100);
        float y = 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
        EXPECT_NEAR(g.r, y, 1e-5f);
        EXPECT_NEAR(g.g, y, 1e-5f);
        EXPECT_NEAR(g.b, y, 1e-5f);
    }
}

TEST(Saturation, PositivePushesColourOutAndNegativeDrainsIt) {
    // Colours that stay within 0..1 at these amounts, so that the change is exact.
    for (Color c :
         {Color::hex("#8CC66D"), Color::hex("#2F3A66"), Color::hex("#C9965F"), Color::hex("#8FCBF2")}) {
        EXPECT_NEAR(chroma(saturate(c, 15)), chroma(c) * 1.15f, 1e-4f);
        EXPECT_NEAR(chroma(saturate(c, -55)), chroma(c) * 0.45f, 1e-4f);
        EXPECT_NEAR(luminance(saturate(c, 15)), luminance(c), 1e-4f) << "brightness is kept";
        EXPECT_GT(saturation(saturate(c, 15)), saturation(c));
        EXPECT_EQ(saturate(c, 0), c);
    }
    // A pure colour pushed far stays a colour: channels are held within 0..1, alpha is left.
    Color red = saturate({1, 0, 0, 0.5f}, 100);
    EXPECT_EQ(red, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(saturate(Color::hex("#F9C1D4"), 500), saturate(Color::hex("#F9C1D4"), 100));
}

TEST(CircleOfConfusion, IsZeroAtTheFocusAndGrowsAwayFromIt) {
    const DepthOfField lenses[] = {{true, 3, 6, 50}, {true, 1, 15, 50}, {true, 10, 2.8f, 85}};
    for (const DepthOfField& lens : lenses) {
        float focus = lens.focusDistance;
        EXPECT_NEAR(circleOfConfusionMm(lens, focus), 0, 1e-6f);
        float last = 0;
        for (float k : {0.9f, 0.7f, 0.5f, 0.3f, 0.1f}) {  // nearer and nearer
            float c = circleOfConfusionMm(lens, focus * k);
            EXPECT_GT(c, last) << focus * k << " m";
            last = c;
        }
        last = 0;
        for (float k : {1.1f, 1.5f, 3.0f, 10.0f, 100.0f}) {  // farther and farther
            float c = circleOfConfusionMm(lens, focus * k);
            EXPECT_GT(c, last) << focus * k << " m";
            last = c;
        }
    }
    // Far beyond the focus the blur nears f² / (N (focus - f)): 50 mm at f/6 focused at 3 m gives
    // 2500 / 17700 mm, a disc of 2.1 pixels' radius in a 720-line picture.
    DepthOfField normal{true, 3, 6, 50};
    EXPECT_NEAR(circleOfConfusionMm(normal, 1e6f), 0.14124f, 1e-4f);
    EXPECT_NEAR(blurRadiusPixels(normal, 1e6f, 720), 2.119f, 0.01f);
    EXPECT_NEAR(blurRadiusPixels(normal, 1e6f, 1440), 2 * blurRadiusPixels(normal, 1e6f, 720), 1e-4f);
    EXPECT_LT(blurRadiusPixels(normal, 1, 720), 0) << "nearer than the focus";
    EXPECT_GT(blurRadiusPixels(normal, 9, 720), 0) << "beyond it";
}

TEST(CircleOfConfusion, IsSmallerAtAHigherFNumber) {
    for (float at : {0.5f, 1.5f, 2.0f, 10.0f, 200.0f}) {
        float wide = circleOfConfusionMm({true, 1, 6, 50}, at);
        float narrow = circleOfConfusionMm({true, 1, 15, 50}, at);
        EXPECT_LT(narrow, wide) << at << " m";
        EXPECT_NEAR(narrow / wide, 6.0f / 15.0f, 1e-4f) << "the opening's width is f / N";
    }
    // A focus nearer than the lens can reach gives a finite blur, not a division by zero.
    float c = circleOfConfusionMm({true, 0.01f, 6, 50}, 5);
    EXPECT_TRUE(std::isfinite(c));
    EXPECT_GT(c, 0);
}

// A flat, unlit wall facing the camera at the origin, `tiles` repeats of `texture` across it.
MeshRenderer& addWall(Scene& s, const std::string& name, float z, float size, Vec3 offset, TexturePtr texture,
                      float tiles, Color color = {1, 1, 1, 1}) {
    auto m = std::make_shared<Material>(name, color);
    m->unlit = true;
    m->doubleSided = true;
    m->fog = false;
    m->texture = std::move(texture);
    MeshRenderer& r = addMesh(s, name, planeMesh(size, 1, tiles), m, offset + Vec3{0, 0, z});
    r.object().setEuler({90, 0, 0});
    return r;
}

// Black and white columns, one texel each, drawn nearest.
TexturePtr stripes() {
    auto img = std::make_shared<Image>(2, 2, Color{1, 1, 1, 1});
    img->set(1, 0, {0, 0, 0, 1});
    img->set(1, 1, {0, 0, 0, 1});
    return makeTexture(img, true, false);
}

// The mean change of brightness between neighbouring pixels of a row band: how sharp stripes are.
float sharpness(const Image& img, int x0, int x1, int y0, int y1) {
    float sum = 0;
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x, ++n)
            sum += std::abs(luminance(img.at(x + 1, y)) - luminance(img.at(x, y)));
    return sum / float(std::max(n, 1));
}

class Post : public RenderTest {
public:
    Post() : RenderTest({640, 360}) {}
    /// Two frames: the second draws with what the first made on the card, as play goes on.
    void settle() {
        frame();
        frame();
    }
    PostProcessVolume& volume(Scene& s) { return Camera::main(s)->object().add<PostProcessVolume>(); }
};

Scene& flatColour(Post& t, Color c) {
    return t.open([c](Scene& s) {
        auto& cam = addCamera(s, {0, 0, 0}, {0, 0, 5});
        cam.clear = Camera::Clear::Color;
        cam.clearColor = c;
        addWall(s, "Wall", 5, 20, {0, 0, 0}, nullptr, 1, c);
    });
}

TEST_F(Post, TheGradeMatchesTheMathsAtEveryQualityAndResolution) {
    const Color pink = Color::hex("#F9C1D4");
    Scene& s = flatColour(*this, pink);
    auto& v = volume(s);
    v.depthOfField.active = false;
    struct Case {
        int quality;
        IVec2 resolution;  // of the 3D picture; zero follows the window
    };
    for (Case c : {Case{kQualityLow, {0, 0}}, Case{kQualityMedium, {0, 0}}, Case{kQualityHigh, {0, 0}},
                   Case{kQualityHigh, {320, 180}}}) {
        display().setQuality(c.quality);
        display().setResolution(c.resolution);
        v.setEnabled(false);
        settle();
        Color plain = picture()->at(320, 180);
        v.setEnabled(true);
        for (float amount : {15.0f, -15.0f, -55.0f, -100.0f}) {
            v.colorGrading.saturation = amount;
            settle();
            Color got = picture()->at(320, 180), want = saturate(plain, amount);
            EXPECT_NEAR(got.r, want.r, 2.5f / 255) << "q" << c.quality << " at " << amount;
            EXPECT_NEAR(got.g, want.g, 2.5f / 255) << "q" << c.quality << " at " << amount;
            EXPECT_NEAR(got.b, want.b, 2.5f / 255) << "q" << c.quality << " at " << amount;
        }
    }
}

TEST_F(Post, AVolumeSwitchedOffOrDoingNothingLeavesThePictureAsItIs) {
    Scene& s = open(buildYard);
    s.system<RenderSystem>().environment.cloudSpeed = 0;  // so that frames repeat exactly
    Object& cam = Camera::main(s)->object();
    for (int q : {kQualityLow, kQualityMedium, kQualityHigh}) {
        display().setQuality(q);
        settle();
        ImagePtr none = picture();
        auto& v = cam.add<PostProcessVolume>();
        v.depthOfField = {true, 1, 1.4f, 50};
        v.colorGrading.saturation = -55;
        settle();
        EXPECT_NE(picture()->pixels, none->pixels) << "q" << q << ": graded";
        v.setEnabled(false);
        settle();
        EXPECT_EQ(picture()->pixels, none->pixels) << "q" << q << ": switched off";
        v.setEnabled(true);
        v.colorGrading.saturation = 0;
        v.depthOfField.active = false;
        settle();
        EXPECT_EQ(picture()->pixels, none->pixels) << "q" << q << ": nothing to do";
        v.depthOfField.active = true;
        settle();
        if (q == kQualityLow)
            EXPECT_EQ(picture()->pixels, none->pixels) << "no depth of field at Low";
        else
            EXPECT_NE(picture()->pixels, none->pixels) << "q" << q << ": depth of field";
        cam.destroy(v);
        settle();
    }
}

TEST_F(Post, ABlendedSurfaceBlendsByItsOwnAlphaUnderADepthOfField) {
    Scene& s = flatColour(*this, Color::hex("#8CC66D"));
    auto glass = std::make_shared<Material>("glass", Color{0.1f, 0.1f, 0.4f, 0.3f});
    glass->unlit = glass->transparent = glass->doubleSided = true;
    addMesh(s, "Glass", planeMesh(4), glass, {0, 0, 4.9f}).object().setEuler({90, 0, 0});
    auto& v = volume(s);
    v.depthOfField = {true, 5, 1.4f, 50};  // both in focus: nothing to blur
    v.colorGrading.active = false;
    display().setQuality(kQualityMedium);
    v.setEnabled(false);
    settle();
    Color plain = picture()->at(320, 180);
    v.setEnabled(true);
    settle();
    Color focused = picture()->at(320, 180);
    EXPECT_NEAR(focused.r, plain.r, 3.0f / 255);
    EXPECT_NEAR(focused.g, plain.g, 3.0f / 255);
    EXPECT_NEAR(focused.b, plain.b, 3.0f / 255);
}

// Stripes on a wall at the focus (left) in front of a striped wall far behind (everywhere).
Scene& twoWalls(Post& t) {
    return t.open([](Scene& s) {
        auto& cam = addCamera(s, {0, 0, 0}, {0, 0, 5});
        cam.clear = Camera::Clear::Color;
        // Columns about two pixels wide at 640x360 with a 50-degree view, near and far.
        float nearPx = 2 * 2 * std::tan(25 * kDeg2Rad) / 360, farPx = 2 * 30 * std::tan(25 * kDeg2Rad) / 360;
        addWall(s, "Far", 30, 60, {0, 0, 0}, stripes(), 60 / (4 * farPx));
        addWall(s, "Near", 2, 1, {-0.9f, 0, 0}, stripes(), 1 / (4 * nearPx));
        Camera::main(s)->object().add<PostProcessVolume>();
    });
}

TEST_F(Post, DepthOfFieldSoftensWhatLiesBeyondTheFocusAndKeepsWhatLiesAtIt) {
    Scene& s = twoWalls(*this);
    auto& v = *Camera::main(s)->object().get<PostProcessVolume>();
    v.colorGrading.active = false;
    v.depthOfField = {true, 2, 1.4f, 50};
    auto measure = [&](bool on, int quality) {
        display().setQuality(quality);
        v.setEnabled(on);
        settle();
        ImagePtr img = picture();
        // Rows from the top: the near wall covers x 40..240, the far one shows right of it.
        return std::pair{sharpness(*img, 60, 220, 150, 210), sharpness(*img, 420, 600, 150, 210)};
    };
    for (int q : {kQualityMedium, kQualityHigh}) {
        auto [nearSharp, farSharp] = measure(false, q);
        auto [nearOn, farOn] = measure(true, q);
        ASSERT_GT(farSharp, 0.2f) << "the far stripes show without the blur";
        EXPECT_LT(farOn, farSharp * 0.35f) << "q" << q;
        EXPECT_GT(nearOn, nearSharp * 0.9f) << "q" << q;
    }
    // Low quality draws no depth of field.
    auto [nearPlain, farPlain] = measure(false, kQualityLow);
    auto [nearLow, farLow] = measure(true, kQualityLow);
    EXPECT_FLOAT_EQ(farLow, farPlain);
    EXPECT_FLOAT_EQ(nearLow, nearPlain);
    // A small opening keeps far things nearly sharp: f/22 at 2 m blurs them by under a pixel.
    v.depthOfField.aperture = 22;
    auto [nearSmall, farSmall] = measure(true, kQualityMedium);
    auto [nearWide, farWide] = measure(false, kQualityMedium);
    EXPECT_GT(farSmall, farWide * 0.6f);
}

// A plain red card before a striped wall that fills the view.
Scene& card(Post& t, float cardZ, float wallZ) {
    return t.open([cardZ, wallZ](Scene& s) {
        auto& cam = addCamera(s, {0, 0, 0}, {0, 0, 5});
        cam.clear = Camera::Clear::Color;
        float px = 2 * wallZ * std::tan(25 * kDeg2Rad) / 360, size = wallZ * 2;
        addWall(s, "Wall", wallZ, size, {0, 0, 0}, stripes(), size / (4 * px));
        addWall(s, "Card", cardZ, cardZ * 0.5f, {0, 0, 0}, nullptr, 1, {1, 0, 0, 1});
        Camera::main(s)->object().add<PostProcessVolume>();
    });
}

TEST_F(Post, ASharpThingInFrontSpreadsNoHaloOverTheSoftBackground) {
    Scene& s = card(*this, 2, 30);
    auto& v = *Camera::main(s)->object().get<PostProcessVolume>();
    v.colorGrading.active = false;
    v.depthOfField = {true, 2, 1.4f, 50};
    display().setQuality(kQualityMedium);
    settle();
    ImagePtr img = picture();
    Camera& cam = *Camera::main(s);
    Vec3 edge = cam.worldToScreen({0.5f, 0, 2});  // the card's right edge, half a metre from its middle
    Color inside = at(*img, {edge.x - 3, edge.y}), outside = at(*img, {edge.x + 4, edge.y});
    EXPECT_GT(inside.r, 0.95f);
    EXPECT_LT(inside.g, 0.05f);
    // The stripes' grey beside it, not a red fringe.
    EXPECT_LT(outside.r - outside.g, 0.1f) << outside.r << " " << outside.g;
    EXPECT_LT(sharpness(*img, 420, 600, 150, 210), 0.1f) << "the background is soft";
}

TEST_F(Post, ASoftThingNearerThanTheFocusFadesAtItsEdge) {
    Scene& s = card(*this, 0.6f, 3);
    auto& v = *Camera::main(s)->object().get<PostProcessVolume>();
    v.colorGrading.active = false;
    v.depthOfField = {true, 3, 1.4f, 50};  // the stripes behind are sharp
    display().setQuality(kQualityMedium);
    Camera& cam = *Camera::main(s);
    Vec3 edge = cam.worldToScreen({0.15f, 0, 0.6f});  // the card's right edge
    auto redAt = [&](bool on, float dx) {
        v.setEnabled(on);
        settle();
        Color c = at(*picture(), {edge.x + dx, edge.y});
        return c.r - c.g;
    };
    EXPECT_GT(redAt(false, -1), 0.95f) << "a hard edge without the blur";
    EXPECT_LT(redAt(true, -1), 0.85f) << "the stripes behind show through its soft edge";
    EXPECT_GT(redAt(true, -12), 0.95f) << "well inside it stays its own colour";
    EXPECT_LT(std::abs(redAt(true, 3)), 0.05f) << "the sharp stripes beside it stay sharp";
}

}  // namespace
}  // namespace tov::test
