#include "toolkit/view/scroll.h"

#include "toolkit/view/animation.h"
#include "toolkit/view/appearance.h"
#include "toolkit/view/drag.h"
#include "toolkit/view/state.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QWheelEvent>
#include <QWindow>

namespace {

constexpr int barThickness = 10;

/// A bare thumb, without arrows and groove. It lies over the content, so it shows only while the pointer is there.
class BarStyle final : public QProxyStyle {
public:
    BarStyle() : QProxyStyle("fusion") {}

    QRect subControlRect(ComplexControl, const QStyleOptionComplex* option, SubControl part,
        const QWidget*) const override {
        const auto& bar = *static_cast<const QStyleOptionSlider*>(option);
        const bool isVertical = bar.orientation == Qt::Vertical;
        const int room = isVertical ? bar.rect.height() : bar.rect.width();
        const int length = std::min<qint64>(room,
            std::max<qint64>(32, qint64{room} * bar.pageStep / std::max(1, bar.maximum + bar.pageStep)));
        const int start = sliderPositionFromValue(0, bar.maximum, bar.sliderPosition, room - length);
        const auto span = [&](int from, int to) {
            return isVertical ? QRect{0, from, bar.rect.width(), to - from}
                              : QRect{from, 0, to - from, bar.rect.height()};
        };
        switch (part) {
        case SC_ScrollBarGroove: return bar.rect;
        case SC_ScrollBarSlider: return span(start, start + length);
        case SC_ScrollBarSubPage: return span(0, start);
        case SC_ScrollBarAddPage: return span(start + length, room);
        default: return {};
        }
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
        const QWidget* widget) const override {
        const bool isActive = option->state & (State_MouseOver | State_Sunken);
        if (!isActive && !widget->parentWidget()->underMouse())
            return;
        const QRect thumb = subControlRect(control, option, SC_ScrollBarSlider, widget);
        painter->setRenderHint(QPainter::Antialiasing);
        painter->fillPath(Radius{fill}.path(thumb, isActive ? -2 : -3),
            withAlpha(Appearance::current().foreground(), isActive ? 0.4 : 0.18));
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
        QStyleHintReturn* data) const override {
        return hint == SH_ScrollBar_ContextMenu ? 0 : QProxyStyle::styleHint(hint, option, widget, data);
    }

    static BarStyle* shared() {
        static QPointer<BarStyle> style;
        if (!style)
            (style = new BarStyle)->setParent(qApp);
        return style;
    }
};

class ScrollElement final : public DragElement {
public:
    struct Props {
        Scroll::Options options;
        View child;
    };

    ScrollElement() {
        m_bar.setStyle(BarStyle::shared());
        m_bar.setAttribute(Qt::WA_OpaquePaintEvent, false);
        m_bar.setSingleStep(24);
        m_bar.setRange(0, 0);
        m_bar.hide();
        connect(&m_bar, &QScrollBar::valueChanged, this, [this] {
            placeContent();
            moved.send();
        });
    }

    void apply(const Props& props) {
        if (props.options.axis != m_options.axis || props.options.padding != m_options.padding)
            relayout();
        const bool isNewController = props.options.controller.has_value()
            && (!m_options.controller || &m_options.controller->shared() != &props.options.controller->shared());
        m_options = props.options;
        if (isNewController)
            m_controllerRequests = m_options.controller->shared().requested.listen([this] { startFollowingEnd(); });
        setChild(props.child);
        if (isNewController && m_options.controller->shared().followsEnd)
            startFollowingEnd();
    }

    void reveal(const QWidget& widget) {
        constexpr int margin = 12;
        const QRect target{widget.mapTo(this, QPoint{}), widget.size()};
        const int before = (isVertical() ? target.top() : target.left()) - margin;
        const int beyond = (isVertical() ? target.bottom() - height() : target.right() - width()) + margin;
        m_bar.setValue(m_bar.value() + (before < 0 ? before : std::clamp(beyond, 0, before)));
    }

    /// The content has moved or the visible area has changed.
    Stream<> moved;

private:
    bool isVertical() const { return m_options.axis == Axis::Vertical; }
    QSize paddingSize() const { return QSize{0, 0}.grownBy(m_options.padding.margins()); }

    Demand measure() const override {
        const Demand content = Element::measure();
        return {
            .width = content.width + paddingSize().width(),
            .fillsWidth = isVertical() && content.fillsWidth,
            .yieldsHeight = isVertical(),
        };
    }

