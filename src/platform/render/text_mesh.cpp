/*
 * Asks the engine's font service for a label's picture on each call; empty text gives null.
 */
#include "platform/render/text_mesh.h"

#include "platform/render/render_system.h"
#include "platform/scene/engine.h"

namespace tov {

void TextMesh::onEnable() { scene().system<RenderSystem>(); }

ImagePtr TextMesh::picture() {
    if (text.empty()) return nullptr;
    return engine().service<Fonts>().render(text, style);
}

}  // namespace tov
