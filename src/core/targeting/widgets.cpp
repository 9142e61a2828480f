#include "core/targeting/widgets.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/ui/graphic.h"
#include "platform/ui/placement.h"
#include "platform/ui/rect.h"

namespace tov {

namespace widgets {

Object* layer(Scene& scene) {
    auto* canvas = scene.findFirst<Canvas>();
    if (!canvas) return nullptr;
    Object& root = canvas->object();
    Object* first = root.child(0);
    return first ? first : &root;
}

Object* make(Scene& scene, const Template& t) {
    if (!t) return nullptr;
    Object* parent = layer(scene);
    if (!parent) return nullptr;
    Object& w = scene.instantiate(t, Vec3{0}, kIdentity, parent);
    auto& f = w.add<FloatingWidget>();
    f.marker = w.getInChildren<Label>(true) == nullptr;
    scene.system<FloatingWidgets>().add(f);
    return &w;
}

void tint(Object& widget, Color color) {
    // A tint over the authored colours: the pill stays white and its text dark, only brighter or
    // fainter.
    for (auto* g : widget.getAllInChildren<UiImage>(true)) g->tint = color;
    for (auto* g : widget.getAllInChildren<Label>(true)) g->tint = color;
}

void place(Object& widget, const Camera& cam, Vec3 world) {
    auto* rect = widget.get<UiRect>();
    if (!rect) return;
    Vec3 s = cam.worldToScreen(world);
    auto* f = widget.get<FloatingWidget>();
    float lift = f ? f->lift : 0;
    placeAtScreen(*rect, {s.x, s.y + lift});
    if (f) {
        f->placed = true;
        f->depth = s.z;
    }
}

void remove(Ref<Object>& widget) {
    if (widget) widget->destroy();
    widget = {};
}

bool shown(const Object& widget) {
    auto* f = widget.get<FloatingWidget>();
    return widget.active() && (!f || f->shown);
}

}  // namespace widgets

namespace {

/// How far in front a widget must be to cover another: they may touch, not overlap.
constexpr float kGap = 4;
/// Metres a widget shown last frame is treated as nearer, so that two about as near as each other
/// do not take turns.
constexpr float kKeep = 0.75f;

/// The pixels a widget covers: every rect under it that draws something.
bool extent(const Object& widget, Rect& out) {
    bool any = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (const Graphic* g : widget.getAllInChildren<Graphic>(false)) {
        auto* r = g->object().get<UiRect>();
        if (!r || !r->laidOut()) continue;
        Rect e = r->rect();
        if (e.w <= 0 || e.h <= 0) continue;
        if (!any) x0 = e.x, y0 = e.y, x1 = e.x + e.w, y1 = e.y + e.h;
        x0 = std::min(x0, e.x), y0 = std::min(y0, e.y);
        x1 = std::max(x1, e.x + e.w), y1 = std::max(y1, e.y + e.h);
        any = true;
    }
    out = {x0, y0, x1 - x0, y1 - y0};
    return any;
}

bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w - kGap && b.x < a.x + a.w - kGap && a.y < b.y + b.h - kGap &&
           b.y < a.y + a.h - kGap;
}

/// Bright when the rules drew its label at full strength: the prompt the player would act on.
bool bright(const Object& widget) {
    const Label* l = widget.getInChildren<Label>(true);
    return l && l->tint.a > 0.99f;
}

}  // namespace

void FloatingWidgets::add(FloatingWidget& w) { widgets_.emplace_back(&w); }

void FloatingWidgets::update(SystemPhase phase, float) {
    // After the late pass has made, placed and tinted them and the interface has laid them out.
    if (phase == SystemPhase::Late) layout();
}

void FloatingWidgets::layout() {
    widgets_.erase(
        std::remove_if(widgets_.begin(), widgets_.end(),
                       [](const Ref<FloatingWidget>& r) { return !r || r->object().destroying(); }),
        widgets_.end());
    struct Entry {
        FloatingWidget* w;
        int rank;  // 0 bright prompt, 1 dimmed prompt, 2 marker
        float depth;
        Rect at;  // where it is drawn, less its lift
        bool placed;
        bool has;  // laid out with some size, so it can cover another
    };
    std::vector<Entry> list;
    for (auto& ref : widgets_) {
        FloatingWidget* w = ref.get();
        Object& o = w->object();
        if (!o.active()) continue;
        Entry e{w,    w->marker ? 2 : (bright(o) ? 0 : 1), w->depth - (w->shown ? kKeep : 0), {}, w->placed,
                false};
        e.has = e.placed && extent(o, e.at);
        e.at.y -= w->lift;
        list.push_back(e);
    }
    std::stable_sort(list.begin(), list.end(), [](const Entry& a, const Entry& b) {
        return a.rank != b.rank ? a.rank < b.rank : a.depth < b.depth;
    });
    std::vector<Rect> kept;
    for (Entry& e : list) {
        FloatingWidget& w = *e.w;
        bool show = e.placed;
        float lift = 0;
        if (!e.has) {
            // Nothing laid out to compare (no screen yet): drawn where it was put.
        } else if (e.rank == 0) {
            // A bright prompt is never left out: it goes up above any bright one it would cover.
            Rect r = e.at;
            for (bool moved = true; moved;) {
                moved = false;
                for (const Rect& k : kept)
                    if (overlap(r, k)) {
                        r.y = k.y + k.h;
                        moved = true;
                    }
            }
            lift = r.y - e.at.y;
            e.at = r;
        } else {
            for (const Rect& k : kept) show = show && !overlap(e.at, k);
        }
        w.lift = lift;
        w.shown = show;
        if (show && e.has) kept.push_back(e.at);
        // Drawn or not: the rules' tints and widgets stay as they are, only their pictures go.
        if (!show) {
            for (Graphic* g : w.object().getAllInChildren<Graphic>(false))
                if (g->enabled()) {
                    g->setEnabled(false);
                    w.hidden_.emplace_back(g);
                }
        } else {
            for (auto& g : w.hidden_)
                if (g) g->setEnabled(true);
            w.hidden_.clear();
        }
    }
}

}  // namespace tov
