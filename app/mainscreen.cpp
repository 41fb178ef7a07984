// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mainscreen.h"

#include "audio/musicchooser.h"
#include "audio/musicform.h"
#include "base/buttonnames.h"
#include "base/colors.h"
#include "base/language.h"
#include "base/readernotice.h"
#include "base/twips.h"
#include "base/twipslayout.h"
#include "base/widgets.h"
#include "exercise/figurenames.h"
#include "exercise/rules.h"
#include "screens/programicon.h"
#include "screens/settingspanel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace lumo {

namespace {

QWidget* makeRowFrame(QWidget* parent, const QString& name, const QColor& color)
{
    auto* w = new QWidget(parent);
    w->setObjectName(name);
    setBackground(w, color);
    return w;
}

QFont bigButtonFont()
{
    return lumo::font(QStringLiteral("Arial"), 18, true);
}
QFont counterFont()
{
    return lumo::font(QStringLiteral("Arial"), 27.75, true);
}
QFont instructionFont()
{
    return lumo::font(QStringLiteral("Arial"), 15.75, true, true);
}

// What a screen reader says for a countdown; the caption shows the number.
QString secondsLeft(int seconds)
{
    return seconds == 1 ? MainScreen::tr("Nog 1 seconde") : MainScreen::tr("Nog %1 seconden").arg(seconds);
}

// The instructions; without a clock they speak of no time.
QString instruction(Timing timing)
{
    return timing == Timing::GeenTijd ? MainScreen::tr("Rustig aan, en in de juiste volgorde !")
                                      : MainScreen::tr("Zo snel mogelijk en in de juiste volgorde !");
}
QString choiceInstruction(Timing timing)
{
    return timing == Timing::GeenTijd ? MainScreen::tr("Klik ze aan in de juiste volgorde.")
                                      : MainScreen::tr("Klik ze aan voordat de tijd om is.");
}

// The Dutch tip of a menu picture, kept for its translation.
constexpr const char* MenuTipProperty = "lumoMenuTip";

// The time bar's seconds left, for its accessible value.
constexpr const char* SecondsLeftProperty = "lumoSecondsLeft";

// The time bar tells a reader the seconds left, in words and as its value,
// not the share of the time used.
class TimeBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit TimeBarAccessible(QProgressBar* bar) : QAccessibleWidget(bar, QAccessible::ProgressBar) {}

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return widget()->accessibleName();
        return QAccessibleWidget::text(t);
    }
    QVariant currentValue() const override { return widget()->property(SecondsLeftProperty).toInt(); }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return static_cast<QProgressBar*>(widget())->maximum(); }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }
};

// A picture with nothing in it: an answer slot not yet filled.
QString empty()
{
    return MainScreen::tr("leeg");
}

// After a pick the focus stays on the grid; a screen reader hears at once
// which figure went into the answer row and how many places are still free.
QString placesLeft(int left)
{
    if (left <= 0)
        return MainScreen::tr("de rij is vol");
    return left == 1 ? MainScreen::tr("nog 1 plaats vrij") : MainScreen::tr("nog %1 plaatsen vrij").arg(left);
}

void sayPick(QWidget& screen, int slot, const QString& figure, int left)
{
    // A notice of its own for each place: a reader that comes to a notice
    // late reads the words it holds then, so quick picks must not share one.
    const QString name = QStringLiteral("pickNotice%1").arg(slot);
    auto* notice = screen.findChild<ReaderNotice*>(name, Qt::FindDirectChildrenOnly);
    if (!notice)
        notice = new ReaderNotice(&screen, name);
    notice->say(MainScreen::tr("%1 gekozen, %2.").arg(figure, placesLeft(left)));
}

// A screen reader hears the main screen as a window (a plain widget would
// be a nameless "filler"), and the task, grid and answer rows as groups,
// each by its name.
QAccessibleInterface* mainScreenAccessible(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* w = static_cast<QWidget*>(object);
    if (className == QLatin1String(MainScreen::staticMetaObject.className()))
        return new QAccessibleWidget(w, QAccessible::Window);
    const QString name = object->objectName();
    if (name == QLatin1String("prgBar1") && qobject_cast<MainScreen*>(w->parentWidget()))
        if (auto* bar = qobject_cast<QProgressBar*>(w))
            return new TimeBarAccessible(bar);
    const bool row = name == QLatin1String("fraOpdracht") || name == QLatin1String("fraKiezen")
        || name == QLatin1String("fraAntwoord");
    if (row && qobject_cast<MainScreen*>(w->parentWidget()))
        return new QAccessibleWidget(w, QAccessible::Grouping);
    return nullptr;
}
} // namespace

MainScreen::MainScreen(Runtime& rt, ScoreFile& scoreFile, MusicForm* music, PlayerSettings& settings,
                       QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), rt_(rt),
      series_(rt, *this, scoreFile, settings)
{
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(mainScreenAccessible);
        return true;
    }();
    Q_UNUSED(accessibleInstalled);
    setObjectName(QStringLiteral("frmLumo"));
    setWindowTitle(QStringLiteral("- "));
    setWindowIcon(programIcon());
    setBackground(this, colors::ScreenGrey);
    resize(tw(ScreenDesignTw.width()), tw(ScreenDesignTw.height()));
    // The play area fills whatever window the screen gets.
    layout_ = new TwipsLayout(this, ScreenDesignTw, TwipsLayout::Sizing::FitWindow);
    layout_->onRelayout([this] { update(); });

    buildPlayArea();
    buildMenuBar();
    settings_ = new SettingsPanel(this, *layout_, settings);
    if (music)
        chooser_ = new MusicChooser(*music, this, *layout_);
    connect(settings_, &SettingsPanel::sluitenClicked, this, [this] { cmdInstellen_Click(); });
    settings_->setSpeechAvailable(rt_.speechAvailable());
    setUpKeysAndNames();
    // Letters go to the grid's type-ahead; these keys hold Ctrl.
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_T), this), &QShortcut::activated, this,
            &MainScreen::tellTime);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), this), &QShortcut::activated, this,
            &MainScreen::tellScore);
    connect(new QShortcut(QKeySequence(Qt::Key_F10), this), &QShortcut::activated, this, &MainScreen::focusMenu);
    if (chooser_)
        connect(chooser_->okButton(), &QPushButton::clicked, this, [this] { showMusicState(); });
    showMusicState();

    tmrTitel_ = rt_.createTimer(600);
    tmrTitel_->setHandler([this] { tmrTitel_Timer(); });
    tmrTitel_->setEnabled(true);

    // A grid picture the mouse rests on says its name.
    hoverTimer_ = rt_.createTimer(HoverMs);
    hoverTimer_->setHandler([this] {
        hoverTimer_->setEnabled(false);
        if (hovered_ >= 0 && !ui_.fraKiezen->isHidden())
            speakFigure(hovered_);
    });
    // A caption longer than its place takes a smaller font.
    layout_->refitAll();
}

