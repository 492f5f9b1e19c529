/*
 * These tests run the place, municipality and local community code against SQLite databases seeded
 * through plain SQL, and check both the rows left behind and the messages raised. The first
 * fixture holds two databases at once, so that ids can be mapped from one to the other through
 * postal codes, municipality codes and country marks. The later fixtures create dialogs, registers
 * and choosers, mostly by name through modMetod::NapraviFormu, then fill them, press their buttons
 * and read the result. Messages gather in the fixture's handler, poruke, so each count covers the
 * time since the test began or the list was last cleared. A procedure broken on purpose stays
 * broken until registrujProcedure runs again inside a Zamene scope.
 */
#include "core/modBaza.h"
#include "core/modMetod.h"
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Upisnik.h"
#include "masterdata/mesta/F_MZ_Det.h"
#include "masterdata/mesta/F_Opstine_Det.h"
#include "masterdata/mesta/SifarniciMesta.h"
#include "masterdata/mesta/clsMZ.h"
#include "masterdata/mesta/clsMesta.h"
#include "masterdata/mesta/clsOpstine.h"
#include "masterdata/sifarnici/F_Sifarnik_Det.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"
#include "tests/ui/dijalozi/ModalniOdgovori.h"
#include "ui/forma/Registar.h"

#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <memory>
#include "data/Tekst.h"

namespace zorel::masterdata::mesta {
// Puts the module's own procedures back after pokvari has replaced one of them.
void registrujProcedure();
}

using namespace zorel;
using test::deo;
using test::klikni;

namespace {

// A main database and a transfer database (SQLite, with the whole schema).
class MestaPrenosDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        // The tests hand no connection to clsMesta or clsOpstine. The same string goes into the
        // session and into prenos_, so rows seeded through prenos_ lie in the database that the
        // session names.
        const QString prenos = QStringLiteral("Provider=SQLite;Data Source=") + folder() +
                               QStringLiteral("/prenos.db");
        sesija().strKonekcijaZaPrenos = prenos;
        prenos_ = modBaza::otvori(QStringLiteral("ZaPrenos"), prenos, true);
    }
    void TearDown() override {
        {
            // pokvari works through a static call and not through the fixture, so its replacement
            // would outlast the test. Registering again here covers the tests that end with a
            // procedure still broken.
            Zamene zamene;
            masterdata::mesta::registrujProcedure();
        }
        // Qt counts a live QSqlDatabase copy as a user of its connection, so the member is emptied
        // before the base class cleans up.
        prenos_ = QSqlDatabase();
        BazaTest::TearDown();
    }
    // The statement must return the new id, as with RETURNING, because the first value of the
    // result is what comes back. Without a value, toInt gives 0.
    static int dodaj(const QSqlDatabase& db, const char* sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db, QLatin1String(sql), v).toInt();
    }
    // A place with an area, which the copies do not carry over.
    static int mesto(const QSqlDatabase& db, const QString& naziv, const QVariant& postBroj,
                     const QVariant& drzId = {}) {
        // Each call adds an area, so the source place has a Pod_Id that is not null. Without it,
        // the null checks on the created copies would prove nothing.
        const int pod = dodaj(db,
                              "INSERT INTO Podrucja (Pod_Naziv, Pod_Oznaka) VALUES ('Podrucje', "
                              "'P') RETURNING Pod_Id");
        // An invalid QVariant stands for NULL: the default drzId leaves the place without a
        // country, and QVariant() as postBroj leaves it without a postal code.
        return dodaj(
            db,
            "INSERT INTO Mesta (MES_NAZIV, Mes_Postanski_Broj, Mes_Oznaka, Drz_Id, Pod_Id) "
            "VALUES (:n, :b, 'OZN', :d, :p) RETURNING Mes_Id",
            {{s("n"), naziv}, {s("b"), postBroj}, {s("d"), drzId}, {s("p"), pod}});
    }
    static int drzava(const QSqlDatabase& db, const char* naziv, const char* oznaka) {
        return dodaj(db,
                     "INSERT INTO Drzave (Drz_NAZIV, Drz_Oznaka) VALUES (:n, :o) RETURNING Drz_Id",
                     {{s("n"), s(naziv)}, {s("o"), s(oznaka)}});
    }
    // A table name cannot be a bound parameter, so it is joined into the text. The callers pass
    // literals.
    static int broj(const QSqlDatabase& db, const char* tabela) {
        return Sql::skalar(db, s("SELECT count(*) FROM ") + QLatin1String(tabela)).toInt();
    }
    // The procedure fails as a broken connection would.
    static void pokvari(const char* ime) {
        // The replacement goes by name alone, so it takes effect whichever of the two databases
        // the procedure is called for.
        KatalogProcedura::zameni(QLatin1String(ime), [](PozivProcedure&) {
            throw Greska(s("Baza"), s("veza prekinuta"));
        });
    }

    QSqlDatabase prenos_;
    test::TestRukovalac poruke;
};

