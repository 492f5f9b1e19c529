/*
 * Sets up a chooser of unpaid instalments by filling a description with columns, searches and
 * callbacks that the base class runs. The chosen row passes through two of them: procitajIzabrani
 * finds the rate and stores it in the property kurs_, and uzmi then uses it to turn the currency
 * amounts into dinars. The results are left as properties of the form for the caller to read.
 * Without a usable rate the choice is refused.
 */
#include "payroll/kreditiplan/F_Rate_Izbor.h"

#include "core/Sat.h"
#include "core/modStandardneFunkcije.h"
#include "data/Poruke.h"
#include "data/Tekst.h"
#include "masterdata/valute/clsKurs.h"
#include "payroll/clsRata.h"

namespace zorel {
namespace {

using modStandardneFunkcije::DajBrojPolja;
using modStandardneFunkcije::DajDatumPolja;
using modStandardneFunkcije::DajTekstPolja;

// The day's rate of the row's currency; 0 when a currency other than "RSD" has none above 1
// (the refusal is shown).
double kursReda(const IzborOkvir& f, const RecordSet& red) {
    const QString oznaka = DajTekstPolja(red.value(s("Val_Oznaka")));
    // The day is the one the caller put into the property, not today's date.
    const QDateTime dan = DajDatumPolja(f.property("dtDatumObracuna"));
    const double kurs = clsKurs().DajKursPoOznaci(oznaka, dan);
    // For a foreign currency a rate of exactly 1 is refused as well, while 117 passes. "RSD" in
    // upper or lower case skips this test, but procitajIzabrani still needs its rate to be above
    // 0.
    if (oznaka.toUpper() != s("RSD") && kurs <= 1) {
        Poruke::PrikaziGresku(s("Rate"),
                              s("Nemate kurs na dan: ") + dan.toString(s(" dd.MM.yyyy")));
        return 0;
    }
    return kurs;
}

}  // namespace

// Static, because the constructor passes the result to the base class before this object is
// complete. The callbacks therefore capture nothing and get the form as an argument.
IzborOkvir::Opis F_Rate_Izbor::opis() {
    using V = IzborOkvir::Vrsta;
    const QString iznos = s("##,##0.00");
    return {.ime = s("F_Rate_Izbor"),
            .naslov = s(" Izbor neplacenih rata"),
            .kolone = {{s("Kre_Red_Br"), s("Rbr"), 600},
                       {s("Kre_Partija"), s("Partija"), 1600},
                       {s("Rata_Datum"), s("Datum"), 1100, s("dd.mm.yyyy")},
                       {s("Korisnik"), s("Korisnik"), 3000},
                       {s("Rata_Iznos_U_Devizi"), s("Vrednost (eur)"), 1400, iznos},
                       {s("Placeno_Dev"), s("Pla}eno (eur)"), 1400, iznos}},
            .velicina = {720, 480},
            .pretrage = {{.ime = "txtPartija",
                          .polje = s("Kre_Partija"),
                          .nacin = IzborOkvir::Nacin::Doslovno,
                          .saVrednoscu = s("Kre_Partija")},
                         {.ime = "txtDobavljac",
                          .polje = s("Pl_Naziv"),
                          .udeo = 2,
                          .nacin = IzborOkvir::Nacin::Doslovno,
                          .saVrednoscu = s("Pl_Naziv")}},
            .lista =
                [](IzborOkvir&) {
                    // The list object lives only for this call; its set is returned by value. The
                    // upper limit is the start of the current day.
                    clsRata r;
                    r.IzlistajNeplacene(QDateTime(QDate(1950, 1, 1), QTime(0, 0)),
                                        Sat::sada().date().startOfDay());
                    return r.rsLista;
                },
            .rezultati = {{"Rata_Id", V::Ceo},
                          {"Kre_Partija"},
                          {"Kre_Datum"},
                          {"Rata_Datum"},
                          {"Pl_Id", V::Ceo, "-"},
                          {"Pl_Naziv", V::Tekst, "-"},
                          {"Fl_Id", V::Ceo, "-"},
                          {"Fl_Naziv", V::Tekst, "-"},
                          {"Rata_Iznos", V::Broj, "-"},
                          {"Rata_Placeno", V::Broj, "-"}},
            .uzmi =
                [](IzborOkvir& f, const RecordSet& red) {
                    // Relies on procitajIzabrani having stored the rate for this same row. An
                    // instalment of 100 in currency at a rate of 117 comes out as 11700 dinars,
                    // and the paid part is converted in the same way.
                    const double kurs = f.property("kurs_").toDouble();
                    f.setProperty("Kre_Datum", DajTekstPolja(red.value(s("Kre_Datum"))));
                    f.setProperty("Rata_Datum", DajTekstPolja(red.value(s("Rata_Datum"))));
                    f.setProperty("Rata_Iznos",
                                  DajBrojPolja(red.value(s("Rata_Iznos_U_Devizi"))) * kurs);
                    f.setProperty("Rata_Placeno", DajBrojPolja(red.value(s("Placeno_Dev"))) * kurs);
                    // The list has one name column for both kinds of user, and the legal person's
                    // id decides whose name it is. With an id above 0 the name goes to Pl_Naziv
                    // and the natural person's pair is emptied; otherwise it is the other way
                    // round, so no values of an earlier choice remain.
                    const int pl = int(DajBrojPolja(red.value(s("Pl_Id_Korisnik"))));
                    const QString ime = DajTekstPolja(red.value(s("Korisnik")));
                    f.setProperty("Pl_Id", pl > 0 ? pl : 0);
                    f.setProperty("Pl_Naziv", pl > 0 ? ime : QString());
                    f.setProperty("Fl_Id",
                                  pl > 0 ? 0 : int(DajBrojPolja(red.value(s("Fl_Id_Korisnik")))));
                    f.setProperty("Fl_Naziv", pl > 0 ? QString() : ime);
                },
            // The day's rate first: without one the chooser stays open.
            .procitajIzabrani =
                [](IzborOkvir& f, const RecordSet& red) {
                    const double kurs = kursReda(f, red);
                    f.setProperty("kurs_", kurs);
                    // The empty set is the sign that nothing could be taken.
                    return kurs > 0 ? red : RecordSet();
                }};
}

F_Rate_Izbor::F_Rate_Izbor(QWidget* parent) : IzborOkvir(opis(), parent) {}

// On an empty list "Odaberi" closes with nothing chosen.
void F_Rate_Izbor::Pritisnuto() {
    IzborOkvir::Pritisnuto();
    // Looks at the row count only after the base class has done its own handling.
    if (brojRedova() == 0) accept();
}

}  // namespace zorel
