/*
 * Builds the entry dialog of one group loan and moves its values between the controls and a
 * GrupniKredit record. Procitaj fills the controls from the database, or with starting values for
 * an add; Snimi checks them, reads them back into a record and stores it through grupni_. The
 * dialog closes itself only after a successful save, so a rejected entry stays on screen to be
 * corrected.
 */
#include "payroll/krediti/F_Krediti_Grupni_Det.h"

#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "payroll/krediti/GrupniKredit.h"
#include "ui/forma/PoveziKontrole.h"
#include "ui/forma/RedoviForme.h"
#include "ui/forma/VezaPolje.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
const QString kNaslovGrupnogDet = QStringLiteral("Grupni kredit");
constexpr int kNajviseOpisa = 250;

// Pairs each control with its column, for showing and for reading back alike. The first names are
// those the constructor gives the controls, so a rename must be made in both places.
const forma::PoljeForme kPoljaGrupnogKredita[] = {
    {"lblPL", "Pl_Id", forma::Prikaz::Kako, "Pl_Naziv"},
    {"txtRedBr", "Gkr_Red_Br"},
    {"dtpDatum", "Gkr_Datum"},
    {"txtNaziv", "Gkr_Naziv", forma::Prikaz::Unicode},
    {"txtOpis", "Gkr_Napomena", forma::Prikaz::Unicode},
};

}  // namespace

F_Krediti_Grupni_Det::F_Krediti_Grupni_Det(QWidget* parent)
    : Detalj(QStringLiteral("F_Krediti_Grupni_Det"), QStringLiteral(" Grupni kredit"), parent) {
    txtRedBr = polje("txtRedBr", 8);
    txtRedBr->setAlignment(Qt::AlignCenter);
    dtpDatum = poljeDatuma("dtpDatum");
    txtNaziv = polje("txtNaziv", 150);
    txtOpis = new QPlainTextEdit;
    txtOpis->setObjectName(QStringLiteral("txtOpis"));
    // Tab moves on to the next field instead of being typed into the note.
    txtOpis->setTabChangesFocus(true);
    // At most 250 characters, as the note's column holds.
    connect(txtOpis, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = txtOpis->toPlainText();
        // Setting the text fires textChanged again, but by then it has 250 characters and the
        // condition fails, so the recursion stops after one step: 260 become 250, then nothing.
        if (t.size() > kNajviseOpisa) txtOpis->setPlainText(t.left(kNajviseOpisa));
    });
    pl_ = new VezaPolje("lblPL", "cmdPL", {QStringLiteral("F_PL_Izbor"), "Pl_Id", "Pl_Naziv"});

    RedoviForme r(frmOsn);
    r.red(QStringLiteral("Red.br:"), txtRedBr);
    r.red(QStringLiteral("Datum:"), dtpDatum);
    r.red(QStringLiteral("Naziv:"), txtNaziv);
    r.red(QStringLiteral("Opis:"), txtOpis);
    r.red(QStringLiteral("Kreditor:"), pl_);
    r.zavrsi();
    postaviTelo(frmOsn);
    resize(480, height());

    // A chosen creditor replaces the old one; a cancelled chooser keeps it.
    connect(pl_->dugme(), &QPushButton::clicked, this, [this] { pl_->izaberi(); });
    snimiNaEnter(txtOpis);
}

int F_Krediti_Grupni_Det::Prikazi(int editMod, int gkrId, QWidget* parent) {
    F_Krediti_Grupni_Det d(parent);
    d.EditMod = editMod;
    d.Gkr_Id = gkrId;
    Modalno::PrikaziModalno(&d);
    // Returned whether or not the user saved. After a cancelled add it is still the value passed
    // in, so a caller that passes 0 recognizes a saved loan by a result above 0.
    return d.Gkr_Id;
}

// Add: the next ordinal of the year, today, nothing else.
void F_Krediti_Grupni_Det::novi() {
    GrupniKredit z;
    z.lngRedBr = DajSledeciBroj(QStringLiteral("Grupni_Krediti"), QStringLiteral("Gkr_Red_Br"));
    z.dtDatum = QDateTime(Sat::danas(), QTime(0, 0));
    forma::prikazi(*this, kPoljaGrupnogKredita, kGrupniKredit, z);
}

void F_Krediti_Grupni_Det::Procitaj() {
    // Comes before the read, since an add has no stored loan to look for.
    if (EditMod == 2) return novi();
    grupni_.Vidi(Gkr_Id);
    const RecordSet& rs = grupni_.rsJedan;
    // A failed read shows empty fields.
    if (!rs.IsOpen() || rs.Eof())
        return forma::prikazi(*this, kPoljaGrupnogKredita, kGrupniKredit, GrupniKredit{});
    // The row goes along with the record because the creditor's name, Pl_Naziv, is a joined column
    // and not one of the loan's declared fields.
    forma::prikazi(*this, kPoljaGrupnogKredita, kGrupniKredit, GrupniKredit::izReda(rs), &rs);
}

void F_Krediti_Grupni_Det::Snimi() {
    const auto greska = [](const char* tekst) {
        modOpsti::PrikaziPoruku(4, 4, kNaslovGrupnogDet, QLatin1String(tekst));
    };
    // The empty check comes before the number check so that each case gets its own message: blanks
    // alone count as not entered, "abc" as entered wrongly. The first failed check ends the save.
    if (txtRedBr->text().trimmed().isEmpty()) return greska("Redni broj niste uneli !");
    if (!JeCeoBroj(txtRedBr->text())) return greska("Redni broj niste ispravno uneli !");
    if (pl_->id() <= 0) return greska("Kreditora niste uneli!");
    if (txtNaziv->text().trimmed().isEmpty()) return greska("Naziv niste uneli !");
    GrupniKredit z;
    // Read only after the checks, so the ordinal is known to be a whole number.
    forma::procitaj(*this, kPoljaGrupnogKredita, kGrupniKredit, z);
    // Only modes 2 and 1 store anything; a dialog opened to view falls through both branches and
    // stays open.
    if (EditMod == 2) {
        const int id = grupni_.Dodaj(z.lngPlId, z.lngRedBr, z.dtDatum, z.strNaziv, z.strNapomena);
        if (id == -1)
            return modOpsti::PrikaziGresku(kNaslovGrupnogDet, QStringLiteral("Greska pri unosu"));
        // The other results below 1 end the save without a further message, and the dialog stays
        // open.
        if (id < 1) return;
        // Must be set before the dialog closes, since Prikazi returns it as the new loan's number.
        Gkr_Id = id;
        accept();
    } else if (EditMod == 1) {
        if (!grupni_.Izmeni(Gkr_Id, z.lngPlId, z.lngRedBr, z.dtDatum, z.strNaziv, z.strNapomena))
            return modOpsti::PrikaziGresku(kNaslovGrupnogDet, QStringLiteral("Greska pri unosu"));
        accept();
    }
}

}  // namespace zorel
