#include "host/components/dialog_pickers.h"

#include <QApplication>
#include <QFileDialog>

namespace {

Task<std::optional<QString>> askForFile(const QStringList& extensions) {
    auto* dialog = new QFileDialog{QApplication::activeWindow()};
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    if (!extensions.isEmpty())
        dialog->setNameFilter("*." + extensions.join(" *."));

    const Completer<std::optional<QString>> choice;
    QObject::connect(dialog, &QDialog::finished, [dialog, choice](int result) {
        const QStringList files = result == QDialog::Accepted ? dialog->selectedFiles() : QStringList{};
        choice.complete(files.isEmpty() ? std::nullopt : std::optional{files.first()});
    });
    // Not exec(): a nested event loop would let screens close underneath the caller.
    dialog->open();
    return choice.task();
}

} // namespace

Task<std::optional<QString>> DialogFilePicker::pickFile(QStringList extensions) {
    return askForFile(extensions);
}

Task<std::optional<QString>> DialogImagePicker::pickImage() {
    return askForFile({"jpg", "jpeg", "png", "gif", "webp", "heic", "heif", "bmp", "tif", "tiff"});
}
