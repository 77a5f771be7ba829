#include "host/main_window.h"

#include "host/app_library.h"
#include "host/plugin_registrant.h"
#include "platform/storage.h"
#include "support/printers.h"
#include "support/waiting.h"

#include <QPushButton>
#include <QTest>

namespace {

TEST(RegisterGeneratedPlugins, RegistersTheComponentsInTheirOrder) {
    ComponentRegistry registry;
    RegisterGeneratedPlugins(registry);
    EXPECT_EQ(registry.keys().join(' '),
        "incoming_links native_controls device_info file_picker file_selection firebase_auth firebase_core "
        "firebase_messaging firebase_storage google_sign_in local_authentication barcode_scanner screen_info "
        "preferences apple_sign_in sqlite url_opener window_manager secure_store file_opener payment_sheet");
}

TEST(MainWindow, IsCentredAndFitsTheScreen) {
    const struct {
        QRect screen;
        QRect window;
        QSize minimum;
    } cases[]{
        {{0, 0, 2560, 1440}, {380, 120, 1800, 1200}, {1600, 1000}},
        {{2560, 0, 1920, 1080}, {2620, 40, 1800, 1040}, {1600, 1000}},
        {{0, 25, 1440, 875}, {0, 65, 1440, 835}, {1440, 835}},
    };
    for (const auto& expected : cases) {
        MainWindow window;
        window.awakeFromNib([](ComponentRegistry&) { return new QWidget; });
        window.placeIn(expected.screen);
        EXPECT_EQ(window.geometry(), expected.window);

        window.show();
        window.resize(100, 100);
        processEvents();
        EXPECT_EQ(window.findChild<QWidget*>()->size(), expected.minimum);
    }
}

TEST(MainWindow, MovesWhenDraggedByItsBackgroundOnly) {
    MainWindow window;
    window.awakeFromNib([](ComponentRegistry&) {
        auto* view = new QWidget;
        (new QPushButton{"Pay", view})->setGeometry(100, 100, 80, 30);
        return view;
    });
    window.show();
    processEvents();
    const auto dragFrom = [&](QPoint start) {
        const QPoint before = window.pos();
        QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, start);
        QTest::mouseMove(window.windowHandle(), start + QPoint{30, 20});
        // A window that followed the pointer has it over the same spot again.
        QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, start);
        processEvents();
        return window.pos() - before;
    };

    EXPECT_EQ(dragFrom({20, 20}), QPoint(30, 20));
    EXPECT_EQ(dragFrom({120, 110}), QPoint(0, 0));
}

TEST(MainWindow, ALoadedAppCatchesTheHostsFailuresAndKeepsItsComponentsWhileItStops) {
    {
        MainWindow window;
        window.awakeFromNib(loadAppEntry(QCoreApplication::applicationDirPath() + "/../lib/libprobe_app.so"));
        processEvents();
    }
    ComponentRegistry restarted;
    RegisterGeneratedPlugins(restarted);
    EXPECT_EQ(restarted.get<Preferences>().getBool("caught"), true);
    EXPECT_EQ(restarted.get<Preferences>().getBool("stopped"), true);
}

} // namespace
