// The cash desk at a realistic size: moving through documents of 1,000 lines, each line read
// with its payment links (one query for the document's links), against reading the lines alone;
// the cash journal and the balances of a day over ten years of cash documents against the raw
// aggregate query of the day's balance.

#include "bench/ledger/Priprema.h"
#include "data/Dijalekt.h"
#include "data/Transakcija.h"
#include "finance/blagajna/RacuniBlagajne.h"
#include "finance/blagajna/clsBlagajna.h"
#include "finance/blagajna/rptDnevnikBlagajne.h"

#include <cstdio>

using namespace zorel;
using namespace zorel::bench;

namespace {

const int kVelikih = velicina(10, 2);           // documents of kStavkiVelikog lines
const int kStavkiVelikog = velicina(1000, 20);  // half of them linked to an invoice
constexpr int kGodina = 10;
constexpr int kDokumenataDnevno = 2;
constexpr int kStavkiDokumenta = 5;

// The large documents first (ids 1..kVelikih, dated 2016-01-01), then two documents a day with
// five lines each over ten years.
void generisi(const QSqlDatabase& db) {
    Transakcija t(db);
    Sql::izvrsi(db, s("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES ('Kupac')"));
    const int kupac = Sql::skalar(db, s("SELECT MAX(Pl_Id) FROM Pravna_Lica")).toInt();
    {
        VisestrukiUpis r(db, s("Zi_Rac"), {s("Zir_Id"), s("Kom_Id"), s("Pl_Id"), s("Zir_Red_Br")});
        for (int i = 1; i <= 1000; ++i) r.dodaj({i, 1, kupac, i});
        r.zavrsi();
    }
    const QDate pocetak(2016, 1, 1);
    const int dana = pocetak.daysTo(pocetak.addYears(kGodina));
    // Each table whole before the next, so that every row's references are written.
    {
        VisestrukiUpis z(
            db, s("Zag_Blag"),
            {s("Zblg_Id"), s("Kom_Id"), s("Zblg_Blagajna_Bonova"), s("Zblg_Red_Br"),
             s("Zblg_Br_Dok"), s("Zblg_Datum"), s("Pl_Id"), s("Zblg_Proknjizeno_Fin")});
        int zblg = 0;
        for (int d = 0; d < kVelikih; ++d, ++zblg)
            z.dodaj({zblg + 1, 1, 0, zblg + 1, s("V"), QDateTime(pocetak, QTime(0, 0)), kupac, 0});
        for (int dan = 0; dan < dana; ++dan)
            for (int k = 0; k < kDokumenataDnevno; ++k, ++zblg)
                z.dodaj({zblg + 1, 1, 0, zblg + 1, s("D"),
                         QDateTime(pocetak.addDays(dan), QTime(0, 0)), kupac, 0});
        z.zavrsi();
    }
    // The lines, and which of them are linked.
    std::vector<std::pair<int, double>> veze;
    {
        VisestrukiUpis st(db, s("Stv_Blag"),
                          {s("Sblg_Id"), s("Zblg_Id"), s("Pl_Id"), s("Sblg_Red_Br"),
                           s("Sblg_Uplata"), s("Sblg_Isplata"), s("Sblg_Napomena")});
        int sblg = 0;
        for (int zblg = 1; zblg <= kVelikih; ++zblg)
            for (int i = 1; i <= kStavkiVelikog; ++i) {
                ++sblg;
                st.dodaj({sblg, zblg, kupac, i, 100.0 + i % 7, 0.0, s("")});
                if (i % 2 == 0) veze.emplace_back(sblg, 100.0 + i % 7);
            }
        const int dokumenata = dana * kDokumenataDnevno;
        for (int zblg = kVelikih + 1; zblg <= kVelikih + dokumenata; ++zblg)
            for (int i = 1; i <= kStavkiDokumenta; ++i) {
                ++sblg;
                st.dodaj({sblg, zblg, kupac, i, i % 2 ? 50.0 : 0.0, i % 2 ? 0.0 : 20.0, s("")});
                if (i == 1) veze.emplace_back(sblg, 50.0);
            }
        st.zavrsi();
    }
    {
        VisestrukiUpis u(db, s("Uplate"), {s("Sblg_Id"), s("Zir_Id"), s("Upl_Potrazuje")});
        for (const auto& [sblg, iznos] : veze) u.dodaj({sblg, 1 + sblg % 1000, iznos});
        u.zavrsi();
    }
    t.Potvrdi();
    for (const auto& [tabela, kljuc] :
         {std::pair{"Zag_Blag", "Zblg_Id"}, std::pair{"Stv_Blag", "Sblg_Id"},
          std::pair{"Zi_Rac", "Zir_Id"}})
        Dijalekt::uskladiIdentitet(db, s(tabela), s(kljuc));
}

bool meri(const Motor& m) {
    QSqlDatabase db = otvoriGlavnu(m, "blagajna");
    generisi(db);
    if (m.ime == std::string_view("PostgreSQL"))
        for (const char* t : {"ANALYZE Zag_Blag", "ANALYZE Stv_Blag", "ANALYZE Uplate"})
            Sql::izvrsi(db, s(t));
    bool ok = true;

    // Moving through the large documents: the lines with their links against the lines alone.
    std::vector<double> sa, bez;
    int stavki = 0, povezanih = 0;
    for (int k = 0; k < 3; ++k) {
        for (int zblg = 1; zblg <= kVelikih; ++zblg) {
            QElapsedTimer tm;
            tm.start();
            clsBlagajna b;
            b.IzlistajStavke(zblg);
            const QHash<int, RacuniBlagajne::Veze> veze = RacuniBlagajne::ZaDokument(zblg);
            sa.push_back(sekundi(tm));
            stavki = b.rsSlista.RecordCount();
            povezanih = int(veze.size());
            tm.restart();
            clsBlagajna samo;
            samo.IzlistajStavke(zblg);
            bez.push_back(sekundi(tm));
        }
    }
    std::printf(
        "%s: dokument od %d stavki (%d povezanih): %.2f ms, bez veza %.2f ms: odnos %.2f "
        "(cilj <= 2)\n",
        m.ime, stavki, povezanih, medijana(sa) * 1e3, medijana(bez) * 1e3,
        medijana(sa) / medijana(bez));
    ok = ok && stavki == kStavkiVelikog && povezanih == kStavkiVelikog / 2;

    // The journal and balances of a day late in the ten years.
    const QDate dan(2025, 11, 20);
    const QString sirov =
        s("SELECT SUM(s.Sblg_Uplata - s.Sblg_Isplata), SUM(CASE WHEN z.Zblg_Datum >= :Od THEN "
          "s.Sblg_Uplata END), SUM(CASE WHEN z.Zblg_Datum >= :Od2 THEN s.Sblg_Isplata END) FROM "
          "Stv_Blag s JOIN Zag_Blag z ON z.Zblg_Id = s.Zblg_Id WHERE z.Kom_Id = 1 AND "
          "z.Zblg_Blagajna_Bonova = 0 AND z.Zblg_Datum < :Do");
    const Sql::Vezivanja v{{s("Od"), dan.startOfDay()},
                           {s("Od2"), dan.startOfDay()},
                           {s("Do"), dan.addDays(1).startOfDay()}};
    std::vector<double> nasa, sirova;
    int redova = 0;
    double saldo = 0;
    for (int k = 0; k < 5; ++k) {
        QElapsedTimer tm;
        tm.start();
        const RecordSet r = rptDnevnikBlagajne::Redovi(dan, false);
        const rptDnevnikBlagajne::Stanja st = rptDnevnikBlagajne::ProcitajStanja(dan, false);
        nasa.push_back(sekundi(tm));
        redova = r.RecordCount();
        saldo = st.saldo;
        tm.restart();
        sirovUpit(db, sirov, v);
        sirova.push_back(sekundi(tm));
    }
    std::printf(
        "  dnevnik i stanje dana (%d redova, saldo %.2f): %.2f ms, sirovo %.2f ms: odnos "
        "%.2f (cilj <= 2)\n",
        redova, saldo, medijana(nasa) * 1e3, medijana(sirova) * 1e3,
        medijana(nasa) / medijana(sirova));
    ok = ok && redova == kDokumenataDnevno * kStavkiDokumenta;
    zatvoriGlavnu(db);
    return ok;
}

}  // namespace

int meriBlagajnu(const QString& motor) { return izvrsiNaMotorima(motor, meri); }
