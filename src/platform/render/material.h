#pragma once
// How a surface looks: a shared asset that outlives scenes. Renderers point at one; a renderer that
// needs its own (a figure that blushes) takes a copy.
//
// Properties by name that the shader reads (unset ones take these defaults):
//   floats  "rim" 0 (faint light along the silhouette, 0..1), "softness" 0.04 (width of the edge
//           between light and shade), "outlineWidth" 1.5 (pixels), "alphaCutoff" 0
//   colours "emission" black (added, unlit)
// Any other name may be stored too, for the game's own use.

#include <map>
#include <memory>
#include <string>

#include "platform/render/texture.h"

namespace tov {

class Material {
public:
    Material() = default;
    explicit Material(std::string materialName, Color base = {1, 1, 1, 1})
        : name(std::move(materialName)), baseColor(base) {}

    std::string name;
    Color baseColor{1, 1, 1, 1};
    TexturePtr texture;  ///< null: the base colour alone
    /// Multiplies the lit colour where the sun does not reach: a cool violet, never grey.
    Color shadeColor{0.84f, 0.79f, 0.96f, 1};
    /// Figures and held things: an inverted hull in a dark tint of the surface colour.
    bool outline = false;
    /// The tint of the outline; its alpha 0 means "derived from the base colour".
    Color outlineColor{0, 0, 0, 0};
    bool transparent = false;  ///< blended, drawn after opaque things, back to front
    bool doubleSided = false;
    bool unlit = false;  ///< the colour as it is: signs, screens, the sky's own things
    bool fog = true;     ///< fades into the haze with distance
    /// Sorting among transparent things and for the queue, lower first.
    int renderQueue = 0;

    void setFloat(const std::string& key, float value) { floats_[key] = value; }
    void setColor(const std::string& key, Color value) { colors_[key] = value; }
    bool hasFloat(const std::string& key) const { return floats_.count(key) > 0; }
    bool hasColor(const std::string& key) const { return colors_.count(key) > 0; }
    /// A property set before, or one the shader knows (its default). Any other name logs an error.
    float getFloat(const std::string& key) const;
    Color getColor(const std::string& key) const;
    /// The outline's colour as drawn: its own, or the base colour darkened toward ink.
    Color resolvedOutlineColor() const;

    /// A copy of its own, with the same properties and the same texture.
    std::shared_ptr<Material> clone() const { return std::make_shared<Material>(*this); }

private:
    std::map<std::string, float> floats_;
    std::map<std::string, Color> colors_;
};
using MaterialPtr = std::shared_ptr<Material>;

}  // namespace tov
