#pragma once
// A label in the world: a name over a head, a sign's words. Its picture comes from the font
// module, drawn at `pixelsPerMetre` and laid as a quad at the object, facing the camera or lying in
// the object's own plane.

#include <string>

#include "platform/scene/component.h"
#include "platform/text/font.h"

namespace tov {

class TextMesh : public Component {
public:
    std::string text;
    /// The font, its size in pixels of the picture, colour and outline (an outline or a plate keeps
    /// text readable over the world).
    TextStyle style{.size = 48, .align = HAlign::Center};
    /// How tall one em stands, metres.
    float height = 0.25f;
    /// Turns to face the camera; else lies in the object's XY plane, facing its forward.
    bool faceCamera = true;
    Color tint{1, 1, 1, 1};

    /// The picture as it will be drawn (the font module keeps it while the text is unchanged).
    ImagePtr picture();

private:
    void onEnable() override;
};

}  // namespace tov
