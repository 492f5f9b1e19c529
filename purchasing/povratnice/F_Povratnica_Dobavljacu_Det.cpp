/*
 * Fills, checks and saves the header of one return, moving values between the widgets and a
 * PovratnicaDobavljacu by the column table kPovratnicaDobavljacu. Procitaj either proposes a new
 * header through novo or loads the stored one; Snimi tests the entries, gathers them and lets cls_
 * add or change according to EditMod. The hidden state of the warehouse button is shared by these
 * paths: loading and choosing a location set it, and Snimi reads it to know whether a warehouse is
 * obligatory. Zup_Id is overwritten after a successful save, so a dialog given up leaves the
 * opener's id as it was.
 */
#include "purchasing/povratnice/F_Povratnica_Dobavljacu_Det.h"

#include "core/RedniBroj.h"
#include "core/Sat.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"
#include "data/modFont.h"
#include "masterdata/klasifikacija/Clanovi.h"
#include "purchasing/povratnice/PovratnicaDobavljacu.h"
#include "stock/lokacije/clsZLG.h"
#include "stock/modLager.h"
#include "ui/forma/DokumentKolone.h"
#include "ui/forma/UrednikCelija.h"
#include "ui/forma/VezaPolje.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace zorel {
namespace {

const QString kNaslovPovDet = QStringLiteral("Povratnica dobavljacu");

// The list is built at the first call and kept until the program ends, so the returned reference
// stays valid for its callers.
const std::vector<forma::PoljeForme>& poljaPovratnice() {
    static const std::vector<forma::PoljeForme> p = forma::poljaForme(kPovratnicaDobavljacu);
    return p;
}

// The id is tested first, so without a location nothing is looked up; a location that cannot be
// loaded counts as one without warehouses.
bool saMagacinima(int zlgId) {
    clsZLG zlg;
    return zlgId > 0 && zlg.PostaviSvojstva(zlgId) && zlg.blnMagacini;
}

}  // namespace

F_Povratnica_Dobavljacu_Det::F_Povratnica_Dobavljacu_Det(QWidget* parent)
    : Detalj(QStringLiteral("F_Povratnica_Dobavljacu_Det"),
             QStringLiteral(" Povratnica dobavljacu"), parent) {
    txtRbr = polje("txtRbr", 10);
    txtBrDok = polje("txtBrDok", 20);
    dtpDatum = poljeDatuma("dtpDatum");
    pl_ = forma::veza(kPovratnicaDobavljacu, "Pl_Id", "cmdPL");
    fl_ = forma::veza(kPovratnicaDobavljacu, "Fl_Id", "cmdFL");
    lager_ = forma::veza(kPovratnicaDobavljacu, "Zlg_Id", "cmdZlg");
    magacin_ = forma::veza(kPovratnicaDobavljacu, "Mag_Id", "cmdMagacin");
    racun_ = forma::veza(kPovratnicaDobavljacu, "Zur_Id", "cmdUR");
    // A supplier is a legal or a natural person: choosing one empties the other.
    pl_->naKlik(this, [this] {
        // The other supplier is emptied after izaberi() returns true, so a choice given up leaves
        // both references as they were.
        if (pl_->izaberi()) fl_->obrisi();
    });
    fl_->naKlik(this, [this] {
        if (fl_->izaberi()) pl_->obrisi();
    });
    lager_->naKlik(this, [this] { izaberiLager(); });
    magacin_->naKlik(VezaPolje::Radnja::IzaberiIliObrisi);
    racun_->naKlik(this, [this] { izaberiRacun(); });
    txtNapomena = new QPlainTextEdit;
    txtNapomena->setObjectName(QStringLiteral("txtNapomena"));
    chkPotvrdjeno = new QCheckBox;
    chkPotvrdjeno->setObjectName(QStringLiteral("chkPotvrdjeno"));
    auto* f = new QFormLayout(frmOsn);
    f->addRow(QStringLiteral("Redni broj:"), txtRbr);
    f->addRow(QStringLiteral("Broj dokumenta:"), txtBrDok);
    f->addRow(QStringLiteral("Datum:"), dtpDatum);
    f->addRow(QStringLiteral("Dobavljač (PL):"), pl_);
    f->addRow(QStringLiteral("Dobavljač (FL):"), fl_);
    f->addRow(QStringLiteral("Lager:"), lager_);
    f->addRow(QStringLiteral("Magacin:"), magacin_);
    f->addRow(QStringLiteral("Ulazni račun:"), racun_);
    f->addRow(QStringLiteral("Napomena:"), txtNapomena);
    f->addRow(QStringLiteral("Potvrđeno:"), chkPotvrdjeno);
    snimiNaEnter(txtNapomena);
    postaviTelo(frmOsn);
}

// A warehouse left from the previous location is emptied before its button disappears, since the
// user could then no longer change it and Snimi would not test it.
void F_Povratnica_Dobavljacu_Det::prikaziMagacin(bool magacini) {
    if (!magacini) magacin_->obrisi();
    magacin_->dugme()->setHidden(!magacini);
}

void F_Povratnica_Dobavljacu_Det::izaberiLager() {
    if (lager_->izaberi()) prikaziMagacin(saMagacinima(lager_->id()));
}

// A shown invoice is emptied; else the legal person's invoices are offered.
void F_Povratnica_Dobavljacu_Det::izaberiRacun() {
    if (racun_->id() != 0) return racun_->obrisi();
    racun_->izaberi("lngPlId", pl_->id());
}

