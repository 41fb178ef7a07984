// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/historycsv.h"

#include "history/exercisetable.h"
#include "history/historystore.h"

#include <QHash>
#include <QSaveFile>
#include <QSqlQuery>
#include <QVariant>

#include <charconv>

namespace lumo {

namespace {

// A field as a spreadsheet reads it back: quoted when it holds the
// separator, a quote or a line break; a text that a spreadsheet would take
// for a formula starts with an apostrophe, so a name is never run.
QString csvField(const QString& text)
{
    QString t = text;
    if (!t.isEmpty() && QStringLiteral("=+-@").contains(t.front()))
        t.prepend(QLatin1Char('\''));
    if (t.contains(QLatin1Char(';')) || t.contains(QLatin1Char('"')) || t.contains(QLatin1Char('\n'))
        || t.contains(QLatin1Char('\r'))) {
        t.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        t = QLatin1Char('"') + t + QLatin1Char('"');
    }
    return t;
}

// One exercise as a line holds it: the stored texts as they are, so that
// this computer's rows need not be read into an ExerciseRecord first.
struct CsvLine {
    QString player;
    QString playedAt; // as exercisetable::timestamp() writes it
    int figures = 0;
    QString task;
    QString answer;
    int rightPositions = 0;
    bool fullyRight = false;
    int points = 0;
    int timeBonus = 0;
    int secondsUsed = 0;
    QString timing;
    QString levelMode;
    QString className; // the class's export only
    QString machine;
};

// The one writer of every line. Names, timing and level repeat from line
// to line: each is made into a field once.
class CsvWriter {
public:
    CsvWriter(QIODevice& out, bool classColumns, const PictureNames& names)
        : out_(out), classColumns_(classColumns), names_(names)
    {
        QStringList header = historyCsvColumns();
        if (classColumns_)
            header << QStringLiteral("klas") << QStringLiteral("computer");
        chunk_ = QByteArray("\xEF\xBB\xBF") + header.join(QLatin1Char(';')).toUtf8() + Eol;
    }

    bool write(const CsvLine& l)
    {
        chunk_ += field(l.player, player_);
        chunk_ += ';';
        // The date and the time, the figure lists and the numbers are
        // digits, blanks, '-' and ':': nothing to quote or guard, and
        // copied as they are (a large history is exported in a moment).
        ascii(QStringView(l.playedAt).left(10));
        chunk_ += ';';
        ascii(QStringView(l.playedAt).mid(11, 8));
        chunk_ += ';';
        number(l.figures);
        chunk_ += ';';
        chunk_ += pictures(l.task);
        chunk_ += ';';
        chunk_ += pictures(l.answer);
        chunk_ += ';';
        number(l.rightPositions);
        chunk_ += l.fullyRight ? ";ja;" : ";nee;";
        number(l.points);
        chunk_ += ';';
        number(l.timeBonus);
        chunk_ += ';';
        number(l.secondsUsed);
        chunk_ += ';';
        chunk_ += field(l.timing, timing_);
        chunk_ += ';';
        chunk_ += field(l.levelMode, level_);
        if (classColumns_) {
            chunk_ += ';';
            chunk_ += field(l.className, class_);
            chunk_ += ';';
            chunk_ += field(l.machine, machine_);
        }
        chunk_ += Eol;
        return chunk_.size() <= (1 << 16) || flush();
    }

    bool flush()
    {
        const bool ok = out_.write(chunk_) == chunk_.size();
        chunk_.clear();
        return ok;
    }

private:
    void ascii(QStringView text)
    {
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i].unicode() >= 0x80) {
                chunk_ += text.mid(i).toUtf8();
                return;
            }
            chunk_ += char(text[i].unicode());
        }
    }
    void number(int n)
    {
        char digits[16];
        const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
        chunk_.append(digits, end - digits);
    }

    // Rows of figures repeat (the same task comes back): the last few
    // made are kept.
    QByteArray pictures(const QString& stored)
    {
        auto found = pictures_.constFind(stored);
        if (found != pictures_.cend())
            return *found;
        if (pictures_.size() > 4096)
            pictures_.clear();
        const QByteArray made = csvField(pictureText(stored, names_)).toUtf8();
        pictures_.insert(stored, made);
        return made;
    }

    struct Made {
        QString text;
        QByteArray field;
        bool made = false;
    };
    static const QByteArray& field(const QString& text, Made& last)
    {
        if (!last.made || text != last.text) {
            last.text = text;
            last.field = csvField(text).toUtf8();
            last.made = true;
        }
        return last.field;
    }

    static constexpr const char* Eol = "\r\n";
    QIODevice& out_;
    const bool classColumns_;
    const PictureNames& names_;
    QHash<QString, QByteArray> pictures_;
    QByteArray chunk_;
    Made player_, timing_, level_, class_, machine_;
};

