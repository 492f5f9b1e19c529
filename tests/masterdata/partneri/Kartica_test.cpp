// The partner card: the checks in their order, the add that becomes a change, a failed add, the
// firm's own partner, and the account and unit lists written from their grids.
#include "core/Modalno.h"
#include "core/firme/clsKomitent.h"
#include "core/modBaza.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "data/Dijalekt.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/TestKuka.h"
#include "masterdata/partneri/F_PL_Det.h"
#include "masterdata/sifarnici/Sifarnik.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"
#include "ui/RecordSetModel.h"
#include "ui/report/modStampa.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

using namespace zorel;

namespace {

QString tPartneriKartica(const char* s) { return QString::fromUtf8(s); }

class KarticaPLDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        // The place chooser belongs to its list; a bare object answers for it where the list is
        // not there.
        for (const char* ime : {"F_Mesta_Izbor"}) {
            if (sifarnici::napraviIzbor(QLatin1String(ime))) continue;
            modMetod::zameni(QLatin1String(ime), {[ime] {
                                                      auto* o = new QObject;
                                                      o->setObjectName(QLatin1String(ime));
                                                      return o;
                                                  },
                                                  {}});
            zamene_.push_back(QLatin1String(ime));
        }
        mesto_ = skalar(tPartneriKartica(
                            "INSERT INTO Mesta (MES_NAZIV) VALUES ('Niš') RETURNING Mes_Id"))
                     .toInt();
        banka_ =
            skalar(tPartneriKartica(
                       "INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES ('00002', 'Banka') "
                       "RETURNING Pl_Id"))
                .toInt();
        // The card knows kind 3 (foreign banks, with SWIFT) and subkind 3 (a limited company,
        // for the firm's legal footer) by id.
        Sql::izvrsi(
            db(), tPartneriKartica("DELETE FROM Vrste_Pravnih_Lica"));  // the seeded kinds make way
        Sql::izvrsi(
            db(), tPartneriKartica("INSERT INTO Vrste_Pravnih_Lica (Vpl_Id, Vpl_NAZIV, Vpl_Banka) "
                                   "VALUES (3, 'Banke', -1), (4, 'Preduzeca', 0)"));
        Sql::izvrsi(
            db(),
            tPartneriKartica("INSERT INTO Podvrste_Pravnih_Lica (Vpr_Id, Vpl_Id, Vpr_NAZIV) VALUES "
                             "(3, 4, 'd.o.o.')"));
        Dijalekt::uskladiIdentitet(db(), tPartneriKartica("Vrste_Pravnih_Lica"),
                                   tPartneriKartica("Vpl_Id"));
        Dijalekt::uskladiIdentitet(db(), tPartneriKartica("Podvrste_Pravnih_Lica"),
                                   tPartneriKartica("Vpr_Id"));
        // The choosers answer by name: the place, the bank, the kind; others cancel.
        Modalno::postaviRukovaoca([this](QObject* f) {
            const QString ime = f->objectName();
            prikazani.push_back(ime);
            if (ime == QLatin1String("F_Mesta_Izbor")) {
                f->setProperty("Mes_Id", mesto_);
                f->setProperty("MES_NAZIV", tPartneriKartica("Niš"));
            } else if (ime == QLatin1String("F_PL_Izbor")) {
                f->setProperty("Pl_Id", banka_);
            } else if (ime == QLatin1String("F_PL_Izbor_Vrste")) {
                f->setProperty("Vpl_Id", vrsta);
                f->setProperty("Vpl_NAZIV", tPartneriKartica("Banke"));
            }
            return 1;
        });
    }
    void TearDown() override {
        TestKuka::postavi(0);
        clsKomitent::deljeni().rsJedno.Close();
        Modalno::postaviRukovaoca({});
        for (const QString& ime : zamene_) modMetod::odjavi(ime);
        BazaTest::TearDown();
    }

    QVariant skalar(const QString& sql) { return Sql::skalar(db(), sql); }

    static std::unique_ptr<F_PL_Det> otvori(int editMod, int plId) {
        auto f = std::make_unique<F_PL_Det>();
        f->EditMod = editMod;
        f->Pl_Id = plId;
        f->Ucitaj();
        return f;
    }
    template <class T>
    static T* u(const F_PL_Det& f, const char* ime) {
        return f.findChild<T*>(QLatin1String(ime));
    }
    static void klik(const F_PL_Det& f, const char* ime) { u<QPushButton>(f, ime)->click(); }
    static void upisi(const F_PL_Det& f, const char* ime, const QString& v) {
        u<QLineEdit>(f, ime)->setText(v);
    }
    // Types into a cell of a grid, as the user does; the field by name.
    static bool celija(const F_PL_Det& f, const char* grid, int red, const char* polje,
                       const QString& v) {
        QAbstractItemModel* m = u<QTableView>(f, grid)->model();
        for (int k = 0; k < m->columnCount(); ++k)
            if (m->headerData(k, Qt::Horizontal, RecordSetModel::UlogaPolja)
                    .toString()
                    .compare(QLatin1String(polje), Qt::CaseInsensitive) == 0)
                return m->setData(m->index(red, k), v);
        return false;
    }
    static QString vidi(const F_PL_Det& f, const char* grid, int red, const char* polje) {
        QAbstractItemModel* m = u<QTableView>(f, grid)->model();
        for (int k = 0; k < m->columnCount(); ++k)
            if (m->headerData(k, Qt::Horizontal, RecordSetModel::UlogaPolja)
                    .toString()
                    .compare(QLatin1String(polje), Qt::CaseInsensitive) == 0)
                return m->index(red, k).data(Qt::EditRole).toString();
        return QStringLiteral("?");
    }
    // A new card with the required boxes filled.
    std::unique_ptr<F_PL_Det> popunjena() {
        auto f = otvori(2, 0);
        klik(*f, "cmdMesto");
        upisi(*f, "txtNaziv", tPartneriKartica("Novi d.o.o."));
        return f;
    }

    test::TestRukovalac poruke;
    std::vector<QString> prikazani;
    int mesto_ = 0;
    int banka_ = 0;
    int vrsta = 3;

  private:
    std::vector<QString> zamene_;
};

