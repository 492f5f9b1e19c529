#include "core/Modalno.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "data/Dijalekt.h"
#include "data/Sesija.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "masterdata/organizacija/F_Magacin_Det.h"
#include "masterdata/organizacija/F_OJ_Det.h"
#include "masterdata/organizacija/F_OJ_Izbor.h"
#include "masterdata/organizacija/F_Oj_List.h"
#include "masterdata/organizacija/clsMagacin.h"
#include "masterdata/organizacija/clsOJ.h"
#include "masterdata/organizacija/clsOprema.h"
#include "masterdata/sifarnici/F_Sifarnik_Lista.h"
#include "masterdata/sifarnici/Sifarnik.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"
#include "ui/IzborOkvir.h"
#include "ui/forma/UrednikCelija.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <functional>

using namespace zorel;

namespace {

class OrganizacijaTest : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        test::dodajFirmu(db(), 2);
        sesija().lngKomId = 1;
        Modalno::postaviRukovaoca([this](QObject* f) { return odgovor ? odgovor(f) : 0; });
    }
    void TearDown() override {
        Modalno::postaviRukovaoca({});
        sesija().lngKomId = 0;
        BazaTest::TearDown();
    }

    int jedinica(const char* naziv, int roditelj = 0, int firma = 1) {
        return Sql::skalar(
                   db(),
                   QStringLiteral("INSERT INTO Organizacione_Jedinice (Kom_Id, OJ_Id_Roditelj, "
                                  "Oj_Sifra, Oj_Naziv, "
                                  "Oj_Oznaka) VALUES (:k, :r, :s, :n, 'X') RETURNING Oj_Id"),
                   {{QStringLiteral("k"), firma},
                    {QStringLiteral("r"), roditelj},
                    {QStringLiteral("s"), QLatin1String(naziv)},
                    {QStringLiteral("n"), QLatin1String(naziv)}})
            .toInt();
    }
    int mesto(const char* naziv) {
        return Sql::skalar(
                   db(),
                   QStringLiteral("INSERT INTO Mesta (MES_NAZIV) VALUES (:n) RETURNING Mes_Id"),
                   {{QStringLiteral("n"), QLatin1String(naziv)}})
            .toInt();
    }
    int magacin(int redBr, int firma = 1, int ojId = 0) {
        return Sql::skalar(
                   db(),
                   QStringLiteral(
                       "INSERT INTO Magacini (Kom_Id, Mes_Id, Oj_Id, Mag_Red_Br, Mag_Naziv) "
                       "VALUES (:k, :m, :o, :r, :n) RETURNING Mag_Id"),
                   {{QStringLiteral("k"), firma},
                    {QStringLiteral("m"), mesto("Novi Sad")},
                    {QStringLiteral("o"), ojId > 0 ? QVariant(ojId) : QVariant()},
                    {QStringLiteral("r"), redBr},
                    {QStringLiteral("n"), QStringLiteral("Magacin %1").arg(redBr)}})
            .toInt();
    }

    template <class T = QWidget>
    static T* deo(QObject* f, const char* ime) {
        T* w = f->findChild<T*>(QLatin1String(ime));
        EXPECT_TRUE(w) << ime;
        return w;
    }
    static void upisi(QObject* f, const char* ime, const QString& t) {
        deo<QLineEdit>(f, ime)->setText(t);
    }
    static void klikni(QObject* f, const char* ime) { deo<QPushButton>(f, ime)->click(); }

    // The node texts under a node (nullptr: the top level), in tree order.
    static QStringList deca(QTreeWidget* t, QTreeWidgetItem* c = nullptr) {
        QStringList r;
        const int n = c ? c->childCount() : t->topLevelItemCount();
        for (int i = 0; i < n; ++i) r << (c ? c->child(i) : t->topLevelItem(i))->text(0);
        return r;
    }

    // Answers the unit dialog: fills code, name and label, saves.
    std::function<int(QObject*)> noviUnos(const char* naziv) {
        return [naziv](QObject* f) {
            QMetaObject::invokeMethod(f, "Ucitaj");
            upisi(f, "txtSifra", QLatin1String(naziv));
            upisi(f, "txtNaziv", QLatin1String(naziv));
            upisi(f, "txtOznaka", QStringLiteral("O"));
            klikni(f, "cmdSnimi");
            return 1;
        };
    }

    std::function<int(QObject*)> odgovor;
    test::TestRukovalac poruke;
};

