// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/adultswindow.h"

#include "base/colors.h"
#include "base/language.h"
#include "base/widgets.h"
#include "history/syncworker.h"
#include "progress/childcharts.h"
#include "progress/report.h"
#include "settings/playersettings.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPagedPaintDevice>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QThread>
#include <QSet>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace lumo {

namespace {

// The column indices of the players' table, in the order of its headers. Back + 1 and Back + 2 are
// the class and computer columns, added only when the whole class is shown.
enum Column { Name, LastPlayed, Exercises, FullyRight, Longest, Idle, Back };

// The number is kept as an int in the display role, so a sorted column puts 9 before 10, as text
// would not.
QTableWidgetItem* numberItem(int n)
{
    auto* item = new QTableWidgetItem();
    item->setData(Qt::DisplayRole, n);
    return item;
}

// The tooltip and the accessible text carry the whole text when the column cuts it short.
QTableWidgetItem* textItem(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setToolTip(text);
    item->setData(Qt::AccessibleTextRole, text);
    return item;
}

// NoHistory has its own words; any other fault shows the writer's detail, or a general text when
// there is none.
QString csvWhy(const CsvResult& result)
{
    if (result.fault == CsvFault::NoHistory)
        return QCoreApplication::translate("lumo::AdultsWindow", "de geschiedenis kan niet worden gelezen");
    return result.detail.isEmpty() ? QCoreApplication::translate("lumo::AdultsWindow", "schrijven mislukt")
                                   : result.detail;
}

// A file name from a child's name: letters, digits, '-' and '_' only.
QString fileWord(const QString& name)
{
    // Each character that is not a letter, digit or '-' becomes '_': "Anna B." gives "Anna_B_". An
    // empty name gives "kind".
    QString out;
    for (const QChar c : name)
        out += c.isLetterOrNumber() || c == QLatin1Char('-') ? c : QLatin1Char('_');
    return out.isEmpty() ? QStringLiteral("kind") : out;
}

// Grey, at the printer's high resolution. The result is false when the dialog is cancelled,
// otherwise whatever the painter returns.
bool printWithDialog(QWidget* parent, const std::function<bool(QPagedPaintDevice&)>& paint)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setColorMode(QPrinter::GrayScale);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QCoreApplication::translate("lumo::AdultsWindow", "Rapport afdrukken"));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    return paint(printer);
}

} // namespace

// A player with no valid last time counts as idle; otherwise it takes seven whole days or more, so
// six days ago is false and seven is true.
bool AdultsWindow::notPlayedForAWeek(const QDateTime& lastPlayed, const QDate& today)
{
    return !lastPlayed.isValid() || lastPlayed.date().daysTo(today) >= 7;
}

// Compares the last seven days (0 to 6 days ago) with the seven before them (7 to 13); days in the
// future or further back are left out.
bool AdultsWindow::goingBack(const QList<DayStats>& days, const QDate& today)
{
    int recent = 0, recentRight = 0, before = 0, beforeRight = 0;
    for (const DayStats& d : days) {
        const qint64 ago = d.day.daysTo(today);
        if (ago >= 0 && ago < 7) {
            recent += d.exercises;
            recentRight += d.fullyRight;
        } else if (ago >= 7 && ago < 14) {
            before += d.exercises;
            beforeRight += d.fullyRight;
        }
    }
    // Either week with fewer than 10 exercises gives false. Example: 10 right of 20 this week is
    // 50, 14 of 20 the week before is 70, and 50 <= 70 - 15 = 55, so true; with 12 of 20 before
    // (60), 50 > 45 and it is false.
    if (recent < 10 || before < 10)
        return false;
    // In whole points of 100, compared without rounding.
    return 100.0 * recentRight / recent <= 100.0 * beforeRight / before - 15.0;
}

// The end of a sentence: a reason after ": " for the three faults named, a bare full stop for any
// other.
QString AdultsWindow::failedWhy(ServerStore::Fault fault)
{
    switch (fault) {
    case ServerStore::Fault::TimeLimit:
        return QCoreApplication::translate("lumo::AdultsWindow", ": de klassenserver gaf niet op tijd antwoord.");
    case ServerStore::Fault::NoTables:
        return QCoreApplication::translate("lumo::AdultsWindow",
                                           ": de tabellen van Lumo staan niet op de klassenserver.");
    case ServerStore::Fault::Unreachable:
        return QCoreApplication::translate("lumo::AdultsWindow", ": de klassenserver is niet te bereiken.");
    default: return QStringLiteral(".");
    }
}

// One sentence for each fault, shown under the players' list; Failed, and any value not named,
// reach the general text after the switch.
QString AdultsWindow::connectionText(ServerStore::Fault fault)
{
    switch (fault) {
    case ServerStore::Fault::None:
        return QCoreApplication::translate("lumo::AdultsWindow", "Verbonden met de klassenserver.");
    case ServerStore::Fault::Unreachable:
        return QCoreApplication::translate("lumo::AdultsWindow", "De klassenserver is niet te bereiken.");
    case ServerStore::Fault::WrongPassword:
        return QCoreApplication::translate("lumo::AdultsWindow",
                                           "De klassenserver laat Lumo niet binnen: het wachtwoord klopt niet.");
    case ServerStore::Fault::UnknownDatabase:
        return QCoreApplication::translate("lumo::AdultsWindow",
                                           "De klassenserver kent de database van lumo.conf niet.");
    case ServerStore::Fault::NoAccess:
        return QCoreApplication::translate("lumo::AdultsWindow",
                                           "De klassenserver laat Lumo niet doen wat nodig is (geen rechten).");
    case ServerStore::Fault::NoTables:
        return QCoreApplication::translate("lumo::AdultsWindow",
                                           "De tabellen van Lumo staan niet op de klassenserver.");
    case ServerStore::Fault::TimeLimit:
        return QCoreApplication::translate("lumo::AdultsWindow", "De klassenserver antwoordde niet op tijd.");
    case ServerStore::Fault::Failed: break;
    }
    return QCoreApplication::translate("lumo::AdultsWindow", "De verbinding met de klassenserver is mislukt.");
}

