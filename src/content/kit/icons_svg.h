#pragma once
// The bodies of the drawn icons, each on a 128 unit square, outlined in ink like the figures.
// Kept apart from the catalogue so that each file holds one family of pictures.

#include <string>

namespace tov::kit::icons {

inline constexpr const char* kIconInk = "#33243A";

/// Wraps a drawing of the 128 unit square into a whole SVG document.
std::string document(const std::string& body);

// The things that go in the weapon slots.
extern const char* const kKnife;
extern const char* const kChainsaw;
extern const char* const kGuitar;
extern const char* const kAxe;
extern const char* const kShovel;
extern const char* const kHand;

// The marks of the heads-up display and the menus.
extern const char* const kHeart;
extern const char* const kBrokenHeart;
extern const char* const kSanity;
extern const char* const kYen;
extern const char* const kEmerald;
extern const char* const kCamera;
extern const char* const kPhone;
extern const char* const kPause;
extern const char* const kClock;
extern const char* const kEye;
std::string badge();
std::string flower();
extern const char* const kLock;
extern const char* const kCheck;
extern const char* const kCross;
extern const char* const kArrow;
extern const char* const kTap;

// The actions of the touch buttons.
extern const char* const kCrouch;
extern const char* const kCarry;

/// Shapes worked out from angles: a five-pointed star and a gear of eight teeth.
std::string star();
std::string gear();
/// A five-pointed star about (cx, cy), its points `outer` from the middle.
std::string starShape(float cx, float cy, float outer, const char* fill, float strokeWidth);
/// A five-petalled cherry blossom of `radius` about (cx, cy), as SVG shapes.
std::string blossom(float cx, float cy, float radius, const char* fill);

}  // namespace tov::kit::icons
