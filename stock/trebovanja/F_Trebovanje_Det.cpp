/*
 * One dialog serves five kinds of stock document, and the row of a constant table picked by the
 * kind decides its captions, person chooser, work order field and preset lager. Loading either
 * proposes a new header through novo or shows the stored one, and the choosers then change single
 * link fields. Saving checks the input, reads the controls back into a Trebovanje and hands that
 * to cls_, which may store other numbers than those proposed. An opener can also fill fields by
 * setting dynamic properties, which event passes on to unapred.
 */
#include "stock/trebovanja/F_Trebovanje_Det.h"

#include "core/Modalno.h"
#include "core/RedniBroj.h"
#include "core/modBaza.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/modFont.h"
#include "stock/lokacije/F_Zlg_Izbor.h"
#include "stock/modLager.h"
#include "ui/forma/VezaPolje.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDynamicPropertyChangeEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <memory>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
using N = DijalogTrebovanja::Nalog;

// Rows are filled by position, and the two flags are both plain bools, so swapping them would
// still compile. The first presets and restricts the lager, the last lets Enter in the note save.
// PRED, for example, presets the lager, takes an order optionally and does not save on Enter.
const std::array<DijalogTrebovanja, 5> kDijaloziTrebovanja{{
    {KodTrebovanja::TREB, "F_Trebovanje_Det", " Trebovanje", "Ztr_Id", "Trebovanje", true,
     "F_Radnici_Izbor", N::Obavezan, true},
    {KodTrebovanja::PRED, "F_Predajnica_Det", " Predajnica", "Zpr_Id", "Predajnica", true,
     "F_Radnici_Izbor", N::Neobavezan, false},
    {KodTrebovanja::INTR, "F_Interno_Trebovanje_Det", " Interno trebovanje", "Zit_Id",
     "Interno trebovanje", false, "F_Radnici_Izbor", N::Nema, true},
    {KodTrebovanja::REV, "F_Revers_Det", " Revers", "Zrv_Id", "Revers", false, "F_FL_Izbor",
     N::Nema, false},
    {KodTrebovanja::RAZD, "F_Razduzenje_Det", " Razduzenje", "Zrz_Id", "Razdu`enje", false,
     "F_FL_Izbor", N::Nema, false},
}};

// Lagers neither consignment nor retail nor at selling prices.
QVector<UslovZLG::Deo> lageriTrebovanja() {
    return {UslovZLG::nije(UslovZLG::Kolona::Komision),
            UslovZLG::nije(UslovZLG::Kolona::Maloprodaja),
            UslovZLG::nije(UslovZLG::Kolona::ProdCen)};
}

}  // namespace

const DijalogTrebovanja& dijalogTrebovanja(KodTrebovanja k) {
    for (const DijalogTrebovanja& d : kDijaloziTrebovanja)
        if (d.kod == k) return d;
    // A kind without a row falls back to the first one, TREB, so the returned reference is valid
    // for any argument.
    return kDijaloziTrebovanja[0];
}

