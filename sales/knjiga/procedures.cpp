// The procedures of the revenue lines.
#include "core/Zaokruzi.h"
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

// A money parameter as it is stored: to the cent.
double naPare(PozivProcedure& p, const char* ime) {
    return ZaokruziNaParno(p.pDouble(QLatin1String(ime)), 2);
}

// The invoice's revenue lines in one statement, not waited for: it goes with the next one.
void dodaj(const QSqlDatabase& db, int zirId, const std::vector<prihodi::Grupa>& grupe) {
    if (grupe.empty()) return;
    QString sql =
        s("INSERT INTO Ir_Prihodi (Zir_Id, Tr_Id, Por_Id, Ip_Iznos, Ip_Porez, "
          "Ip_Nabavna_Vrednost) VALUES ");
    Sql::Vezivanja v{{s("ZirId"), zirId}};
    for (size_t i = 0; i < grupe.size(); ++i) {
        const prihodi::Grupa& g = grupe[i];
        const QString n = QString::number(i);
        sql += (i ? s(", ") : QString()) + s("(:ZirId, :T%1, :P%1, :I%1, :Pz%1, :N%1)").arg(n);
        v.push_back({s("T") + n, g.trId});
        v.push_back({s("P") + n, g.porId});
        v.push_back({s("I") + n, g.iznos});
        v.push_back({s("Pz") + n, g.porez});
        v.push_back({s("N") + n, g.nabavnaVrednost});
    }
    Sql::posalji(db, sql, v);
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
                 {s("Iznos"), naPare(p, "@Iznos")},
                 {s("Porez"), naPare(p, "@Porez")},
                 {s("Nab"), naPare(p, "@NabavnaVrednost")}}));
        });
    });
    KatalogProcedura::registruj(s("s_IR_Prihodi_Izmeni"), [](PozivProcedure& p) {
        uZbiru(p, racunPrihoda(p), [&] {
            p.izvrsi(s("UPDATE Ir_Prihodi SET Tr_Id = :TrId, Por_Id = :PorId, Ip_Iznos = :Iznos, "
                       "Ip_Porez = :Porez, Ip_Nabavna_Vrednost = :Nab WHERE Ip_Id = :IpId"),
                     {{s("IpId"), p.pInt(s("@IpId"))},
                      {s("TrId"), p.pNull(s("@TrId"))},
                      {s("PorId"), p.pNull(s("@PorId"))},
                      {s("Iznos"), naPare(p, "@Iznos")},
                      {s("Porez"), naPare(p, "@Porez")},
                      {s("Nab"), naPare(p, "@NabavnaVrednost")}});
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
    // The lines of the invoice's goods groups are replaced by their sums as they stand (the
    // changed group's none when it has no line left), as the invoice's full rebuild computes
    // them: the groups share the rounding of the totals. A line of no goods group stays.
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
        // The groups' sums read from the goods lines first (a read announced with the
        // statement before takes its answer), then their lines replaced, not waited for.
        const std::vector<prihodi::Grupa> grupe = prihodi::grupe(p.db(), zirId);
        QString grupeUslov = s("(Tr_Id = :TrId AND Por_Id = :PorId)");
        Sql::Vezivanja v{{s("ZirId"), zirId}, {s("TrId"), trId}, {s("PorId"), porId}};
        for (size_t i = 0; i < grupe.size(); ++i) {
            const QString n = QString::number(i);
            grupeUslov += s(" OR (Tr_Id = :T%1 AND Por_Id = :P%1)").arg(n);
            v.push_back({s("T") + n, grupe[i].trId});
            v.push_back({s("P") + n, grupe[i].porId});
        }
        Sql::posalji(p.db(),
                     s("DELETE FROM Ir_Prihodi WHERE Zir_Id = :ZirId AND (") + grupeUslov + s(")"),
                     v);
        dodaj(p.db(), zirId, grupe);
    });
    KatalogProcedura::registruj(s("s_IR_Prihodi_Lista_Grupno_Po_Porezima"), [](PozivProcedure& p) {
        p.vratiSkup(p.upit(s("SELECT Por_Id, SUM(Ip_Iznos) AS Iznos FROM Ir_Prihodi "
                             "WHERE Zir_Id = :ZirId GROUP BY Por_Id ORDER BY Por_Id"),
                           {{s("ZirId"), p.pInt(s("@ZirId"))}}));
    });
}

}  // namespace zorel::sales::knjiga
