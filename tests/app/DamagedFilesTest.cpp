#include "app/ChildProgram.h"
#include "host/Myself.h"
#include "host/Plaza.h"
#include "local/LocalCentre.h"
#include "local/store/Store.h"
#include "support/Login.h"
#include "support/OddFiles.h"
#include "support/SilentAudio.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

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

/// A fresh data folder, gone with the test.
struct Folder {
    Path path;
    explicit Folder(std::string_view name)
        : path(std::filesystem::temp_directory_path() / fmt::format("veruvu-{}-{}", name, ::getpid())) {
        std::filesystem::remove_all(path);
    }
    ~Folder() { std::filesystem::remove_all(path); }
};

/// A data folder where the ready account has logged in once, made once for the tests that damage it.
const Path& loggedInFolder() {
    static const Folder folder("logged-in");
    if (!std::filesystem::exists(folder.path)) {
        Driver driver({.dataFolder = folder.path});
        logInReadyAccount(driver);
    }
    return folder.path;
}

/// A copy of the logged-in folder, to damage.
Path copyOfLoggedIn(const Folder& copy) {
    std::filesystem::copy(loggedInFolder(), copy.path, std::filesystem::copy_options::recursive);
    std::filesystem::remove(copy.path / "veruvu.lock");
    return copy.path;
}

/// The bytes are in a file set aside beside the place.
bool keptAside(const Path& file, const std::string& bytes) {
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
        if (entry.path().filename().string().starts_with(file.filename().string() + ".damaged") &&
            readFile(entry.path()) == bytes)
            return true;
    return false;
}

