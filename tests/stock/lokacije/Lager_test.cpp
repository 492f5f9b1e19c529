/*
 * Exercises the location class clsZLG, its register F_ZLG_List and its dialog F_ZLG_Det against a
 * test database. LagerDb supplies a session for firm 1, short inserts for locations and units, and
 * a handler for modal dialogs: one that opens reaches odgovor, which a test fills before giving
 * the command, while messages gather in poruke. Tests of the class check its work by SQL or
 * through a fresh instance. The transfer tests add a second database, whose connection text must
 * be in the session before vezaZaPrenos is called.
 */
#include "core/Modalno.h"
#include "core/modBaza.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/Sesija.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "stock/lokacije/F_ZLG_Det.h"
#include "stock/lokacije/F_ZLG_List.h"
#include "stock/lokacije/clsZLG.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"
#include "tests/support/ZameniKuku.h"
#include "tests/ui/forma/KukeRegistra.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

using namespace zorel;

namespace {

class LagerDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        sesija().lngKomId = 1;
        sesija().blnPrisutan = false;
        sesija().lngZlgIdNasLager = 0;
        // Calling an empty std::function throws, so the handler checks odgovor first and answers 0
        // where a test has set nothing.
        Modalno::postaviRukovaoca([this](QObject* f) { return odgovor ? odgovor(f) : 0; });
    }
    // The handler holds a pointer to this fixture, so it is removed before the fixture goes. The
    // session is shared between tests, hence the cleared connection text and firm.
    void TearDown() override {
        Modalno::postaviRukovaoca({});
        sesija().strKonekcijaZaPrenos.clear();
        sesija().lngKomId = 0;
        BazaTest::TearDown();
    }

    // Writes one active location straight into the table, past the rules clsZLG applies, and
    // returns its Zlg_Id. dodatno names one more flag to set: lager(5, "A", 1, "Zlg_Maloprodaja")
    // gives the columns "Zlg_Aktivan, Zlg_Maloprodaja" the values "-1, -1". Without it both
    // placeholders become empty text.
    int lager(int redBr, const char* naziv, int firma = 1, const char* dodatno = "") {
        test::dodajFirmu(db(), firma);
        return Sql::skalar(
                   db(),
                   QStringLiteral(
                       "INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan%1) "
                       "VALUES (:k, :r, :n, -1%2) RETURNING Zlg_Id")
                       .arg(*dodatno ? QStringLiteral(", ") + QLatin1String(dodatno) : QString(),
                            *dodatno ? QStringLiteral(", -1") : QString()),
                   {{QStringLiteral("k"), firma},
                    {QStringLiteral("r"), redBr},
                    {QStringLiteral("n"), QLatin1String(naziv)}})
            .toInt();
    }
    // Returns a QVariant so that a caller can tell Null from 0, which the checks of links rely on.
    // The column name is pasted into the text because SQL cannot bind a name.
    QVariant kolona(int zlgId, const char* k) {
        return Sql::skalar(
            db(), QStringLiteral("SELECT %1 FROM Zag_Lag WHERE Zlg_Id = :i").arg(QLatin1String(k)),
            {{QStringLiteral("i"), zlgId}});
    }
    int jedinica(const char* naziv) {
        return Sql::skalar(
                   db(),
                   QStringLiteral("INSERT INTO Organizacione_Jedinice (Kom_Id, Oj_Sifra, Oj_Naziv) "
                                  "VALUES (1, :n, :n) RETURNING Oj_Id"),
                   {{QStringLiteral("n"), QLatin1String(naziv)}})
            .toInt();
    }

    template <class T = QWidget>
    static T* deo(QObject* f, const char* ime) {
        // findChild searches the whole tree below f and gives null for a wrong name or type. The
        // failed EXPECT does not stop the test and callers use the pointer at once, so a name
        // passed here must match the form's.
        T* w = f->findChild<T*>(QLatin1String(ime));
        EXPECT_TRUE(w) << ime;
        return w;
    }

    std::function<int(QObject*)> odgovor;
    test::TestRukovalac poruke;
};

