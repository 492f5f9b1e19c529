/*
 * Shows, fills and saves the header of one delivery note, ordinary or consignment, in a single
 * dialog whose rows depend on komisiona_. Opening leads through Procitaj to novo, which asks for a
 * proposal of numbers, or to ucitaj, which reads the stored note; both put an Otpremnica into the
 * controls through the kOtpremnica column map. Choosers change the linked fields and clear those
 * that depend on them. Snimi checks the raw input, gathers the header with zaglavlje and hands it
 * to clsOtpremnica, together with the proposal kept since opening when the note is new. Openers
 * can preset fields through dynamic properties, which event passes to unapred.
 */
#include "sales/otpremnice/F_Otpremnica_Det.h"

#include "core/Modalno.h"
#include "core/RedniBroj.h"
#include "core/Sat.h"
#include "core/modBaza.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/modFont.h"
#include "sales/otpremnice/Otpremnica.h"
#include "sales/otpremnice/PredlogOtpremnice.h"
#include "sales/otpremnice/clsOtpremnica.h"
#include "stock/lokacije/F_Zlg_Izbor.h"
#include "stock/modLager.h"
#include "ui/forma/DokumentKolone.h"
#include "ui/forma/RedoviForme.h"
#include "ui/forma/VezaPolje.h"

#include <QDateEdit>
#include <QDynamicPropertyChangeEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <memory>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
namespace otp = sales::otpremnice;

const QString kNaslovOtpDet = QStringLiteral("Otpremnica");

VezaPolje* vezaOtp(const char* natpis, const char* dugme, const char* forma, const char* id,
                   const char* naziv) {
    return new VezaPolje(natpis, dugme, {QLatin1String(forma), id, naziv});
}

// The controls the consignment note lacks, and the one only it has.
const std::initializer_list<const char*> kSamoObicne{
    "lblPrimalac", "lblPorudzbenica", "lblTip",           "txtRobuPrimio", "txtImeVozaca",
    "txtBrojLK",   "txtBrojVozila",   "txtMestoIsporuke", "dtpVreme"};
const std::initializer_list<const char*> kSamoKomisione{"lblKomision"};

}  // namespace

