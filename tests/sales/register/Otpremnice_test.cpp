// Delivery notes into the invoice: which notes an invoice sees, the tie and untie, and the
// transfer that rebuilds its lines (merging one article under one description), whole or
// nothing, after its question.
#include "core/modOpsti.h"
#include "sales/register/Izb_IR_Otp.h"
#include "sales/register/OtpremniceRacuna.h"
#include "tests/sales/register/Periferija.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <set>
#include "data/Tekst.h"

using namespace zorel;

namespace {

class OtpremniceRacunaDb : public test::PeriferijaDb {
  protected:
    // Zo_Id -> Pripada of the notes the invoice lists.
    std::map<int, bool> lista(int zirId, int plId) {
        std::map<int, bool> m;
        RecordSet rs = OtpremniceRacuna::Lista(zirId, plId);
        EXPECT_TRUE(rs.IsOpen());
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            m[rs.value(s("Zo_Id")).toInt()] = rs.value(s("Pripada")).toInt() != 0;
        return m;
    }
    struct Linija {
        int rob;
        double kolicina, cena;
        QString opis;
        bool operator==(const Linija&) const = default;
    };
    std::vector<Linija> linije(int zirId) {
        std::vector<Linija> v;
        RecordSet rs = Sql::upit(db(),
                                 s("SELECT Rob_Id, Sir_Kolicina, Sir_Cena, Sir_Opis FROM Si_Rac "
                                   "WHERE Zir_Id = :z ORDER BY Sir_Red_Br"),
                                 {{s("z"), zirId}});
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            v.push_back({rs.value(0).toInt(), rs.value(1).toDouble(), rs.value(2).toDouble(),
                         rs.value(3).toString()});
        return v;
    }
};

// One table of notes and what the invoice's list shows of them, before and after a tie and an
// untie.
TEST_F(OtpremniceRacunaDb, NotesOfTheInvoiceTieAndUntie) {
    const int z = racun(), drugiRacun = racun(drugi, 2);
    const int nas =
        id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan) VALUES "
           "(1, 9, 'Nas lager', -1) RETURNING Zlg_Id");
    sesija().lngZlgIdNasLager = nas;
    const int slobodna = otpremnica(kupac, 0, 0, 1);
    const int ovde = otpremnica(drugi, z, 0, 2);   // another buyer's, tied here
    const int tudja = otpremnica(drugi, 0, 0, 3);  // another buyer's, untied
    const int drugde = otpremnica(kupac, drugiRacun, 0, 4);
    const int nasa = otpremnica(kupac, 0, nas, 5);  // the default stock location's
    struct Slucaj {
        const char* naziv;
        int zo;
        bool prikazana, pripada;
    };
    const auto proveri = [&](const std::vector<Slucaj>& slucajevi) {
        const auto m = lista(z, kupac);
        for (const Slucaj& c : slucajevi) {
            SCOPED_TRACE(c.naziv);
            EXPECT_EQ(m.count(c.zo) == 1, c.prikazana);
            if (c.prikazana && m.count(c.zo)) {
                EXPECT_EQ(m.at(c.zo), c.pripada);
            }
        }
    };
    proveri({{"untied of the buyer", slobodna, true, false},
             {"tied here", ovde, true, true},
             {"another buyer's", tudja, false, false},
             {"tied to another invoice", drugde, false, false},
             {"default location", nasa, false, false}});
    ASSERT_TRUE(OtpremniceRacuna::Prebaci(slobodna, false, z));
    ASSERT_TRUE(OtpremniceRacuna::Prebaci(ovde, true, z));
    proveri({{"tied now", slobodna, true, true}, {"untied, another buyer's", ovde, false, false}});
    EXPECT_TRUE(Sql::skalar(db(), s("SELECT Zir_Id FROM Zi_Otp WHERE Zo_Id = :o"), {{s("o"), ovde}})
                    .isNull());
    // Tying changes no line of the invoice.
    EXPECT_EQ(brojStavki(z), 0);
}

