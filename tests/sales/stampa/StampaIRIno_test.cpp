// The foreign-currency invoice print: the dispatch of "3. Devizni racun" with the language each
// routine gets and its checks, the line tables in the invoice's currency, the bank instruction,
// cassa-sconto, KOLMAR's currency words and payment period, the texts of the layouts and a
// translated print read back from its PDF.
#include "core/Modalno.h"
#include "core/jezici/clsJezici.h"
#include "core/jezici/modMultiKulti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/modFont.h"
#include "sales/izlazne/clsSir.h"
#include "sales/izlazne/clsZir.h"
#include "sales/register/F_Ir_Lista.h"
#include "sales/stampa/StampaIR_Ino.h"
#include "stock/kartica/IzvoriKartice.h"
#include "tests/stock/nivelacije/Lager.h"
#include "tests/support/PdfTekst.h"
#include "ui/report/StranicaModel.h"

#include <QAction>
#include <QRadioButton>
#include "data/Tekst.h"

namespace zorel {
namespace {

using stampaIR::JezikRutine;
// Turns a text in the 7-bit spelling, where "~" stands for "č", into the letters that are printed.
// Expected texts can thus be written in the same spelling as the stored ones.
QString yu(const char* t) { return modFont::ZaPrikaz(QString::fromLatin1(t)); }
QDateTime danStampaIRIno(int g, int m, int d) { return QDateTime(QDate(g, m, d), QTime(0, 0)); }

// The type name is matched without regard to case ("brenvik", "tornal", "tip 4") but otherwise
// exactly: "TIP 4 " with a trailing space finds nothing. An empty routine in the table means that
// no routine is expected for the type.
TEST(StampaIRIno, TabelaRutina) {
    struct Slucaj {
        const char *tip, *rutina;
        JezikRutine jezik;
    };
    const Slucaj slucajevi[] = {
        {"KRESIN", "StampajIR_KresinIno", JezikRutine::Nema},
        {"BRAVEN", "StampajIR_Tip3Ino", JezikRutine::Interfejs},
        {"brenvik", "StampajIR_Tip3Ino", JezikRutine::Interfejs},
        {"TAMBERA", "StampajIR_Tip3Ino", JezikRutine::Interfejs},
        {"ORBETA", "StampajIR_Tip1Ino", JezikRutine::Nema},
        {"KLIV", "StampajIR_Tip1Ino", JezikRutine::Nema},
        {"tornal", "StampajIR_Tip1Ino", JezikRutine::Nema},
        {"TIP 1", "StampajIR_Tip1Ino", JezikRutine::Nema},
        {"QZ", "StampajIR_QZIno", JezikRutine::Interfejs},
        {"PLEVA", "StampajIR_QZIno", JezikRutine::Interfejs},
        {"MORIK", "StampajIR_QZIno", JezikRutine::Interfejs},
        {"SELVAR", "StampajIR_QZIno", JezikRutine::Interfejs},
        {"RAMIN", "StampajIR_QZIno", JezikRutine::Interfejs},
        {"KOLMAR", "StampajIR_KolmarIno", JezikRutine::Nema},
        {"TIP 2", "StampajIR_QZIno", JezikRutine::Izabrani},
        {"TIP 3", "StampajIR_Tip3Ino", JezikRutine::Izabrani},
        {"tip 4", "StampajIR_Tip4Ino", JezikRutine::Izabrani},
        {"TIP 5", "", JezikRutine::Nema},
        {"FIDRA", "", JezikRutine::Nema},
        {"TIP 4 ", "", JezikRutine::Nema},
    };
    for (const Slucaj& c : slucajevi) {
        const auto r = stampaIR::RutinaDeviznog(s(c.tip));
        // In Qt a null QString equals an empty one, so the rows without a routine pass this same
        // comparison.
        EXPECT_EQ(r ? r->rutina : QString(), s(c.rutina)) << c.tip;
        if (r) {
            EXPECT_EQ(r->jezik, c.jezik) << c.tip;
            // The name alone is not enough: it must also be found among the registered routines,
            // or the menu entry would have nothing to call.
            EXPECT_NE(stampaIR::nadjiRutinu(r->rutina), nullptr) << c.tip;
        }
    }
}

TEST(StampaIRIno, RokPlacanjaIValuta) {
    // The word follows the last digit alone: 1, 11, 21, 111 and even -1 take "dan", while 0, 14
    // and 30 take "dana". The 11 is deliberate here, so a rule with an exception for it would
    // fail.
    const std::pair<int, const char*> dani[] = {{1, "1 dan"},   {11, "11 dan"},  {14, "14 dana"},
                                                {0, "0 dana"},  {21, "21 dan"},  {30, "30 dana"},
                                                {-1, "-1 dan"}, {111, "111 dan"}};
    for (const auto& [n, tekst] : dani)
        EXPECT_EQ(stampaIR::RokPlacanjaIno(danStampaIRIno(2026, 6, 10),
                                           danStampaIRIno(2026, 6, 10).addDays(n)),
                  s(tekst));
    // Without a due date (or date) no period.
    EXPECT_EQ(stampaIR::RokPlacanjaIno(danStampaIRIno(2026, 6, 10), QDateTime()), QString());
    EXPECT_EQ(stampaIR::RokPlacanjaIno(QDateTime(), danStampaIRIno(2026, 6, 10)), QString());

    struct Valuta {
        const char *oznaka, *naziv, *natpis, *rec;
    };
    // The mark "EUR" decides first, even with the name "USD". After it the name "USD" gives the
    // dollar words. In the other rows the mark and the name are returned as they stand, so mark
    // "USD" with name "Dolar" is not treated as the dollar, and lower-case "eur" is not the euro.
    const Valuta valute[] = {{"EUR", "Euro", "Evra", "evra"},  {"US$", "USD", "Dolara", "dolara"},
                             {"USD", "Dolar", "USD", "Dolar"}, {"CHF", "Franak", "CHF", "Franak"},
                             {"eur", "Euro", "eur", "Euro"},   {"EUR", "USD", "Evra", "evra"}};
    for (const Valuta& v : valute) {
        const auto x = stampaIR::ValutaKolmara(s(v.oznaka), s(v.naziv));
        EXPECT_EQ(x.natpis, s(v.natpis)) << v.oznaka << v.naziv;
        EXPECT_EQ(x.rec, s(v.rec)) << v.oznaka << v.naziv;
    }
}

TEST(StampaIRIno, DatumUOpstemObliku) {
    // Keeps the default locale, which is global to the program; it is put back at the end so that
    // later tests format as before.
    const QLocale pre;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Midnight counts as a date without time, so only the date is printed.
    EXPECT_EQ(stampaIR::DatumIno(danStampaIRIno(2026, 6, 10)), s("6/10/26"));
    // Any other time is added in the 12-hour form. Only the start is compared, which leaves the
    // spacing and the spelling of the PM mark open.
    EXPECT_TRUE(stampaIR::DatumIno(QDateTime(QDate(2026, 6, 10), QTime(14, 5, 0)))
                    .startsWith(s("6/10/26 2:05:00")));
    // An invalid date prints as an empty text.
    EXPECT_EQ(stampaIR::DatumIno(QDateTime()), QString());
    QLocale::setDefault(pre);
}

// The layouts' totals by rate follow the slots of the lines: the higher rate first.
TEST(StampaIRIno, StopeUSlotovima) {
    // The 18 and 8 in the field names are slots, not rates. With lines at 10 % and 20 % the 20 %
    // amounts belong in slot 18 and the 10 % ones in slot 8. A 10 % line comes first, so filling
    // the slots in order of arrival would fail.
    stampaIR::TabelaStampe t;
    const std::pair<double, double> redovi[] = {{10, 100}, {20, 200}, {10, 50}};
    for (const auto& [stopa, osnovica] : redovi) {
        stampaIR::Red r;
        r.kolicina = 1;
        r.cena = osnovica;
        r.stopa = stopa;
        r.osnovica = osnovica;
        r.porez = osnovica * stopa / 100;
        r.vrednost = r.osnovica + r.porez;
        t.Dodaj(r);
    }
    // A reference into `t`, which therefore has to outlive the layouts composed below.
    RecordSet& linije = t.skup();
    for (rptIR_Ino::Vrsta v : {rptIR_Ino::Vrsta::QZ, rptIR_Ino::Vrsta::KreSin,
                               rptIR_Ino::Vrsta::Tip4, rptIR_Ino::Vrsta::Kolmar}) {
        // The rates are collected from the whole table before the layout is built, because its
        // slot formulas need to know which rate is the higher one.
        report::Izvestaj r = rptIR_Ino::napravi(v, report::StopeIzTabele(linije));
        report::Sekcija& u = *r.sekcija(s("secUkupno"));
        int y = 2000;
        // Adds a sum and a visible field for each slot value to the totals section, so that the
        // value can be read as text from any of the four layouts. Each field sits 300 lower than
        // the one before; the first lands at 2300.
        for (const char* f : {"Osnovica18", "Osnovica8", "Porez18", "Porez8"}) {
            r.zbir(s("Proba") + s(f), s(f)).zaFormule = true;
            u.polje(s("fld") + s(f), s("Proba") + s(f), 0, y += 300, 2000, 250, {}).format =
                s("##,##0.00");
        }
        const auto m = r.slozi(linije);
        const auto tekst = [&](const char* ime) {
            const report::Stavka* x = m->stranica(0)->prva(s(ime));
            return x ? m->tekst(*x) : s("-");
        };
        // Slot 18 holds the single 20 % line, 200 with tax 40. Slot 8 adds up the two 10 % lines:
        // 100 + 50 = 150 and 10 + 5 = 15. The layout kind is printed when a check fails.
        EXPECT_EQ(tekst("fldOsnovica18"), s("200,00")) << int(v);
        EXPECT_EQ(tekst("fldOsnovica8"), s("150,00")) << int(v);
        EXPECT_EQ(tekst("fldPorez18"), s("40,00")) << int(v);
        EXPECT_EQ(tekst("fldPorez8"), s("15,00")) << int(v);
    }
}

// One foreign-currency print as handed over. The model may be null: stampaj stores such an entry
// when nothing was printed, and every field then reads "?", apart from the "-" of a missing
// object.
struct PredatoIno {
    std::shared_ptr<report::StranicaModel> model;
    QString operator[](const char* ime) const {
        if (!model) return QStringLiteral("?");
        for (int i = 0; auto st = model->stranica(i); ++i)
            if (const report::Stavka* x = st->prva(s(ime))) return model->tekst(*x);
        return s("-");
    }
};

// Sets up a foreign buyer, a bank, the euro and one article, and catches prints and dialogs. Tests
// either call a print routine directly through stampaj or go through the invoice form, which also
// covers the choice of routine and language.
class StampaIRInoDb : public test::LagerDb {
  protected:
    void SetUp() override {
        LagerDb::SetUp();
        // The prints format dates by the default locale, and the tests expect the US form such as
        // "6/10/26". TearDown restores the previous locale from `pre_`.
        pre_ = QLocale();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // Drz_Maticna 0 marks a country other than the home one; its name is expected after the
        // town in the address texts.
        const int drzava =
            id("INSERT INTO Drzave (Drz_NAZIV, Drz_Maticna) VALUES ('Austrija', 0) RETURNING "
               "Drz_Id");
        // "Be~" is the 7-bit spelling; the prints are expected to show it as "Beč".
        const int mesto = id(s("INSERT INTO Mesta (MES_NAZIV, Mes_Postanski_Broj, Drz_Id) VALUES "
                               "('Be~', '1010', :d) RETURNING Mes_Id"),
                             {{s("d"), drzava}});
        kupac = id(s("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv, Pl_PIB, Pl_Adresa, Mes_Id) "
                     "VALUES ('K1', 'Kupac', 'AT1', 'Ring 1', :m) RETURNING Pl_Id"),
                   {{s("m"), mesto}});
        banka = id(s("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv, Pl_Adresa, Pl_Swift, Mes_Id) "
                     "VALUES ('B1', 'Banka', 'Trg 2', 'BANKRSBG', :m) RETURNING Pl_Id"),
                   {{s("m"), mesto}});
        // Legal entity 1 is the firm that issues the invoices. No web address is set here, which
        // the tests of the "Web: " texts rely on.
        Sql::izvrsi(db(), s("UPDATE Pravna_Lica SET Pl_Naziv = 'Firma', Pl_EMail = 'a@b.rs', "
                            "Pl_Adresa = 'Glavna 1', Pl_PIB = '100' WHERE Pl_Id = 1"));
        evro =
            id("INSERT INTO Valute (Val_Sifra, Val_Naziv, Val_Oznaka) VALUES ('X78', 'Euro', "
               "'EUR') RETURNING Val_Id");
        magacin =
            id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan) "
               "VALUES (1, 2, 'Magacin', -1) RETURNING Zlg_Id");
        rob = roba(s("A1"), 4, 100);
        Sql::izvrsi(db(), s("UPDATE Roba SET Rob_NAZIV = 'Vijak' WHERE Rob_Id = :r"),
                    {{s("r"), rob}});
        IzvoriKartice::obnovi(db());
        IrLista::zapamcena() = SelekcijaRacuna();
        Modalno::postaviRukovaoca([this](QObject* o) { return modalno(o); });
        // Both this handler and the one for dialogs capture `this`, so TearDown has to take them
        // out again.
        okvirStampe::postaviPredaju([this](std::shared_ptr<report::StranicaModel> m, bool) {
            predato.push_back({std::move(m)});
        });
        sesija().strTipIR = s("TIP 1");
    }
    void TearDown() override {
        okvirStampe::postaviPredaju({});
        stampaIR::RegistrujRutineIno();
        Modalno::postaviRukovaoca({});
        IrLista::zapamcena() = SelekcijaRacuna();
        Sesija& se = sesija();
        se.strTipIR.clear();
        se.blnVisejezicnost = se.blnJednosmernoKnjizenje = false;
        QLocale::setDefault(pre_);
        LagerDb::TearDown();
    }
    // Counts each opening of the language chooser, also when it is then cancelled. A positive
    // `jezik` is handed back as the choice; 0 leaves Jz_Id untouched and returns 0, as "Odustani"
    // would.
    int modalno(QObject* o) {
        if (o->objectName() == QLatin1String("F_Jezici_Izbor")) {
            ++izbora;
            if (jezik > 0) o->setProperty("Jz_Id", jezik);
            return jezik > 0 ? 1 : 0;
        }
        return 0;
    }
    // Adds an invoice with the foreign initial values, due 30 days after its date. Without a
    // currency id it is in euros. A rate of 0 is accepted here and left to the print to object to.
    int racun(double kurs, int valId = 0) {
        clsZir z;
        EXPECT_TRUE(z.PostaviInicijalneVrednosti(true));
        z.lngZlgId = magacin;
        z.lngPlId = kupac;
        z.lngValId = valId ? valId : evro;
        z.datDatum = danStampaIRIno(2026, 6, 10);
        z.datValuta = danStampaIRIno(2026, 7, 10);
        z.dblKurs = kurs;
        return z.Dodaj();
    }
    // A line with the stored price, discount and value (home currency).
    int stavka(int zirId, double kolicina, double cena, double rabat, double vrednost) {
        clsSir st;
        EXPECT_TRUE(st.PostaviInicijalneVrednosti(zirId));
        st.lngZirId = zirId;
        st.lngRobId = rob;
        st.lngPorId = 4;
        st.dblKolicina = kolicina;
        st.dblCena = cena;
        const int sirId = st.Dodaj(zirId);
        // The columns are overwritten after Dodaj so that the line holds exactly the amounts the
        // test names, whatever was calculated while saving. The invoice total is not summed here;
        // a test that depends on Zir_Vrednost sets it with postavi.
        Sql::izvrsi(db(),
                    s("UPDATE Si_Rac SET Sir_Cena = :c, Sir_Rabat = :r, Sir_Vrednost = :v, "
                      "Sir_Porez = 0 WHERE Sir_Id = :s"),
                    {{s("c"), cena}, {s("r"), rabat}, {s("v"), vrednost}, {s("s"), sirId}});
        return sirId;
    }
    // `skup` becomes part of the SQL text, so it must be a complete SET list written in the test,
    // with several columns separated by commas. An open form does not notice the change until its
    // row is refreshed.
    void postavi(int zirId, const char* skup) {
        Sql::izvrsi(db(), s("UPDATE Zi_Rac SET ") + s(skup) + s(" WHERE Zir_Id = :z"),
                    {{s("z"), zirId}});
    }
    // The foreign flag and the invoice id are both set before Show, so that the form opens as the
    // foreign list with this invoice.
    std::unique_ptr<F_Ir_Lista> otvori(int zirId) {
        auto f = std::make_unique<F_Ir_Lista>();
        f->lngZirId = zirId;
        f->setProperty("blnInostrani", true);
        f->Show();
        return f;
    }
    // Only the invoice is filled in. The language keeps its default; PrevodTip3 sets it itself.
    stampaIR::Poziv poziv(int zirId) {
        stampaIR::Poziv p;
        p.zirId = zirId;
        return p;
    }
    // Runs one routine and returns what it handed over. The reference points into `predato`, so it
    // is valid only until the next print: read what is needed before calling stampaj again.
    const PredatoIno& stampaj(bool (*rutina)(const stampaIR::Poziv&), int zirId,
                              const char* tip = "TIP 1") {
        // The type does not select the routine, which is called directly, but a layout may still
        // depend on it: TORNAL drops the firm header in the same routine that prints it for
        // "tornal".
        sesija().strTipIR = s(tip);
        const std::size_t pre = predato.size();
        EXPECT_TRUE(rutina(poziv(zirId)));
        EXPECT_EQ(predato.size(), pre + 1)
            << tip << " "
            << (poruke.poruke.empty() ? "" : poruke.poruke.back().tekst.toStdString());
        // Without this entry back() would return the previous print, or fail on an empty vector,
        // and the checks that follow would look at the wrong pages.
        if (predato.size() == pre) predato.push_back({});
        return predato.back();
    }

