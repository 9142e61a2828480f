#include "platform/ui/system.h"

#include <algorithm>

#include "platform/render/display.h"
#include "platform/scene/engine.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect.h"
#include "platform/ui/scroll.h"
#include "platform/ui/selectable.h"
#include "platform/ui/system_state.h"

namespace tov {

UiSystem::UiSystem(Scene& scene) : SceneSystem(scene), s_(std::make_unique<State>()) {}
UiSystem::~UiSystem() { unload(); }

void UiSystem::unload() {
    // The window must not keep drawing a list that goes away with this scene.
    if (Display* d = scene().engine().findService<Display>()) d->setOverlay(nullptr);
    s_->entries.clear();
    s_->index.clear();
    s_->pointers.clear();
    s_->list.clear();
    s_->selected.reset();
    s_->modal.reset();
}

void UiSystem::update(SystemPhase phase, float dt) {
    if (phase == SystemPhase::Input) {
        // Lay out first, so that what was built since the last picture can already be hit.
        layout();
        routePointers();
        navigate();
    } else if (phase == SystemPhase::Late) {
        float real = scene().engine().time().realDelta;
        for (auto& e : s_->entries) {
            if (!e.object) continue;
            for (auto* sel : e.object->getAll<Selectable>()) sel->animate(real);
            if (auto* sl = e.object->get<ScrollList>()) sl->animate(real);
        }
        layout();
    } else if (phase == SystemPhase::Draw) {
        buildDrawList();
        // With a window, it draws this list over the 3D picture at the end of the frame.
        if (Display* d = scene().engine().findService<Display>()) d->setOverlay(&s_->list);
    }
}

void UiSystem::layout() {
    std::vector<Canvas*> canvases = scene().findAll<Canvas>();
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](Canvas* a, Canvas* b) { return a->sortOrder < b->sortOrder; });
    s_->entries.clear();
    s_->index.clear();
    IVec2 screen = scene().engine().screenSize();
    for (Canvas* c : canvases) {
        // A canvas inside another canvas's tree is laid out as part of that tree.
        if (c->object().parent() && c->object().parent()->getInParent<Canvas>()) continue;
        if (c->enabled()) UiLayout::canvas(c->object(), screen, s_->entries);
    }
    for (size_t i = 0; i < s_->entries.size(); ++i) s_->index[s_->entries[i].object.get()] = i;
    if (Selectable* sel = s_->selected.get(); sel && !sel->activeAndEnabled()) s_->selected.reset();
    if (Object* m = s_->modal.get(); m && !m->active()) s_->modal.reset();
}

namespace {
// Whether anything of the entry can show: long lists draw only the rows in their window. The
// margin keeps shadows and rings that reach past a rect.
bool inView(const UiEntry& e, const Rect& screen) {
    float m = 40 * e.scale;
    Rect r{e.drawn.x - m, e.drawn.y - m, e.drawn.w + 2 * m, e.drawn.h + 2 * m};
    Rect area = e.clip.w > 0 ? intersectClip(screen, e.clip) : screen;
    return r.x < area.x + area.w && area.x < r.x + r.w && r.y < area.y + area.h && area.y < r.y + r.h;
}
}  // namespace

bool UiSystem::focusRingShown() const {
    Selectable* s = s_->selected.get();
    return s_->focusVisible && s && s->isInteractable();
}

void UiSystem::buildDrawList() {
    s_->list.clear();
    Object* focus = focusRingShown() ? &s_->selected->object() : nullptr;
    IVec2 size = scene().engine().screenSize();
    Rect screen{0, 0, float(size.x), float(size.y)};
    for (auto& e : s_->entries) {
        Object* o = e.object.get();
        if (!o || e.alpha <= 0 || !inView(e, screen)) continue;
        if (o == focus) {  // under the control, so it reads as a glow around its edge
            float k = e.scale, pad = focusRingSpread * k;
            Quad2D q;
            q.rect = {e.drawn.x - pad, e.drawn.y - pad, e.drawn.w + 2 * pad, e.drawn.h + 2 * pad};
            q.color = focusRingColor.withAlpha(focusRingColor.a * e.alpha);
            q.cornerRadius = std::min(focusRingRadius * k + pad, std::min(q.rect.w, q.rect.h) / 2);
            UiPaint{e.drawn, e.clip, e.alpha, k, &s_->list}.add(q);
        }
        Graphic* g = o->get<Graphic>();
        if (!g || !g->activeAndEnabled()) continue;
        g->paint(UiPaint{e.drawn, e.clip, e.alpha, e.scale, &s_->list});
    }
}

const DrawList2D& UiSystem::drawList() const { return s_->list; }

Selectable* UiSystem::selected() const { return s_->selected.get(); }

void UiSystem::setSelected(Selectable* s) {
    Selectable* old = s_->selected.get();
    if (old == s) return;
    s_->selected = s;
    if (old) old->onDeselect();
    if (!s) return;
    s->onSelect();
    // Bring it into view in every scroll list it lies in.
    for (Object* o = s->object().parent(); o; o = o->parent())
        if (auto* sl = o->get<ScrollList>()) sl->scrollIntoView(s->object());
}

void UiSystem::setModal(Object* root, std::function<void()> onCancel) {
    s_->modal = root;
    s_->modalCancel = root ? std::move(onCancel) : nullptr;
}
Object* UiSystem::modal() const { return s_->modal.get(); }

}  // namespace tov
