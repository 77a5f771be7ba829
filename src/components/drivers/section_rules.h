#pragma once

#include "toolkit/json.h"

// The sections of a driver's vehicle, as the driver record describes them in one of several ways.

/// Free (true), occupied (false) or not known, for each section the record tells of; empty when it tells of none.
using SectionStates = std::vector<std::optional<bool>>;

SectionStates driverSectionStates(const Json& driver);
/// The free sections that a "vehicle_sections" value declares; only an explicit free flag counts.
std::optional<qint64> freeSectionsFromLayout(const Json& layout);
/// The record's section count, never below 0.
std::optional<qint64> driverSectionCount(const Json& driver);
std::optional<qint64> driverFreeSectionCount(const Json& driver);
bool driverHasSections(const Json& driver, std::optional<qint64> sectionCount);
/// "Sections: 4 • Free: 1" and its shorter forms; empty for a vehicle that is not sectioned.
QString driverSectionsDetail(const Json& driver);

/// What the capacity sheet shows of the sections, worked out once when it opens.
struct SectionFigures {
    qint64 sectionCount = 0;
    qint64 freeCount = 0;
    qint64 occupiedCount = 0;
    /// One per section.
    SectionStates shown;
    /// Sections that are free or not known, in order.
    std::vector<qint64> selectable;
    bool showsSections = false;
    bool showsChoice = false;
};

SectionFigures sectionFigures(const Json& driver);
