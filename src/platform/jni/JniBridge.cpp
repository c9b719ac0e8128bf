/*
 * Calls static Java methods, named by class, method and signature, through JNI. Each request gets
 * the environment of its thread, attaching the thread if need be, opens a frame for local
 * references and looks the method up. `call()` then converts the arguments, and the type of a
 * neutral result selects the JNI function to use. No environment, no such method and a thrown
 * exception all end in an empty optional.
 */
#include "platform/jni/JniBridge.h"

#include "platform/Utf16.h"

namespace melorune {
namespace {

// Room that the frame reserves in advance: a class that is looked up, each text or array argument
// and an object result take one reference each.
constexpr jint kLocalReferenceCount = 16;

/// Frees every local reference that is made while it lives.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv& env) : m_env(env) { m_env.PushLocalFrame(kLocalReferenceCount); }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    // Null, because no reference has to outlive the frame: results are C++ values by then. This is
    // one of the few JNI functions that may run while an exception is pending, as one can be at
    // the end of `call()`.
    ~LocalFrame() { m_env.PopLocalFrame(nullptr); }

private:
    JNIEnv& m_env;
};

/// Set for a thread that we attached.
struct Attachment {
    // Runs as the thread ends. For a thread that was already known to the machine the pointer is
    // still null, and detaching is left to whoever attached it.
    ~Attachment() {
        if (machine != nullptr) {
            machine->DetachCurrentThread();
        }
    }

    JavaVM* machine = nullptr;
};

thread_local Attachment attachment;

// Fills the jvalue member that belongs to the argument's type, so the method's signature has to
// name the same type: a `std::int32_t` sets `i` and needs an "I". The texts and arrays made here
// are local references, which the caller's frame frees.
struct ToJava {
    JNIEnv& env;

    jvalue operator()(bool flag) const { return {.z = static_cast<jboolean>(flag)}; }
    jvalue operator()(std::int32_t number) const { return {.i = number}; }
    jvalue operator()(std::int64_t number) const { return {.j = number}; }
    jvalue operator()(float number) const { return {.f = number}; }
    jvalue operator()(double number) const { return {.d = number}; }
    jvalue operator()(const std::string& text) const { return {.l = toJavaString(env, text)}; }
    // Neither this nor a `JavaObject` holds a reference that could be passed on, so both reach
    // Java as null.
    jvalue operator()(std::monostate) const { return {.l = nullptr}; }
    jvalue operator()(JavaObject) const { return {.l = nullptr}; }

    jvalue operator()(const std::vector<std::int16_t>& samples) const {
        const auto count = static_cast<jsize>(samples.size());
        jshortArray array = env.NewShortArray(count);
        env.SetShortArrayRegion(array, 0, count, samples.data());
        return {.l = array};
    }

    jvalue operator()(const std::vector<std::int8_t>& bytes) const {
        const auto count = static_cast<jsize>(bytes.size());
        jbyteArray array = env.NewByteArray(count);
        env.SetByteArrayRegion(array, 0, count, bytes.data());
        return {.l = array};
    }
};

/// Calls a method whose result has the type of the value that is visited.
struct Invoke {
    JNIEnv& env;
    jclass owner;
    jmethodID method;
    const jvalue* arguments;

    JavaValue operator()(bool) const { return env.CallStaticBooleanMethodA(owner, method, arguments) != 0; }
    JavaValue operator()(std::int32_t) const { return env.CallStaticIntMethodA(owner, method, arguments); }
    JavaValue operator()(std::int64_t) const { return env.CallStaticLongMethodA(owner, method, arguments); }
    JavaValue operator()(float) const { return env.CallStaticFloatMethodA(owner, method, arguments); }
    JavaValue operator()(double) const { return env.CallStaticDoubleMethodA(owner, method, arguments); }

    JavaValue operator()(std::monostate) const {
        env.CallStaticVoidMethodA(owner, method, arguments);
        return {};
    }

    JavaValue operator()(const std::string&) const {
        auto* const text = static_cast<jstring>(env.CallStaticObjectMethodA(owner, method, arguments));
        // JNI does not allow string functions while an exception is pending, so the text is then
        // taken as null. The empty string that results is discarded by `call()`.
        return fromJavaString(env, env.ExceptionCheck() ? nullptr : text);
    }