// Builds only the rows of the chosen kind. Pointers to controls of the other kind stay null, so
// code shared by both kinds has to test them before use, as novo and ucitaj do with komision_.
F_Otpremnica_Det::F_Otpremnica_Det(bool komisiona, QWidget* parent)
    : Detalj(komisiona ? s("F_Otpremnica_Komision_Det") : s("F_Otpremnica_Det"),
             komisiona ? s(" Otpremnica na komisionu prodaju") : s(" Otpremnica"), parent),
      komisiona_(komisiona) {
    txtRbr = polje("txtRbr", 10);
    txtBrDok = polje("txtBrDok", 20);
    dtpDatum = poljeDatuma("dtpDatum");
    txtNapomena = polje("txtNapomena", 250);
    lblVrednost = new QLabel;
    lblVrednost->setObjectName(s("lblVrednost"));
    lager_ = vezaOtp("lblLag", "cmdZlg", "F_Zlg_Izbor", "Zlg_Id", "Zlg_Naziv");
    magacin_ = vezaOtp("lblMagacin", "cmdMagacin", "F_Magacin_Izbor", "Mag_Id", "Mag_NAZIV");
    pl_ = vezaOtp("lblPL", "cmdPL", "F_PL_Izbor", "Pl_Id", "Pl_Naziv");
    pjKupca_ = vezaOtp("lblPjKupca", "cmdPJKupca", "F_PL_Izbor_PJ", "Pj_Id", "Pj_Naziv");
    fl_ = vezaOtp("lblFL", "cmdFL", "F_FL_Izbor", "Fl_Id", "Fl_Naziv");

    auto* vrednost = new QWidget;
    auto* h = new QHBoxLayout(vrednost);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(lblVrednost, 1);
    h->addWidget(new QLabel(s("din")));

    RedoviForme r(frmOsn);
    r.red(s("Redni broj:"), txtRbr);
    r.red(s("Lager:"), lager_);
    r.red(s("Magacin:"), magacin_);
    r.red(s("Broj dokumenta:"), txtBrDok);
    r.red(s("Datum:"), dtpDatum);
    if (komisiona_) {
        komision_ = vezaOtp("lblKomision", "cmdKomision", "F_Zlg_Izbor", "Zlg_Id", "Zlg_Naziv");
        r.red(s("Komisioni lager:"), komision_);
    } else {
        dtpVreme = new QTimeEdit;
        dtpVreme->setObjectName(s("dtpVreme"));
        dtpVreme->setDisplayFormat(s("HH:mm:ss"));
        r.red(s("Vreme:"), dtpVreme);
    }
    r.red(s("Pravno lice:"), pl_);
    r.red(s("PJ kupca:"), pjKupca_);
    r.red(s("Fizičko lice:"), fl_);
    if (!komisiona_) {
        primalac_ = vezaOtp("lblPrimalac", "cmdPrimalac", "F_PL_Izbor", "Pl_Id", "Pl_Naziv");
        porudzbenica_ = vezaOtp("lblPorudzbenica", "cmdPorudzbenica", "F_Porudzba_Kupca_Izbor",
                                "Zipor_Id", "Zipor_Br_Dok");
        // F__Izbor is a general chooser; cmdTip_Click tells it which class and key to list before
        // it opens.
        tip_ = vezaOtp("lblTip", "cmdTip", "F__Izbor", "lngId", "Tot_Naziv");
        txtRobuPrimio = polje("txtRobuPrimio", 100);
        txtImeVozaca = polje("txtImeVozaca", 100);
        txtBrojLK = polje("txtBrojLK", 100);
        txtBrojVozila = polje("txtBrojVozila", 30);
        txtMestoIsporuke = polje("txtMestoIsporuke", 50);
        const auto dugme = [](const char* ime) {
            auto* b = new QPushButton(s("..."));
            b->setObjectName(QLatin1String(ime));
            // Push buttons in a QDialog are auto-default otherwise, and Enter in a text field
            // could then open a chooser.
            b->setAutoDefault(false);
            return b;
        };
        QPushButton* cmdVozac = dugme("cmdVozac");
        QPushButton* cmdBrojVozila = dugme("cmdBrojVozila");
        QPushButton* cmdMestoIsporuke = dugme("cmdMestoIsporuke");
        r.red(s("Primalac:"), primalac_);
        r.red(s("Porudžbenica:"), porudzbenica_);
        r.red(s("Tip:"), tip_);
        r.red(s("Robu primio:"), txtRobuPrimio);
        r.red(s("Ime vozača:"), txtImeVozaca, cmdVozac);
        r.red(s("Broj LK:"), txtBrojLK);
        r.red(s("Broj vozila:"), txtBrojVozila, cmdBrojVozila);
        r.red(s("Mesto isporuke:"), txtMestoIsporuke, cmdMestoIsporuke);
        connect(cmdVozac, &QPushButton::clicked, this, &F_Otpremnica_Det::cmdVozac_Click);
        connect(cmdBrojVozila, &QPushButton::clicked, this, &F_Otpremnica_Det::cmdBrojVozila_Click);
        connect(cmdMestoIsporuke, &QPushButton::clicked, this,
                &F_Otpremnica_Det::cmdMestoIsporuke_Click);
        primalac_->naKlik(VezaPolje::Radnja::IzaberiIliObrisi);
        porudzbenica_->naKlik(this, [this] { cmdPorudzbenica_Click(); });
        tip_->naKlik(this, [this] { cmdTip_Click(); });
    }
    r.red(s("Napomena:"), txtNapomena);
    r.red(s("Vrednost:"), vrednost);
    r.zavrsi();
    postaviTelo(frmOsn);

    // Fields whose choice affects or depends on another field get a handler of their own; the
    // independent ones use the ready choose-or-clear action.
    lager_->naKlik(this, [this] { cmdZlg_Click(); });
    magacin_->naKlik(VezaPolje::Radnja::IzaberiIliObrisi);
    if (komision_) komision_->naKlik(VezaPolje::Radnja::IzaberiIliObrisi);
    pl_->naKlik(this, [this] { cmdPL_Click(); });
    fl_->naKlik(this, [this] { cmdFL_Click(); });
    pjKupca_->naKlik(this, [this] { cmdPJKupca_Click(); });
}

