#pragma once

#include "toolkit/view/animation.h"

#include <QAccessible>

class QKeyEvent;

/// Returns whether it has used the key; one that it has not travels on outwards.
using KeyHandler = std::function<bool(const QKeyEvent&)>;

struct Interaction {
    bool isHovered = false;
    bool isPressed = false;
    /// The keyboard focus is on it or inside it.
    bool isFocused = false;
};

/// Makes its child a control: pointer, Tab, Space and Return, focus mark, tooltip, and a role and name for assistive
/// technology. Every button, tile and chip is made of it.
struct Pressable : View {
    struct Options {
        /// Without it, and without onKey, the control is disabled.
        Callback onTap;
        /// Without one, the texts inside it; without those, the tooltip.
        QString name;
        QString tooltip;
        QAccessible::Role role = QAccessible::Button;
        std::optional<bool> isChecked;
        QString value;
        /// Of the focus mark.
        Radius radius = 10;
        double pressedScale = 1;
        Transition pressTransition{100ms, Curves::easeInOut};
        Qt::CursorShape cursor = Qt::PointingHandCursor;
        /// The right button or the menu key, with the position in the window.
        std::function<void(QPoint)> onSecondaryTap;
        /// In place of the second tap of a double click.
        Callback onDoubleTap;
        KeyHandler onKey;
        bool isTabStop = true;
    };

    Pressable(Options options, View child);
    /// For a look that depends on the interaction. A disabled control is never hovered or pressed.
    Pressable(Options options, std::function<View(Interaction)> build);
};

/// A view that knows whether the pointer or the focus is inside it, without being a control.
struct Hoverable : View {
    explicit Hoverable(std::function<View(Interaction)> build, QString tooltip = {});
};

struct Drag {
    QPointF position; ///< Within the draggable view.
    double delta = 0; ///< Along the axis, since the last update.
    QSize size;       ///< Of the draggable view.
};

struct Draggable : View {
    struct Options {
        Axis axis = Axis::Horizontal;
        std::function<void(const Drag&)> onStart;
        std::function<void(const Drag&)> onUpdate;
        /// With the velocity in pixels per second.
        std::function<void(double)> onEnd;
        /// The press itself starts the drag, as on a slider.
        bool startsOnPress = false;
        /// With one, it is picked up by a long press and then follows the pointer in any direction.
        Duration holdTime = 0ms;
        std::optional<Qt::CursorShape> cursor;
    };

    Draggable(Options options, View child);
};

/// Receives the keys that its content does not use. It holds the focus after a click into it, and when the focused
/// control inside it goes.
struct FocusScope : View {
    struct Options {
        KeyHandler onKey;
        /// Takes the focus whenever it becomes visible, unless something inside it has it.
        bool autofocus = false;
        /// Keeps Tab inside it while it is shown, as a dialog does.
        bool isModal = false;
    };

    FocusScope(Options options, View child);
};
