// The asset state by group and by account and the overview: the selection's print lines and
// the grouped prints' texts, the grouped layouts' pages, the screens' sums against the per-asset
// rows of the same state, and the screens' opening, views, card, keys and filters.
#include "assets/os/F_OS_Sel.h"
#include "assets/os/F_OS_Stanje.h"
#include "assets/os/Pre_OS.h"
#include "assets/os/clsOS_BUS.h"
#include "assets/os/rptOSStanje.h"
#include "core/Izbori.h"
#include "core/Sat.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "tests/sales/stampa/StraneIzgleda.h"
#include "tests/support/BazaTest.h"
#include "tests/support/OdgovoriIzbora.h"
#include "tests/support/SrpskiLokal.h"
#include "tests/support/TekstoviStrana.h"
#include "tests/support/TestRukovalac.h"
#include "tests/support/ZameniKuku.h"
#include "ui/forma/modRs.h"
#include "ui/report/Izv_Opsti.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>

using namespace zorel;

namespace {

// Takes plain string literals only, since the text is built at compile time. Names held in a const
// char* go through QLatin1String instead.
#define S QStringLiteral

// The time of 8:30 is deliberate. Printed dates show the day alone, while a comparison of whole
// QDateTime values notices a time of day lost on the way through the selection.
QDateTime danStanjaOS(int g, int m, int d) { return QDateTime(QDate(g, m, d), QTime(8, 30)); }

using ZbiroviOS = std::map<QString, std::array<double, 3>>;

// The three values summed by the key field (several fields joined by "/").
ZbiroviOS zbiroviPo(const RecordSet& rs, const QStringList& kljuc) {
    // Sums the raw doubles first and rounds once at the end, so that two maps built from different
    // row splits can be compared with ==. Rows of 411.52 and 823.04 must give the same 1234.56 as
    // the single row they came from.
    ZbiroviOS z;
    // The walk uses a clone because rs is const and belongs to a screen. Tests check the screen's
    // current row after this call, so the walk must not move it.
    for (RecordSet r = rs.Clone(); !r.Eof(); r.MoveNext()) {
        QStringList k;
        for (const QString& p : kljuc) k << r.value(p).toString();
        // The first row of a key creates its entry with three zeros, so the additions below need
        // no separate start. A key without rows is absent from the map, and two results are equal
        // only if they have the same keys.
        auto& v = z[k.join(S("/"))];
        v[0] += r.value(S("Nabavna_Vrednost")).toDouble();
        v[1] += r.value(S("Otpisana_Vrednost")).toDouble();
        v[2] += r.value(S("Trenutna_Vrednost")).toDouble();
    }
    // Brings each sum to the double nearest to its value in cents. Without it, noise in the last
    // binary digits, which depends on the order of addition, would break the exact comparisons.
    for (auto& [k, v] : z)
        for (double& x : v) x = std::round(x * 100) / 100;
    return z;
}

// Keeps the order of the rows, so callers test sorting as well as content. A null field comes out
// as an empty string, which is how an asset without an account shows up in the expected lists.
QStringList kolonaStanjaOS(const RecordSet& rs, const char* polje) {
    QStringList l;
    for (RecordSet r = rs.Clone(); !r.Eof(); r.MoveNext())
        l << r.value(QLatin1String(polje)).toString();
    return l;
}

// Joins number, label and text with single spaces, so one expected string such as "4 OJ: Magacin"
// checks all three fields of a row.
QStringList linijeStanjaOS(const RecordSet& rs) {
    QStringList l;
    for (RecordSet r = rs.Clone(); !r.Eof(); r.MoveNext())
        l << r.value(S("Rbr")).toString() + S(" ") + r.value(S("Labela")).toString() + S(" ") +
                 r.value(S("Tekst")).toString();
    return l;
}

// The texts of the objects of that name on every page.
QStringList objektiStrana(const std::shared_ptr<report::StranicaModel>& m, const char* ime) {
    // Pages are read from 0 until the model returns none, so the result follows print order across
    // page breaks. A hidden object is expected to give no entry at all, not an empty text.
    QStringList l;
    for (int i = 0; auto st = m->stranica(i); ++i)
        for (const report::Stavka* x : st->objekta(QLatin1String(ime))) l << m->tekst(*x);
    return l;
}

// Each test gets two units, two groups, three accounts and one category, but no assets until it
// calls stanje(). Dialogs that open are answered from izbori, where the answers must be queued
// under the dialog's name beforehand, and messages are gathered in poruke.
class StanjeOSDb : public test::BazaTest {
  protected:
    void SetUp() override {
        // The base set-up comes first because the inserts below already need db().
        BazaTest::SetUp();
        // Pins the day to 15 June 2026, after the purchases of 15 January and the move of 1 March,
        // so the results do not depend on the day the tests run.
        Sat::postavi([] { return QDateTime(QDate(2026, 6, 15), QTime(10, 0)); });
        oj1 = jedinica(S("1"), S("Uprava"));
        oj2 = jedinica(S("A2"), S("Magacin"));
        g1 = grupa(S("G1"), S("Računari"));
        g2 = grupa(S("G2"), S("Vozila"));
        k1 = konto(S("0230"), S("Oprema"));
        k2 = konto(S("0220"), S("Alati"));
        k3 = konto(S("0240"), S("Nameštaj"));
        kategorija =
            id(S("INSERT INTO Kategorije_OS (Kaos_Sifra, Kaos_Naziv) "
                 "VALUES ('01', 'Oprema za rad') RETURNING Kaos_Id"));
    }
    // Replaces the pinned clock with an empty function before the base tears down, so that it does
    // not stay set for the tests that follow.
    void TearDown() override {
        Sat::postavi({});
        BazaTest::TearDown();
    }
    // Runs a statement and takes its first value as a number. With INSERT ... RETURNING the insert
    // and the reading of the new key are one statement. A null result becomes 0.
    int id(const QString& sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), sql, v).toInt();
    }
    int jedinica(const QString& sifra, const QString& naziv) {
        return id(S("INSERT INTO Organizacione_Jedinice (Kom_Id, Oj_Sifra, Oj_Naziv) "
                    "VALUES (1, :s, :n) RETURNING Oj_Id"),
                  {{S("s"), sifra}, {S("n"), naziv}});
    }
    int grupa(const QString& sifra, const QString& naziv) {
        return id(S("INSERT INTO Amortizacione_Grupe (Va_Id, Amgr_Sifra, Amgr_Naziv, "
                    "Amgr_Stopa_Amortizacije) VALUES (1, :s, :n, 12.5) RETURNING Amgr_Id"),
                  {{S("s"), sifra}, {S("n"), naziv}});
    }
    int konto(const QString& broj, const QString& naziv) {
        return id(S("INSERT INTO Konta (Kom_Id, Kon_Konto, Kon_Naziv) VALUES (1, :k, :n) "
                    "RETURNING Kon_Id"),
                  {{S("k"), broj}, {S("n"), naziv}});
    }
    // Adds the asset through the business class, not by SQL, and hands back what Dodaj returns;
    // stanje() uses that as the Os_Id of the move. The status is 1, the same as in izborStanja(),
    // so these assets fall within that selection.
    int sredstvo(const QString& broj, int grupa, int konto, int oj, int kolicina, double nabavna,
                 double otpisana) {
        OsnovnoSredstvo z;
        z.lngAmgrId = grupa;
        z.lngVaId = 1;
        z.lngStosId = 1;
        z.lngOjId = oj;
        z.lngKonId = konto;
        z.lngJmId = 750;
        // Next free ordinal; COALESCE makes it 1 when the table is still empty.
        z.lngRedBr = id(S("SELECT COALESCE(MAX(Os_Red_Br), 0) + 1 FROM Osnovna_Sredstva"));
        z.strInventarniBroj = broj;
        z.strNaziv = S("Sredstvo ") + broj;
        z.lngKolicina = kolicina;
        z.dtDatumNabavke = QDateTime(QDate(2026, 1, 15), QTime());
        z.dblNabavnaVrednost = nabavna;
        z.dblOtpisanaVrednost = otpisana;
        // The current value is derived, so purchase less written-off value holds for each asset:
        // 1234.56 - 100.01 gives 1134.55. The sums of the third column rely on this.
        z.dblTrenutnaVrednost = nabavna - otpisana;
        return clsOS_BUS().Dodaj(z, false, false);
    }
    // Four assets: three of group G1 (1,234.56, 333.33 and 0.11) on two accounts of unit 1, and
    // 3 pieces of 1,234.56 in unit A2 of which one moved to unit 1.
    void stanje() {
        // Purchase values add up to 2802.56, written-off to 100.54 and current to 2702.02, the
        // totals the layout test expects. Within G1, assets 10 and 11 share an account and 12 has
        // another, so grouping by group and by account gives different rows.
        sredstvo(S("10"), g1, k1, oj1, 1, 1234.56, 100.01);
        sredstvo(S("11"), g1, k1, oj1, 1, 333.33, 0.5);
        sredstvo(S("12"), g1, k2, oj1, 1, 0.11, 0);
        // Both amounts divide by three pieces without a remainder: 1234.56 / 3 = 411.52 and 0.03 /
        // 3 = 0.01. The move below carries exactly one piece's share, leaving 823.04 and 0.02 in
        // unit A2.
        const int d = sredstvo(S("20"), g2, k3, oj2, 3, 1234.56, 0.03);
        Sql::izvrsi(db(),
                    S("INSERT INTO Promene_Lokacija_OS (Kom_Id, Os_Id, Oj_Id_Izvor, Oj_Id_Ponor, "
                      "Plos_Datum, Plos_Kolicina, Plos_Nabavna_Vrednost, Plos_Otpisana_Vrednost, "
                      "Plos_Proknjizeno) VALUES (1, :o, :i, :p, :d, 1, 411.52, 0.01, -1)"),
                    {{S("o"), d},
                     {S("i"), oj2},
                     {S("p"), oj1},
                     {S("d"), QDateTime(QDate(2026, 3, 1), QTime())}});
    }
    // The opening selection confirmed as preset (the preset status recorded).
    void potvrdi() {
        // Queues one answer for a selection that has yet to open, so it must be called before the
        // Show, F10 or other step that opens it. A second opening needs a second call.
        izbori.izbori[S("F_OS_Sel")].push_back([this](QObject* o) {
            auto* s = qobject_cast<F_OS_Sel*>(o);
            // Read before anything is changed, so it is the status the screen itself preset. The
            // field starts at -1, which tells a handler that never ran from a preset of 0 or 1.
            status = s->lngStosId;
            s->blnSelektovati = true;
        });
    }
    IzborOS izborStanja() {
        IzborOS i;
        i.lngStosId = 1;
        return i;
    }

    int oj1 = 0, oj2 = 0, g1 = 0, g2 = 0, k1 = 0, k2 = 0, k3 = 0, kategorija = 0, status = -1;
    test::SrpskiLokalUTestu lokal_;
    test::TestRukovalac poruke;
    test::OdgovoriIzbora izbori;
};

