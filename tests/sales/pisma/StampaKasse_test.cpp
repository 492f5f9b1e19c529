// A book letter's printed note through the register: the variants of the note with the VAT part
// on the drawn page (the sign, one and three outgoing invoices, one of each side, no line, a
// natural person, short texts, the pictures by file, the layout values of the firm block), the
// short note, and the print of one letter and the walk answered Da, Ne and Odustajem. Amounts
// in cents, one line of 3.333 x 99.99 at 10 %; the printed totals equal the letter's.
#include "sales/pisma/StampaKasse.h"

#include "core/Modalno.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "sales/pisma/F_Pisma_Lista.h"
#include "tests/sales/pisma/PismaEkranDb.h"
#include "tests/sales/stampa/StraneIzgleda.h"
#include "tests/support/SrpskiLokal.h"
#include "tests/support/TestRukovalac.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/StranicaModel.h"
#include "ui/report/modStampa.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <functional>

using namespace zorel;

namespace {

QString u8(const char* t) { return QString::fromUtf8(t); }

// What the pages draw: the texts joined, the sections and objects that drew anything, the
// pictures' files.
struct Otisak {
    QString tekst;
    QSet<QString> sekcije, objekti;
    QStringList slike;
};

Otisak otisak(report::StranicaModel& m) {
    Otisak o;
    QStringList t;
    for (int i = 0; auto st = m.stranica(i); ++i)
        for (const report::Stavka& x : st->stavke) {
            o.sekcije.insert(x.sekcija);
            o.objekti.insert(x.objekat);
            if (x.vrsta == report::Stavka::Tekst) t << m.tekst(x);
            if (x.vrsta == report::Stavka::Slika && !x.putanja.isEmpty())
                o.slike << QDir(x.putanja).dirName();
        }
    o.tekst = t.join(u'|');
    return o;
}

class StampaKasseDb : public test::PismaEkranDb {
  protected:
    void SetUp() override {
        PismaEkranDb::SetUp();
        sesija().strSlikePath = folder();
        const int mesto =
            id("INSERT INTO Mesta (MES_NAZIV, Mes_Postanski_Broj) VALUES ('Novi Sad', '21000') "
               "RETURNING Mes_Id");
        Sql::izvrsi(db(),
                    s("UPDATE Pravna_Lica SET Pl_Naziv = 'Firma', Pl_Adresa = 'Glavna 1', Mes_Id "
                      "= :m, Pl_EMail = 'info@firma.rs', Pl_PIB = '100', Pl_PDV_Broj = '300', "
                      "Pl_Kontakt_Osoba = 'Petar', Pl_Maticni_Broj = '0801' WHERE Pl_Id = 1"),
                    {{s("m"), mesto}});
        Sql::izvrsi(db(),
                    s("UPDATE Pravna_Lica SET Pl_Stara_Sifra = 'S-9', Pl_Adresa = 'Kej 2', "
                      "Pl_PIB = '200', Mes_Id = :m WHERE Pl_Id = :p"),
                    {{s("m"), mesto}, {s("p"), kupac}});
        Sql::izvrsi(db(),
                    s("UPDATE Fizicka_Lica SET FL_Sifra = 'F7', Fl_JMBG = '0101990', Fl_Adresa = "
                      "'Put 3', Mes_Id = :m WHERE Fl_Id = :f"),
                    {{s("m"), mesto}, {s("f"), osoba}});
        const int banka = id("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES ('Banka') RETURNING Pl_Id");
        for (const auto& [broj, zaStampu, rbr] :
             {std::tuple{"160-1", 0, 1}, std::tuple{"160-2", -1, 2}, std::tuple{"160-3", -1, 3}})
            Sql::izvrsi(db(),
                        s("INSERT INTO Tekuci_Racuni (Pl_Id, Bank_Id, Tr_Broj, Tr_Za_Stampu, "
                          "Tr_Red_Br) VALUES (1, :b, :t, :z, :r)"),
                        {{s("b"), banka}, {s("t"), s(broj)}, {s("z"), zaStampu}, {s("r"), rbr}});
        for (const char* broj : {"IR-1", "IR-2", "IR-3"})
            zir.push_back(
                id("INSERT INTO Zi_Rac (Kom_Id, Pl_Id, Zir_Br_Dok) VALUES (1, :p, :b) "
                   "RETURNING Zir_Id",
                   {{s("p"), kupac}, {s("b"), s(broj)}}));
        zur =
            id("INSERT INTO Zu_Rac (Kom_Id, Pl_Id, Zur_Br_Dok) VALUES (1, :p, 'UR-9') "
               "RETURNING Zur_Id",
               {{s("p"), kupac}});
        modStampa::postaviStampanje([this](report::StranicaModel& m, const QString&) {
            odstampano.push_back(otisak(m));
            return true;
        });
        Modalno::postaviRukovaoca([](QObject*) { return 0; });
    }
    void TearDown() override {
        Modalno::postaviRukovaoca({});
        modStampa::postaviStampanje({});
        modStampa::strPodnozjeFirme.clear();
        sesija().strTipIR.clear();
        sesija().strSlikePath = s("?");
        PismaEkranDb::TearDown();
    }

