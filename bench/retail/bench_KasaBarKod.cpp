// The cash-register screen: a receipt rung up by 50 barcodes typed into the barcode box, in a
// firm of 50,000 articles (half of them found by an extra barcode), each at its one retail
// location; against the raw look-ups and line writes of the same rows (the article by barcode,
// its location and price, the line inserted and the total written; goal: within 3 times). Both
// receipts' lines and totals are compared.
#include "bench/SiroviUpisi.h"
#include "bench/ledger/Priprema.h"
#include "data/Sesija.h"
#include "data/Transakcija.h"
#include "retail/kasa/F_Kasa_Bar_Kod.h"

#include <QLineEdit>
#include <QSqlQuery>
#include <cmath>
#include <cstdio>

namespace zorel::bench {
namespace {

const int kArtikalaBarKoda = velicina(50000, 100);
constexpr int kOtkucanih = 50;
const int kKrugovaBarKoda = velicina(5, 1);

QString barKodKase(int i) { return s("860%1").arg(i, 9, 10, QLatin1Char('0')); }

// The articles, every second one known by an extra barcode, each at the shop's location.
int artikliBarKoda(const QSqlDatabase& db) {
    Transakcija t(db);
    const int zlg = Sql::skalar(db, s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, "
                                      "Zlg_Aktivan, Zlg_Lokalni, Zlg_Maloprodaja, Zlg_Prod_Cen) "
                                      "VALUES (1, 1, 'Prodavnica', -1, -1, -1, -1) "
                                      "RETURNING Zlg_Id"))
                        .toInt();
    {
        VisestrukiUpis u(db, s("Roba"),
                         {s("Kom_Id"), s("Tr_Id"), s("Por_Id"), s("Jm_Id"), s("Rob_Sifra"),
                          s("Rob_NAZIV"), s("Rob_Cena"), s("Rob_Bar_Kod")});
        for (int i = 0; i < kArtikalaBarKoda; ++i)
            u.dodaj({1, 13, 4, 750, s("%1").arg(i + 1, 6, 10, QLatin1Char('0')),
                     s("Artikal %1").arg(i), 99.99,
                     i % 2 == 0 ? QVariant(barKodKase(i)) : QVariant()});
        u.zavrsi();
    }
    Sql::izvrsi(db, s("INSERT INTO Bar_Kodovi (Rob_Id, Bk_Kod) SELECT Rob_Id, '860' || "
                      "SUBSTR(Rob_Sifra, 1, 6) FROM Roba WHERE Rob_Bar_Kod IS NULL"));
    Sql::izvrsi(db,
                s("INSERT INTO Stv_Lag (Zlg_Id, Rob_Id, Slg_Kol_Ul, Slg_Kol_Izl, Slg_Pros_Cen, "
                  "Slg_Prod_Cen, Slg_Nab_Vred_Ul, Slg_Nab_Vred_Izl, Slg_Prod_Vred_Ul, "
                  "Slg_Prod_Vred_Izl) SELECT :z, Rob_Id, 1000, 0, 50, 99.99, 50000, 0, 99990, 0 "
                  "FROM Roba"),
                {{s("z"), zlg}});
    t.Potvrdi();
    return zlg;
}

// The code typed for the k-th line: the article's barcode, or its extra one.
QString kodKase(int k) {
    const int i = (k * 997) % kArtikalaBarKoda;
    return i % 2 == 0 ? barKodKase(i) : s("860%1").arg(i + 1, 6, 10, QLatin1Char('0'));
}

// The same rows raw: the header, then per code the article, its position and the line, the
// total written after each line, a transaction each (on SQLite on the library's interface, on
// PostgreSQL the writes pipelined with the commit). Its ordinal stays out of the numbering
// (below 1).
double sirovRacun(const QSqlDatabase& db, int redBr, int& zimId) {
    enum { kZaglavlje, kRoba, kPozicija, kUpis, kUkupno };
    SiroviUpisi u(
        db, {"INSERT INTO Zim_Rac (Kom_Id, Zim_Red_Br, Zim_Br_Dok, Zim_Datum, Zim_Vrednost, "
             "Smr_Id) VALUES (1, ?, 'S', CURRENT_TIMESTAMP, 0, 1) RETURNING Zim_Id",
             "SELECT Rob_Id FROM Roba WHERE Rob_Bar_Kod = ? UNION SELECT Rob_Id FROM Bar_Kodovi "
             "WHERE Bk_Kod = ?",
             "SELECT s.Zlg_Id, s.Slg_Prod_Cen, r.Por_Id FROM Stv_Lag s JOIN Zag_Lag l ON l.Zlg_Id "
             "= s.Zlg_Id JOIN Roba r ON r.Rob_Id = s.Rob_Id WHERE s.Rob_Id = ? AND l.Zlg_Lokalni "
             "<> 0",
             "INSERT INTO Sim_Rac (Zim_Id, Rob_Id, Zlg_Id, Por_Id, Sim_Red_Br, Sim_Kolicina, "
             "Sim_Prod_Cen, Sim_Prod_Cen_Bez_Popusta, Sim_Popust, Sim_Vrednost) VALUES (?, ?, ?, "
             "?, ?, 1, ?, ?, 0, ?)",
             "UPDATE Zim_Rac SET Zim_Vrednost = (SELECT SUM(Sim_Vrednost) FROM Sim_Rac WHERE "
             "Zim_Id = ?) WHERE Zim_Id = ?"});
    QElapsedTimer tm;
    tm.start();
    u.zapocni();
    zimId = u.vrednost(kZaglavlje, {redBr}).toInt();
    u.potvrdi();
    for (int k = 0; k < kOtkucanih; ++k) {
        u.zapocni();
        const auto roba = u.citaj(kRoba, {kodKase(k), kodKase(k)}, 1);
        if (roba.empty()) return -1;
        const int robId = roba[0][0].toInt();
        const auto poz = u.citaj(kPozicija, {robId}, 3);
        if (poz.empty()) return -1;
        const double cena = poz[0][1].toDouble();
        u.upisi(kUpis, {zimId, robId, poz[0][0], poz[0][2], k + 1, cena, cena, cena});
        u.upisi(kUkupno, {zimId, zimId});
        u.potvrdi();
    }
    return sekundi(tm);
}

}  // namespace