// The list prints' lines of the two screens and of the overview; status, location and tax group
// give none.
TEST_F(StanjeOSDb, LinijeStampeListe) {
    // Every criterion is filled here, including the three that give no line, so a line printed for
    // one of those would shift the numbering and fail the case.
    IzborOS sve = izborStanja();
    sve.lngLosId = 3;
    sve.lngAmpgrId = 2;
    sve.blnDo5god = true;
    sve.lngAmgrId = g1;
    sve.lngKaosId = kategorija;
    sve.lngOjId = oj2;
    sve.dtDatumNabavkeOd = danStanjaOS(2026, 1, 1);
    sve.dtDatumNabavkeDo = danStanjaOS(2026, 5, 31);
    // Numbers count the lines actually printed and are not tied to a criterion. With only unit and
    // end date set, the date line is 1 on the screens and 2 in the overview, where the unit takes
    // 1.
    IzborOS doDatuma = izborStanja();
    doDatuma.lngOjId = oj2;
    doDatuma.dtDatumNabavkeDo = danStanjaOS(2026, 5, 31);
    struct Slucaj {
        const char* ime;
        IzborOS izbor;
        QStringList ekrani, pregled;
    };
    // The labels carry names in 7-bit letters, which is why "Računari" is expected as "Ra~unari".
    // The unit is set in the last two cases, but only the overview has a line for it, and the two
    // also word the date line differently.
    const Slucaj slucajevi[] = {
        {"nista", izborStanja(), {}, {}},
        {"sve",
         sve,
         {S("1 OS: Sitan inventar do 5 god."), S("2 Amortizaciona grupa: Ra~unari"),
          S("3 Kategorija: Oprema za rad"), S("4 Za razdoblje: Od: 01.01.2026  Do: 31.05.2026")},
         {S("1 OS: Sitan inventar do 5 god."), S("2 Amortizaciona grupa: Ra~unari"),
          S("3 Kategorija: Oprema za rad"), S("4 OJ: Magacin"),
          S("5 Za datum nabavke: Od: 01.01.2026  Do: 31.05.2026")}},
        {"samo do",
         doDatuma,
         {S("1 Za razdoblje: Do: 31.05.2026")},
         {S("1 OJ: Magacin"), S("2 Za datum nabavke: Do: 31.05.2026")}},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.ime);
        // The selection is assigned directly and the screens are never shown, so no dialog opens
        // and no answer has to be queued.
        for (const OpisStanjaOS* o : {&StanjePoGrupama(), &StanjePoKontima()}) {
            F_OS_Stanje f(*o);
            f.izbor = c.izbor;
            EXPECT_EQ(linijeStanjaOS(f.Labele()), c.ekrani);
        }
        Pre_OS p;
        p.izbor = c.izbor;
        EXPECT_EQ(linijeStanjaOS(p.Labele()), c.pregled);
    }
}

