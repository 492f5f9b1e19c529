/*
 * Fills a selection form from a description of its controls and carries the outcome back in public
 * fields. The description names the controls and their click handlers; uKontrole writes the
 * starting values, and the two choosers replace the id and caption held by a label. The labels are
 * the working state: the article chooser reads the location from one of them, so a location has to
 * stand there first. On confirmation izKontrola copies the controls to the fields, while odustani
 * clears the ids.
 */
#include "stock/kartica/F_Kartica_Sel.h"

#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "stock/izbor/F_Slg_Izbor.h"
#include "stock/lokacije/F_Zlg_Izbor.h"
#include "stock/lokacije/clsZLG.h"
#include "stock/modLager.h"
#include "ui/forma/PoljaSelekcije.h"

#include <QLabel>
#include <memory>

namespace zorel {
namespace {

using namespace PoljaSelekcije;

OpisSelekcije opisKarticaSel() {
    OpisSelekcije o{"F_Kartica_Sel", QStringLiteral("Kartica - SELEKCIJA")};
    o.imeIzlaza = "cmdOdustani";
    o.natpisIzlaza = QStringLiteral("Odustani");
    // The option values tie three places together: uKontrole sets 1 or 0 from blnPoDatumu and
    // izKontrola reads 1 back as true, so 1 has to stay the value of the date order.
    PoljeSelekcije redosled{VrstaSelekcije::Opcije, "optSortirano", nullptr,
                            QStringLiteral("Sortirano:")};
    redosled.opcije = {{"optPoDatumu", QStringLiteral("po datumu"), 1},
                       {"optPoRedosledu", QStringLiteral("po redu"), 0}};
    o.polja = {
        vezaSelekcije("lblLager", "cmdLager", QStringLiteral("Lager:"), {},
                      klikDijaloga(&F_Kartica_Sel::cmdLager_Click, "cmdLager_Click")),
        vezaSelekcije("lblRoba", "cmdRoba", QStringLiteral("Roba:"), {},
                      klikDijaloga(&F_Kartica_Sel::cmdRoba_Click, "cmdRoba_Click")),
        {VrstaSelekcije::Lista, "cmbGodina", nullptr, QStringLiteral("Godina:")},
        redosled,
    };
    return o;
}

}  // namespace

F_Kartica_Sel::F_Kartica_Sel(QWidget* parent) : OkvirSelekcije(opisKarticaSel(), parent) {
    // The base constructor has to run first, because the labels come from the description handed
    // to it.
    lblLager = veza("lblLager")->natpis();
    lblRoba = veza("lblRoba")->natpis();
    for (QLabel* l : {lblLager, lblRoba}) l->setMinimumWidth(260);
}

void F_Kartica_Sel::uKontrole() {
    blnIzbor = false;
    QStringList godine{QStringLiteral("Sve godine")};
    const int tekuca = Sat::danas().year();
    // With 2024 as the current year the list runs from 2014 to 2024 after the entry for all years.
    for (int g = tekuca - 10; g <= tekuca; ++g) godine << QString::number(g);
    postaviListu("cmbGodina", godine,
                 lngGodina != 0 ? QString::number(lngGodina) : QStringLiteral("Sve godine"));
    if (lngZlgId > 0) {
        clsZLG zlg;
        if (zlg.PostaviSvojstva(lngZlgId)) postavi(lblLager, lngZlgId, zlg.strNaziv);
    }
    postaviOpciju("optSortirano", blnPoDatumu ? 1 : 0);
    lngRobId = 0;
    const int podrazumevani = modLager::DajPodrazumevaniZlgId().toInt();
    postavi(lblLager, podrazumevani, modLager::DajPodrazumevaniNazivLagera());
}

void F_Kartica_Sel::postaviLager(int id, const QString& naziv) { postavi(lblLager, id, naziv); }
void F_Kartica_Sel::postaviRobu(int id, const QString& naziv) { postavi(lblRoba, id, naziv); }

// The location chooser, limited to the register's retail location when one is numbered.
void F_Kartica_Sel::cmdLager_Click() {
    // The unique_ptr destroys the chooser on return, so its result is read before that through the
    // borrowed izbor pointer.
    std::unique_ptr<QObject> o(modMetod::NapraviFormu(QStringLiteral("F_Zlg_Izbor")));
    auto* izbor = qobject_cast<F_Zlg_Izbor*>(o.get());
    if (!izbor) return modMetod::MeniNijeDefinisan();
    izbor->Tip.clear();
    if (sesija().lngZlgRedBr >= 1)
        izbor->strWhere = {UslovZLG::lagerIliDiskont(sesija().lngZlgRedBr)};
    Modalno::PrikaziModalno(izbor);
    // Without a choice the label keeps the id and caption it had.
    if (izbor->Zlg_Id <= 0) return;
    postavi(lblLager, izbor->Zlg_Id, modFont::UnicodeUWin(izbor->Zlg_Naziv));
    blnProdCena = izbor->blnProdCen;
}

void F_Kartica_Sel::cmdRoba_Click() {
    const int zlgId = idIz(lblLager);
    if (zlgId <= 0) {
        modOpsti::PrikaziPoruku(1, 1, QStringLiteral("Izbor robe"),
                                QStringLiteral("Odaberite prvo lager"));
        return;
    }
    F_Slg_Izbor::Ulaz ulaz;
    ulaz.lngZlgId = zlgId;
    ulaz.lngMagId = -1;
    const F_Slg_Izbor::Rezultat r = F_Slg_Izbor::Izaberi(ulaz);
    if (r.Rob_Id > 0) postavi(lblRoba, r.Rob_Id, modFont::UnicodeUWin(r.Rob_NAZIV));
}

void F_Kartica_Sel::izKontrola(const RezultatSelekcije& r) {
    blnIzbor = true;
    lngZlgId = r.id("lblLager");
    lngRobId = r.id("lblRoba");
    strLager = r.naziv("lblLager");
    strRoba = r.naziv("lblRoba");
    bool broj = false;
    // A caption that is not a number, such as "Sve godine", leaves broj false and the year becomes
    // 0; "2021" gives 2021.
    const int g = r.tekst("cmbGodina").toInt(&broj);
    lngGodina = broj ? g : 0;
    blnPoDatumu = r.opcija("optSortirano") == 1;
}

void F_Kartica_Sel::odustani() {
    lngZlgId = 0;
    lngRobId = 0;
    blnIzbor = false;
}

void F_Kartica_Sel::cmdOdustani_Click() { cmdIzlaz_Click(); }

}  // namespace zorel
