// F_Fl_Sel: the selection dialog "Selekcija" of the persons register: a place of residence and
// a window of birthdays. The caller sets the three values, shows it modally and takes them back
// when blnSelektovati is true. An invalid date is "no date".
#pragma once
#include "ui/forma/OkvirSelekcije.h"

#include <QDate>
#include <QVariant>

class QDateEdit;
class QLabel;

namespace zorel {

// The selection of the persons register. The years of the window's dates are ignored: it
// keeps the persons whose birthday in the given year (by month and day) falls inside it; a
// 29 February that the year lacks counts as 1 March.
struct SelekcijaFL {
    int lngMesId = 0;  // 0: any place
    QDate dtRodjOd;    // invalid: no lower bound
    QDate dtRodjDo;    // invalid: no upper bound

    bool prazna() const { return lngMesId <= 0 && !dtRodjOd.isValid() && !dtRodjDo.isValid(); }
    // A person by its place and birth date (Null, invalid or the zero date: none).
    bool prolazi(const QVariant& mesId, const QVariant& datumRodjenja, int godina) const;
    // The month and day of `d` in `godina`.
    static QDate uGodini(const QDate& d, int godina);
};

class F_Fl_Sel : public OkvirSelekcije {
    Q_OBJECT
    Q_PROPERTY(int lngMesId MEMBER lngMesId)
    Q_PROPERTY(QDate dtRodjOd MEMBER dtRodjOd)
    Q_PROPERTY(QDate dtRodjDo MEMBER dtRodjDo)

  public:
    explicit F_Fl_Sel(QWidget* parent = nullptr);

    int lngMesId = 0;
    QDate dtRodjOd;
    QDate dtRodjDo;

    // The date pickers may be empty (shown blank at the zero date): an empty one gives no date.
    void postaviDatum(bool od, const QDate& d);
    QDate datum(bool od) const;

    Q_INVOKABLE void cmdMesto_Click();

  protected:
    // The load: the place and the pickers from the values.
    void uKontrole() override;
    void izKontrola(const RezultatSelekcije& r) override;

  private:
    QDateEdit* dtpRodjOd;
    QDateEdit* dtpRodjDo;
    QLabel* lblMesto;
};

}  // namespace zorel
