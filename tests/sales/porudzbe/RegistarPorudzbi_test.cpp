// The customer order register and its dialogs: the buyer as shown, the note cut, the order by
// ordinal, the selection, the filters and the delete of inactive orders only; the header
// dialog's checks in order and a refused add; the chooser by buyer; lines refused on a
// realised order (both cell buttons too), the stock checks, the split over batches and both
// discount tools, with cents and fractional quantities.
#include <QAction>
#include "core/Modalno.h"
#include "core/modMetod.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "masterdata/artikli/F_Roba_Izbor.h"
#include "sales/porudzbe/F_Porudzba_Kupca_Det.h"
#include "sales/porudzbe/F_Porudzba_Kupca_Izbor.h"
#include "sales/porudzbe/F_Porudzba_Kupca_Lista.h"
#include "sales/porudzbe/ListaPorudzbi.h"
#include "stock/izbor/F_Knjige_Izbor.h"
#include "stock/izbor/F_Slg_Izbor.h"
#include "tests/sales/stampa/StraneIzgleda.h"
#include "tests/stock/nivelacije/Lager.h"
#include "tests/support/SrpskiLokal.h"
#include "tests/support/TekstoviStrana.h"
#include "tests/ui/dijalozi/ModalniOdgovori.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/modRs.h"
#include "ui/report/Izv_Opsti.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>
#include <map>

using namespace zorel;

namespace {

TEST(PorudzbaLista, RasporedPoSerijama) {
    struct Slucaj {
        double nova, stara, stanje;
        std::vector<PorudzbaLista::Serija> ostale;
        double kolicina;
        std::vector<double> nove;
        double ostatak;
    } slucajevi[] = {
        {10, 0, 3, {{2, 4}, {3, 5}}, 3, {4, 3}, 0},
        {10, 0, 3, {{2, 4}}, 3, {4}, 3},
        // The line keeps its batch's balance and its old quantity.
        {10, 2, 3, {{2, 3}, {3, 4}}, 5, {3, 2}, 0},
        {7.5, 0, 2.25, {{2, 3.333}}, 2.25, {3.333}, 1.917},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.nova * 100 + c.stara);
        const PorudzbaLista::Raspored r =
            PorudzbaLista::RasporediPoSerijama(c.nova, c.stara, c.stanje, c.ostale);
        EXPECT_DOUBLE_EQ(r.kolicina, c.kolicina);
        ASSERT_EQ(r.nove.size(), c.nove.size());
        for (size_t i = 0; i < c.nove.size(); ++i) {
            EXPECT_DOUBLE_EQ(r.nove[i].stanje, c.nove[i]);
            EXPECT_EQ(r.nove[i].sbId, c.ostale[i].sbId);
        }
        EXPECT_NEAR(r.ostatak, c.ostatak, 1e-9);
    }
}

TEST(PorudzbaLista, KupacIProveraKolicine) {
    EXPECT_EQ(PorudzbaLista::Kupac(s("Firma"), QString()), s("Firma"));
    EXPECT_EQ(PorudzbaLista::Kupac(QString(), s("Petrovic Ana")), s("Petrovic Ana"));
    EXPECT_EQ(PorudzbaLista::Kupac(s("Firma"), s("Petrovic Ana")), s("Firma; Petrovic Ana"));
    EXPECT_EQ(PorudzbaLista::Kupac(QString(), QString()), QString());
    test::SrpskiLokalUTestu lokal;
    struct Slucaj {
        std::optional<double> raspolozivo;
        bool farm;
        double nova, stara;
        const char* poruka;
    } slucajevi[] = {
        {std::nullopt, false, 1, 0, "Robe uop{te nema na lageru!"},
        {std::nullopt, true, 0, 0, "Robe uop{te nema na lageru!"},
        {3.333, true, 5.333, 2, ""},
        {3.333, true, 5.334, 2, "Trenutna raspolo`iva koli~ina: 5,33"},
        {3.333, false, 1000, 0, ""},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.nova);
        EXPECT_EQ(PorudzbaLista::ProveraKolicine(c.raspolozivo, c.farm, c.nova, c.stara),
                  s(c.poruka));
    }
}

class RegistarPorudzbiDb : public test::LagerDb {
  protected:
    void SetUp() override {
        LagerDb::SetUp();
        sesija().lngKomId = 1;
        kupac =
            id("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv, Pl_Rabat) VALUES ('K1', 'Kupac', "
               "7.5) RETURNING Pl_Id");
        fl =
            id("INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME) VALUES ('Petrovic', 'Ana') "
               "RETURNING Fl_Id");
        a = roba(s("A"), 4, 99.99);
        b = roba(s("B"), 4, 12.40);
        c = roba(s("C"), 4, 1);
        pozicija(a, 5, 80, 99.99);
        pozicija(b, 100, 10, 12.40);
        Sql::izvrsi(db(), s("UPDATE Roba SET Rob_Rabat = 10 WHERE Rob_Id = :a"), {{s("a"), a}});
        Sql::izvrsi(db(), s("UPDATE Roba SET Rob_Rabat = 5.5 WHERE Rob_Id = :b"), {{s("b"), b}});
    }
    void TearDown() override {
        sesija().strVrstaDelatnosti.clear();
        LagerDb::TearDown();
    }
    int porudzba(int redBr, const QDateTime& datum, int plId, int flId = 0,
                 const QString& napomena = {}, bool aktivna = true, bool realizovana = false) {
        ZaglavljePorudzbe z;
        z.plId = plId;
        z.flId = flId;
        z.redBr = redBr;
        z.brDok = QStringLiteral("%1/26").arg(redBr, 4, 10, QChar('0'));
        z.datum = datum;
        z.napomena = napomena;
        z.aktivna = aktivna;
        z.realizovana = realizovana;
        return cls.Dodaj(z);
    }
    int stavka(int ziporId, int robId, double kolicina, double cena, double rabat = 0,
               int sbId = 0) {
        StavkaPorudzbe st;
        st.ziporId = ziporId;
        st.robId = robId;
        st.porId = 4;
        st.redBr = clsPorudzbaKupca::SledeciRedBrStavke(ziporId);
        st.kolicina = kolicina;
        st.cena = cena;
        st.rabat = rabat;
        st.sbId = sbId;
        return cls.DodajStavku(st);
    }
    static QDateTime dan(int m, int d, int g = 2026) { return QDateTime(QDate(g, m, d), QTime()); }
    static RecordSetModel* stavke(F_Porudzba_Kupca_Lista& f) {
        return modRs::ModelGrida(f.gridStavki());
    }
    static int kolona(F_Porudzba_Kupca_Lista& f, const char* polje) {
        return f.rsStavke().indeksPolja(QLatin1String(polje));
    }
    double sipor(const char* kolona, int siporId) {
        return broj(s("SELECT ") + QLatin1String(kolona) + s(" FROM Si_Por WHERE Sipor_Id = :i"),
                    {{s("i"), siporId}});
    }
    std::vector<QString> tekstovi() const {
        std::vector<QString> v;
        for (const auto& p : poruke.poruke) v.push_back(p.tekst);
        return v;
    }

