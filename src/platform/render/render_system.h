#pragma once
// Draws a scene: the sky, then what each enabled camera sees — cel-shaded in two tones, outlined,
// shadowed by the sun and fading into haze — at the display's quality level. Does nothing in a
// headless game, where the cameras' math still works.

#include <memory>

#include "platform/render/draw2d.h"
#include "platform/scene/scene.h"

namespace tov {

enum class TimeOfDay { Morning, Noon, Evening };

/// The light and air of a scene: sky, haze and the evenness of its light.
struct Environment {
    Color skyTop{0.45f, 0.7f, 0.95f, 1};
    Color skyHorizon{0.8f, 0.9f, 0.98f, 1};
    Color cloudColor{1, 1, 1, 0.9f};  ///< alpha: how opaque clouds are
    float cloudCover = 0.5f;          ///< 0 clear .. 1 overcast
    float cloudSpeed = 1;             ///< drift, arbitrary units a second
    Color hillColor{0.55f, 0.72f, 0.6f, 1};
    bool hills = true;
    Color fogColor{0.84f, 0.9f, 0.97f, 1};
    float fogStart = 50;     ///< metres
    float fogEnd = 280;      ///< metres
    float fogAmount = 0.8f;  ///< at fogEnd and beyond, 0..1
    /// Multiplies both tones everywhere, so interiors and faces stay bright.
    Color ambient{1, 1, 1, 1};
    /// Multiplies the sun's colour: warm in the morning and evening.
    Color sunTint{1, 1, 1, 1};

    static Environment preset(TimeOfDay time);
    bool operator==(const Environment&) const = default;
};

class RenderSystem : public SceneSystem {
public:
    explicit RenderSystem(Scene& scene);
    ~RenderSystem() override;

    Environment environment;
    void setTimeOfDay(TimeOfDay time) { environment = Environment::preset(time); }

    /// The interface's quads for this frame, drawn over the 3D picture (see Display::setOverlay).
    void setOverlay(const DrawList2D* list);

    /// Static scenery is merged into buffers per material and cell of this size (metres), and per
    /// band of this height when it is above 0 (a scene of storeys gives its storey).
    float staticCellSize = 4, staticCellHeight = 0;
    /// Merges the static scenery again (after it was moved or changed).
    void invalidateStatic();
    /// Leaves out what the scenery's walls, floors and roofs hide from a camera. Off draws it all,
    /// for the same picture at more cost.
    bool cullHidden = true;

    struct Stats {
        int drawn = 0;          ///< renderers drawn by the last camera
        int culled = 0;         ///< renderers left out by it (frustum, layer, range, level, hidden)
        int hidden = 0;         ///< renderers and scenery cells left out as hidden behind scenery
        int outlined = 0;       ///< renderers given an outline
        int staticBatches = 0;  ///< merged scenery buffers drawn
        int staticMerged = 0;   ///< renderers merged into them
        int shadowCasters = 0;  ///< drawn into the shadow map
    };
    const Stats& stats() const { return stats_; }

    void update(SystemPhase phase, float dt) override;
    /// Draws the 3D picture now, also in a headless game (a script's screenshot).
    void drawNow();
    void unload() override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    Stats stats_;
};

}  // namespace tov
