// The delivery note prints from the register: the dispatch table, the letterhead family and its
// questions, the other layouts' rules, the bakery's grouped print, and the drawn pages (totals,
// amounts in the Serbian form, no text over another).
#include "sales/otpremnice/StampaOtpremnice.h"
#include "core/Modalno.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "sales/otpremnice/F_Otpremnica_Komision_Lista.h"
#include "sales/otpremnice/F_Otpremnica_Lista.h"
#include "sales/otpremnice/clsOtpremnica.h"
#include "sales/otpremnice/rptOtpremnice.h"
#include "sales/stampa/RutineKlijenata.h"
#include "sales/stampa/StampaRacuna.h"
#include "tests/sales/izlazne/Dijalozi.h"
#include "tests/sales/stampa/StraneIzgleda.h"
#include "ui/dijalozi/Izbori.h"
#include "ui/report/StranicaModel.h"
#include "ui/report/modStampa.h"

#include <QAction>
#include <QLocale>
#include <memory>

#include "data/Tekst.h"

using namespace zorel;

namespace {

struct PredataOtp {
    std::shared_ptr<report::StranicaModel> model;
    QString operator[](const char* ime) const {
        for (int i = 0; auto st = model->stranica(i); ++i)
            if (const report::Stavka* x = st->prva(s(ime))) return model->tekst(*x);
        return s("-");
    }
    const report::Stavka* stavka(const char* ime) const {
        for (int i = 0; auto st = model->stranica(i); ++i)
            if (const report::Stavka* x = st->prva(s(ime))) return x;
        return nullptr;
    }
    int broj(const char* ime) const {
        int n = 0;
        for (int i = 0; auto st = model->stranica(i); ++i) n += int(st->objekta(s(ime)).size());
        return n;
    }
};

class StampaOtpremniceDb : public test::DijaloziRacunaDb {
  protected:
    void SetUp() override {
        DijaloziRacunaDb::SetUp();
        porez20 =
            id("INSERT INTO Porezi (Por_Sifra, Por_Stopa, Por_Opis) VALUES ('O2', 20, 'P') "
               "RETURNING Por_Id");
        porez10 =
            id("INSERT INTO Porezi (Por_Sifra, Por_Stopa, Por_Opis) VALUES ('O1', 10, 'P') "
               "RETURNING Por_Id");
        fizicko =
            id("INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME, FL_JMBG) VALUES ('Petrovic', "
               "'Ana', '0101980710001') RETURNING Fl_Id");
        Sql::izvrsi(db(),
                    s("UPDATE Pravna_Lica SET Pl_PIB = '101', Pl_Adresa = 'Ulica 1' WHERE "
                      "Pl_Id = :k"),
                    {{s("k"), kupac}});
        Sql::izvrsi(db(), s("UPDATE Pravna_Lica SET Pl_EMail = 'firma@x.rs' WHERE Pl_Id = 1"));
        a = roba("A1", "Vijak", porez20);
        b = roba("B2", "Ekser", porez10);
        Modalno::postaviRukovaoca([this](QObject* o) {
            if (o->objectName() == QLatin1String("Izb_Opcije")) izbori::opcije().lngOpcija = opcija;
            return 1;
        });
        okvirStampe::postaviPredaju([this](std::shared_ptr<report::StranicaModel> m, bool) {
            predato.push_back({std::move(m)});
        });
        sesija().strTipIR = s("TIP 1");
    }
    void TearDown() override {
        okvirStampe::postaviPredaju({});
        Sesija& se = sesija();
        se.strTipIR.clear();
        se.strPozicijaKupca.clear();
        se.blnVisejezicnost = false;
        DijaloziRacunaDb::TearDown();
    }
    int roba(const char* sifra, const char* naziv, int porId) {
        return id(s("INSERT INTO Roba (Kom_Id, Por_Id, Tr_Id, Rob_Sifra, Rob_NAZIV) VALUES (1, "
                    ":p, 13, :s, :n) RETURNING Rob_Id"),
                  {{s("p"), porId}, {s("s"), s(sifra)}, {s("n"), s(naziv)}});
    }
    // A note of 3.333 @ 99.99 less 10 % at 20 % and 7.5 @ 12.40 at 10 %.
    int nota(int plId, int flId = 0, const char* broj = "0007/26", const char* napomena = "",
             int redBr = 1) {
        Otpremnica z;
        z.zlgId = lager;
        z.plId = plId;
        z.flId = flId;
        z.redBr = redBr;
        z.brDok = s(broj);
        z.datum = QDateTime(QDate(2026, 6, 15), QTime(0, 0));
        z.valuta = QDateTime(QDate(2026, 6, 26), QTime(0, 0));
        z.napomena = s(napomena);
        z.brojVozila = s("BG-123");
        const int zo = clsOtpremnica().Dodaj(z);
        EXPECT_GT(zo, 0);
        clsOtpremnica().DodajStavku(zo, a, 1, QString(), 3.333, 0, 99.99, 10, 0);
        clsOtpremnica().DodajStavku(zo, b, 2, QString(), 7.5, 0, 12.40, 0, 0);
        return zo;
    }
    // The note printed from its register with the questions answered in order.
    PredataOtp stampaj(int zo, std::initializer_list<int> odgovori = {modOpsti::IzlazDa},
                       bool nalog = false) {
        poruke.odgovori.assign(odgovori);
        predato.clear();
        F_Otpremnica_Lista f;
        f.postaviZoId(zo);
        f.Show();
        f.StampajOtpremnicu(nalog);
        EXPECT_EQ(f.rsStavke().AbsolutePosition(), f.rsStavke().RecordCount() > 0 ? 1 : 0);
        return predato.empty() ? PredataOtp{} : predato.back();
    }
    static constexpr double kV1 = 3.333 * 99.99 * 0.9, kV2 = 7.5 * 12.40;

