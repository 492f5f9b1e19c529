// The procedures of retail invoices: the payment rows, the cash register's price-change check
// and the sales-margin overviews.
#include "core/Zaokruzi.h"
#include "data/Dijalekt.h"
#include "data/KatalogProcedura.h"
#include "data/ParametriProcedure.h"
#include "data/Tekst.h"
#include "retail/racuni/Racuni.h"
#include "retail/racuni/clsStavkeMLPracuna.h"
#include "retail/racuni/clsZaglavljeMLPracuna.h"

#include <cmath>

namespace zorel::retail::racuni {
namespace {

void reg(const char* ime, Procedura p) { KatalogProcedura::registruj(s(ime), std::move(p)); }

// A retail line's selling value without VAT (prices hold it) and its purchase value.
const char* kProdajnaBezPDV = "s.Sim_Vrednost * 100 / (100 + COALESCE(p.Por_Stopa, 0))";
const char* kNabavna = "s.Sim_Kolicina * s.Sim_Pros_Cen";

// The firm's posted retail lines dated in the period (":KomId", ":Od", ":Do").
const char* kProdatoUPeriodu =
    " FROM Sim_Rac s JOIN Zim_Rac z ON z.Zim_Id = s.Zim_Id JOIN Roba r ON r.Rob_Id = s.Rob_Id "
    "LEFT JOIN Porezi p ON p.Por_Id = s.Por_Id LEFT JOIN Zag_Lag l ON l.Zlg_Id = s.Zlg_Id "
    "LEFT JOIN Tipovi_Roba t ON t.Tr_Id = r.Tr_Id "
    "WHERE z.Kom_Id = :KomId AND z.Zim_Proknjizeno <> 0 AND z.Zim_Datum >= :Od AND "
    "z.Zim_Datum < :Do";

// The stock on hand of the firm's retail positions, valued at the average and at the selling
// price without VAT.
const char* kZalihe =
    " FROM Stv_Lag sl JOIN Zag_Lag l ON l.Zlg_Id = sl.Zlg_Id JOIN Roba r ON r.Rob_Id = sl.Rob_Id "
    "LEFT JOIN Porezi p ON p.Por_Id = r.Por_Id LEFT JOIN Tipovi_Roba t ON t.Tr_Id = r.Tr_Id "
    "WHERE l.Kom_Id = :KomId AND l.Zlg_Maloprodaja <> 0 AND sl.Slg_Kol_Ul - sl.Slg_Kol_Izl <> 0";
const char* kZaliheNabavna = "(sl.Slg_Kol_Ul - sl.Slg_Kol_Izl) * sl.Slg_Pros_Cen";
const char* kZaliheProdajna =
    "(sl.Slg_Kol_Ul - sl.Slg_Kol_Izl) * sl.Slg_Prod_Cen * 100 / (100 + COALESCE(p.Por_Stopa, 0))";

QString l1(const char* a) { return QLatin1String(a); }

// The period's bounds: from the first day, up to the end of the last.
Sql::Vezivanja period(const PozivProcedure& p) {
    return {{s("KomId"), p.pInt("KomId")},
            {s("Od"), QDateTime(p.pDatum("Od").date(), QTime(0, 0))},
            {s("Do"), QDateTime(p.pDatum("Do").date().addDays(1), QTime(0, 0))}};
}

// The values of each row to the cent (half to even on the decimal value), its margin the
// difference of the rounded values, so that the rows add up as they are shown.
void uCente(RecordSet& rs) {
    const int n = rs.indeksPolja(s("Nabavna_vrednost")),
              pr = rs.indeksPolja(s("Prodajna_vrednost")), z = rs.indeksPolja(s("Zarada"));
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        const double nabavna = ZaokruziNaParno(rs.value(n).toDouble(), 2);
        const double prodajna = ZaokruziNaParno(rs.value(pr).toDouble(), 2);
        rs.zameniNa(rs.bookmark(), n, nabavna);
        rs.zameniNa(rs.bookmark(), pr, prodajna);
        rs.zameniNa(rs.bookmark(), z, ZaokruziNaParno(prodajna - nabavna, 2));
    }
    rs.MoveFirst();
}

// The article rows in cents: each row's share of the rows' total margin, in percent.
RecordSet saUcescem(const PozivProcedure& p, const QString& sql, const Sql::Vezivanja& v) {
    RecordSet rs = p.upit(s("SELECT a.*, 0.0 AS Ucesce FROM (") + sql +
                              s(") a ORDER BY a.Lager, a.Rob_Sifra, a.Dobavljac"),
                          v);
    uCente(rs);
    double ukupno = 0;
    const int z = rs.indeksPolja(s("Zarada")), u = rs.indeksPolja(s("Ucesce"));
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) ukupno += rs.value(z).toDouble();
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        rs.zameniNa(rs.bookmark(), u, ukupno == 0 ? 0.0 : rs.value(z).toDouble() * 100 / ukupno);
    rs.MoveFirst();
    return rs;
}

