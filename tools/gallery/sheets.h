#pragma once
// The contact sheets, each written into a folder as one PNG. False when a picture could not be
// taken or written.

#include <string>

#include "platform/scene/engine.h"

namespace tov::gallery {

bool castSheet(Engine& engine, const std::string& dir);
bool facesSheet(Engine& engine, const std::string& dir);
bool motionsSheet(Engine& engine, const std::string& dir);
bool interfaceSheet(Engine& engine, const std::string& dir);
bool propsSheet(Engine& engine, const std::string& dir);
bool soundsSheet(Engine& engine, const std::string& dir);
bool wardrobeSheet(Engine& engine, const std::string& dir);
bool hairSheet(Engine& engine, const std::string& dir);

}  // namespace tov::gallery