    int porez20 = 0, porez10 = 0, fizicko = 0;
    int a = 0, b = 0;
    int opcija = 1;
    std::vector<PredataOtp> predato;
    test::TestRukovalac poruke;
};

// The dispatch table: any letter case, the flag only under "TIP 1", values without a layout.
TEST(StampaOtpremnice, IzborRutine) {
    struct Slucaj {
        const char* tip;
        bool nalog;
        const char* rutina;
        bool prosledjen;
    } const slucajevi[] = {
        {"tip 1", true, "StampaOtpDorazoTip1", true},
        {"ORBETA", true, "StampaOtpDorazoTip1", false},
        {"Kliv", false, "StampaOtpDorazoTip1", false},
        {"tip 2", true, "StampaOtpDorazoTip2", false},
        {"FARM", false, "StampaOtpDorazoTip2", false},
        {"TORNAL", false, "StampaOtpDorazoTornal", false},
        {"morik", false, "StampaOtpDorazoQZ", false},
        {"NORVO TIM", false, "StampaOtpSerijskiBrojevi", false},
        {"tip 3", false, "StampaOtpSerijskiBrojevi", false},
        {"RUDALOV", false, "StampaOtpTip4", false},
        {"BRENVIK", false, "StampaOtpKomision", false},
        {"sevra", false, "StampaOtpKolmar", false},
        {"TIP 5", false, "", false},
        {"TIP 6", false, "", false},
        {"DORAZO", false, "", false},
        {"FISKAL", false, "", false},
        {"RAMIN", false, "", false},
        {"VZN", false, "", false},
        {"", false, "", false},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.tip);
        const stampaOtp::Izbor i = stampaOtp::IzborRutine(s(c.tip), c.nalog);
        EXPECT_EQ(i.rutina, s(c.rutina));
        EXPECT_EQ(i.nalog, c.prosledjen);
    }
}

TEST(StampaOtpremnice, RokPlacanja) {
    const QDateTime d(QDate(2026, 6, 1), QTime(0, 0));
    for (const auto& [dana, tekst] :
         {std::pair{1, " 1 dan"}, std::pair{11, " 11 dan"}, std::pair{21, " 21 dan"},
          std::pair{0, " 0 dana"}, std::pair{2, " 2 dana"}, std::pair{15, " 15 dana"}})
        EXPECT_EQ(stampaIR::RokPlacanja(d, d.addDays(dana)), s(tekst)) << dana;
}

// Every layout value of the dispatch on a note of 3.333 @ 99.99 less 7.5 % at 20 % and
// 2.5 @ 40.01 at 10 %: each quantity as typed, a line amount a reader recomputes, base + VAT =
// total where a line prints them, nothing cut.
TEST_F(StampaOtpremniceDb, SviIzgledi) {
    const int zo = nota(kupac);
    Sql::izvrsi(db(), s("DELETE FROM Si_Otp WHERE Zo_Id = :z"), {{s("z"), zo}});
    clsOtpremnica().DodajStavku(zo, a, 1, QString(), 3.333, 0, 99.99, 7.5, 0);
    clsOtpremnica().DodajStavku(zo, b, 2, QString(), 2.5, 0, 40.01, 0, 0);
    const QStringList vrednosti = stampaOtp::VrednostiOtpremnice();
    ASSERT_FALSE(vrednosti.isEmpty());
    for (const QString& tip : vrednosti) {
        SCOPED_TRACE(tip.toStdString());
        sesija().strTipIR = tip;
        const PredataOtp p = stampaj(zo);
        ASSERT_TRUE(p.model);
        const test::StraneIzgleda st(*p.model);
        st.LinijeKaoOtkucane({{3.333, 7.5, 20}, {2.5, 0, 10}});
        st.BezOdsecanja();
    }
}

// Whatever the desktop's language, every layout prints the note's date as 15.06.2026: no month
// name, no date in the desktop's own short form (the fixture restores the locale).
TEST_F(StampaOtpremniceDb, DatumiBezJezikaRadnePovrsine) {
    const int zo = nota(kupac);
    for (const QLocale desktop : {QLocale(QLocale::English, QLocale::UnitedStates),
                                  QLocale(QLocale::German, QLocale::Germany)}) {
        QLocale::setDefault(desktop);
        for (const QString& tip : stampaOtp::VrednostiOtpremnice()) {
            SCOPED_TRACE(QString(desktop.name() + u' ' + tip).toStdString());
            sesija().strTipIR = tip;
            const PredataOtp p = stampaj(zo);
            ASSERT_TRUE(p.model);
            test::StraneIzgleda(*p.model).DatumNezavisanOdJezika(QDate(2026, 6, 15), desktop);
        }
    }
}

