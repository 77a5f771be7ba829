#pragma once

#include "toolkit/json.h"

/// What the public registries know of a business. It decides only whether the buyer is asked; credit is the backend's.
struct RegistryCheckResult {
    enum class Match { High, Medium, SmallPrivate, Low, NotFound, Unavailable, Unknown };

    Match match = Match::Unavailable;
    QString title;
    QString body;

    bool isAutoApproved() const;
    /// Of the button with which the buyer goes on all the same.
    QString confirmLabel() const;
};

RegistryCheckResult readRegistryCheck(const Json& reply);
