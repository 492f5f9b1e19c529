// The salary register of a run and the recapitulation of a period: the one display list (the
// selection criterion by criterion, the numbers in the source's order, the chamber contributions
// and the employer's cost), the question at load, posting and unposting over the shown rows
// (posted and negative-remainder salaries, a run posted to the ledger), the closed confirmations,
// the making again that passes a posted salary over, the selection dialog's options, the
// printed descriptions, and the recapitulation's questions.
#include "core/Izbori.h"
#include "core/modStandardneFunkcije.h"
#include "data/Formatiranje.h"
#include "payroll/plate/F_Plate_List.h"
#include "payroll/plate/F_Plate_Sel.h"
#include "payroll/plate/ListaPlata.h"
#include "payroll/plate/Pre_Plate_Po_Periodu.h"
#include "tests/payroll/plate/Plate.h"
#include "tests/support/OdgovoriIzbora.h"
#include "tests/support/SrpskiLokal.h"

#include <QRadioButton>

using namespace zorel;

namespace {

#define S QStringLiteral

// A source row of the run's salary list with what the selection reads.
struct Izvor {
    int pltId, radRedBr;
    const char* prezime;
    int ojId, rmId, sssId, bankId;
    QVariant proizvodnja, tekuciRacun, knjizica, blagajna;
    double bruto = 0;
};

RecordSet izvor(const std::vector<Izvor>& redovi) {
    RecordSet rs = RecordSet::napravi({{S("Plt_Id"), AdoTip::adInteger, 4},
                                       {S("Rad_Red_Br"), AdoTip::adInteger, 4},
                                       {S("FL_PREZIME"), AdoTip::adVarWChar, 50},
                                       {S("FL_IME"), AdoTip::adVarWChar, 30},
                                       {S("Fl_JMBG"), AdoTip::adVarWChar, 30},
                                       {S("Oj_Id"), AdoTip::adInteger, 4},
                                       {S("Rm_Id"), AdoTip::adInteger, 4},
                                       {S("Sss_Id"), AdoTip::adInteger, 4},
                                       {S("Bank_Id"), AdoTip::adInteger, 4},
                                       {S("Rm_Proizvodnja"), AdoTip::adInteger, 4},
                                       {S("Tekuci_Racun"), AdoTip::adInteger, 4},
                                       {S("KNJIZICA"), AdoTip::adInteger, 4},
                                       {S("BLAGAJNA"), AdoTip::adInteger, 4},
                                       {S("Bruto"), AdoTip::adDouble, 8},
                                       {S("Poslodavac_PIO"), AdoTip::adDouble, 8},
                                       {S("Poslodavac_Zdravstvo"), AdoTip::adDouble, 8},
                                       {S("Poslodavac_Nezaposleni"), AdoTip::adDouble, 8},
                                       {S("Plt_Proknjizeno"), AdoTip::adInteger, 4}});
    for (const Izvor& r : redovi)
        rs.dodajRed({r.pltId, r.radRedBr, QString::fromUtf8(r.prezime), S(" Ana "),
                     S("0101990710011"), r.ojId ? QVariant(r.ojId) : QVariant(), r.rmId, r.sssId,
                     r.bankId ? QVariant(r.bankId) : QVariant(), r.proizvodnja, r.tekuciRacun,
                     r.knjizica, r.blagajna, r.bruto, 1000.5, 500.25, 100.125, 0});
    rs.zavrsiUcitavanje();
    return rs;
}

QList<int> kolona(RecordSet rs, const char* polje) {
    QList<int> l;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) l << rs.value(QLatin1String(polje)).toInt();
    return l;
}