    test::SrpskiLokalUTestu lokal;
    clsPorudzbaKupca cls;
    int kupac = 0, fl = 0, a = 0, b = 0, c = 0;
};

// This year's orders by ordinal, standing on the last; the buyer as shown and the note cut;
// the selection's buyer and period; the buyer's filter box; an active order is not deleted.
TEST_F(RegistarPorudzbiDb, ListaKupacIBrisanje) {
    porudzba(7, dan(12, 30, 2025), kupac);
    const int p3 = porudzba(3, dan(3, 1), kupac, fl, QString(250, QChar('x')));
    const int p1 = porudzba(1, dan(1, 5), 0, fl);
    const int p2 = porudzba(2, dan(2, 1), kupac, 0, QString(), false);
    stavka(p3, a, 3.333, 99.99);
    F_Porudzba_Kupca_Lista f;
    f.OsveziListu();
    ASSERT_EQ(f.brojRedova(), 3);
    EXPECT_EQ(f.tekuciId(), p3);
    EXPECT_EQ(f.tekstStatusa(), s("3-i od 3"));
    EXPECT_EQ(f.vrednost(s("Kupac")).toString(), s("Kupac; Petrovic Ana"));
    EXPECT_EQ(f.vrednost(s("Zipor_Napomena")).toString().size(), 200);
    // 3.333 x 99.99 = 333.26667 without, x 1.2 with tax.
    EXPECT_NEAR(f.vrednost(s("Vrednost_Bez_PDV")).toDouble(), 333.26667, 1e-5);
    EXPECT_NEAR(f.vrednost(s("Vrednost")).toDouble(), 399.92, 1e-5);
    f.Prvi();
    EXPECT_EQ(f.tekuciId(), p1);
    EXPECT_EQ(f.vrednost(s("Kupac")).toString(), s("Petrovic Ana"));

    f.PrikaziFilter(true);
    f.txtFilter(1)->setText(s("kup"));
    EXPECT_EQ(f.brojRedova(), 2);
    f.PrikaziFilter(false);
    EXPECT_EQ(f.brojRedova(), 3);

    // Delete: the active order stays without a question, the inactive one goes after "Da".
    f.Zadnji();
    poruke.odgovori = {modOpsti::IzlazDa};
    f.Komanda(s("Brisi"));
    EXPECT_TRUE(poruke.poruke.empty());
    EXPECT_EQ(broj(s("SELECT COUNT(*) FROM Zi_Por WHERE Zipor_Id = :i"), {{s("i"), p3}}), 1);
    f.PostaviRed(1);
    ASSERT_EQ(f.tekuciId(), p2);
    f.Komanda(s("Brisi"));
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, s("Jeste li sigurni?"));
    EXPECT_EQ(poruke.poruke[0].naslov, s("Porudzbenica"));
    EXPECT_EQ(broj(s("SELECT COUNT(*) FROM Zi_Por WHERE Zipor_Id = :i"), {{s("i"), p2}}), 0);
    EXPECT_EQ(f.brojRedova(), 2);

    f.selekcija.lngPlId = kupac;
    f.selekcija.dtOd = QDateTime();
    f.OsveziListu();
    EXPECT_EQ(f.brojRedova(), 2);  // 7 of last year and 3
    f.selekcija.dtDo = dan(12, 31, 2025);
    f.OsveziListu();
    EXPECT_EQ(f.brojRedova(), 1);
}

// Asked for, the buyer shows its addresses on three-line rows: the legal person with its
// place and address, the natural person with address and phones (a missing address leaves
// the place alone); otherwise one-line rows.
TEST_F(RegistarPorudzbiDb, AdreseUTriReda) {
    const int bg = id("INSERT INTO Mesta (MES_NAZIV) VALUES ('Beograd') RETURNING Mes_Id");
    Sql::izvrsi(db(),
                s("UPDATE Pravna_Lica SET Mes_Id = :m, Pl_Adresa = 'Knez Mihailova 1' "
                  "WHERE Pl_Id = :p"),
                {{s("m"), bg}, {s("p"), kupac}});
    Sql::izvrsi(db(),
                s("UPDATE Fizicka_Lica SET Mes_Id = :m, Fl_Telefon = '011 123', "
                  "Fl_Mobilni = '064 456' WHERE Fl_Id = :f"),
                {{s("m"), bg}, {s("f"), fl}});
    porudzba(1, dan(2, 1), kupac, fl, s("prvi\r\ndrugi"));
    F_Porudzba_Kupca_Lista f;
    f.OsveziListu();
    ASSERT_EQ(f.brojRedova(), 1);
    EXPECT_EQ(f.vrednost(s("Kupac")).toString(), s("Kupac; Petrovic Ana"));
    EXPECT_LT(f.grid()->verticalHeader()->defaultSectionSize(), modRs::uPiksele(510));
    f.selekcija.blnPrikazatiAdrese = true;
    f.OsveziListu();
    EXPECT_EQ(f.vrednost(s("Kupac")).toString(),
              s("Kupac\nBeograd Knez Mihailova 1; Petrovic Ana\nBeograd\n011 123 064 456"));
    EXPECT_EQ(f.vrednost(s("Zipor_Napomena")).toString(), s("prvi drugi"));
    EXPECT_EQ(f.grid()->verticalHeader()->defaultSectionSize(), modRs::uPiksele(765));
}

// Enter saves the header from any box but the note, where it starts a new line.
TEST_F(RegistarPorudzbiDb, EnterSnimaOsimUNapomeni) {
    F_Porudzba_Kupca_Det f;
    f.EditMod = 2;
    f.Ucitaj();
    f.findChild<QLabel*>(s("lblPL"))->setProperty("Tag", QString::number(kupac));
    auto* napomena = f.findChild<QPlainTextEdit*>(s("txtNapomena"));
    napomena->setPlainText(s("red"));
    napomena->moveCursor(QTextCursor::End);
    QTest::keyClick(napomena, Qt::Key_Return);
    EXPECT_EQ(napomena->toPlainText(), s("red\n"));
    EXPECT_EQ(broj(s("SELECT COUNT(*) FROM Zi_Por")), 0);
    QTest::keyClick(f.findChild<QLineEdit*>(s("txtBrDok")), Qt::Key_Return);
    EXPECT_GT(f.property("Zipor_Id").toInt(), 0);
    EXPECT_EQ(broj(s("SELECT COUNT(*) FROM Zi_Por")), 1);
}

