#include "toolkit/view/text_input.h"

#include "toolkit/view/appearance.h"
#include "toolkit/view/element.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QScopedValueRollback>

namespace {

class InputAreaElement final : public Element {
public:
    InputAreaElement() { setFocusPolicy(Qt::StrongFocus); }

    void apply(const View& child) { setChild(child); }

    void serve(QWidget& editor) {
        m_editor = &editor;
        setCursor(editor.isEnabled() ? Qt::IBeamCursor : Qt::ArrowCursor);
    }

private:
    void focusInEvent(QFocusEvent* event) override {
        if (m_editor)
            m_editor->setFocus(event->reason());
    }

    void mousePressEvent(QMouseEvent*) override {}

    QPointer<QWidget> m_editor;
};

/// What a one-line and a many-line editor have in common.
template <typename Editor>
class InputElement : public Element {
public:
    InputElement() {
        setFocusProxy(&m_editor);
        setFocusPolicy(Qt::StrongFocus);
    }

    void apply(const TextInput::Options& options) {
        const TextInput::Options previous = std::exchange(m_options, options);
        if (std::tie(previous.style, previous.hintColor, previous.padding, previous.minLines, previous.maxLines)
            != std::tie(options.style, options.hintColor, options.padding, options.minLines, options.maxLines))
            restyle();
        if (previous.hint != options.hint || previous.name != options.name) {
            m_editor.setPlaceholderText(options.hint);
            m_editor.setAccessibleName(options.name.isEmpty() ? options.hint : options.name);
        }
        if (previous.inputHints != options.inputHints)
            m_editor.setInputMethodHints(options.inputHints);
        if (previous.isEnabled != options.isEnabled) {
            releaseFocus();
            setEnabled(options.isEnabled);
        }
        if (!m_following || previous.isEnabled != options.isEnabled) {
            if (auto* area = ancestor<InputAreaElement>())
                area->serve(m_editor);
        }
        configure();
        m_following = static_cast<const Notifier&>(options.controller).listen([this] { showControllerText(); });
        showControllerText();
    }

    QWidget* tabStop() override { return m_options.isEnabled ? &m_editor : nullptr; }

protected:
    virtual void configure() {}
    virtual TextValue admitted(const TextValue& edited) const { return edited; }
    virtual TextValue value() const = 0;
    virtual void setValue(const TextValue& value) = 0;

    void onEdited() {
        if (m_isSettingValue)
            return;
        TextValue formatted = admitted(value());
        runGuarded([&] {
            for (const InputFormatter& format : m_options.formatters)
                formatted = format(m_before, formatted);
        });
        if (formatted != value())
            display(formatted);
        m_before = formatted;
        if (formatted.text == m_options.controller.text())
            return;
        m_options.controller.setText(formatted.text);
        report(m_options.onChanged);
    }

    void onCursorMoved() {
        if (const TextValue now = value(); now.text == m_before.text)
            m_before = now;
    }

    void report(const std::function<void(const QString&)>& callback) const {
        if (callback)
            runGuarded([&] { callback(QString{m_options.controller.text()}); });
    }

    Demand measure() const override { return {.fillsWidth = true}; }
    int paddingHeight() const { return qRound(m_options.padding.top + m_options.padding.bottom); }

    TextInput::Options m_options;
    Editor m_editor{this};

private:
    void display(const TextValue& shown) {
        const QScopedValueRollback isSetting{m_isSettingValue, true};
        m_before = {shown.text, std::clamp<qsizetype>(shown.cursor, 0, shown.text.size())};
        setValue(TextValue{m_before});
    }

    void showControllerText() {
        if (value().text != m_options.controller.text())
            display(TextValue::withCursorAtEnd(m_options.controller.text()));
    }

    void restyle() {
        QPalette palette = Appearance::current().palette();
        palette.setColor(QPalette::Base, Colors::transparent);
        palette.setColor(QPalette::Text, m_options.style.color);
        palette.setColor(QPalette::Disabled, QPalette::Text, withAlpha(m_options.style.color, 0.45));
        palette.setColor(QPalette::PlaceholderText, m_options.hintColor);
        m_editor.setPalette(palette);
        m_editor.setFont(m_options.style.font());
        relayout();
    }

    void arrange() override { m_editor.setGeometry(rect().marginsRemoved(m_options.padding.margins())); }

    void showEvent(QShowEvent* event) override {
        if (m_options.autofocus && !event->spontaneous())
            m_editor.setFocus();
    }

    void mousePressEvent(QMouseEvent*) override { m_editor.setFocus(Qt::MouseFocusReason); }
    void mouseMoveEvent(QMouseEvent*) override {}
    void onRetired() override { m_following.reset(); }

    Subscription m_following;
    TextValue m_before;
    bool m_isSettingValue = false;
};

/// Hides a password behind small bullets, where Qt would take large discs.
class LineStyle final : public QProxyStyle {
public:
    LineStyle() : QProxyStyle("fusion") {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
        QStyleHintReturn* data) const override {
        return hint == SH_LineEdit_PasswordCharacter ? u'•' : QProxyStyle::styleHint(hint, option, widget, data);
    }

