#pragma once

#include "platform/JavaBridge.h"

#include <functional>
#include <map>
#include <mutex>

namespace melorune {

using JavaArguments = std::vector<JavaValue>;

/// A Java side that records every call and answers as a test tells it to. It is the bridge in force while it
/// lives. A method that was given no answer is missing.
class FakeJava final : public JavaBridge {
public:
    using Handler = std::function<JavaValue(const JavaArguments&)>;

    FakeJava();
    ~FakeJava() override;

    /// Takes over again, and leaves the methods that it has no answer for to `behind`, which may be null.
    void standBefore(JavaBridge* behind);

    /// The value must have the method's type: `answer("canAdShow", true)`, `answer("getMcc", "262")`.
    void answer(const std::string& method, JavaValue value = {});
    void handle(const std::string& method, Handler handler);
    /// Answers one key of the remote configuration: `setRemote("con_score", 10)`.
    void setRemote(const std::string& key, JavaValue value);

    /// The arguments of each call of the method so far, answered or not.
    std::vector<JavaArguments> calls(std::string_view method) const;
    int count(std::string_view method) const;
    void clearCalls();

    bool has(const JavaMethod& method) override;
    std::optional<JavaValue> call(const JavaMethod& method, std::span<const JavaValue> arguments) override;

private:
    Handler handlerFor(std::string_view method, const JavaArguments& arguments) const;

    JavaBridge* m_behind = nullptr;
    mutable std::mutex m_mutex;
    std::map<std::string, Handler, std::less<>> m_handlers;
    std::map<std::string, JavaValue> m_remote;
    std::map<std::string, std::vector<JavaArguments>, std::less<>> m_calls;
};

} // namespace melorune
