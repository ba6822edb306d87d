#pragma once

// Included by exactly one source file of each program that links the toolkit: the driver's, for the tests
// and the tools on it, and those of the fuzz targets, which have no driver.

// GCC says that the address checker is on with a macro, clang with a feature.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VERUVU_CHECKS_ADDRESSES
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(VERUVU_CHECKS_ADDRESSES)
// The toolkit and its font libraries keep their caches until the process ends, and the leak checker counts
// them as lost. Built into the programs that link it, so that the tests and the tools are checked alike,
// however started. The checker does not walk thread-local storage: on the way out the toolkit's
// image plug-ins leave it in a state that crashes the walk; what only the desktop libraries' thread-local
// storage holds, and what the dynamic loader keeps for the plug-ins it opened, is theirs.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libQt6Gui\n"
           "leak:libQt6Core\n"
           "leak:libfontconfig\n"
           "leak:libfreetype\n"
           "leak:libharfbuzz\n"
           "leak:libglib\n"
           "leak:_dl_map_object_deps\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0:use_tls=0";
}
#endif
