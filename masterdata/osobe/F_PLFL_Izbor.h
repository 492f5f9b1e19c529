// The choosers " Izbor pravnog/fizickog lica" of a partner that is a legal or a natural person:
// F_PLFL_Izbor over one of three shared pick lists (bytIno 0 domestic, 1 foreign, 2 all) and
// F_PLFL_Izbor_TR (its own header) over one row per bank account. Both stand on the partner
// choosers' frame with its rights, sort and keys; PLFLIzborOkvir adds the search boxes
// txtFilter, and the buttons of natural persons ("Unos novog fizičkog lica", "Izmena fizičkog
// lica"), after which the list is read again from the database so that the person shows.
//
// A caller fills the input struct, calls Izaberi() and reads the result it returns (also kept
// in `rez`). Every call starts from the defaults of its own input.
#pragma once
#include "masterdata/partneri/F_PL_Izbor.h"

namespace zorel {

class PLFLIzborOkvir : public PLIzborOkvir {
    Q_OBJECT
  public:
    Q_INVOKABLE void Command4_Click();  // "Unos novog fizičkog lica"
    Q_INVOKABLE void Command3_Click();  // "Izmena fizičkog lica"

    // The search boxes in index order.
    QLineEdit* txtFilter(int i) const;

  protected:
    // `polja`: the data fields of the boxes txtFilter 0, 1, ...
    PLFLIzborOkvir(const QString& ime, const std::vector<Kolona>& kolone,
                   const std::vector<const char*>& polja, QWidget* parent);

    modRs::Filter Pretraga(const RecordSet& lista, QString& samoSaVrednoscu) override;
    void Pripremi() override;
    bool eventFilter(QObject* o, QEvent* e) override;

    QPushButton* Command4;
    QPushButton* Command3;

  private:
    void kartica(int editMod, int flId);

    std::vector<QLineEdit*> filteri_;
};

struct UlazIzboraPLFL {
    int bytIno = 0;  // 0 domestic, 1 foreign, 2 all; any other value: no list
    QString naslov;  // empty: " Izbor pravnog/fizickog lica"
};
// What F_PLFL_Izbor gives back; one of the two ids is above 0 after a choice.
struct RezultatIzboraPLFL {
    int Pl_Id = 0;
    int Fl_Id = 0;
    QString Sifra, Naziv, MES_NAZIV;
    bool blnPDV = false;
};

class F_PLFL_Izbor : public PLFLIzborOkvir {
    Q_OBJECT
    Q_PROPERTY(int bytIno READ bytIno WRITE setBytIno)
    Q_PROPERTY(int Pl_Id READ Pl_Id)
    Q_PROPERTY(int Fl_Id READ Fl_Id)
    Q_PROPERTY(QString Naziv READ Naziv)
  public:
    using Ulaz = UlazIzboraPLFL;
    using Rezultat = RezultatIzboraPLFL;

    explicit F_PLFL_Izbor(const Ulaz& ulaz = Ulaz(), QWidget* parent = nullptr);
    static Rezultat Izaberi(const Ulaz& ulaz = Ulaz());

    Ulaz ulaz;
    Rezultat rez;

  protected:
    RecordSet& Lista(bool izBaze) override;
    void Uzmi(RecordSet& red) override;
    void Ponisti() override;
    void Pripremi() override;

  private:
    int bytIno() const { return ulaz.bytIno; }
    void setBytIno(int b) { ulaz.bytIno = b; }
    int Pl_Id() const { return rez.Pl_Id; }
    int Fl_Id() const { return rez.Fl_Id; }
    QString Naziv() const { return rez.Naziv; }

    RecordSet bezListe_;  // the list of a kind that has none
};

}  // namespace zorel
