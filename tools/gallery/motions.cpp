// The motion sheets: a strip of frames through each motion. motions.png holds the walks and runs,
// seen from the side with the figure carried over the ruled floor at the speed its clip is made for;
// motions-gestures.png, motions-actions.png and motions-students.png the rest, seen from the front
// and side; motions-pairs.png the two-person kills, both figures in the picture.
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "content/kit/builder.h"
#include "content/kit/figure.h"
#include "content/kit/furniture.h"
#include "content/kit/motions.h"
#include "content/kit/weapons.h"
#include "looks.h"
#include "platform/animation/clip.h"
#include "platform/animation/clip_player.h"
#include "platform/animation/spring.h"
#include "platform/render/camera.h"
#include "platform/render/renderers.h"
#include "sheet.h"
#include "sheets.h"
#include "studio.h"

namespace tov::gallery {

namespace {
constexpr int kFrames = 8;
constexpr IVec2 kSmall{kTileW / 2, kTileH / 2};  ///< a strip's tile: half a full picture

/// Where the camera stands, following the figure: beside her, before her and to her left, straight
/// before her, behind her as the game's camera is, and behind to her right.
enum class View { Side, Front, Face, Behind, BackQuarter };

struct Strip {
    std::string clip;
    float speed = 0;  ///< m/s over the ground
    View view = View::Front;
    int look = 0;              ///< index into galleryLooks()
    std::string partner = "";  ///< the victim's clip of a two-person motion
    float apart = 0;           ///< metres between the two
    /// What the player holds in her right hand, as the game gives it to her with this motion.
    std::optional<kit::WeaponKind> weapon = std::nullopt;
    /// The partner's yaw about her own root (degrees); a victim faces the player.
    float partnerYaw = 180;
};

Strip holding(Strip s, kit::WeaponKind kind) {
    s.weapon = kind;
    return s;
}

/// Halves a picture, averaging each square of four pixels.
Image half(const Image& src) {
    Image out(src.width / 2, src.height / 2);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            Vec4 sum{0};
            for (int i = 0; i < 4; ++i) sum += src.at(2 * x + i % 2, 2 * y + i / 2).vec();
            sum /= 4.0f;
            out.set(x, y, {sum.r, sum.g, sum.b, sum.a});
        }
    return out;
}

/// A figure with a clip player holding every clip of the kit.
ClipPlayer& stage(Scene& s, const kit::FigureLook& look, Vec3 at, float yaw) {
    Object& root = s.create(look.name);
    root.setPosition(at);
    root.setRotation(euler(0, yaw, 0));
    kit::buildFigure(root, look);
    auto& player = root.add<ClipPlayer>();
    for (const std::string& name : kit::motionNames()) player.add(kit::motion(name, look.build), name);
    for (const char* e : {kit::kFootfallEvent, kit::kStabEvent}) player.ignoreEvent(e);
    return player;
}

/// A pupil's chair under a seated figure: its seat kit::kSeatHeight high, centred under her root.
Object& seat(Scene& s) {
    kit::MeshBuilder m;
    kit::chair(m, Vec3{0}, 0);
    Object& chair = s.create("Chair");
    auto& r = chair.add<MeshRenderer>();
    r.mesh = m.build("Chair");
    r.materials = {std::make_shared<Material>("Chair")};
    return chair;
}

/// The figures of one sheet, made as strips first need them and shown only in their own strips.
struct Cast {
    std::map<int, ClipPlayer*> players;  ///< by look
    ClipPlayer* victim = nullptr;
    Object* chair = nullptr;