// The margin by article of the sold lines narrowed by `uslov`, with their supplier (or buyer),
// and, when asked, the stock of the same positions.
QString analitika(bool prodaja, bool lager, bool poKupcima, const QString& uslovProdaje,
                  const QString& uslovZaliha) {
    const QString grupa =
        s("LEFT JOIN Grupe_Roba g ON g.Grp_Id = r.Grp_Id "
          "LEFT JOIN Jedinice_Mere j ON j.Jm_Id = r.Jm_Id ");
    QStringList delovi;
    if (prodaja) {
        const QString partner =
            poKupcima ? s("COALESCE(pk.Pl_Naziv, '')") : s("COALESCE(pd.Pl_Naziv, '')");
        const QString imaPartnera = poKupcima ? s("pk.Pl_Id") : s("pd.Pl_Id");
        QString sql = s("SELECT 0 AS Lager, r.Rob_Id, r.Rob_Sifra, ") + partner +
                      s(" AS Dobavljac, CASE WHEN ") + imaPartnera +
                      s(" IS NULL THEN 0 ELSE 1 END AS Dob, g.Grp_Red_Br, g.Grp_Naziv, "
                        "r.Rob_NAZIV AS Rob_Naziv, "
                        "j.Jm_Oznaka, 0 AS Kol_Ul, SUM(s.Sim_Kolicina) AS Kolicina, SUM(") +
                      l1(kNabavna) + s(") AS Nabavna_vrednost, SUM(") + l1(kProdajnaBezPDV) +
                      s(") AS Prodajna_vrednost, SUM(") + l1(kProdajnaBezPDV) + s(" - ") +
                      l1(kNabavna) + s(") AS Zarada") + l1(kProdatoUPeriodu);
        sql.replace(s(" WHERE z.Kom_Id"),
                    s(" ") + grupa +
                        s("LEFT JOIN Su_Pri sp ON sp.Sup_Id = s.Sup_Id LEFT JOIN Zu_Pri zp ON "
                          "zp.Zup_Id = sp.Zup_Id LEFT JOIN Pravna_Lica pd ON pd.Pl_Id = zp.Pl_Id "
                          "LEFT JOIN Pravna_Lica pk ON pk.Pl_Id = z.Pl_Id WHERE z.Kom_Id"));
        delovi << sql + uslovProdaje + s(" GROUP BY r.Rob_Id, r.Rob_Sifra, ") + partner + s(", ") +
                      imaPartnera + s(", g.Grp_Red_Br, g.Grp_Naziv, r.Rob_NAZIV, j.Jm_Oznaka");
    }
    if (lager) {
        QString sql = s("SELECT 1 AS Lager, r.Rob_Id, r.Rob_Sifra, '' AS Dobavljac, 0 AS Dob, "
                        "g.Grp_Red_Br, g.Grp_Naziv, r.Rob_NAZIV AS Rob_Naziv, j.Jm_Oznaka, "
                        "SUM(sl.Slg_Kol_Ul) AS Kol_Ul, "
                        "SUM(sl.Slg_Kol_Ul - sl.Slg_Kol_Izl) AS Kolicina, SUM(") +
                      l1(kZaliheNabavna) + s(") AS Nabavna_vrednost, SUM(") + l1(kZaliheProdajna) +
                      s(") AS Prodajna_vrednost, SUM(") + l1(kZaliheProdajna) + s(" - ") +
                      l1(kZaliheNabavna) + s(") AS Zarada") + l1(kZalihe);
        sql.replace(s(" WHERE l.Kom_Id"), s(" ") + grupa + s("WHERE l.Kom_Id"));
        delovi << sql + uslovZaliha +
                      s(" GROUP BY r.Rob_Id, r.Rob_Sifra, g.Grp_Red_Br, g.Grp_Naziv, r.Rob_NAZIV, "
                        "j.Jm_Oznaka");
    }
    if (delovi.isEmpty())
        delovi << s(
            "SELECT 0 AS Lager, 0 AS Rob_Id, '' AS Rob_Sifra, '' AS Dobavljac, 0 AS Dob, 0 AS "
            "Grp_Red_Br, '' AS Grp_Naziv, '' AS Rob_Naziv, '' AS Jm_Oznaka, 0 AS Kol_Ul, 0 AS "
            "Kolicina, 0 AS "
            "Nabavna_vrednost, 0 AS Prodajna_vrednost, 0 AS Zarada WHERE 1 = 0");
    return delovi.join(s(" UNION ALL "));
}

}  // namespace

