/*
 * Seals each secret with XChaCha20-Poly1305 under the install key and keeps it in a file named
 * after the secret's key. A sealed file is the nonce, then the encrypted value, then the tag that
 * proves it unaltered. Reading checks the file and sets a damaged one aside; a file that cannot be
 * moved is remembered, and from then on neither read, replaced nor removed.
 */
#include "local/store/SealedSecrets.h"

#include "base/Log.h"
#include "local/store/Crypto.h"
#include "local/store/InstallKey.h"

#include <sodium.h>

#include <filesystem>

namespace veruvu::local {

namespace {

constexpr std::string_view kSealedExtension = ".sealed";

const unsigned char* bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

} // namespace

SealedSecrets::SealedSecrets(Path folder, Keyring* keyring) : _folder(std::move(folder)) {
    // Must come before any other call to libsodium. It returns 1 when the library already runs, so
    // only a negative result is a failure.
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium cannot start");
    if (!makeFolder(_folder))
        throw DataFolderBlocked(_folder, "is no folder, and one cannot be made there");
    auto [key, installId] = InstallKey::find(_folder, keyring);
    _key = std::move(key);
    _installId = std::move(installId);
}

Path SealedSecrets::fileOf(std::string_view key) const {
    // The key names files without leading anywhere: other characters are spelled out in hex.
    std::string name;
    // The key a/b becomes a%2fb.sealed. The percent sign is spelled out too, as %25, so two
    // different keys do not share a name. The unsigned type matters, as isalnum is undefined for
    // negative values.
    for (const unsigned char c : key) {
        if (std::isalnum(c) || c == '-' || c == '_')
            name += static_cast<char>(c);
        else
            name += fmt::format("%{:02x}", c);
    }
    return _folder / (name + std::string(kSealedExtension));
}

std::string SealedSecrets::getString(std::string_view key) const {
    const auto file = fileOf(key);
    const auto found = readDataFile(file);
    const auto* sealed = &found.content;
    constexpr auto kNonce = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
    constexpr auto kTag = crypto_aead_xchacha20poly1305_ietf_ABYTES;
    // Tested before any damage: without the install key no file could be opened, and good ones
    // would be set aside as damaged.
    if (found.state == FileFound::State::Missing || _key.empty() || _leftAlone.contains(file))
        return {};
    // Nonce and tag take 24 and 16 bytes, so anything under 40 cannot be a sealed file, and the
    // subtraction below would wrap around.
    if (found.state == FileFound::State::Damaged || sealed->size() < kNonce + kTag) {
        setAside(file, found.state == FileFound::State::Damaged ? found.problem : "it is too short");
        return {};
    }
    std::string value(sealed->size() - kNonce - kTag, '\0');
    unsigned long long length = 0;
    // This fails for another install key, for altered bytes, and for a file renamed from another
    // key, since the key's name is checked along with the content.
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(
            reinterpret_cast<unsigned char*>(value.data()), &length, nullptr, bytes(*sealed) + kNonce,
            sealed->size() - kNonce, bytes(key), key.size(), bytes(*sealed), bytes(_key)) != 0) {
        setAside(file, "it does not open with the install key");
        return {};
    }
    value.resize(length);
    return value;
}

void SealedSecrets::setAside(const Path& file, std::string_view problem) const {
    if (!setAsideDamaged(file, problem))
        _leftAlone.insert(file);
}

void SealedSecrets::setString(std::string_view key, std::string_view value) {
    const auto file = fileOf(key);
    if (_key.empty()) {
        logWarning("a secret is not sealed, as the install key is not at hand");
        return;
    }
    // Comes before the removal below, so that an empty value does not delete a damaged file
    // either.
    if (_leftAlone.contains(file)) {
        logWarning("a sealed secret is not saved, as its damaged file could not be set aside");
        return;
    }
    // An empty value is kept as no file at all, which getString reads back as empty.
    if (value.empty()) {
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
        return;
    }
    constexpr auto kNonce = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
    std::string sealed(kNonce + value.size() + crypto_aead_xchacha20poly1305_ietf_ABYTES, '\0');
    auto* out = reinterpret_cast<unsigned char*>(sealed.data());
    // Every save draws a new nonce, as one must not be used twice with the same key; 24 random
    // bytes are enough to rule out a repeat in practice.
    randombytes_buf(out, kNonce);
    unsigned long long length = 0;
    // The key is bound in as associated data, so that one sealed file cannot pose as another.
    crypto_aead_xchacha20poly1305_ietf_encrypt(out + kNonce, &length, bytes(value), value.size(), bytes(key),
                                               key.size(), nullptr, out, bytes(_key));
    // The length counts the tag as well: a value of 10 bytes gives 34, and a file of 58.
    sealed.resize(kNonce + length);
    saveFile(file, sealed);
}

} // namespace veruvu::local
