// The book screens driven through their object names and the modal handler, and the printed
// books' page models: the carry bands per page, the totals and the titles.
#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/modOpsti.h"
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/Upisnik.h"
#include "ledger/knjige/KnjigaKEPU.h"
#include "ledger/knjige/ListaPK.h"
#include "ledger/knjige/Pre_PK.h"
#include "ledger/knjige/Pre_PK_Det.h"
#include "ledger/knjige/Pre_TK.h"
#include "ledger/knjige/Pre_TK_Det.h"
#include "ledger/knjige/clsTK.h"
#include "ledger/knjige/rptPK.h"
#include "ledger/knjige/rptTK.h"
#include "stock/lokacije/F_Zlg_Izbor.h"
#include "tests/ledger/knjige/KnjigeTest.h"
#include "tests/support/ZameniKuku.h"
#include "ui/Aplikacija.h"
#include "ui/dijalozi/Izb_Dana.h"
#include "ui/dijalozi/Izbori.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/StranicaModel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include "data/Tekst.h"

using namespace zorel;
using test::KnjigeTest;

namespace zorel::ledger::knjige {
void registrujProcedure();
}

namespace {

class KnjigeEkraniDb : public KnjigeTest {
  protected:
    void SetUp() override {
        KnjigeTest::SetUp();
        Sat::postavi([] { return QDateTime(QDate(2026, 6, 1), QTime(10, 0)); });
        Modalno::postaviRukovaoca([this](QObject* f) {
            if (qobject_cast<Izb_Dana*>(f)) {
                ++periodi;
                izbori::Dana& d = izbori::dana();
                d.blnIzbor = potvrdiPeriod;
                d.dtOd = od.startOfDay();
                d.dtDo = doDana.startOfDay();
                return 0;
            }
            if (qobject_cast<F_Zlg_Izbor*>(f)) ++izboriLagera;
            return modalno ? modalno(f) : 0;
        });
    }
    void TearDown() override {
        Modalno::postaviRukovaoca({});
        Sat::postavi({});
        {
            Zamene z;
            ledger::knjige::registrujProcedure();
        }
        KnjigeTest::TearDown();
    }
    // Every page's texts joined by "|".
    static QStringList strane(report::StranicaModel& m) {
        QStringList r;
        const int n = m.brojStrana();
        for (int i = 0; i < n; ++i) {
            QStringList t;
            for (const report::Stavka& x : m.stranica(i)->stavke)
                t << (x.ukupnoStrana ? QString::number(n) : x.tekst);
            r << t.join(u'|');
        }
        return r;
    }
    // The KEPU row that the registered book's Vidi gives: location 7, ordinal 4, 3 February.
    static RecordSet kepuRed(double zaduzenje, double razduzenje, const QVariant& datumUplate,
                             double iznosUplate) {
        RecordSet r = RecordSet::napravi({{s("Zlg_Id"), AdoTip::adInteger, 4},
                                          {s("Zlg_Naziv"), AdoTip::adVarWChar, 50},
                                          {s("Kepu_Red_Br"), AdoTip::adInteger, 4},
                                          {s("Kepu_Datum"), AdoTip::adDate, 8},
                                          {s("Kepu_Opis"), AdoTip::adVarWChar, 50},
                                          {s("Kepu_Zaduzenje"), AdoTip::adDouble, 8},
                                          {s("Kepu_Razduzenje"), AdoTip::adDouble, 8},
                                          {s("Kepu_Datum_Uplate"), AdoTip::adDate, 8},
                                          {s("Kepu_Iznos_Uplate"), AdoTip::adDouble, 8}});
        r.dodajRed({7, s("KEPU lager"), 4, QDate(2026, 2, 3).startOfDay(), s("Pazar"), zaduzenje,
                    razduzenje, datumUplate, iznosUplate});
        r.zavrsiUcitavanje();
        return r;
    }
    void rucniRedovi(int n) {
        clsTK t;
        for (int i = 1; i <= n; ++i)
            t.TK_Dodaj(zlg, 0, QDate(2026, 1, 1).addDays(i).startOfDay(),
                       QStringLiteral("Red %1").arg(i), 10, 1, {}, 0);
    }

