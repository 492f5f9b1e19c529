// Incoming invoices through exchange files: an invoice written and read back as a new one
// (supplier and article found, not made twice), a supplier's outgoing invoice read as an
// incoming one, and the register ignoring a chosen file whose name does not end in mdb.
#include "core/Modalno.h"
#include "core/modMetod.h"
#include "data/Greska.h"
#include "data/RecordSet.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "exchange/AccessFajl.h"
#include "exchange/clsIzvoz.h"
#include "exchange/clsUvoz.h"
#include "purchasing/RazmenaUR.h"
#include "purchasing/ulazne/F_Ur_Lista.h"
#include "sales/izlazne/clsSir.h"
#include "sales/izlazne/clsZir.h"
#include "stock/kartica/OtvaranjeDokumenta.h"
#include "tests/stock/nivelacije/Lager.h"
#include "tests/support/TestRukovalac.h"
#include "ui/dijalozi/Izbori.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QFileInfo>
#include "data/Tekst.h"

using namespace zorel;

namespace {

class UlazniRacunAccessDb : public test::LagerDb {
  protected:
    void SetUp() override {
        LagerDb::SetUp();
        staroAccess = sesija().strAccessPath;
        sesija().strAccessPath = folder() + s("/");
        dobavljac =
            id(s("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv, Pl_PIB) VALUES ('D1', "
                 "'Dobavljac', '202') RETURNING Pl_Id"));
        artikal = roba(s("A1"), 3, 100);
        zur = id(s("INSERT INTO Zu_Rac (Kom_Id, Pl_Id, Zlg_Id, Zur_Red_Br, Zur_Br_Dok, Zur_Datum, "
                   "Zur_Datum_Knjizenja, Zur_Proknjizeno, Zur_Vrednost) VALUES (1, :p, :z, 5, "
                   "'F-9', :d, :d, -1, 360) RETURNING Zur_Id"),
                 {{s("p"), dobavljac}, {s("z"), lager}, {s("d"), QDate(2026, 6, 1).startOfDay()}});
        for (double kol : {1.0, 2.0})
            Sql::izvrsi(db(),
                        s("INSERT INTO Su_Rac (Zur_Id, Rob_Id, Por_Id, Sur_Red_Br, Sur_Kolicina, "
                          "Sur_Nab_Cen, Sur_Neto_Cen, Sur_Prod_Cen) VALUES (:z, :r, 3, :k, :k, "
                          "100, 100, 150)"),
                        {{s("z"), zur}, {s("r"), artikal}, {s("k"), kol}});
    }
    void TearDown() override {
        Modalno::postaviRukovaoca({});
        sesija().strAccessPath = staroAccess;
        LagerDb::TearDown();
    }
    int broj(const QString& sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), sql, v).toInt();
    }
    // The exchange file changed by a statement run in it.
    static void uFajlu(const QString& fajl, const QString& sql, const Sql::Vezivanja& v = {}) {
        access::Veza veza;
        veza.Otvori(fajl);
        Sql::izvrsi(veza.db(), sql, v);
    }
    int redBr(int zurId) {
        return broj(s("SELECT Zur_Red_Br FROM Zu_Rac WHERE Zur_Id = :z"), {{s("z"), zurId}});
    }
    // A supplier's outgoing invoice with one line, written to its exchange file.
    QString izlazniFajl(int redBr, const char* brDok, const QDate& datum, double kolicina,
                        double cena, double rabat = 0) {
        clsZir z;
        z.PostaviInicijalneVrednosti(false);
        z.lngZlgId = lager;
        z.lngPlId = dobavljac;
        z.lngRedBr = redBr;
        z.strBrdok = s(brDok);
        z.datDatum = datum.startOfDay();
        const int zir = z.Dodaj();
        clsSir st;
        st.PostaviInicijalneVrednosti(zir);
        st.lngRobId = artikal;
        st.lngPorId = 3;
        st.dblKolicina = kolicina;
        st.dblCena = cena;
        st.dblRabat = rabat;
        EXPECT_GT(st.Dodaj(zir), 0);
        return clsIzvoz().Access_IzveziIzlazniRacun(zir);
    }
    // The supplier's outgoing-invoice file read here; its buyer is not this firm, so on the
    // user's word.
    static int uveziIzlazni(const QString& fajl) {
        clsUvoz u;
        u.blnPotvrdjeno = true;
        return u.Access_UveziIzlazniRacun(fajl, 0);
    }
    // The counts of what an import writes.
    QString stanje() {
        QStringList l;
        for (const char* t : {"Zu_Rac", "Su_Rac", "Pravna_Lica", "Roba", "UR_Troskovi"})
            l << QString::number(broj(s("SELECT COUNT(*) FROM ") + s(t)));
        return l.join(u'/');
    }
    QString staroAccess;
    int dobavljac = 0, artikal = 0, zur = 0;
};

