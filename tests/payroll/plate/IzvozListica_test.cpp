// "Izvoz listica u HTML" of the salary register against the loopback SMTP sink: the automatic
// export mails each slip written (recipient, subject, text with the run's month, the slip byte
// for byte), one by one with "Ne" and "Odustajem", a person without an address warned, an older
// slip removed and never sent while other files of the folder stay, two salaries of one JMBG
// sent once, a refused recipient counted as failed, a folder that cannot be made, and an empty
// list that does nothing.
#include "core/modOpsti.h"
#include "data/Sesija.h"
#include "payroll/plate/F_Plate_List.h"
#include "tests/payroll/krediti/Krediti.h"
#include "tests/support/SmtpPonor.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <optional>

using namespace zorel;

namespace {

#define S QStringLiteral

const QString kA = S("0101990710011"), kB = S("0202985710022"), kC = S("0303980710033");

class IzvozListicaDb : public test::KreditiDb {
  protected:
    void SetUp() override {
        KreditiDb::SetUp();
        ini_.emplace(sesija().strIniFile, dir.filePath(S("klijent.ini")));
        program_.emplace(sesija().strProgramPath, dir.filePath(S("Aplikacija")));
        folder = dir.filePath(S("Listici"));
        op = obracun(QDate(2011, 3, 1));
        const int radA = radnik("Perić", QDate(2010, 1, 1));
        const int radB = radnik("Babić", QDate(2010, 1, 1));
        const int radC = radnik("Žikić", QDate(2010, 1, 1));
        osoba(radA, kA, S("ana@firma.rs"));
        osoba(radB, kB, S("babic@firma.rs"));
        osoba(radC, kC, QVariant());
        const int pltA = plata(op, radA);
        element(plata(op, radB), "UKUPNA_NETO_ZARADA", 32109.87);
        element(plata(op, radC), "UKUPNA_NETO_ZARADA", 1000);
        // Net with cents, tax at 10.5 %, hours 3.333 at 99.99.
        element(pltA, "UKUPNA_NETO_ZARADA", 45678.91);
        element(pltA, "RADNIK_POREZ", 4796.29);
        element(pltA, "PO_VREMENU", 333.27, 3.333);
        Sql::izvrsi(db(),
                    S("UPDATE Stavke_Plata SET Splt_Procenat = 10.5 WHERE Plt_Id = :p AND Sop_Id "
                      "IN (SELECT Sop_Id FROM Shema_Obracuna_Plata WHERE Sop_Element = "
                      "'RADNIK_POREZ')"),
                    {{S("p"), pltA}});
    }
    void osoba(int radId, const QString& jmbg, const QVariant& email) {
        Sql::izvrsi(db(), S("UPDATE Fizicka_Lica SET Fl_JMBG = :j, Fl_Email = :e WHERE Fl_Id = :f"),
                    {{S("j"), jmbg}, {S("e"), email}, {S("f"), flRadnika(radId)}});
    }
    // "klijent.ini" with the folder and the sink; TLS off for the loopback.
    void podesi(const test::SmtpPonor& ponor, const QString& listici = {}) {
        QFile ini(dir.filePath(S("klijent.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[Plate]\r\nListici=" + (listici.isEmpty() ? folder : listici).toUtf8() +
                  "\r\nSMTP_Server=127.0.0.1\r\nSMTP_Port=" + QByteArray::number(ponor.port()) +
                  "\r\nSMTP_Posiljalac=plate@firma.rs\r\nSMTP_TLS=0\r\n");
    }
    // The export run on the register with these answers; the messages it showed.
    std::vector<test::ZabelezenaPoruka> izvezi(std::deque<int> odgovori) {
        F_Plate_List f;
        f.lngOpId = op;
        f.Show();
        EXPECT_EQ(f.brojRedova(), 3);
        poruke.poruke.clear();
        poruke.odgovori = std::move(odgovori);
        f.IzvozListicaUHTML();
        f.close();
        return poruke.poruke;
    }
    QByteArray listic(const QString& jmbg) {
        QFile f(QDir(folder).filePath(jmbg + S(".html")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QStringList primaoci(const test::SmtpPonor& p) {
        QStringList l;
        for (const test::PrimljenaPoruka& m : p.poruke()) l << m.za;
        return l;
    }
    QTemporaryDir dir;
    QString folder;
    std::optional<ZadrziVrednost<QString>> ini_, program_;
    int op = 0;
};

}  // namespace

// Automatic: every slip written; an older slip removed (other files stay) and not sent; the
// person without an address warned; the message as given with the slip attached byte for byte.
TEST_F(IzvozListicaDb, Automatski) {
    test::SmtpPonor ponor;
    podesi(ponor);
    QDir().mkpath(folder);
    for (const char* ime : {"0909909909099.html", "beleska.txt", "1234.html"}) {
        QFile f(QDir(folder).filePath(QString::fromLatin1(ime)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("staro");
    }
    const auto p = izvezi({modOpsti::IzlazNe, modOpsti::IzlazDa});
    ASSERT_EQ(p.size(), 4u);
    EXPECT_EQ(p[0].naslov, S("Listi}"));
    EXPECT_EQ(p[0].tekst, S("@elite li da se prika`u i doprinosi na teret poslodavca?"));
    EXPECT_EQ(p[1].tekst, S("@elite li da se prenos izvr{i POTPUNO AUTOMATSKI?"));
    EXPECT_EQ(p[2].tip, 2);
    EXPECT_EQ(p[2].naslov, S("Zarade"));
    EXPECT_EQ(p[2].tekst, S("Radnik @iki} Ana nema e-mail!!!"));
    EXPECT_EQ(p[3].naslov, S("Zarade"));
    EXPECT_EQ(p[3].tekst, S("Izvezeno listi}a: 3\nPoslato: 2\nBez e-mail adrese: 1\nNeuspelo: 0"));

    EXPECT_EQ(QDir(folder).entryList(QDir::Files),
              (QStringList{S("0101990710011.html"), S("0202985710022.html"),
                           S("0303980710033.html"), S("1234.html"), S("beleska.txt")}));
    const auto poslate = ponor.poruke();
    ASSERT_EQ(poslate.size(), 2u);
    EXPECT_EQ(primaoci(ponor), (QStringList{S("<ana@firma.rs>"), S("<babic@firma.rs>")}));
    const test::RastavljenaPoruka r = test::Rastavi(poslate[0].sirovo);
    EXPECT_EQ(poslate[0].od, S("<plate@firma.rs>"));
    EXPECT_EQ(r.naslov(), S("Zarada"));
    EXPECT_EQ(r.tekst(), S("Vas obracun zarada za mesec 01.03.2011"));
    EXPECT_EQ(r.imePriloga(), S("0101990710011.html"));
    const QByteArray a = listic(kA);
    EXPECT_TRUE(a.contains("45.678,91") || a.contains("45,678.91")) << a.left(200).constData();
    EXPECT_TRUE(a.contains("10,5") || a.contains("10.5"));
    EXPECT_EQ(r.prilog(), a);
}

// One by one: "Ne" leaves no file and sends nothing; "Odustajem" after two ends the export,
// the two written are sent and the one not reached is not written.
TEST_F(IzvozListicaDb, JedanPoJedanIOdustajem) {
    {
        test::SmtpPonor ponor;
        podesi(ponor);
        const auto p = izvezi({modOpsti::IzlazNe, modOpsti::IzlazNe, modOpsti::IzlazDa,
                               modOpsti::IzlazNe, modOpsti::IzlazDa});
        ASSERT_GE(p.size(), 5u);
        EXPECT_EQ(p[2].tip, 5);
        EXPECT_EQ(p[2].naslov, S("Izvoz listi}a."));
        EXPECT_EQ(p[2].tekst, S("Radnik: Peri} Ana ?"));
        EXPECT_EQ(p[3].tekst, S("Radnik: Babi} Ana ?"));
        EXPECT_EQ(p.back().tekst,
                  S("Izvezeno listi}a: 2\nPoslato: 1\nBez e-mail adrese: 1\nNeuspelo: 0"));
        EXPECT_EQ(primaoci(ponor), QStringList{S("<ana@firma.rs>")});
        EXPECT_TRUE(listic(kB).isEmpty());
    }
    {
        test::SmtpPonor ponor;
        podesi(ponor);
        const auto p = izvezi({modOpsti::IzlazNe, modOpsti::IzlazNe, modOpsti::IzlazDa,
                               modOpsti::IzlazDa, modOpsti::IzlazOdustajem});
        ASSERT_EQ(p.size(), 6u);
        EXPECT_EQ(p[4].tekst, S("Radnik: @iki} Ana ?"));
        EXPECT_EQ(p[5].tekst,
                  S("Izvezeno listi}a: 2\nPoslato: 2\nBez e-mail adrese: 0\nNeuspelo: 0"));
        EXPECT_EQ(primaoci(ponor), (QStringList{S("<ana@firma.rs>"), S("<babic@firma.rs>")}));
        // The slip of the earlier run was removed first.
        EXPECT_TRUE(listic(kC).isEmpty());
    }
}

// Two salaries of one JMBG write one file, sent once; a sink that refuses the recipient: each
// message counted as failed and named with its cause.
TEST_F(IzvozListicaDb, JedanJmbgIOdbijenPrimalac) {
    Sql::izvrsi(db(),
                S("UPDATE Fizicka_Lica SET Fl_JMBG = :a, Fl_Email = 'ana@firma.rs' WHERE "
                  "Fl_JMBG = :b"),
                {{S("a"), kA}, {S("b"), kB}});
    {
        test::SmtpPonor ponor;
        podesi(ponor);
        const auto p = izvezi({modOpsti::IzlazNe, modOpsti::IzlazDa});
        EXPECT_EQ(p.back().tekst,
                  S("Izvezeno listi}a: 2\nPoslato: 1\nBez e-mail adrese: 1\nNeuspelo: 0"));
        EXPECT_EQ(primaoci(ponor), QStringList{S("<ana@firma.rs>")});
    }
    test::SmtpPonor odbija({true, false});
    podesi(odbija);
    const auto p = izvezi({modOpsti::IzlazNe, modOpsti::IzlazDa});
    EXPECT_EQ(p.back().tip, 2);
    const QStringList redovi = p.back().tekst.split(u'\n');
    ASSERT_EQ(redovi.size(), 5);
    EXPECT_EQ(redovi[1], S("Poslato: 0"));
    EXPECT_EQ(redovi[3], S("Neuspelo: 1"));
    EXPECT_TRUE(redovi[4].startsWith(S("Radnik Peri} Ana (ana@firma.rs): ")))
        << redovi[4].toStdString();
    EXPECT_TRUE(odbija.poruke().empty());
}

// A folder that cannot be made: told at once, no question, nothing sent. An empty list: nothing.
TEST_F(IzvozListicaDb, FolderINemaRedova) {
    test::SmtpPonor ponor;
    QFile zauzeto(dir.filePath(S("fajl")));
    ASSERT_TRUE(zauzeto.open(QIODevice::WriteOnly));
    zauzeto.close();
    podesi(ponor, dir.filePath(S("fajl/Listici")));
    const auto p = izvezi({});
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].tekst,
              S("Folder za listi}e ne mo`e da se napravi: ") + dir.filePath(S("fajl/Listici")));
    EXPECT_TRUE(ponor.poruke().empty());

    F_Plate_List f;
    f.lngOpId = obracun(QDate(2011, 4, 1));
    poruke.odgovori = {modOpsti::IzlazNe};
    f.Show();
    ASSERT_EQ(f.brojRedova(), 0);
    poruke.poruke.clear();
    f.IzvozListicaUHTML();
    EXPECT_TRUE(poruke.poruke.empty());
    f.close();
}
