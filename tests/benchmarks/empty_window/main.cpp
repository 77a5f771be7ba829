// The least that a Qt program can be: the yardstick for Tilvana's start and memory.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    const QApplication application{argc, argv};
    QWidget window;
    window.setGeometry(380, 120, 1800, 1200);
    window.show();
    return QApplication::exec();
}
