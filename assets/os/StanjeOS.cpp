/*
 * Words a selection of fixed assets for the prints and gives the state screens their common
 * selection, menu and keys. The two print functions only read an IzborOS and look up names by id,
 * so they need no screen. The screen keeps its selection in `izbor`: the dialog is filled from it
 * and writes back only when confirmed, after which the derived screen's Osvezi() reads the rows.
 * The toolbar, the menu and the keys lead to the same few methods.
 */
#include "assets/os/StanjeOS.h"

#include "assets/os/F_OS_Sel.h"
#include "assets/sifarnici/Sifarnici.h"
#include "core/Modalno.h"
#include "core/modStandardneFunkcije.h"
#include "data/modFont.h"
#include "masterdata/organizacija/clsOJ.h"
#include "masterdata/sifarnici/clsSifarnik.h"
#include "ui/izvoz/modExcel.h"
#include "ui/report/modStampa.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace zorel {

#define S QStringLiteral

namespace stanjeOS {
namespace {

using modStandardneFunkcije::DajTekstPolja;

// A field of the code list's row `id`; empty when there is none.
QString poljeSifarnika(const sifarnici::Sifarnik& sifarnik, int id, const QString& polje) {
    // The row is looked up afresh at each call and judged by the record set, not by what Vidi()
    // returns.
    clsSifarnik c(sifarnik);
    c.Vidi(id);
    if (!c.rsJedno.IsOpen() || c.rsJedno.Eof()) return QString();
    return DajTekstPolja(c.rsJedno.value(polje));
}

// The unit's code and name; empty texts when there is none.
std::pair<QString, QString> jedinica(int ojId) {
    clsOJ oj;
    // The order of the tests matters: the record set is looked at only after Vidi() has succeeded.
    if (!oj.Vidi(ojId) || !oj.rsJedan.IsOpen() || oj.rsJedan.Eof()) return {};
    return {DajTekstPolja(oj.rsJedan.value(S("Oj_Sifra"))),
            DajTekstPolja(oj.rsJedan.value(S("Oj_Naziv")))};
}

QString dan(const QDateTime& d) { return d.toString(S("dd.MM.yyyy")); }

}  // namespace

// `red` appends one row and raises the number first, so the lines run without gaps whichever are
// left out: with only a category and a period set they are 1 and 2.
RecordSet LinijeIzbora(const IzborOS& i, bool saOJ, const QString& labelaPerioda) {
    RecordSet rs = modStampa::NoviRsLabele();
    int rbr = 0;
    const auto red = [&](const QString& labela, const QString& tekst) {
        rs.AddNew();
        rs.setValue(S("Rbr"), ++rbr);
        rs.setValue(S("Labela"), labela);
        // Only the text goes through uYu; the label is stored as passed.
        rs.setValue(S("Tekst"), ledger::izvestaji::uYu(tekst));
        rs.Update();
    };
    if (i.blnDo5god) red(S("OS:"), S("Sitan inventar do 5 god."));
    if (i.lngAmgrId >= 1)
        red(S("Amortizaciona grupa:"),
            poljeSifarnika(assets::kAmortizacioneGrupe, i.lngAmgrId, S("Amgr_Naziv")));
    if (i.lngKaosId > 0)
        red(S("Kategorija:"), poljeSifarnika(assets::kKategorijeOS, i.lngKaosId, S("Kos_NAZIV")));
    if (saOJ && i.lngOjId > 0) red(S("OJ:"), jedinica(i.lngOjId).second);
    if (i.dtDatumNabavkeOd.isValid() || i.dtDatumNabavkeDo.isValid()) {
        QString period;
        // With both dates the text is " Od: 01.01.2020  Do: 31.12.2020"; trimming takes only the
        // outer space, so a lone upper date reads "Do: 31.12.2020".
        if (i.dtDatumNabavkeOd.isValid()) period += S(" Od: ") + dan(i.dtDatumNabavkeOd);
        if (i.dtDatumNabavkeDo.isValid()) period += S("  Do: ") + dan(i.dtDatumNabavkeDo);
        red(labelaPerioda, period.trimmed());
    }
    // Adding leaves the last row current, and a reader starts from the first; an empty set has no
    // row to move to.
    if (rs.RecordCount() > 0) rs.MoveFirst();
    return rs;
}

rptOSStanje::Postavke PostavkeStampe(const IzborOS& i, bool saOJ, const QString& prefiksStatusa) {
    using ledger::izvestaji::uYu;
    // Fields whose condition is not met keep the defaults of Postavke.
    rptOSStanje::Postavke p;
    p.firma = ledger::izvestaji::DajPodatkeFirme();
    if (i.blnDo5god) p.naslovDodatak = S(" - sitan inv. do 5 god.");
    if (i.dtDatumNabavkeOd.isValid() || i.dtDatumNabavkeDo.isValid()) {
        p.datumNabavke = S("Za datum nabavke ");
        if (i.dtDatumNabavkeOd.isValid()) p.datumNabavke += S(" od: ") + dan(i.dtDatumNabavkeOd);
        if (i.dtDatumNabavkeDo.isValid()) p.datumNabavke += S(" do: ") + dan(i.dtDatumNabavkeDo);
    }
    if (saOJ && i.lngOjId > 0) {
        const auto [sifra, naziv] = jedinica(i.lngOjId);
        p.oj = uYu(sifra) + S(" ") + uYu(naziv);
    }
    // An empty prefix switches the status off before the code list is read, so a screen without
    // that line costs no look-up.
    if (!prefiksStatusa.isEmpty() && i.lngStosId > 0)
        p.status =
            prefiksStatusa + uYu(poljeSifarnika(assets::kStatusOS, i.lngStosId, S("Stos_Naziv")));
    return p;
}

}  // namespace stanjeOS

