#pragma once
// People of a small school scene for the talk, Senpai, game-over and teacher tests: the player with
// every switch those rules set, the main camera with its lens, the player's voice, the chat feed,
// talkable students, Senpai, and the game over with its camera points and menu.

#include <algorithm>

#include "../eliminations/scene_parts.h"
#include "core/senpai/game_over.h"
#include "core/sight/npc_fov.h"
#include "core/students/npc_main.h"
#include "core/talk/talk_npc.h"
#include "platform/camera/orbit_rig.h"
#include "platform/render/post_process.h"

namespace tov::testing {

inline AudioClipPtr voiceClip(const std::string& name) {
    return AudioClip::fromSamples(std::vector<float>(480, 0.0f), 1, 48000, name);
}

/// The player's animator with every switch a talk, Senpai, the game over and the crimes touch.
inline ControllerRef everyPlayerSwitch() {
    auto c = std::make_shared<AnimatorController>("Player");
    for (const char* b : {"Walk", "Run", "Crouch", "Sit", "Shy", "Hi", "Compliment", "Sorry", "Drag", "Carry",
                          "Fall", "Kill", "GuitarAttack", "CloseHand", "HeavyWeapon", "Chainsaw"})
        c->addBool(b);
    c->addInt("Pose");
    c->addInt("ChainsawKill");
    c->addLayer("Base").addState("Idle", std::make_shared<Clip>("Idle", 1.0f, true));
    return c;
}

/// A student's or a teacher's animator.
inline ControllerRef personSwitches() {
    auto c = std::make_shared<AnimatorController>("Person");
    for (const char* b : {"Sit", "Scary", "Hi", "Compliment", "Sit04", "Dead"}) c->addBool(b);
    c->addFloat("Move");
    c->addLayer("Base").addState("Idle", std::make_shared<Clip>("Idle", 1.0f, true));
    return c;
}

/// Something that ends while the player is held still and hands her legs back in its last step, as
/// a kill's end or a talk's end does: a timed sequence, run after every component's frame.
class HandsLegsBack : public Component {
public:
    Ref<VynController> legs;
    double after = 0;

protected:
    void onFirstFrame() override { start(give()); }

private:
    Sequence give() {
        co_await seconds(after);
        if (legs) legs->setEnabled(true);
    }
};

struct Talker {
    Object* root = nullptr;
    NpcMain* npc = nullptr;
    TalkNpc* talk = nullptr;
    Animator* anim = nullptr;
    Object* panel = nullptr;
    Label* text = nullptr;
    Slider* timer = nullptr;
};

/// The pieces of a school scene the people tests share.
struct People {
    Object* player = nullptr;
    VynController* legs = nullptr;
    Animator* playerAnim = nullptr;
    Camera* camera = nullptr;
    PostProcessVolume* lens = nullptr;
    OrbitRig* rig = nullptr;
    AudioSource* voice = nullptr;
    MessageManager* chat = nullptr;
    Object* chatPanel = nullptr;

    void build(Scene& s, Vec3 playerAt = {0, 0, 0}) {
        ground(s);
        camera = &mainCamera(s, {0, 2, -4}, {0, 1, 0});
        lens = &camera->object().add<PostProcessVolume>();
        player = &s.create("Player");
        player->setTag(names::kPlayer);
        player->setPosition(playerAt);
        player->add<CharacterController>();
        playerAnim = &player->add<Animator>();
        playerAnim->setController(everyPlayerSwitch());
        player->add<ClipPlayer>();
        legs = &player->add<VynController>();
        legs->cam = &camera->object();
        Object& rigObject = s.create("Free look");
        rig = &rigObject.add<OrbitRig>();
        rig->follow = player;
        rig->setEnabled(false);  // the test drives the camera itself
        Object& voiceObject = s.create("Voice");
        voiceObject.setTag(names::kKyokoVoiceSource);
        voice = &voiceObject.add<AudioSource>();
        Object& layer = screenCanvas(s);
        chatPanel = &s.create("Chat", &layer);
        chatPanel->add<UiRect>();
        chat = &chatPanel->add<MessageManager>();
        chat->chatPanel = chatPanel;
        chat->textObject = {"Line", [](Object& o) {
                                o.add<UiRect>();
                                o.add<Label>();
                            }};
    }

