/*
 * Runs the detail form of a goods receipt: it fills the fields for a new or a stored receipt, lets
 * the user choose linked records, and saves. Most fields are bound by the kPrijemnica declaration,
 * which the forma functions use to show and read them; the contract and the invoice are set by
 * hand because their captions are put together from two values. Snimi first runs proveri, which
 * looks only at the form, then ponovljeni, which asks the database about repeated numbers, and
 * only then calls clsZak. Zup_Id changes only after a successful save and is what Prikazi returns.
 */
#include "sales/prijemnice/F_Zak_Det.h"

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
#include "masterdata/partneri/F_PL_Izbor.h"
#include "sales/prijemnice/Prijemnica.h"
#include "sales/prijemnice/clsZak.h"
#include "stock/dokumenti/RedBrKEPU.h"
#include "stock/lokacije/F_Zlg_Izbor.h"
#include "stock/modLager.h"
#include "ui/forma/DokumentKolone.h"
#include "ui/forma/RedoviForme.h"
#include "ui/forma/VezaPolje.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

const QString kNaslovZakDet = QStringLiteral("Prijemnica");

// The chooser is given by its form name along with the names of the id and the caption it returns,
// so the same form can serve several fields, as F_PL_Izbor does for supplier and producer.
VezaPolje* vezaZak(const char* natpis, const char* dugme, const char* forma, const char* id,
                   const char* naziv) {
    return new VezaPolje(natpis, dugme, {QLatin1String(forma), id, naziv});
}

// Two of these make a half-open year: for 2024, from 1 January 2024 up to but not including 1
// January 2025. A receipt late on 31 December therefore still falls in 2024.
QDateTime godinaOd(int g) { return QDateTime(QDate(g, 1, 1), QTime(0, 0)); }

// Another receipt of the firm and series with the ordinal in the year (the ordinal is numbered
// per series).
bool redniBrojPostoji(int redBr, int godina, bool inostrana, int zupId) {
    // No matching row gives a Null scalar, hence false. A new receipt passes zupId 0, while a
    // stored one passes its own id and so is not counted as its own duplicate.
    return !Sql::skalar(modBaza::cnBaza(),
                        s("SELECT Zup_Id FROM Zu_Pri WHERE Zup_Red_Br = :Rbr AND Kom_Id = :Kom AND "
                          "Zup_Datum >= :Od AND Zup_Datum < :Do AND Zup_Id <> :Id AND ") +
                            (inostrana ? s("Zup_Inostrana <> 0") : s("Zup_Inostrana = 0")),
                        {{s("Rbr"), redBr},
                         {s("Kom"), sesija().lngKomId},
                         {s("Od"), godinaOd(godina)},
                         {s("Do"), godinaOd(godina + 1)},
                         {s("Id"), zupId}})
                .isNull();
}

// Another receipt of the firm from the legal-person supplier with the number in the year.
bool brojDobavljacaPostoji(int plId, const QString& brDok, int godina, int zupId) {
    // Firm, supplier, number and year must all match, so the same number from another supplier or
    // in another year is no repeat.
    return !Sql::skalar(modBaza::cnBaza(),
                        s("SELECT Zup_Id FROM Zu_Pri WHERE Pl_Id = :Pl AND Zup_Br_Dok = :Br AND "
                          "Zup_Id <> :Id AND Kom_Id = :Kom AND Zup_Datum >= :Od AND Zup_Datum < "
                          ":Do"),
                        {{s("Pl"), plId},
                         {s("Br"), brDok},
                         {s("Id"), zupId},
                         {s("Kom"), sesija().lngKomId},
                         {s("Od"), godinaOd(godina)},
                         {s("Do"), godinaOd(godina + 1)}})
                .isNull();
}

// Spaces around the number are accepted: " 12 " gives true and 12. An empty text, "12a", "3.5" or
// a number too large for an int gives false and sets broj to 0.
bool ceoBrojZak(const QString& t, int* broj = nullptr) {
    bool ok = false;
    const int b = t.trimmed().toInt(&ok);
    if (broj) *broj = ok ? b : 0;
    return ok;
}

}  // namespace