// The scale is held to 0.5 .. 3.0 before any size is drawn from it; print_ starts as the print
// dialog and may be replaced.
AdultsWindow::AdultsWindow(Runtime& rt, HistoryStore& store, QStringList pictureNames, double scale,
                           QWidget* parent)
    : QWidget(parent, Qt::Window), rt_(rt), store_(store), pictureNames_(std::move(pictureNames)),
      scale_(std::clamp(scale, 0.5, 3.0)), settings_(new PlayerSettings(this)), print_(printWithDialog)
{
    setObjectName(QStringLiteral("frmOuders"));
    setWindowTitle(baseTitle());
    setAccessibleName(baseTitle().trimmed());
    keepFromMinimizing(this);
    QFont f = font();
    f.setPointSizeF(10.0 * scale_);
    setFont(f);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colors::LightYellow);
    setPalette(pal);
    setAutoFillBackground(true);

    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout();
    outer->addLayout(top, 3);

    // The players on the left.
    auto* left = new QVBoxLayout();
    top->addLayout(left, 1);
    // The adults' own language, whatever the child plays in; each language
    // named in itself, so that it is found whichever is showing.
    auto* screenLanguage = new QComboBox(this);
    screenLanguage->setObjectName(QStringLiteral("cboSchermTaal"));
    // Each item carries its language code as data: the code, not the place in the list, is what is
    // compared and emitted.
    for (Language l : AllLanguages)
        screenLanguage->addItem(languageOwnName(l), languageCode(l));
    screenLanguage->setCurrentIndex(screenLanguage->findData(languageCode(currentLanguage())));
    auto* screenLanguageLabel =
        new QLabel(QCoreApplication::translate("lumo::AdultsWindow", "Taal van dit scherm:"), this);
    screenLanguageLabel->setObjectName(QStringLiteral("lblSchermTaal"));
    screenLanguageLabel->setBuddy(screenLanguage);
    auto* languageRow = new QHBoxLayout();
    languageRow->addWidget(screenLanguageLabel);
    languageRow->addWidget(screenLanguage, 1);
    left->addLayout(languageRow);
    // activated comes only from the user's choice, and choosing the language already showing emits
    // nothing.
    connect(screenLanguage, &QComboBox::activated, this, [this, screenLanguage](int i) {
        const QString code = screenLanguage->itemData(i).toString();
        if (code != languageCode(currentLanguage()))
            Q_EMIT screenLanguageChosen(code);
    });
    classNote_ = new QLabel(this);
    classNote_->setObjectName(QStringLiteral("lblKlaslijst"));
    classNote_->setWordWrap(true);
    classNote_->hide();
    left->addWidget(classNote_);
    // Seven columns to start with, as in Column; showPlayers sets the count again each time, with
    // two more for the whole class.
    players_ = new QTableWidget(0, 7, this);
    players_->setObjectName(QStringLiteral("tblSpelers"));
    players_->setAccessibleName(QCoreApplication::translate("lumo::AdultsWindow", "Alle spelers"));
    players_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    players_->setSelectionBehavior(QAbstractItemView::SelectRows);
    players_->setSelectionMode(QAbstractItemView::SingleSelection);
    players_->verticalHeader()->hide();
    players_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // A very long name is cut short with an ellipsis; the whole name is its
    // tooltip and what a screen reader says.
    players_->horizontalHeader()->setMaximumSectionSize(int(300 * scale_));
    players_->setTextElideMode(Qt::ElideRight);
    players_->horizontalHeader()->setStretchLastSection(true);
    // The one who played last first, until a column is clicked.
    players_->horizontalHeader()->setSortIndicator(LastPlayed, Qt::DescendingOrder);
    players_->setSortingEnabled(true);
    left->addWidget(players_);
    // A new selection chooses the child by the name in its row. showPlayers blocks the table's
    // signals while it refills, so a refill never chooses a child by itself.
    connect(players_, &QTableWidget::itemSelectionChanged, this, [this] {
        const int row = players_->currentRow();
        if (row >= 0 && players_->item(row, Name))
            chooseChild(players_->item(row, Name)->text());
    });
    connection_ = new QLabel(this);
    connection_->setObjectName(QStringLiteral("lblVerbinding"));
    connection_->setWordWrap(true);
    testConnection_ =
        new QPushButton(QCoreApplication::translate("lumo::AdultsWindow", "Verbinding testen"), this);
    testConnection_->setObjectName(QStringLiteral("cmdVerbindingTesten"));
    auto* conn = new QHBoxLayout();
    conn->addWidget(connection_, 1);
    conn->addWidget(testConnection_);
    left->addLayout(conn);
    // Hidden until a class server (setSync) or a connection check (setServerCheck) is given.
    connection_->hide();
    testConnection_->hide();
    connect(testConnection_, &QPushButton::clicked, this, [this] { testConnection(); });

    // The chosen child on the right.
    auto* right = new QVBoxLayout();
    top->addLayout(right, 3);
    childTitle_ = new QLabel(this);
    childTitle_->setObjectName(QStringLiteral("lblKind"));
    childTitle_->setFont(lumo::font(QStringLiteral("Arial"), 14 * scale_, true));
    childTitle_->setStyleSheet(QStringLiteral("color: #000080"));
    right->addWidget(childTitle_);
    charts_ = new ChildCharts(scale_, this);
    charts_->hide();
    right->addWidget(charts_, 3);

    settingsBox_ =
        new QGroupBox(QCoreApplication::translate("lumo::AdultsWindow", "Instellingen van dit kind"), this);
    settingsBox_->setObjectName(QStringLiteral("fraInstellingen"));
    auto* form = new QGridLayout(settingsBox_);
    // Places 0 to 2 stand for 3 to 5 figures and place 3 for the automatic choice; showChild and
    // the activated handler below map between the two.
    figures_ = new QComboBox(settingsBox_);
    figures_->setObjectName(QStringLiteral("cboFiguren"));
    figures_->addItems({QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
                        QCoreApplication::translate("lumo::AdultsWindow", "vanzelf")});
    timing_ = new QComboBox(settingsBox_);
    timing_->setObjectName(QStringLiteral("cboTijd"));
    // In the order of Timing: shown in the language, chosen by place.
    timing_->addItems({QCoreApplication::translate("lumo::AdultsWindow", "gewoon"),
                       QCoreApplication::translate("lumo::AdultsWindow", "meer tijd"),
                       QCoreApplication::translate("lumo::AdultsWindow", "geen tijd")});
    language_ = new QComboBox(settingsBox_);
    language_->setObjectName(QStringLiteral("cboTaal"));
    for (Language l : AllLanguages)
        language_->addItem(languageOwnName(l), languageCode(l));
    exercises_ = new QComboBox(settingsBox_);
    exercises_->setObjectName(QStringLiteral("cboOefeningen"));
    // Places 0 to 2 are 10, 20 and 30 exercises: 10 * (place + 1) one way, exercises / 10 - 1 the
    // other.
    exercises_->addItems({QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("30")});
    sounds_ = new QCheckBox(QCoreApplication::translate("lumo::AdultsWindow", "Geluiden"), settingsBox_);
    sounds_->setObjectName(QStringLiteral("chkGeluiden"));
    speech_ = new QCheckBox(QCoreApplication::translate("lumo::AdultsWindow", "Voorlezen"), settingsBox_);
    speech_->setObjectName(QStringLiteral("chkVoorlezen"));
    auto label = [this](const QString& text, QWidget* buddy) {
        auto* l = new QLabel(text, settingsBox_);
        l->setBuddy(buddy);
        return l;
    };
    form->addWidget(label(QCoreApplication::translate("lumo::AdultsWindow", "Figuren:"), figures_), 0, 0);
    form->addWidget(figures_, 0, 1);
    form->addWidget(label(QCoreApplication::translate("lumo::AdultsWindow", "Tijd:"), timing_), 1, 0);
    form->addWidget(timing_, 1, 1);
    form->addWidget(label(QCoreApplication::translate("lumo::AdultsWindow", "Oefeningen:"), exercises_), 2, 0);
    form->addWidget(exercises_, 2, 1);
    form->addWidget(label(QCoreApplication::translate("lumo::AdultsWindow", "Taal:"), language_), 3, 0);
    form->addWidget(language_, 3, 1);
    form->addWidget(sounds_, 4, 0);
    form->addWidget(speech_, 4, 1);
    auto* bewaar =
        new QPushButton(QCoreApplication::translate("lumo::AdultsWindow", "Instellingen bewaren"), settingsBox_);
    bewaar->setObjectName(QStringLiteral("cmdInstellingenBewaren"));
    form->addWidget(bewaar, 5, 0, 1, 2);
    form->setColumnStretch(1, 1);
    // Under the list, one setting a line: the charts keep the whole height.
    left->addWidget(settingsBox_);
    // The widgets edit the model; the model is what is kept.
    connect(figures_, &QComboBox::activated, this, [this](int i) {
        // Place 3 is automatic; places 0 to 2 give 3 to 5 figures, so place 1 gives 4.
        if (i == 3)
            settings_->setFiguresAutomatic(true);
        else
            settings_->setFigures(3 + i);
    });
    // The place is clamped to 0..2 before the cast, so no place outside the three items becomes a
    // Timing.
    connect(timing_, &QComboBox::activated, this,
            [this](int i) { settings_->setTiming(static_cast<Timing>(std::clamp(i, 0, 2))); });
    connect(language_, &QComboBox::activated, this,
            [this](int i) { settings_->setLanguage(languageFromCode(language_->itemData(i).toString())); });
    connect(exercises_, &QComboBox::activated, this,
            [this](int i) { settings_->setExercisesPerSeries(10 * (i + 1)); });
    // toggled also comes from setChecked. showChild blocks these boxes' signals while it fills
    // them, so only the user's clicks reach the model.
    connect(sounds_, &QCheckBox::toggled, settings_, &PlayerSettings::setSoundsOn);
    connect(speech_, &QCheckBox::toggled, settings_, &PlayerSettings::setSpeechOn);
    connect(bewaar, &QPushButton::clicked, this, [this] { saveSettings(); });

    // What is done with the history.
    auto* buttons = new QHBoxLayout();
    everyone_ = new QCheckBox(QCoreApplication::translate("lumo::AdultsWindow", "Alle kinderen"), this);
    everyone_->setObjectName(QStringLiteral("chkAlleKinderen"));
    auto* wissen =
        new QPushButton(QCoreApplication::translate("lumo::AdultsWindow", "Geschiedenis wissen"), this);
    wissen->setObjectName(QStringLiteral("cmdWissen"));
    auto* bewaren =
        new QPushButton(QCoreApplication::translate("lumo::AdultsWindow", "Bewaren als CSV ..."), this);
    bewaren->setObjectName(QStringLiteral("cmdExporteren"));
    bewaren_ = bewaren;
    auto* rapport =
        new QPushButton(QCoreApplication::translate("lumo::AdultsWindow", "Rapport bewaren ..."), this);
    rapport->setObjectName(QStringLiteral("cmdRapport"));
    auto* afdrukken =
        new QPushButton(QCoreApplication::translate("lumo::AdultsWindow", "Rapport afdrukken ..."), this);
    afdrukken->setObjectName(QStringLiteral("cmdAfdrukken"));
    switchPlayer_ =
        new QPushButton(QCoreApplication::translate("lumo::AdultsWindow", "Een ander kind laten spelen"), this);
    switchPlayer_->setObjectName(QStringLiteral("cmdAnderKind"));
    switchPlayer_->hide();
    auto* sluiten = new QPushButton(QCoreApplication::translate("lumo::AdultsWindow", "Sluiten"), this);
    sluiten->setObjectName(QStringLiteral("cmdSluiten"));
    for (QWidget* w : std::initializer_list<QWidget*>{everyone_, wissen, bewaren, rapport, afdrukken})
        buttons->addWidget(w);
    buttons->addStretch();
    buttons->addWidget(switchPlayer_);
    buttons->addWidget(sluiten);
    outer->addLayout(buttons);
    connect(wissen, &QPushButton::clicked, this, [this] { deleteChild(); });
    connect(bewaren, &QPushButton::clicked, this, [this] { exportCsv(); });
    connect(rapport, &QPushButton::clicked, this, [this] { saveReport(); });
    connect(afdrukken, &QPushButton::clicked, this, [this] { printReport(); });
    // The window closes before the game is handed on, and only when a switch was given.
    connect(switchPlayer_, &QPushButton::clicked, this, [this] {
        if (switch_) {
            close();
            switch_();
        }
    });
    connect(sluiten, &QPushButton::clicked, this, &QWidget::close);

    // The size at this scale, no larger than 95% of the screen's free area. At scale 2, 1060 x 620
    // becomes 2120 x 1240; on a 1920 x 1040 area it is cut down to 1824 x 988.
    QSize size(int(1060 * scale_), int(620 * scale_));
    if (const QScreen* screen = this->screen())
        size = size.boundedTo(screen->availableGeometry().size() * 0.95);
    resize(size);
    // Fills the list and the child's side from this computer's history, before any class server is
    // known.
    refresh();
}

