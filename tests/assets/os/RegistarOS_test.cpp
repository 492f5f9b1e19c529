// The asset register and its neighbours: the series of inventory numbers, the print's condition
// lines, the row kept after a change, the chooser's rows per unit and its whole values, the
// card's rows and printed page, and the move into a business unit's database.
#include "assets/os/F_OS_Izbor.h"
#include "assets/os/F_OS_Kartica.h"
#include "assets/os/F_OS_List.h"
#include "assets/os/F_OS_Sel.h"
#include "assets/os/Kartica.h"
#include "assets/os/rptOSKartica.h"
#include "core/Izbori.h"
#include "core/Sat.h"
#include "core/modBaza.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "tests/sales/stampa/StraneIzgleda.h"
#include "tests/support/BazaTest.h"
#include "tests/support/OdgovoriIzbora.h"
#include "tests/support/SrpskiLokal.h"
#include "tests/support/SvakaTacka.h"
#include "tests/support/TekstoviStrana.h"
#include "tests/support/TestRukovalac.h"

#include <QLabel>
#include <QTableView>
#include <algorithm>

using namespace zorel;

namespace {

#define S QStringLiteral

// An invalid QTime becomes midnight when the date is valid, so this gives the start of a day.
QDateTime dan(int g, int m, int d) { return QDateTime(QDate(g, m, d), QTime()); }

// Holds two units, one group and one account. Tests add assets and movements to them, and queue
// the answers to dialogs before the call that opens those dialogs.
class RegistarOSDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        Sat::postavi([] { return QDateTime(QDate(2026, 6, 15), QTime(10, 0)); });
        // The code is a number, which the move into a business unit's database needs; PrenosOSDb
        // has a unit with the same code in the second database.
        oj1 =
            id(S("INSERT INTO Organizacione_Jedinice (Kom_Id, Oj_Sifra, Oj_Naziv) "
                 "VALUES (1, '1', 'Uprava') RETURNING Oj_Id"));
        // "A2" is no number, so assets of this unit have no business unit to move to.
        oj2 =
            id(S("INSERT INTO Organizacione_Jedinice (Kom_Id, Oj_Sifra, Oj_Naziv) "
                 "VALUES (1, 'A2', 'Magacin') RETURNING Oj_Id"));
        grupa =
            id(S("INSERT INTO Amortizacione_Grupe (Va_Id, Amgr_Sifra, Amgr_Naziv, "
                 "Amgr_Stopa_Amortizacije) VALUES (1, 'G1', 'Racunari', 12.5) "
                 "RETURNING Amgr_Id"));
        konto =
            id(S("INSERT INTO Konta (Kom_Id, Kon_Konto, Kon_Naziv) "
                 "VALUES (1, '0230', 'Oprema') RETURNING Kon_Id"));
    }
    // The clock goes back before the base is torn down, as the fixed time would otherwise outlive
    // this test.
    void TearDown() override {
        Sat::postavi({});
        BazaTest::TearDown();
    }
    int id(const QString& sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), sql, v).toInt();
    }
    // The defaults give 3 pieces with a present value of 1234.56 - 333.33 = 901.23. A default
    // argument cannot name a non-static member, so unit 0 is used to mean oj1.
    int sredstvo(const QString& broj, int kolicina = 3, double nabavna = 1234.56,
                 double otpisana = 333.33, int oj = 0) {
        OsnovnoSredstvo z;
        z.lngAmgrId = grupa;
        z.lngVaId = 1;
        z.lngStosId = 1;
        z.lngOjId = oj ? oj : oj1;
        z.lngKonId = konto;
        z.lngJmId = 750;
        // MAX over an empty table is NULL, so COALESCE makes the first ordinal 1. Deleting the
        // assets therefore starts the ordinals again.
        z.lngRedBr = id(S("SELECT COALESCE(MAX(Os_Red_Br), 0) + 1 FROM Osnovna_Sredstva"));
        z.strInventarniBroj = broj;
        z.strNaziv = S("Racunar ") + broj;
        z.dblStopaAmortizacije = 12.5;
        z.lngKolicina = kolicina;
        z.dtDatumNabavke = dan(2026, 1, 15);
        z.strBrojRacuna = S("R-7");
        z.dblFakturnaVrednost = nabavna;
        z.dblNabavnaVrednost = nabavna;
        z.dblOtpisanaVrednost = otpisana;
        z.dblTrenutnaVrednost = nabavna - otpisana;
        return clsOS_BUS().Dodaj(z, false, false);
    }
    // Writes a posted movement straight into its table and leaves the asset row as it is; what
    // each unit holds follows from the two together. Moving 1 of 3 pieces with 411.52 and 111.11
    // leaves the source 2 pieces with 823.04 and 222.22.
    void premesti(int os, int izvor, int ponor, int kolicina, double nabavna, double otpisana) {
        Sql::izvrsi(db(),
                    S("INSERT INTO Promene_Lokacija_OS (Kom_Id, Os_Id, Oj_Id_Izvor, Oj_Id_Ponor, "
                      "Plos_Datum, Plos_Kolicina, Plos_Nabavna_Vrednost, Plos_Otpisana_Vrednost, "
                      "Plos_Proknjizeno) VALUES (1, :o, :i, :p, :d, :k, :n, :ot, -1)"),
                    {{S("o"), os},
                     {S("i"), izvor},
                     {S("p"), ponor},
                     {S("d"), dan(2026, 3, 1)},
                     {S("k"), kolicina},
                     {S("n"), nabavna},
                     {S("ot"), otpisana}});
    }
    // The register after its opening selection was confirmed as preset.
    void otvori(F_OS_List& f) {
        // Has to be queued before Show, which opens the selection. The answer sets nothing but the
        // confirming flag, so the conditions stay as the register preset them.
        izbori.izbori[S("F_OS_Sel")].push_back(
            [](QObject* o) { qobject_cast<F_OS_Sel*>(o)->blnSelektovati = true; });
        f.Show();
    }
    // Gives each asset as number/ordinal/quantity, in the order they were added, so the asset a
    // series started from comes first.
    QStringList brojevi() {
        QStringList l;
        RecordSet q = Sql::upit(db(), S("SELECT Os_Inventarni_Broj AS b, Os_Red_Br AS r, "
                                        "Os_Kolicina AS k FROM Osnovna_Sredstva ORDER BY Os_Id"));
        for (q.MoveFirst(); !q.Eof(); q.MoveNext())
            l << q.value(S("b")).toString() + S("/") + q.value(S("r")).toString() + S("/") +
                     q.value(S("k")).toString();
        return l;
    }

    int oj1 = 0, oj2 = 0, grupa = 0, konto = 0;
    test::SrpskiLokalUTestu lokal_;
    test::TestRukovalac poruke;
    // Answers are kept by the name of the dialog they replace, and prikazane records which dialogs
    // were opened.
    test::OdgovoriIzbora izbori;
};

