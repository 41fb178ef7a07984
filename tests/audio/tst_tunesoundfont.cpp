// SPDX-License-Identifier: GPL-3.0-or-later
// The SoundFont cut down to what a tune needs: which presets a tune can
// make FluidSynth choose, and that every tune of the game, rendered by
// FluidSynth from the cut-down SoundFont, gives exactly the samples it gives
// from the whole one.
#include "audio/tunesoundfont.h"
#include "tst_audio_fixtures.h"

#include <QtTest>

#include <fluidsynth.h>

#include <memory>

using namespace lumo;
using namespace lumo::test;

namespace {

const QString SoundFont = QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2");

// A track's events, written as they stand in the file after each delta
// time; tracks(...) makes a format-1 file of them.
struct Event {
    quint32 delta;
    QByteArray bytes;
};
QByteArray track(const QList<Event>& events)
{
    QByteArray t;
    for (const Event& e : events) {
        appendVlq(t, e.delta);
        t += e.bytes;
    }
    appendVlq(t, 0);
    t.append("\xFF\x2F\x00", 3);
    QByteArray chunk("MTrk");
    appendBe32(chunk, quint32(t.size()));
    return chunk + t;
}
QByteArray tracks(const QList<QByteArray>& chunks)
{
    QByteArray file("MThd");
    appendBe32(file, 6);
    file.append("\x00\x01", 2);
    file.append(char(0)).append(char(chunks.size()));
    file.append("\x01\xE0", 2);
    for (const QByteArray& c : chunks)
        file += c;
    return file;
}
QByteArray program(int channel, int p)
{
    return QByteArray(1, char(0xC0 | channel)) + char(p);
}
QByteArray note(int channel, int key = 60, int velocity = 100)
{
    return QByteArray(1, char(0x90 | channel)) + char(key) + char(velocity);
}
QByteArray bank(int channel, int b)
{
    return QByteArray(1, char(0xB0 | channel)) + char(0) + char(b);
}

using Choices = std::set<PresetChoice>;
PresetChoice melodic(int bank, int program)
{
    PresetChoice c{{bank, program}};
    if (bank != 0)
        c.push_back({0, program});
    if (program != 0)
        c.push_back({0, 0});
    return c;
}

// A synthesiser as the game makes one, with nothing loaded yet.
struct Synth {
    Synth()
    {
        settings = new_fluid_settings();
        fluid_settings_setnum(settings, "synth.sample-rate", 32000);
        fluid_settings_setnum(settings, "synth.gain", 1.2);
        fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
        fluid_settings_setint(settings, "synth.polyphony", 128);
        synth = new_fluid_synth(settings);
    }
    ~Synth()
    {
        if (player)
            delete_fluid_player(player);
        delete_fluid_synth(synth);
        delete_fluid_settings(settings);
    }
    // The first `frames` stereo frames of a tune, as the game renders them.
    QByteArray render(const QByteArray& midi, int frames)
    {
        player = new_fluid_player(synth);
        fluid_player_add_mem(player, midi.constData(), size_t(midi.size()));
        fluid_player_play(player);
        QByteArray out(frames * 4, '\0');
        for (int done = 0; done < frames; done += 512)
            fluid_synth_write_s16(synth, std::min(512, frames - done), out.data() + done * 4, 0, 2,
                                  out.data() + done * 4, 1, 2);
        return out;
    }
    int presets()
    {
        int n = 0;
        fluid_sfont_t* font = fluid_synth_get_sfont(synth, 0);
        fluid_sfont_iteration_start(font);
        while (fluid_sfont_iteration_next(font))
            ++n;
        return n;
    }

    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    fluid_player_t* player = nullptr;
};

} // namespace

