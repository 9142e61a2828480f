// Collars other than the sailor's (a gakuran's stand collar, a jacket's lapels, a shirt's points,
// a hood, a yukata's crossed front) and the buttons down a front.
#include "content/kit/clothes_parts.h"

namespace tov::kit {
namespace {}  // namespace

void addBand(FigureMeshBuilder& b, const PartContext& c, const std::vector<Vec2>& points, float width,
             float lift, Color colour, float thickness, float taper) {
    Lock l;
    for (Vec2 p : points) l.path.push_back(torsoSurface(c, p.x, p.y, lift));
    l.width = width * c.k;
    l.thickness = thickness * c.k;
    l.profile = [taper](float t) { return 1 - taper * t; };
    l.facing = [&c](float, Vec3 at) { return normalized(Vec3{at.x, 0, at.z - 0.01f * c.k}); };
    l.paint = [colour](float, Vec3) { return colour; };
    float top = points.front().y, bottom = points.back().y;
    l.skinAlong = [&c, top, bottom](float s) { return clothSkin(c, glm::mix(top, bottom, s)); };
    l.rings = b.scaled(int(points.size()) + 1, 3);
    l.around = 4;
    addLock(b, l);
}

void addStraps(FigureMeshBuilder& b, const PartContext& c, const TopRecipe& t) {
    for (float s : {-1.0f, 1.0f})
        addBand(b, c,
                {{s * 26, 1.17f},
                 {s * 34, 1.25f},
                 {s * 60, 1.295f},
                 {s * 125, 1.27f},
                 {s * 150, 1.10f},
                 {s * 154, 0.97f}},
                0.028f, t.loose + 0.005f, t.bib, 0.005f);
}

namespace {

/// A ring round the neck from its base up, for a stand collar or a shirt's band.
void neckBand(FigureMeshBuilder& b, const PartContext& c, float height, float loose, Color colour,
              Color top) {
    std::vector<Ring> rings;
    const float ys[] = {1.285f, 1.305f, 1.305f + height * 0.9f, 1.305f + height};
    for (float y : ys) {
        float t = ramp(1.285f, 1.36f, y);
        Ring r;
        r.center = c.p(0, y, -0.01f + 0.002f * t);
        float rx = glm::mix(0.1f, 0.056f, ramp(1.285f, 1.305f, y)) + loose, rz = rx * 0.92f;
        r.radii = Vec2{rx, rz} * c.girth * c.k;
        r.color = y > 1.305f + height * 0.85f ? top : colour;
        r.skin = y > 1.3f ? blend(Chest, Neck, 0.5f) : rigid(Chest);
        rings.push_back(r);
    }
    b.loft(rings, 14, Caps{false, false});
}

/// A gakuran's stand collar: a band of cloth in the jacket's colour standing round the neck,
/// its ends meeting at the front and parting toward the top in a small V. Up the outside, over the top and
/// down the inside it has a thickness, so its top reads as a folded edge rather than a tube's round; a thin
/// line of the inner collar's white just shows along the top.
void standCollar(FigureMeshBuilder& b, const PartContext& c, const TopRecipe& t) {
    const float height = 0.042f;  // metres
    struct Row {
        float y, r;  // girl's metres up, and out from the neck's middle
        float trim;  // share of the trim's colour
    };
    const float top = 1.302f + height;
    const std::vector<Row> fine{
        {1.284f, 0.092f, 0},   {1.302f, 0.065f, 0},          {top - 0.012f, 0.0625f, 0},
        {top, 0.0615f, 0.12f}, {top + 0.002f, 0.058f, 0.5f}, {top - 0.004f, 0.0545f, 0.3f},
        {1.31f, 0.056f, 0}},
        coarse{{1.284f, 0.092f, 0}, {1.302f, 0.065f, 0}, {top, 0.0605f, 0.1f}, {1.31f, 0.056f, 0}};
    const std::vector<Row>& rows = b.far() ? coarse : fine;
    const int cols = b.scaled(17, 5);
    uint32_t first = b.vertexCount();
    size_t firstIndex = b.indexCount();
    for (const Row& row : rows)
        for (int q = 0; q < cols; ++q) {
            float gap = 1.5f + 6.0f * ramp(1.302f, top, row.y);  // degrees each side of the front
            float angle = (gap + (360 - 2 * gap) * float(q) / float(cols - 1)) * kDeg2Rad;
            float rx = (row.r + t.loose * 0.6f) * c.girth, rz = rx * 0.92f;
            Vec3 center = c.p(0, row.y, -0.01f + 0.002f * ramp(1.285f, 1.36f, row.y));
            Vec3 p = center + Vec3{rx * std::sin(angle), 0, rz * std::cos(angle)} * c.k;
            Color col = lerp(t.collar, t.trim, row.trim);
            b.vertex(p, col, row.y > 1.3f ? blend(Chest, Neck, 0.5f) : rigid(Chest));
        }
    b.grid(first, cols, int(rows.size()), false);
    // The band's cloth lies round a line inside its thickness: every face looks away from it.
    float middle = 1.302f + height * 0.5f;
    b.faceAway(firstIndex, [&c, middle](Vec3 p) {
        Vec3 center = c.p(0, middle, -0.01f);
        Vec3 out{p.x - center.x, 0, p.z - center.z};
        return center + normalized(out) * (0.06f * c.girth * c.k);
    });
    b.smoothNormals(first, firstIndex);
}

/// A jacket's lapels: each lies along the open front's edge from the collar to the top button.
void lapels(FigureMeshBuilder& b, const PartContext& c, const TopRecipe& t) {
    for (float s : {-1.0f, 1.0f}) {
        std::vector<Vec2> edge;
        for (float y : {1.29f, 1.24f, 1.17f, 1.10f, t.openTo + 0.01f}) {
            float half = 8 + 30 * ramp(t.openTo, 1.30f, y);
            edge.push_back({s * (half + 9 + 6 * ramp(t.openTo, 1.22f, y)), y});
        }
        addBand(b, c, edge, 0.034f, t.loose + 0.004f, shade(t.collar, 0.9f), 0.006f);
    }
}

/// A shirt collar: a band round the neck and two points lying forward over the chest.
void shirtCollar(FigureMeshBuilder& b, const PartContext& c, const TopRecipe& t) {
    neckBand(b, c, 0.028f, t.loose + 0.004f, t.collar, t.collar);
    for (float s : {-1.0f, 1.0f})
        addBand(b, c, {{s * 5, 1.305f}, {s * 13, 1.27f}, {s * 19, 1.225f}}, 0.05f, t.loose + 0.006f,
                shade(t.collar, 0.97f), 0.005f, 0.85f);
}

/// A hood lying folded on the shoulders and back.
void hood(FigureMeshBuilder& b, const PartContext& c, const TopRecipe& t) {
    Lock l;
    for (float a : {-58.0f, -105.0f, -145.0f, 180.0f, 145.0f, 105.0f, 58.0f})
        l.path.push_back(torsoSurface(c, a,
                                      std::abs(a) > 170   ? 1.2f
                                      : std::abs(a) > 140 ? 1.235f
                                                          : 1.285f,
                                      t.loose + 0.025f));
    l.width = 0.11f * c.k;
    l.thickness = 0.045f * c.k;
    l.profile = [](float s) { return 0.55f + 0.45f * std::sin(s * kPi); };
    l.facing = [](float, Vec3 at) { return normalized(Vec3{at.x, 0.6f, at.z}); };
    Color colour = t.collar;
    l.paint = [colour](float s, Vec3) { return shade(colour, 0.86f + 0.1f * std::sin(s * kPi)); };
    l.skin = rigid(Chest);
    l.rings = b.scaled(11, 5);
    l.around = 6;
    addLock(b, l);
}

/// A yukata's crossed front: the left side over the right, edged from the neck to the sash.
void crossed(FigureMeshBuilder& b, const PartContext& c, const TopRecipe& t) {
    addBand(b, c, {{-38, 1.295f}, {-22, 1.22f}, {-4, 1.13f}, {18, 1.05f}}, 0.03f, t.loose + 0.004f, t.trim);
    addBand(b, c, {{38, 1.295f}, {30, 1.25f}}, 0.028f, t.loose + 0.003f, t.trim);
    // Behind, the collar stands away from the nape.
    addBand(b, c, {{-70, 1.30f}, {-130, 1.305f}, {180, 1.31f}, {130, 1.305f}, {70, 1.30f}}, 0.032f,
            t.loose + 0.004f, t.trim);
}

}  // namespace

void addCollarOf(FigureMeshBuilder& b, const PartContext& c, const TopRecipe& t) {
    switch (t.style) {
        case Collar::Sailor:
            addSailorCollar(b, c, t);
            break;
        case Collar::Stand:
            standCollar(b, c, t);
            break;
        case Collar::Lapels:
            if (!b.far()) lapels(b, c, t);  // far off the open front's colour shows its shape
            if (t.inner.a > 0 && !b.far())
                neckBand(b, c, 0.022f, 0.002f, t.inner, t.inner);  // the shirt's collar
            break;
        case Collar::Shirt:
            shirtCollar(b, c, t);
            break;
        case Collar::Hood:
            hood(b, c, t);
            break;
        case Collar::Crossed:
            crossed(b, c, t);
            break;
        case Collar::Round:
        case Collar::None:
            break;
    }
}

void addButtons(FigureMeshBuilder& b, const PartContext& c, const TopRecipe& t) {
    if (t.buttons <= 0 || b.far()) return;
    // Down the middle, or at the edge of an open front where it closes.
    float top = t.inner.a > 0 ? t.openTo - 0.045f : 1.26f, bottom = std::max(t.hem + 0.06f, 0.84f);
    for (int i = 0; i < t.buttons; ++i) {
        float y = t.buttons == 1 ? top : glm::mix(top, bottom, float(i) / float(t.buttons - 1));
        Vec3 at = torsoSurface(c, 0, y, topOffset(t, y) + 0.002f);
        Lock l;
        l.path = {at, at + kForward * 0.004f * c.k};
        l.width = l.thickness = 0.012f * c.k;
        l.profile = [](float s) { return 1 - 0.3f * s; };
        l.facing = [](float, Vec3) { return kUp; };
        Color colour = t.buttonColor;
        l.paint = [colour](float s, Vec3) { return shade(colour, 0.9f + 0.2f * s); };
        l.skin = clothSkin(c, y);
        l.rings = 2;
        l.around = 6;
        addLock(b, l);
    }
}

}  // namespace tov::kit