MainScreen::~MainScreen() = default;

void MainScreen::buildPlayArea()
{
    ui_.img01 = new Picture(this, QStringLiteral("img01"));
    ui_.img01->setBorder(true);
    ui_.img01->installEventFilter(this);
    ui_.img02 = new Picture(this, QStringLiteral("img02"));

    ui_.cmdStarten =
        makeButton(this, QStringLiteral("cmdStarten"), tr("Starten"), colors::Yellow, bigButtonFont());
    connect(ui_.cmdStarten, &QPushButton::clicked, this, [this] { series_.cmdStarten_Click(); });

    ui_.lblOpdracht2 = makeLabel(this, QStringLiteral("lblOpdracht2"), instruction(Timing::Gewoon),
                                 colors::Maroon, instructionFont());
    ui_.lblOpdracht = makeLabel(this, QStringLiteral("lblOpdracht"), tr("Onthoud deze figuren "), colors::Navy,
                                instructionFont());

    ui_.fraOpdracht = makeRowFrame(this, QStringLiteral("fraOpdracht"), colors::LightGreen);
    for (int i = 0; i < MaxFigures; ++i)
        ui_.imgOpdracht[i] = new Picture(ui_.fraOpdracht, QStringLiteral("imgOpdracht_%1").arg(i));
    ui_.shpOpdracht = new Shape(this, QStringLiteral("shpOpdracht"), colors::Outline, 10);

    ui_.lblTijd = makeLabel(this, QStringLiteral("lblTijd"), QStringLiteral("0"), colors::DarkRed, counterFont());

    ui_.cmdStarten2 =
        makeButton(this, QStringLiteral("cmdStarten2"), tr("Starten"), colors::Yellow, bigButtonFont());
    connect(ui_.cmdStarten2, &QPushButton::clicked, this, [this] { series_.cmdStarten2_Click(); });

    ui_.cmdOpnieuw =
        makeButton(this, QStringLiteral("cmdOpnieuw"), tr("Nog eens"), colors::Green, bigButtonFont());
    connect(ui_.cmdOpnieuw, &QPushButton::clicked, this, [this] { series_.cmdOpnieuw_Click(); });

    ui_.lblOpdracht3 = makeLabel(this, QStringLiteral("lblOpdracht3"), choiceInstruction(Timing::Gewoon),
                                 colors::Navy, instructionFont());

    ui_.prgBar1 = new QProgressBar(this);
    ui_.prgBar1->setObjectName(QStringLiteral("prgBar1"));
    ui_.prgBar1->setTextVisible(false);
    ui_.prgBar1->setMinimum(0);
    ui_.prgBar1->setMaximum(10);

    ui_.lblTijd2 = makeLabel(this, QStringLiteral("lblTijd2"), QString(), colors::DarkRed, counterFont());

    ui_.fraKiezen = makeRowFrame(this, QStringLiteral("fraKiezen"), colors::LightYellow);
    for (int k = 0; k < 25; ++k) {
        ui_.imgKiezen[k] = new Picture(ui_.fraKiezen, QStringLiteral("imgKiezen_%1").arg(k));
        ui_.imgKiezen[k]->setCursor(Qt::PointingHandCursor);
        // A click on a grid picture is the series' to judge (Series::imgKiezen_Click
        // in exercise/series.cpp); this screen only shows the answer it gets.
        connect(ui_.imgKiezen[k], &Picture::clicked, this, [this, k] { series_.imgKiezen_Click(k); });
    }
    ui_.shpKiezen = new Shape(this, QStringLiteral("shpKiezen"), colors::Outline, 8);

    ui_.fraAntwoord = makeRowFrame(this, QStringLiteral("fraAntwoord"), colors::LightGreen);
    for (int i = 0; i < MaxFigures; ++i)
        ui_.imgAntwoord[i] = new Picture(ui_.fraAntwoord, QStringLiteral("imgAntwoord_%1").arg(i));
    ui_.shpAntwoord = new Shape(this, QStringLiteral("shpAntwoord"), colors::Outline, 10);

    ui_.cmdControleer =
        makeButton(this, QStringLiteral("cmdControleer"), tr("Juist ?"), colors::Yellow, bigButtonFont());
    connect(ui_.cmdControleer, &QPushButton::clicked, this, [this] { series_.cmdControleer_Click(); });

    ui_.imgControle = new Picture(this, QStringLiteral("imgControle"));

    const QFont scoreCaption = lumo::font(QStringLiteral("Arial"), 15.75, true);
    ui_.lbl1 = makeLabel(this, QStringLiteral("lbl1"), tr("Je punten :"), colors::Blue, scoreCaption);
    ui_.lblScore =
        makeLabel(this, QStringLiteral("lblScore"), QStringLiteral("0"), colors::DarkRed, counterFont());
    ui_.lbl2 = makeLabel(this, QStringLiteral("lbl2"), tr("Oefening :"), colors::Blue, scoreCaption);
    ui_.lblMaxScore =
        makeLabel(this, QStringLiteral("lblMaxScore"), QStringLiteral("0"), colors::DarkRed, counterFont());

    ui_.imgGoed = new Picture(this, QStringLiteral("imgGoed"));
    ui_.imgGoed->load(QStringLiteral(":/ui/mark-right.png"));
    ui_.imgFout = new Picture(this, QStringLiteral("imgFout"));
    ui_.imgFout->load(QStringLiteral(":/ui/mark-wrong.png"));

    // Where everything stands, in twips.
    using Size = TwipsLayout::Size;
    struct Spot {
        QWidget* control;
        int left, top, width, height;
        Size size = Size::Design;
    };
    const Spot spots[] = {
        {ui_.img01, 0, 0, 12015, 8415},
        {ui_.img02, 5400, 0, 6495, 6135},
        {ui_.cmdStarten, 4800, 120, 1575, 735},
        // The instructions are sized to their text.
        {ui_.lblOpdracht2, 240, 120, 0, 0, Size::Text},
        {ui_.lblOpdracht, 240, 480, 0, 0, Size::Text},
        {ui_.fraOpdracht, 360, 1080, 3735, 855},
        // The outlines lie outside their frames: the pictures stand only 120
        // twips in from a frame's edge, and an outline over it would cover them.
        {ui_.shpOpdracht, 360 - RowOutlineTw, 1080 - RowOutlineTw, 3735 + 2 * RowOutlineTw,
         855 + 2 * RowOutlineTw},
        // The countdowns are a little wider than drawn up: "10" in their
        // font needs a pixel more than 615 twips at some scales.
        {ui_.lblTijd, 4440, 1200, 735, 615},
        {ui_.cmdStarten2, 1080, 2160, 1575, 735},
        {ui_.cmdOpnieuw, 840, 2160, 2055, 735},
        {ui_.lblOpdracht3, 240, 2160, 0, 0, Size::Text},
        {ui_.prgBar1, 360, 2760, 2775, 495},
        {ui_.lblTijd2, 3360, 2640, 735, 615},
        {ui_.fraKiezen, 360, 3480, 3735, 3735},
        {ui_.shpKiezen, 360 - GridOutlineTw, 3480 - GridOutlineTw, 3735 + 2 * GridOutlineTw,
         3735 + 2 * GridOutlineTw},
        {ui_.fraAntwoord, 4800, 6360, 3735, 855},
        {ui_.shpAntwoord, 4800 - RowOutlineTw, 6360 - RowOutlineTw, 3735 + 2 * RowOutlineTw,
         855 + 2 * RowOutlineTw},
        {ui_.cmdControleer, 5760, 7440, 1575, 735},
        {ui_.imgControle, 7800, 7440, 735, 735},
        {ui_.lbl1, 9000, 7320, 1815, 375},
        // Room for a score of three digits; the label is as tall as designed.
        {ui_.lblScore, 10800, 7080, 1200, 615},
        {ui_.lbl2, 9000, 7920, 1695, 375},
        {ui_.lblMaxScore, 10800, 7680, 735, 615},
        {ui_.imgGoed, 1440, 8880, 480, 480},
        {ui_.imgFout, 840, 8880, 480, 480},
    };
    for (const Spot& s : spots)
        layout_->place(s.control, s.left, s.top, s.width, s.height, s.size);

    // The figures of the rows and the grid stand 720 twips apart inside
    // their frames, each 615 square.
    for (int i = 0; i < MaxFigures; ++i) {
        layout_->place(ui_.imgOpdracht[i], 120 + 720 * i, 120, 615, 615);
        layout_->place(ui_.imgAntwoord[i], 120 + 720 * i, 120, 615, 615);
    }
    for (int k = 0; k < 25; ++k)
        layout_->place(ui_.imgKiezen[k], 120 + 720 * (k % 5), 120 + 720 * (k / 5), 615, 615);

    ui_.imgGoed->hide();
    ui_.imgFout->hide();
    ui_.img02->hide();

    // The buttons lie above every label, picture and the time bar of the
    // play area: an instruction sized to its text reaches under "Nog eens",
    // and the bar under its lower edge, at the end of a series.
    for (QPushButton* b : {ui_.cmdStarten, ui_.cmdStarten2, ui_.cmdOpnieuw, ui_.cmdControleer})
        b->raise();
}

