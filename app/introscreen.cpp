// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/introscreen.h"

#include "base/colors.h"
#include "base/twipslayout.h"
#include "base/widgets.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace lumo {

// Builds a fixed-size intro window with a sunken frame holding the logo and labels, all placed by
// the TwipsLayout in design units at the given scale, and finally starts a 3000 ms timer.
IntroScreen::IntroScreen(Runtime& rt, double scale, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint) // a tool window stays out of the task bar
{
    setObjectName(QStringLiteral("frmIntro"));
    setWindowTitle(QString());
    setBackground(this, colors::ScreenGrey);
    // A fixed window of the design's size at the given scale.
    auto* layout = new TwipsLayout(this, QSize(5865, 5100), TwipsLayout::Sizing::SizeWindow, scale);

    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("FrameIntro"));
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Sunken);
    // The border width comes from the layout's own scale, so the frame line grows with the rest of
    // the window.
    frame->setLineWidth(penAt(layout->scale(), 1));
    setBackground(frame, colors::ScreenGrey);
    // The frame leaves 225 units free on the right (5865 - 240 - 5400) and 210 below (5100 - 120 -
    // 4770).
    layout->place(frame, 240, 120, 5400, 4770);

    auto* logo = new Picture(frame, QStringLiteral("imgLogo"));
    layout->place(logo, 120, 240, 3255, 2175);
    // The accessible name gives screen readers something to announce for the logo.
    logo->load(QStringLiteral(":/ui/logo.png"));
    logo->setAccessibleName(QStringLiteral("DAVIRO"));

    auto* title = makeLabel(frame, QStringLiteral("Label1"), QStringLiteral("Lumo"), colors::Red,
                            lumo::font(QStringLiteral("Arial"), 32.25, true));
    layout->place(title, 3360, 240, 1920, 1605);
    title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    auto* version = makeLabel(frame, QStringLiteral("lblVersion"), tr("Versie 1.0"), colors::Blue,
                              lumo::font(QStringLiteral("Arial"), 12, true));
    // Centred in its box, which looks the same as a label sized to its text
    // and centred there, but needs no font before the window is shown.
    version->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    layout->place(version, 3840, 2160, 1125, 285);

    auto* freeware = makeLabel(frame, QStringLiteral("lblIntro2"), tr(" \"FREEWARE\" : gratis te gebruiken."),
                               colors::Blue, lumo::font(QStringLiteral("Arial"), 9.75, true));
    layout->place(freeware, 480, 3000, 4455, 255);

    auto* hint = makeLabel(frame, QStringLiteral("lblIntro3"),
                           tr("KLIK IN HET VOLGENDE SCHERM IN HET MENU OP DE KNOP \"INFO DAVIRO\" "
                              "VOOR MEER UITLEG."),
                           colors::Blue, lumo::font(QStringLiteral("Arial"), 9.75, true));
    layout->place(hint, 240, 3480, 5055, 615);
    hint->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    hint->setWordWrap(true);

    auto* thanks = makeLabel(frame, QStringLiteral("lblDank"), tr("Met dank aan : All Internet Community - ..."),
                             colors::Red, lumo::font(QStringLiteral("Arial"), 9.75, true));
    layout->place(thanks, 720, 4200, 4215, 375);

    // timer1_ keeps the timer alive as long as the screen. The handler reads onTimer only when the
    // timer fires, so onTimer may be set after construction, as long as that happens before the
    // first tick.
    timer1_ = rt.createTimer(3000);
    timer1_->setHandler([this] {
        if (onTimer)
            onTimer();
    });
    // The timer is enabled only after its handler is in place.
    timer1_->setEnabled(true);
}

IntroScreen::~IntroScreen() = default;

void IntroScreen::showCentred()
{
    // Without a primary screen the window is shown where it is. Otherwise it is centred in the
    // available area: a 500x400 window on a 1920x1040 area at the origin goes to (959-250,
    // 519-200) = (709, 319).
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect r = s->availableGeometry();
        move(r.center() - QPoint(width() / 2, height() / 2));
    }
    show();
}

} // namespace lumo