// The next ordinal and number of the firm in the current year (proposals, taken again at
// save), today, and the firm's only stock location when it has one.
void F_Povratnica_Dobavljacu_Det::novo() {
    PovratnicaDobavljacu z;
    z.lngRedBr = clsPovratnicaDobavljacu::SledeciRedniBroj();
    cls_.strPredlozeniBrdok = modFont::WinUUnicode(clsPovratnicaDobavljacu::SledeciBrojDokumenta());
    z.strBrdok = cls_.strPredlozeniBrdok;
    z.dtDatum = QDateTime(Sat::danas(), QTime(0, 0));
    // toInt() turns an empty answer into 0, and the location's name is then not asked for.
    z.lngZlgId = modLager::DajPodrazumevaniZlgId().toInt();
    if (z.lngZlgId > 0) z.strLager = modLager::DajPodrazumevaniNazivLagera();
    forma::prikazi(*this, kPovratnicaDobavljacu, z);
    // The button first follows the general ImaMagacine answer; choosing a location replaces that
    // with the location's own flag.
    magacin_->dugme()->setHidden(!modLager::ImaMagacine());
}

void F_Povratnica_Dobavljacu_Det::Procitaj() {
    if (EditMod == 2 || Zup_Id == 0) return novo();
    cls_.Vidi(Zup_Id);
    if (!klasifikacija::imaRedova(cls_.rsZJedno)) return;
    cls_.rsZJedno.MoveFirst();
    const PovratnicaDobavljacu z = cls_.Zaglavlje();
    forma::prikazi(*this, kPovratnicaDobavljacu, z);
    // The button shows for an unposted return that already has a warehouse, and Snimi then insists
    // on one; with no warehouse stored it stays hidden until a location is chosen anew.
    magacin_->dugme()->setHidden(z.lngMagId <= 0 || z.blnProknjizeno);
    lager_->dugme()->setHidden(z.blnProknjizeno);
}

// The tests run in order, and the first failure shows its message and leaves the dialog open. The
// ordinal and the number are tested as typed, before forma::procitaj turns them into values. In
// view mode neither branch runs, rezultat stays 0 and nothing is stored.
void F_Povratnica_Dobavljacu_Det::Snimi() {
    const auto greska = [](const QString& tekst) { modOpsti::PrikaziGresku(kNaslovPovDet, tekst); };
    const QString rbr = forma::otkucano(*this, kPovratnicaDobavljacu, "Zup_Red_Br");
    if (rbr.isEmpty()) return greska(forma::poruka(kPovratnicaDobavljacu, "Zup_Red_Br"));
    if (!modStandardneFunkcije::JeCeoBroj(rbr))
        return greska(s("Redni broj je neispravno une{en!"));
    if (forma::otkucano(*this, kPovratnicaDobavljacu, "Zup_Br_Dok").isEmpty())
        return greska(forma::poruka(kPovratnicaDobavljacu, "Zup_Br_Dok"));
    if (pl_->id() <= 0 && fl_->id() <= 0) return greska(s("Dobavlja~ je obavezan za unos !"));
    if (lager_->id() <= 0) return greska(forma::poruka(kPovratnicaDobavljacu, "Zlg_Id"));
    if (!magacin_->dugme()->isHidden() && magacin_->id() <= 0)
        return greska(s("Obavezno je uneti magacin!"));
    PovratnicaDobavljacu z;
    forma::procitaj(*this, poljaPovratnice(), kPovratnicaDobavljacu, z);
    int rezultat = 0;
    if (EditMod == 2)
        rezultat = cls_.Dodaj(z.lngPlId, z.lngFlId, z.lngZlgId, z.lngMagId, z.lngZurId, z.lngRedBr,
                              z.strBrdok, z.dtDatum, z.strNapomena, z.blnPotvrdjeno);
    else if (EditMod == 1)
        rezultat = cls_.Izmeni(Zup_Id, z.lngPlId, z.lngFlId, z.lngZlgId, z.lngMagId, z.lngZurId,
                               z.lngRedBr, z.strBrdok, z.dtDatum, z.strNapomena, z.blnPotvrdjeno);
    // -1 is reported here; other results below 1 leave the dialog open without a message from this
    // method.
    if (rezultat == -1) return greska(s("Greska pri unosu"));
    if (rezultat < 1) return;
    // A proposal another workstation took meanwhile was replaced by the next free one: the
    // stored values shown, and said once (the number's when both were replaced).
    if (EditMod == 2) {
        // With ordinal 12 proposed and 13 stored, bio holds "12" and sacuvan "13"; if the document
        // number differs too, its block overwrites both texts. When neither differs, sacuvan stays
        // empty and no message appears.
        QString bio, sacuvan;
        if (z.lngRedBr != cls_.lngRedBr) {
            bio = QString::number(z.lngRedBr);
            sacuvan = QString::number(cls_.lngRedBr);
            forma::prikaziVrednost(*this, kPovratnicaDobavljacu, "Zup_Red_Br", cls_.lngRedBr);
        }
        if (z.strBrdok != cls_.strBrdok) {
            bio = z.strBrdok;
            sacuvan = cls_.strBrdok;
            forma::prikaziVrednost(*this, kPovratnicaDobavljacu, "Zup_Br_Dok", sacuvan);
        }
        if (!sacuvan.isEmpty())
            modOpsti::PrikaziPoruku(2, 2, kNaslovPovDet,
                                    RedniBroj::PorukaZamenjenogBroja(bio, sacuvan));
    }
    Zup_Id = rezultat;
    accept();
}

}  // namespace zorel
