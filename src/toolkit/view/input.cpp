#include "toolkit/view/input.h"

#include "toolkit/view/appearance.h"
#include "toolkit/view/drag.h"
#include "toolkit/view/tooltip.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>

namespace {

bool offerKey(const KeyHandler& handler, const QKeyEvent& event) {
    bool isUsed = false;
    if (handler)
        runGuarded([&] { isUsed = handler(event); });
    return isUsed;
}

void collectTexts(const Element& element, QStringList& texts) {
    for (const Element* child : element.elements()) {
        const Semantics semantics = child->semantics();
        if (semantics.role == QAccessible::StaticText && !semantics.name.isEmpty())
            texts << semantics.name;
        else if (semantics.role == QAccessible::Client)
            collectTexts(*child, texts);
    }
}

/// Lies above a focused control, whose own painting would be covered by its children.
class FocusMark final : public QWidget {
public:
    FocusMark(QWidget* control, Radius radius) : QWidget(control), m_radius(radius) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

private:
    // Two rings of opposite colour show on any fill.
    void paintEvent(QPaintEvent*) override {
        QPainter painter{this};
        painter.setRenderHint(QPainter::Antialiasing);
        painter.strokePath(m_radius.path(rect(), -2), {Appearance::current().background(), 1.5});
        painter.strokePath(m_radius.path(rect(), -0.75), {Appearance::current().foreground(), 1.5});
    }

    Radius m_radius;
};

class InteractiveElement : public BuildingElement {
protected:
    void setInteraction(bool Interaction::* flag, bool value) {
        if (assign(m_interaction.*flag, value))
            requestBuild();
    }

    bool event(QEvent* event) override {
        if (event->type() == QEvent::Enter) {
            setInteraction(&Interaction::isHovered, true);
            m_tooltip.arm(*this, m_tooltipText);
        } else if (event->type() == QEvent::Leave || event->type() == QEvent::Hide) {
            setInteraction(&Interaction::isHovered, false);
            m_tooltip.dismiss();
        } else if (event->type() == QEvent::MouseButtonPress) {
            m_tooltip.dismiss();
        }
        return BuildingElement::event(event);
    }

    std::function<View(Interaction)> m_build;
    Interaction m_interaction;
    QString m_tooltipText;

private:
    Tooltip m_tooltip;
};

struct InteractiveProps {
    Pressable::Options options;
    std::function<View(Interaction)> build;
};

class HoverableElement final : public InteractiveElement {
public:
    HoverableElement() {
        m_focusWatch = connect(qApp, &QApplication::focusChanged, this,
            [this] { setInteraction(&Interaction::isFocused, containsFocus()); });
    }

    // Before QWidget's destructor, which can move the focus.
    ~HoverableElement() override { disconnect(m_focusWatch); }

    void apply(const InteractiveProps& props) {
        m_build = props.build;
        m_tooltipText = props.options.tooltip;
        buildNow();
    }

private:
    void build() override { setChild(m_build(m_interaction)); }

    QMetaObject::Connection m_focusWatch;
};

class PressableElement final : public InteractiveElement {
public:
    PressableElement() { setFocusPolicy(Qt::TabFocus); }

    void apply(const InteractiveProps& props) {
        m_options = props.options;
        m_build = props.build;
        m_tooltipText = m_options.tooltip;
        if (assign(m_cursor, isUsable() ? m_options.cursor : Qt::ArrowCursor))
            setCursor(m_cursor);
        buildNow();
    }

    Semantics semantics() const override {
        QStringList texts;
        if (m_options.name.isEmpty())
            collectTexts(*this, texts);
        const QString name = m_options.name + texts.join(", ");
        return {m_options.role, name.isEmpty() ? m_options.tooltip : name, m_options.value, isUsable(),
            m_options.isChecked, m_options.onTap};
    }

    QWidget* tabStop() override { return isUsable() && m_options.isTabStop ? this : nullptr; }

private:
    bool isUsable() const { return m_options.onTap || m_options.onKey; }

    void build() override { setChild(m_build(isUsable() ? m_interaction : Interaction{})); }

    void arrange() override {
        Element::arrange();
        if (m_focusMark) {
            m_focusMark->setGeometry(rect());
            m_focusMark->raise();
        }
    }