void registrujProcedure() {
    // The declared invoice's views: its header and its line as the classes load them.
    reg("s_Zim_Rac_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(clsZaglavljeMLPracuna::UpitPunog(), {{s("Id"), p.pInt("ZimId")}}));
    });
    reg("s_Sim_Rac_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(clsStavkeMLPracuna::UpitStavke(), {{s("Id"), p.pInt("SimId")}}));
    });
    reg("s_Zim_Rac_Placanja_Lista", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(s("SELECT z.Zrp_Id, z.Zim_Id, z.Npl_Id, n.Npl_Naziv, z.Zrp_Iznos "
                             "FROM Zim_Rac_Placanja z JOIN Nacin_Placanja n ON n.Npl_Id = "
                             "z.Npl_Id WHERE z.Zim_Id = :ZimId ORDER BY z.Npl_Id, z.Zrp_Id"),
                           {{s("ZimId"), p.pInt("ZimId")}}));
    });
    reg("s_Zim_Rac_Placanja_Izmeni", [](PozivProcedure& p) {
        p.izvrsi(
            s("UPDATE Zim_Rac_Placanja SET Zrp_Iznos = :Iznos WHERE Zrp_Id = :ZrpId"),
            {{s("Iznos"), ZaokruziNaParno(p.pDouble("Iznos"), 2)}, {s("ZrpId"), p.pInt("ZrpId")}});
    });
    // 1 when the register has no price sent for the article, or the one sent differs from
    // "@Cena" by half a cent or more; else 0.
    reg("s_Stv_Lag_Da_Li_Je_Bilo_Promene_Cene", [](PozivProcedure& p) {
        const RecordSet rs =
            p.upit(s("SELECT Kpc_Cena FROM Kase_Poslate_Cene WHERE Kas_Id = :KasId AND Rob_Id = "
                     ":RobId"),
                   {{s("KasId"), p.pInt("KasId")}, {s("RobId"), p.pInt("RobId")}});
        p.postaviIzlaz(
            rs.Eof() || std::abs(rs.value(0).toDouble() - p.pDouble("Cena")) >= 0.005 - 1e-9 ? 1
                                                                                             : 0);
    });
    // What the device hand-off records when it sends an article's price to a register.
    reg("s_Kase_Poslate_Cene_Upisi", [](PozivProcedure& p) {
        p.izvrsi(s("INSERT INTO Kase_Poslate_Cene (Kas_Id, Rob_Id, Kpc_Cena, Kpc_Datum) VALUES "
                   "(:KasId, :RobId, :Cena, :Datum) ON CONFLICT (Kas_Id, Rob_Id) DO UPDATE SET "
                   "Kpc_Cena = excluded.Kpc_Cena, Kpc_Datum = excluded.Kpc_Datum"),
                 {{s("KasId"), p.pInt("KasId")},
                  {s("RobId"), p.pInt("RobId")},
                  {s("Cena"), p.pDouble("Cena")},
                  {s("Datum"), p.pDatum("Datum")}});
    });
    // Sales per stock location (Lager 0) and stock on hand per retail location (Lager 1), in
    // cents; the location's id (0: lines without one, the services) and its selling-price mark.
    reg("s_Zarada_Lista", [](PozivProcedure& p) {
        const char* lokacija =
            "COALESCE(l.Zlg_Id, 0) AS Zlg_Id, l.Zlg_Naziv, COALESCE(l.Zlg_Prod_Cen, 0) AS "
            "Zlg_Prod_Cen, SUM(";
        const char* poLokaciji = " GROUP BY l.Zlg_Id, l.Zlg_Naziv, l.Zlg_Prod_Cen";
        const QString prodaja = s("SELECT 0 AS Lager, ") + l1(lokacija) + l1(kNabavna) +
                                s(") AS Nabavna_vrednost, SUM(") + l1(kProdajnaBezPDV) +
                                s(") AS Prodajna_vrednost") + l1(kProdatoUPeriodu) + l1(poLokaciji);
        const QString zalihe = s("SELECT 1 AS Lager, ") + l1(lokacija) + l1(kZaliheNabavna) +
                               s(") AS Nabavna_vrednost, SUM(") + l1(kZaliheProdajna) +
                               s(") AS Prodajna_vrednost") + l1(kZalihe) + l1(poLokaciji);
        RecordSet rs =
            p.upit(s("SELECT a.Lager, a.Zlg_Id, a.Zlg_Naziv, a.Zlg_Naziv AS Naziv, a.Zlg_Prod_Cen, "
                     "a.Nabavna_vrednost, a.Prodajna_vrednost, a.Prodajna_vrednost - "
                     "a.Nabavna_vrednost AS Zarada FROM (") +
                       prodaja + s(" UNION ALL ") + zalihe +
                       s(") a ORDER BY a.Lager, COALESCE(a.Zlg_Naziv, '')"),
                   period(p));
        uCente(rs);
        p.vratiSkup(rs);
    });
    reg("s_Zarada_Lista_Analitika", [](PozivProcedure& p) {
        Sql::Vezivanja v = period(p);
        v.push_back({s("ZlgId"), p.pInt("ZlgId")});
        QString uslov = s(" AND s.Zlg_Id = :ZlgId");
        if (p.pInt("FlIdProdavac") > 0) {
            uslov += s(" AND z.Fl_Id_Prodavac = :FlIdProdavac");
            v.push_back({s("FlIdProdavac"), p.pInt("FlIdProdavac")});
        }
        p.vratiSkup(
            saUcescem(p,
                      analitika(p.p(s("Prodaja")).toBool(), p.p(s("Lager")).toBool(),
                                p.p(s("PoKupcima")).toBool(), uslov, s(" AND sl.Zlg_Id = :ZlgId")),
                      v));
    });
    // The services sold in retail ("USL").
    reg("s_Zarada_Lista_Analitika_Usluge_Maloprodaja", [](PozivProcedure& p) {
        p.vratiSkup(saUcescem(
            p, analitika(true, false, false, s(" AND COALESCE(t.Tr_Oznaka, '') = 'USL'"), {}),
            period(p)));
    });
}

}  // namespace zorel::retail::racuni