// Add and change: a retail location is stored at selling price whatever the caller gave,
// links not set are stored as Null and loaded as -1, a set link is kept; the load gives the
// flags back as stored.
TEST_F(LagerDb, DodajIIzmeniPoPravilima) {
    const int oj = jedinica("Prodaja");
    struct Slucaj {
        const char* opis;
        bool maloprodaja, prodCen;
        int ojId;
        bool ocekivanaProdCen;
    };
    // -1 and 0 both mean no unit, and both must end as Null. The first and third cases reach
    // selling price by different ways: the retail flag alone and the price flag alone.
    const Slucaj slucajevi[] = {
        {"maloprodaja bez prodajne cene", true, false, -1, true},
        {"veleprodaja", false, false, 0, false},
        {"prodajna cena", false, true, -1, true},
        {"sa jedinicom", false, false, oj, false},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        // Each case runs twice, as a plain insert and as a change of a row first inserted with its
        // initial properties, so the rules are proved for Dodaj and Izmeni alike. Izmeni returns
        // the id on success, which lets both runs share the checks.
        for (bool izmena : {false, true}) {
            clsZLG z;
            ASSERT_TRUE(z.PostaviInicSvojstva());
            int id = 0;
            if (izmena) {
                id = z.Dodaj();
                ASSERT_GT(id, 0);
            }
            z.strNaziv = QStringLiteral("Radnja");
            z.blnMaloprodaja = c.maloprodaja;
            z.blnProdCen = c.prodCen;
            z.lngOjId = c.ojId;
            z.lngPlId = 0;
            id = izmena ? z.Izmeni(id) : z.Dodaj();
            ASSERT_GT(id, 0);
            EXPECT_EQ(kolona(id, "Zlg_Prod_Cen").toInt(), c.ocekivanaProdCen ? -1 : 0);
            for (const char* veza : {"Pl_Id", "Fl_Id", "Mes_Id", "Zlg_Id_Diskont"})
                EXPECT_TRUE(kolona(id, veza).isNull()) << veza;
            EXPECT_EQ(kolona(id, "Oj_Id").isNull(), c.ojId <= 0);

            // Loaded into a new object, so that nothing left in z can pass for a stored value.
            clsZLG u;
            ASSERT_TRUE(u.PostaviSvojstva(id));
            EXPECT_EQ(u.blnProdCen, c.ocekivanaProdCen);
            EXPECT_EQ(u.blnMaloprodaja, c.maloprodaja);
            EXPECT_EQ(u.lngOjId, c.ojId > 0 ? c.ojId : -1);
            EXPECT_EQ(u.strOj, c.ojId > 0 ? QStringLiteral("Prodaja") : QString());
            for (int v : {u.lngPlId, u.lngFlId, u.lngMesId, u.lngZlgIdDiskont}) EXPECT_EQ(v, -1);
            // The test sets none of these three flags: they come from PostaviInicSvojstva and
            // survive the save.
            EXPECT_TRUE(u.blnNasLager && u.blnAktivan && u.blnLokalni);
            EXPECT_EQ(u.strNaziv, QStringLiteral("Radnja"));
        }
    }
    EXPECT_TRUE(poruke.poruke.empty());
}

