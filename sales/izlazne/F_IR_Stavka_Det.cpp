/*
 * Fills, checks and saves the form of one invoice line, using the column table kSir to pair
 * controls with the fields of a clsSir. Procitaj() either prepares a blank line with the next
 * ordinal or shows a stored one; Snimi() runs proveri() and sacuvaj() and closes on success.
 * Allotting work orders needs a stored line, so cmdRN_Click() may save a new line before the
 * dialog is confirmed and turn the dialog into a change of it. Prices in sir_ are in the stored
 * currency; zaPrikaz() and zaUpis() convert them at the edge of the form.
 */
#include "sales/izlazne/F_IR_Stavka_Det.h"

#include "core/Modalno.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/modFont.h"
#include "sales/izlazne/F_Nalozi_Po_IR_Izbor.h"
#include "sales/izlazne/IzlazniRacun.h"
#include "sales/izlazne/clsZir.h"
#include "stock/izbor/F_Slg_Izbor.h"
#include "ui/forma/DokumentKolone.h"
#include "ui/forma/RedoviForme.h"
#include "ui/forma/UrednikCelija.h"
#include "ui/forma/VezaPolje.h"
#include "ui/forma/modRs.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
// Works on string literals alone, since QStringLiteral builds its data at compile time; a text
// held in a const char* variable needs QLatin1String or fromUtf8 instead.
#define S QStringLiteral

const QString kNaslovIRStavkaDet = S("Stavka ra~una");

// A number as it is typed: the program's decimal sign, every decimal kept (the number reader of
// label tags takes only the whole part of a decimal comma).
QString tekstIRStavkaDet(double v) { return DajTekstPolja(v); }

}  // namespace

F_IR_Stavka_Det::F_IR_Stavka_Det(QWidget* parent)
    : Detalj(S("F_IR_Stavka_Det"), S(" Stavka racuna"), parent) {
    txtRedBr = polje("txtRedBr", 10);
    unos::SamoBroj(txtRedBr, true);
    roba_ = new VezaPolje("lblRoba", "cmdRoba", {S("F_Slg_Izbor"), "Rob_Id", "Rob_NAZIV"});
    txtOpis = polje("txtOpis", 32767);
    txtKolicina = polje("txtKolicina", 20);
    lblJM = new QLabel;
    lblJM->setObjectName(S("lblJM"));
    txtCena = polje("txtCena", 20);
    txtRabat = polje("txtRabat", 20);
    stopa_ = new VezaPolje("lblStopa", "cmdStopa", {S("F_Porez_Izbor"), "Por_Id", "Por_Opis"});
    // The chooser gets no id or name column because nothing is picked into this field: its text is
    // built from the line's allotments, here in Procitaj() and after cmdRN_Click().
    rn_ = new VezaPolje("lblRN", "cmdRN", {S("F_Nalozi_Po_IR_Izbor"), "", ""});

    RedoviForme r(frmOsn);
    r.red(S("Redni broj:"), txtRedBr);
    r.red(S("Proizvod/usluga:"), roba_);
    r.red(S("Opis:"), txtOpis);
    r.red(S("Količina:"), txtKolicina, lblJM);
    r.red(S("Cena:"), txtCena);
    r.red(S("Rabat:"), txtRabat);
    r.red(S("Stopa poreza:"), stopa_);
    r.red(S("Radni nalozi:"), rn_);
    r.zavrsi();
    postaviTelo(frmOsn);
    snimiNaEnter(txtOpis);

    connect(roba_->dugme(), &QPushButton::clicked, this, &F_IR_Stavka_Det::cmdRoba_Click);
    connect(stopa_->dugme(), &QPushButton::clicked, this, &F_IR_Stavka_Det::cmdStopa_Click);
    connect(rn_->dugme(), &QPushButton::clicked, this, &F_IR_Stavka_Det::cmdRN_Click);
}

// With a rate of 117, a stored 1170 is shown as 10. A rate of 0 leaves the price as it is, which
// also avoids a division by zero.
double F_IR_Stavka_Det::zaPrikaz(double cena) const {
    return blnUnosUDevizama && dblKurs != 0 ? cena / dblKurs : cena;
}
// The reverse of zaPrikaz() under the same condition: 10 typed at a rate of 117 is stored as 1170.
// Both conditions must stay alike, or a price would change by being opened and saved.
double F_IR_Stavka_Det::zaUpis(double cena) const {
    return blnUnosUDevizama && dblKurs != 0 ? cena * dblKurs : cena;
}

