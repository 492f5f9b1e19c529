// Document types: the seeded system types, the class's members and the firm settings, the
// line check code, and the register, dialog and choosers.
#include "core/Modalno.h"
#include "core/modOpsti.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Upisnik.h"
#include "stock/dokumenti/F_Dokument_Det.h"
#include "stock/dokumenti/F_Dokument_Izbor.h"
#include "stock/dokumenti/F_Dokument_KE_Izbor.h"
#include "stock/dokumenti/F_Dokument_List.h"
#include "stock/dokumenti/StavkeDokumenta.h"
#include "stock/dokumenti/clsDokument.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"
#include "ui/RecordSetModel.h"

#include <QLineEdit>
#include <QPushButton>

using namespace zorel;

namespace {

// Base for the tests below. Messages raised while a test runs collect in `poruke`, so a test can
// check their number and text, or that none came. Tests that check several steps empty the list by
// hand between them.
class DokumentDb : public test::BazaTest {
  protected:
    // The modal handler and the PROB line source are registered globally, not in the fixture, so
    // they are taken back after every test, including one that stops at an ASSERT. One test's
    // handler writes to a local vector by reference and must not stay set for the next test.
    void TearDown() override {
        Modalno::postaviRukovaoca({});
        StavkeDokumenta::odjavi(QStringLiteral("PROB"));
        BazaTest::TearDown();
    }
    // Counts straight from the table, so that list and delete results are checked against
    // something other than the class under test.
    int brojTipova() {
        return Sql::skalar(db(), QStringLiteral("SELECT COUNT(*) FROM Dokument")).toInt();
    }
    // Finds a child widget by its object name. The function returns a value, so an ASSERT cannot
    // be used here; the EXPECT reports the missing name and the pointer is returned as found.
    template <class T>
    static T* deo(QObject& f, const QString& ime) {
        T* w = f.findChild<T*>(ime);
        EXPECT_NE(w, nullptr) << ime.toStdString();
        return w;
    }
    // Lists again on every call, so the row reflects the firm set in the session at that moment.
    // Find leaves the set on the wanted row, and callers read their values from there.
    static RecordSet red(clsDokument& d, int dokId) {
        d.Izlistaj();
        EXPECT_TRUE(d.rsLista.Find(QStringLiteral("Dok_Id = ") + QString::number(dokId)));
        return d.rsLista;
    }
    test::TestRukovalac poruke;
};

// The codes the posting parts name have their rows; the opening stock is type 1.
TEST_F(DokumentDb, SistemskiTipoviILookup) {
    clsDokument d;
    EXPECT_EQ(d.NadjiPoOznaci(QStringLiteral("PS")), 1);
    // Expecting more than 1 covers two failures at once: a missing code, which gives -1, and a
    // code that resolves to the opening stock.
    for (const char* kod :
         {"PRI",   "UR",    "OTP",   "IR",   "TREB", "PREN", "PRED", "RN",  "INTR",
          "INOTP", "RASH",  "INPRI", "REV",  "RAZD", "VIS",  "MANJ", "PIS", "MPR",
          "NIV",   "ULPOV", "ISPR",  "IPOV", "IPOR", "ZG",   "POP"})
        EXPECT_GT(d.NadjiPoOznaci(QLatin1String(kod)), 1) << kod;
    // Letter case counts: IR has a row, ir has none. For an unknown code the id lookup gives -1
    // and the ISO lookup an empty string.
    EXPECT_EQ(d.NadjiPoOznaci(QStringLiteral("ir")), -1);
    EXPECT_EQ(d.NadjiPoOznaci(QStringLiteral("ZKLJ")), -1);
    EXPECT_EQ(d.NadjiISOOznaku(QStringLiteral("ZKLJ")), QString());
    ASSERT_TRUE(d.Vidi(1));
    // Any non-zero value counts as set; flags elsewhere in these tables read -1 for true.
    EXPECT_NE(d.rsJedno.value(QStringLiteral("Dok_Sys")).toInt(), 0);
    EXPECT_TRUE(poruke.poruke.empty());
}

// The type by its code in one read: the code compared exactly as NadjiPoOznaci compares it
// (letter case and Serbian letters count), the row the type's own columns.
TEST_F(DokumentDb, VidiPoOznaciTacnaOznaka) {
    clsDokument d;
    const QString sd = QString::fromUtf8("\u0160\u0110");  // capital S and D with their marks
    // Gives the Serbian code a row of its own, so that its lower case form and the plain SD below
    // are near misses of something that exists.
    const int novi =
        d.Dodaj(QStringLiteral("42"), QStringLiteral("Srpska"), QString(), sd, QString());
    ASSERT_GT(novi, 0);
    // `dokId` drives all expectations of a case. The two lookups report a miss differently: for
    // "rn" VidiPoOznaci gives 0 while NadjiPoOznaci gives -1.
    const struct {
        QString oznaka;
        int dokId;  // 0: none
        const char* naziv;
    } slucajevi[] = {
        {QStringLiteral("RN"), 9, "Radni nalog"},
        {QStringLiteral("PS"), 1, "Pocetno stanje"},
        {QStringLiteral("rn"), 0, ""},
        {QStringLiteral("Rn"), 0, ""},
        {QStringLiteral("RN "), 0, ""},
        {sd, novi, "Srpska"},
        {sd.toLower(), 0, ""},
        {QStringLiteral("SD"), 0, ""},
        {QStringLiteral("ZKLJ"), 0, ""},
        {QString(), 0, ""},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.oznaka.toStdString());
        EXPECT_EQ(d.VidiPoOznaci(c.oznaka), c.dokId);
        EXPECT_EQ(d.NadjiPoOznaci(c.oznaka), c.dokId > 0 ? c.dokId : -1);
        if (c.dokId == 0) {
            // A miss must leave the record set empty. The "rn" case runs right after PS was found,
            // so a row left over from that read would show here.
            EXPECT_EQ(d.rsJedno.RecordCount(), 0);
            continue;
        }
        ASSERT_EQ(d.rsJedno.RecordCount(), 1);
        EXPECT_EQ(d.rsJedno.value(QStringLiteral("Dok_Oznaka")).toString(), c.oznaka);
        EXPECT_EQ(d.rsJedno.value(QStringLiteral("Dok_Naziv")).toString(),
                  QString::fromUtf8(c.naziv));
    }
    // The row is the one Vidi reads.
    ASSERT_EQ(d.VidiPoOznaci(QStringLiteral("RN")), 9);
    // Kept aside because Vidi loads its row into the same `rsJedno`.
    const RecordSet poOznaci = d.rsJedno;
    ASSERT_TRUE(d.Vidi(9));
    for (const char* polje : {"Dok_Id", "Dok_Sifra", "Dok_Naziv", "Dok_Oznaka", "Dok_ISO_Oznaka",
                              "Dok_Sys", "Dok_Opis", "Dok_Tabela"})
        EXPECT_EQ(poOznaci.value(QLatin1String(polje)), d.rsJedno.value(QLatin1String(polje)))
            << polje;
    EXPECT_TRUE(poruke.poruke.empty());
}

