// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target for the score-file reader and writer. Any bytes must read
// into at most ten records without a crash, read the same in blocks as at
// once, and the table they give must write out as a file that reads back
// as exactly the table stored. The same bytes, taken as a table of raw
// names and numbers, must survive the writer and the reader as well.
#include "scores/scoretable.h"
#include "check.h"

#include <QBuffer>

#include <algorithm>
#include <cstring>

using namespace lumo;

namespace {

// The writer's promise: what it writes reads back as the stored table, and
// no line of it is too long for the reader.
void checkWrittenReadsBack(const ScoreTable& table)
{
    const QByteArray file = SerializeScoreTable(table);
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < file.size(); ++i)
        if (file[i] == '\n') {
            CHECK(i - lineStart - 1 <= MaxScoreLineBytes);
            lineStart = i + 1;
        }
    ScoreTable back{};
    CHECK(ParseScoreTable(file, back) == ScoreTableSize);
    CHECK(back == StoredScoreTable(table));
    CHECK(SerializeScoreTable(back) == file);
}

// Ten entries made straight from the bytes: names of any UTF-16 units (half
// pairs too), numbers of any bits (not-a-number, infinities, the tiniest).
ScoreTable rawTable(const uint8_t* data, size_t size)
{
    ScoreTable t{};
    const size_t part = size / ScoreTableSize;
    for (int k = 0; k < ScoreTableSize; ++k) {
        const uint8_t* p = data + k * part;
        size_t n = part;
        double numbers[2] = {0, 0};
        const size_t numberBytes = std::min(n, sizeof numbers);
        std::memcpy(numbers, p, numberBytes);
        p += numberBytes;
        n -= numberBytes;
        QString name(qsizetype(n / 2), Qt::Uninitialized);
        std::memcpy(name.data(), p, (n / 2) * 2);
        t[k] = ScoreEntry{name, numbers[0], numbers[1]};
    }
    return t;
}

// Lines near the longest the reader takes, without fuzzing inputs that
// long: an input of 0xFF, a byte n and the rest stands for the rest with its
// first line (up to the first line end) stretched, by repeating it, to
// MaxScoreLineBytes - 128 + n bytes.
QByteArray stretched(const uint8_t* data, size_t size)
{
    const QByteArray rest(reinterpret_cast<const char*>(data) + 2, qsizetype(size) - 2);
    qsizetype end = 0;
    while (end < rest.size() && rest[end] != '\r' && rest[end] != '\n')
        ++end;
    const qsizetype length = MaxScoreLineBytes - 128 + data[1];
    if (end == 0)
        return QByteArray(length, 'x') + rest;
    QByteArray line;
    line.reserve(length);
    while (line.size() < length)
        line.append(rest.constData(), std::min(end, length - line.size()));
    return line + rest.mid(end);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray stretchedInput = size >= 2 && data[0] == 0xFF ? stretched(data, size) : QByteArray();
    const QByteArrayView bytes = stretchedInput.isEmpty()
        ? QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size))
        : QByteArrayView(stretchedInput);

    ScoreTable table;
    table.fill(ScoreEntry{QStringLiteral("old"), 1, 1});
    const int records = ParseScoreTable(bytes, table);
    CHECK(records >= 0 && records <= ScoreTableSize);
    for (int k = records; k < ScoreTableSize; ++k)
        CHECK(table[k] == (ScoreEntry{QStringLiteral("old"), 1, 1}));
    for (const ScoreEntry& e : table)
        CHECK(e.name.size() <= MaxStoredNameLength);

    QByteArray copy = bytes.toByteArray();
    QBuffer device(&copy);
    device.open(QIODevice::ReadOnly);
    ScoreTable fromDevice;
    fromDevice.fill(ScoreEntry{QStringLiteral("old"), 1, 1});
    bool failed = true;
    CHECK(ParseScoreTable(device, fromDevice, &failed) == records);
    CHECK(!failed);
    CHECK(fromDevice == table);

    checkWrittenReadsBack(table);
    CHECK(FormatScoreRows(table).size() == ScoreTableSize);
    ScoreTable entered = table;
    const int place = InsertScore(entered, QStringLiteral("Anna"), 35, 2);
    CHECK(place >= 0 && place <= ScoreTableSize);

    checkWrittenReadsBack(rawTable(data, size));
    return 0;
}
