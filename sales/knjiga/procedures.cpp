// The procedures of the revenue lines.
#include "core/Zaokruzi.h"
#include "data/KatalogProcedura.h"
#include "data/OpstiPlan.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "data/srpski/Poredak.h"
#include "sales/knjiga/Kolone.h"
#include "sales/knjiga/clsPrihodi.h"

#include <QSet>
#include <algorithm>
#include <cmath>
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

// The active firm's invoices of the period (both days whole) and series that name a
// salesperson (one of them with `uslov`), one row each: its revenue sums and returns (the value
// without tax of its negative lines, as a positive amount); `naplata`: also what its payments
// paid, the day of the last statement paying it and its discount, each looked up per invoice,
// and then by salesperson id (the caller orders the salespersons by name), else by name.
// Grouped by the keys alone (the other columns follow from them), so no text is compared to
// group; the series is a plain comparison of the column, which the planners can estimate. A
// firm-wide read: planned for each run's period (a plan made without it loops over the year).
RecordSet racuniProdavaca(PozivProcedure& p, const char* uslov = "", bool naplata = true) {
    Sql::Vezivanja v{{s("KomId"), p.pInt(s("@KomId"))},
                     {s("Od"), p.pDatum(s("@Od")).date().startOfDay()},
                     {s("Posle"), p.pDatum(s("@Do")).date().addDays(1).startOfDay()}};
    if (*uslov) v.push_back({s("FlId"), p.pInt(s("@FlId"))});
    QString sql =
        s("SELECT r.Zir_Id, fl.Fl_Id, fl.FL_PREZIME || ' ' || fl.FL_IME AS Prodavac, "
          "r.Zir_Red_Br, r.Zir_Br_Dok, r.Zir_Datum, COALESCE(r.Pl_Id, 0) AS Kupac_Pl, "
          "fl.FL_PREZIME AS Prezime, fl.FL_IME AS Ime, COALESCE(r.Fl_Id, 0) AS Kupac_Fl, "
          "CASE WHEN COALESCE(r.Pl_Id, 0) = 0 THEN "
          "kf.FL_PREZIME || ' ' || kf.FL_IME ELSE pl.Pl_Naziv END AS Kupac, "
          "SUM(i.Ip_Iznos) AS Ip_Iznos, SUM(i.Ip_Porez) AS Ip_Porez, "
          "SUM(i.Ip_Nabavna_Vrednost) AS Ip_Nabavna_Vrednost, "
          "SUM(CASE WHEN i.Ip_Iznos < 0 THEN i.Ip_Porez - i.Ip_Iznos ELSE 0 END) AS Povrat");
    if (naplata)
        sql +=
            s(", (SELECT COALESCE(SUM(u.Upl_Potrazuje), 0) FROM Uplate u WHERE u.Zir_Id = "
              "r.Zir_Id) AS Placeno, (SELECT MAX(z.Ziz_Datum) FROM Uplate u JOIN Stv_Izv si ON "
              "si.Siz_Id = u.Siz_Id JOIN Zag_Izv z ON z.Ziz_Id = si.Ziz_Id WHERE u.Zir_Id = "
              "r.Zir_Id) AS Naplaceno, (SELECT COALESCE(SUM(sr.Sir_Kolicina * sr.Sir_Cena * "
              "sr.Sir_Rabat / 100), 0) FROM Si_Rac sr WHERE sr.Zir_Id = r.Zir_Id) AS Rabat");
    sql += s(" FROM Zi_Rac r JOIN Ir_Prihodi i ON i.Zir_Id = r.Zir_Id JOIN Fizicka_Lica fl ON "
             "fl.Fl_Id = r.Fl_Id_Akviziter LEFT JOIN Pravna_Lica pl ON pl.Pl_Id = r.Pl_Id "
             "LEFT JOIN Fizicka_Lica kf ON kf.Fl_Id = r.Fl_Id WHERE r.Kom_Id = :KomId AND "
             "r.Zir_Datum >= :Od AND r.Zir_Datum < :Posle AND r.Zir_Ino ") +
           (p.pInt(s("@Ino")) != 0 ? s("<> 0") : s("= 0")) + QLatin1String(uslov) +
           s(" GROUP BY r.Zir_Id, fl.Fl_Id, pl.Pl_Id, kf.Fl_Id ORDER BY ") +
           (naplata ? QString() : s("fl.FL_PREZIME, fl.FL_IME, ")) +
           s("fl.Fl_Id, r.Zir_Datum, r.Zir_Red_Br, r.Zir_Id");
    return Sql::upitPosebnimPlanom(p.db(), sql, v);
}

