// The exchange files of goods receipts and outgoing invoices as the program installs them: the
// receipt register's "U Access - za prenos" writes the receipt's file and "Iz Access fajla" reads
// it back as a new receipt; the invoice register's "U Access" writes the invoice's file and says
// "Gotovo." (also when the replacement is declined), and the incoming invoice register's
// "Uvoz iz Access-a - eksterni izlazni racun" reads it, asking first since the buyer is not
// this firm. The incoming invoice register's "U Access" and "Uvoz iz Access-a" carry an invoice
// through its file; the supplier return register's "U Access fajl" says "Gotovo." and "Iz Access
// fajla" reads it back.
#include "core/modMetod.h"
#include "data/Tekst.h"
#include "purchasing/povratnice/F_Povratnica_Dobavljacu_Lista.h"
#include "purchasing/povratnice/clsPovratnicaDobavljacu.h"
#include "purchasing/ulazne/F_Ur_Lista.h"
#include "sales/izlazne/clsSir.h"
#include "sales/izlazne/clsZir.h"
#include "sales/prijemnice/F_Zak_Lista.h"
#include "sales/prijemnice/F_Zak_Sel.h"
#include "sales/prijemnice/clsZak.h"
#include "stock/kartica/OtvaranjeDokumenta.h"
#include "tests/program/Dokumenti.h"
#include "tests/program/MeniProcesi.h"
#include "ui/dijalozi/Izbori.h"

#include <QAction>
#include <QDate>
#include <QFileInfo>
#include <memory>

using namespace zorel;

