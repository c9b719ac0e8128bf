#pragma once

#include "services/plugins/IPlugin.h"

#include <optional>

namespace melorune {

/// Counts purchases, and opens the first-purchase offer and the second-launch reward when they are due.
class CRechargePlugin : public IPlugin {
public:
    static constexpr std::string_view kKind = pluginKind::kRecharge;

    std::string_view GetKind() const override { return kKind; }
    /// Opens an offer that is due, once the top bar is there.
    void Update(float dt) override;
    void onAwake() override { CheckRecharge(); }

    /// True until the player has bought something. The answer is also kept, as `SetFristRecharge` sets it.
    bool IsFristRecharge();
    void SetFristRecharge(bool firstPurchasePending) { m_firstPurchasePending = firstPurchasePending; }
    /// Counts a purchase and takes the first-purchase card off the home page.
    void AddRecharge();

    /// Runs the offer's schedule; true when the offer has become due.
    bool CheckRecharge();
    /// Opens the reward dialog on the day's second launch, once in a process.
    bool CheckSecondLoginReward();

private:
    static bool CheckGameTimes();

    /// The last answer of `IsFristRecharge`; nothing reads it.
    bool m_firstPurchasePending = false;
    bool m_offerDoneToday = false;
    bool m_rewardDialogShown = false;
    /// Seconds since the offer became due; none while it is not.
    std::optional<float> m_offerDueFor;
};

} // namespace melorune
