/*
 * Serves the update check by comparing the offered release with the caller's version number by
 * number, and answers with the release only when it is strictly later.
 */
#include "local/web/UpdateServices.h"

#include "base/Text.h"

#include <algorithm>

namespace veruvu::local {

namespace {

std::vector<int> versionParts(std::string_view version) {
    std::vector<int> parts;
    for (const auto& part : split(version, "."))
        parts.push_back(parseInt(part).value_or(0));
    return parts;
}

} // namespace

bool isNewerVersion(std::string_view offered, std::string_view installed) {
    auto later = versionParts(offered);
    auto earlier = versionParts(installed);
    const auto length = std::max(later.size(), earlier.size());
    // Padding with zeros makes "1.2" equal to "1.2.0"; unpadded, the longer list would compare as
    // later.
    later.resize(length);
    earlier.resize(length);
    return later > earlier;
}

void addUpdateService(WebRouter& router, AppRelease release) {
    router.add("GET", "/v2/Update/Check", kOpen, [release](const WebCall& call) {
        const auto full = call.field("appversion").value_or("");
        // "1.4.2-beta" gives "1.4.2"; without a "-" the whole text stays. The view points into
        // `full`, which must outlive it.
        const auto installed = std::string_view(full).substr(0, full.find('-'));
        if (release.version.empty() || !isNewerVersion(release.version, installed))
            return WebReply::json({{"version", ""}, {"path", ""}});
        return WebReply::json({{"version", release.version}, {"path", release.path}});
    });
}

} // namespace veruvu::local
