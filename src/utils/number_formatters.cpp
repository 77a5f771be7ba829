#include "utils/number_formatters.h"

#include <cmath>

namespace {

constexpr int germanStyle = 1;
int numberFormatStyleIndex = 0;

QString fixedPointText(double magnitude, int fractionDigits) {
    // Libraries differ on exact halves, so one is moved just past the middle. In binary, these are the odd multiples
    // of 2^-(fractionDigits + 1).
    const bool isHalfway = std::fmod(std::ldexp(magnitude, fractionDigits + 1), 2.0) == 1.0;
    return QString::number(isHalfway ? std::nextafter(magnitude, INFINITY) : magnitude, 'f', fractionDigits);
}

} // namespace

void setNumberFormatStyleIndex(int index) {
    numberFormatStyleIndex = index;
}

QString formatFixed(double value, int fractionDigits) {
    return (value < 0 ? "-" : "") + fixedPointText(std::abs(value), fractionDigits);
}

QString formatNumberUS(double value, int fractionDigits) {
    if (!std::isfinite(value))
        return QString::number(value);

    const bool isGerman = numberFormatStyleIndex == germanStyle;
    QString text = fixedPointText(std::abs(value), fractionDigits);
    const qsizetype integerDigits = fractionDigits > 0 ? text.indexOf('.') : text.size();
    if (isGerman)
        text.replace('.', ',');
    for (qsizetype position = integerDigits - 3; position > 0; position -= 3)
        text.insert(position, isGerman ? u'.' : u',');
    return value < 0 ? '-' + text : text;
}

QString formatCurrencyUsd(double value) {
    return '$' + formatNumberUS(value);
}
