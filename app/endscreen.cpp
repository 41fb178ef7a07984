// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/endscreen.h"

#include "base/colors.h"
#include "base/spoken.h"
#include "base/twips.h"
#include "base/twipslayout.h"
#include "base/widgets.h"
#include "screens/programicon.h"

#include <QLabel>
#include <QRegularExpression>

namespace lumo {

EndScreen::EndScreen(Runtime& rt, const QString& playerName, double scale, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), rt_(rt)
{
    setObjectName(QStringLiteral("frmEinde"));
    setWindowIcon(programIcon());
    setBackground(this, colors::ScreenGrey);
    resize(tw(ScreenDesignTw.width()), tw(ScreenDesignTw.height()));
    // Drawn at the main screen's scale, in the middle of the window.
    auto* layout = new TwipsLayout(this, ScreenDesignTw, TwipsLayout::Sizing::CentreInWindow, scale);

    auto* dragon = new Picture(this, QStringLiteral("imgEinde"));
    layout->place(dragon, 3120, 120, 5775, 5535);

    auto* thanks = makeLabel(this, QStringLiteral("Label2"), tr("Bedankt,"), colors::DarkBlue,
                             lumo::font(QStringLiteral("Arial"), 20.25, true));
    layout->place(thanks, 3960, 5760, 1815, 495);

    lblNaam_ = makeLabel(this, QStringLiteral("lblNaam"), QStringLiteral("vriendje"), colors::Red,
                         lumo::font(QStringLiteral("Arial"), 20.25, true));
    lblNaam_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    const QString sp18(18, QLatin1Char(' ')), sp16(16, QLatin1Char(' ')), sp10(10, QLatin1Char(' '));
    // The caption's runs of blanks were there to start every phrase on a
    // line of its own; with today's fonts a line break says that reliably.
    const QString caption = tr("Vond je het de moeite waard ?") + sp18 + tr("Fijn zo !") + sp16
        + tr("Bedankt voor je moeite en ...") + sp10 + tr("tot een volgende keer !");
    auto* words = makeLabel(this, QStringLiteral("Label1"),
                            caption.split(QRegularExpression(QStringLiteral(" {2,}"))).join(QLatin1Char('\n')),
                            colors::DarkBlue, lumo::font(QStringLiteral("Arial"), 15.75, true));
    words->setWordWrap(true);
    words->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Four lines of this font are a little taller than the designed box.
    layout->place(words, 3960, 6360, 4815, 1455, TwipsLayout::Size::AtLeastTextHeight);

    // The load routine.
    setWindowTitle(QStringLiteral("  ") + ProgramTitle + QStringLiteral("."));
    lblNaam_->setText(playerName.isEmpty() ? QStringLiteral("vriendje") : playerName);
    layout->place(lblNaam_, 5880, 5760, 1590, 480, TwipsLayout::Size::Text);
    // Nothing here takes the focus; a screen reader speaks the window's
    // description when it opens, so the thanks and the name are heard.
    setAccessibleDescription(
        spokenText(thanks->text() + QLatin1Char(' ') + lblNaam_->text() + QLatin1Char('\n') + words->text()));
    dragon->load(programPath(rt_, QStringLiteral("Beeld/draak.gif")));
    dragon->setAccessibleName(tr("draak"));
    rt_.speak(thanks->text() + QLatin1Char(' ') + lblNaam_->text() + QLatin1Char('\n') + words->text(),
              Speaker::Pace::Ordinary);

    timer1_ = rt_.createTimer(3500);
    timer1_->setHandler([this] {
        timer1_->setEnabled(false);
        // With voorlezen on, the goodbye is heard to its end first, but the
        // screen never stays longer than GoodbyeMs.
        if (!rt_.speaking())
            rt_.endProcess();
        else
            goodbye_->setEnabled(true);
    });
    goodbye_ = rt_.createTimer(GoodbyeStepMs);
    goodbye_->setHandler([this] {
        waitedMs_ += GoodbyeStepMs;
        if (!rt_.speaking() || 3500 + waitedMs_ >= GoodbyeMs) {
            goodbye_->setEnabled(false);
            rt_.endProcess();
        }
    });
    timer1_->setEnabled(true);
}

EndScreen::~EndScreen() = default;

} // namespace lumo
