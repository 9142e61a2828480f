#pragma once
// The interface's answers: every control of a scene asks for a cue when it is hovered, pressed,
// toggled or slid, and this plays the catalogue's sound for it, heard in the head.

namespace tov {
class Scene;
}

namespace tov::kit {

/// Connects the scene's interface cues to the catalogue's interface sounds, played from an object
/// "Interface sounds" made in the scene. Call once when the scene is built.
void connectInterfaceSounds(Scene& scene);

/// The catalogue's sound for an interface cue ("hover", "click", "toggle", "slide", "open",
/// "type"), or "" for a cue with no sound.
const char* interfaceSoundFor(const char* cue);

}  // namespace tov::kit