// The base class is built before d_, so its arguments look the row up themselves instead of
// reading d_.
DetaljTrebovanja::DetaljTrebovanja(KodTrebovanja kod, QWidget* parent)
    : DetaljZaglavlja(dijalogTrebovanja(kod).ime, dijalogTrebovanja(kod).natpis,
                      dijalogTrebovanja(kod).idDokumenta, parent),
      d_(dijalogTrebovanja(kod)),
      cls_(kod) {
    oj_ = new VezaPolje("lblOJ", "cmdOJ", {s("F_OJ_Izbor"), "Oj_Id", "Oj_Naziv"});
    oj_->naKlik(VezaPolje::Radnja::IzaberiIliObrisi);
    fl_ = new VezaPolje("lblFL", "cldFL", {QLatin1String(d_.radnici), "Fl_Id", "Fl_Naziv"});
    // The person needs its own handler because the shown name is joined from two properties of the
    // chooser; the unit above manages with the built-in action.
    fl_->naKlik(this, [this] { izaberiRadnika(); });
    auto* f = new QFormLayout(frmOsn);
    f->addRow(s("Redni broj:"), txtRbr);
    f->addRow(s("Broj dokumenta:"), txtBrDok);
    f->addRow(s("Datum:"), dtpDatum);
    f->addRow(s("Lager:"), lager_);
    f->addRow(s("Magacin:"), magacin_);
    f->addRow(s("Org. jedinica:"), oj_);
    f->addRow(s("Radnik:"), fl_);
    if (d_.nalog != N::Nema) {
        rn_ = new VezaPolje("lblRN", "cmdRN", {s("F_Radni_Nalog_Izbor"), "Znl_Id", "Znl_Br_Dok"});
        rn_->naKlik(this, [this] { izaberiNalog(); });
        f->addRow(s("Radni nalog:"), rn_);
        // Only PRED gets the title label, so every later use of it is guarded by a null test.
        if (d_.nalog == N::Neobavezan) {
            lblOpisNaloga = new QLabel;
            lblOpisNaloga->setObjectName(s("lblOpisNaloga"));
            f->addRow(QString(), lblOpisNaloga);
        }
    }
    // This depends on the kind's description in cls_, not on the dialog table.
    if (cls_.vrsta().naUpotrebu) {
        chkNaUpotrebu = new QCheckBox;
        chkNaUpotrebu->setObjectName(s("chkNaUpotrebu"));
        f->addRow(s("Na upotrebu:"), chkNaUpotrebu);
    }
    dodajVrednostINapomenu(f);
    postaviTelo(frmOsn);
    if (d_.enterSnima) snimiNaEnter(txtNapomena);
}

// The firm's next ordinal and number of today's year ("0001/26", "001/26"), whatever date is
// chosen; TREB and PRED preset the lager.
void DetaljTrebovanja::novo() {
    if (lblOpisNaloga) lblOpisNaloga->clear();
    const VrstaTrebovanja& v = cls_.vrsta();
    Predlog p = predlog(QLatin1String(v.zaglavlje), kolonaZaglavlja(v, "_Red_Br"),
                        kolonaZaglavlja(v, "_Br_Dok"), v.sirinaBroja);
    // A proposal: the save takes it, or the next free one, under the numbering lock.
    cls_.strPredlozeniBrdok = p.brDok;
    if (d_.lagerUnapred) {
        p.zlgId = modLager::DajPodrazumevaniZlgId({}, false).toInt();
        p.zlgNaziv = modLager::DajPodrazumevaniNazivLagera({});
    }
    // The lager must already be in the proposal here, since this call puts the whole of it into
    // the controls.
    predlozi(polja(), p);
    // The visibility set here also decides in ProveriUnos whether a warehouse is required.
    if (d_.lagerUnapred) magacin_->dugme()->setVisible(modLager::ImaMagacine());
}

std::span<const dokument::Polje<Trebovanje>> DetaljTrebovanja::polja() const {
    return poljaTrebovanja(d_.kod);
}

void DetaljTrebovanja::Procitaj() {
    if (EditMod == 2 || id() == 0) return novo();
    cls_.strPredlozeniBrdok.reset();
    // Emptied before the read, so that a failed one is caught by the test below instead of showing
    // the previous document's row.
    cls_.rsZJedno = RecordSet();
    cls_.Vidi(id());
    if (!cls_.rsZJedno.IsOpen() || cls_.rsZJedno.RecordCount() == 0) return;
    cls_.rsZJedno.MoveFirst();
    const Trebovanje z = cls_.Zaglavlje();
    prikaziZapis(polja(), z, &cls_.rsZJedno);
    if (rn_) {
        // The order's number and title come from the order itself.
        if (z.znlId > 0) {
            RecordSet n =
                Sql::upit(modBaza::cnBaza(),
                          s("SELECT Znl_Br_Dok, Znl_Naslov FROM Zag_Nal WHERE Znl_Id = :Id"),
                          {{s("Id"), z.znlId}});
            const bool ima = n.IsOpen() && !n.Eof();
            // The order's id is kept even when its row is not found; only the shown text is then
            // empty.
            rn_->postavi(z.znlId,
                         ima ? rn_->zaPrikaz(DajTekstPolja(n.value(s("Znl_Br_Dok")))) : QString());
            if (lblOpisNaloga && ima)
                lblOpisNaloga->setText(
                    modFont::UnicodeUWin(DajTekstPolja(n.value(s("Znl_Naslov")))));
        }
    }
    lblVrednost->setText(QString::number(z.vrednost));
}

