#pragma once
// Levels built from boxes, as the physics colliders of a scene would hand them to the bake.

#include "platform/navigation/navigation.h"

namespace tov::test {

/// Adds boxes to a triangle soup.
struct Boxes {
    NavBuildInput input;
    /// A solid box between two corners.
    Boxes& box(Vec3 lo, Vec3 hi);
    /// A wall along x (from x0 to x1 at z) or along z, `thickness` thick, with gaps (centre, width)
    /// along its length for doors.
    Boxes& wallX(float x0, float x1, float z, float height, std::initializer_list<Vec2> doors = {});
    Boxes& wallZ(float z0, float z1, float x, float height, std::initializer_list<Vec2> doors = {});
    /// A flight of solid steps rising along +z from `start` (its lower corner), `width` wide along x.
    Boxes& stairs(Vec3 start, float width, int steps, float rise, float run);
    float thickness = 0.2f;
};

/// Two rooms of 12 x 10 m side by side (x < 0 and x > 0), joined by one door of `door` metres at z = 0.
NavBuildInput twoRooms(float door = 1.4f);
/// A 30 x 30 m yard with a 10 x 10 m house in the middle (a door to the south) whose flat roof, 3.2 m up,
/// is reached by a flight of 16 steps along its east side; a walled-off 4 x 4 m island in the north-west.
NavBuildInput houseWithRoof();
/// A school of 70 x 80 m: classrooms on both sides of a corridor under a walkable roof reached by
/// stairs, a gym, a fence, desks and trees.
NavBuildInput school();

}  // namespace tov::test
