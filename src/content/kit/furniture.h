#pragma once
// Furniture and fittings for rooms and yards: desks, chairs, cubbies, boards, benches, clocks,
// posters and curtains. Each is placed at a point on the floor (or a wall) and turned about Y so
// that its local +Z faces the way a person using it faces, or out of the wall it hangs on.

#include "content/kit/architecture.h"

namespace tov::kit {

/// Boxes in a local frame: `at` on the floor, turned by `yaw` degrees.
struct Placer {
    MeshBuilder& mesh;
    Vec3 at;
    float yaw = 0;
    Vec3 point(Vec3 local) const;
    void box(Vec3 lo, Vec3 hi, const Face& face) const;
};

/// A pupil's desk with its book shelf, and the chair behind it; the pupil faces +Z.
void desk(MeshBuilder& m, Vec3 at, float yaw);
void chair(MeshBuilder& m, Vec3 at, float yaw);
/// The teacher's desk, wider and with drawers.
void teacherDesk(MeshBuilder& m, Vec3 at, float yaw);
/// A green board with a wooden frame, a chalk ledge and a little writing, `width` wide.
void blackboard(MeshBuilder& m, Vec3 at, float yaw, float width);
/// A row of open cubbies, `cols` by `rows`, its back to the wall; a few hold bags.
void cubbies(MeshBuilder& m, Vec3 at, float yaw, float width, float height, int cols, int rows,
             uint32_t seed);
/// Tall metal lockers or shoe boxes: doors with a handle and vents.
void lockers(MeshBuilder& m, Vec3 at, float yaw, float width, float height, int cols, int rows, Color color);
/// A bench of wooden slats on iron ends; the sitter faces +Z. Without a back it stands flat
/// against a wall, 0.4 m deep.
void bench(MeshBuilder& m, Vec3 at, float yaw, float length = 1.6f, bool back = true);
/// A round wall clock at `at` (its middle), its face lit so it reads at a glance. Without
/// `hourHand` its hour hand is left for a clock that keeps time (clockHourHand).
void wallClock(Sitework& w, Vec3 at, float yaw, float radius, bool hourHand = true);
/// The hour hand of such a clock as an object of its own under `clock` (an object at the clock's
/// middle, turned by its yaw): it points at twelve, turning about the clock's local Z.
Object& clockHourHand(Scene& scene, Object& clock, float radius);
/// A printed poster or notice: a paper with a few bold shapes on it.
void poster(MeshBuilder& m, Vec3 at, float yaw, float width, float height, uint32_t seed);
/// A cork notice board with papers pinned to it.
void noticeBoard(MeshBuilder& m, Vec3 at, float yaw, float width, float height, uint32_t seed);
/// A name board: a lit plate in a wooden frame with a line of brush-stroke letters, its middle
/// at `at`. Vertical when taller than wide (the gate's plate), read top to bottom.
void nameBoard(Sitework& w, Vec3 at, float yaw, float width, float height, const std::string& text = {});
/// A curtain hanging in folds from `top` down to `bottom`, `width` wide.
void curtain(MeshBuilder& m, Vec3 at, float yaw, float width, float bottom, float top, Color color);
/// A ceiling lamp: a flat bright panel in a thin frame, hanging from a ceiling at `at`.
void ceilingLight(Sitework& w, Vec3 at, float yaw, float length);

/// A plant in a clay pot, `height` tall in all, standing at `at`.
void pottedPlant(MeshBuilder& m, Vec3 at, float height, uint32_t seed);

/// A table of four legs under a top, `size` wide (x), high and deep (z).
void table(MeshBuilder& m, Vec3 at, float yaw, Vec3 size, Color top);
/// A wooden bookcase against a wall (or, with `twoSided`, standing free with books both ways),
/// `width` wide and `height` tall, its shelves full of books of many colours.
void bookshelf(MeshBuilder& m, Vec3 at, float yaw, float width, float height, uint32_t seed,
               bool twoSided = false);
/// An upright piano, its keyboard toward +Z, and its stool.
void piano(MeshBuilder& m, Vec3 at, float yaw);
/// A music stand, its desk toward the player at +Z.
void musicStand(MeshBuilder& m, Vec3 at, float yaw);
/// A kitchen counter of cupboards under a worktop, its front toward +Z, `length` long; with a
/// stove of four rings on it, or a sink with a tap let into it.
void counter(Sitework& w, Vec3 at, float yaw, float length, bool stove, bool sink);
/// A washbasin on a ledge with a tap, and a mirror on the wall above it; the user faces +Z.
void basinWithMirror(Sitework& w, Vec3 at, float yaw);
/// A toilet stall: two side panels and a door stood ajar, its open side toward +Z.
void stall(MeshBuilder& m, Vec3 at, float yaw, float width, float depth);
/// A padded sofa, the sitter facing +Z.
void sofa(MeshBuilder& m, Vec3 at, float yaw, float length, Color color);
/// Papers, a mug and a closed laptop on a desk top at `top` (the desk's middle at that height).
void deskThings(MeshBuilder& m, Vec3 top, float yaw, uint32_t seed);
/// A basketball hoop on a post, the board facing +Z.
void basketballHoop(MeshBuilder& m, Vec3 at, float yaw);
/// A vaulting box of stacked padded tiers.
void vaultingBox(MeshBuilder& m, Vec3 at, float yaw);
/// A gym mat lying on the floor, `size` across in x and z.
void gymMat(MeshBuilder& m, Vec3 at, float yaw, Vec2 size, Color color);
/// A rack of garden tools on a wall: rakes, a hoe and a watering can below.
void toolRack(MeshBuilder& m, Vec3 at, float yaw, float width);
/// A workbench against a wall, its front toward +Z.
void workbench(MeshBuilder& m, Vec3 at, float yaw, float length);
/// A stack of split logs and the chopping block beside it.
void woodpile(MeshBuilder& m, Vec3 at, float yaw);
/// A brick incinerator with its iron door and chimney, the door toward +Z.
void incinerator(MeshBuilder& m, Vec3 at, float yaw);

/// Colours the school uses for its fittings.
namespace palette {
inline const Color wood = Color::hex("#C9965F");
inline const Color lightWood = Color::hex("#DDB88C");
inline const Color metal = Color::hex("#8E9AAF");
inline const Color iron = Color::hex("#5D6478");
inline const Color ink = Color::hex("#33243A");
inline const Color paper = Color::hex("#FFF9EF");
}  // namespace palette

}  // namespace tov::kit
