/*
 * Tests payment order templates, the printing of orders and the export file against a test
 * database, with the modal windows answered by code. The windows that a call opens take their
 * steps from ModalniOdgovori, so the steps must be lined up in the order of the windows before the
 * call is made. Messages are collected in poruke, which also supplies the answers to questions.
 * Both fixtures work on the shared session, where SetUp sets lngKomId to 1; the second one adds a
 * bank account for that firm, which the export asks for.
 */
#include "core/modMetod.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "finance/virmani/F_Virman.h"
#include "finance/virmani/F_Virmani_Det.h"
#include "finance/virmani/F_Virmani_Lista.h"
#include "finance/virmani/NalogZaPlacanje.h"
#include "finance/virmani/clsVirman.h"
#include "tests/support/BazaTest.h"
#include "tests/support/SrpskiLokal.h"
#include "tests/support/TestRukovalac.h"
#include "tests/ui/dijalozi/ModalniOdgovori.h"
#include "ui/Aplikacija.h"
#include "ui/dijalozi/Izbori.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/StranicaModel.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

using namespace zorel;
using test::ModalniOdgovori;

namespace {

QString tVirmani(const char* s) { return QString::fromUtf8(s); }

class VirmaniDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        sesija().lngKomId = 1;
    }
    // lngKomId lives in the session and not in the fixture, so it is set back to 0 and does not
    // carry over into other tests.
    void TearDown() override {
        sesija().lngKomId = 0;
        BazaTest::TearDown();
    }
    // Kinds are looked up by name, so the tests do not depend on their ids. Sabloni checks that
    // the result is above 0 before using it.
    int vrsta(const char* naziv) {
        return Sql::skalar(db(), tVirmani("SELECT Vv_Id FROM Vrste_Virmana WHERE Vv_NAZIV = :n"),
                           {{tVirmani("n"), tVirmani(naziv)}})
            .toInt();
    }
    // Written straight to the table, because Dodaj gives templates with V_Sistemski off. -1 stands
    // for true, and RETURNING hands back the new id from the same statement.
    int sistemski(int vvId, int viflId) {
        return Sql::skalar(
                   db(),
                   tVirmani("INSERT INTO Virmani (Vv_Id, Vifl_Id, V_Sifra_Placanja, V_Sistemski) "
                            "VALUES (:v, :f, '254', -1) RETURNING V_Id"),
                   {{tVirmani("v"), vvId}, {tVirmani("f"), viflId}})
            .toInt();
    }
    long long brojSablona() {
        return Sql::skalar(db(), tVirmani("SELECT COUNT(*) FROM Virmani")).toLongLong();
    }
    test::TestRukovalac poruke;
};

