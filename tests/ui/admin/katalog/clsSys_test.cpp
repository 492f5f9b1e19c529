/*
 * Checks the class that reads the database's own catalogue: ids of tables, their columns and keys,
 * and the references between them. Expected lists are compared with the test schema and with
 * tables created during a test, which shows that the catalogue is read live. Most answers come as
 * record sets, which small helpers turn into lists, sets and maps. The last test follows the same
 * data to the user, from the firm register's menu to the window with the counts per referring
 * table. Unknown names and ids must give empty answers without any message.
 */
#include "ui/admin/katalog/clsSys.h"

#include "core/modBaza.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "masterdata/firme/F_Komitenti_List.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"
#include "tests/ui/dijalozi/ModalniOdgovori.h"
#include "ui/izvoz/Pre_Sume.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QSet>
#include <map>

using namespace zorel;

namespace {

using Parovi = std::set<std::pair<QString, QString>>;

class KatalogDb : public test::BazaTest {
  protected:
    static QStringList kolone(RecordSet rs) {
        QStringList r;
        // A record set that isn't open counts as having no columns, so the callers can compare
        // with an empty list.
        if (rs.IsOpen())
            for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
                r << rs.value(QStringLiteral("name")).toString();
        return r;
    }
    // (table, column) of each reference row.
    static Parovi parovi(RecordSet rs, const char* tabela) {
        // Kolona_Domaca is the column in the table that refers, whichever side was asked for. A
        // set makes the order of the rows irrelevant.
        Parovi r;
        if (rs.IsOpen())
            for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
                r.insert({rs.value(QLatin1String(tabela)).toString(),
                          rs.value(QStringLiteral("Kolona_Domaca")).toString()});
        return r;
    }
    // Table names with their ids, as the catalogue stands at the moment of the call.
    std::map<QString, int> objekti() {
        std::map<QString, int> r;
        RecordSet rs = sys.IzlistajObjekte(0, QStringLiteral("U"));
        EXPECT_TRUE(rs.IsOpen());
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            r[rs.value(QStringLiteral("Name")).toString()] = rs.value(QStringLiteral("Id")).toInt();
        return r;
    }

    clsSys sys;
    test::TestRukovalac poruke;
};

// The file stays between connections.
class KatalogFajlDb : public KatalogDb {
  protected:
    bool uFajlu() const override { return true; }
};

TEST_F(KatalogFajlDb, IdoviSuStalniIRazliciti) {
    const auto pre = objekti();
    ASSERT_TRUE(pre.count(QStringLiteral("Komitenti")));
    ASSERT_TRUE(pre.count(QStringLiteral("Korisnici")));
    // A set drops repeated ids, so its size equals that of the map only when all ids differ.
    QSet<int> idovi;
    for (const auto& [ime, id] : pre) {
        EXPECT_GT(id, 0) << ime.toStdString();
        idovi.insert(id);
    }
    EXPECT_EQ(idovi.size(), qsizetype(pre.size()));

    const int komitenti = pre.at(QStringLiteral("Komitenti"));
    EXPECT_EQ(sys.DajIdObjekta(QStringLiteral("Komitenti")), komitenti);
    // The lookup ignores case and gives the same id.
    EXPECT_EQ(sys.DajIdObjekta(QStringLiteral("KOMITENTI")), komitenti);
    // Vidi returns 0 on success and leaves the one row found in rsJedno.
    EXPECT_EQ(sys.Vidi(komitenti), 0);
    ASSERT_EQ(sys.rsJedno.RecordCount(), 1);
    EXPECT_EQ(sys.rsJedno.value(QStringLiteral("Name")).toString(), QStringLiteral("Komitenti"));
    // An unknown name, a name with more SQL behind it and an empty name all give 0, the value that
    // means no such table.
    for (const char* nema : {"Nema_Tabele", "Komitenti; DROP TABLE Korisnici", ""})
        EXPECT_EQ(sys.DajIdObjekta(QLatin1String(nema)), 0) << nema;

    // A new table gets a new id; the others keep theirs, also on a new connection.
    Shema::izvrsiDdl(db(),
                     QStringLiteral("CREATE TABLE Test_Nova (Tn_Id @ID@, Tn_Naziv VARCHAR(20))"));
    const int nova = sys.DajIdObjekta(QStringLiteral("Test_Nova"));
    EXPECT_GT(nova, 0);
    EXPECT_FALSE(idovi.contains(nova));
    // Opens the same database again under the same connection name, so the ids below are read
    // through a new connection.
    modBaza::otvori(QLatin1String(modBaza::kCnBaza), konString());
    auto posle = objekti();
    EXPECT_EQ(posle.at(QStringLiteral("Test_Nova")), nova);
    // Taken out so that everything else can be compared with the earlier map in one step, both
    // names and ids.
    posle.erase(QStringLiteral("Test_Nova"));
    EXPECT_EQ(posle, pre);
    EXPECT_TRUE(poruke.poruke.empty());
}

TEST_F(KatalogDb, KljucIKolone) {
    // One table with what the catalogue must say about it.
    struct Slucaj {
        const char* tabela;
        QString pk;
        QStringList kolone;      // empty: not checked
        QStringList numerisane;  // status 56
    };
    const std::vector<Slucaj> slucajevi = {
        {"Komitenti",
         QStringLiteral("Kom_Id"),
         {"Kom_Id", "Pl_Id", "Pj_Id", "Kom_Sifra", "Kom_NAZIV", "Kom_Napomena", "Kom_Maticna_Firma",
          "Kom_Logo", "Kom_Aktivan", "Kom_Datum_Pocetka", "Kom_Default", "Kom_Path_Za_Slike",
          "Agn_Id", "Pl_Id_Komitenta"},
         {"Kom_Id"}},
        {"Korisnici_OJ", QStringLiteral("Kor_Id"), {"Kor_Id", "Oj_Id"}, {}},  // two-column key
        {"Prevodi", QString(), {"Lbl_Id", "Jz_Id", "Prev_Tekst"}, {}},        // no key
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.tabela);
        const QString t = QLatin1String(s.tabela);
        // DajPK gives a single name: for the two-column key of Korisnici_OJ that is its first
        // column, Kor_Id, and for a table without a key an empty string.
        EXPECT_EQ(sys.DajPK(t), s.pk);
        const int id = sys.DajIdObjekta(t);
        ASSERT_GT(id, 0);
        // Status 0 lists all columns, and their order counts too, since lists are compared.
        EXPECT_EQ(kolone(sys.IzlistajKolone(id, 0)), s.kolone);
        // Status 56 narrows the list to the self-numbering columns: Kom_Id in Komitenti, none in
        // the other two tables.
        EXPECT_EQ(kolone(sys.IzlistajKolone(id, 56)), s.numerisane);
    }
    EXPECT_EQ(sys.DajPK(QStringLiteral("Nema_Tabele")), QString());
    EXPECT_EQ(kolone(sys.IzlistajKolone(987654, 0)), QStringList());
    EXPECT_TRUE(poruke.poruke.empty());
}