    struct Novo {
        int pl = 0, fl = 0;
        double duguje = 0, potrazuje = 0, dugujePorez = 0, potrazujePorez = 0;
        int porId = 4;
        const char* opis = "Popust za promet";
        const char* napomena = "Hvala na saradnji";
    };
    int pismo(const Novo& n) {
        ++brojPisama;
        return id(
            "INSERT INTO Pisma (Kom_Id, Pl_Id, Fl_Id, Por_Id, Pis_Red_Br, Pis_Br_Dok, "
            "Pis_Datum, Pis_Duguje, Pis_Potrazuje, Pis_Duguje_Porez, Pis_Potrazuje_Porez, "
            "Pis_Opis, Pis_Napomena) VALUES (1, :p, :f, :r, :n, :b, '2026-06-03 00:00:00', "
            ":du, :po, :dp, :pp, :o, :na) RETURNING Pis_Id",
            {{s("p"), n.pl > 0 ? QVariant(n.pl) : QVariant()},
             {s("f"), n.fl > 0 ? QVariant(n.fl) : QVariant()},
             {s("r"), n.porId},
             {s("n"), brojPisama},
             {s("b"), s("KP-") + QString::number(brojPisama)},
             {s("du"), n.duguje},
             {s("po"), n.potrazuje},
             {s("dp"), n.dugujePorez},
             {s("pp"), n.potrazujePorez},
             {s("o"), s(n.opis)},
             {s("na"), s(n.napomena)}});
    }
    // Lines against the outgoing invoices IR-1.. (index) and the incoming invoice UR-9.
    void ir(int pis, int racun, double iznos, double porez, int porId) {
        Sql::izvrsi(db(),
                    s("INSERT INTO Pisma_Ir (Pis_Id, Zir_Id, Por_Id, Pir_Iznos, Pir_Porez) VALUES "
                      "(:p, :z, :r, :i, :o)"),
                    {{s("p"), pis},
                     {s("z"), zir[std::size_t(racun)]},
                     {s("r"), porId},
                     {s("i"), iznos},
                     {s("o"), porez}});
    }
    void ur(int pis, double iznos, double porez, int porId) {
        Sql::izvrsi(
            db(),
            s("INSERT INTO Pisma_Ur (Pis_Id, Zur_Id, Por_Id, Pur_Iznos, Pur_Porez) VALUES "
              "(:p, :z, :r, :i, :o)"),
            {{s("p"), pis}, {s("z"), zur}, {s("r"), porId}, {s("i"), iznos}, {s("o"), porez}});
    }
    // The three invoices 1,234.56 and 100.00 at 20 %, 333.27 (3.333 x 99.99) at 10 %.
    int triRacuna() {
        const int p = pismo({.pl = kupac, .duguje = 1667.83, .dugujePorez = 252.73});
        ir(p, 0, 1234.56, 205.76, 4);
        ir(p, 1, 333.27, 30.3, 5);
        ir(p, 2, 100.0, 16.67, 4);
        return p;
    }
    void slika(const char* ime) {
        QFile f(QDir(folder()).filePath(s(ime)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }

    std::vector<int> zir;
    int zur = 0, brojPisama = 0;
    std::vector<Otisak> odstampano;
    test::TestRukovalac poruke;
};

// The note with the VAT part, one letter a case: the texts drawn, what is left out, the
// sections shown, the numbers in the Serbian form and nothing over anything.
TEST_F(StampaKasseDb, SaPDV) {
    test::SrpskiLokalUTestu lokal;
    const struct {
        const char* naziv;
        std::function<int()> pismo;
        std::vector<const char*> ima, nema;
        std::vector<const char*> sekcije, bezSekcija;
    } slucajevi[] = {
        {"jedan izlazni, odobrenje",
         [&] {
             const int p = pismo({.pl = kupac, .duguje = -333.27, .dugujePorez = -30.3});
             ir(p, 1, -333.27, -30.3, 5);
             return p;
         },
         {"Knjižno odobrenje br. KP-1",
          "Za račun br. IR-2; Osnovica: 302,97;  Stopa: 10,00%;  "
          "Porez: 30,30;  Ukupno: 333,27",
          "Kupac (S-9)", "PIB: 200", "21000 Novi Sad", "Kej 2", "Ovo odobrenje dostavljamo"},
         {"Sve ukupno", "zaduženje", "JMBG"},
         {"Section1", "Section2", "Section4", "secNapomena", "Section6"},
         {"secZaglavlje", "secStavkaRacun", "secUkupno", "secUkupnoTekstualno", "Section8",
          "secHederSaSlikom", "secFuterStranice", "secDOO"}},
        {"tri izlazna, zaduzenje",
         [&] { return triRacuna(); },
         {"Knjižno zaduženje br. KP-1", "Ovo zaduženje dostavljamo", "IR-1", "IR-3",
          "Osnovica 20%: 1.112,13", "Porez 10%:", "Sve ukupno:   1.667,83", "Kupac:"},
         {"odobrenje", "Za račun br."},
         {"secZaglavlje", "secStavkaRacun", "secUkupno", "secUkupnoTekstualno"},
         {}},
        {"izlazni i ulazni",
         [&] {
             const int p = pismo({.pl = kupac, .duguje = -1234.56, .dugujePorez = -205.76});
             ir(p, 0, -1234.56, -205.76, 4);
             ur(p, -333.27, -30.3, 5);
             return p;
         },
         {"Za račun br. IR-1; Osnovica: 1028,80", "Za račun br. UR-9; \tOsnovica: 302,97"},
         {"Sve ukupno"},
         {},
         {"secZaglavlje", "secUkupno", "secUkupnoTekstualno"}},
        {"bez stavki, dobavljac",
         [&] {
             return pismo({.pl = kupac,
                           .potrazuje = -333.27,
                           .potrazujePorez = -30.3,
                           .porId = 5,
                           .opis = "Rabat"});
         },
         {"Dobavljač:", "Osnovica: 302,97;  Stopa: 10,00%;  Porez: 30,30;  Ukupno: 333,27"},
         {"Kupac:", "Rabat"},
         {"secUkupnoTekstualno"},
         {"Section2", "secZaglavlje", "secStavkaRacun", "secUkupno"}},
        {"fizicko lice, kratka napomena",
         [&] {
             const int p =
                 pismo({.fl = osoba, .duguje = 99.99, .dugujePorez = 16.67, .napomena = "Hvala"});
             ir(p, 0, 99.99, 16.67, 4);
             return p;
         },
         {"JMBG: 0101990", "Petrovic Ana (F7)", "Put 3", "|Novi Sad|",
          "Knjižno zaduženje br. KP-1"},
         {"PIB: 200", "|21000 Novi Sad|", "Napomena:", "Hvala"},
         {"Section7"},
         {"Section4"}},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.naziv);
        brojPisama = 0;
        Sql::izvrsi(db(), s("DELETE FROM Pisma_Ir"));
        Sql::izvrsi(db(), s("DELETE FROM Pisma_Ur"));
        Sql::izvrsi(db(), s("DELETE FROM Pisma"));
        const int p = c.pismo();
        poruke.odgovori = {modOpsti::IzlazNe};  // no partner's part
        const auto m = stampaKasse::Slozi(p, true);
        ASSERT_NE(m, nullptr);
        ASSERT_EQ(poruke.poruke.size(), 1u);
        EXPECT_EQ(poruke.poruke[0].tekst, s("@elite li od{tampati i deo za poslovnog partnera?"));
        EXPECT_EQ(poruke.poruke[0].naslov, s("Pismo"));
        poruke.poruke.clear();
        const Otisak o = otisak(*m);
        for (const char* t : c.ima)
            EXPECT_TRUE(o.tekst.contains(u8(t))) << t << "\n" << o.tekst.toStdString();
        for (const char* t : c.nema) EXPECT_FALSE(o.tekst.contains(u8(t))) << t;
        for (const char* x : c.sekcije) EXPECT_TRUE(o.sekcije.contains(s(x))) << x;
        for (const char* x : c.bezSekcija) EXPECT_FALSE(o.sekcije.contains(s(x))) << x;
        EXPECT_FALSE(o.sekcije.contains(s("secDeoZaPartnera")));
        // The firm block: its registration data and the accounts marked for print.
        EXPECT_TRUE(o.tekst.contains(u8("Glavna 1, 21000 Novi Sad"))) << o.tekst.toStdString();
        EXPECT_TRUE(o.tekst.contains(u8("E-mail: info@firma.rs")));
        EXPECT_TRUE(o.tekst.contains(u8("|Tek. rač: 160-2:Banka|")));
        EXPECT_TRUE(o.tekst.contains(s("|               160-3:Banka|")) ||
                    !o.sekcije.contains(s("Section8")));
        EXPECT_TRUE(o.tekst.contains(u8("Odgovorno lice")));
        test::StraneIzgleda strane(*m);
        strane.SamoSrpskiBrojevi();
        strane.BezPreklapanja();
    }
}

// Two invoices' shares, 3.333 @ 99.99 less 7.5 % at 20 % (308.27) and 2.5 @ 40.01 at 10 %
// (100.03), with and without the VAT part: each printed base + VAT = its total within a cent,
// the bases and taxes by rate add up to the grand total, numbers in the Serbian form, the date
// as dd.mm.yyyy, nothing cut.
TEST_F(StampaKasseDb, StranaSeRacuna) {
    const int p = pismo({.pl = kupac, .duguje = 408.3, .dugujePorez = 60.47});
    ir(p, 0, 308.27, 51.38, 4);
    ir(p, 1, 100.03, 9.09, 5);
    for (const bool saPDV : {true, false}) {
        SCOPED_TRACE(saPDV);
        poruke.odgovori = {modOpsti::IzlazNe};
        const auto m = stampaKasse::Slozi(p, saPDV);
        ASSERT_NE(m, nullptr);
        test::StraneIzgleda strane(*m);
        if (saPDV) {
            const std::vector<double> o = strane.Brojevi("Osnovica"), pdv = strane.Brojevi("Porez"),
                                      u = strane.Brojevi("Ukupno");
            ASSERT_EQ(o.size(), 2u);
            ASSERT_EQ(pdv.size(), 2u);
            ASSERT_EQ(u, (std::vector<double>{308.27, 100.03}));
            for (std::size_t i = 0; i < o.size(); ++i) EXPECT_NEAR(o[i] + pdv[i], u[i], 0.0101);
            EXPECT_NEAR(strane.Broj("fldZbirOsnovica") + strane.Broj("fldZbirPorez"),
                        strane.Broj("fldZbirUkupno"), 0.0101);
            EXPECT_NEAR(strane.Broj("fldZbirUkupno"), 408.3, 0.005);
            // The breakdown by rate: the bases and taxes add up to the grand total.
            const QString ukupno = otisak(*m).tekst;
            const auto broj = [](QString x) {
                return x.remove(u'.').replace(u',', u'.').toDouble();
            };
            const QRegularExpression poStopi(
                s("Osnovica \\d+%: ([\\d.,]+);\\s*Porez \\d+%: ([\\d.,]+)"));
            double zbir = 0;
            int stopa = 0;
            for (auto it = poStopi.globalMatch(ukupno); it.hasNext(); ++stopa) {
                const auto r = it.next();
                zbir += broj(r.captured(1)) + broj(r.captured(2));
            }
            EXPECT_EQ(stopa, 2);
            const auto sve = QRegularExpression(s("Sve ukupno:\\s*([\\d.,]+)")).match(ukupno);
            ASSERT_TRUE(sve.hasMatch());
            EXPECT_NEAR(zbir, broj(sve.captured(1)), 0.0101);
            EXPECT_NEAR(broj(sve.captured(1)), 408.3, 0.005);
        }
        strane.SamoSrpskiBrojevi();
        strane.BezOdsecanja();
        for (const QLocale desktop : {QLocale(), QLocale(QLocale::German, QLocale::Germany)})
            strane.DatumNezavisanOdJezika(QDate(2026, 6, 3), desktop);
    }
}

// The table of three invoices: its column totals are the letter's amounts; the partner's part
// on "Da" with the letter's tax.
TEST_F(StampaKasseDb, TabelaIDeoZaPartnera) {
    test::SrpskiLokalUTestu lokal;
    const int p = triRacuna();
    poruke.odgovori = {modOpsti::IzlazDa};
    const auto m = stampaKasse::Slozi(p, true);
    ASSERT_NE(m, nullptr);
    test::StraneIzgleda strane(*m);
    EXPECT_NEAR(strane.Broj("fldZbirOsnovica"), 1415.10, 1e-9);
    EXPECT_NEAR(strane.Broj("fldZbirPorez"), 252.73, 1e-9);
    EXPECT_NEAR(strane.Broj("fldZbirUkupno"), 1667.83, 1e-9);
    EXPECT_NEAR(strane.Zbir({"Ukupno"}), 1667.83, 1e-9);
    strane.BezPreklapanja();
    const Otisak o = otisak(*m);
    EXPECT_TRUE(o.sekcije.contains(s("secDeoZaPartnera")));
    EXPECT_TRUE(o.tekst.contains(
        u8("knjižno pismo br. KP-1 od 03.06.2026. g. i da smo po tom osnovu, a u skladu sa čl. "
           "21. i 31. Zakona o PDV-u izvršili ispravku ulaznog odbitnog poreza u iznosu od "
           "252,73 din.")))
        << o.tekst.toStdString();
    EXPECT_TRUE(o.tekst.contains(u8("O B A V E Š T E N J E  O")));
    const report::Stavka* partner = m->stranica(0)->prva(s("txtNazivPartnera"));
    ASSERT_NE(partner, nullptr);
    EXPECT_EQ(m->tekst(*partner), s("Kupac"));
}

// The pictures by file, ".bmp" before ".jpg", a header or footer section hidden without its
// picture; the layout values of the firm block, the legal footer and "TORNAL".
TEST_F(StampaKasseDb, SlikeIFirma) {
    const int p = pismo({.pl = kupac, .duguje = 99.99, .dugujePorez = 16.67});
    const auto slozi = [&] {
        poruke.odgovori = {modOpsti::IzlazNe};
        const auto m = stampaKasse::Slozi(p, true);
        EXPECT_NE(m, nullptr);
        return m;
    };
    {
        const auto m = slozi();
        const Otisak o = otisak(*m);
        EXPECT_FALSE(o.sekcije.contains(s("secHederSaSlikom")));
        EXPECT_FALSE(o.sekcije.contains(s("secFuterStranice")));
        EXPECT_TRUE(o.slike.isEmpty());
    }
    slika("Heder.jpg");
    slika("Futer.jpg");
    slika("Futer.bmp");
    slika("Logo.jpg");
    slika("Kvadrat.bmp");
    {
        const auto m = slozi();
        const Otisak o = otisak(*m);
        EXPECT_TRUE(o.sekcije.contains(s("secHederSaSlikom")));
        EXPECT_TRUE(o.sekcije.contains(s("secFuterStranice")));
        for (const char* f : {"Heder.jpg", "Futer.bmp", "Logo.jpg", "Kvadrat.bmp"})
            EXPECT_TRUE(o.slike.contains(s(f))) << f << o.slike.join(u',').toStdString();
        EXPECT_FALSE(o.slike.contains(s("Futer.jpg")));
    }
    const struct {
        const char* tip;
        bool mala, visoka;
    } tipovi[] = {{"TIP 1", false, true},
                  {"KLIV", false, true},
                  {"ORBETA", false, true},
                  {"TIP 2", true, false},
                  {"TORNAL", false, false}};
    modStampa::strPodnozjeFirme = s("Firma d.o.o. Novi Sad");
    for (const auto& t : tipovi) {
        SCOPED_TRACE(t.tip);
        sesija().strTipIR = s(t.tip);
        const auto m = slozi();
        const Otisak o = otisak(*m);
        EXPECT_EQ(o.sekcije.contains(s("Section1")), t.mala);
        EXPECT_EQ(o.sekcije.contains(s("Section8")), t.visoka);
        if (t.visoka) {
            EXPECT_TRUE(o.objekti.contains(s("txtMaticniBroj1")));
            const report::Stavka* naziv = m->stranica(0)->prva(s("txtNazivMaticneFirme"));
            ASSERT_NE(naziv, nullptr);
            EXPECT_EQ(naziv->tekst, s("Firma"));
            EXPECT_TRUE(o.tekst.contains(s("|               160-3:Banka|")));
        }
        EXPECT_TRUE(o.tekst.contains(s("Firma d.o.o. Novi Sad")));
        test::StraneIzgleda(*m).BezPreklapanja();
        // The top margin: 1200 twips for TORNAL, the layout's own otherwise.
        int vrh = 1 << 30;
        for (const report::Stavka& x : m->stranica(0)->stavke)
            if (x.vrsta != report::Stavka::Linija) vrh = std::min(vrh, x.mesto.top());
        EXPECT_EQ(vrh, std::string(t.tip) == "TORNAL" ? 1200 : 567);
    }
}

// The firm's address on the letterhead leaves out an empty part with its comma.
TEST_F(StampaKasseDb, AdresaFirme) {
    const int p = pismo({.pl = kupac, .duguje = 99.99, .dugujePorez = 16.67});
    const int mesto =
        Sql::skalar(db(), s("SELECT Mes_Id FROM Pravna_Lica WHERE Pl_Id = 1")).toInt();
    const struct {
        const char* adresa;
        bool mesto;
        const char* tekst;
    } slucajevi[] = {{"Glavna 1", true, "Glavna 1, 21000 Novi Sad"},
                     {"", true, "21000 Novi Sad"},
                     {"Glavna 1", false, "Glavna 1"},
                     {"", false, ""}};
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.tekst);
        Sql::izvrsi(db(), s("UPDATE Pravna_Lica SET Pl_Adresa = :a, Mes_Id = :m WHERE Pl_Id = 1"),
                    {{s("a"), s(c.adresa)}, {s("m"), c.mesto ? QVariant(mesto) : QVariant()}});
        poruke.odgovori = {modOpsti::IzlazNe};
        const auto m = stampaKasse::Slozi(p, true);
        ASSERT_NE(m, nullptr);
        const report::Stavka* a = m->stranica(0)->prva(s("txtAdresaFirme"));
        EXPECT_EQ(a ? a->tekst.trimmed() : QString(), s(c.tekst));
    }
}

