/*
 * Turns retail receipts into bar charts. Two query functions first build a complete list of points
 * at zero and then add the database sums to it, and a drawing function puts such a list into a
 * chart view. Because the list exists before the query runs, a day or hour without sales keeps its
 * place on the axis, and a failed query still gives a chart. Both queries read the firm from the
 * session on each call.
 */
#include "retail/promet/GrafikoniPrometa.h"

#include "core/modBaza.h"
#include "data/Dijalekt.h"
#include "data/RecordSet.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QValueAxis>
#include <algorithm>
#include <exception>

namespace zorel::GrafikoniPrometa {

std::vector<Tacka> PoDanima(int godina, int mesec, int zlgId) {
    const QDate prvi(godina, mesec, 1);
    // An impossible year or month, such as month 0, gives zero days, and the function returns an
    // empty list before it touches the database.
    const int dana = prvi.isValid() ? prvi.daysInMonth() : 0;
    std::vector<Tacka> t;
    for (int d = 1; d <= dana; ++d) t.push_back({QString::number(d), 0});
    if (!dana) return t;
    QString sql =
        s("SELECT z.Zim_Datum AS Datum, SUM(s.Sim_Vrednost) AS Vrednost FROM Zim_Rac z JOIN "
          "Sim_Rac s ON s.Zim_Id = z.Zim_Id WHERE z.Kom_Id = :KomId AND z.Zim_Datum >= :Od AND "
          "z.Zim_Datum < :Do AND (z.Zim_Proknjizeno <> 0 OR z.Zim_Odstampan <> 0)");
    // The period is half open: for February 2024 it runs from 1 February 00:00 up to, but not
    // including, 1 March 00:00, so a receipt late on the 29th counts. addMonths carries December
    // into January of the next year.
    Sql::Vezivanja v{{s("KomId"), sesija().lngKomId},
                     {s("Od"), prvi.startOfDay()},
                     {s("Do"), prvi.addMonths(1).startOfDay()}};
    if (zlgId > 0) {
        // The location is tested on the receipt's lines, not on its header. The condition has to
        // be appended here, before GROUP BY is added to the text.
        sql += s(" AND s.Zlg_Id = :ZlgId");
        v.push_back({s("ZlgId"), zlgId});
    }
    try {
        // A date may carry a time: the days are summed here.
        for (RecordSet rs = Sql::upit(modBaza::cnBaza(), sql + s(" GROUP BY z.Zim_Datum"), v);
             !rs.Eof(); rs.MoveNext()) {
            const int d = rs.value(s("Datum")).toDateTime().date().day();
            // A null date gives day 0, which would index before the start of the list; day 1 goes
            // to index 0.
            if (d >= 1 && d <= dana)
                t[size_t(d - 1)].vrednost += rs.value(s("Vrednost")).toDouble();
        }
    } catch (const std::exception&) {
        // No message of its own: the points stay at 0.
    }
    return t;
}

std::vector<Tacka> PoSatima(const QDate& od, const QDate& do_) {
    std::vector<Tacka> t;
    for (int h = 0; h < 24; ++h) t.push_back({QString::number(h), 0});
    const QSqlDatabase db = modBaza::cnBaza();
    // Takes the first two characters of the time as a number, so a text starting with 14 gives 14.
    // The same expression serves in SELECT and GROUP BY, so the rows are grouped by hour.
    const QString sat = s("CAST(SUBSTR(") +
                        Dijalekt::vremeDana(Dijalekt::motor(db), s("z.Zim_Vreme")) +
                        s(", 1, 2) AS INTEGER)");
    QString sql = s("SELECT ") + sat +
                  s(" AS Sat, SUM(z.Zim_Vrednost) AS Vrednost FROM Zim_Rac z WHERE z.Kom_Id = "
                    ":KomId");
    Sql::Vezivanja v{{s("KomId"), sesija().lngKomId}};
    if (od.isValid()) {
        sql += s(" AND z.Zim_Datum >= :Od");
        v.push_back({s("Od"), od.startOfDay()});
    }
    // The last day is included whole: the bound is the start of the following day, compared with
    // "less than".
    if (do_.isValid()) {
        sql += s(" AND z.Zim_Datum < :Do");
        v.push_back({s("Do"), do_.addDays(1).startOfDay()});
    }
    try {
        for (RecordSet rs = Sql::upit(db, sql + s(" GROUP BY ") + sat, v); !rs.Eof();
             rs.MoveNext()) {
            const QVariant h = rs.value(s("Sat"));
            // A null hour must be dropped before the conversion, since toInt would make it 0 and
            // add its value to the midnight bar.
            if (!h.isNull() && h.toInt() >= 0 && h.toInt() < 24)
                t[size_t(h.toInt())].vrednost += rs.value(s("Vrednost")).toDouble();
        }
    } catch (const std::exception&) {
        // No message of its own: the points stay at 0.
    }
    return t;
}

void Nacrtaj(QChartView* cart, const std::vector<Tacka>& tacke) {
    auto* chart = new QChart;
    auto* skup = new QBarSet(QString());
    QStringList oznake;
    double najvise = 0;
    for (const Tacka& t : tacke) {
        *skup << t.vrednost;
        oznake << t.oznaka;
        najvise = std::max(najvise, t.vrednost);
    }
    auto* serija = new QBarSeries;
    serija->append(skup);
    chart->addSeries(serija);
    auto* osaX = new QBarCategoryAxis;
    // The category axis wants distinct labels, which the day and hour numbers are.
    osaX->append(oznake);
    auto* osaY = new QValueAxis;
    // With all values at zero the axis still needs some height, so it runs from 0 to 1.
    osaY->setRange(0, najvise > 0 ? najvise : 1);
    chart->addAxis(osaX, Qt::AlignBottom);
    chart->addAxis(osaY, Qt::AlignLeft);
    // The series can be attached to an axis only after both have been added to the chart.
    serija->attachAxis(osaX);
    serija->attachAxis(osaY);
    chart->legend()->hide();
    // The view takes over the new chart and gives up the old one, so the old one is deleted here,
    // after the exchange; otherwise each redraw would leak a chart.
    QChart* staro = cart->chart();
    cart->setChart(chart);
    delete staro;
}

}  // namespace zorel::GrafikoniPrometa