// The titles with and without small inventory, and the grouped prints' period, unit and status
// texts: the screens' per-asset prints carry "Status:" and no unit, the overview the unit in
// all three and "Status : " in the third.
TEST_F(StanjeOSDb, TekstoviGrupnihStampi) {
    // Nothing is shown in this test, so the first checks see the selection as constructed. It
    // already has a status, since the status text below is not empty.
    F_OS_Stanje grupe(StanjePoGrupama()), konta(StanjePoKontima());
    Pre_OS p;
    EXPECT_EQ(grupe.NaslovStampe(), S("Stanje osnovnih sredstava po amortizacionim grupama"));
    EXPECT_EQ(konta.NaslovStampe(), S("Osnovna sredstva"));
    const QString naslovi[] = {S("Stanje osnovnih sredstava"),
                               S("Stanje osnovnih sredstava - po grupama"),
                               S("Stanje osnovnih sredstava - po kontima"),
                               S("Stanje osnovnih sredstava - po kontima i OJ")};
    // lngTip alone decides title and orientation: view 0, one row per asset, uses orientation 2
    // and the three grouped views use 1.
    for (int t = 0; t < 4; ++t) {
        p.lngTip = t;
        EXPECT_EQ(p.NaslovStampe(), naslovi[t]);
        EXPECT_EQ(p.OrijentacijaStampe(), t == 0 ? 2 : 1);
    }
    using rptOSStanje::Vrsta;
    EXPECT_EQ(grupe.PostavkeAnalitickog().naslovDodatak, QString());
    EXPECT_EQ(grupe.PostavkeAnalitickog().datumNabavke, QString());
    EXPECT_EQ(grupe.PostavkeAnalitickog().status, S("Status:U funkciji"));
    // Of the overview's prints, the group one leaves the status out even though the selection has
    // one. The blank before the colon in the next check is part of the expected text.
    EXPECT_EQ(p.PostavkeGrupne(Vrsta::PoGrupama).status, QString());
    EXPECT_EQ(p.PostavkeGrupne(Vrsta::PoKontimaIOJ).status, S("Status : U funkciji"));
    EXPECT_EQ(p.PostavkeGrupne(Vrsta::PoKontimaIOJ).oj, QString());

    for (F_OS_Stanje* f : {&grupe, &konta}) {
        f->izbor.blnDo5god = true;
        // Status 0 means no restriction, so its text must become empty and not "Status:" with
        // nothing after it.
        f->izbor.lngStosId = 0;
        // The unit is set on purpose: the check on a.oj below shows that these screens leave it
        // out even when it is chosen.
        f->izbor.lngOjId = oj2;
        f->izbor.dtDatumNabavkeDo = danStanjaOS(2026, 5, 31);
        // The ending has two forms, written out in the list's title and shortened to "sitan inv."
        // in the addition to the grouped print's title.
        EXPECT_TRUE(f->NaslovStampe().endsWith(S(" - sitan inventar do 5 god.")));
        const rptOSStanje::Postavke a = f->PostavkeAnalitickog();
        EXPECT_EQ(a.naslovDodatak, S(" - sitan inv. do 5 god."));
        // Two blanks precede the first bound, whichever it is: "  do:" here, and "  od:" when both
        // dates are set.
        EXPECT_EQ(a.datumNabavke, S("Za datum nabavke  do: 31.05.2026"));
        EXPECT_EQ(a.status, QString());
        EXPECT_EQ(a.oj, QString());
    }
    p.izbor.blnDo5god = true;
    p.izbor.lngOjId = oj2;
    p.izbor.dtDatumNabavkeOd = danStanjaOS(2026, 1, 1);
    p.izbor.dtDatumNabavkeDo = danStanjaOS(2026, 5, 31);
    for (const Vrsta v : {Vrsta::PoGrupama, Vrsta::PoKontima, Vrsta::PoKontimaIOJ}) {
        const rptOSStanje::Postavke g = p.PostavkeGrupne(v);
        EXPECT_EQ(g.naslovDodatak, S(" - sitan inv. do 5 god."));
        EXPECT_EQ(g.datumNabavke, S("Za datum nabavke  od: 01.01.2026 do: 31.05.2026"));
        EXPECT_EQ(g.oj, S("A2 Magacin"));
    }
}

