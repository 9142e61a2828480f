#pragma once
// Screen pieces the day's rules drive, made ready for a scene to hand them over: the black panel
// that covers a class, the police's arrival and the planting of flowers, and the countdown chip
// that shows once the police have been called.

#include "platform/scene/object.h"

namespace tov {
class Label;
}

namespace tov::kit {

/// A black panel over the whole canvas, hidden until a rule shows it.
Object& blackScreen(Object& canvas);

/// The countdown chip at the top middle: the badge and a label for "Police arrive in mm:ss". Its
/// object is hidden until the police are called (put the countdown component on it).
Label& policeCountdown(Object& canvas);

}  // namespace tov::kit
