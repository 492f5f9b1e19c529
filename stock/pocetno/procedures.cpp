// The procedures of the opening stock (Zag_Ps, Stv_Ps): the header and line writes and reads,
// the making of a location's opening stock from the card of the year before, the card
// reconstruction of that year and the control of the opening stocks against the card.
#include "core/RedniBroj.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/ParametriProcedure.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "stock/kartica/clsKartica.h"
#include "stock/pocetno/PocetnoStanje.h"

#include <QDate>

namespace zorel::stock::pocetno {
namespace {
using namespace ParametriProcedure;

void regPsProcedures(const char* ime, Procedura p) {
    KatalogProcedura::registruj(QLatin1String(ime), std::move(p));
}

QDateTime pocetakGodinePs(int g) { return QDate(g, 1, 1).startOfDay(); }

// The header with its location's ordinal and name, the warehouse's name and the sums of its
// lines, those of one article type and group when :Tr and :Grp are above 0.
QString zaglavljaPs() {
    const QString suma =
        s("COALESCE((SELECT SUM(s.Sps_Kolicina * s.%1) FROM Stv_Ps s JOIN Roba r ON r.Rob_Id = "
          "s.Rob_Id WHERE s.Zps_Id = z.Zps_Id AND (:Tr%2 <= 0 OR r.Tr_Id = :TrId%2) AND (:Grp%2 "
          "<= 0 OR r.Grp_Id = :GrpId%2)), 0)");
    return s("SELECT z.*, l.Zlg_Red_Br, l.Zlg_Naziv, m.Mag_Naziv, ") +
           suma.arg(s("Sps_Pros_Cen"), s("1")) + s(" AS Nabavna_Vrednost, ") +
           suma.arg(s("Sps_Prod_Cen"), s("2")) +
           s(" AS Prodajna_Vrednost FROM Zag_Ps z LEFT JOIN Zag_Lag l ON l.Zlg_Id = z.Zlg_Id "
             "LEFT JOIN Magacini m ON m.Mag_Id = z.Mag_Id ");
}

Sql::Vezivanja tipIGrupaPs(const PozivProcedure& p) {
    const int tr = p.pInt(s("@TrId")), grp = p.pInt(s("@GrpId"));
    Sql::Vezivanja v;
    for (const char* i : {"1", "2"}) {
        v.push_back({s("Tr") + QLatin1String(i), tr});
        v.push_back({s("TrId") + QLatin1String(i), tr});
        v.push_back({s("Grp") + QLatin1String(i), grp});
        v.push_back({s("GrpId") + QLatin1String(i), grp});
    }
    return v;
}

// The lines with their article, unit and serial number: a line with several serial numbers
// of the opening stock is listed once for each.
const char* const kStavkePs =
    "SELECT s.Sps_Id, s.Zps_Id, s.Rob_Id, s.Por_Id, s.Sps_Kolicina, s.Sps_Pros_Cen, "
    "s.Sps_Prod_Cen, r.Rob_Sifra, r.Rob_Stara_Sifra, r.Rob_NAZIV AS Rob_Naziv, jm.Jm_Oznaka AS "
    "Rob_Jm, s.Sps_Kolicina * s.Sps_Pros_Cen AS Vrednost, s.Sps_Kolicina * s.Sps_Prod_Cen AS "
    "Prodajna_Vrednost, sb.Sb_Broj FROM Stv_Ps s JOIN Roba r "
    "ON r.Rob_Id = s.Rob_Id LEFT JOIN Jedinice_Mere jm ON jm.Jm_Id = r.Jm_Id LEFT JOIN (SELECT "
    "p.Sbp_Ident, b.Rob_Id, b.Sb_Broj FROM Serijski_Brojevi_Promene p JOIN Serijski_Brojevi b ON "
    "b.Sb_Id = p.Sb_Id JOIN Dokument d ON d.Dok_Id = p.Dok_Id WHERE d.Dok_Oznaka = 'PS') sb ON "
    "sb.Sbp_Ident = s.Sps_Id AND sb.Rob_Id = s.Rob_Id ";

// A location's opening stock for @Godina from its card of the year before: the header dated
// 1 January with the firm's next ordinal and no warehouse, one line per article whose balance
// is not 0 at the card's average (purchase value balance over quantity) and the position's
// selling price. The new header's id; 0 when the location does not exist.
void napraviPs(PozivProcedure& p) {
    const QSqlDatabase& db = p.db();
    const int zlgId = p.pInt(s("@ZlgId"));
    const int godina = p.pInt(s("@Godina"));
    Transakcija t(db);
    const QVariant kom =
        Sql::skalar(db, s("SELECT Kom_Id FROM Zag_Lag WHERE Zlg_Id = :z"), {{s("z"), zlgId}});
    if (kom.isNull()) {
        t.Potvrdi();
        p.postaviIzlaz(0);
        return;
    }
    // The next ordinal of the firm, read under its numbering lock.
    RedniBroj::Zakljucaj({.tabela = s("Zag_Ps"), .kolona = s("Zps_Red_Br")});
    const int redBr =
        Sql::skalar(db, s("SELECT COALESCE(MAX(Zps_Red_Br), 0) + 1 FROM Zag_Ps WHERE Kom_Id = :k"),
                    {{s("k"), kom}})
            .toInt();
    const int zpsId =
        Sql::skalar(
            db,
            s("INSERT INTO Zag_Ps (Kom_Id, Zlg_Id, Mag_Id, Zps_Red_Br, Zps_Datum, Zps_Knj, "
              "Zps_Proknjizeno_Fin) VALUES (:k, :z, NULL, :r, :d, 0, 0) RETURNING Zps_Id"),
            {{s("k"), kom}, {s("z"), zlgId}, {s("r"), redBr}, {s("d"), pocetakGodinePs(godina)}})
            .toInt();
    const auto m = Dijalekt::motor(db);
    const QString kolicina =
        s("CAST(") +
        Dijalekt::zaokruzi(m, s("SUM(COALESCE(k.Kol_Ul, 0) - COALESCE(k.Kol_Izl, 0))"), 6) +
        s(" AS DOUBLE PRECISION)");
    Sql::izvrsi(
        db,
        s("INSERT INTO Stv_Ps (Zps_Id, Rob_Id, Por_Id, Sps_Kolicina, Sps_Pros_Cen, Sps_Prod_Cen) "
          "SELECT :zps, c.Rob_Id, r.Por_Id, c.Kol, c.Vred / c.Kol, COALESCE((SELECT "
          "MAX(l.Slg_Prod_Cen) FROM Stv_Lag l WHERE l.Zlg_Id = :zlg2 AND l.Rob_Id = c.Rob_Id), 0) "
          "FROM (SELECT k.Rob_Id, ") +
            kolicina +
            s(" AS Kol, SUM(COALESCE(k.Nab_Vred_Ul, 0) - COALESCE(k.Nab_Vred_Izl, 0)) AS Vred FROM "
              "Q_Kartica k WHERE k.Zlg_Id = :zlg AND k.Datum >= :od AND k.Datum < :do GROUP BY "
              "k.Rob_Id) c JOIN Roba r ON r.Rob_Id = c.Rob_Id WHERE c.Kol <> 0 ORDER BY "
              "r.Rob_Sifra, c.Rob_Id"),
        {{s("zps"), zpsId},
         {s("zlg2"), zlgId},
         {s("zlg"), zlgId},
         {s("od"), pocetakGodinePs(godina - 1)},
         {s("do"), pocetakGodinePs(godina)}});
    t.Potvrdi();
    p.postaviIzlaz(zpsId);
}

// Every article of the location with card movements in @Godina, reconstructed for that year
// in article order; the first failure stops with its message.
void rekonstrukcijaPs(PozivProcedure& p) {
    const int zlgId = p.pInt(s("@ZlgId"));
    const int godina = p.pInt(s("@Godina"));
    RecordSet rs = p.upit(s("SELECT DISTINCT k.Rob_Id FROM Q_Kartica k WHERE k.Zlg_Id = :z AND "
                            "k.Datum >= :od AND k.Datum < :do ORDER BY k.Rob_Id"),
                          {{s("z"), zlgId},
                           {s("od"), pocetakGodinePs(godina)},
                           {s("do"), pocetakGodinePs(godina + 1)}});
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        clsKartica k;
        QString greska;
        if (!k.Rekonstrukcija(zlgId, rs.value(0).toInt(), godina, &greska))
            throw Greska(s("s_Zag_Ps_Rekonstrukcija_Prethodne_Godine"), greska);
    }
}

// The control of a location's opening stocks of the year after @Godina against its card of
// @Godina (@Vrsta 1, quantities): the articles whose summed opening quantity differs from
// their card balance. Other kinds are not kept for the opening stock: an empty list.
void kontrolaPs(PozivProcedure& p) {
    const int zlgId = p.pInt(s("@ZlgId"));
    const int godina = p.pInt(s("@Godina"));
    const bool kolicine = p.pInt(s("@Vrsta")) == 1;
    p.vratiSkup(p.upit(
        s("SELECT c.Rob_Id, r.Rob_Sifra, r.Rob_NAZIV AS Rob_Naziv, c.Stanje, c.Kolicina_PS FROM "
          "(SELECT x.Rob_Id, SUM(x.K) AS Stanje, SUM(x.P) AS Kolicina_PS FROM (SELECT k.Rob_Id, "
          "COALESCE(k.Kol_Ul, 0) - COALESCE(k.Kol_Izl, 0) AS K, 0 AS P FROM Q_Kartica k WHERE "
          "k.Zlg_Id = :z1 AND k.Datum >= :od AND k.Datum < :do UNION ALL SELECT s.Rob_Id, 0, "
          "COALESCE(s.Sps_Kolicina, 0) FROM Stv_Ps s JOIN Zag_Ps z ON z.Zps_Id = s.Zps_Id WHERE "
          "z.Zlg_Id = :z2 AND z.Zps_Datum >= :do2 AND z.Zps_Datum < :posle) x GROUP BY x.Rob_Id) "
          "c JOIN Roba r ON r.Rob_Id = c.Rob_Id WHERE :Vrsta = 1 AND ABS(c.Stanje - "
          "c.Kolicina_PS) > 0.0000005 ORDER BY r.Rob_Sifra, c.Rob_Id"),
        {{s("z1"), zlgId},
         {s("od"), pocetakGodinePs(godina)},
         {s("do"), pocetakGodinePs(godina + 1)},
         {s("z2"), zlgId},
         {s("do2"), pocetakGodinePs(godina + 1)},
         {s("posle"), pocetakGodinePs(godina + 2)},
         {s("Vrsta"), kolicine ? 1 : 0}}));
}

}  // namespace

