/*
 * Chooses articles to report to a supplier as sold up to a date, one at a time or the whole
 * visible list at once. Otvori first settles the date, then napuni loads the list for that date
 * and the chosen option. Vrednosti turns a row into quantity, price and discount for both ways of
 * choosing: Uzmi stores it in rez, cmdOdaberiSve_Click writes it as lines of the report lngZuoID
 * in one transaction. Both reject and the bulk run end with an empty rez, so the caller finds no
 * single article there.
 */
#include "stock/izbor/F_Slg_Izbor_Za_Odjavu.h"

#include "core/Zaokruzi.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Transakcija.h"
#include "masterdata/knjige/clsKnjige.h"
#include "stock/izbor/DokumentiIzbora.h"
#include "stock/izbor/PretragaPozicija.h"
#include "ui/RecordSetModel.h"
#include "ui/dijalozi/Izbori.h"
#include "ui/forma/ListaProxy.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zorel {
namespace {

const QVector<KolonaIzbora> kKoloneSlgIzborZaOdjavu{
    {QStringLiteral("Rob_Sifra"), QStringLiteral("[ifra"), 800},
    {QStringLiteral("Rob_Sifra_Dob"), QStringLiteral("[ifra dobavlja~a"), 1200},
    {QStringLiteral("Rob_Naziv"), QStringLiteral("Naziv robe"), 3500},
    {QStringLiteral("Pl_Naziv"), QStringLiteral("Dobavlja~"), 2000},
    {QStringLiteral("Jm_Oznaka"), QStringLiteral("Jm"), 500},
    {QStringLiteral("Stanje"), QStringLiteral("Koli~ina"), 1000, QStringLiteral("##,##0.00")},
    {QStringLiteral("Prijemnica"), QStringLiteral("Prijemnica"), 1200},
    {QStringLiteral("Sup_Nab_Cen"), QStringLiteral("Prod. cena"), 1000,
     QStringLiteral("##,##0.00")},
    {QStringLiteral("Sup_Rabat"), QStringLiteral("Rabat"), 700, QStringLiteral("##,##0.00")},
};

// Decides whether the instalment options exist for the user; elsewhere the list is always loaded
// with "SVE".
bool holmi() { return sesija().strTipIR.trimmed() == QLatin1String("HOLMI"); }

}  // namespace

F_Slg_Izbor_Za_Odjavu::F_Slg_Izbor_Za_Odjavu(const Ulaz& u, QWidget* parent)
    : IzborPozicije("F_Slg_Izbor_Za_Odjavu",
                    {{"txtSifra", "Rob_Sifra", 1},
                     {"txtStaraSifra", "Rob_Sifra_Dob", 1},
                     {"txtNaziv", "Rob_Naziv", 3},
                     {"txtDobavljac", "Pl_Naziv", 2}},
                    rez, parent),
      ulaz(u) {
    setWindowTitle(QStringLiteral(" Izbor robe za odjavu"));
    const auto opcije =
        dodajOpcije({{"optRedovno", "Redovno"}, {"optRate", "Rate"}, {"optSve", "Sve"}},
                    [this](int i) { IzaberiOpciju(i); });
    optRedovno = opcije[0];
    optRate = opcije[1];
    optSve = opcije[2];
    Frame = findChild<QFrame*>(QStringLiteral("Frame"));
    cmdOdaberiSve = new QPushButton(QStringLiteral("Odaberi sve"), this);
    cmdOdaberiSve->setObjectName(QStringLiteral("cmdOdaberiSve"));
    cmdOdaberiSve->setAutoDefault(false);
    dugmad_->insertWidget(1, cmdOdaberiSve);
    connect(cmdOdaberiSve, &QPushButton::clicked, this,
            &F_Slg_Izbor_Za_Odjavu::cmdOdaberiSve_Click);
}

F_Slg_Izbor_Za_Odjavu::Rezultat F_Slg_Izbor_Za_Odjavu::Izaberi(const Ulaz& ulaz) {
    return izaberi<F_Slg_Izbor_Za_Odjavu>(ulaz);
}

