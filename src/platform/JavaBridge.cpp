#include "platform/JavaBridge.h"

#include "platform/JniHelpers.h"
#include "platform/Utf16.h"

#include <array>
#include <atomic>

namespace melorune {
namespace {

/// By the index of the type in `JavaValue`.
constexpr std::array<std::string_view, std::variant_size_v<JavaValue>> kTypeSignatures{
    "V", "Z", "I", "J", "F", "D", "Ljava/lang/String;", "[S", "[B", "Ljava/lang/Object;"};

class NoJava final : public JavaBridge {
public:
    bool has(const JavaMethod&) override { return false; }
    std::optional<JavaValue> call(const JavaMethod&, std::span<const JavaValue>) override {
        return std::nullopt;
    }
};

constinit NoJava noJava;
// Constant initialization puts the pointer in place before any dynamic initializer runs, so even a
// static constructor may call `current()`.
constinit std::atomic<JavaBridge*> installed = &noJava;

} // namespace

JavaBridge& JavaBridge::current() {
    return *installed;
}

void JavaBridge::install(JavaBridge* bridge) {
    installed = bridge != nullptr ? bridge : &noJava;
}

// One `int` argument and an `int` result give "(I)I"; no arguments and `std::monostate` give
// "()V". Only the types count, not the values.
std::string javaSignature(std::span<const JavaValue> arguments, const JavaValue& result) {
    std::string signature = "(";
    for (const JavaValue& argument : arguments) {
        signature += kTypeSignatures[argument.index()];
    }
    return signature.append(")").append(kTypeSignatures[result.index()]);
}

JavaValue neutralResult(std::string_view signature) {
    // For "(ILjava/lang/String;)V" this leaves "V". Without a ")" the `npos + 1` wraps to 0 and
    // the whole text is taken as the type.
    const std::string_view result = signature.substr(signature.rfind(')') + 1);
    for (JavaValue value : {JavaValue(), JavaValue(false), JavaValue(0), JavaValue(std::int64_t{0}),
                            JavaValue(0.0f), JavaValue(0.0), JavaValue(std::string())}) {
        if (kTypeSignatures[value.index()] == result) {
            return value;
        }
    }
    return JavaObject{};
}

std::wstring JniHelpers::jniUtf8ToUnicode(std::string_view method, std::string_view className,
                                          std::string_view text) {
    if (!JavaBridge::current().has({method, "(Ljava/lang/String;)Ljava/lang/String;", className})) {
        return {};
    }
    const std::u16string units = toUtf16(text);
    // Each unit is widened by itself, so a character beyond U+FFFF takes two elements, even where
    // `wchar_t` has 32 bits.
    return {units.begin(), units.end()};
}

} // namespace melorune