// The next number of the firm (1 for the first, 8 after 1, 2 and 7); a failed load leaves no
// location in the properties; the light load keeps the names of the previous one.
TEST_F(LagerDb, PredlogBrojaIUcitavanje) {
    clsZLG z;
    ASSERT_TRUE(z.PostaviInicSvojstva());
    EXPECT_EQ(z.lngRbr, 1);
    lager(9, "Druga firma", 2);
    lager(1, "A");
    const int b = lager(2, "B");
    const int c = lager(7, "C");
    ASSERT_TRUE(z.PostaviInicSvojstva());
    // Highest number plus one, within the firm: 7 + 1 = 8. The gap after 2 is not filled, and the
    // 9 of firm 2 does not count, or the result would be 10.
    EXPECT_EQ(z.lngRbr, 8);
    EXPECT_EQ(z.lngOjId, -1);

    Sql::izvrsi(db(), QStringLiteral("UPDATE Zag_Lag SET Oj_Id = :o WHERE Zlg_Id = :i"),
                {{QStringLiteral("o"), jedinica("Centrala")}, {QStringLiteral("i"), b}});
    ASSERT_TRUE(z.PostaviSvojstva(b));
    EXPECT_EQ(z.strOj, QStringLiteral("Centrala"));
    // The light load replaces the id of the unit but not its text: lngOjId becomes -1 while strOj
    // still names the unit of b. The names can be relied on only after PostaviSvojstva.
    ASSERT_TRUE(z.PostaviElementarnaSvojstva(c));
    EXPECT_EQ(z.lngZlgId, c);
    EXPECT_EQ(z.lngOjId, -1);
    EXPECT_EQ(z.strOj, QStringLiteral("Centrala"));

    // No row has this id. The load returns false without a message and clears what the earlier
    // loads left in the object.
    EXPECT_FALSE(z.PostaviSvojstva(c + 100));
    EXPECT_EQ(z.lngZlgId, 0);
    EXPECT_TRUE(z.strNaziv.isEmpty());
    EXPECT_FALSE(z.blnAktivan);
    EXPECT_TRUE(poruke.poruke.empty());
}

// The chooser's list: active locations only, by unit (none first) and number, Izbor on every
// row, the typed conditions and the hidden location applied.
TEST_F(LagerDb, ListaZaIzbor) {
    const int oj = jedinica("Jedinica");
    const int a = lager(5, "A", 1, "Zlg_Maloprodaja");
    const int b = lager(3, "B");
    const int c = lager(1, "C", 1, "Zlg_Maloprodaja");
    const int nas = lager(2, "Nas lager");
    lager(4, "Druga firma", 2);
    // C has the lowest number but is the only location with a unit, so it must come last; sorting
    // by number alone would put it first.
    Sql::izvrsi(db(), QStringLiteral("UPDATE Zag_Lag SET Oj_Id = :o WHERE Zlg_Id = :i"),
                {{QStringLiteral("o"), oj}, {QStringLiteral("i"), c}});
    const int neaktivan = lager(6, "Neaktivan");
    Sql::izvrsi(db(), QStringLiteral("UPDATE Zag_Lag SET Zlg_Aktivan = 0 WHERE Zlg_Id = :i"),
                {{QStringLiteral("i"), neaktivan}});
    // B a consignment store only, the firm's own one a wholesale consignment store too.
    Sql::izvrsi(db(),
                QStringLiteral("UPDATE Zag_Lag SET Zlg_Komision = -1 WHERE Zlg_Id IN (:b, :n)"),
                {{QStringLiteral("b"), b}, {QStringLiteral("n"), nas}});
    Sql::izvrsi(db(), QStringLiteral("UPDATE Zag_Lag SET Zlg_Veleprodaja = -1 WHERE Zlg_Id = :n"),
                {{QStringLiteral("n"), nas}});
    const auto idovi = [](clsZLG& z) {
        std::vector<int> r;
        for (z.rsLista.MoveFirst(); !z.rsLista.Eof(); z.rsLista.MoveNext()) {
            EXPECT_TRUE(z.rsLista.value(QStringLiteral("Izbor")).toBool());
            r.push_back(z.rsLista.value(QStringLiteral("Zlg_ID")).toInt());
        }
        return r;
    };
    using K = UslovZLG::Kolona;
    struct Slucaj {
        const char* opis;
        bool prisutan;
        QVector<UslovZLG::Deo> uslov;
        std::vector<int> ocekivano;
    };
    // By number, nas is 2, b is 3 and a is 5, all without a unit, and c is 1 with one, which gives
    // {nas, b, a, c}. Above 2 leaves 3 and 5. The last condition drops only b, a consignment store
    // without the wholesale flag; nas has both flags and stays.
    const Slucaj slucajevi[] = {
        {"sve", false, {}, {nas, b, a, c}},
        {"obicna prijava", true, {}, {b, a, c}},
        {"maloprodaja", false, {UslovZLG::jeste(K::Maloprodaja)}, {a, c}},
        {"nije maloprodaja", false, {UslovZLG::nije(K::Maloprodaja)}, {nas, b}},
        {"broj iznad 2", false, {{K::RedBr, UslovZLG::Op::Vece, 2}}, {b, a}},
        {"nije komision ili je veleprodaja",
         false,
         {UslovZLG::nijeKomisionIliVeleprodaja()},
         {nas, a, c}},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        // The location to hide is named in every case, but the first one still lists nas: the id
        // has an effect only together with blnPrisutan.
        sesija().blnPrisutan = s.prisutan;
        sesija().lngZlgIdNasLager = nas;
        clsZLG z;
        QString tip;
        ASSERT_TRUE(z.NapuniListuZaIzbor(tip, s.uslov));
        EXPECT_EQ(idovi(z), s.ocekivano);
    }
}

