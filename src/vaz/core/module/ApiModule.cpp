/*
 * Answers feature questions from the host's switches and decides, part by part from the left,
 * whether the plaza's version is above a required one.
 */
#include "vaz/core/module/ApiModule.h"

#include "host/AppShell.h"
#include "host/Plaza.h"

#include <charconv>
#include <vector>

namespace veruvu::vaz {

namespace {

/// A part that is not a number counts as 0, as a missing one does.
std::vector<long long> partsOf(std::string_view version) {
    std::vector<long long> parts;
    while (true) {
        const auto dot = version.find('.');
        const auto part = version.substr(0, dot);
        long long value = 0;
        // When no digits lead the part, value keeps its 0; digits before other characters still
        // count, so "3b" gives 3.
        std::from_chars(part.data(), part.data() + part.size(), value);
        parts.push_back(value);
        if (dot == std::string_view::npos)
            return parts;
        version.remove_prefix(dot + 1);
    }
}

} // namespace

bool ApiModule::isShareEnabled() const {
    return !theHostConfig->GetBoolConfig(CONFIG_BOOL_GOVEXAMINE) &&
           theHostConfig->GetBoolConfig(CONFIG_BOOL_SHOW_APP_SHARE);
}

bool ApiModule::isGovExamine() const {
    return theHostConfig->GetBoolConfig(CONFIG_BOOL_GOVEXAMINE);
}

bool ApiModule::compareVersion(std::string_view required, std::string_view current) {
    const auto wanted = partsOf(required);
    const auto have = partsOf(current);
    // The first differing part decides: required 1.10 against current 1.9 compares 10 with 9 and
    // gives false. Only the current version's places are visited, so required 1.2.1 against
    // current 1.2 finds no difference and also gives false.
    for (std::size_t place = 0; place < have.size(); ++place) {
        const long long need = place < wanted.size() ? wanted[place] : 0;
        if (need != have[place])
            return need <= have[place];
    }
    return false;
}

bool ApiModule::isVersionMatched(std::string_view required) const {
    if (!thePlazaController)
        return false;
    const auto version = thePlazaController->getVersion();
    return !version.empty() && compareVersion(required, version);
}

} // namespace veruvu::vaz