    QLocale pre_;
    int kupac = 0, banka = 0, evro = 0, magacin = 0, rob = 0;
    // `jezik` is the answer the chooser will give, 0 for cancel; `izbora` counts how often it was
    // opened.
    int jezik = 0, izbora = 0;
    std::vector<PredatoIno> predato;
    test::TestRukovalac poruke;
};

// The menu entry: the language chosen, cancelled (0) or 1 without "VISEJEZICNOST"; the
// interface language's 0 for the fixed client values; the posted check under "JEDNOSMERNO
// KNJIZENJE" after the chooser (an empty flag prints); no other question.
TEST_F(StampaIRInoDb, Dispecer) {
    std::vector<std::pair<QString, int>> pozvano;
    for (const char* ime : {"StampajIR_Tip1Ino", "StampajIR_Tip3Ino", "StampajIR_Tip4Ino",
                            "StampajIR_QZIno", "StampajIR_KresinIno", "StampajIR_KolmarIno"})
        stampaIR::registrujRutinu(s(ime), [&pozvano, ime](const stampaIR::Poziv& p) {
            pozvano.emplace_back(s(ime), p.jzId);
            return true;
        });
    const int z = racun(117.5);  // without lines: printed all the same
    auto f = otvori(z);
    // The menu entry works on the form's current row, so the form must stand on this invoice
    // before anything is triggered.
    ASSERT_EQ(f->tekuciId(), z);
    struct Slucaj {
        const char* tip;
        bool visejezicnost;
        int izabran;  // 0: "Odustani"
        const char* rutina;
        int jzId;
    };
    // With the multilingual setting on, the chooser opens for every type here, even for BRAVEN and
    // KOLMAR, which still get 0, and for TIP 5, which prints nothing. Cancelling does not stop TIP
    // 3 or TIP 4: the routine runs with language 0. With the setting off, TIP 2 to TIP 4 get 1
    // although 5 is prepared as the answer.
    const Slucaj slucajevi[] = {
        {"TIP 2", true, 5, "StampajIR_QZIno", 5},
        {"TIP 3", true, 5, "StampajIR_Tip3Ino", 5},
        {"TIP 4", true, 5, "StampajIR_Tip4Ino", 5},
        {"TIP 3", true, 0, "StampajIR_Tip3Ino", 0},
        {"TIP 4", true, 0, "StampajIR_Tip4Ino", 0},
        {"BRAVEN", true, 5, "StampajIR_Tip3Ino", 0},
        {"KOLMAR", true, 5, "StampajIR_KolmarIno", 0},
        {"TIP 2", false, 5, "StampajIR_QZIno", 1},
        {"TIP 3", false, 5, "StampajIR_Tip3Ino", 1},
        {"TIP 4", false, 5, "StampajIR_Tip4Ino", 1},
        {"BRAVEN", false, 0, "StampajIR_Tip3Ino", 0},
        {"BRENVIK", false, 0, "StampajIR_Tip3Ino", 0},
        {"TAMBERA", false, 0, "StampajIR_Tip3Ino", 0},
        {"PLEVA", false, 0, "StampajIR_QZIno", 0},
        {"MORIK", false, 0, "StampajIR_QZIno", 0},
        {"SELVAR", false, 0, "StampajIR_QZIno", 0},
        {"RAMIN", false, 0, "StampajIR_QZIno", 0},
        {"kresin", false, 0, "StampajIR_KresinIno", 0},
        {"tornal", false, 0, "StampajIR_Tip1Ino", 0},
        {"TIP 5", true, 5, "", 0},
    };
    for (const Slucaj& c : slucajevi) {
        pozvano.clear();
        izbora = 0;
        sesija().strTipIR = s(c.tip);
        sesija().blnVisejezicnost = c.visejezicnost;
        jezik = c.izabran;
        // Goes through the menu action, so its connection to the form is tested too.
        f->findChild<QAction*>(s("tlbDevizni"))->trigger();
        EXPECT_EQ(izbora, c.visejezicnost ? 1 : 0) << c.tip;
        if (!*c.rutina) {
            EXPECT_TRUE(pozvano.empty()) << c.tip;
            continue;
        }
        ASSERT_EQ(pozvano.size(), 1u) << c.tip;
        // Exactly one call is required above, so a type that matched two branches would fail
        // before its name is compared.
        EXPECT_EQ(pozvano[0].first, s(c.rutina)) << c.tip;
        EXPECT_EQ(pozvano[0].second, c.jzId) << c.tip << " " << c.visejezicnost;
    }

    // Unposted under one-way posting: the chooser, then nothing, silently.
    sesija().strTipIR = s("TIP 3");
    // One-way posting lets only posted invoices print. The invoice is still unposted, and the
    // chooser is expected to open all the same, since the check comes after it.
    sesija().blnJednosmernoKnjizenje = true;
    pozvano.clear();
    izbora = 0;
    sesija().blnVisejezicnost = true;
    f->StampajDevizniRacun();
    EXPECT_EQ(izbora, 1);
    EXPECT_TRUE(pozvano.empty());
    postavi(z, "Zir_Proknjizeno = -1");
    // postavi wrote past the form, so its current row still says unposted. Without the refresh the
    // second print would be refused as well.
    f->OsveziTekuciRed(z);
    f->StampajDevizniRacun();
    EXPECT_EQ(pozvano.size(), 1u);
    // Covers the whole test: neither the refused print nor the unknown type may show a message.
    EXPECT_TRUE(poruke.poruke.empty());
}

