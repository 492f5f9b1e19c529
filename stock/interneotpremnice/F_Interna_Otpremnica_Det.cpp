#include "stock/interneotpremnice/F_Interna_Otpremnica_Det.h"

#include "core/Modalno.h"
#include "core/RedniBroj.h"
#include "core/Sat.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "data/modFont.h"
#include "stock/interneotpremnice/InternaOtpremnica.h"
#include "stock/lokacije/F_Zlg_Izbor.h"
#include "stock/lokacije/clsZLG.h"
#include "stock/modLager.h"
#include "ui/forma/VezaPolje.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
const QString kNaslovOtpremniceDet = QStringLiteral("Interna otpremnica");

bool ulazniLagerSeBira() {
    return sesija().strVrstaDelatnosti.compare(s("BREM"), Qt::CaseInsensitive) == 0;
}

}  // namespace

F_Interna_Otpremnica_Det::F_Interna_Otpremnica_Det(QWidget* parent)
    : DetaljZaglavlja("F_Interna_Otpremnica_Det", " Interna otpremnica", "Zio_Id", parent) {
    lagerUlaz_ =
        new VezaPolje("lblLagUlaz", "cmdLagUlaz", {s("F_Zlg_Izbor"), "Zlg_Id", "Zlg_Naziv"});
    fl_ = new VezaPolje("lblFL", "cmdFL", {s("F_FL_Izbor"), "Fl_Id", "Fl_Naziv"});
    prijemnica_ = new VezaPolje("lblInternaPrijemnica", "cmdInternaPrijemnica",
                                {s("F_Interna_Prijemnica_Izbor"), "Zip_Id", "Zip_Br_Dok"});
    lagerUlaz_->naKlik(this, [this] { cmdLagUlaz_Click(); });
    fl_->naKlik(this, [this] { cmdFL_Click(); });
    prijemnica_->naKlik(this, [this] { cmdInternaPrijemnica_Click(); });
    dtpDatumKnjizenja = new QDateEdit;
    dtpDatumKnjizenja->setObjectName(s("dtpDatumKnjizenja"));
    dtpDatumKnjizenja->setCalendarPopup(true);
    auto* f = new QFormLayout(frmOsn);
    f->addRow(s("Lager:"), lager_);
    f->addRow(s("Magacin:"), magacin_);
    auto* natpisUlaza = new QLabel(s("Lager (ulazni):"));
    natpisUlaza->setObjectName(s("lblUlazniLager"));
    f->addRow(natpisUlaza, lagerUlaz_);
    f->addRow(s("Prodavac (FL):"), fl_);
    f->addRow(s("Interna prijemnica:"), prijemnica_);
    f->addRow(s("Redni broj:"), txtRbr);
    f->addRow(s("Broj dokumenta:"), txtBrDok);
    f->addRow(s("Datum:"), dtpDatum);
    f->addRow(s("Datum knji`enja:"), dtpDatumKnjizenja);
    dodajVrednostINapomenu(f);
    postaviTelo(frmOsn);
    const bool ulaz = ulazniLagerSeBira();
    natpisUlaza->setVisible(ulaz);
    lagerUlaz_->setVisible(ulaz);
}

int F_Interna_Otpremnica_Det::Prikazi(int editMod, int zioId, QWidget* parent) {
    F_Interna_Otpremnica_Det f(parent);
    f.EditMod = editMod;
    f.postaviId(zioId);
    Modalno::PrikaziModalno(&f);
    return f.id();
}

// The sending location and the numbers proposed; the warehouse only where the location keeps
// warehouses.
void F_Interna_Otpremnica_Det::novo() {
    const Predlog p = predlogPoLageru(s("INOTP"), s("Zint_Otp"), s("Zio_Red_Br"), s("Zio_Br_Dok"));
    // A proposal: the save takes it, or the next free one, under the numbering lock.
    cls_.strPredlozeniBrdok = p.brDok;
    InternaOtpremnica z;
    z.datumKnjizenja = QDateTime(Sat::danas(), QTime(0, 0));
    predlozi(kInternaOtpremnica, p, z);
    if (p.zlgId > 0) {
        clsZLG zlg;
        magacin_->dugme()->setVisible(zlg.PostaviSvojstva(p.zlgId) && zlg.blnMagacini);
    }
}

