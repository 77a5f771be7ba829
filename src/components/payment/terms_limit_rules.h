#pragma once

#include <algorithm>

/// An amount on payment terms, measured against what is left of the buyer's weekly limit.
struct TermsLimit {
    static constexpr double weeklyLimit = 75'000;
    static constexpr double overLimitFeePercent = 1;

    double total = 0;
    /// Before this amount.
    double weeklyUsage = 0;

    double remainingLimit() const { return weeklyLimit - weeklyUsage; }
    double usedFraction() const { return std::clamp(weeklyUsage / weeklyLimit, 0.0, 1.0); }
    bool exceedsLimit() const { return total > remainingLimit(); }
    double overLimitFee() const {
        return exceedsLimit() ? (total - remainingLimit()) * (overLimitFeePercent / 100) : 0;
    }
    double totalWithFee() const { return total + overLimitFee(); }
    /// What a part of the total bears of the fee.
    double feeShare(double part) const { return total == 0 ? 0 : overLimitFee() * part / total; }
};
