#pragma once

#include "components/display/display_settings.h"
#include "components/product/variant_rules.h"
#include "toolkit/view/graphics.h"

/// "2,400 kg" or "2.50 kg".
QString quantityText(Hundredths quantity, const QString& unit, const DisplaySettings& display);

/// Why that quantity cannot be ordered; empty when it can.
QString objectionText(Hundredths quantity, const Variant& variant, const DisplaySettings& display);

/// A field in which typed digits are hundredths, between buttons that step by one unit within the variant's limits.
struct QuantityField : View {
    struct Options {
        Hundredths quantity = 0;
        const Variant& variant;
        const DisplaySettings& display;
        std::function<void(Hundredths)> onChanged;
        Callback onSubmitted;
    };

    explicit QuantityField(const Options& options);
};

/// A round button that stays in the background, also while it is disabled.
View buildQuietButton(Icon icon, const QString& name, Callback onPressed);

/// What is wrong with a quantity, in red; nothing for an empty text.
View buildObjection(const QString& text);
