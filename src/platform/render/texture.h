#pragma once
// A picture to draw surfaces with. The graphics card's copy is keyed by the image's id and refreshed
// when its version changes, so a picture drawn again by the interface shows at once.

#include <memory>

#include "platform/image/image.h"

namespace tov {

struct Texture {
    ImagePtr image;
    bool repeat = true;  ///< tiles beyond 0..1; else clamps to the edge
    bool smooth = true;  ///< linear filtering with mipmaps; else nearest pixels
    explicit Texture(ImagePtr picture, bool tiles = true, bool filtered = true)
        : image(std::move(picture)), repeat(tiles), smooth(filtered) {}
};
using TexturePtr = std::shared_ptr<Texture>;

inline TexturePtr makeTexture(ImagePtr image, bool repeat = true, bool smooth = true) {
    return std::make_shared<Texture>(std::move(image), repeat, smooth);
}

}  // namespace tov