// The bookshop kinds add a line through the book chooser with the book's discount.
TEST_F(RegistarPorudzbiDb, DodavanjeKnjige) {
    const int p = porudzba(1, dan(6, 1), kupac);
    sesija().strTipIR = s("BRENVIK");
    F_Porudzba_Kupca_Lista f;
    f.OsveziListu();
    test::ModalniOdgovori modalni({[&](QWidget& w) {
        auto& izbor = dynamic_cast<F_Knjige_Izbor&>(w);
        izbor.rez.Rob_Id = a;
        izbor.rez.Por_Id = 4;
        izbor.rez.Rob_Cena = 99.99;
        izbor.rez.Knj_Rabat = 12.5;
        izbor.accept();
    }});
    f.DodajStavku();
    sesija().strTipIR.clear();
    EXPECT_EQ(modalni.prikazane, (std::vector<QString>{s("F_Knjige_Izbor")}));
    const int st = broj(s("SELECT MAX(Sipor_Id) FROM Si_Por WHERE Zipor_Id = :p"), {{s("p"), p}});
    ASSERT_GT(st, 0);
    EXPECT_EQ(int(sipor("Rob_Id", st)), a);
    EXPECT_DOUBLE_EQ(sipor("Sipor_Cena", st), 99.99);
    EXPECT_DOUBLE_EQ(sipor("Sipor_Rabat", st), 12.5);
}

// The lines of a realised order take no add, change, delete nor either cell button.
TEST_F(RegistarPorudzbiDb, RealizovanaOdbija) {
    const int p = porudzba(1, dan(6, 1), kupac, 0, {}, true, true);
    const int sa = stavka(p, a, 2.5, 99.99);
    F_Porudzba_Kupca_Lista f;
    f.OsveziListu();
    f.PrikaziStavke();
    ASSERT_EQ(stavke(f)->rowCount(), 1);
    f.gridStavki()->setCurrentIndex(stavke(f)->index(0, 0));
    test::ModalniOdgovori modalni;
    f.DodajStavku();
    RecordSetModel* m = stavke(f);
    ASSERT_TRUE(m->setData(m->index(0, kolona(f, "Sipor_Kolicina")), 1.0, Qt::EditRole));
    f.gridStavki()->setCurrentIndex(stavke(f)->index(0, 0));
    f.DugmeCelije(f.kolonaStavke("Sb_Broj"));
    f.DugmeCelije(f.kolonaStavke("Pj_Naziv"));
    f.BrisiStavku();
    EXPECT_TRUE(modalni.prikazane.empty());
    EXPECT_EQ(tekstovi(), std::vector<QString>(5, s("Porud`ba je realizovana!")));
    EXPECT_DOUBLE_EQ(sipor("Sipor_Kolicina", sa), 2.5);
    EXPECT_DOUBLE_EQ(stavke(f)->index(0, kolona(f, "Sipor_Kolicina")).data(Qt::EditRole).toDouble(),
                     2.5);
    EXPECT_EQ(broj(s("SELECT COUNT(*) FROM Si_Por")), 1);
}

// A quantity saved and the header's value following; an article without a position is
// refused in every kind; in pharmacy the available quantity plus the old one is the limit.
TEST_F(RegistarPorudzbiDb, ProveraKolicineStavke) {
    const int p = porudzba(1, dan(6, 1), kupac);
    const int sa = stavka(p, a, 0, 99.99);
    const int sc = stavka(p, c, 0, 1);
    F_Porudzba_Kupca_Lista f;
    f.OsveziListu();
    f.PrikaziStavke();
    const auto upisi = [&](int red, double k) {
        f.gridStavki()->setCurrentIndex(stavke(f)->index(red, 0));
        RecordSetModel* m = stavke(f);
        return m->setData(m->index(red, kolona(f, "Sipor_Kolicina")), k, Qt::EditRole);
    };
    upisi(0, 3.333);
    EXPECT_DOUBLE_EQ(sipor("Sipor_Kolicina", sa), 3.333);
    EXPECT_NEAR(f.vrednost(s("Vrednost")).toDouble(), 399.92, 1e-5);
    EXPECT_TRUE(poruke.poruke.empty());
    upisi(1, 2);
    EXPECT_EQ(tekstovi(), (std::vector<QString>{s("Robe uop{te nema na lageru!")}));
    EXPECT_DOUBLE_EQ(sipor("Sipor_Kolicina", sc), 0);

    // Pharmacy: 5 received, 3.333 on this order: 5 available to this line.
    poruke.poruke.clear();
    sesija().strVrstaDelatnosti = s("FARM");
    test::ModalniOdgovori modalni;
    upisi(0, 5.5);
    EXPECT_EQ(tekstovi(), (std::vector<QString>{s("Trenutna raspolo`iva koli~ina: 5,00")}));
    EXPECT_DOUBLE_EQ(sipor("Sipor_Kolicina", sa), 3.333);
    sesija().strVrstaDelatnosti.clear();
    poruke.poruke.clear();
    upisi(0, 5.5);
    EXPECT_TRUE(poruke.poruke.empty());
    EXPECT_DOUBLE_EQ(sipor("Sipor_Kolicina", sa), 5.5);
}

