#include "toolkit/view/tooltip.h"

#include "toolkit/view/appearance.h"
#include "toolkit/view/box.h"
#include "toolkit/view/text.h"
#include "toolkit/view/view_host.h"

namespace {
constexpr Duration waitBeforeShowing = 350ms;
constexpr Duration timeShown = 4s;
constexpr int distance = 6;
} // namespace

void Tooltip::arm(QWidget& anchor, const QString& text) {
    dismiss();
    if (!text.isEmpty())
        m_timer.start(waitBeforeShowing, [this, &anchor, text] { show(anchor, text); });
}

void Tooltip::dismiss() {
    m_timer.cancel();
    if (m_label)
        std::exchange(m_label, nullptr)->deleteLater();
}

void Tooltip::show(QWidget& anchor, const QString& text) {
    const Appearance& appearance = Appearance::current();
    auto* label = new ViewHost{Box{
        {
            .maxWidth = 320,
            .padding = {8, 5},
            .color = withAlpha(appearance.foreground(), appearance.isDark ? 0.92 : 0.9),
            .radius = 8,
        },
        Text{text, {.size = 12, .color = appearance.background(), .lineHeight = 1.25}},
    }};
    QWidget* const window = anchor.window();
    const QRect around{anchor.mapTo(window, QPoint{}), anchor.size()};
    const QSize size = label->sizeWithin(window->size());
    const bool fitsBelow = around.bottom() + distance + size.height() < window->height();
    const QPoint position{qBound(0, around.center().x() - size.width() / 2, window->width() - size.width()),
        fitsBelow ? around.bottom() + distance : around.top() - distance - size.height()};

    label->setParent(window);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setGeometry({position, size});
    label->show();
    m_label = label;
    m_timer.start(timeShown, [this] { dismiss(); });
}
