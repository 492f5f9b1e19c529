// The payroll run register and the run under "OP": the booking values of a run of two salaries
// (each row to the cent, the gross fixed, its parts' rounding on the largest), posting and
// unposting through a scheme of the test (one balanced voucher, the flag only with it), an engine
// that makes no voucher leaving the run unposted, the warnings and the silent refusals of a
// posted run, an add into an empty register reading the list, the commands of an empty register,
// the salaries opened with part of their selection cleared and the totals read again after,
// and the run's name for the order screens.
#include "core/modDatumi.h"
#include "core/modMetod.h"
#include "ledger/sheme/clsShemeKnjizenja.h"
#include "payroll/obracuni/F_Obracuni_Plata_List.h"
#include "payroll/obracuni/KnjizenjeObracuna.h"
#include "payroll/plate/F_Plate_List.h"
#include "stock/dokumenti/OpisDokumenta.h"
#include "tests/payroll/plate/Plate.h"
#include "tests/support/OdgovoriIzbora.h"
#include "ui/report/Izv_Opsti.h"

#include <QApplication>
#include <algorithm>
#include <map>

using namespace zorel;

namespace {

#define S QStringLiteral

class RegistarObracunaDb : public test::PlateDb {
  protected:
    // Two salaries: gross 50,000.00 and 37,654.32 (87,654.32), net 63,948.765, tax 6,262.345,
    // employee contributions 17,443.21, employer contributions 13,937.595, and 3.333 hours of
    // time work at 99.99.
    void dvePlate(int opId) {
        const int a = plata(opId, radnik("Ilić", QDate(2020, 1, 1)));
        const int b = plata(opId, radnik("Perić", QDate(2020, 1, 1)));
        const std::pair<const char*, std::pair<double, double>> iznosi[] = {
            {"UKUPNA_BRUTO_ZARADA", {50000.00, 37654.32}},
            {"UKUPNA_NETO_ZARADA", {36500.005, 27448.76}},
            {"RADNIK_POREZ", {3549.995, 2712.35}},
            {"RADNIK_PIO", {7000.00, 5271.60}},
            {"RADNIK_ZDRAVSTVO", {2575.00, 1939.20}},
            {"RADNIK_NEZAPOSLENI", {375.00, 282.41}},
            {"POSLODAVAC_PIO", {5000.555, 3765.43}},
            {"POSLODAVAC_ZDRAVSTVO", {2575.00, 1939.20}},
            {"POSLODAVAC_NEZAPOSLENI", {375.00, 282.41}},
        };
        for (const auto& [kod, par] : iznosi) {
            element(a, kod, par.first);
            element(b, kod, par.second);
        }
        element(a, "PO_VREMENU", 3.333 * 99.99, 3.333);
    }
    // The five summary rows: gross debited to 5200, the employer's contributions to 5210; the
    // net, the tax and the two contributions credited.
    void semaObracuna() {
        const int dok = id("SELECT Dok_Id FROM Dokument WHERE Dok_Oznaka = 'OP'");
        ASSERT_GT(dok, 0);
        clsShemeKnjizenja sema;
        const int zh = sema.Dodaj(dok);
        ASSERT_GT(zh, 0);
        const std::tuple<const char*, const char*, bool> linije[] = {
            {"BRUTO", "5200", true},
            {"NETO", "4500", false},
            {"POREZ", "4510", false},
            {"DOPRINOSI - ZAPOSLENI", "4520", false},
            {"DOPRINOSI - POSLODAVAC", "5210", true},
            {"DOPRINOSI - POSLODAVAC", "4530", false},
        };
        for (const auto& [element, konto, duguje] : linije) {
            clsShemeKnjizenja::Stavka st;
            st.Kon_Id = id("SELECT Kon_Id FROM Konta WHERE Kom_Id = 1 AND Kon_Konto = :b",
                           {{S("b"), QLatin1String(konto)}});
            if (st.Kon_Id == 0)
                st.Kon_Id =
                    id("INSERT INTO Konta (Kom_Id, Kon_Konto, Kon_Naziv) VALUES (1, :b, "
                       ":b) RETURNING Kon_Id",
                       {{S("b"), QLatin1String(konto)}});
            st.Ke_Id = id("SELECT Ke_Id FROM Knjizni_Elementi WHERE Dok_Id = :d AND Ke_Naziv = :e",
                          {{S("d"), dok}, {S("e"), QLatin1String(element)}});
            ASSERT_GT(st.Ke_Id, 0) << element;
            st.Sh_Dugovna = duguje;
            st.Sh_Potrazna = !duguje;
            st.Sh_Predznak = S("+");
            ASSERT_GT(sema.DodajStavku(zh, st), 0);
        }
    }
    bool proknjizen(int opId) {
        return vrednost("SELECT Op_Proknjizen_Fin FROM Obracuni_Plata WHERE Op_Id = :o",
                        {{S("o"), opId}})
                   .toInt() != 0;
    }
    QStringList tekstovi() {
        QStringList l;
        for (const test::ZabelezenaPoruka& p : poruke.poruke) l << p.naslov + S(": ") + p.tekst;
        poruke.poruke.clear();
        return l;
    }
};

// One row per element code with the salaries' values each to the cent, then the five names made
// salary by salary: the net is what the two workers are paid (36,500.00 + 27,448.76, where the
// run's unrounded total 63,948.765 would give 63,948.77 with the rounding moved into it).
TEST_F(RegistarObracunaDb, KnjizneVrednostiDvePlate) {
    const int op = obracun(QDate(2026, 3, 1));
    dvePlate(op);
    const dokumenti::OpisDokumenta* o = dokumenti::nadji(S("OP"));
    ASSERT_NE(o, nullptr);
    ASSERT_TRUE(o->knjizneVrednosti);
    std::map<QString, double> v;
    for (const dokumenti::KnjiznaVrednost& r : o->knjizneVrednosti(db(), op)) {
        EXPECT_EQ(v.count(r.element), 0u) << r.element.toStdString();
        v[r.element] = r.vrednost;
    }
    const std::map<QString, double> ocekivano{
        {S("UKUPNA_BRUTO_ZARADA"), 87654.32},
        {S("UKUPNA_NETO_ZARADA"), 63948.76},
        {S("RADNIK_POREZ"), 6262.35},
        {S("RADNIK_PIO"), 12271.60},
        {S("RADNIK_ZDRAVSTVO"), 4514.20},
        {S("RADNIK_NEZAPOSLENI"), 657.41},
        {S("POSLODAVAC_PIO"), 8765.99},
        {S("POSLODAVAC_ZDRAVSTVO"), 4514.20},
        {S("POSLODAVAC_NEZAPOSLENI"), 657.41},
        {S("PO_VREMENU"), 333.27},
        {S("BRUTO"), 87654.32},
        {S("NETO"), 63948.76},
        {S("POREZ"), 6262.35},
        {S("DOPRINOSI - ZAPOSLENI"), 17443.21},
        {S("DOPRINOSI - POSLODAVAC"), 13937.60},
    };
    ASSERT_EQ(v.size(), ocekivano.size());
    for (const auto& [element, iznos] : ocekivano) {
        ASSERT_EQ(v.count(element), 1u) << element.toStdString();
        EXPECT_NEAR(v[element], iznos, 1e-9) << element.toStdString();
    }
    EXPECT_NEAR(v[S("NETO")] + v[S("POREZ")] + v[S("DOPRINOSI - ZAPOSLENI")], v[S("BRUTO")], 1e-9);
    EXPECT_TRUE(o->knjizneVrednosti(db(), obracun(QDate(2026, 4, 1))).empty());

    // The rounding's share alone moves, never into the net: a gap the figures themselves leave
    // stays; the cent rounding takes goes to the larger of the tax and the contributions.
    const struct {
        payroll::ZbiroviObracuna ulaz;
        double neto, porez, doprinosi;
    } slucajevi[] = {{{1000.00, 700.005, 99.995, 150.00, 0}, 700.00, 100.00, 150.00},
                     {{1000.00, 700.004, 99.993, 200.003, 0}, 700.00, 99.99, 200.01},
                     {{1000.00, 700.004, 200.003, 99.993, 0}, 700.00, 200.01, 99.99}};
    for (const auto& c : slucajevi) {
        const payroll::ZbiroviObracuna z = payroll::ZaokruziZbiroveObracuna(c.ulaz);
        EXPECT_NEAR(z.neto, c.neto, 1e-9) << c.ulaz.neto;
        EXPECT_NEAR(z.porez, c.porez, 1e-9) << c.ulaz.neto;
        EXPECT_NEAR(z.doprinosiZaposleni, c.doprinosi, 1e-9) << c.ulaz.neto;
    }
}

// Posted into one balanced voucher with the run's ordinal and date; posted again warns, deleted
// or posted to the ledger again does nothing; unposting takes the voucher and the flag.
TEST_F(RegistarObracunaDb, KnjizenjeIRasknjizavanje) {
    ASSERT_NO_FATAL_FAILURE(semaObracuna());
    const int op = obracun(QDate(2026, 3, 1));
    dvePlate(op);
    F_Obracuni_Plata_List f;
    f.Show();
    ASSERT_EQ(f.brojRedova(), 1);
    EXPECT_NEAR(f.vrednost(S("Bruto")).toDouble(), 87654.32, 1e-9);
    tekstovi();
    f.Rasknjizi();
    EXPECT_EQ(tekstovi(), QStringList{S("Obra~un zarada: Dokument nije proknji`en")});
    poruke.odgovori = {modOpsti::IzlazNe};
    f.Proknjizi();
    EXPECT_TRUE(proknjizen(op));
    EXPECT_TRUE(f.vrednost(S("Op_Proknjizen_Fin")).toBool());
    const int zkn = id("SELECT MAX(Zkn_Id) FROM Zag_Kn");
    ASSERT_GT(zkn, 0);
    RecordSet st = Sql::upit(db(),
                             S("SELECT k.Kon_Konto, SUM(s.Skn_Duguje), SUM(s.Skn_Potrazuje) FROM "
                               "Stv_Kn s JOIN Konta k ON k.Kon_Id = s.Kon_Id WHERE s.Zkn_Id = :z "
                               "GROUP BY k.Kon_Konto ORDER BY k.Kon_Konto"),
                             {{S("z"), zkn}});
    QStringList knjizeno;
    for (; !st.Eof(); st.MoveNext())
        knjizeno << S("%1 %2 %3")
                        .arg(st.value(0).toString())
                        .arg(st.value(1).toDouble(), 0, 'f', 2)
                        .arg(st.value(2).toDouble(), 0, 'f', 2);
    EXPECT_EQ(knjizeno, (QStringList{S("4500 0.00 63948.76"), S("4510 0.00 6262.35"),
                                     S("4520 0.00 17443.21"), S("4530 0.00 13937.60"),
                                     S("5200 87654.32 0.00"), S("5210 13937.60 0.00")}));

    tekstovi();
    f.Proknjizi();
    EXPECT_EQ(tekstovi(), QStringList{S("Obra~un plata: Dokument je ve} proknji`en")});
    test::OdgovoriIzbora izbori;
    f.Komanda(S("Brisi"));
    f.ProknjiziUFinansijsko();
    EXPECT_TRUE(tekstovi().isEmpty());
    EXPECT_TRUE(izbori.prikazane.empty());
    EXPECT_EQ(id("SELECT COUNT(*) FROM Obracuni_Plata"), 1);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zag_Kn"), 1);

    f.Rasknjizi();
    EXPECT_FALSE(proknjizen(op));
    EXPECT_FALSE(f.vrednost(S("Op_Proknjizen_Fin")).toBool());
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zag_Kn"), 0);
}

// Without a scheme the engine makes no voucher: "Proknjizi u finansijsko" leaves the run
// unposted (no flag of its own) and opens the header dialog in change mode.
TEST_F(RegistarObracunaDb, BezSemeObracunOstajeNeproknjizen) {
    const int op = obracun(QDate(2026, 3, 1));
    dvePlate(op);
    F_Obracuni_Plata_List f;
    f.Show();
    test::OdgovoriIzbora izbori;
    int editMod = -1;
    izbori.izbori[S("F_Obracuni_Plata_Det")] = {
        [&](QObject* d) { editMod = d->property("EditMod").toInt(); }};
    tekstovi();
    f.ProknjiziUFinansijsko();
    EXPECT_EQ(tekstovi(), QStringList{S("Knji`enje: [ema knji`enja nije definisana.")});
    EXPECT_FALSE(proknjizen(op));
    EXPECT_FALSE(f.vrednost(S("Op_Proknjizen_Fin")).toBool());
    EXPECT_EQ(izbori.prikazane, std::vector<QString>{S("F_Obracuni_Plata_Det")});
    EXPECT_EQ(editMod, 1);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zag_Kn"), 0);
}

// An empty register: every command of a run does nothing; add reads the whole list again.
TEST_F(RegistarObracunaDb, PrazanRegistar) {
    F_Obracuni_Plata_List f;
    f.Show();
    ASSERT_EQ(f.brojRedova(), 0);
    test::OdgovoriIzbora izbori;
    f.Komanda(S("Izmeni"));
    f.Komanda(S("Vidi"));
    f.Komanda(S("Brisi"));
    f.Proknjizi();
    f.Rasknjizi();
    f.ProknjiziUFinansijsko();
    f.Plate();
    f.ZbirniObracun();
    f.Obrazac("Odstampaj_OD_1");
    f.Virmani("F_Virmani_Doprinosi", true);
    EXPECT_TRUE(izbori.prikazane.empty());
    EXPECT_TRUE(tekstovi().isEmpty());

    int novi = 0;
    izbori.izbori[S("F_Obracuni_Plata_Det")] = {[&](QObject* d) {
        EXPECT_EQ(d->property("EditMod").toInt(), 2);
        novi = obracun(QDate(2026, 3, 1));
        obracun(QDate(2026, 4, 1));
        d->setProperty("Op_Id", novi);
    }};
    f.Komanda(S("Dodaj"));
    ASSERT_EQ(f.brojRedova(), 2);
    f.PostaviRed(0);
    EXPECT_EQ(f.vrednost(S("Op_Id")).toInt(), novi);
    EXPECT_EQ(f.vrednost(S("Mesec")).toString(), modDatumi::NazivMeseca(3) + S(" 2026"));
}

// "Plate": the shared salary register on the run, its unit, workplace and degree cleared and
// its bank and payment mode kept; the run's totals read again after; the order screens' name.
TEST_F(RegistarObracunaDb, PlateIVirmani) {
    const int op = obracun(QDate(2026, 3, 1));
    F_Obracuni_Plata_List f;
    f.Show();
    auto* plate = qobject_cast<F_Plate_List*>(modMetod::DajObjekat(S("F_Plate_List")));
    ASSERT_NE(plate, nullptr);
    plate->selekcija.lngOjId = 3;
    plate->selekcija.lngRmId = 4;
    plate->selekcija.lngSssId = 5;
    plate->selekcija.strSSS = S("VSS");
    plate->selekcija.lngBankId = 6;
    plate->selekcija.strIsplata = S("TR");
    Sql::izvrsi(db(), S("UPDATE Obracuni_Plata SET Op_Proknjizen_Fin = -1 WHERE Op_Id = :o"),
                {{S("o"), op}});
    f.Ucitaj();
    test::OdgovoriIzbora izbori;
    izbori.izbori[S("F_Plate_List")] = {[&](QObject* o) {
        auto* p = qobject_cast<F_Plate_List*>(o);
        EXPECT_EQ(p->lngOpId, op);
        EXPECT_TRUE(p->blnProknjizen);
        EXPECT_EQ(p->selekcija.lngOjId + p->selekcija.lngRmId + p->selekcija.lngSssId, 0);
        EXPECT_TRUE(p->selekcija.strSSS.isEmpty());
        EXPECT_EQ(p->selekcija.lngBankId, 6);
        EXPECT_EQ(p->selekcija.strIsplata, S("TR"));
        element(plata(op, radnik("Perić", QDate(2020, 1, 1))), "UKUPNA_BRUTO_ZARADA", 1234.56);
    }};
    f.Plate();
    EXPECT_EQ(izbori.prikazane, std::vector<QString>{S("F_Plate_List")});
    EXPECT_NEAR(f.vrednost(S("Bruto")).toDouble(), 1234.56, 1e-9);

    QString naziv;
    int opId = 0;
    izbori.izbori[S("F_Virmani_Doprinosi")] = {[&](QObject* o) {
        naziv = o->property("strOpNaziv").toString();
        opId = o->property("lngOpId").toInt();
    }};
    f.Virmani("F_Virmani_Doprinosi", true);
    EXPECT_EQ(opId, op);
    EXPECT_EQ(naziv, modDatumi::NazivMeseca(3) + S(" 2026 ") +
                         vrednost("SELECT Top_Oznaka FROM Tipovi_Obracuna_Plata WHERE Top_Id = 1")
                             .toString()
                             .trimmed());
    Sql::izvrsi(db(), S("UPDATE Tipovi_Obracuna_Plata SET Top_Oznaka = NULL WHERE Top_Id = 1"));
    f.Ucitaj();
    EXPECT_EQ(f.nazivObracuna(), modDatumi::NazivMeseca(3) + S(" 2026 "));
}

// The register's forms take its current run, none asked; the OD form's entry points answer
// "Meni nije definisan" while its print is not there.
TEST_F(RegistarObracunaDb, ObrasciTekucegObracuna) {
    obracun(QDate(2026, 3, 1));
    F_Obracuni_Plata_List f;
    f.Show();
    ASSERT_EQ(f.brojRedova(), 1);
    test::OdgovoriIzbora izbori;
    tekstovi();
    for (const char* clan :
         {"Odstampaj_OPJ_Jan_2005", "Odstampaj_OPJ_Specifikaciju", "Odstampaj_OD_1"}) {
        SCOPED_TRACE(clan);
        izbori.prikazane.clear();
        f.Obrazac(clan);
        EXPECT_EQ(std::count(izbori.prikazane.begin(), izbori.prikazane.end(),
                             S("F_Obracun_Plata_Izbor")),
                  0);
        EXPECT_FALSE(tekstovi().contains(S("Meni: Meni nije definisan")));
    }
    // The OD form of the run in a viewer of its own: the firm's kind and the run's minimum wage
    // given, every payee account missing.
    const int vpr =
        id("INSERT INTO Podvrste_Pravnih_Lica (Vpr_NAZIV) VALUES ('DOO') RETURNING Vpr_Id");
    Sql::izvrsi(db(),
                S("UPDATE Pravna_Lica SET Vpr_Id = :v WHERE Pl_Id = (SELECT Pl_Id FROM "
                  "Komitenti WHERE Kom_Id = 1)"),
                {{S("v"), vpr}});
    Sql::izvrsi(db(),
                S("INSERT INTO Najmanje_Zarade (Op_Id, Sss_Id, Nz_Iznos) SELECT MIN(Op_Id), "
                  "(SELECT MIN(Sss_Id) FROM Stepen_Skolske_Spreme), 40000 FROM Obracuni_Plata"));
    for (const char* clan : {"Odstampaj_OD_Novi_Radnici", "Odstampaj_OD_Novi_Osnivaci"}) {
        SCOPED_TRACE(clan);
        izbori.prikazane.clear();
        f.Obrazac(clan);
        EXPECT_TRUE(izbori.prikazane.empty());
        EXPECT_EQ(tekstovi(), QStringList(6, S("OD: Nemate uplatni ra~un!")));
        int pregleda = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<Izv_Opsti*>(w); p && p->isVisible()) {
                ++pregleda;
                p->close();
            }
        EXPECT_EQ(pregleda, 1);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