// Always the chooser (TREB and PRED: restricted lagers); a lager without warehouses empties and
// hides the warehouse.
void DetaljTrebovanja::izaberiLager() {
    IzaberiLagerIMagacin(*lager_, *magacin_,
                         d_.lagerUnapred ? lageriTrebovanja() : QVector<UslovZLG::Deo>());
}

// A set person is cleared; otherwise the chooser, the name as surname and first name.
void DetaljTrebovanja::izaberiRadnika() {
    if (fl_->id() > 0) return fl_->obrisi();
    // There is no id at this point, but a text may stand alone, for instance after unapred set
    // only a caption. It is wiped before the chooser opens.
    fl_->obrisi();
    std::unique_ptr<QObject> o(modMetod::NapraviFormu(QLatin1String(d_.radnici)));
    if (!o) return modMetod::MeniNijeDefinisan();
    Modalno::PrikaziModalno(o.get());
    // A chooser closed without a choice, or one lacking this property, yields 0 and leaves the
    // field empty.
    const int flId = o->property("Fl_Id").toInt();
    if (flId <= 0) return;
    fl_->postavi(flId, fl_->zaPrikaz(o->property("FL_PREZIME").toString() + QLatin1Char(' ') +
                                     o->property("FL_IME").toString()));
}

void DetaljTrebovanja::izaberiNalog() {
    // The title belongs to the order, so both go together; the next click then opens the chooser.
    if (rn_->id() > 0) {
        rn_->obrisi();
        if (lblOpisNaloga) lblOpisNaloga->clear();
        return;
    }
    std::unique_ptr<QObject> o(modMetod::NapraviFormu(s("F_Radni_Nalog_Izbor")));
    if (!o) return modMetod::MeniNijeDefinisan();
    Modalno::PrikaziModalno(o.get());
    const int znlId = o->property("Znl_Id").toInt();
    if (znlId <= 0) return;
    rn_->postavi(znlId, rn_->zaPrikaz(o->property("Znl_Br_Dok").toString()));
    if (lblOpisNaloga)
        lblOpisNaloga->setText(modFont::UnicodeUWin(o->property("Znl_Naslov").toString()));
}

// Returns the message of the first rule broken, or an empty string when the input can be saved.
QString DetaljTrebovanja::ProveriUnos() const {
    const KodTrebovanja k = d_.kod;
    const bool bezLagera = k == KodTrebovanja::REV || k == KodTrebovanja::RAZD;
    if (const QString g = proveriRedniIBroj(polja(), k != KodTrebovanja::RAZD); !g.isEmpty())
        return g;
    Trebovanje z;
    forma::procitaj(*this, polja(), z, {"txtRbr"});
    if (!bezLagera && z.zlgId <= 0) return s("Lager je obavezan za unos !");
    if (z.ojId <= 0 && z.flId <= 0) return s("Obavezno je uneti ili Org.jed. ili radnika!");
    if (d_.nalog == N::Obavezan && z.znlId <= 0) return s("Radni nalog je obavezan za unos !");
    // isHidden reports an explicit hide, so the rule does not depend on the dialog being on
    // screen. With the button shown, TREB always needs a warehouse, while REV needs one only once
    // a lager is chosen: lager 0 passes, lager 5 with warehouse 0 is refused.
    if (!magacin_->dugme()->isHidden() && z.magId <= 0 && (!bezLagera || z.zlgId > 0))
        return s("Obavezno je uneti magacin!");
    return {};
}

