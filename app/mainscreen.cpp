#include "mainscreen.h"

#include "game.h"
#include "app/colors.h"
#include "widgets.h"

#include "audio/musicchooser.h"
#include "audio/soundfile.h"
#include "exercise/rules.h"
#include "screens/settingspanel.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>

#include <cmath>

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
} // namespace

MainScreen::MainScreen(Game& game, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), game_(game),
      rt_(game.runtime())
{
    setObjectName(QStringLiteral("frmLumo"));
    setWindowTitle(QStringLiteral("- "));
    setWindowIcon(QIcon(QStringLiteral(":/ui/lumo.png")));
    setBackground(this, colors::ScreenGrey);
    resize(tw(12600), tw(9000));

    buildPlayArea();
    buildMenuBar();
    settings_ = new SettingsPanel(this);
    if (MusicForm* music = game_.musicForm())
        chooser_ = new MusicChooser(*music, this);
    connect(settings_, &SettingsPanel::sluitenClicked, this, [this] { cmdInstellen_Click(); });

    tmrTitel_ = rt_.createTimer(600);
    tmrTitel_->setHandler([this] { tmrTitel_Timer(); });
    tmrTijd_ = rt_.createTimer(1000);
    tmrTijd_->setHandler([this] { tmrTijd_Timer(); });
    tmrTijd2_ = rt_.createTimer(1000);
    tmrTijd2_->setHandler([this] { tmrTijd2_Timer(); });
    tmrTitel_->setEnabled(true);
}

MainScreen::~MainScreen() = default;

