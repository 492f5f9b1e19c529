/*
 * Offers stock positions for a single choice or, in multiple mode, for adding rows straight to a
 * document. Otvori decides the mode, and procitajListu picks one of four list sources from ulaz
 * and binds it to the grid. A single choice reaches rez through Uzmi; in multiple mode Dodaj turns
 * the row into a VisestrukiIzbor::Red and passes it on with the quantity. The article dialogs
 * finish by calling procitajListu again, so the list comes back from the same source.
 */
#include "stock/izbor/F_Slg_Izbor.h"

#include "core/Modalno.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "masterdata/artikli/F_Rob_Det.h"
#include "stock/izbor/PretragaPozicija.h"
#include "ui/forma/ListaProxy.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace zorel {
namespace {

using modStandardneFunkcije::DajTekstPolja;

// One set of columns is bound whichever source procitajListu has read, so a column added or
// renamed here concerns all four lists.
const QVector<KolonaIzbora> kKoloneSlgIzbor{
    {QStringLiteral("Rob_Sifra"), QStringLiteral("[ifra"), 800},
    {QStringLiteral("Rob_Stara_Sifra"), QStringLiteral("Stara {ifra"), 1000},
    {QStringLiteral("Rob_Sifra_Dob"), QStringLiteral("[ifra dob."), 1000},
    {QStringLiteral("Rob_Bar_Kod"), QStringLiteral("Bar-kod"), 1400},
    {QStringLiteral("Rob_Naziv"), QStringLiteral("Naziv robe"), 3500},
    {QStringLiteral("Grp_Naziv"), QStringLiteral("Grupa"), 1500},
    {QStringLiteral("Jm_Oznaka"), QStringLiteral("Jm"), 500},
    {QStringLiteral("Stanje"), QStringLiteral("Koli~ina"), 1000, QStringLiteral("##,##0.00")},
    {QStringLiteral("Slg_Pros_Cen"), QStringLiteral("Pros. cena"), 1000,
     QStringLiteral("##,##0.00")},
    {QStringLiteral("Prod_Cen"), QStringLiteral("Prod. cena"), 1000, QStringLiteral("##,##0.00")},
    {QStringLiteral("Rob_Broj_Kesa_U_Setu"), QStringLiteral("Pak"), 700,
     QStringLiteral("##,##0.00")},
    {QStringLiteral("Tr_Oznaka"), QStringLiteral("Tip"), 600},
};

}  // namespace

// Uses only static helpers of IzborPozicije, so a row can be converted without an open form.
VisestrukiIzbor::Red RedIzbora(const RecordSet& red) {
    using I = IzborPozicije;
    VisestrukiIzbor::Red r;
    r.lngRobId = I::vr(red, "Rob_Id").toInt();
    // A negative tax id becomes 0, so -1 from porez is passed on as 0.
    r.lngPorId = std::max(0, I::porez(red));
    r.lngZlgId = I::vr(red, "Zlg_Id").toInt();
    r.dblSlgProsCen = I::broj(red, "Slg_Pros_Cen");
    // This is the position's own price, not the Prod_Cen column the grid shows; the article's
    // price travels beside it in dblRobCena.
    r.dblSlgProdCen = I::broj(red, "Slg_Prod_Cen");
    r.dblRobCena = I::broj(red, "Rob_Cena");
    r.dblPorStopa = I::broj(red, "Por_Stopa");
    r.strJmOznaka = DajTekstPolja(I::vr(red, "Jm_Oznaka"));
    return r;
}