AdultsWindow::~AdultsWindow() = default;

// A new sender drops whatever the window knew of the class, which belonged to the sender before.
// The overview is asked for again, and until it comes the list shows this computer's players with
// a note.
void AdultsWindow::setSync(SyncWorker* sync)
{
    sync_ = sync;
    classRows_.reset();
    classFailed_ = false;
    classClosed_ = false;
    connection_->setVisible(sync_ || check_);
    testConnection_->setVisible(sync_ || check_);
    // The line says the connection is being checked until a result replaces the text.
    if (sync)
        setConnection(QCoreApplication::translate("lumo::AdultsWindow",
                                                  "De verbinding met de klassenserver wordt nagekeken ..."));
    showPlayers();
    if (sync)
        Q_EMIT classOverviewWanted();
}

// The button shows only when a switch is given; an empty function hides it again.
void AdultsWindow::setSwitchPlayer(std::function<void()> switchPlayer)
{
    switch_ = std::move(switchPlayer);
    switchPlayer_->setVisible(bool(switch_));
}

void AdultsWindow::setConnection(const QString& text)
{
    // The same text becomes the label's accessible name, so a screen reader says the current
    // state.
    connection_->setText(text);
    connection_->setAccessibleName(text);
}

// A check that is given runs at once, so the line shows a result without a click.
void AdultsWindow::setServerCheck(std::function<ServerCheckResult()> check)
{
    check_ = std::move(check);
    connection_->setVisible(sync_ || check_);
    testConnection_->setVisible(sync_ || check_);
    if (check_)
        testConnection();
}

