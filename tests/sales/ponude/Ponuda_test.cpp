// Offers: numbering in the computer's year, line and header sums with cents, the description
// kept whole, the delete taking lines and picture rows (never the files), the real result of a
// refused change, the list by article, the realisation by flags, the picture fit, and the
// dialogs' checks, first save, pictures and price rules.
#include "sales/ponude/Ponuda.h"
#include "core/Izbori.h"
#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/Unos.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/TestKuka.h"
#include "masterdata/artikli/F_Roba_Izbor.h"
#include "sales/ponude/CenaKostanja.h"
#include "sales/ponude/F_Ponuda_Det.h"
#include "sales/ponude/F_Ponuda_Lista.h"
#include "sales/ponude/F_Ponuda_Sel.h"
#include "sales/ponude/F_Ponuda_Stavka_Det.h"
#include "sales/ponude/clsPonuda.h"
#include "stock/izbor/F_Slg_Izbor.h"
#include "tests/sales/stampa/StraneIzgleda.h"
#include "tests/support/BazaTest.h"
#include "tests/support/SrpskiLokal.h"
#include "tests/support/TestRukovalac.h"
#include "tests/support/ZameniKuku.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/VezaPolje.h"
#include "ui/forma/modRs.h"
#include "ui/report/Izv_Opsti.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include "data/Tekst.h"

using namespace zorel;

namespace {

QDateTime danPonude(int g, int m, int d) { return QDateTime(QDate(g, m, d), QTime(0, 0)); }

// The reference field whose label has that name.
VezaPolje* vezaPonude(const QWidget& f, const char* labela) {
    // The label sits inside its reference field, so the field is reached as the label's parent.
    // The result is null when no label has that name or its parent is of another type.
    auto* l = f.findChild<QLabel*>(QLatin1String(labela));
    return l ? qobject_cast<VezaPolje*>(l->parentWidget()) : nullptr;
}

// The register with its frame commands at hand.
struct ListaPonuda : F_Ponuda_Lista {
    using F_Ponuda_Lista::Brisi;
    using F_Ponuda_Lista::Stampaj;
};

// Each test gets a new fixture: two buyers, a 20 % and a 10 % rate, and one article at each rate.
// The clock, the modal handler, the data hook and the session settings live outside the fixture,
// so TearDown has to put them back or they leak into the next test.
class PonudaDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        // The fixed clock decides the proposed date, the year suffix of the proposed number and
        // the period the list opens with. Expected texts such as 001/26 hold only with it.
        Sat::postavi([] { return QDateTime(QDate(2026, 6, 20), QTime(9, 0)); });
        kupac =
            id("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv, Pl_Adresa) VALUES ('K1', "
               "'Kupac', 'Ulica 1') RETURNING Pl_Id");
        // This buyer is stored without an address on purpose; ListaPoRobi reads the missing
        // address back as an empty text.
        drugi =
            id("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES ('K2', 'Drugi') "
               "RETURNING Pl_Id");
        // Several rows may hold the same rate, and MIN picks one of them. The tests need only the
        // rate, not a particular id.
        por20 = id("SELECT MIN(Por_Id) FROM Porezi WHERE Por_Stopa = 20");
        por10 = id("SELECT MIN(Por_Id) FROM Porezi WHERE Por_Stopa = 10");
        roba = artikal("R1", 120, por20);
        roba2 = artikal("R2", 50, por10);
    }
    void TearDown() override {
        // Handlers set by the tests capture the tests' locals by reference, and those are gone
        // once the body has ended. A dialog opened later would call into dead variables if the
        // handler stayed.
        Modalno::postaviRukovaoca({});
        TestKuka::resetuj();
        Sat::postavi({});
        // These two session texts choose the price rule and the form of the line names. A value
        // left over would change what the next test expects.
        sesija().strTipIR.clear();
        sesija().strVrstaDelatnosti.clear();
        BazaTest::TearDown();
    }
    int id(const QString& sql, const Sql::Vezivanja& v = {}) {
        // A Null result reads as 0, which the tests treat as no id.
        return Sql::skalar(db(), sql, v).toInt();
    }
    int id(const char* sql, const Sql::Vezivanja& v = {}) { return id(QString::fromUtf8(sql), v); }
    // The code is bound to both Rob_Sifra and Rob_NAZIV, so an article's name equals its code.
    // That is why the expected names below are R1.
    int artikal(const char* sifra, double cena, int porId) {
        return id(
            "INSERT INTO Roba (Kom_Id, Por_Id, Tr_Id, Rob_Sifra, Rob_NAZIV, Rob_Cena) "
            "VALUES (1, :p, 1, :s, :s, :c) RETURNING Rob_Id",
            {{s("p"), porId}, {s("s"), QString::fromLatin1(sifra)}, {s("c"), cena}});
    }
    // Goes through clsPonuda::Dodaj, so its numbering rules apply: a typed number already taken is
    // refused, while a taken ordinal moves to the next free one. The document number therefore has
    // to be new each time, but the default ordinal 1 may repeat within a year.
    int ponuda(int plId, const QDateTime& datum, bool odobrena = false, bool odbijena = false,
               int redBr = 1) {
        // Each its own number, with its year's suffix.
        Ponuda z{.plId = plId,
                 .redBr = redBr,
                 .brDok = QStringLiteral("%1/%2")
                              .arg(++brojeva, 3, 10, QLatin1Char('0'))
                              .arg(datum.date().year() % 100),
                 .datum = datum,
                 .odobrena = odobrena,
                 .odbijena = odbijena};
        const int n = clsPonuda().Dodaj(z);
        // This does not stop the helper: after a failed add the caller gets the id that came back
        // and goes on, so the first failure reported is the one to look at.
        EXPECT_GT(n, 0);
        return n;
    }
    // Every line is added with ordinal 1, even the second one in the same offer. Value and VAT are
    // not passed in; they are worked out from quantity, price, discount and rate.
    int stavka(int zipnId, int robId, int porId, double kol, double cena, double rabat,
               const QString& opis = s("opis")) {
        const int n = clsPonuda().DodajStavku({.zipnId = zipnId,
                                               .redBr = 1,
                                               .robId = robId,
                                               .porId = porId,
                                               .opis = opis,
                                               .kolicina = kol,
                                               .cena = cena,
                                               .rabat = rabat});
        EXPECT_GT(n, 0);
        return n;
    }
    // A table name cannot be bound as a parameter, so it is joined into the text; pass literals
    // only. The count covers the whole table, across firms and offers.
    int redova(const char* tabela) {
        return id(s("SELECT COUNT(*) FROM ") + QLatin1String(tabela));
    }
    // Gives an empty text when nothing was said, so a missing message shows up as a failed
    // comparison and not as a read from an empty list.
    QString poslednja() const {
        return poruke.poruke.empty() ? QString() : poruke.poruke.back().tekst;
    }

    // As a member it exists before SetUp runs and outlasts TearDown, so messages are collected
    // through the whole test. Tests clear the list themselves where they count or want silence.
    test::TestRukovalac poruke;
    // brojeva starts at 0 for each test, so the first offer made by ponuda() gets number 001,
    // whatever its year.
    int kupac = 0, drugi = 0, por20 = 0, por10 = 0, roba = 0, roba2 = 0, brojeva = 0;
    // The program's cost price is back after a test's stand-in.
    test::ZameniKuku<std::function<double(int, double)>> kostanje_{&ponude::postaviCenuKostanja};
};

