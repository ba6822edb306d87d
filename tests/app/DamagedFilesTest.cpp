#include "host/Myself.h"
#include "support/Login.h"

#include <gtest/gtest.h>

namespace veruvu::testing {

namespace {

enum class Damage { Truncated, Garbage, Empty, WrongTypes };

std::string_view nameOf(Damage damage) {
    constexpr std::array kNames{"truncated", "garbage", "empty", "wrong types"};
    return kNames[static_cast<int>(damage)];
}

/// One file of the data folder, by its place below it ("{user}" stands for the player's folder), with what
/// a wrong but well-formed content of it looks like. An ini file holds texts alone, so a value of the wrong
/// kind there is read as the default, and the program may write the right one over it.
struct KeptFile {
    std::string_view path;
    std::string_view wrongTypes;
    bool keepsWrongTypes = true;
};

constexpr std::array kKeptFiles{
    KeptFile{"preferences.json", R"({"sound-bg": 100, "login-count": [1]})"},
    KeptFile{"sealed/install.key", "not a key of the right length"},
    KeptFile{"sealed/accounts.sealed", R"({"accounts": "a text where sealed bytes belong"})"},
    KeptFile{"centre/centre.db", ""},
    KeptFile{"users/{user}/config.ini", "[Hall]\nLastLoginDate=12\nLastTaskDate=[1,2]\n", false},
    KeptFile{"users/{user}/host.ini", "[Host]\nSwitch3=yes\nValue2=-x\n", false},
    KeptFile{"users/{user}/orderJson.ini", "[Hall]\nOrderInfo={\"order_id\": 5, \"product_price\": {}}\n"},
};

constexpr std::array kDamages{Damage::Truncated, Damage::Garbage, Damage::Empty, Damage::WrongTypes};

std::string damaged(const std::string& sound, Damage damage, const KeptFile& file) {
    switch (damage) {
    case Damage::Truncated:
        return sound.substr(0, sound.size() / 2);
    case Damage::Garbage: {
        std::string noise(std::max<std::size_t>(sound.size(), 64), '\0');
        for (std::size_t at = 0; at < noise.size(); ++at)
            noise[at] = static_cast<char>((at * 7919 + 13) % 251);
        return noise;
    }
    case Damage::Empty:
        return {};
    case Damage::WrongTypes:
        return std::string(file.wrongTypes);
    }
    return {};
}

/// The damaged bytes are still somewhere in the folder: where they were, or set aside beside it.
bool survives(const Path& file, const std::string& bytes) {
    if (readFile(file) == bytes)
        return true;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
        if (entry.path().filename().string().starts_with(file.filename().string() + ".damaged") &&
            readFile(entry.path()) == bytes)
            return true;
    return false;
}

} // namespace

// Each file that the program keeps, damaged in each way while the program is away: the program starts,
// tells the player or falls back to a safe default, lets the player log in, and writes over nothing.
TEST(DamagedFiles, EachStartsSafelyAndIsKeptAsideRatherThanOverwritten) {
    for (const auto& file : kKeptFiles) {
        for (const auto damage : kDamages) {
            if (damage == Damage::WrongTypes && file.wrongTypes.empty())
                continue;
            SCOPED_TRACE(fmt::format("{}, {}", file.path, nameOf(damage)));
            Driver driver;
            logInReadyAccount(driver);
            ASSERT_EQ(theMyself->GetAccount(), kReadyAccount);
            driver.stopApp();

            std::string path(file.path);
            if (const auto user = path.find("{user}"); user != path.npos)
                path.replace(user, 6, "100001");
            const Path place = driver.settings().dataFolder / path;
            // The pending order's file is written by a purchase; a login leaves it out.
            const auto sound = readFile(place).value_or("[Hall]\nOrderInfo={}\n");
            const auto bytes = damaged(sound, damage, file);
            ASSERT_TRUE(saveFile(place, bytes));

            ASSERT_NO_THROW(driver.startApp());
            driver.settle();
            const bool told = driver.showsText("已损坏");
            if (driver.isShown("msgbox_ok_btn"))
                driver.tap("msgbox_ok_btn").settle();
            logInReadyAccount(driver);
            EXPECT_EQ(theMyself->GetAccount(), kReadyAccount) << "the player logs in again";
            EXPECT_NO_THROW(driver.checkLog()) << "a damaged file is a warning, not a fault of the program";
            driver.stopApp();

            if (!bytes.empty() && (damage != Damage::WrongTypes || file.keepsWrongTypes)) {
                EXPECT_TRUE(survives(place, bytes)) << "the damaged file is kept";
            }
            if (file.path == "centre/centre.db" && damage != Damage::Empty) {
                EXPECT_TRUE(told) << "the player hears why the centre starts afresh";
            }
        }
    }
}

} // namespace veruvu::testing