// Names the controls the form helpers must leave out when they walk kOtpremnica. An
// initializer_list does not own its elements: returning one works here because both lists live at
// namespace scope, while one built inside this function would dangle.
std::initializer_list<const char*> F_Otpremnica_Det::bezKontrola() const {
    return komisiona_ ? kSamoObicne : kSamoKomisione;
}

// Zo_Id changes only on a successful save, so a cancelled dialog returns the zoId passed in. Pass
// 0 when adding, to be able to tell a cancelled add from a saved one.
int F_Otpremnica_Det::Prikazi(bool komisiona, int editMod, int zoId, QWidget* parent) {
    F_Otpremnica_Det f(komisiona, parent);
    f.EditMod = editMod;
    f.Zo_Id = zoId;
    Modalno::PrikaziModalno(&f);
    return f.Zo_Id;
}

// ---- Opening

void F_Otpremnica_Det::Procitaj() {
    // Without an id there is nothing to read, so view and change mode with Zo_Id 0 also start from
    // a blank header.
    if (EditMod == 2 || Zo_Id == 0)
        novo();
    else
        ucitaj();
}

// Clears the links, fills in what is known beforehand and proposes numbers. The location is
// settled before the proposal is asked for, because the number may be counted per location.
void F_Otpremnica_Det::novo() {
    const bool selvar = !komisiona_ && sesija().strTipIR.toUpper() == QLatin1String("SELVAR");
    for (VezaPolje* v :
         {lager_, magacin_, komision_, pl_, pjKupca_, fl_, primalac_, porudzbenica_, tip_})
        if (v) v->obrisi();
    otp::PredlogOtpremnice p;
    if (komisiona_) {
        p = otp::PredloziKomisionuOtpremnicu();
    } else if (selvar) {
        // The opener's ids and names are taken as they are, and the proposal counts for the
        // location given.
        lager_->postavi(lngZlgId, lager_->zaPrikaz(strLager));
        magacin_->postavi(lngMagId, magacin_->zaPrikaz(strMagacin));
        pl_->postavi(lngPlId, pl_->zaPrikaz(strPL));
        p = otp::PredloziOtpremnicuPoLageru(lngZlgId);
    } else {
        int zlgBroja = 0;
        if (modLager::BrDokPoLageru(s("OTP"))) {
            // The location chooser opens at once, before the rest of the form is filled, since the
            // number to propose depends on its result.
            cmdZlg_Click();
            zlgBroja = lager_->id();
        } else {
            // Here the default location is only a convenience: zlgBroja stays 0 and the proposal
            // is not tied to it.
            const int zlg = modLager::DajPodrazumevaniZlgId().toInt();
            if (zlg > 0)
                lager_->postavi(zlg, lager_->zaPrikaz(modLager::DajPodrazumevaniNazivLagera()));
            magacin_->obrisi();
        }
        p = otp::PredloziOtpremnicu(zlgBroja);
    }
    // Kept until the save, where Dodaj needs it to tell a number left as proposed from a typed
    // one.
    predlog_ = p;
    Otpremnica z;
    z.redBr = p.redBr;
    z.brDok = p.brDok;
    z.datum = QDateTime(Sat::danas(), QTime(0, 0));
    // 30 December 1899 is day zero of OLE Automation dates, so the value stands for a time of day
    // alone.
    z.vreme = QDateTime(QDate(1899, 12, 30), Sat::sada().time());
    forma::prikazi(*this, kOtpremnica, z, false, true, bezKontrola());
    lblVrednost->clear();
    // More than looks: Snimi requires a warehouse exactly when this button is not hidden.
    if (!komisiona_ && !selvar) magacin_->dugme()->setVisible(modLager::ImaMagacine());
}

