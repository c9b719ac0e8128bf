#pragma once

#include "platform/JavaBridge.h"

#include <jni.h>

namespace melorune {

/// The bridge into a real Java virtual machine. A thread that the machine does not know is attached at its
/// first call and detached when it ends.
///
/// An exception that a method throws stays pending for the Java code that called the library; until that has
/// seen it, every method counts as missing.
class JniBridge final : public JavaBridge {
public:
    /// To be made while the library is being loaded: only then is the app's class loader at hand.
    explicit JniBridge(JavaVM& machine);

    bool has(const JavaMethod& method) override;
    std::optional<JavaValue> call(const JavaMethod& method, std::span<const JavaValue> arguments) override;

private:
    struct Target {
        jclass owner = nullptr;
        jmethodID method = nullptr;
    };

    /// Null when this thread cannot call Java now.
    JNIEnv* environment() const;
    Target find(JNIEnv& env, const JavaMethod& method) const;

    JavaVM& m_machine;
    jclass m_appClass = nullptr;
};

/// Empty for null.
std::string fromJavaString(JNIEnv& env, jstring text);
jstring toJavaString(JNIEnv& env, std::string_view text);

} // namespace melorune