/// The damaged bytes are still somewhere in the folder: where they were, or set aside beside it.
bool survives(const Path& file, const std::string& bytes) {
    return readFile(file) == bytes || keptAside(file, bytes);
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

namespace veruvu::testing {

namespace {

enum class Odd { Pipe, Folder, Oversized };

/// Starts the app on the folder, which is expected to stop at once: gives the place that it names as in
/// the way, or nothing when it starts or stops otherwise.
std::optional<Path> placeNamedAtStart(const Path& folder, RecordingLog* log = nullptr) {
    RecordingLog ownLog;
    FakeClock clock;
    FakeShell shell{Platform::Android};
    SilentAudio audio;
    FakeKeyring keyring;
    try {
        const App app(Driver::desktop(), Options{.dataFolder = folder},
                      AppLent{.clock = &clock,
                              .shell = &shell,
                              .log = log ? log : &ownLog,
                              .audio = &audio,
                              .keyring = &keyring});
        ADD_FAILURE() << "the program started";
    } catch (const DataFolderBlocked& blocked) {
        return blocked.place();
    } catch (const std::exception& error) {
        ADD_FAILURE() << "the program stopped, naming nothing: " << error.what();
    }
    return std::nullopt;
}

std::string_view nameOf(Odd odd) {
    constexpr std::array kNames{"a named pipe", "a folder", "an oversized file"};
    return kNames[static_cast<int>(odd)];
}

/// Fills the place with a file of a right form but of a size that no program of ours wrote.
void writeOversized(const Path& place) {
    const std::string filler(kMostDataFileBytes, 'x');
    if (place.extension() == ".json")
        saveFile(place, R"({"sound-bg": "50", "pad": ")" + filler + "\"}");
    else if (place.extension() == ".ini")
        saveFile(place, "[Hall]\nLastLoginDate=" + filler + "\n");
    else
        saveFile(place, filler);
}

} // namespace

// What is no file of ours in the place of one, while the program is away: the program starts without
// waiting on it, sets it aside as a damaged file, and lets the player log in.
TEST(DamagedFiles, WhatIsNoFileOfOursIsSetAsideWithoutWaitingOnIt) {
    for (const std::string_view path :
         {"preferences.json", "sealed/install.key", "users/100001/config.ini"}) {
        for (const auto odd : {Odd::Pipe, Odd::Folder, Odd::Oversized}) {
            SCOPED_TRACE(fmt::format("{} in the place of {}", nameOf(odd), path));
            const Folder copy("odd");
            const Path place = copyOfLoggedIn(copy) / path;
            std::filesystem::remove(place);
            if (odd == Odd::Pipe)
                makePipe(place);
            else if (odd == Odd::Folder)
                std::filesystem::create_directories(place / "inside");
            else
                writeOversized(place);

            const PipeRelease release({place}, std::chrono::seconds(20));
            {
                Driver driver({.dataFolder = copy.path});
                logInReadyAccount(driver);
                EXPECT_EQ(theMyself->GetAccount(), kReadyAccount) << "the player logs in";
                EXPECT_NO_THROW(driver.checkLog());
            }
            EXPECT_FALSE(release.released()) << "the program waited on the pipe";
            const auto aside = std::filesystem::symlink_status(place.string() + ".damaged");
            EXPECT_EQ(aside.type(), odd == Odd::Pipe     ? std::filesystem::file_type::fifo
                                    : odd == Odd::Folder ? std::filesystem::file_type::directory
                                                         : std::filesystem::file_type::regular)
                << "it is set aside";
            const auto now = std::filesystem::symlink_status(place);
            EXPECT_TRUE(!std::filesystem::exists(now) || std::filesystem::is_regular_file(now));
        }
    }
}

// A file that the program may not read, as a player's own program would meet one made by another
// user: it is set aside, never written over. The superuser reads anything, so the program then runs as
// somebody else.
TEST(DamagedFiles, AFileThatCannotBeReadIsSetAsideNotWrittenOver) {
    const bool asRoot = ::geteuid() == 0;
    const std::optional<ChildProgram::User> somebody =
        asRoot ? std::optional(ChildProgram::User{65534, 65534}) : std::nullopt;
    const std::array<std::string_view, 3> paths{"preferences.json", "sealed/install.key",
                                                "users/100001/config.ini"};
    std::vector<std::unique_ptr<Folder>> folders;
    const auto runAll = [&] {
        std::vector<std::unique_ptr<ChildProgram>> children;
        for (const auto& folder : folders)
            children.push_back(std::make_unique<ChildProgram>(
                VERUVU_CHURN, std::vector<std::string>{"--data-dir", folder->path.string(), "--rounds", "0"},
                somebody));
        for (auto& child : children)
            ASSERT_EQ(child->wait(), 0) << child->errors();
    };
    for (std::size_t at = 0; at < paths.size(); ++at) {
        folders.push_back(std::make_unique<Folder>(fmt::format("unreadable-{}", at)));
        if (asRoot) {
            std::filesystem::create_directories(folders.back()->path);
            ASSERT_EQ(::chown(folders.back()->path.c_str(), somebody->uid, somebody->gid), 0);
        }
    }
    runAll();
    std::vector<std::string> bytes;
    for (std::size_t at = 0; at < paths.size(); ++at) {
        const Path place = folders[at]->path / paths[at];
        bytes.push_back(readFile(place).value_or(""));
        ASSERT_FALSE(bytes.back().empty()) << place;
        std::filesystem::permissions(place, std::filesystem::perms::none);
    }
    runAll();
    for (std::size_t at = 0; at < paths.size(); ++at) {
        SCOPED_TRACE(paths[at]);
        const Path place = folders[at]->path / paths[at];
        for (const auto& entry : std::filesystem::directory_iterator(place.parent_path()))
            if (entry.path().filename().string().starts_with(place.filename().string()))
                std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_read);
        EXPECT_TRUE(keptAside(place, bytes[at])) << "the file that could not be read is set aside";
    }
}