// 2.5 × 99.99 at 20 % with 10 % off and 3.333 × 99.99 at 10 %: each line's value and VAT
// unrounded, the header the sums of both.
TEST_F(PonudaDb, StavkeIZbiroviSaParama) {
    const int z = ponuda(kupac, danPonude(2026, 6, 1));
    stavka(z, roba, por20, 2.5, 99.99, 10);
    stavka(z, roba2, por10, 3.333, 99.99, 0);
    clsPonuda p;
    // The lines and the header are loaded apart: this call fills rsSlista, while Vidi below fills
    // what Zaglavlje returns.
    p.IzlistajStavke(z);
    ASSERT_EQ(p.rsSlista.RecordCount(), 2);
    p.rsSlista.MoveFirst();
    // 2.5 × 99.99 = 249.975, less 10 % = 224.9775, and 20 % of that is 44.9955. The tolerance of
    // 1e-9 fails a value rounded to cents, such as 224.98.
    EXPECT_NEAR(p.rsSlista.value(s("Sipn_Vrednost")).toDouble(), 224.9775, 1e-9);
    EXPECT_NEAR(p.rsSlista.value(s("Porez")).toDouble(), 44.9955, 1e-9);
    p.rsSlista.MoveNext();
    // 3.333 × 99.99 = 333.26667 without a discount, and 10 % VAT on it is 33.326667.
    EXPECT_NEAR(p.rsSlista.value(s("Sipn_Vrednost")).toDouble(), 333.26667, 1e-9);
    EXPECT_NEAR(p.rsSlista.value(s("Porez")).toDouble(), 33.326667, 1e-9);
    p.Vidi(z);
    const Ponuda h = p.Zaglavlje();
    // The header adds the unrounded lines: 558.24417 net and 78.322167 VAT, together 636.566337.
    EXPECT_NEAR(h.vrednost, 224.9775 + 333.26667, 1e-9);
    EXPECT_NEAR(h.porez, 44.9955 + 33.326667, 1e-9);
    EXPECT_NEAR(h.vrednostSaPdv, 224.9775 + 333.26667 + 44.9955 + 33.326667, 1e-9);
    EXPECT_EQ(h.plNaziv, s("Kupac"));
    // An offer without lines sums to 0.
    p.Vidi(ponuda(kupac, danPonude(2026, 6, 2)));
    EXPECT_EQ(p.Zaglavlje().vrednostSaPdv, 0);
}

// A description of exactly 300 characters is stored whole on add and on change; both flags
// may be set at once.
TEST_F(PonudaDb, OpisICeoIObaZnaka) {
    const QString opis(300, QLatin1Char('x'));
    // The last two arguments set approved and rejected together; neither flag clears the other, as
    // the end of the test checks.
    const int z = ponuda(kupac, danPonude(2026, 6, 1), true, true);
    const int l = stavka(z, roba, por20, 1, 1, 0, opis);
    clsPonuda p;
    p.VidiStavku(l);
    EXPECT_EQ(p.Stavka().opis, opis);
    // Starting from the loaded line keeps its id and its other fields, so that only the
    // description differs in the change.
    StavkaPonude izmena = p.Stavka();
    // The length stays at 300 but the letter changes; a change that stored nothing would otherwise
    // read back as correct.
    izmena.opis = QString(300, QLatin1Char('y'));
    EXPECT_TRUE(p.IzmeniStavku(izmena));
    p.VidiStavku(l);
    EXPECT_EQ(p.Stavka().opis, izmena.opis);
    p.Vidi(z);
    EXPECT_TRUE(p.Zaglavlje().odobrena);
    EXPECT_TRUE(p.Zaglavlje().odbijena);
}

// The delete takes the offer's lines and picture rows and leaves the file and other offers.
TEST_F(PonudaDb, BrisanjeSaStavkamaISlikama) {
    const QString fajl = folder() + s("/slika.png");
    // The file must really exist, or the check that it survives the delete would mean nothing.
    QImage(4, 2, QImage::Format_RGB32).save(fajl);
    const int z = ponuda(kupac, danPonude(2026, 6, 1));
    // A second offer with its own line shows that the delete is bound to one offer: one header and
    // one line must remain.
    const int ostala = ponuda(kupac, danPonude(2026, 6, 2));
    stavka(z, roba, por20, 1, 2, 0);
    stavka(ostala, roba, por20, 1, 2, 0);
    clsSlike sl;
    EXPECT_GT(sl.Dodaj({.zipnId = z, .naziv = s("Naziv slike..."), .putanja = fajl}), 0);
    EXPECT_TRUE(clsPonuda().Brisi(z));
    EXPECT_EQ(redova("Zi_Pon"), 1);
    EXPECT_EQ(redova("Si_Pon"), 1);
    EXPECT_EQ(redova("Slike"), 0);
    EXPECT_TRUE(QFile::exists(fajl));
    EXPECT_FALSE(clsPonuda().Brisi(z));  // nothing left to delete
}

