#include "components/messaging/chat_modal.h"

#include "components/messaging/chat_bubble_view.h"
#include "platform/desktop.h"
#include "platform/log.h"
#include "services/backend/storage_service.h"
#include "services/design/notice.h"
#include "services/design/orvanta.h"
#include "services/design/picture_view.h"
#include "services/design/pictures/picture_codec.h"
#include "services/design/saved_file.h"

#include <QFile>
#include <QStandardPaths>

using namespace OrvantaTheme;
using namespace MessagingClient;

namespace {

constexpr double pictureSide = 200;

View couldNotLoad() {
    return Center{Column{
        {.spacing = 8, .cross = Cross::Center},
        IconView{Icon::Warning, 28, hintColor(0.6)},
        Text{texts().couldNotLoadImage(), bodySmall(), centered},
    }};
}

/// The first candidate that loads; the next one stands in for each that fails.
View pictureFrom(const QStringList& candidates, int decodeSize, View placeholder,
    ImageView::Fit fit = ImageView::Fit::Cover) {
    View shown = couldNotLoad();
    for (auto candidate = candidates.rbegin(); candidate != candidates.rend(); ++candidate) {
        shown = PictureView{{
            .source = *candidate,
            .decodeSize = decodeSize,
            .radius = 25,
            .fit = fit,
            .placeholder = placeholder,
            .fallback = shown,
        }};
    }
    return shown;
}

/// The picked file of a message that is still on its way, read once.
class LocalPictureState final : public LocalState<QString> {
public:
    View build() override {
        if (m_path != props) {
            m_path = props;
            QFile file{props};
            m_image = file.open(QIODevice::ReadOnly)
                ? decodePicture(file.read(32 * 1024 * 1024), qCeil(pictureSide * 2), Qt::KeepAspectRatioByExpanding)
                : QImage{};
        }
        if (m_image.isNull())
            return Center{IconView{Icon::Warning, 28, hintColor(0.6)}};
        return ImageView{m_image, {.radius = 25}};
    }

private:
    QString m_path;
    QImage m_image;
};

View sheetTitle(const QString& name) {
    return Text{name, {.size = 18, .weight = 700}, {.maxLines = 1, .align = Qt::AlignHCenter}};
}

/// What both viewers offer: the sheet closes with "download" or "open".
View fileActions(SheetWithResult<QString>& sheet) {
    return Row{
        {.spacing = 12},
        Expanded{OrvantaButton{{.label = texts().download(),
            .onPressed = [&sheet] { sheet.closeWith("download"); },
            .icon = Icon::DownloadSimple,
            .width = fill}}},
        Expanded{OrvantaButton{{.label = texts().open(),
            .onPressed = [&sheet] { sheet.closeWith("open"); },
            .icon = Icon::ArrowSquareOut,
            .isSecondary = true,
            .width = fill}}},
    };
}

class ImageViewerSheet final : public SheetWithResult<QString> {
public:
    ImageViewerSheet(QString name, QStringList candidates)
        : m_name(std::move(name)), m_candidates(std::move(candidates)) {}

    View build() override {
        const View loading = Center{Column{
            {.spacing = 8, .cross = Cross::Center},
            TilvanaLoadingIndicator{32},
            Text{texts().loadingImage(), bodySmall()},
        }};
        return Column{
            {.spacing = 16, .padding = 8},
            sheetTitle(m_name),
            Expanded{Box{{.minHeight = 240}, pictureFrom(m_candidates, 1200, loading, ImageView::Fit::Contain)}},
            fileActions(*this),
        };
    }

private:
    const QString m_name;
    const QStringList m_candidates;
};

class PdfViewerSheet final : public SheetWithResult<QString> {
public:
    explicit PdfViewerSheet(QString name) : m_name(std::move(name)) {}

    View build() override {
        return Column{
            {.spacing = 12, .cross = Cross::Center, .padding = 8},
            IconView{filled(Icon::FilePdf), 72, Tones::red},
            sheetTitle(m_name),
            Text{texts().pdfDocument().toUpper(),
                {.size = 12, .weight = 700, .color = hintColor(0.6), .letterSpacing = 1}},
            Text{texts().chooseAnActionForThisPdfFile(), bodySmall().withSize(14), centered},
            Gap{8},
            fileActions(*this),
        };
    }

private:
    const QString m_name;
};

void showError(const QString& message) {
    TopNotification::error({}, message);
}

} // namespace

