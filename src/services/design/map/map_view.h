#pragma once

#include "services/design/map/map_camera.h"
#include "services/design/map/map_tiles.h"
#include "toolkit/views.h"

class MapElement;

/// Something drawn at a point at a fixed size on screen, upright whatever the map's rotation.
struct MapMarker {
    enum class Anchor {
        Center,
        /// The box stands on the point, its bottom edge's middle there.
        Above,
    };
    using Paint = std::function<void(QPainter& painter, QSizeF size)>;

    /// Stays the same while the marker stays, so that a change of its look can fade.
    QString key;
    GeoPoint point;
    QSizeF size;
    Anchor anchor = Anchor::Center;
    /// Its look and its box change with it, fading over 200 ms; a tap reports the key.
    bool isSelected = false;
    bool takesTaps = true;
    /// Paints the box from its top left corner. It is drawn once for each `look` and kept as a picture.
    Paint paint;
    /// Names everything that the picture depends on, the theme included. Markers with the same look share it.
    QString look;
};

/// A line along the road, its width on screen the same at any zoom.
struct MapLine {
    std::vector<GeoPoint> points;
    QColor color;
    double width = 5;

    bool operator==(const MapLine&) const = default;
};

/// Moves the camera of the map that it is given to. Moves asked for before the map has its size wait for it.
class MapController {
public:
    void centerOn(GeoPoint point, double zoom);
    /// Shows every point with `inset` logical pixels to spare on each side, as near as the zoom limits allow.
    void fit(std::vector<GeoPoint> points, double inset);
    /// What the map shows now, or nothing before it has been laid out.
    std::optional<MapCamera> camera() const;

private:
    friend class MapElement;
    struct Move {
        std::optional<MapCamera> camera;
        std::vector<GeoPoint> points;
        double inset = 0;
    };

    void perform(Move move);

    QPointer<MapElement> m_map;
    std::optional<Move> m_pending;
};

/// A slippy map of raster tiles with route lines and markers over it, in that order, over a plain ground that shows
/// where a tile has not come. It fills the area that it is given and works from the pointer, a touchpad's gestures
/// and the keyboard. It does nothing while it rests.
struct MapView : View {
    /// How the map first looks, once it has its real size. It is never applied again.
    struct FirstView {
        /// The camera fitted to these, when there are any.
        std::vector<GeoPoint> fitPoints;
        double fitInset = 0;
        GeoPoint center;
        double zoom = 11;
    };

    struct Options {
        TileLayer tiles;
        FirstView firstView;
        ZoomRange zoomRange{0, 18};
        /// In drawing order.
        std::vector<MapLine> lines;
        /// In drawing order; the last one on a spot takes its taps.
        std::vector<MapMarker> markers;
        std::shared_ptr<MapController> controller;
        std::function<void(const QString& key)> onMarkerTap;
        /// A tap on the ground or on a marker that takes none.
        Callback onBackgroundTap;
        Radius radius;
        /// For assistive technology.
        QString name;
    };

    explicit MapView(Options options);
};

/// The ground of a map where no tile has come.
inline constexpr QColor mapGroundColor{0xE0, 0xE0, 0xE0};
