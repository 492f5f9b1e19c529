/*
 * Describes the grid to the Registar base, then feeds it rows through clsPazar and print labels
 * through knjigaPazara. The first Show runs Selekcija, which asks for a location and a period and
 * only then stores them in lngZlgId, strLager, dtOd and dtDo. Lista and Labele both work from that
 * stored selection, so it has to be complete before Ucitaj runs. Until a location is stored, Lista
 * hands back an empty record set.
 */
#include "retail/pazari/Pre_Pazari_Rekapitulacija.h"

#include "core/Modalno.h"
#include "core/Sat.h"
#include "data/Tekst.h"
#include "retail/pazari/F_Pazar_Det.h"
#include "retail/pazari/KnjigaPazara.h"
#include "retail/pazari/clsPazar.h"
#include "stock/lokacije/F_Zlg_Izbor.h"
#include "ui/dijalozi/Izbori.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace zorel {
namespace {

const QString kNaslovRekapitulacije = QStringLiteral("Dnevni pazari - rekapitulacija");
const QString kIznosRekapitulacije = QStringLiteral("##,##0.00");

// The amount columns share one width, alignment and format through iznos. The names in sume repeat
// the fields of those eleven columns, so a further amount column that is to be totalled has to be
// entered in both places.
Registar::Opis opisRekapitulacije() {
    const auto iznos = [](const char* p, const char* n) {
        return modRs::KolonaGrida{
            s(p), s(n), 1100, true, modRs::Poravnanje::Desno, kIznosRekapitulacije};
    };
    return {
        .ime = s("Pre_Pazari_Rekapitulacija"),
        .naslov = kNaslovRekapitulacije,
        .kolone = {{s("Datum"), s("Datum"), 1000, true, modRs::Poravnanje::Opste, s("dd.mm.yyyy")},
                   iznos("Iznos", "Iznos"),
                   iznos("Reprezentacija", "Reprezentacija"),
                   iznos("Povrat", "Povrat"),
                   iznos("Fiskalni_Racun", "Fiskalni ra~un"),
                   iznos("Storno", "Storno"),
                   iznos("Virman", "Virman"),
                   iznos("Cek", "^ek"),
                   iznos("Kartica", "Kartica"),
                   iznos("Gotovina", "Gotovina"),
                   iznos("Porez_18", "Porez 18%"),
                   iznos("Porez_8", "Porez 8%")},
        // The rows have no such field: the box takes no text, so it filters nothing.
        .filteri = {s("Paz_Napomena")},
        .sume = s("Iznos,Reprezentacija,Povrat,Fiskalni_Racun,Storno,Virman,Cek,Kartica,"
                  "Gotovina,Porez_18,Porez_8"),
        .dugmad = {s("Dodaj"), s("Izmeni"), s("Brisi"), s("Vidi"), s("Sort"), s("Selekcija"),
                   s("Filter"), s("Trazi"), s("Stavke"), s("Sum"), s("Stampa"), s("Prvi"),
                   s("Prethodni"), s("Sledeci"), s("Zadnji")},
        .izborKolona = false};
}

}  // namespace

Pre_Pazari_Rekapitulacija::Pre_Pazari_Rekapitulacija(QWidget* parent)
    : Registar(opisRekapitulacije(), parent) {
    // The current year is the period until a selection replaces it, so Labele has valid dates even
    // if the first selection is cancelled.
    const int g = Sat::danas().year();
    dtOd = QDate(g, 1, 1);
    dtDo = QDate(g, 12, 31);
    QMenu* m = meniNaTraci("mnuPazari", "Pazari..");
    stavkaMenija(m, "mnuNova", "Nova", "Dodaj");
    stavkaMenija(m, "mnuIzmena", "Izmena ", "Izmeni");
    stavkaMenija(m, "mnuBrisanje", "Brisanje", "Brisi");
    stavkaMenija(m, "mnuDodajStavku", "Dodaj stavku");
    stavkaMenija(m, "mnuBrisiStavku", "Brisi stavku");
    stavkaMenija(m, "mnuStampa", "Stampa");
    stavkaMenija(m, "mnuListeDnevnihPazara", "Liste dnevnih pazara");
    stavkaMenija(
        m, "mnuIzlaz1", "Izlaz", [this] { close(); }, PravoKomande::Slobodno);
    izlazNaTraci();
    panelStatusa("Panel2");
    if (QLineEdit* e = txtFilter(0)) e->setReadOnly(true);
    // Toolbar1 must exist once the base constructor returns, because the loop uses the pointer
    // directly. Its actions are matched by object name.
    auto* traka = findChild<QToolBar*>(s("Toolbar1"));
    for (QAction* a : traka->actions()) {
        if (a->objectName() == QLatin1String("Selekcija"))
            connect(a, &QAction::triggered, this, &Pre_Pazari_Rekapitulacija::Selekcija);
        if (a->objectName() != QLatin1String("Stampa")) continue;
        // The form is the parent because QAction::setMenu does not take ownership of the menu.
        auto* meni = new QMenu(this);
        postaviPravo(meni, PravoKomande::Stampa);
        stavkaMenija(meni, "tlbLista", "1. Lista", "Stampa");
        a->setMenu(meni);
        // With MenuButtonPopup the button itself still triggers the action; only its arrow opens
        // the menu.
        if (auto* b = qobject_cast<QToolButton*>(traka->widgetForAction(a)))
            b->setPopupMode(QToolButton::MenuButtonPopup);
    }
}

