// The weapons on the play screen: a cross that shows which slot is chosen (the empty hand up, the
// three weapon slots right, back and left) with the icons of the weapons held round it. On a desktop
// it slides in when a slot is chosen and fades a moment later; on a phone a larger copy stays above
// the right thumb's buttons, and tapping a slot chooses it.
#include <fmt/format.h>

#include "content/kit/icons.h"
#include "content/scenes/school/screen.h"
#include "eliminations/weapons/weapons.h"
#include "platform/animation/animator.h"
#include "platform/image/image.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect.h"
#include "platform/ui/selectable.h"
#include "platform/ui/theme.h"

namespace tov::school::screen {

namespace {

/// The cross of four arms with arm `chosen` (0 up, 1 right, 2 back, 3 left) in pink.
ImagePtr crossPicture(int chosen) {
    // Arms as rounded bars from the middle: up, right, down, left.
    const char* arms[] = {R"(x="38" y="6" width="24" height="50")", R"(x="44" y="38" width="50" height="24")",
                          R"(x="38" y="44" width="24" height="50")",
                          R"(x="6" y="38" width="50" height="24")"};
    std::string body, picked;
    for (int i = 0; i < 4; ++i) {
        body += fmt::format(R"(<rect {} rx="8" fill="#FFFFFF" stroke="#33243A" stroke-opacity="0.25" )"
                            R"(stroke-width="3"/>)",
                            arms[i]);
        if (i == chosen) picked = fmt::format(R"(<rect {} rx="8" fill="#F0568F"/>)", arms[i]);
    }
    return svgImage(fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" )"
                                R"(viewBox="0 0 100 100">{}<rect x="40" y="40" width="20" height="20" )"
                                R"(fill="#FFFFFF"/>{}<circle cx="50" cy="50" r="7" fill="#33243A" )"
                                R"(opacity="0.35"/></svg>)",
                                body, picked),
                    160);
}

ImagePtr emptySlotPicture() {
    static ImagePtr picture =
        svgImage(R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">)"
                 R"(<circle cx="50" cy="50" r="44" fill="none" stroke="#33243A" stroke-opacity="0.22" )"
                 R"(stroke-width="5" stroke-dasharray="12 9" stroke-linecap="round"/></svg>)",
                 128);
    return picture;
}

UiImage& disc(Object& parent, const std::string& name, Color color, float radius, Vec2 drop = {0, 0}) {
    Object& o = parent.scene().create(name, &parent);
    o.add<UiRect>().stretch(-drop.x, drop.x, -drop.y, drop.y);
    auto& i = o.add<UiImage>();
    i.color = color, i.cornerRadius = radius, i.raycastTarget = false;
    return i;
}

struct Display {
    UiImage* selection = nullptr;
    UiImage* icons[3] = {};  // right, back, left
    Object* plates[4] = {};  // up, right, back, left
};

// One round plate at an arm's end, with a soft shadow; its icon (none while the slot is empty).
UiImage& plateAt(Object& root, const char* name, Vec2 at, float size, ImagePtr icon, Object*& plateOut) {
    Object& p = root.scene().create(name, &root);
    p.add<UiRect>().place({0.5f, 0.5f}, {size, size}, at);
    disc(p, "Shadow", theme::kInk.withAlpha(0.18f), size / 2, {0, -5});
    UiImage& face = disc(p, "Plate", theme::kWhite.withAlpha(0.94f), size / 2);
    face.raycastTarget = true;  // a finger's target on the phone's copy
    // A faint dashed ring inside the plate: the slot is there even while it holds nothing.
    Object& ring = root.scene().create("Empty", &face.object());
    ring.add<UiRect>().stretch(size * 0.14f, size * 0.14f, size * 0.14f, size * 0.14f);
    auto& mark = ring.add<UiImage>();
    mark.image = emptySlotPicture();
    mark.raycastTarget = false;
    Object& i = root.scene().create("Icon", &p);
    float inset = size * 0.16f;
    i.add<UiRect>().stretch(inset, inset, inset, inset);
    auto& img = i.add<UiImage>();
    img.image = std::move(icon);
    img.preserveAspect = true;
    img.raycastTarget = false;
    plateOut = &p;
    return img;
}

Display display(Object& parent, const std::string& name, float cross, float plate, float reach) {
    Display d;
    Object& root = parent.scene().create(name, &parent);
    root.add<UiRect>().sizeDelta = {cross, cross};
    auto& pic = root.add<UiImage>();
    pic.image = crossPicture(0);
    pic.preserveAspect = true;
    pic.raycastTarget = false;
    root.add<CanvasGroup>();
    d.selection = &pic;
    const Vec2 places[4] = {{0, reach}, {reach, 0}, {0, -reach}, {-reach, 0}};
    const char* names[4] = {"Hand", "Right", "Back", "Left"};
    plateAt(root, names[0], places[0], plate, kit::icon("hand"), d.plates[0]);
    for (int i = 0; i < 3; ++i) {
        d.icons[i] = &plateAt(root, names[i + 1], places[i + 1], plate, nullptr, d.plates[i + 1]);
        d.icons[i]->setEnabled(false);  // empty until a weapon is taken into the slot
    }
    return d;
}

}  // namespace

void addWeapons(Object& canvas, Object& touch, Hud& hud) {
    hud.selectionHand = crossPicture(0);
    hud.selectionRight = crossPicture(1);
    hud.selectionBack = crossPicture(2);
    hud.selectionLeft = crossPicture(3);

    // The desktop's display, hidden until a choice shows it; it rises in from below the edge.
    const float reach = 104, whole = 2 * reach + 84;
    Display desk = display(canvas, "Weapons", 110, 84, reach);
    desk.selection->object().get<UiRect>()->place({1, 0}, {110, 110},
                                                  {-kEdge - (whole - 110) / 2, kEdge + (whole - 110) / 2});
    desk.selection->object().get<UiRect>()->pivot = {1, 0};
    desk.selection->object().get<CanvasGroup>()->alpha = 0;
    desk.selection->object().add<Animator>().setController(
        showHideMotion(desk.selection->object(), "Show", true, {0, -60}, false));
    hud.weaponSelection = desk.selection;
    hud.weaponRight = desk.icons[0], hud.weaponBack = desk.icons[1], hud.weaponLeft = desk.icons[2];

    // The phone's copy: thumb-sized plates, each a button that chooses its slot at any time.
    const float tReach = 134, tPlate = 120, tCross = 100, tWhole = 2 * tReach + tPlate;
    Display tap = display(touch, "Weapon Slots", tCross, tPlate, tReach);
    tap.selection->object().get<UiRect>()->place(
        {1, 0}, {tCross, tCross}, {-kEdge - (tWhole - tCross) / 2, kAboveButtons + (tWhole - tCross) / 2});
    tap.selection->object().get<UiRect>()->pivot = {1, 0};
    const char* slots[4] = {"Hand", "Right", "Back", "Left"};
    for (int i = 0; i < 4; ++i) {
        Object& plate = *tap.plates[i]->find("Plate");
        auto& b = plate.add<Button>();
        b.sound = "click";
        std::string slot = slots[i];
        Scene* scene = &canvas.scene();
        b.addListener([scene, slot] {
            if (auto* inventory = scene->findFirst<WeaponInventory>()) inventory->MobileChange(slot);
        });
    }
    hud.weaponSelectionTouch = tap.selection;
    hud.weaponRightTouch = tap.icons[0], hud.weaponBackTouch = tap.icons[1],
    hud.weaponLeftTouch = tap.icons[2];
}

}  // namespace tov::school::screen
