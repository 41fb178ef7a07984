// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/helpscreen.h"

#include "base/colors.h"
#include "base/twips.h"
#include "base/twipslayout.h"
#include "base/widgets.h"
#include "help/helptext.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace lumo {

namespace {
// The scroll box and both buffers share one size.
constexpr int BoxWidthTw = 8415;
constexpr int BoxHeightTw = 4215;
constexpr double BoxWidthPx = double(BoxWidthTw) / TwipsPerPixel;   // 561
constexpr double BoxHeightPx = double(BoxHeightTw) / TwipsPerPixel; // 281

// The work buffer's font size in points; the lines stand this plus 6
// pixels apart.
constexpr int FontPoints = 12;
constexpr int LineGap = 6;
constexpr int TickMs = 100;
// A pass ends once the top of the last line is this far above the box.
constexpr int PassEndY = -25;

QFont helpFont()
{
    return font(QStringLiteral("Arial"), FontPoints, true);
}

// A buffer that covers the box's device pixels at the screen's scale.
QImage blackImage(QSize boxPixels, qreal dpr)
{
    QImage img(QSize(qRound(boxPixels.width() * dpr), qRound(boxPixels.height() * dpr)), QImage::Format_RGB32);
    img.setDevicePixelRatio(dpr);
    img.fill(Qt::black);
    return img;
}
} // namespace

QString HelpScreen::missingHelpText()
{
    return tr("Oeps! De uitleg (%1) is niet gevonden.").arg(helpFile(currentLanguage()));
}

namespace {
// The help text as a screen reader reads it: one read-only text, its lines
// apart, with a caret that the arrow keys and the reader move over it.
class HelpTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit HelpTextAccessible(HelpFrameBox* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        s.editable = false;
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return box()->caret(); }
    void setCursorPosition(int position) override { box()->setCaret(position); }
    QString text(int startOffset, int endOffset) const override
    {
        return box()->text().mid(startOffset, std::max(0, endOffset - startOffset));
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && box()->accessibleName().isEmpty())
            return HelpScreen::tr("uitleg");
        return QAccessibleWidget::text(t);
    }
    int characterCount() const override { return int(box()->text().size()); }
    // The text scrolls by; no character has a place of its own to point at.
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }

private:
    HelpFrameBox* box() const { return static_cast<HelpFrameBox*>(object()); }
};

QAccessibleInterface* helpTextAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String(HelpFrameBox::staticMetaObject.className()) && object
        && object->isWidgetType())
        return new HelpTextAccessible(static_cast<HelpFrameBox*>(object));
    return nullptr;
}
} // namespace

HelpFrameBox::HelpFrameBox(QWidget* parent, const QString& name) : QWidget(parent)
{
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(helpTextAccessible);
        return true;
    }();
    Q_UNUSED(accessibleInstalled);
    setObjectName(name);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void HelpFrameBox::setImage(const QImage& image)
{
    image_ = image;
    update();
}

void HelpFrameBox::setText(const QString& text)
{
    if (text == text_)
        return;
    const QString old = text_;
    text_ = text;
    caret_ = std::min(caret_, int(text_.size()));
    QAccessibleTextUpdateEvent event(this, 0, old, text_);
    QAccessible::updateAccessibility(&event);
}

void HelpFrameBox::setCaret(int offset)
{
    offset = std::clamp(offset, 0, int(text_.size()));
    if (offset == caret_)
        return;
    caret_ = offset;
    QAccessibleTextCursorEvent event(this, caret_);
    QAccessible::updateAccessibility(&event);
}