// A rate of 0 warns and prints nothing (KRESIN in its own words); a negative rate prints.
TEST_F(StampaIRInoDb, KursNula) {
    const int z = racun(0);
    stavka(z, 1, 100, 0, 100);
    struct Slucaj {
        bool (*rutina)(const stampaIR::Poziv&);
        const char* poruka;
    };
    // KRESIN's wording differs by one letter, "ra~una" for "ra~un", so the texts cannot be merged
    // into one.
    const Slucaj slucajevi[] = {{&stampaIR::StampajIR_Tip1Ino, "Kurs za ra~un niste uneli!"},
                                {&stampaIR::StampajIR_Tip3Ino, "Kurs za ra~un niste uneli!"},
                                {&stampaIR::StampajIR_Tip4Ino, "Kurs za ra~un niste uneli!"},
                                {&stampaIR::StampajIR_QZIno, "Kurs za ra~un niste uneli!"},
                                {&stampaIR::StampajIR_KolmarIno, "Kurs za ra~un niste uneli!"},
                                {&stampaIR::StampajIR_KresinIno, "Kurs za ra~una niste uneli!"}};
    for (const Slucaj& c : slucajevi) {
        poruke.poruke.clear();
        // A refusal with a warning still counts as handled and returns true. False is the answer
        // when the hand-over fails, as NeuspehPredaje shows.
        EXPECT_TRUE(c.rutina(poziv(z)));
        ASSERT_EQ(poruke.poruke.size(), 1u);
        EXPECT_EQ(poruke.poruke[0].naslov, s("Izlazni ra~un"));
        EXPECT_EQ(poruke.poruke[0].tekst, s(c.poruka));
        EXPECT_EQ(poruke.poruke[0].tip, 2);
    }
    // None of the six routines may have handed over a print.
    EXPECT_TRUE(predato.empty());
    // Only a rate of exactly 0 is refused. With −2 the total of 100 becomes 100 / −2 = −50.
    postavi(z, "Zir_Kurs = -2, Zir_Vrednost = 100");
    const PredatoIno& k = stampaj(&stampaIR::StampajIR_KolmarIno, z, "KOLMAR");
    EXPECT_EQ(k["fldZaUplatu"], s("-50,00"));
    // A negative amount has no wording: the field is there, but empty.
    EXPECT_EQ(k["txtSlovima"], QString());
}