TEST_F(VirmaniDb, Sabloni) {
    clsVirman c;
    c.IzlistajVrste();
    EXPECT_EQ(c.rsLista.RecordCount(), 9);
    const int vv = vrsta("Porez (VOI) - Zaposleni");
    ASSERT_GT(vv, 0);

    // Only the kind and the kind of payment: no references, never a system template.
    const int id =
        c.Dodaj(vv, 0, 0, 0, 0, 7, tVirmani("254"), tVirmani("97"), tVirmani("12-3"), true);
    ASSERT_GT(id, 0);
    c.Vidi(id);
    RecordSet& j = c.rsJedno;
    ASSERT_EQ(j.RecordCount(), 1);
    // toInt turns both a null and a stored 0 into 0, so this proves only that no reference is set.
    for (const char* polje : {"Pl_Id", "Tr_Id", "Ops_Id", "Gkr_Id"})
        EXPECT_EQ(j.value(tVirmani(polje)).toInt(), 0) << polje;
    EXPECT_EQ(j.value(tVirmani("Vv_NAZIV")).toString(), tVirmani("Porez (VOI) - Zaposleni"));
    EXPECT_TRUE(j.value(tVirmani("V_Po_Grupama")).toBool());
    EXPECT_FALSE(j.value(tVirmani("V_Sistemski")).toBool());

    // Izmeni and Brisi report success with -1, and Izmeni reports failure with 0.
    EXPECT_EQ(
        c.Izmeni(id, vv, 0, 0, 0, 0, 7, tVirmani("253"), tVirmani("97"), tVirmani("12-3"), false),
        -1);
    // A legal person that does not exist: the change fails and says so.
    EXPECT_EQ(c.Izmeni(id, vv, 99999, 0, 0, 0, 7, tVirmani("1"), tVirmani(""), tVirmani(""), false),
              0);
    c.Vidi(id);
    EXPECT_EQ(c.rsJedno.value(tVirmani("V_Sifra_Placanja")).toString(), tVirmani("253"));

    // Both the name of the kind and the kind of payment, 7 here, have to match; otherwise the
    // record set comes back empty.
    c.NadjiVirmanZaVOIIsplatu(tVirmani("Porez (VOI) - Zaposleni"), 7);
    EXPECT_EQ(c.rsJedno.RecordCount(), 1);
    c.NadjiVirmanZaVOIIsplatu(tVirmani("Porez (VOI) - Zaposleni"), 8);
    EXPECT_EQ(c.rsJedno.RecordCount(), 0);
    c.NadjiVirmanZaVOIIsplatu(tVirmani("Nema takve vrste"), 7);
    EXPECT_EQ(c.rsJedno.RecordCount(), 0);

    EXPECT_EQ(c.Brisi(id), -1);
    EXPECT_EQ(brojSablona(), 0);
}

// One order, or two identical ones on "Da"; a cancelled form prints nothing, an amount that is
// not a number says so.
TEST_F(VirmaniDb, StampaVirmana) {
    const test::SrpskiLokalUTestu lokal;  // amounts typed the Serbian way
    struct Slucaj {
        const char* opis;
        bool dva;
        // Queued in advance even when no question comes: in the case "odustao" the answer Da is
        // waiting, yet poruka is null because a cancelled form never gets as far as the question.
        int odgovor;
        const char* dugme;
        const char* iznos;
        const char* odstampan;
        int redova;  // -1: nothing printed
        const char* poruka;
    };
    // Under the Serbian locale 1234,5 is read with a decimal comma and printed with a dot between
    // thousands, 1.234,50. An empty box counts as zero and prints 0,00.
    const Slucaj slucajevi[] = {
        {"jedan", false, 0, "cmdOdaberi", "1234,5", "1.234,50", 1, nullptr},
        {"dva, odgovor Ne", true, modOpsti::IzlazNe, "cmdOdaberi", "", "0,00", 1, "Dva virmana ?"},
        {"dva, odgovor Da", true, modOpsti::IzlazDa, "cmdOdaberi", "10", "10,00", 2,
         "Dva virmana ?"},
        {"odustao", true, modOpsti::IzlazDa, "cmdOdustani", "10", "", -1, nullptr},
        {"iznos nije broj", false, 0, "cmdOdaberi", "abc", "", -1, "Iznos nije broj !"},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        poruke.poruke.clear();
        poruke.odgovori = {c.odgovor};
        QStringList duznici, iznosi;
        // The first step fills in the form, the second reads the printed page. If the form is
        // cancelled or the amount is refused, the report does not open, the second step does not
        // run and prikazane holds one name instead of two.
        ModalniOdgovori m({[&](QWidget& f) {
                               auto* v = qobject_cast<F_Virman*>(&f);
                               ASSERT_TRUE(v);
                               v->txtDuznik->setText(tVirmani("Đorđe Žikić"));
                               v->txtIznos->setText(tVirmani(c.iznos));
                               test::klikni(f, c.dugme);
                           },
                           [&](QWidget& f) {
                               auto* v = qobject_cast<Izv_Opsti*>(&f);
                               ASSERT_TRUE(v && v->rptIzvor);
                               auto st = v->rptIzvor->stranica(0);
                               for (const report::Stavka* x : st->objekta(tVirmani("fldDuznik")))
                                   duznici << v->rptIzvor->tekst(*x);
                               for (const report::Stavka* x : st->objekta(tVirmani("fldIznos")))
                                   iznosi << v->rptIzvor->tekst(*x);
                           }});
        clsVirman v;
        int pl = 3;
        if (c.dva)
            v.StampaDvaVirmana(pl);
        else
            v.StampaJednogVirmana();
        EXPECT_EQ(m.prikazane.size(), c.redova < 0 ? 1u : 2u);
        EXPECT_EQ(duznici.size(), std::max(c.redova, 0));
        for (const QString& d : duznici) EXPECT_EQ(d, tVirmani("Đorđe Žikić"));
        for (const QString& i : iznosi) EXPECT_EQ(i, tVirmani(c.odstampan));
        ASSERT_EQ(poruke.poruke.size(), c.poruka ? 1u : 0u)
            << poruke.poruke.front().tekst.toStdString();
        if (c.poruka) {
            EXPECT_EQ(poruke.poruke[0].tekst, tVirmani(c.poruka));
        }
    }
}

