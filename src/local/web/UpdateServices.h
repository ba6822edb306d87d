#pragma once

#include "local/web/WebRouter.h"

namespace veruvu::local {

/// The newest app that the centre offers, from the settings "Update.LatestVersion" and "Update.Path".
struct AppRelease {
    std::string version;
    /// The package on Android, its download page elsewhere.
    std::string path;
};

/// The path and query of the update check, as the client's URL template fills them in.
inline constexpr std::string_view kUpdateCheckQuery =
    "v2/Update/Check?appversion=$appversion$&app=$app$&channel=$channel$&percentile=$percentile$";

/// Whether the dotted version `offered` is later than `installed`; parts that are no number count 0.
bool isNewerVersion(std::string_view offered, std::string_view installed);

/// Answers the update check: the latest release when it is newer than the app's version (the part of
/// "appversion" before its "-"), else an empty version.
void addUpdateService(WebRouter& router, AppRelease release);

} // namespace veruvu::local