// The series repeats the current asset once per new number, a piece each with the next ordinal;
// a number that is no whole number stops it before anything is added.
TEST_F(RegistarOSDb, NizInventarnihBrojeva) {
    struct Slucaj {
        const char* broj;
        int koliko;
        QStringList novi;  // inventory number / ordinal / quantity
    };
    // "41" gives 42 to 44 with ordinals 2 to 4, each of quantity 1 although the source has 3. An
    // empty number counts as 0, so the first new one is 1. "0012" is read as 12 and gives 13
    // without the zeros. "A1" cannot be counted on from, so nothing is added.
    const Slucaj slucajevi[] = {
        {"41", 3, {S("42/2/1"), S("43/3/1"), S("44/4/1")}},
        {"", 1, {S("1/2/1")}},
        {"0012", 1, {S("13/2/1")}},
        {"A1", 2, {}},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.broj);
        // Each case starts from an empty table, so its source asset has ordinal 1 and the new ones
        // start at 2.
        Sql::izvrsi(db(), S("DELETE FROM Osnovna_Sredstva"));
        sredstvo(QLatin1String(c.broj));
        F_OS_List f;
        otvori(f);
        ASSERT_EQ(f.brojRedova(), 1);
        // Opening the register may have left messages; without them front() is the question and
        // back() the last message of the series.
        poruke.poruke.clear();
        // Answers the question whether to add the series; the number of new assets is asked for
        // separately.
        poruke.odgovori = {Poruke::IzlazDa};
        // The count is handed over through the shared izbori::broj() and not through the dialog
        // passed in: dblBroj is how many, Izbor that the entry was confirmed.
        izbori.izbori[S("Izb_Broj")].push_back([&c](QObject*) {
            izbori::broj().dblBroj = c.koliko;
            izbori::broj().Izbor = true;
        });
        f.DodavanjeNizaInventarnihBrojeva();
        const QStringList svi = brojevi();
        // mid(1) leaves out the source asset, which the series does not change.
        EXPECT_EQ(svi.mid(1), c.novi);
        ASSERT_FALSE(poruke.poruke.empty());
        // With an empty number the asset's name would be "Racunar " with a trailing space, and the
        // question shows it trimmed.
        EXPECT_EQ(poruke.poruke.front().tekst,
                  S("Jeste li sigurni da `elite dodati niz novih inventarnih brojeva za ") +
                      QString(S("Racunar ") + QLatin1String(c.broj)).trimmed() + S(" ?"));
        // In a series that goes through, the request for the count is the last message; for "A1"
        // it is the refusal.
        EXPECT_EQ(poruke.poruke.back().tekst,
                  c.novi.isEmpty()
                      ? S("Inventarni broj nije ceo broj !")
                      : S("Sad treba da unesete koliko novih inventarnih brojeva ubaciti!!!"));
        EXPECT_EQ(f.brojRedova(), 1 + c.novi.size());
        // An answer that a case did not use must not be left for the next case.
        izbori.izbori.clear();
    }
}

// The using-declarations make the two members callable from the tests. Nothing is overridden, so
// the behaviour is that of the register itself.
class ListaOS : public F_OS_List {
  public:
    using F_OS_List::Izmeni;
    using F_OS_List::Labele;
};

// Only the group, category, unit and period give lines, numbered from 1; the period with the
// bounds it has.
TEST_F(RegistarOSDb, UsloviStampe) {
    // Turns each row into "number label text", so one comparison covers the numbering, the order
    // and the wording.
    const auto linije = [](ListaOS& f) {
        QStringList l;
        RecordSet rs = f.Labele();
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            l << rs.value(S("Rbr")).toString() + S(" ") + rs.value(S("Labela")).toString() +
                     S(" ") + rs.value(S("Tekst")).toString();
        return l;
    };
    ListaOS f;
    // These four conditions narrow the selection but have no line on the print, so the record set
    // is empty while only they are set.
    f.lngStosId = 1;
    f.lngLosId = 3;
    f.lngAmpgrId = 2;
    f.blnDo5god = true;
    EXPECT_TRUE(linije(f).isEmpty());
    f.lngAmgrId = grupa;
    f.lngOjId = oj2;
    f.dtDatumNabavkeDo = dan(2026, 5, 31);
    // No category is set, yet the numbers run 1, 2, 3: they count the lines produced and not the
    // conditions there could be. The period with an end alone shows only "Do:".
    EXPECT_EQ(linije(f), (QStringList{S("1 Amortizaciona grupa: Racunari"),
                                      S("2 Organiyaciona jedinica: Magacin"),
                                      S("3 Za razdoblje: Do: 31.05.2026")}));
    f.dtDatumNabavkeOd = dan(2026, 1, 1);
    EXPECT_EQ(linije(f).last(), S("3 Za razdoblje: Od: 01.01.2026  Do: 31.05.2026"));
}