// "Snimi" checks in order; the first failure is the only message, nothing is saved and the
// card stays as it was. Days to pay and the rebate are refused as numbers too.
TEST_F(KarticaPLDb, ProvereRedom) {
    struct Slucaj {
        const char* sifra;
        bool mesto;
        const char* naziv;
        const char* ulog;
        const char* rok;
        const char* rabat;
        const char* tekst;  // nullptr: saved
    };
    const Slucaj slucajevi[] = {
        {"", false, "", "abc", "x", "x", "[ifru niste uneli !"},
        {"00009", false, "", "abc", "x", "x", "Mesto niste uneli !"},
        {"00009", true, "", "abc", "x", "x", "Naziv niste uneli !"},
        {"00009", true, " ", "abc", "x", "x", "Osniva~ki ulog niste dobro uneli !"},
        {"00009", true, " ", "", "x", "x", "Rok pla}anja niste dobro uneli !"},
        {"00009", true, " ", "", "-1", "x", "Rok pla}anja niste dobro uneli !"},
        {"00009", true, " ", "", "1.5", "x", "Rok pla}anja niste dobro uneli !"},
        {"00009", true, " ", "", "15", "x", "Rabat niste dobro uneli !"},
        {"00009", true, " ", "", "15", "2.5", nullptr},
    };
    for (const Slucaj& s : slucajevi) {
        poruke.poruke.clear();
        auto f = otvori(2, 0);
        upisi(*f, "txtSifra", QLatin1String(s.sifra));
        if (s.mesto) klik(*f, "cmdMesto");
        upisi(*f, "txtNaziv", QLatin1String(s.naziv));
        upisi(*f, "txtOsnivackiUlog", QLatin1String(s.ulog));
        upisi(*f, "txtRokPlacanja", QLatin1String(s.rok));
        upisi(*f, "txtRabat", QLatin1String(s.rabat));
        klik(*f, "cmdSnimi");
        if (s.tekst) {
            ASSERT_EQ(poruke.poruke.size(), 1u) << s.tekst;
            EXPECT_EQ(poruke.poruke[0].tekst, QLatin1String(s.tekst));
            EXPECT_EQ(poruke.poruke[0].naslov, tPartneriKartica("Pravno lice"));
            EXPECT_EQ(poruke.poruke[0].tip, 4);
            EXPECT_EQ(f->Pl_Id, 0);
            EXPECT_EQ(f->EditMod, 2);
        } else {
            EXPECT_TRUE(poruke.poruke.empty());
            ASSERT_GT(f->Pl_Id, 0);
            const auto broj = [&](const char* kolona) {
                return skalar(tPartneriKartica("SELECT %1 FROM Pravna_Lica WHERE Pl_Id = %2")
                                  .arg(QLatin1String(kolona))
                                  .arg(f->Pl_Id))
                    .toDouble();
            };
            EXPECT_EQ(broj("Pl_Rok_Placanja"), 15);
            EXPECT_EQ(broj("Pl_Rabat"), 2.5);
            EXPECT_EQ(broj("Pl_Osnivacki_Ulog"), 0);
        }
    }
}