void MainScreen::buildPlayArea()
{
    img01 = new Picture(this, QStringLiteral("img01"));
    img01->setGeometry(twRect(0, 0, 12015, 8415));
    img01->setBorder(true);
    img01->installEventFilter(this);
    img02 = new Picture(this, QStringLiteral("img02"));
    img02->setGeometry(twRect(5400, 0, 6495, 6135));

    cmdStarten = makeButton(this, QStringLiteral("cmdStarten"), QStringLiteral("Starten"), colors::Yellow,
                            bigButtonFont());
    cmdStarten->setGeometry(twRect(4800, 120, 1575, 735));
    connect(cmdStarten, &QPushButton::clicked, this, [this] { cmdStarten_Click(); });

    lblOpdracht2 = makeAutoLabel(this, QStringLiteral("lblOpdracht2"),
                                 QStringLiteral("Zo snel mogelijk en in de juiste volgorde !"), colors::Maroon,
                                 instructionFont(), 240, 120);
    lblOpdracht = makeAutoLabel(this, QStringLiteral("lblOpdracht"), QStringLiteral("Onthoud deze figuren "),
                                colors::Navy, instructionFont(), 240, 480);

    fraOpdracht = makeRowFrame(this, QStringLiteral("fraOpdracht"), colors::LightGreen);
    fraOpdracht->setGeometry(twRect(360, 1080, 3735, 855));
    for (int i = 0; i < 5; ++i) {
        imgOpdracht[i] = new Picture(fraOpdracht, QStringLiteral("imgOpdracht_%1").arg(i));
        imgOpdracht[i]->setGeometry(twRect(120 + 720 * i, 120, 615, 615));
    }
    shpOpdracht = new Shape(this, QStringLiteral("shpOpdracht"), colors::Outline, 10);
    shpOpdracht->setGeometry(twRect(360, 1080, 3735, 855));

    lblTijd = makeLabel(this, QStringLiteral("lblTijd"), QStringLiteral("0"), colors::DarkRed, counterFont());
    lblTijd->setGeometry(twRect(4440, 1200, 615, 615));

    cmdStarten2 = makeButton(this, QStringLiteral("cmdStarten2"), QStringLiteral("Starten"), colors::Yellow,
                             bigButtonFont());
    cmdStarten2->setGeometry(twRect(1080, 2160, 1575, 735));
    connect(cmdStarten2, &QPushButton::clicked, this, [this] { cmdStarten2_Click(); });

    cmdOpnieuw = makeButton(this, QStringLiteral("cmdOpnieuw"), QStringLiteral("Nog eens"), colors::Green,
                            bigButtonFont());
    cmdOpnieuw->setGeometry(twRect(840, 2160, 2055, 735));
    connect(cmdOpnieuw, &QPushButton::clicked, this, [this] { cmdOpnieuw_Click(); });

    lblOpdracht3 = makeAutoLabel(this, QStringLiteral("lblOpdracht3"),
                                 QStringLiteral("Klik ze aan voordat de tijd om is."), colors::Navy, instructionFont(),
                                 240, 2160);

    prgBar1 = new QProgressBar(this);
    prgBar1->setObjectName(QStringLiteral("prgBar1"));
    prgBar1->setTextVisible(false);
    prgBar1->setMinimum(0);
    prgBar1->setMaximum(10);
    prgBar1->setGeometry(twRect(360, 2760, 2775, 495));

    lblTijd2 = makeLabel(this, QStringLiteral("lblTijd2"), QString(), colors::DarkRed, counterFont());
    lblTijd2->setGeometry(twRect(3360, 2640, 615, 615));

    fraKiezen = makeRowFrame(this, QStringLiteral("fraKiezen"), colors::LightYellow);
    fraKiezen->setGeometry(twRect(360, 3480, 3735, 3735));
    for (int k = 0; k < 25; ++k) {
        imgKiezen[k] = new Picture(fraKiezen, QStringLiteral("imgKiezen_%1").arg(k));
        imgKiezen[k]->setGeometry(twRect(120 + 720 * (k % 5), 120 + 720 * (k / 5), 615, 615));
        imgKiezen[k]->setCursor(Qt::PointingHandCursor);
        connect(imgKiezen[k], &Picture::clicked, this, [this, k] { imgKiezen_Click(k); });
    }
    shpKiezen = new Shape(this, QStringLiteral("shpKiezen"), colors::Outline, 8);
    shpKiezen->setGeometry(twRect(360, 3480, 3735, 3735));

    fraAntwoord = makeRowFrame(this, QStringLiteral("fraAntwoord"), colors::LightGreen);
    fraAntwoord->setGeometry(twRect(4800, 6360, 3735, 855));
    for (int i = 0; i < 5; ++i) {
        imgAntwoord[i] = new Picture(fraAntwoord, QStringLiteral("imgAntwoord_%1").arg(i));
        imgAntwoord[i]->setGeometry(twRect(120 + 720 * i, 120, 615, 615));
    }
    shpAntwoord = new Shape(this, QStringLiteral("shpAntwoord"), colors::Outline, 10);
    shpAntwoord->setGeometry(twRect(4800, 6360, 3735, 855));

    cmdControleer = makeButton(this, QStringLiteral("cmdControleer"), QStringLiteral("Juist ?"), colors::Yellow,
                               bigButtonFont());
    cmdControleer->setGeometry(twRect(5760, 7440, 1575, 735));
    connect(cmdControleer, &QPushButton::clicked, this, [this] { cmdControleer_Click(); });

    imgControle = new Picture(this, QStringLiteral("imgControle"));
    imgControle->setGeometry(twRect(7800, 7440, 735, 735));

    const QFont scoreCaption = lumo::font(QStringLiteral("Arial"), 15.75, true);
    lbl1 = makeLabel(this, QStringLiteral("lbl1"), QStringLiteral("Je punten :"), colors::Blue, scoreCaption);
    lbl1->setGeometry(twRect(9000, 7320, 1815, 375));
    lblScore = makeLabel(this, QStringLiteral("lblScore"), QStringLiteral("0"), colors::DarkRed, counterFont());
    lblScore->setGeometry(twRect(10800, 7080, 615, 615));
    lbl2 = makeLabel(this, QStringLiteral("lbl2"), QStringLiteral("Oefening :"), colors::Blue, scoreCaption);
    lbl2->setGeometry(twRect(9000, 7920, 1695, 375));
    lblMaxScore = makeLabel(this, QStringLiteral("lblMaxScore"), QStringLiteral("0"), colors::DarkRed, counterFont());
    lblMaxScore->setGeometry(twRect(10800, 7680, 735, 615));
    // Room for a score of three digits; the label is as tall as designed.
    lblScore->resize(tw(1200), lblScore->height());

    imgGoed = new Picture(this, QStringLiteral("imgGoed"));
    imgGoed->setGeometry(twRect(1440, 8880, 480, 480));
    imgGoed->load(QStringLiteral(":/ui/mark-right.png"));
    imgGoed->hide();
    imgFout = new Picture(this, QStringLiteral("imgFout"));
    imgFout->setGeometry(twRect(840, 8880, 480, 480));
    imgFout->load(QStringLiteral(":/ui/mark-wrong.png"));
    imgFout->hide();

    img02->hide();
}