    // Catches the alternatives without an overload of their own, arrays included, because a plain
    // overload wins over a template. Only whether the object was null is kept.
    JavaValue operator()(const auto& /*anyOtherObject*/) const {
        return JavaObject{.isNull = env.CallStaticObjectMethodA(owner, method, arguments) == nullptr};
    }
};

} // namespace

JniBridge::JniBridge(JavaVM& machine) : m_machine(machine) {
    if (JNIEnv* const env = environment()) {
        jclass found = env->FindClass(std::string(kNativeUtilClass).c_str());
        env->ExceptionClear();
        // The local reference dies when the library has been loaded and is no use to other
        // threads, so a global one is kept. If the class was not found this stays null, and each
        // of its methods counts as missing.
        m_appClass = static_cast<jclass>(env->NewGlobalRef(found));
    }
}

bool JniBridge::has(const JavaMethod& method) {
    JNIEnv* const env = environment();
    if (env == nullptr) {
        return false;
    }
    const LocalFrame frame(*env);
    return find(*env, method).method != nullptr;
}

std::optional<JavaValue> JniBridge::call(const JavaMethod& method, std::span<const JavaValue> arguments) {
    JNIEnv* const env = environment();
    if (env == nullptr) {
        return std::nullopt;
    }
    const LocalFrame frame(*env);
    const Target target = find(*env, method);
    if (target.method == nullptr) {
        return std::nullopt;
    }
    // JNI reads this array by the signature alone, so the arguments have to match it in number,
    // order and type.
    std::vector<jvalue> values;
    for (const JavaValue& argument : arguments) {
        values.push_back(std::visit(ToJava{*env}, argument));
    }
    // The neutral result serves only as a type tag: if it holds a `std::int32_t`,
    // `CallStaticIntMethodA` is used.
    const JavaValue result =
        std::visit(Invoke{*env, target.owner, target.method, values.data()}, neutralResult(method.signature));
    if (!env->ExceptionCheck()) {
        return result;
    }
    if (attachment.machine != nullptr) {
        // On a thread of our own there is no Java code to catch it.
        env->ExceptionDescribe();
        env->ExceptionClear();
    }
    return std::nullopt;
}

// `GetEnv` reports a detached thread only until it has been attached, so each thread is attached
// once. As a daemon it does not hold up the machine's shutdown. A pending exception also gives
// null, because most JNI functions must not be called then.
JNIEnv* JniBridge::environment() const {
    void* found = nullptr;
    if (m_machine.GetEnv(&found, JNI_VERSION_1_6) == JNI_EDETACHED &&
        m_machine.AttachCurrentThreadAsDaemon(&found, nullptr) == JNI_OK) {
        // Has the thread detached when it ends, and tells `call()` that no Java code waits above
        // it.
        attachment.machine = &m_machine;
    }
    auto* const env = static_cast<JNIEnv*>(found);
    return env != nullptr && !env->ExceptionCheck() ? env : nullptr;
}

// `environment()` has ruled out an earlier exception, so the clearing at the end can only drop one
// that this lookup raised.
JniBridge::Target JniBridge::find(JNIEnv& env, const JavaMethod& method) const {
    Target target;
    target.owner = method.className == kNativeUtilClass
                       ? m_appClass
                       : env.FindClass(std::string(method.className).c_str());
    if (target.owner != nullptr) {
        target.method = env.GetStaticMethodID(target.owner, std::string(method.name).c_str(),
                                              std::string(method.signature).c_str());
    }
    // A failed lookup raises an error in Java, but is none to us.
    env.ExceptionClear();
    return target;
}

std::string fromJavaString(JNIEnv& env, jstring text) {
    if (text == nullptr) {
        return {};
    }
    // The length counts UTF-16 units, so an emoji outside the basic plane takes two. The region is
    // copied, which leaves nothing to release.
    std::vector<jchar> units(static_cast<std::size_t>(env.GetStringLength(text)));
    env.GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());
    return toUtf8(std::u16string(units.begin(), units.end()));
}

jstring toJavaString(JNIEnv& env, std::string_view text) {
    const std::u16string units = toUtf16(text);
    // jchar and char16_t are distinct types of the same 16 bits, hence the cast. The length is
    // passed along, so a zero inside the text does not end it.
    return env.NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

} // namespace melorune
