#include "support/window_test.h"

#include "sandbox/routes.h"
#include "services/design/map/map_view.h"
#include "toolkit/http.h"

#include <QApplication>
#include <QNativeGestureEvent>
#include <QTest>

namespace {

constexpr GeoPoint berlin{52.52, 13.405};
constexpr GeoPoint potsdam{52.39, 13.065};
constexpr QSize mapSize{400, 400};

void expectNear(GeoPoint actual, GeoPoint expected, double tolerance = 1e-6) {
    EXPECT_NEAR(actual.latitude, expected.latitude, tolerance);
    EXPECT_NEAR(actual.longitude, expected.longitude, tolerance);
}

MapMarker square(QString key, GeoPoint point, QColor color, MapMarker::Anchor anchor = MapMarker::Anchor::Center) {
    return {
        .key = key,
        .point = point,
        .size = {40, 40},
        .anchor = anchor,
        .paint = [color](QPainter& painter, QSizeF size) { painter.fillRect(QRectF{{}, size}, color); },
        .look = "square " + color.name(),
    };
}

} // namespace

TEST(MapCameraTest, TheWorldSquareReadsBackAndEndsShortOfThePoles) {
    for (const GeoPoint point : {berlin, GeoPoint{-33.9, 151.2}, GeoPoint{0, -179.9}, GeoPoint{70, 25}})
        expectNear(MapProjection::geoPoint(MapProjection::worldPoint(point)), point);
    EXPECT_EQ(MapProjection::worldPoint({90, 0}), MapProjection::worldPoint({85.05112878, 0}));
    EXPECT_NEAR(MapProjection::worldPoint({85.05112878, 0}).y(), 0, 1e-6);
    EXPECT_EQ(MapCamera{}.centeredOn({89, 190}).center, (GeoPoint{85.05112878, -170}));
}

TEST(MapCameraTest, AFitShowsEveryPointWithinTheInsetAsNearAsItCan) {
    const QSizeF viewport{520, 700};
    const std::vector<std::vector<GeoPoint>> sets{
        {berlin, potsdam},
        {berlin, {48.137, 11.575}, {53.55, 10.0}, {51.05, 13.74}},
        {{40.71, -74.0}, {51.5, -0.13}},
    };
    for (const double rotation : {0.0, 35.0}) {
        for (const auto& points : sets) {
            const auto camera = cameraFitting(points, viewport, 56, {0, 18}, rotation);
            ASSERT_TRUE(camera);
            EXPECT_EQ(camera->rotation, rotation);
            double spare = INFINITY;
            for (const GeoPoint& point : points) {
                const QPointF at = camera->toView(point, viewport);
                spare = std::min({spare, at.x(), at.y(), viewport.width() - at.x(), viewport.height() - at.y()});
            }
            // Inside the inset, and touching it on one side: no nearer zoom would do.
            EXPECT_NEAR(spare, 56, 0.5) << points.size() << " points at " << rotation;
        }
    }
}

TEST(MapCameraTest, AFitOfOnePlaceTakesTheNearestZoomAndAFitNeverLeavesTheRange) {
    EXPECT_EQ(cameraFitting(std::vector{berlin, berlin}, {400, 400}, 64, {5, 18})->zoom, 18);
    EXPECT_EQ(cameraFitting(std::vector{berlin}, {400, 400}, 64, {5, 18})->zoom, 18);
    expectNear(cameraFitting(std::vector{berlin}, {400, 400}, 64, {5, 18})->center, berlin);
    EXPECT_EQ(cameraFitting(std::vector<GeoPoint>{{60, -150}, {-40, 170}}, {400, 400}, 64, {4, 18})->zoom, 4);
    EXPECT_FALSE(cameraFitting({}, {400, 400}, 64, {4, 18}));
    EXPECT_FALSE(cameraFitting(std::vector{berlin}, {0, 400}, 64, {4, 18}));
}

