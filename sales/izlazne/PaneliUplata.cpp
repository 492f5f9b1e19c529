/*
 * Builds the grids, buttons and frames of the lower panels and opens the dialogs reached from
 * them. The statement and cash-desk allocations each read their own source line, bring it to one
 * common structure and pass it to a single helper that runs the form. Forms are made by name and
 * receive their input as properties, so the property names here must match those of the forms.
 * PaneliAvansnogRacuna puts the small builders together into the two panels of an advance book.
 */
#include "sales/izlazne/PaneliUplata.h"

#include "core/Modalno.h"
#include "core/modBaza.h"
#include "core/modMetod.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sql.h"
#include "data/modFont.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/Registar.h"
#include "ui/forma/UrednikCelija.h"

#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <memory>
#include "data/Tekst.h"

namespace zorel::sales::izlazne {

// The grid is created without a parent; it gets one, and with it an owner, when it is placed in a
// layout such as that of panelGrida.
QTableView* noviGridPanela(const char* ime) {
    auto* g = new QTableView;
    g->setObjectName(QLatin1String(ime));
    g->verticalHeader()->hide();
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    // Editing is off by default. A panel that is typed into must set its own triggers afterwards,
    // as PaneliAvansnogRacuna does for the invoices grid.
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return g;
}

QPushButton* dugmePanela(const char* ime, const char* natpis) {
    // Captions are written in the 7-bit code ("Bri{i") and shown in display letters.
    auto* b = new QPushButton(modFont::ZaPrikaz(QLatin1String(natpis)));
    b->setObjectName(QLatin1String(ime));
    // Inside a dialog a push button is auto-default, and Enter could press it; this turns that
    // off.
    b->setAutoDefault(false);
    return b;
}

QGroupBox* panelGrida(const char* ime, const char* naslov, QTableView* grid,
                      std::initializer_list<QPushButton*> dugmad) {
    auto* f = new QGroupBox(modFont::ZaPrikaz(QLatin1String(naslov)));
    f->setObjectName(QLatin1String(ime));
    auto* l = new QHBoxLayout(f);
    // The stretch of 1 gives the grid all the spare width, while the buttons' column keeps its
    // natural size.
    l->addWidget(grid, 1);
    if (dugmad.size() == 0) return f;
    auto* kolona = new QVBoxLayout;
    for (QPushButton* b : dugmad) kolona->addWidget(b);
    kolona->addStretch();
    l->addLayout(kolona);
    return f;
}

void prepisiRedove(RecordSet& cilj, const RecordSet& izvor) {
    // A closed source leaves cilj as it was, its current row included.
    if (!izvor.IsOpen()) return;
    // Walking a clone keeps the source's own current row where it is, so a grid or caller using it
    // is not disturbed.
    for (RecordSet l = izvor.Clone(); !l.Eof(); l.MoveNext()) {
        cilj.AddNew();
        for (int i = 0; i < cilj.FieldCount(); ++i) {
            // Columns are matched by name, so their order may differ. A column missing from the
            // source is skipped and its field keeps what AddNew gave it.
            const int k = l.indeksPolja(cilj.definicija(i).ime);
            if (k >= 0) cilj.setValue(i, l.value(k));
        }
        cilj.Update();
    }
    // cilj may hold rows from before even when the source had none, so its own count decides
    // whether there is a first row to go to.
    if (cilj.RecordCount() > 0) cilj.MoveFirst();
}

int tekuciRedPanela(const QTableView* g) {
    const QModelIndex i = g->currentIndex();
    if (i.isValid()) return i.row();
    // A grid without a model counts as empty and gives -1, so callers must check for a negative
    // row before using it.
    return g->model() && g->model()->rowCount() > 0 ? 0 : -1;
}

namespace {

// F_IOS_Izbor for one payment's source, shown modally: whether it changed anything.
struct IzvorRaspodele {
    // Callers fill either sizId or sblgId; the other stays 0, which tells the form's two kinds of
    // source apart.
    int sizId = 0, sblgId = 0, plId = 0, flId = 0;
    QString brojIzvoda;
    QVariant datum;
    double duguje = 0, potrazuje = 0, uplDuguje = 0, uplPotrazuje = 0;
};

bool raspodeliIzvor(const IzvorRaspodele& i) {
    std::unique_ptr<QObject> f(modMetod::NapraviFormu(s("F_IOS_Izbor")));
    if (!f) {
        modMetod::MeniNijeDefinisan();
        return false;
    }
    f->setProperty("strBrojIzvoda", i.brojIzvoda);
    f->setProperty("lngSizId", i.sizId);
    f->setProperty("lngSblgId", i.sblgId);
    f->setProperty("lngPlId", i.plId);
    f->setProperty("lngFlId", i.flId);
    f->setProperty("dblDuguje", i.duguje);
    f->setProperty("dblPotrazuje", i.potrazuje);
    f->setProperty("dblUplDuguje", i.uplDuguje);
    f->setProperty("dblUplPotrazuje", i.uplPotrazuje);
    // A missing date is not passed on, so the form keeps its own value instead of receiving an
    // invalid one.
    if (!i.datum.isNull()) f->setProperty("dtDatumIzvoda", i.datum.toDateTime());
    Modalno::PrikaziModalno(f.get());
    return f->property("blnBiloIzmena").toBool();
}

}  // namespace

bool RaspodeliStavkuIzvoda(int sizId, int plId, int flId) {
    using namespace modStandardneFunkcije;
    if (sizId <= 0) return false;
    // The payments are summed in subqueries, not joined, so the line stays one row however many
    // payments it has: payments of 300 and 200 give a single row with 500. Without payments the
    // sums are Null.
    const RecordSet st = Sql::upit(
        modBaza::cnBaza(),
        s("SELECT si.Siz_Duguje, si.Siz_Potrazuje, zi.Ziz_Br_Dok, zi.Ziz_Datum, "
          "(SELECT SUM(u.Upl_Duguje) FROM Uplate u WHERE u.Siz_Id = si.Siz_Id) AS Upl_Duguje, "
          "(SELECT SUM(u.Upl_Potrazuje) FROM Uplate u WHERE u.Siz_Id = si.Siz_Id) AS "
          "Upl_Potrazuje FROM Stv_Izv si JOIN Zag_Izv zi ON zi.Ziz_Id = si.Ziz_Id "
          "WHERE si.Siz_Id = :Id"),
        {{s("Id"), sizId}});
    if (st.Eof()) return false;
    return raspodeliIzvor({.sizId = sizId,
                           .plId = plId,
                           .flId = flId,
                           .brojIzvoda = DajTekstPolja(st.value(s("Ziz_Br_Dok"))),
                           .datum = st.value(s("Ziz_Datum")),
                           .duguje = DajBrojPolja(st.value(s("Siz_Duguje"))),
                           .potrazuje = DajBrojPolja(st.value(s("Siz_Potrazuje"))),
                           .uplDuguje = DajBrojPolja(st.value(s("Upl_Duguje"))),
                           .uplPotrazuje = DajBrojPolja(st.value(s("Upl_Potrazuje")))});
}

// Unlike the statement variant, which sums the payments itself, this one takes the linked amounts
// from the caller and reads only the cash line and its document's date.
bool RaspodeliStavkuBlagajne(int sblgId, double uplDuguje, double uplPotrazuje, int plId,
                             int flId) {
    using namespace modStandardneFunkcije;
    if (sblgId <= 0) return false;
    const RecordSet st = Sql::upit(
        modBaza::cnBaza(),
        s("SELECT sb.Sblg_Uplata, sb.Sblg_Isplata, zb.Zblg_Datum FROM Stv_Blag sb JOIN Zag_Blag "
          "zb ON zb.Zblg_Id = sb.Zblg_Id WHERE sb.Sblg_Id = :Id"),
        {{s("Id"), sblgId}});
    if (st.Eof()) return false;
    // The payout goes to the debit side and the receipt to the credit side: a payout of 500
    // arrives as duguje 500. No document number is passed, so brojIzvoda stays empty.
    return raspodeliIzvor({.sblgId = sblgId,
                           .plId = plId,
                           .flId = flId,
                           .datum = st.value(s("Zblg_Datum")),
                           .duguje = DajBrojPolja(st.value(s("Sblg_Isplata"))),
                           .potrazuje = DajBrojPolja(st.value(s("Sblg_Uplata"))),
                           .uplDuguje = uplDuguje,
                           .uplPotrazuje = uplPotrazuje});
}

RecordSet SkupUplataPanela() {
    const auto S = [](const char* t) { return QString::fromLatin1(t); };
    // These field names also decide what prepisiRedove copies into the set: a source column that
    // has no namesake here is left out.
    return RecordSet::napravi({{S("Upl_ID"), AdoTip::adInteger, 4},
                               {S("Siz_ID"), AdoTip::adInteger, 4},
                               {S("Ziz_Br_Dok"), AdoTip::adVarWChar, 15},
                               {S("Ziz_Datum"), AdoTip::adDate, 8},
                               {S("Upl_Duguje"), AdoTip::adDouble, 8},
                               {S("Upl_Potrazuje"), AdoTip::adDouble, 8}});
}

void AvansneUplatePartnera(int plId) {
    std::unique_ptr<QObject> f(modMetod::NapraviFormu(QStringLiteral("F_Pl_Avansne_Uplate")));
    if (!f) return modMetod::MeniNijeDefinisan();
    f->setProperty("lngPlId", plId);
    Modalno::PrikaziModalno(f.get());
}

void KarticaPartnera(int plId, const QString& naziv) {
    // A plain pointer, not a unique_ptr as for the modal forms: the card is shown without waiting
    // for it to close and must outlive this call.
    QObject* k = modMetod::NapraviFormu(QStringLiteral("F_PL_Kartica"));
    if (!k) return modMetod::MeniNijeDefinisan();
    k->setProperty("lngPlId", plId);
    k->setProperty("strPlNaziv", naziv);
    if (auto* w = qobject_cast<QWidget*>(k)) modMetod::Prikazi(w);
}

PaneliAvansa PaneliAvansnogRacuna(QWidget* registar, const OpisPanelaAvansa& o) {
    // The register must already contain children named frmStavke and S_Grid when this runs, so it
    // belongs after the register has built its own widgets.
    auto* frmStavke = registar->findChild<QFrame*>(s("frmStavke"));
    registar->findChild<QTableView*>(s("S_Grid"))->hide();
    // The values follow the declaration order of PaneliAvansa: grids, models, then buttons.
    // Swapping two of the same type would still compile and cross the panels. The models are owned
    // by the register, while the grids and buttons get their parents from the layouts below.
    PaneliAvansa p{noviGridPanela("grdUplate"),
                   noviGridPanela(o.gridRacuna),
                   new RecordSetModel(registar),
                   new RecordSetModel(registar),
                   dugmePanela("cmdDodajUplatu", "Nepovezane uplate"),
                   dugmePanela("cmdIzmeniUplatu", "Otvori uplatu"),
                   dugmePanela("cmdDodajRacun", o.dodajRacun),
                   dugmePanela("cmdBrisiRacun", o.brisiRacun)};
    p.grdUplate->setModel(p.modelUplata);
    p.grdRacuni->setModel(p.modelRacuna);
    UrednikCelija::postavi(p.grdRacuni);
    // Replaces the read-only setting from noviGridPanela, so that a double click, the edit key or
    // simply typing opens the cell editor.
    p.grdRacuni->setEditTriggers(QAbstractItemView::DoubleClicked |
                                 QAbstractItemView::EditKeyPressed |
                                 QAbstractItemView::AnyKeyPressed);
    Registar::postaviPravo(p.cmdIzmeniUplatu, PravoKomande::Vidi);  // opens its own document
    // The layout is installed on the frame itself, which must not have one yet: Qt does not
    // replace an existing layout.
    auto* l = new QHBoxLayout(frmStavke);
    // The shares are stretch factors, so only their ratio counts: 2 and 3 give the payments two
    // fifths of the width and the invoices three fifths.
    l->addWidget(
        panelGrida("frmUplate", o.naslovUplata, p.grdUplate, {p.cmdDodajUplatu, p.cmdIzmeniUplatu}),
        o.udeoUplata);
    l->addWidget(
        panelGrida(o.okvirRacuna, o.naslovRacuna, p.grdRacuni, {p.cmdDodajRacun, p.cmdBrisiRacun}),
        o.udeoRacuna);
    frmStavke->hide();
    return p;
}

}  // namespace zorel::sales::izlazne
