// The cast: every row builds without an error and with the children the rules find by index; no
// two students look alike; the rivals stand apart from Kyoko and from each other; the whole cast
// shares its meshes. And a benchmark of building it all.
#include <algorithm>
#include <chrono>
#include <ctime>
#include <map>
#include <set>

#include "content/kit/cast.h"
#include "content/kit/figure_parts.h"
#include "content/kit/wardrobe.h"
#include "figure_fixture.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/light.h"

namespace tov::test {
namespace {

using kit::CastPart;

class Cast : public FigureTest {
protected:
    explicit Cast(bool headless = true) : FigureTest(headless) {}
    /// The whole cast in one scene, as the school builds it: students with every uniform.
    std::vector<kit::Figure> buildAll(const std::string& scene = "Cast") {
        std::vector<kit::Figure> out;
        engine.addScene(scene, [&](Scene& s) -> LoadTask {
            kit::prepareCastFaces();
            float x = 0;
            for (const kit::CastMember& m : kit::cast()) {
                kit::FigureOptions o;
                o.role = m.role();
                o.allUniforms = o.role == kit::FigureOptions::Role::Student;
                Object& root = s.create(m.look.name);
                root.setPosition({x += 2, 0, 0});
                out.push_back(kit::buildFigure(root, m.look, o));
            }
            co_return;
        });
        engine.loadSceneNow(scene);
        return out;
    }
};

bool isStudent(CastPart p) {
    return p == CastPart::Player || p == CastPart::Senpai || p == CastPart::Rival || p == CastPart::Student;
}

float colourGap(Color a, Color b) { return glm::length(Vec3{a.r - b.r, a.g - b.g, a.b - b.b}); }

TEST_F(Cast, EveryRowBuildsWithTheChildrenTheRulesFindByIndex) {
    auto figures = buildAll();
    ASSERT_EQ(figures.size(), kit::cast().size());
    for (size_t i = 0; i < figures.size(); ++i) {
        const kit::CastMember& m = kit::cast()[i];
        const kit::Figure& f = figures[i];
        SCOPED_TRACE(m.look.name);
        ASSERT_EQ(f.root->childCount(), kit::child::Count);
        // The hips two levels below the root, as the body's prompt finds them.
        Object* hips = f.root->child(kit::child::Armature)->child(0);
        EXPECT_EQ(hips->name(), "Hips");
        EXPECT_EQ(hips->parent()->parent(), f.root);
        EXPECT_TRUE(f.root->findDeep("LeftHand") && f.root->findDeep("RightHand"));
        ASSERT_FALSE(f.hairs.empty());
        EXPECT_EQ(f.hairs[0]->name(), m.look.hair);
        EXPECT_TRUE(f.hairs[0]->activeSelf());
        ASSERT_FALSE(f.clothes.empty());
        int worn = 0;
        for (Object* o : f.clothes) worn += o->activeSelf();
        EXPECT_EQ(worn, 1) << "one outfit on";
        Vec3 target = f.root->child(kit::child::Target)->localPosition();
        Vec3 face = f.root->child(kit::child::FacePoint)->localPosition();
        Vec3 place = f.root->child(kit::child::CameraPlace)->localPosition();
        float h = m.look.height;
        if (m.part == CastPart::Teacher) {
            // The game-over camera looks at the head (child 2) from well in front of it (child 3).
            EXPECT_NEAR(target.y / h, 0.92f, 0.04f);
            EXPECT_GT(face.z - target.z, 1.0f);
        } else {
            // The reaction camera stands at child 5, in front of the face at child 3.
            EXPECT_NEAR(face.y / h, 0.92f, 0.04f);
            EXPECT_NEAR(place.z - face.z, 0.7f, 0.05f);
        }
    }
}

TEST_F(Cast, NamesAreUniqueAndFoundAndAnUnknownOneIsLoud) {
    std::set<std::string> names;
    for (const kit::CastMember& m : kit::cast()) EXPECT_TRUE(names.insert(m.look.name).second) << m.look.name;
    for (const char* n : {"Kyoko", kit::kSenpai, kit::kFemaleSenpai, "Sakura", "Kei", "Arisu", "Saki",
                          "Himari", "Rina", "Airi", "Aoi"})
        EXPECT_NE(kit::castMember(n), nullptr) << n;
    EXPECT_EQ(kit::castOf(CastPart::Rival).size(), 5u);
    EXPECT_EQ(kit::castOf(CastPart::Teacher).size(), 3u);
    EXPECT_GE(kit::castOf(CastPart::Police).size(), 1u);
    EXPECT_GE(kit::castOf(CastPart::Townsperson).size(), 1u);
    EXPECT_EQ(kit::castMember("Nobody"), nullptr);
    EXPECT_EQ(log::errorCount(), 1);
    log::resetErrorCount();
}

TEST_F(Cast, NoTwoStudentsLookAlike) {
    // Alike: the same hair style, hair colours hard to tell apart, and heights within 4 cm.
    std::vector<const kit::CastMember*> students;
    for (const kit::CastMember& m : kit::cast())
        if (isStudent(m.part)) students.push_back(&m);
    EXPECT_GE(students.size(), 20u);
    for (size_t a = 0; a < students.size(); ++a)
        for (size_t b = a + 1; b < students.size(); ++b) {
            const kit::FigureLook &la = students[a]->look, &lb = students[b]->look;
            bool alike = la.hair == lb.hair && la.build == lb.build &&
                         colourGap(la.hairColor, lb.hairColor) < 0.12f &&
                         std::abs(la.height - lb.height) < 0.04f;
            EXPECT_FALSE(alike) << la.name << " and " << lb.name;
        }
}

TEST_F(Cast, RivalsAndSenpaiAreKnownFromKyokoAndEachOther) {
    // From behind across the yard only the hair's shape and a strong difference of colour tell.
    std::vector<const kit::CastMember*> marked = kit::castOf(CastPart::Senpai);
    marked.push_back(kit::castMember("Kyoko"));
    for (const kit::CastMember* r : kit::castOf(CastPart::Rival)) marked.push_back(r);
    for (size_t a = 0; a < marked.size(); ++a)
        for (size_t b = a + 1; b < marked.size(); ++b) {
            const kit::FigureLook &la = marked[a]->look, &lb = marked[b]->look;
            bool apart = la.hair != lb.hair || colourGap(la.hairColor, lb.hairColor) > 0.35f;
            EXPECT_TRUE(apart) << la.name << " and " << lb.name;
        }
    // Kyoko's ponytail and dark hair are hers: nobody else has both.
    const kit::FigureLook& kyoko = kit::castMember("Kyoko")->look;
    for (const kit::CastMember& m : kit::cast())
        if (m.look.name != "Kyoko")
            EXPECT_FALSE(m.look.hair == kyoko.hair && colourGap(m.look.hairColor, kyoko.hairColor) < 0.35f)
                << m.look.name;
}

// The faces the close-ups frame large are drawn at 512 pixels, the rest of the cast's at 256, and
// each figure wears the picture of its own size; a look from outside the cast is drawn large.
TEST_F(Cast, KyokoSenpaiAndTheRivalsHaveTheLargeFaces) {
    auto figures = buildAll();
    std::map<CastPart, std::set<int>> widths;
    for (size_t i = 0; i < figures.size(); ++i) {
        const kit::CastMember& m = kit::cast()[i];
        SCOPED_TRACE(m.look.name);
        ASSERT_TRUE(figures[i].faceMaterial && figures[i].faceMaterial->texture);
        const ImagePtr& face = figures[i].faceMaterial->texture->image;
        ASSERT_TRUE(face);
        EXPECT_EQ(face->width, kit::facePixels(m.look));
        widths[m.part].insert(face->width);
    }
    for (CastPart p : {CastPart::Player, CastPart::Senpai, CastPart::Rival})
        EXPECT_EQ(widths[p], std::set<int>{512}) << int(p);
    for (CastPart p : {CastPart::Student, CastPart::Teacher, CastPart::Police, CastPart::Townsperson})
        EXPECT_EQ(widths[p], std::set<int>{256}) << int(p);
    kit::FigureLook stranger = kit::kyokoLook();
    stranger.name = "Nobody in the cast";
    EXPECT_EQ(kit::facePixels(stranger), 512);
}

TEST_F(Cast, TheWholeCastSharesItsMeshes) {
    auto figures = buildAll();
    // One face mesh per build; one body per build and worn outfit (it leaves out what the outfit
    // covers); one mesh per hair style and build; the outfits' the same.
    std::set<const Mesh*> faces, hairs, cloth;
    std::map<std::pair<kit::Build, std::string>, std::set<const Mesh*>> bodies;
    std::set<std::pair<std::string, kit::Build>> styles;
    std::set<std::pair<std::string, kit::Build>> outfits;
    for (size_t i = 0; i < figures.size(); ++i) {
        const kit::Figure& f = figures[i];
        const kit::FigureLook& look = kit::cast()[i].look;
        // Each outfit itself: the school's uniforms, then the rest of the list after their group.
        std::vector<Object*> worn = f.uniforms;
        worn.insert(worn.end(), f.clothes.begin() + (f.uniforms.empty() ? 0 : 1), f.clothes.end());
        for (Object* o : worn)
            if (o->active()) bodies[{look.build, o->name()}].insert(f.bodyRenderer->mesh.get());
        faces.insert(f.faceRenderer->mesh.get());
        for (Object* h : f.hairs) {
            hairs.insert(h->get<SkinnedMeshRenderer>()->mesh.get());
            styles.insert({h->name(), look.build});
        }
        for (Object* o : worn) {
            for (int c = 0; c < o->childCount(); ++c)
                cloth.insert(o->child(c)->get<SkinnedMeshRenderer>()->mesh.get());
            outfits.insert({o->name(), look.build});
        }
    }
    for (const auto& [worn, meshes] : bodies) EXPECT_EQ(meshes.size(), 1u) << worn.second;
    EXPECT_EQ(faces.size(), 3u);
    EXPECT_EQ(hairs.size(), styles.size());
    size_t pieces = 0;
    for (auto& [name, build] : outfits) pieces += kit::clothesPieces(name, build).size();
    EXPECT_EQ(cloth.size(), pieces);
}

/// Milliseconds of processor time on this clock (the process's or the thread's).
double cpuMs(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Building the whole cast: the first time makes every mesh and picture; a second scene of the
/// same cast takes them from the caches, as every later school day does. The first is split into
/// the shared meshes and the rest (the figures with their own pictures).
TEST_F(Cast, DISABLED_BuildTimeOfTheWholeCast) {
    auto start = std::chrono::steady_clock::now();
    for (kit::Build b : {kit::Build::Girl, kit::Build::Boy, kit::Build::Adult}) {
        for (int level = 0; level < kit::kFigureLevels; ++level)
            kit::bodyMesh(b, level), kit::headMesh(b, level);
        for (const auto* styles : {&kit::girlHairStyles(), &kit::boyHairStyles()})
            for (const std::string& style : *styles) kit::hairPiece(style, b);
        kit::clothesPieces("Uniform", b);
    }
    double meshes = secondsSince(start);
    for (const char* scene : {"First", "Again"}) {
        start = std::chrono::steady_clock::now();
        auto figures = buildAll(scene);
        double s = secondsSince(start);
        std::printf("%s: %zu figures built in %.3f s", scene, figures.size(),
                    s + (scene[0] == 'F' ? meshes : 0));
        if (scene[0] == 'F') std::printf(" (%.3f s the shared meshes, %.3f s the rest)", meshes, s);
        std::printf("\n");
    }
}

/// Thirty students walking in a yard, drawn at 1280x720 with the sun's shadow map (Medium), seen
/// as the player's camera sees them: from behind her shoulder, the nearest a few metres off and
/// the rest out to 20 m. Prints the median drawing time, to compare with the yardstick's
/// render_ms measured in the same minute.
class CastOnScreen : public Cast {
protected:
    CastOnScreen() : Cast(false) {}
};

TEST_F(CastOnScreen, DISABLED_ThirtyWalkingInTheYard) {
    Display& display = engine.service<Display>();
    ASSERT_TRUE(display.open({.size = {1280, 720}})) << log::lastError();
    display.setPaced(false);
    display.setQuality(kQualityMedium);
    engine.addScene("Yard", [](Scene& s) -> LoadTask {
        Object& ground = s.create("Ground");
        auto& g = ground.add<MeshRenderer>();
        g.mesh = planeMesh(80, 8, 10);
        g.materials = {std::make_shared<Material>("sand", Color::hex("#EBD9B4"))};
        s.create("Sun").add<Light>();
        s.find("Sun")->setRotation(lookRotation(normalized(Vec3{0.4f, -0.75f, 0.55f})));
        Object& cam = s.create("Camera");
        cam.setTag(kMainCameraTag);
        cam.add<Camera>().fieldOfView = 60;
        cam.setPosition({0, 1.7f, -3.5f});
        cam.lookAt({0, 1.1f, 4});
        std::vector<const kit::CastMember*> students;
        for (const kit::CastMember& m : kit::cast())
            if (m.role() == kit::FigureOptions::Role::Student) students.push_back(&m);
        for (int n = 0; n < 30; ++n) {
            const kit::CastMember& m = *students[size_t(n) % students.size()];
            Object& root = s.create(m.look.name);
            // Six rows of five, from 1.5 m to 20 m ahead, each walking a little across the yard.
            root.setPosition({float(n % 5) * 2.2f - 4.4f + float(n / 5 % 2), 0, 1.5f + float(n / 5) * 3.7f});
            root.setRotation(euler(0, float(n * 47 % 360), 0));
            kit::FigureOptions o;
            o.allUniforms = true;
            kit::buildFigure(root, m.look, o);
            auto& a = root.add<Animator>();
            a.setController(kit::playerController());
            a.setBool("Walk", true);
            a.bindEvent(kit::kFootfallEvent, [] {});
        }
        co_return;
    });
    engine.loadSceneNow("Yard");
    display.setMeasuring(true);
    std::vector<double> draw;
    double cpu = 0, thread = 0;
    for (int i = 0; i < 150; ++i) {
        if (i == 30) cpu = cpuMs(CLOCK_PROCESS_CPUTIME_ID), thread = cpuMs(CLOCK_THREAD_CPUTIME_ID);
        engine.frame(1 / 60.0);
        if (i >= 30) draw.push_back(display.stats().drawMs);
    }
    // The processor's time is steadier than the clock's on a shared machine: it counts the work
    // done, of every thread (the driver's too) and of this one, whatever else runs.
    cpu = (cpuMs(CLOCK_PROCESS_CPUTIME_ID) - cpu) / double(draw.size());
    thread = (cpuMs(CLOCK_THREAD_CPUTIME_ID) - thread) / double(draw.size());
    std::sort(draw.begin(), draw.end());
    if (ImagePtr shot = display.readPixels()) savePng(*shot, "yard_thirty.png");
    std::printf(
        "thirty walking in the yard, Medium, 1280x720: %.2f ms drawing (median), %d draws, %d triangles; "
        "a frame's work %.1f ms on all threads, %.1f ms on this one\n",
        draw[draw.size() / 2], display.stats().drawCalls, display.stats().triangles, cpu, thread);
}

}  // namespace
}  // namespace tov::test
