// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/rules.h"

#include "base/numbers.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace lumo {

namespace {
// A row for N figures is 720 N + 135 wide and the memorize countdown stands
// 345 to the right of it. A row of 7 reaches the dragon's wing, and a
// countdown beside it would stand on the dragon: there it stands under the
// row's right end instead, where the choice countdown comes next. The time
// bar of 6 and 7 keeps the length of 5's, so that the choice countdown
// beside it stays clear of the dragon too.
const LevelInfo kLevels[] = {
    // figures, level, points, row, countdown left and top, time, bar, bar countdown, bonus
    {2, 1, 1, 1575, 2280, 1200, 10, 2775, 3360, 10}, {3, 1, 1, 2295, 3000, 1200, 10, 2775, 3360, 10},
    {4, 2, 2, 3015, 3720, 1200, 12, 3375, 3960, 14}, {5, 3, 3, 3735, 4440, 1200, 15, 4335, 4920, 18},
    {6, 4, 4, 4455, 5160, 1200, 18, 4335, 4920, 22}, {7, 5, 5, 5175, 4920, 2040, 21, 4335, 4920, 26},
};

const QString kCrLf = QStringLiteral("\r\n");

// The words of a check, in the language used now.
struct Rules {
    Q_DECLARE_TR_FUNCTIONS(lumo::Rules)
};
} // namespace

const LevelInfo& levelForFigures(int figures)
{
    if (figures < MinFigures || figures > MaxFigures)
        figures = 3;
    return kLevels[figures - MinFigures];
}

int memorizeTime(Timing timing)
{
    switch (timing) {
    case Timing::MeerTijd: return 20;
    case Timing::GeenTijd: return 0;
    case Timing::Gewoon: break;
    }
    return 10;
}

int choiceTime(const LevelInfo& level, Timing timing)
{
    switch (timing) {
    case Timing::MeerTijd: return 2 * level.choiceTime;
    case Timing::GeenTijd: return 0;
    case Timing::Gewoon: break;
    }
    return level.choiceTime;
}

QStringList shuffleFigures(const std::function<float()>& next)
{
    QStringList list;
    for (int i = 0; i < 25; ++i)
        list << QString::number(i);
    const int last = static_cast<int>(list.size()) - 1;
    for (int i = 0; i <= last; ++i) {
        const float u = next();
        const float product = static_cast<float>(last) * u;
        int r = roundHalfEven(product);
        if (r < 0 || r > last) // a value outside [0, 1) would fail this step; skip it
            continue;
        const QString holder = list[i];
        list[i] = list[r];
        list[r] = holder;
    }
    return list;
}

CheckResult checkAnswer(const CheckInput& in)
{
    CheckResult out;
    // With twice the time, every two seconds used cost one point, so a
    // score means the same at either pace; without a clock there is no
    // time to reward.
    switch (in.timing) {
    case Timing::Gewoon: out.bonus = in.bonusBase - in.choiceSeconds; break;
    case Timing::MeerTijd: out.bonus = in.bonusBase - in.choiceSeconds / 2; break;
    case Timing::GeenTijd: out.bonus = 0; break;
    }

    if (in.clickCount > 0) {
        const int n = std::min(std::max(in.figures, 0), MaxFigures);
        for (int p = 0; p < n; ++p) {
            if (in.task[p] == in.answer[p]) {
                ++out.right;
                out.positionPoints += in.pointsPerRight;
            }
        }
    }

    const int j = out.right;
    // The word after a number follows the number of figures right, also
    // where the number is the time left: so the game has always said it.
    const bool one = j == 1;
    out.allRight = j == in.figures;
    const QString got =
        (one ? Rules::tr("Je krijgt hiervoor %1 punt.") : Rules::tr("Je krijgt hiervoor %1 punten.")).arg(j);
    const QString next = Rules::tr("Probeer de volgende oefening eens.");
    QStringList lines;
    if (out.allRight) {
        out.title = Rules::tr("PRIMA !");
        lines << Rules::tr("Je hebt ALLES JUIST onthouden.") << QString() << got
              << (one ? Rules::tr("plus %1 punt voor de tijd die over is.")
                      : Rules::tr("plus %1 punten voor de tijd die over is."))
                     .arg(in.timeLeft)
              << QString() << next;
        out.extraPoints = out.bonus;
    } else {
        out.title = Rules::tr("OEPS !");
        lines << (one ? Rules::tr("Je hebt %1 figuurtje juist onthouden.")
                      : Rules::tr("Je hebt %1 figuurtjes juist onthouden."))
                     .arg(j)
              << QString() << got;
        if (in.timeLeft == 0)
            lines << QString() << next;
        else
            lines << (j == 0 ? Rules::tr("plus 0 voor de tijd die over is.")
                             : Rules::tr("plus 1 punt voor de tijd die over is."))
                  << QString() << next;
        out.extraPoints = j >= 1 ? 1 : 0;
    }
    out.text = lines.join(kCrLf);
    return out;
}

QString seriesEndTitle()
{
    return Rules::tr("EINDE VAN DE OEFENING !");
}

QString seriesEndText(int exercises)
{
    return QStringList{Rules::tr("Je hebt %1 oefeningen gemaakt.").arg(exercises), QString(),
                       Rules::tr("Klik op 'Nog eens' of sluit af.")}
        .join(kCrLf);
}

} // namespace lumo
