// The consignment book's screens: the header dialog (proposals, the checks in order, the
// consignor and receipt rules, the KEPU button), the register (the period at opening, the
// period's rows, a typed line stored as typed with the header's totals, the refill asked
// first) and the printout's texts.
#include "core/Izbori.h"
#include "core/Modalno.h"
#include "core/modOpsti.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "sales/komision/F_KR1_Det.h"
#include "sales/komision/F_KR1_Lista.h"
#include "sales/komision/rptKomision.h"
#include "stock/dokumenti/RedBrKEPU.h"
#include "tests/sales/komision/KomisionTest.h"
#include "tests/sales/stampa/StraneIzgleda.h"
#include "tests/support/ZameniKuku.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/modRs.h"
#include "ui/report/StranicaModel.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

using namespace zorel;

namespace {

class KomisionEkraniDb : public test::KomisionDb {
  protected:
    void SetUp() override {
        test::KomisionDb::SetUp();
        Modalno::postaviRukovaoca([this](QObject* f) {
            const QString ime = f->objectName();
            prikazani << ime;
            if (ime == QLatin1String("Izb_Dana")) {
                izbori::Dana& d = izbori::dana();
                d.blnIzbor = period.has_value();
                if (period) {
                    d.dtOd = period->first.isValid() ? QDateTime(period->first, QTime(0, 0))
                                                     : QDateTime();
                    d.dtDo = period->second.isValid() ? QDateTime(period->second, QTime(0, 0))
                                                      : QDateTime();
                }
            } else if (ime == QLatin1String("F_PLFL_Izbor")) {
                f->setProperty("Pl_Id_Test", izborPl);
            } else if (ime == QLatin1String("F_Zak_Izbor")) {
                zakUlaz = {f->property("Zlg_Id").toInt(), f->property("Pl_Id").toInt()};
            }
            return 0;
        });
        fizicko =
            id(s("INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME, Fl_Broj_LK, Fl_Adresa) "
                 "VALUES ('Petrovic', 'Ana', '123', 'Ulica 1') RETURNING Fl_Id"));
    }
    void TearDown() override {
        Modalno::postaviRukovaoca({});
        test::KomisionDb::TearDown();
    }
    template <class T = QWidget>
    static T* deo(QWidget& f, const char* ime) {
        T* t = f.findChild<T*>(QLatin1String(ime));
        if (!t) ADD_FAILURE() << "no " << ime;
        return t;
    }
    static void upisi(QWidget& f, const char* ime, const QString& t) {
        if (auto* e = deo<QLineEdit>(f, ime)) e->setText(t);
    }
    static QString tekst(QWidget& f, const char* ime) {
        auto* e = deo<QLineEdit>(f, ime);
        return e ? e->text() : QString();
    }
    static QString tag(QWidget& f, const char* ime) {
        auto* l = deo<QLabel>(f, ime);
        return l ? l->property("Tag").toString() : QString();
    }
    static void postaviTag(QWidget& f, const char* ime, const QString& t) {
        if (auto* l = deo<QLabel>(f, ime)) {
            l->setProperty("Tag", t);
            l->setText(t.isEmpty() ? QString() : s("x"));
        }
    }
    std::unique_ptr<F_KR1_Det> dijalog(int editMod = 2, int zkrId = 0) {
        auto f = std::make_unique<F_KR1_Det>();
        f->EditMod = editMod;
        f->Zkr_Id = zkrId;
        f->Ucitaj();
        return f;
    }
    QStringList tekstovi() const {
        QStringList t;
        for (const auto& p : poruke.poruke) t << p.tekst;
        return t;
    }

