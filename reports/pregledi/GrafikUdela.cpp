/*
 * Builds the table behind a share chart and draws it on a window's chart or into an image. A
 * caller makes the set with NoviSkup, fills it with DodajRed and calls Udeli once the total is
 * known, since the labels read Postotak. Slika draws through Popuni, so the picture and the window
 * show the same slices.
 */
#include "reports/pregledi/GrafikUdela.h"

#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"
#include "ui/report/Izvestaj.h"

#include <QChart>
#include <QChartView>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>

namespace zorel::GrafikUdela {

RecordSet NoviSkup(const char* prvi, const char* drugi) {
    return RecordSet::napravi({{s("Naziv"), AdoTip::adVarWChar, 100},
                               {QLatin1String(prvi), AdoTip::adDouble, 8},
                               {QLatin1String(drugi), AdoTip::adDouble, 8},
                               {s("Postotak"), AdoTip::adDouble, 8}});
}

void DodajRed(RecordSet& rs, const QString& naziv, double prvi, double drugi) {
    rs.dodajRed({naziv, prvi, drugi, QVariant()});
}

void Udeli(RecordSet& rs, const QString& polje, double ukupno) {
    // Loading is ended before the zero test, so a set with total 0 goes through it too. Otherwise
    // 25 of 200 gives 12.5.
    rs.zavrsiUcitavanje();
    if (ukupno == 0) return;
    const int p = rs.indeksPolja(polje), u = rs.indeksPolja(s("Postotak"));
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        rs.zameniNa(rs.bookmark(), u, 100 * rs.value(p).toDouble() / ukupno);
    rs.MoveFirst();
}

QString Oznaka(const QString& naziv, double iznos, const QVariant& postotak) {
    const QString f = s("##,##0.00");
    return naziv + s(": ") + report::formatirajBroj(iznos, f) + s("___") +
           report::formatirajBroj(postotak.toDouble(), f) + s(" % ");
}

void Popuni(QChart* chart, const RecordSet& rs, const QString& polje, bool tacke,
            const QString& naslov) {
    chart->removeAllSeries();
    auto* serija = new QPieSeries;
    if (tacke && rs.IsOpen())
        for (RecordSet r = rs.Clone(); !r.Eof(); r.MoveNext()) {
            const double iznos = modStandardneFunkcije::DajBrojPolja(r.value(polje));
            auto* tacka = serija->append(
                Oznaka(r.value(s("Naziv")).toString(), iznos, r.value(s("Postotak"))), iznos);
            tacka->setLabelVisible(true);
        }
    // The chart takes over the series, and removeAllSeries deletes it on the next call. An empty
    // series is added too, leaving just the title.
    chart->addSeries(serija);
    chart->legend()->hide();
    chart->setTitle(naslov);
}

QImage Slika(const RecordSet& rs, const QString& polje, bool tacke, const QString& naslov,
             QSize velicina) {
    auto* chart = new QChart;
    Popuni(chart, rs, polje, tacke, naslov);
    // The view takes over the chart and deletes it when the function ends.
    QChartView pogled(chart);
    pogled.setRenderHint(QPainter::Antialiasing);
    pogled.resize(velicina);
    chart->resize(velicina);
    QImage slika(velicina, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so it is filled before painting.
    slika.fill(Qt::white);
    QPainter p(&slika);
    pogled.render(&p);
    return slika;
}

}  // namespace zorel::GrafikUdela