// Both tools on three lines: the article's own discounts, then the buyer's for every line; a
// line failing the stock check keeps its stored discount.
TEST_F(RegistarPorudzbiDb, RabatiPoRobiIKupcu) {
    const int p = porudzba(1, dan(6, 1), kupac);
    const int sa = stavka(p, a, 2.5, 99.99);
    const int sb = stavka(p, b, 7.5, 12.40);
    const int sc = stavka(p, c, 1, 1, 3);
    F_Porudzba_Kupca_Lista f;
    f.OsveziListu();
    f.PrikaziStavke();
    poruke.odgovori = {modOpsti::IzlazDa};
    f.RabatiPoRobi();
    EXPECT_DOUBLE_EQ(sipor("Sipor_Rabat", sa), 10);
    EXPECT_DOUBLE_EQ(sipor("Sipor_Rabat", sb), 5.5);
    EXPECT_DOUBLE_EQ(sipor("Sipor_Rabat", sc), 3);
    // 2.5 x 99.99 x 0.9 = 224.9775; 7.5 x 12.40 x 0.945 = 87.885; 1 x 1 x 0.97; with 20 %.
    EXPECT_NEAR(f.vrednost(s("Vrednost_Bez_PDV")).toDouble(), 224.9775 + 87.885 + 0.97, 1e-9);
    EXPECT_EQ(tekstovi(),
              (std::vector<QString>{s("Jeste li sigurni?"), s("Robe uop{te nema na lageru!")}));
    poruke.poruke.clear();
    poruke.odgovori = {modOpsti::IzlazDa};
    f.RabatKupca();
    EXPECT_DOUBLE_EQ(sipor("Sipor_Rabat", sa), 7.5);
    EXPECT_DOUBLE_EQ(sipor("Sipor_Rabat", sb), 7.5);
    EXPECT_DOUBLE_EQ(sipor("Sipor_Rabat", sc), 3);
    EXPECT_NEAR(f.vrednost(s("Vrednost")).toDouble(),
                (2.5 * 99.99 * 0.925 + 7.5 * 12.40 * 0.925 + 0.97) * 1.2, 1e-9);
    ASSERT_GT(stavke(f)->rowCount(), 0);
    EXPECT_EQ(f.gridStavki()->currentIndex().row(), 0);
}

// The stock of an order's articles read at once is what the read of each article gives: every
// position summed, less what open orders hold back; an article without a position is missing;
// without the quantities only the articles with a position come, at 0.
TEST_F(RegistarPorudzbiDb, RaspolozivoPorudzbeKaoPoArtiklu) {
    const int drugi =
        id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan) VALUES "
           "(1, 7, 'Drugi', -1) RETURNING Zlg_Id");
    pozicija(a, 2.5, 80, 99.99, drugi);
    const int p = porudzba(1, dan(6, 1), kupac);
    stavka(p, a, 3.333, 99.99);
    stavka(p, b, 7.5, 12.40);
    stavka(p, a, 1, 99.99);
    stavka(p, c, 1, 1);
    stavka(porudzba(2, dan(6, 2), kupac), a, 2.25, 99.99);
    stavka(porudzba(3, dan(6, 3), kupac), b, 150, 12.40);
    const std::map<int, double> kolicine = PorudzbaLista::RaspolozivoPorudzbe(p, true);
    ASSERT_EQ(kolicine.size(), 2u);
    for (const int rob : {a, b}) {
        SCOPED_TRACE(rob);
        ASSERT_EQ(kolicine.count(rob), 1u);
        EXPECT_NEAR(kolicine.at(rob), *PorudzbaLista::Raspolozivo(rob), 1e-9);
    }
    EXPECT_FALSE(PorudzbaLista::Raspolozivo(c));
    EXPECT_EQ(PorudzbaLista::RaspolozivoPorudzbe(p, false),
              (std::map<int, double>{{a, 0.0}, {b, 0.0}}));
}

// In pharmacy the buyer's discount goes into the lines that pass the stock check, read for all
// lines at once; a line whose article others hold back beyond its stock and one without a
// position keep theirs, each told in line order.
TEST_F(RegistarPorudzbiDb, RabatKupcaUApoteci) {
    const int p = porudzba(1, dan(6, 1), kupac);
    const int sa = stavka(p, a, 3.333, 99.99);
    const int sb = stavka(p, b, 7.5, 12.40, 2.5);
    const int sc = stavka(p, c, 1, 1, 3);
    const int sa2 = stavka(p, a, 1, 99.99, 1);
    stavka(porudzba(2, dan(6, 2), kupac), b, 150, 12.40);
    sesija().strVrstaDelatnosti = s("FARM");
    const QString odbijenoB =
        PorudzbaLista::ProveraKolicine(PorudzbaLista::Raspolozivo(b), true, 7.5, 7.5);
    ASSERT_FALSE(odbijenoB.isEmpty());
    F_Porudzba_Kupca_Lista f;
    f.OsveziListu();
    f.Prvi();
    ASSERT_EQ(f.tekuciId(), p);
    f.PrikaziStavke();
    poruke.odgovori = {modOpsti::IzlazDa};
    f.RabatKupca();
    sesija().strVrstaDelatnosti.clear();
    EXPECT_EQ(tekstovi(), (std::vector<QString>{s("Jeste li sigurni?"), odbijenoB,
                                                s("Robe uop{te nema na lageru!")}));
    EXPECT_DOUBLE_EQ(sipor("Sipor_Rabat", sa), 7.5);
    EXPECT_DOUBLE_EQ(sipor("Sipor_Rabat", sb), 2.5);
    EXPECT_DOUBLE_EQ(sipor("Sipor_Rabat", sc), 3);
    EXPECT_DOUBLE_EQ(sipor("Sipor_Rabat", sa2), 7.5);
    // 3.333 x 99.99 x 0.925 + 7.5 x 12.40 x 0.975 + 1 x 1 x 0.97 + 1 x 99.99 x 0.925, 20 % tax.
    const double osnovica = 3.333 * 99.99 * 0.925 + 7.5 * 12.40 * 0.975 + 0.97 + 99.99 * 0.925;
    EXPECT_NEAR(f.vrednost(s("Vrednost_Bez_PDV")).toDouble(), osnovica, 1e-9);
    EXPECT_NEAR(f.vrednost(s("Vrednost")).toDouble(), osnovica * 1.2, 1e-9);
    ASSERT_EQ(stavke(f)->rowCount(), 4);
    EXPECT_DOUBLE_EQ(stavke(f)->index(0, kolona(f, "Sipor_Rabat")).data(Qt::EditRole).toDouble(),
                     7.5);
}