// TIP 1 with prices: the lines, the totals without and with the discount, the tall
// letterhead, the vehicle; the drawn page in the Serbian form with no text over another.
TEST_F(StampaOtpremniceDb, Tip1SaCenama) {
    const int zo = nota(kupac, 0, "0007/26", "Prvi red\r\nDrugi red");
    const PredataOtp p = stampaj(zo);
    ASSERT_TRUE(p.model);
    test::StraneIzgleda st(*p.model);
    EXPECT_NEAR(st.Broj("fldUkupnaVrednost"), kV1 + kV2, 0.005);
    EXPECT_NEAR(st.Broj("fldUkupnoBezRabata"), 3.333 * 99.99 + kV2, 0.005);
    EXPECT_NEAR(st.Broj("fldUkupanRabat"), 3.333 * 99.99 * 0.1, 0.005);
    EXPECT_NEAR(st.Zbir({"fldVrednost"}), kV1 + kV2, 0.01);
    // Quantities as typed, so that the page recomputes: 3,333 x 99,99 less 10 % = 299,94.
    EXPECT_EQ(st.Brojevi("fldKolicina"), (std::vector<double>{3.333, 7.5}));
    EXPECT_EQ(p["fldKolicina"], s("3,333"));
    EXPECT_EQ(p["fldVrednost"], s("299,94"));
    st.LinijeSeRacunaju("fldKolicina", "fldCena", "fldRabat", "fldVrednost");
    EXPECT_EQ(p["fldNaziv"], s("A1 Vijak"));
    EXPECT_EQ(p["fldCena"], s("99,99"));
    EXPECT_EQ(p["txtBrDok"], s("0007/26"));
    EXPECT_EQ(p["lblRacun"], s("Otpremnica br:"));
    EXPECT_EQ(p["txtNaziv"], s("Kupac"));
    EXPECT_EQ(p["txtPIB"], s("PIB: 101"));
    EXPECT_EQ(p["txtBrojVozila"], s("Broj vozila: BG-123"));
    EXPECT_EQ(p["txtEmail1"], s("E-mail: firma@x.rs"));
    EXPECT_EQ(p["lblTekRac1"], s("Tek.ra~.:160-1:").replace(u'~', QChar(0x010D)));
    EXPECT_NE(p["txtNazivFirme"], s("-"));
    EXPECT_EQ(p["txtAdresaFirme"], s("-"));  // the wide letterhead is hidden
    EXPECT_EQ(p["txtNapomena"], s("Prvi red\rDrugi red"));
    EXPECT_EQ(p.broj("txtPorez"), 0);
    st.SamoSrpskiBrojevi();
    st.BezPreklapanja();
    st.BezOdsecanja();
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].naslov, s("Otpremnica"));
    EXPECT_EQ(poruke.poruke[0].tekst, s("@elite li da se na {tampi vide cene?"));
}

// "Ne" to the price question: number, description, quantity and unit only, the description
// 3000 wider; the order title under TIP 1; "DESNO" swaps the blocks; "ZALMO" strips zeros; a
// short note hides its band.
TEST_F(StampaOtpremniceDb, Tip1PitanjaIPravila) {
    const int zo = nota(kupac, 0, "0007/26", "ab");
    const PredataOtp sa = stampaj(zo);
    const PredataOtp bez = stampaj(zo, {modOpsti::IzlazNe});
    ASSERT_TRUE(sa.model && bez.model);
    for (const char* ime : {"fldCena", "fldRabat", "fldVrednost", "fldUkupnaVrednost", "lblCena",
                            "lblIznos", "lblUkupnoBezRabata"})
        EXPECT_EQ(bez.broj(ime), 0) << ime;
    EXPECT_EQ(bez.stavka("fldNaziv")->mesto.width(), sa.stavka("fldNaziv")->mesto.width() + 3000);
    EXPECT_EQ(bez.stavka("fldKolicina")->mesto.left(),
              sa.stavka("fldKolicina")->mesto.left() + 3000);
    EXPECT_EQ(sa.broj("lblNapomena"), 0);
    test::StraneIzgleda(*bez.model).BezPreklapanja();

    const PredataOtp nalog = stampaj(zo, {modOpsti::IzlazDa}, true);
    EXPECT_EQ(nalog["lblRacun"], s("Nalog za isporuku br. "));
    EXPECT_EQ(nalog.stavka("txtBrDok")->mesto.left(), sa.stavka("txtBrDok")->mesto.left() + 100);
    sesija().strTipIR = s("ORBETA");
    EXPECT_EQ(stampaj(zo, {modOpsti::IzlazDa}, true)["lblRacun"], s("Otpremnica br:"));

    sesija().strTipIR = s("TIP 1");
    sesija().strPozicijaKupca = s("Desno");
    sesija().strVrstaDelatnosti = s("ZALMO");
    const PredataOtp desno = stampaj(zo);
    const int levo = report::PodesavanjeStrane().levo;
    EXPECT_EQ(desno.stavka("txtNaziv")->mesto.left(), levo + 5600);
    EXPECT_EQ(desno.stavka("lblRacun")->mesto.left(), levo + 280);
    EXPECT_EQ(desno["txtBrDok"], s("7/26"));
    test::StraneIzgleda(*desno.model).BezPreklapanja();
}