TEST(MapCameraTest, ZoomAndRotationKeepThePointUnderTheirAnchor) {
    const QSizeF viewport{400, 300};
    const MapCamera camera{.center = berlin, .zoom = 12.3};
    const QPointF anchor{310, 40};
    const GeoPoint held = camera.toGeo(anchor, viewport);
    expectNear(camera.zoomedAbout(14.8, anchor, viewport).toGeo(anchor, viewport), held);
    const MapCamera turned = camera.rotatedAbout(50, anchor, viewport);
    EXPECT_EQ(turned.rotation, 50);
    expectNear(turned.toGeo(anchor, viewport), held);
    expectNear(camera.panned({100, 100}, {160, 130}, viewport).toGeo({160, 130}, viewport),
        camera.toGeo({100, 100}, viewport));
}

TEST(TileLayerTest, AnAddressNamesTheTileItsSubdomainAndItsDensity) {
    const TileLayer layer{.urlTemplate = "https://{s}.tiles.test/dark_all/{z}/{x}/{y}{r}.png"};
    EXPECT_EQ(layer.urlOf({5, 17, 10}, 1), "https://d.tiles.test/dark_all/5/17/10.png");
    EXPECT_EQ(layer.urlOf({5, 17, 10}, 2), "https://d.tiles.test/dark_all/5/17/10@2x.png");
    EXPECT_EQ(layer.urlOf({5, 16, 10}, 1.5), "https://c.tiles.test/dark_all/5/16/10@2x.png");
    QSet<QString> hosts;
    for (int x = 0; x < 8; ++x)
        hosts.insert(QUrl{layer.urlOf({3, x, 0}, 1)}.host());
    EXPECT_EQ(hosts.size(), 4);

    EXPECT_TRUE(TileLayer::themed(true).urlTemplate.endsWith("/dark_all/{z}/{x}/{y}{r}.png"));
    EXPECT_TRUE(TileLayer::themed(false).urlTemplate.endsWith("/rastertiles/voyager/{z}/{x}/{y}{r}.png"));
    EXPECT_EQ(TileLayer::themed(false, 19).maximumZoom, 19);
    EXPECT_TRUE(TileLayer::themed(false).userAgent.contains("(example.tilvana.desktop)"));
}

class MapViewTest : public WindowTest {
protected:
    MapViewTest() { sandbox::addTileRoutes(server); }

    void showMap() {
        show(Builder{[this] {
            watch(changes);
            return MapView{{
                .tiles = tiles,
                .firstView = firstView,
                .zoomRange = {4, 18},
                .lines = lines,
                .markers = markers,
                .controller = controller,
                .onMarkerTap = [this](const QString& key) { taps.push_back(key); },
                .onBackgroundTap = [this] { taps.push_back("ground"); },
                .name = "Map",
            }};
        }},
            mapSize);
        settle();
    }

    QWidget& map() { return find("Map"); }
    MapCamera camera() { return *controller->camera(); }
    QPoint viewPointOf(GeoPoint point) { return camera().toView(point, map().size()).toPoint(); }
    QColor colorAt(QPoint at) { return map().grab().toImage().pixelColor(at * map().devicePixelRatio()); }

    /// A tap waits to learn that it is no double click.
    void click(QPoint at) {
        QTest::mouseClick(&map(), Qt::LeftButton, {}, at);
        advance(Duration{QApplication::doubleClickInterval()});
    }

    void rebuild() {
        changes.changed();
        settle();
    }

    Notifier changes;
    TileLayer tiles{.urlTemplate = settings().tilesUrl + "/rastertiles/voyager/{z}/{x}/{y}{r}.png",
        .userAgent = "TilvanaMap/1.0 (example.tilvana.desktop)"};
    MapView::FirstView firstView{.center = berlin, .zoom = 12};
    std::vector<MapLine> lines;
    std::vector<MapMarker> markers;
    std::shared_ptr<MapController> controller = std::make_shared<MapController>();
    QStringList taps;
};

TEST_F(MapViewTest, TilesInViewArePaintedAndAskedForWithoutAToken) {
    showMap();
    const auto requests = server.requests();
    ASSERT_FALSE(requests.empty());
    for (const auto& request : requests) {
        EXPECT_TRUE(request.path.startsWith("/tiles/rastertiles/voyager/12/")) << request.path.toStdString();
        EXPECT_EQ(request.headers.value("user-agent"), "TilvanaMap/1.0 (example.tilvana.desktop)");
        EXPECT_FALSE(request.headers.contains("authorization"));
    }
    // Four tiles of 256 cover 400 pixels in each direction at most.
    EXPECT_LE(requests.size(), 9u);
    EXPECT_NE(colorAt({200, 200}), mapGroundColor);
    EXPECT_EQ(Http::pendingCount(), 0);
    EXPECT_EQ(Clock::pendingCount(), 0u) << "A resting map sets no timer";
}

