// The procedures of the delivery notes that the invoices call.
#include "data/KatalogProcedura.h"
#include "data/ParametriProcedure.h"

namespace zorel::sales::otpremnice {

using namespace ParametriProcedure;

namespace {
QString s(const char* t) { return QLatin1String(t); }
void reg(const char* ime, Procedura p) { KatalogProcedura::registruj(s(ime), std::move(p)); }
}  // namespace

void registrujProcedure() {
    // @Do is the day after the period's end.
    reg("s_Zi_Otp_Lista_Za_Fakturisanje", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(
            s("SELECT z.Zo_Id, z.Pl_Id, z.Pj_Id_Kupca, s.So_Id, s.Rob_Id, "
              "s.So_Kolicina AS Kolicina, COALESCE(s.So_Vraceno, 0) AS Vraceno, "
              "COALESCE(p.Pl_Rabat, 0) AS Pl_Rabat FROM Zi_Otp z "
              "JOIN Si_Otp s ON s.Zo_Id = z.Zo_Id LEFT JOIN Pravna_Lica p ON p.Pl_Id = z.Pl_Id "
              "WHERE z.Kom_Id = :KomId AND z.Zir_Id IS NULL AND z.Zo_Datum >= :Od "
              "AND z.Zo_Datum < :Do ORDER BY z.Pl_Id, COALESCE(z.Pj_Id_Kupca, 0), z.Zo_Datum, "
              "z.Zo_Id, s.So_Red_Br, s.So_Id"),
            {ceo(p, "KomId"), datum(p, "Od"), datum(p, "Do")}));
    });
    // A line of a note not posted to stock; no id for a posted one.
    reg("s_Si_Otp_Dodaj", [](PozivProcedure& p) {
        const QVariant knj =
            p.skalar(s("SELECT Zo_Proknjizeno FROM Zi_Otp WHERE Zo_Id = :ZoId"), {ceo(p, "ZoId")});
        if (knj.isNull() || knj.toInt() != 0) return p.postaviIzlaz(QVariant());
        p.postaviIzlaz(p.skalar(
            s("INSERT INTO Si_Otp (Zo_Id, Rob_Id, So_Red_Br, So_Opis, So_Kolicina, So_Pros_Cen, "
              "So_Cena, So_Rabat, Znl_Id) VALUES (:ZoId, :RobId, :RedBr, :Opis, :Kolicina, "
              ":ProsCen, :Cena, :Rabat, :ZnlId) RETURNING So_Id"),
            {ceo(p, "ZoId"), id(p, "RobId"), ceo(p, "RedBr"), tekst(p, "Opis", 500),
             broj(p, "Kolicina"), broj(p, "ProsCen"), broj(p, "Cena"), broj(p, "Rabat"),
             id(p, "ZnlId")}));
    });
    reg("s_Zi_Otp_Povezi_Sa_Racunom", [](PozivProcedure& p) {
        p.izvrsi(s("UPDATE Zi_Otp SET Zir_Id = :ZirId WHERE Zo_Id = :ZoId"),
                 {id(p, "ZirId"), ceo(p, "ZoId")});
    });
}

}  // namespace zorel::sales::otpremnice
