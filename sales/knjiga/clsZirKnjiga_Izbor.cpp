// The invoices to choose from and the invoices that closed an advance.
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "sales/knjiga/Kolone.h"
#include "sales/knjiga/clsZirKnjiga.h"

#include <exception>
#include "data/Tekst.h"

namespace zorel {
namespace {

using knjiga::ImaKolonu;

// Empties the caller's list before the message is shown, so a failed read leaves no rows of an
// earlier invoice choice that could be picked by mistake. The exception text is decoded as UTF-8
// for the message.
void greska(RecordSet& rs, const char* naslov, const std::exception& e) {
    rs = RecordSet();
    modOpsti::PrikaziGresku(QLatin1String(naslov), s("Gre{ka pri osve`avanju."),
                            QString::fromUtf8(e.what()));
}

}  // namespace

// The 0 comes back after an error too, so a caller sees a failure only as an empty list. An
// invoice that closes the advance through two rows appears twice, with its full value and
// Zir_Placeno on both, so those columns must not be summed over the list.
int clsZirKnjiga::NapuniListuPoAvansnomRacunu(int ziaId) {
    try {
        // The closing row's rate id is renamed because r.* brings the invoice's own Por_Id.
        // Por_Stopa is joined through the closing row, so it is the rate of that closing and may
        // differ from the invoice's.
        rsLista = Sql::upit(
            modBaza::cnBaza(),
            s("SELECT a.Zira_Id, a.Zia_Id, a.Por_Id AS Zira_Por_Id, a.Zira_Iznos, r.*, "
              "pl.Pl_Naziv, CASE WHEN fl.Fl_Id IS NULL THEN NULL ELSE COALESCE(fl.FL_PREZIME, "
              "'') || ' ' || COALESCE(fl.FL_IME, '') END AS Fl_Naziv, p.Por_Stopa, "
              "COALESCE((SELECT SUM(u.Upl_Potrazuje) FROM Uplate u WHERE u.Zir_Id = r.Zir_Id), "
              "0) AS Zir_Placeno FROM Zir_Avansi a JOIN Zi_Rac r ON r.Zir_Id = a.Zir_Id "
              "LEFT JOIN Pravna_Lica pl ON pl.Pl_Id = r.Pl_Id LEFT JOIN Fizicka_Lica fl ON "
              "fl.Fl_Id = r.Fl_Id LEFT JOIN Porezi p ON p.Por_Id = a.Por_Id "
              "WHERE a.Zia_Id = :Id ORDER BY a.Zira_Id"),
            {{s("Id"), ziaId}});
    } catch (const std::exception& e) {
        greska(rsLista, "Knjiga izlaznih avansnih ra~una", e);
    }
    return 0;
}

// Saldo adds the letters because they are negative: a value of 1000, letters of -100 and payments
// of 300 leave 1000 - 100 - 300 = 600. Nothing filters on the result, so settled invoices stay in
// the list with a balance of 0.
void clsZirKnjiga::NapuniListuZaIzbor(int plId, int flId, bool izbacitiZaloge) {
    try {
        const QSqlDatabase db = modBaza::cnBaza();
        // Book letters and pledges belong to later folders: without them nothing counts.
        const QString pisma =
            ImaKolonu(db, "Pisma_Ir", "Pir_Iznos")
                ? s("(SELECT COALESCE(SUM(pi.Pir_Iznos), 0) FROM Pisma_Ir pi WHERE pi.Zir_Id = "
                    "r.Zir_Id AND pi.Pir_Iznos < 0)")
                : s("0");
        QString uslov;
        Sql::Vezivanja v{{s("KomId"), sesija().lngKomId}};
        knjiga::DodajKupca(uslov, v, plId, flId);
        // The table is named only when its column exists, since one unknown table would fail the
        // whole query. NOT EXISTS keeps one row per invoice however many pledge lines there are.
        if (izbacitiZaloge && ImaKolonu(db, "Stv_Zalog", "Zir_Id"))
            uslov += s(" AND NOT EXISTS (SELECT 1 FROM Stv_Zalog z WHERE z.Zir_Id = r.Zir_Id)");
        // The inner SELECT gives the computed amounts their names, and the outer one can then
        // calculate with them. Links without a Siz_Id are left out of Zir_Placeno here, while
        // NapuniListuPoAvansnomRacunu sums every link.
        rsLista = Sql::upit(
            db,
            s("SELECT x.*, x.Zir_Vrednost + x.Pisma - x.Zir_Placeno AS Saldo FROM (SELECT "
              "r.Zir_Id, r.Pl_Id, r.Fl_Id, r.Zir_Red_Br, r.Zir_Br_Dok, r.Zir_Datum, "
              "COALESCE(r.Zir_Vrednost, 0) AS Zir_Vrednost, r.Zir_Valuta, CASE WHEN "
              "COALESCE(r.Pl_Id, 0) = 0 THEN fl.Fl_Prezime || ' ' || fl.Fl_Ime ELSE pl.Pl_Naziv "
              "END AS Naziv, ") +
                pisma +
                s(" AS Pisma, (SELECT COALESCE(SUM(u.Upl_Potrazuje), 0) FROM Uplate u WHERE "
                  "u.Zir_Id = r.Zir_Id AND u.Siz_Id IS NOT NULL) AS Zir_Placeno FROM Zi_Rac r "
                  "LEFT JOIN Pravna_Lica pl ON pl.Pl_Id = r.Pl_Id LEFT JOIN Fizicka_Lica fl ON "
                  "fl.Fl_Id = r.Fl_Id WHERE r.Kom_Id = :KomId") +
                uslov + s(") x ORDER BY x.Zir_Datum, x.Zir_Id"),
            v);
    } catch (const std::exception& e) {
        greska(rsLista, "Knjiga izlaznih ra~una", e);
    }
}

}  // namespace zorel