void MainScreen::buildMenuBar()
{
    ui_.shp1 = new Shape(this, QStringLiteral("shp1"), Qt::black, 1, colors::LightYellow);
    layout_->place(ui_.shp1, 240, 7440, 5175, 855);

    struct MenuButton {
        Picture** target;
        const char* name;
        int left;
        const char* tip;
        const char* picture;
        void (MainScreen::*click)();
    };
    const MenuButton buttons[] = {
        {&ui_.imgInfo, "imgInfo", 360, QT_TR_NOOP("Over DAVIRO"), "menu-info", &MainScreen::imgInfo_Click},
        {&ui_.imgMuziek, "imgMuziek", 1080, QT_TR_NOOP("MUZIEK : aan / uit"), "menu-music",
         &MainScreen::imgMuziek_Click},
        {&ui_.imgMuziek2, "imgMuziek2", 1800, QT_TR_NOOP("ACHTERGRONDMUZIEK : maak je keuze"),
         "menu-music-choice", &MainScreen::imgMuziek2_Click},
        {&ui_.imgHelp, "imgHelp", 2520, QT_TR_NOOP("HELP : Uitleg"), "menu-help", &MainScreen::imgHelp_Click},
        {&ui_.imgInstellen, "imgInstellen", 3240, QT_TR_NOOP("INSTELLINGEN"), "menu-settings",
         &MainScreen::imgInstellen_Click},
        {&ui_.imgVoortgang, "imgVoortgang", 3960, QT_TR_NOOP("Mijn voortgang"), "menu-progress",
         &MainScreen::imgVoortgang_Click},
        {&ui_.imgSluiten, "imgSluiten", 4680, QT_TR_NOOP("AFSLUITEN"), "menu-quit",
         &MainScreen::imgSluiten_Click},
    };
    for (const MenuButton& b : buttons) {
        auto* p = new Picture(this, QString::fromLatin1(b.name));
        layout_->place(p, b.left, 7560, 630, 630);
        p->setToolTip(tr(b.tip));
        p->setProperty(MenuTipProperty, QByteArray(b.tip));
        p->load(QStringLiteral(":/ui/%1.png").arg(QLatin1String(b.picture)));
        p->setCursor(Qt::PointingHandCursor);
        const auto click = b.click;
        connect(p, &Picture::clicked, this, [this, click] { (this->*click)(); });
        *b.target = p;
    }
}

