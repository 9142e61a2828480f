#pragma once
// The pieces the school's people are built from, shared by the students' and the staff's builders.

#include <vector>

#include "content/scenes/school/people.h"

namespace tov {
class GameOver;
class NpcMain;
class OrbitRig;
}  // namespace tov

namespace tov::school {

/// What every person's builder hands to her rules.
struct PeopleContext {
    Object* player = nullptr;
    Object* playerLook = nullptr;  ///< where heads turn to: the player's face height
    OrbitRig* rig = nullptr;
    const Hud* hud = nullptr;
    GameOver* gameOver = nullptr;
    int reactionTarget = -1;  ///< the picture the reaction cameras draw into
};

struct StudentBuilt {
    Object* root = nullptr;
    NpcMain* npc = nullptr;
};

/// One student of the table, `id` her number on the week's dead list.
StudentBuilt addStudent(Scene& s, Object& people, const StudentRow& row, int id, const PeopleContext& c);
void addStudents(Scene& s, Object& people, const PeopleContext& c, std::vector<StudentBuilt>& out);
/// Every line and cry the students' voices have, for making them all at once before the students.
std::vector<kit::VoiceWant> studentVoices();

}  // namespace tov::school