class TestTuneSoundFont : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A channel without an instrument is warned about on every reset; the
    // game hears nothing of that either.
    void initTestCase() { fluid_set_log_function(FLUID_WARN, nullptr, nullptr); }

    void choicesOfATune_data()
    {
        QTest::addColumn<QByteArray>("midi");
        QTest::addColumn<Choices>("expected");
        QTest::newRow("a flute that chooses its program first")
            << tracks({track({{0, program(0, 73)}, {0, note(0)}, {480, note(0, 60, 0)}})})
            << Choices{melodic(0, 73)};
        QTest::newRow("notes before the program: the piano it starts with too")
            << tracks({track({{0, note(0)}, {480, program(0, 73)}, {0, note(0)}})})
            << Choices{melodic(0, 0), melodic(0, 73)};
        QTest::newRow("an earlier track plays before the program is chosen")
            << tracks({track({{0, note(2)}}), track({{0, program(2, 40)}, {0, note(2)}})})
            << Choices{melodic(0, 0), melodic(0, 40)};
        QTest::newRow("the program chosen in the first track, played in the next")
            << tracks({track({{0, program(2, 40)}}), track({{0, note(2)}})}) << Choices{melodic(0, 40)};
        QTest::newRow("a program on a channel that sounds nothing")
            << tracks({track({{0, program(0, 73)}, {0, program(1, 40)}, {0, note(0)}})})
            << Choices{melodic(0, 73)};
        QTest::newRow("drums: the kit, then the standard kit")
            << tracks({track({{0, program(9, 25)}, {0, note(9, 38)}})})
            << Choices{PresetChoice{{128, 25}, {128, 0}}};
        QTest::newRow("drums without a program")
            << tracks({track({{0, note(9, 38)}})}) << Choices{PresetChoice{{128, 0}}};
        QTest::newRow("a bank chosen, then a program")
            << tracks({track({{0, bank(0, 8)}, {0, program(0, 4)}, {0, note(0)}})})
            << Choices{melodic(0, 4), melodic(8, 4)};
        QTest::newRow("running status")
            << tracks({track({{0, program(1, 40)}, {0, note(1, 60)}, {240, QByteArray("\x3E\x64", 2)}})})
            << Choices{melodic(0, 40)};
        QTest::newRow("no notes at all") << tracks({track({{0, program(0, 73)}})}) << Choices{};
    }
    void choicesOfATune()
    {
        QFETCH(QByteArray, midi);
        QFETCH(Choices, expected);
        const std::optional<Choices> got = presetChoicesOfTune(midi);
        QVERIFY(got);
        QCOMPARE(*got, expected);
    }

    // The whole SoundFont is taken when the tune cannot be followed.
    void tunesThatNeedTheWholeSoundFont_data()
    {
        QTest::addColumn<QByteArray>("midi");
        const QByteArray sysex = QByteArray("\xF0\x05\x7E\x7F\x09\x01\xF7", 7);
        QTest::newRow("system exclusive") << tracks({track({{0, sysex}, {0, program(0, 73)}, {0, note(0)}})});
        QTest::newRow("not a MIDI file") << QByteArray("RIFF....RMIDdata");
        QTest::newRow("cut short") << tracks({track({{0, program(0, 73)}, {0, note(0)}})}).chopped(6);
        QTest::newRow("data without a status") << tracks({track({{0, QByteArray("\x40\x40", 2)}})});
        QByteArray tooLong = tracks({track({})});
        tooLong[18] = '\x7F'; // the track's length, past the file's end
        QTest::newRow("a track longer than the file") << tooLong;
        QTest::newRow("empty") << QByteArray();
    }
    void tunesThatNeedTheWholeSoundFont()
    {
        QFETCH(QByteArray, midi);
        QVERIFY(!presetChoicesOfTune(midi));
    }

    // Every tune of the game: the same samples from the tune's presets
    // alone, and only a handful of presets held.
    void everyTuneSoundsTheSame_data()
    {
        QTest::addColumn<QString>("tune");
        const QDir dir(QStringLiteral(LUMO_ASSETS_DIR "/Geluid"));
        for (const QString& f : dir.entryList({"*.mid"}))
            QTest::newRow(qPrintable(f)) << dir.filePath(f);
    }
    void everyTuneSoundsTheSame()
    {
        QFETCH(QString, tune);
        QFile f(tune);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray midi = f.readAll();
        const std::optional<Choices> choices = presetChoicesOfTune(midi);
        QVERIFY(choices && !choices->empty());
        const std::unique_ptr<TuneSoundFont> font = TuneSoundFont::make(SoundFont, *choices);
        QVERIFY(font);
        QVERIFY2(font->presetCount() <= 6, qPrintable(QString::number(font->presetCount())));

        // Eight seconds: every instrument of the tune has come in by then.
        constexpr int Frames = 8 * 32000;
        Synth whole;
        QVERIFY(fluid_synth_sfload(whole.synth, SoundFont.toLocal8Bit().constData(), 1) != FLUID_FAILED);
        const QByteArray expected = whole.render(midi, Frames);

        Synth cut;
        fluid_sfloader_t* loader = new_fluid_defsfloader(cut.settings);
        const TuneSoundFont::Callbacks& c = TuneSoundFont::callbacks();
        QCOMPARE(fluid_sfloader_set_callbacks(loader, c.open, c.read, c.seek, c.tell, c.close), FLUID_OK);
        fluid_synth_add_sfloader(cut.synth, loader);
        QVERIFY(fluid_synth_sfload(cut.synth, font->fileName(), 1) != FLUID_FAILED);
        QCOMPARE(cut.presets(), font->presetCount());
        const QByteArray heard = cut.render(midi, Frames);

        QVERIFY2(expected.count(char(0)) < expected.size() * 9 / 10, "the tune came out silent");
        QVERIFY2(heard == expected, "the tune sounds different from the cut-down SoundFont");
    }

    // Only a SoundFont laid out as the format says is cut down; the
    // synthesiser then loads the whole file.
    void aSoundFontThatCannotBeCut_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QFile f(SoundFont);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray whole = f.readAll();
        QTest::newRow("not a SoundFont") << QByteArray("RIFF\x04\x00\x00\x00WAVE", 12);
        QTest::newRow("cut in its preset data") << whole.left(whole.size() - 1000);
        QTest::newRow("only its start") << whole.left(200);
        QTest::newRow("empty") << QByteArray();
    }
    void aSoundFontThatCannotBeCut()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        QFile f(dir.filePath("font.sf2"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        QVERIFY(!TuneSoundFont::make(f.fileName(), {melodic(0, 73)}));
    }

    // FluidSynth opens only the names made here, and a name no longer
    // opens once its SoundFont is gone.
    void namesOpenOnlyWhileTheFontLives()
    {
        const TuneSoundFont::Callbacks& c = TuneSoundFont::callbacks();
        QVERIFY(!c.open("/usr/share/sounds/sf2/TimGM6mb.sf2"));
        std::string name;
        {
            const auto font = TuneSoundFont::make(SoundFont, {melodic(0, 73)});
            QVERIFY(font);
            name = font->fileName();
            void* h = c.open(name.c_str());
            QVERIFY(h);
            char riff[4];
            QCOMPARE(c.read(riff, 4, h), 0);
            QCOMPARE(QByteArray(riff, 4), QByteArray("RIFF"));
            QCOMPARE(c.seek(h, 0, SEEK_END), 0);
            QCOMPARE(c.tell(h), font->size());
            QVERIFY(c.read(riff, 1, h) != 0); // nothing past the end
            QCOMPARE(c.close(h), 0);
        }
        QVERIFY(!c.open(name.c_str()));
    }
};

QTEST_MAIN(TestTuneSoundFont)
#include "tst_tunesoundfont.moc"
