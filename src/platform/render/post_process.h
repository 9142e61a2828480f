#pragma once
// What a camera does to its picture: a depth of field that softens what lies away from the focus
// (the main camera's, from Medium quality up), and a colour grading that drains or deepens the
// colour (any camera's, at every quality). The volume sits on the camera's object and is read every
// frame; switched off (or absent) it leaves the picture as it is.

#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace tov {

class Camera;

/// A lens focused at a distance: the nearer or farther a point lies from it, the larger its blur.
struct DepthOfField {
    bool active = true;
    float focusDistance = 10;  ///< metres from the eye to what is sharp
    float aperture = 5.6f;     ///< f-number: higher is a smaller opening and a deeper sharp zone
    float focalLength = 50;    ///< millimetres: longer is a shallower sharp zone
};

/// Colour grading: only saturation, so that the palette's hues and brightness stay as painted.
struct ColorGrading {
    bool active = true;
    float saturation = 0;  ///< -100 (luminance only) .. 100 (twice the colour); 0 leaves it
};

class PostProcessVolume : public Component {
public:
    DepthOfField depthOfField;
    ColorGrading colorGrading;

    /// The enabled volume on a camera's object, or null.
    static PostProcessVolume* of(const Camera& camera);
};

/// Height of the picture's frame behind the lens, millimetres: what relates a blur on it to pixels.
inline constexpr float kSensorHeightMm = 24;
/// The largest blur a depth of field draws, as a radius in pixels of a 720-line picture: beyond it
/// the blur's few samples would show as separate copies.
inline constexpr float kMaxBlurRadius720 = 8;

/// The diameter, millimetres on the sensor, of the disc into which a point `distance` metres away
/// spreads through a thin lens focused as `dof` says. Zero at the focus distance.
float circleOfConfusionMm(const DepthOfField& dof, float distance);
/// The same as a radius in pixels of a picture `pictureHeight` pixels tall, not clamped; negative
/// nearer than the focus, positive beyond it.
float blurRadiusPixels(const DepthOfField& dof, float distance, int pictureHeight);

/// The colour grading's saturation applied to one colour: the colour moved away from (or toward)
/// its Rec. 709 luminance by 1 + saturation / 100, kept within 0..1. Alpha is left.
Color saturate(Color c, float saturation);
float luminance(Color c);

}  // namespace tov
