#pragma once

#include "base/Files.h"

#include <string_view>
#include <vector>

namespace veruvu {

extern const std::string_view kVersion;

/// The folders that hold the app's files, earlier ones first: the built pictures and sounds beside the
/// program, then the sources they were made from. An installed program finds both below its prefix.
std::vector<Path> resourceFolders();

} // namespace veruvu
