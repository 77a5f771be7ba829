#pragma once

#include "toolkit/json.h"

// How the group sheet reads its two records, a group and a member's purchase that waits for the owner, and how it
// changes them locally before the backend has answered.

/// A group's id as the paths and the group chat need it: a whole number of at least 1. The record that stands in for a
/// group being created has -1.
std::optional<qint64> groupIdOf(const Json& group);

struct GroupSummary {
    QString name;
    QString description;
    bool isAdmin = false;
    qint64 memberCount = 1;
    qint64 pendingCount = 0;
    /// The day part of "created_at", or empty.
    QString createdDate;
    QString inviteCode;

    static GroupSummary of(const Json& group);
    /// The first letter of the name in capitals, or "G".
    QString initial() const;
};

/// What stands for a new group until the backend has sent the real one.
Json optimisticGroup(const QString& name, const std::optional<QString>& description, const QString& ownerUsername,
    const QDateTime& now);
/// The group that the backend created, with the values that the signed-in owner has in it.
Json createdGroup(const Json& replyGroup, const Json& createdAt);
/// The group with one purchase fewer waiting.
Json withOneApprovalFewer(const Json& group);
Json::Array withoutApproval(const Json::Array& approvals, const Json& approvalId);

struct ItemChip {
    QString text;
};

struct ApprovalSummary {
    /// The member's first and last name, else the user name.
    QString requester;
    /// The first letter of the names in capitals, or "?".
    QString initial;
    QString amount;
    /// At most four items, and a count of those beyond.
    QStringList itemChips;

    static ApprovalSummary of(const Json& approval);
};

/// The invite code as it is shown: its characters spaced apart.
QString spacedCode(const QString& code);
/// Stands in the invite code card while the group is being created.
inline const QString pendingCodePlaceholder = QStringLiteral("· · · · · · · ·");