void Pre_Pazari_Rekapitulacija::Show() {
    if (!otvoren_) {
        // Set before the dialogs run, so a further Show takes the plain path below, and a
        // cancelled first selection is not asked for again.
        otvoren_ = true;
        Registar::Show();
        setWindowTitle(kNaslovRekapitulacije);
        Selekcija();
        return;
    }
    Registar::Show();
}

void Pre_Pazari_Rekapitulacija::Selekcija() {
    F_Zlg_Izbor izbor(this);
    Modalno::PrikaziModalno(&izbor);
    if (!izbor.blnIzbor || izbor.Zlg_Id <= 0) return;
    // Held in locals until the period is confirmed too: cancelling the second dialog leaves the
    // earlier location and period untouched.
    const int zlgId = izbor.Zlg_Id;
    const QString lager = izbor.Zlg_Naziv;
    izbori::Dana& d = izbori::dana();
    d.strTip = s("11");
    d.dtOd = QDate(Sat::danas().year(), 1, 1).startOfDay();
    d.dtDo = QDate(Sat::danas().year(), 12, 31).startOfDay();
    // The choices object is held by reference and outlives this call, so a true left from an
    // earlier use would otherwise pass for a confirmation.
    d.blnIzbor = false;
    izbori::Prikazi(d);
    if (!d.blnIzbor) return;
    lngZlgId = zlgId;
    strLager = lager;
    dtOd = d.dtOd.date();
    dtDo = d.dtDo.date();
    if (auto* p = findChild<QLabel*>(s("Panel2"))) p->setText(strLager);
    Ucitaj();
}

RecordSet Pre_Pazari_Rekapitulacija::Lista() {
    if (lngZlgId <= 0) return RecordSet();
    clsPazar p;
    p.NapuniListuZaRekapitulaciju(lngZlgId, dtOd, dtDo);
    // NapuniListuZaRekapitulaciju reports its own failure and does not throw, so the code here
    // goes on with whatever list the object holds.
    if (p.rsLista.IsOpen()) p.rsLista.setSort(s("Datum"));
    return p.rsLista;
}

RecordSet Pre_Pazari_Rekapitulacija::Labele() {
    knjigaPazara::Selekcija sel;
    sel.zlgId = lngZlgId;
    sel.strZlg = strLager;
    sel.dtOd = dtOd.startOfDay();
    // The end bound is the midnight that begins the last day, e.g. 31 December 00:00, not the end
    // of that day.
    sel.dtDo = dtDo.startOfDay();
    return knjigaPazara::Labele(sel);
}

void Pre_Pazari_Rekapitulacija::Dodaj() { F_Pazar_Det::Prikazi(2, 0, lngZlgId, this); }

void Pre_Pazari_Rekapitulacija::Stampaj() {
    if (brojRedova() == 0) return;
    Registar::Stampaj();
    Zadnji();
}

void Pre_Pazari_Rekapitulacija::FilterSakriven() {
    // Only the days whose total is above 0 stay until the next load.
    for (int i = brojRedova() - 1; i >= 0; --i) {
        // vrednost and UkloniRed take no index, so the row is made current first. Going from the
        // last row down, a removal shifts only rows already visited: with totals 500, 0 and -20,
        // rows 2 and 1 go and row 0 stays.
        PostaviRed(i);
        // An empty total converts to 0 and is removed as well.
        if (!(vrednost(s("Iznos")).toDouble() > 0)) UkloniRed();
    }
    if (brojRedova() > 0) Prvi();
}

void Pre_Pazari_Rekapitulacija::keyPressEvent(QKeyEvent* e) {
    // F10 ends here and does not reach the base's key handling.
    if (e->key() == Qt::Key_F10) return Selekcija();
    Registar::keyPressEvent(e);
}

}  // namespace zorel
