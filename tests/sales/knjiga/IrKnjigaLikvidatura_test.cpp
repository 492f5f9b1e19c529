// The receivables list, the reminder and the notice of the outgoing invoice book: the data
// source (currency amounts in the foreign book, the buyer without its tax number, the balance
// not rounded), the notice's phones, and the three prints' texts and sections in the page
// model, the view back on its first row.
#include "sales/knjiga/AlatiKnjigeIR.h"
#include "tests/sales/knjiga/KnjigaIR.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/StranicaModel.h"

#include <QLineEdit>
#include <memory>

using namespace zorel;

namespace {

// Checks the way from the outgoing invoice book's rows to its printed pages in two stages. The
// first test hands a recordset built in memory straight to PodaciLikvidature and TekstObavestenja,
// with no book screen involved. The fixture's tests store invoices, open the book through an
// answered selection dialog, run a print method and read the resulting page model by object name.
// Answers to dialogs and to the report window are queued in izbori, so each must be in place
// before the call that opens its window.
TEST(LikvidaturaIR, PodaciIKupac) {
    RecordSet lista =
        RecordSet::napravi({{QStringLiteral("Zir_Red_Br"), AdoTip::adInteger, 4},
                            {QStringLiteral("Zir_Br_Dok"), AdoTip::adVarWChar, 15},
                            {QStringLiteral("Zir_Datum"), AdoTip::adDate, 8},
                            {QStringLiteral("Zir_Valuta"), AdoTip::adDate, 8},
                            {QStringLiteral("Pl_Naziv"), AdoTip::adVarWChar, 150},
                            {QStringLiteral("Zir_Vrednost"), AdoTip::adDouble, 8},
                            {QStringLiteral("Odobreno"), AdoTip::adDouble, 8},
                            {QStringLiteral("Zir_Placeno"), AdoTip::adDouble, 8},
                            {QStringLiteral("Zir_Vrednost_Dev"), AdoTip::adDouble, 8},
                            {QStringLiteral("Odobreno_Dev"), AdoTip::adDouble, 8},
                            {QStringLiteral("Zir_Placeno_Dev"), AdoTip::adDouble, 8}});
    // A row carries one set of amounts for the domestic book and another for the foreign one, so
    // reading the other set changes the first two balances: the first row gives 100 - 10 - 30 = 60
    // or 1 - 0.1 - 0.3 = 0.6. The third row is fully paid in both, 333.27 - 0 - 333.27 = 0.
    const struct {
        const char* kupac;
        double v, o, p, vDev, oDev, pDev;
    } redovi[] = {{"Kupac d.o.o.,PIB:101", 100, 10, 30, 1, 0.1, 0.3},
                  {"Petrović Ana,JMBG:0101", 1234.56, 100.01, 617.28, 12.34, 1.01, 6.17},
                  {"Plaćeno", 333.27, 0, 333.27, 3.33, 0, 3.33}};
    for (const auto& r : redovi) {
        lista.AddNew();
        // The time of day is there for samoDatum: with a date stored at midnight both settings
        // would give the same result.
        lista.setValue(QStringLiteral("Zir_Datum"), QDateTime(QDate(2026, 3, 1), QTime(14, 30)));
        lista.setValue(QStringLiteral("Pl_Naziv"), QString::fromUtf8(r.kupac));
        for (const auto& [polje, v] : {std::pair{"Zir_Vrednost", r.v},
                                       {"Odobreno", r.o},
                                       {"Zir_Placeno", r.p},
                                       {"Zir_Vrednost_Dev", r.vDev},
                                       {"Odobreno_Dev", r.oDev},
                                       {"Zir_Placeno_Dev", r.pDev}})
            lista.setValue(QLatin1String(polje), v);
        lista.Update();
    }
    // The two flags are switched together. The expected balances stay written as subtractions, in
    // the order value, approved, paid, because the result is compared as an unrounded double.
    const struct {
        bool inostrani, samoDatum;
        std::vector<double> salda;
    } slucajevi[] = {{false, false, {60, 1234.56 - 100.01 - 617.28, 0}},
                     {true, true, {1 - 0.1 - 0.3, 12.34 - 1.01 - 6.17, 0}}};
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.inostrani);
        // Both rounds read the same lista, so the call must leave its rows and amounts as they
        // were.
        RecordSet d = alatiKnjigeIR::PodaciLikvidature(lista, c.inostrani, c.samoDatum);
        // The fully paid row stays in the data with balance 0; a filter on open balances would
        // give 2 here.
        ASSERT_EQ(d.RecordCount(), 3);
        std::vector<double> salda;
        QStringList kupci;
        for (d.MoveFirst(); !d.Eof(); d.MoveNext()) {
            salda.push_back(d.value(QStringLiteral("Saldo")).toDouble());
            kupci << d.value(QStringLiteral("Kupac")).toString();
            EXPECT_EQ(d.value(QStringLiteral("Datum")).toDateTime().time(),
                      c.samoDatum ? QTime(0, 0) : QTime(14, 30));
        }
        ASSERT_EQ(salda.size(), c.salda.size());
        for (size_t i = 0; i < salda.size(); ++i) EXPECT_DOUBLE_EQ(salda[i], c.salda[i]) << i;
        // The name alone; a natural person's text whole; in the layout's letters.
        EXPECT_EQ(kupci, (QStringList{QStringLiteral("Kupac d.o.o."),
                                      QStringLiteral("Petrovi} Ana,JMBG:0101"),
                                      QStringLiteral("Pla}eno")}));
    }
    EXPECT_NEAR(1234.56 - 100.01 - 617.28, 517.27, 1e-9);

    // At most two phones; none leaves the pieces together.
    EXPECT_EQ(alatiKnjigeIR::TekstObavestenja(
                  {QStringLiteral("011/1"), QStringLiteral("011/2"), QStringLiteral("011/3")},
                  QStringLiteral("Firma"), QStringLiteral("Pera")),
              QStringLiteral("Najljubaznije Vas molimo da nas, u slu~aju nekih neslaganja, "
                             "kontaktirate na telefon 011/1 ili 011/2  ili izvr{ite uplatu u {to "
                             "kra}em roku.\r\nHvala na razumevanju.\r\nZa Firma, Pera"));
    // With an empty list the one space after "telefon" and the two before "ili" meet, which gives
    // the three spaces expected here.
    EXPECT_TRUE(alatiKnjigeIR::TekstObavestenja({}, QStringLiteral("F"), QString())
                    .contains(QStringLiteral("telefon   ili izvr{ite")));
}

