// The pharmacy split of one customer order of 500 lines over 30 of the buyer's units, by
// domestic goods and drugs (up to four invoices a unit), against the raw inserts of the same
// invoice headers and lines.
#include "bench/ledger/Priprema.h"
#include "bench/sales/OsnovaPorudzbi.h"
#include "core/Izbori.h"
#include "core/Sat.h"
#include "data/Sesija.h"
#include "data/Transakcija.h"
#include "sales/porudzbe/clsPorudzbaKupca.h"

#include <cstdio>

namespace zorel::bench {
namespace {

// Lines in the order, units they are spread over, and articles they draw on. The units must be
// fewer than the lines, or some units get no goods.
const int kStavkiPodele = velicina(500, 10), kJedinicaPodele = velicina(30, 3),
          kArtikalaPodele = velicina(200, 10);

// Domestic goods and drugs chosen, the rest off.
class OpcijePodeleBench : public izbori::Prikaz {
  public:
    // The empty overloads leave the choice object exactly as the caller prepared it; only the
    // check-box choice is answered.
    void prikazi(izbori::Dana&) override {}
    void prikazi(izbori::Godine&) override {}
    void prikazi(izbori::Broj&) override {}
    void prikazi(izbori::Opcije&) override {}
    // Ticks options 0 and 1, clears 2 to 4, and reports that the user did not cancel.
    void prikazi(izbori::OpcijeChk& o) override {
        for (int i = 0; i < 5; ++i) o.opcija(i) = i < 2;
        o.blnOdustani = false;
    }
    void prikazi(izbori::Fajla&) override {}
    void prikazi(izbori::FajlaNovog&) override {}
};

// Adds to the prepared base what the split reads: a bank account, drug flags on the articles, the
// buyer's units and one active order dated today. Returns the order's id.
int porudzbaPodele(const QSqlDatabase& db, const OsnovaPorudzbi& o) {
    Transakcija t(db);
    Sql::izvrsi(db, s("INSERT INTO Tekuci_Racuni (Pl_Id, Tr_Broj, Tr_Red_Br, Tr_Za_Stampu) VALUES "
                      "((SELECT Pl_Id FROM Komitenti WHERE Kom_Id = 1), '160-1', 1, -1)"));
    // Every unit gets drugs and other goods.
    Sql::izvrsi(db, s("UPDATE Roba SET Rob_Lek = CASE WHEN Rob_Id % 7 < 3 THEN -1 ELSE 0 END"));
    std::vector<int> jedinice;
    for (int j = 0; j < kJedinicaPodele; ++j)
        jedinice.push_back(Sql::skalar(db,
                                       s("INSERT INTO Poslovne_Jedinice (Pl_Id, Pj_Red_Br, "
                                         "Pj_Naziv) VALUES (:p, :r, 'Apoteka') RETURNING Pj_Id"),
                                       {{s("p"), o.pl}, {s("r"), j + 1}})
                               .toInt());
    const int zipor = Sql::skalar(db,
                                  s("INSERT INTO Zi_Por (Kom_Id, Pl_Id, Zipor_Red_Br, "
                                    "Zipor_Br_Dok, Zipor_Datum, Zipor_Aktivna) VALUES (1, "
                                    ":p, 1, '0001', :d, -1) RETURNING Zipor_Id"),
                                  {{s("p"), o.pl}, {s("d"), QDateTime(Sat::danas(), QTime())}})
                          .toInt();
    VisestrukiUpis u(db, s("Si_Por"),
                     {s("Zipor_Id"), s("Rob_Id"), s("Por_Id"), s("Sipor_Red_Br"),
                      s("Sipor_Kolicina"), s("Sipor_Cena"), s("Pj_Id_Kupac")});
    for (int i = 0; i < kStavkiPodele; ++i)
        u.dodaj({zipor, o.roba[i % o.roba.size()], o.por, i + 1, 3.333, 99.99,
                 jedinice[i % jedinice.size()]});
    u.zavrsi();
    t.Potvrdi();
    return zipor;
}

// The same invoices and lines written raw and kept: one header per unit and drug value, its
// lines.
double siroviUpisPodele(const QSqlDatabase& db, int zipor, int zlg, int* racuna) {
    QElapsedTimer tm;
    tm.start();
    Transakcija t(db);
    // A group is a unit with a drug flag, so 30 units give at most 60 invoices. Any non-zero
    // Rob_Lek counts as a drug, which folds the stored -1 into 1.
    RecordSet grupe = Sql::upit(
        db,
        s("SELECT DISTINCT s.Pj_Id_Kupac, CASE WHEN r.Rob_Lek <> 0 THEN 1 ELSE 0 END AS Lek "
          "FROM Si_Por s JOIN Roba r ON r.Rob_Id = s.Rob_Id WHERE s.Zipor_Id = :z"),
        {{s("z"), zipor}});
    *racuna = 0;
    // The next free number is read once and then counted on in memory: if the highest is 60, the
    // headers get 61, 62 and so on. COALESCE makes an empty table start at 1.
    const int rbr =
        Sql::skalar(db, s("SELECT COALESCE(MAX(Zir_Red_Br), 0) + 1 FROM Zi_Rac")).toInt();
    for (; !grupe.Eof(); grupe.MoveNext()) {
        const int zir = Sql::skalar(db,
                                    s("INSERT INTO Zi_Rac (Kom_Id, Zlg_Id, Pj_Id_Kupca, "
                                      "Zipor_Id, Zir_Red_Br, Zir_Br_Dok, Zir_Datum) VALUES (1, "
                                      ":l, :pj, :z, :r, :b, :d) RETURNING Zir_Id"),
                                    {{s("l"), zlg},
                                     {s("pj"), grupe.value(0)},
                                     {s("z"), zipor},
                                     {s("r"), rbr + *racuna},
                                     {s("b"), s("x%1").arg(rbr + *racuna)},
                                     {s("d"), QDateTime(Sat::danas(), QTime())}})
                            .toInt();
        // Raised after the header is written, because the number and the document label both use
        // the count of invoices made so far.
        ++*racuna;
        // The flag expression must match the one that formed the groups, since its value is passed
        // back as :lek to select the group's lines.
        RecordSet l = Sql::upit(
            db,
            s("SELECT s.Rob_Id, s.Por_Id, s.Sipor_Kolicina, s.Sipor_Cena FROM Si_Por s JOIN "
              "Roba r ON r.Rob_Id = s.Rob_Id WHERE s.Zipor_Id = :z AND s.Pj_Id_Kupac = :pj "
              "AND CASE WHEN r.Rob_Lek <> 0 THEN 1 ELSE 0 END = :lek"),
            {{s("z"), zipor}, {s("pj"), grupe.value(0)}, {s("lek"), grupe.value(1)}});
        VisestrukiUpis u(db, s("Si_Rac"),
                         {s("Zir_Id"), s("Rob_Id"), s("Por_Id"), s("Sir_Kolicina"), s("Sir_Cena"),
                          s("Sir_Rabat")});
        for (; !l.Eof(); l.MoveNext())
            u.dodaj({zir, l.value(0), l.value(1), l.value(2), l.value(3), 0.0});
        u.zavrsi();
    }
    t.Potvrdi();
    return sekundi(tm);
}

}  // namespace

bool meriPodeluFarm(const Motor& m) {
    QSqlDatabase db = otvoriGlavnu(m, "podela_farm");
    BrojacPoruka poruke;
    const OsnovaPorudzbi o = osnovaPorudzbi(db, kArtikalaPodele);
    const int zipor = porudzbaPodele(db, o);
    OpcijePodeleBench opcije;
    // The previous display is kept and put back after the rounds. The one installed here is a
    // local object, so the pointer to it must not remain in place after this function returns.
    izbori::Prikaz* pre = izbori::trenutniPrikaz();
    izbori::postaviPrikaz(&opcije);
    std::vector<double> nasa, sirova;
    int racuna = 0, sirovihRacuna = 0;
    long naredbi = 0, sirovihNaredbi = 0;
    bool uspeh = true;
    brojiNaredbe(db);
    for (int k = 0; k < 3; ++k) {
        // Resets the order's realised mark, so each round splits it from the same state.
        Sql::izvrsi(db, s("UPDATE Zi_Por SET Zipor_Realizovana = 0"));
        // Invoices from earlier rounds, raw ones included, stay in the table. The count before the
        // split is therefore subtracted to get this round's number.
        const int pre_ = Sql::skalar(db, s("SELECT COUNT(*) FROM Zi_Rac")).toInt();
        QElapsedTimer tm;
        tm.start();
        gNaredbi = 0;
        clsPorudzbaKupca p;
        uspeh = p.NapraviIzlazneRacune_FARM(zipor) && uspeh;
        nasa.push_back(sekundi(tm));
        // Copied before the counting query below, so that query is not charged to the split.
        naredbi = gNaredbi;
        racuna = Sql::skalar(db, s("SELECT COUNT(*) FROM Zi_Rac")).toInt() - pre_;
        gNaredbi = 0;
        sirova.push_back(siroviUpisPodele(db, zipor, o.zlg, &sirovihRacuna));
        sirovihNaredbi = gNaredbi;
    }
    izbori::postaviPrikaz(pre);
    std::printf(
        "%s: podela porudzbe od %d stavki na %d PJ, %d racuna: %.3f s; sirovo %.3f s: "
        "odnos %.2f (cilj <= 3)\n",
        m.ime, kStavkiPodele, kJedinicaPodele, racuna, medijana(nasa), medijana(sirova),
        medijana(nasa) / medijana(sirova));
    // The counts come from the last round, as each round overwrites them. For example, 1500
    // statements over 500 lines print as 3.0 per line.
    if (naredbi)
        std::printf("  naredbi po stavci: %.1f, sirovo %.1f\n", double(naredbi) / kStavkiPodele,
                    double(sirovihNaredbi) / kStavkiPodele);
    zatvoriGlavnu(db);
    // The final question ("Ne") is the one message expected per run.
    uspeh = uspeh && racuna == sirovihRacuna && racuna > kJedinicaPodele && poruke.broj == 3;
    // The split must give as many invoices as the raw pass and more than there are units. The
    // second condition can hold only if some unit received both drugs and other goods.
    if (!uspeh)
        std::fprintf(stderr, "podela_farm: %d/%d racuna, %d poruka\n", racuna, sirovihRacuna,
                     poruke.broj);
    return uspeh;
}

}  // namespace zorel::bench
