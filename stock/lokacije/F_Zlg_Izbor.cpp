/*
 * Feeds a generic chooser frame with stock locations and turns the picked row into plain members
 * that callers read by property name. Lista gathers the caller's conditions and has clsZLG build
 * the rows, Uzmi copies a picked row out and Ponisti wipes the same members. In multiple mode the
 * answer lies instead in the Izbor column, which the click handlers invert and izabrani collects.
 * The free functions at the end connect the chooser to a card's lager and warehouse fields.
 */
#include "stock/lokacije/F_Zlg_Izbor.h"

#include "core/Modalno.h"
#include "core/modMetod.h"
#include "core/modStandardneFunkcije.h"
#include "stock/lokacije/F_ZLG_Det.h"
#include "ui/forma/VezaPolje.h"

#include <QPushButton>
#include <memory>

namespace zorel {

F_Zlg_Izbor::F_Zlg_Izbor(QWidget* parent)
    : IzborOkvir({.ime = QStringLiteral("F_Zlg_Izbor"),
                  .naslov = QStringLiteral(" Izbor lagera"),
                  .kolone = {{QStringLiteral("Zlg_Naziv"), QStringLiteral("Naziv "), 3600},
                             {QStringLiteral("Zlg_Nas_Lager"), QStringLiteral("Na{ lager"), 1050},
                             {QStringLiteral("Zlg_Tudja_Roba"), QStringLiteral("Tu|a roba"), 1050},
                             {QStringLiteral("Izbor"), QStringLiteral("Izbor"), 750}},
                  .poljePretrage = QStringLiteral("Zlg_Naziv")},
                 parent) {
    connect(dodajDugme("Command1", QStringLiteral("Unos novog lagera")), &QPushButton::clicked,
            this, &F_Zlg_Izbor::Command1_Click);
    // Kept in a member because Lista shows or hides this button on each load; it must exist before
    // the first Lista call.
    cmdSveNista = dodajDugme("cmdSveNista", QString::fromUtf8("Sve / ništa"));
    connect(cmdSveNista, &QPushButton::clicked, this, &F_Zlg_Izbor::cmdSveNista_Click);
}

RecordSet F_Zlg_Izbor::Lista() {
    sakrijKolonu(QStringLiteral("Izbor"), !blnVisestrukIzbor);
    cmdSveNista->setVisible(blnVisestrukIzbor);
    // Works on a copy, so repeated loads don't pile conditions onto strWhere. With one condition
    // there, blnMaloprodaja set and izuzeti {4, 9}, four conditions are sent and strWhere still
    // holds one.
    QVector<UslovZLG::Deo> uslov = strWhere;
    if (blnMaloprodaja) uslov << UslovZLG::jeste(UslovZLG::Kolona::Maloprodaja);
    for (const int id : izuzeti)
        uslov << UslovZLG::Deo{UslovZLG::Kolona::ZlgId, UslovZLG::Op::Razlicito, id};
    // NapuniListuZaIzbor has already shown its message when it answers false, so only an unfilled
    // set is returned.
    if (!cls_.NapuniListuZaIzbor(Tip, uslov)) return {};
    return cls_.rsLista;
}

void F_Zlg_Izbor::Uzmi(RecordSet& red) {
    const auto da = [&](const char* polje) { return red.value(QLatin1String(polje)).toInt() != 0; };
    blnIzbor = true;
    Zlg_Id = red.value(QStringLiteral("Zlg_Id")).toInt();
    Zlg_Naziv = modStandardneFunkcije::DajTekstPolja(red.value(QStringLiteral("Zlg_Naziv")));
    Zlg_Nas_Lager = da("Zlg_Nas_Lager");
    Zlg_Magacini = da("Zlg_Magacini");
    Zlg_Veleprodaja = da("Zlg_Veleprodaja");
    blnProdCen = da("Zlg_Prod_Cen");
}

void F_Zlg_Izbor::Ponisti() {
    // Must reset whatever Uzmi sets; a member added to one belongs in the other, or a caller could
    // read a flag of an earlier choice.
    blnIzbor = false;
    Zlg_Id = 0;
    Zlg_Naziv.clear();
    Zlg_Nas_Lager = Zlg_Magacini = Zlg_Veleprodaja = blnProdCen = false;
}

void F_Zlg_Izbor::KlikNaCeliju(RecordSet& red) {
    red.setValue(QStringLiteral("Izbor"),
                 !modStandardneFunkcije::DajLogickoPolja(red.value(QStringLiteral("Izbor"))));
    red.Update();
    // Redraws without going through Lista, whose fresh rows would all be marked again.
    prikaziPonovo();
}

void F_Zlg_Izbor::cmdSveNista_Click() {
    RecordSet& rs = lista();
    if (!rs.IsOpen()) return;
    RecordSet c = rs;
    // Each mark is inverted on its own: true, false, true becomes false, true, false. Only a
    // uniformly marked list turns into all or nothing.
    for (c.MoveFirst(); !c.Eof(); c.MoveNext()) {
        c.setValue(QStringLiteral("Izbor"),
                   !modStandardneFunkcije::DajLogickoPolja(c.value(QStringLiteral("Izbor"))));
        c.Update();
    }
    prikaziPonovo();
    staniNa(QString(), 0);
}

// Meaningful only with blnVisestrukIzbor: rows are loaded with Izbor true in single mode too, so
// there every untouched row would be returned. A list that isn't open gives an empty result.
QList<int> F_Zlg_Izbor::izabrani() {
    QList<int> l;
    RecordSet& rs = lista();
    if (!rs.IsOpen()) return l;
    RecordSet c = rs;
    for (c.MoveFirst(); !c.Eof(); c.MoveNext())
        if (modStandardneFunkcije::DajLogickoPolja(c.value(QStringLiteral("Izbor"))))
            l << c.value(QStringLiteral("Zlg_Id")).toInt();
    return l;
}

void F_Zlg_Izbor::Command1_Click() {
    // A result below 1 leaves the list as it is, marks included; a reload marks every row afresh.
    if (F_ZLG_Det::Prikazi(2, 0, this) >= 1) Osvezi();
}

PoljaLagera NapraviPoljaLagera(QObject* kontekst, std::function<void()> izbor) {
    auto* lager =
        new VezaPolje("lblLag", "cmdZlg", {QStringLiteral("F_Zlg_Izbor"), "Zlg_Id", "Zlg_Naziv"});
    lager->naKlik(kontekst, std::move(izbor));
    auto* magacin = new VezaPolje("lblMagacin", "cmdMagacin",
                                  {QStringLiteral("F_Magacin_Izbor"), "Mag_Id", "Mag_NAZIV"});
    magacin->naKlik(VezaPolje::Radnja::IzaberiIliObrisi);
    return {lager, magacin};
}

void IzaberiLagerIMagacin(VezaPolje& lager, VezaPolje& magacin,
                          const QVector<UslovZLG::Deo>& uslov) {
    std::unique_ptr<QObject> o(modMetod::NapraviFormu(QStringLiteral("F_Zlg_Izbor")));
    if (!o) return modMetod::MeniNijeDefinisan();
    // strWhere is no Qt property, so it needs the concrete type; the results below are read by
    // property name.
    if (auto* izbor = qobject_cast<F_Zlg_Izbor*>(o.get())) izbor->strWhere += uslov;
    Modalno::PrikaziModalno(o.get());
    const int zlg = o->property("Zlg_Id").toInt();
    // Without a choice both fields keep their former content and visibility.
    if (zlg <= 0) return;
    lager.postavi(zlg, lager.zaPrikaz(o->property("Zlg_Naziv").toString()));
    const bool magacini = o->property("Zlg_Magacini").toBool();
    // The old warehouse is cleared before its button is hidden, so no warehouse stays behind on a
    // location that has none.
    if (!magacini) magacin.obrisi();
    magacin.dugme()->setVisible(magacini);
}

}  // namespace zorel
