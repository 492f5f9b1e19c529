// The Word and Excel folders of a test: temporary folders with "Prazan.doc" and "Prazan.xls",
// set as the session's folders; the clock on a fixed day; the activity log on for the three
// tables; a fake opener that records what it opens.
#pragma once
#include "core/Sat.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"
#include "ui/office/Otvarac.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <vector>

namespace zorel::test {

class OfficeOkruzenje : public BazaTest {
  protected:
    static inline const QDate kDanas{2024, 3, 15};

    void SetUp() override {
        BazaTest::SetUp();
        QDir(folder()).mkpath(QStringLiteral("Word"));
        QDir(folder()).mkpath(QStringLiteral("Excel"));
        word = folder() + QStringLiteral("/Word/");
        excel = folder() + QStringLiteral("/Excel/");
        pisi(word + QStringLiteral("Prazan.doc"), "prazan doc");
        pisi(excel + QStringLiteral("Prazan.xls"), "prazan xls");
        Sesija& s = sesija();
        s.strWordPath = word;
        s.strExcelPath = excel;
        s.lngKorId = 1;
        s.lngKomId = 1;
        s.blnKorisnickeAktivnosti = true;
        Sql::izvrsi(db(), QStringLiteral(
                              "UPDATE Tabele SET Tab_Dodaj = -1, Tab_Izmeni = -1, Tab_Brisi = -1 "
                              "WHERE Tab_Naziv IN ('Word_Tmpl', 'Word_Dok', 'Excel_Dok')"));
        Sat::postavi([] { return QDateTime(kDanas, QTime(10, 0)); });
        Otvarac::postavi([this](const QString& p) { otvoreni.push_back(p); });
    }
    void TearDown() override {
        Otvarac::postavi({});
        Sat::postavi({});
        Sesija& s = sesija();
        s.strWordPath = s.strExcelPath = QStringLiteral("?");
        s.lngKorId = s.lngKomId = 0;
        s.blnKorisnickeAktivnosti = false;
        BazaTest::TearDown();
    }

    static void pisi(const QString& put, const QByteArray& sadrzaj) {
        QFile f(put);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << put.toStdString();
        f.write(sadrzaj);
    }
    static QByteArray sadrzaj(const QString& put) {
        QFile f(put);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<nema>");
    }
    int broj(const QString& sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), sql, v).toInt();
    }
    QVariant vrednost(const QString& sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), sql, v);
    }
    // Activity rows of a table, of one kind.
    int aktivnosti(const QString& tabela, int vrsta) {
        return broj(
            QStringLiteral(
                "SELECT Count(*) FROM Korisnicke_Aktivnosti WHERE Ka_Tabela = :t AND Tka_Id = :v"),
            {{QStringLiteral("t"), tabela}, {QStringLiteral("v"), vrsta}});
    }
    // The file names of a folder, "Prazan" ones included.
    static QStringList fajlovi(const QString& put) {
        return QDir(put).entryList(QDir::Files, QDir::Name);
    }

    QString word, excel;
    std::vector<QString> otvoreni;
    TestRukovalac poruke;
};

}  // namespace zorel::test
