#pragma once
// The game's clocks, as components read them.

#include <cstdint>

namespace tov {

struct Time {
    /// Game seconds this frame (scaled). Inside onPhysicsStep, the physics step.
    float delta = 0;
    /// Real seconds this frame, whatever the time scale.
    float realDelta = 0;
    /// How fast game time runs; 0 stops it.
    float scale = 1;
    /// Game seconds since the application started.
    double now = 0;
    /// Real seconds since the application started.
    double realNow = 0;
    /// Game seconds since the current scene opened.
    double sceneNow = 0;
    /// Frames since the application started.
    int64_t frame = 0;
    /// Length of one physics step in game seconds.
    float physicsStep = 0.02f;
    /// Frames per second the loop aims at; 0 or less lets the display pace it.
    int targetFrameRate = -1;
};

}  // namespace tov
