/*
 * Edits the header of one goods advance. Procitaj loads cls_, either with starting values or from
 * the stored advance, and shows it through the field tables kAvans and kNapomenaRobnogAvansa. The
 * buyer and the bank account are outside those tables: their ids live in the "Tag" property of the
 * labels, which the picker buttons replace. Snimi checks the input, moves it into cls_ and lets
 * the class add or change the record. Since cls_ is kept from loading to saving, values without a
 * control here stay as they were loaded.
 */
#include "sales/avansi/F_Ir_Avansni_Rob_Det.h"

#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/firme/clsKomitent.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "sales/avansi/Avans.h"
#include "sales/avansi/Izbor.h"
#include "sales/avansi/RobniAvansi.h"
#include "sales/avansi/Zajednicko.h"
#include "ui/DatumPolje.h"
#include "ui/forma/DokumentKolone.h"
#include "ui/forma/PoljaSelekcije.h"
#include "ui/forma/RedoviForme.h"
#include "ui/forma/UrednikCelija.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
#define S QStringLiteral

const QString kNaslovIrAvansniRobDet = S("Avansni izlazni ra~un");
const char* const kTagIrAvansniRobDet = "Tag";

// An unset tag and a tag of "0" both read as empty, so the checks have a single form of "nothing
// chosen".
QString tagIrAvansniRobDet(const QLabel* l) {
    const QString t = l->property(kTagIrAvansniRobDet).toString().trimmed();
    return t == QLatin1String("0") ? QString() : t;
}
void postaviTag(QLabel* l, const QString& t, const QString& natpis) {
    l->setProperty(kTagIrAvansniRobDet, t);
    l->setText(natpis);
}

// The header's controls: the value advance's but the tax box, which the lines carry, and the
// note kept as typed.
constexpr std::initializer_list<const char*> kOsimRobnog = {"txtPorez", "txtNapomena"};

void prikaziRobniAvans(QWidget& forma, const ZaglavljeAvansa& z) {
    forma::prikazi(forma, kAvans, z, true, true, kOsimRobnog);
    forma::prikazi(forma, kNapomenaRobnogAvansa, z);
}

// Gives the Pl_Id of the active firm, or 0 when the firm cannot be read or has no current record.
int plIdFirme() {
    clsKomitent firma;
    if (!firma.Vidi(sesija().lngKomId) || !ImaTekuciSlog(firma.rsJedno)) return 0;
    return firma.rsJedno.value(S("Pl_Id")).toInt();
}

}  // namespace

F_Ir_Avansni_Rob_Det::F_Ir_Avansni_Rob_Det(QWidget* parent)
    : Detalj(S("F_Ir_Avansni_Rob_Det"), S(" Avansni izlazni racun"), parent) {
    txtRbr = polje("txtRbr", 10);
    unos::SamoBroj(txtRbr, true);
    txtBrDok = polje("txtBrDok", 15);
    // Starts on the zero day of OLE dates, which stands for "no date" until Procitaj or novi fills
    // the field.
    dtpDatum = new DatumPolje(S("dtpDatum"), QDate(1899, 12, 30));
    lblPL = PoljaSelekcije::veza("lblPL", 250);
    cmdPL = PoljaSelekcije::dugme("cmdPL", S("..."));
    lblTR = PoljaSelekcije::veza("lblTR", 250);
    cmdTR = PoljaSelekcije::dugme("cmdTR", S("..."));
    chkImaPorez = new QCheckBox;
    chkImaPorez->setObjectName(S("chkImaPorez"));
    txtVrednost = polje("txtVrednost", 20);
    txtNapomena = new QPlainTextEdit;
    txtNapomena->setObjectName(S("txtNapomena"));

    RedoviForme osn(frmOsn);
    osn.red(S("Redni broj:"), txtRbr);
    osn.red(S("Broj dokumenta:"), txtBrDok);
    osn.red(S("Datum računa:"), dtpDatum);
    osn.red(S("Kupac:"), PoljaSelekcije::red(lblPL, cmdPL));
    osn.red(S("Tekući račun:"), PoljaSelekcije::red(lblTR, cmdTR));
    osn.red(S("Ima porez ?:"), chkImaPorez);
    osn.red(S("Vrednost:"), txtVrednost, S("din"));
    osn.red(S("Napomena:"), txtNapomena);
    osn.zavrsi();
    // The rows are finished before the frame becomes the body of the dialog.
    postaviTelo(frmOsn);
    snimiNaEnter();

    connect(cmdPL, &QPushButton::clicked, this, &F_Ir_Avansni_Rob_Det::cmdPL_Click);
    connect(cmdTR, &QPushButton::clicked, this, &F_Ir_Avansni_Rob_Det::cmdTR_Click);
}

F_Ir_Avansni_Rob_Det::~F_Ir_Avansni_Rob_Det() = default;

// Returns the new id after a successful add. After a cancel it returns the ziaId passed in, so a
// caller who adds with 0 can tell the two apart.
int F_Ir_Avansni_Rob_Det::Prikazi(int editMod, int ziaId, QWidget* parent) {
    F_Ir_Avansni_Rob_Det d(parent);
    d.EditMod = editMod;
    d.Zia_Id = ziaId;
    Modalno::PrikaziModalno(&d);
    return d.Zia_Id;
}