// The script question: Cyrillic texts, the e-mail line in Latin with its at sign.
TEST_F(StampaOtpremniceDb, Tip1Cirilica) {
    const int zo = nota(kupac);
    sesija().blnVisejezicnost = true;
    opcija = 2;
    const PredataOtp p = stampaj(zo);
    ASSERT_TRUE(p.model);
    EXPECT_EQ(p["lblKupac"], QString::fromUtf8("Купац:"));
    EXPECT_EQ(p["txtEmail1"], s("E-mail: firma@x.rs"));
    EXPECT_EQ(p.stavka("txtEmail1")->font.ime, s("ZurichCond"));
    EXPECT_EQ(p["fldNaziv"].right(5), QString::fromUtf8("Вијак"));
    opcija = 1;
    EXPECT_EQ(stampaj(zo)["lblKupac"], s("Kupac:"));
}

// The other routines of the family and who gets a print: TIP 2 in small letters keeps the
// layout's letterhead, a natural person's "JMBG: "; QZ needs a legal person; no buyer prints
// nothing; neither does a value without a layout.
TEST_F(StampaOtpremniceDb, PorodicaIKupci) {
    const int pl = nota(kupac), fl = nota(0, fizicko), niko = nota(0), prazna = nota(kupac);
    Sql::izvrsi(db(), s("DELETE FROM Si_Otp WHERE Zo_Id = :z"), {{s("z"), prazna}});
    sesija().strTipIR = s("tip 2");
    const PredataOtp p = stampaj(fl);
    ASSERT_TRUE(p.model);
    EXPECT_EQ(p["txtPIB"], s("JMBG: 0101980710001"));
    EXPECT_EQ(p["fldNaziv"], s("Vijak"));
    EXPECT_EQ(p["txtDatum"], s("15.06.2026"));
    EXPECT_EQ(p["txtRobuPrimio"],
              s("Pe~at, broj li~ne karte ili JMBG:").replace(u'~', QChar(0x010D)));
    EXPECT_EQ(p["txtDirektor"], s("Direktor"));
    EXPECT_NE(p["lblTekRac"], s("-"));
    EXPECT_EQ(p["txtNazivFirme"], s("-"));
    test::StraneIzgleda(*p.model).BezPreklapanja();
    for (const auto& [tip, zo, stampa] :
         {std::tuple{"QZ", fl, false}, std::tuple{"QZ", pl, true}, std::tuple{"TIP 1", niko, false},
          std::tuple{"TIP 5", pl, false}, std::tuple{"TORNAL", pl, true},
          std::tuple{"TIP 4", prazna, false}}) {
        SCOPED_TRACE(tip);
        sesija().strTipIR = s(tip);
        EXPECT_EQ(bool(stampaj(zo).model), stampa);
    }
}

// TIP 4: the discount in its column (quantity x price less it is the amount), the same caption
// before a natural person's number; the drawn total.
TEST_F(StampaOtpremniceDb, Tip4) {
    sesija().strTipIR = s("DERNA");
    const PredataOtp p = stampaj(nota(0, fizicko), {});
    ASSERT_TRUE(p.model);
    EXPECT_EQ(p["txtPIB"], s("PIB: 0101980710001"));
    EXPECT_EQ(p["fldOpis"], s("A1 Vijak"));
    test::StraneIzgleda st(*p.model);
    EXPECT_EQ(st.Brojevi("fldRabat"), (std::vector<double>{10, 0}));
    st.LinijeSeRacunaju("fldKolicina", "fldCena", "fldRabat", "fldIznos");
    EXPECT_NEAR(st.Broj("fldUkupno"), kV1 + kV2, 0.005);
    EXPECT_EQ(p["txtTR"], s("160-1 "));
    EXPECT_EQ(p["txtTR2"], s("160-2, "));
    st.SamoSrpskiBrojevi();
    st.BezPreklapanja();
    EXPECT_TRUE(poruke.poruke.empty());
}

