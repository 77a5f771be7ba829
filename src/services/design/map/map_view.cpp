#include "services/design/map/map_view.h"

#include "toolkit/view/appearance.h"
#include "toolkit/view/element.h"

#include <QApplication>
#include <QKeyEvent>
#include <QNativeGestureEvent>
#include <QPainter>

namespace {

constexpr Duration selectionFade = 200ms;
constexpr Transition zoomStep{250ms, Curves::easeOutCubic};
constexpr Duration flingDuration = 800ms;
/// How far a fling carries, in seconds of its speed at release.
constexpr double flingReach = 0.3;
constexpr double flingMinimumSpeed = 300;
constexpr Duration velocityWindow = 100ms;
constexpr double dragThreshold = 4;
constexpr double zoomPerWheelNotch = 0.5;
constexpr double zoomPerTouchpadPixel = 1.0 / 200;
/// For a touchpad that gives no pixels: a mouse's notch of 120 scrolls a page by about three lines.
constexpr double pixelsPerAngleUnit = 50.0 / 120;
constexpr double doubleDragPixelsPerZoom = 150;
constexpr double keyPanStep = 96;
constexpr int ancestorLevels = 4;
constexpr int lookLimit = 512;

struct TileInView {
    TileId id;
    /// The column before it wraps around the world.
    int column = 0;
};

/// The tiles that cover the view at the level whose tiles are drawn for this zoom, nearest to the middle first.
std::vector<TileInView> tilesInView(const MapCamera& camera, QSizeF viewport, int maximumLevel) {
    const int level = std::clamp(static_cast<int>(std::floor(camera.zoom + 1e-9)), 0, std::max(0, maximumLevel));
    const double count = std::exp2(level);
    const QTransform toWorld = camera.worldToView(viewport).inverted();
    const QRectF world = toWorld.mapRect(QRectF{{}, viewport});
    const int left = static_cast<int>(std::floor(world.left() * count));
    const int right = static_cast<int>(std::floor(world.right() * count));
    const int top = std::max(0, static_cast<int>(std::floor(world.top() * count)));
    const int bottom = std::min(static_cast<int>(count) - 1, static_cast<int>(std::floor(world.bottom() * count)));
    const QPointF middle = toWorld.map(QPointF{viewport.width() / 2, viewport.height() / 2}) * count;

    std::vector<TileInView> tiles;
    for (int y = top; y <= bottom; ++y) {
        for (int column = left; column <= right; ++column) {
            const int x = ((column % static_cast<int>(count)) + static_cast<int>(count)) % static_cast<int>(count);
            tiles.push_back({{level, x, y}, column});
        }
    }
    const auto distance = [&](const TileInView& tile) {
        return QLineF{middle, QPointF{tile.column + 0.5, tile.id.y + 0.5}}.length();
    };
    std::ranges::sort(tiles, {}, distance);
    return tiles;
}

QRectF boxOf(const MapMarker& marker, QSizeF size, QPointF at) {
    QRectF box{{}, size};
    if (marker.anchor == MapMarker::Anchor::Above)
        box.moveBottomLeft({at.x() - size.width() / 2, at.y()});
    else
        box.moveCenter(at);
    return box;
}

/// How far a drawn line may stray from the road's own points; far less than its width.
constexpr double lineTolerance = 0.3;

/// The run without the points that lie within the tolerance of the line through their neighbours, since every point
/// costs the stroke a round join.
QPolygonF simplified(const QPolygonF& run) {
    if (run.size() < 3)
        return run;
    std::vector<bool> kept(static_cast<size_t>(run.size()), false);
    kept.front() = kept.back() = true;
    std::vector<std::pair<qsizetype, qsizetype>> spans{{0, run.size() - 1}};
    while (!spans.empty()) {
        const auto [first, last] = spans.back();
        spans.pop_back();
        const QPointF from = run[first];
        const QPointF along = run[last] - from;
        const double length = std::hypot(along.x(), along.y());
        double farthest = 0;
        qsizetype at = -1;
        for (qsizetype index = first + 1; index < last; ++index) {
            const QPointF offset = run[index] - from;
            const double distance = length > 0 ? std::abs(along.x() * offset.y() - along.y() * offset.x()) / length
                                               : std::hypot(offset.x(), offset.y());
            if (distance > farthest) {
                farthest = distance;
                at = index;
            }
        }
        if (at < 0 || farthest <= lineTolerance)
            continue;
        kept[static_cast<size_t>(at)] = true;
        spans.push_back({first, at});
        spans.push_back({at, last});
    }
    QPolygonF result;
    for (qsizetype index = 0; index < run.size(); ++index) {
        if (kept[static_cast<size_t>(index)])
            result << run[index];
    }
    return result;
}

/// The points of a line, fewer where they lie within a pixel of each other, and only the runs that come into view.
std::vector<QPolygonF> visibleRuns(const std::vector<QPointF>& world, const QTransform& toView, const QRectF& view) {
    std::vector<QPolygonF> runs;
    QPolygonF run;
    std::optional<QPointF> last;
    for (size_t index = 0; index < world.size(); ++index) {
        const QPointF point = toView.map(world[index]);
        if (last && index + 1 < world.size() && QLineF{*last, point}.length() < 1)
            continue;
        if (last && view.intersects(QRectF{*last, point}.normalized().adjusted(-1, -1, 1, 1))) {
            if (run.isEmpty())
                run << *last;
            run << point;
        } else if (!run.isEmpty()) {
            runs.push_back(simplified(std::exchange(run, {})));
        }
        last = point;
    }
    if (!run.isEmpty())
        runs.push_back(simplified(run));
    return runs;
}

} // namespace