TEST_F(UlazniRacunAccessDb, IzvozIUvoz) {
    const QString fajl = clsIzvoz().Access_IzveziUlazniRacun(zur);
    EXPECT_EQ(QFileInfo(fajl).fileName(), s("Ulazni_Racun_5.mdb"));
    const int robe = broj(s("SELECT COUNT(*) FROM Roba"));
    const int partneri = broj(s("SELECT COUNT(*) FROM Pravna_Lica"));
    const int novi = clsUvoz().Access_UveziUlazniRacun(fajl, 1);
    ASSERT_GT(novi, zur);
    EXPECT_EQ(broj(s("SELECT COUNT(*) FROM Roba")), robe);
    EXPECT_EQ(broj(s("SELECT COUNT(*) FROM Pravna_Lica")), partneri);
    RecordSet z = Sql::upit(db(),
                            s("SELECT Pl_Id, Zlg_Id, Zur_Br_Dok, Zur_Proknjizeno, Zur_Red_Br "
                              "FROM Zu_Rac WHERE Zur_Id = :z"),
                            {{s("z"), novi}});
    EXPECT_EQ(z.value(0).toInt(), dobavljac);
    EXPECT_EQ(z.value(1).toInt(), lager);
    EXPECT_EQ(z.value(2).toString(), s("F-9"));
    EXPECT_EQ(z.value(3).toInt(), 0);  // unposted
    EXPECT_EQ(z.value(4).toInt(), 6);  // the sender's 5 is taken here: the next one
    EXPECT_EQ(broj(s("SELECT COUNT(*) FROM Su_Rac WHERE Zur_Id = :z AND Rob_Id = :r"),
                   {{s("z"), novi}, {s("r"), artikal}}),
              2);
    // A location ordinal without a location: nothing written.
    const int racuna = broj(s("SELECT COUNT(*) FROM Zu_Rac"));
    EXPECT_THROW(clsUvoz().Access_UveziUlazniRacun(fajl, 77), std::exception);
    EXPECT_EQ(broj(s("SELECT COUNT(*) FROM Zu_Rac")), racuna);
}

