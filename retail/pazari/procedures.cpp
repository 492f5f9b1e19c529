// The procedures of the daily takings (Pazar): the row's add and change as its declaration
// writes them, the note, the ordinal of a renumbering, the flag of a row the builder wrote, the
// collecting row of a key and year, the row's view with its payment links, the typed list and
// the recapitulation by day.
#include "core/Dokument.h"
#include "core/Zaokruzi.h"
#include "data/KatalogProcedura.h"
#include "data/ParametriProcedure.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "masterdata/klasifikacija/clsPorez.h"
#include "retail/pazari/Pazari.h"

namespace zorel::Pazari {
namespace {

using namespace ParametriProcedure;

void regPazari(const char* ime, Procedura p) { KatalogProcedura::registruj(s(ime), std::move(p)); }

// The row with the names of what it points to; the payment links' sum and latest statement
// date are added by the view, left empty by the list.
const char* kKolonePazara =
    "SELECT p.Paz_Id, p.Kom_Id, p.Tr_Id, p.Por_Id, p.Zlg_Id, p.Npl_Id, p.Smr_Id, p.Vpk_Id, "
    "p.Pj_Id, p.Paz_Red_Br, p.Paz_Datum, p.Paz_Nabavna_Vrednost, p.Paz_Vrednost, 0 AS Porez, "
    "p.Paz_Napomena, p.Paz_Proknjizeno_Fin, p.Paz_Kontrolni_Broj, p.Paz_Iz_Racuna, n.Npl_Naziv, "
    "n.Npl_Oznaka, l.Zlg_Naziv, t.Tr_Naziv, t.Tr_Oznaka, po.Por_Stopa, po.Por_Pozicija, "
    "l.Zlg_Nas_Lager, v.Vpk_Naziv, ";
const char* kSpojeviPazara =
    " sm.Smr_Naziv, sm.Smr_Oznaka, pj.Pj_Red_Br, pj.Pj_Naziv FROM Pazar p "
    "LEFT JOIN Nacin_Placanja n ON n.Npl_Id = p.Npl_Id LEFT JOIN Zag_Lag l ON l.Zlg_Id = p.Zlg_Id "
    "LEFT JOIN Tipovi_Roba t ON t.Tr_Id = p.Tr_Id LEFT JOIN Porezi po ON po.Por_Id = p.Por_Id "
    "LEFT JOIN Statusi_MLP_Racuna sm ON sm.Smr_Id = p.Smr_Id "
    "LEFT JOIN Vrste_Platnih_Kartica v ON v.Vpk_Id = p.Vpk_Id "
    "LEFT JOIN Poslovne_Jedinice pj ON pj.Pj_Id = p.Pj_Id ";
const char* kUplatePazara =
    "(SELECT SUM(u.Upl_Potrazuje) FROM Uplate u WHERE u.Paz_Id = p.Paz_Id) AS Siz_Potrazuje, "
    "(SELECT MAX(zi.Ziz_Datum) FROM Uplate u LEFT JOIN Stv_Izv si ON si.Siz_Id = u.Siz_Id "
    "LEFT JOIN Zag_Izv zi ON zi.Ziz_Id = si.Ziz_Id WHERE u.Paz_Id = p.Paz_Id) AS Ziz_Datum,";

// The firm's daily rows of @ZlgId (every location for 0); each filter parameter given (not
// Null) narrows them: an id of 0 asks for a row without one, @Dan for the rows of that day.
void listaPazara(PozivProcedure& p) {
    QString sql = QLatin1String(kKolonePazara) + s("NULL AS Siz_Potrazuje, NULL AS Ziz_Datum,") +
                  QLatin1String(kSpojeviPazara) +
                  s("WHERE p.Paz_Za_Uplatu = 0 AND p.Kom_Id = :KomId AND (p.Zlg_Id = :ZlgId OR "
                    ":ZlgId = 0)");
    Sql::Vezivanja v{ceo(p, "KomId"), ceo(p, "ZlgId")};
    for (const auto& [kolona, ime] : {std::pair{"Zlg_Id", "UZlg"},
                                      {"Tr_Id", "UTr"},
                                      {"Por_Id", "UPor"},
                                      {"Smr_Id", "USmr"},
                                      {"Npl_Id", "UNpl"},
                                      {"Pj_Id", "UPj"},
                                      {"Vpk_Id", "UVpk"}}) {
        if (p.p(QLatin1String(ime)).isNull()) continue;
        sql += s(" AND COALESCE(p.") + QLatin1String(kolona) + s(", 0) = :") + QLatin1String(ime);
        v.push_back(ceo(p, ime));
    }
    if (!p.p(s("Dan")).isNull()) {
        const QDate dan = p.pDatum(s("Dan")).date();
        sql += s(" AND p.Paz_Datum >= :DanOd AND p.Paz_Datum < :DanDo");
        v.push_back({s("DanOd"), QDateTime(dan, QTime(0, 0))});
        v.push_back({s("DanDo"), QDateTime(dan.addDays(1), QTime(0, 0))});
    }
    p.vratiSkup(p.upit(sql + s(" ORDER BY p.Paz_Id"), v));
}

// One row per day of the location's rows in @Od .. @Do (whole days), the sums by method, status
// and class of the tax rate. The tax of a class is that of the day's groups of rows as the ledger
// and the book take it (Pazari::poreziGrupe: the tax of a group's rounded values, to the cent),
// summed; Null where the day has no row of the class.
void rekapitulacijaPazara(PozivProcedure& p) {
    const auto zbir = [](const char* uslov, const char* ime) -> QString {
        return s(", SUM(CASE WHEN ") + QLatin1String(uslov) + s(" THEN p.Paz_Vrednost END) AS ") +
               QLatin1String(ime);
    };
    const QString sql = s("SELECT p.Paz_Datum AS Datum, SUM(p.Paz_Vrednost) AS Iznos") +
                        zbir("p.Npl_Id = 1", "Virman") + zbir("p.Npl_Id = 2", "Cek") +
                        zbir("p.Npl_Id = 3", "Kartica") + zbir("p.Npl_Id = 4", "Gotovina") +
                        zbir("p.Smr_Id = 2", "Reprezentacija") + zbir("p.Smr_Id = 3", "Povrat") +
                        zbir("p.Smr_Id = 4", "Fiskalni_Racun") + zbir("p.Smr_Id = 5", "Storno") +
                        s(", SUM(CASE WHEN 1 = 0 THEN p.Paz_Vrednost END) AS Porez_18, SUM(CASE "
                          "WHEN 1 = 0 THEN p.Paz_Vrednost END) AS Porez_8 FROM Pazar p WHERE "
                          "p.Zlg_Id = :ZlgId AND p.Paz_Datum >= :Od AND p.Paz_Datum < :Do "
                          "GROUP BY p.Paz_Datum ORDER BY p.Paz_Datum");
    const QDate od = p.pDatum(s("Od")).date(), do_ = p.pDatum(s("Do")).date();
    const Sql::Vezivanja v{ceo(p, "ZlgId"),
                           {s("Od"), QDateTime(od, QTime(0, 0))},
                           {s("Do"), QDateTime(do_.addDays(1), QTime(0, 0))}};
    RecordSet dani = p.upit(sql, v);

    // The groups of rows (day, type, rate, collecting or not) of the taxed classes.
    const QString klasa = clsPorez::SqlKlasa(s("po.Por_Stopa"));
    RecordSet redovi = p.upit(
        s("SELECT p.Paz_Datum, COALESCE(p.Tr_Id, 0) AS Tr, COALESCE(p.Por_Id, 0) AS Por, "
          "p.Paz_Za_Uplatu, po.Por_Stopa, ") +
            klasa +
            s(" AS Klasa, p.Paz_Vrednost FROM Pazar p JOIN Porezi po ON po.Por_Id = p.Por_Id "
              "WHERE p.Zlg_Id = :ZlgId AND p.Paz_Datum >= :Od AND p.Paz_Datum < :Do"),
        v);
    struct Grupa {
        double stopa = 0, zbir = 0;
        int klasa = 0;
    };
    std::map<std::tuple<QDateTime, int, int, int>, Grupa> grupe;
    for (redovi.MoveFirst(); !redovi.Eof(); redovi.MoveNext()) {
        Grupa& g = grupe[{redovi.value(0).toDateTime(), redovi.value(1).toInt(),
                          redovi.value(2).toInt(), redovi.value(3).toInt()}];
        g.stopa = redovi.value(4).toDouble();
        g.klasa = redovi.value(5).toInt();
        g.zbir += ZaokruziNaParno(redovi.value(6).toDouble(), 2);
    }
    std::map<std::pair<QDateTime, int>, double> porezi;
    for (const auto& [kljuc, g] : grupe)
        if (g.klasa != int(clsPorez::KlasaStope::Nulta))
            porezi[{std::get<0>(kljuc), g.klasa}] += Pazari::poreziGrupe({g.zbir}, g.stopa)[0];
    for (dani.MoveFirst(); !dani.Eof(); dani.MoveNext())
        for (const auto& [k, ime] : {std::pair{clsPorez::KlasaStope::Opsta, "Porez_18"},
                                     {clsPorez::KlasaStope::Posebna, "Porez_8"}}) {
            const auto it = porezi.find({dani.value(0).toDateTime(), int(k)});
            if (it == porezi.end()) continue;
            dani.setValue(QLatin1String(ime), ZaokruziNaParno(it->second, 2));
            dani.Update();
        }
    if (dani.RecordCount() > 0) dani.MoveFirst();
    p.vratiSkup(dani);
}

// The collecting row of the key and the year of @Datum, made when missing; "none" (0 or less)
// matches only none.
void zbirniPazar(PozivProcedure& p) {
    const int godina = p.pDatum(s("Datum")).date().year();
    const auto nula = [&](const char* ime) -> Sql::Vez {
        return {QLatin1String(ime), std::max(p.pInt(QLatin1String(ime)), 0)};
    };
    const Sql::Vez od{s("GodOd"), QDateTime(QDate(godina, 1, 1), QTime(0, 0))};
    const QVariant zbirni = p.skalar(
        s("SELECT Paz_Id FROM Pazar WHERE Kom_Id = :KomId AND COALESCE(Zlg_Id, 0) = :ZlgId AND "
          "COALESCE(Pj_Id, 0) = :PjId AND COALESCE(Npl_Id, 0) = :NplId AND COALESCE(Tr_Id, 0) = "
          ":TrId AND Por_Id = :PorId AND Paz_Za_Uplatu <> 0 AND Paz_Datum >= :GodOd AND "
          "Paz_Datum < :GodDo"),
        {ceo(p, "KomId"),
         nula("ZlgId"),
         nula("PjId"),
         nula("NplId"),
         nula("TrId"),
         ceo(p, "PorId"),
         od,
         {s("GodDo"), QDateTime(QDate(godina + 1, 1, 1), QTime(0, 0))}});
    if (!zbirni.isNull()) return;
    p.izvrsi(s("INSERT INTO Pazar (Kom_Id, Zlg_Id, Pj_Id, Npl_Id, Tr_Id, Por_Id, Paz_Red_Br, "
               "Paz_Datum, Paz_Nabavna_Vrednost, Paz_Vrednost, Paz_Kontrolni_Broj, "
               "Paz_Za_Uplatu) VALUES (:KomId, :ZlgId, :PjId, :NplId, :TrId, :PorId, 0, "
               ":GodOd, NULL, 0, '', -1)"),
             {ceo(p, "KomId"), id(p, "ZlgId"), id(p, "PjId"), id(p, "NplId"), id(p, "TrId"),
              ceo(p, "PorId"), od});
}

}  // namespace

void registrujProcedure() {
    const std::vector<dokument::OpisPolja> polja = dokument::opisi(kRedPazara);
    dokument::registrujDodaj(s("s_Pazar_Dodaj"), kTabelaPazara, polja,
                             {dokument::firmaDokumenta()});
    dokument::registrujIzmeni(s("s_Pazar_Izmeni"), kTabelaPazara, polja);
    regPazari("s_Pazar_Brisi", [](PozivProcedure& p) {
        p.postaviIzlaz(p.izvrsi(s("DELETE FROM Pazar WHERE Paz_Id = :PazId"), {ceo(p, "PazId")}));
    });
    // No note is stored empty.
    regPazari("s_Pazar_Izmeni_Napomenu", [](PozivProcedure& p) {
        const QString n = p.pText(s("Napomena")).left(250);
        p.izvrsi(s("UPDATE Pazar SET Paz_Napomena = :N WHERE Paz_Id = :PazId"),
                 {{s("N"), n.isEmpty() ? QVariant() : QVariant(n)}, ceo(p, "PazId")});
    });
    // The mark of a kept repeat goes with the same write, so that the index guards the ordinal.
    regPazari("s_Pazar_Izmeni_Redni_Broj", [](PozivProcedure& p) {
        p.postaviIzlaz(p.izvrsi(s("UPDATE Pazar SET Paz_Red_Br = :RedBr, Paz_Red_Br_Ponovljen = 0 "
                                  "WHERE Paz_Id = :PazId"),
                                {ceo(p, "RedBr"), ceo(p, "PazId")}));
    });
    regPazari("s_Pazar_Iz_Racuna", [](PozivProcedure& p) {
        p.izvrsi(s("UPDATE Pazar SET Paz_Iz_Racuna = -1 WHERE Paz_Id = :PazId"), {ceo(p, "PazId")});
    });
    regPazari("s_Pazar_Zbirni_Dodaj", zbirniPazar);
    regPazari("s_Pazar_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(QLatin1String(kKolonePazara) + QLatin1String(kUplatePazara) +
                               QLatin1String(kSpojeviPazara) + s("WHERE p.Paz_Id = :PazId"),
                           {ceo(p, "PazId")}));
    });
    regPazari("s_Pazar_Vidi_Elementarno", [](PozivProcedure& p) {
        p.vratiSkup(
            p.upit(s("SELECT Paz_Id, Paz_Red_Br, Paz_Datum FROM Pazar WHERE Paz_Id = :PazId"),
                   {ceo(p, "PazId")}));
    });
    regPazari("s_Pazar_Lista", listaPazara);
    regPazari("s_Pazar_Rekapitulacija", rekapitulacijaPazara);
}

}  // namespace zorel::Pazari
