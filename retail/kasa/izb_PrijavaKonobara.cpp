/*
 * Builds the sign-in dialog and checks what was entered against the users. Showing it runs Ucitaj
 * first, which fills the combo once; cmdOK_Click then asks clsKorisnik_BUS and either stores the
 * user and accepts or leaves the dialog open. Every way of giving up goes through reject, which
 * clears the result, so the caller can read the public members after either ending.
 */
#include "retail/kasa/izb_PrijavaKonobara.h"

#include "core/IzgledForme.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "core/prijava/clsKorisnik_BUS.h"
#include "data/Tekst.h"
#include "data/modFont.h"
#include "ui/forma/RedoviForme.h"
#include "ui/forma/modRs.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zorel {

izb_PrijavaKonobara::izb_PrijavaKonobara(QWidget* parent) : QDialog(parent) {
    setObjectName(s("izb_PrijavaKonobara"));
    setWindowTitle(s(" Prijava korisnika"));
    cmbKorisnici = new QComboBox(this);
    cmbKorisnici->setObjectName(s("cmbKorisnici"));
    cmbKorisnici->setEditable(true);
    cmbKorisnici->setInsertPolicy(QComboBox::NoInsert);
    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(s("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    txtBarKod = new QLineEdit(this);
    txtBarKod->setObjectName(s("txtBarKod"));
    cmdOK = new QPushButton(s("Prijava"), this);
    cmdOK->setObjectName(s("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(s("Odustani"), this);
    cmdCancel->setObjectName(s("cmdCancel"));
    // Without this, the button would become the default while it has the focus, and Enter there
    // would cancel.
    cmdCancel->setAutoDefault(false);

    auto* polja = new QWidget(this);
    RedoviForme redovi(polja);
    redovi.red(s("Korisničko ime:"), cmbKorisnici);
    redovi.red(s("Lozinka:"), txtPassword);
    redovi.red(s("Bar-kod:"), txtBarKod);
    redovi.zavrsi();
    auto* dugmad = new QHBoxLayout;
    dugmad->addStretch();
    dugmad->addWidget(cmdOK);
    dugmad->addWidget(cmdCancel);
    auto* sve = new QVBoxLayout(this);
    sve->addWidget(polja);
    sve->addLayout(dugmad);

    connect(cmdOK, &QPushButton::clicked, this, &izb_PrijavaKonobara::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &izb_PrijavaKonobara::cmdCancel_Click);
}

void izb_PrijavaKonobara::setVisible(bool visible) {
    if (visible) Ucitaj();
    QDialog::setVisible(visible);
}

void izb_PrijavaKonobara::Ucitaj() {
    // A later show keeps the entered text and the last result; the list is not read again.
    if (ucitan_) return;
    ucitan_ = true;
    IzgledForme::PodesiIzgled(this);
    clsKorisnik_BUS korisnici;
    korisnici.IzborKorisnika();
    // The combo works on a converted copy, so cmdOK_Click has to turn the name back to Unicode
    // before the check.
    rsKorisnici_ = korisnici.rsLista.IsOpen() ? modRs::KopirajRsUWin(korisnici.rsLista)
                                              : RecordSet::napravi({});
    cmbKorisnici->clear();
    for (RecordSet rs = rsKorisnici_; rs.IsOpen() && !rs.Eof(); rs.MoveNext())
        cmbKorisnici->addItem(
            modStandardneFunkcije::DajTekstPolja(rs.value(s("Kor_Korisnicko_Ime"))),
            rs.value(s("Kor_Id")));
    // Set after the filling, because the first item added to an empty combo becomes its current
    // text.
    cmbKorisnici->setEditText(s("Admin"));
    PrijavaUspesna = false;
    IzgledForme::PodesiFormu(this);
    txtPassword->setFocus();
}

void izb_PrijavaKonobara::cmdOK_Click() {
    // The text in the edit field decides, not the Kor_Id stored with the item, so a typed name
    // works as well as a chosen one.
    const QString ime = modFont::WinUUnicode(cmbKorisnici->currentText());
    const RecordSet rs = clsKorisnik_BUS().Prijava(ime, txtPassword->text(), txtBarKod->text());
    if (rs.IsOpen() && rs.RecordCount() > 0) {
        RecordSet red = rs;
        red.MoveFirst();
        lngKorId = red.value(s("Kor_Id")).toInt();
        strKorisnik = modStandardneFunkcije::DajTekstPolja(red.value(s("Kor_Korisnicko_Ime")));
        // The results are in place before accept, which ends the dialog and lets the caller read
        // them.
        PrijavaUspesna = true;
        accept();
        return;
    }
    modOpsti::PrikaziPoruku(2, 2, s("Prijava konobara."), s("Neuspe{na prijava!"));
    txtBarKod->clear();
}

void izb_PrijavaKonobara::cmdCancel_Click() { reject(); }

void izb_PrijavaKonobara::reject() {
    PrijavaUspesna = false;
    lngKorId = 0;
    strKorisnik.clear();
    QDialog::reject();
}

}  // namespace zorel
