/*
 * Keeps all entries in memory and mirrors them to an SQLite table. Opening reads the whole table
 * into a map that answers every later read. Setters change the map and note the key, and `flush`
 * writes the noted keys in one transaction, unless a batch is open. One mutex guards the map, the
 * noted keys and the batch count. When no database can be opened, the store works from memory
 * alone and a flush with changes fails.
 */
#include "engine/io/Store.h"

#include "engine/io/Log.h"
#include "engine/io/Text.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

namespace fs = std::filesystem;

using Values = std::map<std::string, Store::Value, std::less<>>;

constexpr int kBusyTimeoutMilliseconds = 250;

// With these settings a commit outlives the process without waiting for the disk.
constexpr const char* kSchema =
    "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
    "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value) WITHOUT ROWID";

struct Closer {
    void operator()(sqlite3* connection) const { sqlite3_close(connection); }
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

template <typename Container>
Container columnBytes(sqlite3_stmt* row, int column) {
    // SQLite wants the pointer asked for before the length, as fetching may convert the value.
    // Going by length keeps zero bytes inside a value.
    const auto* const first = static_cast<const char*>(sqlite3_column_blob(row, column));
    return Container(first, first + sqlite3_column_bytes(row, column));
}

Store::Value columnValue(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
    case SQLITE_FLOAT:
        return sqlite3_column_double(row, column);
    case SQLITE_TEXT:
        return columnBytes<std::string>(row, column);
    case SQLITE_BLOB:
        return columnBytes<Bytes>(row, column);
    // Integers arrive here, and so does NULL, which SQLite reads as 0.
    default:
        return std::int64_t{sqlite3_column_int64(row, column)};
    }
}

// Binds a value to one parameter of a statement. The null destructor argument tells SQLite not to
// copy text or bytes, so the bound value must stay unchanged until the statement has been stepped.
struct Binder {
    sqlite3_stmt* statement;
    int index;

    void operator()(std::int64_t number) const { sqlite3_bind_int64(statement, index, number); }
    void operator()(double number) const { sqlite3_bind_double(statement, index, number); }
    void operator()(const std::string& text) const {
        sqlite3_bind_text64(statement, index, text.data(), text.size(), nullptr, SQLITE_UTF8);
    }
    void operator()(const Bytes& bytes) const {
        // An empty vector may have a null data pointer, which SQLite would store as NULL. The
        // zero-length blob makes it come back as empty bytes, not as the number 0.
        if (bytes.empty()) {
            sqlite3_bind_zeroblob(statement, index, 0);
        } else {
            sqlite3_bind_blob64(statement, index, bytes.data(), bytes.size(), nullptr);
        }
    }
};

struct AsText {
    std::string operator()(std::int64_t number) const { return std::to_string(number); }
    std::string operator()(double number) const { return toText(number); }
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(const Bytes& bytes) const { return {bytes.begin(), bytes.end()}; }
};

// Lets a value be read as a number whatever type it was stored with. The text "true" counts as 1,
// so `getBool` accepts it, and bytes count as 0.
struct AsNumber {
    double operator()(std::int64_t number) const { return static_cast<double>(number); }
    double operator()(double number) const { return number; }
    double operator()(const std::string& text) const { return text == "true" ? 1 : toDouble(text); }
    double operator()(const Bytes&) const { return 0; }
};

/// Moves a store and its journal to the first free name; empty when the store cannot be moved.
fs::path setAside(const fs::path& file) {
    std::error_code error;
    fs::path target;
    // The empty target forces the first round. If ".damaged-1" is taken, the next round tries
    // ".damaged-2".
    for (int number = 1; target.empty() || fs::exists(target, error); ++number) {
        target = file.string() + ".damaged-" + std::to_string(number);
    }
    fs::rename(file, target, error);
    if (error) {
        return {};
    }
    // SQLite finds these companions by the name of the main file, so any left behind would be
    // matched with the new store. They may well be absent, so a failure here is ignored.
    for (const char* const suffix : {"-wal", "-shm"}) {
        fs::rename(file.string() + suffix, target.string() + suffix, error);
    }
    return target;
}

} // namespace