// The firm's phones: in "FARM" only those of the letter's responsible person on the small-logo
// block, all on the tall one and on the short note; the partner's phones in its block.
TEST_F(StampaKasseDb, TelefoniFirme) {
    const int drugi =
        id("INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME) VALUES ('Jovic', 'Ivo') RETURNING Fl_Id");
    for (const auto& [pl, fl, broj] :
         {std::tuple{1, osoba, "021 111"}, std::tuple{1, drugi, "021 222"},
          std::tuple{kupac, 0, "011 333"}})
        Sql::izvrsi(
            db(),
            s("INSERT INTO Telefoni (Tt_Id, Pl_Id, Fl_Id_Kontakt_Osoba, Tel_Broj, "
              "Tel_Za_Stampu) VALUES (1, :p, :f, :b, -1)"),
            {{s("p"), pl}, {s("f"), fl > 0 ? QVariant(fl) : QVariant()}, {s("b"), s(broj)}});
    const int p = pismo({.pl = kupac, .duguje = 99.99, .dugujePorez = 16.67});
    Sql::izvrsi(db(), s("UPDATE Pisma SET Fl_Id_Odgovorno_Lice = :f WHERE Pis_Id = :p"),
                {{s("f"), osoba}, {s("p"), p}});
    const struct {
        const char* delatnost;
        const char* tip;
        bool saPDV, drugiTelefon;
    } slucajevi[] = {{"FARM", "", true, false},
                     {"", "", true, true},
                     {"FARM", "TIP 1", true, true},
                     {"FARM", "", false, true}};
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(std::string(c.delatnost) + "/" + c.tip + (c.saPDV ? "/PDV" : ""));
        sesija().strVrstaDelatnosti = s(c.delatnost);
        sesija().strTipIR = s(c.tip);
        poruke.odgovori = {modOpsti::IzlazNe};
        const auto m = stampaKasse::Slozi(p, c.saPDV);
        ASSERT_NE(m, nullptr);
        const Otisak o = otisak(*m);
        EXPECT_TRUE(o.tekst.contains(s("021 111"))) << o.tekst.toStdString();
        EXPECT_EQ(o.tekst.contains(s("021 222")), c.drugiTelefon);
        EXPECT_TRUE(o.tekst.contains(s("011 333")));
    }
    sesija().strVrstaDelatnosti.clear();
}