// The first save of an add keeps the card open as a change of the new partner, on the tab it
// was on, with all seven tabs; a PIB another partner has is a warning only.
TEST_F(KarticaPLDb, DodavanjePostajeIzmena) {
    Sql::izvrsi(db(),
                tPartneriKartica("UPDATE Pravna_Lica SET Pl_PIB = '100200300' WHERE Pl_Id = %1")
                    .arg(banka_));
    auto f = popunjena();
    EXPECT_EQ(u<QLineEdit>(*f, "txtSifra")->text(), tPartneriKartica("00003"));
    QTabWidget* tabovi = u<QTabWidget>(*f, "SSTab1");
    for (int i = 2; i <= 5; ++i) EXPECT_FALSE(tabovi->isTabVisible(i)) << i;
    // SWIFT only for kind 3; clearing the kind hides it again.
    EXPECT_TRUE(u<QLineEdit>(*f, "txtSwift")->isHidden());
    klik(*f, "cmdVpl");
    EXPECT_FALSE(u<QLineEdit>(*f, "txtSwift")->isHidden());
    klik(*f, "cmdVpl");
    EXPECT_TRUE(u<QLineEdit>(*f, "txtSwift")->isHidden());
    vrsta = 4;
    klik(*f, "cmdVpl");
    EXPECT_TRUE(u<QLineEdit>(*f, "txtSwift")->isHidden());
    EXPECT_EQ(u<QLabel>(*f, "lblVpl")->property("Tag").toString(), tPartneriKartica("4"));

    upisi(*f, "txtPIB", tPartneriKartica("100200300"));
    tabovi->setCurrentIndex(6);
    klik(*f, "cmdSnimi");
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, tPartneriKartica("PIB ve} postoji !!!"));
    const int plId = f->Pl_Id;
    ASSERT_GT(plId, 0);
    EXPECT_NE(plId, banka_);
    EXPECT_EQ(f->EditMod, 1);
    EXPECT_EQ(f->result(), 0);  // still open
    EXPECT_EQ(tabovi->currentIndex(), 6);
    for (int i = 0; i <= 6; ++i) EXPECT_TRUE(tabovi->isTabVisible(i)) << i;
    EXPECT_EQ(
        skalar(tPartneriKartica(
                   "SELECT Pl_Naziv || '/' || Pl_Sifra || '/' || Vpl_Id || '/' || Mes_Id || '/' || "
                   "Pl_Poslovni_Partner FROM Pravna_Lica WHERE Pl_Id = %1")
                   .arg(plId))
            .toString(),
        tPartneriKartica("Novi d.o.o./00003/4/%1/-1").arg(mesto_));

    // The second save changes the same partner and closes; its own PIB raises nothing.
    Sql::izvrsi(
        db(),
        tPartneriKartica("UPDATE Pravna_Lica SET Pl_PIB = NULL WHERE Pl_Id = %1").arg(banka_));
    poruke.poruke.clear();
    upisi(*f, "txtNaziv", tPartneriKartica("Novi a.d."));
    klik(*f, "cmdSnimi");
    EXPECT_TRUE(poruke.poruke.empty());
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_EQ(skalar(tPartneriKartica("SELECT count(*) FROM Pravna_Lica")).toInt(), 3);
    EXPECT_EQ(
        skalar(tPartneriKartica("SELECT Pl_Naziv FROM Pravna_Lica WHERE Pl_Id = %1").arg(plId))
            .toString(),
        tPartneriKartica("Novi a.d."));
}

