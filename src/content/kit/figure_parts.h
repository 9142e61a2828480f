#pragma once
// The parts a figure's mesh is lofted from, each added to one builder. Shared by the body, head,
// hair and clothes files; not for use outside the figure kit.

#include "content/kit/figure.h"
#include "content/kit/figure_mesh.h"

namespace tov::kit {

/// What every part needs: the look, the skeleton at rest, and the scale of this figure to the
/// 1.6 m girl the measurements below are taken from.
struct PartContext {
    const FigureLook& look;
    const std::vector<BoneSpec>& bones;
    float k = 1;      ///< height / 1.6 m
    float girth = 1;  ///< widths of the body: 1 for girls, more for boys and adults

    Vec3 at(int bone) const { return bones[size_t(bone)].position; }
    /// A point of the 1.6 m girl, scaled to this figure.
    Vec3 p(float x, float y, float z = 0) const { return Vec3{x, y, z} * k; }
};

/// Side of a limb: -1 left (-X), +1 right.
using Side = float;

/// Axes of a cross-section whose sweep runs along `along`: a side axis close to `preferSide`
/// and a front axis close to `preferFront`.
void sectionAxes(Vec3 along, Vec3 preferSide, Vec3 preferFront, Vec3& side, Vec3& front);
/// Rings that round off a limb's end beyond `base`, `depth` metres out along `out`.
void dome(std::vector<Ring>& rings, const Ring& base, Vec3 out, float depth, int steps, bool before);

/// A point on the torso's surface (girl's metres in, figure metres out) at `angle` degrees round
/// from the front toward the figure's right, lifted `offset` metres off it.
Vec3 torsoSurface(const PartContext& c, float angle, float y, float offset);

void addTorso(FigureMeshBuilder& b, const PartContext& c);
void addLeg(FigureMeshBuilder& b, const PartContext& c, Side side);
void addArm(FigureMeshBuilder& b, const PartContext& c, Side side);
void addHand(FigureMeshBuilder& b, const PartContext& c, Side side);
void addShoe(FigureMeshBuilder& b, const PartContext& c, Side side);
/// The middle of the head at the eye line, and its surface at `lon` degrees round from the front
/// toward the right and `lat` degrees up from the eye line, with the normal the head is shaded by.
Vec3 headCenter(const PartContext& c);
Vec3 headPoint(const PartContext& c, float lon, float lat);
Vec3 headNormal(const PartContext& c, float lon, float lat);

/// The head, its vertices mapped to the face picture on its front.
void addHead(FigureMeshBuilder& b, const PartContext& c);
void addHair(FigureMeshBuilder& b, const PartContext& c);
/// The eyelids, open; `closing` gets each lid vertex and how far it moves as the eye shuts.
void addLids(FigureMeshBuilder& b, const PartContext& c, std::vector<std::pair<uint32_t, Vec3>>& closing);
/// What gives the style its silhouette from behind: a ponytail, a bob, long hair.
void addHairBack(FigureMeshBuilder& b, const PartContext& c);
/// The hair's colour at a point, with its lighter band.
Color hairAt(const PartContext& c, Vec3 p);
/// Where the joints of the ponytail's chain lie at rest, root (at the tie) first.
std::vector<Vec3> ponytailJoints(const PartContext& c);
inline constexpr int kPonytailBones = 4;
void addSkirt(FigureMeshBuilder& b, const PartContext& c);
void addCollar(FigureMeshBuilder& b, const PartContext& c);
void addRibbon(FigureMeshBuilder& b, const PartContext& c);

/// A tapered lock (of hair, of a ribbon's tail) along the curve through `path`: lens-shaped in
/// section, `width` wide and `thickness` thick at its root, narrowing to a point; its flat side
/// faces `facing(t)`. Every vertex takes `skin` and the colour `paint(t, across)`.
struct Lock {
    std::vector<Vec3> path;
    float width = 0.03f, thickness = 0.008f;
    float taper = 1;  ///< 1 narrows to a point; less leaves a blunt end
    std::function<Vec3(float t, Vec3 at)> facing;
    std::function<Color(float t, Vec3 at)> paint;
    Skin skin;
    int rings = 8, around = 6;
    /// Width along the lock, 0..1 of `width`; the default swells a little then tapers.
    std::function<float(float t)> profile;
    /// Bones along the lock (a tail that swings), in place of `skin`.
    std::function<Skin(float t)> skinAlong;
};
void addLock(FigureMeshBuilder& b, const Lock& lock);
/// A lock lying on the head from (lon, lat) to (lon2, lat2) in degrees, `lift` metres off the
/// skull, then falling straight down for `fall` metres; `width` metres wide at its root. Its flat
/// side faces out from the head, turned toward `turnToward` (side locks face forward).
Lock headLock(const PartContext& c, Vec2 from, Vec2 to, float lift, float fall, float width,
              Vec3 turnToward = Vec3{0});

}  // namespace tov::kit