// Each criterion alone over one list: unit, workplace, degree, bank, the two kinds of workplace
// (Null passing both), the three payment modes ("TR" drops a savings book with an account).
TEST(ListaPlata, SelekcijaPoKriterijumu) {
    const RecordSet rs = izvor({
        {1, 10, "Prvi", 1, 5, 7, 20, -1, 11, 0, 0},
        {2, 20, "Drugi", 2, 6, 8, 0, 0, 12, -1, 0},
        {3, 30, "Treci", 0, 5, 8, 20, QVariant(), 0, 0, -1},
        {4, 40, "Cetvrti", 1, 6, 7, 21, -1, 0, -1, 0},
    });
    struct Slucaj {
        const char* ime;
        SelekcijaPlata sel;
        QList<int> plate;
    };
    const auto sa = [](auto f) {
        SelekcijaPlata s;
        f(s);
        return s;
    };
    const Slucaj slucajevi[] = {
        {"nista", {}, {1, 2, 3, 4}},
        {"sva i svi",
         sa([](auto& s) { s.strPro = S("sva"), s.strIsplata = S("SVI"); }),
         {1, 2, 3, 4}},
        {"jedinica", sa([](auto& s) { s.lngOjId = 1; }), {1, 4}},
        {"radno mesto", sa([](auto& s) { s.lngRmId = 5; }), {1, 3}},
        {"sprema", sa([](auto& s) { s.lngSssId = 8; }), {2, 3}},
        {"banka", sa([](auto& s) { s.lngBankId = 20; }), {1, 3}},
        {"proizvodna", sa([](auto& s) { s.strPro = S("proizvodna"); }), {1, 3, 4}},
        {"neproizvodna", sa([](auto& s) { s.strPro = S("neproizvodna"); }), {2, 3}},
        {"tekuci racun", sa([](auto& s) { s.strIsplata = S("TR"); }), {1}},
        {"knjizica", sa([](auto& s) { s.strIsplata = S("KNJIZICA"); }), {2, 4}},
        {"blagajna", sa([](auto& s) { s.strIsplata = S("BLAGAJNA"); }), {3}},
        {"dva uslova", sa([](auto& s) { s.lngOjId = 1, s.strIsplata = S("KNJIZICA"); }), {4}},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.ime);
        EXPECT_EQ(kolona(listaPlata::Napuni(rs, 0, &c.sel), "Plt_Id"), c.plate);
    }
}

// Numbers in the source's order, the list by Rad_Red_Br; the chambers at 0 and at 2.5 % of
// 87,654.32 unrounded (2,191.358, shown 2,191.36); the full name trimmed; a refreshed line keeps
// its number, an appended one has none; the period's list numbered after sorting its source.
TEST(ListaPlata, BrojeviKomoreIVelikiBruto) {
    const RecordSet rs = izvor({{1, 30, " Perić ", 0, 0, 0, 0, 0, 1, 0, 0, 87654.32},
                                {2, 10, "Ilić", 0, 0, 0, 0, 0, 1, 0, 0, 333.27},
                                {3, 20, "Jović", 0, 0, 0, 0, 0, 1, 0, 0, 0}});
    SelekcijaPlata sve;
    RecordSet l = listaPlata::Napuni(rs, 2.5, &sve);
    EXPECT_EQ(kolona(l, "Rad_Red_Br"), (QList<int>{10, 20, 30}));
    EXPECT_EQ(kolona(l, "Rbr"), (QList<int>{2, 3, 1}));
    l.MoveLast();
    EXPECT_EQ(l.value(S("Fl_Puno_Ime")).toString(), S("Perić Ana"));
    EXPECT_NEAR(l.value(S("Komore")).toDouble(), 2191.358, 1e-9);
    EXPECT_NEAR(l.value(S("Veliki_Bruto")).toDouble(), 87654.32 + 1600.875 + 2191.358, 1e-9);
    {
        const test::SrpskiLokalUTestu lokal;
        EXPECT_EQ(formatiranje::Formatiraj(l.value(S("Komore")), S("##,##0.00")), S("2.191,36"));
    }

    RecordSet bezKomora = listaPlata::Napuni(rs, 0, &sve);
    bezKomora.MoveLast();
    EXPECT_EQ(bezKomora.value(S("Komore")).toDouble(), 0);
    EXPECT_NEAR(bezKomora.value(S("Veliki_Bruto")).toDouble(), 87654.32 + 1600.875, 1e-9);

    RecordSet jedan = rs.Clone();
    EXPECT_EQ(listaPlata::Jedan(jedan, 2.5, 7).value(S("Rbr")).toInt(), 7);
    EXPECT_TRUE(listaPlata::Jedan(jedan, 2.5, QVariant()).value(S("Rbr")).isNull());

    RecordSet period = listaPlata::Napuni(rs, 0, nullptr);
    EXPECT_EQ(kolona(period, "Rbr"), (QList<int>{1, 2, 3}));
    EXPECT_LT(period.indeksPolja(S("Plt_Id")), 0);
    EXPECT_LT(period.indeksPolja(S("Plt_Proknjizeno")), 0);
}

