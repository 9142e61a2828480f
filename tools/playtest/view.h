#pragma once
// What the scripted player sees of the game: controls and texts on screen, the way to a place,
// and pictures of the screen. It reads; it never changes game state.

#include <optional>
#include <string>
#include <vector>

#include "platform/math/math.h"
#include "platform/scene/engine.h"

namespace tov::playtest {

struct Control {
    std::string label;  ///< the English text on it, if any
    std::string name;   ///< its object's name
    Rect rect;          ///< window pixels from the bottom left
    bool enabled = true;
    Object* object = nullptr;
};

/// Every text label that is on screen now.
std::vector<std::string> visibleTexts(Engine& engine);
/// The texts drawn at full strength: a dimmed prompt is left out.
std::vector<std::string> brightTexts(Engine& engine);
/// Every visible control (button, toggle, slider, list, field) on screen now.
std::vector<Control> visibleControls(Engine& engine);
/// The control whose label or object name is `name`, if one is on screen.
std::optional<Control> findControl(Engine& engine, const std::string& name);
/// The interface object a pointer at `point` would reach, or null for the world.
Object* topmostAt(Engine& engine, Vec2 point);
/// Corners of a walkable way between two points; empty when there is none.
std::vector<Vec3> wayBetween(Engine& engine, Vec3 from, Vec3 to);
/// The walkable point nearest to `point`, within a few metres.
std::optional<Vec3> nearbyWalkable(Engine& engine, Vec3 point);
/// Whether `point` lies inside one of `target`'s trigger volumes. Null when it has none.
std::optional<bool> insideTrigger(Object& target, Vec3 point);
/// Where on screen the first shown object carrying a component of class `type` lies (the touch
/// joystick, the look panel); empty when none is shown.
std::optional<Rect> shownRectOf(Engine& engine, const std::string& type);
/// The camera the player looks through, or null.
Object* mainCamera(Engine& engine);
/// Draws the current frame (opening an off-screen picture when nothing is drawn yet) into a PNG.
bool saveShot(Engine& engine, const std::string& path);
/// Milliseconds the last frame spent drawing, and what it drew.
struct DrawStats {
    double ms = 0;
    int drawCalls = 0;
    int triangles = 0;
};
DrawStats lastDrawStats(Engine& engine);

}  // namespace tov::playtest