// The declared keys of the schema and of a table added later.
TEST_F(KatalogDb, ReferenceKomitenata) {
    // The referring column is called Tu_Firma, not Kom_Id, so it can be found only through the
    // declared key and not by its name.
    Shema::izvrsiDdl(
        db(), QStringLiteral("CREATE TABLE Test_Ugovor (Tu_Id @ID@, Tu_Firma INTEGER REFERENCES "
                             "Komitenti (Kom_Id), Tu_Opis VARCHAR(20))"));
    const int komitenti = sys.DajIdObjekta(QStringLiteral("Komitenti"));
    const int ugovor = sys.DajIdObjekta(QStringLiteral("Test_Ugovor"));

    // The first argument is the table that refers, the second the table referred to, and 0 leaves
    // that side open. This call asks who refers to Komitenti; those further down ask what one
    // table refers to.
    RecordSet deca = sys.IzlistajNadredjeneKolone(0, komitenti);
    const Parovi podredjene = parovi(deca, "Podredjena_Tabela");
    for (const auto& ocekivan : Parovi{{"Komitenti_Korisnici", "Kom_Id"},
                                       {"Korisnici_Log", "Kom_Id"},
                                       {"Korisnici_Log", "Log_Odabran_Kom_Id"},
                                       {"Korisnicke_Aktivnosti", "Kom_Id"},
                                       {"Zag_Lag", "Kom_Id"},
                                       {"Test_Ugovor", "Tu_Firma"}})
        EXPECT_TRUE(podredjene.count(ocekivan)) << ocekivan.first.toStdString();
    // The list above only has to be contained in the result, so other referring tables may turn
    // up. This loop limits what they can be: not Komitenti itself, and only columns such as
    // Log_Odabran_Kom_Id, which end in Kom_Id, or Tu_Firma.
    for (const auto& [tabela, kolona] : podredjene) {
        EXPECT_NE(tabela, QStringLiteral("Komitenti"));
        EXPECT_TRUE(kolona.endsWith(QLatin1String("Kom_Id")) || kolona == QLatin1String("Tu_Firma"))
            << kolona.toStdString();
    }
    for (deca.MoveFirst(); !deca.Eof(); deca.MoveNext()) {
        EXPECT_EQ(deca.value(QStringLiteral("rkeyid")).toInt(), komitenti);
        EXPECT_EQ(deca.value(QStringLiteral("Nadredjena_Tabela")).toString(),
                  QStringLiteral("Komitenti"));
    }

    // Here the result must match exactly. Pravna_Lica appears twice because two columns refer to
    // it, which is why pairs are compared and not table names.
    EXPECT_EQ(parovi(sys.IzlistajNadredjeneKolone(komitenti, 0), "Nadredjena_Tabela"),
              (Parovi{{"Pravna_Lica", "Pl_Id"},
                      {"Poslovne_Jedinice", "Pj_Id"},
                      {"Agencije", "Agn_Id"},
                      {"Pravna_Lica", "Pl_Id_Komitenta"}}));
    EXPECT_EQ(parovi(sys.IzlistajNadredjeneKolone(ugovor, 0), "Nadredjena_Tabela"),
              (Parovi{{"Komitenti", "Tu_Firma"}}));
    EXPECT_TRUE(poruke.poruke.empty());
}

