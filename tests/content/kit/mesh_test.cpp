// The figure's pieces: skinned throughout to bones that exist, closed wherever they are not meant
// to be open, within the triangle budget, each build at its standard height; and the face draws.
#include <map>

#include "content/kit/face.h"
#include "content/kit/figure_parts.h"
#include "content/kit/wardrobe.h"
#include "figure_fixture.h"

namespace tov::test {
namespace {

/// The parts of the body the school's uniform hides on this build.
unsigned uniformCover(kit::Build build) {
    unsigned mask = 0;
    for (const kit::FigurePiece* piece : kit::clothesPieces("Uniform", build))
        mask |= kit::coverMask(piece->covers);
    return mask;
}

/// Kyoko's pieces at one level of detail, with the body as the uniform leaves it, put together in one mesh as
/// she wears them: the body, the face, her ponytail and the girls' uniform. `hair` marks the hair's vertices.
MeshPtr kyokoMesh(int level = 0, std::vector<bool>* hair = nullptr) {
    auto m = std::make_shared<Mesh>();
    auto add = [&](const MeshPtr& part, bool isHair) {
        uint32_t base = uint32_t(m->positions.size());
        m->positions.insert(m->positions.end(), part->positions.begin(), part->positions.end());
        m->colors.insert(m->colors.end(), part->colors.begin(), part->colors.end());
        m->uvs.insert(m->uvs.end(), part->uvs.begin(), part->uvs.end());
        for (uint32_t i : part->indices) m->indices.push_back(base + i);
        if (hair) hair->resize(m->positions.size(), isHair);
    };
    add(kit::bodyMesh(kit::Build::Girl, level, uniformCover(kit::Build::Girl)), false);
    MeshPtr head = kit::headMesh(kit::Build::Girl, level);
    add(head, false);
    // The lids, brows and mouth are sheets laid on the head, open by design like the hair's cap.
    if (hair)
        for (size_t v = 0; v < head->positions.size(); ++v)
            for (const BlendShape& s : head->blendShapes)
                if (glm::length(s.positions[v]) > 0)
                    (*hair)[m->positions.size() - head->positions.size() + v] = true;
    add(kit::hairPiece("Ponytail", kit::Build::Girl)->levels[size_t(level)], true);
    for (const kit::FigurePiece* piece : kit::clothesPieces("Uniform", kit::Build::Girl))
        add(piece->levels[size_t(level)], false);
    m->recalculateBounds();
    return m;
}

/// Every piece of a build with the count of bones it may use: the skeleton's and its own.
std::vector<std::pair<MeshPtr, size_t>> piecesOf(kit::Build build, int level) {
    std::vector<std::pair<MeshPtr, size_t>> out{{kit::bodyMesh(build, level), size_t(kit::BoneCount)},
                                                {kit::headMesh(build, level), size_t(kit::BoneCount)}};
    for (const auto* styles : {&kit::girlHairStyles(), &kit::boyHairStyles()})
        for (const std::string& style : *styles) {
            const kit::FigurePiece* piece = kit::hairPiece(style, build);
            out.push_back({piece->levels[size_t(level)], size_t(kit::BoneCount) + piece->bones.size()});
        }
    for (const kit::FigurePiece* piece : kit::clothesPieces("Uniform", build))
        out.push_back({piece->levels[size_t(level)], size_t(kit::BoneCount) + piece->bones.size()});
    return out;
}

TEST(FigureMesh, EveryVertexIsSkinnedToRealBones) {
    EXPECT_EQ(kit::hairPiece("Ponytail", kit::Build::Girl)->bones.size(), 4u) << "the ponytail's chain";
    EXPECT_TRUE(kit::hairPiece("Short", kit::Build::Boy)->bones.empty()) << "short hair has no chain";
    for (kit::Build build : {kit::Build::Girl, kit::Build::Boy, kit::Build::Adult})
        for (int level = 0; level < kit::kFigureLevels; ++level)
            for (auto& [m, bones] : piecesOf(build, level)) {
                SCOPED_TRACE(m->name + " level " + std::to_string(level));
                ASSERT_TRUE(m->skinned());
                ASSERT_EQ(m->boneIndices.size(), m->positions.size());
                ASSERT_EQ(m->boneWeights.size(), m->positions.size());
                for (size_t v = 0; v < m->positions.size(); ++v) {
                    Vec4 w = m->boneWeights[v];
                    ASSERT_NEAR(w.x + w.y + w.z + w.w, 1.0f, 1e-4f) << "vertex " << v;
                    for (int k = 0; k < 4; ++k) {
                        ASSERT_GE(w[k], 0.0f);
                        if (w[k] > 0) ASSERT_LT(m->boneIndices[v][size_t(k)], bones) << "vertex " << v;
                    }
                }
            }
}

TEST(FigureMesh, ClosedExceptTheSkirtHemCollarAndHairline) {
    // Weld vertices that share a place (the head's seam, rings that meet), then find edges that only
    // one triangle uses: a hole. Only the skirt's hem, folded inside, the collar, a sheet laid on
    // the blouse, and the hair's cap, a shell over the skull, are open by design. At every level.
    for (int level = 0; level < kit::kFigureLevels; ++level) {
        SCOPED_TRACE(level);
        std::vector<bool> hair;
        MeshPtr m = kyokoMesh(level, &hair);
        std::vector<uint32_t> id(m->positions.size());
        for (size_t v = 0; v < m->positions.size(); ++v) {
            id[v] = uint32_t(v);
            for (size_t u = 0; u < v; ++u)
                if (distance(m->positions[u], m->positions[v]) < 1e-4f) {  // a tenth of a millimetre
                    id[v] = id[u];
                    break;
                }
        }
        std::map<std::pair<uint32_t, uint32_t>, int> edges;
        std::map<uint32_t, Vec3> where;
        for (size_t i = 0; i + 2 < m->indices.size(); i += 3)
            for (int k = 0; k < 3; ++k) {
                uint32_t a = id[m->indices[i + size_t(k)]], b = id[m->indices[i + size_t((k + 1) % 3)]];
                where[a] = m->positions[m->indices[i + size_t(k)]];
                if (a != b) ++edges[{std::min(a, b), std::max(a, b)}];
            }
        int open = 0;
        for (auto& [e, n] : edges) {
            if (n != 1) continue;
            float y = (where[e.first].y + where[e.second].y) / 2;
            bool hem = y > 0.50f && y<0.57f, collar = y> 1.09f && y < 1.34f;
            bool cap = hair[e.first] && hair[e.second];
            EXPECT_TRUE(hem || collar || cap)
                << "an open edge at height " << y << " x " << where[e.first].x << " z " << where[e.first].z;
            open += !(hem || collar || cap);
            if (open > 5) break;
        }
    }
}

TEST(FigureMesh, SizeAndBudget) {
    MeshPtr m = kyokoMesh();
    Vec3 size = m->bounds.size();
    EXPECT_NEAR(m->bounds.min.y, 0.0f, 0.005f) << "soles on the ground";
    EXPECT_NEAR(size.y, 1.6f, 0.05f) << "height, hair included";
    EXPECT_LT(size.x, 0.5f);
    // Close up a figure may take about 5,000 triangles, at a few metres 1,500; the software driver
    // pays by the vertex, so each level must stay near its share. The body under the blouse and
    // sleeves is coarse, but it costs: the close level is allowed a little more, and so is the
    // face, whose lids, brows and mouth are meshes of their own that the close-ups look at.
    const int most[kit::kFigureLevels] = {7300, 2000, 1600};
    int before = 1 << 30;
    for (int level = 0; level < kit::kFigureLevels; ++level) {
        MeshPtr lod = kyokoMesh(level);
        EXPECT_LE(lod->triangleCount(), most[level]) << level;
        EXPECT_LT(lod->triangleCount(), before) << level << ": each level coarser than the last";
        before = lod->triangleCount();
        EXPECT_NEAR(lod->bounds.size().y, size.y, 0.03f) << level << ": the same figure at every level";
    }
    EXPECT_GE(m->triangleCount(), 3000) << "too coarse to be smooth";
    // The head is about a sixth and a half of the height: chin to crown.
    float chin = 10, crown = 0;
    MeshPtr head = kit::headMesh(kit::Build::Girl, 0);
    for (size_t v = 0; v < head->positions.size(); ++v)
        if (head->uvs[v] != kit::kPlainUv && head->uvs[v] != kit::kSkinUv) {  // the face's half
            chin = std::min(chin, head->positions[v].y);
            crown = std::max(crown, head->positions[v].y);
        }
    EXPECT_NEAR(1.6f / (crown - chin), 6.5f, 0.4f);
}

TEST(FigureMesh, EachBuildIsMadeAtItsStandardHeight) {
    for (kit::Build build : {kit::Build::Girl, kit::Build::Boy, kit::Build::Adult}) {
        MeshPtr body = kit::bodyMesh(build, 0), head = kit::headMesh(build, 0);
        float top = std::max(body->bounds.max.y, kit::hairPiece("Short", build)->levels[0]->bounds.max.y);
        EXPECT_NEAR(body->bounds.min.y, 0.0f, 0.005f) << "soles on the ground";
        EXPECT_NEAR(std::max(top, head->bounds.max.y), kit::standardHeight(build), 0.06f);
    }
}

TEST(FacePicture, DrawsEyesOnSkin) {
    kit::FigureLook look = kit::kyokoLook();
    ImagePtr img = kit::faceImage(look, 520);
    ASSERT_TRUE(img && img->ensurePixels());
    ASSERT_EQ(img->width, 520);
    float px = 520 / kit::kFaceSize;  // pixels a millimetre
    auto at = [&](float xmm, float ymm) { return img->at(int(xmm * px), int(ymm * px)); };
    Color corner = at(5, 5), cheek = at(kit::kFaceCenterX, kit::kFaceEyeLine + 80);
    EXPECT_GT(corner.r + corner.g + corner.b, 2.95f) << "the white corner that everything else samples";
    EXPECT_NEAR(cheek.r, look.skin.r, 0.02f);
    EXPECT_NEAR(cheek.g, look.skin.g, 0.02f);
    // Each eye: a dark pupil in its middle and a white highlight above it, toward its outer corner.
    for (float side : {-41.0f, 41.0f}) {
        Color pupil = at(kit::kFaceCenterX + side + (side < 0 ? -1.0f : 1.0f), kit::kFaceEyeLine + 2);
        EXPECT_LT(pupil.r + pupil.g + pupil.b, 0.8f) << side;
        Color glint = at(kit::kFaceCenterX + side + (side < 0 ? -4.5f : 4.5f), kit::kFaceEyeLine - 6);
        EXPECT_GT(glint.r + glint.g + glint.b, 2.8f) << side;
    }
}

}  // namespace
}  // namespace tov::test