void F_Slg_Izbor_Za_Odjavu::Otvori() {
    Frame->setVisible(holmi());
    if (holmi()) (ulaz.blnRate ? optRate : optRedovno)->setChecked(true);
    izbori::Dana& d = izbori::dana();
    d.strTip = QStringLiteral("0100");
    d.dtDo = ulaz.dtDo;
    // izbori::dana() hands out a shared object, so an earlier answer is cleared before the dialog
    // is shown.
    d.blnIzbor = false;
    izbori::Prikazi(d);
    // Without a confirmed and valid date the caller's dtDo stands. This must precede napuni, which
    // loads the list up to ulaz.dtDo.
    if (d.blnIzbor && d.dtDo.isValid()) ulaz.dtDo = d.dtDo;
    rez.dtDo = ulaz.dtDo;
    napuni();
    postaviPrvoPolje(
        false, {{"SIFRA", "txtSifra"}, {"STARA SIFRA", "txtStaraSifra"}, {"NAZIV", "txtNaziv"}});
}

void F_Slg_Izbor_Za_Odjavu::napuni() {
    QString sta = QStringLiteral("SVE");
    if (holmi() && optRate->isChecked()) sta = QStringLiteral("RATE");
    if (holmi() && optRedovno->isChecked()) sta = QStringLiteral("BEZ RATA");
    slg_.NapuniListuZaOdjavu(ulaz.lngZlgId, ulaz.lngPlId, ulaz.lngFlId, ulaz.dtDo, {}, sta);
    // A fresh list starts under lngZlgIdFilter again, so the flag is reset before vezi binds the
    // list.
    pretrazeno_ = false;
    vezi(slg_.rsLista, kKoloneSlgIzborZaOdjavu, 0);
}

void F_Slg_Izbor_Za_Odjavu::IzaberiOpciju(int o) {
    QRadioButton* const opcije[] = {optRedovno, optRate, optSve};
    if (o < 0 || o > 2) return;
    opcije[o]->setChecked(true);
    // All the boxes are emptied with their signals blocked, so no change is announced for the old
    // list just before napuni replaces it.
    for (QLineEdit* e : polja_) {
        const QSignalBlocker b(e);
        e->clear();
    }
    napuni();
}

void F_Slg_Izbor_Za_Odjavu::Filtriraj(QLineEdit* promenjen) {
    if (promenjen) pretrazeno_ = true;
    // Once something has been typed, the search covers all locations of the list until napuni
    // loads it again. With lngZlgIdFilter 4, only location 4 shows at first, then every location.
    const int zlg = pretrazeno_ ? 0 : ulaz.lngZlgIdFilter;
    // Whatever is typed, only what is still to report.
    auto osnova = [this, zlg](int red) {
        if (pretraga_->broj(QStringLiteral("Stanje"), red) <= 0) return false;
        return zlg < 1 || int(pretraga_->broj(QStringLiteral("Zlg_Id"), red)) == zlg;
    };
    filtrirajJednimPoljem(
        promenjen, osnova,
        promenjen == polje("txtDobavljac") ? QStringLiteral("Rob_Naziv") : QString());
}

