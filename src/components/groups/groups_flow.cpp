#include "components/groups/group_cache.h"
#include "components/groups/group_rules.h"
#include "components/groups/groups_modal.h"
#include "components/messaging/chat_modal.h"
#include "services/backend/api_service.h"
#include "services/design/confirmation_sheet.h"
#include "services/design/orvanta.h"
#include "services/localization/client_texts.h"

namespace {

constexpr double sheetHeightShare = 0.85;
constexpr double chatHeightShare = 0.94;
/// In English whatever the language, as the backend client's own failure texts are.
constexpr char invalidGroup[] = "Invalid group";

GroupCache& cache() {
    return GroupCache::instance();
}

QString messageOr(const Json& reply, const QString& fallback) {
    const QString message = reply["message"].textOr();
    return message.isEmpty() ? fallback : message;
}

} // namespace

Task<> showGroupsModal(std::shared_ptr<Shell> shell, QString ownerUsername) {
    const double maxHeight = shell->heightShare(sheetHeightShare);
    co_await shell->showSheet(std::make_shared<GroupsModal>(shell, std::move(ownerUsername)),
        {.sheetTitle = texts().groups(), .maxHeight = maxHeight});
}

GroupsModal::GroupsModal(std::shared_ptr<Shell> shell, QString ownerUsername)
    : m_shell(std::move(shell)), m_ownerUsername(std::move(ownerUsername)) {}

void GroupsModal::initState() {
    m_group = cache().group;
    m_approvals = cache().approvals;
    if (cache().inGracePeriod(Clock::now())) {
        m_isLoading = false;
        return;
    }
    m_isLoading = !cache().isLoaded;
    spawn(load());
}

void GroupsModal::setGroup(Json group, Json::Array approvals) {
    cache().group = group;
    cache().approvals = approvals;
    if (!mounted())
        return;
    if (m_group.isNull() != group.isNull())
        m_selectedForm = 0;
    m_group = std::move(group);
    m_approvals = std::move(approvals);
    changed();
}

void GroupsModal::notify(const QString& text, bool isError) const {
    if (!mounted())
        return;
    if (isError)
        TopNotification::error(context(), text);
    else
        TopNotification::success(context(), text);
}

Task<> GroupsModal::load() {
    if (!mounted())
        co_return;
    if (cache().inGracePeriod(Clock::now())) {
        setState(m_isLoading, false);
        co_return;
    }
    if (!cache().isLoaded) {
        m_errorMessage.reset();
        setState(m_isLoading, true);
    }
    const int generation = cache().generation();
    auto groupsRequest = ApiService::getGroups();
    auto approvalsRequest = ApiService::getPendingApprovals();
    const Json groups = co_await std::move(groupsRequest);
    const Json pending = co_await std::move(approvalsRequest);
    if (!mounted() || generation != cache().generation())
        co_return;
    if (cache().inGracePeriod(Clock::now())) {
        setState(m_isLoading, false);
        co_return;
    }
    if (groups["success"].isTrue()) {
        const Json group = groups["groups"].at(0);
        const bool showsApprovals = !group.isNull() && group["my_role"] == "admin" && pending["success"].isTrue();
        Json::Array approvals;
        if (showsApprovals) {
            std::ranges::copy_if(pending["approvals"].items(), std::back_inserter(approvals), [](const Json& approval) {
                return !cache().decisionsInFlight.contains(approval["id"].integer().value_or(0));
            });
        }
        cache().isLoaded = true;
        setGroup(group, approvals);
    } else if (!cache().isLoaded) {
        m_errorMessage = messageOr(groups, texts().errorLoadingData());
    }
    setState(m_isLoading, false);
}

Task<> GroupsModal::createGroup() {
    if (m_isCreating)
        co_return;
    const QString typedName = m_name.text();
    const QString name = typedName.trimmed();
    const QString typedDescription = m_description.text().trimmed();
    const std::optional<QString> description =
        typedDescription.isEmpty() ? std::nullopt : std::optional{typedDescription};
    if (name.isEmpty()) {
        notify(texts().pleaseEnterAGroupName(), true);
        co_return;
    }
    m_name.clear();
    m_description.clear();
    const Json optimistic = optimisticGroup(name, description, m_ownerUsername, Clock::now());
    cache().beginMutation(Clock::now());
    setGroup(optimistic, {});
    const int generation = cache().generation();
    const Busy busy{*this, m_isCreating};
    const Json reply = co_await ApiService::createGroup(name, description);
    // The cache takes the reply also when the sheet has gone, so that no stand-in is left behind; but not when the
    // user who asked has signed out meanwhile.
    if (generation != cache().generation())
        co_return;
    cache().isMutating = false;
    if (reply["success"].isTrue()) {
        setGroup(createdGroup(reply["group"], optimistic["created_at"]), {});
        notify(texts().groupCreatedSuccessfully());
    } else {
        setGroup({}, {});
        // What was typed comes back, so that a refusal costs no more than one more click; unless the user has
        // begun to type anew.
        if (mounted() && m_name.text().isEmpty() && m_description.text().isEmpty()) {
            m_name.setText(typedName);
            m_description.setText(typedDescription);
        }
        notify(messageOr(reply, texts().errorCreatingGroup()), true);
    }
}

