// The outgoing invoice register read a window at a time against the whole list read at once:
// the same rows in the same order for every criterion of the selection, the totals the
// database sums equal to the list's own to the cent, never more rows held than the window.
#include "sales/register/ProzorRacuna.h"
#include "core/Zaokruzi.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sql.h"
#include "sales/izlazne/clsZir.h"
#include "tests/sales/register/IrListaDb.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/ListaProxy.h"
#include "ui/forma/modRs.h"

#include <gtest/gtest.h>
#include <functional>
#include <map>
#include "data/Tekst.h"

namespace zorel::test {
namespace {

using modStandardneFunkcije::DajBrojPolja;
using modStandardneFunkcije::DajTekstPolja;

// Seeds 41 invoices whose properties follow from remainders of the index i, so that stores,
// buyers, years, currencies and flags meet in many combinations. The inherited SetUp has to run
// first, because the inserts use the database, store and buyers of the base. The tests build their
// reference with celaLista and compare it with what the window, the summed totals or the register
// form give for an equal UpitRegistra, so both sides must start from the same selection.
class ProzorRacuna : public IrListaDb {
  protected:
    void SetUp() override {
        IrListaDb::SetUp();
        komisiona =
            id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan, Zlg_Nas_Lager) "
               "VALUES (1, 3, 'Komision', -1, -1) RETURNING Zlg_Id");
        const int rob =
            id("INSERT INTO Roba (Kom_Id, Tr_Id, Por_Id, Rob_Sifra, Rob_NAZIV) VALUES (1, 13, 4, "
               "'PR1', 'Artikal') RETURNING Rob_Id");
        eur =
            id("INSERT INTO Valute (Val_Sifra, Val_Naziv, Val_Oznaka) VALUES ('X78', 'Euro', "
               "'EUR') RETURNING Val_Id");
        usd =
            id("INSERT INTO Valute (Val_Sifra, Val_Naziv, Val_Oznaka) VALUES ('X40', 'Dolar', "
               "'USD') RETURNING Val_Id");
        const int lageri[] = {veleprodaja, komisiona};
        // The buyer changes after every three invoices (i = 0, 1, 2 go to kupac, 3, 4, 5 to
        // drugi), while the store alternates with each one, so the two criteria do not pick the
        // same rows.
        const int kupci[] = {kupac, drugi};
        // Two years and an undated invoice, the ordinals crossing the years and missing on some
        // (their order falls to the id), every flag both ways.
        for (int i = 0; i < 41; ++i) {
            // Foreign are i = 3, 8, 13 and so on, eight in all. The odd ones are in EUR at a rate
            // of 117.1234, the even ones in USD with the rate left at 0, so the conversion also
            // meets a missing rate.
            const bool ino = i % 5 == 3;
            // The year changes after every two invoices and the month with each one. For i = 8
            // this gives 1 September 2025: 2025 + 4 % 2, month 1 + 8, day 1 + 56 % 28.
            const QVariant datum =
                i == 17 ? QVariant()
                        : QVariant(danIrLista(2025 + (i / 2) % 2, 1 + i % 12, 1 + (i * 7) % 28));
            const QVariant redBr = i % 9 == 4 ? QVariant() : QVariant(i + 1);
            // The header amounts do not come from the lines, which all carry the same value of
            // 399.95. They grow with i, so that two swapped rows differ in value as well.
            const double vrednost = 1234.56 + i * 99.99, porez = 205.76 + i * 3.33;
            const int z = id(
                s("INSERT INTO Zi_Rac (Kom_Id, Zlg_Id, Pl_Id, Zir_Red_Br, Zir_Br_Dok, Zir_Datum, "
                  "Zir_Vrednost, Zir_Porez, Zir_Ino, Zir_Kurs, Val_Id, Zir_Proknjizeno, "
                  "Zir_Ima_Porez, Zir_Poklon) VALUES (1, :l, :p, :r, :b, :d, :v, :t, :i, :k, "
                  ":val, :knj, :por, :pok) RETURNING Zir_Id"),
                {{s("l"), lageri[i % 2]},
                 {s("p"), kupci[(i / 3) % 2]},
                 {s("r"), redBr},
                 {s("b"), s("%1").arg(i + 1)},
                 {s("d"), datum},
                 {s("v"), vrednost},
                 {s("t"), porez},
                 {s("i"), ino ? -1 : 0},
                 {s("k"), ino ? (i % 2 ? 117.1234 : 0.0) : 0.0},
                 {s("val"), ino ? QVariant(i % 2 ? eur : usd) : QVariant()},
                 {s("knj"), i % 4 == 3 ? -1 : 0},
                 {s("por"), i % 6 == 2 ? 0 : -1},
                 {s("pok"), i % 7 == 5 ? -1 : 0}});
            racuni.push_back(z);
            // An invoice gets zero to three lines, so every fourth one has none and must still
            // appear in the list. The discounts are 0, 10 and 20.
            for (int k = 0; k < i % 4; ++k)
                Sql::izvrsi(
                    db(),
                    s("INSERT INTO Si_Rac (Zir_Id, Rob_Id, Por_Id, Sir_Red_Br, Sir_Kolicina, "
                      "Sir_Cena, Sir_Rabat, Sir_Porez, Sir_Vrednost, Sir_Pros_Cen) VALUES "
                      "(:z, :r, 4, :n, 3.333, 99.99, :rab, 66.66, 399.95, 50.05)"),
                    {{s("z"), z}, {s("r"), rob}, {s("n"), k + 1}, {s("rab"), k * 10}});
        }
    }

