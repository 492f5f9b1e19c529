/*
 * Offers retail stock positions at the till and returns the chosen one, or adds it straight to a
 * retail invoice. Otvori picks the list and decides whether quantities may be seen, which fixes
 * the option to "Sve" when they may not. Each filter has two layers: osnova, which tests the
 * location and the option, and the text of the box that changed last. Filtriraj rebuilds both on
 * each change. A choice goes through Uzmi into rez, or through Dodaj into the invoice
 * lngZimIdZaSve.
 */
#include "stock/izbor/F_Slg_Izbor_Za_MLP.h"

#include "core/Modalno.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "stock/izbor/F_Slg_Izbor.h"
#include "stock/izbor/PretragaPozicija.h"
#include "stock/izbor/VisestrukiIzbor.h"
#include "ui/forma/ListaProxy.h"
#include "ui/forma/modRs.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <cmath>

namespace zorel {
namespace {

using modStandardneFunkcije::DajTekstPolja;

const QVector<KolonaIzbora> kKoloneSlgIzborZaMLP{
    {QStringLiteral("Rob_Sifra"), QStringLiteral("[ifra"), 800},
    {QStringLiteral("Rob_Stara_Sifra"), QStringLiteral("Stara {ifra"), 1000},
    {QStringLiteral("Rob_Sifra_Dob"), QStringLiteral("[ifra dob."), 1000},
    {QStringLiteral("Rob_Naziv"), QStringLiteral("Naziv robe"), 3500},
    {QStringLiteral("Zlg_Naziv"), QStringLiteral("Lager"), 1500},
    {QStringLiteral("Rob_Bar_Kod"), QStringLiteral("Bar kod"), 1400},
    {QStringLiteral("Jm_Oznaka"), QStringLiteral("Jm"), 500},
    {QStringLiteral("Stanje"), QStringLiteral("Koli~ina"), 1000, QStringLiteral("##,##0.00")},
    {QStringLiteral("Prod_Cen"), QStringLiteral("Prod. cena"), 1000, QStringLiteral("##,##0.00")},
    {QStringLiteral("Rob_Cena"), QStringLiteral("VP cena"), 1000, QStringLiteral("##,##0.00")},
    {QStringLiteral("Tr_Oznaka"), QStringLiteral("Tip"), 600},
};

}  // namespace

F_Slg_Izbor_Za_MLP::F_Slg_Izbor_Za_MLP(const Ulaz& u, QWidget* parent)
    : IzborPozicije("F_Slg_Izbor_Za_MLP",
                    {{"txtSifra", "Rob_Sifra", 1},
                     {"txtStaraSifra", "Rob_Stara_Sifra", 1},
                     {"txtSifraDobavljaca", "Rob_Sifra_Dob", 1},
                     {"txtNaziv", "Rob_Naziv", 3},
                     {"txtLager", "Zlg_Naziv", 1},
                     {"txtBarKod", "Rob_Bar_Kod", 1}},
                    rez, parent),
      ulaz(u) {
    const auto opcije = dodajOpcije({{"optIma", "> 0"}, {"optNema", "= 0"}, {"optSve", "Sve"}},
                                    [this](int i) { IzaberiOpciju(i); });
    optIma = opcije[0];
    optNema = opcije[1];
    optSve = opcije[2];
    Frame = findChild<QFrame*>(QStringLiteral("Frame"));
    povratak_ = {polje("txtSifra"),  polje("txtStaraSifra"), polje("txtSifraDobavljaca"),
                 polje("txtBarKod"), polje("txtNaziv"),      polje("txtLager")};
}

F_Slg_Izbor_Za_MLP::Rezultat F_Slg_Izbor_Za_MLP::Izaberi(const Ulaz& ulaz) {
    return izaberi<F_Slg_Izbor_Za_MLP>(ulaz);
}

void F_Slg_Izbor_Za_MLP::Otvori() {
    const Sesija& s = sesija();
    // Both are needed: without a retail invoice to fill, the chooser returns a single article even
    // when the setting is on.
    postaviVisestruki(s.blnIRMultiIzbor && ulaz.lngZimIdZaSve > 0);
    // The "BREM" receipt list depends on lngZlgId alone, so strWhere, and with it a barcode set
    // through strBarKod, affects only the other list.
    if (s.strVrstaDelatnosti == QLatin1String("BREM") && ulaz.blnUlaz)
        slg_.NapuniListuZaMaloprodajuBREM(ulaz.lngZlgId);
    else
        slg_.NapuniListuZaMaloprodaju(ulaz.strWhere);
    // Settled before vezi, so that the option is already "Sve" when the list is bound;
    // IzaberiOpciju later refuses changes because of this flag.
    bezKolicina_ = !s.blnPrikazatiKolicineNaKasi;
    if (bezKolicina_) {
        // No quantities at the till: every row, the options out of reach.
        optSve->setChecked(true);
        Frame->hide();
    }
    vezi(slg_.rsLista, kKoloneSlgIzborZaMLP, 0);
    if (bezKolicina_) {
        // The column is found by its field name in the bound list, so this has to follow vezi.
        // With no open list the index is -1 and nothing is hidden.
        const int k = lista_.IsOpen() ? lista_.indeksPolja(QStringLiteral("Stanje")) : -1;
        if (k >= 0) Z_Grid->setColumnHidden(k, true);
    }
    postaviPrvoPolje(false, {{"SIFRA", "txtSifra"},
                             {"STARA SIFRA", "txtStaraSifra"},
                             {"SIFRA DOBAVLJACA", "txtSifraDobavljaca"},
                             {"NAZIV", "txtNaziv"}});
}

int F_Slg_Izbor_Za_MLP::opcija() const {
    // The buttons themselves hold the state: neither of the first two checked counts as "Sve".
    return optIma->isChecked() ? 0 : optNema->isChecked() ? 1 : 2;
}

// The location of lngZlgIdFilter, and the chosen option.
bool F_Slg_Izbor_Za_MLP::osnova(int red) const {
    // A failing location rejects the row before the option is looked at; 0 in lngZlgIdFilter lets
    // every location through.
    if (ulaz.lngZlgIdFilter > 0 &&
        int(pretraga_->broj(QStringLiteral("Zlg_Id"), red)) != ulaz.lngZlgIdFilter)
        return false;
    switch (opcija()) {
        case 0:
            return pretraga_->broj(QStringLiteral("Stanje"), red) > 0;
        case 1:
            // Compared with a tolerance, since a quantity that should cancel out may be left as
            // something like 5.6e-17.
            return std::abs(pretraga_->broj(QStringLiteral("Stanje"), red)) < 1e-12;
        default:
            // "Sve" does not test the quantity, so rows with a negative stock appear here and
            // under no other option; a row without a code is left out.
            return !pretraga_->tekst(QStringLiteral("Rob_Sifra"), red).isEmpty();
    }
}

void F_Slg_Izbor_Za_MLP::Filtriraj(QLineEdit* promenjen) {
    std::vector<PretragaPozicija::Sadrzi> u;
    QLineEdit* naziv = polje("txtNaziv");
    QLineEdit* lager = polje("txtLager");
    if (promenjen == naziv || promenjen == lager) {
        // The name and location boxes search together.
        u.push_back({QStringLiteral("Rob_Naziv"), naziv->text()});
        // Both texts go in whichever of the two boxes changed, so typing a location narrows the
        // name search instead of replacing it.
        u.push_back({QStringLiteral("Zlg_Naziv"), lager->text()});
    } else if (promenjen) {
        // Only the box that changed is searched. Text left in the others is ignored: after a name,
        // typing a code searches by the code alone.
        static const std::pair<const char*, const char*> kolone[] = {
            {"txtSifra", "Rob_Sifra"},
            {"txtStaraSifra", "Rob_Stara_Sifra"},
            {"txtSifraDobavljaca", "Rob_Sifra_Dob"},
            {"txtBarKod", "Rob_Bar_Kod"}};
        for (const auto& [ime, kolona] : kolone)
            if (promenjen->objectName() == QLatin1String(ime))
                u.push_back({QLatin1String(kolona), promenjen->text()});
    }
    // With promenjen null the list u is empty and osnova alone decides. It reads the option and
    // lngZlgIdFilter at the time a row is tested.
    pretraga_->postavi([this](int red) { return osnova(red); }, u);
    lista::PostaviRed(Z_Grid, 0);
}

void F_Slg_Izbor_Za_MLP::IzaberiOpciju(int o) {
    QRadioButton* const opcije[] = {optIma, optNema, optSve};
    // Hidden with the quantities, the options cannot be changed.
    if (o < 0 || o > 2 || bezKolicina_) return;
    opcije[o]->setChecked(true);
    for (const char* ime : {"txtSifra", "txtStaraSifra", "txtSifraDobavljaca", "txtNaziv"}) {
        // Signals are blocked while a box is cleared, so the clearing announces no change; the
        // single call of Filtriraj below refreshes the list once.
        const QSignalBlocker b(polje(ime));
        polje(ime)->clear();
    }
    Filtriraj(nullptr);
}

void F_Slg_Izbor_Za_MLP::Uzmi(const RecordSet& red) {
    rez.uzmi(red);
    rez.lngZlgId = vr(red, "Zlg_Id").toInt();
    rez.strLager = DajTekstPolja(vr(red, "Zlg_Naziv"));
    rez.Sup_Id = 0;
    rez.Pros_cen = broj(red, "Slg_Pros_Cen");
    rez.Prod_Cen = broj(red, "Prod_Cen");
    rez.Popust = broj(red, "Popust");
}

// The multiple-choice counterpart of Uzmi: the row is reduced by RedIzbora to what an invoice line
// needs, and rez is left alone.
void F_Slg_Izbor_Za_MLP::Dodaj(const RecordSet& red, double kolicina) {
    VisestrukiIzbor::DodajNaMaloprodajniRacun(ulaz.lngZimIdZaSve, RedIzbora(red), kolicina);
}

}  // namespace zorel