    /// A talkable student at `at`, facing the player; her lines are the choice's name and her
    /// answers "answer N".
    Talker student(Scene& s, const std::string& name, Vec3 at, int id) {
        Talker t;
        t.root = &s.create(name);
        t.root->setTag(names::kStudent);
        t.root->setPosition(at);
        t.anim = &t.root->add<Animator>();
        t.anim->setController(personSwitches());
        t.npc = &t.root->add<NpcMain>();
        t.npc->_name = name;
        t.npc->studantId = id;
        Object& head = s.create("Head", t.root);
        head.setLocalPosition({0, 1.5f, 0});
        Object& camAt = s.create("Talk camera", t.root);
        camAt.setLocalPosition({0.8f, 1.6f, -1.2f});
        Object& layer = *s.find("Widgets");
        t.panel = &s.create(name + " choices", &layer);
        t.panel->add<UiRect>();
        auto panelSwitch = std::make_shared<AnimatorController>("Choices");
        panelSwitch->addBool("Close");
        panelSwitch->addLayer("Base").addState("Open", std::make_shared<Clip>("Open", 1.0f, true));
        t.panel->add<Animator>().setController(panelSwitch);
        t.panel->setActive(false);
        Object& line = s.create(name + " line", &layer);
        line.add<UiRect>();
        t.text = &line.add<Label>();
        Object& timer = s.create(name + " timer", &layer);
        timer.add<UiRect>();
        t.timer = &timer.add<Slider>();

        t.talk = &t.root->add<TalkNpc>();
        t.talk->_text = t.text;
        t.talk->_chooseObject = t.panel;
        t.talk->_sliderTime = t.timer;
        t.talk->_camPosition = &camAt;
        t.talk->_head = &head;
        t.talk->_freeLook = rig;
        t.talk->PlayerSentences = {"Hello there!", "You look great today!", "Come with me?", "See you!"};
        t.talk->NpcSentences = {"answer 0", "answer 1", "answer 2", "answer 3", "answer 4"};
        t.talk->_kyokoVoiceLines = {voiceClip("kyoko hi"), voiceClip("kyoko compliment"),
                                    voiceClip("kyoko follow"), voiceClip("kyoko bye")};
        t.talk->_npcVoiceLines = {voiceClip("npc hi"), voiceClip("npc compliment"), voiceClip("npc follow"),
                                  voiceClip("npc bye"), voiceClip("npc again")};
        return t;
    }

    /// How many lines of the chat feed read `text` now.
    int chatLines(const std::string& text) const {
        return int(std::count_if(chat->messageList.begin(), chat->messageList.end(),
                                 [&](const MessageManager::Message& m) { return m.text == text; }));
    }
};

/// The game over and its scene points: camera places for the player, Senpai and the female Senpai,
/// the play interface, the music and the menu.
struct Ending {
    GameOver* over = nullptr;
    Object* menu = nullptr;
    Object* hud = nullptr;
    AudioSource* music = nullptr;
    Object *playerLook = nullptr, *playerFWD = nullptr, *senpaiLook = nullptr, *senpaiFWD = nullptr;
    Object *femaleLook = nullptr, *femaleFWD = nullptr;

    void build(Scene& s, People& people) {
        Object& root = s.create("Game over");
        auto point = [&](const char* name, Vec3 at) {
            Object& o = s.create(name, &root);
            o.setPosition(at);
            return &o;
        };
        playerLook = point("Player look", {0, 1.2f, 0});
        playerFWD = point("Player place", {0, 1.5f, 2.5f});
        senpaiLook = point("Senpai look", {10, 1.5f, 0});
        senpaiFWD = point("Senpai place", {10, 1.6f, 2});
        femaleLook = point("Female Senpai look", {-10, 1.5f, 0});
        femaleFWD = point("Female Senpai place", {-10, 1.6f, 2});
        menu = &s.create("Game over menu");
        menu->setActive(false);
        hud = &s.create("Play interface");
        music = &s.create("Music").add<AudioSource>();
        over = &root.add<GameOver>();
        over->_player = people.player;
        over->_gameOverMenu = menu;
        over->_freeLook = &people.rig->object();
        over->_disable = {hud};
        over->_playerLook = playerLook;
        over->_playerFWD = playerFWD;
        over->_senpaiLook = senpaiLook;
        over->_senpaiFWD = senpaiFWD;
        over->_femaleSenpaiLook = femaleLook;
        over->_femaleSenpaiFWD = femaleFWD;
        over->_soundtrack = music;
        over->_cullingMask = 1u << 3;
        over->AvAudioSource = people.voice;
        over->_kyokoVoiceLines = {voiceClip("no"), voiceClip("never")};
    }
};

}  // namespace tov::testing
