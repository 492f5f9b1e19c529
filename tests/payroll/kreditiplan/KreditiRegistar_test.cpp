// The loan register "Krediti" and the loan under "KRE": the register's derived fields and its
// selection, the booking values, posting and unposting through a scheme of the test (one
// balanced voucher, a posted loan not deleted), the walks from the current row with their
// questions, the card's year, the instalments' key of the loans, and the loan dialog: a new
// loan goes on to "Rate" in change mode, the instalment grid's running principal and totals,
// the plan generated from the dialog by the count asked for, an edited cell written back, and
// the instalments of a loan opened for viewing only with the change right.
#include "tests/payroll/kreditiplan/Krediti.h"

#include "core/Izbori.h"
#include "core/prava/clsPravaPristupa.h"
#include "core/procesi/clsProcesi.h"
#include "data/Formatiranje.h"
#include "data/Shema.h"
#include "ledger/sheme/clsShemeKnjizenja.h"
#include "payroll/kreditiplan/F_Krediti_Det.h"
#include "payroll/kreditiplan/F_Krediti_List.h"
#include "payroll/kreditiplan/F_Krediti_Sel.h"
#include "payroll/kreditiplan/Kredit.h"
#include "stock/dokumenti/OpisDokumenta.h"
#include "tests/support/OdgovoriIzbora.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/DokumentKolone.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>

using namespace zorel;

namespace {

using test::danKredita;

class KreditiRegistarDb : public test::RateKreditaDb {
  protected:
    void SetUp() override {
        test::RateKreditaDb::SetUp();
        // The euro loan: 1,175.00 dinars at 117.5 (10.00 in currency), 11.00 stored.
        Sql::izvrsi(db(), s("UPDATE Krediti SET Kre_Vrednost = 1175, Kre_Vrednost_U_Devizi = 11 "
                            "WHERE Kom_Id = 1 AND Kre_Red_Br = 1"));
        // The dinar loan: 1,234.56 at rate 1.
        Sql::izvrsi(db(), s("UPDATE Krediti SET Kre_Vrednost = 1234.56, Kre_Kurs = 1 WHERE "
                            "Kom_Id = 1 AND Kre_Red_Br = 2"));
        dinarski = broj("SELECT Kre_Id FROM Krediti WHERE Kom_Id = 1 AND Kre_Red_Br = 2");
    }

    // "IZNOS" debited to 2040 and credited, on the partner, to 4140.
    void semaKredita() {
        const int dok = broj("SELECT Dok_Id FROM Dokument WHERE Dok_Oznaka = 'KRE'");
        ASSERT_GT(dok, 0);
        const int ke = broj(
            "SELECT Ke_Id FROM Knjizni_Elementi WHERE Dok_Id = :d AND Ke_Naziv = "
            "'IZNOS'",
            {{s("d"), dok}});
        ASSERT_GT(ke, 0);
        clsShemeKnjizenja sema;
        const int zh = sema.Dodaj(dok);
        ASSERT_GT(zh, 0);
        for (const auto& [konto, duguje] : {std::pair{"2040", true}, {"4140", false}}) {
            clsShemeKnjizenja::Stavka st;
            st.Kon_Id = broj(
                "INSERT INTO Konta (Kom_Id, Kon_Konto, Kon_Naziv) VALUES (1, :b, :b) "
                "RETURNING Kon_Id",
                {{s("b"), QLatin1String(konto)}});
            st.Ke_Id = ke;
            st.Sh_Dugovna = duguje;
            st.Sh_Potrazna = !duguje;
            st.Sh_Pl = !duguje;
            st.Sh_Predznak = s("+");
            ASSERT_GT(sema.DodajStavku(zh, st), 0);
        }
    }
    static int redKredita(F_Krediti_List& f, int kreId) {
        for (int r = 0; r < f.brojRedova(); ++r) {
            f.PostaviRed(r);
            if (f.vrednost(s("Kre_Id")).toInt() == kreId) return r;
        }
        return -1;
    }
    QStringList tekstovi() {
        QStringList l;
        for (const test::ZabelezenaPoruka& p : poruke.poruke) l << p.tekst;
        poruke.poruke.clear();
        return l;
    }

