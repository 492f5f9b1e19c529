// The voucher screen and its dialogs, and the general ledger overview, offscreen: opening
// through the selection or on one voucher, the list and its filter, the header checks, lines
// with linked lines typed in the grid, the locks and questions of posted vouchers, posting,
// the copy, the opening-balance tools, and the overview's levels, totals and card.
#include "core/Sat.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "ledger/izvestaji/Pre_Glavna_Knjiga.h"
#include "ledger/izvestaji/rptGlavna_Knjiga.h"
#include "ledger/nalozi/F_ZKN_Det.h"
#include "ledger/nalozi/F_ZKN_Lista.h"
#include "tests/ledger/konta/KontaTest.h"
#include "tests/ui/dijalozi/ModalniOdgovori.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/modRs.h"
#include "ui/report/StranicaModel.h"

#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

using namespace zorel;
using test::klikni;
using test::ModalniOdgovori;

namespace {

class NaloziFormeDb : public test::KontaTest {
  protected:
    void SetUp() override {
        KontaTest::SetUp();
        Sat::postavi([] { return QDateTime(QDate(2026, 6, 1), QTime(9, 0)); });
        sesija().lngKomId = 1;
        sesija().blnPrisutan = false;
        sesija().blnPotpunoZakljucavanje = false;
        sesija().blnJednosmernoKnjizenje = false;
        sesija().blnServisniRezim = false;
    }
    int zag(int dokId, const QDate& datum, int redBr, const char* broj, int ident = 0,
            bool proknjizen = false) {
        return Sql::skalar(db(),
                           QStringLiteral("INSERT INTO Zag_Kn (Kom_Id, Dok_Id, Zkn_Red_Br, "
                                          "Zkn_Br_Dok, Zkn_Dat_Dok, Zkn_Dat_Knj, Dok_Ident, "
                                          "Zkn_Proknjizeno) VALUES (1, :d, :r, :b, :dd, :dd, "
                                          ":i, :p) RETURNING Zkn_Id"),
                           {{QStringLiteral("d"), dokId},
                            {QStringLiteral("r"), redBr},
                            {QStringLiteral("b"), QLatin1String(broj)},
                            {QStringLiteral("dd"), datum.startOfDay()},
                            {QStringLiteral("i"), ident},
                            {QStringLiteral("p"), proknjizen ? -1 : 0}})
            .toInt();
    }
    void st(int zkn, int kon, double d, double p) {
        Sql::izvrsi(db(),
                    QStringLiteral("INSERT INTO Stv_Kn (Zkn_Id, Skn_Red_Br, Kon_Id, Skn_Duguje, "
                                   "Skn_Potrazuje) VALUES (:z, 1, :k, :d, :p)"),
                    {{QStringLiteral("z"), zkn},
                     {QStringLiteral("k"), kon},
                     {QStringLiteral("d"), d},
                     {QStringLiteral("p"), p}});
    }
    int broj(const char* sql) { return Sql::skalar(db(), QLatin1String(sql)).toInt(); }
    // A screen on one voucher (no selection asked).
    std::unique_ptr<F_ZKN_Lista> naNalogu(int zknId) {
        auto f = std::make_unique<F_ZKN_Lista>();
        f->lngZknId = zknId;
        f->Show();
        return f;
    }
    static QStringList kolona(const QTableView* g, const char* polje) {
        RecordSet rs = modRs::PrikazaniRedovi(g);
        QStringList l;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            l << rs.value(QLatin1String(polje)).toString();
        return l;
    }
};

// "Izađi" closes the screen without showing it; "Selektuj" lists the year's vouchers by
// posting date, equal sides with an empty Saldo; the filter box above the number; a voucher
// given by id lists alone with its lines shown, and the id is reset.
TEST_F(NaloziFormeDb, OtvaranjeListaIFilter) {
    const int k = konto("2020", "Kupci");
    const int a = zag(2, QDate(2026, 2, 1), 1, "A-12");
    st(a, k, 50, 50);
    const int b = zag(2, QDate(2026, 3, 1), 2, "B-7");
    st(b, k, 30, 0);
    zag(2, QDate(2025, 3, 1), 3, "C-12");  // last year's posting date

    {
        ModalniOdgovori m({[](QWidget& s) { klikni(s, "cmdIzadji"); }});
        F_ZKN_Lista f;
        f.Show();
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(m.prikazane, std::vector<QString>{QStringLiteral("F_ZKN_Sel")});
    }
    ModalniOdgovori m({[](QWidget& s) { klikni(s, "cmdSelektuj"); }});
    F_ZKN_Lista f;
    f.Show();
    ASSERT_TRUE(f.isVisible());
    EXPECT_EQ(kolona(f.grid(), "Zkn_Br_Dok"), QStringList({"A-12", "B-7"}));
    EXPECT_EQ(kolona(f.grid(), "Saldo"), QStringList({"", "30"}));
    EXPECT_EQ(f.tekstStatusa(), QStringLiteral("1-i od 2"));
    f.txtFilter(0)->setText(QStringLiteral("12"));
    EXPECT_EQ(kolona(f.grid(), "Zkn_Br_Dok"), QStringList({"A-12"}));
    f.txtFilter(0)->clear();
    EXPECT_EQ(f.brojRedova(), 2);

    auto jedan = naNalogu(b);
    EXPECT_EQ(kolona(jedan->grid(), "Zkn_Br_Dok"), QStringList({"B-7"}));
    EXPECT_TRUE(jedan->gridStavki()->parentWidget()->isVisible());
    EXPECT_EQ(jedan->rsStavke().RecordCount(), 1);
    EXPECT_EQ(jedan->lngZknId, 0);
}

// One read of the list per opening, and one per later Show.
TEST_F(NaloziFormeDb, JednoCitanjeListePoOtvaranju) {
    zag(2, QDate(2026, 2, 1), 1, "A-12");
    struct BrojacCitanja : F_ZKN_Lista {
        int citanja = 0;
        RecordSet Lista() override {
            ++citanja;
            return F_ZKN_Lista::Lista();
        }
    } f;
    ModalniOdgovori m({[](QWidget& s) { klikni(s, "cmdSelektuj"); },
                       [](QWidget& s) { klikni(s, "cmdSelektuj"); }});
    f.Show();
    ASSERT_TRUE(f.isVisible());
    EXPECT_EQ(f.citanja, 1);
    f.Show();
    EXPECT_EQ(f.citanja, 2);
}

// The header dialog's checks in order, then a saved voucher; a cancelled add adds nothing and
// starts no line entry.
TEST_F(NaloziFormeDb, ZaglavljeProvereIDodavanje) {
    zag(2, QDate(2025, 12, 1), 40, "Lani");
    zag(2, QDate(2026, 1, 5), 7, "Ove");
    F_ZKN_Det d;
    d.EditMod = 2;
    d.Ucitaj();
    auto* rbr = d.findChild<QLineEdit*>(QStringLiteral("txtRbr"));
    auto* br = d.findChild<QLineEdit*>(QStringLiteral("txtBrDok"));
    EXPECT_EQ(rbr->text(), QStringLiteral("8"));  // the current calendar year's
    struct Slucaj {
        const char *rbr, *broj;
        int dok;
        const char* poruka;
    };
    for (const Slucaj& s : std::vector<Slucaj>{{"", "X", 2, "Redni broj je obavezan za unos!"},
                                               {"1a", "X", 2, "Redni broj je neispravno une{en!"},
                                               {"9", " ", 2, "Broj dokumenta je obavezan za unos!"},
                                               {"9", "X", 0, "Dokument niste uneli !"}}) {
        poruke.poruke.clear();
        rbr->setText(QLatin1String(s.rbr));
        br->setText(QLatin1String(s.broj));
        d.Dok_Id = s.dok;
        d.cmdSnimi_Click();
        ASSERT_EQ(poruke.poruke.size(), 1u) << s.poruka;
        EXPECT_EQ(poruke.poruke[0].tekst, QLatin1String(s.poruka));
        EXPECT_EQ(poruke.poruke[0].naslov, QStringLiteral("Knji`ni nalog"));
    }
    rbr->setText(QStringLiteral("9"));
    br->setText(QStringLiteral("X"));
    d.Dok_Id = 2;
    d.cmdSnimi_Click();
    EXPECT_GT(d.Zkn_Id, 0);
    EXPECT_EQ(d.result(), QDialog::Accepted);

    auto f = naNalogu(d.Zkn_Id);
    ModalniOdgovori m({[](QWidget& det) { klikni(det, "cmdOdustani"); }});
    f->Komanda(QStringLiteral("Dodaj"));
    EXPECT_EQ(m.prikazane, std::vector<QString>{QStringLiteral("F_ZKN_Det")});
    EXPECT_EQ(f->brojRedova(), 1);
}

// A line on an account with two linked accounts makes three lines; 100 typed into the main
// line's debit goes to the debit of the same-side line and the credit of the other.
TEST_F(NaloziFormeDb, VezaneStavkeUGridu) {
    const int glavni = konto("2020", "Kupci");
    clsKonta k;
    k.DodajVezaniKonto(glavni, konto("2021", "Isto"), true);
    k.DodajVezaniKonto(glavni, konto("6000", "Prihod"), false);
    auto f = naNalogu(zag(2, QDate(2026, 3, 1), 1, "N"));
    ModalniOdgovori m({[](QWidget& z) {
        if (auto* e = z.findChild<QLineEdit*>(QStringLiteral("txtKonto")))
            e->setText(QStringLiteral("2020"));
        klikni(z, "cmdOdaberi");
    }});
    f->DodajStavku();
    ASSERT_EQ(f->rsStavke().RecordCount(), 3);
    EXPECT_EQ(kolona(f->gridStavki(), "Kon_Konto"), QStringList({"2020", "2021", "6000"}));

    RecordSetModel* model = modRs::ModelGrida(f->gridStavki());
    const int dug = f->rsStavke().indeksPolja(QStringLiteral("Skn_Duguje"));
    QTableView* g = f->gridStavki();
    g->setCurrentIndex(g->model()->index(0, dug));
    ASSERT_TRUE(g->model()->setData(g->model()->index(0, dug), 100.0));
    (void)model;
    EXPECT_EQ(kolona(f->gridStavki(), "Skn_Duguje"), QStringList({"100", "100", "0"}));
    EXPECT_EQ(kolona(f->gridStavki(), "Skn_Potrazuje"), QStringList({"0", "0", "100"}));
    EXPECT_EQ(f->vrednost(QStringLiteral("Zkn_Duguje")).toDouble(), 200);

    // An account code typed that does not exist: the message and the line as it was.
    const int kon = f->rsStavke().indeksPolja(QStringLiteral("Kon_Konto"));
    poruke.poruke.clear();
    g->model()->setData(g->model()->index(0, kon), QStringLiteral("9999"));
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, QStringLiteral("Konto ne postoji ili nije uspe{no odabran!"));
    EXPECT_EQ(kolona(f->gridStavki(), "Kon_Konto").first(), QStringLiteral("2020"));
}

