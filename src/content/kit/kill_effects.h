#pragma once
// The effects a death leaves, as templates for the death component of each student: the splash
// of the knife's blow, the pool that spreads under the body and the broken heart over her head.
// The death component places each one: the splash under her and then at her splash point, the
// pool on its own turned a quarter round the x axis (as a standing picture is laid down), the
// heart under her at her feet.

#include "platform/scene/scene.h"

namespace tov::kit {

/// A spurt of crimson thrown up and forward from where it is placed; it removes itself.
Template bloodSplashTemplate();
/// A pool that spreads to `radius` metres over a few seconds, lying flat on the floor however the
/// death component turns it; it stays.
Template bloodPoolTemplate(float radius = 0.8f);
/// The heart that cracks over her head, `height` metres above her feet.
Template brokenHeartTemplate(float height = 1.9f);

}  // namespace tov::kit
