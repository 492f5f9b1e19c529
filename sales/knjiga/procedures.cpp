// The procedures of the revenue lines.
#include "data/KatalogProcedura.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "sales/knjiga/Kolone.h"
#include "sales/knjiga/clsPrihodi.h"

#include <functional>
#include <vector>

namespace zorel::sales::knjiga {
namespace {

// Not waited for: it goes with the next statement.
void dodaj(const QSqlDatabase& db, int zirId, const prihodi::Grupa& g) {
    Sql::posalji(db,
                 s("INSERT INTO Ir_Prihodi (Zir_Id, Tr_Id, Por_Id, Ip_Iznos, Ip_Porez, "
                   "Ip_Nabavna_Vrednost) VALUES (:ZirId, :TrId, :PorId, :Iznos, :Porez, :Nab)"),
                 {{s("ZirId"), zirId},
                  {s("TrId"), g.trId},
                  {s("PorId"), g.porId},
                  {s("Iznos"), g.iznos},
                  {s("Porez"), g.porez},
                  {s("Nab"), g.nabavnaVrednost}});
}

// A change of a line, and the totals of its value-only invoice, in one transaction.
void uZbiru(PozivProcedure& p, int zirId, const std::function<void()>& izmena) {
    Transakcija t(p.db());
    izmena();
    prihodi::upisiZbir(p.db(), zirId);
    t.Potvrdi();
}

int racunPrihoda(PozivProcedure& p) {
    return p
        .skalar(s("SELECT Zir_Id FROM Ir_Prihodi WHERE Ip_Id = :Id"),
                {{s("Id"), p.pInt(s("@IpId"))}})
        .toInt();
}

// The revenue of the active firm's invoices of the period (both days whole) and series that
// name a salesperson, with what `kolone` adds and groups by.
RecordSet prihodiProdavaca(PozivProcedure& p, const char* kolone, const char* grupa,
                           const char* uslov = "") {
    Sql::Vezivanja v{{s("KomId"), p.pInt(s("@KomId"))},
                     {s("Od"), p.pDatum(s("@Od"))},
                     {s("Posle"), p.pDatum(s("@Do")).date().addDays(1).startOfDay()},
                     {s("Ino"), p.pInt(s("@Ino")) != 0 ? 1 : 0}};
    if (*uslov) v.push_back({s("FlId"), p.pInt(s("@FlId"))});
    return p.upit(
        s("SELECT ") + QLatin1String(kolone) +
            s(", SUM(i.Ip_Iznos) AS Ip_Iznos, SUM(i.Ip_Porez) AS Ip_Porez, "
              "SUM(i.Ip_Nabavna_Vrednost) AS Ip_Nabavna_Vrednost, SUM(i.Ip_Iznos - i.Ip_Porez - "
              "i.Ip_Nabavna_Vrednost) AS Razlika FROM Zi_Rac r JOIN Ir_Prihodi i ON i.Zir_Id = "
              "r.Zir_Id JOIN Fizicka_Lica fl ON fl.Fl_Id = r.Fl_Id_Akviziter LEFT JOIN "
              "Tipovi_Roba t ON t.Tr_Id = i.Tr_Id LEFT JOIN Pravna_Lica pl ON pl.Pl_Id = r.Pl_Id "
              "LEFT JOIN Fizicka_Lica kf ON kf.Fl_Id = r.Fl_Id WHERE r.Kom_Id = :KomId AND "
              "r.Zir_Datum >= :Od AND r.Zir_Datum < :Posle AND CASE WHEN r.Zir_Ino <> 0 THEN 1 "
              "ELSE 0 END = :Ino") +
            QLatin1String(uslov) + s(" GROUP BY ") + QLatin1String(grupa) + s(" ORDER BY ") +
            QLatin1String(grupa),
        v);
}

}  // namespace

void registrujProcedure() {
    KatalogProcedura::registruj(s("s_IR_Prihodi_Lista"), [](PozivProcedure& p) {
        p.vratiSkup(p.upit(
            s("SELECT i.Ip_Id, i.Zir_Id, i.Tr_Id, i.Por_Id, t.Tr_Naziv AS Tr_NAZIV, p.Por_Stopa, "
              "i.Ip_Iznos, i.Ip_Porez, i.Ip_Nabavna_Vrednost FROM Ir_Prihodi i "
              "LEFT JOIN Tipovi_Roba t ON t.Tr_Id = i.Tr_Id "
              "LEFT JOIN Porezi p ON p.Por_Id = i.Por_Id WHERE i.Zir_Id = :ZirId ORDER BY i.Ip_Id"),
            {{s("ZirId"), p.pInt(s("@ZirId"))}}));
    });
    KatalogProcedura::registruj(s("s_IR_Prihodi_Vidi"), [](PozivProcedure& p) {
        p.vratiSkup(
            p.upit(s("SELECT i.*, t.Tr_Naziv AS Tr_NAZIV, p.Por_Stopa FROM Ir_Prihodi i LEFT JOIN "
                     "Tipovi_Roba t ON t.Tr_Id = i.Tr_Id LEFT JOIN Porezi p ON p.Por_Id = i.Por_Id "
                     "WHERE i.Ip_Id = :IpId"),
                   {{s("IpId"), p.pInt(s("@IpId"))}}));
    });
    KatalogProcedura::registruj(s("s_IR_Prihodi_Dodaj"), [](PozivProcedure& p) {
        const int zirId = p.pInt(s("@ZirId"));
        uZbiru(p, zirId, [&] {
            p.postaviIzlaz(p.skalar(
                s("INSERT INTO Ir_Prihodi (Zir_Id, Tr_Id, Por_Id, Ip_Iznos, Ip_Porez, "
                  "Ip_Nabavna_Vrednost) VALUES (:ZirId, :TrId, :PorId, :Iznos, :Porez, :Nab) "
                  "RETURNING Ip_Id"),
                {{s("ZirId"), zirId},
                 {s("TrId"), p.pNull(s("@TrId"))},
                 {s("PorId"), p.pNull(s("@PorId"))},
                 {s("Iznos"), p.pDouble(s("@Iznos"))},
                 {s("Porez"), p.pDouble(s("@Porez"))},
                 {s("Nab"), p.pDouble(s("@NabavnaVrednost"))}}));
        });
    });
    KatalogProcedura::registruj(s("s_IR_Prihodi_Izmeni"), [](PozivProcedure& p) {
        uZbiru(p, racunPrihoda(p), [&] {
            p.izvrsi(s("UPDATE Ir_Prihodi SET Tr_Id = :TrId, Por_Id = :PorId, Ip_Iznos = :Iznos, "
                       "Ip_Porez = :Porez, Ip_Nabavna_Vrednost = :Nab WHERE Ip_Id = :IpId"),
                     {{s("IpId"), p.pInt(s("@IpId"))},
                      {s("TrId"), p.pNull(s("@TrId"))},
                      {s("PorId"), p.pNull(s("@PorId"))},
                      {s("Iznos"), p.pDouble(s("@Iznos"))},
                      {s("Porez"), p.pDouble(s("@Porez"))},
                      {s("Nab"), p.pDouble(s("@NabavnaVrednost"))}});
        });
    });
    KatalogProcedura::registruj(s("s_IR_Prihodi_Brisi"), [](PozivProcedure& p) {
        uZbiru(p, racunPrihoda(p), [&] {
            p.izvrsi(s("DELETE FROM Ir_Prihodi WHERE Ip_Id = :IpId"),
                     {{s("IpId"), p.pInt(s("@IpId"))}});
        });
    });
    KatalogProcedura::registruj(s("s_Zi_Rac_Sabiranje_Prihoda"), [](PozivProcedure& p) {
        Transakcija t(p.db());
        prihodi::upisiZbir(p.db(), p.pInt(s("@ZirId")));
        t.Potvrdi();
    });
    // One row per revenue line of each invoice (one without lines: one row), by Zir_Id.
    KatalogProcedura::registruj(s("s_Zi_Rac_Knjiga_Lista"), [](PozivProcedure& p) {
        p.vratiSkup(
            p.upit(s("SELECT r.*, ") + zorel::knjiga::IzvedeneKolone(p.db()) +
                       s(", i.Ip_Id, i.Por_Id AS irp_Por_Id, ipp.Por_Stopa AS Irp_Por_Stopa, "
                         "ipp.Por_Pozicija AS irp_Por_Pozicija, i.Ip_Iznos, i.Ip_Porez") +
                       zorel::knjiga::SpojeviKnjige() +
                       s(" LEFT JOIN Ir_Prihodi i ON i.Zir_Id = r.Zir_Id LEFT JOIN Porezi ipp ON "
                         "ipp.Por_Id = i.Por_Id WHERE r.Kom_Id = :KomId AND r.Zir_Datum >= :Od AND "
                         "r.Zir_Datum <= :Do ORDER BY r.Zir_Id, i.Ip_Id"),
                   {{s("KomId"), p.pInt(s("@KomId"))},
                    {s("Od"), p.pDatum(s("@Od"))},
                    {s("Do"), p.pDatum(s("@Do"))}}));
    });
    KatalogProcedura::registruj(s("s_IR_Prihodi_Stanje_Prodavaca"), [](PozivProcedure& p) {
        p.vratiSkup(prihodiProdavaca(p, "fl.Fl_Id, fl.FL_PREZIME || ' ' || fl.FL_IME AS Prodavac",
                                     "fl.Fl_Id, fl.FL_PREZIME, fl.FL_IME"));
    });
    KatalogProcedura::registruj(s("s_IR_Prihodi_Prodavci_Grupno"), [](PozivProcedure& p) {
        p.vratiSkup(prihodiProdavaca(
            p, "fl.Fl_Id, fl.FL_PREZIME || ' ' || fl.FL_IME AS Prodavac, i.Tr_Id, t.Tr_Naziv",
            "fl.Fl_Id, fl.FL_PREZIME, fl.FL_IME, i.Tr_Id, t.Tr_Naziv"));
    });
    KatalogProcedura::registruj(s("s_IR_Prihodi_Racuni_Po_Prodavcu"), [](PozivProcedure& p) {
        p.vratiSkup(prihodiProdavaca(
            p,
            "r.Zir_Id, r.Zir_Red_Br, r.Zir_Br_Dok, r.Zir_Datum, CASE WHEN COALESCE(r.Pl_Id, 0) "
            "= 0 THEN kf.FL_PREZIME || ' ' || kf.FL_IME ELSE pl.Pl_Naziv END AS Naziv",
            "r.Zir_Id, r.Zir_Red_Br, r.Zir_Br_Dok, r.Zir_Datum, r.Pl_Id, kf.FL_PREZIME, "
            "kf.FL_IME, pl.Pl_Naziv",
            " AND r.Fl_Id_Akviziter = :FlId"));
    });
    // The group's line is replaced by the sums of the group's goods lines as they stand (none
    // when the group has no line left), computed as the invoice's full rebuild computes them.
    KatalogProcedura::registruj(s("s_IR_Prihodi_Formiraj"), [](PozivProcedure& p) {
        int zirId = p.pInt(s("@ZirId"));
        int trId = p.pInt(s("@TrId"));
        int porId = p.pInt(s("@PorId"));
        if (const int sirId = p.pInt(s("@SurId")); sirId > 0) {
            RecordSet l = p.upit(s("SELECT s.Zir_Id, s.Por_Id, r.Tr_Id FROM Si_Rac s "
                                   "JOIN Roba r ON r.Rob_Id = s.Rob_Id WHERE s.Sir_Id = :SirId"),
                                 {{s("SirId"), sirId}});
            if (l.Eof()) return;
            zirId = l.value(s("Zir_Id")).toInt();
            trId = l.value(s("Tr_Id")).toInt();
            porId = l.value(s("Por_Id")).toInt();
        }
        if (zirId <= 0 || trId <= 0 || porId <= 0) return;
        // The group's sums read from the goods lines first (a read announced with the
        // statement before takes its answer), then its line replaced, not waited for.
        const std::vector<prihodi::Grupa> grupe = prihodi::grupe(p.db(), zirId, trId, porId);
        Sql::posalji(p.db(),
                     s("DELETE FROM Ir_Prihodi WHERE Zir_Id = :ZirId AND Tr_Id = :TrId AND "
                       "Por_Id = :PorId"),
                     {{s("ZirId"), zirId}, {s("TrId"), trId}, {s("PorId"), porId}});
        for (const prihodi::Grupa& g : grupe) dodaj(p.db(), zirId, g);
    });
    KatalogProcedura::registruj(s("s_IR_Prihodi_Lista_Grupno_Po_Porezima"), [](PozivProcedure& p) {
        p.vratiSkup(p.upit(s("SELECT Por_Id, SUM(Ip_Iznos) AS Iznos FROM Ir_Prihodi "
                             "WHERE Zir_Id = :ZirId GROUP BY Por_Id ORDER BY Por_Id"),
                           {{s("ZirId"), p.pInt(s("@ZirId"))}}));
    });
}

}  // namespace zorel::sales::knjiga
