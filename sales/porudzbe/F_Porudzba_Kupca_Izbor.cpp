/*
 * Describes the order chooser for the general IzborOkvir dialog: its columns, search box, inputs,
 * results and two callbacks. One callback reads the list, whole orders or lines due for delivery
 * depending on blnZaIsporuku; the other runs for the chosen row and sets the results that need
 * more than a copy of a column. Callbacks and caller exchange their values through properties of
 * the dialog.
 */
#include "sales/porudzbe/F_Porudzba_Kupca_Izbor.h"

#include "core/modStandardneFunkcije.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"
#include "sales/porudzbe/clsPorudzbaKupca.h"

namespace zorel {
namespace {

// The rows of the buyer; the list of lines to deliver holds every buyer's.
RecordSet kupcaPorudzbe(RecordSet& rs, int plId) {
    // A closed set is handed back as it is. Otherwise the matching rows are copied into a new set
    // with the same fields, and rs is left standing past its last row.
    if (!rs.IsOpen()) return rs;
    RecordSet r = RecordSet::napravi(rs.definicije());
    const int k = rs.indeksPolja(QStringLiteral("Pl_Id"));
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        if (rs.value(k).toInt() != plId) continue;
        QVector<QVariant> red;
        for (int i = 0; i < rs.FieldCount(); ++i) red.push_back(rs.value(i));
        r.dodajRed(red);
    }
    r.zavrsiUcitavanje();
    return r;
}

}  // namespace

IzborOkvir::Opis F_Porudzba_Kupca_Izbor() {
    using V = IzborOkvir::Vrsta;
    using modStandardneFunkcije::DajTekstPolja;
    // QLatin1String keeps the pointer and doesn't copy the text, so this may be given string
    // literals only.
    const auto s = [](const char* t) { return QLatin1String(t); };
    return {
        .ime = s("F_Porudzba_Kupca_Izbor"),
        .naslov = s(" Izbor porudzbi"),
        .kolone = {{s("Zipor_Br_Dok"), s("Broj"), 1200},
                   {s("Zipor_Datum"), s("Datum"), 1100},
                   {s("Pl_Naziv"), s("Kupac"), 2800},
                   {s("Vrednost"), s("Vrednost"), 1300, s("##,##0.00")}},
        .velicina = {600, 400},
        .pretrage = {{"txtbr_dok", s("Zipor_Br_Dok"), false, 0, 1, IzborOkvir::Nacin::Doslovno}},
        // The buyer's orders, or his lines due for delivery (named by their order).
        .lista =
            [](IzborOkvir& f) {
                const int pl = f.property("lngPlId").toInt();
                clsPorudzbaKupca p;
                if (!f.property("blnZaIsporuku").toBool()) {
                    p.Izlistaj(0, pl);
                    return p.rsZlista;
                }
                // Narrowed afterwards when a buyer is set; with 0 the rows of all buyers stay.
                p.IzlistajZaIsporuku(0, pl);
                return pl > 0 ? kupcaPorudzbe(p.rsZlista, pl) : p.rsZlista;
            },
        .preset = {},
        .rezultati = {{"Zipor_Id", V::Ceo},
                      {"Zipor_Br_Dok"},
                      {"Zipor_Vrednost", V::Broj, "Vrednost"},
                      {"Sipor_Id", V::Ceo},
                      {"Sipor_Kolicina", V::Broj, "Sipr_Kolicina"}},
        .ulazi = {{"lngPlId", V::Ceo, nullptr, false}, {"blnZaIsporuku", V::Logicko}},
        .uzmi =
            [](IzborOkvir& f, const RecordSet& r) {
                // The name is set on each choice, to empty text when the row has no buyer or the
                // lookup gives no row, so the name from an earlier choice can't remain.
                clsPravnaLica_BUS pl;
                QString naziv;
                const int plId = r.value(QStringLiteral("Pl_Id")).toInt();
                if (plId > 0 && pl.Vidi(plId) && pl.rsJedno.IsOpen() &&
                    pl.rsJedno.RecordCount() > 0) {
                    pl.rsJedno.MoveFirst();
                    naziv = DajTekstPolja(pl.rsJedno.value(QStringLiteral("Pl_Naziv")));
                }
                f.setProperty("Pl_Naziv", naziv);
                // A whole order has no single line; the zeros overwrite what an earlier choice in
                // delivery mode may have left.
                if (!f.property("blnZaIsporuku").toBool()) {
                    f.setProperty("Sipor_Id", 0);
                    f.setProperty("Sipor_Kolicina", 0.0);
                }
            },
        .svakiPut = true};
}

}  // namespace zorel
