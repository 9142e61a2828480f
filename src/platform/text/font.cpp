/*
 * Turns styled UTF-8 text into pictures with SDL_ttf and remembers both the opened faces and the
 * finished pictures. render() looks for the picture under a key made of style and text; on a miss
 * it calls layout() for lines and sizes, blends each line into a new image and hands that to the
 * cache, which drops its oldest entries to stay within its limits. fitSize() only calls layout(),
 * so trying sizes makes no pictures. When the library or a face is unavailable, layouts come back
 * empty.
 */
#include "platform/text/font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <deque>
#include <map>
#include <unordered_map>

#include "platform/build_info.h"
#include "platform/log/log.h"
#include "platform/text/font_lines.h"

namespace tov {

namespace {
// Where the faces may lie: the game's own assets first, then the system's font packages.
std::string findFace(const std::string& assetDir, const std::string& folder, const std::string& file) {
    std::vector<std::string> dirs = {assetDir + "/fonts/", std::string(build::assetDir) + "/fonts/",
                                     "/usr/share/fonts/truetype/" + folder + "/",
                                     "/usr/local/share/fonts/" + folder + "/"};
    for (auto& d : dirs) {
        std::string path = d + file;
        // Tried through SDL because TTF_OpenFont opens paths the same way, so a path found here
        // resolves alike there.
        if (SDL_RWops* f = SDL_RWFromFile(path.c_str(), "rb")) {
            SDL_RWclose(f);
            return path;
        }
    }
    return {};
}

// Headings have two files, so a Medium heading gets the Regular one. The last return is reached
// only by a value outside the enum.
const char* faceFile(FontFamily family, FontWeight weight) {
    if (family == FontFamily::Heading)
        return weight == FontWeight::Bold ? "Comfortaa-Bold.ttf" : "Comfortaa-Regular.ttf";
    switch (weight) {
        case FontWeight::Regular:
            return "Quicksand-Regular.ttf";
        case FontWeight::Medium:
            return "Quicksand-Medium.ttf";
        case FontWeight::Bold:
            return "Quicksand-Bold.ttf";
    }
    return "Quicksand-Regular.ttf";
}

// Holds every field of TextStyle; a new field that changes the picture must be added here, or
// render() would return a picture made for another style. Numbers are rounded, so sizes 24.001 and
// 24.004 share one entry.
std::string styleKey(const TextStyle& st) {
    auto c = [](const Color& k) { return fmt::format("{:.3f},{:.3f},{:.3f},{:.3f}", k.r, k.g, k.b, k.a); };
    return fmt::format("{}|{}|{}|{:.2f}|{}|{:.3f}|{}|{}|{:.1f}|{:.1f},{:.1f}|{}|{:.2f}", int(st.family),
                       int(st.weight), st.italic, st.size, c(st.color), st.lineSpacing, int(st.align),
                       int(st.valign), st.wrapWidth, st.box.x, st.box.y, c(st.outlineColor), st.outlineWidth);
}

// Lays `src` (straight RGBA) over the picture at (x, y), top-left origin.
void blendOver(Image& dst, SDL_Surface* src, int x0, int y0) {
    // On a little-endian machine this format lies in memory as R, G, B, A, the order in which the
    // loop reads and writes bytes.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ABGR8888, 0);
    if (!s) return;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        int dy = y0 + y;
        if (dy < 0 || dy >= dst.height) continue;
        const auto* row = static_cast<const uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch);
        for (int x = 0; x < s->w; ++x) {
            int dx = x0 + x;
            if (dx < 0 || dx >= dst.width) continue;
            const uint8_t* p = row + x * 4;
            uint8_t* q = &dst.pixels[(size_t(dy) * size_t(dst.width) + size_t(dx)) * 4];
            // Colours are weighted by their alpha and divided by the combined alpha, so soft glyph
            // edges do not darken over empty pixels. White at alpha 128 over alpha 0 gives oa =
            // 0.502, colour 255 and alpha 128. Where both alphas are 0 the pixel is skipped, which
            // avoids dividing by zero.
            float sa = p[3] / 255.0f, da = q[3] / 255.0f;
            float oa = sa + da * (1 - sa);
            if (oa <= 0) continue;
            for (int k = 0; k < 3; ++k) q[k] = uint8_t(std::lround((p[k] * sa + q[k] * da * (1 - sa)) / oa));
            q[3] = uint8_t(std::lround(oa * 255));
        }
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
}

SDL_Color sdlColor(const Color& c) {
    auto b = [](float v) { return Uint8(std::lround(clamp01(v) * 255)); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}
}  // namespace

struct Fonts::State {
    std::string assetDir;
    bool ttfUp = false;
    std::map<std::string, TTF_Font*> faces;  // by file, size, style, outline
    std::unordered_map<std::string, ImagePtr> cache;
    std::deque<std::string> order;  // oldest first, for eviction
    size_t bytes = 0;               // pixels held by the cache
    // A typewriter makes a new picture every few frames; the oldest go first once either limit is met.
    static constexpr size_t kMaxCached = 600;
    static constexpr size_t kMaxBytes = size_t(96) << 20;

