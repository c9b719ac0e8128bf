#pragma once

namespace melorune {

/// The "award" column of the sign-in table.
enum class SigninAward { None = 0, Lives = 1, Gold = 2, Exp = 3 };

/// The reward for one day of the sign-in streak.
struct SigninOffer {
    /// 1 to 7.
    int day = 0;
    SigninAward kind = SigninAward::None;
    int amount = 0;

    bool operator==(const SigninOffer&) const = default;
};

} // namespace melorune