class MapElement final : public Element {
public:
    using Props = MapView::Options;

    MapElement() {
        setFocusPolicy(Qt::StrongFocus);
        setAttribute(Qt::WA_AcceptTouchEvents, false);
        setCursor(Qt::OpenHandCursor);
    }

    void apply(const Props& props) {
        if (props.controller != m_props.controller) {
            if (m_props.controller && m_props.controller->m_map == this)
                m_props.controller->m_map.clear();
            if (props.controller)
                props.controller->m_map = this;
        }
        noteSelectionChanges(props.markers);
        const bool linesChanged = props.lines != m_props.lines;
        const bool tilesChanged = props.tiles != m_props.tiles;
        m_props = props;
        if (linesChanged)
            projectLines();
        if (m_camera) {
            m_camera->zoom = m_props.zoomRange.clamp(m_camera->zoom);
            if (tilesChanged)
                askForTiles();
        }
        takePendingMove();
        update();
    }

    void perform(const MapController::Move& move) {
        if (!m_camera)
            return;
        stopMotion();
        if (move.camera) {
            MapCamera target = move.camera->centeredOn(move.camera->center);
            target.rotation = m_camera->rotation;
            setCamera(target, true);
        } else if (const auto fitted = fitting(move.points, move.inset))
            setCamera(*fitted, false);
    }

    std::optional<MapCamera> camera() const { return m_camera; }

    Semantics semantics() const override { return {QAccessible::Graphic, m_props.name}; }
    QWidget* tabStop() override { return this; }

protected:
    Demand measure() const override { return {.fillsWidth = true, .fillsHeight = true}; }
    int measureHeight(int) const override { return 0; }

    void onRetired() override {
        m_tapTimer.cancel();
        stopMotion();
        m_fade.jumpTo(1);
        m_tileChanges = {};
        m_frame = {};
    }

    void resizeEvent(QResizeEvent* event) override {
        Element::resizeEvent(event);
        if (size().isEmpty())
            return;
        if (!m_camera)
            showFirstView();
        else
            askForTiles();
    }

    void showEvent(QShowEvent*) override { askForTiles(); }