// The form keeps its boxes between showings; the recipient's accounts only with a partner.
TEST_F(VirmaniDb, FormaPamtiPolja) {
    // The same instance that clsVirman shows, so what is typed in one showing can be read here
    // afterwards and again in the next showing.
    F_Virman& f = F_Virman::instanca();
    {
        ModalniOdgovori m({[](QWidget& w) {
            auto* v = qobject_cast<F_Virman*>(&w);
            v->txtSvrhaPlacanja->setText(tVirmani("Zakup"));
            // Started through the menu the order has no partner, so the button for the recipient's
            // accounts is hidden; StampaDvaVirmana with pl = 1 shows it further down.
            EXPECT_FALSE(test::deo<QWidget>(w, tVirmani("cmdTrPrimaoca"))->isVisible());
            test::klikni(w, "cmdOdustani");
        }});
        // The menu's process "Štampa virmana" by name.
        modMetod::PokreniMetod(tVirmani("clsVirman"), tVirmani("StampaJednogVirmana"), 0, 0);
        EXPECT_EQ(m.prikazane, std::vector<QString>{tVirmani("F_Virman")});
    }
    EXPECT_EQ(f.txtSvrhaPlacanja->text(), tVirmani("Zakup"));
    EXPECT_FALSE(f.blnOdabrano);
    ModalniOdgovori m({[](QWidget& w) {
        EXPECT_EQ(qobject_cast<F_Virman*>(&w)->txtSvrhaPlacanja->text(), tVirmani("Zakup"));
        EXPECT_TRUE(test::deo<QWidget>(w, tVirmani("cmdTrPrimaoca"))->isVisible());
        test::klikni(w, "cmdOdustani");
    }});
    int pl = 1;
    clsVirman().StampaDvaVirmana(pl);
    f.Unload();
}

// Adds what the export needs: the legal person of firm 1, the same id as lngKomId in the session,
// and a bank account for it. plFirme must be read first, as the account row refers to it.
class VirmaniFajlDb : public VirmaniDb {
  protected:
    void SetUp() override {
        VirmaniDb::SetUp();
        plFirme =
            Sql::skalar(db(), tVirmani("SELECT Pl_Id FROM Komitenti WHERE Kom_Id = 1")).toInt();
        trId = Sql::skalar(db(),
                           tVirmani("INSERT INTO Tekuci_Racuni (Pl_Id, Tr_Broj) VALUES (:p, "
                                    "'265-1234567-89') RETURNING Tr_Id"),
                           {{tVirmani("p"), plFirme}})
                   .toInt();
    }
    // The firm's account chosen (or the choice cancelled).
    ModalniOdgovori::Korak racun(bool izabran) {
        // Choosing means setting Tr_Id and Tr_Broj as properties and then accepting the dialog;
        // returning without accept counts as a cancelled choice. The step captures this and reads
        // trId only when it runs, so it must not outlive the fixture.
        return [this, izabran](QWidget& f) {
            EXPECT_EQ(f.objectName(), tVirmani("F_Tekuci_Racun_Izbor"));
            if (!izabran) return;
            f.setProperty("Tr_Id", trId);
            f.setProperty("Tr_Broj", tVirmani("265-1234567-89"));
            qobject_cast<QDialog*>(&f)->accept();
        };
    }
    QStringList fajlovi() { return QDir(folder()).entryList(QDir::Files); }
    int plFirme = 0, trId = 0;
};

