#include "data/Srpski.h"
#include "core/KonekcioniString.h"
#include "core/modBaza.h"
#include "data/Dijalekt.h"
#include "data/RecordSet.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "tests/support/BazaTest.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <algorithm>

using namespace zorel;

namespace {

int znak(int c) { return (c > 0) - (c < 0); }

// Pairs in their order; texts the alphabet holds equal fall back to code points, as
// PostgreSQL's strcmp on UTF-8 does (U+FEFF and U+E0001 are both ignored by the alphabet, and
// UTF-16 would put the surrogates of U+E0001 first).
TEST(Srpski, PorediPoAzbuciPaPoKodovima) {
    const struct {
        QString manji, veci;
    } slucajevi[] = {
        {QStringLiteral("c"), QStringLiteral("č")},
        {QStringLiteral("čz"), QStringLiteral("ć")},
        {QStringLiteral("dz"), QStringLiteral("dž")},
        {QStringLiteral("džz"), QStringLiteral("đ")},
        {QStringLiteral("lz"), QStringLiteral("lj")},
        {QStringLiteral("nz"), QStringLiteral("nj")},
        {QStringLiteral("sz"), QStringLiteral("š")},
        {QStringLiteral("zz"), QStringLiteral("ž")},
        {QStringLiteral("O'Neill"), QStringLiteral("Oa")},
        {QStringLiteral("Cacak"), QStringLiteral("CERJE")},  // letter case ignored
        {QStringLiteral("čačak"), QStringLiteral("ĆAĆAK")},
        {QStringLiteral("Čačak"), QStringLiteral("čačak")},  // equal but for case: by code points
        {QStringLiteral("a\uFEFF"), QStringLiteral("a") + QString::fromUcs4(U"\U000E0001")},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.manji.toStdString() + " < " + s.veci.toStdString());
        EXPECT_EQ(Srpski::poredi(s.manji, s.veci), -1);
        EXPECT_EQ(Srpski::poredi(s.veci, s.manji), 1);
        const Srpski::Kljuc a(s.manji), b(s.veci);
        EXPECT_EQ(znak(a.poredi(b)), -1);
        EXPECT_EQ(znak(b.poredi(a)), 1);
        EXPECT_EQ(Srpski::poredi(s.manji, s.manji), 0);
        EXPECT_EQ(a.poredi(Srpski::Kljuc(s.manji)), 0);
    }
}

// Text columns of tables get the collation; everything else in a statement stays as written.
TEST(Srpski, DdlDajeKolacijuKolonamaTeksta) {
    const struct {
        const char* ulaz;
        const char* izlaz;
    } slucajevi[] = {
        {"CREATE TABLE T (A VARCHAR(10) NOT NULL, B TEXT, C CHAR(1) DEFAULT '+', D INTEGER)",
         "CREATE TABLE T (A VARCHAR(10) COLLATE SRPSKI NOT NULL, B TEXT COLLATE SRPSKI, "
         "C CHAR(1) COLLATE SRPSKI DEFAULT '+', D INTEGER)"},
        {"ALTER TABLE T ADD COLUMN E VARCHAR(20)",
         "ALTER TABLE T ADD COLUMN E VARCHAR(20) COLLATE SRPSKI"},
        {"CREATE TABLE T (A VARCHAR(5) COLLATE NOCASE)",
         "CREATE TABLE T (A VARCHAR(5) COLLATE NOCASE)"},
        {"CREATE TABLE T (A VARCHAR(5) DEFAULT 'x TEXT, y', B INTEGER CHECK (CAST(B AS TEXT) <> "
         "''))",
         "CREATE TABLE T (A VARCHAR(5) COLLATE SRPSKI DEFAULT 'x TEXT, y', B INTEGER CHECK (CAST(B "
         "AS TEXT) <> ''))"},
        {"CREATE TABLE T (\n  A VARCHAR(5), -- the firm's code, TEXT\n  B TEXT\n)",
         "CREATE TABLE T (\n  A VARCHAR(5) COLLATE SRPSKI, -- the firm's code, TEXT\n  B TEXT "
         "COLLATE SRPSKI\n)"},
        {"INSERT INTO T (A) VALUES ('VARCHAR(5), x')",
         "INSERT INTO T (A) VALUES ('VARCHAR(5), x')"},
        {"CREATE INDEX T_A ON T (A)", "CREATE INDEX T_A ON T (A)"},
    };
    for (const auto& s : slucajevi)
        EXPECT_EQ(Dijalekt::ddl(Dijalekt::Motor::SQLite, QString::fromUtf8(s.ulaz)),
                  QString::fromUtf8(s.izlaz));
}

