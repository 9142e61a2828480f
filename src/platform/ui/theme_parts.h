#pragma once
// Small steps every theme builder takes: a named child, and a line of text on it. Not for use
// outside the theme's own files.

#include <string>

#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/ui/graphic.h"

namespace tov::theme::parts {

inline Object& child(Object& parent, const std::string& name) { return parent.scene().create(name, &parent); }

/// One left-aligned line of `s`, unwrapped, at `size` in `color`.
inline Label& text(Object& holder, const std::string& s, float size, Color color) {
    Label& l = holder.add<Label>();
    l.text = s;
    l.fontSize = size;
    l.color = color;
    l.align = HAlign::Left;
    l.wrap = false;
    return l;
}

}  // namespace tov::theme::parts