// A change that fails, or finds no offer, says so; the failure is reported.
TEST_F(PonudaDb, NeuspelaIzmenaVracaNe) {
    const int z = ponuda(kupac, danPonude(2026, 6, 1));
    clsPonuda p;
    p.Vidi(z);
    Ponuda h = p.Zaglavlje();
    h.napomena = s("nova");
    // The armed hook makes the next change fail in the data layer, which has to give both a false
    // result and a message. It is reset straight after, so that the results below depend on the
    // data alone.
    TestKuka::postavi(1);
    EXPECT_FALSE(p.Izmeni(h));
    TestKuka::resetuj();
    ASSERT_FALSE(poruke.poruke.empty());
    // No offer has this id, so the statement itself succeeds but changes no row. That must count
    // as false too.
    h.id = z + 100;
    EXPECT_FALSE(p.Izmeni(h));
    h.id = z;
    // The same header with its real id goes through, which ties the two refusals above to the hook
    // and to the id and not to the content.
    EXPECT_TRUE(p.Izmeni(h));
    EXPECT_FALSE(clsSlike().Izmeni(12345, s("a"), s("b")));
}

// The list: all of the firm's offers, or those with a line of the article.
TEST_F(PonudaDb, ListaPoRobi) {
    const int a = ponuda(kupac, danPonude(2026, 6, 1));
    const int b = ponuda(drugi, danPonude(2026, 6, 2));
    stavka(a, roba, por20, 1, 10, 0);
    stavka(b, roba2, por10, 1, 10, 0);
    test::dodajFirmu(db(), 2);
    // An offer belongs to the firm of the session at the time of the add, so the third one goes to
    // firm 2. The session must return to firm 1 before the listing, which filters by it.
    sesija().lngKomId = 2;
    ponuda(kupac, danPonude(2026, 6, 3));
    sesija().lngKomId = 1;
    clsPonuda p;
    // Article 0 means no filter by article. Two of the three stored offers are listed, since the
    // third is the other firm's.
    p.Izlistaj(0);
    EXPECT_EQ(p.rsZlista.RecordCount(), 2);
    p.Izlistaj(roba2);
    ASSERT_EQ(p.rsZlista.RecordCount(), 1);
    EXPECT_EQ(p.rsZlista.value(s("Zipn_Id")).toInt(), b);
    EXPECT_EQ(p.rsZlista.value(s("Pl_Adresa")).toString(), QString());
}

// One row per occurring pair of flags, both set being a group of its own; the last day counts
// whole; another buyer, firm or period is left out as asked.
TEST_F(PonudaDb, RealizacijaPoZnacima) {
    struct Slucaj {
        bool odobrena, odbijena;
        double vrednost;
        int pl;  // 0 kupac, 1 drugi
        int dan;
    } const ponude[] = {
        {false, false, 10.01, 0, 1}, {true, false, 20.02, 0, 2}, {true, false, 0.5, 1, 3},
        {true, true, 7.25, 0, 30},   {false, true, 1, 0, 15},    {false, false, 99, 0, 31},
    };
    for (const Slucaj& c : ponude) {
        // Day 31 in the table stands for the day after the period, as June has only 30 days; that
        // offer of 99 must not appear in any group.
        const QDateTime d = c.dan == 31 ? danPonude(2026, 7, 1) : danPonude(2026, 6, c.dan);
        // The offer of day 30 is dated at 23:00. It counts only if the end of the period covers
        // that whole day and not just its midnight.
        const int z = ponuda(c.pl ? drugi : kupac, d.addSecs(c.dan == 30 ? 23 * 3600 : 0),
                             c.odobrena, c.odbijena);
        // Quantity 1 without a discount makes the line's value equal to the price, so the table's
        // amounts can be compared directly.
        stavka(z, roba, por20, 1, c.vrednost, 0);
    }
    clsPonuda p;
    // The end is given as midnight of the last day, and buyer 0 means all buyers.
    p.IzlistajRealizaciju(danPonude(2026, 6, 1), danPonude(2026, 6, 30), 0);
    struct Red {
        bool odobrena, odbijena;
        int broj;
        double vrednost;
    } const ocekivano[] = {{false, false, 1, 10.01},
                           {false, true, 1, 1},
                           {true, false, 2, 20.52},
                           {true, true, 1, 7.25}};
    // Five offers fall in the period and form four groups. The approved-only group joins both
    // buyers: 20.02 + 0.5 = 20.52 from 2 offers. The rows come sorted by approved, then rejected,
    // with false first.
    ASSERT_EQ(p.rsZlista.RecordCount(), 4);
    p.rsZlista.MoveFirst();
    for (const Red& r : ocekivano) {
        EXPECT_EQ(p.rsZlista.value(s("Zipn_Odobrena")).toBool(), r.odobrena);
        EXPECT_EQ(p.rsZlista.value(s("Zipn_Odbijena")).toBool(), r.odbijena);
        // Kolicina holds the number for the group; each offer here has one line of quantity 1 and
        // adds 1 to it.
        EXPECT_EQ(p.rsZlista.value(s("Kolicina")).toInt(), r.broj);
        EXPECT_NEAR(p.rsZlista.value(s("Vrednost")).toDouble(), r.vrednost, 1e-9);
        p.rsZlista.MoveNext();
    }
    p.IzlistajRealizaciju(danPonude(2026, 6, 1), danPonude(2026, 6, 30), drugi);
    // The second buyer has one offer, so a single row comes back: a pair of flags without offers
    // gets no row.
    ASSERT_EQ(p.rsZlista.RecordCount(), 1);
    EXPECT_NEAR(p.rsZlista.value(s("Vrednost")).toDouble(), 0.5, 1e-9);
}