/// The SQLite file behind the store.
class Store::Database {
public:
    /// Opens the file and reads all of it into `values`; answers an SQLite result code.
    int load(const fs::path& file, Values& values) {
        sqlite3* opened = nullptr;
        const int result = sqlite3_open(file.c_str(), &opened);
        // SQLite usually hands out a connection even when opening fails, so it is owned before the
        // result is checked.
        m_connection.reset(opened);
        if (result != SQLITE_OK) {
            return result;
        }
        sqlite3_busy_timeout(opened, kBusyTimeoutMilliseconds);
        // Until the file has proved sound, closing it must not write to it.
        sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        // SQLite reads the file only when a statement needs it, so a file that is no database
        // shows up here and not in `sqlite3_open`.
        if (!execute(kSchema) || !prepare(m_put, "REPLACE INTO entries (key, value) VALUES (?, ?)") ||
            !prepare(m_erase, "DELETE FROM entries WHERE key = ?")) {
            return sqlite3_errcode(opened);
        }
        const int outcome = readAll(values);
        sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, outcome != SQLITE_OK ? 1 : 0, nullptr);
        return outcome;
    }

    // Writes the given keys in one transaction: a key still in `values` is replaced, one that is
    // gone is deleted. The values are bound without copying, so the caller must hold the store's
    // lock throughout.
    bool save(const std::set<std::string, std::less<>>& keys, const Values& values) {
        const auto saveOne = [&](const std::string& key) {
            const auto entry = values.find(key);
            sqlite3_stmt* const statement = entry == values.end() ? m_erase.get() : m_put.get();
            Binder{statement, 1}(key);
            if (entry != values.end()) {
                std::visit(Binder{statement, 2}, entry->second);
            }
            sqlite3_step(statement);
            // The reset reports the error of a failed step again, so the step's own result needs
            // no check. It also readies the statement for the next key.
            return sqlite3_reset(statement) == SQLITE_OK;
        };
        if (execute("BEGIN") && std::ranges::all_of(keys, saveOne) && execute("COMMIT")) {
            return true;
        }
        // The message is read before the rollback, which would replace it.
        log::warning("progress could not be saved: ", sqlite3_errmsg(m_connection.get()));
        execute("ROLLBACK");
        return false;
    }

private:
    bool execute(const char* sql) {
        return sqlite3_exec(m_connection.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    }

    bool prepare(Statement& statement, const char* sql) {
        sqlite3_stmt* prepared = nullptr;
        sqlite3_prepare_v2(m_connection.get(), sql, -1, &prepared, nullptr);
        statement.reset(prepared);
        return prepared != nullptr;
    }

    int readAll(Values& values) {
        Statement check;
        Statement rows;
        if (!prepare(check, "PRAGMA quick_check(1)") || !prepare(rows, "SELECT key, value FROM entries") ||
            sqlite3_step(check.get()) != SQLITE_ROW) {
            return sqlite3_errcode(m_connection.get());
        }
        // A sound file answers with the single row "ok"; anything else describes a problem.
        if (columnBytes<std::string>(check.get(), 0) != "ok") {
            return SQLITE_CORRUPT;
        }
        int result = SQLITE_OK;
        while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) {
            values.emplace(columnBytes<std::string>(rows.get(), 0), columnValue(rows.get(), 1));
        }
        // `SQLITE_DONE` is the normal end of the rows; another code means that the reading broke
        // off.
        return result == SQLITE_DONE ? SQLITE_OK : result;
    }

    // Declared before the statements so that it is destroyed after them: `sqlite3_close` refuses
    // to close while a statement is still open.
    std::unique_ptr<sqlite3, Closer> m_connection;
    Statement m_put;
    Statement m_erase;
};

Store::Store(const fs::path& file) {
    const auto open = [&] {
        m_database = std::make_unique<Database>();
        const int result = m_database->load(file, m_values);
        if (result != SQLITE_OK) {
            log::warning("the store ", file, " cannot be opened: ", sqlite3_errstr(result));
            // This closes the connection before the file may be renamed. The map is cleared as
            // well, because reading can fail after some rows have been added.
            m_database.reset();
            m_values.clear();
        }
        return result;
    };
    // A file that is only busy or forbidden is not damaged, and stays where it is.
    const int result = open();
    // `SQLITE_ERROR` is what a readable database gives when its `entries` table lacks the expected
    // columns.
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) {
        m_setAsideAs = setAside(file);
    }
    if (!m_setAsideAs.empty()) {
        log::warning("the damaged store was set aside as ", m_setAsideAs);
        // The old file is out of the way now, so SQLite creates a new one. If that fails too, the
        // store stays in memory.
        open();
    }
}

