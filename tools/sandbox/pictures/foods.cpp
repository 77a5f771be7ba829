#include "sandbox/pictures/motifs.h"
#include "sandbox/pictures/palette.h"

namespace sandbox::motifs {

using namespace palette;

namespace {

void board(Canvas canvas) {
    canvas.box({-122, 70, 244, 17}, 8, upright(wood));
}

void bowl(Canvas canvas, QColor color) {
    canvas.box({-36, 72, 72, 15}, 5, color.darker(118));
    canvas.shape("M -100 0 Q 0 44 100 0 C 98 50 56 80 0 80 C -56 80 -98 50 -100 0", plump(color));
}

void cone(Canvas canvas, QColor color) {
    canvas.shape("M -33 -8 L 33 -8 L 4 84 Q 0 92 -4 84", upright(wood));
    canvas.line("M -24 12 L 12 46 M -4 4 L 18 26 M 24 12 L -12 46 M 4 4 L -18 26", wood.darker(122), 3);
    canvas.disc(0, -34, 39, plump(color));
    for (const int x : {-28, -9, 10, 28})
        canvas.disc(x, -7, 13, color.darker(x > 0 ? 111 : 100));
    canvas.line("M -25 -40 Q -22 -54 -10 -59", gleam, 6);
}

void egg(Canvas canvas, QColor color) {
    canvas.shape("M 0 -52 C 24 -52 39 -14 39 10 C 39 58 -39 58 -39 10 C -39 -14 -24 -52 0 -52", plump(color));
    canvas.line("M -24 -8 Q -21 -24 -12 -34", gleam, 5);
}

} // namespace

void cheese(Canvas canvas, QColor color) {
    board(canvas);
    canvas.shape("M -100 -4 L 34 -70 Q 88 -56 100 -18 Z", color.lighter(120));
    canvas.shape("M -100 -4 L 100 -18 L 100 62 Q 100 70 92 70 L -92 70 Q -100 70 -100 62", color);
    for (const auto& [x, y, radius] : {std::array{-66, 34, 13}, {-24, 14, 8}, {4, 44, 15}, {52, 12, 14}, {74, 48, 8}})
        canvas.disc(x, y, radius, plump(color.darker(114)));
    canvas.oval(30, -42, 15, 6, color.darker(104));
    canvas.oval(-20, -24, 10, 4, color.darker(104));
}

void chocolate(Canvas canvas, QColor color) {
    const Canvas bar = canvas.at(0, -2, 1, 24);
    bar.box({-50, -82, 100, 150}, 7, color.darker(122));
    for (int piece = 0; piece < 9; ++piece)
        bar.box(QRectF(-44 + piece % 3 * 30.5, -76 + piece / 3 * 30, 27, 26), 3, upright(color.lighter(112)));
    bar.box({-53, 4, 106, 72}, 5, upright(red));
    bar.shape("M -56 -8 L 56 4 L 54 20 L -54 12", gold);
    bar.oval(0, 46, 26, 15, cream);
    bar.at(-13, 46, 0.52, 90).leaf(color);
}

void cones(Canvas canvas, QColor color) {
    cone(canvas.at(-58, 12, 0.82, -20), cream);
    cone(canvas.at(58, 12, 0.82, 20), color.darker(112));
    cone(canvas.at(0, -8, 1.08), color);
}

void croissant(Canvas canvas, QColor color) {
    const char* roll = "M -36 -52 Q 0 -72 36 -52 Q 38 -4 20 36 Q 0 46 -20 36 Q -38 -4 -36 -52";
    for (const Canvas& side : {canvas, canvas.mirrored()}) {
        side.at(92, 58, 0.52, 78).shape(roll, color.darker(122));
        side.at(76, 36, 0.72, 56).shape(roll, color.darker(114));
        side.at(44, 16, 0.94, 28).shape(roll, color.darker(106));
    }
    canvas.at(0, 8, 1.1).shape(roll, upright(color.lighter(106)));
    canvas.line("M -22 -42 Q -8 -50 8 -48", gleam, 6);
}

void eggs(Canvas canvas, QColor color) {
    egg(canvas.at(0, -20), cream);
    egg(canvas.at(-52, 0, 0.95, -18), color);
    egg(canvas.at(52, 0, 0.95, 18), color.darker(108));
    bowl(canvas, slate);
}

void fish(Canvas canvas, QColor color) {
    const Canvas body = canvas.at(0, 6, 1.05, -8);
    body.shape("M 66 0 L 118 -42 Q 104 0 118 42 Z", color.darker(125));
    body.shape("M -34 -38 Q -4 -76 34 -58 L 32 -28 M 0 38 Q 16 64 40 56 L 36 26", color.darker(125));
    body.shape("M -116 2 C -76 -62 30 -58 86 0 C 30 58 -76 62 -116 2", color);
    body.shape("M -116 2 Q -20 24 86 0 C 30 58 -76 62 -116 2", color.lighter(140));
    body.line("M -62 -28 Q -44 0 -62 30", color.darker(125), 4);
    body.at(-38, 8, 0.75, 105).leaf(color.darker(112));
    for (int spot = 0; spot < 6; ++spot)
        body.disc(-26 + spot * 14, -26 + spot % 2 * 11 + spot * 1.5, 3, color.darker(132));
    body.disc(-84, -8, 8, cream);
    body.disc(-85, -8, 4.5, slate.darker(180));
}

void loaf(Canvas canvas, QColor color) {
    board(canvas);
    canvas.shape("M -104 44 C -108 -20 -56 -52 0 -52 C 56 -52 108 -20 104 44 Q 102 70 76 70 L -76 70 Q -102 70 -104 44",
        plump(color));
    for (const QPoint top : {QPoint{-42, -28}, {4, -38}, {50, -28}})
        canvas.at(top.x(), top.y(), 1, 20).shape("M 0 0 Q -18 28 0 58 Q 12 28 0 0", cream);
}

void salad(Canvas canvas, QColor color) {
    for (const int degrees : {-62, 62, -32, 32, 0})
        canvas.at(degrees * 0.5, 26, 1.95, degrees * 0.8).leaf(color.lighter(118 - std::abs(degrees) / 2));
    for (const QPoint centre : {QPoint{-48, 6}, {4, 8}, {54, 4}}) {
        canvas.disc(centre.x(), centre.y(), 20, red);
        canvas.disc(centre.x(), centre.y(), 13, red.lighter(130));
    }
    bowl(canvas, cream);
}

void sausages(Canvas canvas, QColor color) {
    board(canvas);
    for (const int y : {-58, -16, 26}) {
        const Canvas sausage = canvas.at(0, y);
        sausage.line("M -106 -14 L -84 0 M 106 -14 L 84 0", color.darker(130), 9);
        sausage.at(0, 3).line("M -80 2 Q 0 42 80 2", color.darker(116), 38);
        sausage.line("M -80 1 Q 0 40 80 1", color, 32);
        sausage.line("M -72 -2 Q -48 9 -24 12", gleam, 5);
    }
}

void soup(Canvas canvas, QColor color) {
    for (const int x : {-36, 0, 36})
        canvas.at(x, x == 0 ? -42 : -34).line("M 0 0 C -16 -16 16 -28 0 -46", Qt::white, 7);
    bowl(canvas, slate);
    canvas.oval(0, 2, 100, 26, cream);
    canvas.oval(0, 4, 89, 20, color);
    canvas.line("M -46 4 C -36 -10 30 -8 36 4 C 30 16 -22 14 -14 4", cream, 4);
    canvas.at(8, 4, 0.55, 62).leaf(foliage);
    canvas.at(8, 4, 0.45, -20).leaf(foliage);
}

void spaghetti(Canvas canvas, QColor color) {
    const Canvas bundle = canvas.at(0, -6, 1, 52);
    for (int strand = -5; strand <= 5; ++strand)
        bundle.at(strand * 6, strand * strand % 3 * 4)
            .line("M 0 -108 L 0 100", color.darker(strand % 2 ? 112 : 100), 6);
    bundle.box({-37, -30, 74, 60}, 5, upright(slate));
    bundle.disc(0, 0, 19, cream);
    bundle.at(0, 13, 0.52).leaf(color);
    canvas.disc(30, 64, 22, plump(red));
    canvas.at(62, 82, 0.9, 66).leaf(foliage);
    canvas.at(62, 82, 0.8, 16).leaf(foliage);
}

void steak(Canvas canvas, QColor color) {
    const char* cut =
        "M -98 4 C -102 -48 -30 -66 24 -58 C 84 -50 112 -14 94 20 C 78 48 40 32 8 42 C -36 58 -94 52 -98 4";
    board(canvas);
    canvas.at(0, 20).shape(cut, color.darker(130));
    canvas.shape(cut, cream);
    canvas.at(0, -1, 0.87).shape(cut, color);
    canvas.line("M -8 -48 Q 4 -12 -16 36 M -2 -14 Q 30 -4 62 12 M -66 0 L -44 -16 M -56 20 L -36 6", color.lighter(150),
        4);
    canvas.disc(44, -24, 12, cream);
    canvas.at(76, 66, 0.8, 44).leaf(foliage);
    canvas.at(76, 66, 0.7, -66).leaf(foliage);
}

} // namespace sandbox::motifs
