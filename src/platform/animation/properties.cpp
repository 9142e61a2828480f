/*
 * Maps property names to functions that write one number to an object. The constructor registers
 * the transform and active state through the same add that other callers use, and find hands out
 * the stored setter.
 */
#include "platform/animation/properties.h"

#include "platform/log/log.h"

namespace tov {

namespace {
/// Registers name.x, name.y and name.z for one Vec3 of an object's transform.
template <class Get, class Set>
void addAxes(AnimatedProperties& p, const std::string& name, Get get, Set set) {
    for (int axis = 0; axis < 3; ++axis) {
        std::string full = name + "." + char('x' + axis);
        p.add(full, [axis, get, set](Object& o, float v) {
            // Reads the whole vector first so that writing one axis keeps the other two.
            Vec3 value = get(o);
            value[axis] = v;
            set(o, value);
        });
    }
}
}  // namespace

AnimatedProperties::AnimatedProperties(Engine&) {
    addAxes(
        *this, "position", [](Object& o) { return o.localPosition(); },
        [](Object& o, Vec3 v) { o.setLocalPosition(v); });
    addAxes(
        *this, "euler", [](Object& o) { return o.localEuler(); },
        [](Object& o, Vec3 v) { o.setLocalEuler(v); });
    addAxes(
        *this, "scale", [](Object& o) { return o.localScale(); },
        [](Object& o, Vec3 v) { o.setLocalScale(v); });
    // Sets all three axes at once: 2 gives (2, 2, 2). It is a separate entry from scale.x, scale.y
    // and scale.z.
    add("scale", [](Object& o, float v) { o.setLocalScale(Vec3{v}); });
    add("active", [](Object& o, float v) { o.setActive(v >= 0.5f); });
}

void AnimatedProperties::add(const std::string& name, PropertySetter setter) {
    setters_[name] = std::move(setter);
}

const PropertySetter* AnimatedProperties::find(const std::string& name) const {
    auto it = setters_.find(name);
    // The pointer survives later additions because std::map does not move its entries, though
    // adding the same name again changes the setter it points to.
    if (it != setters_.end()) return &it->second;
    log::error("no animated property is called '{}'", name);
    return nullptr;
}

}  // namespace tov