F_Zak_Det::F_Zak_Det(QWidget* parent) : Detalj(s("F_Zak_Det"), s(" Prijemnica"), parent) {
    // The object names are used as text elsewhere: Snimi names txtRbr, txtKepoRedBr and
    // txtRbrKalk, so a renamed field has to be renamed there too.
    txtRbr = polje("txtRbr", 10);
    txtBrDok = polje("txtBrDok", 30);
    txtKepoRedBr = polje("txtKepoRedBr", 10);
    txtRbrKalk = polje("txtRbrKalk", 10);
    txtNapomena = new QPlainTextEdit;
    txtNapomena->setObjectName(s("txtNapomena"));
    txtNapomena->setMaximumHeight(60);
    dtpDatum = poljeDatuma("dtpDatum");
    dtpDatumPrijema = poljeDatuma("dtpDatumPrijema");
    chkPDV = new QCheckBox;
    chkPDV->setObjectName(s("chkPDV"));
    lblVrednost = new QLabel;
    lblVrednost->setObjectName(s("lblVrednost"));
    lager_ = vezaZak("lblLag", "cmdZlg", "F_Zlg_Izbor", "Zlg_Id", "Zlg_Naziv");
    magacin_ = vezaZak("lblMagacin", "cmdMagacin", "F_Magacin_Izbor", "Mag_Id", "Mag_NAZIV");
    pl_ = vezaZak("lblPL", "cmdPL", "F_PL_Izbor", "Pl_Id", "Pl_Naziv");
    fl_ = vezaZak("lblFL", "cmdFL", "F_FL_Izbor", "Fl_Id", "Fl_Naziv");
    proizvodjac_ = vezaZak("lblProizvodjac", "cmdProizvodjac", "F_PL_Izbor", "Pl_Id", "Pl_Naziv");
    komercijalista_ =
        vezaZak("lblKomercijalista", "cmdKomercijalista", "F_FL_Izbor", "Fl_Id", "Fl_Naziv");
    ugovor_ = vezaZak("lblUgovor", "cmdUgovor", "F_Ugovori_Izbor", "Ugo_Id", "Ugo_Naziv");
    racun_ = vezaZak("lblRacun", "cmdRacun", "F_UR_Izbor", "Zur_Id", "Zur_Br_Dok");
    vn_ = vezaZak("lblVN", "cmdVN", "F_Vrste_Nabavki_Izbor", "Vn_Id", "Vn_Naziv");

    auto* cmdRedniBroj = new QPushButton(s("..."));
    cmdRedniBroj->setObjectName(s("cmdRedniBroj"));
    cmdRedniBroj->setToolTip(modFont::ZaPrikaz(s("Na|i slede}i redni broj u KEPU knjizi...")));
    // Keeps Enter in the dialog from pressing this button.
    cmdRedniBroj->setAutoDefault(false);
    auto* vrednost = new QWidget;
    auto* h = new QHBoxLayout(vrednost);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(lblVrednost, 1);
    h->addWidget(new QLabel(s("RSD")));

    RedoviForme r(frmOsn);
    r.red(s("Redni broj:"), txtRbr);
    r.red(s("Lager:"), lager_);
    r.red(s("Magacin:"), magacin_);
    r.red(s("Broj dokumenta:"), txtBrDok, s("( ili prijemo-evidencionog lista )"));
    r.red(s("Datum:"), dtpDatum);
    r.red(s("Datum prijema:"), dtpDatumPrijema);
    r.red(s("Dobavljač (PL):"), pl_);
    r.red(s("Dobavljač (FL):"), fl_);
    r.red(s("Proizvođač:"), proizvodjac_);
    r.red(s("Komercijalista:"), komercijalista_);
    r.red(s("Ugovor:"), ugovor_);
    r.red(s("Račun:"), racun_);
    r.red(s("Vrsta nabavke:"), vn_);
    r.red(s("PDV:"), chkPDV);
    r.red(s("Red.br u KEPO:"), txtKepoRedBr, cmdRedniBroj);
    r.red(s("Red.br kalk.:"), txtRbrKalk);
    r.red(s("Vrednost:"), vrednost);
    r.red(s("Napomena:"), txtNapomena);
    r.zavrsi();
    postaviTelo(frmOsn);
    snimiNaEnter(txtNapomena);

    // Fields whose choice touches another field or builds its own caption get a handler of their
    // own; the rest use the common choose-or-clear action.
    lager_->naKlik(this, [this] { cmdZlg_Click(); });
    magacin_->naKlik(VezaPolje::Radnja::IzaberiIliObrisi);
    pl_->naKlik(this, [this] { cmdPL_Click(); });
    fl_->naKlik(this, [this] { cmdFL_Click(); });
    proizvodjac_->naKlik(VezaPolje::Radnja::IzaberiIliObrisi);
    komercijalista_->naKlik(VezaPolje::Radnja::IzaberiIliObrisi);
    ugovor_->naKlik(this, [this] { cmdUgovor_Click(); });
    racun_->naKlik(this, [this] { cmdRacun_Click(); });
    vn_->naKlik(VezaPolje::Radnja::IzaberiIliObrisi);
    connect(cmdRedniBroj, &QPushButton::clicked, this, &F_Zak_Det::cmdRedniBroj_Click);
}