// Add, change, the firm settings (per firm, flags as negations), delete; a system type stays.
TEST_F(DokumentDb, ClanoviIPodesavanjaFirme) {
    clsDokument d;
    // The arguments are code number, name, description, mark and ISO mark, in that order; the
    // lookups use the fourth, and the fifth is what NadjiISOOznaku returns.
    const int id = d.Dodaj(QStringLiteral("40"), QStringLiteral("Proba"), QStringLiteral("opis"),
                           QStringLiteral("PRB"), QStringLiteral("ISO-1"));
    ASSERT_GT(id, 0);
    EXPECT_EQ(d.NadjiPoOznaci(QStringLiteral("PRB")), id);
    EXPECT_EQ(d.NadjiISOOznaku(QStringLiteral("PRB")), QStringLiteral("ISO-1"));
    ASSERT_TRUE(d.Izmeni(id, QStringLiteral("41"), QStringLiteral("Proba 2"), QStringLiteral("o"),
                         QStringLiteral("PRB"), QStringLiteral("ISO-2")));
    ASSERT_TRUE(d.Vidi(id));
    EXPECT_EQ(d.rsJedno.value(QStringLiteral("Dok_Naziv")).toString(), QStringLiteral("Proba 2"));
    EXPECT_EQ(d.rsJedno.value(QStringLiteral("Dok_Opis")).toString(), QStringLiteral("o"));

    struct Stanje {
        int prenos, stavke, poLageru;
    };
    // Reads the three settings as the given firm sees them. The guard sets the session's firm and
    // has to live until `red` has listed, because the list takes the firm from the session.
    const auto stanje = [&](int firma) {
        ZadrziVrednost<int> k(sesija().lngKomId, firma);
        RecordSet r = red(d, id);
        return Stanje{r.value(QStringLiteral("Prenos")).toInt(),
                      r.value(QStringLiteral("Prenos_Stavke")).toInt(),
                      r.value(QStringLiteral("Kd_Br_Dok_Po_Lageru")).toInt()};
    };
    EXPECT_EQ(stanje(1).prenos, -1);  // no settings row: everything transferred
    // The first two arguments exclude something from transfer, the third switches numbering by
    // stock on. The call names no firm; the row goes to the session's, which is firm 1 here.
    d.PodesiDokumentKomitenta(id, true, false, true);
    d.PodesiDokumentKomitenta(id, true, false, true);  // written again, still one row
    const Stanje s1 = stanje(1);
    // With true, false, true written, the exclusions come back negated and the last flag as it is:
    // excluded gives 0, not excluded gives -1, by stock gives -1.
    EXPECT_EQ(s1.prenos, 0);
    EXPECT_EQ(s1.stavke, -1);
    EXPECT_EQ(s1.poLageru, -1);
    // Firm 2 has no row, so it keeps the defaults -1, -1 and 0 whatever firm 1 has stored.
    const Stanje s2 = stanje(2);
    EXPECT_EQ(s2.prenos, -1);
    EXPECT_EQ(s2.stavke, -1);
    EXPECT_EQ(s2.poLageru, 0);

    const int pre = brojTipova();
    EXPECT_FALSE(d.Brisi(1));  // a system type: refused, and said so
    EXPECT_EQ(brojTipova(), pre);
    EXPECT_TRUE(d.Brisi(id));
    EXPECT_EQ(brojTipova(), pre - 1);
    // Deleting the type removes its settings row too. The count covers the whole table, as this
    // test wrote the only row in it.
    EXPECT_EQ(Sql::skalar(db(), QStringLiteral("SELECT COUNT(*) FROM Komitenti_Dokumenti")).toInt(),
              0);
}

