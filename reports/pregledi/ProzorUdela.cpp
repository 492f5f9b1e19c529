/*
 * Provides the common window for share charts: a period, a frame for options, the buttons and the
 * chart. A derived window adds its controls and implements Osvezi, which passes its data to
 * Nacrtaj, and Stampa, which describes the print. Nacrtaj keeps what it drew, and Izvestaj
 * composes the report from that.
 */
#include "reports/pregledi/ProzorUdela.h"

#include "core/IzgledForme.h"
#include "core/Sat.h"
#include "data/Tekst.h"
#include "data/modFont.h"
#include "reports/pregledi/GrafikUdela.h"
#include "ui/forma/Detalj.h"
#include "ui/forma/modRs.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/StranicaModel.h"
#include "ui/report/modStampa.h"

#include <QChart>
#include <QChartView>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace zorel {

ProzorUdela::ProzorUdela(const char* ime, const char* naslov, QWidget* parent) : QDialog(parent) {
    setObjectName(s(ime));
    setWindowTitle(s(naslov));
    // The window destroys itself when closed.
    setAttribute(Qt::WA_DeleteOnClose);
    const QDate danas = Sat::danas();
    dtpOd = Detalj::poljeDatuma("dtpOd");
    dtpOd->setDate(QDate(danas.year(), 1, 1));
    dtpDo = Detalj::poljeDatuma("dtpDo");
    dtpDo->setDate(QDate(danas.year(), 12, 31));
    Frame1 = new QGroupBox;
    Frame1->setObjectName(s("Frame1"));
    const auto dugme = [this](const char* ime, const char* tekst) {
        auto* b = new QPushButton(modFont::ZaPrikaz(s(tekst)), this);
        b->setObjectName(s(ime));
        return b;
    };
    auto* cmdOsvezi = dugme("cmdOsvezi", "Osve`i");
    auto* cmdStampa = dugme("cmdStampa", "[tampa");
    auto* cmdIzlaz = dugme("cmdIzlaz", "Izlaz");
    connect(cmdOsvezi, &QPushButton::clicked, this, [this] { Osvezi(); });
    connect(cmdStampa, &QPushButton::clicked, this, &ProzorUdela::Stampaj);
    connect(cmdIzlaz, &QPushButton::clicked, this, &QWidget::close);
    // The view takes ownership of the new, still empty chart. Nothing is loaded here, because a
    // virtual call from this constructor could not reach the derived Osvezi.
    cart_ = new QChartView(new QChart, this);
    cart_->setObjectName(s("Cart"));
    cart_->setRenderHint(QPainter::Antialiasing);
    komande_ = new QHBoxLayout;
    komande_->addWidget(Frame1, 1);
    auto* dugmad = new QVBoxLayout;
    for (QPushButton* b : {cmdOsvezi, cmdStampa, cmdIzlaz}) dugmad->addWidget(b);
    komande_->addLayout(dugmad);
    auto* v = new QVBoxLayout(this);
    v->addLayout(komande_);
    v->addWidget(cart_, 1);
    resize(760, 560);
}

// The standard look once the screen has added its own controls.
void ProzorUdela::Show() {
    IzgledForme::PodesiIzgled(this);
    IzgledForme::PodesiFormu(this);
    show();
}

// Stores all four inputs, so the print can draw the same chart later even if the controls have
// changed since. rs is moved from, so the code below reads rsGraf_.
void ProzorUdela::Nacrtaj(RecordSet rs, const QString& polje, bool tacke, const QString& naslov) {
    rsGraf_ = std::move(rs);
    polje_ = polje;
    tacke_ = tacke;
    naslovGrafika_ = naslov;
    GrafikUdela::Popuni(cart_->chart(), rsGraf_, polje, tacke, naslov);
}

std::shared_ptr<report::StranicaModel> ProzorUdela::Izvestaj() const {
    rptNajboljiPartneri::Podaci p = Stampa();
    p.grafik = GrafikUdela::Slika(rsGraf_, polje_, tacke_, naslovGrafika_);
    // Before any data has been loaded the report still gets a set with the columns Duguje and
    // Potrazuje to work on.
    RecordSet kopija = rsGraf_.IsOpen() ? modRs::KopirajRsUYu(rsGraf_)
                                        : GrafikUdela::NoviSkup("Duguje", "Potrazuje");
    return rptNajboljiPartneri::Slozi(kopija, p);
}

void ProzorUdela::Stampaj() {
    Izv_Opsti::PrikaziIzvestaj(Izvestaj(), modStampa::TrenutniStampac());
    // Called once the viewer call returns, to have this window visible again.
    show();
}

}  // namespace zorel