// Pricing depends on the business kind. Outside "KNJIZARA" the cost is the position's Slg_Pros_Cen
// and the discount 0; for "KNJIZARA" the cost is derived from the article's price and the book's
// discount.
F_Slg_Izbor_Za_Odjavu::Rezultat F_Slg_Izbor_Za_Odjavu::Vrednosti(const RecordSet& red, bool zaSve) {
    Rezultat r;
    r.uzmi(red);
    r.Sup_Id = 0;
    r.Kolicina = broj(red, "Stanje");
    r.Neto_cen = r.Nab_Cen = broj(red, "Slg_Pros_Cen");
    if (sesija().strVrstaDelatnosti != QLatin1String("KNJIZARA")) {
        r.Rabat = 0;
        // Only the bulk run replaces Rob_Cena, because its lines are written without the user
        // seeing them. With a rate of 20, a price of 120 gives 120 * (1 - 20 / 120) = 100.
        if (zaSve) {
            // The position's selling price without its VAT.
            r.Rob_Cena = ZaokruziNaParno(
                broj(red, "Slg_Prod_Cen") * (1 - r.Por_Stopa / (100 + r.Por_Stopa)), 11);
        }
        return r;
    }
    clsKnjige knjige;
    knjige.Vidi(r.Rob_Id);
    // A book without a record gets discount 0, which leaves the cost equal to Rob_Cena.
    r.Rabat = knjige.rsJedno.IsOpen() && knjige.rsJedno.RecordCount() > 0
                  ? broj(knjige.rsJedno, "Knj_Rabat")
                  : 0;
    // Replaces the cost set from the position above: a Rob_Cena of 1000 with a discount of 25
    // gives 750.
    r.Nab_Cen = r.Neto_cen = ZaokruziNaParno(r.Rob_Cena * (100 - r.Rabat) / 100, 11);
    return r;
}

void F_Slg_Izbor_Za_Odjavu::Uzmi(const RecordSet& red) {
    // Vrednosti returns a new result without the date, so dtDo is kept aside and put back after
    // the assignment.
    const QDateTime d = rez.dtDo;
    rez = Vrednosti(red, false);
    rez.dtDo = d;
}

// An empty choice counts as a cancel here: reject clears rez and closes, and false tells the base
// class that nothing was taken.
bool F_Slg_Izbor_Za_Odjavu::UzmiPrazno() {
    reject();
    return false;
}

// dtDo is left as it is, so the caller can still read the date the list was made for.
void F_Slg_Izbor_Za_Odjavu::reject() {
    rez.Sup_Id = 0;
    rez.Rob_Id = 0;
    rez.Por_Id = 0;
    rez.Kolicina = rez.Neto_cen = rez.Nab_Cen = rez.Rabat = rez.Rob_Cena = rez.Por_Stopa = 0;
    rez.Rob_NAZIV.clear();
    rez.Jm_Oznaka.clear();
    IzborPozicije::reject();
}

void F_Slg_Izbor_Za_Odjavu::cmdOdaberiSve_Click() {
    const auto odjava = DokumentiIzbora::odjava();
    RecordSet c = model_->recordSet();
    // With no report class or no visible rows, nothing is written and the chooser simply closes.
    if (odjava && c.IsOpen() && brojRedova() > 0) {
        try {
            Transakcija t;
            for (int r = 0; r < brojRedova(); ++r) {
                // The loop runs over the filtered view, so only visible rows are reported; each
                // index is mapped to its source row, whose bookmark finds the record.
                const int izvor = pretraga_->mapToSource(pretraga_->index(r, 0)).row();
                c.setBookmark(model_->bookmark(izvor));
                const Rezultat v = Vrednosti(c, true);
                DokumentiIzbora::StavkaOdjave s;
                s.lngZuoId = ulaz.lngZuoID;
                s.lngRobId = v.Rob_Id;
                s.dblKolicina = v.Kolicina;
                s.dblRabat = v.Rabat;
                s.dblProdCen = v.Rob_Cena;
                s.dblProsCen = v.Neto_cen;
                s.lngSupId = 0;
                // The line's class has reported why it refused: nothing of the run stays.
                const int id = odjava->Dodaj(s);
                // The line is added and then saved again with the same values. If either step
                // refuses, the lines already added in this run are undone too, and the chooser
                // stays open.
                if (id <= 0 || !odjava->Izmeni(id, s)) {
                    t.Odbaci();
                    return;
                }
            }
            t.Potvrdi();
        } catch (const Greska& g) {
            modOpsti::PrijaviGresku(g, QStringLiteral("F_Slg_Izbor_Za_Odjavu"),
                                    QStringLiteral("cmdOdaberiSve_Click"));
            return;
        }
    }
    // Reached after a full run or when there was nothing to do; it closes the chooser with rez
    // cleared, as the lines are already in the report.
    reject();
}

}  // namespace zorel