// The check code of a document's lines and its three digits.
TEST_F(DokumentDb, ProveriStavkeDokumenta) {
    struct Linija {
        double kolUl, kolIzl, pros, prod;
    };
    // Static so that the registered source, which captures nothing, can read it. The source looks
    // at it on each call, so a case changes the document just by assigning new lines.
    static std::vector<Linija> linije;
    {
        // While this guard lives, registering a code that is already taken replaces it instead of
        // throwing. The registration itself outlasts the block and ends in TearDown.
        Zamene zamene;
        StavkeDokumenta::registruj(
            QStringLiteral("PROB"), {.stavke = [](const QSqlDatabase&, int, int) {
                RecordSet rs =
                    RecordSet::napravi({{QStringLiteral("Sifra"), AdoTip::adVarWChar, 20},
                                        {QStringLiteral("Kol_Ul"), AdoTip::adDouble, 8},
                                        {QStringLiteral("Kol_Izl"), AdoTip::adDouble, 8},
                                        {QStringLiteral("Pros_Cena"), AdoTip::adDouble, 8},
                                        {QStringLiteral("Prod_Cena"), AdoTip::adDouble, 8}});
                for (const Linija& l : linije)
                    rs.dodajRed({QStringLiteral("A"), l.kolUl, l.kolIzl, l.pros, l.prod});
                rs.zavrsiUcitavanje();
                return rs;
            }});
    }
    // The expected code has one decimal digit per fault: 100 for a zero quantity, 10 for a zero
    // purchase price (`pros`), 1 for a zero sale price (`prod`). The three flags are the same
    // digits decoded.
    struct Slucaj {
        const char* opis;
        std::vector<Linija> linije;
        int kod;
        bool kolicina, nabavna, prodajna;
    };
    // A quantity is zero only when both in and out are 0, so the line {0, 1, 10, 12} passes.
    // Faults on different lines combine: {0, 0, 10, 12} gives 100, {1, 0, 0, 12} gives 10,
    // together 110.
    const std::vector<Slucaj> slucajevi = {
        {"bez stavki", {}, 0, false, false, false},
        {"ispravne", {{2, 0, 10, 12}, {0, 1, 10, 12}}, 0, false, false, false},
        {"nulta kolicina", {{0, 0, 10, 12}}, 100, true, false, false},
        {"nulta nabavna", {{1, 0, 0, 12}}, 10, false, true, false},
        {"nulta prodajna", {{0, 3, 10, 0}}, 1, false, false, true},
        {"kolicina i nabavna", {{0, 0, 10, 12}, {1, 0, 0, 12}}, 110, true, true, false},
        {"sve tri", {{0, 0, 0, 0}}, 111, true, true, true},
    };
    clsDokument d;
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        linije = s.linije;
        const int kod = d.ProveriStavkeDokumenta(QStringLiteral("PROB"), 5);
        EXPECT_EQ(kod, s.kod);
        const ProveraStavki p = DekodirajProveruStavki(kod);
        EXPECT_EQ(p.nultaKolicina, s.kolicina);
        EXPECT_EQ(p.nultaNabavnaCena, s.nabavna);
        EXPECT_EQ(p.nultaProdajnaCena, s.prodajna);
        // A document without lines still lists successfully, with 0 rows.
        ASSERT_TRUE(d.IzlistajStavkeDokumenta(QStringLiteral("PROB"), 5));
        EXPECT_EQ(d.rsStavke.RecordCount(), int(s.linije.size()));
    }
    // The source is registered as PROB and codes are matched by case, so this one finds no lines
    // to fault and gives 0.
    EXPECT_EQ(d.ProveriStavkeDokumenta(QStringLiteral("prob"), 5), 0);  // no such code
    // The code holds a quote and a comment mark, which would matter inside SQL text; the call has
    // to answer false.
    EXPECT_FALSE(d.IzlistajVrednostiKnjiznihElemenata(QStringLiteral("IR'; --"), 1));
}

