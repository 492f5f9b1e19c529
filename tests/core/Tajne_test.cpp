#include "core/Tajne.h"

#include <gtest/gtest.h>

namespace zorel {
namespace {

struct Slucaj {
    const char* ulaz;
    const char* maskirano;
};

TEST(Tajne, MaskaLozinkeUSvimOblicima) {
    const Slucaj slucajevi[] = {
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
        {"postgresql://zorel:tajna@server:5432/baza", "postgresql://zorel:********@server:5432/baza"},
        {"postgresql://zorel@server/baza", "postgresql://zorel@server/baza"},
        {"", ""},
    };
    for (const Slucaj& s : slucajevi)
        EXPECT_EQ(Tajne::MaskirajLozinku(QString::fromUtf8(s.ulaz)), QString::fromUtf8(s.maskirano)) << s.ulaz;
}

TEST(Tajne, NepromenjenaMaskaVracaSacuvanuLozinku) {
    const QString sacuvano = QStringLiteral("Provider=PostgreSQL;Server=h;Password=\"ta;jna\";Database=d");
    const QString prikazano = Tajne::MaskirajLozinku(sacuvano);
    EXPECT_FALSE(prikazano.contains(QStringLiteral("jna")));
    // Unchanged: the stored text comes back whole; another server keeps the password.
    EXPECT_EQ(Tajne::VratiLozinku(prikazano, sacuvano), sacuvano);
    EXPECT_EQ(Tajne::VratiLozinku(QStringLiteral("Provider=PostgreSQL;Server=novi;Password=********;Database=d"),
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
    EXPECT_EQ(Tajne::Prikaz(QStringLiteral("KORISNICI"), QStringLiteral("Kor_Lozinka"), QStringLiteral("$argon2id$...")),
              QVariant(Tajne::kMaska));
    EXPECT_EQ(Tajne::Prikaz(QStringLiteral("Korisnici"), QStringLiteral("kor_bar_kod"), QStringLiteral("ab12")),
              QVariant(Tajne::kMaska));
    EXPECT_TRUE(Tajne::Prikaz(QStringLiteral("Korisnici"), QStringLiteral("Kor_Lozinka"), QVariant()).isNull());
    EXPECT_EQ(Tajne::Prikaz(QStringLiteral("Racunari"), QStringLiteral("Rac_ConnectionString"),
                            QStringLiteral("Server=h;Password=x"))
                  .toString(),
              QStringLiteral("Server=h;Password=********"));
    EXPECT_EQ(Tajne::Prikaz(QStringLiteral("Korisnici"), QStringLiteral("Kor_Ime"), QStringLiteral("Pera")).toString(),
              QStringLiteral("Pera"));
}

}  // namespace
}  // namespace zorel
