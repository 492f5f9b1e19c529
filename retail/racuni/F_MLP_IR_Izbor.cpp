/*
 * Offers a list of retail invoices to choose from and shows the lines of the current one in a
 * second grid below it. opis() gives the base dialog its columns, search boxes, list source and
 * results; the constructor then adds the lower grid and connects the upper list to PrikaziStavke.
 * The lower grid is for viewing alone: it takes neither focus nor edits, and the choice is read
 * from the upper list.
 */
#include "retail/racuni/F_MLP_IR_Izbor.h"

#include "core/PoziviClana.h"
#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"
#include "retail/racuni/clsStavkeMLPracuna.h"
#include "retail/racuni/clsZaglavljeMLPracuna.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/modRs.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>
#include <QVBoxLayout>

namespace zorel {

// Static because the constructor passes its result to the base class before this object exists;
// the two lambdas therefore capture nothing and use what they are handed.
IzborOkvir::Opis F_MLP_IR_Izbor::opis() {
    using V = IzborOkvir::Vrsta;
    const QString iznos = s("##,##0.00");
    return {.ime = s("F_MLP_IR_Izbor"),
            .naslov = s(" Izbor maloprodajnih izlaznih racuna"),
            .kolone = {{s("Zim_Red_Br"), s("Rbr"), 600},
                       {s("Zim_Br_Dok"), s("Br.dok."), 1300},
                       {s("Zim_Datum"), s("Datum"), 1100, s("dd.mm.yyyy")},
                       {s("Kupac"), s("Kupac"), 3000},
                       {s("Zim_Vrednost"), s("Vrednost"), 1400, iznos}},
            .velicina = {640, 560},
            .pretrage = {{.ime = "txtNaziv",
                          .polje = s("Kupac"),
                          .udeo = 2,
                          .nacin = IzborOkvir::Nacin::Doslovno},
                         {.ime = "txtbr_dok",
                          .polje = s("Zim_Br_Dok"),
                          .nacin = IzborOkvir::Nacin::Doslovno,
                          .saVrednoscu = s("Zim_Br_Dok")}},
            .lista =
                [](IzborOkvir&) {
                    return modOpsti::Prijavljeno(s("F_MLP_IR_Izbor"), "Form_Load", RecordSet(), [] {
                        // The header object lives only for this call; its rsLista is what leaves
                        // the lambda.
                        clsZaglavljeMLPracuna z;
                        z.NapuniListuZaIzborNaKasi();
                        return z.rsLista;
                    });
                },
            .rezultati = {{"Zim_Id", V::Ceo}, {"Zim_Br_Dok"}},
            .uzmi =
                [](IzborOkvir& f, const RecordSet& r) {
                    // Spaces around the stored number do not reach the caller: " 15/1 " is handed
                    // on as "15/1".
                    f.setProperty(
                        "Zim_Br_Dok",
                        modStandardneFunkcije::DajTekstPolja(r.value(s("Zim_Br_Dok"))).trimmed());
                }};
}

F_MLP_IR_Izbor::F_MLP_IR_Izbor(QWidget* parent) : IzborOkvir(opis(), parent) {
    S_Grid = new QTableView(this);
    S_Grid->setObjectName(s("S_Grid"));
    S_Grid->verticalHeader()->hide();
    S_Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    S_Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    S_Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Keyboard focus stays with the search boxes and the upper list, so Tab and the arrow keys do
    // not get caught among the invoice lines.
    S_Grid->setFocusPolicy(Qt::NoFocus);
    stavkeModel_ = new RecordSetModel(this);
    S_Grid->setModel(stavkeModel_);
    // Placed directly under the upper list, whatever else the base has put into the layout.
    if (auto* l = qobject_cast<QVBoxLayout*>(layout()))
        l->insertWidget(l->indexOf(grid()) + 1, S_Grid);
    connect(grid()->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &F_MLP_IR_Izbor::PrikaziStavke);
    // A model reset clears the current row without currentRowChanged being emitted, so a newly
    // filled list needs this second signal; without it the lines of an earlier invoice could stay
    // on view.
    connect(grid()->model(), &QAbstractItemModel::modelReset, this, &F_MLP_IR_Izbor::PrikaziStavke);
}

// The lines of the current invoice; none without a current row.
void F_MLP_IR_Izbor::PrikaziStavke() {
    const RecordSet c = tekuci();
    RecordSet rs = RecordSet::napravi({});
    // An open list can still stand past its last row, where there is no Zim_Id to read; rs then
    // stays the empty set and the lower grid is cleared.
    if (c.IsOpen() && !c.Eof()) {
        clsStavkeMLPracuna st;
        st.NapuniListu(int(modStandardneFunkcije::DajBrojPolja(c.value(s("Zim_Id")))));
        if (st.rsLista.IsOpen()) rs = st.rsLista;
    }
    stavkeModel_->postavi(rs);
    const QString iznos = s("##,##0.00");
    namespace Poravnanje = modRs::Poravnanje;
    modRs::PostaviKolone(
        S_Grid, {{s("Sim_Red_Br"), s("Rbr"), 500},
                 {s("Rob_Sifra"), s("[ifra"), 900},
                 {s("Rob_Naziv"), s("Roba"), 2600},
                 {s("Rob_Jm"), s("Jm"), 500},
                 {s("Sim_Kolicina"), s("Koli~ina"), 1000, true, Poravnanje::Desno, iznos},
                 {s("Sim_Prod_Cen"), s("Cena"), 1100, true, Poravnanje::Desno, iznos},
                 {s("Sim_Vrednost"), s("Vrednost"), 1200, true, Poravnanje::Desno, iznos}});
}

// "Odaberi" with no row shown answers as "Odustani" does.
void F_MLP_IR_Izbor::Pritisnuto() {
    if (brojRedova() == 0) reject();
}

}  // namespace zorel