Store::~Store() {
    flush();
}

bool Store::getBool(std::string_view key, bool fallback) const {
    return getDouble(key, fallback ? 1 : 0) != 0;
}

int Store::getInt(std::string_view key, int fallback) const {
    using Limits = std::numeric_limits<int>;
    const double number = getDouble(key, fallback);
    // Converting a NaN or an out-of-range double to `int` is undefined, so NaN becomes 0 and the
    // rest is clamped: 3e9 gives 2147483647.
    return std::isnan(number) ? 0
                              : static_cast<int>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

float Store::getFloat(std::string_view key, float fallback) const {
    return static_cast<float>(getDouble(key, fallback));
}

double Store::getDouble(std::string_view key, double fallback) const {
    const std::optional<Value> value = find(key);
    return value ? std::visit(AsNumber{}, *value) : fallback;
}

std::string Store::getString(std::string_view key, std::string_view fallback) const {
    const std::optional<Value> value = find(key);
    return value ? std::visit(AsText{}, *value) : std::string(fallback);
}

Bytes Store::getBytes(std::string_view key) const {
    // Text carries any bytes unchanged, so stored bytes survive this detour. A stored number comes
    // back as the characters of its text.
    const std::string text = getString(key);
    return {text.begin(), text.end()};
}

std::optional<Store::Value> Store::find(std::string_view key) const {
    const std::scoped_lock lock(m_mutex);
    const auto entry = m_values.find(key);
    // The value is copied under the lock, so the caller can use it while another thread changes
    // the entry.
    return entry == m_values.end() ? std::nullopt : std::optional(entry->second);
}

bool Store::contains(std::string_view key) const {
    const std::scoped_lock lock(m_mutex);
    return m_values.contains(key);
}

void Store::setBool(std::string_view key, bool value) {
    setInt(key, value ? 1 : 0);
}

void Store::setInt(std::string_view key, int value) {
    set(key, std::int64_t{value});
}

void Store::setFloat(std::string_view key, float value) {
    setDouble(key, value);
}

void Store::setDouble(std::string_view key, double value) {
    set(key, value);
}

void Store::setString(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}

void Store::setBytes(std::string_view key, Bytes value) {
    set(key, std::move(value));
}

void Store::set(std::string_view key, Value value) {
    const std::scoped_lock lock(m_mutex);
    const auto entry = m_values.find(key);
    // Setting an equal value notes nothing and so costs no write. The comparison includes the
    // type: the integer 1 replaced by the double 1.0 counts as a change.
    if (entry == m_values.end() || entry->second != value) {
        m_values.insert_or_assign(std::string(key), std::move(value));
        m_changedKeys.emplace(key);
    }
}

void Store::remove(std::string_view key) {
    const std::scoped_lock lock(m_mutex);
    // Only a key that was present is noted; `save` then finds it missing from the map and deletes
    // its row.
    if (m_values.erase(std::string(key)) > 0) {
        m_changedKeys.emplace(key);
    }
}

Store::Batch::Batch(Store& store) : m_store(store) {
    const std::scoped_lock lock(m_store.m_mutex);
    ++m_store.m_openBatches;
}

Store::Batch::~Batch() {
    {
        // The inner block releases the mutex before `flush` takes it again; it is not recursive.
        // With nested batches, only the last to close brings the count to zero and writes.
        const std::scoped_lock lock(m_store.m_mutex);
        --m_store.m_openBatches;
    }
    m_store.flush();
}

bool Store::flush() {
    const std::scoped_lock lock(m_mutex);
    // With a batch open, true means only that nothing failed; the changes are still waiting to be
    // written.
    if (m_changedKeys.empty() || m_openBatches > 0) {
        return true;
    }
    // On failure the noted keys are kept, so the next flush tries them again along with any newer
    // ones.
    if (!m_database || !m_database->save(m_changedKeys, m_values)) {
        return false;
    }
    m_changedKeys.clear();
    return true;
}

bool Store::isPersistent() const {
    // Only the constructor sets the pointer, so no lock is needed to read it.
    return m_database != nullptr;
}

} // namespace engine
