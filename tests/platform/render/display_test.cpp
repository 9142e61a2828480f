// The window: its size, the interface drawn over the 3D picture, a camera's picture shown in the
// interface, a smaller 3D picture scaled up, and screenshots.
#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "fixture.h"

namespace tov::test {
namespace {

using Screen = RenderTest;

// A red box of 1 m, 5 m ahead on a blue background. The material is unlit, so a pixel's colour
// tells box from background without any shading. With the default field of view of 50 degrees the
// box covers about 43 x 43 pixels around (160, 90), and every sample of bare background has to
// stay outside that square.
Scene& blueScene(Screen& t) {
    return t.open([](Scene& s) {
        auto& cam = addCamera(s, {0, 0, 0}, {0, 0, 5});
        cam.clear = Camera::Clear::Color;
        cam.clearColor = {0, 0, 1, 1};
        auto m = std::make_shared<Material>("red", Color{1, 0, 0});
        m->unlit = true;
        addMesh(s, "Box", boxMesh({1, 1, 1}), m, {0, 0, 5});
    });
}

TEST_F(Screen, OpensOffScreenWithItsSizeAndADriverName) {
    EXPECT_EQ(display().windowSize(), (IVec2{320, 180}));
    EXPECT_EQ(engine.screenSize(), (IVec2{320, 180}));
    EXPECT_FALSE(display().rendererName().empty());
    EXPECT_FALSE(display().resolutions().empty());
    // The expected level depends on the driver of the machine that runs the test, so both kinds of
    // machine can pass.
    EXPECT_EQ(display().firstRunQuality(), display().softwareDriver() ? kQualityLow : kQualityHigh);
}

TEST_F(Screen, StatsCountTheFrameDrawn) {
    blueScene(*this);
    // Switched on before the frame is drawn, since the time checked below is that frame's.
    display().setMeasuring(true);
    frame();
    const Display::Stats& st = display().stats();
    EXPECT_GE(st.drawCalls, 1);
    // Six faces of two triangles each; the plain colour background adds none to the count.
    EXPECT_EQ(st.triangles, 12) << "one box";
    EXPECT_GT(st.drawMs, 0);
    EXPECT_LT(st.drawMs, 1000);
}

TEST_F(Screen, TheOverlayIsDrawnOverThePictureWithRoundedCornersAndClips) {
    blueScene(*this);
    DrawList2D list;
    Quad2D card;
    card.rect = {20, 20, 100, 60};
    card.color = {1, 1, 1, 1};
    card.cornerRadius = 20;
    list.quads.push_back(card);
    Quad2D clipped = card;
    clipped.rect = {200, 20, 100, 60};
    clipped.cornerRadius = 0;
    clipped.clip = {200, 20, 50, 60};  // only its left half shows
    list.quads.push_back(clipped);
    display().setOverlay(&list);
    frame();
    ImagePtr img = picture();
    // Green is the channel to read: the white card has it, while the red box and the blue
    // background have none.
    EXPECT_GT(at(*img, {70, 50}).g, 0.95f) << "the card's middle";
    // The corner's circle has its centre at (40, 40) and a radius of 20; (21, 21) is about 27
    // pixels from that centre, so it is cut away.
    EXPECT_LT(at(*img, {21, 21}).g, 0.1f) << "its corner is cut round";
    EXPECT_GT(at(*img, {225, 50}).g, 0.95f);
    // The quad itself runs to x = 300, but its clip ends at 200 + 50 = 250.
    EXPECT_LT(at(*img, {275, 50}).g, 0.1f) << "outside the clip";
    EXPECT_GT(at(*img, {160, 90}).r, 0.9f) << "the 3D picture beneath";
    // The display was given the address of a local list, which it reads when it draws, so the list
    // is taken away before it goes out of scope.
    display().setOverlay(nullptr);
}

TEST_F(Screen, OverlayPicturesKeepTheirTopUpAndRotateAboutTheirMiddle) {
    blueScene(*this);
    auto img = std::make_shared<Image>(4, 4, Color{0, 1, 0, 1});
    // Row 0 of an Image is its top row, while rects on the screen count up from the bottom.
    for (int x = 0; x < 4; ++x) img->set(x, 0, {1, 1, 1, 1});  // the top row white
    DrawList2D list;
    Quad2D pic;
    pic.rect = {10, 10, 80, 80};
    pic.image = img;
    list.quads.push_back(pic);
    Quad2D bar;
    bar.rect = {160, 80, 120, 20};  // wide, turned a quarter: tall
    bar.color = {1, 1, 0, 1};
    // The bar spans 160..280 by 80..100 with its middle at (220, 90). A quarter turn about that
    // point makes it 210..230 by 30..150, so (220, 140) is now inside and (270, 90) outside.
    bar.rotation = 90;
    list.quads.push_back(bar);
    display().setOverlay(&list);
    frame();
    ImagePtr shot = picture();
    // Each of the four rows is 80 / 4 = 20 pixels high, so the white one covers y from 70 to 90.
    EXPECT_GT(at(*shot, {50, 85}).r, 0.9f) << "the picture's top row at the top of its rect";
    EXPECT_LT(at(*shot, {50, 20}).r, 0.1f);
    EXPECT_GT(at(*shot, {50, 20}).g, 0.9f);
    EXPECT_GT(at(*shot, {220, 140}).g, 0.9f) << "turned, it reaches up";
    EXPECT_LT(at(*shot, {270, 90}).g, 0.1f) << "and no longer sideways";
    display().setOverlay(nullptr);
}

TEST_F(Screen, ACameraDrawsIntoAPictureTheInterfaceShows) {
    Scene& s = blueScene(*this);
    Object& o = s.create("Portrait");
    o.setPosition({0, 0, 0});
    o.lookAt({0, 0, 5});
    auto& second = o.add<Camera>();
    // This number ties the two together: the quads below name the same 3 as their renderTarget.
    // The camera carries no main tag, so the blue scene's camera stays the main one.
    second.targetTexture = 3;
    second.targetSize = {64, 64};
    second.clear = Camera::Clear::Color;
    second.clearColor = {0, 1, 0, 1};
    second.fieldOfView = 30;  // the box fills its middle
    DrawList2D list;
    Quad2D q;
    q.rect = {0, 0, 40, 40};
    q.renderTarget = 3;
    list.quads.push_back(q);
    // push_back stored a copy, so changing q here leaves the first quad as it was.
    q.rect = {280, 140, 40, 40};
    q.uv = {0, 0, 0.1f, 0.1f};  // its top left corner: the green around the box
    list.quads.push_back(q);
    display().setOverlay(&list);
    frame();
    ImagePtr img = picture();
    EXPECT_GT(at(*img, {20, 20}).r, 0.9f) << "the box, seen by the second camera";
    EXPECT_GT(at(*img, {300, 160}).g, 0.9f);
    // The point is above the box, whose top edge is near y = 111, so it shows the main camera's
    // own blue background.
    EXPECT_GT(at(*img, {160, 120}).b, 0.9f) << "the main camera's picture is untouched";
    display().setOverlay(nullptr);
}

TEST_F(Screen, ASmallerPictureIsScaledToTheWholeWindow) {
    display().setResolution({160, 90});
    Scene& s = blueScene(*this);
    EXPECT_EQ(display().pictureSize(), (IVec2{160, 90}));
    ImagePtr img = picture();
    // worldToScreen answers in window pixels even though the picture is half as wide: the box is
    // looked up at (160, 90), not (80, 45).
    Vec2 box = Camera::main(s)->worldToScreen({0, 0, 5});
    EXPECT_GT(at(*img, box).r, 0.9f);
    // Two opposite corners of the window. Drawn without scaling, a 160 x 90 picture would cover
    // only a quarter of it and miss at least one of them.
    EXPECT_GT(at(*img, {315, 175}).b, 0.9f);
    EXPECT_GT(at(*img, {2, 2}).b, 0.9f);
}

TEST_F(Screen, AScreenshotIsAPngOfWhatIsOnScreen) {
    blueScene(*this);
    std::string path = ::testing::TempDir() + "render_shot.png";
    ASSERT_TRUE(display().screenshot(path));
    ImagePtr back = loadImage(path);
    // A failed ASSERT leaves the test at once, so a null image is never dereferenced below.
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 320);
    EXPECT_GT(back->at(160, 90).r, 0.9f);
    EXPECT_GT(back->at(5, 5).b, 0.9f);
    std::filesystem::remove(path);
}

TEST_F(Screen, AHeadlessGameDrawsNothingAndNeedsNoWindow) {
    Engine headless{EngineConfig{.headless = true}};
    headless.addScene("S", [](Scene& s) -> LoadTask {
        addMesh(s, "Box", boxMesh({1, 1, 1}), std::make_shared<Material>(), {0, 0, 5});
        addCamera(s, {0, 0, 0}, {0, 0, 5});
        co_return;
    });
    headless.loadSceneNow("S");
    headless.frame(1 / 60.0);
    EXPECT_EQ(headless.scene()->system<RenderSystem>().stats().drawn, 0);
    EXPECT_EQ(headless.findService<Display>(), nullptr);
}

TEST_F(Screen, AFrameRateTargetPacesTheLoopBySleeping) {
    blueScene(*this);
    // The fixture turns pacing off so that the other tests run without waiting; here the waiting
    // is what gets measured.
    display().setPaced(true);
    engine.setTargetFrameRate(50);
    frame();  // the first shown frame starts the clock
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 10; ++i) frame();
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Ten frames of 20 ms make 0.2 s. The lower bound leaves 30 ms for timer error and the upper
    // one room for a busy machine.
    EXPECT_GT(seconds, 0.17) << "ten frames at 50 a second take about 0.2 s";
    EXPECT_LT(seconds, 0.5);
    engine.setTargetFrameRate(-1);
}

