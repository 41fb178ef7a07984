#include "introscreen.h"

#include "app/colors.h"
#include "widgets.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace lumo {

IntroScreen::IntroScreen(Runtime& rt, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint) // a tool window stays out of the task bar
{
    setObjectName(QStringLiteral("frmIntro"));
    setWindowTitle(QString());
    setBackground(this, colors::ScreenGrey);
    setFixedSize(tw(5865), tw(5100));

    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("FrameIntro"));
    frame->setGeometry(twRect(240, 120, 5400, 4770));
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Sunken);
    setBackground(frame, colors::ScreenGrey);

    auto* logo = new Picture(frame, QStringLiteral("imgLogo"));
    logo->setGeometry(twRect(120, 240, 3255, 2175));
    logo->load(QStringLiteral(":/ui/logo.png"));

    auto* title = makeLabel(frame, QStringLiteral("Label1"), QStringLiteral("Lumo"), colors::Red,
                            lumo::font(QStringLiteral("Arial"), 32.25, true));
    title->setGeometry(twRect(3360, 240, 1920, 1605));
    title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    auto* version = makeLabel(frame, QStringLiteral("lblVersion"), QStringLiteral("Versie 1.0"), colors::Blue,
                              lumo::font(QStringLiteral("Arial"), 12, true));
    // Centred in its box, which looks the same as a label sized to its text
    // and centred there, but needs no font before the window is shown.
    version->setGeometry(twRect(3840, 2160, 1125, 285));
    version->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    auto* freeware = makeLabel(frame, QStringLiteral("lblIntro2"), QStringLiteral(" \"FREEWARE\" : gratis te gebruiken."), colors::Blue,
                               lumo::font(QStringLiteral("Arial"), 9.75, true));
    freeware->setGeometry(twRect(480, 3000, 4455, 255));

    auto* hint = makeLabel(frame, QStringLiteral("lblIntro3"),
                           QStringLiteral("KLIK IN HET VOLGENDE SCHERM IN HET MENU OP DE KNOP \"INFO DAVIRO\" "
                                          "VOOR MEER UITLEG."),
                           colors::Blue, lumo::font(QStringLiteral("Arial"), 9.75, true));
    hint->setGeometry(twRect(240, 3480, 5055, 615));
    hint->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    hint->setWordWrap(true);

    auto* thanks = makeLabel(frame, QStringLiteral("lblDank"), QStringLiteral("Met dank aan : All Internet Community - ..."),
                             colors::Red, lumo::font(QStringLiteral("Arial"), 9.75, true));
    thanks->setGeometry(twRect(720, 4200, 4215, 375));

    timer1_ = rt.createTimer(3000);
    timer1_->setHandler([this] {
        if (onTimer)
            onTimer();
    });
    timer1_->setEnabled(true);
}

IntroScreen::~IntroScreen() = default;

void IntroScreen::showCentred()
{
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect r = s->availableGeometry();
        move(r.center() - QPoint(width() / 2, height() / 2));
    }
    show();
}

} // namespace lumo
