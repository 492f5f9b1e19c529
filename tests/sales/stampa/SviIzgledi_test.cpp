// Every layout value of the register's print dispatch on one invoice that carries what the
// layouts must get right: the buyer's and the firm's business units, cents, two VAT rates, an
// exchange rate, and advances with and without VAT. The drawn page shows the stored amount due
// in figures and words, numbers only in the Serbian form, and no text over another.
#include "core/Promasaji.h"
#include "core/modStandardneFunkcije.h"
#include "data/modFont.h"
#include "sales/stampa/TabelaStampe.h"
#include "tests/sales/stampa/StampaIRDb.h"
#include "tests/sales/stampa/StraneIzgleda.h"
#include "tests/support/TestRukovalac.h"
#include "ui/report/Izvestaj.h"

#include <QLocale>
#include <QRegularExpression>

namespace zorel {
namespace {

class SviIzglediDb : public StampaIRDb, public ::testing::WithParamInterface<QString> {
  protected:
    // The invoice printed by the layout value's routine: its stored value, the amount due
    // (less the advances when the page shows them) and the page handed over.
    struct Odstampano {
        int zirId = 0;
        double vrednost = 0, zaUplatu = 0;
        const Predato* p = nullptr;
    };
    // The invoice printed by the routine the layout value chooses; null when none prints it.
    const Predato* odstampaj(int z) {
        const QString tip = GetParam();
        const auto izbor = stampaIR::RutinaRacuna(tip) ? stampaIR::RutinaRacuna(tip)
                                                       : stampaIR::RutinaPojedinacno(tip);
        EXPECT_TRUE(izbor) << "no routine for the layout value";
        if (!izbor) return nullptr;
        const stampaIR::Rutina* rutina = stampaIR::nadjiRutinu(izbor->rutina);
        EXPECT_NE(rutina, nullptr) << izbor->rutina.toStdString();
        const promasaji::Opseg opseg(tip);
        if (!rutina || !(*rutina)(poziv(z)) || predato.size() != 1) return nullptr;
        for (const auto& m : poruke.poruke) EXPECT_FALSE(m.tekst.contains(s("nije od{tampan")));
        return &predato[0];
    }
    Odstampano stampaj() {
        Odstampano o;
        const QString tip = GetParam();
        sesija().strTipIR = tip;
        const int a = artikal("A1", "Vijak");
        const int b = artikal("B2", "Matica");
        const int z = racun(kupac, 0, 117.25);
        stavka(z, a, 3, 100.25, 4);
        stavka(z, b, 1.5, 80.4, 5);  // 10 %
        avans(z, "1/26", 240, true);
        avans(z, "2/26", 120, false);
        jedinice(z);
        o.zirId = z;
        o.vrednost =
            Sql::skalar(db(), s("SELECT Zir_Vrednost FROM Zi_Rac WHERE Zir_Id = :z"), {{s("z"), z}})
                .toDouble();
        EXPECT_NEAR(o.vrednost, 3 * 100.25 * 1.2 + 1.5 * 80.4 * 1.1, 0.005);

        o.p = odstampaj(z);
        if (!o.p) return o;
        // FIDRA, SALTENA and TISEN print no advances: their amount due is the whole value.
        bool avansi = false;
        for (int i = 0; auto st = o.p->model->stranica(i); ++i)
            for (const report::Stavka& x : st->stavke)
                if (o.p->model->tekst(x).contains(modFont::ZaPrikaz(stampaIR::kAvansniRacun)))
                    avansi = true;
        o.zaUplatu = avansi ? o.vrednost - 360 : o.vrednost;
        return o;
    }
};

std::vector<QString> vrednosti() {
    const QStringList l = stampaIR::VrednostiRacuna();
    return {l.begin(), l.end()};
}

QString iznos(double x) { return report::formatirajBroj(x, QStringLiteral("##,##0.00")); }

TEST_P(SviIzglediDb, StranaPokazujeIznoseRacuna) {
    const Odstampano o = stampaj();
    ASSERT_NE(o.p, nullptr);
    const Predato& p = *o.p;
    const QRegularExpression cOblik(s("\\d,\\d{3}\\.\\d\\d"));
    bool imaZaUplatu = false;
    for (int i = 0; auto st = p.model->stranica(i); ++i)
        for (const report::Stavka& x : st->stavke) {
            if (x.vrsta != report::Stavka::Tekst) continue;
            const QString t = p.model->tekst(x);
            EXPECT_FALSE(cOblik.match(t).hasMatch())
                << x.objekat.toStdString() << ": " << t.toStdString();
            if (t.contains(iznos(o.zaUplatu))) imaZaUplatu = true;
        }
    EXPECT_TRUE(imaZaUplatu) << iznos(o.zaUplatu).toStdString();
    // The advance of 120,00 without VAT has no tax taken out of it: no row prints it as 100,00.
    for (int i = 0; auto st = p.model->stranica(i); ++i)
        for (const report::Stavka& x : st->stavke)
            if (x.vrsta == report::Stavka::Tekst)
                EXPECT_NE(p.model->tekst(x).remove(u'-'), s("100,00")) << x.objekat.toStdString();
    const QString slovima = p["txtSlovima"];
    if (slovima != s("-") && !slovima.isEmpty()) {
        EXPECT_EQ(slovima, modFont::ZaPrikaz(modStandardneFunkcije::IznosSlovima(
                               o.zaUplatu, s("dinara"), s("para"))));
    }
}

// No text object of a page over another (a growing text takes only the height it needs).
TEST_P(SviIzglediDb, TekstoviSeNePreklapaju) {
    const Odstampano o = stampaj();
    ASSERT_NE(o.p, nullptr);
    for (int i = 0; auto st = o.p->model->stranica(i); ++i) {
        std::vector<std::pair<const report::Stavka*, QString>> tekstovi;
        for (const report::Stavka& x : st->stavke)
            if (x.vrsta == report::Stavka::Tekst) {
                const QString t = o.p->model->tekst(x);
                if (!t.trimmed().isEmpty()) tekstovi.emplace_back(&x, t);
            }
        for (std::size_t m = 0; m < tekstovi.size(); ++m)
            for (std::size_t n = m + 1; n < tekstovi.size(); ++n)
                EXPECT_FALSE(tekstovi[m].first->mesto.intersects(tekstovi[n].first->mesto))
                    << tekstovi[m].first->objekat.toStdString() << " \""
                    << tekstovi[m].second.toStdString() << "\" / "
                    << tekstovi[n].first->objekat.toStdString() << " \""
                    << tekstovi[n].second.toStdString() << "\"";
    }
}

// Where each layout prints the invoice's total and its tax: the total with VAT before the
// advances (none: the layout prints only the amount due), the tax objects that add up to the
// stored tax, or (lessAvansa) to the stored tax less the closed advances' own.
struct ZbiroviIzgleda {
    std::initializer_list<const char*> vrednosti;
    const char* ukupno;
    std::initializer_list<const char*> porez;
    bool manjeAvansa = false;
};
const ZbiroviIzgleda kZbiroviIzgleda[] = {
    {{"TIP 1", "ORBETA", "KLIV", "TORNAL", "TIP 2", "PLEVA", "TAMBERA", "PALMET", "ZEMBA", "QZ",
      "SELVAR", "KAMBOR", "FARM"},
     "txtZaUplatu",
     {"fldUkupanPDV18", "fldUkupanPDV8"}},
    {{"MORIK"}, "", {"fldUkupanPDV18", "fldUkupanPDV8"}},
    {{"TIP 4", "FISKAL", "DERNA", "ABREL", "HOLMI", "BRENVIK"},
     "fldVrednostSaPDV",
     {"fldUkupanPorez18", "fldUkupanPorez8"}},
    {{"TIP 3", "NORVO TIM", "BRAVEN", "BRODAN"}, "txtUkupnoSaPDV", {"txtPorez"}},
    {{"KRESIN"}, "txtUkupnoSaPDV", {"fldPorez18", "fldPorez8"}, true},
    {{"KOLMAR", "SEVRA"}, "", {"fldPorez18", "fldPorez8"}, true},
    {{"FIDRA", "SALTENA"}, "fldZaUplatu", {"fldPorez18", "fldPorez8"}},
    {{"TISEN"}, "fldVrednost", {"fldPorez18", "fldPorez8"}},
    {{"TIP 5", "MARVOK"}, "", {"fldPorez18", "fldPorez8"}},
};

const ZbiroviIzgleda* zbiroviIzgleda(const QString& tip) {
    for (const ZbiroviIzgleda& z : kZbiroviIzgleda)
        for (const char* v : z.vrednosti)
            if (tip == s(v)) return &z;
    return nullptr;
}

// The printed total and tax are the stored document's (read unrounded), on every layout.
TEST_P(SviIzglediDb, ZbiroviKaoUpisani) {
    const Odstampano o = stampaj();
    ASSERT_NE(o.p, nullptr);
    const ZbiroviIzgleda* z = zbiroviIzgleda(GetParam());
    ASSERT_NE(z, nullptr) << "no totals for the layout value";
    RecordSet rs =
        Sql::upit(db(), s("SELECT Zir_Vrednost, Zir_Porez FROM Zi_Rac WHERE Zir_Id = :z"),
                  {{s("z"), o.zirId}});
    rs.MoveFirst();
    const double vrednost = modStandardneFunkcije::DajBrojPolja(rs.value(0));
    const double porez = modStandardneFunkcije::DajBrojPolja(rs.value(1));
    const double porezAvansa = modStandardneFunkcije::DajBrojPolja(
        Sql::skalar(db(),
                    s("SELECT SUM(a.Zia_Porez) FROM Zir_Avansi x JOIN Zia_Rac a ON a.Zia_Id = "
                      "x.Zia_Id WHERE x.Zir_Id = :z"),
                    {{s("z"), o.zirId}}));
    EXPECT_NEAR(porezAvansa, 40, 1e-9);
    test::StraneIzgleda strane(*o.p->model);
    if (*z->ukupno) {
        EXPECT_NEAR(strane.Broj(z->ukupno), vrednost, 0.005) << z->ukupno;
    }
    std::vector<const char*> pdv(z->porez);
    EXPECT_NEAR(strane.Zbir(pdv), z->manjeAvansa ? porez - porezAvansa : porez, 0.0051);
}

// 3.333 @ 99.99 less 7.5 % at 20 % and 2.5 @ 40.01 at 10 %: every layout prints each
// quantity as typed and a line amount a reader recomputes, base + VAT = total on each line and
// for the invoice, and nothing cut.
TEST_P(SviIzglediDb, LinijeSeRacunaju) {
    sesija().strTipIR = GetParam();
    const int z = racun(kupac);
    stavka(z, artikal("A1", "Vijak"), 3.333, 99.99, 4, 7.5);
    stavka(z, artikal("B2", "Matica"), 2.5, 40.01, 5);
    jedinice(z);
    const Predato* p = odstampaj(z);
    ASSERT_NE(p, nullptr);
    test::StraneIzgleda strane(*p->model);
    strane.LinijeKaoOtkucane({{3.333, 7.5, 20}, {2.5, 0, 10}});
    RecordSet rs = Sql::upit(
        db(), s("SELECT Zir_Vrednost, Zir_Porez FROM Zi_Rac WHERE Zir_Id = :z"), {{s("z"), z}});
    rs.MoveFirst();
    const double vrednost = modStandardneFunkcije::DajBrojPolja(rs.value(0));
    const double porez = modStandardneFunkcije::DajBrojPolja(rs.value(1));
    EXPECT_NEAR(vrednost - porez, 3.333 * 99.99 * 0.925 + 2.5 * 40.01, 0.0101);
    EXPECT_TRUE(strane.Ima(vrednost)) << "the total with VAT is not printed";
    strane.BezOdsecanja();
}

// Whatever the desktop's language, every layout prints the invoice's date as 10.06.2026: no
// month name, no date in the desktop's own short form.
TEST_P(SviIzglediDb, DatumiBezJezikaRadnePovrsine) {
    sesija().strTipIR = GetParam();
    const int z = racun(kupac);
    stavka(z, artikal("A1", "Vijak"), 3.333, 99.99);
    jedinice(z);
    const struct Vrati {
        QLocale pre;
        ~Vrati() { QLocale::setDefault(pre); }
    } vrati;
    for (const QLocale desktop : {QLocale(QLocale::English, QLocale::UnitedStates),
                                  QLocale(QLocale::German, QLocale::Germany)}) {
        SCOPED_TRACE(desktop.name().toStdString());
        QLocale::setDefault(desktop);
        predato.clear();
        const Predato* p = odstampaj(z);
        ASSERT_NE(p, nullptr);
        test::StraneIzgleda(*p->model).DatumNezavisanOdJezika(QDate(2026, 6, 10), desktop);
    }
}

INSTANTIATE_TEST_SUITE_P(Izgledi, SviIzglediDb, ::testing::ValuesIn(vrednosti()),
                         [](const ::testing::TestParamInfo<QString>& i) {
                             QString ime = i.param;
                             return ime.replace(u' ', u'_').toStdString();
                         });

}  // namespace
}  // namespace zorel
