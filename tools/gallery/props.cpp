// props.png: pieces of the scenery kit, the trees and plants, the sea, each weapon at each of its
// blood stages, and the effects caught mid-play, each alone on the studio floor.
#include <functional>

#include "content/kit/architecture.h"
#include "content/kit/effects.h"
#include "content/kit/figure.h"
#include "content/kit/furniture.h"
#include "content/kit/motions.h"
#include "content/kit/nature.h"
#include "content/kit/sea.h"
#include "content/kit/skeleton.h"
#include "content/kit/weapons.h"
#include "content/scenes/school/scenery.h"
#include "platform/animation/animator.h"
#include "platform/scene/object.h"
#include "sheet.h"
#include "sheets.h"
#include "studio.h"

namespace tov::gallery {

namespace {
constexpr float kSpacing = 30;  ///< metres between pieces: no other stands in the back of a picture

struct Prop {
    std::string name;
    float size;  ///< metres the picture should take in, tall or wide
    float mid;   ///< height the camera looks at, metres
    /// Scenery, built with everything else before the first picture.
    std::function<void(kit::Sitework&, Vec3)> scenery = {};
    /// Objects, made just before the picture and run `frames` sixtieths of a second.
    std::function<void(Scene&, Vec3)> live = {};
    int frames = 1;
    Vec3 view{0.55f, 0.35f, 1};  ///< from where the camera looks, toward the piece
};

using W = kit::Sitework;

std::vector<Prop> scenery() {
    return {
        {"Cherry tree", 6.8f, 2.9f, [](W& w, Vec3 at) { kit::cherryTree(w.painted, at, 5.2f, 7); }},
        {"Round tree", 6.0f, 2.8f, [](W& w, Vec3 at) { kit::roundTree(w.painted, at, 5.5f, 3); }},
        {"Pine", 6.4f, 3.0f, [](W& w, Vec3 at) { kit::pineTree(w.painted, at, 6, 4); }},
        {"Hedge and bushes", 3.4f, 0.6f,
         [](W& w, Vec3 at) {
             kit::hedgeRow(w.painted, at + Vec3{-1.6f, 0, -0.6f}, at + Vec3{1.6f, 0, -0.6f}, 0.8f, 0.6f, 2);
             kit::bush(w.painted, at + Vec3{-0.8f, 0, 0.6f}, {0.9f, 0.8f, 0.9f}, kit::greens::leaf, 5, true);
             kit::bush(w.painted, at + Vec3{0.7f, 0, 0.7f}, {1.1f, 0.9f, 1.0f}, kit::greens::leafDark, 8);
         }},
        {"Flower bed",
         3.2f,
         0.2f,
         [](W& w, Vec3 at) { kit::flowerBed(w.painted, at, 1.3f, 3); },
         {},
         1,
         {0.4f, 0.8f, 1}},
        {"Bench", 2.0f, 0.45f, [](W& w, Vec3 at) { kit::bench(w.painted, at, 0); }},
        {"Desk and chair", 1.6f, 0.55f,
         [](W& w, Vec3 at) {
             kit::desk(w.painted, at, 0);
             kit::chair(w.painted, at + Vec3{0, 0, -0.5f}, 0);
         }},
        {"Lockers", 2.6f, 0.9f,
         [](W& w, Vec3 at) { kit::lockers(w.painted, at, 0, 1.8f, 1.8f, 4, 2, Color::hex("#9DB4D6")); }},
        {"Potted plant", 1.5f, 0.55f, [](W& w, Vec3 at) { kit::pottedPlant(w.painted, at, 1.1f, 5); }},
        {"Door, swung open",
         2.6f,
         1.1f,
         {},
         [](Scene& s, Vec3 at) {
             kit::hingedLeaf(s, nullptr, at + Vec3{-0.45f, 0, 0}, -40);
             kit::hingedLeaf(s, nullptr, at + Vec3{0.9f, 0, 0.6f}, -100,
                             {1.2f, 1.3f, 0.05f, Color::hex("#8E9AAF"), true});
         }},
        {"Fence with a gap, roof edge", 5.0f, 0.7f,
         [](W& w, Vec3 at) {
             kit::roofEdge(w, at + Vec3{-2.5f, 0, 0}, at + Vec3{2.5f, 0, 0});
             kit::fenceWithGap(w, at + Vec3{-2.5f, 0.48f, -0.05f}, at + Vec3{2.5f, 0.48f, -0.05f}, 1.2f,
                               Color::hex("#7E8BA8"), 0.16f, 2.0f, 3.1f);
         }},
        {"Notice board", 2.0f, 1.5f,
         [](W& w, Vec3 at) {
             kit::noticeBoard(w.painted, at + Vec3{0, 1.0f, 0}, 0, 1.6f, 1.0f, 9);
         }},
    };
}

// A weapon at its four stages side by side, standing on its back end, its flat to the camera.
Prop weapon(kit::WeaponKind kind, float size, float gap) {
    const kit::WeaponModel& model = kit::weaponModel(kind);
    float length = model.mesh->bounds.size().z, lift = 0.05f - model.mesh->bounds.min.z;
    bool flatAcrossY = kind == kit::WeaponKind::Guitar || kind == kit::WeaponKind::Shovel;
    auto live = [=](Scene& s, Vec3 at) {
        for (int stage = 0; stage < 4; ++stage) {
            Object& o = kit::addWeapon(s, nullptr, kind, 0, stage);
            // Seen from the front, the clean one on the left: +X runs to the picture's left.
            o.setPosition(at + Vec3{(1.5f - float(stage)) * gap, lift, 0});
            o.setRotation(lookRotation(kUp, flatAcrossY ? kForward : kRight));
        }
    };
    // The tile is four fifths as wide as it is tall.
    return {model.name + ": clean, 1, 2, 3",
            std::max(length, 3.9f * gap / 0.85f) * size,
            0.05f + length / 2,
            {},
            live,
            1,
            {0.12f, 0.12f, 1}};
}

std::vector<Prop> weapons() {
    using K = kit::WeaponKind;
    return {weapon(K::Knife, 1.1f, 0.1f),   weapon(K::Chainsaw, 1.1f, 0.24f),
            weapon(K::Guitar, 1.1f, 0.46f), weapon(K::GuitarCase, 1.1f, 0.62f),
            weapon(K::Axe, 1.1f, 0.24f),    weapon(K::Shovel, 1.1f, 0.32f)};
}

// The player holding a weapon in her right hand, as the game has her hold it: her own animator
// with the parameters set that the weapon sets, played until the held pose has blended in.
Prop held(kit::WeaponKind kind, const char* name, std::vector<const char*> holding, float size, float mid,
          Vec3 view) {
    auto live = [=](Scene& s, Vec3 at) {
        Object& root = s.create("Holder");
        root.setPosition(at);
        kit::buildFigure(root, kit::kyokoLook());
        auto& animator = root.add<Animator>();
        animator.setController(kit::playerController());
        animator.bindEvent("Walk", [] {});  // a footfall: nothing to hear in a picture
        for (const char* p : holding) animator.setBool(p, true);
        kit::holdWeapon(root, kind, kit::Hand::Right, 1);
    };
    return {name, size, mid, {}, live, 60, view};
}

std::vector<Prop> effects() {
    return {
        {"Falling petals",
         2.6f,
         2.3f,
         {},
         [](Scene& s, Vec3 at) {
             // A column whose top half has filled after two seconds.
             kit::petalDrift(s, nullptr, at + Vec3{-0.6f, 0, 0}, 1.6f, 3.2f, 60);
         },
         120},
        {"Blood burst",
         1.2f,
         0.9f,
         {},
         [](Scene& s, Vec3 at) {
             kit::bloodBurst(s, nullptr, at + Vec3{0, 0.9f, 0}, {0.6f, 0.7f, 0.2f});
         },
         9},
        {"Blood pool, spreading",
         2.0f,
         0.0f,
         {},
         [](Scene& s, Vec3 at) {
             kit::bloodPool(s, nullptr, at + Vec3{0, 0.01f, 0}, 0.7f, 6, 2);
         },
         60,
         {0.3f, 1.0f, 1}},
        {"Broken heart",
         0.9f,
         1.75f,
         {},
         [](Scene& s, Vec3 at) {
             Object& head = s.create("Head");
             head.setPosition(at + Vec3{0, 1.4f, 0});
             kit::brokenHeart(s, head, 0.35f);
         },
         62},
        {"Splash", 3.0f, 0.8f,
         [](W& w, Vec3 at) {
             w.on(kit::Surface::Water)
                 .box(at + Vec3{-3, -0.1f, -3}, at + Vec3{3, 0, 3}, {Color::hex("#7FC6E0"), 0.2f, 0});
         },
         [](Scene& s, Vec3 at) {
             kit::splash(s, nullptr, at + Vec3{0, 0.01f, 0});
         },
         16},
        {"Sparkle: a glint on a locker", 2.3f, 1.0f,
         [](W& w, Vec3 at) { kit::lockers(w.painted, at, 0, 1.2f, 1.8f, 2, 1, Color::hex("#9DB4D6")); },
         [](Scene& s, Vec3 at) {
             kit::sparkle(s, nullptr, at + Vec3{-0.3f, 1.25f, 0.5f}, true, 0.22f);
         },
         50},
    };
}

std::vector<Prop> allProps() {
    std::vector<Prop> all;
    for (auto* list : {&scenery, &weapons, &effects})
        for (Prop& p : (*list)()) all.push_back(std::move(p));
    all.push_back(
        held(kit::WeaponKind::Knife, "Knife in the hand", {"CloseHand"}, 1.1f, 0.8f, {1, 0.25f, 0.35f}));
    all.push_back(held(kit::WeaponKind::Axe, "Axe on the shoulder", {"HeavyWeapon", "CloseHand"}, 1.9f, 1.1f,
                       {1, 0.2f, 0.8f}));
    all.push_back(held(kit::WeaponKind::GuitarCase, "Guitar case in the hand", {"CloseHand"}, 1.8f, 0.75f,
                       {0.7f, 0.2f, 1}));
    // The sea, moving, off a quay.
    all.push_back({"Quay and sea",
                   6.0f,
                   0.0f,
                   [](W& w, Vec3 at) {
                       // On a plinth, so the water stands clear of the studio's floor.
                       Vec3 up{0, 0.9f, 0};
                       kit::quayEdge(w, at + up + Vec3{-1, 0, -8}, at + up + Vec3{-1, 0, 8}, -0.45f);
                       w.on(kit::Surface::Paving)
                           .box(at + Vec3{-6, 0, -8}, at + up + Vec3{-1, 0, 8}, {Color(1, 1, 1, 1), 0.5f, 0});
                   },
                   [](Scene& s, Vec3 at) {
                       at.y = 0.9f;
                       kit::addSea(s, nullptr, {at.x - 0.2f, at.z - 8}, {at.x + 60, at.z + 8},
                                   {{{at.x - 0.2f, at.z - 8}, {at.x - 0.2f, at.z + 8}}})
                           .setPosition({0, at.y, 0});
                   },
                   20,
                   {-0.5f, 0.8f, 1}});
    all.back().mid = 0.9f;
    return all;
}

Vec3 spot(size_t i) { return {float(i % 8) * kSpacing, 0, float(i / 8) * kSpacing}; }

}  // namespace

bool propsSheet(Engine& engine, const std::string& dir) {
    auto list = allProps();
    Studio studio(engine);
    studio.open("Props", [&](Scene& s) {
        kit::Sitework w;
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].scenery) list[i].scenery(w, spot(i));
        school::emitScenery(s, s.create("Props"), w, nullptr);
    });
    const int columns = 6;
    Sheet sheet(engine, "Props: scenery, nature, weapons by blood stage, effects", columns,
                int(list.size() + columns - 1) / columns);
    for (size_t i = 0; i < list.size(); ++i) {
        const Prop& p = list[i];
        if (p.live) p.live(studio.scene(), spot(i));
        for (int f = 1; f < p.frames; ++f) studio.frame();
        Vec3 target = spot(i) + Vec3{0, p.mid, 0};
        // 30 degrees tall: the distance at which `size` fills about four fifths of the tile.
        float distance = p.size / (2 * 0.268f) * 1.15f;
        auto img = studio.shoot(target + normalized(p.view) * distance, target, 30);
        if (!img) return false;
        sheet.put(int(i) % columns, int(i) / columns, *img, p.name);
    }
    return sheet.save(dir + "/props.png");
}

}  // namespace tov::gallery
