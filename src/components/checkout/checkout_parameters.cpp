#include "components/checkout/checkout_parameters.h"

#include "utils/number_formatters.h"

QString CheckoutParameters::formatCurrency(double amount) const {
    setNumberFormatStyleIndex(numberFormat == "de" ? 1 : 0);
    return formatCurrencyUsd(amount);
}
