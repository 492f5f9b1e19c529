// The stocktaking's classes: the proposed header, the date check, Null ids read as 0, lines in
// code order with their names, the deletes and the activity log, and the surplus and shortage
// documents made from a count (quantities, ordinals, numbers, serial movements, whole or
// nothing).
#include "core/Sat.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "tests/stock/popis/PopisTest.h"

using namespace zorel;

namespace {

// Writes counts through clsZPopis and clsSPopis, calls the method under test and then reads the
// tables back by SQL, so that stored rows are checked as well as return values. The header is made
// first, lines are added under its id, and NapraviManjak or NapraviVisak turns them into a new
// document whose id leads to its items. Two helpers reduce the results to plain values: a count of
// log entries per table, and one text per document item.
class PopisKlaseDb : public test::PopisDb {
  protected:
    int aktivnosti(const char* tabela) {
        return id(s("SELECT COUNT(*) FROM Korisnicke_Aktivnosti WHERE Ka_Tabela = :t"),
                  {{s("t"), QLatin1String(tabela)}});
    }
    // Rbr|article code|quantity|price|selling price of the document's items.
    QStringList stavke(const char* tabela, const char* z, const char* sp, int zid) {
        // Table and column names cannot be bound as parameters, so they are put in by arg and only
        // the id is bound. Stv_Manjak with Zma and Sma gives s.Sma_Red_Br and s.Zma_Id.
        const QString sql =
            s("SELECT s.%3_Red_Br, r.Rob_Sifra, s.%3_Kolicina, s.%3_Cena, s.%3_Prod_Cena FROM "
              "%1 s JOIN Roba r ON r.Rob_Id = s.Rob_Id WHERE s.%2_Id = :z ORDER BY s.%3_Red_Br")
                .arg(QLatin1String(tabela), QLatin1String(z), QLatin1String(sp));
        QStringList l;
        RecordSet rs = Sql::upit(db(), sql, {{s("z"), zid}});
        // QString::number keeps six significant digits by default, so 3.333 - 2.5 reads as 0.833
        // whatever the binary rounding.
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            l << QStringList{rs.value(0).toString(), rs.value(1).toString(),
                             QString::number(rs.value(2).toDouble()),
                             QString::number(rs.value(3).toDouble()),
                             QString::number(rs.value(4).toDouble())}
                     .join(QLatin1Char('|'));
        return l;
    }
};

// The proposal is for 2026, where the highest ordinal is 3, so 4 is expected; counting 2025 as
// well would give 8.
TEST_F(PopisKlaseDb, NoviPopisPredlazeRedniBrojGodineIPrviJanuar) {
    zaglavljePopisa(lager, QDate(2025, 5, 1), 7);  // last year's ordinals do not count
    zaglavljePopisa(lager, QDate(2026, 2, 1), 3);
    clsZPopis z;
    ASSERT_TRUE(z.PostaviInicSvojstva());
    EXPECT_EQ(z.lngRbr, 4);
    EXPECT_EQ(z.lngZlgId, -1);
    EXPECT_EQ(z.lngMagId, -1);
    EXPECT_EQ(z.datDatum, QDateTime(QDate(2026, 1, 1), QTime(0, 0)));
}

TEST_F(PopisKlaseDb, BezDatumaOdbijenoIBezLageraCitaNule) {
    clsZPopis z;
    // datDatum is left unset on purpose: Dodaj must return 0, show exactly one message and write
    // no row.
    z.lngZlgId = lager;
    z.lngRbr = 1;
    EXPECT_EQ(z.Dodaj(), 0);
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].naslov, s("Popis"));
    EXPECT_EQ(poruke.poruke[0].tekst, s("Datum je obavezan za unos!"));
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zag_Popis"), 0);

    // A location of -1, the value a new header starts with, is stored as Null and read back as 0.
    z.lngZlgId = -1;
    z.lngMagId = 0;
    z.datDatum = QDateTime(QDate(2026, 3, 1), QTime(0, 0));
    const int i = z.Dodaj();
    ASSERT_GT(i, 0);
    EXPECT_TRUE(
        Sql::skalar(db(), s("SELECT Zlg_Id FROM Zag_Popis WHERE Zpop_Id = :i"), {{s("i"), i}})
            .isNull());
    // A second object does the reading, so the values can only come from the row and not from what
    // z still holds.
    clsZPopis v;
    ASSERT_TRUE(v.PostaviSvojstva(i));
    EXPECT_EQ(v.lngZlgId, 0);
    EXPECT_EQ(v.lngMagId, 0);
    EXPECT_EQ(v.ZlgNaziv, QString());
    // A header that is not there leaves the properties as they were.
    EXPECT_FALSE(v.PostaviSvojstva(i + 100));
    EXPECT_EQ(v.lngZpopId, i);

    // The location's name and its selling-price flag are read with the header, so a reload after
    // the change shows both for the newly set location.
    v.lngZlgId = lager;
    EXPECT_EQ(v.Izmeni(i), i);
    ASSERT_TRUE(v.PostaviSvojstva(i));
    EXPECT_EQ(v.ZlgNaziv, s("Prodavnica"));
    EXPECT_TRUE(v.blnProdCen);
}

