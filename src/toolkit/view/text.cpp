#include "toolkit/view/text.h"

#include "toolkit/view/appearance.h"
#include "toolkit/view/element.h"

#include <QCache>
#include <QPainter>
#include <QTextLayout>

namespace {

/// Negative letter spacing lets the last glyph reach beyond its advance.
constexpr int overhang = 1;
/// Texts laid out in the same font at the same width, kept after their elements have gone.
constexpr int keptLayouts = 2000;

/// A text broken into lines in one font at one width.
struct TextLines {
    QTextLayout layout;
    int widestLine = 0;
    /// The width made it wrap or end early; else the same lines serve every width that holds them.
    bool isConstrained = false;
};

struct LinesKey {
    QString text;
    QFont font;
    int width = 0;
    int maxLines = 0;

    bool operator==(const LinesKey&) const = default;
};

size_t qHash(const LinesKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.text, key.font, key.width, key.maxLines);
}

/// Returns how much of the text found room.
int breakLines(TextLines& lines, const QString& text, const QFont& font, int width, int maxLines, double zoom) {
    QTextOption option{Qt::AlignLeft | Qt::AlignAbsolute};
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QTextLayout& layout = lines.layout;
    layout.setText(text);
    layout.setFont(font);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    lines.widestLine = 0;
    int end = 0;
    for (QTextLine line; (!maxLines || layout.lineCount() < maxLines) && (line = layout.createLine()).isValid();) {
        line.setLineWidth(width / zoom);
        lines.widestLine =
            std::max(lines.widestLine, text.isEmpty() ? 0 : qCeil(line.naturalTextWidth() * zoom) + overhang);
        end = line.textStart() + line.textLength();
    }
    layout.endLayout();
    return end;
}

std::shared_ptr<const TextLines> layOut(const LinesKey& key, double zoom) {
    auto lines = std::make_shared<TextLines>();
    const QString text = QString{key.text}.replace('\n', QChar::LineSeparator);
    const int end = breakLines(*lines, text, key.font, key.width, key.maxLines, zoom);
    lines->isConstrained = end < text.size() || lines->layout.lineCount() > text.count(QChar::LineSeparator) + 1;
    if (end < text.size()) {
        const int lastStart = lines->layout.lineAt(lines->layout.lineCount() - 1).textStart();
        const QString rest = text.mid(lastStart).replace(QChar::LineSeparator, ' ');
        const QString cut = QFontMetricsF{key.font}.elidedText(rest, Qt::ElideRight, (key.width - overhang) / zoom);
        const bool needsBreak = lastStart > 0 && text[lastStart - 1] != QChar::LineSeparator;
        breakLines(*lines, text.left(lastStart) + (needsBreak ? QString{QChar::LineSeparator} : "") + cut, key.font,
            key.width, key.maxLines, zoom);
    }
    return lines;
}

/// Shaping a text is the dearest part of laying it out, and the same texts recur: units, places, counts, labels.
std::shared_ptr<const TextLines> sharedLines(const LinesKey& key, double zoom) {
    using Kept = std::shared_ptr<const TextLines>;
    static QCache<LinesKey, Kept> kept{keptLayouts};
    [[maybe_unused]] static const bool cleansUp = (qAddPostRoutine([] { kept.clear(); }), true);
    if (const Kept* known = kept.object(key))
        return *known;
    Kept lines = layOut(key, zoom);
    kept.insert(key, new Kept{lines});
    return lines;
}

/// As it is drawn under the appearance in force: an icon without a colour takes the foreground, as an icon view does.
Text::Options resolved(Text::Options options) {
    if (options.leading && !options.leading->color.isValid())
        options.leading->color = Appearance::current().foreground();
    return options;
}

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
            m_lines.reset();
            relayout();
        }
        if (isReshaped || props.style.color != m_props.style.color)
            redraw();
        m_props = props;
    }

    Semantics semantics() const override { return {QAccessible::StaticText, m_props.text}; }

    int baseline() const override {
        const QFontMetricsF metrics{m_props.style.font()};
        return qRound(lineHeight() / 2.0 + (metrics.ascent() - metrics.height() / 2) * zoom());
    }

private:
    int lineHeight() const { return qRound(m_props.style.size * m_props.style.lineHeight); }
    /// Qt rounds a font to whole pixels, so the lines are laid out at that size and painted larger or smaller.
    double zoom() const { return m_props.style.size >= 1 ? m_props.style.size / qRound(m_props.style.size) : 1; }

    /// The side of the leading icon, and the room that it and its spacing take before the text.
    int iconSide() const { return m_props.options.leading ? qCeil(m_props.options.leading->size) : 0; }
    int indent() const { return m_props.options.leading ? iconSide() + qRound(m_props.options.leading->spacing) : 0; }

    Demand measure() const override {
        layOut(QWIDGETSIZE_MAX / 4);
        return {.width = m_lines->widestLine + indent()};
    }

    int measureHeight(int width) const override {
        layOut(width - indent());
        return std::max(linesHeight(), iconSide());
    }

    /// Of the lines laid out last.
    int linesHeight() const {
        // A tight line height must not cut the descenders of the last line.
        const int descent = qCeil(QFontMetricsF{m_props.style.font()}.descent() * zoom());
        return (m_lines->layout.lineCount() - 1) * lineHeight() + std::max(lineHeight(), baseline() + descent);
    }

    void layOut(int width) const {
        if (m_lines && (m_laidOutWidth == width || (!m_lines->isConstrained && width >= m_lines->widestLine)))
            return;
        m_laidOutWidth = width;
        m_lines = sharedLines({m_props.text, m_props.style.font(), width, m_props.options.maxLines}, zoom());
    }

    void paintEvent(QPaintEvent*) override {
        const int room = width() - indent();
        layOut(room);
        const Qt::Alignment align = m_props.options.align;
        const double share = align & Qt::AlignHCenter ? 0.5 : align & Qt::AlignRight ? 1 : 0;
        QPainter painter{this};
        // With an icon, the two are centred on each other and in the height given, as in a row.
        int top = 0;
        if (const auto& leading = m_props.options.leading; leading && iconSide() > 0) {
            painter.drawPixmap(0, (height() - iconSide()) / 2,
                renderGlyph(leading->glyph, leading->size, leading->color, devicePixelRatio()));
            top = std::max(0, (height() - linesHeight()) / 2);
        }
        painter.setPen(m_props.style.color);
        painter.translate(indent(), top);
        painter.scale(zoom(), zoom());
        const QTextLayout& layout = m_lines->layout;
        for (int i = 0, y = baseline(); i < layout.lineCount(); ++i, y += lineHeight()) {
            const QTextLine line = layout.lineAt(i);
            const double x = std::max(0.0, (room - overhang - line.naturalTextWidth() * zoom()) * share);
            line.draw(&painter, {x / zoom(), y / zoom() - line.ascent() - line.y()});
        }
    }

    Props m_props;
    mutable std::shared_ptr<const TextLines> m_lines;
    mutable int m_laidOutWidth = 0;
};

} // namespace

Text::Text(QString text, const TextStyle& style) : Text(std::move(text), style, {}) {}

Text::Text(QString text, const TextStyle& style, Options options)
    : View(of<TextElement>(TextElement::Props{std::move(text), style.resolved(), resolved(std::move(options))})) {}