// The serial numbers of kind 4 that belong to the line after its name and an empty line.
TEST_F(StampaOtpremniceDb, SerijskiBrojevi) {
    const int zo = nota(kupac);
    const int so =
        id(s("SELECT So_Id FROM Si_Otp WHERE Zo_Id = :z AND So_Red_Br = 1"), {{s("z"), zo}});
    const auto broj = [&](int r, const char* n, int dok, int ident) {
        const int sb = id(s("INSERT INTO Serijski_Brojevi (Rob_Id, Sb_Broj) VALUES (:r, :b) "
                            "RETURNING Sb_Id"),
                          {{s("r"), r}, {s("b"), s(n)}});
        Sql::izvrsi(db(),
                    s("INSERT INTO Serijski_Brojevi_Promene (Sb_Id, Dok_Id, Sbp_Ident, "
                      "Sbp_Izlaz) VALUES (:s, :d, :i, 1)"),
                    {{s("s"), sb}, {s("d"), dok}, {s("i"), ident}});
    };
    broj(a, "S-1", 4, so);
    broj(a, "S-2", 4, so);
    broj(a, "S-3", 5, so);
    broj(b, "S-4", 4, so);
    sesija().strTipIR = s("BRAVEN");
    const PredataOtp p = stampaj(zo, {});
    ASSERT_TRUE(p.model);
    const auto nazivi = [&] {
        std::vector<QString> v;
        for (int i = 0; auto st = p.model->stranica(i); ++i)
            for (const report::Stavka* x : st->objekta(s("fldOpis")))
                v.push_back(p.model->tekst(*x));
        return v;
    }();
    ASSERT_EQ(nazivi.size(), 2u);
    EXPECT_EQ(nazivi[0], s("Vijak\r\n\r\nSer.br. S-1, S-2"));
    EXPECT_EQ(nazivi[1], s("Ekser"));
    EXPECT_EQ(p["txtPIBKupca"], s("PIB: 101"));
    test::StraneIzgleda st(*p.model);
    EXPECT_NEAR(st.Broj("fldUkupno"), kV1 + kV2, 0.005);
    st.BezPreklapanja();
}

// KOLMAR: legal persons only; the tax lines at the lines' rates with the total after them, the
// 10 % line in the first place when no line is at 20 %.
TEST_F(StampaOtpremniceDb, KolmarStope) {
    sesija().strTipIR = s("KOLMAR");
    EXPECT_FALSE(stampaj(nota(0, fizicko), {}).model);
    const int zo = nota(kupac, 0, "0007/26", "Napomena");
    const PredataOtp p = stampaj(zo, {});
    ASSERT_TRUE(p.model);
    test::StraneIzgleda st(*p.model);
    EXPECT_EQ(p["lblPorez18"], s("PDV 20%:"));
    EXPECT_EQ(p["lblPorez8"], s("PDV 10%:"));
    EXPECT_NEAR(st.Broj("fldPorez18"), kV1 * 0.2, 0.005);
    EXPECT_NEAR(st.Broj("fldPorez8"), kV2 * 0.1, 0.005);
    EXPECT_NEAR(st.Broj("txtUkupno"), kV1 * 1.2 + kV2 * 1.1, 0.005);
    EXPECT_EQ(p["txtRokPlacanja"], s(" 11 dan"));
    EXPECT_EQ(p.stavka("txtUkupno")->mesto.top() - p.stavka("fldUkupnoBezPDV")->mesto.top(), 900);
    EXPECT_EQ(p.broj("Text29"), 0);
    st.SamoSrpskiBrojevi();
    st.BezPreklapanja();

    // One rate: its line in the first place, the total under it.
    Sql::izvrsi(db(), s("UPDATE Si_Otp SET Por_Id = :p"), {{s("p"), porez10}});
    const PredataOtp deset = stampaj(zo, {});
    ASSERT_TRUE(deset.model);
    EXPECT_EQ(deset.broj("fldPorez8"), 0);
    EXPECT_EQ(deset["lblPorez18"], s("PDV 10%:"));
    const auto vrh = [](const PredataOtp& x, const char* ime) {
        return x.stavka(ime)->mesto.top() - x.stavka("fldUkupnoBezPDV")->mesto.top();
    };
    EXPECT_EQ(vrh(deset, "fldPorez18"), 300);
    EXPECT_EQ(vrh(deset, "txtUkupno"), 600);
    test::StraneIzgleda(*deset.model).BezPreklapanja();
    // The higher rate's tax 0: the lower rate's line moves up into its place.
    Sql::izvrsi(db(), s("UPDATE Si_Otp SET Por_Id = :p, So_Kolicina = 0 WHERE Rob_Id = :r"),
                {{s("p"), porez20}, {s("r"), a}});
    const PredataOtp gore = stampaj(zo, {});
    ASSERT_TRUE(gore.model);
    EXPECT_EQ(gore.broj("fldPorez18"), 0);
    EXPECT_EQ(gore["lblPorez8"], s("PDV 10%:"));
    EXPECT_EQ(vrh(gore, "fldPorez8"), 300);
    EXPECT_EQ(vrh(gore, "txtUkupno"), 600);
    EXPECT_NEAR(test::StraneIzgleda(*gore.model).Broj("txtUkupno"), kV2 * 1.1, 0.005);
    test::StraneIzgleda(*gore.model).BezPreklapanja();
}

