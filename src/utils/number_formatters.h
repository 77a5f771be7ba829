#pragma once

#include <QString>

/// Chooses the separators for the whole program: 1 gives "1.234,56", any other value "1,234.56".
void setNumberFormatStyleIndex(int index);

/// Grouped in thousands, with the separators in force. An exact half rounds away from zero.
QString formatNumberUS(double value, int fractionDigits = 2);

/// "1234.50", whatever the separators in force.
QString formatFixed(double value, int fractionDigits = 2);

/// "$1,234.56", and "$-5.00" below zero.
QString formatCurrencyUsd(double value);
