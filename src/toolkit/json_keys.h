#pragma once

// Finding the members of an object by key, in a time that does not grow with their number: the reader meets objects
// of any size in a reply, and a search of all keys for each key would grow with the square of their number.
#include <QHashFunctions>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <span>
#include <vector>

/// Up to this many members, looking at each in turn is quicker than an index.
inline constexpr size_t fewKeys = 16;

/// The places of members by their keys. A `Member` has a `key` with == and qHash(key, seed). It holds between 8 and
/// 16 bytes for each member that it has room for (`indexBytes`); the places fit 32 bits, far beyond any reply.
template <typename Member>
class KeyIndex {
public:
    using Key = std::remove_cvref_t<decltype(std::declval<Member&>().key)>;

    /// Room for `capacity` of `members`, which are added one at a time.
    KeyIndex(std::span<Member> members, size_t capacity)
        : m_members(members), m_slots(std::bit_ceil(std::max<size_t>(2 * capacity, 2))) {}

    static size_t indexBytes(size_t capacity) {
        return std::bit_ceil(std::max<size_t>(2 * capacity, 2)) * sizeof(uint32_t);
    }

    /// One more than the place of the member of this key, or 0 where none was added; setting it adds one. At most half
    /// of the slots are taken, so that a search passes few others.
    uint32_t& operator[](const Key& key) {
        const size_t mask = m_slots.size() - 1;
        size_t slot = qHash(key, m_seed) & mask;
        while (m_slots[slot] != 0 && !(m_members[m_slots[slot] - 1].key == key))
            slot = (slot + 1) & mask;
        return m_slots[slot];
    }

private:
    std::span<Member> m_members;
    std::vector<uint32_t> m_slots;
    /// Chosen anew by each run, so that a reply cannot choose keys that share a slot.
    size_t m_seed = QHashSeed::globalSeed();
};

/// Leaves each key of `members` once, at the front in the order of the keys' first places, each with the value that
/// came last for it, and returns how many are left; those behind them are left moved from. Beyond `fewKeys` it holds
/// an index for a moment: see KeyIndex::indexBytes.
template <typename Member>
size_t keepLastOfEachKey(std::span<Member> members) {
    size_t kept = 0;
    // One more than the place that it takes.
    const auto keep = [&](Member& member) {
        if (&member != &members[kept])
            members[kept] = std::move(member);
        return static_cast<uint32_t>(++kept);
    };
    if (members.size() <= fewKeys) {
        for (Member& member : members) {
            const auto earlier = members.first(kept);
            if (const auto first = std::ranges::find(earlier, member.key, &Member::key); first != earlier.end())
                first->value = std::move(member.value);
            else
                keep(member);
        }
        return kept;
    }
    KeyIndex<Member> index{members, members.size()};
    for (Member& member : members) {
        if (uint32_t& place = index[member.key]; place != 0)
            members[place - 1].value = std::move(member.value);
        else
            place = keep(member);
    }
    return kept;
}