void F_Otpremnica_Det::ucitaj() {
    clsOtpremnica cls;
    cls.Vidi(Zo_Id);
    // A note that cannot be read is shown as a blank new one.
    if (!cls.rsZJedno.IsOpen() || cls.rsZJedno.Eof()) return novo();
    const RecordSet& rs = cls.rsZJedno;
    const Otpremnica z = zapis::izReda(rs, kOtpremnica);
    forma::prikazi(*this, kOtpremnica, z, true, true, bezKontrola(), &rs);
    // The ordinary dialog has no control for the consignment location, so the stored value is
    // remembered and put back by zaglavlje; without this a save would lose it.
    zlgIdKomisionUcitan_ = z.zlgIdKomision;
    lblVrednost->setText(QString::number(DajBrojPolja(rs.value(s("Vrednost")))));
    // Hiding the button also lifts the demand for a warehouse in Snimi, so a note stored without
    // one can be saved again.
    if (magacin_->id() <= 0) magacin_->dugme()->hide();
    // For a note marked proknjizenoRob the locations and the warehouse stay as stored; without
    // their buttons they cannot be chosen anew.
    if (z.proknjizenoRob) {
        lager_->dugme()->hide();
        magacin_->dugme()->hide();
        if (komision_) komision_->dugme()->hide();
    }
}

// ---- Choosers

void F_Otpremnica_Det::cmdZlg_Click() { IzaberiLagerIMagacin(*lager_, *magacin_); }

// The chooser opens also over a chosen partner, which a cancelled choice keeps.
void F_Otpremnica_Det::cmdPL_Click() {
    if (!pl_->izaberi()) return;
    // A note carries either a legal or a natural person, so choosing one clears the other. The
    // business unit belonged to the previous partner and goes too.
    fl_->obrisi();
    pjKupca_->obrisi();
}

// The business unit goes with the legal person: it would be another partner's.
void F_Otpremnica_Det::cmdFL_Click() {
    // A click on a filled field only clears it; choosing another person takes a second click.
    if (fl_->id() > 0) return fl_->obrisi();
    if (!fl_->izaberi()) return;
    pl_->obrisi();
    pjKupca_->obrisi();
}

// A unit can be chosen only within a legal person, whose id is handed to the chooser. A click on a
// filled field clears it.
void F_Otpremnica_Det::cmdPJKupca_Click() {
    if (pl_->id() <= 0) return;
    if (pjKupca_->id() > 0) return pjKupca_->obrisi();
    pjKupca_->izaberi("Pl_Id", pl_->id());
}

void F_Otpremnica_Det::cmdPorudzbenica_Click() {
    if (pl_->id() <= 0) return;
    if (porudzbenica_->id() > 0) return porudzbenica_->obrisi();
    // This chooser takes the partner as "lngPlId", the one for business units as "Pl_Id"; the
    // names are not interchangeable.
    porudzbenica_->izaberi("lngPlId", pl_->id());
}

void F_Otpremnica_Det::cmdTip_Click() {
    if (tip_->id() > 0) return tip_->obrisi();
    if (!tip_->izaberiSa([](QObject* f) {
            f->setProperty("strImeKlase", s("clsTipoviOtpremnica"));
            f->setProperty("strPK", s("Tot_Id"));
        }))
        return;
    // The name is read again from the table by the chosen id and replaces the caption the general
    // chooser left.
    const QVariant naziv = Sql::skalar(
        modBaza::cnBaza(), s("SELECT Tot_Naziv FROM Tipovi_Otpremnica WHERE Tot_Id = :Id"),
        {{s("Id"), tip_->id()}});
    tip_->postavi(tip_->id(), tip_->zaPrikaz(DajTekstPolja(naziv)));
}