void F_IR_Stavka_Det::Procitaj() {
    // Either sign is enough for a new line: the mode, or the absence of a line id.
    if (EditMod == 2 || Sir_Id == 0) {
        for (VezaPolje* v : {stopa_, rn_}) v->obrisi();
        lblJM->clear();
        forma::obrisi(*this, kSir);
        // The next ordinal is sought among the lines of this invoice alone, so numbering is
        // separate for each invoice.
        forma::prikaziVrednost(
            *this, kSir, "Sir_Red_Br",
            DajSledeciBroj(S("Si_Rac"), S("Sir_Red_Br"), {{S("Zir_Id"), Zir_Id}}, true));
        // Needed even for a new line: cmdRN_Click() can turn it into a change without reading the
        // form again, and sacuvaj() then takes the invoice's id from here.
        lngZirIdStavke_ = Zir_Id;
        return;
    }
    sir_.IzlistajNalogePoStavci(Sir_Id);
    QString nalozi;
    double ukupno = 0;
    if (sir_.rsNalozi.IsOpen())
        for (RecordSet n = sir_.rsNalozi.Clone(); !n.Eof(); n.MoveNext()) {
            const double k = DajBrojPolja(n.value(S("Sirn_Kolicina")));
            // Allotments of 12 and 8 pieces to orders A-1 and A-2 give "A-1 (12); A-2 (8);  (20)",
            // the total being added after the loop when it is above 0.
            nalozi += DajTekstPolja(n.value(S("Znl_Br_Dok"))) + S(" (") +
                      modRs::Formatiraj(k, S("##,##0")) + S("); ");
            ukupno += k;
        }
    if (ukupno > 0) nalozi += S(" (") + modRs::Formatiraj(ukupno, S("##,##0")) + S(")");
    rn_->obrisi();
    rn_->natpis()->setText(nalozi);

    sir_.PostaviSvojstva(Sir_Id);
    lngZirIdStavke_ = sir_.lngZirId;
    stopa_->postavi(sir_.lngPorId, modRs::Formatiraj(sir_.dblStopa, S("##,##0.00")));
    lblJM->setText(modFont::UnicodeUWin(sir_.strJm));
    // The form shows whatever sir_ holds, so the price is swapped for the displayed one during the
    // call and put back afterwards. Without the restore, sir_ would keep a foreign-currency price
    // as if it were the stored one.
    const double cena = sir_.dblCena;
    sir_.dblCena = zaPrikaz(cena);
    forma::prikazi(*this, kSir, sir_);
    sir_.dblCena = cena;

    clsZir zir;
    // On a posted invoice the ordinal, the description and the work-order button are left usable
    // here.
    if (zir.PostaviSvojstvaVrednosti(Zir_Id) && zir.blnKnj) {
        roba_->dugme()->hide();
        stopa_->dugme()->hide();
        for (QLineEdit* e : {txtKolicina, txtCena, txtRabat}) e->setEnabled(false);
    }
}

void F_IR_Stavka_Det::cmdRoba_Click() {
    F_Slg_Izbor::Ulaz u;
    u.lngZlgId = lngZlgId;
    u.lngMagId = lngMagId;
    const F_Slg_Izbor::Rezultat r = F_Slg_Izbor::Izaberi(u);
    // A cancelled choice leaves the line untouched. A completed one replaces the article, unit,
    // tax rate, description and price together, including a description or price already typed.
    if (r.Rob_Id <= 0) return;
    roba_->postavi(r.Rob_Id, roba_->zaPrikaz(r.Rob_NAZIV));
    lblJM->setText(modFont::UnicodeUWin(r.Jm_Oznaka));
    stopa_->postavi(r.Por_Id, tekstIRStavkaDet(r.Por_Stopa));
    // The article's name as the description, its price as shown.
    forma::prikaziVrednost(*this, kSir, "Sir_Opis", roba_->natpis()->text());
    forma::prikaziVrednost(*this, kSir, "Sir_Cena", zaPrikaz(r.Rob_Cena));
    txtOpis->setFocus();
}

void F_IR_Stavka_Det::cmdStopa_Click() { stopa_->izaberi(); }

