/*
 * Builds a table from method names to functions once, in the constructor, and answers every bridge
 * call by a lookup in it. Facts are values fixed at construction, while answers that can change
 * are worked out on each call. Requests are posted to the director and return an empty value at
 * once, so their work never runs inside the caller's own call. The table is installed as the
 * bridge only when it is complete, and the device facts need the engine's store and files to be
 * ready before that.
 */
#include "host/DesktopJava.h"

#include "engine/io/Files.h"
#include "engine/io/Store.h"
#include "engine/io/Text.h"
#include "engine/scene/Director.h"
#include "host/Version.h"

#include <sys/utsname.h>

#include <cstdlib>
#include <random>

namespace melorune {
namespace {

constexpr std::string_view kUserIdKey = "host.userId";
constexpr int kBucketCount = 100;
constexpr const char* kNetworkUp = "1";
constexpr const char* kNetworkDown = "0";

// Throws if the argument is absent or is not a text; nothing here catches it.
const std::string& textAt(const std::vector<JavaValue>& arguments, std::size_t index) {
    return std::get<std::string>(arguments.at(index));
}

// The number is cast without a range check, so a value outside the enumeration reaches the code
// that uses it.
template <typename Enum>
Enum firstAs(const std::vector<JavaValue>& arguments) {
    return static_cast<Enum>(std::get<int>(arguments.at(0)));
}

/// 32 hexadecimal digits that stay with the profile. The seeded generator would give different players the
/// same.
std::string userId() {
    engine::Store& store = engine::store();
    if (!store.contains(kUserIdKey)) {
        std::random_device entropy;
        store.setString(kUserIdKey,
                        engine::format("%08x%08x%08x%08x", entropy(), entropy(), entropy(), entropy()));
        // Written out at once, so that the id survives even if the program ends abruptly.
        store.flush();
    }
    return store.getString(kUserIdKey);
}

// Maps an id to 0 to 99, and the same id always to the same number. For "ab", 'a' (97) gives 97,
// and then (97 * 31 + 98) % 100 gives 5. The remainder is taken at each digit, which keeps the
// product small however long the id is.
int bucketOf(std::string_view id) {
    int bucket = 0;
    for (const unsigned char digit : id) {
        bucket = (bucket * 31 + digit) % kBucketCount;
    }
    return bucket;
}

// The variables are asked in the order of precedence that POSIX gives them. One that is set but
// empty counts as not set, and with none the result is empty, which `parseLocale` reads as
// English.
std::string desktopLocale() {
    for (const char* const variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* const value = std::getenv(variable); value != nullptr && *value != '\0') {
            return value;
        }
    }
    return {};
}

struct Locale {
    std::string language;
    std::string country;
};

/// Reads a name such as "pt_BR.UTF-8"; one that names no language is English.
Locale parseLocale(const std::string& name) {
    // Cuts the encoding and the modifier: "pt_BR.UTF-8" becomes "pt_BR", and "sr_RS@latin" becomes
    // "sr_RS".
    const std::string plain = name.substr(0, name.find_first_of(".@"));
    if (plain.empty() || plain == "C" || plain == "POSIX") {
        return {"en", "US"};
    }
    const std::vector<std::string> parts = engine::split(engine::replaceAll(plain, "-", "_"), '_');
    // Takes the last part as the country, so that a script in the middle is passed over:
    // "zh_Hant_TW" gives "zh" and "TW". A bare "fr" has an empty country.
    return {parts.front(), parts.size() > 1 ? parts.back() : ""};
}

/// A remote value as the type of `fallback`, which is what a text that is no number gives.
JavaValue convert(const RemoteValue& value, const JavaValue& fallback) {
    std::string text;
    if (const bool* const flag = std::get_if<bool>(&value)) {
        // A flag becomes a digit rather than a word, so that it can also be read as a number
        // below.
        text = *flag ? "1" : "0";
    } else if (const double* const number = std::get_if<double>(&value)) {
        // Fifteen significant digits keep whole numbers free of a fraction and hide rounding
        // noise: 3.0 becomes "3" and 0.1 stays "0.1".
        text = engine::format("%.15g", *number);
    } else {
        text = std::get<std::string>(value);
    }

    if (std::holds_alternative<std::string>(fallback)) {
        return text;
    }
    // From here on the fallback is not a text, so the value has to be a number whatever type is
    // wanted.
    const std::optional<double> number = engine::parseDouble(text);
    if (!number) {
        return fallback;
    }
    if (std::holds_alternative<bool>(fallback)) {
        return *number != 0;
    }
    if (std::holds_alternative<double>(fallback)) {
        return *number;
    }
    // The first branch is wrapped because both branches of the conditional must share one type;
    // otherwise the int would be widened and the answer would hold the wrong type.
    return std::holds_alternative<int>(fallback) ? JavaValue(engine::toInt(text)) : engine::toInt64(text);
}

} // namespace