// An add that saves nothing (the error already told) stays an add with what was typed; a
// proposed code wider than the column is refused.
TEST_F(KarticaPLDb, NeuspeloDodavanje) {
    auto f = popunjena();
    TestKuka::postavi(1);  // the add's procedure
    klik(*f, "cmdSnimi");
    TestKuka::postavi(0);
    EXPECT_FALSE(poruke.poruke.empty());
    EXPECT_EQ(f->Pl_Id, 0);
    EXPECT_EQ(f->EditMod, 2);
    EXPECT_FALSE(u<QTabWidget>(*f, "SSTab1")->isTabVisible(2));
    EXPECT_EQ(u<QLineEdit>(*f, "txtNaziv")->text(), tPartneriKartica("Novi d.o.o."));
    EXPECT_EQ(skalar(tPartneriKartica("SELECT count(*) FROM Pravna_Lica")).toInt(), 2);

    Sql::izvrsi(
        db(),
        tPartneriKartica("UPDATE Pravna_Lica SET Pl_Sifra = '99999' WHERE Pl_Id = %1").arg(banka_));
    poruke.poruke.clear();
    auto g = otvori(2, 0);
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, tPartneriKartica("Predlo`ena {ifra je du`a od 5 znakova !"));
    EXPECT_TRUE(u<QLineEdit>(*g, "txtSifra")->text().isEmpty());
}

// Two workstations propose the same code; the one that saves second is refused by the unique
// code and its card proposes the next free one, which then saves. A second connection stands
// for the other workstation (SQLite: both on one file).
class KarticaPLDveStaniceDb : public KarticaPLDb {
  protected:
    bool uFajlu() const override { return true; }
};

TEST_F(KarticaPLDveStaniceDb, IstaPredlozenaSifra) {
    auto f = popunjena();
    ASSERT_EQ(u<QLineEdit>(*f, "txtSifra")->text(), tPartneriKartica("00003"));
    {
        const QString druga = QStringLiteral("druga_stanica");
        QSqlDatabase d = modBaza::otvori(druga, konString());
        Sql::izvrsi(
            d,
            tPartneriKartica(
                "INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES ('00003', 'Prva stanica')"));
        d = QSqlDatabase();
        modBaza::zatvori(druga);
    }
    klik(*f, "cmdSnimi");
    ASSERT_FALSE(poruke.poruke.empty());
    EXPECT_EQ(poruke.poruke.back().tekst, tPartneriKartica("Greska pri unosu"));
    EXPECT_EQ(f->Pl_Id, 0);
    EXPECT_EQ(u<QLineEdit>(*f, "txtSifra")->text(), tPartneriKartica("00004"));
    EXPECT_EQ(skalar(tPartneriKartica("SELECT count(*) FROM Pravna_Lica WHERE Pl_Sifra = '00003'"))
                  .toInt(),
              1);

    poruke.poruke.clear();
    klik(*f, "cmdSnimi");
    EXPECT_GT(f->Pl_Id, 0);
    EXPECT_EQ(
        skalar(tPartneriKartica("SELECT Pl_Sifra FROM Pravna_Lica WHERE Pl_Id = %1").arg(f->Pl_Id))
            .toString(),
        tPartneriKartica("00004"));
}