// A stored value of 1,175.00 at 117.5 prints 10.00 in every layout, under "Devize" (the grid
// already in the currency) and under "Dinari"; the grid is back on its first line.
TEST_F(StampaIRInoDb, DelilacPoOpciji) {
    const int z = racun(117.5);
    stavka(z, 1, 1175, 0, 1175);
    // A second line without value leaves the amount at 10.00 but gives the grid a row to be moved
    // to. With a single line the position check below could not fail.
    stavka(z, 1, 0, 0, 0);
    auto f = otvori(z);
    const char* tipovi[] = {"TIP 1", "TIP 3", "TIP 4", "QZ", "KRESIN", "KOLMAR"};
    for (const char* opcija : {"optDevize", "optDinari"}) {
        // The option changes the currency of the amounts in the grid, so the divisor has to follow
        // it. Dividing an amount already in euros once more would give 10 / 117.5, printed as
        // 0,09.
        f->findChild<QRadioButton*>(s(opcija))->click();
        for (const char* tip : tipovi) {
            sesija().strTipIR = s(tip);
            const std::size_t pre = predato.size();
            // Moves the grid off its first line on purpose, so that the return to position 1 has
            // to come from the print itself.
            f->rsStavke().MoveLast();
            f->StampajDevizniRacun();
            ASSERT_EQ(predato.size(), pre + 1) << tip << " " << opcija;
            // The item grid stands on its first line afterwards.
            EXPECT_EQ(f->rsStavke().AbsolutePosition(), 1) << tip;
            EXPECT_EQ(predato.back()["fldZaUplatu"], s("10,00")) << tip << " " << opcija;
        }
    }
    EXPECT_TRUE(poruke.poruke.empty());
}

