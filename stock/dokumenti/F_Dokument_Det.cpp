#include "stock/dokumenti/F_Dokument_Det.h"

#include "core/Modalno.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/modFont.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace zorel {
namespace {
using namespace modStandardneFunkcije;
const QString kNaslov = QStringLiteral("Dokument");
}  // namespace

F_Dokument_Det::F_Dokument_Det(QWidget* parent)
    : Detalj(QStringLiteral("F_Dokument_Det"), QStringLiteral(" Dokument"), parent) {
    auto* f = new QFormLayout(frmOsn);
    txtSifra = polje("txtSifra", 2);
    txtNaziv = polje("txtNaziv", 50);
    txtOpis = polje("txtOpis", 255);
    txtOznaka = polje("txtOznaka", 5);
    txtISOOznaka = polje("txtISOOznaka", 50);
    f->addRow(QStringLiteral("Šifra:"), txtSifra);
    f->addRow(QStringLiteral("Naziv:"), txtNaziv);
    f->addRow(QStringLiteral("Opis:"), txtOpis);
    f->addRow(QStringLiteral("Oznaka:"), txtOznaka);
    f->addRow(QStringLiteral("ISO oznaka:"), txtISOOznaka);
    postaviTelo(frmOsn);
}

int F_Dokument_Det::Prikazi(int editMod, int dokId, QWidget* parent) {
    F_Dokument_Det f(parent);
    f.EditMod = editMod;
    f.Dok_Id = dokId;
    Modalno::PrikaziModalno(&f);
    return f.Dok_Id;
}

void F_Dokument_Det::Procitaj() {
    if (EditMod == 2) {
        txtSifra->setText(DajSledecuSifru(QStringLiteral("Dokument"), QStringLiteral("Dok_Sifra"),
                                          {}, 2, QString(), QString(), QStringLiteral("0")));
        for (QLineEdit* e : {txtNaziv, txtOpis, txtOznaka, txtISOOznaka}) e->clear();
        return;
    }
    if (!cls_.Vidi(Dok_Id) || cls_.rsJedno.RecordCount() == 0) return;
    RecordSet& r = cls_.rsJedno;
    txtSifra->setText(DajTekstPolja(r.value(QStringLiteral("Dok_Sifra"))).trimmed());
    txtNaziv->setText(modFont::UnicodeUWin(DajTekstPolja(r.value(QStringLiteral("Dok_Naziv")))));
    txtOpis->setText(modFont::UnicodeUWin(DajTekstPolja(r.value(QStringLiteral("Dok_Opis")))));
    txtOznaka->setText(modFont::UnicodeUWin(DajTekstPolja(r.value(QStringLiteral("Dok_Oznaka")))));
    txtISOOznaka->setText(
        modFont::UnicodeUWin(DajTekstPolja(r.value(QStringLiteral("Dok_ISO_Oznaka")))));
}

void F_Dokument_Det::keyPressEvent(QKeyEvent* e) {
    // Enter saves, except in the description box.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && focusWidget() != txtOpis &&
        EditMod != 0) {
        Snimi();
        return;
    }
    Detalj::keyPressEvent(e);
}

void F_Dokument_Det::Snimi() {
    const auto greska = [](const char* tekst) {
        modOpsti::PrikaziGresku(kNaslov, QLatin1String(tekst));
    };
    if (txtSifra->text().isEmpty()) return greska("[ifru niste uneli !");
    if (txtNaziv->text().isEmpty()) return greska("Naziv niste uneli !");
    if (txtOznaka->text().isEmpty()) return greska("Oznaku niste uneli !");
    const QString naziv = modFont::WinUUnicode(txtNaziv->text());
    const QString opis = modFont::WinUUnicode(txtOpis->text());
    const QString oznaka = modFont::WinUUnicode(txtOznaka->text());
    const QString iso = modFont::WinUUnicode(txtISOOznaka->text());
    if (EditMod == 2) {
        const int id = cls_.Dodaj(txtSifra->text(), naziv, opis, oznaka, iso);
        if (id == -1) return greska("Greska pri unosu");
        if (id < 1) return;
        Dok_Id = id;
        accept();
        return;
    }
    if (!cls_.Izmeni(Dok_Id, txtSifra->text(), naziv, opis, oznaka, iso))
        return greska("Greska pri unosu");
    accept();
}

}  // namespace zorel
