// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/figurenames.h"

#include "base/datafile.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>

namespace lumo {

QString figureNamesFile(Language language)
{
    if (language == Language::Nederlands)
        return QStringLiteral("Beeld/namen.txt");
    return QStringLiteral("Beeld/namen.%1.txt").arg(languageCode(language));
}

QString unnamedFigure(int figure)
{
    return QCoreApplication::translate("lumo::FigureNames", "figuur %1").arg(figure);
}

FigureNames loadFigureNames(const QString& path)
{
    FigureNames names;
    for (int n = 0; n < 25; ++n)
        names[std::size_t(n)] = unnamedFigure(n);

    // Twenty-five short names fit many times over; a file far larger is
    // damaged and is not read into memory.
    constexpr qint64 MaxBytes = 64 * 1024;
    QFile file(path);
    if (!openRegularFile(file) || file.size() > MaxBytes)
        return names;
    // A figure file beside a stray byte of another code page would be named
    // with a replacement character; better its plain fallback name.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(file.readAll());
    file.close();
    if (utf8.hasError())
        return names;

    std::array<bool, 25> named{};
    for (QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype blank = line.indexOf(QLatin1Char(' '));
        if (blank < 0)
            continue;
        bool ok = false;
        const int n = line.left(blank).toInt(&ok);
        const QString name = line.mid(blank + 1).trimmed().toString();
        if (!ok || n < 0 || n > 24 || name.isEmpty() || named[std::size_t(n)])
            continue;
        named[std::size_t(n)] = true;
        names[std::size_t(n)] = name;
    }
    return names;
}

} // namespace lumo
