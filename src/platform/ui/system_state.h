#pragma once
// What the interface keeps between frames: the layout, the pointers and the selection.

#include <functional>
#include <unordered_map>
#include <vector>

#include "platform/ui/layout_pass.h"
#include "platform/ui/system.h"

namespace tov {

class Component;

struct UiPointer {
    int id = kMousePointer;
    Vec2 position{0};
    Vec2 pressPosition{0};
    bool down = false;
    bool dragChecked = false;                // a drag was offered once it moved far enough
    std::vector<Ref<Component>> hovering;    // handlers under it, nearest first
    std::vector<Ref<Component>> pressChain;  // handlers under it when it went down
    Ref<Component> pressed, dragging;
};

struct UiSystem::State {
    std::vector<UiEntry> entries;  // every canvas, in drawing order
    std::unordered_map<const Object*, size_t> index;
    DrawList2D list;
    std::vector<UiPointer> pointers;
    Ref<Selectable> selected;
    Ref<Object> modal;
    std::function<void()> modalCancel;
    // Moving the selection by a held direction: the direction and when it repeats.
    bool focusVisible = false;
    int heldDir = -1;
    float repeatIn = 0;

    const UiEntry* entry(const Object& o) const {
        auto it = index.find(&o);
        return it == index.end() || !entries[it->second].object ? nullptr : &entries[it->second];
    }
};

/// The handlers (components that implement PointerHandler) on an object and up its parents.
std::vector<Ref<Component>> handlerChain(Object* hit);
PointerHandler* asHandler(const Ref<Component>& c);

}  // namespace tov
