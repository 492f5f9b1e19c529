// F_FL_Izbor: the chooser " Izbor fizickog lica" of a natural person, on the partner choosers'
// frame. The list is read at every opening and sorted by surname and first name; the search
// box typed in last (txtSifra, txtNaziv, txtIme) filters its column alone. "Unos novog FL-a"
// and "Izmena fizičkog lica" open the person card and read the list again.
//
// A caller fills the input struct, calls Izaberi() and reads the result it returns (also kept
// in `rez`). Every call starts from the defaults of its own input.
#pragma once
#include "masterdata/partneri/F_PL_Izbor.h"

#include <memory>

namespace zorel {

class clsFizickaLica_BUS;

struct UlazIzboraFL {
    bool blnAkviziteri = false;  // the sales agents only
};
// What F_FL_Izbor gives back; readable after it has closed.
struct RezultatIzboraFL {
    int Fl_Id = 0;  // 0: nothing chosen
    QString FL_Sifra, FL_PREZIME, FL_IME, Fl_Naziv, Fl_Broj_LK;
    bool FL_Zaposlen = false;
};

class F_FL_Izbor : public PLIzborOkvir {
    Q_OBJECT
    Q_PROPERTY(bool blnAkviziteri READ blnAkviziteri WRITE setBlnAkviziteri)
    Q_PROPERTY(int Fl_Id READ Fl_Id)
    Q_PROPERTY(QString Fl_Naziv READ Fl_Naziv)
  public:
    using Ulaz = UlazIzboraFL;
    using Rezultat = RezultatIzboraFL;

    explicit F_FL_Izbor(const Ulaz& ulaz = Ulaz(), QWidget* parent = nullptr);
    ~F_FL_Izbor() override;
    static Rezultat Izaberi(const Ulaz& ulaz = Ulaz());

    Ulaz ulaz;
    Rezultat rez;

    Q_INVOKABLE void Command1_Click();  // "Unos novog FL-a"
    Q_INVOKABLE void Command3_Click();  // "Izmena fizičkog lica"

  protected:
    RecordSet& Lista(bool izBaze) override;
    modRs::Filter Pretraga(const RecordSet& lista, QString& samoSaVrednoscu) override;
    void Uzmi(RecordSet& red) override;
    void Ponisti() override;
    void Pripremi() override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    bool blnAkviziteri() const { return ulaz.blnAkviziteri; }
    void setBlnAkviziteri(bool b) { ulaz.blnAkviziteri = b; }
    int Fl_Id() const { return rez.Fl_Id; }
    QString Fl_Naziv() const { return rez.Fl_Naziv; }
    // The card, then all persons again in the database's order, the card's person current.
    void kartica(int editMod, int flId);

    std::unique_ptr<clsFizickaLica_BUS> fl_;
    bool procitana_ = false;          // the list of this opening is read
    std::vector<QLineEdit*> polja_;   // txtSifra, txtNaziv, txtIme
    QLineEdit* poslednje_ = nullptr;  // the box typed in last
    QPushButton* Command3;
    QPushButton* Command1;
};

}  // namespace zorel
