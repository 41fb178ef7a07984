#include "scores/scoretable.h"

#include <QLocale>
#include <QStringDecoder>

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

// The name as the format can hold it: the quotes around it end the field,
// so a quote inside becomes a single quote, and a line break would end the
// record, so it becomes a space.
QString storableName(const QString& name)
{
    QString s = name;
    s.replace(u'"', u'\'');
    s.replace(u'\r', u' ');
    s.replace(u'\n', u' ');
    return s;
}

QByteArray encodeName(const QString& name)
{
    QByteArray bytes;
    // Only when the one-byte form would not read back as UTF-8 by mistake.
    if (EncodeWindows1252(name, bytes) && !isMultiByteUtf8(bytes))
        return bytes;
    return name.toUtf8();
}

} // namespace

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
    row += e.name;
    if (e.name.size() < NameWidth)
        row += QString(NameWidth - e.name.size(), u' ');
    row += QStringLiteral("  ") + FormatScoreNumber(e.score) + QStringLiteral("    ")
        + FormatScoreNumber(e.level);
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
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    int read = 0;
    qsizetype pos = 0;
    while (pos < bytes.size() && read < ScoreTableSize) {
        qsizetype end = pos;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        const QByteArrayView raw = bytes.sliced(pos, end - pos);
        pos = end;
        if (pos < bytes.size() && bytes[pos] == '\r')
            ++pos;
        if (pos < bytes.size() && bytes[pos] == '\n')
            ++pos;

        const QString line = decodeLine(raw);
        if (line.trimmed().isEmpty())
            continue;
        FieldReader fields(line);
        ScoreEntry& e = table[read++];
        e.name = fields.next();
        e.score = fields.nextNumber();
        e.level = fields.nextNumber();
    }
    return read;
}

QByteArray SerializeScoreEntry(const ScoreEntry& entry)
{
    return '"' + encodeName(storableName(entry.name)) + "\"," + FormatScoreNumber(entry.score).toLatin1()
        + ',' + FormatScoreNumber(entry.level).toLatin1() + "\r\n";
}

QByteArray SerializeScoreTable(const ScoreTable& table)
{
    QByteArray out;
    for (const ScoreEntry& e : table)
        out += SerializeScoreEntry(e);
    return out;
}

} // namespace lumo
