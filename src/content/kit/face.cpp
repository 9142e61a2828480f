#include "content/kit/face.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "content/kit/face_eyes.h"
#include "content/kit/face_parts.h"
#include "content/kit/figure.h"
#include "content/kit/wardrobe.h"

namespace tov::kit {
namespace {

/// Soft ovals of blush under the eyes, with three fine strokes across each.
std::string blush(const FigureLook& l) {
    std::string out;
    for (int side = -1; side <= 1; side += 2) {
        float bx = kFaceCenterX + float(side) * 47, by = kFaceEyeLine + 30;
        out += fmt::format(
            R"s(<radialGradient id="blush{0}" gradientUnits="userSpaceOnUse" cx="{1}" cy="{2}" r="17">)s"
            R"s(<stop offset="0" stop-color="{3}" stop-opacity="0.6"/>)s"
            R"s(<stop offset="1" stop-color="{3}" stop-opacity="0"/></radialGradient>)s"
            R"s(<ellipse cx="{1}" cy="{2}" rx="19" ry="10" fill="url(#blush{0})"/>)s",
            side + 1, bx, by, svgHex(l.blush));
        for (int i = -1; i <= 1; ++i)
            out += fmt::format(
                R"s(<path d="M {} {} l -3 4.5" stroke="{}" stroke-opacity="0.45" stroke-width="1" stroke-linecap="round"/>)s",
                bx + float(i) * 5 + 1.5f, by - 2, svgHex(shade(l.blush, 0.8f)));
    }
    return out;
}

/// The nose's hint: a small shade under its tip and a short stroke on the side away from the light.
std::string nose(const FigureLook& l) {
    float cx = kFaceCenterX, y = kFaceEyeLine - kNoseTipY;
    return fmt::format(
        R"s(<ellipse cx="{}" cy="{}" rx="3.2" ry="1.4" fill="{}" fill-opacity="0.5"/>)s"
        R"s(<path d="M {} {} q 1.6 2.6 -0.4 3.6" stroke="{}" stroke-width="1.2" fill="none" stroke-linecap="round"/>)s",
        cx, y + 2.2f, svgHex(shade(l.skin, 0.82f)), cx + 1.4f, y - 2.5f, svgHex(shade(l.skin, 0.7f)));
}

/// The colours the moving parts take, down the right edge beyond the head's side: the lash, the
/// brow, the lip line, then the mouth's inside from its dark top to the tongue.
std::string swatches(const FigureLook& l) {
    Color lash = lerp(shade(l.hairColor, 0.5f), Color::hex("#241A2E"), 0.5f);
    Color brow = lerp(shade(l.hairColor, 0.8f), lash, 0.2f);
    return fmt::format(
        R"s(<rect x="{0}" y="0" width="{1}" height="48" fill="{2}"/>)s"
        R"s(<rect x="{0}" y="48" width="{1}" height="44" fill="{3}"/>)s"
        R"s(<rect x="{0}" y="92" width="{1}" height="46" fill="#5E2232"/>)s"
        R"s(<linearGradient id="mouth" gradientUnits="userSpaceOnUse" x1="0" y1="160" x2="0" y2="230">)s"
        R"s(<stop offset="0" stop-color="#421622"/><stop offset="0.45" stop-color="#722838"/>)s"
        R"s(<stop offset="1" stop-color="#E07C88"/></linearGradient>)s"
        R"s(<rect x="{0}" y="138" width="{1}" height="{4}" fill="url(#mouth)"/>)s",
        kSwatchLeft, kFaceSize - kSwatchLeft, svgHex(lash), svgHex(brow), kFaceSize - 138);
}

}  // namespace

const char* expressionName(int shape) {
    static const char* const names[] = {"Surprised", "ColdFury", "Serious", "Angry", "Laughing",
                                        "Sad",       "Afraid",   "Smiling", "Blink", "Talk"};
    if (shape < 0 || shape >= int(std::size(names))) return "";
    return names[shape];
}

std::string faceSvg(const FigureLook& l, int blood) {
    const EyeStyle& style = eyeStyle(l.face);
    std::string svg = fmt::format(
        R"s(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}" viewBox="0 0 {0} {0}">)s"
        R"s(<rect x="0" y="0" width="{0}" height="{0}" fill="{1}"/><rect x="0" y="0" width="12" height="12" fill="#FFFFFF"/>)s",
        kFaceSize, svgHex(l.skin));
    svg += blush(l) + nose(l);
    svg += eyeSvg(l, style, kFaceCenterX - kEyeX, kFaceEyeLine, 1, 0);
    svg += eyeSvg(l, style, kFaceCenterX + kEyeX, kFaceEyeLine, -1, 1);
    svg += swatches(l);
    if (blood > 0) svg += bloodSvg();
    return svg + "</svg>";
}

namespace {

std::mutex faceLock;
std::map<std::string, ImagePtr> faceCache;

std::string faceKey(const FigureLook& look, int pixels, int blood) {
    return fmt::format("{} {} {} {} {} {} {} {}", svgHex(look.skin), svgHex(look.blush), svgHex(look.eyes),
                       svgHex(look.hairColor), look.face, int(look.build), pixels, std::min(blood, 1));
}

}  // namespace

ImagePtr faceImage(const FigureLook& look, int pixels, int blood) {
    // Figures with the same face colours and style share one picture. It is drawn outside the
    // lock, so pictures for several looks can be drawn at once.
    std::string key = faceKey(look, pixels, blood);
    {
        std::lock_guard<std::mutex> hold(faceLock);
        if (auto it = faceCache.find(key); it != faceCache.end()) return it->second;
    }
    ImagePtr drawn = svgImage(faceSvg(look, blood), pixels);
    // A face waits packed, in a small part of its size, until its figure is first seen (most of the cast
    // is out of sight at any time), and is unpacked for the card then. After that the look is all
    // it takes to draw it again, so no copy stays in memory once it is on the card.
    if (drawn) {
        auto packed = std::make_shared<std::vector<uint8_t>>(packPixels(*drawn));
        drawn->redraw = [look, pixels, blood, packed](Image& image) mutable {
            bool unpacked = packed && unpackPixels(*packed, image);
            packed.reset();
            if (unpacked) return;
            ImagePtr again = svgImage(faceSvg(look, blood), pixels);
            if (again && again->width == image.width && again->height == image.height)
                image.pixels = std::move(again->pixels);
        };
        drawn->releasePixels();
    }
    std::lock_guard<std::mutex> hold(faceLock);
    ImagePtr& image = faceCache[key];
    if (!image) image = drawn;
    return image;
}

void prepareFaces(const std::vector<const FigureLook*>& looks, int pixels) {
    // The pictures not drawn yet, one each.
    std::vector<const FigureLook*> todo;
    {
        std::set<std::string> seen;
        std::lock_guard<std::mutex> hold(faceLock);
        for (const FigureLook* look : looks) {
            std::string key = faceKey(*look, pixels, 0);
            if (!faceCache.count(key) && seen.insert(key).second) todo.push_back(look);
        }
    }
    unsigned workers = std::max(1u, std::min(std::thread::hardware_concurrency(), unsigned(todo.size())));
    std::atomic<size_t> next{0};
    std::vector<std::thread> threads;
    for (unsigned w = 1; w < workers; ++w)
        threads.emplace_back([&] {
            for (size_t i; (i = next++) < todo.size();) faceImage(*todo[i], pixels);
        });
    for (size_t i; (i = next++) < todo.size();) faceImage(*todo[i], pixels);
    for (std::thread& t : threads) t.join();
}

}  // namespace tov::kit