    // The register's whole read as F_Ir_Lista's list makes it.
    static RecordSet celaLista(const IrLista::UpitRegistra& u) {
        // Only the invoice id or the dates narrow the load itself; an id of 1 or more leaves the
        // dates out. The remaining criteria take effect in IrLista::NapuniListu, which receives
        // the loaded list together with the selection. An invalid date sets no bound.
        UslovZir uz;
        if (u.lngZirId >= 1) {
            uz.zirId = u.lngZirId;
        } else {
            if (u.sel.dtOd.isValid()) uz.od = u.sel.dtOd;
            if (u.sel.dtDo.isValid()) uz.doDatuma = u.sel.dtDo;
        }
        clsZir z;
        z.NapuniListu(uz);
        return IrLista::NapuniListu(z.rsLista, u.sel, u.lngZirId, u.lngZiporId, u.devize);
    }

    int komisiona = 0, eur = 0, usd = 0;
    // The position in the vector is the index i of the loop in SetUp, so racuni[8] is the invoice
    // seeded with i = 8.
    std::vector<int> racuni;
};

// Null equals only null, never 0 or an empty text. If either side is a double, both are compared
// as numbers within 1e-9; otherwise as text, so an integer type that differs between the two reads
// does not matter.
bool jednako(const QVariant& a, const QVariant& b) {
    if (a.isNull() || b.isNull()) return a.isNull() == b.isNull();
    if (a.typeId() == QMetaType::Double || b.typeId() == QMetaType::Double)
        return std::abs(DajBrojPolja(a) - DajBrojPolja(b)) < 1e-9;
    return a.toString() == b.toString();
}

// The two sides may add the same amounts in a different order and differ in the last binary
// digits. Rounding to two decimals lets them be compared with plain equality.
double centi(double x) { return ZaokruziOdNule(x, 2); }

