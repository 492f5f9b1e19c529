// Cost types of incoming invoices: matching by mark between the main and the transfer
// database, the non-deductible look-up, the class's change and delete, and the dialog, register
// and chooser.
#include "purchasing/knjiga/TipoviUlaznihRacuna.h"
#include "core/Modalno.h"
#include "core/modBaza.h"
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "masterdata/sifarnici/F_Sifarnik_Izbor.h"
#include "masterdata/sifarnici/F_Sifarnik_Lista.h"
#include "purchasing/knjiga/F_Ur_Tip_Det.h"
#include "purchasing/knjiga/clsTipUlaznogRacuna.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "data/Tekst.h"

using namespace zorel;

namespace {

// Works on two SQLite databases at once: db() from BazaTest as the main one and prenos_ as the
// transfer one, a file in the test's own folder. The session gets the same connection string that
// opens prenos_, so rows put in through the handle are the rows clsTipUlaznogRacuna finds.
class TipoviUlaznihRacunaDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        sesija().lngKomId = 1;
        const QString prenos = s("Provider=SQLite;Data Source=") + folder() + s("/prenos.db");
        sesija().strKonekcijaZaPrenos = prenos;
        prenos_ = modBaza::otvori(s("ZaPrenos"), prenos, true);
        // The lambda reads odgovor at each call, so a test may assign it long after SetUp. While
        // it is empty the answer is 0, because calling an empty std::function would throw.
        Modalno::postaviRukovaoca([this](QObject* f) { return odgovor ? odgovor(f) : 0; });
    }
    // The handler captures this fixture, so it is taken off before the object goes away. The
    // prenos_ handle is let go before the base teardown runs, and the session's string is cleared
    // so that no later test inherits it.
    void TearDown() override {
        Modalno::postaviRukovaoca({});
        prenos_ = QSqlDatabase();
        sesija().strKonekcijaZaPrenos.clear();
        BazaTest::TearDown();
    }
    // Inserts by plain SQL, not through the class under test, so the same helper fills either
    // database. A null mark or non-deductible mark becomes SQL NULL, while "  " is stored as
    // blanks; odbija -1 means the VAT is deducted, 0 that it is not.
    static int tip(const QSqlDatabase& db, const char* naziv, const char* oznaka, int odbija = -1,
                   const char* neodbitni = nullptr, int kolona = 0) {
        return Sql::skalar(
                   db,
                   s("INSERT INTO Tipovi_Ulaznih_Racuna (Tur_NAZIV, Tur_Oznaka, "
                     "Tur_Odbija_PDV, Tur_Neodbitni_Tr_Oznaka, Tur_Kolona_U_PK) VALUES "
                     "(:n, :o, :d, :t, :k) RETURNING Tur_Id"),
                   {{s("n"), QString::fromUtf8(naziv)},
                    {s("o"), oznaka ? QVariant(QString::fromUtf8(oznaka)) : QVariant()},
                    {s("d"), odbija},
                    {s("t"), neodbitni ? QVariant(QString::fromUtf8(neodbitni)) : QVariant()},
                    {s("k"), kolona}})
            .toInt();
    }
    // The id is bound as :i for every query; the counts have no such placeholder, and for them the
    // default 0 means nothing.
    static QVariant polje(const QSqlDatabase& db, const char* sql, int id = 0) {
        return Sql::skalar(db, QString::fromUtf8(sql), {{s("i"), id}});
    }
    // Firm 1's account, the one the joined Konto field shows as "5120:Troskovi".
    int konto() {
        return Sql::skalar(db(),
                           s("INSERT INTO Konta (Kom_Id, Kon_Konto, Kon_Naziv) VALUES (1, '5120', "
                             "'Troskovi') RETURNING Kon_Id"))
            .toInt();
    }
    // Finds a child widget by object name. ASSERT_ macros need a void function, so a missing
    // widget is recorded here with its name and null is returned.
    template <class T>
    static T* deo(QObject* f, const char* ime) {
        T* w = f->findChild<T*>(QLatin1String(ime));
        EXPECT_NE(w, nullptr) << ime;
        return w;
    }

    QSqlDatabase prenos_;
    std::function<int(QObject*)> odgovor;
    test::TestRukovalac poruke;
};

