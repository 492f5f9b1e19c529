/*
 * Lists articles with their book data, narrows them by the box last changed and copies the chosen
 * row into rez. Otvori settles the inputs, reads the list and binds it to the grid; filtering,
 * choosing and Enter then arrive through the overridden methods. With an invoice set, Enter in the
 * barcode box leads to Skeniraj, which writes through the registered invoice side and leaves rez
 * alone. The buttons all pass through otvoriDetalj, which reads the list again once the dialog
 * closes.
 */
#include "stock/izbor/F_Knjige_Izbor.h"

#include "core/Modalno.h"
#include "core/modMetod.h"
#include "data/Sesija.h"
#include "masterdata/artikli/clsRoba.h"
#include "stock/izbor/DokumentiIzbora.h"
#include "stock/lokacije/clsZLG.h"
#include "stock/modLager.h"
#include "stock/pozicije/clsSLG.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

namespace zorel {
namespace {

const QVector<KolonaIzbora> kKolone{
    {QStringLiteral("Rob_Sifra"), QStringLiteral("[ifra"), 800},
    {QStringLiteral("Rob_Bar_Kod"), QStringLiteral("Bar-kod"), 1400},
    {QStringLiteral("Rob_Naziv"), QStringLiteral("Naziv knjige"), 3500},
    {QStringLiteral("Pl_Naziv"), QStringLiteral("Dobavlja~"), 1500},
    {QStringLiteral("Izdavac"), QStringLiteral("Izdava~"), 1500},
    {QStringLiteral("Rob_Cena"), QStringLiteral("Cena"), 1000, QStringLiteral("##,##0.00")},
    {QStringLiteral("Knj_Rabat"), QStringLiteral("Rabat"), 800, QStringLiteral("##,##0.00")},
    {QStringLiteral("Knj_Popust"), QStringLiteral("Popust"), 800, QStringLiteral("##,##0.00")},
};

// In a dialog, Qt lets Enter press an auto-default button. That is switched off because Enter here
// belongs to the boxes, above all to the end of a barcode scan.
QPushButton* dugme(QWidget* roditelj, const char* ime, const char* tekst) {
    auto* b = new QPushButton(QString::fromUtf8(tekst), roditelj);
    b->setObjectName(QLatin1String(ime));
    b->setAutoDefault(false);
    return b;
}

}  // namespace

F_Knjige_Izbor::F_Knjige_Izbor(const Ulaz& u, QWidget* parent)
    : IzborPozicije("F_Knjige_Izbor",
                    {{"txtSifra", "Rob_Sifra", 1},
                     {"txtBarkod", "Rob_Bar_Kod", 1},
                     {"txtNaziv", "Rob_Naziv", 3},
                     {"txtDobavljac", "Pl_Naziv", 1},
                     {"txtIzdavac", "Izdavac", 1}},
                    rez, parent),
      ulaz(u),
      zlgId_(u.Zlg_Id),
      zurId_(u.Zur_Id),
      plId_(u.Pl_Id_Dobavljac) {
    setWindowTitle(QStringLiteral(" Izbor knjige"));
    QPushButton* nova = dugme(this, "cmdNovaKnjiga", "Unos nove knjige");
    QPushButton* izmena = dugme(this, "cmdIzmenaKnjige", "Izmena knjige");
    cmdNovaRoba = dugme(this, "cmdNovaRoba", "Unos nove robe");
    cmdIzmenaRobe = dugme(this, "cmdIzmenaRobe", "Izmena robe");
    int i = 0;
    // Inserting at 0 to 3 puts the four buttons, in this order, ahead of anything already in the
    // row.
    for (QPushButton* b : {nova, izmena, cmdNovaRoba, cmdIzmenaRobe}) dugmad_->insertWidget(i++, b);
    connect(nova, &QPushButton::clicked, this, &F_Knjige_Izbor::cmdNovaKnjiga_Click);
    connect(izmena, &QPushButton::clicked, this, &F_Knjige_Izbor::cmdIzmenaKnjige_Click);
    connect(cmdNovaRoba, &QPushButton::clicked, this, &F_Knjige_Izbor::cmdNovaRoba_Click);
    connect(cmdIzmenaRobe, &QPushButton::clicked, this, &F_Knjige_Izbor::cmdIzmenaRobe_Click);
}

void F_Knjige_Izbor::Otvori() {
    // The three ids live twice: in ulaz and in the members behind the Qt properties. The members
    // win at opening, so a value set with setProperty after construction counts, while one of
    // these ids written straight into ulaz is overwritten here. strWhere has no property and is
    // taken from ulaz as it stands.
    ulaz.Zlg_Id = zlgId_;
    ulaz.Zur_Id = zurId_;
    ulaz.Pl_Id_Dobavljac = plId_;
    // The two buttons for plain articles show for this type alone; otherwise the form offers just
    // the book dialogs.
    const bool holmi = sesija().strTipIR.trimmed() == QLatin1String("HOLMI");
    cmdNovaRoba->setVisible(holmi);
    cmdIzmenaRobe->setVisible(holmi);
    knjige_.NapuniListuZaIzbor(ulaz.Pl_Id_Dobavljac, ulaz.strWhere);
    vezi(knjige_.rsLista, kKolone, 0);
    postaviPrvoPolje(false,
                     {{"BAR KOD", "txtBarkod"}, {"SIFRA", "txtSifra"}, {"NAZIV", "txtNaziv"}});
}

void F_Knjige_Izbor::Filtriraj(QLineEdit* promenjen) { filtrirajJednimPoljem(promenjen, {}); }

void F_Knjige_Izbor::Uzmi(const RecordSet& red) {
    rez.uzmi(red);
    rez.Knj_Rabat = broj(red, "Knj_Rabat");
    rez.Knj_Popust = broj(red, "Knj_Popust");
    // A separate object does the look-up so that knjige_, whose list the grid is showing, is not
    // disturbed. blnKnjiga becomes true only when the look-up opened and found a row.
    clsKnjige k;
    k.Vidi(rez.Rob_Id);
    rez.blnKnjiga = k.rsJedno.IsOpen() && k.rsJedno.RecordCount() > 0;
}

// These fields are emptied before the base handles the cancel, so a caller reading rez afterwards
// does not find them left from an earlier choice.
void F_Knjige_Izbor::reject() {
    rez.Jm_Oznaka.clear();
    rez.Por_Stopa = rez.Knj_Popust = 0;
    IzborPozicije::reject();
}

// With an invoice, Enter only ends a scan in the barcode box; a partial code typed by hand
// never triggers the look-up.
bool F_Knjige_Izbor::Enter(QLineEdit* box) {
    // False leaves the key to the base's usual handling. With an invoice the answer is true for
    // any box, an empty barcode included, and whether the scan added something does not change it.
    if (ulaz.Zur_Id <= 0) return false;
    if (box == polje("txtBarkod") && !box->text().trimmed().isEmpty()) Skeniraj(box->text());
    return true;
}

double F_Knjige_Izbor::CenaSkeniraneKnjige(bool prodCen, bool veleprodaja, double robCena,
                                           double popust, double stopa, double cenaPozicije) {
    if (prodCen) {
        // A position price of 0 is a real price and is returned as it is; only a negative value
        // means that there is none.
        if (cenaPozicije >= 0) return cenaPozicije;
        // Discount first, then tax, then rounding: a price of 499 with 10 % off is 449.10, with 10
        // % tax 494.01, and rounds to 494. In wholesale the 449.10 goes to the rounding without
        // tax.
        double cena = (100 - popust) * robCena / 100;
        if (!veleprodaja) cena = cena * (100 + stopa) / 100;
        return modLager::ZaokruziNaPola(cena);
    }
    return veleprodaja ? robCena : 0;
}

bool F_Knjige_Izbor::Skeniraj(const QString& barKod) {
    const auto faktura = DokumentiIzbora::ulaznaFaktura();
    clsRoba roba;
    const int robId = roba.DajRobIdPoBarkodu(barKod.trimmed());
    // Nothing has been written up to here, so an unknown barcode, an unregistered invoice side or
    // a missing invoice ends the scan without a trace.
    if (!faktura || robId <= 0 || ulaz.Zur_Id <= 0) return false;
    const int surId = faktura->RobaVecPostojiNaRacunu(ulaz.Zur_Id, robId);
    // A repeated scan ends here: the existing line gets one more piece and no price or discount is
    // worked out again.
    if (surId >= 1) return faktura->PovecajKolicinu(surId, 1);
    if (!roba.PostaviSvojstva(robId)) return false;
    clsKnjige k;
    k.Vidi(robId);
    // An article without book data is still added, with both values left at 0.
    double popust = 0, rabat = 0;
    if (k.rsJedno.IsOpen() && k.rsJedno.RecordCount() > 0) {
        k.rsJedno.MoveFirst();
        popust = broj(k.rsJedno, "Knj_Popust");
        rabat = broj(k.rsJedno, "Knj_Rabat");
    }
    clsZLG zlg;
    zlg.PostaviSvojstva(ulaz.Zlg_Id);
    // Stays at -1 when the location has no position for the article or the position cannot be
    // read; CenaSkeniraneKnjige then computes the price from the discount.
    double cenaPozicije = -1;
    clsSLG slg;
    const int slgId = slg.DajSlgID(ulaz.Zlg_Id, robId);
    if (slgId > 0 && slg.PostaviSvojstva(slgId)) cenaPozicije = slg.dblProdCen;
    DokumentiIzbora::StavkaUlazneFakture s;
    s.lngZurId = ulaz.Zur_Id;
    s.lngRobId = robId;
    s.lngPorId = roba.lngPorId;
    s.dblKolicina = 1;
    // A negative tax rate is raised to 0, otherwise it would lower the selling price.
    s.dblProdCen = CenaSkeniraneKnjige(zlg.blnProdCen, zlg.blnVeleprodaja, roba.dblCena, popust,
                                       std::max(roba.dblStopa, 0.0), cenaPozicije);
    s.dblNabCen = faktura->DajPoslednjuCenuDobavljaca(ulaz.Zur_Id, ulaz.Pl_Id_Dobavljac, robId);
    s.dblRabat = rabat;
    return faktura->Dodaj(s) > 0;
}

// ---- New and changed articles

void F_Knjige_Izbor::otvoriDetalj(const char* ime, int editMod, int robId) {
    const QString n = QLatin1String(ime);
    // A form that is already open is not created a second time. That case and a name for which no
    // form is made both leave f empty and end in MeniNijeDefinisan, with the list untouched.
    const bool otvorena = modMetod::OtvorenaForma(n) != nullptr;
    std::unique_ptr<QObject> f(otvorena ? nullptr : modMetod::NapraviFormu(n));
    if (!f) return modMetod::MeniNijeDefinisan();
    // The dialog is known only by its name, so its inputs travel as Qt properties. The callers
    // pass mode 2 with article 0 for a new one and mode 1 with an id for a change.
    f->setProperty("EditMod", editMod);
    f->setProperty("Rob_Id", robId);
    Modalno::PrikaziModalno(f.get());
    // The list again for the supplier, without the extra condition, on the dialog's article.
    knjige_.NapuniListuZaIzbor(ulaz.Pl_Id_Dobavljac);
    // Rob_Id must be read while f still owns the dialog, which is destroyed when this method ends.
    // A dialog without that property gives 0.
    vezi(knjige_.rsLista, kKolone, f->property("Rob_Id").toInt());
}

void F_Knjige_Izbor::cmdNovaKnjiga_Click() { otvoriDetalj("F_Knjige_Det", 2, 0); }

void F_Knjige_Izbor::cmdIzmenaKnjige_Click() {
    // Only an article with book data.
    if (vrednost(tekuciRed(), QStringLiteral("Knj_Id")).toInt() == 0) return;
    otvoriDetalj("F_Knjige_Det", 1, tekuciRobId());
}

void F_Knjige_Izbor::cmdNovaRoba_Click() { otvoriDetalj("F_Rob_Det", 2, 0); }

void F_Knjige_Izbor::cmdIzmenaRobe_Click() {
    if (tekuciRobId() > 0) otvoriDetalj("F_Rob_Det", 1, tekuciRobId());
}

}  // namespace zorel
