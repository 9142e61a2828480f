#pragma once
// The floor plan of the school, in metres: x runs east toward the sea, z north, y up.
// Everything that scenes, routes and scripts need to agree on is named here.

#include "platform/math/math.h"

namespace tov::school {

// The classroom block.
inline constexpr float kWest = -14, kEast = 14;   // outer faces of the end walls
inline constexpr float kSouth = 10, kNorth = 22;  // outer faces of the long walls
inline constexpr float kStorey = 3.6f;            // floor to floor; ceilings stand 3.5 m
inline constexpr float kRoof = 2 * kStorey;       // the walkable roof's surface
inline constexpr float kCorridorNorth = 13.6f;    // the corridor runs along the south wall
inline constexpr float kWallT = 0.25f;

// The stairwell in the block's east end: two flights, one above the other's landing.
inline constexpr float kStairWest = 6.8f, kStairEast = 12.4f;  // 20 steps of 0.28 m
// The stairwell's west wall, leaving a landing before the first flight's foot.
inline constexpr float kStairwellWest = 5.2f;
inline constexpr float kFlight1South = 19.9f, kFlight1North = 21.75f;
inline constexpr float kFlight2South = 17.9f, kFlight2North = 19.7f;
inline constexpr int kSteps = 20;
inline constexpr float kRise = kStorey / kSteps, kRun = (kStairEast - kStairWest) / kSteps;

// The sun before class, as Euler angles: the light, and the soft shadows baked under trees and
// walls, both follow it.
inline const Vec3 kMorningSun{50.2f, -30, 0};

// Where the player begins a day: the gate end of the avenue.
inline const Vec3 kPlayerStart{0, 0, -18};
inline const Vec3 kEntrance{0, 0, kSouth};

}  // namespace tov::school
