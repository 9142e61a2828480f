// The school scene's hub: device detection, icons, and the kill-all outfit.
#include "core/config/config_game.h"
#include "core/names.h"
#include "fixture.h"
#include "platform/ui/graphic.h"

using namespace tov;
using tov::testing::GameFixture;

namespace {

struct ConfigFixture : GameFixture {
    ConfigGame* config = nullptr;
    ImagePtr keyboard = std::make_shared<Image>(2, 2), pad = std::make_shared<Image>(2, 2);
    UiImage* interactIcon = nullptr;
    UiImage* startIcon = nullptr;
    std::vector<Object*> students;

    void build(const std::string& sceneName, int studentCount, bool touch = false) {
        open(
            sceneName,
            [&](Scene& s) {
                Object& hub = s.create("SchoolManager");
                config = &hub.add<ConfigGame>();
                config->_interactButtonKeyboard = keyboard;
                config->_interactButtonController = pad;
                auto icon = [&](const std::string& input) {
                    Object& o = s.create("Icon " + input);
                    o.setTag(names::kPromptBackground);
                    o.add<CheckPromptButton>()._inputButtonName = input;
                    return &o.add<UiImage>();
                };
                interactIcon = icon("Interact");
                startIcon = icon("Start");
                for (int i = 0; i < studentCount; ++i) {
                    Object& st = s.create("Student" + std::to_string(i));
                    st.setTag(names::kStudent);
                    students.push_back(&st);
                }
            },
            touch);
        frames(1);
    }
};

}  // namespace

TEST_F(ConfigFixture, OnATouchDeviceTheControllerPicturesAlwaysWin) {
    build("School", 0, true);
    EXPECT_TRUE(state.ConfigGame.isMobile);
    input().feedMouseMove({100, 100}, {5, 0});
    frames(1);
    EXPECT_TRUE(state.ConfigGame.isController);
    EXPECT_EQ(interactIcon->image, pad);
}

TEST_F(ConfigFixture, OnDesktopTheDeviceMovedLastWins) {
    build("School", 0);
    EXPECT_EQ(input().cursorLock(), CursorLock::Locked);
    input().feedGamepadAdded(1);
    input().feedGamepadAxis(1, "rightx", 0.8f);
    frames(1);
    EXPECT_TRUE(state.ConfigGame.isController);
    EXPECT_EQ(interactIcon->image, pad);
    input().feedGamepadAxis(1, "rightx", 0);
    input().feedMouseMove({10, 10}, {3, 0});
    frames(1);
    EXPECT_FALSE(state.ConfigGame.isController);
    EXPECT_EQ(interactIcon->image, keyboard);
    EXPECT_EQ(startIcon->image, nullptr) << "an icon for another input keeps its picture";
}

TEST_F(ConfigFixture, KillAllOutfitUnlocksOnceWhenAllButTwoAreKilled) {
    build("School", 12);
    state.ConfigGame.KillCountInGame = 9;
    frames(1);
    EXPECT_FALSE(state.ObjectiveClothes.KillAllStudents);
    state.ConfigGame.KillCountInGame = 10;
    frames(1);
    EXPECT_TRUE(state.ObjectiveClothes.KillAllStudents);
    EXPECT_EQ(prefs().getInt(names::kPrefKillAllStudents), 1);
    EXPECT_TRUE(state.NoticePush.ActivePush);
    EXPECT_EQ(state.NoticePush.Message, names::kNewClothes);
    state.NoticePush.ActivePush = false;
    frames(1);
    EXPECT_FALSE(state.NoticePush.ActivePush) << "raised once";
}

TEST_F(ConfigFixture, StudentsWhoLeaveStillCountSoGoingHomeUnlocksNothing) {
    build("School", 12);
    state.ConfigGame.KillCountInGame = 3;
    for (int i = 0; i < 7; ++i) students[size_t(i)]->setActive(false);  // gone home
    frames(2);
    EXPECT_FALSE(state.ObjectiveClothes.KillAllStudents);
    EXPECT_EQ(config->studentsToday(), 12);
}

TEST_F(ConfigFixture, TheOutfitIsNotWonOutsideTheSchool) {
    build("KillerRush", 12);
    state.ConfigGame.KillCountInGame = 12;
    frames(2);
    EXPECT_FALSE(state.ObjectiveClothes.KillAllStudents);
}

TEST_F(ConfigFixture, CreationResetsTheSceneCountersAndDisablingClearsTheActivityFlags) {
    state.ConfigGame.KillCountInGame = 5;
    state.ConfigGame.isGameOver = true;
    build("School", 0);
    EXPECT_EQ(state.ConfigGame.KillCountInGame, 0);
    EXPECT_FALSE(state.ConfigGame.isGameOver);
    EXPECT_EQ(state.ConfigGame.GlobalTimeScale, 1);
    state.ConfigGame.isCarry = state.ConfigGame.isKilling = state.ConfigGame.isNpcFollow = true;
    config->setEnabled(false);
    EXPECT_FALSE(state.ConfigGame.isCarry || state.ConfigGame.isKilling || state.ConfigGame.isNpcFollow);
}

TEST_F(ConfigFixture, APhoneWithoutTheKeyKeepsTheFrameRateTarget) {
    build("School", 0, true);
    EXPECT_EQ(engine->time().targetFrameRate, -1);
}
