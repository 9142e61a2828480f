// interface.png: the theme's pictures (card, buttons, knob, slider handle, arrow, key cap, ring)
// and the key caps and gamepad buttons of the prompts, each on a tile of the sheet.
#include "content/kit/icons.h"
#include "platform/ui/theme.h"
#include "sheet.h"
#include "sheets.h"

namespace tov::gallery {

namespace {
struct Piece {
    std::string name;
    ImagePtr image;
};

std::vector<Piece> pieces(Engine& engine) {
    using kit::PadButton;
    std::vector<Piece> list{{"card", theme::cardImage()},
                            {"button, primary", theme::buttonImage(theme::ButtonLook::Primary)},
                            {"button, secondary", theme::buttonImage(theme::ButtonLook::Secondary)},
                            {"knob", theme::knobImage()},
                            {"slider handle", theme::sliderHandleImage()},
                            {"dropdown arrow", theme::dropdownArrowImage()},
                            {"key cap", theme::keyCapImage()},
                            {"ring", theme::ringImage()}};
    for (const char* key : {"E", "Esc", "Space", "Shift", "Tab", "W", "A", "S", "D"})
        list.push_back({std::string("key ") + key, kit::keyIcon(engine, key)});
    list.push_back({"key right arrow", kit::keyIcon(engine, "\u2192")});
    const std::pair<PadButton, const char*> pads[] = {{PadButton::A, "A"},       {PadButton::B, "B"},
                                                      {PadButton::X, "X"},       {PadButton::Y, "Y"},
                                                      {PadButton::RB, "RB"},     {PadButton::LB, "LB"},
                                                      {PadButton::Up, "Up"},     {PadButton::Down, "Down"},
                                                      {PadButton::Left, "Left"}, {PadButton::Right, "Right"}};
    for (auto [button, name] : pads)
        list.push_back({std::string("pad ") + name, kit::padIcon(engine, button)});
    return list;
}
}  // namespace

bool interfaceSheet(Engine& engine, const std::string& dir) {
    auto list = pieces(engine);
    const int columns = 6;
    const IVec2 tile{200, 180};
    Sheet sheet(engine, "Interface: the theme's pictures, key caps and gamepad buttons", columns,
                int(list.size() + columns - 1) / columns, tile);
    const Color ground = Color::hex("#E9E1EC");
    for (size_t i = 0; i < list.size(); ++i) {
        if (!list[i].image) return false;
        // Each piece over a soft tinted ground, so white pictures and their shadows show.
        Image back(tile.x, tile.y, ground);
        const Image& img = *list[i].image;
        blit(back, img, {(tile.x - img.width) / 2, (tile.y - img.height) / 2});
        sheet.put(int(i) % columns, int(i) / columns, back,
                  list[i].name + " (" + std::to_string(img.width) + "x" + std::to_string(img.height) + ")");
    }
    return sheet.save(dir + "/interface.png");
}

}  // namespace tov::gallery
