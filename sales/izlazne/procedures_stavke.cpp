// The procedures of the outgoing invoice lines: one line and an invoice's lines with what they
// point to, the lines' allotments to work orders, and the turnover lists of the sales exports.
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/OpstiPlan.h"
#include "data/Sql.h"
#include "data/Srpski.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <algorithm>
#include <limits>
#include <map>
#include <tuple>
#include "data/Tekst.h"

namespace zorel::sales::izlazne {
namespace {

// The lines that `uslov` selects (a condition on a Si_Rac column, written without an alias),
// each with its article, unit, rate, goods type, group, producer, vehicle and engine types, work
// order, book, its serial number or batch (the first movement on "IR" of the line and its
// article) and the quantity its allotments distribute. The serial numbers and allotments of the
// selected lines are grouped once, not looked up line by line.
QString upitStavkiIR(const char* uslov) {
    const QString u = QLatin1String(uslov);
    return s("SELECT s.*, r.Tr_Id, r.Rob_Sifra, r.Rob_Stara_Sifra, r.Rob_Sifra_Dob, r.Rob_NAZIV AS "
             "Rob_Naziv, r.Rob_Bar_Kod, r.Rob_Cena, r.Rob_Ima_Porez, r.Rob_Rabat, "
             "r.Rob_Broj_Kesa_U_Setu, jm.Jm_Oznaka, p.Por_Stopa, t.Tr_Oznaka, tv.Tv_Naziv, "
             "tm.Tm_Naziv, n.Znl_Br_Dok, k.Knj_ISBN, g.Grp_Naziv, sb.Sb_Broj, sb.Sb_Rok_Vazenja, "
             "sb.Sb_Broj_Certifikata, SUBSTR(pr.Pl_Naziv, 1, 3) AS Oznaka_Proizvodjaca, "
             "COALESCE(ra.Rasporedjeno, 0) AS Rasporedjeno "
             "FROM Si_Rac s JOIN Roba r ON r.Rob_Id = s.Rob_Id "
             "LEFT JOIN Tipovi_Roba t ON t.Tr_Id = r.Tr_Id "
             "LEFT JOIN Zag_Nal n ON n.Znl_Id = s.Znl_Id LEFT JOIN Porezi p ON p.Por_Id = s.Por_Id "
             "LEFT JOIN Jedinice_Mere jm ON jm.Jm_Id = r.Jm_Id "
             "LEFT JOIN Tipovi_Vozila tv ON tv.Tv_Id = s.Tv_Id "
             "LEFT JOIN Tipovi_Motora tm ON tm.Tm_Id = s.Tm_Id "
             "LEFT JOIN Knjige k ON k.Knj_Id = s.Rob_Id "
             "LEFT JOIN Grupe_Roba g ON g.Grp_Id = r.Grp_Id "
             "LEFT JOIN Pravna_Lica pr ON pr.Pl_Id = r.Pl_Id_Proizvodjac "
             "LEFT JOIN (SELECT x.Sir_Id, SUM(a.Sirn_Kolicina) AS Rasporedjeno FROM "
             "Si_Rac x JOIN Si_Rac_Nalozi a ON a.Sir_Id = x.Sir_Id WHERE x.") +
           u +
           s(" GROUP BY x.Sir_Id) ra ON ra.Sir_Id = s.Sir_Id "
             // From the lines to their movements by (document, ident): SQLite keeps the
             // order of a CROSS JOIN.
             "LEFT JOIN (SELECT x.Sir_Id, MIN(b.Sb_Id) AS Sb_Id FROM Si_Rac x "
             "CROSS JOIN Dokument d "
             "JOIN Serijski_Brojevi_Promene m ON m.Dok_Id = d.Dok_Id AND m.Sbp_Ident = x.Sir_Id "
             "JOIN Serijski_Brojevi b ON b.Sb_Id = m.Sb_Id AND b.Rob_Id = x.Rob_Id "
             "WHERE d.Dok_Oznaka = :Dok AND x.") +
           u +
           s(" GROUP BY x.Sir_Id) sm ON sm.Sir_Id = s.Sir_Id "
             "LEFT JOIN Serijski_Brojevi sb ON sb.Sb_Id = sm.Sb_Id WHERE s.") +
           u;
}

// The firm's invoices of the period, not cancelled: @Od's day through @Do's.
const char* kPeriod =
    "z.Kom_Id = :KomId AND z.Zir_Datum >= :Od AND z.Zir_Datum < :Posle AND "
    "z.Zir_Storno = 0 ";

Sql::Vezivanja period(const PozivProcedure& p) {
    return {{s("KomId"), p.pInt(s("@KomId"))},
            {s("Od"), p.pDatum(s("@Od")).date().startOfDay()},
            {s("Posle"), p.pDatum(s("@Do")).date().addDays(1).startOfDay()}};
}

// The value of lines without tax.
const QLatin1String kOsnovica("SUM(s.Sir_Kolicina * s.Sir_Cena * (100 - s.Sir_Rabat) / 100)");
const char* kKupac =
    "LEFT JOIN Pravna_Lica pl ON pl.Pl_Id = z.Pl_Id "
    "LEFT JOIN Mesta m ON m.Mes_Id = pl.Mes_Id ";

// SELECT kolone over the lines of the period's invoices with their articles and what spoj
// joins, then the rest of the query (further conditions, grouping, order).
RecordSet promet(const PozivProcedure& p, const QString& kolone, const char* spoj,
                 const char* ostatak, const Sql::Vezivanja& dodatne = {}) {
    return p.upit(s("SELECT ") + kolone +
                      s("FROM Zi_Rac z JOIN Si_Rac s ON s.Zir_Id = z.Zir_Id JOIN Roba r ON "
                        "r.Rob_Id = s.Rob_Id ") +
                      QLatin1String(spoj) + s("WHERE ") + QLatin1String(kPeriod) +
                      QLatin1String(ostatak),
                  period(p) + dodatne);
}

// A change or delete of an allotment that is not there fails.
void jednoRaspodele(int izmenjeno, int sirnId) {
    if (izmenjeno != 1) throw Greska(s("Si_Rac_Nalozi"), s("Nema raspodele %1.").arg(sirnId));
}

// The producer's goods sold per buyer, article, year and month.
RecordSet dadezari(const PozivProcedure& p) {
    RecordSet dani = promet(p,
                            s("pl.Pl_Sifra, pl.Pl_Naziv, m.MES_NAZIV, m.Mes_Postanski_Broj, "
                              "r.Rob_Sifra, r.Rob_NAZIV, z.Zir_Datum, "
                              "SUM(s.Sir_Kolicina) AS Sir_Kolicina "),
                            kKupac,
                            "AND r.Pl_Id_Proizvodjac = :PlId GROUP BY pl.Pl_Sifra, pl.Pl_Naziv, "
                            "m.MES_NAZIV, m.Mes_Postanski_Broj, r.Rob_Sifra, r.Rob_NAZIV, "
                            "z.Zir_Datum",
                            {{s("PlId"), p.pInt(s("@PlId"))}});
    const QStringList tekstovi{s("Pl_Sifra"),           s("Pl_Naziv"),  s("MES_NAZIV"),
                               s("Mes_Postanski_Broj"), s("Rob_Sifra"), s("Rob_NAZIV")};
    using Kljuc = std::tuple<QString, QString, QString, QString, QString, QString, int, int>;
    QMap<Kljuc, double> zbir;
    for (dani.MoveFirst(); !dani.Eof(); dani.MoveNext()) {
        QStringList t;
        for (const QString& k : tekstovi) t << dani.value(k).toString();
        const QDate d = dani.value(s("Zir_Datum")).toDateTime().date();
        zbir[{t[0], t[1], t[2], t[3], t[4], t[5], d.year(), d.month()}] +=
            dani.value(s("Sir_Kolicina")).toDouble();
    }
    QVector<PoljeDefinicija> polja;
    for (const QString& k : tekstovi) polja.push_back({k, AdoTip::adVarWChar, 250});
    polja += {{s("Sir_Kolicina"), AdoTip::adDouble, 8},
              {s("Godina"), AdoTip::adInteger, 4},
              {s("Mesec"), AdoTip::adInteger, 4}};
    RecordSet rs = RecordSet::napravi(polja);
    for (auto it = zbir.cbegin(); it != zbir.cend(); ++it) {
        const auto& [sifra, naziv, mesto, broj, robSifra, roba, godina, mesec] = it.key();
        rs.dodajRed({sifra, naziv, mesto, broj, robSifra, roba, it.value(), godina, mesec});
    }
    rs.zavrsiUcitavanje();
    return rs;
}

// The texts' places in the collation's order, each text ranked once (only identical texts are
// equal); Null before every text on SQLite and after it on PostgreSQL, as each engine sorts.
std::vector<int> rangovi(const std::vector<QVariant>& vrednosti, bool nullPosle) {
    QHash<QString, int> razliciti;
    std::vector<QString> tekstovi;
    for (const QVariant& v : vrednosti)
        if (!v.isNull() && !razliciti.contains(v.toString())) {
            razliciti.insert(v.toString(), 0);
            tekstovi.push_back(v.toString());
        }
    std::vector<Srpski::Kljuc> kljucevi;
    kljucevi.reserve(tekstovi.size());
    for (const QString& t : tekstovi) kljucevi.emplace_back(t);
    std::vector<int> red(tekstovi.size());
    for (size_t i = 0; i < red.size(); ++i) red[i] = int(i);
    std::sort(red.begin(), red.end(),
              [&](int a, int b) { return kljucevi[size_t(a)].poredi(kljucevi[size_t(b)]) < 0; });
    for (size_t i = 0; i < red.size(); ++i) razliciti[tekstovi[size_t(red[i])]] = int(i) + 1;
    std::vector<int> r;
    r.reserve(vrednosti.size());
    for (const QVariant& v : vrednosti)
        r.push_back(v.isNull() ? (nullPosle ? std::numeric_limits<int>::max() : 0)
                               : razliciti.value(v.toString()));
    return r;
}

// The IMS turnover: the period's lines read once and summed here per day, buyer's code (and
// postal code) and article's code, in that order; each code is ranked once rather than compared
// collated in every row.
RecordSet prometIMS(const PozivProcedure& p) {
    RecordSet r =
        p.upit(s("SELECT z.Zir_Datum, z.Pl_Id, s.Rob_Id, s.Sir_Kolicina, s.Sir_Kolicina * "
                 "s.Sir_Cena * (100 - s.Sir_Rabat) / 100 AS Vrednost FROM Zi_Rac z JOIN "
                 "Si_Rac s ON s.Zir_Id = z.Zir_Id WHERE ") +
                   QLatin1String(kPeriod),
               period(p));
    const Dijalekt::Motor motor = Dijalekt::motor(p.db());
    std::vector<qint64> dani;
    std::vector<QVariant> datumi;
    std::vector<int> plIds, robIds;
    std::vector<double> kolicine, vrednosti;
    QList<int> kupci, robe;
    QSet<int> videni[2];
    for (r.MoveFirst(); !r.Eof(); r.MoveNext()) {
        datumi.push_back(r.value(0));
        dani.push_back(datumi.back().toDateTime().toMSecsSinceEpoch());
        plIds.push_back(r.value(1).isNull() ? 0 : r.value(1).toInt());
        robIds.push_back(r.value(2).toInt());
        kolicine.push_back(r.value(3).toDouble());
        vrednosti.push_back(r.value(4).toDouble());
        if (plIds.back() > 0 && !videni[0].contains(plIds.back())) {
            videni[0].insert(plIds.back());
            kupci.push_back(plIds.back());
        }
        if (!videni[1].contains(robIds.back())) {
            videni[1].insert(robIds.back());
            robe.push_back(robIds.back());
        }
    }
    // The codes of the buyers and articles met, each ranked by its texts.
    struct Sifre {
        RecordSet rs;
        QHash<int, int> red;  // id -> row
        std::vector<int> rang;
        std::vector<QVariant> tekst[2];
    };
    const auto sifre = [&](const QString& sql, const QList<int>& ids, int tekstova) {
        Sifre s{p.upit(sql + Dijalekt::uListiBrojeva(motor, QStringLiteral("Ids")),
                       {{QStringLiteral("Ids"), Dijalekt::listaBrojeva(motor, ids)}}),
                {},
                {},
                {}};
        auto& tekst = s.tekst;
        for (s.rs.MoveFirst(); !s.rs.Eof(); s.rs.MoveNext()) {
            s.red.insert(s.rs.value(0).toInt(), int(tekst[0].size()));
            for (int t = 0; t < tekstova; ++t) tekst[t].push_back(s.rs.value(1 + t));
        }
        const std::vector<int> prvi = rangovi(tekst[0], motor == Dijalekt::Motor::PostgreSQL);
        const std::vector<int> drugi = tekstova > 1
                                           ? rangovi(tekst[1], motor == Dijalekt::Motor::PostgreSQL)
                                           : std::vector<int>(prvi.size(), 0);
        // One rank per pair of ranks, in their order.
        std::vector<std::pair<int, int>> parovi;
        for (size_t i = 0; i < prvi.size(); ++i) parovi.emplace_back(prvi[i], drugi[i]);
        std::vector<std::pair<int, int>> redom = parovi;
        std::sort(redom.begin(), redom.end());
        for (const auto& par : parovi)
            s.rang.push_back(
                int(std::lower_bound(redom.begin(), redom.end(), par) - redom.begin()) + 1);
        return s;
    };
    const Sifre k = sifre(s("SELECT pl.Pl_Id, pl.Pl_Sifra, m.Mes_Postanski_Broj FROM Pravna_Lica "
                            "pl LEFT JOIN Mesta m ON m.Mes_Id = pl.Mes_Id WHERE pl.Pl_Id"),
                          kupci, 2);
    const Sifre a = sifre(s("SELECT Rob_Id, Rob_Sifra FROM Roba WHERE Rob_Id"), robe, 1);
    // No buyer: before every buyer on SQLite, after them on PostgreSQL, as each engine sorts Null.
    const int bezKupca = motor == Dijalekt::Motor::PostgreSQL ? std::numeric_limits<int>::max() : 0;
    using Kljuc = std::tuple<qint64, int, int>;
    std::map<Kljuc, size_t> grupe;
    std::vector<size_t> prvi;
    std::vector<std::pair<double, double>> zbir;
    for (size_t i = 0; i < dani.size(); ++i) {
        const auto red = k.red.find(plIds[i]);
        const Kljuc kljuc{dani[i], red == k.red.end() ? bezKupca : k.rang[size_t(*red)],
                          a.rang[size_t(a.red.value(robIds[i]))]};
        const auto [it, nova] = grupe.try_emplace(kljuc, zbir.size());
        if (nova) {
            prvi.push_back(i);
            zbir.emplace_back(0.0, 0.0);
        }
        zbir[it->second].first += kolicine[i];
        zbir[it->second].second += vrednosti[i];
    }
    RecordSet rs = RecordSet::napravi({r.definicija(0), k.rs.definicija(1), k.rs.definicija(2),
                                       a.rs.definicija(1), r.definicija(3), r.definicija(4)});
    for (const auto& [kljuc, g] : grupe) {
        const size_t i = prvi[g];
        QVariant sifra, posta;
        if (const auto red = k.red.find(plIds[i]); red != k.red.end()) {
            sifra = k.tekst[0][size_t(*red)];
            posta = k.tekst[1][size_t(*red)];
        }
        rs.dodajRed({datumi[i], sifra, posta, a.tekst[0][size_t(a.red.value(robIds[i]))],
                     zbir[g].first, zbir[g].second});
    }
    rs.zavrsiUcitavanje();
    return rs;
}

}  // namespace

void registrujProcedureStavki() {
    KatalogProcedura::registruj(s("s_Si_Rac_Vidi"), [](PozivProcedure& p) {
        static const QString sql = upitStavkiIR("Sir_Id = :SirId");
        p.vratiSkup(Sql::upitOpstimPlanom(
            p.db(), sql, {{s("Dok"), s("IR")}, {s("SirId"), p.pInt(s("@SirId"))}}));
    });
    KatalogProcedura::registruj(s("s_Si_Rac_Vidi_Elementarno"), [](PozivProcedure& p) {
        p.vratiSkup(p.upit(s("SELECT s.*, r.Tr_Id FROM Si_Rac s JOIN Roba r ON r.Rob_Id = s.Rob_Id "
                             "WHERE s.Sir_Id = :SirId"),
                           {{s("SirId"), p.pInt(s("@SirId"))}}));
    });
    KatalogProcedura::registruj(s("s_Si_Rac_Lista"), [](PozivProcedure& p) {
        static const QString sql = upitStavkiIR("Zir_Id = :ZirId") + s(" ORDER BY s.Sir_Red_Br");
        p.vratiSkup(Sql::upitOpstimPlanom(
            p.db(), sql, {{s("Dok"), s("IR")}, {s("ZirId"), p.pInt(s("@ZirId"))}}));
    });
    // What an invoice's print draws of its lines, by ordinal: the amounts, the description, the
    // article's code, name and packages per set, the unit and the rate.
    KatalogProcedura::registruj(s("s_Si_Rac_Lista_Stampa"), [](PozivProcedure& p) {
        static const QString sql =
            s("SELECT s.Sir_Id, s.Sir_Red_Br, s.Rob_Id, s.Por_Id, s.Sir_Kolicina, s.Sir_Cena, "
              "s.Sir_Rabat, s.Sir_Porez, s.Sir_Vrednost, s.Sir_Opis, r.Rob_Sifra, r.Rob_NAZIV AS "
              "Rob_Naziv, r.Rob_Broj_Kesa_U_Setu, jm.Jm_Oznaka, p.Por_Stopa FROM Si_Rac s JOIN "
              "Roba r ON r.Rob_Id = s.Rob_Id LEFT JOIN Porezi p ON p.Por_Id = s.Por_Id LEFT JOIN "
              "Jedinice_Mere jm ON jm.Jm_Id = r.Jm_Id WHERE s.Zir_Id = :ZirId ORDER BY "
              "s.Sir_Red_Br");
        p.vratiSkup(Sql::upitOpstimPlanom(p.db(), sql, {{s("ZirId"), p.pInt(s("@ZirId"))}}));
    });
    // The same for a walk that changes the lines: on PostgreSQL they stay locked until the
    // caller's transaction ends (SQLite has one writer).
    KatalogProcedura::registruj(s("s_Si_Rac_Lista_Za_Izmenu"), [](PozivProcedure& p) {
        static const QString sql = upitStavkiIR("Zir_Id = :ZirId") + s(" ORDER BY s.Sir_Red_Br");
        const bool pg = Dijalekt::motor(p.db()) == Dijalekt::Motor::PostgreSQL;
        p.vratiSkup(Sql::upit(p.db(), sql + (pg ? s(" FOR UPDATE OF s") : QString()),
                              {{s("Dok"), s("IR")}, {s("ZirId"), p.pInt(s("@ZirId"))}}));
    });

    // ---- Allotments of lines to work orders
    KatalogProcedura::registruj(s("s_Si_Rac_Nalozi_Lista"), [](PozivProcedure& p) {
        p.vratiSkup(p.upit(s("SELECT a.Sirn_Id, a.Sir_Id, a.Znl_Id, a.Sirn_Kolicina, n.Znl_Red_Br, "
                             "n.Znl_Br_Dok, n.Znl_Naslov, n.Znl_Datum FROM Si_Rac_Nalozi a "
                             "JOIN Zag_Nal n ON n.Znl_Id = a.Znl_Id WHERE a.Sir_Id = :SirId "
                             "ORDER BY n.Znl_Red_Br, a.Sirn_Id"),
                           {{s("SirId"), p.pInt(s("@SirId"))}}));
    });
    // The buyer's work orders of the firm that are still to deliver (Preostalo above 0) or that
    // this line delivers. Isporuceno: what every allotment of the work order delivers, on any
    // invoice line; Preostalo: the work order's quantity less that; Rasporedjeno: this line's
    // allotment (0 when none).
    KatalogProcedura::registruj(s("s_Si_Rac_Nalozi_Izbor"), [](PozivProcedure& p) {
        p.vratiSkup(p.upit(
            s("SELECT * FROM (SELECT n.Znl_Id, n.Znl_Red_Br, n.Znl_Br_Dok, n.Znl_Naslov, "
              "n.Znl_Datum, n.Znl_Kolicina, i.Isporuceno, n.Znl_Kolicina - i.Isporuceno AS "
              "Preostalo, o.Sirn_Id, CAST(:SirId AS INTEGER) AS Sir_Id, o.Sirn_Kolicina, "
              "COALESCE(o.Sirn_Kolicina, 0) AS Rasporedjeno FROM Zag_Nal n "
              "JOIN (SELECT x.Znl_Id, COALESCE(SUM(y.Sirn_Kolicina), 0) AS Isporuceno "
              "FROM Zag_Nal x LEFT JOIN Si_Rac_Nalozi y ON y.Znl_Id = x.Znl_Id "
              "WHERE x.Kom_Id = :KomId AND x.Pl_Id = :PlId GROUP BY x.Znl_Id) i "
              "ON i.Znl_Id = n.Znl_Id "
              "LEFT JOIN (SELECT Znl_Id, MIN(Sirn_Id) AS Sirn_Id, SUM(Sirn_Kolicina) AS "
              "Sirn_Kolicina FROM Si_Rac_Nalozi WHERE Sir_Id = :SirId GROUP BY Znl_Id) o "
              "ON o.Znl_Id = n.Znl_Id) v "
              "WHERE v.Preostalo > 0 OR v.Sirn_Id IS NOT NULL ORDER BY v.Znl_Red_Br, v.Znl_Id"),
            {{s("KomId"), p.pInt(s("@KomId"))},
             {s("PlId"), p.pInt(s("@PlId"))},
             {s("SirId"), p.pInt(s("@SirId"))}}));
    });
    KatalogProcedura::registruj(s("s_Si_Rac_Nalozi_Dodaj"), [](PozivProcedure& p) {
        p.postaviIzlaz(p.skalar(s("INSERT INTO Si_Rac_Nalozi (Sir_Id, Znl_Id, Sirn_Kolicina) "
                                  "VALUES (:SirId, :ZnlId, :Kolicina) RETURNING Sirn_Id"),
                                {{s("SirId"), p.pInt(s("@SirId"))},
                                 {s("ZnlId"), p.pInt(s("@ZnlId"))},
                                 {s("Kolicina"), p.pDouble(s("@Kolicina"))}}));
    });
    KatalogProcedura::registruj(s("s_Si_Rac_Nalozi_Izmeni"), [](PozivProcedure& p) {
        const int id = p.pInt(s("@SirnId"));
        jednoRaspodele(p.izvrsi(s("UPDATE Si_Rac_Nalozi SET Sirn_Kolicina = :Kolicina WHERE "
                                  "Sirn_Id = :SirnId"),
                                {{s("Kolicina"), p.pDouble(s("@Kolicina"))}, {s("SirnId"), id}}),
                       id);
    });
    KatalogProcedura::registruj(s("s_Si_Rac_Nalozi_Brisi"), [](PozivProcedure& p) {
        const int id = p.pInt(s("@SirnId"));
        jednoRaspodele(
            p.izvrsi(s("DELETE FROM Si_Rac_Nalozi WHERE Sirn_Id = :SirnId"), {{s("SirnId"), id}}),
            id);
    });

    // ---- Turnover of the period for the sales exports
    KatalogProcedura::registruj(s("s_Izvestaji_Dadezari"),
                                [](PozivProcedure& p) { p.vratiSkup(dadezari(p)); });
    // Per day, buyer and article: the quantity and the value without tax.
    KatalogProcedura::registruj(s("s_Izvestaji_IMS_Promet"),
                                [](PozivProcedure& p) { p.vratiSkup(prometIMS(p)); });
    // Each article sold: its rate, and its selling price without tax and average purchase
    // price averaged over the period's quantities.
    KatalogProcedura::registruj(s("s_Izvestaji_IMS_Roba"), [](PozivProcedure& p) {
        p.vratiSkup(promet(
            p,
            s("r.Rob_Sifra, r.Rob_NAZIV, pr.Pl_Naziv, r.Rob_JKL_Oznaka, r.Rob_Broj_Kesa_U_Setu, "
              "po.Por_Stopa, COALESCE(") +
                kOsnovica +
                s(" / NULLIF(SUM(s.Sir_Kolicina), 0), 0) AS Prod_Cen, "
                  "COALESCE(SUM(s.Sir_Kolicina * s.Sir_Pros_Cen) / NULLIF(SUM(s.Sir_Kolicina), "
                  "0), 0) AS Pros_cen "),
            "LEFT JOIN Pravna_Lica pr ON pr.Pl_Id = r.Pl_Id_Proizvodjac "
            "LEFT JOIN Porezi po ON po.Por_Id = r.Por_Id ",
            "GROUP BY r.Rob_Id, r.Rob_Sifra, r.Rob_NAZIV, pr.Pl_Naziv, r.Rob_JKL_Oznaka, "
            "r.Rob_Broj_Kesa_U_Setu, po.Por_Stopa ORDER BY r.Rob_Sifra"));
    });
    // The legal persons the firm invoiced in the period.
    KatalogProcedura::registruj(s("s_Izvestaji_IMS_Kupci"), [](PozivProcedure& p) {
        p.vratiSkup(p.upit(
            s("SELECT pl.Pl_Sifra, pl.Pl_Naziv, pl.Pl_PIB, pl.Pl_Adresa, m.Mes_Postanski_Broj, "
              "m.MES_NAZIV, d.Drz_NAZIV FROM Pravna_Lica pl LEFT JOIN Mesta m ON m.Mes_Id = "
              "pl.Mes_Id LEFT JOIN Drzave d ON d.Drz_Id = m.Drz_Id "
              "WHERE pl.Pl_Id IN (SELECT z.Pl_Id FROM Zi_Rac z WHERE ") +
                QLatin1String(kPeriod) + s(") ORDER BY pl.Pl_Sifra, pl.Pl_Id"),
            period(p)));
    });
}

}  // namespace zorel::sales::izlazne