// The short note: a credit note's title whatever the sign, the outgoing invoices in dinars, no
// notice and no partner's part, the place without its postal code, the firm's contact person,
// every account; a natural person prints as the note with the VAT part does.
TEST_F(StampaKasseDb, BezPDV) {
    test::SrpskiLokalUTestu lokal;
    const int p = triRacuna();
    const auto m = stampaKasse::Slozi(p, false);
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(poruke.poruke.empty());
    Otisak o = otisak(*m);
    for (const char* t : {"Knjižno odobrenje br. KP-1", "Za račun br. IR-1; 1234,56 dinara",
                          "Za račun br. IR-2; 333,27 dinara", "|Kupac|", "|Novi Sad|", "Petar",
                          "|Tek. rač: 160-1:Banka|"})
        EXPECT_TRUE(o.tekst.contains(u8(t))) << t << "\n" << o.tekst.toStdString();
    for (const char* t : {"Ovo odobrenje", "S-9", "|21000 Novi Sad|", "OBAVEŠTENJE"})
        EXPECT_FALSE(o.tekst.contains(u8(t))) << t;
    // No invoice table: neither its heading nor totals of 0,00.
    for (const char* sekcija : {"secDeoZaPartnera", "secZaglavlje", "secStavkaRacun", "secUkupno"})
        EXPECT_FALSE(o.sekcije.contains(s(sekcija))) << sekcija;
    EXPECT_FALSE(test::StraneIzgleda(*m).Ima(0)) << o.tekst.toStdString();
    test::StraneIzgleda(*m).BezPreklapanja();

    const int f = pismo({.fl = osoba, .duguje = -99.99});
    const auto mf = stampaKasse::Slozi(f, false);
    ASSERT_NE(mf, nullptr);
    o = otisak(*mf);
    EXPECT_TRUE(o.tekst.contains(u8("JMBG: 0101990"))) << o.tekst.toStdString();
    // Without a partner of either kind: no note, nothing said.
    EXPECT_EQ(stampaKasse::Slozi(pismo({.duguje = 1}), false), nullptr);
    EXPECT_EQ(stampaKasse::Slozi(pismo({.duguje = 1}), true), nullptr);
    EXPECT_TRUE(poruke.poruke.empty());
}

