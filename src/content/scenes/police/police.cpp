// The police scene, assembled: Kyoko before a line-up wall under a hard lamp, a framed report
// picture beside her with its line below, and the two panels that end the report.
#include "content/scenes/police/police.h"

#include <fmt/format.h>

#include "content/kit/figure.h"
#include "content/kit/motions.h"
#include "content/kit/sounds_interface.h"
#include "core/police/police.h"
#include "platform/animation/animator.h"
#include "platform/image/image.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/render_system.h"
#include "platform/render/renderers.h"
#include "platform/text/localization.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect.h"
#include "platform/ui/selectable.h"
#include "platform/ui/system.h"
#include "platform/ui/theme.h"

namespace tov::police {

namespace {

// Where Kyoko stands, and the camera's place and tilt: it looks down on her a little, and steeply
// at the arrest, when she is on her knees.
constexpr Vec3 kKyokoAt{0, 0, 0};
constexpr Vec3 kCameraAt{0.95f, 2.3f, 2.7f};
constexpr float kCameraPitch = 29;

// At the arrest the report tilts the camera down to her on her knees; the holder then glides
// nearer and higher, so that the tilted view is centred on her.
constexpr Vec3 kArrestCameraAt{0.75f, 2.45f, 1.75f};

/// Frees the cursor for the report's buttons, keeps a gamepad's selection on the button of
/// whichever panel is showing, and brings the camera in over her at the arrest.
class PoliceScreen : public Component {
public:
    Ref<Button> continueButton, menuButton;
    Ref<Object> cameraHolder;

protected:
    void onFirstFrame() override {
        input().setCursorLock(CursorLock::None);
        input().setCursorVisible(true);
        scene().system<UiSystem>().navigationEnabled = true;
    }
    void onFrame() override {
        if (cameraHolder && menuButton && menuButton->object().active())
            cameraHolder->setPosition(lerp(cameraHolder->position(), kArrestCameraAt, time().delta * 2));
        auto& ui = scene().system<UiSystem>();
        for (const Ref<Button>& b : {continueButton, menuButton}) {
            if (!b || !b->object().active()) continue;
            Selectable* now = ui.selected();
            if (now != b.get()) {
                ui.setSelected(b.get());
                ui.firstSelected = b.get();
            }
            return;
        }
    }
};

/// A line-up wall: a pale board ruled every 10 cm, heavier every half metre.
ImagePtr lineupChart() {
    std::string lines;
    // The board stands 3.2 m tall: 32 rows of 10 cm.
    for (int i = 0; i <= 32; ++i) {
        const float y = 500 - i * 15.625f;
        const bool heavy = i % 5 == 0;
        lines += fmt::format(R"s(<rect x="0" y="{}" width="500" height="{}" fill="#F2F0F6" opacity="{}"/>)s",
                             y - (heavy ? 2.5f : 1), heavy ? 5 : 2, heavy ? 0.9f : 0.45f);
    }
    return svgImage(
        fmt::format(R"s(<svg xmlns="http://www.w3.org/2000/svg" width="500" height="500" )s"
                    R"s(viewBox="0 0 500 500"><rect width="500" height="500" fill="#7D8499"/>{}</svg>)s",
                    lines),
        512);
}

void addSet(Scene& s) {
    auto& view = s.system<RenderSystem>();
    view.setTimeOfDay(TimeOfDay::Evening);

    Object& lamp = s.create("Lamp");
    lamp.setRotation(euler(48, 160, 0));
    auto& light = lamp.add<Light>();
    light.color = {1, 0.96f, 0.9f, 1};
    light.intensity = 1.1f;

    Object& floor = s.create("Floor");
    floor.setPosition({0, -0.05f, 0});
    auto& floorDraw = floor.add<MeshRenderer>();
    floorDraw.mesh = boxMesh({12, 0.1f, 8});
    floorDraw.materials = {std::make_shared<Material>("Station floor", Color::hex("#5E5668"))};

    Object& wall = s.create("Lineup wall");
    wall.setPosition({0.5f, 1.6f, -0.9f});
    auto& wallDraw = wall.add<MeshRenderer>();
    wallDraw.mesh = boxMesh({9, 3.2f, 0.1f});
    auto chart = std::make_shared<Material>("Line-up chart");
    chart->texture = makeTexture(lineupChart(), false);
    wallDraw.materials = {chart};
}

Object& addKyoko(Scene& s) {
    Object& kyoko = s.create("Kyoko");
    kyoko.setPosition(kKyokoAt);
    // She faces the camera, turned a little toward the report beside her.
    kyoko.setRotation(euler(0, 14, 0));
    kit::Figure figure = kit::buildFigure(kyoko, kit::kyokoLook(), {.role = kit::FigureOptions::Role::Other});
    if (figure.bodyRenderer) figure.bodyRenderer->blobShadow = 0.4f;
    kyoko.add<Animator>().setController(kit::playerController());
    // Shown once the report reaches her.
    kyoko.setActive(false);
    return kyoko;
}

Object& addCamera(Scene& s) {
    // The camera's yaw sits on its holder, so that the report's tilt (a local pitch) looks down on
    // her from where it stands.
    Object& holder = s.create("Camera holder");
    holder.setPosition(kCameraAt);
    holder.setRotation(euler(0, 180, 0));
    Object& cam = s.create("Main Camera", &holder);
    cam.setTag("MainCamera");
    cam.setLocalEuler({kCameraPitch, 0, 0});
    auto& camera = cam.add<Camera>();
    camera.fieldOfView = 40;
    camera.clear = Camera::Clear::Color;
    camera.clearColor = Color::hex("#1E1A2A");
    return cam;
}

struct Panels {
    Object* header = nullptr;
    Label* line = nullptr;
    std::vector<Ref<Object>> pictures;
    Object* cont = nullptr;
    Object* arrest = nullptr;
    Button* continueButton = nullptr;
    Button* menuButton = nullptr;
};

Object& panel(Object& parent, const std::string& name, Vec2 anchor, Vec2 size, Vec2 pos) {
    Object& o = parent.scene().create(name, &parent);
    o.add<UiRect>().place(anchor, size, pos);
    return o;
}

/// A finished panel: a card with a heading, a line and one button.
Button& endPanel(Object& card, const std::string& heading, const std::string& text, const std::string& button,
                 theme::ButtonLook look) {
    theme::makeHeading(card, heading, 46).align = HAlign::Center;
    if (!text.empty()) theme::makeLabel(card, text, 30).align = HAlign::Center;
    return theme::makeButton(card, button, look, {360, 0});
}

Panels addInterface(Scene& s) {
    const Localization& words = s.engine().service<Localization>();
    auto say = [&](const char* key) { return words.get("PoliceTable", key); };
    Panels out;
    Object& canvas = theme::makeCanvas(s, "Police report");

    // The report picture, framed like a photo pinned to the case board, its shadow behind it.
    Object& shade = panel(canvas, "Picture shadow", {0, 1}, {1000, 625}, {72, -64});
    shade.add<UiImage>().color = {0, 0, 0, 0.35f};
    Object& frame = panel(canvas, "Report picture", {0, 1}, {1000, 625}, {60, -50});
    frame.add<UiImage>().color = Color::hex("#F7F3EC");
    for (int i = 0; i < kPictureCount; ++i) {
        Object& pic = panel(frame, "Picture " + std::to_string(i), {0.5f, 0.5f}, {960, 600}, {0, 0});
        pic.add<UiImage>().image = svgImage(pictureSvg(i), 600);
        pic.setActive(i == 0);
        out.pictures.emplace_back(&pic);
    }

    // The opening title, where Kyoko will stand once the findings reach her.
    Object& header = panel(canvas, "Header", {1, 0.5f}, {760, 200}, {-80, 120});
    header.add<UiImage>().color = {0.12f, 0.1f, 0.18f, 0.88f};
    auto& headerStack = header.add<StackLayout>();
    headerStack.padding = {30, 30, 24, 20};
    headerStack.spacing = 6;
    Label& title = theme::makeHeading(header, say("Police Investigation"), 64);
    title.align = HAlign::Center;
    title.color = Color::hex("#FFFFFF");
    Label& sub = theme::makeLabel(header, say("The police have arrived at the school"), 34);
    sub.align = HAlign::Center;
    sub.color = Color::hex("#F7C8D8");
    out.header = &header;

    // The report's line under the picture, outlined so that it reads over the room behind.
    Object& lineObject = panel(canvas, "Report line", {0, 0}, {1000, 100}, {60, 295});
    Label& line = lineObject.add<Label>();
    line.fontSize = 42;
    line.weight = FontWeight::Bold;
    line.color = Color::hex("#FFFFFF");
    line.outlineColor = Color::hex("#1E1A2A");
    line.outlineWidth = 4;
    line.align = HAlign::Center;
    lineObject.setActive(false);
    out.line = &line;

    // The two endings of the report, under its line.
    const std::string continueText = words.get("Common", "Continue");
    Object& cont = theme::makeCard(canvas, "Free to go", {560, 0});
    cont.get<UiRect>()->place({0, 0}, {560, 0}, {280, 40});
    out.continueButton =
        &endPanel(cont, say("You are free to go"), "", continueText, theme::ButtonLook::Primary);
    cont.setActive(false);
    out.cont = &cont;

    Object& arrest = theme::makeCard(canvas, "Arrested", {560, 0});
    arrest.get<UiRect>()->place({0, 0}, {560, 0}, {280, 40});
    out.menuButton = &endPanel(arrest, say("Game Over"), "", say("Main menu"), theme::ButtonLook::Primary);
    arrest.setActive(false);
    out.arrest = &arrest;
    return out;
}

}  // namespace

LoadTask build(Scene& s) {
    addSet(s);
    co_await progress(0.3f);
    Object& kyoko = addKyoko(s);
    co_await progress(0.7f);
    Object& cam = addCamera(s);
    Panels ui = addInterface(s);

    Object& hub = s.create("PoliceManager");
    auto& manager = hub.add<PoliceManager>();
    manager.header = ui.header;
    manager.text = ui.line;
    manager.Scenes = ui.pictures;
    manager.ContinueScreen = ui.cont;
    manager.GameOverScreen = ui.arrest;
    manager.Player = &kyoko;
    manager._camera = &cam;
    ui.continueButton->addListener([&manager] { manager.ContinueButton(); });
    ui.menuButton->addListener([&manager] { manager.BackMainMenu(); });

    auto& screen = hub.add<PoliceScreen>();
    screen.continueButton = ui.continueButton;
    screen.menuButton = ui.menuButton;
    screen.cameraHolder = cam.parent();
    kit::connectInterfaceSounds(s);
}

}  // namespace tov::police