// KRESIN and KOLMAR print the net price as it stands: 2 × 100 less 10 % at 20 % VAT shows
// 90,00 and 180,00 under an amount due of 216,00, the discount taken once.
TEST_F(StampaIRInoDb, NetoCenaJednomUmanjena) {
    // A rate of 1 keeps conversion out of the picture, so the printed amounts can be compared
    // directly with the stored ones.
    const int z = racun(1);
    // 2 × 100 less 10 % is 180, and with 20 % tax 216. Taking the discount a second time would
    // show a price of 81 instead of 90.
    stavka(z, 2, 100, 10, 216);
    for (const auto& [rutina, tip] : {std::pair{&stampaIR::StampajIR_KresinIno, "KRESIN"},
                                      std::pair{&stampaIR::StampajIR_KolmarIno, "KOLMAR"}}) {
        const PredatoIno& p = stampaj(rutina, z, tip);
        EXPECT_EQ(p["fldCena"], s("90,00")) << tip;
        EXPECT_EQ(p["fldOsnovica"], s("180,00")) << tip;
        EXPECT_EQ(p["lblCena"], s("Jed. cena")) << tip;
        EXPECT_EQ(p["fldZaUplatu"], s("216,00")) << tip;
    }
}

// 2 × 100 less 10 % (after conversion): Osnovica 180 everywhere, Cena gross or net; ", Pak."
// with the packages per set in the fresh lists; QZ's one empty row for no lines.
TEST_F(StampaIRInoDb, LinijeUValuti) {
    const int z = racun(2);
    // Stored in home currency, so the rate of 2 halves the amounts: 200 becomes 100 and 360
    // becomes 180. The discount is a percentage and stays at 10.
    stavka(z, 2, 200, 10, 360);
    Sql::izvrsi(db(), s("UPDATE Roba SET Rob_Broj_Kesa_U_Setu = 3 WHERE Rob_Id = :r"),
                {{s("r"), rob}});
    struct Slucaj {
        bool sveze, neto;
        double cena;
        const char* opis;
    };
    // `neto` changes only the price, 100 less 10 % = 90; base, discount and value stay the same.
    // `sveze` changes only the description, which gains the number of packages.
    const Slucaj slucajevi[] = {{false, false, 100, "Vijak"},
                                {false, true, 90, "Vijak"},
                                {true, false, 100, "Vijak, Pak.3"},
                                {true, true, 90, "Vijak, Pak.3"}};
    for (const Slucaj& c : slucajevi) {
        // The two sources must agree on the amounts: LinijeSveze takes just the invoice id, while
        // LinijeIzStavki works from the print call.
        stampaIR::TabelaStampe t = c.sveze ? stampaIR::LinijeSveze(z, 2, c.neto)
                                           : stampaIR::LinijeIzStavki(poziv(z), 2, c.neto);
        RecordSet& l = t.skup();
        ASSERT_EQ(l.RecordCount(), 1);
        EXPECT_DOUBLE_EQ(l.value(s("Cena")).toDouble(), c.cena);
        EXPECT_DOUBLE_EQ(l.value(s("Osnovica")).toDouble(), 180);
        EXPECT_DOUBLE_EQ(l.value(s("Rabat")).toDouble(), 10);
        EXPECT_DOUBLE_EQ(l.value(s("Vrednost")).toDouble(), 180);
        EXPECT_EQ(l.value(s("Opis")).toString(), s(c.opis));
    }
    Sql::izvrsi(db(), s("UPDATE Roba SET Rob_Broj_Kesa_U_Setu = 1 WHERE Rob_Id = :r"),
                {{s("r"), rob}});
    // One package per set is not worth mentioning, so the suffix disappears even from the fresh
    // list.
    EXPECT_EQ(stampaIR::LinijeSveze(z, 2, true).skup().value(s("Opis")).toString(), s("Vijak"));

    const int prazan = racun(2);
    // The last argument asks for one row with null fields when the invoice has no lines. The call
    // without it, at the end of this test, returns no rows at all.
    stampaIR::TabelaStampe qz = stampaIR::LinijeIzStavki(poziv(prazan), 2, false, true);
    RecordSet& q = qz.skup();
    ASSERT_EQ(q.RecordCount(), 1);
    for (const char* polje : {"Red_Br", "Opis", "Kolicina", "Cena", "Vrednost"})
        EXPECT_TRUE(q.value(s(polje)).isNull()) << polje;
    EXPECT_EQ(stampaIR::LinijeIzStavki(poziv(prazan), 2, true).brojRedova(), 0);
}

