// Blood on the player and her weapons, and the sink that washes both.
#include "eliminations/blood/blood.h"
#include "../scene_parts.h"
#include "core/targeting/targeting.h"
#include "platform/render/material.h"

using namespace tov;
using tov::testing::GameFixture;

namespace {

// The textures hold no image. The tests compare the pointers, so it matters only that each entry
// is a separate object.
std::vector<TexturePtr> textures(int n) {
    std::vector<TexturePtr> out;
    for (int i = 0; i < n; ++i) out.push_back(makeTexture(nullptr));
    return out;
}

// The materials and texture lists belong to the fixture and not to the scene, so a test can
// prepare them before build() and read them after it.
struct BloodFixture : GameFixture {
    Object* player = nullptr;
    Object* sink = nullptr;
    Object* camera = nullptr;
    BloodManager* blood = nullptr;
    WeaponBloody* list = nullptr;
    WeaponBloody *knife = nullptr, *axe = nullptr;
    WashHands* wash = nullptr;
    MaterialPtr body = std::make_shared<Material>("Body"), face = std::make_shared<Material>("Face"),
                hair = std::make_shared<Material>("Hair");
    // The three lists differ in length on purpose, so each one reaches its last texture at another
    // level: the face at 1, the body at 2 and the hair at 3.
    std::vector<TexturePtr> bodyTex = textures(3), faceTex = textures(2), hairTex = textures(4);

    // Attaches the model to the player, so player must already be set when this is called. The
    // component is added before the object is switched off, which lets the hidden axe be set up
    // just like the knife.
    WeaponBloody& weaponModel(Scene& s, const char* name, bool active) {
        Object& o = s.create(name, player);
        auto& w = o.add<WeaponBloody>();
        w.weaponTextures = textures(3);
        w.weaponMaterial = std::make_shared<Material>(name);
        o.setActive(active);
        return w;
    }