    ClipPlayer& player(Scene& s, int look) {
        ClipPlayer*& p = players[look];
        if (!p) p = &stage(s, galleryLooks()[size_t(look)], Vec3{0}, 0);
        return *p;
    }
    /// Shows what `strip` needs and hides the rest.
    void cast(Scene& s, const Strip& strip) {
        for (auto& [look, p] : players) {
            p->object().setActive(false);
            kit::dropHeld(p->object());
        }
        if (victim) victim->object().setActive(false);
        if (!chair) chair = &seat(s);
        chair->setActive(strip.clip == "Sit");
        Object& shown = player(s, strip.look).object();
        shown.setActive(true);
        if (strip.weapon) kit::holdWeapon(shown, *strip.weapon);
        if (strip.partner.empty()) return;
        if (!victim) victim = &stage(s, galleryLooks()[1], Vec3{0}, 180);
        victim->object().setActive(true);
        victim->object().setPosition({0, 0, strip.apart});
        victim->object().setRotation(euler(0, strip.partnerYaw, 0));
    }
};

/// The camera's place from the middle of what is shown.
Vec3 cameraOffset(const Strip& strip) {
    switch (strip.view) {
        case View::Side:
            return {strip.apart > 0 ? 4.2f : 3.6f, 0.9f, 0};
        case View::Front:
            return {2.1f, 1.2f, 2.6f};
        case View::Face:
            return {0.25f, 1.1f, 3.3f};
        case View::Behind:
            return {0.35f, 1.7f, -3.2f};
        case View::BackQuarter:
            return {2.3f, 1.5f, -2.3f};
    }
    return {};
}

bool shootStrip(Engine& engine, Studio& studio, Cast& cast, Sheet& sheet, int row, const Strip& strip,
                bool full) {
    cast.cast(studio.scene(), strip);
    ClipPlayer* player = &cast.player(studio.scene(), strip.look);
    ClipPlayer* victim = strip.partner.empty() ? nullptr : cast.victim;
    ClipRef clip = kit::motion(strip.clip);
    if (!clip) return false;
    player->play(strip.clip);
    if (victim) victim->play(strip.partner);
    // A strip starts afresh, as a figure put down in the game does: hair and skirt from the new
    // clip's first pose, not flung there from where the last strip left them.
    for (ClipPlayer* p : {player, victim})
        if (p)
            for (BoneSpring* s : p->object().getAllInChildren<BoneSpring>(true)) s->reset();
    // Hair and skirt springs see the clip as the game plays it, in sixtieths of a second, for
    // half a second before each picture; before that the clip is run in larger steps, undrawn:
    // the camera is off. A loop is shown over one cycle after a settling half
    // second, a motion that ends from its start to its end.
    Object& root = player->object();
    Camera* camera = studio.scene().findAll<Camera>().front();
    double now = 0, fine = 1 / 60.0;
    for (int shot = 0; shot < kFrames; ++shot) {
        double due = clip->loop() ? 0.5 + shot * clip->length() / kFrames
                                  : fine + shot * (clip->length() - fine) / (kFrames - 1);
        for (bool last = false; !last;) {
            // Frames are a sixtieth of a second long: the clips are sped up for the larger steps.
            double step = due - now > 30 * fine ? 4 * fine : fine;
            last = due - now <= fine * 1.5;
            now += step;
            player->speed = float(step / fine);
            if (victim) victim->speed = player->speed;
            Vec3 at{0, 0, strip.speed * float(now)};
            root.setPosition(at);
            Vec3 mid = at + Vec3{0, 0, strip.apart / 2};
            studio.aim(mid + cameraOffset(strip), mid + Vec3{0, strip.view == View::Side ? 0.75f : 0.85f, 0},
                       strip.view == View::Side ? 32.0f : 29.0f);
            camera->setEnabled(last);
            engine.frame(fine);
        }
        auto img = studio.picture();
        if (!img) return false;
        char caption[96];
        double shown = clip->loop() ? std::fmod(now, double(clip->length())) : now;
        if (shot == 0)
            std::snprintf(caption, sizeof caption, "%s", strip.clip.c_str());
        else
            std::snprintf(caption, sizeof caption, "%.2f s", shown);
        sheet.put(shot, row, full ? *img : half(*img), caption);
    }
    return true;
}

/// A sheet of strips; `full`: at the full picture's size, for the motions seen most.
bool sheetOf(Engine& engine, const std::string& path, const std::string& title,
             const std::vector<Strip>& strips, bool full = false) {
    Studio studio(engine);
    studio.open("Motions", {});
    Cast cast;
    Sheet sheet(engine, title, kFrames, int(strips.size()), full ? IVec2{kTileW, kTileH} : kSmall);
    for (int row = 0; row < int(strips.size()); ++row)
        if (!shootStrip(engine, studio, cast, sheet, row, strips[size_t(row)], full)) return false;
    return sheet.save(path);
}

Strip side(const std::string& clip, float speed, int look = 0) { return {clip, speed, View::Side, look}; }
Strip front(const std::string& clip, int look = 0) { return {clip, 0, View::Front, look}; }

/// The motions the player watches all game, from the other sides the camera sees them from.
std::vector<Strip> playerViews() {
    using namespace kit;
    std::vector<Strip> out;
    for (View v : {View::Behind, View::BackQuarter, View::Face, View::Front})
        for (auto [clip, speed] :
             {std::pair{"Walk", kWalkSpeed}, {"Run", kRunSpeed}, {"CrouchWalk", kSneakSpeed}})
            out.push_back({clip, speed, v, 0});
    out.push_back({"IdleCrying", 0, View::Front, 0});
    out.push_back({"WalkCrying", kWalkSpeed, View::BackQuarter, 0});
    return out;
}

}  // namespace

