#include "components/messaging/find_users_modal.h"

#include "components/messaging/messaging_client.h"
#include "platform/log.h"
#include "services/design/empty_state.h"
#include "services/design/orvanta.h"
#include "services/design/picture_view.h"
#include "services/design/sheet_header.h"

using namespace OrvantaTheme;
using namespace MessagingClient;

namespace {

constexpr QColor blue = argb(0xFF007AFF);

/// One element of the reply's "users".
Json hitOf(const Json& user) {
    return {
        {"type", user["isBusiness"].isTrue() ? "business" : "user"},
        {"username", user["username"]},
        {"display_name", user["name"]},
        {"avatar", user["avatar"]},
    };
}

} // namespace

View FindUsersModal::build() {
    watch(m_query);
    View content;
    if (m_query.text().isEmpty()) {
        content = EmptyState{{
            .icon = Icon::MagnifyingGlass,
            .title = texts().searchForUsers(),
            .hint = texts().startTypingToFindPeople(),
        }};
    } else if (!m_results.empty()) {
        content = buildResults();
    } else {
        content = EmptyState{
            {.icon = Icon::UserMinus, .title = texts().noUsersFound(), .hint = texts().tryADifferentSearch()}};
    }
    return Column{
        {.spacing = 20, .padding = 8},
        SheetHeader{{.icon = Icon::Users, .title = texts().findUsers(), .iconSize = 32}},
        OrvantaTextField::search({
            .controller = m_query,
            .hintText = texts().searchUsers(),
            .autofocus = true,
            .onChanged = action(&FindUsersModal::onQueryChanged),
        }),
        Expanded{
            m_results.empty() || m_query.text().isEmpty() ? Align{Qt::AlignTop | Qt::AlignHCenter, content} : content},
    };
}

void FindUsersModal::dispose() {
    m_debounceTimer.cancel();
}

View FindUsersModal::buildResults() {
    return Scroll{
        {.padding = {20, 8}},
        Column{{.spacing = 8}, each(m_results, [this](const Json& hit) { return buildUserCard(hit); })},
    };
}

View FindUsersModal::buildUserCard(const Json& hit) {
    const QString username = hit["username"].textOr();
    const QString name = hit["display_name"].textOr(username);
    const Callback start = action(&FindUsersModal::startConversation, username);
    return OrvantaListTile{{
        .title = name,
        .subtitle = username.isEmpty() ? QString{} : '@' + username,
        .leading = Avatar{{
            .source = hit["avatar"].textOr(),
            .path = PicturePath::BackendRoot,
            .size = 40,
            .icon = hit["type"].string() == "business" ? filled(Icon::Buildings) : filled(Icon::User),
            .backgroundColor = withAlpha(blue, 0.15),
            .foregroundColor = blue,
        }},
        .trailing =
            OrvantaButton::icon(filled(Icon::ChatCircle), texts().sendMessage() + ' ' + name, start, {.size = 44}),
        .onTap = start,
        .padding = 12,
    }};
}

void FindUsersModal::onQueryChanged(const QString& query) {
    changed();
    m_debounceTimer.start(debounce, action(&FindUsersModal::performSearch, query));
}

Task<> FindUsersModal::performSearch(QString query) {
    const int search = ++m_searchCount;
    Json::Array results;
    if (query.size() >= 2) {
        if (const auto token = co_await findToken(TokenSource::StoredAccess)) {
            try {
                const Http::Response response = co_await searchUsers({.token = *token}, query);
                const Json reply = response.status == 200 ? response.json() : Json{};
                if (reply["success"].boolean() == true) {
                    if (!reply["users"].isArray())
                        throw Failure{"The users are no list", Failure::Kind::Format};
                    for (const Json& user : reply["users"].items())
                        results.push_back(hitOf(user));
                }
            } catch (const Failure& failure) {
                Log::line("❌", "Search error: " + failure.message());
            }
        } else {
            Log::line("❌", "No auth token found");
        }
    }
    if (search == m_searchCount)
        setState(m_results, std::move(results));
}

void FindUsersModal::startConversation(const QString& username) {
    closeWith({username, username});
}