    void setPressed(bool isPressed) {
        if (isPressed != m_interaction.isPressed && m_options.pressedScale != 1)
            m_scale.animateTo(isPressed ? m_options.pressedScale : 1, m_options.pressTransition);
        setInteraction(&Interaction::isPressed, isPressed);
    }

    // A disabled control swallows the press too, or it would reach a tile around it.
    void mousePressEvent(QMouseEvent* event) override {
        event->setAccepted(event->button() == Qt::LeftButton);
        setPressed(event->isAccepted() && m_options.onTap);
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override {
        if (m_options.onDoubleTap && event->button() == Qt::LeftButton) {
            setPressed(false);
            runGuarded(m_options.onDoubleTap);
        } else {
            mousePressEvent(event);
        }
    }

    // Moves and releases travel on, so that a list around it can make a drag of them.
    void mouseMoveEvent(QMouseEvent* event) override {
        if (DragElement::isDragging() || !rect().contains(event->pos()))
            setPressed(false);
        event->ignore();
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        const bool isTap = m_interaction.isPressed && !DragElement::isDragging() && rect().contains(event->pos());
        setPressed(false);
        event->ignore();
        if (isTap && !isRetired())
            runGuarded(m_options.onTap);
    }

    void contextMenuEvent(QContextMenuEvent* event) override {
        event->setAccepted(m_options.onSecondaryTap != nullptr);
        if (event->isAccepted())
            runGuarded([&] { m_options.onSecondaryTap(mapTo(window(), event->pos())); });
    }

    void keyPressEvent(QKeyEvent* event) override {
        const int key = event->key();
        if (offerKey(m_options.onKey, *event))
            return;
        if (!hasFocus() || (key != Qt::Key_Space && key != Qt::Key_Return && key != Qt::Key_Enter))
            return event->ignore();
        if (!event->isAutoRepeat())
            runGuarded(m_options.onTap);
    }

    void focusInEvent(QFocusEvent* event) override {
        // Qt gives the first control of a window the focus when the window is activated; nobody asked for that.
        if (event->reason() == Qt::ActiveWindowFocusReason && !m_wasFocusedByKey)
            return releaseFocus();
        m_wasFocusedByKey = true;
        setInteraction(&Interaction::isFocused, true);
        m_focusMark = std::make_unique<FocusMark>(this, m_options.radius);
        m_focusMark->setGeometry(rect());
        m_focusMark->show();
    }

    void focusOutEvent(QFocusEvent*) override {
        setInteraction(&Interaction::isFocused, false);
        m_focusMark.reset();
    }

    Pressable::Options m_options;
    Qt::CursorShape m_cursor = Qt::ArrowCursor;
    bool m_wasFocusedByKey = false;
    std::unique_ptr<FocusMark> m_focusMark;
    Animation m_scale{[this] { setPaintEffect(*this, {.scale = m_scale.value()}); }, 1};
};

class FocusScopeElement final : public Element {
public:
    struct Props {
        FocusScope::Options options;
        View child;
    };

    FocusScopeElement() { setFocusPolicy(Qt::ClickFocus); }

    void apply(const Props& props) {
        m_options = props.options;
        setChild(props.child);
    }

private:
    void showEvent(QShowEvent* event) override {
        if (m_options.autofocus && !event->spontaneous() && !containsFocus())
            setFocus();
    }

    void keyPressEvent(QKeyEvent* event) override { event->setAccepted(offerKey(m_options.onKey, *event)); }
    bool isModal() const override { return m_options.isModal; }

    FocusScope::Options m_options;
};

} // namespace

Pressable::Pressable(Options options, View child)
    : Pressable(std::move(options), [child = std::move(child)](Interaction) { return child; }) {}

Pressable::Pressable(Options options, std::function<View(Interaction)> build)
    : View(of<PressableElement>(InteractiveProps{std::move(options), std::move(build)})) {}

Hoverable::Hoverable(std::function<View(Interaction)> build, QString tooltip)
    : View(of<HoverableElement>(InteractiveProps{{.tooltip = std::move(tooltip)}, std::move(build)})) {}

FocusScope::FocusScope(Options options, View child)
    : View(of<FocusScopeElement>(FocusScopeElement::Props{std::move(options), std::move(child)})) {}