int F_Zak_Det::Prikazi(int editMod, int zupId, bool inostrana, QWidget* parent) {
    F_Zak_Det f(parent);
    // These are set before the dialog opens, since Procitaj decides by them between a new and a
    // stored receipt.
    f.EditMod = editMod;
    f.Zup_Id = zupId;
    f.blnInostrana = inostrana;
    Modalno::PrikaziModalno(&f);
    // The new or changed id after a save; after a cancel, the id that was passed in.
    return f.Zup_Id;
}

// ---- Opening

void F_Zak_Det::Procitaj() {
    // An id of 0 has nothing to load, so the form opens as new whatever the mode is.
    if (EditMod == 2 || Zup_Id == 0)
        novo();
    else
        ucitaj();
}

void F_Zak_Det::novo() {
    ugovor_->obrisi();
    racun_->obrisi();
    clsZak z;
    // A copy is handed over, so blnInostrana keeps the series the caller asked for.
    bool ino = blnInostrana;
    z.PostaviInicijalneVrednosti(ino);
    // Remembered so that the save can tell an ordinal left as proposed from one typed by the user.
    predlozeniRedBr_ = z.lngRedBr;
    // Only the ordinal is taken from z; the dates are today's, VAT is on, and the other fields
    // show the defaults of a fresh Prijemnica.
    Prijemnica n;
    n.lngRedBr = z.lngRedBr;
    n.datDatum = n.datDatumPrijema = QDateTime(Sat::danas(), QTime(0, 0));
    n.blnPDV = true;
    forma::prikazi(*this, kPrijemnica, n);
    lblVrednost->setText(s("0"));
    const int zlg = modLager::DajPodrazumevaniZlgId().toInt();
    // Without a default location the field stays empty and proveri will ask for one.
    if (zlg > 0) lager_->postavi(zlg, lager_->zaPrikaz(modLager::DajPodrazumevaniNazivLagera()));
    // The button's visibility is also a rule for saving: proveri requires a warehouse only while
    // the button is not hidden.
    magacin_->dugme()->setVisible(modLager::ImaMagacine());
}

