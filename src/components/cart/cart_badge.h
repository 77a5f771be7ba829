#pragma once

#include "toolkit/view/state.h"

/// The number of items on the header's cart button.
class CartBadge : public Model {
public:
    qint64 cartItemCount() const { return m_cartItemCount; }

    /// Falls back to the last count that the backend gave.
    Task<> loadCartCount();
    /// A burst of changes gives one reload.
    void onCartChanged();

private:
    qint64 m_cartItemCount = 0;
    Timer m_cartReloadTimer;
};
