#include "components/shell/shell.h"

#include "services/design/top_notification.h"

Task<> Shell::showSheet(std::shared_ptr<Sheet> sheet, SheetOptions options) {
    setState(m_openSheets, m_openSheets + 1);
    co_await OrvantaBottomSheet::show(std::move(sheet), std::move(options));
    setState(m_openSheets, m_openSheets - 1);
}

void Shell::openSheet(std::shared_ptr<Sheet> sheet, SheetOptions options) {
    spawn(showSheet(std::move(sheet), std::move(options)));
}

void showBottomMessage(const QString& message, MessageKind kind) {
    TopNotification::show({}, message,
        kind == MessageKind::Error ? NotificationType::Error : NotificationType::Success);
}
