/*
 * Tests the tax rates against a test database: the class clsPorez, its dialog F_Porez_Det, the
 * register list and the chooser. Rows are mostly inserted by plain SQL, so a test can set up
 * values without passing the checks of the class or the dialog. The database starts with seeded
 * rates; tests that depend on an exact set empty the table first. Messages are collected in
 * poruke, which is cleared wherever a case counts its own.
 */
#include "core/modOpsti.h"
#include "data/Dijalekt.h"
#include "data/Sql.h"
#include "masterdata/klasifikacija/F_Porez_Det.h"
#include "masterdata/klasifikacija/F_Porez_Izbor.h"
#include "masterdata/klasifikacija/Sifarnici.h"
#include "masterdata/klasifikacija/clsPorez.h"
#include "masterdata/sifarnici/F_Sifarnik_Lista.h"
#include "tests/support/BazaTest.h"
#include "tests/support/SrpskiLokal.h"
#include "tests/support/TestRukovalac.h"
#include "tests/ui/dijalozi/ModalniOdgovori.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

using namespace zorel;
using test::deo;
using test::klikni;

namespace {

class PoreziDb : public test::BazaTest {
  protected:
    // Writes past the class, so a Null rate can be stored too. Columns not named here keep the
    // database defaults, and RETURNING hands back the new id.
    int porez(const QString& sifra, const QVariant& stopa,
              const QString& opis = QStringLiteral("Porez")) {
        return Sql::skalar(db(),
                           QStringLiteral("INSERT INTO Porezi (Por_Sifra, Por_Stopa, Por_Opis) "
                                          "VALUES (:s, :st, :o) RETURNING Por_Id"),
                           {{QStringLiteral("s"), sifra},
                            {QStringLiteral("st"), stopa},
                            {QStringLiteral("o"), opis}})
            .toInt();
    }
    // Removes the seeded rates as well, which would otherwise mix into the classes and the
    // proposed codes.
    void isprazni() { Sql::izvrsi(db(), QStringLiteral("DELETE FROM Porezi")); }
    int brojPoreza() {
        return Sql::skalar(db(), QStringLiteral("SELECT COUNT(*) FROM Porezi")).toInt();
    }

    test::TestRukovalac poruke;
};

TEST_F(PoreziDb, DajStopuZaokruzujeNaParnoINulaKadNema) {
    struct Slucaj {
        QVariant stopa;
        int ocekivano;
    };
    // A half goes to the even neighbour: 17.5 and 18.5 both give 18, and 8.5 gives 8, where
    // rounding halves up would give 19 and 9. A Null rate counts as 0.
    const std::vector<Slucaj> slucajevi = {{20, 20},    {17.5, 18}, {18.5, 18},     {8.5, 8},
                                           {9.4999, 9}, {0, 0},     {QVariant(), 0}};
    clsPorez p;
    // The code grows with each case, so no two of these rows share one.
    int sifra = 90;
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.stopa.toString().toStdString());
        EXPECT_EQ(p.DajStopu(porez(QString::number(sifra++), s.stopa)), s.ocekivano);
    }
    // A missing row gives 0 as well, so the result does not tell it from a zero rate.
    EXPECT_EQ(p.DajStopu(999999), 0);
}

// A new database has the rates in force, the reduced 10 % among them, each a VAT rate.
TEST_F(PoreziDb, PocetneStope) {
    RecordSet q =
        Sql::upit(db(), QStringLiteral("SELECT Por_Stopa, Por_PDV FROM Porezi ORDER BY Por_Stopa"));
    std::vector<int> stope;
    for (q.MoveFirst(); !q.Eof(); q.MoveNext()) {
        stope.push_back(q.value(QStringLiteral("Por_Stopa")).toInt());
        EXPECT_NE(q.value(QStringLiteral("Por_PDV")).toInt(), 0) << stope.back();
    }
    // The query sorts by rate, so the seeded set is compared in rising order, whatever the ids
    // are.
    EXPECT_EQ(stope, (std::vector<int>{0, 8, 10, 18, 20}));
    clsPorez p;
    // The reduced rate has id 5, although by value it stands third.
    EXPECT_EQ(p.DajStopu(5), 10);
}

