/*
 * Holds the data that components share without knowing each other, as plain records gathered by
 * value in GameState. One side writes a field and the other polls it: NpcFov reads WeaponInventory
 * and BloodManager and lowers ReputationSystem, while NpcMain reads DayCycle and fills Prompt.
 * Nothing announces a change, so a reader notices it the next time it looks. A flag therefore
 * stays as it is until some component clears it.
 */
#pragma once
// The game-wide records: class-wide fields that the components share. Each field belongs to one
// class, is read and written directly by others, lives for the whole run and keeps its value across
// scene loads until some component sets it again. No record is ever reset as a whole by the game;
// tests start over with `state = {}`.

#include <string>
#include <vector>

#include "platform/scene/ref.h"

namespace tov {

// Declared by name only, for the Ref in _weapons, which keeps the scene's own headers out of this
// one.
class Object;

struct ConfigGameState {
    bool isController = false;
    // While true, NpcMain gives a following student no new destination and NpcHeadIk lets the
    // head's look fade out.
    bool isInteracting = false;
    bool isPushing = false;
    bool isCarry = false;
    bool isMobile = false;
    // NpcMain::GoAway clears this when the student who was following takes flight.
    bool isNpcFollow = false;
    bool isKilling = false;
    bool isCameraFPP = false;
    // While true, NpcFov treats Senpai as an ordinary student: he flees from a crime instead of
    // ending the game.
    bool isGameOver = false;
    bool isNpcTalking = false;
    float DistanceTriangleInteract = 6;
    float DistancePromptInteract = 3;
    int KillCountTotal = 0;
    int KillCountInGame = 0;
    float GlobalTimeScale = 0;
    // Base rate of the hold in NpcMain::ActivePrompt, multiplied by 2.5 for a living student and
    // 1.5 for a dead one. At 3 that is 7.5 or 4.5 per second, so the fill reaches 1 in about 0.13
    // s or 0.22 s. An armed player skips the wait.
    float PromptSpeed = 3;
    std::string CustomFollowText = "Follow";
};

struct DayCycleState {
    // Compared as text with the period names in core/names.h; NpcMain picks the morning route, the
    // lunch seat or the walk to the exit by it.
    std::string CurrentTime;
};

struct WeekSystemState {
    int dayCount = 0;
    // Holds studantId values. A student who finds hers here on the first frame deactivates her
    // object; a duplicate only repeats that.
    std::vector<int> deadStudents;
    int reputationSave = 0;
};

struct CineTouchState {
    float SensitivityMobileX = 0;
    float SensitivityMobileY = 0;
};

struct PromptState {
    // One fill shared by all students, not one each: ActivePrompt adds to it and acts once it
    // reaches 1.
    float _promptFloat = 0;
    // While false, NpcMain's physics step drains the prompt sliders by 1 per second.
    bool _promptBool = false;
};

struct PlayerFOVState {
    bool canInteract = false;
};

struct ReputationSystemState {
    // NpcFov takes off 10 for a remark on blood or a weapon and 20 for a crime seen, with no lower
    // limit there.
    int reputationInt = 0;
};

struct SenpaiState {
    bool ActiveNear = false;
};

struct GoToHomeState {
    bool GoHome = false;
};

struct PoliceSchoolState {
    int KyokoTotalKill = 0;
    int BodiesInWater = 0;
    int bodiesInSchool = 0;
    bool PlayerWithBlood = false;
};

struct NoticePushState {
    bool ActivePush = false;
    std::string Message;
};

struct WeaponInventoryState {
    std::vector<Ref<Object>> _weapons;
    bool isArmed = false;
    bool isChainsaw = false;
    // Spares an armed player the weapon remark, but a completed hold still kills, since
    // ActivePrompt tests isArmed alone.
    bool isGuitar = false;
    bool isHeavyWeapon = false;
};

struct BloodManagerState {
    // Any level above 0 draws a student's remark, while Senpai's "Blood" verdict needs 2. At level
    // 1, carrying a body in his sight does not end the game.
    int _blood = 0;
};

struct TrayScriptState {
    bool playerHavePoison = false;
    bool isGrabTray = false;
    int cupcakeNumber = 0;
};

struct SuitcaseKidnapState {
    std::string npcKidnapName;
    int npcKidnapId = 0;
    bool isFemaleKidnap = false;
    bool isKidnap = false;
};

struct KidnapManagerState {
    bool isStudantTorture = false;
};

struct TortureNpcManagerState {
    bool isTortureStage = false;
};

struct ChapterManagerState {
    bool isChapter = false;
    int currentStage = 0;
};

struct KeiScriptState {
    int currentPhase = 0;
};
struct ArisuScriptState {
    int currentPhase = 0;
};
struct SakiScriptState {
    int currentPhase = 0;
};
struct HimariScriptState {
    int himariStage = 0;
    bool isLeaveLetter = false;
};

struct CanonEndingsState {
    std::string RivalChapter;
    bool RinaDiary = false;
};

struct FinaleState {
    // Each NpcMain except Senpai's adds 1 on its first frame, students already dead included.
    // NpcMain only ever adds, so a fresh count must start from 0.
    int TotalStudent = 0;
    int TotalDead = 0;
};

struct CustomModeState {
    int hairInt = 0, faceInt = 0;
    std::string CustomRivalName, HiLineKyoko, ComplimentLineKyoko, HiLineRival, ComplimentLineRival;
    bool isCustomRoutine = false;
    int FirstWaypoint = 0, SecondWaypoint = 0, ThirdWaypoint = 0;
};

struct CustomOptionsState {
    bool teachersOptions = false;
};

struct FacialExpressionCustomRivalState {
    float CRHappyA = 0, CRHappyB = 0, CRAngryA = 0, CRAngryB = 0, CRSad = 0, CRSerious = 0;
};

struct SenpaiCustomModeState {
    int CSenpaihairInt = 0, CSenpaifaceInt = 0;
    std::string CustomSenpaiName, CSenpaiHiLineKyoko, CSenpaiComplimentLineKyoko, CSenpaiHiLineSenpai,
        CSenpaiComplimentLineSenpai;
};

struct KillerRushManagerState {
    int KillCount = 0;
    bool DoAnim = false;
    std::string LevelScene;
    int secondsToSpawnEnemy = 0;
    // Separate from ConfigGame.isGameOver, which is the one NpcFov reads; setting this does not
    // change how Senpai reacts.
    bool isGameOver = false;
};

struct MainMenuState {
    int Chapter = 0;
    bool HintsEnable = false;
};

struct StoreState {
    int EmeraldQuantity = 0;
};
struct CurrencyManagerState {
    int currentPlayerCurrency = 0;
};
struct YenCurrencyState {
    int _currentYen = 0;
};

struct CharacterCustomState {
    int OutfitId = 0, HairId = 0, HatsId = 0, FaceId = 0;
};
struct ChooseUniformState {
    int GirlUniform = 0, BoyUniform = 0;
};
struct HairCustomColorState {
    int hairSelect = 0;
    bool isHairCustomColor = false;
};

struct ObjectiveClothesState {
    bool TreeKillAchievement = false;
    bool DragBodyAchievement = false;
    bool WalkAroundSchool = false;
    bool ThrowBodyInSea = false;
    bool KillAllStudents = false;
};

struct OptionsState {
    // NpcMain compares _skirtPhysics with every skirt each frame, so a change shows without a
    // scene reload.
    bool _skirtPhysics = false, _shadows = false, _xInverted = false, _yInverted = false;
};

struct KyokoCameraState {
    bool isSelfie = false;
};

/// Every class-wide field of the game, with its value at application start.
struct GameState {
    ConfigGameState ConfigGame;
    DayCycleState DayCycle;
    WeekSystemState WeekSystemScript;
    CineTouchState CineTouch;
    PromptState Prompt;
    PlayerFOVState PlayerFOV;
    ReputationSystemState ReputationSystem;
    // The record, not the component of the same name: state.Senpai holds only the nearness flag.
    SenpaiState Senpai;
    GoToHomeState GoToHome;
    PoliceSchoolState PoliceSchool;
    NoticePushState NoticePush;
    WeaponInventoryState WeaponInventory;
    BloodManagerState BloodManager;
    TrayScriptState TrayScript;
    SuitcaseKidnapState SuitcaseKidnapScript;
    KidnapManagerState KidnapManager;
    TortureNpcManagerState TortureNpcManager;
    ChapterManagerState ChapterManager;
    KeiScriptState KeiScript;
    ArisuScriptState ArisuScript;
    SakiScriptState SakiScript;
    HimariScriptState HimariScript;
    CanonEndingsState CanonEndings;
    FinaleState Finale;
    CustomModeState CustomMode;
    CustomOptionsState CustomOptionsScript;
    FacialExpressionCustomRivalState FacialExpressionCustomRival;
    SenpaiCustomModeState SenpaiCustomMode;
    KillerRushManagerState KillerRushManager;
    MainMenuState MainMenu;
    StoreState Store;
    CurrencyManagerState CurrencyManager;
    YenCurrencyState YenCurrency;
    CharacterCustomState CharacterCustom;
    ChooseUniformState ChooseUniform;
    HairCustomColorState HairCustomColor;
    ObjectiveClothesState ObjectiveClothes;
    OptionsState Options;
    KyokoCameraState KyokoCamera;
};

/// The one global of the game.
extern GameState state;

}  // namespace tov