class IrKnjigaLikvidaturaDb : public test::KnjigaIRDb {
  protected:
    void SetUp() override {
        KnjigaIRDb::SetUp();
        sesija().lngKomId = 1;
        firma =
            id("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv, Pl_Kontakt_Osoba) VALUES ('F', "
               "'Moja firma', 'Pera Perić') RETURNING Pl_Id");
        // The notice signs with the name and contact of this legal person, which belongs to the
        // session's company through Pl_Id.
        Sql::izvrsi(db(), t("UPDATE Komitenti SET Pl_Id = :p WHERE Kom_Id = 1"), {{t("p"), firma}});
        // Three unmarked phones and one marked for printing, which the notice does not name.
        for (const auto& [broj, zaStampu] :
             {std::pair{"011/100", -1}, {"011/200", 0}, {"011/300", 0}, {"011/400", 0}})
            Sql::izvrsi(db(),
                        t("INSERT INTO Telefoni (Pl_Id, Tel_Broj, Tel_Za_Stampu) VALUES (:p, :b, "
                          ":z)"),
                        {{t("p"), firma}, {t("b"), t(broj)}, {t("z"), zaStampu}});
        racun({.redBr = 1, .pl = kupac, .vrednost = 100, .porez = 16.67});
        racun({.redBr = 2, .pl = drugi, .vrednost = 1234.56, .porez = 205.76});
    }
    void TearDown() override {
        sesija().lngKomId = 0;
        KnjigaIRDb::TearDown();
    }
    // Runs one of the print methods and returns the page model it gave to the report window. The
    // queued answer takes rptIzvor when that window comes up, and the shared pointer keeps the
    // model alive after the window is gone. The lambda writes to a local by reference, so the
    // window must open before f returns; if it does not open, the result is null, which the
    // callers check first.
    std::shared_ptr<report::StranicaModel> stampaj(F_Ir_Knjiga& k, void (F_Ir_Knjiga::*f)()) {
        std::shared_ptr<report::StranicaModel> model;
        izbori[t("Izv_Opsti")].push_back(
            [&](QObject* o) { model = qobject_cast<Izv_Opsti*>(o)->rptIzvor; });
        (k.*f)();
        return model;
    }
    // Gives the text of the first object with this name on the page. The marker text separates an
    // object that was left out from one printed empty: the reminder without a buyer expects the
    // marker for txtDuznik, the receivables list expects an empty string.
    static QString tekst(const std::shared_ptr<const report::Stranica>& s, const char* ime) {
        const auto o = s->objekta(QLatin1String(ime));
        return o.empty() ? QStringLiteral("<none>") : o[0]->tekst;
    }
    int firma = 0;
};

