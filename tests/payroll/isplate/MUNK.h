// Payments to natural persons in municipalities: three municipalities, the firm's legal person
// in the first with its numbers, persons with their municipality and JMBG, and payment types of
// any rates.
#pragma once
#include "tests/payroll/isplate/IsplateFL.h"

namespace zorel::test {

// Seeds what the payment tests share on top of the base fixture: SetUp stores the municipalities
// and gives the firm its numbers, and the helpers add rows and return their ids. Those ids chain
// the calls: a type from vrsta goes into obracun, and the batch, the type and a person from osoba
// go into isplata. The two counters live in the fixture, which gtest creates anew for each test,
// so names and item numbers start again at 1.
class MUNKDb : public IsplateFLDb {
  protected:
    void SetUp() override {
        IsplateFLDb::SetUp();
        bg = broj(
            "INSERT INTO Opstine (Ops_Sifra, Ops_NAZIV) VALUES ('016', 'Beograd') "
            "RETURNING Ops_Id");
        ns = broj(
            "INSERT INTO Opstine (Ops_Sifra, Ops_NAZIV) VALUES ('223', 'Novi Sad') "
            "RETURNING Ops_Id");
        ni = broj(
            "INSERT INTO Opstine (Ops_Sifra, Ops_NAZIV) VALUES ('071', 'Ni{') "
            "RETURNING Ops_Id");
        const int mesto = broj("INSERT INTO Mesta (MES_NAZIV) VALUES ('Zemun') RETURNING Mes_Id");
        // The firm belongs to client 1 and gets its municipality and place by id, so both rows
        // must be inserted first.
        Sql::izvrsi(db(),
                    s("UPDATE Pravna_Lica SET Pl_Naziv = 'Alfa d.o.o.', Pl_PIB = '100200300', "
                      "Pl_Maticni_Broj = '07654321', Pl_Registarski_Broj = '1234567', Pl_Adresa = "
                      "'Glavna 1', Ops_Id = :o, Mes_Id = :m WHERE Pl_Id = (SELECT Pl_Id FROM "
                      "Komitenti WHERE Kom_Id = 1)"),
                    {{s("o"), bg}, {s("m"), mesto}});
        Sql::izvrsi(db(), s("UPDATE Komitenti SET Kom_NAZIV = 'Alfa d.o.o.' WHERE Kom_Id = 1"));
    }
    // A person of that municipality and JMBG.
    int osoba(const char* prezime, const char* ime, int opsId, const char* jmbg) {
        // An opsId of 0 or less is stored as null. The place is the lowest Mes_Id in the table, so
        // all persons share one place.
        return broj(
            "INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME, Ops_Id, Fl_JMBG, Mes_Id) "
            "VALUES (:p, :i, :o, :j, (SELECT MIN(Mes_Id) FROM Mesta)) RETURNING Fl_Id",
            {{s("p"), s(prezime)},
             {s("i"), s(ime)},
             {s("o"), opsId > 0 ? QVariant(opsId) : QVariant()},
             {s("j"), s(jmbg)}});
    }
    // The counter keeps names and order numbers distinct: the first type is "Ugovor 1" with order
    // 11.
    int vrsta(double koef, double norm, double dopr, double zdr = 0, double porez = 0,
              int opj = 2) {
        VrstaIsplateFL v;
        v.strNaziv = s("Ugovor ") + QString::number(++vrsta_);
        v.dblPorez = porez;
        v.dblDoprinos = dopr;
        v.dblDoprinosZdravstvo = zdr;
        v.dblBrutoKoeficijent = koef;
        v.dblProcenatNormiranja = norm;
        v.bytOPJ = opj;
        v.lngRedBr = 10 + vrsta_;
        v.dtVaziOd = danIsplate(2026, 1, 1);
        return clsVrsteIsplataFizickimLicima().Dodaj(v);
    }
    // A batch of that type dated `datum`, paid out on `isplata` (none when invalid).
    int obracun(int tip, const QDateTime& datum, const QDateTime& isplata = {}, int redBr = 1) {
        return cls.DodajZaglavlje(tip, virmanski, redBr, datum, isplata, QString());
    }
    // Items are dated 1 June 2026 whatever the dates of their batch.
    int isplata(int zifl, int tip, int fl, double iznosIsplate, bool zaposlen = false) {
        return cls.Dodaj(zifl, tip, virmanski, fl, ++stavka_, danIsplate(2026, 6, 1), 1,
                         iznosIsplate, QString(), zaposlen);
    }
    // Counts just the messages whose prikaz is filled; other messages do not add to it.
    int brojGresaka() const {
        int n = 0;
        for (const auto& p : poruke.poruke) n += !p.prikaz.isEmpty();
        return n;
    }

    int bg = 0, ns = 0, ni = 0;

  private:
    int vrsta_ = 0, stavka_ = 0;
};

}  // namespace zorel::test
