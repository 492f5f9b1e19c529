/*
 * Builds a message dialog with all its buttons and icons in place, then shows the ones that Tip
 * and Ikona ask for. Showing it runs Ucitaj(), which hides the controls, fills in the texts,
 * stretches the layout where needed and reveals the chosen ones. The buttons and reject() end in
 * odgovori(), which stores the answer in Izlaz and closes the dialog with the same number as its
 * result. The caller's fields must be set before the first show, as Ucitaj() works once.
 */
#include "ui/F_Poruka.h"

#include "core/jezici/modMultiKulti.h"
#include "core/modOpsti.h"
#include "data/RecordSet.h"
#include "data/modFont.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace zorel {
namespace {

// The layout rules are given in twips; 15 twips make a pixel.
constexpr int tw(int twips) { return twips / 15; }

// Design layout, in pixels.
constexpr int kSirina = 400;
constexpr int kVisina = 150;
constexpr int kDugmeY = 108;
constexpr int kDugmeVisina = 28;
constexpr int kVelicinaIkone = 32;

void pomeri(QWidget* w, int dx, int dy) { w->move(w->x() + dx, w->y() + dy); }
void uvecaj(QWidget* w, int dsirina, int dvisina) {
    w->resize(w->width() + dsirina, w->height() + dvisina);
}

}  // namespace

F_Poruka::F_Poruka(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_Poruka"));
    setWindowTitle(QCoreApplication::applicationName());
    setModal(true);

    const auto dugme = [this](const char* ime, const char* tekst, int x, int sirina, int izlaz) {
        auto* b = new QPushButton(QString::fromLatin1(tekst), this);
        b->setObjectName(QString::fromLatin1(ime));
        b->setGeometry(x, kDugmeY, sirina, kDugmeVisina);
        connect(b, &QPushButton::clicked, this, [this, izlaz] { odgovori(izlaz); });
        return b;
    };
    cmdKlikni_ = dugme("cmdKlikni", "Klikni", 160, 80, modOpsti::IzlazKlikni);
    cmdDa_ = dugme("cmdDa", "Da", 100, 90, modOpsti::IzlazDa);
    cmdNe_ = dugme("cmdNe", "Ne", 210, 90, modOpsti::IzlazNe);
    cmdOdustajem_ = dugme("cmdOdustajem", "Odustajem", 310, 90, modOpsti::IzlazOdustajem);

    lblNaslov_ = new QLabel(this);
    lblNaslov_->setObjectName(QStringLiteral("lblNaslov"));
    lblNaslov_->setGeometry(64, 12, 320, 20);
    lblNaslov_->setTextFormat(Qt::PlainText);
    QFont podebljan = lblNaslov_->font();
    podebljan.setBold(true);
    lblNaslov_->setFont(podebljan);

    lblTekst_ = new QLabel(this);
    lblTekst_->setObjectName(QStringLiteral("lblTekst"));
    lblTekst_->setGeometry(64, 40, 320, 56);
    lblTekst_->setTextFormat(Qt::PlainText);
    lblTekst_->setWordWrap(true);
    lblTekst_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Information, warning, question, error, and a spare one.
    const QStyle::StandardPixmap slike[5] = {
        QStyle::SP_MessageBoxInformation, QStyle::SP_MessageBoxWarning,
        QStyle::SP_MessageBoxQuestion, QStyle::SP_MessageBoxCritical, QStyle::SP_DialogHelpButton};
    // The five icons share one spot; Ucitaj() hides them all and shows the one at Ikona - 1.
    for (int i = 0; i < 5; ++i) {
        ikone_[i] = new QLabel(this);
        ikone_[i]->setObjectName(QStringLiteral("Ikone_%1").arg(i + 1));
        ikone_[i]->setGeometry(16, 40, kVelicinaIkone, kVelicinaIkone);
        ikone_[i]->setPixmap(style()->standardIcon(slike[i]).pixmap(kVelicinaIkone));
    }

    setFixedSize(kSirina, kVisina);
}

