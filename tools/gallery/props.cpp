// props.png: pieces of the scenery kit, each alone on the studio floor.
#include <functional>

#include "content/kit/architecture.h"
#include "content/kit/furniture.h"
#include "content/scenes/school/parts.h"
#include "content/scenes/school/scenery.h"
#include "sheet.h"
#include "sheets.h"
#include "studio.h"

namespace tov::gallery {

namespace {
constexpr float kSpacing = 14;  ///< metres between pieces

struct Prop {
    const char* name;
    std::function<void(kit::Sitework&, Vec3)> build;
    float size;  ///< metres the picture should take in, tall or wide
    float mid;   ///< height the camera looks at, metres
};

std::vector<Prop> props() {
    return {
        {"Cherry tree",
         [](kit::Sitework& w, Vec3 at) {
             school::buildTree(w, {at, 5, true}, 7);
         },
         6.2f, 2.7f},
        {"Green tree",
         [](kit::Sitework& w, Vec3 at) {
             school::buildTree(w, {at, 4.5f, false}, 3);
         },
         5.6f, 2.4f},
        {"Bench", [](kit::Sitework& w, Vec3 at) { kit::bench(w.painted, at, 0); }, 2.0f, 0.45f},
        {"Desk and chair",
         [](kit::Sitework& w, Vec3 at) {
             kit::desk(w.painted, at, 0);
             kit::chair(w.painted, at + Vec3{0, 0, -0.5f}, 0);
         },
         1.6f, 0.55f},
        {"Teacher's desk", [](kit::Sitework& w, Vec3 at) { kit::teacherDesk(w.painted, at, 0); }, 2.0f, 0.5f},
        {"Lockers",
         [](kit::Sitework& w, Vec3 at) {
             kit::lockers(w.painted, at, 0, 1.8f, 1.8f, 4, 2, Color::hex("#9DB4D6"));
         },
         2.6f, 0.9f},
        {"Potted plant", [](kit::Sitework& w, Vec3 at) { kit::pottedPlant(w.painted, at, 1.1f, 5); }, 1.5f,
         0.55f},
        {"Notice board",
         [](kit::Sitework& w, Vec3 at) {
             kit::noticeBoard(w.painted, at + Vec3{0, 1.0f, 0}, 0, 1.6f, 1.0f, 9);
         },
         2.0f, 1.5f},
    };
}
}  // namespace

bool propsSheet(Engine& engine, const std::string& dir) {
    auto list = props();
    Studio studio(engine);
    studio.open("Props", [&](Scene& s) {
        kit::Sitework w;
        for (size_t i = 0; i < list.size(); ++i) list[i].build(w, {float(i) * kSpacing, 0, 0});
        school::emitScenery(s, s.create("Props"), w, nullptr);
    });
    const int columns = 4;
    Sheet sheet(engine, "Props: pieces of the scenery kit", columns,
                int(list.size() + columns - 1) / columns);
    for (size_t i = 0; i < list.size(); ++i) {
        const Prop& p = list[i];
        Vec3 target{float(i) * kSpacing, p.mid, 0};
        // 30 degrees tall: the distance at which `size` fills about four fifths of the tile.
        float distance = p.size / (2 * 0.268f) * 1.15f;
        Vec3 from = target + normalized(Vec3{0.55f, 0.35f, 1}) * distance;
        auto img = studio.shoot(from, target, 30);
        if (!img) return false;
        sheet.put(int(i) % columns, int(i) / columns, *img, p.name);
    }
    return sheet.save(dir + "/props.png");
}

}  // namespace tov::gallery
