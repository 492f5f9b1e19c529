// The shares of the best-partners and offer-realisation windows: their data set, each row's
// share of the total, the chart of the rows (a pie, a slice per row) and the same chart drawn
// off screen into a picture for the printout.
#pragma once
#include "data/RecordSet.h"

#include <QImage>
#include <QSize>
#include <QString>

class QChart;

namespace zorel::GrafikUdela {

// The chart's data set: Naziv (text 100), the two amount fields (double), Postotak (double).
RecordSet NoviSkup(const char* prvi, const char* drugi);
void DodajRed(RecordSet& rs, const QString& naziv, double prvi, double drugi);
// Every row's Postotak := 100 x `polje` / ukupno; left empty when ukupno is 0.
void Udeli(RecordSet& rs, const QString& polje, double ukupno);

// A point's label: Naziv + ": " + the amount + "___" + Postotak + " % " (both "##,##0.00").
QString Oznaka(const QString& naziv, double iznos, const QVariant& postotak);
// The chart anew: with `tacke` a slice per row (its `polje` and label), else none; its title.
void Popuni(QChart* chart, const RecordSet& rs, const QString& polje, bool tacke,
            const QString& naslov);
// The same chart drawn into a picture of that size in pixels, no window shown.
QImage Slika(const RecordSet& rs, const QString& polje, bool tacke, const QString& naslov,
             QSize velicina = QSize(900, 420));

}  // namespace zorel::GrafikUdela