    bool potvrdiPeriod = true;
    QDate od{2026, 1, 1}, doDana{2026, 12, 31};
    int periodi = 0, izboriLagera = 0;
    std::function<int(QObject*)> modalno;
    // The program's KEPU book is back after a test's stand-in.
    test::ZameniKuku<knjigaKEPU::Knjiga> kepu_{&knjigaKEPU::registruj};
};

// Over three pages: no "DONOS:" on page 1, then the sums brought to each page's first row;
// "PRENOS:" with the sums of the page's last row on every page but the last; "UKUPNO:" with
// the totals at the end; page N of M.
TEST_F(KnjigeEkraniDb, TKStampaPoStranama) {
    rucniRedovi(130);
    clsTK t;
    t.NapuniListu(zlg, QDate(2026, 1, 1), QDate(2026, 12, 31), true);
    rptTK::Postavke p;
    p.dtDo = QDate(2026, 12, 31);
    p.txtLager = s("Prodavnica 1");
    auto model = rptTK::napravi(p).slozi(t.rsLista);
    const QStringList st = strane(*model);
    ASSERT_EQ(st.size(), 3);
    // The first row of each page gives what was brought to it.
    QList<int> prvi;
    for (const QString& strana : st) {
        const int i = strana.indexOf(QStringLiteral("|Red "));
        prvi << strana.mid(i + 5, strana.indexOf(u'|', i + 1) - i - 5).toInt();
    }
    for (int i = 0; i < 3; ++i) {
        const QString& strana = st[i];
        EXPECT_TRUE(strana.startsWith(s("KEPU knjiga|lager|Prodavnica 1"))) << i;
        EXPECT_EQ(strana.contains(s("|DONOS:|")), i > 0) << i;
        EXPECT_EQ(strana.contains(s("|PRENOS:|")), i < 2) << i;
        EXPECT_EQ(strana.contains(s("|UKUPNO:|")), i == 2) << i;
        EXPECT_TRUE(strana.contains(QStringLiteral("|%1|od|3").arg(i + 1))) << i;
        if (i > 0) {
            const int pre = prvi[i] - 1;
            EXPECT_TRUE(strana.contains(
                QStringLiteral("|DONOS:|%1|%2|0,00|")
                    .arg(report::formatirajBroj(pre * 10.0, QStringLiteral("#,##0.00")),
                         report::formatirajBroj(pre, QStringLiteral("#,##0.00")))))
                << i;
            // The previous page carried the same sums.
            EXPECT_TRUE(st[i - 1].contains(
                QStringLiteral("|PRENOS:|%1|%2|0,00|")
                    .arg(report::formatirajBroj(pre * 10.0, QStringLiteral("#,##0.00")),
                         report::formatirajBroj(pre, QStringLiteral("#,##0.00")))))
                << i;
        }
    }
    EXPECT_TRUE(st[2].contains(s("|UKUPNO:|1.300,00|130,00|0,00")));

    // The titles: the layout's own before 2010, the parameter always.
    struct Slucaj {
        QDate doDana;
        const char* parametar;
        const char* naslov;
    } slucajevi[] = {{QDate(2009, 12, 31), "", "TRGOVAČKA KNJIGA"},
                     {QDate(2009, 12, 31), "Knjiga\nprodavnice", "Knjigaprodavnice"},
                     {QDate(2026, 12, 31), "Knjiga č", "Knjiga č"}};
    for (const Slucaj& c : slucajevi) {
        p.dtDo = c.doDana;
        p.strNaslov = s(c.parametar);
        auto m = rptTK::napravi(p).slozi(t.rsLista);
        EXPECT_TRUE(strane(*m).first().startsWith(s(c.naslov) + u'|')) << c.naslov;
    }
}

// The PK print: landscape, "DONOS" with the brought-forward sums of each page's first row,
// "PRENOS" on every page but the last, "Sve ukupno:" with the totals.
TEST_F(KnjigeEkraniDb, PKStampa) {
    clsFin f;
    for (int i = 1; i <= 60; ++i) {
        clsFin::RedPK r;
        r.pk2 = QDate(2026, 1, 1).addDays(i).startOfDay();
        r.pk3 = QStringLiteral("Red %1").arg(i);
        r.iznosi[0] = 2;
        ASSERT_GT(f.PK_Dodaj(r), 0);
    }
    ASSERT_TRUE(f.Izlistaj_PK(QDate(2026, 1, 1).startOfDay(), QDate(2026, 12, 31).startOfDay()));
    const report::Izvestaj izv = rptPK::napravi({.txtGodina = 2026});
    EXPECT_EQ(izv.strana.orijentacija, report::Orijentacija::Polozeno);
    auto model = izv.slozi(knjigaPK::NapraviListu(f.rsLista));
    const QStringList st = strane(*model);
    ASSERT_GE(st.size(), 2);
    for (int i = 0; i < st.size(); ++i) {
        const bool poslednja = i == st.size() - 1;
        EXPECT_TRUE(st[i].contains(s("|Godina:|2026|")));
        EXPECT_TRUE(st[i].contains(s("|DONOS|"))) << i;
        EXPECT_EQ(st[i].contains(s("|PRENOS|")), !poslednja) << i;
        EXPECT_EQ(st[i].contains(s("|Sve ukupno:|120,00|")), poslednja) << i;
    }
    EXPECT_TRUE(st[0].contains(s("|DONOS|0,00|")));
    // The second page brings what the first carried.
    const int i = st[0].indexOf(s("|PRENOS|"));
    const QString prenos = st[0].mid(i + 8, st[0].indexOf(u'|', i + 8) - i - 8);
    EXPECT_TRUE(st[1].contains(s("|DONOS|") + prenos + u'|')) << prenos.toStdString();
}

// The row dialog: the ordinal and store checks, an empty ordinal saved as 0; for the other book
// the registered class reads and writes the row and table TK stays untouched.
TEST_F(KnjigeEkraniDb, TKDetaljZaObeKnjige) {
    const auto polje = [](QWidget& f, const char* ime) {
        return f.findChild<QLineEdit*>(QLatin1String(ime));
    };
    {
        Pre_TK_Det f;
        f.blnTK = true;
        f.EditMod = 2;
        f.Ucitaj();
        polje(f, "txtRedBr")->setText(s("1a"));
        f.findChild<QPushButton*>(s("cmdSnimi"))->click();
        polje(f, "txtRedBr")->clear();
        f.findChild<QPushButton*>(s("cmdSnimi"))->click();
        ASSERT_EQ(poruke.poruke.size(), 2u);
        EXPECT_EQ(poruke.poruke[0].tekst, s("Neispravan redni broj"));
        EXPECT_EQ(poruke.poruke[1].tekst, s("Lager je obavezan za unos"));
        EXPECT_EQ(poruke.poruke[1].naslov, s("TK knjiga"));
        f.findChild<QLabel*>(s("lblLager"))->setProperty("Tag", QString::number(zlg));
        polje(f, "txtOpis")->setText(s("Ručni"));
        polje(f, "txtZaduzenje")->setText(s("1234.5"));
        f.findChild<QPushButton*>(s("cmdSnimi"))->click();
        ASSERT_GT(f.TK_Id, 0);
        clsTK t;
        t.Tk_Vidi(f.TK_Id);
        EXPECT_EQ(redovi(t.rsJedno, {"Tk_Red_Br", "Tk_Opis", "Tk_Zaduzenje", "Tk_Datum_Uplate"}),
                  QStringList{"0|Ručni|1234.50|"});
    }
    std::vector<std::pair<int, knjigaKEPU::Red>> upisano;
    knjigaKEPU::registruj(
        {.Vidi = [](int) { return kepuRed(0, 15, QDate(2026, 2, 4).startOfDay(), 15); },
         .Dodaj =
             [&](const knjigaKEPU::Red& r) {
                 upisano.emplace_back(0, r);
                 return 55;
             },
         .Izmeni =
             [&](int id, const knjigaKEPU::Red& r) {
                 upisano.emplace_back(id, r);
                 return true;
             }});
    const QString tk = test::otisakTabela(db(), {s("TK")});
    {
        Pre_TK_Det f;
        f.blnKepu = true;
        f.EditMod = 1;
        f.Kepu_Id = 9;
        f.Ucitaj();
        EXPECT_EQ(f.findChild<QLabel*>(s("lblLager"))->text(), s("KEPU lager"));
        EXPECT_EQ(polje(f, "txtRazduzenje")->text(), s("15.00"));
        polje(f, "txtOpis")->setText(s("Pazar 2"));
        f.findChild<QPushButton*>(s("cmdSnimi"))->click();
    }
    {
        Pre_TK_Det f;
        f.blnKepu = true;
        f.EditMod = 2;
        f.Ucitaj();
        f.findChild<QLabel*>(s("lblLager"))->setProperty("Tag", QStringLiteral("7"));
        f.findChild<QPushButton*>(s("cmdSnimi"))->click();
        EXPECT_EQ(f.Kepu_Id, 55);
        EXPECT_EQ(f.TK_Id, 0);
    }
    ASSERT_EQ(upisano.size(), 2u);
    EXPECT_EQ(upisano[0].first, 9);
    EXPECT_EQ(upisano[0].second.opis, s("Pazar 2"));
    EXPECT_EQ(upisano[0].second.datumUplate.date(), QDate(2026, 2, 4));
    EXPECT_EQ(test::otisakTabela(db(), {s("TK")}), tk);
}

// The book screen: the only retail store that is not a consignment store is taken without the
// chooser (also on a later selection); document rows take no change, view or delete; a refused
// delete keeps the row and says so.
TEST_F(KnjigeEkraniDb, TKEkran) {
    lager("Komisiona", true, true);
    lager("Veleprodaja", false);
    clsTK t;
    const int id = t.TK_Dodaj(zlg, 0, QDate(2026, 3, 1).startOfDay(), s("Ručni"), 5, 0, {}, 0);
    const int niv = upisi(s("INSERT INTO Zag_Niv (Kom_Id, Zlg_Id, Zniv_Br_Dok, Zniv_Datum, "
                            "Zniv_Ident) VALUES (1, :z, 'N1', :d, 5) RETURNING Zniv_Id"),
                          {{s("z"), zlg}, {s("d"), QDate(2026, 2, 1).startOfDay()}});
    izvrsi(s("INSERT INTO Stv_Niv (Zniv_Id, Rob_Id, Sniv_Kolicina, Sniv_Stara_Cena, "
             "Sniv_Nova_Cena) VALUES (:i, :r, 1, 1, 3)"),
           {{s("i"), niv}, {s("r"), robId}});
    Pre_TK f;
    f.Show();
    EXPECT_EQ(izboriLagera, 0);
    EXPECT_EQ(f.lngZlgId, zlg);
    EXPECT_EQ(f.windowTitle(), s("Trgovacka knjiga - (KEPU od 2010.g.)"));
    ASSERT_EQ(f.brojRedova(), 2);
    int dijalozi = 0;
    modalno = [&](QObject* o) {
        if (qobject_cast<Pre_TK_Det*>(o)) ++dijalozi;
        return 0;
    };
    f.PostaviRed(0);  // the levelling
    for (const char* k : {"Izmeni", "Vidi", "Brisi"}) f.Komanda(QLatin1String(k));
    EXPECT_EQ(dijalozi, 0);
    EXPECT_TRUE(poruke.poruke.empty());
    f.PostaviRed(1);
    f.Komanda(s("Vidi"));
    EXPECT_EQ(dijalozi, 1);
    {
        Zamene z;
        KatalogProcedura::zameni(s("s_Tk_Brisi"),
                                 [](PozivProcedure&) { throw Greska(s("Baza"), s("odbijeno")); });
        poruke.odgovori = {6};
        f.Komanda(s("Brisi"));
    }
    EXPECT_EQ(poruke.poruke.back().tekst, s("Neuspe{no brisanje"));
    EXPECT_EQ(f.brojRedova(), 2);
    t.Tk_Vidi(id);
    EXPECT_EQ(t.rsJedno.RecordCount(), 1);
    // The print: the book's title from 2010 on, the store, the rows.
    QString stampa;
    modalno = [&](QObject* o) {
        if (auto* v = qobject_cast<Izv_Opsti*>(o)) stampa = strane(*v->rptIzvor).join(u'#');
        return 0;
    };
    f.Komanda(s("Stampa"));
    EXPECT_TRUE(stampa.startsWith(s("KEPU knjiga|lager|Prodavnica 1|"))) << stampa.toStdString();
    EXPECT_TRUE(stampa.contains(s("|Nivelacija br. N1|")));
    // Under "USLOVNA NIVELACIJA" the answer "Ne" hides the levelling made for a document.
    sesija().blnUslovnaNivelacija = true;
    poruke.poruke.clear();
    poruke.odgovori = {7};
    f.Selekcija();
    EXPECT_EQ(izboriLagera, 0);
    EXPECT_EQ(periodi, 2);
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, s("@elite li da se vide i nivelacije?"));
    EXPECT_EQ(redovi(f.rsZ(), {"Opis"}), QStringList{"Ručni"});
}