    int dinarski = 0;
};

// Dinars over the rate in currency (not the stored value), the paid sums, the user's name of
// either kind; the selection narrows the list as it is read; the card's year.
TEST_F(KreditiRegistarDb, PoljaISelekcija) {
    F_Krediti_List f;
    f.Show();
    ASSERT_EQ(f.brojRedova(), 2);
    f.PostaviRed(0);
    EXPECT_EQ(f.vrednost(s("Korisnik")).toString(), s("Korisnik doo"));
    EXPECT_NEAR(f.vrednost(s("Vrednost_Dev")).toDouble(), 10.00, 1e-9);
    EXPECT_NEAR(f.vrednost(s("Placeno")).toDouble(), 17625.00, 1e-9);
    EXPECT_NEAR(f.vrednost(s("Razlika")).toDouble(), 1175.00 - 17625.00, 1e-9);
    EXPECT_NEAR(f.vrednost(s("Razlika_Devize")).toDouble(), 10.00 - 150.00, 1e-9);
    f.PostaviRed(1);
    EXPECT_EQ(f.vrednost(s("Korisnik")).toString(), s("Petrovic Ana"));
    EXPECT_NEAR(f.vrednost(s("Razlika_Devize")).toDouble(), 1234.56, 1e-9);

    EXPECT_EQ(f.godinaKartice(), 0);
    const struct {
        const char* opis;
        int kreditor, fl;
        QDateTime od, doDana;
        int redova;
    } slucajevi[] = {
        {"kreditor", druga, 0, {}, {}, 1},
        {"fizicko lice", 0, osoba, {}, {}, 1},
        {"period", 0, 0, danKredita(2026, 1, 1), {}, 0},
        {"do dana", 0, 0, {}, danKredita(2025, 12, 31), 2},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        f.lngPlKreditorId = c.kreditor;
        f.lngFlKorisnikId = c.fl;
        f.dtOd = c.od;
        f.dtDo = c.doDana;
        f.Ucitaj();
        EXPECT_EQ(f.brojRedova(), c.redova);
    }
    EXPECT_EQ(f.godinaKartice(), 2025);
}

// The print's lines: one per condition set, numbered in their order; the legal-person user is
// not printed.
TEST_F(KreditiRegistarDb, LinijeStampe) {
    struct Registar : F_Krediti_List {
        using F_Krediti_List::Labele;
    };
    const struct {
        const char* opis;
        int kreditor, vrsta, pl, fl;
        QDateTime od, doDana;
        QStringList linije;
    } slucajevi[] = {
        {"fizicko lice", 0, 0, 0, osoba, {}, {}, {s("1 Radnik: Petrovic Ana")}},
        {"pravno lice", 0, 0, firma, 0, {}, {}, {}},
        {"sve",
         banka,
         1,
         firma,
         osoba,
         danKredita(2026, 1, 1),
         danKredita(2026, 12, 31),
         {s("1 Kreditor: Banka D'Or"), s("2 Vrsta kredita: Vrsta"), s("3 Radnik: Petrovic Ana"),
          s("4 Za razdoblje:  Od: 01.01.2026  Do: 31.12.2026")}},
        {"samo do",
         0,
         0,
         0,
         0,
         {},
         danKredita(2026, 12, 31),
         {s("1 Za razdoblje:   Do: 31.12.2026")}},
    };
    Registar f;
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        f.lngPlKreditorId = c.kreditor;
        f.strPLKreditor = s("Banka D'Or");
        f.lngVkrId = c.vrsta;
        f.strVkr = s("Vrsta");
        f.lngPlKorisnikId = c.pl;
        f.strPlKorisnik = s("Korisnik doo");
        f.lngFlKorisnikId = c.fl;
        f.strFlKorisnik = s("Petrovic Ana");
        f.dtOd = c.od;
        f.dtDo = c.doDana;
        QStringList linije;
        for (RecordSet l = f.Labele(); l.IsOpen() && !l.Eof(); l.MoveNext())
            linije << l.value(s("Rbr")).toString() + QLatin1Char(' ') +
                          l.value(s("Labela")).toString() + QLatin1Char(' ') +
                          l.value(s("Tekst")).toString();
        EXPECT_EQ(linije, c.linije);
    }
}

