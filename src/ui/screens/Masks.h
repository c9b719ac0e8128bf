#pragma once

#include "ui/UIDialog.h"

namespace melorune {

/// Covers the screen with a spinner while a purchase is under way. The back key does not close it.
class UIMaskLoading : public UIDialog {
public:
    bool init() override { return openLayout("loading.csb"); }
    void popFromUIStack(bool& allow, bool fromBackKey) override { allow = !fromBackKey; }
};

/// Dims the screen and blocks its touches. Whoever opens it removes it.
class UIGrayBG : public UIDialog {
public:
    bool init() override;
};

} // namespace melorune