// Names in the order the alphabet gives them, inserted scrambled.
const QStringList kMesta = {
    QStringLiteral("Cerje"),   QStringLiteral("Čačak"),    QStringLiteral("Ćuprija"),
    QStringLiteral("Dubrava"), QStringLiteral("Dževdet"),  QStringLiteral("Đurđevo"),
    QStringLiteral("O'Neill"), QStringLiteral("Subotica"), QStringLiteral("Šabac"),
    QStringLiteral("Zemun"),   QStringLiteral("Žabalj")};
const QStringList kIzmesano = {
    QStringLiteral("Šabac"),    QStringLiteral("Dubrava"), QStringLiteral("Žabalj"),
    QStringLiteral("Čačak"),    QStringLiteral("O'Neill"), QStringLiteral("Zemun"),
    QStringLiteral("Cerje"),    QStringLiteral("Đurđevo"), QStringLiteral("Ćuprija"),
    QStringLiteral("Subotica"), QStringLiteral("Dževdet")};

class SrpskiDb : public test::BazaTest {
  protected:
    void upisi(const QStringList& nazivi, const QString& kolona = QStringLiteral("MES_NAZIV")) {
        for (const QString& n : nazivi)
            Sql::izvrsi(db(), QStringLiteral("INSERT INTO Mesta (%1) VALUES (:n)").arg(kolona),
                        {{QStringLiteral("n"), n}});
    }
    // The column as the engine orders it, and as RecordSet's Sort orders the rows read in the
    // order they were written.
    QStringList redom(const QString& kolona, bool opadajuce = false) {
        RecordSet rs = Sql::upit(
            db(), QStringLiteral("SELECT %1 FROM Mesta WHERE %1 IS NOT NULL ORDER BY %1%2")
                      .arg(kolona, opadajuce ? QStringLiteral(" DESC") : QString()));
        return nazivi(rs, kolona);
    }
    QStringList uMemoriji(const QString& kolona, bool opadajuce = false) {
        RecordSet rs = Sql::upit(
            db(), QStringLiteral("SELECT %1 FROM Mesta WHERE %1 IS NOT NULL ORDER BY Mes_Id")
                      .arg(kolona));
        rs.setSort(kolona + (opadajuce ? QStringLiteral(" DESC") : QString()));
        return nazivi(rs, kolona);
    }
    static QStringList nazivi(RecordSet& rs, const QString& kolona) {
        QStringList r;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) r << rs.value(kolona).toString();
        return r;
    }
    static QStringList obrnuto(QStringList l) {
        std::reverse(l.begin(), l.end());
        return l;
    }
};

TEST_F(SrpskiDb, BazaIRecordSetRedajuPoAzbuci) {
    upisi(kIzmesano);
    EXPECT_EQ(redom(QStringLiteral("MES_NAZIV")), kMesta);
    EXPECT_EQ(uMemoriji(QStringLiteral("MES_NAZIV")), kMesta);
    EXPECT_EQ(redom(QStringLiteral("MES_NAZIV"), true), obrnuto(kMesta));
    EXPECT_EQ(uMemoriji(QStringLiteral("MES_NAZIV"), true), obrnuto(kMesta));
    // Comparisons follow it too, not only ORDER BY.
    EXPECT_EQ(Sql::skalar(db(), QStringLiteral("SELECT count(*) FROM Mesta WHERE MES_NAZIV < 'D'"))
                  .toInt(),
              3);
    EXPECT_EQ(
        Sql::skalar(db(), QStringLiteral("SELECT MAX(MES_NAZIV) FROM Mesta WHERE MES_NAZIV < 'E'"))
            .toString(),
        QStringLiteral("Đurđevo"));
}