// BRENVIK: the register's lines as they stand, the e-mail without its caption.
TEST_F(StampaOtpremniceDb, Komision) {
    sesija().strTipIR = s("BRENVIK");
    const PredataOtp p = stampaj(nota(0, fizicko), {});
    ASSERT_TRUE(p.model);
    EXPECT_EQ(p["txtEmail"], s("firma@x.rs"));
    EXPECT_EQ(p["txtPIB"], s("JMBG: 0101980710001"));
    EXPECT_EQ(p["fldSifra"], s("A1"));
    test::StraneIzgleda st(*p.model);
    EXPECT_NEAR(st.Broj("fldUkupno"), kV1 + kV2, 0.005);
    st.BezPreklapanja();
}

// The bakery: "PEKAR" whatever the layout value; every listed note one group in the shown
// order with its fixed block; a note without a buyer ends the whole printout.
TEST_F(StampaOtpremniceDb, Pekari) {
    const int prva = nota(kupac, 0, "0001/26", "", 1);
    const int druga = nota(kupac, 0, "0002/26", "", 2);
    const int treca = nota(kupac, 0, "0003/26", "", 3);
    sesija().strVrstaDelatnosti = s("PEKAR");
    sesija().strTipIR = s("TIP 5");
    const PredataOtp jedna = stampaj(druga, {});
    ASSERT_TRUE(jedna.model);
    EXPECT_EQ(jedna["fldBrDok"], s("0002/26"));
    EXPECT_EQ(jedna.broj("fldBrDok"), 1);

    F_Otpremnica_Lista f;
    f.Show();
    ASSERT_EQ(f.brojRedova(), 3);
    predato.clear();
    f.StampaSvihGrupno();
    ASSERT_EQ(predato.size(), 1u);
    const PredataOtp p = predato.back();
    std::vector<QString> brojevi;
    for (int i = 0; auto st = p.model->stranica(i); ++i)
        for (const report::Stavka* x : st->objekta(s("fldBrDok")))
            brojevi.push_back(p.model->tekst(*x));
    EXPECT_EQ(brojevi, (std::vector<QString>{s("0001/26"), s("0002/26"), s("0003/26")}));
    EXPECT_EQ(p["txtBrojVozila"], s("Broj vozila: BG-123"));
    test::StraneIzgleda st(*p.model);
    EXPECT_NEAR(st.Zbir({"fldUkupnoSaPDV"}), 3 * (kV1 * 1.2 + kV2 * 1.1), 0.02);
    st.SamoSrpskiBrojevi();
    st.BezPreklapanja();
    EXPECT_EQ(f.tekuciId(), treca);
    const report::Izvestaj r = rptOtpremnice::Pekari::napravi();
    EXPECT_EQ(rptOtpremnice::Pekari::VisinaKraja(r, 2), 8630 - 3700 - 2 * 260 - 520);
    EXPECT_EQ(rptOtpremnice::Pekari::VisinaKraja(r, 15), 1000);
    // A note of many lines: its group end at the least height still holds its texts.
    for (int i = 3; i <= 18; ++i)
        clsOtpremnica().DodajStavku(prva, a, i, QString(), 1.5, 0, 10, 0, 0);
    predato.clear();
    f.Prvi();
    f.StampaSvihGrupno();
    ASSERT_EQ(predato.size(), 1u);
    test::StraneIzgleda(*predato.back().model).BezPreklapanja();
    EXPECT_EQ(predato.back()["txtDirektor"], s("Direktor"));

    Sql::izvrsi(db(), s("UPDATE Zi_Otp SET Pl_Id = NULL WHERE Zo_Id = :z"), {{s("z"), druga}});
    f.Prvi();
    predato.clear();
    f.StampaSvihGrupno();
    EXPECT_TRUE(predato.empty());
    EXPECT_EQ(f.tekuciId(), druga);
    EXPECT_EQ(prva, f.rsZ().Clone().value(s("Zo_Id")).toInt());
}

}  // namespace

// ---- The consignment note prints

namespace {

class StampaKomisioneDb : public StampaOtpremniceDb {
  protected:
    // The note made a consignment note into "Komision K" for the buyer's business unit.
    int komisiona(int plId, int flId = 0) {
        const int zo = nota(plId, flId, "0009/26", "Napomena");
        const int kl =
            id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan) "
               "VALUES (1, 5, 'Komision K', -1) RETURNING Zlg_Id");
        const int pj = plId > 0 ? id(s("INSERT INTO Poslovne_Jedinice (Pl_Id, Pj_Red_Br, "
                                       "Pj_Naziv, Pj_Adresa) VALUES (:p, 1, 'Radnja', 'Trg 2') "
                                       "RETURNING Pj_Id"),
                                     {{s("p"), plId}})
                                : 0;
        Sql::izvrsi(db(),
                    s("UPDATE Zi_Otp SET Zlg_Id_Komision = :k, Pj_Id_Kupca = :pj WHERE "
                      "Zo_Id = :z"),
                    {{s("k"), kl}, {s("pj"), pj > 0 ? QVariant(pj) : QVariant()}, {s("z"), zo}});
        Sql::izvrsi(db(), s("UPDATE Roba SET Rob_Bar_Kod = '860' WHERE Rob_Id = :r"),
                    {{s("r"), a}});
        return zo;
    }
    PredataOtp stampajKom(const char* tip, std::initializer_list<int> odgovori) {
        sesija().strTipIR = s(tip);
        poruke.odgovori.assign(odgovori);
        poruke.poruke.clear();
        predato.clear();
        F_Otpremnica_Komision_Lista f;
        f.Show();
        EXPECT_EQ(f.brojRedova(), 1);
        f.StampajOtpremnicu(false);
        EXPECT_EQ(f.rsStavke().AbsolutePosition(), 1);
        return predato.empty() ? PredataOtp{} : predato.back();
    }
    std::vector<QString> opisi(const PredataOtp& p, const char* polje) {
        std::vector<QString> v;
        for (int i = 0; auto st = p.model->stranica(i); ++i)
            for (const report::Stavka* x : st->objekta(s(polje))) v.push_back(p.model->tekst(*x));
        return v;
    }
};

}  // namespace

