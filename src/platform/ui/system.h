#pragma once
// The interface of a scene: it routes the pointers and the selection to the controls, lays the
// canvases out and builds the picture the renderer draws over the 3D view. Scripts and tests read
// what is shown through its queries.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/draw2d.h"
#include "platform/scene/scene.h"
#include "platform/ui/events.h"

namespace tov {

class Selectable;
class UiRect;

/// A control found for a script: the object, its rect on screen and the text it shows.
struct UiControl {
    Object* object = nullptr;
    Rect rect;
    std::string label;
};

class UiSystem : public SceneSystem {
public:
    explicit UiSystem(Scene& scene);
    ~UiSystem() override;

    void update(SystemPhase phase, float dt) override;
    void unload() override;

    /// What the renderer draws this frame, back to front. Built also without a window.
    const DrawList2D& drawList() const;

    // Keys and gamepads.
    Selectable* selected() const;
    /// Null clears the selection.
    void setSelected(Selectable* s);
    /// Keys and gamepads move the selection and press Submit and Cancel only while this is set; the
    /// game clears it during play, where the same keys walk.
    bool navigationEnabled = true;
    /// Where a fresh selection starts when a direction is pressed and nothing is selected.
    Ref<Selectable> firstSelected;
    /// Called when Cancel is pressed (after an open list has closed on it).
    std::vector<std::function<void()>> onCancel;
    /// Limits the selection to one subtree (an open list, a dialog), whose `onCancel` Cancel then
    /// calls instead of the screen's; null lifts it.
    void setModal(Object* root, std::function<void()> onCancel = {});
    Object* modal() const;

    /// The ring drawn around the selection while keys or a gamepad drive it (a pointer press hides
    /// it until the selection is moved again): colour, reference units around the control, corners.
    Color focusRingColor{0.941f, 0.337f, 0.561f, 0.45f};
    float focusRingSpread = 7, focusRingRadius = 26;
    bool focusRingShown() const;

    /// Asked to play a cue ("hover", "click", "toggle", "slide", "open", "type"); the game connects
    /// its sound here.
    std::function<void(const std::string& cue)> onSound;

    // Queries for scripts and tests, on the last laid-out frame.
    /// Texts of the labels that can be seen, in drawing order; with `brighterThan`, only those
    /// drawn more opaque than that (a dimmed prompt is drawn at a third).
    std::vector<std::string> visibleTexts(float brighterThan = 0) const;
    /// A visible, usable control whose object name, label or English label is `name`.
    Object* findControl(const std::string& name) const;
    /// Every visible control with its rect and label.
    std::vector<UiControl> controls() const;
    /// The control's rect on screen, clipped by its scroll list; zero when not shown.
    Rect controlRect(const Object& control) const;
    /// The topmost graphic that a pointer at `point` would hit, or null.
    Object* hitTest(Vec2 point) const;
    /// Whether a pointer at the middle of the control reaches it (nothing covers it).
    bool reachable(const Object& control) const;

    /// Moves the selection as a pushed direction does (the selected control may use it itself).
    void moveSelection(MoveDirection dir);
    /// Lays everything out now (the frame does it in its Late phase).
    void layout();
    /// Builds the draw list now (the frame does it in its Draw phase).
    void buildDrawList();

private:
    struct State;
    std::unique_ptr<State> s_;
    void routePointers();
    void navigate();
};

}  // namespace tov