// A period from March: the screen asks whether to show the earlier turnover, each time the
// book is built; "Da" shows it as one row, "Ne" leaves it out.
TEST_F(KnjigeEkraniDb, TKPrethodniPromet) {
    lager("Veleprodaja", false);
    clsTK t;
    t.TK_Dodaj(zlg, 0, QDate(2026, 1, 10).startOfDay(), s("Januar"), 3.333 * 99.99, 0, {}, 0);
    t.TK_Dodaj(zlg, 0, QDate(2026, 3, 5).startOfDay(), s("Mart"), 10.01, 0, {}, 0);
    od = QDate(2026, 3, 1);
    const struct {
        int odgovor;
        QStringList opisi;
    } slucajevi[] = {{modOpsti::IzlazDa, {s("Promet: 01.01.2026 - 28.02.2026"), s("Mart")}},
                     {modOpsti::IzlazNe, {s("Mart")}}};
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.odgovor);
        poruke.poruke.clear();
        poruke.odgovori = {c.odgovor};
        Pre_TK f;
        f.Show();
        ASSERT_EQ(poruke.poruke.size(), 1u);
        EXPECT_EQ(poruke.poruke[0].tekst, s("@elite li da se prika`e prethodni promet?"));
        EXPECT_EQ(poruke.poruke[0].naslov, s("TK"));
        EXPECT_EQ(redovi(f.rsZ(), {"Opis"}), c.opisi);
    }
}

