// SPDX-License-Identifier: GPL-3.0-or-later
// How soon voorlezen starts: the time eSpeak NG takes to make the first
// sentence of the longest message box into sound. Speech is played as soon
// as its first sentence is made, while the rest is being made, so this is
// the wait between the box opening and the first word (goal: 150 ms).
#include "audio/speech.h"
#include "exercise/rules.h"

#include <QElapsedTimer>
#include <QtTest>

using namespace lumo;

namespace {

// The longest text a message box of the game shows.
QString longestMessage()
{
    QStringList texts;
    for (int figures = 3; figures <= 5; ++figures)
        for (int right = 0; right <= figures; ++right) {
            CheckInput in;
            in.figures = figures;
            for (int p = 0; p < 5; ++p) {
                in.task[p] = QString::number(10 + p);
                in.answer[p] = p < right ? in.task[p] : QStringLiteral("0");
            }
            in.clickCount = figures;
            in.timeLeft = 14;
            const CheckResult r = checkAnswer(in);
            texts << r.title + QLatin1Char('\n') + r.text;
        }
    texts << seriesEndTitle() + QLatin1Char('\n') + seriesEndText(30);
    QString longest;
    for (const QString& t : texts)
        if (t.size() > longest.size())
            longest = t;
    return longest;
}

} // namespace

class BenchSpeech : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        if (!dutchVoiceInstalled())
            QSKIP("eSpeak NG or its Dutch voice is not installed");
        // The very first text also loads the library and the voice.
        QElapsedTimer t;
        t.start();
        DutchVoice* voice = DutchVoice::get();
        QVERIFY(voice);
        voice->synthesise(speechSentences(longestMessage()).first());
        qInfo("first use (library, voice and first sentence): %lld ms", t.elapsed());
    }

    void firstSentence_data()
    {
        QTest::addColumn<QString>("sentence");
        const QStringList sentences = speechSentences(longestMessage());
        QTest::newRow("first sentence of the longest message") << sentences.first();
        QString longest;
        for (const QString& s : sentences)
            if (s.size() > longest.size())
                longest = s;
        QTest::newRow("its longest sentence") << longest;
    }
    void firstSentence()
    {
        QFETCH(QString, sentence);
        DutchVoice* voice = DutchVoice::get();
        std::size_t samples = 0;
        QBENCHMARK
        {
            samples = voice->synthesise(sentence).size();
        }
        QVERIFY(samples > 0);
    }
};

QTEST_GUILESS_MAIN(BenchSpeech)
#include "bench_speech.moc"