// Locations matched by number between the databases: the local twin of a remote number 3 is
// found whatever its name, or made with no links; an id of 0 touches nothing.
TEST_F(LagerDb, KopijeIzmedjuBaza) {
    sesija().strKonekcijaZaPrenos =
        QStringLiteral("Provider=SQLite;Data Source=") + folder() + QStringLiteral("/prenos.db");
    const QSqlDatabase prenos = modBaza::vezaZaPrenos(false);
    // The transfer database is a separate file, so it needs its own schema and its own firm before
    // a location can go in.
    Shema::primeni(prenos);
    test::dodajFirmu(prenos, 7);
    const auto naPrenosu = [&](int redBr, const char* naziv) {
        return Sql::skalar(
                   prenos,
                   QStringLiteral("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, "
                                  "Zlg_Komision, Zlg_Adresa) "
                                  "VALUES (7, :r, :n, -1, 'Ulica 1') RETURNING Zlg_Id"),
                   {{QStringLiteral("r"), redBr}, {QStringLiteral("n"), QLatin1String(naziv)}})
            .toInt();
    };
    const int tri = lager(3, "Lokalni treci");
    Sql::izvrsi(db(), QStringLiteral("UPDATE Zag_Lag SET Oj_Id = :o WHERE Zlg_Id = :i"),
                {{QStringLiteral("o"), jedinica("J")}, {QStringLiteral("i"), tri}});
    const int udaljeni3 = naPrenosu(3, "Udaljeni treci");
    const int udaljeni4 = naPrenosu(4, "Udaljeni cetvrti");

    clsZLG z;
    EXPECT_EQ(z.NadjiZlgIdUAgenciji(0), 0);
    EXPECT_EQ(z.NadjiZlgIdNaServeruZaPrenos(0, 7), 0);
    EXPECT_EQ(z.NadjiZlgIdUAgenciji(udaljeni3), tri);
    // Number 4 has no local row, so one is made. Number, consignment flag and address come from
    // the remote row, while the firm becomes the session's 1 instead of 7. The links stay Null, as
    // an id from one database means nothing in the other.
    const int novi = z.NadjiZlgIdUAgenciji(udaljeni4);
    ASSERT_GT(novi, tri);
    EXPECT_EQ(kolona(novi, "Zlg_Red_Br").toInt(), 4);
    EXPECT_EQ(kolona(novi, "Kom_Id").toInt(), 1);
    EXPECT_EQ(kolona(novi, "Zlg_Komision").toInt(), -1);
    EXPECT_EQ(kolona(novi, "Zlg_Adresa").toString(), QStringLiteral("Ulica 1"));
    for (const char* veza : {"Pl_Id", "Fl_Id", "Oj_Id", "Mes_Id", "Zlg_Id_Diskont"})
        EXPECT_TRUE(kolona(novi, veza).isNull()) << veza;
    // Asking again must find the row just made; a second insert would give another id.
    EXPECT_EQ(z.NadjiZlgIdUAgenciji(udaljeni4), novi);

    // The other way: number 3 exists on the server; a local number 9 is made there.
    EXPECT_EQ(z.NadjiZlgIdNaServeruZaPrenos(tri, 7), udaljeni3);
    const int deveti = lager(9, "Deveti");
    const int naServeru = z.NadjiZlgIdNaServeruZaPrenos(deveti, 7);
    ASSERT_GT(naServeru, udaljeni4);
    EXPECT_EQ(Sql::skalar(prenos, QStringLiteral("SELECT Kom_Id FROM Zag_Lag WHERE Zlg_Id = :i"),
                          {{QStringLiteral("i"), naServeru}})
                  .toInt(),
              7);
    EXPECT_EQ(z.NadjiZlgIdPoRednomBroju(9, true, 7), naServeru);
    // -1 means searched and not found. It differs from the 0 that NadjiZlgIdUAgenciji returns when
    // the search itself fails, as the next test shows.
    EXPECT_EQ(z.NadjiZlgIdPoRednomBroju(99, true, 7), -1);
    EXPECT_TRUE(poruke.poruke.empty());
}

