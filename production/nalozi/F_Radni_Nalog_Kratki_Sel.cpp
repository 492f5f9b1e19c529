#include "production/nalozi/F_Radni_Nalog_Kratki_Sel.h"

#include "core/Modalno.h"
#include "data/modFont.h"
#include "masterdata/artikli/F_Roba_Izbor.h"
#include "masterdata/artikli/clsRoba.h"
#include "stock/lokacije/F_Zlg_Izbor.h"
#include "stock/lokacije/clsZLG.h"
#include "ui/forma/PoljaSelekcije.h"

#include <QLabel>
#include "data/Tekst.h"

namespace zorel {
namespace {

using namespace PoljaSelekcije;

OpisSelekcije opisRadniNalogKratkiSel() {
    OpisSelekcije o{"F_Radni_Nalog_Kratki_Sel"};
    o.natpisIzlaza = QStringLiteral("Izađi");
    o.podesiFormu = OpisSelekcije::Podesavanje::Ne;
    o.bezDatuma = QDate(1900, 1, 1);
    o.polja = {
        periodSelekcije(),
        vezaSelekcije("lblLag", "cmdZlg", s("Lager:"), {},
                      klikDijaloga(&F_Radni_Nalog_Kratki_Sel::cmdZlg_Click, "cmdZlg_Click")),
        vezaSelekcije("lblPro", "cmdPro", s("Proizvod:"), {},
                      klikDijaloga(&F_Radni_Nalog_Kratki_Sel::cmdPro_Click, "cmdPro_Click")),
    };
    return o;
}

QDateTime ponocRadniNalogKratkiSel(const QDate& d) {
    return d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime();
}

}  // namespace

F_Radni_Nalog_Kratki_Sel::F_Radni_Nalog_Kratki_Sel(QWidget* parent)
    : OkvirSelekcije(opisRadniNalogKratkiSel(), parent) {
    lblLag = veza("lblLag")->natpis();
    lblPro = veza("lblPro")->natpis();
    for (QLabel* l : {lblLag, lblPro}) l->setMinimumWidth(260);
}

void F_Radni_Nalog_Kratki_Sel::uKontrole() {
    clsZLG zlg;
    postavi(lblLag, lngZlgId > 0 && zlg.PostaviSvojstva(lngZlgId) ? lngZlgId : 0,
            modFont::UnicodeUWin(zlg.strNaziv));
    clsRoba roba;
    postavi(lblPro, lngRobId > 0 && roba.PostaviSvojstva(lngRobId) ? lngRobId : 0, roba.strNaziv);
    postaviDatume("dtpOd", ponocRadniNalogKratkiSel(dtOd), ponocRadniNalogKratkiSel(dtDo));
}

void F_Radni_Nalog_Kratki_Sel::cmdZlg_Click() {
    if (idIz(lblLag) > 0) return postavi(lblLag, 0, QString());
    F_Zlg_Izbor izbor(this);
    Modalno::PrikaziModalno(&izbor);
    if (izbor.Zlg_Id > 0) postavi(lblLag, izbor.Zlg_Id, modFont::UnicodeUWin(izbor.Zlg_Naziv));
}

void F_Radni_Nalog_Kratki_Sel::cmdPro_Click() {
    if (idIz(lblPro) > 0) return postavi(lblPro, 0, QString());
    const F_Roba_Izbor::Rezultat r = F_Roba_Izbor::Izaberi();
    if (r.Rob_Id > 0) postavi(lblPro, r.Rob_Id, modFont::UnicodeUWin(r.Rob_NAZIV));
}

void F_Radni_Nalog_Kratki_Sel::izKontrola(const RezultatSelekcije& r) {
    lngZlgId = r.id("lblLag");
    lngRobId = r.id("lblPro");
    const RezultatSelekcije::Raspon d = r.datumi("dtpOd");
    dtOd = d.od.isValid() ? d.od.date() : QDate();
    dtDo = d.do_.isValid() ? d.do_.date() : QDate();
}

}  // namespace zorel
