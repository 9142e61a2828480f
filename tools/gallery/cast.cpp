// cast.png: the whole cast front, back and face, and the marked ones from behind at 15 m.
#include <algorithm>
#include <cmath>

#include "content/kit/cast.h"
#include "content/kit/face.h"
#include "content/kit/figure.h"
#include "looks.h"
#include "platform/animation/spring.h"
#include "platform/physics/physics.h"
#include "platform/render/renderers.h"
#include "sheet.h"
#include "sheets.h"
#include "studio.h"

namespace tov::gallery {

namespace {

/// The lens that draws a figure 15 m off at the size it has on a 720-line screen through the
/// game's 60 degree camera, on a tile kTileH pixels high.
float screenScaleFov() {
    float perMetre = 720 / (2 * 15 * std::tan(30 * kDeg2Rad));
    return 2 * std::atan(float(kTileH) / (2 * 15 * perMetre)) / kDeg2Rad;
}

/// A figure turned on the spot has not swung its hair and skirt round: their springs start again
/// at rest.
void settleSprings(Scene& s) {
    for (BoneSpring* spring : s.findAllDerived<BoneSpring>()) spring->reset();
}

/// The middle of `img`, each pixel made `by` x `by`: how big a far figure is on screen, shown
/// large enough to judge.
Image enlarged(const Image& img, int by) {
    Image out(img.width, img.height);
    int x0 = img.width / 2 - img.width / (2 * by), y0 = img.height / 2 - img.height / (2 * by);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) out.set(x, y, img.at(x0 + x / by, y0 + y / by));
    return out;
}

/// The height of the top of a figure's worn hair and hat as they stand now: each vertex carried
/// by the bone that weighs most on it.
float headTop(Object& root) {
    float top = 0;
    std::vector<Mat4> skin;
    for (const char* part : {"Hairs", "Hats"})
        if (Object* o = root.find(part))
            for (SkinnedMeshRenderer* r : o->getAllInChildren<SkinnedMeshRenderer>()) {
                if (!r->object().active() || !r->mesh) continue;
                r->skinMatrices(skin);
                const Mesh& m = *r->mesh;
                for (size_t v = 0; v < m.positions.size(); ++v) {
                    size_t bone = 0;
                    if (v < m.boneWeights.size())
                        for (int i = 1; i < 4; ++i)
                            if (m.boneWeights[v][i] > m.boneWeights[v][int(bone)]) bone = size_t(i);
                    size_t index = v < m.boneIndices.size() ? m.boneIndices[v][bone] : 0;
                    if (index < skin.size()) top = std::max(top, (skin[index] * Vec4(m.positions[v], 1)).y);
                }
            }
    return top;
}

/// Every member of the cast, built once at the origin and shown one at a time: front, back and
/// face, turned on the spot so that both sides face the one sun.
bool castTiles(Studio& studio, Sheet& sheet, const std::vector<kit::Figure>& figures, int perRow) {
    const auto& cast = kit::cast();
    for (size_t i = 0; i < cast.size(); ++i) {
        const kit::FigureLook& look = cast[i].look;
        Object& root = *figures[i].root;
        root.setActive(true);
        float mid = look.height * 0.5f;
        int col = int(i) % perRow * 3, row = int(i) / perRow;
        for (int view = 0; view < 3; ++view) {
            root.setRotation(euler(0, view == 1 ? 180.f : 0.f, 0));
            settleSprings(studio.scene());
            Vec3 head{0, headHeight(look), 0};
            // The face from the chin to the top of whatever is worn on the head: a hat, a bow or
            // buns stand well above the skull.
            float chin = head.y - 0.13f, top = std::max(head.y + 0.14f, headTop(root));
            float span = top - chin, distance = std::max(0.8f, span / 2 / std::tan(14 * kDeg2Rad) * 1.5f);
            Vec3 face{0, (top + chin) / 2 + 0.02f, 0};
            auto img = view < 2 ? studio.shoot({0, mid + 0.2f, look.height * 2.0f}, {0, mid, 0}, 30)
                                : studio.shoot(face + Vec3{0, 0.02f, distance}, face, 28);
            if (!img) return false;
            const char* what[] = {"", " - back", " - face"};
            sheet.put(col + view, row, *img, look.name + what[view]);
        }
        root.setActive(false);
    }
    return true;
}

/// Kyoko, the Senpais and the rivals from behind at 15 m, as big as the player sees them.
bool farRow(Studio& studio, Sheet& sheet, const std::vector<kit::Figure>& figures, int row) {
    int col = 0;
    for (size_t i = 0; i < kit::cast().size(); ++i) {
        const kit::CastMember& m = kit::cast()[i];
        if (m.part != kit::CastPart::Player && m.part != kit::CastPart::Senpai &&
            m.part != kit::CastPart::Rival)
            continue;
        Object& root = *figures[i].root;
        root.setActive(true);
        root.setRotation(euler(0, 180, 0));
        settleSprings(studio.scene());
        float mid = m.look.height * 0.5f;
        auto img = studio.shoot({0, 1.6f, 15}, {0, mid, 0}, screenScaleFov());
        root.setActive(false);
        if (!img) return false;
        sheet.put(col++, row, enlarged(*img, 3), m.look.name + " - 15 m behind, pixels x3");
    }
    return true;
}
/// Kyoko's joints close up: a hand open and closed, the neck from the side, an elbow and a knee
/// bent far, where a body loses its volume or shows a seam if anywhere.
bool detailRow(Studio& studio, Sheet& sheet, const kit::Figure& kyoko, int row) {
    Object& root = *kyoko.root;
    root.setActive(true);
    root.setRotation(kIdentity);
    auto bone = [&](kit::Bone b) { return kyoko.bones[size_t(b)]; };
    struct Shot {
        const char* caption;
        kit::Bone bone;
        Vec3 turn;  ///< degrees, of `bone`
        kit::Bone look;
        Vec3 from;  ///< camera offset from the looked-at bone, metres
    };
    const Shot shots[] = {
        {"right hand, open", kit::RFingers, {0, 0, 0}, kit::RFingers, {0.22f, 0.02f, 0.22f}},
        {"right hand, closed", kit::RFingers, {0, 0, -95}, kit::RFingers, {0.22f, 0.02f, 0.22f}},
        {"left hand, closed, palm", kit::LFingers, {0, 0, 95}, kit::LFingers, {0.2f, 0.0f, 0.25f}},
        {"neck from the side", kit::Neck, {0, 0, 0}, kit::Neck, {0.45f, 0.03f, 0.1f}},
        {"elbow bent", kit::RLowerArm, {-110, 0, 0}, kit::RLowerArm, {0.8f, 0.05f, 0.3f}},
        {"knee bent", kit::RLowerLeg, {100, 0, 0}, kit::RLowerLeg, {1.0f, 0.1f, 0.2f}},
    };
    int col = 0;
    for (const Shot& s : shots) {
        Quat before = bone(s.bone)->localRotation();
        bone(s.bone)->setLocalRotation(before * euler(s.turn.x, s.turn.y, s.turn.z));
        studio.frame();  // the skin follows the bone in the frame after it turns
        Vec3 at = bone(s.look)->position();
        auto img = studio.shoot(at + s.from, at, 30);
        bone(s.bone)->setLocalRotation(before);
        if (!img) return false;
        sheet.put(col++, row, *img, std::string("Kyoko - ") + s.caption);
    }
    root.setActive(false);
    return true;
}
/// Kyoko gone limp: her ragdoll woken on a floor that holds her, three seconds later, from above
/// and from the side. A figure that explodes or sinks through the floor shows at once.
bool fallenTiles(Studio& studio, Sheet& sheet, int row, int col) {
    kit::Figure fallen;
    studio.scene().batch([&] {
        Object& floor = studio.scene().create("Floor collider");
        floor.setPosition({0, -0.5f, 0});
        floor.add<BoxCollider>().size = {20, 1, 20};
    });
    kit::FigureOptions o;
    o.ragdoll = true;
    fallen = kit::buildFigure(studio.scene().create("Fallen"), kit::kyokoLook(), o);
    studio.frame();
    fallen.ragdoll->setSimulated(true);
    for (int i = 0; i < 180; ++i) studio.frame();
    Vec3 hips = fallen.bones[kit::Hips]->position();
    auto above = studio.shoot(hips + Vec3{0.6f, 2.4f, 0.9f}, hips, 45);
    if (!above) return false;
    sheet.put(col, row, *above, "Kyoko - ragdoll, fallen, from above");
    auto side = studio.shoot(hips + Vec3{2.2f, 0.5f, 0.4f}, hips, 45);
    if (!side) return false;
    sheet.put(col + 1, row, *side, "Kyoko - ragdoll, fallen, from the side");
    return true;
}
}  // namespace

bool castSheet(Engine& engine, const std::string& dir) {
    const auto& cast = kit::cast();
    const int perRow = 3;  // people a row, three tiles each
    int rows = (int(cast.size()) + perRow - 1) / perRow;
    Studio studio(engine);
    std::vector<kit::Figure> figures;
    studio.open("Cast", [&](Scene& s) {
        for (const kit::CastMember& m : cast) {
            kit::FigureOptions o;
            o.role = m.role();
            figures.push_back(kit::buildFigure(s.create(m.look.name), m.look, o));
            figures.back().root->setActive(false);
        }
    });
    Sheet sheet(engine, "Cast: everyone front, back and face; from behind at 15 m; Kyoko's joints",
                perRow * 3, rows + 2);
    if (!castTiles(studio, sheet, figures, perRow) || !farRow(studio, sheet, figures, rows) ||
        !detailRow(studio, sheet, figures[0], rows + 1) || !fallenTiles(studio, sheet, rows + 1, 6))
        return false;
    return sheet.save(dir + "/cast.png");
}

}  // namespace tov::gallery