// Cancelling the period when the screen opens closes it; the PK list deletes a row without
// renumbering the rest until the next load.
TEST_F(KnjigeEkraniDb, PKEkran) {
    for (int i = 1; i <= 3; ++i) {
        clsFin::RedPK r;
        r.pk2 = QDate(2026, 1, i).startOfDay();
        r.pk3 = QStringLiteral("Red %1").arg(i);
        r.iznosi[0] = i;
        clsFin().PK_Dodaj(r);
    }
    potvrdiPeriod = false;
    {
        Pre_PK f;
        f.Show();
        EXPECT_TRUE(sesija().blnOdustao);
        EXPECT_FALSE(f.isVisible());
    }
    potvrdiPeriod = true;
    Pre_PK f;
    f.Show();
    ASSERT_EQ(f.brojRedova(), 3);
    f.PostaviRed(0);
    poruke.odgovori = {6};
    f.Komanda(s("Brisi"));
    EXPECT_EQ(redovi(f.rsZ(), {"PK_1", "PK_DONOS_4a", "PK_PRENOS_4a"}),
              (QStringList{"2|1.00|3.00", "3|3.00|6.00"}));
    f.Ucitaj();
    EXPECT_EQ(redovi(f.rsZ(), {"PK_1", "PK_DONOS_4a", "PK_PRENOS_4a"}),
              (QStringList{"1|0.00|2.00", "2|2.00|5.00"}));
}

