// The firm's name and address above every list, and the legal footer, from the seeded firm 1.
#include "data/Dijalekt.h"
#include "data/Sesija.h"
#include "tests/support/BazaTest.h"
#include "ui/report/StranicaModel.h"
#include "ui/report/modStampa.h"

#include <QSqlError>
#include <QSqlQuery>

namespace zorel {
namespace {

// Checks two texts that modStampa takes from the database: the firm's name and address on a
// printed list, and the footer string kept in modStampa::strPodnozjeFirme. Each test first writes
// firm 1 through izvrsi, then calls the print code and compares the result. SetUp selects that
// firm in the session and adds the subkind rows that the footer cases refer to.
class ZaglavljeFirmeDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        sesija().lngKomId = 1;
        // The subkinds the cases use; 3 is the limited company the footer is for.
        for (int vpr : {2, 3})
            izvrsi(QStringLiteral(
                       "INSERT INTO Podvrste_Pravnih_Lica (Vpr_Id, Vpr_NAZIV) VALUES (?, ?)"),
                   {vpr, QStringLiteral("Podvrsta %1").arg(vpr)});
        // The rows above were given explicit ids, so the table's identity is realigned only after
        // they are in.
        Dijalekt::uskladiIdentitet(db(), QStringLiteral("Podvrste_Pravnih_Lica"),
                                   QStringLiteral("Vpr_Id"));
    }

    // Values bind by position, one per question mark, in list order. A failed assertion ends only
    // this helper, with the driver's message, not the calling test.
    void izvrsi(const QString& sql, const QVariantList& vrednosti = {}) {
        QSqlQuery q(db());
        ASSERT_TRUE(q.prepare(sql)) << q.lastError().text().toStdString();
        for (const QVariant& v : vrednosti) q.addBindValue(v);
        ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    }

    // Null variants clear the columns they are bound to. Owners are replaced, not added to, so
    // each case has exactly vlasnika rows, numbered from 1.
    void postaviFirmu(const QVariant& ulog, int vpr, int vlasnika, const QVariant& datum,
                      const QVariant& broj) {
        izvrsi(
            QStringLiteral("UPDATE Pravna_Lica SET Pl_Osnivacki_Ulog = ?, Vpr_Id = ?, "
                           "Pl_Datum_Registracije = ?, Pl_Broj_Registracije = ? WHERE Pl_Id = 1"),
            {ulog, vpr, datum, broj});
        izvrsi(QStringLiteral("DELETE FROM Vlasnici WHERE Pl_Id = 1"));
        for (int i = 1; i <= vlasnika; ++i)
            izvrsi(QStringLiteral("INSERT INTO Vlasnici (Pl_Id, Vl_Red_Br) VALUES (1, ?)"), {i});
    }
};

TEST_F(ZaglavljeFirmeDb, NazivIAdresaNaListi) {
    izvrsi(QStringLiteral("INSERT INTO Mesta (MES_NAZIV, Mes_Postanski_Broj) VALUES (?, ?)"),
           {QString::fromUtf8("Čačak"), QStringLiteral("32000")});
    // MAX picks the town inserted just above, which relies on ids growing.
    izvrsi(QStringLiteral("UPDATE Pravna_Lica SET Pl_Naziv = ?, Pl_Adresa = ?, "
                          "Mes_Id = (SELECT MAX(Mes_Id) FROM Mesta) WHERE Pl_Id = 1"),
           {QString::fromUtf8("Moja firma Šabac"), QStringLiteral("Bulevar 1")});
    RecordSet rs = RecordSet::napravi({{QStringLiteral("A"), AdoTip::adVarWChar, 10}});
    rs.dodajRed({QStringLiteral("x")});
    rs.zavrsiUcitavanje();
    modRs::KolonaGrida k;
    k.polje = QStringLiteral("A");
    const auto m = modStampa::NapraviListu(rs, {k}, {});
    const auto s = m->stranica(0);
    EXPECT_EQ(s->prva(QStringLiteral("txtNaziv"))->tekst, QString::fromUtf8("Moja firma Šabac"));
    EXPECT_EQ(s->prva(QStringLiteral("txtAdresa"))->tekst,
              QString::fromUtf8("Bulevar 1, 32000 Čačak"));
}

TEST_F(ZaglavljeFirmeDb, PodnozjeFirme) {
    const QString doo = QStringLiteral("Dru{tvo sa ograni~enom odgovorno{}u, ");
    const QString jednoclano = QStringLiteral("Jedno~lano dru{tvo sa ograni~enom odgovorno{}u ");
    const QString reg = QStringLiteral(" registrovano u Agenciji za privredne registre ");
    const QString kapital = QStringLiteral(", sa upla}enim i upisanim osniva~kim kapitalom ");
    const QDateTime datum(QDate(2015, 5, 14), QTime(0, 0));
    // Stake, subkind and owner count choose the text: one owner gives the single-member wording,
    // two or none the plain one. Another subkind, or a stake of zero or null, gives an empty
    // footer. Missing registration data leaves gaps but keeps the wording.
    const struct {
        QVariant ulog;
        int vpr;
        int vlasnika;
        QVariant datum;
        QVariant broj;
        QString podnozje;
    } slucajevi[] = {
        {100000.5, 3, 2, datum, QStringLiteral("BD 123"),
         doo + reg + "14.05.2015, br. reg. BD 123" + kapital + "100.000,50 EUR"},
        {500.0, 3, 1, datum, QStringLiteral("7"),
         jednoclano + reg + "14.05.2015, br. reg. 7" + kapital + "500,00 EUR"},
        {500.0, 3, 0, QVariant(), QVariant(), doo + reg + ", br. reg. " + kapital + "500,00 EUR"},
        {500.0, 2, 1, datum, QStringLiteral("7"), QString()},
        {0.0, 3, 1, datum, QStringLiteral("7"), QString()},
        {QVariant(), 3, 1, datum, QStringLiteral("7"), QString()},
    };
    for (const auto& s : slucajevi) {
        postaviFirmu(s.ulog, s.vpr, s.vlasnika, s.datum, s.broj);
        // A stale value shows that the cases without a footer really clear the string.
        modStampa::strPodnozjeFirme = QStringLiteral("staro");
        modStampa::PostaviPodnozjeFirme();
        EXPECT_EQ(modStampa::strPodnozjeFirme, s.podnozje) << s.ulog.toString().toStdString();
    }
}

}  // namespace
}  // namespace zorel
