/*
 * Shows a laid-out report in a modal window, from which it can be printed or saved as PDF.
 * PrikaziIzvestaj hands the model to the one shared window, whose Ucitaj passes it on to the
 * CRViewer. Page moves come together in ShowNthPage, which settles the index in strana_ and calls
 * prikazi to draw the picture and refresh the label and buttons. strana_ counts from 0, while the
 * methods taking or giving a page number count from 1. The model lays pages out on demand, so the
 * last page may be unknown while the user is already reading.
 */
#include "ui/report/Izv_Opsti.h"

#include "core/Modalno.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "data/RecordSet.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "ui/forma/modForm.h"
#include "ui/report/Crtac.h"
#include "ui/report/StranicaModel.h"

#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace zorel {

namespace {
// savet is converted with modFont::ZaPrikaz here but tekst is set as given, so a caller whose
// label needs converting does it first, as for cmdStampa.
QToolButton* dugmeIzvOpsti(QWidget* roditelj, const char* ime, const QString& tekst,
                           const QString& savet) {
    auto* b = new QToolButton(roditelj);
    b->setObjectName(QString::fromLatin1(ime));
    b->setText(tekst);
    b->setToolTip(modFont::ZaPrikaz(savet));
    b->setAutoRaise(true);
    return b;
}
}  // namespace

CRViewer::CRViewer(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("CRViewer1"));
    cmdPrva_ = dugmeIzvOpsti(this, "cmdPrva", QStringLiteral("|<"), QStringLiteral("Prva strana"));
    cmdPrethodna_ = dugmeIzvOpsti(this, "cmdPrethodna", QStringLiteral("<"),
                                  QStringLiteral("Prethodna strana"));
    lblStrana_ = new QLabel(this);
    lblStrana_->setObjectName(QStringLiteral("lblStrana"));
    cmdSledeca_ =
        dugmeIzvOpsti(this, "cmdSledeca", QStringLiteral(">"), QStringLiteral("Slede}a strana"));
    cmdPoslednja_ = dugmeIzvOpsti(this, "cmdPoslednja", QStringLiteral(">|"),
                                  QStringLiteral("Poslednja strana"));
    cboZoom_ = new QComboBox(this);
    cboZoom_->setObjectName(QStringLiteral("cboZoom"));
    // The percentage is kept as the item's data; Zoom finds the entry by it and the activated
    // handler reads it back.
    for (int z : {50, 75, 100, 130, 150, 200, 300}) cboZoom_->addItem(QString::number(z) + u'%', z);
    cmdStampa_ = dugmeIzvOpsti(this, "cmdStampa", modFont::ZaPrikaz(QStringLiteral("[tampa")),
                               QStringLiteral("[tampa"));
    cmdIzvoz_ =
        dugmeIzvOpsti(this, "cmdIzvoz", QStringLiteral("PDF"), QStringLiteral("Izvoz u PDF"));

    auto* traka = new QHBoxLayout;
    traka->setContentsMargins(4, 2, 4, 2);
    for (QWidget* w :
         std::initializer_list<QWidget*>{cmdPrva_, cmdPrethodna_, lblStrana_, cmdSledeca_,
                                         cmdPoslednja_, cboZoom_, cmdStampa_, cmdIzvoz_})
        traka->addWidget(w);
    traka->addStretch();

    povrsina_ = new QScrollArea(this);
    povrsina_->setObjectName(QStringLiteral("povrsina"));
    povrsina_->setAlignment(Qt::AlignHCenter);
    povrsina_->setBackgroundRole(QPalette::Dark);
    slika_ = new QLabel;
    slika_->setObjectName(QStringLiteral("slikaStrane"));
    // The scroll area takes ownership of the label. It does not resize the label by itself, so
    // prikazi does that after each drawing.
    povrsina_->setWidget(slika_);

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    l->addLayout(traka);
    l->addWidget(povrsina_, 1);

    connect(cmdPrva_, &QToolButton::clicked, this, &CRViewer::ShowFirstPage);
    connect(cmdPrethodna_, &QToolButton::clicked, this, &CRViewer::ShowPreviousPage);
    connect(cmdSledeca_, &QToolButton::clicked, this, &CRViewer::ShowNextPage);
    connect(cmdPoslednja_, &QToolButton::clicked, this, &CRViewer::ShowLastPage);
    connect(cmdStampa_, &QToolButton::clicked, this, &CRViewer::PrintReport);
    connect(cmdIzvoz_, &QToolButton::clicked, this, &CRViewer::ExportReport);
    // activated comes from the user's choice alone, so setCurrentIndex in Zoom does not call back
    // into this handler.
    connect(cboZoom_, &QComboBox::activated, this,
            [this](int i) { Zoom(cboZoom_->itemData(i).toInt()); });
    // The page keys reach the viewer before the focused control (the zoom box would take
    // Page Down and End as zoom steps).
    installEventFilter(this);
    // This reaches the children that exist now, including slika_ inside the scroll area, so it has
    // to stay after the last widget is made. A control added later needs the filter installed on
    // it too.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

