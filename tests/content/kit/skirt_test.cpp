// A pleated skirt in motion: at a run, in a crouch and seated, every pleat hangs from the waist
// below the hips, swings no further than a little past its fall, covers the thighs from the
// front, and seated lies on the lap above the chair rather than through it.
#include <cmath>

#include "content/kit/clothes_parts.h"
#include "content/kit/wardrobe.h"
#include "figure_fixture.h"
#include "platform/animation/clip_player.h"
#include "platform/animation/spring.h"
#include "platform/render/renderers.h"

namespace tov::test {
namespace {

constexpr float kSeatTop = 0.45f;  ///< metres: the pupil's chair the sitting clip is made for

/// A pleat: its bones from the waist down, and where its hem ends.
struct Pleat {
    std::vector<Object*> links;
    Vec3 tip() const {
        Object* last = links.back();
        return last->transformPoint(last->localPosition());
    }
};

/// The worst of a motion: the highest tip above the hips (metres), the widest swing from hanging
/// (degrees), the lowest point (metres above the floor) and the front rays that missed the skirt.
struct Worst {
    float aboveHips = -1, swing = 0, lowest = 10;
    int uncovered = 0;
};

class SkirtTest : public FigureTest {
protected:
    void open(const std::string& clip) {
        pleats.clear();
        engine.addScene("Skirt " + clip, [this, clip](Scene& s) -> LoadTask {
            Object& root = s.create("Kyoko");
            figure = kit::buildFigure(root, kit::kyokoLook());
            player = &root.add<ClipPlayer>();
            player->ignoreEvent(kit::kFootfallEvent);
            player->add(kit::motion(clip, kit::Build::Girl), clip);
            player->play(clip);
            co_return;
        });
        engine.loadSceneNow("Skirt " + clip);
        for (int j = 1; j <= kit::kSkirtChains; ++j) {
            Pleat p;
            for (char l = 'a'; Object* bone = figure.root->findDeep("Skirt" + std::to_string(j) + l); ++l)
                p.links.push_back(bone);
            ASSERT_EQ(p.links.size(), 3u);
            pleats.push_back(p);
        }
    }

    /// Whether a ray from in front, at `height` and `side` metres across the figure, meets the
    /// front of the skirt (the strip between neighbouring front pleats) in front of the hip joints,
    /// where the thighs begin.
    bool covered(float side, float height) {
        Object& root = *figure.root;
        float hipZ = root.inverseTransformPoint(figure.bones[kit::LUpperLeg]->position()).z;
        for (int j : {10, 11, 0, 1}) {  // the strips from -60 to +60 degrees
            const Pleat &a = pleats[size_t(j)], &b = pleats[size_t((j + 1) % kit::kSkirtChains)];
            std::vector<Vec3> pa{a.links[0]->position()}, pb{b.links[0]->position()};
            for (size_t k = 1; k < 3; ++k)
                pa.push_back(a.links[k]->position()), pb.push_back(b.links[k]->position());
            pa.push_back(a.tip()), pb.push_back(b.tip());
            for (size_t k = 0; k + 1 < pa.size(); ++k) {
                Vec3 q[4] = {pa[k], pb[k], pb[k + 1], pa[k + 1]};
                Vec3 lo{INFINITY}, hi{-INFINITY};
                for (Vec3 p : q) {
                    Vec3 l = root.inverseTransformPoint(p);
                    lo = glm::min(lo, l), hi = glm::max(hi, l);
                }
                bool before = (lo.z + hi.z) / 2 > hipZ;
                if (before && side >= lo.x && side <= hi.x && height >= lo.y && height <= hi.y) return true;
            }
        }
        return false;
    }

