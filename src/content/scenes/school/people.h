#pragma once
// The school's people: who each student is, where her morning takes her, where she sits and what
// she says; Senpai; the teachers on their rounds; and the scene-wide parts they all report to (the
// chat feed, the reputation meter and the game over).

#include <string>
#include <vector>

#include "content/kit/sounds.h"
#include "content/scenes/school/layout.h"
#include "content/scenes/school/setup.h"

namespace tov::school {

/// One student of the school, one line of the people table.
struct StudentRow {
    const char* name;
    /// The chat group (0 to 7 of kChatGroups) she ends her morning in, or -1 for a student who
    /// spends it alone at `aloneAt`, facing `aloneFaces`.
    int group = -1;
    /// Her place in the group: 0 to 2 of its three spots.
    int place = 0;
    /// Which of the student animator's chat poses she takes there, 1 to 5.
    float chatPose = 1;
    /// Her class: 1 for 1-A on the ground floor, 2 for 2-A above it, and her desk's row and column.
    int room = 1, row = 0, column = 0;
    /// Her lunch seat, 0 to 15 of kLunchSeats, or -1: she eats at her desk (keep those in the
    /// front row, row 0, whose aisles nobody walks out along).
    int lunchSeat = -1;
    /// Where she is as the day opens, and the place she stands a moment (3 s) before going on to
    /// her chat spot.
    Vec3 start{0};
    Vec3 via{0};
    /// What Kyoko says to her by choice ("Hi", "Compliment", "Follow", "Bye"), and her answers to
    /// them, with the answer to a repeated greeting or compliment last.
    const char* kyoko[4];
    const char* answers[5];
    /// Her voice, when she has one of her own; else the generic voices are shared by number.
    bool ownVoice = false;
    kit::VoiceId voice = kit::VoiceId::GirlA;
    /// For the lone ones: where she stands, and what she looks at there.
    Vec3 aloneAt{0}, aloneFaces{0};
};

/// Every student of the school, Senpai first; the player is not among them.
const std::vector<StudentRow>& studentTable();

/// One teacher: her figure by name, her round and her desk in the staff room.
struct TeacherRow {
    const char* name;
    std::vector<Vec3> round;
    int desk;  ///< 0 to 5 of kTeacherDesks
    kit::VoiceId voice;
};
const std::vector<TeacherRow>& teacherTable();

/// Puts the students, Senpai and the teachers in the school, with the chat feed, the reputation
/// meter and the game over they report to.
void addPeople(Scene& s, const PlayerSetup& player, const CameraSetup& camera, const Hud& hud);

}  // namespace tov::school