TEST_F(Screen, WithoutATargetTheLoopIsPacedAllTheSame) {
    blueScene(*this);
    display().setPaced(true);
    frame();
    auto start = std::chrono::steady_clock::now();
    // Six frames at 1/60 s make 0.1 s, well above the bound of 0.07.
    for (int i = 0; i < 6; ++i) frame();
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GT(seconds, 0.07) << "off screen no refresh waits, so the display sleeps to about 60 a second";
}

// A plain TEST, because RenderTest's SetUp insists that the window opens.
TEST(ScreenOpen, WithoutADisplayOpenFailsWithOneLoggedLine) {
    log::resetErrorCount();
    // Copied into a string first, because setenv may change the storage that getenv's pointer
    // refers to.
    std::string before = std::getenv("SDL_VIDEODRIVER") ? std::getenv("SDL_VIDEODRIVER") : "";
    setenv("SDL_VIDEODRIVER", "no-such-display", 1);
    {
        // The inner block destroys the engine before the variable is put back.
        Engine engine{EngineConfig{.headless = false}};
        EXPECT_FALSE(engine.service<Display>().open());
        EXPECT_FALSE(engine.service<Display>().isOpen());
    }
    // The environment belongs to the whole process, so tests that run later would otherwise fail
    // to open their window.
    if (before.empty())
        unsetenv("SDL_VIDEODRIVER");
    else
        setenv("SDL_VIDEODRIVER", before.c_str(), 1);
    EXPECT_EQ(log::errorCount(), 1) << "one line says why";
    log::resetErrorCount();
}

}  // namespace
}  // namespace tov::test
