#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/world/kind.h"

// What the driver can tell without playing.
namespace gloam::drive {

// Every error in a content folder, each once, whether or not a scene uses the file it is in.
std::vector<std::string> checkContent(const std::filesystem::path& folder, const Kinds& kinds);
// As `check` lists them: a line each, with whatever the content wrote in them escaped.
void listErrors(const std::vector<std::string>& errors, std::ostream& out);

// A line each: Kind, Kind.field=default, Kind.Method()
void listKinds(const Kinds& kinds, std::ostream& out);

}  // namespace gloam::drive