Task<> ChatModal::addToPreview(QString type) {
    if (std::ssize(m_selectedFiles) >= maximumAttachments) {
        showError(texts().t("maximumFilesAllowed").replace("{max}", QString::number(maximumAttachments)));
        co_return;
    }
    const bool isImage = type == "image";
    try {
        std::optional<QString> path;
        if (isImage)
            path = co_await component<ImagePicker>().pickImage();
        else
            path = co_await component<FilePicker>().pickFile({"pdf"});
        if (path && mounted()) {
            m_selectedFiles.push_back(ChatAttachment::of(*path, type));
            changed();
        }
    } catch (const Failure& failure) {
        Log::failure("The file could not be picked: " + failure.message());
        showError(isImage ? texts().errorSelectingImage() : texts().errorSelectingPdfFile());
    }
}

void ChatModal::removeFileFromPreview(int index) {
    if (index >= 0 && index < std::ssize(m_selectedFiles)) {
        m_selectedFiles.erase(m_selectedFiles.begin() + index);
        changed();
    }
}

Task<> ChatModal::sendFileMessage(ChatAttachment file, QString token) {
    const auto pending = showPending({m_thread.conversationId, m_currentUsername, file.name, file.type});
    if (!pending)
        co_return;
    m_pendingFiles.keep(*pending, file.path);
    try {
        auto upload = co_await uploadChatFileViaBackend(file, token);
        if (!upload)
            upload = co_await uploadViaCloud(file, token);
        m_pendingFiles.forget(*pending);
        confirmPending(m_messages, file.name, file.type, upload->messageId, upload->fileUrl);
        changed();
    } catch (const Failure&) {
        m_pendingFiles.forget(*pending);
        removePending(m_messages, file.name, file.type);
        changed();
        throw;
    }
}

Task<std::optional<ChatModal::Upload>> ChatModal::uploadChatFileViaBackend(ChatAttachment file, QString token) {
    try {
        const Http::Response response =
            co_await uploadFile(callerWith(token), m_thread.conversationId, {file.path, file.name, file.type});
        if (response.status != 201)
            co_return std::nullopt;
        const Json reply = objectOf(response);
        const auto id = reply["messageId"].isNumber() ? reply["messageId"].toInteger() : std::nullopt;
        const QString fileUrl = reply["fileUrl"].textOr();
        if (!reply["success"].isTrue() || !id || fileUrl.isEmpty())
            co_return std::nullopt;
        co_return Upload{absoluteUploadUrl(fileUrl), *id};
    } catch (const Failure& failure) {
        Log::warning("The backend took no file; trying the cloud: " + failure.message());
        co_return std::nullopt;
    }
}

Task<ChatModal::Upload> ChatModal::uploadViaCloud(ChatAttachment file, QString token) {
    const auto url =
        co_await StorageService::uploadImage(file.path, cloudFolderFor(m_currentUsername, m_thread.conversationId));
    if (!url)
        throw Failure{"The file could not be uploaded"};
    const Http::Response response =
        co_await sendFileAddress(callerWith(token), m_thread.conversationId, {file.path, file.name, file.type}, *url);
    const Json reply = objectOf(response);
    if (response.status != 201 || !reply["success"].isTrue() || !reply["messageId"].isNumber())
        throw Failure{"The file's address was not accepted"};
    co_return Upload{*url, reply["messageId"].toInteger()};
}

View ChatModal::buildImageMessage(const Json& message) {
    const QString address = message.first({"file_url", "fileUrl"}).textOr();
    const QString name = message["content"].textOr("Image");
    const QStringList candidates = buildFileUrlCandidates(address);
    const std::optional<QString> localPath = m_pendingFiles.of(message);
    View picture;
    if (!candidates.isEmpty()) {
        picture = Stack{
            pictureFrom(candidates, qCeil(pictureSide), Center{TilvanaLoadingIndicator{24}}),
            Positioned{{.top = 8, .right = 8},
                Box{{.padding = 4, .color = withAlpha(Colors::black, 0.45), .radius = 8},
                    IconView{Icon::CornersOut, 14, Colors::white}}},
        };
    } else if (localPath) {
        picture = Screen::local<LocalPictureState>(*localPath);
    } else {
        picture = Center{IconView{Icon::Image, 32, hintColor(0.5)}};
    }
    const View box =
        Box{{.width = pictureSide, .height = pictureSide, .color = fillColor(pick(0.08, 0.14)), .radius = 25}, picture};
    const bool opens = !address.trimmed().isEmpty();
    return Column{
        {.spacing = 6},
        opens ? View{Pressable{{.onTap = [address, name] { ::spawn(ChatFiles::showImageViewer(address, name)); },
                                   .name = name,
                                   .radius = 25},
                    box}}
              : box,
        when(!message["content"].isNull() && showsPictureCaption(name),
            Text{name, {.size = 13, .color = hintColor(0.7)}, {.maxLines = 2}}),
    };
}

