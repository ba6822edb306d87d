#include "local/web/WebGuard.h"

#include "engine/storage/Codecs.h"

namespace veruvu::local {

bool isSaltedDigest(std::string_view signature, std::string_view sessionKey, std::string_view salt) {
    // The digest is written in lower-case hexadecimal digits; any other spelling is no signature.
    return !sessionKey.empty() && signature == MD5String(std::string(sessionKey) + std::string(salt));
}

} // namespace veruvu::local
