#pragma once

#include "services/plugins/SigninOffer.h"
#include "ui/cards/UIItem.h"

namespace melorune {

/// Leads to the diamond store while the first purchase counts double.
class ItemFirstCharge : public UIItem {
public:
    bool init() override;
    void Notify(Payload record) override;
};

/// Today's sign-in reward. Once claimed it has the home page remove it.
class ItemSignIn : public UIItem {
public:
    bool init() override;
    /// Takes a `HomePageInfo`.
    void Notify(Payload record) override;

private:
    void claim();

    SigninOffer m_offer;
};

class ItemTaskInvite : public UIItem {
public:
    bool init() override;
    void Notify(Payload record) override;

private:
    static void _shareLogic();
};

class ItemHomeFeedback : public UIItem {
public:
    bool init() override;
    void Notify(Payload record) override;
};

/// A card that only informs.
class ItemNotice : public UIItem {
public:
    bool init() override { return loadCard("card_notice.csb"); }
};

} // namespace melorune