// "Podaci deca" of the firm register: the counts per referring table, only those above 0.
TEST_F(KatalogDb, PodaciDeca) {
    const auto firma = [&](const char* sifra) {
        Sql::izvrsi(
            db(),
            QStringLiteral("INSERT INTO Komitenti (Pl_Id, Kom_Sifra, Kom_NAZIV, Kom_Aktivan) "
                           "VALUES (1, :s, :s2, -1)"),
            {{QStringLiteral("s"), QLatin1String(sifra)},
             {QStringLiteral("s2"), QLatin1String(sifra)}});
        // The highest id is the firm just inserted, as ids rise and nothing else writes here.
        return Sql::skalar(db(), QStringLiteral("SELECT Max(Kom_Id) FROM Komitenti")).toInt();
    };
    const int sDecom = firma("00002");
    const int bezDece = firma("00003");
    Sql::izvrsi(db(),
                QStringLiteral("INSERT INTO Komitenti_Korisnici (Kom_Id, Kor_Id) VALUES (:k, 1)"),
                {{QStringLiteral("k"), sDecom}});
    // Two log rows and the one membership above give the first firm the counts 2 and 1. The second
    // firm gets no referring rows.
    for (int i = 0; i < 2; ++i)
        Sql::izvrsi(db(),
                    QStringLiteral("INSERT INTO Korisnici_Log (Kor_Id, Kom_Id) VALUES (1, :k)"),
                    {{QStringLiteral("k"), sDecom}});

    EXPECT_EQ(sys.DajDecu(QStringLiteral("Nema_Tabele"), 1).RecordCount(), 0);

    struct Slucaj {
        int komId;
        std::map<QString, double> zbir;
    };
    const std::vector<Slucaj> slucajevi = {
        {sDecom,
         {{QStringLiteral("Komitenti_Korisnici"), 1}, {QStringLiteral("Korisnici_Log"), 2}}},
        {bezDece, {}},
    };
    // Opened after the inserts, so that both new firms are among its rows.
    F_Komitenti_List lista;
    lista.Show();
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.komId);
        // Stops with the firm as the current row, which the menu action works on. If it isn't
        // found, the last row stays current and the ASSERT below ends the test.
        for (int r = 0; r < lista.brojRedova(); ++r) {
            lista.PostaviRed(r);
            if (lista.vrednost(QStringLiteral("Kom_Id")).toInt() == s.komId) break;
        }
        ASSERT_EQ(lista.vrednost(QStringLiteral("Kom_Id")).toInt(), s.komId);
        std::map<QString, double> zbir;
        // The counts are read while the window is open, because the record set belongs to it.
        test::ModalniOdgovori m({[&](QWidget& w) {
            auto* f = qobject_cast<Pre_Sume*>(&w);
            ASSERT_TRUE(f);
            for (f->rsZbir.MoveFirst(); !f->rsZbir.Eof(); f->rsZbir.MoveNext())
                zbir[f->rsZbir.value(QStringLiteral("Naziv")).toString()] =
                    f->rsZbir.value(QStringLiteral("Vrednost")).toDouble();
        }});
        lista.findChild<QAction*>(QStringLiteral("mnuPodaciDeca"))->trigger();
        // The window opens for the firm without children too. This check tells an empty window
        // from one that never appeared.
        EXPECT_EQ(m.prikazane, std::vector<QString>{QStringLiteral("Pre_Sume")});
        EXPECT_EQ(zbir, s.zbir);
    }
    EXPECT_TRUE(poruke.poruke.empty());
}

}  // namespace
