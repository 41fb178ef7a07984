// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/aboutscreen.h"

#include "screens/aboutsettings.h"
#include "base/runtime.h"
#include "base/colors.h"
#include "base/readernotice.h"
#include "base/twips.h"
#include "base/twipslayout.h"
#include "base/widgets.h"

#include <QCloseEvent>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcutEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace lumo {

QString loadAgreementText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QString text = QString::fromUtf8(file.readAll());
    text.remove(QLatin1Char('\r'));
    return text;
}

QPoint fingertip(const QImage& image)
{
    const QImage img = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
        int first = -1;
        int last = -1;
        for (int x = 0; x < img.width(); ++x) {
            if (qAlpha(img.pixel(x, y)) >= 128) {
                if (first < 0)
                    first = x;
                last = x;
            }
        }
        if (first >= 0)
            return QPoint((first + last) / 2, y);
    }
    return QPoint(0, 0);
}

QCursor handCursor(const QString& path)
{
    const QPixmap pixmap(path);
    if (pixmap.isNull())
        return QCursor(Qt::PointingHandCursor);
    const QPoint tip = fingertip(pixmap.toImage());
    return QCursor(pixmap, tip.x(), tip.y());
}

namespace {

QFont labelFont(bool underline)
{
    return lumo::font(QStringLiteral("Arial"), 12, true, underline);
}

QLabel* placeLabel(TwipsLayout& layout, QLabel* l, const QRect& twips)
{
    layout.place(l, twips);
    return l;
}

} // namespace

QString AboutScreen::caption()
{
    return tr("   DAVIRO - Uw partner in educatieve software");
}

QString AboutScreen::wayOut()
{
    return tr(
        "Dit scherm sluit alleen met de knop \"Ik heb de overeenkomst gelezen en ga akkoord\" onderaan, of met "
        "Alt+A.");
}

AboutScreen::AboutScreen(Runtime& rt, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), rt_(rt)
{
    setObjectName(QStringLiteral("frmGebruik"));
    setWindowTitle(caption());
    setAccessibleDescription(wayOut());
    setBackground(this, colors::ScreenGrey);
    resize(tw(ScreenDesignTw.width()), tw(ScreenDesignTw.height()));
    // Drawn up like the main screen; it fills whatever window it gets.
    auto* layout = new TwipsLayout(this, ScreenDesignTw, TwipsLayout::Sizing::FitWindow);

    imgLogo_ = new Picture(this, QStringLiteral("imgLogo"));
    layout->place(imgLogo_, 360, 240, 3240, 2220);
    imgLogo_->load(QStringLiteral(":/ui/logo.png"));
    imgLogo_->setAccessibleName(QStringLiteral("DAVIRO"));

    lblEmail_ = placeLabel(
        *layout, makeLabel(this, QStringLiteral("lblEmail"), tr("E-mail : "), colors::Blue, labelFont(false)),
        QRect(3840, 240, 1095, 375));
    lblMail_ = placeLabel(
        *layout,
        makeLabel(this, QStringLiteral("lblMail"), about::ContactMailAddress, colors::Blue, labelFont(true)),
        QRect(5760, 240, 3255, 375));
    lblWebsite_ = placeLabel(
        *layout, makeLabel(this, QStringLiteral("lblWebsite"), tr("Website : "), colors::Blue, labelFont(false)),
        QRect(3840, 1680, 1455, 375));
    lblURL_ = placeLabel(
        *layout, makeLabel(this, QStringLiteral("lblURL"), about::WebSiteAddress, colors::Blue, labelFont(true)),
        QRect(5760, 1680, 3735, 375));
    lblGebruik_ = placeLabel(*layout,
                             makeLabel(this, QStringLiteral("lblGebruik"), tr("GEBRUIKSOVEREENKOMST"),
                                       colors::Red, lumo::font(QStringLiteral("Arial"), 14.25, true, true)),
                             QRect(360, 2760, 4455, 495));

    Text2_ = new QPlainTextEdit(this);
    Text2_->setObjectName(QStringLiteral("Text2"));
    Text2_->setFont(lumo::font(QStringLiteral("Arial"), 9.75));
    Text2_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text2_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text2_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Text2_->setPlainText(loadAgreementText());
    Text2_->setReadOnly(true);
    // Read-only alone leaves only mouse selection; the keyboard should be
    // able to move through and select the text as well.
    Text2_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Tab goes on to the button; the text is not to be typed in.
    Text2_->setTabChangesFocus(true);
    Text2_->setAccessibleName(lblGebruik_->text());
    QPalette pal = Text2_->palette();
    pal.setColor(QPalette::Base, colors::LightYellow);
    pal.setColor(QPalette::Text, Qt::black);
    Text2_->setPalette(pal);
    layout->place(Text2_, 360, 3360, 11535, 3735);

    // The agreement button keeps the plain grey face of an ordinary button.
    cmdSluit_ = makeButton(this, QStringLiteral("cmdSluit"), tr("Ik heb de overeenkomst gelezen en ga &akkoord"),
                           QColor(0xD4, 0xD0, 0xC8), lumo::font(QStringLiteral("Arial"), 9.75, true));
    // It breaks its long caption over two lines itself (paintWrappedCaption).
    cmdSluit_->setProperty(WrapsCaptionProperty, true);
    layout->place(cmdSluit_, 4680, 7440, 3375, 615);
    connect(cmdSluit_, &QPushButton::clicked, this, &AboutScreen::agreed);
    cmdSluit_->installEventFilter(this);

    curHand_ = handCursor();
    for (QLabel* link : {lblMail_, lblURL_}) {
        link->setCursor(curHand_);
        link->installEventFilter(this);
        // Reached by Tab and opened by Enter or Space; a yellow band shows
        // which link has the focus.
        link->setFocusPolicy(Qt::TabFocus);
        link->setAttribute(Qt::WA_TranslucentBackground, false);
        link->setAttribute(Qt::WA_NoSystemBackground, false);
        QPalette pal = link->palette();
        pal.setColor(QPalette::Window, colors::Yellow);
        link->setPalette(pal);
    }
    // The agreement is what the screen is for: the arrow keys read it.
    Text2_->setFocus(Qt::OtherFocusReason);
}

