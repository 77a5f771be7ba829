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
        // The caret stays behind the same letters and digits, whatever separators come or go around them, and
        // behind the separators that follow them when it was, so that Delete gets past one.
        const auto isKept = [](QChar character) { return character.isLetterOrNumber(); };
        const QString typedBefore = edited.text.left(edited.cursor);
        const auto before = std::ranges::count_if(format(typedBefore), isKept);
        const QString shown = format(edited.text);
        qsizetype cursor = 0;
        for (qsizetype passed = 0; passed < before && cursor < shown.size(); ++cursor)
            passed += isKept(shown[cursor]);
        if (!typedBefore.isEmpty() && !isKept(typedBefore.back())) {
            while (cursor < shown.size() && !isKept(shown[cursor]))
                ++cursor;
        }
        return TextValue{shown, cursor};
    };
}

InputFormatter InputFormatters::upperCase() {
    return [](const TextValue&, const TextValue& edited) { return TextValue{edited.text.toUpper(), edited.cursor}; };
}
