#pragma once

#include "components/catalogue/catalogue.h"
#include "components/display/display_settings.h"
#include "components/shell/shell.h"

/// The parts that the catalogue page shows, and its ways into the neighbouring features.
struct CataloguePage {
    std::shared_ptr<Catalogue> catalogue;
    std::shared_ptr<Session> session;
    std::shared_ptr<DisplaySettings> display;
    std::shared_ptr<Shell> shell;

    /// Called while building, so it can watch() what it reads.
    std::function<bool(qint64 id)> isFavorite;
    std::function<void(qint64 id)> onToggleFavorite;
    std::function<void(Json product)> onOpenProduct;
    std::function<View()> buildHeaderCartButton;
};

View buildHomePage(CataloguePage page);
