#pragma once
// Controls that hold a value: toggles, sliders, drop-down lists and text fields. Setting a value
// from code calls its callbacks only when the value really changes.

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/selectable.h"

namespace tov {

class UiRect;
class Label;
class UiImage;

class Toggle : public Selectable {
public:
    std::vector<std::function<void(bool)>> onValueChanged;
    /// The knob, slid between its off and on places (reference units along x).
    Ref<UiRect> knob;
    float knobOffX = -22, knobOnX = 22;
    /// The track, coloured by the value.
    Ref<UiImage> track;
    Color offColor{0.85f, 0.82f, 0.86f, 1}, onColor{0.94f, 0.34f, 0.56f, 1};

    Toggle() { sound = "toggle"; }
    bool isOn() const { return on_; }
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);
    void toggle() { setIsOn(!on_); }

    bool onPointerClick(const PointerEvent& e) override;
    void onSubmit() override;
    void animate(float dt) override;

private:
    bool on_ = false;
    float knobT_ = -1;  // shown place of the knob, 0..1; below 0 before the first frame
};

class Slider : public Selectable {
public:
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    /// What one key press or gamepad push moves; 0: a tenth of the range (1 with whole numbers).
    float step = 0;
    std::vector<std::function<void(float)>> onValueChanged;
    /// The track a pointer moves along (null: this object's rect), the fill and the handle.
    Ref<UiRect> track, fill, handle;

    Slider() { sound = "slide"; }
    float value() const { return value_; }
    void setValue(float v);
    void setValueWithoutNotify(float v);
    /// 0..1 along the range.
    float normalized() const;

    bool onMove(MoveDirection dir) override;
    bool onPointerDown(const PointerEvent& e) override;
    bool onBeginDrag(const PointerEvent& e) override { return isInteractable(); }
    bool onDrag(const PointerEvent& e) override;
    void animate(float dt) override;

private:
    float value_ = 0;
    float clampValue(float v) const;
    void setFromPointer(Vec2 position);
};

class Dropdown : public Selectable {
public:
    std::vector<std::string> options;
    std::vector<std::function<void(int)>> onValueChanged;
    /// Shows the chosen option.
    Ref<Label> caption;
    /// Reference units: the height of each row of the open list, and most rows shown at once.
    float rowHeight = 64;
    int maxRows = 6;

    Dropdown() { sound = "open"; }
    int value() const { return value_; }
    void setValue(int index);
    void setValueWithoutNotify(int index);
    bool isOpen() const { return bool(list_); }
    void open();
    void close();
    /// The open list's object, or null.
    Object* list() const { return list_.get(); }

    bool onPointerClick(const PointerEvent& e) override;
    void onSubmit() override;
    void animate(float dt) override;

protected:
    void onDisable() override;

private:
    int value_ = 0;
    Ref<Object> list_;
    void choose(int index);
    Object& placeCard(Object& root, const UiRect& canvasRect);
    void buildRows(Object& content);
};

class TextField : public Selectable {
public:
    std::string placeholder;
    /// Most code points it takes; 0: no limit.
    int characterLimit = 0;
    std::vector<std::function<void(const std::string&)>> onChanged;
    std::vector<std::function<void(const std::string&)>> onSubmitText;
    Ref<Label> textLabel, placeholderLabel;
    /// A thin bar after the last character, blinking while the field has the focus.
    Ref<UiRect> caret;

    TextField() { sound = "type"; }
    const std::string& text() const { return text_; }
    void setText(const std::string& utf8);
    void setTextWithoutNotify(const std::string& utf8);

    bool onPointerClick(const PointerEvent& e) override;
    void whileSelected() override;
    void onSubmit() override;
    void animate(float dt) override;

private:
    std::string text_;
    float blink_ = 0;
    std::string limited(const std::string& utf8) const;
};

}  // namespace tov
