#include "host/files.h"
#include "host/virtual_display.h"
#include "support/printers.h"

namespace {

QString built(const QString& path) {
    return QCoreApplication::applicationDirPath() + "/../" + path;
}

std::optional<int> exitStatusOf(QProcess& process) {
    process.waitForFinished(patienceMs);
    const bool hasExited = process.state() == QProcess::NotRunning && process.error() == QProcess::UnknownError;
    return hasExited ? std::optional{process.exitCode()} : std::nullopt;
}

TEST(Program, OpensItsWindowTakesALinkFromASecondStartAndEndsWhenClosed) {
    const VirtualDisplay display;
    QProcess program;
    display.start(program, built("bin/Tilvana"));

    const QString window = display.xdotool({"search", "--sync", "--onlyvisible", "--name", "^Tilvana$"});
    ASSERT_NE(window.toUInt(), 0u);
    EXPECT_THAT(display.xdotool({"getwindowgeometry", "--shell", window}).toStdString(),
        testing::HasSubstr("X=380\nY=120\nWIDTH=1800\nHEIGHT=1200"));

    QProcess secondStart;
    display.start(secondStart, built("bin/Tilvana"), {"tilvana://unknown"});
    EXPECT_EQ(exitStatusOf(secondStart), 0);

    display.askToClose(window.toUInt());
    EXPECT_EQ(exitStatusOf(program), 0);
}

TEST(Program, SaysWhyItCannotStartWithoutASoundApp) {
    const QTemporaryDir folder;
    QDir{folder.path()}.mkdir("bin");
    QDir{folder.path()}.mkdir("lib");
    ASSERT_TRUE(QFile::copy(built("bin/Tilvana"), folder.filePath("bin/Tilvana")));
    const auto expectRefusal = [&](const char* reason) {
        QProcess program;
        program.start(folder.filePath("bin/Tilvana"), {});
        EXPECT_EQ(exitStatusOf(program), 1);
        EXPECT_THAT(program.readAllStandardError().toStdString(), testing::HasSubstr(reason));
    };

    expectRefusal("The application library is missing");
    writeFile(folder.filePath("lib/libApp.so"), "no library");
    expectRefusal("The application library is damaged");
    writeFile(folder.filePath("lib/libApp.so"), readFile(built("lib/libprobe_app.so")).replace("AppEntry", "Nonsense"));
    expectRefusal("The application library is damaged");
}

} // namespace