// After a change the changed asset is current again; one the selection no longer admits
// leaves the last row current.
TEST_F(RegistarOSDb, RedPosleIzmene) {
    const int a = sredstvo(S("1")), b = sredstvo(S("2"));
    sredstvo(S("3"));
    ListaOS f;
    otvori(f);
    ASSERT_EQ(f.brojRedova(), 3);
    // Opening leaves the last row current, index 2 of three. The test moves to row 0 so that a
    // return to the changed asset can be told from this default.
    EXPECT_EQ(f.tekuciRed(), 2);
    f.PostaviRed(0);
    // An empty answer plays a dialog closed without changes. The register still reads its rows
    // again and has to find asset a by its key.
    izbori.izbori[S("F_OS_Det")].push_back([](QObject*) {});
    f.Izmeni();
    EXPECT_EQ(f.vrednost(S("Os_Id")).toInt(), a);
    f.PostaviRed(1);
    const int van =
        id(S("INSERT INTO Status_OS (Stos_Sifra, Stos_Naziv) VALUES ('9', 'Van') "
             "RETURNING Stos_Id"));
    // Plays the user's change directly in the database: asset b gets a status that the confirmed
    // selection does not admit, so three rows become two.
    izbori.izbori[S("F_OS_Det")].push_back([&](QObject*) {
        Sql::izvrsi(db(), S("UPDATE Osnovna_Sredstva SET Stos_Id = :s WHERE Os_Id = :o"),
                    {{S("s"), van}, {S("o"), b}});
    });
    f.Izmeni();
    ASSERT_EQ(f.brojRedova(), 2);
    // Asset b cannot be found again, so the last row is current, which is index 1 of two.
    EXPECT_EQ(f.tekuciRed(), 1);
}

// The selection shows each preset by its name and gives it back; "Poni{ti uslov" then
// "Selektuj" gives every id 0 and no bounds, the kind as it was.
TEST_F(RegistarOSDb, Selekcija) {
    F_OS_Sel s;
    s.lngAmgrId = grupa;
    s.lngOjId = oj2;
    s.dtOd = dan(2026, 1, 1);
    s.blnDo5god = true;
    // Set beforehand so that the check after Ucitaj shows the flag being reset. A flag left over
    // from an earlier use would make a cancelled selection look confirmed.
    s.blnSelektovati = true;
    s.Ucitaj();
    EXPECT_FALSE(s.blnSelektovati);
    const auto natpis = [&s](const char* ime) {
        return s.findChild<QLabel*>(QLatin1String(ime))->text();
    };
    EXPECT_EQ(natpis("lblAmortizacionaGrupa"), S("Racunari"));
    EXPECT_EQ(natpis("lblOJ"), S("Magacin"));
    // No category was preset, and id 0 shows as an empty label.
    EXPECT_TRUE(natpis("lblKategorija").isEmpty());
    s.cmdSelektuj_Click();
    EXPECT_TRUE(s.blnSelektovati);
    EXPECT_EQ(s.lngAmgrId, grupa);
    EXPECT_EQ(s.lngOjId, oj2);
    EXPECT_EQ(s.dtOd, dan(2026, 1, 1));
    // A bound that was not given comes back as an invalid date, which means no limit on that side.
    EXPECT_FALSE(s.dtDo.isValid());
    EXPECT_TRUE(s.blnDo5god);

    s.blnSelektovati = false;
    s.Ucitaj();
    // Clearing comes before cmdSelektuj_Click, the step that hands the conditions back, so the
    // fields are read only after both.
    s.cmdSve_Click();
    s.cmdSelektuj_Click();
    EXPECT_TRUE(s.blnSelektovati);
    // Keys are not negative, so a sum of 0 means that each of the six is 0.
    EXPECT_EQ(s.lngAmgrId + s.lngAmpgrId + s.lngKaosId + s.lngStosId + s.lngLosId + s.lngOjId, 0);
    EXPECT_FALSE(s.dtOd.isValid());
    EXPECT_TRUE(s.blnDo5god);
}

// An asset held in two units is offered once per unit with that unit's quantity; the choice
// reads it there today and gives its values as whole numbers.
TEST_F(RegistarOSDb, IzborPoJedinicama) {
    const int a = sredstvo(S("7"));
    // Leaves 2 pieces in oj1 with 823.04 and 222.22, and puts 1 piece in oj2 with 411.52 and
    // 111.11.
    premesti(a, oj1, oj2, 1, 411.52, 111.11);
    F_OS_Izbor f;
    f.Ucitaj();
    ASSERT_EQ(f.brojRedova(), 2);
    for (int red = 0; red < 2; ++red) {
        SCOPED_TRACE(red);
        f.grid()->selectRow(red);
        const RecordSet r = f.tekuci();
        // The unit is read from the row itself, so the expectations do not depend on the order in
        // which the two units are listed.
        const int oj = r.value(S("Oj_Id_Sa_Stanjem")).toInt();
        f.cmdOdaberi_Click();
        EXPECT_EQ(f.Os_Id, a);
        EXPECT_EQ(f.Oj_Id, oj);
        EXPECT_EQ(f.Os_Kolicina, oj == oj1 ? 2 : 1);
        // The purchase value is that of the whole asset for both units, 1234.56 rounded to 1235.
        // The quantity and the present value are those of the chosen unit: 600.82 becomes 601, and
        // 300.41 becomes 300.
        EXPECT_EQ(f.Os_Nabavna_Vrednost, 1235);
        EXPECT_EQ(f.Os_Trenutna_Vrednost, oj == oj1 ? 601 : 300);  // 823.04 - 222.22, 300.41
        EXPECT_EQ(f.Oj_Naziv, oj == oj1 ? S("Uprava") : S("Magacin"));
    }
    // Cancelling also wipes the results of an earlier choice, so Os_Id 0 tells the caller that
    // nothing was chosen.
    f.cmdOdustani_Click();
    EXPECT_EQ(f.Os_Id, 0);
    EXPECT_EQ(f.Os_Nabavna_Vrednost, 0);
}