// Each layout over its list: a header per group with the group's lines, the group totals and
// the total; a unit text under five characters hides secOJ, a short status line is hidden.
TEST_F(StanjeOSDb, StraneGrupnihIzgleda) {
    stanje();
    using rptOSStanje::Vrsta;
    struct Slucaj {
        Vrsta vrsta;
        // Pointer to the list method, so each row of the table pairs a layout with the list whose
        // fields it prints.
        bool (clsOS_BUS::*lista)(IzborOS);
        QStringList grupe;
        QStringList linije;  // the first text column of the detail
        const char* polje;
        std::vector<double> zbirovi;  // the groups' purchase values
        const char* status;
    };
    // The expected sums follow from stanje(): G1 is 1234.56 + 333.33 + 0.11 = 1568.00, and account
    // 0230 is 1234.56 + 333.33 = 1567.89. In the third layout account 0240 has two lines, unit 1
    // with 411.52 and unit A2 with 823.04, yet its group total stays 1234.56.
    const Slucaj slucajevi[] = {
        {Vrsta::PoGrupama,
         &clsOS_BUS::IzlistajPoGrupamaAnaliticki,
         {S("G1"), S("G2")},
         {S("10"), S("11"), S("12"), S("20")},
         "fldOs_Inventarni_Broj",
         {1568.00, 1234.56},
         "lblStatus"},
        {Vrsta::PoKontima,
         &clsOS_BUS::IzlistajPoKontimaAnaliticki,
         {S("0220"), S("0230"), S("0240")},
         {S("12"), S("10"), S("11"), S("20")},
         "fldOs_Inventarni_Broj",
         {0.11, 1567.89, 1234.56},
         "lblStatus"},
        {Vrsta::PoKontimaIOJ,
         &clsOS_BUS::IzlistajPoKontimaIOJ,
         {S("0220"), S("0230"), S("0240")},
         {S("1"), S("1"), S("1"), S("A2")},
         "fldOj_Sifra",
         {0.11, 1567.89, 1234.56},
         "txtStatus"},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(rptOSStanje::Ime(c.vrsta).toStdString());
        clsOS_BUS os;
        // Stops the test when the list cannot be read, because rsLista is laid out twice below.
        ASSERT_TRUE((os.*c.lista)(izborStanja()));
        rptOSStanje::Postavke p;
        p.oj = S("A2 Magacin");
        p.status = S("Status : U funkciji");
        p.firma.naziv = S("Firma");
        auto model = rptOSStanje::napravi(c.vrsta, p).slozi(modRs::KopirajRsUYu(os.rsLista));
        test::StraneIzgleda strane(*model);
        // The whole list is compared, so a group header printed twice, or a group split because
        // its rows are not adjacent, fails here.
        EXPECT_EQ(objektiStrana(model, "fldSifraGrupe"), c.grupe);
        // The names reach the layout in its 7-bit letters and print as they were.
        if (c.vrsta == Vrsta::PoGrupama)
            EXPECT_EQ(objektiStrana(model, "fldNazivGrupe").value(0), S("Računari"));
        EXPECT_EQ(objektiStrana(model, c.polje), c.linije);
        EXPECT_EQ(strane.Brojevi("fldGrupaNabavna_Vrednost"), c.zbirovi);
        // The grand totals are the same for all three layouts, since they group the same four
        // assets, moved piece included.
        EXPECT_DOUBLE_EQ(strane.Broj("fldUkupnoNabavna_Vrednost"), 2802.56);
        EXPECT_DOUBLE_EQ(strane.Broj("fldUkupnoOtpisana_Vrednost"), 100.54);
        EXPECT_DOUBLE_EQ(strane.Broj("fldUkupnoTrenutna_Vrednost"), 2702.02);
        // One entry is expected, so the unit text appears once in the whole print.
        EXPECT_EQ(objektiStrana(model, "txtOJ"), QStringList{S("A2 Magacin")});
        EXPECT_EQ(objektiStrana(model, c.status), QStringList{S("Status : U funkciji")});
        const QStringList t = test::tekstoviStrana(model);
        EXPECT_TRUE(std::any_of(t.begin(), t.end(), [](const QString& x) {
            return x.startsWith(S("Stanje osnovnih sredstava"));
        }));
        EXPECT_TRUE(t.contains(S("Ukupno:")));
        strane.SamoSrpskiBrojevi();
        strane.BezPreklapanja();
        strane.BezOdsecanja();

        // Four characters, just under the limit of five for the unit text; "St" is short enough
        // for all three layouts to hide their status.
        p.oj = S("1 Up");
        p.status = S("St");
        // The addition starts with its own blank and the layout's title already ends in one, hence
        // the two blanks in the expected title.
        p.naslovDodatak = S(" - sitan inv. do 5 god.");
        model = rptOSStanje::napravi(c.vrsta, p).slozi(modRs::KopirajRsUYu(os.rsLista));
        EXPECT_TRUE(objektiStrana(model, "txtOJ").isEmpty());
        EXPECT_TRUE(objektiStrana(model, c.status).isEmpty());
        EXPECT_EQ(objektiStrana(model, "txtNaslov"),
                  QStringList{S("Stanje osnovnih sredstava  - sitan inv. do 5 god.")});
    }
    // Only the third hides its status from four characters; the others from three.
    for (const Vrsta v : {Vrsta::PoKontima, Vrsta::PoKontimaIOJ}) {
        rptOSStanje::Postavke p;
        // Four characters lie between the two limits, so the account layout still prints the
        // status and the account and unit layout hides it.
        p.status = S("Stat");
        clsOS_BUS os;
        if (v == Vrsta::PoKontima)
            os.IzlistajPoKontimaAnaliticki(izborStanja());
        else
            os.IzlistajPoKontimaIOJ(izborStanja());
        const auto model = rptOSStanje::napravi(v, p).slozi(modRs::KopirajRsUYu(os.rsLista));
        EXPECT_EQ(objektiStrana(model, v == Vrsta::PoKontima ? "lblStatus" : "txtStatus").size(),
                  v == Vrsta::PoKontima ? 1 : 0);
    }
}

