// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/helptext.h"

#include "base/datafile.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace lumo {

QStringList readHelpLines(QIODevice& device, int maxLines, bool* failed)
{
    if (failed)
        *failed = false;
    QStringList lines;
    if (maxLines <= 0)
        return lines;

    QList<QByteArray> raw; // the lines' bytes, decoded once the code is known
    QByteArray current;    // bytes of the line being read
    bool afterCR = false;  // an LF right after a CR belongs to that line end
    // A help text is a few kilobytes; a damaged file without CR (one endless
    // line) must not fill the memory.
    const bool ok = readInBlocks(device, MaxHelpBytes, [&](QByteArrayView block) {
        const char* p = block.data();
        const char* const end = p + block.size();
        while (p < end && raw.size() < maxLines) {
            if (afterCR) {
                afterCR = false;
                if (*p == '\n') {
                    ++p;
                    continue;
                }
            }
            const char* cr = static_cast<const char*>(std::memchr(p, '\r', size_t(end - p)));
            if (!cr) {
                current.append(p, end - p);
                break;
            }
            current.append(p, cr - p);
            raw << current;
            current.clear();
            afterCR = true;
            p = cr + 1;
        }
        return raw.size() < maxLines;
    });
    if (failed)
        *failed = !ok;
    // A last line without a line end still counts.
    if (raw.size() < maxLines && !current.isEmpty())
        raw << current;
    // The game's own Dutch text is in Windows-1252; a translation, whose
    // letters that code page lacks, is UTF-8 and opens with its byte order
    // mark.
    static const QByteArray Bom("\xEF\xBB\xBF");
    const bool utf8 = !raw.isEmpty() && raw.front().startsWith(Bom);
    if (utf8)
        raw.front().remove(0, Bom.size());
    for (const QByteArray& line : raw)
        lines << (utf8 ? QString::fromUtf8(line) : DecodeWindows1252(line));
    return lines;
}

QStringList readHelpLines(const QByteArray& bytes, int maxLines)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return readHelpLines(buffer, maxLines);
}

bool hasVisibleText(const QStringList& lines)
{
    return std::any_of(lines.begin(), lines.end(), [](const QString& l) { return !l.trimmed().isEmpty(); });
}

std::optional<QStringList> loadHelpFile(const QString& path, int maxLines)
{
    QFile file(path);
    if (!openRegularFile(file))
        return std::nullopt;
    bool failed = false;
    QStringList lines = readHelpLines(file, maxLines, &failed);
    if (failed || !hasVisibleText(lines))
        return std::nullopt;
    return lines;
}

QString helpFile(Language language)
{
    if (language == Language::Nederlands)
        return QStringLiteral("Data/Help.txt");
    return QStringLiteral("Data/Help.%1.txt").arg(languageCode(language));
}

QColor helpLineColor(int y)
{
    if (y >= 245)
        return QColor(255, 255, 255);
    if (y <= 30)
        return QColor(0, 0, 0);
    // Computed in double precision, 255 / 235 first, as the scroll always
    // has been; the red-green level reaches 255 from y = 235 on.
    const int c = std::min(255, roundHalfEven(255.0 / 235.0 * y));
    const int d = std::min(255, roundHalfEven(255.0 / 25.0 * y));
    return QColor(c, c, d);
}

std::vector<GradientBand> gradientBands(double innerWidth, double innerHeight)
{
    const int w = roundHalfEven(innerWidth);
    const int h = roundHalfEven(innerHeight);
    std::vector<GradientBand> bands;
    if (h < 0)
        return bands;
    bands.reserve(size_t(h / 5 + 1));
    // Single precision on purpose: the steps add up exactly as they always
    // did, ending on blue 0 at the bottom edge.
    float b = 255.0f;
    const float s = h > 0 ? static_cast<float>(-1275.0 / h) : 0.0f;
    for (int y = 0; y <= h; y += 5) {
        const int blue = std::clamp(roundHalfEven(b), 0, 255);
        bands.push_back({QRectF(QPointF(-1, y - 1), QPointF(w, y + 5)), blue});
        b += s;
    }
    return bands;
}

void PaintGradient(QPainter& box, double innerWidth, double innerHeight)
{
    for (const GradientBand& band : gradientBands(innerWidth, innerHeight))
        box.fillRect(band.rect, QColor(0, 0, band.blue));
}

} // namespace lumo