TEST_F(MapViewTest, WithoutTilesTheGroundShowsAndTheMapStillWorks) {
    tiles.urlTemplate = "http://127.0.0.1:1/{z}/{x}/{y}.png";
    markers = {square("a", berlin, Qt::red)};
    showMap();
    EXPECT_EQ(colorAt({5, 5}), mapGroundColor);
    EXPECT_EQ(colorAt(viewPointOf(berlin)), Qt::red);
    click(viewPointOf(berlin));
    EXPECT_EQ(taps, QStringList{"a"});
}

TEST_F(MapViewTest, AMapBehindAnotherTabAsksForItsTilesWhenItIsShown) {
    showMap();
    server.clearRequests();
    QWidget& hidden = map();
    hidden.hide(); // as the sheet panel hides the tabs that are not selected
    controller->centerOn(potsdam, 14);
    settle();
    EXPECT_TRUE(server.requests().empty());
    hidden.show();
    settle();
    EXPECT_FALSE(server.requests().empty());
    for (const auto& request : server.requests())
        EXPECT_TRUE(request.path.startsWith("/tiles/rastertiles/voyager/14/"));
}

TEST_F(MapViewTest, ABrokenTileIsAskedForAgainOnlyAfterAPause) {
    server.route("GET /broken/*/*/*", [](const auto&) { return Reply::refusal(500, "Down"); });
    tiles.urlTemplate = server.url() + "/broken/{z}/{x}/{y}.png";
    showMap();
    const auto asked = server.requests().size();
    ASSERT_GT(asked, 0u);
    // In and out about one point, which shows no tile that was not in view before.
    const auto turnWheel = [&](int notches) {
        const QPointF pointer{150, 250};
        QWheelEvent wheel{
            pointer, map().mapToGlobal(pointer), {}, {0, 120 * notches}, Qt::NoButton, {}, Qt::NoScrollPhase, false};
        QApplication::sendEvent(&map(), &wheel);
        settle();
    };
    turnWheel(1);
    EXPECT_EQ(server.requests().size(), asked);
    advance(30s);
    turnWheel(-1);
    EXPECT_EQ(server.requests().size(), 2 * asked);
}

TEST_F(MapViewTest, TheTopmostMarkerTakesATapAndTheGroundClears) {
    markers = {
        square("under", berlin, Qt::red),
        square("over", berlin, Qt::blue),
        square("beside", potsdam, Qt::green),
    };
    markers[2].takesTaps = false;
    showMap();
    const QPoint middle = viewPointOf(berlin);
    EXPECT_EQ(colorAt(middle), Qt::blue);
    click(middle + QPoint{19, 19});
    click(middle + QPoint{25, 0});
    click(viewPointOf(potsdam));
    EXPECT_EQ(taps, (QStringList{"over", "ground", "ground"}));
}

TEST_F(MapViewTest, AMarkerAboveItsPointTakesTapsInItsOwnBox) {
    markers = {square("pin", berlin, Qt::red, MapMarker::Anchor::Above)};
    showMap();
    const QPoint point = viewPointOf(berlin);
    EXPECT_EQ(colorAt(point - QPoint{0, 20}), Qt::red);
    click(point + QPoint{0, 10});
    click(point - QPoint{0, 20});
    EXPECT_EQ(taps, (QStringList{"ground", "pin"}));
}

