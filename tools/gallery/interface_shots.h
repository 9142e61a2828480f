#pragma once
// Pictures of the interface for the contact sheets: a screen's canvases drawn on the processor at
// any size, over a soft made-up scene so that plates, outlines and shadows show as they will in play.

#include <functional>
#include <string>
#include <vector>

#include "platform/image/image.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"
#include "platform/ui/controls.h"

namespace tov::gallery {

/// A pastel stand-in for the world behind the interface: sky, far hills, blossom and a path.
Image backdrop(IVec2 size);
/// Opens a fresh scene, lets `build` put its canvases in, lets `settle` (if any) set states once the
/// controls exist, runs a few frames at `size` and draws the interface over `background`.
Image shootUi(Engine& engine, const std::string& name, IVec2 size, const std::function<void(Scene&)>& build,
              const Image* background, const std::function<void(Scene&)>& settle = {});
/// Writes `text` into `image` at `at` (top left, pixels), in ink or `color`, `size` pixels tall.
void caption(Engine& engine, Image& image, const std::string& text, IVec2 at, float size,
             bool heading = false, Color color = Color::hex("#33243A"));

/// The controls the board shows hovered, pressed or open, set once they exist.
struct States {
    std::vector<Button*> hovered, pressed;
    Dropdown* open = nullptr;
    Selectable* focused = nullptr;
};
/// The board of every theme piece, and the states shown on it.
void buildBoard(Scene& scene, States& st);
void boardStates(Scene& scene, const States& st);

// The interface's sheets, each written into `dir`.
bool interfaceBoard(Engine& engine, const std::string& dir);
bool interfaceIcons(Engine& engine, const std::string& dir);
bool interfaceLogo(Engine& engine, const std::string& dir);
bool interfaceHud(Engine& engine, const std::string& dir);
bool interfacePlay(Engine& engine, const std::string& dir);

}  // namespace tov::gallery
