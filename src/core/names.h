/*
 * Gives tags, inputs, scenes and keys shared by several parts a single spelling, so the code that
 * sets a word and the code that tests it use the same text. The constants are plain C strings:
 * comparing one with a std::string, as WalkAudio does with a floor's tag, compares the text, while
 * == between two of the bare constants compares addresses.
 */
#pragma once
// The words the game's parts share: tags, input names, scene names and preference keys. Spelled
// exactly as the rules compare them.

namespace tov::names {

// Tags.
inline constexpr const char* kPlayer = "Player";
// The text is what gets matched, not the constant's name, so an object tagged "Student" would not
// count as one of these.
inline constexpr const char* kStudent = "Studant";
inline constexpr const char* kDead = "Dead";
inline constexpr const char* kTeacher = "Teacher";
inline constexpr const char* kWeapon = "Weapon";
inline constexpr const char* kPromptBackground = "PromptBackground";
inline constexpr const char* kMainCamera = "MainCamera";
// WalkAudio takes this tag as its default floor; a tag it does not know leaves the last floor kind
// in place.
inline constexpr const char* kUntagged = "Untagged";
inline constexpr const char* kGrass = "Grass";
inline constexpr const char* kWood = "Wood";
inline constexpr const char* kKillPosPlayer = "KillPosPlayer";
inline constexpr const char* kKyokoVoiceSource = "KyokoAVaudioSource";

// Inputs.
inline constexpr const char* kInteract = "Interact";
inline constexpr const char* kKill = "Kill";
inline constexpr const char* kY = "Y";
inline constexpr const char* kA = "A";
// Read as a press, not a hold: one press crouches and the next stands up.
inline constexpr const char* kCrouch = "Crouch";
// Read as a hold, and only off mobile, where the touch stick's deflection decides instead.
inline constexpr const char* kRun = "Run";
inline constexpr const char* kRB = "RB";
inline constexpr const char* kLB = "LB";
inline constexpr const char* kStart = "Start";
// The two move axes are read only while the touch stick is missing or centred on both of its axes.
inline constexpr const char* kHorizontal = "Horizontal";
inline constexpr const char* kVertical = "Vertical";
inline constexpr const char* kMouseX = "Mouse X";
inline constexpr const char* kMouseY = "Mouse Y";
inline constexpr const char* kMouseXJoystick = "Mouse X Joystick";
inline constexpr const char* kMouseYJoystick = "Mouse Y Joystick";
inline constexpr const char* kScrollWheel = "Mouse ScrollWheel";
inline constexpr const char* kDpadVertical = "Dpad Vertical";
inline constexpr const char* kDpadHorizontal = "Dpad Horizontal";

// Scenes.
inline constexpr const char* kSchool = "School";
inline constexpr const char* kMainMenu = "MainMenu";
inline constexpr const char* kPoliceScene = "PoliceScene";
inline constexpr const char* kTown = "DEMO JAPAN";
inline constexpr const char* kKidnapScene = "KidnapScene";
inline constexpr const char* kArisuEnding = "ArisuEnding";
inline constexpr const char* kApartment = "Apartment";

// Periods of the school day.
inline constexpr const char* kBeforeClass = "Before Class";
inline constexpr const char* kLunchTime = "Lunch Time";
inline constexpr const char* kAfterSchool = "After School";

// Localized string tables.
inline constexpr const char* kTableDayNames = "DayNames";
inline constexpr const char* kTablePolice = "PoliceTable";
inline constexpr const char* kTableGameplay = "Gameplay";

// Preference keys.
inline constexpr const char* kPrefSensitivityMobile = "SensitivityMobile";
inline constexpr const char* kPref60Fps = "60FPS";
inline constexpr const char* kPrefQuality = "Quality";
inline constexpr const char* kPrefKillAllStudents = "KillAllStudents";
inline constexpr const char* kPrefFlowers = "Flowers";
inline constexpr const char* kPrefFemaleSenpaiActive = "FemaleSenpaiActive";

// Texts.
inline constexpr const char* kNewClothes = "New clothes available in your locker";

}  // namespace tov::names
