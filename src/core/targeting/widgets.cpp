#include "core/targeting/widgets.h"

#include "platform/render/camera.h"
#include "platform/ui/graphic.h"
#include "platform/ui/placement.h"
#include "platform/ui/rect.h"

namespace tov::widgets {

Object* layer(Scene& scene) {
    auto* canvas = scene.findFirst<Canvas>();
    if (!canvas) return nullptr;
    Object& root = canvas->object();
    Object* first = root.child(0);
    return first ? first : &root;
}

Object* make(Scene& scene, const Template& t) {
    if (!t) return nullptr;
    Object* parent = layer(scene);
    if (!parent) return nullptr;
    return &scene.instantiate(t, Vec3{0}, kIdentity, parent);
}

void tint(Object& widget, Color color) {
    // A tint over the authored colours: the pill stays white and its text dark, only brighter or
    // fainter.
    for (auto* g : widget.getAllInChildren<UiImage>(true)) g->tint = color;
    for (auto* g : widget.getAllInChildren<Label>(true)) g->tint = color;
}

void place(Object& widget, const Camera& cam, Vec3 world) {
    auto* rect = widget.get<UiRect>();
    if (!rect) return;
    Vec3 s = cam.worldToScreen(world);
    placeAtScreen(*rect, {s.x, s.y});
}

void remove(Ref<Object>& widget) {
    if (widget) widget->destroy();
    widget = {};
}

}  // namespace tov::widgets
