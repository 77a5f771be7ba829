#pragma once

#include "toolkit/view/view.h"

#include <QPointer>
#include <QWidget>

/// Where the children of a row or column go when there is room to spare along it.
enum class Main { Start, Center, End, SpaceBetween };
/// Where each child goes across a row or column.
enum class Cross { Start, Center, End, Stretch, Baseline };

struct Flex : View {
    struct Options {
        double spacing = 0;
        Main main = Main::Start;
        /// A row centres its children and a column stretches them, unless this says otherwise.
        std::optional<Cross> cross;
        Insets padding;

        bool operator==(const Options&) const = default;
    };

    Flex(Axis axis, Options options, Children children);
};

template <Axis axis>
struct FlexAlong : Flex {
    template <Child... Arguments>
    FlexAlong(Options options, Arguments&&... children)
        : Flex(axis, options, Children{std::forward<Arguments>(children)...}) {}
    template <Child... Arguments>
    explicit FlexAlong(Arguments&&... children) : Flex(axis, {}, Children{std::forward<Arguments>(children)...}) {}
};

/// When its children do not fit, the widest give way first: texts wrap or are cut, fixed sizes stay.
using Row = FlexAlong<Axis::Horizontal>;
/// Packs to the top. When its children do not fit, those that scroll give way.
using Column = FlexAlong<Axis::Vertical>;

/// Takes a share of the room that is left in its row or column, as does a child whose length there is `fill`.
/// It must be the direct child.
struct Expanded : View {
    explicit Expanded(View child, int flex = 1);
};

/// Empty room that takes a share of what is left.
struct Spacer : Expanded {
    explicit Spacer(int flex = 1);
};

/// Empty room of one length along its row or column.
struct Gap : View {
    explicit Gap(double length);
};

/// A row that goes on in the next line when it is full.
struct Wrap : View {
    struct Options {
        double spacing = 0;
        double lineSpacing = 0;
        bool isCentered = false;

        bool operator==(const Options&) const = default;
    };

    template <Child... Arguments>
    Wrap(Options options, Arguments&&... children) : Wrap(options, Children{std::forward<Arguments>(children)...}) {}
    Wrap(Options options, Children children);
};

/// Children on top of each other, the last uppermost. Those that are not Positioned give it its size and are stretched
/// over it, or centred where their size is fixed.
struct Stack : View {
    template <Child... Arguments>
    explicit Stack(Arguments&&... children) : Stack(Children{std::forward<Arguments>(children)...}) {}
    explicit Stack(Children children);
};

/// A direct child of a Stack, held at distances from its edges. On an axis without any it is centred;
/// without both top and bottom it is as high as its content.
struct Positioned : View {
    Positioned(Anchors anchors, View child);
};

/// Tells where a view is. Copies share the view.
class Landmark {
public:
    /// Marks the view.
    View at(View view) const;
    /// In window coordinates; empty while the view is not on screen.
    QRect area() const;

private:
    std::shared_ptr<QPointer<QWidget>> m_widget = std::make_shared<QPointer<QWidget>>();
};

/// Shows one of its pages. The others keep their state, text and scroll position.
struct Pages : View {
    Pages(int shownIndex, Views pages);
};