TEST_F(TipoviUlaznihRacunaDb, PodudaranjePoOznaciUObaSmera) {
    const int kon = konto();
    // Two blanks must count as no mark, just as the NULL mark of prenosPrazan does on the other
    // side.
    const int bezOznake = tip(db(), "Bez oznake", "  ");
    const int lokalniM1 = tip(db(), "Lokalni M1", "M1");
    // Column 7 and the account set below are what the copy in the transfer database is checked
    // against.
    const int lokalniM2 = tip(db(), "Lokalni M2", "M2", 0, nullptr, 7);
    Sql::izvrsi(db(), s("UPDATE Tipovi_Ulaznih_Racuna SET Kon_Id = :k WHERE Tur_Id = :i"),
                {{s("k"), kon}, {s("i"), lokalniM2}});
    const int prenosM1 = tip(prenos_, "Drugi naziv M1", "M1");
    const int prenosPrazan = tip(prenos_, "Prazan", nullptr);
    const int prenosM9 = tip(prenos_, "Novi M9", "M9", 0, nullptr, 4);
    const int prenosM2 = prenosM1 + 100;  // not there yet

    clsTipUlaznogRacuna t;
    // Sending: id, empty mark, a mark the other side has, a mark it lacks.
    EXPECT_EQ(t.NadjiTurIdNaServeruZaPrenos(0, 1), -1);
    EXPECT_EQ(t.NadjiTurIdNaServeruZaPrenos(bezOznake, 1), -1);
    EXPECT_EQ(t.NadjiTurIdNaServeruZaPrenos(lokalniM1, 1), prenosM1);
    // M2 exists only in the main database, so this call inserts it on the other side and returns
    // the new id, which is above prenosM9, the last one inserted there.
    const int noviPrenos = t.NadjiTurIdNaServeruZaPrenos(lokalniM2, 1);
    EXPECT_GT(noviPrenos, prenosM9);
    EXPECT_NE(noviPrenos, prenosM2);
    EXPECT_EQ(t.NadjiTurIdNaServeruZaPrenos(lokalniM2, 1), noviPrenos);  // never twice
    // Three types were inserted by hand and M2 was added once: 3 + 1 = 4, although it was asked
    // for twice.
    EXPECT_EQ(polje(prenos_, "SELECT COUNT(*) FROM Tipovi_Ulaznih_Racuna").toInt(), 4);
    // The mark alone decides the match: the names differ, and the receiving side keeps its own.
    EXPECT_EQ(
        polje(prenos_, "SELECT Tur_NAZIV FROM Tipovi_Ulaznih_Racuna WHERE Tur_Id = :i", prenosM1)
            .toString(),
        s("Drugi naziv M1"));
    // Sending carries the account id over unchanged; receiving, checked further down, leaves the
    // account empty.
    EXPECT_EQ(
        polje(prenos_, "SELECT Kon_Id FROM Tipovi_Ulaznih_Racuna WHERE Tur_Id = :i", noviPrenos)
            .toInt(),
        kon);
    EXPECT_EQ(polje(prenos_, "SELECT Tur_Kolona_U_PK FROM Tipovi_Ulaznih_Racuna WHERE Tur_Id = :i",
                    noviPrenos)
                  .toInt(),
              7);

    // Receiving: id, empty mark, a mark the agency has (its name stays), a new one (no account).
    EXPECT_EQ(t.NadjiTurIdUAgenciji(-3), -1);
    EXPECT_EQ(t.NadjiTurIdUAgenciji(prenosPrazan), -1);
    EXPECT_EQ(t.NadjiTurIdUAgenciji(prenosM1), lokalniM1);
    EXPECT_EQ(
        polje(db(), "SELECT Tur_NAZIV FROM Tipovi_Ulaznih_Racuna WHERE Tur_Id = :i", lokalniM1)
            .toString(),
        s("Lokalni M1"));
    // M9 is missing in the main database, so it is created there with its name and column 4;
    // asking again must find that row by its mark.
    const int noviLokalni = t.NadjiTurIdUAgenciji(prenosM9);
    EXPECT_GT(noviLokalni, lokalniM2);
    EXPECT_EQ(t.NadjiTurIdUAgenciji(prenosM9), noviLokalni);
    // A read of the transfer database's type that fails is no missing type: 0, nothing made.
    {
        const int tipova = polje(db(), "SELECT COUNT(*) FROM Tipovi_Ulaznih_Racuna", 0).toInt();
        const Procedura stara =
            KatalogProcedura::zameni(s("s_Tipovi_Ulaznih_Racuna_Vidi"),
                                     [](PozivProcedure&) { throw Greska(s("Baza"), s("prekid")); });
        EXPECT_EQ(t.NadjiTurIdUAgenciji(prenosM9), 0);
        // Put back inside the block, since the procedures checked afterwards must work again.
        // EXPECT_ macros do not leave the function, so this line is reached even when the check
        // above fails.
        KatalogProcedura::zameni(s("s_Tipovi_Ulaznih_Racuna_Vidi"), stara);
        EXPECT_EQ(polje(db(), "SELECT COUNT(*) FROM Tipovi_Ulaznih_Racuna", 0).toInt(), tipova);
    }
    // COALESCE lets both a NULL account and a stored 0 pass as no account.
    EXPECT_EQ(polje(db(), "SELECT COALESCE(Kon_Id, 0) FROM Tipovi_Ulaznih_Racuna WHERE Tur_Id = :i",
                    noviLokalni)
                  .toInt(),
              0);
    EXPECT_EQ(
        polje(db(), "SELECT Tur_NAZIV FROM Tipovi_Ulaznih_Racuna WHERE Tur_Id = :i", noviLokalni)
            .toString(),
        s("Novi M9"));
    EXPECT_EQ(polje(db(), "SELECT Tur_Kolona_U_PK FROM Tipovi_Ulaznih_Racuna WHERE Tur_Id = :i",
                    noviLokalni)
                  .toInt(),
              4);
    // Three local types plus M9; neither the repeated call nor the failed read added a row.
    EXPECT_EQ(polje(db(), "SELECT COUNT(*) FROM Tipovi_Ulaznih_Racuna").toInt(), 4);
    // A mark nowhere, and an empty one, on both sides.
    EXPECT_LT(t.NadjiTurIdPoOznaci(s("NEMA"), false), 1);
    // Below 1 is the contract here: 0 and -1 both mean that nothing was found.
    EXPECT_LT(t.NadjiTurIdPoOznaci(s("NEMA"), true), 1);
    EXPECT_LT(t.NadjiTurIdPoOznaci(QString(), false), 1);
    EXPECT_LT(t.NadjiTurIdPoOznaci(s(" "), true), 1);
    // None of the misses, nor the failed read, may show the user a message.
    EXPECT_TRUE(poruke.poruke.empty());
}

