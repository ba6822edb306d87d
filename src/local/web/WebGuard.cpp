#include "local/web/WebGuard.h"

#include "base/Text.h"
#include "engine/storage/Codecs.h"

namespace veruvu::local {

bool isSaltedDigest(std::string_view signature, std::string_view sessionKey, std::string_view salt) {
    return !sessionKey.empty() &&
           toLower(signature) == MD5String(std::string(sessionKey) + std::string(salt));
}

} // namespace veruvu::local
