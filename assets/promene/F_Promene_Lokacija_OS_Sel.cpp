/*
 * Describes the selection dialog as a list of fields and carries values between its members and
 * the controls. uKontrole writes the members out and izKontrola takes the results back, both by
 * control name, so a name changed in the description must change there too. cmdOS_Click writes to
 * the text control alone; the number reaches strInvBrojOd through izKontrola.
 */
#include "assets/promene/F_Promene_Lokacija_OS_Sel.h"

#include "core/Modalno.h"
#include "core/modMetod.h"

#include <QLineEdit>
#include <QPushButton>
#include <memory>

namespace zorel {
namespace {

#define S QStringLiteral

OpisSelekcije opisSelekcijePromena() {
    OpisSelekcije o{"F_Promene_Lokacija_OS_Sel"};
    o.naslov = S("Promene lokacija OS - selekcija");
    o.natpisIzlaza = S("Odustani");
    PoljeSelekcije inv{VrstaSelekcije::TekstVeza, "txtInvBrojOd", "cmdOS",
                       S("Inventarni broj:  od")};
    // The field's own click action is emptied because the constructor connects this button to
    // cmdOS_Click.
    inv.klik = {};
    PoljeSelekcije period = periodSelekcije();
    period.natpis2 = S("do:");
    o.polja = {
        vezaSelekcije("lblOjIzvor", "cmdOjIzvor", QString::fromUtf8("Izvorna org. jed.:"),
                      {.forma = S("F_OJ_Izbor"), .id = "Oj_Id", .naziv = "Oj_Naziv"}),
        vezaSelekcije("lblOjPonor", "cmdOjPonor", QString::fromUtf8("Odredišna org. jed.:"),
                      {.forma = S("F_OJ_Izbor"), .id = "Oj_Id", .naziv = "Oj_Naziv"}),
        inv,
        {VrstaSelekcije::Tekst, "txtInvBrojDo", nullptr, S("do:")},
        period,
    };
    return o;
}

}  // namespace

F_Promene_Lokacija_OS_Sel::F_Promene_Lokacija_OS_Sel(QWidget* parent)
    : OkvirSelekcije(opisSelekcijePromena(), parent) {
    // Lets the user type the first number as well as pick an asset for it.
    if (auto* t = findChild<QLineEdit*>(S("txtInvBrojOd"))) t->setReadOnly(false);
    if (auto* b = findChild<QPushButton*>(S("cmdSelektuj"))) b->setText(S("Potvrdi izbor"));
    if (QPushButton* b = dugme("txtInvBrojOd"))
        connect(b, &QPushButton::clicked, this,
                [this] { radnjaSelekcije(this, "cmdOS_Click", [this] { cmdOS_Click(); }); });
}

void F_Promene_Lokacija_OS_Sel::cmdOS_Click() {
    std::unique_ptr<QObject> f(modMetod::NapraviFormu(S("F_OS_Izbor")));
    if (!f) return modMetod::MeniNijeDefinisan();
    Modalno::PrikaziModalno(f.get());
    // Without a chosen asset the number already entered stays.
    if (f->property("Os_Id").toInt() <= 0) return;
    postaviTekst("txtInvBrojOd", f->property("Os_Inventarni_Broj").toString());
}

void F_Promene_Lokacija_OS_Sel::uKontrole() {
    postaviVezu("lblOjIzvor", lngOjIdIzvor, strOjIzvor);
    postaviVezu("lblOjPonor", lngOjIdPonor, strOjPonor);
    postaviTekst("txtInvBrojOd", strInvBrojOd);
    postaviTekst("txtInvBrojDo", strInvBrojDo);
    postaviDatume("dtpOd", dtOd, dtDo);
}

void F_Promene_Lokacija_OS_Sel::izKontrola(const RezultatSelekcije& r) {
    lngOjIdIzvor = r.id("lblOjIzvor");
    strOjIzvor = r.naziv("lblOjIzvor");
    lngOjIdPonor = r.id("lblOjPonor");
    strOjPonor = r.naziv("lblOjPonor");
    // The first number is a TekstVeza field and is read with naziv; the last is a plain Tekst
    // field and is read with tekst.
    strInvBrojOd = r.naziv("txtInvBrojOd");
    strInvBrojDo = r.tekst("txtInvBrojDo");
    const RezultatSelekcije::Raspon d = r.datumi("dtpOd");
    dtOd = d.od;
    dtDo = d.do_;
}

#undef S

}  // namespace zorel