namespace {

// Sends documents out to a file and back through the menu actions of their registers, then
// compares what arrives in the database. Each test creates a document with one line, points the
// file chooser at the expected file name and triggers the export before the import, which needs
// that file. Both directions use the same database, so an import shows up as an additional
// document beside the original. The session's access path leads to the test folder for the
// duration of a test.
class ProgramRazmenaDb : public test::ProgramDokumentiDb {
  protected:
    void SetUp() override {
        ProgramDokumentiDb::SetUp();
        staro = sesija().strAccessPath;
        // The path ends with a slash, and the tests expect the files directly inside this folder.
        sesija().strAccessPath = folder() + s("/");
    }
    void TearDown() override {
        // The session object outlives the test, so the earlier path has to be put back or later
        // tests would write to this folder.
        sesija().strAccessPath = staro;
        test::ZatvoriProzore();
        ProgramDokumentiDb::TearDown();
    }
    // Finds an action by object name and triggers it. A missing action fails the test but leaves
    // just this helper, so the caller goes on with its next line.
    static void okini(QObject& f, const char* ime) {
        QAction* a = f.findChild<QAction*>(s(ime));
        ASSERT_NE(a, nullptr) << ime;
        a->trigger();
    }
    // The file chooser picks `fajl`; a receipt selection is taken as it stands.
    static void biraFajl(const QString& fajl) {
        // The file name is captured by value because the handler is called long after this
        // function has returned. The chooser's result travels through the shared izbori::fajla()
        // object, while the receipt selection is accepted by returning 1; other forms get 0.
        Modalno::postaviRukovaoca([fajl](QObject* o) {
            if (o->objectName() == s("Izb_Fajla")) {
                izbori::fajla().Path = fajl;
                izbori::fajla().blnIzbor = true;
            }
            if (auto* sel = qobject_cast<F_Zak_Sel*>(o)) {
                sel->blnSelektovati = true;
                return 1;
            }
            return 0;
        });
    }
    QString staro;
};

TEST_F(ProgramRazmenaDb, PrijemnicaKrozFajl) {
    clsZak z;
    bool ino = false;
    z.PostaviInicijalneVrednosti(ino);
    z.lngZlgId = lager;
    z.lngPlId = kupac;
    z.strBrdok = s("P-3");
    z.datDatum = z.datDatumPrijema = QDate(2026, 3, 2).startOfDay();
    const int zup = z.Dodaj();
    ASSERT_GT(zup, 0);
    clsSak sak;
    int zz = zup;
    sak.PostaviInicijalneVrednosti(zz);
    sak.lngRobId = roba("A");
    sak.lngPorId = 4;
    sak.dblKolicina = 3.333;
    sak.dblNabCen = 99.99;
    const int sup = sak.Dodaj(zz);
    ASSERT_EQ(sak.Izmeni(sup), sup);
    // The file name carries the receipt's ordinal number, so it can be put together only once the
    // receipt has one.
    const QString fajl = folder() + s("/Prijemnica_") + QString::number(z.lngRedBr) + s(".mdb");
    biraFajl(fajl);
    F_Zak_Lista f;
    // The period has to include the receipt's date, 2 March 2026.
    f.sel.od = QDate(2026, 1, 1);
    f.sel.doDana = QDate(2026, 12, 31);
    f.postaviZupId(zup);
    f.Show();
    okini(f, "mnuIzvozAccess");
    ASSERT_TRUE(QFileInfo::exists(fajl));
    okini(f, "mnuUvozAccess");
    const int novi = id("SELECT MAX(Zup_Id) FROM Zu_Pri");
    ASSERT_GT(novi, zup);
    const auto vrednost = [&](int id) {
        return Sql::skalar(db(), s("SELECT Zup_Vrednost FROM Zu_Pri WHERE Zup_Id = :z"),
                           {{s("z"), id}})
            .toDouble();
    };
    // The line is worth about 3.333 x 99.99 = 333.27. This check comes first so that two receipts
    // both valued at zero could not pass as equal.
    EXPECT_GT(vrednost(zup), 333);
    EXPECT_DOUBLE_EQ(vrednost(novi), vrednost(zup));
}

TEST_F(ProgramRazmenaDb, IzlazniRacunUUlazni) {
    clsZir z;
    z.PostaviInicijalneVrednosti(false);
    z.lngZlgId = lager;
    z.lngPlId = kupac;
    z.lngRedBr = 4;
    z.strBrdok = s("IR-4");
    z.datDatum = QDate(2026, 3, 2).startOfDay();
    const int zir = z.Dodaj();
    ASSERT_GT(zir, 0);
    clsSir st;
    st.PostaviInicijalneVrednosti(zir);
    st.lngRobId = roba("A");
    st.lngPorId = 4;
    st.dblKolicina = 3.333;
    st.dblCena = 99.99;
    ASSERT_GT(st.Dodaj(zir), 0);
    const QString fajl = folder() + s("/Izlazni_Racun_4.mdb");
    biraFajl(fajl);
    // The register is made by name and its class is not included here, so it is driven through a
    // property and the meta-object system.
    std::unique_ptr<QObject> lista(modMetod::NapraviFormu(s("F_Ir_Lista")));
    ASSERT_NE(lista, nullptr);
    lista->setProperty("lngZirId", zir);
    QMetaObject::invokeMethod(lista.get(), "Show");
    QObject* ir = lista.get();
    poruke.poruke.clear();
    okini(*ir, "mnuIzvozAccess");
    ASSERT_FALSE(poruke.poruke.empty());
    EXPECT_EQ(poruke.poruke.back().tekst, s("Gotovo."));
    ASSERT_TRUE(QFileInfo::exists(fajl));
    // Declined replacement: still "Gotovo.".
    poruke.poruke.clear();
    // The file exists from the first export, so this one has something to replace, and the
    // prepared answer is No.
    poruke.odgovori = {modOpsti::IzlazNe};
    okini(*ir, "mnuIzvozAccess");
    EXPECT_EQ(poruke.poruke.back().tekst, s("Gotovo."));

    std::unique_ptr<QObject> ur(modMetod::NapraviFormu(s("F_Ur_Lista")));
    ASSERT_NE(ur, nullptr);
    QMetaObject::invokeMethod(ur.get(), "Show");
    // The count before the import is the reference for both answers: No must leave it unchanged,
    // Yes must raise it by exactly one.
    const int racuna = id("SELECT COUNT(*) FROM Zu_Rac");
    poruke.poruke.clear();
    poruke.odgovori = {modOpsti::IzlazNe};
    okini(*ur, "mnuAccessUvozIR");
    ASSERT_FALSE(poruke.poruke.empty());
    EXPECT_EQ(poruke.poruke[0].tekst, s("Ra~un u fajlu nije izdat ovoj firmi. Uvesti ga ipak?"));
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zu_Rac"), racuna);
    poruke.odgovori = {modOpsti::IzlazDa};
    okini(*ur, "mnuAccessUvozIR");
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zu_Rac"), racuna + 1);
    // The newest incoming invoice must bear the document number of the outgoing one it was read
    // from.
    EXPECT_EQ(Sql::skalar(db(), s("SELECT Zur_Br_Dok FROM Zu_Rac ORDER BY Zur_Id DESC LIMIT 1"))
                  .toString(),
              s("IR-4"));
}

TEST_F(ProgramRazmenaDb, UlazniRacunKrozFajl) {
    Sql::izvrsi(db(), s("UPDATE Pravna_Lica SET Pl_PIB = '202' WHERE Pl_Id = :p"),
                {{s("p"), kupac}});
    // The header is inserted without tax or value, so the amounts checked at the end cannot simply
    // be copied from these columns.
    const int zur =
        id("INSERT INTO Zu_Rac (Kom_Id, Pl_Id, Zlg_Id, Zur_Ino, Zur_Red_Br, Zur_Br_Dok, "
           "Zur_Datum, Zur_Datum_Knjizenja, Zur_PDV, Zur_Proknjizeno) VALUES (1, :p, :z, 0, "
           "3, 'U-3', '2026-03-02', '2026-03-02', -1, 0) RETURNING Zur_Id",
           {{s("p"), kupac}, {s("z"), lager}});
    Sql::izvrsi(db(),
                s("INSERT INTO Su_Rac (Zur_Id, Rob_Id, Por_Id, Sur_Red_Br, Sur_Kolicina, "
                  "Sur_Nab_Cen, Sur_Neto_Cen, Sur_Prod_Cen, Sur_Rabat) VALUES (:z, :r, 5, 1, "
                  "3.333, 99.99, 99.99, 0, 0)"),
                {{s("z"), zur}, {s("r"), roba("A")}});
    // The item takes the article's rate: 10 %.
    Sql::izvrsi(db(), s("UPDATE Roba SET Por_Id = 5"));
    const QString fajl = folder() + s("/Ulazni_Racun_3.mdb");
    biraFajl(fajl);
    std::unique_ptr<QObject> ur(modMetod::NapraviFormu(s("F_Ur_Lista")));
    ASSERT_NE(ur, nullptr);
    ur->setProperty("lngZurId", zur);
    QMetaObject::invokeMethod(ur.get(), "Show");
    poruke.poruke.clear();
    okini(*ur, "mnuAccess");
    ASSERT_TRUE(QFileInfo::exists(fajl));
    ASSERT_FALSE(poruke.poruke.empty());
    EXPECT_EQ(poruke.poruke.back().tekst, s("Gotovo."));
    okini(*ur, "mnuAccessUvoz");
    // Ids above the original's pick out what the import added, which must be a single invoice.
    const RecordSet z = Sql::upit(db(),
                                  s("SELECT Zur_Br_Dok, Zur_Porez, Zur_Vrednost, Zur_Red_Br "
                                    "FROM Zu_Rac WHERE Zur_Id > :z"),
                                  {{s("z"), zur}});
    ASSERT_EQ(z.RecordCount(), 1);
    EXPECT_EQ(z.value(0).toString(), s("U-3"));
    // The base is 3.333 x 99.99 = 333.27 after rounding, and 10 % of it gives 33.33. The value is
    // the sum of the rounded amounts, 366.60; rounding just once at the end would give 366.59.
    EXPECT_NEAR(z.value(1).toDouble(), 33.33, 1e-9);
    EXPECT_NEAR(z.value(2).toDouble(), 366.60, 1e-9);
    EXPECT_EQ(z.value(3).toInt(), 4);  // the sender's 3 is taken here
}

TEST_F(ProgramRazmenaDb, PovratnicaKrozFajl) {
    Sql::izvrsi(db(), s("UPDATE Pravna_Lica SET Pl_PIB = '202' WHERE Pl_Id = :p"),
                {{s("p"), kupac}});
    clsPovratnicaDobavljacu p;
    // The ordinal number 6 given here returns in the expected file name below.
    const int zup = p.Dodaj(kupac, 0, lager, 0, 0, 6, s("006/26"), QDate(2026, 3, 2).startOfDay(),
                            s("napomena"), false);
    ASSERT_GT(zup, 0);
    const int sup = p.DodajStavku(zup, roba("A"), 0, 1, 3.333, 99.99, 120.5);
    ASSERT_GT(sup, 0);
    const QString fajl = folder() + s("/Povratnica_Dobavljacu_6.mdb");
    biraFajl(fajl);
    // The document is opened by the id of its line, not of its header, and the register is then
    // looked up among the open forms.
    ASSERT_TRUE(OtvaranjeDokumenta::Otvori(s("ULPOV"), sup));
    auto* r = qobject_cast<F_Povratnica_Dobavljacu_Lista*>(
        modMetod::OtvorenaForma(s("F_Povratnica_Dobavljacu_Lista")));
    ASSERT_NE(r, nullptr);
    poruke.poruke.clear();
    okini(*r, "mnuIzvozAccess");
    ASSERT_TRUE(QFileInfo::exists(fajl));
    ASSERT_FALSE(poruke.poruke.empty());
    EXPECT_EQ(poruke.poruke.back().naslov, s("Povratnica dobavlja~u"));
    EXPECT_EQ(poruke.poruke.back().tekst, s("Gotovo."));
    okini(*r, "mnuUvozAccess");
    // Counts lines on returns newer than the original, for the same partner and with an empty
    // note. The original was saved with a note, so the expected 1 also shows that the note does
    // not come across.
    EXPECT_EQ(Sql::skalar(db(),
                          s("SELECT COUNT(*) FROM Su_Pov s JOIN Zu_Pov z ON z.Zup_Id = "
                            "s.Zup_Id WHERE z.Zup_Id > :z AND z.Pl_Id = :p AND "
                            "COALESCE(z.Zup_Napomena, '') = ''"),
                          {{s("z"), zup}, {s("p"), kupac}})
                  .toInt(),
              1);
    // The program opened this window and no smart pointer here owns it, so the test closes and
    // deletes it itself.
    r->close();
    delete r;
}

}  // namespace