void AdultsWindow::testConnection()
{
    // Without a check of its own, the window only asks for one with connectionTestWanted and shows
    // that a test is on its way; the answer is left to whoever listens.
    if (!check_) {
        setConnection(QCoreApplication::translate("lumo::AdultsWindow", "De verbinding wordt getest ..."));
        Q_EMIT connectionTestWanted();
        return;
    }
    // One check at a time: a click while one runs does nothing, and the button stays disabled
    // until the answer arrives.
    if (checking_)
        return;
    checking_ = true;
    testConnection_->setEnabled(false);
    setConnection(QCoreApplication::translate("lumo::AdultsWindow", "De verbinding wordt getest ..."));
    // The check may wait for the network: never on the UI thread.
    QPointer<AdultsWindow> self(this);
    // The check is copied into the thread, so setting another check meanwhile leaves the running
    // one alone. The QPointer lets an answer that comes after the window is gone be dropped.
    QThread* thread = QThread::create([check = check_, self] {
        const ServerCheckResult result = check();
        // The answer is posted to the application object, so the widgets are touched only on its
        // thread, never on the check's.
        QMetaObject::invokeMethod(
            qApp,
            [self, result] {
                if (!self)
                    return;
                self->checking_ = false;
                self->testConnection_->setEnabled(true);
                self->setConnection(result.words);
            },
            Qt::QueuedConnection);
    });
    // The thread deletes itself once it has ended; nothing else holds it.
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}

