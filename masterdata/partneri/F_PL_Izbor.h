// The partner choosers, on the chooser frame. F_PL_Izbor picks a legal person from one of the
// shared pick lists of clsPravnaLica_BUS::deljeni(), F_PL_Izbor_TR (its own header) a legal
// person with one of its accounts; F_PL_Izbor_PJ picks a business unit of one legal person.
//
// A caller fills the input struct, calls Izaberi() and reads the result struct it returns (also
// kept in `rez` of the dialog). Every call starts from the defaults of its own input, so nothing
// a previous caller set carries over.
#pragma once
#include "ui/IzborOkvir.h"

#include <vector>

namespace zorel {

// What the partner choosers share: the shared list read again by "Osveži listu za izbor" (and
// the buttons `osoba` after it), "Izmena" and "Unos" through the partner's card under the
// partner register's rights, the heading sort kept on the shared list, the grid `Z_Grid`.
IzborOkvir::Opis OpisIzboraPartnera(const QString& ime, std::vector<IzborOkvir::Kolona> kolone,
                                    std::vector<IzborOkvir::Pretraga> pretrage,
                                    std::vector<IzborOkvir::Dugme> osoba = {},
                                    const QString& izmena = QStringLiteral("Izmena PL-a"),
                                    const QString& unos = QStringLiteral("Unos novog PL-a"));
// The field of the set's current row by name; Null when the set lacks it or has no current row.
QVariant PoljeIzbora(const RecordSet& rs, const char* ime);

// The inputs of F_PL_Izbor, given per call.
struct UlazIzboraPL {
    QString strIno;         // empty: all partners; "domaci", "inostrani"
    bool blnBanka = false;  // banks only
    QString naslov;         // empty: " Izbor pravnog lica"
    bool dodaj = true;      // cmdDodaj shown
    bool izmeni = true;     // cmdIzmeni shown
};
// What F_PL_Izbor gives back; readable after it has closed.
struct RezultatIzboraPL {
    int Pl_Id = 0;  // 0: nothing chosen
    QString Pl_Sifra, Pl_Naziv, Pl_Jana, Pl_Bar_Kod, Pl_PIB, MES_NAZIV;
    bool blnPDV = false;
    int lngRokPlacanja = 0;
};

// The five boxes txtFilter 0-4 (Pl_Sifra, Pl_Stara_Sifra, Pl_Naziv, Mes_Naziv, Pl_PIB) search
// together; once searched, every box empty keeps the partners with a code.
class F_PL_Izbor : public IzborOkvir {
    Q_OBJECT
    Q_PROPERTY(QString strIno READ strIno WRITE setStrIno)
    Q_PROPERTY(bool blnBanka READ blnBanka WRITE setBlnBanka)
    Q_PROPERTY(int Pl_Id READ Pl_Id WRITE setPl_Id)
    Q_PROPERTY(QString Pl_Sifra READ Pl_Sifra WRITE setPl_Sifra)
    Q_PROPERTY(QString Pl_Naziv READ Pl_Naziv WRITE setPl_Naziv)
    Q_PROPERTY(QString Pl_PIB READ Pl_PIB WRITE setPl_PIB)
  public:
    using Ulaz = UlazIzboraPL;
    using Rezultat = RezultatIzboraPL;

    explicit F_PL_Izbor(const Ulaz& ulaz = Ulaz(), QWidget* parent = nullptr);
    // Shows a chooser with these inputs modally; what was chosen.
    static Rezultat Izaberi(const Ulaz& ulaz = Ulaz());

    Ulaz ulaz;
    Rezultat rez;

  protected:
    void Uzmi(RecordSet& red) override;
    void Ponisti() override;
    void Pripremi() override;

  private:
    QString strIno() const { return ulaz.strIno; }
    void setStrIno(const QString& s) { ulaz.strIno = s; }
    bool blnBanka() const { return ulaz.blnBanka; }
    void setBlnBanka(bool b) { ulaz.blnBanka = b; }
    int Pl_Id() const { return rez.Pl_Id; }
    void setPl_Id(int id) { rez.Pl_Id = id; }
    QString Pl_Sifra() const { return rez.Pl_Sifra; }
    void setPl_Sifra(const QString& s) { rez.Pl_Sifra = s; }
    QString Pl_Naziv() const { return rez.Pl_Naziv; }
    void setPl_Naziv(const QString& s) { rez.Pl_Naziv = s; }
    QString Pl_PIB() const { return rez.Pl_PIB; }
    void setPl_PIB(const QString& s) { rez.Pl_PIB = s; }
};

// The units of the partner in the input Pl_Id, in their order; the input blnZaSelekciju (the
// selection dialogs, reset on closing) reads the selection list. The result: Pj_Id, Pj_Naziv.
// "Izmena PL-a" opens the partner's card and reads the units again.
IzborOkvir::Opis F_PL_Izbor_PJ();

}  // namespace zorel
