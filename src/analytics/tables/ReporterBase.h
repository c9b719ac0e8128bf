#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace melorune {

/// One analytics event on its way to the queue: a table name and named texts. Every row starts with the
/// time and the network status at its making.
class ReporterBase {
public:
    using Fields = std::initializer_list<std::pair<std::string_view, std::string>>;

    explicit ReporterBase(std::string tableName, Fields fields = {});

    const std::string& tableName() const { return m_tableName; }

    /// Stores the fields, each in place of an earlier one of its name.
    void setData(Fields fields);

    /// The row text: "name=value" pairs joined by "&". The format has no escapes, so a "&" in a value goes
    /// as "+".
    std::string getData() const;

    static std::string getNumberStr(int value) { return std::to_string(value); }

private:
    std::map<std::string, std::string> m_fields;
    std::string m_tableName;
};

} // namespace melorune