    int measureHeight(int width) const override {
        const int contentWidth = isVertical() ? width : std::max(width, demand().width);
        return Element::measureHeight(contentWidth - paddingSize().width()) + paddingSize().height();
    }

    /// The bar lies over the content, so while the content scrolls it keeps clear of the bar: its padding on the
    /// bar's side is at least as wide as the bar.
    int barGutter() const {
        const int room = barThickness - m_options.padding.margins().right();
        if (!isVertical() || !m_options.showsBar || room <= 0 || heightFor(width()) <= height())
            return 0;
        return room;
    }

    QMargins contentMargins() const { return m_options.padding.margins() + QMargins{0, 0, m_gutter, 0}; }

    QSize contentSize() const {
        if (!isVertical())
            return size().expandedTo(QSize{demand().width, 0});
        // Measured as the scroll would be measured in the width left beside the bar, so that each step of the bar
        // takes the height that the last arrangement measured.
        return size().expandedTo(QSize{0, heightFor(width() - m_gutter)});
    }

    void placeContent() {
        const QPoint origin = isVertical() ? QPoint{0, -m_bar.value()} : QPoint{-m_bar.value(), 0};
        if (child())
            child()->placeStretched(QRect{origin, contentSize()}.marginsRemoved(contentMargins()));
    }

    void arrange() override {
        m_gutter = barGutter();
        const QSize excess = contentSize() - size();
        m_bar.setOrientation(isVertical() ? Qt::Vertical : Qt::Horizontal);
        m_bar.setPageStep(isVertical() ? height() : width());
        m_bar.setMaximum(isVertical() ? excess.height() : excess.width());
        m_bar.setGeometry(isVertical() ? QRect{width() - barThickness, 0, barThickness, height()}
                                       : QRect{0, height() - barThickness, width(), barThickness});
        m_bar.setVisible(m_options.showsBar && m_bar.maximum() > 0);
        m_bar.raise();
        if (followsEnd() && !m_toEnd.isRunning())
            m_bar.setValue(m_bar.maximum());
        placeContent();
        reportPosition();
        moved.send();
    }

    bool followsEnd() const { return m_options.controller && m_options.controller->shared().followsEnd; }

    void startFollowingEnd() {
        const auto& shared = m_options.controller->shared();
        m_toEndStart = m_bar.value();
        m_toEnd.jumpTo(0);
        if (shared.duration > 0ms && isVisible())
            m_toEnd.animateTo(1, {shared.duration, Curves::easeOut});
        else
            m_bar.setValue(m_bar.maximum());
    }

    void stepToEnd() {
        const double t = m_toEnd.value();
        m_bar.setValue(qRound(m_toEndStart + (m_bar.maximum() - m_toEndStart) * t));
    }

    /// The user has taken over.
    void stopFollowingEnd() {
        m_toEnd.jumpTo(0);
        if (m_options.controller)
            m_options.controller->shared().followsEnd = false;
    }

    void reportPosition() const {
        if (m_options.controller)
            m_options.controller->shared().isAtEnd = m_bar.value() >= m_bar.maximum();
    }

    void enterEvent(QEnterEvent*) override { m_bar.update(); }
    void leaveEvent(QEvent*) override { m_bar.update(); }
    void keyPressEvent(QKeyEvent* event) override {
        stopFollowingEnd();
        forwardToBar(*event);
    }

    void wheelEvent(QWheelEvent* event) override {
        const bool isWheelVertical = std::abs(event->angleDelta().y()) >= std::abs(event->angleDelta().x());
        // A mouse has only the one wheel, so a row follows it too, unless that would stop the page under the pointer.
        if (isVertical() ? !isWheelVertical : isWheelVertical && liesInScrollingPage())
            return event->ignore();
        stopFollowingEnd();
        forwardToBar(*event);
        if (event->isAccepted())
            refreshHover(*event);
    }

    bool liesInScrollingPage() const {
        const auto* outer = ancestor<ScrollElement>();
        return outer && outer->isVertical() && outer->m_bar.maximum() > 0;
    }

    /// Qt looks for what is under the pointer only when the pointer moves, not when the content does.
    void refreshHover(const QWheelEvent& event) const {
        const QPointF position = mapTo(window(), event.position());
        QCoreApplication::postEvent(window()->windowHandle(),
            new QMouseEvent{
                QEvent::MouseMove, position, event.globalPosition(), Qt::NoButton, event.buttons(), event.modifiers()});
    }

