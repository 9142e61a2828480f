#pragma once
// On-screen controls for touch play. They write the same named inputs that keys and gamepads do,
// so the game reads one set of names. The game shows them only in touch mode.

#include <string>

#include "platform/scene/component.h"
#include "platform/ui/events.h"

namespace tov {

class UiRect;

/// A stick: the finger's offset from where it went down, up to `radius`, gives -1..1 on two axes.
class TouchJoystick : public Component, public PointerHandler {
public:
    /// Reference units the knob can travel.
    float radius = 110;
    /// Below this share of the travel the stick reads zero.
    float deadZone = 0.12f;
    std::string horizontalAxis = "Horizontal", verticalAxis = "Vertical";
    /// Moved with the finger; its rest place is the middle.
    Ref<UiRect> knob;

    float horizontal() const { return value_.x; }
    float vertical() const { return value_.y; }
    int pointer() const { return pointer_; }

    bool onPointerDown(const PointerEvent& e) override;
    bool onBeginDrag(const PointerEvent& e) override { return e.pointerId == pointer_; }
    bool onDrag(const PointerEvent& e) override;
    bool onPointerUp(const PointerEvent& e) override;

protected:
    void onDisable() override;

private:
    Vec2 value_{0};
    Vec2 centre_{0};
    int pointer_ = -2;
    void setValue(Vec2 v);
};

/// A button held while a finger is on it.
class TouchButton : public Component, public PointerHandler {
public:
    std::string button = "Interact";
    bool held() const { return pointer_ != -2; }

    bool onPointerDown(const PointerEvent& e) override;
    bool onPointerUp(const PointerEvent& e) override;

protected:
    void onDisable() override;

private:
    int pointer_ = -2;
};

/// A region that turns the camera: it adds up how far its finger moved this frame. The game reads
/// `frameDelta()` (pixels) in its frame, or derives from it and overrides the hooks.
class LookPanel : public Component, public PointerHandler {
public:
    /// Pixels the finger moved this frame (the interface routes pointers before the frame runs);
    /// zero when it did not move or no finger is on it.
    Vec2 frameDelta() const;
    bool touching() const { return pointer_ != -2; }
    int pointer() const { return pointer_; }

    bool onPointerDown(const PointerEvent& e) override;
    bool onBeginDrag(const PointerEvent& e) override { return e.pointerId == pointer_; }
    bool onDrag(const PointerEvent& e) override;
    bool onPointerUp(const PointerEvent& e) override;
    bool isControl() const override { return false; }

protected:
    virtual void onLookStart(int pointerId, Vec2 position) {}
    virtual void onLookEnd(int pointerId, Vec2 position) {}
    void onDisable() override;

private:
    Vec2 gathering_{0};
    long long frame_ = -1;
    int pointer_ = -2;
};

}  // namespace tov
