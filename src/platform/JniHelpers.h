#pragma once

#include "platform/JavaBridge.h"

/// Calls into Java, named by their result. A missing method does nothing and gives 0, false or empty text.
namespace melorune::JniHelpers {

template <typename... Arguments>
void jniCommonVoidCall(std::string_view method, std::string_view className, const Arguments&... arguments) {
    callJavaClass<std::monostate>(className, method, arguments...);
}

template <typename... Arguments>
int jniCommonIntCall(std::string_view method, std::string_view className, const Arguments&... arguments) {
    return callJavaClass<int>(className, method, arguments...).value_or(0);
}

template <typename... Arguments>
bool jniCommonBoolCall(std::string_view method, std::string_view className, const Arguments&... arguments) {
    return callJavaClass<bool>(className, method, arguments...).value_or(false);
}

template <typename... Arguments>
float jniCommonFloatCall(std::string_view method, std::string_view className, const Arguments&... arguments) {
    return callJavaClass<float>(className, method, arguments...).value_or(0);
}

template <typename... Arguments>
std::string jniCommonStringCall(std::string_view method, std::string_view className,
                                const Arguments&... arguments) {
    return callJavaClass<std::string>(className, method, arguments...).value_or("");
}

/// One element for each UTF-16 unit of `text`. Empty when the class has no such method from text to text; the
/// method itself is not called.
std::wstring jniUtf8ToUnicode(std::string_view method, std::string_view className, std::string_view text);

} // namespace melorune::JniHelpers
