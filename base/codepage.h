// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows-1252, the Western code page in which the help text and older
// score tables are written. Qt has no codec for it, so the table is ours.

#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QString>

namespace lumo {

// One byte to its character. The five bytes without a character (0x81,
// 0x8D, 0x8F, 0x90, 0x9D) map to the control of the same number, as Windows
// does, so every byte survives a round trip.
QChar windows1252ToUnicode(unsigned char byte);

QString DecodeWindows1252(QByteArrayView bytes);

// Writes the text one byte per character into `out`; false (and `out`
// untouched) when a character has no place in the code page.
bool EncodeWindows1252(const QString& text, QByteArray& out);

} // namespace lumo
