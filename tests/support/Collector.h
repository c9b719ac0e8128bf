#pragma once

#include <sys/types.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace melorune {

/// Runs `collector.py`, a receiver of analytics packets, and points `deployment()` at it with no pause
/// between packets. Make it before the first report. A packet that it cannot decode fails the test.
class Collector {
public:
    /// Every value as text, by key.
    using Row = std::map<std::string, std::string>;

    Collector();
    Collector(const Collector&) = delete;
    Collector& operator=(const Collector&) = delete;
    ~Collector();

    /// For the settings of a game in another process.
    const std::string& url() const { return m_url; }

    void setAccepting(bool accepting);

    /// The accepted rows of a table, such as "quorvelin2_musicplay", in the order of their packets' arrival.
    std::vector<Row> rows(const std::string& table);
    /// The same, once there are at least `count` of them.
    std::vector<Row> waitForRows(const std::string& table, std::size_t count = 1);
    /// How many packets have come, accepted or not.
    int packetCount();

private:
    void ask(const std::string& command);
    std::string readLine() const;

    pid_t m_process = 0;
    int m_socket = -1;
    std::string m_url;
    std::map<std::string, std::vector<Row>> m_rows;
    int m_packetCount = 0;
    std::vector<std::string> m_faults;
};

/// Delivers HTTP answers until the condition holds; false if it still does not after many seconds.
bool deliverUntil(const std::function<bool()>& condition);

} // namespace melorune
