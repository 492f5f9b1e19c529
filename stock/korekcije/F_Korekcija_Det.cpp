/*
 * Runs one dialog for three kinds of correction: a constant row picks the names, the title and the
 * value column, and the kind's field table drives what is shown, read and checked. Opening fills
 * in a proposed ordinal and number first, then replaces them with the stored header when an
 * existing document is viewed or changed. Saving checks the input, lets the document class settle
 * the final numbers, and shows what it stored. The lager and the write-off's two check boxes
 * exclude each other, so a change to one side clears the other.
 */
#include "stock/korekcije/F_Korekcija_Det.h"

#include "core/RedniBroj.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"
#include "data/modFont.h"
#include "stock/lokacije/F_Zlg_Izbor.h"
#include "ui/forma/VezaPolje.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

// The value column is spelled out in each row because the write-off's "Vrednost" carries no kind
// prefix, unlike the other two.
const std::array<DijalogKorekcije, 3> kDijaloziKorekcija{{
    {KodKorekcije::MANJ, "F_Manjak_Det", " Manjak", "Zma_Id", "Manjak", "Zma_Nabavna_Vrednost"},
    {KodKorekcije::VIS, "F_Visak_Det", " Visak", "Zvi_Id", "Vi{ak", "Zvi_Nabavna_Vrednost"},
    {KodKorekcije::RASH, "F_Rashod_Det", " Rashod", "Zrh_Id", "Rashod", "Vrednost"},
}};

}  // namespace

// Searches by kod, not by position, so the order of the rows matters only for the fallback. The
// reference points into a constant table of static lifetime, which is why the dialog can keep it
// in d_.
const DijalogKorekcije& dijalogKorekcije(KodKorekcije k) {
    for (const DijalogKorekcije& d : kDijaloziKorekcija)
        if (d.kod == k) return d;
    return kDijaloziKorekcija[0];
}

// The lookup is repeated for the base class because d_ is not yet initialised when the base
// constructor runs. The check boxes exist for the write-off only; for the other kinds their
// pointers stay null, and izaberiLager relies on that.
DetaljKorekcije::DetaljKorekcije(KodKorekcije kod, QWidget* parent)
    : DetaljZaglavlja(dijalogKorekcije(kod).ime, dijalogKorekcije(kod).natpis,
                      dijalogKorekcije(kod).idDokumenta, parent),
      d_(dijalogKorekcije(kod)),
      cls_(kod) {
    auto* f = new QFormLayout(frmOsn);
    f->addRow(s("Lager:"), lager_);
    f->addRow(s("Magacin:"), magacin_);
    f->addRow(s("Redni broj:"), txtRbr);
    f->addRow(s("Broj dokumenta:"), txtBrDok);
    f->addRow(s("Datum:"), dtpDatum);
    if (cls_.vrsta().stavkeRashoda) {
        chkSaReversa = new QCheckBox;
        chkSaReversa->setObjectName(s("chkSaReversa"));
        chkSaUpotrebe = new QCheckBox;
        chkSaUpotrebe->setObjectName(s("chkSaUpotrebe"));
        connect(chkSaReversa, &QCheckBox::clicked, this,
                [this] { oznaceno(chkSaReversa, &Korekcija::saUpotrebe); });
        connect(chkSaUpotrebe, &QCheckBox::clicked, this,
                [this] { oznaceno(chkSaUpotrebe, &Korekcija::saReversa); });
        f->addRow(s("Sa reversa:"), chkSaReversa);
        f->addRow(s("Sa upotrebe:"), chkSaUpotrebe);
    }
    dodajVrednostINapomenu(f);
    postaviTelo(frmOsn);
}

// The firm's next ordinal and number of today's year ("001/26"), whatever date is chosen.
void DetaljKorekcije::Procitaj() {
    const VrstaKorekcije& v = cls_.vrsta();
    const Predlog p = predlog(QLatin1String(v.zaglavlje), kolonaKorekcije(v, "_Red_Br"),
                              kolonaKorekcije(v, "_Br_Dok"), 6);
    predlozi(polja(), p);
    // A proposal: the save takes it, or the next free one, under the numbering lock.
    cls_.strPredlozeniBrdok = p.brDok;
    // In adding, or with no document chosen, the proposal just shown is what the user starts from.
    if (EditMod == 2 || id() == 0) return;
    cls_.strPredlozeniBrdok.reset();
    // Emptied before the read, so that a read that brings nothing cannot leave an earlier
    // document's row to be shown as this one.
    cls_.rsZJedno = RecordSet();
    cls_.Vidi(id());
    if (!cls_.rsZJedno.IsOpen() || cls_.rsZJedno.RecordCount() == 0) return;
    cls_.rsZJedno.MoveFirst();
    prikaziZapis(polja(), cls_.Zaglavlje(), &cls_.rsZJedno);
    // Up to 15 significant digits without trailing zeros: 1250.50 is shown as "1250.5".
    lblVrednost->setText(
        QString::number(DajBrojPolja(cls_.rsZJedno.value(QLatin1String(d_.vrednost))), 'g', 15));
}

