#pragma once
// A patch of school ground with a walkable mesh, the player, and students built as the game builds
// them: the kit's student figure (pelvis at child 1 with "Hips" under it, the face at child 3, the
// reaction camera's place at child 5), the students' animator and a walker. Each test adds the
// rule components it needs and steps frames.

#include <functional>
#include <string>
#include <vector>

#include "content/kit/figure.h"
#include "content/kit/motions.h"
#include "core/names.h"
#include "core/school/fixture.h"
#include "core/students/npc_main.h"
#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"

namespace tov::testing {

// The layers the sight tests look on.
inline constexpr int kWallLayer = 0, kBodyLayer = 8, kPlayerLayer = 9, kStudentLayer = 10;

struct Student {
    Object* root = nullptr;
    NpcMain* npc = nullptr;
    NavAgent* agent = nullptr;
    Animator* anim = nullptr;
    kit::Figure figure;
};

struct SchoolDay : GameFixture {
    Scene* scene = nullptr;
    Object* player = nullptr;
    Animator* playerAnim = nullptr;
    ClipPlayer* playerClips = nullptr;
    Object* camera = nullptr;

    /// Opens the ground (80 m square round the origin), the main camera and the player at
    /// `playerAt`; `extra` adds the rest inside the same build.
    void build(const std::function<void(Scene&)>& extra, Vec3 playerAt = {0, 0, -30}) {
        open(names::kSchool, [&](Scene& s) {
            scene = &s;
            Object& ground = s.create("Ground");
            ground.add<BoxCollider>().size = {80, 1, 80};
            ground.setPosition({0, -0.5f, 0});
            NavBuildInput floor;
            floor.vertices = {{-40, 0, -40}, {40, 0, -40}, {40, 0, 40}, {-40, 0, 40}};
            floor.indices = {0, 1, 2, 0, 2, 3};
            floor.settings.threads = 1;
            EXPECT_TRUE(s.system<Navigation>().bake(floor));

            camera = &s.create("Main Camera");
            camera->setTag(names::kMainCamera);
            camera->add<Camera>();
            camera->setPosition({0, 30, -60});

            player = &s.create("Player");
            player->setTag(names::kPlayer);
            player->setPosition(playerAt);
            playerAnim = &player->add<Animator>();
            playerAnim->setController(kit::playerController());
            playerClips = &player->add<ClipPlayer>();
            Object& capsule = s.create("Body", player);
            capsule.setLayer(kPlayerLayer);
            capsule.setLocalPosition({0, 0.85f, 0});
            auto& c = capsule.add<CapsuleCollider>();
            c.radius = 0.3f;
            c.height = 1.7f;
            if (extra) extra(s);
        });
        scene = engine->scene();
    }

    /// A point of the scene: a route point, a desk, a seat.
    Object& point(Scene& s, const std::string& name, Vec3 at) {
        Object& o = s.create(name);
        o.setPosition(at);
        return o;
    }

    /// A student standing at `at`, facing +z, with her controller. Fields of NpcMain are set by
    /// `setup` before she wakes; components a test wants beside it go in `more`.
    Student student(Scene& s, const std::string& name, Vec3 at,
                    const std::function<void(NpcMain&)>& setup = {},
                    const std::function<void(Object&)>& more = {}) {
        Student st;
        s.batch([&] {
            Object& root = s.create(name);
            root.setTag(names::kStudent);
            root.setLayer(kStudentLayer);
            root.setPosition(at);
            kit::FigureLook look;
            look.name = name;
            st.figure = kit::buildFigure(root, look, {.role = kit::FigureOptions::Role::Student});
            st.anim = &root.add<Animator>();
            st.anim->setController(kit::studentController());
            st.anim->ignoreEvent(kit::kFootfallEvent);  // her footsteps are heard elsewhere
            st.agent = &root.add<NavAgent>();
            if (more) more(root);
            st.npc = &root.add<NpcMain>();
            st.npc->_name = name;
            if (setup) setup(*st.npc);
            st.root = &root;
        });
        return st;
    }

    void wait(float s) { frames(int(std::lround(s * 60))); }
    /// Steps frames until `done` holds, at most `limit` seconds; returns the seconds it took.
    float until(const std::function<bool()>& done, float limit) {
        for (int i = 0; i < int(limit * 60); ++i) {
            if (done()) return float(i) / 60;
            frames(1);
        }
        return done() ? limit : -1;
    }
    static float flatDistance(Vec3 a, Vec3 b) { return glm::length(Vec2{a.x - b.x, a.z - b.z}); }
    static float yawTo(const Object& from, Vec3 to) {
        Vec3 d = flat(to - from.position());
        return angleBetween(flat(from.forward()), d);
    }
};

}  // namespace tov::testing
