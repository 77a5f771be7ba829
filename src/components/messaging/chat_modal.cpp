#include "components/messaging/chat_modal.h"

#include "components/messaging/age_texts.h"
#include "components/messaging/chat_bubble_view.h"
#include "services/design/choice_sheet.h"
#include "services/design/confirmation_sheet.h"
#include "services/design/empty_state.h"
#include "services/design/entrance.h"
#include "services/design/notice.h"
#include "services/design/orvanta.h"
#include "services/design/picture_view.h"

using namespace OrvantaTheme;

namespace {

/// Capped, since a long thread would otherwise keep its newest messages invisible for minutes.
View enter(int index, bool isOwn, View child) {
    const Duration duration = Entrance::staggeredDuration(index, 300ms, 50ms);
    return Animated{
        {.from = 0, .to = 1, .transition = {duration, Curves::easeOutCubic}},
        [child = std::move(child), isOwn](double t) {
            return Transform{{.opacity = t, .offset = {(isOwn ? 30 : -30) * (1 - t), 0}}, child};
        },
    };
}

/// Text of 15 at a line height of 1.5 in a bubble that leaves 60 free beside it.
double estimatedHeight(const Json& message, int width) {
    const QString type = messageTypeOf(message);
    if (type == "image")
        return 240;
    if (type == "pdf")
        return 96;
    const int charactersPerLine = std::max(8, (width - 60 - 32) / 8);
    const qsizetype lines = 1 + message["content"].textOr().size() / charactersPerLine;
    return 24 + 22.5 * static_cast<double>(lines) + 16 + 12;
}

} // namespace

Task<> openChatThread(ChatThread thread, double maxHeight) {
    return openChatThread(std::make_shared<ChatModal>(std::move(thread)), maxHeight);
}

Task<> openChatThread(std::shared_ptr<ChatModal> sheet, double maxHeight) {
    const QString title = sheet->thread().displayName;
    co_await OrvantaBottomSheet::show(std::shared_ptr<Sheet>{sheet}, {.sheetTitle = title, .maxHeight = maxHeight});
}

ChatModal::ChatModal(ChatThread thread) : m_thread(std::move(thread)), m_profileImage(m_thread.profileImage) {}

void ChatModal::initState() {
    spawn(initializeChat());
}

View ChatModal::build() {
    watch(m_input);
    return Entrance{
        {.duration = 350ms, .curve = Curves::easeOut},
        Column{
            {.spacing = 12, .padding = {4, 4, 4, 8}},
            buildHeader(),
            Expanded{buildBody()},
            when(!m_selectedFiles.empty(), buildAttachmentStrip()),
            when(!m_isBlocked, buildComposer()),
        },
    };
}

View ChatModal::buildHeader() {
    return Row{
        {.spacing = 12},
        OrvantaButton::icon(Icon::CaretLeft, texts().back(), action(&ChatModal::close),
            {.size = 40, .isSecondary = true}),
        Avatar{{
            .source = m_profileImage,
            .path = PicturePath::BackendRoot,
            .name = m_thread.displayName,
            .size = 40,
        }},
        Expanded{Column{
            {.spacing = 2},
            Text{m_thread.displayName, titleSmall().withSize(17), oneLine},
            Text{'@' + m_thread.conversationId, bodySmall(), oneLine},
        }},
        OrvantaButton::icon(filled(Icon::DotsThreeVertical), texts().messageOptions(),
            action(&ChatModal::showOptionsBottomSheet), {.size = 40, .isSecondary = true}),
    };
}

View ChatModal::buildBody() {
    if (m_isLoading)
        return Center{TilvanaLoadingIndicator{}};
    if (m_isBlocked) {
        return Center{EmptyState{{
            .icon = Icon::Prohibit,
            .title = texts().userBlocked(),
            .hint = texts().youHaveBlockedThisUser(),
            .accent = Tones::red,
        }}};
    }
    if (m_messages.empty()) {
        return Center{EmptyState{{
            .icon = Icon::ChatCircleDots,
            .title = texts().noMessagesYet(),
            .hint = texts().sendTheFirstMessage(),
        }}};
    }
    // Messages only ever join at the end, so an entry keeps its place, and its widgets, when the backend's id replaces
    // the one that it was sent with.
    return Scroll{
        {.padding = {4, 8}, .controller = m_scroll},
        LazyList{{
            .count = static_cast<int>(m_messages.size()),
            .spacing = 12,
            .item = [this](int index) { return buildMessage(index); },
            .estimate = [this](int index, int width) { return estimatedHeight(m_messages[index], width); },
        }},
    };
}

View ChatModal::buildMessage(int index) {
    const Json& message = m_messages.at(index);
    const bool isOwn = isOwnMessage(message);
    const QString type = messageTypeOf(message);
    return enter(index, isOwn,
        ChatBubble{{
            .isOwn = isOwn,
            .content = buildMessageContent(message, isOwn),
            .time = formatMessageAge(message["created_at"].textOr(), Clock::now()),
            .isPending = isOwn && isPending(message),
            .isFramed = type != "image",
        }});
}

