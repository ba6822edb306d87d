#include "local/store/InstallKey.h"

#include "base/Log.h"
#include "local/store/Crypto.h"
#include "local/store/Keyring.h"

#include <fmt/format.h>
#include <sodium.h>

namespace veruvu::local {

namespace {

constexpr std::string_view kKeyFile = "install.key";
constexpr std::string_view kKeyringFile = "install.keyring";
constexpr std::size_t kKeyBytes = crypto_aead_xchacha20poly1305_ietf_KEYBYTES;
/// The name that the keyring keeps the key under: random, so that no two installs share one.
constexpr int kNameBytes = 16;

std::string freshKey() {
    std::string key(kKeyBytes, '\0');
    randombytes_buf(key.data(), key.size());
    return key;
}

/// The keyring keeps texts.
std::string hexOf(std::string_view key) {
    std::string hex(2 * key.size() + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), reinterpret_cast<const unsigned char*>(key.data()), key.size());
    hex.pop_back();
    return hex;
}

std::optional<std::string> keyOfHex(std::string_view hex) {
    std::string key(kKeyBytes, '\0');
    std::size_t length = 0;
    if (hex.size() != 2 * kKeyBytes ||
        sodium_hex2bin(reinterpret_cast<unsigned char*>(key.data()), key.size(), hex.data(), hex.size(),
                       nullptr, &length, nullptr) != 0 ||
        length != kKeyBytes)
        return std::nullopt;
    return key;
}

bool isName(std::string_view text) {
    return text.size() == 2 * kNameBytes && text.find_first_not_of("0123456789abcdef") == text.npos;
}

/// What a file of the folder holds, when it holds what it should; a damaged one is set aside first.
std::optional<std::string> readKept(const Path& file, bool (*sound)(std::string_view)) {
    auto found = readDataFile(file);
    if (found.state == FileFound::State::Read && !sound(found.content))
        found = {FileFound::State::Damaged, {}, "it holds no key"};
    if (found.state == FileFound::State::Damaged && !setAsideDamaged(file, found.problem))
        throw DataFolderBlocked(file, "is damaged and cannot be set aside");
    if (found.state != FileFound::State::Read)
        return std::nullopt;
    return std::move(found.content);
}

InstallKey keyed(std::string key) {
    auto id = digestHex("install id", key);
    return {std::move(key), std::move(id)};
}

std::string labelFor(const Path& folder) {
    return fmt::format("Veruvu 安装密钥（{}）", folder.parent_path().string());
}

/// Keeps the key in the keyring under a fresh name, checks that it reads back, and then notes the name in
/// the folder. False, with nothing noted, when any of it fails.
bool moveIntoKeyring(const Path& folder, Keyring& keyring, const std::string& key) {
    const auto name = randomHex(kNameBytes);
    if (!keyring.keep(name, labelFor(folder), hexOf(key)))
        return false;
    const auto back = keyring.find(name);
    return back.secret && keyOfHex(*back.secret) == key && saveFile(folder / kKeyringFile, name);
}

InstallKey keptInFile(const Path& keyFile, std::string key) {
    if (!saveFile(keyFile, key))
        throw DataFolderBlocked(keyFile, "cannot be saved");
    return keyed(std::move(key));
}

void removeMovedFile(const Path& keyFile) {
    std::error_code error;
    if (std::filesystem::remove(keyFile, error))
        cclog("the install key is kept in the desktop's keyring now, and its file is gone");
}

} // namespace

InstallKey InstallKey::find(const Path& folder, Keyring* keyring) {
    const Path keyFile = folder / kKeyFile;
    const auto inFile = readKept(keyFile, [](std::string_view text) { return text.size() == kKeyBytes; });
    const auto name = readKept(folder / kKeyringFile, isName);
    if (name) {
        const auto found = keyring ? keyring->find(*name) : Keyring::Found{};
        if (const auto key = found.secret ? keyOfHex(*found.secret) : std::nullopt) {
            // A file still beside it was being moved when the program last stopped.
            if (inFile == key)
                removeMovedFile(keyFile);
            else if (inFile)
                setAsideDamaged(keyFile, "it is not the key that the keyring keeps");
            return keyed(*key);
        }
        if (inFile)
            return keyed(*inFile);
        if (!found.answered) {
            logWarning("the keyring that keeps the install key does not answer, so the sealed secrets are "
                       "not at hand this time");
            return {{}, digestHex("install id", *name)};
        }
        logWarning("the keyring no longer keeps the install key, so the sealed secrets are forgotten");
        auto key = freshKey();
        if (keyring->keep(*name, labelFor(folder), hexOf(key)))
            return keyed(std::move(key));
        return keptInFile(keyFile, std::move(key));
    }
    auto key = inFile.value_or(freshKey());
    if (keyring && moveIntoKeyring(folder, *keyring, key)) {
        if (inFile)
            removeMovedFile(keyFile);
        return keyed(std::move(key));
    }
    return inFile ? keyed(std::move(key)) : keptInFile(keyFile, std::move(key));
}

} // namespace veruvu::local
