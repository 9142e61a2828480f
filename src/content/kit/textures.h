#pragma once
// Surface pictures painted in code, each tiling seamlessly: grass, paving, boards, tiles, plaster.
// They are made once and shared; colours come from the palette of the school.

#include "platform/render/texture.h"

namespace tov::kit {

enum class Surface { Grass, Paving, Boards, Tiles, Plaster, Roof, Track, Sand, Water };

/// The shared texture of a surface; painted the first time it is asked for.
TexturePtr surfaceTexture(Surface surface);
/// How many times a metre the surface's picture repeats, so boards and tiles have a believable size.
float surfaceTiling(Surface surface);

}  // namespace tov::kit
