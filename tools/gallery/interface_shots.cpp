/*
 * Paints a backdrop pixel by pixel, rasterizes a scene's interface over a picture, and stamps
 * captions onto images. A shot keeps a fixed order: load an empty scene, build, run three frames,
 * settle, run thirty more, then lay out and draw.
 */
#include "interface_shots.h"

#include <cmath>

#include "platform/text/font.h"
#include "platform/ui/raster.h"
#include "platform/ui/system.h"
#include "sheet.h"

namespace tov::gallery {

Image backdrop(IVec2 size) {
    Image img(size.x, size.y);
    const Color sky = Color::hex("#8FCBF2"), haze = Color::hex("#DCEFF8"), hill = Color::hex("#A9CF97");
    const Color blossom = Color::hex("#F9C1D4"), grass = Color::hex("#8CC66D"), path = Color::hex("#F4EBDD");
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            float u = float(x) / float(size.x), v = float(y) / float(size.y);  // v from the top
            Color c = lerp(sky, haze, v / 0.55f);
            // Later layers overwrite earlier ones, so they run from far to near. Hills begin at v
            // 0.43 to 0.57 and trees at 0.52 to 0.68, both above the grass at 0.7.
            float hills = 0.5f + 0.04f * std::sin(u * 9) + 0.03f * std::sin(u * 23 + 1);
            if (v > hills) c = hill;
            float trees = 0.6f + 0.05f * std::sin(u * 31) + 0.03f * std::sin(u * 67);
            if (v > trees) c = blossom;
            if (v > 0.7f) c = lerp(grass, Color::hex("#7DB860"), (v - 0.7f) / 0.3f);
            float road = std::abs(u - 0.5f) * 2;  // a path that widens toward the viewer
            // At v = 0.7 the path takes the middle 4% of the width; near the bottom, 0.3 * 2.2 +
            // 0.04 makes it 70%.
            if (v > 0.7f && road < (v - 0.7f) * 2.2f + 0.04f) c = path;
            c.a = 1;
            img.set(x, y, c);
        }
    return img;
}

Image shootUi(Engine& engine, const std::string& name, IVec2 size, const std::function<void(Scene&)>& build,
              const Image* background, const std::function<void(Scene&)>& settle) {
    engine.addScene(name, [](Scene&) -> LoadTask { co_return; });
    engine.loadSceneNow(name);
    engine.setScreenSize(size);
    build(*engine.scene());
    for (int i = 0; i < 3; ++i) engine.frame(1 / 60.0);
    if (settle) settle(*engine.scene());
    // Half a second of frames, for changes made by `settle` to play out.
    for (int i = 0; i < 30; ++i) {
        engine.setScreenSize(size);
        engine.frame(1 / 60.0);
    }
    engine.setScreenSize(size);
    UiSystem& ui = engine.scene()->system<UiSystem>();
    // Laid out anew at `size` before the draw list is rebuilt from it.
    ui.layout();
    ui.buildDrawList();
    return rasterize(ui.drawList(), size, Color::hex("#E9E1EC"), background);
}

void caption(Engine& engine, Image& image, const std::string& text, IVec2 at, float size, bool heading,
             Color color) {
    TextStyle style;
    style.family = heading ? FontFamily::Heading : FontFamily::Body;
    style.weight = FontWeight::Bold;
    style.size = size;
    style.color = color;
    // A null render leaves `image` unchanged.
    if (ImagePtr img = engine.service<Fonts>().render(text, style)) blit(image, *img, at);
}

}  // namespace tov::gallery