// The dialog's checks in their order under the title "Porud`ba"; a ordinal that is no whole
// number; an add the class refuses keeps the dialog open.
TEST_F(RegistarPorudzbiDb, DijalogProvereIOdbijenoDodavanje) {
    F_Porudzba_Kupca_Det f;
    f.EditMod = 2;
    f.Ucitaj();
    const auto tekst = [&](const char* ime) { return f.findChild<QLineEdit*>(QLatin1String(ime)); };
    EXPECT_EQ(tekst("txtBrDok")->text(), s("0001/26"));
    EXPECT_EQ(tekst("txtRbr")->text(), s("1"));
    EXPECT_TRUE(f.findChild<QCheckBox*>(s("chkAktivna"))->isChecked());
    EXPECT_TRUE(f.findChild<QCheckBox*>(s("chkRezervacija"))->isChecked());
    EXPECT_FALSE(f.findChild<QCheckBox*>(s("chkRealizovana"))->isChecked());
    auto* snimi = f.findChild<QAbstractButton*>(s("cmdSnimi"));
    tekst("txtBrDok")->clear();
    snimi->click();
    tekst("txtBrDok")->setText(s("0001/26"));
    snimi->click();
    f.findChild<QLabel*>(s("lblPL"))->setProperty("Tag", QString::number(kupac));
    tekst("txtRbr")->setText(s("1,5"));
    snimi->click();
    ASSERT_EQ(poruke.poruke.size(), 3u);
    EXPECT_EQ(poruke.poruke[0].tekst, s("Broj dokumenta niste uneli !"));
    EXPECT_EQ(poruke.poruke[1].tekst, s("Kupca dokumenta niste uneli !"));
    EXPECT_EQ(poruke.poruke[2].tekst, s("Redni broj je neispravno une{en!"));
    EXPECT_EQ(poruke.poruke[0].naslov, s("Porud`ba"));
    EXPECT_EQ(f.property("Zipor_Id").toInt(), 0);

    // A buyer that is not there: the class reports, the dialog stays open with nothing added.
    tekst("txtRbr")->setText(s("1"));
    f.findChild<QLabel*>(s("lblPL"))->setProperty("Tag", s("999999"));
    snimi->click();
    EXPECT_EQ(f.property("Zipor_Id").toInt(), 0);
    EXPECT_NE(f.result(), QDialog::Accepted);
    EXPECT_EQ(broj(s("SELECT COUNT(*) FROM Zi_Por")), 0);

    f.findChild<QLabel*>(s("lblPL"))->setProperty("Tag", QString::number(kupac));
    snimi->click();
    const int id = f.property("Zipor_Id").toInt();
    ASSERT_GT(id, 0);
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(broj(s("SELECT Pl_Id FROM Zi_Por WHERE Zipor_Id = :i"), {{s("i"), id}}), kupac);
}

// The chooser lists the buyer's orders; cancelled it gives 0.
TEST_F(RegistarPorudzbiDb, IzborPoKupcu) {
    const int drugi =
        id("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES ('K2', 'Drugi') RETURNING Pl_Id");
    const int p = porudzba(1, dan(6, 1), kupac);
    porudzba(2, dan(6, 2), drugi);
    stavka(p, a, 3.333, 99.99);
    IzborOkvir f(F_Porudzba_Kupca_Izbor());
    f.setProperty("lngPlId", kupac);
    f.Ucitaj();
    ASSERT_EQ(f.brojRedova(), 1);
    f.cmdOdaberi_Click();
    EXPECT_EQ(f.property("Zipor_Id").toInt(), p);
    EXPECT_EQ(f.property("Zipor_Br_Dok").toString(), s("0001/26"));
    EXPECT_EQ(f.property("Pl_Naziv").toString(), s("Kupac"));
    EXPECT_NEAR(f.property("Zipor_Vrednost").toDouble(), 399.92, 1e-5);
    IzborOkvir g(F_Porudzba_Kupca_Izbor());
    g.setProperty("lngPlId", kupac);
    g.Ucitaj();
    g.cmdOdustani_Click();
    EXPECT_EQ(g.property("Zipor_Id").toInt(), 0);
}

// A batch of 3 with the quantity changed to 10 and "Da": the line keeps 3, the batches of 4 and
// 5 expiring next give lines of 4 and 3 numbered after the order's last line; with only the
// batch of 4 the rest is reported; "Ne" keeps the old quantity.
TEST_F(RegistarPorudzbiDb, RaspodelaPoSerijama) {
    const auto serija = [&](const char* broj, const char* rok, double ulaz) {
        const int sb = id(s("INSERT INTO Serijski_Brojevi (Rob_Id, Sb_Broj, Sb_Rok_Vazenja) VALUES "
                            "(:r, :b, :d) RETURNING Sb_Id"),
                          {{s("r"), a}, {s("b"), s(broj)}, {s("d"), s(rok)}});
        Sql::izvrsi(db(),
                    s("INSERT INTO Serijski_Brojevi_Promene (Sb_Id, Sbp_Ulaz) VALUES (:s, :u)"),
                    {{s("s"), sb}, {s("u"), ulaz}});
        return sb;
    };
    const int s1 = serija("S1", "2026-08-01 00:00:00", 3);
    const int s3 = serija("S3", "2026-10-01 00:00:00", 5);
    const int s2 = serija("S2", "2026-09-01 00:00:00", 4);
    EXPECT_EQ(Sql::skalar(db(), s("SELECT Dok_Tabela FROM Dokument WHERE Dok_Oznaka = 'IPOR'"))
                  .toString(),
              s("Zi_Por"));
    const int p = porudzba(1, dan(6, 1), kupac);
    const int linija = stavka(p, a, 0, 99.99, 2.5, s1);
    stavka(p, b, 1, 12.40);
    F_Porudzba_Kupca_Lista f;
    f.OsveziListu();
    f.PrikaziStavke();
    const auto upisi = [&](double k) {
        RecordSetModel* m = stavke(f);
        for (int r = 0; r < m->rowCount(); ++r)
            if (m->index(r, kolona(f, "Sipor_ID")).data(Qt::EditRole).toInt() == linija)
                return m->setData(m->index(r, kolona(f, "Sipor_Kolicina")), k, Qt::EditRole);
        return false;
    };
    poruke.odgovori = {0, modOpsti::IzlazNe};
    upisi(10);
    EXPECT_EQ(tekstovi(),
              (std::vector<QString>{
                  s("Trenutna raspolo`iva koli~ina po seriji: 3,00"),
                  s("@elite li da program automatski rasporedi koli~inu po serijama?")}));
    EXPECT_DOUBLE_EQ(sipor("Sipor_Kolicina", linija), 0);

    poruke.poruke.clear();
    poruke.odgovori = {0, modOpsti::IzlazDa};
    upisi(10);
    EXPECT_EQ(poruke.poruke.size(), 2u);
    const RecordSet rs = Sql::upit(
        db(),
        s("SELECT Sb_Id, Sipor_Kolicina, Sipor_Red_Br, Sipor_Rabat FROM Si_Por WHERE Rob_Id "
          "= :a ORDER BY Sipor_Red_Br"),
        {{s("a"), a}});
    struct Red {
        int sb;
        double kolicina;
        int redBr;
    };
    const std::vector<Red> ocekivano{{s1, 3, 1}, {s2, 4, 3}, {s3, 3, 4}};
    RecordSet r = rs;
    ASSERT_EQ(r.RecordCount(), 3);
    r.MoveFirst();
    for (const Red& o : ocekivano) {
        EXPECT_EQ(r.value(s("Sb_Id")).toInt(), o.sb);
        EXPECT_DOUBLE_EQ(r.value(s("Sipor_Kolicina")).toDouble(), o.kolicina);
        EXPECT_EQ(r.value(s("Sipor_Red_Br")).toInt(), o.redBr);
        EXPECT_DOUBLE_EQ(r.value(s("Sipor_Rabat")).toDouble(), 2.5);
        r.MoveNext();
    }
    EXPECT_EQ(stavke(f)->rowCount(), 4);

    // Only the batch of 4 beside the line's: 3 stay unplaced.
    Sql::izvrsi(db(), s("DELETE FROM Si_Por WHERE Sb_Id <> :s AND Rob_Id = :a"),
                {{s("s"), s1}, {s("a"), a}});
    Sql::izvrsi(db(), s("DELETE FROM Serijski_Brojevi_Promene WHERE Sb_Id = :s"), {{s("s"), s3}});
    Sql::izvrsi(db(), s("UPDATE Si_Por SET Sipor_Kolicina = 0 WHERE Sipor_Id = :i"),
                {{s("i"), linija}});
    f.OsveziListu();
    poruke.poruke.clear();
    poruke.odgovori = {0, modOpsti::IzlazDa};
    upisi(10);
    ASSERT_EQ(poruke.poruke.size(), 3u);
    EXPECT_EQ(poruke.poruke[2].tekst,
              s("Neraspore|ena koli~ina: 3,00. To je verovatno neki problem!"));
    EXPECT_EQ(broj(s("SELECT SUM(Sipor_Kolicina) FROM Si_Por WHERE Rob_Id = :a"), {{s("a"), a}}),
              7);
}