// The side that meets the bound first sets the scale and the other side is cut to a whole number:
// 300 × 200 in 100 × 100 gives 66.67 and so 66. The wide print case expects 3514 although 10545 /
// 3 is 3515, so exact integer division would not match it.
TEST(UklopiSliku, ProporcijeSeCuvaju) {
    struct Slucaj {
        const char* opis;
        QSize slika, okvir, mera;
    } const slucajevi[] = {
        {"siroka", {400, 100}, {200, 200}, {200, 50}},
        {"visoka", {100, 400}, {200, 200}, {50, 200}},
        {"kvadrat", {300, 300}, {200, 100}, {100, 100}},
        {"trecina", {300, 200}, {100, 100}, {100, 66}},
        {"stampa A4", {2100, 2970}, kOkvirStampeSlike, {10545, 14913}},
        {"stampa siroka", {3000, 1000}, kOkvirStampeSlike, {10545, 3514}},
        {"stampa visoka", {1000, 3000}, kOkvirStampeSlike, {4971, 14914}},
        {"prazna", {0, 0}, {100, 100}, {}},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        // For the empty picture the expected size is a default QSize, which is invalid (-1 × -1)
        // and not 0 × 0.
        EXPECT_EQ(UklopiSliku(c.slika, c.okvir), c.mera);
    }
}

// The proposal (last year's offers do not count), the checks in their order, the first save
// staying open on the pictures in change mode and the next one closing.
TEST_F(PonudaDb, DetaljPredlogProvereIPrvoSnimanje) {
    // Last year's offer has ordinal 57. If the proposal looked at all years it would be 58 and not
    // the 1 expected below.
    ponuda(kupac, danPonude(2025, 12, 30), false, false, 57);
    // Ucitaj reads EditMod and Zipn_Id, so both have to be set before it. Mode 2 is a new offer, 1
    // a change and 0 viewing.
    auto otvori = [](int mod, int z) {
        auto f = std::make_unique<F_Ponuda_Det>();
        f->EditMod = mod;
        f->Zipn_Id = z;
        f->Ucitaj();
        return f;
    };
    auto f = otvori(2, 0);
    auto* rbr = f->findChild<QLineEdit*>(s("txtRbr"));
    auto* br = f->findChild<QLineEdit*>(s("txtBrDok"));
    EXPECT_EQ(rbr->text(), s("1"));
    EXPECT_EQ(br->text(), s("001/26"));
    EXPECT_EQ(f->findChild<QDateEdit*>(s("dtpDatum"))->date(), QDate(2026, 6, 20));
    // Picture rows refer to a stored offer, so their tab stays hidden until the first save has
    // given an id.
    EXPECT_FALSE(f->tabovi()->isTabVisible(1));
    // The second row breaks the ordinal, the number and the buyer at once, yet only the ordinal's
    // message is expected, which fixes that check as the first. In the third row a single space
    // counts as an empty number.
    struct Slucaj {
        const char* rbr;
        const char* br;
        bool kupac;
        const char* poruka;
    } const slucajevi[] = {
        {"", "001/26", true, "Redni broj je obavezan za unos!"},
        {"1a", "", false, "Redni broj je neispravno une{en!"},
        {"007", " ", true, "Broj dokumenta je obavezan za unos!"},
        {"007", "001/26", false, "Obavezno je uneti pravno lice!"},
    };
    auto* pl = vezaPonude(*f, "lblPL");
    ASSERT_NE(pl, nullptr);
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.poruka);
        rbr->setText(QLatin1String(c.rbr));
        br->setText(QLatin1String(c.br));
        if (c.kupac)
            pl->postavi(kupac, s("Kupac"));
        else
            pl->obrisi();
        f->findChild<QPushButton*>(s("cmdSnimi"))->click();
        EXPECT_EQ(poslednja(), QLatin1String(c.poruka));
        // The id stays 0, so a refused save has stored nothing and the form is still entering a
        // new offer.
        EXPECT_EQ(f->Zipn_Id, 0);
    }
    rbr->setText(s("007"));
    br->setText(s("001/26"));
    pl->postavi(kupac, s("Kupac"));
    f->findChild<QCheckBox*>(s("chkOdbijena"))->setChecked(true);
    f->findChild<QPlainTextEdit*>(s("txtNapomena"))->setPlainText(s("prvi red\ndrugi red"));
    f->findChild<QPushButton*>(s("cmdSnimi"))->click();
    ASSERT_GT(f->Zipn_Id, 0);
    // The mode has to turn from 2 to 1 with the first save; otherwise the second click would add
    // another offer.
    EXPECT_EQ(f->EditMod, 1);
    EXPECT_EQ(f->result(), 0);  // still open
    EXPECT_TRUE(f->tabovi()->isTabVisible(1));
    EXPECT_EQ(f->tabovi()->currentIndex(), 1);
    clsPonuda p;
    p.Vidi(f->Zipn_Id);
    const Ponuda z = p.Zaglavlje();
    EXPECT_EQ(z.redBr, 7);  // leading zeros read as the number
    EXPECT_TRUE(z.odbijena);
    EXPECT_FALSE(z.odobrena);
    EXPECT_EQ(z.napomena, s("prvi red\ndrugi red"));
    // The form was given no exchange rate, and 1 is stored.
    EXPECT_EQ(z.kurs, 1);
    f->findChild<QCheckBox*>(s("chkOdobrena"))->setChecked(true);
    f->findChild<QPushButton*>(s("cmdSnimi"))->click();
    EXPECT_EQ(f->result(), QDialog::Accepted);
    p.Vidi(z.id);
    EXPECT_TRUE(p.Zaglavlje().odobrena);
    // The next proposal follows this year's offers only.
    EXPECT_EQ(otvori(2, 0)->findChild<QLineEdit*>(s("txtRbr"))->text(), s("8"));
}