void HelpFrameBox::keyPressEvent(QKeyEvent* e)
{
    // The caret goes from line to line as in a text field; a reader says
    // the line it comes to.
    // (A negative start would search from the end.)
    auto startOf = [this](int offset) {
        return offset > 0 ? int(text_.lastIndexOf(QLatin1Char('\n'), offset - 1)) + 1 : 0;
    };
    const int lineStart = startOf(caret_);
    auto endOf = [this](int start) {
        const qsizetype end = text_.indexOf(QLatin1Char('\n'), start);
        return end < 0 ? int(text_.size()) : int(end);
    };
    auto startBefore = [&](int start, int lines) {
        for (int i = 0; i < lines && start > 0; ++i)
            start = startOf(start - 1);
        return start;
    };
    auto startAfter = [&](int start, int lines) {
        for (int i = 0; i < lines; ++i) {
            const int end = endOf(start);
            if (end >= text_.size())
                break;
            start = end + 1;
        }
        return start;
    };
    constexpr int Page = 10;
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    switch (e->key()) {
    case Qt::Key_Up: setCaret(startBefore(lineStart, 1)); break;
    case Qt::Key_Down: setCaret(startAfter(lineStart, 1)); break;
    case Qt::Key_PageUp: setCaret(startBefore(lineStart, Page)); break;
    case Qt::Key_PageDown: setCaret(startAfter(lineStart, Page)); break;
    case Qt::Key_Home: setCaret(ctrl ? 0 : lineStart); break;
    case Qt::Key_End: setCaret(ctrl ? int(text_.size()) : endOf(lineStart)); break;
    default: QWidget::keyPressEvent(e); return;
    }
    e->accept();
}

void HelpFrameBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    p.drawImage(QPointF(0, 0), image_);
}

HelpScreen::HelpScreen(Runtime& rt, double scale, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), rt_(rt)
{
    setObjectName(QStringLiteral("frmHelp"));
    // The game keeps only weak pointers to its help screens; a closed one
    // goes away with its timer.
    setBackground(this, colors::ScreenGrey);
    // The box and the button below it need 561 x 321 pixels at scale 1;
    // the client area gets the whole window size so that nothing is cut
    // off by the window manager's frame.
    layout_ = new TwipsLayout(this, QSize(BoxWidthTw, 4920), TwipsLayout::Sizing::SizeWindow, scale);
    dpr_ = std::max<qreal>(1.0, devicePixelRatioF());

    picEinde = new HelpFrameBox(this, QStringLiteral("picEinde"));
    layout_->place(picEinde, 0, 0, BoxWidthTw, BoxHeightTw);
    picEinde->setImage(blackImage(picEinde->size(), dpr_));
    // The keyboard starts on the text, where a screen reader reads it.
    picEinde->setFocusPolicy(Qt::StrongFocus);
    picEinde->setAccessibleName(tr("uitleg"));

    cmdEinde = makeButton(this, QStringLiteral("cmdEinde"), tr("Sluiten"), colors::Cyan,
                          lumo::font(QStringLiteral("Arial"), 15.75));
    layout_->place(cmdEinde, 3720, 4320, 1215, 495);
    connect(cmdEinde, &QPushButton::clicked, this, &HelpScreen::closeClicked);

    tmrVeld = rt_.createTimer(TickMs);
    tmrVeld->setHandler([this] { scrollTick(); });

    loadScreen();
}

HelpScreen::~HelpScreen() = default;

QImage HelpScreen::frame() const
{
    return picEinde->image();
}

bool HelpScreen::closeButtonShown() const
{
    return !cmdEinde->isHidden();
}

bool HelpScreen::isScrolling() const
{
    return tmrVeld->isEnabled();
}

// Runs when the screen opens and again at the end of every pass.
void HelpScreen::loadScreen()
{
    setWindowTitle(tr("  UITLEG  bij  %1.").arg(ProgramTitle));
    move(layout_->px(3000), layout_->px(2400));
    lineCount_ = 1;
    setUpWorkBuffer();

    // Without its text (missing, unreadable, or nothing in it to read) the
    // screen still opens and says so, and after one pass it offers
    // "Sluiten" as always: an empty text would scroll nothing for ever.
    std::optional<QStringList> lines = loadHelpFile(programPath(rt_, helpFile(currentLanguage())));
    helpLines_ = lines ? std::move(*lines) : QStringList{missingHelpText()};
    lineCount_ = int(helpLines_.size());
    picEinde->setText(helpLines_.join(QLatin1Char('\n')));

    scrollOffset_ = roundHalfEven(BoxHeightPx);
    paintBackBuffer();
    tmrVeld->setInterval(TickMs);
    tmrVeld->setEnabled(true);
    cmdEinde->hide();
}