View ChatModal::buildPdfMessage(const Json& message, bool isOwn) {
    const QString address = normalizeFileUrl(message.first({"file_url", "fileUrl"}).textOr());
    const QString name = message["content"].textOr("Document");
    const QColor foreground = ChatBubble::foregroundColor(isOwn);
    const View content = Row{
        {.spacing = 12},
        IconView{filled(Icon::FilePdf), 32, Tones::red},
        Expanded{Column{
            {.spacing = 2},
            Text{name, {.size = 14, .weight = 600, .color = foreground}, oneLine},
            Text{texts().tapToView(), {.size = 12, .color = withAlpha(foreground, 0.6)}},
        }},
        IconView{Icon::ArrowSquareOut, 18, withAlpha(foreground, 0.7)},
    };
    if (address.isEmpty())
        return content;
    return Pressable{
        {.onTap = [address, name] { ::spawn(ChatFiles::showPdfViewer(address, name)); }, .name = name}, content};
}

namespace ChatFiles {

Task<> showImageViewer(QString address, QString name) {
    const QStringList candidates = buildFileUrlCandidates(address);
    if (candidates.isEmpty())
        co_return;
    const auto chosen =
        co_await OrvantaBottomSheet::show(std::make_shared<ImageViewerSheet>(name, candidates), {.sheetTitle = name});
    if (chosen == "download") {
        co_await downloadFile(address, name);
    } else if (chosen == "open") {
        UrlOpener& opener = component<UrlOpener>();
        for (const QString& candidate : candidates) {
            const QUrl url{candidate, QUrl::StrictMode};
            if (url.isValid() && opener.canOpen(url) && opener.open(url))
                co_return;
        }
        showError(texts().couldNotOpenImageInBrowser());
    }
}

Task<> showPdfViewer(QString address, QString name) {
    const auto chosen = co_await OrvantaBottomSheet::show(std::make_shared<PdfViewerSheet>(name), {.sheetTitle = name});
    const QString normalized = normalizeFileUrl(address);
    if (chosen == "download") {
        co_await downloadFile(normalized, name);
    } else if (chosen == "open") {
        UrlOpener& opener = component<UrlOpener>();
        const QUrl url{normalized};
        if (!opener.canOpen(url) || !opener.open(url))
            showError(texts().couldNotOpenPdf());
    }
}

QString downloadsDirectory() {
    return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
}

Task<> downloadFile(QString address, QString name) {
    TopNotification::success({}, texts().downloadingFile(name));
    const QString directory = downloadsDirectory();
    if (directory.isEmpty()) {
        showError(texts().couldNotAccessDownloadsDirectory());
        co_return;
    }
    const QStringList candidates = buildFileUrlCandidates(address);
    if (candidates.isEmpty()) {
        showError(texts().couldNotLoadImage());
        co_return;
    }
    std::optional<Http::Response> found;
    int lastStatus = 0;
    for (const QString& candidate : candidates) {
        try {
            Http::Response response =
                co_await Http::send({.url = QUrl{candidate}, .maximumReplySize = Http::fileReplySize});
            lastStatus = response.status;
            if (response.status == 200) {
                found = std::move(response);
                break;
            }
        } catch (const Failure& failure) {
            Log::warning("A copy of the file could not be fetched: " + failure.message());
        }
    }
    if (!found) {
        showError(texts().failedToDownloadFile(lastStatus));
        co_return;
    }
    const QString path = freeDownloadPath(directory, name);
    try {
        SavedFile::write(path, found->body, SavedFile::IfTaken::Fail);
    } catch (const Failure& failure) {
        showError("Error downloading file: " + failure.message());
        co_return;
    }
    TopNotification::success({}, texts().downloadedToPath(shownDownloadLocation(path)));
}

} // namespace ChatFiles
