#pragma once
// The floating widgets every usable thing shows over itself: a prompt or a marker made from a
// scene template on the screen's canvas, tinted as a whole, and kept over a point of the world.

#include "platform/scene/scene.h"

namespace tov {

class Camera;

namespace widgets {

/// Where floating widgets go: the first child of the first screen canvas (the canvas itself
/// when it has no children), or null without a canvas.
Object* layer(Scene& scene);
/// A widget made from `t` on that layer; null without a template or a canvas.
Object* make(Scene& scene, const Template& t);
/// Every image and label under `widget` is drawn through this tint.
void tint(Object& widget, Color color);
/// Places the widget's rect at the camera's screen point of `world`.
void place(Object& widget, const Camera& cam, Vec3 world);
/// Destroys the widget and empties the handle.
void remove(Ref<Object>& widget);

/// The targeted look, and the dimmed look of every other prompt.
inline constexpr Color kLit{1, 1, 1, 1};
inline constexpr Color kDimmed{1, 1, 1, 1.0f / 3.0f};

}  // namespace widgets
}  // namespace tov
