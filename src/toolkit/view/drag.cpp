#include "toolkit/view/drag.h"

#include "toolkit/view/input.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>

namespace {

constexpr Duration velocityWindow = 100ms;

QPointF pressPosition;
Duration pressTime{};
/// When the pointer first left the place of the press.
std::optional<Duration> leavingTime;
bool isPressTaken = false;
QPointer<DragElement> dragOwner;

class DraggableElement final : public DragElement {
public:
    struct Props {
        Draggable::Options options;
        View child;
    };

    void apply(const Props& props) {
        if (props.options.cursor != m_options.cursor)
            props.options.cursor ? setCursor(*props.options.cursor) : unsetCursor();
        m_options = props.options;
        setChild(props.child);
    }

private:
    std::optional<Axis> dragAxis() const override {
        return m_options.onUpdate || m_options.onEnd ? std::optional{m_options.axis} : std::nullopt;
    }

    bool startsOnPress() const override { return m_options.startsOnPress; }
    Duration holdTime() const override { return m_options.holdTime; }
    void onDragStart(QPointF position) override { report(m_options.onStart, Drag{position, 0, size()}); }
    void onDragUpdate(QPointF position, double delta) override {
        report(m_options.onUpdate, Drag{position, delta, size()});
    }
    void onDragEnd(double velocity) override { report(m_options.onEnd, velocity); }

    static void report(const auto& callback, const auto& value) {
        if (callback)
            runGuarded([&] { callback(value); });
    }

    Draggable::Options m_options;
};

} // namespace

void DragElement::notePress(const QMouseEvent& event) {
    if (event.button() != Qt::LeftButton)
        return;
    pressPosition = event.globalPosition();
    pressTime = Clock::elapsed();
    leavingTime.reset();
    isPressTaken = false;
    dragOwner.clear();
}

bool DragElement::isDragging() {
    return isPressTaken;
}

bool DragElement::isStartedBy(QPointF movement, Axis axis) const {
    if (holdTime() > 0ms)
        return *leavingTime - pressTime >= holdTime();
    return (std::abs(movement.x()) > std::abs(movement.y())) == (axis == Axis::Horizontal);
}

void DragElement::startDrag(Axis axis) {
    isPressTaken = true;
    dragOwner = this;
    m_axis = axis;
    m_trail = {{pressTime, along(pressPosition)}};
    onDragStart(mapFromGlobal(pressPosition));
}

void DragElement::mousePressEvent(QMouseEvent* event) {
    const auto axis = dragAxis();
    event->setAccepted(axis && event->button() == Qt::LeftButton);
    if (event->isAccepted() && startsOnPress())
        startDrag(*axis);
}

void DragElement::mouseMoveEvent(QMouseEvent* event) {
    if (const auto axis = dragAxis(); axis && !isPressTaken && event->buttons() & Qt::LeftButton) {
        const QPointF moved = event->globalPosition() - pressPosition;
        if (moved.manhattanLength() >= QApplication::startDragDistance()) {
            leavingTime = leavingTime.value_or(Clock::elapsed());
            if (isStartedBy(moved, *axis))
                startDrag(*axis);
        }
    }
    if (dragOwner != this)
        return event->ignore();
    const double previous = m_trail.back().second;
    m_trail.emplace_back(Clock::elapsed(), along(event->globalPosition()));
    std::erase_if(m_trail,
        [now = m_trail.back().first](const auto& point) { return now - point.first > velocityWindow; });
    onDragUpdate(event->position(), m_trail.back().second - previous);
}

void DragElement::mouseReleaseEvent(QMouseEvent* event) {
    if (dragOwner != this || event->button() != Qt::LeftButton)
        return event->ignore();
    dragOwner.clear();
    const bool hasRested = Clock::elapsed() - m_trail.back().first > velocityWindow;
    const std::chrono::duration<double> time = Clock::elapsed() - m_trail.front().first;
    onDragEnd(hasRested || time <= 0s ? 0 : (m_trail.back().second - m_trail.front().second) / time.count());
}

Draggable::Draggable(Options options, View child)
    : View(of<DraggableElement>(DraggableElement::Props{std::move(options), std::move(child)})) {}
