// The Halkom statement files: pairing, fields by position, and the whole dialogue of the import
// answered through the message and modal handlers.
#include "finance/izvodi/UvozIzvoda.h"
#include "core/Cp1250.h"
#include "core/Modalno.h"
#include "masterdata/osobe/F_PLFL_Izbor.h"
#include "masterdata/partneri/F_PL_Izbor.h"
#include "tests/finance/PodaciUplata.h"
#include "ui/dijalozi/Izbori.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <deque>

using namespace zorel;
using namespace zorel::izvodi;

namespace {

QString razmak(int n) { return QString(n, QLatin1Char(' ')); }

// An items line with its fields at their positions.
QString stavkaFajla(const QString& racun, const QString& smer, const QString& iznos,
                    const QString& napomena, const QString& naziv) {
    QString l = racun.leftJustified(18).left(18) + smer.leftJustified(2).left(2) + razmak(70) +
                iznos.rightJustified(15).left(15) + razmak(54) +
                napomena.leftJustified(36).left(36) + razmak(10) + naziv.leftJustified(35);
    return l;
}
QString zaglavljeFajla(const QString& racun, const QString& datum, const QString& broj) {
    return QStringLiteral("  ") + racun + datum + razmak(116) + broj;
}

TEST(UvozIzvodaFajlovi, Uparivanje) {
    const struct {
        const char *izabran, *zaglavlje, *stavke;
    } slucajevi[] = {
        {"/h/izvod.txt", "/h/izvod_cov.txt", "/h/izvod.txt"},
        {"/h/izvod_cov.txt", "/h/izvod_cov.txt", "/h/izvod.txt"},
        {"/h/izvod.TXT", "/h/izvod_cov.TXT", "/h/izvod.TXT"},
        {"/h/izvod_cov.TXT", "/h/izvod_cov.TXT", "/h/izvod.TXT"},
        {"/h_cov/izvod.txt", "/h_cov/izvod_cov.txt", "/h_cov/izvod.txt"},  // the folder
        {"/h/izvod", "/h/izvod_cov.txt", "/h/izvod"},
    };
    for (const auto& c : slucajevi) {
        const ParFajlova p = UpariFajlove(QLatin1String(c.izabran));
        EXPECT_EQ(p.zaglavlje, QLatin1String(c.zaglavlje)) << c.izabran;
        EXPECT_EQ(p.stavke, QLatin1String(c.stavke)) << c.izabran;
    }
}

TEST(UvozIzvodaFajlovi, PoljaPoPoziciji) {
    const ZaglavljeHalkom z = CitajZaglavlje(zaglavljeFajla(
        QStringLiteral("160000000001234567"), QStringLiteral("05062026"), QStringLiteral("042")));
    EXPECT_EQ(z.racun, QStringLiteral("160000000001234567"));
    EXPECT_EQ(z.datum, QDate(2026, 6, 5));
    EXPECT_EQ(z.broj, QStringLiteral("042"));
    EXPECT_FALSE(CitajZaglavlje(QStringLiteral("  160000000001234567")).datum.isValid());
    EXPECT_EQ(FormatirajRacun(QStringLiteral("160000000001234567")),
              QStringLiteral("160-0000000012345-67"));

    const struct {
        const char* opis;
        QString linija;
        bool isplata, ispravan;
        double iznos;
        QString racun, napomena;
    } slucajevi[] = {
        {"isplata", stavkaFajla("205000000000000011", "10", "000000000000150", "Rata", "Firma"),
         true, true, 1.5, "205000000000000011", QStringLiteral("Rata").leftJustified(36)},
        {"uplata", stavkaFajla("205000000000000011", "20", "123456", "", ""), false, true, 1234.56,
         "205000000000000011", razmak(36)},
        {"prazan smer", stavkaFajla("", "  ", "", "x", ""), false, true, 0, razmak(18),
         QStringLiteral("x").leftJustified(36)},
        {"nije broj", stavkaFajla("", "20", "12a", "", ""), false, false, 0, razmak(18),
         razmak(36)},
        {"kratka", QStringLiteral("20500000000000001110"), true, true, 0, "205000000000000011",
         QString()},
    };
    for (const auto& c : slucajevi) {
        const StavkaHalkom s = CitajStavku(c.linija);
        EXPECT_EQ(s.isplata, c.isplata) << c.opis;
        EXPECT_EQ(s.iznosIspravan, c.ispravan) << c.opis;
        EXPECT_DOUBLE_EQ(s.iznos, c.iznos) << c.opis;
        EXPECT_EQ(s.racun, c.racun) << c.opis;
        EXPECT_EQ(s.napomena, c.napomena) << c.opis;
    }
    EXPECT_EQ(CitajStavku(stavkaFajla("", "20", "1", "", "Pera Peric")).naziv,
              QStringLiteral("Pera Peric").leftJustified(35));
    // Control characters stay out of the name and the note: a tab parts words with one space,
    // others go.
    const StavkaHalkom k =
        CitajStavku(stavkaFajla("", "20", "100050", QString::fromLatin1("Rata\0\x1a 1", 8),
                                QString::fromLatin1("\x1aPera\tPeric\x1a")));
    EXPECT_EQ(k.napomena, QStringLiteral("Rata 1").leftJustified(34));
    EXPECT_EQ(k.naziv, QStringLiteral("Pera Peric").leftJustified(33));
    EXPECT_DOUBLE_EQ(k.iznos, 1000.5);
}

class UvozIzvodaDb : public test::UplateTest {
  protected:
    void SetUp() override {
        UplateTest::SetUp();
        sesija().strEBanking = QStringLiteral("HALKOM");
        sesija().strHalkomIzvodi = dir.path();
        firma = id("SELECT Pl_Id FROM Komitenti WHERE Kom_Id = 1");
        const int vrsta =
            id("INSERT INTO Vrste_Pravnih_Lica (Vpl_NAZIV, Vpl_Banka) VALUES ('Banke', -1) "
               "RETURNING Vpl_Id");
        banka160 =
            id("INSERT INTO Pravna_Lica (Pl_Naziv, Pl_Stara_Sifra, Vpl_Id) VALUES "
               "('Banka 160', '160', :v) RETURNING Pl_Id",
               {{QStringLiteral("v"), vrsta}});
        kupac = partner("Kupac");
        Modalno::postaviRukovaoca([this](QObject* o) {
            odgovoreni.push_back(o->objectName());
            if (o->objectName() == QLatin1String("Izb_Fajla")) {
                izbori::fajla().Path = izabran;
                izbori::fajla().blnIzbor = !izabran.isEmpty();
            } else if (o->objectName() == QLatin1String("Izb_Opcije")) {
                izbori::opcije().lngOpcija = opcije.empty() ? 0 : opcije.front();
                if (!opcije.empty()) opcije.pop_front();
            } else if (auto* f = dynamic_cast<F_PLFL_Izbor*>(o)) {
                nazivi.push_back(f->ulaz.naslov.trimmed());
                const int pl = lica.empty() ? 0 : lica.front();
                if (!lica.empty()) lica.pop_front();
                f->rez.Pl_Id = pl;
            } else if (auto* b = dynamic_cast<F_PL_Izbor*>(o)) {
                b->rez.Pl_Id = banke.empty() ? 0 : banke.front();
                if (!banke.empty()) banke.pop_front();
            }
            return 1;
        });
    }
    void TearDown() override {
        Modalno::postaviRukovaoca({});
        sesija().strEBanking.clear();
        UplateTest::TearDown();
    }
    void pisi(const QString& ime, const QStringList& linije) {
        QFile f(dir.filePath(ime));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Cp1250::kodiraj(linije.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    }
    // The firm's account 160-..., the pair "izvod" with three records: a known counterpart, a
    // cash payment without account, an unknown account.
    void par() {
        pisi(QStringLiteral("izvod_cov.txt"),
             {zaglavljeFajla(kRacunFirme, QStringLiteral("05062026"), QStringLiteral("042"))});
        pisi(QStringLiteral("izvod.txt"),
             {stavkaFajla(kRacunKupca, "20", "000000000100000", "Uplata po racunu 7", "Kupac"),
              stavkaFajla("", "20", "5000", "Kes", "Pera Peric"),
              stavkaFajla(kNepoznat, "10", "250", "Isplata", "Nepoznat d.o.o.")});
    }
    int racun(int bank, int pl, const QString& broj) {
        return id(
            "INSERT INTO Tekuci_Racuni (Bank_Id, Pl_Id, Tr_Broj) VALUES (:b, :p, :n) "
            "RETURNING Tr_Id",
            {{QStringLiteral("b"), bank}, {QStringLiteral("p"), pl}, {QStringLiteral("n"), broj}});
    }
    int brojStavki() { return id("SELECT COUNT(*) FROM Stv_Izv"); }
    QStringList tekstovi() {
        QStringList l;
        for (const auto& p : poruke.poruke) l << p.tekst;
        return l;
    }

    static inline const QString kRacunFirme = QStringLiteral("160000000001234567");
    static inline const QString kRacunKupca = QStringLiteral("160000000000000099");
    static inline const QString kNepoznat = QStringLiteral("160000000000000777");
    QTemporaryDir dir;
    QString izabran;
    std::deque<int> opcije, lica, banke;
    std::vector<QString> odgovoreni, nazivi;
    int firma = 0, banka160 = 0, kupac = 0;
};

// A firm's account stored as 3-13-2 is found by the file's 18 digits; the header is created
// with the file's date and number; the known counterpart's owner is the line's partner, the
// cash payer is chosen, the unknown account is added for the chosen partner after "Da"; the
// lines carry direction, amount and note. Choosing the header file reads the same pair; a
// found statement with lines is appended to only after "Da".
TEST_F(UvozIzvodaDb, CeoUvoz) {
    const int trFirme = racun(banka160, firma, FormatirajRacun(kRacunFirme));
    racun(banka160, kupac, FormatirajRacun(kRacunKupca));
    par();
    izabran = dir.filePath(QStringLiteral("izvod.txt"));
    const int pera = partner("Pera");
    lica = {pera, kupac};
    poruke.odgovori = {5, 5, 5, modOpsti::IzlazDa, 5};
    const int ziz = UvozHalkom();
    ASSERT_GT(ziz, 0);
    EXPECT_EQ(id("SELECT Tr_Id FROM Zag_Izv WHERE Ziz_Id = :z", {{QStringLiteral("z"), ziz}}),
              trFirme);
    EXPECT_EQ(Sql::skalar(db(), QStringLiteral("SELECT Ziz_Br_Dok FROM Zag_Izv")).toString(),
              QStringLiteral("042"));
    EXPECT_EQ(Sql::skalar(db(), QStringLiteral("SELECT Ziz_Datum FROM Zag_Izv")).toDate(),
              QDate(2026, 6, 5));
    RecordSet s = Sql::upit(db(), QStringLiteral("SELECT Pl_Id, Siz_Duguje, Siz_Potrazuje, "
                                                 "Siz_Napomena FROM Stv_Izv ORDER BY Siz_Id"));
    ASSERT_EQ(s.RecordCount(), 3);
    const struct {
        int pl;
        double d, p;
        const char* nap;
    } ocekivano[] = {
        {kupac, 0, 1000, "Uplata po racunu 7"}, {pera, 0, 50, "Kes"}, {kupac, 2.5, 0, "Isplata"}};
    for (const auto& o : ocekivano) {
        EXPECT_EQ(s.value(0).toInt(), o.pl);
        EXPECT_DOUBLE_EQ(s.value(1).toDouble(), o.d);
        EXPECT_DOUBLE_EQ(s.value(2).toDouble(), o.p);
        EXPECT_EQ(s.value(3).toString().trimmed(), QLatin1String(o.nap));
        s.MoveNext();
    }
    EXPECT_EQ(nazivi, (std::vector<QString>{QStringLiteral("Pera Peric"),
                                            QStringLiteral("Nepoznat d.o.o.")}));
    EXPECT_EQ(id("SELECT COUNT(*) FROM Tekuci_Racuni WHERE Tr_Broj = '160-0000000000007-77' AND "
                 "Pl_Id = :k",
                 {{QStringLiteral("k"), kupac}}),
              1);

    // The same pair again, from its header file: a question; "Ne" adds nothing.
    izabran = dir.filePath(QStringLiteral("izvod_cov.txt"));
    poruke.poruke.clear();
    poruke.odgovori = {modOpsti::IzlazNe};
    EXPECT_EQ(UvozHalkom(), 0);
    EXPECT_EQ(brojStavki(), 3);
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tip, 3);
    // "Da": the lines (all accounts known now, the cash payer chosen again) are appended.
    poruke.odgovori = {modOpsti::IzlazDa};
    lica = {pera};
    EXPECT_EQ(UvozHalkom(), ziz);
    EXPECT_EQ(brojStavki(), 6);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zag_Izv"), 1);
}

// The own account of another firm stops before anything is written; "E-BANKING" other than
// "HALKOM" does nothing; a missing items file is told.
TEST_F(UvozIzvodaDb, ZaustavljanjaPreStavki) {
    par();
    izabran = dir.filePath(QStringLiteral("izvod.txt"));
    racun(banka160, kupac, FormatirajRacun(kRacunFirme));
    EXPECT_EQ(UvozHalkom(), 0);
    EXPECT_EQ(tekstovi(), QStringList{QStringLiteral(
                              "Teku}i ra~un postoji, ali ne pripada aktivnom komitentu. Promenite "
                              "komitenta!!!")});
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zag_Izv"), 0);

    sesija().strEBanking = QStringLiteral("PEXIM");
    odgovoreni.clear();
    EXPECT_EQ(UvozHalkom(), 0);
    EXPECT_TRUE(odgovoreni.empty());

    sesija().strEBanking = QStringLiteral("HALKOM");
    Sql::izvrsi(db(), QStringLiteral("UPDATE Tekuci_Racuni SET Pl_Id = :f"),
                {{QStringLiteral("f"), firma}});
    QFile::remove(dir.filePath(QStringLiteral("izvod.txt")));
    izabran = dir.filePath(QStringLiteral("izvod_cov.txt"));
    poruke.poruke.clear();
    EXPECT_EQ(UvozHalkom(), 0);
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_TRUE(poruke.poruke[0].tekst.endsWith(QStringLiteral(" nije mogu}e pro~itati!")));
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zag_Izv"), 0);
}

// The own account not found: added for the firm after "Da" with the bank found by its code;
// an unknown counterpart whose partner is not chosen offers the three options: 1 skips the
// line, 2 stops keeping what was read, 3 takes back only this run's lines and, when the run
// made it, the header; on a found statement option 3 keeps it and its earlier lines.
TEST_F(UvozIzvodaDb, TriOpcije) {
    pisi(QStringLiteral("izvod_cov.txt"),
         {zaglavljeFajla(kRacunFirme, QStringLiteral("05062026"), QStringLiteral("042"))});
    const auto stavke = [&](int n) {
        QStringList l;
        for (int i = 0; i < n; ++i)
            l << stavkaFajla("", "20", "100", QStringLiteral("s%1").arg(i), "Kes");
        l << stavkaFajla(kNepoznat, "20", "100", "nepoznat", "Nepoznat");
        l << stavkaFajla("", "20", "100", "posle", "Kes");
        pisi(QStringLiteral("izvod.txt"), l);
    };
    izabran = dir.filePath(QStringLiteral("izvod.txt"));
    stavke(1);
    // Own account: not found, "Da"; the cash line; the unknown account "Da", no partner, 1.
    poruke.odgovori = {5, modOpsti::IzlazDa, 5, 5, 5, modOpsti::IzlazDa, 5, 5, 5, 5};
    lica = {kupac, 0, kupac};
    opcije = {1};
    const int ziz = UvozHalkom();
    ASSERT_GT(ziz, 0);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Tekuci_Racuni WHERE Pl_Id = :f AND Bank_Id = :b",
                 {{QStringLiteral("f"), firma}, {QStringLiteral("b"), banka160}}),
              1);
    EXPECT_EQ(brojStavki(), 2);  // the unknown one skipped

    // Option 3 on the found statement: after "Da" to appending, this run's cash line goes, the
    // statement and its two lines stay.
    poruke.odgovori = {modOpsti::IzlazDa, 5, 5, 5, modOpsti::IzlazDa, 5, 5};
    lica = {kupac, 0};
    opcije = {3};
    EXPECT_EQ(UvozHalkom(), 0);
    EXPECT_EQ(brojStavki(), 2);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zag_Izv"), 1);

    // Option 2 keeps what was read; option 3 on a statement the run made deletes it.
    Sql::izvrsi(db(), QStringLiteral("DELETE FROM Uplate"));
    Sql::izvrsi(db(), QStringLiteral("DELETE FROM Stv_Izv"));
    Sql::izvrsi(db(), QStringLiteral("DELETE FROM Zag_Izv"));
    for (const int opcija : {2, 3}) {
        poruke.odgovori = {5, 5, 5, modOpsti::IzlazDa, 5, 5};
        lica = {kupac, 0};
        opcije = {opcija};
        EXPECT_EQ(UvozHalkom(), 0);
        EXPECT_EQ(brojStavki(), opcija == 2 ? 1 : 0) << opcija;
        EXPECT_EQ(id("SELECT COUNT(*) FROM Zag_Izv"), opcija == 2 ? 1 : 0) << opcija;
        Sql::izvrsi(db(), QStringLiteral("DELETE FROM Stv_Izv"));
        Sql::izvrsi(db(), QStringLiteral("DELETE FROM Zag_Izv"));
    }
}