// A rate's class by the rates the list holds: the program and the SQL expression agree on each
// set, the seeded one (8 and 10 special, 18 and 20 general) among them.
TEST_F(PoreziDb, KlasaStope) {
    using K = clsPorez::KlasaStope;
    const K N = K::Nulta, P = K::Posebna, O = K::Opsta;
    // A rate and its expected class share an index. The expected classes fit a split at the widest
    // gap between the rates above zero: for 5, 13, 25 the gaps are 8 and 12, so 13 is the highest
    // special rate. With equal gaps the upper one counts, so 5, 10, 15 splits after 10. A single
    // rate above zero is general.
    const struct {
        const char* opis;
        std::vector<double> stope;
        std::vector<K> klase;
    } slucajevi[] = {
        {"seeded", {0, 8, 18, 20, 10}, {N, P, O, O, P}},
        {"2005 to 2012", {0, 8, 18}, {N, P, O}},
        {"today's alone", {10, 20}, {P, O}},
        {"one rate", {20}, {O}},
        {"one rate and zero", {0, 17}, {N, O}},
        {"zero alone", {0}, {N}},
        {"three clusters", {5, 13, 25}, {P, P, O}},
        {"reduced with cents", {0, 5, 9.5, 22}, {N, P, P, O}},
        {"equal steps: the highest", {5, 10, 15}, {P, P, O}},
        {"a rate twice", {8, 8, 20}, {P, P, O}},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        // The limit is also worked out from the table, so it may hold the rates of this case
        // alone.
        isprazni();
        QList<double> lista;
        std::vector<int> idovi;
        for (const double s : c.stope) {
            // The count grows with each insert, so the codes run 1, 2, 3 and stay distinct even
            // when a rate repeats.
            idovi.push_back(porez(QString::number(brojPoreza() + 1), s));
            lista << s;
        }
        const double najvisa = clsPorez::NajvisaPosebna(lista);
        // The two overloads, one over a list and one over the table, must find the same limit.
        EXPECT_EQ(clsPorez::NajvisaPosebna(db()), najvisa);
        for (std::size_t i = 0; i < c.stope.size(); ++i) {
            SCOPED_TRACE(c.stope[i]);
            EXPECT_EQ(clsPorez::Klasa(c.stope[i], najvisa), c.klase[i]);
            // The expression is given just the name of the rate column; no limit is passed in, so
            // it has to find that itself.
            const QVariant u = Sql::skalar(
                db(),
                QStringLiteral("SELECT ") + clsPorez::SqlKlasa(QStringLiteral("po.Por_Stopa")) +
                    QStringLiteral(" FROM Porezi po WHERE po.Por_Id = :p"),
                {{QStringLiteral("p"), idovi[i]}});
            // The SQL yields the number of the enum value. Renumbering KlasaStope without changing
            // the expression breaks this match.
            EXPECT_EQ(u.toInt(), int(c.klase[i]));
        }
    }
    // A line without a rate (Null, as a join without a rate gives it) is of the zero class.
    EXPECT_EQ(Sql::skalar(db(), QStringLiteral("SELECT ") +
                                    clsPorez::SqlKlasa(QStringLiteral("CAST(NULL AS REAL)")))
                  .toInt(),
              0);
}

TEST_F(PoreziDb, PredlogSifre) {
    isprazni();
    clsPorez p;
    // With no rows there is no highest code, and the proposal starts at 01, padded to two digits.
    ASSERT_TRUE(p.PostaviInicijalneVrednosti());
    EXPECT_EQ(p.strSifra, QStringLiteral("01"));
    porez(QStringLiteral("01"), 0);
    porez(QStringLiteral("09"), 8);
    ASSERT_TRUE(p.PostaviInicijalneVrednosti());
    // The proposal follows the highest code, not the number of rows: after 01 and 09 comes 10,
    // where counting would give 03.
    EXPECT_EQ(p.strSifra, QStringLiteral("10"));
    EXPECT_EQ(p.dblStopa, 0.0);
    EXPECT_FALSE(p.blnPDV);
}