// "2. pojedinacno" previews the current letter's note, with the VAT part on "Da"; "3. svi
// pojedinacno" asks once, then for each letter from the current one: "Da" prints it straight
// to the printer, "Ne" skips it, "Odustajem" ends the walk on that letter.
TEST_F(StampaKasseDb, PojedinacnoISvi) {
    test::SrpskiLokalUTestu lokal;
    for (int i = 0; i < 3; ++i) {
        const int p = pismo({.pl = kupac, .duguje = 333.27, .dugujePorez = 30.3, .porId = 5});
        ir(p, i, 333.27, 30.3, 5);
    }
    F_Pisma_Lista f;
    f.Ucitaj();
    ASSERT_EQ(f.brojRedova(), 3);
    f.PostaviRed(1);
    Izv_Opsti::instanca().rptIzvor = nullptr;
    poruke.odgovori = {modOpsti::IzlazDa, modOpsti::IzlazNe};
    f.findChild<QAction*>(s("tlbJedan"))->trigger();
    ASSERT_EQ(poruke.poruke.size(), 2u);
    EXPECT_EQ(poruke.poruke[0].tekst, s("@elite li da se prika`e i deo za PDV?"));
    EXPECT_EQ(poruke.poruke[0].naslov, s("Knji`no pismo"));
    ASSERT_NE(Izv_Opsti::instanca().rptIzvor, nullptr);
    EXPECT_TRUE(otisak(*Izv_Opsti::instanca().rptIzvor).tekst.contains(u8("Za račun br. IR-2")));
    EXPECT_TRUE(odstampano.empty());

    // With the VAT part: Da (the partner's part: Ne), Ne, then Odustajem on the third.
    poruke.poruke.clear();
    f.PostaviRed(0);
    poruke.odgovori = {modOpsti::IzlazDa, modOpsti::IzlazDa, modOpsti::IzlazNe, modOpsti::IzlazNe,
                       modOpsti::IzlazOdustajem};
    f.findChild<QAction*>(s("tlbSve"))->trigger();
    ASSERT_EQ(poruke.poruke.size(), 5u);
    EXPECT_EQ(poruke.poruke[1].tekst, s("@elite li od{tampati kassu br. 1"));
    EXPECT_EQ(poruke.poruke[1].naslov, s("{tampa kasse izvoda"));
    EXPECT_EQ(poruke.poruke[1].tip, 5);
    EXPECT_EQ(poruke.poruke[3].tekst, s("@elite li od{tampati kassu br. 2"));
    EXPECT_EQ(poruke.poruke[4].tekst, s("@elite li od{tampati kassu br. 3"));
    ASSERT_EQ(odstampano.size(), 1u);
    EXPECT_TRUE(odstampano[0].tekst.contains(u8("Za račun br. IR-1; Osnovica: 302,97")));
    EXPECT_EQ(f.tekuciRed(), 2);

    // Without it, from the second letter: both printed as short notes.
    poruke.poruke.clear();
    f.PostaviRed(1);
    poruke.odgovori = {modOpsti::IzlazNe, modOpsti::IzlazDa, modOpsti::IzlazDa};
    f.StampajSve();
    EXPECT_EQ(poruke.poruke.size(), 3u);
    ASSERT_EQ(odstampano.size(), 3u);
    EXPECT_TRUE(odstampano[1].tekst.contains(u8("Za račun br. IR-2; 333,27 dinara")));
    EXPECT_TRUE(odstampano[2].tekst.contains(u8("Za račun br. IR-3; 333,27 dinara")));
    EXPECT_EQ(f.tekuciRed(), 2);
}

}  // namespace
