// The interface's contact sheets: interface.png (every piece of the theme in its states),
// interface-icons.png (every drawn icon, key cap, mouse and gamepad button), interface-logo.png (the
// wordmark large and small, and the app icon) and interface-hud.png (the play screen at 4:3, 16:9
// and 21:9, and the dialogue box).
#include "content/kit/icons.h"
#include "interface_shots.h"
#include "platform/scene/object.h"
#include "platform/ui/theme.h"
#include "sheet.h"
#include "sheets.h"

namespace tov::gallery {

// `st` links the two callbacks: buildBoard records in it the controls that need a state put on
// them, and boardStates then acts on those same objects. The build therefore has to come first,
// and `st` has to outlive the shootUi call, since both lambdas hold it by reference.
bool interfaceBoard(Engine& engine, const std::string& dir) {
    States st;
    const IVec2 size{2800, 1720};
    Image back = backdrop(size);
    Image shot = shootUi(
        engine, "Interface board", size, [&](Scene& s) { buildBoard(s, st); }, &back,
        [&](Scene& s) { boardStates(s, st); });
    return savePng(shot, dir + "/interface.png");
}

namespace {
// `image` may be null. Nothing is tested while the list is built; interfaceIcons looks at each
// picture just before it uses it.
struct Piece {
    std::string name;
    ImagePtr image;
};

// The order of the pushes is the order on the sheet, as interfaceIcons turns a piece's index into
// its column and row. A new group added in the middle moves everything after it.
std::vector<Piece> iconPieces(Engine& engine) {
    using kit::PadButton;
    std::vector<Piece> list;
    for (const std::string& n : kit::iconNames()) list.push_back({n, kit::icon(n, 128)});
    for (const char* key : {"E", "W", "Esc", "Tab", "Ctrl", "Shift", "Space"})
        list.push_back({std::string("key ") + key, kit::keyIcon(engine, key)});
    // The captions' face has no arrows, so the arrow keys are captioned in words.
    const std::pair<const char*, const char*> arrows[] = {
        {"↑", "up"}, {"←", "left"}, {"↓", "down"}, {"→", "right"}};
    for (auto [key, name] : arrows) list.push_back({std::string("key ") + name, kit::keyIcon(engine, key)});
    const std::pair<kit::MouseButton, const char*> mice[] = {{kit::MouseButton::Left, "mouse left"},
                                                             {kit::MouseButton::Right, "mouse right"},
                                                             {kit::MouseButton::Middle, "mouse middle"},
                                                             {kit::MouseButton::Wheel, "mouse wheel"}};
    for (auto [b, name] : mice) list.push_back({name, kit::mouseIcon(b)});
    const std::pair<PadButton, const char*> pads[] = {{PadButton::A, "A"},
                                                      {PadButton::B, "B"},
                                                      {PadButton::X, "X"},
                                                      {PadButton::Y, "Y"},
                                                      {PadButton::LB, "LB"},
                                                      {PadButton::RB, "RB"},
                                                      {PadButton::LT, "LT"},
                                                      {PadButton::RT, "RT"},
                                                      {PadButton::LeftStick, "left stick"},
                                                      {PadButton::RightStick, "right stick"},
                                                      {PadButton::DPad, "d-pad"},
                                                      {PadButton::Up, "up"},
                                                      {PadButton::Down, "down"},
                                                      {PadButton::Left, "left"},
                                                      {PadButton::Right, "right"},
                                                      {PadButton::Start, "start"},
                                                      {PadButton::Select, "select"}};
    for (auto [button, name] : pads)
        list.push_back({std::string("pad ") + name, kit::padIcon(engine, button)});
    return list;
}
}  // namespace

bool interfaceIcons(Engine& engine, const std::string& dir) {
    auto list = iconPieces(engine);
    const int columns = 10;
    const IVec2 tile{190, 160};
    // The row count is rounded up so that a last, partly filled row still gets its place: 41
    // pieces give (41 + 9) / 10 = 5 rows, while 40 give 49 / 10 = 4.
    Sheet sheet(engine, "Icons: the game's marks, key caps, the mouse and a gamepad", columns,
                int(list.size() + columns - 1) / columns, tile);
    const Color ground = Color::hex("#E9E1EC");
    for (size_t i = 0; i < list.size(); ++i) {
        // One missing picture gives up the whole sheet, before the save, so no half-filled sheet
        // is written.
        if (!list[i].image) return false;
        // Pictures differ in size, so each is centred on a ground of the full tile first. A 128 px
        // icon lands at (190 - 128) / 2 = 31 across and (160 - 128) / 2 = 16 down; one larger than
        // the tile would get a negative offset.
        Image back(tile.x, tile.y, ground);
        const Image& img = *list[i].image;
        blit(back, img, {(tile.x - img.width) / 2, (tile.y - img.height) / 2});
        // Filled row by row: piece 23 goes to column 3, row 2.
        sheet.put(int(i) % columns, int(i) / columns, back, list[i].name);
    }
    return sheet.save(dir + "/interface-icons.png");
}

bool interfaceSheet(Engine& engine, const std::string& dir) {
    // The sheets are made in this order and the first failure stops the rest; those already saved
    // stay on disk.
    return interfaceBoard(engine, dir) && interfaceIcons(engine, dir) && interfaceLogo(engine, dir) &&
           interfaceHud(engine, dir) && interfacePlay(engine, dir);
}

}  // namespace tov::gallery