void AdultsWindow::refresh()
{
    showPlayers();
    showChild();
}

// The names in the table's current order, top to bottom, as sorted.
QStringList AdultsWindow::shownNames() const
{
    QStringList out;
    for (int r = 0; r < players_->rowCount(); ++r)
        if (const QTableWidgetItem* item = players_->item(r, Name))
            out << item->text();
    return out;
}

void AdultsWindow::showPlayers()
{
    // The class's rows are shown only with a sender and a list from the server; otherwise this
    // computer's history fills the table.
    const bool wholeClass = sync_ && classRows_;
    const QDate today = QDate::currentDate();
    // Kept quiet while refilling: clearing and reselecting would otherwise choose a child through
    // itemSelectionChanged.
    QSignalBlocker quiet(players_);
    // Sorting is off while the items go in. A sorted table moves a row as soon as one of its items
    // is set, and the next setItem(r, ...) would then land in another row.
    players_->setSortingEnabled(false);
    players_->clearContents();
    QStringList headers{QCoreApplication::translate("lumo::AdultsWindow", "Naam"),
                        QCoreApplication::translate("lumo::AdultsWindow", "Laatst gespeeld"),
                        QCoreApplication::translate("lumo::AdultsWindow", "Oefeningen"),
                        QCoreApplication::translate("lumo::AdultsWindow", "Helemaal juist (van de 100)"),
                        QCoreApplication::translate("lumo::AdultsWindow", "Langste rij"),
                        QCoreApplication::translate("lumo::AdultsWindow", "niet gespeeld in 7 dagen"),
                        QCoreApplication::translate("lumo::AdultsWindow", "gaat achteruit")};
    if (wholeClass)
        headers << QCoreApplication::translate("lumo::AdultsWindow", "Klas")
                << QCoreApplication::translate("lumo::AdultsWindow", "Computer");
    players_->setColumnCount(int(headers.size()));
    players_->setHorizontalHeaderLabels(headers);
    players_->setAccessibleName(wholeClass ? QCoreApplication::translate("lumo::AdultsWindow", "De hele klas")
                                           : QCoreApplication::translate("lumo::AdultsWindow", "Alle spelers"));
    auto flag = [](bool on) {
        return textItem(on ? QCoreApplication::translate("lumo::AdultsWindow", "ja") : QString());
    };
    int r = 0;
    if (wholeClass) {
        players_->setRowCount(int(classRows_->size()));
        // Rows go in in the server's order; sorting, turned back on below, then orders them.
        for (const ClassOverviewRow& o : std::as_const(*classRows_)) {
            players_->setItem(r, Name, textItem(o.name));
            players_->setItem(r, LastPlayed, textItem(o.lastPlayed.toString(QStringLiteral("yyyy-MM-dd HH:mm"))));
            players_->setItem(r, Exercises, numberItem(o.exercises));
            // shareFullyRight is a fraction, rounded to whole points of 100: 0.675 gives 68.
            players_->setItem(r, FullyRight, numberItem(qRound(100 * o.shareFullyRight)));
            players_->setItem(r, Longest, numberItem(o.longestRow));
            players_->setItem(r, Idle, flag(notPlayedForAWeek(o.lastPlayed, today)));
            // The days behind the trend are those this computer keeps.
            players_->setItem(r, Back, flag(goingBack(store_.days(o.name, today.addDays(-13)), today)));
            // The two extra columns, Klas and Computer, come after the last of Column.
            players_->setItem(r, Back + 1, textItem(o.className));
            players_->setItem(r, Back + 2, textItem(o.lastMachine));
            ++r;
        }
    } else {
        // Every player this computer's history keeps.
        const QList<PlayerOverview> all = store_.overview();
        players_->setRowCount(int(all.size()));
        for (const PlayerOverview& o : all) {
            players_->setItem(r, Name, textItem(o.name));
            players_->setItem(r, LastPlayed, textItem(o.lastPlayed.toString(QStringLiteral("yyyy-MM-dd HH:mm"))));
            players_->setItem(r, Exercises, numberItem(o.exercises));
            // Rounded to whole points with integers, half up: 7 right of 9 is (700 + 4) / 9 = 78.
            // A player with no exercises gives 0, with no division.
            players_->setItem(
                r, FullyRight,
                numberItem(o.exercises > 0 ? (100 * o.fullyRight + o.exercises / 2) / o.exercises : 0));
            players_->setItem(r, Longest, numberItem(o.longestRight));
            players_->setItem(r, Idle, flag(notPlayedForAWeek(o.lastPlayed, today)));
            // Days from 13 days back: the two weeks that goingBack compares.
            players_->setItem(r, Back, flag(goingBack(store_.days(o.name, today.addDays(-13)), today)));
            ++r;
        }
    }
    // Sorting goes back on, which sorts the rows again by the header's indicator. Only then is the
    // chosen child's row looked up by name, as its place may have changed.
    players_->setSortingEnabled(true);
    // The chosen child stays chosen.
    for (int i = 0; i < players_->rowCount(); ++i)
        if (players_->item(i, Name) && players_->item(i, Name)->text() == child_)
            players_->selectRow(i);
    // The note shows only with a sender while the class's list is not shown. In that order of
    // precedence, its text says that the server keeps the list closed, that fetching it failed and
    // why, or that it is on its way.
    classNote_->setVisible(sync_ && !wholeClass);
    classNote_->setText(
        classClosed_ ? classClosedText()
            : classFailed_
            ? QCoreApplication::translate("lumo::AdultsWindow", "De lijst van de klas kon niet worden opgehaald")
                + failedWhy(serverFault_)
            : QCoreApplication::translate("lumo::AdultsWindow", "De lijst van de klas wordt opgehaald ..."));
}

