// The procedures of the delivery notes that the invoices call.
#include "core/Zaokruzi.h"
#include "core/modStandardneFunkcije.h"
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/ParametriProcedure.h"
#include "data/Tekst.h"
#include "sales/otpremnice/Otpremnica.h"

namespace zorel::sales::otpremnice {

using namespace ParametriProcedure;

namespace {
void reg(const char* ime, Procedura p) { KatalogProcedura::registruj(s(ime), std::move(p)); }

// A line's value: quantity x price less the discount, over s (the line).
const char* const kVrednostStavke =
    "COALESCE(s.So_Kolicina, 0) * COALESCE(s.So_Prod_Cena, 0) * (100 - COALESCE(s.So_Rabat, 0)) "
    "/ 100";

// The note's value is the sum of its lines' values rounded to the cent; every writer of lines
// keeps it.
void obnoviVrednost(PozivProcedure& p, int zoId) {
    const double zbir = modStandardneFunkcije::DajBrojPolja(
        p.skalar(s("SELECT SUM(") + QLatin1String(kVrednostStavke) +
                     s(") FROM Si_Otp s WHERE s.Zo_Id = :ZoId"),
                 {{s("ZoId"), zoId}}));
    p.izvrsi(s("UPDATE Zi_Otp SET Zo_Vrednost = :V WHERE Zo_Id = :ZoId"),
             {{s("V"), ZaokruziNaParno(zbir, 2)}, {s("ZoId"), zoId}});
}

// The lines the condition keeps, with their article, unit, rate, tax, value and the serial
// number of their movement.
QString stavkeOtpremnice(const char* uslov) {
    return s("SELECT s.So_Id, s.Zo_Id, s.So_Red_Br, s.Rob_Id, r.Rob_Sifra, r.Rob_Sifra_Dob, "
             "r.Rob_NAZIV, r.Rob_Bar_Kod, k.Knj_ISBN, j.Jm_Oznaka, "
             "s.So_Kolicina, s.So_Pros_Cena, s.So_Prod_Cena, ") +
           QLatin1String(kVrednostStavke) + s(" AS So_Vrednost, (") +
           QLatin1String(kVrednostStavke) +
           s(") * COALESCE(pr.Por_Stopa, 0) / 100 AS Porez, s.So_Opis, s.So_Rabat, s.So_Gustina, "
             "s.Znl_Id, s.Por_Id, pr.Por_Stopa, sb.Sb_Broj FROM Si_Otp s JOIN Roba r ON "
             "r.Rob_Id = s.Rob_Id LEFT JOIN Jedinice_Mere j ON j.Jm_Id = r.Jm_Id LEFT JOIN Porezi "
             "pr ON pr.Por_Id = s.Por_Id LEFT JOIN Knjige k ON k.Knj_Id = s.Rob_Id LEFT JOIN "
             "Serijski_Brojevi sb ON sb.Sb_Id = (SELECT MIN(b.Sb_Id) FROM "
             "Serijski_Brojevi_Promene m JOIN Serijski_Brojevi b ON b.Sb_Id = m.Sb_Id JOIN "
             "Dokument d ON d.Dok_Id = m.Dok_Id WHERE d.Dok_Oznaka = 'OTP' AND m.Sbp_Ident = "
             "s.So_Id AND b.Rob_Id = s.Rob_Id) WHERE ") +
           QLatin1String(uslov);
}

int zaglavljeStavke(PozivProcedure& p) {
    return p.skalar(s("SELECT Zo_Id FROM Si_Otp WHERE So_Id = :SioId"), {ceo(p, "SioId")}).toInt();
}
}  // namespace

void registrujZaglavlje();

void registrujProcedure() {
    // One row per buyer, business unit (none as 0) and article of the firm's untied notes
    // from @Od to before @Do (the day after the period's end): delivered and returned, the
    // buyer's discount and the last note of the row (Zo_Id_Do); a buyer's and unit's rows follow
    // each other, their articles in the order they were first delivered.
    reg("s_Zi_Otp_Lista_Za_Fakturisanje", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(
            s("SELECT z.Pl_Id, COALESCE(z.Pj_Id_Kupca, 0) AS Pj_Id_Kupca, s.Rob_Id, "
              "COALESCE(MAX(p.Pl_Rabat), 0) AS Pl_Rabat, SUM(COALESCE(s.So_Kolicina, 0)) AS "
              "Kolicina, SUM(COALESCE(s.So_Vraceno, 0)) AS Vraceno, MAX(z.Zo_Id) AS Zo_Id_Do, "
              "MIN(z.Zo_Datum) AS Prva_Isporuka FROM Zi_Otp z JOIN Si_Otp s ON s.Zo_Id = z.Zo_Id "
              "LEFT JOIN Pravna_Lica p ON p.Pl_Id = z.Pl_Id WHERE z.Kom_Id = :KomId AND "
              "z.Zir_Id IS NULL AND z.Zo_Datum >= :Od AND z.Zo_Datum < :Do GROUP BY z.Pl_Id, "
              "COALESCE(z.Pj_Id_Kupca, 0), s.Rob_Id ORDER BY z.Pl_Id, COALESCE(z.Pj_Id_Kupca, 0), "
              "MIN(z.Zo_Datum), s.Rob_Id"),
            {ceo(p, "KomId"), datum(p, "Od"), datum(p, "Do")}));
    });
    // The notes that list billed: the buyer's and unit's untied notes with lines from @Od to
    // before @Do, up to the last one listed.
    reg("s_Zi_Otp_Povezi_Fakturisane", [](PozivProcedure& p) {
        p.izvrsi(s("UPDATE Zi_Otp SET Zir_Id = :ZirId WHERE Kom_Id = :KomId AND Zir_Id IS NULL "
                   "AND Pl_Id = :PlId AND COALESCE(Pj_Id_Kupca, 0) = :PjId AND Zo_Datum >= :Od "
                   "AND Zo_Datum < :Do AND Zo_Id <= :ZoIdDo AND EXISTS (SELECT 1 FROM Si_Otp s "
                   "WHERE s.Zo_Id = Zi_Otp.Zo_Id)"),
                 {ceo(p, "ZirId"), ceo(p, "KomId"), ceo(p, "PlId"), ceo(p, "PjId"), datum(p, "Od"),
                  datum(p, "Do"), ceo(p, "ZoIdDo")});
    });
    const std::vector<dokument::OpisPolja> stavke = dokument::opisi(kStavkaOtpremnice);
    dokument::registrujDodaj(s("s_Si_Otp_Dodaj"), kTabelaStavkiOtpremnice, stavke);
    dokument::registrujIzmeni(s("s_Si_Otp_Izmeni"), kTabelaStavkiOtpremnice, stavke);
    reg("s_Zi_Otp_Obnovi_Vrednost",
        [](PozivProcedure& p) { obnoviVrednost(p, p.pInt(s("ZoId"))); });
    reg("s_Si_Otp_Brisi", [](PozivProcedure& p) {
        const int zo = zaglavljeStavke(p);
        p.izvrsi(s("DELETE FROM Si_Otp WHERE So_Id = :SioId"), {ceo(p, "SioId")});
        obnoviVrednost(p, zo);
    });
    reg("s_Si_Otp_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(stavkeOtpremnice("s.So_Id = :SioId"), {ceo(p, "SioId")}));
    });
    registrujZaglavlje();
    reg("s_Si_Otp_Lista", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(stavkeOtpremnice("s.Zo_Id = :ZoId ORDER BY s.So_Red_Br, s.So_Id"),
                           {ceo(p, "ZoId")}));
    });
    // The default stock location's notes never; untied ones of the buyer, tied ones of the
    // invoice.
    reg("s_Zi_Otp_Lista_Po_Racunu", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(
            s("SELECT z.*, CASE WHEN COALESCE(z.Zir_Id, 0) = :ZirId THEN -1 ELSE 0 END "
              "AS Pripada, COALESCE((SELECT SUM(COALESCE(s.So_Kolicina, 0) * "
              "COALESCE(s.So_Prod_Cena, 0)) FROM Si_Otp s WHERE s.Zo_Id = z.Zo_Id), 0) AS Vrednost "
              "FROM Zi_Otp z WHERE z.Kom_Id = :KomId AND COALESCE(z.Zlg_Id, 0) <> :ZlgIdNasLager "
              "AND ((COALESCE(z.Zir_Id, 0) = 0 AND z.Pl_Id = :PlId) OR z.Zir_Id = :ZirId) "
              "ORDER BY z.Zo_Datum, z.Zo_Red_Br, z.Zo_Id"),
            {ceo(p, "KomId"), ceo(p, "ZlgIdNasLager"), ceo(p, "PlId"), ceo(p, "ZirId")}));
    });
    reg("s_Zi_Otp_Povezi_Sa_Racunom", [](PozivProcedure& p) {
        p.izvrsi(s("UPDATE Zi_Otp SET Zir_Id = :ZirId WHERE Zo_Id = :ZoId"),
                 {id(p, "ZirId"), ceo(p, "ZoId")});
    });
}

}  // namespace zorel::sales::otpremnice