    void forwardToBar(QEvent& event) {
        if (m_bar.maximum() > 0)
            static_cast<QObject&>(m_bar).event(&event);
        else
            event.ignore();
    }

    std::optional<Axis> dragAxis() const override {
        return m_bar.maximum() > 0 || m_options.onPull ? std::optional{m_options.axis} : std::nullopt;
    }

    void onDragStart(QPointF) override {
        stopFollowingEnd();
        m_draggedOffset = m_bar.value();
    }

    void onDragUpdate(QPointF, double delta) override {
        const bool wasPulled = m_draggedOffset < 0;
        m_draggedOffset -= delta;
        m_bar.setValue(qRound(m_draggedOffset));
        if (wasPulled || m_draggedOffset < 0)
            reportPull(std::max(0.0, -m_draggedOffset));
    }

    void onDragEnd(double) override { reportPull(0); }

    void reportPull(double distance) const {
        if (m_options.onPull)
            runGuarded([&] { m_options.onPull(distance); });
    }

    Scroll::Options m_options;
    QScrollBar m_bar{this};
    int m_gutter = 0;
    double m_draggedOffset = 0;
    Subscription m_controllerRequests;
    Animation m_toEnd{[this] { stepToEnd(); }};
    int m_toEndStart = 0;
};

/// Calls back whenever the Scroll around the element moves.
Subscription followScroll(const Element& element, Callback onMoved) {
    auto* scroll = element.ancestor<ScrollElement>();
    return scroll ? scroll->moved.listen(std::move(onMoved)) : nullptr;
}

/// The part of the element's coordinates that the Scroll around it shows.
QRect viewportOf(const Element& element) {
    const auto* scroll = element.ancestor<ScrollElement>();
    return scroll ? QRect{element.mapFrom(scroll, QPoint{}), scroll->size()} : element.rect();
}

class PinnedElement final : public Element {
public:
    void apply(const View& child) {
        if (!m_following)
            m_following = followScroll(*this, [this] { stick(); });
        setChild(child);
    }

    void place(const QRect& rect) override {
        m_home = rect;
        stick();
    }

private:
    void stick() {
        const int top = std::max(m_home.top(), viewportOf(*parentElement()).top());
        Element::place({{m_home.left(), top}, m_home.size()});
        raise();
    }

    void onRetired() override { m_following.reset(); }

    Subscription m_following;
    QRect m_home;
};

class KeptInViewElement final : public Element {
public:
    struct Props {
        bool isKept;
        View child;
    };

    void apply(const Props& props) {
        if (props.isKept && !m_isKept) {
            m_isRevealDue = true;
            rearrange();
        }
        m_isKept = props.isKept;
        setChild(props.child);
    }

private:
    void arrange() override {
        Element::arrange();
        if (!std::exchange(m_isRevealDue, false))
            return;
        // The Scroll around is still placing its content, and learns its full extent only at the end.
        QMetaObject::invokeMethod(this, [this] { scrollIntoView(*this); }, Qt::QueuedConnection);
    }

    bool m_isKept = false;
    bool m_isRevealDue = false;
};

class LazyGridElement final : public BuildingElement {
public:
    void apply(const LazyGrid::Options& options) {
        if (!m_following)
            m_following = followScroll(*this, [this] { arrange(); });
        m_options = options;
        m_cells.clear();
        buildNow();
        relayout();
    }

private:
    /// Rows are built this far before they come into view.
    static constexpr int lead = 120;

    struct Grid {
        int columns = 1;
        int rows = 0;
        double cellWidth = 0;
        int cellHeight = 0;
        int pitch = 1;
    };

    Grid gridFor(int width) const {
        const auto shape = m_options.shapeFor(width);
        const int columns = std::max(1, shape.columns);
        const int cellHeight = std::max(1, qRound(shape.rowHeight));
        return {columns, (m_options.count + columns - 1) / columns,
            (width - m_options.spacing * (columns - 1)) / columns, cellHeight, cellHeight + qRound(m_options.spacing)};
    }

    Demand measure() const override { return {.fillsWidth = true}; }

    int measureHeight(int width) const override {
        const Grid grid = gridFor(width);
        return std::clamp<qint64>(qint64{grid.rows} * grid.pitch - qRound(m_options.spacing), 0, QWIDGETSIZE_MAX / 2);
    }

