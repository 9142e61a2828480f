#include "platform/render/material.h"

#include "platform/log/log.h"

namespace tov {

namespace {
// What the shader reads when a material does not say.
const std::map<std::string, float>& floatDefaults() {
    static const std::map<std::string, float> d{
        {"rim", 0}, {"softness", 0.04f}, {"outlineWidth", 1.5f}, {"alphaCutoff", 0}};
    return d;
}
const std::map<std::string, Color>& colorDefaults() {
    static const std::map<std::string, Color> d{{"emission", {0, 0, 0, 0}}};
    return d;
}
}  // namespace

float Material::getFloat(const std::string& key) const {
    if (auto it = floats_.find(key); it != floats_.end()) return it->second;
    if (auto it = floatDefaults().find(key); it != floatDefaults().end()) return it->second;
    log::error("material '{}' has no float property '{}'", name, key);
    return 0;
}

Color Material::getColor(const std::string& key) const {
    if (auto it = colors_.find(key); it != colors_.end()) return it->second;
    if (auto it = colorDefaults().find(key); it != colorDefaults().end()) return it->second;
    log::error("material '{}' has no colour property '{}'", name, key);
    return {1, 0, 1, 1};
}

Color Material::resolvedOutlineColor() const {
    if (outlineColor.a > 0) return outlineColor;
    // A dark tint of the surface, pulled toward the ink colour so pale surfaces still read.
    Color ink{0.2f, 0.14f, 0.23f, 1};
    Color dark = shade(baseColor, 0.42f);
    return lerp(dark, ink, 0.45f).withAlpha(1);
}

}  // namespace tov