void F_Interna_Otpremnica_Det::Procitaj() {
    if (EditMod == 2 || id() == 0) return novo();
    cls_.strPredlozeniBrdok.reset();
    cls_.rsZJedno = RecordSet();
    cls_.Vidi(id());
    if (!cls_.rsZJedno.IsOpen() || cls_.rsZJedno.RecordCount() == 0) return;
    cls_.rsZJedno.MoveFirst();
    const RecordSet& r = cls_.rsZJedno;
    InternaOtpremnica z = cls_.Zaglavlje();
    // A dispatch without a posting date shows its own date.
    if (!z.datumKnjizenja.isValid()) z.datumKnjizenja = z.datum;
    prikaziZapis(kInternaOtpremnica, z, &r);
    if (z.proknjizenoRob) lagerUlaz_->dugme()->hide();
    lblVrednost->setText(QString::number(DajBrojPolja(r.value(s("Vrednost"))), 'g', 15));
}

// A chosen location keeps warehouses or loses its warehouse and the warehouse's button.
void F_Interna_Otpremnica_Det::izaberiLager() { IzaberiLagerIMagacin(*lager_, *magacin_); }
void F_Interna_Otpremnica_Det::cmdMagacin_Click() { magacin_->izaberiIliObrisi(); }
void F_Interna_Otpremnica_Det::cmdLagUlaz_Click() { lagerUlaz_->izaberiIliObrisi(); }
void F_Interna_Otpremnica_Det::cmdFL_Click() { fl_->izaberiIliObrisi(); }
void F_Interna_Otpremnica_Det::cmdInternaPrijemnica_Click() { prijemnica_->izaberiIliObrisi(); }

QString F_Interna_Otpremnica_Det::ProveriUnos() const {
    if (const QString g = proveriRedniIBroj(kInternaOtpremnica, true); !g.isEmpty()) return g;
    InternaOtpremnica z;
    forma::procitaj(*this, kInternaOtpremnica, z, {"txtRbr"});
    if (z.zlgId <= 0) return s("Lager je obavezan za unos !");
    if (!magacin_->dugme()->isHidden() && z.magId <= 0) return s("Obavezno je uneti magacin!");
    return {};
}

void F_Interna_Otpremnica_Det::Snimi() {
    if (const QString greska = ProveriUnos(); !greska.isEmpty())
        return modOpsti::PrikaziGresku(kNaslovOtpremniceDet, greska);
    InternaOtpremnica z;
    z.id = EditMod == 2 ? 0 : id();
    forma::procitaj(*this, kInternaOtpremnica, z);
    const auto dodaj = [&] {
        const int novi = cls_.Dodaj(z);
        if (novi <= 0) return novi;
        // What another workstation took meanwhile was replaced by the next free one: said once.
        if (cls_.strBrdok != z.brDok)
            modOpsti::PrikaziPoruku(2, 2, kNaslovOtpremniceDet,
                                    RedniBroj::PorukaZamenjenogBroja(z.brDok, cls_.strBrdok));
        else if (cls_.lngRedBr != z.redBr)
            modOpsti::PrikaziPoruku(2, 2, kNaslovOtpremniceDet,
                                    RedniBroj::PorukaZamenjenogBroja(
                                        QString::number(z.redBr), QString::number(cls_.lngRedBr)));
        InternaOtpremnica dato = z;
        dato.redBr = cls_.lngRedBr;
        dato.brDok = cls_.strBrdok;
        prikaziBrojeve(kInternaOtpremnica, dato);
        return novi;
    };
    // A refused number was said by the class; the dialog stays open.
    if (EditMod == 1 && !cls_.Izmeni(z)) {
        if (!cls_.blnOdbijenBroj)
            modOpsti::PrikaziGresku(kNaslovOtpremniceDet, s("Greska pri unosu"));
        return;
    }
    snimiZaglavlje(kNaslovOtpremniceDet, dodaj, [] { return true; });
}

}  // namespace zorel