    void build() override {
        Views cells;
        for (int index = m_first; index < std::min(m_first + m_capacity, m_options.count); ++index) {
            // A cell that leaves at one end lends its widgets to the one that enters at the other.
            View& cell = m_cells[index];
            if (!cell)
                cell = Builder{[describe = m_options.cell, index] { return describe(index); }};
            cells.push_back(cell.keyed(QString::number(index % m_capacity)));
        }
        std::erase_if(m_cells,
            [this](const auto& cell) { return cell.first < m_first || cell.first >= m_first + m_capacity; });
        setChildren(cells);
        for (Element* cell : elements())
            cell->setPaintedWhole();
    }

    void arrange() override {
        const Grid grid = gridFor(width());
        const QRect viewport = viewportOf(*this);
        const int first = std::clamp((viewport.top() - lead) / grid.pitch, 0, grid.rows) * grid.columns;
        const int end = ((viewport.bottom() + lead) / grid.pitch + 1) * grid.columns;
        const int mostInView = ((viewport.height() + 2 * lead) / grid.pitch + 2) * grid.columns;
        // It does not shrink with every row that leaves, whose widgets the next one to enter will need.
        const int capacity = std::clamp(std::max(m_capacity, end - first), grid.columns, mostInView);
        if (assign(m_first, first) + assign(m_capacity, capacity))
            buildNow();
        for (int index = m_first; Element * cell : elements()) {
            const double x = index % grid.columns * (grid.cellWidth + m_options.spacing);
            cell->place({qRound(x), index / grid.columns * grid.pitch, qFloor(grid.cellWidth), grid.cellHeight});
            ++index;
        }
    }

    void onRetired() override { m_following.reset(); }

    LazyGrid::Options m_options;
    Subscription m_following;
    std::map<int, View> m_cells;
    int m_first = 0;
    int m_capacity = 0;
};

class LazyListElement final : public BuildingElement {
public:
    void apply(const LazyList::Options& options) {
        if (!m_following)
            m_following = followScroll(*this, [this] { arrange(); });
        // Items keep their keys and measured heights; only the count tells that the estimates have to be made again.
        if (options.count != m_options.count)
            m_width = -1;
        if (options.count < m_options.count) {
            m_end = std::min(m_end, options.count);
            m_first = std::min(m_first, m_end);
        }
        m_options = options;
        buildNow();
        relayout();
    }

private:
    /// Items are built this far before they come into view.
    static constexpr int lead = 240;

    QString keyOf(int index) const { return m_options.keyOf ? m_options.keyOf(index) : QString::number(index); }
    int spacing() const { return qRound(m_options.spacing); }

    /// The heights of this width: measured where an item has been built, else estimated.
    void settleHeights(int width) const {
        if (width == m_width)
            return;
        m_width = width;
        m_heights.resize(m_options.count);
        for (int index = 0; index < m_options.count; ++index) {
            const auto measured = m_measured.constFind(keyOf(index));
            m_heights[index] = measured != m_measured.cend() && measured->first == width
                ? measured->second
                : std::max(1, qRound(m_options.estimate ? m_options.estimate(index, width) : 40));
        }
        settleOffsets();
    }

    void settleOffsets() const {
        m_offsets.resize(m_options.count + 1);
        qint64 offset = 0;
        for (int index = 0; index < m_options.count; ++index) {
            m_offsets[index] = static_cast<int>(std::min<qint64>(offset, QWIDGETSIZE_MAX / 2));
            offset += m_heights[index] + spacing();
        }
        m_offsets[m_options.count] = static_cast<int>(std::min<qint64>(offset, QWIDGETSIZE_MAX / 2));
    }

    Demand measure() const override { return {.fillsWidth = true}; }

    int measureHeight(int width) const override {
        settleHeights(width);
        return m_options.count == 0 ? 0 : std::max(0, m_offsets[m_options.count] - spacing());
    }