QString MainScreen::figurePath(const QString& figure) const
{
    return programPath(rt_, QStringLiteral("Beeld/beeld") + figure + QStringLiteral(".ico"));
}

void MainScreen::setUpKeysAndNames()
{
    // The names lie beside the figure files, so that a figure and its name
    // change together.
    figureNames_ = loadFigureNames(programPath(rt_, figureNamesFile(currentLanguage())));

    const std::array<Picture*, 7> menu{ui_.imgInfo,      ui_.imgMuziek,    ui_.imgMuziek2, ui_.imgHelp,
                                       ui_.imgInstellen, ui_.imgVoortgang, ui_.imgSluiten};
    // The music picture is on while the music plays.
    ui_.imgMuziek->setCheckable(true);
    for (Picture* p : menu) {
        p->setButton(true);
        // Reached by Tab; a mouse click on the menu leaves the focus in the
        // game.
        p->setFocusPolicy(Qt::TabFocus);
        p->setAccessibleName(p->toolTip());
        p->setProperty(ButtonNames::SayNameProperty, true);
    }
    for (Picture* p : ui_.imgKiezen) {
        p->setButton(true);
        p->setAccessibleName(empty());
        p->installEventFilter(this);
    }
    makeGridTabStop(0);

    // The task and the answer rows take the focus, so that a screen reader
    // reads them: the task when it appears, either one again by Tab.
    ui_.fraOpdracht->setFocusPolicy(Qt::TabFocus);
    ui_.fraAntwoord->setFocusPolicy(Qt::TabFocus);
    addFocusRing(ui_.fraOpdracht);
    addFocusRing(ui_.fraAntwoord);

    // Tab: in reading order, the first "Starten", the task, the second
    // "Starten", the grid, the answer, "Juist ?", "Nog eens", then the menu;
    // the settings panel and the tune chooser, when open, come after it.
    // While an exercise runs, Tab passes the menu by (focusNextPrevChild).
    std::vector<QWidget*> order{ui_.cmdStarten, ui_.fraOpdracht, ui_.cmdStarten2};
    order.insert(order.end(), ui_.imgKiezen.begin(), ui_.imgKiezen.end());
    order.insert(order.end(), {ui_.fraAntwoord, ui_.cmdControleer, ui_.cmdOpnieuw});
    order.insert(order.end(), menu.begin(), menu.end());
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    for (Picture* p : ui_.imgOpdracht)
        p->setAccessibleName(empty());
    for (Picture* p : ui_.imgAntwoord)
        p->setAccessibleName(empty());
    showNames();
    showAnswerName();
    ui_.lblTijd->setAccessibleName(secondsLeft(0));
    // The caption scrolls a step every 600 ms; a screen reader should hear
    // the game's title, not a new name each time.
    setAccessibleName(ProgramTitle);
}

void MainScreen::showNames()
{
    ui_.img01->setAccessibleName(tr("achtergrond"));
    ui_.img02->setAccessibleName(tr("draak"));
    ui_.imgGoed->setAccessibleName(tr("goed"));
    ui_.imgFout->setAccessibleName(tr("fout"));
    ui_.fraOpdracht->setAccessibleName(tr("opdracht"));
    ui_.fraKiezen->setAccessibleName(tr("figuren"));
    ui_.fraKiezen->setAccessibleDescription(tr("5 rijen van 5 figuren"));
}

void MainScreen::showTexts()
{
    ui_.cmdStarten->setText(tr("Starten"));
    ui_.cmdStarten2->setText(tr("Starten"));
    ui_.cmdOpnieuw->setText(tr("Nog eens"));
    ui_.cmdControleer->setText(tr("Juist ?"));
    ui_.lblOpdracht->setText(tr("Onthoud deze figuren "));
    ui_.lblOpdracht2->setText(instruction(series_.timing()));
    ui_.lblOpdracht3->setText(choiceInstruction(series_.timing()));
    ui_.lbl1->setText(tr("Je punten :"));
    ui_.lbl2->setText(tr("Oefening :"));
    for (Picture* p : menuPictures()) {
        p->setToolTip(tr(p->property(MenuTipProperty).toByteArray().constData()));
        p->setAccessibleName(p->toolTip());
    }
    // A figure is called by its name in the language, and found by its
    // first letter in it.
    figureNames_ = loadFigureNames(programPath(rt_, figureNamesFile(currentLanguage())));
    showNames();
    showAnswerName();
    settings_->showTexts();
    if (chooser_)
        chooser_->showTexts();
    layout_->refitAll();
}

QString MainScreen::figureName(const QString& figure) const
{
    bool ok = false;
    const int n = figure.toInt(&ok);
    if (!ok || n < 0 || n > 24)
        return empty();
    return figureNames_[std::size_t(n)];
}

int MainScreen::gridIndexOf(const QObject* o) const
{
    for (int k = 0; k < 25; ++k)
        if (ui_.imgKiezen[k] == o)
            return k;
    return -1;
}

void MainScreen::makeGridTabStop(int k)
{
    // Only one grid picture is in the Tab chain; the others still take the
    // focus from a click, and then become the grid's stop.
    for (int i = 0; i < 25; ++i)
        ui_.imgKiezen[i]->setFocusPolicy(i == k ? Qt::StrongFocus : Qt::ClickFocus);
    gridTabStop_ = k;
}

