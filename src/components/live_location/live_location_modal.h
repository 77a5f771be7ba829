#pragma once

#include "components/live_location/live_location_flow.h"
#include "services/design/orvanta_bottom_sheet.h"

/// The assigned driver on a map, with the order's delivery point and the drivers around, kept up to date.
class LiveLocationModal final : public Sheet {
public:
    explicit LiveLocationModal(LiveLocationOrder order);

    void initState() override;
    void dispose() override;
    View build() override;

    const LiveLocationFlow& flow() const { return *m_flow; }

private:
    View buildHeader();
    View buildMap() const;
    std::vector<MapMarker> markers() const;

    std::shared_ptr<LiveLocationFlow> m_flow;
};

/// Opens the sheet beside the order's, without waiting for it.
void showLiveLocation(LiveLocationOrder order);