// A failed search for the local twin is no missing location: the taking-in gets 0 after the
// search's report and no second location is made; once the search works again the twin is found.
TEST_F(LagerDb, NeuspelaPretragaNePraviLager) {
    sesija().strKonekcijaZaPrenos =
        QStringLiteral("Provider=SQLite;Data Source=") + folder() + QStringLiteral("/prenos.db");
    const QSqlDatabase prenos = modBaza::vezaZaPrenos(false);
    Shema::primeni(prenos);
    test::dodajFirmu(prenos, 7);
    const int udaljeni =
        Sql::skalar(prenos, QStringLiteral("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, "
                                           "Zlg_Naziv) VALUES (7, 5, 'Peti') RETURNING "
                                           "Zlg_Id"))
            .toInt();
    const int peti = lager(5, "Lokalni peti");
    const auto broj = [&] {
        return Sql::skalar(db(), QStringLiteral("SELECT count(*) FROM Zag_Lag")).toInt();
    };
    const int pre = broj();
    clsZLG z;
    {
        // zameni hands back the procedure it replaces, and that one is registered again before the
        // recovery is tried. The check in between is an EXPECT, since a failing ASSERT would leave
        // the test with the throwing procedure still in the catalogue.
        const Procedura stara = KatalogProcedura::zameni(
            QStringLiteral("s_Zag_Lag_Nadji_Po_Rednom_Broju"), [](PozivProcedure&) {
                throw Greska(QStringLiteral("Baza"), QStringLiteral("prekid"));
            });
        EXPECT_EQ(z.NadjiZlgIdUAgenciji(udaljeni), 0);
        KatalogProcedura::zameni(QStringLiteral("s_Zag_Lag_Nadji_Po_Rednom_Broju"), stara);
    }
    EXPECT_EQ(broj(), pre);
    EXPECT_FALSE(poruke.poruke.empty());
    EXPECT_EQ(z.NadjiZlgIdUAgenciji(udaljeni), peti);
    EXPECT_EQ(broj(), pre);
}