// The presets come back as they were; "Poništi uslov" empties every condition and both dates.
TEST_F(KreditiRegistarDb, SelekcijaKredita) {
    F_Krediti_Sel sel;
    sel.lngPlKreditorId = banka;
    sel.strPLKreditor = s("Banka D'Or");
    sel.lngFlKorisnikId = osoba;
    sel.strFlKorisnik = s("Petrovic Ana");
    sel.dtOd = danKredita(2026, 1, 1);
    sel.Ucitaj();
    sel.cmdSelektuj_Click();
    EXPECT_TRUE(sel.blnSelektovati);
    EXPECT_EQ(sel.lngPlKreditorId, banka);
    EXPECT_EQ(sel.strPLKreditor, s("Banka D'Or"));
    EXPECT_EQ(sel.lngFlKorisnikId, osoba);
    EXPECT_EQ(sel.lngVkrId, 0);
    EXPECT_EQ(sel.dtOd, danKredita(2026, 1, 1));
    EXPECT_FALSE(sel.dtDo.isValid());
    sel.cmdSve_Click();
    sel.cmdSelektuj_Click();
    EXPECT_EQ(sel.lngPlKreditorId, 0);
    EXPECT_EQ(sel.lngFlKorisnikId, 0);
    EXPECT_FALSE(sel.dtOd.isValid());
}

// One row "IZNOS" of the value to the cent, on the creditor and the natural-person user.
TEST_F(KreditiRegistarDb, KnjizneVrednosti) {
    Sql::izvrsi(db(), s("UPDATE Krediti SET Kre_Vrednost = 1234.5649 WHERE Kre_Id = :k"),
                {{s("k"), dinarski}});
    const dokumenti::OpisDokumenta* o = dokumenti::nadji(s("KRE"));
    ASSERT_NE(o, nullptr);
    ASSERT_TRUE(o->knjizneVrednosti);
    ASSERT_TRUE(o->ciljUplate);
    EXPECT_EQ(o->ciljUplate->oznaka, s("Kre"));
    const dokumenti::VrednostiDokumenta v = o->knjizneVrednosti(db(), dinarski);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].element, s("IZNOS"));
    EXPECT_DOUBLE_EQ(v[0].vrednost, 1234.56);
    EXPECT_EQ(v[0].plId, druga);
    EXPECT_EQ(v[0].flId, osoba);
    EXPECT_TRUE(o->knjizneVrednosti(db(), 0).empty());
}

// Posted from the register into one balanced voucher; posted twice, deleted or unposted when
// not posted it is refused; unposting takes the voucher.
TEST_F(KreditiRegistarDb, KnjizenjeIRasknjizavanje) {
    ASSERT_NO_FATAL_FAILURE(semaKredita());
    F_Krediti_List f;
    f.Show();
    ASSERT_GE(redKredita(f, dinarski), 0);
    tekstovi();
    f.Rasknjizi();
    EXPECT_EQ(tekstovi(), QStringList{s("Dokument nije proknji`en")});
    f.Proknjizi();
    EXPECT_TRUE(f.vrednost(s("Kre_Proknjizeno_Fin")).toBool());
    const int zkn = broj("SELECT MAX(Zkn_Id) FROM Zag_Kn");
    ASSERT_GT(zkn, 0);
    RecordSet st = Sql::upit(db(),
                             s("SELECT k.Kon_Konto, s.Skn_Duguje, s.Skn_Potrazuje, s.Pl_Id FROM "
                               "Stv_Kn s JOIN Konta k ON k.Kon_Id = s.Kon_Id WHERE s.Zkn_Id = :z "
                               "ORDER BY k.Kon_Konto"),
                             {{s("z"), zkn}});
    QStringList knjizeno;
    for (; !st.Eof(); st.MoveNext())
        knjizeno << s("%1 %2 %3 %4")
                        .arg(st.value(0).toString())
                        .arg(st.value(1).toDouble())
                        .arg(st.value(2).toDouble())
                        .arg(st.value(3).toInt() == druga ? s("kreditor") : s("-"));
    EXPECT_EQ(knjizeno, (QStringList{s("2040 1234.56 0 -"), s("4140 0 1234.56 kreditor")}));

    tekstovi();
    f.Proknjizi();
    EXPECT_EQ(tekstovi(), QStringList{s("Dokument je ve} proknji`en")});
    poruke.odgovori = {modOpsti::IzlazDa};
    f.Komanda(s("Brisi"));
    EXPECT_EQ(tekstovi(), QStringList{s("Dokument je ve} proknji`en")});
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Krediti WHERE Kre_Id = :k", {{s("k"), dinarski}}), 1);

    f.Rasknjizi();
    EXPECT_FALSE(f.vrednost(s("Kre_Proknjizeno_Fin")).toBool());
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Zag_Kn"), 0);
}