std::span<const dokument::Polje<Korekcija>> DetaljKorekcije::polja() const {
    return poljaKorekcije(d_.kod);
}

// Shortage and surplus: always the chooser. Write-off: a set lager is cleared with its
// warehouse; a chosen one clears both check boxes.
void DetaljKorekcije::izaberiLager() {
    // The pointer test doubles as the test for a write-off. There the first click on a set lager
    // only clears it, and the next click opens the chooser.
    if (chkSaReversa && lager_->id() > 0) {
        lager_->obrisi();
        magacin_->obrisi();
        return;
    }
    IzaberiLagerIMagacin(*lager_, *magacin_);
    // When the chooser is left without a choice the id is still not positive, and the ticks stay
    // as they were.
    if (chkSaReversa && lager_->id() > 0) {
        prikaziClan(polja(), &Korekcija::saReversa, false);
        prikaziClan(polja(), &Korekcija::saUpotrebe, false);
    }
}

// A tick clears the other box, the lager and the warehouse; an untick changes nothing else.
void DetaljKorekcije::oznaceno(QCheckBox* kliknut, bool Korekcija::*drugi) {
    // The clicked signal comes after the box has changed state, so this sees the new state. Qt
    // does not emit it for setChecked, so a box cleared from code does not come back here.
    if (!kliknut->isChecked()) return;
    prikaziClan(polja(), drugi, false);
    lager_->obrisi();
    magacin_->obrisi();
}

QString DetaljKorekcije::ProveriUnos() const {
    if (const QString g = proveriRedniIBroj(polja(), true); !g.isEmpty()) return g;
    Korekcija z;
    forma::procitaj(*this, polja(), z, {"txtRbr"});
    // A write-off from either source needs no lager; this matches the boxes, which clear it when
    // ticked.
    const bool bezLagera = z.saReversa || z.saUpotrebe;
    if (z.zlgId <= 0 && !bezLagera) return s("Lager je obavezan za unos !");
    // The warehouse is demanded only with a lager chosen and while its button is not hidden.
    if (z.zlgId > 0 && !magacin_->dugme()->isHidden() && z.magId <= 0)
        return s("Obavezno je uneti magacin!");
    return {};
}

void DetaljKorekcije::Snimi() {
    const QString naslov = QLatin1String(d_.naslov);
    if (const QString greska = ProveriUnos(); !greska.isEmpty())
        return modOpsti::PrikaziGresku(naslov, greska);
    Korekcija z;
    z.id = EditMod == 2 ? 0 : id();
    forma::procitaj(*this, polja(), z);
    const auto dodaj = [&] {
        const int novi = cls_.Dodaj(z);
        // Nothing was stored, so lngRedBr and strBrdok are not compared with the input.
        if (novi <= 0) return novi;
        // What another workstation took meanwhile was replaced by the next free one: said once.
        if (cls_.strBrdok != z.brDok)
            modOpsti::PrikaziPoruku(2, 2, naslov,
                                    RedniBroj::PorukaZamenjenogBroja(z.brDok, cls_.strBrdok));
        else if (cls_.lngRedBr != z.redBr)
            modOpsti::PrikaziPoruku(2, 2, naslov,
                                    RedniBroj::PorukaZamenjenogBroja(
                                        QString::number(z.redBr), QString::number(cls_.lngRedBr)));
        // The dialog takes over the stored numbers: if "001/26" was given and "002/26" stored, the
        // field now shows "002/26".
        Korekcija dato = z;
        dato.redBr = cls_.lngRedBr;
        dato.brDok = cls_.strBrdok;
        prikaziBrojeve(polja(), dato);
        return novi;
    };
    // A refused number was said by the class; the dialog stays open.
    if (EditMod == 1 && !cls_.Izmeni(z)) {
        if (!cls_.blnOdbijenBroj) modOpsti::PrikaziGresku(naslov, s("Greska pri unosu"));
        return;
    }
    // A change has already been written by Izmeni above, so its callback has only to report
    // success; dodaj does the writing for a new header.
    snimiZaglavlje(naslov, dodaj, [] { return true; });
}

}  // namespace zorel
