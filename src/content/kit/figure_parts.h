#pragma once
// The parts a figure's mesh is lofted from, each added to one builder. Shared by the body, head,
// hair and clothes files; not for use outside the figure kit.

#include "content/kit/face.h"
#include "content/kit/figure.h"
#include "content/kit/figure_mesh.h"

namespace tov::kit {

/// The colours the parts are lofted in. Meshes are shared by every figure of a build, so the
/// colours that change from figure to figure are not here: skin vertices are painted `skin`
/// (white) and take the skin from the face picture at kSkinUv; hair is white and takes its
/// colour from the hair picture.
struct PartLook {
    Build build = Build::Girl;
    Color skin{1, 1, 1, 1};
    Color hair{1, 1, 1, 1};
    Color lash = Color::hex("#2A2030");  ///< the lids' closing line
    Color hairTie = Color::hex("#D6283F");
    Color blouse = Color::hex("#FAFAFF");
    Color uniform = Color::hex("#2F3A66");  ///< collar, cuffs, skirt, shorts
    Color stripe = Color::hex("#FFFFFF");   ///< the line along the collar's edge
    Color ribbon{1, 1, 1, 1};               ///< white: the look's ribbon colour comes through its material
    Color socks = Color::hex("#2A3158");
    Color shoes = Color::hex("#7A4A31");
    bool skirt = true;  ///< girls' legs under a skirt; others' under trousers
};
PartLook partLook(Build build);

/// A texel of the face picture that is plain skin (on the forehead, away from every feature).
inline const Vec2 kSkinUv{6 / kFaceSize, 30 / kFaceSize};

/// The hair picture: its first two rows are white (for ties and bands); the rest is the hair's
/// own colour but for a short ramp up to the highlight near the far end. Most of it being the
/// hair's colour keeps its averages, which show far off, that colour rather than a paler one.
inline constexpr int kHairPictureRows = 64;
inline constexpr float kHairPlainV = 2.0f / kHairPictureRows;
/// The row unlit hair looks up, kept a few rows clear of the ramp so that the picture's smaller
/// copies, each row an average of several, still give the hair's colour there.
inline constexpr float kHairBaseRow = 44;
/// The ramp: the hair's colour at its first row, the highlight's at its last.
inline constexpr float kHairRampFrom = 47, kHairRampRows = 8;
inline const Vec2 kHairPlainUv{0.03f, 1.0f / kHairPictureRows};
/// Where a hair vertex with this much highlight (0..1) at `strand` round the head looks up:
/// row centres, so that filtering between them blends the colours; the faintest highlight
/// falls short of the ramp and shows none, leaving the band a little narrower than its share.
inline Vec2 hairUv(float strand, float highlight) {
    float top = kHairRampFrom + kHairRampRows;
    return {strand, (kHairBaseRow + 0.5f + (top - kHairBaseRow) * clamp01(highlight)) / kHairPictureRows};
}

/// What every part needs: the colours, the skeleton at rest, and the scale of this figure to the
/// 1.6 m girl the measurements below are taken from.
struct PartContext {
    const PartLook& look;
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

/// The parts of the body an outfit may hide (FigurePiece::covers), as bits of one mask.
namespace cover {
inline constexpr unsigned Torso = 1, Arms = 2, Thighs = 4, Legs = 8, All = 15;
}
/// The mask of these part names; an unknown name logs an error.
unsigned coverMask(const std::vector<std::string>& parts);

/// The body's parts; those `covered` are left out, closed off just inside the cloth over them.
void addTorso(FigureMeshBuilder& b, const PartContext& c, bool covered = false);
void addLeg(FigureMeshBuilder& b, const PartContext& c, Side side, unsigned covered = 0);
void addArm(FigureMeshBuilder& b, const PartContext& c, Side side, bool covered = false);
void addHand(FigureMeshBuilder& b, const PartContext& c, Side side);
void addShoe(FigureMeshBuilder& b, const PartContext& c, Side side);
/// The middle of the head at the eye line, and its surface at `lon` degrees round from the front
/// toward the right and `lat` degrees up from the eye line, with the normal the head is shaded by.
Vec3 headCenter(const PartContext& c);
Vec3 headPoint(const PartContext& c, float lon, float lat);
/// How much longer than a student's a build's face is below the eyes: grown-ups' are longer.
float faceLength(Build build);
Vec3 headNormal(const PartContext& c, float lon, float lat);

/// The head, its vertices mapped to the face picture on its front.
void addHead(FigureMeshBuilder& b, const PartContext& c);
/// Hair vertices are lofted with their look-up into the hair picture in their colour: red the
/// highlight's share, green the shade; an alpha of kHairMark marks them. finishHair turns that
/// into texture coordinates under a white vertex colour, so one mesh serves every colour.
inline constexpr float kHairMark = 0.5f;
inline Color hairMark(float highlight, float shade = 1) { return {highlight, shade, 0, kHairMark}; }
void finishHair(Mesh& mesh);
/// The hair at a point, marked as above, with its lighter band round the head.
Color hairAt(const PartContext& c, Vec3 p);
/// The uniform's cloth over the body: the blouse and its sleeves; shorts under a skirt or trousers.
void addBlouse(FigureMeshBuilder& b, const PartContext& c);
void addLegCloth(FigureMeshBuilder& b, const PartContext& c, Side side, bool trousers);

/// A tapered lock (of hair, of a ribbon's tail) along the curve through `path`: lens-shaped in
/// section, `width` wide and `thickness` thick at its root, narrowing to a point; its flat side
/// faces `facing(t)`. Every vertex takes `skin` and the colour `paint(t, across)`.
struct Lock {
    std::vector<Vec3> path;
    float width = 0.03f, thickness = 0.008f;
    float taper = 1;  ///< 1 narrows to a point; less leaves a blunt end
    std::function<Vec3(float t, Vec3 at)> facing;
    std::function<Color(float t, Vec3 at)> paint;
    /// Paint each vertex where it lies rather than each section at its middle: a colour that
    /// belongs to the head (the highlight band round it) then runs on across every lock as one
    /// smooth line instead of breaking into the shapes of each lock's sections.
    bool paintPoints = false;
    Skin skin;
    int rings = 8, around = 6;
    /// Width along the lock, 0..1 of `width`; the default swells a little then tapers.
    std::function<float(float t)> profile;
    /// Bones along the lock (a tail that swings), in place of `skin`.
    std::function<Skin(float t)> skinAlong;
    /// The normal of the smooth mass of hair the lock belongs to, at a point (optional). The lock's
    /// normals lean `shellShare` of the way to it, so that neighbouring locks shade as one sheet
    /// and only their outlines and tips part them, as drawn hair does.
    std::function<Vec3(Vec3 at)> shell;
    float shellShare = 0.7f;
};
/// The smooth mass of hair round the head: out from its middle above the eyes, and below them
/// mostly sideways, as hair hanging past the face and down the back does.
Vec3 hairShell(const PartContext& c, Vec3 at);
void addLock(FigureMeshBuilder& b, const Lock& lock);
/// A lock lying on the head from (lon, lat) to (lon2, lat2) in degrees, `lift` metres off the
/// skull, then falling straight down for `fall` metres; `width` metres wide at its root. Its flat
/// side faces out from the head, turned toward `turnToward` (side locks face forward).
Lock headLock(const PartContext& c, Vec2 from, Vec2 to, float lift, float fall, float width,
              Vec3 turnToward = Vec3{0});

}  // namespace tov::kit

namespace tov::kit {

/// The colours, skeleton and context every piece of a build is lofted with, made once.
struct BuildParts {
    PartLook look;
    std::vector<BoneSpec> bones;
    std::unique_ptr<PartContext> context;
};
const BuildParts& buildParts(Build build);
/// How much of each section a level of detail keeps.
float levelDetail(int level);
/// A mesh of one piece on the build's skeleton at its standard height, lofted by `add`.
MeshPtr loftPiece(const std::string& name, Build build, int level,
                  const std::function<void(FigureMeshBuilder&, const PartContext&)>& add);
/// The body: skin, neck, hands, legs, socks and shoes, shared by every figure of the build, less
/// the parts in the `covered` mask (see cover).
MeshPtr bodyMesh(Build build, int level, unsigned covered = 0);

}  // namespace tov::kit
