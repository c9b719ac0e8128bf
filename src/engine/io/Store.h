#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

using Bytes = std::vector<std::uint8_t>;

/// The key-value store of saved settings and progress. Reads come from memory; changes reach the disk
/// together on `flush` and at destruction. Safe from any thread.
///
/// A getter gives `fallback` for an absent key. Numbers, flags and texts convert into each other, so a value
/// may be read as another type than it was written as.
class Store {
public:
    /// A flag is kept as the whole number 0 or 1.
    using Value = std::variant<std::int64_t, double, std::string, Bytes>;

    /// Holds back every flush while it lives, so that changes which belong together, such as a price and what
    /// it buys, reach the disk in one transaction or not at all. Batches nest; the last to end flushes.
    class Batch {
    public:
        explicit Batch(Store& store);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        Store& m_store;
    };

    /// Opens or creates the store. A damaged file is set aside under another name and an empty store begun.
    explicit Store(const std::filesystem::path& file);
    ~Store();

    bool getBool(std::string_view key, bool fallback = false) const;
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    double getDouble(std::string_view key, double fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    /// Empty for an absent key.
    Bytes getBytes(std::string_view key) const;
    std::optional<Value> find(std::string_view key) const;
    bool contains(std::string_view key) const;

    void setBool(std::string_view key, bool value);
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setDouble(std::string_view key, double value);
    void setString(std::string_view key, std::string_view value);
    void setBytes(std::string_view key, Bytes value);
    void remove(std::string_view key);

    /// Saves all changes as one transaction, which survives a kill of the process. It costs next to nothing
    /// when there are none. After a failure the changes stay pending for the next flush. During a `Batch` it
    /// leaves them pending for the batch's end.
    bool flush();

    /// False when the file could be neither opened nor made; values then last only as long as this object.
    bool isPersistent() const;
    /// Where a damaged file was moved when this store opened; empty when all was well.
    const std::filesystem::path& setAsideAs() const { return m_setAsideAs; }

private:
    class Database;

    void set(std::string_view key, Value value);

    mutable std::mutex m_mutex;
    std::map<std::string, Value, std::less<>> m_values;
    std::set<std::string, std::less<>> m_changedKeys;
    int m_openBatches = 0;
    std::unique_ptr<Database> m_database;
    std::filesystem::path m_setAsideAs;
};

/// The store of the living `IoServices`.
Store& store();

} // namespace engine
