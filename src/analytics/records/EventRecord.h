#pragma once

#include <string>
#include <type_traits>
#include <utility>

namespace melorune {

/// The pattern of an analytics event: start the record, set the fields that are known, end it. Ending
/// queues a report of the current values and resets nothing. `Record` says in `init` which fields a start
/// resets, and in `upload` where the report goes.
template <typename Record>
class EventRecord {
public:
    void BeginWriteArchive() { static_cast<Record*>(this)->init(); }
    void EndWriteArchive() { static_cast<Record*>(this)->upload(); }
};

/// Six significant digits in general notation, the same in every locale.
std::string fractionText(float value);

/// The text that stands for a field in a report: flags and enumerators go as their numbers.
template <typename Value>
std::string fieldText(const Value& value) {
    if constexpr (std::is_same_v<Value, std::string>) {
        return value;
    } else if constexpr (std::is_same_v<Value, float>) {
        return fractionText(value);
    } else {
        return std::to_string(static_cast<int>(value));
    }
}

} // namespace melorune

/// Declares a field of a record, zero or empty at first, with its four operations: the field `action` gets
/// `getaction`, `getStraction`, `setaction` and `initaction`. Fields are spelt as the report keys are.
#define MELORUNE_RECORD_FIELD(Type, name)                                                                    \
private:                                                                                                     \
    Type m_##name{};                                                                                         \
                                                                                                             \
public:                                                                                                      \
    Type get##name() const {                                                                                 \
        return m_##name;                                                                                     \
    }                                                                                                        \
    std::string getStr##name() const {                                                                       \
        return fieldText(m_##name);                                                                          \
    }                                                                                                        \
    void set##name(Type value) {                                                                             \
        m_##name = std::move(value);                                                                         \
    }                                                                                                        \
    void init##name() {                                                                                      \
        m_##name = Type{};                                                                                   \
    }