// The register: a system type warns before a change and refuses deletion; others delete;
// a flag cell writes the firm's settings.
TEST_F(DokumentDb, RegistarSistemskogTipa) {
    std::vector<int> otvoreni;
    // Stands in for showing a dialog: it notes the mode the dialog was opened in and returns 0 at
    // once, so the commands below do not wait for a user.
    Modalno::postaviRukovaoca([&](QObject* f) {
        otvoreni.push_back(f->property("EditMod").toInt());
        return 0;
    });
    clsDokument d;
    // The register must show this type as its last row; the deletion at the end reaches it with
    // Zadnji.
    const int id =
        d.Dodaj(QStringLiteral("99"), QStringLiteral("Probni"), {}, QStringLiteral("PRB"), {});
    ASSERT_GT(id, 0);
    F_Dokument_List l;
    l.Show();
    const int n = l.brojRedova();
    ASSERT_EQ(n, brojTipova());
    l.Prvi();
    ASSERT_EQ(l.vrednost(QStringLiteral("Dok_Id")).toInt(), 1);

    poruke.poruke.clear();
    l.Komanda(QStringLiteral("Brisi"));
    // Exactly one message means the refusal came alone, with no question whether to delete.
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst,
              QStringLiteral("Ovaj dokument je sistemski i ne mo`e se brisati!!!"));
    EXPECT_EQ(poruke.poruke[0].naslov, QStringLiteral("Dokument"));
    EXPECT_EQ(l.brojRedova(), n);

    poruke.poruke.clear();
    l.Komanda(QStringLiteral("Izmeni"));
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst,
              QStringLiteral("Ovaj dokument je sistemski i ne bi se trebao menjati!!!"));
    // The warning does not stop the change: the dialog still opened once, in mode 1.
    EXPECT_EQ(otvoreni, std::vector<int>{1});

    // The "Prenos" cell of the first row: the firm's exclusion flag becomes its negation.
    RecordSetModel* m = l.model();
    const int kol = m->recordSet().indeksPolja(QStringLiteral("Prenos"));
    ASSERT_GE(kol, 0);
    // Goes through the model as a click on the check box would. Row 0 is type 1, as asserted
    // above, and clearing "Prenos" must store the exclusion as -1.
    ASSERT_TRUE(m->setData(m->index(0, kol), Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_EQ(
        Sql::skalar(db(), QStringLiteral("SELECT Kd_Iskljuciti_Prenos FROM Komitenti_Dokumenti "
                                         "WHERE Dok_Id = 1 AND Kom_Id = 1"))
            .toInt(),
        -1);

    l.Zadnji();
    // Makes sure the current row is the added type before the delete command acts on it.
    ASSERT_EQ(l.vrednost(QStringLiteral("Dok_Id")).toInt(), id);
    poruke.poruke.clear();
    // Queues a Yes, since deleting an ordinary type asks for confirmation first.
    poruke.odgovori = {modOpsti::IzlazDa};
    l.Komanda(QStringLiteral("Brisi"));
    EXPECT_EQ(l.brojRedova(), n - 1);
    EXPECT_EQ(brojTipova(), n - 1);
    l.close();
}

// The dialog proposes the next code with a leading zero and checks code, name and mark.
TEST_F(DokumentDb, DijalogSifraIProvere) {
    struct Predlog {
        int ostaviDo;  // types with a higher id are removed first
        QString sifra;
    };
    // The order matters, as each round deletes more than the one before. With ids up to 9 left the
    // proposal is "10"; with ids up to 8 it is "09", padded to two digits.
    for (const Predlog& p : {Predlog{9, QStringLiteral("10")}, Predlog{8, QStringLiteral("09")}}) {
        // Booking elements refer to types through Dok_Id, so they go first. Plain SQL is used
        // because Brisi refuses system types.
        Sql::izvrsi(db(), QStringLiteral("DELETE FROM Knjizni_Elementi WHERE Dok_Id > :n"),
                    {{QStringLiteral("n"), p.ostaviDo}});
        Sql::izvrsi(db(), QStringLiteral("DELETE FROM Dokument WHERE Dok_Id > :n"),
                    {{QStringLiteral("n"), p.ostaviDo}});
        F_Dokument_Det f;
        // Mode 2 is a new entry. It must be set before Ucitaj, which fills in the proposed code.
        f.EditMod = 2;
        f.Ucitaj();
        EXPECT_EQ(deo<QLineEdit>(f, QStringLiteral("txtSifra"))->text(), p.sifra);
    }
    struct Slucaj {
        QString sifra, naziv, oznaka, poruka;
    };
    // Each of the first three cases leaves one field empty and names the message for it. The last
    // is complete, and its empty message marks the case that must save.
    const std::vector<Slucaj> slucajevi = {
        {{}, QStringLiteral("N"), QStringLiteral("X"), QStringLiteral("[ifru niste uneli !")},
        {QStringLiteral("50"), {}, QStringLiteral("X"), QStringLiteral("Naziv niste uneli !")},
        {QStringLiteral("50"), QStringLiteral("N"), {}, QStringLiteral("Oznaku niste uneli !")},
        {QStringLiteral("50"), QStringLiteral("Novi"), QStringLiteral("NOV"), {}},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.poruka.toStdString());
        poruke.poruke.clear();
        F_Dokument_Det f;
        f.EditMod = 2;
        f.Ucitaj();
        // Overwrites the proposed code; without this the case with no code would never be empty.
        deo<QLineEdit>(f, QStringLiteral("txtSifra"))->setText(s.sifra);
        deo<QLineEdit>(f, QStringLiteral("txtNaziv"))->setText(s.naziv);
        deo<QLineEdit>(f, QStringLiteral("txtOznaka"))->setText(s.oznaka);
        deo<QPushButton>(f, QStringLiteral("cmdSnimi"))->click();
        if (s.poruka.isEmpty()) {
            EXPECT_TRUE(poruke.poruke.empty());
            EXPECT_EQ(f.result(), QDialog::Accepted);
            // After saving, the dialog carries the id of the new row; after a refusal it stays 0.
            EXPECT_EQ(clsDokument().NadjiPoOznaci(QStringLiteral("NOV")), f.Dok_Id);
        } else {
            ASSERT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(poruke.poruke[0].tekst, s.poruka);
            EXPECT_EQ(f.Dok_Id, 0);
        }
    }
}

