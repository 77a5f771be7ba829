#include "services/design/top_notification.h"

#include "services/design/desktop_sheet_navigator.h"
#include "services/localization/app_localizations.h"

#include <QCoreApplication>

namespace {

constexpr Duration timeShown = 3s;
constexpr double flingVelocity = -200;
constexpr double shadowBlur = 20;
constexpr double shadowDrop = 4;

struct Notice {
    Context context;
    QString message;
    NotificationType type;
    std::optional<QString> title;
};

struct Look {
    QColor color;
    Icon icon;
    QString title;
};

Look lookOf(NotificationType type) {
    switch (type) {
    case NotificationType::Success: return {argb(0xFF43A047), Icon::CheckCircle, texts().success()};
    case NotificationType::Error: return {argb(0xFFE53935), Icon::WarningCircle, texts().errorTitle()};
    case NotificationType::Warning: return {argb(0xFFFB8C00), Icon::Warning, texts().warningTitle()};
    case NotificationType::Info: break;
    }
    // The one title that is the same in every language.
    return {argb(0xFF1E88E5), Icon::Info, "Information"};
}

class Banner : public State {
public:
    Banner(Notice notice, Callback onGone) : m_notice(std::move(notice)), m_onGone(std::move(onGone)) {}

    const Notice& notice() const { return m_notice; }
    /// A notice that was to follow it is no longer to be shown.
    void forget(const QString& message) {
        if (m_successor && m_successor->message == message)
            m_successor.reset();
    }

    /// A banner that leaves by itself is let finish; the notice follows it.
    bool defer(const Notice& notice) {
        if (m_hasTimedOut)
            m_successor = notice;
        return m_hasTimedOut;
    }

    void initState() override {
        m_timer.start(timeShown, [this] {
            m_hasTimedOut = true;
            dismiss();
        });
    }

    void dispose() override {
        m_timer.cancel();
        m_hasTimedOut = false;
        if (m_successor)
            TopNotification::show(m_successor->context, m_successor->message, m_successor->type, m_successor->title);
    }

    View build() override {
        const Transition slide = m_isLeaving ? Transition{400ms, Curves::easeInQuart} : Transition{600ms};
        const View faded = Animated{
            {.from = 0, .to = 1, .transition = {500ms, Curves::easeOutCubic}},
            [strip = strip()](double opacity) { return Transform{{.opacity = opacity}, strip}; },
        };
        return Animated{
            {
                .from = 0.001,
                .to = m_isLeaving ? 0.0 : 1.0,
                .transition = slide,
                .onEnd = enabledIf(m_isLeaving, m_onGone),
            },
            [faded](double shown) { return Transform{{.slide = {0, Curves::easeOutQuart(shown) - 1}}, faded}; },
        };
    }

private:
    void dismiss() { setState(m_isLeaving, true); }

    void onDragEnd(double velocity) {
        if (velocity < flingVelocity)
            dismiss();
    }

    View strip() {
        const Look look = lookOf(m_notice.type);
        const TextStyle style{.size = 15, .weight = 700, .color = Colors::white};
        const View content = Row{
            {.spacing = 10},
            Box{
                {.padding = 6, .color = withAlpha(Colors::white, 0.2), .radius = 20},
                IconView{filled(look.icon), 20, Colors::white},
            },
            Expanded{Column{
                {.spacing = 2},
                Text{m_notice.title.value_or(look.title), style, oneLine},
                Text{
                    m_notice.message,
                    style.withWeight(600).withColor(withAlpha(Colors::white, 0.95)),
                    {.maxLines = 3},
                },
            }},
            Padding{4, IconView{Icon::X, 18, Colors::white}},
        };
        const Shadow shadow{withAlpha(Colors::black, 0.2), shadowBlur, {0, shadowDrop}};
        return Draggable{
            {.axis = Axis::Vertical, .onEnd = action(&Banner::onDragEnd)},
            Pressable{
                {.onTap = action(&Banner::dismiss), .role = QAccessible::AlertMessage, .isTabStop = false},
                Box{
                    {
                        .margin = {0, 0, 0, shadowBlur + shadowDrop},
                        .padding = {16, 25, 14, 14},
                        .color = look.color,
                        .shadow = shadow,
                    },
                    content,
                },
            },
        };
    }

    Notice m_notice;
    Callback m_onGone;
    std::optional<Notice> m_successor;
    Timer m_timer;
    bool m_isLeaving = false;
    bool m_hasTimedOut = false;
};

class AreaState : public LocalState<View> {
public:
    static inline std::weak_ptr<AreaState> outermost;
    static inline std::weak_ptr<AreaState> occupied;

    void initState() override {
        if (const auto known = outermost.lock(); !known || !known->mounted())
            outermost = std::static_pointer_cast<AreaState>(shared_from_this());
    }

    View build() override {
        return Stack{props, banner ? Positioned{{.left = 0, .top = 0, .right = 0}, Screen{banner}} : View{}};
    }

    void show(const Notice& notice) { setState(banner, std::make_shared<Banner>(notice, action(&AreaState::clear))); }
    void clear() { setState(banner, nullptr); }

    std::shared_ptr<Banner> banner;
};

std::shared_ptr<AreaState> areaFor(const Context& context) {
    const auto sheet = context.nearest<Sheet>();
    const bool isInView = sheet && TilvanaDesktopSheetStackController::instance().isSelectedTab(*sheet);
    return isInView ? context.nearest<AreaState>() : AreaState::outermost.lock();
}

void present(const Notice& notice) {
    if (const auto previous = AreaState::occupied.lock(); previous && previous->banner) {
        if (previous->banner->defer(notice))
            return;
        previous->clear();
    }
    if (const auto area = areaFor(notice.context)) {
        area->show(notice);
        AreaState::occupied = area;
    }
}

void withdrawNotice(const QString& message) {
    const auto area = AreaState::occupied.lock();
    if (!area || !area->banner)
        return;
    area->banner->forget(message);
    if (area->banner->notice().message == message)
        area->clear();
}

} // namespace

void TopNotification::show(const Context& context, const QString& message, NotificationType type,
    std::optional<QString> title) {
    // The place is chosen once the caller is through, which may go on to close its sheet or to open another.
    QMetaObject::invokeMethod(
        qApp, [notice = Notice{context, message, type, std::move(title)}] { present(notice); }, Qt::QueuedConnection);
}

void TopNotification::success(const Context& context, const QString& message) {
    show(context, message, NotificationType::Success);
}

void TopNotification::error(const Context& context, const QString& message, std::optional<QString> title) {
    show(context, message, NotificationType::Error, std::move(title));
}

void TopNotification::info(const Context& context, const QString& message) {
    show(context, message, NotificationType::Info);
}

void TopNotification::withdraw(const QString& message) {
    // After the banners asked for before it.
    QMetaObject::invokeMethod(qApp, [message] { withdrawNotice(message); }, Qt::QueuedConnection);
}

BannerArea::BannerArea(View content) : View(Screen::local<AreaState>(std::move(content))) {}