// Amounts with cents typed the Serbian way go through the PK and the trade-book dialogs and
// back: stored as typed, shown again with their decimals, kept by a save that changes nothing.
TEST_F(KnjigeEkraniDb, IznosiSaCentimaKrozDijaloge) {
    const QLocale lokal;
    QLocale::setDefault(SrpskiLokal());
    const auto polje = [](QWidget& f, const char* ime) {
        return f.findChild<QLineEdit*>(QLatin1String(ime));
    };
    const auto snimi = [](QWidget& f) { f.findChild<QPushButton*>(s("cmdSnimi"))->click(); };
    const auto skalar = [this](const char* sql, int id) {
        return Sql::skalar(db(), s(sql), {{s("i"), id}}).toDouble();
    };

    int pk = 0;
    {
        Pre_PK_Det f;
        f.EditMod = 2;
        f.Ucitaj();
        polje(f, "txtPK4a")->setText(s("1.234,56"));
        polje(f, "txtPK4b")->setText(s("0,40"));
        snimi(f);
        pk = f.PK_Id;
    }
    ASSERT_GT(pk, 0);
    for (int krug = 0; krug < 2; ++krug) {
        SCOPED_TRACE(krug);
        EXPECT_NEAR(skalar("SELECT Pk_4a FROM PK WHERE PK_Id = :i", pk), 1234.56, 1e-9);
        EXPECT_NEAR(skalar("SELECT Pk_4b FROM PK WHERE PK_Id = :i", pk), 0.40, 1e-9);
        Pre_PK_Det f;
        f.EditMod = 1;
        f.PK_Id = pk;
        f.Ucitaj();
        EXPECT_EQ(polje(f, "txtPK4a")->text(), s("1.234,56"));
        EXPECT_EQ(polje(f, "txtPK4b")->text(), s("0,40"));
        snimi(f);
    }
    clsFin fin;
    ASSERT_TRUE(fin.Izlistaj_PK(QDate(2026, 1, 1).startOfDay(), QDate(2026, 12, 31).startOfDay()));
    EXPECT_EQ(redovi(knjigaPK::NapraviListu(fin.rsLista), {"PK_4a", "PK_4b", "PK_PRENOS_4b"}),
              QStringList{"1234.56|0.40|0.40"});

    int tk = 0;
    {
        Pre_TK_Det f;
        f.blnTK = true;
        f.EditMod = 2;
        f.Ucitaj();
        f.findChild<QLabel*>(s("lblLager"))->setProperty("Tag", QString::number(zlg));
        polje(f, "txtZaduzenje")->setText(s("99,50"));
        polje(f, "txtRazduzenje")->setText(s("0,25"));
        snimi(f);
        tk = f.TK_Id;
    }
    ASSERT_GT(tk, 0);
    for (int krug = 0; krug < 2; ++krug) {
        SCOPED_TRACE(krug);
        EXPECT_NEAR(skalar("SELECT Tk_Zaduzenje FROM TK WHERE Tk_Id = :i", tk), 99.50, 1e-9);
        EXPECT_NEAR(skalar("SELECT Tk_Razduzenje FROM TK WHERE Tk_Id = :i", tk), 0.25, 1e-9);
        Pre_TK_Det f;
        f.blnTK = true;
        f.EditMod = 1;
        f.TK_Id = tk;
        f.Ucitaj();
        EXPECT_EQ(polje(f, "txtZaduzenje")->text(), s("99,50"));
        EXPECT_EQ(polje(f, "txtRazduzenje")->text(), s("0,25"));
        snimi(f);
    }

    // The KEPU row through the registered book.
    std::vector<knjigaKEPU::Red> upisano;
    knjigaKEPU::registruj({.Vidi = [](int) { return kepuRed(99.50, 0.25, QVariant(), 0); },
                           .Izmeni =
                               [&](int, const knjigaKEPU::Red& r) {
                                   upisano.push_back(r);
                                   return true;
                               }});
    {
        Pre_TK_Det f;
        f.blnKepu = true;
        f.EditMod = 1;
        f.Kepu_Id = 3;
        f.Ucitaj();
        EXPECT_EQ(polje(f, "txtZaduzenje")->text(), s("99,50"));
        snimi(f);
    }
    ASSERT_EQ(upisano.size(), 1u);
    EXPECT_NEAR(upisano[0].zaduzenje, 99.50, 1e-9);
    EXPECT_NEAR(upisano[0].razduzenje, 0.25, 1e-9);
    QLocale::setDefault(lokal);
}

}  // namespace
