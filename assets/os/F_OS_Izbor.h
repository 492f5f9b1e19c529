// F_OS_Izbor: the asset chooser " Izbor OS-a": one row per asset and organisational unit that
// holds it today, searched by name (txtNaziv) or inventory number (txtInvBroj), each box
// replacing the other's search. "Odaberi" reads the asset today in the row's unit and fills the
// results; "Unos novog OS-a" adds an asset through F_OS_Det and reads the list again;
// "Odustani" and Esc clear every result. The two values are whole numbers of 64 bits.
#pragma once
#include "ui/IzborOkvir.h"

namespace zorel {

class F_OS_Izbor : public IzborOkvir {
    Q_OBJECT
    Q_PROPERTY(int Os_Id MEMBER Os_Id)
    Q_PROPERTY(QString Os_Naziv MEMBER Os_Naziv)
    Q_PROPERTY(int Os_Kolicina MEMBER Os_Kolicina)
    Q_PROPERTY(QString Os_Inventarni_Broj MEMBER Os_Inventarni_Broj)
    Q_PROPERTY(QString Os_Inventarni_Broj_Do MEMBER Os_Inventarni_Broj_Do)
    Q_PROPERTY(qint64 Os_Nabavna_Vrednost MEMBER Os_Nabavna_Vrednost)
    Q_PROPERTY(qint64 Os_Trenutna_Vrednost MEMBER Os_Trenutna_Vrednost)
    Q_PROPERTY(int Los_Id MEMBER Los_Id)
    Q_PROPERTY(QString Los_NAZIV MEMBER Los_NAZIV)
    Q_PROPERTY(int Oj_Id MEMBER Oj_Id)
    Q_PROPERTY(QString Oj_Naziv MEMBER Oj_Naziv)

  public:
    explicit F_OS_Izbor(QWidget* parent = nullptr);
    static Opis opis();

    int Os_Id = 0;
    QString Os_Naziv;
    int Os_Kolicina = 0;
    QString Os_Inventarni_Broj, Os_Inventarni_Broj_Do;
    qint64 Os_Nabavna_Vrednost = 0, Os_Trenutna_Vrednost = 0;
    int Los_Id = 0;
    QString Los_NAZIV;
    int Oj_Id = 0;
    QString Oj_Naziv;

  protected:
    void Uzmi(RecordSet& red) override;
    void Ponisti() override;
};

}  // namespace zorel
