#pragma once

#include "base/Files.h"

#include <string_view>
#include <vector>

namespace veruvu {

extern const std::string_view kVersion;

/// The folders that hold the app's files, earlier ones first: the sources, with any picture or sound that
/// an operator added, then the pictures and sounds built beside the program. An installed program finds
/// both below its prefix.
std::vector<Path> resourceFolders();

} // namespace veruvu
