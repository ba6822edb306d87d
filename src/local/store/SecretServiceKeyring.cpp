#include "base/Files.h"
#include "base/Log.h"
#include "local/store/Keyring.h"

#include <libsecret/secret.h>

#include <cstdlib>

namespace veruvu::local {

namespace {

constexpr const char* kNameAttribute = "install";

const SecretSchema* installKeySchema() {
    // The attributes end at the first without a name.
    static const SecretSchema kSchema{
        "org.veruvu.InstallKey", SECRET_SCHEMA_NONE, {{kNameAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING}}};
    return &kSchema;
}

/// The session's bus is where the session says it is; without that, the bus library would start one of
/// its own through the display, and a program started from a console or by a test would then wait on it.
bool sessionHasBus() {
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address)
        return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code ignored;
    return runtime && *runtime && std::filesystem::exists(Path(runtime) / "bus", ignored);
}

/// Logs why the keyring failed, and frees the error.
void sayWhy(GError* error, std::string_view what) {
    logWarning("the desktop's keyring did not {}: {}", what, error ? error->message : "no reason given");
    if (error)
        g_error_free(error);
}

/// The Secret Service, through its own client library.
class SecretServiceKeyring final : public Keyring {
public:
    Found find(std::string_view name) override {
        GError* error = nullptr;
        const std::string attribute(name);
        gchar* secret = secret_password_lookup_sync(installKeySchema(), nullptr, &error, kNameAttribute,
                                                    attribute.c_str(), nullptr);
        if (error) {
            sayWhy(error, "answer");
            return {};
        }
        Found found{true, secret ? std::optional<std::string>(secret) : std::nullopt};
        if (secret)
            secret_password_free(secret);
        return found;
    }

    bool keep(std::string_view name, std::string_view label, std::string_view secret) override {
        GError* error = nullptr;
        const std::string attribute(name), shown(label), value(secret);
        const bool kept = secret_password_store_sync(installKeySchema(), SECRET_COLLECTION_DEFAULT,
                                                     shown.c_str(), value.c_str(), nullptr, &error,
                                                     kNameAttribute, attribute.c_str(), nullptr);
        if (!kept)
            sayWhy(error, "keep the install key");
        return kept;
    }
};

} // namespace

std::unique_ptr<Keyring> desktopKeyring() {
    if (!sessionHasBus())
        return nullptr;
    return std::make_unique<SecretServiceKeyring>();
}

} // namespace veruvu::local
