#pragma once
// Things the interface draws in their object's rect: pictures, flat or rounded panels, a camera's
// picture, and text.

#include <string>

#include "platform/image/image.h"
#include "platform/render/draw2d.h"
#include "platform/scene/component.h"
#include "platform/text/font.h"

namespace tov {

class UiRect;

/// What a graphic is given to draw itself.
struct UiPaint {
    Rect rect;        ///< drawn rect, pixels
    Rect clip;        ///< w == 0: none
    float alpha = 1;  ///< of the canvas groups above
    float scale = 1;  ///< pixels per reference unit (with motion)
    DrawList2D* list = nullptr;
    void add(Quad2D q) const;
};

class Graphic : public Component {
public:
    Color color{1, 1, 1, 1};
    /// Whether a pointer over it stops here (and goes to the handlers on it and its parents).
    bool raycastTarget = true;
    /// Multiplies `color`; controls set it for their hover, press and disabled looks.
    Color tint{1, 1, 1, 1};

    virtual void paint(const UiPaint& p) = 0;

protected:
    void onCreate() override;
    Color shownColor(float alpha) const;
};

enum class ImageMode { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial };

class UiImage : public Graphic {
public:
    /// Null draws a flat colour.
    ImagePtr image;
    ImageMode mode = ImageMode::Simple;
    /// Reference units; rounds the corners of a flat or simple picture.
    float cornerRadius = 0;
    /// Sliced: source pixels kept unstretched at each edge (left, bottom, right, top) ...
    Vec4 slice{0, 0, 0, 0};
    /// ... drawn this many reference units per source pixel.
    float sliceScale = 1;
    /// Filled: how much shows, 0..1, along the method; radial goes clockwise from the top.
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;
    /// Horizontal from the right, vertical from the top, radial counter-clockwise.
    bool fillReversed = false;
    /// Simple: fits the picture inside the rect without stretching it.
    bool preserveAspect = false;
    /// Degrees, counter-clockwise about the centre.
    float rotation = 0;
    /// Reference units the picture reaches past the rect on every side (a baked soft shadow);
    /// pointers still hit only the rect.
    float overhang = 0;

    void paint(const UiPaint& p) override;

private:
    ImagePtr radialSource_, radialMasked_;
    int radialStep_ = -1;
    uint32_t radialVersion_ = 0;
    bool radialReversed_ = false;
    void paintSliced(const UiPaint& p, const Image& img) const;
    void paintFilled(const UiPaint& p);
};

/// The picture a camera draws into a render target.
class RawImage : public Graphic {
public:
    int renderTarget = -1;
    Rect uv{0, 0, 1, 1};
    void paint(const UiPaint& p) override;
};

class Label : public Graphic {
public:
    std::string text;
    /// What scripts know a translated label by; empty: the text itself.
    std::string englishText;
    FontFamily family = FontFamily::Body;
    FontWeight weight = FontWeight::Medium;
    bool italic = false;
    /// Reference units.
    float fontSize = 30;
    HAlign align = HAlign::Center;
    VAlign valign = VAlign::Middle;
    bool wrap = true;
    float lineSpacing = 1;
    Color outlineColor{1, 1, 1, 1};
    /// Reference units; 0: none.
    float outlineWidth = 0;
    /// Shrinks the text (down to minFontSize) until it fits its rect.
    bool autoShrink = true;
    float minFontSize = 12;
    /// A typewriter's count: only the first this many code points show, each where it will lie
    /// once the whole text is out, so that words neither jump lines nor the size change; -1: all.
    int visibleCodePoints = -1;

    /// What shows now: the text, or the typewriter's part of it.
    std::string shownText() const;
    /// The size the text was last drawn at, reference units.
    float shownFontSize() const { return shownSize_; }
    /// Whether the text, even at its smallest, did not fit its rect when last drawn.
    bool overflowing() const { return overflowing_; }
    /// Reference units the text needs at its font size, wrapped at `width` (0: not wrapped).
    Vec2 preferredSize(float width = 0) const;

    Label() { raycastTarget = false; }
    void paint(const UiPaint& p) override;

private:
    // What a measure or a fit was made for: the text and the numbers of its look and its room.
    struct TextKey {
        bool set = false;
        std::string text;
        struct Numbers {
            float size, width, height, outline, spacing;
            int family, weight;
            bool italic;
            bool operator==(const Numbers&) const = default;
        } numbers{};
        /// Whether it holds these already; if not, it does from now on.
        bool update(const std::string& t, const Numbers& n);
    };
    TextKey fitKey_;
    mutable TextKey preferredKey_;
    mutable Vec2 preferred_{0, 0};
    float fitPixels_ = 0;
    float shownSize_ = 0;
    bool overflowing_ = false;
    TextStyle style(float pixelsPerUnit) const;
};

}  // namespace tov
