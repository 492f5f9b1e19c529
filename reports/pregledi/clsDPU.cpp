#include "reports/pregledi/clsDPU.h"

#include "core/Zaokruzi.h"
#include "data/DBAccess.h"
#include "data/KatalogProcedura.h"
#include "data/OpstiPlan.h"
#include "data/Tekst.h"

#include <QDate>

namespace zorel {
namespace {

// The lists' kinds of articles, by the procedure's place in kListe.
enum class Vrsta { Sve, Rob1, Rob2, Rob3, Pro1 };

struct OpisListe {
    const char* procedura;
    Vrsta vrsta;
};
constexpr OpisListe kListe[] = {{"s_DPU_Lista", Vrsta::Sve},
                                {"s_DPU_Lista_U_Kafani", Vrsta::Sve},
                                {"s_DPU_Lista_U_Kafani_ROB_1", Vrsta::Rob1},
                                {"s_DPU_Lista_U_Kafani_ROB_2", Vrsta::Rob2},
                                {"s_DPU_Lista_U_Kafani_ROB_3", Vrsta::Rob3},
                                {"s_DPU_Lista_U_Kafani_PRO_1", Vrsta::Pro1}};

// The location's card of the to-date's year up to the to-date, per article with its type (1
// goods "ROB", 2 products "PRO", 0 any other); the period's movements from the from-date (not
// before that year), the year's opening stock never a receipt. Planned for each run's dates (a
// plan made without them loops over the card).
const char* const kUpitDPU =
    "SELECT r.Rob_Sifra, r.Rob_NAZIV, COALESCE(p.Por_Stopa, 0) AS Por_Stopa, j.Jm_Oznaka, "
    "COALESCE((SELECT MAX(l.Slg_Prod_Cen) FROM Stv_Lag l WHERE l.Zlg_Id = :zlg AND l.Rob_Id = "
    "k.Rob_Id), 0) AS Slg_Prod_Cen, k.Primljeno, k.Utroseno, k.Stanje, CASE WHEN t.Tr_Oznaka = "
    "'ROB' THEN 1 WHEN t.Tr_Oznaka = 'PRO' THEN 2 ELSE 0 END AS Vrsta FROM (SELECT Rob_Id, "
    "SUM(CASE WHEN Datum >= :od AND Dnev_Dok <> 'PS' THEN Kol_Ul ELSE 0 END) AS Primljeno, "
    "SUM(CASE WHEN Datum >= :od THEN Kol_Izl ELSE 0 END) AS Utroseno, SUM(Kol_Ul - Kol_Izl) AS "
    "Stanje FROM Q_Kartica WHERE Zlg_Id = :zlg AND Datum >= :god AND Datum < :kraj GROUP BY "
    "Rob_Id) k JOIN Roba r ON r.Rob_Id = k.Rob_Id LEFT JOIN Porezi p ON p.Por_Id = r.Por_Id "
    "LEFT JOIN Jedinice_Mere j ON j.Jm_Id = r.Jm_Id LEFT JOIN Tipovi_Roba t ON t.Tr_Id = r.Tr_Id "
    "ORDER BY r.Rob_Sifra, r.Rob_Id";

}  // namespace

// One read of the card serves every list: the rows per article and the distinct tax rates of
// Porezi from the highest.
struct clsDPU::Kartica {
    RecordSet redovi;
    QList<double> stope;
};

namespace {

std::shared_ptr<const clsDPU::Kartica> citajKarticu(const QSqlDatabase& db, int zlgId,
                                                    const QDateTime& od, const QDateTime& do_) {
    const QDate kraj = do_.date().isValid() ? do_.date() : QDate(1899, 12, 30);
    const QDateTime god = QDate(kraj.year(), 1, 1).startOfDay();
    const QDateTime pocetak = od.isValid() && od > god ? od : god;
    auto k = std::make_shared<clsDPU::Kartica>();
    k->redovi = Sql::upitPosebnimPlanom(db, QLatin1String(kUpitDPU),
                                        {{s("zlg"), zlgId},
                                         {s("od"), pocetak},
                                         {s("god"), god},
                                         {s("kraj"), kraj.addDays(1).startOfDay()}});
    RecordSet st = Sql::upit(db, s("SELECT DISTINCT Por_Stopa FROM Porezi WHERE Por_Stopa IS NOT "
                                   "NULL ORDER BY Por_Stopa DESC"));
    for (st.MoveFirst(); !st.Eof(); st.MoveNext()) k->stope.append(st.value(0).toDouble());
    return k;
}

// The list's rows of the read: goods at the n-th highest rate (no such rate: none), products,
// or every article; the used value at the selling price, to the cent.
RecordSet izdvoj(const clsDPU::Kartica& k, Vrsta v) {
    RecordSet out = RecordSet::napravi({{s("Rob_Sifra"), AdoTip::adVarWChar, 5},
                                        {s("Rob_NAZIV"), AdoTip::adVarWChar, 255},
                                        {s("Por_Stopa"), AdoTip::adDouble, 8},
                                        {s("Jm_Oznaka"), AdoTip::adVarWChar, 10},
                                        {s("Slg_Prod_Cen"), AdoTip::adDouble, 8},
                                        {s("Primljeno"), AdoTip::adDouble, 8},
                                        {s("Utroseno"), AdoTip::adDouble, 8},
                                        {s("Stanje"), AdoTip::adDouble, 8},
                                        {s("Utrosena_Vrednost"), AdoTip::adDouble, 8}});
    const int n = v == Vrsta::Rob1 ? 1 : v == Vrsta::Rob2 ? 2 : v == Vrsta::Rob3 ? 3 : 0;
    if (n > k.stope.size()) {
        out.zavrsiUcitavanje();
        return out;
    }
    RecordSet rs = k.redovi.Clone();
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        const int tip = rs.value(8).toInt();
        if (n > 0 && (tip != 1 || rs.value(2).toDouble() != k.stope[n - 1])) continue;
        if (v == Vrsta::Pro1 && tip != 2) continue;
        const double cena = rs.value(4).toDouble();
        const double utroseno = rs.value(6).toDouble();
        out.dodajRed({rs.value(0), rs.value(1), rs.value(2), rs.value(3), cena, rs.value(5),
                      utroseno, rs.value(7), ZaokruziOdNule(utroseno * cena, 2)});
    }
    out.zavrsiUcitavanje();
    return out;
}

}  // namespace

