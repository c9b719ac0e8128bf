#pragma once

#include "ui/screens/play/ResultPage.h"

namespace melorune {

/// The page that ends every hall challenge: the run's speed, and how many players it beats.
class UIHallPass : public ResultPage {
public:
    UIHallPass();

    bool init() override;

    /// Congratulates on a world record.
    void delayNewWorldRecord(float delay);

private:
    void bindRankButtons();
    void showResult() override;
    void showRank();
    void calWordSpace();
    void observerLevelUpAndFen();
    void reportBackKey(bool fromBackKey) const override;
};

} // namespace melorune
