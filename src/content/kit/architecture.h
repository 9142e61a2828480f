#pragma once
// Walls with doors and windows, floor slabs and railings: the pieces buildings are put together
// from, each written into the mesh of its surface so that scenery stays a few merged meshes.

#include <map>
#include <string>
#include <vector>

#include "content/kit/builder.h"
#include "content/kit/textures.h"
#include "platform/scene/scene.h"

namespace tov::kit {

/// A gap in a wall along its length, from `from` to `to` metres, between two heights.
struct Opening {
    float from = 0, to = 0;
    float bottom = 0, top = 2.2f;
    bool glazed = false;  ///< a window: glass and a frame fill it
};

/// Words on a board: drawn as text in the world, lying on the board and facing out of it.
struct SignText {
    Vec3 at;              ///< the middle of the text, metres
    float yaw = 0;        ///< degrees; the text faces this way
    float height = 0.1f;  ///< of its letters, metres
    std::string text;
};

/// A straight stretch of shore, on the water's level, as two points in X and Z.
struct Shore {
    Vec2 a, b;
};
/// Open water over a rectangle of the world in X and Z, its foam breaking along `shore`.
struct WaterArea {
    Vec2 min, max;
    std::vector<Shore> shore;
};

/// Petals drifting down out of a blossoming crown: over a circle `radius` wide, from `height`
/// above `at`.
struct PetalFall {
    Vec3 at;
    float radius = 2, height = 4;
};

/// Meshes under construction, one per look. The scene turns each into one drawn, solid object.
struct Sitework {
    std::map<Surface, MeshBuilder> textured;
    MeshBuilder painted;  ///< vertex colours only
    MeshBuilder glass;    ///< see-through panes
    /// The undersides of floors over rooms, plastered: lit from below by the light the floors throw
    /// back up, so their shade is paler than a wall's turned from the sun.
    MeshBuilder ceilings;
    MeshBuilder glow;     ///< drawn as they are, unlit: lamps, clock faces, signs
    MeshBuilder shadows;  ///< soft see-through patches on the ground, not solid
    std::vector<SignText> signs;
    std::vector<WaterArea> water;  ///< made into moving seas, not merged
    std::vector<PetalFall> petals;
    MeshBuilder& on(Surface s) { return textured[s]; }
};

struct WallStyle {
    Surface surface = Surface::Plaster;
    Color color{1, 1, 1, 1};
    float thickness = 0.25f;
    Color frame = Color::hex("#8A6A4F");  ///< window frames
    Color skirting = Color::hex("#B98E63");
    bool trimDoors = false;  ///< frame each doorway on both faces, outside the opening itself
};

/// A straight wall from `a` to `b` on the floor at height `base`, `height` tall, with openings
/// measured from `a`.
void wall(Sitework& w, Vec3 a, Vec3 b, float height, const WallStyle& style,
          std::vector<Opening> openings = {});
/// A floor slab: top face at `top`, `thickness` deep, over the rectangle [x0,x1] x [z0,z1]. Its
/// underside is the room's ceiling below: plain plaster whatever the floor above.
void slab(Sitework& w, Surface s, float x0, float x1, float z0, float z1, float top, float thickness = 0.2f,
          Color color = {1, 1, 1, 1});
/// A railing of posts and two rails from `a` to `b`, `height` tall; `bars` apart, upright bars
/// between the posts (none when zero) make it a fence.
void railing(Sitework& w, Vec3 a, Vec3 b, float height, Color color, float bars = 0);
/// A railing from `a` to `b` with a gap from `gapFrom` to `gapTo` metres along it (a fence with a
/// section missing, a way through); the posts either side of the gap stand.
void fenceWithGap(Sitework& w, Vec3 a, Vec3 b, float height, Color color, float bars, float gapFrom,
                  float gapTo);
/// The low wall round the edge of a flat roof from `a` to `b` (the roof's surface at their height),
/// with a coping along its top and a gutter outside it; the roof lies to the left looking from `a`.
void roofEdge(Sitework& w, Vec3 a, Vec3 b, float height = 0.42f, Color color = Color::hex("#F4EBDD"));

/// How a hinged leaf looks: a door (a panel with a window and a handle) or a gate (bars).
struct LeafStyle {
    float width = 0.9f, height = 2.1f, thickness = 0.045f;  ///< metres
    Color color = Color::hex("#C9965F");
    bool gate = false;  ///< bars in a frame, not a panel
};
/// A door or gate leaf as an object of its own, so that it can swing open: its hinge line is the
/// object's origin and its up, the leaf reaches along its +X and faces +Z. Turning the object
/// about Y opens it. Solid (a box collider), drawn with vertex colours.
Object& hingedLeaf(Scene& scene, Object* parent, Vec3 hinge, float yaw, const LeafStyle& style = {});

/// Evenly spaced windows along a wall `length` long: `count` of `width`, sill and head heights.
std::vector<Opening> windows(float length, int count, float width, float sill, float head, float margin = 1);

}  // namespace tov::kit
