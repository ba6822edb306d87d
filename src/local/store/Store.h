#pragma once

#include "base/Files.h"
#include "base/Tracked.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace veruvu::local {

/// A value bound to, or read from, a statement.
using SqlValue = std::variant<std::nullptr_t, std::int64_t, std::string>;

/// The database refused a statement. The request that ran it is rolled back whole.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A row holds what its column may not, such as a text where a number belongs: the file was changed from
/// outside, and the program is not at fault.
class DamagedRow : public StoreError {
public:
    using StoreError::StoreError;
};

/// One row of a result. Reading a column as a number that holds none throws DamagedRow.
class Row {
public:
    explicit Row(std::vector<SqlValue> values) : _values(std::move(values)) {}
    std::int64_t integer(int column) const;
    std::string text(int column) const;
    bool isNull(int column) const { return std::holds_alternative<std::nullptr_t>(_values.at(column)); }

private:
    std::vector<SqlValue> _values;
};

class Store;

/// The one transaction of a request. Statements take their values as bound parameters, never as text.
class Transaction {
public:
    void run(std::string_view sql, const std::vector<SqlValue>& parameters = {});
    std::vector<Row> rows(std::string_view sql, const std::vector<SqlValue>& parameters = {});
    std::optional<Row> row(std::string_view sql, const std::vector<SqlValue>& parameters = {});
    /// Rows that the last statement changed.
    int changes() const;
    std::int64_t lastInsertId() const;

    /// Runs after the commit, in the order given; dropped when the transaction is rolled back.
    void afterCommit(Callback callback) { _afterCommit.push_back(std::move(callback)); }
    /// Tells one transaction from every other one of the store.
    std::uint64_t serial() const { return _serial; }

private:
    friend class Store;
    Transaction(Store& store, std::uint64_t serial) : _store(store), _serial(serial) {}
    Store& _store;
    std::uint64_t _serial;
    std::vector<Callback> _afterCommit;
};

/// The local centre's state: one SQLite file in the data folder. Every request runs in one transaction,
/// which commits when the request returns and rolls back when it throws.
class Store {
public:
    /// Opens or makes the file and brings its tables up to date. A file that is no sound database is set
    /// aside, with its journal, and a fresh one made in its place. Throws DataFolderBlocked when the file
    /// can be neither opened nor set aside.
    explicit Store(const Path& file);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    template <class F>
    auto transact(F&& request) -> decltype(request(std::declval<Transaction&>())) {
        for (auto& work : std::exchange(_first, {}))
            transact(work);
        Transaction transaction(*this, ++_transactions);
        begin();
        if constexpr (std::is_void_v<decltype(request(transaction))>) {
            try {
                request(transaction);
            } catch (...) {
                rollback();
                throw;
            }
            commit(transaction);
        } else {
            std::optional<decltype(request(transaction))> result;
            try {
                result.emplace(request(transaction));
            } catch (...) {
                rollback();
                throw;
            }
            commit(transaction);
            return std::move(*result);
        }
    }

    /// Work that must be in the store before anything reads it, but that may still be waiting for a
    /// thread of its own: it runs, in a transaction of its own, before the next transaction.
    void beforeNextTransaction(std::function<void(Transaction&)> work) { _first.push_back(std::move(work)); }

    /// Makes a feature's own tables, each written `CREATE TABLE IF NOT EXISTS`, when they are missing. Each
    /// feature of the centre brings its tables when its services are added. Throws when the database
    /// refuses them.
    void addTables(std::string_view schema);

    /// Where the damaged file went when the store had to start afresh; for telling the player.
    const std::optional<Path>& damagedFile() const { return _damagedFile; }

private:
    friend class Transaction;
    class Statement;

    /// False, and left open, when the file is no database or fails the integrity check; throws on other
    /// failures.
    bool open(const Path& file);
    /// Sets the database aside with its journal, or throws DataFolderBlocked.
    void setAsideWhole(const Path& file, std::string_view problem);
    void close();
    void begin();
    void commit(Transaction& transaction);
    void rollback();
    void migrate();
    void execute(std::string_view sql);

    sqlite3* _db = nullptr;
    bool _inTransaction = false;
    std::uint64_t _transactions = 0;
    std::optional<Path> _damagedFile;
    std::vector<std::function<void(Transaction&)>> _first;
};

} // namespace veruvu::local
