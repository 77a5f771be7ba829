#include "host/components/dialog_pickers.h"
#include "host/components/system_openers.h"
#include "host/components/unavailable.h"
#include "host/files.h"
#include "support/printers.h"
#include "support/waiting.h"

#include <QFileDialog>
#include <QScopeGuard>

namespace {

TEST(DialogFilePicker, GivesTheChosenFileOrNothingWithoutBlocking) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("invoice.pdf");
    writeFile(path, "%PDF");

    for (const bool isAccepted : {true, false}) {
        auto choice = DialogFilePicker{}.pickFile({"pdf"});
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->nameFilters(), QStringList{"*.pdf"});
        dialog->findChild<QWidget*>("fileNameEdit")->setProperty("text", path);
        QMetaObject::invokeMethod(dialog, isAccepted ? "accept" : "reject");
        EXPECT_EQ(await(std::move(choice)), isAccepted ? std::optional{path} : std::nullopt);
    }
}

TEST(SystemUrlOpener, RefusesLinksThatCouldStartAProgram) {
    for (const char* url : {"https://example.org/terms", "mailto:help@example.org"})
        EXPECT_TRUE(SystemUrlOpener{}.canOpen(QUrl{url})) << url;
    for (const char* url : {"file:///usr/bin/xterm", "/usr/bin/xterm", "smb://host/run.exe", "--help", ""})
        EXPECT_FALSE(SystemUrlOpener{}.canOpen(QUrl{url})) << url;
}

TEST(SystemUrlOpener, ALauncherThatFindsNoApplicationHasFailed) {
    const QTemporaryDir folder;
    const auto launcher = [&](const QByteArray& script) {
        const QString path = folder.filePath("launcher");
        QFile::remove(path);
        writeFile(path, "#!/bin/sh\n" + script + "\n");
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
        return path;
    };
    const QUrl page{"https://example.org/terms"};
    EXPECT_TRUE(await(SystemUrlOpener{launcher(R"([ "$1" = https://example.org/terms ])")}.openAndConfirm(page)));
    EXPECT_FALSE(await(SystemUrlOpener{launcher("exit 3")}.openAndConfirm(page)));
    EXPECT_FALSE(await(SystemUrlOpener{folder.filePath("missing")}.openAndConfirm(page)));
    EXPECT_TRUE(await(SystemUrlOpener{launcher("exec sleep 30"), 0ms}.openAndConfirm(page)));
    EXPECT_FALSE(await(SystemUrlOpener{launcher("exit 0")}.openAndConfirm(QUrl{"file:///usr/bin/xterm"})));
}

TEST(SystemFileOpener, TellsAMissingApplicationFromAFailure) {
    using enum FileOpener::Result;
    const QTemporaryDir folder;
    const auto restorePath = qScopeGuard([path = qgetenv("PATH")] { qputenv("PATH", path); });
    qputenv("PATH", folder.path().toUtf8());
    writeFile(folder.filePath("invoice.pdf"), "%PDF-1.4");
    writeFile(folder.filePath("notes.txt"), "Notes");
    const auto open = [&](const char* name, bool launches) {
        SystemFileOpener opener{[=](const QUrl&) { return launches; }};
        return await(opener.open(folder.filePath(name)));
    };

    EXPECT_EQ(open("invoice.pdf", true), Opened);
    EXPECT_EQ(open("invoice.pdf", false), NoApplication);

    writeFile(folder.filePath("xdg-mime"), "#!/bin/sh\n[ $3 != application/pdf ] || echo viewer.desktop\n");
    QFile::setPermissions(folder.filePath("xdg-mime"), QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_EQ(open("invoice.pdf", true), Opened);
    EXPECT_EQ(open("invoice.pdf", false), Failed);
    EXPECT_EQ(open("notes.txt", true), NoApplication);
    EXPECT_EQ(open("missing.pdf", true), Failed);
}

TEST(UnavailablePaymentSheet, NamesAMissingKeyBeforeItsOwnAbsence) {
    UnavailablePaymentSheet sheet;
    EXPECT_THAT(failureOf(sheet.prepare({})).value().what(), testing::HasSubstr("publishable key"));
    sheet.setPublishableKey("pk_test");
    EXPECT_EQ(failureOf(sheet.prepare({})).value().kind(), Failure::Kind::Unavailable);
    EXPECT_EQ(failureOf(sheet.present()).value().kind(), Failure::Kind::Unavailable);
}

} // namespace
