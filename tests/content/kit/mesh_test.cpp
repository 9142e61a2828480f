// Kyoko's mesh: skinned throughout to bones that exist, closed wherever it is not meant to be
// open, within the triangle budget, standing 1.6 m tall; and her face picture draws.
#include <map>

#include "content/kit/face.h"
#include "figure_fixture.h"

namespace tov::test {
namespace {

MeshPtr kyokoMesh(int level = 0) {
    return kit::figureMesh(kit::kyokoLook(), kit::figureBones(kit::kyokoLook()), level);
}

TEST(FigureMesh, EveryVertexIsSkinnedToRealBones) {
    MeshPtr m = kyokoMesh();
    size_t bones = kit::figureBones(kit::kyokoLook()).size();
    ASSERT_EQ(bones, size_t(kit::BoneCount) + 4) << "the skeleton and the ponytail's chain";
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

/// Whether a colour is the hair's, between its own colour and its highlight.
bool hairColored(Color c, const kit::FigureLook& l) {
    Vec3 a = l.hair.rgb(), b = l.hairHighlight.rgb(), p = c.rgb();
    float t = clamp01(glm::dot(p - a, b - a) / glm::dot(b - a, b - a));
    return distance(p, glm::mix(a, b, t)) < 0.01f;
}

TEST(FigureMesh, ClosedExceptTheSkirtHemCollarAndHairline) {
    // Weld vertices that share a place (the head's seam, rings that meet), then find edges that only
    // one triangle uses: a hole. Only the skirt's hem, folded inside, the collar, a sheet laid on
    // the blouse, and the hair's cap, a shell over the skull, are open by design. At every level.
    for (int level = 0; level < kit::kFigureLevels; ++level) {
        SCOPED_TRACE(level);
        MeshPtr m = kyokoMesh(level);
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
        std::map<uint32_t, Color> color;
        for (size_t i = 0; i + 2 < m->indices.size(); i += 3)
            for (int k = 0; k < 3; ++k) {
                uint32_t a = id[m->indices[i + size_t(k)]], b = id[m->indices[i + size_t((k + 1) % 3)]];
                where[a] = m->positions[m->indices[i + size_t(k)]];
                color[a] = m->colors[m->indices[i + size_t(k)]];
                if (a != b) ++edges[{std::min(a, b), std::max(a, b)}];
            }
        int open = 0;
        for (auto& [e, n] : edges) {
            if (n != 1) continue;
            float y = (where[e.first].y + where[e.second].y) / 2;
            bool hem = y > 0.50f && y<0.57f, collar = y> 1.09f && y < 1.34f;
            bool cap = hairColored(color[e.first], kit::kyokoLook()) &&
                       hairColored(color[e.second], kit::kyokoLook());
            EXPECT_TRUE(hem || collar || cap)
                << "an open edge at height " << y << " x " << where[e.first].x << " z " << where[e.first].z;
            open += !(hem || collar || cap);
            if (open > 5) break;
        }
    }
}

TEST(FigureMesh, SizeAndBudget) {
    MeshPtr m = kyokoMesh();
    m->recalculateBounds();
    Vec3 size = m->bounds.size();
    EXPECT_NEAR(m->bounds.min.y, 0.0f, 0.005f) << "soles on the ground";
    EXPECT_NEAR(size.y, 1.6f, 0.05f) << "height, hair included";
    EXPECT_LT(size.x, 0.5f);
    // Close up a figure may take about 5,000 triangles, at a few metres 1,500; the software driver
    // pays by the vertex, so each level must stay near its share.
    const int most[kit::kFigureLevels] = {6000, 1700, 1400};
    int before = 1 << 30;
    for (int level = 0; level < kit::kFigureLevels; ++level) {
        MeshPtr lod = kyokoMesh(level);
        EXPECT_LE(lod->triangleCount(), most[level]) << level;
        EXPECT_LT(lod->triangleCount(), before) << level << ": each level coarser than the last";
        before = lod->triangleCount();
        lod->recalculateBounds();
        EXPECT_NEAR(lod->bounds.size().y, size.y, 0.03f) << level << ": the same figure at every level";
    }
    EXPECT_GE(m->triangleCount(), 3000) << "too coarse to be smooth";
    // The head is about a sixth and a half of the height: chin to crown.
    float chin = 10, crown = 0;
    for (size_t v = 0; v < m->positions.size(); ++v)
        if (m->uvs[v] != kit::kPlainUv) {  // the face's half of the head
            chin = std::min(chin, m->positions[v].y);
            crown = std::max(crown, m->positions[v].y);
        }
    EXPECT_NEAR(1.6f / (crown - chin), 6.5f, 0.4f);
}

TEST(FigureMesh, ScaledFiguresFollowTheirSkeleton) {
    kit::FigureLook tall = kit::kyokoLook();
    tall.height = 1.75f;
    tall.build = kit::Build::Boy;
    tall.hairStyle = kit::HairStyle::Short;
    MeshPtr m = kit::figureMesh(tall, kit::figureBones(tall));
    EXPECT_EQ(kit::figureBones(tall).size(), size_t(kit::BoneCount)) << "short hair has no chain";
    m->recalculateBounds();
    EXPECT_NEAR(m->bounds.size().y, 1.75f, 0.06f);
}

TEST(FacePicture, DrawsEyesOnSkin) {
    kit::FigureLook look = kit::kyokoLook();
    ImagePtr img = kit::faceImage(look, 520);
    ASSERT_TRUE(img);
    ASSERT_EQ(img->width, 520);
    float px = 520 / kit::kFaceSize;  // pixels a millimetre
    auto at = [&](float xmm, float ymm) { return img->at(int(xmm * px), int(ymm * px)); };
    Color corner = at(5, 5), cheek = at(kit::kFaceCenterX, kit::kFaceEyeLine + 80);
    EXPECT_GT(corner.r + corner.g + corner.b, 2.95f) << "the white corner that everything else samples";
    EXPECT_NEAR(cheek.r, look.skin.r, 0.02f);
    EXPECT_NEAR(cheek.g, look.skin.g, 0.02f);
    // Each eye: a dark pupil in its middle and a white highlight above it, toward its outer corner.
    for (float side : {-37.0f, 37.0f}) {
        Color pupil = at(kit::kFaceCenterX + side + (side < 0 ? -1.0f : 1.0f), kit::kFaceEyeLine + 2);
        EXPECT_LT(pupil.r + pupil.g + pupil.b, 0.8f) << side;
        Color glint = at(kit::kFaceCenterX + side + (side < 0 ? -4.5f : 4.5f), kit::kFaceEyeLine - 6);
        EXPECT_GT(glint.r + glint.g + glint.b, 2.8f) << side;
    }
}

}  // namespace
}  // namespace tov::test
