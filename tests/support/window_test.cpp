#include "support/window_test.h"

#include <QDir>
#include <QLineEdit>
#include <QTest>

namespace {

struct Named {
    QWidget* widget;
    QAccessible::Role role;
    QString name;

    bool isText() const { return role == QAccessible::StaticText; }
};

QAccessibleInterface& accessible(QWidget& widget) {
    return *QAccessible::queryAccessibleInterface(&widget);
}

void collect(Element& element, std::vector<Named>& found) {
    if (!element.isVisible())
        return;
    QWidget& widget = element.focusProxy() ? *element.focusProxy() : element;
    if (const auto role = accessible(widget).role(); role != QAccessible::Client)
        found.push_back({&widget, role, accessible(widget).text(QAccessible::Name)});
    for (Element* child : element.elements())
        collect(*child, found);
}

std::vector<Named> visibleIn(QWidget& window) {
    std::vector<Named> found;
    for (QWidget* widget : QWidgetList{&window} + window.findChildren<QWidget*>()) {
        if (auto* host = dynamic_cast<ViewHost*>(widget))
            collect(*host, found);
    }
    return found;
}

std::string describe(QWidget& window) {
    QStringList names;
    for (const Named& named : visibleIn(window))
        names << named.name;
    names.removeDuplicates();
    return "On screen: " + names.join(" | ").toStdString();
}

} // namespace

WindowTest::WindowTest() {
    Animation::setEnabled(false);
    Appearance::apply({});
}

WindowTest::~WindowTest() {
    closeWindow();
}

void WindowTest::show(const View& view, QSize size) {
    const Builder onBackground{[view] { return Box{{.color = Appearance::current().background()}, view}; }};
    show(std::make_unique<ViewHost>(onBackground), size);
}

void WindowTest::show(std::unique_ptr<QWidget> widget, QSize size) {
    m_window = std::move(widget);
    m_window->resize(size);
    m_window->show();
    m_window->activateWindow();
    settle();
}

void WindowTest::closeWindow() {
    m_window.reset();
    processEvents();
}

QWidgetList WindowTest::findAll(const QString& name) const {
    QWidgetList controls, texts;
    for (const Named& named : visibleIn(window())) {
        if (named.name == name || (!named.isText() && named.name.split(", ").contains(name)))
            (named.isText() ? texts : controls) << named.widget;
    }
    return controls.isEmpty() ? texts : controls;
}

QWidget& WindowTest::find(const QString& name, int index) const {
    const QWidgetList found = findAll(name);
    if (found.isEmpty() || index >= found.size())
        throw std::runtime_error{"Nothing is named \"" + name.toStdString() + "\". " + describe(window())};
    return *(index < 0 ? found.last() : found[index]);
}

testing::AssertionResult WindowTest::sees(const QString& text) const {
    const bool isSeen =
        std::ranges::any_of(visibleIn(window()), [&](const Named& named) { return named.name.contains(text); });
    return testing::AssertionResult{isSeen} << describe(window());
}

bool WindowTest::isEnabled(const QString& name) const {
    return !accessible(find(name)).state().disabled;
}

bool WindowTest::isChecked(const QString& name) const {
    return accessible(find(name)).state().checked;
}

QString WindowTest::textOf(const QString& field) const {
    QWidget& editor = find(field);
    return editor.property(qobject_cast<QLineEdit*>(&editor) ? "text" : "plainText").toString();
}

QPoint WindowTest::reveal(QWidget& widget) {
    scrollIntoView(widget);
    processEvents();
    return widget.mapTo(&window(), widget.rect().center());
}

void WindowTest::tap(QWidget& widget, Qt::MouseButton button) {
    QTest::mouseClick(window().windowHandle(), button, {}, reveal(widget));
    settle();
}

void WindowTest::doubleTap(const QString& name) {
    QWidget& widget = find(name);
    reveal(widget);
    for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
             QEvent::MouseButtonRelease}) {
        const QPointF center = widget.rect().center();
        QMouseEvent event{type, center, widget.mapToGlobal(center), Qt::LeftButton, {}, {}};
        QApplication::sendEvent(&widget, &event);
    }
    settle();
}

void WindowTest::hover(QWidget& widget) {
    QTest::mouseMove(window().windowHandle(), reveal(widget));
    settle();
}

void WindowTest::drag(QWidget& widget, QPoint distance, Duration duration) {
    constexpr int steps = 10;
    const QPoint start = reveal(widget);
    QTest::mousePress(window().windowHandle(), Qt::LeftButton, {}, start);
    for (int step = 1; step <= steps; ++step) {
        advance(duration / steps);
        QTest::mouseMove(window().windowHandle(), start + distance * step / steps);
    }
    QTest::mouseRelease(window().windowHandle(), Qt::LeftButton, {}, start + distance);
    settle();
}

void WindowTest::type(const QString& field, const QString& text, int index) {
    tap(field, index);
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_Backspace);
    for (const QChar character : text) {
        QKeyEvent event{QEvent::KeyPress, Qt::Key_unknown, {}, QString{character}};
        QApplication::sendEvent(window().focusWidget(), &event);
        processEvents();
    }
    settle();
}

void WindowTest::press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(window().windowHandle(), key, modifiers);
    settle();
}

void WindowTest::screenshot(const QString& name) {
    for (const Named& named : visibleIn(window()))
        EXPECT_TRUE(named.isText() || !named.name.isEmpty()) << "A control in " << name << " has no name";

    const Appearance before = Appearance::current();
    QDir{}.mkpath(SCREENSHOT_DIR);
    for (const bool isDark : {!before.isDark, before.isDark}) {
        Appearance::apply({isDark, before.textScale});
        settle();
        window().grab().save(QString{SCREENSHOT_DIR "/%1-%2.png"}.arg(name, isDark ? "dark" : "light"), nullptr, 80);
    }
}