void MainScreen::focusGridPicture(int k)
{
    makeGridTabStop(k);
    ui_.imgKiezen[k]->setFocus(Qt::OtherFocusReason);
}

void MainScreen::typeAhead(const QString& letter, int from)
{
    for (int step = 1; step <= 25; ++step) {
        const int k = (from + step) % 25;
        const QString name = figureName(ui_.imgKiezen[k]->tag);
        if (name != empty() && name.startsWith(letter, Qt::CaseInsensitive)) {
            focusGridPicture(k);
            return;
        }
    }
}

std::array<Picture*, 7> MainScreen::menuPictures() const
{
    return {ui_.imgInfo,      ui_.imgMuziek,    ui_.imgMuziek2, ui_.imgHelp,
            ui_.imgInstellen, ui_.imgVoortgang, ui_.imgSluiten};
}

bool MainScreen::exerciseRuns() const
{
    return series_.phase() == Phase::Memorize || series_.phase() == Phase::Choice;
}

bool MainScreen::focusNextPrevChild(bool next)
{
    // While an exercise runs, Tab goes round the play area (and a panel the
    // child opened) and passes the menu by: a blind child would otherwise
    // leave the exercise for a screen that is not easily left. From the
    // menu, reached by its own key, Tab goes on through it.
    const auto menu = menuPictures();
    const bool inMenu = std::find(menu.begin(), menu.end(), focusWidget()) != menu.end();
    for (Picture* p : menu)
        p->setFocusPolicy(!exerciseRuns() || inMenu ? Qt::TabFocus : Qt::NoFocus);
    return QWidget::focusNextPrevChild(next);
}

void MainScreen::focusMenu()
{
    ui_.imgInfo->setFocus(Qt::ShortcutFocusReason);
}

void MainScreen::notice(const QString& name, const QString& text, bool speak)
{
    auto* n = findChild<ReaderNotice*>(name, Qt::FindDirectChildrenOnly);
    if (!n)
        n = new ReaderNotice(this, name);
    n->say(text);
    if (speak)
        rt_.speak(text);
}

void MainScreen::tellReader(const QString& text)
{
    notice(QStringLiteral("gameNotice"), text, false);
}

void MainScreen::tellTime()
{
    const SeriesState& s = series_.state();
    QString told = tr("Er loopt nu geen tijd.");
    if (exerciseRuns() && series_.timing() == Timing::GeenTijd)
        told = tr("Je hebt alle tijd.");
    else if (series_.phase() == Phase::Memorize)
        told = secondsLeft(memorizeTime(series_.timing()) - s.MemorizeSeconds);
    else if (series_.phase() == Phase::Choice)
        told = secondsLeft(std::max(0, s.TimeLeft));
    if (!told.endsWith(QLatin1Char('.')))
        told += QLatin1Char('.');
    notice(QStringLiteral("askedNotice"), told, true);
}

void MainScreen::tellScore()
{
    const SeriesState& s = series_.state();
    // The exercise being played; once checked, the last one.
    const int exercise = exerciseRuns() || s.ExercisesDone == 0 ? s.ExercisesDone + 1 : s.ExercisesDone;
    const QString points = s.Score == 1 ? tr("1 punt") : tr("%1 punten").arg(s.Score);
    notice(QStringLiteral("askedNotice"),
           tr("Je hebt %1. Oefening %2 van %3.").arg(points).arg(exercise).arg(s.txtAantalOef), true);
}

QPushButton* MainScreen::phaseButton() const
{
    for (QPushButton* b : {ui_.cmdStarten, ui_.cmdStarten2, ui_.cmdControleer, ui_.cmdOpnieuw})
        if (!b->isHidden() && b->isEnabled())
            return b;
    return nullptr;
}

void MainScreen::keyPressEvent(QKeyEvent* e)
{
    // The keys that reach the screen are those the focused control did not
    // take for itself.
    QWidget* focus = focusWidget();
    const bool plain = (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (!plain) {
        QWidget::keyPressEvent(e);
        return;
    }

    const int k = gridIndexOf(focus);
    const bool letterCase = (e->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) == Qt::NoModifier;
    if (k >= 0 && letterCase && e->text().size() == 1 && e->text().at(0).isLetter()) {
        typeAhead(e->text(), k);
        e->accept();
        return;
    }
    if (k >= 0) {
        int row = k / 5;
        int column = k % 5;
        bool moves = true;
        switch (e->key()) {
        case Qt::Key_Left: column = std::max(0, column - 1); break;
        case Qt::Key_Right: column = std::min(4, column + 1); break;
        case Qt::Key_Up: row = std::max(0, row - 1); break;
        case Qt::Key_Down: row = std::min(4, row + 1); break;
        case Qt::Key_Home: column = 0; break;
        case Qt::Key_End: column = 4; break;
        default: moves = false;
        }
        if (moves) {
            focusGridPicture(row * 5 + column);
            e->accept();
            return;
        }
    }

    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        // A focused button, option or check box takes Return as Space;
        // elsewhere Return presses the big button of the phase.
        auto* b = qobject_cast<QAbstractButton*>(focus);
        if (!b || !isAncestorOf(b) || b->isHidden())
            b = phaseButton();
        if (b && b->isEnabled() && !e->isAutoRepeat())
            b->click();
        e->accept();
        return;
    }
    case Qt::Key_Escape:
        // The tune chooser and the settings panel close as their own buttons
        // close them, the one that holds the focus first; with neither open,
        // the help screens close, as a click on the background closes them.
        if (chooser_ && !chooser_->isHidden() && !settings_->holds(focus))
            chooser_->okButton()->click();
        else if (settings_->isShown())
            settings_->sluitenButton()->click();
        else
            Background_Click();
        e->accept();
        return;
    default: QWidget::keyPressEvent(e);
    }
}

void MainScreen::Load()
{
    titleText_ = QString(30, QLatin1Char(' ')) + ProgramTitle;
    series_.Load();
}

void MainScreen::tmrTitel_Timer()
{
    if (!titleText_.isEmpty())
        titleText_ = titleText_.mid(1) + titleText_.left(1);
    setWindowTitle(titleText_);
}