void F_Zak_Det::ucitaj() {
    clsZak z;
    if (!z.PostaviSvojstva(Zup_Id)) return novo();
    // A stored receipt has no proposed ordinal.
    predlozeniRedBr_ = 0;
    forma::prikazi(*this, kPrijemnica, static_cast<const Prijemnica&>(z));
    // The contract's and the invoice's captions join two of their fields.
    ugovor_->postavi(z.lngUgoId, ugovor_->zaPrikaz(z.strBrUgo + s(" : ") + z.strNazivUgo));
    racun_->postavi(z.lngZurId, z.lngZurId > 0 ? s("Red .br. ") + z.lngBrRac + s(", br. dok. ") +
                                                     modFont::UnicodeUWin(z.strBrRac)
                                               : QString());
    lblVrednost->setText(QString::number(z.dblVrednost));
    // A receipt stored without a warehouse hides the button, so it can be saved again without
    // choosing one.
    if (z.lngMagId <= 0) magacin_->dugme()->hide();
    // A posted receipt keeps its location, warehouse and VAT flag.
    if (z.blnKnj) {
        // With the buttons hidden neither choice can be opened, and proveri no longer asks for a
        // warehouse.
        lager_->dugme()->hide();
        magacin_->dugme()->hide();
        chkPDV->setEnabled(false);
    }
}

// ---- Choosers

void F_Zak_Det::cmdZlg_Click() { IzaberiLagerIMagacin(*lager_, *magacin_); }

void F_Zak_Det::cmdPL_Click() {
    // The button works as a switch: a filled field is cleared, and only an empty one opens the
    // chooser.
    if (pl_->id() > 0) return pl_->obrisi();
    // The chooser is called directly because its result also carries the supplier's VAT flag,
    // which sets the receipt's own.
    const F_PL_Izbor::Rezultat r = F_PL_Izbor::Izaberi();
    if (r.Pl_Id <= 0) return;
    pl_->postavi(r.Pl_Id, pl_->zaPrikaz(r.Pl_Naziv));
    forma::prikaziVrednost(*this, kPrijemnica, "Zup_PDV", r.blnPDV);
    // A legal and a natural person exclude each other, as proveri demands. This comes after the
    // cancel check, so closing the chooser leaves the present supplier in place.
    fl_->obrisi();
}

void F_Zak_Det::cmdFL_Click() {
    if (fl_->id() > 0) return fl_->obrisi();
    if (!fl_->izaberi()) return;
    // A natural person brings no VAT flag from the chooser, so VAT is switched on.
    forma::prikaziVrednost(*this, kPrijemnica, "Zup_PDV", true);
    pl_->obrisi();
}

void F_Zak_Det::cmdUgovor_Click() {
    if (ugovor_->id() > 0) return ugovor_->obrisi();
    QString naziv;
    if (!ugovor_->izaberi()) return;
    // The caption: number and name of the contract.
    const RecordSet u = Sql::upit(modBaza::cnBaza(),
                                  s("SELECT Ugo_Br_Dok, Ugo_Naziv FROM Ugovori WHERE Ugo_Id = :Id"),
                                  {{s("Id"), ugovor_->id()}});
    if (!u.Eof())
        naziv = DajTekstPolja(u.value(s("Ugo_Br_Dok"))) + s(":") +
                DajTekstPolja(u.value(s("Ugo_Naziv")));
    // Sets the same id again to replace the chooser's caption with number and name.
    ugovor_->postavi(ugovor_->id(), ugovor_->zaPrikaz(naziv));
}

// The supplier's invoices without goods lines.
void F_Zak_Det::cmdRacun_Click() {
    if (racun_->id() > 0) return racun_->obrisi();
    QString natpis;
    const int pl = pl_->id();
    // With no legal-person supplier chosen, 0 is passed in place of the id.
    const auto f = modMetod::PrikaziIzbor(
        s("F_UR_Izbor"), {{"lngPlId", pl > 0 ? pl : 0}, {"strWhere", s("BezStavki")}});
    if (!f) return;
    // The choice is read from the returned form by property name, so these names must match the
    // chooser's. An id of 0 or less means that nothing was chosen, and the field stays as it was.
    const int zur = f->property("Zur_Id").toInt();
    if (zur <= 0) return;
    natpis = s("Rbr. ") + QString::number(f->property("Zur_Red_Br").toInt()) + s(", br. dok. ") +
             modFont::UnicodeUWin(f->property("Zur_Br_Dok").toString());
    racun_->postavi(zur, natpis);
}

