#pragma once

#include "toolkit/view/state.h"
#include "toolkit/view/text.h"

/// The text of an input field. It outlives the field, so nothing typed is lost when a view goes. Copies share it.
class TextController {
public:
    TextController() = default;
    explicit TextController(QString text);

    const QString& text() const { return m_shared->text; }
    QString trimmed() const { return text().trimmed(); }
    /// Formatters and onChanged do not run for this.
    void setText(const QString& text) const;
    void clear() const { setText({}); }

    /// So that a view can watch() it.
    operator const Notifier&() const { return *m_shared; }

private:
    struct Shared : Notifier {
        QString text;
    };

    std::shared_ptr<Shared> m_shared = std::make_shared<Shared>();
};

struct TextValue {
    QString text;
    qsizetype cursor = 0;

    static TextValue withCursorAtEnd(const QString& text) { return {text, text.size()}; }
    bool operator==(const TextValue&) const = default;
};

/// Turns an edit into what the field shows. Formatters are chained: each gets what the one before it made.
using InputFormatter = std::function<TextValue(const TextValue& before, const TextValue& edited)>;

namespace InputFormatters {
/// Drops the characters that the test refuses.
InputFormatter allow(std::function<bool(QChar)> isAllowed);
InputFormatter digitsOnly();
InputFormatter limitLength(qsizetype maximum);
} // namespace InputFormatters

/// A bare editor with the platform's selection, clipboard and input methods. It takes all the width on offer.
struct TextInput : View {
    struct Options {
        TextController controller;
        QString hint;
        /// For assistive technology; without one, the hint.
        QString name;
        TextStyle style;
        QColor hintColor;
        Insets padding;
        Qt::Alignment align = Qt::AlignLeft;
        /// With more than one, Return starts a new line.
        int minLines = 1;
        int maxLines = 1;
        bool isObscured = false;
        bool isEnabled = true;
        bool autofocus = false;
        Qt::InputMethodHints inputHints;
        std::vector<InputFormatter> formatters;
        std::function<void(const QString&)> onChanged;
        std::function<void(const QString&)> onSubmitted;
    };

    explicit TextInput(Options options);
};

/// The surroundings of a TextInput that count as the field: a click anywhere in them leaves the focus in the editor.
struct InputArea : View {
    explicit InputArea(View child);
};
