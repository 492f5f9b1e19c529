/*
 * Fills a database with generated firms, vouchers, levellings and invoices, and keeps their size
 * and the figures to measure in a table beside them. Control enters at agencija, which reads that
 * table back or calls generisi to write everything in one transaction. A Raspored computes ids
 * from firm, year and number, so headers and lines agree without reading ids back, and Podaci
 * gathers its figures while the rows are drawn. Each BrziUpis has to be finished before another is
 * opened or a query is run, because on PostgreSQL it keeps the connection in COPY.
 */
#include "bench/agency/Agencija.h"

#include "bench/Merenja.h"
#include "bench/agency/BrziUpis.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/RecordSet.h"
#include "data/Sql.h"
#include "data/Transakcija.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>

#include <cmath>
#include <functional>
#include <map>
#include <random>
#include <type_traits>
#include <vector>
#include "data/Tekst.h"

namespace zorel::bench {
namespace {

const char* const kReci[] = {"Marko",   "Promet",    "Trgovina", "Gradnja", "Servis",    "Agro",
                             "Elektro", "Transport", "Market",   "Pekara",  "Stolarija", "Auto"};
const char* const kRoba[] = {"Mleko", "Hleb",  "Sok",    "Kafa", "Caj",      "Secer", "Brasno",
                             "Ulje",  "Sapun", "Deterd", "Keks", "Cokolada", "Voda",  "Pivo"};
constexpr int kPartnerskih = 5;  // the first accounts of a chart keep partner analytics
// An index into the chart, not an id: accounts 0 to 4 take partners, so 5 is the first one
// without, and konto sends a fifth of its draws there.
constexpr int kKontoKartice = kPartnerskih;

int sledeciId(const QSqlDatabase& db, const char* tabela, const char* kolona) {
    return Sql::skalar(db, s("SELECT COALESCE(MAX(") + s(kolona) + s("), 0) FROM ") + s(tabela))
               .toInt() +
           1;
}

// A code unique over the whole table in at most five characters.
QString sifra(int i) { return QString::number(i, 36).toUpper(); }

QDateTime dan(int godina, int uGodini, int od) {
    // The product is taken in 64 bits and before the division: number 500 of 1000 lands 182 days
    // after 1 January. While uGodini is below od at most 364 days are added, so the date stays in
    // its year.
    return QDateTime(QDate(godina, 1, 1).addDays(qint64(uGodini) * 365 / od), QTime(0, 0));
}

// The first id of each generated table and where a firm's, a year's rows begin.
struct Raspored {
    // The id ranges are contiguous and sized by v, so it has to be the size the rows are written
    // with. With the default size nalog(1, 2, 3) is zkn + (1 * 5 + 2) * 1000 + 3, that is zkn +
    // 7003.
    Velicina v;
    int pl = 0, kom = 0, kon = 0, zlg = 0, rob = 0, zkn = 0, zniv = 0, zir = 0, zur = 0;
    int prvaGodina() const { return kPoslednjaGodina - v.godine + 1; }
    // A firm takes partnera + 1 ids, its own legal entity first and its partners after it, so
    // partner(f, 0) is plFirme(f) + 1.
    int plFirme(int f) const { return pl + f * (v.partnera + 1); }
    int partner(int f, int i) const { return plFirme(f) + 1 + i; }
    int konto(int f, int k) const { return kon + f * kKonta + k; }
    int roba(int f, int a) const { return rob + f * v.artikala + a; }
    int nalog(int f, int g, int n) const { return zkn + (f * v.godine + g) * v.naloga + n; }
    int dokument(int f, int g, int d) const { return zniv + (f * v.godine + g) * v.dokumenata + d; }
    int racun(int f, int g, int n) const { return zir + (f * v.godine + g) * v.racuna + n; }
    int ulazni(int f, int g, int n) const { return zur + (f * v.godine + g) * v.ulaznih + n; }
};

void maticni(const QSqlDatabase& db, const Raspored& r) {
    const Velicina& v = r.v;
    {
        BrziUpis pl(db, s("Pravna_Lica"),
                    {s("Pl_Id"), s("Pl_Sifra"), s("Pl_Naziv"), s("Pl_PIB"), s("Pl_Povezano_PL")});
        // The seed is fixed, so a rerun of the program draws the same names and numbers. One more
        // draw in the loop would shift all that follow it.
        std::mt19937 g(20261217u);
        for (int f = 0; f < v.firme; ++f) {
            // The code is the id in base 36: 50200 becomes 12QG, and five characters last up to id
            // 60466175.
            pl.dodaj({r.plFirme(f), sifra(r.plFirme(f)), s("Firma %1 d.o.o.").arg(f + 1),
                      QString::number(100000000 + f), 0});
            for (int i = 0; i < v.partnera; ++i)
                pl.dodaj({r.partner(f, i), sifra(r.partner(f, i)),
                          s("%1 %2 d.o.o. %3")
                              .arg(s(kReci[g() % 12]), s(kReci[g() % 12]))
                              .arg(r.partner(f, i)),
                          QString::number(100000000 + int(g() % 900000000)), 0});
        }
        pl.zavrsi();
    }
    {
        BrziUpis k(db, s("Komitenti"),
                   {s("Kom_Id"), s("Pl_Id"), s("Kom_Sifra"), s("Kom_NAZIV"), s("Kom_Maticna_Firma"),
                    s("Kom_Aktivan"), s("Kom_Default")});
        for (int f = 0; f < v.firme; ++f)
            k.dodaj(
                {r.kom + f, r.plFirme(f), sifra(r.kom + f), s("Firma %1").arg(f + 1), 0, -1, 0});
        k.zavrsi();
    }
    {
        BrziUpis kk(db, s("Komitenti_Korisnici"), {s("Kom_Id"), s("Kor_Id")});
        for (int f = 0; f < v.firme; ++f) kk.dodaj({r.kom + f, 1});
        kk.zavrsi();
    }
    {
        BrziUpis k(db, s("Konta"),
                   {s("Kon_Id"), s("Kom_Id"), s("Kon_Konto"), s("Kon_Naziv"), s("Kon_Aktivan"),
                    s("Kon_Pasivan"), s("Kon_PLFL_Analitika")});
        for (int f = 0; f < v.firme; ++f)
            for (int i = 0; i < kKonta; ++i) {
                // Numbers run 1000, 1007, 1014 and so on up to 3093, so they have four digits and
                // are distinct within a chart. The firms share them and differ by Kom_Id.
                const QString konto = QString::number(1000 + i * 7);
                // Accounts 0 to 4 get -1 in the last column, and nalozi puts a partner only on
                // lines of those accounts.
                k.dodaj({r.konto(f, i), r.kom + f, konto, QString(s("Konto ") + konto), 0, 0,
                         i < kPartnerskih ? -1 : 0});
            }
        k.zavrsi();
    }
    {
        BrziUpis z(db, s("Zag_Lag"),
                   {s("Zlg_Id"), s("Kom_Id"), s("Zlg_Red_Br"), s("Zlg_Naziv"), s("Zlg_Aktivan"),
                    s("Zlg_Magacini")});
        for (int f = 0; f < v.firme; ++f) z.dodaj({r.zlg + f, r.kom + f, 1, s("Magacin"), -1, -1});
        z.zavrsi();
    }
    {
        BrziUpis ro(db, s("Roba"),
                    {s("Rob_Id"), s("Kom_Id"), s("Tr_Id"), s("Por_Id"), s("Jm_Id"), s("Rob_Sifra"),
                     s("Rob_NAZIV"), s("Rob_Cena"), s("Rob_Aktivna")});
        std::mt19937 g(20261218u);
        for (int f = 0; f < v.firme; ++f)
            for (int a = 0; a < v.artikala; ++a)
                ro.dodaj({r.roba(f, a), r.kom + f, 13, 4, 750,
                          s("%1").arg(a + 1, 6, 10, QLatin1Char('0')),
                          s("%1 %2 %3").arg(s(kRoba[g() % 14]), s(kRoba[g() % 14])).arg(a + 1),
                          double(1 + g() % 100000) / 100.0, -1});
        ro.zavrsi();
    }
}

// A line's account: a fifth on the card's account, the others spread over the chart.
int konto(std::mt19937& g) {
    // Gives an index in the chart that is never below 5, so no partner account comes from here:
    // with 300 accounts the second branch yields 6 to 299. That branch takes a second number from
    // g.
    return g() % 5 == 0 ? kKontoKartice
                        : kKontoKartice + 1 + int(g() % unsigned(kKonta - kKontoKartice - 1));
}

// The vouchers: per firm and year the first one the opening balance of 1 January, the others
// spread over the year; each of five balanced pairs of lines, the first pair's debit on a
// partner account with one of the firm's partners.
void nalozi(const QSqlDatabase& db, const Raspored& r, Podaci& p) {
    const Velicina& v = r.v;
    // Type 1 is left out because the first voucher of each year takes it. An empty list has to
    // stop the run, as the modulo by its size further down would divide by zero.
    std::vector<int> tipovi;
    for (RecordSet rs = Sql::upit(db, s("SELECT Dok_Id FROM Dokument WHERE Dok_Id > 1 ORDER BY "
                                        "Dok_Id"));
         !rs.Eof(); rs.MoveNext())
        tipovi.push_back(rs.value(0).toInt());
    if (tipovi.empty()) throw Greska(s("Bench"), s("Nema tipova dokumenata"));
    {
        BrziUpis z(db, s("Zag_Kn"),
                   {s("Zkn_Id"), s("Kom_Id"), s("Dok_Id"), s("Zkn_Red_Br"), s("Zkn_Br_Dok"),
                    s("Zkn_Dat_Dok"), s("Zkn_Dat_Knj"), s("Zkn_Proknjizeno")});
        for (int f = 0; f < v.firme; ++f)
            for (int y = 0; y < v.godine; ++y)
                for (int n = 0; n < v.naloga; ++n) {
                    const QDateTime d = dan(r.prvaGodina() + y, n, v.naloga);
                    // Voucher n = 0 gets type 1 and, through dan, 1 January. The others take the
                    // types in turn: with three types n = 3 gets tipovi[0] and n = 4 gets
                    // tipovi[1]. Numbers restart at 1 in each firm and year.
                    z.dodaj({r.nalog(f, y, n), r.kom + f,
                             n == 0 ? 1 : tipovi[size_t(n) % tipovi.size()], n + 1,
                             QString::number(n + 1), d, d, -1});
                }
        z.zavrsi();
    }
    BrziUpis st(db, s("Stv_Kn"),
                {s("Zkn_Id"), s("Skn_Red_Br"), s("Kon_Id"), s("Pl_Id"), s("Skn_Duguje"),
                 s("Skn_Potrazuje")});
    p.konKartice = r.konto(0, kKontoKartice);
    std::map<int, int> poPartneru;  // lines of the measured year by partner
    for (int f = 0; f < v.firme; ++f)
        for (int y = 0; y < v.godine; ++y) {
            // Each firm and year has a generator of its own, seeded 1002 for f = 1 and y = 2, so
            // its lines do not depend on how many were drawn before.
            std::mt19937 g(std::uint32_t(1000 * f + y));
            // The first firm's last year, the one that komId and godina in p stand for.
            const bool merena = f == 0 && y == v.godine - 1;
            // A pair makes two lines, so kStavkiNaloga must stay even: with 9 only eight lines
            // would be written, while stavkiNaloga would count nine.
            for (int n = 0; n < v.naloga; ++n)
                for (int i = 0; i < kStavkiNaloga / 2; ++i) {
                    const double iznos = double(1 + g() % 10000000) / 100.0;
                    // A braced list is evaluated from left to right, so the debit account is drawn
                    // before the credit one.
                    const int strane[2] = {i == 0 ? int(g() % kPartnerskih) : konto(g), konto(g)};
                    // Zero stands for no partner. The modulo needs partnera above zero.
                    const int pl = i == 0 ? r.partner(f, int(g() % unsigned(v.partnera))) : 0;
                    for (int strana = 0; strana < 2; ++strana) {
                        const int kon = r.konto(f, strane[strana]);
                        const bool saPartnerom = strana == 0 && pl > 0;
                        // Both lines carry the same amount, one as debit and one as credit, which
                        // balances the voucher. Pair i = 2 gives line numbers 5 and 6. The empty
                        // QVariant is written as Null.
                        st.dodaj({r.nalog(f, y, n), 2 * i + strana + 1, kon,
                                  saPartnerom ? QVariant(pl) : QVariant(),
                                  strana == 0 ? iznos : 0.0, strana == 0 ? 0.0 : iznos});
                        if (!merena) continue;
                        // Counted by line, since both sides of a pair can fall on the card's
                        // account and then add two.
                        if (kon == p.konKartice) ++p.stavkiKonta;
                        if (saPartnerom) ++poPartneru[pl];
                    }
                    if (merena) p.duguje += iznos;
                }
        }
    st.zavrsi();
    // The card of the partner with the most lines that year.
    for (const auto& [pl, n] : poPartneru)
        if (n > p.stavkiPartnera) {
            // The map goes by rising id and the comparison is strict, so of two partners with
            // equally many lines the one with the lower id stays.
            p.plKartice = pl;
            p.stavkiPartnera = n;
        }
    p.stavkiNaloga = qint64(v.firme) * v.godine * v.naloga * kStavkiNaloga;
}

// The levellings of the firm's location, their lines and the journal row of each.
void dokumenti(const QSqlDatabase& db, const Raspored& r, Podaci& p) {
    const Velicina& v = r.v;
    {
        BrziUpis z(db, s("Zag_Niv"),
                   {s("Zniv_Id"), s("Kom_Id"), s("Zlg_Id"), s("Zniv_Red_Br"), s("Zniv_Br_Dok"),
                    s("Zniv_Datum"), s("Zniv_Datum_Knjizenja"), s("Zniv_Proknjizeno_Rob")});
        for (int f = 0; f < v.firme; ++f)
            for (int y = 0; y < v.godine; ++y)
                for (int d = 0; d < v.dokumenata; ++d) {
                    const QDateTime dt = dan(r.prvaGodina() + y, d, v.dokumenata);
                    z.dodaj({r.dokument(f, y, d), r.kom + f, r.zlg + f, d + 1,
                             QString::number(d + 1), dt, dt, -1});
                }
        z.zavrsi();
    }
    {
        BrziUpis st(db, s("Stv_Niv"),
                    {s("Zniv_Id"), s("Rob_Id"), s("Sniv_Red_Br"), s("Sniv_Kolicina"),
                     s("Sniv_Stara_Cena"), s("Sniv_Nova_Cena")});
        // One generator runs through all firms and years, so unlike in nalozi a document's lines
        // depend on everything drawn before it.
        std::mt19937 g(20261219u);
        for (int f = 0; f < v.firme; ++f)
            for (int y = 0; y < v.godine; ++y)
                for (int d = 0; d < v.dokumenata; ++d)
                    for (int i = 0; i < kStavkiDokumenta; ++i) {
                        const double cena = double(100 + g() % 100000) / 100.0;
                        // The article is drawn freely and may come twice in one document; the line
                        // number tells the two apart. The old price is drawn too, not taken from
                        // Rob_Cena.
                        st.dodaj({r.dokument(f, y, d), r.roba(f, int(g() % unsigned(v.artikala))),
                                  i + 1, double(1 + g() % 100), cena, cena * 1.1});
                    }
        st.zavrsi();
    }
    BrziUpis dn(db, s("Dnevnik"),
                {s("Kom_Id"), s("Dok_Id"), s("Dnev_Red_Br"), s("Dnev_Datum"), s("Dnev_Dok"),
                 s("Dnev_Ident"), s("Dnev_Knj"), s("Kor_Id")});
    for (int f = 0; f < v.firme; ++f)
        for (int y = 0; y < v.godine; ++y)
            for (int d = 0; d < v.dokumenata; ++d)
                dn.dodaj({r.kom + f, 20, d + 1, dan(r.prvaGodina() + y, d, v.dokumenata), s("NIV"),
                          r.dokument(f, y, d), -1, 1});
    dn.zavrsi();
    p.stavkiDokumenata = qint64(v.firme) * v.godine * v.dokumenata * kStavkiDokumenta;
}

// The invoices: outgoing to the firm's partners from its location, incoming from them into it;
// each line a quantity with three decimals at a price with cents, VAT 20 % on the rebated
// value, the header the sum of its lines.
void racuni(const QSqlDatabase& db, const Raspored& r, Podaci& p) {
    const Velicina& v = r.v;
    struct Stavka {
        int rob;
        double kolicina, cena, rabat, osnovica, porez;
    };
    // Draws the lines of one invoice, four numbers from g for each, so 16 in all. Both passes of
    // pisi rely on this count being the same.
    const auto stavke = [&](std::mt19937& g, int f) {
        std::vector<Stavka> s(kStavkiRacuna);
        for (Stavka& x : s) {
            x.rob = r.roba(f, int(g() % unsigned(v.artikala)));
            x.kolicina = double(1 + g() % 9999) / 1000.0;
            x.cena = double(100 + g() % 1000000) / 100.0;
            x.rabat = double(g() % 4) * 2.5;
            // The factor 100 - rabat also turns the value into cents, ready for rounding: 2 at
            // 10.00 with 2.5 % off gives 1950, so 19.50, and the tax below is then 3.90.
            x.osnovica = std::round(x.kolicina * x.cena * (100 - x.rabat)) / 100.0;
            x.porez = std::round(x.osnovica * 20) / 100.0;
        }
        return s;
    };
    const int poslednja = v.godine - 1;
    // Headers first, each table whole, then the lines drawn again from the same seeds.
    const auto pisi = [&](int naGodinu, std::uint32_t seme, const auto& zaglavlje,
                          const auto& stavka) {
        for (int f = 0; f < v.firme; ++f)
            for (int y = 0; y < v.godine; ++y) {
                // Both passes start a firm's year from the same seed, so the pass for lines meets
                // the very invoices whose sums the pass for headers wrote.
                std::mt19937 g(std::uint32_t(seme * std::uint32_t(f) + std::uint32_t(y)));
                for (int n = 0; n < naGodinu; ++n) {
                    double vrednost = 0, porez = 0;
                    int rb = 0;
                    for (const Stavka& x : stavke(g, f)) {
                        // An empty std::function tests as false, so the caller picks the pass by
                        // leaving one of the two callbacks empty.
                        if (stavka) stavka(f, y, n, ++rb, x);
                        vrednost += x.osnovica + x.porez;
                        porez += x.porez;
                    }
                    // Drawn even when no header is written: otherwise the pass for lines would be
                    // one number behind from the second invoice on, and its lines would no longer
                    // add up to the headers.
                    const int pl = r.partner(f, int(g() % unsigned(v.partnera)));
                    if (zaglavlje) zaglavlje(f, y, n, pl, vrednost, porez);
                }
            }
    };
    using Zaglavlje = std::function<void(int, int, int, int, double, double)>;
    using StavkaRacuna = std::function<void(int, int, int, int, const Stavka&)>;
    {
        BrziUpis z(db, s("Zi_Rac"),
                   {s("Zir_Id"), s("Kom_Id"), s("Zlg_Id"), s("Pl_Id"), s("Zir_Red_Br"),
                    s("Zir_Br_Dok"), s("Zir_Datum"), s("Zir_Vrednost"), s("Zir_Porez")});
        pisi(v.racuna, 7000,
             Zaglavlje([&](int f, int y, int n, int pl, double vrednost, double porez) {
                 z.dodaj({r.racun(f, y, n), r.kom + f, r.zlg + f, pl, n + 1, QString::number(n + 1),
                          dan(r.prvaGodina() + y, n, v.racuna), vrednost, porez});
                 if (f == 0 && y == poslednja) p.vrednostRacuna += vrednost;
             }),
             StavkaRacuna());
        z.zavrsi();
        BrziUpis st(
            db, s("Si_Rac"),
            {s("Zir_Id"), s("Rob_Id"), s("Por_Id"), s("Sir_Red_Br"), s("Sir_Kolicina"),
             s("Sir_Cena"), s("Sir_Rabat"), s("Sir_Porez"), s("Sir_Vrednost"), s("Sir_Pros_Cen")});
        // The count and the seed must equal those of the header pass above.
        pisi(v.racuna, 7000, Zaglavlje(),
             StavkaRacuna([&](int f, int y, int n, int rb, const Stavka& x) {
                 // The line's value includes VAT, so the lines add up to Zir_Vrednost. The last
                 // column is 70 % of the price: 7.00 for 10.00.
                 st.dodaj({r.racun(f, y, n), x.rob, 4, rb, x.kolicina, x.cena, x.rabat, x.porez,
                           x.osnovica + x.porez, std::round(x.cena * 70) / 100.0});
             }));
        st.zavrsi();
    }
    {
        BrziUpis z(
            db, s("Zu_Rac"),
            {s("Zur_Id"), s("Kom_Id"), s("Zlg_Id"), s("Pl_Id"), s("Zur_Red_Br"), s("Zur_Br_Dok"),
             s("Zur_Datum"), s("Zur_Datum_Knjizenja"), s("Zur_Vrednost"), s("Zur_Porez")});
        pisi(v.ulaznih, 9000,
             Zaglavlje([&](int f, int y, int n, int pl, double vrednost, double porez) {
                 const QDateTime d = dan(r.prvaGodina() + y, n, v.ulaznih);
                 z.dodaj({r.ulazni(f, y, n), r.kom + f, r.zlg + f, pl, n + 1, s("U-%1").arg(n + 1),
                          d, d, vrednost, porez});
                 if (f == 0 && y == poslednja) p.vrednostUlaznih += vrednost;
             }),
             StavkaRacuna());
        z.zavrsi();
        BrziUpis st(db, s("Su_Rac"),
                    {s("Zur_Id"), s("Rob_Id"), s("Por_Id"), s("Sur_Red_Br"), s("Sur_Kolicina"),
                     s("Sur_Nab_Cen"), s("Sur_Rabat"), s("Sur_Vrednost"), s("Sur_Prod_Cen")});
        pisi(v.ulaznih, 9000, Zaglavlje(),
             StavkaRacuna([&](int f, int y, int n, int rb, const Stavka& x) {
                 // Here the line's value is without VAT, while the header's total includes it: the
                 // line of 19.50 and 3.90 tax stands as 19.50, where an outgoing one holds 23.40.
                 st.dodaj({r.ulazni(f, y, n), x.rob, 4, rb, x.kolicina, x.cena, x.rabat, x.osnovica,
                           std::round(x.cena * 150) / 100.0});
             }));
        st.zavrsi();
    }
    p.racunaGodine = v.racuna;
    p.ulaznihGodine = v.ulaznih;
    p.stavkiRacuna = qint64(v.firme) * v.godine * (v.racuna + v.ulaznih) * kStavkiRacuna;
}

}  // namespace

Podaci generisi(const QSqlDatabase& db, const Velicina& v) {
    Raspored r{v};
    // The first free ids are read before the transaction starts and counted on in memory, so
    // nothing else may insert into these tables until it is confirmed. An empty table starts at 1.
    r.pl = sledeciId(db, "Pravna_Lica", "Pl_Id");
    r.kom = sledeciId(db, "Komitenti", "Kom_Id");
    r.kon = sledeciId(db, "Konta", "Kon_Id");
    r.zlg = sledeciId(db, "Zag_Lag", "Zlg_Id");
    r.rob = sledeciId(db, "Roba", "Rob_Id");
    r.zkn = sledeciId(db, "Zag_Kn", "Zkn_Id");
    r.zniv = sledeciId(db, "Zag_Niv", "Zniv_Id");
    r.zir = sledeciId(db, "Zi_Rac", "Zir_Id");
    r.zur = sledeciId(db, "Zu_Rac", "Zur_Id");
    Podaci p;
    p.komId = r.kom;
    p.nalogaGodine = v.naloga;
    {
        Transakcija t(db);
        // The master rows go first, since the later steps refer to their ids. The table Dokument
        // is not filled here and must already hold the voucher types.
        maticni(db, r);
        nalozi(db, r, p);
        dokumenti(db, r, p);
        racuni(db, r, p);
        // Ids written explicitly do not move PostgreSQL's identity sequences, so a later insert
        // without an id could get one already in use. The list covers the nine ids read above;
        // another table filled with explicit ids needs its entry here too.
        const std::pair<const char*, const char*> identiteti[] = {
            {"Pravna_Lica", "Pl_Id"}, {"Komitenti", "Kom_Id"}, {"Konta", "Kon_Id"},
            {"Zag_Lag", "Zlg_Id"},    {"Roba", "Rob_Id"},      {"Zag_Kn", "Zkn_Id"},
            {"Zag_Niv", "Zniv_Id"},   {"Zi_Rac", "Zir_Id"},    {"Zu_Rac", "Zur_Id"}};
        for (const auto& [tabela, kolona] : identiteti)
            Dijalekt::uskladiIdentitet(db, s(tabela), s(kolona));
        t.Potvrdi();
    }
    bench::analiziraj(db);
    return p;
}

namespace {

// Each value of the size, then of the figures, handed to `f` with its name.
template <class F>
void velicinaIPodaci(Velicina& v, Podaci& p, F f) {
    // Writing and reading back both go through this list, and the names are the keys in the stored
    // table. A renamed or added entry is not found in a database filled earlier and reads as 0.
    // The members are int, double and long long, so f has to take its second argument as auto&.
    f("firme", v.firme);
    f("godine", v.godine);
    f("naloga", v.naloga);
    f("dokumenata", v.dokumenata);
    f("partnera", v.partnera);
    f("artikala", v.artikala);
    f("racuna", v.racuna);
    f("ulaznih", v.ulaznih);
    f("komId", p.komId);
    f("godina", p.godina);
    f("konKartice", p.konKartice);
    f("plKartice", p.plKartice);
    f("nalogaGodine", p.nalogaGodine);
    f("stavkiKonta", p.stavkiKonta);
    f("stavkiPartnera", p.stavkiPartnera);
    f("duguje", p.duguje);
    f("racunaGodine", p.racunaGodine);
    f("ulaznihGodine", p.ulaznihGodine);
    f("vrednostRacuna", p.vrednostRacuna);
    f("vrednostUlaznih", p.vrednostUlaznih);
    f("stavkiNaloga", p.stavkiNaloga);
    f("stavkiDokumenata", p.stavkiDokumenata);
    f("stavkiRacuna", p.stavkiRacuna);
}

const char* const kTabelaAgencije = "bench_agencija";

}  // namespace

Podaci agencija(const QSqlDatabase& db, const Velicina& v, bool& generisana) {
    if (!Sql::kolone(db, s(kTabelaAgencije)).isEmpty()) {
        std::map<QString, double> zapisano;
        QSqlQuery q(db);
        if (!q.exec(s("SELECT ime, vrednost FROM ") + s(kTabelaAgencije)))
            throw Greska(s("Bench"), q.lastError().text());
        while (q.next()) zapisano[q.value(0).toString()] = q.value(1).toDouble();
        Velicina bila;
        Podaci p;
        velicinaIPodaci(bila, p, [&](const char* ime, auto& x) {
            // The type of x is a reference, which has to be removed before it can serve as the
            // type of the cast. A name missing from the map yields 0.
            x = std::remove_reference_t<decltype(x)>(zapisano[s(ime)]);
        });
        const auto iste = [](const Velicina& a, const Velicina& b) {
            return a.firme == b.firme && a.godine == b.godine && a.naloga == b.naloga &&
                   a.dokumenata == b.dokumenata && a.partnera == b.partnera &&
                   a.artikala == b.artikala && a.racuna == b.racuna && a.ulaznih == b.ulaznih;
        };
        if (!iste(bila, v))
            throw Greska(s("Bench"), s("Baza drzi agenciju od %1 firmi x %2 godina, %3 racuna: "
                                       "druge velicine")
                                         .arg(bila.firme)
                                         .arg(bila.godine)
                                         .arg(bila.racuna));
        generisana = false;
        return p;
    }
    // generisi confirms its own transaction before the table of figures is made, so a run stopped
    // between the two leaves vouchers without figures, and the next run ends here instead of
    // adding a second agency.
    if (Sql::skalar(db, s("SELECT COUNT(*) FROM Zag_Kn")).toInt() > 0)
        throw Greska(s("Bench"), s("Baza ima naloge, a nema zapis agencije"));
    Podaci p = generisi(db, v);
    Velicina za = v;
    // Created only once generisi has returned, so a failed generation does not leave this table
    // behind to be read as a finished one.
    Sql::izvrsi(db, s("CREATE TABLE ") + s(kTabelaAgencije) +
                        s(" (ime VARCHAR(40) PRIMARY KEY, vrednost DOUBLE PRECISION)"));
    QSqlQuery upis(db);
    upis.prepare(s("INSERT INTO ") + s(kTabelaAgencije) + s(" (ime, vrednost) VALUES (?, ?)"));
    velicinaIPodaci(za, p, [&](const char* ime, auto& x) {
        // Counts are stored as doubles too; these hold whole numbers exactly up to 2^53, so the
        // casts on reading restore them.
        izvrsiPripremljen(upis, {s(ime), double(x)});
    });
    generisana = true;
    return p;
}

}  // namespace zorel::bench
