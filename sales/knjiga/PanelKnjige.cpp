/*
 * Shows the payments, book letters and advances of a register's current invoice in three grids,
 * and carries out the commands on them. What differs between books comes in through strana_, while
 * tekuci_ tells which invoice is current and osveziRed_ rewrites its register row. The panel keeps
 * no invoice of its own: a command asks tekuci_ afresh and does nothing when the id is not above
 * 0. Buttons and cell edits run through radnja, and after a change both the affected grids and the
 * register row are refreshed.
 */
#include "sales/knjiga/PanelKnjige.h"

#include "core/Modalno.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "sales/izlazne/PaneliUplata.h"
#include "sales/izlazne/VezeUplata.h"
#include "sales/pisma/clsPismo.h"
#include "ui/Aplikacija.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/Registar.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QResizeEvent>
#include <QTableView>
#include <algorithm>
#include <memory>
#include <tuple>
#include "data/Tekst.h"

namespace zorel::sales::knjiga {
namespace {

using namespace izlazne;
using modStandardneFunkcije::DajBrojPolja;
using modStandardneFunkcije::DajTekstPolja;

// The fields NapuniUplate fills, under the names IzmeniUplatu reads back. Br_Dok is 15 characters
// wide, hence the cut made when it is filled.
RecordSet skupUplataPanela() {
    return RecordSet::napravi({{s("Upl_ID"), AdoTip::adInteger, 4},
                               {s("Siz_ID"), AdoTip::adInteger, 4},
                               {s("Sblg_ID"), AdoTip::adInteger, 4},
                               {s("Br_Dok"), AdoTip::adVarWChar, 15},
                               {s("Datum"), AdoTip::adDate, 8},
                               {s("Upl_Duguje"), AdoTip::adDouble, 8},
                               {s("Upl_Potrazuje"), AdoTip::adDouble, 8}});
}

}  // namespace

// The parameters are moved into the members, so code in the body has to use strana_, tekuci_ and
// osveziRed_. The frame's own item grid, if it has one, is hidden to make room for the three
// panels.
PanelKnjige::PanelKnjige(QFrame* frmStavke, StranaKnjige strana,
                         std::function<RacunPanela()> tekuci, std::function<void()> osveziRed,
                         QObject* parent)
    : QObject(parent),
      strana_(std::move(strana)),
      tekuci_(std::move(tekuci)),
      osveziRed_(std::move(osveziRed)) {
    if (auto* sg = frmStavke->findChild<QTableView*>(s("S_Grid"))) sg->hide();
    grdUplate = noviGridPanela("grdUplate");
    grdPisma = noviGridPanela("grdPisma");
    grdAvansi = noviGridPanela("grdAvansi");
    // Edit triggers are given to the advances grid alone; which of its fields accepts typing is
    // set in OsveziAvanse.
    grdAvansi->setEditTriggers(QAbstractItemView::DoubleClicked |
                               QAbstractItemView::EditKeyPressed |
                               QAbstractItemView::AnyKeyPressed);
    // A view does not take ownership of its model, so the panel is made the parent of all three.
    modelUplata_ = new RecordSetModel(this);
    modelPisama_ = new RecordSetModel(this);
    modelAvansa_ = new RecordSetModel(this);
    grdUplate->setModel(modelUplata_);
    grdPisma->setModel(modelPisama_);
    grdAvansi->setModel(modelAvansa_);
    auto* cmdDodajUplatu = dugmePanela("cmdDodajUplatu", "Dodaj");
    auto* cmdIzmeniUplatu = dugmePanela("cmdIzmeniUplatu", "Izmeni");
    auto* cmdDodajAvans = dugmePanela("cmdDodajAvans", "Dodaj");
    auto* cmdBrisiAvans = dugmePanela("cmdBrisiAvans", "Bri{i");
    auto* l = new QHBoxLayout;
    l->addWidget(panelGrida("frmUplate", "Uplate (izvodi i kompenzacije)", grdUplate,
                            {cmdDodajUplatu, cmdIzmeniUplatu}),
                 1);
    l->addWidget(panelGrida("frmPisma", "Knji`na pisma po ra~unu", grdPisma, {}), 1);
    l->addWidget(panelGrida("frmAvansi", "Avansni ra~uni po ra~unu", grdAvansi,
                            {cmdDodajAvans, cmdBrisiAvans}),
                 1);
    // Index 0 puts the panels above whatever the frame already lays out; a frame without a layout
    // gets a vertical one.
    if (auto* v = qobject_cast<QBoxLayout*>(frmStavke->layout()))
        v->insertLayout(0, l, 1);
    else
        (new QVBoxLayout(frmStavke))->addLayout(l, 1);
    connect(cmdDodajUplatu, &QPushButton::clicked, this,
            [this] { radnja("DodajUplatu", [this] { DodajUplatu(); }); });
    connect(cmdIzmeniUplatu, &QPushButton::clicked, this,
            [this] { radnja("IzmeniUplatu", [this] { IzmeniUplatu(); }); });
    connect(cmdDodajAvans, &QPushButton::clicked, this,
            [this] { radnja("DodajAvans", [this] { DodajAvans(); }); });
    connect(cmdBrisiAvans, &QPushButton::clicked, this,
            [this] { radnja("BrisiAvans", [this] { BrisiAvans(); }); });
    // The typed amount is read at once and carried by value, because the queued call runs later,
    // when the set may have been refilled. With the panel as context, the call is dropped if the
    // panel is destroyed first.
    connect(modelAvansa_, &RecordSetModel::izmenjeno, this, [this](int red, int) {
        RecordSet rs = rsAvansi();
        rs.setBookmark(modelAvansa_->bookmark(red));
        const QVariant iznos = rs.value(strana_.poljeZatvoreno);
        // After the editor has let go of the cell: the grid is rebuilt.
        QMetaObject::invokeMethod(
            this,
            [this, red, iznos] {
                radnja("grdAvansi_AfterColUpdate",
                       [this, red, iznos] { ZatvoriAvans(red, iznos); });
            },
            Qt::QueuedConnection);
    });
}

PanelKnjige::~PanelKnjige() = default;

// Here kljuc and vrednost are names of register fields, holding the invoice's id and its amount;
// the lambda copies them since it outlives this call. The register becomes the panel's parent, so
// the captured pointer stays valid as long as the panel exists. The register must already have its
// frame and its grid model.
PanelKnjige* PanelKnjige::UgradiURegistar(Registar* r, StranaKnjige strana, const QString& kljuc,
                                          const QString& vrednost, std::function<void()> osveziRed,
                                          std::function<void()> posleKretanja) {
    auto* frmStavke = r->findChild<QFrame*>(s("frmStavke"));
    auto* p = new PanelKnjige(
        frmStavke, std::move(strana),
        [r, kljuc, vrednost] {
            RacunPanela racun;
            // Without a current row the invoice is returned as constructed, with no field read
            // from the register.
            if (r->tekuciRed() < 0) return racun;
            racun.id = int(DajBrojPolja(r->vrednost(kljuc)));
            racun.plId = int(DajBrojPolja(r->vrednost(s("Pl_Id"))));
            racun.flId = int(DajBrojPolja(r->vrednost(s("Fl_Id"))));
            racun.vrednost = DajBrojPolja(r->vrednost(vrednost));
            return racun;
        },
        std::move(osveziRed), r);
    frmStavke->hide();
    for (QAction* a : r->findChildren<QAction*>())
        if (a->objectName() == QLatin1String("Stavke"))
            connect(a, &QAction::triggered, r, [r, frmStavke] {
                // The row is noted before the frame is shown or hidden and set again afterwards.
                // The register's own size has not changed, so the resize event is sent by hand,
                // with equal old and new sizes, to make its resize handling run.
                const int red = r->tekuciRed();
                frmStavke->setVisible(frmStavke->isHidden());
                QResizeEvent e(r->size(), r->size());
                QCoreApplication::sendEvent(r, &e);
                if (red >= 0) r->PostaviRed(red);
            });
    // The connection belongs to the grid's present selection model. Giving the grid another model
    // later replaces that selection model, and posleKretanja would no longer be called.
    connect(r->grid()->selectionModel(), &QItemSelectionModel::currentRowChanged, r,
            std::move(posleKretanja));
    return p;
}

// These return the models' own sets by reference, so they follow each refill.
RecordSet& PanelKnjige::rsUplate() { return modelUplata_->recordSet(); }
RecordSet& PanelKnjige::rsPisma() { return modelPisama_->recordSet(); }
RecordSet& PanelKnjige::rsAvansi() { return modelAvansa_->recordSet(); }

// Puts the book's register name beside the name of the action, so handlers pass only their own.
void PanelKnjige::radnja(const char* ime, const std::function<void()>& f) {
    RadnjaKorisnika(strana_.imeRegistra, QLatin1String(ime), f);
}

void PanelKnjige::postavi(QTableView* g, RecordSetModel* m, const RecordSet& rs,
                          const modRs::KoloneGrida& kolone) {
    m->postavi(rs);
    modRs::PostaviKolone(g, kolone);
}

// Turns payment links of different origins into uniform grid rows. A closed input, as after a
// failed read, gives an open set without rows, so the grid still has its fields. The walk is over
// a clone, which leaves the caller's cursor where it was.
RecordSet PanelKnjige::NapuniUplate(const RecordSet& veze) {
    RecordSet u = skupUplataPanela();
    if (!veze.IsOpen()) return u;
    // A field the set lacks and a field that is empty both count as absent.
    const auto ima = [](const RecordSet& r, const char* polje) {
        return r.indeksPolja(QLatin1String(polje)) >= 0 &&
               !DajTekstPolja(r.value(QLatin1String(polje))).isEmpty();
    };
    for (RecordSet l = veze.Clone(); !l.Eof(); l.MoveNext()) {
        QString brDok;
        QVariant datum;
        // The loop does not stop at the first match: if several document numbers are filled, the
        // last one in the order (i), (b), (k) gives both number and date. A link with none keeps
        // both empty.
        for (const auto& [oznaka, broj, dan] : {std::tuple{"(i)", "Ziz_Br_Dok", "Ziz_Datum"},
                                                {"(b)", "Zblg_Br_Dok", "Zblg_Datum"},
                                                {"(k)", "Zkp_Br_Dok", "Zkp_Datum"}})
            if (ima(l, broj)) {
                brDok = QLatin1String(oznaka) + DajTekstPolja(l.value(QLatin1String(broj)));
                datum = l.value(QLatin1String(dan));
            }
        u.AddNew();
        u.setValue(s("Upl_ID"), l.value(s("Upl_Id")));
        u.setValue(s("Siz_ID"), int(DajBrojPolja(l.value(s("Siz_Id")))));
        if (l.indeksPolja(s("Sblg_Id")) >= 0)
            u.setValue(s("Sblg_ID"), int(DajBrojPolja(l.value(s("Sblg_Id")))));
        // The three-character mark counts towards the width, so at most 12 characters of the
        // document number remain: "12" from a statement becomes "(i)12".
        u.setValue(s("Br_Dok"), brDok.left(15));
        u.setValue(s("Datum"), datum);
        u.setValue(s("Upl_Duguje"), l.value(s("Upl_Duguje")));
        u.setValue(s("Upl_Potrazuje"), l.value(s("Upl_Potrazuje")));
        u.Update();
    }
    if (u.RecordCount() > 0) u.MoveFirst();
    return u;
}

// Serves both kinds of book: a zurId above 0 selects the incoming invoice and takes precedence
// over zirId. The choice also decides the names of the two amount fields, so the grid columns have
// to match the book.
RecordSet PanelKnjige::NapuniPisma(int zurId, int zirId) {
    const bool ulazna = zurId > 0;
    const QString duguje = ulazna ? s("Upl_Duguje") : s("Pis_Duguje");
    const QString potrazuje = ulazna ? s("Pis_Potrazuje") : s("Upl_Potrazuje");
    RecordSet rs = RecordSet::napravi({{s("Pis_ID"), AdoTip::adInteger, 4},
                                       {s("Pis_Br_Dok"), AdoTip::adVarWChar, 15},
                                       {s("Pis_Datum"), AdoTip::adDate, 8},
                                       {duguje, AdoTip::adDouble, 8},
                                       {potrazuje, AdoTip::adDouble, 8}});
    // Without an invoice the set is still open, with its fields and no rows.
    if (zurId <= 0 && zirId <= 0) return rs;
    clsPismo p;
    p.IzlistajPoRacunu(sesija().lngKomId, std::max(zurId, 0), ulazna ? 0 : zirId);
    if (!p.rsLista.IsOpen()) return rs;
    const QString iznos = ulazna ? s("Pur_Iznos") : s("Pir_Iznos");
    for (RecordSet l = p.rsLista.Clone(); !l.Eof(); l.MoveNext()) {
        rs.AddNew();
        rs.setValue(s("Pis_ID"), l.value(s("Pis_Id")));
        rs.setValue(s("Pis_Br_Dok"), DajTekstPolja(l.value(s("Pis_Br_Dok"))).left(15));
        rs.setValue(s("Pis_Datum"), l.value(s("Pis_Datum")));
        // The letter's amount goes to one side with its sign kept, and the other side is zero. For
        // an outgoing invoice, -500 gives Pis_Duguje -500 and Upl_Potrazuje 0; for an incoming one
        // the amount goes to Pis_Potrazuje.
        rs.setValue(ulazna ? duguje : potrazuje, 0.0);
        rs.setValue(ulazna ? potrazuje : duguje, l.value(iznos));
        rs.Update();
    }
    if (rs.RecordCount() > 0) rs.MoveFirst();
    return rs;
}

// Refills all three grids for the current invoice. With no invoice the links stay a closed set, so
// the payments grid is emptied and does not keep the previous invoice's rows.
void PanelKnjige::Osvezi() {
    const int id = tekuci_().id;
    RecordSet veze;
    // Only the reading of links is guarded here; after a failure the letters and advances are
    // still loaded.
    try {
        if (id > 0) veze = VezeDokumenta({strana_.kljucVeze, id});
    } catch (const std::exception& e) {
        // Reported; the grid shows no payments.
        modOpsti::PrijaviGresku(e, strana_.imeRegistra, s("NapuniUplate"));
    }
    postavi(grdUplate, modelUplata_, NapuniUplate(veze), strana_.koloneUplata);
    postavi(grdPisma, modelPisama_, strana_.pisma(id), strana_.kolonePisama);
    OsveziAvanse();
}

// Asks for the current invoice itself, because ZatvoriAvans calls it without Osvezi. The closed
// amount is named as the editable field again after each refill.
void PanelKnjige::OsveziAvanse() {
    postavi(grdAvansi, modelAvansa_, strana_.avansi(tekuci_().id), strana_.koloneAvansa);
    modelAvansa_->setIzmenljivaPolja({strana_.poljeZatvoreno});
}

// The buyer is handed over as a property before the form is shown. No result is read back, so the
// grids and the row are refreshed however the form was closed.
void PanelKnjige::DodajUplatu() {
    const RacunPanela r = tekuci_();
    if (r.id <= 0) return;
    std::unique_ptr<QObject> f(modMetod::NapraviFormu(s("F_Pl_Avansne_Uplate")));
    if (!f) return modMetod::MeniNijeDefinisan();
    f->setProperty("lngPlId", r.plId);
    Modalno::PrikaziModalno(f.get());
    Osvezi();
    osveziRed_();
}

void PanelKnjige::IzmeniUplatu() {
    const RacunPanela r = tekuci_();
    const int red = tekuciRedPanela(grdUplate);
    if (r.id <= 0 || red < 0) return;
    RecordSet u = rsUplate();
    // The bookmark leads from the grid's row to its record in the set.
    u.setBookmark(modelUplata_->bookmark(red));
    // A set-off link (and, unless the book allocates them, a cash-desk one) has nothing to
    // allocate: nothing happens.
    const int sizId = u.value(s("Siz_ID")).toInt();
    // The statement item has precedence; a cash-desk item is tried only when Siz_ID is not above 0
    // and the book allows it. A false result leaves the grids and the register row untouched.
    const bool izmena =
        sizId > 0 ? RaspodeliStavkuIzvoda(sizId, r.plId, r.flId)
        : strana_.raspodelaBlagajne
            ? RaspodeliStavkuBlagajne(u.value(s("Sblg_ID")).toInt(),
                                      DajBrojPolja(u.value(s("Upl_Duguje"))),
                                      DajBrojPolja(u.value(s("Upl_Potrazuje"))), r.plId, r.flId)
            : false;
    if (!izmena) return;
    Osvezi();
    osveziRed_();
}

// The selection form and the names of its result properties come from strana_. The results are
// read after the form closes, so the form object must live until then.
void PanelKnjige::DodajAvans() {
    const RacunPanela r = tekuci_();
    if (r.id <= 0) return;
    std::unique_ptr<QObject> f(modMetod::NapraviFormu(strana_.izborAvansa));
    if (!f) return modMetod::MeniNijeDefinisan();
    f->setProperty("lngPlId", r.plId);
    f->setProperty("lngFlId", r.flId);
    Modalno::PrikaziModalno(f.get());
    // A missing property converts to 0, the same as no choice, and nothing is linked.
    const int avans = f->property(strana_.idIzbora.toLatin1().constData()).toInt();
    if (avans > 0) {
        const double vrednost =
            DajBrojPolja(f->property(strana_.vrednostIzbora.toLatin1().constData()));
        // The link never exceeds the smaller of the two amounts: an invoice of 1000 and an advance
        // of 1500 link 1000, while an advance of 400 links 400.
        strana_.povezi(avans, r.id, std::min(r.vrednost, vrednost));
    }
    osveziRed_();
    Osvezi();
}

// Passes the whole advance record, positioned on the chosen row, together with the invoice id, so
// the book itself decides which key to unlink by.
void PanelKnjige::BrisiAvans() {
    const RacunPanela r = tekuci_();
    const int red = tekuciRedPanela(grdAvansi);
    if (r.id <= 0 || red < 0) return;
    RecordSet a = rsAvansi();
    a.setBookmark(modelAvansa_->bookmark(red));
    strana_.razvezi(a, r.id);
    osveziRed_();
    Osvezi();
}

// Runs from the event queue after a cell edit, so the row number is checked against the model as
// it is now. The closing is identified by the record's kljucZatvaranja field, and the amount is
// the one captured at the time of the edit.
void PanelKnjige::ZatvoriAvans(int red, const QVariant& iznos) {
    if (red < 0 || red >= modelAvansa_->rowCount()) return;
    RecordSet a = rsAvansi();
    a.setBookmark(modelAvansa_->bookmark(red));
    strana_.zatvori(a.value(strana_.kljucZatvaranja).toInt(), DajBrojPolja(iznos));
    // The stored amounts, whatever was typed.
    OsveziAvanse();
    osveziRed_();
}

}  // namespace zorel::sales::knjiga