// The local place to the transfer database: no postal code, found, created (full postal code,
// country by its mark, no area) and found again, and a failed search that creates nothing.
TEST_F(MestaPrenosDb, MestoNaServeruZaPrenos) {
    // Ids differ between the two databases: Slovenia is 3 here and 2 there.
    drzava(db(), "Austrija", "AUT");
    const int slo = drzava(db(), "Slovenija", "SLO");
    const int sloPrenos = drzava(prenos_, "Slovenija", "SLO");
    // With equal ids, a copy that carried Drz_Id over unchanged would still pass the country check
    // below.
    ASSERT_NE(slo, sloPrenos);
    // Selo goes in first, so Beograd is the second place here but the first in the transfer
    // database. A mapping that merely returned the id it was given would fail.
    const int bezBroja = mesto(db(), s("Selo"), QVariant());
    const int beograd = mesto(db(), s("Beograd"), s("11000"));
    const int ljubljana = mesto(db(), s("Ljubljana"), s("SI-1000"), slo);
    const int beogradPrenos = mesto(prenos_, s("Beograd"), s("11000"));

    clsMesta m;
    // Id 0 gives -1 without a message; the single message counted below belongs to Selo.
    EXPECT_EQ(m.NadjiMesIdNaServeruZaPrenos(0), -1);
    EXPECT_EQ(m.NadjiMesIdNaServeruZaPrenos(bezBroja), -1);
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tip, 4);
    EXPECT_EQ(poruke.poruke[0].ikona, 4);
    EXPECT_EQ(poruke.poruke[0].naslov, s("Prenos"));
    // These texts write š as {, Š as [, č as ~ and ž as `, in the manner of the old seven-bit
    // Yugoslav character set. Expected strings must be spelled the same way to match.
    EXPECT_EQ(poruke.poruke[0].tekst, s("Mesto Selo bez po{tanskog broja!!!"));

    EXPECT_EQ(m.NadjiMesIdNaServeruZaPrenos(beograd), beogradPrenos);
    const int novo = m.NadjiMesIdNaServeruZaPrenos(ljubljana);
    // An id above the one existing place shows that a row was created and not matched to Beograd.
    EXPECT_GT(novo, beogradPrenos);
    RecordSet r =
        Sql::upit(prenos_,
                  s("SELECT MES_NAZIV, Mes_Postanski_Broj, Mes_Oznaka, Drz_Id, Pod_Id FROM Mesta "
                    "WHERE Mes_Id = :id"),
                  {{s("id"), novo}});
    ASSERT_EQ(r.RecordCount(), 1);
    EXPECT_EQ(r.value(0).toString(), s("Ljubljana"));
    EXPECT_EQ(r.value(1).toString(), s("SI-1000"));
    EXPECT_EQ(r.value(2).toString(), s("OZN"));
    EXPECT_EQ(r.value(3).toInt(), sloPrenos);
    EXPECT_TRUE(r.Fields(4).isNull());
    // The same place again: found, not added twice.
    EXPECT_EQ(m.NadjiMesIdNaServeruZaPrenos(ljubljana), novo);
    EXPECT_EQ(poruke.poruke.size(), 1u);

    // A search that fails is reported and stops the mapping.
    const int nis = mesto(db(), s("Ni{"), s("18000"));
    const int pre = broj(prenos_, "Mesta");
    pokvari("s_Mesta_Nadji_Po_Postanskom_Broju");
    // A failure gives 0, while -1 is the answer for an id of zero or a place without a postal
    // code. Callers can tell the two apart by the value.
    EXPECT_EQ(m.NadjiMesIdNaServeruZaPrenos(nis), 0);
    EXPECT_EQ(broj(prenos_, "Mesta"), pre);
    ASSERT_EQ(poruke.poruke.size(), 2u);
    EXPECT_TRUE(poruke.poruke[1].obavestenje);
    // The report names the inner search method where the failure arose, not the method called
    // here.
    EXPECT_TRUE(poruke.poruke[1].tekst.contains(s("NadjiMesIdPoPostanskomBroju")));
}

