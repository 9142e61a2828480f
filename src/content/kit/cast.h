#pragma once
// The cast: every person the school and the town are peopled with, one FigureLook each, by name.
// Kyoko, Senpai and each rival are made to be known at once from behind across the yard (the
// shape of the hair first, then its colour, then the height); no two students look alike.

#include <string_view>
#include <vector>

#include "content/kit/figure.h"

namespace tov::kit {

/// What a person is in the game: it picks the figure's role and where the scenes put them.
enum class CastPart { Player, Senpai, Rival, Student, Teacher, Police, Townsperson };

struct CastMember {
    FigureLook look;
    CastPart part = CastPart::Student;
    /// The figure's role for buildFigure: teachers' markers stand for the game-over camera.
    FigureOptions::Role role() const;
};

/// Everyone, in a fixed order: Kyoko, the two Senpais, the rivals, the students, the teachers,
/// the police and the townspeople. Names are unique.
const std::vector<CastMember>& cast();
/// The one of this name; an unknown name logs an error and gives null.
const CastMember* castMember(std::string_view name);
/// Everyone of one part, in the cast's order.
std::vector<const CastMember*> castOf(CastPart part);
/// Draws the face pictures of everyone in the cast at once, side by side, so that a scene that
/// then builds many of them finds every picture ready.
void prepareCastFaces();
/// How many pixels square a look's face is drawn. Kyoko, Senpai and the rivals are framed large
/// (the close-ups of a game over, a report): 512. Anyone else is seen no larger than in a talk,
/// where a 256 picture looks the same and takes a quarter of the room on the card. A look from
/// outside the cast gets 512.
int facePixels(const FigureLook& look);
/// The male Senpai and the one the custom mode may put in his place.
inline constexpr const char* kSenpai = "Haruto";
inline constexpr const char* kFemaleSenpai = "Mio";

}  // namespace tov::kit