// The next ordinal of the location's KEPU book of the receipt's year; the field stays when the
// book cannot be read.
void F_Zak_Det::cmdRedniBroj_Click() {
    // The date only carries the year: a receipt of 15 March 2024 asks with 1 January 2024.
    const int redBr = dokumenti::sledeciRedBrKEPU(lager_->id(), QDate(godina(), 1, 1));
    if (redBr > 0) forma::prikaziVrednost(*this, kPrijemnica, "Zup_Kepo_Red_Br", redBr);
}

// ---- Saving

int F_Zak_Det::godina() const {
    const QDate d = forma::procitajVrednost(*this, kPrijemnica, "Zup_Datum").toDateTime().date();
    // 30 December 1899 is the zero of OLE dates. An empty field or that zero date falls back to
    // the current year; 10 May 2023 gives 2023.
    return d > QDate(1899, 12, 30) ? d.year() : Sat::danas().year();
}

// A whole number as typed (0 when it is none).
int F_Zak_Det::ceoBroj(const char* kolona) const {
    // Lenient on purpose of the callers' rules: "abc" as the KEPU or calculation number reads as
    // 0, while a bad receipt ordinal has been refused by proveri before the save gets here.
    int broj = 0;
    ceoBrojZak(forma::otkucano(*this, kPrijemnica, kolona), &broj);
    return broj;
}

// Gives the message of the first rule broken, or an empty text when all hold. It asks nothing of
// the database and changes nothing.
QString F_Zak_Det::proveri() const {
    const QString rbr = forma::otkucano(*this, kPrijemnica, "Zup_Red_Br");
    if (rbr.isEmpty()) return s("Redni broj je obavezan za unos!");
    if (!ceoBrojZak(rbr)) return s("Redni broj je neispravno unesen!");
    if (forma::otkucano(*this, kPrijemnica, "Zup_Br_Dok").isEmpty())
        return s("Broj dokumenta je obavezan za unos!");
    if (lager_->id() <= 0) return s("Lager je obavezan za unos !");
    // isHidden tells whether the button itself was hidden, whether or not the window is on screen
    // at the time.
    if (!magacin_->dugme()->isHidden() && magacin_->id() <= 0)
        return s("Magacin je obavezan za unos !");
    // Equality refuses both wrong cases: two empty fields compare false with false, two filled
    // ones true with true. Only one supplier of either kind passes.
    if ((pl_->id() > 0) == (fl_->id() > 0))
        return s("Obavezno je uneti ili pravno ili fizi~ko lice!");
    return {};
}

// True means that the save may go on. A repeated number is a warning here, not a ban: the user can
// accept the ordinal and the supplier's number as they stand, each with an answer of its own.
bool F_Zak_Det::ponovljeni() {
    if (sesija().strVrstaDelatnosti == QLatin1String("BREM")) return true;
    // 0 leaves out no stored receipt; when changing one, its own row must be left out or its
    // unchanged number would be reported as taken.
    const int id = EditMod == 2 ? 0 : Zup_Id;
    const int redBr = ceoBroj("Zup_Red_Br");
    bool ino = blnInostrana;
    // The series of a stored receipt is read from its row; the caller's flag serves only when the
    // row cannot be read.
    if (EditMod != 2) {
        clsZak z;
        if (z.PostaviSvojstva(Zup_Id)) ino = z.blnInostrana;
    }
    if (redniBrojPostoji(redBr, godina(), ino, id)) {
        modOpsti::PrikaziGresku(kNaslovZakDet, s("Redni broj ve} postoji !"));
        const int odgovor = modOpsti::PrikaziPoruku(
            5, 3, kNaslovZakDet, s("Ho}ete li da program izgeneri{e slede}i redni broj?"));
        if (odgovor == modOpsti::IzlazDa) {
            const int sledeci =
                DajSledeciBroj(s("Zu_Pri"), s("Zup_Red_Br"),
                               {Uslov{s("Zup_Datum"), Sat::danas().year(), true},
                                Uslov{.kolona = s("Zup_Id"), .vrednost = id, .razlicito = true}},
                               true);
            // The program's number is a proposal again: taken meanwhile, the save gives the
            // next free one.
            if (EditMod == 2) predlozeniRedBr_ = sledeci;
            forma::prikaziVrednost(*this, kPrijemnica, "Zup_Red_Br", sledeci);
            // The new ordinal is only put in the field. Nothing is saved, so the user sees it and
            // has to save again.
            return false;
        }
        // No keeps the repeated ordinal and goes on to the next check; any other answer stops the
        // save.
        if (odgovor != modOpsti::IzlazNe) return false;
    }
    const QString brDok =
        forma::procitajVrednost(*this, kPrijemnica, "Zup_Br_Dok").toString().trimmed();
    // Checked for a legal-person supplier only, since the query goes by Pl_Id.
    if (pl_->id() > 0 && brojDobavljacaPostoji(pl_->id(), brDok, godina(), id)) {
        modOpsti::PrikaziGresku(kNaslovZakDet,
                                s("Ova kombinacija dobavlja~ + broj dok. + godina ve} postoji !"));
        if (modOpsti::PrikaziPoruku(3, 3, kNaslovZakDet,
                                    s("Jeste li sigurni da ho}ete da snimite ovu prijemnicu?")) !=
            modOpsti::IzlazDa)
            return false;
    }
    return true;
}

