#pragma once

#include "toolkit/view/element.h"

class QMouseEvent;

/// An element that follows drags along one axis. The innermost one whose axis fits the movement takes the drag, also
/// when it began on a button, and that button's press is then cancelled.
class DragElement : public Element {
public:
    static void notePress(const QMouseEvent& event);
    /// Whether the present press has turned into a drag.
    static bool isDragging();

protected:
    /// Nothing while it takes no drags.
    virtual std::optional<Axis> dragAxis() const = 0;
    virtual bool startsOnPress() const { return false; }
    /// With one, a drag in any direction starts once the pointer has rested that long since the press.
    virtual Duration holdTime() const { return 0ms; }
    virtual void onDragStart(QPointF) {}
    virtual void onDragUpdate(QPointF position, double delta) = 0;
    /// In pixels per second.
    virtual void onDragEnd(double) {}

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool isStartedBy(QPointF movement, Axis axis) const;
    void startDrag(Axis axis);
    double along(QPointF vector) const { return m_axis == Axis::Horizontal ? vector.x() : vector.y(); }

    Axis m_axis = Axis::Horizontal;
    /// When the pointer was where, over the last moments.
    std::vector<std::pair<Duration, double>> m_trail;
};