// The grouped screens and the overview's views sum what the per-asset view holds for the same
// selection and day; the view per account and unit by account and unit code, the moved piece
// in its unit to the cent.
TEST_F(StanjeOSDb, SumePremaStanju) {
    // The per-asset view is the yardstick: the grouped results are compared with sums built from
    // its rows, not only with fixed numbers.
    stanje();
    Pre_OS p;
    potvrdi();
    p.Show();
    ASSERT_EQ(p.brojRedova(), 4);
    EXPECT_EQ(status, 1);
    // Kept before the view changes, because UcitajPregled loads another list into the same
    // overview.
    const RecordSet sredstva = p.rsZ().Clone();
    struct Slucaj {
        int tip;
        QStringList kljuc;
        const OpisStanjaOS* ekran;
    };
    // View 3 is compared by account alone. The per-asset view has a single row for asset 20 and so
    // cannot show its split over two units, which is checked separately below. That view also has
    // no screen in this table, hence the nullptr.
    const Slucaj slucajevi[] = {{1, {S("Amgr_Sifra")}, &StanjePoGrupama()},
                                {2, {S("Kon_Konto")}, &StanjePoKontima()},
                                {3, {S("Kon_Konto")}, nullptr}};
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.tip);
        p.UcitajPregled(c.tip);
        EXPECT_EQ(zbiroviPo(p.rsZ(), c.kljuc), zbiroviPo(sredstva, c.kljuc));
        if (c.ekran) {
            F_OS_Stanje f(*c.ekran);
            // The answer queued for the overview does not serve this screen, which opens a
            // selection of its own.
            potvrdi();
            f.Show();
            EXPECT_EQ(zbiroviPo(f.rsZ(), c.kljuc), zbiroviPo(sredstva, c.kljuc));
            // The grouped screens open on the last row, while the overview, checked at the end,
            // stands on row 0.
            EXPECT_EQ(f.tekuciRed(), f.brojRedova() - 1);
        }
    }
    // A fixed value as an anchor: the comparisons above would also hold if both sides were wrong
    // in the same way.
    EXPECT_EQ(zbiroviPo(sredstva, {S("Amgr_Sifra")}).at(S("G1"))[0], 1568.00);
    p.UcitajPregled(3);
    EXPECT_EQ(kolonaStanjaOS(p.rsZ(), "Kon_Konto"),
              (QStringList{S("0220"), S("0230"), S("0240"), S("0240")}));
    // Account 0240 appears twice, ordered by unit code, because one of its three pieces was moved.
    EXPECT_EQ(kolonaStanjaOS(p.rsZ(), "Oj_Sifra"), (QStringList{S("1"), S("1"), S("1"), S("A2")}));
    const ZbiroviOS poJedinici = zbiroviPo(p.rsZ(), {S("Kon_Konto"), S("Oj_Sifra")});
    // One piece in unit 1: 411.52 - 0.01 = 411.51. The two left in A2 give 823.04 - 0.02 = 823.02.
    // Exact comparison works because zbiroviPo has rounded to cents.
    EXPECT_EQ(poJedinici.at(S("0240/1")), (std::array<double, 3>{411.52, 0.01, 411.51}));
    EXPECT_EQ(poJedinici.at(S("0240/A2")), (std::array<double, 3>{823.04, 0.02, 823.02}));
    EXPECT_EQ(p.tekuciRed(), 0);
}