// Written to the given path (replacing a file there); refused batches and cancelled choices
// leave no file; without a path the new-file dialog proposes "Placanje_.txt".
TEST_F(VirmaniFajlDb, FajlNaloga) {
    const QString put = QDir(folder()).filePath(tVirmani("nalozi.txt"));
    struct Slucaj {
        const char* opis;
        double iznos;
        bool racun;
        bool putanja;
        bool fajl;
        const char* poruka;
    };
    const Slucaj slucajevi[] = {
        {"upisan", 12.5, true, true, true, nullptr},
        {"bez racuna", 12.5, false, true, false, nullptr},
        {"odbijen", -100, true, true, false, "u redu 1"},
        {"bez putanje", 12.5, true, false, false, nullptr},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        QFile::remove(put);
        poruke.poruke.clear();
        NalogZaPlacanje n;
        n.Poverilac_Racun = tVirmani("160-123-78");
        n.Poverilac_Naziv = tVirmani("Primalac");
        n.Iznos = c.iznos;
        RecordSet rs = NaloziZaPlacanje::Napravi({n});
        // The account is asked for first, the file only after it and only when no path was given.
        // The second step just reads the proposed name and confirms nothing, so that case ends
        // without a file and without a message.
        std::deque<ModalniOdgovori::Korak> koraci{racun(c.racun)};
        QString predlog;
        if (!c.putanja)
            koraci.push_back([&](QWidget& f) {
                if (auto* i = f.findChild<QLineEdit*>(tVirmani("txtFajl"))) predlog = i->text();
            });
        ModalniOdgovori m(std::move(koraci));
        clsVirman().NapuniFajlZaNalogZaPlacanjeZaHalkom(rs, c.putanja ? put : QString());
        EXPECT_FALSE(rs.IsOpen());
        EXPECT_EQ(QFile::exists(put), c.fajl);
        EXPECT_EQ(fajlovi().size(), c.fajl ? 1 : 0);  // no temporary file left behind
        ASSERT_EQ(poruke.poruke.size(), c.poruka ? 1u : 0u);
        if (c.poruka) {
            EXPECT_TRUE(poruke.poruke[0].tekst.contains(tVirmani(c.poruka)));
        }
        if (!c.putanja) {
            EXPECT_EQ(predlog, tVirmani("Placanje_.txt"));
        }
        if (c.fajl) {
            QFile f(put);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            const QByteArray b = f.readAll();
            EXPECT_TRUE(b.startsWith("265000000123456789Moja firma"));
            // Header and summary take 180 bytes each and the order 182, all three with CR LF
            // added, then comes the end byte: 549 in total.
            EXPECT_EQ(b.size(), 182 + 182 + 184 + 1);
        }
    }
}

// Without a path the file dialog opens in the documents folder (never the program's), takes a
// typed absolute path as it is, and next time opens where the last file was written.
TEST_F(VirmaniFajlDb, FajlNalogaPocetniFolder) {
    // Remembered folders are kept outside the fixture, so they are forgotten at the start, for the
    // first dialog to open in the documents folder, and again at the end for the sake of later
    // tests.
    izbori::ZaboraviFoldere();
    const QString put = QDir(folder()).filePath(tVirmani("pod/nalozi.txt"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(put).absolutePath()));
    QStringList otvoreno;
    const auto upisi = [&](const QString& ime) {
        return [&otvoreno, ime](QWidget& f) {
            otvoreno << izbori::fajlaNovog().strIniPath;
            test::deo<QLineEdit>(f, tVirmani("txtFajl"))->setText(ime);
            test::klikni(f, "cmdFlopi");
        };
    };
    // Two exports, each with an account step and then a file step. The bare name drugi.txt must
    // land in the folder pod, beside the first file, because the dialog starts there the second
    // time.
    ModalniOdgovori m({racun(true), upisi(QDir::toNativeSeparators(put)), racun(true),
                       upisi(tVirmani("drugi.txt"))});
    for (int i = 0; i < 2; ++i) {
        NalogZaPlacanje n;
        n.Poverilac_Racun = tVirmani("160-123-78");
        n.Poverilac_Naziv = tVirmani("Primalac");
        n.Iznos = 12.5;
        RecordSet rs = NaloziZaPlacanje::Napravi({n});
        clsVirman().NapuniFajlZaNalogZaPlacanjeZaHalkom(rs, QString());
    }
    EXPECT_EQ(otvoreno, (QStringList{izbori::FolderDokumenata(), QFileInfo(put).absolutePath()}));
    EXPECT_TRUE(QFile::exists(put));
    EXPECT_TRUE(QFile::exists(QFileInfo(put).absolutePath() + tVirmani("/drugi.txt")));
    EXPECT_TRUE(poruke.poruke.empty());
    izbori::ZaboraviFoldere();
}