// Posted under an ordinary sign-in: no header change, no deletion, no line; under full locking
// alone the header stays closed while lines may change. Deleting a voucher made from a scheme
// asks two questions; posting and unposting flip the flag only when it differs.
TEST_F(NaloziFormeDb, ZakljucavanjeBrisanjeIKnjizenje) {
    const int k = konto("2020", "Kupci");
    const int z = zag(2, QDate(2026, 3, 1), 1, "N", 55, true);
    st(z, k, 10, 0);
    auto f = naNalogu(z);
    sesija().blnPrisutan = true;
    {
        ModalniOdgovori m;
        f->Komanda(QStringLiteral("Izmeni"));
        f->Komanda(QStringLiteral("Brisi"));
        f->DodajStavku();
        EXPECT_TRUE(m.prikazane.empty());
        EXPECT_TRUE(poruke.poruke.empty());
    }
    sesija().blnPrisutan = false;
    sesija().blnPotpunoZakljucavanje = true;
    {
        ModalniOdgovori m({[](QWidget& z) { klikni(z, "cmdOdustani"); }});
        f->Komanda(QStringLiteral("Izmeni"));
        f->DodajStavku();
        EXPECT_EQ(m.prikazane, std::vector<QString>{QStringLiteral("F_Konta_Izbor")});
    }
    sesija().blnPotpunoZakljucavanje = false;

    f->Rasknjizi();
    EXPECT_EQ(broj("SELECT Zkn_Proknjizeno FROM Zag_Kn"), 0);
    f->Rasknjizi();  // not posted: nothing
    f->Proknjizi();
    EXPECT_NE(broj("SELECT Zkn_Proknjizeno FROM Zag_Kn"), 0);
    EXPECT_EQ(broj("SELECT Dok_Ident FROM Zag_Kn"), 55);  // every other column as read

    poruke.odgovori = {modOpsti::IzlazDa, modOpsti::IzlazDa};
    f->Komanda(QStringLiteral("Brisi"));
    ASSERT_EQ(poruke.poruke.size(), 2u);
    EXPECT_EQ(f->brojRedova(), 0);
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Zag_Kn"), 0);
}

