#include "utils/text_signature.h"

TextSignature::TextSignature(QStringView text) {
    for (qsizetype index = 0; index < text.size(); ++index) {
        add(text[index].unicode(), 0);
        if (index + 1 < text.size())
            add(text[index].unicode(), text[index + 1].unicode());
    }
}

bool TextSignature::mayContain(const TextSignature& part) const {
    for (size_t word = 0; word < m_bits.size(); ++word) {
        if (part.m_bits[word] & ~m_bits[word])
            return false;
    }
    return true;
}

// A character of ASCII has a bit of its own, so that a query of one letter is never mistaken; the rest share the
// other bits by a hash.
void TextSignature::add(char16_t first, char16_t second) {
    constexpr quint32 ownBits = 128;
    constexpr quint32 sharedBits = 64 * 16 - ownBits;
    const quint32 bit = second == 0 && first < ownBits
        ? first
        : ownBits + (first * 0x9E3779B1u ^ (second + 1u) * 0x85EBCA77u) % sharedBits;
    m_bits[bit / 64] |= quint64{1} << (bit % 64);
}