// The register: change and delete do nothing on a system location; a location in use is not
// deleted ("Neuspe{no brisanje"), a free one is after "Jeste li sigurni?".
TEST_F(LagerDb, RegistarZakljucavaSistemske) {
    const int sistemski = lager(1, "Sistemski", 1, "Zlg_Sistemski");
    const int koristi = lager(2, "Koristi se");
    lager(3, "Slobodan");
    const QVariant rob =
        Sql::skalar(db(), QStringLiteral("INSERT INTO Roba (Kom_Id, Rob_Sifra, Rob_Naziv) VALUES "
                                         "(1, 'A', 'A') RETURNING Rob_Id"));
    Sql::izvrsi(db(), QStringLiteral("INSERT INTO Stv_Lag (Zlg_Id, Rob_Id) VALUES (:z, :r)"),
                {{QStringLiteral("z"), koristi}, {QStringLiteral("r"), rob}});
    F_ZLG_List f;
    f.Ucitaj();
    ASSERT_EQ(f.brojRedova(), 3);
    int dijalozi = 0;
    odgovor = [&](QObject*) {
        ++dijalozi;
        return 0;
    };
    // Yes is ready for any question, so a system location that was wrongly offered for deletion
    // would not be saved by a refusal. Rows follow the number: 0 is the system location, 1 the one
    // in use, 2 the free one.
    poruke.odgovori = {modOpsti::IzlazDa, modOpsti::IzlazDa, modOpsti::IzlazDa};
    f.PostaviRed(0);
    ASSERT_EQ(f.vrednost(QStringLiteral("Zlg_ID")).toInt(), sistemski);
    f.Komanda(QStringLiteral("Izmeni"));
    f.Komanda(QStringLiteral("Brisi"));
    EXPECT_EQ(dijalozi, 0);
    EXPECT_TRUE(poruke.poruke.empty());
    EXPECT_EQ(f.brojRedova(), 3);

    f.PostaviRed(1);
    f.Komanda(QStringLiteral("Brisi"));
    ASSERT_EQ(poruke.poruke.size(), 2u);
    EXPECT_EQ(poruke.poruke[0].tekst, QStringLiteral("Jeste li sigurni?"));
    EXPECT_EQ(poruke.poruke[1].tekst, QStringLiteral("Neuspe{no brisanje"));
    EXPECT_EQ(poruke.poruke[1].naslov, QStringLiteral("Lager"));
    EXPECT_EQ(kolona(koristi, "Zlg_Id").toInt(), koristi);

    f.PostaviRed(2);
    f.Komanda(QStringLiteral("Brisi"));
    EXPECT_EQ(f.brojRedova(), 2);
    EXPECT_EQ(Sql::skalar(db(), QStringLiteral("SELECT COUNT(*) FROM Zag_Lag")).toInt(), 2);
    // The class refuses a system location as well.
    clsZLG z;
    EXPECT_FALSE(z.Brisi(sistemski));
    ASSERT_TRUE(z.PostaviSvojstva(sistemski));
    // The lock does not depend on the register: called directly, Izmeni returns -1 even though the
    // load just before it succeeded.
    EXPECT_EQ(z.Izmeni(sistemski), -1);
}