void AdultsWindow::chooseChild(const QString& name)
{
    // A repeated name does nothing: neither the charts nor the server are asked again.
    if (name == child_)
        return;
    child_ = name;
    showChild();
}

void AdultsWindow::showChild()
{
    const bool chosen = !child_.isEmpty();
    // With a child, the base title's last character is dropped and the name is added after a dash.
    setWindowTitle(chosen ? baseTitle().chopped(1) + QStringLiteral("  -  ") + child_ : baseTitle());
    childTitle_->setText(chosen
                             ? QCoreApplication::translate("lumo::AdultsWindow", "De voortgang van ") + child_
                             : QCoreApplication::translate("lumo::AdultsWindow", "Kies een kind in de lijst."));
    // Charts show only for a chosen child; with none, the title asks for one.
    charts_->setVisible(chosen);
    if (chosen) {
        charts_->setPlayer(child_);
        // The charts start from this computer's days; setChildExercises later gives them the
        // class's exercises.
        charts_->setDays(store_.days(child_), QDate::currentDate());
        // With a class server, the child's days on every computer of the class.
        if (sync_)
            Q_EMIT childExercisesWanted(child_);
    }
    // Settings only for a child this computer keeps.
    const bool here = chosen && !store_.knownName(child_).isEmpty();
    // knownName is empty for a child from the class list that this computer does not keep: that
    // child's settings are not here to edit.
    settingsBox_->setEnabled(here);
    if (here) {
        // Blocked while the model's values go into the widgets, so none of them writes back into
        // the model as if the user had changed it.
        const QSignalBlocker q1(figures_), q2(timing_), q3(exercises_), q4(sounds_), q5(speech_), q6(language_);
        settings_->setValues(settingsFromMap(store_.settings(child_)));
        const SettingsValues& v = settings_->values();
        // Automatic is place 3; 3 to 5 figures are places 0 to 2, and any other count is clamped,
        // so 7 figures shows place 2.
        figures_->setCurrentIndex(v.automatic ? 3 : std::clamp(v.figures - 3, 0, 2));
        timing_->setCurrentIndex(static_cast<int>(v.timing));
        // A language not in the list shows the first item rather than none.
        language_->setCurrentIndex(std::max(0, language_->findData(languageCode(v.language))));
        // Exercises per series become a place: 20 is 1, 25 is also 1, and 5 would be -1, clamped
        // to 0.
        exercises_->setCurrentIndex(std::clamp(v.exercises / 10 - 1, 0, 2));
        sounds_->setChecked(v.sounds);
        speech_->setChecked(v.speech);
    }
}

void AdultsWindow::setChildExercises(const QString& player, const QList<ExerciseRecord>& rows, bool ok)
{
    // An answer for a child no longer chosen, a failed answer or an empty one leaves the charts as
    // showChild set them.
    if (!ok || player != child_ || rows.isEmpty())
        return;
    // What this computer has not sent yet is not on the server: both, once each.
    QList<ExerciseRecord> all = rows;
    // Exercises are matched by uuid, so one already on the server is not added twice. With 30 from
    // the server and 32 kept here, 2 of them unsent, the charts get 32.
    QSet<QString> known;
    for (const ExerciseRecord& r : rows)
        known.insert(r.uuid);
    // (An empty name would read every player's.)
    if (const QString here = store_.knownName(child_); !here.isEmpty())
        for (const ExerciseRecord& r : store_.exercises(here))
            if (!known.contains(r.uuid))
                all << r;
    charts_->setExercises(all, QDate::currentDate());
}

void AdultsWindow::tell(const QString& text)
{
    // Every message of the window goes through the runtime's box, titled with the window's base
    // title.
    rt_.messageBox(this, text, baseTitle().trimmed(), BoxButtons::Ok, BoxIcon::Information);
}

void AdultsWindow::saveSettings()
{
    // Nothing is saved for no child, or for one this computer does not keep.
    if (child_.isEmpty() || store_.knownName(child_).isEmpty())
        return;
    // Only the settings the model knows change; any other stays.
    SettingsMap map = store_.settings(child_);
    const SettingsMap changed = settings_->toMap();
    for (auto it = changed.cbegin(); it != changed.cend(); ++it)
        map.insert(it.key(), it.value());
    if (store_.setSettings(child_, map))
        tell(QCoreApplication::translate("lumo::AdultsWindow", "De instellingen van ") + child_
             + QCoreApplication::translate("lumo::AdultsWindow", " zijn bewaard. Ze gelden de volgende keer dat ")
             + child_ + QCoreApplication::translate("lumo::AdultsWindow", " begint."));
    else
        tell(QCoreApplication::translate("lumo::AdultsWindow", "De instellingen konden niet worden bewaard."));
}