// Pictures: added from the pictures folder as "Naziv slike...", renamed in place, a missing
// file shown empty, a file that is no picture reported, deleted without touching the file; in
// view mode too.
TEST_F(PonudaDb, DetaljSlike) {
    const int z = ponuda(kupac, danPonude(2026, 6, 1));
    const QString dobra = folder() + s("/dobra.png");
    const QString losa = folder() + s("/losa.png");
    QImage(40, 20, QImage::Format_RGB32).save(dobra);
    {
        // The inner block closes the file, so its text is on disk before the form reads it. The
        // name ends in .png but the content is not a picture, which gives a file that exists and
        // cannot be loaded.
        QFile f(losa);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("nije slika");
    }
    sesija().strSlikePath = folder();
    QString izabran;
    // Stands in for the file choice: izabran is captured by reference, so each step sets the path
    // that will be chosen next. Any other dialog, such as the print preview, gets 0 and closes at
    // once.
    Modalno::postaviRukovaoca([&](QObject* o) {
        if (o->objectName() != QLatin1String("Izb_Fajla")) return 0;
        EXPECT_EQ(izbori::fajla().IniPath, folder());
        EXPECT_EQ(izbori::fajla().strNastavak, s("*.*"));
        izbori::fajla().Path = izabran;
        izbori::fajla().blnIzbor = !izabran.isEmpty();
        return 1;
    });
    F_Ponuda_Det f;
    f.EditMod = 0;
    f.Zipn_Id = z;
    f.Ucitaj();
    auto* img = f.findChild<QLabel*>(s("imgSlika"));
    izabran = dobra;
    f.cmdDodajSliku_Click();
    ASSERT_EQ(f.slike().RecordCount(), 1);
    // The picture just added becomes the current one, and the label shows it.
    EXPECT_EQ(f.tekucaSlika(), 0);
    EXPECT_FALSE(img->pixmap().isNull());
    izabran = losa;
    poruke.poruke.clear();
    f.cmdDodajSliku_Click();
    EXPECT_EQ(poslednja(), s("Gre{ka prilikom u~itavanja slike!"));
    EXPECT_TRUE(img->pixmap().isNull());
    // This path points to no file. Its row is still added, which is why three rows are counted
    // below, but the label stays empty and nothing is said.
    izabran = folder() + s("/nema.png");
    poruke.poruke.clear();
    f.cmdDodajSliku_Click();
    EXPECT_TRUE(poruke.poruke.empty());
    EXPECT_TRUE(img->pixmap().isNull());
    clsSlike sl;
    sl.Izlistaj(z, 0);
    ASSERT_EQ(sl.rsLista.RecordCount(), 3);
    EXPECT_EQ(sl.rsLista.value(s("Sl_Naziv")).toString(), s("Naziv slike..."));
    // A name changed in its cell is written back.
    auto* grid = f.findChild<QAbstractItemView*>(s("grdSlike"));
    // Column 2 of the grid is the picture's name. Writing through the model takes the same path as
    // typing in the cell, and the new listing afterwards proves that the name reached the
    // database.
    grid->model()->setData(grid->model()->index(0, 2), s("Prednja strana"));
    sl.Izlistaj(z, 0);
    EXPECT_EQ(sl.rsLista.value(s("Sl_Naziv")).toString(), s("Prednja strana"));
    f.postaviTekucuSliku(0);
    f.cmdBrisiSliku_Click();
    // With the first row gone, row 0 is the file that is no picture and row 1 the missing file.
    // The print steps below rely on these positions.
    EXPECT_EQ(f.slike().RecordCount(), 2);
    EXPECT_TRUE(QFile::exists(dobra));
    // Printing a missing file does nothing, one that is no picture says so; a picture prints
    // at the largest size within the bound, its proportions kept.
    f.postaviTekucuSliku(1);
    poruke.poruke.clear();
    f.cmdStampa_Click();
    EXPECT_TRUE(poruke.poruke.empty());
    f.postaviTekucuSliku(0);
    poruke.poruke.clear();
    f.cmdStampa_Click();
    EXPECT_EQ(poslednja(), s("Gre{ka prilikom u~itavanja slike!"));
    izabran = dobra;
    f.cmdDodajSliku_Click();
    int red = -1;
    RecordSet sve = f.slike();
    // The picture added again is found by its path, so the test does not depend on where a new row
    // is placed. AbsolutePosition counts from 1 and the form's rows from 0, hence the minus 1.
    for (sve.MoveFirst(); !sve.Eof(); sve.MoveNext())
        if (sve.value(s("Sl_Path")).toString() == dobra) red = sve.AbsolutePosition() - 1;
    ASSERT_GE(red, 0);
    f.postaviTekucuSliku(red);
    f.cmdStampa_Click();
    // The print hands its pages to this shared report window, so the model is taken from there
    // after the click.
    const auto model = Izv_Opsti::instanca().rptIzvor;
    ASSERT_NE(model, nullptr);
    const report::Stavka* slika = model->stranica(0)->prva(s("imgSlika"));
    ASSERT_NE(slika, nullptr);
    EXPECT_EQ(slika->putanja, dobra);
    // The 40 × 20 picture fills the width of 10545; the height is 10545 × 20 / 40 = 5272.5, cut to
    // 5272.
    EXPECT_EQ(slika->mesto.size(), QSize(10545, 5272));
}