// The dialog's checks in their order under "Lager"; a save through the register adds the row
// with the retail rule applied; links not set show empty labels with empty tags.
TEST_F(LagerDb, DijalogProvereIDodavanje) {
    // Only the first failed check is reported. The first entry has both fields wrong and expects
    // the message about the number alone.
    const struct {
        const char *rbr, *naziv, *poruka;
    } provere[] = {
        {"  ", "", "Obavezan redni broj"},
        {"12a", "Naziv", "Redni broj je neispravno une{en"},
        {"4", "  ", "Naziv je obavezan za unos."},
    };
    for (const auto& p : provere) {
        poruke.poruke.clear();
        F_ZLG_Det d;
        d.EditMod = 2;
        d.Ucitaj();
        deo<QLineEdit>(&d, "txtRbr")->setText(QLatin1String(p.rbr));
        deo<QLineEdit>(&d, "txtNaziv")->setText(QLatin1String(p.naziv));
        deo<QPushButton>(&d, "cmdSnimi")->click();
        ASSERT_EQ(poruke.poruke.size(), 1u) << p.poruka;
        EXPECT_EQ(poruke.poruke[0].tekst, QLatin1String(p.poruka));
        EXPECT_EQ(poruke.poruke[0].naslov, QStringLiteral("Lager"));
        EXPECT_EQ(d.Zlg_Id, 0);
    }
    EXPECT_EQ(Sql::skalar(db(), QStringLiteral("SELECT COUNT(*) FROM Zag_Lag")).toInt(), 0);
    poruke.poruke.clear();

    lager(1, "Prvi");
    F_ZLG_List f;
    f.Ucitaj();
    // The handler runs in place of the dialog's own loop, so it has to load, fill and save the
    // dialog itself. It receives a bare QObject, hence the call of Ucitaj by name. It returns 1,
    // where a dialog without an answer gets 0.
    odgovor = [&](QObject* d) {
        QMetaObject::invokeMethod(d, "Ucitaj");
        EXPECT_EQ(deo<QLineEdit>(d, "txtRbr")->text(), QStringLiteral("2"));
        for (const char* c : {"chkNasLager", "chkAktivan", "chkLokalni"})
            EXPECT_TRUE(deo<QCheckBox>(d, c)->isChecked()) << c;
        for (const char* l : {"lblOJ", "lblPL", "lblFL", "lblMesto", "lblLager"}) {
            EXPECT_TRUE(deo<QLabel>(d, l)->text().isEmpty()) << l;
            EXPECT_TRUE(deo<QLabel>(d, l)->property("Tag").toString().isEmpty()) << l;
        }
        deo<QLineEdit>(d, "txtNaziv")->setText(QStringLiteral("Radnja"));
        // Only the retail box is ticked here, so the Zlg_Prod_Cen found true below comes from the
        // rule applied on saving.
        deo<QCheckBox>(d, "chkMaloprodaja")->setChecked(true);
        deo<QPushButton>(d, "cmdSnimi")->click();
        return 1;
    };
    f.Komanda(QStringLiteral("Dodaj"));
    EXPECT_TRUE(poruke.poruke.empty());
    ASSERT_EQ(f.brojRedova(), 2);
    EXPECT_EQ(f.vrednost(QStringLiteral("Zlg_Naziv")).toString(), QStringLiteral("Radnja"));
    EXPECT_TRUE(f.vrednost(QStringLiteral("Zlg_Prod_Cen")).toBool());
    const int id = f.vrednost(QStringLiteral("Zlg_ID")).toInt();

    // Shown again: both boxes ticked, the labels still empty.
    F_ZLG_Det d;
    // EditMod 0 shows an existing row, so Zlg_Id must be set before Ucitaj, and frmOsn ends up
    // disabled. The 2 used above starts a new location.
    d.EditMod = 0;
    d.Zlg_Id = id;
    d.Ucitaj();
    EXPECT_TRUE(deo<QCheckBox>(&d, "chkProdCen")->isChecked());
    EXPECT_TRUE(deo<QCheckBox>(&d, "chkMaloprodaja")->isChecked());
    EXPECT_TRUE(deo<QLabel>(&d, "lblPL")->property("Tag").toString().isEmpty());
    EXPECT_FALSE(deo<QWidget>(&d, "frmOsn")->isEnabled());
}

}  // namespace

namespace {

// The register's titles and its "Stavke": the positions screen on the current location by
// name, "Meni nije definisan" while no folder supplies it.
TEST_F(LagerDb, RegistarNasloviIStavke) {
    test::KukeRegistra kuke;
    const int id = lager(1, "Prvi");
    F_ZLG_List f;
    f.Ucitaj();
    EXPECT_EQ(f.windowTitle(), QStringLiteral(" Lageri"));
    QString naslov;
    // The hook holds naslov by reference, so it is emptied right after the command, while naslov
    // still exists. The title handed over is not the window's.
    Registar::postaviExcel([&](const Registar::IzlazListe& l) { naslov = l.naslov; });
    f.Komanda(QStringLiteral("Excel"));
    Registar::postaviExcel({});
    EXPECT_EQ(naslov, QStringLiteral("Dokumenti"));

    auto* stavke = f.findChild<QAction*>(QStringLiteral("Stavke"));
    ASSERT_TRUE(stavke);
    f.PostaviRed(0);
    const test::ZameniKuku pozicije{&modMetod::zameni,
                                    QStringLiteral("F_SLG"),
                                    {[] {
                                         auto* w = new QWidget;
                                         w->setObjectName(QStringLiteral("F_SLG"));
                                         return static_cast<QObject*>(w);
                                     },
                                     {}}};
    stavke->trigger();
    QWidget* forma = modMetod::OtvorenaForma(QStringLiteral("F_SLG"));
    ASSERT_TRUE(forma);
    // A plain QWidget will do as the form: setting a property it does not declare keeps the value
    // as a dynamic one, which can be read back here.
    EXPECT_EQ(forma->property("lngZlgId").toInt(), id);
    // The widget was created without a parent, so the test deletes it itself.
    delete forma;
}

}  // namespace
