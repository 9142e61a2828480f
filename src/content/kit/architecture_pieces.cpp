// Pieces beyond walls and slabs: fences with a way through, roof edges, and the leaves of doors
// and gates that swing on their hinges.
#include <algorithm>

#include "content/kit/architecture.h"
#include "platform/physics/collider.h"
#include "platform/render/renderers.h"
#include "platform/scene/object.h"

namespace tov::kit {

// Builds up to two separate railings, each with its own end posts, which is what leaves a post on
// either side of the gap. A piece of 5 cm or less is left out.
void fenceWithGap(Sitework& w, Vec3 a, Vec3 b, float height, Color color, float bars, float gapFrom,
                  float gapTo) {
    Vec3 along = normalized(b - a);
    float length = glm::length(b - a);
    // gapFrom is settled first because it bounds gapTo: on a 10 m fence, a gap from 6 to 4 becomes
    // 6 to 6, with no way through.
    gapFrom = std::clamp(gapFrom, 0.0f, length), gapTo = std::clamp(gapTo, gapFrom, length);
    if (gapFrom > 0.05f) railing(w, a, a + along * gapFrom, height, color, bars);
    if (length - gapTo > 0.05f) railing(w, a + along * gapTo, b, height, color, bars);
}

void roofEdge(Sitework& w, Vec3 a, Vec3 b, float height, Color color) {
    // For a run along +Z this points to +X, away from the roof. Its length is half the parapet's
    // thickness, so the wall is 0.24 m thick.
    Vec3 along = normalized(b - a), out = glm::cross(kUp, along) * 0.12f;
    Face wallFace{color, 1, 0.15f}, cap{Color::hex("#D6C9B7"), 1, 0}, gutter{Color::hex("#8E9AAF"), 1, 0};
    Vec3 top{0, height, 0};
    // The parapet: both faces and a coping a little wider than it, then the gutter hung outside.
    w.painted.quad(a - out, b - out, b - out + top, a - out + top, -out, wallFace);
    // `out` is not of unit length, but quad() normalizes the normal it is given.
    w.painted.quad(a + out, b + out, b + out + top, a + out + top, out, wallFace);
    // At one and a half times `out` the coping is 0.36 m wide, 6 cm over each face.
    Vec3 c0 = a - out * 1.5f + top, c1 = b - out * 1.5f + top, c2 = b + out * 1.5f + top,
         c3 = a + out * 1.5f + top;
    Vec3 lip{0, 0.06f, 0};
    w.painted.quad(c0 + lip, c1 + lip, c2 + lip, c3 + lip, kUp, cap);
    w.painted.quad(c3, c2, c2 + lip, c3 + lip, out, cap);
    w.painted.quad(c0, c1, c1 + lip, c0 + lip, -out, cap);
    Vec3 g0 = a + out * 1.6f - Vec3{0, 0.3f, 0}, g1 = b + out * 1.6f - Vec3{0, 0.3f, 0};
    w.painted.beam(g0, g1, 0.1f, gutter.color);
}

namespace {

// The mesh starts at x = 0, not centred, so that turning the object swings the leaf about its
// edge. `t` is half the thickness.
MeshPtr leafMesh(const LeafStyle& s) {
    MeshBuilder m;
    float t = s.thickness / 2, f = 0.07f;
    Face frame{s.color, 1, 0.1f}, panel{shade(s.color, 1.08f), 1, 0};
    Color dark = shade(s.color, 0.55f);
    if (s.gate) {
        // A frame of bars with uprights between; see-through.
        m.box({0, 0.05f, -t}, {s.width, 0.05f + f, t}, frame);
        m.box({0, s.height - f, -t}, {s.width, s.height, t}, frame);
        m.box({0, 0.05f, -t}, {f, s.height, t}, frame);
        m.box({s.width - f, 0.05f, -t}, {s.width, s.height, t}, frame);
        // A gate 0.9 m wide gets five uprights, at 0.18, 0.32, 0.46, 0.60 and 0.74. They are
        // thinner than the frame, so their faces lie behind its own.
        for (float x = 0.18f; x < s.width - 0.1f; x += 0.14f)
            m.box({x, 0.05f, -t * 0.6f}, {x + 0.025f, s.height, t * 0.6f}, frame);
        return m.build("Gate leaf");
    }
    m.box({0, 0, -t}, {s.width, s.height, t}, panel);
    // A frame proud of the panel on both faces, a window in its upper half and a handle.
    for (float side : {-1.0f, 1.0f}) {
        float z0 = side * t, z1 = side * (t + 0.008f);
        // On the back face z1 is below z0, so the two are put in order here for box().
        Vec3 lo{0, 0, std::min(z0, z1)}, hi{s.width, s.height, std::max(z0, z1)};
        m.box(lo, {hi.x, f, hi.z}, frame);
        m.box({lo.x, s.height - f, lo.z}, hi, frame);
        m.box(lo, {f, hi.y, hi.z}, frame);
        m.box({s.width - f, lo.y, lo.z}, hi, frame);
        // The window is an opaque plate as proud as the frame, kept clear of it so that the two do
        // not overlap.
        m.box({0.2f, s.height * 0.55f, lo.z}, {s.width - 0.2f, s.height - 0.25f, hi.z},
              {Color::hex("#BFD8EA"), 1, 0});
        m.box({s.width - 0.16f, 0.95f, side * t}, {s.width - 0.08f, 1.0f, side * (t + 0.05f)}, {dark, 1, 0});
    }
    return m.build("Door leaf");
}

}  // namespace

Object& hingedLeaf(Scene& scene, Object* parent, Vec3 hinge, float yaw, const LeafStyle& style) {
    Object& o = scene.create(style.gate ? "Gate" : "Door", parent);
    o.setPosition(hinge);
    o.setRotation(euler(0, yaw, 0));
    auto& r = o.add<MeshRenderer>();
    // Each leaf gets a mesh and material of its own, shared with no other leaf.
    r.mesh = leafMesh(style);
    r.materials = {std::make_shared<Material>(style.gate ? "Gate" : "Door")};
    auto& body = o.add<BoxCollider>();
    // One box covers the whole leaf, the gaps of a gate included. It is at least 5 cm thick, so
    // the default 4.5 cm leaf is widened a little.
    body.size = {style.width, style.height, std::max(style.thickness, 0.05f)};
    // The mesh runs from the hinge outwards, so the box is moved by half its size to lie over it.
    body.center = {style.width / 2, style.height / 2, 0};
    return o;
}

}  // namespace tov::kit
