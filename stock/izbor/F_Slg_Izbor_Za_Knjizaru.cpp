/*
 * Lists the bookshop's stock positions, narrows them by stock level or by typed text, and copies
 * the chosen row into rez. Otvori loads the list and binds it to the grid. From then on Filtriraj
 * puts one of two filters on it, and pretrazeno_ decides which: the option with lngZlgIdFilter, or
 * the search boxes once something has been typed. IzaberiOpciju returns to the option filter.
 * Uzmi, UzmiPrazno and reject set or clear what the caller reads from rez.
 */
#include "stock/izbor/F_Slg_Izbor_Za_Knjizaru.h"

#include "core/modStandardneFunkcije.h"
#include "stock/izbor/PretragaPozicija.h"
#include "ui/forma/ListaProxy.h"
#include "ui/forma/modRs.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

namespace zorel {
namespace {

// An entry holds a field of the list, its heading, its width and, for numbers, a display format;
// the quantity shows no decimals, the price two.
const QVector<KolonaIzbora> kKoloneSlgIzborZaKnjizaru{
    {QStringLiteral("Rob_Sifra"), QStringLiteral("[ifra"), 800},
    {QStringLiteral("Rob_Stara_Sifra"), QStringLiteral("Stara {ifra"), 1000},
    {QStringLiteral("Rob_Naziv"), QStringLiteral("Naziv robe"), 3500},
    {QStringLiteral("Zlg_Naziv"), QStringLiteral("Lager"), 1500},
    {QStringLiteral("Dobavljac"), QStringLiteral("Dobavlja~"), 1500},
    {QStringLiteral("Knj_Autor"), QStringLiteral("Autor(i)"), 1500},
    {QStringLiteral("Izdavac"), QStringLiteral("Izdava~"), 1500},
    {QStringLiteral("Stanje"), QStringLiteral("Koli  ~ina"), 1000, QStringLiteral("##,##0")},
    {QStringLiteral("Prod_Cen"), QStringLiteral("Prod. cena"), 1000, QStringLiteral("##,##0.00")},
};

}  // namespace

F_Slg_Izbor_Za_Knjizaru::F_Slg_Izbor_Za_Knjizaru(const Ulaz& u, QWidget* parent)
    : IzborPozicije("F_Slg_Izbor_Za_Knjizaru",
                    {{"txtSifra", "Rob_Sifra", 1},
                     {"txtStaraSifra", "Rob_Stara_Sifra", 1},
                     {"txtNaziv", "Rob_Naziv", 3},
                     {"txtDobavljac", "Dobavljac", 1},
                     {"txtAutor", "Knj_Autor", 1},
                     {"txtIzdavac", "Izdavac", 1}},
                    rez, parent),
      ulaz(u) {
    // Preset so that lngMagId comes back as it was given; lngZlgId holds only until Uzmi puts the
    // chosen row's location there.
    rez.lngZlgId = u.lngZlgId;
    rez.lngMagId = u.lngMagId;
    const auto opcije = dodajOpcije({{"optIma", "> 0"}, {"optNema", "= 0"}, {"optSve", "Sve"}},
                                    [this](int i) { IzaberiOpciju(i); });
    optIma = opcije[0];
    optNema = opcije[1];
    optSve = opcije[2];
    Frame = findChild<QFrame*>(QStringLiteral("Frame"));
}

F_Slg_Izbor_Za_Knjizaru::Rezultat F_Slg_Izbor_Za_Knjizaru::Izaberi(const Ulaz& ulaz) {
    return izaberi<F_Slg_Izbor_Za_Knjizaru>(ulaz);
}

void F_Slg_Izbor_Za_Knjizaru::Otvori() {
    slg_.NapuniListuZaKnjizaru(ulaz.lngZlgId, ulaz.strWhere);
    vezi(slg_.rsLista, kKoloneSlgIzborZaKnjizaru, 0);
    postaviPrvoPolje(false, {{"SIFRA", "txtSifra"},
                             {"STARA SIFRA", "txtStaraSifra"},
                             {"BAR KOD", "txtNaziv"},
                             {"NAZIV", "txtNaziv"}});
}

void F_Slg_Izbor_Za_Knjizaru::IzaberiOpciju(int o) {
    QRadioButton* const opcije[] = {optIma, optNema, optSve};
    if (o < 0 || o > 2) return;
    opcije[o]->setChecked(true);
    opcija_ = o;
    // The boxes keep their text, but Filtriraj(nullptr) now ignores it; the next typing in one of
    // them makes all the texts count again.
    pretrazeno_ = false;
    Filtriraj(nullptr);
}

void F_Slg_Izbor_Za_Knjizaru::Filtriraj(QLineEdit* promenjen) {
    // Stays set until the next option, even if the boxes are emptied again: the list then holds
    // the rows with a stock of zero or more, whatever the option and lngZlgIdFilter.
    if (promenjen) pretrazeno_ = true;
    std::vector<PretragaPozicija::Sadrzi> u;
    std::function<bool(int)> osnova;
    if (pretrazeno_) {
        // The boxes together, over every stock level.
        osnova = [this](int red) { return pretraga_->broj(QStringLiteral("Stanje"), red) >= 0; };
        static const std::pair<const char*, const char*> kolone[] = {
            {"txtSifra", "Rob_Sifra"}, {"txtStaraSifra", "Rob_Stara_Sifra"},
            {"txtNaziv", "Rob_Naziv"}, {"txtDobavljac", "Dobavljac"},
            {"txtAutor", "Knj_Autor"}, {"txtIzdavac", "Izdavac"}};
        for (const auto& [ime, k] : kolone) {
            QString tekst = polje(ime)->text();
            const QString kolona = QLatin1String(k);
            if (tekst.isEmpty()) continue;
            if (kolona != QLatin1String("Rob_Naziv")) {
                // The other boxes search for their whole text, while "rat*mir" in the name box
                // gives two entries for Rob_Naziv, "rat" and "mir".
                u.push_back({kolona, tekst});
                continue;
            }
            // The name's parts between "*" each on its own.
            for (const modRs::Uslov& d : modRs::NapraviUslov(kolona, tekst, 0))
                u.push_back({kolona, d.tekst});
        }
    } else {
        const int zlg = ulaz.lngZlgIdFilter;
        const int o = opcija_;
        osnova = [this, zlg, o](int red) {
            const double st = pretraga_->broj(QStringLiteral("Stanje"), red);
            // A stock within 1e-12 counts as zero, because arithmetic on doubles can leave a
            // remainder: 0.1 + 0.2 - 0.3 gives about 5.6e-17. "Sve" means zero or more, so rows
            // with a negative stock stay out.
            const bool prolazi = o == 0 ? st > 0 : o == 1 ? std::abs(st) < 1e-12 : st >= 0;
            return prolazi &&
                   (zlg < 1 || int(pretraga_->broj(QStringLiteral("Zlg_Id"), red)) == zlg);
        };
    }
    pretraga_->postavi(osnova, u);
    lista::PostaviRed(Z_Grid, 0);
}

void F_Slg_Izbor_Za_Knjizaru::Uzmi(const RecordSet& red) {
    rez.uzmi(red);
    rez.lngZlgId = vr(red, "Zlg_Id").toInt();
    rez.strLager = modStandardneFunkcije::DajTekstPolja(vr(red, "Zlg_Naziv"));
    rez.Sup_Id = 0;
    rez.Pros_cen = broj(red, "Slg_Pros_Cen");
    rez.Prod_Cen = broj(red, "Prod_Cen");
    // Worked out from the two quantities of the position, not taken from the list's Stanje:
    // Slg_Kol_Ul 12 and Slg_Kol_Izl 5 give 7.
    rez.Stanje = broj(red, "Slg_Kol_Ul") - broj(red, "Slg_Kol_Izl");
    rez.Popust = broj(red, "Knj_Popust");
    rez.Zlg_Maloprodaja = modStandardneFunkcije::DajBrojPolja(vr(red, "Zlg_Maloprodaja")) != 0;
    rez.Zlg_Prod_Cen = modStandardneFunkcije::DajBrojPolja(vr(red, "Zlg_Prod_Cen")) != 0;
}

void F_Slg_Izbor_Za_Knjizaru::reject() {
    // Popust is declared in this chooser's own result, so it is cleared here before the base class
    // handles the cancel.
    rez.Popust = 0;
    IzborPozicije::reject();
}

// Rob_Id 0 with Por_Id -1 marks a choice without an article; the location fields of rez keep their
// values.
bool F_Slg_Izbor_Za_Knjizaru::UzmiPrazno() {
    rez.Rob_Id = 0;
    rez.Rob_NAZIV.clear();
    rez.Por_Id = -1;
    rez.Pros_cen = rez.Prod_Cen = rez.Stanje = rez.Popust = 0;
    return true;
}

}  // namespace zorel
