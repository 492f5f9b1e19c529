// The procedures of a run's loan instalments (Uplate_Rata_Kredita). The list for a salary's
// person gives every loan of the person in the run's firm, with the run's instalment row when
// there is one (Urk_Iznos 0 without), and the remaining debt that the run sees.
#include "data/KatalogProcedura.h"
#include "data/ParametriProcedure.h"
#include "data/Tekst.h"
#include "payroll/krediti/PreostaliDug.h"
#include "payroll/krediti/RegistracijaKredita.h"

namespace zorel::payroll {
namespace {

using namespace ParametriProcedure;

// Every loan of the person in the run's firm with the run's row; the debt open before the run.
// `osobe` keeps the loans' persons; `poOsobi` adds Fl_Id and orders by it first.
QString izborRata(Dijalekt::Motor m, const QString& osobe = s("k.Fl_Id = :FlId"),
                  bool poOsobi = false) {
    const QString osoba = poOsobi ? s("k.Fl_Id, ") : QString();
    return s("SELECT u.Urk_Id, k.Kr_Id, k.Kr_Red_Br, k.Kr_Datum, p.Pl_Naziv AS Kreditor, "
             "g.Gkr_Naziv, k.Kr_Partija, k.Kr_Ukupan_Dug, ") +
           osoba + payroll::preostaloKredita(m, s("k"), s(":OpId")).dug +
           s(" AS Kr_Preostali_Dug, COALESCE(u.Urk_Iznos, 0) AS Urk_Iznos FROM "
             "Krediti_Radnika k JOIN Obracuni_Plata o ON o.Op_Id = :OpId AND o.Kom_Id = "
             "k.Kom_Id LEFT JOIN Uplate_Rata_Kredita u ON u.Kr_Id = k.Kr_Id AND u.Op_Id = "
             "o.Op_Id LEFT JOIN Pravna_Lica p ON p.Pl_Id = k.Pl_Id LEFT JOIN Grupni_Krediti g "
             "ON g.Gkr_Id = k.Gkr_Id WHERE ") +
           osobe + s(" ORDER BY ") + osoba + s("k.Kr_Datum, k.Kr_Red_Br, k.Kr_Id");
}

}  // namespace

void registrujProcedureRataKredita() {
    KatalogProcedura::registruj(s("s_Uplate_Rata_Kredita_Izbor"), [](PozivProcedure& p) {
        p.vratiSkup(p.upit(izborRata(Dijalekt::motor(p.db())), {ceo(p, "OpId"), ceo(p, "FlId")}));
    });
    // The rows of the list for every person with a salary in the run, by person.
    KatalogProcedura::registruj(s("s_Uplate_Rata_Kredita_Izbor_Obracuna"), [](PozivProcedure& p) {
        p.vratiSkup(p.upit(izborRata(Dijalekt::motor(p.db()),
                                     s("k.Fl_Id IN (SELECT r.Fl_Id FROM Plate pl JOIN Radi r ON "
                                       "r.Rad_Id = pl.Rad_Id WHERE pl.Op_Id = :OpId)"),
                                     true),
                           {ceo(p, "OpId")}));
    });
    KatalogProcedura::registruj(s("s_Uplate_Rata_Kredita_Lista"), [](PozivProcedure& p) {
        p.vratiSkup(p.upit(s("SELECT Urk_Id, Op_Id, Kr_Id, Urk_Iznos FROM Uplate_Rata_Kredita "
                             "WHERE Op_Id = :OpId AND Kr_Id = :KrId ORDER BY Urk_Id"),
                           {ceo(p, "OpId"), ceo(p, "KrId")}));
    });
    KatalogProcedura::registruj(s("s_Uplate_Rata_Kredita_Dodaj"), [](PozivProcedure& p) {
        p.postaviIzlaz(p.skalar(s("INSERT INTO Uplate_Rata_Kredita (Op_Id, Kr_Id, Urk_Iznos) "
                                  "VALUES (:OpId, :KrId, :Iznos) RETURNING Urk_Id"),
                                {ceo(p, "OpId"), ceo(p, "KrId"), broj(p, "Iznos")}));
    });
    KatalogProcedura::registruj(s("s_Uplate_Rata_Kredita_Izmeni"), [](PozivProcedure& p) {
        p.izvrsi(s("UPDATE Uplate_Rata_Kredita SET Op_Id = :OpId, Kr_Id = :KrId, Urk_Iznos = "
                   ":Iznos WHERE Urk_Id = :UrkId"),
                 {ceo(p, "UrkId"), ceo(p, "OpId"), ceo(p, "KrId"), broj(p, "Iznos")});
    });
    KatalogProcedura::registruj(s("s_Uplate_Rata_Kredita_Brisi"), [](PozivProcedure& p) {
        p.izvrsi(s("DELETE FROM Uplate_Rata_Kredita WHERE Urk_Id = :UrkId"), {ceo(p, "UrkId")});
    });
}

}  // namespace zorel::payroll