// The choosers: a chosen type; the booking elements of one type only, by description.
TEST_F(DokumentDb, Biraci) {
    IzborOkvir f(F_Dokument_Izbor());
    f.Ucitaj();
    // No row is picked by hand, so the choice falls on the row that is current after loading. The
    // result is read from the frame's properties.
    f.cmdOdaberi_Click();
    EXPECT_GT(f.property("Dok_Id").toInt(), 0);
    EXPECT_FALSE(f.property("Dok_Oznaka").toString().isEmpty());
    IzborOkvir o(F_Dokument_Izbor());
    o.Ucitaj();
    // Giving up leaves the id at 0 and the mark empty, which is how a caller tells it from a
    // choice.
    o.reject();
    EXPECT_EQ(o.property("Dok_Id").toInt(), 0);
    EXPECT_TRUE(o.property("Dok_Oznaka").toString().isEmpty());

    Sql::izvrsi(db(),
                QStringLiteral("DELETE FROM Knjizni_Elementi"));  // the seeded ledger elements
    // Inserted out of order on purpose of the check: by description "Avans" comes first though it
    // is added third. "A drugi tip" would sort before it, but belongs to type 3 and so must not
    // appear.
    Sql::izvrsi(db(),
                QStringLiteral(
                    "INSERT INTO Knjizni_Elementi (Dok_Id, Ke_Naziv, Ke_Opis) VALUES "
                    "(5, 'POREZ', 'Porez'), (5, 'ROBA', 'Vrednost robe'), (5, 'AVANS', 'Avans'), "
                    "(3, 'DRUGI', 'A drugi tip')"));
    IzborOkvir ke(F_Dokument_KE_Izbor());
    // The type is the chooser's filter and has to be set before Ucitaj reads the rows.
    ke.setProperty("Dok_Id", 5);
    ke.Ucitaj();
    EXPECT_EQ(ke.brojRedova(), 3);
    ke.cmdOdaberi_Click();
    EXPECT_EQ(ke.property("Ke_Naziv").toString(), QStringLiteral("AVANS"));
    EXPECT_GT(ke.property("Ke_Id").toInt(), 0);
    IzborOkvir odustao(F_Dokument_KE_Izbor());
    odustao.setProperty("Dok_Id", 5);
    odustao.Ucitaj();
    odustao.reject();
    EXPECT_EQ(odustao.property("Ke_Id").toInt(), 0);
}

}  // namespace
