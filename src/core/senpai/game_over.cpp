/*
 * Makes the player shy near Senpai and plays the ending once she is found out. StartGameOver is
 * the one way in: it raises isGameOver, freezes the player, strips the scene and starts
 * cameraSequence. That coroutine moves the story on by time, while onFrame holds everyone's pose
 * and steers the camera. The two meet in inPlayer, which turns the camera from the accuser to the
 * player. The police, the music and Senpai read isGameOver and stand back.
 */
#include "core/senpai/game_over.h"

#include <algorithm>

#include "core/names.h"
#include "core/player/vyn_controller.h"
#include "core/sight/npc_fov.h"
#include "core/state.h"
#include "eliminations/weapons/weapons.h"
#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/audio/source.h"
#include "platform/render/camera.h"
#include "platform/render/post_process.h"
#include "platform/scene/engine.h"
#include "platform/storage/preferences.h"

namespace tov {
namespace {

// Within this many metres of Senpai the player turns shy.
constexpr float kShyDistance = 4;
// The custom mode, where the player may have chosen a female Senpai.
constexpr int kCustomChapter = 8;
// A teacher's figure holds the points the camera uses on her: the target and the anchor.
constexpr int kTeacherLook = 2, kTeacherAnchor = 3;

// The same names are sent to quite different animators, so one that lacks a parameter is passed
// over. A null animator is accepted too, which lets callers hand in a lookup unchecked.
void setBool(Animator* a, const char* name, bool v) {
    if (a && a->hasParameter(name)) a->setBool(name, v);
}
void setInt(Animator* a, const char* name, int v) {
    if (a && a->hasParameter(name)) a->setInt(name, v);
}
void setFloat(Animator* a, const char* name, float v) {
    if (a && a->hasParameter(name)) a->setFloat(name, v);
}

}  // namespace

// ---- Senpai -----------------------------------------------------------------------------------

void Senpai::onFirstFrame() { _player = scene().findOneWithTag(names::kPlayer); }

void Senpai::onFrame() {
    // A reference into the global state. It remembers that "Shy" was set here, so the flag is
    // cleared once on leaving and not on every distant frame.
    auto& near = state.Senpai.ActiveNear;
    Object* p = _player.get();
    Animator* pa = p ? p->get<Animator>() : nullptr;
    bool over = _gameOver && _gameOver->isGameOver;
    // Exactly 4 m still counts as near. PutAway runs on each near frame, so a weapon drawn beside
    // him goes away again on the next one. A game over takes the other branch and ends the
    // shyness.
    if (!over && p && distance(p->position(), object().position()) <= kShyDistance) {
        setBool(pa, "Shy", true);
        // She puts her weapon away in front of him.
        if (auto* inv = p->get<WeaponInventory>()) inv->PutAway();
        near = true;
    } else if (near) {
        setBool(pa, "Shy", false);
        near = false;
    }
}

void Senpai::onDisable() {
    if (!state.Senpai.ActiveNear) return;
    if (Object* p = _player.get()) setBool(p->get<Animator>(), "Shy", false);
    state.Senpai.ActiveNear = false;
}

// The flag is global and would otherwise outlive this scene; the player is left alone here.
void Senpai::onDestroy() { state.Senpai.ActiveNear = false; }

// Other cases do nothing. Blood needs a level of 2 here, while the police arrest for anything
// above 0, so a level of 1 gets past him but not past them.
void Senpai::GameOver(const std::string& Case) {
    if (!_gameOver || _gameOver->isGameOver) return;
    if (Case == "Kill")
        _gameOver->StartGameOver("Senpai Kill", object());
    else if (Case == "Blood" && state.BloodManager._blood >= 2)
        _gameOver->StartGameOver("Senpai Blood", object());
}

// ---- The game over ----------------------------------------------------------------------------

void GameOver::onFirstFrame() {
    isGameOver = false;
    inPlayer = false;
    _messageManager = scene().findFirst<MessageManager>();
}

void GameOver::StartGameOver(const std::string& Case, Object& Character) {
    // The first cause wins; a later call can change neither the case nor the character.
    if (isGameOver) return;
    isGameOver = true;

    // Collected once: the sequence and onFrame both work from this list, so a student added later
    // is neither posed nor hidden by them.
    _studants.clear();
    for (Object* s : scene().findWithTag(names::kStudent)) _studants.emplace_back(s);

    if (Object* p = _player.get()) {
        // She stands still from this moment, not from the next frame's hold.
        if (auto* legs = p->get<VynController>()) legs->setEnabled(false);
        if (auto* clips = p->get<ClipPlayer>()) clips->setEnabled(false);
        if (auto* a = p->get<Animator>()) {
            // Her poses here and the later fall go through animator parameters, so the animator
            // must be on and the separate clip player off.
            a->setEnabled(true);
            setInt(a, "Pose", 1);
            setInt(a, "ChainsawKill", 0);
        }
    }

    if (Camera* cam = Camera::main(scene())) {
        // With a plain colour behind and the mask applied, only the layers in _cullingMask are
        // drawn.
        cam->clear = Camera::Clear::Color;
        cam->cullingMask = _cullingMask;
        if (auto* volume = cam->object().get<PostProcessVolume>()) volume->setEnabled(false);
    }

    // Must be set before the sequence and the next frame, which hide this character and aim the
    // camera by it.
    character = Character;
    // Senpai stays to be seen, frightened, while he speaks; a teacher's catch leaves nobody.
    bool teacher = Case == "Teacher Kill";
    for (auto& s : _studants)
        if (s && (teacher || !s->get<Senpai>())) s->setActive(false);
    for (auto& o : _disable)
        if (o) o->setActive(false);

    start(cameraSequence(Case));
    if (_soundtrack) _soundtrack->pitch = 0.3f;
}

void GameOver::say(const char* line) {
    if (_messageManager) _messageManager->SendMessageToChat(line);
}

// Expects an index of 0 or more; a missing source, a short list or an empty slot just means
// silence.
void GameOver::voice(int index) {
    if (!AvAudioSource || index >= int(_kyokoVoiceLines.size()) || !_kyokoVoiceLines[index]) return;
    AvAudioSource->clip = _kyokoVoiceLines[index];
    AvAudioSource->play();
}

Sequence GameOver::cameraSequence(std::string Case) {
    inPlayer = false;
    if (Case == "Senpai Kill")
        say("You killed a student? Stay away from me!");
    else if (Case == "Senpai Blood")
        say("Did you hurt someone? Stay away from me!");
    else if (Case == "Teacher Kill")
        say("This is unforgivable\u2026 I won\u2019t let you get away with this!");

    co_await seconds(3);
    inPlayer = true;
    if (character) character->setActive(false);
    if (Case == "Senpai Kill" || Case == "Senpai Blood" || Case == "Teacher Kill")
        say("No... it's not what it looks like.");
    voice(0);
    for (auto& s : _studants)
        if (s) s->setActive(false);

    co_await seconds(3.5);
    if (Object* p = _player.get()) {
        auto* a = p->get<Animator>();
        setBool(a, "Fall", true);
        setInt(a, "Pose", 0);
    }
    say("Senpai will never love me.");
    voice(1);

    co_await seconds(3);
    if (_gameOverMenu) _gameOverMenu->setActive(true);
}

// The order of the tests is the order of rank: the player's turn, then the custom chapter, then a
// teacher, then the usual Senpai. Either result may come back null, which the caller checks.
void GameOver::aim(Object*& look, Object*& anchor) const {
    if (inPlayer) {
        look = _playerLook.get();
        anchor = _playerFWD.get();
        return;
    }
    if (state.MainMenu.Chapter == kCustomChapter) {
        bool female = prefs().getInt(names::kPrefFemaleSenpaiActive) == 1;
        look = (female ? _femaleSenpaiLook : _senpaiLook).get();
        anchor = (female ? _femaleSenpaiFWD : _senpaiFWD).get();
        return;
    }
    Object* c = character.get();
    if (c && c->compareTag(names::kTeacher)) {
        // Found by position, so reordering the children of a teacher's figure would point the
        // camera at the wrong part.
        look = c->child(kTeacherLook);
        anchor = c->child(kTeacherAnchor);
        return;
    }
    look = _senpaiLook.get();
    anchor = _senpaiFWD.get();
}

void GameOver::onFrame() {
    if (!isGameOver) return;
    Object* p = _player.get();
    if (p)
        if (auto* legs = p->get<VynController>()) legs->setEnabled(false);
    // Repeated every frame, like the hold on her legs above, so anything that switches it back on
    // is overruled.
    if (_freeLook) _freeLook->setActive(false);

    Object* look = nullptr;
    Object* anchor = nullptr;
    aim(look, anchor);
    if (Camera* cam = Camera::main(scene())) {
        Object& co = cam->object();
        // Glides by a share of the distance left: at 60 frames a second about a sixth, or 0.5 m of
        // 3 m. The limit of 1 stops a frame longer than 0.1 s from overshooting. Turning comes
        // after moving so that the view is aimed from the new position.
        if (anchor)
            co.setPosition(lerp(co.position(), anchor->position(), std::min(1.0f, 10 * time().delta)));
        if (look) co.lookAt(look->position());
    }

    if (p) {
        auto* a = p->get<Animator>();
        // Clears whatever she was doing when caught, since any of these left on could compete with
        // the ending's pose and fall.
        for (const char* b : {"Walk", "Run", "Crouch", "Drag", "Hi", "Compliment", "Sorry", "Carry", "Shy"})
            setBool(a, b, false);
    }
    // Written every frame, so a student's own behaviour cannot set it walking or sitting again for
    // long.
    for (auto& s : _studants) {
        if (!s) continue;
        auto* a = s->get<Animator>();
        setFloat(a, "Move", 0);
        setBool(a, "Hi", false);
        setBool(a, "Compliment", false);
        setBool(a, "Scary", true);
        setBool(a, "Sit", false);
    }
}

// A second hold after the frame updates: if another component enabled her legs after onFrame ran,
// they are off again before the frame ends.
void GameOver::onLateFrame() {
    if (!isGameOver) return;
    if (Object* p = _player.get())
        if (auto* legs = p->get<VynController>()) legs->setEnabled(false);
}

void GameOver::ResetDay() {
    // The week's records (the day, the dead, the reputation the day began with) stay as they are.
    engine().loadScene(scene().name());
}

void GameOver::GoToMainMenu() { engine().loadScene(names::kMainMenu); }

}  // namespace tov