void MainScreen::buildMenuBar()
{
    shp1 = new Shape(this, QStringLiteral("shp1"), Qt::black, 1, colors::LightYellow);
    shp1->setGeometry(twRect(240, 7440, 4455, 855));

    struct MenuButton {
        Picture** target;
        const char* name;
        int left;
        const char* tip;
        const char* picture;
        void (MainScreen::*click)();
    };
    const MenuButton buttons[] = {
        {&imgInfo, "imgInfo", 360, "Over DAVIRO", "menu-info", &MainScreen::imgInfo_Click},
        {&imgMuziek, "imgMuziek", 1080, "MUZIEK : aan / uit", "menu-music", &MainScreen::imgMuziek_Click},
        {&imgMuziek2, "imgMuziek2", 1800, "ACHTERGRONDMUZIEK : maak je keuze", "menu-music-choice",
         &MainScreen::imgMuziek2_Click},
        {&imgHelp, "imgHelp", 2520, "HELP : Uitleg", "menu-help", &MainScreen::imgHelp_Click},
        {&imgInstellen, "imgInstellen", 3240, "INSTELLINGEN", "menu-settings", &MainScreen::imgInstellen_Click},
        {&imgSluiten, "imgSluiten", 3960, "AFSLUITEN", "menu-quit", &MainScreen::imgSluiten_Click},
    };
    for (const MenuButton& b : buttons) {
        auto* p = new Picture(this, QString::fromLatin1(b.name));
        p->setGeometry(twRect(b.left, 7560, 630, 630));
        p->setToolTip(QString::fromUtf8(b.tip));
        p->load(QStringLiteral(":/ui/%1.png").arg(QLatin1String(b.picture)));
        p->setCursor(Qt::PointingHandCursor);
        const auto click = b.click;
        connect(p, &Picture::clicked, this, [this, click] { (this->*click)(); });
        *b.target = p;
    }
}

int MainScreen::selectedFigures() const
{
    return settings_->figures();
}

QString MainScreen::figurePath(const QString& figure) const
{
    return programPath(rt_, QStringLiteral("Beeld/beeld") + figure + QStringLiteral(".ico"));
}

void MainScreen::Load()
{
    TitleText = QString(30, QLatin1Char(' ')) + ProgramTitle;

    rt_.randomize();
    BackgroundNumber = static_cast<int>(std::floor(static_cast<double>(rt_.rnd()) * 5 + 1));
    img01->load(programPath(rt_, QStringLiteral("Beeld/magie%1.jpg").arg(BackgroundNumber)));
    img01->show();
    img02->load(programPath(rt_, QStringLiteral("Beeld/draak.gif")));
    img02->hide();

    ExercisesDone = 0;
    txtAantalOef = QString::number(settings_->exercisesPerSeries());
    lblMaxScore->setText(QStringLiteral("0"));
    Score = 0;
    lblScore->setText(QString::number(Score));

    ResetRoundDisplay();

    const LevelInfo& level = levelForFigures(selectedFigures());
    Level = level.level;
    lblTijd2->setText(QString::number(level.choiceTime));
    lblTijd2->move(tw(level.choiceLabelLeft), lblTijd2->y());
    prgBar1->setMaximum(level.choiceTime);
    prgBar1->resize(tw(level.barWidth), prgBar1->height());

    tmrTijd_->setEnabled(false);
    tmrTijd2_->setEnabled(false);

    cmdStarten->show();
    cmdStarten->setEnabled(true);

    GoodSound = LoadSoundFile(rt_.programFolder(), QStringLiteral("goed.wav"));
    WrongSound = LoadSoundFile(rt_.programFolder(), QStringLiteral("fout.wav"));
}