RegistarStanjaOS::RegistarStanjaOS(Opis opis, QWidget* parent) : Registar(std::move(opis), parent) {
    // Set before the first dialog, which is preset from `izbor` and so opens with this status.
    izbor.lngStosId = 1;
    // "Selekcija" needs no right; the buttons without a command keep theirs.
    for (QAction* a : findChildren<QAction*>()) {
        const QString k = a->objectName();
        if (k == QLatin1String("Selekcija")) {
            // The right is lifted both on the action and in izvrsi(), the same way F10 runs it.
            postaviPravo(a, PravoKomande::Slobodno);
            connect(a, &QAction::triggered, this, [this] {
                izvrsi(PravoKomande::Slobodno, S("Selekcija"), [this] { Selekcija(); });
            });
        } else if (QStringList{S("Dodaj"), S("Izmeni"), S("Brisi"), S("Vidi"), S("Sort"),
                               S("Trazi")}
                       .contains(k)) {
            // Cuts the connections whose receiver is this screen: the button stays on the toolbar,
            // but its click no longer reaches the register's handler.
            a->disconnect(this);
        }
    }
    meniOS_ = meniNaTraci("mnuOS", "OS..");
    stavkaMenija(
        meniOS_, "mnuExcel", "U Excel", [this] { UExcel(); }, PravoKomande::Slobodno);
    // No handler is passed, so the entry is only shown.
    stavkaMenija(meniOS_, "mnuWord", "U Word");
    stavkaMenija(meniOS_, "mnuStampa", "Stampa", "Stampa");
    stavkaMenija(
        meniOS_, "mnuIzlaz1", "Izlaz", [this] { close(); }, PravoKomande::Slobodno);
    izlazNaTraci();
}

// Each field is copied in and, after confirmation, copied out, so a new selection criterion needs
// a line in both blocks. `dtDo` is in neither and keeps its value. Cancelling returns before the
// first assignment, leaving `izbor` and `izabrano_` untouched.
bool RegistarStanjaOS::IzaberiStanje() {
    F_OS_Sel sel(this);
    sel.lngAmgrId = izbor.lngAmgrId;
    sel.lngAmpgrId = izbor.lngAmpgrId;
    sel.lngKaosId = izbor.lngKaosId;
    sel.lngStosId = izbor.lngStosId;
    sel.lngLosId = izbor.lngLosId;
    sel.lngOjId = izbor.lngOjId;
    sel.dtOd = izbor.dtDatumNabavkeOd;
    sel.dtDo = izbor.dtDatumNabavkeDo;
    sel.blnDo5god = izbor.blnDo5god;
    Modalno::PrikaziModalno(&sel);
    if (!sel.blnSelektovati) return false;
    izbor.lngAmgrId = sel.lngAmgrId;
    izbor.lngAmpgrId = sel.lngAmpgrId;
    izbor.lngKaosId = sel.lngKaosId;
    izbor.lngStosId = sel.lngStosId;
    izbor.lngLosId = sel.lngLosId;
    izbor.lngOjId = sel.lngOjId;
    izbor.dtDatumNabavkeOd = sel.dtOd;
    izbor.dtDatumNabavkeDo = sel.dtDo;
    izbor.blnDo5god = sel.blnDo5god;
    izabrano_ = true;
    return true;
}

void RegistarStanjaOS::Selekcija() {
    // The dialog comes first in the condition, so it is shown even when nothing is loaded yet; the
    // confirmed selection is then kept without reading the list.
    if (IzaberiStanje() && ucitan()) Osvezi();
}

// The menu is created and returned even when there is no "Stampa" action, so the caller can fill
// it without a test; it is then attached to nothing.
QMenu* RegistarStanjaOS::meniStampe(const char* ime) {
    auto* a = findChild<QAction*>(S("Stampa"));
    auto* meni = new QMenu(this);
    meni->setObjectName(QLatin1String(ime));
    postaviPravo(meni, PravoKomande::Stampa);
    if (!a) return meni;
    a->setMenu(meni);
    // The split button belongs to the toolbar's widget, not to the action, hence the look-up; the
    // cast gives null when the action has no tool button there.
    if (auto* b =
            qobject_cast<QToolButton*>(findChild<QToolBar*>(S("Toolbar1"))->widgetForAction(a)))
        b->setPopupMode(QToolButton::MenuButtonPopup);
    return meni;
}

void RegistarStanjaOS::UExcel() {
    // With no rows nothing is exported. Otherwise the rows and columns come from the grid, so a
    // filter narrows the export too, and the description lines are passed as a new set with none
    // added.
    if (brojRedova() == 0) return;
    modExcel::IzveziListu(modRs::PrikazaniRedovi(grid()), modRs::Kolone(grid()),
                          modFont::WinUUnicode(modFont::YuUWin(opis().naslov)),
                          modStampa::NoviRsLabele());
}

void RegistarStanjaOS::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_F10:
            izvrsi(PravoKomande::Slobodno, S("Selekcija"), [this] { Selekcija(); });
            return e->accept();
        // Accepting these keys here keeps them from the register's own handler; the keys not
        // listed, such as Esc and F11, still go to it.
        case Qt::Key_F5:
        case Qt::Key_F6:
        case Qt::Key_F7:
        case Qt::Key_F8:
        case Qt::Key_F9:
        case Qt::Key_F12:
            return e->accept();
        default:
            Registar::keyPressEvent(e);
    }
}

#undef S

}  // namespace zorel
