#pragma once
// Numbers that clips can animate by name. The platform registers an object's own transform
// ("position.x", "euler.y", "scale"...); other modules add theirs (a widget's "alpha", a face's
// "blendShape.3") when they start, so a clip needs no knowledge of who draws the thing it moves.

#include <map>
#include <string>

#include "platform/animation/clip.h"
#include "platform/scene/engine.h"

namespace tov {

class AnimatedProperties : public Service {
public:
    explicit AnimatedProperties(Engine& engine);

    /// Registers (or replaces) the setter behind a name.
    void add(const std::string& name, PropertySetter setter);
    /// The setter, or null after logging an error for an unknown name.
    const PropertySetter* find(const std::string& name) const;
    bool has(const std::string& name) const { return setters_.count(name) > 0; }

private:
    std::map<std::string, PropertySetter> setters_;
};

}  // namespace tov