// The transfer database's place here: the same four outcomes the other way.
TEST_F(MestaPrenosDb, MestoUAgenciji) {
    const int srbPrenos = drzava(prenos_, "Srbija", "SRB");
    drzava(prenos_, "Hrvatska", "HRV");
    // This country is read and not added: the main database already holds one marked SRB.
    const int srb =
        Sql::skalar(db(), s("SELECT Drz_Id FROM Drzave WHERE Drz_Oznaka = 'SRB'")).toInt();
    // The postal code is an empty string here, where the test above used NULL. Both count as
    // missing.
    const int bezBroja = mesto(prenos_, s("Selo"), s(""));
    const int beogradPrenos = mesto(prenos_, s("Beograd"), s("11000"));
    const int noviSadPrenos = mesto(prenos_, s("Novi Sad"), s("21000"), srbPrenos);
    const int beograd = mesto(db(), s("Beograd"), s("11000"));
    // As above, the ids must differ, or copying Drz_Id unchanged would go unnoticed.
    ASSERT_NE(srb, srbPrenos);

    clsMesta m;
    EXPECT_EQ(m.NadjiMesIdUAgenciji(-3), -1);
    EXPECT_EQ(m.NadjiMesIdUAgenciji(bezBroja), -1);
    ASSERT_EQ(poruke.poruke.size(), 1u);
    // This direction reports a missing postal code with type and icon 2; the other direction uses
    // 4.
    EXPECT_EQ(poruke.poruke[0].tip, 2);
    EXPECT_EQ(poruke.poruke[0].ikona, 2);
    EXPECT_EQ(poruke.poruke[0].tekst, s("Mesto Selo nema po{tanski broj!!!"));

    EXPECT_EQ(m.NadjiMesIdUAgenciji(beogradPrenos), beograd);
    const int noviSad = m.NadjiMesIdUAgenciji(noviSadPrenos);
    EXPECT_GT(noviSad, beograd);
    RecordSet r = Sql::upit(
        db(), s("SELECT Mes_Postanski_Broj, Drz_Id, Pod_Id FROM Mesta WHERE Mes_Id = :id"),
        {{s("id"), noviSad}});
    ASSERT_EQ(r.RecordCount(), 1);
    EXPECT_EQ(r.value(0).toString(), s("21000"));
    EXPECT_EQ(r.value(1).toInt(), srb);
    EXPECT_TRUE(r.Fields(2).isNull());
    EXPECT_EQ(m.NadjiMesIdUAgenciji(noviSadPrenos), noviSad);

    // The transfer database cannot be read: reported, 0, nothing created.
    const int pre = broj(db(), "Mesta");
    pokvari("s_Mesta_Vidi");
    EXPECT_EQ(m.NadjiMesIdUAgenciji(beogradPrenos), 0);
    {
        // s_Mesta_Vidi must work again before the next step. Otherwise reading the source place
        // would fail first and the broken search would not be what is tested.
        Zamene zamene;
        masterdata::mesta::registrujProcedure();
    }
    pokvari("s_Mesta_Nadji_Po_Postanskom_Broju");
    EXPECT_EQ(m.NadjiMesIdUAgenciji(noviSadPrenos), 0);
    EXPECT_EQ(broj(db(), "Mesta"), pre);
    // One message for Selo and one for each of the two failures.
    EXPECT_EQ(poruke.poruke.size(), 3u);
}

