// F_PL_Izbor_TR: the chooser of a legal person with one of its accounts (one row per account).
// The caller's presets (one payee's accounts, an extra condition) stay in force while the user
// searches; the box typed in last filters its own column alone as a register's filter box, and
// emptied keeps the rows with a value there. Left and Right go to the neighbouring box at once.
#pragma once
#include "masterdata/partneri/F_PL_Izbor.h"

namespace zorel {

// The inputs of F_PL_Izbor_TR, given per call.
struct UlazIzboraPLTR {
    bool blnBanka = false;     // banks' accounts only
    QString strFilter;         // an extra condition on the list's columns (ADO syntax)
    int Pl_Id_Za_Virmane = 0;  // above 0: the accounts of that partner only
    QString naslov;            // empty: " Izbor pravnog lica"
    bool dodaj = true;         // cmdDodaj shown
    bool izmeni = true;        // cmdIzmeni shown
};
// What F_PL_Izbor_TR gives back; readable after it has closed.
struct RezultatIzboraPLTR {
    int Pl_Id = 0;  // 0: nothing chosen
    QString Pl_Sifra, Pl_Naziv, Pl_Jana, Pl_Bar_Kod, MES_NAZIV;
    bool blnPDV = false;
    int Tr_Id = 0;
    QString Tr_Broj;
};

class F_PL_Izbor_TR : public IzborOkvir {
    Q_OBJECT
    Q_PROPERTY(bool blnBanka READ blnBanka WRITE setBlnBanka)
    Q_PROPERTY(int Pl_Id_Za_Virmane READ Pl_Id_Za_Virmane WRITE setPl_Id_Za_Virmane)
    Q_PROPERTY(int Pl_Id READ Pl_Id WRITE setPl_Id)
    Q_PROPERTY(QString Pl_Naziv READ Pl_Naziv WRITE setPl_Naziv)
    Q_PROPERTY(int Tr_Id READ Tr_Id WRITE setTr_Id)
    Q_PROPERTY(QString Tr_Broj READ Tr_Broj WRITE setTr_Broj)
  public:
    using Ulaz = UlazIzboraPLTR;
    using Rezultat = RezultatIzboraPLTR;

    explicit F_PL_Izbor_TR(const Ulaz& ulaz = Ulaz(), QWidget* parent = nullptr);
    static Rezultat Izaberi(const Ulaz& ulaz = Ulaz());

    Ulaz ulaz;
    Rezultat rez;

  protected:
    QString Preset() const override;
    void Uzmi(RecordSet& red) override;
    void Ponisti() override;
    void Pripremi() override;

  private:
    bool blnBanka() const { return ulaz.blnBanka; }
    void setBlnBanka(bool b) { ulaz.blnBanka = b; }
    int Pl_Id_Za_Virmane() const { return ulaz.Pl_Id_Za_Virmane; }
    void setPl_Id_Za_Virmane(int id) { ulaz.Pl_Id_Za_Virmane = id; }
    int Pl_Id() const { return rez.Pl_Id; }
    void setPl_Id(int id) { rez.Pl_Id = id; }
    QString Pl_Naziv() const { return rez.Pl_Naziv; }
    void setPl_Naziv(const QString& s) { rez.Pl_Naziv = s; }
    int Tr_Id() const { return rez.Tr_Id; }
    void setTr_Id(int id) { rez.Tr_Id = id; }
    QString Tr_Broj() const { return rez.Tr_Broj; }
    void setTr_Broj(const QString& s) { rez.Tr_Broj = s; }
};

}  // namespace zorel