namespace tov::test {
namespace {

/// Where a figure's triangles go, piece by piece and level by level: the body, the face, each hair
/// style and each piece of the uniform, for each build.
TEST(FigureMesh, DISABLED_TrianglesByPiece) {
    for (kit::Build build : {kit::Build::Girl, kit::Build::Boy, kit::Build::Adult}) {
        std::vector<std::pair<std::string, const std::array<MeshPtr, kit::kFigureLevels>>> pieces{
            {"Body", {kit::bodyMesh(build, 0), kit::bodyMesh(build, 1), kit::bodyMesh(build, 2)}},
            {"Body, uniform on",
             {kit::bodyMesh(build, 0, uniformCover(build)), kit::bodyMesh(build, 1, uniformCover(build)),
              kit::bodyMesh(build, 2, uniformCover(build))}},
            {"Face", {kit::headMesh(build, 0), kit::headMesh(build, 1), kit::headMesh(build, 2)}}};
        for (const auto* styles : {&kit::girlHairStyles(), &kit::boyHairStyles()})
            for (const std::string& style : *styles)
                pieces.push_back({"hair " + style, kit::hairPiece(style, build)->levels});
        for (const kit::FigurePiece* piece : kit::clothesPieces("Uniform", build))
            pieces.push_back({piece->name, piece->levels});
        std::printf("build %d\n", int(build));
        for (auto& [name, levels] : pieces)
            std::printf("  %-16s %6d %6d %6d\n", name.c_str(), levels[0]->triangleCount(),
                        levels[1]->triangleCount(), levels[2]->triangleCount());
    }
}

}  // namespace
}  // namespace tov::test

