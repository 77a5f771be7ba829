#pragma once

#include "services/design/orvanta_bottom_sheet.h"
#include "toolkit/json.h"

struct UserPick {
    QString username;
    QString displayName;
};

/// Finds other users by name as the user types, and closes with the one picked to write to.
class FindUsersModal final : public SheetWithResult<UserPick> {
public:
    View build() override;
    void dispose() override;

    const Json::Array& results() const { return m_results; }

private:
    static constexpr Duration debounce = 300ms;

    View buildResults();
    View buildUserCard(const Json& hit);
    void onQueryChanged(const QString& query);
    Task<> performSearch(QString query);
    void startConversation(const QString& username);

    TextController m_query;
    Json::Array m_results;
    Timer m_debounceTimer;
    /// Of overlapping searches, the newest query has the last word.
    int m_searchCount = 0;
};
