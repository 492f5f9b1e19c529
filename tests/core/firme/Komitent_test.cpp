/*
 * Checks clsKomitent against the test database, from adding and changing a firm to listing the
 * firms of a user and logging the chosen one. The calls leave their rows in the object's own
 * recordsets: Vidi in `rsJedno`, Izlistaj and Izbor in `rsLista`, so a test makes the call first
 * and reads afterwards. The signed-in user and the active firm come from sesija(), which the tests
 * set before the calls that depend on them. Expected results count on the seeded firm 1 and its
 * link to user 1.
 */
#include "core/Modalno.h"
#include "core/firme/clsKomitent.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"

using namespace zorel;

namespace {

class KomitentDb : public test::BazaTest {
  protected:
    // Adds an active firm that is not a parent firm, under legal person 1, and returns its id. The
    // two flags are easy to swap: the first is read back as Kom_Maticna_Firma, the second as
    // Kom_Aktivan.
    int dodaj(const QString& sifra, const QString& naziv = QStringLiteral("Druga firma"),
              int pjId = 0) {
        return k.Dodaj(1, pjId, sifra, naziv, QStringLiteral("napomena"), false,
                       QStringLiteral("/logo.png"), true,
                       QDateTime(QDate(2012, 3, 4), QTime(0, 0)));
    }
    // Writes the link directly, so a user can be given a firm without being signed in when it is
    // added.
    void povezi(int komId, int korId) {
        Sql::izvrsi(
            db(),
            QStringLiteral("INSERT INTO Komitenti_Korisnici (Kom_Id, Kor_Id) VALUES (:k, :u)"),
            {{QStringLiteral("k"), komId}, {QStringLiteral("u"), korId}});
    }
    // A table name cannot be a bound parameter, so it is joined to the text; pass only fixed
    // names.
    int broj(const QString& tabela) {
        return Sql::skalar(db(), QStringLiteral("SELECT count(*) FROM ") + tabela).toInt();
    }
    clsKomitent k;
    // Collects the reported messages, which lets a test tell a reported failure from a silent one.
    test::TestRukovalac poruke;
};

// The seeded firm 1 and every column its callers read from "s_Komitenti_Vidi".
TEST_F(KomitentDb, SemeIVidi) {
    ASSERT_TRUE(k.Vidi(1));
    ASSERT_EQ(k.rsJedno.RecordCount(), 1);
    // Only the presence of the column is checked here: a null value in it still passes.
    for (const char* kolona : {"Kom_Id",
                               "Pl_Id",
                               "Pj_Id",
                               "Kom_Sifra",
                               "Kom_NAZIV",
                               "Kom_Napomena",
                               "Kom_Maticna_Firma",
                               "Kom_Logo",
                               "Kom_Aktivan",
                               "Kom_Datum_Pocetka",
                               "Kom_Default",
                               "Kom_Path_Za_Slike",
                               "Pl_Naziv",
                               "Pl_PIB",
                               "Pl_PDV",
                               "Pl_Maticni_Broj",
                               "Pl_Registarski_Broj",
                               "Pl_Reg_Br_Zdr_Os",
                               "Pl_Adresa",
                               "Pl_Kontakt_Osoba",
                               "Vpr_Id",
                               "MES_NAZIV",
                               "Ops_NAZIV",
                               "Pj_Naziv",
                               "Pj_Red_Br"})
        EXPECT_GE(k.rsJedno.indeksPolja(QLatin1String(kolona)), 0) << kolona;
    EXPECT_EQ(k.rsJedno.value(QStringLiteral("Kom_NAZIV")).toString(),
              QStringLiteral("Moja firma"));
    EXPECT_EQ(k.rsJedno.value(QStringLiteral("Pl_Naziv")).toString(), QStringLiteral("Moja firma"));
    EXPECT_EQ(k.rsJedno.value(QStringLiteral("Kom_Default")).toInt(), 1);
    EXPECT_TRUE(k.rsJedno.value(QStringLiteral("Kom_Maticna_Firma")).toBool());

    ASSERT_TRUE(k.Izlistaj());
    EXPECT_EQ(k.rsLista.RecordCount(), 1);
    for (const char* kolona : {"Kom_Id", "Pl_Id", "Kom_Sifra", "Kom_NAZIV", "Pl_Naziv", "Pj_Naziv",
                               "Pj_Red_Br", "Kom_Maticna_Firma", "Kom_Aktivan"})
        EXPECT_GE(k.rsLista.indeksPolja(QLatin1String(kolona)), 0) << kolona;

    // An unknown id is not a failure: Vidi returns true with no rows, so a caller has to look at
    // RecordCount as well.
    EXPECT_TRUE(k.Vidi(99));
    EXPECT_EQ(k.rsJedno.RecordCount(), 0);
}

TEST_F(KomitentDb, DodajIzmeniBrisi) {
    Sql::izvrsi(
        db(),
        QStringLiteral(
            "INSERT INTO Poslovne_Jedinice (Pl_Id, Pj_Red_Br, Pj_Naziv) VALUES (1, 2, 'Radnja')"));
    const int pj =
        Sql::skalar(db(), QStringLiteral("SELECT Max(Pj_Id) FROM Poslovne_Jedinice")).toInt();
    const int id = dodaj(QStringLiteral("00002"), QStringLiteral("Druga firma"), pj);
    // Id 1 is the seeded firm and 0 means a failed add, so a new firm must be above both.
    ASSERT_GT(id, 1);
    ASSERT_TRUE(k.Vidi(id));
    struct Polje {
        const char* ime;
        QVariant vrednost;
    };
    // Values are compared as text, so the number 2 matches "2". A null also reads as empty text,
    // which is why cleared columns are checked with isNull below.
    const auto proveri = [&](const std::vector<Polje>& polja) {
        for (const auto& p : polja)
            EXPECT_EQ(k.rsJedno.value(QLatin1String(p.ime)).toString(), p.vrednost.toString())
                << p.ime;
    };
    proveri({{"Kom_Sifra", QStringLiteral("00002")},
             {"Kom_NAZIV", QStringLiteral("Druga firma")},
             {"Kom_Napomena", QStringLiteral("napomena")},
             {"Kom_Logo", QStringLiteral("/logo.png")},
             {"Pj_Naziv", QStringLiteral("Radnja")},
             {"Pj_Red_Br", 2},
             {"Kom_Default", 0}});
    EXPECT_TRUE(k.rsJedno.value(QStringLiteral("Kom_Aktivan")).toBool());
    EXPECT_FALSE(k.rsJedno.value(QStringLiteral("Kom_Maticna_Firma")).toBool());
    EXPECT_EQ(k.rsJedno.value(QStringLiteral("Kom_Datum_Pocetka")).toDateTime().date(),
              QDate(2012, 3, 4));

    // Izmeni writes the whole row, not just the changed fields. The empty note is stored as null,
    // business unit 0 leaves no Pj_Naziv, and both flags are the reverse of those given by dodaj.
    ASSERT_TRUE(k.Izmeni(id, 1, 0, QStringLiteral("00003"), QStringLiteral("Treća firma"),
                         QString(), true, QString(), false,
                         QDateTime(QDate(2013, 1, 1), QTime(0, 0))));
    ASSERT_TRUE(k.Vidi(id));
    proveri({{"Kom_Sifra", QStringLiteral("00003")}, {"Kom_NAZIV", QStringLiteral("Treća firma")}});
    EXPECT_TRUE(k.rsJedno.Fields(QStringLiteral("Kom_Napomena")).isNull());
    EXPECT_TRUE(k.rsJedno.Fields(QStringLiteral("Pj_Naziv")).isNull());
    EXPECT_FALSE(k.rsJedno.value(QStringLiteral("Kom_Aktivan")).toBool());
    EXPECT_TRUE(k.rsJedno.value(QStringLiteral("Kom_Maticna_Firma")).toBool());

    // Firm 1 keeps the database, also when the procedure is called directly.
    EXPECT_FALSE(k.Brisi(1));
    EXPECT_TRUE(k.Brisi(id));
    EXPECT_EQ(broj(QStringLiteral("Komitenti")), 1);
    // The one link left is the seeded one, so no link to the deleted firm remains.
    EXPECT_EQ(broj(QStringLiteral("Komitenti_Korisnici")), 1);
    // Without a legal person the add fails and is reported once.
    poruke.poruke.clear();
    // The first argument is the legal person. The messages were cleared just before, so the count
    // covers this call alone, and the failure shows as id 0 rather than as an exception.
    EXPECT_EQ(k.Dodaj(0, 0, QStringLiteral("00004"), QStringLiteral("X"), {}, false, {}, true, {}),
              0);
    EXPECT_EQ(poruke.poruke.size(), 1u);
}

// Izbor lists the firms of the signed-in user; the user who adds a firm may work in it.
TEST_F(KomitentDb, IzborPoKorisniku) {
    // Dodaj links the new firm to the user in the session, so the user has to be set before the
    // call.
    sesija().lngKorId = 1;
    const int druga = dodaj(QStringLiteral("00002"));
    // With user 0 signed in, the third firm is not linked to user 1 and must be missing from that
    // user's list.
    sesija().lngKorId = 0;
    const int treca = dodaj(QStringLiteral("00003"));
    const int drugi =
        Sql::skalar(db(), QStringLiteral("INSERT INTO Korisnici (Kor_Sifra, Kor_Korisnicko_Ime) "
                                         "VALUES ('02', 'drugi') RETURNING Kor_Id"))
            .toInt();
    povezi(treca, drugi);
    povezi(1, drugi);
    struct Slucaj {
        int korId;
        std::vector<int> firme;
    };
    // User 1 has the seeded firm and the one added while signed in; the second user has the two
    // given by povezi. The id `drugi + 1` belongs to nobody, and Izbor still succeeds with an
    // empty list. The vectors also compare the order, with firm 1 first.
    for (const Slucaj& s :
         std::vector<Slucaj>{{1, {1, druga}}, {drugi, {1, treca}}, {drugi + 1, {}}}) {
        sesija().lngKorId = s.korId;
        ASSERT_TRUE(k.Izbor());
        std::vector<int> firme;
        for (k.rsLista.MoveFirst(); !k.rsLista.Eof(); k.rsLista.MoveNext())
            firme.push_back(k.rsLista.value(QStringLiteral("Kom_Id")).toInt());
        EXPECT_EQ(firme, s.firme) << s.korId;
    }
    sesija().lngKorId = 1;
    k.Izbor();
    // User 1 has two firms here. The filter brings RecordCount down to 1 and the value below is
    // read from the row that is left.
    k.rsLista.setFilter(QStringLiteral("Kom_Default = 1"));
    ASSERT_EQ(k.rsLista.RecordCount(), 1);
    EXPECT_EQ(k.rsLista.value(QStringLiteral("Kom_NAZIV")).toString(),
              QStringLiteral("Moja firma"));
}

TEST_F(KomitentDb, EvidentirajOdabir) {
    // Two log rows for the same user and firm show that only the row with the given id is changed.
    for (int i = 0; i < 2; ++i)
        Sql::izvrsi(db(),
                    QStringLiteral("INSERT INTO Korisnici_Log (Kor_Id, Kom_Id) VALUES (1, 1)"));
    const int log =
        Sql::skalar(db(), QStringLiteral("SELECT Max(Log_Id) FROM Korisnici_Log")).toInt();
    const int druga = dodaj(QStringLiteral("00002"));
    k.EvidentirajOdabir(log, druga);
    const RecordSet rs = Sql::upit(
        db(), QStringLiteral("SELECT Log_Id, Kom_Id, Log_Odabran_Kom_Id FROM Korisnici_Log "
                             "ORDER BY Log_Id"));
    // `rs` is const, so the cursor is moved on a copy.
    RecordSet c = rs;
    std::vector<QString> redovi;
    // Columns are read by position from zero: 1 is Kom_Id and 2 is Log_Odabran_Kom_Id. If the new
    // firm has id 2, the rows read "1:0" and "1:2"; a row with no choice gives 0.
    for (c.MoveFirst(); !c.Eof(); c.MoveNext())
        redovi.push_back(QStringLiteral("%1:%2").arg(c.value(1).toInt()).arg(c.value(2).toInt()));
    EXPECT_EQ(redovi,
              (std::vector<QString>{QStringLiteral("1:0"), QStringLiteral("1:%1").arg(druga)}));
    EXPECT_TRUE(poruke.poruke.empty());
}

// The active firm's own legal person's id: the seeded firm's, another firm's, none.
TEST_F(KomitentDb, PlIdAktivneFirme) {
    // The active firm is session state that outlives the calls below, so it is kept here and put
    // back at the end. The checks between are EXPECT, which do not leave the test early.
    const int stara = sesija().lngKomId;
    sesija().lngKomId = 1;
    const int pl =
        Sql::skalar(db(), QStringLiteral("SELECT Pl_Id FROM Komitenti WHERE Kom_Id = 1")).toInt();
    EXPECT_EQ(PlIdAktivneFirme(), pl);
    const int druga = dodaj(QStringLiteral("00002"));
    sesija().lngKomId = druga;
    // dodaj puts the firm under legal person 1, so the result is 1 and not the firm's own id.
    EXPECT_EQ(PlIdAktivneFirme(), 1);
    // No firm has this id; the answer is 0 and, as the last check shows, no message is reported.
    sesija().lngKomId = druga + 100;
    EXPECT_EQ(PlIdAktivneFirme(), 0);
    sesija().lngKomId = stara;
    EXPECT_TRUE(poruke.poruke.empty());
}

}  // namespace
