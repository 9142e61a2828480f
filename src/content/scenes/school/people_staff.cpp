// The teachers on their rounds, and the parts of the school every person reports to: the chat
// feed, the reputation meter and the game over; and the builder that puts all the people in.
#include "content/kit/cast.h"
#include "content/kit/figure.h"
#include "content/kit/motions.h"
#include "content/kit/sounds.h"
#include "content/scenes/school/people.h"
#include "content/scenes/school/people_parts.h"
#include "core/clock/day_cycle.h"
#include "core/config/config_game.h"
#include "core/names.h"
#include "core/player/player_parts.h"
#include "core/senpai/game_over.h"
#include "core/sight/npc_fov.h"
#include "core/talk/talk_npc.h"
#include "core/teachers/teachers.h"
#include "platform/animation/animator.h"
#include "platform/audio/source.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/render/light.h"
#include "platform/render/renderers.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphic.h"

namespace tov::school {

namespace {

void addTeacher(Scene& s, Object& people, const TeacherRow& row, const PeopleContext& c) {
    const kit::CastMember* member = kit::castMember(row.name);
    if (!member) return;
    const kit::FigureLook& look = member->look;
    int d = row.desk;
    float yaw = 180;  // toward the desks
    // Her place at her desk: on the staff room's open north side, in line with it, where the way
    // in from the door runs (between the two rows the chairs leave no room to pass).
    Vec3 seat{kTeacherDesks[d].x, kFloor, -1.4f};

    Object& root = s.create(row.name);
    root.setTag(names::kTeacher);
    root.setLayer(kPeopleLayer);
    root.setPosition(seat);
    root.setEuler({0, yaw, 0});
    kit::FigureOptions options;
    options.role = member->role();
    kit::Figure figure = kit::buildFigure(root, look, options);
    if (figure.bodyRenderer) figure.bodyRenderer->blobShadow = 0.42f;
    auto& anim = root.add<Animator>();
    anim.setController(kit::teacherController(look.build));
    addFootsteps(root);
    auto& capsule = root.add<CapsuleCollider>();
    capsule.radius = 0.25f;
    capsule.height = look.height;
    capsule.center = {0, look.height / 2, 0};
    auto& agent = root.add<NavAgent>();
    agent.speed = 1;
    agent.radius = 0.25f;  // a grown-up's shoulders: a little more room than a student takes
    agent.height = look.height;
    agent.stoppingDistance = 0.1f;

    Object& places = s.create(std::string(row.name) + " round", &people);
    auto& teacher = root.add<TeacherScript>();
    teacher.Player = c.player;
    teacher.gameOver = c.gameOver;
    for (size_t i = 0; i < row.round.size(); ++i) {
        Object& p = s.create("Round " + std::to_string(i), &places);
        p.setPosition(row.round[i]);
        teacher.waypoints.push_back(&p);
    }
    Object& desk = s.create("Desk", &places);
    desk.setPosition(seat);
    teacher.teacherDesk = &desk;

    // Her eyes at the game-over camera's target, her head's height, looking where she walks.
    Object* target = root.child(kit::child::Target);
    Object& eyes = s.create("Eyes", target ? target : &root);
    eyes.setLocalPosition({0, 0, 0.08f});
    auto& fov = root.add<TeacherFov>();
    fov.radius = 12;
    fov.angle = 100;
    fov._head = &eyes;
    fov.targetPlayerMask = layerBit(kPlayerLayer);
    fov.targetBodyMask = layerBit(kBodyLayer);
    fov.DefaultMask = layerBit(kSceneryLayer);
}

/// A camera point before a person's face that keeps to the height her face is at now: the game
/// over's camera finds Senpai's face whether he stands at his chat spot or sits at lunch or at his
/// desk. The point keeps its place before the person; only its height follows her head.
class AtFaceHeight : public Component {
public:
    Ref<Object> head;     ///< the head bone
    float aboveHead = 0;  ///< how far over the head bone the point stands when she stands

protected:
    void onLateFrame() override {
        Object* h = head.get();
        Object* person = object().parent();
        if (!h || !person) return;
        Vec3 at = object().localPosition();
        at.y = h->position().y - person->position().y + aboveHead;
        object().setLocalPosition(at);
    }
};

/// Makes `point` (a child of `person`, placed for her standing) follow her face's height.
void followFace(Object& person, Object* point) {
    Object* armature = person.child(kit::child::Armature);
    Object* head = armature ? armature->findDeep("Head") : nullptr;
    if (!point || !head) return;
    auto& follow = point->add<AtFaceHeight>();
    follow.head = head;
    follow.aboveHead = point->position().y - head->position().y;
}

/// The chat feed and the reputation meter, on the screen's parts.
void addFeedAndMeter(Scene& s, const Hud& hud) {
    Object& feed = s.create("MessageManager");
    auto& chat = feed.add<MessageManager>();
    chat.chatPanel = hud.chatPanel;
    chat.textObject = hud.chatLine;

    Object& meter = s.create("ReputationSystem");
    auto& rep = meter.add<ReputationSystem>();
    rep.reputationSlider = hud.reputationSlider;
    rep.reputationStageImage = hud.reputationStage;
    rep.reputationText = hud.reputationLabel;
    rep.reputationWarning = hud.reputationWarning;
    if (hud.reputationStages[0])
        rep.reputationSpritesStages = {hud.reputationStages[0], hud.reputationStages[1],
                                       hud.reputationStages[2]};
}

/// Kyoko's voice for the talks and the game over: the source tagged for it, made on her when the
/// player's builder made none.
AudioSource* kyokoVoice(Scene& s, Object& player) {
    if (Object* o = s.findOneWithTag(names::kKyokoVoiceSource))
        if (auto* source = o->get<AudioSource>()) return source;
    Object& o = s.create("Kyoko voice", &player);
    o.setTag(names::kKyokoVoiceSource);
    o.setLocalPosition({0, 1.45f, 0});
    auto& source = o.add<AudioSource>();
    kit::placeSound(source, "Gasp");
    return &source;
}

/// The day's period, which the people's routines follow: the school opens before class. The scene's
/// own day controller is used when one was placed before the people.
void addSchoolDay(Scene& s, const Hud& hud) {
    DayCycle* day = s.findFirst<DayCycle>();
    if (!day) {
        Object& o = s.create("DayCycle");
        day = &o.add<DayCycle>();
        if (Object* sun = s.find("Sun")) day->_sun = sun->get<Light>();
        day->_textTime = hud.periodLabel;
        day->configGame = s.findFirst<ConfigGame>();
    }
    day->ChangeTime(names::kBeforeClass);
}

}  // namespace

void addPeople(Scene& s, const PlayerSetup& player, const CameraSetup& camera, const Hud& hud) {
    // Their faces are drawn side by side first, so building the crowd finds them ready.
    kit::prepareCastFaces();
    addSchoolDay(s, hud);
    Object& people = s.create("People");
    PeopleContext c;
    c.player = player.player;
    c.playerLook = player.look;
    c.rig = camera.rig;
    c.hud = &hud;
    c.reactionTarget = kReactionTarget;
    if (hud.reactionPicture) {
        RawImage* picture = hud.reactionPicture->get<RawImage>();
        if (!picture) picture = hud.reactionPicture->getInChildren<RawImage>(true);
        if (picture) {
            if (picture->renderTarget < 0) picture->renderTarget = kReactionTarget;
            c.reactionTarget = picture->renderTarget;
        }
    }

    Object& ending = s.create("GameOver");
    auto& over = ending.add<GameOver>();
    c.gameOver = &over;

    std::vector<StudentBuilt> students;
    addStudents(s, people, c, students);
    for (const TeacherRow& row : teacherTable()) addTeacher(s, people, row, c);
    addFeedAndMeter(s, hud);

    // The game over: 3 s on Senpai's face (or the teacher's), then Kyoko's, facing her.
    over._player = player.player;
    over._gameOverMenu = hud.gameOverMenu;
    if (camera.rig) over._freeLook = &camera.rig->object();
    for (Object* o : hud.playInterface) over._disable.push_back(o);
    Object& look = s.create("Game over look", player.player);
    look.setLocalPosition({0, 1.1f, 0});
    Object& place = s.create("Game over place", player.player);
    place.setLocalPosition({0.4f, 1.5f, 2.4f});
    over._playerLook = &look;
    over._playerFWD = &place;
    if (Object* senpai = s.find("Senpai")) {
        // His own points for it, a little farther than his reaction camera's, that keep to his face
        // when he sits. The camera looks at his chin, so that his face is in the picture's upper half.
        Object& hisLook = s.create("Game over look", senpai);
        hisLook.setLocalPosition(senpai->child(kit::child::FacePoint)->localPosition() - Vec3{0, 0.15f, 0});
        Object& hisPlace = s.create("Game over place", senpai);
        hisPlace.setLocalPosition(senpai->child(kit::child::CameraPlace)->localPosition() + Vec3{0, 0, 0.3f});
        followFace(*senpai, &hisLook);
        followFace(*senpai, &hisPlace);
        over._senpaiLook = &hisLook;
        over._senpaiFWD = &hisPlace;
        // No other Senpai is in this school: the custom mode's points are his.
        over._femaleSenpaiLook = over._senpaiLook;
        over._femaleSenpaiFWD = over._senpaiFWD;
    }
    // Nothing but the trigger volumes drops out of the picture: the people stand where they were.
    over._cullingMask = ~layerBit(kTriggerLayer);
    over.AvAudioSource = kyokoVoice(s, *player.player);
    over._kyokoVoiceLines = {kit::voiceLine(kit::VoiceId::Kyoko, "No... it's not what it looks like."),
                             kit::voiceLine(kit::VoiceId::Kyoko, "Senpai will never love me.")};
}

}  // namespace tov::school
