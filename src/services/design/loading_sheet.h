#pragma once

#include "services/design/orvanta_bottom_sheet.h"

/// A sheet that only waits: a spinner that the user cannot dismiss. It lives as long as this object, so that the flow
/// that opened it closes it on every path, also when the screen it waits for has gone.
class LoadingSheet {
public:
    LoadingSheet();
    ~LoadingSheet();
    Q_DISABLE_COPY_MOVE(LoadingSheet)

    void close() const;
    /// So that the screen it waits for can close it when that screen goes.
    const std::shared_ptr<Sheet>& sheet() const { return m_sheet; }

private:
    std::shared_ptr<Sheet> m_sheet;
};
