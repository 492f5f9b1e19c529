// F_Promena_Prinera: the installed printers. From the main window "Odaberi" makes the chosen
// printer the program's current one; in choosing mode (blnZaIzbor set by the caller) it only
// hands the choice back in pPrinter, the chosen printer's device name. "Odustani" changes
// nothing. Closing sets blnZaIzbor back to false.
#pragma once
#include <QDialog>
#include <QStringList>
#include <functional>

class QPushButton;
class QTableView;

namespace zorel {

class RecordSetModel;

class F_Promena_Prinera : public QDialog {
    Q_OBJECT
    Q_PROPERTY(bool blnZaIzbor MEMBER blnZaIzbor)
    Q_PROPERTY(QString pPrinter MEMBER pPrinter)

  public:
    explicit F_Promena_Prinera(QWidget* parent = nullptr);

    bool blnZaIzbor = false;
    QString pPrinter;

    // Where the printers' device names come from, in the system's order (tests replace it);
    // an empty function restores the system's list.
    using IzvorStampaca = std::function<QStringList()>;
    static void postaviIzvor(IzvorStampaca izvor);

    // The load; runs once, on the first show at the latest.
    Q_INVOKABLE void Ucitaj();
    void setVisible(bool visible) override;
    void done(int r) override;

  private:
    void cmdSnimi_Click();

    bool ucitan_ = false;
    QStringList imena_;  // the device names, row by row
    RecordSetModel* model_;
    QTableView* grdPrn;
    QPushButton* cmdSnimi;
    QPushButton* cmdOdustani;
};

}  // namespace zorel
