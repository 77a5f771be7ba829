#pragma once

#include "platform/subscription.h"
#include "toolkit/view/view.h"

#include <QAccessible>
#include <QWidget>

class Notifier;

/// What an element asks of its parent. Widths are settled first, and a height follows from its width.
struct Demand {
    int width = 0;
    int minWidth = 0;
    int maxWidth = QWIDGETSIZE_MAX;
    int maxHeight = QWIDGETSIZE_MAX;
    bool fillsWidth = false;
    bool fillsHeight = false;
    /// It can do with less height than it asks for, because it scrolls.
    bool yieldsHeight = false;

    static Demand fixed(int width, int height) { return {width, width, width, height}; }
};

/// What assistive technology, and a test, learns of an element.
struct Semantics {
    QAccessible::Role role = QAccessible::Client;
    QString name;
    QString value;
    bool isEnabled = true;
    std::optional<bool> isChecked;
    Callback press;
};

/// The widget behind a view. Only new primitives derive from it; screens and controls compose views.
/// By itself it is a wrapper that gives its child all of its area.
class Element : public QWidget {
public:
    Element();

    const Demand& demand() const;
    int heightFor(int width) const;
    /// The size that it takes of an area in which it is not stretched.
    QSize sizeWithin(QSize area) const;
    /// The distance from the top to the baseline of its first text.
    virtual int baseline() const;
    const Placement& placement() const { return m_view.m_placement; }
    /// That of the view it was made from; none unless the view was keyed.
    const QString& key() const { return m_view.m_key; }

    virtual void place(const QRect& rect);
    void placeAligned(const QRect& area, Qt::Alignment alignment);
    /// Over the whole area or, where it cannot be that large, aligned in it.
    void placeStretched(const QRect& area, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);

    const std::vector<Element*>& elements() const { return m_children; }
    Element* parentElement() const { return m_parent; }
    /// It has left the screen and waits to be deleted.
    bool isRetired() const { return m_isRetired; }
    /// A change inside it has all of it painted again. Qt paints one area much faster than the many small ones of a
    /// recycled cell that shows another item.
    void setPaintedWhole() { m_isPaintedWhole = true; }

    template <typename E>
    E* ancestor() const {
        for (Element* element = m_parent; element; element = element->m_parent) {
            if (auto* found = dynamic_cast<E*>(element))
                return found;
        }
        return nullptr;
    }

    virtual Semantics semantics() const { return {}; }
    /// The widget on which Tab stops for this element, if any.
    virtual QWidget* tabStop() { return nullptr; }
    /// While it is shown, Tab moves only among the controls inside it, as it covers everything before it.
    virtual bool isModal() const { return false; }

protected:
    virtual Demand measure() const;
    virtual int measureHeight(int width) const;
    virtual void arrange();
    /// Called once, when it leaves the screen.
    virtual void onRetired() {}

    /// Returns whether children came, went or changed places.
    bool setChildren(const Views& views);
    void setChild(const View& view);
    Element* child() const { return m_children.empty() ? nullptr : m_children.front(); }
    /// To be called when something changed that measure(), measureHeight() or arrange() depend on.
    void relayout();
    /// To be called when only arrange() has to run again.
    void rearrange();
    /// To be called when it looks different: it, or the area around it that is painted whole, is painted again.
    void redraw();
    bool needsArranging() const { return m_needsArranging; }
    bool containsFocus() const;
    /// Hands the focus, if it is inside, to the enclosing scope; Qt would give it to whatever control comes next.
    void releaseFocus();
    void retire();

    bool event(QEvent* event) override;

private:
    bool matches(const View& view) const;
    void applyView(const View& view);
    void markDirty(bool isMeasureStale);

    View m_view;
    Element* m_parent = nullptr;
    std::vector<Element*> m_children;
    mutable std::optional<Demand> m_demand;
    mutable std::optional<QSize> m_lastMeasured;
    bool m_needsArranging = true;
    bool m_isRetired = false;
    bool m_isPaintedWhole = false;
};

/// An element that describes its own content, again whenever something that it watched has changed.
class BuildingElement : public Element {
public:
    /// Requests of one turn of the event loop are merged into one build.
    void requestBuild();
    void buildIfRequested();

protected:
    virtual void build() = 0;
    void buildNow();
    void onRetired() override;

private:
    friend void watch(const Notifier& notifier);

    std::vector<Subscription> m_watched;
    bool m_isBuildRequested = false;
};

/// Runs a callback from inside Qt, which no exception may cross; what escapes is logged.
void runGuarded(const Callback& callback);

/// Assigns, and tells whether the value changed. Qt's setters are slow even when it did not.
template <typename T>
bool assign(T& field, const std::type_identity_t<T>& value) {
    if (field == value)
        return false;
    field = value;
    return true;
}