// The card's rows: a depreciation row shows the values before it, a movement row shows no
// depreciation but subtracts what it delivers, a 7-bit description is shown in Unicode.
TEST(KarticaOS, Redovi) {
    // NapuniKarticu works on a record set in memory, so this test builds its input by hand and
    // needs neither a database nor the fixture.
    RecordSet ulaz = RecordSet::napravi({{S("Os_Id"), AdoTip::adInteger, 4},
                                         {S("Datum"), AdoTip::adDate, 8},
                                         {S("Opis"), AdoTip::adVarWChar, 150},
                                         {S("Tip"), AdoTip::adInteger, 4},
                                         {S("Kolicina"), AdoTip::adDouble, 8},
                                         {S("Nabavna_Vrednost"), AdoTip::adDouble, 8},
                                         {S("Otpisana_Vrednost"), AdoTip::adDouble, 8},
                                         {S("Amortizacija"), AdoTip::adDouble, 8},
                                         {S("Stopa"), AdoTip::adDouble, 8}});
    ulaz.dodajRed({1, dan(2026, 1, 15), S("Po~etno stanje"), 1, 3, 1234.56, 0, 0, 0});
    ulaz.dodajRed({1, dan(2026, 1, 31), S("Amortizacija"), 2, 0, 0, 0, 176.54, 12.5});
    ulaz.dodajRed({1, dan(2026, 2, 28), S("Amortizacija"), 2, 0, 0, 0, 176.54, 12.5});
    // The minus signs show a delivery out of the unit. The present value goes from 881.48 by
    // -411.52, +58.85 and -10 to 518.81. The 10 is subtracted although the row's depreciation
    // column shows 0.
    ulaz.dodajRed({1, dan(2026, 3, 1), S("Preme{tanje }ebe"), 4, -1, -411.52, -58.85, 10, 0});
    // Ends the filling; the set is read only after this.
    ulaz.zavrsiUcitavanje();
    RecordSet k = assets::NapuniKarticu(ulaz);
    struct Red {
        double nabavna, otpisana, amortizacija, trenutna, stanje;
    };
    // The present value and the quantity run on from row to row. The first depreciation shows 0
    // written off and leaves 1234.56 - 176.54 = 1058.02; the second shows the 176.54 written off
    // before it and leaves 881.48. The quantity stays at 3 until the movement takes 1.
    const Red ocekivano[] = {{1234.56, 0, 0, 1234.56, 3},
                             {1234.56, 0, 176.54, 1058.02, 3},
                             {1234.56, 176.54, 176.54, 881.48, 3},
                             {-411.52, -58.85, 0, 518.81, 2}};
    ASSERT_EQ(k.RecordCount(), 4);
    k.MoveFirst();
    for (int i = 0; i < 4; ++i, k.MoveNext()) {
        SCOPED_TRACE(i);
        const Red& o = ocekivano[i];
        EXPECT_EQ(k.value(S("Red_Br")).toInt(), i + 1);
        // Sums of decimal fractions are not exact in a double, so a tolerance well below a
        // hundredth is allowed. The quantities are small whole numbers and are compared exactly.
        EXPECT_NEAR(k.value(S("Nabavna_Vrednost")).toDouble(), o.nabavna, 0.001);
        EXPECT_NEAR(k.value(S("Otpisana_Vrednost")).toDouble(), o.otpisana, 0.001);
        EXPECT_NEAR(k.value(S("Amortizacija")).toDouble(), o.amortizacija, 0.001);
        EXPECT_NEAR(k.value(S("Trenutna_Vrednost")).toDouble(), o.trenutna, 0.001);
        EXPECT_EQ(k.value(S("Stanje")).toDouble(), o.stanje);
    }
    k.MoveFirst();
    // In the 7-bit form ~ is č, { is š and } is ć, so "Preme{tanje }ebe" in the last row becomes
    // "Premeštanje ćebe".
    EXPECT_EQ(k.value(S("Opis")).toString(), QString::fromUtf8("Početno stanje"));
    k.MoveLast();
    EXPECT_EQ(k.value(S("Opis")).toString(), QString::fromUtf8("Premeštanje ćebe"));
}

