// The school's students and Senpai, from the people table: each one's figure and motions, the legs
// the way-finding walks, her routine with its route, desk and lunch seat, her sight, her talk, her
// prompt, her death with its clips and effects, her head's look-at and her reaction camera.
#include <algorithm>

#include "content/kit/cast.h"
#include "content/kit/effects.h"
#include "content/kit/figure.h"
#include "content/kit/kill_effects.h"
#include "content/kit/motions.h"
#include "content/kit/prompt_widgets.h"
#include "content/kit/sounds.h"
#include "content/scenes/school/people.h"
#include "content/scenes/school/people_parts.h"
#include "core/names.h"
#include "core/player/player_parts.h"
#include "core/senpai/game_over.h"
#include "core/sight/npc_fov.h"
#include "core/students/npc_main.h"
#include "core/talk/talk_npc.h"
#include "core/targeting/targeting.h"
#include "eliminations/kill/kill.h"
#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/audio/source.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/renderers.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect.h"

namespace tov::school {

namespace {

/// A named point of a student's day, kept under the people's object so that the rules can aim at it.
Object& point(Scene& s, Object& parent, const std::string& name, Vec3 at) {
    Object& o = s.create(name, &parent);
    o.setPosition(at);
    return o;
}

/// Her desk, and the place she takes by it: beside her chair in the aisle on the corridor's side,
/// where the way between the columns of desks reaches (the rows stand too close to walk between).
Vec3 deskOf(const StudentRow& row) {
    const Area& room = row.room == 2 ? kClass2A : kClassA;
    return classDesk(room, row.row, row.column);
}
/// Senpai's is on the windows' side, so that, sitting there after school, he is not in the way of
/// the others leaving along the corridor's side of their desks.
Vec3 deskPlaceOf(const StudentRow& row, bool senpai) {
    return deskOf(row) + Vec3(kChairBehind, 0, (senpai ? 1.0f : -1.0f) * kDeskColumnPitch / 2);
}

/// Where she sits at her desk: on the chair behind it, facing the board.
Vec3 chairOf(const StudentRow& row) { return deskOf(row) + Vec3(kChairBehind, 0, 0); }

/// Sits a student on the seat itself rather than where her legs stopped beside it: her chair and
/// the lunch benches stand off the walkable floor, so the walk ends next to them. While she sits her
/// walker is off; when she gets up she steps back to where she stopped and walks on from there.
class TakesHerSeat : public Component {
public:
    Vec3 chair{0};      ///< her chair, where she faces the board (-x)
    Ref<Object> bench;  ///< her lunch seat, when it is not her chair; her routine turns her there

protected:
    void onLateFrame() override {
        Object& self = object();
        auto* anim = get<Animator>();
        auto* legs = get<NavAgent>();
        auto* death = get<KillScriptSolo>();
        bool dead = death && death->isDead;
        bool sits = anim && anim->getBool("Sit") && !dead;
        if (seated_) {
            // Put somewhere else while seated (the class's desk, a carry), or killed there: that is
            // for the mover or the death to finish.
            if (dead || distance(self.position(), seat_) > 0.01f) {
                seated_ = false;
            } else if (sits) {
                if (facesBoard_) self.setRotation(lookRotation({-1, 0, 0}));
            } else {
                seated_ = false;
                self.setPosition(stoodAt_);
                if (legs) legs->setEnabled(true);
            }
            return;
        }
        if (!sits || !legs || !legs->activeAndEnabled()) return;
        constexpr float kReach = 1.2f;  // m from where her walk ended to the seat she takes
        Vec3 at = self.position();
        bool toChair = distance(at, chair) <= kReach;
        if (bench && distance(at, bench->position()) < distance(at, chair)) toChair = false;
        Vec3 seat = toChair ? chair : bench ? bench->position() : chair;
        if (distance(at, seat) > kReach) return;
        stoodAt_ = at;
        seat_ = seat;
        facesBoard_ = toChair;
        seated_ = true;
        legs->setEnabled(false);
        self.setPosition(seat);
        if (facesBoard_) self.setRotation(lookRotation({-1, 0, 0}));
    }

private:
    bool seated_ = false, facesBoard_ = false;
    Vec3 seat_{0}, stoodAt_{0};
};

/// The "Drop" label over a carried body: a pill with one label, which the rules fill.
Template dropLabel() {
    return {"Drop label", [](Object& o) {
                auto& rect = o.add<UiRect>();
                rect.sizeDelta = {150, 44};
                auto& back = o.add<UiImage>();
                back.color = {0.08f, 0.06f, 0.1f, 0.78f};
                Object& text = o.scene().create("Text", &o);
                auto& textRect = text.add<UiRect>();
                textRect.anchorMin = {0, 0};
                textRect.anchorMax = {1, 1};
                textRect.sizeDelta = {0, 0};
                auto& label = text.add<Label>();
                label.text = "Drop";
                label.fontSize = 26;
                label.color = {1, 1, 1, 1};
            }};
}

/// Her own voice, or a generic one by her number.
kit::VoiceId voiceOf(const StudentRow& row, int id, bool girl) {
    return row.ownVoice ? row.voice : kit::studentVoice(id, girl);
}
/// What she cries as she dies.
const char* dyingLine(bool girl) { return girl ? "No, please!" : "Hey, stop!"; }
/// Her answer to Kyoko's i-th choice; to a follow request it is written when it is asked, and she
/// says yes in her voice.
std::string answerOf(const StudentRow& row, int i) { return i == 2 ? "Ok!" : row.answers[i]; }

/// The student's voices: her cries for a flight, and her dying cry as the kill's sound.
std::vector<AudioClipPtr> cries(kit::VoiceId voice, const char* line) {
    return {kit::voiceCry(voice, kit::Cry::Gasp), kit::voiceCry(voice, kit::Cry::Scream),
            kit::voiceLine(voice, line), kit::voiceCry(voice, kit::Cry::Dying)};
}

}  // namespace

StudentBuilt addStudent(Scene& s, Object& people, const StudentRow& row, int id, const PeopleContext& c) {
    StudentBuilt out;
    const kit::CastMember* member = kit::castMember(row.name);
    if (!member) return out;
    const kit::FigureLook& look = member->look;
    bool girl = look.build == kit::Build::Girl;
    bool senpai = std::string(row.name) == kit::kSenpai;

    // Senpai is known to scripts by his part, every other student by her name.
    Object& root = s.create(senpai ? "Senpai" : row.name);
    out.root = &root;
    root.setTag(names::kStudent);
    root.setLayer(kPeopleLayer);
    root.setPosition(row.start);
    root.setEuler({0, 0, 0});  // up the avenue, toward the school
    kit::FigureOptions options;
    options.role = member->role();
    options.ragdoll = true;
    kit::Figure figure = kit::buildFigure(root, look, options);
    if (figure.bodyRenderer) figure.bodyRenderer->blobShadow = 0.4f;

    auto& anim = root.add<Animator>();
    anim.setController(kit::studentController(look.build));
    root.add<ClipPlayer>();
    auto& capsule = root.add<CapsuleCollider>();
    capsule.radius = 0.24f;
    capsule.height = look.height;
    capsule.center = {0, look.height / 2, 0};
    auto& voiceSource = root.add<AudioSource>();
    kit::placeSound(voiceSource, girl ? "ScreamGirl" : "ScreamBoy");
    // Her footsteps, read from the floor under her feet as the walk's clips step.
    addFootsteps(root, 0.6f);

    auto& agent = root.add<NavAgent>();
    agent.speed = 1.1f;  // the morning's first stretch, a little brisker than the walk on
    // About her shoulders' half width: at this room, two files pass each other in a 1.4 m doorway,
    // about 1.3 walkers a second through it both ways, where at 0.28 m it was 0.8.
    agent.radius = 0.22f;
    agent.height = look.height;
    agent.stoppingDistance = 0.1f;

    Object* facePoint = root.child(kit::child::FacePoint);
    Object* hips = figure.bones[kit::Hips];
    Object* spine = figure.bones[kit::Chest];

    // Her day's places.
    Vec3 chatAt = row.group >= 0 ? kChatSpots[3 * row.group + row.place] : row.aloneAt;
    Vec3 faces = row.aloneFaces;
    if (row.group >= 0) {
        // A three faces the middle of the group; a pair faces each other.
        int others = 0;
        for (const StudentRow& r : studentTable())
            if (r.group == row.group && &r != &row) ++others;
        faces = kChatGroups[row.group];
        if (others == 1)
            for (const StudentRow& r : studentTable())
                if (r.group == row.group && &r != &row) faces = kChatSpots[3 * r.group + r.place];
    }
    Object& places = s.create(std::string(row.name) + " places", &people);
    Object& exitPoint = point(s, places, "Way out", kExit);
    Object& via = point(s, places, "Morning stop", row.via);
    Object& chat = point(s, places, "Chat spot", chatAt);
    Object& chatFaces = point(s, places, "Faces at chat", faces + Vec3(0, 1.4f, 0));
    Vec3 deskPlace = deskPlaceOf(row, senpai);
    Object& desk = point(s, places, "Desk seat", deskPlace);
    // At lunch she takes her seat, or eats at her desk, on its chair facing the board.
    Vec3 lunchAt = row.lunchSeat >= 0 ? kLunchSeats[row.lunchSeat] : chairOf(row);
    Vec3 lunchFacing =
        row.lunchSeat >= 0 ? forwardOf(euler(0, kLunchFacing[row.lunchSeat], 0)) * 2.0f : Vec3(-2, 0, 0);
    Object& lunch = point(s, places, "Lunch seat", lunchAt);
    Object& lunchFaces = point(s, places, "Faces at lunch", lunchAt + lunchFacing);

    auto& npc = root.add<NpcMain>();
    npc._name = row.name;
    npc.studantId = id;
    npc.isFemale = girl;
    npc.isKidnapable = true;
    npc.Spine2 = spine;
    npc.WayPoints = {&exitPoint, &via, &chat};
    npc._lookAtGroup = &chatFaces;
    npc._desk = &desk;
    npc._lunchPosition = &lunch;
    npc._lunchLookAt = &lunchFaces;
    npc._chatFloat = row.chatPose;
    npc.CarryPromptTemplate = dropLabel();
    out.npc = &npc;
    auto& sitter = root.add<TakesHerSeat>();
    sitter.chair = chairOf(row);
    if (row.lunchSeat >= 0) sitter.bench = &lunch;

    // The reaction camera: a small picture in the corner of the screen of her face as she flees.
    Object& reaction = s.create(std::string(row.name) + " reaction camera", &people);
    auto& lens = reaction.add<Camera>();
    lens.fieldOfView = 35;
    lens.nearClip = 0.05f;
    lens.farClip = 60;
    lens.targetTexture = c.reactionTarget;
    lens.targetSize = {384, 384};
    lens.depth = -2;
    if (Object* place = root.child(kit::child::CameraPlace)) reaction.setPosition(place->position());
    npc._cameraNpcReact = &reaction;
    npc._imageCameraNpc = c.hud->reactionPicture;

    // Sight: a fair cone ahead of her eyes; walls and furniture hide what is behind them.
    Object& eyes = s.create("Eyes", facePoint ? facePoint : &root);
    eyes.setLocalPosition({0, 0, 0});
    auto& fov = root.add<NpcFov>();
    fov.radius = senpai ? 9 : 10;
    fov.angle = 110;
    fov._head = &eyes;
    fov.targetPlayerMask = layerBit(kPlayerLayer);
    fov.targetBodyMask = layerBit(kBodyLayer);
    fov.DefaultMask = layerBit(kSceneryLayer);

    // Talking: the camera stands a little to her side in front of her face.
    kit::VoiceId voice = voiceOf(row, id, girl);
    auto& talk = root.add<TalkNpc>();
    float face = facePoint ? facePoint->localPosition().y : look.height - 0.12f;
    Object& talkCamera = s.create("Talk camera", &root);
    talkCamera.setLocalPosition({-0.5f, face + 0.06f, 1.5f});
    talk._camPosition = &talkCamera;
    talk.viewBlockers = layerBit(kSceneryLayer);
    talk._head = facePoint;
    talk._freeLook = c.rig;
    talk._text = c.hud->talkLine;
    talk._chooseObject = c.hud->talkChoices;
    talk._sliderTime = c.hud->talkTime;
    talk.xButton = c.hud->talkSkip;
    talk.skipSprite = c.hud->talkSkipPicture;
    for (const char* line : row.kyoko) {
        talk.PlayerSentences.push_back(line);
        talk._kyokoVoiceLines.push_back(kit::voiceLine(kit::VoiceId::Kyoko, line));
    }
    for (int i = 0; i < 5; ++i) {
        std::string answer = answerOf(row, i);
        talk.NpcSentences.push_back(answer);
        talk._npcVoiceLines.push_back(kit::voiceLine(voice, answer));
    }

    auto& prompt = root.add<PromptLook>();
    prompt._promptTemplate = kit::floatingPrompt();
    prompt._triangleTemplate = kit::floatingMarker();
    // A body offers "Carry" only once bodies can be carried: until then its prompt would promise
    // what no hold does, so her spine carries none.

    // Her death: the knife's clips, her cries, the splash, the pool and the heart.
    Object& splashAt = s.create("Splash point", &root);
    splashAt.setLocalPosition({0, look.height * 0.72f, 0.12f});
    Object& spray = s.create("Blood spray", &root);
    spray.setLocalPosition({0, look.height * 0.72f, 0.1f});
    Object& chainsawSpray =
        kit::bloodBurst(s, &root, root.transformPoint({0, look.height * 0.7f, 0.15f}), root.forward());
    chainsawSpray.setName("Chainsaw spray");
    chainsawSpray.setActive(false);
    auto& death = root.add<KillScriptSolo>();
    death.Player = c.player;
    death._audioClips = cries(voice, dyingLine(girl));
    death._killaudioClips = {kit::sound("KnifeStab")};
    death._bloodPos = {&splashAt};
    death._bloodTemplate = {Template{}, kit::bloodSplashTemplate()};
    death.BloodPoolTemplate = kit::bloodPoolTemplate(0.8f);
    death._bloodSpray = &spray;
    death._chainsawBloodSpray = &chainsawSpray;
    death._brokenHeart = kit::brokenHeartTemplate(look.height + 0.3f);
    death._knifeKillClip = kit::motion(kit::kKnifeKillClip, kit::Build::Girl);
    death._knifeDeathClip = kit::motion(kit::kKnifeDeathClip, look.build);
    if (hips) hips->add<HipsNpc>();

    auto& head = root.add<NpcHeadIk>();
    head.ikActive = true;
    head.lookObj = c.playerLook;
    root.add<OptimizeNpc>();
    root.add<LodGroup>();

    if (senpai) {
        auto& mark = root.add<Senpai>();
        mark._gameOver = c.gameOver;
    }
    return out;
}

void addStudents(Scene& s, Object& people, const PeopleContext& c, std::vector<StudentBuilt>& out) {
    int id = 0;
    for (const StudentRow& row : studentTable()) out.push_back(addStudent(s, people, row, id++, c));
}

std::vector<kit::VoiceWant> studentVoices() {
    std::vector<kit::VoiceWant> out;
    int id = 0;
    for (const StudentRow& row : studentTable()) {
        const kit::CastMember* member = kit::castMember(row.name);
        int n = id++;
        if (!member) continue;
        bool girl = member->look.build == kit::Build::Girl;
        kit::VoiceId voice = voiceOf(row, n, girl);
        for (const char* line : row.kyoko) out.push_back({kit::VoiceId::Kyoko, line});
        for (int i = 0; i < 5; ++i) out.push_back({voice, answerOf(row, i)});
        for (kit::Cry cry : {kit::Cry::Gasp, kit::Cry::Scream, kit::Cry::Dying})
            out.push_back({voice, {}, cry});
        out.push_back({voice, dyingLine(girl)});
    }
    return out;
}

}  // namespace tov::school
