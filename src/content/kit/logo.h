#pragma once
// The game's name as a drawn wordmark: round monoline letters in the interface pink, outlined in
// ink and set on a white sticker edge so that they read over a bright sky or a dark scene. The dot
// of the i is a cherry blossom with a crimson heart, and a glint sits on the T's blade-like bar.
// A square app icon carries the T and the blossom alone.

#include <string>

#include "platform/image/image.h"

namespace tov::kit {

/// The wordmark's width over its height.
float logoAspect();
/// The wordmark as an SVG document.
std::string logoSvg();
/// The wordmark `height` pixels tall (and logoAspect() times as wide). Made once for each size.
ImagePtr logoImage(int height);
/// The square app icon as an SVG document.
std::string appIconSvg();
/// The app icon `size` pixels square.
ImagePtr appIconImage(int size);

}  // namespace tov::kit
