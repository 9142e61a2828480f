#pragma once
// Controls the player can point at, focus with keys or a gamepad, and use. Each shows its state
// (normal, hovered, pressed, focused, disabled) by tinting its graphic and a small change of scale.

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/events.h"
#include "platform/ui/graphic.h"

namespace tov {

class UiSystem;
class UiRect;

enum class SelectState { Normal, Hovered, Pressed, Focused, Disabled };

class Selectable : public Component, public PointerHandler {
public:
    bool interactable = true;
    /// What shows the state; null: the Graphic on this object.
    Ref<Graphic> targetGraphic;
    Color normalColor{1, 1, 1, 1};
    Color hoverColor{1.0f, 0.93f, 0.96f, 1};
    Color pressedColor{0.86f, 0.78f, 0.83f, 1};
    Color focusColor{1.0f, 0.9f, 0.95f, 1};
    Color disabledColor{0.78f, 0.76f, 0.8f, 0.6f};
    float hoverScale = 1.04f, pressedScale = 0.95f, focusScale = 1.04f;
    /// The sound cue asked for on use ("click", "toggle"...), given to UiSystem::onSound.
    std::string sound = "click";

    /// Usable now: its flag, every canvas group above, and active.
    bool isInteractable() const;
    bool hovered() const { return hovers_ > 0; }
    bool pressed() const { return presses_ > 0; }
    bool focused() const;
    SelectState state() const;
    /// Makes this the selection of keys and gamepads.
    void select();

    // What keys and gamepads do to it while it is selected.
    /// A direction pressed; true when the control used it (a slider's left and right).
    virtual bool onMove(MoveDirection dir) { return false; }
    virtual void onSubmit() {}
    /// Called every frame while selected, after pointers and before moving the selection.
    virtual void whileSelected() {}
    virtual void onSelect() {}
    virtual void onDeselect() {}

    bool onPointerEnter(const PointerEvent& e) override;
    bool onPointerExit(const PointerEvent& e) override;
    bool onPointerDown(const PointerEvent& e) override;
    bool onPointerUp(const PointerEvent& e) override;

    /// Eases the look toward the state; real seconds, so menus move while the game is paused.
    virtual void animate(float dt);

protected:
    void onCreate() override;
    void onDisable() override;
    UiSystem& ui() const;
    void playSound(const std::string& cue) const;
    Graphic* graphic() const;

private:
    int hovers_ = 0, presses_ = 0;
    Color shownColor_{1, 1, 1, 1};
    float shownScale_ = 1;
};

class Button : public Selectable {
public:
    std::vector<std::function<void()>> onClick;
    void addListener(std::function<void()> f) { onClick.push_back(std::move(f)); }
    /// Clicks it as the player would: nothing when it cannot be used.
    void click();
    /// The label inside it, or null.
    class Label* label() const;

    bool onPointerClick(const PointerEvent& e) override;
    void onSubmit() override { click(); }
};

}  // namespace tov
