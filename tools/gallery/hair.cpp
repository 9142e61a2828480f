// hair.png: every hair style on a head from the front, three-quarter, back and profile; from behind
// at 15 m (enlarged); then the whole figure from behind in mid-stride and, for the hair that
// swings, running seen from the side.
#include <cmath>

#include "content/kit/figure.h"
#include "content/kit/motions.h"
#include "content/kit/wardrobe.h"
#include "looks.h"
#include "platform/animation/clip_player.h"
#include "sheet.h"
#include "sheets.h"
#include "studio.h"

namespace tov::gallery {

namespace {

/// A student wearing `style`, in colours of her own (the hair's, and her ties') so that the
/// sheet also shows the picture in many colours.
kit::FigureLook hairLook(const std::string& style, int index, bool boy) {
    static const char* const colours[][3] = {
        {"#3A2C4A", "#86719F", "#D6283F"}, {"#C9865A", "#F0C090", "#D6283F"},
        {"#2A2430", "#6A6080", "#D6283F"}, {"#E8B4C8", "#FFF0F6", "#3E6FC4"},
        {"#5A3A2A", "#A07850", "#F2C443"}, {"#F0D890", "#FFF8E0", "#F08AB0"},
        {"#3A5A8A", "#90B8E8", "#F2F2F2"}, {"#8A2A3A", "#D86A7A", "#4FA36A"},
        {"#1E1A24", "#5A5070", "#D6283F"}, {"#B07040", "#E8B080", "#D6283F"},
        {"#6A4A7A", "#B090C8", "#2E3770"}, {"#4A6A4A", "#9AC09A", "#D6283F"}};
    kit::FigureLook look = style == "Ponytail" ? kit::kyokoLook() : kit::FigureLook{};
    look.name = style;
    look.build = boy ? kit::Build::Boy : kit::Build::Girl;
    look.height = boy ? 1.7f : 1.6f;
    look.hair = style;
    if (style != "Ponytail") {
        const auto& c = colours[size_t(index) % std::size(colours)];
        look.hairColor = Color::hex(c[0]);
        look.hairHighlight = Color::hex(c[1]);
        look.hairTie = Color::hex(c[2]);
    }
    return look;
}

struct HeadView {
    const char* name;
    Vec3 offset;  ///< of the camera from the head, metres
};
constexpr HeadView kViews[] = {{"front", {0, 0.03f, 1.1f}},
                               {"three-quarter", {0.78f, 0.03f, 0.78f}},
                               {"back", {0, 0.05f, -1.1f}},
                               {"profile", {-1.1f, 0.03f, 0}}};
constexpr int kColumns = int(std::size(kViews)) + 3;

/// The middle of `picture` made `times` larger, a pixel to a square.
Image enlarged(const Image& picture, int times) {
    Image out(picture.width, picture.height);
    int x0 = picture.width / 2 - picture.width / (2 * times),
        y0 = picture.height / 2 - picture.height / (2 * times);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) out.set(x, y, picture.at(x0 + x / times, y0 + y / times));
    return out;
}

/// Plays `clip` over the ruled floor at `speed` m/s for `frames` sixtieths of a second (every one
/// stepped, so the springs move as in play), keeping the camera at `offset` from the figure.
ImagePtr moving(Studio& studio, Object& root, ClipPlayer& player, const std::string& clip, float speed,
                int frames, Vec3 offset, float height) {
    player.play(clip);
    for (int i = 0; i < frames; ++i) {
        Vec3 at{0, 0, speed * float(i + 1) / 60};
        root.setPosition(at);
        studio.aim(at + offset * height, at + Vec3{0, 0.7f, 0} * height, 30);
        studio.frame();
    }
    return studio.picture();
}

/// One row: the head's four views, then walking and running.
bool styleRow(Engine& engine, Sheet& sheet, int row, const kit::FigureLook& look) {
    Studio studio(engine);
    Object* root = nullptr;
    kit::Figure figure;
    ClipPlayer* player = nullptr;
    studio.open("Hair " + look.hair, [&](Scene& s) {
        root = &s.create(look.name);
        figure = kit::buildFigure(*root, look);
        player = &root->add<ClipPlayer>();
        player->ignoreEvent(kit::kFootfallEvent);
        player->add(kit::motions().idle, "Idle");
        player->add(kit::motions().walk, "Walk");
        player->add(kit::motions().run, "Run");
        player->play("Idle");
    });
    for (int i = 0; i < 10; ++i) studio.frame();  // the springs come to rest
    // A little above the middle of the head, so that buns and spikes stay in the picture.
    Vec3 head = figure.bones[kit::Head]->position() + Vec3{0, 0.14f, 0} * (look.height / 1.6f);
    for (int v = 0; v < int(std::size(kViews)); ++v) {
        auto img = studio.shoot(head + kViews[v].offset, head, 34);
        if (!img) return false;
        sheet.put(v, row, *img, look.hair + " - " + kViews[v].name);
    }
    // From behind across a corridor, as the player picks a classmate out of a crowd: the picture
    // is small there and the figure drawn at its coarsest, so it is enlarged four times.
    auto far = studio.shoot({0, 1.5f, -15}, {0, 0.85f, 0}, 30);
    if (!far) return false;
    sheet.put(int(std::size(kViews)), row, enlarged(*far, 4), look.hair + " - back, 15 m");
    // Mid-stride from behind and a little to the side, then running seen from the side.
    auto walk =
        moving(studio, *root, *player, "Walk", kit::kWalkSpeed, 32, {0.7f, 0.45f, -1.35f}, look.height);
    if (!walk) return false;
    sheet.put(kColumns - 2, row, *walk, look.hair + " - walking");
    // Running, where the springs swing furthest: only for the styles that have them.
    if (kit::hairPiece(look.hair, look.build)->springs.empty()) return true;
    auto run = moving(studio, *root, *player, "Run", kit::kRunSpeed, 24, {1.5f, 0.25f, -0.15f}, look.height);
    if (!run) return false;
    sheet.put(kColumns - 1, row, *run, look.hair + " - running");
    return true;
}

}  // namespace

bool hairSheet(Engine& engine, const std::string& dir) {
    std::vector<kit::FigureLook> looks;
    for (const std::string& style : kit::girlHairStyles())
        looks.push_back(hairLook(style, int(looks.size()), false));
    for (const std::string& style : kit::boyHairStyles())
        looks.push_back(hairLook(style, int(looks.size()), true));
    Sheet sheet(engine, "Hair: every style front, three-quarter, back, profile; walking and running",
                kColumns, int(looks.size()));
    for (size_t i = 0; i < looks.size(); ++i)
        if (!styleRow(engine, sheet, int(i), looks[i])) return false;
    return sheet.save(dir + "/hair.png");
}

}  // namespace tov::gallery