TEST_F(OtpremniceRacunaDb, TransferTable) {
    const int a = roba(s("A"), 3, 10), b = roba(s("B"), 3, 20);
    using Ulaz = std::vector<std::vector<std::tuple<int, double, double, QVariant>>>;
    struct Slucaj {
        const char* naziv;
        Ulaz notes;  // per tied note: article, quantity, price, description
        std::vector<Linija> ocekivano;
    };
    const std::vector<Slucaj> slucajevi{
        {"one article under one description merges at the first's price",
         {{{a, 3, 11, s("x")}}, {{a, 2, 12, s("x")}}},
         {{a, 5, 11, s("x")}}},
        {"different descriptions stay apart",
         {{{a, 3, 11, s("x")}, {a, 2, 11, s("y")}}},
         {{a, 3, 11, s("x")}, {a, 2, 11, s("y")}}},
        {"missing descriptions never merge",
         {{{a, 3, 11, QVariant()}}, {{a, 2, 11, QVariant()}}},
         {{a, 3, 11, QString()}, {a, 2, 11, QString()}}},
        {"another article is its own line",
         {{{a, 1, 11, s("x")}, {b, 4, 21, s("x")}}},
         {{a, 1, 11, s("x")}, {b, 4, 21, s("x")}}},
        {"no tied notes leaves no lines", {}, {}},
    };
    int redBr = 10;
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.naziv);
        const int z = racun(kupac, ++redBr);
        // An old line with a serial-number movement goes with the transfer.
        const int stara = stavka(z, b, 9, 99);
        const int sb = id(s("INSERT INTO Serijski_Brojevi (Rob_Id, Sb_Broj) VALUES (:r, 'S1') "
                            "RETURNING Sb_Id"),
                          {{s("r"), b}});
        Sql::izvrsi(db(),
                    s("INSERT INTO Serijski_Brojevi_Promene (Sb_Id, Dok_Id, Sbp_Ident, Sbp_Izlaz) "
                      "VALUES (:b, 5, :i, 9)"),
                    {{s("b"), sb}, {s("i"), stara}});
        int n = 0;
        for (const auto& note : c.notes) {
            const int zo = otpremnica(kupac, z, 0, ++n);
            for (const auto& [rob, kol, cena, opis] : note) stavkaOtp(zo, rob, kol, cena, opis);
        }
        // A note of the buyer not tied here gives nothing.
        stavkaOtp(otpremnica(kupac, 0, 0, 28), a, 7, 1, s("x"));
        ASSERT_TRUE(OtpremniceRacuna::PrenesiStavke(z, kupac));
        EXPECT_EQ(linije(z), c.ocekivano);
        EXPECT_EQ(id(s("SELECT COUNT(*) FROM Serijski_Brojevi_Promene WHERE Sbp_Ident = :i"),
                     {{s("i"), stara}}),
                  0);
        Sql::izvrsi(db(), s("UPDATE Zi_Otp SET Zir_Id = NULL WHERE Zir_Id = :z"), {{s("z"), z}});
        Sql::izvrsi(db(), s("DELETE FROM Zi_Otp WHERE Zir_Id IS NULL"));
    }
}

// The question: "Da" alone transfers; "Ne" and closing it change nothing.
TEST_F(OtpremniceRacunaDb, OnlyYesTransfers) {
    const int a = roba(s("A"), 3, 10);
    int redBr = 0;  // each note its own ordinal and number
    for (int odgovor : {modOpsti::IzlazNe, modOpsti::IzlazOdustajem, 2, modOpsti::IzlazDa}) {
        SCOPED_TRACE(odgovor);
        const int z = racun(kupac, 20 + odgovor);
        stavka(z, a, 9, 99);
        stavkaOtp(otpremnica(kupac, z, 0, ++redBr), a, 3, 11, s("x"));
        poruke.odgovori = {odgovor};
        const bool preneto = OtpremniceRacuna::PrenosStavki(z, kupac);
        EXPECT_EQ(preneto, odgovor == modOpsti::IzlazDa);
        EXPECT_EQ(linije(z).front().kolicina, odgovor == modOpsti::IzlazDa ? 3 : 9);
        EXPECT_EQ(poruke.poruke.back().naslov, s("Fakturisanje"));
    }
}

// A failure at any data call leaves the lines, their movements and revenue as they were.
TEST_F(OtpremniceRacunaDb, TransferWholeOrNothing) {
    const int a = roba(s("A"), 3, 10), b = roba(s("B"), 3, 20);
    const int z = racun();
    stavka(z, b, 9, 99);
    stavka(z, a, 1, 5);
    const int zo = otpremnica(kupac, z, 0, 1);
    stavkaOtp(zo, a, 3, 11, s("x"));
    stavkaOtp(zo, a, 2, 11, s("x"));
    stavkaOtp(otpremnica(kupac, z, 0, 2), b, 4, 21, QVariant());
    uSvakojTacki([&] { return OtpremniceRacuna::PrenesiStavke(z, kupac); },
                 {s("Si_Rac"), s("Ir_Prihodi"), s("Serijski_Brojevi_Promene")});
    EXPECT_EQ(linije(z), (std::vector<Linija>{{a, 5, 11, s("x")}, {b, 4, 21, QString()}}));
}

}  // namespace

namespace {

// The dialog offscreen: the notes and the current one's lines, the cell button and the
// transfer from its button.
TEST_F(OtpremniceRacunaDb, Dialog) {
    const int a = roba(s("A"), 3, 10);
    const int z = racun();
    const int tied = otpremnica(kupac, z, 0, 1), free = otpremnica(kupac, 0, 0, 2);
    stavkaOtp(tied, a, 3, 11, s("x"));
    stavkaOtp(free, a, 2, 12, s("x"));
    stavkaOtp(free, a, 1, 12, s("y"));
    Izb_IR_Otp d;
    d.lngZirId = z;
    d.lngParId = kupac;
    d.lngBrRac = 1;
    d.show();
    ASSERT_EQ(d.brojRedova(), 2);
    auto* sGrid = d.findChild<QTableView*>(s("S_Grid"));
    d.postaviRed(1);
    EXPECT_EQ(d.vrednost(s("Zo_Id")).toInt(), free);
    EXPECT_EQ(sGrid->model()->rowCount(), 2);
    d.PrebaciTekucu();
    EXPECT_EQ(d.vrednost(s("Zo_Id")).toInt(), free);
    EXPECT_NE(d.vrednost(s("Pripada")).toInt(), 0);
    poruke.odgovori = {modOpsti::IzlazDa};
    d.findChild<QPushButton*>(s("cmdPrenos"))->click();
    EXPECT_EQ(linije(z), (std::vector<Linija>{{a, 5, 11, s("x")}, {a, 1, 12, s("y")}}));
    // The filter on the note number.
    d.findChild<QLineEdit*>(s("txtFilter"))->setText(s("O-2"));
    EXPECT_EQ(d.brojRedova(), 1);
}

}  // namespace