// A natural-person supplier travels with the invoice: found here by JMBG (or by name), and
// written when this database lacks it.
TEST_F(UlazniRacunAccessDb, FizickoLiceDobavljac) {
    const int fl =
        id(s("INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME, Fl_JMBG) VALUES "
             "('Petrovic', 'Ana', '0101990710001') RETURNING Fl_Id"));
    Sql::izvrsi(db(), s("UPDATE Zu_Rac SET Pl_Id = NULL, Fl_Id = :f WHERE Zur_Id = :z"),
                {{s("f"), fl}, {s("z"), zur}});
    const QString fajl = clsIzvoz().Access_IzveziUlazniRacun(zur);
    const auto uvezi = [&] {
        const int novi = clsUvoz().Access_UveziUlazniRacun(fajl, 1);
        EXPECT_GT(novi, 0);
        return Sql::upit(db(), s("SELECT Pl_Id, Fl_Id FROM Zu_Rac WHERE Zur_Id = :z"),
                         {{s("z"), novi}});
    };
    RecordSet z = uvezi();
    EXPECT_TRUE(z.value(0).isNull());
    EXPECT_EQ(z.value(1).toInt(), fl);
    EXPECT_EQ(broj(s("SELECT COUNT(*) FROM Fizicka_Lica")), 1);
    // Unknown here: written anew, with its name and JMBG.
    Sql::izvrsi(db(), s("UPDATE Zu_Rac SET Fl_Id = NULL"));
    Sql::izvrsi(db(), s("DELETE FROM Fizicka_Lica"));
    z = uvezi();
    const int novo = z.value(1).toInt();
    ASSERT_GT(novo, 0);
    EXPECT_EQ(broj(s("SELECT COUNT(*) FROM Fizicka_Lica WHERE Fl_Id = :f AND FL_PREZIME = "
                     "'Petrovic' AND Fl_JMBG = '0101990710001'"),
                   {{s("f"), novo}}),
              1);
}

TEST_F(UlazniRacunAccessDb, IzlazniRacunDobavljaca) {
    // The issuing firm is known here by its tax number.
    Sql::izvrsi(db(), s("UPDATE Pravna_Lica SET Pl_PIB = '100' WHERE Pl_Id = (SELECT Pl_Id FROM "
                        "Komitenti WHERE Kom_Id = 1)"));
    const QString fajl = izlazniFajl(8, "IR-8", QDate(2026, 6, 10), 4, 50, 10);
    const int novi = uveziIzlazni(fajl);
    ASSERT_GT(novi, 0);
    RecordSet r = Sql::upit(db(),
                            s("SELECT z.Pl_Id, z.Zur_Br_Dok, s.Sur_Kolicina, s.Sur_Nab_Cen, "
                              "s.Sur_Neto_Cen FROM Zu_Rac z JOIN Su_Rac s ON s.Zur_Id = "
                              "z.Zur_Id WHERE z.Zur_Id = :z"),
                            {{s("z"), novi}});
    ASSERT_FALSE(r.Eof());
    // The issuing firm's legal person is the supplier.
    EXPECT_EQ(r.value(0).toInt(), broj(s("SELECT Pl_Id FROM Komitenti WHERE Kom_Id = 1")));
    EXPECT_EQ(r.value(1).toString(), s("IR-8"));
    EXPECT_DOUBLE_EQ(r.value(2).toDouble(), 4);
    EXPECT_DOUBLE_EQ(r.value(3).toDouble(), 50);
    EXPECT_DOUBLE_EQ(r.value(4).toDouble(), 45);
}

TEST_F(UlazniRacunAccessDb, SamoMdbFajl) {
    int uvoza = 0;
    const RazmenaUR::Usluge stare = RazmenaUR::usluge();
    RazmenaUR::postavi({.uveziUlazniRacun = [&](const QString&, int) { return ++uvoza; },
                        .uveziIzlazniRacun = [&](const QString&, int) { return ++uvoza; }});
    QString izabran;
    int sur = broj(s("SELECT MIN(Sur_Id) FROM Su_Rac"));
    Modalno::postaviRukovaoca([&](QObject* f) {
        if (f->objectName() == s("Izb_Fajla")) izbori::fajla().Path = izabran;
        return 0;
    });
    ASSERT_TRUE(OtvaranjeDokumenta::Otvori(s("UR"), sur));
    auto* f = qobject_cast<F_Ur_Lista*>(modMetod::OtvorenaForma(s("F_Ur_Lista")));
    ASSERT_NE(f, nullptr);
    for (const char* ime : {"racun.txt", "", "racun.mdbx"}) {
        izabran = s(ime);
        f->UvozIzAccessa(false);
    }
    EXPECT_EQ(uvoza, 0);
    izabran = s("racun.MDB");
    f->UvozIzAccessa(true);
    izabran = s("racun.mdb");
    f->UvozIzAccessa(false);
    EXPECT_EQ(uvoza, 2);
    // A refused file is told with its reason; nothing leaves the command.
    RazmenaUR::postavi({.uveziUlazniRacun = [](const QString&, int) -> int {
        throw Greska(s("Uvoz"), s("Red 2: neispravan broj u polju koli~ina: inf"));
    }});
    {
        test::TestRukovalac poruke;
        EXPECT_NO_THROW(f->UvozIzAccessa(false));
        ASSERT_EQ(poruke.poruke.size(), 1u);
        EXPECT_EQ(poruke.poruke[0].tekst, s("Red 2: neispravan broj u polju koli~ina: inf"));
    }
    f->close();
    RazmenaUR::postavi(stare);
}