void F_IR_Stavka_Det::cmdRN_Click() {
    // The allotment refers to a saved line, checked as a save checks it.
    if (Sir_Id == 0) {
        // A failed check or save ends the click with the line still new, so no allotment is opened
        // for a line that does not exist.
        if (!proveri()) return;
        const int id = sacuvaj();
        if (id < 1) return;
        Sir_Id = id;
        // From here on the dialog is changing a stored line; left at 2, the mode would make
        // Snimi() add the same line a second time.
        EditMod = 1;
    }
    const QString k = forma::otkucano(*this, kSir, "Sir_Kolicina");
    // The quantity comes from the box, not from the stored line, so a change not yet saved already
    // counts; a text that is no number gives 0.
    const double kolicina = JeBroj(k) ? TekstUBroj(k) : 0;
    F_Nalozi_Po_IR_Izbor f(this);
    f.lngPlId = lngPlId;
    f.lngSirId = Sir_Id;
    f.dblKolicina = kolicina;
    Modalno::PrikaziModalno(&f);
    if (!f.blnBiloIzmena) return;
    QString natpis;
    // With no quantity the label is emptied, even if the chooser returned order texts.
    if (kolicina > 0) {
        natpis = f.strNalozi;
        if (f.dblRasporedjeno > 0)
            natpis += S(" (") + modRs::Formatiraj(f.dblRasporedjeno, S("##,##0")) + S(")");
    }
    rn_->natpis()->setText(natpis);
}

bool F_IR_Stavka_Det::proveri() {
    // Shows the message and returns false, so that a check can refuse in one statement; the first
    // failing check is the one reported. The texts are read as Latin-1, so a UTF-8 letter written
    // here would come out garbled.
    const auto odbij = [](const char* t) {
        modOpsti::PrikaziPoruku(4, 4, kNaslovIRStavkaDet, QLatin1String(t));
        return false;
    };
    const auto tekst = [this](const char* kolona) { return forma::otkucano(*this, kSir, kolona); };
    if (tekst("Sir_Red_Br").isEmpty()) return odbij("Redni broj niste uneli !");
    if (!JeCeoBroj(tekst("Sir_Red_Br"))) return odbij("Redni broj niste dobro uneli !");
    if (roba_->id() <= 0) return odbij("Robu niste uneli !");
    if (stopa_->id() <= 0) return odbij("Porez niste uneli !");
    if (!JeBroj(tekst("Sir_Kolicina"))) return odbij("Koli~inu niste dobro uneli !");
    if (!JeBroj(tekst("Sir_Cena"))) return odbij("Cenu niste dobro uneli !");
    if (!JeBroj(tekst("Sir_Rabat"))) return odbij("Rabat niste dobro uneli !");
    return true;
}

int F_IR_Stavka_Det::sacuvaj() {
    // The same test as in Snimi(), where it must be evaluated before this call and agree with it,
    // since it decides how a result of 0 is reported.
    const bool izmena = EditMod != 2 && Sir_Id > 0;
    // A change starts from the stored line, so what the dialog does not show stays as stored,
    // the line's own work order among it.
    if (izmena)
        sir_.PostaviSvojstva(Sir_Id);
    else
        sir_.lngZnlId = 0;
    forma::procitaj(*this, kSir, sir_);
    // A change keeps the invoice the line was read from; an add goes to the invoice set by the
    // caller.
    sir_.lngZirId = izmena ? lngZirIdStavke_ : Zir_Id;
    sir_.lngPorId = stopa_->id();
    // procitaj() has just put the typed price into sir_, so it is converted exactly once, before
    // the write.
    sir_.dblCena = zaUpis(sir_.dblCena);
    return izmena ? sir_.Izmeni(Sir_Id) : sir_.Dodaj(Zir_Id);
}

void F_IR_Stavka_Det::Snimi() {
    if (!proveri()) return;
    const bool izmena = EditMod != 2 && Sir_Id > 0;
    const int id = sacuvaj();
    // Both members give -1 for a posted invoice or an error; the dialog then stays open, and
    // says so unless an add gave 0.
    if (id < 1) {
        if (izmena || id == -1) modOpsti::PrikaziGresku(kNaslovIRStavkaDet, S("Greska pri unosu"));
        return;
    }
    // Gives the caller the id of the added line.
    if (!izmena) Sir_Id = id;
    accept();
}

}  // namespace zorel

#undef S
