/*
 * Reads the message count afresh from `NativeUtils` on entry and on each update, and shows it if
 * there is a view.
 */
#include "services/online/MessageSDKPresentor.h"

#include "platform/NativeUtils.h"

namespace melorune {

int MessageSDKPresentor::MessageSDKData::getMessageCount() {
    return NativeUtils::getMessageCount();
}

void MessageSDKPresentor::onEnter() {
    if (m_view != nullptr) {
        m_view->showMessage(MessageSDKData::getMessageCount());
    }
}

} // namespace melorune
