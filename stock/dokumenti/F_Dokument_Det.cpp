#include "stock/dokumenti/F_Dokument_Det.h"

#include "core/Modalno.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "stock/dokumenti/VrstaDokumenta.h"
#include "ui/forma/DokumentKolone.h"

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
        VrstaDokumenta z;
        z.sifra = DajSledecuSifru(QStringLiteral("Dokument"), QStringLiteral("Dok_Sifra"), {}, 2,
                                  QString(), QString(), QStringLiteral("0"));
        forma::prikazi(*this, kVrstaDokumenta, z);
        return;
    }
    if (!cls_.Vidi(Dok_Id) || cls_.rsJedno.RecordCount() == 0) return;
    forma::prikazi(*this, kVrstaDokumenta, zapis::izReda(cls_.rsJedno, kVrstaDokumenta));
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
    VrstaDokumenta z;
    forma::procitaj(*this, kVrstaDokumenta, z);
    if (z.sifra.isEmpty()) return greska("[ifru niste uneli !");
    if (z.naziv.isEmpty()) return greska("Naziv niste uneli !");
    if (z.oznaka.isEmpty()) return greska("Oznaku niste uneli !");
    if (EditMod == 2) {
        const int id = cls_.Dodaj(z.sifra, z.naziv, z.opis, z.oznaka, z.isoOznaka);
        if (id == -1) return greska("Greska pri unosu");
        if (id < 1) return;
        Dok_Id = id;
        accept();
        return;
    }
    if (!cls_.Izmeni(Dok_Id, z.sifra, z.naziv, z.opis, z.oznaka, z.isoOznaka))
        return greska("Greska pri unosu");
    accept();
}

}  // namespace zorel