void registrujProcedure() {
    const std::vector<dokument::OpisPolja> zaglavlje = dokument::opisi(kPocetnoStanje);
    dokument::OpisPolja firma;
    firma.parametar = s("KomId");
    firma.vrsta = zapis::Vrsta::Broj;
    firma.ceo = true;
    dokument::registrujDodaj(s("s_Zag_Ps_Dodaj"), kTabelaPocetnogStanja, zaglavlje,
                             {{s("Kom_Id"), s(":KomId"), {firma}}});
    dokument::registrujIzmeni(s("s_Zag_Ps_Izmeni"), kTabelaPocetnogStanja, zaglavlje);
    // The opening stock goes with its lines, their serial-number movements and its journal
    // rows (an unposted row left behind would stop every later posting of its year).
    regPsProcedures("s_Zag_Ps_Brisi", [](PozivProcedure& p) {
        const Sql::Vez id = ceo(p, "ZpsId");
        p.izvrsi(s("DELETE FROM Serijski_Brojevi_Promene WHERE Dok_Id = (SELECT Dok_Id FROM "
                   "Dokument WHERE Dok_Oznaka = 'PS') AND Sbp_Ident IN (SELECT Sps_Id FROM Stv_Ps "
                   "WHERE Zps_Id = :ZpsId)"),
                 {id});
        p.izvrsi(s("DELETE FROM Dnevnik WHERE Dnev_Dok = 'PS' AND Dnev_Ident = :ZpsId AND Kom_Id = "
                   "(SELECT Kom_Id FROM Zag_Ps WHERE Zps_Id = :Zaglavlje)"),
                 {id, {s("Zaglavlje"), p.pInt(s("@ZpsId"))}});
        p.izvrsi(s("DELETE FROM Stv_Ps WHERE Zps_Id = :ZpsId"), {id});
        p.postaviIzlaz(p.izvrsi(s("DELETE FROM Zag_Ps WHERE Zps_Id = :ZpsId"), {id}));
    });
    regPsProcedures("s_Zag_Ps_Lista", [](PozivProcedure& p) {
        Sql::Vezivanja v = tipIGrupaPs(p);
        v.push_back(ceo(p, "KomId"));
        p.vratiSkup(p.upit(zaglavljaPs() + s("WHERE z.Kom_Id = :KomId ORDER BY z.Zps_Red_Br, "
                                             "z.Zps_Id"),
                           v));
    });
    regPsProcedures("s_Zag_Ps_Vidi", [](PozivProcedure& p) {
        Sql::Vezivanja v = tipIGrupaPs(p);
        v.push_back(ceo(p, "ZpsId"));
        p.vratiSkup(p.upit(zaglavljaPs() + s("WHERE z.Zps_Id = :ZpsId"), v));
    });
    // The locations the making of opening stocks does not offer: consignment locations that
    // are the firm's own stock, and those with an opening stock dated in @Godina.
    regPsProcedures("s_Zag_Ps_Lageri_Van_Izbora", [](PozivProcedure& p) {
        const int g = p.pInt(s("@Godina"));
        p.vratiSkup(p.upit(
            s("SELECT Zlg_Id FROM Zag_Lag WHERE Kom_Id = :KomId AND ((Zlg_Komision <> 0 AND "
              "Zlg_Nas_Lager <> 0) OR Zlg_Id IN (SELECT Zlg_Id FROM Zag_Ps WHERE Zps_Datum >= :od "
              "AND Zps_Datum < :do)) ORDER BY Zlg_Id"),
            {ceo(p, "KomId"), {s("od"), pocetakGodinePs(g)}, {s("do"), pocetakGodinePs(g + 1)}}));
    });
    // The firm's journal rows dated in @Godina, of any document.
    regPsProcedures("s_Zag_Ps_Broj_Knjizenja_Godine", [](PozivProcedure& p) {
        const int g = p.pInt(s("@Godina"));
        p.postaviIzlaz(p.skalar(
            s("SELECT COUNT(*) FROM Dnevnik WHERE Kom_Id = :KomId AND Dnev_Datum >= :od AND "
              "Dnev_Datum < :do"),
            {ceo(p, "KomId"), {s("od"), pocetakGodinePs(g)}, {s("do"), pocetakGodinePs(g + 1)}}));
    });
    regPsProcedures("s_Zag_Ps_Napravi", napraviPs);
    regPsProcedures("s_Zag_Ps_Rekonstrukcija_Prethodne_Godine", rekonstrukcijaPs);
    regPsProcedures("s_Stv_Lag_Lista_Za_Kontrolu_PS", kontrolaPs);

    const std::vector<dokument::OpisPolja> stavke = dokument::opisi(kStavkaPocetnogStanja);
    dokument::registrujDodaj(s("s_Stv_Ps_Dodaj"), kTabelaStavkiPocetnogStanja, stavke);
    dokument::registrujIzmeni(s("s_Stv_Ps_Izmeni"), kTabelaStavkiPocetnogStanja, stavke);
    regPsProcedures("s_Stv_Ps_Brisi", [](PozivProcedure& p) {
        p.postaviIzlaz(p.izvrsi(s("DELETE FROM Stv_Ps WHERE Sps_Id = :SpsId"), {ceo(p, "SpsId")}));
    });
    regPsProcedures("s_Stv_Ps_Brisi_Sve", [](PozivProcedure& p) {
        p.postaviIzlaz(p.izvrsi(s("DELETE FROM Stv_Ps WHERE Zps_Id = :ZpsId"), {ceo(p, "ZpsId")}));
    });
    // The lines in article-code order, of one article type and group when above 0.
    regPsProcedures("s_Stv_Ps_Lista", [](PozivProcedure& p) {
        const int tr = p.pInt(s("@TrId")), grp = p.pInt(s("@GrpId"));
        p.vratiSkup(p.upit(
            QLatin1String(kStavkePs) +
                s("WHERE s.Zps_Id = :ZpsId AND (:Tr <= 0 OR r.Tr_Id = :TrId) AND (:Grp <= 0 OR "
                  "r.Grp_Id = :GrpId) ORDER BY r.Rob_Sifra, s.Sps_Id"),
            {ceo(p, "ZpsId"), {s("Tr"), tr}, {s("TrId"), tr}, {s("Grp"), grp}, {s("GrpId"), grp}}));
    });
    regPsProcedures("s_Stv_Ps_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(
            p.upit(QLatin1String(kStavkePs) + s("WHERE s.Sps_Id = :SpsId ORDER BY sb.Sb_Broj"),
                   {ceo(p, "SpsId")}));
    });
    regPsProcedures("s_Stv_Ps_Postoji", [](PozivProcedure& p) {
        p.postaviIzlaz(p.skalar(
            s("SELECT COUNT(Sps_Id) FROM Stv_Ps WHERE Zps_Id = :ZpsId AND Rob_Id = :RobId"),
            {ceo(p, "ZpsId"), ceo(p, "RobId")}));
    });
}

}  // namespace zorel::stock::pocetno