// The dispatch table in capitals; the values without a routine print nothing.
TEST(StampaKomisione, IzborRutine) {
    const std::pair<const char*, const char*> slucajevi[] = {
        {"tip 1", "StampaKomOtpDorazo"},
        {"dorazo", "StampaKomOtpDorazo"},
        {"TIP 2", "StampaKomOtpDorazoTip2"},
        {"Kresin", "StampaKomOtpDorazoTip2"},
        {"TAMBERA", "StampaKomOtpDorazoTip2"},
        {"TIP 3", "StampaKomOtpKomision"},
        {"BRENVIK", "StampaKomOtpKomision"},
        {"abrel", "StampaKomOtpKomision"},
        {"HOLMI", "StampaKomOtpKomision"},
        {"TIP 4", "StampaKomOtpSerijskiBrojevi"},
        {"BRODAN", "StampaKomOtpSerijskiBrojevi"},
        {"norvo tim", "StampaKomOtpSerijskiBrojevi"},
        {"ORBETA", "StampaKomOtpSerijskiBrojevi"},
        {"RUDALOV", ""},
        {"DERNA", ""},
        {"RAMIN", ""},
        {"KOLMAR", ""},
        {"", ""},
    };
    for (const auto& [tip, rutina] : slucajevi)
        EXPECT_EQ(stampaOtp::IzborKomisioneRutine(s(tip)), s(rutina)) << tip;
}

// The tax: price x quantity less the discount at the rate, unrounded, summed over the lines.
TEST(StampaKomisione, Porez) {
    RecordSet rs = RecordSet::napravi({{s("So_Prod_Cena"), AdoTip::adDouble, 8},
                                       {s("So_Kolicina"), AdoTip::adDouble, 8},
                                       {s("So_Rabat"), AdoTip::adDouble, 8},
                                       {s("Por_Stopa"), AdoTip::adDouble, 8}});
    rs.dodajRed({100.0, 2.0, 10.0, 20.0});
    rs.zavrsiUcitavanje();
    EXPECT_NEAR(stampaOtp::PorezKomisione(rs), 36, 1e-9);
    rs.dodajRed({99.99, 3.333, 0.0, 10.0});
    rs.zavrsiUcitavanje();
    EXPECT_NEAR(stampaOtp::PorezKomisione(rs), 36 + 3.333 * 99.99 * 0.1, 1e-9);
}

// TIP 1: the tax question then the price question; the tax and the total with it, the tall
// letterhead, the consignment title, the buyer's unit after "PJ: ", no buyer's tax number.
TEST_F(StampaKomisioneDb, DorazoSaPorezom) {
    komisiona(kupac);
    const PredataOtp p = stampajKom("TIP 1", {modOpsti::IzlazDa, modOpsti::IzlazDa});
    ASSERT_TRUE(p.model);
    ASSERT_EQ(poruke.poruke.size(), 2u);
    EXPECT_EQ(poruke.poruke[0].tekst, s("@elite li da se na {tampi vidi i porez?"));
    EXPECT_EQ(poruke.poruke[0].naslov, s("Komisiona otpremnica"));
    EXPECT_EQ(poruke.poruke[1].tekst, s("@elite li da se na {tampi vide cene?"));
    test::StraneIzgleda st(*p.model);
    const double porez = kV1 * 0.2 + kV2 * 0.1;
    EXPECT_NEAR(st.Broj("txtPorez"), porez, 0.005);
    EXPECT_NEAR(st.Broj("txtUkupnoSaPDV"), kV1 + kV2 + porez, 0.005);
    EXPECT_NEAR(st.Broj("fldUkupnaVrednost"), kV1 + kV2, 0.005);
    EXPECT_EQ(p["lblRacun"], s("Komisiona otpremnica br."));
    EXPECT_EQ(p["txtBrDok"], s("0009/26"));
    EXPECT_EQ(p["txtMestoIstovara"], s("PJ: Radnja; Trg 2"));
    EXPECT_EQ(p["fldNaziv"].left(3), s("A1:"));
    EXPECT_EQ(p["txtPIB"], s(""));
    EXPECT_NE(p["txtNazivFirme"], s("-"));
    EXPECT_EQ(p["txtAdresaFirme"], s("-"));
    st.SamoSrpskiBrojevi();
    st.BezPreklapanja();
}

