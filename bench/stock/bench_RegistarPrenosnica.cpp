// The transfer register at size: 10 years of 5,000 transfers (two lines each, cents and
// fractional quantities). The register opened on the current year and its list rebuilt, against
// the raw list query of the same columns (goal: within 2 times); and "post every listed
// transfer" over a selection of 1,000, against the next 1,000 of the same shape posted one by one
// through clsPrenosnica (goal: within 3 times).
#include "bench/Velicina.h"
#include "bench/stock/Prenosnice.h"

#include "core/modBaza.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/Poruke.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "stock/prenosnice/F_Prenosnica_Lista.h"
#include "stock/prenosnice/clsPrenosnica.h"

#include <QElapsedTimer>
#include <QSqlQuery>

#include <cstdio>
#include "data/Tekst.h"

namespace zorel::bench {
namespace {

// Ten years are stored but a single one is listed, so with these figures the date filter keeps one
// transfer in ten.
constexpr int kGodinaRegistra = 10;
const int kPoGodini = velicina(5000, 10);
const int kRobaRegistra = velicina(200, 20);
const int kZaKnjizenje = velicina(1000, 4);

// Every question answered "Da", nothing shown.
class OdgovorDa : public Poruke::RukovalacPorukama {
  public:
    int poruka(int, int, const QString&, const QString&) override { return Poruke::IzlazDa; }
    void obavestenje(const QString&, const QString&) override {}
};

// Fills the two locations, the articles with their stock, then the transfers with their lines, all
// in one transaction. The measuring code counts on what is set up here: each year holds exactly
// kPoGodini transfers, and the current year is written last.
void napuniRegistar(const QSqlDatabase& db, int godina) {
    const bool pg = Dijalekt::motor(db) == Dijalekt::Motor::PostgreSQL;
    const auto m = Dijalekt::motor(db);
    Transakcija t(db);
    // Inserts one location and returns its new id. RETURNING is used on both engines here, while
    // the bulk inserts below pick the id up per engine.
    const auto lager = [&](int rbr, const char* naziv) {
        return Sql::skalar(db,
                           s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Prod_Cen, "
                             "Zlg_Aktivan) VALUES (1, :r, :n, 0, -1) RETURNING Zlg_Id"),
                           {{s("r"), rbr}, {s("n"), QLatin1String(naziv)}})
            .toInt();
    };
    const int izvor = lager(1, "Veleprodaja"), ponor = lager(2, "Magacin");
    std::vector<int> robe;
    for (int a = 0; a < kRobaRegistra; ++a) {
        robe.push_back(Sql::skalar(db,
                                   s("INSERT INTO Roba (Kom_Id, Tr_Id, Por_Id, Rob_Sifra, "
                                     "Rob_NAZIV, Rob_Aktivna) VALUES (1, 13, 4, :s, :s, -1) "
                                     "RETURNING Rob_Id"),
                                   {{s("s"), s("%1").arg(a + 1, 5, 10, QLatin1Char('0'))}})
                           .toInt());
        // Stock is opened on the source location alone, with the incoming value equal to quantity
        // times average price, so the position is consistent from the start. 100000.5 per article
        // is far above what the posted lines take out.
        Sql::izvrsi(db,
                    s("INSERT INTO Stv_Lag (Zlg_Id, Rob_Id, Slg_Kol_Ul, Slg_Kol_Izl, "
                      "Slg_Pros_Cen, Slg_Prod_Cen, Slg_Nab_Vred_Ul, Slg_Nab_Vred_Izl, "
                      "Slg_Prod_Vred_Ul, Slg_Prod_Vred_Izl) VALUES (:z, :r, 100000.5, 0, 99.99, "
                      "0, :v, 0, 0, 0)"),
                    {{s("z"), izvor}, {s("r"), robe.back()}, {s("v"), 100000.5 * 99.99}});
    }
    QSqlQuery z(db), st(db);
    // PostgreSQL hands the new id back as a result row, the other engine through lastInsertId(),
    // so the statement text and the reading below must branch on the same flag.
    z.prepare(s("INSERT INTO Zag_Pren (Kom_Id, Zlg_Id_Izvor, Zlg_Id_Ponor, Zpren_Red_Br, "
                "Zpren_Br_Dok, Zpren_Datum) VALUES (1, ?, ?, ?, ?, ?)") +
              (pg ? s(" RETURNING Zpren_Id") : QString()));
    st.prepare(
        s("INSERT INTO Stv_Pren (Zpren_Id, Rob_Id, Por_Id, Spren_Red_Br, Spren_Kolicina, "
          "Spren_Pros_Cena, Spren_Prod_Cena, Spren_Prod_Cena_VP) VALUES (?, ?, 4, ?, ?, "
          "99.99, 0, 0)"));
    // Years run from the oldest to the current one, and days rise with i inside a year. Ids
    // therefore grow with the date, which the one-by-one posting relies on to find the next
    // transfers by id alone.
    for (int g = 0; g < kGodinaRegistra; ++g)
        for (int i = 0; i < kPoGodini; ++i) {
            // With godina 2030, g = 0 gives 2021 and g = 9 gives 2030.
            const int god = godina - kGodinaRegistra + 1 + g;
            // Integer division spreads the transfers over the year: of 5,000, i = 0 falls on 1
            // January and i = 4999 on day offset 363, so none spills into the next year. The
            // document number for i = 0 in 2030 is 0001/30.
            const QVariant v[] = {
                izvor, ponor, i + 1, s("%1/%2").arg(i + 1, 4, 10, QLatin1Char('0')).arg(god % 100),
                Dijalekt::zaVezivanje(
                    m, QDateTime(QDate(god, 1, 1).addDays(i * 364 / kPoGodini), QTime(0, 0)))};
            for (int k = 0; k < 5; ++k) z.bindValue(k, v[k]);
            // On PostgreSQL the query must be stepped onto the returned row before its id can be
            // read.
            if (!z.exec() || (pg && !z.next())) throw Greska(s("Bench"), s("INSERT prenosnice"));
            const int id = pg ? z.value(0).toInt() : z.lastInsertId().toInt();
            z.finish();
            for (int k = 0; k < 2; ++k) {
                // Lines walk through the articles in pairs: with 200 articles transfer 0 takes the
                // first two, transfer 1 the next two, and transfer 100 starts over. Quantities
                // cycle through 1.333, 1.583, 1.833 and 2.083.
                const QVariant w[] = {id, robe[size_t((i * 2 + k) % kRobaRegistra)], k + 1,
                                      1.333 + (i % 4) * 0.25};
                for (int c = 0; c < 4; ++c) st.bindValue(c, w[c]);
                if (!st.exec()) throw Greska(s("Bench"), s("INSERT stavke"));
            }
        }
    t.Potvrdi();
    // Statistics are refreshed once the rows are committed, so the planner works from the real
    // table sizes in the register's query and in the raw one.
    Sql::izvrsi(db, s("ANALYZE"));
}

// The list the register reads, as one raw query of the same columns.
int siroviSpisak(const QSqlDatabase& db, const QDate& od, const QDate& doDana) {
    QSqlQuery q(db);
    // The left joins keep transfers whose warehouse or collective document is NULL, as it is for
    // the rows filled above, and COALESCE turns the sum of a transfer without lines into 0.
    q.prepare(
        s("SELECT z.*, li.Zlg_Naziv AS LagerIzvor, lp.Zlg_Naziv AS LagerPonor, "
          "mi.Mag_Naziv AS MagacinIzvor, mp.Mag_Naziv AS MagacinPonor, lp.Zlg_Prod_Cen, "
          "zp.Zp_Red_Br, COALESCE((SELECT SUM(sp.Spren_Kolicina * sp.Spren_Pros_Cena) FROM "
          "Stv_Pren sp WHERE sp.Zpren_Id = z.Zpren_Id), 0) AS Vrednost, "
          "COALESCE((SELECT SUM(sp.Spren_Kolicina * sp.Spren_Prod_Cena) FROM Stv_Pren sp "
          "WHERE sp.Zpren_Id = z.Zpren_Id), 0) AS Prodajna_Vrednost FROM Zag_Pren z "
          "LEFT JOIN Zag_Lag li ON li.Zlg_Id = z.Zlg_Id_Izvor LEFT JOIN Zag_Lag lp ON "
          "lp.Zlg_Id = z.Zlg_Id_Ponor LEFT JOIN Magacini mi ON mi.Mag_Id = z.Mag_Id_Izvor "
          "LEFT JOIN Magacini mp ON mp.Mag_Id = z.Mag_Id_Ponor LEFT JOIN Zbirna_Prenosnica "
          "zp ON zp.Zp_Id = z.Zp_Id WHERE z.Kom_Id = 1 AND z.Zpren_Datum >= ? AND "
          "z.Zpren_Datum < ? ORDER BY z.Zpren_Datum, z.Zpren_Red_Br, z.Zpren_Id"));
    const auto m = Dijalekt::motor(db);
    q.bindValue(0, Dijalekt::zaVezivanje(m, od.startOfDay()));
    // The upper bound is the midnight after doDana and is exclusive, so the whole last day counts:
    // for 31 December it is 1 January of the next year.
    q.bindValue(1, Dijalekt::zaVezivanje(m, doDana.addDays(1).startOfDay()));
    if (!q.exec()) throw Greska(s("Bench"), s("sirovi spisak"));
    int n = 0;
    while (q.next()) ++n;
    return n;
}

}  // namespace