class OrganizacioneJediniceDb : public OrganizacijaTest {};
class MagaciniDb : public OrganizacijaTest {};

// Siblings in the order they were added (not by code or name), two levels deep; a unit whose
// parent chain does not reach the top and another firm's units are not shown.
TEST_F(OrganizacioneJediniceDb, StabloRedosledISiroci) {
    const int c = jedinica("C");
    jedinica("A");
    const int b = jedinica("B");
    jedinica("C2", c);
    jedinica("C1", c);
    jedinica("B1", b);
    const int sirota = jedinica("Sirota", 9999);
    jedinica("Dete sirote", sirota);
    jedinica("Druga firma", 0, 2);

    F_Oj_List f;
    f.Ucitaj();
    QTreeWidget* t = f.stablo();
    EXPECT_EQ(deca(t), (QStringList{"C", "A", "B"}));
    EXPECT_EQ(deca(t, f.cvor(c)), (QStringList{"C2", "C1"}));
    EXPECT_EQ(deca(t, f.cvor(b)), (QStringList{"B1"}));
    EXPECT_EQ(f.cvor(sirota), nullptr);
    int ukupno = 0;
    for (QTreeWidgetItemIterator it(t); *it; ++it) ++ukupno;
    EXPECT_EQ(ukupno, 6);
    EXPECT_EQ(f.izabranaJedinica(), c);
    EXPECT_EQ(f.windowTitle(), QStringLiteral(" Struktura preduzeca - organizacione jedinice"));
}

// An empty firm: the lower level warns; the top level adds; then both levels and the menu's
// "same level" beside a child. A change renames the node and keeps the unit's parent.
TEST_F(OrganizacioneJediniceDb, DodavanjeINivoi) {
    F_Oj_List f;
    f.Ucitaj();
    for (const char* k : {"tlbNizi", "NiziNivo"}) {
        f.Komanda(QLatin1String(k));
        ASSERT_EQ(poruke.poruke.size(), 1u) << k;
        EXPECT_EQ(poruke.poruke[0].tip, 2);
        EXPECT_EQ(poruke.poruke[0].naslov, QStringLiteral("OJ"));
        EXPECT_EQ(poruke.poruke[0].tekst,
                  QStringLiteral("Za unos prve OJ-e iskoristite opciju 'Ubaci u isti nivo'"));
        poruke.poruke.clear();
    }
    // Nothing is selected: change, view and delete do nothing.
    for (const char* k : {"Izmeni", "Vidi", "Brisi"}) f.Komanda(QLatin1String(k));
    EXPECT_TRUE(poruke.poruke.empty());

    odgovor = noviUnos("Uprava");
    f.Komanda(QStringLiteral("tlbIstiNivo"));
    const int uprava = f.izabranaJedinica();
    ASSERT_GT(uprava, 0);
    odgovor = noviUnos("Prodaja");
    f.Komanda(QStringLiteral("tlbNizi"));
    const int prodaja = f.izabranaJedinica();
    odgovor = noviUnos("Nabavka");
    f.Komanda(QStringLiteral("IstiNivo"));  // beside Prodaja: under Uprava
    odgovor = noviUnos("Finansije");
    f.Komanda(QStringLiteral("tlbIstiNivo"));  // the toolbar's same level is the top level
    QTreeWidget* t = f.stablo();
    EXPECT_EQ(deca(t), (QStringList{"Uprava", "Finansije"}));
    EXPECT_EQ(deca(t, f.cvor(uprava)), (QStringList{"Prodaja", "Nabavka"}));

    // Reopened, the tree is the same.
    F_Oj_List g;
    g.Ucitaj();
    EXPECT_EQ(deca(g.stablo()), (QStringList{"Uprava", "Finansije"}));
    EXPECT_EQ(deca(g.stablo(), g.cvor(uprava)), (QStringList{"Prodaja", "Nabavka"}));

    f.izaberi(prodaja);
    odgovor = [uprava](QObject* d) {
        QMetaObject::invokeMethod(d, "Ucitaj");
        EXPECT_EQ(d->property("OJ_Id_Roditelj").toInt(), uprava);
        EXPECT_EQ(deo<QLineEdit>(d, "txtNaziv")->text(), QStringLiteral("Prodaja"));
        d->setProperty("OJ_Id_Roditelj", 0);  // a changed parent is not written
        upisi(d, "txtNaziv", QStringLiteral("Prodaja i marketing"));
        klikni(d, "cmdSnimi");
        return 1;
    };
    f.Komanda(QStringLiteral("Izmeni"));
    EXPECT_EQ(deca(t, f.cvor(uprava)), (QStringList{"Prodaja i marketing", "Nabavka"}));
    EXPECT_EQ(Sql::skalar(db(),
                          QStringLiteral(
                              "SELECT OJ_Id_Roditelj FROM Organizacione_Jedinice WHERE Oj_Id = :i"),
                          {{QStringLiteral("i"), prodaja}})
                  .toInt(),
              uprava);
}