// Returns true when the key was a page key and has been acted on, which makes eventFilter swallow
// it. False lets the focused control have it.
bool CRViewer::strana(int taster) {
    switch (taster) {
        case Qt::Key_PageUp:
            ShowPreviousPage();
            return true;
        case Qt::Key_PageDown:
            ShowNextPage();
            return true;
        case Qt::Key_Home:
            ShowFirstPage();
            return true;
        case Qt::Key_End:
            ShowLastPage();
            return true;
        default:
            return false;
    }
}

bool CRViewer::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        // A key with a modifier, such as Ctrl+Home, is passed on to the control.
        if (k->modifiers() == Qt::NoModifier && strana(k->key())) return true;
    }
    return QWidget::eventFilter(o, e);
}

// Draws nothing: the earlier picture stays until a page is shown. Clearing prikazana_ lets Zoom be
// set before the first page without drawing.
void CRViewer::setReportSource(std::shared_ptr<report::StranicaModel> model) {
    model_ = std::move(model);
    strana_ = 0;
    prikazana_ = false;
}

void CRViewer::ViewReport() { ShowNthPage(1); }
void CRViewer::ShowFirstPage() { ShowNthPage(1); }
// strana_ counts from 0 and ShowNthPage from 1, so on page 5 strana_ is 4: passing 4 shows page 4,
// and strana_ + 2 = 6 shows page 6. On the first page this passes 0, which ShowNthPage raises to
// the first page.
void CRViewer::ShowPreviousPage() { ShowNthPage(strana_); }
void CRViewer::ShowNextPage() { ShowNthPage(strana_ + 2); }

void CRViewer::ShowLastPage() {
    if (model_) ShowNthPage(model_->brojStrana());
}

// A page past the last stays on the last one laid out.
void CRViewer::ShowNthPage(int n) {
    if (!model_) return;
    int i = std::max(n - 1, 0);
    // Asking for the page makes the model lay it out. In a report of 3 pages n = 9 gives i = 8, no
    // page comes back, and i becomes 3 - 1 = 2. The outer max keeps the index at 0 when the model
    // has no pages.
    if (!model_->stranica(i)) i = std::max(model_->poznatoStrana() - 1, 0);
    strana_ = i;
    prikazi();
}

void CRViewer::Zoom(int posto) {
    // A percentage missing from the list, such as 110, is still used; findData then gives -1 and
    // the box keeps its earlier entry.
    zoom_ = std::clamp(posto, 10, 400);
    const int i = cboZoom_->findData(zoom_);
    if (i >= 0) cboZoom_->setCurrentIndex(i);
    if (prikazana_) prikazi();
}

QString CRViewer::tekstStrane() const {
    if (!model_) return QString();
    // The known count is never shown lower than the current page, so a text like "3 od 2" cannot
    // appear.
    const int poznato = std::max(model_->poznatoStrana(), strana_ + 1);
    return QStringLiteral("%1 od %2%3")
        .arg(strana_ + 1)
        .arg(poznato)
        .arg(model_->prebrojano() ? QString() : QStringLiteral("+"));
}

