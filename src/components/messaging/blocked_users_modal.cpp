#include "components/messaging/blocked_users_modal.h"

#include "components/messaging/age_texts.h"
#include "components/messaging/messaging_client.h"
#include "platform/log.h"
#include "services/design/notice.h"
#include "services/design/orvanta.h"
#include "services/design/sheet_header.h"

using namespace OrvantaTheme;
using namespace MessagingClient;

namespace {

/// Covers the list while an unblock is under way, so that no second one starts.
class UnblockingSheet final : public Sheet {
public:
    View build() override { return Center{TilvanaLoadingIndicator{}}; }
};

} // namespace

void BlockedUsersModal::initState() {
    spawn(loadBlockedUsers());
}

View BlockedUsersModal::build() {
    return ListSheetContent{{
        .header = {.icon = filled(Icon::Prohibit), .title = texts().blockedUsers(), .iconSize = 32},
        .isLoading = m_isLoading,
        .empty = {.icon = Icon::Prohibit,
            .title = texts().noBlockedUsers(),
            .hint = texts().usersYouBlockWillAppearHere()},
        .rows = each(m_blockedUsers, [this](const Json& record) { return buildBlockedUserItem(record); }),
        .listPadding = {24, 0, 24, 24},
    }};
}

Task<> BlockedUsersModal::loadBlockedUsers() {
    setState(m_isLoading, true);
    const auto token = co_await findToken(TokenSource::StoredAuth);
    if (!token) {
        m_blockedUsers.clear();
        setState(m_isLoading, false);
        co_return;
    }
    try {
        const Http::Response response = co_await getBlockedUsers({.token = *token});
        if (response.status != 200)
            throw Failure{"Failed to load blocked users"};
        const Json reply = response.json();
        const Json data = reply["data"];
        if (!data.isNull() && !data.isArray())
            throw Failure{"The blocked users are no list", Failure::Kind::Format};
        if (!mounted())
            co_return;
        // A 200 that does not say "success" keeps the list that was there.
        if (reply["success"].boolean() == true)
            m_blockedUsers = data.items();
        setState(m_isLoading, false);
    } catch (const Failure& failure) {
        Log::line("❌", "Error loading blocked users: " + failure.message());
        if (!mounted())
            co_return;
        m_blockedUsers.clear();
        setState(m_isLoading, false);
        TopNotification::error(context(), texts().failedToLoadBlockedUsers());
    }
}

View BlockedUsersModal::buildBlockedUserItem(const Json& record) {
    const QString username = record["username"].textOr();
    const QString name = record["name"].textOr(username);
    const QString blockedAt = record["blocked_at"].textOr();
    return Row{
        {.spacing = 12},
        Box{{.width = 48, .height = 48, .align = Qt::AlignCenter, .color = withAlpha(Tones::red, 0.2), .radius = fill},
            IconView{Icon::Prohibit, 20, Tones::red}},
        Expanded{Column{
            {.spacing = 2},
            Text{name, {.size = 15, .weight = 600}, oneLine},
            Text{'@' + username, {.size = 13, .color = hintColor(0.5)}, oneLine},
            when(!blockedAt.isEmpty(),
                Text{texts().blockedTime(formatBlockedTime(blockedAt, Clock::now())),
                    {.size = 11, .color = hintColor(0.5)}, oneLine}),
        }},
        OrvantaButton{{
            .label = texts().unblock(),
            .onPressed = action(&BlockedUsersModal::unblockUser, username, name),
            .isSecondary = true,
            .width = 110,
            .height = 48,
        }},
    };
}

Task<> BlockedUsersModal::unblockUser(QString username, QString name) {
    const auto token = co_await findToken(TokenSource::StoredAuth);
    if (!token)
        co_return;
    const auto cover = std::make_shared<UnblockingSheet>();
    OrvantaBottomSheet::open(cover, {.sheetTitle = texts().unblock(), .isDismissible = false, .maxHeight = 200});
    std::optional<Http::Response> response;
    std::optional<Failure> failure;
    try {
        response = co_await unblock({.token = *token}, username);
        if (response->status != 200)
            failure = Failure{"Failed to unblock user"};
    } catch (const Failure& caught) {
        failure = caught;
    }
    // Closed through its own handle, whatever became of this sheet meanwhile.
    cover->close();
    const Json reply = response && !failure ? objectOf(*response) : Json{};
    if (!failure && !reply["success"].isTrue())
        failure = Failure{"Failed to unblock user"};
    if (failure) {
        Log::line("❌", "Error unblocking user: " + failure->message());
        if (mounted())
            TopNotification::error(context(), texts().failedToUnblockUser());
        co_return;
    }
    if (mounted())
        TopNotification::success(context(), name + " unblocked");
    co_await loadBlockedUsers();
}
