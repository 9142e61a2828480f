/*
 * Builds the list of figure looks from the player's own look and a helper that fills in the fields
 * the students share.
 */
#include "looks.h"

namespace tov::gallery {

namespace {
// Fields not set here keep the defaults of FigureLook.
kit::FigureLook student(const char* name, kit::Build build, float height, const char* hair, Color hairColor) {
    kit::FigureLook look;
    look.name = name;
    look.build = build;
    look.height = height;
    look.hair = hair;
    look.hairColor = hairColor;
    return look;
}
}  // namespace

// Order matters: the motion strips pick looks by index, with 0 the player, 1 also the victim, 4
// the boy and 5 the adult. Add new looks at the end.
std::vector<kit::FigureLook> galleryLooks() {
    using kit::Build;
    std::vector<kit::FigureLook> looks{kit::kyokoLook()};
    kit::FigureLook bob = student("Girl, bob", Build::Girl, 1.58f, "Bob", Color::hex("#C9865A"));
    bob.hairHighlight = Color::hex("#F0C090");
    looks.push_back(bob);
    looks.push_back(student("Girl, long hair", Build::Girl, 1.64f, "Long", Color::hex("#3B2C45")));
    looks.push_back(student("Girl, short hair", Build::Girl, 1.6f, "Short", Color::hex("#6A4A7A")));
    looks.push_back(student("Boy, short hair, trousers", Build::Boy, 1.7f, "Short", Color::hex("#5A3A2A")));
    kit::FigureLook adult =
        student("Adult, bob, trousers", Build::Adult, 1.72f, "Bob", Color::hex("#2C2430"));
    adult.ribbon = Color::hex("#4B4F5E");
    looks.push_back(adult);
    return looks;
}

}  // namespace tov::gallery
