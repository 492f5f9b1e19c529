// The prints of the advance book.
#include "core/modStandardneFunkcije.h"
#include "sales/avansi/F_Ir_Avansi.h"
#include "sales/avansi/StampaKnjigeAvansa.h"
#include "sales/avansi/clsZirAvansi.h"
#include "sales/knjiga/rptKnjigaIR.h"
#include "sales/pisma/rptKIR.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/modRs.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/StranicaModel.h"
#include "ui/report/modStampa.h"

#include <QAction>
#include <QMenu>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>

namespace zorel {
namespace {

#define S QStringLiteral
const QString kNaslovKnjige = S("Knjiga izlaznih avansnih ra~una");

// Sets the text of a named report object; a name the report lacks is passed over, so a layout
// without that object still prints.
void tekstIrAvansiStampa(report::Izvestaj& r, const char* ime, const QString& t) {
    if (report::Objekat* o = r.objekat(QLatin1String(ime))) o->tekst = t;
}

}  // namespace

// Gives the toolbar's print action a menu of three prints. Toolbar1 must already be built when
// this runs, since its actions are walked straight away.
void F_Ir_Avansi::napraviStampu() {
    auto* traka = findChild<QToolBar*>(S("Toolbar1"));
    for (QAction* a : traka->actions()) {
        if (a->objectName() != QLatin1String("stampa")) continue;
        auto* meni = new QMenu(this);
        stavkaMenija(meni, "tlbLista", "1. Lista",
                     [this] { radnja("StampaListe", [this] { StampaListe(); }); });
        stavkaMenija(meni, "tlbKIR", "2. Po privrednom savetniku",
                     [this] { radnja("StampaKIR", [this] { StampaKIR(); }); });
        stavkaMenija(meni, "tlbPojedinacno", "3. Pojedinacno sa zatvaranjima",
                     [this] { radnja("StampaPojedinacno", [this] { StampaPojedinacno(); }); });
        a->setMenu(meni);
        // With MenuButtonPopup the arrow opens the menu, while a click on the button itself
        // triggers the action and so runs the "Stampa" command connected below.
        if (auto* b = qobject_cast<QToolButton*>(traka->widgetForAction(a)))
            b->setPopupMode(QToolButton::MenuButtonPopup);
        connect(a, &QAction::triggered, this, [this] { Komanda(S("Stampa")); });
    }
}

void F_Ir_Avansi::Stampaj() {
    // Leaving before blnSpremno is switched off means an empty list changes nothing in the
    // register's state.
    if (brojRedova() == 0) return;
    // Off while the rows are gathered and printed. It has to be on again before Prvi(), so that
    // the move to the first row is made with the register ready.
    blnSpremno = false;
    report::Izvestaj r = rptKnjigaIR::napravi();
    tekstIrAvansiStampa(r, "txtNaslov", kNaslovKnjige);
    tekstIrAvansiStampa(r, "txtInostrani",
                        sel.blnInostrani ? S("Inostrani ra~uni") : S("Dooma}i ra~uni"));
    tekstIrAvansiStampa(r, "txtRazdoblje", knjigaAvansa::Razdoblje(sel.dtOd, sel.dtDo));
    // The rows as shown: the list's sort and text filter.
    Izv_Opsti::PrikaziIzvestaj(r.slozi(knjigaAvansa::ZaKnjiguIR(modRs::PrikazaniRedovi(grid()))),
                               modStampa::TrenutniStampac());
    blnSpremno = true;
    Prvi();
}

void F_Ir_Avansi::StampaListe() {
    blnSpremno = false;
    // Takes the rows as the grid shows them, like Stampaj, but prints them with the grid's own
    // columns instead of a fixed report. The names in p.sume must be column names of these rows.
    RecordSet rs = modRs::PrikazaniRedovi(grid());
    modStampa::ParametriListe p;
    p.naslov = S("Lista avansnih izlaznih ra~una");
    p.labele = knjigaAvansa::LabeleRazdoblja(sel.dtOd, sel.dtDo);
    p.sume = S("Zia_Vrednost,Zia_Porez,Zia_Placeno,Zia_Razlika,Zatvoreno");
    modStampa::StampajListu(rs, modRs::Kolone(grid()), p);
    blnSpremno = true;
    Prvi();
}

void F_Ir_Avansi::StampaKIR() {
    if (brojRedova() == 0) return;
    blnSpremno = false;
    // Every advance of the selection, whatever the text filter shows, in the list's order.
    knjigaAvansa::Prihodi prihodi;
    // Lista fills prihodi along with the rows and ZaKIR needs both, so the two calls must share
    // the same object and keep this order.
    RecordSet lista = knjigaAvansa::Lista(sel, &prihodi);
    // The fresh read does not know the order chosen in the grid, so the sort is copied from the
    // displayed set.
    lista.setSort(rsZ().Sort());
    const knjigaAvansa::KIR kir = knjigaAvansa::ZaKIR(lista, sel.blnInostrani, &prihodi);
    report::Izvestaj r = rptKIR::napravi();
    tekstIrAvansiStampa(r, "txtNaslov", kNaslovKnjige);
    tekstIrAvansiStampa(r, "txtInostrani", QString());
    tekstIrAvansiStampa(r, "txtRazdoblje", knjigaAvansa::Razdoblje(sel.dtOd, sel.dtDo));
    // The rates and the rows come from the same ZaKIR result; the rates go into the report before
    // slozi lays out the rows.
    rptKIR::PostaviStope(r, kir.stope);
    Izv_Opsti::PrikaziIzvestaj(r.slozi(kir.redovi), modStampa::TrenutniStampac());
    blnSpremno = true;
    Prvi();
}

void F_Ir_Avansi::StampaPojedinacno() {
    if (tekuciRed() < 0) return;
    clsZirAvansi a;
    // The object supplies the note and the document number; the values of the header block come
    // from the grid's current row.
    a.PostaviSvojstva(tekuciId());
    // The current row alone, as the header block of the print.
    RecordSet zaglavlje = knjigaAvansa::NoviSkup();
    zaglavlje.AddNew();
    // Copies by field name, not by position, so the order of the columns in the register's set
    // does not matter.
    for (int i = 0; i < zaglavlje.FieldCount(); ++i)
        zaglavlje.setValue(i, vrednost(zaglavlje.definicija(i).ime));
    zaglavlje.Update();
    zaglavlje.MoveFirst();
    // The print converts the note to its letters itself.
    QString napomena = a.strNapomena;
    // Only the line breaks are removed, with nothing put in their place: "a", a break and "b"
    // print as "ab".
    napomena.remove(QLatin1Char('\n'));
    RecordSet racuni = rsRacuni();
    modRs::KoloneGrida kolone;
    // Hidden columns of the advance are left out of the header block, while the invoices below are
    // given with the full column list of grdRacuni.
    for (const modRs::KolonaGrida& kol : modRs::Kolone(grid()))
        if (kol.vidljiva) kolone.push_back(kol);
    modStampa::NapuniLabeleFiltera(zaglavlje, racuni, kolone, modRs::Kolone(grdRacuni),
                                   S("Avansni izlazni ra~un br. ") + a.strBrdok, QString(),
                                   QString(), true, napomena, S("x"), S("x"), false, S("x"), 2,
                                   true, S("x"));
    // The row and the panels are read again after the print, which has worked with the register's
    // own invoice set.
    OsveziTekuciRed();
    OsveziPanele();
}

}  // namespace zorel

#undef S