// A non-deductible type is found by its own mark or by the mark in its Tur_Neodbitni_Tr_Oznaka
// column; types that deduct VAT are passed over.
TEST_F(TipoviUlaznihRacunaDb, NeodbitniPoOznaciIVlastitojKoloni) {
    const int poOznaci = tip(db(), "Neodbitni roba", "RB", 0);
    const int poKoloni = tip(db(), "Neodbitni usluge", "NU", 0, "US");
    tip(db(), "Odbija", "OD", -1);
    const int prvi = tip(db(), "Prvi", "DV", 0);
    tip(db(), "Drugi", "X", 0, "dv");
    // " rb " finds RB, so case and outer blanks do not count. "US" reaches the NU row through its
    // look-up column, and OD gives 0 because it deducts VAT. "DV" fits two rows, Prvi by its own
    // mark and Drugi by "dv" in the column, and Prvi must win.
    const struct {
        const char* oznaka;
        int ocekivano;
    } slucajevi[] = {{"RB", poOznaci}, {" rb ", poOznaci}, {"US", poKoloni}, {"NU", poKoloni},
                     {"OD", 0},        {"DV", prvi},       {"", 0},          {"ZZ", 0}};
    clsTipUlaznogRacuna t;
    // std::max folds -1 and 0 into one "not found" value.
    for (const auto& c : slucajevi)
        EXPECT_EQ(std::max(0, t.NadjiNeodbitniTurIdPoOznaci(QString::fromUtf8(c.oznaka))),
                  c.ocekivano)
            << c.oznaka;
}

