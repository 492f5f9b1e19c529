// The start of the statutory form tests: the salary fixture with municipalities, employment
// flags, the month's parameters, the employee tax rate, and what reached the viewer.
#pragma once
#include "data/Tekst.h"
#include "tests/payroll/plate/Plate.h"
#include "ui/report/OkvirStampe.h"
#include "ui/report/StranicaModel.h"

#include <QStringList>
#include <memory>
#include <vector>

namespace zorel::test {

class ObrasciDb : public PlateDb {
  protected:
    void SetUp() override {
        PlateDb::SetUp();
        // Both values of one hand-over are stored together, so predato[i] and pregledi[i] belong
        // to the same print.
        okvirStampe::postaviPredaju([this](std::shared_ptr<report::StranicaModel> m, bool p) {
            predato.push_back(std::move(m));
            pregledi.push_back(p);
        });
    }
    void TearDown() override {
        // The hook holds a pointer to this fixture and has to go before the fixture does.
        okvirStampe::postaviPredaju({});
        PlateDb::TearDown();
    }
    int opstina(const char* sifra, const char* naziv) {
        return id("INSERT INTO Opstine (Ops_Sifra, Ops_NAZIV) VALUES (:s, :n) RETURNING Ops_Id",
                  {{s("s"), QString::fromUtf8(sifra)}, {s("n"), QString::fromUtf8(naziv)}});
    }
    // An employee living in the municipality, with the employment's flags set (-1) by name.
    int zaposleni(const char* prezime, int opsId,
                  std::initializer_list<const char*> zastavice = {}) {
        const int rad = radnik(prezime, QDate(2000, 1, 1));
        // The municipality is a column of the person, not of the employment, so the person is
        // looked up through Radi. An opsId of 0 or less is written as Null, which gives an
        // employee without a municipality.
        Sql::izvrsi(db(),
                    s("UPDATE Fizicka_Lica SET Ops_Id = :o WHERE Fl_Id = (SELECT Fl_Id FROM Radi "
                      "WHERE Rad_Id = :r)"),
                    {{s("o"), opsId > 0 ? QVariant(opsId) : QVariant()}, {s("r"), rad}});
        // Flag names are column names of Radi and go into the statement text, so they must be
        // literals. Flags not listed keep the value radnik gave them.
        for (const char* z : zastavice)
            Sql::izvrsi(db(), s("UPDATE Radi SET %1 = -1 WHERE Rad_Id = :r").arg(QLatin1String(z)),
                        {{s("r"), rad}});
        return rad;
    }
    // Any day of the month may be passed: the row is stored under the first day at midnight.
    void mesecni(const QDate& mesec, double neoporezivo, double pio, int sati = 176) {
        Sql::izvrsi(db(),
                    s("INSERT INTO Mesecni_Parametri_Obracuna_Zarada (Mpoz_Mesec, "
                      "Mpoz_Neoporezivi_Iznos, Mpoz_Neoporezivi_PIO, Mpoz_Broj_Radnih_Sati) "
                      "VALUES (:m, :n, :p, :s)"),
                    {{s("m"), QDate(mesec.year(), mesec.month(), 1).startOfDay()},
                     {s("n"), neoporezivo},
                     {s("p"), pio},
                     {s("s"), sati}});
    }
    // Changes the rate on the existing scheme rows of the element. A name that matches no row
    // changes nothing and raises no failure here.
    void stopa(const char* element, double procenat) {
        Sql::izvrsi(db(),
                    s("UPDATE Shema_Obracuna_Plata SET Sop_Procenat = :p WHERE Sop_Element = :e"),
                    {{s("p"), procenat}, {s("e"), QLatin1String(element)}});
    }
    // Reads a single page, the first unless strana says otherwise, so a form of several pages
    // needs a call for each.
    static QStringList tekstovi(report::StranicaModel& m, const char* ime, int strana = 0) {
        QStringList l;
        for (const report::Stavka* st : m.stranica(strana)->objekta(s(ime))) l << m.tekst(*st);
        return l;
    }
    static QString tekst(report::StranicaModel& m, const char* ime) {
        // Looks at the first page alone. An object absent from it gives "<nema>", which differs
        // from an object with empty text.
        const report::Stavka* st = m.stranica(0)->prva(s(ime));
        return st ? m.tekst(*st) : s("<nema>");
    }
    int brojGresaka() const {
        int n = 0;
        // Counts the recorded messages whose prikaz is not empty; the comparison adds 1 or 0.
        for (const auto& p : poruke.poruke) n += !p.prikaz.isEmpty();
        return n;
    }
    std::vector<std::shared_ptr<report::StranicaModel>> predato;
    std::vector<bool> pregledi;
};

}  // namespace zorel::test
