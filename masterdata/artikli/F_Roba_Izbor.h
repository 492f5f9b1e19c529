// F_Roba_Izbor: the article chooser of the whole system, on the chooser frame. A caller fills
// the input struct, calls Izaberi() and reads the result struct it returns (also kept in `rez`,
// and readable by name through the properties after the dialog has closed). Every call starts
// from its own input.
//
// Five search boxes (code, supplier code, old code, barcode, name) filter the firm's articles
// as the user types: only the box typed in last counts, its text looked for anywhere in its
// column as it stands (an apostrophe, a "*" too), letter case ignored. An emptied box keeps
// the articles with a value: the barcode box in the barcode, the name box in the name, the
// others in the code. Left and Right move between the boxes at once, the name box's Left only
// from the start of its text; in the name box the arrows do nothing while the list is empty.
#pragma once
#include "masterdata/artikli/clsRoba.h"
#include "ui/IzborOkvir.h"

class QLineEdit;

namespace zorel {

// The inputs of F_Roba_Izbor, given per call.
struct UlazIzboraRobe {
    UslovRobe uslov;                   // the condition of the list (active firm always)
    bool blnZaPorudzbuZaBrem = false;  // the cost plan of lngZlgId for lngGodina instead
    int lngZlgId = 0;
    int lngGodina = 0;
};

// What F_Roba_Izbor gives back; readable after it has closed.
struct RezultatIzboraRobe {
    int Rob_Id = 0;  // 0: nothing chosen
    QString Rob_NAZIV;
    double Rob_Cena = 0;
    double Rob_Cena_Eur = 0;
    int Por_Id = 0;     // -1: the article has no tax rate
    int Por_Stopa = 0;  // whole percent; 0 without a rate
    QString Jm_Oznaka;
    QString strTrOznaka;
};

class F_Roba_Izbor : public IzborOkvir {
    Q_OBJECT
    Q_PROPERTY(int Rob_Id READ robId)
    Q_PROPERTY(QString Rob_NAZIV READ robNaziv)
    Q_PROPERTY(double Rob_Cena READ robCena)
    Q_PROPERTY(double Rob_Cena_Eur READ robCenaEur)
    Q_PROPERTY(int Por_Id READ porId)
    Q_PROPERTY(int Por_Stopa READ porStopa)
    Q_PROPERTY(QString Jm_Oznaka READ jmOznaka)
    Q_PROPERTY(QString strTrOznaka READ trOznaka)

  public:
    using Ulaz = UlazIzboraRobe;
    using Rezultat = RezultatIzboraRobe;
    // The search boxes in their order.
    enum Polje { Sifra, SifraDob, StaraSifra, BarKod, Naziv };

    explicit F_Roba_Izbor(const Ulaz& ulaz = Ulaz(), QWidget* parent = nullptr);
    // Shows a chooser with these inputs modally; what was chosen.
    static Rezultat Izaberi(const Ulaz& ulaz = Ulaz());

    Ulaz ulaz;
    Rezultat rez;

    void setVisible(bool visible) override;

    Q_INVOKABLE void Command1_Click();  // "Unos nove robe"
    Q_INVOKABLE void Command2_Click();  // "Izmena robe"

    // The Rob_Id of the current row; 0 when there is none.
    int tekuciRobId() const;
    // The box that takes the focus first (by the parameters "IR BAR-KOD", "PRETRAGA ROBE").
    QLineEdit* prvoPolje() const { return prvo_; }
    using IzborOkvir::polje;
    QLineEdit* polje(Polje p) const { return txtFilter(p); }

  protected:
    RecordSet Lista() override;
    void Uzmi(RecordSet& red) override;
    void Ponisti() override;
    void Pripremi() override;
    void PrimeniPrava() override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    void prikaziDetalj(int editMod, int robId);

    int robId() const { return rez.Rob_Id; }
    QString robNaziv() const { return rez.Rob_NAZIV; }
    double robCena() const { return rez.Rob_Cena; }
    double robCenaEur() const { return rez.Rob_Cena_Eur; }
    int porId() const { return rez.Por_Id; }
    int porStopa() const { return rez.Por_Stopa; }
    QString jmOznaka() const { return rez.Jm_Oznaka; }
    QString trOznaka() const { return rez.strTrOznaka; }

    clsRoba roba_;
    QLineEdit* prvo_ = nullptr;
};

namespace masterdata::artikli {
// The article dialog, the chooser and the register filter by name with the dispatcher.
void registrujForme();
}  // namespace masterdata::artikli

}  // namespace zorel
