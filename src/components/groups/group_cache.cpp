#include "components/groups/group_cache.h"

namespace {

constexpr auto gracePeriod = std::chrono::microseconds{120'000'000};

} // namespace

GroupCache& GroupCache::instance() {
    static GroupCache cache;
    return cache;
}

bool GroupCache::inGracePeriod(const QDateTime& now) const {
    if (isMutating)
        return true;
    if (!lastMutation)
        return false;
    return lastMutation->msecsTo(now) * 1000 < gracePeriod.count();
}

void GroupCache::beginMutation(const QDateTime& now) {
    isMutating = true;
    isLoaded = true;
    lastMutation = now;
}

void GroupCache::clear() {
    const int next = m_generation + 1;
    *this = {};
    m_generation = next;
}
