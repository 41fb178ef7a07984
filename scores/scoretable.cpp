// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/scoretable.h"

#include "base/datafile.h"

#include <QIODevice>
#include <QLocale>
#include <QStringDecoder>

#include <algorithm>
#include <cmath>

namespace lumo {

namespace {

constexpr int NameWidth = 25;

bool isSpace(QChar c)
{
    return c == u' ' || c == u'\t';
}

// Valid UTF-8 that holds at least one multi-byte sequence: a line like that
// was written by us for a name outside the old code page. Plain ASCII and
// anything that is not valid UTF-8 is read as Windows-1252.
bool isMultiByteUtf8(QByteArrayView bytes)
{
    bool high = false;
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80) {
            high = true;
            break;
        }
    if (!high)
        return false;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    return !decoder.hasError();
}

QString decodeLine(QByteArrayView line)
{
    if (isMultiByteUtf8(line))
        return QString::fromUtf8(line);
    return DecodeWindows1252(line);
}

// One comma-separated field of a record, read the way the old files were
// read: spaces before it skipped; a quoted field ends at the next quote and
// whatever follows up to the comma is dropped; any other field ends at the
// next comma or the end of the line.
class FieldReader {
public:
    explicit FieldReader(const QString& line) : line_(line) {}

    QString next()
    {
        while (pos_ < line_.size() && isSpace(line_[pos_]))
            ++pos_;
        if (pos_ >= line_.size())
            return QString();
        QString value;
        if (line_[pos_] == u'"') {
            const qsizetype close = line_.indexOf(u'"', pos_ + 1);
            if (close < 0) {
                value = line_.mid(pos_ + 1);
                pos_ = line_.size();
                return value;
            }
            value = line_.mid(pos_ + 1, close - pos_ - 1);
            pos_ = close + 1;
            skipPastComma();
            return value;
        }
        const qsizetype comma = line_.indexOf(u',', pos_);
        value = line_.mid(pos_, comma < 0 ? -1 : comma - pos_);
        skipPastComma();
        return value;
    }

    double nextNumber()
    {
        bool ok = false;
        const double v = next().trimmed().toDouble(&ok);
        return ok && std::isfinite(v) ? v : 0.0;
    }

private:
    void skipPastComma()
    {
        const qsizetype comma = line_.indexOf(u',', pos_);
        pos_ = comma < 0 ? line_.size() : comma + 1;
    }

    const QString& line_;
    qsizetype pos_ = 0;
};

// At most `max` characters of the name, without splitting a surrogate pair.
QString cutName(const QString& name, qsizetype max)
{
    if (name.size() <= max)
        return name;
    qsizetype n = max;
    if (n > 0 && name[n - 1].isHighSurrogate() && name[n].isLowSurrogate())
        --n;
    return name.first(n);
}

// The name as the format can hold it: the quotes around it end the field,
// so a quote inside becomes a single quote; a line break would end the
// record, so it becomes a space; half a surrogate pair has no bytes that
// would read back as itself.
QString storableName(const QString& name)
{
    QString s = cutName(name, MaxStoredNameLength);
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == u'"')
            s[i] = u'\'';
        else if (c == u'\r' || c == u'\n')
            s[i] = u' ';
        else if (c.isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            s[i] = QChar::ReplacementCharacter;
    }
    return s;
}

double storableNumber(double v)
{
    return std::isfinite(v) ? v : 0.0;
}

// Cuts what it is fed into lines and reads each line that is not blank as
// the next record, until ten are read. Only the line being read is kept,
// and only up to MaxScoreLineBytes: a longer line is passed over whole.
class RecordReader {
public:
    explicit RecordReader(ScoreTable& table) : table_(table) {}

    bool done() const { return read_ >= ScoreTableSize; }
    int records() const { return read_; }

    void feed(QByteArrayView bytes)
    {
        while (!bytes.isEmpty() && !done()) {
            const auto end =
                std::find_if(bytes.begin(), bytes.end(), [](char c) { return c == '\r' || c == '\n'; });
            const qsizetype n = end - bytes.begin();
            append(bytes.first(n));
            if (end == bytes.end())
                return;
            endLine();
            bytes = bytes.sliced(n + 1);
        }
    }

    // The end of the file ends the last line too.
    void finish()
    {
        if (!done())
            endLine();
    }

private:
    void append(QByteArrayView part)
    {
        if (tooLong_)
            return;
        if (line_.size() + part.size() > MaxScoreLineBytes) {
            tooLong_ = true;
            line_.resize(0);
            return;
        }
        line_.append(part);
    }

    void endLine()
    {
        QByteArrayView line = line_;
        if (firstLine_ && line.startsWith("\xEF\xBB\xBF"))
            line = line.sliced(3);
        firstLine_ = false;
        if (!tooLong_)
            readRecord(line);
        tooLong_ = false;
        line_.resize(0);
    }

