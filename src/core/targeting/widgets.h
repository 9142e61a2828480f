#pragma once
// The floating widgets every usable thing shows over itself: a prompt or a marker made from a
// scene template on the screen's canvas, tinted as a whole, and kept over a point of the world.
//
// Where several usable things stand close together their widgets would cover one another, so the
// widgets of a scene are laid out together once a frame, after they are all placed: the brightest
// (the prompt the player would act on) and then the nearest win, a dimmed prompt or a marker that
// would cover one already shown is not drawn that frame, and two bright prompts are stacked one
// above the other. A widget is also not drawn before it has first been put over its point.

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/scene.h"

namespace tov {

class Camera;
class Graphic;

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
/// Whether the widget is drawn this frame: made, placed, and not covering one that wins over it.
bool shown(const Object& widget);

/// The targeted look, and the dimmed look of every other prompt.
inline constexpr Color kLit{1, 1, 1, 1};
inline constexpr Color kDimmed{1, 1, 1, 1.0f / 3.0f};

}  // namespace widgets

/// What the layout knows of one floating widget, on the widget's root.
class FloatingWidget : public Component {
public:
    bool marker = false;  ///< a marker (no label), which gives way to any prompt
    bool placed = false;  ///< put over its point at least once
    float depth = 0;      ///< metres from the camera to its point, as last placed
    float lift = 0;       ///< pixels it is raised by to clear a bright prompt it would cover
    bool shown = true;    ///< drawn this frame

private:
    friend class FloatingWidgets;
    std::vector<Ref<Graphic>> hidden_;  // what the layout switched off, to switch on again
};

/// The scene's floating widgets, laid out together after the late pass.
class FloatingWidgets : public SceneSystem {
public:
    using SceneSystem::SceneSystem;
    void add(FloatingWidget& w);
    void update(SystemPhase phase, float dt) override;
    void unload() override { widgets_.clear(); }
    /// Lays them out now; the late pass does this once a frame.
    void layout();

private:
    std::vector<Ref<FloatingWidget>> widgets_;
};

}  // namespace tov