// The article's price: the selling price of the wholesale location (else the article's), the
// article list's price under "RAMIN" (the bill's cost when above 0) and "TOLV" (VAT taken
// out); the name overwrites the description; the line's checks in order.
TEST_F(PonudaDb, StavkaCeneIProvere) {
    const int z = ponuda(kupac, danPonude(2026, 6, 1));
    const int lager =
        id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Prod_Cen, Zlg_Veleprodaja, "
           "Zlg_Aktivan) VALUES (1, 1, 'Veleprodaja', -1, -1, -1) RETURNING Zlg_Id");
    double prodCena = 0;
    int lagerIzbora = 0;
    // Plays the user in both article pickers. Only the branch for the stock picker writes
    // lagerIzbora, so its value later tells which of the two was opened and for which location.
    Modalno::postaviRukovaoca([&](QObject* o) {
        if (auto* slg = qobject_cast<F_Slg_Izbor*>(o)) {
            lagerIzbora = slg->ulaz.lngZlgId;
            slg->rez.Rob_Id = roba;
            slg->rez.Rob_NAZIV = s("R1");
            slg->rez.Rob_Cena = 120;
            slg->rez.Prod_Cen = prodCena;
            slg->rez.Por_Id = por20;
            slg->rez.Por_Stopa = 20;
            return 1;
        }
        if (auto* r = qobject_cast<F_Roba_Izbor*>(o)) {
            r->rez.Rob_Id = roba;
            r->rez.Rob_NAZIV = s("R1");
            r->rez.Rob_Cena = 120;
            r->rez.Por_Id = por20;
            r->rez.Por_Stopa = 20;
            return 1;
        }
        return 0;
    });
    // In the cases, a stock price of 0 falls back to the article's 120, "RAMIN" takes the cost
    // 80.25 and falls back to 120 when the cost is 0, and "TOLV" takes out the VAT: 120 / 1.2 =
    // 100.
    struct Slucaj {
        const char* opis;
        const char* izgled;
        const char* delatnost;
        double prodCena, kostanje;
        const char* cena;
        bool saLagera;
    } const slucajevi[] = {
        {"prodajna cena lagera", "TIP 1", "", 99.5, 0, "99.5", true},
        {"cena lagera 0", "TIP 1", "", 0, 0, "120", true},
        {"RAMIN sa sastavnicom", "TIP 1", "RAMIN", 99.5, 80.25, "80.25", false},
        {"RAMIN bez sastavnice", "TIP 1", "RAMIN", 99.5, 0, "120", false},
        {"TOLV", "TOLV", "", 99.5, 0, "100", false},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        sesija().strTipIR = QLatin1String(c.izgled);
        sesija().strVrstaDelatnosti = QLatin1String(c.delatnost);
        prodCena = c.prodCena;
        // Must be cleared for each case, or the id left by an earlier case would hide that the
        // stock picker was not opened.
        lagerIzbora = 0;
        // The cost is given only for quantity 1, so asking for another quantity yields 0 and fails
        // the "RAMIN" case. The function refers to the loop's case; the fixture's kostanje_ puts
        // the program's own function back later.
        ponude::postaviCenuKostanja([&c](int, double kol) { return kol == 1 ? c.kostanje : 0; });
        F_Ponuda_Stavka_Det f;
        f.EditMod = 2;
        f.Zipn_Id = z;
        f.Ucitaj();
        // Typed first to show that choosing an article replaces the description.
        f.findChild<QPlainTextEdit*>(s("txtOpis"))->setPlainText(s("otkucano"));
        f.cmdRoba_Click();
        EXPECT_EQ(lagerIzbora, c.saLagera ? lager : 0);
        // Both sides are compared as numbers, so the way the field writes decimals does not
        // matter. An unreadable field becomes -1 and fails the comparison.
        EXPECT_EQ(unos::Broj(f.findChild<QLineEdit*>(s("txtCena"))->text()).value_or(-1),
                  unos::Broj(QLatin1String(c.cena)).value());
        EXPECT_EQ(f.findChild<QPlainTextEdit*>(s("txtOpis"))->toPlainText(), s("R1"));
        EXPECT_EQ(vezaPonude(f, "lblStopa")->natpis()->text(), s("20"));
    }
    // The loop ends with the "TOLV" setting, so the session is brought back to the ordinary rule
    // before the checks.
    sesija().strTipIR = s("TIP 1");
    sesija().strVrstaDelatnosti.clear();
    F_Ponuda_Stavka_Det f;
    f.EditMod = 2;
    f.Zipn_Id = z;
    f.Ucitaj();
    // The forms in the loop were never saved, so the offer still has no lines and the first
    // ordinal is proposed.
    EXPECT_EQ(f.findChild<QLineEdit*>(s("txtRedBr"))->text(), s("1"));
    // Each row spoils one field and leaves the others valid, so the message can come only from
    // that field. The price 1,2,3 has two separators and cannot be read as a number.
    struct Provera {
        const char* rbr;
        bool roba;
        const char* kol;
        const char* cena;
        const char* rabat;
        const char* poruka;
    } const provere[] = {
        {"", true, "1", "1", "", "Redni broj niste uneli !"},
        {"1x", true, "1", "1", "", "Redni broj niste dobro uneli !"},
        {"1", false, "1", "1", "", "Robu niste uneli !"},
        {"1", true, "a", "1", "", "Koli~inu niste dobro uneli !"},
        {"1", true, "1", "1,2,3", "", "Cenu niste dobro uneli !"},
        {"1", true, "1", "1", "deset", "Rabat niste dobro uneli !"},
    };
    auto* roba_ = vezaPonude(f, "lblRoba");
    ASSERT_NE(roba_, nullptr);
    for (const Provera& c : provere) {
        SCOPED_TRACE(c.poruka);
        f.findChild<QLineEdit*>(s("txtRedBr"))->setText(QLatin1String(c.rbr));
        if (c.roba)
            roba_->postavi(roba, s("R1"));
        else
            roba_->obrisi();
        f.findChild<QLineEdit*>(s("txtKolicina"))->setText(QLatin1String(c.kol));
        f.findChild<QLineEdit*>(s("txtCena"))->setText(QLatin1String(c.cena));
        f.findChild<QLineEdit*>(s("txtRabat"))->setText(QLatin1String(c.rabat));
        f.findChild<QPushButton*>(s("cmdSnimi"))->click();
        EXPECT_EQ(poslednja(), QLatin1String(c.poruka));
        EXPECT_EQ(f.Sipn_Id, 0);
    }
    // An empty quantity is stored as 0; the rate came with the article.
    f.findChild<QLineEdit*>(s("txtRedBr"))->setText(s("1"));
    // This fills only the article field. The rate comes from the picker's result, which this form
    // never received, so the stored rate id is 0.
    roba_->postavi(roba, s("R1"));
    f.findChild<QLineEdit*>(s("txtKolicina"))->clear();
    // The decimal comma is read as such: the stored price is 99.99.
    f.findChild<QLineEdit*>(s("txtCena"))->setText(s("99,99"));
    f.findChild<QLineEdit*>(s("txtRabat"))->clear();
    f.findChild<QPushButton*>(s("cmdSnimi"))->click();
    ASSERT_GT(f.Sipn_Id, 0);
    clsPonuda p;
    p.VidiStavku(f.Sipn_Id);
    EXPECT_EQ(p.Stavka().kolicina, 0);
    EXPECT_DOUBLE_EQ(p.Stavka().cena, 99.99);
    EXPECT_EQ(p.Stavka().porId, 0);  // no article chosen through the dialog here
}