F_Slg_Izbor::F_Slg_Izbor(const Ulaz& u, QWidget* parent)
    : IzborPozicije("F_Slg_Izbor",
                    {{"txtSifra", "Rob_Sifra", 1},
                     {"txtStaraSifra", "Rob_Stara_Sifra", 1},
                     {"txtSifraDob", "Rob_Sifra_Dob", 1},
                     {"txtBarKod", "Rob_Bar_Kod", 1},
                     {"txtNaziv", "Rob_Naziv", 3},
                     {"txtGrupa", "Grp_Naziv", 1}},
                    rez, parent),
      ulaz(u) {
    Command1 = new QPushButton(QStringLiteral("Unos robe"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral("Izmena robe"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    // Each insertion at 0 pushes the previous button to the right, so taking Command2 first leaves
    // Command1 in front. Both stay hidden until Otvori has looked at blnZaPredracun.
    for (QPushButton* b : {Command2, Command1}) {
        b->setAutoDefault(false);
        b->hide();
        dugmad_->insertWidget(0, b);
    }
    connect(Command1, &QPushButton::clicked, this, &F_Slg_Izbor::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &F_Slg_Izbor::Command2_Click);
}

F_Slg_Izbor::Rezultat F_Slg_Izbor::Izaberi(const Ulaz& ulaz) { return izaberi<F_Slg_Izbor>(ulaz); }

void F_Slg_Izbor::Otvori() {
    // Multiple choice needs both the session's setting and a target document; with a target but
    // the setting off, the form makes a single choice.
    const bool visestruki =
        sesija().blnIRMultiIzbor && (ulaz.lngZirIdZaSve > 0 || ulaz.lngZprenIdZaSve > 0);
    postaviVisestruki(visestruki);
    // The header is read once at opening and kept in prenosnica_, which Dodaj passes along with
    // each row. When no side is registered, prenosnica_ stays as it was.
    if (visestruki && ulaz.lngZprenIdZaSve > 0)
        if (const auto p = VisestrukiIzbor::prenosnica())
            p->Vidi(ulaz.lngZprenIdZaSve, prenosnica_);
    procitajListu(0);
    postaviPrvoPolje(true, {{"SIFRA", "txtSifra"},
                            {"STARA SIFRA", "txtStaraSifra"},
                            {"SIFRA DOBAVLJACA", "txtSifraDob"},
                            {"BAR-KOD", "txtBarKod"},
                            {"NAZIV", "txtNaziv"}});
    Command1->setVisible(ulaz.blnZaPredracun);
    Command2->setVisible(ulaz.blnZaPredracun);
}

// The first matching case wins. An order ignores the location and every condition; a lngZurId of 5
// gives the returns list even when blnZaPredracun is set. strWhere takes effect only in the last
// two cases, and lngMagId and lngZlgIdMlp only in the last. robId is the article the grid should
// stand on, 0 for none.
void F_Slg_Izbor::procitajListu(int robId) {
    if (ulaz.blnPorudzba)
        slg_.NapuniListuZaPorudzbu_Realnu();
    else if (ulaz.lngZurId != 0 || ulaz.lngZirId != 0)
        slg_.NapuniListuZaPovratnice(ulaz.lngZlgId, ulaz.lngZurId, ulaz.lngZirId);
    else if (ulaz.blnZaPredracun)
        slg_.NapuniListuZaPredracun(ulaz.lngZlgId, ulaz.strWhere);
    else
        slg_.NapuniListuZaIzbor(ulaz.lngZlgId, ulaz.lngMagId, ulaz.strWhere, ulaz.lngZlgIdMlp);
    vezi(slg_.rsLista, kKoloneSlgIzbor, robId);
}

// Every box with text narrows the list; all empty, no filter.
void F_Slg_Izbor::Filtriraj(QLineEdit*) {
    // Matched to polja_ by position: entry 5, Grp_Naziv, belongs to txtGrupa, the sixth box given
    // to the constructor. A box added, removed or moved there needs the same change here, because
    // the loop runs over the boxes and indexes this table.
    static const char* const kolone[] = {"Rob_Sifra",   "Rob_Stara_Sifra", "Rob_Sifra_Dob",
                                         "Rob_Bar_Kod", "Rob_Naziv",       "Grp_Naziv"};
    std::vector<PretragaPozicija::Sadrzi> u;
    for (size_t i = 0; i < polja_.size(); ++i)
        u.push_back({QLatin1String(kolone[i]), polja_[i]->text()});
    pretraga_->postavi({}, u);
    // A new filter changes which article stands in which row, so the grid goes back to the first
    // one.
    lista::PostaviRed(Z_Grid, 0);
}

void F_Slg_Izbor::Uzmi(const RecordSet& red) {
    rez.uzmi(red);
    rez.Stanje = broj(red, "Stanje");
    rez.dblRabat = broj(red, "Rob_Rabat");
    // Returned lines carry their own prices.
    rez.Pros_cen = broj(red, zaPovratnice() ? "Pros_Cen" : "Slg_Pros_Cen");
    rez.Prod_Cen = broj(red, zaPovratnice() ? "Prod_Cen" : "Slg_Prod_Cen");
}

void F_Slg_Izbor::Dodaj(const RecordSet& red, double kolicina) {
    // When both targets are set, lngZirIdZaSve takes the row and the other document gets nothing.
    if (ulaz.lngZirIdZaSve > 0)
        VisestrukiIzbor::DodajNaRacun(ulaz.lngZirIdZaSve, ulaz.lngZlgId, RedIzbora(red), kolicina);
    else if (ulaz.lngZprenIdZaSve > 0)
        VisestrukiIzbor::DodajNaPrenosnicu(ulaz.lngZprenIdZaSve, prenosnica_, RedIzbora(red),
                                           kolicina);
}

void F_Slg_Izbor::Command1_Click() { prikaziDetalj(2, 0); }

void F_Slg_Izbor::Command2_Click() {
    const int robId = tekuciRobId();
    // Changing needs an existing article, so an empty list or a row without an article id opens no
    // dialog.
    if (brojRedova() == 0 || robId <= 0) return;
    prikaziDetalj(1, robId);
}

// The article dialog; then the list is read again, on its article, with the boxes emptied.
void F_Slg_Izbor::prikaziDetalj(int editMod, int robId) {
    F_Rob_Det d(this);
    d.EditMod = editMod;
    d.Rob_Id = robId;
    Modalno::PrikaziModalno(&d);
    // Blocked signals keep clear() from announcing each change, so the boxes do not set off
    // filtering one after another on a list that is about to be read again.
    for (QLineEdit* e : polja_) {
        const QSignalBlocker b(e);
        e->clear();
    }
    // The dialog's Rob_Id is preferred, so a new article becomes the current one after the
    // reading. If it comes back as 0 or less, robId is used: the changed article, or 0 when a new
    // one was given up.
    procitajListu(d.Rob_Id > 0 ? d.Rob_Id : robId);
}

}  // namespace zorel
