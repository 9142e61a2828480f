#pragma once
// Teachers walk a fixed round of waypoints and look around once a second. One who sees the player
// armed or bloody says so in the chat feed; one who sees a body walks to it, calls the police and
// kneels beside it; one who sees the player in the act cries out, freezes her, sends every other
// teacher away, walks up to her and ends the game within 2 m. After every class the teachers are
// put back at their desks. Teachers never change the reputation.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace tov {

class Animator;
class GameOver;
class MessageManager;
class NavAgent;

/// A teacher's movement: the round, the walk to a body, and the chase.
class TeacherScript : public Component {
public:
    Ref<Object> Player;                  ///< scene
    std::vector<Ref<Object>> waypoints;  ///< scene: the round, visited in order, then from the start
    int waypointInt = 0;
    Ref<Object> teacherDesk;    ///< scene: where she is placed after each class
    Ref<GameOver> gameOver;     ///< scene
    Ref<Object> currentBody;    ///< the body she walks to
    Ref<NavAgent> agent;        ///< her own, taken on the first frame
    Ref<Animator> anim;         ///< her own: float "Move", bools "Sit04" and "Scary"
    bool isFindBody = false;    ///< walking to, or kneeling at, a body
    bool isFindPlayer = false;  ///< chasing the player
    bool bodyOnce = false;      ///< a body has been found; later ones are ignored
    bool gameOverOnce = false;
    bool firstEnable = false;  ///< the first destination has been set

    /// Back to her desk after a class, and her round again 3 s later.
    void GoToDesk();
    /// Walks to a body she saw and calls the police, once a day.
    void FindBody(Object& body);
    /// The chase: she freezes the player and walks up to her. Only one chase in a scene.
    void GameOverVoid();

protected:
    void onFirstFrame() override;
    /// Resumes toward her current waypoint when switched on again.
    void onEnable() override;
    void onFrame() override;
    /// During the chase, holds the player still once more after the frame's timed sequences, so
    /// that one ending meanwhile (a kill, a talk) gives her no step on the next frame.
    void onLateFrame() override;

private:
    /// 3 s at a waypoint, then speed 1.
    Sequence WaitDestinationUpdate();
    /// Placed at the desk, 3 s, then the round from waypoint 0.
    Sequence DelayDesk();
    Object* waypoint(int index) const;
    /// Sends her agent to `point`, when both are there and the agent is on.
    void walkTo(Object* point);

    Vec3 bodyPlace_{0};  // where the body lay when she saw it
};

/// A teacher's sight and reactions, built like a student's.
class TeacherFov : public Component {
public:
    float radius = 0;               ///< scene: metres
    float angle = 0;                ///< scene: full sight angle, degrees
    Ref<Object> _player;            ///< the object tagged "Player", found on the first frame
    Ref<Object> _head;              ///< scene: origin and forward of sight
    uint32_t targetPlayerMask = 0;  ///< scene
    uint32_t targetBodyMask = 0;    ///< scene
    uint32_t DefaultMask = 0;       ///< scene: layers that block the line of sight
    bool canSeePlayer = false;
    bool canSeeBody = false;
    Ref<Object> currentViewDeadBody;
    Ref<MessageManager> messageManager;  ///< found on the first frame
    bool isTalking = false;
    bool ReactTimeDelay = false;
    bool OneTimeBlood = false;  ///< once per teacher and day
    bool KillerSee = false;

protected:
    void onFirstFrame() override;
    void onFrame() override;

private:
    /// Every 1 s: the player test, then the body test.
    Sequence FOVR();
    /// One reaction by mode, "Weapon", "Blood", "DeadBody" or "PlayerKill".
    Sequence ReactTime(std::string Mode);
    /// The first collider on `mask` in range, when it lies within the sight cone and in plain view.
    Object* sees(uint32_t mask);
};

}  // namespace tov
