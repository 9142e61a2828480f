// cast.png: every look front and back.
#include "content/kit/figure.h"
#include "looks.h"
#include "platform/render/renderers.h"
#include "sheet.h"
#include "sheets.h"
#include "studio.h"

namespace tov::gallery {

namespace {
constexpr float kSpacing = 12;  ///< metres between figures, so each tile shows only one

/// Puts each look on the floor twice, a row facing the camera's side (+Z) and one turned away,
/// so that both views are lit alike by the one sun.
std::vector<kit::Figure> stand(Scene& s, const std::vector<kit::FigureLook>& looks, bool turned) {
    std::vector<kit::Figure> figures;
    for (size_t i = 0; i < looks.size(); ++i) {
        Object& root = s.create(looks[i].name);
        root.setPosition({float(i) * kSpacing, 0, turned ? kSpacing : 0});
        if (turned) root.setRotation(euler(0, 180, 0));
        figures.push_back(kit::buildFigure(root, looks[i]));
    }
    return figures;
}
}  // namespace

bool castSheet(Engine& engine, const std::string& dir) {
    auto looks = galleryLooks();
    Studio studio(engine);
    studio.open("Cast", [&](Scene& s) {
        stand(s, looks, false);
        stand(s, looks, true);
    });
    Sheet sheet(engine, "Cast: every look, front and back", int(looks.size()), 2);
    for (size_t i = 0; i < looks.size(); ++i) {
        float x = float(i) * kSpacing, mid = looks[i].height * 0.5f;
        for (int row = 0; row < 2; ++row) {
            float z = float(row) * kSpacing;
            auto img = studio.shoot({x, mid + 0.25f, z + looks[i].height * 2.35f}, {x, mid, z}, 30);
            if (!img) return false;
            sheet.put(int(i), row, *img, looks[i].name + (row ? " - back" : " - front"));
        }
    }
    return sheet.save(dir + "/cast.png");
}

}  // namespace tov::gallery