void F_Ir_Avansni_Rob_Det::novi() {
    // blnInostrani is used only here, so it must be set before the dialog is shown. Clearing both
    // tags also removes any earlier choice.
    cls_.PostaviInicijalneVrednosti(blnInostrani);
    postaviTag(lblPL, QString(), QString());
    postaviTag(lblTR, QString(), QString());
    prikaziRobniAvans(*this, zaglavljeAvansa(cls_));
}

void F_Ir_Avansni_Rob_Det::Procitaj() {
    // An id of 0 has no record to load, so it opens as a new advance whatever EditMod says.
    if (EditMod == 2 || Zia_Id == 0) return novi();
    cls_.PostaviSvojstva(Zia_Id);
    // Cleared first so that an advance without a buyer shows an empty label. The prefix keeps the
    // two kinds of id apart: buyer 125 is stored as "PL125" or "FL125".
    postaviTag(lblPL, QString(), QString());
    if (cls_.lngPlId > 0)
        postaviTag(lblPL, S("PL") + QString::number(cls_.lngPlId), modFont::ZaPrikaz(cls_.strPL));
    if (cls_.lngFlId > 0)
        postaviTag(lblPL, S("FL") + QString::number(cls_.lngFlId), modFont::ZaPrikaz(cls_.strFl));
    postaviTag(lblTR, cls_.lngTrId > 0 ? QString::number(cls_.lngTrId) : QString(),
               cls_.lngTrId > 0 ? cls_.strTekuciRacun : QString());
    ZaglavljeAvansa z = zaglavljeAvansa(cls_);
    // A stored advance without a valid date is shown with today at midnight; the record changes
    // only if the user saves.
    if (!z.datum.isValid()) z.datum = QDateTime(Sat::danas(), QTime(0, 0));
    prikaziRobniAvans(*this, z);
}

void F_Ir_Avansni_Rob_Det::cmdPL_Click() {
    const auto f =
        avansi::PrikaziIzbor("F_PLFL_Izbor", [](QObject* o) { o->setProperty("bytIno", 2); });
    if (!f) return;
    // The tag and the text are replaced together. If the picker returns neither id, the earlier
    // buyer stays.
    const int pl = f->property("Pl_Id").toInt();
    const int fl = f->property("Fl_Id").toInt();
    if (pl > 0)
        postaviTag(lblPL, S("PL") + QString::number(pl), f->property("Naziv").toString());
    else if (fl > 0)
        postaviTag(lblPL, S("FL") + QString::number(fl), f->property("Naziv").toString());
}

void F_Ir_Avansni_Rob_Det::cmdTR_Click() {
    // Limits the picker to the accounts of the firm itself, not those of the buyer.
    const int plId = plIdFirme();
    const auto f = avansi::PrikaziIzbor("F_Tekuci_Racun_Izbor",
                                        [plId](QObject* o) { o->setProperty("Pl_Id", plId); });
    if (!f) return;
    const int id = f->property("Tr_Id").toInt();
    if (id <= 0) return;
    postaviTag(lblTR, QString::number(id),
               f->property("Banka").toString() + S(":") + f->property("Tr_Broj").toString());
}

void F_Ir_Avansni_Rob_Det::Snimi() {
    ZaglavljeAvansa z;
    // Reads the parsed values into z. The number and the amount are also checked as typed text
    // through otkucano, because a parsed number no longer shows what was entered.
    forma::procitaj(*this, kAvans, z, kOsimRobnog);
    forma::procitaj(*this, kNapomenaRobnogAvansa, z);
    const auto otkucano = [this](const char* kolona) {
        return forma::otkucano(*this, kAvans, kolona);
    };
    const QString greska = robniAvansi::ProveriZaglavlje({.rbr = otkucano("Zia_Red_Br"),
                                                          .brDok = z.brDok,
                                                          .imaDatum = !avansi::jeNulti(z.datum),
                                                          .kupac = lblPL->text(),
                                                          .tekuciTag = tagIrAvansniRobDet(lblTR),
                                                          .vrednost = otkucano("Zia_Vrednost")});
    if (!greska.isEmpty()) return modOpsti::PrikaziGresku(kNaslovIrAvansniRobDet, greska);
    const QString kupac = tagIrAvansniRobDet(lblPL);
    // Decodes the tag: "PL125" gives lngPlId 125 and lngFlId 0. Writing both fields each time
    // clears the old id when the buyer changes from one kind to the other.
    cls_.lngPlId = kupac.startsWith(QLatin1String("PL")) ? kupac.mid(2).toInt() : 0;
    cls_.lngFlId = kupac.startsWith(QLatin1String("FL")) ? kupac.mid(2).toInt() : 0;
    cls_.lngTrId = tagIrAvansniRobDet(lblTR).toInt();
    cls_.lngRedBr = z.redBr;
    cls_.strBrdok = z.brDok;
    cls_.datDatum = z.datum;
    cls_.dblVrednost = z.vrednost;
    cls_.blnImaPorez = z.imaPorez;
    cls_.strNapomena = z.napomena;
    // A positive result is the record's id, 0 a refusal and a negative number an error. In the
    // last two cases the dialog stays open with the input intact, and Zia_Id is unchanged.
    const int id = EditMod == 2 ? cls_.Dodaj() : cls_.Izmeni(Zia_Id);
    if (id == 0) return;  // refused after the class's own message
    if (id < 0) return modOpsti::PrikaziGresku(kNaslovIrAvansniRobDet, S("Greska pri unosu"));
    Zia_Id = id;
    accept();
}

}  // namespace zorel

#undef S