// Municipalities are matched by Ops_Sifra in both directions. Unlike places, they give 0 both for
// "none" and for a failure, so the optional bool pointer is what separates the two.
TEST_F(MestaPrenosDb, OpstinaPrenos) {
    // Each row gets a branch and a suffix, so that finding them null in a created copy shows they
    // were left out on purpose and were not simply absent from the source.
    const auto opstina = [](const QSqlDatabase& db, const QVariant& sifra, const char* naziv) {
        return dodaj(
            db,
            "INSERT INTO Opstine (Ops_Sifra, Ops_NAZIV, Ops_Samodoprinos, Ops_Tekuci_Racun, "
            "Ops_Poziv_Na_Broj_Sufiks, Ops_Id_Filijala) VALUES (:s, :n, 2.5, '840-0000-12', '97', "
            "1) "
            "RETURNING Ops_Id",
            {{s("s"), sifra}, {s("n"), s(naziv)}});
    };
    const int bezSifre = opstina(db(), QVariant(), "Bez");
    const int vracar = opstina(db(), s("70092"), "Vra~ar");
    const int zemun = opstina(db(), s("70084"), "Zemun");
    opstina(prenos_, s("11111"), "Druga");
    const int vracarPrenos = opstina(prenos_, s("70092"), "Vra~ar");

    clsOpstine o;
    bool nema = false;
    EXPECT_EQ(o.NadjiOpsIdNaServeruZaPrenos(0, &nema), 0);
    EXPECT_EQ(o.NadjiOpsIdNaServeruZaPrenos(bezSifre, &nema), 0);
    EXPECT_FALSE(nema);  // none is not a failure
    EXPECT_EQ(o.NadjiOpsIdNaServeruZaPrenos(vracar), vracarPrenos);
    const int zemunPrenos = o.NadjiOpsIdNaServeruZaPrenos(zemun);
    EXPECT_GT(zemunPrenos, vracarPrenos);
    // Created with its whole code, rate and account; no branch, no suffix.
    RecordSet r =
        Sql::upit(prenos_,
                  s("SELECT Ops_Sifra, Ops_Samodoprinos, Ops_Tekuci_Racun, Ops_Id_Filijala, "
                    "Ops_Poziv_Na_Broj_Sufiks FROM Opstine WHERE Ops_Id = :id"),
                  {{s("id"), zemunPrenos}});
    ASSERT_EQ(r.RecordCount(), 1);
    EXPECT_EQ(r.value(0).toString(), s("70084"));
    EXPECT_DOUBLE_EQ(r.value(1).toDouble(), 2.5);
    EXPECT_EQ(r.value(2).toString(), s("840-0000-12"));
    EXPECT_TRUE(r.Fields(3).isNull());
    EXPECT_TRUE(r.Fields(4).isNull());
    EXPECT_EQ(o.NadjiOpsIdNaServeruZaPrenos(zemun), zemunPrenos);
    // And back: found by the code.
    EXPECT_EQ(o.NadjiOpsIdUAgenciji(zemunPrenos), zemun);
    EXPECT_TRUE(poruke.poruke.empty());

    // A failed search: reported, 0, nothing created on either side.
    const int druga =
        Sql::skalar(prenos_, s("SELECT Ops_Id FROM Opstine WHERE Ops_Sifra = '11111'")).toInt();
    const int novaLokalna = opstina(db(), s("70190"), "Nova");
    pokvari("s_Opstine_Nadji_Po_Sifri");
    bool greska = false;
    EXPECT_EQ(o.NadjiOpsIdUAgenciji(druga, &greska), 0);
    EXPECT_TRUE(greska);  // told apart from "none", so a transfer stops
    // Reset first, or the true left by the previous call would satisfy the next check by itself.
    greska = false;
    EXPECT_EQ(o.NadjiOpsIdNaServeruZaPrenos(novaLokalna, &greska), 0);
    EXPECT_TRUE(greska);
    // Bez, Vračar, Zemun and Nova are here; the transfer database has Druga, Vračar and the Zemun
    // created above. A row added after a failed search would raise one of the counts.
    EXPECT_EQ(broj(db(), "Opstine"), 4);
    EXPECT_EQ(broj(prenos_, "Opstine"), 3);
    EXPECT_EQ(poruke.poruke.size(), 2u);
    // Once the search works the municipality is created here, without branch or suffix.
    {
        Zamene zamene;
        masterdata::mesta::registrujProcedure();
    }
    const int nova = o.NadjiOpsIdUAgenciji(druga);
    EXPECT_GT(nova, novaLokalna);
    EXPECT_TRUE(Sql::upit(db(), s("SELECT Ops_Id_Filijala FROM Opstine WHERE Ops_Id = :id"),
                          {{s("id"), nova}})
                    .Fields(0)
                    .isNull());
}