// A unit with units under it, or one that other rows use, is not deleted; a leaf is.
TEST_F(OrganizacioneJediniceDb, BrisanjeOdbijenoSaDecomIliUUpotrebi) {
    const int roditelj = jedinica("Roditelj");
    jedinica("Dete", roditelj);
    const int uMagacinu = jedinica("Magacinska");
    magacin(1, 1, uMagacinu);
    const int korisnika = jedinica("Korisnicka");
    Sql::izvrsi(db(), QStringLiteral("INSERT INTO Korisnici_OJ (Kor_Id, Oj_Id) VALUES (1, :o)"),
                {{QStringLiteral("o"), korisnika}});
    const int slobodna = jedinica("Slobodna");

    clsOJ oj;
    for (int id : {roditelj, uMagacinu, korisnika}) {
        EXPECT_FALSE(oj.Brisi(id)) << id;
        EXPECT_EQ(Sql::skalar(db(),
                              QStringLiteral(
                                  "SELECT COUNT(*) FROM Organizacione_Jedinice WHERE Oj_Id = :i"),
                              {{QStringLiteral("i"), id}})
                      .toInt(),
                  1);
    }

    // Through the tree: "Neuspe{no brisanje" and the node stays; a leaf's node goes.
    F_Oj_List f;
    f.Ucitaj();
    poruke.poruke.clear();
    poruke.odgovori = {modOpsti::IzlazDa, modOpsti::IzlazDa, modOpsti::IzlazDa, modOpsti::IzlazDa};
    f.izaberi(roditelj);
    f.Komanda(QStringLiteral("Brisi"));
    ASSERT_FALSE(poruke.poruke.empty());
    EXPECT_EQ(poruke.poruke.front().tekst, QStringLiteral("Jeste li sigurni?"));
    EXPECT_EQ(poruke.poruke.back().tekst, QStringLiteral("Neuspe{no brisanje"));
    EXPECT_EQ(poruke.poruke.back().naslov, QStringLiteral("OJ"));
    EXPECT_NE(f.cvor(roditelj), nullptr);
    f.izaberi(slobodna);
    f.Komanda(QStringLiteral("Brisi"));
    EXPECT_EQ(f.cvor(slobodna), nullptr);
    EXPECT_EQ(
        Sql::skalar(db(),
                    QStringLiteral("SELECT COUNT(*) FROM Organizacione_Jedinice WHERE Oj_Id = :i"),
                    {{QStringLiteral("i"), slobodna}})
            .toInt(),
        0);
}