    void readRecord(QByteArrayView raw)
    {
        if (raw.isEmpty())
            return;
        const QString line = decodeLine(raw);
        if (line.trimmed().isEmpty())
            return;
        FieldReader fields(line);
        ScoreEntry& e = table_[read_++];
        e.name = cutName(fields.next(), MaxStoredNameLength);
        e.score = fields.nextNumber();
        e.level = fields.nextNumber();
    }

    ScoreTable& table_;
    QByteArray line_;
    bool tooLong_ = false;
    bool firstLine_ = true;
    int read_ = 0;
};

QByteArray encodeName(const QString& name)
{
    QByteArray bytes;
    // Only when the one-byte form would not read back as UTF-8 by mistake.
    if (EncodeWindows1252(name, bytes) && !isMultiByteUtf8(bytes))
        return bytes;
    return name.toUtf8();
}

// Explicit direction marks: embeddings, overrides and isolates with their
// closing marks.
bool isDirectionControl(char32_t c)
{
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

} // namespace

QString DisplayedName(const QString& name)
{
    bool rightToLeft = false;
    bool controls = false;
    for (char32_t c : QStringView(name).toUcs4()) {
        switch (QChar::direction(c)) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirAN: rightToLeft = true; break;
        default: controls = controls || isDirectionControl(c);
        }
    }
    if (!rightToLeft && !controls)
        return name;
    // The name's own marks could close the isolate early or reach past it.
    QString inner = name;
    inner.removeIf([](QChar c) { return isDirectionControl(c.unicode()); });
    return QChar(0x2068) + inner + QChar(0x2069);
}

QString FormatScoreNumber(double value)
{
    if (!std::isfinite(value) || value == 0)
        return QStringLiteral("0");
    if (value == std::trunc(value) && std::fabs(value) < 9.0e18)
        return QString::number(static_cast<qint64>(value));
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

QString FormatScoreRow(const ScoreTable& table, int k)
{
    if (k < 1 || k > ScoreTableSize)
        return QString();
    const ScoreEntry& e = table[k - 1];
    QString row = QString::number(k) + (k < 10 ? QStringLiteral(". ") : QStringLiteral("."));
    const QString name = DisplayedName(e.name);
    row += name;
    const qsizetype width = name == e.name ? name.size() : name.size() - 2;
    if (width < NameWidth)
        row += QString(NameWidth - width, u' ');
    row +=
        QStringLiteral("  ") + FormatScoreNumber(e.score) + QStringLiteral("    ") + FormatScoreNumber(e.level);
    return row;
}

QStringList FormatScoreRows(const ScoreTable& table)
{
    QStringList rows;
    for (int k = 1; k <= ScoreTableSize; ++k)
        rows << FormatScoreRow(table, k);
    return rows;
}

int InsertScore(ScoreTable& table, const QString& name, double score, double level)
{
    if (!(score > table[ScoreTableSize - 1].score))
        return 0;
    const double whole = std::floor(score);
    int p = 0;
    for (int k = 1; k <= ScoreTableSize; ++k)
        if (whole > table[k - 1].score) {
            p = k;
            break;
        }
    // A fraction just above the tenth score finds no place once rounded
    // down; it does not enter rather than write past the table's end.
    if (p == 0)
        return 0;
    for (int k = ScoreTableSize; k > p; --k)
        table[k - 1] = table[k - 2];
    table[p - 1] = ScoreEntry{name, score, level};
    return p;
}

int ParseScoreTable(QByteArrayView bytes, ScoreTable& table)
{
    RecordReader reader(table);
    reader.feed(bytes.first(std::min<qint64>(bytes.size(), MaxScoreFileBytes)));
    reader.finish();
    return reader.records();
}

int ParseScoreTable(QIODevice& device, ScoreTable& table, bool* failed)
{
    RecordReader reader(table);
    const bool ok = readInBlocks(device, MaxScoreFileBytes, [&](QByteArrayView block) {
        reader.feed(block);
        return !reader.done();
    });
    if (failed)
        *failed = !ok;
    reader.finish();
    return reader.records();
}

ScoreEntry StoredScoreEntry(const ScoreEntry& entry)
{
    return ScoreEntry{storableName(entry.name), storableNumber(entry.score), storableNumber(entry.level)};
}

ScoreTable StoredScoreTable(const ScoreTable& table)
{
    ScoreTable stored;
    std::transform(table.begin(), table.end(), stored.begin(), StoredScoreEntry);
    return stored;
}

QByteArray SerializeScoreEntry(const ScoreEntry& entry)
{
    const ScoreEntry stored = StoredScoreEntry(entry);
    return '"' + encodeName(stored.name) + "\"," + FormatScoreNumber(stored.score).toLatin1() + ','
        + FormatScoreNumber(stored.level).toLatin1() + "\r\n";
}

QByteArray SerializeScoreTable(const ScoreTable& table)
{
    QByteArray out;
    for (const ScoreEntry& e : table)
        out += SerializeScoreEntry(e);
    return out;
}

} // namespace lumo