    void paintEvent(QPaintEvent*) override {
        if (m_props.radius == Radius{}) {
            QPainter painter{this};
            paintMap(painter);
            return;
        }
        // Drawn aside and then with its corners cut: erasing them on the window would erase what lies under them
        // as well, and a clip would leave their edge jagged.
        const double ratio = devicePixelRatio();
        const QSize pixels = (QSizeF{size()} * ratio).toSize();
        if (m_frame.size() != pixels || m_frame.devicePixelRatio() != ratio) {
            m_frame = QImage{pixels, QImage::Format_ARGB32_Premultiplied};
            m_frame.setDevicePixelRatio(ratio);
        }
        {
            QPainter painter{&m_frame};
            paintMap(painter);
            m_props.radius.eraseCorners(painter, rect());
        }
        QPainter{this}.drawImage(QPointF{}, m_frame);
    }

    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton)
            return event->ignore();
        stopMotion();
        const QPointF at = event->position();
        const bool isSecondPress = m_tapTimer.isActive() && QLineF{at, m_pressAt}.length() < 2 * dragThreshold;
        m_tapTimer.cancel();
        m_gesture = isSecondPress ? Gesture::SecondPress : Gesture::Pressed;
        m_pressAt = m_lastAt = at;
        m_pressZoom = m_camera ? m_camera->zoom : 0;
        m_trail.assign({{Clock::elapsed(), at}});
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override {
        // Qt sends this in place of the second press.
        mousePressEvent(event);
        if (event->button() == Qt::LeftButton)
            m_gesture = Gesture::SecondPress;
    }

    void mouseMoveEvent(QMouseEvent* event) override {
        if (m_gesture == Gesture::None || !m_camera)
            return;
        const QPointF at = event->position();
        const bool hasLeft = QLineF{at, m_pressAt}.length() >= dragThreshold;
        if (m_gesture == Gesture::Pressed && hasLeft) {
            m_gesture = Gesture::Panning;
            setCursor(Qt::ClosedHandCursor);
        } else if (m_gesture == Gesture::SecondPress && hasLeft) {
            m_gesture = Gesture::ZoomingByDrag;
        }
        if (m_gesture == Gesture::Panning) {
            setCamera(m_camera->panned(m_lastAt, at, size()), true);
            m_trail.emplace_back(Clock::elapsed(), at);
            std::erase_if(m_trail,
                [now = Clock::elapsed()](const auto& step) { return now - step.first > velocityWindow; });
        } else if (m_gesture == Gesture::ZoomingByDrag) {
            const double zoom =
                m_props.zoomRange.clamp(m_pressZoom + (at.y() - m_pressAt.y()) / doubleDragPixelsPerZoom);
            setCamera(m_camera->zoomedAbout(zoom, m_pressAt, size()), true);
        }
        m_lastAt = at;
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton)
            return event->ignore();
        const Gesture gesture = std::exchange(m_gesture, Gesture::None);
        setCursor(Qt::OpenHandCursor);
        if (gesture == Gesture::Panning)
            fling();
        else if (gesture == Gesture::SecondPress)
            zoomBy(1, m_pressAt);
        else if (gesture == Gesture::Pressed)
            // A second press may follow and make it a double click, which is no tap.
            m_tapTimer.start(Duration{QApplication::doubleClickInterval()}, [this, at = m_pressAt] { tapAt(at); });
    }

    void wheelEvent(QWheelEvent* event) override {
        if (!m_camera)
            return;
        stopMotion();
        const QPointF at = event->position();
        // A mouse wheel zooms. Two fingers on a touchpad pan, as a scroll moves a page; with Control held they zoom,
        // as some systems send a pinch. Some mice give pixels too, so a touchpad is told by its device or its phases.
        const bool isTouchpad = event->phase() != Qt::NoScrollPhase
            || (event->pointingDevice() && event->pointingDevice()->type() == QInputDevice::DeviceType::TouchPad);
        const QPointF pixels = event->pixelDelta().isNull() ? QPointF{event->angleDelta()} * pixelsPerAngleUnit
                                                            : QPointF{event->pixelDelta()};
        if (isTouchpad && !event->modifiers().testFlag(Qt::ControlModifier)) {
            if (!pixels.isNull())
                setCamera(m_camera->panned(at, at + pixels, size()), true);
            return;
        }
        const double steps =
            isTouchpad ? pixels.y() * zoomPerTouchpadPixel : event->angleDelta().y() / 120.0 * zoomPerWheelNotch;
        if (steps != 0)
            setCamera(m_camera->zoomedAbout(m_props.zoomRange.clamp(m_camera->zoom + steps), at, size()), true);
    }

    bool event(QEvent* event) override {
        if (event->type() == QEvent::NativeGesture && m_camera) {
            const auto& gesture = static_cast<const QNativeGestureEvent&>(*event);
            const QPointF at = gesture.position();
            if (gesture.gestureType() == Qt::ZoomNativeGesture) {
                const double zoom = m_props.zoomRange.clamp(m_camera->zoom + std::log2(1 + gesture.value()));
                setCamera(m_camera->zoomedAbout(zoom, at, size()), true);
            } else if (gesture.gestureType() == Qt::RotateNativeGesture) {
                setCamera(m_camera->rotatedAbout(gesture.value(), at, size()), true);
            } else if (gesture.gestureType() == Qt::SmartZoomNativeGesture) {
                zoomBy(1, at);
            }
            return true;
        }
        return Element::event(event);
    }

    void keyPressEvent(QKeyEvent* event) override {
        if (!m_camera)
            return event->ignore();
        const QPointF middle{width() / 2.0, height() / 2.0};
        const auto pan = [&](double x, double y) {
            stopMotion();
            setCamera(m_camera->panned(middle + QPointF{x, y}, middle, size()), true);
        };
        switch (event->key()) {
        case Qt::Key_Left: return pan(-keyPanStep, 0);
        case Qt::Key_Right: return pan(keyPanStep, 0);
        case Qt::Key_Up: return pan(0, -keyPanStep);
        case Qt::Key_Down: return pan(0, keyPanStep);
        case Qt::Key_Plus:
        case Qt::Key_Equal: return zoomBy(1, middle);
        case Qt::Key_Minus: return zoomBy(-1, middle);
        default: return event->ignore();
        }
    }

    void focusInEvent(QFocusEvent* event) override {
        m_isFocusedByKey = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
        update();
    }

    void focusOutEvent(QFocusEvent*) override { update(); }

