#pragma once
// A contact sheet: a title over a grid of equal tiles, each with a caption under its picture.

#include <string>

#include "platform/image/image.h"
#include "platform/scene/engine.h"

namespace tov::gallery {

inline constexpr int kTileW = 320, kTileH = 400;  ///< pixels of one picture
inline constexpr int kMargin = 16;                ///< pixels round and between tiles
inline constexpr int kTitleH = 64, kCaptionH = 30;

class Sheet {
public:
    Sheet(Engine& engine, const std::string& title, int columns, int rows, IVec2 tile = {kTileW, kTileH});
    /// Puts `picture` (any size; centred and clipped to the tile) at column, row, captioned.
    void put(int column, int row, const Image& picture, const std::string& caption);
    /// Writes the sheet as `path`; false when it cannot.
    bool save(const std::string& path) const;

private:
    void text(const std::string& s, float size, bool heading, IVec2 at, int width);
    Engine& engine_;
    Image image_;
    IVec2 tile_;
};

/// Lays `src` over `dst` with its top left at `at`, blending by its alpha.
void blit(Image& dst, const Image& src, IVec2 at);

}  // namespace tov::gallery
