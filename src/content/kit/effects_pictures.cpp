// The pictures of the effects, drawn as vector shapes: a notched cherry petal, flat crimson drops
// and pools (rounded, never wounds), a four-pointed star, a ring of foam and a drop of water.
#include <fmt/format.h>

#include <map>

#include "content/kit/effects.h"
#include "content/kit/furniture_util.h"
#include "platform/log/log.h"

namespace tov::kit {

namespace {

using detail::unit;

std::string svg(const std::string& body) {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">)" +
           body + "</svg>";
}

// A round shape of overlapping lobes round the middle, as blood lies on a floor.
std::string lobes(uint32_t seed, int count, float size, const char* color) {
    std::string s = fmt::format(R"(<circle cx="64" cy="64" r="{:.1f}" fill="{}"/>)", size, color);
    for (int i = 0; i < count; ++i) {
        float a = (float(i) + 0.5f * unit(seed + uint32_t(i))) / float(count) * 6.283f;
        float d = size * (0.45f + 0.35f * unit(seed + 17u * uint32_t(i + 1)));
        float r = size * (0.35f + 0.3f * unit(seed + 29u * uint32_t(i + 1)));
        s += fmt::format(R"(<circle cx="{:.1f}" cy="{:.1f}" r="{:.1f}" fill="{}"/>)", 64 + std::cos(a) * d,
                         64 + std::sin(a) * d, r, color);
    }
    return s;
}

std::string pool(uint32_t seed) {
    std::string s = lobes(seed, 7, 36, "#8E0E25");
    s += "<g transform=\"translate(64 64) scale(0.93) translate(-64 -64)\">" + lobes(seed, 7, 36, "#B3122E") +
         "</g>";
    // A few drops flung beyond the pool's edge.
    for (int i = 0; i < 5; ++i) {
        float a = unit(seed * 7u + uint32_t(i)) * 6.283f, d = 52 + 8 * unit(seed + uint32_t(i) * 3u);
        s +=
            fmt::format(R"(<circle cx="{:.1f}" cy="{:.1f}" r="{:.1f}" fill="#B3122E"/>)",
                        64 + std::cos(a) * d, 64 + std::sin(a) * d, 2.5f + 2 * unit(seed + uint32_t(i) * 5u));
    }
    // The shine of a wet surface: a pale curve near the top.
    s +=
        R"(<path d="M44 44 Q60 34 78 40" stroke="#E0566F" stroke-width="4" fill="none" stroke-linecap="round"/>)";
    return svg(s);
}

std::string picture(const std::string& name, uint32_t variant) {
    if (name == "petal")
        return svg(
            R"(<path d="M64 118 C26 92 24 44 46 14 L64 30 L82 14 C104 44 102 92 64 118 Z" fill="#F9C1D4"/>)"
            R"(<path d="M64 104 C44 86 42 54 54 34 L64 44 L74 34 C86 54 84 86 64 104 Z" fill="#FCE0EA"/>)");
    if (name == "drop") return svg(lobes(variant + 3, 4, 30, "#B3122E"));
    if (name == "splat") return svg(lobes(variant + 11, 6, 26, "#B3122E"));
    if (name == "pool") return pool(variant + 5);
    if (name == "star")
        return svg(R"(<path d="M64 4 Q70 58 124 64 Q70 70 64 124 Q58 70 4 64 Q58 58 64 4 Z" fill="#FFF6D8"/>)"
                   R"(<circle cx="64" cy="64" r="12" fill="#FFFFFF"/>)");
    if (name == "ring")
        return svg(
            R"(<circle cx="64" cy="64" r="52" stroke="#FFFFFF" stroke-width="9" fill="none"/>)"
            R"(<circle cx="64" cy="64" r="38" stroke="#E6F6FB" stroke-width="4" fill="none" opacity="0.7"/>)");
    if (name == "water")
        return svg(
            R"(<circle cx="64" cy="64" r="44" fill="#E9F8FC"/><circle cx="50" cy="50" r="14" fill="#FFFFFF"/>)");
    return {};
}

}  // namespace

TexturePtr effectPicture(const std::string& name, uint32_t variant) {
    static std::map<std::pair<std::string, uint32_t>, TexturePtr> made;
    auto key = std::make_pair(name, variant);
    if (auto it = made.find(key); it != made.end()) return it->second;
    std::string text = picture(name, variant);
    if (text.empty()) {
        log::error("no effect picture named '{}'", name);
        return nullptr;
    }
    TexturePtr t = makeTexture(svgImage(text, 128), false, true);
    made[key] = t;
    return t;
}

}  // namespace tov::kit
