#pragma once

#include <cstddef>
#include <type_traits>
#include <typeinfo>

namespace melorune {

/// A record of any type on its way to a screen. It only points at the record, which stays the sender's and
/// is valid for the length of the call: the receiver copies what it keeps.
class Payload {
public:
    Payload() = default;
    Payload(std::nullptr_t) {}

    template <typename Record>
    Payload(const Record& record) : m_record(&record), m_type(&typeid(Record)) {
        static_assert(!std::is_pointer_v<Record>, "Pass the record itself");
    }

    bool empty() const { return m_record == nullptr; }

    /// The record, or null when there is none or it is of another type.
    template <typename Record>
    const Record* as() const {
        return m_type != nullptr && *m_type == typeid(Record) ? static_cast<const Record*>(m_record)
                                                              : nullptr;
    }

private:
    const void* m_record = nullptr;
    const std::type_info* m_type = nullptr;
};

} // namespace melorune