// The dialog's checks in their order, under "OJi"; nothing is written.
TEST_F(OrganizacioneJediniceDb, ProvereDijaloga) {
    const struct {
        const char *sifra, *naziv, *oznaka, *poruka;
    } slucajevi[] = {
        {"", "", "", "[ifru niste uneli !"},
        {"1", "", "", "Naziv niste uneli !"},
        {"1", "Naziv", "", "Oznaku niste uneli !"},
    };
    for (const auto& s : slucajevi) {
        poruke.poruke.clear();
        F_OJ_Det d;
        d.EditMod = 2;
        d.Ucitaj();
        upisi(&d, "txtSifra", QLatin1String(s.sifra));
        upisi(&d, "txtNaziv", QLatin1String(s.naziv));
        upisi(&d, "txtOznaka", QLatin1String(s.oznaka));
        klikni(&d, "cmdSnimi");
        ASSERT_EQ(poruke.poruke.size(), 1u) << s.poruka;
        EXPECT_EQ(poruke.poruke[0].tekst, QLatin1String(s.poruka));
        EXPECT_EQ(poruke.poruke[0].naslov, QStringLiteral("OJi"));
        EXPECT_EQ(d.Oj_Id, 0);
    }
    EXPECT_EQ(
        Sql::skalar(db(), QStringLiteral("SELECT COUNT(*) FROM Organizacione_Jedinice")).toInt(),
        0);
}

// The chooser: the code box and the name box each narrow the list alone; cancelling after a
// choice gives 0 and empty texts.
TEST_F(OrganizacioneJediniceDb, Izbor) {
    jedinica("10");
    jedinica("20");
    const int treca = jedinica("21");
    F_OJ_Izbor f;
    f.Ucitaj();
    EXPECT_EQ(f.brojRedova(), 3);
    upisi(&f, "txtSifra", QStringLiteral("2"));
    EXPECT_EQ(f.brojRedova(), 2);
    upisi(&f, "txtNaziv", QStringLiteral("1"));  // replaces the code search
    EXPECT_EQ(deo<QLineEdit>(&f, "txtSifra")->text(), QString());
    EXPECT_EQ(f.brojRedova(), 2);
    upisi(&f, "txtNaziv", QStringLiteral("21"));
    f.cmdOdaberi_Click();
    EXPECT_EQ(f.rez.Oj_Id, treca);
    EXPECT_EQ(f.rez.Oj_Sifra, QStringLiteral("21"));
    f.reject();
    EXPECT_EQ(f.rez.Oj_Id, 0);
    EXPECT_EQ(f.rez.Oj_Naziv, QString());
}

// Found on the main database, or on the transfer database; -1 when the firm has no such code.
TEST_F(OrganizacioneJediniceDb, NadjiPoSifri) {
    const int id = jedinica("0042");
    jedinica("0043", 0, 2);
    clsOJ oj;
    EXPECT_EQ(oj.NadjiPoSifri(QStringLiteral("0042"), false), id);
    EXPECT_EQ(oj.NadjiPoSifri(QStringLiteral("0043"), false), -1);

    sesija().strKonekcijaZaPrenos =
        QStringLiteral("Provider=SQLite;Data Source=") + folder() + QStringLiteral("/prenos.db");
    Shema::izvrsiDdl(
        modBaza::vezaZaPrenos(false),
        QStringLiteral(
            "CREATE TABLE Organizacione_Jedinice (Oj_Id @ID@, Kom_Id INTEGER, Oj_Sifra "
            "VARCHAR(40));\n"
            "INSERT INTO Organizacione_Jedinice (Kom_Id, Oj_Sifra) VALUES (1, '0001');\n"
            "INSERT INTO Organizacione_Jedinice (Kom_Id, Oj_Sifra) VALUES (1, '0042');\n"));
    EXPECT_EQ(oj.NadjiPoSifri(QStringLiteral("0042"), true), 2);
    EXPECT_EQ(oj.NadjiPoSifri(QStringLiteral("0099"), true), -1);
    sesija().strKonekcijaZaPrenos.clear();
}

