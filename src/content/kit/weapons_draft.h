#pragma once
// How a weapon is drawn up before it becomes one mesh: its parts, each painted from one band of
// its picture, and what its pictures look like. Shared by the weapon makers and their painter.

#include <deque>
#include <string>
#include <vector>

#include "content/kit/builder.h"
#include "content/kit/weapons.h"

namespace tov::kit::detail {

/// The pattern a band of a weapon's picture is painted with.
enum class Grain { Plain, Wood, Steel, Strings, Chain, Grip };

struct Paint {
    Color color;
    Grain grain = Grain::Plain;
    bool bloody = false;  ///< where blood lands first: blades, heads, the chain
};

struct WeaponDraft {
    std::string name;
    std::vector<Paint> paints;  ///< one band of the picture each, top to bottom
    /// Along the weapon (0 at its back end, 1 at its working end) where its blood begins.
    float bloodFrom = 0.6f;
    Bounds handle;
    struct Part {
        int band = 0;
        int across = 1;  ///< the axis (0 X, 1 Y) that runs across the band
        MeshBuilder mesh;
    };
    std::deque<Part> parts;
    /// Takes what `m` holds so far as the handle the fist closes round.
    void markHandle(const MeshBuilder& m) { handle = m.build("handle")->bounds; }
    MeshBuilder& part(int band, int across = 1) {
        parts.push_back({band, across, {}});
        return parts.back().mesh;
    }
};

inline constexpr int kPicture = 256;  ///< pixels a side of a weapon's picture

WeaponDraft draftWeapon(WeaponKind kind);
/// The picture of a weapon at a blood stage, painted as vector shapes.
ImagePtr paintWeapon(const WeaponDraft& draft, int stage, uint32_t seed);

}  // namespace tov::kit::detail