namespace tov::test {
namespace {

class BodyOnFigure : public FigureTest {
protected:
    /// Where the body's vertices are drawn now, as the bones stand.
    std::vector<Vec3> skinned() const {
        std::vector<Mat4> skin;
        figure.bodyRenderer->skinMatrices(skin);
        const Mesh& m = *figure.bodyRenderer->mesh;
        std::vector<Vec3> out;
        for (size_t v = 0; v < m.positions.size(); ++v) {
            Vec3 p{0};
            for (int k = 0; k < 4; ++k)
                p += m.boneWeights[v][k] * Vec3(skin[m.boneIndices[v][size_t(k)]] * Vec4(m.positions[v], 1));
            out.push_back(p);
        }
        return out;
    }
};

TEST_F(BodyOnFigure, TheFingersCloseWithTheirBoneAndThePalmStays) {
    openWithKyoko();
    animator->setEnabled(false);  // only the bone turned here moves
    frames(1);
    const Mesh& m = *figure.bodyRenderer->mesh;
    std::vector<Vec3> open = skinned();
    // The right hand's tip (lowest point of the fingers) and its wrist.
    size_t tip = 0, wrist = 0;
    float lowest = 10, wristY = figure.bones[kit::RHand]->position().y;
    for (size_t v = 0; v < m.positions.size(); ++v) {
        if (open[v].x < 0.1f) continue;
        bool onFingers = m.boneIndices[v][0] == kit::RFingers && m.boneWeights[v][0] > 0.9f;
        if (onFingers && open[v].y < lowest) lowest = open[v].y, tip = v;
        if (m.boneIndices[v][0] == kit::RHand && m.boneWeights[v][0] > 0.99f &&
            std::abs(open[v].y - wristY) < std::abs(open[wrist].y - wristY))
            wrist = v;
    }
    // Closing turns the fingers in toward the palm, which faces the thigh (-X on the right hand).
    Object& fingers = *figure.bones[kit::RFingers];
    fingers.setLocalRotation(fingers.localRotation() * euler(0, 0, -90));
    std::vector<Vec3> closed = skinned();
    // A fist: the fingers curl round, so the tip ends well in under the palm and up past the
    // knuckles they turn at.
    Vec3 knuckle = fingers.position();
    EXPECT_LT(closed[tip].x, knuckle.x - 0.04f) << "the tip comes in under the palm";
    EXPECT_GT(closed[tip].y, knuckle.y + 0.01f) << "and up past the knuckles";
    EXPECT_GT(closed[tip].y, open[tip].y + 0.03f) << "from below them";
    EXPECT_LT(distance(closed[wrist], open[wrist]), 1e-4f) << "the wrist stays";
}

TEST_F(BodyOnFigure, TheBodyUnderTheWornOutfitLeavesOutWhatItCovers) {
    openWithKyoko();
    frames(1);
    const Mesh& worn = *figure.bodyRenderer->mesh;
    MeshPtr bare = kit::bodyMesh(kit::Build::Girl, 0);
    EXPECT_LT(worn.triangleCount(), bare->triangleCount() * 3 / 4);
    for (const Vec3& p : worn.positions) {
        bool underBlouse = p.y > 0.95f && p.y < 1.2f && std::abs(p.x) < 0.1f;
        ASSERT_FALSE(underBlouse) << "a vertex of the body inside the blouse at " << p.y;
    }
    // Taken off and put on again, the outfit puts its body back: as it would after another one.
    Object& outfit = *figure.clothes[0];
    auto* lod = figure.body->get<LodGroup>();
    MeshPtr covered = lod->levels[0].mesh;
    for (auto& level : lod->levels) level.mesh = bare;
    figure.bodyRenderer->mesh = bare;
    outfit.setActive(false);
    outfit.setActive(true);
    frames(1);
    EXPECT_EQ(lod->levels[0].mesh, covered);
    EXPECT_NE(figure.bodyRenderer->mesh, bare);
}

}  // namespace
}  // namespace tov::test