// The driver is stored as text, not as a link to the person. Name and identity card number are
// written together, so that a new name does not stand beside the previous driver's card.
void F_Otpremnica_Det::cmdVozac_Click() {
    const auto f = modMetod::PrikaziIzbor(s("F_FL_Izbor"));
    if (!f || f->property("Fl_Id").toInt() <= 0) return;
    forma::prikaziVrednost(*this, kOtpremnica, "Zo_Ime_Vozaca", f->property("Fl_Naziv").toString());
    forma::prikaziVrednost(*this, kOtpremnica, "Zo_Broj_LK", f->property("Fl_Broj_LK").toString());
}

// One chooser serves both kinds of text: vrsta 1 for the vehicle number, 2 for the place of
// delivery. The partner's id goes along, 0 if none is chosen. An empty result leaves the typed
// text alone.
void F_Otpremnica_Det::izaberiVrednost(int vrsta, const char* kolona) {
    const auto f =
        modMetod::PrikaziIzbor(s("Izb_Vozila"), {{"lngPlId", pl_->id()}, {"intVrsta", vrsta}});
    if (!f) return;
    const QString naziv = f->property("strNaziv").toString();
    if (!naziv.isEmpty()) forma::prikaziVrednost(*this, kOtpremnica, kolona, naziv);
}

void F_Otpremnica_Det::cmdBrojVozila_Click() { izaberiVrednost(1, "Zo_Broj_Vozila"); }
void F_Otpremnica_Det::cmdMestoIsporuke_Click() { izaberiVrednost(2, "Zo_Mesto_Isporuke"); }

// ---- Saving

Otpremnica F_Otpremnica_Det::zaglavlje() const {
    // The consignment note keeps the time of each save, no vehicle, driver or place.
    Otpremnica z;
    // Fields whose controls this kind lacks are left out of the reading and keep the defaults of
    // Otpremnica.
    forma::procitaj(*this, kOtpremnica, z, bezKontrola());
    // A note being added has no id yet, even if the opener left one in Zo_Id.
    z.id = EditMod == 2 ? 0 : Zo_Id;
    if (!komisiona_) z.zlgIdKomision = zlgIdKomisionUcitan_;
    return z;
}

// Checks, asks, writes and closes, in that order; each failure returns early and leaves the dialog
// open with the input in place.
void F_Otpremnica_Det::Snimi() {
    if (EditMod == 0) return;
    // Ordinal and number go to the check as typed, before zaglavlje converts them. The warehouse
    // test uses isHidden, which reflects the button's own state as set in novo, ucitaj or unapred.
    otp::UnosZaglavlja u{.redBr = forma::otkucano(*this, kOtpremnica, "Zo_Red_Br"),
                         .brDok = forma::otkucano(*this, kOtpremnica, "Zo_Br_Dok"),
                         .zlgId = lager_->id(),
                         .magId = magacin_->id(),
                         .zlgIdKomision = komision_ ? komision_->id() : 0,
                         .plId = pl_->id(),
                         .flId = fl_->id(),
                         .magacinObavezan = !magacin_->dugme()->isHidden()};
    if (const QString greska = otp::ProveriZaglavlje(u, komisiona_); !greska.isEmpty())
        return modOpsti::PrikaziGresku(kNaslovOtpDet, greska);
    Otpremnica z = zaglavlje();
    // Only a question to the user: going on does not guarantee the number, which the write may
    // still refuse. When changing, the note's own id is passed so that it is not reported as its
    // own duplicate.
    if (!komisiona_ && otp::BrojOtpremnicePostoji(z.brDok, z.datum, EditMod == 2 ? 0 : Zo_Id)) {
        modOpsti::PrikaziPoruku(4, 4, kNaslovOtpDet, s("Broj dokumenta ve} postoji !"));
        if (modOpsti::PrikaziPoruku(3, 3, kNaslovOtpDet, s("Ho}ete li da nastavite?")) ==
            modOpsti::IzlazNe)
            return;
    }
    clsOtpremnica cls;
    // Dodaj may put other numbers into z, so the entered ones are kept for the comparison after
    // the write.
    const Otpremnica uneto = z;
    // Changing note 42 gives 42 on success, 0 when its ordinal or number was refused and -1 on
    // another failure. Adding gives whatever Dodaj returns.
    const int id = EditMod == 2           ? cls.Dodaj(z, predlog_)
                   : cls.Izmeni(Zo_Id, z) ? Zo_Id
                   : cls.blnOdbijenBroj   ? 0
                                          : -1;
    if (id == -1) return modOpsti::PrikaziGresku(kNaslovOtpDet, s("Greska pri unosu"));
    // A refused number ends here without a general error message, and the dialog stays open for a
    // correction.
    if (id < 1) return;
    // A proposal another workstation took meanwhile was replaced by the next free one: said
    // once, of the number where it changed, else of the ordinal.
    if (z.brDok != uneto.brDok || z.redBr != uneto.redBr) {
        // With 15 proposed and 16 saved, both fields are refreshed and the message names 15 and
        // 16.
        forma::prikaziVrednost(*this, kOtpremnica, "Zo_Red_Br", z.redBr);
        forma::prikaziVrednost(*this, kOtpremnica, "Zo_Br_Dok", z.brDok);
        modOpsti::PrikaziPoruku(2, 2, kNaslovOtpDet,
                                z.brDok != uneto.brDok
                                    ? RedniBroj::PorukaZamenjenogBroja(uneto.brDok, z.brDok)
                                    : RedniBroj::PorukaZamenjenogBroja(QString::number(uneto.redBr),
                                                                       QString::number(z.redBr)));
    }
    // Set before accept, as Prikazi and other openers read the id once the dialog has closed.
    Zo_Id = id;
    accept();
}

