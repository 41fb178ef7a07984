// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/qtruntime.h"

#include "base/namebox.h"
#include "base/spoken.h"
#include "base/twipslayout.h"
#include "base/widgets.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDesktopServices>
#include <QFileDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#ifdef Q_OS_LINUX
#include <climits>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace lumo {

namespace {

class QtTimer : public Timer {
public:
    explicit QtTimer(int intervalMs)
    {
        timer_.setInterval(intervalMs);
        QObject::connect(&timer_, &QTimer::timeout, [this] { fire(); });
    }
    void setInterval(int ms) override { timer_.setInterval(ms); }
    int interval() const override { return timer_.interval(); }
    void setEnabled(bool on) override
    {
        if (on && !timer_.isActive())
            timer_.start();
        else if (!on)
            timer_.stop();
    }
    bool isEnabled() const override { return timer_.isActive(); }

private:
    QTimer timer_;
};

// A box speaks as large as the screen it is shown over, up to twice the
// normal size, and never smaller than normal, so a child can read it.
void scaleBox(QDialog& box, const QWidget* parent)
{
    const double factor = boxScale(parent);
    if (factor == 1.0)
        return;
    QFont f = box.font();
    f.setPointSizeF(f.pointSizeF() * factor);
    box.setFont(f);
}

// A screen reader says a box's text by the name of the label that shows
// it (for the name box, as the label of the field): given as drawn, its
// lines would run together, so the name says them with a stop between.
void nameTextForReaders(QDialog& box, const QString& text)
{
    for (QLabel* label : box.findChildren<QLabel*>())
        if (label->text() == text)
            label->setAccessibleName(spokenText(text));
}
class NoVoice : public Speaker {
public:
    bool available() const override { return false; }
    using Speaker::speak;
    void speak(const QString&, Pace) override {}
    void stop() override {}
};
#ifdef Q_OS_LINUX
QByteArray programFolderBytes()
{
    char buffer[PATH_MAX + 1];
    const ssize_t n = ::readlink("/proc/self/exe", buffer, PATH_MAX);
    if (n <= 0)
        return QByteArray();
    const QByteArray exe(buffer, n);
    const qsizetype slash = exe.lastIndexOf('/');
    return slash > 0 ? exe.left(slash) : QByteArray("/");
}

QByteArray currentDirectoryBytes()
{
    char buffer[PATH_MAX + 1];
    return ::getcwd(buffer, sizeof buffer) ? QByteArray(buffer) : QByteArray();
}
#endif

// The whole box on the screen's free area, its buttons too, at any scale:
// as large as its contents need, its font made smaller while that is more
// than the area holds, and moved inside the area. Done once the box is
// shown, since a message box sizes itself then.
void fitOnScreen(QDialog& box)
{
    const QScreen* screen = box.screen();
    if (!screen)
        return;
    // Room for the window manager's frame and title bar.
    constexpr int Border = 4;
    constexpr int TitleBar = 30;
    const QRect area = screen->availableGeometry().adjusted(Border, TitleBar, -Border, -Border);
    auto needed = [&box] {
        if (box.layout())
            box.layout()->activate();
        return box.sizeHint().expandedTo(box.minimumSizeHint());
    };
    QSize need = needed();
    for (int i = 0; i < 16 && (need.width() > area.width() || need.height() > area.height()); ++i) {
        QFont f = box.font();
        if (f.pointSizeF() > 0)
            f.setPointSizeF(std::max(3.0, f.pointSizeF() * 0.85));
        else
            f.setPixelSize(std::max(4, int(f.pixelSize() * 0.85)));
        box.setFont(f);
        need = needed();
    }
    const QSize size = box.size().expandedTo(need).boundedTo(area.size());
    if (box.minimumSize() == box.maximumSize())
        box.setFixedSize(size);
    else {
        box.setMinimumSize(box.minimumSize().boundedTo(size));
        box.resize(size);
    }
    const QRect now = box.geometry();
    const QPoint inside(
        std::clamp(now.left(), area.left(), std::max(area.left(), area.right() - size.width() + 1)),
        std::clamp(now.top(), area.top(), std::max(area.top(), area.bottom() - size.height() + 1)));
    box.move(box.pos() + (inside - now.topLeft()));
}

// Runs `fit` once the box's own loop has shown it.
void fitWhenShown(QDialog& box)
{
    QMetaObject::invokeMethod(
        &box, [&box] { fitOnScreen(box); }, Qt::QueuedConnection);
}

} // namespace

QString folderPathFromBytes(const QByteArray& bytes)
{
    const QString text = QFile::decodeName(bytes);
    if (QFile::encodeName(text) == bytes)
        return text;
#ifdef Q_OS_LINUX
    const int fd = ::open(bytes.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        const QString handle = QStringLiteral("/proc/self/fd/%1").arg(fd);
        if (QFileInfo(handle).isDir())
            return handle;
        ::close(fd);
    }
#endif
    return text;
}

double boxScale(const QWidget* parent)
{
    return std::clamp(TwipsLayout::scaleOf(parent), 1.0, 2.0);
}

