// The school's doors brought to life: the classrooms' sliding doors open by themselves for whoever
// comes up to them; every swinging door and gate is opened and shut by hand; and after class the
// way onto the roof is closed.
#include <cmath>

#include "content/scenes/school/setup.h"
#include "core/clock/day_cycle.h"
#include "core/interact/interact.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"

namespace tov::school {

namespace {

bool startsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

/// The classrooms' doors slide; every other door swings on its hinge.
bool slides(const std::string& marker) {
    for (const char* room : {"Door.1-", "Door.2-"})
        if (startsWith(marker, room)) return true;
    return false;
}

/// Degrees the leaf is turned about its marker's up axis.
float localYaw(const Object& leaf) {
    Vec3 along = leaf.localRotation() * Vec3(1, 0, 0);
    return std::atan2(-along.z, along.x) * 180.0f / kPi;
}

/// The volume on both sides of a doorway `reach` wide, along the marker's +X from its hinge.
BoxCollider& doorway(Object& marker, float reach) {
    auto& box = marker.add<BoxCollider>();
    box.isTrigger = true;
    box.size = {reach + 0.4f, 2.2f, 2.6f};
    box.center = {reach / 2, 1.1f, 0};
    return box;
}

/// A sliding leaf's two clips: from shut to open along the wall and back, half a second each.
ControllerRef slideMotion(Vec3 shut, Vec3 open) {
    auto moveBetween = [shut, open](Object& o, float t) { o.setLocalPosition(shut + (open - shut) * t); };
    auto opening = std::make_shared<Clip>("Opening", 0.45f, false);
    opening->curve("", moveBetween).key(0, 0, Ease::Smooth).key(0.45f, 1);
    auto closing = std::make_shared<Clip>("Closing", 0.45f, false);
    closing->curve("", moveBetween).key(0, 1, Ease::Smooth).key(0.45f, 0);
    auto c = std::make_shared<AnimatorController>("Sliding door");
    c->addBool("Open");
    Layer& base = c->addLayer("Base");
    base.addState("Closing", closing);
    base.addState("Opening", opening);
    base.addTransition("Closing", "Opening", 0).when("Open");
    base.addTransition("Opening", "Closing", 0).when("Open", Check::False);
    return c;
}

void slidingDoor(Object& marker) {
    Object* leaf = marker.child(0);
    if (!leaf) return;
    // The leaf was put where it stands open; shut, it fills the doorway at the marker.
    Vec3 open = leaf->localPosition();
    doorway(marker, 1.4f);
    leaf->add<Animator>().setController(slideMotion({0, 0, 0}, open));
    marker.add<DoorScript>();
}

void swingingDoor(Scene& s, Object& marker) {
    std::vector<Object*> leaves;
    for (int i = 0; i < marker.childCount(); ++i) leaves.push_back(marker.child(i));
    if (leaves.empty()) return;
    float width = 0;
    if (auto* box = leaves[0]->get<BoxCollider>()) width = box->size.x;
    // Double doors meet in the middle of a doorway two leaves wide.
    float reach = width * float(leaves.size());
    doorway(marker, reach);
    auto& use = marker.add<UniversalInteract>();
    use._interactTemplate = promptWidget();
    use._triangleTemplate = promptMarker();
    use._textToShow = "Open / Close";
    use.offSet = marker.rotation() * Vec3(reach / 2, 0.1f, 0);
    for (size_t k = 0; k < leaves.size(); ++k) {
        Object& leaf = *leaves[k];
        auto& door = leaf.add<DoorInteract>();
        door.doorObject = &leaf;
        door.openRot = {0, localYaw(leaf), 0};
        // Shut, the first leaf lies along the doorway from its hinge and the second comes to meet it.
        door.closeRot = {0, k == 0 ? 0.0f : 180.0f, 0};
        door.isOpen = true;
        for (Collider* c : leaf.getAll<Collider>()) c->setEnabled(false);
        DoorInteract* d = &door;
        use.EventsToDo.push_back([d] { d->OpenClose(); });
    }
    (void)s;
}

/// A wall across the roof's doorway that stands only after class, when the roof is out of bounds.
void roofBlocker(Scene& s, Object& marker) {
    Object& block = s.create("Roof closed after school", marker.parent());
    block.setPosition(marker.position());
    block.setRotation(marker.rotation());
    block.setLayer(kSceneryLayer);
    auto& wall = block.add<BoxCollider>();
    wall.size = {1.5f, 2.4f, 0.2f};
    wall.center = {0.75f, 1.2f, 0};
    block.add<DoorColliderAfterSchool>();
}

}  // namespace

void addDoorRules(Scene& s) {
    std::vector<Object*> markers;
    for (Object* o : s.objects())
        if (startsWith(o->name(), "Door.")) markers.push_back(o);
    for (Object* marker : markers) {
        const std::string& name = marker->name();
        // The gate stands open all day: it is the way in and out, not a door to shut.
        if (name == "Door.Gate") continue;
        marker->setLayer(kTriggerLayer);
        if (slides(name))
            slidingDoor(*marker);
        else
            swingingDoor(s, *marker);
        if (name == "Door.Roof") roofBlocker(s, *marker);
    }
}

}  // namespace tov::school
