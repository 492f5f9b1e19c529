// The prints of F_Ur_Knjiga: the print button's menu and the three books it prints.
#include "core/modOpsti.h"
#include "purchasing/knjiga/F_Ur_Knjiga.h"
#include "purchasing/knjiga/StampaKnjigeUR.h"
#include "purchasing/knjiga/rptKPR_Likvi.h"
#include "purchasing/knjiga/rptKnjigaUR.h"
#include "sales/knjiga/IzgledKnjige.h"
#include "sales/pisma/rptKPR.h"
#include "ui/Aplikacija.h"
#include "ui/RecordSetModel.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/StranicaModel.h"
#include "ui/report/modStampa.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include "data/Tekst.h"

namespace zorel {
namespace {

const QString kNaslovStampeUR = s("Knjiga ulaznih ra~una");

// An object missing from the layout is passed over silently, so a wrong name shows only as a text
// absent from the print.
void tekstStampeUR(report::Izvestaj& r, const char* ime, const QString& tekst) {
    if (report::Objekat* o = r.objekat(QLatin1String(ime))) o->tekst = tekst;
}

// The header lines of the two books: the periods and the selection, each hidden when empty.
void razdobljaStampeUR(report::Izvestaj& r, const SelekcijaKnjigeUR& sel, const QString& pdv) {
    using namespace knjigaUlaznih;
    izgledKnjige::postaviRed(r, "secRazdoblje", "txtRazdoblje", RazdobljeDokumenta(sel));
    izgledKnjige::postaviRed(r, "secRazdobljeKnjizenja", "txtRazdobljeKnjizenja",
                             RazdobljeKnjizenja(sel, pdv));
    izgledKnjige::postaviRed(r, "secSelekcija", "txtSelekcija", SelekcijaKnjige(sel));
}

}  // namespace

void F_Ur_Knjiga::meniStampe() {
    QToolBar* traka = findChild<QToolBar*>(s("Toolbar1"));
    QAction* stampa = nullptr;
    // Without the toolbar the loop runs over an empty list, `stampa` stays null and no menu is
    // made.
    for (QAction* a : traka ? traka->actions() : QList<QAction*>())
        if (a->objectName() == QLatin1String("stampa")) stampa = a;
    if (!stampa) return;
    auto* meni = new QMenu(this);
    meni->setObjectName(s("mnuStampaKnjige"));
    postaviPravo(meni, PravoKomande::Stampa);
    // `clan` is the method's name as handed to RadnjaKorisnika and `f` the method that is run; the
    // two must name the same one in each row.
    const struct {
        const char *ime, *tekst, *clan;
        void (F_Ur_Knjiga::*f)();
    } stavke[] = {
        {"tlbLikvi", "1. KPR - za likvidaturu", "StampajListuZaLikvidaturu",
         &F_Ur_Knjiga::StampajListuZaLikvidaturu},
        {"tlbStandard", "2. KPR za poreski obracun", "StampajKnjiguZaPoreskiObracun",
         &F_Ur_Knjiga::StampajKnjiguZaPoreskiObracun},
        {"tlbProsireno", "3. KPR - za poreski obracun - po privrednom savetniku",
         "StampajKnjiguPrimljenihRacuna", &F_Ur_Knjiga::StampajKnjiguPrimljenihRacuna},
    };
    // The lambda copies `clan` and `f`, because the table is gone when the menu is used. The name
    // stays valid since it is a string literal.
    for (const auto& st : stavke)
        stavkaMenija(meni, st.ime, st.tekst, [this, clan = st.clan, f = st.f] {
            RadnjaKorisnika(opis().ime, QLatin1String(clan), [this, f] { (this->*f)(); });
        });
    stampa->setMenu(meni);
    // The arrow beside the button opens the menu, while a click on the button itself still
    // triggers the action connected below.
    if (auto* b = qobject_cast<QToolButton*>(traka->widgetForAction(stampa)))
        b->setPopupMode(QToolButton::MenuButtonPopup);
    connect(stampa, &QAction::triggered, this, [this] { Komanda(s("Stampa")); });
}

// Printing without a choice from the menu gives its first item.
void F_Ur_Knjiga::Stampaj() { StampajListuZaLikvidaturu(); }

// The common frame: nothing for an empty list; the lower panel still while the print is made
// and viewed; the list back on its first row.
void F_Ur_Knjiga::stampajKnjigu(const std::function<void()>& stampa) {
    // Left before blnSpreman is touched, so there is nothing to restore.
    if (brojRedova() == 0) return;
    blnSpreman = false;
    stampa();
    // Raised before the move to the first row, so that the lower panel follows it.
    blnSpreman = true;
    Prvi();
}

// The list read again with its selection, in the sort order it had.
void F_Ur_Knjiga::ucitajUPoretku() {
    // The order is taken before the reload, which may replace the recordset and its sort with it.
    const QString poredak = rsZ().Sort();
    OsveziListu();
    // Lowered after the reload, whatever state that leaves the flag in, so the panel stays still
    // for the rest of the print. It is not raised here: the method relies on running inside
    // stampajKnjigu, which does that.
    blnSpreman = false;
    if (!poredak.isEmpty() && rsZ().IsOpen()) {
        rsZ().setSort(poredak);
        // The sort is set on the recordset behind the grid, so the model has to be told to show
        // it.
        model()->osvezi();
    }
}

void F_Ur_Knjiga::StampajListuZaLikvidaturu() {
    // Prints the rows as they stand in the grid, with no reload, unlike the two tax books.
    stampajKnjigu([this] {
        report::Izvestaj r = rptKPR_Likvi::napravi();
        tekstStampeUR(r, "txtNaslov", kNaslovStampeUR);
        tekstStampeUR(r, "txtInostrani", knjigaUlaznih::SerijaKnjige(sel.blnInostrani));
        izgledKnjige::postaviRed(r, "secSelekcija", "txtSelekcija",
                                 knjigaUlaznih::SelekcijaLikvidature(sel));
        Izv_Opsti::PrikaziIzvestaj(
            r.slozi(knjigaUlaznih::ZaLikvidaturu(modRs::PrikazaniRedovi(grid()), sel.blnInostrani)),
            modStampa::TrenutniStampac());
    });
}

void F_Ur_Knjiga::StampajKnjiguZaPoreskiObracun() {
    stampajKnjigu([this] {
        // Must precede the report's rows, which are taken from the grid further down.
        ucitajUPoretku();
        report::Izvestaj r = rptKnjigaUR::napravi();
        tekstStampeUR(r, "txtNaslov", kNaslovStampeUR);
        tekstStampeUR(r, "txtInostrani", knjigaUlaznih::SerijaKnjige(sel.blnInostrani));
        razdobljaStampeUR(r, sel, s("Datum PDV-a - "));
        Izv_Opsti::PrikaziIzvestaj(
            r.slozi(knjigaUlaznih::ZaKnjiguUR(modRs::PrikazaniRedovi(grid()))),
            modStampa::TrenutniStampac());
    });
}

void F_Ur_Knjiga::StampajKnjiguPrimljenihRacuna() {
    stampajKnjigu([this] {
        // The rate and VAT-kind filters go for good; the computed-VAT filter stays.
        sel.lngPorId = 0;
        sel.strPDV.clear();
        sel.strPDVIznos.clear();
        sel.strOdbitniPDV.clear();
        // Comes after the filters are cleared, so the list returns with the rows they had kept
        // out. The header lines and the costs below are made from the same reduced selection.
        ucitajUPoretku();
        report::Izvestaj r = rptKPR::napravi();
        tekstStampeUR(r, "txtNaslov", s("Knjiga primljenih ra~una"));
        tekstStampeUR(r, "txtInostrani", knjigaUlaznih::SerijaKnjige(sel.blnInostrani));
        // Asked for the foreign series only; the domestic one always keeps its unpaid invoices.
        // For the foreign one, an answer other than Yes leaves them out.
        const bool bezNeplacenih =
            sel.blnInostrani &&
            modOpsti::PrikaziPoruku(3, 3, s("Knjiga UR"),
                                    s("@elite li da vidite i nepla}ene ra~une? ")) !=
                modOpsti::IzlazDa;
        razdobljaStampeUR(r, sel, s("Datum PDV-A - "));
        const RecordSet redovi =
            knjigaUlaznih::ZaKPR(modRs::PrikazaniRedovi(grid()), sel.blnInostrani, bezNeplacenih,
                                 knjigaUlaznih::TroskoviZaKPR(sel));
        Izv_Opsti::PrikaziIzvestaj(r.slozi(redovi), modStampa::TrenutniStampac());
    });
}

}  // namespace zorel