class RegistarPlataDb : public test::PlateDb {
  protected:
    void SetUp() override {
        PlateDb::SetUp();
        op = obracun(QDate(2026, 3, 1));
    }
    // A salary with its totals: the gross, the remainder paid out.
    int plataSa(const char* prezime, double bruto, double ostatak, bool proknjizena = false) {
        const int plt = plata(op, radnik(prezime, QDate(2020, 1, 1)), proknjizena);
        element(plt, "UKUPNA_BRUTO_ZARADA", bruto);
        element(plt, "OSTATAK", ostatak);
        return plt;
    }
    bool proknjizena(int plt) {
        return vrednost("SELECT Plt_Proknjizeno FROM Plate WHERE Plt_Id = :p", {{S("p"), plt}})
                   .toInt() != 0;
    }
    QStringList tekstovi() {
        QStringList l;
        for (const test::ZabelezenaPoruka& p : poruke.poruke) l << p.naslov + S(": ") + p.tekst;
        poruke.poruke.clear();
        return l;
    }
    int op = 0;
};

// The question whenever no row shows: a run without salaries ("Ne" leaves it empty), a
// selection hiding every salary, and "Da" making the list.
TEST_F(RegistarPlataDb, PitanjeKadaNemaRedova) {
    const QString pitanje =
        S("Obra~un zarada: @elite li napraviti listu radnika (ubaciti radnike u obra~un)?");
    radnik("Perić", QDate(2020, 1, 1));
    F_Plate_List f;
    f.lngOpId = op;
    poruke.odgovori = {modOpsti::IzlazNe};
    f.Show();
    EXPECT_EQ(tekstovi(), QStringList{pitanje});
    EXPECT_EQ(f.brojRedova(), 0);

    poruke.odgovori = {modOpsti::IzlazDa};
    f.Show();
    EXPECT_EQ(tekstovi(), QStringList{pitanje});
    EXPECT_EQ(f.brojRedova(), 1);

    f.selekcija.lngOjId = 999;
    poruke.odgovori = {modOpsti::IzlazNe};
    f.Show();
    EXPECT_EQ(tekstovi(), QStringList{pitanje});
    f.selekcija.lngOjId = 0;
    f.Show();
    EXPECT_TRUE(tekstovi().isEmpty());
    f.close();
}

// "Proknjizi sve": the posted salary warns once, the negative remainder warns and stays
// unposted, the others are posted; "Rasknjizi sve" while the run is posted: the error once per
// row, nothing unposted; then unposted, the one not posted warning.
TEST_F(RegistarPlataDb, KnjizenjeSvih) {
    const int vec = plataSa("Ilić", 1000, 700, true);
    const int minus = plataSa("Jović", 1000, -0.01);
    const int dobra = plataSa("Perić", 87654.32, 63948.77);
    F_Plate_List f;
    f.lngOpId = op;
    f.Show();
    ASSERT_EQ(f.brojRedova(), 3);
    tekstovi();
    poruke.odgovori = {modOpsti::IzlazDa};
    f.ProknjiziSve();
    const QStringList posle = tekstovi();
    ASSERT_EQ(posle.size(), 3);
    EXPECT_EQ(posle[0], S("Knji`enje: Jeste li sigurni?"));
    EXPECT_EQ(posle[1], S("Plata: Plata je ve} proknji`ena"));
    EXPECT_TRUE(posle[2].startsWith(S("Plata: Ostatak za isplatu dobija negativnu vrednost.")));
    EXPECT_TRUE(proknjizena(vec));
    EXPECT_FALSE(proknjizena(minus));
    EXPECT_TRUE(proknjizena(dobra));
    EXPECT_EQ(f.tekuciRed(), 0);
    f.PostaviRed(2);
    EXPECT_TRUE(f.vrednost(S("Plt_Proknjizeno")).toBool());
    EXPECT_EQ(f.vrednost(S("Rbr")).toInt(), 3);

    f.blnProknjizen = true;
    poruke.odgovori = {modOpsti::IzlazDa};
    f.RasknjiziSve();
    EXPECT_EQ(tekstovi(),
              (QStringList{S("Knji`enje: Jeste li sigurni?"), S("Plata: Obra~un je ve} proknji`en"),
                           S("Plata: Obra~un je ve} proknji`en"),
                           S("Plata: Obra~un je ve} proknji`en")}));
    EXPECT_EQ(poruke.poruke.size(), 0u);
    EXPECT_TRUE(proknjizena(vec) && proknjizena(dobra));
    f.PostaviRed(0);
    f.Rasknjizi();
    EXPECT_EQ(tekstovi(), QStringList{S("Plata: Obra~un je ve} proknji`en")});

    f.blnProknjizen = false;
    poruke.odgovori = {modOpsti::IzlazDa};
    f.RasknjiziSve();
    EXPECT_EQ(tekstovi(),
              (QStringList{S("Knji`enje: Jeste li sigurni?"), S("Plata: Plata nije proknji`ena")}));
    EXPECT_FALSE(proknjizena(vec) || proknjizena(dobra));
    f.close();
}