// The card from the menu asks for the asset; for the unit only once the firm has moved assets
// between units, and then reads what that unit holds.
TEST_F(RegistarOSDb, KarticaBiraSredstvoIJedinicu) {
    const int a = sredstvo(S("7"));
    const auto sredstvoA = [a](QObject* o) { o->setProperty("Os_Id", a); };
    // The same answer is given twice: once for Show and once for the later call of Izaberi.
    izbori.izbori[S("F_OS_Izbor")] = {sredstvoA, sredstvoA};
    F_OS_Kartica f;
    f.Show();
    EXPECT_EQ(f.lngOsId, a);
    EXPECT_EQ(f.lngOjId, 0);
    // Without a movement between units the card does not ask for one, and unit 0 means the asset
    // as a whole.
    EXPECT_EQ(std::count(izbori.prikazane.begin(), izbori.prikazane.end(), S("F_OJ_Izbor")), 0);
    ASSERT_EQ(f.brojRedova(), 1);

    // From here on there is a movement between units, so the next choice also asks for the unit.
    premesti(a, oj1, oj2, 1, 411.52, 111.11);
    izbori.izbori[S("F_OJ_Izbor")] = {[this](QObject* o) { o->setProperty("Oj_Id", oj2); }};
    // Izaberi only makes the choice; Ucitaj then reads the rows for it.
    ASSERT_TRUE(f.Izaberi());
    f.Ucitaj();
    EXPECT_EQ(f.lngOjId, oj2);
    ASSERT_EQ(f.brojRedova(), 1);  // the move into the unit alone
    // vrednost reads the current row, so the card goes to its last row first. The value there is
    // 411.52 - 111.11 = 300.41.
    f.Zadnji();
    EXPECT_NEAR(f.vrednost(S("Trenutna_Vrednost")).toDouble(), 300.41, 0.001);
    f.close();
    // An id set beforehand counts as the choice, as StampanaKartica does with lngOsId, so closing
    // sets both back to 0 and leaves no old choice behind.
    EXPECT_EQ(f.lngOsId + f.lngOjId, 0);
}

// The printed card: its texts and blocks, the values in the Serbian form, the status of the
// starting block "U funkciji" once the asset has an activity, nothing cut or overlapping.
TEST_F(RegistarOSDb, StampanaKartica) {
    // Nothing is written off at the start, so the printed present values begin at the full
    // 1234.56.
    const int a = sredstvo(S("41"), 3, 1234.56, 0);
    // The header of a posted bookkeeping calculation, to which the two monthly items below belong.
    const int z =
        id(S("INSERT INTO Zaglavlja_Obracuna_OS (Kom_Id, Zoos_Knjigovodstveni, "
             "Zoos_Poreski, Zoos_Proknjizeno) VALUES (1, -1, 0, -1) RETURNING Zoos_Id"));
    // One item for January and one for February. The last day is the first of the next month less
    // one day, 31 January and 28 February, so no month length is written out.
    for (int m : {1, 2})
        Sql::izvrsi(
            db(),
            S("INSERT INTO Stavke_Obracuna_OS (Zoos_Id, Os_Id, Oj_Id, Soos_Od, Soos_Do, "
              "Soos_Amortizacija, Soos_Stopa) VALUES (:z, :o, :oj, :od, :do, 176.54, 12.5)"),
            {{S("z"), z},
             {S("o"), a},
             {S("oj"), oj1},
             {S("od"), dan(2026, m, 1)},
             {S("do"), QDateTime(QDate(2026, m, 1).addMonths(1).addDays(-1), QTime())}});
    const int van =
        id(S("INSERT INTO Status_OS (Stos_Sifra, Stos_Naziv) VALUES ('9', 'Van') "
             "RETURNING Stos_Id"));
    // There is only one asset, so no condition is needed. Its status is now "Van", which lets the
    // two sources of the printed status be told apart.
    Sql::izvrsi(db(), S("UPDATE Osnovna_Sredstva SET Stos_Id = :s"), {{S("s"), van}});
    F_OS_Kartica f;
    // With the asset set before Show no chooser is needed, and no answer is queued for one.
    f.lngOsId = a;
    f.Show();
    // One row for the starting state and one for each of the two months.
    ASSERT_EQ(f.brojRedova(), 3);
    rptOSKartica::Postavke p = f.PostavkeStampe();
    // The date in the title is today's, taken from the fixed clock.
    EXPECT_EQ(p.tekstovi[S("txtNaslov")], S("Kartica osnovnog sredstva na dan: 15.06.2026"));
    EXPECT_EQ(p.tekstovi[S("txtStatus")], S("Van"));
    EXPECT_EQ(p.tekstovi[S("txtKonto")], S("0230:Oprema"));
    const auto model = rptOSKartica::napravi(p).slozi(f.rsZ());
    test::StraneIzgleda strane(*model);
    // Each month takes off 176.54: 1234.56, then 1058.02, then 881.48.
    EXPECT_EQ(strane.Brojevi("fldTrenutna_Vrednost"),
              (std::vector<double>{1234.56, 1058.02, 881.48}));
    EXPECT_TRUE(strane.Ima(881.48));  // today's present value, also in the block
    strane.SamoSrpskiBrojevi();
    strane.BezPreklapanja();
    strane.BezOdsecanja();
    const QStringList t = test::tekstoviStrana(model);
    for (const char* natpis : {"Osnovni matični podaci", "Trenutni podaci", "Sadašnja vrednost:",
                               "Tadašnja vrednost:", "Datum štampe:", "Racunar 41"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(natpis))) << natpis;

    const int taos =
        id(S("INSERT INTO Tipovi_Aktivnosti_OS (Taos_Naziv) VALUES ('Popravka') "
             "RETURNING Taos_Id"));
    Sql::izvrsi(db(),
                S("INSERT INTO Aktivnosti_OS (Taos_Id, Os_Id, Oj_Id, Aos_Datum, "
                  "Aos_Proknjizeno) VALUES (:t, :o, :oj, :d, 0)"),
                {{S("t"), taos}, {S("o"), a}, {S("oj"), oj1}, {S("d"), dan(2026, 4, 1)}});
    // The asset row still holds the status "Van"; the text changes only because an activity now
    // exists. PostavkeStampe finds that out when called, without the card being loaded again.
    EXPECT_EQ(f.PostavkeStampe().tekstovi[S("txtStatus")], S("U funkciji"));
}

// ---- The move into a business unit's database (a second SQLite file).

