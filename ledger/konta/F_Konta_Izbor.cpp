/*
 * Describes the account chooser as data: columns, searches, results and buttons, which the general
 * IzborOkvir frame turns into a window. The code here that runs later is in the lambdas: one reads
 * the accounts, two open F_Konta_Det for adding or changing and hand the id it returns to
 * OsveziNa.
 */
#include "ledger/konta/F_Konta_Izbor.h"

#include "core/modStandardneFunkcije.h"
#include "ledger/konta/F_Konta_Det.h"
#include "ledger/konta/clsKonta.h"

namespace zorel {

IzborOkvir::Opis F_Konta_Izbor() {
    using V = IzborOkvir::Vrsta;
    // The button lambdas run after this function has returned, so they hold id by copy; a
    // reference would dangle.
    const QString id = QStringLiteral("Kon_Id");
    // Results carry the name of their field, except blnPLFLAnalitika, which is taken from
    // Kon_PLFL_Analitika.
    return {.ime = QStringLiteral("F_Konta_Izbor"),
            .naslov = QStringLiteral("  Izbor konta"),
            .kolone = {{QStringLiteral("Kon_Konto"), QStringLiteral("Konto"), 1200},
                       {QStringLiteral("Kon_Naziv"), QStringLiteral("Naziv"), 4000}},
            .velicina = {480, 400},
            .pretrage = {{"txtKonto", QStringLiteral("Kon_Konto"), true, 8, 1},
                         {"txtNaziv", QStringLiteral("Kon_Naziv"), false, 0, 3}},
            .rastuceNajpre = true,
            .lista =
                [](IzborOkvir&) {
                    clsKonta k;
                    k.Izlistaj();
                    return k.rsLista;
                },
            .rezultati = {{"Kon_Id", V::Ceo},
                          {"Kon_Konto"},
                          {"Kon_Naziv"},
                          {"blnPLFLAnalitika", V::Logicko, "Kon_PLFL_Analitika"}},
            // The account added or changed is current afterwards.
            .dugmad = {{"cmdDodaj", QStringLiteral("Unos novog konta"),
                        [id](IzborOkvir& f) { f.OsveziNa(id, F_Konta_Det::Prikazi(2, 0, &f)); }},
                       {"cmdIzmeni", QStringLiteral("Izmena konta"), [id](IzborOkvir& f) {
                            const RecordSet c = f.tekuci();
                            // Without a current row there is nothing to change, and the dialog is
                            // not opened.
                            if (!c.IsOpen()) return;
                            const int kon = int(modStandardneFunkcije::DajBrojPolja(c.value(id)));
                            f.OsveziNa(id, F_Konta_Det::Prikazi(1, kon, &f));
                        }}}};
}

}  // namespace zorel