// A confirmation closed without a button, or answered "Ne", writes nothing: the walks, the
// making again and the delete.
TEST_F(RegistarPlataDb, ZatvorenaPotvrda) {
    const int posted = plataSa("Ilić", 1000, 700, true);
    const int plt = plataSa("Perić", 1000, 700);
    F_Plate_List f;
    f.lngOpId = op;
    f.Show();
    ASSERT_EQ(f.brojRedova(), 2);
    for (const int odgovor : {modOpsti::IzlazKlikni, modOpsti::IzlazNe}) {
        SCOPED_TRACE(odgovor);
        const std::pair<const char*, std::function<void()>> komande[] = {
            {"Knji`enje", [&] { f.ProknjiziSve(); }},
            {"Knji`enje", [&] { f.RasknjiziSve(); }},
            {"Pravljenje plata", [&] { f.PravljenjePlata(); }},
            {"Plate", [&] {
                 f.PostaviRed(1);
                 f.Komanda(S("Brisi"));
             }}};
        for (const auto& [naslov, komanda] : komande) {
            poruke.odgovori = {odgovor};
            komanda();
            EXPECT_EQ(tekstovi(), QStringList{QLatin1String(naslov) + S(": Jeste li sigurni?")});
        }
        EXPECT_TRUE(proknjizena(posted));
        EXPECT_FALSE(proknjizena(plt));
        EXPECT_EQ(id("SELECT COUNT(*) FROM Stavke_Plata WHERE Plt_Id = :p", {{S("p"), plt}}), 2);
        EXPECT_EQ(id("SELECT COUNT(*) FROM Plate"), 2);
    }
    // A posted salary is neither changed nor deleted, silently.
    test::OdgovoriIzbora izbori;
    f.PostaviRed(0);
    ASSERT_TRUE(f.vrednost(S("Plt_Proknjizeno")).toBool());
    f.Komanda(S("Izmeni"));
    f.Komanda(S("Brisi"));
    EXPECT_TRUE(izbori.prikazane.empty());
    EXPECT_TRUE(tekstovi().isEmpty());
    f.close();
}

// Made again from points: the unposted salary gets its elements from the scheme, the posted one
// is final and keeps none; each salary in its own transaction, the list read again.
TEST_F(RegistarPlataDb, PravljenjePreskaceProknjizenu) {
    Sql::izvrsi(db(),
                S("INSERT INTO Mesecni_Parametri_Obracuna_Zarada (Mpoz_Mesec, "
                  "Mpoz_Broj_Radnih_Sati, Mpoz_Broj_Sati_Praznika) VALUES (:m, 176, 8)"),
                {{S("m"), QDate(2026, 3, 1).startOfDay()}});
    Sql::izvrsi(db(),
                S("UPDATE Obracuni_Plata SET Op_PFC = 176, Op_Prosecna_Plata_Ukupna = 100000, "
                  "Op_Najmanja_Plata = 30000 WHERE Op_Id = :o"),
                {{S("o"), op}});
    const int posted = plata(op, radnik("Ilić", QDate(2020, 1, 1)), true);
    const int plt = plata(op, radnik("Perić", QDate(2020, 1, 1)));
    F_Plate_List f;
    f.lngOpId = op;
    f.Show();
    ASSERT_EQ(f.brojRedova(), 2);
    poruke.odgovori = {modOpsti::IzlazDa};
    f.PravljenjePlata();
    const auto redova = [&](int p) {
        return id("SELECT COUNT(*) FROM Stavke_Plata WHERE Plt_Id = :p", {{S("p"), p}});
    };
    EXPECT_EQ(redova(posted), 0);
    EXPECT_GT(redova(plt), 10);
    EXPECT_NEAR(vrednost("SELECT sp.Splt_Dinara FROM Stavke_Plata sp JOIN Shema_Obracuna_Plata "
                         "sh ON sh.Sop_Id = sp.Sop_Id WHERE sp.Plt_Id = :p AND sh.Sop_Element = "
                         "'OSNOVICA_DOPRINOSI'",
                         {{S("p"), plt}})
                    .toDouble(),
                30000.0 * 8 / 176, 1e-6);
    f.close();
}