    void build(Vec3 playerAt) {
        open("School", [&](Scene& s) {
            tov::testing::ground(s);
            camera = &tov::testing::mainCamera(s, {0, 4, -8}, {0, 1, 0}).object();
            tov::testing::screenCanvas(s);
            player = &tov::testing::makePlayer(s, playerAt);
            blood = &player->add<BloodManager>();
            blood->_playerMaterials = {body};
            blood->_playerTextures = bodyTex;
            blood->_facePlayerMaterial = face;
            blood->_facePlayerTextures = faceTex;
            blood->_hairPlayerMaterial = hair;
            blood->_hairPlayerTextures = hairTex;
            knife = &weaponModel(s, "Knife", true);
            axe = &weaponModel(s, "Axe", false);
            // The same component type plays two parts: on a model it holds that weapon's textures
            // and stage, while this one, marked isPlayer, holds the list and passes kills and
            // washing on to the models.
            list = &player->add<WeaponBloody>();
            list->isPlayer = true;
            list->weapons = {&knife->object(), &axe->object()};
            s.create("Progress").add<Prompt>();

            sink = &s.create("Sink");
            auto& volume = sink->add<BoxCollider>();
            volume.isTrigger = true;
            volume.size = {2, 2, 2};
            volume.center = {0, 1, 0};
            wash = &sink->add<WashHands>();
            wash->_interactTemplate = tov::testing::promptTemplate();
            wash->_triangleTemplate = tov::testing::markerTemplate();
            wash->weaponBloodyScript = list;
        });
        frames(3);
    }
    void holdInteract(bool held) { input().feedButton(names::kInteract, held); }
    // The four frames give physics time to notice that she entered or left the sink's volume
    // before a test reads Trigger.
    void movePlayer(Vec3 to) {
        player->setPosition(to);
        frames(4);
    }
};

TEST_F(BloodFixture, EachLevelShowsItsTexturesAndTheLastStaysBeyondTheList) {
    build({10, 0, 0});
    // The expected index is the level, capped at the last entry of each list. Level 4 gives body 2
    // of 0 to 2, face 1 of 0 to 1 and hair 3 of 0 to 3.
    struct Row {
        int level;
        int bodyTexture, faceTexture, hairTexture;
    } rows[] = {{0, 0, 0, 0}, {1, 1, 1, 1}, {2, 2, 1, 2}, {3, 2, 1, 3}, {4, 2, 1, 3}};
    for (const Row& r : rows) {
        state.BloodManager._blood = r.level;
        frames(1);
        EXPECT_EQ(body->texture, bodyTex[size_t(r.bodyTexture)]) << "level " << r.level;
        EXPECT_EQ(face->texture, faceTex[size_t(r.faceTexture)]) << "level " << r.level;
        EXPECT_EQ(hair->texture, hairTex[size_t(r.hairTexture)]) << "level " << r.level;
    }
    EXPECT_EQ(state.BloodManager._blood, 4) << "the level counts on past the textures";

    // Switching the component off puts back the first textures and also clears the shared level,
    // so no blood is carried over from here.
    blood->setEnabled(false);
    EXPECT_EQ(state.BloodManager._blood, 0);
    EXPECT_EQ(body->texture, bodyTex[0]);
    EXPECT_EQ(face->texture, faceTex[0]);
    EXPECT_EQ(hair->texture, hairTex[0]);
}

TEST_F(BloodFixture, ACustomFaceNeverTurnsBloody) {
    // Chosen before build(), so the manager finds a custom face from its first frame on. Her own
    // texture must then survive both a rise in the level and the reset on disabling.
    state.CharacterCustom.FaceId = 2;
    auto own = makeTexture(nullptr);
    face->texture = own;
    build({10, 0, 0});
    state.BloodManager._blood = 1;
    frames(1);
    EXPECT_EQ(face->texture, own);
    EXPECT_EQ(body->texture, bodyTex[1]);
    blood->setEnabled(false);
    EXPECT_EQ(face->texture, own);
}

TEST_F(BloodFixture, AKillStainsOnlyTheWeaponInHerHandUpToItsLastStage) {
    build({10, 0, 0});
    // The knife's stage goes 1, 2, 2, 2: the third and fourth kills find it at the last of its
    // three textures.
    for (int kill = 1; kill <= 4; ++kill) list->UpdateWeaponTexture();
    frames(1);
    EXPECT_EQ(knife->bloodyStage, 2) << "three textures: stages 0 to 2";
    EXPECT_EQ(knife->weaponMaterial->texture, knife->weaponTextures[2]);
    EXPECT_EQ(axe->bloodyStage, 0) << "a hidden weapon stays clean";

    // Stained by hand, because a kill does not reach a hidden weapon. This gives the reset
    // something to clean on the axe.
    axe->bloodyStage = 1;
    list->ResetMaterial();
    EXPECT_EQ(knife->bloodyStage, 0);
    EXPECT_EQ(axe->bloodyStage, 0) << "washing cleans the hidden ones too";
    EXPECT_EQ(knife->weaponMaterial->texture, knife->weaponTextures[0]);
    EXPECT_EQ(axe->weaponMaterial->texture, axe->weaponTextures[0]);
}

// She stands in the sink's volume, so the widget is there, but with no blood on her, holding
// interact neither raises the progress nor changes the level. The text shows this by dropping to a
// third of its opacity.
TEST_F(BloodFixture, TheSinkDoesNothingForACleanPlayer) {
    build({0, 0, 0});
    ASSERT_TRUE(wash->Trigger);
    ASSERT_TRUE(wash->_interactObject);
    EXPECT_EQ(wash->_text->text, "Wash your hands and weapons");
    holdInteract(true);
    frames(6);
    EXPECT_LE(state.Prompt._promptFloat, 0) << "nothing fills it (it drains below 0 until the clamp)";
    EXPECT_EQ(state.BloodManager._blood, 0);
    EXPECT_NEAR(wash->_text->tint.a, 1 / 3.0f, 1e-6) << "dimmed";
}

TEST_F(BloodFixture, HoldingInteractWashesAtOnceAndThePromptDrainsAfter) {
    build({0, 0, 0});
    // Level 2, so that reaching 0 shows one wash removing all the blood and not a single level.
    state.BloodManager._blood = 2;
    list->UpdateWeaponTexture();
    // The axe is hidden, so this checks that the sink reaches weapons she is not holding.
    axe->bloodyStage = 2;
    frames(3);
    ASSERT_TRUE(wash->_interactObject);
    EXPECT_EQ(wash->_text->tint.a, 1) << "lit while she has blood on her";

    holdInteract(true);
    // Frames of 1/60 s do not all hold a physics step; wait for the one that washes.
    for (int i = 0; i < 3 && state.BloodManager._blood != 0; ++i) frames(1);
    EXPECT_EQ(state.BloodManager._blood, 0);
    // The wash itself sets the progress to full, with no filling up beforehand. It drains in the
    // next frames although the button is still held, because a clean player no longer keeps it up.
    EXPECT_FLOAT_EQ(state.Prompt._promptFloat, 1);
    EXPECT_EQ(knife->bloodyStage, 0);
    EXPECT_EQ(axe->bloodyStage, 0);
    frames(3);
    EXPECT_LT(state.Prompt._promptFloat, 1) << "clean now: nothing holds the progress up";
    EXPECT_NEAR(wash->_text->tint.a, 1 / 3.0f, 1e-6);
}

// The volume reaches 1 m from the sink and the marker 6 m. At 5 m the marker shows, at 0 the
// widget takes its place, back at 5 m they swap again, and at 7 m both are gone.
TEST_F(BloodFixture, TheMarkerShowsNearTheSinkAndTheWidgetOnlyInside) {
    build({0, 0, -5});
    EXPECT_FALSE(wash->Trigger);
    EXPECT_FALSE(wash->_interactObject);
    EXPECT_TRUE(wash->_triangleObject) << "5 m away: the marker";

    movePlayer({0, 0, 0});
    EXPECT_TRUE(wash->Trigger);
    EXPECT_TRUE(wash->_interactObject);
    EXPECT_FALSE(wash->_triangleObject) << "inside: the widget instead of the marker";

    movePlayer({0, 0, -5});
    EXPECT_FALSE(wash->Trigger);
    EXPECT_FALSE(wash->_interactObject);
    EXPECT_TRUE(wash->_triangleObject);

    movePlayer({0, 0, -7});
    EXPECT_FALSE(wash->_triangleObject) << "beyond 6 m: nothing";
    // The handles are already empty here. One more frame lets the removal finish, and the count by
    // name then shows that no copy was left behind in the scene.
    frames(1);
    EXPECT_EQ(tov::testing::countNamed(*engine->scene(), "Triangle"), 0);
    EXPECT_EQ(tov::testing::countNamed(*engine->scene(), "Prompt"), 0);
}

// The player does not move during this test, so the widget has to return when the sink comes back
// into view, without her entering the volume again.
TEST_F(BloodFixture, TheWidgetGoesWithTheSinkOutOfViewAndComesBackInside) {
    build({0, 0, 0});
    ASSERT_TRUE(wash->_interactObject);
    camera->lookAt({0, 1, -20});  // the sink is behind the camera now
    frames(3);
    EXPECT_FALSE(wash->_interactObject);
    camera->lookAt({0, 1, 0});
    frames(3);
    EXPECT_TRUE(wash->_interactObject);
}

}  // namespace