bool MainScreen::isBackgroundAt(QPoint p) const
{
    QWidget* hit = childAt(p);
    if (!hit)
        return true;
    if (hit != ui_.img01)
        return false;
    // The menu bar's shape and the lines lie over the background picture
    // but take no clicks of their own.
    if (ui_.shp1->isVisible() && ui_.shp1->geometry().contains(p))
        return true;
    const QPoint corner = layout_->toWindow(QPoint(12000, 8400));
    const QPoint origin = layout_->origin();
    const int reach = std::max(1, lineWidth() / 2);
    const bool onLine1 = std::abs(p.y() - corner.y()) <= reach && p.x() >= origin.x() && p.x() <= corner.x();
    const bool onLine2 = std::abs(p.x() - corner.x()) <= reach && p.y() >= origin.y() && p.y() <= corner.y();
    return onLine1 || onLine2;
}

void MainScreen::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton && isBackgroundAt(e->position().toPoint()))
        Background_Click();
    QWidget::mousePressEvent(e);
}

void MainScreen::speakFigure(int k)
{
    const QString name = ui_.imgKiezen[k]->accessibleName();
    if (name != empty() && !quietFocus_)
        rt_.speakName(name);
}

bool MainScreen::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::FocusIn) {
        const int k = gridIndexOf(watched);
        if (k >= 0) {
            makeGridTabStop(k);
            // Reached by the keyboard: Tab or the arrows. A click picks the
            // picture, and a window coming back to the front repeats nothing.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
            if (reason != Qt::MouseFocusReason && reason != Qt::ActiveWindowFocusReason
                && reason != Qt::PopupFocusReason)
                speakFigure(k);
        }
    }
    if (e->type() == QEvent::Enter || e->type() == QEvent::Leave) {
        const int k = gridIndexOf(watched);
        if (k >= 0) {
            hovered_ = e->type() == QEvent::Enter ? k : -1;
            hoverTimer_->setEnabled(false);
            hoverTimer_->setEnabled(hovered_ >= 0);
        }
    }
    if (watched == ui_.img01 && e->type() == QEvent::MouseButtonPress) {
        auto* me = static_cast<QMouseEvent*>(e);
        const QPoint p = ui_.img01->mapTo(this, me->position().toPoint());
        if (me->button() == Qt::LeftButton && isBackgroundAt(p))
            Background_Click();
    }
    return QWidget::eventFilter(watched, e);
}

int MainScreen::lineWidth() const
{
    return penAt(layout_->scale(), 2);
}

void MainScreen::Background_Click()
{
    Q_EMIT backgroundClicked();
}

void MainScreen::paintEvent(QPaintEvent*)
{
    // The two grey lines that mark off the play area.
    QPainter p(this);
    p.setPen(QPen(colors::LineGrey, lineWidth()));
    const QPoint origin = layout_->origin();
    const QPoint corner = layout_->toWindow(QPoint(12000, 8400));
    p.drawLine(origin.x(), corner.y(), corner.x(), corner.y());
    p.drawLine(corner.x(), corner.y(), corner.x(), origin.y());
}

void MainScreen::imgInfo_Click()
{
    Q_EMIT aboutRequested();
}

void MainScreen::imgMuziek_Click()
{
    Q_EMIT musicToggleRequested();
    showMusicState();
}

void MainScreen::showMusicState()
{
    ui_.imgMuziek->setChecked(rt_.music().playState() == MusicPlayer::Playing);
    if (chooser_)
        chooser_->showPlaying();
}

void MainScreen::imgMuziek2_Click()
{
    if (!ui_.imgMuziek2->isEnabled() || !chooser_)
        return;
    chooser_->open(ui_.imgMuziek2);
}

void MainScreen::imgHelp_Click()
{
    Q_EMIT helpRequested();
}

void MainScreen::imgVoortgang_Click()
{
    Q_EMIT progressRequested();
}

void MainScreen::imgInstellen_Click()
{
    series_.stopTimers();
    // A voice that could not be loaded after all is found out by now.
    settings_->setSpeechAvailable(rt_.speechAvailable());
    settings_->show();
}

void MainScreen::cmdInstellen_Click()
{
    // The panel has already hidden itself; a new series starts with the
    // settings as they now stand, whether or not any was changed.
    Load();
}

void MainScreen::imgSluiten_Click()
{
    Q_EMIT quitRequested();
}

void MainScreen::closeFromQuit()
{
    quitting_ = true;
    tmrTitel_->setEnabled(false);
    series_.stopTimers();
    close();
}

void MainScreen::holdExercise(Series::Hold why, bool held)
{
    series_.setHeld(why, held);
}

void MainScreen::changeEvent(QEvent* e)
{
    // A minimized game waits: no countdown runs out and no box pops up
    // while the child cannot see the screen.
    if (e->type() == QEvent::WindowStateChange)
        series_.setHeld(Series::Hold::Minimized, isMinimized());
    if (e->type() == QEvent::LanguageChange)
        showTexts();
    QWidget::changeEvent(e);
}

void MainScreen::closeEvent(QCloseEvent* e)
{
    // The window manager's close button or Alt+F4 leaves the way the quit
    // picture does, so the player is never left without a window. (Qt skips
    // the close that the quit routine asks for while this one is running,
    // so this event decides for both.)
    if (!quitting_)
        imgSluiten_Click();
    e->setAccepted(quitting_);
}

// How the series shows itself on this screen.

QString MainScreen::playerName() const
{
    return playerName_;
}

void MainScreen::setPlayerName(const QString& name)
{
    if (name == playerName_)
        return;
    playerName_ = name;
    Q_EMIT playerNameChanged(name);
}

void MainScreen::showBackground(int number)
{
    ui_.img01->load(programPath(rt_, QStringLiteral("Beeld/magie%1.jpg").arg(number)));
    ui_.img01->show();
    ui_.img02->load(programPath(rt_, QStringLiteral("Beeld/draak.gif")));
    ui_.img02->hide();
}