TEST_F(ProzorRacuna, IstiRedoviRedosledIZbiroviKaoCeloCitanje) {
    struct Slucaj {
        const char* opis;
        std::function<void(IrLista::UpitRegistra&)> izmena;
        int redova;  // the whole read's rows, so no case passes empty
    };
    const auto bez = [](IrLista::UpitRegistra&) {};
    const Slucaj slucajevi[] = {
        {"od 1. januara", bez, 0},
        {"bez datuma", [](auto& u) { u.sel.dtOd = QDateTime(); }, 0},
        {"period",
         [](auto& u) {
             // The period crosses the end of the year, so rows of both seeded years fall into it.
             u.sel.dtOd = danIrLista(2025, 3, 1);
             u.sel.dtDo = danIrLista(2026, 5, 31);
         },
         0},
        {"kupac", [this](auto& u) { u.sel.lngPlId = drugi; }, 0},
        {"lager", [this](auto& u) { u.sel.lngZlgId = veleprodaja; }, 0},
        {"proknjizeni", [](auto& u) { u.sel.bytProknjizeno = 1; }, 0},
        {"neproknjizeni", [](auto& u) { u.sel.bytProknjizeno = 2; }, 0},
        {"bez poreza", [](auto& u) { u.sel.bytPorez = 2; }, 0},
        {"sa porezom", [](auto& u) { u.sel.bytPorez = 1; }, 0},
        {"pokloni", [](auto& u) { u.sel.bytPokloni = 1; }, 0},
        {"bez poklona", [](auto& u) { u.sel.bytPokloni = 0; }, 0},
        {"bez komisiona", [](auto& u) { u.sel.bytKomisionaRoba = 1; }, 0},
        {"komisioni", [](auto& u) { u.sel.bytKomisionaRoba = 0; }, 0},
        {"bez pj", [](auto& u) { u.sel.lngPjKomitentaId = -1; }, 0},
        {"redni brojevi",
         [](auto& u) {
             // Ordinals 4 to 12 belong to i = 3 to 11 without i = 4, which has none. They lie in
             // both years, and with the starting date of 1 January 2026 kept, those of 2025 would
             // drop out.
             u.sel.dtOd = QDateTime();
             u.sel.lngRbrOd = 4;
             u.sel.lngRbrDo = 12;
         },
         0},
        {"inostrani u dinarima",
         [](auto& u) {
             u.sel.dtOd = QDateTime();
             u.sel.blnInostrani = true;
         },
         0},
        {"inostrani u devizama",
         [](auto& u) {
             u.sel.dtOd = QDateTime();
             u.sel.blnInostrani = true;
             u.devize = true;
         },
         0},
        {"jedan racun",
         [this](auto& u) {
             // The id must override the other criteria: this invoice is dated 1 September 2025,
             // before the starting date set in the loop, and its buyer is not 99999, yet one row
             // is expected.
             u.lngZirId = racuni[8];
             u.sel.lngPlId = 99999;
         },
         1},
    };
    const QString sume = s("Nabavna_Vrednost,Vrednost_Bez_Poreza,Zir_Vrednost,Zir_Porez,RuC");
    modRs::KoloneGrida kolone;
    for (const QString& p : sume.split(QLatin1Char(','))) kolone.push_back({p});
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        IrLista::UpitRegistra u;
        IrLista::PostaviPodrazumevanuSelekciju(u.sel);
        u.sel.dtOd = danIrLista(2026, 1, 1);
        // The change comes after the defaults and the starting date, so a case can overwrite or
        // clear either.
        c.izmena(u);
        const RecordSet cela = celaLista(u);
        ASSERT_GT(cela.RecordCount(), 0);
        // A count of 0 means that the case fixes no number of rows; the assertion above already
        // rules out an empty list.
        if (c.redova) EXPECT_EQ(cela.RecordCount(), c.redova);
        // A window of 3 reads a list of dozens many times over, walked down and back up.
        ProzorRedova prozor = IrLista::Prozor(u, 3);
        ASSERT_EQ(prozor.brojRedova(), cela.RecordCount());
        const int n = cela.RecordCount();
        for (int k = 0; k < 2 * n; ++k) {
            // Goes down and then back up: with n = 5 the rows are 0 to 4, then 4 to 0. The way
            // back makes the window fetch rows it has already let go.
            const int r = k < n ? k : 2 * n - 1 - k;
            for (int f = 0; f < cela.FieldCount(); ++f)
                ASSERT_TRUE(jednako(prozor.vrednost(r, f), cela.vrednostNa(r, f)))
                    << "red " << r << " polje " << qPrintable(cela.definicija(f).ime) << ": "
                    << qPrintable(prozor.vrednost(r, f).toString()) << " / "
                    << qPrintable(cela.vrednostNa(r, f).toString());
            ASSERT_LE(prozor.drzanih(), 3);
        }
        // Row n is one past the end and must give a null value.
        EXPECT_TRUE(prozor.vrednost(n, 0).isNull());
        // The database's totals against those the register adds up over its rows.
        const RecordSet zbir =
            modRs::NapraviSume(cela, kolone, sume, u.devize ? s("Val_Oznaka") : QString());
        // Maps make the order of the totals irrelevant, while a missing or surplus column or
        // currency still fails the comparison.
        std::map<QString, double> ocekivano, dobijeno;
        for (RecordSet z = zbir; !z.Eof(); z.MoveNext())
            ocekivano[DajTekstPolja(z.value(0))] = centi(DajBrojPolja(z.value(1)));
        int broj = 0;
        // There is one row of totals per currency, so the counts are added up to reach n. The keys
        // must match the labels of NapraviSume: the bare field name without a currency, otherwise
        // for example "Zir_Porez EUR".
        for (RecordSet z = IrLista::Zbirovi(u); z.IsOpen() && !z.Eof(); z.MoveNext()) {
            const QString valuta = DajTekstPolja(z.value(s("Val_Oznaka")));
            broj += int(DajBrojPolja(z.value(s("Broj"))));
            for (const modRs::KolonaGrida& k : kolone)
                dobijeno[valuta.isEmpty() ? k.polje : k.polje + u' ' + valuta] =
                    centi(DajBrojPolja(z.value(k.polje)));
        }
        EXPECT_EQ(broj, n);
        EXPECT_EQ(dobijeno, ocekivano);
    }
}

