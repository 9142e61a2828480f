// interface-logo.png and interface-hud.png: the wordmark and app icon at the sizes a title screen
// and a desktop use; the play screen's display at 4:3, 16:9 and 21:9 (in English and in the longest
// of the other languages), and the dialogue box at 720 lines.
#include "content/kit/icons.h"
#include "content/kit/icons_hud.h"
#include "content/kit/logo.h"
#include "content/scenes/school/setup.h"
#include "interface_shots.h"
#include "platform/ui/theme.h"
#include "sheet.h"

namespace tov::gallery {

namespace {
const Color kPaper = Color::hex("#FBF6F1");

// The display's texts in German and in Brazilian Portuguese, the longest of the six, each whole in
// its own language.
kit::HudContent german() {
    kit::HudContent c;
    c.period = "Mittagspause";
    c.day = "Montag, Woche 1";
    c.reputationCaption = "Ansehen";
    c.sanityCaption = "Geistige Gesundheit";
    c.objectiveHeading = "Aufgabe";
    c.objective = "Finde heraus, wen Aoi nach dem Unterricht auf dem Dach trifft.";
    c.chat = {{"Aoi", "Hat jemand mein Heft gesehen? Ich habe es im Musikraum gelassen."},
              {"Ren", "Wir treffen uns nach dem Unterricht am Tor."}};
    c.promptAction = "Mit Aoi sprechen";
    return c;
}

kit::HudContent portuguese() {
    kit::HudContent c;
    c.period = "Hora do almoço";
    c.day = "Segunda-feira, semana 1";
    c.reputationCaption = "Reputação";
    c.sanityCaption = "Sanidade";
    c.objectiveHeading = "Objetivo";
    c.objective = "Descubra quem a Aoi encontra no terraço depois da aula.";
    c.chat = {{"Aoi", "Alguém viu o meu caderno? Deixei na sala de música."},
              {"Ren", "A gente se encontra no portão depois da aula."}};
    c.promptAction = "Conversar com Aoi";
    return c;
}
}  // namespace

bool interfaceLogo(Engine& engine, const std::string& dir) {
    Image sheet(2000, 1400, kPaper);
    caption(engine, sheet, "The logo: at 2160 lines (title screen), at 720 lines, and the app icon", {24, 16},
            40, true);
    Image sky = backdrop({1300, 700});
    blit(sheet, sky, {24, 90});
    ImagePtr big = kit::logoImage(480);  // a third of 1440 lines, scaled down for the sheet
    blit(sheet, *big, {24 + (1300 - big->width) / 2, 90 + 60});
    Image dusk(640, 420, Color::hex("#2F3A66"));
    blit(sheet, dusk, {1340, 90});
    ImagePtr small = kit::logoImage(160);  // a title at 720 lines
    blit(sheet, *small, {1340 + (640 - small->width) / 2, 90 + 60});
    ImagePtr tiny = kit::logoImage(80);
    blit(sheet, *tiny, {1340 + (640 - tiny->width) / 2, 90 + 280});
    caption(engine, sheet, "over the sky, 480 px tall", {24, 800}, 26);
    caption(engine, sheet, "over a dark scene: 160 and 80 px", {1340, 520}, 26);
    int x = 24;
    for (int s : {512, 256, 128, 64, 32}) {
        ImagePtr icon = kit::appIconImage(s);
        blit(sheet, *icon, {x, 860});
        caption(engine, sheet, std::to_string(s) + " px", {x, 860 + s + 6}, 22);
        x += s + 40;
    }
    return savePng(sheet, dir + "/interface-logo.png");
}

namespace {
constexpr Vec2 kNotch{34, 240};  ///< pixels: the camera's cut-out at 720 lines

// The parts of a phone's glass that show nothing, drawn over the frame in black.
void notchMask(Scene& sc) {
    Object& mask = theme::makeCanvas(sc, "Phone glass", 100);
    Object& notch = sc.create("Notch", &mask);
    float perPixel = 1080.0f / 720;  // reference units per pixel of this frame
    notch.add<UiRect>().place({0, 0.5f}, kNotch * perPixel, {-20 * perPixel, 0});
    auto& n = notch.add<UiImage>();
    n.color = {0.05f, 0.05f, 0.07f, 1};
    n.cornerRadius = 26 * perPixel;
    n.raycastTarget = false;
}

// The thumb buttons in the longest words of the game's languages, at a phone's 720 lines.
void touchWords(Engine& phone, Image& sheet, IVec2 at) {
    struct Word {
        const char *label, *icon;
        bool grave;
    };
    const Word words[] = {{"Interagieren", "hand", false},
                          {"S'accroupir", "crouch", false},
                          {"Trasportare", "carry", false},
                          {"Uccidere", "knife", true}};
    const IVec2 size{1400, 720};
    Image back = backdrop(size);
    Image shot = shootUi(
        phone, "Touch words", size,
        [&](Scene& sc) {
            Object& canvas = theme::makeCanvas(sc, "Words");
            for (size_t i = 0; i < std::size(words); ++i)
                theme::makeTouchButton(canvas, words[i].label, words[i].label, {0, 0.5f},
                                       {260 + 300 * float(i), 0}, kit::icon(words[i].icon, 128),
                                       words[i].grave, theme::kTouchSize * (i == 0 ? 1 : 0.8f));
        },
        &back);
    blit(sheet, shot, at);
    caption(phone, sheet, "The thumb buttons in long words (de, fr, it)", {at.x, at.y + size.y + 2}, 26);
}
}  // namespace

bool interfaceHud(Engine& engine, const std::string& dir) {
    struct Shot {
        const char* label;
        IVec2 size;
        int language;  ///< 0 English, 1 German, 2 Portuguese
    };
    const Shot shots[] = {{"21:9, 720 lines", {1680, 720}, 0},  {"4:3, 720 lines", {960, 720}, 0},
                          {"16:9, 720 lines", {1280, 720}, 0},  {"4:3, German", {960, 720}, 1},
                          {"16:9, Portuguese", {1280, 720}, 2}, {"16:9, dialogue", {1280, 720}, 0}};
    Image sheet(16 + 1680 + 16 + 1280 + 16, 90 + 4 * (720 + 56), kPaper);
    caption(engine, sheet, "The play screen: the middle stays free at every shape", {16, 16}, 40, true);
    for (size_t i = 0; i < std::size(shots); ++i) {
        const Shot& s = shots[i];
        Image back = backdrop(s.size);
        bool talk = i == 5;
        Image shot = shootUi(
            engine, std::string("HUD ") + s.label, s.size,
            [&](Scene& sc) {
                Object& canvas = theme::makeCanvas(sc, "Play");
                if (talk)
                    theme::makeDialogueBox(canvas, "Senpai",
                                           "Oh, Kyoko. You're here early again. Were you waiting for me?",
                                           1320);
                else
                    kit::buildHud(canvas, engine,
                                  s.language == 1   ? german()
                                  : s.language == 2 ? portuguese()
                                                    : kit::HudContent{});
            },
            &back);
        IVec2 at{16 + int(i % 2) * (1680 + 16), 90 + int(i / 2) * (720 + 56)};  // 21:9 on the left
        blit(sheet, shot, at);
        caption(engine, sheet, s.label, {at.x, at.y + 722}, 26);
    }
    // On a phone the thumbs' controls take the bottom corners and the display moves up out of their way.
    Engine phone(EngineConfig{.headless = true, .touch = true});
    const IVec2 size{1560, 720};
    Image back = backdrop(size);
    Image shot = shootUi(
        phone, "HUD on a phone", size,
        [&](Scene& sc) {
            Object& canvas = *school::addInterface(sc).canvas;
            // A phone held sideways: its camera's cut-out on the left edge and its rounded corners.
            // The interface keeps out of what the device reports as unsafe.
            canvas.get<Canvas>()->safeInsets = {kNotch.x + 16, 40, 0, 16};
            kit::buildHud(canvas, phone, kit::HudContent{});
            notchMask(sc);
        },
        &back);
    IVec2 at{16, 90 + 3 * (720 + 56)};
    blit(sheet, shot, at);
    caption(engine, sheet, "19.5:9 on a phone, with the touch controls, kept clear of the camera's cut-out",
            {at.x, at.y + 722}, 26);
    touchWords(phone, sheet, {at.x + size.x + 16, at.y});
    return savePng(sheet, dir + "/interface-hud.png");
}

}  // namespace tov::gallery