// One stock location presets the stock chooser for orders; with two the article chooser lists
// active articles; the new line has quantity 0, the next ordinal and the chosen price.
TEST_F(RegistarPorudzbiDb, DodavanjeStavkePoVarijanti) {
    const int p = porudzba(1, dan(6, 1), kupac);
    F_Porudzba_Kupca_Lista f;
    f.OsveziListu();
    {
        test::ModalniOdgovori modalni({[&](QWidget& w) {
            auto& izbor = dynamic_cast<F_Slg_Izbor&>(w);
            EXPECT_EQ(izbor.ulaz.lngZlgId, lager);
            EXPECT_TRUE(izbor.ulaz.blnPorudzba);
            izbor.rez.Rob_Id = a;
            izbor.rez.Por_Id = 4;
            izbor.rez.Prod_Cen = 99.99;
            izbor.accept();
        }});
        f.DodajStavku();
        EXPECT_EQ(modalni.prikazane, (std::vector<QString>{s("F_Slg_Izbor")}));
    }
    id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan) VALUES (1, 2, 'Drugi', "
       "-1) RETURNING Zlg_Id");
    {
        test::ModalniOdgovori modalni({[&](QWidget& w) {
            auto& izbor = dynamic_cast<F_Roba_Izbor&>(w);
            EXPECT_TRUE(izbor.ulaz.uslov.samoAktivne);
            izbor.rez.Rob_Id = b;
            izbor.rez.Por_Id = 4;
            izbor.rez.Rob_Cena = 12.40;
            izbor.accept();
        }});
        f.DodajStavku();
        EXPECT_EQ(modalni.prikazane, (std::vector<QString>{s("F_Roba_Izbor")}));
    }
    const RecordSet rs = Sql::upit(db(),
                                   s("SELECT Rob_Id, Sipor_Red_Br, Sipor_Kolicina, Sipor_Cena FROM "
                                     "Si_Por WHERE Zipor_Id = :p ORDER BY Sipor_Red_Br"),
                                   {{s("p"), p}});
    RecordSet r = rs;
    ASSERT_EQ(r.RecordCount(), 2);
    r.MoveFirst();
    EXPECT_EQ(r.value(s("Rob_Id")).toInt(), a);
    EXPECT_DOUBLE_EQ(r.value(s("Sipor_Cena")).toDouble(), 99.99);
    r.MoveNext();
    EXPECT_EQ(r.value(s("Rob_Id")).toInt(), b);
    EXPECT_EQ(r.value(s("Sipor_Red_Br")).toInt(), 2);
    EXPECT_DOUBLE_EQ(r.value(s("Sipor_Kolicina")).toDouble(), 0);
    EXPECT_EQ(f.gridStavki()->currentIndex().column(), kolona(f, "Sipor_Kolicina"));
}

// In the delivery mode the buyer's open lines with their quantity.
TEST_F(RegistarPorudzbiDb, IzborZaIsporuku) {
    const int drugi =
        id("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES ('K2', 'Drugi') RETURNING Pl_Id");
    const int p = porudzba(1, dan(6, 1), kupac);
    const int l = stavka(p, a, 3.333, 99.99);
    stavka(porudzba(2, dan(6, 2), drugi), a, 1, 1);
    IzborOkvir f(F_Porudzba_Kupca_Izbor());
    f.setProperty("lngPlId", kupac);
    f.setProperty("blnZaIsporuku", true);
    f.Ucitaj();
    ASSERT_EQ(f.brojRedova(), 1);
    f.cmdOdaberi_Click();
    EXPECT_EQ(f.property("Zipor_Id").toInt(), p);
    EXPECT_EQ(f.property("Sipor_Id").toInt(), l);
    EXPECT_DOUBLE_EQ(f.property("Sipor_Kolicina").toDouble(), 3.333);
    EXPECT_FALSE(f.property("blnZaIsporuku").toBool());
}