void F_Poruka::Ucitaj() {
    // The moves and stretches below are relative to the present geometry, so a second run would
    // shift the controls again.
    if (ucitan_) return;
    ucitan_ = true;
    // modForm::PodesiIzgled(this, true) goes here.

    Izlaz = modOpsti::IzlazKlikni;
    for (QPushButton* b : {cmdKlikni_, cmdDa_, cmdNe_, cmdOdustajem_}) b->hide();
    for (QLabel* i : ikone_) i->hide();
    lblNaslov_->setText(modFont::ZaPrikaz(Naslov));
    lblTekst_->setText(modFont::ZaPrikaz(Tekst) + Detalj);

    int sirina = kSirina;
    int visina = kVisina;
    // Above 80 characters, counted before conversion, the window and the text grow by tw(300) = 20
    // pixels (height 150 to 170). The buttons move down by 20 and the icons by 10.
    if (Tekst.size() + Detalj.size() > 80) {
        visina += tw(300);
        for (QPushButton* b : {cmdKlikni_, cmdDa_, cmdNe_, cmdOdustajem_}) pomeri(b, 0, tw(300));
        uvecaj(lblTekst_, 0, tw(300));
        for (QLabel* i : ikone_) pomeri(i, 0, tw(150));
    }

    switch (Tip) {
        case 0:
        case 1:
        case 2:
        case 4:
            cmdKlikni_->show();
            break;
        case 3:
            cmdDa_->show();
            cmdNe_->show();
            break;
        case 5:
            cmdDa_->show();
            cmdNe_->show();
            cmdOdustajem_->show();
            // tw(300) is 20 pixels and tw(600) is 40, so "Da" spans 100 to 170, "Ne" 190 to 260
            // and "Odustajem" 270 to 360.
            uvecaj(cmdDa_, -tw(300), 0);
            uvecaj(cmdNe_, -tw(300), 0);
            pomeri(cmdNe_, -tw(300), 0);
            pomeri(cmdOdustajem_, -tw(600), 0);
            // Integer division makes tw(800) 53 pixels; the labels and the window widen alike, the
            // window from 400 to 453.
            uvecaj(lblTekst_, tw(800), 0);
            uvecaj(lblNaslov_, tw(800), 0);
            sirina += tw(800);
            break;
        // Another Tip shows no button; Escape or the close box still ends the dialog.
        default:
            break;
    }
    setFixedSize(sirina, visina);

    // Enter answers the first button shown.
    for (QPushButton* b : {cmdDa_, cmdKlikni_}) {
        // isHidden() and not isVisible(): the dialog is not on the screen yet, so isVisible()
        // would be false for every button.
        if (!b->isHidden()) {
            b->setDefault(true);
            b->setFocus();
            break;
        }
    }

    // Ikona counts from 1; a value outside 1 to 5, such as the default 0, leaves the message
    // without an icon.
    if (Ikona >= 1 && Ikona <= 5) ikone_[Ikona - 1]->show();
    modMultiKulti::PrevediFormu(this);
    // Unless blnOdustao, modForm::PodesiFormu(this) goes here.
}

void F_Poruka::reject() { odgovori(modOpsti::IzlazKlikni); }

// Before the window exists, so the layout is that of its first frame.
void F_Poruka::setVisible(bool visible) {
    if (visible) Ucitaj();
    QDialog::setVisible(visible);
}

void F_Poruka::keyPressEvent(QKeyEvent* e) {
    // With three buttons Escape means "Odustajem"; otherwise it goes through reject() and answers
    // IzlazKlikni.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier && Tip == 5) {
        cmdOdustajem_->click();
        return;
    }
    QDialog::keyPressEvent(e);
}

void F_Poruka::odgovori(int izlaz) {
    Izlaz = izlaz;
    done(izlaz);
}

}  // namespace zorel