double centi(const QVariant& v) { return ZaokruziNaParno(v.toDouble(), 2); }

// Per salesperson, in the invoices' order: purchase value, turnover without tax, returns,
// margin, paid on the invoices (each invoice's payments up to its total), paid in all, the
// invoice, unpaid-invoice and buyer counts, the average days from an invoice to the last
// statement paying it in full, and the discount.
RecordSet stanjeProdavaca(RecordSet racuni) {
    using namespace AdoTip;
    RecordSet r = RecordSet::napravi({{s("Fl_Id"), adInteger, 4},
                                      {s("Prodavac"), adVarWChar, 150},
                                      {s("Nabavna_Vrednost"), adDouble, 8},
                                      {s("Promet"), adDouble, 8},
                                      {s("Povrat"), adDouble, 8},
                                      {s("Zarada"), adDouble, 8},
                                      {s("Placeno_Po_Racunima"), adDouble, 8},
                                      {s("Ukupno_Placeno"), adDouble, 8},
                                      {s("Broj_Racuna"), adInteger, 4},
                                      {s("Broj_Neplacenih_Racuna"), adInteger, 4},
                                      {s("Broj_Kupaca"), adInteger, 4},
                                      {s("Prosecna_Brzina_Naplate"), adInteger, 4},
                                      {s("Rabat"), adDouble, 8},
                                      {s("Ip_Iznos"), adDouble, 8},
                                      {s("Ip_Porez"), adDouble, 8},
                                      {s("Ip_Nabavna_Vrednost"), adDouble, 8},
                                      {s("Razlika"), adDouble, 8}});
    struct Zbir {
        int flId = 0;
        QString prodavac, prezime, ime;
        double nabavna = 0, promet = 0, povrat = 0, poRacunima = 0, ukupno = 0, rabat = 0,
               iznos = 0, porez = 0;
        int racuna = 0, neplacenih = 0, naplacenih = 0;
        qint64 dana = 0;
        QSet<QPair<int, int>> kupci;
    };
    std::vector<Zbir> zbirovi;
    for (racuni.MoveFirst(); !racuni.Eof(); racuni.MoveNext()) {
        const int fl = racuni.value(s("Fl_Id")).toInt();
        if (zbirovi.empty() || zbirovi.back().flId != fl)
            zbirovi.push_back({.flId = fl,
                               .prodavac = racuni.value(s("Prodavac")).toString(),
                               .prezime = racuni.value(s("Prezime")).toString(),
                               .ime = racuni.value(s("Ime")).toString()});
        Zbir& z = zbirovi.back();
        const double iznos = centi(racuni.value(s("Ip_Iznos")));
        const double porez = centi(racuni.value(s("Ip_Porez")));
        const double placeno = centi(racuni.value(s("Placeno")));
        z.iznos += iznos;
        z.porez += porez;
        z.nabavna += centi(racuni.value(s("Ip_Nabavna_Vrednost")));
        z.povrat += centi(racuni.value(s("Povrat")));
        z.rabat += centi(racuni.value(s("Rabat")));
        z.ukupno += placeno;
        z.poRacunima += iznos > 0 ? std::min(placeno, iznos) : 0;
        ++z.racuna;
        const bool placen = placeno >= iznos - 0.005;
        if (!placen) ++z.neplacenih;
        const QVariant naplaceno = racuni.value(s("Naplaceno"));
        if (placen && !naplaceno.isNull()) {
            ++z.naplacenih;
            z.dana += std::max<qint64>(0, racuni.value(s("Zir_Datum"))
                                              .toDateTime()
                                              .date()
                                              .daysTo(naplaceno.toDateTime().date()));
        }
        z.kupci.insert({racuni.value(s("Kupac_Pl")).toInt(), racuni.value(s("Kupac_Fl")).toInt()});
    }
    // By surname, name (the collation SRPSKI) and id, as the lists of invoices go.
    std::stable_sort(zbirovi.begin(), zbirovi.end(), [](const Zbir& a, const Zbir& b) {
        if (const int c = Srpski::poredi(a.prezime, b.prezime)) return c < 0;
        if (const int c = Srpski::poredi(a.ime, b.ime)) return c < 0;
        return a.flId < b.flId;
    });
    const auto c = [](double x) { return ZaokruziNaParno(x, 2); };
    for (const Zbir& z : zbirovi) {
        const double promet = c(z.iznos - z.porez);
        r.dodajRed({z.flId, z.prodavac, c(z.nabavna), promet, c(z.povrat), c(promet - z.nabavna),
                    c(z.poRacunima), c(z.ukupno), z.racuna, z.neplacenih, int(z.kupci.size()),
                    z.naplacenih ? int(std::lround(double(z.dana) / z.naplacenih)) : 0, c(z.rabat),
                    c(z.iznos), c(z.porez), c(z.nabavna), c(promet - z.nabavna)});
    }
    r.zavrsiUcitavanje();
    return r;
}

