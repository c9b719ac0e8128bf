#pragma once

#include "services/plugins/IPlugin.h"
#include "services/plugins/SigninOffer.h"

#include <cstdint>
#include <optional>

namespace melorune {

/// The daily sign-in streak and the count of today's launches, both kept in the stored state alone.
class CSigninPlugin : public IPlugin {
public:
    static constexpr std::string_view kKind = pluginKind::kSignin;

    /// Counts a launch.
    CSigninPlugin();

    std::string_view GetKind() const override { return kKind; }
    void onAwake() override { GoonGame(); }

    /// Today's reward; none once it has been claimed.
    std::optional<SigninOffer> RequestSingin() const;
    /// Pays that day's reward and stores the streak.
    void OnSingin(int day);
    /// The reward of a streak day.
    static SigninOffer Landing(int day);

    /// Today's launches and wake-ups.
    int GetGameTimes() const;
    bool isViewdHall() const;

private:
    enum class Gap { SameDay, NextDay, Longer };

    static Gap checkSingin(std::int64_t since);
    static void GoonGame();
};

} // namespace melorune