// The dialog shows the register's kind of workplace and payment mode (another value: "Sva",
// "Svi") and gives back what is chosen.
TEST_F(RegistarPlataDb, SelekcijaPamtiOpcije) {
    struct Slucaj {
        const char *pro, *isplata, *opcijaPro, *opcijaIsplate;
    };
    for (const Slucaj& c : {Slucaj{"neproizvodna", "BLAGAJNA", "optNeproizvodna", "optBlagajna"},
                            Slucaj{"proizvodna", "TR", "optProizvodno", "optTekuciRacun"},
                            Slucaj{"", "x", "optSva", "optSvi"}}) {
        SCOPED_TRACE(c.opcijaIsplate);
        F_Plate_Sel d;
        d.selekcija.strPro = QLatin1String(c.pro);
        d.selekcija.strIsplata = QLatin1String(c.isplata);
        d.selekcija.lngBankId = 5;
        d.selekcija.strBank = S("Banka");
        d.Ucitaj();
        EXPECT_TRUE(d.findChild<QRadioButton*>(QLatin1String(c.opcijaPro))->isChecked());
        EXPECT_TRUE(d.findChild<QRadioButton*>(QLatin1String(c.opcijaIsplate))->isChecked());
        d.findChild<QRadioButton*>(S("optKnjizica"))->setChecked(true);
        d.cmdSelektuj_Click();
        EXPECT_TRUE(d.blnSelektovati);
        EXPECT_EQ(d.selekcija.strIsplata, S("KNJIZICA"));
        EXPECT_EQ(d.selekcija.strPro, QString::fromLatin1(*c.pro ? c.pro : "sva"));
        EXPECT_EQ(d.selekcija.lngBankId, 5);
    }
}

// The description under the list for signatures, the recapitulation's columns and totals
// (without "Komore" at 0 %), and the selection's printed lines.
TEST_F(RegistarPlataDb, OpisiStampe) {
    F_Plate_List f;
    const auto opis = [&](const char* isplata, int ojId) {
        f.selekcija.strIsplata = QLatin1String(isplata);
        f.selekcija.lngOjId = ojId;
        f.selekcija.strOj = S("Uprava");
        return f.opisListeZaPotpise();
    };
    EXPECT_EQ(opis("TR", 0), S("Na~in isplate: teku}i ra~un"));
    EXPECT_EQ(opis("KNJIZICA", 3), S("Na~in isplate: }tedna knji`ica, Org. jed. Uprava"));
    EXPECT_EQ(opis("BLAGAJNA", 0), S("Na~in isplate: gotovina"));
    EXPECT_EQ(opis("SVI", 3), S("Org. jed. Uprava"));
    EXPECT_EQ(opis("SVI", 0), QString());

    f.selekcija.strPro = S("neproizvodna");
    f.selekcija.strIsplata = S("BLAGAJNA");
    f.selekcija.lngOjId = 3;
    const modStampa::ParametriListe bez = f.parametriRekapitulacije();
    EXPECT_EQ(bez.naslov, S("Rekapitulacija obra~una zarada - po zaposlenima"));
    EXPECT_EQ(bez.izostavi, S("Komore"));
    EXPECT_FALSE(bez.sume.contains(S("Komore")));
    EXPECT_TRUE(bez.sume.endsWith(S("Poslodavac_Nezaposleni,Veliki_Bruto")));
    QStringList linije;
    for (RecordSet l = bez.labele; !l.Eof(); l.MoveNext())
        linije << l.value(S("Rbr")).toString() + l.value(S("Labela")).toString() +
                      l.value(S("Tekst")).toString();
    EXPECT_EQ(linije,
              (QStringList{S("1Organizaciona jedinica:Uprava"), S("5Tip radnog mesta:NEPROIZVODNA"),
                           S("5Na~in isplate: gotovina ")}));

    Sql::izvrsi(db(), S("INSERT INTO Doprinosi (Kom_Id, Dop_Naziv, Dop_Procenat, Dop_Aktivan) "
                        "VALUES (1, 'Komora', 2.5, -1)"));
    f.lngOpId = op;
    f.Show();
    EXPECT_DOUBLE_EQ(f.procenatKomora(), 2.5);
    EXPECT_TRUE(f.parametriRekapitulacije().izostavi.isEmpty());
    EXPECT_TRUE(f.parametriRekapitulacije().sume.contains(S("Komore,Veliki_Bruto")));
    f.close();
}