// Returns false on an exception or when the posted counts are not as expected. The time ratios are
// printed and do not influence the result.
bool izmeriRegistarPrenosnica(const char* motor,
                              const std::function<QString(const char*)>& novaBaza) {
    try {
        OdgovorDa da;
        // The handler is a local object held by address, so both ways out of the function set it
        // back to nullptr.
        Poruke::postaviRukovaocaPorukama(&da);
        modBaza::otvori(QString::fromLatin1(modBaza::kCnBaza), novaBaza("registar_prenosnica"));
        // The filled rows carry Kom_Id 1, the same value the raw query filters on.
        sesija().lngKomId = 1;
        sesija().lngKorId = 1;
        const int godina = QDate::currentDate().year();
        napuniRegistar(modBaza::cnBaza(), godina);
        const QDate od(godina, 1, 1), doDana(godina, 12, 31);

        QElapsedTimer tm;
        tm.start();
        // The opening time covers both the construction of the form and Show(); the refresh below
        // times Ucitaj() alone.
        F_Prenosnica_Lista f;
        f.Show();
        const double otvaranje = double(tm.nsecsElapsed()) / 1e9;
        tm.restart();
        f.Ucitaj();
        const double osvezavanje = double(tm.nsecsElapsed()) / 1e9;
        const int redova = f.brojRedova();
        tm.restart();
        const int sirovo = siroviSpisak(modBaza::cnBaza(), od, doDana);
        const double upit = double(tm.nsecsElapsed()) / 1e9;
        // Times are comparable only over the same rows, so both lists must hold exactly one year
        // before anything is printed.
        if (redova != kPoGodini || sirovo != kPoGodini)
            throw Greska(s("Bench"), s("spisak se razlikuje"));
        std::printf("%s: registar prenosnica, %d godina x %d\n", motor, kGodinaRegistra, kPoGodini);
        std::printf(
            "  otvaranje %8.3f s, osvezavanje %8.3f s, sirov upit %8.3f s: odnos %.2f "
            "i %.2f\n",
            otvaranje, osvezavanje, upit, otvaranje / upit, osvezavanje / upit);

        // 1,000 listed transfers posted from the register, against the same posted directly.
        const QDate doKnjizenja = od.addDays(kZaKnjizenje * 364 / kPoGodini - 1);
        // At full size the last day is offset 1000 * 364 / 5000 - 1 = 71. That takes in i = 0 to
        // 989, so 990 transfers are listed, and the count is therefore read back from the
        // register.
        f.selekcija.doDana = doKnjizenja;
        f.Ucitaj();
        const int za = f.brojRedova();
        tm.restart();
        f.KnjizenjeSvihURobno();
        const double sve = double(tm.nsecsElapsed()) / 1e9;
        // The first id of the current year. The register has posted the za transfers starting
        // here, so the next unposted one is at prvi + za.
        const QVariant prvi = Sql::skalar(
            modBaza::cnBaza(), s("SELECT MIN(Zpren_Id) FROM Zag_Pren WHERE Zpren_Datum >= :d"),
            {{s("d"), Dijalekt::zaVezivanje(Dijalekt::motor(modBaza::cnBaza()), od.startOfDay())}});
        const int proknjizeno =
            Sql::skalar(modBaza::cnBaza(),
                        s("SELECT COUNT(*) FROM Zag_Pren WHERE Zpren_Proknjizeno_Rob <> 0"))
                .toInt();
        // The next ones of the year, posted one by one.
        tm.restart();
        // Same number of transfers as the register posted: with za = 990 these are ids prvi + 990
        // to prvi + 1979. Twice za must fit into one year's transfers.
        for (int i = 0; i < za; ++i) {
            int id = prvi.toInt() + za + i;
            clsPrenosnica().Proknjizi(id, true, true);
        }
        const double direktno = double(tm.nsecsElapsed()) / 1e9;
        std::printf(
            "  knjizenje SVIH (%d, proknjizeno %d) %8.3f s, clsPrenosnica %8.3f s: "
            "odnos %.2f\n",
            za, proknjizeno, sve, direktno, sve / direktno);
        Poruke::postaviRukovaocaPorukama(nullptr);
        // Exactly za must be posted after the register and 2 * za after the direct run, for
        // example 990 and 1980. A transfer that stayed unposted on either side shows up here.
        return proknjizeno == za &&
               Sql::skalar(modBaza::cnBaza(), s("SELECT COUNT(*) FROM Zag_Pren WHERE "
                                                "Zpren_Proknjizeno_Rob <> 0"))
                       .toInt() == 2 * za;
    } catch (const std::exception& e) {
        Poruke::postaviRukovaocaPorukama(nullptr);
        std::fprintf(stderr, "%s: %s\n", motor, e.what());
        return false;
    }
}

}  // namespace zorel::bench
