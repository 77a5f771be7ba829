#pragma once

#include "components/driver_map/driver_map_flow.h"
#include "services/design/orvanta_bottom_sheet.h"

/// The order's drivers on a map. Picking one there, or in the list it opens, shows his road and his job's figures,
/// and hands a free driver on to the order sheet's selection.
class DriverMapSheet final : public Sheet {
public:
    explicit DriverMapSheet(DriverMapOpening opening);

    void dispose() override;
    View build() override;

    const std::shared_ptr<DriverMapFlow>& flow() const { return m_flow; }

private:
    View buildHeader(const std::vector<Json>& drivers) const;
    View buildMap(const std::vector<Json>& drivers);
    View buildSelection();
    View buildListButton(const std::vector<Json>& drivers);
    std::vector<MapMarker> markers(const std::vector<Json>& drivers) const;

    void tapMarker(const QString& key);
    void selectShownDriver();
    void showDriverList();

    const std::shared_ptr<DriverMapFlow> m_flow;
    /// Closes with the map, since what it picks shows there.
    std::weak_ptr<Sheet> m_driverList;
};

/// Every driver of the order's list, those without a position too; a free one picked here is picked on the map.
class DriverListSheet final : public Sheet {
public:
    explicit DriverListSheet(std::shared_ptr<DriverMapFlow> flow);

    View build() override;

private:
    View buildCard(const Json& driver, const EstimateContext& context);
    void pick(Json driver);

    const std::shared_ptr<DriverMapFlow> m_flow;
};

/// Opens the map beside the order sheet, without waiting for it.
std::shared_ptr<DriverMapSheet> showExpandedDriverMap(DriverMapOpening opening);
