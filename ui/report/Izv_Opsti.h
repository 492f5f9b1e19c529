// Izv_Opsti: the report viewer every printout uses. One window, shown modally; its viewer
// CRViewer1 shows the pages of a laid-out report with page navigation, zoom, print (through
// the printer dialog) and export to PDF. Page Up, Page Down, Home and End move between the
// pages wherever the focus is in the viewer (the zoom box keeps its other keys); a print or a
// PDF that cannot be written says so.
//
// Protocol: set rptIzvor (or CRViewer1's source), let CRViewer1 view the report, show the
// window modally; PrikaziIzvestaj does the three.
#pragma once
#include <QDialog>
#include <QWidget>
#include <memory>

class QComboBox;
class QLabel;
class QScrollArea;
class QToolButton;

namespace zorel::report {
class StranicaModel;
}

namespace zorel {

class CRViewer : public QWidget {
    Q_OBJECT
  public:
    explicit CRViewer(QWidget* parent = nullptr);

    void setReportSource(std::shared_ptr<report::StranicaModel> model);
    std::shared_ptr<report::StranicaModel> ReportSource() const { return model_; }
    // The printer the report is directed to (device name; empty: the system's default).
    void setStampac(const QString& stampac) { stampac_ = stampac; }

    void ViewReport();  // the first page
    void ShowFirstPage();
    void ShowPreviousPage();
    void ShowNextPage();
    void ShowLastPage();
    void ShowNthPage(int n);
    // Draws the page again when one is shown; before the first page it only sets the zoom.
    void Zoom(int posto);
    int GetCurrentPageNumber() const { return strana_ + 1; }
    int zoom() const { return zoom_; }
    // "1 od 12", or "1 od 3+" while the pages are not all counted.
    QString tekstStrane() const;
    // The printer dialog (through the modal handler), then the chosen pages.
    void PrintReport();
    // A PDF file chosen through the file chooser.
    void ExportReport();

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    void prikazi();
    bool strana(int taster);

    std::shared_ptr<report::StranicaModel> model_;
    QString stampac_;
    int strana_ = 0;
    int zoom_ = 100;
    bool prikazana_ = false;  // a page of the source is drawn
    QToolButton* cmdPrva_;
    QToolButton* cmdPrethodna_;
    QToolButton* cmdSledeca_;
    QToolButton* cmdPoslednja_;
    QToolButton* cmdStampa_;
    QToolButton* cmdIzvoz_;
    QComboBox* cboZoom_;
    QLabel* lblStrana_;
    QScrollArea* povrsina_;
    QLabel* slika_;
};

class Izv_Opsti : public QDialog {
    Q_OBJECT
  public:
    // The one window of every printout.
    static Izv_Opsti& instanca();
    static void PrikaziIzvestaj(std::shared_ptr<report::StranicaModel> model,
                                const QString& stampac = QString());

    explicit Izv_Opsti(QWidget* parent = nullptr);

    std::shared_ptr<report::StranicaModel> rptIzvor;  // not cleared when the window closes
    CRViewer* CRViewer1;

    // Loading: the standard look, rptIzvor (when set) into the viewer, zoom 130 %, the
    // standard set-up unless blnOdustao.
    void Ucitaj();

  protected:
    void resizeEvent(QResizeEvent* e) override;
};

}  // namespace zorel
