// F_OJ_Izbor: the chooser of an organisational unit of the active firm. The caller may set
// blnSektori (kept from one opening to the next), shows it modally and reads Oj_Id (0 when
// nothing was chosen), Oj_Sifra and Oj_Naziv. Two search boxes: txtSifra on codes and txtNaziv
// on names; typing in one replaces the other's search (its text is cleared). Right in
// txtSifra moves to txtNaziv, Left in txtNaziv back; Up and Down move the current row.
#pragma once
#include "masterdata/organizacija/clsOJ.h"
#include "ui/IzborOkvir.h"

namespace zorel {

class F_OJ_Izbor : public IzborOkvir {
    Q_OBJECT
    Q_PROPERTY(bool blnSektori MEMBER blnSektori)
    Q_PROPERTY(int Oj_Id READ oj_Id WRITE set_Oj_Id)
    Q_PROPERTY(QString Oj_Sifra READ oj_Sifra WRITE set_Oj_Sifra)
    Q_PROPERTY(QString Oj_Naziv READ oj_Naziv WRITE set_Oj_Naziv)

  public:
    struct Rezultat {
        int Oj_Id = 0;
        QString Oj_Sifra;
        QString Oj_Naziv;
    };

    explicit F_OJ_Izbor(QWidget* parent = nullptr);
    static Rezultat Izaberi(bool sektori = false);

    bool blnSektori = false;
    Rezultat rez;

  protected:
    RecordSet Lista() override;
    void Uzmi(RecordSet& red) override;
    void Ponisti() override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    void traziSifru();

    int oj_Id() const { return rez.Oj_Id; }
    void set_Oj_Id(int v) { rez.Oj_Id = v; }
    QString oj_Sifra() const { return rez.Oj_Sifra; }
    void set_Oj_Sifra(const QString& v) { rez.Oj_Sifra = v; }
    QString oj_Naziv() const { return rez.Oj_Naziv; }
    void set_Oj_Naziv(const QString& v) { rez.Oj_Naziv = v; }

    clsOJ oj_;
    RecordSet sve_;  // the list as read; Lista() gives the rows the code box lets through
    bool procitano_ = false;
    QLineEdit* txtSifra;
    QLineEdit* txtNaziv;
};

}  // namespace zorel