TEST_F(IrKnjigaLikvidaturaDb, TriStampe) {
    const struct {
        const char* opis;
        void (F_Ir_Knjiga::*stampa)();
        const char* kupac;  // the chosen buyer, or nullptr
        // The debtor line ("<none>" when suppressed), the closing text's start; the list leaves
        // the layout's empty ones (no closing text: nullptr).
        const char *naslov, *duznik, *napomenaPocinje;
        bool uvod;
    } slucajevi[] = {
        {"the receivables list", &F_Ir_Knjiga::StampajKIRLikvidatura, nullptr,
         "Knjiga izlaznih računa", "", nullptr, false},
        {"the reminder, no buyer", &F_Ir_Knjiga::StampajOpomenu, nullptr,
         "Opomena pred tužbu. Datum: 20.06.2026", "<none>",
         "Ukoliko ne izvršite placanje u roku od 10 dana", true},
        {"the reminder to a buyer", &F_Ir_Knjiga::StampajOpomenu, "Kupac",
         "Opomena pred tužbu. Datum: 20.06.2026", "Dužnik: Kupac",
         "Ukoliko ne izvršite placanje u roku od 10 dana", true},
        {"the notice", &F_Ir_Knjiga::StampajObavestenje, "Kupac", "Obaveštenje", "Dužnik: Kupac",
         "Najljubaznije Vas molimo da nas, u slučaju nekih neslaganja, kontaktirate na telefon "
         "011/200 ili 011/300  ili",
         true},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        F_Ir_Knjiga k;
        otvoriKnjigu(k, [&](F_IR_Knjiga_Sel& d) {
            d.strPlNaziv = c.kupac ? t(c.kupac) : QString();
            // Only the buyer's name is set and the id stays 0: the name reaches the debtor line
            // while the view is not narrowed, hence the 2 rows asserted below although the second
            // invoice belongs to another buyer.
            d.lngPlId = 0;
        });
        ASSERT_EQ(k.brojRedova(), 2);
        auto model = stampaj(k, c.stampa);
        ASSERT_TRUE(model);
        const auto s = model->stranica(0);
        EXPECT_EQ(tekst(s, "txtNaslov"), t(c.naslov));
        EXPECT_EQ(tekst(s, "txtRazdoblje"), t("Od: 01.01.2026, do: 31.12.2026"));
        EXPECT_EQ(tekst(s, "txtInostrani"), t("Domaći računi"));
        EXPECT_EQ(tekst(s, "txtDuznik"), t(c.duznik));
        if (c.napomenaPocinje) {
            // Only the start is compared. For the notice, the page holds real letters ("slučaju")
            // where TekstObavestenja returned the layout's "slu~aju", and of the four stored
            // phones it names 011/200 and 011/300: 011/100 is marked for printing and 011/400
            // would be a third.
            EXPECT_TRUE(tekst(s, "txtNapomena").startsWith(t(c.napomenaPocinje)))
                << tekst(s, "txtNapomena").toStdString();
        }
        if (c.uvod) {
            EXPECT_TRUE(tekst(s, "txtUvodnaNapomena").startsWith(t("Na osnovu knjigovodstvenih")));
            EXPECT_EQ(tekst(s, "txtFirma"), t("Moja firma"));
        }
        if (c.stampa == &F_Ir_Knjiga::StampajObavestenje) {
            EXPECT_TRUE(tekst(s, "txtNapomena").endsWith(t("Za Moja firma, Pera Perić")));
        }
        // Every row of the view, its balance 100 and 1,234.56 less nothing paid.
        EXPECT_EQ(s->objekta(t("Field9")).size(), 2u);
        // The print takes in both rows, yet the screen must be on row 0 afterwards and not left on
        // the last one.
        EXPECT_EQ(k.tekuciRed(), 0);
        k.close();
    }
}

// The foreign book prints the currency amounts and its series text.
TEST_F(IrKnjigaLikvidaturaDb, InostranaKnjiga) {
    // The -1 is written to both Zir_Ino and Zir_Inostrani. SetUp's two invoices have 0 there, so
    // they drop out of the foreign view and one row is left.
    racun({.redBr = 3, .pl = stranac, .vrednost = 1172.00, .kurs = 117.2, .ino = -1});
    F_Ir_Knjiga k;
    otvoriKnjigu(k, [](F_IR_Knjiga_Sel& d) { d.blnInostrani = true; });
    ASSERT_EQ(k.brojRedova(), 1);
    auto model = stampaj(k, &F_Ir_Knjiga::StampajKIRLikvidatura);
    ASSERT_TRUE(model);
    const auto s = model->stranica(0);
    EXPECT_EQ(tekst(s, "txtInostrani"), t("Inostrani računi"));
    // 1,172.00 at 117.2 is 10.00 in the currency.
    EXPECT_EQ(tekst(s, "Field6"), t("10,00"));
    k.close();
}

}  // namespace