// The bank instruction of TIP 1 (LF, the account number first) and TIP 3 (CR, the beneficiary);
// hidden without a correspondent bank.
TEST_F(StampaIRInoDb, UputstvoZaPlacanje) {
    // This bank has no address or town. Its printed text therefore ends in an empty line with a
    // lone comma, which the checks below expect as it stands.
    const int posrednik =
        id("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv, Pl_Swift) VALUES ('B2', 'Posrednik', "
           "'MIDLDEFF') RETURNING Pl_Id");
    // The account belongs to the firm (legal entity 1) and is kept at `banka`; it brings both the
    // account number and the IBAN into the print.
    const int tr = id(s("INSERT INTO Tekuci_Racuni (Bank_Id, Pl_Id, Tr_Broj, Tr_Iban) VALUES "
                        "(:b, 1, '160-1', 'RS35160') RETURNING Tr_Id"),
                      {{s("b"), banka}});
    const int z = racun(117.5);
    stavka(z, 1, 1175, 0, 1175);
    Sql::izvrsi(db(), s("UPDATE Zi_Rac SET Tr_Id = :t, Bank_Id_Posrednik = :p WHERE Zir_Id = :z"),
                {{s("t"), tr}, {s("p"), posrednik}, {s("z"), z}});
    const PredatoIno& t1 = stampaj(&stampaIR::StampajIR_Tip1Ino, z);
    // The IBAN gets a leading slash in its label, and TIP 1 does the same with the account number
    // at the head of the bank's text.
    EXPECT_EQ(t1["lblTekuciRacun"], s("/RS35160"));
    EXPECT_EQ(t1["txtDomacaBanka"], s("/160-1, \nSWIFT:BANKRSBG, \nBanka, \nTrg 2\nBeč, Austrija"));
    EXPECT_EQ(t1["txtBankaPosrednik"], s("SWIFT:MIDLDEFF\nPosrednik\n, "));
    // TIP 1 has the beneficiary field but leaves it empty. A missing field would read "-".
    EXPECT_EQ(t1["txtKomitentInostraniNaziv"], QString());
    const PredatoIno& t3 = stampaj(&stampaIR::StampajIR_Tip3Ino, z, "TIP 3");
    // Same bank as in TIP 1, but without the account number and with CR in place of LF. The breaks
    // are part of the expected text, so changing them in one layout must not affect the other.
    EXPECT_EQ(t3["txtDomacaBanka"], s("SWIFT:BANKRSBG, \rBanka, \rTrg 2\rBeč, Austrija"));
    EXPECT_EQ(t3["txtBankaPosrednik"], s("SWIFT:MIDLDEFF\rPosrednik\r, "));
    // Only the beginning and the end are fixed. The firm's town in between comes from data this
    // test does not set.
    EXPECT_TRUE(t3["txtKomitentInostraniNaziv"].startsWith(s("Firma, \rGlavna 1, \r")));
    EXPECT_TRUE(t3["txtKomitentInostraniNaziv"].endsWith(s(", Republic of Serbia")));

    // The firm's account and bank are still on the invoice. The missing correspondent bank alone
    // must remove the whole instruction, the label included.
    postavi(z, "Bank_Id_Posrednik = NULL");
    for (bool (*r)(const stampaIR::Poziv&) :
         {&stampaIR::StampajIR_Tip1Ino, &stampaIR::StampajIR_Tip3Ino}) {
        const PredatoIno& p = stampaj(r, z, "TIP 3");
        EXPECT_EQ(p["txtDomacaBanka"], s("-"));
        EXPECT_EQ(p["lblInstrukcijaNP"], s("-"));
    }
}

// One due-date rule takes its percent off the total in the currency; window rules list each
// rule, the period and the VAT sentence; without a due date no period line.
TEST_F(StampaIRInoDb, KasaUslovi) {
    const int z = racun(117.5);
    // 11750 / 117.5 = 100 in the currency, so a percentage can be read straight off the result.
    // The total is set separately because stavka does not sum the invoice.
    stavka(z, 1, 11750, 0, 11750);
    postavi(z, "Zir_Vrednost = 11750");
    // Adds one cassa-sconto rule: either for payment by the due date, where the number of days is
    // 0 here, or for payment within `rok` days of the invoice.
    const auto kasa = [&](bool zaValutu, int rok, double pct) {
        Sql::izvrsi(db(),
                    s("INSERT INTO Kassas_Konto (Kom_Id, Zir_Id, Ksk_Za_Valutu, Ksk_Rok_Do, "
                      "Ksk_Procenat) VALUES (1, :z, :v, :r, :p)"),
                    {{s("z"), z}, {s("v"), zaValutu ? -1 : 0}, {s("r"), rok}, {s("p"), pct}});
    };
    EXPECT_EQ(stampaj(&stampaIR::StampajIR_Tip1Ino, z)["lblUValuti"], s("-"));
    kasa(true, 0, 2);
    const PredatoIno& jedan = stampaj(&stampaIR::StampajIR_Tip1Ino, z);
    // 100 less 2 % is 98. The amount and its label appear only for a due-date rule; before it was
    // added the label was missing.
    EXPECT_EQ(jedan["txtUValuti"], s("98,00"));
    EXPECT_EQ(jedan["txtKassa"],
              yu("Za ta~nost pla}anja odobravamo dodatni rabat u iznosu od 2% (isklju~ivo uz "
                 "navo}enje ta~nog poziva na broj prilikom uplate)."));
    // The due-date rule must go first, otherwise it would still apply beside the two windows.
    Sql::izvrsi(db(), s("DELETE FROM Kassas_Konto"));
    // The windows are listed in order with their percentages. The closing "do 30 dana bez
    // boniteta" comes from the invoice itself: 10 June to 10 July is 30 days.
    kasa(false, 10, 3);
    kasa(false, 20, 2);
    const QString uslovi =
        yu("Uslovi pla}anja: \rdo 10 dana 3% cassa skonto\rdo 20 dana 2% cassa skonto\rdo 30 dana "
           "bez boniteta\rCassa skonto se obra~unava na prodajnu vrednost sa PDV");
    const PredatoIno& prozori = stampaj(&stampaIR::StampajIR_Tip1Ino, z);
    EXPECT_EQ(prozori["txtKassa"], uslovi);
    EXPECT_EQ(prozori["lblUValuti"], s("-"));
    // Without a due date there are no days to count, so the line about the full period has to drop
    // out.
    postavi(z, "Zir_Valuta = NULL");
    EXPECT_FALSE(stampaj(&stampaIR::StampajIR_Tip1Ino, z)["txtKassa"].contains(s("bez boniteta")));
}

