/*
 * Tests how partners, with their types, owners, business units and phones, are stored and read
 * through clsPravnaLica_BUS. The fixture turns a small set of values into a PravnoLice and passes
 * it to Dodaj or Izmeni. Results are checked in the table itself or in the object's record sets,
 * which hold what the last matching Vidi or Izlistaj call read. The procedure catalogue and the
 * shared clsKomitent outlive a test, so TearDown puts the procedures back and clears the firm's
 * record.
 */
#include "core/firme/clsKomitent.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/KatalogProcedura.h"
#include "data/Sql.h"
#include "data/Upisnik.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"

namespace zorel::masterdata::partneri {
// Declared here because TearDown has to register the procedures again.
void registrujProcedure();
}

using namespace zorel;

namespace {

// The values a test changes; the rest stay empty.
struct Vrednosti {
    // Tests name the fields they change with designated initializers, which C++ accepts only in
    // the order of declaration. Moving a field here can therefore break the calls below.
    QString sifra = QStringLiteral("00002");
    QString naziv = QStringLiteral("Alfa");
    QString kucniBroj;
    QString sifraDelatnosti;
    int tplId = 0;
    bool povezano = false;
    int adrId = 0;
};

class PravnaLicaZapisDb : public test::BazaTest {
  protected:
    void TearDown() override {
        {
            // One test replaces "s_PL_Izmeni" with a function that only records its call. Without
            // a new registration, later changes in the same process would save nothing.
            Zamene zamene;
            masterdata::partneri::registrujProcedure();
        }
        // The shared firm would otherwise carry the record read by this test into the next one.
        clsKomitent::deljeni().rsJedno = RecordSet();
        BazaTest::TearDown();
    }
    // Fields not listed here keep the defaults of PravnoLice.
    static PravnoLice zapis(const Vrednosti& v) {
        PravnoLice z;
        z.strSifra = v.sifra;
        z.strNaziv = v.naziv;
        z.strKucniBroj = v.kucniBroj;
        z.strSifraDelatnosti = v.sifraDelatnosti;
        z.lngTplId = v.tplId;
        z.blnPovezanoPL = v.povezano;
        z.lngAdrId = v.adrId;
        return z;
    }
    int dodaj(clsPravnaLica_BUS& pl, const Vrednosti& v) { return pl.Dodaj(zapis(v)); }
    bool izmeni(clsPravnaLica_BUS& pl, int plId, const Vrednosti& v) {
        return pl.Izmeni(plId, zapis(v));
    }
    // Reads the stored value past the class under test. The column name goes into the text because
    // SQL cannot bind names, while the id is bound.
    QVariant kolona(int plId, const char* ime) {
        return Sql::skalar(
            db(),
            QStringLiteral("SELECT %1 FROM Pravna_Lica WHERE Pl_Id = :id").arg(QLatin1String(ime)),
            {{QStringLiteral("id"), plId}});
    }
    // As a member it catches the messages of the whole test, so an empty list at the end means
    // that no step reported an error.
    test::TestRukovalac poruke;
};

// The add drops an over-long activity code and cuts the house number; the change passes both
// as they are (the procedure stores at most the column's width).
TEST_F(PravnaLicaZapisDb, DodajSeceIzmenaNe) {
    // Both values are too long for the add: the 16 characters of the code are dropped to NULL,
    // while the 12 of the house number are cut to the first 10, "1234567890".
    const QString sifra16 = QStringLiteral("1234567890123456"),
                  broj12 = QStringLiteral("123456789012");
    clsPravnaLica_BUS pl;
    const int tip = pl.DodajTip(QStringLiteral("Preduzece"), QStringLiteral("DOO"));
    const int plId = dodaj(pl, {.kucniBroj = broj12, .sifraDelatnosti = sifra16, .tplId = tip});
    // Id 1 is the firm's own legal person, so a new partner must get a higher one.
    ASSERT_GT(plId, 1);
    EXPECT_TRUE(kolona(plId, "Pl_Sifra_Delatnosti").isNull());
    EXPECT_EQ(kolona(plId, "Pl_Kucni_Broj").toString(), broj12.left(10));
    EXPECT_EQ(kolona(plId, "Tpl_Id").toInt(), tip);
    EXPECT_TRUE(kolona(plId, "Ops_Id").isNull());  // 0 is stored as NULL
    EXPECT_EQ(kolona(plId, "Pl_Sifra").toString(), QStringLiteral("00002"));

    std::vector<modOpsti::ListaParametara> pozivi;
    // From here on the change is only recorded and the row stays as it was, so the checks look at
    // the parameters and not at the table.
    KatalogProcedura::zameni(QStringLiteral("s_PL_Izmeni"),
                             [&](PozivProcedure& p) { pozivi.push_back(p.parametri()); });
    ASSERT_TRUE(izmeni(
        pl, plId, {.kucniBroj = broj12, .sifraDelatnosti = sifra16, .povezano = true, .adrId = 3}));
    ASSERT_EQ(pozivi.size(), 1u);
    const auto& l = pozivi[0];
    ASSERT_EQ(l.size(), 38);
    // Finds a parameter by name. A missing one gives an invalid QVariant, which reads as an empty
    // text and fails the comparison.
    const auto vrednost = [&](const char* ime) {
        for (const auto& p : l)
            if (p.ime == QLatin1String(ime)) return p.vrednost;
        return QVariant();
    };
    // The key is checked by position, as the first parameter; most others are looked up by name.
    EXPECT_EQ(l[0].ime, QStringLiteral("@PlId"));
    EXPECT_EQ(l[0].vrednost.toInt(), plId);
    EXPECT_EQ(vrednost("@KucniBroj").toString(), broj12);
    EXPECT_EQ(vrednost("@SifraDelatnosti").toString(), sifra16);
    // The change passes @AdrId before @PovezanoPL.
    EXPECT_EQ(l[32].ime, QStringLiteral("@AdrId"));
    EXPECT_EQ(l[32].vrednost.toInt(), 3);
    EXPECT_EQ(l[33].ime, QStringLiteral("@PovezanoPL"));
    EXPECT_TRUE(l[33].vrednost.toBool());
    EXPECT_TRUE(poruke.poruke.empty());
}

TEST_F(PravnaLicaZapisDb, DodajIzmeniVidiBrisi) {
    clsPravnaLica_BUS pl;
    const int plId = dodaj(pl, {.naziv = QStringLiteral("Beta")});
    ASSERT_GT(plId, 0);
    // Izmeni gets a whole record and not just the differences, so what is left out here is passed
    // with its default.
    ASSERT_TRUE(
        izmeni(pl, plId, {.naziv = QStringLiteral("Gama"), .kucniBroj = QStringLiteral("12a")}));
    ASSERT_TRUE(pl.Vidi(plId));
    ASSERT_EQ(pl.rsJedno.RecordCount(), 1);
    EXPECT_EQ(pl.rsJedno.value(QStringLiteral("Pl_Naziv")).toString(), QStringLiteral("Gama"));
    EXPECT_EQ(pl.rsJedno.value(QStringLiteral("Pl_Kucni_Broj")).toString(), QStringLiteral("12a"));

    ASSERT_TRUE(pl.Izlistaj(false));
    EXPECT_EQ(pl.rsLista.RecordCount(), 2);  // with the firm's own legal person

    ASSERT_TRUE(pl.Brisi(plId));
    // Since Vidi succeeds for a deleted partner too, callers must look at the row count to learn
    // whether the partner exists.
    ASSERT_TRUE(pl.Vidi(plId));  // a missing id: true, no rows
    EXPECT_EQ(pl.rsJedno.RecordCount(), 0);
    EXPECT_TRUE(poruke.poruke.empty());
}

// Domestic: the country of the partner's place is the home country.
TEST_F(PravnaLicaZapisDb, Domaci) {
    // Adds a foreign country, so that each value of Drz_Maticna can be looked up below.
    Sql::izvrsi(
        db(), QStringLiteral("INSERT INTO Drzave (Drz_NAZIV, Drz_Maticna) VALUES ('Italija', 0)"));
    const int domace =
        Sql::skalar(db(), QStringLiteral("SELECT Drz_Id FROM Drzave WHERE Drz_Maticna = 1"))
            .toInt();
    const int strano =
        Sql::skalar(db(), QStringLiteral("SELECT Drz_Id FROM Drzave WHERE Drz_Maticna = 0"))
            .toInt();
    struct Slucaj {
        QVariant drzId;  // Null: a place without a country; invalid: no place
        bool domaci;
    };
    clsPravnaLica_BUS pl;
    for (const Slucaj& s : std::vector<Slucaj>{{domace, true},
                                               {strano, false},
                                               {QVariant(QMetaType(QMetaType::Int)), false},
                                               {QVariant(), false}}) {
        int mesId = 0;
        // A null QVariant with a type is still valid, so it inserts a place whose Drz_Id is NULL.
        // The default QVariant is not valid, so no place is added and mesId stays 0.
        if (s.drzId.isValid())
            mesId =
                Sql::skalar(
                    db(),
                    QStringLiteral(
                        "INSERT INTO Mesta (MES_NAZIV, Drz_Id) VALUES ('M', :d) RETURNING Mes_Id"),
                    {{QStringLiteral("d"), s.drzId}})
                    .toInt();
        // An lngMesId of 0 means a partner without a place, which must count as not domestic.
        const int plId = pl.Dodaj({.strNaziv = QStringLiteral("P"), .lngMesId = mesId});
        ASSERT_TRUE(pl.Vidi(plId));
        EXPECT_EQ(
            modStandardneFunkcije::DajLogickoPolja(pl.rsJedno.value(QStringLiteral("Domaci"))),
            s.domaci)
            << s.drzId.toInt();
    }
}

// A change of the active firm's own legal person reads the firm again; of another, not.
TEST_F(PravnaLicaZapisDb, IzmenaFirmeCitaFirmuPonovo) {
    clsKomitent& firma = clsKomitent::deljeni();
    // The firm has to be loaded first; the test then watches whether this shared record changes
    // without another call to Vidi here.
    ASSERT_TRUE(firma.Vidi(1));
    ASSERT_EQ(firma.rsJedno.value(QStringLiteral("Pl_Id")).toInt(), 1);
    clsPravnaLica_BUS pl;
    const int drugi = dodaj(pl, {.naziv = QStringLiteral("Drugi")});
    struct Slucaj {
        int plId;
        const char* sifra;
        const char* naziv;
        const char* uFirmi;
    };
    // Renaming the other partner to "Treci" must leave "Moja firma" in the firm's record, while
    // renaming partner 1 must show there at once. The order matters, since the first case expects
    // the original name.
    for (const Slucaj& s : {Slucaj{drugi, "00002", "Treci", "Moja firma"},
                            Slucaj{1, "00001", "Zorel d.o.o.", "Zorel d.o.o."}}) {
        ASSERT_TRUE(
            izmeni(pl, s.plId, {.sifra = QLatin1String(s.sifra), .naziv = QLatin1String(s.naziv)}));
        EXPECT_EQ(firma.rsJedno.value(QStringLiteral("Pl_Naziv")).toString(),
                  QLatin1String(s.uFirmi))
            << s.plId;
    }
}

// Printable phones sorted by type; one label per run of a type; the contact-person filter.
TEST_F(PravnaLicaZapisDb, TelefoniKaoString) {
    // The filter needs a real person to point to; phones without a contact get NULL.
    const int osoba =
        Sql::skalar(db(), QStringLiteral("INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME) "
                                         "VALUES ('Kontakt', 'Osoba') RETURNING Fl_Id"))
            .toInt();
    struct Tel {
        int ttId;
        const char* broj;
        bool zaStampu;
        bool kontakt;
    };
    // A and B share type 1, with C of type 2 inserted between them, so the expected text proves
    // the grouping. D belongs to the contact person but is not for printing, and must be missing
    // from every result.
    for (const Tel& t : {Tel{1, "A", true, true}, Tel{2, "C", true, false},
                         Tel{1, "B", true, false}, Tel{1, "D", false, true}})
        Sql::izvrsi(
            db(),
            QStringLiteral(
                "INSERT INTO Telefoni (Tt_Id, Pl_Id, Fl_Id_Kontakt_Osoba, Tel_Broj, Tel_Za_Stampu) "
                "VALUES (:t, 1, :k, :b, :s)"),
            {{QStringLiteral("t"), t.ttId},
             {QStringLiteral("k"),
              t.kontakt ? QVariant(osoba) : QVariant(QMetaType(QMetaType::Int))},
             {QStringLiteral("b"), QLatin1String(t.broj)},
             {QStringLiteral("s"), t.zaStampu ? -1 : 0}});
    clsPravnaLica_BUS pl;
    struct Slucaj {
        int plId, kontakt;
        QString linija;
    };
    // Types are parted by "; " and numbers within a type by ", ". "Fax" comes before "Telefon"
    // although its Tt_Id is higher, so the sort goes by the type's name. With the contact filter
    // only A is left, and a partner without phones gives an empty text.
    for (const Slucaj& s : std::vector<Slucaj>{{1, 0, QStringLiteral("Fax: C; Telefon: A, B")},
                                               {1, osoba, QStringLiteral("Telefon: A")},
                                               {2, 0, QString()}})
        EXPECT_EQ(pl.DajTelefoneKaoString(s.plId, 0, s.kontakt), s.linija) << s.kontakt;
    // Every partner's phones from one read give the same text.
    const auto svi = pl.DajTelefoneSvihKaoString(0);
    EXPECT_EQ(svi(1), QStringLiteral("Fax: C; Telefon: A, B"));
    EXPECT_EQ(svi(2), QString());
}

TEST_F(PravnaLicaZapisDb, TipoviVlasniciJedinice) {
    clsPravnaLica_BUS pl;
    const int tplId = pl.DodajTip(QStringLiteral("Preduzece"), QStringLiteral("DOO"));
    ASSERT_GT(tplId, 0);
    // The new name differs from the old one only in the "ć", so the next read also shows that the
    // letter survives storing.
    ASSERT_TRUE(pl.IzmeniTip(tplId, QStringLiteral("Preduzeće"), QStringLiteral("DOO")));
    ASSERT_TRUE(pl.VidiTip(tplId));
    EXPECT_EQ(pl.rsTip.value(QStringLiteral("Tpl_NAZIV")).toString(), QStringLiteral("Preduzeće"));
    ASSERT_TRUE(pl.BrisiTip(tplId));
    ASSERT_TRUE(pl.IzlistajTipove());
    EXPECT_EQ(pl.rsTipovi.RecordCount(), 0);
    // No kind has the id 99: the call still succeeds and gives an empty list.
    ASSERT_TRUE(pl.IzlistajPodvrste(99));
    EXPECT_EQ(pl.rsPodVrste.RecordCount(), 0);

    // Owners are added as 2 and then 1, so finding 1 on the first row below shows the order by
    // Vl_Red_Br.
    for (int redBr : {2, 1}) EXPECT_GT(pl.DodajVlasnika(1, 0, redBr), 0);
    ASSERT_TRUE(pl.IzlistajVlasnike(1));
    ASSERT_EQ(pl.rsVlasnici.RecordCount(), 2);
    EXPECT_EQ(pl.rsVlasnici.value(QStringLiteral("Vl_Red_Br")).toInt(), 1);
    // The record set stands on its first row after listing, so this removes the owner numbered 1.
    ASSERT_TRUE(pl.BrisiVlasnika(pl.rsVlasnici.value(QStringLiteral("VL_Id")).toInt()));

    const int pjId = pl.DodajPoslovnuJedinicu(1, 0, 1, QStringLiteral("Centrala"), {},
                                              QStringLiteral("011"), {}, false);
    ASSERT_GT(pjId, 0);
    ASSERT_TRUE(pl.IzmeniPoslovnuJedinicu(pjId, 0, 2, QStringLiteral("Magacin"), {}, {},
                                          QStringLiteral("Pera")));
    // Unlike Vidi, VidiPoslovnuJedinicu returns false when the unit is not found, both for 0 and
    // for pjId + 1, which does not exist.
    for (const auto& [id, redova] :
         std::vector<std::pair<int, int>>{{pjId, 1}, {0, 0}, {pjId + 1, 0}}) {
        EXPECT_EQ(pl.VidiPoslovnuJedinicu(id), redova == 1) << id;
        EXPECT_EQ(pl.rsPJJedna.RecordCount(), redova) << id;
    }
    // After a miss the record set is open but empty, so it can still be counted.
    EXPECT_EQ(pl.rsPJJedna.IsOpen(), true);
    // Read again because the last case of the loop left rsPJJedna without a row.
    pl.VidiPoslovnuJedinicu(pjId);
    EXPECT_EQ(pl.rsPJJedna.value(QStringLiteral("Pj_Kontakt_Osoba")).toString(),
              QStringLiteral("Pera"));
    pl.IzlistajPoslovneJediniceZaIzbor(1);
    EXPECT_EQ(pl.rsPJLista.RecordCount(), 1);
    ASSERT_TRUE(pl.BrisiPoslovnuJedinicu(pjId));
    // The list still holds the deleted unit until it is read again.
    pl.IzlistajPoslovneJedinice(1);
    EXPECT_EQ(pl.rsPJLista.RecordCount(), 0);
    EXPECT_TRUE(poruke.poruke.empty());
}

}  // namespace