// The invoices as the screen and the group report read them.
RecordSet racuniZaPrikaz(RecordSet racuni, bool grupno) {
    using namespace AdoTip;
    RecordSet r =
        RecordSet::napravi(grupno ? QVector<PoljeDefinicija>{{s("Prodavac"), adVarWChar, 150},
                                                             {s("Kupac"), adVarWChar, 250},
                                                             {s("DATUM"), adDate, 8},
                                                             {s("BR_DOK"), adVarWChar, 30},
                                                             {s("DUGUJE"), adDouble, 8},
                                                             {s("Zir_Id"), adInteger, 4}}
                                  : QVector<PoljeDefinicija>{{s("Kupac"), adVarWChar, 250},
                                                             {s("Zir_Datum"), adDate, 8},
                                                             {s("Zir_Br_Dok"), adVarWChar, 30},
                                                             {s("Nabavna_Vrednost"), adDouble, 8},
                                                             {s("RuC"), adDouble, 8},
                                                             {s("Zir_Vrednost"), adDouble, 8},
                                                             {s("Zir_Id"), adInteger, 4},
                                                             {s("Zir_Red_Br"), adInteger, 4},
                                                             {s("Ip_Iznos"), adDouble, 8},
                                                             {s("Ip_Porez"), adDouble, 8}});
    for (racuni.MoveFirst(); !racuni.Eof(); racuni.MoveNext()) {
        const double iznos = centi(racuni.value(s("Ip_Iznos")));
        const double porez = centi(racuni.value(s("Ip_Porez")));
        const double nabavna = centi(racuni.value(s("Ip_Nabavna_Vrednost")));
        const double vrednost = ZaokruziNaParno(iznos - porez, 2);
        if (grupno)
            r.dodajRed({racuni.value(s("Prodavac")), racuni.value(s("Kupac")),
                        racuni.value(s("Zir_Datum")), racuni.value(s("Zir_Br_Dok")), iznos,
                        racuni.value(s("Zir_Id"))});
        else
            r.dodajRed({racuni.value(s("Kupac")), racuni.value(s("Zir_Datum")),
                        racuni.value(s("Zir_Br_Dok")), nabavna,
                        ZaokruziNaParno(vrednost - nabavna, 2), vrednost, racuni.value(s("Zir_Id")),
                        racuni.value(s("Zir_Red_Br")), iznos, porez});
    }
    r.zavrsiUcitavanje();
    return r;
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
        p.vratiSkup(stanjeProdavaca(racuniProdavaca(p)));
    });
    KatalogProcedura::registruj(s("s_IR_Prihodi_Prodavci_Grupno"), [](PozivProcedure& p) {
        p.vratiSkup(racuniZaPrikaz(racuniProdavaca(p, "", false), true));
    });
    // Salesperson 0 has no invoices.
    KatalogProcedura::registruj(s("s_IR_Prihodi_Racuni_Po_Prodavcu"), [](PozivProcedure& p) {
        p.vratiSkup(
            racuniZaPrikaz(racuniProdavaca(p, " AND r.Fl_Id_Akviziter = :FlId", false), false));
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
