// Small things worn on the head and face: glasses, a hairclip, a headband, a plaster on the
// cheek, earrings and a mole. Each is a piece on the head bone, drawn over the face and hair.
#include <map>
#include <mutex>

#include "content/kit/clothes_parts.h"
#include "content/kit/hats_parts.h"
#include "platform/log/log.h"

namespace tov::kit {
namespace {

Color hex(const char* h) { return Color::hex(h); }

/// The face's surface at (x, y) millimetres from the head's middle at the eye line (x to the
/// right), lifted `lift` metres off it: found by narrowing a search over the head's front.
Vec3 onFace(const PartContext& c, float x, float y, float lift) {
    Vec3 target = Vec3{x, y, 0} * 0.001f * c.k, centre = headCenter(c);
    Vec2 best{0, 0};
    for (float span = 60; span > 0.2f; span /= 4) {
        Vec2 from = best;
        float bestError = 1e9f;
        for (int i = -4; i <= 4; ++i)
            for (int j = -4; j <= 4; ++j) {
                Vec2 ll = from + Vec2{float(i), float(j)} * (span / 4);
                Vec3 d = headPoint(c, ll.x, ll.y) - centre - target;
                if (d.x * d.x + d.y * d.y < bestError) bestError = d.x * d.x + d.y * d.y, best = ll;
            }
    }
    return headPoint(c, best.x, best.y) + headNormal(c, best.x, best.y) * lift;
}

/// A thin rod through `path`, of even thickness.
Lock rod(const PartContext& c, std::vector<Vec3> path, float thickness, Color colour) {
    Lock l = headThing(c, std::move(path), thickness, thickness, colour);
    l.profile = [](float) { return 1.0f; };
    l.around = 4;
    return l;
}

void addGlasses(FigureMeshBuilder& b, const PartContext& c) {
    Color frame = hex("#5A3A5E");
    Vec3 centre = headCenter(c);
    // The frames stand in a gently curved plane in front of the eyes.
    auto front = [&](float x, float y) {
        float z = 0.112f - 0.03f * std::pow(x / 0.07f, 2.0f);
        return centre + Vec3{x, y, z} * c.k;
    };
    int around = b.scaled(14, 6);
    for (float s : {-1.0f, 1.0f}) {
        Lock ring = rod(c, {}, 0.005f, frame);
        for (int i = 0; i <= around; ++i) {
            float a = 2 * kPi * float(i) / float(around);
            ring.path.push_back(front(s * 0.037f + 0.027f * std::cos(a), -0.002f + 0.021f * std::sin(a)));
        }
        ring.rings = around + 1;
        addLock(b, ring);
        // The temple, from the frame's outer edge back over the ear.
        Lock temple = rod(c,
                          {front(s * 0.064f, 0.004f), centre + Vec3{s * 0.104f, 0.004f, 0.03f} * c.k,
                           centre + Vec3{s * 0.106f, -0.006f, -0.04f} * c.k},
                          0.004f, frame);
        temple.rings = 4;
        addLock(b, temple);
    }
    Lock bridge = rod(c, {front(-0.011f, 0.006f), front(0, 0.009f), front(0.011f, 0.006f)}, 0.004f, frame);
    bridge.rings = 4;
    addLock(b, bridge);
}

void addHairclip(FigureMeshBuilder& b, const PartContext& c) {
    Vec3 centre = headCenter(c);
    auto over = [&](float lon, float lat) {
        return headPoint(c, lon, lat) + normalized(headPoint(c, lon, lat) - centre) * 0.03f * c.k;
    };
    // Large enough to read at arm's length: a bar over the right temple with a star on it.
    Lock bar = headThing(c, {over(58, 44), over(46, 33), over(34, 24)}, 0.02f, 0.008f, hex("#F28CB1"));
    bar.profile = [](float) { return 1.0f; };
    bar.rings = 4;
    addLock(b, bar);
    Lock star = headThing(c, {over(46, 33), over(46, 33) + normalized(over(46, 33) - centre) * 0.012f * c.k},
                          0.036f, 0.036f, hex("#F8D86A"));
    star.facing = [](float, Vec3) { return kUp; };
    star.rings = 3;
    star.around = 5;
    addLock(b, star);
}

void addHeadband(FigureMeshBuilder& b, const PartContext& c) {
    Vec3 centre = headCenter(c);
    // Over the crown from behind one ear to behind the other, pressed onto the hair: it stands
    // off the skull by as much as the hair's cap does there, no more.
    Lock band = headThing(c, {}, 0.03f, 0.009f, hex("#7FA8E6"));
    for (float lon : {-100.0f, -80.0f, -60.0f, -40.0f, -20.0f, 0.0f, 20.0f, 40.0f, 60.0f, 80.0f, 100.0f}) {
        float lat = 64 - 0.46f * std::abs(lon);
        band.path.push_back(headPoint(c, lon, lat) +
                            normalized(headPoint(c, lon, lat) - centre) * 0.019f * c.k);
    }
    band.profile = [](float) { return 1.0f; };
    band.facing = [](float, Vec3) { return kForward; };
    band.rings = b.scaled(14, 5);
    addLock(b, band);
}

void addBandage(FigureMeshBuilder& b, const PartContext& c) {
    // A plaster across the left cheek, a little aslant.
    Lock plaster =
        headThing(c, {onFace(c, 33, -30, 0.003f), onFace(c, 47, -26, 0.003f), onFace(c, 61, -22, 0.003f)},
                  0.017f, 0.003f, hex("#F3D3BC"));
    plaster.profile = [](float t) { return 0.75f + 0.25f * std::sin(t * kPi); };
    plaster.rings = 4;
    addLock(b, plaster);
}

void addEarrings(FigureMeshBuilder& b, const PartContext& c) {
    for (float s : {-1.0f, 1.0f}) {
        Vec3 lobe = headPoint(c, s * 84, -30) + Vec3{s * 0.02f, 0, 0.004f} * c.k;
        // A gold drop hanging below the lobe, large enough to catch the eye past the hair.
        Lock drop = headThing(c, {lobe, lobe + Vec3{0, -0.016f, 0} * c.k, lobe + Vec3{0, -0.03f, 0} * c.k},
                              0.013f, 0.013f, hex("#E8C25A"));
        drop.profile = [](float t) { return 0.4f + 0.6f * std::sin(t * kPi * 0.85f); };
        drop.rings = 4;
        drop.around = 5;
        addLock(b, drop);
    }
}

void addMole(FigureMeshBuilder& b, const PartContext& c) {
    // A beauty mark below the outer corner of the left eye, clear of the lids and blush, large
    // enough to see from a talk's camera.
    Vec3 at = onFace(c, -30, -38, 0.0015f), out = headNormal(c, -18, -22);
    Lock dot = headThing(c, {at, at + out * 0.002f * c.k}, 0.0075f, 0.0075f, hex("#4A2A2A"));
    dot.facing = [](float, Vec3) { return kUp; };
    dot.rings = 3;
    dot.around = 5;
    addLock(b, dot);
}

const LoftTable kAccessories{{"Glasses", addGlasses}, {"Hairclip", addHairclip}, {"Headband", addHeadband},
                             {"Bandage", addBandage}, {"Earrings", addEarrings}, {"Mole", addMole}};

}  // namespace

const std::vector<std::string>& accessoryItems() {
    static const std::vector<std::string> items{"Glasses", "Hairclip", "Headband",
                                                "Bandage", "Earrings", "Mole"};
    return items;
}

const FigurePiece* accessoryPiece(std::string_view accessory, Build build) {
    return smallPiece(kAccessories, accessory, build, "accessories");
}

}  // namespace tov::kit