View ChatModal::buildMessageContent(const Json& message, bool isOwn) {
    const QString type = messageTypeOf(message);
    if (type == "image")
        return buildImageMessage(message);
    if (type == "pdf")
        return buildPdfMessage(message, isOwn);
    return ChatBubble::text(message["content"].textOr(), isOwn);
}

View ChatModal::buildComposer() {
    return ChatComposer{{
        .controller = m_input,
        .hint = texts().typeMessage(),
        .onSend = action(&ChatModal::sendMessage),
        .canSend = !m_input.trimmed().isEmpty() || !m_selectedFiles.empty(),
        .isSending = m_isSending,
        .leading = OrvantaButton::icon(Icon::Plus, texts().photo() + ", " + texts().pdf(),
            action(&ChatModal::showAttachOptions), {.size = 44, .isSecondary = true}),
    }};
}

View ChatModal::buildAttachmentStrip() {
    Views chips;
    for (int index = 0; const ChatAttachment& file : m_selectedFiles) {
        const bool isImage = file.type == "image";
        chips.push_back(Box{
            {.padding = {12, 8, 8, 8}, .color = fillColor(pick(0.05, 0.1)), .radius = fill},
            Row{
                {.spacing = 8},
                IconView{isImage ? Glyph{Icon::Image} : filled(Icon::FilePdf), 18, isImage ? Tones::blue : Tones::red},
                Text{chipName(file.name), {.size = 13, .weight = 500}, oneLine},
                OrvantaButton{{
                    .onPressed = action(&ChatModal::removeFileFromPreview, index),
                    .icon = Icon::X,
                    .height = 24,
                    .backgroundColor = Tones::red,
                    .foregroundColor = Colors::white,
                    .tooltip = texts().remove() + ' ' + file.name,
                }},
            },
        });
        ++index;
    }
    return Column{
        {.spacing = 8},
        Row{
            {.spacing = 6},
            IconView{Icon::Paperclip, 16, hintColor(0.6)},
            Text{QString("Selected files (%1/%2):").arg(m_selectedFiles.size()).arg(maximumAttachments),
                {.size = 13, .weight = 600, .color = hintColor(0.6)}},
        },
        Wrap{{.spacing = 8, .lineSpacing = 8}, chips},
    };
}

void ChatModal::scrollToBottom() {
    m_scroll.toEnd(300ms);
}

Task<> ChatModal::showOptionsBottomSheet() {
    const bool isGroup = isGroupConversation();
    const bool isBlocked = m_isBlocked;
    const auto chosen = co_await askChoice(
        [isGroup, isBlocked] {
            std::vector<Choice> rows{
                {.value = "image", .label = texts().sendImage().toUpper(), .icon = Icon::Image},
                {.value = "pdf", .label = texts().sendPdf().toUpper(), .icon = Icon::FilePdf},
            };
            if (!isGroup && isBlocked)
                rows.push_back({.value = "unblock",
                    .label = texts().unblockUser().toUpper(),
                    .icon = Icon::UserPlus,
                    .tone = Tones::green});
            else if (!isGroup)
                rows.push_back({.value = "block",
                    .label = texts().blockUser().toUpper(),
                    .icon = Icon::Prohibit,
                    .tone = Tones::red});
            return Choices{.title = texts().messageOptions(), .choices = rows, .selectedMark = std::nullopt};
        },
        {.sheetTitle = texts().messageOptions()});
    if (chosen == "image")
        co_await addToPreview("image");
    else if (chosen == "pdf")
        co_await addToPreview("pdf");
    else if (chosen == "unblock")
        co_await unblockUser();
    else if (chosen == "block")
        co_await showBlockDialog();
}

Task<> ChatModal::showAttachOptions() {
    const auto chosen = co_await askChoice(
        [] {
            return Choices{
                .choices = {{.value = "image", .label = texts().photo(), .icon = Icon::Image},
                    {.value = "pdf", .label = texts().pdf(), .icon = Icon::FilePdf}},
                .selectedMark = std::nullopt,
            };
        },
        {.sheetTitle = texts().photo() + ", " + texts().pdf()});
    if (chosen == "image")
        co_await addToPreview("image");
    else if (chosen == "pdf")
        co_await addToPreview("pdf");
}

Task<> ChatModal::showBlockDialog() {
    const QString name = m_thread.displayName;
    const bool confirmed = co_await askConfirmation(
        [name] {
            return Confirmation{
                .icon = Icon::Prohibit,
                .title = texts().blockUser().toUpper(),
                .message = "Do you want to block " + name + "? You will no longer receive messages from this user.",
                .confirmLabel = texts().block(),
                .cancelLabel = texts().cancel(),
                .iconColor = Tones::red,
            };
        },
        {.sheetTitle = texts().blockUser()});
    if (confirmed)
        co_await blockUser();
}

void ChatModal::showError(const QString& message) const {
    if (mounted())
        TopNotification::error(context(), message);
}

void ChatModal::showSuccess(const QString& message) const {
    if (mounted())
        TopNotification::success(context(), message);
}
