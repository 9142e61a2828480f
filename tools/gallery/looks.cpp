#include "looks.h"

namespace tov::gallery {

namespace {
kit::FigureLook student(const char* name, kit::Build build, float height, kit::HairStyle hair, bool skirt) {
    kit::FigureLook look;
    look.name = name;
    look.build = build;
    look.height = height;
    look.hairStyle = hair;
    look.skirt = skirt;
    return look;
}
}  // namespace

std::vector<kit::FigureLook> galleryLooks() {
    using kit::Build;
    using kit::HairStyle;
    std::vector<kit::FigureLook> looks{kit::kyokoLook()};
    kit::FigureLook bob = student("Girl, bob", Build::Girl, 1.58f, HairStyle::Bob, true);
    bob.hair = Color::hex("#C9865A");
    bob.hairHighlight = Color::hex("#F0C090");
    looks.push_back(bob);
    looks.push_back(student("Girl, long hair", Build::Girl, 1.64f, HairStyle::Long, true));
    kit::FigureLook shortGirl =
        student("Girl, short hair, trousers", Build::Girl, 1.6f, HairStyle::Short, false);
    shortGirl.hair = Color::hex("#6A4A7A");
    looks.push_back(shortGirl);
    kit::FigureLook boy = student("Boy, short hair", Build::Boy, 1.7f, HairStyle::Short, false);
    boy.hair = Color::hex("#5A3A2A");
    looks.push_back(boy);
    kit::FigureLook adult = student("Adult, bob, trousers", Build::Adult, 1.72f, HairStyle::Bob, false);
    adult.blouse = Color::hex("#F4EEE4");
    adult.uniform = Color::hex("#4B4F5E");
    adult.ribbon = Color::hex("#4B4F5E");
    adult.hair = Color::hex("#2C2430");
    looks.push_back(adult);
    return looks;
}

}  // namespace tov::gallery