    /// Plays `seconds` of the clip in sixtieths, carried forward at `speed`, from `from` seconds on.
    Worst measure(float seconds, float speed, float from) {
        Worst w;
        Object& root = *figure.root;
        Object& hips = *figure.bones[kit::Hips];
        for (int f = 0; f < int(seconds * 60); ++f) {
            root.setPosition({0, 0, speed * float(f) / 60});
            frames(1);
            if (float(f) / 60 < from) continue;
            for (const Pleat& p : pleats) {
                Vec3 top = p.links[0]->position(), tip = p.tip();
                w.aboveHips = std::max(w.aboveHips, tip.y - hips.position().y);
                w.swing = std::max(w.swing, angleBetween(tip - top, Vec3{0, -1, 0}));
                for (Object* l : p.links) w.lowest = std::min(w.lowest, l->position().y);
                w.lowest = std::min(w.lowest, tip.y);
            }
            float thighs = root.inverseTransformPoint(figure.bones[kit::LUpperLeg]->position()).y - 0.1f;
            for (float side : {-0.08f, 0.08f}) w.uncovered += covered(side, thighs) ? 0 : 1;
        }
        return w;
    }

    ClipPlayer* player = nullptr;
    std::vector<Pleat> pleats;
};

TEST_F(SkirtTest, RunningAndCrouchingThePleatsHangFromTheWaistOverTheThighs) {
    struct Case {
        const char* clip;
        float speed;      // m/s
        float mostSwing;  // degrees from hanging
        float belowHips;  // metres the highest tip stays under the hips
    };
    // Crouched, the front lies on thighs raised nearly level: it may stand out to level, no further.
    for (auto [clip, speed, mostSwing, belowHips] :
         {Case{"Run", kit::kRunSpeed, 62, 0.05f}, Case{"Walk", kit::kWalkSpeed, 62, 0.05f},
          Case{"CrouchWalk", kit::kSneakSpeed, 90, -0.03f}}) {
        SCOPED_TRACE(clip);
        open(clip);
        Worst w = measure(2.5f, speed, 0.5f);
        EXPECT_LT(w.aboveHips, -belowHips) << "a pleat's hem flew up past the hips";
        EXPECT_LT(w.swing, mostSwing) << "a pleat swung up past its limit";
        EXPECT_EQ(w.uncovered, 0) << "the thighs showed through the front of the skirt";
    }
}

TEST_F(SkirtTest, SeatedTheSkirtLiesOnTheLapAboveTheSeat) {
    open("Sit");
    Worst w = measure(2.5f, 0, 1.5f);
    EXPECT_LT(w.aboveHips, 0.1f) << "a pleat stood up from the lap";
    EXPECT_GT(w.lowest, kSeatTop - 0.025f) << "the skirt hung through the seat";
    for (int j : {11, 0, 1}) {  // the front pleats lie along the thighs, above them
        Vec3 tip = figure.root->inverseTransformPoint(pleats[size_t(j)].tip());
        Vec3 knee = figure.root->inverseTransformPoint(figure.bones[kit::LLowerLeg]->position());
        EXPECT_GT(tip.z, knee.z * 0.5f) << j << ": the front pleat hangs short of the lap";
        EXPECT_GT(tip.y, knee.y) << j << ": the front pleat hangs below the thigh";
    }
}

}  // namespace
}  // namespace tov::test