// A record refused (an amount that is no number or is negative, or one that brings a side past
// what an amount holds) is refused before anything is asked or written; the message names the
// record.
TEST_F(UvozIzvodaDb, LosRedNistaNeUpisuje) {
    racun(banka160, firma, FormatirajRacun(kRacunFirme));
    racun(banka160, kupac, FormatirajRacun(kRacunKupca));
    pisi(QStringLiteral("izvod_cov.txt"),
         {zaglavljeFajla(kRacunFirme, QStringLiteral("05062026"), QStringLiteral("042"))});
    izabran = dir.filePath(QStringLiteral("izvod.txt"));
    const struct {
        const char* iznos;
        QString poruka;
    } slucajevi[] = {
        {"-5000",
         QStringLiteral("Red 3: neispravan broj u polju iznos: -50 (ne sme biti negativan)")},
        {"nan", QStringLiteral("Red 3: neispravan broj u polju iznos: nan")},
        {"inf", QStringLiteral("Red 3: neispravan broj u polju iznos: inf")},
        {"12.5", QStringLiteral("Red 3: neispravan broj u polju iznos: 12.5")},
        {"999999999900000", QStringLiteral("Red 3: neispravan iznos u polju potra`uje: "
                                           "10000000000000.3 (van dozvoljenog opsega)")},
    };
    const int racuna = id("SELECT COUNT(*) FROM Tekuci_Racuni");
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.iznos);
        pisi(QStringLiteral("izvod.txt"),
             {stavkaFajla(kRacunKupca, "20", "000000000100025", "Uplata", "Kupac"),
              stavkaFajla(kNepoznat, "10", "1999", "Nov racun", "Nepoznat"),
              stavkaFajla(kRacunKupca, "20", QLatin1String(c.iznos), "Losa", "Kupac")});
        // The unknown account: "Da", its owner chosen; then the bad record.
        poruke.poruke.clear();
        poruke.odgovori = {5, modOpsti::IzlazDa, 5, 5};
        lica = {kupac};
        EXPECT_EQ(UvozHalkom(), 0);
        EXPECT_EQ(brojStavki(), 0);
        EXPECT_EQ(id("SELECT COUNT(*) FROM Zag_Izv"), 0);
        EXPECT_EQ(id("SELECT COUNT(*) FROM Tekuci_Racuni"), racuna);
        ASSERT_EQ(poruke.poruke.size(), 1u);
        EXPECT_EQ(poruke.poruke.back().tekst, c.poruka);
        EXPECT_EQ(poruke.poruke.back().naslov, QStringLiteral("Izvod"));
    }
    // The same file with a sound third record: all three lines, cents kept, the note without
    // its control characters.
    pisi(QStringLiteral("izvod.txt"),
         {stavkaFajla(kRacunKupca, "20", "000000000100025", "Uplata\x01 po\tracunu", "Kupac"),
          stavkaFajla(kNepoznat, "10", "1999", "Nov racun", "Nepoznat"),
          stavkaFajla(kRacunKupca, "20", "7", "Dobra", "Kupac")});
    poruke.odgovori = {5, modOpsti::IzlazDa, 5, 5};
    lica = {kupac};
    ASSERT_GT(UvozHalkom(), 0);
    RecordSet r = Sql::upit(db(), QStringLiteral("SELECT Siz_Duguje, Siz_Potrazuje, "
                                                 "Siz_Napomena FROM Stv_Izv ORDER BY Siz_Id"));
    ASSERT_EQ(r.RecordCount(), 3);
    EXPECT_NEAR(r.value(1).toDouble(), 1000.25, 0.005);
    EXPECT_EQ(r.value(2).toString().trimmed(), QStringLiteral("Uplata po racunu"));
    r.MoveNext();
    EXPECT_NEAR(r.value(0).toDouble(), 19.99, 0.005);
    r.MoveNext();
    EXPECT_NEAR(r.value(1).toDouble(), 0.07, 0.005);
}