// The selection shows what it was given and hands back what was chosen; "Izađi" leaves it.
TEST_F(PonudaDb, Selekcija) {
    F_Ponuda_Sel f;
    f.lngPlId = kupac;
    f.strPL = s("Kupac");
    f.dtOd = danPonude(2026, 1, 1);
    f.blnOdobrena = true;
    // Ucitaj carries the fields into the controls and cmdSelektuj_Click carries them back, so what
    // was not touched has to survive the round trip.
    f.Ucitaj();
    EXPECT_EQ(f.findChild<QCheckBox*>(s("chkOdobrena"))->isChecked(), true);
    f.findChild<QCheckBox*>(s("chkOdbijena"))->setChecked(true);
    f.cmdSelektuj_Click();
    EXPECT_TRUE(f.blnSelektovati);
    EXPECT_EQ(f.lngPlId, kupac);
    EXPECT_EQ(f.lngRobId, 0);
    EXPECT_EQ(f.dtOd.date(), QDate(2026, 1, 1));
    // An end date that was never given comes back invalid, so the caller can tell an open period
    // from a chosen day.
    EXPECT_FALSE(f.dtDo.isValid());
    EXPECT_TRUE(f.blnOdobrena);
    EXPECT_TRUE(f.blnOdbijena);
}

// This year's offers at opening; the buyer, the period, the approved flag and the article each
// narrow the list. Line names carry the old and the supplier's code (not under "KRESIN"), and a
// description of three lines makes every line row three lines high.
TEST_F(PonudaDb, RegistarSelekcijaIStavke) {
    const int a = ponuda(kupac, danPonude(2026, 3, 1), true);
    const int b = ponuda(drugi, danPonude(2026, 7, 1));
    // Lies one day before the year the register opens with, so 2 of the 3 stored offers are shown.
    ponuda(kupac, danPonude(2025, 12, 31));
    Sql::izvrsi(db(),
                s("UPDATE Roba SET Rob_Stara_Sifra = 'S7', Rob_Sifra_Dob = 'D-1' WHERE "
                  "Rob_Id = :r"),
                {{s("r"), roba}});
    // The description mixes both kinds of line break; each counts as one break, which gives three
    // lines.
    stavka(a, roba, por20, 2.5, 99.99, 0, s("prvi\r\ndrugi\ntreci"));
    stavka(b, roba2, por10, 1, 50, 0);
    F_Ponuda_Lista f;
    f.Ucitaj();
    EXPECT_EQ(f.brojRedova(), 2);
    struct Slucaj {
        int pl, rob;
        bool odobrena;
        QDate od;
        std::vector<int> ids;
    };
    // Each case narrows by one criterion and sets the other three to their neutral values, so
    // nothing carries over from the case before. The last one starts after the first offer's date
    // and before the second's.
    for (const Slucaj& c : std::vector<Slucaj>{{kupac, 0, false, QDate(2026, 1, 1), {a}},
                                               {0, 0, true, QDate(2026, 1, 1), {a}},
                                               {0, roba2, false, QDate(2026, 1, 1), {b}},
                                               {0, 0, false, QDate(2026, 5, 1), {b}}}) {
        f.lngPlId = c.pl;
        f.lngRobId = c.rob;
        f.blnOdobrena = c.odobrena;
        f.datOd = c.od;
        f.Ucitaj();
        std::vector<int> ids;
        // Reads the rows the grid shows, so the check covers what the user sees.
        RecordSet r = modRs::PrikazaniRedovi(f.grid());
        for (r.MoveFirst(); !r.Eof(); r.MoveNext()) ids.push_back(r.value(s("Zipn_ID")).toInt());
        EXPECT_EQ(ids, c.ids) << c.pl << " " << c.rob;
    }
    f.lngPlId = kupac;
    f.lngRobId = 0;
    f.blnOdobrena = false;
    f.datOd = QDate(2026, 1, 1);
    f.Ucitaj();
    // The lines and the values below belong to the current row, so the test first makes sure that
    // it is the expected offer.
    ASSERT_EQ(f.tekuciId(), a);
    RecordSet& l = f.rsStavke();
    ASSERT_EQ(l.RecordCount(), 1);
    EXPECT_EQ(l.value(s("Rob_NAZIV")).toString(), s("R1(S7)[D-1]"));
    EXPECT_NEAR(l.value(s("Sipn_Vrednost")).toDouble(), 249.975, 1e-9);
    // The height is the default for all rows of the grid, 17 per line of text: the longest
    // description has 3 lines, so 51.
    EXPECT_EQ(f.gridStavki()->verticalHeader()->defaultSectionSize(), 3 * 17);
    EXPECT_NEAR(f.vrednost(s("Zipn_Vrednost")).toDouble(), 249.975, 1e-9);
    // 2.5 × 99.99 = 249.975, and with 20 % VAT 299.97.
    EXPECT_NEAR(f.vrednost(s("Vrednost_Sa_PDV")).toDouble(), 299.97, 1e-9);
    // Written in small letters on purpose: the comparison with the layout's name ignores case.
    sesija().strTipIR = s("kresin");
    EXPECT_EQ(F_Ponuda_Lista::NazivRobe(s("R1"), s("S7"), s("D-1")), s("R1"));
    sesija().strTipIR.clear();
    // Without an old code its round brackets are left out as well, and the supplier's code follows
    // the name directly.
    EXPECT_EQ(F_Ponuda_Lista::NazivRobe(s("R1"), QString(), s("D-1")), s("R1[D-1]"));
}

