#pragma once

#include "platform/subscription.h"
#include "toolkit/view/view.h"

class QWidget;

/// Lets a screen move a Scroll. Copies share it; it does nothing while no Scroll holds it.
class ScrollController {
public:
    /// Goes to the end, and stays there while the content grows, until the user scrolls.
    void toEnd(Duration duration = 0ms) const;
    bool isAtEnd() const;

    /// What the Scroll that holds it reads and reports.
    struct Shared {
        bool followsEnd = false;
        Duration duration = 0ms;
        /// Tells the Scroll of a new request.
        Stream<> requested;
        bool isAtEnd = true;
    };
    Shared& shared() const { return *m_shared; }

private:
    std::shared_ptr<Shared> m_shared = std::make_shared<Shared>();
};

/// Scrolls its child by wheel, bar, drag and keys. It asks for its child's length and can do with less; a shorter
/// child is stretched to fill it.
struct Scroll : View {
    struct Options {
        Axis axis = Axis::Vertical;
        /// Around the child; it scrolls with it.
        Insets padding;
        bool showsBar = true;
        /// While the user drags it beyond its start: by how much. Then 0 as the drag ends.
        std::function<void(double)> onPull;
        std::optional<ScrollController> controller;
    };

    explicit Scroll(View child);
    Scroll(Options options, View child);
};

/// A direct child of the column in a vertical Scroll. It stays at the top edge instead of leaving.
struct Pinned : View {
    explicit Pinned(View child);
};

/// Equal cells in a vertical Scroll, of which only those in view exist; with one column, a long list.
/// Cells are recycled, so they keep no state of their own.
struct LazyGrid : View {
    struct Shape {
        int columns = 1;
        double rowHeight = 0;
    };
    struct Options {
        int count = 0;
        double spacing = 0;
        std::function<Shape(int width)> shapeFor;
        std::function<View(int index)> cell;
    };

    explicit LazyGrid(Options options);
};

/// Items of any height in a vertical Scroll, of which only those in view exist. An item that has not been built yet
/// counts with its estimated height; once built it is measured, and its height is kept under its key.
struct LazyList : View {
    struct Options {
        int count = 0;
        double spacing = 0;
        std::function<View(int index)> item;
        /// Stays with the item when others come before it; without one, the index.
        std::function<QString(int index)> keyOf;
        std::function<double(int index, int width)> estimate;
        /// Items of one kind are made of the same parts, so that one takes over the widgets of another best.
        std::function<int(int index)> kindOf;
    };

    explicit LazyList(Options options);
};

/// Inside a Scroll: brought into view whenever `isKept` turns true, as the selected tab of a strip is.
struct KeptInView : View {
    KeptInView(bool isKept, View child);
};

/// Moves every Scroll around the widget just far enough to show it.
void scrollIntoView(QWidget& widget);