// The register shows its selection by windows: the rows and order of the whole read, the
// database's totals equal to the whole list's without reading it, and a sort reads the whole
// list once and sorts it.
TEST_F(ProzorRacuna, RegistarPoProzorima) {
    RecordSet zbir;
    // The callback keeps the totals it is handed, which is how the result of PrikaziZbirove
    // reaches the comparison below.
    prikazPre = modRs::postaviPrikazSuma(
        [&](const RecordSet& z, bool, const RecordSet&, const QString&) { zbir = z; });
    IrLista::UpitRegistra u;
    IrLista::PostaviPodrazumevanuSelekciju(u.sel);
    const RecordSet cela = celaLista(u);
    const int n = cela.RecordCount(), id = cela.indeksPolja(s("Zir_ID"));
    // Guards the rest of the test, which stands on row 2 and compares neighbouring rows.
    ASSERT_GT(n, 5);
    auto f = otvori();
    ASSERT_NE(f->model()->prozor(), nullptr);
    ASSERT_EQ(f->brojRedova(), n);
    for (int r = 0; r < n; ++r) {
        f->PostaviRed(r);
        ASSERT_EQ(f->tekuciId(), cela.vrednostNa(r, id).toInt()) << r;
    }
    // The loop left the last row current, and a single arg fills both places of %1: with 12 rows
    // the text is "12-i od 12".
    EXPECT_EQ(f->tekstStatusa(), s("%1-i od %1").arg(n));
    EXPECT_LE(f->model()->prozor()->drzanih(), f->model()->prozor()->velicina());
    // Starts from a row in the middle, so that a reload jumping to the first or last row would
    // show. The window still being there after the totals means that the list was not replaced by
    // a whole read.
    f->PostaviRed(2);
    const int tekuci = f->tekuciId();
    f->PrikaziZbirove();
    EXPECT_EQ(f->tekuciId(), tekuci);
    ASSERT_NE(f->model()->prozor(), nullptr);
    RecordSet ocekivano = modRs::NapraviSume(cela, modRs::Kolone(f->grid()), f->opis().sume);
    ASSERT_TRUE(zbir.IsOpen());
    ASSERT_EQ(zbir.RecordCount(), ocekivano.RecordCount());
    ASSERT_GT(zbir.RecordCount(), 0);
    // Both sets advance together, so the order of the totals counts here. The equal record counts
    // asserted above keep the second one from running out.
    for (zbir.MoveFirst(), ocekivano.MoveFirst(); !zbir.Eof();
         zbir.MoveNext(), ocekivano.MoveNext()) {
        EXPECT_EQ(zbir.value(0).toString(), ocekivano.value(0).toString());
        EXPECT_EQ(centi(zbir.value(1).toDouble()), centi(ocekivano.value(1).toDouble()))
            << qPrintable(zbir.value(0).toString());
    }
    f->Sortiraj(s("Zir_Vrednost"));
    // A null window tells that the model now holds the whole list; the column index is therefore
    // taken from its record set after the sort.
    EXPECT_EQ(f->model()->prozor(), nullptr);
    ASSERT_EQ(f->brojRedova(), n);
    const int k = f->model()->recordSet().indeksPolja(s("Zir_Vrednost"));
    // The first sort on a column is descending, and equal neighbours are allowed.
    for (int r = 1; r < n; ++r)
        EXPECT_GE(DajBrojPolja(lista::Vrednost(f->grid(), r - 1, k)),
                  DajBrojPolja(lista::Vrednost(f->grid(), r, k)));
}

}  // namespace
}  // namespace zorel::test
