#include "components/groups/group_rules.h"

#include "utils/number_formatters.h"

namespace {

constexpr qint64 mostPending = 9999;
constexpr qsizetype itemsShown = 4;

qint64 wholeNumberOr(const Json& value, qint64 fallback) {
    if (value.isInteger())
        return *value.integer();
    bool isNumber = false;
    const qint64 parsed = value.textOr().trimmed().toLongLong(&isNumber);
    return isNumber ? parsed : fallback;
}

QString firstLetter(const QString& text, const QString& fallback) {
    return text.isEmpty() ? fallback : text.left(1).toUpper();
}

/// The quantity as the backend sent it: 3, 2.5.
QString quantityText(const Json& quantity) {
    if (const auto number = quantity.toNumber())
        return QString::number(*number, 'g', 12);
    return quantity.textOr("1");
}

} // namespace

std::optional<qint64> groupIdOf(const Json& group) {
    bool isNumber = false;
    const qint64 id = group["id"].textOr().trimmed().toLongLong(&isNumber);
    if (!isNumber || id < 1)
        return std::nullopt;
    return id;
}

GroupSummary GroupSummary::of(const Json& group) {
    return {
        .name = group["name"].textOr(),
        .description = group["description"].string().value_or(""),
        .isAdmin = group["my_role"] == "admin",
        .memberCount = wholeNumberOr(group["member_count"], 1),
        .pendingCount = wholeNumberOr(group["pending_approvals"], 0),
        .createdDate = group["created_at"].textOr().section('T', 0, 0),
        .inviteCode = group["invite_code"].textOr(),
    };
}

QString GroupSummary::initial() const {
    return firstLetter(name, "G");
}

Json optimisticGroup(const QString& name, const std::optional<QString>& description, const QString& ownerUsername,
    const QDateTime& now) {
    return {
        {"id", -1},
        {"name", name},
        {"description", description},
        {"invite_code", "--------"},
        {"owner_username", ownerUsername},
        {"my_role", "admin"},
        {"member_count", 1},
        {"pending_approvals", 0},
        {"created_at", now.toLocalTime().toString(Qt::ISODateWithMs)},
        {"i_require_approval", 0},
        {"i_can_approve", 1},
        {"require_approval_for_all", 0},
        {"approval_threshold", nullptr},
    };
}

Json createdGroup(const Json& replyGroup, const Json& createdAt) {
    return (replyGroup.isObject() ? replyGroup : Json::object())
        .merged({
            {"my_role", "admin"},
            {"member_count", 1},
            {"pending_approvals", 0},
            {"created_at", createdAt},
            {"i_require_approval", 0},
            {"i_can_approve", 1},
            {"require_approval_for_all", 0},
            {"approval_threshold", nullptr},
        });
}

Json withOneApprovalFewer(const Json& group) {
    const qint64 pending = wholeNumberOr(group["pending_approvals"], 0);
    return Json{group}.set("pending_approvals", std::clamp<qint64>(pending - 1, 0, mostPending));
}

Json::Array withoutApproval(const Json::Array& approvals, const Json& approvalId) {
    Json::Array kept;
    std::ranges::copy_if(approvals, std::back_inserter(kept),
        [&](const Json& approval) { return !(approval["id"] == approvalId); });
    return kept;
}

ApprovalSummary ApprovalSummary::of(const Json& approval) {
    QStringList names;
    for (const char* key : {"requester_firstname", "requester_lastname"}) {
        if (const QString part = approval[key].string().value_or(""); !part.isEmpty())
            names.append(part);
    }
    const QString name = names.join(' ');
    const Json total = approval["total_amount"];
    QStringList chips;
    const Json::Array& items = approval["cart_items"].items();
    for (qsizetype index = 0; index < std::min<qsizetype>(itemsShown, std::ssize(items)); ++index) {
        const Json& item = items[index];
        chips.append(item["product_name"].textOr() + " ×" + quantityText(item["quantity"]));
    }
    if (std::ssize(items) > itemsShown)
        chips.append('+' + QString::number(std::ssize(items) - itemsShown));
    return {
        .requester = name.isEmpty() ? approval["requester_username"].textOr() : name,
        .initial = firstLetter(name, "?"),
        // In dollars and with cents, as checkout showed it to the member.
        .amount = "$ " + (total.toNumber() ? formatFixed(*total.toNumber()) : total.textOr("–")),
        .itemChips = chips,
    };
}

QString spacedCode(const QString& code) {
    QStringList characters;
    for (const QChar character : code)
        characters.append(character);
    return characters.join("  ");
}
