/*
 * Edits one posting-scheme line in a form whose ten chooser fields are built from a single table.
 * The widgets are the form's state: each read-only text box shows the text and carries the chosen
 * id as a dynamic property. Procitaj fills them from the stored line, the "..." buttons change
 * them through izaberi or isprazni, and Vrednosti reads them back for Snimi to store. The table
 * rows, the Polje enum and the positions in the visibility arrays follow one order, so a new field
 * must be added to all of them together.
 */
#include "ledger/sheme/F_Zh_Stavka_Det.h"

#include "core/Modalno.h"
#include "core/firme/clsKomitent.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "masterdata/kontakti/F_Tekuci_Racun_Izbor.h"
#include "masterdata/sifarnici/Sifarnik.h"
#include "stock/dokumenti/clsDokument.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

namespace zorel {
namespace {

using modStandardneFunkcije::DajTekstPolja;

const QString kNaslovZhStavkaDet = QStringLiteral("Stavka sheme knji`enja");
// Dynamic property on each text box that holds the chosen id. A box that was never set returns an
// invalid QVariant, which converts to 0, the value for "empty".
const char* const kIdSvojstvo = "Id";

// The line and the chooser may name the same id differently, hence two id columns: the bank
// account is Trac_Id in the line but Tr_Id in its chooser.
struct OpisPolja {
    const char* labela;
    const char* ime;       // txt<ime>, cmd<ime>
    const char* kolonaId;  // the line's column
    const char* izbor;     // the chooser's form
    const char* idIzbora;  // what the chooser gives
    // Null where izaberi builds the text itself: both accounts and the bank account.
    const char* tekstIzbora;
};
// Indexed by Polje, so the rows must stay in the enum's order; TekuciRacun is 7 and must find the
// bank account in row 7. The labels are decoded with fromUtf8, so the narrow string literals must
// be encoded as UTF-8.
const OpisPolja kPolja[] = {
    {"Konto:", "Konto", "Kon_Id", "F_Konta_Izbor", "Kon_Id", nullptr},
    {"Konto - povez:", "KontoPovez", "Kon_Id_Povez", "F_Konta_Izbor", "Kon_Id", nullptr},
    {"Element:", "Element", "Ke_Id", "F_Dokument_KE_Izbor", "Ke_Id", "Ke_Opis"},
    {"Tip tro\u0161ka:", "TipTroska", "Tur_Id", "F_Ur_Tip_Izbor", "Tur_Id", "Tur_NAZIV"},
    {"Lager:", "Lager", "Zlg_Id", "F_Zlg_Izbor", "Zlg_Id", "Zlg_Naziv"},
    {"Tip robe:", "TipRobe", "Tr_Id", "F_Tip_Robe_Izbor", "Tr_Id", "Tr_NAZIV"},
    {"Stopa poreza:", "Porez", "Por_Id", "F_Porez_Izbor", "Por_Id", "Por_Opis"},
    {"Teku\u0107i ra\u010dun:", "TekuciRacun", "Trac_Id", "F_Tekuci_Racun_Izbor", "Tr_Id", nullptr},
    {"Blagajni\u010dka promena:", "Blagajna", "Vbp_Id", "F_Blagajna_Vp_Izbor", "Vbp_Id",
     "Vbp_NAZIV"},
    {"Proizvod/usluga:", "Roba", "Rob_Id", "F_Roba_Izbor", "Rob_Id", "Rob_NAZIV"},
};

// The firm's own legal person, whose bank accounts a line may name.
int plIdFirme() {
    clsKomitent firma;
    if (!firma.Vidi(sesija().lngKomId) || !firma.rsJedno.IsOpen() || firma.rsJedno.Eof()) return 0;
    return firma.rsJedno.value(QStringLiteral("Pl_Id")).toInt();
}

// Made without a parent; adding it to the grid layout hands it to the form's frame, which then
// owns it.
QCheckBox* kvacica(const char* ime) {
    auto* c = new QCheckBox;
    c->setObjectName(QLatin1String(ime));
    return c;
}

}  // namespace

F_Zh_Stavka_Det::F_Zh_Stavka_Det(QWidget* parent)
    : Detalj(QStringLiteral("F_Zh_Stavka_Det"), QStringLiteral(" Stavka sheme knjizenja"), parent) {
    auto* g = new QGridLayout(frmOsn);
    // Counts on through both loops: the ten chooser fields take rows 0 to 9 and the check boxes
    // and the sign follow in rows 10 to 14.
    int red = 0;
    for (int i = 0; i < BrojPolja; ++i, ++red) {
        const OpisPolja& o = kPolja[i];
        auto* t = new QLineEdit;
        t->setObjectName(QStringLiteral("txt") + QLatin1String(o.ime));
        t->setReadOnly(true);
        t->setFocusPolicy(Qt::NoFocus);
        auto* b = new QPushButton(QStringLiteral("..."));
        b->setObjectName(QStringLiteral("cmd") + QLatin1String(o.ime));
        // A focused auto-default button takes Enter as a click, which would open a chooser instead
        // of letting keyPressEvent save.
        b->setAutoDefault(false);
        b->setFixedWidth(30);
        // The index is captured by value, so each button keeps its own field number after the loop
        // ends.
        connect(b, &QPushButton::clicked, this, [this, i] { cmdPolje_Click(i); });
        g->addWidget(new QLabel(QString::fromUtf8(o.labela)), red, 0);
        g->addWidget(t, red, 1);
        g->addWidget(b, red, 2);
        vrednosti_[size_t(i)] = t;
        dugmad_[size_t(i)] = b;
    }
    chkDugovna = kvacica("chkDugovna");
    chkPotrazna = kvacica("chkPotrazna");
    chkPLFL = kvacica("chkPLFL");
    chkPovezanoPL = kvacica("chkPovezanoPL");
    cmbPredznak = new QComboBox;
    cmbPredznak->setObjectName(QStringLiteral("cmbPredznak"));
    cmbPredznak->addItems({QStringLiteral("+"), QStringLiteral("-")});
    const std::pair<const char*, QWidget*> ostalo[] = {{"Dugovna strana:", chkDugovna},
                                                       {"Potra\u017ena strana:", chkPotrazna},
                                                       {"Pl (FL) analitika:", chkPLFL},
                                                       {"Povezano PL:", chkPovezanoPL},
                                                       {"Predznak:", cmbPredznak}};
    for (const auto& [labela, w] : ostalo) {
        g->addWidget(new QLabel(QString::fromUtf8(labela)), red, 0);
        g->addWidget(w, red++, 1);
    }
    postaviTelo(frmOsn);
}

// The code is matched exactly and with case, and the first row that holds it wins. "IR", for
// example, hides the cost type, the bank account and the cash-desk movement and shows the other
// six.
std::array<bool, 9> F_Zh_Stavka_Det::PrikazanaPolja(const QString& strDokOznaka) {
    //                                TipTr  Lager  TipRo  Porez  TekRn  Blag   Roba   PLFL   PovPL
    static const std::array<bool, 9> kSve{true, true, true, true, true, true, true, true, true};
    struct Red {
        QStringList kodovi;
        // Positions 0 to 6 are the fields from TipTroska to Roba, 7 and 8 the check boxes chkPLFL
        // and chkPovezanoPL; Procitaj counts on this.
        std::array<bool, 9> polja;
    };
    static const Red kTabela[] = {
        {{"UR"}, {true, true, true, true, false, false, true, true, true}},
        {{"IR"}, {false, true, true, true, false, false, true, true, true}},
        {{"PRI", "OTP", "PREN", "PRED", "INTR", "INOTP", "INPRI", "RASH", "ULPOV", "VIS", "MANJ",
          "IPOV"},
         {false, true, true, true, false, false, true, false, false}},
        {{"RN", "TREB"}, {false, true, true, false, false, false, true, false, false}},
        {{"NIV", "PAZ"}, {false, true, true, true, false, false, false, false, false}},
        {{"I"}, {false, false, false, false, true, false, false, true, false}},
        {{"B"}, {false, false, false, false, false, true, false, true, false}},
        {{"PIS"}, {true, false, true, true, false, false, false, true, true}},
        {{"AUR"}, {true, false, false, true, false, false, false, true, true}},
        {{"AIR", "PDV"}, {false, false, false, true, false, false, false, true, true}},
        {{"OP"}, {false, false, false, false, false, false, false, false, false}},
    };
    for (const Red& r : kTabela)
        if (r.kodovi.contains(strDokOznaka)) return r.polja;
    // Codes outside the table show everything, and so does the empty code that Procitaj passes
    // when the document type can't be read.
    return kSve;
}

int F_Zh_Stavka_Det::id(Polje p) const {
    return std::max(0, vrednosti_[p]->property(kIdSvojstvo).toInt());
}
QString F_Zh_Stavka_Det::tekst(Polje p) const { return vrednosti_[p]->text(); }

// Keeps id and text in step: an id of 0 or less also drops the text. Procitaj relies on this,
// since it joins number and name with a colon even when the line has no such account.
void F_Zh_Stavka_Det::postavi(Polje p, int id, const QString& tekst) {
    vrednosti_[p]->setProperty(kIdSvojstvo, id > 0 ? id : 0);
    vrednosti_[p]->setText(id > 0 ? tekst : QString());
}
void F_Zh_Stavka_Det::isprazni(Polje p) { postavi(p, 0, QString()); }

// Everything is reset first, so when no line is loaded the form shows empty fields and the "+"
// sign instead of values from an earlier showing.
void F_Zh_Stavka_Det::Procitaj() {
    for (int i = 0; i < BrojPolja; ++i) isprazni(Polje(i));
    for (QCheckBox* c : {chkDugovna, chkPotrazna, chkPLFL, chkPovezanoPL}) c->setChecked(false);
    cmbPredznak->setCurrentIndex(0);
    // Mode 2 adds a line and starts empty even if lngSshId is still set. VidiStavku returns true
    // for an open but empty result too, so Eof must be tested before a column is read.
    if (EditMod != 2 && lngSshId != 0 && cls_.VidiStavku(lngSshId) && !cls_.rsSJedno.Eof()) {
        const RecordSet& r = cls_.rsSJedno;
        const auto t = [&](const char* polje) {
            return DajTekstPolja(r.value(QLatin1String(polje)));
        };
        // Names are converted with UnicodeUWin, while numbers and the tax description are shown as
        // stored. The texts taken from the choosers in izaberi follow the same split.
        const auto naziv = [&](const char* polje) { return modFont::UnicodeUWin(t(polje)); };
        // Uses the line's own column: for the bank account that is Trac_Id, because Tr_Id in this
        // record is the goods type.
        const auto id = [&](Polje p) { return r.value(QLatin1String(kPolja[p].kolonaId)).toInt(); };
        postavi(Konto, id(Konto), t("Kon_Konto") + QLatin1Char(':') + naziv("Kon_Naziv"));
        postavi(KontoPovez, id(KontoPovez),
                t("Povez_Kon_Konto") + QLatin1Char(':') + naziv("Povez_Kon_Naziv"));
        postavi(Element, id(Element), naziv("Ke_Naziv"));
        postavi(TipTroska, id(TipTroska), naziv("Tur_NAZIV"));
        postavi(Lager, id(Lager), naziv("Zlg_Naziv"));
        postavi(TipRobe, id(TipRobe), naziv("Tr_NAZIV"));
        postavi(Porez, id(Porez), t("Por_Opis"));
        postavi(TekuciRacun, id(TekuciRacun), t("Tr_Broj"));
        postavi(Blagajna, id(Blagajna), naziv("Vbp_Oznaka"));
        postavi(Roba, id(Roba), naziv("Rob_NAZIV"));
        const auto flag = [&](const char* polje) {
            return r.value(QLatin1String(polje)).toInt() != 0;
        };
        chkDugovna->setChecked(flag("Sh_Dugovna"));
        chkPotrazna->setChecked(flag("Sh_Potrazna"));
        chkPLFL->setChecked(flag("Sh_Pl"));
        chkPovezanoPL->setChecked(flag("Sh_Povezano_PL"));
        // Only "-" selects the second entry; any other content, an empty sign included, counts as
        // "+".
        cmbPredznak->setCurrentIndex(t("Sh_Predznak").trimmed() == QLatin1String("-") ? 1 : 0);
    }
    // The document code decides which filters are offered; a hidden one keeps its value.
    clsDokument dok;
    QString oznaka;
    if (dok.Vidi(lngDokId) && dok.rsJedno.IsOpen() && !dok.rsJedno.Eof())
        oznaka = DajTekstPolja(dok.rsJedno.value(QStringLiteral("Dok_Oznaka"))).trimmed();
    const std::array<bool, 9> prikazana = PrikazanaPolja(oznaka);
    // The two accounts and the element are never hidden. A filter's position is its enum value
    // less 3: Porez is 6 and uses position 3, Roba is 9 and uses position 6.
    for (int i = TipTroska; i < BrojPolja; ++i) {
        vrednosti_[size_t(i)]->setVisible(prikazana[size_t(i - TipTroska)]);
        dugmad_[size_t(i)]->setVisible(prikazana[size_t(i - TipTroska)]);
    }
    chkPLFL->setVisible(prikazana[7]);
    chkPovezanoPL->setVisible(prikazana[8]);
}

void F_Zh_Stavka_Det::cmdPolje_Click(int polje) {
    // The method can also be invoked by name with any number, so the range is checked before the
    // cast and the array access.
    if (polje < 0 || polje >= BrojPolja) return;
    const Polje p = Polje(polje);
    // The account and the element are always chosen; every other field toggles.
    if (p != Konto && p != Element && id(p) > 0) return isprazni(p);
    izaberi(p);
}

// Runs the field's chooser and stores the result; a chooser closed without a positive id leaves
// the old value standing. The bank account has a typed call, the others are created by form name
// and exchange values through Qt properties, so the names in kPolja must match the choosers'
// properties.
void F_Zh_Stavka_Det::izaberi(Polje p) {
    const OpisPolja& o = kPolja[p];
    if (p == TekuciRacun) {
        const F_Tekuci_Racun_Izbor::Rezultat r =
            F_Tekuci_Racun_Izbor::Izaberi({.Pl_Id = plIdFirme()});
        if (r.Tr_Id > 0) postavi(p, r.Tr_Id, r.Banka + QStringLiteral(": ") + r.Tr_Broj);
        return;
    }
    // Held until the method ends, because the id and the text are read from the form after it has
    // closed.
    std::unique_ptr<QObject> izbor = sifarnici::napraviIzbor(QLatin1String(o.izbor));
    if (!izbor) return modMetod::MeniNijeDefinisan();
    // Must be set before the form is shown, since the elements on offer belong to the scheme's
    // document type.
    if (p == Element) izbor->setProperty("Dok_Id", lngDokId);
    Modalno::PrikaziModalno(izbor.get());
    // A property that doesn't exist also reads as 0, so a misspelt idIzbora would look just like a
    // cancelled choice.
    const int izabran = izbor->property(o.idIzbora).toInt();
    if (izabran <= 0) return;
    const auto svojstvo = [&](const char* ime) { return izbor->property(ime).toString(); };
    if (p == Konto || p == KontoPovez)
        postavi(p, izabran,
                svojstvo("Kon_Konto") + QStringLiteral(": ") +
                    modFont::UnicodeUWin(svojstvo("Kon_Naziv")));
    else if (p == Porez)
        postavi(p, izabran, svojstvo("Por_Opis"));
    else
        postavi(p, izabran, modFont::UnicodeUWin(svojstvo(o.tekstIzbora)));
}

// Fields are assigned by name because the structure follows the column names and not the dialog's
// order: Lager goes to Zlg_Id, TipRobe to Tr_Id. An empty field gives 0.
clsShemeKnjizenja::Stavka F_Zh_Stavka_Det::Vrednosti() const {
    clsShemeKnjizenja::Stavka s;
    s.Kon_Id = id(Konto);
    s.Kon_Id_Povez = id(KontoPovez);
    s.Ke_Id = id(Element);
    s.Tur_Id = id(TipTroska);
    s.Tr_Id = id(TipRobe);
    s.Zlg_Id = id(Lager);
    s.Por_Id = id(Porez);
    s.Trac_Id = id(TekuciRacun);
    s.Rob_Id = id(Roba);
    s.Vbp_Id = id(Blagajna);
    s.Sh_Dugovna = chkDugovna->isChecked();
    s.Sh_Potrazna = chkPotrazna->isChecked();
    s.Sh_Pl = chkPLFL->isChecked();
    s.Sh_Povezano_PL = chkPovezanoPL->isChecked();
    s.Sh_Predznak = cmbPredznak->currentText();
    return s;
}

// Checks the two required fields, then adds in mode 2 or changes in mode 1; in another mode
// nothing is written and the form stays open.
void F_Zh_Stavka_Det::Snimi() {
    if (id(Konto) <= 0)
        return modOpsti::PrikaziGresku(kNaslovZhStavkaDet, QStringLiteral("Konto niste uneli !"));
    if (id(Element) <= 0)
        return modOpsti::PrikaziGresku(kNaslovZhStavkaDet, QStringLiteral("Element niste uneli !"));
    const clsShemeKnjizenja::Stavka s = Vrednosti();
    if (EditMod == 2) {
        // Only -1 gets a message here. 0 is the fallback value of DodajStavku and ends quietly; in
        // both cases the dialog stays open with what was entered.
        const int novi = cls_.DodajStavku(lngZshId, s);
        if (novi == -1)
            return modOpsti::PrikaziGresku(kNaslovZhStavkaDet, QStringLiteral("Greska pri unosu"));
        if (novi <= 0) return;
        // Set before accept, so that the caller finds the new id as soon as the modal call
        // returns.
        lngSshId = novi;
        accept();
    } else if (EditMod == 1) {
        if (!cls_.IzmeniStavku(lngSshId, s))
            return modOpsti::PrikaziGresku(kNaslovZhStavkaDet, QStringLiteral("Greska pri unosu"));
        accept();
    }
}

// Both Enter keys save unless EditMod is 0, when the key goes on to the base form like any other.
void F_Zh_Stavka_Det::keyPressEvent(QKeyEvent* e) {
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && EditMod != 0) {
        e->accept();
        return Snimi();
    }
    Detalj::keyPressEvent(e);
}

}  // namespace zorel