// ---- Presets of an opener

void F_Otpremnica_Det::unapred(const QByteArray& ime, const QVariant& v) {
    // Loading comes first because novo clears the linked fields and would wipe a preset made
    // before it.
    Ucitaj();
    // "lblLag.Tag" splits at the first dot into control "lblLag" and property "Tag"; "dtpDatum"
    // has no dot and leaves the property empty.
    const int tacka = int(ime.indexOf('.'));
    const QByteArray kontrola = tacka < 0 ? ime : ime.left(tacka);
    const QByteArray svojstvo = tacka < 0 ? QByteArray() : ime.mid(tacka + 1);
    if (kontrola == "dtpDatum")
        return forma::prikaziVrednost(*this, kOtpremnica, "Zo_Datum",
                                      QDateTime(v.toDateTime().date(), QTime(0, 0)));
    if (kontrola == "cmdMagacin" && svojstvo == "Visible")
        return magacin_->dugme()->setVisible(v.toBool());
    // In the ordinary dialog komision_ is null, so a preset for "lblKomision" is dropped just like
    // an unknown name.
    VezaPolje* p = kontrola == "lblLag"        ? lager_
                   : kontrola == "lblMagacin"  ? magacin_
                   : kontrola == "lblPL"       ? pl_
                   : kontrola == "lblKomision" ? komision_
                                               : nullptr;
    if (!p) return;
    // Tag replaces the id and keeps the text, Caption replaces the text and keeps the id, so the
    // two may arrive in either order. Text that is not a whole number gives id 0.
    if (svojstvo == "Tag") p->postavi(v.toString().trimmed().toInt(), p->natpis()->text());
    if (svojstvo == "Caption") p->postavi(p->id(), p->zaPrikaz(v.toString()));
}

// Qt sends this event for setProperty on names not declared with Q_PROPERTY, so presets such as
// "lblPL.Tag" arrive here while Zo_Id or strPL go straight to their members.
bool F_Otpremnica_Det::event(QEvent* e) {
    if (e->type() == QEvent::DynamicPropertyChange) {
        const QByteArray ime = static_cast<QDynamicPropertyChangeEvent*>(e)->propertyName();
        if (ime.contains('.') || ime == "dtpDatum") {
            const QVariant v = property(ime.constData());
            // An invalid value means the property was removed, which is no preset.
            if (v.isValid()) unapred(ime, v);
        }
    }
    // The base class gets the event in every case, also after a preset was taken.
    return Detalj::event(e);
}

}  // namespace zorel
