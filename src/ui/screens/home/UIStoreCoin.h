#pragma once

#include "analytics/records/CEonomyArchive.h"
#include "ui/screens/home/StoreDialog.h"

namespace melorune {

/// The gold store, which takes diamonds.
class UIStoreCoin : public StoreDialog {
public:
    bool init() override;

private:
    void buttonEvent(int pack);
    void showGold();

    CEonomyArchive m_economyRecord;
};

} // namespace melorune
