#pragma once

namespace melorune {

/// Feeds the home page's message button with the number of unread messages.
class MessageSDKPresentor {
public:
    class IMessageSDKView {
    public:
        virtual ~IMessageSDKView() = default;
        virtual void showMessage(int count) = 0;
    };

    struct MessageSDKData {
        static int getMessageCount();
    };

    /// The view may be null; otherwise it outlives the presenter.
    explicit MessageSDKPresentor(IMessageSDKView* view) : m_view(view) {}

    void onEnter();
    /// The Java side has new messages.
    void onUiUpdate() { onEnter(); }

private:
    IMessageSDKView* m_view;
};

} // namespace melorune