    static LineStyle* shared() {
        static QPointer<LineStyle> style;
        if (!style)
            (style = new LineStyle)->setParent(qApp);
        return style;
    }
};

class LineElement final : public InputElement<QLineEdit> {
public:
    LineElement() {
        m_editor.setStyle(LineStyle::shared());
        m_editor.setFrame(false);
        m_editor.setAttribute(Qt::WA_MacShowFocusRect, false);
        connect(&m_editor, &QLineEdit::textChanged, this, [this] { onEdited(); });
        connect(&m_editor, &QLineEdit::cursorPositionChanged, this, [this] { onCursorMoved(); });
    }

    ~LineElement() override { m_editor.disconnect(this); }

private:
    void configure() override {
        if (const auto mode = m_options.isObscured ? QLineEdit::Password : QLineEdit::Normal;
            m_editor.echoMode() != mode)
            m_editor.setEchoMode(mode);
        if (m_editor.alignment() != (m_options.align | Qt::AlignVCenter))
            m_editor.setAlignment(m_options.align | Qt::AlignVCenter);
    }

    // A copied address or password often brings its line's end along, which the editor would keep unseen.
    TextValue admitted(const TextValue& edited) const override {
        return InputFormatters::allow([](QChar character) { return character != '\n' && character != '\r'; })({},
            edited);
    }

    TextValue value() const override { return {m_editor.text(), m_editor.cursorPosition()}; }

    void setValue(const TextValue& value) override {
        m_editor.setText(value.text);
        m_editor.setCursorPosition(static_cast<int>(value.cursor));
    }

    int measureHeight(int) const override { return m_editor.fontMetrics().height() + 2 + paddingHeight(); }

    // The editor passes Return on.
    void keyPressEvent(QKeyEvent* event) override {
        const bool isReturn = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        event->setAccepted(isReturn && m_options.onSubmitted);
        if (isReturn && !event->isAutoRepeat())
            report(m_options.onSubmitted);
    }
};

class ParagraphElement final : public InputElement<QPlainTextEdit> {
public:
    ParagraphElement() {
        m_editor.setFrameShape(QFrame::NoFrame);
        m_editor.setTabChangesFocus(true);
        m_editor.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_editor.document()->setDocumentMargin(margin);
        connect(&m_editor, &QPlainTextEdit::cursorPositionChanged, this, [this] { onCursorMoved(); });
        connect(&m_editor, &QPlainTextEdit::textChanged, this, [this] {
            onEdited();
            relayout();
        });
    }

    ~ParagraphElement() override { m_editor.disconnect(this); }

private:
    static constexpr int margin = 2;

    TextValue value() const override { return {m_editor.toPlainText(), m_editor.textCursor().position()}; }

    void setValue(const TextValue& value) override {
        m_editor.setPlainText(value.text);
        QTextCursor cursor = m_editor.textCursor();
        cursor.setPosition(static_cast<int>(value.cursor));
        m_editor.setTextCursor(cursor);
    }

    int measureHeight(int) const override {
        const int lines = qBound(m_options.minLines, m_editor.document()->lineCount(),
            std::max(m_options.minLines, m_options.maxLines));
        return lines * (m_editor.fontMetrics().lineSpacing() + 1) + 2 * margin + paddingHeight();
    }
};

View describe(TextInput::Options options) {
    options.style = options.style.resolved();
    if (!options.hintColor.isValid())
        options.hintColor = withAlpha(Appearance::current().foreground(), 0.3);
    const bool isOneLine = options.isObscured || std::max(options.minLines, options.maxLines) <= 1;
    return isOneLine ? View::of<LineElement>(std::move(options)) : View::of<ParagraphElement>(std::move(options));
}

} // namespace

TextController::TextController(QString text) {
    m_shared->text = std::move(text);
}

void TextController::setText(const QString& text) const {
    if (assign(m_shared->text, text))
        m_shared->changed();
}

InputFormatter InputFormatters::allow(std::function<bool(QChar)> isAllowed) {
    return [isAllowed = std::move(isAllowed)](const TextValue&, const TextValue& edited) {
        const auto kept = [&](QString text) { return QString{text.removeIf(std::not_fn(isAllowed))}; };
        return TextValue{kept(edited.text), kept(edited.text.left(edited.cursor)).size()};
    };
}

InputFormatter InputFormatters::digitsOnly() {
    return allow([](QChar character) { return character >= '0' && character <= '9'; });
}

InputFormatter InputFormatters::limitLength(qsizetype maximum) {
    return [maximum](const TextValue&, const TextValue& edited) {
        const qsizetype excess = edited.text.size() - maximum;
        if (excess <= 0)
            return edited;
        // What has just come in ends at the cursor. That is cut, not the text that was there behind it.
        const qsizetype end = edited.cursor >= excess ? edited.cursor : edited.text.size();
        const qsizetype start = end - excess - (end > excess && edited.text[end - excess].isLowSurrogate());
        return TextValue{edited.text.left(start) + edited.text.mid(end), std::min(edited.cursor, start)};
    };
}

TextInput::TextInput(Options options) : View(describe(std::move(options))) {}

InputArea::InputArea(View child) : View(of<InputAreaElement>(std::move(child))) {}