    /// An item that stays keeps its widgets, wherever it moves; one that comes into view takes over the widgets of one
    /// that has left, of its own kind where there is one, so that a list shown anew fills the widgets it has instead of
    /// making its own.
    void build() override {
        const int end = std::min(m_end, m_options.count);
        QStringList keys;
        QHash<QString, Slot> kept;
        for (int index = m_first; index < end; ++index) {
            keys.push_back(keyOf(index));
            if (const auto slot = m_slots.constFind(keys.back()); slot != m_slots.cend())
                kept.insert(keys.back(), *slot);
        }
        // The widgets that hold the focus go with the item that had it, never to another.
        QString focused;
        if (const QWidget* focus = QApplication::focusWidget()) {
            for (const Element* item : elements()) {
                if (item == focus || item->isAncestorOf(focus))
                    focused = item->key();
            }
        }
        std::vector<Slot> vacant;
        for (const auto& [key, slot] : m_slots.asKeyValueRange()) {
            if (!kept.contains(key) && slot.key != focused)
                vacant.push_back(slot);
        }
        Views items;
        for (int index = m_first; index < end; ++index) {
            const QString& key = keys[index - m_first];
            const int kind = m_options.kindOf ? m_options.kindOf(index) : 0;
            auto slot = kept.find(key);
            if (slot == kept.end())
                slot = kept.insert(key, takeVacant(vacant, kind));
            slot->kind = kind;
            items.push_back(Builder{[describe = m_options.item, index] { return describe(index); }}.keyed(slot->key));
        }
        m_slots = std::move(kept);
        setChildren(items);
        for (Element* item : elements())
            item->setPaintedWhole();
    }

    struct Slot {
        /// Of the widgets.
        QString key;
        int kind = 0;
    };

    Slot takeVacant(std::vector<Slot>& vacant, int kind) {
        const auto alike = std::ranges::find(vacant, kind, &Slot::kind);
        if (alike == vacant.end() && vacant.empty())
            return {QString::number(m_nextSlot++), kind};
        const auto taken = alike == vacant.end() ? vacant.end() - 1 : alike;
        const QString key = taken->key;
        vacant.erase(taken);
        return {key, kind};
    }

    void arrange() override {
        settleHeights(width());
        const QRect viewport = viewportOf(*this);
        const auto firstBelow = [&](int y) {
            return static_cast<int>(std::ranges::upper_bound(m_offsets.begin(), m_offsets.end() - 1, y)
                - m_offsets.begin());
        };
        const int first = std::max(0, firstBelow(viewport.top() - lead) - 1);
        const int end = std::min(m_options.count, firstBelow(viewport.bottom() + lead));
        if (assign(m_first, first) + assign(m_end, std::max(first, end)))
            buildNow();
        bool hasChanged = false;
        for (int index = m_first; Element * item : elements()) {
            const int height = item->heightFor(width());
            m_measured.insert(keyOf(index), {width(), height});
            hasChanged |= assign(m_heights[index], height);
            ++index;
        }
        if (hasChanged) {
            settleOffsets();
            relayout();
        }
        for (int index = m_first; Element * item : elements()) {
            item->place({0, m_offsets[index], width(), m_heights[index]});
            ++index;
        }
    }

    void onRetired() override { m_following.reset(); }

    LazyList::Options m_options;
    Subscription m_following;
    /// By key: the width at which it was measured, and its height.
    QHash<QString, std::pair<int, int>> m_measured;
    /// By key, of the items built: the widgets that show it.
    QHash<QString, Slot> m_slots;
    int m_nextSlot = 0;
    mutable int m_width = -1;
    mutable std::vector<int> m_heights;
    mutable std::vector<int> m_offsets;
    int m_first = 0;
    int m_end = 0;
};

} // namespace

void ScrollController::toEnd(Duration duration) const {
    m_shared->followsEnd = true;
    m_shared->duration = duration;
    m_shared->requested.send();
}

bool ScrollController::isAtEnd() const {
    return m_shared->isAtEnd;
}

Scroll::Scroll(View child) : Scroll({}, std::move(child)) {}

Scroll::Scroll(Options options, View child)
    : View(of<ScrollElement>(ScrollElement::Props{std::move(options), std::move(child)})) {}

Pinned::Pinned(View child) : View(of<PinnedElement>(std::move(child))) {}

KeptInView::KeptInView(bool isKept, View child)
    : View(of<KeptInViewElement>(KeptInViewElement::Props{isKept, std::move(child)})) {}

LazyGrid::LazyGrid(Options options) : View(of<LazyGridElement>(std::move(options))) {}

LazyList::LazyList(Options options) : View(of<LazyListElement>(std::move(options))) {}

void scrollIntoView(QWidget& widget) {
    for (QWidget* above = widget.parentWidget(); above; above = above->parentWidget()) {
        if (auto* scroll = dynamic_cast<ScrollElement*>(above))
            scroll->reveal(widget);
    }
}
