#include "main/my_app.h"

#include "config/app_config.h"
#include "main/my_home_page.h"
#include "platform/log.h"
#include "services/design/desktop_sheet_navigator.h"
#include "toolkit/http.h"

#include <QCoreApplication>
#include <QScreen>

namespace {

void initializeFirebase() {
    try {
        component<FirebaseCore>().initializeApp(buildSettings().firebase);
        Log::success("Firebase initialized successfully");
    } catch (const Failure&) {
        // Not the failure's text, which speaks of the options and their keys.
        Log::failure("Firebase initialization failed");
    }
}

/// Lets every waiting flow unwind while the components that it may use still exist.
void stopFlows() {
    constexpr int rounds = 4; // A flow that learns that its sheet has gone may start one more wait.
    for (int round = 0; round < rounds; ++round) {
        Http::abandonAll();
        Clock::cancelAll();
        TilvanaDesktopSheetStackController::instance().dismissSideRoutes();
        QCoreApplication::sendPostedEvents(qApp, QEvent::MetaCall);
    }
}

} // namespace

MyApp::MyApp() : m_home(std::make_shared<MyHomePageState>()) {
    initializeFirebase();
    // Before the first frame, which would else flash in the wrong theme.
    m_home->display->loadAppearanceSettings();
    // The desktop's text scale, which "System" text size follows, arrives as a change of the logical resolution.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        connect(screen, &QScreen::logicalDotsPerInchChanged, this, [display = m_home->display] { display->apply(); });
    setView(Builder{[home = m_home] { return OrvantaWindow{Screen{home}}; }});
    // The home screen's background covers the window, so Qt need not fill it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

MyApp::~MyApp() {
    setView({});
    stopFlows();
}

bool MyApp::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::Resize: m_home->shell->setState(m_home->shell->windowSize, size()); break;
    case QEvent::LocaleChange: m_home->display->apply(); break;
    case QEvent::ApplicationPaletteChange:
    case QEvent::PaletteChange:
        if (Appearance::isSystemDark() != m_isSystemDark) {
            m_isSystemDark = !m_isSystemDark;
            m_home->display->apply();
        }
        break;
    default: break;
    }
    return ViewHost::event(event);
}
