/*
 * Edits the four criteria of a selection. uKontrole writes the ids and their names into the
 * labels, the buttons change the labels alone, and izKontrola copies the ids back to the public
 * fields, so until then the labels hold the working state. The static name functions serve both
 * the labels and OpisSelekcije, which builds the lines for print and export. They create their own
 * data objects and need no open dialog.
 */
#include "masterdata/partneri/F_Pl_Sel.h"

#include "core/Modalno.h"
#include "core/modMetod.h"
#include "core/modStandardneFunkcije.h"
#include "data/modFont.h"
#include "masterdata/mesta/clsMesta.h"
#include "masterdata/partneri/F_PL_Izbor_PodVrste.h"
#include "masterdata/partneri/F_PL_Izbor_Vrste.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"
#include "masterdata/sifarnici/F_Sifarnik_Izbor.h"
#include "masterdata/sifarnici/Sifarnici.h"
#include "masterdata/sifarnici/Sifarnik.h"
#include "ui/forma/PoljaSelekcije.h"
#include "ui/report/modStampa.h"

#include <QLabel>
#include <QPushButton>
#include <memory>

namespace zorel {
namespace {

using modStandardneFunkcije::DajTekstPolja;

using namespace PoljaSelekcije;

// A criterion whose row is not there is shown as not chosen.
void prikazi(QLabel* l, int id, const QString& naziv) {
    // An id 8 whose row is gone is stored as 0, so taking the dialog's values then drops that
    // criterion.
    postavi(l, naziv.isEmpty() ? 0 : id, naziv);
}

// The name column of the row whose key equals the id; empty when none.
QString naziv(const RecordSet& rs, const char* kljuc, const char* polje, int id) {
    if (!rs.IsOpen() || id <= 0) return QString();
    // The search runs on a clone to leave the current row of the caller's record set where it is.
    RecordSet c = rs.Clone();
    for (c.MoveFirst(); !c.Eof(); c.MoveNext())
        if (c.value(QLatin1String(kljuc)).toInt() == id)
            return DajTekstPolja(c.value(QLatin1String(polje)));
    return QString();
}

// "Poni{ti uslov" clears the four criteria and leaves the dialog open.
zorel::OpisSelekcije opisPlSel() {
    zorel::OpisSelekcije o{"F_Pl_Sel"};
    o.osveziSve = true;
    o.natpisSve = modFont::ZaPrikaz(QStringLiteral("Poni{ti uslov"));
    o.sveSelektuje = false;
    o.okvir = "Frame1";
    o.okvirDugmadi = "Frame2";
    // The label names are keys: the constructor finds the labels by them and izKontrola reads the
    // ids by them, so a rename has to be made in all three places.
    o.polja = {
        vezaSelekcije("lblVpl", "cmdVpl", QStringLiteral("Vrsta pravnog lica:"), {},
                      klikDijaloga(&F_Pl_Sel::cmdVpl_Click)),
        vezaSelekcije("lblVpr", "cmdVpr", QString::fromUtf8("Vrsta preduzeća:"), {},
                      klikDijaloga(&F_Pl_Sel::cmdVpr_Click)),
        vezaSelekcije("lblTpl", "cmdTpl", QString::fromUtf8("Tip preduzeća:"), {},
                      klikDijaloga(&F_Pl_Sel::cmdTpl_Click)),
        vezaSelekcije("lblMesto", "cmdMesto", QStringLiteral("Mesto:"), {},
                      klikDijaloga(&F_Pl_Sel::cmdMesto_Click)),
    };
    return o;
}

}  // namespace

F_Pl_Sel::F_Pl_Sel(QWidget* parent) : OkvirSelekcije(opisPlSel(), parent) {
    lblVpl = veza("lblVpl")->natpis();
    lblVpr = veza("lblVpr")->natpis();
    lblTpl = veza("lblTpl")->natpis();
    lblMesto = veza("lblMesto")->natpis();
    for (QLabel* l : {lblVpl, lblVpr, lblTpl, lblMesto}) l->setMinimumWidth(220);
}

QString F_Pl_Sel::NazivVrste(int lngVplId) {
    if (lngVplId <= 0) return QString();
    clsPravnaLica_BUS pl;
    pl.IzlistajVrste();
    return naziv(pl.rsVrste, "Vpl_Id", "Vpl_NAZIV", lngVplId);
}

QString F_Pl_Sel::NazivPodvrste(int lngVplId, int lngVprId) {
    if (lngVprId <= 0) return QString();
    clsPravnaLica_BUS pl;
    // The name is looked for only among the rows listed for this kind. A subkind that is not there
    // gets an empty name, and the dialog shows it as not chosen.
    pl.IzlistajPodvrste(lngVplId);
    return naziv(pl.rsPodVrste, "Vpr_Id", "Vpr_NAZIV", lngVprId);
}

QString F_Pl_Sel::NazivTipa(int lngTplId) {
    if (lngTplId <= 0) return QString();
    clsPravnaLica_BUS pl;
    pl.VidiTip(lngTplId);
    return naziv(pl.rsTip, "Tpl_Id", "Tpl_NAZIV", lngTplId);
}

QString F_Pl_Sel::NazivMesta(int lngMesId) {
    if (lngMesId <= 0) return QString();
    clsMesta m;
    m.Vidi(lngMesId);
    return naziv(m.rsJedno, "Mes_Id", "MES_NAZIV", lngMesId);
}

RecordSet F_Pl_Sel::OpisSelekcije(int lngVplId, int lngVprId, int lngTplId, int lngMesId) {
    RecordSet rs = modStampa::NoviRsLabele();
    const std::pair<const char*, QString> redovi[] = {
        {"Vrsta pravnog lica:", NazivVrste(lngVplId)},
        {"Vrsta Preduze}a:", NazivPodvrste(lngVplId, lngVprId)},
        {"Tip preduze}a:", NazivTipa(lngTplId)},
        {"Mesto:", NazivMesta(lngMesId)},
    };
    // Must keep the order of redovi, since both are read with the same index.
    const int ids[] = {lngVplId, lngVprId, lngTplId, lngMesId};
    int rbr = 0;
    for (size_t i = 0; i < std::size(redovi); ++i) {
        if (ids[i] <= 0) continue;
        rs.AddNew();
        rs.setValue(QStringLiteral("Rbr"), ++rbr);
        rs.setValue(QStringLiteral("Labela"),
                    modFont::WinUUnicode(modFont::YuUWin(QLatin1String(redovi[i].first))));
        rs.setValue(QStringLiteral("Tekst"), redovi[i].second);
        rs.Update();
    }
    // Readers start at the first line; an empty selection has no row to move to.
    if (rs.RecordCount() > 0) rs.MoveFirst();
    return rs;
}

void F_Pl_Sel::uKontrole() {
    prikazi(lblVpl, lngVplId, modFont::UnicodeUWin(NazivVrste(lngVplId)));
    prikazi(lblVpr, lngVprId, modFont::UnicodeUWin(NazivPodvrste(lngVplId, lngVprId)));
    prikazi(lblTpl, lngTplId, modFont::UnicodeUWin(NazivTipa(lngTplId)));
    prikazi(lblMesto, lngMesId, modFont::UnicodeUWin(NazivMesta(lngMesId)));
}

void F_Pl_Sel::cmdVpl_Click() {
    // A click on a set criterion clears it and returns, so replacing one value by another takes
    // two clicks.
    if (idIz(lblVpl) > 0) return postavi(lblVpl, 0, QString());  // the subkind stays
    IzborOkvir izbor(F_PL_Izbor_Vrste());
    Modalno::PrikaziModalno(&izbor);
    if (izbor.property("Vpl_Id").toInt() > 0)
        postavi(lblVpl, izbor.property("Vpl_Id").toInt(),
                modFont::UnicodeUWin(izbor.property("Vpl_NAZIV").toString()));
}

void F_Pl_Sel::cmdVpr_Click() {
    if (idIz(lblVpr) > 0) return postavi(lblVpr, 0, QString());
    // The kind is read from the label and not from lngVplId, because a kind picked a moment ago
    // has not reached the field yet.
    const int vplId = idIz(lblVpl);
    if (vplId <= 0) return;
    IzborOkvir izbor(F_PL_Izbor_PodVrste());
    // Has to come before the dialog is shown, as the list callback reads this property to choose
    // the rows.
    izbor.setProperty("Vpl_Id", vplId);
    Modalno::PrikaziModalno(&izbor);
    if (izbor.property("Vpr_Id").toInt() > 0)
        postavi(lblVpr, izbor.property("Vpr_Id").toInt(),
                modFont::UnicodeUWin(izbor.property("Vpr_NAZIV").toString()));
}

void F_Pl_Sel::cmdTpl_Click() {
    if (idIz(lblTpl) > 0) return postavi(lblTpl, 0, QString());
    // The type is picked in the general F_Sifarnik_Izbor, told by kTipoviPravnihLica what to list;
    // its result comes from Id() and Naziv() instead of properties.
    F_Sifarnik_Izbor izbor(sifarnici::kTipoviPravnihLica);
    Modalno::PrikaziModalno(&izbor);
    if (izbor.Id() > 0) postavi(lblTpl, izbor.Id(), modFont::UnicodeUWin(izbor.Naziv()));
}

void F_Pl_Sel::cmdMesto_Click() {
    if (idIz(lblMesto) > 0) return postavi(lblMesto, 0, QString());
    // Made by name, so its class is unknown here and the result is read through properties. The
    // unique_ptr deletes the chooser on every way out.
    std::unique_ptr<QObject> izbor = sifarnici::napraviIzbor(QStringLiteral("F_Mesta_Izbor"));
    if (!izbor) return modMetod::MeniNijeDefinisan();
    Modalno::PrikaziModalno(izbor.get());
    // A closed dialog without a choice and a missing property both count as 0 here, and the label
    // keeps its state.
    const int id = izbor->property("Mes_Id").toInt();
    if (id > 0) postavi(lblMesto, id, izbor->property("MES_NAZIV").toString());
}

// Overwrites all four fields, so a criterion cleared in the dialog reaches the caller as 0.
void F_Pl_Sel::izKontrola(const RezultatSelekcije& r) {
    lngVplId = r.id("lblVpl");
    lngVprId = r.id("lblVpr");
    lngTplId = r.id("lblTpl");
    lngMesId = r.id("lblMesto");
}

}  // namespace zorel
