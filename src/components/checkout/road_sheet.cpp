#include "components/checkout/road_sheet.h"

void RoadSheet::initState() {
    m_purchaseChanges = purchase().listen(action(&RoadSheet::onPurchaseChanged));
}

void RoadSheet::onPurchaseChanged() {
    if (purchase().stage() == Purchase::Stage::Ordering && !showsProgress())
        close();
    changed();
}
