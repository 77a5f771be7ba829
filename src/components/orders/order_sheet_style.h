#pragma once

#include "toolkit/views.h"

// The look that the order sheet's sections share, also those of transport and drivers.
namespace OrderSheetStyle {

/// The status colours that the order sheet uses beside its monochrome.
inline constexpr QColor red = argb(0xFFF44336);
inline constexpr QColor orange = argb(0xFFFF9800);
inline constexpr QColor darkOrange = argb(0xFFFB8C00);
inline constexpr QColor deepOrange = argb(0xFFF57C00);
inline constexpr QColor green = argb(0xFF4CAF50);
inline constexpr QColor amber = argb(0xFFFFA000);

View leadingIcon(Glyph glyph, QColor color = {});
View trailingChevron();
TextStyle sectionLabelStyle();
/// A caption above a section.
View sectionLabel(const QString& text);
TextStyle subSheetTitleStyle();
/// The fill of chips and badges.
QColor surfaceMuted();
/// A word or two on a muted pill.
View badge(const QString& text);
/// An icon in a rounded square, as rows of the sheet lead with.
View iconBox(Glyph glyph, double size = 36, QColor fill = {}, QColor ink = {});
/// The top of a sheet opened from the order sheet: its icon, its title and a line beneath.
View subSheetHeader(View icon, const QString& title, const QString& subtitle);

} // namespace OrderSheetStyle