namespace tov::test {
namespace {

/// Where a skinned renderer's vertices are drawn now, as its bones stand.
std::vector<Vec3> skinnedNow(const SkinnedMeshRenderer& r) {
    std::vector<Mat4> skin;
    r.skinMatrices(skin);
    const Mesh& m = *r.mesh;
    std::vector<Vec3> out(m.positions.size(), Vec3{0});
    for (size_t v = 0; v < m.positions.size(); ++v)
        for (int k = 0; k < 4; ++k)
            out[v] += m.boneWeights[v][k] * Vec3(skin[m.boneIndices[v][size_t(k)]] * Vec4(m.positions[v], 1));
    return out;
}

/// Whether the ray from `o` along `d` meets the triangle abc.
bool meets(Vec3 o, Vec3 d, Vec3 a, Vec3 b, Vec3 c) {
    Vec3 e1 = b - a, e2 = c - a, p = glm::cross(d, e2);
    float det = glm::dot(e1, p);
    if (std::abs(det) < 1e-12f) return false;
    Vec3 s = o - a;
    float u = glm::dot(s, p) / det;
    if (u < 0 || u > 1) return false;
    Vec3 q = glm::cross(s, e1);
    float v = glm::dot(d, q) / det;
    if (v < 0 || u + v > 1) return false;
    return glm::dot(e2, q) / det > 0;
}

/// The drawn skirt, on the skinned meshes: walking, with the pleats swinging or held still (the
/// player's skirt without its physics), no part of a thigh shows through it.
class SkirtOverLegs : public SkirtTest {
protected:
    /// The most thigh vertices, in any frame, that a ray out from the hips' axis or straight out
    /// to the front or back carries clear of the skirt: each one is thigh seen through the cloth.
    int mostShowing(const std::string& clip, float speed, bool swing, int level) {
        open(clip);
        Object* skirtObject = figure.root->findDeep("Skirt");
        auto* skirt = skirtObject ? skirtObject->get<SkinnedMeshRenderer>() : nullptr;
        if (!skirt) return -1;
        for (auto* spring : figure.root->getAllInChildren<SkirtSpring>(true)) spring->swing = swing;
        std::vector<std::string> covered;
        auto pieces = kit::clothesPieces(skirtObject->parent()->name(), kit::Build::Girl);
        for (auto* p : pieces) covered.insert(covered.end(), p->covers.begin(), p->covers.end());
        for (auto* p : pieces)
            if (p->name == "Skirt") skirt->mesh = p->levels[size_t(level)];
        figure.bodyRenderer->mesh = kit::bodyMesh(kit::Build::Girl, level, kit::coverMask(covered));
        const Mesh& body = *figure.bodyRenderer->mesh;
        const std::vector<uint32_t>& tris = skirt->mesh->indices;
        int most = 0;
        for (int f = 0; f < 150; ++f) {
            figure.root->setPosition({0, 0, speed * float(f) / 60});
            frames(1);
            if (f < 30) continue;
            std::vector<Vec3> s = skinnedNow(*skirt), p = skinnedNow(*figure.bodyRenderer);
            Vec3 hips = figure.bones[kit::Hips]->position();
            int showing = 0;
            for (size_t v = 0; v < p.size(); ++v) {
                int bone = body.boneIndices[v][0];
                bool leg = bone == kit::LUpperLeg || bone == kit::RUpperLeg || bone == kit::LLowerLeg ||
                           bone == kit::RLowerLeg;
                // Well above the hem, where nothing of the leg may show from any side.
                if (!leg || p[v].y < 0.65f || p[v].y > hips.y - 0.05f) continue;
                Vec3 out = p[v] - hips;
                out.y = 0;
                float ahead = glm::dot(out, figure.root->transformDirection(kForward));
                Vec3 straight = figure.root->transformDirection(ahead > 0 ? kForward : -kForward);
                for (Vec3 d : {normalized(out), straight}) {
                    bool hit = false;
                    for (size_t t = 0; t + 2 < tris.size() && !hit; t += 3)
                        hit = meets(p[v], d, s[tris[t]], s[tris[t + 1]], s[tris[t + 2]]);
                    if (!hit) {
                        ++showing;
                        break;
                    }
                }
            }
            most = std::max(most, showing);
        }
        return most;
    }
};

TEST_F(SkirtOverLegs, WalkingNoThighShowsThroughTheSkirtWhetherOrNotItSwings) {
    for (auto [clip, speed] : {std::pair{"Walk", kit::kWalkSpeed}, {"CrouchWalk", kit::kSneakSpeed}})
        for (bool swing : {true, false})
            for (int level : {0, 1}) {
                SCOPED_TRACE(std::string(clip) + (swing ? ", swinging" : ", held still") + ", level " +
                             std::to_string(level));
                EXPECT_EQ(mostShowing(clip, speed, swing, level), 0) << "the skirt parted over a thigh";
            }
}

}  // namespace
}  // namespace tov::test
