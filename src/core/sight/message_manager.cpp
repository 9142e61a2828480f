/*
 * Puts chat lines on the screen and takes each away after a fixed wait. SendMessageToChat records
 * the text in messageList and its object in lines_, then starts one removeOldest timer. As the
 * wait is the same for every line, timers end in the order they began, so removing the front entry
 * removes the right line: lines sent at 0 s and 1 s leave at 3 s and 4 s.
 */
#include "core/sight/npc_fov.h"
#include "platform/input/input.h"
#include "platform/ui/theme.h"

namespace tov {

namespace {
constexpr double kLineStays = 3;
}

void MessageManager::SendMessageToChat(const std::string& text) {
    Ref<Label> label;
    Ref<Object> line;
    if (textObject && chatPanel) {
        Object& o = scene().instantiate(textObject, Vec3{0}, kIdentity, chatPanel.get());
        line = &o;
        if (auto* l = o.getInChildren<Label>(true)) {
            l->text = text;
            label = l;
        }
    }
    // Both lists grow even when no object could be made, so they stay in step and the timer
    // started below has an entry of its own to remove.
    messageList.push_back({text, label});
    lines_.push_back(line);
    start(removeOldest());
}

Sequence MessageManager::removeOldest() {
    co_await seconds(kLineStays);
    if (messageList.empty()) co_return;
    if (!lines_.empty()) {
        if (Object* o = lines_.front().get()) o->destroy();
        lines_.erase(lines_.begin());
    }
    messageList.erase(messageList.begin());
}

void MessageManager::onFrame() {
    if (input().keyDown("M")) SendMessageToChat("Yes!");
}

Template chatLineTemplate(float width) {
    return {"Chat line", [width](Object& root) {
                auto& rect = root.add<UiRect>();
                rect.sizeDelta = {width, 0};
                auto& plate = root.add<UiImage>();
                theme::styleCard(plate);
                plate.raycastTarget = false;
                auto& stack = root.add<StackLayout>();
                stack.padding = {20, 20, 12, 12};
                root.add<ContentFit>();
                Object& message = root.scene().create("Message", &root);
                // At the default width of 420 this gives 380, the card less its padding of 20 on
                // each side.
                message.add<UiRect>().sizeDelta = {width - 40, 36};
                message.add<ContentFit>();
                auto& label = message.add<Label>();
                label.fontSize = 27;
                label.color = theme::kInk;
                label.wrap = true;
                label.align = HAlign::Left;
                label.valign = VAlign::Top;
            }};
}

}  // namespace tov
