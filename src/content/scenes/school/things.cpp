// The things of the school the player uses: the weapons where they lie, the sinks, her desk, the
// way out at the gate, the calm spots, the flower beds and the basketball.
#include "content/kit/builder.h"
#include "content/kit/effects.h"
#include "content/kit/furniture.h"
#include "content/kit/icons.h"
#include "content/kit/weapons.h"
#include "content/scenes/school/layout.h"
#include "content/scenes/school/setup.h"
#include "core/clock/day_cycle.h"
#include "core/interact/interact.h"
#include "core/names.h"
#include "core/police/police.h"
#include "core/sanity/sanity.h"
#include "core/targeting/targeting.h"
#include "core/week/week_flow.h"
#include "eliminations/blood/blood.h"
#include "eliminations/weapons/weapons.h"
#include "platform/audio/source.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/renderers.h"
#include "platform/ui/theme.h"

namespace tov::school {

using kit::WeaponKind;

namespace {

// Which way the clocks' hands turn about their faces, and the hour hand's angle before class.
constexpr bool kClockInvert = true;
constexpr float kBeforeClassAngle = 127.5f;

/// A volume the player walks into, on the triggers' layer.
Object& volume(Scene& s, const std::string& name, Vec3 at, Vec3 size, Object* parent = nullptr) {
    Object& o = s.create(name, parent);
    o.setPosition(at);
    o.setLayer(kTriggerLayer);
    auto& box = o.add<BoxCollider>();
    box.isTrigger = true;
    box.size = size;
    box.center = {0, size.y / 2, 0};
    return o;
}

struct WeaponPlace {
    WeaponKind kind;
    Vec3 at;
    float yaw;
    const char* label;
    const char* icon;
};

/// The five weapons where the school keeps them, each lying on its flat so it rests where it is.
void addWeapons(Scene& s, Object& player) {
    const WeaponPlace places[] = {
        {WeaponKind::Knife, kKnifePlace, 90, "Take the knife", "knife"},
        {WeaponKind::Guitar, kGuitarPlace + Vec3(0.6f, 0, 0.4f), 20, "Take the guitar", "guitar"},
        {WeaponKind::Axe, kAxePlace + Vec3(0.7f, -0.5f, -0.4f), 60, "Take the axe", "axe"},
        {WeaponKind::Shovel, kShovelPlace + Vec3(-0.6f, 0, 0), 0, "Take the shovel", "shovel"},
        {WeaponKind::Chainsaw, kChainsawPlace, 180, "Take the chainsaw", "chainsaw"}};
    Object* grip = kit::gripOf(player, kit::Hand::Right);
    for (const WeaponPlace& p : places) {
        Object& w = kit::addWeapon(s, nullptr, p.kind);
        w.setTag(names::kWeapon);
        w.setLayer(kWeaponLayer);
        // The grip frame's X crosses the blade's flat: turned up, the weapon lies on its side.
        w.setPosition(p.at + Vec3(0, 0.06f, 0));
        w.setRotation(euler(0, p.yaw, 0) * euler(0, 0, 90));
        const kit::WeaponModel& model = kit::weaponModel(p.kind);
        Bounds b = model.mesh->bounds;
        auto& box = w.add<BoxCollider>();
        box.size = glm::max(b.max - b.min, Vec3(0.05f));
        box.center = (b.min + b.max) * 0.5f;
        auto& body = w.add<Rigidbody>();
        body.mass = p.kind == WeaponKind::Knife ? 0.3f : 3;
        body.angularDrag = 0.5f;
        auto& look = w.add<PromptLook>();
        // A weapon is taken with "Y", not "Interact": its prompt shows that button.
        look._promptTemplate = promptWidget(names::kY);
        look._triangleTemplate = promptMarker();
        look._textToShow = p.label;
        look.notStudant = true;
        look.offset = {0, 0.25f, 0};
        auto& weapon = w.add<Weapon>();
        weapon.isChainsaw = p.kind == WeaponKind::Chainsaw;
        Object* hand = grip ? grip->find(kit::weaponObjectName(p.kind)) : nullptr;
        weapon._handWeapon = hand;
        if (hand) {
            auto& icon = hand->add<WeaponIcon>();
            icon._sprite = kit::icon(p.icon, 128);
            icon._weaponScript = &weapon;
        }
    }
}

/// The washroom's four basins, the cooking room's and the courtyard's long sink: standing at one,
/// a hold of "Interact" washes her and her weapons.
void addSinks(Scene& s, Object& player) {
    auto* weapons = player.get<WeaponBloody>();
    std::vector<Vec3> sinks(std::begin(kSinks), std::end(kSinks));
    sinks.push_back(kCookingSink);
    sinks.push_back(kOutdoorSink);
    int n = 0;
    for (Vec3 at : sinks) {
        Object& sink = volume(s, "Sink " + std::to_string(++n), at, {1.1f, 2.0f, 1.1f});
        auto& wash = sink.add<WashHands>();
        wash._interactTemplate = promptWidget();
        wash._triangleTemplate = promptMarker();
        wash.weaponBloodyScript = weapons;
    }
}

/// A line of text floating in the world, facing the way `yaw` turns, with a pink plate.
Object& floatingLabel(Scene& s, Object& parent, const std::string& name, const std::string& text,
                      Vec3 local) {
    Object& holder = s.create(name, &parent);
    holder.setLocalPosition(local);
    theme::makeWorldText(holder, text, 40, true);
    return holder;
}

/// Her desk in 1-A: the chair behind it is where she sits for class, facing the board.
void addDesk(Scene& s, Object& player, const Hud& hud, DayCycle* day, PoliceSchool* police) {
    Vec3 chair = kPlayerDesk + Vec3(kChairBehind, 0, 0);
    Object& desk = volume(s, "Player Desk", chair + Vec3(0.15f, 0, 0), {1.2f, 1.6f, 1.1f});
    Object& seat = s.create("Player Seat", &desk);
    seat.setPosition(chair);
    Object& board = s.create("Player Look", &desk);
    board.setPosition({kClassA.x0, kPlayerDesk.y + 1.2f, chair.z});
    Object& prompt = floatingLabel(s, desk, "Desk Prompt", "Attend class", {-0.6f, 1.45f, 0});
    Object& glow = kit::sparkle(s, &desk, kPlayerDesk + Vec3(0, 0.85f, 0), true, 0.45f);
    glow.setName("Desk Highlight");
    auto& d = desk.add<PlayerDesk>();
    d._player = &player;
    d._interactPrompt = &prompt;
    d._blackScreen = hud.blackScreen;
    d._effect = &glow;
    d._dayCycle = day;
    d.PlayerPos = &seat;
    d.PlayerLook = &board;
    d.PoliceSchool = police;
}

/// The way out inside the gate; its marker shows once school is over.
void addExit(Scene& s) {
    Object& exit = volume(s, "School Exit", kExit, {2 * kGateHalf, 2.2f, 1.6f});
    Object& marker = s.create("ExitMarker", &exit);
    marker.setLocalPosition({0, 0, 0});
    floatingLabel(s, marker, "Exit Label", "Go home", {0, 2.1f, 0});
    kit::sparkle(s, &marker, kExit + Vec3(0, 1.0f, 0), true, 0.8f);
    marker.setActive(false);
    exit.add<GoToHome>();
}

void addCalmSpots(Scene& s) {
    int n = 0;
    for (Vec3 at : kCalmSpots) {
        Object& spot = s.create("Calm Spot " + std::to_string(++n));
        spot.setPosition(at);
        spot.add<SanityDistanceMore>();
    }
}

/// What grows in a garden bed: green tufts, and flowers on them once planted.
MeshPtr bedMesh(int bed, bool blooming) {
    const Color blooms[] = {Color::hex("#F9C1D4"), Color::hex("#F6C85F"), Color::hex("#FFFDF7"),
                            Color::hex("#B7A3E0"), Color::hex("#F0568F")};
    kit::MeshBuilder m;
    for (int r = 0; r < 2; ++r)
        for (int k = 0; k < 6; ++k) {
            uint32_t seed = uint32_t(bed * 31 + r * 7 + k);
            Vec3 p{-1.0f + 0.4f * float(k) + 0.1f * float(r), 0.3f, -0.22f + 0.44f * float(r)};
            if (blooming) {
                m.blob(p, {0.2f, 0.14f, 0.2f}, 0.3f, seed, Color::hex("#74B35A"), 3, 6);
                m.blob(p + Vec3(0.03f, 0.13f, 0.02f), Vec3(0.09f), 0.2f, seed + 5, blooms[(bed + k) % 5], 3,
                       5);
            } else if ((k + r) % 2 == 0) {
                // Left bare, only a few flattened, yellowing leaves show above the soil.
                m.blob(p - Vec3(0, 0.06f, 0), {0.13f, 0.05f, 0.13f}, 0.3f, seed, Color::hex("#A7A457"), 3, 6);
            }
        }
    return m.build(blooming ? "Bed in flower" : "Bare bed");
}

Object& bedLook(Scene& s, Object& bed, const std::string& name, MeshPtr mesh) {
    Object& o = s.create(name, &bed);
    auto& r = o.add<MeshRenderer>();
    r.mesh = std::move(mesh);
    r.materials = {std::make_shared<Material>(name)};
    return o;
}

/// The gardening club's beds: planting one settles her mind at once, once a day.
void addFlowerBeds(Scene& s, Object& player, const Hud& hud) {
    auto* sanity = player.get<Sanity>();
    for (int i = 0; i < 6; ++i) {
        Object& bed = volume(s, "Flower Bed " + std::to_string(i + 1), kGardenBeds[i], {3.2f, 1.4f, 2.0f});
        Object& bare = bedLook(s, bed, "Bare", bedMesh(i, false));
        Object& flowers = bedLook(s, bed, "Flowers", bedMesh(i, true));
        // Some beds the club has planted already; the rest wait for someone to tend them.
        bool planted = i % 2 == 0;
        bare.setActive(!planted);
        flowers.setActive(planted);
        // A bed in bloom is only to look at: there is nothing left in it to plant.
        if (planted) continue;
        auto& use = bed.add<UniversalInteract>();
        use._interactTemplate = promptWidget();
        use._triangleTemplate = promptMarker();
        use._textToShow = "Plant flowers";
        use.offSet = {0, -0.3f, 0};
        auto& plant = bed.add<PlayerPlantFlowerScript>();
        plant.sanityScript = sanity;
        plant.flowerGround = &bare;
        plant.flowerPlanted = &flowers;
        plant.blackScreen = hud.blackScreen;
        PlayerPlantFlowerScript* p = &plant;
        use.EventsToDo.push_back([p] { p->PlantFlowerInteract(); });
    }
}

/// The ball at the foot of the gym's east hoop.
void addBasketball(Scene& s, Object& player) {
    Object& ball = s.create("Basketball");
    ball.setPosition(kBasketball + Vec3(0, 0.13f, 0));
    kit::MeshBuilder m;
    m.blob({0, 0, 0}, Vec3(0.12f), 0, 7, Color::hex("#E8772E"), 10, 16);
    auto& r = ball.add<MeshRenderer>();
    r.mesh = m.build("Basketball");
    auto material = std::make_shared<Material>("Basketball");
    material->outline = true;
    r.materials = {material};
    auto& solid = ball.add<SphereCollider>();
    solid.radius = 0.12f;
    auto& reach = ball.add<SphereCollider>();
    reach.isTrigger = true;
    reach.radius = 1.0f;
    auto& body = ball.add<Rigidbody>();
    body.mass = 0.6f;
    body.angularDrag = 0.4f;
    auto& b = ball.add<Basketball>();
    b._interactTemplate = promptWidget();
    b._triangleTemplate = promptMarker();
    b._playerHips = player.findDeep("Hips");
    b._rightHand = player.findDeep("RightHand");
}

/// The clocks the plan names: their hour hands jump to lunch and to the end of school.
void addClocks(Scene& s) {
    const float yaws[4] = {180, 0, 180, 180}, radii[4] = {0.55f, 0.3f, 0.22f, 0.22f};
    for (int i = 0; i < 4; ++i) {
        Object& clock = s.create("Clock " + std::to_string(i + 1));
        clock.setPosition(kClocks[i]);
        clock.setRotation(euler(0, yaws[i], 0));
        Object& hand = kit::clockHourHand(s, clock, radii[i]);
        auto& keeper = clock.add<ClockSchool>();
        keeper._hourHand = &hand;
        keeper.invert = kClockInvert;
        // A quarter to eight before class: the hour hand just short of eight.
        hand.setLocalEuler({0, 0, (kClockInvert ? -1.0f : 1.0f) * kBeforeClassAngle});
    }
}

}  // namespace

void addThings(Scene& s, const PlayerSetup& p, const CameraSetup& c, const Hud& hud) {
    (void)c;
    Object& player = *p.player;
    Object* manager = s.find("SchoolManager");
    DayCycle* day = manager ? manager->get<DayCycle>() : nullptr;
    PoliceSchool* police = manager ? manager->get<PoliceSchool>() : nullptr;
    addWeapons(s, player);
    addSinks(s, player);
    addDesk(s, player, hud, day, police);
    addExit(s);
    addCalmSpots(s);
    addFlowerBeds(s, player, hud);
    addBasketball(s, player);
    addClocks(s);
    addDoorRules(s);
    // The lower her sanity, the slower the school's music plays.
    if (Object* music = s.find("Soundtrack"))
        music->add<SanitySoundtrack>().sanityScript = player.get<Sanity>();
}

}  // namespace tov::school
