// The face: its blend shapes by index move only the lids, brows and mouth, which stay on top of the
// skin however two of them are mixed; the six faces' pictures; and the face's own motion, blinking
// at random but repeatable moments and moving the mouth while the voice plays.
#include <set>

#include "content/kit/face.h"
#include "content/kit/face_eyes.h"
#include "content/kit/face_motion.h"
#include "content/kit/face_parts.h"
#include "content/kit/figure_parts.h"
#include "content/kit/wardrobe.h"
#include "figure_fixture.h"
#include "platform/audio/clip.h"

namespace tov::test {
namespace {

using kit::Build;

/// The head's skin alone, lofted as the face mesh lofts it first: its vertices are the face
/// mesh's first ones.
MeshPtr skull(Build build, int level) {
    return kit::loftPiece("Skull", build, level,
                          [](kit::FigureMeshBuilder& b, const kit::PartContext& c) { kit::addHead(b, c); });
}

/// How far from `from` along `dir` (unit) the ray first leaves through the skull's skin.
float skinDistance(const Mesh& skin, Vec3 from, Vec3 dir) {
    float best = 0;
    for (size_t i = 0; i + 2 < skin.indices.size(); i += 3) {
        Vec3 a = skin.positions[skin.indices[i]], b = skin.positions[skin.indices[i + 1]],
             c = skin.positions[skin.indices[i + 2]];
        Vec3 e1 = b - a, e2 = c - a, p = glm::cross(dir, e2);
        float det = glm::dot(e1, p);
        if (std::abs(det) < 1e-12f) continue;
        Vec3 t = from - a;
        float u = glm::dot(t, p) / det, q;
        if (u < 0 || u > 1) continue;
        Vec3 qv = glm::cross(t, e1);
        float v = glm::dot(dir, qv) / det;
        if (v < 0 || u + v > 1) continue;
        q = glm::dot(e2, qv) / det;
        best = std::max(best, q);
    }
    return best;
}

float moved(const BlendShape& s, size_t v) { return glm::length(s.positions[v]); }

class FaceShapes : public ::testing::TestWithParam<Build> {
protected:
    void SetUp() override { log::resetErrorCount(); }
    void TearDown() override { EXPECT_EQ(log::errorCount(), 0) << log::lastError(); }
};

// Every level has the eight expressions, the blink and the talking mouth at their indices, each
// covering every vertex; close up each moves some part of the face and never the skull.
TEST_P(FaceShapes, EveryShapeAtItsIndexMovesTheFaceNotTheSkull) {
    for (int level = 0; level < kit::kFigureLevels; ++level) {
        MeshPtr face = kit::headMesh(GetParam(), level);
        const size_t skin = skull(GetParam(), level)->positions.size();
        ASSERT_EQ(face->blendShapes.size(), size_t(kit::kTalkShapeIndex + 1)) << "level " << level;
        for (int s = 0; s <= kit::kTalkShapeIndex; ++s) {
            const BlendShape& shape = face->blendShapes[size_t(s)];
            EXPECT_EQ(shape.name, kit::expressionName(s));
            ASSERT_EQ(shape.positions.size(), face->positions.size());
            size_t parts = 0;
            for (size_t v = 0; v < shape.positions.size(); ++v) {
                if (v < skin)
                    ASSERT_EQ(moved(shape, v), 0.0f) << shape.name << " moves the skull, vertex " << v;
                parts += moved(shape, v) > 0.0005f;
            }
            // Only far off are there no lids to blink with; everything else always moves.
            if (level < 2 || s != kit::kBlinkShapeIndex)
                EXPECT_GT(parts, 8u) << shape.name << " level " << level;
        }
    }
}

// Any two shapes at full weight together, and each alone, leave every lid, brow and mouth vertex
// in front of the skin under it: none sinks into the head, whatever is mixed.
TEST_P(FaceShapes, AnyTwoMixedKeepThePartsInFrontOfTheSkin) {
    MeshPtr face = kit::headMesh(GetParam(), 0);
    MeshPtr skin = skull(GetParam(), 0);
    const Vec3 centre = kit::headCenter(*kit::buildParts(GetParam()).context);
    const int count = kit::kTalkShapeIndex + 1;
    for (int a = 0; a < count; ++a)
        for (int b = a; b < count; ++b)
            for (size_t v = skin->positions.size(); v < face->positions.size(); ++v) {
                Vec3 p = face->positions[v] + face->blendShapes[size_t(a)].positions[v];
                if (b != a) p += face->blendShapes[size_t(b)].positions[v];
                float out = glm::length(p - centre), under = skinDistance(*skin, centre, (p - centre) / out);
                ASSERT_GT(out - under, 0.0003f)
                    << kit::expressionName(a) << " + " << kit::expressionName(b) << ": vertex " << v
                    << " sinks " << (under - out) * 1000 << " mm";
            }
}

/// The face's parts alone (lids, brows, mouth), posed with the given weight of each shape.
Mesh posedParts(const Mesh& face, size_t skinIndices, const std::vector<std::pair<int, float>>& weights) {
    Mesh parts;
    parts.positions = face.positions;
    parts.uvs = face.uvs;
    for (auto [shape, w] : weights)
        for (size_t v = 0; v < parts.positions.size(); ++v)
            parts.positions[v] += face.blendShapes[size_t(shape)].positions[v] * w;
    parts.indices.assign(face.indices.begin() + long(skinIndices), face.indices.end());
    return parts;
}

/// An expression at full weight with the eyes shut over it as the face's motion shuts them in play.
std::vector<std::pair<int, float>> blinkingIn(const MeshPtr& face, int expression) {
    SkinnedMeshRenderer r;
    r.mesh = face;
    r.setBlendShapeWeight(expression, 1);
    return {{expression, 1}, {kit::kBlinkShapeIndex, kit::blinkShapeWeight(r, 1)}};
}

// Shut by the blink, by a laugh's happy arches, or by a blink in any expression as the face's
// motion lays it over them, the lids cover every point of both eyes: no hole in a lid, no gap
// where the upper and lower lids meet.
TEST_P(FaceShapes, ShutEyesAreCoveredByTheLids) {
    MeshPtr face = kit::headMesh(GetParam(), 0);
    MeshPtr skin = skull(GetParam(), 0);
    const Vec3 centre = kit::headCenter(*kit::buildParts(GetParam()).context);
    const float k = kit::standardHeight(GetParam()) / 1.6f;
    std::vector<std::vector<std::pair<int, float>>> shut{{{kit::kBlinkShapeIndex, 1}}, {{kit::Laughing, 1}}};
    for (int e = 0; e < kit::ExpressionCount; ++e) shut.push_back(blinkingIn(face, e));
    for (const auto& weights : shut) {
        const int shape = weights[0].first;
        Mesh parts = posedParts(*face, skin->indices.size(), weights);
        for (float side : {-1.0f, 1.0f})
            for (float x = -14; x <= 14; x += 3.5f)
                for (float y = -12; y <= 12; y += 3) {
                    // A ray from in front of the face straight back through the eye.
                    Vec3 at = centre + Vec3{side * 41 + x, y, 0} * (0.001f * k) + Vec3{0, 0, 0.3f};
                    EXPECT_GT(skinDistance(parts, at, Vec3{0, 0, -1}), 0.0f)
                        << kit::expressionName(shape) << (weights.size() > 1 ? " blinking" : "")
                        << ": the eye shows at " << side * 41 + x << ", " << y << " mm";
                }
    }
}

/// How far from `from` along `dir` (unit) the ray first meets the mesh, or a metre if it misses.
float firstHit(const Mesh& mesh, Vec3 from, Vec3 dir) {
    float best = 1;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        Vec3 a = mesh.positions[mesh.indices[i]], e1 = mesh.positions[mesh.indices[i + 1]] - a,
             e2 = mesh.positions[mesh.indices[i + 2]] - a, p = glm::cross(dir, e2);
        float det = glm::dot(e1, p);
        if (std::abs(det) < 1e-12f) continue;
        Vec3 t = from - a, qv = glm::cross(t, e1);
        float u = glm::dot(t, p) / det, v = glm::dot(dir, qv) / det, q = glm::dot(e2, qv) / det;
        if (u >= 0 && u <= 1 && v >= 0 && u + v <= 1 && q > 0) best = std::min(best, q);
    }
    return best;
}

// A blink in any expression, as the face's motion lays it over them, brings the lash down to the
// lower lid and no further: nowhere does the dark of a lash lie lower than a plain blink leaves
// it, or reach past its ends, as a bar hanging under the eye would.
TEST_P(FaceShapes, ABlinkInAnyExpressionKeepsTheLashWithinTheEye) {
    MeshPtr face = kit::headMesh(GetParam(), 0);
    const size_t skinIndices = skull(GetParam(), 0)->indices.size();
    const Vec3 centre = kit::headCenter(*kit::buildParts(GetParam()).context);
    const float k = kit::standardHeight(GetParam()) / 1.6f;
    const Vec2 lash = kit::lashUv();
    // Only the lash's triangles, posed.
    auto lashes = [&](const std::vector<std::pair<int, float>>& weights) {
        Mesh parts = posedParts(*face, skinIndices, weights), dark;
        dark.positions = parts.positions;
        for (size_t i = 0; i + 2 < parts.indices.size(); i += 3) {
            bool all = true;
            for (size_t j = 0; j < 3; ++j)
                all = all && glm::length(parts.uvs[parts.indices[i + j]] - lash) < 1e-4f;
            if (all)
                for (size_t j = 0; j < 3; ++j) dark.indices.push_back(parts.indices[i + j]);
        }
        return dark;
    };
    // For each millimetre across an eye and beyond its corners, the lowest point (mm from the eye
    // line) where a ray straight back meets a lash, or +inf where none does.
    auto lowest = [&](const Mesh& dark, float side) {
        std::vector<float> low;
        for (float x = -32; x <= 40; x += 1) {
            float y = 1e9f;
            for (float down = 20; down >= -40; down -= 0.5f) {
                Vec3 at = centre + Vec3{side * (41 + x), down, 0} * (0.001f * k) + Vec3{0, 0, 0.3f};
                if (firstHit(dark, at, Vec3{0, 0, -1}) < 1) y = down;
            }
            low.push_back(y);
        }
        return low;
    };
    const Mesh plain = lashes({{kit::kBlinkShapeIndex, 1}});
    for (float side : {-1.0f, 1.0f}) {
        const std::vector<float> blink = lowest(plain, side);
        for (int e = 0; e < kit::ExpressionCount; ++e) {
            const std::vector<float> mixed = lowest(lashes(blinkingIn(face, e)), side);
            for (size_t i = 0; i < blink.size(); ++i) {
                if (mixed[i] > 1e8f) continue;
                // The lashes taper to points at their ends: a millimetre or two either way is the
                // same point.
                float near = 1e9f;
                for (size_t j = std::max(i, size_t(2)) - 2; j < std::min(i + 3, blink.size()); ++j)
                    near = std::min(near, blink[j]);
                EXPECT_LT(near, 1e8f) << kit::expressionName(e) << ": a lash past the eye's corner, "
                                      << float(i) - 32 << " mm from its middle, side " << side;
                if (near < 1e8f)
                    EXPECT_GE(mixed[i], near - 1.5f)
                        << kit::expressionName(e) << ": the lash hangs " << near - mixed[i]
                        << " mm under a blink's, " << float(i) - 32 << " mm from the eye's middle, side "
                        << side;
            }
        }
    }
}

// Angry brows read as a frown only when steep: from the inner end up to the outer one they rise
// at least 15 degrees, where at rest they fall a little outward.
TEST_P(FaceShapes, AngryBrowsSlopeSteeplyUpFromTheNose) {
    std::vector<BlendShape> shapes(static_cast<size_t>(kit::kFaceShapeCount));
    MeshPtr brows = kit::loftPiece(
        "Brows", GetParam(), 0,
        [&](kit::FigureMeshBuilder& b, const kit::PartContext& c) { kit::addBrows(b, c, shapes); });
    for (float side : {-1.0f, 1.0f}) {
        Vec3 inner{0}, outer{0};
        float innerX = 1e9f, outerX = -1e9f;
        for (size_t v = 0; v < brows->positions.size(); ++v) {
            Vec3 p = brows->positions[v] + shapes[size_t(kit::Angry)].positions[v];
            if (p.x * side <= 0) continue;
            if (p.x * side < innerX) innerX = p.x * side, inner = p;
            if (p.x * side > outerX) outerX = p.x * side, outer = p;
        }
        float tilt = std::atan2(outer.y - inner.y, outerX - innerX) / kDeg2Rad;
        EXPECT_GE(tilt, 15.0f) << "side " << side;
    }
}

// With the eyes shut, whether alone or mixed with a frown, nothing dark of the picture's eye (its
// lashes, the lash's flick past the corner, the iris) shows past the lids from three quarters.
TEST_P(FaceShapes, ShutEyesHideTheDrawnEyeFromThreeQuarters) {
    MeshPtr face = kit::headMesh(GetParam(), 0);
    const size_t skinIndices = skull(GetParam(), 0)->indices.size();
    const kit::PartContext& c = *kit::buildParts(GetParam()).context;
    kit::FigureLook look = kit::kyokoLook();
    for (const std::string& style : kit::faceStyles()) {
        look.face = style;
        ImagePtr picture = kit::faceImage(look, 260);
        ASSERT_TRUE(picture && picture->ensurePixels());
        for (std::vector<int> mix : {std::vector<int>{kit::kBlinkShapeIndex},
                                     {kit::Laughing},
                                     {kit::Angry, kit::kBlinkShapeIndex},
                                     {kit::Sad, kit::kBlinkShapeIndex}}) {
            Mesh parts;
            parts.positions = face->positions;
            for (int s : mix)
                for (size_t v = 0; v < parts.positions.size(); ++v)
                    parts.positions[v] += face->blendShapes[size_t(s)].positions[v];
            parts.indices.assign(face->indices.begin() + long(skinIndices), face->indices.end());
            for (float side : {-1.0f, 1.0f}) {
                const Vec3 toEye = normalized(Vec3{0.6f * side, 0.03f, 0.6f});  // the near eye's side
                size_t shows = 0;
                // From the inner corner to past the outer one, from above the lashes down to the
                // lower lash, which stays in sight (the lower lid gathers above it); off the lids'
                // seams, where a ray would slip between two triangles.
                for (float x = -23.5f; x <= 34; x += 1)
                    for (float y = -18.5f; y <= 30; y += 1) {
                        // One texel a millimetre: the picture spans the head's 260 mm.
                        Color texel = picture->at(int(kit::kFaceCenterX + side * (kit::kEyeX + x)),
                                                  int(kit::kFaceEyeLine - y));
                        if (texel.r + texel.g + texel.b > 1.2f) continue;
                        Vec3 p = kit::onFace(c, side * (kit::kEyeX + x), y, 0).position;
                        // Anything of the parts met before the skin covers it there.
                        shows += firstHit(parts, p + toEye * 0.3f, -toEye) > 0.299999f;
                    }
                EXPECT_EQ(shows, 0u) << style << " with shape " << mix[0] << ", side " << side;
            }
        }
    }
}

// Every build's head has a face in profile: a nose standing out past the eyes and the lips, a
// chin with an underside running back toward the neck, and an ear on each side between the eye
// line and the nose, standing off the skull and nowhere else.
TEST_P(FaceShapes, EveryHeadHasANoseAChinAndTwoEars) {
    for (int level = 0; level < 2; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        MeshPtr skin = skull(GetParam(), level);
        const kit::PartContext& c = *kit::buildParts(GetParam()).context;
        const Vec3 centre = kit::headCenter(c);
        // Millimetres from the head's middle on the girl's scale.
        auto mm = [&](Vec3 p) { return (p - centre) / c.k * 1000.0f; };
        auto frontmost = [&](float from, float to) {
            float z = -1e9f;
            for (Vec3 p : skin->positions)
                if (Vec3 q = mm(p); std::abs(q.x) < 2 && q.y <= from && q.y >= to) z = std::max(z, q.z);
            return z;
        };
        float nose = frontmost(-30, -44), eyes = frontmost(2, -2), lips = frontmost(-50, -64);
        EXPECT_GT(nose - eyes, 5.0f) << "no nose past the eyes";
        EXPECT_GT(nose - lips, 8.0f) << "no nose over the lips";
        // Under the chin: the lowest points of the midline reach at least 3 cm back from its tip.
        float low = 1e9f;
        for (Vec3 p : skin->positions) low = std::min(low, mm(p).y);
        float tip = -1e9f, back = 1e9f;
        for (Vec3 p : skin->positions)
            if (Vec3 q = mm(p); std::abs(q.x) < 2 && q.y < low + 8)
                tip = std::max(tip, q.z), back = std::min(back, q.z);
        EXPECT_GT(tip - back, 30.0f) << "the chin has no underside";
        for (float side : {-1.0f, 1.0f}) {
            size_t out = 0;
            for (Vec3 p : skin->positions) {
                Vec3 q = mm(p);
                if (q.x * side < 101) continue;
                ++out;
                EXPECT_TRUE(q.y < 16 && q.y > -40 && q.z < 5 && q.z > -35)
                    << "something stands off the skull at " << q.x << ", " << q.y << ", " << q.z;
            }
            // A few metres off the ear is only a few points, but still there.
            EXPECT_GT(out, level == 0 ? 10u : 2u) << "no ear on side " << side;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Builds, FaceShapes, ::testing::Values(Build::Girl, Build::Boy, Build::Adult));

class FacePictures : public FigureTest {};

// A face waits with its pixels packed until it is wanted, then gives exactly the picture its look
// draws; let go again (once on the card), it draws the same picture afresh.
TEST_F(FacePictures, WaitsPackedAndComesBackAsDrawn) {
    kit::FigureLook look = kit::kyokoLook();
    look.face = kit::faceStyles()[1];
    ImagePtr face = kit::faceImage(look, 300);
    ASSERT_TRUE(face);
    EXPECT_EQ(face->pixels.capacity(), 0u) << "nothing held at full size while the face waits";
    ImagePtr fresh = svgImage(kit::faceSvg(look), 300);
    ASSERT_TRUE(fresh);
    ASSERT_TRUE(face->ensurePixels());
    EXPECT_EQ(face->pixels, fresh->pixels);
    face->releasePixels();
    EXPECT_EQ(face->pixels.capacity(), 0u);
    ASSERT_TRUE(face->ensurePixels());
    EXPECT_EQ(face->pixels, fresh->pixels);
}

// The six faces are six different pictures; the bloody one differs from the clean one; a name
// that is no face is reported.
TEST_F(FacePictures, SixDifferentFacesAndABloodyOne) {
    ASSERT_EQ(kit::faceStyles().size(), 6u);
    std::set<std::string> pictures;
    kit::FigureLook look = kit::kyokoLook();
    for (const std::string& face : kit::faceStyles()) {
        look.face = face;
        pictures.insert(kit::faceSvg(look));
    }
    EXPECT_EQ(pictures.size(), 6u);
    look.face = kit::faceStyles()[0];
    EXPECT_NE(kit::faceSvg(look, 1), kit::faceSvg(look, 0));
    ImagePtr clean = kit::faceImage(look, 128), bloody = kit::faceImage(look, 128, 1);
    ASSERT_TRUE(clean && bloody);
    EXPECT_NE(clean, bloody);
    look.face = "Nobody's";
    kit::faceSvg(look);
    EXPECT_EQ(log::errorCount(), 1);
    log::resetErrorCount();
}

// Each build draws the same face its own way: girls with the lash's flick past the outer corner,
// boys without it, grown-ups with smaller irises than either.
TEST_F(FacePictures, BoysLoseTheFlickAndGrownUpsHaveSmallerIrises) {
    kit::FigureLook look = kit::kyokoLook();
    look.eyes = Color::hex("#2A6AD0");  // a blue iris, told from lashes and skin at a glance
    const int pixels = 520;             // two texels a millimetre
    const float px = pixels / kit::kFaceSize;
    for (const std::string& face : kit::faceStyles()) {
        SCOPED_TRACE(face);
        look.face = face;
        const kit::EyeStyle& style = kit::eyeStyle(face);
        struct Counts {
            int flick = 0, iris = 0;
        };
        auto count = [&](Build build) {
            look.build = build;
            ImagePtr img = kit::faceImage(look, pixels);
            EXPECT_TRUE(img && img->ensurePixels());
            Counts n;
            // The picture's left eye: its outer corner is toward the picture's left edge.
            float corner = kit::kFaceCenterX - kit::kEyeX - style.halfWidth,
                  cornerY = kit::kFaceEyeLine + 1 - style.tilt / 2;
            for (int y = 0; y < pixels; ++y)
                for (int x = 0; x < pixels; ++x) {
                    float mx = float(x) / px, my = float(y) / px;
                    Color c = img->at(x, y);
                    bool dark = c.r + c.g + c.b < 1.0f;
                    // Past the corner, above the eye's middle: only the flick is drawn there.
                    if (dark && mx < corner - 1.5f && mx > corner - 14 && my < cornerY + 2 &&
                        my > cornerY - 25)
                        ++n.flick;
                    bool blue = c.b > c.r + 0.15f && c.b > c.g + 0.05f;
                    if (blue && std::abs(mx - kit::kFaceCenterX) < 90 &&
                        std::abs(my - kit::kFaceEyeLine) < 40)
                        ++n.iris;
                }
            return n;
        };
        Counts girl = count(Build::Girl), boy = count(Build::Boy), adult = count(Build::Adult);
        EXPECT_GT(girl.flick, 3) << "the girl's lash has no flick";
        EXPECT_EQ(boy.flick, 0) << "the boy's lash flicks";
        EXPECT_LT(float(adult.iris), 0.75f * float(girl.iris));
        EXPECT_LT(float(adult.iris), float(boy.iris));
    }
}

/// A scene with Kyoko alone, run for `seconds`: the moments (seconds) her blinks begin, and the
/// weight her Blink and Talk shapes had each frame.
struct FaceRun {
    std::vector<float> blinkStarts, talk;
};
FaceRun runFace(uint64_t seed, float seconds, float voiceFrom = -1, float voiceSeconds = 0,
                bool faceElsewhere = false) {
    Engine engine(EngineConfig{.headless = true, .seed = seed, .fixedFrames = true});
    kit::Figure figure;
    AudioSource* voice = nullptr;
    engine.addScene("Face", [&](Scene& s) -> LoadTask {
        Object& root = s.create("Kyoko");
        // A cutscene may hang the face under another object; it must still blink and talk.
        kit::FigureOptions options;
        if (faceElsewhere) options.faceParent = &s.create("Close-up");
        figure = kit::buildFigure(root, kit::kyokoLook(), options);
        voice = &root.add<AudioSource>();
        voice->clip =
            AudioClip::fromSamples(std::vector<float>(size_t(voiceSeconds * 22050) + 1, 0.1f), 1, 22050);
        co_return;
    });
    engine.loadSceneNow("Face");
    FaceRun run;
    bool shut = false;
    for (int i = 0; i < int(seconds * 60); ++i) {
        if (i == int(voiceFrom * 60)) voice->play();
        engine.frame(1 / 60.0);
        float w = figure.faceRenderer->blendShapeWeight(kit::kBlinkShapeIndex);
        if (w > 0 && !shut) run.blinkStarts.push_back(float(i) / 60);
        shut = w > 0;
        run.talk.push_back(figure.faceRenderer->blendShapeWeight(kit::kTalkShapeIndex));
    }
    return run;
}

class FaceMotionTest : public ::testing::Test {
protected:
    void SetUp() override { log::resetErrorCount(); }
    void TearDown() override { EXPECT_EQ(log::errorCount(), 0) << log::lastError(); }
};

// Blinks come at uneven moments drawn from the engine's random numbers: the same seed blinks at
// the same moments, another seed at others. The face renderer's own Blink shape is what closes.
TEST_F(FaceMotionTest, BlinksAtRandomButRepeatableMoments) {
    FaceRun first = runFace(7, 40), again = runFace(7, 40), other = runFace(8, 40);
    ASSERT_GE(first.blinkStarts.size(), 6u);
    EXPECT_EQ(first.blinkStarts, again.blinkStarts);
    EXPECT_NE(first.blinkStarts, other.blinkStarts);
    const kit::FaceMotion defaults;
    std::set<int> gaps;
    for (size_t i = 1; i < first.blinkStarts.size(); ++i) {
        float gap = first.blinkStarts[i] - first.blinkStarts[i - 1];
        EXPECT_GT(gap, 0.2f);
        EXPECT_LT(gap, defaults.longestGap + 0.4f);
        gaps.insert(int(gap * 4));
    }
    EXPECT_GE(gaps.size(), 3u) << "blinks keep a fixed rhythm";
}

// The mouth is still until the voice starts, moves (open and shut, not held) while it plays, and
// is shut again within a few frames of its end.
TEST_F(FaceMotionTest, TalkMovesWhileTheVoicePlaysAndStopsAfter) {
    const float from = 1, length = 1.5f;
    for (bool elsewhere : {false, true}) {
        SCOPED_TRACE(elsewhere ? "the face hung elsewhere" : "the face under the body");
        FaceRun run = runFace(3, 8, from, length, elsewhere);  // long enough for a blink
        auto at = [&](float t) { return run.talk[size_t(t * 60)]; };
        for (float t = 0; t < from; t += 1 / 60.0f) ASSERT_EQ(at(t), 0.0f) << "before the voice, at " << t;
        float least = 1, most = 0;
        for (float t = from + 0.2f; t < from + length - 0.1f; t += 1 / 60.0f)
            least = std::min(least, at(t)), most = std::max(most, at(t));
        EXPECT_GT(most, 0.5f);
        EXPECT_LT(least, 0.35f) << "the mouth is held open";
        for (float t = from + length + 0.25f; t < 8; t += 1 / 60.0f)
            ASSERT_EQ(at(t), 0.0f) << "after the voice, at " << t;
        EXPECT_FALSE(run.blinkStarts.empty()) << "no blink";
    }
}

}  // namespace
}  // namespace tov::test
