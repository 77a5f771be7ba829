#include "sandbox/routes.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <numbers>

namespace sandbox {
namespace {

/// A made-up earth: hills of noise decide where water lies, and a grid of roads covers the land, denser the nearer
/// one looks. It is the same at every zoom level, so that tiles fit together as a real map's do.
struct Style {
    QColor land, park, water, shore, minorRoad, road, majorRoad, roadCasing;
};

constexpr Style lightStyle{{250, 248, 245}, {223, 236, 214}, {190, 214, 226}, {204, 222, 230}, {255, 255, 255},
    {255, 255, 255}, {253, 226, 170}, {221, 216, 207}};
constexpr Style darkStyle{
    {38, 38, 40}, {33, 42, 35}, {16, 22, 30}, {24, 30, 37}, {58, 58, 62}, {70, 70, 76}, {96, 92, 86}, {30, 30, 32}};

double hash(int x, int y) {
    quint32 value = static_cast<quint32>(x) * 374761393u + static_cast<quint32>(y) * 668265263u;
    value = (value ^ (value >> 13)) * 1274126177u;
    return ((value ^ (value >> 16)) & 0xFFFF) / 65535.0;
}

double smoothNoise(double x, double y) {
    const int left = static_cast<int>(std::floor(x));
    const int top = static_cast<int>(std::floor(y));
    const double u = x - left, v = y - top;
    const double su = u * u * (3 - 2 * u), sv = v * v * (3 - 2 * v);
    const double upper = std::lerp(hash(left, top), hash(left + 1, top), su);
    const double lower = std::lerp(hash(left, top + 1), hash(left + 1, top + 1), su);
    return std::lerp(upper, lower, sv);
}

/// Above 0 on land. Around the marketplace's home in Berlin there is more land than sea.
double elevation(double latitude, double longitude) {
    double height = 0;
    double amplitude = 1;
    for (double scale = 0.25; scale <= 128; scale *= 2, amplitude /= 2)
        height += amplitude * (smoothNoise(longitude * scale, latitude * scale * 1.6) - 0.5);
    const double fromBerlin = std::hypot(latitude - 52.5, (longitude - 13.4) * 0.6);
    return height + 0.22 * std::max(0.0, 1 - fromBerlin / 3) + 0.03;
}

/// A river that winds east through the town, the drivers' road crossing it.
double riverLatitude(double longitude) {
    return 52.508 + 0.011 * std::sin(longitude * 23) + 0.005 * std::sin(longitude * 61 + 1);
}
constexpr double riverWidthDegrees = 0.004;

/// Above a threshold in parks and woods.
double greenery(double latitude, double longitude) {
    return smoothNoise(longitude * 40 + 7, latitude * 64) * 0.85 + smoothNoise(longitude * 160, latitude * 260) * 0.15;
}

double latitudeOf(double worldY) {
    return std::atan(std::sinh(std::numbers::pi * (1 - 2 * worldY))) * 180 / std::numbers::pi;
}

double worldYOf(double latitude) {
    const double radians = latitude * std::numbers::pi / 180;
    return (1 - std::log(std::tan(radians) + 1 / std::cos(radians)) / std::numbers::pi) / 2;
}

struct Grid {
    double step;
    int fromZoom;
    double width;
    QColor Style::* color;
};

QImage drawTile(int zoom, int x, int y, int side, const Style& style) {
    const double count = std::exp2(zoom);
    const double scale = side / 256.0;
    const auto longitudeAt = [&](double px) { return (x + px / side) / count * 360 - 180; };
    const auto latitudeAt = [&](double py) { return latitudeOf((y + py / side) / count); };

    // Water is found on a coarser raster and smoothed by scaling, which keeps a tile quick to draw.
    constexpr int cells = 64;
    QImage heights{cells + 1, cells + 1, QImage::Format_Grayscale8};
    QImage greens{cells + 1, cells + 1, QImage::Format_Grayscale8};
    for (int row = 0; row <= cells; ++row) {
        const double latitude = latitudeAt(row * side / double(cells));
        for (int column = 0; column <= cells; ++column) {
            const double longitude = longitudeAt(column * side / double(cells));
            const double height = elevation(latitude, longitude);
            heights.scanLine(row)[column] = static_cast<uchar>(std::clamp(128 + height * 400, 0.0, 255.0));
            greens.scanLine(row)[column] =
                static_cast<uchar>(std::clamp(greenery(latitude, longitude) * 255, 0.0, 255.0));
        }
    }
    const QSize raster{side + side / cells, side + side / cells};
    const QImage smooth = heights.scaled(raster, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage green = greens.scaled(raster, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    QImage tile{side, side, QImage::Format_RGB32};
    tile.fill(style.land);
    if (zoom >= 9) {
        for (int row = 0; row < side; ++row) {
            auto* line = reinterpret_cast<QRgb*>(tile.scanLine(row));
            const uchar* park = green.constScanLine(row);
            for (int column = 0; column < side; ++column) {
                if (park[column] > 168)
                    line[column] = style.park.rgb();
            }
        }
    }
    QPainter painter{&tile};
    painter.setRenderHint(QPainter::Antialiasing);
    const double west = longitudeAt(0), east = longitudeAt(side);
    const double north = latitudeAt(0), south = latitudeAt(side);
    const auto yOf = [&](double latitude) { return (worldYOf(latitude) * count - y) * side; };
    if (zoom >= 8) {
        QPainterPath river;
        for (double px = -8; px <= side + 8; px += 2) {
            const QPointF point{px, yOf(riverLatitude(longitudeAt(px)))};
            px < -7 ? river.moveTo(point) : river.lineTo(point);
        }
        const double width = std::max(1.5 * scale, yOf(52.5) - yOf(52.5 + riverWidthDegrees));
        painter.strokePath(river, {style.water, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin});
    }
    // Thin from afar, as a real map draws its roads; the denser grids come in as one looks nearer.
    constexpr Grid grids[] = {
        {0.01, 14, 2.5, &Style::minorRoad},
        {0.05, 12, 3, &Style::road},
        {0.25, 9, 3, &Style::road},
        {2.0, 5, 2.5, &Style::majorRoad},
    };
    for (const Grid& grid : grids) {
        if (zoom < grid.fromZoom)
            continue;
        const double width = grid.width * scale * std::clamp(0.6 + (zoom - grid.fromZoom) * 0.2, 0.6, 1.6);
        QPainterPath roads;
        for (double longitude = std::ceil(west / grid.step) * grid.step; longitude <= east; longitude += grid.step) {
            const double px = ((longitude + 180) / 360 * count - x) * side;
            roads.moveTo(px, 0);
            roads.lineTo(px, side);
        }
        for (double latitude = std::ceil(south / grid.step) * grid.step; latitude <= north; latitude += grid.step) {
            const double py = yOf(latitude);
            roads.moveTo(0, py);
            roads.lineTo(side, py);
        }
        painter.strokePath(roads, {style.roadCasing, width + 1.5 * scale});
        painter.strokePath(roads, {style.*grid.color, width});
    }
    painter.end();

    for (int row = 0; row < side; ++row) {
        auto* line = reinterpret_cast<QRgb*>(tile.scanLine(row));
        const uchar* height = smooth.constScanLine(row);
        for (int column = 0; column < side; ++column) {
            if (height[column] < 124)
                line[column] = style.water.rgb();
            else if (height[column] < 128)
                line[column] = style.shore.rgb();
        }
    }
    return tile;
}

Reply tileReply(const Request& request, const Style& style) {
    const int zoom = request.parameters[0].toInt();
    const int x = request.parameters[1].toInt();
    const QString name = request.parameters[2];
    const bool isDense = name.endsWith("@2x.png");
    const int y = name.section('@', 0, 0).section('.', 0, 0).toInt();
    const int count = 1 << std::clamp(zoom, 0, 22);
    if (zoom < 0 || zoom > 22 || x < 0 || y < 0 || x >= count || y >= count || !name.endsWith(".png"))
        return Reply::refusal(404, "Not Found");
    QBuffer png;
    drawTile(zoom, x, y, isDense ? 512 : 256, style).save(&png, "png");
    return {.body = png.data(), .contentType = "image/png", .headers = {{"Cache-Control", "max-age=86400"}}};
}

} // namespace

void addTileRoutes(Server& server) {
    server.route("GET /tiles/rastertiles/voyager/*/*/*",
        [](const Request& request) { return tileReply(request, lightStyle); });
    server.route("GET /tiles/dark_all/*/*/*", [](const Request& request) { return tileReply(request, darkStyle); });
}

} // namespace sandbox