// The proposal is the firm's highest number plus one: 1 for the first, 8 after 1, 2 and 7.
TEST_F(MagaciniDb, PredlogRednogBroja) {
    const auto predlog = [] {
        F_Magacin_Det d;
        d.EditMod = 2;
        d.Ucitaj();
        return d.findChild<QLineEdit*>(QStringLiteral("txtRedniBroj"))->text();
    };
    EXPECT_EQ(predlog(), QStringLiteral("1"));
    magacin(9, 2);  // another firm's
    for (int rb : {1, 2, 7}) magacin(rb);
    EXPECT_EQ(predlog(), QStringLiteral("8"));
}

// The dialog's checks in their order, under "Magacin", a number already used in the firm
// included; nothing is written.
TEST_F(MagaciniDb, ProvereDijaloga) {
    const int prvi = magacin(1);
    magacin(2);
    magacin(3, 2);
    const struct {
        const char *redBr, *naziv;
        bool bezMesta;
        const char* poruka;
    } slucajevi[] = {
        {"5", "   ", false, "Obavezan naziv"},
        {"5", "Glavni", true, "Obavezno mesto"},
        {"", "Glavni", false, "Obavezan redni broj"},
        {"2.5", "Glavni", false, "Neispravan redni broj"},
        {"x", "Glavni", false, "Neispravan redni broj"},
        {"2", "Glavni", false, "Redni broj ve} postoji"},
        // A whole number beyond int: the whole-number reader's message, never another number.
        {"5000000000", "Glavni", false, nullptr},
    };
    const int mes =
        Sql::skalar(db(), QStringLiteral("SELECT Mes_Id FROM Magacini WHERE Mag_Id = :i"),
                    {{QStringLiteral("i"), prvi}})
            .toInt();
    const auto postaviMesto = [&](const QVariant& m) {
        Sql::izvrsi(db(), QStringLiteral("UPDATE Magacini SET Mes_Id = :m WHERE Mag_Id = :i"),
                    {{QStringLiteral("m"), m}, {QStringLiteral("i"), prvi}});
    };
    for (const auto& s : slucajevi) {
        poruke.poruke.clear();
        // The place button only chooses: a warehouse read without a place has none.
        postaviMesto(s.bezMesta ? QVariant() : QVariant(mes));
        F_Magacin_Det d;
        d.EditMod = 1;
        d.postaviId(prvi);
        d.Ucitaj();
        upisi(&d, "txtRedniBroj", QLatin1String(s.redBr));
        upisi(&d, "txtNaziv", QLatin1String(s.naziv));
        klikni(&d, "cmdSnimi");
        ASSERT_EQ(poruke.poruke.size(), 1u) << s.redBr;
        EXPECT_EQ(poruke.poruke[0].tekst, s.poruka
                                              ? QString::fromLatin1(s.poruka)
                                              : unos::PorukaBroja(QLatin1String(s.redBr), true));
        EXPECT_EQ(poruke.poruke[0].naslov, QStringLiteral("Magacin"));
    }
    postaviMesto(mes);
    EXPECT_EQ(Sql::skalar(db(), QStringLiteral("SELECT Mag_Naziv FROM Magacini WHERE Mag_Id = :i"),
                          {{QStringLiteral("i"), prvi}})
                  .toString(),
              QStringLiteral("Magacin 1"));

    // Its own number, and another firm's, pass; the letters are kept.
    F_Magacin_Det d;
    d.EditMod = 1;
    d.postaviId(prvi);
    d.Ucitaj();
    upisi(&d, "txtRedniBroj", QStringLiteral("3"));
    upisi(&d, "txtOpis", QStringLiteral("Hladnjača, ćošak, đubrivo"));
    poruke.poruke.clear();
    klikni(&d, "cmdSnimi");
    EXPECT_TRUE(poruke.poruke.empty());
    clsMagacin m;
    m.Vidi(prvi);
    EXPECT_EQ(m.rsJedno.value(QStringLiteral("Mag_Red_Br")).toInt(), 3);
    EXPECT_EQ(m.rsJedno.value(QStringLiteral("Mag_Opis")).toString(),
              QStringLiteral("Hladnjača, ćošak, đubrivo"));
}