// Letter case does not move a name away from its place; two names that differ only in case
// stand together, in one order on both engines and in memory, and are not equal.
TEST_F(SrpskiDb, VelicinaSlovaSeNeGledaAJednakostJeTacna) {
    upisi({QStringLiteral("čačak"), QStringLiteral("CERJE"), QStringLiteral("Čačak"),
           QStringLiteral("Cacak"), QStringLiteral("cerje"),
           QStringLiteral("a") + QString::fromUcs4(U"\U000E0001"), QStringLiteral("a\uFEFF")});
    const QStringList ocekivano = {
        QStringLiteral("a\uFEFF"), QStringLiteral("a") + QString::fromUcs4(U"\U000E0001"),
        QStringLiteral("Cacak"),   QStringLiteral("CERJE"),
        QStringLiteral("cerje"),   QStringLiteral("Čačak"),
        QStringLiteral("čačak")};
    EXPECT_EQ(redom(QStringLiteral("MES_NAZIV")), ocekivano);
    EXPECT_EQ(uMemoriji(QStringLiteral("MES_NAZIV")), ocekivano);
    const auto broj = [&](const QString& naziv) {
        return Sql::skalar(db(), QStringLiteral("SELECT count(*) FROM Mesta WHERE MES_NAZIV = :n"),
                           {{QStringLiteral("n"), naziv}})
            .toInt();
    };
    EXPECT_EQ(broj(QStringLiteral("cacak")), 0);
    EXPECT_EQ(broj(QStringLiteral("čačak")), 1);
    EXPECT_EQ(broj(QStringLiteral("Cacak")), 1);
    EXPECT_EQ(broj(QStringLiteral("a")), 0);
    // LIKE ignores the case of ASCII letters on both engines, as before.
    EXPECT_EQ(
        Sql::skalar(db(), QStringLiteral("SELECT count(*) FROM Mesta WHERE MES_NAZIV %1 'ce%'")
                              .arg(Dijalekt::likeBezVelicine(Dijalekt::motor(db()))))
            .toInt(),
        2);
}

// A column added later and its index take the order too, and read back as text of their size.
TEST_F(SrpskiDb, DodataKolonaSaIndeksom) {
    Shema::izvrsiDdl(db(), QStringLiteral("ALTER TABLE Mesta ADD COLUMN Mes_Proba VARCHAR(20);\n"
                                          "CREATE INDEX Mesta_Proba ON Mesta (Mes_Proba);\n"));
    upisi(kIzmesano, QStringLiteral("Mes_Proba"));
    EXPECT_EQ(redom(QStringLiteral("Mes_Proba")), kMesta);
    EXPECT_EQ(uMemoriji(QStringLiteral("Mes_Proba")), kMesta);
    EXPECT_EQ(Sql::skalar(db(), QStringLiteral("SELECT count(*) FROM Mesta WHERE Mes_Proba = :n"),
                          {{QStringLiteral("n"), QStringLiteral("Ćuprija")}})
                  .toInt(),
              1);
    RecordSet rs = Sql::upit(db(), QStringLiteral("SELECT Mes_Proba, MES_NAZIV FROM Mesta"));
    EXPECT_EQ(rs.definicija(0).tip, AdoTip::adVarWChar);
    EXPECT_EQ(rs.definicija(0).velicina, 20);
    EXPECT_EQ(rs.definicija(1).velicina, 70);
}