// The walks ask from the current row to the last, each question with the loan's ordinal;
// "Odustajem" ends them, "Ne" passes; then the list stands on its first row.
TEST_F(KreditiRegistarDb, SetnjaOdTekucegReda) {
    for (int r = 3; r <= 10; ++r) kredit(1, r, dinar, druga, 0, osoba, "S");
    F_Krediti_List f;
    f.Show();
    ASSERT_EQ(f.brojRedova(), 10);
    const auto pitanja = [&](const char* pocetak) {
        QStringList l;
        for (const test::ZabelezenaPoruka& p : poruke.poruke) {
            EXPECT_EQ(p.naslov, s("Knji`enje kredita"));
            l << p.tekst.mid(QString::fromUtf8(pocetak).size());
        }
        poruke.poruke.clear();
        return l;
    };
    f.PostaviRed(4);
    poruke.odgovori = std::deque<int>(6, modOpsti::IzlazNe);
    f.ProknjiziSve();
    EXPECT_EQ(pitanja("@elite li proknji`iti kredit br. "),
              (QStringList{s("5"), s("6"), s("7"), s("8"), s("9"), s("10")}));
    EXPECT_EQ(f.tekuciRed(), 0);
    f.PostaviRed(7);
    poruke.odgovori = {modOpsti::IzlazNe, modOpsti::IzlazOdustajem};
    f.RasknjiziSve();
    EXPECT_EQ(pitanja("@elite li rasknji`iti kredit br. "), (QStringList{s("8"), s("9")}));
    EXPECT_EQ(f.tekuciRed(), 0);
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Krediti WHERE Kre_Proknjizeno_Fin <> 0"), 0);
}

// An instalment names an existing loan or none.
TEST_F(KreditiRegistarDb, RataUpucujeNaKredit) {
    EXPECT_ANY_THROW(
        Sql::izvrsi(db(), s("INSERT INTO Rate (Kre_Id, Rata_Red_Br) VALUES (99999, 1)")));
    EXPECT_NO_THROW(Sql::izvrsi(db(), s("INSERT INTO Rate (Zim_Id, Kre_Id) VALUES (NULL, NULL)")));
}

// The step that made Kre_Id a key, run again on a database of the version before it, keeps
// every instalment with its id, and new ones are numbered past them.
TEST_F(KreditiRegistarDb, NadogradnjaRataCuvaRedove) {
    const int redova = broj("SELECT COUNT(*) FROM Rate");
    const int najveci = broj("SELECT MAX(Rata_Id) FROM Rate");
    ASSERT_GT(redova, 0);
    Sql::izvrsi(db(), s("DROP INDEX IX_Uplate_Kre"));
    Sql::izvrsi(db(), s("UPDATE Sema_Verzija SET Sv_Verzija = 1 WHERE Sv_Modul = "
                        "'payroll.kreditiplan'"));
    Shema::primeni(db());
    EXPECT_EQ(Shema::verzija(db(), s("payroll.kreditiplan")), 2);
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Rate"), redova);
    EXPECT_EQ(broj("SELECT MAX(Rata_Id) FROM Rate"), najveci);
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Uplate u JOIN Rate r ON r.Rata_Id = u.Rata_Id"), 2);
    EXPECT_GT(rata(dinarski, 9, danKredita(2026, 9, 30), 1.25, 0), najveci);
    EXPECT_ANY_THROW(
        Sql::izvrsi(db(), s("INSERT INTO Rate (Kre_Id, Rata_Red_Br) VALUES (99999, 1)")));
}