template <typename Write>
CsvResult saveCsv(const QString& file, Write write)
{
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return {CsvFault::CannotWrite, out.errorString()};
    if (!write(out)) {
        const QString why = out.errorString();
        out.cancelWriting();
        return {CsvFault::CannotWrite, why};
    }
    if (!out.commit())
        return {CsvFault::CannotWrite, out.errorString()};
    return {};
}

} // namespace

QStringList historyCsvColumns()
{
    return {QStringLiteral("naam"),
            QStringLiteral("datum"),
            QStringLiteral("tijd"),
            QStringLiteral("figuren"),
            QStringLiteral("opdracht"),
            QStringLiteral("antwoord"),
            QStringLiteral("juiste plaatsen"),
            QStringLiteral("helemaal juist"),
            QStringLiteral("punten"),
            QStringLiteral("tijdbonus"),
            QStringLiteral("seconden"),
            QStringLiteral("klok"),
            QStringLiteral("niveau")};
}

QString pictureText(const QString& storedFigures, const PictureNames& names)
{
    QStringList out;
    const QStringList figures = storedFigures.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    out.reserve(figures.size());
    for (const QString& f : figures) {
        bool ok = false;
        const int n = f.toInt(&ok);
        if (!ok || n < 0 || n >= names.size() || names[n].trimmed().isEmpty()) {
            out << f;
            continue;
        }
        QString name = names[n].trimmed();
        name.replace(QLatin1Char(' '), QLatin1Char('_'));
        out << name;
    }
    return out.join(QLatin1Char(' '));
}

bool writeHistoryCsv(const HistoryStore& store, QIODevice& out, const PictureNames& names, const QString& player)
{
    if (!store.isOpen())
        return false;
    QSqlQuery q(store.file().database());
    q.setForwardOnly(true);
    const QString columns = QStringLiteral("SELECT player, played_at, figures, task, answer, right_positions, "
                                           "fully_right, points, time_bonus, seconds_used, timing, level_mode "
                                           "FROM exercises ");
    if (player.isEmpty()) {
        if (!q.exec(columns + QStringLiteral("ORDER BY player, played_at")))
            return false;
    } else {
        q.prepare(columns + QStringLiteral("WHERE player = ? ORDER BY played_at"));
        q.addBindValue(player);
        if (!q.exec())
            return false;
    }
    CsvWriter writer(out, false, names);
    CsvLine l;
    while (q.next()) {
        l.player = q.value(0).toString();
        l.playedAt = q.value(1).toString();
        l.figures = q.value(2).toInt();
        l.task = q.value(3).toString();
        l.answer = q.value(4).toString();
        l.rightPositions = q.value(5).toInt();
        l.fullyRight = q.value(6).toInt() == 1;
        l.points = q.value(7).toInt();
        l.timeBonus = q.value(8).toInt();
        l.secondsUsed = q.value(9).toInt();
        l.timing = q.value(10).toString();
        l.levelMode = q.value(11).toString();
        if (!writer.write(l))
            return false;
    }
    return writer.flush();
}

bool writeClassCsv(const QList<ExerciseRecord>& rows, QIODevice& out, const PictureNames& names)
{
    CsvWriter writer(out, true, names);
    CsvLine l;
    for (const ExerciseRecord& r : rows) {
        l.player = r.player;
        l.playedAt = exercisetable::timestamp(r.playedAt);
        l.figures = r.figures;
        l.task = exercisetable::figures(r.task);
        l.answer = exercisetable::figures(r.answer);
        l.rightPositions = r.rightPositions;
        l.fullyRight = r.fullyRight;
        l.points = r.points;
        l.timeBonus = r.timeBonus;
        l.secondsUsed = r.secondsUsed;
        l.timing = r.timing;
        l.levelMode = r.levelMode;
        l.className = r.className;
        l.machine = r.machine;
        if (!writer.write(l))
            return false;
    }
    return writer.flush();
}

CsvResult exportHistoryCsv(const HistoryStore& store, const QString& file, const PictureNames& names,
                           const QString& player)
{
    if (!store.isOpen())
        return {CsvFault::NoHistory, QString()};
    return saveCsv(file, [&](QIODevice& out) { return writeHistoryCsv(store, out, names, player); });
}

CsvResult exportClassCsv(const QList<ExerciseRecord>& rows, const QString& file, const PictureNames& names)
{
    return saveCsv(file, [&](QIODevice& out) { return writeClassCsv(rows, out, names); });
}

} // namespace lumo