    std::optional<std::pair<QDate, QDate>> period;
    QStringList prikazani;
    int izborPl = 0, fizicko = 0;
    std::pair<int, int> zakUlaz;
    // The program's KEPU ordinal is back after a test's stand-in.
    test::ZameniKuku<dokumenti::SledeciRedBrKEPU> kepu_{&dokumenti::registrujSledeciRedBrKEPU};
};

// A new document: the next ordinal and number of the firm's year, today, KEPU "0".
TEST_F(KomisionEkraniDb, Predlog) {
    auto f = dijalog();
    EXPECT_EQ(f->windowTitle(), s(" KR1"));
    EXPECT_EQ(tekst(*f, "txtRbr"), s("1"));
    EXPECT_EQ(tekst(*f, "txtBrDok"), s("001/26"));
    EXPECT_EQ(tekst(*f, "txtKepoRedBr"), s("0"));
    kr1(dan(2026, 3, 1));
    kr1(dan(2026, 3, 2));
    auto g = dijalog();
    EXPECT_EQ(tekst(*g, "txtRbr"), s("3"));
}

// The checks in their order, each keeping the dialog open; then the save with a natural
// person as consignor and the KEPU number typed.
TEST_F(KomisionEkraniDb, ProvereISnimanje) {
    auto f = dijalog();
    struct Korak {
        std::function<void(F_KR1_Det&)> priprema;
        const char* poruka;
    } const koraci[] = {
        {[](F_KR1_Det& d) { upisi(d, "txtRbr", QString()); }, "Redni broj je obavezan za unos!"},
        {[](F_KR1_Det& d) {
             upisi(d, "txtRbr", s("1a"));
             upisi(d, "txtBrDok", QString());
         },
         "Redni broj je neispravno une{en!"},
        {[](F_KR1_Det& d) { upisi(d, "txtRbr", s("7")); }, "Broj dokumenta je obavezan za unos!"},
        {[](F_KR1_Det& d) { upisi(d, "txtBrDok", s("007/26")); }, "Lager je obavezan za unos !"},
        {[this](F_KR1_Det& d) {
             postaviTag(d, "lblLag", QString::number(komision));
             upisi(d, "txtKepoRedBr", s("x"));
         },
         "Redni broj u KEPU je neispravno une{en!"},
    };
    for (const Korak& k : koraci) {
        SCOPED_TRACE(k.poruka);
        poruke.poruke.clear();
        k.priprema(*f);
        f->findChild<QAbstractButton*>(s("cmdSnimi"))->click();
        EXPECT_EQ(tekstovi(), QStringList{QLatin1String(k.poruka)});
        EXPECT_EQ(f->Zkr_Id, 0);
    }
    poruke.poruke.clear();
    upisi(*f, "txtKepoRedBr", s(" "));
    postaviTag(*f, "lblDobavljac", s("FL") + QString::number(fizicko));
    f->findChild<QAbstractButton*>(s("cmdSnimi"))->click();
    EXPECT_TRUE(poruke.poruke.empty());
    ASSERT_GT(f->Zkr_Id, 0);
    clsKomision k;
    k.Vidi(f->Zkr_Id);
    EXPECT_EQ(k.rsZJedno.value(s("Fl_Id")).toInt(), fizicko);
    EXPECT_TRUE(k.rsZJedno.value(s("Pl_Id")).isNull());
    EXPECT_EQ(k.rsZJedno.value(s("Zkr_Red_Br")).toInt(), 7);
    EXPECT_EQ(k.rsZJedno.value(s("Zkr_Kepo_Red_Br")).toInt(), 0);
    EXPECT_EQ(k.rsZJedno.value(s("Dobavljac")).toString(), s("Petrovic Ana"));
    // Opened again: the consignor's tag and the stored values.
    auto g = dijalog(1, f->Zkr_Id);
    EXPECT_EQ(tag(*g, "lblDobavljac"), s("FL") + QString::number(fizicko));
    EXPECT_EQ(tag(*g, "lblLag"), QString::number(komision));
    EXPECT_EQ(tekst(*g, "txtBrDok"), s("007/26"));
}

// The receipt needs the location and the consignor; pressed again it clears the receipt; a
// location set is cleared by its button. The KEPU button takes the book's next ordinal.
TEST_F(KomisionEkraniDb, PrijemnicaIKEPU) {
    auto f = dijalog();
    auto* dugme = deo<QAbstractButton>(*f, "cmdPrijemnica");
    dugme->click();
    EXPECT_FALSE(prikazani.contains(s("F_Zak_Izbor")));
    postaviTag(*f, "lblLag", QString::number(komision));
    dugme->click();
    EXPECT_FALSE(prikazani.contains(s("F_Zak_Izbor")));
    postaviTag(*f, "lblDobavljac", s("PL") + QString::number(komitent));
    dugme->click();
    EXPECT_TRUE(prikazani.contains(s("F_Zak_Izbor")));
    EXPECT_EQ(zakUlaz, std::make_pair(komision, komitent));
    postaviTag(*f, "lblPrijemnica", s("5"));
    prikazani.clear();
    dugme->click();
    EXPECT_EQ(tag(*f, "lblPrijemnica"), QString());
    EXPECT_FALSE(prikazani.contains(s("F_Zak_Izbor")));
    int pitanLager = -1;
    QDate pitanDan;
    dokumenti::registrujSledeciRedBrKEPU([&](int zlg, const QDate& d) {
        pitanLager = zlg;
        pitanDan = d;
        return 13;
    });
    deo<QAbstractButton>(*f, "cmdRedniBroj")->click();
    EXPECT_EQ(tekst(*f, "txtKepoRedBr"), s("13"));
    EXPECT_EQ(pitanLager, komision);
    EXPECT_EQ(pitanDan, QDate(2026, 1, 1));
    deo<QAbstractButton>(*f, "cmdZlg")->click();
    EXPECT_EQ(tag(*f, "lblLag"), QString());
}

// Cancelling the period at opening closes the register unseen; a period keeps the documents
// dated in it; a typed amount is stored as typed and the header's total follows, an ordinal
// leaves the header; the refill runs only on "Da".
TEST_F(KomisionEkraniDb, Registar) {
    {
        F_KR1_Lista f;
        f.Show();
        EXPECT_FALSE(f.isVisible());
        EXPECT_TRUE(prikazani.contains(s("Izb_Dana")));
    }
    const int a = roba(s("A"));
    const int zup = prijemKomisiona(dan(2026, 3, 1));
    linijaKomisiona(zup, a, 99.99, 120.5);
    odjava(a, 3.333, dan(2026, 5, 10));
    const int prvi = kr1(dan(2026, 2, 1));
    const int drugi = kr1(dan(2026, 6, 30));
    period = std::make_pair(QDate(2026, 6, 1), QDate());
    F_KR1_Lista f;
    f.Show();
    ASSERT_TRUE(f.isVisible());
    ASSERT_EQ(f.brojRedova(), 1);
    EXPECT_EQ(f.tekuciId(), drugi);
    (void)prvi;
    // "Ne" leaves the document without lines; "Da" computes them.
    poruke.odgovori = {modOpsti::IzlazNe};
    f.IzracunajStavke();
    EXPECT_EQ(id(s("SELECT COUNT(*) FROM Stv_Kr1")), 0);
    poruke.odgovori = {modOpsti::IzlazDa};
    f.IzracunajStavke();
    RecordSet& st = f.rsStavke();
    ASSERT_EQ(st.RecordCount(), 1);
    EXPECT_NEAR(st.value(s("Skr_Iznos_Isplate")).toDouble(), 333.27, 1e-9);
    // The amount typed: stored to the cent, the header's total follows.
    int kIznos = -1, kRbr = -1;
    for (int i = 0; i < f.opis().koloneStavki.size(); ++i) {
        if (f.opis().koloneStavki[i].polje == s("Skr_Iznos_Isplate")) kIznos = i;
        if (f.opis().koloneStavki[i].polje == s("Skr_Red_Br")) kRbr = i;
    }
    ASSERT_GE(kIznos, 0);
    st.setValue(s("Skr_Iznos_Isplate"), 330.104);
    f.IzmenaCelije(kIznos);
    EXPECT_NEAR(broj(s("SELECT Skr_Iznos_Isplate FROM Stv_Kr1")), 330.10, 1e-9);
    EXPECT_NEAR(f.vrednost(s("Iznos_Isplate")).toDouble(), 330.10, 1e-9);
    // An ordinal typed: stored, the header keeps what it showed.
    Sql::izvrsi(db(), s("UPDATE Stv_Kr1 SET Skr_Iznos_Isplate = 1.01"));
    f.rsStavke().setValue(s("Skr_Red_Br"), 4);
    f.rsStavke().setValue(s("Skr_Iznos_Isplate"), 1.01);
    f.IzmenaCelije(kRbr);
    EXPECT_EQ(id(s("SELECT Skr_Red_Br FROM Stv_Kr1")), 4);
    EXPECT_NEAR(f.vrednost(s("Iznos_Isplate")).toDouble(), 330.10, 1e-9);
    f.close();
}

// The printout: the number in the title, the KEPU ordinal (0 without one), the consignor's
// lines for a legal and a natural person and none without one, the value of the goods paid
// out, the totals with cents. Read back: three articles paid out 3.333 @ 99.99 (selling
// 120.50) and one returned 2.5 @ 12.34, each amount its quantity x price within a cent, the
// totals the sums of the printed rows, the Serbian number form, the days dd.MM.yyyy, nothing cut,
// the headings of two lines wrapped.
TEST_F(KomisionEkraniDb, Stampa) {
    const int zup = prijemKomisiona(dan(2026, 3, 1));
    for (const char* sifra : {"A", "B", "C"}) {
        const int r = roba(s(sifra));
        linijaKomisiona(zup, r, 99.99, 120.5);
        odjava(r, 3.333, dan(2026, 5, 10));
    }
    const int d = roba(s("D"));
    linijaKomisiona(zup, d, 10.01, 12.34);
    povrat(d, 2.5, dan(2026, 5, 12));
    const int mesto = id(s("INSERT INTO Mesta (MES_NAZIV) VALUES ('Čačak') RETURNING Mes_Id"));
    Sql::izvrsi(db(), s("UPDATE Pravna_Lica SET Mes_Id = :m WHERE Pl_Id = :p"),
                {{s("m"), mesto}, {s("p"), komitent}});
    Sql::izvrsi(db(), s("UPDATE Fizicka_Lica SET Mes_Id = :m"), {{s("m"), mesto}});
    const int sa =
        clsKomision().Dodaj(komitent, 0, komision, 0, 12, s("012/26"), dan(2026, 6, 30), 0, {});
    const int fl =
        clsKomision().Dodaj(0, fizicko, komision, 0, 13, s("013/26"), dan(2026, 6, 30), 21, {});
    const int bez =
        clsKomision().Dodaj(0, 0, komision, 0, 14, s("014/26"), dan(2026, 6, 30), 0, {});
    ASSERT_TRUE(clsKomision().IzracunajStavke(sa));
    struct Slucaj {
        int zkr;
        const char *naslov, *kepu, *komitent, *sediste, *vrednost;
    } const slucajevi[] = {
        {sa, "EVIDENCIJA ISPLAĆENE I VRAĆENE KOMISIONE ROBE br. 12", "Red. br. iz KEPU 0",
         "Komitent: Dobavljac", "Čačak", "1.204,88"},
        {fl, "EVIDENCIJA ISPLAĆENE I VRAĆENE KOMISIONE ROBE br. 13", "Red. br. iz KEPU 21",
         "Komitent: Petrovic Ana", "Br. LK. 123, Ulica 1, Čačak", "0,00"},
        {bez, "EVIDENCIJA ISPLAĆENE I VRAĆENE KOMISIONE ROBE br. 14", "Red. br. iz KEPU 0", "", "",
         "0,00"},
    };
    for (const Slucaj& sl : slucajevi) {
        SCOPED_TRACE(sl.naslov);
        const auto m = rptKomision::Slozi(sl.zkr);
        ASSERT_TRUE(m);
        // The header on the first page, the footer on the last.
        const auto t = [&](const char* ime) {
            for (int i = 0; i < m->brojStrana(); ++i)
                if (const report::Stavka* x = m->stranica(i)->prva(QLatin1String(ime)))
                    return x->tekst;
            return QString();
        };
        EXPECT_EQ(t("txtNaslov"), QString::fromUtf8(sl.naslov));
        EXPECT_EQ(t("txtRbrUKepu"), QLatin1String(sl.kepu));
        EXPECT_EQ(t("txtNazivKomitenta"), QString::fromUtf8(sl.komitent));
        EXPECT_EQ(t("txtSedisteKomitenta"), QString::fromUtf8(sl.sediste));
        EXPECT_EQ(t("txtDatum"), s("Datum: 30.06.2026"));
        EXPECT_EQ(t("txtProdVredIsplaceneRobe"), QLatin1String(sl.vrednost));
        EXPECT_EQ(t("lblObrazac"), s("Obrazac KR-1"));
    }
    const auto m = rptKomision::Slozi(sa);
    EXPECT_EQ(m->stranica(0)->prva(s("fldOpis"))->tekst, s("A : A"));
    const test::StraneIzgleda p(*m);
    const std::vector<double> isplata = p.Brojevi("fldIznosIsplate"),
                              povrat = p.Brojevi("fldKolicinaPovrata"),
                              vrednost = p.Brojevi("fldProdVred");
    const std::vector<std::pair<double, double>> isplaceno = {
        {3.333, 99.99}, {3.333, 99.99}, {3.333, 99.99}, {0, 10.01}};
    const std::vector<double> vraceno = {0, 0, 0, 2.5};
    ASSERT_EQ(isplata.size(), isplaceno.size());
    ASSERT_EQ(povrat.size(), vraceno.size());
    ASSERT_EQ(vrednost.size(), vraceno.size());
    double zbirIsplata = 0, zbirVrednosti = 0;
    for (std::size_t i = 0; i < isplata.size(); ++i) {
        EXPECT_NEAR(isplaceno[i].first * isplaceno[i].second, isplata[i], 0.0101) << i;
        EXPECT_EQ(povrat[i], vraceno[i]) << i;
        EXPECT_NEAR(povrat[i] * (i < 3 ? 120.5 : 12.34), vrednost[i], 0.0101) << i;
        zbirIsplata += isplata[i];
        zbirVrednosti += vrednost[i];
    }
    EXPECT_NEAR(p.Broj("fldSumIsplate"), zbirIsplata, 0.005);
    EXPECT_NEAR(p.Broj("fldSumProdVred"), zbirVrednosti, 0.005);
    EXPECT_NEAR(p.Broj("txtProdVredIsplaceneRobe"), 3 * 3.333 * 120.5, 0.0101);
    // The headings of two lines wrap inside their width, above the headings' rule.
    const auto strana = m->stranica(0);
    for (const char* n : {"lblRbrKR", "lblProdVred", "lblPotpis"}) {
        const report::Stavka* x = strana->prva(s(n));
        ASSERT_NE(x, nullptr) << n;
        EXPECT_TRUE(x->prelom) << n;
        EXPECT_LT(x->mesto.bottom(), strana->prva(s("linZaglavlje"))->linija.y1()) << n;
    }
    p.SamoSrpskiBrojevi();
    p.BezOdsecanja();
    p.BezPreklapanja();
    p.DatumNezavisanOdJezika(QDate(2026, 6, 30), QLocale(QLocale::German, QLocale::Germany));
}

}  // namespace
