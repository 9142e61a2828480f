// The selection of keys and gamepads: moved to the nearest control in the pressed direction.

#include <cmath>

#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/ui/controls.h"
#include "platform/ui/system_state.h"

namespace tov {

namespace {
constexpr float kFirstRepeat = 0.4f;  // seconds a direction is held before it repeats
constexpr float kRepeat = 0.12f;      // seconds between repeats

// Screen y grows upward here, so Up is positive.
Vec2 dirVector(MoveDirection d) {
    switch (d) {
        case MoveDirection::Left:
            return {-1, 0};
        case MoveDirection::Right:
            return {1, 0};
        case MoveDirection::Up:
            return {0, 1};
        case MoveDirection::Down:
            return {0, -1};
    }
    return {0, 0};
}

// The root counts as under itself. A null root matches nothing, so callers test for a modal first.
bool under(const Object& o, const Object* root) {
    for (const Object* p = &o; p; p = p->parent())
        if (p == root) return true;
    return false;
}

// The direction pushed this frame, or -1. While typing on a keyboard only the arrow keys count,
// so that letters go into the field and not to the selection.
int pushedDirection(Input& in, bool typing) {
    if (typing && !in.lastUsedGamepad()) {
        if (in.key("Left")) return int(MoveDirection::Left);
        if (in.key("Right")) return int(MoveDirection::Right);
        if (in.key("Up")) return int(MoveDirection::Up);
        if (in.key("Down")) return int(MoveDirection::Down);
        return -1;
    }
    // Stick and pad are added before the 0.5 threshold, so opposite pushes cancel out.
    float x = in.axisRaw("Horizontal") + in.axisRaw("Dpad Horizontal");
    float y = in.axisRaw("Vertical") + in.axisRaw("Dpad Vertical");
    if (std::max(std::abs(x), std::abs(y)) < 0.5f) return -1;
    // An exact diagonal counts as vertical: x = 1, y = 1 gives Up.
    if (std::abs(x) > std::abs(y)) return int(x < 0 ? MoveDirection::Left : MoveDirection::Right);
    return int(y > 0 ? MoveDirection::Up : MoveDirection::Down);
}
}  // namespace

void UiSystem::navigate() {
    Engine& engine = scene().engine();
    Input& in = engine.service<Input>();
    Selectable* sel = s_->selected.get();
    if (sel && sel->isInteractable()) sel->whileSelected();
    // Read again, because whileSelected may have changed the selection.
    sel = s_->selected.get();
    if (!navigationEnabled) {
        // Forgetting the direction makes one still held when navigation returns count as a fresh
        // push.
        s_->heldDir = -1;
        return;
    }

    bool typing = dynamic_cast<TextField*>(sel) != nullptr;
    int dir = pushedDirection(in, typing);
    float dt = engine.time().realDelta;
    bool fire = false;
    // Any change restarts the timing, including a swing from Left straight to Right; a change to
    // -1 is a release and fires nothing.
    if (dir != s_->heldDir) {
        s_->heldDir = dir;
        s_->repeatIn = kFirstRepeat;
        fire = dir >= 0;
    } else if (dir >= 0 && (s_->repeatIn -= dt) <= 0) {
        // Adding rather than assigning keeps the overshoot, so the average rate holds: at -0.02
        // the next wait is 0.10 s. A held direction fires at about 0, 0.4, 0.52 and 0.64 s.
        s_->repeatIn += kRepeat;
        fire = true;
    }
    if (fire) moveSelection(MoveDirection(dir));

    sel = s_->selected.get();
    if (in.buttonDown("Submit") && sel && sel->isInteractable()) {
        s_->focusVisible = true;
        sel->onSubmit();
    }
    if (in.buttonDown("Cancel")) {
        // A modal with a handler takes Cancel for itself; one without lets it through to the
        // onCancel list.
        if (s_->modal && s_->modalCancel) {
            // Called through a copy, since closing may call setModal, which replaces the stored
            // function while it would still be running.
            auto close = s_->modalCancel;
            return close();
        }
        auto calls = onCancel;
        for (auto& f : calls)
            if (f) f();
    }
}

void UiSystem::moveSelection(MoveDirection dir) {
    s_->focusVisible = true;
    Selectable* sel = s_->selected.get();
    // The selected control gets the direction first; if it uses it, the selection stays put.
    if (sel && sel->isInteractable() && sel->onMove(dir)) return;
    Object* modal = s_->modal.get();
    // Null also when the selection has no entry in the last layout; the search then behaves as if
    // nothing were selected.
    const UiEntry* from = sel ? s_->entry(sel->object()) : nullptr;
    Selectable* best = nullptr;
    float bestScore = INFINITY;
    Vec2 d = dirVector(dir);
    for (auto& e : s_->entries) {
        Object* o = e.object.get();
        if (!o || e.alpha <= 0 || !e.interactable || (modal && !under(*o, modal))) continue;
        for (Selectable* c : o->getAll<Selectable>()) {
            if (c == sel || !c->isInteractable()) continue;
            if (!from) {  // nothing selected yet: the first control in reading order
                if (!best) best = c;
                continue;
            }
            Vec2 off = e.drawn.center() - from->drawn.center();
            float along = glm::dot(off, d);
            // Only controls whose centre lies more than one unit ahead qualify, which rules out
            // those level with the current one.
            if (along <= 1) continue;
            float across = std::abs(off.x * d.y - off.y * d.x);
            // Sideways distance costs double, favouring controls in line. Moving Right, one 100
            // ahead scores 100 and beats one 60 ahead but 40 off the line, at 140. On a tie the
            // earlier entry stays.
            float score = along + 2 * across;
            if (score < bestScore) bestScore = score, best = c;
        }
    }
    // With no starting point, a usable firstSelected replaces the first control found, unless it
    // lies outside the modal.
    if (!from && firstSelected && firstSelected->isInteractable() &&
        (!modal || under(firstSelected->object(), modal)))
        best = firstSelected.get();
    if (best) setSelected(best);
}

}  // namespace tov
