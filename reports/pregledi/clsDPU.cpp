#include "reports/pregledi/clsDPU.h"

#include "core/Parametri.h"
#include "core/Zaokruzi.h"
#include "data/KatalogProcedura.h"
#include "data/OpstiPlan.h"
#include "data/Tekst.h"

#include <QDate>

namespace zorel {
namespace {

// The location's card of the to-date's year up to the to-date, per article; the period's
// movements from the from-date (not before that year), the year's opening stock never a receipt.
// Planned for each run's dates (a plan made without them loops over the card).
QString upitDPU(const QString& uslov) {
    return s("SELECT r.Rob_Sifra, r.Rob_NAZIV, COALESCE(p.Por_Stopa, 0) AS Por_Stopa, "
             "j.Jm_Oznaka, COALESCE((SELECT MAX(l.Slg_Prod_Cen) FROM Stv_Lag l WHERE l.Zlg_Id = "
             ":zlg AND l.Rob_Id = k.Rob_Id), 0) AS Slg_Prod_Cen, k.Primljeno, k.Utroseno, "
             "k.Stanje FROM (SELECT Rob_Id, SUM(CASE WHEN Datum >= :od AND Dnev_Dok <> 'PS' "
             "THEN Kol_Ul ELSE 0 END) AS Primljeno, SUM(CASE WHEN Datum >= :od THEN Kol_Izl "
             "ELSE 0 END) AS Utroseno, SUM(Kol_Ul - Kol_Izl) AS Stanje FROM Q_Kartica WHERE "
             "Zlg_Id = :zlg AND Datum >= :god AND Datum < :kraj GROUP BY Rob_Id) k JOIN Roba r "
             "ON r.Rob_Id = k.Rob_Id LEFT JOIN Porezi p ON p.Por_Id = r.Por_Id LEFT JOIN "
             "Jedinice_Mere j ON j.Jm_Id = r.Jm_Id LEFT JOIN Tipovi_Roba t ON t.Tr_Id = r.Tr_Id "
             "WHERE 1 = 1") +
           uslov + s(" ORDER BY r.Rob_Sifra, r.Rob_Id");
}

// Goods ("ROB") at the n-th highest distinct tax rate of Porezi (none: no row qualifies).
QString stopa(int n) {
    return s(" AND t.Tr_Oznaka = 'ROB' AND COALESCE(p.Por_Stopa, 0) = (SELECT x.Por_Stopa FROM "
             "(SELECT DISTINCT Por_Stopa FROM Porezi WHERE Por_Stopa IS NOT NULL) x ORDER BY "
             "x.Por_Stopa DESC LIMIT 1 OFFSET ") +
           QString::number(n - 1) + s(")");
}

void registrujDPU(const char* ime, QString uslov) {
    KatalogProcedura::registruj(QLatin1String(ime), [uslov](PozivProcedure& p) {
        const QDateTime od = p.pDatum(s("@Od")), do_ = p.pDatum(s("@Do"));
        const QDate kraj = do_.date().isValid() ? do_.date() : QDate(1899, 12, 30);
        const QDateTime god = QDate(kraj.year(), 1, 1).startOfDay();
        const QDateTime pocetak = od.isValid() && od > god ? od : god;
        RecordSet rs = Sql::upitPosebnimPlanom(p.db(), upitDPU(uslov),
                                               {{s("zlg"), p.pInt(s("@ZlgId"))},
                                                {s("od"), pocetak},
                                                {s("god"), god},
                                                {s("kraj"), kraj.addDays(1).startOfDay()}});
        // The used value at the selling price, to the cent.
        RecordSet out = RecordSet::napravi({{s("Rob_Sifra"), AdoTip::adVarWChar, 5},
                                            {s("Rob_NAZIV"), AdoTip::adVarWChar, 255},
                                            {s("Por_Stopa"), AdoTip::adDouble, 8},
                                            {s("Jm_Oznaka"), AdoTip::adVarWChar, 10},
                                            {s("Slg_Prod_Cen"), AdoTip::adDouble, 8},
                                            {s("Primljeno"), AdoTip::adDouble, 8},
                                            {s("Utroseno"), AdoTip::adDouble, 8},
                                            {s("Stanje"), AdoTip::adDouble, 8},
                                            {s("Utrosena_Vrednost"), AdoTip::adDouble, 8}});
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            const double cena = rs.value(s("Slg_Prod_Cen")).toDouble();
            const double utroseno = rs.value(s("Utroseno")).toDouble();
            out.dodajRed({rs.value(s("Rob_Sifra")), rs.value(s("Rob_NAZIV")),
                          rs.value(s("Por_Stopa")), rs.value(s("Jm_Oznaka")), cena,
                          rs.value(s("Primljeno")), utroseno, rs.value(s("Stanje")),
                          ZaokruziOdNule(utroseno * cena, 2)});
        }
        out.zavrsiUcitavanje();
        p.vratiSkup(std::move(out));
    });
}

}  // namespace

void clsDPU::registrujProcedure() {
    registrujDPU("s_DPU_Lista", QString());
    registrujDPU("s_DPU_Lista_U_Kafani", QString());
    registrujDPU("s_DPU_Lista_U_Kafani_ROB_1", stopa(1));
    registrujDPU("s_DPU_Lista_U_Kafani_ROB_2", stopa(2));
    registrujDPU("s_DPU_Lista_U_Kafani_ROB_3", stopa(3));
    registrujDPU("s_DPU_Lista_U_Kafani_PRO_1", s(" AND t.Tr_Oznaka = 'PRO'"));
}

int clsDPU::lista(const char* procedura, int lngZlgId, const QDateTime& dtOd,
                  const QDateTime& dtDo) {
    rsLista = dba_.RunSPReturnRS(QLatin1String(procedura), {parametri::ceo("@ZlgId", lngZlgId),
                                                            parametri::datum(s("@Od"), dtOd),
                                                            parametri::datum(s("@Do"), dtDo)});
    return 0;
}

int clsDPU::Izlistaj(int z, const QDateTime& od, const QDateTime& d) {
    return lista("s_DPU_Lista", z, od, d);
}
int clsDPU::Izlistaj_DPU_U_Kafani(int z, const QDateTime& od, const QDateTime& d) {
    return lista("s_DPU_Lista_U_Kafani", z, od, d);
}
int clsDPU::Izlistaj_DPU_U_Kafani_ROB_1(int z, const QDateTime& od, const QDateTime& d) {
    return lista("s_DPU_Lista_U_Kafani_ROB_1", z, od, d);
}
int clsDPU::Izlistaj_DPU_U_Kafani_ROB_2(int z, const QDateTime& od, const QDateTime& d) {
    return lista("s_DPU_Lista_U_Kafani_ROB_2", z, od, d);
}
int clsDPU::Izlistaj_DPU_U_Kafani_ROB_3(int z, const QDateTime& od, const QDateTime& d) {
    return lista("s_DPU_Lista_U_Kafani_ROB_3", z, od, d);
}
int clsDPU::Izlistaj_DPU_U_Kafani_PRO_1(int z, const QDateTime& od, const QDateTime& d) {
    return lista("s_DPU_Lista_U_Kafani_PRO_1", z, od, d);
}

}  // namespace zorel