// Pharmacy: the stock chooser without presets, then the buyer's unit (the order has none) and
// the batch; the line keeps both.
TEST_F(RegistarPorudzbiDb, DodavanjeUApoteci) {
    sesija().strVrstaDelatnosti = s("FARM");
    const int pj = id(s("INSERT INTO Poslovne_Jedinice (Pl_Id, Pj_Red_Br, Pj_Naziv) VALUES (:p, 1, "
                        "'Apoteka 1') RETURNING Pj_Id"),
                      {{s("p"), kupac}});
    const int sb = id(s("INSERT INTO Serijski_Brojevi (Rob_Id, Sb_Broj) VALUES (:r, 'L1') "
                        "RETURNING Sb_Id"),
                      {{s("r"), a}});
    const int p = porudzba(1, dan(6, 1), kupac);
    F_Porudzba_Kupca_Lista f;
    f.OsveziListu();
    test::ModalniOdgovori modalni({[&](QWidget& w) {
                                       auto& izbor = dynamic_cast<F_Slg_Izbor&>(w);
                                       EXPECT_EQ(izbor.ulaz.lngZlgId, 0);
                                       izbor.rez.Rob_Id = a;
                                       izbor.rez.Por_Id = 4;
                                       izbor.rez.Prod_Cen = 99.99;
                                       izbor.accept();
                                   },
                                   [&](QWidget& w) {
                                       EXPECT_EQ(w.property("Pl_Id").toInt(), kupac);
                                       w.setProperty("Pj_Id", pj);
                                       dynamic_cast<QDialog&>(w).accept();
                                   },
                                   [&](QWidget& w) {
                                       EXPECT_TRUE(w.property("blnCistIzbor").toBool());
                                       EXPECT_EQ(w.property("strDok").toString(), s("IPOR"));
                                       EXPECT_EQ(w.property("lngRobId").toInt(), a);
                                       w.setProperty("lngSbId", sb);
                                       dynamic_cast<QDialog&>(w).accept();
                                   }});
    f.DodajStavku();
    EXPECT_EQ(modalni.prikazane, (std::vector<QString>{s("F_Slg_Izbor"), s("F_PL_Izbor_PJ"),
                                                       s("F_Serijski_Brojevi_Izbor")}));
    EXPECT_EQ(broj(s("SELECT Pj_Id_Kupac FROM Si_Por WHERE Zipor_Id = :p"), {{s("p"), p}}), pj);
    EXPECT_EQ(broj(s("SELECT Sb_Id FROM Si_Por WHERE Zipor_Id = :p"), {{s("p"), p}}), sb);
}

// The selection's description lines in their order; the period's text trimmed when only one
// end is set.
TEST(PorudzbaLista, LabeleSelekcije) {
    PorudzbaLista::Selekcija sel;
    struct Slucaj {
        int pl, rob;
        QDate od, do_;
        std::vector<QString> linije;
    } slucajevi[] = {
        {0, 0, {}, {}, {}},
        {3,
         5,
         QDate(2026, 1, 1),
         QDate(2026, 6, 30),
         {s("1|Kupac:|Kupac"), s("1|Roba:|Roba"),
          s("2|Za razdoblje:|Od: 01.01.2026  Do: 30.06.2026")}},
        {0, 5, QDate(2026, 2, 3), {}, {s("1|Roba:|Roba"), s("2|Za razdoblje:|Od: 03.02.2026")}},
    };
    for (const Slucaj& c : slucajevi) {
        sel.lngPlId = c.pl;
        sel.strPL = s("Kupac");
        sel.lngRobId = c.rob;
        sel.strRob = s("Roba");
        sel.dtOd = c.od.isValid() ? QDateTime(c.od, QTime()) : QDateTime();
        sel.dtDo = c.do_.isValid() ? QDateTime(c.do_, QTime()) : QDateTime();
        std::vector<QString> v;
        for (RecordSet l = PorudzbaLista::LabeleSelekcije(sel); !l.Eof(); l.MoveNext())
            v.push_back(l.value(s("Rbr")).toString() + u'|' + l.value(s("Labela")).toString() +
                        u'|' + l.value(s("Tekst")).toString());
        EXPECT_EQ(v, c.linije);
    }
}

class DokumentiRegistraPorudzbiDb : public RegistarPorudzbiDb {
  protected:
    void SetUp() override {
        RegistarPorudzbiDb::SetUp();
        const int plFirme = id("SELECT Pl_Id FROM Komitenti WHERE Kom_Id = 1");
        Sql::izvrsi(db(),
                    s("INSERT INTO Tekuci_Racuni (Pl_Id, Tr_Broj, Tr_Red_Br) VALUES (:p, '160-1', "
                      "1)"),
                    {{s("p"), plFirme}});
        Modalno::postaviRukovaoca([this](QObject* o) {
            prikazane << o->objectName();
            if (auto* v = o->findChild<CRViewer*>())
                strane << test::tekstoviStrana(v->ReportSource()).join(u'|');
            if (o->objectName() == QLatin1String("F_Porudzba_Kupca_Det"))
                dijalog = o->property("Zipor_Id").toInt();
            return 0;
        });
    }
    void TearDown() override {
        Modalno::postaviRukovaoca({});
        sesija().strTipIR.clear();
        RegistarPorudzbiDb::TearDown();
    }
    int brojRacuna(int zipor) {
        return int(broj(s("SELECT COUNT(*) FROM Zi_Rac WHERE Zipor_Id = :z"), {{s("z"), zipor}}));
    }
    QStringList prikazane, strane;
    int dijalog = 0;
};

// The walk over the orders as shown: the text filter's rows only, a realised one passed over,
// then "Gotovo" on the refreshed list standing on its last row; a realised order converts to
// nothing.
TEST_F(DokumentiRegistraPorudzbiDb, SviVeleprodajniRacuni) {
    const int drugi = id("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES ('Drugi') RETURNING Pl_Id");
    const int p1 = porudzba(1, dan(2, 1), kupac);
    const int p2 = porudzba(2, dan(2, 2), kupac, 0, {}, true, true);
    const int p3 = porudzba(3, dan(2, 3), drugi);
    const int p4 = porudzba(4, dan(2, 4), kupac);
    for (int p : {p1, p2, p3, p4}) stavka(p, a, 3.333, 99.99);
    F_Porudzba_Kupca_Lista f;
    f.OsveziListu();
    f.PrikaziFilter(true);
    f.txtFilter(1)->setText(s("kup"));
    ASSERT_EQ(f.brojRedova(), 3);
    f.NapraviSveVeleprodajneRacune();
    EXPECT_EQ(brojRacuna(p1), 1);
    EXPECT_EQ(brojRacuna(p2), 0);
    EXPECT_EQ(brojRacuna(p3), 0);
    EXPECT_EQ(brojRacuna(p4), 1);
    EXPECT_EQ(tekstovi(), std::vector<QString>{s("Gotovo")});
    EXPECT_EQ(f.tekuciId(), p4);
    EXPECT_TRUE(modStandardneFunkcije::DajLogickoPolja(f.vrednost(s("Zipor_Realizovana"))));
    EXPECT_NEAR(broj(s("SELECT SUM(Sir_Kolicina * Sir_Cena) FROM Si_Rac")), 2 * 3.333 * 99.99,
                1e-6);

    // Realised: nothing is made or asked, and the retail invoice neither.
    poruke.poruke.clear();
    f.NapraviVeleprodajniRacun();
    f.NapraviMaloprodajniRacun();
    EXPECT_EQ(brojRacuna(p4), 1);
    EXPECT_TRUE(poruke.poruke.empty());
    // Outside the pharmacy the delivery notes change nothing.
    f.PrikaziFilter(false);
    f.PostaviRed(2);
    ASSERT_EQ(f.tekuciId(), p3);
    f.NapraviOtpremnice();
    EXPECT_EQ(broj(s("SELECT COUNT(*) FROM Zi_Otp")), 0);
    EXPECT_FALSE(modStandardneFunkcije::DajLogickoPolja(f.vrednost(s("Zipor_Realizovana"))));
    // One order answered "Ne": the invoice made, the order realised, no register opened.
    poruke.odgovori = {modOpsti::IzlazNe};
    const QWidget* registarPre = modMetod::OtvorenaForma(s("F_Ir_Lista"));
    f.NapraviVeleprodajniRacun();
    EXPECT_EQ(brojRacuna(p3), 1);
    EXPECT_TRUE(modStandardneFunkcije::DajLogickoPolja(f.vrednost(s("Zipor_Realizovana"))));
    EXPECT_EQ(tekstovi(), std::vector<QString>{s("@elite li da vidite novoformirani ra~un?")});
    EXPECT_EQ(modMetod::OtvorenaForma(s("F_Ir_Lista")), registarPre);
}

