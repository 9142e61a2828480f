// The cast's table. Each row is one person; hair styles, outfits, faces, hats and accessories are
// named from the wardrobe. From behind at a distance only the hair's shape and colour and the height tell
// people apart, so rivals take the strongest of those and no two students share all three.
#include "content/kit/cast.h"

#include "content/kit/face.h"
#include "content/kit/wardrobe.h"
#include "platform/log/log.h"

namespace tov::kit {
namespace {

/// The ribbon or tie of each school year: first red, second blue, third green.
const char* const kYearColours[] = {"#D6283F", "#2F6FD0", "#2E9A5A"};

/// One person. Colours are hex; the hair's highlight is drawn from its colour.
struct Row {
    const char* name;
    CastPart part;
    Build build;
    float height;  ///< metres
    const char* hair;
    const char* hairColor;
    const char* eyes;
    const char* skin;
    int year;  ///< 1..3 for students; 0 for adults (a dark tie)
    const char* clothes = "Uniform";
    const char* hairTie = "#D6283F";  ///< ribbons and bands in the hair
    const char* face = "Gentle";
    const char* hat = "";
    const char* accessory = "";
};

using P = CastPart;
using B = Build;

// One person a row, so that the table reads as one.
// clang-format off
const Row kRows[] = {
    // Senpai: tall, swept black hair; the custom mode's Senpai: a long blue-black braid.
    {kSenpai, P::Senpai, B::Boy, 1.77f, "Swept", "#2A2220", "#3E2A1E", "#F8E0CE", 3, "Uniform", "#D6283F", "Gentle"},
    {kFemaleSenpai, P::Senpai, B::Girl, 1.66f, "Braid", "#1E2440", "#5A3A22", "#FCE6D8", 3, "Uniform", "#2F6FD0", "Almond"},
    // The rivals, each with a shape of her own from behind. Sakura of the flowers: pink twin tails.
    {"Sakura", P::Rival, B::Girl, 1.58f, "TwinTails", "#F2A2C0", "#C0507A", "#FFEDE3", 2, "Uniform", "#FFFFFF", "Bright"},
    // Kei runs laps at lunch: a short copper crop, the tallest girl.
    {"Kei", P::Rival, B::Girl, 1.69f, "Pixie", "#D8652A", "#7A4A1E", "#EBC3A4", 2, "Uniform", "#D6283F", "Sharp"},
    // Arisu lives in the library: small, straight blue-black hair with a blunt fringe, glasses.
    {"Arisu", P::Rival, B::Girl, 1.51f, "Hime", "#24305E", "#2A4A8A", "#FCE6D8", 1, "Uniform", "#D6283F", "Sleepy", "", "Glasses"},
    // Saki bakes: honey blonde buns.
    {"Saki", P::Rival, B::Girl, 1.56f, "Buns", "#E9C46A", "#8A5A2A", "#FFEDE3", 2, "Uniform", "#F07A9A", "Gentle"},
    // Himari keeps her letters: long wine-red waves.
    {"Himari", P::Rival, B::Girl, 1.63f, "Wavy", "#8E2446", "#6A5AA8", "#FCE6D8", 3, "Uniform", "#D6283F", "Droopy"},
    // Students. Rina keeps a diary; Airi shadows Himari; Aoi is named for her blue hair.
    {"Rina", P::Student, B::Girl, 1.57f, "Bob", "#9A3B2E", "#6A3020", "#FCE6D8", 2, "Uniform", "#D6283F", "Gentle", "", "Hairclip"},
    {"Airi", P::Student, B::Girl, 1.54f, "SideTail", "#B07A4A", "#6A4A2A", "#F6D9C4", 3, "Uniform", "#2F6FD0", "Almond"},
    {"Aoi", P::Student, B::Girl, 1.61f, "Long", "#4F7EC4", "#2A4A8A", "#FCE6D8", 1, "Uniform", "#D6283F", "Bright"},
    {"Yuna", P::Student, B::Girl, 1.62f, "HalfUp", "#1F1B24", "#3A2A40", "#F6D9C4", 1, "Uniform", "#F2F2F2", "Sleepy"},
    {"Hana", P::Student, B::Girl, 1.55f, "LowTails", "#7A4B32", "#4A6A3A", "#EBC3A4", 1, "Uniform", "#D6283F", "Gentle"},
    {"Nanami", P::Student, B::Girl, 1.65f, "Bob", "#CDB88A", "#5A6A8A", "#FFEDE3", 3, "Uniform", "#D6283F", "Sharp", "", "Headband"},
    {"Miyu", P::Student, B::Girl, 1.59f, "Long", "#2C3F36", "#3A5A4A", "#FCE6D8", 2, "Uniform", "#D6283F", "Droopy", "", "Glasses"},
    {"Emi", P::Student, B::Girl, 1.66f, "SideTail", "#8E5A5A", "#6A3A4A", "#F8E0CE", 3, "Uniform", "#FFFFFF", "Bright", "", "Earrings"},
    {"Chika", P::Student, B::Girl, 1.53f, "HalfUp", "#B5562F", "#6A3A1E", "#F6D9C4", 2, "Uniform", "#D6283F", "Almond", "", "Bandage"},
    {"Ren", P::Student, B::Boy, 1.71f, "Parted", "#1E1C22", "#2A2A3A", "#F6D9C4", 2, "Uniform", "#D6283F", "Sharp"},
    {"Sota", P::Student, B::Boy, 1.68f, "Messy", "#6A4530", "#4A3020", "#EBC3A4", 1, "Uniform", "#D6283F", "Bright"},
    {"Yuto", P::Student, B::Boy, 1.74f, "Spiky", "#D9B36A", "#3A5A8A", "#FFEDE3", 3, "Uniform", "#D6283F", "Gentle"},
    {"Kaito", P::Student, B::Boy, 1.80f, "Short", "#27324F", "#2A3A5A", "#F8E0CE", 3, "Uniform", "#D6283F", "Sleepy"},
    {"Riku", P::Student, B::Boy, 1.65f, "Messy", "#8C3A2A", "#5A2A1E", "#FCE6D8", 1, "Uniform", "#D6283F", "Droopy", "", "Bandage"},
    {"Daiki", P::Student, B::Boy, 1.83f, "Buzz", "#5B5650", "#3A3A3A", "#EBC3A4", 2, "Uniform", "#D6283F", "Sharp"},
    {"Takumi", P::Student, B::Boy, 1.70f, "Short", "#8A5A35", "#4A6A3A", "#F6D9C4", 1, "Uniform", "#D6283F", "Gentle", "", "Glasses"},
    {"Sho", P::Student, B::Boy, 1.62f, "Spiky", "#3A4A7A", "#2A3A6A", "#FCE6D8", 2, "Uniform", "#D6283F", "Almond"},
    // Teachers: the staff's suits and dresses.
    {"Ms Fujita", P::Teacher, B::Adult, 1.66f, "Bob", "#2C2430", "#3A2A20", "#F6D9C4", 0, "TeacherDress", "#D6283F", "Sharp", "", "Glasses"},
    {"Mr Mori", P::Teacher, B::Adult, 1.78f, "Parted", "#8A8A90", "#3A3A3A", "#EBC3A4", 0, "TeacherSuit", "#D6283F", "Droopy"},
    {"Ms Ishii", P::Teacher, B::Adult, 1.70f, "LowTails", "#3A2418", "#5A3A22", "#F8E0CE", 0, "TeacherSuit", "#D6283F", "Almond"},
    // Police: the navy uniform and its cap.
    {"Officer Ueda", P::Police, B::Adult, 1.76f, "Short", "#1E1C22", "#2A2A2A", "#EBC3A4", 0, "Police", "#D6283F", "Sharp", "PoliceCap"},
    {"Officer Kondo", P::Police, B::Adult, 1.72f, "Buzz", "#4A3A30", "#3A2A20", "#F6D9C4", 0, "Police", "#D6283F", "Gentle", "PoliceCap"},
    // Townspeople.
    {"Florist", P::Townsperson, B::Adult, 1.62f, "Long", "#A0522D", "#4A6A3A", "#FCE6D8", 0, "TownApron", "#D6283F", "Bright"},
    {"Baker", P::Townsperson, B::Adult, 1.75f, "Short", "#C9A27A", "#3A5A8A", "#F6D9C4", 0, "TownApron", "#D6283F", "Gentle"},
    {"Office Worker", P::Townsperson, B::Adult, 1.80f, "Parted", "#2A2A30", "#2A2A3A", "#EBC3A4", 0, "TownCoat", "#D6283F", "Sleepy", "", "Glasses"},
    {"Grandmother", P::Townsperson, B::Adult, 1.58f, "Buns", "#DCDCE0", "#5A4A3A", "#F8E0CE", 0, "TownTracksuit", "#D6283F", "Droopy"},
};
// clang-format on

FigureLook lookOf(const Row& r) {
    FigureLook l;
    l.name = r.name;
    l.build = r.build;
    l.height = r.height;
    l.hair = r.hair;
    l.hairColor = Color::hex(r.hairColor);
    // The highlight band is the same hue, lighter, so every colour reads as glossy hair; dark hair
    // takes less of it, or it reads as grey.
    float light = 0.3f * l.hairColor.r + 0.55f * l.hairColor.g + 0.15f * l.hairColor.b;
    l.hairHighlight = lerp(l.hairColor, Color{1, 0.97f, 1, 1}, 0.2f + 0.2f * light);
    l.hairTie = Color::hex(r.hairTie);
    l.eyes = Color::hex(r.eyes);
    l.skin = Color::hex(r.skin);
    l.clothes = r.clothes;
    l.face = r.face;
    l.hat = r.hat;
    if (*r.accessory) l.accessories = {r.accessory};
    l.ribbon = r.year >= 1 && r.year <= 3 ? Color::hex(kYearColours[r.year - 1]) : Color::hex("#4B4F5E");
    return l;
}

constexpr int kLargeFace = 512, kSmallFace = 256;  // pixels square

std::vector<CastMember> makeCast() {
    std::vector<CastMember> out{{kyokoLook(), CastPart::Player}};
    for (const Row& r : kRows) out.push_back({lookOf(r), r.part});
    return out;
}

}  // namespace

FigureOptions::Role CastMember::role() const {
    if (part == CastPart::Teacher) return FigureOptions::Role::Teacher;
    bool student = part == CastPart::Player || part == CastPart::Senpai || part == CastPart::Rival ||
                   part == CastPart::Student;
    return student ? FigureOptions::Role::Student : FigureOptions::Role::Other;
}

const std::vector<CastMember>& cast() {
    static const std::vector<CastMember> all = makeCast();
    return all;
}

const CastMember* castMember(std::string_view name) {
    for (const CastMember& m : cast())
        if (m.look.name == name) return &m;
    log::error("cast: nobody named '{}'", name);
    return nullptr;
}

std::vector<const CastMember*> castOf(CastPart part) {
    std::vector<const CastMember*> out;
    for (const CastMember& m : cast())
        if (m.part == part) out.push_back(&m);
    return out;
}

void prepareCastFaces() {
    std::vector<const FigureLook*> large, small;
    for (const CastMember& m : cast()) (facePixels(m.look) == kLargeFace ? large : small).push_back(&m.look);
    prepareFaces(large, kLargeFace);
    prepareFaces(small, kSmallFace);
}

int facePixels(const FigureLook& look) {
    for (const CastMember& m : cast())
        if (m.look.name == look.name)
            return m.part == CastPart::Player || m.part == CastPart::Senpai || m.part == CastPart::Rival
                       ? kLargeFace
                       : kSmallFace;
    return kLargeFace;
}

}  // namespace tov::kit
