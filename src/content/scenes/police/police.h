#pragma once
// The police scene: after the police came to the school, the day's findings are reported one
// picture and one line at a time, with Kyoko before the camera answering them.

#include <string>

#include "platform/scene/scene.h"

namespace tov::police {

/// Builds the police scene.
LoadTask build(Scene& scene);

/// The report's pictures as SVG documents, by the report's index: 0 the police at the school,
/// 1 bodies in the school, 2 vanished students, 3 fingerprints, 4 no weapon found, 5 the arrest.
std::string pictureSvg(int index);
inline constexpr int kPictureCount = 6;

}  // namespace tov::police