// The copy is appended and current and the change dialog opens on it; the opening-balance
// transfers make their book entries; the partner card needs a partner; service mode and
// one-way posting set the tools and unposting.
TEST_F(NaloziFormeDb, KopijaAlatiIKartice) {
    const int k = konto("2020", "Kupci");
    const int ps = zag(1, QDate(2026, 1, 1), 5, "PS");
    st(ps, k, 10, 0);
    sesija().blnServisniRezim = true;
    sesija().blnJednosmernoKnjizenje = true;
    auto f = naNalogu(ps);
    EXPECT_TRUE(f->findChild<QAction*>(QStringLiteral("mnuPrebacivanje"))->isEnabled());
    EXPECT_FALSE(f->findChild<QAction*>(QStringLiteral("mnuRasknjizi"))->isEnabled());

    {
        ModalniOdgovori m({[](QWidget& d) { klikni(d, "cmdOdustani"); }});
        f->Kopiraj();
        EXPECT_EQ(m.prikazane, std::vector<QString>{QStringLiteral("F_ZKN_Det")});
    }
    EXPECT_EQ(f->brojRedova(), 2);
    EXPECT_NE(f->tekuciId(), ps);
    EXPECT_EQ(f->vrednost(QStringLiteral("Zkn_Red_Br")).toInt(), 6);

    // The chosen account's lines of a partner go into the books the program registers: an
    // outgoing invoice of the debit, an incoming one of the credit, dated the year before.
    Sql::izvrsi(db(),
                QStringLiteral("INSERT INTO Stv_Kn (Zkn_Id, Skn_Red_Br, Kon_Id, Pl_Id, Skn_Duguje, "
                               "Skn_Potrazuje) VALUES (:z, 2, :k, (SELECT MIN(Pl_Id) FROM "
                               "Pravna_Lica), 10.5, 0.25)"),
                {{QStringLiteral("z"), f->tekuciId()}, {QStringLiteral("k"), k}});
    for (const auto& alat : std::vector<std::function<void()>>{
             [&] { f->KnjigaIzPocetnogStanja(true); }, [&] { f->KnjigaIzPocetnogStanja(false); }}) {
        poruke.poruke.clear();
        poruke.odgovori = {modOpsti::IzlazDa};
        ModalniOdgovori m({[&](QWidget& w) {
            w.setProperty("Kon_Id", k);
            w.hide();
        }});
        alat();
        EXPECT_EQ(m.prikazane, std::vector<QString>{QStringLiteral("F_Konta_Izbor")});
        ASSERT_EQ(poruke.poruke.size(), 1u);
        EXPECT_EQ(poruke.poruke[0].tekst, QStringLiteral("Jeste li sigurni?"));
    }
    const QDateTime kraj = QDate(2025, 12, 31).startOfDay();
    for (const char* upit :
         {"SELECT COUNT(*) FROM Zi_Rac WHERE Zir_Br_Dok = 'PS' AND Zir_Vrednost = 10.5 AND "
          "Zir_Datum = :d AND Pl_Id IS NOT NULL",
          "SELECT COUNT(*) FROM Zu_Rac WHERE Zur_Br_Dok = 'PS' AND Zur_Vrednost = 0.25 AND "
          "Zur_Datum_PDV = :d AND Pl_Id IS NOT NULL"})
        EXPECT_EQ(Sql::skalar(db(), QLatin1String(upit), {{QStringLiteral("d"), kraj}}).toInt(), 1)
            << upit;
    Sql::izvrsi(db(), QStringLiteral("DELETE FROM Stv_Kn WHERE Pl_Id IS NOT NULL"));
    poruke.poruke.clear();
    f->KarticaPartnera();
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, QStringLiteral("Poslovni partner nije odre|en"));

    // The copy is an opening balance too: "no" to the question adds nothing.
    poruke.poruke.clear();
    poruke.odgovori = {modOpsti::IzlazNe};
    f->StavkePocetnogStanja();
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].naslov, QStringLiteral("Pocetno stanje"));
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Stv_Kn"), 2);

    // A heading of the lines sorts them descending first.
    const int k2 = konto("1000", "Blagajna");
    st(f->tekuciId(), k2, 1, 0);
    f->PrikaziStavke();
    f->PrikaziStavke();
    QHeaderView* h = f->gridStavki()->horizontalHeader();
    Q_EMIT h->sectionClicked(f->rsStavke().indeksPolja(QStringLiteral("Kon_Konto")));
    EXPECT_EQ(kolona(f->gridStavki(), "Kon_Konto"), QStringList({"2020", "1000"}));
    Q_EMIT h->sectionClicked(f->rsStavke().indeksPolja(QStringLiteral("Kon_Konto")));
    EXPECT_EQ(kolona(f->gridStavki(), "Kon_Konto"), QStringList({"1000", "2020"}));

    // Closing under "KONTROLA NALOGA" warns of the vouchers whose sides differ.
    sesija().blnKontrolaNaloga = true;
    poruke.poruke.clear();
    f->close();
    sesija().blnKontrolaNaloga = false;
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, QStringLiteral("Imate nezatvorenih naloga! 2"));
    EXPECT_FALSE(f->isVisible());
}