// Each twin opens on its selection with status 1: "Izlaz" leaves the grid empty and "Sum"
// then does nothing; F10 confirmed reads the list, the last row current, "Sum" totals it; with
// "RADI XML" the grid keeps what it shows. Its prints reach the viewer.
TEST_F(StanjeOSDb, EkraniStanja) {
    stanje();
    int sumirano = 0;
    // Stands in for the sums hook while this object lives. The handler counts the calls and checks
    // that exactly the three value columns are asked for, so a "Sum" that does nothing shows as an
    // unchanged count.
    test::ZameniKuku<Registar::Kuka> sume{&Registar::postaviSume,
                                          [&](const Registar::IzlazListe& l) {
                                              EXPECT_EQ(l.sume, S("Nabavna_Vrednost,Otpisana_"
                                                                  "Vrednost,Trenutna_Vrednost"));
                                              ++sumirano;
                                          }};
    for (const OpisStanjaOS* o : {&StanjePoGrupama(), &StanjePoKontima()}) {
        SCOPED_TRACE(o->opis.ime.toStdString());
        sumirano = 0;
        F_OS_Stanje f(*o);
        // This answer reads the status but leaves blnSelektovati unset, which is what leaving with
        // "Izlaz" amounts to. The screen must then open with no rows.
        izbori.izbori[S("F_OS_Sel")].push_back(
            [this](QObject* s) { status = s->property("lngStosId").toInt(); });
        f.Show();
        EXPECT_EQ(status, 1);
        EXPECT_EQ(f.windowTitle(), S(" ") + o->opis.naslov);
        EXPECT_EQ(f.brojRedova(), 0);
        f.Komanda(S("Sum"));
        EXPECT_EQ(sumirano, 0);
        // Queued before F10 is sent, since the key opens the selection again.
        potvrdi();
        QKeyEvent f10(QEvent::KeyPress, Qt::Key_F10, Qt::NoModifier);
        QCoreApplication::sendEvent(&f, &f10);
        // The same four assets form two groups, G1 and G2, but three accounts.
        const int redova = o == &StanjePoGrupama() ? 2 : 3;
        ASSERT_EQ(f.brojRedova(), redova);
        EXPECT_EQ(f.tekuciRed(), redova - 1);
        // Moves off the last row first; otherwise the check after "Sum" could not tell whether the
        // command itself goes there.
        f.Prvi();
        f.Komanda(S("Sum"));
        EXPECT_EQ(sumirano, 1);
        EXPECT_EQ(f.tekuciRed(), redova - 1);

        // The dates come back with their time of day.
        sesija().blnRadiXML = true;
        sredstvo(S("30"), g2, k2, oj1, 1, 5, 0);
        izbori.izbori[S("F_OS_Sel")].push_back([](QObject* o) {
            auto* s = qobject_cast<F_OS_Sel*>(o);
            s->dtOd = danStanjaOS(2026, 1, 1);
            s->blnSelektovati = true;
        });
        f.Selekcija();
        // The session is shared with the rest of the test, so the flag is cleared right after the
        // one call that needs it.
        sesija().blnRadiXML = false;
        EXPECT_EQ(f.brojRedova(), redova);
        EXPECT_EQ(f.izbor.dtDatumNabavkeOd, danStanjaOS(2026, 1, 1));
        // Drops the start date again so that it does not restrict the prints below.
        f.izbor.dtDatumNabavkeOd = QDateTime();

        std::shared_ptr<report::StranicaModel> lista, analiticki;
        // Two viewers are answered in order, so "Stampa" must come before StampajAnaliticki. Each
        // handler keeps a shared pointer to the model, which lets the pages be read after the
        // viewer has closed.
        izbori.izbori[S("Izv_Opsti")] = {
            [&](QObject* v) { lista = qobject_cast<Izv_Opsti*>(v)->rptIzvor; },
            [&](QObject* v) { analiticki = qobject_cast<Izv_Opsti*>(v)->rptIzvor; }};
        // Set directly on the screen without a new reading, so the grid keeps its rows while the
        // titles and the per-asset list follow the new selection.
        f.izbor.blnDo5god = true;
        f.Komanda(S("Stampa"));
        f.StampajAnaliticki();
        ASSERT_TRUE(lista && analiticki);
        EXPECT_TRUE(test::tekstoviStrana(lista).contains(f.NaslovStampe()));
        EXPECT_TRUE(test::tekstoviStrana(lista).contains(S("Sitan inventar do 5 god.")));
        // The list print leaves the first row current, unlike "Sum", which leaves the last.
        EXPECT_EQ(f.tekuciRed(), 0);
        // Small inventory: no asset of the firm is one.
        EXPECT_TRUE(objektiStrana(analiticki, "fldOs_Inventarni_Broj").isEmpty());
        EXPECT_EQ(objektiStrana(analiticki, "txtNaslov"),
                  QStringList{S("Stanje osnovnih sredstava  - sitan inv. do 5 god.")});
        // Removes the extra asset so that the second screen starts from the same four and can add
        // number 30 again.
        Sql::izvrsi(db(), S("DELETE FROM Osnovna_Sredstva WHERE Os_Inventarni_Broj = '30'"));
    }
    EXPECT_TRUE(poruke.poruke.empty());
}

