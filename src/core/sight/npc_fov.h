#pragma once
// What a student sees and how she reacts: twice a second she looks for the player and for a body;
// every frame she turns what she saw into a remark with a reputation loss (the player armed or
// bloody), a flight (a crime seen, a body found) or, for Senpai, the end of the game. Reactions
// are written as lines of the chat feed, which every reacting character in the school writes to.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/scene.h"

namespace tov {

class Label;
class MessageManager;

class NpcFov : public Component {
public:
    float radius = 0;                    ///< scene: sight distance, metres
    float angle = 0;                     ///< scene: full opening angle of the sight cone, degrees
    Ref<Object> _head;                   ///< scene: the eye; its forward is the look direction
    uint32_t targetPlayerMask = 0;       ///< scene: layers the player is searched on
    uint32_t targetBodyMask = 0;         ///< scene: layers bodies are searched on (bodies lie on layer 8)
    uint32_t DefaultMask = 0;            ///< scene: layers that block the line of sight
    Ref<Object> _player;                 ///< the object tagged "Player", found on the first frame
    Ref<MessageManager> messageManager;  ///< the school's chat feed, found on the first frame
    bool canSeePlayer = false;
    bool canSeeBody = false;
    Ref<Object> currentViewDeadBody;  ///< the body part seen by the last successful body test
    bool LookAtPlayer = false;        ///< she turns to face the player (first 3 s of a reaction)
    bool isTalking = false;           ///< a remark is in progress
    bool ReactTimeDelay = false;      ///< a reaction is in progress (8 s from its start)
    bool OneTimeBlood = false;        ///< she has already remarked on blood
    bool KillerSee = false;           ///< she has already seen the player commit a crime

protected:
    void onFirstFrame() override;
    void onFrame() override;

private:
    /// Every 0.5 s of game time: the player test, then the body test.
    Sequence sightCycle();
    /// One reaction by mode, "Weapon", "Blood", "DeadBody" or "PlayerKill": the chat line and
    /// reputation at once, 3 s facing the player, 5 s more before the next reaction.
    Sequence Reaction(std::string Mode);
    /// One sight test on `mask`: the first collider in range, inside the cone and not hidden. The
    /// collider's object goes to `seen` when it is seen.
    bool sees(uint32_t mask, Object** seen);
    /// She saw the player commit a crime: she stares at her, runs, and says so.
    void crimeFlight();
    /// She found a body: she stares at it, runs, and says so.
    void bodyFlight();

    SequenceId remark_;  // the running "Blood" or "Weapon" reaction, stopped by a flight
};

/// The chat feed on screen: every line stays 3 s of game time, and lines leave in the order they came.
class MessageManager : public Component {
public:
    /// One line of the feed.
    struct Message {
        std::string text;
        Ref<Label> textObject;  ///< the line's label
    };

    int maxMessage = 3;     ///< carried for the scene; the feed keeps no limit
    Ref<Object> chatPanel;  ///< scene: the panel that holds the lines
    Template textObject;    ///< scene: one line, a text label
    std::vector<Message> messageList;

    /// Adds one line to the feed for 3 s.
    void SendMessageToChat(const std::string& text);

protected:
    /// M sends the line "Yes!", for testing the feed.
    void onFrame() override;

private:
    /// Waits 3 s of game time, then removes the oldest line.
    Sequence removeOldest();

    std::vector<Ref<Object>> lines_;  // the line objects, in the order of messageList
};

/// The chat feed's line: a card that grows with one wrapped label, for MessageManager.textObject.
/// `width` in reference units, as wide as the feed's panel.
Template chatLineTemplate(float width = 420);

}  // namespace tov
