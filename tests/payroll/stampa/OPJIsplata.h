// The tax returns of a batch of payments to natural persons: the batch fixture with payment
// types of any rates, payment-order templates by kind name, the options dialog answered, the
// lines compared as a table and the texts of the drawn pages.
#pragma once
#include "core/Izbori.h"
#include "payroll/clsStampa.h"
#include "tests/payroll/isplate/MUNK.h"
#include "ui/report/OkvirStampe.h"
#include "ui/report/StranicaModel.h"

#include <cmath>
#include <memory>
#include <vector>

namespace zorel::test {

// NaN compares unequal to everything, itself included, so code that reads an expected amount has
// to test it with std::isnan and not with ==.
inline constexpr double kNull = NAN;  // an empty box

// One expected row of a form. A racun left out stands for an account that reads as empty text, so
// such a row accepts both Null and an empty string there, while rbr and iznos insist on Null.
struct Linija {
    const char* rbr;  // nullptr: Null
    double iznos;     // kNull: Null
    const char* racun = nullptr;
};

class OPJIsplataDb : public MUNKDb, public izbori::Prikaz {
  protected:
    void SetUp() override {
        MUNKDb::SetUp();
        // Printed pages land in predato instead of going on to the viewer. The lambda captures
        // this, so TearDown must take it out before the fixture is destroyed.
        okvirStampe::postaviPredaju([this](std::shared_ptr<report::StranicaModel> m, bool) {
            predato.push_back(std::move(m));
        });
        // The fixture itself answers the dialogs from here on. The previous handler is kept so
        // that TearDown can put it back.
        pre_ = izbori::postaviPrikaz(this);
    }
    void TearDown() override {
        izbori::postaviPrikaz(pre_);
        okvirStampe::postaviPredaju({});
        MUNKDb::TearDown();
    }
    void prikazi(izbori::Dana&) override {}
    void prikazi(izbori::Godine&) override {}
    void prikazi(izbori::Broj&) override {}
    // Stands in for the user at the options dialog. It records the two option names and the
    // caption as "first/second/caption", and counts the call so that a test can prove the question
    // was or was not asked.
    void prikazi(izbori::Opcije& o) override {
        ++pitanja;
        opcija = o.strNaziv1 + s("/") + o.strNaziv2 + s("/") + o.Caption;
        // The answer comes from izbor, so a test sets that before it prints. The mixed-batch test
        // uses 0 as cancel and 2 for the second option.
        o.lngOpcija = izbor;
    }
    void prikazi(izbori::OpcijeChk&) override {}
    void prikazi(izbori::Fajla&) override {}
    void prikazi(izbori::FajlaNovog&) override {}

