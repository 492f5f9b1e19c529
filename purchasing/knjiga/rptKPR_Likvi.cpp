/*
 * Builds the report layout, its empty row set and a sample, all tied together by the field names
 * of the amounts. The layout registers one total per amount, then adds heading, selection line,
 * column titles, detail row and footer, and is closed by zavrsi. The row set supplies the fields
 * that the columns name as their source.
 */
#include "purchasing/knjiga/rptKPR_Likvi.h"

#include "data/Tekst.h"
#include "sales/knjiga/IzgledKnjige.h"

namespace zorel::rptKPR_Likvi {

using namespace report;
using izgledKnjige::Kolona;

namespace {

// Each column starts 30 units after the previous one ends, for example 480 + 800 + 30 = 1310, so a
// changed width shifts all columns to its right.
constexpr Kolona kKoloneKprLikvi[] = {
    {"Rbr", "", "Red_Br", 0, 450, ""},
    {"Datum", "", "Datum", 480, 800, "dd.MM.yy"},
    {"Valuta", "", "Valuta", 1310, 800, "dd.MM.yy"},
    {"Dobavlja~", "", "Dobavljac", 2140, 3600, ""},
    {"Vrednost", "sa PDV-om", "Vrednost", 5770, 1250, "##,##0.00"},
    {"Knji`na", "odobrenja", "Odobreno", 7050, 1250, "##,##0.00"},
    {"Upla}eno", "po ra~unu", "Placeno", 8330, 1250, "##,##0.00"},
    {"Dug", "po ra~unu", "Saldo", 9610, 1290, "##,##0.00"},
};
// The order must match the last four columns, because the footer pairs the two lists by position.
constexpr const char* kIznosiKprLikvi[] = {"Vrednost", "Odobreno", "Placeno", "Saldo"};

}  // namespace

Izvestaj napravi() {
    Izvestaj r;
    for (const char* izvor : kIznosiKprLikvi)
        r.zbir(s("Suma_") + QLatin1String(izvor), QLatin1String(izvor));
    izgledKnjige::naslov(r, s("Knjiga ulaznih ra~una"));
    izgledKnjige::red(r, "secSelekcija", "txtSelekcija", QString());
    izgledKnjige::naslovi(r, kKoloneKprLikvi);
    izgledKnjige::detalji(r, kKoloneKprLikvi);
    Sekcija& pi = izgledKnjige::podnozje(r, 320);
    izgledKnjige::natpis(pi, s("lblSveUkupno"), s("Sve ukupno:"), 0, 2000);
    // Index 4 skips ordinal, date, due date and supplier, so Suma_Vrednost lands under Vrednost
    // and Suma_Saldo, at index 7, under Saldo.
    int i = 4;
    for (const char* izvor : kIznosiKprLikvi) {
        const QString zbir = s("Suma_") + QLatin1String(izvor);
        izgledKnjige::iznos(pi, s("fld") + zbir, zbir, kKoloneKprLikvi[i++], 0);
    }
    izgledKnjige::zavrsi(r);
    return r;
}

RecordSet NoviSkup() {
    QVector<PoljeDefinicija> p;
    p.push_back({s("Red_Br"), AdoTip::adInteger, 4});
    p.push_back({s("Datum"), AdoTip::adDate, 8});
    p.push_back({s("Valuta"), AdoTip::adDate, 8});
    p.push_back({s("Dobavljac"), AdoTip::adVarWChar, 300});
    for (const char* ime : kIznosiKprLikvi) p.push_back({s(ime), AdoTip::adDouble, 8});
    return RecordSet::napravi(p);
}

RecordSet Primer() {
    RecordSet rs = NoviSkup();
    const QDateTime dan = QDate(2026, 3, 2).startOfDay();
    // Values are given by position, in the field order of NoviSkup. The debt is value less
    // approvals less payments: 1234.56 - 0 - 1000 = 234.56, and in the next row 333.27 - 33.30 =
    // 299.97.
    rs.dodajRed({1, dan, dan.addDays(30), s("Dobavlja~"), 1234.56, 0.0, 1000.0, 234.56});
    rs.dodajRed({2, dan, dan.addDays(15), s("Drugi"), 333.27, 33.3, 0.0, 299.97});
    rs.zavrsiUcitavanje();
    rs.MoveFirst();
    return rs;
}

}  // namespace zorel::rptKPR_Likvi
