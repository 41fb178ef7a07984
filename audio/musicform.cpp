// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/musicform.h"

#include <array>

namespace lumo {

QString TuneFile(int number)
{
    static const std::array<QString, 8> files = {
        QStringLiteral("/wilucome.mid"),  QStringLiteral("/ballet.mid"),  QStringLiteral("/highreel.mid"),
        QStringLiteral("/furelise2.mid"), QStringLiteral("/duits.mid"),   QStringLiteral("/singingrain.mid"),
        QStringLiteral("/pipeswed.mid"),  QStringLiteral("/cooleys.mid"),
    };
    if (number < 1 || number > int(files.size()))
        return {};
    return files[std::size_t(number - 1)];
}

MusicForm::MusicForm(Runtime& rt, QObject* parent) : QObject(parent), rt_(rt)
{
    setObjectName(QStringLiteral("frmMuziek"));
}

MusicForm::~MusicForm()
{
    unload();
}

void MusicForm::load()
{
    loaded_ = true;
    StartDefaultMusic();
    ToggleMusic();
    ToggleMusic();
}

void MusicForm::unload()
{
    if (!loaded_)
        return;
    loaded_ = false;
    if (rt_.music().playState() == MusicPlayer::Playing)
        rt_.music().stop();
}

// The music lies under the current directory, not beside the program: a
// game started from elsewhere looks for its tunes there.
QString MusicForm::musicPath(const QString& tuneFile) const
{
    return rt_.currentDirectory() + QStringLiteral("/Geluid") + tuneFile;
}

// No repeat count here: the default tune keeps whatever count the player
// has, 20 once a tune has been chosen.
void MusicForm::StartDefaultMusic()
{
    MusicPlayer& player = rt_.music();
    player.setFileName(musicPath(DefaultTuneFile));
    player.play();
}

// A player in any state other than playing or stopped is left alone.
void MusicForm::ToggleMusic()
{
    MusicPlayer& player = rt_.music();
    if (player.playState() == MusicPlayer::Playing) {
        player.stop();
        return;
    }
    if (player.playState() == MusicPlayer::Stopped)
        player.play();
}

int MusicForm::playingTune() const
{
    const MusicPlayer& player = rt_.music();
    if (player.playState() != MusicPlayer::Playing)
        return 0;
    for (int number = 1; number <= 8; ++number)
        if (player.fileName() == musicPath(TuneFile(number)))
            return number;
    return 0;
}

void MusicForm::PlayChosenMusic()
{
    MusicPlayer& player = rt_.music();
    player.stop();
    // A number without a tune keeps the file that was set last, which then
    // plays again.
    bool ok = false;
    const double n = txtMuziek.trimmed().toDouble(&ok);
    for (int number = 1; ok && number <= 8; ++number) {
        if (n == number) {
            player.setFileName(musicPath(TuneFile(number)));
            break;
        }
    }
    player.setRepeatCount(20);
    player.play();
}

} // namespace lumo