TEST_F(PopisKlaseDb, StavkePoSifriSaImenimaIBrisanja) {
    // Log entries are expected here with the session flag on, a user id set and a row for each
    // table in Tabele that switches on adding, changing and deleting.
    sesija().blnKorisnickeAktivnosti = true;
    sesija().lngKorId = 1;
    for (const char* t : {"Zag_Popis", "Stv_Popis"}) {
        // Removing the name first leaves exactly one row for it after the insert, whether or not
        // one was there before.
        Sql::izvrsi(db(), s("DELETE FROM Tabele WHERE Tab_Naziv = :n"),
                    {{s("n"), QLatin1String(t)}});
        Sql::izvrsi(db(),
                    s("INSERT INTO Tabele (Tab_Naziv, Tab_Dodaj, Tab_Izmeni, Tab_Brisi, "
                      "Tab_Proknjizi) VALUES (:n, -1, -1, -1, 0)"),
                    {{s("n"), QLatin1String(t)}});
    }
    const int dob =
        id("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES ('Dobavljac d.o.o.') "
           "RETURNING Pl_Id");
    // Only B gets a supplier and a serial number, so the list must also keep A, whose supplier is
    // Null.
    const int b = roba(s("B"), 3, 0, dob);
    const int a = roba(s("A"));
    const int sb = serijskiBroj(b, "SN-1");
    int z = zaglavljePopisa(lager);
    // B is entered before A, so a list in order of entry would fail the checks below.
    stavkaPopisa(z, b, 1, 1, 2, 3, sb);
    const int sa = stavkaPopisa(z, a, 3.333, 2.5, 99.99, 120);
    clsSPopis st;
    st.NapuniListu(z);
    RecordSet& rs = st.rsLista;
    ASSERT_EQ(rs.RecordCount(), 2);
    rs.MoveFirst();
    EXPECT_EQ(rs.value(s("Rob_Sifra")).toString(), s("A"));
    EXPECT_TRUE(rs.value(s("Dobavljac")).isNull());
    // 3.333 * 99.99 = 333.26667: the value is not rounded to two decimals.
    EXPECT_NEAR(rs.value(s("Vrednost_Lager")).toDouble(), 333.26667, 1e-9);
    rs.MoveNext();
    EXPECT_EQ(rs.value(s("Dobavljac")).toString(), s("Dobavljac d.o.o."));
    EXPECT_EQ(rs.value(s("Sb_Broj")).toString(), s("SN-1"));

    ASSERT_TRUE(st.PostaviSvojstva(sa));
    EXPECT_EQ(st.lngSbId, 0);
    EXPECT_TRUE(
        Sql::skalar(db(), s("SELECT Sb_Id FROM Stv_Popis WHERE Spop_Id = :i"), {{s("i"), sa}})
            .isNull());
    // The counted value uses the same price: 2.5 * 99.99 = 249.975.
    EXPECT_NEAR(st.dblVrednostPopis, 249.975, 1e-9);
    // A line that is not found returns false and leaves the loaded properties alone.
    EXPECT_FALSE(st.PostaviSvojstva(sa + 100));
    EXPECT_EQ(st.lngSpopId, sa);

    // One entry for each of the two lines added; the single delete below makes it three.
    EXPECT_EQ(aktivnosti("Stv_Popis"), 2);
    EXPECT_TRUE(st.Brisi(sa));
    EXPECT_EQ(aktivnosti("Stv_Popis"), 3);
    const int druga = stavkaPopisa(z, a, 1, 1, 1, 1);
    ASSERT_GT(druga, 0);
    EXPECT_TRUE(st.BrisiSveStavke(z));
    EXPECT_EQ(aktivnosti("Stv_Popis"), 4);  // the add only: the whole delete logs nothing
    EXPECT_EQ(id("SELECT COUNT(*) FROM Stv_Popis"), 0);
    // The base teardown in PopisDb resets only lngKomId, so the log settings are put back here.
    sesija().blnKorisnickeAktivnosti = false;
    sesija().lngKorId = 0;
}