Task<> GroupsModal::joinGroup() {
    const QString code = m_code.text().trimmed().toUpper();
    if (code.isEmpty()) {
        notify(texts().pleaseEnterAnInviteCode(), true);
        co_return;
    }
    if (m_isJoining)
        co_return;
    const Busy busy{*this, m_isJoining};
    const Json reply = co_await ApiService::joinGroupByCode(code);
    if (!mounted())
        co_return;
    if (reply["success"].isTrue()) {
        m_code.clear();
        notify(texts().successfullyJoined());
        co_await load();
    } else {
        notify(messageOr(reply, texts().invalidCode()), true);
    }
}

Task<> GroupsModal::approveOrReject(Json approval, QString status) {
    const auto approvalId = approval["id"].integer();
    const auto groupId = approval["group_id"].integer();
    if (approvalId && cache().decisionsInFlight.contains(*approvalId))
        co_return;
    const Json::Array remaining = withoutApproval(m_approvals, approval["id"]);
    setGroup(m_group.isNull() ? m_group : withOneApprovalFewer(m_group), remaining);
    if (!approvalId || !groupId) {
        notify(ClientTexts::invalidApproval(), true);
        co_await load();
        co_return;
    }
    // Money moves on this answer: it is sent once, and a lost reply is not sent again by itself.
    cache().decisionsInFlight.insert(*approvalId);
    const int generation = cache().generation();
    const Json reply = co_await ApiService::processPurchaseApproval(*groupId, *approvalId, status);
    if (generation == cache().generation())
        cache().decisionsInFlight.erase(*approvalId);
    if (!mounted())
        co_return;
    if (reply["success"].isTrue()) {
        notify(status == "approved" ? texts().approved() : texts().rejected());
        co_return;
    }
    notify(messageOr(reply, texts().anErrorOccurred()), true);
    co_await load();
}

Task<> GroupsModal::deleteOrLeave() {
    if (m_group.isNull() || m_isConfirming)
        co_return;
    const Json group = m_group;
    const Json::Array approvals = m_approvals;
    const bool isOwner = group["my_role"] == "admin";
    const auto id = groupIdOf(group);
    if (!id) {
        // The group is still being created: there is nothing on the backend to delete yet.
        notify(invalidGroup, true);
        co_return;
    }
    const auto question = [isOwner] {
        return Confirmation{
            .icon = isOwner ? Icon::Trash : Icon::SignOut,
            .title = isOwner ? texts().deleteGroup1() : texts().leaveGroup1(),
            .message = isOwner ? texts().thisWillPermanentlyDeleteTheGroupForAllMem()
                               : texts().youWillBeRemovedFromThisGroup(),
            .confirmLabel = isOwner ? texts().deleteGroup() : texts().leaveGroup(),
        };
    };
    bool isConfirmed = false;
    {
        const Busy busy{*this, m_isConfirming};
        isConfirmed = co_await askConfirmation(question);
    }
    if (!isConfirmed || !mounted())
        co_return;
    const int generation = cache().generation();
    cache().beginMutation(Clock::now());
    setGroup({}, {});
    const Json reply = isOwner ? co_await ApiService::deleteGroup(*id) : co_await ApiService::leaveGroup(*id);
    if (generation != cache().generation())
        co_return;
    cache().isMutating = false;
    if (reply["success"].isTrue()) {
        notify(isOwner ? texts().groupDeletedSuccessfully() : texts().leftGroupSuccessfully());
        co_return;
    }
    // Refused: the group is still there, and the next load may say so at once.
    cache().lastMutation.reset();
    setGroup(group, approvals);
    notify(messageOr(reply, texts().anErrorOccurred()), true);
}

void GroupsModal::openGroupMessages() {
    if (m_group.isNull())
        return;
    const auto id = groupIdOf(m_group);
    if (!id) {
        notify(invalidGroup, true);
        return;
    }
    const QString name = m_group["name"].textOr().trimmed();
    spawn(openChatThread(
        {
            .conversationId = "group:" + QString::number(*id),
            .displayName = name.isEmpty() ? texts().groups() : m_group["name"].textOr(),
            .profileImage = m_group["image_url"].textOr(),
        },
        m_shell->heightShare(chatHeightShare)));
}

void GroupsModal::selectForm(int tab) {
    setState(m_selectedForm, tab);
}