// A system template is never deleted (and not asked about); another is, after "Da".
TEST_F(VirmaniDb, BrisanjeURegistru) {
    const int vv = vrsta("Porez (VOI)");
    const int sis = sistemski(vv, 1);
    clsVirman c;
    const int obican = c.Dodaj(vv, 0, 0, 0, 0, 2, tVirmani("254"), QString(), QString(), false);
    F_Virmani_Lista f;
    f.Show();
    ASSERT_EQ(f.brojRedova(), 2);
    // The order of the rows is not assumed: both are tried, and the id tells which expectations
    // apply.
    for (int r = 0; r < 2; ++r) {
        f.PostaviRed(r);
        const int id = f.tekuciVId();
        poruke.poruke.clear();
        // Da is ready for the system template too, so an empty poruke shows that the question was
        // not put at all.
        poruke.odgovori = {modOpsti::IzlazDa};
        f.Komanda(tVirmani("Brisi"));
        if (id == sis) {
            EXPECT_TRUE(poruke.poruke.empty());
            // Two rows if the system template comes first, one if the other template was already
            // deleted in the first pass.
            EXPECT_EQ(f.brojRedova(), 2 - (r == 1));
        } else {
            EXPECT_EQ(id, obican);
            ASSERT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(poruke.poruke[0].tekst, tVirmani("Jeste li sigurni?"));
        }
    }
    EXPECT_EQ(f.brojRedova(), 1);
    EXPECT_EQ(brojSablona(), 1);
    EXPECT_EQ(Sql::skalar(db(), tVirmani("SELECT V_Id FROM Virmani")).toInt(), sis);
}

// The dialog keeps open until a kind and a kind of payment are chosen.
TEST_F(VirmaniDb, ObaveznaPolja) {
    const int vv = vrsta("Porez (VOI)");
    struct Slucaj {
        int vrsta, vifl;
        const char* poruka;
    };
    const Slucaj slucajevi[] = {{0, 0, "Vrstu niste uneli !"},
                                {vv, 0, "Vrstu isplate niste uneli !"}};
    for (const Slucaj& c : slucajevi) {
        poruke.poruke.clear();
        ModalniOdgovori m({[&](QWidget& f) {
            // The kind is set through the Tag property of its label. With 0 the label stays
            // untouched and the message about the kind comes first; with a kind set, the next
            // missing field is reported.
            if (c.vrsta)
                test::deo<QLabel>(f, tVirmani("lblVrsta"))
                    ->setProperty("Tag", QString::number(c.vrsta));
            test::klikni(f, "cmdSnimi");
            EXPECT_TRUE(f.isVisible());
        }});
        EXPECT_EQ(F_Virmani_Det::Prikazi(2, 0, false), 0);
        ASSERT_EQ(poruke.poruke.size(), 1u);
        EXPECT_EQ(poruke.poruke[0].tekst, tVirmani(c.poruka));
        EXPECT_EQ(poruke.poruke[0].naslov, tVirmani("Virmani"));
    }
    EXPECT_EQ(brojSablona(), 0);
}

}  // namespace
