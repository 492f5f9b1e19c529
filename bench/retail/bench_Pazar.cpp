// The daily takings built from the retail invoices. A year: 30,000 posted receipts of five
// lines (150,000 lines over two article types and two rates) paid in cash and by card over 365
// days, rebuilt day by day through clsPazar::NapraviPazar (each day its own transaction), against
// the same reads and writes raw in one transaction (on SQLite on the library's interface, on
// PostgreSQL the writes pipelined with the reads that follow them). A day: 2,000
// receipts whose takings stand, one more receipt posted and the day rebuilt, against the same
// raw. The median of three runs of the year and five of the day (goal: within 3 times). The
// same day's takings built anew: meriPazarDana.
#include "bench/Merenja.h"
#include "bench/SiroviUpisi.h"
#include "bench/ledger/Priprema.h"
#include "core/Zaokruzi.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "retail/pazari/clsPazar.h"

#include <QDateTime>
#include <QSqlQuery>

#include <cstdio>
#include <map>
#include <vector>

namespace zorel::bench {
namespace {

constexpr int kGodinaPazara = 2025;
const int kRacunaGodine = velicina(30000, 100), kRacunaDana = velicina(2000, 20);
constexpr int kStavkiRacuna = 5;
const QDate kDanPazara(kGodinaPazara + 1, 3, 15);

struct PodaciPazara {
    int lager = 0, sledeciZim = 1, redBr = 1;
    int artikli[2] = {0, 0};
};

QDateTime ponocPazara(const QDate& d) { return QDateTime(d, QTime(0, 0)); }

// `n` posted receipts of the day, five lines each: value shared 60 % cash, 40 % card.
void dodajRacune(const QSqlDatabase& db, PodaciPazara& p, const std::function<QDate(int)>& dan,
                 int n) {
    VisestrukiUpis z(db, s("Zim_Rac"),
                     {s("Zim_Id"), s("Kom_Id"), s("Smr_Id"), s("Zim_Red_Br"), s("Zim_Datum"),
                      s("Zim_Vrednost"), s("Zim_Proknjizeno")});
    VisestrukiUpis st(db, s("Sim_Rac"),
                      {s("Zim_Id"), s("Zlg_Id"), s("Rob_Id"), s("Por_Id"), s("Sim_Kolicina"),
                       s("Sim_Pros_Cen"), s("Sim_Prod_Cen"), s("Sim_Vrednost")});
    VisestrukiUpis pl(db, s("Zim_Rac_Placanja"), {s("Zim_Id"), s("Npl_Id"), s("Zrp_Iznos")});
    // The headers first: the lines and payments refer to them.
    std::vector<std::vector<QVariant>> stavke, placanja;
    for (int i = 0; i < n; ++i) {
        const int zim = p.sledeciZim++;
        double vrednost = 0;
        for (int k = 0; k < kStavkiRacuna; ++k) {
            const double kol = 1 + (i + k) % 7 * 0.333, cena = 10 + (i * 7 + k) % 90 + 0.99;
            vrednost += kol * cena;
            stavke.push_back({zim, p.lager, p.artikli[k % 2], (k / 2) % 2 ? 5 : 4, kol, cena * 0.6,
                              cena, kol * cena});
        }
        z.dodaj({zim, 1, 1, p.redBr++, ponocPazara(dan(i)), vrednost, -1});
        placanja.push_back({zim, 4, vrednost * 0.6});
        placanja.push_back({zim, 3, vrednost * 0.4});
    }
    z.zavrsi();
    for (const auto& r : stavke) st.dodaj(r);
    for (const auto& r : placanja) pl.dodaj(r);
    st.zavrsi();
    pl.zavrsi();
    Dijalekt::uskladiIdentitet(db, s("Zim_Rac"), s("Zim_Id"));
}

PodaciPazara pripremiPazar(const QSqlDatabase& db) {
    PodaciPazara p;
    p.lager = Sql::skalar(db, s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Naziv, Zlg_Maloprodaja, "
                                "Zlg_Aktivan) VALUES (1, 'Prodavnica', -1, -1) RETURNING Zlg_Id"))
                  .toInt();
    for (int k = 0; k < 2; ++k)
        p.artikli[k] = Sql::skalar(db,
                                   s("INSERT INTO Roba (Kom_Id, Por_Id, Tr_Id, Rob_Sifra, "
                                     "Rob_NAZIV) VALUES (1, 4, :t, :s, :s) RETURNING Rob_Id"),
                                   {{s("t"), k ? 1 : 13}, {s("s"), QString::number(k)}})
                           .toInt();
    Transakcija t(db);
    dodajRacune(
        db, p, [](int i) { return QDate(kGodinaPazara, 1, 1).addDays(i % 365); }, kRacunaGodine);
    dodajRacune(
        db, p, [](int) { return kDanPazara; }, kRacunaDana);
    t.Potvrdi();
    return p;
}

double zbirPazara(const QSqlDatabase& db) {
    return Sql::skalar(db, s("SELECT COALESCE(SUM(Paz_Vrednost), 0) FROM Pazar WHERE "
                             "Paz_Za_Uplatu = 0"))
        .toDouble();
}

// The builder's reads and writes for the days, raw, in one transaction: the refusal's check,
// the groups and their amounts by method, the day's rows, then per amount the row found
// changed, or the next ordinal read, the row added with its collecting row looked up (and added
// when missing), and the advance reads.
double sirovoPazar(const QSqlDatabase& db, const std::vector<QDate>& dani) {
    enum {
        kProknjizen,
        kIznosi,
        kRedovi,
        kMaks,
        kDodaj,
        kZbirni,
        kDodajZbirni,
        kIzmeni,
        kAvansi,
        kRacuniAvansa
    };
    SiroviUpisi u(
        db,
        {"SELECT 1 FROM Pazar WHERE Kom_Id = 1 AND Paz_Proknjizeno_Fin <> 0 AND Paz_Datum >= ? AND "
         "Paz_Datum < ?",
         "SELECT r.Tr_Id, s.Zlg_Id, s.Por_Id, z.Smr_Id, pl.Npl_Id, SUM(s.Sim_Vrednost * "
         "pl.Zrp_Iznos / z.Zim_Vrednost), SUM(s.Sim_Kolicina * s.Sim_Pros_Cen * pl.Zrp_Iznos / "
         "z.Zim_Vrednost) FROM Sim_Rac s JOIN Zim_Rac z ON z.Zim_Id = s.Zim_Id JOIN Roba r ON "
         "r.Rob_Id = s.Rob_Id JOIN Zim_Rac_Placanja pl ON pl.Zim_Id = z.Zim_Id WHERE z.Kom_Id = 1 "
         "AND z.Zim_Datum >= ? AND z.Zim_Datum < ? AND z.Zim_Proknjizeno <> 0 AND z.Zim_Vrednost "
         "<> 0 GROUP BY r.Tr_Id, s.Zlg_Id, s.Por_Id, z.Smr_Id, pl.Npl_Id",
         "SELECT Paz_Id, Tr_Id, Zlg_Id, Por_Id, Smr_Id, Npl_Id FROM Pazar WHERE Kom_Id = 1 AND "
         "Paz_Za_Uplatu = 0 AND Paz_Datum >= ? AND Paz_Datum < ?",
         "SELECT MAX(Paz_Red_Br) FROM Pazar WHERE Kom_Id = 1 AND Paz_Datum >= ? AND Paz_Datum < ?",
         "INSERT INTO Pazar (Kom_Id, Zlg_Id, Npl_Id, Tr_Id, Por_Id, Smr_Id, Paz_Red_Br, Paz_Datum, "
         "Paz_Nabavna_Vrednost, Paz_Vrednost, Paz_Kontrolni_Broj, Paz_Iz_Racuna) VALUES (1, ?, ?, "
         "?, ?, ?, ?, ?, ?, ?, '', -1)",
         "SELECT Paz_Id FROM Pazar WHERE Kom_Id = 1 AND Zlg_Id = ? AND Npl_Id = ? AND Tr_Id = ? "
         "AND Por_Id = ? AND Paz_Za_Uplatu <> 0 AND Paz_Datum >= ? AND Paz_Datum < ?",
         "INSERT INTO Pazar (Kom_Id, Zlg_Id, Npl_Id, Tr_Id, Por_Id, Paz_Red_Br, Paz_Datum, "
         "Paz_Vrednost, Paz_Kontrolni_Broj, Paz_Za_Uplatu) VALUES (1, ?, ?, ?, ?, 0, ?, 0, '', -1)",
         "UPDATE Pazar SET Paz_Nabavna_Vrednost = ?, Paz_Vrednost = ?, Paz_Iz_Racuna = -1 WHERE "
         "Paz_Id = ?",
         "SELECT Paz_Id FROM Pazar WHERE Kom_Id = 1 AND Paz_Proknjizeno_Fin = 0 AND Smr_Id = 6 AND "
         "Paz_Datum >= ? AND Paz_Datum < ?",
         "SELECT z.Zim_Id, a.Por_Id, SUM(a.Zima_Iznos) FROM Zim_Rac z JOIN Zim_Avansi a ON "
         "a.Zim_Id = z.Zim_Id WHERE z.Kom_Id = 1 AND z.Zim_Datum >= ? AND z.Zim_Datum < ? GROUP "
         "BY z.Zim_Id, a.Por_Id"});
    QElapsedTimer tm;
    tm.start();
    u.zapocni();
    for (const QDate& d : dani) {
        const QVariant od = ponocPazara(d), do_ = ponocPazara(d.addDays(1));
        if (!u.citaj(kProknjizen, {od, do_}, 1).empty()) continue;
        std::map<std::vector<int>, int> postoje;
        for (const auto& r : u.citaj(kRedovi, {od, do_}, 6))
            postoje[{r[1].toInt(), r[2].toInt(), r[3].toInt(), r[4].toInt(), r[5].toInt()}] =
                r[0].toInt();
        const QVariant g0 = ponocPazara(QDate(d.year(), 1, 1)),
                       g1 = ponocPazara(QDate(d.year() + 1, 1, 1));
        for (const auto& r : u.citaj(kIznosi, {od, do_}, 7)) {
            const std::vector<int> kljuc{r[0].toInt(), r[1].toInt(), r[2].toInt(), r[3].toInt(),
                                         r[4].toInt()};
            const double iznos = ZaokruziNaParno(r[5].toDouble(), 2),
                         nabavni = ZaokruziNaParno(r[6].toDouble(), 2);
            const auto p = postoje.find(kljuc);
            if (p != postoje.end()) {
                u.upisi(kIzmeni, {nabavni, iznos, p->second});
                continue;
            }
            // The highest ordinal of the day's own year: the numbering's scope.
            const QVariant maks = u.vrednost(kMaks, {g0, g1});
            const int rb = maks.isNull() ? 1 : maks.toInt() + 1;
            const int tr = kljuc[0], zlg = kljuc[1], por = kljuc[2], smr = kljuc[3], npl = kljuc[4];
            u.upisi(kDodaj, {zlg, npl, tr, por, smr, rb, od, nabavni, iznos});
            if (u.citaj(kZbirni, {zlg, npl, tr, por, g0, g1}, 1).empty())
                u.upisi(kDodajZbirni, {zlg, npl, tr, por, g0});
        }
        u.citaj(kAvansi, {od, do_}, 1);
        u.citaj(kRacuniAvansa, {od, do_}, 3);
    }
    u.potvrdi();
    return sekundi(tm);
}

}  // namespace