void MainScreen::releaseFocus(std::initializer_list<QWidget*> going)
{
    // Qt would pass the focus on to the next control, often a menu
    // picture, which a reader (and voorlezen) would then name for nothing:
    // the phase that follows puts the focus where it belongs.
    QWidget* f = focusWidget();
    for (QWidget* w : going)
        if (f && (f == w || w->isAncestorOf(f))) {
            f->clearFocus();
            return;
        }
}

void MainScreen::ResetRoundDisplay()
{
    releaseFocus(
        {ui_.fraOpdracht, ui_.fraAntwoord, ui_.fraKiezen, ui_.cmdControleer, ui_.cmdStarten2, ui_.cmdOpnieuw});
    for (QWidget* w : std::initializer_list<QWidget*>{
             ui_.imgControle, ui_.lblTijd, ui_.prgBar1, ui_.lblTijd2, ui_.lblOpdracht, ui_.lblOpdracht2,
             ui_.lblOpdracht3, ui_.lbl1, ui_.lbl2, ui_.lblScore, ui_.lblMaxScore, ui_.shpOpdracht,
             ui_.shpAntwoord, ui_.shpKiezen, ui_.fraOpdracht, ui_.fraAntwoord, ui_.fraKiezen})
        w->hide();
    for (QPushButton* b : {ui_.cmdControleer, ui_.cmdStarten2, ui_.cmdOpnieuw}) {
        b->hide();
        b->setEnabled(false);
    }
}

void MainScreen::showLevel(const LevelInfo& level)
{
    ui_.lblTijd2->setText(QString::number(level.choiceTime));
    ui_.lblTijd2->setAccessibleName(secondsLeft(level.choiceTime));
    ui_.prgBar1->setAccessibleName(secondsLeft(level.choiceTime));
    ui_.prgBar1->setProperty(SecondsLeftProperty, level.choiceTime);
    layout_->setLeft(ui_.lblTijd2, level.choiceLabelLeft);
    ui_.prgBar1->setMaximum(level.choiceTime);
    layout_->setWidth(ui_.prgBar1, level.barWidth);
}

void MainScreen::showStartButton(bool shown)
{
    if (!shown)
        releaseFocus({ui_.cmdStarten});
    ui_.cmdStarten->setVisible(shown);
    ui_.cmdStarten->setEnabled(shown);
    if (shown)
        ui_.cmdStarten->setFocus(Qt::OtherFocusReason);
    else
        ui_.img01->hide();
}

void MainScreen::showTaskFrames(const LevelInfo& level)
{
    ui_.lblOpdracht2->setText(instruction(series_.timing()));
    layout_->refit(ui_.lblOpdracht2);
    rt_.speak(ui_.lblOpdracht2->text() + QLatin1Char('\n') + ui_.lblOpdracht->text());
    for (QWidget* w : std::initializer_list<QWidget*>{ui_.img02, ui_.lblOpdracht, ui_.lblOpdracht2, ui_.lbl1,
                                                      ui_.lbl2, ui_.lblScore, ui_.lblMaxScore})
        w->show();

    for (QWidget* w : std::initializer_list<QWidget*>{ui_.fraOpdracht, ui_.fraAntwoord})
        layout_->setWidth(w, level.rowWidth);
    for (QWidget* w : std::initializer_list<QWidget*>{ui_.shpOpdracht, ui_.shpAntwoord})
        layout_->setWidth(w, level.rowWidth + 2 * RowOutlineTw);
    for (int i = 0; i < MaxFigures; ++i) {
        ui_.imgOpdracht[i]->setVisible(i < level.figures);
        ui_.imgAntwoord[i]->setVisible(i < level.figures);
    }

    rowFigures_ = level.figures;

    ui_.fraOpdracht->show();
    ui_.shpOpdracht->show();
    ui_.cmdStarten2->show();
    ui_.cmdStarten2->setEnabled(true);
}

void MainScreen::placeMemorizeCountdown(int leftTw, int topTw)
{
    layout_->setLeft(ui_.lblTijd, leftTw);
    layout_->setTop(ui_.lblTijd, topTw);
}

void MainScreen::showTask(const std::array<QString, MaxFigures>& figures)
{
    QStringList names;
    for (int i = 0; i < MaxFigures; ++i) {
        ui_.imgOpdracht[i]->load(figurePath(figures[i]));
        ui_.imgOpdracht[i]->setAccessibleName(figureName(figures[i]));
        if (i < rowFigures_)
            names << figureName(figures[i]);
    }
    // The whole task in one name, in order, on the row that takes the
    // focus: a screen reader reads it out the moment the task appears.
    ui_.fraOpdracht->setAccessibleName(tr("Onthoud: %1").arg(names.join(QStringLiteral(", "))));
    if (ui_.fraOpdracht->hasFocus())
        ui_.fraOpdracht->clearFocus();
    ui_.fraOpdracht->setFocus(Qt::OtherFocusReason);
}

void MainScreen::showMemorizeCountdown(int seconds)
{
    ui_.lblTijd->setText(QString::number(seconds));
    ui_.lblTijd->setAccessibleName(secondsLeft(seconds));
    ui_.lblTijd->show();
}

void MainScreen::hideMemorizeCountdown()
{
    ui_.lblTijd->hide();
}

void MainScreen::showChoicePhase()
{
    timeUpSaid_ = false;
    // The focus goes to the grid once its pictures have their names
    // (showGrid); meanwhile it is nowhere.
    releaseFocus({ui_.cmdStarten2, ui_.fraOpdracht});
    ui_.lblOpdracht3->setText(choiceInstruction(series_.timing()));
    layout_->refit(ui_.lblOpdracht3);
    ui_.cmdStarten2->hide();
    ui_.cmdStarten2->setEnabled(false);
    ui_.cmdControleer->show();
    ui_.cmdControleer->setEnabled(true);
    ui_.imgControle->hide();

    ui_.fraOpdracht->hide();
    ui_.shpOpdracht->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{ui_.lblOpdracht3, ui_.shpKiezen, ui_.fraKiezen,
                                                      ui_.shpAntwoord, ui_.fraAntwoord})
        w->show();
    rt_.speak(ui_.lblOpdracht3->text());

    for (Picture* p : ui_.imgAntwoord) {
        p->clear();
        p->setAccessibleName(empty());
    }
    answersShown_ = 0;
    showAnswerName();
    for (Picture* p : ui_.imgKiezen) {
        p->clear();
        p->setAccessibleName(empty());
    }
}