class PrenosOSDb : public RegistarOSDb {
  protected:
    // Adds a second database that plays the business unit's, next to the main one set up by the
    // base.
    void SetUp() override {
        RegistarOSDb::SetUp();
        // The same string opens the file here and is stored in Racunari below, so the move finds
        // its way to the very database that the tests look into.
        konString = S("Provider=SQLite;Data Source=") + folder() + S("/jedinica.db");
        jedinica = modBaza::otvori(S("jedinica"), konString, true);
        // The ordinal 1 goes with the code '1' of oj1; the code of oj2 has no counterpart.
        const int pj =
            id(S("INSERT INTO Poslovne_Jedinice (Pl_Id, Pj_Red_Br, Pj_Naziv) "
                 "VALUES (1, 1, 'Radnja') RETURNING Pj_Id"));
        Sql::izvrsi(db(),
                    S("INSERT INTO Racunari (Rac_NAZIV, Pl_Id, Pj_Id, Rac_ConnectionString) "
                      "VALUES ('Radnja', 1, :pj, :k)"),
                    {{S("pj"), pj}, {S("k"), konString}});
        // Has the code of oj1 but another name, since the unit is matched by its code.
        Sql::izvrsi(jedinica, S("INSERT INTO Organizacione_Jedinice (Kom_Id, Oj_Sifra, Oj_Naziv) "
                                "VALUES (1, '1', 'Radnja')"));
        // A value left from before the move, so the tests can check that it is put back after
        // success and after failure.
        sesija().strKonekcijaZaPrenos = S("Provider=SQLite;Data Source=prethodna.db");
    }
    // Qt wants no QSqlDatabase copy left when its connection is removed, so the member is emptied
    // before zatvori. The base comes last because the file lies in its folder.
    void TearDown() override {
        sesija().strKonekcijaZaPrenos.clear();
        jedinica = QSqlDatabase();
        modBaza::zatvori(S("jedinica"));
        RegistarOSDb::TearDown();
    }
    // Gives a whole result as one string, with | between fields and ; between rows, so a single
    // comparison covers values, order and row count. A null field reads as empty text.
    QString uJedinici(const QString& sql) {
        QStringList l;
        RecordSet q = Sql::upit(jedinica, sql);
        for (q.MoveFirst(); !q.Eof(); q.MoveNext()) {
            QStringList r;
            for (int i = 0; i < q.FieldCount(); ++i) r << q.value(q.definicija(i).ime).toString();
            l << r.join(S("|"));
        }
        return l.join(S(";"));
    }
    // Takes every column of the four tables a move writes to here, so a changed value shows as
    // well as an added or missing row. The # keeps the tables apart.
    QString otisak() {
        return uJedinici(S("SELECT * FROM Osnovna_Sredstva ORDER BY Os_Id")) + S("#") +
               uJedinici(S("SELECT * FROM Status_OS ORDER BY Stos_Id")) + S("#") +
               uJedinici(S("SELECT * FROM Amortizacione_Grupe ORDER BY Amgr_Id")) + S("#") +
               uJedinici(S("SELECT * FROM Konta ORDER BY Kon_Id"));
    }

    QString konString;
    QSqlDatabase jedinica;
};

// A first move adds the asset with today's state and the group, account and a missing status
// made there (the status once); a second changes it; the transfer string is as it was.
TEST_F(PrenosOSDb, DvaPrenosa) {
    // The unit's database does not have this status. Both assets use it, so the first move makes
    // it and the second has to find it.
    const int van =
        id(S("INSERT INTO Status_OS (Stos_Sifra, Stos_Naziv, Stos_Aktivno) "
             "VALUES ('9', 'Rezerva', -1) RETURNING Stos_Id"));
    const int a = sredstvo(S("41")), b = sredstvo(S("42"));
    Sql::izvrsi(db(), S("UPDATE Osnovna_Sredstva SET Stos_Id = :s"), {{S("s"), van}});
    premesti(a, oj1, oj2, 1, 411.52, 111.11);
    clsOS_BUS os;
    EXPECT_EQ(os.PrenosOsnovnogSredstvaNaPoslovnuJedinicu(a, oj1, 0), PrenosOS::Preneto);
    EXPECT_EQ(os.PrenosOsnovnogSredstvaNaPoslovnuJedinicu(b, oj1, 0), PrenosOS::Preneto);
    EXPECT_TRUE(poruke.poruke.empty());
    // The session's string and the transfer connection are used only during the call; afterwards
    // the first is as before and the second is closed.
    EXPECT_EQ(sesija().strKonekcijaZaPrenos, S("Provider=SQLite;Data Source=prethodna.db"));
    EXPECT_FALSE(modBaza::cnPrenos().isOpen());
    EXPECT_EQ(uJedinici(S("SELECT COUNT(*) FROM Status_OS WHERE Stos_Sifra = '9'")), S("1"));
    // Compares codes and not keys, as the two databases number their rows independently. The inner
    // joins would drop an asset whose group, account, status or unit is missing there.
    const QString upit =
        S("SELECT o.Os_Inventarni_Broj, o.Os_Kolicina, o.Os_Nabavna_Vrednost, "
          "o.Os_Otpisana_Vrednost, o.Os_Trenutna_Vrednost, g.Amgr_Sifra, k.Kon_Konto, "
          "s.Stos_Sifra, j.Oj_Sifra, COALESCE(o.Kaos_Id, 0), COALESCE(o.Los_Id, 0) "
          "FROM Osnovna_Sredstva o JOIN Amortizacione_Grupe g ON g.Amgr_Id = o.Amgr_Id "
          "JOIN Konta k ON k.Kon_Id = o.Kon_Id JOIN Status_OS s ON s.Stos_Id = o.Stos_Id "
          "JOIN Organizacione_Jedinice j ON j.Oj_Id = o.Oj_Id ORDER BY o.Os_Id");
    // Asset 41 arrives with what oj1 still holds after the movement: 2 pieces, 1234.56 - 411.52 =
    // 823.04, 333.33 - 111.11 = 222.22 and a present value of 600.82. Asset 42 was not moved and
    // arrives whole.
    EXPECT_EQ(uJedinici(upit), S("41|2|823.04|222.22|600.82|G1|0230|9|1|0|0;"
                                 "42|3|1234.56|333.33|901.23|G1|0230|9|1|0|0"));
    Sql::izvrsi(db(), S("UPDATE Osnovna_Sredstva SET Os_Naziv = 'Novi' WHERE Os_Id = :a"),
                {{S("a"), a}});
    // The asset is recognised there and changed in place: the new name appears and there are still
    // two rows.
    EXPECT_EQ(os.PrenosOsnovnogSredstvaNaPoslovnuJedinicu(a, oj1, 0), PrenosOS::Preneto);
    EXPECT_EQ(uJedinici(S("SELECT Os_Naziv FROM Osnovna_Sredstva ORDER BY Os_Id")),
              S("Novi;Racunar 42"));
}

