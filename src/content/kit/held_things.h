#pragma once
// Things the player holds in her gestures that are not weapons: the tray of cupcakes she brings,
// her phone and a basketball. Each is one small outlined mesh, coloured in its vertices, that sits
// at a figure's grip point (see weapons.h) in the pose of its gesture: the tray on the flat of the
// right hand, the phone in the closed right fist, the ball between both palms.

#include <string_view>

#include "content/kit/weapons.h"

namespace tov::kit {

enum class HeldThing { Tray, Phone, Basketball };
inline constexpr HeldThing kHeldThings[] = {HeldThing::Tray, HeldThing::Phone, HeldThing::Basketball};

/// "Tray", "Phone", "Basketball": the name its object goes by under the grip point.
const char* heldThingName(HeldThing thing);
/// The gesture clip that holds it: "Tray", "Phone", "Hold".
const char* heldThingClip(HeldThing thing);
/// Its shared mesh about its own middle: a tray's underside and a phone's screen toward +Y and +Z.
MeshPtr heldThingMesh(HeldThing thing);
/// Puts the thing in a figure's right hand where `gesture` (a clip: "Tray", "Phone", "Selfie",
/// "Hold"; empty for its own, heldThingClip) holds it; whatever the hand held before is taken
/// away. Null, and an error logged, when the gesture does not hold it; null when the figure has
/// no right hand.
Object* holdThing(Object& figure, HeldThing thing, std::string_view gesture = "");

}  // namespace tov::kit
