// The hair styles as rows of choices. From behind, where the player most often sees the cast, each
// has its own outline: where its tails are tied and how they fall, how long the back is and how
// its ends are cut.
#include "content/kit/hair_parts.h"

namespace tov::kit {

namespace {

// The name is kept as a bare pointer, so pass a string literal, which outlives the table. The
// tail's chain takes this name and its bones add a number from 1: "TailL" gives "TailL1" to
// "TailL4".
Tail tail(Vec2 tie, Vec3 out, float length, float width, Tail::Tie knot, const char* bone,
          bool braid = false) {
    Tail t;
    t.tie = tie;
    t.out = out;
    t.length = length;
    t.width = width;
    t.knot = knot;
    t.bone = bone;
    t.braid = braid;
    return t;
}

// Row order is part of the contract: the first twelve rows are the girls' and the rest the boys',
// and the name lists below split the table at that index. A row's name is also the key `hairPiece`
// looks up, taking the first match, so a second row of the same name would never be reached.
std::vector<HairStyle> makeStyles() {
    using F = Fringe;
    using S = SideLocks;
    using B = Back;
    using K = Tail::Tie;
    std::vector<HairStyle> s;
    // Girls. The player's: high at the crown, a red bow, falling to the shoulder blades.
    s.push_back({"Ponytail",
                 F::Parted,
                 S::Long,
                 B::None,
                 1.0f,
                 {tail({180, 32}, {0, 0.35f, -1}, 0.4f, 0.15f, K::Bow, "Ponytail")},
                 {},
                 true});
    s.push_back({"Bob", F::Blunt, S::Cheek, B::Bob, 1.3f, {}, {}, true});
    s.push_back({"Long", F::Parted, S::Long, B::Long, 1.0f, {}, {}, true});
    // A pair is mirrored by negating both the longitude and the x of the leaving direction. Each
    // tail needs its own bone name, or the two chains would give the piece bones of the same
    // names.
    s.push_back({"TwinTails",
                 F::Blunt,
                 S::Long,
                 B::Nape,
                 1.0f,
                 {tail({-128, 40}, {-0.3f, 0.5f, -0.9f}, 0.42f, 0.12f, K::Band, "TailL"),
                  tail({128, 40}, {0.3f, 0.5f, -0.9f}, 0.42f, 0.12f, K::Band, "TailR")},
                 {},
                 true});
    // Leaving almost straight down (y about -0.98 once normalized) puts this tail on the branch of
    // `tailAxis` that lies along the back.
    s.push_back({"Braid",
                 F::Swept,
                 S::Short,
                 B::Nape,
                 1.0f,
                 {tail({180, -18}, {0, -1, -0.2f}, 0.4f, 0.075f, K::Band, "Braid", true)},
                 {},
                 true});
    s.push_back(
        {"Buns", F::Parted, S::Short, B::Nape, 1.0f, {}, {{{-140, 58}, 0.05f}, {{140, 58}, 0.05f}}, true});
    s.push_back({"Pixie", F::Swept, S::Short, B::Pixie, 0.85f, {}, {}, true});
    s.push_back({"SideTail",
                 F::Swept,
                 S::Long,
                 B::Nape,
                 1.0f,
                 {tail({132, 16}, {0.6f, 0.2f, -0.8f}, 0.36f, 0.11f, K::Ribbon, "SideTail")},
                 {},
                 true});
    s.push_back({"Hime", F::Blunt, S::Cheek, B::Hime, 1.0f, {}, {}, true});
    s.push_back({"Wavy", F::Parted, S::Long, B::Wavy, 1.2f, {}, {}, true});
    s.push_back({"LowTails",
                 F::Parted,
                 S::Short,
                 B::Nape,
                 1.0f,
                 {tail({-150, -14}, {-0.6f, -0.2f, -0.8f}, 0.3f, 0.1f, K::Band, "LowTailL"),
                  tail({150, -14}, {0.6f, -0.2f, -0.8f}, 0.3f, 0.1f, K::Band, "LowTailR")},
                 {},
                 true});
    // The bun has its band switched off and there are no tails, so `makeHair` lofts no separate
    // ties for this style.
    s.push_back({"HalfUp", F::Swept, S::Long, B::Shoulder, 1.05f, {}, {{{180, 50}, 0.035f, false}}, true});
    // Boys.
    s.push_back({"Short", F::Boyish, S::None, B::Short, 1.0f, {}, {}, true});
    s.push_back({"Spiky", F::Spiky, S::None, B::Spiky, 1.1f, {}, {}, true});
    s.push_back({"Parted", F::Swept, S::Short, B::Short, 0.95f, {}, {}, true});
    s.push_back({"Messy", F::Messy, S::Short, B::Messy, 1.15f, {}, {}, true});
    s.push_back({"Buzz", F::None, S::None, B::None, 0.3f, {}, {}, false});
    s.push_back({"Swept", F::Quiff, S::None, B::Short, 1.0f, {}, {}, true});
    return s;
}

}  // namespace

// Built once, on the first call, and constant from then on, so references to its rows and names
// stay valid while the program runs.
const std::vector<HairStyle>& hairStyleTable() {
    static const std::vector<HairStyle> styles = makeStyles();
    return styles;
}

const std::vector<std::string>& girlHairStyles() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        // The 12 must match the number of girls' rows and the start index in `boyHairStyles`: a
        // girls' row added above without changing both would push "HalfUp" into the boys' list.
        for (size_t i = 0; i < 12; ++i) out.push_back(hairStyleTable()[i].name);
        return out;
    }();
    return names;
}

const std::vector<std::string>& boyHairStyles() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        // Runs to the end of the table, so a boys' row appended there is picked up by itself.
        for (size_t i = 12; i < hairStyleTable().size(); ++i) out.push_back(hairStyleTable()[i].name);
        return out;
    }();
    return names;
}

}  // namespace tov::kit
