// faces.png: the face close up. Each blend shape by its index alone (the eight expressions, then
// the blink and the talking mouth) from the front, three-quarter and profile; the six faces by
// index from the front and three-quarter; the bloody face; pairs of shapes mixed; and every
// expression with the eyes blinking and with the mouth talking. Captions
// give only the indices, so a reviewer can try to name each expression unprompted.
#include <fmt/format.h>

#include "content/kit/face.h"
#include "content/kit/face_motion.h"
#include "content/kit/figure.h"
#include "content/kit/wardrobe.h"
#include "platform/render/renderers.h"
#include "platform/render/texture.h"
#include "sheet.h"
#include "sheets.h"
#include "studio.h"

namespace tov::gallery {
namespace {

constexpr float kSpacing = 3;  ///< metres between heads, so each picture shows only one

struct Head {
    kit::Figure figure;
    Vec3 at{0};  ///< the middle of the head, world metres
};

Head standHead(Scene& s, const kit::FigureLook& look, float x, int blood) {
    Object& root = s.create(look.name);
    root.setPosition({x, 0, 0});
    Head h{kit::buildFigure(root, look, {.ownMaterials = blood > 0}), {}};
    // The face is held still for the pictures: no random blinks.
    if (auto* motion = h.figure.face->get<kit::FaceMotion>()) motion->setEnabled(false);
    if (blood > 0)
        h.figure.faceMaterial->texture = makeTexture(kit::faceImage(look, 512, blood), false, true);
    float scale = look.height / kit::standardHeight(look.build);
    h.at = h.figure.bones[kit::Head]->position() + Vec3{0, 0.1f * scale, 0.01f};
    return h;
}

/// Sets every shape's weight: those listed at 1, the rest at 0. The blink and the talking mouth
/// are laid over the expressions as the face's motion lays them in play.
void pose(const Head& h, std::initializer_list<int> shapes) {
    auto* r = h.figure.faceRenderer;
    for (int i = 0; i < r->blendShapeCount(); ++i) r->setBlendShapeWeight(i, 0);
    for (int s : shapes)
        if (s < kit::ExpressionCount) r->setBlendShapeWeight(s, 1);
    for (int s : shapes) {
        if (s == kit::kBlinkShapeIndex) r->setBlendShapeWeight(s, kit::blinkShapeWeight(*r, 1));
        if (s == kit::kTalkShapeIndex) r->setBlendShapeWeight(s, kit::talkShapeWeight(*r, 1));
    }
}

const Vec3 kViews[] = {{0, 0.03f, 0.85f}, {0.6f, 0.03f, 0.6f}, {0.85f, 0.03f, 0}};

}  // namespace

bool facesSheet(Engine& engine, const std::string& dir) {
    std::vector<kit::FigureLook> looks;
    for (const std::string& face : kit::faceStyles()) {
        kit::FigureLook look = kit::kyokoLook();
        look.face = face;
        looks.push_back(look);
    }
    Studio studio(engine);
    std::vector<Head> heads;
    // The shapes are shown on short hair, which leaves the face's outline clear in profile.
    kit::FigureLook shortHair = looks[0];
    shortHair.hair = "Short";
    studio.open("Faces", [&](Scene& s) {
        heads.push_back(standHead(s, shortHair, -kSpacing, 0));
        kit::FigureLook bald = shortHair;
        bald.hair = "";
        heads.push_back(standHead(s, bald, -2 * kSpacing, 0));
        for (size_t i = 0; i < looks.size(); ++i)
            heads.push_back(standHead(s, looks[i], float(i) * kSpacing, 0));
        heads.push_back(standHead(s, looks[0], float(looks.size()) * kSpacing, 1));
        // A boy and an adult, whose heads are their builds' own.
        for (kit::Build build : {kit::Build::Boy, kit::Build::Adult}) {
            kit::FigureLook other = looks[0];
            other.build = build;
            other.height = kit::standardHeight(build);
            other.hair = "Short";
            other.hairColor = Color::hex("#5A3A2A");
            other.face = build == kit::Build::Boy ? "Sharp" : "Sleepy";
            heads.push_back(standHead(s, other, float(heads.size()) * kSpacing, 0));
        }
    });
    const Head& shapes = heads[0];
    // The profile is taken with the hair on, as a player sees it; one bald head is kept below
    // to judge the skull's outline by.
    const Head& profile = heads[0];
    const Head& bald = heads[1];
    const int columns = 6;
    Sheet sheet(engine, "Faces: each shape by index, front / three-quarter / profile; faces by index",
                columns, 14);
    auto shot = [&](const Head& h, int view, int column, int row, const std::string& caption) {
        auto img = studio.shoot(h.at + kViews[view], h.at, 24);
        if (img) sheet.put(column, row, *img, caption);
        return bool(img);
    };
    const char* viewNames[] = {"front", "3/4", "profile"};
    bool ok = true;
    // Rows 0-4: two shapes a row, each in three views.
    for (int s = 0; s < kit::kTalkShapeIndex + 1; ++s) {
        pose(shapes, {s});
        pose(profile, {s});
        for (int v = 0; v < 3; ++v)
            ok = ok && shot(v == 2 ? profile : shapes, v, (s % 2) * 3 + v, s / 2,
                            fmt::format("{}  {}", s, viewNames[v]));
    }
    // Rows 5-6: the six faces, front then three-quarter, at rest.
    for (size_t f = 0; f < looks.size(); ++f) {
        pose(heads[f + 2], {});
        for (int v = 0; v < 2; ++v)
            ok = ok && shot(heads[f + 2], v, int(f), 5 + v, fmt::format("face {}", f));
    }
    // Row 7: the rest pose and pairs of shapes mixed; row 8: other faces in expressions, and blood.
    const std::vector<std::pair<int, int>> mixes{{1, 7}, {5, 6}, {0, 4}, {3, 8}, {2, 9}};
    pose(shapes, {});
    ok = ok && shot(shapes, 0, 0, 7, "rest");
    for (size_t m = 0; m < mixes.size(); ++m) {
        pose(shapes, {mixes[m].first, mixes[m].second});
        ok = ok && shot(shapes, 1, int(m) + 1, 7, fmt::format("{} + {}", mixes[m].first, mixes[m].second));
    }
    for (int f = 1; f < 6; ++f) {
        pose(heads[size_t(f) + 2], {f + 2 > 7 ? 0 : f + 2});
        ok = ok &&
             shot(heads[size_t(f) + 2], 0, f - 1, 8, fmt::format("face {}, {}", f, f + 2 > 7 ? 0 : f + 2));
    }
    const Head& bloody = heads[looks.size() + 2];
    pose(bloody, {});
    ok = ok && shot(bloody, 1, 5, 8, "face 0, blood 1");
    // Row 9: the boy's and the adult's heads at rest and in two expressions.
    for (int b = 0; b < 2; ++b) {
        const Head& other = heads[heads.size() - 2 + size_t(b)];
        const char* name = b ? "adult" : "boy";
        pose(other, {});
        ok = ok && shot(other, 0, b * 3, 9, fmt::format("{}, face {}", name, b ? 3 : 4));
        ok = ok && shot(other, 2, b * 3 + 1, 9, fmt::format("{}, face {}", name, b ? 3 : 4));
        pose(other, {b ? int(kit::Smiling) : int(kit::Angry)});
        ok = ok && shot(other, 1, b * 3 + 2, 9, fmt::format("{}, {}", name, b ? 7 : 3));
    }
    // Row 10: profiles with hair of every build and a few styles, and the bald head's outline.
    pose(bald, {});
    ok = ok && shot(bald, 2, 0, 10, "bald profile");
    ok = ok && shot(bald, 1, 1, 10, "bald 3/4");
    for (int b = 0; b < 2; ++b) {
        const Head& other = heads[heads.size() - 2 + size_t(b)];
        pose(other, {});
        ok = ok && shot(other, 2, 2 + b, 10, b ? "adult profile" : "boy profile");
    }
    pose(heads[2], {});
    ok = ok && shot(heads[2], 2, 4, 10, "ponytail profile");
    pose(heads[4], {});
    ok = ok && shot(heads[4], 1, 5, 10, "ponytail 3/4, face 2");
    // Rows 11-13: each expression with the eyes shut by a blink, then with the mouth talking.
    for (int e = 0; e < 2 * kit::ExpressionCount; ++e) {
        int expression = e % kit::ExpressionCount,
            over = e < kit::ExpressionCount ? kit::kBlinkShapeIndex : kit::kTalkShapeIndex;
        pose(shapes, {expression, over});
        ok = ok && shot(shapes, 0, e % columns, 11 + e / columns, fmt::format("{} + {}", expression, over));
    }
    return ok && sheet.save(dir + "/faces.png");
}

}  // namespace tov::gallery