// The dialog's checks in their order, then the class's refusal of a negative rate.
TEST_F(PoreziDb, ProvereDijalogaIKlase) {
    struct Slucaj {
        const char* opis;
        QString sifra, stopa, tekst;
        QString poruka;  // empty: saved
    };
    // The cases run in this order on one table: "nula" saves code 06, which the last case then
    // finds taken. The rate -5 passes the dialog's own check and is refused by the class, hence
    // the different text.
    const std::vector<Slucaj> slucajevi = {
        {"sve prazno", {}, {}, {}, QStringLiteral("[ifru niste uneli !")},
        {"bez stope",
         QStringLiteral("06"),
         QStringLiteral(" "),
         {},
         QStringLiteral("Stopu niste uneli !")},
        {"bez opisa", QStringLiteral("06"), QStringLiteral("8"), QStringLiteral("  "),
         QStringLiteral("Opis niste uneli !")},
        {"decimalna stopa", QStringLiteral("06"), QStringLiteral("8.5"), QStringLiteral("Snizena"),
         QStringLiteral("Stopu niste ispravno uneli !")},
        {"slova", QStringLiteral("06"), QStringLiteral("osam"), QStringLiteral("Snizena"),
         QStringLiteral("Stopu niste ispravno uneli !")},
        {"negativna", QStringLiteral("06"), QStringLiteral("-5"), QStringLiteral("Snizena"),
         QStringLiteral("Stopa je obavezna za unos!")},
        {"nula", QStringLiteral("06"), QStringLiteral("0"), QStringLiteral("Oslobodjeno"), {}},
        {"postojeca sifra", QStringLiteral("06"), QStringLiteral("0"), QStringLiteral("Drugi"),
         QStringLiteral("Greska pri unosu")},
    };
    const int pre = brojPoreza();
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        // Without this the count of messages below would include those of earlier cases.
        poruke.poruke.clear();
        F_Porez_Det f;
        f.EditMod = 2;
        f.Ucitaj();
        // A new rate starts with the VAT box ticked in the dialog, while the class itself proposes
        // false.
        EXPECT_TRUE(deo<QCheckBox>(f, QStringLiteral("chkPDV"))->isChecked());
        deo<QLineEdit>(f, QStringLiteral("txtSifra"))->setText(s.sifra);
        deo<QLineEdit>(f, QStringLiteral("txtStopa"))->setText(s.stopa);
        deo<QLineEdit>(f, QStringLiteral("txtOpis"))->setText(s.tekst);
        klikni(f, "cmdSnimi");
        if (s.poruka.isEmpty()) {
            EXPECT_TRUE(poruke.poruke.empty());
            EXPECT_EQ(f.result(), QDialog::Accepted);
            EXPECT_GT(f.Id(), 0);
        } else {
            // Checking stops at the first fault: with all three boxes empty just the code is
            // reported.
            ASSERT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(poruke.poruke[0].tip, 4);
            EXPECT_EQ(poruke.poruke[0].naslov, QStringLiteral("Porez"));
            EXPECT_EQ(poruke.poruke[0].tekst, s.poruka);
            EXPECT_NE(f.result(), QDialog::Accepted);
            EXPECT_EQ(f.Id(), 0);
        }
    }
    // Of the eight cases one is saved, so a refused case that still wrote a row would show here.
    EXPECT_EQ(brojPoreza(), pre + 1);
    // Letters typed in the rate box become "0" on leaving it.
    F_Porez_Det f;
    f.EditMod = 2;
    f.Ucitaj();
    deo<QLineEdit>(f, QStringLiteral("txtStopa"))->setText(QStringLiteral("abc"));
    // Called directly, since setText moves no focus and leaving the box would not happen by
    // itself.
    f.txtStopa_Validate();
    EXPECT_EQ(deo<QLineEdit>(f, QStringLiteral("txtStopa"))->text(), QStringLiteral("0"));
}

// Typed key by key the rate box takes only what a number is typed with: "1O" is 1, not 0; a
// text of those characters that is no number is said so before it becomes 0.
TEST_F(PoreziDb, StopaKucanaPoTasterima) {
    // In the Serbian locale the comma is the decimal sign and the dot groups thousands, which the
    // cases below rely on. The object has to live to the end of the test.
    test::SrpskiLokalUTestu srpski;
    // The letter O is dropped while typing, so "2O,5" ends as "2,5". "1,2,3" is made of allowed
    // characters, so it is typed in full and fails as a number on leaving the box.
    const std::pair<const char*, const char*> slucajevi[] = {
        {"1O", "1"},
        {"2O,5", "2,5"},
        {"1.234,5", "1.234,5"},
        {"1,2,3", "0"},
    };
    for (const auto& [kucano, posle] : slucajevi) {
        SCOPED_TRACE(kucano);
        poruke.poruke.clear();
        F_Porez_Det f;
        f.EditMod = 2;
        f.Ucitaj();
        auto* stopa = deo<QLineEdit>(f, QStringLiteral("txtStopa"));
        // Typing then replaces whatever the box was loaded with instead of adding to it.
        stopa->selectAll();
        // Real key presses are needed: setText puts text into a line edit even where a validator
        // would stop the typing.
        QTest::keyClicks(stopa, QLatin1String(kucano));
        f.txtStopa_Validate();
        EXPECT_EQ(stopa->text(), QLatin1String(posle));
        // The message comes exactly when the text is turned into 0; dropped letters alone raise
        // none.
        EXPECT_EQ(poruke.poruke.size(), QLatin1String(posle) == QLatin1String("0") ? 1u : 0u);
    }
}