bool motionsSheet(Engine& engine, const std::string& dir) {
    using namespace kit;
    const std::vector<Strip> gaits{
        side("Idle", 0),
        side("Walk", kWalkSpeed),
        side("Run", kRunSpeed),
        side("IdleCheerful", 0),
        side("WalkCheerful", kWalkSpeed),
        side("RunCheerful", kRunSpeed),
        side("IdlePrim", 0),
        side("WalkPrim", kWalkSpeed),
        side("RunPrim", kRunSpeed),
        side("CrouchIdle", 0),
        side("CrouchWalk", kSneakSpeed),
        side("DragWalk", -1),
        side("IdleCrying", 0),
        side("WalkCrying", kWalkSpeed),
        side("RunCrying", kRunSpeed),
        side("StudentWalk", kStudentWalkSpeed, 1),
        side("StudentRun", kStudentRunSpeed, 4),
        side("StudentSprint", kStudentSprintSpeed, 5),
    };
    const std::vector<Strip> gestures{
        front("Hi"),
        front("Compliment"),
        front("Sorry"),
        front("Shy"),
        {"Carry", 0, View::Front, 0, "Carried", 0, std::nullopt, kCarriedYaw},
        {"Carry", 0, View::BackQuarter, 0, "Carried", 0, std::nullopt, kCarriedYaw},
        front("Tray"),
        front("Phone"),
        front("Selfie"),
        front("Hold"),
        holding(front("Chainsaw"), WeaponKind::Chainsaw),
        holding(front("HeavyWeapon"), WeaponKind::Axe),
        holding(front("HeavyWeapon"), WeaponKind::Guitar),
        holding(front("CloseHand"), WeaponKind::Knife),
        front("SanityHead3"),
        front("SanityArms"),
    };
    const std::vector<Strip> actions{
        side("Sit", 0),
        front("Laugh"),
        holding(front("GuitarAttack"), WeaponKind::Guitar),
        side("PushOff", 0),
        front("Throwing"),
        front("GameOverPose"),
        side("GameOverFall", 0),
        front("DragIdle"),
        side("Dead", 0, 1),
        front("KnockedOut", 1),
        {"Carry", 0, View::Side, 0, "Carried", 0, std::nullopt, kCarriedYaw},
        side("Thrown", 0, 1),
        front("Refuse"),
        front("Wink"),
        side("Down", 0),
    };
    const std::vector<Strip> students{
        front("ChatListen", 1),       front("ChatTalk", 2),        front("ChatLaugh", 3),
        front("ChatCrossed", 4),      front("ChatPhone", 1),       front("AnswerHi", 4),
        front("AnswerCompliment", 2), front("Scared", 1),          side("Sit", 0, 4),
        front("KneelByBody", 5),      side("Walk", kWalkSpeed, 4), side("Walk", kWalkSpeed, 5),
    };
    const std::vector<Strip> pairs{
        {kKnifeKillClip, 0, View::Side, 0, kKnifeDeathClip, kKnifeKillDistance, WeaponKind::Knife},
        {"ChainsawKill1", 0, View::Side, 0, "ChainsawKill1Victim", kChainsawKillDistance,
         WeaponKind::Chainsaw},
        {"ChainsawKill2", 0, View::Side, 0, "ChainsawKill2Victim", kChainsawKillDistance,
         WeaponKind::Chainsaw},
        {"ChainsawKill3", 0, View::Side, 0, "ChainsawKill3Victim", kChainsawKillDistance,
         WeaponKind::Chainsaw},
        {kKnifeKillClip, 0, View::Front, 0, kKnifeDeathClip, kKnifeKillDistance, WeaponKind::Knife},
    };
    return sheetOf(engine, dir + "/motions.png",
                   "Walks and runs: one cycle, from the side (floor ruled every 0.25 m)", gaits) &&
           sheetOf(engine, dir + "/motions-gestures.png", "The player's gestures and held things",
                   gestures) &&
           sheetOf(engine, dir + "/motions-actions.png", "Whole-body actions, start to end", actions) &&
           sheetOf(engine, dir + "/motions-students.png",
                   "Students and teachers; the same clips on other builds", students) &&
           sheetOf(engine, dir + "/motions-player.png",
                   "The player's walk, run and sneak from behind, behind right, before and before left",
                   playerViews(), true) &&
           sheetOf(engine, dir + "/motions-pairs.png",
                   "Two-person kills: the player and the victim about one origin", pairs);
}

}  // namespace tov::gallery