TEST_F(MapViewTest, ADragPansWithoutATapAndADoubleClickZoomsAboutThePointer) {
    markers = {square("a", berlin, Qt::red)};
    showMap();
    const QPoint start = viewPointOf(berlin);
    const GeoPoint grabbed = camera().toGeo(start, map().size());
    QTest::mousePress(&map(), Qt::LeftButton, {}, start);
    QTest::mouseMove(&map(), start + QPoint{30, 10});
    QTest::mouseMove(&map(), start + QPoint{60, 20});
    QTest::mouseRelease(&map(), Qt::LeftButton, {}, start + QPoint{60, 20});
    advance(2s);
    expectNear(camera().toGeo(start + QPoint{60, 20}, map().size()), grabbed, 1e-3);

    const QPoint anchor{100, 300};
    const GeoPoint under = camera().toGeo(anchor, map().size());
    // As the system sends a double click.
    QTest::mouseClick(&map(), Qt::LeftButton, {}, anchor);
    QTest::mouseDClick(&map(), Qt::LeftButton, {}, anchor);
    QTest::mouseRelease(&map(), Qt::LeftButton, {}, anchor);
    advance(2s);
    EXPECT_EQ(camera().zoom, 13);
    expectNear(camera().toGeo(anchor, map().size()), under, 1e-6);
    EXPECT_TRUE(taps.isEmpty());
}

TEST_F(MapViewTest, AFlingCarriesOnAndADoubleClickHeldAndDraggedZooms) {
    showMap();
    const QPoint start{200, 200};
    const GeoPoint grabbed = camera().toGeo(start, map().size());
    QTest::mousePress(&map(), Qt::LeftButton, {}, start);
    for (int step = 1; step <= 5; ++step) {
        advance(10ms);
        QTest::mouseMove(&map(), start + QPoint{12 * step, 0});
    }
    QTest::mouseRelease(&map(), Qt::LeftButton, {}, start + QPoint{60, 0});
    advance(1s);
    // 1200 pixels a second carry the map on by about a third of that.
    EXPECT_GT(camera().toView(grabbed, map().size()).x(), start.x() + 60 + 300);
    EXPECT_TRUE(taps.isEmpty());

    const double zoom = camera().zoom;
    const GeoPoint held = camera().toGeo(start, map().size());
    QTest::mouseClick(&map(), Qt::LeftButton, {}, start);
    QTest::mouseDClick(&map(), Qt::LeftButton, {}, start);
    QTest::mouseMove(&map(), start + QPoint{0, 75});
    QTest::mouseMove(&map(), start + QPoint{0, 150});
    QTest::mouseRelease(&map(), Qt::LeftButton, {}, start + QPoint{0, 150});
    advance(1s);
    EXPECT_NEAR(camera().zoom, zoom + 1, 1e-9) << "A drag of 150 pixels down zooms in one step, and no more";
    expectNear(camera().toGeo(start, map().size()), held, 1e-6);
    EXPECT_TRUE(taps.isEmpty());

    const QPointF corner{50, 50};
    const GeoPoint pinched = camera().toGeo(corner, map().size());
    QNativeGestureEvent pinch{Qt::ZoomNativeGesture, QPointingDevice::primaryPointingDevice(), 2, corner, corner,
        map().mapToGlobal(corner), 1, {}};
    QApplication::sendEvent(&map(), &pinch);
    EXPECT_NEAR(camera().zoom, zoom + 2, 1e-9);
    expectNear(camera().toGeo(corner, map().size()), pinched, 1e-6);
}

TEST_F(MapViewTest, TheWheelZoomsAboutThePointerWithinTheLimits) {
    showMap();
    const QPointF pointer{320, 80};
    const GeoPoint under = camera().toGeo(pointer, map().size());
    const auto turn = [&](int notches) {
        QWheelEvent wheel{
            pointer, map().mapToGlobal(pointer), {}, {0, 120 * notches}, Qt::NoButton, {}, Qt::NoScrollPhase, false};
        QApplication::sendEvent(&map(), &wheel);
    };
    turn(1);
    EXPECT_EQ(camera().zoom, 12.5);
    expectNear(camera().toGeo(pointer, map().size()), under, 1e-6);
    turn(40);
    EXPECT_EQ(camera().zoom, 18);
    turn(-60);
    EXPECT_EQ(camera().zoom, 4);

    map().setFocus(Qt::TabFocusReason);
    const GeoPoint middle = camera().center;
    press(Qt::Key_Plus);
    EXPECT_EQ(camera().zoom, 5);
    press(Qt::Key_Right);
    EXPECT_GT(camera().center.longitude, middle.longitude);
    press(Qt::Key_Left);
    expectNear(camera().center, middle, 1e-9);
}