// A change of the firm's own partner reads the firm again and rebuilds the legal footer; with no
// account it asks for one: "Da" shows the accounts and keeps the card open, "Ne" closes it.
TEST_F(KarticaPLDb, SopstvenaFirma) {
    Sql::izvrsi(
        db(),
        tPartneriKartica("UPDATE Pravna_Lica SET Mes_Id = %1, Vpr_Id = 3, Pl_Osnivacki_Ulog = 1000 "
                         "WHERE Pl_Id = 1")
            .arg(mesto_));
    clsKomitent& firma = clsKomitent::deljeni();
    firma.Vidi(1);
    ASSERT_EQ(firma.rsJedno.value(tPartneriKartica("Pl_Id")).toInt(), 1);
    modStampa::strPodnozjeFirme.clear();

    struct Slucaj {
        int odgovor;
        bool zatvorena;
    };
    for (const Slucaj& s : {Slucaj{modOpsti::IzlazDa, false}, Slucaj{modOpsti::IzlazNe, true}}) {
        poruke.poruke.clear();
        poruke.odgovori = {modOpsti::IzlazKlikni, s.odgovor};
        auto f = otvori(1, 1);
        upisi(*f, "txtNaziv", tPartneriKartica("Zorel d.o.o."));
        klik(*f, "cmdSnimi");
        ASSERT_EQ(poruke.poruke.size(), 2u);
        EXPECT_EQ(poruke.poruke[0].tip, 2);
        EXPECT_EQ(poruke.poruke[0].naslov, tPartneriKartica("Mati~na firma"));
        EXPECT_EQ(poruke.poruke[0].tekst, tPartneriKartica("Trebalo bi uneti i teku}i ra~un!!!"));
        EXPECT_EQ(poruke.poruke[1].tip, 3);
        EXPECT_EQ(poruke.poruke[1].tekst, tPartneriKartica("@elite li to sada uraditi?"));
        EXPECT_EQ(f->result() == QDialog::Accepted, s.zatvorena);
        if (!s.zatvorena) {
            EXPECT_EQ(u<QTabWidget>(*f, "SSTab1")->currentIndex(), 3);
        }
    }
    EXPECT_EQ(firma.rsJedno.value(tPartneriKartica("Pl_Naziv")).toString(),
              tPartneriKartica("Zorel d.o.o."));
    EXPECT_FALSE(modStampa::strPodnozjeFirme.isEmpty());

    // With an account nothing is asked; another partner is never asked about.
    for (int plId : {1, banka_}) {
        if (plId == 1) {
            Sql::izvrsi(
                db(), tPartneriKartica(
                          "INSERT INTO Tekuci_Racuni (Bank_Id, Pl_Id, Tr_Broj) VALUES (%1, 1, '1')")
                          .arg(banka_));
        }
        poruke.poruke.clear();
        auto f = otvori(1, plId);
        klik(*f, "cmdMesto");
        klik(*f, "cmdSnimi");
        EXPECT_TRUE(poruke.poruke.empty()) << plId;
        EXPECT_EQ(f->result(), QDialog::Accepted);
    }
}

