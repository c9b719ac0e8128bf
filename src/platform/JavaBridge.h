#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace melorune {

/// The app's Java class that holds every method the library calls.
inline constexpr std::string_view kNativeUtilClass = "com/zorvan/util/NativeUtil";

/// A Java object of which the library needs to know only whether it is there.
struct JavaObject {
    bool isNull = true;

    bool operator==(const JavaObject&) const = default;
};

/// An argument or a result. A void method gives `std::monostate`; text is UTF-8, and a null string is empty.
using JavaValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string,
                               std::vector<std::int16_t>, std::vector<std::int8_t>, JavaObject>;

struct JavaMethod {
    std::string_view name;
    /// In JNI's notation, such as "(ILjava/lang/String;)V".
    std::string_view signature;
    std::string_view className = kNativeUtilClass;
};

/// The library's one way out to the app around it: static methods by name and signature. A real JVM stands
/// behind it, or the desktop host. Calls come from any thread.
class JavaBridge {
public:
    virtual ~JavaBridge() = default;

    virtual bool has(const JavaMethod& method) = 0;
    /// Nothing when there is no such method.
    virtual std::optional<JavaValue> call(const JavaMethod& method, std::span<const JavaValue> arguments) = 0;

    /// The bridge in force. While none is installed, it is one that has no methods.
    static JavaBridge& current();
    /// The caller keeps `bridge` alive until it installs another, or null.
    static void install(JavaBridge* bridge);
};

/// The JNI signature of a method that takes `arguments` and gives a value of the same type as `result`.
std::string javaSignature(std::span<const JavaValue> arguments, const JavaValue& result);

/// The zero, false, empty text or null object of the type that a method with this signature gives.
JavaValue neutralResult(std::string_view signature);

/// Calls a static method of `className` whose signature follows from the C++ types.
template <typename Result, typename... Arguments>
std::optional<Result> callJavaClass(std::string_view className, std::string_view name,
                                    const Arguments&... arguments) {
    const std::vector<JavaValue> values{JavaValue(arguments)...};
    const std::string signature = javaSignature(values, Result{});
    const std::optional<JavaValue> answer = JavaBridge::current().call({name, signature, className}, values);
    if (answer && std::holds_alternative<Result>(*answer)) {
        return std::get<Result>(*answer);
    }
    return std::nullopt;
}

/// Calls a method of the app's class, as in `callJava<int>("setUserEnableMix", 1)`, or
/// `callJava("audioQuit")` for a void one. Nothing when the method is missing.
template <typename Result = std::monostate, typename... Arguments>
std::optional<Result> callJava(std::string_view name, const Arguments&... arguments) {
    return callJavaClass<Result>(kNativeUtilClass, name, arguments...);
}

} // namespace melorune