// An imported invoice keeps the sender's ordinal where its year's series has it free, else takes
// the next one; the lines keep their cents.
TEST_F(UlazniRacunAccessDb, UvezeniRacuniZadrzavajuRedniBroj) {
    Sql::izvrsi(db(),
                s("UPDATE Su_Rac SET Sur_Kolicina = Sur_Kolicina + 0.25, Sur_Nab_Cen = 100.35, "
                  "Sur_Neto_Cen = 100.35"));
    const QString fajl = clsIzvoz().Access_IzveziUlazniRacun(zur);
    uFajlu(fajl, s("UPDATE Zu_Rac SET Zur_Datum = :d, Zur_Datum_Knjizenja = :d"),
           {{s("d"), QDate(2025, 11, 3).startOfDay()}});
    const int a = clsUvoz().Access_UveziUlazniRacun(fajl, 1);
    const int b = clsUvoz().Access_UveziUlazniRacun(fajl, 1);
    EXPECT_EQ(redBr(a), 5);
    EXPECT_EQ(redBr(b), 6);
    RecordSet st = Sql::upit(db(),
                             s("SELECT Sur_Kolicina, Sur_Nab_Cen FROM Su_Rac WHERE Zur_Id = :z "
                               "ORDER BY Sur_Red_Br"),
                             {{s("z"), b}});
    ASSERT_EQ(st.RecordCount(), 2);
    EXPECT_NEAR(st.value(0).toDouble(), 1.25, 1e-9);
    EXPECT_NEAR(st.value(1).toDouble(), 100.35, 1e-9);
    // A file of this year: its 5 is this year's invoice, so the next one.
    uFajlu(fajl, s("UPDATE Zu_Rac SET Zur_Datum = :d, Zur_Datum_Knjizenja = :d"),
           {{s("d"), QDate(2026, 3, 1).startOfDay()}});
    EXPECT_EQ(redBr(clsUvoz().Access_UveziUlazniRacun(fajl, 1)), 6);

    // A supplier's outgoing invoice of last year, read twice: posted today, so this year's
    // next ordinals.
    const QString izlazni = izlazniFajl(8, "IR-8", QDate(2025, 12, 20), 1, 10);
    const int c = uveziIzlazni(izlazni);
    const int d = uveziIzlazni(izlazni);
    EXPECT_EQ(redBr(c), 7);
    EXPECT_EQ(redBr(d), 8);
}