// The copy of a realised, printed order is neither: it takes the firm's next ordinal and the
// lines, and the header dialog opens on it.
TEST_F(DokumentiRegistraPorudzbiDb, KopijaNijeRealizovana) {
    const int p1 = porudzba(5, dan(3, 1), kupac, 0, s("napomena"), true, true);
    Sql::izvrsi(db(), s("UPDATE Zi_Por SET Zipor_Odstampano = 1"));
    stavka(p1, a, 3.333, 99.99, 2.5);
    stavka(p1, b, 2.5, 12.40);
    F_Porudzba_Kupca_Lista f;
    f.OsveziListu();
    f.KopirajPorudzbu();
    const int kopija = f.tekuciId();
    ASSERT_NE(kopija, p1);
    EXPECT_EQ(dijalog, kopija);
    EXPECT_EQ(f.brojRedova(), 2);
    const Sql::Vezivanja k{{s("k"), kopija}};
    EXPECT_EQ(broj(s("SELECT Zipor_Realizovana FROM Zi_Por WHERE Zipor_Id = :k"), k), 0);
    EXPECT_EQ(broj(s("SELECT Zipor_Odstampano FROM Zi_Por WHERE Zipor_Id = :k"), k), 0);
    EXPECT_EQ(broj(s("SELECT Zipor_Red_Br FROM Zi_Por WHERE Zipor_Id = :k"), k), 6);
    EXPECT_NEAR(
        broj(s("SELECT SUM(Sipor_Kolicina * Sipor_Cena) FROM Si_Por WHERE Zipor_Id = :k"), k),
        3.333 * 99.99 + 2.5 * 12.40, 1e-9);
    // The copy converts.
    f.NapraviVeleprodajniRacun();
    EXPECT_EQ(brojRacuna(kopija), 1);
}

// The list print sums value and paid only, with cents; one order in the common form with the
// signature, or under "RAMIN" (any case) the order layout with the buyer and the firm; an
// order without a legal-person buyer prints nothing there.
TEST_F(DokumentiRegistraPorudzbiDb, StampaListeIJedne) {
    test::SrpskiLokalUTestu lokal;
    const int p1 = porudzba(1, dan(2, 1), kupac, 0, s("prvi\r\ndrugi"));
    const int p2 = porudzba(2, dan(2, 2), 0, fl);
    stavka(p1, a, 2.5, 99.99);
    stavka(p2, a, 3.333, 99.99);
    F_Porudzba_Kupca_Lista f;
    f.OsveziListu();
    f.findChild<QAction*>(s("Lista"))->trigger();
    ASSERT_EQ(strane.size(), 1);
    // 2.5 x 99.99 x 1.2 = 299.97 and 3.333 x 99.99 x 1.2 = 399.92.
    EXPECT_TRUE(strane[0].contains(s("699,89"))) << strane[0].toStdString();
    EXPECT_TRUE(strane[0].contains(s("Lista Porudzbenica")));
    EXPECT_EQ(f.tekuciRed(), 0);

    f.PostaviRed(0);
    f.StampajJednu();
    ASSERT_EQ(strane.size(), 2);
    EXPECT_TRUE(strane[1].contains(s("Potpis")));
    EXPECT_TRUE(strane[1].contains(s("299,97"))) << strane[1].toStdString();

    sesija().strTipIR = s("Ramin");
    f.StampajJednu();
    ASSERT_EQ(strane.size(), 3);
    EXPECT_TRUE(strane[2].contains(s("Kupac")));
    EXPECT_TRUE(strane[2].contains(s("0001/26")));
    EXPECT_TRUE(strane[2].contains(s("299,97"))) << strane[2].toStdString();
    f.PostaviRed(1);
    ASSERT_EQ(f.tekuciId(), p2);
    f.StampajJednu();
    EXPECT_EQ(strane.size(), 3);
}

// 3.333 @ 99.99 less 7.5 % at 20 % and 2.5 @ 40.01 at 10 %: the common form and the "RAMIN"
// layout print each quantity as typed and a line amount a reader recomputes, nothing cut.
TEST_F(DokumentiRegistraPorudzbiDb, LinijeSeRacunaju) {
    test::SrpskiLokalUTestu lokal;
    const int p = porudzba(1, dan(2, 1), kupac);
    stavka(p, a, 3.333, 99.99, 7.5);
    StavkaPorudzbe st;
    st.ziporId = p;
    st.robId = b;
    st.porId = int(broj(s("SELECT MIN(Por_Id) FROM Porezi WHERE Por_Stopa = 10")));
    st.redBr = 2;
    st.kolicina = 2.5;
    st.cena = 40.01;
    ASSERT_GT(cls.DodajStavku(st), 0);
    F_Porudzba_Kupca_Lista f;
    f.OsveziListu();
    f.PostaviRed(0);
    for (const char* tip : {"RAMIN", ""}) {
        SCOPED_TRACE(tip);
        sesija().strTipIR = s(tip);
        Izv_Opsti::instanca().rptIzvor.reset();
        f.StampajJednu();
        const auto m = Izv_Opsti::instanca().rptIzvor;
        ASSERT_NE(m, nullptr);
        test::StraneIzgleda(*m).KaoOtkucana({{3.333, 7.5, 20}, {2.5, 0, 10}}, dan(2, 1).date());
    }
}

}  // namespace