void clsDPU::registrujProcedure() {
    for (const OpisListe& o : kListe)
        KatalogProcedura::registruj(QLatin1String(o.procedura), [v = o.vrsta](PozivProcedure& p) {
            p.vratiSkup(izdvoj(
                *citajKarticu(p.db(), p.pInt(s("@ZlgId")), p.pDatum(s("@Od")), p.pDatum(s("@Do"))),
                v));
        });
}

// The first list of a location and dates reads the card; the others of the same location and
// dates are taken from that read, until a list is asked for again: then the card is read anew.
int clsDPU::lista(int i, int lngZlgId, const QDateTime& dtOd, const QDateTime& dtDo) {
    const unsigned bit = 1u << i;
    if (!kartica_ || (dato_ & bit) || lngZlgId != zlgId_ || dtOd != od_ || dtDo != do_) {
        kartica_.reset();
        rsLista = RecordSet();
        std::shared_ptr<const Kartica> k;
        if (!DBAccess::PozoviKaoProceduru(
                QLatin1String(kListe[i].procedura),
                [&](const QSqlDatabase& db) { k = citajKarticu(db, lngZlgId, dtOd, dtDo); }))
            return 0;
        kartica_ = std::move(k);
        dato_ = 0;
        zlgId_ = lngZlgId;
        od_ = dtOd;
        do_ = dtDo;
    }
    dato_ |= bit;
    rsLista = izdvoj(*kartica_, kListe[i].vrsta);
    return 0;
}

int clsDPU::Izlistaj(int z, const QDateTime& od, const QDateTime& d) { return lista(0, z, od, d); }
int clsDPU::Izlistaj_DPU_U_Kafani(int z, const QDateTime& od, const QDateTime& d) {
    return lista(1, z, od, d);
}
int clsDPU::Izlistaj_DPU_U_Kafani_ROB_1(int z, const QDateTime& od, const QDateTime& d) {
    return lista(2, z, od, d);
}
int clsDPU::Izlistaj_DPU_U_Kafani_ROB_2(int z, const QDateTime& od, const QDateTime& d) {
    return lista(3, z, od, d);
}
int clsDPU::Izlistaj_DPU_U_Kafani_ROB_3(int z, const QDateTime& od, const QDateTime& d) {
    return lista(4, z, od, d);
}
int clsDPU::Izlistaj_DPU_U_Kafani_PRO_1(int z, const QDateTime& od, const QDateTime& d) {
    return lista(5, z, od, d);
}

}  // namespace zorel
