// tovrin-gallery: draws the game's figures, motions, interface pieces and scenery with the real
// renderer off screen and writes contact sheets of them, by which the art is judged by eye.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/log/log.h"
#include "platform/render/display.h"
#include "sheet.h"
#include "sheets.h"

int main(int argc, char** argv) {
    using namespace tov;
    if (argc < 2 || std::string(argv[1]).starts_with("-")) {
        std::fprintf(
            stderr,
            "usage: tovrin-gallery DIR [SHEET...]\n"
            "Writes cast.png, faces.png, hair.png, wardrobe.png, motions.png, interface.png, props.png\n"
            "and every sound as a WAV file into DIR; given SHEETs (cast, faces, ...), only those.\n");
        return 2;
    }
    std::string dir = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        std::fprintf(stderr, "tovrin-gallery: cannot make '%s': %s\n", dir.c_str(), ec.message().c_str());
        return 1;
    }
    Engine engine(EngineConfig{.headless = false, .fixedFrames = true});
    Display& display = engine.service<Display>();
    if (!display.open({.size = {gallery::kTileW, gallery::kTileH}, .title = "Tovrin gallery"})) return 1;
    display.setPaced(false);
    display.setQuality(kQualityHigh);
    using Maker = bool (*)(Engine&, const std::string&);
    const std::pair<const char*, Maker> sheets[] = {
        {"cast", gallery::castSheet},         {"motions", gallery::motionsSheet},
        {"faces", gallery::facesSheet},       {"hair", gallery::hairSheet},
        {"wardrobe", gallery::wardrobeSheet}, {"interface", gallery::interfaceSheet},
        {"props", gallery::propsSheet},       {"sounds", gallery::soundsSheet}};
    // Sheets named after the folder are the only ones drawn, so one can be looked at quickly.
    std::vector<std::string> only(argv + 2, argv + argc);
    for (const std::string& name : only)
        if (std::none_of(std::begin(sheets), std::end(sheets), [&](auto& s) { return name == s.first; })) {
            std::fprintf(stderr, "tovrin-gallery: no sheet named '%s'\n", name.c_str());
            return 2;
        }
    int failed = 0;
    for (auto [name, make] : sheets) {
        if (!only.empty() && std::find(only.begin(), only.end(), name) == only.end()) continue;
        bool ok = make(engine, dir);
        std::printf("%s.png %s\n", name, ok ? "written" : "FAILED");
        failed += !ok;
    }
    return failed == 0 && log::errorCount() == 0 ? 0 : 1;
}