bool meriKasuBarKod(const Motor& m) {
    QSqlDatabase db = otvoriGlavnu(m, "kasa_bar_kod");
    BrojacPoruka poruke;
    artikliBarKoda(db);
    Sesija& ses = sesija();
    ses.strTipKase.clear();
    ses.strPretragaRobe = s("BAR KOD");
    std::vector<double> nase, sirovo;
    bool isto = true;
    for (int krug = 0; krug < kKrugovaBarKoda && isto; ++krug) {
        F_Kasa_Bar_Kod f;
        f.Ucitaj();
        QElapsedTimer tm;
        tm.start();
        for (int k = 0; k < kOtkucanih; ++k) {
            f.kutija(1)->setText(kodKase(k));
            f.Unos(1);
        }
        nase.push_back(sekundi(tm));
        int zimSirov = 0;
        sirovo.push_back(sirovRacun(db, -1 - krug, zimSirov));
        const auto zbir = [&](int zimId) {
            return Sql::skalar(db,
                               s("SELECT COUNT(*) * 1000000 + SUM(Sim_Vrednost) FROM "
                                 "Sim_Rac WHERE Zim_Id = :z"),
                               {{s("z"), zimId}})
                .toDouble();
        };
        isto = f.Zim_Id > 0 && sirovo.back() > 0 &&
               std::fabs(zbir(f.Zim_Id) - zbir(zimSirov)) < 0.005 &&
               f.rsStavke.RecordCount() == kOtkucanih;
    }
    ses.strPretragaRobe.clear();
    zatvoriGlavnu(db);
    std::printf(
        "%s: racun od %d bar-kodova medju %d artikala: %.4f s; sirovo %.4f s: odnos %.2f "
        "(cilj <= 3)%s\n",
        m.ime, kOtkucanih, kArtikalaBarKoda, medijana(nase), medijana(sirovo),
        medijana(nase) / medijana(sirovo), isto ? "" : " RAZLIKUJE SE");
    return isto && poruke.broj == 0;
}

}  // namespace zorel::bench
