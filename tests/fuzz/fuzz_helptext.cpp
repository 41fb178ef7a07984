// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target for the help-text reader. Any bytes must split into at most
// 3000 lines without a crash; no line holds a carriage return; reading in
// blocks of any size, or only the first few lines, gives the same lines.
#include "help/helptext.h"
#include "check.h"

#include <QBuffer>
#include <QIODevice>

#include <algorithm>
#include <cstring>

using namespace lumo;

namespace {

// Hands out its bytes at most `step` at a time, as a slow file might.
class Trickle : public QIODevice {
public:
    Trickle(QByteArrayView bytes, qint64 step) : bytes_(bytes), step_(step) { open(ReadOnly | Unbuffered); }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 n = std::min({maxSize, step_, qint64(bytes_.size()) - pos_});
        std::memcpy(data, bytes_.data() + pos_, size_t(n));
        pos_ += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArrayView bytes_;
    qint64 step_;
    qint64 pos_ = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList lines = readHelpLines(bytes);
    CHECK(lines.size() <= MaxHelpLines);
    for (const QString& line : lines)
        CHECK(!line.contains(u'\r'));
    CHECK(hasVisibleText(lines) == std::any_of(lines.begin(), lines.end(), [](const QString& l) {
              return std::any_of(l.begin(), l.end(), [](QChar c) { return !c.isSpace(); });
          }));

    const int few = size > 0 ? data[0] % 8 : 1;
    CHECK(readHelpLines(bytes, few) == lines.mid(0, few));

    // Small steps only for small inputs: a large one would take too long.
    if (size <= 64 * 1024) {
        Trickle slow(bytes, 1 + (size > 1 ? data[1] % 7 : 0));
        bool failed = true;
        CHECK(readHelpLines(slow, MaxHelpLines, &failed) == lines);
        CHECK(!failed);
    }
    return 0;
}