// The period dialog and the two option dialogs as the recapitulation asks them.
class OpcijePerioda : public izbori::Prikaz {
  public:
    std::vector<int> opcije;
    bool period = false;
    std::vector<QStringList> ponudjeno;
    void prikazi(izbori::Dana& d) override {
        d.blnIzbor = period;
        if (period) {
            d.dtOd = QDate(2026, 1, 1).startOfDay();
            d.dtDo = QDate(2026, 3, 31).startOfDay();
        }
    }
    void prikazi(izbori::Godine&) override {}
    void prikazi(izbori::Broj&) override {}
    void prikazi(izbori::Opcije& o) override {
        ponudjeno.push_back({o.strNaziv1, o.strNaziv2, o.strNaziv3});
        o.lngOpcija = opcije.empty() ? 0 : opcije.front();
        if (!opcije.empty()) opcije.erase(opcije.begin());
    }
    void prikazi(izbori::OpcijeChk&) override {}
    void prikazi(izbori::Fajla&) override {}
    void prikazi(izbori::FajlaNovog&) override {}
};

// Founders 1, employees 0, all or cancelled 2; the date kind as chosen, 0 on cancel; a
// cancelled period keeps the zero date; the questions asked in full every time.
TEST_F(RegistarPlataDb, PitanjaRekapitulacije) {
    OpcijePerioda dijalozi;
    izbori::Prikaz* pre = izbori::postaviPrikaz(&dijalozi);
    const int plt = plataSa("Perić", 87654.32, 100);
    element(plt, "POSLODAVAC_PIO", 1000.5);
    Pre_Plate_Po_Periodu f;
    f.Show();
    EXPECT_EQ(f.dtOd.date(), modStandardneFunkcije::NultiDan());
    EXPECT_EQ(f.bytOsnivaci, 2);
    EXPECT_EQ(f.intMesec, 0);
    ASSERT_EQ(dijalozi.ponudjeno.size(), 2u);
    EXPECT_EQ(dijalozi.ponudjeno[0], (QStringList{S("Osniva~i"), S("Zaposleni"), S("Svi")}));
    EXPECT_EQ(dijalozi.ponudjeno[1],
              (QStringList{S("Datum plate"), S("Datum obrade"), S("Datum isplate")}));
    EXPECT_EQ(f.brojRedova(), 0);
    struct Slucaj {
        int osnivaci, mesec, bytOsnivaci;
    };
    dijalozi.period = true;
    for (const Slucaj& c : {Slucaj{1, 2, 1}, Slucaj{2, 3, 0}, Slucaj{3, 1, 2}, Slucaj{0, 0, 2}}) {
        dijalozi.opcije = {c.osnivaci, c.mesec};
        f.Selekcija();
        EXPECT_EQ(f.bytOsnivaci, c.bytOsnivaci);
        EXPECT_EQ(f.intMesec, c.mesec);
    }
    dijalozi.opcije = {3, 1};
    f.Selekcija();
    EXPECT_EQ(f.dtDo.date(), QDate(2026, 3, 31));
    ASSERT_EQ(f.brojRedova(), 1);
    EXPECT_EQ(f.vrednost(S("Rbr")).toInt(), 1);
    EXPECT_NEAR(f.vrednost(S("Veliki_Bruto")).toDouble(), 88654.82, 1e-9);
    const modStampa::ParametriListe p = f.parametriStampe();
    EXPECT_EQ(p.orijentacija, 2);
    EXPECT_TRUE(p.sume.contains(S("Komore,Veliki_Bruto")));
    ASSERT_EQ(p.labele.RecordCount(), 1);
    EXPECT_EQ(p.labele.value(S("Labela")).toString(), S("Obra~unski period:"));
    EXPECT_EQ(p.labele.value(S("Tekst")).toString(), S("01.01.2026 - 31.03.2026"));
    izbori::postaviPrikaz(pre);
    f.close();
}

}  // namespace