DesktopJava::DesktopJava(const Settings& settings, Notices& notices)
    : m_settings(settings), m_notices(notices), m_providers(settings, notices) {
    addDevice();
    addSound();
    addRemoteConfiguration();
    addApp();
    addStoreAndAds();
    addSocial();
    // Comes last because calls may arrive from other threads as soon as the bridge is installed.
    install(this);
}

DesktopJava::~DesktopJava() {
    // Withdraws the bridge while the table and the providers still exist, since members are
    // destroyed after this body.
    install(nullptr);
}

bool DesktopJava::has(const JavaMethod& method) {
    return method.className == kNativeUtilClass && m_methods.contains(method.name);
}

std::optional<JavaValue> DesktopJava::call(const JavaMethod& method, std::span<const JavaValue> arguments) {
    if (!has(method)) {
        return std::nullopt;
    }
    // Uses `at`, which cannot add an entry as the index operator would, so the table stays
    // unchanged while several threads read it.
    return m_methods.at(method.name)({arguments.begin(), arguments.end()});
}

void DesktopJava::addFact(std::string_view name, const JavaValue& value) {
    // The map stores only a view of the name, so names must outlive this object; string literals
    // do. The value is copied, and later changes to its source do not show.
    m_methods[name] = [value](const Arguments&) { return value; };
}

void DesktopJava::addRequest(std::string_view name, std::function<void(const Arguments&)> work) {
    m_methods[name] = [work = std::move(work)](const Arguments& arguments) {
        // The arguments are copied into the posted work, because the caller's own are gone by the
        // time it runs.
        engine::director().post([work, arguments] { work(arguments); });
        return JavaValue();
    };
}

void DesktopJava::addRequest(std::string_view name, void (Providers::*work)()) {
    addRequest(name, [this, work](const Arguments&) { (m_providers.*work)(); });
}

void DesktopJava::addDevice() {
    const std::string id = userId();
    addFact("getUUID", id);
    // The first 16 of the 32 digits, so this id also stays with the profile.
    addFact("getAndroidId", id.substr(0, id.size() / 2));
    addFact("getAndroidIdLast", bucketOf(id));

    const Locale locale = parseLocale(m_settings.locale.empty() ? desktopLocale() : m_settings.locale);
    addFact("getLanguageCode", locale.language);
    addFact("getCountryCode", locale.country);
    addFact("getMcc", m_settings.mobileCountryCode);
    addFact("getNetWork", m_settings.online ? kNetworkUp : kNetworkDown);
    addFact("isNetworkAvailable", m_settings.online);

    utsname system{};
    uname(&system);
    addFact("getBrand", std::string(system.sysname));
    addFact("getOSVersion", std::string(system.release));
    addFact("getHardware", std::string(system.machine));
    for (const char* const name : {"getModel", "getDevice", "getProduct", "getChannel"}) {
        addFact(name, "desktop");
    }

    addFact("getpkName", "melorune");
    addFact("getVersionCode", std::to_string(kVersionCode));
    addFact("getVersionName", kVersionName);
    const std::string& profile = engine::files().writablePath();
    // The last character is cut off without being looked at, so the path has to end in its
    // separator.
    addFact("getFilesDir", profile.substr(0, profile.size() - 1));
}

