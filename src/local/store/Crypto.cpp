/*
 * Wraps libsodium for random hexadecimal names, digests and password hashes. Each public function
 * starts the library first, so callers need no set-up of their own.
 */
#include "local/store/Crypto.h"

#include <sodium.h>

#include <stdexcept>
#include <vector>

namespace veruvu::local {

namespace {

void ensureSodium() {
    // Repeated calls are harmless: sodium_init returns 1 when the library is already running, and
    // only a negative result is a failure.
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium cannot start");
}

std::string hex(const unsigned char* bytes, std::size_t size) {
    // sodium_bin2hex also writes a closing zero, so 16 bytes need 33 characters; the last is
    // dropped again to leave 32 digits.
    std::string text(size * 2 + 1, '\0');
    sodium_bin2hex(text.data(), text.size(), bytes, size);
    text.pop_back();
    return text;
}

} // namespace

std::string randomHex(int bytes) {
    ensureSodium();
    std::vector<unsigned char> buffer(bytes);
    randombytes_buf(buffer.data(), buffer.size());
    return hex(buffer.data(), buffer.size());
}

std::string digestHex(std::string_view text, std::string_view key) {
    ensureSodium();
    unsigned char digest[crypto_generichash_BYTES];
    // An empty key selects the unkeyed digest, so only other lengths are checked.
    if (!key.empty() &&
        (key.size() < crypto_generichash_KEYBYTES_MIN || key.size() > crypto_generichash_KEYBYTES_MAX))
        throw std::invalid_argument("a digest key has 16 to 64 bytes");
    crypto_generichash(
        digest, sizeof digest, reinterpret_cast<const unsigned char*>(text.data()), text.size(),
        key.empty() ? nullptr : reinterpret_cast<const unsigned char*>(key.data()), key.size());
    return hex(digest, sizeof digest);
}

std::string hashPassword(std::string_view password) {
    ensureSodium();
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::runtime_error("out of memory while hashing a password");
    // The text carries its salt and cost limits, which is why verifyPassword needs nothing else.
    return hash;
}

bool verifyPassword(std::string_view hash, std::string_view password) {
    ensureSodium();
    // A string_view need not end in a zero, which the C function relies on.
    const std::string terminated(hash);
    return crypto_pwhash_str_verify(terminated.c_str(), password.data(), password.size()) == 0;
}

} // namespace veruvu::local
