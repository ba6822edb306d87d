/*
 * Keeps the local data in one SQLite database and runs requests on it as transactions. Opening
 * checks the file first: a damaged one is moved aside with its journal and a fresh one takes its
 * place, while any other trouble is thrown and leaves the file where it is. A request goes through
 * begin, its statements, and then commit or rollback; transactions do not nest. Each statement is
 * prepared, bound, run to its end and finalised in one go, and its rows are copied out. Callbacks
 * left with the transaction run only after a successful commit.
 */
#include "local/store/Store.h"

#include "base/Log.h"
#include "base/Text.h"

#include <sqlite3.h>

#include <array>
#include <filesystem>

namespace veruvu::local {

namespace {

/// The tables, created once; a later version adds its changes below the last line.
constexpr std::string_view kSchema = R"sql(
CREATE TABLE IF NOT EXISTS users (
    id INTEGER PRIMARY KEY,
    account TEXT UNIQUE,
    guest_serial TEXT UNIQUE,
    password_hash TEXT,
    nickname TEXT NOT NULL,
    user_type INTEGER NOT NULL DEFAULT 0,
    gender INTEGER NOT NULL DEFAULT 0,
    face_id INTEGER NOT NULL DEFAULT 0,
    custom_face TEXT NOT NULL DEFAULT '',
    mobile TEXT NOT NULL DEFAULT '',
    guardian_type INTEGER NOT NULL DEFAULT 0,
    bank_password_hash TEXT,
    logins INTEGER NOT NULL DEFAULT 0,
    created INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS purses (
    user_id INTEGER NOT NULL REFERENCES users(id),
    purse INTEGER NOT NULL,
    balance INTEGER NOT NULL CHECK (balance >= 0),
    PRIMARY KEY (user_id, purse)
);
CREATE TABLE IF NOT EXISTS items (
    user_id INTEGER NOT NULL REFERENCES users(id),
    item_id INTEGER NOT NULL,
    count INTEGER NOT NULL CHECK (count >= 0),
    expires INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (user_id, item_id)
);
CREATE TABLE IF NOT EXISTS ledger (
    id INTEGER PRIMARY KEY,
    user_id INTEGER NOT NULL,
    kind TEXT NOT NULL,
    what INTEGER NOT NULL,
    delta INTEGER NOT NULL,
    reason TEXT NOT NULL,
    time INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS sessions (
    key_hash TEXT PRIMARY KEY,
    user_id INTEGER NOT NULL,
    created INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS tokens (
    token_hash TEXT PRIMARY KEY,
    user_id INTEGER NOT NULL,
    expires INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS game_boxes (
    box_code INTEGER PRIMARY KEY,
    owner_id INTEGER NOT NULL,
    game_id INTEGER NOT NULL,
    rounds INTEGER NOT NULL,
    base_score INTEGER NOT NULL,
    options TEXT NOT NULL,
    chair_count INTEGER NOT NULL,
    created INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS phone_tokens (
    token_hash TEXT PRIMARY KEY,
    mobile TEXT NOT NULL,
    expires INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS shares (
    id INTEGER PRIMARY KEY,
    user_id INTEGER NOT NULL,
    quest_id INTEGER NOT NULL,
    time INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS invite_bindings (
    user_id INTEGER PRIMARY KEY,
    code TEXT NOT NULL,
    time INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS won_prizes (
    id INTEGER PRIMARY KEY,
    user_id INTEGER NOT NULL,
    template_id INTEGER NOT NULL,
    count INTEGER NOT NULL CHECK (count > 0),
    expires INTEGER NOT NULL DEFAULT 0,
    claimed INTEGER
);
CREATE TABLE IF NOT EXISTS login_refusals (
    user_id INTEGER PRIMARY KEY
);
CREATE TABLE IF NOT EXISTS external_accounts (
    external_hash TEXT PRIMARY KEY,
    user_id INTEGER NOT NULL
);
)sql";

} // namespace

/// A prepared statement with its parameters bound, finalised however it ends.
class Store::Statement {
public:
    Statement(sqlite3* db, std::string_view sql, const std::vector<SqlValue>& parameters) : _db(db) {
        // The length is passed because the view need not end in a zero byte. Only the first
        // statement of the text is compiled; several at once go through Store::execute.
        if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &_statement, nullptr) !=
            SQLITE_OK)
            fail();
        for (int index = 0; index < std::ssize(parameters); ++index) {
            // SQLite counts parameters from 1, so the first value of the vector goes to position
            // 1.
            const int position = index + 1;
            const int code = std::visit(
                [&](const auto& value) {
                    using T = std::decay_t<decltype(value)>;
                    // The three cases are null, whole number and text. SQLITE_TRANSIENT has SQLite
                    // take its own copy of a text, so the binding does not depend on the caller's
                    // string.
                    if constexpr (std::is_same_v<T, std::nullptr_t>)
                        return sqlite3_bind_null(_statement, position);
                    else if constexpr (std::is_same_v<T, std::int64_t>)
                        return sqlite3_bind_int64(_statement, position, value);
                    else
                        return sqlite3_bind_text(_statement, position, value.data(),
                                                 static_cast<int>(value.size()), SQLITE_TRANSIENT);
                },
                parameters[index]);
            if (code != SQLITE_OK)
                fail();
        }
    }
    ~Statement() { sqlite3_finalize(_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Steps until SQLite reports the end, which also completes statements that return no rows. The
    // values are copied, since SQLite's own pointers last only until the next step.
    std::vector<Row> all() {
        std::vector<Row> result;
        for (;;) {
            const int code = sqlite3_step(_statement);
            if (code == SQLITE_DONE)
                return result;
            if (code != SQLITE_ROW)
                fail();
            std::vector<SqlValue> values;
            for (int column = 0; column < sqlite3_column_count(_statement); ++column) {
                switch (sqlite3_column_type(_statement, column)) {
                case SQLITE_NULL:
                    values.emplace_back(nullptr);
                    break;
                case SQLITE_INTEGER:
                    values.emplace_back(std::int64_t{sqlite3_column_int64(_statement, column)});
                    break;
                // Fractions and blobs end up here as well and are handed on as text: 1.5 arrives
                // as "1.5".
                default: {
                    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
                    // The size is asked for after the text, because fetching the text may convert
                    // the value and change its length.
                    values.emplace_back(std::string(text, sqlite3_column_bytes(_statement, column)));
                }
                }
            }
            result.emplace_back(std::move(values));
        }
    }

private:
    [[noreturn]] void fail() const { throw StoreError(sqlite3_errmsg(_db)); }

    sqlite3* _db;
    sqlite3_stmt* _statement = nullptr;
};

// NULL reads as 0, a stored 42 and the text "42" both as 42, and the text "abc" throws. A column
// outside the row throws too, from at().
std::int64_t Row::integer(int column) const {
    const auto& value = _values.at(column);
    if (const auto* number = std::get_if<std::int64_t>(&value))
        return *number;
    // A number kept as text is read as one; any other text is a damaged row, which fails the request.
    if (const auto* text = std::get_if<std::string>(&value)) {
        if (const auto number = parseInteger(*text))
            return *number;
        throw DamagedRow(fmt::format("column {} holds no whole number", column));
    }
    return 0;
}

// The lenient counterpart of integer(): a number is written out in digits and NULL becomes an
// empty string, so no stored type makes it fail.
std::string Row::text(int column) const {
    const auto& value = _values.at(column);
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    if (const auto* number = std::get_if<std::int64_t>(&value))
        return std::to_string(*number);
    return {};
}

void Transaction::run(std::string_view sql, const std::vector<SqlValue>& parameters) {
    // Goes through all() so that the statement runs to its end; rows it might return are dropped.
    Store::Statement(_store._db, sql, parameters).all();
}

std::vector<Row> Transaction::rows(std::string_view sql, const std::vector<SqlValue>& parameters) {
    return Store::Statement(_store._db, sql, parameters).all();
}

std::optional<Row> Transaction::row(std::string_view sql, const std::vector<SqlValue>& parameters) {
    // The whole result is read even though one row is kept, so a query that could match many
    // should limit itself.
    auto found = rows(sql, parameters);
    if (found.empty())
        return std::nullopt;
    return std::move(found.front());
}

int Transaction::changes() const {
    // Counts the rows of the latest INSERT, UPDATE or DELETE on the connection. A SELECT leaves
    // the number as it was, so ask right after the change in question.
    return sqlite3_changes(_store._db);
}

std::int64_t Transaction::lastInsertId() const {
    // Belongs to the connection, not to a table: another insert in between replaces it.
    return sqlite3_last_insert_rowid(_store._db);
}

namespace {

/// The files beside the database that belong to it: its write-ahead journal and the journal's index.
constexpr std::array kCompanions{"-wal", "-shm"};

bool isDamage(int code) {
    // The low byte of an extended code is its primary code. SQLITE_CORRUPT_VTAB, 267, gives 267 &
    // 255 = 11, which is SQLITE_CORRUPT.
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

/// Something that is not a file stands in the place.
bool isSomethingElse(const Path& place) {
    std::error_code ignored;
    // Looks at a link itself, not at its target, so a symbolic link counts as something else even
    // when it leads to a database. An empty place does not count.
    const auto status = std::filesystem::symlink_status(place, ignored);
    return std::filesystem::exists(status) && !std::filesystem::is_regular_file(status);
}

// Throws when the move fails, so that the caller never goes on to create a store over the damaged
// file.
Path setAsideOrBlock(const Path& file, std::string_view problem) {
    if (auto aside = setAsideDamaged(file, problem))
        return *aside;
    throw DataFolderBlocked(file, "is damaged and cannot be set aside");
}

} // namespace

Store::Store(const Path& file) {
    if (!makeFolder(file.parent_path()))
        throw DataFolderBlocked(file.parent_path(), "is no folder, and one cannot be made there");
    // What is no file in the place of the database holds nothing of it: it goes aside as damaged, with
    // the database's journal; what is no file in the place of the journal holds nothing of that either.
    if (isSomethingElse(file)) {
        setAsideWhole(file, "it is no file");
    } else {
        for (const std::string_view companion : kCompanions)
            if (const Path beside = file.string() + std::string(companion); isSomethingElse(beside))
                setAsideOrBlock(beside, "it is no file");
    }
    // False means damage and nothing else; a file that is locked, read-only or cannot be opened
    // has thrown by now.
    if (open(file))
        return;
    // Nothing of the damaged file is overwritten: it goes aside with its journal, for a look later. That
    // happens while it is still open, since closing would delete the journal.
    try {
        setAsideWhole(file, "it fails its check");
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the connection is
        // closed by hand.
        close();
        throw;
    }
    // The next open() overwrites the handle, so the old connection has to be closed first.
    close();
    if (!open(file))
        throw StoreError("a fresh local store cannot be made");
}

void Store::setAsideWhole(const Path& file, std::string_view problem) {
    // The database goes first. Its journal files must follow, or the fresh database would find a
    // journal beside it that is not its own.
    _damagedFile = setAsideOrBlock(file, problem);
    std::error_code ignored;
    for (const std::string_view companion : kCompanions)
        if (const Path beside = file.string() + std::string(companion);
            std::filesystem::exists(std::filesystem::symlink_status(beside, ignored)))
            setAsideOrBlock(beside, "its database is damaged");
}

// When this returns false the connection is still open, which the constructor needs while it moves
// the files. When it throws, the connection is closed already.
bool Store::open(const Path& file) {
    if (sqlite3_open_v2(file.c_str(), &_db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails, and it holds the reason, so
        // the message is copied before the close. Without a handle there was no memory for one.
        const std::string reason = _db ? sqlite3_errmsg(_db) : "out of memory";
        close();
        throw DataFolderBlocked(file, fmt::format("cannot be opened: {}", reason));
    }
    std::error_code ignored;
    // Done before the journal mode is set, because SQLite gives the journal files it creates the
    // permissions of the database.
    std::filesystem::permissions(
        file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, ignored);
    std::string verdict;
    // The check answers with a single "ok" or with a row for each problem. The first row is enough
    // for the verdict and the log. Returning 0 lets the query go on; another value would abort it.
    const auto keepFirst = [](void* into, int, char** values, char**) {
        auto& text = *static_cast<std::string*>(into);
        if (text.empty() && values[0])
            text = values[0];
        return 0;
    };
    const int code = sqlite3_exec(_db, "PRAGMA quick_check;", keepFirst, &verdict, nullptr);
    // Damage shows in two ways: the check cannot run because the file is no database or is
    // corrupt, or it runs and reports a problem. Any other error, such as a busy database, must
    // not have the file set aside, so it is thrown below.
    if ((code != SQLITE_OK && isDamage(sqlite3_extended_errcode(_db))) ||
        (code == SQLITE_OK && verdict != "ok")) {
        logWarning("the local store fails its check: {}", code == SQLITE_OK ? verdict : sqlite3_errmsg(_db));
        return false;
    }
    try {
        if (code != SQLITE_OK)
            throw StoreError(sqlite3_errmsg(_db));
        // The system would let a file that may not be written be opened for reading alone.
        if (sqlite3_db_readonly(_db, "main") == 1)
            throw DataFolderBlocked(file, "cannot be written");
        // These stand outside a transaction on purpose: inside one, SQLite ignores the foreign key
        // switch and refuses to change to WAL. With WAL, NORMAL may lose the latest commits in a
        // power cut but does not corrupt the database.
        execute("PRAGMA foreign_keys = ON; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;");
        migrate();
    } catch (...) {
        // No destructor runs for a store that failed to open.
        close();
        throw;
    }
    return true;
}

void Store::close() {
    // The handle is cleared in the same step, and closing a null handle does nothing, so a
    // repeated close is harmless.
    sqlite3_close(std::exchange(_db, nullptr));
}

Store::~Store() {
    close();
}

void Store::execute(std::string_view sql) {
    char* message = nullptr;
    // The view is copied into a string because sqlite3_exec needs a closing zero byte. It runs all
    // the statements in the text and stops at the first that fails.
    if (sqlite3_exec(_db, std::string(sql).c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        std::string reason = message ? message : "unknown";
        sqlite3_free(message);
        throw StoreError(reason);
    }
}

void Store::migrate() {
    // Runs at every open. Tables that exist are skipped whole, so a column added to a CREATE TABLE
    // in the schema does not reach a database that already has that table.
    addTables(kSchema);
}

void Store::addTables(std::string_view schema) {
    // SQLite does not nest transactions, and this one needs its own: table changes roll back like
    // any others, so a schema that fails halfway leaves no tables behind.
    if (_inTransaction)
        throw StoreError("tables were added inside a request");
    execute("BEGIN;");
    try {
        execute(schema);
        execute("COMMIT;");
    } catch (...) {
        execute("ROLLBACK;");
        throw;
    }
}

void Store::begin() {
    if (_inTransaction)
        throw StoreError("a request ran inside another request");
    // IMMEDIATE takes the write lock now, so a clash with another writer shows here and not at a
    // later write. The flag is set only once this has worked.
    execute("BEGIN IMMEDIATE;");
    _inTransaction = true;
}

void Store::commit(Transaction& transaction) {
    try {
        execute("COMMIT;");
    } catch (...) {
        // The rollback logs its own failure and does not throw, so the caller sees the error of
        // the commit. No callback runs in that case.
        rollback();
        throw;
    }
    // Cleared before the callbacks, so that one of them, such as the ledger's pushes, may begin a
    // request. The data is committed by then, and a callback that throws cannot undo it.
    _inTransaction = false;
    for (auto& callback : transaction._afterCommit)
        callback();
}

void Store::rollback() {
    // Cleared whatever SQLite answers, so that the next request is not refused as a nested one.
    _inTransaction = false;
    char* message = nullptr;
    if (sqlite3_exec(_db, "ROLLBACK;", nullptr, nullptr, &message) != SQLITE_OK) {
        logError("the local store could not roll back: {}", message ? message : "unknown");
        sqlite3_free(message);
    }
}

} // namespace veruvu::local