// A new loan saved goes on in change mode on "Rate"; the grid runs the principal down from the
// value in currency and totals the interest; an added instalment is empty and "Briši ratu"
// takes the current one.
TEST_F(KreditiRegistarDb, DijalogKredita) {
    F_Krediti_Det d;
    d.EditMod = 2;
    d.Ucitaj();
    auto* tab = d.findChild<QTabWidget*>(s("SSTab1"));
    ASSERT_NE(tab, nullptr);
    EXPECT_FALSE(tab->isTabVisible(1));
    const auto tekst = [&](const char* ime, const QString& t) {
        auto* e = d.findChild<QLineEdit*>(QLatin1String(ime));
        ASSERT_NE(e, nullptr) << ime;
        e->setText(t);
    };
    const auto izbor = [&](const char* kolona, int id, const char* naziv) {
        forma::prikaziIzbor(d, kKredit, kolona, id, s(naziv));
    };
    izbor("Pl_Id_Kreditor", banka, "Banka");
    izbor("Vkr_Id", broj("SELECT MIN(Vkr_Id) FROM Vrste_Kredita"), "Vrsta");
    izbor("Val_Id", evro, "Euro");
    // The natural-person user's field is the dialog's own (its name made of two).
    forma::prikaziIzbor(d, kKredit, "Fl_Id_Korisnik", osoba, s("Petrovic Ana"));
    tekst("txtKurs", s("117.5"));
    tekst("txtVrednost", s("1175"));
    tekst("txtVrednostUDevizi", QString());
    d.cmdSnimi_Click();
    ASSERT_GT(d.Kre_Id, 0) << tekstovi().join(s(" | ")).toStdString();
    EXPECT_EQ(d.EditMod, 1);
    EXPECT_EQ(tab->currentIndex(), 1);
    EXPECT_TRUE(tab->isTabVisible(1));
    // A euro loan's grid has no dinar columns.
    EXPECT_TRUE(d.grdRate()->isColumnHidden(d.rate().indeksPolja(s("Rata_Iznos"))));
    EXPECT_TRUE(d.grdRate()->isColumnHidden(d.rate().indeksPolja(s("Placeno"))));
    EXPECT_NEAR(Sql::skalar(db(), s("SELECT Kre_Vrednost_U_Devizi FROM Krediti WHERE Kre_Id = :k"),
                            {{s("k"), d.Kre_Id}})
                    .toDouble(),
                10.00, 1e-9);

    rata(d.Kre_Id, 1, danKredita(2026, 7, 31), 0, 5.00);
    clsRata().Dodaj(0, 0, 0, d.Kre_Id, 2, danKredita(2026, 8, 31), 0, 5.25, 0, 0.25, {});
    d.cmdDodaj_Click();
    const RecordSet& r = d.rate();
    ASSERT_EQ(r.RecordCount(), 3);
    RecordSet c = r.Clone();
    c.MoveFirst();
    EXPECT_EQ(c.value(s("Rata_Red_Br")).toInt(), 0);  // today's, the added one
    EXPECT_NEAR(c.value(s("Glavnica")).toDouble(), 10.00, 1e-9);
    c.MoveNext();
    EXPECT_NEAR(c.value(s("Glavnica")).toDouble(), 10.00, 1e-9);
    c.MoveNext();
    EXPECT_NEAR(c.value(s("Glavnica")).toDouble(), 5.00, 1e-9);
    EXPECT_NEAR(c.value(s("Iznos_Rate_U_Devizi")).toDouble(), 5.00, 1e-9);
    EXPECT_EQ(d.kamata(), formatiranje::Formatiraj(0.25, s("##,##0.0000")));
    EXPECT_EQ(d.ukupno(), formatiranje::Formatiraj(10.25, s("##,##0.0000")));
    d.cmdBrisi_Click();
    EXPECT_EQ(d.rate().RecordCount(), 2);
}