// Gives one municipality for the local communities to belong to, and a helper that adds a
// community with a chosen code.
class MesneZajedniceDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        opstina_ =
            Sql::skalar(db(),
                        s("INSERT INTO Opstine (Ops_Sifra, Ops_NAZIV) VALUES ('70092', 'Opstina') "
                          "RETURNING Ops_Id"))
                .toInt();
    }
    void mz(const char* sifra) {
        Sql::izvrsi(
            db(),
            s("INSERT INTO Mesne_Zajednice (Ops_Id, Mz_Sifra, Mz_Naziv) VALUES (:o, :s, 'MZ')"),
            {{s("o"), opstina_}, {s("s"), s(sifra)}});
    }
    int opstina_ = 0;
    test::TestRukovalac poruke;
};

// The proposed code is the highest existing one plus one, padded to four digits. Gaps are not
// filled: 0001, 0002 and 0007 give 0008. After 9999 the next number, 10000, has five characters,
// so a message appears and the box stays empty.
TEST_F(MesneZajedniceDb, PredlogSifre) {
    struct Slucaj {
        std::vector<const char*> postojece;
        QString predlog;  // empty: refused with the message
    };
    const std::vector<Slucaj> slucajevi = {
        {{}, s("0001")},
        {{"0001", "0002", "0007"}, s("0008")},
        {{"9999"}, QString()},
    };
    for (const Slucaj& sl : slucajevi) {
        SCOPED_TRACE(sl.predlog.toStdString());
        // All cases share one database and one message list, so both are emptied before each case.
        Sql::izvrsi(db(), s("DELETE FROM Mesne_Zajednice"));
        for (const char* p : sl.postojece) mz(p);
        poruke.poruke.clear();
        F_MZ_Det f;
        // Mode 2 is for a new record. It is set before Ucitaj, which is when the proposed code and
        // the zero rate appear in the boxes.
        f.EditMod = 2;
        f.Ucitaj();
        EXPECT_EQ(deo<QLineEdit>(f, s("txtSifra"))->text(), sl.predlog);
        EXPECT_EQ(deo<QLineEdit>(f, s("txtSamodoprinos"))->text(), s("0"));
        if (sl.predlog.isEmpty()) {
            ASSERT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(poruke.poruke[0].naslov, s("Mesne zajednice"));
            EXPECT_EQ(poruke.poruke[0].tekst, s("[ifra 10000 ima vi{e od 4 znaka!"));
        } else {
            EXPECT_TRUE(poruke.poruke.empty());
        }
    }
}

// The check messages of the three dialogs, in their order, and what passes.
class ProvereMestaDb : public test::BazaTest {
  protected:
    test::TestRukovalac poruke;
};