void HelpScreen::setUpWorkBuffer()
{
    picBuffer = blackImage(picEinde->size(), dpr_);
}

void HelpScreen::paintBackBuffer()
{
    picBackBuffer = blackImage(picEinde->size(), dpr_);
    QPainter p(&picBackBuffer);
    // The bands are laid out in twips.
    p.scale(layout_->scale() / TwipsPerPixel, layout_->scale() / TwipsPerPixel);
    PaintGradient(p, BoxWidthTw, BoxHeightTw);
}

void HelpScreen::beginWorkBuffer(QPainter& p, const QFont& f)
{
    p.begin(&picBuffer);
    // The scroll is drawn in the work buffer's own pixels, the box at the
    // screen's scale.
    p.scale(layout_->scale(), layout_->scale());
    p.setFont(f);
}

void HelpScreen::scrollTick()
{
    // A fresh copy of the background wipes the previous frame.
    picBuffer = picBackBuffer;

    const QFont f = helpFont();
    QPainter p;
    beginWorkBuffer(p, f);
    const QFontMetricsF fm(f, &picBuffer);
    const double ascent = fm.ascent();
    const int spacing = FontPoints + LineGap;
    const int count = lineCount_;
    auto lineTop = [&](int i) { return FontPoints * i + LineGap * i + scrollOffset_; };

    // With thousands of lines only the few near the box can leave a mark;
    // the others are passed over. The reach is generous: a skipped line
    // lies wholly outside the box.
    const double reach = fm.height() + 2 * spacing;
    const int first = int(std::max(1.0, std::ceil((-reach - scrollOffset_) / spacing)));
    const int last = int(std::min<double>(count, std::floor((BoxHeightPx + reach - scrollOffset_) / spacing)));
    auto nearBox = [&](int i) { return i >= first && i <= last; };
    auto lineX = [&](int i) { return BoxWidthPx / 2 - fm.horizontalAdvance(helpLines_.value(i - 1)) / 2; };
    auto drawLine = [&](int i, double x, int y, const QColor& c) {
        p.setPen(c);
        p.drawText(QPointF(x, y + ascent), helpLines_.value(i - 1));
    };

    for (int i = first; i <= std::min(last, count - 1); ++i) {
        const int y = lineTop(i);
        drawLine(i, lineX(i), y, helpLineColor(y));
    }

    if (count >= 1) {
        const int i = count;
        const int y = lineTop(i);
        double x = 0;
        QColor c;
        if (nearBox(i)) {
            x = lineX(i);
            c = helpLineColor(y);
        }
        if (y < PassEndY) {
            // The last line has left the box: start again from the bottom.
            // The reload clears the work buffer, and the rest of this tick
            // goes on with the reloaded state.
            p.end();
            tmrVeld->setEnabled(false);
            loadScreen();
            cmdEinde->show();
            beginWorkBuffer(p, f);
        }
        if (nearBox(i))
            drawLine(i, x, y, c);
    }
    p.end();

    picEinde->setImage(picBuffer);
    --scrollOffset_;
}

void HelpScreen::closeClicked()
{
    tmrVeld->setEnabled(false);
    close();
}

void HelpScreen::keyPressEvent(QKeyEvent* e)
{
    // Escape closes as "Sluiten" does, also before the first pass has
    // ended: a click on the main screen closes it as early. Return presses
    // "Sluiten" once it is offered.
    if (e->key() == Qt::Key_Escape
        || ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && closeButtonShown())) {
        e->accept();
        closeClicked();
        return;
    }
    QWidget::keyPressEvent(e);
}

void HelpScreen::closeEvent(QCloseEvent* e)
{
    // Closing from any side (the button, the main screen, quitting) ends
    // the scroll with the screen.
    tmrVeld->setEnabled(false);
    e->accept();
    Q_EMIT closing(this);
}

} // namespace lumo
