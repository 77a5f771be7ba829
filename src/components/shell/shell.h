#pragma once

#include "services/design/orvanta_bottom_sheet.h"

/// What the pages know of the window around them.
class Shell : public Model {
public:
    QSize windowSize{1800, 1200};

    bool isWideScreen() const { return windowSize.width() > 900; }
    /// That share of the window's height, as a sheet's limit.
    double heightShare(double share) const { return share * windowSize.height(); }

    /// Whether a sheet that was opened through showSheet() is up.
    bool isSheetOpen() const { return m_openSheets > 0; }
    Task<> showSheet(std::shared_ptr<Sheet> sheet, SheetOptions options = {});
    void openSheet(std::shared_ptr<Sheet> sheet, SheetOptions options = {});

private:
    int m_openSheets = 0;
};

enum class MessageKind { Success, Error };

/// A banner over the whole window, whichever sheet asks for it.
void showBottomMessage(const QString& message, MessageKind kind = MessageKind::Success);
