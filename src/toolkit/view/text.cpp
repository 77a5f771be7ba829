#include "toolkit/view/text.h"

#include "toolkit/view/element.h"

#include <QPainter>
#include <QTextLayout>

namespace {

class TextElement final : public Element {
public:
    struct Props {
        QString text;
        TextStyle style;
        Text::Options options;
    };

    void apply(const Props& props) {
        const bool isReshaped = props.text != m_props.text || props.options != m_props.options
            || props.style.withColor({}) != m_props.style.withColor({});
        if (isReshaped) {
            m_laidOutWidth.reset();
            relayout();
        }
        if (isReshaped || props.style.color != m_props.style.color)
            update();
        m_props = props;
    }

    Semantics semantics() const override { return {QAccessible::StaticText, m_props.text}; }

    int baseline() const override {
        const QFontMetricsF metrics{m_props.style.font()};
        return qRound(lineHeight() / 2.0 + (metrics.ascent() - metrics.height() / 2) * zoom());
    }

private:
    /// Negative letter spacing lets the last glyph reach beyond its advance.
    static constexpr int overhang = 1;

    int lineHeight() const { return qRound(m_props.style.size * m_props.style.lineHeight); }
    /// Qt rounds a font to whole pixels, so the lines are laid out at that size and painted larger or smaller.
    double zoom() const { return m_props.style.size >= 1 ? m_props.style.size / qRound(m_props.style.size) : 1; }

    Demand measure() const override {
        layOut(QWIDGETSIZE_MAX / 4);
        return {.width = m_widestLine};
    }

    int measureHeight(int width) const override {
        layOut(width);
        // A tight line height must not cut the descenders of the last line.
        const int descent = qCeil(QFontMetricsF{m_props.style.font()}.descent() * zoom());
        return (m_layout.lineCount() - 1) * lineHeight() + std::max(lineHeight(), baseline() + descent);
    }

    void layOut(int width) const {
        if (m_laidOutWidth == width || (m_laidOutWidth && !m_isConstrained && width >= m_widestLine))
            return;
        m_laidOutWidth = width;
        const QString text = QString{m_props.text}.replace('\n', QChar::LineSeparator);
        const int end = breakLines(text, width);
        m_isConstrained = end < text.size() || m_layout.lineCount() > text.count(QChar::LineSeparator) + 1;
        if (end < text.size()) {
            const int lastStart = m_layout.lineAt(m_layout.lineCount() - 1).textStart();
            const QString rest = text.mid(lastStart).replace(QChar::LineSeparator, ' ');
            const QString cut =
                QFontMetricsF{m_layout.font()}.elidedText(rest, Qt::ElideRight, (width - overhang) / zoom());
            const bool needsBreak = lastStart > 0 && text[lastStart - 1] != QChar::LineSeparator;
            breakLines(text.left(lastStart) + (needsBreak ? QString{QChar::LineSeparator} : "") + cut, width);
        }
    }

    /// Returns how much of the text found room.
    int breakLines(const QString& text, int width) const {
        QTextOption option{Qt::AlignLeft | Qt::AlignAbsolute};
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        m_layout.setText(text);
        m_layout.setFont(m_props.style.font());
        m_layout.setTextOption(option);
        m_layout.setCacheEnabled(true);
        m_layout.beginLayout();
        m_widestLine = 0;
        int end = 0;
        const int maxLines = m_props.options.maxLines;
        for (QTextLine line;
            (!maxLines || m_layout.lineCount() < maxLines) && (line = m_layout.createLine()).isValid();) {
            line.setLineWidth(width / zoom());
            m_widestLine =
                std::max(m_widestLine, text.isEmpty() ? 0 : qCeil(line.naturalTextWidth() * zoom()) + overhang);
            end = line.textStart() + line.textLength();
        }
        m_layout.endLayout();
        return end;
    }

    void paintEvent(QPaintEvent*) override {
        layOut(width());
        const Qt::Alignment align = m_props.options.align;
        const double share = align & Qt::AlignHCenter ? 0.5 : align & Qt::AlignRight ? 1 : 0;
        QPainter painter{this};
        painter.setPen(m_props.style.color);
        painter.scale(zoom(), zoom());
        for (int i = 0, y = baseline(); i < m_layout.lineCount(); ++i, y += lineHeight()) {
            const QTextLine line = m_layout.lineAt(i);
            const double x = std::max(0.0, (width() - overhang - line.naturalTextWidth() * zoom()) * share);
            line.draw(&painter, {x / zoom(), y / zoom() - line.ascent() - line.y()});
        }
    }

    Props m_props;
    mutable QTextLayout m_layout;
    mutable std::optional<int> m_laidOutWidth;
    mutable int m_widestLine = 0;
    /// The width made it wrap or end early; else the same lines serve every width that holds them.
    mutable bool m_isConstrained = false;
};

} // namespace

Text::Text(QString text, const TextStyle& style) : Text(std::move(text), style, {}) {}

Text::Text(QString text, const TextStyle& style, Options options)
    : View(of<TextElement>(TextElement::Props{std::move(text), style.resolved(), options})) {}