// DORAZO with "Ne" to both: no tax section, no price, value or total value; the wide
// letterhead. A natural-person buyer and a value without a routine print nothing.
TEST_F(StampaKomisioneDb, DorazoBezPorezaICena) {
    const int zo = komisiona(kupac);
    const PredataOtp p = stampajKom("dorazo", {modOpsti::IzlazNe, modOpsti::IzlazNe});
    ASSERT_TRUE(p.model);
    EXPECT_EQ(p.broj("txtPorez"), 0);
    EXPECT_EQ(p.broj("fldCena"), 0);
    EXPECT_EQ(p.broj("fldVrednost"), 0);
    EXPECT_EQ(p.broj("fldUkupnaVrednost"), 0);
    EXPECT_NE(p["txtAdresaFirme"], s("-"));
    test::StraneIzgleda(*p.model).BezPreklapanja();

    EXPECT_FALSE(stampajKom("RAMIN", {}).model);
    EXPECT_TRUE(poruke.poruke.empty());
    Sql::izvrsi(db(), s("UPDATE Zi_Otp SET Pl_Id = NULL, Fl_Id = :f WHERE Zo_Id = :z"),
                {{s("f"), fizicko}, {s("z"), zo}});
    for (const char* tip : {"TIP 1", "TIP 2", "TIP 3", "TIP 4"}) {
        EXPECT_FALSE(stampajKom(tip, {}).model) << tip;
        EXPECT_TRUE(poruke.poruke.empty()) << tip;
    }
}

// TIP 2: the lines from the class, " : " and the bar code; "Komision: " with the store; the
// layout's own title; no question.
TEST_F(StampaKomisioneDb, DorazoTip2) {
    komisiona(kupac);
    const PredataOtp p = stampajKom("TIP 2", {});
    ASSERT_TRUE(p.model);
    EXPECT_TRUE(poruke.poruke.empty());
    EXPECT_EQ(opisi(p, "fldNaziv"),
              (std::vector<QString>{s("A1 : Vijak (bk: 860)"), s("B2 : Ekser")}));
    EXPECT_EQ(p["txtLager"], s("Komision: Komision K"));
    EXPECT_NE(p["lblRacun"], s("Komisiona otpremnica br."));
    EXPECT_EQ(p["txtPIB"], s("PIB: 101"));
    EXPECT_EQ(p["txtRobuPrimio"],
              s("Pe~at, broj li~ne karte ili JMBG:").replace(u'~', QChar(0x010D)));
    test::StraneIzgleda st(*p.model);
    EXPECT_NEAR(st.Broj("fldUkupnaVrednost"), kV1 + kV2, 0.005);
    st.SamoSrpskiBrojevi();
    st.BezPreklapanja();
}

// TIP 3: the consignment title, the buyer's unit after "Posl. jed. ", no bank account.
TEST_F(StampaKomisioneDb, Komision) {
    komisiona(kupac);
    const PredataOtp p = stampajKom("HOLMI", {});
    ASSERT_TRUE(p.model);
    EXPECT_EQ(p["lblRacun"], s("Komisiona otpremnica br."));
    EXPECT_EQ(p["txtPjKupca"].left(24), s("Posl. jed. Radnja, Trg 2"));
    EXPECT_EQ(p["txtTR"], s(""));
    EXPECT_EQ(p["txtPIB"], s("PIB: 101"));
    test::StraneIzgleda st(*p.model);
    EXPECT_NEAR(st.Broj("fldUkupno"), kV1 + kV2, 0.005);
    st.SamoSrpskiBrojevi();
    st.BezPreklapanja();
}

// TIP 4: the register's article text with the line's serial numbers below it.
TEST_F(StampaKomisioneDb, SerijskiBrojevi) {
    const int zo = komisiona(kupac);
    const int so =
        id(s("SELECT So_Id FROM Si_Otp WHERE Zo_Id = :z AND So_Red_Br = 1"), {{s("z"), zo}});
    for (const char* n : {"S-1", "S-2"}) {
        const int sb = id(s("INSERT INTO Serijski_Brojevi (Rob_Id, Sb_Broj) VALUES (:r, :b) "
                            "RETURNING Sb_Id"),
                          {{s("r"), a}, {s("b"), s(n)}});
        Sql::izvrsi(db(),
                    s("INSERT INTO Serijski_Brojevi_Promene (Sb_Id, Dok_Id, Sbp_Ident, "
                      "Sbp_Izlaz) VALUES (:s, 4, :i, 1)"),
                    {{s("s"), sb}, {s("i"), so}});
    }
    const PredataOtp p = stampajKom("NORVO TIM", {});
    ASSERT_TRUE(p.model);
    EXPECT_EQ(opisi(p, "fldOpis"),
              (std::vector<QString>{s("Vijak (860)\r\n\r\nSer.br. S-1, S-2"), s("Ekser")}));
    EXPECT_EQ(p["txtPIBKupca"], s("PIB: 101"));
    test::StraneIzgleda st(*p.model);
    EXPECT_NEAR(st.Broj("fldUkupno"), kV1 + kV2, 0.005);
    st.BezPreklapanja();
}