void DesktopJava::addSound() {
    addFact("getAssetManager", JavaObject{.isNull = false});
    addFact("getPhoneCfg", m_settings.audioTable);

    // Ties a getter and a setter to one key of the store. The getter reads the store on each call,
    // and the setter saves before it returns the value it was given.
    const auto addStored = [this](std::string_view getter, std::string_view setter, std::string_view key) {
        m_methods[getter] = [key](const Arguments&) { return engine::store().getInt(key); };
        m_methods[setter] = [key](const Arguments& arguments) {
            engine::store().setInt(key, std::get<int>(arguments.at(0)));
            engine::store().flush();
            return arguments.at(0);
        };
    };
    addStored("getUserEnableMix", "setUserEnableMix", "host.userEnableMix");
    addStored("getDecodeSimpleTime", "setDecodeSimpleTime", "host.decodeTime");
}

void DesktopJava::addRemoteConfiguration() {
    for (const char* const name :
         {"getStringValue", "getIntValue", "getLongValue", "getBooleanValue", "getDoubleValue"}) {
        // The arguments are a kind, a section, the key and the fallback.
        m_methods[name] = [this](const Arguments& arguments) {
            // The five names can share this body because the fallback carries the wanted type. A
            // key that is not in the settings gives the fallback back untouched.
            const auto value = m_settings.remote.find(textAt(arguments, 2));
            return value == m_settings.remote.end() ? arguments.back()
                                                    : convert(value->second, arguments.back());
        };
    }
}

void DesktopJava::addApp() {
    addRequest("toastTip", [this](const Arguments& arguments) { m_notices.toast(textAt(arguments, 0)); });
    addRequest("restartApp", [this](const Arguments&) {
        // Set before the loop is asked to end, so that it can be read once the loop has stopped.
        m_restartRequested = true;
        engine::director().requestQuit();
    });
    addRequest("doRateUs", &Providers::rate);
    addRequest("showFeedback", [this](const Arguments& arguments) {
        m_providers.askForFeedback(std::get<bool>(arguments.at(0)));
    });
    addRequest("sendEmail", [this](const Arguments& arguments) {
        m_providers.sendMail(textAt(arguments, 0), textAt(arguments, 1), textAt(arguments, 2));
    });

    addFact("isMessageSDKEnable", !m_settings.inboxMessage.empty());
    // Asked anew on each call, because the count can change while the game runs.
    m_methods["getMessageCountWithRedDot"] = [this](const Arguments&) {
        return m_providers.unreadMessages();
    };
    addRequest("startMessageBox", &Providers::openInbox);
}

void DesktopJava::addStoreAndAds() {
    m_methods["doAction"] = [this](const Arguments& arguments) {
        // Read before posting, so that a bad argument fails in the caller. Any action other than a
        // purchase lists the prices.
        const bool isPurchase = firstAs<StoreAction>(arguments) == StoreAction::Buy;
        engine::director().post(
            [this, isPurchase] { isPurchase ? m_providers.buy() : m_providers.listPrices(); });
        return JavaValue("pending");
    };
    m_methods["canAdShow"] = [this](const Arguments& arguments) {
        return m_providers.hasAds(firstAs<AdType>(arguments));
    };
    addRequest("showAd",
               [this](const Arguments& arguments) { m_providers.showAd(firstAs<AdType>(arguments)); });
}

void DesktopJava::addSocial() {
    for (const char* const name : {"isFacebookInstalled", "isMessengerInstalled", "isTwitterInstalled"}) {
        // One setting answers for all three apps: they count as installed unless sharing is
        // absent.
        addFact(name, m_settings.shares != Outcome::Absent);
    }
    addFact("isWeChatInstalled", m_settings.hasWeChat);
    addFact("getShareABTestType", m_settings.shareLayout);
    // Only the third argument is used; the others are ignored.
    addRequest("socialShare",
               [this](const Arguments& arguments) { m_providers.sharePicture(textAt(arguments, 2)); });
    addRequest("launchShareActivity", &Providers::shareScreen);
    for (const char* const name : {"energyShare", "inviteFriendsAtSetting", "inviteFriendsAtMainPage"}) {
        addRequest(name, &Providers::invite);
    }
    addRequest("selectImage", &Providers::pickPicture);

    addFact("hasGoogleGame", m_settings.gameServices != Outcome::Absent);
    m_methods["isSignedIn"] = [this](const Arguments&) { return m_providers.isSignedIn(); };
    addRequest("signIn", &Providers::signIn);
    addRequest("submitScore", &Providers::submitScore);
}

} // namespace melorune