// The copy of an approved offer is approved and keeps the date, with the next ordinal and
// number and its lines; the change dialog opens on it. A delete asks and takes the row.
TEST_F(PonudaDb, KopijaIBrisanje) {
    const int z = ponuda(kupac, danPonude(2026, 2, 2), true);
    stavka(z, roba, por20, 3.333, 99.99, 0);
    ListaPonuda f;
    f.Ucitaj();
    ASSERT_EQ(f.tekuciId(), z);
    std::vector<QString> prikazane;
    // Answering 0 cancels the change dialog. The copy is already stored when the dialog opens, so
    // it stays, as the row count of 2 below shows.
    Modalno::postaviRukovaoca([&](QObject* o) {
        prikazane.push_back(o->objectName());
        EXPECT_EQ(o->property("EditMod").toInt(), 1);
        return 0;
    });
    f.Kopiraj();
    EXPECT_EQ(prikazane, (std::vector<QString>{s("F_Ponuda_Det")}));
    // After copying, the register stands on the new offer, so the values read next are the copy's
    // and not the original's.
    const int k = f.tekuciId();
    ASSERT_GT(k, z);
    EXPECT_EQ(f.brojRedova(), 2);
    EXPECT_TRUE(f.vrednost(s("Zipn_Odobrena")).toBool());
    EXPECT_EQ(f.vrednost(s("Zipn_Br_Dok")).toString(), s("002/26"));
    EXPECT_EQ(f.vrednost(s("Zipn_Red_Br")).toInt(), 2);
    EXPECT_EQ(
        Sql::skalar(db(), s("SELECT Zipn_Datum FROM Zi_Pon WHERE Zipn_Id = :z"), {{s("z"), k}})
            .toDateTime()
            .date(),
        QDate(2026, 2, 2));
    EXPECT_NEAR(f.vrednost(s("Zipn_Vrednost")).toDouble(), 3.333 * 99.99, 1e-9);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Si_Pon WHERE Zipn_Id = :z", {{s("z"), k}}), 1);

    // The first answer is no and must leave both rows; only the second, yes, deletes the current
    // one.
    poruke.odgovori = {modOpsti::IzlazNe};
    f.Brisi();
    EXPECT_EQ(f.brojRedova(), 2);
    poruke.odgovori = {modOpsti::IzlazDa};
    f.Brisi();
    EXPECT_EQ(poruke.poruke.back().tekst, s("Jeste li sigurni?"));
    EXPECT_EQ(f.brojRedova(), 1);
    EXPECT_EQ(redova("Zi_Pon"), 1);
}

// The list print: its title, the period line, and the sums of the three value columns with
// cents in the Serbian form, no text over another.
TEST_F(PonudaDb, StampaListeSaSumama) {
    // Set before the register and the report are built, so that their numbers are written with the
    // decimal comma the checks at the end ask for.
    test::SrpskiLokalUTestu lokal;
    const int z = ponuda(kupac, danPonude(2026, 6, 1));
    stavka(z, roba, por20, 2.5, 99.99, 0);
    const int z2 = ponuda(drugi, danPonude(2026, 6, 2));
    stavka(z2, roba2, por10, 3.333, 99.99, 0);
    // The print opens a modal preview; 0 closes it at once, and the pages remain in the shared
    // report window.
    Modalno::postaviRukovaoca([](QObject*) { return 0; });
    ListaPonuda f;
    f.Ucitaj();
    f.Stampaj();
    const auto model = Izv_Opsti::instanca().rptIzvor;
    ASSERT_NE(model, nullptr);
    test::StraneIzgleda strane(*model);
    // The totals of the printed rows (249,98 + 333,27; 50,00 + 33,33; 299,97 + 366,59).
    EXPECT_EQ(strane.Broj("Suma6"), 583.25);
    // Each total adds the rounded cells: 49.995 and 33.326667 print as 50.00 and 33.33, together
    // 83.33.
    EXPECT_EQ(strane.Broj("Suma7"), 83.33);
    // The gross column is totalled on its own, 299.97 + 366.59 = 666.56. The net and VAT totals
    // added together would give 666.58, so this total must not be derived from them.
    EXPECT_EQ(strane.Broj("Suma8"), 666.56);
    strane.SamoSrpskiBrojevi();
    strane.BezPreklapanja();
    QStringList tekstovi;
    // The loop ends at the first page number for which the model has no page, so the texts of all
    // pages are collected.
    for (int i = 0; auto st = model->stranica(i); ++i)
        for (const report::Stavka& x : st->stavke)
            if (x.vrsta == report::Stavka::Tekst) tekstovi << model->tekst(x);
    EXPECT_TRUE(tekstovi.contains(s("Lista Ponuda")));
    // No period was chosen, so the printed one is the whole year of the fixed clock.
    EXPECT_TRUE(tekstovi.join(u'|').contains(s("Od: 01.01.2026  Do: 31.12.2026")));
}

}  // namespace