// KOLMAR's currency words and amount in words (the same under both options), the payment
// period (none without a due date), the note as stored.
TEST_F(StampaIRInoDb, Kolmar) {
    const int dolar =
        id("INSERT INTO Valute (Val_Sifra, Val_Naziv, Val_Oznaka) VALUES ('X40', "
           "'USD', 'US$') RETURNING Val_Id");
    const int frank =
        id("INSERT INTO Valute (Val_Sifra, Val_Naziv, Val_Oznaka) VALUES ('X56', "
           "'Franak', 'CHF') RETURNING Val_Id");
    // Mark "eur" and name "Evro" look like the euro, but the mark is compared with its case, so
    // both are printed unchanged.
    const int malo =
        id("INSERT INTO Valute (Val_Sifra, Val_Naziv, Val_Oznaka) VALUES ('X79', "
           "'Evro', 'eur') RETURNING Val_Id");
    struct Slucaj {
        int valuta;
        const char *natpis, *rec, *ukupno;
    };
    // The price headings use the currency word, while the total's label shows the stored mark:
    // "Evra" above the columns, "(EUR)" beside the total.
    const Slucaj slucajevi[] = {{evro, "Evra", "evra", "Ukupna naknada (EUR)"},
                                {dolar, "Dolara", "dolara", "Ukupna naknada (US$)"},
                                {frank, "CHF", "Franak", "Ukupna naknada (CHF)"},
                                {malo, "eur", "Evro", "Ukupna naknada (eur)"}};
    for (const Slucaj& c : slucajevi) {
        const int z = racun(117.5, c.valuta);
        stavka(z, 1, 1175, 0, 1175);
        // The total differs from the line's value on purpose: 1292.5 / 117.5 = 11, the line only
        // 10. The amount in words must follow the invoice total.
        postavi(z, "Zir_Vrednost = 1292.5");
        const PredatoIno& p = stampaj(&stampaIR::StampajIR_KolmarIno, z, "KOLMAR");
        EXPECT_EQ(p["lblMonetaZaCenu"], s(c.natpis));
        EXPECT_EQ(p["lblMonetaZaVrednost"], s(c.natpis));
        EXPECT_EQ(p["lblUkupno"], s(c.ukupno));
        // The expected text comes from the same IznosSlovima, so this checks the amount and the
        // currency word passed to it, not the wording of the numbers.
        EXPECT_EQ(p["txtSlovima"],
                  modFont::ZaPrikaz(modStandardneFunkcije::IznosSlovima(11, s(c.rec), s("centi"))));
    }
    const int z = racun(117.5);
    stavka(z, 1, 1175, 0, 1175);
    const std::pair<int, const char*> dani[] = {
        {1, "1 dan"}, {11, "11 dan"}, {14, "14 dana"}, {0, "0 dana"}};
    // The same invoice is printed again with its due date moved, so each pass must read the date
    // anew from the database.
    for (const auto& [n, tekst] : dani) {
        Sql::izvrsi(db(), s("UPDATE Zi_Rac SET Zir_Valuta = :v WHERE Zir_Id = :z"),
                    {{s("v"), danStampaIRIno(2026, 6, 10).addDays(n)}, {s("z"), z}});
        EXPECT_EQ(stampaj(&stampaIR::StampajIR_KolmarIno, z, "KOLMAR")["txtRokPlacanja"], s(tekst));
    }
    // The stored CR LF is expected as a single CR in the layout, and "~" as the letter it stands
    // for.
    postavi(z, "Zir_Valuta = NULL, Zir_Napomena = 'Prvi~\r\ndrugi'");
    const PredatoIno& p = stampaj(&stampaIR::StampajIR_KolmarIno, z, "KOLMAR");
    // Period and due date keep their fields but print nothing when the date is null.
    EXPECT_EQ(p["txtRokPlacanja"], QString());
    EXPECT_EQ(p["txtValuta"], QString());
    EXPECT_EQ(p["txtNapomena"], yu("Prvi~\rdrugi"));
}

// The texts of the layouts: the invoice number, the currency marks, "Web: ", KRESIN's activity,
// the e-mail with its at sign; TORNAL (as stored) prints no firm header, "tornal" does.
TEST_F(StampaIRInoDb, TekstoviIzgleda) {
    const int z = racun(117.5);
    stavka(z, 1, 1175, 0, 1175);
    clsZir zir;
    // The number is assigned while the invoice is saved, so it is read back instead of being
    // written into the expected texts.
    ASSERT_TRUE(zir.PostaviSvojstva(z));
    const QString broj = zir.strBrdok;
    postavi(z, "Zir_OSNOV = 'Ugovor 5', Zir_Nacin_Isp = 'kamionom'");

    const PredatoIno& t1 = stampaj(&stampaIR::StampajIR_Tip1Ino, z);
    EXPECT_EQ(t1["lblRacun"], s("Invoice no. ") + broj);
    EXPECT_EQ(t1["txtCena"], s("Cena (EUR)"));
    EXPECT_EQ(t1["txtIznos"], s("Iznos (EUR)"));
    EXPECT_EQ(t1["txtMesto"], s("Beč; Austrija"));
    EXPECT_EQ(t1["txtEmail1"], s("E-mail: a@b.rs"));
    EXPECT_EQ(t1["txtNazivFirme"], s("Firma"));
    // Month first, by the US locale that SetUp puts in place.
    EXPECT_EQ(t1["txtDatum"], s("6/10/26"));
    EXPECT_EQ(t1["txtOsnov"], s("Osnov: Ugovor 5"));
    EXPECT_EQ(t1["txtNacinIsporuke"], yu("Na~in isporuke: kamionom"));
    // Both spellings reach the same routine, yet only the exact "TORNAL" leaves out the firm's
    // header. The comparison in the layout depends on case, unlike the one that picks the routine.
    EXPECT_EQ(stampaj(&stampaIR::StampajIR_Tip1Ino, z, "tornal")["txtNazivFirme"], s("Firma"));
    EXPECT_EQ(stampaj(&stampaIR::StampajIR_Tip1Ino, z, "TORNAL")["txtNazivFirme"], s("-"));

    const PredatoIno& t3 = stampaj(&stampaIR::StampajIR_Tip3Ino, z, "TIP 3");
    EXPECT_EQ(t3["txtDeviza"], s("EUR"));
    // The label is printed even though the firm has no web address yet.
    EXPECT_EQ(t3["txtWeb"], s("Web: "));
    EXPECT_EQ(t3["txtEmail"], s("E-mail: a@b.rs"));
    EXPECT_EQ(t3["txtPlNaziv"], s("Kupac"));
    // The tax column with the invoice's tax, without it neither label nor field.
    EXPECT_NE(t3["fldPorez"], s("-"));
    // Stays in force for the prints further down, TIP 4, QZ and KRESIN among them.
    postavi(z, "Zir_Ima_Porez = 0");
    const PredatoIno& bezPoreza = stampaj(&stampaIR::StampajIR_Tip3Ino, z, "TIP 3");
    EXPECT_EQ(bezPoreza["lblPorez"], s("-"));
    EXPECT_EQ(bezPoreza["fldPorez"], s("-"));

    const PredatoIno& t4 = stampaj(&stampaIR::StampajIR_Tip4Ino, z, "TIP 4");
    EXPECT_EQ(t4["txtMoneta"], s("EUR"));
    EXPECT_EQ(t4["txtFirma2"], s("Firma"));

    const PredatoIno& qz = stampaj(&stampaIR::StampajIR_QZIno, z, "QZ");
    EXPECT_EQ(qz["lblRacun"], s("Invoice no. ") + broj);
    EXPECT_EQ(qz["txtNaziv"], s("Kupac"));
    EXPECT_EQ(qz["txtFirma"], s("Firma"));
    EXPECT_EQ(qz["txtEmail"], s("E-mail: a@b.rs"));
    // QZ shows the number only in its title; KRESIN, below, shows it in the title and in a field
    // of its own.
    EXPECT_EQ(qz["txtBrDok"], s("-"));

    const PredatoIno& k = stampaj(&stampaIR::StampajIR_KresinIno, z, "KRESIN");
    EXPECT_EQ(k["lblRacun"], yu("Ra~un br. ") + broj);
    EXPECT_EQ(k["txtBrDok"], broj);
    EXPECT_EQ(k["txtDelatnost"], s("Trgovina na veliko i malo"));
    // Changes the firm between two prints of one test. Both layouts must pick up the address,
    // KRESIN appending it to the activity and TIP 3 to its label.
    Sql::izvrsi(db(), s("UPDATE Pravna_Lica SET Pl_Web = 'www.firma.rs' WHERE Pl_Id = 1"));
    EXPECT_EQ(stampaj(&stampaIR::StampajIR_KresinIno, z, "KRESIN")["txtDelatnost"],
              s("Trgovina na veliko i malo, Web: www.firma.rs"));
    EXPECT_EQ(stampaj(&stampaIR::StampajIR_Tip3Ino, z, "TIP 3")["txtWeb"], s("Web: www.firma.rs"));
}