// What stands where the centre's store, its journal, the install key or their folders belong: the
// program sets aside what it can and starts; where it can set nothing aside, it stops and names the
// place, which the window then shows the player.
TEST(DamagedFiles, WhatStandsInThePlaceOfAFolderOrTheStoreIsSetAsideOrNamed) {
    enum class Outcome { SetAside, Named };
    const struct {
        std::string_view path;
        bool folder;
        Outcome outcome;
    } cases[] = {
        {"centre/centre.db", true, Outcome::SetAside},
        {"centre/centre.db-wal", true, Outcome::SetAside},
        {"sealed/install.key", true, Outcome::SetAside},
        {"centre", false, Outcome::Named},
        {"sealed", false, Outcome::Named},
        {"veruvu.lock", true, Outcome::Named},
    };
    for (const auto& [path, folder, outcome] : cases) {
        SCOPED_TRACE(fmt::format("{} in the place of {}", folder ? "a folder" : "a file", path));
        const Folder copy("blocked");
        const Path place = copyOfLoggedIn(copy) / path;
        std::filesystem::remove_all(place);
        if (folder)
            std::filesystem::create_directories(place / "inside");
        else
            saveFile(place, "in the way");

        if (outcome == Outcome::Named) {
            EXPECT_EQ(placeNamedAtStart(copy.path), place);
            continue;
        }
        Driver driver({.dataFolder = copy.path});
        if (driver.isShown("msgbox_ok_btn"))
            driver.tap("msgbox_ok_btn").settle();
        logInReadyAccount(driver);
        EXPECT_EQ(theMyself->GetAccount(), kReadyAccount);
        EXPECT_NO_THROW(driver.checkLog());
        EXPECT_TRUE(std::filesystem::is_directory(place.string() + ".damaged/inside")) << "it is set aside";
    }
}

// A damaged store that may be neither renamed nor written, as an immutable file: the program names it
// and leaves it as it was, rather than saying it was set aside.
TEST(DamagedFiles, ADamagedStoreThatCannotBeSetAsideIsNamedAndLeft) {
    const Folder copy("immutable");
    const Path store = copyOfLoggedIn(copy) / "centre/centre.db";
    const std::string noise(8192, '\x5a');
    ASSERT_TRUE(saveFile(store, noise));
    if (!makeImmutable(store))
        GTEST_SKIP() << "this file system keeps no file from a rename";
    const std::shared_ptr<void> mutableAgain(nullptr, [&](void*) { makeImmutable(store, false); });
    RecordingLog log;
    EXPECT_EQ(placeNamedAtStart(copy.path, &log), store);
    EXPECT_TRUE(log.contains("cannot be set aside"));
    EXPECT_FALSE(log.contains("was set aside")) << "nothing was";
    EXPECT_EQ(readFile(store), noise);
    EXPECT_FALSE(std::filesystem::exists(store.string() + ".damaged"));
}

// A store that is a sound database, but where one player's balance is no number: that player is told why
// the login fails, and the other players still log in.
TEST(DamagedFiles, APlayerWhoseRecordIsDamagedIsToldAndTheOthersStillLogIn) {
    const Folder copy("damaged-row");
    Driver driver({.dataFolder = copyOfLoggedIn(copy)});
    driver.app().localCentre().store().transact([](local::Transaction& transaction) {
        transaction.run("UPDATE purses SET balance = 'a lot' WHERE user_id = 100001");
    });
    driver.restartApp();
    logInReadyAccount(driver);
    EXPECT_NE(theMyself->GetAccount(), kReadyAccount);
    EXPECT_TRUE(driver.showsText("该账号的数据已损坏")) << "the player is told";
    EXPECT_NO_THROW(driver.checkLog()) << "damage from outside is a warning";

    driver.wait(5);
    thePlazaController->setLoginType(ServiceString::GlobalDef::LoginType::LOGIN_T_USER_NAME);
    thePlazaController->setUserName("veruvu2");
    thePlazaController->setUserPwd(thePlazaController->getUserPassword(kReadyPassword));
    thePlazaController->connectPlaza();
    driver.wait(2);
    EXPECT_EQ(theMyself->GetAccount(), "veruvu2") << "another player logs in";
}

} // namespace veruvu::testing