// PostgreSQL: a login that owns its database and is no superuser creates the collation and the
// tables that use it.
TEST_F(SrpskiDb, VlasnikBazeBezSuperkorisnikaPraviKolaciju) {
    if (!jePostgres()) GTEST_SKIP() << "PostgreSQL";
    QString uloga = QStringLiteral("zorel_vlasnik_%1").arg(QCoreApplication::applicationPid());
    const QString baza = uloga + QStringLiteral("_baza");
    const QString admin = QStringLiteral("srpski_admin"), veza = QStringLiteral("srpski_vlasnik");
    QSqlDatabase a = modBaza::otvori(admin, postgresKonString(QStringLiteral("postgres")), false);
    // The tests' own login is such a login when it may not make roles: then it stands for itself.
    const bool praviUlogu =
        Sql::skalar(a, QStringLiteral("SELECT rolsuper OR rolcreaterole FROM pg_roles "
                                      "WHERE rolname = current_user"))
            .toBool();
    auto kraj = qScopeGuard([&] {
        modBaza::zatvori(veza);
        Sql::izvrsi(a, QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(baza));
        if (praviUlogu) Sql::izvrsi(a, QStringLiteral("DROP ROLE IF EXISTS %1").arg(uloga));
        a = QSqlDatabase();
        modBaza::zatvori(admin);
    });
    if (praviUlogu) {
        Sql::izvrsi(
            a,
            QStringLiteral("CREATE ROLE %1 LOGIN NOSUPERUSER NOCREATEDB NOCREATEROLE").arg(uloga));
        Sql::izvrsi(
            a, QStringLiteral("CREATE DATABASE %1 OWNER %2 TEMPLATE template0").arg(baza, uloga));
    } else {
        uloga = Sql::skalar(a, QStringLiteral("SELECT current_user")).toString();
        EXPECT_FALSE(
            Sql::skalar(
                a, QStringLiteral("SELECT rolsuper FROM pg_roles WHERE rolname = current_user"))
                .toBool());
        Sql::izvrsi(a, QStringLiteral("CREATE DATABASE %1 TEMPLATE template0").arg(baza));
    }
    KonekcioniString k = KonekcioniString::parsiraj(postgresKonString(baza));
    k.korisnik = uloga;
    QSqlDatabase v = modBaza::otvori(veza, k.tekst(), false);
    Srpski::napraviUBazi(v);
    Srpski::napraviUBazi(v);  // a second start finds it
    Shema::izvrsiDdl(v, QStringLiteral("CREATE TABLE Srpski_Proba (Sp_Naziv VARCHAR(20));\n"));
    for (const QString& n : kIzmesano)
        Sql::izvrsi(v, QStringLiteral("INSERT INTO Srpski_Proba (Sp_Naziv) VALUES (:n)"),
                    {{QStringLiteral("n"), n}});
    RecordSet rs =
        Sql::upit(v, QStringLiteral("SELECT Sp_Naziv FROM Srpski_Proba ORDER BY Sp_Naziv"));
    EXPECT_EQ(nazivi(rs, QStringLiteral("Sp_Naziv")), kMesta);
    v = QSqlDatabase();
}

// Another program on the program's file: the SQLite shell that loads the extension zorel_srpski
// checks the file and orders and compares the text columns as the program does; without the
// extension it can do neither.
class SrpskiLjuska : public test::BazaTest {
  protected:
    bool uFajlu() const override { return true; }
    void SetUp() override {
        BazaTest::SetUp();
        if (jePostgres()) GTEST_SKIP() << "samo SQLite";
        program_ = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
        if (program_.isEmpty()) GTEST_SKIP() << "sqlite3 nije instaliran";
    }
    struct Izlaz {
        int kod = -1;
        QStringList redovi;
        QString greska;
    };
    // The shell on the file, the statements one after another, stopping at the first error.
    Izlaz ljuska(bool saEkstenzijom, const QStringList& naredbe) {
        QStringList argumenti = {QStringLiteral("-batch"), QStringLiteral("-bail")};
        if (saEkstenzijom)
            argumenti << QStringLiteral("-cmd")
                      << QStringLiteral(".load '%1'").arg(QStringLiteral(ZOREL_SRPSKI_EKSTENZIJA));
        argumenti << QDir(folder()).filePath(QStringLiteral("zorel.db")) << naredbe;
        QProcess p;
        p.start(program_, argumenti);
        Izlaz r;
        if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit) return r;
        r.kod = p.exitCode();
        r.redovi = QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        r.greska = QString::fromUtf8(p.readAllStandardError());
        return r;
    }

  private:
    QString program_;
};