private:
    enum class Gesture { None, Pressed, Panning, SecondPress, ZoomingByDrag };

    struct ProjectedLine {
        std::vector<QPointF> world;
        QRectF bounds;
    };

    struct Fade {
        QPixmap from;
        QSizeF fromSize;
    };

    void showFirstView() {
        const MapView::FirstView& first = m_props.firstView;
        std::optional<MapCamera> camera = fitting(first.fitPoints, first.fitInset);
        if (!camera)
            camera = MapCamera{.zoom = m_props.zoomRange.clamp(first.zoom)}.centeredOn(first.center);
        m_camera = camera;
        m_tileChanges = m_tiles->listen([this] { update(); });
        askForTiles();
        takePendingMove();
        update();
    }

    std::optional<MapCamera> fitting(const std::vector<GeoPoint>& points, double inset) const {
        return cameraFitting(points, size(), inset, m_props.zoomRange, m_camera ? m_camera->rotation : 0);
    }

    void takePendingMove() {
        if (m_camera && m_props.controller && m_props.controller->m_pending)
            perform(*std::exchange(m_props.controller->m_pending, std::nullopt));
    }

    void setCamera(const MapCamera& camera, bool clampZoom) {
        MapCamera next = camera;
        if (clampZoom)
            next.zoom = m_props.zoomRange.clamp(next.zoom);
        if (!assign(m_camera, next))
            return;
        askForTiles();
        update();
    }

    void askForTiles() {
        // A map in a tab behind another asks when it is shown: the tiles go to the map in front first.
        if (!m_camera || size().isEmpty() || m_props.tiles.urlTemplate.isEmpty() || !isVisible())
            return;
        QStringList urls;
        for (const TileInView& tile : tilesInView(*m_camera, size(), m_props.tiles.maximumZoom))
            urls.push_back(m_props.tiles.urlOf(tile.id, devicePixelRatio()));
        m_tiles->want(urls, m_props.tiles.userAgent);
    }

    void zoomBy(double levels, QPointF anchor) {
        if (!m_camera)
            return;
        const MapCamera from = *m_camera;
        const double target = m_props.zoomRange.clamp(from.zoom + levels);
        m_motionPath = [=, this](double t) {
            return from.zoomedAbout(std::lerp(from.zoom, target, t), anchor, size());
        };
        m_motion.jumpTo(0);
        m_motion.animateTo(1, zoomStep);
    }

    void fling() {
        if (m_trail.size() < 2 || !m_camera)
            return;
        const auto& [firstTime, firstAt] = m_trail.front();
        const auto& [lastTime, lastAt] = m_trail.back();
        const double seconds = std::chrono::duration<double>(lastTime - firstTime).count();
        if (seconds <= 0)
            return;
        const QPointF velocity = (lastAt - firstAt) / seconds;
        if (QLineF{{}, velocity}.length() < flingMinimumSpeed)
            return;
        const MapCamera from = *m_camera;
        const QPointF middle{width() / 2.0, height() / 2.0};
        const QPointF reach = velocity * flingReach;
        m_motionPath = [=, this](double t) { return from.panned(middle, middle + reach * t, size()); };
        m_motion.jumpTo(0);
        m_motion.animateTo(1, {flingDuration, Curves::easeOutCubic});
    }

    void stopMotion() {
        m_motion.jumpTo(1);
        m_motionPath = nullptr;
    }

    void followMotion() {
        if (m_motionPath && m_camera)
            setCamera(m_motionPath(m_motion.value()), true);
        if (!m_motion.isRunning())
            m_motionPath = nullptr;
    }

    void tapAt(QPointF at) {
        if (!m_camera)
            return;
        for (const MapMarker& marker : m_props.markers | std::views::reverse) {
            if (!marker.takesTaps || !boxOf(marker, marker.size, m_camera->toView(marker.point, size())).contains(at))
                continue;
            // A copy: what it does may describe the map anew, and replace the markers and this callback.
            if (const auto onMarkerTap = m_props.onMarkerTap)
                runGuarded([&onMarkerTap, key = marker.key] { onMarkerTap(key); });
            return;
        }
        if (const Callback onBackgroundTap = m_props.onBackgroundTap)
            runGuarded(onBackgroundTap);
    }

    void projectLines() {
        m_lines.clear();
        for (const MapLine& line : m_props.lines) {
            ProjectedLine projected;
            projected.world.reserve(line.points.size());
            for (const GeoPoint& point : line.points)
                projected.world.push_back(MapProjection::worldPoint(point));
            projected.bounds = QPolygonF{QList<QPointF>{projected.world.begin(), projected.world.end()}}.boundingRect();
            m_lines.push_back(std::move(projected));
        }
    }

    /// Everything but the rounded corners, over the whole area, which the ground covers.
    void paintMap(QPainter& painter) {
        painter.fillRect(rect(), mapGroundColor);
        if (m_camera) {
            paintTiles(painter);
            painter.setRenderHint(QPainter::Antialiasing);
            paintLines(painter);
            paintMarkers(painter);
        }
        painter.setRenderHint(QPainter::Antialiasing);
        if (hasFocus() && m_isFocusedByKey) {
            const Radius ring = m_props.radius;
            painter.strokePath(ring.path(rect(), -2), {Appearance::current().background(), 1.5});
            painter.strokePath(ring.path(rect(), -0.75), {Appearance::current().foreground(), 1.5});
        }
    }

    void paintTiles(QPainter& painter) {
        const TileLayer& layer = m_props.tiles;
        if (layer.urlTemplate.isEmpty())
            return;
        const QTransform toView = m_camera->worldToView(size());
        const bool isUpright = m_camera->rotation == 0;
        painter.setRenderHint(QPainter::SmoothPixmapTransform, std::fmod(m_camera->zoom, 1) != 0 || !isUpright);
        const double ratio = devicePixelRatio();
        for (const TileInView& tile : tilesInView(*m_camera, size(), layer.maximumZoom)) {
            const double count = std::exp2(tile.id.zoom);
            const QRectF world{tile.column / count, tile.id.y / count, 1 / count, 1 / count};
            for (int up = 0; up <= ancestorLevels && up <= tile.id.zoom; ++up) {
                const TileId source{tile.id.zoom - up, tile.id.x >> up, tile.id.y >> up};
                const QImage image = m_tiles->cached(layer.urlOf(source, ratio));
                if (image.isNull())
                    continue;
                // The part of an ancestor that covers this tile, until the tile itself comes.
                const int side = image.width() >> up;
                const QRectF part{double((tile.id.x & ((1 << up) - 1)) * side),
                    double((tile.id.y & ((1 << up) - 1)) * side), double(std::max(1, side)), double(std::max(1, side))};
                if (isUpright) {
                    // Whole pixels, so that no seam shows between neighbours.
                    const QRectF target = toView.mapRect(world);
                    const QRect snapped{QPoint{qRound(target.left()), qRound(target.top())},
                        QPoint{qRound(target.right()) - 1, qRound(target.bottom()) - 1}};
                    painter.drawImage(snapped, image, part);
                } else {
                    painter.setTransform(toView);
                    const double overlap = 0.5 / MapProjection::worldSize(m_camera->zoom);
                    painter.drawImage(world.adjusted(-overlap, -overlap, overlap, overlap), image, part);
                    painter.resetTransform();
                }
                break;
            }
        }
    }

    void paintLines(QPainter& painter) {
        const QTransform toView = m_camera->worldToView(size());
        const QRectF view = QRectF{rect()};
        const double middle = MapProjection::worldPoint(m_camera->center).x();
        for (size_t index = 0; index < m_lines.size() && index < m_props.lines.size(); ++index) {
            const ProjectedLine& line = m_lines[index];
            if (line.world.empty())
                continue;
            const QTransform shifted =
                QTransform::fromTranslate(std::round(middle - line.bounds.center().x()), 0) * toView;
            const double width = m_props.lines[index].width;
            if (!shifted.mapRect(line.bounds).adjusted(-width, -width, width, width).intersects(view))
                continue;
            painter.setPen({m_props.lines[index].color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin});
            for (const QPolygonF& run : visibleRuns(line.world, shifted, view.adjusted(-width, -width, width, width)))
                painter.drawPolyline(run);
        }
    }

    void paintMarkers(QPainter& painter) {
        const QRectF view = QRectF{rect()};
        const double fade = m_fade.value();
        for (const MapMarker& marker : m_props.markers) {
            const QPointF at = m_camera->toView(marker.point, size());
            const QRectF box = boxOf(marker, marker.size, at);
            const auto fading = m_fades.constFind(marker.key);
            const bool isFading = fading != m_fades.cend() && fade < 1;
            if (!box.intersects(view) && !isFading)
                continue;
            if (isFading) {
                painter.setOpacity(1 - fade);
                painter.drawPixmap(boxOf(marker, fading->fromSize, at).topLeft(), fading->from);
                painter.setOpacity(fade);
            }
            painter.drawPixmap(box.topLeft(), pictureOf(marker));
            painter.setOpacity(1);
        }
    }

    QPixmap pictureOf(const MapMarker& marker) {
        const double ratio = devicePixelRatio();
        const QString key =
            QString{"%1 %2x%3 %4"}.arg(marker.look).arg(marker.size.width()).arg(marker.size.height()).arg(ratio);
        if (!marker.look.isEmpty()) {
            if (const auto known = m_looks.constFind(key); known != m_looks.cend())
                return *known;
        }
        QPixmap picture{(marker.size * ratio).toSize()};
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        if (marker.paint) {
            QPainter painter{&picture};
            painter.setRenderHint(QPainter::Antialiasing);
            runGuarded([&] { marker.paint(painter, marker.size); });
        }
        if (!marker.look.isEmpty()) {
            if (m_looks.size() >= lookLimit)
                m_looks.clear();
            m_looks.insert(key, picture);
        }
        return picture;
    }

    /// A marker whose selection changes fades from the look that it had.
    void noteSelectionChanges(const std::vector<MapMarker>& markers) {
        if (m_props.markers.empty() || !isVisible()) {
            m_fades.clear();
            return;
        }
        QHash<QString, const MapMarker*> before;
        for (const MapMarker& marker : m_props.markers)
            before.insert(marker.key, &marker);
        QHash<QString, Fade> fades;
        for (const MapMarker& marker : markers) {
            const MapMarker* was = before.value(marker.key);
            if (was && was->isSelected != marker.isSelected)
                fades.insert(marker.key, {pictureOf(*was), was->size});
        }
        if (fades.isEmpty())
            return;
        m_fades = std::move(fades);
        m_fade.jumpTo(0);
        m_fade.animateTo(1, {selectionFade, Curves::easeInOut});
    }

    Props m_props;
    std::optional<MapCamera> m_camera;
    std::shared_ptr<TileStore> m_tiles = TileStore::shared();
    Subscription m_tileChanges;
    std::vector<ProjectedLine> m_lines;
    QHash<QString, QPixmap> m_looks;
    QHash<QString, Fade> m_fades;
    QImage m_frame;
    Animation m_fade{[this] { update(); }, 1};

    Gesture m_gesture = Gesture::None;
    QPointF m_pressAt;
    QPointF m_lastAt;
    double m_pressZoom = 0;
    std::vector<std::pair<Duration, QPointF>> m_trail;
    Timer m_tapTimer;
    std::function<MapCamera(double)> m_motionPath;
    Animation m_motion{[this] { followMotion(); }, 1};
    bool m_isFocusedByKey = false;
};

void MapController::centerOn(GeoPoint point, double zoom) {
    perform({.camera = MapCamera{.center = point, .zoom = zoom}});
}

void MapController::fit(std::vector<GeoPoint> points, double inset) {
    perform({.points = std::move(points), .inset = inset});
}

std::optional<MapCamera> MapController::camera() const {
    return m_map ? m_map->camera() : std::nullopt;
}

void MapController::perform(Move move) {
    if (m_map && m_map->camera()) {
        m_pending.reset();
        m_map->perform(move);
    } else {
        m_pending = std::move(move);
    }
}

MapView::MapView(Options options) : View(of<MapElement>(std::move(options))) {}