void CRViewer::prikazi() {
    if (!model_) {
        slika_->clear();
        lblStrana_->clear();
        return;
    }
    // The drawing comes before the label and buttons, so these read the model's page count as it
    // stands after the page has been asked for.
    const QImage img = report::Crtac::slika(*model_, strana_, zoom_ / 100.0);
    prikazana_ = true;
    slika_->setPixmap(QPixmap::fromImage(img));
    slika_->resize(img.size());
    lblStrana_->setText(tekstStrane());
    cmdPrva_->setEnabled(strana_ > 0);
    cmdPrethodna_->setEnabled(strana_ > 0);
    // While the pages are not all counted, the last one known may have a successor, so the buttons
    // for next and last stay enabled.
    const bool poslednja = model_->prebrojano() && strana_ + 1 >= model_->poznatoStrana();
    cmdSledeca_->setEnabled(!poslednja);
    cmdPoslednja_->setEnabled(!poslednja);
}

void CRViewer::PrintReport() {
    if (!model_) return;
    QPrinter printer(QPrinterInfo::printerInfo(stampac_), QPrinter::HighResolution);
    QPrintDialog dijalog(&printer, this);
    dijalog.setObjectName(QStringLiteral("dlgStampa"));
    // The dialog needs the upper limit of the page range, so the full count is asked for before it
    // opens.
    dijalog.setMinMax(1, model_->brojStrana());
    if (Modalno::PrikaziModalno(&dijalog) != QDialog::Accepted) return;
    // 0 and 0 mean the whole report to stampaj. The dialog's numbers are read only when the user
    // chose a page range; they count from 1, as stampaj expects.
    int od = 0;
    int doStrane = 0;
    if (printer.printRange() == QPrinter::PageRange) {
        od = printer.fromPage();
        doStrane = printer.toPage();
    }
    if (!report::Crtac::stampaj(*model_, printer, od, doStrane))
        modOpsti::PrikaziGresku(QStringLiteral("[tampa"), QStringLiteral("[tampa nije uspela."));
}

void CRViewer::ExportReport() {
    if (!model_) return;
    const auto izbor = modBaza::izborFajla();
    // The chooser is itself a function object and may be unset; then the export ends quietly, as
    // it does when the chosen name is empty.
    if (!izbor) return;
    const QString fajl = izbor(true, QString(), QStringLiteral("pdf"));
    if (fajl.isEmpty()) return;
    if (!report::Crtac::izveziPdf(*model_, fajl))
        modOpsti::PrikaziGresku(
            QStringLiteral("Izvoz u PDF"),
            QStringLiteral("Fajl nije snimljen: ") + QDir::toNativeSeparators(fajl));
}

Izv_Opsti& Izv_Opsti::instanca() {
    // QPointer becomes null when the window is destroyed, so the next call makes a new one instead
    // of using a dangling pointer.
    static QPointer<Izv_Opsti> prozor;
    if (!prozor) prozor = new Izv_Opsti;
    return *prozor;
}

// The order matters: rptIzvor has to be set before Ucitaj, which passes it to the viewer and sets
// the zoom, and ViewReport comes after both, so the first page is drawn once and at the right
// size.
void Izv_Opsti::PrikaziIzvestaj(std::shared_ptr<report::StranicaModel> model,
                                const QString& stampac) {
    Izv_Opsti& p = instanca();
    p.rptIzvor = std::move(model);
    p.CRViewer1->setStampac(stampac);
    p.Ucitaj();
    p.CRViewer1->ViewReport();
    Modalno::PrikaziModalno(&p);
}

Izv_Opsti::Izv_Opsti(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Izv_Opsti"));
    setWindowTitle(QStringLiteral("Pregled"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    // Made before the window gets its size, because resizeEvent uses CRViewer1 without a check.
    CRViewer1 = new CRViewer(this);
    resize(1100, 800);
}

void Izv_Opsti::Ucitaj() {
    modForm::PodesiIzgled(this, true);
    // With rptIzvor empty the viewer keeps its source, so a model given directly to CRViewer1
    // survives loading.
    if (rptIzvor) CRViewer1->setReportSource(rptIzvor);
    CRViewer1->Zoom(130);
    if (!sesija().blnOdustao) modForm::PodesiFormu(this, false);
}

// The viewer fills the whole inner area.
void Izv_Opsti::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    // No layout manages the viewer, so its size follows the window through this call.
    CRViewer1->setGeometry(0, 0, width(), height());
}

}  // namespace zorel