// The count asked for with "Broj rata: " on the saved loan's value and rates and the screen's
// date, grace and period: 1,234.56 at 14.3 % monthly from 31 January 2025; no plan for 0, a
// negative count or a cancelled question. A dinar loan's grid shows its dinar columns.
TEST_F(KreditiRegistarDb, GenerisanjeIzDijaloga) {
    Sql::izvrsi(db(),
                s("UPDATE Krediti SET Kre_Kamatna_Stopa = 14.3, Kre_Datum = :d, "
                  "Kre_Period_Rate = 1 WHERE Kre_Id = :k"),
                {{s("d"), danKredita(2025, 1, 31)}, {s("k"), dinarski}});
    F_Krediti_Det d;
    d.EditMod = 1;
    d.Kre_Id = dinarski;
    d.Ucitaj();
    ASSERT_EQ(d.rate().RecordCount(), 1);
    const int iznos = d.rate().indeksPolja(s("Rata_Iznos"));
    EXPECT_FALSE(d.grdRate()->isColumnHidden(iznos));
    test::OdgovoriIzbora odgovori;
    QString labela;
    const auto odgovor = [&](double n, bool potvrdi) {
        return [&labela, n, potvrdi](QObject*) {
            izbori::Broj& b = izbori::broj();
            labela = b.strLabela;
            b.dblBroj = n;
            b.Izbor = potvrdi;
        };
    };
    odgovori.izbori[s("Izb_Broj")] = {odgovor(0, true), odgovor(-2, true), odgovor(3, false),
                                      odgovor(2.5, true)};
    for (int i = 0; i < 4; ++i) d.cmdAlat_Click();
    EXPECT_EQ(labela, s("Broj rata: "));
    clsRata r;
    r.Izlistaj(0, 0, 0, dinarski);
    ASSERT_EQ(r.rsLista.RecordCount(), 3);  // 2.5 rounds to 2, beside the one there was
    odgovori.izbori[s("Izb_Broj")] = {odgovor(3, true)};
    Sql::izvrsi(db(), s("DELETE FROM Rate WHERE Kre_Id = :k"), {{s("k"), dinarski}});
    d.cmdAlat_Click();
    r.Izlistaj(0, 0, 0, dinarski);
    ASSERT_EQ(r.rsLista.RecordCount(), 3);
    const struct {
        QDate rok;
        double kamata, ukupno;
    } plan[] = {{QDate(2025, 1, 31), 0, 411.52},
                {QDate(2025, 2, 28), 9.15, 420.67},
                {QDate(2025, 3, 31), 5.07, 416.59}};
    r.rsLista.MoveFirst();
    for (const auto& p : plan) {
        SCOPED_TRACE(p.rok.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(r.rsLista.value(s("Rata_Datum")).toDateTime().date(), p.rok);
        EXPECT_NEAR(r.rsLista.value(s("Rata_Kamata")).toDouble(), p.kamata, 1e-9);
        EXPECT_NEAR(r.rsLista.value(s("Rata_Iznos")).toDouble(), p.ukupno, 1e-9);
        EXPECT_EQ(r.rsLista.value(s("Rata_Iznos_U_Devizi")).toDouble(), 0.0);
        r.rsLista.MoveNext();
    }
    EXPECT_EQ(d.rate().RecordCount(), 3);
}

// A committed cell writes its row back and the grid is read again; in a loan opened for
// viewing, the instalments change only with the change right of the process.
TEST_F(KreditiRegistarDb, RateUPregleduPoPravu) {
    const auto iznosRate = [&] {
        return Sql::skalar(db(), s("SELECT Rata_Iznos FROM Rate WHERE Rata_Id = :r"),
                           {{s("r"), dinarska}})
            .toDouble();
    };
    {
        F_Krediti_Det d;
        d.EditMod = 1;
        d.Kre_Id = dinarski;
        d.Ucitaj();
        auto* model = qobject_cast<RecordSetModel*>(d.grdRate()->model());
        ASSERT_TRUE(model);
        model->setData(model->index(0, d.rate().indeksPolja(s("Rata_Iznos"))), 333.27,
                       Qt::EditRole);
        EXPECT_NEAR(iznosRate(), 333.27, 1e-9);
        EXPECT_EQ(d.rate().RecordCount(), 1);
    }
    PravaSesije::Ponisti();
    PodaciProcesa proces;
    proces.naziv = proces.sistemskoIme = s("Krediti");
    proces.metod = s("Show");
    proces.rbrMeni = 1;
    const int procId = clsProcesi().Dodaj(proces);
    clsPravaPristupa prava;
    const int ppId = prava.Dodaj(procId, 1, 0);  // the role of the signed-in Admin
    sesija().lngProcId = procId;
    for (const bool izmeni : {false, true}) {
        SCOPED_TRACE(izmeni ? "change right" : "view right");
        ASSERT_TRUE(
            prava.Izmeni(ppId, PravaProcesa{.lista = true, .izmeni = izmeni, .vidi = true}));
        PravaSesije::Ponisti();
        F_Krediti_Det d;
        d.EditMod = 0;
        d.Kre_Id = dinarski;
        d.Ucitaj();
        tekstovi();
        auto* model = qobject_cast<RecordSetModel*>(d.grdRate()->model());
        ASSERT_TRUE(model);
        model->setData(model->index(0, d.rate().indeksPolja(s("Rata_Iznos"))), 12.5, Qt::EditRole);
        d.cmdDodaj_Click();
        EXPECT_EQ(broj("SELECT COUNT(*) FROM Rate WHERE Kre_Id = :k", {{s("k"), dinarski}}),
                  izmeni ? 2 : 1);
        EXPECT_NEAR(iznosRate(), izmeni ? 12.5 : 333.27, 1e-9);
        const QStringList poruke = tekstovi();
        EXPECT_EQ(poruke.size(), izmeni ? 0 : 2);
        for (const QString& p : poruke) EXPECT_EQ(p, s("Nemate pravo na ovu opciju!"));
    }
    sesija().lngProcId = 0;
    PravaSesije::Ponisti();
}

}  // namespace