void AdultsWindow::deleteChild()
{
    if (child_.isEmpty()) {
        tell(QCoreApplication::translate("lumo::AdultsWindow", "Kies eerst een kind in de lijst."));
        return;
    }
    // The name the store knows the child by; empty when nothing of the child is kept here.
    const QString name = store_.knownName(child_);
    // The class's list holds children of other computers too; only what
    // this one keeps can be deleted here.
    if (name.isEmpty()) {
        tell(QCoreApplication::translate("lumo::AdultsWindow", "Op deze computer is niets van ") + child_
             + QCoreApplication::translate("lumo::AdultsWindow", " bewaard."));
        return;
    }
    // Counted before asking, so the question says how many exercises will go.
    const qsizetype count = store_.exercises(name).size();
    const BoxAnswer answer =
        rt_.messageBox(this,
                       QCoreApplication::translate("lumo::AdultsWindow", "Wilt u alles wissen wat Lumo van ")
                           + name + QCoreApplication::translate("lumo::AdultsWindow", " bewaard heeft (")
                           + countWords(int(count), "oefening", "oefeningen") + QStringLiteral(") ?"),
                       baseTitle().trimmed(), BoxButtons::YesNoDefaultNo, BoxIcon::Information);
    // Only an explicit Yes deletes; No is the default button.
    if (answer != BoxAnswer::Yes)
        return;
    if (!store_.deletePlayer(name))
        tell(QCoreApplication::translate("lumo::AdultsWindow", "Het wissen is niet gelukt."));
    // The choice is dropped and the list read again whether or not the delete worked.
    child_.clear();
    refresh();
}

void AdultsWindow::exportCsv()
{
    // All children when the box is ticked or no child is chosen; otherwise the suggested file is
    // named after the child.
    const bool all = everyone_->isChecked() || child_.isEmpty();
    const QString suggested = QDir::homePath()
        + (all ? QStringLiteral("/lumo-oefeningen.csv") : QStringLiteral("/lumo-") + fileWord(child_) + ".csv");
    const QString file =
        rt_.saveFileName(this, QCoreApplication::translate("lumo::AdultsWindow", "Bewaren als CSV"), suggested,
                         QStringLiteral("CSV (*.csv)"));
    if (file.isEmpty())
        return;
    if (all && sync_ && !classClosed_) {
        // The whole class comes from the server; the window stays free.
        const bool asked = !exportFile_.isEmpty() || pendingReport_ != ReportTo::None;
        // A class export or report already asked for shares the server's one answer: no second
        // request goes out, and the latest file chosen replaces an earlier one.
        exportFile_ = file;
        // Busy, and seen to be, until the server answers or its time limit
        // has passed.
        bewaren_->setEnabled(false);
        // The button is the only sign of the wait; setClassExport gives back its text and enables
        // it.
        bewaren_->setText(QCoreApplication::translate("lumo::AdultsWindow", "Bezig met bewaren ..."));
        if (!asked)
            Q_EMIT classExportWanted();
        return;
    }
    // From this computer's history: one child's rows by the name the store knows, or every row for
    // the empty name.
    const CsvResult saved =
        exportHistoryCsv(store_, file, pictureNames_, all ? QString() : store_.knownName(child_));
    // Reaching here with all and a sender means the server keeps the class closed: the file holds
    // only this computer's exercises, and the message says so.
    if (saved && all && sync_)
        tell(
            classClosedText() + QStringLiteral("\r\n")
            + QCoreApplication::translate("lumo::AdultsWindow", "Bewaard in ") + QDir::toNativeSeparators(file)
            + QCoreApplication::translate("lumo::AdultsWindow", ", met alleen de oefeningen van deze computer."));
    else if (saved)
        tell(QCoreApplication::translate("lumo::AdultsWindow", "Bewaard in ") + QDir::toNativeSeparators(file)
             + QLatin1Char('.'));
    else
        tell(QCoreApplication::translate("lumo::AdultsWindow", "Het bestand kon niet worden bewaard:")
             + QStringLiteral("\r\n") + csvWhy(saved));
}

void AdultsWindow::setClassExport(const QList<ExerciseRecord>& rows, bool ok)
{
    // All pending state is taken and cleared before any message box opens, so a request made after
    // this answer starts a new one.
    const QString file = std::exchange(exportFile_, QString());
    const ReportTo report = std::exchange(pendingReport_, ReportTo::None);
    const QString reportFile = std::exchange(reportFile_, QString());
    bewaren_->setText(QCoreApplication::translate("lumo::AdultsWindow", "Bewaren als CSV ..."));
    bewaren_->setEnabled(true);
    // A pending report is served first, from the same answer as the CSV.
    if (report != ReportTo::None) {
        // Without the class's exercises, this computer's children.
        if (!ok)
            tell(QCoreApplication::translate(
                "lumo::AdultsWindow",
                "De oefeningen van de klas konden niet worden opgehaald. Het rapport heeft alleen "
                "de kinderen van deze computer."));
        QList<ReportData> data;
        // With the class's rows the report comes from them; without them, from each child this
        // computer keeps.
        if (ok)
            data = classReportData(rows);
        else
            for (const QString& c : store_.players())
                data << reportData(store_, c);
        deliverReport(report, reportFile, data);
    }
    // No CSV was asked for: the answer served only a report.
    if (file.isEmpty())
        return;
    // On a failed fetch the file is still written, from this computer's history alone, and the
    // message says why the class's rows are missing.
    const CsvResult saved =
        ok ? exportClassCsv(rows, file, pictureNames_) : exportHistoryCsv(store_, file, pictureNames_);
    if (!saved)
        tell(QCoreApplication::translate("lumo::AdultsWindow", "Het bestand kon niet worden bewaard:")
             + QStringLiteral("\r\n") + csvWhy(saved));
    else if (ok)
        tell(QCoreApplication::translate("lumo::AdultsWindow", "Bewaard in ") + QDir::toNativeSeparators(file)
             + QLatin1Char('.'));
    else
        tell(
            QCoreApplication::translate("lumo::AdultsWindow",
                                        "De oefeningen van de klas konden niet worden opgehaald")
            + failedWhy(serverFault_) + QStringLiteral("\r\n")
            + QCoreApplication::translate("lumo::AdultsWindow", "Bewaard in ") + QDir::toNativeSeparators(file)
            + QCoreApplication::translate("lumo::AdultsWindow", ", met alleen de oefeningen van deze computer."));
}

