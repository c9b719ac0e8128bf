/*
 * Stands in for the Java side: a call is recorded first, then answered by a remote value or a
 * handler, and otherwise passed to the bridge behind, if there is one. One mutex guards the
 * recorded calls and the answers, and handlers run outside it.
 */
#include "rig/FakeJava.h"

namespace melorune {
namespace {

// The remote getters take a kind, a section, a key and a fallback.
constexpr std::size_t kRemoteArgumentCount = 4;
constexpr std::size_t kRemoteKeyIndex = 2;

} // namespace

FakeJava::FakeJava() {
    install(this);
}

FakeJava::~FakeJava() {
    install(nullptr);
}

// Installs itself again, in case another bridge was put in force since construction. The pointer
// is not owned, so `behind` must outlive its use here.
void FakeJava::standBefore(JavaBridge* behind) {
    m_behind = behind;
    install(this);
}

void FakeJava::answer(const std::string& method, JavaValue value) {
    handle(method, [value = std::move(value)](const JavaArguments&) { return value; });
}

void FakeJava::handle(const std::string& method, Handler handler) {
    const std::scoped_lock lock(m_mutex);
    m_handlers[method] = std::move(handler);
}

void FakeJava::setRemote(const std::string& key, JavaValue value) {
    const std::scoped_lock lock(m_mutex);
    m_remote[key] = std::move(value);
}

std::vector<JavaArguments> FakeJava::calls(std::string_view method) const {
    const std::scoped_lock lock(m_mutex);
    const auto found = m_calls.find(method);
    return found == m_calls.end() ? std::vector<JavaArguments>() : found->second;
}

int FakeJava::count(std::string_view method) const {
    return static_cast<int>(calls(method).size());
}

void FakeJava::clearCalls() {
    const std::scoped_lock lock(m_mutex);
    m_calls.clear();
}

bool FakeJava::has(const JavaMethod& method) {
    // Looks up with no arguments, which skips the remote values: a key set by setRemote alone does
    // not make its getter exist.
    return handlerFor(method.name, {}) || (m_behind != nullptr && m_behind->has(method));
}

std::optional<JavaValue> FakeJava::call(const JavaMethod& method, std::span<const JavaValue> arguments) {
    const JavaArguments values(arguments.begin(), arguments.end());
    {
        const std::scoped_lock lock(m_mutex);
        m_calls[std::string(method.name)].push_back(values);
    }
    // The handler is a copy and runs unlocked, so it may call back into this object without a
    // deadlock. It already finds its own call in the record.
    if (const Handler handler = handlerFor(method.name, values)) {
        return handler(values);
    }
    return m_behind != nullptr ? m_behind->call(method, arguments) : std::nullopt;
}

FakeJava::Handler FakeJava::handlerFor(std::string_view method, const JavaArguments& arguments) const {
    const std::scoped_lock lock(m_mutex);
    // A remote value goes before a handler for the same getter. After setRemote("con_score", 10),
    // any four-argument method whose name ends in "Value" and whose third argument is "con_score"
    // gets 10; other keys fall through to the handlers.
    if (method.ends_with("Value") && arguments.size() == kRemoteArgumentCount) {
        const auto remote = m_remote.find(std::get<std::string>(arguments[kRemoteKeyIndex]));
        if (remote != m_remote.end()) {
            return [value = remote->second](const JavaArguments&) { return value; };
        }
    }
    const auto found = m_handlers.find(method);
    return found == m_handlers.end() ? Handler() : found->second;
}

} // namespace melorune