// A failing viewer or printer ends the print with the frame's message; the routine says so.
TEST_F(StampaIRInoDb, NeuspehPredaje) {
    const int z = racun(117.5);
    stavka(z, 1, 1175, 0, 1175);
    // Takes the place of the collecting handler for the rest of this test. Each routine has to
    // catch the exception itself; one that let it through would end the test here.
    okvirStampe::postaviPredaju([](std::shared_ptr<report::StranicaModel>, bool) {
        throw std::runtime_error("Nema {tampa~a");
    });
    for (bool (*r)(const stampaIR::Poziv&) :
         {&stampaIR::StampajIR_Tip1Ino, &stampaIR::StampajIR_Tip3Ino, &stampaIR::StampajIR_Tip4Ino,
          &stampaIR::StampajIR_QZIno, &stampaIR::StampajIR_KresinIno,
          &stampaIR::StampajIR_KolmarIno}) {
        poruke.poruke.clear();
        // False tells the caller that nothing was printed, in contrast to a refusal for a rate of
        // 0, which returns true.
        EXPECT_FALSE(r(poziv(z)));
        ASSERT_EQ(poruke.poruke.size(), 1u);
        EXPECT_EQ(poruke.poruke[0].naslov, s("Izlazni ra~un"));
        // Only the common ending is checked, since the rest of the message is not fixed here.
        EXPECT_TRUE(poruke.poruke[0].tekst.contains(s(" nije od{tampan.")));
    }
}

// TIP 4's delivery place from the buyer's business unit before the invoice's own.
TEST_F(StampaIRInoDb, MestoIsporukeTip4) {
    const int z = racun(117.5);
    stavka(z, 1, 1175, 0, 1175);
    // First without a business unit, so the invoice's own place is printed.
    postavi(z, "Zir_Mesto_Isp = 'Luka Koper'");
    EXPECT_EQ(stampaj(&stampaIR::StampajIR_Tip4Ino, z, "TIP 4")["txtMestoIsporuke"],
              s("Mesto isporuke: Luka Koper"));
    const int pj = id(s("INSERT INTO Poslovne_Jedinice (Pl_Id, Pj_Naziv, Pj_Adresa) VALUES (:p, "
                        "'Skladište', 'Lager 5') RETURNING Pj_Id"),
                      {{s("p"), kupac}});
    // The invoice keeps "Luka Koper", so the next print shows that the unit takes precedence
    // rather than merely filling a gap.
    Sql::izvrsi(db(), s("UPDATE Zi_Rac SET Pj_Id_Kupca = :j WHERE Zir_Id = :z"),
                {{s("j"), pj}, {s("z"), z}});
    // The unit's address is followed by its town, which is not set here; the comparison therefore
    // stops after the comma.
    EXPECT_TRUE(stampaj(&stampaIR::StampajIR_Tip4Ino, z, "TIP 4")["txtMestoIsporuke"].startsWith(
        s("Mesto isporuke: Lager 5, ")));
}

// TIP 3 translated: the account phrase through the translation, every text but those ending in
// "NP"; the PDF reads back the translated words.
TEST_F(StampaIRInoDb, PrevodTip3) {
    // Translations are held in memory once loaded. They are dropped before the new ones are added,
    // and again at the end so that later tests do not print with them.
    modMultiKulti::PonistiPrevode();
    const int en = Sql::skalar(db(), s("SELECT Jz_Id FROM Jezici WHERE Jz_Oznaka = 'EN'")).toInt();
    ASSERT_GT(en, 0);
    clsJezici j;
    // A translation is found by the label's text in its printed letters, so the keys with special
    // letters pass through yu first.
    j.DodajLabelu(yu("Devizni ra~un br:"), en, s("Foreign currency account no:"));
    j.DodajLabelu(s("Datum:"), en, s("Date:"));
    // Given although it must not be used: the label that shows this text ends in "NP" and has to
    // keep the original.
    j.DodajLabelu(yu("Korisnik / Beneficiary:"), en, s("Beneficiary:"));
    const int z = racun(117.5);
    stavka(z, 1, 1175, 0, 1175);
    // The account and beneficiary texts are part of the bank instruction, which is hidden without
    // a correspondent bank. Any existing legal entity will do, here the firm itself.
    postavi(z, "Bank_Id_Posrednik = 1");
    sesija().strTipIR = s("TIP 3");
    stampaIR::Poziv p = poziv(z);
    // The language goes straight into the call, so the chooser plays no part; stampaj is passed
    // over because it builds its call without one.
    p.jzId = en;
    ASSERT_TRUE(stampaIR::StampajIR_Tip3Ino(p));
    ASSERT_EQ(predato.size(), 1u);
    const PredatoIno& t = predato[0];
    // Only the start is compared, as the account data follow the phrase. The phrase has to be
    // translated before they are joined to it, since the joined text would match no stored label.
    EXPECT_TRUE(t["lblTR"].startsWith(s("Foreign currency account no:")))
        << t["lblTR"].toStdString();
    EXPECT_EQ(t["lblRacun1"], s("Date:"));
    EXPECT_EQ(t["lblKorisnikNP"], s("Korisnik / Beneficiary:"));

    // The checks above read the model; this one renders it to a PDF and extracts the text, so a
    // word lost on the way into the document is noticed too.
    const QString tekst = test::TekstPdfa(*t.model);
    for (const char* x :
         {"Foreign currency account no:", "Date:", "Korisnik / Beneficiary:", "EUR"})
        EXPECT_TRUE(tekst.contains(s(x))) << x << "\n" << tekst.toStdString();
    modMultiKulti::PonistiPrevode();
}

}  // namespace
}  // namespace zorel