// A change writes back the further rates as they were loaded.
TEST_F(PoreziDb, IzmenaCuvaOstaleStope) {
    const int id = porez(QStringLiteral("07"), 10, QStringLiteral("Stara"));
    // These two columns are filled by SQL and not touched in the dialog, so they survive the save
    // only if the dialog loads them and passes them back.
    Sql::izvrsi(db(),
                QStringLiteral(
                    "UPDATE Porezi SET Por_Stopa_O = 3, Por_Opis_N = 'dodatni' WHERE Por_Id = :id"),
                {{QStringLiteral("id"), id}});
    F_Porez_Det f;
    f.EditMod = 1;
    // The id comes before Ucitaj, which loads the row it names.
    f.postaviId(id);
    f.Ucitaj();
    EXPECT_EQ(deo<QLineEdit>(f, QStringLiteral("txtStopa"))->text(), QStringLiteral("10"));
    deo<QLineEdit>(f, QStringLiteral("txtOpis"))->setText(QStringLiteral("Nova"));
    klikni(f, "cmdSnimi");
    EXPECT_EQ(f.result(), QDialog::Accepted);
    RecordSet rs = Sql::upit(
        db(),
        QStringLiteral("SELECT Por_Opis, Por_Stopa_O, Por_Opis_N FROM Porezi WHERE Por_Id = :id"),
        {{QStringLiteral("id"), id}});
    EXPECT_EQ(rs.value(0).toString(), QStringLiteral("Nova"));
    EXPECT_EQ(rs.value(1).toDouble(), 3.0);
    EXPECT_EQ(rs.value(2).toString(), QStringLiteral("dodatni"));
    EXPECT_EQ(clsPorez().Izmeni(999999), -1);  // a missing row is an error, not a success
}

// Every property the class adds or changes is read back the same, the other rates and texts too.
TEST_F(PoreziDb, SvojstvaIdeIVracajuSe) {
    // Each property gets its own value, so two swapped columns cannot pass unnoticed: n = 1 gives
    // the rates 11, 2.5, 3.5 and 4.5. A property added to the class belongs both here and in isto.
    const auto popuni = [](clsPorez& p, int n) {
        p.strSifra = QStringLiteral("9%1").arg(n);
        p.dblStopa = 10 + n;
        p.dblStopaO = 1.5 + n;
        p.dblStopaV = 2.5 + n;
        p.dblStopaN = 3.5 + n;
        p.strOpis = QStringLiteral("Opis %1").arg(n);
        p.strOpisO = QStringLiteral("O %1").arg(n);
        p.strOpisV = QStringLiteral("V %1").arg(n);
        p.strOpisN = QStringLiteral("N %1").arg(n);
        p.blnPDV = n % 2 == 1;
        p.strPozicija = QStringLiteral("P%1").arg(n);
        p.strFiskalnaOznaka = QString(QChar(u'A' + n));  // one letter wide
    };
    // Compares through pointers to members, the rates and the texts each in one loop. The id is
    // left out and checked separately after the insert.
    const auto isto = [](const clsPorez& a, const clsPorez& b) {
        EXPECT_EQ(a.strSifra, b.strSifra);
        for (auto c : {&clsPorez::dblStopa, &clsPorez::dblStopaO, &clsPorez::dblStopaV,
                       &clsPorez::dblStopaN})
            EXPECT_DOUBLE_EQ(a.*c, b.*c);
        for (auto c : {&clsPorez::strOpis, &clsPorez::strOpisO, &clsPorez::strOpisV,
                       &clsPorez::strOpisN, &clsPorez::strPozicija, &clsPorez::strFiskalnaOznaka})
            EXPECT_EQ(a.*c, b.*c);
        EXPECT_EQ(a.blnPDV, b.blnPDV);
    };
    clsPorez upisan;
    popuni(upisan, 1);
    const int id = upisan.Dodaj();
    ASSERT_GT(id, 0);
    clsPorez procitan;
    ASSERT_TRUE(procitan.PostaviSvojstva(id));
    EXPECT_EQ(procitan.lngPorId, id);
    isto(procitan, upisan);

    // With n = 2 the VAT mark turns from true to false, so the change has to write a cleared mark
    // too.
    popuni(upisan, 2);
    // A successful change returns the id of the row, against -1 for a missing one.
    EXPECT_EQ(upisan.Izmeni(id), id);
    ASSERT_TRUE(procitan.PostaviSvojstva(id));
    isto(procitan, upisan);
}