// The class: the procedures refuse a number used in the firm; the number maps to the id.
TEST_F(MagaciniDb, RedniBrojJedinstvenPoFirmi) {
    const int mes = mesto("Beograd");
    clsMagacin m;
    const int prvi = m.Dodaj(mes, 0, 1, QStringLiteral("Prvi"), {});
    ASSERT_GT(prvi, 0);
    poruke.poruke.clear();
    EXPECT_EQ(m.Dodaj(mes, 0, 1, QStringLiteral("Dupli"), {}), 0);
    EXPECT_FALSE(poruke.poruke.empty());
    const int drugi = m.Dodaj(mes, 0, 2, QStringLiteral("Drugi"), {});
    EXPECT_FALSE(m.Izmeni(drugi, mes, 0, 1, QStringLiteral("Drugi"), {}));
    EXPECT_TRUE(m.Izmeni(drugi, mes, 0, 2, QStringLiteral("Drugi B"), {}));
    sesija().lngKomId = 2;
    EXPECT_GT(m.Dodaj(mes, 0, 1, QStringLiteral("Druga firma"), {}), 0);
    sesija().lngKomId = 1;
    EXPECT_EQ(m.DajIdPoRednomBroju(2), drugi);
    EXPECT_EQ(m.DajIdPoRednomBroju(5), -1);
    ASSERT_TRUE(m.Izlistaj());
    EXPECT_EQ(m.rsLista.RecordCount(), 2);
    EXPECT_EQ(m.rsLista.value(QStringLiteral("MES_NAZIV")).toString(), QStringLiteral("Beograd"));
}

// A change made while another firm is active keeps the warehouse in its own firm and checks the
// number there; a warehouse that a row of any table refers to is not deleted, a free one is.
TEST_F(MagaciniDb, IzmenaCuvaFirmuIBrisanjeUUpotrebi) {
    const int mes = mesto("Subotica");
    clsMagacin m;
    const int prvi = m.Dodaj(mes, 0, 1, QStringLiteral("Prvi"), {});
    const int drugi = m.Dodaj(mes, 0, 2, QStringLiteral("Drugi"), {});
    sesija().lngKomId = 2;
    ASSERT_GT(m.Dodaj(mes, 0, 1, QStringLiteral("Druga firma"), {}), 0);
    EXPECT_TRUE(m.Izmeni(prvi, mes, 0, 1, QStringLiteral("Prvi B"), {}));
    EXPECT_FALSE(m.Izmeni(drugi, mes, 0, 1, QStringLiteral("Drugi B"), {}));
    sesija().lngKomId = 1;
    const auto red = [&](int id) {
        return Sql::upit(db(),
                         QStringLiteral("SELECT Kom_Id, Mag_Naziv FROM Magacini WHERE Mag_Id = :i"),
                         {{QStringLiteral("i"), id}});
    };
    EXPECT_EQ(red(prvi).value(QStringLiteral("Kom_Id")).toInt(), 1);
    EXPECT_EQ(red(prvi).value(QStringLiteral("Mag_Naziv")).toString(), QStringLiteral("Prvi B"));
    EXPECT_EQ(red(drugi).value(QStringLiteral("Mag_Naziv")).toString(), QStringLiteral("Drugi"));

    Sql::izvrsi(db(), Dijalekt::ddl(Dijalekt::motor(db()),
                                    QStringLiteral("CREATE TABLE Test_Zalihe (Tz_Id @ID@, "
                                                   "Mag_Id INTEGER REFERENCES Magacini)")));
    Sql::izvrsi(db(), QStringLiteral("INSERT INTO Test_Zalihe (Mag_Id) VALUES (:m)"),
                {{QStringLiteral("m"), prvi}});
    EXPECT_FALSE(m.Brisi(prvi));
    EXPECT_FALSE(red(prvi).Eof());
    EXPECT_TRUE(m.Brisi(drugi));
    EXPECT_TRUE(red(drugi).Eof());
}

