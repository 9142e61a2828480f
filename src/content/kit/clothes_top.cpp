// A top over the torso: its body from the hem to the neckline, painted with what it shows in
// front (an open jacket's shirt, a bib, a sash), and its sleeves ending in cuffs.
#include <algorithm>

#include "content/kit/clothes_parts.h"

namespace tov::kit {

Skin clothSkin(const PartContext& c, float y) {
    float yy = y * c.k;
    Skin s = blend(Hips, Spine, ramp(c.at(Hips).y, c.at(Spine).y + 0.03f * c.k, yy));
    s = mix(s, rigid(Chest), ramp(c.at(Spine).y, c.at(Chest).y, yy));
    return mix(s, rigid(Neck), ramp(c.at(Neck).y - 0.02f * c.k, c.at(Neck).y + 0.02f * c.k, yy));
}

Ring torsoRing(const PartContext& c, float y, float offset) {
    Vec3 front = torsoSurface(c, 0, y, offset), back = torsoSurface(c, 180, y, offset),
         side = torsoSurface(c, 90, y, offset);
    Ring r;
    r.center = {0, front.y, (front.z + back.z) / 2};
    r.radii = {side.x, (front.z - back.z) / 2};
    r.skin = clothSkin(c, y);
    return r;
}

namespace {

constexpr float kVee = 38;  ///< degrees from the front: an open front's half-width at the collar

/// Half the width (degrees from the front) of an open front at height y: a V from the collar to
/// a point a little below `openTo`.
float openHalf(const TopRecipe& t, float y) {
    return t.inner.a == 0 ? 0 : kVee * ramp(t.openTo - 0.03f, 1.30f, y);
}

/// The top's colour at `angle` degrees from the front, height y.
Color topColor(const TopRecipe& t, float angle, float y) {
    float a = std::abs(angle);
    bool ribbed = t.style == Collar::Round && t.trim != t.body;
    if (t.belt.a > 0 && y > t.beltSpan.x && y < t.beltSpan.y) return t.belt;
    if (a < openHalf(t, y)) return t.inner;
    if (t.bib.a > 0 && y < 1.17f && a < 42) return t.bib;
    if (t.sideStripe.a > 0 && a > 84 && a < 96) return t.sideStripe;
    if (ribbed && (y < t.hem + 0.02f || y > 1.283f)) return t.trim;
    return t.body;
}

/// Where a column lies at height y: columns are laid out round a top as if its front were open
/// all the way, then those inside the V close up with it, so that every row has the same count.
float columnAngle(const TopRecipe& t, float s, float y) {
    if (t.inner.a == 0) return s;
    float half = openHalf(t, y), a = std::abs(s), sign = s < 0 ? -1.0f : 1.0f;
    return sign * (a <= kVee ? a * half / kVee : half + (a - kVee) * (180 - half) / (180 - kVee));
}

/// A place to sample along each axis: where it lies, and a nudge to the side whose colour it
/// takes. Each colour's edge is two of them at one place, so the edge is sharp.
struct Probe {
    float at, nudge;
};

std::vector<Probe> topColumns(const TopRecipe& t, int count, bool far) {
    std::vector<float> edges;
    if (t.inner.a > 0) edges.insert(edges.end(), {-kVee, kVee});
    // Far off a bib's or stripe's edge may blur; an open front keeps its shape at every level.
    if (t.bib.a > 0 && t.inner.a == 0 && !far) edges.insert(edges.end(), {-42, 42});
    if (t.sideStripe.a > 0 && !far) edges.insert(edges.end(), {-96, -84, 84, 96});
    std::vector<Probe> cols;
    for (int q = 0; q < count; ++q) {
        float s = -180 + 360 * float(q) / float(count);
        bool near = std::any_of(edges.begin(), edges.end(), [s](float e) { return std::abs(e - s) < 2; });
        if (!near) cols.push_back({s, 0});
    }
    for (float e : edges) cols.insert(cols.end(), {{e, -0.5f}, {e, 0.5f}});
    std::sort(cols.begin(), cols.end(),
              [](Probe a, Probe b) { return a.at + 1e-3f * a.nudge < b.at + 1e-3f * b.nudge; });
    return cols;
}

std::vector<Probe> topRows(const TopRecipe& t, bool far, bool farthest) {
    const float e = 0.002f;
    std::vector<Probe> rows{{t.hem, e}};
    // 1.285: the shoulders' slope. Farthest off the waist's and chest's curve take few rows.
    std::vector<float> plain = farthest ? std::vector<float>{1.06f, 1.20f, 1.285f}
                                        : std::vector<float>{0.99f, 1.06f, 1.13f, 1.20f, 1.25f, 1.285f};
    std::vector<float> edges;
    if (t.style == Collar::Round) edges.insert(edges.end(), {t.hem + 0.02f, 1.283f});
    if (t.belt.a > 0) edges.insert(edges.end(), {t.beltSpan.x, t.beltSpan.y});
    if (t.bib.a > 0) edges.push_back(1.17f);
    if (t.inner.a > 0) plain.push_back(t.openTo - 0.03f);
    for (float y : plain)
        if (y > t.hem + 0.01f) rows.push_back({y, 0});
    // Far off one row at each edge is enough; close up two, one each side, keep it sharp.
    for (float y : edges)
        if (y > t.hem + 0.01f && far)
            rows.push_back({y, e});
        else if (y > t.hem + 0.01f)
            rows.insert(rows.end(), {{y, -e}, {y, e}});
    std::sort(rows.begin(), rows.end(),
              [](Probe a, Probe b) { return a.at + a.nudge * 1e-3f < b.at + b.nudge * 1e-3f; });
    rows.push_back({1.305f, 0});
    return rows;
}

/// A triangle turned to face away from `inside`.
void outward(FigureMeshBuilder& b, uint32_t i, uint32_t j, uint32_t k, Vec3 inside) {
    const auto& p = b.mesh().positions;
    Vec3 n = glm::cross(p[j] - p[i], p[k] - p[i]), mid = (p[i] + p[j] + p[k]) / 3.0f;
    if (glm::dot(n, mid - inside) < 0) std::swap(j, k);
    b.triangle(i, j, k);
}

}  // namespace

float topOffset(const TopRecipe& t, float y) {
    bool open = t.hem < 0.88f;  // a jacket's hem hangs open over the hips, standing off them
    return 0.002f + t.loose + 0.03f * ramp(0.95f, 0.74f, y) * float(open);
}

namespace {

/// Where the torso's axis lies at a point's height: what the cloth faces away from.
Vec3 axisAt(const PartContext& c, Vec3 p) { return Vec3{0, p.y, -0.004f * c.k}; }

/// The top's grid of points, row by row: on the torso, further out toward an open hem, and
/// clear of a skirt it is worn over.
void shellPoints(FigureMeshBuilder& b, const PartContext& c, const TopRecipe& t,
                 const std::vector<Probe>& rows, const std::vector<Probe>& cols) {
    for (const Probe& row : rows) {
        float y = row.at, off = topOffset(t, y);
        for (const Probe& col : cols) {
            float angle = columnAngle(t, col.at, y);
            Color colour = topColor(t, columnAngle(t, col.at + col.nudge, y), y + row.nudge);
            Vec3 p = torsoSurface(c, angle, y, off);
            if (t.overSkirt && y < kSkirtWaist) {  // whichever lies further out
                Vec3 over = skirtPoint(c, kSkirtWaist - y, angle, 0.006f), axis = c.p(0, y, -0.01f);
                if (distance(over, axis) > distance(p, axis)) p = over;
            }
            b.vertex(p, colour, clothSkin(c, y));
        }
    }
}

/// Joins `rows` rings of `n` points from `first` into quads round the torso.
void shellQuads(FigureMeshBuilder& b, const PartContext& c, uint32_t first, int n, int rows) {
    for (int r = 0; r + 1 < rows; ++r)
        for (int q = 0; q < n; ++q) {
            uint32_t a = first + uint32_t(r * n + q), e = first + uint32_t(r * n + (q + 1) % n);
            Vec3 in = axisAt(c, b.mesh().positions[a]);
            outward(b, a, a + uint32_t(n), e, in);
            outward(b, e, a + uint32_t(n), e + uint32_t(n), in);
        }
}

/// Shuts a ring of `n` points from `start` with a fan to a point `beyond` metres above it (below,
/// when negative): round the neck, or under a tucked-in hem.
void shellFan(FigureMeshBuilder& b, const PartContext& c, uint32_t start, int n, float y, float beyond) {
    Vec3 centre = axisAt(c, b.mesh().positions[start]) + kUp * beyond * c.k;
    uint32_t tip = b.vertex(centre, b.mesh().colors[start], clothSkin(c, y));
    for (int q = 0; q < n; ++q)
        outward(b, tip, start + uint32_t(q), start + uint32_t((q + 1) % n),
                centre - kUp * beyond * c.k * 2.0f);
}

}  // namespace

void addTop(FigureMeshBuilder& b, const PartContext& c, const TopRecipe& t) {
    const bool farthest = b.detail() < 0.2f;
    std::vector<Probe> cols = topColumns(t, b.scaled(24, farthest ? 8 : 10), b.far()),
                       rows = topRows(t, b.far(), farthest);
    const int n = int(cols.size()), m = int(rows.size());
    uint32_t first = b.vertexCount();
    size_t firstIndex = b.indexCount();
    shellPoints(b, c, t, rows, cols);
    shellQuads(b, c, first, n, m);
    shellFan(b, c, first + uint32_t((m - 1) * n), n, rows.back().at, 0.01f);
    if (t.hem >= 0.88f) shellFan(b, c, first, n, rows.front().at, -0.02f);
    b.smoothNormals(first, firstIndex);
    if (t.sleeveEnd > 0) addSleeves(b, c, t);
    addCollarOf(b, c, t);
    addButtons(b, c, t);
    if (t.bib.a > 0) addStraps(b, c, t);
    if (t.neck != Neckwear::None && t.neckColor != Color{1, 1, 1, 1}) addNeckwear(b, c, t, t.neckColor);
}

namespace {

/// Where a sleeve's sections lie along the arm (0 shoulder, 1 elbow, 2 wrist), with the cuff's
/// edge two close sections so its colour starts sharply.
/// Farthest off, the shoulder, the elbow and the cuff alone, its edge left to blur.
std::vector<float> sleeveSections(const TopRecipe& t, bool farthest) {
    float cuff = std::max(0.0f, t.sleeveEnd - t.cuffLength);
    std::vector<float> at;
    for (float s : farthest ? std::vector<float>{0.0f, 1.0f}
                            : std::vector<float>{0.0f, 0.35f, 0.75f, 1.0f, 1.3f, 1.62f, 1.9f})
        if (s < cuff - 0.02f) at.push_back(s);
    if (!farthest) at.push_back(cuff - 0.005f);
    at.insert(at.end(), {cuff, t.sleeveEnd});
    return at;
}

/// The sleeve's section `s` along the arm from the shoulder bone `shoulder` on `side`.
Ring sleeveRing(const PartContext& c, const TopRecipe& t, int shoulder, Side side, float s) {
    int upper = shoulder + 1, lower = shoulder + 2, hand = shoulder + 3;
    Vec3 from = c.at(s < 1 ? upper : lower), to = c.at(s < 1 ? lower : hand);
    bool cuff = s >= t.sleeveEnd - t.cuffLength;
    Ring r;
    r.center = from + (to - from) * (s < 1 ? s : s - 1);
    sectionAxes(to - from, kRight, kForward, r.side, r.front);
    // The body's arm there (girl's metres), a little out for the cloth, flaring toward the end.
    float arm = s < 1 ? 0.041f - 0.011f * s : 0.030f + 0.002f * std::sin((s - 1) * 3);
    float rr = (arm + 0.003f + t.loose) * (1 + t.flare * ramp(0.3f, t.sleeveEnd, s) + (cuff ? 0.04f : 0));
    r.radii = Vec2{rr, rr * 1.05f} * c.girth * c.k;
    Color body = cuff ? t.cuff : t.sleeve, stripe = t.sideStripe;
    r.paint = [body, stripe, side](float a) {
        return stripe.a > 0 && std::cos(a) * side > 0.93f ? stripe : body;  // down the outer side
    };
    Skin sk = blend(shoulder, upper, ramp(-0.2f, 0.25f, s));
    sk = mix(sk, rigid(lower), ramp(0.85f, 1.15f, s));
    r.skin = mix(sk, rigid(hand), ramp(1.9f, 2.0f, s));
    return r;
}

/// One sleeve, from a dome over the shoulder down the arm to its cuff.
void sleeve(FigureMeshBuilder& b, const PartContext& c, const TopRecipe& t, Side side) {
    int shoulder = side < 0 ? LShoulder : RShoulder;
    const bool farthest = b.detail() < 0.2f;
    const int steps = farthest ? 1 : 3;
    std::vector<Ring> rings;
    for (float s : sleeveSections(t, farthest)) rings.push_back(sleeveRing(c, t, shoulder, side, s));
    // The top of the sleeve rounds over the shoulder and sinks into the chest, moving with the
    // shoulder so that it stays under the collar when the arm swings.
    dome(rings, rings.front(), normalized(c.at(shoulder + 1) - c.at(shoulder + 2)), 0.03f * c.k, steps, true);
    for (int i = 0; i < steps; ++i) {
        float k = float(steps - i) / float(steps);  // 1 at the dome's top
        rings[size_t(i)].center.x -= side * 0.024f * c.k * k;
        rings[size_t(i)].skin = blend(shoulder, shoulder + 1, 0.45f * (1 - k));
    }
    b.loft(rings, 10, Caps{true, true, 0.004f * c.k, 0.003f * c.k});
}

}  // namespace

void addSleeves(FigureMeshBuilder& b, const PartContext& c, const TopRecipe& t) {
    for (Side s : {-1.0f, 1.0f}) sleeve(b, c, t, s);
}

}  // namespace tov::kit
