#include "ui/Rukovaoci.h"

#include "core/Modalno.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "data/modFont.h"
#include "ui/F_Poruka.h"
#include "ui/dijalozi/Izbori.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace zorel {

int RukovalacPorukamaWidget::poruka(int tip, int ikona, const QString& naslov,
                                    const QString& tekst) {
    return porukaSaDetaljem(tip, ikona, naslov, tekst, QString());
}

int RukovalacPorukamaWidget::porukaSaDetaljem(int tip, int ikona, const QString& naslov,
                                              const QString& tekst, const QString& detalj) {
    F_Poruka f(QApplication::activeWindow());
    f.Tip = tip;
    f.Ikona = ikona;
    f.Naslov = naslov;
    f.Tekst = tekst;
    f.Detalj = detalj;
    Modalno::PrikaziModalno(&f);
    return f.Izlaz;
}

namespace {

void prikaziObavestenje(QString prikaz, const QString& naslov) {
    // The report texts break lines with a lone carriage return too.
    prikaz.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    QMessageBox box(QMessageBox::NoIcon,
                    naslov.isEmpty() ? QCoreApplication::applicationName() : naslov, prikaz,
                    QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    Modalno::PrikaziModalno(&box);
}

}  // namespace

void RukovalacPorukamaWidget::obavestenje(const QString& tekst, const QString& naslov) {
    prikaziObavestenje(modFont::ZaPrikaz(tekst), naslov);
}

void RukovalacPorukamaWidget::izvestajOGresci(const QString&, const QString& prikaz,
                                              const QString& naslov) {
    prikaziObavestenje(prikaz, naslov);
}

// Delivered when control is back in the event loop: by then the failure message of the action
// that met the refusal has taken it, or nobody will.
bool RukovalacPorukamaWidget::odlazeIzvestaj() {
    QTimer::singleShot(0, qApp, [] { Poruke::IsporuciOdlozeniIzvestaj(); });
    return true;
}

void instalirajRukovaoce() {
    static RukovalacPorukamaWidget rukovalac;
    Poruke::postaviRukovaocaPorukama(&rukovalac);
    modBaza::postaviIzborFajla(izbori::IzaberiFajl);
}

}  // namespace zorel
