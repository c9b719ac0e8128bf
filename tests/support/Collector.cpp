/*
 * Talks to a Python child process over one socket that serves as both its input and its output.
 * The child first sends its port; after that each command line is answered by one line of JSON
 * with the whole state so far. Every question to the collector therefore refreshes the stored
 * rows, faults and packet count together.
 */
#include "support/Collector.h"

#include "core/Deployment.h"
#include "engine/io/IoServices.h"
#include "rig/Sandbox.h"

#include <gmock/gmock.h>
#include <rapidjson/document.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <thread>

namespace melorune {

Collector::Collector() {
    std::array<int, 2> ends{};
    socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data());
    m_socket = ends[0];

    std::string python = "python3";
    std::string script = MELORUNE_TESTS_FOLDER "/support/collector.py";
    std::string format = builtAssets() / "res/kvexlo/kfmt.dat";
    std::string mask = std::to_string(deployment().analyticsStringMask);
    const std::array<char*, 5> arguments{python.data(), script.data(), format.data(), mask.data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    if (posix_spawnp(&m_process, python.c_str(), &actions, nullptr, arguments.data(), environ) != 0) {
        ADD_FAILURE() << "cannot start " << script;
        // The process id is unspecified after a failed spawn; zero makes the destructor skip its
        // wait.
        m_process = 0;
    }
    posix_spawn_file_actions_destroy(&actions);
    // With this copy left open, a read would never see the end of the stream once the child is
    // gone, and would block.
    close(ends[1]);

    m_url = "http://127.0.0.1:" + readLine();
    deployment().analyticsServer = m_url;
    deployment().analyticsPacketPauseMs = 0;
}

Collector::~Collector() {
    // An empty command changes nothing but fetches the latest faults for the check below.
    ask("");
    EXPECT_THAT(m_faults, testing::IsEmpty());
    // Closing comes before the wait, because the end of its input is the only sign to finish that
    // the child gets.
    close(m_socket);
    if (m_process > 0) {
        waitpid(m_process, nullptr, 0);
    }
}

void Collector::setAccepting(bool accepting) {
    ask(accepting ? "accept" : "refuse");
}

std::vector<Collector::Row> Collector::rows(const std::string& table) {
    ask("");
    return m_rows[table];
}

std::vector<Collector::Row> Collector::waitForRows(const std::string& table, std::size_t count) {
    EXPECT_TRUE(deliverUntil([&] { return rows(table).size() >= count; })) << "Too few rows of " << table;
    // The last poll has already refreshed the rows, so no further question is needed. After a
    // timeout this is whatever has arrived.
    return m_rows[table];
}

int Collector::packetCount() {
    ask("");
    return m_packetCount;
}

void Collector::ask(const std::string& command) {
    const std::string line = command + '\n';
    // If the child has died, the flag turns a fatal SIGPIPE into an error, and the missing answer
    // fails the assertion below.
    send(m_socket, line.data(), line.size(), MSG_NOSIGNAL);
    rapidjson::Document seen;
    seen.Parse(readLine().c_str());
    ASSERT_TRUE(seen.IsObject()) << "The collector does not answer";

    m_packetCount = seen["packets"].GetInt();
    m_faults.clear();
    for (const auto& fault : seen["faults"].GetArray()) {
        m_faults.emplace_back(fault.GetString());
    }
    m_rows.clear();
    for (const auto& record : seen["rows"].GetArray()) {
        Row& row = m_rows[record["table"].GetString()].emplace_back();
        for (const auto& field : record["values"].GetObject()) {
            row[field.name.GetString()] = field.value.GetString();
        }
    }
}

// Gathers chunks until the text ends in a line break, which suits an exchange of one answer per
// command. At the end of the stream or on an error it returns the part it has.
std::string Collector::readLine() const {
    std::string line;
    std::array<char, BUFSIZ> chunk{};
    while (!line.ends_with('\n')) {
        const ssize_t size = read(m_socket, chunk.data(), chunk.size());
        if (size <= 0) {
            return line;
        }
        line.append(chunk.data(), size);
    }
    line.pop_back();
    return line;
}

bool deliverUntil(const std::function<bool()>& condition) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // The condition is tested before the clock, so it is checked at least once, even when a
    // delivery takes long.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > limit) {
            return false;
        }
        if (engine::IoServices::exists()) {
            engine::http().deliver();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

} // namespace melorune