// The supplier goes by tax number to the unit's partner; one without tax number is reported by
// the mapping before anything is written there, and the asset goes without supplier.
TEST_F(PrenosOSDb, Dobavljac) {
    // The database is a parameter, so the same insert serves both sides.
    const auto partner = [](const QSqlDatabase& baza, const char* naziv, const char* pib) {
        return Sql::skalar(baza,
                           S("INSERT INTO Pravna_Lica (Pl_Naziv, Pl_PIB) VALUES (:n, :p) "
                             "RETURNING Pl_Id"),
                           {{S("n"), QLatin1String(naziv)}, {S("p"), QLatin1String(pib)}})
            .toInt();
    };
    // Added ahead of the supplier, this partner shifts the numbering in the unit, so a key merely
    // copied from the main database would not point to the supplier.
    partner(jedinica, "Drugi", "111");
    const int uJediniciId = partner(jedinica, "Dobavljac", "555");
    const int saPIB = partner(db(), "Dobavljac", "555"), bezPIB = partner(db(), "Bez broja", "");
    // Taken before the moves and compared at the end, to show that a missing partner is not
    // created.
    const QString partnera = uJedinici(S("SELECT COUNT(*) FROM Pravna_Lica"));
    const int a = sredstvo(S("41")), b = sredstvo(S("42"));
    Sql::izvrsi(db(), S("UPDATE Osnovna_Sredstva SET Pl_Id = :p WHERE Os_Id = :o"),
                {{S("p"), saPIB}, {S("o"), a}});
    Sql::izvrsi(db(), S("UPDATE Osnovna_Sredstva SET Pl_Id = :p WHERE Os_Id = :o"),
                {{S("p"), bezPIB}, {S("o"), b}});
    clsOS_BUS os;
    EXPECT_EQ(os.PrenosOsnovnogSredstvaNaPoslovnuJedinicu(a, oj1, 0), PrenosOS::Preneto);
    EXPECT_TRUE(poruke.poruke.empty());
    // Whether a message comes while the unit's transaction is open.
    struct Posmatrac : test::TestRukovalac {
        bool uTransakciji = false;
        // Looks at the transfer connection at the moment of the message. A true from an earlier
        // message is kept, uToku is asked only while the connection is open, and the base still
        // records the text.
        int poruka(int tip, int ikona, const QString& naslov, const QString& tekst) override {
            const QSqlDatabase p = modBaza::cnPrenos();
            uTransakciji = uTransakciji || (p.isOpen() && Transakcija::uToku(p));
            return TestRukovalac::poruka(tip, ikona, naslov, tekst);
        }
    };
    {
        Posmatrac posmatrac;
        EXPECT_EQ(os.PrenosOsnovnogSredstvaNaPoslovnuJedinicu(b, oj1, 0), PrenosOS::Preneto);
        ASSERT_EQ(posmatrac.poruke.size(), 1u);
        EXPECT_EQ(posmatrac.poruke[0].naslov, S("Prenos!"));
        EXPECT_EQ(posmatrac.poruke[0].tekst, S("Bez broja nema PIB!!! "));
        // A message waits for the user, and an open transaction would hold the unit's database for
        // as long as that takes.
        EXPECT_FALSE(posmatrac.uTransakciji);
    }
    // The observer took over the messages while it existed; the fixture's own handler is put back
    // once it is gone.
    Poruke::postaviRukovaocaPorukama(&poruke);
    // Asset 41 carries the key that the supplier has in the unit; 42 has no supplier, and its null
    // is read as 0.
    EXPECT_EQ(uJedinici(S("SELECT Os_Inventarni_Broj, COALESCE(Pl_Id, 0) FROM Osnovna_Sredstva "
                          "ORDER BY Os_Id")),
              S("41|") + QString::number(uJediniciId) + S(";42|0"));
    EXPECT_EQ(uJedinici(S("SELECT COUNT(*) FROM Pravna_Lica")), partnera);  // none made there
}

