// RaspodelaUplate: the allocation of one money line (a statement or cash line) over a
// partner's open items, headless, for F_IOS_Izbor. The work list rsZ holds the items offered
// with what this line pays on each (Uplaceno, in the line's currency); nothing is written
// until Snimi, which writes the differences to Uplate in one transaction.
#pragma once
#include "data/RecordSet.h"
#include "finance/uplate/clsUplate.h"

#include <QDateTime>
#include <QString>

namespace zorel {

class RaspodelaUplate {
  public:
    struct Ulaz {
        int lngPlId = 0, lngFlId = 0, lngSizId = 0, lngSblgId = 0;
        QString strBrojIzvoda;
        QDateTime dtDatumIzvoda;
        double dblDuguje = 0, dblPotrazuje = 0, dblUplDuguje = 0, dblUplPotrazuje = 0;
        double dblKurs = 1;
        bool blnDevizni = false;
        QString strTupOznaka, strPL;
    };
    enum class Smer { Nema, Dobavljaci, Kupci };

    explicit RaspodelaUplate(Ulaz ulaz);

    // Which items the line is offered: by the sign of Duguje - Potrazuje and the refund marks.
    static Smer Odredi(double dblDuguje, double dblPotrazuje, const QString& strTupOznaka);

    // Reads the list and builds rsZ; false when there is none (no direction, or the list
    // failed): the caller reports it and closes.
    bool Ucitaj();

    // The cap of the current row: what its growing side may reach.
    double Granica();
    // The cell button on the current row: frees its whole allocation or allocates what fits.
    void Dugme();
    // A typed amount on the current row; false (and the previous amount back) when refused.
    bool Unesi(double dblUplaceno);
    // Remembers the current row's amount as the previous one; the form calls it on a move.
    void Zapamti();

    // Whether Snimi would write anything: an amount differs from what is stored.
    bool Izmenjena() const;

    // Writes the differences in one transaction and sets blnBiloIzmena; false after a failure
    // (reported, rolled back, nothing kept).
    bool Snimi();

    const Ulaz& ulaz() const { return u_; }
    double kurs() const { return u_.dblKurs == 0 ? 1.0 : u_.dblKurs; }
    bool primljeno() const { return u_.dblPotrazuje > 0; }
    bool isplaceno() const { return u_.dblDuguje > 0; }

    RecordSet rsZ;
    double U = 0, R = 0, N = 0;
    bool blnBiloIzmena = false;

  private:
    // The side that payments of this line raise.
    QString strana() const;
    bool menjaRed(double uplaceno, int uplId, double uplIznos) const;
    void postaviSaldo();

    Ulaz u_;
    Smer smer_ = Smer::Nema;
    double prethodni_ = 0;
    clsUplate uplate_;
};

}  // namespace zorel
