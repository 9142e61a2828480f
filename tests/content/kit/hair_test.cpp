// The hair styles: each builds at every level within its share of the figure's triangles, skinned
// to bones that exist and facing outward; it covers the skull without hiding the eyes; the styles
// that swing hang on chains that stay clear of the body while the figure walks and runs; and the
// strand pictures take any colour.
#include <map>

#include "content/kit/face.h"
#include "content/kit/figure_parts.h"
#include "content/kit/wardrobe.h"
#include "figure_fixture.h"
#include "platform/animation/clip_player.h"

namespace tov::test {
namespace {

constexpr kit::Build kBuilds[] = {kit::Build::Girl, kit::Build::Boy, kit::Build::Adult};
/// Triangles, by level: close up the hair is a third of the face's picture and takes the
/// segments that keep its outline and crown smooth; further off it must be light, and far off
/// little more than a shell with its tails.
constexpr size_t kBudget[kit::kFigureLevels] = {2000, 400, 100};

std::vector<std::string> allStyles() {
    std::vector<std::string> out = kit::girlHairStyles();
    out.insert(out.end(), kit::boyHairStyles().begin(), kit::boyHairStyles().end());
    return out;
}

const kit::PartContext& context(kit::Build build) { return *kit::buildParts(build).context; }

/// The triangles of a mesh grouped into pieces that share vertices (one lock, the cap, a bow).
std::vector<std::vector<size_t>> connectedPieces(const Mesh& m) {
    std::vector<size_t> root(m.positions.size());
    for (size_t v = 0; v < root.size(); ++v) root[v] = v;
    auto find = [&](size_t v) {
        while (root[v] != v) v = root[v] = root[root[v]];
        return v;
    };
    for (size_t i = 0; i < m.indices.size(); i += 3)
        for (int k = 1; k < 3; ++k) root[find(m.indices[i + size_t(k)])] = find(m.indices[i]);
    std::map<size_t, std::vector<size_t>> pieces;
    for (size_t i = 0; i < m.indices.size(); i += 3) pieces[find(m.indices[i])].push_back(i);
    std::vector<std::vector<size_t>> out;
    for (auto& [r, tris] : pieces) out.push_back(std::move(tris));
    return out;
}

TEST(HairStyles, TwelveForGirlsSixForBoysEachItsOwn) {
    EXPECT_EQ(kit::girlHairStyles().size(), 12u);
    EXPECT_EQ(kit::boyHairStyles().size(), 6u);
    std::vector<std::string> styles = allStyles();
    for (const char* kept : {"Ponytail", "Bob", "Long", "Short"})
        EXPECT_NE(std::find(styles.begin(), styles.end(), kept), styles.end()) << kept;
    // No two styles may share a mesh: each must be its own silhouette.
    std::map<size_t, std::string> seen;
    for (const std::string& style : styles) {
        const kit::FigurePiece* piece = kit::hairPiece(style, kit::Build::Girl);
        ASSERT_NE(piece, nullptr) << style;
        Vec3 sum{0};
        for (Vec3 p : piece->levels[0]->positions) sum += p;
        auto key = size_t(std::lround(double(sum.x + 3 * sum.y + 7 * sum.z) * 1000));
        EXPECT_TRUE(seen.emplace(key, style).second) << style << " looks built like " << seen[key];
    }
}

TEST(HairStyles, EveryLevelWithinBudgetSkinnedAndOutwardFacing) {
    for (kit::Build build : kBuilds)
        for (const std::string& style : allStyles()) {
            const kit::FigurePiece* piece = kit::hairPiece(style, build);
            ASSERT_NE(piece, nullptr);
            size_t bones = size_t(kit::BoneCount) + piece->bones.size();
            for (int level = 0; level < kit::kFigureLevels; ++level) {
                SCOPED_TRACE(style + " level " + std::to_string(level));
                const Mesh& m = *piece->levels[size_t(level)];
                size_t triangles = m.indices.size() / 3;
                EXPECT_GT(triangles, 20u);
                EXPECT_LE(triangles, kBudget[level]);
                if (level > 0) EXPECT_LT(triangles, piece->levels[size_t(level - 1)]->indices.size() / 3);
                ASSERT_EQ(m.boneWeights.size(), m.positions.size());
                for (size_t v = 0; v < m.positions.size(); ++v) {
                    Vec4 w = m.boneWeights[v];
                    ASSERT_NEAR(w.x + w.y + w.z + w.w, 1.0f, 1e-4f) << "vertex " << v;
                    for (int k = 0; k < 4; ++k)
                        if (w[k] > 0) ASSERT_LT(m.boneIndices[v][size_t(k)], bones) << "vertex " << v;
                }
                // Each closed piece encloses a positive volume (its faces point out of it); the
                // open cap faces away from the middle of the head.
                Vec3 centre = kit::headCenter(context(build));
                for (const auto& tris : connectedPieces(m)) {
                    double volume = 0, away = 0;
                    Vec3 mid{0};
                    for (size_t i : tris) mid += m.positions[m.indices[i]] / float(tris.size());
                    for (size_t i : tris) {
                        Vec3 a = m.positions[m.indices[i]] - mid, b = m.positions[m.indices[i + 1]] - mid,
                             c = m.positions[m.indices[i + 2]] - mid;
                        Vec3 n = glm::cross(b - a, c - a);
                        volume += double(glm::dot(a, glm::cross(b, c)));
                        away += double(glm::dot(n, (a + b + c) / 3.0f + mid - centre));
                    }
                    EXPECT_TRUE(volume > 0 || away > 0)
                        << "a piece of " << tris.size() << " triangles faces in";
                }
            }
        }
}

/// Rays out from the middle of the head through the skull at (lon, lat): how many of them hit
/// no hair, of those tried.
int bareRays(const Mesh& m, const kit::PartContext& c, const std::vector<Vec2>& at) {
    int bare = 0;
    Vec3 o = kit::headCenter(c);
    for (Vec2 ll : at) {
        Vec3 d = normalized(kit::headPoint(c, ll.x, ll.y) - o);
        bool hit = false;
        for (size_t i = 0; i < m.indices.size() && !hit; i += 3) {
            Vec3 a = m.positions[m.indices[i]], e1 = m.positions[m.indices[i + 1]] - a,
                 e2 = m.positions[m.indices[i + 2]] - a;
            Vec3 p = glm::cross(d, e2);
            float det = glm::dot(e1, p);
            if (std::abs(det) < 1e-12f) continue;
            Vec3 s = o - a;
            float u = glm::dot(s, p) / det, v = glm::dot(d, glm::cross(s, e1)) / det;
            hit = u >= 0 && v >= 0 && u + v <= 1 && glm::dot(e2, glm::cross(s, e1)) / det > 0;
        }
        bare += !hit;
    }
    return bare;
}

TEST(HairStyles, CoverTheCrownTemplesAndNapeButNotTheEyes) {
    // The crown and the parting, the temples above the ears and the back of the head down to
    // the nape must all be under hair.
    std::vector<Vec2> covered;
    for (float lon = -180; lon < 180; lon += 15)
        for (float lat = 50; lat <= 88; lat += 12) covered.push_back({lon, lat});
    for (float lon : {-75.0f, -65.0f, 65.0f, 75.0f}) covered.push_back({lon, 36});
    for (float lon = 120; lon <= 240; lon += 20)
        for (float lat = -10; lat <= 40; lat += 10) covered.push_back({lon, lat});
    for (const std::string& style : allStyles())
        for (kit::Build build : kBuilds)
            for (int level = 0; level < 2; ++level) {
                SCOPED_TRACE(style + " level " + std::to_string(level));
                EXPECT_EQ(
                    bareRays(*kit::hairPiece(style, build)->levels[size_t(level)], context(build), covered),
                    0);
            }
    // Each eye, from its lash to below its middle, stays clear of every lock.
    for (const std::string& style : allStyles()) {
        const kit::PartContext& c = context(kit::Build::Girl);
        const Mesh& m = *kit::hairPiece(style, kit::Build::Girl)->levels[0];
        Vec3 centre = kit::headCenter(c);
        for (Vec3 p : m.positions) {
            Vec3 rel = (p - centre) / c.k;
            bool inFront = rel.z > 0.05f, overEye = std::abs(std::abs(rel.x) - 0.037f) < 0.015f;
            ASSERT_FALSE(inFront && overEye && rel.y > -0.012f && rel.y < 0.019f)
                << style << " hides an eye at " << rel.x << ", " << rel.y;
        }
    }
}

/// Every vertex of a mesh and the middle of every edge: where a surface cuts through another.
std::vector<Vec3> cornersAndEdges(const Mesh& m) {
    std::vector<Vec3> out = m.positions;
    for (size_t i = 0; i < m.indices.size(); i += 3)
        for (size_t k = 0; k < 3; ++k)
            out.push_back((m.positions[m.indices[i + k]] + m.positions[m.indices[i + (k + 1) % 3]]) * 0.5f);
    return out;
}

/// The longitude and latitude (degrees) of a direction from the head's middle.
Vec2 anglesOf(Vec3 rel) {
    return {std::atan2(rel.x, rel.z) * kRad2Deg,
            std::atan2(rel.y, std::sqrt(rel.x * rel.x + rel.z * rel.z)) * kRad2Deg};
}

/// How far the skull reaches from its middle toward `rel`. The head's surface is laid out by
/// angles that only roughly point along the ray (below the eyes it is made of level sections),
/// so the angles are corrected until the surface's point lies on the ray.
float skullReach(const kit::PartContext& c, Vec3 rel) {
    const Vec3 centre = kit::headCenter(c);
    const Vec2 want = anglesOf(rel);
    Vec2 at = want;
    for (int i = 0; i < 12; ++i) {
        Vec2 miss = want - anglesOf(kit::headPoint(c, at.x, at.y) - centre);
        miss.x = std::remainder(miss.x, 360.0f);
        at = glm::clamp(at + miss, Vec2{-360, -90}, Vec2{360, 90});
    }
    return distance(kit::headPoint(c, at.x, at.y), centre);
}

TEST(HairStyles, StayOutsideTheSkull) {
    for (kit::Build build : kBuilds) {
        const kit::PartContext& c = context(build);
        Vec3 centre = kit::headCenter(c);
        for (const std::string& style : allStyles())
            for (int level = 0; level < kit::kFigureLevels; ++level)
                for (Vec3 p : cornersAndEdges(*kit::hairPiece(style, build)->levels[size_t(level)])) {
                    Vec3 rel = p - centre;
                    float lon = anglesOf(rel).x, lat = anglesOf(rel).y;
                    float skull = skullReach(c, rel);
                    // Further off the head is drawn coarser too, its own flat triangles up to about 4 mm
                    // inside the curve at a few metres; the hair may come as close to the curve there.
                    const float margin[kit::kFigureLevels] = {0.002f, -0.004f, -0.015f};
                    ASSERT_GE(glm::length(rel), skull + margin[level] * c.k)
                        << style << " level " << level << " dips into the skull at lon " << lon << " lat "
                        << lat;
                }
    }
}

TEST(HairStyles, AnUnknownStyleIsReported) {
    log::resetErrorCount();
    EXPECT_EQ(kit::hairPiece("Mohawk", kit::Build::Girl), nullptr);
    EXPECT_EQ(kit::hairPiece("", kit::Build::Boy), nullptr);
    EXPECT_EQ(log::errorCount(), 2);
    log::resetErrorCount();
}

TEST(HairStyles, PicturesTakeAnyColour) {
    Color base = Color::hex("#3A5A8A"), highlight = Color::hex("#90B8E8");
    Color tie = Color::hex("#F08AB0");
    ImagePtr picture = kit::hairPicture(base, highlight, tie);
    EXPECT_EQ(picture, kit::hairPicture(base, highlight, tie)) << "made once per set of colours";
    EXPECT_NE(picture, kit::hairPicture(highlight, base, tie));
    EXPECT_NE(picture, kit::hairPicture(base, highlight, Color{1, 1, 1, 1}))
        << "another tie, another picture";
    auto at = [](const Image& img, Vec2 uv) {
        return img.at(int(uv.x * float(img.width)) % img.width, int(uv.y * float(img.height)));
    };
    auto near = [](Color a, Color b, float by) {
        return std::abs(a.r - b.r) < by && std::abs(a.g - b.g) < by && std::abs(a.b - b.b) < by;
    };
    EXPECT_TRUE(near(at(*picture, kit::kHairPlainUv), tie, 0.01f)) << "ties take the tie colour";
    EXPECT_TRUE(near(at(*picture, kit::hairUv(0.3f, 0)), base, 0.05f));
    EXPECT_TRUE(near(at(*picture, kit::hairUv(0.3f, 1)), highlight, 0.05f));
    // A tintable style's own picture is grey, light enough that the tint shows its colour, with
    // the band lighter still.
    for (const std::string& style : allStyles()) {
        const kit::FigurePiece* piece = kit::hairPiece(style, kit::Build::Girl);
        EXPECT_EQ(piece->tint, "hair");
        if (!piece->tintable) continue;
        ASSERT_NE(piece->texture, nullptr) << style;
        Color plain = at(*piece->texture, kit::hairUv(0.3f, 0)),
              band = at(*piece->texture, kit::hairUv(0.3f, 1));
        EXPECT_NEAR(plain.r, plain.g, 1e-3f);
        EXPECT_NEAR(plain.g, plain.b, 1e-3f);
        EXPECT_GT(plain.r, 0.6f) << style;
        EXPECT_GT(band.r, plain.r + 0.1f) << style;
    }
}

/// Distance from `p` to the segment from `a` to `b`.
float toSegment(Vec3 p, Vec3 a, Vec3 b) {
    float t = clamp01(glm::dot(p - a, b - a) / std::max(glm::dot(b - a, b - a), 1e-8f));
    return distance(p, a + (b - a) * t);
}

class SwingingHair : public FigureTest {
protected:
    /// A girl wearing `style`, walking then running over open ground; every frame, how close the
    /// hair's own bones come to the upper arms and the head, and how far the last one swings
    /// from where it hangs at rest (in the head's frame).
    struct Reach {
        float arms = 1e9f, head = 1e9f, swing = 0;
    };
    Reach run(const std::string& style) {
        kit::FigureLook look;
        look.hair = style;
        std::vector<Object*> own;
        engine.addScene("Swing " + style, [&](Scene& s) -> LoadTask {
            Object& root = s.create("Girl");
            figure = kit::buildFigure(root, look);
            for (const kit::BoneSpec& bone : kit::hairPiece(style, look.build)->bones)
                own.push_back(root.findDeep(bone.name));
            auto& player = root.add<ClipPlayer>();
            player.ignoreEvent(kit::kFootfallEvent);
            player.add(kit::motions().walk, "Walk");
            player.add(kit::motions().run, "Run");
            player.play("Walk");
            co_return;
        });
        engine.loadSceneNow("Swing " + style);
        Reach r;
        Object& head = *figure.bones[kit::Head];
        Vec3 rest = head.inverseTransformPoint(own.back()->position());
        float z = 0;
        for (int f = 0; f < 240; ++f) {
            bool running = f >= 120;
            if (f == 120) figure.root->get<ClipPlayer>()->play("Run");
            z += (running ? kit::kRunSpeed : kit::kWalkSpeed) / 60;
            figure.root->setPosition({0, 0, z});
            frames(1);
            for (Object* bone : own) {
                if (bone->parent() == figure.bones[kit::Head]) continue;  // a chain's root: tied to the head
                Vec3 p = bone->position();
                for (auto [upper, lower] :
                     {std::pair{kit::LUpperArm, kit::LLowerArm}, {kit::RUpperArm, kit::RLowerArm}})
                    r.arms = std::min(r.arms, toSegment(p, figure.bones[upper]->position(),
                                                        figure.bones[lower]->position()));
                r.head = std::min(r.head, distance(p, head.transformPoint(Vec3{0, 0.097f, 0.008f})));
            }
            if (f > 30)
                r.swing =
                    std::max(r.swing, distance(head.inverseTransformPoint(own.back()->position()), rest));
        }
        return r;
    }
};

TEST_F(SwingingHair, TailsAndLongHairSwingClearOfTheArmsAndHead) {
    const std::map<std::string, size_t> chains{{"Ponytail", 1}, {"TwinTails", 2}, {"Braid", 1},
                                               {"SideTail", 1}, {"LowTails", 2},  {"Long", 3},
                                               {"Hime", 3},     {"Wavy", 3}};
    for (const std::string& style : allStyles()) {
        const kit::FigurePiece* piece = kit::hairPiece(style, kit::Build::Girl);
        auto listed = chains.find(style);
        SCOPED_TRACE(style);
        ASSERT_EQ(piece->springs.size(), listed == chains.end() ? 0 : listed->second);
        for (const kit::SpringChainSpec& chain : piece->springs)
            for (int i = 0; i < chain.count; ++i) {
                const kit::BoneSpec& bone = piece->bones[size_t(chain.first + i)];
                EXPECT_EQ(bone.parent, i == 0 ? int(kit::Head) : int(kit::BoneCount) + chain.first + i - 1);
            }
    }
    for (const auto& [style, count] : chains) {
        SCOPED_TRACE(style);
        Reach r = run(style);
        EXPECT_GT(r.arms, 0.06f) << "a chain of the hair came into an upper arm";
        EXPECT_GT(r.head, 0.1f) << "a chain of the hair came into the head";
        EXPECT_GT(r.swing, 0.01f) << "the hair hung still";
        // A tail trails well behind a sprint (the run leans and has a flight between steps), but
        // one that swings further than this has come loose of its spring.
        EXPECT_LT(r.swing, 0.4f) << "the hair flew off";
    }
}

}  // namespace
}  // namespace tov::test