void F_Zak_Det::Snimi() {
    // Mode 0 saves nothing.
    if (EditMod == 0) return;
    if (const QString greska = proveri(); !greska.isEmpty())
        return modOpsti::PrikaziGresku(kNaslovZakDet, greska);
    if (!ponovljeni()) return;
    clsZak z;
    // Loaded before the form is read, so that values the form does not hold keep what is stored
    // instead of falling to defaults.
    if (EditMod != 2) z.PostaviSvojstva(Zup_Id);
    // The whole numbers read as typed, 0 for what is none.
    forma::procitaj(*this, kPrijemnica, static_cast<Prijemnica&>(z),
                    {"txtRbr", "txtKepoRedBr", "txtRbrKalk"});
    // Set after the form has been read, so these values are the ones that are saved.
    z.lngRedBr = ceoBroj("Zup_Red_Br");
    z.lngKepoRedBr = ceoBroj("Zup_Kepo_Red_Br");
    z.lngRbrKalk = ceoBroj("Zup_Rbr_Kalk");
    // The contract and the invoice are read by hand, as they were shown.
    z.lngUgoId = ugovor_->id();
    z.lngZurId = racun_->id();
    z.dblVrednost = DajBrojPolja(lblVrednost->text());
    if (EditMod == 2) {
        // The series is given only to a new receipt; a changed one keeps the series loaded with
        // it.
        z.blnInostrana = blnInostrana;
        z.lngPredlozeniRedBr = predlozeniRedBr_;
    }
    // Kept for comparison, because the save may write another ordinal into z.lngRedBr.
    const int redBr = z.lngRedBr;
    const int id = EditMod == 2 ? z.Dodaj() : z.Izmeni(Zup_Id);
    // Only -1 gets a message here; any other result below 1 just leaves the form open with its
    // entries.
    if (id == -1) return modOpsti::PrikaziGresku(kNaslovZakDet, s("Greska pri unosu"));
    if (id < 1) return;
    // The proposal another workstation took meanwhile was replaced by the next free ordinal.
    if (z.lngRedBr != redBr) {
        // If 15 was proposed and 16 saved, the field is set to 16 and the message names both
        // numbers.
        forma::prikaziVrednost(*this, kPrijemnica, "Zup_Red_Br", z.lngRedBr);
        modOpsti::PrikaziPoruku(
            2, 2, kNaslovZakDet,
            RedniBroj::PorukaZamenjenogBroja(QString::number(redBr), QString::number(z.lngRedBr)));
    }
    // Set before the dialog closes, so that Prikazi hands the id to its caller.
    Zup_Id = id;
    accept();
}

}  // namespace zorel
