/*
 * Answers questions about the running game by asking its interface, navigation, colliders, camera
 * and display. Each call looks its system up afresh and keeps nothing between calls. Where a scene
 * or interface is needed and missing, the answer is empty or null. saveShot does more than read:
 * it may open the display and draw a frame.
 */
#include "view.h"

#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/render_system.h"
#include "platform/ui/system.h"

namespace tov::playtest {

namespace {
// Null without a scene or without an interface system. A non-null result therefore also proves
// that there is a scene, which shownRectOf relies on.
UiSystem* ui(Engine& e) { return e.scene() ? e.scene()->findSystem<UiSystem>() : nullptr; }
}  // namespace

std::vector<std::string> visibleTexts(Engine& e) {
    UiSystem* u = ui(e);
    return u ? u->visibleTexts() : std::vector<std::string>{};
}

std::vector<std::string> brightTexts(Engine& e) {
    // Prompts that cannot be acted on are drawn at a third; lit ones at full.
    UiSystem* u = ui(e);
    // The threshold lies between the two strengths: a third falls below 0.6, full strength above
    // it.
    return u ? u->visibleTexts(0.6f) : std::vector<std::string>{};
}

std::vector<Control> visibleControls(Engine& e) {
    std::vector<Control> out;
    UiSystem* u = ui(e);
    if (!u) return out;
    for (const UiControl& c : u->controls())
        out.push_back({c.label, c.object->name(), c.rect, true, c.object});
    return out;
}

std::optional<Control> findControl(Engine& e, const std::string& name) {
    UiSystem* u = ui(e);
    if (!u) return std::nullopt;
    Object* o = u->findControl(name);
    if (!o) return std::nullopt;
    // The name lookup yields only an object, so the control list is searched again by pointer for
    // its label and rectangle. An object not in that list is still returned, with an empty label.
    for (const UiControl& c : u->controls())
        if (c.object == o) return Control{c.label, o->name(), c.rect, true, o};
    return Control{"", o->name(), u->controlRect(*o), true, o};
}

Object* topmostAt(Engine& e, Vec2 point) {
    UiSystem* u = ui(e);
    return u ? u->hitTest(point) : nullptr;
}

std::vector<Vec3> wayBetween(Engine& e, Vec3 from, Vec3 to) {
    if (!e.scene()) return {};
    auto* nav = e.scene()->findSystem<Navigation>();
    // Without baked navigation the way is one straight leg to the target, so it does not look like
    // a blocked way, which is empty. nearbyWalkable gives nothing in the same case.
    if (!nav || !nav->baked()) return {to};
    NavPath p = nav->findPath(from, to);
    return p.corners;
}

std::optional<Vec3> nearbyWalkable(Engine& e, Vec3 point) {
    auto* nav = e.scene() ? e.scene()->findSystem<Navigation>() : nullptr;
    if (!nav || !nav->baked()) return std::nullopt;
    return nav->samplePosition(point, 4);
}

std::optional<bool> insideTrigger(Object& target, Vec3 point) {
    bool any = false, inside = false;
    for (Collider* c : target.getAll<Collider>()) {
        // Solid or unregistered colliders do not count, so a target with only those gives an empty
        // result, not false.
        if (!c->isTrigger || !c->registered()) continue;
        any = true;
        // The player's feet may be a hair below the volume's floor: test a little above them too.
        inside |= c->contains(point) || c->contains(point + Vec3(0, 0.5f, 0));
    }
    if (!any) return std::nullopt;
    return inside;
}

std::optional<Rect> shownRectOf(Engine& e, const std::string& type) {
    UiSystem* u = ui(e);
    if (!u) return std::nullopt;
    for (Object* o : e.scene()->objects()) {
        if (!o->active()) continue;
        for (auto& c : o->components()) {
            if (c->typeName() != type || !c->enabled()) continue;
            // A rectangle without area does not count as shown; the search goes on to the next
            // match.
            Rect r = u->controlRect(*o);
            if (r.w > 0 && r.h > 0) return r;
        }
    }
    return std::nullopt;
}

Object* mainCamera(Engine& e) {
    if (!e.scene()) return nullptr;
    Camera* c = Camera::main(*e.scene());
    return c ? &c->object() : nullptr;
}

bool saveShot(Engine& e, const std::string& path) {
    Display& d = e.service<Display>();
    if (!d.isOpen() && !d.open({e.screenSize(), false, "Tovrin"})) return false;
    // The order matters: scene first, then the interface on top, then the picture is read. When
    // not headless, the display is captured as it stands.
    if (e.config().headless) {
        // Nothing is drawn each frame without --render: draw this one now.
        if (e.scene()) e.scene()->system<RenderSystem>().drawNow();
        d.frameEnd();  // lays the interface over it
    }
    return d.screenshot(path);
}

DrawStats lastDrawStats(Engine& e) {
    auto* d = e.findService<Display>();
    // Without a display all figures are zero.
    if (!d) return {};
    return {d->stats().drawMs, d->stats().drawCalls, d->stats().triangles};
}

}  // namespace tov::playtest