void MainScreen::ResetRoundDisplay()
{
    for (QWidget* w : std::initializer_list<QWidget*>{imgControle, lblTijd, prgBar1, lblTijd2, lblOpdracht,
                                                      lblOpdracht2, lblOpdracht3, lbl1, lbl2, lblScore, lblMaxScore,
                                                      shpOpdracht, shpAntwoord, shpKiezen, fraOpdracht,
                                                      fraAntwoord, fraKiezen})
        w->hide();
    for (QPushButton* b : {cmdControleer, cmdStarten2, cmdOpnieuw}) {
        b->hide();
        b->setEnabled(false);
    }
}

void MainScreen::tmrTitel_Timer()
{
    if (!TitleText.isEmpty())
        TitleText = TitleText.mid(1) + TitleText.left(1);
    setWindowTitle(TitleText);
}

bool MainScreen::isBackgroundAt(QPoint p) const
{
    QWidget* hit = childAt(p);
    if (!hit)
        return true;
    if (hit != img01)
        return false;
    // The menu bar's shape and the lines lie over the background picture
    // but take no clicks of their own.
    if (shp1->isVisible() && shp1->geometry().contains(p))
        return true;
    const bool onLine1 = std::abs(p.y() - tw(8400)) <= 1 && p.x() <= tw(12000);
    const bool onLine2 = std::abs(p.x() - tw(12000)) <= 1 && p.y() <= tw(8400);
    return onLine1 || onLine2;
}

void MainScreen::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton && isBackgroundAt(e->position().toPoint()))
        Background_Click();
    QWidget::mousePressEvent(e);
}

bool MainScreen::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == img01 && e->type() == QEvent::MouseButtonPress) {
        auto* me = static_cast<QMouseEvent*>(e);
        const QPoint p = img01->mapTo(this, me->position().toPoint());
        if (me->button() == Qt::LeftButton && isBackgroundAt(p))
            Background_Click();
    }
    return QWidget::eventFilter(watched, e);
}

void MainScreen::Background_Click()
{
    game_.closeAllHelpScreens();
}

void MainScreen::paintEvent(QPaintEvent*)
{
    // The two grey lines that mark off the play area.
    QPainter p(this);
    p.setPen(QPen(colors::LineGrey, 2));
    p.drawLine(0, tw(8400), tw(12000), tw(8400));
    p.drawLine(tw(12000), tw(8400), tw(12000), 0);
}

void MainScreen::imgInfo_Click()
{
    game_.openAboutScreen();
}

void MainScreen::imgMuziek_Click()
{
    game_.toggleMusic();
}

void MainScreen::imgMuziek2_Click()
{
    if (!imgMuziek2->isEnabled() || !chooser_)
        return;
    chooser_->open(imgMuziek2);
}

void MainScreen::imgHelp_Click()
{
    game_.openHelpScreen();
}

void MainScreen::imgInstellen_Click()
{
    tmrTijd_->setEnabled(false);
    tmrTijd2_->setEnabled(false);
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
    game_.quit();
}

void MainScreen::closeFromQuit()
{
    quitting_ = true;
    tmrTitel_->setEnabled(false);
    tmrTijd_->setEnabled(false);
    tmrTijd2_->setEnabled(false);
    close();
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

} // namespace lumo