TEST_F(MapViewTest, TwoFingersOnATouchpadPanAndAMouseWheelZooms) {
    showMap();
    const QPointF pointer{200, 300};
    const QPointingDevice touchpad{"Touchpad", 7, QInputDevice::DeviceType::TouchPad,
        QPointingDevice::PointerType::Finger, QInputDevice::Capability::Position | QInputDevice::Capability::Scroll, 2,
        0};
    const QPointingDevice* mouse = QPointingDevice::primaryPointingDevice();
    const auto scroll = [&](const QPointingDevice* device, Qt::ScrollPhase phase, QPoint pixels, QPoint angle,
                            Qt::KeyboardModifiers modifiers = {}) {
        QWheelEvent wheel{pointer, map().mapToGlobal(pointer), pixels, angle, Qt::NoButton, modifiers, phase, false,
            Qt::MouseEventNotSynthesized, device};
        QApplication::sendEvent(&map(), &wheel);
    };
    const auto expectPannedBy = [&](QPointF by, const char* what, const std::function<void()>& gesture) {
        const GeoPoint under = camera().toGeo(pointer, map().size());
        const double zoom = camera().zoom;
        gesture();
        EXPECT_EQ(camera().zoom, zoom) << what;
        expectNear(camera().toGeo(pointer + by, map().size()), under, 1e-7);
    };

    // Told by its device, and by the phases of its scroll, whatever the pixels say.
    expectPannedBy({30, -40}, "a touchpad's scroll",
        [&] { scroll(&touchpad, Qt::NoScrollPhase, {30, -40}, {90, -120}); });
    expectPannedBy({-12, 25}, "a scroll with phases", [&] {
        scroll(mouse, Qt::ScrollBegin, {}, {});
        scroll(mouse, Qt::ScrollUpdate, {-12, 25}, {-36, 75});
        scroll(mouse, Qt::ScrollEnd, {}, {});
    });
    expectPannedBy({0, 50}, "a touchpad that gives no pixels",
        [&] { scroll(&touchpad, Qt::NoScrollPhase, {}, {0, 120}); });

    // A mouse whose wheel also gives pixels, as some do.
    const double zoom = camera().zoom;
    const GeoPoint under = camera().toGeo(pointer, map().size());
    scroll(mouse, Qt::NoScrollPhase, {0, 40}, {0, 120});
    EXPECT_EQ(camera().zoom, zoom + 0.5);
    expectNear(camera().toGeo(pointer, map().size()), under, 1e-6);
    // A pinch that the system sends as a scroll with Control.
    scroll(&touchpad, Qt::ScrollUpdate, {0, 100}, {0, 300}, Qt::ControlModifier);
    EXPECT_EQ(camera().zoom, zoom + 1);
    expectNear(camera().toGeo(pointer, map().size()), under, 1e-6);
}

TEST_F(MapViewTest, UnderRotationMarkersStayUprightAndKeepTheirBoxes) {
    markers = {square("a", berlin, Qt::red)};
    showMap();
    const QPointF middle{200, 200};
    QNativeGestureEvent rotate{Qt::RotateNativeGesture, QPointingDevice::primaryPointingDevice(), 2, middle, middle,
        map().mapToGlobal(middle), 45, {}};
    QApplication::sendEvent(&map(), &rotate);
    EXPECT_EQ(camera().rotation, 45);
    const QPoint point = viewPointOf(berlin);
    // The corner of an upright square; a turned one would not reach it.
    EXPECT_EQ(colorAt(point + QPoint{18, 18}), Qt::red);
    click(point + QPoint{18, -18});
    EXPECT_EQ(taps, QStringList{"a"});
}