// A unit code that is no number has no business unit; an org unit the unit's database lacks
// fails with nothing left there; every failing call leaves the unit as it was.
TEST_F(PrenosOSDb, Neuspesi) {
    const int a = sredstvo(S("41"));
    const int b = sredstvo(S("42"), 1, 10.10, 0, oj2);
    clsOS_BUS os;
    // Taken before the first attempt; each failure below has to leave exactly this state.
    const QString pre = otisak();
    EXPECT_EQ(os.PrenosOsnovnogSredstvaNaPoslovnuJedinicu(b, oj2, 0), PrenosOS::NemaPJ);
    // No unit with the code '1' is left there, so the move gets as far as the unit's database and
    // fails in it, giving Greska and not NemaPJ.
    Sql::izvrsi(jedinica, S("UPDATE Organizacione_Jedinice SET Oj_Sifra = '5'"));
    EXPECT_EQ(os.PrenosOsnovnogSredstvaNaPoslovnuJedinicu(a, oj1, 0), PrenosOS::Greska);
    EXPECT_EQ(otisak(), pre);
    EXPECT_EQ(sesija().strKonekcijaZaPrenos, S("Provider=SQLite;Data Source=prethodna.db"));
    EXPECT_FALSE(modBaza::cnPrenos().isOpen());
    // The code is put back so that the attempts below can fail only through the points made to
    // fail, and the last can succeed.
    Sql::izvrsi(jedinica, S("UPDATE Organizacione_Jedinice SET Oj_Sifra = '1'"));

    // The first function gives the state to be compared, the second makes one attempt and returns
    // whether it succeeded.
    const int tacaka = test::uSvakojTacki(
        [this] { return otisak(); },
        [&] {
            const bool ok =
                os.PrenosOsnovnogSredstvaNaPoslovnuJedinicu(a, oj1, 0) == PrenosOS::Preneto;
            // Checked in each attempt, so the string has to be restored wherever the move breaks
            // off.
            EXPECT_EQ(sesija().strKonekcijaZaPrenos, S("Provider=SQLite;Data Source=prethodna.db"));
            if (ok) return true;
            return false;
        });
    // Makes sure that the move was really broken off at several points; one that succeeded at once
    // would prove nothing.
    EXPECT_GT(tacaka, 5);
    // One row after all the attempts: the failed ones left neither a part nor a second copy of the
    // asset.
    EXPECT_EQ(uJedinici(S("SELECT Os_Inventarni_Broj FROM Osnovna_Sredstva")), S("41"));
}

// A series goes to its unit in one transaction, each asset whole or not at all: the one whose
// write fails there is reported and leaves nothing (not the status it made), the others move;
// an org unit without business unit is told apart.
TEST_F(PrenosOSDb, Serija) {
    const int a = sredstvo(S("41")), b = sredstvo(S("42")), c = sredstvo(S("43"));
    const int bezPJ = sredstvo(S("44"), 1, 10.10, 0, oj2);
    // Only asset b has this status and the unit lacks it, so moving b has to make the status there
    // before its own row.
    const int novi =
        id(S("INSERT INTO Status_OS (Stos_Sifra, Stos_Naziv) VALUES ('8', 'Novi') "
             "RETURNING Stos_Id"));
    Sql::izvrsi(db(), S("UPDATE Osnovna_Sredstva SET Stos_Id = :s WHERE Os_Id = :o"),
                {{S("s"), novi}, {S("o"), b}});
    // Refuses the row of asset 42 alone, after its status has been written. ABORT undoes just the
    // failing statement and keeps the transaction open, so removing the status is up to the move
    // itself.
    Sql::izvrsi(jedinica, S("CREATE TRIGGER kvar BEFORE INSERT ON Osnovna_Sredstva "
                            "WHEN NEW.Os_Inventarni_Broj = '42' BEGIN SELECT RAISE(ABORT, 'kvar'); "
                            "END"));
    clsOS_BUS os;
    // The results come in the order of the pairs. Asset c stands after both failures, so its
    // success shows that the series goes on.
    EXPECT_EQ(os.PrenosNaPoslovneJedinice({{a, oj1}, {b, oj1}, {bezPJ, oj2}, {c, oj1}}),
              (QVector<PrenosOS>{PrenosOS::Preneto, PrenosOS::Greska, PrenosOS::NemaPJ,
                                 PrenosOS::Preneto}));
    // The missing business unit is told by its result alone and brings no message from here.
    EXPECT_EQ(poruke.poruke.size(), 1u);  // the failed write, reported once
    EXPECT_EQ(uJedinici(S("SELECT Os_Inventarni_Broj FROM Osnovna_Sredstva ORDER BY Os_Id")),
              S("41;43"));
    // The status was written for asset b alone, so it has to go together with it.
    EXPECT_EQ(uJedinici(S("SELECT COUNT(*) FROM Status_OS WHERE Stos_Sifra = '8'")), S("0"));
    EXPECT_EQ(sesija().strKonekcijaZaPrenos, S("Provider=SQLite;Data Source=prethodna.db"));
    EXPECT_FALSE(modBaza::cnPrenos().isOpen());
}

// The register's moves: all selected rows only with a unit in the selection, "Gotovo." only
// when every asset moved.
TEST_F(PrenosOSDb, KomandeRegistra) {
    sredstvo(S("41"));
    sredstvo(S("42"), 1, 10.10, 0, oj2);
    F_OS_List f;
    otvori(f);
    ASSERT_EQ(f.brojRedova(), 2);
    // The selection was confirmed without a unit, so the command ends with this one message and
    // moves nothing.
    f.PrenosSvihSelektovanih();
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, S("Pre prenosa je potrebno izvr{iti selekciju po OJ!"));
    poruke.poruke.clear();
    // Row 0 is the asset in oj1, which has a business unit.
    f.PostaviRed(0);
    f.PojedinacanPrenos();
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, S("Gotovo."));
    poruke.poruke.clear();
    // Row 1 is the asset in oj2, whose code has no business unit: first comes the reason, then the
    // result of the command, and "Gotovo." does not appear.
    f.PostaviRed(1);
    f.PojedinacanPrenos();
    ASSERT_EQ(poruke.poruke.size(), 2u);
    EXPECT_EQ(poruke.poruke[0].tekst, S("PJ ne postoji"));
    EXPECT_EQ(poruke.poruke[1].naslov, S("OS - prenos"));
    EXPECT_EQ(poruke.poruke[1].tekst, S("Greska"));
}

}  // namespace
