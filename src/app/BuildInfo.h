#pragma once

#include "base/Files.h"

#include <string_view>
#include <vector>

namespace veruvu {

/// The program's version, the project's in CMakeLists.txt: what `--version` says, and what the local centre
/// reports for the app, the hall program and the resources.
extern const std::string_view kVersion;

/// The folders that hold the app's files, earlier ones first: the sources, with any picture or sound that
/// an operator added, then the pictures and sounds built beside the program. An installed program finds
/// both below its prefix.
std::vector<Path> resourceFolders();

} // namespace veruvu