bool meriPazar(const Motor& m) {
    BrojacPoruka poruke;
    QSqlDatabase db = otvoriGlavnu(m, "pazar");
    PodaciPazara p = pripremiPazar(db);
    analiziraj(db);
    std::vector<QDate> godina;
    for (int d = 0; d < 365; ++d) godina.push_back(QDate(kGodinaPazara, 1, 1).addDays(d));
    const auto isprazni = [&] { Sql::izvrsi(db, s("DELETE FROM Pazar")); };
    std::vector<double> nase, raw;
    double zbirNas = 0, zbirRaw = 0;
    bool ok = true;
    for (int krug = 0; krug < 3 && ok; ++krug) {
        isprazni();
        QElapsedTimer tm;
        tm.start();
        for (const QDate& d : godina) ok = !clsPazar().NapraviPazar(d) && ok;
        nase.push_back(sekundi(tm));
        zbirNas = zbirPazara(db);
        isprazni();
        raw.push_back(sirovoPazar(db, godina));
        zbirRaw = zbirPazara(db);
    }
    // One day whose takings stand, rebuilt after one more receipt is posted.
    std::vector<double> nasDan, rawDan;
    isprazni();
    ok = ok && !clsPazar().NapraviPazar(kDanPazara);
    for (int krug = 0; krug < 5 && ok; ++krug) {
        {
            Transakcija t(db);
            dodajRacune(
                db, p, [](int) { return kDanPazara; }, 1);
            t.Potvrdi();
        }
        QElapsedTimer tm;
        tm.start();
        ok = !clsPazar().NapraviPazar(kDanPazara);
        nasDan.push_back(sekundi(tm));
        {
            Transakcija t(db);
            dodajRacune(
                db, p, [](int) { return kDanPazara; }, 1);
            t.Potvrdi();
        }
        rawDan.push_back(sirovoPazar(db, {kDanPazara}));
    }
    zatvoriGlavnu(db);
    if (!ok || std::fabs(zbirNas - zbirRaw) > 0.005 * 365 * 8) {
        std::fprintf(stderr, "%s: pazar nije napravljen (%d poruka, %.2f / %.2f)\n", m.ime,
                     poruke.broj, zbirNas, zbirRaw);
        return false;
    }
    const double a = medijana(nase), b = medijana(raw), c = medijana(nasDan), d = medijana(rawDan);
    std::printf(
        "%s: osvezi pazar za godinu (365 dana, %d racuna, %d stavki): %.4f s, sirovo %.4f s, "
        "odnos %.2f (cilj <= 3)\n",
        m.ime, kRacunaGodine, kRacunaGodine * kStavkiRacuna, a, b, a / b);
    std::printf(
        "%s: pazar jednog dana od %d racuna posle knjizenja: %.4f s, sirovo %.4f s, odnos %.2f "
        "(cilj <= 3)\n",
        m.ime, kRacunaDana, c, d, c / d);
    return true;
}

