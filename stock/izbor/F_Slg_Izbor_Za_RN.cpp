#include "stock/izbor/F_Slg_Izbor_Za_RN.h"

#include "core/modStandardneFunkcije.h"
#include "stock/izbor/PretragaPozicija.h"

#include <QLineEdit>

namespace zorel {
namespace {

const QVector<KolonaIzbora> kKoloneSlgIzborZaRN{
    {QStringLiteral("Rob_Sifra"), QStringLiteral("[ifra"), 800},
    {QStringLiteral("Rob_Stara_Sifra"), QStringLiteral("Stara {ifra"), 1000},
    {QStringLiteral("Rob_Naziv"), QStringLiteral("Naziv robe"), 3500},
    {QStringLiteral("Zlg_Naziv"), QStringLiteral("Lager"), 1500},
    {QStringLiteral("Jm_Oznaka"), QStringLiteral("Jm"), 500},
    {QStringLiteral("Stanje"), QStringLiteral("Koli~ina"), 1000, QStringLiteral("##,##0.00")},
    {QStringLiteral("Rob_Cena"), QStringLiteral("VP cena"), 1000, QStringLiteral("##,##0.00")},
    {QStringLiteral("Tr_Oznaka"), QStringLiteral("Tip"), 600},
};

}  // namespace

F_Slg_Izbor_Za_RN::F_Slg_Izbor_Za_RN(const Ulaz& u, QWidget* parent)
    : IzborPozicije("F_Slg_Izbor_Za_RN",
                    {{"txtSifra", "Rob_Sifra", 1},
                     {"txtStaraSifra", "Rob_Stara_Sifra", 1},
                     {"txtNaziv", "Rob_Naziv", 3},
                     {"txtLager", "Zlg_Naziv", 1}},
                    rez, parent),
      ulaz(u),
      blnPorudzba_(u.blnPorudzba),
      lngZlgIdFilter_(u.lngZlgIdFilter) {}

F_Slg_Izbor_Za_RN::Rezultat F_Slg_Izbor_Za_RN::Izaberi(const Ulaz& ulaz) {
    return izaberi<F_Slg_Izbor_Za_RN>(ulaz);
}

void F_Slg_Izbor_Za_RN::Otvori() {
    ulaz.blnPorudzba = blnPorudzba_;
    ulaz.lngZlgIdFilter = lngZlgIdFilter_;
    if (ulaz.blnPorudzba)
        slg_.NapuniListuSaSvimLagerima();
    else
        slg_.NapuniListuZaRadniNalog();
    vezi(slg_.rsLista, kKoloneSlgIzborZaRN, 0);
    postaviPrvoPolje(
        false, {{"SIFRA", "txtSifra"}, {"STARA SIFRA", "txtStaraSifra"}, {"NAZIV", "txtNaziv"}});
}

void F_Slg_Izbor_Za_RN::Filtriraj(QLineEdit* promenjen) {
    // The location holds only until a box is typed in: a box replaces the whole filter.
    if (promenjen || ulaz.lngZlgIdFilter < 1) {
        filtrirajJednimPoljem(promenjen, {});
        return;
    }
    const int zlg = ulaz.lngZlgIdFilter;
    filtrirajJednimPoljem(nullptr, [this, zlg](int red) {
        return int(pretraga_->broj(QStringLiteral("Zlg_Id"), red)) == zlg;
    });
}

void F_Slg_Izbor_Za_RN::Uzmi(const RecordSet& red) {
    rez.uzmi(red);
    rez.lngZlgId = vr(red, "Zlg_Id").toInt();
    rez.strLager = modStandardneFunkcije::DajTekstPolja(vr(red, "Zlg_Naziv"));
    rez.Pros_cen = broj(red, "Slg_Pros_Cen");
    rez.Prod_Cen = broj(red, "Prod_Cen");
    rez.Sup_Id = 0;
}

bool F_Slg_Izbor_Za_RN::UzmiPrazno() {
    rez.Rob_Id = 0;
    rez.Rob_NAZIV.clear();
    rez.Por_Id = -1;
    rez.Pros_cen = rez.Prod_Cen = 0;
    return true;
}

}  // namespace zorel