// The header goes with its lines and their serial-number movements.
TEST_F(PopisKlaseDb, BrisanjeZaglavljaSaStavkama) {
    const int a = roba(s("A"));
    const int sb = serijskiBroj(a, "SN-1");
    int z = zaglavljePopisa(lager);
    const int l = stavkaPopisa(z, a, 1, 1, 1, 1, sb);
    // The movement is tied to the line by the document kind POP and the line's id, the pair by
    // which the delete has to find it.
    promenaSerije(sb, dokId("POP"), l, 1, 0);
    // The second header with its line shows that the delete keeps to one count: one header and one
    // line must remain.
    const int druga = zaglavljePopisa(lager);
    stavkaPopisa(druga, a, 1, 1, 1, 1);
    EXPECT_TRUE(clsZPopis().Brisi(z));
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zag_Popis"), 1);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Stv_Popis"), 1);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Serijski_Brojevi_Promene"), 0);
    // The header is already gone, so a repeated delete reports false.
    EXPECT_FALSE(clsZPopis().Brisi(z));
}

TEST_F(PopisKlaseDb, ManjakIVisakIzPopisa) {
    const int a = roba(s("A")), b = roba(s("B")), c = roba(s("C")), d = roba(s("D"));
    const int sb = serijskiBroj(d, "SN-9");
    int z = zaglavljePopisa(lager, QDate(2011, 3, 15));
    // Entered out of code order: the items follow the code.
    stavkaPopisa(z, d, 5, 4, 10, 12, sb);
    // C is the only line counted above its balance, so it must be missing from the shortage and be
    // alone in the surplus.
    stavkaPopisa(z, c, 10, 12, 1.5, 2);
    stavkaPopisa(z, b, 3.333, 2.5, 99.99, 120.01);
    stavkaPopisa(z, a, 10, 7, 2.25, 3);
    clsZPopis pop;
    const int manjak = pop.NapraviManjak(z);
    ASSERT_GT(manjak, 0);
    // Quantities are balance less count: A 10 - 7 = 3, B 3.333 - 2.5 = 0.833, D 5 - 4 = 1. C is
    // skipped without leaving a gap, so D gets ordinal 3. Both prices are taken from the count's
    // line.
    EXPECT_EQ(stavke("Stv_Manjak", "Zma", "Sma", manjak),
              (QStringList{s("1|A|3|2.25|3"), s("2|B|0.833|99.99|120.01"), s("3|D|1|10|12")}));
    RecordSet zag =
        Sql::upit(db(), s("SELECT * FROM Zag_Manjak WHERE Zma_Id = :i"), {{s("i"), manjak}});
    zag.MoveFirst();
    EXPECT_EQ(zag.value(s("Zlg_Id")).toInt(), lager);
    EXPECT_TRUE(zag.value(s("Mag_Id")).isNull());
    EXPECT_EQ(zag.value(s("Zma_Red_Br")).toInt(), 1);
    // The number is the ordinal padded to five digits and then the year's last two: 00001 and 11.
    EXPECT_EQ(zag.value(s("Zma_Br_Dok")).toString(), s("0000111"));
    // The document takes the date of the count, not the current day.
    EXPECT_EQ(zag.value(s("Zma_Datum")).toDateTime().date(), QDate(2011, 3, 15));
    EXPECT_EQ(zag.value(s("Zma_Napomena")).toString(), s(" "));
    EXPECT_EQ(zag.value(s("Zma_Proknjizeno_Rob")).toInt(), 0);
    // The movement refers to the new document's item and not to the count's line, so the id of D's
    // item, ordinal 3, is looked up first.
    const int smaD = id("SELECT Sma_Id FROM Stv_Manjak WHERE Zma_Id = :z AND Sma_Red_Br = 3",
                        {{s("z"), manjak}});
    // A shortage takes the serial number out, so the quantity 1 stands in Sbp_Izlaz.
    EXPECT_EQ(broj(s("SELECT Sbp_Izlaz FROM Serijski_Brojevi_Promene WHERE Sb_Id = :s AND Dok_Id "
                     "= :d AND Sbp_Ident = :i"),
                   {{s("s"), sb}, {s("d"), dokId("MANJ")}, {s("i"), smaD}}),
              1);

    // The same count can give both documents; here only C is over, 12 - 10 = 2.
    const int visak = pop.NapraviVisak(z);
    ASSERT_GT(visak, 0);
    EXPECT_EQ(stavke("Stv_Visak", "Zvi", "Svi", visak), (QStringList{s("1|C|2|1.5|2")}));
    // Every run makes a further document, numbered on within the year.
    const int ove = zaglavljePopisa(lager, QDate(2026, 4, 1), 2);
    stavkaPopisa(ove, a, 2, 1, 1, 1);
    // The initializers run from left to right, so prvi is made before drugi and gets the lower
    // ordinal.
    const int prvi = pop.NapraviManjak(ove), drugi = pop.NapraviManjak(ove);
    ASSERT_GT(prvi, 0);
    ASSERT_GT(drugi, 0);
    const auto zaglavlje = [&](int i) -> QString {
        RecordSet r = Sql::upit(db(),
                                s("SELECT Zma_Red_Br, Zma_Br_Dok FROM Zag_Manjak WHERE "
                                  "Zma_Id = :i"),
                                {{s("i"), i}});
        r.MoveFirst();
        return r.value(0).toString() + s("|") + r.value(1).toString();
    };
    // The numbering starts again at 1 in 2026 although 2011 already has a shortage document.
    EXPECT_EQ(zaglavlje(prvi), s("1|0000126"));
    EXPECT_EQ(zaglavlje(drugi), s("2|0000226"));
}

