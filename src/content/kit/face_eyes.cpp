// The eyes of the six faces: a white, a gradient iris with a pupil and two highlights, a heavy
// upper lash with a flick at the outer corner, and a finer lower lash. Curves are sampled here
// and drawn as polygons, so that the lash can taper along the eye.
#include "content/kit/face_eyes.h"

#include <fmt/format.h>

#include <vector>

#include "platform/log/log.h"

namespace tov::kit {
namespace {

const EyeStyle kStyles[] = {
    // name      half  top    bot    tilt  irisW irisH lash flick lower heavy shine
    {"Gentle", 21.5f, 21.0f, 19.5f, 0.5f, 15.5f, 19.0f, 6.0f, 5.0f, 0.6f, 0.0f, 1.05f},
    {"Bright", 21.5f, 23.0f, 21.0f, 0.0f, 17.0f, 21.5f, 5.0f, 4.0f, 0.8f, 0.0f, 1.5f},
    {"Almond", 23.0f, 16.5f, 15.0f, 5.0f, 14.0f, 15.5f, 6.2f, 8.0f, 0.5f, 0.0f, 0.95f},
    {"Sleepy", 21.5f, 19.5f, 17.5f, -1.5f, 15.0f, 17.5f, 6.8f, 4.0f, 0.4f, 0.42f, 0.85f},
    {"Sharp", 22.5f, 13.5f, 12.0f, 8.0f, 10.0f, 11.5f, 6.6f, 9.0f, 0.3f, 0.0f, 0.7f},
    {"Droopy", 20.5f, 19.0f, 18.0f, -8.0f, 15.0f, 17.0f, 5.0f, 3.0f, 1.0f, 0.0f, 1.05f},
};

struct P {
    float x, y;
};
P bezier(P a, P b, P c, P d, float t) {
    float u = 1 - t;
    return {u * u * u * a.x + 3 * u * u * t * b.x + 3 * u * t * t * c.x + t * t * t * d.x,
            u * u * u * a.y + 3 * u * u * t * b.y + 3 * u * t * t * c.y + t * t * t * d.y};
}
std::string polygon(const std::vector<P>& pts, const std::string& fill, float opacity = 1) {
    std::string d;
    for (size_t i = 0; i < pts.size(); ++i)
        d += fmt::format("{}{:.2f} {:.2f} ", i ? "L" : "M", pts[i].x, pts[i].y);
    return fmt::format(R"s(<path d="{}Z" fill="{}" fill-opacity="{}"/>)s", d, fill, opacity);
}

/// The eye's outline: its top and bottom edges from the inner corner (t 0) to the outer (t 1).
struct EyeShape {
    P inner, outer, top1, top2, bottom1, bottom2;
    P topAt(float t) const { return bezier(inner, top1, top2, outer, t); }
    P bottomAt(float t) const { return bezier(inner, bottom1, bottom2, outer, t); }
};
EyeShape shapeOf(const EyeStyle& e, float x, float y, float s) {
    EyeShape k;
    k.inner = {x + s * e.halfWidth, y + 1 + e.tilt / 2};
    k.outer = {x - s * e.halfWidth, y + 1 - e.tilt / 2};
    float mid = y + 1;
    k.top1 = {x + s * e.halfWidth * 0.75f, mid - e.top * 1.33f};
    k.top2 = {x - s * e.halfWidth * 0.8f, mid - e.top * 1.33f - e.tilt * 0.3f};
    k.bottom1 = {x + s * e.halfWidth * 0.7f, mid + e.bottom * 1.3f};
    k.bottom2 = {x - s * e.halfWidth * 0.8f, mid + e.bottom * 1.3f};
    return k;
}

std::string white(const EyeShape& k) {
    std::vector<P> pts;
    for (int i = 0; i <= 16; ++i) pts.push_back(k.topAt(float(i) / 16));
    for (int i = 16; i >= 0; --i) pts.push_back(k.bottomAt(float(i) / 16));
    return polygon(pts, "#FFFFFF");
}

std::string iris(const FigureLook& l, const EyeStyle& e, const EyeShape& k, float x, float y, float s,
                 int id) {
    Color deep = shade(l.eyes, 0.42f), light = lerp(l.eyes, Color{1, 1, 1}, 0.5f);
    // Tucked under the upper lash and resting on the lower edge, looking a little inward.
    float bottom = k.bottomAt(0.5f).y - 1.2f, ry = e.irisH, cy = bottom - ry, cx = x + 0.8f * s;
    std::string out = fmt::format(
        R"s(<linearGradient id="iris{0}" gradientUnits="userSpaceOnUse" x1="0" y1="{1}" x2="0" y2="{2}">)s"
        R"s(<stop offset="0" stop-color="{3}"/><stop offset="0.5" stop-color="{4}"/>)s"
        R"s(<stop offset="1" stop-color="{5}"/></linearGradient>)s",
        id, cy - ry, cy + ry, svgHex(deep), svgHex(l.eyes), svgHex(light));
    out += fmt::format(
        R"s(<ellipse cx="{}" cy="{}" rx="{}" ry="{}" fill="url(#iris{})" stroke="{}" stroke-width="1.1"/>)s",
        cx, cy, e.irisW, ry, id, svgHex(shade(deep, 0.7f)));
    out += fmt::format(R"s(<ellipse cx="{}" cy="{}" rx="{}" ry="{}" fill="{}"/>)s", cx, cy + 0.5f,
                       e.irisW * 0.42f, ry * 0.46f, svgHex(shade(deep, 0.45f)));
    // A pale crescent low in the iris, then the two highlights: large, high on the outer side;
    // small, low on the inner.
    out +=
        fmt::format(R"s(<ellipse cx="{}" cy="{}" rx="{}" ry="{}" fill="{}" fill-opacity="0.45"/>)s", cx,
                    cy + ry * 0.62f, e.irisW * 0.6f, ry * 0.22f, svgHex(lerp(light, Color{1, 1, 1}, 0.3f)));
    float h = e.shine;
    out += fmt::format(R"s(<ellipse cx="{}" cy="{}" rx="{}" ry="{}" fill="#FFFFFF"/>)s",
                       cx - s * e.irisW * 0.36f, cy - ry * 0.38f, 4.4f * h, 5.2f * h);
    out += fmt::format(R"s(<circle cx="{}" cy="{}" r="{}" fill="#FFFFFF" fill-opacity="0.9"/>)s",
                       cx + s * e.irisW * 0.42f, cy + ry * 0.45f, 2.1f * h);
    return out;
}

/// The heavy upper lash along the top edge (or the edge of a drawn heavy lid), thickest outside,
/// its flick sweeping past the corner; and the lower lash along the outer part of the bottom.
std::string lashes(const FigureLook& l, const EyeStyle& e, const EyeShape& k, float s) {
    std::string ink = svgHex(lerp(shade(l.hairColor, 0.5f), Color::hex("#241A2E"), 0.5f));
    auto edge = [&](float t) {
        P top = k.topAt(t), bottom = k.bottomAt(t);
        return P{top.x, top.y + (bottom.y - top.y) * e.heavyLid * std::sin(t * kPi * 0.5f + 0.6f)};
    };
    std::string out;
    if (e.heavyLid > 0) {
        // The drawn lid: skin over the eye's top, down to where the lash lies.
        std::vector<P> lid;
        for (int i = 0; i <= 16; ++i) lid.push_back(k.topAt(float(i) / 16));
        for (int i = 16; i >= 0; --i) lid.push_back(edge(float(i) / 16));
        out += polygon(lid, svgHex(l.skin));
    }
    std::vector<P> lash;
    for (int i = 0; i <= 16; ++i) lash.push_back(edge(float(i) / 16));
    P o = edge(1), dir{-s, -0.35f - e.tilt * 0.05f};
    lash.push_back({o.x + dir.x * e.flick, o.y + dir.y * e.flick});
    lash.push_back({o.x + dir.x * e.flick * 0.55f, o.y + dir.y * e.flick * 0.55f - e.lash * 0.55f});
    for (int i = 16; i >= 0; --i) {
        float t = float(i) / 16;
        P p = edge(t);
        lash.push_back({p.x, p.y - e.lash * (0.25f + 0.75f * std::pow(t, 1.3f))});
    }
    out += polygon(lash, ink);
    if (e.lower > 0) {
        std::vector<P> low;
        for (int i = 6; i <= 16; ++i) low.push_back(k.bottomAt(float(i) / 16));
        for (int i = 16; i >= 6; --i) {
            P p = k.bottomAt(float(i) / 16);
            low.push_back({p.x, p.y + e.lower * 1.6f * std::sin((float(i) - 6) / 10 * kPi * 0.9f)});
        }
        out += polygon(low, ink, 0.85f);
    }
    return out;
}

}  // namespace

const EyeStyle& eyeStyle(const std::string& face) {
    for (const EyeStyle& e : kStyles)
        if (face == e.name) return e;
    log::error("face: no style named '{}'", face);
    return kStyles[0];
}

std::string svgHex(Color c) {
    auto b = [](float v) { return int(std::lround(clamp01(v) * 255)); };
    return fmt::format("#{:02X}{:02X}{:02X}", b(c.r), b(c.g), b(c.b));
}

EyeStyle buildEyes(const EyeStyle& girl, Build build) {
    EyeStyle e = girl;
    if (build == Build::Boy) {
        // A calmer eye: a little narrower and lower, a smaller iris, a lighter lash without the
        // flick at the outer corner, hardly any lower lash, a less upturned corner.
        e.halfWidth *= 0.95f, e.top *= 0.8f, e.bottom *= 0.86f, e.tilt *= 0.6f;
        e.irisW *= 0.9f, e.irisH *= 0.84f, e.lash *= 0.78f, e.flick = 0, e.lower *= 0.4f, e.shine *= 0.85f;
    } else if (build == Build::Adult) {
        // Grown-ups' irises are smaller in a slightly narrower eye, their highlights smaller.
        e.top *= 0.9f, e.bottom *= 0.9f, e.irisW *= 0.78f, e.irisH *= 0.76f, e.flick *= 0.5f,
            e.shine *= 0.75f;
    }
    return e;
}

std::string eyeSvg(const FigureLook& look, const EyeStyle& girl, float x, float y, float s, int id) {
    const EyeStyle style = buildEyes(girl, look.build);
    EyeShape k = shapeOf(style, x, y, s);
    return white(k) + iris(look, style, k, x, y, s, id) + lashes(look, style, k, s);
}

}  // namespace tov::kit

namespace tov::kit {

const std::vector<std::string>& faceStyles() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const EyeStyle& e : kStyles) out.push_back(e.name);
        return out;
    }();
    return names;
}

}  // namespace tov::kit
