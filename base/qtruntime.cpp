// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/qtruntime.h"

#include "base/spoken.h"
#include "base/twipslayout.h"
#include "base/widgets.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileDialog>
#include <QDir>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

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
    void speak(const QString&) override {}
    void stop() override {}
};

} // namespace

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
}

QtRuntime::~QtRuntime() = default;

std::unique_ptr<Timer> QtRuntime::createTimer(int intervalMs)
{
    return std::make_unique<QtTimer>(intervalMs);
}

BoxAnswer QtRuntime::messageBox(QWidget* parent, const QString& text, const QString& title,
                                BoxButtons buttons, BoxIcon icon)
{
    QMessageBox box(icon == BoxIcon::Information ? QMessageBox::Information : QMessageBox::NoIcon,
                    title, text, QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    nameTextForReaders(box, text);
    keepFromMinimizing(&box);
    // The style's icon keeps its size: it holds no larger picture, and a
    // stretched one would be blurred.
    scaleBox(box, parent);
    if (buttons == BoxButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
    }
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
    QInputDialog dialog(parent);
    keepFromMinimizing(&dialog);
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    nameTextForReaders(dialog, prompt);
    dialog.setInputMode(QInputDialog::TextInput);
    if (!earlier.isEmpty()) {
        // An editable list: the arrows go through the earlier names, the
        // most recent first, and the edit starts empty as the plain box does.
        dialog.setComboBoxItems(earlier);
        dialog.setComboBoxEditable(true);
        if (auto* combo = dialog.findChild<QComboBox*>()) {
            combo->setInsertPolicy(QComboBox::NoInsert);
            combo->setCurrentIndex(-1);
            combo->setEditText(QString());
            combo->setAccessibleName(title);
        }
    }
    dialog.setTextValue(QString());
    scaleBox(dialog, parent);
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
    return QCoreApplication::applicationDirPath();
}

QString QtRuntime::currentDirectory() const
{
    return QDir::currentPath();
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
