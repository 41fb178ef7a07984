// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/historycsv.h"

#include "history/exercisetable.h"
#include "history/historystore.h"

#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <QSqlQuery>
#include <QVariant>

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumo {

namespace {

// A field as a spreadsheet reads it back: quoted when it holds the
// separator, a quote or a line break; a text that a spreadsheet would take
// for a formula starts with an apostrophe, so a name is never run (a tab
// or a carriage return before the formula counts as its start). Other
// control characters have no place in a name and become blanks.
QString csvField(const QString& text)
{
    QString t = text;
    for (QChar& c : t) {
        const char16_t u = c.unicode();
        if ((u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r') || u == 0x7f || (u >= 0x80 && u < 0xa0))
            c = QLatin1Char(' ');
    }
    if (!t.isEmpty() && QStringLiteral("=+-@\t\r").contains(t.front()))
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

// The system's words for errno.
QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Writes into what is there: a named pipe, a terminal or another device,
// or standard output ("-"), whose reader takes the lines as they come.
template <typename Write>
CsvResult writeStraight(int fd, Write write)
{
    // A reader that goes away early makes the write fail (EPIPE) rather
    // than end the program: SIGPIPE is held back on this thread, and one
    // that came is taken away before it is let through again.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    sigset_t before;
    pthread_sigmask(SIG_BLOCK, &pipe, &before);
    QFile out;
    bool ok = out.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle);
    int error = 0;
    if (ok) {
        errno = 0;
        ok = write(out);
        error = errno;
    }
    if (!ok && error == EPIPE) {
        const timespec now{0, 0};
        sigtimedwait(&pipe, nullptr, &now);
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    if (!ok)
        return {CsvFault::CannotWrite, error != 0 ? systemError(error) : out.errorString()};
    return {};
}

template <typename Write>
CsvResult saveCsv(const QString& file, Write write)
{
    if (file == QLatin1String("-"))
        return writeStraight(STDOUT_FILENO, write);
    struct stat st {};
    const QByteArray path = QFile::encodeName(file);
    if (::stat(path.constData(), &st) == 0) {
        if (S_ISFIFO(st.st_mode) || S_ISCHR(st.st_mode) || S_ISSOCK(st.st_mode)) {
            const int fd = ::open(path.constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
            if (fd < 0)
                return {CsvFault::CannotWrite, systemError(errno)};
            CsvResult r = writeStraight(fd, write);
            if (::close(fd) != 0 && r)
                r = {CsvFault::CannotWrite, systemError(errno)};
            return r;
        }
        // A disk or a partition is never written over.
        if (S_ISBLK(st.st_mode))
            return {CsvFault::CannotWrite, QStringLiteral("geen gewoon bestand")};
    }
    // A regular file (or none yet) is replaced in one step: a half-written
    // export is never left behind.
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
