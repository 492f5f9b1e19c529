// The incoming invoice made from a goods receipt: the receipt's values on the invoice, the
// link, VAT and cost split from the receipt's lines; nothing for a receipt that has an invoice
// or that clsZur refuses; whole or nothing; the register's command with its question.
#include "purchasing/ulazne/UlazniRacunIzPrijemnice.h"
#include "core/Modalno.h"
#include "core/modMetod.h"
#include "data/Tekst.h"
#include "sales/prijemnice/F_Zak_Lista.h"
#include "sales/prijemnice/F_Zak_Sel.h"
#include "sales/prijemnice/KopijePrijemnice.h"
#include "tests/sales/prijemnice/Prijemnica.h"
#include "tests/support/SvakaTacka.h"

using namespace zorel;

namespace {

class UlazniRacunIzPrijemniceDb : public test::PrijemnicaDb {
  protected:
    void SetUp() override {
        PrijemnicaDb::SetUp();
        dobavljac = dodajDobavljaca();
        zup = prijemnica(veleprodaja, false, true, dan(6, 10));
        postaviDobavljaca(zup, dobavljac);
        Sql::izvrsi(db(),
                    s("UPDATE Zu_Pri SET Zup_Datum = :d, Zup_Br_Dok = 'F-77', Zup_Napomena = "
                      "'napomena' WHERE Zup_Id = :z"),
                    {{s("d"), dan(6, 8)}, {s("z"), zup}});
        stavka(zup, roba(s("A1"), 4), 3.333, 99.99, 10, 0, 4);
        stavka(zup, roba(s("A2"), 5), 2.5, 12.34, 0, 0, 5);
    }
    QString sveUR() { return otisak({s("Zu_Pri"), s("Su_Pri"), s("Zu_Rac"), s("UR_Troskovi")}); }
    int dobavljac = 0, zup = 0;
};

TEST_F(UlazniRacunIzPrijemniceDb, RacunIVeza) {
    const int zur = ulazniRacunIzPrijemnice::Napravi(zup);
    ASSERT_GT(zur, 0);
    const RecordSet r = Sql::upit(
        db(),
        s("SELECT Zur_PDV, Zur_Datum, Zur_Datum_Knjizenja, Zur_Datum_PDV, Zur_Valuta, Pl_Id, "
          "Zlg_Id, Zur_Br_Dok, Zur_Napomena, Zur_Ino, Zur_Porez FROM Zu_Rac WHERE Zur_Id = :z"),
        {{s("z"), zur}});
    ASSERT_FALSE(r.Eof());
    EXPECT_NE(r.value(s("Zur_PDV")).toInt(), 0);
    EXPECT_EQ(r.value(s("Zur_Datum")).toDateTime(), dan(6, 8));
    EXPECT_EQ(r.value(s("Zur_Datum_Knjizenja")).toDateTime(), dan(6, 10));
    EXPECT_EQ(r.value(s("Zur_Datum_PDV")).toDateTime(), dan(6, 10));
    EXPECT_EQ(r.value(s("Zur_Valuta")).toDateTime(), dan(6, 8));
    EXPECT_EQ(r.value(s("Pl_Id")).toInt(), dobavljac);
    EXPECT_EQ(r.value(s("Zlg_Id")).toInt(), veleprodaja);
    EXPECT_EQ(r.value(s("Zur_Br_Dok")).toString(), s("F-77"));
    EXPECT_EQ(r.value(s("Zur_Napomena")).toString(), s("napomena"));
    EXPECT_EQ(r.value(s("Zur_Ino")).toInt(), 0);
    // VAT from the receipt's lines, each rate's to the cent: 3.333 x 89.991 at 20 % (59.988...)
    // and 2.5 x 12.34 at 10 % (3.085).
    EXPECT_NEAR(r.value(s("Zur_Porez")).toDouble(), 59.99 + 3.08, 1e-9);
    EXPECT_EQ(zaglavlje(zup, "Zur_Id"), zur);
    EXPECT_GT(broj(s("SELECT COUNT(*) FROM UR_Troskovi WHERE Zur_Id = :z"), {{s("z"), zur}}), 0);

    // A second call does nothing.
    const QString pre = sveUR();
    EXPECT_EQ(ulazniRacunIzPrijemnice::Napravi(zup), 0);
    EXPECT_EQ(sveUR(), pre);
}

// A receipt without a supplier: clsZur refuses with its message and no link is written;
// a failure at any data call leaves nothing.
TEST_F(UlazniRacunIzPrijemniceDb, OdbijenoICeloIliNista) {
    const int bez = prijemnica(veleprodaja);
    stavka(bez, roba(s("B1"), 4), 1.5, 10.01);
    const QString pre = sveUR();
    poruke.poruke.clear();
    EXPECT_EQ(ulazniRacunIzPrijemnice::Napravi(bez), 0);
    EXPECT_EQ(poslednja(), s("Dobavlja~ je obavezan za unos!"));
    EXPECT_EQ(sveUR(), pre);
    EXPECT_GT(test::uSvakojTacki([&]() -> QString { return sveUR(); },
                                 [&] { return ulazniRacunIzPrijemnice::Napravi(zup) > 0; }),
              3);
}

// The register: the row shows the invoice's ordinal, the question follows and "Da" opens the
// invoice's dialog in change mode; "Otvori ulazni racun" opens the linked one.
TEST_F(UlazniRacunIzPrijemniceDb, KomandaRegistra) {
    kopijePrijemnice::postaviUlazniRacun(ulazniRacunIzPrijemnice::Napravi);
    QList<std::pair<int, int>> otvoreni;
    Modalno::postaviRukovaoca([&](QObject* o) {
        if (auto* sel = qobject_cast<F_Zak_Sel*>(o)) {
            sel->blnSelektovati = true;
            return 1;
        }
        if (o->objectName() == QLatin1String("F_Ur_Knjiga_Det"))
            otvoreni << std::pair{o->property("EditMod").toInt(), o->property("Zur_Id").toInt()};
        return 0;
    });
    F_Zak_Lista f;
    f.postaviZupId(zup);
    f.Show();
    ASSERT_EQ(f.tekuciId(), zup);
    EXPECT_TRUE(f.vrednost(s("Zur_Red_Br")).isNull());
    poruke.poruke.clear();
    poruke.odgovori = {modOpsti::IzlazDa};
    f.NapraviUlazniRacun();
    const int zur = int(zaglavlje(zup, "Zur_Id"));
    ASSERT_GT(zur, 0);
    EXPECT_EQ(f.vrednost(s("Zur_Red_Br")).toInt(),
              broj(s("SELECT Zur_Red_Br FROM Zu_Rac WHERE Zur_Id = :z"), {{s("z"), zur}}));
    ASSERT_FALSE(poruke.poruke.empty());
    EXPECT_EQ(poruke.poruke.back().tekst, s("@elite li otvoriti novi ulazni ra~un?"));
    EXPECT_EQ(poruke.poruke.back().naslov, s("Ulazni ra~un."));
    f.NapraviUlazniRacun();  // has one: nothing, no question
    EXPECT_EQ(broj(s("SELECT COUNT(*) FROM Zu_Rac")), 1);
    f.OtvoriUlazniRacun();
    EXPECT_EQ(otvoreni, (QList<std::pair<int, int>>{{1, zur}, {1, zur}}));
    Modalno::postaviRukovaoca({});
}

}  // namespace
