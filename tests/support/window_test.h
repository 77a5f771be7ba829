#pragma once

#include "support/sandbox_test.h"
#include "toolkit/view/view_host.h"
#include "toolkit/views.h"

/// Drives a real window as a user does: with pointer and keys, finding things by the names that assistive technology
/// would read out. Every step settles before it returns, and animations end at once.
class WindowTest : public SandboxTest {
protected:
    WindowTest();
    ~WindowTest() override;

    void show(const View& view, QSize size = {600, 800});
    void show(std::unique_ptr<QWidget> widget, QSize size);
    void closeWindow();
    QWidget& window() const { return *m_window; }

    /// The visible controls of that name or else the texts, in reading order. A control that shows several texts
    /// answers to each of them.
    QWidgetList findAll(const QString& name) const;
    /// The last match, which lies in the sheet if one is open, or the one at the index. Throws when there is none.
    QWidget& find(const QString& name, int index = -1) const;
    /// Whether a visible name holds the text.
    testing::AssertionResult sees(const QString& text) const;
    bool isEnabled(const QString& name) const;
    bool isChecked(const QString& name) const;
    /// What the field with that hint holds.
    QString textOf(const QString& field) const;

    void tap(const QString& name, int index = -1) { tap(find(name, index)); }
    void tap(QWidget& widget, Qt::MouseButton button = Qt::LeftButton);
    /// Two clicks with no turn of the event loop between them.
    void doubleTap(const QString& name);
    void hover(QWidget& widget);
    void drag(QWidget& widget, QPoint distance, Duration duration = 500ms);
    /// Replaces what the field with that hint holds, key by key.
    void type(const QString& field, const QString& text, int index = -1);
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});

    /// Saves <name>-light.png and <name>-dark.png in the build's screenshots folder, and checks that every control
    /// on screen has a name.
    void screenshot(const QString& name);

private:
    QPoint reveal(QWidget& widget);

    std::unique_ptr<QWidget> m_window;
};