// The overview: the selection cancelled closes it; "Izbor" cancelled leaves view and list,
// chosen reads the view; the card only from the per-asset view; Esc hides the filter row only
// there; every view's boxes filter as typed, all empty showing every row (an asset without
// account too).
TEST_F(StanjeOSDb, PregledPresecno) {
    stanje();
    {
        // The inner block ends this overview before the real one opens. Unlike the grouped
        // screens, which stay open and empty, the overview closes when its selection is not
        // confirmed.
        Pre_OS otkazan;
        // An empty handler changes nothing in the dialog, so it counts as cancelled.
        izbori.izbori[S("F_OS_Sel")].push_back({});
        otkazan.Show();
        EXPECT_FALSE(otkazan.isVisible());
    }
    // Asset 12 was the only one on account 0220, so that account vanishes from the grouped views
    // and a row with an empty account takes its place.
    Sql::izvrsi(db(),
                S("UPDATE Osnovna_Sredstva SET Kon_Id = NULL WHERE Os_Inventarni_Broj = '12'"));
    Pre_OS p;
    potvrdi();
    p.Show();
    ASSERT_TRUE(p.isVisible());
    ASSERT_EQ(p.brojRedova(), 4);
    // A row other than the first, so that a reload after the cancelled "Izbor" would show as a
    // changed position.
    p.PostaviRed(2);
    izbori.izbori[S("Izb_Opcije")].push_back({});
    p.Izbor();
    EXPECT_EQ(p.lngTip, 0);
    EXPECT_EQ(p.brojRedova(), 4);
    EXPECT_EQ(p.tekuciRed(), 2);
    p.Kartica();
    ASSERT_EQ(izbori.prikazane.back(), S("F_OS_Kartica"));

    // Options count from 1 and views from 0, so choosing 3 gives lngTip 2. The fourth option's
    // name, checked below, belongs to view 3.
    izbori.izbori[S("Izb_Opcije")].push_back([](QObject*) { izbori::opcije().lngOpcija = 3; });
    p.Izbor();
    EXPECT_EQ(izbori::opcije().strNaziv4, S("Po kontima i OJ"));
    EXPECT_EQ(p.lngTip, 2);
    QStringList konta = kolonaStanjaOS(p.rsZ(), "Kon_Konto");
    // Sorted here so that the check does not depend on where the database places the null account;
    // the empty string then comes first.
    konta.sort();
    EXPECT_EQ(konta, (QStringList{QString(), S("0230"), S("0240")}));
    const std::size_t prikazano = izbori.prikazane.size();
    p.Kartica();
    // The card is ignored in a grouped view, where a row is not a single asset, so the number of
    // dialogs shown must not grow.
    EXPECT_EQ(izbori.prikazane.size(), prikazano);

    struct Slucaj {
        int tip;
        int kutija;
        const char* tekst;
        int redova;
    };
    // "Sredstvo 1" finds 10, 11 and 12 but not 20, and "02" finds 0230 and 0240 but not the row
    // without account. "prav" matches inside "Uprava", so the text need not start the field. A
    // lone apostrophe must be searched for as text and find nothing, without raising an error.
    const Slucaj slucajevi[] = {{0, 1, "Sredstvo 1", 3}, {1, 1, "Vozi", 1}, {2, 0, "02", 2},
                                {3, 2, "A", 1},          {3, 3, "prav", 3}, {3, 0, "'", 0}};
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.tekst);
        p.UcitajPregled(c.tip);
        const int svi = p.brojRedova();
        p.Komanda(S("Filter"));
        ASSERT_TRUE(p.filterPrikazan());
        p.txtFilter(c.kutija)->setText(QLatin1String(c.tekst));
        EXPECT_EQ(p.brojRedova(), c.redova);
        // Emptying the box must remove the condition altogether. A match against an empty text
        // would still drop the row whose account is null, and the count would stay below svi.
        p.txtFilter(c.kutija)->setText(QString());
        EXPECT_EQ(p.brojRedova(), svi);
    }
    p.UcitajPregled(0);
    p.Komanda(S("Filter"));
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // In view 0 Esc is used up by the filter row, and the overview stays open.
    QCoreApplication::sendEvent(&p, &esc);
    EXPECT_FALSE(p.filterPrikazan());
    EXPECT_TRUE(p.isVisible());
    p.UcitajPregled(1);
    p.Komanda(S("Filter"));
    // In a grouped view the same key closes the overview at once, even with the filter row
    // showing, so this step has to come last.
    QCoreApplication::sendEvent(&p, &esc);
    EXPECT_FALSE(p.isVisible());
    EXPECT_TRUE(poruke.poruke.empty());
}

}  // namespace
