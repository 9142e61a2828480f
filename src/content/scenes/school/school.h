#pragma once
// The school: the scene where a day is played.

#include "platform/scene/scene.h"

namespace tov::school {

/// Builds the school scene.
LoadTask build(Scene& scene);

}  // namespace tov::school
