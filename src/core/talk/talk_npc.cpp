#include "core/talk/talk_npc.h"

#include <algorithm>

#include "core/names.h"
#include "core/player/vyn_controller.h"
#include "core/senpai/game_over.h"
#include "core/state.h"
#include "core/students/npc_main.h"
#include "eliminations/kill/kill.h"
#include "platform/animation/animator.h"
#include "platform/audio/source.h"
#include "platform/camera/orbit_rig.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/post_process.h"
#include "platform/scene/scene.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphic.h"

namespace tov {
namespace {

constexpr int kHi = 0, kCompliment = 1, kFollow = 2, kBye = 3, kRepeated = 4;
// How long the panel waits before it takes a choice, and how long the player then has.
constexpr double kOpening = 1.5;
constexpr float kChoiceDrainPerSecond = 0.2f;
// The pause after the player's line and after the answer.
constexpr double kLinePause = 2;
// Below this the students refuse to follow.
constexpr int kLowestToFollow = -49;
constexpr const char* kRefusal = "I think it's best if I don't do that";
constexpr const char* kAcceptance = "Ok!";
// The camera's clearance from what it may not look through, and the nearest it comes to her face.
constexpr float kLensClearance = 0.1f, kClosestShot = 0.35f;
// The turns of the camera's place about her face tried when a wall hides her, nearest first.
constexpr float kSpotTurns[] = {0, 30, -30, 60, -60, 90, -90, 120, -120};

// A stripped-down animator may lack a switch; such a switch is left alone.
void setBool(Animator* a, const char* name, bool v) {
    if (a && a->hasParameter(name)) a->setBool(name, v);
}
bool getBool(const Animator* a, const char* name) { return a && a->hasParameter(name) && a->getBool(name); }

/// The camera's lens: sharp close up during a talk, the walking values otherwise.
void setFocus(Camera* cam, float focusDistance, float aperture) {
    if (!cam) return;
    if (auto* volume = cam->object().get<PostProcessVolume>()) {
        volume->depthOfField.focusDistance = focusDistance;
        volume->depthOfField.aperture = aperture;
    }
}

/// Number of code points in a UTF-8 line: the typewriter shows one more at each step.
int codePoints(const std::string& s) {
    return int(std::count_if(s.begin(), s.end(),
                             [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

/// Turns `o` about the vertical axis toward `target` by the fraction `t` of the way.
void turnToward(Object& o, Vec3 target, float t) {
    Vec3 to = flat(target - o.position());
    if (length(to) < kEpsilon) return;
    Quat want = lookRotation(normalized(to));
    Quat now = glm::slerp(o.rotation(), want, clamp01(t));
    // Only the turn about the vertical axis is kept.
    Vec3 f = flat(forwardOf(now));
    if (length(f) >= kEpsilon) o.setRotation(lookRotation(normalized(f)));
}

}  // namespace

Object* TalkNpc::player() const {
    if (auto* k = get<KillScriptSolo>(); k && k->Player) return k->Player.get();
    return scene().findOneWithTag(names::kPlayer);
}

bool TalkNpc::followAccepted() const {
    // The rivals who never follow (Airi with her cat, Himari) come with their own routes.
    return state.ReputationSystem.reputationInt >= kLowestToFollow;
}

void TalkNpc::onFirstFrame() {
    DialogueSpeed = 0.06f;
    startDialogueSpeed = 0.06f;
    Hi = false;
    Compliment = false;
    if (Object* voice = scene().findOneWithTag(names::kKyokoVoiceSource))
        AvAudioSource = voice->get<AudioSource>();
    if (xButton) xSprite = xButton->image;
}

void TalkNpc::StartTalkVoid() {
    // A student whose talk is switched off offers none, and one talk at a time.
    if (!activeAndEnabled() || isTalking) return;
    choiceMade_ = false;
    increasedTextSpeed = false;
    followingAtChoice_ = false;
    accepted_ = false;

    isSit = getBool(get<Animator>(), "Sit");
    if (_chooseObject) {
        _chooseObject->setActive(true);
        setBool(_chooseObject->get<Animator>(), "Close", false);
    }
    timeLeft_ = 1;
    if (_sliderTime) _sliderTime->setValueWithoutNotify(timeLeft_);

    state.ConfigGame.isInteracting = true;
    if (Object* p = player()) {
        if (auto* legs = p->get<VynController>()) legs->setEnabled(false);
        auto* a = p->get<Animator>();
        for (const char* b : {"Walk", "Run", "Crouch", "Sit"}) setBool(a, b, false);
    }
    if (_freeLook) _freeLook->setEnabled(false);

    cam = Camera::main(scene());
    LookLock = true;
    spotTurn_ = 0;
    if (cam && _camPosition) cam->object().setPosition(cameraSpot());
    isTalking = true;
    setFocus(cam.get(), 1, 15);

    // The flowers for Rina come with her route; until then the third choice is always a follow.
    state.ConfigGame.CustomFollowText = "Follow";
    state.ConfigGame.isNpcTalking = true;
    opening_ = start(TimeForChoose());
}

Sequence TalkNpc::TimeForChoose() {
    state.Prompt._promptFloat = 0;
    co_await seconds(kOpening);
    // A flight may already have answered for the player during the opening.
    if (!choiceMade_ && isTalking) isChat = true;
}

void TalkNpc::onFrame() {
    Input& in = input();
    float dt = time().delta;

    if (isChat) {
        auto* npc = get<NpcMain>();
        bool follows = npc && npc->isFollowPlayer;
        bool anyoneFollows = state.ConfigGame.isNpcFollow;
        // The third choice: never on Senpai, and only with nobody following or on the follower.
        bool followOpen = !get<Senpai>() && ((!follows && !anyoneFollows) || (follows && anyoneFollows));
        if (in.buttonDown(names::kY) || in.keyDown("W"))
            SenteneChoose("Hi");
        else if (in.buttonDown(names::kInteract) || in.keyDown("A"))
            SenteneChoose("Compliment");
        else if ((in.buttonDown(names::kKill) || in.keyDown("D")) && followOpen)
            // Rina's flowers at lunch come with her route; the choice stays a follow request.
            SenteneChoose("Follow");
        else if (in.buttonDown(names::kA) || in.keyDown("S"))
            SenteneChoose("Bye");
    }
    if (isChat) {
        timeLeft_ = std::clamp(timeLeft_, 0.0f, 1.0f) - kChoiceDrainPerSecond * dt;
        if (timeLeft_ <= 0) timeLeft_ = 0;
        if (_sliderTime) _sliderTime->setValueWithoutNotify(timeLeft_);
        if (timeLeft_ <= 0) SenteneChoose("Bye");
    }

    if (LookLock) {
        Camera* c = cam.get();
        if (c && _camPosition) {
            Object& co = c->object();
            Vec3 spot = cameraSpot();
            Vec3 next = lerp(co.position(), spot, std::min(1.0f, 10 * dt));
            // On its way round a wall the camera cuts straight to its place rather than look
            // through the wall.
            if (_head && viewBlockers != 0 && !seesFace(_head->position(), next)) next = spot;
            co.setPosition(next);
            if (_head) co.lookAt(_head->position());
        }
        if (Object* p = player()) {
            turnToward(object(), p->position(), 2.5f * dt);
            turnToward(*p, object().position(), 2.5f * dt);
        }
    }

    if (in.buttonDown(names::kInteract) && isTalking && _text && typed_ > 0 && !increasedTextSpeed) speedUp();
}

bool TalkNpc::seesFace(Vec3 face, Vec3 spot) const {
    Vec3 way = spot - face;
    float reach = length(way);
    if (reach < kEpsilon) return true;
    return physics().sphereCast(face, kLensClearance, way / reach, reach, viewBlockers).empty();
}

Vec3 TalkNpc::cameraSpot() {
    Vec3 wanted = _camPosition ? _camPosition->position() : Vec3(0);
    if (!_camPosition || !_head || viewBlockers == 0) return wanted;
    const Vec3 face = _head->position();
    const Vec3 out = wanted - face;
    auto turned = [&](float degrees) { return face + angleAxis(degrees, kUp) * out; };
    // The place as set, when clear; else the turn found before, while it stays clear, so that the
    // camera does not swing from side to side as the two turn to each other.
    if (seesFace(face, wanted)) {
        spotTurn_ = 0;
        return wanted;
    }
    if (spotTurn_ != 0 && seesFace(face, turned(spotTurn_))) return turned(spotTurn_);
    for (float degrees : kSpotTurns)
        if (degrees != 0 && seesFace(face, turned(degrees))) {
            spotTurn_ = degrees;
            return turned(degrees);
        }
    // Walled in all round: as far out along the first way as the wall allows.
    spotTurn_ = 0;
    float reach = length(out);
    if (reach < kEpsilon) return wanted;
    Vec3 dir = out / reach;
    auto hits = physics().sphereCast(face, kLensClearance, dir, reach, viewBlockers);
    float clear = hits.empty() ? reach : hits.front().distance;
    return face + dir * std::clamp(clear - kLensClearance, std::min(kClosestShot, reach), reach);
}

void TalkNpc::speedUp() {
    DialogueSpeed = startDialogueSpeed * 0.125f;
    increasedTextSpeed = true;
}

void TalkNpc::OnSkipButtonClick() {
    if (!increasedTextSpeed) speedUp();
}

void TalkNpc::SenteneChoose(const std::string& choose) {
    // One choice per talk: a second one (a flight's goodbye after the player already chose) would
    // type a second answer over the first and end the talk twice.
    if (!isTalking || choiceMade_) return;
    if (choose == "Hi")
        ChooseText = kHi;
    else if (choose == "Compliment")
        ChooseText = kCompliment;
    else if (choose == "Follow")
        ChooseText = kFollow;
    else if (choose == "Bye")
        ChooseText = kBye;
    choiceMade_ = true;
    isChat = false;
    LookLock = false;
    if (opening_) stop(opening_);
    opening_ = {};
    writing_ = start(WriteSentence());
    start(CloseTalkUI());
}

Sequence TalkNpc::CloseTalkUI() {
    Ref<Object> panel = _chooseObject;
    if (panel) setBool(panel->get<Animator>(), "Close", true);
    co_await seconds(1.5);
    if (panel) {
        setBool(panel->get<Animator>(), "Close", false);
        panel->setActive(false);
    }
}

void TalkNpc::playVoice(const std::vector<AudioClipPtr>& lines, int index) {
    if (!AvAudioSource || index < 0 || index >= int(lines.size()) || !lines[index]) return;
    AvAudioSource->clip = lines[index];
    AvAudioSource->play();
}

Sequence TalkNpc::typeLine(std::string line) {
    DialogueSpeed = startDialogueSpeed;
    increasedTextSpeed = false;
    typed_ = 0;
    if (!_text) co_return;
    _text->text = line;
    _text->visibleCodePoints = 0;
    int total = codePoints(line);
    while (typed_ < total) {
        ++typed_;
        if (_text) _text->visibleCodePoints = typed_;
        co_await seconds(DialogueSpeed);
    }
}

void TalkNpc::clearText() {
    typed_ = 0;
    if (_text) {
        _text->text.clear();
        _text->visibleCodePoints = -1;
    }
}

Sequence TalkNpc::WriteSentence() {
    DialogueSpeed = startDialogueSpeed;
    co_await seconds(1);
    if (xButton && skipSprite) xButton->image = skipSprite;

    const int choice = ChooseText;
    auto* npc = get<NpcMain>();
    followingAtChoice_ = npc && npc->isFollowPlayer;
    accepted_ = choice == kFollow && !followingAtChoice_ && followAccepted();
    if (NpcSentences.size() < 5) NpcSentences.resize(5);
    if (PlayerSentences.size() < 4) PlayerSentences.resize(4);
    if (choice == kFollow) NpcSentences[kFollow] = followAccepted() ? kAcceptance : kRefusal;

    // The chapter-4 rival's silent lines come with her route.
    if (choice != kFollow || !followingAtChoice_) playVoice(_kyokoVoiceLines, choice);

    Object* p = player();
    Animator* pa = p ? p->get<Animator>() : nullptr;
    if (choice == kHi) setBool(pa, "Hi", true);
    if (choice == kCompliment) setBool(pa, "Compliment", true);
    if (choice == kBye) setBool(pa, "Sorry", true);

    if (choice == kFollow && followingAtChoice_) {
        clearText();
        state.ConfigGame.isNpcFollow = false;
    } else {
        if (accepted_) state.ConfigGame.isNpcFollow = true;
        co_await typeLine(PlayerSentences[choice]);
    }

    co_await seconds(kLinePause);
    clearText();
    p = player();
    pa = p ? p->get<Animator>() : nullptr;
    for (const char* b : {"Hi", "Compliment", "Sorry"}) setBool(pa, b, false);

    // Her answer.
    Animator* own = get<Animator>();
    std::string answer;
    bool speaks = true;
    int voice = -1;
    if (choice == kHi || choice == kCompliment) {
        bool first = choice == kHi ? !Hi : !Compliment;
        if (first) {
            setBool(own, choice == kHi ? "Hi" : "Compliment", true);
            state.ReputationSystem.reputationInt += get<Senpai>() ? 20 : 10;
            answer = NpcSentences[choice];
            voice = choice;
        } else {
            answer = NpcSentences[kRepeated];
            voice = kRepeated;
        }
    } else if (choice == kBye) {
        answer = NpcSentences[kBye];
        voice = kBye;
    } else if (!followingAtChoice_) {
        answer = NpcSentences[kFollow];
        if (accepted_) voice = kFollow;
    } else {
        speaks = false;
    }
    if (speaks) {
        playVoice(_npcVoiceLines, voice);
        co_await typeLine(answer);
    }
    if (choice == kHi) Hi = true;
    if (choice == kCompliment) Compliment = true;
    co_await seconds(kLinePause);
    endTalk();
}

void TalkNpc::givePlayerBack() {
    state.ConfigGame.isInteracting = false;
    // A teacher's chase or the game over holds the player still, whatever ends meanwhile.
    bool held = state.ConfigGame.isGameOver;
    if (auto* over = scene().findFirst<tov::GameOver>(); over && over->isGameOver) held = true;
    if (!held) {
        if (Object* p = player())
            if (auto* legs = p->get<VynController>()) legs->setEnabled(true);
        if (_freeLook) _freeLook->setEnabled(true);
    }
}

void TalkNpc::endTalk() {
    // A talk ends once.
    if (!isTalking) return;
    clearText();
    Animator* own = get<Animator>();
    setBool(own, "Hi", false);
    setBool(own, "Compliment", false);
    givePlayerBack();
    auto* npc = get<NpcMain>();
    if (ChooseText == kFollow && npc) {
        if (followingAtChoice_)
            npc->isFollowPlayer = false;
        else if (accepted_)
            npc->isFollowPlayer = true;
    }
    isTalking = false;
    LookLock = false;
    isChat = false;
    state.ConfigGame.isNpcTalking = false;
    if (npc) npc->WaitDestinationUpdateVoid();
    setFocus(cam.get(), 3, 6);
    if (ChooseText != kFollow) setBool(own, "Sit", isSit);
    if (xButton && xSprite) xButton->image = xSprite;
}

void TalkNpc::onDestroy() {
    if (!isTalking) return;
    clearText();
    givePlayerBack();
    isTalking = false;
    LookLock = false;
    isChat = false;
    state.ConfigGame.isNpcTalking = false;
    if (_chooseObject) _chooseObject->setActive(false);
    if (xButton && xSprite) xButton->image = xSprite;
}

void TalkNpc::StopTalk() {
    if (writing_) stop(writing_);
    if (opening_) stop(opening_);
    writing_ = opening_ = {};
    clearText();
    Animator* own = get<Animator>();
    setBool(own, "Hi", false);
    setBool(own, "Compliment", false);
    givePlayerBack();
    LookLock = false;
    isChat = false;
    isTalking = false;
    setFocus(cam.get(), 3, 6);
    if (ChooseText != kFollow) setBool(own, "Sit", isSit);
    if (xButton && xSprite) xButton->image = xSprite;
    state.ConfigGame.isNpcTalking = false;
    // No further talks with her today.
    setEnabled(false);
}

// ---- The reputation meter ---------------------------------------------------------------------

void ReputationSystem::onFirstFrame() {
    state.ReputationSystem.reputationInt = state.WeekSystemScript.reputationSave;
    if (reputationSlider) {
        reputationSlider->minValue = float(minReputation);
        reputationSlider->maxValue = float(maxReputation);
    }
}

void ReputationSystem::onFrame() {
    int& rep = state.ReputationSystem.reputationInt;
    if (reputationSlider) reputationSlider->setValueWithoutNotify(float(rep));
    // The number shows the value before this frame's clamp, so a gain past the top shows once.
    if (reputationText) reputationText->text = std::to_string(rep);
    rep = std::clamp(rep, minReputation, maxReputation);
    int stage = rep < -49 ? 0 : rep >= 50 ? 2 : 1;
    if (reputationStageImage && stage < int(reputationSpritesStages.size()))
        reputationStageImage->image = reputationSpritesStages[stage];
    if (reputationWarning) reputationWarning->setActive(state.ConfigGame.isNpcTalking && rep < -49);
}

}  // namespace tov