TEST_F(PopisKlaseDb, JednakPopisDajePraznaDokumenta) {
    const int a = roba(s("A"));
    int z = zaglavljePopisa(lager);
    stavkaPopisa(z, a, 3.333, 3.333, 99.99, 120);
    clsZPopis pop;
    // Without any difference both calls still make a header and return its id; only the items are
    // missing.
    const int m = pop.NapraviManjak(z), v = pop.NapraviVisak(z);
    ASSERT_GT(m, 0);
    ASSERT_GT(v, 0);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Stv_Manjak"), 0);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Stv_Visak"), 0);
}

// A serial-numbered surplus line gets its movement in; a failure at any call leaves nothing.
TEST_F(PopisKlaseDb, VisakCeoIliNista) {
    const int a = roba(s("A")), b = roba(s("B"));
    const int sb = serijskiBroj(b, "SN-2");
    int z = zaglavljePopisa(lager);
    // One line without a serial number and one with it, so the run writes to all three tables
    // named below.
    stavkaPopisa(z, a, 10, 12, 1.5, 2);
    stavkaPopisa(z, b, 0, 1, 4, 5, sb);
    clsZPopis pop;
    uSvakojTacki([&] { return pop.NapraviVisak(z) > 0; },
                 {s("Zag_Visak"), s("Stv_Visak"), s("Serijski_Brojevi_Promene")});
    // What remains is one finished document: a header, an item of 12 - 10 = 2 and one of 1 - 0 =
    // 1, and a single movement in for the serial number.
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zag_Visak"), 1);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Stv_Visak"), 2);
    EXPECT_EQ(broj(s("SELECT Sbp_Ulaz FROM Serijski_Brojevi_Promene WHERE Dok_Id = :d"),
                   {{s("d"), dokId("VIS")}}),
              1);
}

}  // namespace