// After an add while a box narrows the list, every warehouse shows, the new one is current and
// the box keeps its text; the number proposed is the next one.
TEST_F(MagaciniDb, RegistarPosleDodavanja) {
    magacin(1);
    magacin(2);
    const int mes = mesto("Kikinda");
    F_Sifarnik_Lista f(organizacija::Magacini());
    f.Ucitaj();
    EXPECT_EQ(f.windowTitle().trimmed(), QStringLiteral("Magacini"));
    ASSERT_EQ(f.brojRedova(), 2);
    f.txtFilter(0)->setText(QStringLiteral("Magacin 1"));
    ASSERT_EQ(f.brojRedova(), 1);
    odgovor = [mes](QObject* d) {
        if (d->objectName() == QLatin1String("F_Mesta_Izbor")) {
            d->setProperty("Mes_Id", mes);
            d->setProperty("MES_NAZIV", QStringLiteral("Kikinda"));
            return 1;
        }
        QMetaObject::invokeMethod(d, "Ucitaj");
        EXPECT_EQ(deo<QLineEdit>(d, "txtRedniBroj")->text(), QStringLiteral("3"));
        upisi(d, "txtNaziv", QStringLiteral("Treci"));
        klikni(d, "cmdMesto");
        EXPECT_EQ(deo<QLabel>(d, "lblMesto")->text(), QStringLiteral("Kikinda"));
        klikni(d, "cmdSnimi");
        return 1;
    };
    f.Komanda(QStringLiteral("Dodaj"));
    EXPECT_TRUE(poruke.poruke.empty());
    EXPECT_EQ(f.brojRedova(), 3);
    EXPECT_EQ(f.vrednost(QStringLiteral("Mag_Naziv")).toString(), QStringLiteral("Treci"));
    EXPECT_EQ(f.vrednost(QStringLiteral("Mes_Naziv")).toString(), QStringLiteral("Kikinda"));
    EXPECT_EQ(f.vrednost(QStringLiteral("Mag_Red_Br")).toInt(), 3);
    EXPECT_EQ(f.txtFilter(0)->text(), QStringLiteral("Magacin 1"));
}

// Equipment is one list for every firm; Dodaj does not look for the name.
TEST_F(MagaciniDb, OpremaZaSveFirme) {
    clsOprema o;
    EXPECT_GT(o.Dodaj(QStringLiteral("Projektor"), QStringLiteral("PR")), 0);
    EXPECT_GT(o.Dodaj(QStringLiteral("Projektor"), QStringLiteral("PR")), 0);
    sesija().lngKomId = 2;
    ASSERT_TRUE(o.Izlistaj());
    EXPECT_EQ(o.rsLista.RecordCount(), 2);
    EXPECT_EQ(o.rsLista.value(QStringLiteral("Opr_NAZIV")).toString(), QStringLiteral("Projektor"));
    EXPECT_EQ(o.rsLista.value(QStringLiteral("Opr_Oznaka")).toString(), QStringLiteral("PR"));

    // The chooser: the same list in another firm; "Odaberi" gives the row, cancelling 0 and "".
    std::unique_ptr<QObject> izbor = sifarnici::napraviIzbor(QStringLiteral("F_Oprema_Izbor"));
    ASSERT_TRUE(izbor);
    auto* f = static_cast<IzborOkvir*>(izbor.get());
    f->Ucitaj();
    EXPECT_EQ(f->brojRedova(), 2);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("  Izbor opreme"));
    f->cmdOdaberi_Click();
    EXPECT_GT(f->property("Opr_Id").toInt(), 0);
    EXPECT_EQ(f->property("Opr_Oznaka").toString(), QStringLiteral("PR"));
    f->reject();
    EXPECT_EQ(f->property("Opr_Id").toInt(), 0);
    EXPECT_EQ(f->property("Opr_NAZIV").toString(), QString());
    EXPECT_EQ(f->property("Opr_Oznaka").toString(), QString());
}

}  // namespace
