#include "components/groups/group_cache.h"
#include "components/groups/group_rules.h"
#include "components/groups/groups_modal.h"
#include "components/messaging/chat_modal.h"
#include "components/money/charge_doubt_view.h"
#include "components/money/request_answer.h"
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

Task<> showGroupsModal(std::shared_ptr<Shell> shell, QString ownerUsername, std::shared_ptr<ChargesUnderWay> charges) {
    const double maxHeight = shell->heightShare(sheetHeightShare);
    co_await shell->showSheet(std::make_shared<GroupsModal>(shell, std::move(ownerUsername), std::move(charges)),
        {.sheetTitle = texts().groups(), .maxHeight = maxHeight});
}

GroupsModal::GroupsModal(std::shared_ptr<Shell> shell, QString ownerUsername, std::shared_ptr<ChargesUnderWay> charges)
    : m_shell(std::move(shell)), m_ownerUsername(std::move(ownerUsername)), m_charges(std::move(charges)) {}

void GroupsModal::initState() {
    m_group = cache().group;
    m_approvals = cache().approvals;
    // The cached rows are as old as the read that listed them: a decision that ended since is not offered from them.
    m_readMark = cache().approvalsReadAt;
    followDecisions();
    if (cache().inGracePeriod(Clock::now())) {
        m_isLoading = false;
        return;
    }
    m_isLoading = !cache().isLoaded;
    spawn(load());
}

void GroupsModal::setGroup(Json group, Json::Array approvals, std::optional<OrderCharges::ReadMark> readAt) {
    cache().group = group;
    cache().approvals = approvals;
    if (readAt)
        cache().approvalsReadAt = *readAt;
    if (!mounted())
        return;
    if (m_group.isNull() != group.isNull())
        m_selectedForm = 0;
    m_group = std::move(group);
    m_approvals = std::move(approvals);
    if (readAt)
        m_readMark = *readAt;
    followDecisions();
    changed();
}

bool GroupsModal::mayDecide(const Json& approval) const {
    const auto id = approval["id"].integer();
    // A row without an id can send nothing: its buttons say so.
    return !id || m_charges->approval(*id)->mayOffer(Control::DecideApproval, m_readMark);
}

Json::Array GroupsModal::decidableApprovals() const {
    Json::Array shown;
    for (const Json& approval : m_approvals) {
        // Built again when a decision on the row begins or ends, here or in another sheet.
        if (const auto id = approval["id"].integer())
            watch(*m_charges->approval(*id));
        if (mayDecide(approval))
            shown.push_back(approval);
    }
    return shown;
}

void GroupsModal::takeApprovalsRead(const Json::Array& approvals, OrderCharges::ReadMark began) const {
    for (const Json& approval : approvals) {
        const auto id = approval["id"].integer();
        if (!id)
            continue;
        // A decision refused or left in doubt before the read began is settled by it: the backend still lists the
        // purchase, so the group did not record the decision, and the owner may decide once more. What was said of
        // the doubt says as much.
        (void)m_charges->approval(*id)->takeOrderRead(began);
    }
}

void GroupsModal::followDecisions() {
    m_followedDecisions.clear();
    const int session = ApiService::currentSessionId();
    for (const Json& approval : m_approvals) {
        const auto id = approval["id"].integer();
        if (!id)
            continue;
        const std::shared_ptr<OrderCharges>& record = m_charges->approval(*id);
        m_followedDecisions.push_back(record->onRequestEnded(action(&GroupsModal::readAfterDecision, session)));
        m_followedDecisions.push_back(record->onReadAsked(action(&GroupsModal::readAfterDecision, session)));
    }
}

Task<> GroupsModal::readAfterDecision(int session) {
    // Only in the name of the account that the sheet was read for.
    if (session == ApiService::currentSessionId())
        co_await load();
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
    // Taken before the requests: a decision that ends while they run is newer than what they list.
    const OrderCharges::ReadMark began = m_charges->beginRead();
    auto groupsRequest = ApiService::getGroups();
    auto approvalsRequest = ApiService::getPendingApprovals();
    const Json groups = co_await std::move(groupsRequest);
    const Json pending = co_await std::move(approvalsRequest);
    if (!mounted() || generation != cache().generation())
        co_return;
    // Two loads may run at once: one that began before the list shown was read would show decisions that ended
    // between them as still to be made.
    if (cache().inGracePeriod(Clock::now()) || began < m_readMark) {
        setState(m_isLoading, false);
        co_return;
    }
    if (groups["success"].isTrue()) {
        const Json group = groups["groups"].at(0);
        const bool showsApprovals = !group.isNull() && group["my_role"] == "admin" && pending["success"].isTrue();
        const Json::Array approvals = showsApprovals ? pending["approvals"].items() : Json::Array{};
        cache().isLoaded = true;
        takeApprovalsRead(approvals, began);
        setGroup(group, approvals, began);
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
    if (!approvalId || !groupId) {
        setGroup(m_group.isNull() ? m_group : withOneApprovalFewer(m_group),
            withoutApproval(m_approvals, approval["id"]));
        notify(ClientTexts::invalidApproval(), true);
        co_await load();
        co_return;
    }
    // A decision lets a member's purchase go ahead or stops it, and the group keeps the first: it is sent once. While
    // one is under way, in doubt or waiting for a read, and from a list read before it ended, neither Approve nor
    // Reject of that purchase is offered or sent, in this sheet or another, also after the owner signed in again.
    const std::shared_ptr<OrderCharges> record = m_charges->approval(*approvalId);
    if (!record->mayOffer(Control::DecideApproval, m_readMark))
        co_return;
    std::optional<ChargeClaim> claim = record->claim(Money::Standing);
    if (!claim)
        co_return;
    setGroup(m_group.isNull() ? m_group : withOneApprovalFewer(m_group), withoutApproval(m_approvals, approval["id"]));
    const Answer answer = co_await answerOf(*claim, ApiService::processPurchaseApproval(*groupId, *approvalId, status),
        RequestKind::Decision);
    const bool isShown = mounted();
    switch (answer.outcome) {
    case Outcome::Done:
        if (isShown)
            tellDone(*claim, context(), status == "approved" ? texts().approved() : texts().rejected());
        co_return;
    case Outcome::Refused:
        if (isShown)
            tellRefused(*claim, context(), answer.reasonOr(texts().anErrorOccurred()));
        break;
    case Outcome::InDoubt:
        // Never sent again by itself: the purchase stays out until a read that began after shows it still waiting.
        // Told with what will tell, since the read that follows settles it without a word.
        record->leaveInDoubt(Money::Standing, OrderCharges::Record::Order, RequestKind::Decision);
        if (isShown)
            tellInDoubt(*claim, context(), RequestKind::Decision);
        break;
    }
    // The read that follows begins after the decision has ended, in the name of the owner who decided or not at all.
    const bool isOwnersSession = claim->isOfSignedInAccount();
    claim.reset();
    if (isShown && isOwnersSession)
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
