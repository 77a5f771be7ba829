#pragma once

#include <cstdint>

/// The texts as the build compiles them in. Offsets in place of pointers leave the loader nothing to do.
namespace TextTable {

/// A stretch of `characters`.
struct Span {
    std::uint32_t offset;
    std::uint32_t length;
};

extern const char16_t characters[];
extern const int keyCount;
/// In ascending order.
extern const Span keys[];
/// For each of `languageCodes` one text per key, the English one where the language lacks it.
extern const Span texts[];

} // namespace TextTable