void DetaljTrebovanja::Snimi() {
    const QString naslov = QLatin1String(d_.naslov);
    if (const QString greska = ProveriUnos(); !greska.isEmpty())
        return modOpsti::PrikaziGresku(naslov, greska);
    Trebovanje z;
    forma::procitaj(*this, polja(), z);
    z = napraviTrebovanje(EditMod == 2 ? 0 : id(), z.zlgId, z.magId, z.ojId, z.flId, z.znlId,
                          z.redBr, z.brDok, z.datum, z.napomena, z.naUpotrebu);
    // Returns the new id, or the non-positive result of a failed add before any number is
    // compared. If 0007/26 was entered and 0008/26 stored, the message names both, a changed
    // ordinal is not reported separately, and the dialog then shows the stored pair.
    const auto dodaj = [&] {
        const int id = cls_.Dodaj(z);
        if (id <= 0) return id;
        // What another workstation took meanwhile was replaced by the next free one: said once.
        if (cls_.strBrdok != z.brDok)
            modOpsti::PrikaziPoruku(2, 2, naslov,
                                    RedniBroj::PorukaZamenjenogBroja(z.brDok, cls_.strBrdok));
        else if (cls_.lngRedBr != z.redBr)
            modOpsti::PrikaziPoruku(2, 2, naslov,
                                    RedniBroj::PorukaZamenjenogBroja(
                                        QString::number(z.redBr), QString::number(cls_.lngRedBr)));
        Trebovanje dato = z;
        dato.redBr = cls_.lngRedBr;
        dato.brDok = cls_.strBrdok;
        prikaziBrojeve(polja(), dato);
        return id;
    };
    // A refused number was said by the class; the dialog stays open.
    if (EditMod == 1 && !cls_.Izmeni(z)) {
        if (!cls_.blnOdbijenBroj) modOpsti::PrikaziGresku(naslov, s("Greska pri unosu"));
        return;
    }
    // An edit was already written by Izmeni above, so its callback has nothing left to do but
    // report success.
    snimiZaglavlje(naslov, dodaj, [] { return true; });
}

// A field filled in by the opener: after the load, so the add-mode defaults give way.
void DetaljTrebovanja::unapred(const QByteArray& ime, const QVariant& v) {
    Ucitaj();
    // Tag changes the id and keeps the text, Caption the reverse, so the two may arrive in either
    // order. A field this kind lacks is skipped.
    const auto veza = [&](VezaPolje* p, bool tag) {
        if (!p) return;
        if (tag)
            p->postavi(v.toString().trimmed().toInt(), p->natpis()->text());  // "": none
        else
            p->postavi(p->id(), p->zaPrikaz(v.toString()));
    };
    // "lblOJ.Tag" splits into "lblOJ" and "Tag"; a name without a dot leaves the property part
    // empty.
    const int tacka = int(ime.indexOf('.'));
    const QByteArray kontrola = tacka < 0 ? ime : ime.left(tacka);
    const QByteArray svojstvo = tacka < 0 ? QByteArray() : ime.mid(tacka + 1);
    if (kontrola == "dtpDatum")
        return prikaziClan(polja(), &Trebovanje::datum,
                           QDateTime(v.toDateTime().date(), QTime(0, 0)));
    // The opener's number is the dialog's proposal.
    if (kontrola == "txtBrDok") {
        // Set after the load, because novo and Procitaj both overwrite the proposal.
        cls_.strPredlozeniBrdok = modFont::WinUUnicode(v.toString());
        return prikaziClan(polja(), &Trebovanje::brDok, *cls_.strPredlozeniBrdok);
    }
    // Hiding the button also lifts the warehouse requirement in ProveriUnos.
    if (kontrola == "cmdMagacin" && svojstvo == "Visible")
        return magacin_->dugme()->setVisible(v.toBool());
    VezaPolje* p = kontrola == "lblLag"       ? lager_
                   : kontrola == "lblMagacin" ? magacin_
                   : kontrola == "lblOJ"      ? oj_
                   : kontrola == "lblRN"      ? rn_
                                              : nullptr;
    if (svojstvo == "Tag" || svojstvo == "Caption") veza(p, svojstvo == "Tag");
}

bool DetaljTrebovanja::event(QEvent* e) {
    if (e->type() == QEvent::DynamicPropertyChange) {
        const QByteArray ime = static_cast<QDynamicPropertyChangeEvent*>(e)->propertyName();
        if (ime.contains('.') || ime == "dtpDatum" || ime == "txtBrDok") {
            const QVariant v = property(ime.constData());
            // Qt sends the same event when a dynamic property is removed; its value is then
            // invalid and no field is touched.
            if (v.isValid()) unapred(ime, v);
        }
    }
    // The base class still gets the event, including those handled above.
    return Detalj::event(e);
}

}  // namespace zorel