void AboutScreen::paintWrappedCaption(QPushButton* button)
{
    QStylePainter p(button);
    QStyleOptionButton option;
    option.initFrom(button);
    option.features = QStyleOptionButton::None;
    if (button->isDown())
        option.state |= QStyle::State_Sunken;
    else
        option.state |= QStyle::State_Raised;
    // The face and focus frame as the style draws them, the caption on top.
    p.drawControl(QStyle::CE_PushButtonBevel, option);
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.initFrom(button);
        focus.rect = button->style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, button);
        p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
    QRect area = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    if (button->isDown())
        area.translate(1, 1);
    p.setPen(button->palette().color(QPalette::ButtonText));
    p.drawText(area, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, button->text());
}

void AboutScreen::openMailLink()
{
    rt_.openUrl(about::mailLink(), false);
}

void AboutScreen::openWebLink()
{
    rt_.openUrl(about::WebSiteAddress, true);
}

bool AboutScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == cmdSluit_) {
        // Alt+A agrees at once, as a click does. A button's own shortcut
        // only starts a pressing animation and clicks a tenth of a second
        // later, by which time the player may already have pressed on.
        if (event->type() == QEvent::Shortcut && !static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
            cmdSluit_->click();
            return true;
        }
        // Enter presses the focused button, as Space does.
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                cmdSluit_->click();
                return true;
            }
        }
        // The caption is longer than the button is wide: it wraps onto two
        // lines instead of being cut off at both ends.
        if (event->type() == QEvent::Paint) {
            paintWrappedCaption(cmdSluit_);
            return true;
        }
        return QWidget::eventFilter(watched, event);
    }
    if (watched != lblMail_ && watched != lblURL_)
        return QWidget::eventFilter(watched, event);

    // A click is a press and a release of the left button on the same link,
    // as with a button: pressing on a link and letting go elsewhere opens
    // nothing.
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() == Qt::LeftButton)
            pressedLink_ = watched;
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() != Qt::LeftButton)
            return true;
        const bool click =
            pressedLink_ == watched && static_cast<QWidget*>(watched)->rect().contains(e->position().toPoint());
        pressedLink_ = nullptr;
        if (click) {
            if (watched == lblMail_)
                openMailLink();
            else
                openWebLink();
        }
        return true;
    }
    case QEvent::MouseButtonDblClick:
        // A double click opens its link once, not twice: the second press
        // starts no click.
        pressedLink_ = nullptr;
        return true;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        static_cast<QWidget*>(watched)->setAutoFillBackground(event->type() == QEvent::FocusIn);
        return QWidget::eventFilter(watched, event);
    case QEvent::KeyPress: {
        auto* e = static_cast<QKeyEvent*>(event);
        const bool opens = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space;
        if (!opens || e->isAutoRepeat())
            return QWidget::eventFilter(watched, event);
        if (watched == lblMail_)
            openMailLink();
        else
            openWebLink();
        return true;
    }
    default: return QWidget::eventFilter(watched, event);
    }
}

void AboutScreen::keyPressEvent(QKeyEvent* event)
{
    // Escape closes the game's other screens; here it tells the way out.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        auto* notice = findChild<ReaderNotice*>(QStringLiteral("wayOutNotice"));
        if (!notice)
            notice = new ReaderNotice(this, QStringLiteral("wayOutNotice"));
        notice->say(wayOut());
        rt_.speak(wayOut());
        return;
    }
    QWidget::keyPressEvent(event);
}

void AboutScreen::closeEvent(QCloseEvent* event)
{
    // The screen has no close box and the agreement button is the only way
    // back: a close asked by the window system (Alt+F4, a window-manager
    // menu) would leave the player with no window at all, since the main
    // screen stays hidden. Closing from the program itself goes through.
    if (event->spontaneous()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

} // namespace lumo