// A rate the articles use stays, and the register keeps its row.
TEST_F(PoreziDb, PorezUUpotrebiSeNeBrise) {
    // The articles table is created with just the two columns needed here if the test database
    // lacks it.
    if (Sql::kolone(db(), QStringLiteral("Roba")).isEmpty())
        Sql::izvrsi(db(), QStringLiteral("CREATE TABLE Roba (Kom_Id INTEGER, Por_Id INTEGER)"));
    // The columns of Roba were asked for before the table was created, so the remembered catalog
    // is dropped to let later questions see it.
    Sql::zaboraviKatalog();
    const int koristi = porez(QStringLiteral("50"), 10, QStringLiteral("Koristi se"));
    const int slobodan = porez(QStringLiteral("51"), 11, QStringLiteral("Slobodan"));
    Sql::izvrsi(db(), QStringLiteral("INSERT INTO Roba (Kom_Id, Por_Id) VALUES (1, :p)"),
                {{QStringLiteral("p"), koristi}});
    EXPECT_FALSE(clsPorez().Brisi(koristi));

    F_Sifarnik_Lista l(klasifikacija::Porezi());
    l.Show();
    const int n = l.brojRedova();
    // The two new rows have the highest codes, 50 and 51, and are expected last in the list. The
    // ASSERT confirms the row before anything is deleted.
    l.PostaviRed(n - 2);
    ASSERT_EQ(l.vrednost(QStringLiteral("Por_Id")).toInt(), koristi);
    poruke.poruke.clear();
    poruke.odgovori = {modOpsti::IzlazDa};
    l.Komanda(QStringLiteral("Brisi"));
    ASSERT_FALSE(poruke.poruke.empty());
    EXPECT_EQ(poruke.poruke.back().tekst, QStringLiteral("Neuspe{no brisanje"));
    EXPECT_EQ(l.brojRedova(), n);
    // The refused delete left the list as it was, so the last row is still the unused rate.
    l.PostaviRed(n - 1);
    poruke.odgovori = {modOpsti::IzlazDa};
    l.Komanda(QStringLiteral("Brisi"));
    EXPECT_EQ(l.brojRedova(), n - 1);
    // The row must be gone from the table as well, not just from the list on screen.
    EXPECT_EQ(Sql::skalar(db(), QStringLiteral("SELECT COUNT(*) FROM Porezi WHERE Por_Id = :id"),
                          {{QStringLiteral("id"), slobodan}})
                  .toInt(),
              0);
    l.close();
}

TEST_F(PoreziDb, BiracPraznaListaIOdustajanje) {
    isprazni();
    IzborOkvir prazan(F_Porez_Izbor());
    prazan.Ucitaj();
    // Choosing with no row to take leaves the id at 0 and does not accept the dialog.
    prazan.cmdOdaberi_Click();
    EXPECT_EQ(prazan.property("Por_Id").toInt(), 0);
    EXPECT_NE(prazan.result(), QDialog::Accepted);

    const int id = porez(QStringLiteral("01"), 20, QStringLiteral("Opsta"));
    IzborOkvir f(F_Porez_Izbor());
    f.Ucitaj();
    // No row is selected by the test: after loading, the single row is already the current one.
    f.cmdOdaberi_Click();
    EXPECT_EQ(f.property("Por_Id").toInt(), id);
    EXPECT_EQ(f.property("Por_Opis").toString(), QStringLiteral("Opsta"));
    EXPECT_EQ(f.property("Por_Stopa").toDouble(), 20.0);
    IzborOkvir o(F_Porez_Izbor());
    o.Ucitaj();
    // The list holds a rate here too, so the empty properties come from cancelling and not from an
    // empty list.
    klikni(o, "cmdOdustani");
    EXPECT_EQ(o.property("Por_Id").toInt(), 0);
    EXPECT_TRUE(o.property("Por_Opis").toString().isEmpty());
}

}  // namespace
