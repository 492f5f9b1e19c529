// The procedures of the fixed-asset record: its writers, its views, the register, the grouped
// lists, the chooser's rows and the activity types offered for an asset; every state on a date
// comes from assets/os/Stanje.
#include "assets/os/procedures.h"
#include "assets/os/OsnovnoSredstvo.h"
#include "assets/os/Stanje.h"
#include "core/Sat.h"
#include "data/Dijalekt.h"
#include "data/KatalogProcedura.h"
#include "data/OpstiPlan.h"
#include "data/ParametriProcedure.h"

namespace zorel::assets {
namespace {

#define S QStringLiteral

using namespace ParametriProcedure;

const char* kNazivFlOS =
    "CASE WHEN f.Fl_Id IS NULL THEN NULL ELSE "
    "TRIM(COALESCE(f.FL_PREZIME, '') || ' ' || COALESCE(f.FL_IME, '')) END";

// The record's values as stored, by the parameters' names.
Sql::Vezivanja vrednosti(const PozivProcedure& p) {
    Sql::Vezivanja v;
    for (const KolonaOS& k : kOsnovnoSredstvo) {
        switch (k.vrsta) {
            case zapis::Vrsta::Id:
                v << id(p, k.parametar);
                break;
            case zapis::Vrsta::Tekst:
                v << tekst(p, k.parametar, k.sirina);
                break;
            case zapis::Vrsta::Datum:
                v << datum(p, k.parametar);
                break;
            default:
                if (std::holds_alternative<int OsnovnoSredstvo::*>(k.clan))
                    v << ceo(p, k.parametar);
                else
                    v << broj(p, k.parametar);
        }
    }
    return v;
}

// The state day: the whole of the given day, today for none.
QDateTime danProcOS(const PozivProcedure& p, const char* ime = "Do") {
    const QDateTime d = p.pDatum(QLatin1String(ime));
    const QDate x = d.isValid() && d.date() > QDate(1899, 12, 30) ? d.date() : Sat::danas();
    return QDateTime(x, QTime(23, 59, 59));
}

QDateTime danasOS() { return QDateTime(Sat::danas(), QTime(23, 59, 59)); }

// One asset's row with its names and its state in :OjId on :Do.
QString jedno(const PozivProcedure& p) {
    return stanje::sa(S("o.Os_Id = :OsId")) +
           S("SELECT o.*, g.Amgr_Sifra, g.Amgr_Naziv, g.Amgr_Stopa_Amortizacije, pg.Ampgr_Naziv, "
             "pg.Ampgr_Stopa, va.Va_Naziv, st.Stos_Id AS Stos_Id_Trenutni, ss.Stos_Sifra, "
             "ss.Stos_Naziv, ss.Stos_Amortizacija, ss.Stos_Aktivno, ka.Kaos_Naziv, "
             "ka.Kaos_Amortizacija, oj.Oj_Sifra, oj.Oj_Naziv, k.Kon_Konto, k.Kon_Naziv, "
             "l.Los_NAZIV, jm.Jm_Naziv AS Jm_NAZIV, jm.Jm_Oznaka, ") +
           QLatin1String(kNazivFlOS) +
           S(" AS Fl_Naziv, pl.Pl_Naziv, pl.Pl_PIB, m.Oj_Id AS Oj_Id_Trenutna, ojt.Oj_Naziv AS "
             "Oj_Trenutna, "
             "m.Los_Id AS Los_Id_Trenutna, lt.Los_NAZIV AS Lok_Trenutna, ") +
           stanje::kolone(p.db()) +
           S(" FROM os JOIN Osnovna_Sredstva o ON o.Os_Id = os.Os_Id "
             "LEFT JOIN ukupno u ON u.Os_Id = o.Os_Id "
             "LEFT JOIN statusi st ON st.Os_Id = o.Os_Id "
             "LEFT JOIN mesta m ON m.Os_Id = o.Os_Id "
             "LEFT JOIN Amortizacione_Grupe g ON g.Amgr_Id = o.Amgr_Id "
             "LEFT JOIN Amortizacione_Poreske_Grupe pg ON pg.Ampgr_Id = o.Ampgr_Id "
             "LEFT JOIN Vrste_Amortizacija va ON va.Va_Id = o.Va_Id "
             "LEFT JOIN Status_OS ss ON ss.Stos_Id = st.Stos_Id "
             "LEFT JOIN Kategorije_OS ka ON ka.Kaos_Id = o.Kaos_Id "
             "LEFT JOIN Organizacione_Jedinice oj ON oj.Oj_Id = o.Oj_Id "
             "LEFT JOIN Organizacione_Jedinice ojt ON ojt.Oj_Id = m.Oj_Id "
             "LEFT JOIN Konta k ON k.Kon_Id = o.Kon_Id "
             "LEFT JOIN Lokacije_OS l ON l.Los_Id = o.Los_Id "
             "LEFT JOIN Lokacije_OS lt ON lt.Los_Id = m.Los_Id "
             "LEFT JOIN Jedinice_Mere jm ON jm.Jm_Id = o.Jm_Id "
             "LEFT JOIN Fizicka_Lica f ON f.Fl_Id = o.Fl_Id "
             "LEFT JOIN Pravna_Lica pl ON pl.Pl_Id = o.Pl_Id");
}

// The selection's bound values (the grouped lists' and the register's parameters).
Sql::Vezivanja izborProcOS(const PozivProcedure& p) {
    return {ceo(p, "KomId"),
            ceo(p, "AmgrId"),
            ceo(p, "AmpgrId"),
            ceo(p, "KaosId"),
            ceo(p, "StosId"),
            ceo(p, "LosId"),
            ceo(p, "OjId"),
            {S("Od"), p.pDatum(S("@DatumNabavkeOd"))},
            {S("DoNab"), p.pDatum(S("@DatumNabavkeDo"))},
            {S("Do"), danProcOS(p)}};
}

// Each asset of the state's "os" as "o" with its state: u (the sums), st, m and its status ss.
const char* const kSaStanjem =
    " FROM os JOIN Osnovna_Sredstva o ON o.Os_Id = os.Os_Id "
    "LEFT JOIN ukupno u ON u.Os_Id = o.Os_Id "
    "LEFT JOIN statusi st ON st.Os_Id = o.Os_Id "
    "LEFT JOIN mesta m ON m.Os_Id = o.Os_Id "
    "LEFT JOIN Status_OS ss ON ss.Stos_Id = st.Stos_Id ";

// The selected assets, one row each with its names and its state ("r" in the lists). The
// status, location and unit are filtered over the joined rows: PostgreSQL plans the joins for
// every asset (OFFSET 0), never as if the filter left one row.
QString poSredstvima(const PozivProcedure& p) {
    const bool sitan = p.p(S("@Do5god")).toBool();
    const QString kolone =
        S("Os_Id, Os_Red_Br, Os_Naziv, Os_Kolicina, Os_Inventarni_Broj, Os_Datum_Nabavke, "
          "Os_Nabavna_Vrednost, Os_Otpisana_Vrednost, Os_Trenutna_Vrednost, Os_Broj_Racuna, "
          "Oj_Id, Kon_Id, Amgr_Id, Jm_Oznaka, Kon_Konto, Kon_Naziv, Stos_Naziv, Oj_Sifra, "
          "Pl_Naziv, Amgr_Sifra, Amgr_Naziv, Kolicina, Nabavna_Vrednost, Otpisana_Vrednost, "
          "Trenutna_Vrednost");
    const bool pg = Dijalekt::motor(p.db()) == Dijalekt::Motor::PostgreSQL;
    return S("SELECT ") + kolone +
           S(" FROM (SELECT o.Os_Id, o.Os_Red_Br, o.Os_Naziv, o.Os_Kolicina, "
             "o.Os_Inventarni_Broj, o.Os_Datum_Nabavke, o.Os_Nabavna_Vrednost, "
             "o.Os_Otpisana_Vrednost, o.Os_Trenutna_Vrednost, o.Os_Broj_Racuna, o.Oj_Id, "
             "o.Kon_Id, o.Amgr_Id, jm.Jm_Oznaka, k.Kon_Konto, k.Kon_Naziv, ss.Stos_Naziv, "
             "oj.Oj_Sifra, pl.Pl_Naziv, g.Amgr_Sifra, g.Amgr_Naziv, st.Stos_Id AS Stos_Stanja, "
             "m.Los_Id AS Los_Stanja, ") +
           stanje::kolone(p.db()) + QLatin1String(kSaStanjem) +
           S("LEFT JOIN Jedinice_Mere jm ON jm.Jm_Id = o.Jm_Id "
             "LEFT JOIN Konta k ON k.Kon_Id = o.Kon_Id "
             "LEFT JOIN Organizacione_Jedinice oj ON oj.Oj_Id = o.Oj_Id "
             "LEFT JOIN Pravna_Lica pl ON pl.Pl_Id = o.Pl_Id "
             "LEFT JOIN Amortizacione_Grupe g ON g.Amgr_Id = o.Amgr_Id WHERE ") +
           (sitan ? S("o.Os_Do_5g <> 0") : S("COALESCE(o.Os_Do_5g, 0) = 0")) +
           (pg ? S(" OFFSET 0") : QString()) +
           S(") q WHERE (:StosId = 0 OR q.Stos_Stanja = :StosId) "
             "AND (:LosId = 0 OR q.Los_Stanja = :LosId) "
             "AND (:OjId = 0 OR EXISTS (SELECT 1 FROM stanje x WHERE x.Os_Id = q.Os_Id "
             "AND x.Oj_Id = :OjId))");
}

// A read of the state of many assets, planned for the values it runs with.
RecordSet zaSredstva(const PozivProcedure& p, const QString& sql, const Sql::Vezivanja& v) {
    return Sql::upitPosebnimPlanom(p.db(), sql, v);
}

QString izabrana() {
    return stanje::sa(
        S("o.Kom_Id = :KomId AND (:AmgrId = 0 OR o.Amgr_Id = :AmgrId) "
          "AND (:AmpgrId = 0 OR o.Ampgr_Id = :AmpgrId) AND (:KaosId = 0 OR o.Kaos_Id = :KaosId) "
          "AND o.Os_Datum_Nabavke >= :Od AND o.Os_Datum_Nabavke <= :DoNab"));
}

const char* kZbirovi =
    "SUM(r.Nabavna_Vrednost) AS Nabavna_Vrednost, SUM(r.Otpisana_Vrednost) AS Otpisana_Vrednost, "
    "SUM(r.Trenutna_Vrednost) AS Trenutna_Vrednost";

// A grouped list: `kolone` and `grupa` over the selected assets r, in `red`.
Procedura grupisana(const char* kolone, const char* grupa, const char* red, bool zbir) {
    return [=](PozivProcedure& p) {
        const QString sel =
            QLatin1String(kolone) + (zbir ? S(", ") + QLatin1String(kZbirovi)
                                          : S(", r.Nabavna_Vrednost, r.Otpisana_Vrednost, "
                                              "r.Trenutna_Vrednost"));
        QString sql = izabrana() + S("SELECT ") + sel + S(" FROM (") + poSredstvima(p) + S(") r");
        if (zbir) sql += S(" GROUP BY ") + QLatin1String(grupa);
        p.vratiSkup(zaSredstva(p, sql + S(" ORDER BY ") + QLatin1String(red), izborProcOS(p)));
    };
}

void regOS(const char* ime, Procedura p) {
    KatalogProcedura::registruj(QLatin1String(ime), std::move(p));
}

void lista(PozivProcedure& p) {
    p.vratiSkup(zaSredstva(p,
                           izabrana() + S("SELECT r.* FROM (") + poSredstvima(p) +
                               S(") r ORDER BY r.Os_Red_Br, r.Os_Id"),
                           izborProcOS(p)));
}

// Per account and unit: the state of each unit the selected assets are in.
void poKontimaIOJ(PozivProcedure& p) {
    const Dijalekt::Motor m = Dijalekt::motor(p.db());
    const auto z = [&](const QString& e) -> QString {
        return S("SUM(") + Dijalekt::zaokruzi(m, e, 2) + S(")");
    };
    p.vratiSkup(zaSredstva(
        p,
        izabrana() + S("SELECT k.Kon_Id, k.Kon_Konto, k.Kon_Naziv, oj.Oj_Sifra, oj.Oj_Naziv, ") +
            z(S("x.Nab")) + S(" AS Nabavna_Vrednost, ") + z(S("x.Otp")) +
            S(" AS Otpisana_Vrednost, ") + z(S("x.Nab - x.Otp")) +
            S(" AS Trenutna_Vrednost FROM stanje x JOIN (") + poSredstvima(p) +
            S(") r ON r.Os_Id = x.Os_Id LEFT JOIN Konta k ON k.Kon_Id = r.Kon_Id "
              "LEFT JOIN Organizacione_Jedinice oj ON oj.Oj_Id = x.Oj_Id "
              "WHERE :OjId = 0 OR x.Oj_Id = :OjId "
              "GROUP BY k.Kon_Id, k.Kon_Konto, k.Kon_Naziv, x.Oj_Id, oj.Oj_Sifra, oj.Oj_Naziv "
              "ORDER BY k.Kon_Konto, oj.Oj_Sifra"),
        izborProcOS(p)));
}

void dodaj(PozivProcedure& p) {
    QStringList kolone{S("Kom_Id")}, mesta{S(":KomId")};
    for (const KolonaOS& k : kOsnovnoSredstvo) {
        kolone << QLatin1String(k.kolona);
        mesta << S(":") + QLatin1String(k.parametar);
    }
    kolone << S("Os_Do_5g");
    mesta << S(":Do5God");
    Sql::Vezivanja v = vrednosti(p);
    v << ceo(p, "KomId") << logicki(p, "Do5God");
    const QVariant id = p.skalar(S("INSERT INTO Osnovna_Sredstva (") + kolone.join(S(", ")) +
                                     S(") VALUES (") + mesta.join(S(", ")) + S(") RETURNING Os_Id"),
                                 v);
    p.postaviIzlaz(id.isNull() ? QVariant(-1) : id);
}

// Every stored column of the record; the firm and the small-inventory flag stay.
void izmeni(PozivProcedure& p) {
    QStringList dodele;
    for (const KolonaOS& k : kOsnovnoSredstvo)
        dodele << QLatin1String(k.kolona) + S(" = :") + QLatin1String(k.parametar);
    Sql::Vezivanja v = vrednosti(p);
    v << ceo(p, "OsId");
    p.izvrsi(S("UPDATE Osnovna_Sredstva SET ") + dodele.join(S(", ")) + S(" WHERE Os_Id = :OsId"),
             v);
}

}  // namespace

void registrujProcedureOS() {
    regOS("s_OS_Dodaj", dodaj);
    regOS("s_OS_Izmeni", izmeni);
    regOS("s_OS_Brisi", [](PozivProcedure& p) {
        p.izvrsi(S("DELETE FROM Osnovna_Sredstva WHERE Os_Id = :OsId"), {ceo(p, "OsId")});
    });
    regOS("s_OS_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(jedno(p), {ceo(p, "OsId"), ceo(p, "OjId"), {S("Do"), danProcOS(p)}}));
    });
    // The state alone of s_OS_Vidi (Kolicina and the three values, as it gives them), without
    // the names, the status and the place.
    regOS("s_OS_Vidi_Stanje", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(stanje::sa(S("o.Os_Id = :OsId")) + S("SELECT ") +
                               stanje::kolone(p.db()) +
                               S(" FROM os LEFT JOIN ukupno u ON u.Os_Id = os.Os_Id"),
                           {ceo(p, "OsId"), ceo(p, "OjId"), {S("Do"), danProcOS(p)}}));
    });
    regOS("s_OS_Vidi_Elementarno", [](PozivProcedure& p) {
        p.vratiSkup(
            p.upit(S("SELECT * FROM Osnovna_Sredstva WHERE Os_Id = :OsId"), {ceo(p, "OsId")}));
    });
    regOS("s_OS_Vidi_Poreski", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(stanje::poreskiPogled(p.db(), S("o.Os_Id = :OsId")),
                           {ceo(p, "OsId"), {S("Do"), danProcOS(p)}}));
    });
    regOS("s_OS_Lista", lista);
    regOS("s_OS_Lista_Po_Grupama",
          grupisana("r.Amgr_Sifra, r.Amgr_Naziv", "r.Amgr_Id, r.Amgr_Sifra, r.Amgr_Naziv",
                    "r.Amgr_Sifra", true));
    regOS("s_OS_Lista_Po_Grupama_Analiticki",
          grupisana("r.Os_Id, r.Amgr_Sifra, r.Amgr_Naziv, r.Os_Inventarni_Broj, r.Os_Naziv", "",
                    "r.Amgr_Sifra, r.Os_Inventarni_Broj, r.Os_Id", false));
    regOS("s_OS_Lista_Po_Kontima",
          grupisana("r.Kon_Konto, r.Kon_Naziv", "r.Kon_Id, r.Kon_Konto, r.Kon_Naziv", "r.Kon_Konto",
                    true));
    regOS("s_OS_Lista_Po_Kontima_Analiticki",
          grupisana("r.Os_Id, r.Kon_Konto, r.Kon_Naziv, r.Os_Inventarni_Broj, r.Os_Naziv, "
                    "r.Kolicina",
                    "", "r.Kon_Konto, r.Os_Inventarni_Broj, r.Os_Id", false));
    regOS("s_OS_Lista_Po_Kontima_I_OJ", poKontimaIOJ);
    regOS("s_OS_Lista_Po_Grupama_I_Kontima_Analiticki",
          grupisana("r.Os_Id, r.Os_Inventarni_Broj, r.Os_Naziv, r.Os_Datum_Nabavke, r.Kon_Konto, "
                    "r.Kon_Naziv, r.Amgr_Sifra, r.Amgr_Naziv, r.Kolicina",
                    "", "r.Amgr_Sifra, r.Kon_Konto, r.Os_Inventarni_Broj, r.Os_Id", false));
    // The firm's assets with their state today, as a calculation reads them, and the state in
    // their unit today unrounded (Kol_Jedinice, Nab_Jedinice, Otp_Jedinice; Null for none).
    regOS("s_OS_Lista_Za_Obracun", [](PozivProcedure& p) {
        p.vratiSkup(zaSredstva(
            p,
            stanje::sa(S("o.Kom_Id = :KomId")) +
                S("SELECT o.Os_Id, o.Os_Inventarni_Broj, o.Os_Datum_Nabavke, "
                  "o.Os_Nabavna_Vrednost, o.Os_Stopa_Amortizacije, g.Amgr_Stopa_Amortizacije, "
                  "o.Ampgr_Id, ss.Stos_Aktivno, ss.Stos_Amortizacija, "
                  "COALESCE(m.Oj_Id, o.Oj_Id) AS Oj_Id_Trenutna, sj.Kolicina AS Kol_Jedinice, "
                  "sj.Nab AS Nab_Jedinice, sj.Otp AS Otp_Jedinice, ") +
                stanje::kolone(p.db()) + QLatin1String(kSaStanjem) +
                S("LEFT JOIN stanje sj ON sj.Os_Id = o.Os_Id "
                  "AND sj.Oj_Id = COALESCE(m.Oj_Id, o.Oj_Id) "
                  "LEFT JOIN Amortizacione_Grupe g ON g.Amgr_Id = o.Amgr_Id "
                  "ORDER BY o.Os_Red_Br, o.Os_Id"),
            {ceo(p, "KomId"), {S("OjId"), 0}, {S("Do"), danasOS()}}));
    });
    // One asset's row of s_OS_Lista_Za_Obracun, its unit and status as s_OS_Vidi gives them
    // today, and Plos_Datum_Zadnje: the day of its latest posted location change up to today
    // (Null for none).
    regOS("s_OS_Vidi_Za_Obracun", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(
            stanje::sa(S("o.Os_Id = :OsId")) +
                S("SELECT o.Os_Id, o.Os_Inventarni_Broj, o.Os_Datum_Nabavke, "
                  "o.Os_Nabavna_Vrednost, o.Os_Stopa_Amortizacije, g.Amgr_Stopa_Amortizacije, "
                  "o.Ampgr_Id, ss.Stos_Aktivno, ss.Stos_Amortizacija, m.Oj_Id AS Oj_Id_Trenutna, "
                  "sj.Kolicina AS Kol_Jedinice, sj.Nab AS Nab_Jedinice, sj.Otp AS Otp_Jedinice, "
                  "zp.Plos_Datum AS Plos_Datum_Zadnje, ") +
                stanje::kolone(p.db()) + QLatin1String(kSaStanjem) +
                S("LEFT JOIN stanje sj ON sj.Os_Id = o.Os_Id AND sj.Oj_Id = m.Oj_Id "
                  "LEFT JOIN poslednje ps ON ps.Os_Id = o.Os_Id "
                  "LEFT JOIN Promene_Lokacija_OS zp ON zp.Plos_Id = ps.Plos_Id "
                  "LEFT JOIN Amortizacione_Grupe g ON g.Amgr_Id = o.Amgr_Id"),
            {ceo(p, "OsId"), {S("OjId"), 0}, {S("Do"), danasOS()}}));
    });
    // One row per asset and unit that holds a quantity today (a state in no unit: unit 0).
    regOS("s_OS_Izbor", [](PozivProcedure& p) {
        p.vratiSkup(zaSredstva(
            p,
            stanje::sa(S("o.Kom_Id = :KomId"), true) +
                S("SELECT o.Os_Id, o.Os_Naziv, o.Os_Inventarni_Broj, x.Oj_Id AS Oj_Id_Sa_Stanjem, "
                  "oj.Oj_Sifra, oj.Oj_Naziv, CAST(x.Kolicina AS INTEGER) AS Kolicina "
                  "FROM stanje x JOIN Osnovna_Sredstva o ON o.Os_Id = x.Os_Id "
                  "LEFT JOIN Organizacione_Jedinice oj ON oj.Oj_Id = x.Oj_Id "
                  "WHERE x.Kolicina > 0 ORDER BY o.Os_Naziv, o.Os_Id, oj.Oj_Sifra"),
            {ceo(p, "KomId"), {S("OjId"), 0}, {S("Do"), danasOS()}}));
    });
    // The card: every movement up to today in date order, each with its own change (the
    // depreciation of a line in Amortizacija alone); the changes only for a given unit (over
    // all units they cancel). The card sums them into the running values.
    regOS("s_OS_Kartica", [](PozivProcedure& p) {
        const Dijalekt::Motor m = Dijalekt::motor(p.db());
        const auto cent = [&](const char* e) -> QString {
            return Dijalekt::zaokruzi(m, QLatin1String(e), 2);
        };
        p.vratiSkup(p.upit(
            stanje::sa(S("o.Os_Id = :OsId")) + stanje::pokreti() +
                S("SELECT x.Os_Id, x.Datum, x.Opis, x.Tip, CAST(x.Kol AS INTEGER) AS Kolicina, ") +
                cent("x.Nab") + S(" AS Nabavna_Vrednost, CASE WHEN x.Tip = 2 THEN 0 ELSE ") +
                cent("x.Otp") + S(" END AS Otpisana_Vrednost, ") + cent("x.Amort") +
                S(" AS Amortizacija, x.Stopa FROM pokreti x "
                  "WHERE (:OjId = 0 OR x.Oj = :OjId) AND (x.Tip <> 4 OR :OjId <> 0) "
                  "ORDER BY x.Datum, x.Tip, x.Red"),
            {ceo(p, "OsId"), ceo(p, "OjId"), {S("Do"), danasOS()}}));
    });
    regOS("s_OS_Nadji_Po_Inventarnom_Broju", [](PozivProcedure& p) {
        const QVariant id = p.skalar(S("SELECT MIN(Os_Id) FROM Osnovna_Sredstva "
                                       "WHERE Kom_Id = :KomId AND Os_Inventarni_Broj = :Broj"),
                                     {ceo(p, "KomId"), {S("Broj"), p.pText(S("@InventarniBroj"))}});
        p.postaviIzlaz(id.isNull() ? QVariant(-1) : id);
    });
    // The types with no allowed change, or with one from the asset's status today; for no
    // asset every type.
    regOS("s_OS_Lista_Tipova_Aktivnosti", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(
            stanje::sa(S("o.Os_Id = :OsId")) +
                S("SELECT t.Taos_Id, t.Taos_Naziv, t.Taos_Smanjuje_Kolicinu, "
                  "t.Taos_Povecava_Kolicinu, t.Taos_Nabavna_Vrednost, t.Taos_Otpisana_Vrednost, "
                  "t.Taos_Trenutna_Vrednost, t.Taos_Amortizacija, t.Taos_Poreski "
                  "FROM Tipovi_Aktivnosti_OS t WHERE :OsId = 0 "
                  "OR NOT EXISTS (SELECT 1 FROM Moguce_Promene_Statusa m WHERE m.Taos_Id = "
                  "t.Taos_Id) "
                  "OR EXISTS (SELECT 1 FROM Moguce_Promene_Statusa m JOIN statusi s "
                  "ON s.Stos_Id = m.Stos_Id_Izvor WHERE m.Taos_Id = t.Taos_Id) "
                  "ORDER BY t.Taos_Naziv, t.Taos_Id"),
            {ceo(p, "OsId"), {S("OjId"), 0}, {S("Do"), danasOS()}}));
    });
}

#undef S

}  // namespace zorel::assets
