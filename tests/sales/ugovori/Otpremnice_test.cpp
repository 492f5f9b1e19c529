// Invoicing delivery notes per buyer and unit, the copy of an invoice into another firm and the
// consignment delivery note made from an invoice.
#include "core/firme/clsKomitent.h"
#include "core/modMetod.h"
#include "sales/izlazne/EkranFakturisanja.h"
#include "sales/izlazne/KomisionaIzRacuna.h"
#include "sales/izlazne/clsSir.h"
#include "sales/izlazne/clsZir.h"
#include "tests/sales/ugovori/Fakturisanje.h"
#include "tests/support/ZameniKuku.h"

#include <map>
#include <optional>

using namespace zorel;

namespace {

// The tests build delivery notes or an invoice in the database, run one conversion and compare the
// resulting rows. Delivery notes become invoices per buyer's unit, an invoice is copied into a
// second firm, and an invoice becomes a consignment note. The copy fixture extends the
// delivery-note fixture, and its setup leaves firm 1 active with a posted two-line invoice in
// `izvor`. Failures are provoked write by write, and table fingerprints taken before and after
// show whether anything was left behind.
QString tUgovoriOtpremnice(const char* s) { return QString::fromUtf8(s); }
// Midnight is needed because the checks compare the full date and time with what the run stored.
QDateTime danUgovoriOtpremnice(int g, int m, int d) {
    return QDateTime(QDate(g, m, d), QTime(0, 0));
}

class OtpremniceDb : public test::FakturisanjeDb {
  protected:
    int jedinicaKupca(const char* naziv) {
        return celo(
            "INSERT INTO Poslovne_Jedinice (Pl_Id, Pj_Naziv) VALUES (:p, :n) RETURNING "
            "Pj_Id",
            {{tUgovoriOtpremnice("p"), kupac}, {tUgovoriOtpremnice("n"), QLatin1String(naziv)}});
    }
    // The note is inserted without an invoice Id, which marks it as not yet invoiced. A `pjId` of
    // 0 or less is stored as NULL, meaning no business unit, and a negative `plId` stands for the
    // default buyer.
    int otpremnica(const QDateTime& d, int pjId, int plId = -1) {
        return celo(
            "INSERT INTO Zi_Otp (Kom_Id, Zlg_Id, Pl_Id, Pj_Id_Kupca, Zo_Datum) VALUES "
            "(1, :l, :p, :j, :d) RETURNING Zo_Id",
            {{tUgovoriOtpremnice("l"), lager},
             {tUgovoriOtpremnice("p"), plId < 0 ? kupac : plId},
             {tUgovoriOtpremnice("j"), pjId > 0 ? QVariant(pjId) : QVariant()},
             {tUgovoriOtpremnice("d"), d}});
    }
    // Delivered and returned quantities are kept apart; the invoicing run bills their difference.
    void stavkaOtpremnice(int zoId, int robId, double kolicina, double vraceno = 0) {
        Sql::izvrsi(
            db(),
            tUgovoriOtpremnice("INSERT INTO Si_Otp (Zo_Id, Rob_Id, So_Kolicina, So_Vraceno) VALUES "
                               "(:z, :r, :k, :v)"),
            {{tUgovoriOtpremnice("z"), zoId},
             {tUgovoriOtpremnice("r"), robId},
             {tUgovoriOtpremnice("k"), kolicina},
             {tUgovoriOtpremnice("v"), vraceno}});
    }
    void pokreniPekare() {
        // The first dialog returns a period with both ends, the second just the invoicing date.
        dani = {{QDate(2011, 3, 1), QDate(2011, 3, 7)}, {QDate(2011, 3, 10), {}}};
        racun = trId;
        fakturisanje::MesecnoFakturisanjeZaPekare();
    }
};

// One invoice per buyer and business unit; price-list price and discount before the article's
// price and the buyer's discount; delivered less returned; due in 7 days; the basis text; the
// notes tied, so a second run finds nothing.
TEST_F(OtpremniceDb, FakturisanjeOtpremnica) {
    // The buyer's general discount of 5 applies only where the price list has no entry for the
    // article.
    Sql::izvrsi(db(), tUgovoriOtpremnice("UPDATE Pravna_Lica SET Pl_Rabat = 5 WHERE Pl_Id = :p"),
                {{tUgovoriOtpremnice("p"), kupac}});
    const int hleb = artikal("HLEB", 4, 50);
    const int kifla = artikal("KIFLA", 4, 20);
    // An active price list for this location and this buyer. It gets an entry for HLEB alone, so
    // KIFLA has to take the other path with the article's own price.
    const int zc = celo(
        "INSERT INTO Zag_Cenovnik (Kom_Id, Zlg_Id, Pl_Id, Zc_Aktivan) VALUES (1, "
        ":l, :p, -1) RETURNING Zc_Id",
        {{tUgovoriOtpremnice("l"), lager}, {tUgovoriOtpremnice("p"), kupac}});
    // Differs from the article's price 50 and the buyer's discount 5 in both values, so the line
    // shows which source was used.
    Sql::izvrsi(db(),
                tUgovoriOtpremnice(
                    "INSERT INTO Stv_Cenovnik (Zc_Id, Rob_Id, Sc_Cena, Sc_Rabat) VALUES (:z, "
                    ":r, 45, 10)"),
                {{tUgovoriOtpremnice("z"), zc}, {tUgovoriOtpremnice("r"), hleb}});
    const int pj1 = jedinicaKupca("Radnja 1"), pj2 = jedinicaKupca("Radnja 2");
    const int o1 = otpremnica(danUgovoriOtpremnice(2011, 3, 2), pj1);
    stavkaOtpremnice(o1, hleb, 100, 15);
    // Dated on the last day of the period, which must still be included. All 10 pieces came back,
    // yet the line is kept with quantity 0.
    const int o2 = otpremnica(danUgovoriOtpremnice(2011, 3, 7), pj1);
    stavkaOtpremnice(o2, kifla, 10, 10);
    // A second note of the same article and unit adds to its one line.
    stavkaOtpremnice(otpremnica(danUgovoriOtpremnice(2011, 3, 5), pj1), hleb, 3.333);
    const int o3 = otpremnica(danUgovoriOtpremnice(2011, 3, 3), pj2);
    stavkaOtpremnice(o3, kifla, 4);
    // One day past the end. It belongs to the same unit as the first notes, so only the date keeps
    // its one piece out of the invoice.
    const int van = otpremnica(danUgovoriOtpremnice(2011, 3, 8), pj1);  // after the period
    stavkaOtpremnice(van, hleb, 1);

    pokreniPekare();
    // One buyer with two units gives two invoices, although four notes fall into the period.
    ASSERT_EQ(celo("SELECT COUNT(*) FROM Zi_Rac"), 2);
    const int z1 =
        celo("SELECT Zir_Id FROM Zi_Rac WHERE Pj_Id_Kupca = :j", {{tUgovoriOtpremnice("j"), pj1}});
    const Sql::Vezivanja v{{tUgovoriOtpremnice("z"), z1}};
    EXPECT_EQ(celo("SELECT COUNT(*) FROM Si_Rac WHERE Zir_Id = :z", v), 2);
    // Two notes of the article are added into one line: 100 - 15 = 85 from the first and 3.333
    // from the second.
    EXPECT_DOUBLE_EQ(
        iznos("SELECT Sir_Kolicina FROM Si_Rac WHERE Zir_Id = :z AND Sir_Red_Br = 1", v), 88.333);
    EXPECT_DOUBLE_EQ(iznos("SELECT Sir_Cena FROM Si_Rac WHERE Zir_Id = :z AND Sir_Red_Br = 1", v),
                     45);
    EXPECT_DOUBLE_EQ(iznos("SELECT Sir_Rabat FROM Si_Rac WHERE Zir_Id = :z AND Sir_Red_Br = 1", v),
                     10);
    // A fully returned quantity makes a 0 line at the article's price and the buyer's discount.
    EXPECT_DOUBLE_EQ(
        iznos("SELECT Sir_Kolicina FROM Si_Rac WHERE Zir_Id = :z AND Sir_Red_Br = 2", v), 0);
    EXPECT_DOUBLE_EQ(iznos("SELECT Sir_Cena FROM Si_Rac WHERE Zir_Id = :z AND Sir_Red_Br = 2", v),
                     20);
    EXPECT_DOUBLE_EQ(iznos("SELECT Sir_Rabat FROM Si_Rac WHERE Zir_Id = :z AND Sir_Red_Br = 2", v),
                     5);
    EXPECT_EQ(tekst("SELECT Zir_OSNOV FROM Zi_Rac WHERE Zir_Id = :z", v),
              tUgovoriOtpremnice("Otpremnice od 01.03.2011 do 07.03.2011"));
    EXPECT_EQ(
        Sql::skalar(db(), tUgovoriOtpremnice("SELECT Zir_Datum FROM Zi_Rac WHERE Zir_Id = :z"), v)
            .toDateTime(),
        danUgovoriOtpremnice(2011, 3, 10));
    // Seven days after the invoicing date 10.03.2011.
    EXPECT_EQ(
        Sql::skalar(db(), tUgovoriOtpremnice("SELECT Zir_Valuta FROM Zi_Rac WHERE Zir_Id = :z"), v)
            .toDateTime(),
        danUgovoriOtpremnice(2011, 3, 17));
    EXPECT_EQ(
        Sql::skalar(db(), tUgovoriOtpremnice("SELECT Zir_DPO FROM Zi_Rac WHERE Zir_Id = :z"), v)
            .toDateTime(),
        danUgovoriOtpremnice(2011, 3, 10));
    // The three notes of the first unit inside the period now carry the invoice's Id. The one left
    // without an Id is the note dated 08.03.
    EXPECT_EQ(celo("SELECT COUNT(*) FROM Zi_Otp WHERE Zir_Id = :z", v), 3);
    EXPECT_EQ(celo("SELECT COUNT(*) FROM Zi_Otp WHERE Zir_Id IS NULL"), 1);

    // The same period again: its notes are already tied to invoices, so the count must stay at 2.
    pokreniPekare();
    EXPECT_EQ(celo("SELECT COUNT(*) FROM Zi_Rac"), 2);
    // A cancelled account chooser writes nothing.
    Sql::izvrsi(db(), tUgovoriOtpremnice("UPDATE Zi_Otp SET Zir_Id = NULL"));
    dani = {{QDate(2011, 3, 1), QDate(2011, 3, 7)}, {QDate(2011, 3, 10), {}}};
    // The notes were untied just before, so there is something to bill again, and only the missing
    // account keeps the count at 2.
    racun = 0;
    fakturisanje::MesecnoFakturisanjeZaPekare();
    EXPECT_EQ(celo("SELECT COUNT(*) FROM Zi_Rac"), 2);
    proveriZbiroveRacuna();
}

class KopiranjeDb : public OtpremniceDb {
  protected:
    void SetUp() override {
        // The base setup has to run first, because the lines below use its database, `lager` and
        // `kupac`.
        OtpremniceDb::SetUp();
        test::dodajFirmu(db(), 2);
        // The second firm's one stock location. The copy can be placed without asking only while
        // there is exactly one.
        lager2 = celo(
            "INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan) VALUES "
            "(2, 1, 'Drugi', -1) RETURNING Zlg_Id");
        robaA = artikal("A", 4, 10);
        robaB = artikal("B", 4, 20);
        // Article A exists in both firms under the same code and B in the first firm alone, so one
        // copy covers both reusing an article and creating one.
        robaA2 = artikal("A", 4, 10, 2);
        // Loads firm 1 into the shared firm object, the state the tests expect to find again after
        // a copy.
        clsKomitent::deljeni().Vidi(1);
        clsZir z;
        z.PostaviInicijalneVrednosti(false);
        z.lngZlgId = lager;
        z.lngPlId = kupac;
        z.lngRedBr = 7;
        z.strBrdok = tUgovoriOtpremnice("00007/26");
        // The header must be saved first, as the lines are created with the Id it returns.
        izvor = z.Dodaj();
        for (int r : {robaA, robaB}) {
            clsSir s;
            s.PostaviInicijalneVrednosti(izvor);
            s.lngRobId = r;
            s.lngPorId = 4;
            s.dblKolicina = 3;
            s.dblCena = 10;
            s.dblRabat = 2;
            s.Dodaj(izvor);
        }
        // Posted in the source firm.
        Sql::izvrsi(db(),
                    tUgovoriOtpremnice("UPDATE Zi_Rac SET Zir_Proknjizeno = -1 WHERE Zir_Id = :z"),
                    {{tUgovoriOtpremnice("z"), izvor}});
    }
    // Fingerprint of the three tables a copy writes to. Articles are included because a copy can
    // create them before its invoice is complete.
    QString druga() {
        return test::otisakTabela(db(), {tUgovoriOtpremnice("Zi_Rac"), tUgovoriOtpremnice("Si_Rac"),
                                         tUgovoriOtpremnice("Roba")});
    }
    int lager2 = 0, robaA = 0, robaB = 0, robaA2 = 0, izvor = 0;
};

// The copy keeps the ordinal and number, starts unposted, takes the target firm's article by
// code and creates the missing one there; the active firm comes back.
TEST_F(KopiranjeDb, KopijaUDruguFirmu) {
    izborFirme = 2;
    const int id = clsZir().KopiranjeRacunaZaDrugogKomitenta(izvor, izborFirme);
    ASSERT_GT(id, 0);
    // The copy switches the active firm while it works, so both the session and the shared firm
    // object must be back on firm 1.
    EXPECT_EQ(sesija().lngKomId, 1);
    EXPECT_EQ(clsKomitent::deljeni().rsJedno.value(tUgovoriOtpremnice("Kom_Id")).toInt(), 1);
    const Sql::Vezivanja v{{tUgovoriOtpremnice("z"), id}};
    EXPECT_EQ(celo("SELECT Kom_Id FROM Zi_Rac WHERE Zir_Id = :z", v), 2);
    EXPECT_EQ(celo("SELECT Zir_Red_Br FROM Zi_Rac WHERE Zir_Id = :z", v), 7);
    EXPECT_EQ(tekst("SELECT Zir_Br_Dok FROM Zi_Rac WHERE Zir_Id = :z", v),
              tUgovoriOtpremnice("00007/26"));
    EXPECT_EQ(celo("SELECT Zir_Proknjizeno FROM Zi_Rac WHERE Zir_Id = :z", v), 0);
    EXPECT_EQ(celo("SELECT Zlg_Id FROM Zi_Rac WHERE Zir_Id = :z", v), lager2);
    // Both lines must point to articles of firm 2. The next two checks tell them apart: one uses
    // the existing A, the other a newly made B.
    EXPECT_EQ(celo("SELECT COUNT(*) FROM Si_Rac s JOIN Roba r ON r.Rob_Id = s.Rob_Id "
                   "WHERE s.Zir_Id = :z AND r.Kom_Id = 2",
                   v),
              2);
    EXPECT_EQ(celo("SELECT COUNT(*) FROM Si_Rac WHERE Zir_Id = :z AND Rob_Id = :r",
                   {{tUgovoriOtpremnice("z"), id}, {tUgovoriOtpremnice("r"), robaA2}}),
              1);
    EXPECT_EQ(celo("SELECT COUNT(*) FROM Roba WHERE Kom_Id = 2 AND Rob_Sifra = 'B'"), 1);
    // Each of the two lines carries its discount of 2 over, which adds up to 4.
    EXPECT_DOUBLE_EQ(iznos("SELECT SUM(Sir_Rabat) FROM Si_Rac WHERE Zir_Id = :z", v), 4);
    proveriZbiroveRacuna(id);
}

// A cancelled firm choice copies nothing; a failure at any write leaves the target firm as it
// was, reports "Ra~un nije uspe{no iskopiran." and brings the active firm back.
TEST_F(KopiranjeDb, OdustajanjeIGreska) {
    const QString pre = druga();
    izborFirme = 0;
    // A cancelled choice returns 0, while a failed copy returns -1, so callers can tell the two
    // apart.
    EXPECT_EQ(clsZir().KopiranjeRacunaZaDrugogKomitenta(izvor, izborFirme), 0);
    EXPECT_EQ(druga(), pre);
    izborFirme = 2;
    // The failing write moves on by one in each pass until a copy succeeds. After each failure
    // before that, the fingerprint must equal the one taken at the start, articles included.
    for (int n = 1;; ++n) {
        poruke.poruke.clear();
        TestKuka::postavi(n);
        const int id = clsZir().KopiranjeRacunaZaDrugogKomitenta(izvor, izborFirme);
        TestKuka::postavi(0);
        EXPECT_EQ(sesija().lngKomId, 1) << n;
        if (id > 0) break;
        EXPECT_EQ(druga(), pre) << n;
        EXPECT_TRUE(ima(tUgovoriOtpremnice("Ra~un nije uspe{no iskopiran."))) << n;
        ASSERT_LT(n, 300);
    }
    // The target firm without a single stock location.
    Sql::izvrsi(db(), tUgovoriOtpremnice(
                          "INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan) VALUES "
                          "(2, 2, 'Treci', -1)"));
    // A new fingerprint is needed, since the last pass of the loop did write a copy.
    const QString sada = druga();
    poruke.poruke.clear();
    EXPECT_EQ(clsZir().KopiranjeRacunaZaDrugogKomitenta(izvor, izborFirme), -1);
    EXPECT_TRUE(ima(tUgovoriOtpremnice("Ra~un nije uspe{no iskopiran.")));
    EXPECT_EQ(druga(), sada);
    EXPECT_EQ(sesija().lngKomId, 1);
}

// The consignment note gets the invoice's lines with their ordinals; the dialog is prefilled
// with the first own wholesale location, the buyer and the invoice's location; leaving it
// without saving makes nothing.
TEST_F(KopiranjeDb, KomisionaOtpremnica) {
    const int komision = celo(
        "INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan, "
        "Zlg_Komision) VALUES (1, 5, 'Komision', -1, -1) RETURNING Zlg_Id");
    // The invoice is moved to the consignment location and unposted, so the dialog can be checked
    // for taking that location from the invoice.
    Sql::izvrsi(
        db(),
        tUgovoriOtpremnice("UPDATE Zi_Rac SET Zlg_Id = :k, Zir_Proknjizeno = 0 WHERE Zir_Id = :z"),
        {{tUgovoriOtpremnice("k"), komision}, {tUgovoriOtpremnice("z"), izvor}});
    // Held in an optional so that the replacement dialog can be taken out at a chosen moment, once
    // both calls are done.
    std::optional<test::ZameniKuku<modMetod::Tvorac>> dijalogKomisiona;
    dijalogKomisiona.emplace(
        &modMetod::zameni, tUgovoriOtpremnice("F_Otpremnica_Komision_Det"),
        modMetod::Tvorac{[] {
                             auto* o = new QObject;
                             o->setObjectName(tUgovoriOtpremnice("F_Otpremnica_Komision_Det"));
                             return o;
                         },
                         {tUgovoriOtpremnice("Show")}});
    int zoId = 0;
    QObject* dijalog = nullptr;
    std::map<QString, QVariant> vrednosti;
    // Stands in for the user: it records what the dialog was prefilled with and then sets Zo_Id as
    // if a note had been saved. `zoId` is captured by reference, so changing it later changes the
    // answer for the second call.
    naDijalogu = [&](QObject* f) {
        dijalog = f;
        for (const char* p :
             {"EditMod", "lblLag.Tag", "lblPL.Tag", "lblKomision.Tag", "cmdMagacin.Visible"})
            vrednosti[tUgovoriOtpremnice(p)] = f->property(p);
        f->setProperty("Zo_Id", zoId);
    };
    clsZir z;
    // With `zoId` still 0 the dialog counts as left without saving. The result is empty and no
    // lines are written, although the dialog was opened.
    EXPECT_FALSE(komisionaIzRacuna::NapraviKomisionuOtpremnicu(izvor).has_value());
    EXPECT_NE(dijalog, nullptr);
    EXPECT_EQ(celo("SELECT COUNT(*) FROM Si_Otp"), 0);

    // This note plays the one saved in the dialog; it has no lines until the call below copies
    // them from the invoice.
    zoId = otpremnica(danUgovoriOtpremnice(2026, 6, 20), 0);
    const std::optional<int> r = komisionaIzRacuna::NapraviKomisionuOtpremnicu(izvor);
    dijalogKomisiona.reset();
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(*r, zoId);
    EXPECT_EQ(vrednosti[tUgovoriOtpremnice("EditMod")].toInt(), 2);
    // The location in `lblLag` is the firm's own one, while `lblKomision` holds the invoice's
    // consignment location; the two must not be swapped.
    EXPECT_EQ(vrednosti[tUgovoriOtpremnice("lblLag.Tag")].toString(), QString::number(lager));
    EXPECT_EQ(vrednosti[tUgovoriOtpremnice("lblPL.Tag")].toString(), QString::number(kupac));
    EXPECT_EQ(vrednosti[tUgovoriOtpremnice("lblKomision.Tag")].toString(),
              QString::number(komision));
    EXPECT_FALSE(vrednosti[tUgovoriOtpremnice("cmdMagacin.Visible")].toBool());
    EXPECT_EQ(
        celo("SELECT COUNT(*) FROM Si_Otp WHERE Zo_Id = :z", {{tUgovoriOtpremnice("z"), zoId}}), 2);
    // Ordinals 1 and 2 add up to 3, which shows that they were carried over and not left empty.
    EXPECT_EQ(celo("SELECT SUM(So_Red_Br) FROM Si_Otp WHERE Zo_Id = :z",
                   {{tUgovoriOtpremnice("z"), zoId}}),
              3);
    EXPECT_DOUBLE_EQ(iznos("SELECT SUM(So_Rabat) FROM Si_Otp WHERE Zo_Id = :z",
                           {{tUgovoriOtpremnice("z"), zoId}}),
                     4);
    EXPECT_TRUE(ima(tUgovoriOtpremnice("Ra~un je uspe{no iskopiran.")));
}

}  // namespace
