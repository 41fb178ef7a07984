// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The report for parents and teachers: one A4 page per child, readable in
// black and white, with the child's name, the period, the exercises, the
// days and the time played, the share fully right, the longest row fully
// right, the row "vanzelf" over time as a chart, and three plain sentences
// on how it went. Written as a PDF (QPdfWriter), or painted on a printer
// the system's print dialog chose: both are paged devices.

#include "history/historystore.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class QPagedPaintDevice;

namespace lumo {

struct ReportData {
    QString name;
    QDate from; // the first and the last day played; null without exercises
    QDate to;
    int exercises = 0;
    int daysPlayed = 0;
    int secondsPlayed = 0; // as the charts count it (PlayTime, day by day); -1 where not known
    int fullyRight = 0;
    int longestRight = 0;
    QList<QPair<QDate, int>> automatic; // the longest row "vanzelf" gave, on the days it was used
    // The share fully right in the first and the second half of the exercises.
    double firstHalfShare = 0;
    double secondHalfShare = 0;
};

// What the history holds of one player (as the history knows them).
ReportData reportData(HistoryStore& store, const QString& player);
// The same from one player's exercises, in any order (also the class
// server's).
ReportData reportDataOf(const QString& name, QList<ExerciseRecord> rows);
// A class's exercises, per child, by name.
QList<ReportData> classReportData(const QList<ExerciseRecord>& rows);
// The three sentences.
QStringList reportSentences(const ReportData& data);
// "1 uur 5 minuten", "12 minuten", "minder dan een minuut"; "niet bekend"
// for -1.
QString playedTimeText(int seconds);
QString periodText(const ReportData& data);

// Paints the children's pages on a paged device (A4 is set here); false
// when the device cannot be painted on.
bool paintReport(QPagedPaintDevice& device, const QList<ReportData>& children);
// Writes the PDF whole or not at all; the empty text when done, else why not.
QString writeReportPdf(const QString& file, const QList<ReportData>& children);

} // namespace lumo