// A line with an infinite or negative quantity, a negative price or a discount over 100, and a
// header with an infinite value, refuse the whole file naming the line: no invoice, line,
// supplier or article is written. A sound file's texts lose their control characters.
TEST_F(UlazniRacunAccessDb, LosBrojNistaNeUpisuje) {
    const struct {
        const char* sql;
        const char* poruka;
    } slucajevi[] = {
        {"UPDATE Su_Rac SET Sur_Kolicina = 9e999 WHERE Sur_Red_Br = 2",
         "Red 2: neispravan broj u polju koli~ina: inf"},
        {"UPDATE Su_Rac SET Sur_Kolicina = -5 WHERE Sur_Red_Br = 2",
         "Red 2: neispravan broj u polju koli~ina: -5 (ne sme biti negativan)"},
        {"UPDATE Su_Rac SET Sur_Nab_Cen = -100.5 WHERE Sur_Red_Br = 2",
         "Red 2: neispravan broj u polju cena: -100.5 (ne sme biti negativan)"},
        {"UPDATE Su_Rac SET Sur_Rabat = 150 WHERE Sur_Red_Br = 1",
         "Red 1: neispravan broj u polju rabat: 150 (mora biti od 0 do 100)"},
        {"UPDATE Zu_Rac SET Zur_Vrednost = -9e999",
         "Zaglavlje: neispravan broj u polju Zur_Vrednost: -inf"},
        // A text in a numeric column is no 0.
        {"UPDATE Su_Rac SET Sur_Kolicina = 'x' WHERE Sur_Red_Br = 2",
         "Red 2: neispravan broj u polju koli~ina: x"},
        {"UPDATE Zu_Rac SET Zur_Vrednost = '12x'",
         "Zaglavlje: neispravan broj u polju Zur_Vrednost: 12x"},
    };
    const QString pre = stanje();
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.sql);
        const QString fajl = clsIzvoz().Access_IzveziUlazniRacun(zur);
        // A supplier and an article this database lacks, made on the way.
        uFajlu(fajl, s("UPDATE Pravna_Lica SET Pl_PIB = '909', Pl_Sifra = 'D9', Pl_Naziv = 'Novi' "
                       "|| char(1) || "
                       "' dobavljac'"));
        uFajlu(fajl, s("UPDATE Roba SET Rob_Sifra = 'N1', Rob_NAZIV = 'Nova' || char(9) || "
                       "'roba'"));
        uFajlu(fajl, s(c.sql));
        QString opis;
        try {
            clsUvoz().Access_UveziUlazniRacun(fajl, 1);
        } catch (const Greska& e) {
            opis = e.opis();
        }
        EXPECT_EQ(opis.compare(s(c.poruka), Qt::CaseInsensitive), 0) << opis.toStdString();
        EXPECT_EQ(stanje(), pre);
        QFile::remove(fajl);  // made again for the next case
    }
    const QString fajl = clsIzvoz().Access_IzveziUlazniRacun(zur);
    uFajlu(
        fajl,
        s("UPDATE Pravna_Lica SET Pl_PIB = '909', Pl_Sifra = 'D9', Pl_Naziv = 'Novi' || char(1) || "
          "' dobavljac'"));
    uFajlu(fajl, s("UPDATE Roba SET Rob_Sifra = 'N1', Rob_NAZIV = 'Nova' || char(9) || 'roba'"));
    const int novi = clsUvoz().Access_UveziUlazniRacun(fajl, 1);
    ASSERT_GT(novi, 0);
    EXPECT_EQ(Sql::skalar(db(),
                          s("SELECT p.Pl_Naziv FROM Pravna_Lica p JOIN Zu_Rac z ON z.Pl_Id "
                            "= p.Pl_Id WHERE z.Zur_Id = :z"),
                          {{s("z"), novi}})
                  .toString(),
              s("Novi dobavljac"));
    EXPECT_EQ(Sql::skalar(db(), s("SELECT Rob_NAZIV FROM Roba WHERE Rob_Sifra = 'N1'")).toString(),
              s("Nova roba"));

    // The supplier's outgoing-invoice file: an infinite quantity of its only line.
    const QString izlazni = izlazniFajl(9, "IR-9", QDate(2026, 6, 10), 2.5, 40.1);
    uFajlu(izlazni, s("UPDATE Si_Rac SET Sir_Kolicina = 9e999"));
    const QString posle = stanje();
    try {
        uveziIzlazni(izlazni);
        ADD_FAILURE() << "accepted";
    } catch (const Greska& e) {
        EXPECT_EQ(e.opis(), s("Red 1: neispravan broj u polju koli~ina: inf"));
    }
    EXPECT_EQ(stanje(), posle);
}

}  // namespace
