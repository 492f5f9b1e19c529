#include "core/Tajne.h"
#include "core/KonekcioniString.h"

#include <gtest/gtest.h>
#include <QStringList>
#include <QUrl>

#include <random>

namespace zorel {
namespace {

struct SlucajTajne {
    const char* ulaz;
    const char* maskirano;
};

TEST(Tajne, MaskaLozinkeUSvimOblicima) {
    const SlucajTajne slucajevi[] = {
        {"Provider=PostgreSQL;Server=h;User ID=u;Password=tajna;Database=d",
         "Provider=PostgreSQL;Server=h;User ID=u;Password=********;Database=d"},
        {"provider=sqloledb;PWD=abc;uid=sa", "provider=sqloledb;PWD=********;uid=sa"},
        {"Password = ta;jna\"x", "Password = ********;jna\"x"},
        {"Password=\"a;b\"\"c\";Server=h", "Password=********;Server=h"},
        {"Provider=Microsoft.Jet.OLEDB.4.0;Jet OLEDB:Database Password=pp;Data Source=a.mdb",
         "Provider=Microsoft.Jet.OLEDB.4.0;Jet OLEDB:Database Password=********;Data Source=a.mdb"},
        {"Password=sa tajna", "Password=********"},
        {"Provider=SQLite;Data Source=zorel.db", "Provider=SQLite;Data Source=zorel.db"},
        {"host=localhost port=5432 password=tajna dbname=zorel",
         "host=localhost port=5432 password=******** dbname=zorel"},
        {"host=h password = 'a b\\' c' user=u", "host=h password = ******** user=u"},
        {"postgresql://zorel:tajna@server:5432/baza",
         "postgresql://zorel:********@server:5432/baza"},
        {"postgresql://zorel@server/baza", "postgresql://zorel@server/baza"},
        // A ';' inside a quoted libpq value, or a bare one, is the password's.
        {"host=h password='a;b' dbname=d", "host=h password=******** dbname=d"},
        {"host=h password=a;b dbname=d", "host=h password=******** dbname=d"},
        // Text after a closing ADO quote belongs to the pair.
        {"Server=h;Password=\"ab\"cd;Database=d", "Server=h;Password=********;Database=d"},
        // URI: unencoded '/' or '@' in the password, the password as a query parameter, a URI
        // inside a message.
        {"postgresql://zorel:ta/jna@server/baza", "postgresql://zorel:********@server/baza"},
        {"postgres://zorel:a@b@server:5432/baza", "postgres://zorel:********@server:5432/baza"},
        {"postgresql://server/baza?user=u&password=tajna&sslmode=require",
         "postgresql://server/baza?user=u&password=********&sslmode=require"},
        {"Veza nije uspela: postgresql://u:tajna@h/d",
         "Veza nije uspela: postgresql://u:********@h/d"},
        // A quote inside a value (not its first letter) is a letter, as the connection reads
        // it; a quote that is never closed too.
        {"Provider=PostgreSQL;Server=a=\"b;Database=z;User ID=u;Password=Tajna123",
         "Provider=PostgreSQL;Server=a=\"b;Database=z;User ID=u;Password=********"},
        {"Server=a'b';Password=Tajna123", "Server=a'b';Password=********"},
        {"Server=\"a;Password=Tajna123", "Server=\"a;Password=********"},
        {"", ""},
    };
    for (const SlucajTajne& s : slucajevi) {
        const QString ulaz = QString::fromUtf8(s.ulaz);
        EXPECT_EQ(Tajne::MaskirajLozinku(ulaz), QString::fromUtf8(s.maskirano)) << s.ulaz;
        // What the connection takes for the password never shows.
        const QString lozinka = KonekcioniString::parsiraj(ulaz).lozinka;
        if (lozinka.size() >= 4) {
            EXPECT_FALSE(Tajne::MaskirajLozinku(ulaz).contains(lozinka)) << s.ulaz;
        }
    }
}

// Generated connection strings of every form, with passwords of awkward letters written as each
// form allows: none may show any of its password after masking.
TEST(Tajne, NasumicniKonStringoviNeOdajuLozinku) {
    std::mt19937 gen(26);
    const QString slova = QStringLiteral("aZ9 ;='\"\\@:/?#&%$-_.,()[]{}");
    const auto nasumicno = [&](int od, int doN) {
        return std::uniform_int_distribution<int>(od, doN)(gen);
    };
    int proba = 0;
    for (; proba < 3000; ++proba) {
        QString l;
        for (int i = nasumicno(0, 6); i > 0; --i) l += slova[nasumicno(0, int(slova.size()) - 1)];
        // A core that cannot stand anywhere else in the text.
        const QString jezgro = QStringLiteral("Qx%1Lz").arg(proba);
        l.insert(nasumicno(0, int(l.size())), jezgro);
        for (int i = nasumicno(0, 6); i > 0; --i) l += slova[nasumicno(0, int(slova.size()) - 1)];
        QString k;
        switch (nasumicno(0, 2)) {
            case 0: {  // ADO: quoted with the doubled quote
                QString v = l;
                v.replace(u'"', QStringLiteral("\"\""));
                const QString kljuc = QStringList{
                    QStringLiteral("Password"), QStringLiteral("PWD"), QStringLiteral("pwd"),
                    QStringLiteral("Jet OLEDB:Database Password")}[nasumicno(0, 3)];
                const QString par =
                    kljuc + (nasumicno(0, 1) ? QStringLiteral(" = ") : QStringLiteral("=")) +
                    QLatin1Char('"') + v + QLatin1Char('"');
                QStringList parovi{QStringLiteral("Provider=PostgreSQL"),
                                   QStringLiteral("Server=h"), QStringLiteral("User ID=u")};
                parovi.insert(nasumicno(0, 3), par);
                k = parovi.join(QLatin1Char(';'));
                break;
            }
            case 1: {  // libpq: single quotes, backslash escapes
                QString v = l;
                v.replace(QStringLiteral("\\"), QStringLiteral("\\\\"))
                    .replace(u'\'', QStringLiteral("\\'"));
                QStringList parovi{QStringLiteral("host=h"), QStringLiteral("port=5432"),
                                   QStringLiteral("dbname=d")};
                parovi.insert(nasumicno(0, 3),
                              QStringLiteral("password = '") + v + QLatin1Char('\''));
                k = parovi.join(QLatin1Char(' '));
                break;
            }
            default:  // URI: percent-encoded
                k = QStringLiteral("postgresql://u:") +
                    QString::fromLatin1(QUrl::toPercentEncoding(l)) +
                    QStringLiteral("@h:5432/d?sslmode=disable");
                break;
        }
        const QString m = Tajne::MaskirajLozinku(k);
        // Neither end of the core: a mask that stops inside the password shows one of them.
        ASSERT_FALSE(m.contains(QStringLiteral("Qx")) || m.contains(QStringLiteral("Lz")))
            << k.toStdString() << " -> " << m.toStdString();
        ASSERT_TRUE(m.contains(Tajne::kMaska)) << k.toStdString();
    }
}

TEST(Tajne, NepromenjenaMaskaVracaSacuvanuLozinku) {
    const QString sacuvano =
        QStringLiteral("Provider=PostgreSQL;Server=h;Password=\"ta;jna\";Database=d");
    const QString prikazano = Tajne::MaskirajLozinku(sacuvano);
    EXPECT_FALSE(prikazano.contains(QStringLiteral("jna")));
    // Unchanged: the stored text comes back whole; another server keeps the password.
    EXPECT_EQ(Tajne::VratiLozinku(prikazano, sacuvano), sacuvano);
    EXPECT_EQ(Tajne::VratiLozinku(
                  QStringLiteral("Provider=PostgreSQL;Server=novi;Password=********;Database=d"),
                  sacuvano),
              QStringLiteral("Provider=PostgreSQL;Server=novi;Password=\"ta;jna\";Database=d"));
    // A typed password is kept as typed.
    EXPECT_EQ(Tajne::VratiLozinku(QStringLiteral("Server=h;Password=nova"), sacuvano),
              QStringLiteral("Server=h;Password=nova"));
    // libpq both ways.
    const QString pq = QStringLiteral("host=h password=tajna dbname=d");
    EXPECT_EQ(Tajne::VratiLozinku(Tajne::MaskirajLozinku(pq), pq), pq);
}

TEST(Tajne, TajneKoloneSeMaskiraju) {
    EXPECT_EQ(Tajne::Prikaz(QStringLiteral("KORISNICI"), QStringLiteral("Kor_Lozinka"),
                            QStringLiteral("$argon2id$...")),
              QVariant(Tajne::kMaska));
    EXPECT_EQ(Tajne::Prikaz(QStringLiteral("Korisnici"), QStringLiteral("kor_bar_kod"),
                            QStringLiteral("ab12")),
              QVariant(Tajne::kMaska));
    EXPECT_TRUE(
        Tajne::Prikaz(QStringLiteral("Korisnici"), QStringLiteral("Kor_Lozinka"), QVariant())
            .isNull());
    EXPECT_EQ(Tajne::Prikaz(QStringLiteral("Racunari"), QStringLiteral("Rac_ConnectionString"),
                            QStringLiteral("Server=h;Password=x"))
                  .toString(),
              QStringLiteral("Server=h;Password=********"));
    EXPECT_EQ(Tajne::Prikaz(QStringLiteral("Korisnici"), QStringLiteral("Kor_Ime"),
                            QStringLiteral("Pera"))
                  .toString(),
              QStringLiteral("Pera"));
}

}  // namespace
}  // namespace zorel