TEST_F(TipoviUlaznihRacunaDb, IzmenaIBrisanje) {
    const int kon = konto();
    clsTipUlaznogRacuna t;
    const int id = t.Dodaj(kon, s("Zakup"), s("ZAK"), true, 3);
    ASSERT_GT(id, 0);
    // rsJedno holds what Vidi last read, so each change below is followed by a new Vidi before the
    // fields are checked.
    t.Vidi(id);
    ASSERT_FALSE(t.rsJedno.Eof());
    EXPECT_EQ(t.rsJedno.value(s("Konto")).toString(), s("5120:Troskovi"));
    EXPECT_EQ(t.rsJedno.value(s("Tur_Kolona_U_PK")).toInt(), 3);
    EXPECT_EQ(t.rsJedno.value(s("Broj_Racuna")).toInt(), 0);

    // Izmeni answers -1 when the row was changed and 0 when no row has the id, as with id + 50
    // below. Account 0 removes the account, which leaves only the ":" separator in Konto.
    EXPECT_EQ(t.Izmeni(id, 0, s("Zakup prostora"), s("ZAK"), false, 5), -1);
    t.Vidi(id);
    EXPECT_EQ(t.rsJedno.value(s("Konto")).toString(), s(":"));
    EXPECT_EQ(t.rsJedno.value(s("Tur_NAZIV")).toString(), s("Zakup prostora"));
    EXPECT_EQ(t.Izmeni(id + 50, 0, s("Nema"), s("N"), false, 0), 0);

    // Named by an invoice: counted, and not deleted.
    Sql::izvrsi(db(), s("INSERT INTO Zu_Rac (Kom_Id, Tur_Id, Zur_Br_Dok) VALUES (1, :t, 'R1')"),
                {{s("t"), id}});
    t.Vidi(id);
    EXPECT_EQ(t.rsJedno.value(s("Broj_Racuna")).toInt(), 1);
    // Emptied first, so that a message found after Brisi can only come from the refused delete.
    poruke.poruke.clear();
    EXPECT_FALSE(t.Brisi(id));
    ASSERT_FALSE(poruke.poruke.empty());
    EXPECT_EQ(polje(db(), "SELECT COUNT(*) FROM Tipovi_Ulaznih_Racuna").toInt(), 1);
    // With the invoice gone nothing names the type any more, and the same delete goes through.
    Sql::izvrsi(db(), s("DELETE FROM Zu_Rac"));
    EXPECT_TRUE(t.Brisi(id));
    EXPECT_EQ(polje(db(), "SELECT COUNT(*) FROM Tipovi_Ulaznih_Racuna").toInt(), 0);
}

