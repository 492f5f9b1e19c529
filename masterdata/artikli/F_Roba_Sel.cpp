#include "masterdata/artikli/F_Roba_Sel.h"

#include "core/Modalno.h"
#include "core/modMetod.h"
#include "core/modStandardneFunkcije.h"
#include "data/modFont.h"
#include "masterdata/klasifikacija/clsGrp.h"
#include "masterdata/klasifikacija/clsTipRobe.h"
#include "masterdata/partneri/F_PL_Izbor.h"
#include "masterdata/sifarnici/Sifarnik.h"
#include "ui/forma/PoljaSelekcije.h"

#include <QLabel>
#include <memory>

namespace zorel {
namespace {

using namespace PoljaSelekcije;

// "Poništi uslov" clears the type and the group and leaves the dialog open.
OpisSelekcije opisRobaSel() {
    OpisSelekcije o{"F_Roba_Sel"};
    o.osveziSve = true;
    o.natpisSve = QStringLiteral("Poništi uslov");
    o.sveSelektuje = false;
    PoljeSelekcije pl = vezaSelekcije("lblPL", "cmdPL", QStringLiteral("Proizvođač:"), {},
                                      klikDijaloga(&F_Roba_Sel::cmdPL_Click));
    pl.zapamceno = true;
    PoljeSelekcije ugovori{VrstaSelekcije::Opcije, "optUgovori", nullptr,
                           QStringLiteral("Ugovori ?:")};
    ugovori.opcije = {{"optUgovoriDa", QStringLiteral("Da"), 0},
                      {"optUgovoriNe", QStringLiteral("Ne"), 1},
                      {"optUgovoriSve", QStringLiteral("Nebitno"), 2}};
    ugovori.podrazumevano = 2;
    ugovori.inace = 2;
    ugovori.zapamceno = true;
    o.polja = {
        vezaSelekcije("lblTip", "cmdTip", QStringLiteral("Tip:"), {},
                      klikDijaloga(&F_Roba_Sel::cmdTip_Click)),
        vezaSelekcije("lblGrupa", "cmdGrupa", QStringLiteral("Grupa:"), {},
                      klikDijaloga(&F_Roba_Sel::cmdGrupa_Click)),
        pl,
        ugovori,
    };
    return o;
}

}  // namespace

F_Roba_Sel::F_Roba_Sel(QWidget* parent) : OkvirSelekcije(opisRobaSel(), parent) {
    lblTip = veza("lblTip")->natpis();
    lblGrupa = veza("lblGrupa")->natpis();
    lblPL = veza("lblPL")->natpis();
}

void F_Roba_Sel::uKontrole() {
    using modStandardneFunkcije::DajTekstPolja;
    QString tip, grupa;
    if (lngTrId > 0) {
        clsTipRobe t;
        t.Vidi(lngTrId);
        if (modStandardneFunkcije::ImaTekuciSlog(t.rsJedno))
            tip = modFont::UnicodeUWin(DajTekstPolja(t.rsJedno.value(QStringLiteral("Tr_Naziv"))));
    }
    if (lngGrpId > 0) {
        clsGrp g;
        if (g.PostaviSvojstva(lngGrpId)) grupa = g.strNaziv;
    }
    postavi(lblTip, lngTrId, tip);
    postavi(lblGrupa, lngGrpId, grupa);
    postavi(lblPL, lngPlId, strProizvodjac);
    postaviOpciju("optUgovori", bytUgovori);
}

// A set type is cleared with its group; a newly chosen type clears the group.
void F_Roba_Sel::cmdTip_Click() {
    if (idIz(lblTip) > 0) {
        postavi(lblTip, 0, QString());
        postavi(lblGrupa, 0, QString());
        return;
    }
    std::unique_ptr<QObject> izbor = sifarnici::napraviIzbor(QStringLiteral("F_Tip_Robe_Izbor"));
    if (!izbor) return modMetod::MeniNijeDefinisan();
    Modalno::PrikaziModalno(izbor.get());
    const int trId = izbor->property("Tr_Id").toInt();
    if (trId <= 0 || trId == idIz(lblTip)) return;
    postavi(lblTip, trId, modFont::UnicodeUWin(izbor->property("Tr_NAZIV").toString()));
    postavi(lblGrupa, 0, QString());
}

void F_Roba_Sel::cmdGrupa_Click() {
    const int trId = idIz(lblTip);
    if (trId <= 0) return;
    if (idIz(lblGrupa) > 0) return postavi(lblGrupa, 0, QString());
    std::unique_ptr<QObject> izbor = sifarnici::napraviIzbor(QStringLiteral("F_Grp_Izbor"));
    if (!izbor) return modMetod::MeniNijeDefinisan();
    izbor->setProperty("Tr_Id", trId);
    Modalno::PrikaziModalno(izbor.get());
    const int grpId = izbor->property("Grp_Id").toInt();
    if (grpId > 0) postavi(lblGrupa, grpId, izbor->property("Grp_NAZIV").toString());
}

void F_Roba_Sel::cmdPL_Click() {
    if (idIz(lblPL) > 0) return postavi(lblPL, 0, QString());
    const F_PL_Izbor::Rezultat r = F_PL_Izbor::Izaberi();
    if (r.Pl_Id > 0) postavi(lblPL, r.Pl_Id, modFont::UnicodeUWin(r.Pl_Naziv));
}

void F_Roba_Sel::izKontrola(const RezultatSelekcije& r) {
    lngTrId = r.id("lblTip");
    lngGrpId = r.id("lblGrupa");
    lngPlId = r.id("lblPL");
    strProizvodjac = r.naziv("lblPL");
    bytUgovori = r.opcija("optUgovori");
}

}  // namespace zorel
