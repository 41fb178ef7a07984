// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/tunesoundfont.h"

#include "base/datafile.h"

#include <QFile>
#include <QtEndian>

#include <array>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>

namespace lumo {

namespace {

// ---- the tune ----------------------------------------------------------

// FluidSynth's drum channel (the tenth), whose programs are kits of bank 128.
constexpr int DrumChannel = 9;
constexpr int DrumBank = 128;

class MidiReader {
public:
    MidiReader(const QByteArray& bytes, qsizetype begin, qsizetype end) : b_(bytes), p_(begin), end_(end) {}

    bool atEnd() const { return p_ >= end_; }
    bool byte(int& out)
    {
        if (p_ >= end_)
            return false;
        out = quint8(b_[p_++]);
        return true;
    }
    // A variable-length quantity: at most four bytes.
    bool vlq(quint32& out)
    {
        out = 0;
        for (int i = 0; i < 4; ++i) {
            int c = 0;
            if (!byte(c))
                return false;
            out = (out << 7) | quint32(c & 0x7F);
            if (!(c & 0x80))
                return true;
        }
        return false;
    }
    bool skip(quint32 n)
    {
        if (qint64(n) > end_ - p_)
            return false;
        p_ += qsizetype(n);
        return true;
    }

private:
    const QByteArray& b_;
    qsizetype p_;
    qsizetype end_;
};

quint32 be32(const QByteArray& b, qsizetype at)
{
    return qFromBigEndian<quint32>(b.constData() + at);
}

quint16 be16(const QByteArray& b, qsizetype at)
{
    return qFromBigEndian<quint16>(b.constData() + at);
}

struct ChannelUse {
    bool notes = false;
    bool startProgram = false; // may sound a note with the program it starts with
    bool chosen = false;       // chose its program before any of its notes could sound
    bool noteSeen = false;
    std::set<int> banks{0};
    std::set<int> programs;
};

// The presets FluidSynth looks for when a channel chooses a program, in
// its order.
PresetChoice choiceFor(int channel, int bank, int program)
{
    if (channel == DrumChannel)
        bank = DrumBank;
    PresetChoice c{{bank, program}};
    if (channel != DrumChannel && bank != 0)
        c.push_back({0, program});
    if (program != 0)
        c.push_back({bank == DrumBank ? DrumBank : 0, 0});
    return c;
}

} // namespace

std::optional<std::set<PresetChoice>> presetChoicesOfTune(const QByteArray& midi)
{
    if (midi.size() < 14 || !midi.startsWith("MThd"))
        return std::nullopt;
    const quint32 headerSize = be32(midi, 4);
    const int format = be16(midi, 8);
    const int tracks = be16(midi, 10);
    if (headerSize < 6 || headerSize > quint32(midi.size() - 8) || format > 1)
        return std::nullopt;

    std::array<ChannelUse, 16> use;
    qsizetype at = 8 + qsizetype(headerSize);
    // FluidSynth's player sends each track's events in the order of the
    // tracks, so a program chosen at the start of a track counts for notes
    // of the later tracks from their start on.
    for (int t = 0; t < tracks; ++t) {
        if (midi.size() - at < 8 || midi.mid(at, 4) != "MTrk")
            return std::nullopt;
        const quint32 size = be32(midi, at + 4);
        if (size > quint32(midi.size() - at - 8))
            return std::nullopt;
        MidiReader r(midi, at + 8, at + 8 + qsizetype(size));
        at += 8 + qsizetype(size);
        quint64 tick = 0;
        int running = 0;
        while (!r.atEnd()) {
            quint32 delta = 0;
            int status = 0;
            if (!r.vlq(delta) || !r.byte(status))
                return std::nullopt;
            tick += delta;
            if (status == 0xFF) {
                int type = 0;
                quint32 length = 0;
                if (!r.byte(type) || !r.vlq(length) || !r.skip(length))
                    return std::nullopt;
                continue;
            }
            if (status >= 0xF0) // system exclusive, or not a file's event at all
                return std::nullopt;
            int first = 0;
            if (status & 0x80) {
                running = status;
                if (!r.byte(first))
                    return std::nullopt;
            } else if (running) {
                first = status;
            } else {
                return std::nullopt;
            }
            const int kind = running & 0xF0;
            ChannelUse& c = use[size_t(running & 0x0F)];
            int second = 0;
            if (kind != 0xC0 && kind != 0xD0 && !r.byte(second))
                return std::nullopt;
            if (first > 0x7F || second > 0x7F)
                return std::nullopt;
            if (kind == 0x90 && second > 0) {
                c.notes = true;
                c.noteSeen = true;
                if (!c.chosen)
                    c.startProgram = true;
            } else if (kind == 0xB0 && first == 0) {
                // Bank select, as FluidSynth takes it by default (GS): the
                // bank of the channel's next program.
                c.banks.insert(second);
            } else if (kind == 0xC0) {
                c.programs.insert(first);
                if (tick == 0 && !c.noteSeen)
                    c.chosen = true;
            }
        }
    }

    std::set<PresetChoice> choices;
    for (int ch = 0; ch < 16; ++ch) {
        const ChannelUse& c = use[size_t(ch)];
        if (!c.notes)
            continue;
        if (c.startProgram)
            choices.insert(choiceFor(ch, 0, 0));
        for (int program : c.programs)
            for (int bank : c.banks)
                choices.insert(choiceFor(ch, bank, program));
    }
    return choices;
}

namespace {

// ---- the SoundFont -----------------------------------------------------

quint32 le32(const char* p)
{
    return qFromLittleEndian<quint32>(p);
}

quint16 le16(const char* p)
{
    return qFromLittleEndian<quint16>(p);
}

void putLe16(QByteArray& out, quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

void putLe32(QByteArray& out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

// The nine tables of the preset data, in the order the format lays them
// down, and the size of one record of each.
enum Table { Phdr, Pbag, Pmod, Pgen, Inst, Ibag, Imod, Igen, Shdr, TableCount };
constexpr std::array<const char*, TableCount> TableIds{"phdr", "pbag", "pmod", "pgen", "inst",
                                                       "ibag", "imod", "igen", "shdr"};
constexpr std::array<int, TableCount> RecordSize{38, 4, 10, 4, 22, 4, 10, 4, 46};

// The generators that point into another table: a preset zone's
// instrument, an instrument zone's sample.
constexpr quint16 GenInstrument = 41;
constexpr quint16 GenSampleId = 53;

struct Tables {
    std::array<QByteArray, TableCount> t;
    int count(Table k) const { return int(t[size_t(k)].size() / RecordSize[size_t(k)]); }
    const char* record(Table k, int i) const
    {
        return t[size_t(k)].constData() + qsizetype(i) * RecordSize[size_t(k)];
    }
};

// Splits a preset data LIST's content into its tables; false when any is
// missing, out of order, of a broken size or without its closing record.
bool readTables(const QByteArray& pdta, Tables& out)
{
    qsizetype at = 0;
    for (int k = 0; k < TableCount; ++k) {
        if (pdta.size() - at < 8 || pdta.mid(at, 4) != TableIds[size_t(k)])
            return false;
        const quint32 size = le32(pdta.constData() + at + 4);
        if (size > quint32(pdta.size() - at - 8) || size % quint32(RecordSize[size_t(k)]) != 0
            || size < quint32(RecordSize[size_t(k)]))
            return false;
        out.t[size_t(k)] = pdta.mid(at + 8, qsizetype(size));
        at += 8 + qsizetype(size) + qsizetype(size & 1);
    }
    return true;
}

// The bag index of record i of a header table (phdr or inst).
int bagOf(const Tables& t, Table headers, int i)
{
    const int offset = headers == Phdr ? 24 : 20;
    return le16(t.record(headers, i) + offset);
}

// Copies the zones of the headers `chosen` (indices into `headers`, which
// is phdr or inst) with their generators and modulators into `out`, each
// generator `link` renumbered through `renumber`. False on an index that
// points outside its table.
bool copyZones(const Tables& in, Tables& out, Table headers, const std::vector<int>& chosen, quint16 link,
               const std::map<int, int>& renumber)
{
    const Table bags = Table(headers + 1), mods = Table(headers + 2), gens = Table(headers + 3);
    const int bagCount = in.count(bags);
    for (int h : chosen) {
        QByteArray header(in.record(headers, h), RecordSize[size_t(headers)]);
        const int bagBegin = bagOf(in, headers, h), bagEnd = bagOf(in, headers, h + 1);
        if (bagBegin > bagEnd || bagEnd >= bagCount)
            return false;
        const int offset = headers == Phdr ? 24 : 20;
        qToLittleEndian<quint16>(quint16(out.count(bags)), header.data() + offset);
        out.t[size_t(headers)] += header;
        for (int b = bagBegin; b < bagEnd; ++b) {
            const char* bag = in.record(bags, b);
            const char* next = in.record(bags, b + 1);
            const int genBegin = le16(bag), genEnd = le16(next);
            const int modBegin = le16(bag + 2), modEnd = le16(next + 2);
            if (genBegin > genEnd || genEnd >= in.count(gens) || modBegin > modEnd || modEnd >= in.count(mods))
                return false;
            QByteArray newBag;
            putLe16(newBag, quint16(out.count(gens)));
            putLe16(newBag, quint16(out.count(mods)));
            out.t[size_t(bags)] += newBag;
            for (int g = genBegin; g < genEnd; ++g) {
                QByteArray gen(in.record(gens, g), RecordSize[size_t(gens)]);
                if (le16(gen.constData()) == link) {
                    const auto to = renumber.find(le16(gen.constData() + 2));
                    if (to == renumber.end())
                        return false;
                    qToLittleEndian<quint16>(quint16(to->second), gen.data() + 2);
                }
                out.t[size_t(gens)] += gen;
            }
            out.t[size_t(mods)].append(in.record(mods, modBegin), qsizetype(modEnd - modBegin) * 10);
        }
    }
    // The closing records: a header pointing past the last bag, a bag past
    // the last generator and modulator, and the tables' own last records.
    QByteArray last(in.record(headers, in.count(headers) - 1), RecordSize[size_t(headers)]);
    qToLittleEndian<quint16>(quint16(out.count(bags)), last.data() + (headers == Phdr ? 24 : 20));
    out.t[size_t(headers)] += last;
    QByteArray lastBag;
    putLe16(lastBag, quint16(out.count(gens)));
    putLe16(lastBag, quint16(out.count(mods)));
    out.t[size_t(bags)] += lastBag;
    out.t[size_t(gens)].append(in.record(gens, in.count(gens) - 1), RecordSize[size_t(gens)]);
    out.t[size_t(mods)].append(in.record(mods, in.count(mods) - 1), RecordSize[size_t(mods)]);
    return out.count(bags) <= 0xFFFF && out.count(gens) <= 0xFFFF && out.count(mods) <= 0xFFFF;
}

// ---- the names FluidSynth opens ----------------------------------------

std::mutex registryMutex;
std::map<std::string, const TuneSoundFont*>& registry()
{
    static auto* r = new std::map<std::string, const TuneSoundFont*>;
    return *r;
}

struct Handle {
    const TuneSoundFont* font = nullptr;
    qint64 position = 0;
    QFile file; // the real SoundFont
};

void* openFont(const char* fileName)
{
    std::lock_guard lock(registryMutex);
    const auto it = registry().find(fileName ? fileName : "");
    if (it == registry().end())
        return nullptr;
    auto* h = new Handle;
    h->font = it->second;
    return h;
}

int readFont(void* buffer, long long count, void* handle)
{
    auto* h = static_cast<Handle*>(handle);
    if (count < 0)
        return -1;
    const qint64 got = h->font->read(h->file, h->position, static_cast<char*>(buffer), count);
    h->position += got;
    return got == count ? 0 : -1;
}

int seekFont(void* handle, long long offset, int origin)
{
    auto* h = static_cast<Handle*>(handle);
    qint64 to = offset;
    if (origin == SEEK_CUR)
        to += h->position;
    else if (origin == SEEK_END)
        to += h->font->size();
    else if (origin != SEEK_SET)
        return -1;
    if (to < 0)
        return -1;
    h->position = to;
    return 0;
}

long long tellFont(void* handle)
{
    return static_cast<Handle*>(handle)->position;
}

int closeFont(void* handle)
{
    delete static_cast<Handle*>(handle);
    return 0;
}

} // namespace

std::unique_ptr<TuneSoundFont> TuneSoundFont::make(const QString& soundFont,
                                                   const std::set<PresetChoice>& choices)
{
    QFile file(soundFont);
    if (!openRegularFile(file))
        return nullptr;
    const qint64 fileSize = file.size();
    const QByteArray head = file.read(12);
    if (head.size() != 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "sfbk")
        return nullptr;

    // The top chunks: INFO, the samples, then the preset data, which must
    // end the file (FluidSynth wants them in that order).
    qint64 at = 12, pdtaAt = -1;
    quint32 pdtaSize = 0;
    for (int n = 0; n < 3; ++n) {
        if (!file.seek(at))
            return nullptr;
        const QByteArray chunk = file.read(12);
        if (chunk.size() != 12 || !chunk.startsWith("LIST"))
            return nullptr;
        const quint32 size = le32(chunk.constData() + 4);
        if (qint64(size) > fileSize - at - 8)
            return nullptr;
        const QByteArray id = chunk.mid(8, 4);
        if (id != (n == 0 ? "INFO" : n == 1 ? "sdta" : "pdta"))
            return nullptr;
        if (n == 2) {
            pdtaAt = at;
            pdtaSize = size;
        }
        at += 8 + qint64(size) + qint64(size & 1);
    }
    // The preset data of a General MIDI SoundFont is a few hundred kB.
    constexpr quint32 MaxPresetData = 16 * 1024 * 1024;
    if (pdtaSize < 4 || pdtaSize > MaxPresetData || !file.seek(pdtaAt + 12))
        return nullptr;
    Tables in;
    if (!readTables(file.read(pdtaSize - 4), in) || in.count(Phdr) < 2 || in.count(Inst) < 2)
        return nullptr;

    // The preset FluidSynth would take for each choice from the whole file
    // (the first of a bank and program, as it finds them).
    std::map<GmPreset, int> offered;
    for (int i = 0; i < in.count(Phdr) - 1; ++i) {
        const char* r = in.record(Phdr, i);
        offered.emplace(GmPreset{le16(r + 22), le16(r + 20)}, i);
    }
    std::set<int> presets;
    for (const PresetChoice& choice : choices)
        for (const GmPreset& p : choice)
            if (const auto it = offered.find(p); it != offered.end()) {
                presets.insert(it->second);
                break;
            }

    // Their instruments, numbered anew in their old order.
    std::set<int> instruments;
    for (int p : presets) {
        const int bagEnd = bagOf(in, Phdr, p + 1);
        for (int b = bagOf(in, Phdr, p); b < bagEnd && b + 1 < in.count(Pbag); ++b) {
            const int genEnd = le16(in.record(Pbag, b + 1));
            for (int g = le16(in.record(Pbag, b)); g < genEnd && g < in.count(Pgen); ++g) {
                const char* gen = in.record(Pgen, g);
                if (le16(gen) == GenInstrument) {
                    if (le16(gen + 2) >= in.count(Inst) - 1)
                        return nullptr;
                    instruments.insert(le16(gen + 2));
                }
            }
        }
    }
    std::map<int, int> instrumentNumber;
    for (int i : instruments)
        instrumentNumber.emplace(i, int(instrumentNumber.size()));
    // Samples keep their numbers: every sample header stays.
    std::map<int, int> sampleNumber;
    for (int s = 0; s < in.count(Shdr); ++s)
        sampleNumber.emplace(s, s);

    Tables out;
    if (!copyZones(in, out, Phdr, {presets.begin(), presets.end()}, GenInstrument, instrumentNumber)
        || !copyZones(in, out, Inst, {instruments.begin(), instruments.end()}, GenSampleId, sampleNumber))
        return nullptr;
    out.t[Shdr] = in.t[Shdr];

    auto font = std::unique_ptr<TuneSoundFont>(new TuneSoundFont);
    font->path_ = soundFont;
    font->prefixSize_ = pdtaAt;
    font->presetCount_ = int(presets.size());
    QByteArray& pdta = font->presetData_;
    pdta = "LIST";
    putLe32(pdta, 0);
    pdta += "pdta";
    for (int k = 0; k < TableCount; ++k) {
        pdta += TableIds[size_t(k)];
        putLe32(pdta, quint32(out.t[size_t(k)].size()));
        pdta += out.t[size_t(k)];
    }
    qToLittleEndian<quint32>(quint32(pdta.size() - 8), pdta.data() + 4);
    font->header_ = head;
    qToLittleEndian<quint32>(quint32(font->size() - 8), font->header_.data() + 4);

    static std::atomic<int> made{0};
    font->name_ = "lumo-tune-soundfont:" + std::to_string(++made);
    std::lock_guard lock(registryMutex);
    registry().emplace(font->name_, font.get());
    return font;
}

TuneSoundFont::~TuneSoundFont()
{
    std::lock_guard lock(registryMutex);
    registry().erase(name_);
}

qint64 TuneSoundFont::read(qint64 offset, char* out, qint64 count) const
{
    QFile file;
    return read(file, offset, out, count);
}

qint64 TuneSoundFont::read(QFile& file, qint64 offset, char* out, qint64 count) const
{
    qint64 done = 0;
    while (done < count && offset + done < size()) {
        const qint64 at = offset + done;
        qint64 n = 0;
        if (at < header_.size()) {
            n = std::min(count - done, header_.size() - at);
            std::memcpy(out + done, header_.constData() + at, size_t(n));
        } else if (at < prefixSize_) {
            // The samples and the rest before them come from the real file.
            if (!file.isOpen()) {
                file.setFileName(path_);
                if (!openRegularFile(file))
                    break;
            }
            if (!file.seek(at))
                break;
            n = file.read(out + done, std::min(count - done, prefixSize_ - at));
            if (n <= 0)
                break;
        } else {
            n = std::min(count - done, size() - at);
            std::memcpy(out + done, presetData_.constData() + (at - prefixSize_), size_t(n));
        }
        done += n;
    }
    return done;
}

const TuneSoundFont::Callbacks& TuneSoundFont::callbacks()
{
    static const Callbacks c{openFont, readFont, seekFont, tellFont, closeFont};
    return c;
}

} // namespace lumo
