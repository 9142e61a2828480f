#pragma once
// Text drawn into pictures: the body face (Quicksand) and the heading face (Comfortaa), sized in
// pixels, wrapped to a width, aligned in a box, outlined and coloured. Rendered labels are kept by
// their content so an unchanged label costs nothing. Works without a display.

#include <memory>
#include <string>
#include <vector>

#include "platform/image/image.h"
#include "platform/math/math.h"
#include "platform/scene/engine.h"

namespace tov {

enum class FontFamily { Body, Heading };
enum class FontWeight { Regular, Medium, Bold };
enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextStyle {
    FontFamily family = FontFamily::Body;
    FontWeight weight = FontWeight::Regular;
    bool italic = false;
    /// The em size, pixels.
    float size = 24;
    Color color{0.2f, 0.141f, 0.227f, 1};
    /// Multiplies the face's own line height.
    float lineSpacing = 1;
    HAlign align = HAlign::Left;
    VAlign valign = VAlign::Top;
    /// Pixels: lines longer than this wrap; 0 never wraps.
    float wrapWidth = 0;
    /// Pixels: a box the text is aligned in (the picture takes its size); 0 on an axis fits the text.
    Vec2 box{0, 0};
    Color outlineColor{0, 0, 0, 0};
    /// Pixels around each glyph; 0: no outline.
    float outlineWidth = 0;
    bool operator==(const TextStyle&) const = default;
};

/// Where the lines of a text fall, before any picture is made.
struct TextLayout {
    std::vector<std::string> lines;
    std::vector<float> lineWidths;  ///< pixels, outline included
    float lineHeight = 0;           ///< pixels from one baseline to the next
    Vec2 size{0, 0};                ///< pixels of the whole block, outline included
    /// Some word was wider than the wrap width and had to be broken inside.
    bool brokeWord = false;
};

class Fonts : public Service {
public:
    explicit Fonts(Engine& engine);
    ~Fonts() override;

    /// Breaks the text into lines (at spaces, at '\n', and inside a word only when it cannot fit).
    TextLayout layout(const std::string& utf8, const TextStyle& style);
    Vec2 measure(const std::string& utf8, const TextStyle& style) { return layout(utf8, style).size; }
    /// A picture of the text; the same text and style give the same picture back. Empty text gives
    /// an empty (0 by 0) picture.
    ImagePtr render(const std::string& utf8, const TextStyle& style);
    /// The largest size (down to `minSize`) at which the text fits `box` wrapped at its width.
    float fitSize(const std::string& utf8, TextStyle style, Vec2 box, float minSize);
    /// Whether both faces could be opened.
    bool ready() const;
    /// Pictures held in the cache, for tests.
    int cachedCount() const;

private:
    struct State;
    std::unique_ptr<State> s_;
};

// UTF-8 helpers for the interface: whole code points, never half of one.
namespace utf8text {
/// Number of code points; invalid bytes count one each.
int length(const std::string& s);
/// The first `count` code points (a typewriter's visible part).
std::string prefix(const std::string& s, int count);
/// The text without its last code point.
std::string dropLast(const std::string& s);
/// Replaces invalid sequences so that a font never sees them.
std::string sanitize(const std::string& s);
}  // namespace utf8text

}  // namespace tov
