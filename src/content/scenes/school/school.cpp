// The school scene, assembled: the grounds and the classroom block, the sun, and the camera.
#include "content/scenes/school/school.h"

#include <future>

#include "content/kit/cast.h"
#include "content/kit/motions.h"
#include "content/kit/sounds.h"
#include "content/kit/sounds_interface.h"

#include "core/police/police.h"
#include "core/sanity/sanity.h"
#include "core/senpai/game_over.h"
#include "core/week/week_flow.h"

#include "content/scenes/school/parts.h"
#include "content/scenes/school/people.h"
#include "content/scenes/school/people_parts.h"
#include "content/scenes/school/scenery.h"
#include "content/scenes/school/setup.h"
#include "core/names.h"
#include "platform/audio/source.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/light.h"
#include "platform/render/render_system.h"
#include "platform/storage/preferences.h"

namespace tov::school {

namespace {

/// Everything that holds still while the game over runs learns of it once the scene is whole.
void connectGameOver(Scene& s) {
    GameOver* over = s.findFirst<GameOver>();
    if (!over) return;
    for (PoliceSchool* p : s.findAll<PoliceSchool>()) p->gameOver = over;
    for (CountdownScript* c : s.findAllDerived<CountdownScript>(true)) c->gameOver = over;
    for (PlayerDesk* d : s.findAll<PlayerDesk>()) d->gameOver = over;
    for (SanitySoundtrack* m : s.findAll<SanitySoundtrack>()) m->gameOverScript = over;
    // The music it slows at its start.
    if (Object* music = s.find("Soundtrack")) over->_soundtrack = music->get<AudioSource>();
}

/// The quality level chosen in the settings takes effect as the school opens; a first run stores
/// the level the display chose for this machine.
void applyQuality(Scene& s) {
    Display* display = s.engine().findService<Display>();
    if (!display || !display->isOpen()) return;
    Preferences& prefs = s.engine().service<Preferences>();
    if (!prefs.hasKey(names::kPrefQuality)) prefs.setInt(names::kPrefQuality, display->quality());
    display->setQuality(prefs.getInt(names::kPrefQuality, display->quality()));
}

/// The search trees of the scenery's walls and floors, built on another thread while the rest of
/// the school is put together, so that the colliders find them made as the scene opens.
std::future<void> prepareColliders(Object& scenery) {
    std::vector<std::pair<std::vector<Vec3>, std::vector<int>>> meshes;
    for (Object* o : scenery.children())
        if (auto* c = o->get<MeshCollider>()) meshes.emplace_back(c->vertices, c->indices);
    return std::async(std::launch::async, [meshes = std::move(meshes)] {
        for (const auto& [vertices, indices] : meshes) MeshCollider::prepare(vertices, indices);
    });
}

void addSun(Scene& s) {
    Object& sun = s.create("Sun");
    // The light of a morning before class.
    sun.setRotation(euler(kMorningSun));
    auto& light = sun.add<Light>();
    light.color = {1, 0.93f, 0.78f, 1};
    auto& view = s.system<RenderSystem>();
    view.setTimeOfDay(TimeOfDay::Morning);
    view.environment.sunTint = {1, 1, 1, 1};  // the sun's own colour already says what hour it is
    // The scenery is culled room by room and storey by storey.
    view.staticCellHeight = kStorey;
}

}  // namespace

LoadTask build(Scene& s) {
    // The people's faces, voices and motions take the longest to make the first time, and depend on
    // nothing in the scene: they are made on other threads while the buildings go up, ready for
    // Kyoko and the people; later mornings find them made.
    std::future<void> motionsMade = std::async(std::launch::async, [] { kit::prepareMotions(); });
    std::future<void> facesAndVoicesMade = std::async(std::launch::async, [] {
        kit::prepareCastFaces();
        kit::prepareVoices(studentVoices());
    });
    applyQuality(s);
    addSun(s);
    co_await progress(0.1f);
    kit::Sitework work, beyond;
    buildBlock(work);
    buildFrontBlock(work);
    buildWestWing(work);
    buildGym(work);
    buildNorthGrounds(work, beyond);
    auto trees = buildGrounds(work, beyond);
    uint32_t seed = 1;
    for (const TreeSpot& t : trees) buildTree(work, t, seed++);
    co_await progress(0.4f);
    Object& scenery = s.create("Scenery");
    Ground ground;
    emitScenery(s, scenery, work, &ground);
    emitScenery(s, scenery, beyond, nullptr);
    addMarkers(s, scenery);
    addRoomMarkers(s, scenery);
    addDoors(s, scenery, ground);
    addBookRacks(s, scenery, ground);
    std::future<void> collidersReady = prepareColliders(scenery);
    co_await progress(0.6f);
    NavBuildInput walkable{ground.vertices, ground.indices, {}};
    // No higher than the player's capsule steps, so no way leads where she cannot follow it.
    walkable.settings.maxClimb = 0.28f;
    s.system<Navigation>().bake(walkable);
    co_await progress(0.8f);
    Hud hud = addInterface(s);
    motionsMade.get();
    PlayerSetup player = addPlayer(s, kPlayerStart, 0);
    addPlayerRules(s, player, hud);
    CameraSetup camera = addCamera(s, player, *hud.lookPanel);
    addManager(s, player, camera, hud);
    facesAndVoicesMade.get();
    addPeople(s, player, camera, hud);
    addMusic(s);
    addThings(s, player, camera, hud);
    connectGameOver(s);
    kit::connectInterfaceSounds(s);
    collidersReady.get();
}

}  // namespace tov::school
