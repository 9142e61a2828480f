#pragma once
// The sun: a directional light along its object's forward.

#include "platform/scene/component.h"

namespace tov {

class Light : public Component {
public:
    Color color{1.0f, 0.985f, 0.96f, 1};
    float intensity = 1;
    /// Casts the shadow map (Medium and High quality) when on.
    bool shadows = true;

    /// The way the light travels, from its object's forward.
    Vec3 direction() const;

private:
    void onEnable() override;
};

}  // namespace tov
