// A figure's children by index, as the game's rules find them, for students and teachers; the
// worn hair and outfit the only active ones; and the meshes shared between figures of a build, their
// colours (hair, ties, ribbons) in their materials.
#include <optional>

#include "content/kit/face.h"
#include "content/kit/figure_parts.h"
#include "content/kit/wardrobe.h"
#include "figure_fixture.h"

namespace tov::test {
namespace {

using Role = kit::FigureOptions::Role;

class FigureHierarchy : public FigureTest {
protected:
    /// Builds each look in one scene, with the options given.
    std::vector<kit::Figure> build(const std::vector<std::pair<kit::FigureLook, kit::FigureOptions>>& cast) {
        std::vector<kit::Figure> out;
        engine.addScene("Cast", [&](Scene& s) -> LoadTask {
            for (auto& [look, options] : cast)
                out.push_back(kit::buildFigure(s.create(look.name), look, options));
            co_return;
        });
        engine.loadSceneNow("Cast");
        return out;
    }
};

kit::FigureOptions withRole(Role role) {
    kit::FigureOptions o;
    o.role = role;
    o.hairs = {"Long", "Short", "Ponytail"};  // the worn one listed again is built once
    return o;
}

TEST_F(FigureHierarchy, ChildrenByIndexForStudentsAndTeachers) {
    kit::FigureLook teacher;
    teacher.name = "Teacher";
    teacher.build = kit::Build::Adult;
    teacher.height = 1.75f;
    teacher.hair = "Short";
    auto figures = build({{kit::kyokoLook(), withRole(Role::Student)}, {teacher, withRole(Role::Teacher)}});
    const char* names[kit::child::Count] = {"Body",        "Armature", "Target", "FacePoint", "Clothes",
                                            "CameraPlace", "Hairs",    "Hats",   "FootRay"};
    for (size_t i = 0; i < figures.size(); ++i) {
        const kit::Figure& f = figures[i];
        SCOPED_TRACE(f.root->name());
        ASSERT_GE(f.root->childCount(), kit::child::Count);
        for (int c = 0; c < kit::child::Count; ++c) EXPECT_EQ(f.root->child(c)->name(), names[c]) << c;
        EXPECT_EQ(f.root->child(kit::child::Body), f.body);
        EXPECT_EQ(f.root->child(kit::child::Armature)->child(0)->name(), "Hips");
        EXPECT_TRUE(f.root->findDeep("LeftHand") && f.root->findDeep("RightHand"));
        EXPECT_EQ(f.face->parent(), f.body) << "the face hangs under the body";
        EXPECT_TRUE(f.body->get<LodGroup>() && f.face->get<LodGroup>());
        // The list keeps its order, since the rules index it; the worn hair is the only active
        // one, the others wait inactive.
        ASSERT_EQ(f.hairs.size(), 3u);
        const char* order[] = {"Long", "Short", "Ponytail"};
        const char* wearing = i == 0 ? "Ponytail" : "Short";
        for (size_t h = 0; h < f.hairs.size(); ++h) {
            EXPECT_EQ(f.hairs[h]->name(), order[h]);
            EXPECT_EQ(f.hairs[h]->activeSelf(), f.hairs[h]->name() == wearing) << f.hairs[h]->name();
            EXPECT_TRUE(f.hairs[h]->get<SkinnedMeshRenderer>() && f.hairs[h]->get<LodGroup>());
        }
        ASSERT_EQ(f.clothes.size(), 1u);
        EXPECT_TRUE(f.clothes[0]->activeSelf());
        EXPECT_GE(f.clothes[0]->childCount(), 2) << "a top, and a skirt or trousers";
    }
    // Where the markers stand, by role: her face and a camera place in front of it; his head,
    // and the game-over camera's place well in front of his face.
    const kit::Figure &kyoko = figures[0], &sensei = figures[1];
    Vec3 kFace = kyoko.root->child(kit::child::FacePoint)->localPosition();
    EXPECT_NEAR(kFace.y, 1.47f, 0.05f);
    EXPECT_NEAR(distance(kyoko.root->child(kit::child::CameraPlace)->localPosition(), kFace), 0.7f, 0.01f);
    EXPECT_GT(kyoko.root->child(kit::child::CameraPlace)->localPosition().z, kFace.z) << "in front";
    Vec3 target = sensei.root->child(kit::child::Target)->localPosition();
    EXPECT_NEAR(target.y, 1.75f * 0.92f, 0.07f) << "head height";
    Vec3 camera = sensei.root->child(kit::child::FacePoint)->localPosition();
    EXPECT_NEAR(camera.z - target.z, 1.2f, 0.15f);
    Vec3 foot = kyoko.root->child(kit::child::FootRay)->localPosition();
    EXPECT_NEAR(foot.x, 0.0f, 1e-4f);
    EXPECT_NEAR(foot.y, 0.45f, 0.05f) << "knee height";
}

/// The look's outfit list starts with the school uniform, which is itself the list the uniform
/// choice picks from: the three uniforms hang under "Uniform", the chosen one shown within it.
TEST_F(FigureHierarchy, TheSchoolUniformsHangTogetherFirstOfTheOutfits) {
    kit::FigureOptions o;
    o.allUniforms = true;
    o.clothes = {"Hoodie"};
    kit::FigureLook inUniform = kit::kyokoLook(), inHoodie = kit::kyokoLook();
    inUniform.uniform = 1;
    inHoodie.clothes = "Hoodie";
    inHoodie.uniform = 2;
    auto figures = build({{inUniform, o}, {inHoodie, o}});
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const kit::Figure& f = figures[i];
        ASSERT_EQ(f.clothes.size(), 2u);
        EXPECT_EQ(f.clothes[0]->name(), "Uniform");
        EXPECT_EQ(f.clothes[1]->name(), "Hoodie");
        ASSERT_EQ(f.uniforms.size(), kit::girlUniforms().size());
        for (size_t u = 0; u < f.uniforms.size(); ++u) {
            EXPECT_EQ(f.uniforms[u]->name(), kit::girlUniforms()[u]);
            EXPECT_EQ(f.uniforms[u]->parent(), f.clothes[0]);
            EXPECT_EQ(f.uniforms[u]->activeSelf(), int(u) == (i == 0 ? 1 : 2)) << "the chosen uniform";
        }
        EXPECT_EQ(f.clothes[0]->activeSelf(), i == 0) << "the uniform shows only while worn";
        EXPECT_EQ(f.clothes[1]->activeSelf(), i == 1);
    }
}

/// The hats to choose from start with none at all, so that the choice 0 shows a bare head, and
/// keep their order whichever is worn.
TEST_F(FigureHierarchy, TheHatsStartWithNone) {
    kit::FigureOptions o;
    o.hats = {"Beret", "Cap"};
    kit::FigureLook bare = kit::kyokoLook(), capped = kit::kyokoLook();
    capped.hat = "Cap";
    auto figures = build({{bare, o}, {capped, o}});
    for (size_t i = 0; i < 2; ++i) {
        const kit::Figure& f = figures[i];
        ASSERT_EQ(f.hats.size(), 3u);
        const char* order[] = {"No hat", "Beret", "Cap"};
        for (size_t h = 0; h < 3; ++h) {
            EXPECT_EQ(f.hats[h]->name(), order[h]);
            EXPECT_EQ(f.hats[h]->activeSelf(), h == (i == 0 ? 0u : 2u)) << order[h];
        }
        EXPECT_EQ(f.hats[0]->childCount(), 0);
        EXPECT_EQ(f.hats[0]->get<SkinnedMeshRenderer>(), nullptr) << "no hat draws nothing";
    }
}

/// A bow stands out past any crown or brim: a hat hides the hair's ties, and putting a hat on or
/// taking it off later shows or hides them with it.
TEST_F(FigureHierarchy, AHatHidesTheTiesInTheHair) {
    kit::FigureOptions o;
    o.hats = {"Beret", "Cap"};
    o.hairs = {"Ponytail", "Bob"};
    kit::FigureLook bare = kit::kyokoLook(), capped = kit::kyokoLook();
    capped.hat = "Cap";
    auto figures = build({{bare, o}, {capped, o}});
    auto tiesShown = [](const kit::Figure& f, const char* style) {
        for (Object* h : f.hairs)
            if (h->name() == style) {
                Object* ties = h->find(kit::kHairTiesName);
                return ties ? std::optional<bool>(ties->activeSelf()) : std::nullopt;
            }
        return std::optional<bool>();
    };
    ASSERT_TRUE(tiesShown(figures[0], "Ponytail").has_value()) << "a ponytail's bow is its own child";
    EXPECT_FALSE(tiesShown(figures[0], "Bob").has_value()) << "a bob has nothing tied";
    EXPECT_TRUE(*tiesShown(figures[0], "Ponytail"));
    EXPECT_FALSE(*tiesShown(figures[1], "Ponytail"));
    kit::wearHat(figures[0], "Beret");
    EXPECT_FALSE(*tiesShown(figures[0], "Ponytail"));
    EXPECT_TRUE(figures[0].hats[1]->activeSelf());
    EXPECT_FALSE(figures[0].hats[0]->activeSelf());
    kit::wearHat(figures[1], "");
    EXPECT_TRUE(*tiesShown(figures[1], "Ponytail"));
    EXPECT_TRUE(figures[1].hats[0]->activeSelf()) << "no hat is the choice 0";
    EXPECT_FALSE(figures[1].hats[2]->activeSelf());
}

TEST_F(FigureHierarchy, TallerFiguresStandOnTheGroundWithTheirHeadHigher) {
    kit::FigureLook tall = kit::kyokoLook(), small = kit::kyokoLook();
    tall.height = 1.75f;
    small.height = 1.5f;
    auto figures = build({{tall, {}}, {small, {}}});
    for (size_t i = 0; i < 2; ++i) {
        const kit::Figure& f = figures[i];
        float h = i == 0 ? 1.75f : 1.5f;
        // The skinned body's lowest and the hair's highest points, as drawn now.
        std::vector<Mat4> skin;
        f.bodyRenderer->skinMatrices(skin);
        float low = 10;
        const Mesh& m = *f.bodyRenderer->mesh;
        for (size_t v = 0; v < m.positions.size(); ++v)
            low = std::min(low, Vec3(skin[m.boneIndices[v][0]] * Vec4(m.positions[v], 1)).y);
        EXPECT_NEAR(low, 0.0f, 0.02f * h) << "soles on the ground";
        Vec3 head = f.bones[kit::Head]->position();
        EXPECT_NEAR(head.y / h, 1.38f / 1.6f, 0.02f) << "the head where the look's height puts it";
    }
}

TEST_F(FigureHierarchy, FiguresOfABuildShareTheirMeshes) {
    kit::FigureLook a = kit::kyokoLook(), b;
    b.name = "Other";
    b.ribbon = Color::hex("#2E7D4F");
    b.hair = "Ponytail";
    b.hairColor = Color::hex("#C9865A");
    b.height = 1.55f;
    auto figures = build({{a, {}}, {b, {}}});
    const kit::Figure &fa = figures[0], &fb = figures[1];
    EXPECT_EQ(fa.bodyRenderer->mesh, fb.bodyRenderer->mesh);
    EXPECT_EQ(fa.faceRenderer->mesh, fb.faceRenderer->mesh);
    EXPECT_EQ(fa.hairs[0]->get<SkinnedMeshRenderer>()->mesh, fb.hairs[0]->get<SkinnedMeshRenderer>()->mesh);
    Object* blouseA = fa.clothes[0]->child(0);
    Object* blouseB = fb.clothes[0]->child(0);
    EXPECT_EQ(blouseA->get<SkinnedMeshRenderer>()->mesh, blouseB->get<SkinnedMeshRenderer>()->mesh);
    // The ribbon's colour, the year it shows, comes through its material on the shared mesh.
    auto* ribbonB = fb.clothes[0]->find("Ribbon")->get<SkinnedMeshRenderer>();
    EXPECT_EQ(fa.clothes[0]->find("Ribbon")->get<SkinnedMeshRenderer>()->mesh, ribbonB->mesh);
    EXPECT_EQ(ribbonB->materials[0]->baseColor, b.ribbon);
    // The hair's colour is in its material, not its mesh.
    EXPECT_NE(fa.hairs[0]->get<SkinnedMeshRenderer>()->materials[0],
              fb.hairs[0]->get<SkinnedMeshRenderer>()->materials[0]);
}

TEST_F(FigureHierarchy, HairTiesTakeTheLooksColourOnASharedMesh) {
    // Two looks alike but for the colour of the bow in the hair.
    kit::FigureLook a = kit::kyokoLook(), b = a;
    b.name = "Twin";
    b.hairTie = Color::hex("#2F6FD0");
    auto figures = build({{a, {}}, {b, {}}});
    const kit::FigureLook* looks[] = {&a, &b};
    const Mesh& shared = *figures[0].hairs[0]->get<SkinnedMeshRenderer>()->mesh;
    EXPECT_EQ(&shared, figures[1].hairs[0]->get<SkinnedMeshRenderer>()->mesh.get());
    for (int i = 0; i < 2; ++i) {
        const Material& m = *figures[size_t(i)].hairs[0]->get<SkinnedMeshRenderer>()->materials[0];
        ASSERT_TRUE(m.texture && m.texture->image);
        const Image& picture = *m.texture->image;
        Color tie = picture.at(int(kit::kHairPlainUv.x * float(picture.width)),
                               int(kit::kHairPlainUv.y * float(picture.height)));
        Color want = looks[i]->hairTie;
        EXPECT_NEAR(tie.r, want.r, 0.01f) << looks[i]->name;
        EXPECT_NEAR(tie.g, want.g, 0.01f) << looks[i]->name;
        EXPECT_NEAR(tie.b, want.b, 0.01f) << looks[i]->name;
    }
    // The bow's vertices look that colour up and carry none of their own, only light and shade;
    // the bow is drawn apart from the hair, with the same material.
    Object* ties = figures[0].hairs[0]->find(kit::kHairTiesName);
    ASSERT_TRUE(ties && ties->get<SkinnedMeshRenderer>());
    EXPECT_EQ(ties->get<SkinnedMeshRenderer>()->materials[0],
              figures[0].hairs[0]->get<SkinnedMeshRenderer>()->materials[0]);
    const Mesh& bow = *ties->get<SkinnedMeshRenderer>()->mesh;
    int tieVertices = 0;
    for (const Mesh* mesh : {&shared, &bow})
        for (size_t v = 0; v < mesh->positions.size(); ++v) {
            if (mesh->uvs[v] != kit::kHairPlainUv) continue;
            tieVertices += mesh == &bow;
            Color c = mesh->colors[v];
            ASSERT_NEAR(c.r, c.g, 1e-3f) << "a tie's vertex is tinted";
            ASSERT_NEAR(c.g, c.b, 1e-3f) << "a tie's vertex is tinted";
        }
    EXPECT_GT(tieVertices, 50) << "the ponytail's bow";
}

TEST_F(FigureHierarchy, UnknownNamesAreLoud) {
    EXPECT_EQ(kit::hairPiece("Mohawk", kit::Build::Girl), nullptr);
    EXPECT_TRUE(kit::clothesPieces("Spacesuit", kit::Build::Girl).empty());
    EXPECT_EQ(log::errorCount(), 2);
    log::resetErrorCount();
    for (const auto* styles : {&kit::girlHairStyles(), &kit::boyHairStyles()})
        for (const std::string& style : *styles) EXPECT_NE(kit::hairPiece(style, kit::Build::Boy), nullptr);
    for (const std::string& u : kit::boyUniforms())
        EXPECT_FALSE(kit::clothesPieces(u, kit::Build::Boy).empty());
}

}  // namespace
}  // namespace tov::test
