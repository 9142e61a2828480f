#include "content/kit/icons_hud.h"

#include "content/kit/icons.h"
#include "platform/scene/scene.h"

namespace tov::kit {

namespace {
constexpr float kEdge = 40;     ///< reference units kept clear at the screen's edges
constexpr float kColumn = 380;  ///< reference units: the width of the top corners' columns
// On a phone the thumbs' controls hold the bottom corners: the joystick the left one, the arc of
// buttons the right one. The feed and the weapon cross then sit above them.
constexpr float kAboveJoystick = 430, kAboveButtons = 520;

Object& column(Object& parent, const std::string& name, Vec2 anchor, Vec2 offset) {
    Object& c = theme::makeStack(parent, name, StackAxis::Vertical, 12);
    c.get<UiRect>()->place(anchor, {kColumn, 0}, offset).pivot = anchor;
    c.add<ContentFit>();
    c.get<StackLayout>()->expandCross = false;
    c.get<StackLayout>()->crossAlign = anchor.x < 0.5f ? StackAlign::Start : StackAlign::End;
    return c;
}

void balances(Hud& hud, Object& parent, const HudContent& c) {
    Object& row = theme::makeStack(parent, "Balances", StackAxis::Horizontal, 12);
    row.get<UiRect>()->sizeDelta = {kColumn, theme::kChipHeight};
    row.get<StackLayout>()->expandCross = false;
    row.get<StackLayout>()->mainAlign = StackAlign::End;
    hud.yen = theme::makeChip(row, "Yen", icon("yen"), c.yen, "", 220);
    hud.emeralds = theme::makeChip(row, "Emeralds", icon("emerald"), c.emeralds, "", 148);
}

// The feed keeps to the left of the middle third even on a 4:3 screen (1440 units wide), and shows
// the newest few messages so that it never climbs into the top left column.
constexpr float kChatWidth = 420;
constexpr size_t kChatLines = 3;

Object& chatFeed(Object& parent, const HudContent& c, float bottom) {
    Object& feed = theme::makeStack(parent, "Chat feed", StackAxis::Vertical, 10);
    feed.get<UiRect>()->place({0, 0}, {kChatWidth, 0}, {kEdge, bottom});
    feed.add<ContentFit>();
    // Deep tones of the speakers' colours: the names are small, and must read on white.
    const Color names[] = {Color::hex("#C8336B"), Color::hex("#3A68B0"), Color::hex("#2E7A48")};
    size_t first = c.chat.size() > kChatLines ? c.chat.size() - kChatLines : 0;
    for (size_t i = first; i < c.chat.size(); ++i)
        theme::makeChatLine(feed, c.chat[i].first, c.chat[i].second, names[i % 3], kChatWidth);
    return feed;
}
}  // namespace

std::vector<std::pair<std::string, Object*>> Hud::pieces() const {
    return {{"period", period.root},      {"reputation", reputation.chip.root},
            {"sanity", sanity.chip.root}, {"yen", yen.root},
            {"emeralds", emeralds.root},  {"objective", objective.root},
            {"weapons", weapons.root},    {"chat", chat},
            {"prompt", prompt.root}};
}

Hud buildHud(Object& canvas, Engine& engine, const HudContent& c) {
    Hud hud;
    bool touch = engine.config().touch;
    hud.root = &canvas.scene().create("HUD", &canvas);
    hud.root->add<UiRect>().stretch();
    Object& left = column(*hud.root, "Top left", {0, 1}, {kEdge, -kEdge});
    hud.period = theme::makeChip(left, "Period", icon("clock"), c.period, c.day, kColumn);
    hud.reputation = theme::makeMeter(left, "Reputation", icon("star"), c.reputationCaption, c.reputation,
                                      Color::hex("#F2B84B"), kColumn);
    hud.sanity = theme::makeMeter(left, "Sanity", icon("sanity"), c.sanityCaption, c.sanity,
                                  Color::hex("#A98BE0"), kColumn);
    Object& right = column(*hud.root, "Top right", {1, 1}, {-kEdge, -kEdge});
    balances(hud, right, c);
    hud.objective = theme::makeObjectiveCard(right, c.objectiveHeading, c.objective, kColumn);
    std::array<ImagePtr, 4> weapons;
    for (size_t i = 0; i < 4; ++i) weapons[i] = icon(c.weapons[i]);
    hud.weapons = theme::makeSlotCross(*hud.root, "Weapons", weapons, c.chosenWeapon);
    UiRect& w = *hud.weapons.root->get<UiRect>();
    w.place({1, 0}, w.sizeDelta, {-kEdge, touch ? kAboveButtons : kEdge});
    hud.chat = &chatFeed(*hud.root, c, touch ? kAboveJoystick : kEdge);
    // Between the chat feed and the weapon cross at 4:3; a longer action shrinks inside that.
    // A phone has no keys: its prompt shows a touch on the glass.
    ImagePtr key = touch ? icon("tap") : keyIcon(engine, c.promptKey);
    hud.prompt = theme::makePrompt(*hud.root, key, c.promptAction, c.promptHold, 340, !touch);
    hud.prompt.root->get<UiRect>()->place({0.5f, 0}, {0, 88}, {0, kEdge + 20});
    return hud;
}

}  // namespace tov::kit