// Accounts: the bank chooser first, then the row is written from the grid; a flag keeps the
// ordinal, IBAN and SWIFT. Units take the next ordinal and show in ordinal order. A cell the
// database refuses is read again.
TEST_F(KarticaPLDb, RacuniIJedinice) {
    auto f = otvori(1, banka_);
    klik(*f, "cmdDodaj");
    EXPECT_EQ(prikazani, std::vector<QString>{tPartneriKartica("F_PL_Izbor")});
    ASSERT_EQ(u<QTableView>(*f, "grdRacuni")->model()->rowCount(), 1);
    EXPECT_TRUE(celija(*f, "grdRacuni", 0, "Tr_Broj", tPartneriKartica(" 160-1 ")));
    EXPECT_TRUE(celija(*f, "grdRacuni", 0, "Tr_Red_Br", tPartneriKartica("2")));
    EXPECT_TRUE(celija(*f, "grdRacuni", 0, "Tr_Iban", tPartneriKartica("RS35")));
    Sql::izvrsi(db(), tPartneriKartica("UPDATE Tekuci_Racuni SET Tr_Swift = 'SWX'"));
    f = otvori(1, banka_);
    f->grdRacuni_ButtonClick(0, tPartneriKartica("Tr_Za_Platu"));
    EXPECT_EQ(
        skalar(
            tPartneriKartica(
                "SELECT Tr_Broj || '/' || Tr_Red_Br || '/' || Tr_Iban || '/' || Tr_Swift || '/' || "
                "Tr_Za_Platu || '/' || Bank_Id FROM Tekuci_Racuni WHERE Pl_Id = %1")
                .arg(banka_))
            .toString(),
        tPartneriKartica("160-1/2/RS35/SWX/-1/%1").arg(banka_));

    for (int i = 0; i < 2; ++i) klik(*f, "cmdDodajPL");
    EXPECT_EQ(
        skalar(
            tPartneriKartica("SELECT count(*) FROM Poslovne_Jedinice WHERE Pl_Id = %1").arg(banka_))
            .toInt(),
        2);
    EXPECT_EQ(vidi(*f, "grdPJ", 0, "Pj_Red_Br"), tPartneriKartica("1"));
    EXPECT_EQ(vidi(*f, "grdPJ", 1, "Pj_Red_Br"), tPartneriKartica("2"));
    EXPECT_TRUE(celija(*f, "grdPJ", 0, "Pj_Red_Br", tPartneriKartica("5")));
    EXPECT_TRUE(celija(*f, "grdPJ", 0, "Pj_Adresa", tPartneriKartica("Glavna 1")));
    f = otvori(1, banka_);
    EXPECT_EQ(vidi(*f, "grdPJ", 0, "Pj_Red_Br"), tPartneriKartica("2"));
    EXPECT_EQ(vidi(*f, "grdPJ", 1, "Pj_Red_Br"), tPartneriKartica("5"));
    EXPECT_EQ(vidi(*f, "grdPJ", 1, "Pj_Adresa"), tPartneriKartica("Glavna 1"));

    // A refused write shows the stored row again.
    TestKuka::postavi(1);
    EXPECT_TRUE(celija(*f, "grdPJ", 1, "Pj_Adresa", tPartneriKartica("Druga 2")));
    TestKuka::postavi(0);
    EXPECT_EQ(vidi(*f, "grdPJ", 1, "Pj_Adresa"), tPartneriKartica("Glavna 1"));

    // A delete asks first; "Ne" keeps the row.
    poruke.poruke.clear();
    poruke.odgovori = {modOpsti::IzlazNe, modOpsti::IzlazDa};
    klik(*f, "cmdBrisiPJ");
    EXPECT_EQ(u<QTableView>(*f, "grdPJ")->model()->rowCount(), 2);
    klik(*f, "cmdBrisiPJ");
    EXPECT_EQ(u<QTableView>(*f, "grdPJ")->model()->rowCount(), 1);
    ASSERT_EQ(poruke.poruke.size(), 2u);
    EXPECT_EQ(poruke.poruke[0].tekst, tPartneriKartica("Jeste li sigurni?"));
}

}  // namespace
