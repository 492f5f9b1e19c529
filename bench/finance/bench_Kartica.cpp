// The partner card and the open-items statement at a realistic size: a customer's card of
// 10,000 lines (5,000 invoices, 5,000 statement lines each paying one invoice) among another
// customer's as many, read as the extended card and as the card in euros, against the raw
// queries of its lines, its links and its day rates (and, for the figure before, the extended
// card reading the links line by line); the statement of a customer with 2,000 open items
// against the raw query of its invoices with their paid sums.

#include "bench/Merenja.h"
#include "bench/ledger/Priprema.h"
#include "data/Dijalekt.h"
#include "data/Transakcija.h"
#include "finance/kartice/ListaIOS.h"
#include "finance/kartice/ListaKartice.h"
#include "finance/uplate/clsUplate.h"

#include <cstdio>

using namespace zorel;
using namespace zorel::bench;

extern int gPuta;  // bench_Uplate.cpp: --puta=N

namespace {

int kRacunaBenchKartica = 5000;  // a card partner's invoices, and as many statement lines
int kOtvorenih = 2000;           // the statement partner's invoices, all open
constexpr int kStavkiPoIzvodu = 50;

struct Podaci {
    int kupac = 0, drugi = 0, ios = 0, eur = 0;
};

QDateTime danBenchKartica(int i) {
    return QDateTime(QDate(2026, 1, 1).addDays(i % 365), QTime(0, 0));
}

Podaci generisiBenchKartica(const QSqlDatabase& db) {
    Podaci p;
    Transakcija t(db);
    const auto partner = [&](const char* naziv) {
        return Sql::skalar(db, s("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES (:n) RETURNING Pl_Id"),
                           {{s("n"), QLatin1String(naziv)}})
            .toInt();
    };
    const int banka = partner("Banka");
    p.kupac = partner("Kupac");
    p.drugi = partner("Drugi kupac");
    p.ios = partner("Kupac sa otvorenim stavkama");
    p.eur = Sql::skalar(db, s("SELECT MIN(Val_Id) FROM Valute WHERE Val_Oznaka = 'EUR'")).toInt();
    const int tr = Sql::skalar(db,
                               s("INSERT INTO Tekuci_Racuni (Bank_Id, Tr_Broj) VALUES (:b, "
                                 "'160-1') RETURNING Tr_Id"),
                               {{s("b"), banka}})
                       .toInt();
    // Invoices: the two card partners' kRacuna each, then the statement partner's.
    const int racuna = 2 * kRacunaBenchKartica + kOtvorenih;
    {
        VisestrukiUpis r(db, s("Zi_Rac"),
                         {s("Zir_Id"), s("Kom_Id"), s("Pl_Id"), s("Zir_Red_Br"), s("Zir_Br_Dok"),
                          s("Zir_Datum"), s("Zir_Valuta"), s("Zir_Vrednost")});
        for (int i = 1; i <= racuna; ++i) {
            const int pl = i <= kRacunaBenchKartica       ? p.kupac
                           : i <= 2 * kRacunaBenchKartica ? p.drugi
                                                          : p.ios;
            r.dodaj({i, 1, pl, i, QString::number(i), danBenchKartica(i), danBenchKartica(i + 15),
                     1000.0 + i % 89});
        }
        r.zavrsi();
    }
    // Statement lines: one a card invoice, paying it in full; one a second statement-partner
    // invoice, paying half of it.
    const int stavki = 2 * kRacunaBenchKartica + kOtvorenih / 2;
    {
        VisestrukiUpis z(db, s("Zag_Izv"),
                         {s("Ziz_Id"), s("Kom_Id"), s("Tr_Id"), s("Ziz_Red_Br"), s("Ziz_Datum")});
        for (int i = 1; i <= (stavki + kStavkiPoIzvodu - 1) / kStavkiPoIzvodu; ++i)
            z.dodaj({i, 1, tr, i, danBenchKartica(i * kStavkiPoIzvodu)});
        z.zavrsi();
    }
    {
        VisestrukiUpis st(db, s("Stv_Izv"),
                          {s("Siz_Id"), s("Ziz_Id"), s("Pl_Id"), s("Siz_Red_Br"), s("Siz_Duguje"),
                           s("Siz_Potrazuje")});
        VisestrukiUpis u(db, s("Uplate"), {s("Siz_Id"), s("Zir_Id"), s("Upl_Potrazuje")});
        for (int i = 1; i <= stavki; ++i) {
            const int zir = i <= 2 * kRacunaBenchKartica
                                ? i
                                : 2 * kRacunaBenchKartica + 2 * (i - 2 * kRacunaBenchKartica);
            const double iznos = (1000.0 + zir % 89) / (i <= 2 * kRacunaBenchKartica ? 1 : 2);
            const int pl = i <= kRacunaBenchKartica       ? p.kupac
                           : i <= 2 * kRacunaBenchKartica ? p.drugi
                                                          : p.ios;
            st.dodaj(
                {i, (i - 1) / kStavkiPoIzvodu + 1, pl, (i - 1) % kStavkiPoIzvodu + 1, 0.0, iznos});
            u.dodaj({i, zir, iznos});
        }
        st.zavrsi();
        u.zavrsi();
    }
    {
        VisestrukiUpis k(db, s("Kursna_Lista"), {s("Val_Id"), s("Kurs_Datum"), s("Kurs_Srednji")});
        for (int i = 0; i < 365; ++i) k.dodaj({p.eur, danBenchKartica(i), 117.0 + (i % 7) * 0.01});
        k.zavrsi();
    }
    t.Potvrdi();
    for (const auto& [tabela, kljuc] :
         {std::pair{"Zag_Izv", "Ziz_Id"}, std::pair{"Stv_Izv", "Siz_Id"},
          std::pair{"Zi_Rac", "Zir_Id"}})
        Dijalekt::uskladiIdentitet(db, s(tabela), s(kljuc));
    return p;
}

// The raw reads of a card: its lines (invoices and statement lines) in date order with the
// values the card shows (the posting and due dates, the statement's account), and the links of
// those lines with the money line's and the invoice's numbers and dates.
const char* const kSiroveLinije =
    "SELECT r.Zir_Datum AS Datum, r.Zir_Datum, r.Zir_Valuta, 'IR' AS Opis, r.Zir_Red_Br, "
    "r.Zir_Br_Dok, '', r.Zir_Vrednost, 0, r.Zir_Id, r.Zir_Napomena FROM Zi_Rac r WHERE r.Kom_Id = "
    ":k AND r.Pl_Id = :p UNION ALL SELECT z.Ziz_Datum, z.Ziz_Datum, NULL, 'Izvod', z.Ziz_Red_Br, "
    "z.Ziz_Br_Dok, tr.Tr_Broj, 0, "
    "si.Siz_Potrazuje, si.Siz_Id, si.Siz_Napomena FROM Stv_Izv si JOIN Zag_Izv z ON z.Ziz_Id = "
    "si.Ziz_Id LEFT JOIN Tekuci_Racuni tr ON tr.Tr_Id = z.Tr_Id WHERE z.Kom_Id = :k2 AND "
    "si.Pl_Id = :p2 ORDER BY 1";
const char* const kSiroveVeze =
    "SELECT u.Upl_Id, u.Siz_Id, u.Zir_Id, u.Upl_Duguje, u.Upl_Potrazuje, r.Zir_Red_Br, "
    "r.Zir_Datum, z.Ziz_Red_Br, z.Ziz_Datum FROM Uplate u JOIN Stv_Izv si ON si.Siz_Id = "
    "u.Siz_Id JOIN Zag_Izv z ON z.Ziz_Id = si.Ziz_Id LEFT JOIN Zi_Rac r ON r.Zir_Id = u.Zir_Id "
    "WHERE si.Pl_Id = :p ORDER BY u.Upl_Id";
const char* const kSiroviKursevi =
    "SELECT Kurs_Datum, Kurs_Srednji FROM Kursna_Lista WHERE Val_Id = :v AND Kurs_Datum >= :od "
    "AND Kurs_Datum <= :do ORDER BY Kurs_Datum";
// The raw statement: the invoices up to the date with what their links paid.
const char* const kSirovIos =
    "SELECT r.Zir_Datum, r.Zir_Valuta, r.Zir_Red_Br, r.Zir_Br_Dok, r.Zir_Vrednost, "
    "SUM(u.Upl_Potrazuje), r.Zir_Id FROM Zi_Rac r LEFT JOIN Uplate u ON u.Zir_Id = r.Zir_Id "
    "WHERE r.Kom_Id = :k AND r.Pl_Id = :p AND r.Zir_Datum < :do GROUP BY r.Zir_Id, r.Zir_Datum, "
    "r.Zir_Valuta, r.Zir_Red_Br, r.Zir_Br_Dok, r.Zir_Vrednost ORDER BY r.Zir_Datum";

bool meriBenchKartica(const Motor& m) {
    kRacunaBenchKartica = velicina(5000, 50) * gPuta;
    kOtvorenih = velicina(2000, 20) * gPuta;
    QSqlDatabase db = otvoriGlavnu(m, "kartica");
    const Podaci p = generisiBenchKartica(db);
    if (m.ime == std::string_view("PostgreSQL"))
        for (const char* t : {"ANALYZE Zi_Rac", "ANALYZE Zag_Izv", "ANALYZE Stv_Izv",
                              "ANALYZE Uplate", "ANALYZE Kursna_Lista"})
            Sql::izvrsi(db, s(t));
    bool ok = true;
    std::printf("%s: kartica od %d stavki\n", m.ime, 2 * kRacunaBenchKartica);

    const auto kartica = [&](bool standardna, bool uEvrima) {
        clsPLKartica k;
        ListaKartice::Postavke ps;
        ps.plId = p.kupac;
        ps.tip = s("kupci");
        ps.standardna = standardna;
        if (uEvrima) {
            ps.valId = p.eur;
            ps.valOznaka = s("EUR");
        }
        return ListaKartice::Napravi(k, ps).RecordCount();
    };
    const Sql::Vezivanja linije{{s("k"), 1}, {s("p"), p.kupac}, {s("k2"), 1}, {s("p2"), p.kupac}};
    const auto merenje = [&](const char* sta, bool standardna, bool uEvrima, int redova,
                             const QString& sirovo2, const Sql::Vezivanja& v2) {
        int dobijeno = 0;
        const Naizmenicno n = naizmenicno<BrojacNaredbi>(
            db, 7, [&] { return trajanje([&] { dobijeno = kartica(standardna, uEvrima); }); },
            [&] {
                return trajanje([&] {
                    sirovUpit(db, s(kSiroveLinije), linije);
                    sirovUpit(db, sirovo2, v2);
                });
            });
        n.ispisi(qPrintable(s("%1 (%2 redova)").arg(QLatin1String(sta)).arg(dobijeno)), 2);
        ok = ok && dobijeno == redova;
    };
    // Every line with its one payment row.
    merenje("prosirena kartica", false, false, 4 * kRacunaBenchKartica, s(kSiroveVeze),
            {{s("p"), p.kupac}});
    merenje("kartica u evrima", true, true, 2 * kRacunaBenchKartica, s(kSiroviKursevi),
            {{s("v"), p.eur}, {s("od"), danBenchKartica(0)}, {s("do"), danBenchKartica(364)}});

    // The figure before: the links read line by line.
    {
        clsPLKartica k;
        k.NapuniListu(p.kupac, 0, s("kupci"), {}, {}, false);
        QElapsedTimer tm;
        tm.start();
        int veza = 0;
        clsUplate u;
        RecordSet& rs = k.rsLista;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            const int id = rs.value(s("Id")).toInt();
            if (rs.value(s("Opis")).toString() == QLatin1String("IR"))
                u.IzlistajPoRacunu({.zirId = id});
            else
                u.IzlistajPoIzvodu(id);
            veza += u.rsLista.RecordCount();
        }
        std::printf("  veze stavku po stavku (ranije, %d veza): %.3f s\n", veza, sekundi(tm));
    }

    std::vector<double> nasa, sirova;
    int redova = 0;
    const QDateTime naDan(QDate(2026, 12, 31), QTime(0, 0));
    for (int k = 0; k < 5; ++k) {
        QElapsedTimer tm;
        tm.start();
        clsUplate u;
        u.IzlistajIosKupca(p.ios, naDan);
        redova = ListaIOS::Napravi(u.rsIOS, true, naDan.date(), naDan.date(), naDan.date())
                     .RecordCount();
        nasa.push_back(sekundi(tm));
        tm.restart();
        sirovUpit(db, s(kSirovIos), {{s("k"), 1}, {s("p"), p.ios}, {s("do"), naDan.addDays(1)}});
        sirova.push_back(sekundi(tm));
    }
    std::printf(
        "  IOS kupca (%d otvorenih stavki): %.2f ms, sirovo %.2f ms: odnos %.2f (cilj <= "
        "2)\n",
        redova, medijana(nasa) * 1e3, medijana(sirova) * 1e3, medijana(nasa) / medijana(sirova));
    ok = ok && redova == kOtvorenih;
    zatvoriGlavnu(db);
    return ok;
}

}  // namespace

int meriKarticu(const QString& motor) { return izvrsiNaMotorima(motor, meriBenchKartica); }
