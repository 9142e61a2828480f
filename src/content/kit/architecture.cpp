/*
 * Turns plain measurements into the boxes and quads of walls, slabs and railings, gathered in the
 * meshes of a Sitework. A wall is laid out along a line: distances run from its first point,
 * heights from that point's y, and wallBox() makes each stretch solid. wall() sorts its openings,
 * walks along them for the solid parts and windows, then goes over them again for door trim and
 * skirting. windows() makes evenly spaced openings that can be handed to wall().
 */
#include "content/kit/architecture.h"

#include <algorithm>

namespace tov::kit {

namespace {

// A box between two points along the wall's own axes: s along its length, y up, t across.
void wallBox(MeshBuilder& m, Vec3 a, Vec3 dir, Vec3 across, float s0, float s1, float y0, float y1, float t,
             const Face& f) {
    Vec3 center = a + dir * ((s0 + s1) / 2) + Vec3(0, (y0 + y1) / 2, 0);
    float yaw = yawOf(dir) - 90;  // box() lays its size.x along local X
    m.box(center, {s1 - s0, y1 - y0, t}, yaw, f);
}

// The outer bars stand 1 cm proud of the wall on each face, so frame and wall do not share a plane
// and flicker.
void windowFill(Sitework& w, Vec3 a, Vec3 dir, const Opening& o, const WallStyle& st) {
    Face frame{st.frame, 1, 0};
    float t = st.thickness;
    MeshBuilder& m = w.painted;
    const float k = 0.06f;  // frame bar width
    wallBox(m, a, dir, {}, o.from, o.to, o.bottom, o.bottom + k, t + 0.02f, frame);
    wallBox(m, a, dir, {}, o.from, o.to, o.top - k, o.top, t + 0.02f, frame);
    wallBox(m, a, dir, {}, o.from, o.from + k, o.bottom, o.top, t + 0.02f, frame);
    wallBox(m, a, dir, {}, o.to - k, o.to, o.bottom, o.top, t + 0.02f, frame);
    float mid = (o.from + o.to) / 2;
    wallBox(m, a, dir, {}, mid - k / 2, mid + k / 2, o.bottom, o.top, t * 0.5f, frame);
    // The pane goes into the see-through mesh and stops at the inner edges of the bars.
    Face pane{Color(0.78f, 0.9f, 0.98f, 0.35f), 1, 0};
    wallBox(w.glass, a, dir, {}, o.from + k, o.to - k, o.bottom + k, o.top - k, 0.02f, pane);
}

// A frame round a doorway, standing proud of both faces just outside the opening, so that the
// way through stays as wide as it was made and no face lies on the wall's own.
void doorTrim(Sitework& w, Vec3 a, Vec3 dir, const Opening& o, const WallStyle& st) {
    // For a doorway from 1 to 1.9 m the side posts fill 0.92 to 0.995 and 1.905 to 1.98, 2 cm
    // proud of each face.
    Face f{st.skirting, 1, 0.1f};
    const float k = 0.08f, gap = 0.005f, t = st.thickness + 0.04f;
    wallBox(w.painted, a, dir, {}, o.from - k, o.from - gap, 0, o.top + k, t, f);
    wallBox(w.painted, a, dir, {}, o.to + gap, o.to + k, 0, o.top + k, t, f);
    wallBox(w.painted, a, dir, {}, o.from - gap, o.to + gap, o.top + gap, o.top + k, t, f);
}

}  // namespace

// A 6 m wall, 3 m high, with a door from 2 to 3 m becomes a full box from 0 to 2, a lintel from
// 2.2 m up to 3 m, and a full box from 3 to 6.
void wall(Sitework& w, Vec3 a, Vec3 b, float height, const WallStyle& st, std::vector<Opening> openings) {
    Vec3 d = b - a;
    // Only the level distance counts: the wall stands at the height of `a`, whatever the height of
    // `b`.
    float length = glm::length(flat(d));
    Vec3 dir = normalized(flat(d));
    // The walk below needs the openings in order along the wall, and not overlapping, as `at`
    // takes the end of the latest one.
    std::sort(openings.begin(), openings.end(), [](auto& x, auto& y) { return x.from < y.from; });
    MeshBuilder& m = w.on(st.surface);
    Face f{st.color, surfaceTiling(st.surface), 0.25f, 0.1f};
    float at = 0;
    for (const Opening& o : openings) {
        if (o.from > at) wallBox(m, a, dir, {}, at, o.from, 0, height, st.thickness, f);
        if (o.bottom > 0) wallBox(m, a, dir, {}, o.from, o.to, 0, o.bottom, st.thickness, f);
        // Over an opening the wall does not meet the floor: only its head darkens.
        Face lintel = f;
        lintel.darken = 0;
        if (o.top < height) {
            wallBox(m, a, dir, {}, o.from, o.to, o.top, height, st.thickness, lintel);
            // Its underside, seen when looking up through a doorway.
            Vec3 side = Vec3(dir.z, 0, -dir.x) * (st.thickness / 2), up{0, o.top, 0};
            Vec3 p0 = a + dir * o.from + up, p1 = a + dir * o.to + up;
            // wallBox() makes boxes without an underside, so the lintel needs this face of its
            // own.
            m.quad(p0 - side, p1 - side, p1 + side, p0 + side, -kUp, lintel);
        }
        if (o.glazed) windowFill(w, a, dir, o, st);
        at = o.to;
    }
    if (at < length) wallBox(m, a, dir, {}, at, length, 0, height, st.thickness, f);
    if (st.trimDoors)
        for (const Opening& o : openings)
            if (!o.glazed && o.bottom <= 0.01f) doorTrim(w, a, dir, o, st);
    // Skirting along the foot, both sides, broken by doors.
    Face sk{st.skirting, 1, 0.15f};
    at = 0;
    auto skirt = [&](float s0, float s1) {
        // Stretches of 5 cm or less are dropped. The skirting stands 1.5 cm proud, less than the 2
        // cm of the door trim, which therefore covers its ends.
        if (s1 - s0 > 0.05f) wallBox(w.painted, a, dir, {}, s0, s1, 0, 0.1f, st.thickness + 0.03f, sk);
    };
    for (const Opening& o : openings) {
        if (o.bottom <= 0.01f) {
            skirt(at, o.from);
            at = o.to;
        }
    }
    skirt(at, length);
}

void slab(Sitework& w, Surface s, float x0, float x1, float z0, float z1, float top, float thickness,
          Color c) {
    Face f{c, surfaceTiling(s), 0};
    // The box is made without its bottom, since the ceiling quad takes that place in a mesh of its
    // own.
    w.on(s).box({x0, top - thickness, z0}, {x1, top, z1}, f, false);
    float y = top - thickness;
    Face ceiling{Color::hex("#FBF7EF"), surfaceTiling(Surface::Plaster), 0};
    w.ceilings.quad({x0, y, z0}, {x1, y, z0}, {x1, y, z1}, {x0, y, z1}, -kUp, ceiling);
}

void railing(Sitework& w, Vec3 a, Vec3 b, float height, Color color, float bars) {
    Vec3 d = b - a;
    float length = glm::length(flat(d));
    Vec3 dir = normalized(flat(d));
    Face f{color, 1, 0};
    // This counts the gaps, so there is one post more: 5 m gives 3 gaps and 4 posts. Short
    // railings still get a post at each end.
    int posts = std::max(1, int(length / 1.5f));
    for (int i = 0; i <= posts; ++i) {
        float s = length * float(i) / float(posts);
        wallBox(w.painted, a, dir, {}, s - 0.04f, s + 0.04f, 0, height, 0.08f, f);
    }
    wallBox(w.painted, a, dir, {}, 0, length, height - 0.06f, height, 0.08f, f);
    wallBox(w.painted, a, dir, {}, 0, length, height * 0.5f - 0.03f, height * 0.5f + 0.03f, 0.05f, f);
    // The loop below steps by `bars`, so zero or less must not reach it.
    if (bars <= 0) return;
    wallBox(w.painted, a, dir, {}, 0, length, 0.08f, 0.13f, 0.05f, f);
    // Stopping half a step short of the end keeps the last upright from crowding the end post.
    for (float s = bars; s < length - bars * 0.5f; s += bars)
        wallBox(w.painted, a, dir, {}, s - 0.012f, s + 0.012f, 0.1f, height - 0.03f, 0.024f, f);
}

// Each window sits in the middle of an equal share: 8 m with margin 1 and three windows gives
// centres at 2, 4 and 6 m. A width above the share, here 2 m, would make them overlap.
std::vector<Opening> windows(float length, int count, float width, float sill, float head, float margin) {
    std::vector<Opening> out;
    float span = length - 2 * margin;
    for (int i = 0; i < count; ++i) {
        float c = margin + span * (float(i) + 0.5f) / float(count);
        out.push_back({c - width / 2, c + width / 2, sill, head, true});
    }
    return out;
}

}  // namespace tov::kit
