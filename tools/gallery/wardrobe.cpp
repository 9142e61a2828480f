// wardrobe.png: every uniform on a girl and a boy, the gym kit, the store's outfits, the locker's
// uniforms, the crying girl's and the adults' clothes, each front and back; Kyoko's blood stages;
// then each hat and accessory close up.
#include "content/kit/wardrobe.h"
#include "content/kit/figure.h"
#include "content/kit/motions.h"
#include "looks.h"
#include "platform/animation/animator.h"
#include "platform/render/renderers.h"
#include "platform/render/texture.h"
#include "sheet.h"
#include "sheets.h"
#include "studio.h"

namespace tov::gallery {
namespace {

constexpr float kSpacing = 12;  ///< metres between figures, so each tile shows only one
constexpr int kColumns = 9;

/// One tile: a look, and whether it is seen from behind, close up at the head, or with blood.
struct Shot {
    kit::FigureLook look;
    std::string caption;
    bool back = false, head = false;
    int blood = 0;
    const char* moving = nullptr;  ///< a gait ("Walk", "Run", "Crouch") seen from the side
};

kit::FigureLook wearing(kit::Build build, const std::string& clothes, const char* hair = nullptr) {
    kit::FigureLook l;
    l.build = build;
    l.height = build == kit::Build::Girl ? 1.6f : build == kit::Build::Boy ? 1.7f : 1.72f;
    l.hair = hair ? hair : build == kit::Build::Girl ? "Bob" : "Short";
    l.hairColor = Color::hex(build == kit::Build::Girl ? "#6A4A3A" : "#3A2C2A");
    l.clothes = clothes;
    l.name = clothes;
    return l;
}

/// A row of figures front on, and the same row seen from behind.
void frontAndBack(std::vector<Shot>& shots, const std::vector<std::pair<kit::FigureLook, std::string>>& row) {
    for (bool back : {false, true})
        for (const auto& [look, caption] : row)
            shots.push_back({look, caption + (back ? " - back" : ""), back});
}

std::vector<Shot> shots() {
    using kit::Build;
    std::vector<Shot> out;
    std::vector<std::pair<kit::FigureLook, std::string>> uniforms;
    for (const auto& u : kit::girlUniforms()) uniforms.push_back({wearing(Build::Girl, u), u});
    for (const auto& u : kit::boyUniforms()) uniforms.push_back({wearing(Build::Boy, u), u});
    uniforms.push_back({wearing(Build::Girl, "SailorTrousers"), "SailorTrousers"});
    uniforms.push_back({wearing(Build::Girl, "Gym"), "Gym (girl)"});
    uniforms.push_back({wearing(Build::Boy, "Gym"), "Gym (boy)"});
    frontAndBack(out, uniforms);
    std::vector<std::pair<kit::FigureLook, std::string>> outfits;
    for (const auto& o : kit::storeOutfits()) outfits.push_back({wearing(Build::Girl, o, "Long"), o});
    for (const char* o : {"WhiteUniform", "BlackUniform", "CryingGirl"})
        outfits.push_back({wearing(Build::Girl, o, "Long"), o});
    frontAndBack(out, outfits);
    std::vector<std::pair<kit::FigureLook, std::string>> adults;
    for (const char* o :
         {"TeacherSuit", "TeacherDress", "Police", "TownCoat", "TownApron", "TownTracksuit"}) {
        kit::FigureLook l = wearing(Build::Adult, o, std::string(o) == "TeacherDress" ? "Bob" : "Short");
        if (std::string(o) == "Police") l.hat = "PoliceCap";
        adults.push_back({l, o});
    }
    frontAndBack(out, adults);
    for (int stage = 1; stage < kit::kClothesStainStages; ++stage)
        out.push_back({kit::kyokoLook(), "Kyoko, blood " + std::to_string(stage), false, false, stage});
    // Skirts in motion, seen from the side: they swing and keep off the thighs.
    for (auto [clothes, gait] : {std::pair{"Uniform", "Run"},
                                 {"Yukata", "Walk"},
                                 {"GothDress", "Walk"},
                                 {"Sundress", "Run"},
                                 {"Uniform", "Crouch"}}) {
        kit::FigureLook l =
            clothes == std::string("Uniform") ? kit::kyokoLook() : wearing(Build::Girl, clothes, "Long");
        out.push_back({l, l.name + ", " + gait, false, false, 0, gait});
    }
    std::vector<std::string> heads = kit::hatItems();
    heads.push_back("PoliceCap");
    for (const std::string& h : heads) {
        kit::FigureLook l = kit::kyokoLook();
        l.hat = h;
        out.push_back({l, h, false, true});
    }
    for (const std::string& a : kit::accessoryItems()) {
        kit::FigureLook l = wearing(Build::Girl, "Uniform", "Short");  // the ears show
        l.accessories = {a};
        out.push_back({l, a, false, true});
    }
    return out;
}

/// Stains the figure's clothes with the picture of this blood stage.
void bloody(const kit::Figure& f, int stage) {
    for (Object* outfit : f.clothes)
        for (int i = 0; i < outfit->childCount(); ++i)
            if (auto* r = outfit->child(i)->get<SkinnedMeshRenderer>(); r && r->materials[0]->texture) {
                const auto& stages = kit::clothesStainPictures();
                r->materials[0]->texture = makeTexture(stages[size_t(stage)]);
            }
}

/// Sets a figure walking, running or crouching on the spot, turned to show its side.
void move(Object& root, const char* gait) {
    auto& animator = root.add<Animator>();
    animator.setController(kit::playerController());
    animator.bindEvent("Walk", [] {});  // a footfall: nothing to hear in a picture
    animator.setBool(gait, true);
    if (std::string(gait) == "Run") animator.setBool("Walk", true);
    root.setRotation(euler(0, 90, 0));
}

}  // namespace

bool wardrobeSheet(Engine& engine, const std::string& dir) {
    std::vector<Shot> all = shots();
    Studio studio(engine);
    studio.open("Wardrobe", [&](Scene& s) {
        for (size_t i = 0; i < all.size(); ++i) {
            Object& root = s.create(all[i].look.name);
            root.setPosition({float(i) * kSpacing, 0, 0});
            if (all[i].back) root.setRotation(euler(0, 180, 0));
            kit::FigureOptions options;
            options.ownMaterials = all[i].blood > 0;
            kit::Figure f = kit::buildFigure(root, all[i].look, options);
            if (all[i].blood > 0) bloody(f, all[i].blood);
            if (all[i].moving) move(root, all[i].moving);
        }
    });
    for (int i = 0; i < 45; ++i) studio.frame();  // into the gaits' stride
    int rows = (int(all.size()) + kColumns - 1) / kColumns;
    Sheet sheet(engine, "Wardrobe: uniforms, outfits, adults' clothes, blood, hats and accessories", kColumns,
                rows);
    for (size_t i = 0; i < all.size(); ++i) {
        const Shot& shot = all[i];
        float x = float(i) * kSpacing, h = shot.look.height, mid = h * 0.5f;
        Vec3 head{x, headHeight(shot.look), 0};
        // Close up, a hat is framed with room above it for a tall crown.
        float lift = shot.look.hat.empty() ? 0.0f : 0.16f;
        auto img = shot.head
                       ? studio.shoot(head + Vec3{0.65f, 0.3f, 1.15f} + kUp * lift, head + kUp * lift, 30)
                       : studio.shoot({x, mid + 0.25f, h * 2.35f}, {x, mid, 0}, 30);
        if (!img) return false;
        sheet.put(int(i) % kColumns, int(i) / kColumns, *img, shot.caption);
    }
    return sheet.save(dir + "/wardrobe.png");
}

}  // namespace tov::gallery
