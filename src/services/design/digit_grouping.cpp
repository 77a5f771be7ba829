#include "services/design/digit_grouping.h"

QString applyMask(const QString& characters, const QString& mask) {
    QString shown;
    qsizetype used = 0;
    for (const QChar place : mask) {
        if (used == characters.size())
            break;
        shown += place == '#' ? characters[used++] : place;
    }
    return shown;
}

QString groupCharacters(const QString& characters, int groupSize) {
    QStringList groups;
    for (qsizetype start = 0; start < characters.size(); start += groupSize)
        groups << characters.mid(start, groupSize);
    return groups.join(' ');
}

QString digitsOf(const QString& text) {
    QString digits;
    std::ranges::copy_if(text, std::back_inserter(digits), [](QChar c) { return c >= '0' && c <= '9'; });
    return digits;
}

InputFormatter InputFormatters::rewrite(std::function<QString(const QString&)> format) {
    return [format = std::move(format)](const TextValue&, const TextValue& edited) {
        return TextValue::withCursorAtEnd(format(edited.text));
    };
}