// A posted statement of that date and account takes no lines: told, nothing written.
TEST_F(UvozIzvodaDb, ProknjizenIzvodNePrimaStavke) {
    const int trFirme = racun(banka160, firma, FormatirajRacun(kRacunFirme));
    racun(banka160, kupac, FormatirajRacun(kRacunKupca));
    const int ziz =
        id("INSERT INTO Zag_Izv (Kom_Id, Tr_Id, Ziz_Red_Br, Ziz_Datum, Ziz_Proknjizeno) VALUES (1, "
           ":t, 1, :d, -1) RETURNING Ziz_Id",
           {{QStringLiteral("t"), trFirme}, {QStringLiteral("d"), test::dan(2026, 6, 5)}});
    pisi(QStringLiteral("izvod_cov.txt"),
         {zaglavljeFajla(kRacunFirme, QStringLiteral("05062026"), QStringLiteral("042"))});
    pisi(QStringLiteral("izvod.txt"),
         {stavkaFajla(kRacunKupca, "20", "000000000100000", "Uplata", "Kupac"),
          stavkaFajla(kRacunKupca, "10", "5050", "Isplata", "Kupac")});
    izabran = dir.filePath(QStringLiteral("izvod.txt"));
    EXPECT_EQ(UvozHalkom(), 0);
    EXPECT_EQ(brojStavki(), 0);
    EXPECT_EQ(tekstovi(),
              QStringList{QStringLiteral("Izvod je proknji`en! Stavke iz fajla nisu dodate.")});
    EXPECT_EQ(poruke.poruke.back().tip, 2);
    // Not posted: the same file goes in.
    Sql::izvrsi(db(), QStringLiteral("UPDATE Zag_Izv SET Ziz_Proknjizeno = 0"));
    EXPECT_EQ(UvozHalkom(), ziz);
    EXPECT_EQ(brojStavki(), 2);
}

}  // namespace
