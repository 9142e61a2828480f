#pragma once
// The pieces the school scene is assembled from.

#include <vector>

#include "content/kit/architecture.h"
#include "content/scenes/school/layout.h"
#include "platform/scene/scene.h"

namespace tov::school {

struct Ground;

/// How far a thing's shadow falls along the ground per metre of its height, in the morning sun.
inline const Vec3 kShadowLean = [] {
    Vec3 light = forwardOf(euler(kMorningSun));
    return flat(light) / -light.y;
}();
/// A soft shadow on the ground at `at` (on the floor's level), `radii` across and along the sun.
void groundShadow(kit::Sitework& w, Vec3 at, Vec2 radii, float strength = 1);
/// The shadow a long wall `height` tall throws on flat ground at level `y`: a band from its
/// foot between `a` and `b` out along the sun, fading at its far edge and its ends.
void wallShadow(kit::Sitework& w, Vec3 a, Vec3 b, float height, float strength = 1);

/// A tree to plant: where, how tall, and whether it blossoms.
struct TreeSpot {
    Vec3 at;
    float height = 5;
    bool cherry = true;
};

/// The classroom block, its stairs and roof.
void buildBlock(kit::Sitework& w);
/// Its outside: plinth, bands, parapet, sills, drainpipes, the entrance canopy and the clock.
void buildFacade(kit::Sitework& w);
/// Desks, boards, lockers, lamps and curtains in its rooms and corridors.
void furnishBlock(kit::Sitework& w);
/// The roof's fence, benches and tank, and the housing over the stair's head.
void buildRoof(kit::Sitework& w);
/// The front block (entrance hall and lockers, washroom, staff room) and the west wing (music
/// room, cooking room, library), built and furnished.
void buildFrontBlock(kit::Sitework& w);
void buildWestWing(kit::Sitework& w);
/// The gym and its store; the track, the garden with its shed, the incinerator and the quay.
void buildGym(kit::Sitework& w);
void buildNorthGrounds(kit::Sitework& w, kit::Sitework& beyond);
/// The library's free-standing racks, each an object of its own (they can fall), added to the
/// walkable ground so that ways go round them.
void addBookRacks(Scene& s, Object& parent, Ground& ground);
/// Door leaves, each under a marker "Door.<Room>" standing on its hinge (or, for a sliding door, at
/// the leaf's closed place), turned as the closed leaf reaches; the leaves are left open, and the
/// ways are baked round them.
void addDoors(Scene& s, Object& parent, Ground& ground);
/// The block's windows, measured from the west (or south) end of each outer wall.
std::vector<kit::Opening> southWindows(bool ground);
std::vector<kit::Opening> northWindows(bool ground = true);
std::vector<kit::Opening> westWindows();
std::vector<kit::Opening> eastWindows();
/// Named empty places: the way from the entrance up to the roof, and a place in every room.
void addMarkers(Scene& s, Object& parent);
void addRoomMarkers(Scene& s, Object& parent);
/// The yard: ground, paving, the avenue and the walls round the grounds, and the fields beyond them
/// (which nobody walks on). Returns where trees go.
std::vector<TreeSpot> buildGrounds(kit::Sitework& w, kit::Sitework& beyond);
/// Planters, hedge, flagpole, lamps and the gate, for a boundary wall whose south face is at `gateZ`.
void buildYard(kit::Sitework& w, float gateZ);
/// Houses beyond the walls.
void buildTown(kit::Sitework& beyond);
/// The yard's paving: the forecourt and avenue, the courtyard and the passage by the west wing,
/// the path behind the block, and the short ways to the gym's doors and the garden's gate.
struct PavedArea {
    float x0, x1, z0, z1;
};
inline constexpr PavedArea kPaved[] = {
    {-2.5f, 2.5f, kGroundSouth, -13},  // the avenue from the gate
    {-18, 16, -13, kFrontSouth},       // the forecourt before the front block
    {-18, 16, kFrontNorth, kSouth},    // the courtyard
    {-18, -14, kFrontSouth, kFrontNorth},
    {-18, -14, kSouth, kNorth},     // the passage by the wing
    {-22, 24, kNorth, kNorth + 3},  // the path behind the block
    {-21.5f, -18.5f, kNorth + 3, kGym.z0},
    {-14, -10, kGymEastDoorZ - 1.6f, kGymEastDoorZ + 1.6f},
    {24, 31, kNorth, kGarden.z0},
    {18, 20.5f, kFrontSouth - 5, kNorth}};  // the path east of the blocks, forecourt to garden
/// Whether a point of the yard is paved (things lying there sit on the paving, not the lawn).
bool onPaving(float x, float z);
/// Fallen petals on the ground round `at`, out to `reach` metres.
void scatterPetals(kit::Sitework& w, Vec3 at, float reach, uint32_t seed);
/// A tree of trunk and lumpy crown.
void buildTree(kit::Sitework& w, const TreeSpot& t, uint32_t seed);

}  // namespace tov::school
