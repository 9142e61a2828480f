// The cast's table. Each row is one person; a later hair style, outfit or hat drops into its
// column by name. From behind at a distance only the hair's shape and colour and the height tell
// people apart, so rivals take the strongest of those and no two students share all three.
#include "content/kit/cast.h"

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
    const char* hairTie = "#D6283F";
};

using P = CastPart;
using B = Build;

// One person a row, so that the table reads as one.
// clang-format off
const Row kRows[] = {
    // Senpai: tall, short black hair; the custom mode's Senpai: long blue-black hair.
    {kSenpai, P::Senpai, B::Boy, 1.77f, "Short", "#2A2220", "#3E2A1E", "#F8E0CE", 3},
    {kFemaleSenpai, P::Senpai, B::Girl, 1.66f, "Long", "#1E2440", "#5A3A22", "#FCE6D8", 3},  // wants "Braid"
    // The rivals. Sakura of the flowers: cherry-blossom pink, long and soft.
    {"Sakura", P::Rival, B::Girl, 1.58f, "Long", "#F2A2C0", "#C0507A", "#FFEDE3", 2},  // wants "TwinTails"
    // Kei runs laps at lunch: short, bright copper, the tallest girl.
    {"Kei", P::Rival, B::Girl, 1.69f, "Short", "#D8652A", "#7A4A1E", "#EBC3A4", 2},  // wants "Spiky"
    // Arisu lives in the library: small, a neat blue-black bob.
    {"Arisu", P::Rival, B::Girl, 1.51f, "Bob", "#24305E", "#2A4A8A", "#FCE6D8", 1},  // wants "Braid", "Glasses"
    // Saki bakes: honey blonde.
    {"Saki", P::Rival, B::Girl, 1.56f, "Bob", "#E9C46A", "#8A5A2A", "#FFEDE3", 2},  // wants "Buns"
    // Himari keeps her letters: long and wine red.
    {"Himari", P::Rival, B::Girl, 1.63f, "Long", "#8E2446", "#6A5AA8", "#FCE6D8", 3},  // wants "TwinTails"
    // Students. Rina keeps a diary; Airi shadows Himari; Aoi is named for her blue hair.
    {"Rina", P::Student, B::Girl, 1.57f, "Bob", "#9A3B2E", "#6A3020", "#FCE6D8", 2},
    {"Airi", P::Student, B::Girl, 1.54f, "Short", "#B07A4A", "#6A4A2A", "#F6D9C4", 3},
    {"Aoi", P::Student, B::Girl, 1.61f, "Long", "#4F7EC4", "#2A4A8A", "#FCE6D8", 1},
    {"Yuna", P::Student, B::Girl, 1.62f, "Bob", "#1F1B24", "#3A2A40", "#F6D9C4", 1},
    {"Hana", P::Student, B::Girl, 1.55f, "Long", "#7A4B32", "#4A6A3A", "#EBC3A4", 1},
    {"Nanami", P::Student, B::Girl, 1.65f, "Ponytail", "#CDB88A", "#5A6A8A", "#FFEDE3", 3, "Uniform", "#F2F2F2"},
    {"Miyu", P::Student, B::Girl, 1.59f, "Short", "#2C3F36", "#3A5A4A", "#FCE6D8", 2},
    {"Emi", P::Student, B::Girl, 1.66f, "Bob", "#8E5A5A", "#6A3A4A", "#F8E0CE", 3},
    {"Chika", P::Student, B::Girl, 1.53f, "Long", "#B5562F", "#6A3A1E", "#F6D9C4", 2},
    {"Ren", P::Student, B::Boy, 1.71f, "Short", "#1E1C22", "#2A2A3A", "#F6D9C4", 2},
    {"Sota", P::Student, B::Boy, 1.68f, "Short", "#6A4530", "#4A3020", "#EBC3A4", 1},
    {"Yuto", P::Student, B::Boy, 1.74f, "Short", "#D9B36A", "#3A5A8A", "#FFEDE3", 3},
    {"Kaito", P::Student, B::Boy, 1.80f, "Short", "#27324F", "#2A3A5A", "#F8E0CE", 3},
    {"Riku", P::Student, B::Boy, 1.65f, "Short", "#8C3A2A", "#5A2A1E", "#FCE6D8", 1},
    {"Daiki", P::Student, B::Boy, 1.83f, "Short", "#5B5650", "#3A3A3A", "#EBC3A4", 2},
    {"Takumi", P::Student, B::Boy, 1.70f, "Short", "#8A5A35", "#4A6A3A", "#F6D9C4", 1},
    {"Sho", P::Student, B::Boy, 1.62f, "Short", "#3A4A7A", "#2A3A6A", "#FCE6D8", 2},
    // Teachers: each wants "TeacherSuit" or "TeacherDress" in place of "Uniform".
    {"Ms Fujita", P::Teacher, B::Adult, 1.66f, "Bob", "#2C2430", "#3A2A20", "#F6D9C4", 0},
    {"Mr Mori", P::Teacher, B::Adult, 1.78f, "Short", "#8A8A90", "#3A3A3A", "#EBC3A4", 0},
    {"Ms Ishii", P::Teacher, B::Adult, 1.70f, "Long", "#3A2418", "#5A3A22", "#F8E0CE", 0},
    // Police: want "Police" to wear and a "PoliceCap".
    {"Officer Ueda", P::Police, B::Adult, 1.76f, "Short", "#1E1C22", "#2A2A2A", "#EBC3A4", 0},
    {"Officer Kondo", P::Police, B::Adult, 1.72f, "Short", "#4A3A30", "#3A2A20", "#F6D9C4", 0},
    // Townspeople: want the town's outfits.
    {"Florist", P::Townsperson, B::Adult, 1.62f, "Long", "#A0522D", "#4A6A3A", "#FCE6D8", 0},
    {"Baker", P::Townsperson, B::Adult, 1.75f, "Short", "#C9A27A", "#3A5A8A", "#F6D9C4", 0},
    {"Office Worker", P::Townsperson, B::Adult, 1.80f, "Short", "#2A2A30", "#2A2A3A", "#EBC3A4", 0},
    {"Grandmother", P::Townsperson, B::Adult, 1.58f, "Bob", "#DCDCE0", "#5A4A3A", "#F8E0CE", 0},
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
    l.ribbon = r.year >= 1 && r.year <= 3 ? Color::hex(kYearColours[r.year - 1]) : Color::hex("#4B4F5E");
    return l;
}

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

}  // namespace tov::kit
