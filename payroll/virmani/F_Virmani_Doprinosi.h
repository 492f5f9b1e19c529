// F_Virmani_Doprinosi "Doprinosi": the tax, contribution and chamber lines of a run, or with no
// run of every run whose month lies in a chosen period, with the totals frame under the list
// ("Ukupni iznosi"). Each load asks whether to round to whole dinars; the answer holds for the
// orders until the next load. It prints the list and one payment order per line (only after
// "Odaberi"), writes the e-banking file and hands the FX list over.
#pragma once
#include "payroll/virmani/NaloziObaveza.h"
#include "payroll/virmani/VirmaniObracuna.h"

class QFrame;

namespace zorel {

class F_Virmani_Doprinosi : public VirmaniObracuna {
    Q_OBJECT
  public:
    explicit F_Virmani_Doprinosi(QWidget* parent = nullptr);

    QDate datOd, datDo;  // the period, 1 January to 31 December of this year at first
    bool blnCeoBroj = false;

    void Virmani();
    const NaloziObaveza::Ukupni& ukupni() const { return ukupni_; }

  protected:
    QString Naslov() const override;
    RecordSet ListaObracuna() override;
    RecordSet Labele() override;
    void Stampaj() override;
    void UExcel() override;
    RecordSet NaloziZaHalkom(QStringList& bezRacuna) override;
    RecordSet NaloziZaFx(const NaloziPlata::Platilac& platilac, QStringList& bezRacuna) override;
    QString SredinaImena() const override;
    QDate DatumImena() const override;
    bool IzaberiObracun() override;
    void resizeEvent(QResizeEvent* e) override;

  private:
    RecordSet nalozi(const NaloziPlata::Platilac& platilac);
    void prikaziUkupne();
    QFrame* frmUkupniIznosi_ = nullptr;
    NaloziObaveza::Ukupni ukupni_;
};

}  // namespace zorel
