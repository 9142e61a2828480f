#pragma once
// How a hair style is put together: a cap over the skull, a fringe, locks at the sides, a back
// that gives the silhouette, and tails, braids and buns tied on. A style is a row of choices; the
// parts are lofted from it at each level of detail. Not for use outside the hair files.

#include <string>
#include <vector>

#include "content/kit/figure_parts.h"
#include "content/kit/wardrobe.h"

namespace tov::kit {

enum class Fringe { Parted, Blunt, Swept, Boyish, Spiky, Quiff, Messy, None };
enum class SideLocks { Long, Cheek, Short, None };
enum class Back { None, Nape, Pixie, Short, Messy, Spiky, Bob, Shoulder, Long, Hime, Wavy };

/// A bunch of hair tied at a point of the head and hanging on a chain of bones.
struct Tail {
    Vec2 tie;  ///< where it is tied: (lon, lat) degrees on the head
    /// Which way it leaves the tie, in the figure's frame (unnormalized; it then falls).
    Vec3 out{0, 0.3f, -1};
    float length = 0.4f;  ///< metres, tie to tip, at 1.6 m
    float width = 0.13f;  ///< metres across near the tie
    bool braid = false;
    enum class Tie { Bow, Band, Ribbon } knot = Tie::Band;
    const char* bone = "Tail";  ///< its bones are named this, numbered from 1
};

/// A knot of hair wound round on the head at (lon, lat), `radius` metres.
struct Bun {
    Vec2 at;
    float radius = 0.045f;
    bool band = true;
};

struct HairStyle {
    const char* name;
    Fringe fringe = Fringe::Parted;
    SideLocks sides = SideLocks::Long;
    Back back = Back::Bob;
    float volume = 1;  ///< how far the cap stands off the skull, relative
    std::vector<Tail> tails;
    std::vector<Bun> buns;
    bool tintable = false;
};

/// Every style, girls' then boys'.
const std::vector<HairStyle>& hairStyleTable();

/// A chain of the piece's own bones, its joints at rest (root first, at the standard height).
struct HairChain {
    std::string name;
    std::vector<Vec3> joints;
    int first = 0;  ///< index of its first bone among the piece's own bones
};
inline constexpr int kTailBones = 4, kBackBones = 3;

/// What every part of one style is lofted with.
struct HairJob {
    FigureMeshBuilder& b;
    const PartContext& c;
    const HairStyle& style;
    int level = 0;
    /// The chains in the order of `hairChains`: tails first, then the back's.
    std::vector<HairChain> chains;
    /// Which of the ties at the head (a tail's bow or band, a bun's band) the job lofts: the hair
    /// is made without them and they alone are made apart, so that a hat can hide them.
    enum class HeadTies { With, Without, Only } headTies = HeadTies::With;
    bool tiesOnly() const { return headTies == HeadTies::Only; }
    bool withHeadTies() const { return headTies != HeadTies::Without; }
    bool far() const { return level > 0; }
    /// A count for this level: `fine` close up, `mid` at a few metres, `least` far off.
    int pick(int fine, int mid, int least) const { return level == 0 ? fine : level == 1 ? mid : least; }
    /// Sections along a lock and points round it: `rings` and `around` close up, few further off.
    void detail(Lock& l, int rings, int around) const {
        l.rings = pick(rings, 3, 3);  // three or fewer are kept as they are, never thinned to two
        l.around = pick(around, 4, 3);
    }
};

/// The style's chains of bones: one per tail, then those of a back long enough to swing.
std::vector<HairChain> hairChains(const HairStyle& style, const PartContext& c);
/// Where a tail's axis runs at rest, tie first.
std::vector<Vec3> tailAxis(const PartContext& c, const Tail& tail);
/// The bones of `chain` at `u` (0 its root, 1 its tip), the root eased in from the head.
Skin chainSkin(const HairChain& chain, float u);

void addCap(HairJob& job);
void addFringe(HairJob& job);
void addSideLocks(HairJob& job);
void addBack(HairJob& job);
void addTails(HairJob& job);
void addBuns(HairJob& job);
/// A bow, band or ribbon round a tail tied at `at`, leaving the head along `out`. Ties are white
/// in the mesh and take the look's tie colour from the hair picture.
void addTie(HairJob& job, Vec3 at, Vec3 out, Tail::Tie kind, float size);

/// The chains of a back long enough to swing, appended to `chains`, their bones from `first` on.
void addBackChains(const HairStyle& style, const PartContext& c, int first, std::vector<HairChain>& chains);
/// `p` pushed out of the torso (below the neck) until it is `margin` metres off it.
Vec3 clearOfBody(const PartContext& c, Vec3 p, float margin);

/// Lat/lon of a point relative to the head's centre, degrees.
Vec2 headAngles(const PartContext& c, Vec3 p);
/// Which way hair stands off the skull at (lon, lat): outward from the head's middle.
Vec3 hairNormal(const PartContext& c, float lon, float lat);
/// Lifts `p` out along the head's radial line until it is `clearance` metres off the skull.
Vec3 offSkull(const PartContext& c, Vec3 p, float clearance);

}  // namespace tov::kit