void MainScreen::showGrid(const std::array<QString, 25>& figures)
{
    for (int k = 0; k < 25; ++k) {
        ui_.imgKiezen[k]->load(figurePath(figures[k]));
        ui_.imgKiezen[k]->tag = figures[k];
        // The name, then the place: a screen reader hears where in the
        // grid the keyboard is.
        ui_.imgKiezen[k]->setAccessibleName(
            tr("%1, rij %2, kolom %3").arg(figureName(figures[k])).arg(k / 5 + 1).arg(k % 5 + 1));
    }
    // Every choice starts at the first picture, whatever had the focus,
    // and a reader hears it anew. The reader says the focus first; what to
    // do, said next, is heard whole.
    // (Voorlezen has just read the instruction; the first picture is named
    // when the mouse or the keys come to it.)
    if (ui_.imgKiezen[0]->hasFocus())
        ui_.imgKiezen[0]->clearFocus();
    quietFocus_ = true;
    focusGridPicture(0);
    quietFocus_ = false;
    notice(QStringLiteral("gridNotice"), tr("Kies de figuren in dezelfde volgorde."), false);
}

void MainScreen::showChoiceCountdown(int seconds)
{
    ui_.lblTijd2->setText(QString::number(seconds));
    ui_.lblTijd2->setAccessibleName(secondsLeft(seconds));
    ui_.lblTijd2->show();
    ui_.prgBar1->setAccessibleName(secondsLeft(seconds));
    ui_.prgBar1->setProperty(SecondsLeftProperty, seconds);
    QAccessibleValueChangeEvent changed(ui_.prgBar1, seconds);
    QAccessible::updateAccessibility(&changed);
}

void MainScreen::tellTimeLeft(int seconds)
{
    if (seconds > 0) {
        notice(QStringLiteral("timeNotice"), secondsLeft(seconds) + QLatin1Char('.'), true);
        return;
    }
    // Before the check's message: a child who cannot see the bar hears why
    // the exercise ends.
    notice(QStringLiteral("timeNotice"), tr("De tijd is om."), true);
    timeUpSaid_ = true;
}

void MainScreen::showTimeBar(int value)
{
    ui_.prgBar1->setValue(ui_.prgBar1->minimum() + value);
    ui_.prgBar1->show();
}

void MainScreen::showAnswer(int slot, int gridIndex)
{
    ui_.imgAntwoord[slot]->setPicture(ui_.imgKiezen[gridIndex]->picture());
    ui_.imgAntwoord[slot]->setAccessibleName(figureName(ui_.imgKiezen[gridIndex]->tag));
    answersShown_ = std::max(answersShown_, slot + 1);
    showAnswerName();
    sayPick(*this, slot, ui_.imgAntwoord[slot]->accessibleName(), rowFigures_ - (slot + 1));
    // The row is full: the next key to press is "Juist ?".
    if (slot == rowFigures_ - 1 && ui_.cmdControleer->isEnabled() && !ui_.cmdControleer->isHidden())
        ui_.cmdControleer->setFocus(Qt::OtherFocusReason);
}

void MainScreen::showAnswerName()
{
    QStringList picked;
    for (int i = 0; i < std::min(answersShown_, rowFigures_); ++i)
        picked << ui_.imgAntwoord[std::size_t(i)]->accessibleName();
    const QString name = tr("Antwoord: %1").arg(picked.isEmpty() ? empty() : picked.join(QStringLiteral(", ")));
    ui_.fraAntwoord->setAccessibleName(name);
    // Heard on "Juist ?" as well, where the focus goes once the row is full.
    ui_.cmdControleer->setAccessibleDescription(name);
}

void MainScreen::showCheck()
{
    releaseFocus({ui_.cmdControleer});
    ui_.cmdControleer->hide();
    ui_.cmdControleer->setEnabled(false);
    ui_.shpOpdracht->show();
    ui_.fraOpdracht->show();
}

void MainScreen::showMark(bool right)
{
    const Picture* mark = right ? ui_.imgGoed : ui_.imgFout;
    ui_.imgControle->setPicture(mark->picture());
    ui_.imgControle->setAccessibleName(mark->accessibleName());
    ui_.imgControle->show();
}

void MainScreen::showMessage(const QString& title, const QString& text)
{
    // After a time-out the message follows "De tijd is om." instead of
    // cutting it off.
    if (std::exchange(timeUpSaid_, false))
        rt_.speakAfter(title + QLatin1Char('\n') + text);
    else
        rt_.speak(title + QLatin1Char('\n') + text);
    rt_.messageBox(this, text, title, BoxButtons::Ok, BoxIcon::Information);
}

void MainScreen::showScore(int score)
{
    ui_.lblScore->setText(QString::number(score));
    ui_.lblScore->setAccessibleName(ui_.lbl1->text() + QLatin1Char(' ') + QString::number(score));
}

void MainScreen::showExercisesDone(int count)
{
    ui_.lblMaxScore->setText(QString::number(count));
    ui_.lblMaxScore->setAccessibleName(ui_.lbl2->text() + QLatin1Char(' ') + QString::number(count));
}

void MainScreen::showSeriesEnd()
{
    ui_.cmdOpnieuw->show();
    ui_.cmdOpnieuw->setEnabled(true);
    ui_.cmdOpnieuw->setFocus(Qt::OtherFocusReason);
}

void MainScreen::showTopTen(const QStringList& rows)
{
    Q_EMIT topTenChanged(rows);
}

} // namespace lumo
