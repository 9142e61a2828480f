// The wardrobe's clothes, hats and accessories: each builds on the builds it is for, within the
// figure's budget and skinned to bones that exist; a skirt's chains stay outside the thighs while
// she walks and runs; blood stains the clothes where they are worn; unknown names are reported.
#include <set>

#include "content/kit/clothes_parts.h"
#include "content/kit/face.h"
#include "content/kit/wardrobe.h"
#include "figure_fixture.h"
#include "platform/animation/spring.h"

namespace tov::test {
namespace {

using kit::Build;

/// Triangles of the body, face and a hair at a level: what an outfit is added to.
/// The figure without its outfit: the body as the outfit leaves it showing, the head and a hair.
int bareFigure(Build build, int level, const std::vector<const kit::FigurePiece*>& outfit) {
    std::vector<std::string> covered;
    for (const kit::FigurePiece* p : outfit)
        covered.insert(covered.end(), p->covers.begin(), p->covers.end());
    const char* hair = build == Build::Girl ? "Long" : "Short";
    return kit::bodyMesh(build, level, kit::coverMask(covered))->triangleCount() +
           kit::headMesh(build, level)->triangleCount() +
           kit::hairPiece(hair, build)->levels[size_t(level)]->triangleCount();
}

/// Each level's triangles within `most`, each coarser than the one before, and every vertex
/// skinned in full to a bone the piece's renderer will have.
void expectSound(const kit::FigurePiece& piece, const std::array<int, kit::kFigureLevels>& most) {
    SCOPED_TRACE(piece.name);
    size_t bones = size_t(kit::BoneCount) + piece.bones.size();
    int before = 1 << 30;
    for (int level = 0; level < kit::kFigureLevels; ++level) {
        const MeshPtr& m = piece.levels[size_t(level)];
        ASSERT_TRUE(m && m->skinned()) << level;
        EXPECT_GT(m->triangleCount(), 0) << level;
        EXPECT_LE(m->triangleCount(), most[size_t(level)]) << level;
        EXPECT_LE(m->triangleCount(), before) << level << ": each level no finer than the last";
        before = m->triangleCount();
        ASSERT_EQ(m->uvs.size(), m->positions.size());
        for (size_t v = 0; v < m->positions.size(); ++v) {
            Vec4 w = m->boneWeights[v];
            ASSERT_NEAR(w.x + w.y + w.z + w.w, 1.0f, 1e-4f) << "vertex " << v;
            for (int k = 0; k < 4; ++k)
                if (w[k] > 0) ASSERT_LT(m->boneIndices[v][size_t(k)], bones) << "vertex " << v;
        }
    }
    for (const kit::BoneSpec& b : piece.bones) EXPECT_LT(b.parent, int(bones)) << b.name;
}

struct Wearers {
    std::vector<std::string> items;
    std::vector<Build> builds;
};

TEST(Clothes, EveryItemBuildsOnTheBuildsItIsForWithinTheFigureBudget) {
    std::vector<std::string> store = kit::storeOutfits();
    store.insert(store.end(), {"WhiteUniform", "BlackUniform", "CryingGirl", "SailorTrousers",
                               "BlazerTrousers", "SummerSailorTrousers"});
    const Wearers table[] = {
        {kit::girlUniforms(), {Build::Girl}},
        {kit::boyUniforms(), {Build::Boy}},
        {{"Gym"}, {Build::Girl, Build::Boy}},
        {store, {Build::Girl}},
        {{"TeacherSuit", "TeacherDress", "Police", "TownCoat", "TownApron", "TownTracksuit"}, {Build::Adult}},
    };
    // A figure close up is about 5,000 triangles, 1,500 at a few metres, 500 far off; the close
    // level may take a little more for its fingers, lids and skirt pleats, and far off the head
    // and hair keep the face and silhouette.
    const int whole[kit::kFigureLevels] = {7000, 1600, 750};
    std::set<std::string> listed;
    for (const Wearers& w : table)
        for (const std::string& item : w.items)
            for (Build build : w.builds) {
                SCOPED_TRACE(item);
                listed.insert(item);
                const auto& pieces = kit::clothesPieces(item, build);
                ASSERT_GE(pieces.size(), 2u) << "a top, and what is worn below";
                for (int level = 0; level < kit::kFigureLevels; ++level) {
                    int total = bareFigure(build, level, pieces);
                    for (const kit::FigurePiece* p : pieces)
                        total += p->levels[size_t(level)]->triangleCount();
                    EXPECT_LE(total, whole[level]) << "level " << level;
                }
                for (const kit::FigurePiece* p : pieces) expectSound(*p, {2600, 900, 500});
            }
    for (const std::string& item : kit::clothesItems())
        EXPECT_TRUE(item == "Uniform" || listed.count(item)) << item << " is listed but not checked";
}

TEST(Clothes, HatsAndAccessoriesAreSmallAndOnTheHead) {
    std::vector<std::string> hats = kit::hatItems();
    hats.push_back("PoliceCap");
    ASSERT_EQ(kit::hatItems().size(), 6u);
    for (Build build : {Build::Girl, Build::Boy, Build::Adult}) {
        for (const std::string& h : hats) expectSound(*kit::hatPiece(h, build), {800, 320, 200});
        for (const std::string& a : kit::accessoryItems())
            expectSound(*kit::accessoryPiece(a, build), {400, 160, 100});
    }
    // Each rides on the head bone alone, so it turns with the head and nothing else.
    const MeshPtr& glasses = kit::accessoryPiece("Glasses", Build::Girl)->levels[0];
    for (const auto& bones : glasses->boneIndices) EXPECT_EQ(bones[0], uint8_t(kit::Head));
}

TEST(Clothes, BoysWearTheirOwnUniformsAndGirlsMayWearTrousers) {
    ASSERT_EQ(kit::girlUniforms().size(), 3u);
    ASSERT_EQ(kit::boyUniforms().size(), 3u);
    auto hasSkirt = [](const std::string& item, Build build) {
        for (const kit::FigurePiece* p : kit::clothesPieces(item, build))
            if (p->name == "Skirt") return true;
        return false;
    };
    for (const std::string& u : kit::boyUniforms()) EXPECT_FALSE(hasSkirt(u, Build::Boy)) << u;
    for (const std::string& u : kit::girlUniforms()) {
        EXPECT_TRUE(hasSkirt(u, Build::Girl)) << u;
        EXPECT_FALSE(hasSkirt(u + "Trousers", Build::Girl)) << u;
    }
    // Uniforms differ in their meshes, not just their names.
    std::set<const Mesh*> tops;
    for (const auto* list : {&kit::girlUniforms(), &kit::boyUniforms()})
        for (const std::string& u : *list)
            tops.insert(kit::clothesPieces(u, Build::Girl)[0]->levels[0].get());
    EXPECT_EQ(tops.size(), 6u);
}

TEST(Clothes, UnknownNamesAreReported) {
    log::resetErrorCount();
    EXPECT_TRUE(kit::clothesPieces("Tutu", Build::Girl).empty());
    EXPECT_EQ(kit::hatPiece("Crown", Build::Girl), nullptr);
    EXPECT_EQ(kit::accessoryPiece("Monocle", Build::Boy), nullptr);
    EXPECT_EQ(log::errorCount(), 3);
    log::resetErrorCount();
}

/// The share of a picture's pixels that are blood-red.
float bloodShare(const Image& img) {
    int red = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            Color c = img.at(x, y);
            red += c.r > 0.6f && c.g < 0.2f && c.b < 0.3f;
        }
    return float(red) / float(img.width * img.height);
}

TEST(Clothes, BloodStagesGrowAndLandOnTheFrontOfTheUniform) {
    const auto& stages = kit::clothesStainPictures();
    ASSERT_EQ(stages.size(), size_t(kit::kClothesStainStages));
    EXPECT_EQ(bloodShare(*stages[0]), 0.0f) << "clean";
    for (size_t s = 1; s < stages.size(); ++s)
        EXPECT_GT(bloodShare(*stages[s]), bloodShare(*stages[s - 1])) << s;
    // The pieces carry the stages, and the top's uvs find blood on its front at the last stage,
    // but never on the back, and hats never at all.
    const kit::FigurePiece& top = *kit::clothesPieces("Sailor", Build::Girl)[0];
    ASSERT_EQ(top.bloody.size(), stages.size());
    EXPECT_EQ(top.texture, stages[0]);
    const Image& last = *stages.back();
    auto bloodAt = [&last](Vec2 uv) {
        Color c = last.at(std::clamp(int(uv.x * float(last.width)), 0, last.width - 1),
                          std::clamp(int(uv.y * float(last.height)), 0, last.height - 1));
        return c.g < 0.5f;
    };
    const MeshPtr& m = top.levels[0];
    int front = 0, back = 0;
    for (size_t v = 0; v < m->positions.size(); ++v)
        (m->positions[v].z > 0 ? front : back) += bloodAt(m->uvs[v]);
    EXPECT_GT(front, 10);
    EXPECT_LE(back, front / 10) << "blood is thrown from in front";
    for (Vec2 uv : kit::hatPiece("Beret", Build::Girl)->levels[0]->uvs) ASSERT_FALSE(bloodAt(uv));
}

class WornClothes : public FigureTest {};

TEST_F(WornClothes, ThePlayersOutfitCanBeStainedWithoutStainingAnyoneElse) {
    std::vector<kit::Figure> figures;
    engine.addScene("Two", [&](Scene& s) -> LoadTask {
        kit::FigureOptions own;
        own.ownMaterials = true;
        figures.push_back(kit::buildFigure(s.create("Kyoko"), kit::kyokoLook(), own));
        figures.push_back(kit::buildFigure(s.create("Other"), kit::kyokoLook()));
        co_return;
    });
    engine.loadSceneNow("Two");
    auto topMaterial = [](const kit::Figure& f) {
        return f.clothes[0]->find("Top")->get<SkinnedMeshRenderer>()->materials[0];
    };
    MaterialPtr mine = topMaterial(figures[0]), theirs = topMaterial(figures[1]);
    ASSERT_TRUE(mine->texture && theirs->texture) << "the clothes look their stains up";
    EXPECT_EQ(mine->texture->image, kit::clothesStainPictures()[0]) << "clean to begin with";
    EXPECT_NE(mine, theirs);
    // A boy in the school's uniform wears the boys' uniform the look chooses, not a sailor top.
    kit::FigureLook boy;
    boy.build = Build::Boy;
    boy.hair = "Short";
    boy.uniform = 2;
    engine.addScene("Boy", [&](Scene& s) -> LoadTask {
        figures.push_back(kit::buildFigure(s.create("Boy"), boy));
        co_return;
    });
    engine.loadSceneNow("Boy");
    EXPECT_EQ(figures.back().clothes[0]->name(), kit::boyUniforms()[2]);
}

class SkirtInMotion : public FigureTest {};

/// How far a point lies outside a capsule from a to b of this radius (negative: inside).
float outside(Vec3 p, Vec3 a, Vec3 b, float radius) {
    Vec3 ab = b - a;
    float t = clamp01(glm::dot(p - a, ab) / glm::dot(ab, ab));
    return distance(p, a + ab * t) - radius;
}

TEST_F(SkirtInMotion, ChainsStayOutsideTheThighsWalkingAndRunning) {
    openWithKyoko();
    std::vector<Object*> links;
    Object* skirt = figure.clothes[0]->find("Skirt");
    ASSERT_TRUE(skirt && skirt->get<SkirtSpring>()) << "the skirt swings on its spring";
    EXPECT_EQ(skirt->get<SkirtSpring>()->chains.size(), size_t(kit::kSkirtChains));
    for (int j = 1; j <= kit::kSkirtChains; ++j)
        for (char link = 'a'; Object* bone = figure.root->findDeep("Skirt" + std::to_string(j) + link);
             ++link)
            links.push_back(bone);
    EXPECT_GE(links.size(), size_t(kit::kSkirtChains) * 2);
    Object& root = *figure.root;
    float thigh = 0.085f, strand = 0.015f;
    for (const char* param : {"Walk", "Run"}) {
        animator->setBool("Walk", true);
        animator->setBool(param, true);
        float worst = 1;
        for (int i = 0; i < 90; ++i) {
            root.setPosition(root.position() + Vec3{0, 0, kit::kWalkSpeed / 60});
            frames(1);
            if (i < 20) continue;  // let the gait and the spring settle
            for (int leg : {kit::LUpperLeg, kit::RUpperLeg}) {
                Vec3 hip = figure.bones[size_t(leg)]->position(),
                     knee = figure.bones[size_t(leg + 1)]->position();
                for (Object* l : links) worst = std::min(worst, outside(l->position(), hip, knee, thigh));
            }
        }
        EXPECT_GT(worst, -0.5f * strand) << param << ": a pleat's bone went into a thigh";
        animator->setBool(param, false);
    }
}

}  // namespace
}  // namespace tov::test
