// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/codepage.h"

namespace lumo {

namespace {
// Windows-1252 at 0x80-0x9F; the other bytes are Latin-1.
constexpr char16_t Cp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};
} // namespace

QChar windows1252ToUnicode(unsigned char byte)
{
    // Bytes 0x80-0x9F come from the table; every other byte is the Latin-1 code point of the same
    // number, so 0xE9 gives U+00E9.
    if (byte >= 0x80 && byte <= 0x9F)
        return QChar(Cp1252High[byte - 0x80]);
    return QChar(char16_t(byte));
}

QString DecodeWindows1252(QByteArrayView bytes)
{
    // Each byte gives exactly one character, so the string is sized once and filled in place;
    // empty input gives an empty string.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* d = text.data();
    for (char ch : bytes)
        *d++ = windows1252ToUnicode(static_cast<unsigned char>(ch));
    return text;
}

bool EncodeWindows1252(const QString& text, QByteArray& out)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (QChar qc : text) {
        const char16_t c = qc.unicode();
        // ASCII and 0xA0-0xFF are their own byte; other characters, the five C1 controls included,
        // are looked up in the table.
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            bytes += static_cast<char>(c);
            continue;
        }
        int found = -1;
        // Linear search: U+20AC is found at index 0 and becomes byte 0x80.
        for (int i = 0; i < 32; ++i)
            if (Cp1252High[i] == c) {
                found = i;
                break;
            }
        if (found < 0)
            return false;
        bytes += static_cast<char>(0x80 + found);
    }
    // Built in a local first, so returning false partway leaves `out` as it was.
    out = bytes;
    return true;
}

} // namespace lumo