TEST_F(TipoviUlaznihRacunaDb, DijalogProvereIZakljucanaOznakaPDV) {
    {
        F_Ur_Tip_Det d;
        // EditMod 2 with id 0 is a new type; 1, used further down, opens an existing one. Both
        // values are set before Ucitaj fills the widgets.
        d.EditMod = 2;
        d.postaviId(0);
        QMetaObject::invokeMethod(&d, "Ucitaj");
        EXPECT_TRUE(deo<QCheckBox>(&d, "chkOdbijaPDV")->isChecked());
        EXPECT_TRUE(deo<QCheckBox>(&d, "chkOdbijaPDV")->isEnabled());
        EXPECT_EQ(deo<QLineEdit>(&d, "txtKolonaUPK")->text(), s("0"));
        // Name and mark are both empty, yet one message comes: the save stops at the first failed
        // check, name before mark.
        deo<QPushButton>(&d, "cmdSnimi")->click();
        ASSERT_EQ(poruke.poruke.size(), 1u);
        EXPECT_EQ(poruke.poruke[0].naslov, s("Tipovi Racuna"));
        EXPECT_EQ(poruke.poruke[0].tekst, s("Naziv niste uneli !"));
        deo<QLineEdit>(&d, "txtNaziv")->setText(s("Struja"));
        deo<QPushButton>(&d, "cmdSnimi")->click();
        ASSERT_EQ(poruke.poruke.size(), 2u);
        EXPECT_EQ(poruke.poruke[1].tekst, s("Oznaku niste uneli !"));
        deo<QLineEdit>(&d, "txtOznaka")->setText(s("STR"));
        deo<QPushButton>(&d, "cmdSnimi")->click();
        EXPECT_EQ(poruke.poruke.size(), 2u);
        EXPECT_GT(d.Id(), 0);
    }
    const int id = polje(db(), "SELECT MAX(Tur_Id) FROM Tipovi_Ulaznih_Racuna").toInt();
    // Compared with zero and not with 1, because a true flag may be stored as -1.
    EXPECT_EQ(polje(db(), "SELECT Tur_Odbija_PDV FROM Tipovi_Ulaznih_Racuna").toInt() != 0, true);
    Sql::izvrsi(db(), s("UPDATE Tipovi_Ulaznih_Racuna SET Kon_Id = :k"), {{s("k"), konto()}});
    // An invoice now uses the type, which is what locks the VAT check box when the dialog opens
    // again.
    Sql::izvrsi(db(), s("INSERT INTO Zu_Rac (Kom_Id, Tur_Id, Zur_Br_Dok) VALUES (1, :t, 'R1')"),
                {{s("t"), id}});
    F_Ur_Tip_Det d;
    d.EditMod = 1;
    d.postaviId(id);
    QMetaObject::invokeMethod(&d, "Ucitaj");
    EXPECT_FALSE(deo<QCheckBox>(&d, "chkOdbijaPDV")->isEnabled());
    EXPECT_EQ(deo<QLabel>(&d, "lblKonto")->text(), s("5120:Troskovi"));
    // "..." clears a set account; a second click opens the account chooser.
    bool otvoren = false;
    // Notes which form was about to open and returns 0, so the chooser ends without a choice.
    odgovor = [&](QObject* f) {
        otvoren = f->objectName() == s("F_Konta_Izbor");
        return 0;
    };
    deo<QPushButton>(&d, "cmdKonto")->click();
    EXPECT_TRUE(deo<QLabel>(&d, "lblKonto")->text().isEmpty());
    EXPECT_FALSE(otvoren);
    deo<QPushButton>(&d, "cmdKonto")->click();
    EXPECT_TRUE(otvoren);
    // Letters are refused in the PK column.
    QLineEdit* kolona = deo<QLineEdit>(&d, "txtKolonaUPK");
    kolona->clear();
    // insert() goes through the field's validator as typing does, while setText() would bypass it;
    // the refused "a" leaves "12" as it was.
    kolona->insert(s("12"));
    kolona->insert(s("a"));
    EXPECT_EQ(kolona->text(), s("12"));
}

TEST_F(TipoviUlaznihRacunaDb, RegistarIBiracOdustajanje) {
    tip(db(), "Zakup", "ZAK");
    tip(db(), "Amortizacija", "AM", 0);
    F_Sifarnik_Lista f(purchasing::knjiga::TipoviUlaznihRacuna());
    f.Ucitaj();
    EXPECT_EQ(f.windowTitle().trimmed(), s("Tipovi troskova"));
    ASSERT_EQ(f.brojRedova(), 2);
    // Amortizacija was inserted second but is the current row after loading, so the list is
    // ordered by name.
    EXPECT_EQ(f.vrednost(s("Tur_NAZIV")).toString(), s("Amortizacija"));
    EXPECT_EQ(f.vrednost(s("Konto")).toString(), s(":"));
    // Setting the filter text narrows the list at once, with no new Ucitaj.
    f.txtFilter(1)->setText(s("ZA"));
    EXPECT_EQ(f.brojRedova(), 1);

    F_Sifarnik_Izbor izbor(purchasing::knjiga::TipoviUlaznihRacuna());
    QMetaObject::invokeMethod(&izbor, "Ucitaj");
    EXPECT_EQ(izbor.Id(), 0);
    // Leaving the chooser without a choice must keep id 0 and an empty name, so a caller can tell
    // that nothing was picked.
    izbor.reject();
    EXPECT_EQ(izbor.Id(), 0);
    EXPECT_TRUE(izbor.Naziv().isEmpty());
}

}  // namespace