TEST_F(ProvereMestaDb, PorukeProvera) {
    // With a municipality already present, a new one must name its branch. This row is also the
    // one that Tag 1 on lblOpstina refers to.
    Sql::izvrsi(db(), s("INSERT INTO Opstine (Ops_Sifra, Ops_NAZIV) VALUES ('70092', 'Vra~ar')"));
    struct Slucaj {
        const char* opis;
        const char* dijalog;
        std::vector<std::pair<const char*, const char*>>
            polja;  // box or reference label, text or tag
        QString naslov;
        QString poruka;  // empty: saved
    };
    // A refusal must raise exactly one message, so a case with two things missing also fixes the
    // order of the checks: a municipality with a code but neither name nor branch is told about
    // the name. For local communities the code comes proposed, so the case without one has to
    // blank it, and the other cases leave it alone. An empty rate is accepted, while letters are
    // refused.
    const std::vector<Slucaj> slucajevi = {
        {"mesto bez naziva",
         "F_Mesta_Det",
         {{"lblDrzava", "1"}},
         s("Mesta"),
         s("Naziv niste uneli !")},
        {"mesto bez drzave",
         "F_Mesta_Det",
         {{"txtNaziv", "Beograd"}},
         s("Mesta"),
         s("Dr`avu niste uneli !")},
        {"mesto", "F_Mesta_Det", {{"txtNaziv", "Beograd"}, {"lblDrzava", "1"}}, {}, {}},
        {"opstina bez sifre",
         "F_Opstine_Det",
         {{"txtNaziv", "Zemun"}},
         s("Opstine"),
         s("[ifru niste uneli !")},
        {"opstina bez naziva",
         "F_Opstine_Det",
         {{"txtSifra", "70084"}},
         s("Opstine"),
         s("Naziv niste uneli !")},
        {"opstina, samodoprinos slovima",
         "F_Opstine_Det",
         {{"txtSifra", "70084"},
          {"txtNaziv", "Zemun"},
          {"txtSamodoprinos", "abc"},
          {"lblOpstina", "1"}},
         s("Opstine"),
         s("Procenat samodoprinosa niste uneli !")},
        {"opstina bez filijale",
         "F_Opstine_Det",
         {{"txtSifra", "70084"}, {"txtNaziv", "Zemun"}},
         s("Opstine"),
         s("Filijalu niste uneli !")},
        {"opstina",
         "F_Opstine_Det",
         {{"txtSifra", "70084"}, {"txtNaziv", "Zemun"}, {"lblOpstina", "1"}},
         {},
         {}},
        {"mz bez sifre",
         "F_MZ_Det",
         {{"txtSifra", ""}, {"txtNaziv", "Centar"}, {"lblOpstina", "1"}},
         s("Mesne zajednice"),
         s("[ifru niste uneli !")},
        {"mz bez opstine",
         "F_MZ_Det",
         {{"txtNaziv", "Centar"}},
         s("Mesne zajednice"),
         s("Op{tinu niste uneli !")},
        {"mz bez naziva",
         "F_MZ_Det",
         {{"lblOpstina", "1"}},
         s("Mesne zajednice"),
         s("Naziv niste uneli !")},
        {"mz, samodoprinos slovima",
         "F_MZ_Det",
         {{"txtNaziv", "Centar"}, {"lblOpstina", "1"}, {"txtSamodoprinos", "x"}},
         s("Mesne zajednice"),
         s("Procenat samodoprinosa niste uneli !")},
        {"mz, prazan samodoprinos",
         "F_MZ_Det",
         {{"txtNaziv", "Centar"}, {"lblOpstina", "1"}, {"txtSamodoprinos", ""}},
         {},
         {}},
    };
    for (const Slucaj& sl : slucajevi) {
        SCOPED_TRACE(sl.opis);
        poruke.poruke.clear();
        // The form comes back as a bare QObject; the unique_ptr owns it and destroys it at the end
        // of each case.
        std::unique_ptr<QObject> o(modMetod::NapraviFormu(QLatin1String(sl.dijalog)));
        auto* f = qobject_cast<F_Sifarnik_Det*>(o.get());
        ASSERT_NE(f, nullptr);
        f->EditMod = 2;
        f->Ucitaj();
        for (const auto& [ime, tekst] : sl.polja) {
            // A name that is not a text box belongs to a label, whose Tag property holds the id of
            // the chosen record. Setting it stands in for a choice without opening the chooser.
            if (auto* t = f->findChild<QLineEdit*>(QLatin1String(ime)))
                t->setText(s(tekst));
            else
                deo<QLabel>(*f, QLatin1String(ime))->setProperty("Tag", s(tekst));
        }
        klikni(*f, "cmdSnimi");
        if (sl.poruka.isEmpty()) {
            EXPECT_TRUE(poruke.poruke.empty());
            EXPECT_GT(f->Id(), 0);
        } else {
            ASSERT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(poruke.poruke[0].tip, 4);
            EXPECT_EQ(poruke.poruke[0].naslov, sl.naslov);
            EXPECT_EQ(poruke.poruke[0].tekst, sl.poruka);
            // The id stays 0 after a refusal, so a caller can tell from it that nothing was saved.
            EXPECT_EQ(f->Id(), 0);
        }
    }
    // Of the local community cases only the last is saved, so a second row would mean that a
    // refused one was written. The code is the untouched proposal, and the blank rate was stored
    // as 0.
    RecordSet mz = Sql::upit(db(), s("SELECT Mz_Sifra, Mz_Samodoprinos FROM Mesne_Zajednice"));
    ASSERT_EQ(mz.RecordCount(), 1);
    EXPECT_EQ(mz.value(0).toString(), s("0001"));
    EXPECT_EQ(mz.value(1).toDouble(), 0.0);
}

