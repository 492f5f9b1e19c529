// The retail turnover of a period and a time-of-day window, by article and by payment method:
// the firm's invoices dated in the period (both days whole) whose time falls in the window,
// posted or not; 0 in "@ZlgId", "@KorId" or "@SmrId" takes every location, user or status.
#include "data/Dijalekt.h"
#include "data/KatalogProcedura.h"
#include "data/ParametriProcedure.h"
#include "data/Tekst.h"
#include "masterdata/klasifikacija/clsTipRobe.h"
#include "retail/racuni/Racuni.h"

namespace zorel::retail::racuni {
namespace {

QString vremePrometa(const QDateTime& d, const char* inace) {
    return d.isValid() ? d.time().toString(s("HH:mm:ss")) : QLatin1String(inace);
}

// " WHERE" the invoices of the call (alias z), their values bound into `v`.
QString racuniPrometa(const PozivProcedure& p, Sql::Vezivanja& v) {
    QString w = s(" WHERE z.Kom_Id = :KomId AND z.Zim_Datum >= :Od AND z.Zim_Datum < :Do");
    v.push_back({s("KomId"), p.pInt("KomId")});
    v.push_back({s("Od"), QDateTime(p.pDatum("Od").date(), QTime(0, 0))});
    v.push_back({s("Do"), QDateTime(p.pDatum("Do").date().addDays(1), QTime(0, 0))});
    // A window of the whole day narrows nothing.
    const QString vremeOd = vremePrometa(p.pDatum("VremeOd"), "00:00:00");
    // A window ending at 00:00:00 runs to the end of the day (the selection's start values).
    QString vremeDo = vremePrometa(p.pDatum("VremeDo"), "23:59:59");
    if (vremeDo == s("00:00:00")) vremeDo = s("23:59:59");
    if (vremeOd > s("00:00:00") || vremeDo < s("23:59:59")) {
        const QString vreme = s("COALESCE(") +
                              Dijalekt::vremeDana(Dijalekt::motor(p.db()), s("z.Zim_Vreme")) +
                              s(", '00:00:00')");
        w += s(" AND ") + vreme + s(" >= :VremeOd AND ") + vreme + s(" <= :VremeDo");
        v.push_back({s("VremeOd"), vremeOd});
        v.push_back({s("VremeDo"), vremeDo});
    }
    if (const int kor = p.pInt("KorId"); kor != 0) {
        w += s(" AND z.Kor_Id = :KorId");
        v.push_back({s("KorId"), kor});
    }
    if (const int smr = p.pInt("SmrId"); smr != 0) {
        w += s(" AND z.Smr_Id = :SmrId");
        v.push_back({s("SmrId"), smr});
    }
    return w;
}

}  // namespace

void registrujProcedurePrometa() {
    // One row per article sold: quantity and value summed, the price their quotient, the
    // stock in the location (every location of the firm for 0) and the producer as supplier.
    KatalogProcedura::registruj(s("s_MLP_Promet"), [](PozivProcedure& p) {
        Sql::Vezivanja v;
        QString stavke =
            s("SELECT s.Rob_Id, SUM(s.Sim_Kolicina) AS Prodato, SUM(s.Sim_Vrednost) "
              "AS Vrednost FROM Sim_Rac s JOIN Zim_Rac z ON z.Zim_Id = s.Zim_Id");
        const bool usluge = p.p(s("Usluge")).toBool();
        if (!usluge)
            stavke +=
                s(" JOIN Roba ru ON ru.Rob_Id = s.Rob_Id LEFT JOIN Tipovi_Roba tu ON "
                  "tu.Tr_Id = ru.Tr_Id");
        stavke += racuniPrometa(p, v);
        if (!usluge) stavke += s(" AND NOT ") + clsTipRobe::UslovUsluge(s("tu"));
        QString zaliha =
            s("SELECT SUM(sl.Slg_Kol_Ul - sl.Slg_Kol_Izl) FROM Stv_Lag sl JOIN "
              "Zag_Lag l ON l.Zlg_Id = sl.Zlg_Id WHERE sl.Rob_Id = r.Rob_Id AND "
              "l.Kom_Id = :KomId");
        if (const int zlg = p.pInt("ZlgId"); zlg != 0) {
            stavke += s(" AND s.Zlg_Id = :ZlgId");
            zaliha += s(" AND sl.Zlg_Id = :ZlgId");
            v.push_back({s("ZlgId"), zlg});
        }
        p.vratiSkup(p.upit(
            s("SELECT r.Rob_Id AS ROB_ID, g.Grp_Red_Br AS GRP_RED_BR, g.Grp_Naziv AS GRP_NAZIV, "
              "r.Rob_Sifra AS ROB_SIFRA, r.Rob_NAZIV AS ROB_NAZIV, j.Jm_Oznaka AS JM_OZNAKA, "
              "a.Prodato, CASE WHEN a.Prodato = 0 THEN 0 ELSE a.Vrednost / a.Prodato END AS "
              "Prod_Cen, a.Vrednost AS PRODAJNA_VREDNOST, COALESCE((") +
                zaliha + s("), 0) AS Zaliha, d.Pl_Naziv AS Dobavljac FROM (") + stavke +
                s(" GROUP BY s.Rob_Id) a JOIN Roba r ON r.Rob_Id = a.Rob_Id LEFT JOIN Grupe_Roba "
                  "g ON g.Grp_Id = r.Grp_Id LEFT JOIN Jedinice_Mere j ON j.Jm_Id = r.Jm_Id LEFT "
                  "JOIN Pravna_Lica d ON d.Pl_Id = r.Pl_Id_Proizvodjac ORDER BY g.Grp_Red_Br, "
                  "r.Rob_Sifra, r.Rob_Id"),
            v));
    });
    // One row per payment method, 0 where none: the payment rows of the invoices of the mode
    // (0 not returns and printed, 1 returns, 2 not returns and not printed); with a location,
    // the invoices with a line there. A payment is the invoice's, so "@Usluge" narrows nothing.
    KatalogProcedura::registruj(s("s_MLP_Promet_Po_Nacinima_Placanja"), [](PozivProcedure& p) {
        Sql::Vezivanja v;
        QString racuni = racuniPrometa(p, v);
        switch (p.pInt("Mod")) {
            case 0:
                racuni += s(" AND COALESCE(z.Smr_Id, 0) <> 3 AND z.Zim_Odstampan <> 0");
                break;
            case 1:
                racuni += s(" AND z.Smr_Id = 3");
                break;
            case 2:
                racuni += s(" AND COALESCE(z.Smr_Id, 0) <> 3 AND z.Zim_Odstampan = 0");
                break;
            default:
                racuni += s(" AND 1 = 0");
        }
        if (const int zlg = p.pInt("ZlgId"); zlg != 0) {
            racuni +=
                s(" AND EXISTS (SELECT 1 FROM Sim_Rac sz WHERE sz.Zim_Id = z.Zim_Id AND "
                  "sz.Zlg_Id = :ZlgId)");
            v.push_back({s("ZlgId"), zlg});
        }
        p.vratiSkup(p.upit(s("SELECT n.Npl_Id, COALESCE(a.Iznos, 0) AS Iznos FROM Nacin_Placanja "
                             "n LEFT JOIN (SELECT pz.Npl_Id, SUM(pz.Zrp_Iznos) AS Iznos FROM "
                             "Zim_Rac_Placanja pz JOIN Zim_Rac z ON z.Zim_Id = pz.Zim_Id") +
                               racuni +
                               s(" GROUP BY pz.Npl_Id) a ON a.Npl_Id = n.Npl_Id ORDER BY n.Npl_Id"),
                           v));
    });
}

}  // namespace zorel::retail::racuni