void AdultsWindow::setClassOverview(const QList<ClassOverviewRow>& rows, bool ok)
{
    // Ignored without a sender, or once the server has closed the class: a late overview then
    // changes nothing.
    if (!sync_ || classClosed_)
        return;
    // A failed fetch drops earlier rows, so the note's failure text shows in place of an old list.
    classFailed_ = !ok;
    if (ok)
        classRows_ = rows;
    else
        classRows_.reset();
    showPlayers();
}

void AdultsWindow::setClassClosed()
{
    // Marked once; from then on exports and reports use this computer's history, and the note says
    // the list is closed.
    if (!sync_ || classClosed_)
        return;
    classClosed_ = true;
    classRows_.reset();
    showPlayers();
}

QStringList AdultsWindow::reportChildren() const
{
    // One child when a child is chosen and the box is not ticked; otherwise every child this
    // computer keeps, which may be none.
    if (!everyone_->isChecked() && !child_.isEmpty())
        return {child_};
    // The class's report: every child this computer keeps.
    return store_.players();
}

bool AdultsWindow::classReportWanted() const
{
    // The class's report comes from the server only with a sender whose class is open, and only
    // for everyone or for no chosen child.
    return sync_ && !classClosed_ && (everyone_->isChecked() || child_.isEmpty());
}

void AdultsWindow::askClassReport(ReportTo to, const QString& file)
{
    // The class's exercises come from the server; the window stays free.
    const bool asked = !exportFile_.isEmpty() || pendingReport_ != ReportTo::None;
    // A later report replaces one still pending, its file included; only the first of the waiting
    // requests emits classExportWanted.
    pendingReport_ = to;
    reportFile_ = file;
    if (!asked)
        Q_EMIT classExportWanted();
}

void AdultsWindow::deliverReport(ReportTo to, const QString& file, const QList<ReportData>& data)
{
    // No data gives a message instead of an empty report.
    if (data.isEmpty()) {
        tell(QCoreApplication::translate("lumo::AdultsWindow",
                                         "Er is nog geen kind om een rapport van te maken."));
        return;
    }
    // Printing needs no file: the dialog chooses the printer, and data is painted only after it is
    // accepted.
    if (to == ReportTo::Printer) {
        // Without a printer function nothing is printed and nothing is told.
        if (print_)
            print_(this, [&data](QPagedPaintDevice& device) { return paintReport(device, data); });
        return;
    }
    // An empty text from writeReportPdf means the report was written; any other text is the
    // reason, shown after the message.
    const QString why = writeReportPdf(file, data);
    if (why.isEmpty())
        tell(QCoreApplication::translate("lumo::AdultsWindow", "Het rapport is bewaard in ")
             + QDir::toNativeSeparators(file) + QLatin1Char('.'));
    else
        tell(QCoreApplication::translate("lumo::AdultsWindow", "Het rapport kon niet worden bewaard:")
             + QStringLiteral("\r\n") + why);
}

void AdultsWindow::saveReport()
{
    const bool wholeClass = classReportWanted();
    // For the class's report the children are not read here; with none, the suggested name is
    // rapport-klas.pdf.
    const QStringList children = wholeClass ? QStringList() : reportChildren();
    if (!wholeClass && children.isEmpty()) {
        tell(QCoreApplication::translate("lumo::AdultsWindow",
                                         "Er is nog geen kind om een rapport van te maken."));
        return;
    }
    // One child's report is named after the child, such as rapport-Anna_B_.pdf; a report of
    // several children takes the class's name.
    const QString suggested = QDir::homePath()
        + (children.size() == 1 ? QStringLiteral("/rapport-") + fileWord(children.first()) + ".pdf"
                                : QStringLiteral("/rapport-klas.pdf"));
    const QString file =
        rt_.saveFileName(this, QCoreApplication::translate("lumo::AdultsWindow", "Rapport bewaren"), suggested,
                         QStringLiteral("PDF (*.pdf)"));
    if (file.isEmpty())
        return;
    if (wholeClass) {
        // The file is chosen now, before the server answers; the report is written when
        // setClassExport comes.
        askClassReport(ReportTo::File, file);
        return;
    }
    QList<ReportData> data;
    for (const QString& c : children)
        data << reportData(store_, c);
    deliverReport(ReportTo::File, file, data);
}

void AdultsWindow::printReport()
{
    if (classReportWanted()) {
        askClassReport(ReportTo::Printer, QString());
        return;
    }
    QList<ReportData> data;
    for (const QString& c : reportChildren())
        data << reportData(store_, c);
    deliverReport(ReportTo::Printer, QString(), data);
}

void AdultsWindow::keyPressEvent(QKeyEvent* e)
{
    // Escape closes the window as Sluiten does; every other key goes to QWidget.
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

} // namespace lumo
