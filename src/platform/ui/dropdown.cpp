// Drop-down lists: a caption that opens a scrolling list of options above everything else.

#include <algorithm>

#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/ui/controls.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect.h"
#include "platform/ui/scroll.h"
#include "platform/ui/system.h"
#include "platform/ui/theme.h"

namespace tov {

namespace {
// Catches a press anywhere outside the open list and closes it.
class ListBlocker : public Component, public PointerHandler {
public:
    Ref<Dropdown> owner;
    // A click goes only to the handler that took the press, so the press must be taken here for
    // onPointerClick to be called.
    bool onPointerDown(const PointerEvent&) override { return true; }
    bool onPointerClick(const PointerEvent&) override {
        if (Dropdown* d = owner.get()) d->close();
        return true;
    }
};
}  // namespace

void Dropdown::setValueWithoutNotify(int index) {
    // Without options the upper bound would be -1, below the lower one, which std::clamp does not
    // allow.
    value_ = options.empty() ? 0 : std::clamp(index, 0, int(options.size()) - 1);
}

void Dropdown::setValue(int index) {
    int before = value_;
    setValueWithoutNotify(index);
    if (value_ == before) return;
    auto calls = onValueChanged;
    for (auto& f : calls)
        if (f) f(value_);
}

bool Dropdown::onPointerClick(const PointerEvent& e) {
    if (!isInteractable()) return false;
    isOpen() ? close() : open();
    return true;
}

void Dropdown::onSubmit() {
    if (isInteractable()) isOpen() ? close() : open();
}

void Dropdown::onDisable() {
    Selectable::onDisable();
    // The list hangs under the canvas, not under this object, so it has to be closed explicitly.
    close();
}

void Dropdown::choose(int index) {
    // The callbacks run while the list is still open; closing comes last, since it destroys the
    // row whose click led here.
    setValue(index);
    close();
}

void Dropdown::close() {
    Object* l = list_.get();
    if (!l) return;
    // Cleared before anything else, so that a close() reached again from the calls below finds
    // nothing to do.
    list_.reset();
    l->setActive(false);
    l->destroy();
    UiSystem& u = ui();
    // The modal is cleared only if it is still this list, so one set by someone else survives.
    if (u.modal() == l) u.setModal(nullptr);
    // The selection returns to the caption, except when the list closes because the drop-down was
    // disabled.
    if (activeAndEnabled()) u.setSelected(this);
}

void Dropdown::open() {
    Canvas* canvas = object().getInParent<Canvas>();
    if (isOpen() || !canvas || !object().get<UiRect>() || options.empty()) return;
    playSound(sound);
    // On the canvas itself, so that no scroll list or group of the caption's clips or fades it.
    Object& root = scene().create("Dropdown List", &canvas->object());
    root.add<UiRect>().stretch();
    // Draws nothing, since UiPaint::add drops quads with zero alpha, but remains a raycast target
    // over the whole canvas, so presses outside the card reach ListBlocker.
    root.add<UiImage>().color = {0, 0, 0, 0};
    root.add<ListBlocker>().owner = this;
    Object& card = placeCard(root, *canvas->object().get<UiRect>());
    Object& view = scene().create("Viewport", &card);
    view.add<UiRect>().stretch(8, 8, 8, 8);
    view.add<UiImage>().color = {1, 1, 1, 0};
    auto& scroll = view.add<ScrollList>();
    Object& content = scene().create("Content", &view);
    content.add<UiRect>().topBand(0);
    content.add<StackLayout>().spacing = 0;
    content.add<ContentFit>();
    scroll.content = content.get<UiRect>();
    buildRows(content);
    list_ = &root;
    // The modal's callback holds a Ref instead of `this`, so it does nothing if the drop-down is
    // gone by then.
    Ref<Dropdown> self = this;
    ui().setModal(&root, [self] {
        if (Dropdown* d = self.get()) d->close();
    });
}

// The card of options right under the caption, as wide as it, or above it when the screen ends.
Object& Dropdown::placeCard(Object& root, const UiRect& canvasRect) {
    // Pixels per reference unit; the lower bound keeps the divisions below from dividing by zero.
    float k = std::max(canvasRect.scale(), 1e-3f);
    Rect at = object().get<UiRect>()->rect(), full = canvasRect.rect();
    float rows = float(std::min<size_t>(options.size(), size_t(std::max(1, maxRows))));
    // The 16 is the viewport's margin of 8 above and below. Ten options with maxRows 6 and rows of
    // 64 give 6 * 64 + 16 = 400; the rest is reached by scrolling.
    float height = rows * rowHeight + 16;
    // y grows upwards, so this is the room between the caption's bottom edge and the canvas's.
    // With 300 units free and a height of 400 the card goes above.
    bool below = (at.y - full.y) / k >= height;
    Object& card = scene().create("Options", &root);
    auto& cr = card.add<UiRect>();
    cr.anchorMin = cr.anchorMax = {0, 0};
    // The pivot decides which edge y stands for: the card's top when it hangs below, its bottom
    // when it sits above.
    cr.pivot = {0, below ? 1.0f : 0.0f};
    float y = ((below ? at.y : at.y + at.h) - full.y) / k;
    // Kept on the screen even when neither side has the room.
    float bottom = below ? y - height : y, top = full.h / k;
    if (bottom < 0) y -= bottom;
    // On a canvas 720 high, a card of 400 placed at 364 would reach 764, so it moves down by 44 to
    // 320 and covers part of the caption.
    if (bottom + height > top) y -= bottom + height - top;
    cr.anchoredPosition = {(at.x - full.x) / k, y};
    cr.sizeDelta = {at.w / k, height};
    theme::styleCard(card.add<UiImage>());
    return card;
}

void Dropdown::buildRows(Object& content) {
    Selectable* current = nullptr;
    for (size_t i = 0; i < options.size(); ++i) {
        Object& row = scene().create(options[i], &content);
        row.add<UiRect>().sizeDelta = {0, rowHeight};
        auto& bg = row.add<UiImage>();
        bg.cornerRadius = 12;
        bg.color = int(i) == value_ ? theme::kPinkPale : theme::kWhite;
        auto& b = row.add<Button>();
        // Rows show hover and focus by colour alone; growing would push them over their
        // neighbours.
        b.hoverScale = b.focusScale = b.pressedScale = 1;
        b.hoverColor = b.focusColor = theme::kPinkSoft;
        int index = int(i);
        b.addListener([this, index] { choose(index); });
        Object& text = scene().create("Text", &row);
        text.add<UiRect>().stretch(20, 20, 0, 0);
        auto& l = text.add<Label>();
        l.text = options[i];
        // Half the row's height, at most 30: rows of 64 get 30, rows of 40 get 20.
        l.fontSize = std::min(30.0f, rowHeight * 0.5f);
        l.align = HAlign::Left;
        l.wrap = false;
        l.color = theme::kInk;
        if (int(i) == value_) current = &b;
    }
    // Starts keyboard and gamepad movement at the chosen option instead of the top of the list.
    if (current) ui().setSelected(current);
}

void Dropdown::animate(float dt) {
    Selectable::animate(dt);
    // Refreshed each frame, so edits to `options` show without a call. The check covers a list
    // that has since become shorter than value_; the caption then keeps its last text.
    if (Label* c = caption.get(); c && value_ < int(options.size())) c->text = options[size_t(value_)];
}

}  // namespace tov