// A day of 2,000 posted receipts whose takings are built anew (none stand yet), in the year's
// data: clsPazar::NapraviPazar against the same reads and writes raw. The median of five runs
// (goal: within 3 times).
bool meriPazarDana(const Motor& m) {
    BrojacPoruka poruke;
    QSqlDatabase db = otvoriGlavnu(m, "pazar_dana");
    pripremiPazar(db);
    analiziraj(db);
    const auto isprazni = [&] { Sql::izvrsi(db, s("DELETE FROM Pazar")); };
    std::vector<double> nase, raw;
    double zbirNas = 0, zbirRaw = 0;
    bool ok = true;
    for (int krug = 0; krug < 5 && ok; ++krug) {
        isprazni();
        QElapsedTimer tm;
        tm.start();
        ok = !clsPazar().NapraviPazar(kDanPazara);
        nase.push_back(sekundi(tm));
        zbirNas = zbirPazara(db);
        isprazni();
        raw.push_back(sirovoPazar(db, {kDanPazara}));
        zbirRaw = zbirPazara(db);
    }
    zatvoriGlavnu(db);
    // The builder rounds each receipt's share, the raw side the day's sums: half a cent a receipt.
    if (!ok || zbirNas <= 0 || std::fabs(zbirNas - zbirRaw) > 0.005 * kRacunaDana) {
        std::fprintf(stderr, "%s: pazar dana nije napravljen (%d poruka, %.2f / %.2f)\n", m.ime,
                     poruke.broj, zbirNas, zbirRaw);
        return false;
    }
    const double a = medijana(nase), b = medijana(raw);
    std::printf(
        "%s: pazar dana napravljen iz %d racuna: %.4f s, sirovo %.4f s, odnos %.2f (cilj <= 3)\n",
        m.ime, kRacunaDana, a, b, a / b);
    return true;
}

}  // namespace zorel::bench
