#include "ui/Rukovaoci.h"

#include "core/Modalno.h"
#include "core/modBaza.h"
#include "core/modFont.h"
#include "ui/F_Poruka.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace zorel {

int RukovalacPorukamaWidget::poruka(int tip, int ikona, const QString& naslov,
                                    const QString& tekst) {
    F_Poruka f(QApplication::activeWindow());
    f.Tip = tip;
    f.Ikona = ikona;
    f.Naslov = naslov;
    f.Tekst = tekst;
    Modalno::PrikaziModalno(&f);
    return f.Izlaz;
}

void RukovalacPorukamaWidget::obavestenje(const QString& tekst, const QString& naslov) {
    // The report texts break lines with a lone carriage return too.
    QString prikaz = modFont::ZaPrikaz(tekst);
    prikaz.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    QMessageBox box(QMessageBox::NoIcon,
                    naslov.isEmpty() ? QCoreApplication::applicationName() : naslov, prikaz,
                    QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    Modalno::PrikaziModalno(&box);
}

namespace {
// The file chooser of the backup, restore and export dialogs.
QString izaberiFajl(bool novi, const QString& folder, const QString& nastavak) {
    QString n = nastavak;
    n.remove(QStringLiteral("*.")).remove(QLatin1Char('.'));
    const QString filter = n.isEmpty() ? QString() : QStringLiteral("*.") + n;
    if (novi) {
        QFileDialog d(QApplication::activeWindow(), QString(), folder, filter);
        d.setAcceptMode(QFileDialog::AcceptSave);
        if (!n.isEmpty()) d.setDefaultSuffix(n);
        d.setOption(QFileDialog::DontConfirmOverwrite);  // the caller asks
        return Modalno::PrikaziModalno(&d) == QDialog::Accepted && !d.selectedFiles().isEmpty()
                   ? d.selectedFiles().first()
                   : QString();
    }
    QFileDialog d(QApplication::activeWindow(), QString(), folder, filter);
    d.setFileMode(QFileDialog::ExistingFile);
    return Modalno::PrikaziModalno(&d) == QDialog::Accepted && !d.selectedFiles().isEmpty()
               ? d.selectedFiles().first()
               : QString();
}
}  // namespace

void instalirajRukovaoce() {
    static RukovalacPorukamaWidget rukovalac;
    modOpsti::postaviRukovaocaPorukama(&rukovalac);
    modBaza::postaviIzborFajla(izaberiFajl);
}

}  // namespace zorel