    // Call this only after a cache miss, so that each key stands in `order` once and `bytes`
    // matches the pictures held. Age counts from insertion; a hit does not renew it. With 600
    // pictures held, one goes before the new one enters. A picture larger than kMaxBytes empties
    // the cache and is still kept, as the loop stops when `order` is empty.
    void keep(const std::string& key, const ImagePtr& img) {
        while (!order.empty() && (cache.size() >= kMaxCached || bytes + img->pixels.size() > kMaxBytes)) {
            auto it = cache.find(order.front());
            if (it != cache.end()) {
                bytes -= it->second->pixels.size();
                cache.erase(it);
            }
            order.pop_front();
        }
        cache[key] = img;
        order.push_back(key);
        bytes += img->pixels.size();
    }

    TTF_Font* face(const TextStyle& st, int outlinePx) {
        // Faces open at whole pixel sizes: 23.6 becomes 24, and anything that rounds below 1
        // becomes 1.
        int px = std::max(1, int(std::lround(st.size)));
        std::string file = faceFile(st.family, st.weight);
        std::string key = fmt::format("{}|{}|{}|{}", file, px, st.italic, outlinePx);
        auto it = faces.find(key);
        if (it != faces.end()) return it->second;
        TTF_Font* f = nullptr;
        std::string path =
            findFace(assetDir, st.family == FontFamily::Heading ? "comfortaa" : "quicksand", file);
        if (path.empty()) {
            log::error("Fonts: the face {} is not installed", file);
        } else if (!(f = TTF_OpenFont(path.c_str(), px))) {
            log::error("Fonts: cannot open {}: {}", path, TTF_GetError());
        } else {
            TTF_SetFontStyle(f, st.italic ? TTF_STYLE_ITALIC : TTF_STYLE_NORMAL);
            TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
            // The outline is a setting of the opened face, so the key includes its width and fill
            // and edge use separate handles.
            if (outlinePx > 0) TTF_SetFontOutline(f, outlinePx);
        }
        // A failure is stored as null too, so a missing face is searched for and logged once per
        // key, not on every label.
        faces[key] = f;
        return f;
    }
};

Fonts::Fonts(Engine& engine) : s_(std::make_unique<State>()) {
    s_->assetDir = engine.config().assetDir.empty() ? build::assetDir : engine.config().assetDir;
    if (TTF_Init() != 0)
        log::error("Fonts: cannot start the font library: {}", TTF_GetError());
    else
        s_->ttfUp = true;
}

Fonts::~Fonts() {
    // Faces must be closed while the library is still up, hence before TTF_Quit.
    for (auto& [k, f] : s_->faces)
        if (f) TTF_CloseFont(f);
    s_->faces.clear();
    if (s_->ttfUp) TTF_Quit();
}

bool Fonts::ready() const {
    TextStyle body, heading;
    heading.family = FontFamily::Heading;
    return s_->ttfUp && s_->face(body, 0) && s_->face(heading, 0);
}

int Fonts::cachedCount() const { return int(s_->cache.size()); }

TextLayout Fonts::layout(const std::string& utf8, const TextStyle& style) {
    TextLayout out;
    TTF_Font* f = s_->ttfUp ? s_->face(style, 0) : nullptr;
    if (!f) return out;
    float outline = std::round(style.outlineWidth);
    auto width = [&](const std::string& s) {
        int w = 0, h = 0;
        if (!s.empty()) TTF_SizeUTF8(f, s.c_str(), &w, &h);
        return float(w);
    };
    out.lineHeight = float(TTF_FontLineSkip(f)) * style.lineSpacing;
    // The outline takes room on both sides: a wrap width of 200 with an outline of 3 leaves 194
    // for glyphs. The floor of 1 keeps a thick outline from bringing the width to 0, which would
    // mean no wrapping.
    float wrap = style.wrapWidth > 0 ? std::max(1.0f, style.wrapWidth - 2 * outline) : 0;
    out.brokeWord = fontlines::wrap(utf8text::sanitize(utf8), wrap, width, out.lines);
    for (auto& l : out.lines) {
        out.lineWidths.push_back(width(l) + 2 * outline);
        out.size.x = std::max(out.size.x, out.lineWidths.back());
    }
    float n = float(out.lines.size());
    // The first line counts with the face's full height, later ones with the line step: height 30,
    // step 36, three lines and an outline of 2 give 30 + 72 + 4 = 106.
    out.size.y = n > 0 ? float(TTF_FontHeight(f)) + (n - 1) * out.lineHeight + 2 * outline : 0;
    return out;
}

ImagePtr Fonts::render(const std::string& utf8, const TextStyle& style) {
    std::string key = styleKey(style) + "|" + utf8;
    if (auto it = s_->cache.find(key); it != s_->cache.end()) return it->second;
    TextLayout lay = layout(utf8, style);
    int w = int(std::ceil(style.box.x > 0 ? style.box.x : lay.size.x));
    int h = int(std::ceil(style.box.y > 0 ? style.box.y : lay.size.y));
    auto img = std::make_shared<Image>(std::max(0, w), std::max(0, h));
    TTF_Font* fill = s_->ttfUp ? s_->face(style, 0) : nullptr;
    int o = int(std::lround(style.outlineWidth));
    TTF_Font* edge = o > 0 ? s_->face(style, o) : nullptr;
    float top = style.valign == VAlign::Top      ? 0
                : style.valign == VAlign::Middle ? (h - lay.size.y) / 2
                                                 : h - lay.size.y;
    for (size_t i = 0; fill && i < lay.lines.size(); ++i) {
        const std::string& line = lay.lines[i];
        if (line.empty()) continue;
        float lw = lay.lineWidths[i];
        // A line of 120 in a picture 200 wide starts at 40 when centred. A line wider than the
        // picture starts left of 0, and blendOver() clips it.
        float left = style.align == HAlign::Left ? 0 : style.align == HAlign::Center ? (w - lw) / 2 : w - lw;
        int x = int(std::lround(left)), y = int(std::lround(top + float(i) * lay.lineHeight));
        if (edge) {
            if (SDL_Surface* s = TTF_RenderUTF8_Blended(edge, line.c_str(), sdlColor(style.outlineColor))) {
                blendOver(*img, s, x, y);
                SDL_FreeSurface(s);
            }
        }
        if (SDL_Surface* s = TTF_RenderUTF8_Blended(fill, line.c_str(), sdlColor(style.color))) {
            // The edge picture is larger by `o` on every side, so the fill is shifted by `o` to
            // sit in its middle, and it is drawn second to cover the edge's inside.
            blendOver(*img, s, x + o, y + o);
            SDL_FreeSurface(s);
        }
    }
    img->touch();
    s_->keep(key, img);
    return img;
}

float Fonts::fitSize(const std::string& utf8, TextStyle style, Vec2 box, float minSize) {
    auto fits = [&](float size) {
        style.size = size;
        // Text that wraps is wrapped at the box's width, whatever width the style had; text that
        // does not stays unwrapped.
        style.wrapWidth = style.wrapWidth > 0 ? box.x : 0;
        TextLayout l = layout(utf8, style);
        // Half a pixel of overflow is tolerated. A broken word counts as not fitting, so the size
        // shrinks until whole words fit.
        return l.size.x <= box.x + 0.5f && l.size.y <= box.y + 0.5f && !l.brokeWord;
    };
    float full = style.size;
    if (fits(full)) return full;
    int hi = int(std::floor(full)), lo = std::max(1, int(std::ceil(minSize)));
    if (hi <= lo) return float(lo);
    // The minimum is returned even when the text overflows there, so the caller may still get text
    // larger than the box.
    if (!fits(float(lo))) return float(lo);
    // Halves the gap between whole sizes. From 10 and 24, if 18 is the largest that fits: 17 fits,
    // 20 does not, 18 fits, 19 does not, and 18 is returned.
    while (hi - lo > 1) {  // lo fits, hi does not
        int mid = (lo + hi) / 2;
        (fits(float(mid)) ? lo : hi) = mid;
    }
    return float(lo);
}

}  // namespace tov
