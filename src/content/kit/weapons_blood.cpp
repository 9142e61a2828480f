// The pictures of the weapons: a band of each part's colour with its grain (wood, steel, strings,
// the chain's teeth, a wrapped grip), and blood over them as flat crimson shapes that spread
// from the working end stage by stage. No wounds, no gore: round splashes and runs.
#include <fmt/format.h>

#include "content/kit/furniture_util.h"
#include "content/kit/weapons_draft.h"

namespace tov::kit::detail {

namespace {

constexpr float kSide = float(kPicture);
const char* kBlood = "#B3122E";
const char* kBloodDeep = "#8E0E25";

std::string hex(Color c) {
    auto b = [](float v) { return int(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
    return fmt::format("#{:02X}{:02X}{:02X}", b(c.r), b(c.g), b(c.b));
}

// Lines along the band for its grain; `y0` its top, `h` its height in pixels.
std::string grain(const Paint& p, float y0, float h, uint32_t seed) {
    std::string s;
    std::string dark = hex(shade(p.color, 0.8f)), light = hex(shade(p.color, 1.2f));
    switch (p.grain) {
        case Grain::Wood:
            for (int i = 0; i < 6; ++i) {
                float y = y0 + h * (0.15f + 0.14f * float(i)) + 2 * unit(seed + uint32_t(i));
                s += fmt::format(R"(<path d="M0 {:.1f} Q64 {:.1f} 128 {:.1f} T256 {:.1f}" stroke="{}" )"
                                 R"(stroke-width="1.4" fill="none" opacity="0.6"/>)",
                                 y, y - 3, y, y + 2, dark);
            }
            break;
        case Grain::Steel:
            s += fmt::format(R"(<rect x="0" y="{:.1f}" width="256" height="{:.1f}" fill="{}"/>)",
                             y0 + h * 0.22f, h * 0.12f, light);
            s +=
                fmt::format(R"(<rect x="0" y="{:.1f}" width="256" height="{:.1f}" fill="{}" opacity="0.5"/>)",
                            y0 + h * 0.6f, h * 0.25f, dark);
            break;
        case Grain::Strings:
            for (int i = 0; i < 12; ++i)
                s +=
                    fmt::format(R"(<rect x="{:.1f}" y="{:.1f}" width="1.5" height="{:.1f}" fill="#D9C9A8"/>)",
                                70 + float(i) * 9.5f, y0, h);
            for (int i = 0; i < 6; ++i)
                s += fmt::format(R"(<rect x="0" y="{:.1f}" width="256" height="0.8" fill="#F4F1EA"/>)",
                                 y0 + h * (0.25f + 0.1f * float(i)));
            break;
        case Grain::Chain:
            for (int i = 0; i < 32; ++i)
                s += fmt::format(R"(<rect x="{}" y="{:.1f}" width="4" height="{:.1f}" fill="#9AA3B4"/>)",
                                 i * 8, y0 + h * 0.15f, h * 0.7f);
            break;
        case Grain::Grip:
            for (int i = 0; i < 40; ++i)
                s += fmt::format(R"(<path d="M{} {:.1f} l8 {:.1f}" stroke="{}" stroke-width="1.6"/>)", i * 7,
                                 y0, h, dark);
            break;
        case Grain::Plain:
            break;
    }
    return s;
}

// One splash: a round drop with a few small ones round it and a run toward the handle.
std::string splat(float x, float y, float r, uint32_t seed) {
    std::string s = fmt::format(R"(<circle cx="{:.1f}" cy="{:.1f}" r="{:.1f}" fill="{}"/>)", x, y, r, kBlood);
    s += fmt::format(R"(<ellipse cx="{:.1f}" cy="{:.1f}" rx="{:.1f}" ry="{:.1f}" fill="{}"/>)", x - r * 1.6f,
                     y + r * 0.1f, r * 1.8f, r * 0.45f, kBlood);
    for (int i = 0; i < 3; ++i) {
        float a = 6.283f * unit(seed + uint32_t(i) * 7u), d = r * (1.5f + unit(seed + 40u + uint32_t(i)));
        s += fmt::format(R"(<circle cx="{:.1f}" cy="{:.1f}" r="{:.1f}" fill="{}"/>)", x + std::cos(a) * d,
                         y + std::sin(a) * d, r * (0.22f + 0.2f * unit(seed + 90u + uint32_t(i))),
                         i == 0 ? kBloodDeep : kBlood);
    }
    return s;
}

std::string bloodOn(const WeaponDraft& d, int band, float y0, float h, int stage, uint32_t seed) {
    static const int kSplats[] = {0, 3, 6, 10};
    const Paint& p = d.paints[size_t(band)];
    std::string s;
    float from = d.bloodFrom * kSide;
    int count = p.bloody ? kSplats[stage] : (stage >= 2 ? stage - 1 : 0);
    for (int i = 0; i < count; ++i) {
        uint32_t k = seed + uint32_t(i) * 31u + uint32_t(band) * 1009u;
        // Later splashes land further back along the weapon, the first near its working end.
        float reach = float(i + 1) / float(kSplats[3]);
        float x = p.bloody ? kSide - (kSide - from) * reach * (0.6f + 0.5f * unit(k))
                           : from * (0.8f + 0.3f * unit(k));
        float y = y0 + h * (0.25f + 0.5f * unit(k + 3));
        s += splat(x, y, h * (0.08f + 0.025f * float(stage)) * (0.7f + 0.6f * unit(k + 5)), k);
    }
    if (p.bloody && stage == 3) {
        // Soaked at the working end: a coat of blood with a ragged edge toward the handle.
        float x = kSide - (kSide - from) * 0.3f;
        s += fmt::format(R"(<path d="M256 {0:.1f} L{1:.1f} {0:.1f} Q{2:.1f} {3:.1f} {1:.1f} {4:.1f} )"
                         R"(Q{5:.1f} {6:.1f} {1:.1f} {7:.1f} L256 {7:.1f} Z" fill="{8}"/>)",
                         y0, x, x - 14, y0 + h * 0.3f, y0 + h * 0.5f, x + 10, y0 + h * 0.75f, y0 + h, kBlood);
    }
    return s;
}

}  // namespace

ImagePtr paintWeapon(const WeaponDraft& d, int stage, uint32_t seed) {
    float h = kSide / float(d.paints.size());
    std::string body;
    for (size_t i = 0; i < d.paints.size(); ++i) {
        float y0 = h * float(i);
        body += fmt::format(
            R"(<clipPath id="b{0}"><rect x="0" y="{1:.1f}" width="256" height="{2:.1f}"/></clipPath>)", i, y0,
            h);
        body += fmt::format(
            R"x(<g clip-path="url(#b{})"><rect x="0" y="{:.1f}" width="256" height="{:.1f}" fill="{}"/>)x", i,
            y0, h, hex(d.paints[i].color));
        body += grain(d.paints[i], y0, h, seed + uint32_t(i));
        if (stage > 0) body += bloodOn(d, int(i), y0, h, stage, seed);
        body += "</g>";
    }
    return svgImage(fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" )"
                                R"(viewBox="0 0 256 256">{}</svg>)",
                                body),
                    kPicture);
}

}  // namespace tov::kit::detail