TEST_F(SrpskiLjuska, ProveravaIRedaKaoProgram) {
    // Every letter the alphabet adds to the Latin one, its digraphs, and names that differ in
    // letter case only; inserted scrambled, also into a column with an index.
    const QStringList imena = {
        QStringLiteral("Žarko"),   QStringLiteral("ljubiša"), QStringLiteral("Zoran"),
        QStringLiteral("Đorđe"),   QStringLiteral("Dušan"),   QStringLiteral("DŽEMAL"),
        QStringLiteral("Dragan"),  QStringLiteral("Ćirilo"),  QStringLiteral("čedomir"),
        QStringLiteral("Cvijeta"), QStringLiteral("Njegoš"),  QStringLiteral("Nikola"),
        QStringLiteral("Ljubica"), QStringLiteral("Lazar"),   QStringLiteral("Šćepan"),
        QStringLiteral("Stevan"),  QStringLiteral("Čedomir"), QStringLiteral("NIKOLA"),
        QStringLiteral("ćirilo"),  QStringLiteral("nj")};
    for (const QString& ime : imena) {
        Sql::izvrsi(db(), QStringLiteral("INSERT INTO Mesta (MES_NAZIV) VALUES (:n)"),
                    {{QStringLiteral("n"), ime}});
        Sql::izvrsi(db(),
                    QStringLiteral("INSERT INTO Grupe_Roba (Kom_Id, Grp_Naziv) VALUES (1, :n)"),
                    {{QStringLiteral("n"), ime}});
    }
    QStringList poAzbuci = imena;
    std::sort(poAzbuci.begin(), poAzbuci.end(),
              [](const QString& a, const QString& b) { return Srpski::poredi(a, b) < 0; });
    const QString redom = QStringLiteral("SELECT MES_NAZIV FROM Mesta ORDER BY MES_NAZIV");
    const QString doLj = QStringLiteral("SELECT count(*) FROM Mesta WHERE MES_NAZIV < 'Lj'");
    const QString grupe = QStringLiteral("SELECT Grp_Naziv FROM Grupe_Roba ORDER BY Grp_Naziv");
    RecordSet rs = Sql::upit(db(), redom);
    QStringList program;
    for (; !rs.Eof(); rs.MoveNext()) program << rs.value(0).toString();
    ASSERT_EQ(program, poAzbuci);
    const int manjih = Sql::skalar(db(), doLj).toInt();
    EXPECT_EQ(manjih, std::count_if(imena.begin(), imena.end(), [](const QString& n) {
                  return Srpski::poredi(n, QStringLiteral("Lj")) < 0;
              }));

    const Izlaz bez = ljuska(false, {QStringLiteral("PRAGMA integrity_check;")});
    EXPECT_NE(bez.kod, 0);
    EXPECT_TRUE(bez.greska.contains(QStringLiteral("no such collation sequence: SRPSKI")))
        << bez.greska.toStdString();

    const Izlaz sa = ljuska(
        true, {QStringLiteral("PRAGMA integrity_check;"), redom + u';', doLj + u';', grupe + u';'});
    ASSERT_EQ(sa.kod, 0) << sa.greska.toStdString();
    EXPECT_EQ(sa.redovi, QStringList{QStringLiteral("ok")} + poAzbuci +
                             QStringList{QString::number(manjih)} + poAzbuci);
}

}  // namespace