// The overview: the refresh ticks level 1 and says so; the totals follow the boxes; the card of
// a prefix row is refused; the layout carries the totals and the period.
TEST_F(NaloziFormeDb, GlavnaKnjiga) {
    konto("1", "Klasa 1");
    const int k = konto("1200", "Oprema");
    const int z = zag(2, QDate(2026, 3, 1), 1, "N");
    st(z, k, 100, 40);
    Pre_Glavna_Knjiga f;
    EXPECT_EQ(kolona(f.grid(), "KON_KONTO"), QStringList({"1", "12", "120", "1200"}));
    f.cmdOsvezi_Click();
    EXPECT_TRUE(f.chkPoz[0]->isChecked());
    EXPECT_EQ(kolona(f.grid(), "KON_KONTO"), QStringList({"1"}));
    ASSERT_FALSE(poruke.poruke.empty());
    EXPECT_EQ(poruke.poruke.back().tekst, QStringLiteral("Osve`avanje izvr{eno"));
    EXPECT_EQ(f.sume()[4], QStringLiteral("100,00"));
    EXPECT_EQ(f.sume()[6], QStringLiteral("60,00"));

    f.chkPoz[0]->setChecked(false);
    f.chkPoz[2]->setChecked(true);
    f.Filtriraj();
    EXPECT_EQ(kolona(f.grid(), "KON_KONTO"), QStringList({"120"}));
    poruke.poruke.clear();
    f.grid()->setCurrentIndex(f.grid()->model()->index(0, 0));
    f.cmdKartica_Click();
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(
        poruke.poruke[0].tekst,
        QStringLiteral("Odabrani konto predstavlja subanalitiku i ne postoji u kontnom planu."));

    rptGlavna_Knjiga::Postavke p;
    p.sume = f.sume();
    p.txtRazdoblje = QStringLiteral("Za razdoblje od: 01.01.2026 do: 31.12.2026");
    auto model = rptGlavna_Knjiga::napravi(p).slozi(f.redovi());
    QStringList t;
    for (int i = 0; auto s = model->stranica(i); ++i)
        for (const report::Stavka& x : s->stavke) t << x.tekst;
    for (const char* ocekivano : {"Glavna knjiga", "Za razdoblje od: 01.01.2026 do: 31.12.2026",
                                  "100,00", "60,00", "120", "Str."})
        EXPECT_TRUE(t.contains(QLatin1String(ocekivano))) << ocekivano;
}

}  // namespace