    // Adds a payment type valid from 1 January 2026 and returns what Dodaj gives, which the tests
    // use as the type's id. A type with its own name does not advance tipova_: two named types at
    // the start of a test both get lngRedBr 20, and the first unnamed one after them is "Vrsta 1"
    // with 21.
    int tip(int opj, int grupa, double koef, double norm, double porez, double dopr = 0,
            double zdr = 0, double granica = 0, const char* naziv = nullptr) {
        VrstaIsplateFL v;
        v.strNaziv = naziv ? s(naziv) : s("Vrsta ") + QString::number(++tipova_);
        v.dblPorez = porez;
        v.dblDoprinos = dopr;
        v.dblDoprinosZdravstvo = zdr;
        v.dblBrutoKoeficijent = koef;
        v.dblProcenatNormiranja = norm;
        v.dblGranica = granica;
        v.bytOPJ = opj;
        v.bytOPJGrupa = grupa;
        v.lngRedBr = 20 + tipova_;
        v.dtVaziOd = danIsplate(2026, 1, 1);
        return clsVrsteIsplataFizickimLicima().Dodaj(v);
    }
    // Adds a batch header under the next batch number. Leaving isplata out passes a null date,
    // which the printed forms show as a blank line to fill in.
    int batch(int t, const QDateTime& datum = danIsplate(2026, 6, 1),
              const QDateTime& isplata = {}) {
        return cls.DodajZaglavlje(t, virmanski, ++batch_, datum, isplata, QString());
    }
    // Adds one payment. Its date is 1 June 2026 whatever the date of the batch, so period tests
    // must span that day. With ops 0 the recipient is placed in bg.
    int stavka(int z, int t, double iznosStavke, bool zaposlen = false, int kolicina = 1,
               int ops = 0) {
        return cls.Dodaj(z, t, virmanski, osoba("Osoba", "X", ops ? ops : bg, "0101990710011"),
                         ++stavka_, danIsplate(2026, 6, 1), kolicina, iznosStavke, QString(),
                         zaposlen);
    }
    // Ties a payment-order template to type t with a new account tr. The template row is made by
    // INSERT from SELECT, so a vrsta that matches no Vv_NAZIV inserts nothing and raises no
    // failure here.
    void sablon(int t, const char* vrsta, const char* tr) {
        const int r = broj("INSERT INTO Tekuci_Racuni (Tr_Broj) VALUES (:b) RETURNING Tr_Id",
                           {{s("b"), s(tr)}});
        Sql::izvrsi(db(),
                    s("INSERT INTO Virmani (Vv_Id, Tr_Id, Vifl_Id) SELECT Vv_Id, :t, :v FROM "
                      "Vrste_Virmana WHERE Vv_NAZIV = :n"),
                    {{s("t"), r}, {s("v"), t}, {s("n"), s(vrsta)}});
    }
    // The type's column emptied (Null).
    void isprazni(int t, const char* kolona) {
        // A column name cannot be bound as a parameter, so it is put into the statement text. Pass
        // a literal column name.
        Sql::izvrsi(db(),
                    s("UPDATE Vrste_Isplata_Fizickim_Licima SET %1 = NULL WHERE Vifl_Id = :v")
                        .arg(QLatin1String(kolona)),
                    {{s("v"), t}});
    }
    // Compares the rows in order with the expected table. ASSERT macros need a void function, and
    // a failed one leaves just this helper: the calling test runs on.
    static void linije(RecordSet rs, std::initializer_list<Linija> ocekivano) {
        ASSERT_TRUE(rs.IsOpen());
        ASSERT_EQ(rs.RecordCount(), int(ocekivano.size()));
        rs.MoveFirst();
        for (const Linija& l : ocekivano) {
            SCOPED_TRACE(l.rbr ? l.rbr : "(null)");
            const QVariant rbr = rs.value(s("Rbr"));
            if (l.rbr)
                EXPECT_EQ(rbr.toString(), s(l.rbr));
            else
                EXPECT_TRUE(rbr.isNull());
            const QVariant v = rs.value(s("Iznos"));
            if (std::isnan(l.iznos))
                EXPECT_TRUE(v.isNull()) << v.toDouble();
            else
                EXPECT_NEAR(v.toDouble(), l.iznos, 0.005);
            const QString racun = rs.value(s("Uplatni_Racun")).toString();
            EXPECT_EQ(racun, l.racun ? s(l.racun) : QString());
            rs.MoveNext();
        }
    }
    // Reads the description of row red, counted from 0, so index 2 is the third line. The row must
    // exist.
    static QString opis(RecordSet rs, int red) {
        rs.MoveFirst();
        for (int i = 0; i < red; ++i) rs.MoveNext();
        return rs.value(s("Opis")).toString();
    }
    static QStringList tekstovi(report::StranicaModel& m, const char* ime) {
        QStringList l;
        for (int p = 0; p < m.brojStrana(); ++p)
            for (const report::Stavka* st : m.stranica(p)->objekta(s(ime))) l << m.tekst(*st);
        return l;
    }
    // The marker "<nema>" tells an object missing from the pages from one that is there with empty
    // text.
    static QString tekst(report::StranicaModel& m, const char* ime) {
        const QStringList l = tekstovi(m, ime);
        return l.isEmpty() ? s("<nema>") : l.first();
    }
    // Picks the messages with tip 4, in the order they were recorded. They pile up over the whole
    // test, so a second print adds to the list of the first.
    QStringList greske() const {
        QStringList l;
        for (const auto& p : poruke.poruke)
            if (p.tip == 4) l << p.tekst;
        return l;
    }

    // Shared ownership keeps the pages readable after the print call has returned.
    std::vector<std::shared_ptr<report::StranicaModel>> predato;
    int izbor = 1, pitanja = 0;
    QString opcija;

  private:
    izbori::Prikaz* pre_ = nullptr;
    // Running numbers for types, batches and items. GoogleTest builds a new fixture object for
    // each test, so they start from 0 again.
    int tipova_ = 0, batch_ = 0, stavka_ = 0;
};

}  // namespace zorel::test
