#pragma once

#include <QStringView>

#include <array>

/// The letters and pairs of letters that a text holds, folded into a kilobit. A text whose signature lacks one of
/// those of a query cannot contain the query, so most texts are passed over without a search through them.
class TextSignature {
public:
    TextSignature() = default;
    explicit TextSignature(QStringView text);

    /// False only when a text with this signature cannot contain a text with that one.
    bool mayContain(const TextSignature& part) const;

private:
    void add(char16_t first, char16_t second);

    std::array<quint64, 16> m_bits{};
};
