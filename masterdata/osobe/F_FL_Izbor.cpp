/*
 * Describes the person chooser as data for IzborOkvir and runs it once per call. Izaberi() builds
 * the window from opis(), passes the input in as a property, shows the window modally and copies
 * the answer out of the window's properties. The lambdas in opis() work on the same window,
 * reading and writing those properties by name, so a name has to be spelled alike in opis() and in
 * Izaberi(). The card buttons both go through kartica(), which decides what the list stands on
 * afterwards.
 */
#include "masterdata/osobe/F_FL_Izbor.h"

#include "core/Modalno.h"
#include "core/modStandardneFunkcije.h"
#include "masterdata/osobe/clsFizickaLica_BUS.h"

namespace zorel {

namespace {

// The person card, then the list again with the card's person current.
void kartica(IzborOkvir& f, int editMod, int flId) {
    const QString id = QStringLiteral("Fl_Id");
    const int sacuvan =
        IzborOkvir::prikaziKarticu(QStringLiteral("F_FL_Det"), "Fl_Id", editMod, flId);
    // A negative result leaves the list untouched, and 0 falls back to the id that was passed in.
    // Editing person 57 and getting 0 back reads the list again on 57.
    if (sacuvan >= 0) f.OsveziNa(id, sacuvan > 0 ? sacuvan : flId);
}

}  // namespace

IzborOkvir::Opis F_FL_Izbor::opis() {
    using V = IzborOkvir::Vrsta;
    return {.ime = QStringLiteral("F_FL_Izbor"),
            .naslov = QStringLiteral(" Izbor fizickog lica"),
            .kolone = {{QStringLiteral("Fl_Sifra"), QStringLiteral("[ifra"), 900},
                       {QStringLiteral("FL_PREZIME"), QStringLiteral("Prezime"), 2400},
                       {QStringLiteral("FL_IME"), QStringLiteral("Ime"), 2000}},
            .velicina = {640, 420},
            .pretrage = {{"txtSifra", QStringLiteral("FL_Sifra")},
                         {"txtNaziv", QStringLiteral("FL_PREZIME")},
                         {"txtIme", QStringLiteral("FL_IME")}},
            .lista =
                [](IzborOkvir& f) {
                    clsFizickaLica_BUS fl;
                    if (f.property("blnAkviziteri").toBool())
                        fl.IzlistajAkvizitere();
                    else
                        fl.Izlistaj();
                    // The sort is set only on an open set; a closed one is returned as it is.
                    if (fl.rsLista.IsOpen())
                        fl.rsLista.setSort(QStringLiteral("Fl_Prezime, Fl_Ime"));
                    return fl.rsLista;
                },
            .rezultati = {{"Fl_Id", V::Ceo},
                          {"FL_Sifra"},
                          {"FL_PREZIME"},
                          {"FL_IME"},
                          {"Fl_Naziv"},
                          {"FL_Zaposlen", V::Logicko},
                          {"Fl_Broj_LK"}},
            .ulazi = {{"blnAkviziteri", V::Logicko, nullptr, false}},
            .dugmad = {{"Command3", QStringLiteral("Izmena fizi~kog lica"),
                        [](IzborOkvir& f) {
                            const RecordSet c = f.tekuci();
                            // No open current row, or a Null id, gives 0, and then no card is
                            // opened.
                            const int flId = c.IsOpen() ? int(modStandardneFunkcije::DajBrojPolja0(
                                                              c.value(QStringLiteral("Fl_Id"))))
                                                        : 0;
                            if (flId > 0) kartica(f, 1, flId);
                        }},
                       {"Command1", QStringLiteral("Unos novog FL-a"),
                        [](IzborOkvir& f) { kartica(f, 2, 0); }}},
            .uzmi =
                [](IzborOkvir& f, const RecordSet&) {
                    // The full name is put together from the two properties, so they must already
                    // hold the chosen row when this runs.
                    f.setProperty("Fl_Naziv",
                                  QString(f.property("FL_PREZIME").toString() + QLatin1Char(' ') +
                                          f.property("FL_IME").toString()));
                }};
}

F_FL_Izbor::Rezultat F_FL_Izbor::Izaberi(const Ulaz& ulaz) {
    IzborOkvir f(opis());
    f.setProperty("blnAkviziteri", ulaz.blnAkviziteri);
    Modalno::PrikaziModalno(&f);
    const auto tekst = [&f](const char* ime) { return f.property(ime).toString(); };
    // The values fill RezultatIzboraFL by position: the id, five texts, then the flag. Swapping
    // two texts would still compile. They are read while `f` is alive, and a property that was
    // never set gives 0, empty text or false.
    return {f.property("Fl_Id").toInt(),
            tekst("FL_Sifra"),
            tekst("FL_PREZIME"),
            tekst("FL_IME"),
            tekst("Fl_Naziv"),
            tekst("Fl_Broj_LK"),
            f.property("FL_Zaposlen").toBool()};
}

}  // namespace zorel
