// The frame of the best-partners and offer-realisation windows: a period of its own (1 January
// to 31 December of the current year), "Osveži", "Štampa", "Izlaz" and the chart Cart of the
// data set each window builds at a refresh; the print is rptNajboljiPartneri over a 7-bit copy
// of the data set with the chart in its header, in the report viewer. Changes of the controls
// show only after "Osveži".
#pragma once
#include "data/RecordSet.h"
#include "reports/pregledi/rptNajboljiPartneri.h"

#include <QDialog>

class QChartView;
class QDateEdit;
class QGroupBox;
class QHBoxLayout;

namespace zorel {

class ProzorUdela : public QDialog {
    Q_OBJECT
  public:
    // Not modal.
    Q_INVOKABLE void Show();
    Q_INVOKABLE virtual void Osvezi() = 0;
    Q_INVOKABLE void Stampaj();

    const RecordSet& rsGraf() const { return rsGraf_; }
    QChartView* grafikon() const { return cart_; }
    // The print's page model as the viewer would get it.
    std::shared_ptr<report::StranicaModel> Izvestaj() const;

  protected:
    ProzorUdela(const char* ime, const char* naslov, QWidget* parent);

    // The data set anew, its chart with points or none.
    void Nacrtaj(RecordSet rs, const QString& polje, bool tacke, const QString& naslov);
    // The print's title and amount columns.
    virtual rptNajboljiPartneri::Podaci Stampa() const = 0;

    QDateEdit* dtpOd;
    QDateEdit* dtpDo;
    QGroupBox* Frame1;
    QHBoxLayout* komande_;  // above the chart: the window's own controls, then the buttons

  private:
    RecordSet rsGraf_;
    QString polje_, naslovGrafika_;
    bool tacke_ = false;
    QChartView* cart_;
};

}  // namespace zorel