TEST_F(MapViewTest, TheFirstViewFitsOnceAndTheControllerMovesTheCamera) {
    firstView = {.fitPoints = {berlin, potsdam}, .fitInset = 40};
    controller->centerOn(potsdam, 16);
    showMap();
    // A move asked for before the map had its size waits for it, and comes after the first view.
    expectNear(camera().center, potsdam);
    EXPECT_EQ(camera().zoom, 16);

    controller->fit({berlin, potsdam}, 40);
    const MapCamera fitted = camera();
    EXPECT_EQ(*cameraFitting(std::vector{berlin, potsdam}, mapSize, 40, {4, 18}), fitted);
    markers = {square("a", berlin, Qt::red)};
    lines = {{.points = {berlin, potsdam}, .color = Qt::black}};
    rebuild();
    window().resize(300, 500);
    settle();
    EXPECT_EQ(camera().center, fitted.center) << "Nothing but the controller moves the camera";
    EXPECT_EQ(camera().zoom, fitted.zoom);

    controller->centerOn(berlin, 30);
    EXPECT_EQ(camera().zoom, 18);
}

TEST_F(MapViewTest, ARouteLineIsDrawnOverTheTilesAndUnderTheMarkers) {
    firstView = {.fitPoints = {berlin, potsdam}, .fitInset = 60};
    lines = {{.points = {berlin, potsdam}, .color = QColor{10, 20, 30}}};
    markers = {square("a", berlin, Qt::red)};
    showMap();
    const QPoint from = viewPointOf(berlin), to = viewPointOf(potsdam);
    EXPECT_EQ(colorAt((from + to) / 2), QColor(10, 20, 30));
    EXPECT_EQ(colorAt(from), Qt::red);
    EXPECT_NE(colorAt(to + QPoint{0, 20}), QColor(10, 20, 30)) << "Five pixels wide at any zoom";
}

TEST_F(MapViewTest, AChangeOfSelectionFadesAndTheMapThenRestsAgain) {
    Animation::setEnabled(true);
    markers = {square("a", berlin, Qt::red)};
    showMap();
    markers[0].isSelected = true;
    markers[0].paint = [](QPainter& painter, QSizeF size) { painter.fillRect(QRectF{{}, size}, Qt::blue); };
    markers[0].look = "selected";
    rebuild();
    const QPoint point = viewPointOf(berlin);
    advance(100ms);
    const QColor halfway = colorAt(point);
    EXPECT_GT(halfway.red(), 40);
    EXPECT_GT(halfway.blue(), 40);
    advance(150ms);
    EXPECT_EQ(colorAt(point), Qt::blue);
    EXPECT_EQ(Clock::pendingCount(), 0u);
}

TEST_F(MapViewTest, WhatLiesUnderTheRoundedCornersShowsThrough) {
    constexpr QColor under{200, 30, 40};
    show(Box{{.padding = Insets{10}, .color = under},
             MapView{{.tiles = tiles, .firstView = firstView, .radius = 20, .name = "Map"}}},
        mapSize);
    settle();
    const QImage window = this->window().grab().toImage();
    const double ratio = this->window().devicePixelRatio();
    for (const QPoint corner : {QPoint{12, 12}, QPoint{387, 12}, QPoint{12, 387}, QPoint{387, 387}})
        EXPECT_EQ(window.pixelColor(corner * ratio), under) << corner.x() << "," << corner.y();
    EXPECT_NE(window.pixelColor(QPoint{200, 200} * ratio), under);
}

TEST_F(MapViewTest, ALineOfThousandsOfPointsKeepsItsBends) {
    firstView = {.fitPoints = {berlin, potsdam}, .fitInset = 60};
    const GeoPoint bend{potsdam.latitude, berlin.longitude};
    MapLine line{.color = QColor{10, 20, 30}};
    for (const auto& [from, to] : {std::pair{berlin, bend}, std::pair{bend, potsdam}}) {
        for (int step = 0; step < 2000; ++step) {
            const double t = step / 2000.0;
            line.points.push_back({std::lerp(from.latitude, to.latitude, t),
                std::lerp(from.longitude, to.longitude, t)});
        }
    }
    line.points.push_back(potsdam);
    lines = {line};
    showMap();
    const QPoint corner = viewPointOf(bend);
    EXPECT_EQ(colorAt(corner), QColor(10, 20, 30));
    EXPECT_EQ(colorAt((viewPointOf(berlin) + corner) / 2), QColor(10, 20, 30));
    EXPECT_NE(colorAt((viewPointOf(berlin) + viewPointOf(potsdam)) / 2), QColor(10, 20, 30)) << "No short cut";
}