// With no municipality to choose, the first one is saved as its own branch.
TEST_F(ProvereMestaDb, PrvaOpstinaJeSvojaFilijala) {
    F_Opstine_Det f;
    f.EditMod = 2;
    f.Ucitaj();
    deo<QLineEdit>(f, s("txtSifra"))->setText(s("70092"));
    deo<QLineEdit>(f, s("txtNaziv"))->setText(s("Vračar"));
    klikni(f, "cmdSnimi");
    EXPECT_TRUE(poruke.poruke.empty());
    ASSERT_GT(f.Id(), 0);
    RecordSet r =
        Sql::upit(db(), s("SELECT Ops_Id, Ops_Id_Filijala, Ops_Samodoprinos FROM Opstine"));
    ASSERT_EQ(r.RecordCount(), 1);
    // The branch is the row's own id, which exists only once the row has been inserted.
    EXPECT_EQ(r.value(1).toInt(), f.Id());
    EXPECT_EQ(r.value(2).toDouble(), 0.0);
    // The next one needs a branch.
    F_Opstine_Det d;
    d.EditMod = 2;
    d.Ucitaj();
    deo<QLineEdit>(d, s("txtSifra"))->setText(s("70084"));
    deo<QLineEdit>(d, s("txtNaziv"))->setText(s("Zemun"));
    klikni(d, "cmdSnimi");
    // The first save raised no message, so this one comes from the second dialog.
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, s("Filijalu niste uneli !"));
}

}  // namespace

namespace {

// One open of each register and chooser on a small list.
class RegistriMestaDb : public test::BazaTest {
  protected:
    // The rows go in out of order on purpose: Zemun before Beograd, and code 70092 before 70084. A
    // list that should be sorted by name or code then differs from the order of insertion.
    void SetUp() override {
        BazaTest::SetUp();
        dodaj(
            "INSERT INTO Mesta (MES_NAZIV, Mes_Postanski_Broj, Drz_Id) VALUES ('Zemun', '11080', "
            "1) RETURNING Mes_Id");
        beograd_ = dodaj(
            "INSERT INTO Mesta (MES_NAZIV, Mes_Postanski_Broj, Drz_Id) VALUES ('Beograd', '11000', "
            "1) "
            "RETURNING Mes_Id");
        // The only partner is in Beograd, so the PL column has 1 for that place and nothing for
        // Zemun.
        Sql::izvrsi(db(), s("INSERT INTO Pravna_Lica (Pl_Naziv, Mes_Id) VALUES ('Kupac', :m)"),
                    {{s("m"), beograd_}});
        // Vračar must exist before Zemun, which stores its id as the branch. The register shows
        // that branch by name.
        vracar_ = dodaj(
            "INSERT INTO Opstine (Ops_Sifra, Ops_NAZIV) VALUES ('70092', 'Vra~ar') RETURNING "
            "Ops_Id");
        zemun_ = dodaj(
            "INSERT INTO Opstine (Ops_Sifra, Ops_NAZIV, Ops_Id_Filijala) VALUES ('70084', 'Zemun', "
            ":f) "
            "RETURNING Ops_Id",
            {{s("f"), vracar_}});
        Sql::izvrsi(db(),
                    s("INSERT INTO Mesne_Zajednice (Ops_Id, Mz_Sifra, Mz_Naziv) VALUES (:o, "
                      "'0001', 'Centar')"),
                    {{s("o"), zemun_}});
    }
    int dodaj(const char* sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), QLatin1String(sql), v).toInt();
    }

    int beograd_ = 0, vracar_ = 0, zemun_ = 0;
    test::TestRukovalac poruke;
};

TEST_F(RegistriMestaDb, Registri) {
    struct Slucaj {
        const char* ime;
        int redova;
        const char* polje;  // of the first row as shown
        QVariant vrednost;
    };
    const std::vector<Slucaj> slucajevi = {
        {"F_Mesta", 2, "PL", QVariant()},                      // Zemun: no partner, nothing shown
        {"F_Opstine_List", 2, "Filijala_Naziv", s("Vra~ar")},  // sorted by code: Zemun first
        {"F_MZ_List", 1, "Ops_Naziv", s("Zemun")},
    };
    for (const Slucaj& sl : slucajevi) {
        SCOPED_TRACE(sl.ime);
        std::unique_ptr<QObject> o(modMetod::NapraviFormu(QLatin1String(sl.ime)));
        auto* r = qobject_cast<Registar*>(o.get());
        ASSERT_NE(r, nullptr);
        r->Show();
        EXPECT_EQ(r->brojRedova(), sl.redova);
        // vrednost reads the current row, so the row is set before each reading.
        r->PostaviRed(0);
        EXPECT_EQ(r->vrednost(QLatin1String(sl.polje)).toString(), sl.vrednost.toString());
        // The text alone is not enough: a null and an empty string both read as "". This check
        // tells them apart.
        EXPECT_EQ(r->vrednost(QLatin1String(sl.polje)).isNull(), sl.vrednost.isNull());
    }
    std::unique_ptr<QObject> o(modMetod::NapraviFormu(s("F_Mesta")));
    auto* r = qobject_cast<Registar*>(o.get());
    r->Show();
    // The second row is Beograd, the place with the partner. Its country name is looked up through
    // Drz_Id 1.
    r->PostaviRed(1);
    EXPECT_EQ(r->vrednost(s("PL")).toInt(), 1);
    EXPECT_EQ(r->vrednost(s("Drz_Naziv")).toString(), s("Srbija"));
    EXPECT_TRUE(poruke.poruke.empty());
}

