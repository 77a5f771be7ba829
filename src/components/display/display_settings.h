#pragma once

#include "components/display/display_rules.h"
#include "toolkit/view/state.h"

/// How the user wants things shown. In every field "system" follows the device.
class DisplaySettings : public Model {
public:
    QString theme = "system";
    QString textSize = "system";
    QString language = "system";
    QString numberFormat = "system";
    QString currency = "system";
    QString distanceUnit = "system";
    QString weightUnit = "system";
    QString dateFormat = "system";
    /// From dollars to the display currency. For display only: every amount is charged in dollars.
    double exchangeRate = 1;

    /// Reads the stored settings and applies them.
    void loadAppearanceSettings();
    /// Puts the fields in force for everything on screen: theme, text size, language, separators and exchange rate.
    void apply();

    /// Of the texts that the client translates itself, the category names: "system" follows the computer only into the
    /// seven languages that the settings offer, and else gives English.
    QString resolveLanguage() const;
    QString resolveCurrency() const;
    QString resolveNumberFormat() const;
    QString resolveDistanceUnit() const;
    QString resolveDateFormat() const;
    bool resolvesToDark() const;

    /// Whether prices can also be shown in another currency than the dollars that are charged.
    bool convertsPrices() const { return exchangeRate != 1; }

    QString formatNumber(double value, int fractionDigits = 2) const;
    QString formatDollars(double dollars) const;
    /// In the display currency where there is a rate for it, else in dollars.
    QString formatPrice(double dollars) const;
    /// With the display currency's symbol; no exchange rate is applied.
    QString formatCurrency(double amount) const;
    QString formatDate(const std::optional<QDateTime>& time) const;
};