QtRuntime::QtRuntime(std::unique_ptr<EffectPlayer> effects, std::unique_ptr<MusicPlayer> music,
                     std::unique_ptr<Speaker> speaker)
    : effects_(std::move(effects)), music_(std::move(music)),
      speaker_(speaker ? std::move(speaker) : std::make_unique<NoVoice>())
{
    randomize();
    // Found once, by the bytes the system gives: the game never changes
    // its folder.
#ifdef Q_OS_LINUX
    const QByteArray program = programFolderBytes();
    programFolder_ = program.isEmpty() ? QCoreApplication::applicationDirPath() : folderPathFromBytes(program);
    const QByteArray current = currentDirectoryBytes();
    currentDirectory_ = current.isEmpty() ? QDir::currentPath() : folderPathFromBytes(current);
#else
    programFolder_ = QCoreApplication::applicationDirPath();
    currentDirectory_ = QDir::currentPath();
#endif
}

QtRuntime::~QtRuntime() = default;

std::unique_ptr<Timer> QtRuntime::createTimer(int intervalMs)
{
    return std::make_unique<QtTimer>(intervalMs);
}

BoxAnswer QtRuntime::messageBox(QWidget* parent, const QString& text, const QString& title, BoxButtons buttons,
                                BoxIcon icon)
{
    QMessageBox box(icon == BoxIcon::Information ? QMessageBox::Information : QMessageBox::NoIcon, title, text,
                    QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    nameTextForReaders(box, text);
    keepFromMinimizing(&box);
    // The style's icon keeps its size: it holds no larger picture, and a
    // stretched one would be blurred.
    scaleBox(box, parent);
    if (buttons == BoxButtons::YesNo || buttons == BoxButtons::YesNoDefaultNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(buttons == BoxButtons::YesNo ? QMessageBox::Yes : QMessageBox::No);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
    }
    fitWhenShown(box);
    const int answer = box.exec();
    if (buttons == BoxButtons::Ok)
        return BoxAnswer::Ok;
    return answer == QMessageBox::Yes ? BoxAnswer::Yes : BoxAnswer::No;
}

QString QtRuntime::inputBox(QWidget* parent, const QString& prompt, const QString& title)
{
    return inputBox(parent, prompt, title, QStringList());
}

QString QtRuntime::inputBox(QWidget* parent, const QString& prompt, const QString& title,
                            const QStringList& earlier)
{
    if (!earlier.isEmpty()) {
        // The earlier players in sight, each a click away; the edit starts
        // empty as the plain box does.
        NameBox box(parent, prompt, title, earlier);
        keepFromMinimizing(&box);
        scaleBox(box, parent);
        fitWhenShown(box);
        if (box.exec() != QDialog::Accepted)
            return QString();
        return box.name();
    }
    QInputDialog dialog(parent);
    keepFromMinimizing(&dialog);
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    nameTextForReaders(dialog, prompt);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextValue(QString());
    scaleBox(dialog, parent);
    fitWhenShown(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.textValue();
}

QString QtRuntime::secretBox(QWidget* parent, const QString& prompt, const QString& title)
{
    QInputDialog dialog(parent);
    keepFromMinimizing(&dialog);
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    nameTextForReaders(dialog, prompt);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextEchoMode(QLineEdit::Password);
    dialog.setTextValue(QString());
    scaleBox(dialog, parent);
    fitWhenShown(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.textValue();
}

QString QtRuntime::saveFileName(QWidget* parent, const QString& title, const QString& suggested,
                                const QString& filter)
{
    return QFileDialog::getSaveFileName(parent, title, suggested, filter);
}

void QtRuntime::randomize()
{
    gen_.seed(static_cast<std::mt19937::result_type>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

float QtRuntime::rnd()
{
    // 24 random bits give every float step in [0, 1) and never 1 itself.
    return static_cast<float>(gen_() >> 8) * (1.0f / 16777216.0f);
}

QString QtRuntime::programFolder() const
{
    return programFolder_;
}

QString QtRuntime::currentDirectory() const
{
    return currentDirectory_;
}

bool QtRuntime::screenReaderRunning() const
{
    // Without the service there is no reader; asking it only when it is
    // there never starts it on a desktop that has none.
    const QString service = QStringLiteral("org.a11y.Bus");
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface() || !bus.interface()->isServiceRegistered(service).value())
        return false;
    QDBusMessage get =
        QDBusMessage::createMethodCall(service, QStringLiteral("/org/a11y/bus"),
                                       QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << QStringLiteral("org.a11y.Status") << QStringLiteral("ScreenReaderEnabled");
    // A service that does not answer soon is taken for one without a reader.
    constexpr int AnswerMs = 1000;
    const QDBusMessage reply = bus.call(get, QDBus::Block, AnswerMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return false;
    return reply.arguments().first().value<QDBusVariant>().variant().toBool();
}

void QtRuntime::openUrl(const QString& url, bool /*newWindow*/)
{
    // Desktop browsers open a handed-over address in a window of their own.
    QDesktopServices::openUrl(QUrl(url, QUrl::TolerantMode));
}

void QtRuntime::endProcess()
{
    std::fflush(nullptr);
    std::_Exit(0);
}

} // namespace lumo
