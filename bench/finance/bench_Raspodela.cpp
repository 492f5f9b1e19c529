// The allocation of a payment and the due list at a realistic size (--puta=N: N times it): the
// allocation list of a customer with 2,000 open invoices against the raw query of its invoices
// with their paid sums and this line's links with their amounts; a save that changes 10 of the
// line's links against the same 10 links read, their invoices' open amounts read and checked
// and the links updated raw in one transaction; the two sides timed in turn over rounds. The due
// list over 10,000 open invoices of 500 other customers, each invoice paid in part by its
// customer's statement line, with their line descriptions and the
// partners' phones against the raw queries of the invoices with their paid sums, sellers,
// descriptions and phones.

#include "bench/Merenja.h"
#include "bench/ledger/Priprema.h"
#include "data/Dijalekt.h"
#include "data/Transakcija.h"
#include "finance/kartice/IzvoriPlKartice.h"
#include "finance/kartice/ListaDospeca.h"
#include "finance/kartice/RaspodelaUplate.h"

#include <cstdio>
#include <optional>

using namespace zorel;
using namespace zorel::bench;

extern int gPuta;  // bench_Uplate.cpp: --puta=N

namespace {

int kOtvorenihBenchRaspodela = 2000;  // the allocation customer's invoices
int kDospeca = 10000;                 // the due list's invoices, over kPartnera customers
const int kPartnera = velicina(500, 10);
int kVeza = 10;  // the line's links that the save changes

struct PodaciBenchRaspodela {
    int kupac = 0, siz = 0;
};

QDateTime danBenchRaspodela(int i) {
    return QDateTime(QDate(2026, 1, 1).addDays(i % 365), QTime(0, 0));
}

PodaciBenchRaspodela generisiBenchRaspodela(const QSqlDatabase& db) {
    PodaciBenchRaspodela p;
    Transakcija t(db);
    const auto partner = [&](const QString& naziv) {
        return Sql::skalar(db, s("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES (:n) RETURNING Pl_Id"),
                           {{s("n"), naziv}})
            .toInt();
    };
    const int banka = partner(s("Banka"));
    p.kupac = partner(s("Kupac"));
    std::vector<int> kupci;
    for (int i = 0; i < kPartnera; ++i) kupci.push_back(partner(s("Kupac %1").arg(i)));
    {
        VisestrukiUpis tel(db, s("Telefoni"),
                           {s("Tt_Id"), s("Pl_Id"), s("Tel_Broj"), s("Tel_Za_Stampu")});
        for (int pl : kupci) tel.dodaj({1, pl, s("011/%1").arg(pl), -1});
        tel.zavrsi();
    }
    const int rob = Sql::skalar(db, s("INSERT INTO Roba (Kom_Id, Rob_NAZIV) VALUES (1, 'Usluga') "
                                      "RETURNING Rob_Id"))
                        .toInt();
    const int tr = Sql::skalar(db,
                               s("INSERT INTO Tekuci_Racuni (Bank_Id, Tr_Broj) VALUES (:b, "
                                 "'160-1') RETURNING Tr_Id"),
                               {{s("b"), banka}})
                       .toInt();
    {
        VisestrukiUpis r(db, s("Zi_Rac"),
                         {s("Zir_Id"), s("Kom_Id"), s("Pl_Id"), s("Zir_Red_Br"), s("Zir_Br_Dok"),
                          s("Zir_Datum"), s("Zir_Valuta"), s("Zir_Vrednost")});
        VisestrukiUpis st(db, s("Si_Rac"),
                          {s("Zir_Id"), s("Rob_Id"), s("Sir_Red_Br"), s("Sir_Opis")});
        for (int i = 1; i <= kOtvorenihBenchRaspodela + kDospeca; ++i) {
            const int pl =
                i <= kOtvorenihBenchRaspodela ? p.kupac : kupci[std::size_t(i % kPartnera)];
            r.dodaj({i, 1, pl, i, QString::number(i), danBenchRaspodela(i),
                     danBenchRaspodela(i + 30), 1000.0 + i % 89});
            if (i > kOtvorenihBenchRaspodela) st.dodaj({i, rob, 1, s("Opis stavke %1").arg(i)});
        }
        r.zavrsi();
        st.zavrsi();
    }
    Sql::izvrsi(db,
                s("INSERT INTO Zag_Izv (Ziz_Id, Kom_Id, Tr_Id, Ziz_Red_Br, Ziz_Datum) VALUES "
                  "(1, 1, :t, 1, :d)"),
                {{s("t"), tr}, {s("d"), danBenchRaspodela(200)}});
    Sql::izvrsi(db,
                s("INSERT INTO Stv_Izv (Siz_Id, Ziz_Id, Pl_Id, Siz_Red_Br, Siz_Duguje, "
                  "Siz_Potrazuje) VALUES (1, 1, :p, 1, 0, 100000)"),
                {{s("p"), p.kupac}});
    p.siz = 1;
    // Each other customer's statement line pays 100 of each of its invoices.
    {
        VisestrukiUpis st(db, s("Stv_Izv"),
                          {s("Siz_Id"), s("Ziz_Id"), s("Pl_Id"), s("Siz_Red_Br"), s("Siz_Duguje"),
                           s("Siz_Potrazuje")});
        for (int k = 0; k < kPartnera; ++k)
            st.dodaj({k + 2, 1, kupci[std::size_t(k)], k + 2, 0.0, 100.0 * kDospeca / kPartnera});
        st.zavrsi();
    }
    {
        VisestrukiUpis u(db, s("Uplate"), {s("Siz_Id"), s("Zir_Id"), s("Upl_Potrazuje")});
        for (int i = 1; i <= kVeza; ++i) u.dodaj({p.siz, i, 500.0});
        for (int i = kOtvorenihBenchRaspodela + 1; i <= kOtvorenihBenchRaspodela + kDospeca; ++i)
            u.dodaj({i % kPartnera + 2, i, 100.0});
        u.zavrsi();
    }
    t.Potvrdi();
    for (const auto& [tabela, kljuc] :
         {std::pair{"Zag_Izv", "Ziz_Id"}, std::pair{"Stv_Izv", "Siz_Id"},
          std::pair{"Zi_Rac", "Zir_Id"}})
        Dijalekt::uskladiIdentitet(db, s(tabela), s(kljuc));
    return p;
}

// The raw allocation list: the customer's invoices with every link's sum, this line's link and
// its amount, and what an item's cap reads: the invoice's rate, its tax and its highest cash
// discount until the due date.
const char* const kSirovIzbor =
    "SELECT r.Zir_Id, r.Zir_Red_Br, r.Zir_Br_Dok, r.Zir_Datum, r.Zir_Valuta, r.Zir_Napomena, "
    "r.Zir_Vrednost, r.Zir_Kurs, r.Zir_Porez, (SELECT MAX(k.Ksk_Procenat) FROM Kassas_Konto k "
    "WHERE k.Zir_Id = r.Zir_Id AND k.Ksk_Za_Valutu <> 0), SUM(u.Upl_Duguje), "
    "SUM(u.Upl_Potrazuje), MAX(CASE WHEN u.Siz_Id = :s THEN u.Upl_Id END), SUM(CASE WHEN "
    "u.Siz_Id = :s2 THEN u.Upl_Duguje + u.Upl_Potrazuje END) FROM Zi_Rac r LEFT JOIN Uplate u ON "
    "u.Zir_Id = r.Zir_Id WHERE r.Kom_Id = :k AND r.Pl_Id = :p GROUP BY r.Zir_Id, r.Zir_Red_Br, "
    "r.Zir_Br_Dok, r.Zir_Datum, r.Zir_Valuta, r.Zir_Napomena, r.Zir_Vrednost, r.Zir_Kurs, "
    "r.Zir_Porez ORDER BY r.Zir_Datum, r.Zir_Red_Br";
// The raw due list: the firm's invoices with their partners, sellers and paid sums in the list's
// order, the firm's line descriptions and the partners' phones, as the list shows them.
const char* const kSirovaDospeca =
    "SELECT r.Zir_Id, r.Zir_Red_Br, r.Zir_Br_Dok, r.Zir_Datum, r.Zir_Valuta, r.Zir_Vrednost, "
    "SUM(u.Upl_Duguje), SUM(u.Upl_Potrazuje), p.Pl_Naziv, p.Pl_PIB, a.FL_PREZIME, a.FL_IME FROM "
    "Zi_Rac r JOIN Pravna_Lica p ON p.Pl_Id = r.Pl_Id LEFT JOIN Fizicka_Lica a ON a.Fl_Id = "
    "r.Fl_Id_Akviziter LEFT JOIN Uplate u ON u.Zir_Id = r.Zir_Id WHERE r.Kom_Id = :k GROUP BY "
    "r.Zir_Id, r.Zir_Red_Br, r.Zir_Br_Dok, r.Zir_Datum, r.Zir_Valuta, r.Zir_Vrednost, "
    "p.Pl_Naziv, p.Pl_PIB, a.FL_PREZIME, a.FL_IME ORDER BY r.Zir_Valuta, r.Zir_Datum, "
    "r.Zir_Red_Br";
const char* const kSiroviOpisi =
    "SELECT s.Zir_Id, s.Sir_Opis FROM Si_Rac s JOIN Zi_Rac z ON z.Zir_Id = s.Zir_Id WHERE "
    "z.Kom_Id = :k ORDER BY s.Zir_Id, s.Sir_Id";
const char* const kSiroviTelefoni =
    "SELECT t.Pl_Id, tt.Tt_NAZIV, t.Tel_Broj, t.Tel_Za_Stampu FROM Telefoni t LEFT JOIN "
    "Tipovi_Telefona tt ON tt.Tt_Id = t.Tt_Id WHERE t.Pl_Id > 0 ORDER BY t.Pl_Id, tt.Tt_NAZIV, "
    "t.Tel_Id";

bool meriBenchRaspodela(const Motor& m) {
    kOtvorenihBenchRaspodela = velicina(2000, 20) * gPuta;
    kDospeca = velicina(10000, 50) * gPuta;
    kVeza = 10 * gPuta;
    QSqlDatabase db = otvoriGlavnu(m, "raspodela");
    const PodaciBenchRaspodela p = generisiBenchRaspodela(db);
    IzvoriPlKartice::obnovi(db);
    if (m.ime == std::string_view("PostgreSQL"))
        for (const char* t : {"ANALYZE Zi_Rac", "ANALYZE Si_Rac", "ANALYZE Uplate",
                              "ANALYZE Pravna_Lica", "ANALYZE Telefoni"})
            Sql::izvrsi(db, s(t));
    bool ok = true;
    std::printf("%s: raspodela uplate i dospeca\n", m.ime);

    RaspodelaUplate::Ulaz ulaz;
    ulaz.lngPlId = p.kupac;
    ulaz.lngSizId = p.siz;
    ulaz.dblPotrazuje = 100000.0 * gPuta;
    ulaz.dblUplPotrazuje = kVeza * 500.0;
    ulaz.dtDatumIzvoda = danBenchRaspodela(200);
    const int krugova = 15;
    {
        int redova = 0;
        const Naizmenicno n = naizmenicno<BrojacNaredbi>(
            db, krugova,
            [&] {
                return trajanje([&] {
                    RaspodelaUplate r(ulaz);
                    r.Ucitaj();
                    redova = r.rsZ.RecordCount();
                });
            },
            [&] {
                return trajanje([&] {
                    sirovUpit(db, s(kSirovIzbor),
                              {{s("s"), p.siz}, {s("s2"), p.siz}, {s("k"), 1}, {s("p"), p.kupac}});
                });
            });
        n.ispisi(qPrintable(s("lista za raspodelu (%1 stavki)").arg(redova)), 2);
        ok = ok && redova == kOtvorenihBenchRaspodela;
    }
    {
        // The raw save: each link's stored amounts and invoice read, the invoice's open amount
        // read (under its lock on PostgreSQL) and checked, the link updated.
        const bool pg = m.ime == std::string_view("PostgreSQL");
        const std::vector<QVector<QVariant>> ids =
            SirovUpis(db, s("SELECT Upl_Id FROM Uplate WHERE Siz_Id = ? ORDER BY Upl_Id"))
                .redovi({p.siz});
        SirovUpis bila(db, s("SELECT COALESCE(Upl_Duguje, 0), COALESCE(Upl_Potrazuje, 0), Zir_Id "
                             "FROM Uplate WHERE Upl_Id = ?"));
        std::optional<SirovUpis> zakljucaj;
        if (pg) zakljucaj.emplace(db, s("SELECT Zir_Id FROM Zi_Rac WHERE Zir_Id = ? FOR UPDATE"));
        SirovUpis otvoreno(db, s("SELECT r.Zir_Vrednost, COALESCE(SUM(u.Upl_Duguje), 0), "
                                 "COALESCE(SUM(u.Upl_Potrazuje), 0) FROM Zi_Rac r LEFT JOIN "
                                 "Uplate u ON u.Zir_Id = r.Zir_Id WHERE r.Zir_Id = ? GROUP BY "
                                 "r.Zir_Id, r.Zir_Vrednost"));
        SirovUpis izmeni(db, s("UPDATE Uplate SET Upl_Duguje = ?, Upl_Potrazuje = ? WHERE "
                               "Upl_Id = ?"));
        int krug = 0;
        const auto novo = [&] { return 500.0 + 10.01 * (krug % 7 + 1); };
        const Naizmenicno n = naizmenicno<BrojacNaredbi>(
            db, krugova,
            [&] {
                ++krug;
                RaspodelaUplate r(ulaz);
                r.Ucitaj();
                int izmenjeno = 0;
                for (r.rsZ.MoveFirst(); !r.rsZ.Eof(); r.rsZ.MoveNext()) {
                    if (r.rsZ.value(s("Upl_Id")).toInt() <= 0) continue;
                    r.Zapamti();
                    r.rsZ.setValue(s("Uplaceno"), novo());
                    r.rsZ.Update();
                    izmenjeno += r.Unesi(novo()) ? 1 : 0;
                }
                bool snimljeno = false;
                const double t = trajanje([&] { snimljeno = r.Snimi(); });
                ok = ok && snimljeno && izmenjeno == kVeza;
                return t;
            },
            [&] {
                ++krug;
                return trajanje([&] {
                    SirovaTransakcija t(db);
                    for (const QVector<QVariant>& id : ids) {
                        const auto b = bila.redovi({id[0]});
                        const double iznos = novo();
                        if (zakljucaj) zakljucaj->redovi({b[0][2]});
                        const auto o = otvoreno.redovi({b[0][2]});
                        if (iznos - b[0][1].toDouble() + o[0][2].toDouble() >
                            o[0][0].toDouble() + o[0][1].toDouble() + 0.005)
                            throw Greska(s("Bench"), s("Vise od otvorenog"));
                        izmeni.izvrsi({0.0, iznos, id[0]});
                    }
                    t.Potvrdi();
                });
            });
        n.ispisi(qPrintable(s("snimanje %1 izmenjenih veza").arg(kVeza)), 3);
        ok = ok && int(ids.size()) == kVeza;
    }
    {
        ListaDospeca::Selekcija sel;
        sel.dtValutaDo = danBenchRaspodela(364);
        sel.blnPrikazatiOpise = true;
        sel.blnPrikazatiTelefone = true;
        std::vector<double> nasa, sirova;
        int redova = 0;
        for (int k = 0; k < 3; ++k) {
            QElapsedTimer tm;
            tm.start();
            redova = ListaDospeca::Izlistaj(sel, QDate(2026, 6, 15)).RecordCount();
            nasa.push_back(sekundi(tm));
            tm.restart();
            sirovUpit(db, s(kSirovaDospeca), {{s("k"), 1}});
            sirovUpit(db, s(kSiroviOpisi), {{s("k"), 1}});
            sirovUpit(db, s(kSiroviTelefoni), {});
            sirova.push_back(sekundi(tm));
        }
        std::printf(
            "  dospeca sa opisima i telefonima (%d redova): %.3f s, sirovo %.3f s: odnos %.2f "
            "(cilj <= 2)\n",
            redova, medijana(nasa), medijana(sirova), medijana(nasa) / medijana(sirova));
        ok = ok && redova > kDospeca;
    }
    zatvoriGlavnu(db);
    return ok;
}

}  // namespace

int meriRaspodelu(const QString& motor) { return izvrsiNaMotorima(motor, meriBenchRaspodela); }
