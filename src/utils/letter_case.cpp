#include "utils/letter_case.h"

namespace {

bool isGreek(QChar letter) {
    const char16_t code = letter.unicode();
    return (code >= 0x0370 && code <= 0x03FF) || (code >= 0x1F00 && code <= 0x1FFF);
}

/// Tonos and the polytonic accents and breathings; the diaeresis (U+0308) is not among them.
bool isGreekAccent(QChar mark) {
    switch (mark.unicode()) {
    case 0x0300: // varia
    case 0x0301: // tonos, oxia
    case 0x0313: // psili
    case 0x0314: // dasia
    case 0x0342: // perispomeni
        return true;
    default: return false;
    }
}

} // namespace

QString allCaps(const QString& text) {
    const QString decomposed = text.toUpper().normalized(QString::NormalizationForm_D);
    QString caps;
    caps.reserve(decomposed.size());
    bool followsGreekLetter = false;
    for (const QChar character : decomposed) {
        const bool isMark = character.isMark();
        if (isMark && followsGreekLetter && isGreekAccent(character))
            continue;
        if (!isMark)
            followsGreekLetter = isGreek(character);
        caps += character;
    }
    return caps.normalized(QString::NormalizationForm_C);
}
