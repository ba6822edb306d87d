#include "local/store/SealedSecrets.h"

#include "base/Log.h"
#include "local/store/Crypto.h"

#include <sodium.h>

#include <filesystem>

namespace veruvu::local {

namespace {

constexpr std::string_view kKeyFile = "install.key";
constexpr std::string_view kSealedExtension = ".sealed";

std::string freshKey() {
    std::string key(crypto_aead_xchacha20poly1305_ietf_KEYBYTES, '\0');
    randombytes_buf(key.data(), key.size());
    return key;
}

const unsigned char* bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

} // namespace

SealedSecrets::SealedSecrets(Path folder) : _folder(std::move(folder)) {
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium cannot start");
    const auto keyFile = _folder / kKeyFile;
    auto key = readFile(keyFile);
    if (!key || key->size() != crypto_aead_xchacha20poly1305_ietf_KEYBYTES) {
        if (key)
            setAsideDamaged(keyFile);
        key = freshKey();
        if (!saveFile(keyFile, *key))
            throw std::runtime_error("the install key cannot be saved");
    }
    _key = std::move(*key);
    _installId = digestHex("install id", _key);
}

Path SealedSecrets::fileOf(std::string_view key) const {
    // The key names files without leading anywhere: other characters are spelled out in hex.
    std::string name;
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
    const auto sealed = readFile(file);
    constexpr auto kNonce = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
    constexpr auto kTag = crypto_aead_xchacha20poly1305_ietf_ABYTES;
    if (!sealed)
        return {};
    if (sealed->size() < kNonce + kTag) {
        logWarning("a sealed secret was damaged and is set aside");
        setAsideDamaged(file);
        return {};
    }
    std::string value(sealed->size() - kNonce - kTag, '\0');
    unsigned long long length = 0;
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(
            reinterpret_cast<unsigned char*>(value.data()), &length, nullptr, bytes(*sealed) + kNonce,
            sealed->size() - kNonce, bytes(key), key.size(), bytes(*sealed), bytes(_key)) != 0) {
        logWarning("a sealed secret did not open and is set aside");
        setAsideDamaged(file);
        return {};
    }
    value.resize(length);
    return value;
}

void SealedSecrets::setString(std::string_view key, std::string_view value) {
    const auto file = fileOf(key);
    if (value.empty()) {
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
        return;
    }
    constexpr auto kNonce = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
    std::string sealed(kNonce + value.size() + crypto_aead_xchacha20poly1305_ietf_ABYTES, '\0');
    auto* out = reinterpret_cast<unsigned char*>(sealed.data());
    randombytes_buf(out, kNonce);
    unsigned long long length = 0;
    // The key is bound in as associated data, so that one sealed file cannot pose as another.
    crypto_aead_xchacha20poly1305_ietf_encrypt(out + kNonce, &length, bytes(value), value.size(), bytes(key),
                                               key.size(), nullptr, out, bytes(_key));
    sealed.resize(kNonce + length);
    saveFile(file, sealed);
}

} // namespace veruvu::local