TEST_F(RegistriMestaDb, Izbori) {
    struct Slucaj {
        const char* ime;
        const char* id;
        const char* naziv;
        QString prvi;  // the first row on opening, chosen by Enter
    };
    // The municipality chooser opens on Vračar, although the register, sorted by code, starts with
    // Zemun.
    const std::vector<Slucaj> slucajevi = {
        {"F_Mesta_Izbor", "Mes_Id", "MES_NAZIV", s("Beograd")},  // sorted by name
        {"F_Opstine_Izbor", "Ops_Id", "Ops_NAZIV", s("Vra~ar")},
        {"F_MZ_Izbor", "Mz_Id", "Mz_NAZIV", s("Centar")},
    };
    for (const Slucaj& sl : slucajevi) {
        SCOPED_TRACE(sl.ime);
        std::unique_ptr<QObject> o(modMetod::NapraviFormu(QLatin1String(sl.ime)));
        auto* f = qobject_cast<QDialog*>(o.get());
        ASSERT_NE(f, nullptr);
        // show returns at once, where exec would block until the dialog closed, so the test can
        // send the key itself.
        f->show();
        QTest::keyClick(f, Qt::Key_Return);
        EXPECT_EQ(f->result(), QDialog::Accepted);
        // The choice is handed back through properties named after the columns, and a caller reads
        // them once the dialog is accepted.
        EXPECT_GT(f->property(sl.id).toInt(), 0);
        EXPECT_EQ(f->property(sl.naziv).toString(), sl.prvi);
    }
}

// The place chooser shows every declared column with its caption, its width given in twips and
// never narrower than its caption.
TEST_F(RegistriMestaDb, KoloneIzboraUPikselima) {
    std::unique_ptr<QObject> o(modMetod::NapraviFormu(s("F_Mesta_Izbor")));
    auto* f = qobject_cast<QDialog*>(o.get());
    ASSERT_NE(f, nullptr);
    // The dialog has to be shown before the widths are read, because the stretched column takes
    // its size from the laid-out view.
    f->show();
    auto* g = f->findChild<QTableView*>(s("Z_Grid"));
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->model()->columnCount(), 3);
    // Captions are expected with their real letters, unlike the message texts above.
    const QStringList naslovi = {s("Naziv naselja"), QString::fromUtf8("Poštanski broj"),
                                 QString::fromUtf8("Država")};
    // At 96 dots per inch a pixel is 15 twips, so 2500 gives 166 pixels and 1300 gives 86 by
    // whole-number division.
    const int sirine[] = {2500 / 15, 1300 / 15};  // the last column stretches
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(g->model()->headerData(k, Qt::Horizontal).toString(), naslovi[k]) << k;
    // The expected width is the larger of the declared width and the header's own size hint, with
    // one pixel allowed for rounding.
    for (int k = 0; k < 2; ++k)
        EXPECT_NEAR(g->columnWidth(k),
                    std::max(sirine[k], g->horizontalHeader()->sectionSizeHint(k)), 1)
            << k;
    // The caption needs more than the declared 86 pixels, so this column is the one that exercises
    // the minimum width.
    EXPECT_GT(g->columnWidth(1), sirine[1]);  // "Poštanski broj" whole
    // The first two columns must leave some of the view free, or the last would have no visible
    // room to stretch into.
    EXPECT_LT(g->columnWidth(0) + g->columnWidth(1), g->viewport()->width());
    f->reject();
}

}  // namespace
