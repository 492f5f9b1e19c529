/*
 * Shows the outcome of offers as shares of their number or of their value. A refresh has clsPonuda
 * total the offers of the period and partner, orders the totals by the approved and refused flags,
 * and turns each into a named chart row. The radio buttons decide which column is summed and
 * shared, but both columns are kept in the set so that the printout can show them side by side.
 * The base class supplies the date boxes, the frame and the command bar that the constructor
 * fills.
 */
#include "reports/pregledi/Pre_Ponude.h"

#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"
#include "data/modFont.h"
#include "reports/pregledi/GrafikUdela.h"
#include "sales/ponude/clsPonuda.h"
#include "ui/forma/VezaPolje.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>
#include <vector>

namespace zorel {
namespace {

// The group of a row by its two flags, in the 7-bit form.
const char* grupa(bool odobrena, bool odbijena) {
    // Both flags must be tested first, or the next test would put such offers among the approved
    // ones.
    if (odobrena && odbijena) return "Odobrene i Odbijene ### !!!";
    if (odobrena) return "Odobrene";
    if (odbijena) return "Neprihva}ene";
    return "Samo une{ene";
}

}  // namespace

Pre_Ponude::Pre_Ponude(QWidget* parent)
    : ProzorUdela("Pre_Ponude", " Ponude - realizacija", parent) {
    optKolicina = new QRadioButton(s("Broj ponuda"));
    optKolicina->setObjectName(s("optKolicina"));
    optKolicina->setChecked(true);
    optVrednost = new QRadioButton(s("Vrednost"));
    optVrednost->setObjectName(s("optVrednost"));
    auto* frame4 = new QGroupBox;
    frame4->setObjectName(s("Frame4"));
    auto* vm = new QVBoxLayout(frame4);
    vm->addWidget(optKolicina);
    vm->addWidget(optVrednost);
    // Position 0 puts the measure choice ahead of whatever the base class has already placed
    // there.
    komande_->insertWidget(0, frame4);

    pl_ = new VezaPolje("lblPL", "cmdPL", {s("F_PL_Izbor"), "Pl_Id", "Pl_Naziv"});
    pl_->naKlik(VezaPolje::Radnja::IzaberiIliObrisi);
    auto* label4 = new QLabel(s("Razdoblje:"));
    label4->setObjectName(s("Label4"));
    auto* lblDet = new QLabel(s("Pravno lice:"));
    lblDet->setObjectName(s("lblDet"));
    auto* h = new QHBoxLayout(Frame1);
    h->addWidget(label4);
    h->addWidget(dtpOd);
    h->addWidget(dtpDo);
    h->addWidget(lblDet);
    h->addWidget(pl_, 1);
    // Runs after pl_ and the radio buttons exist, since the refresh reads them all.
    Osvezi();
}

void Pre_Ponude::Osvezi() {
    using modStandardneFunkcije::DajBrojPolja;
    using modStandardneFunkcije::DajLogickoPolja;
    clsPonuda p;
    p.IzlistajRealizaciju(dtpOd->date().startOfDay(), dtpDo->date().startOfDay(), pl_->id());
    const QString mera = optKolicina->isChecked() ? s("Kolicina") : s("Vrednost");
    // These two column names are used again by mera and by the field names in Stampa, so all three
    // places must change together.
    RecordSet graf = GrafikUdela::NoviSkup("Kolicina", "Vrednost");
    double ukupno = 0;
    // The rows by the two flags, false before true.
    struct Grupa {
        bool odobrena, odbijena;
        double kolicina, vrednost;
    };
    std::vector<Grupa> grupe;
    if (p.rsZlista.IsOpen())
        for (RecordSet rs = p.rsZlista.Clone(); !rs.Eof(); rs.MoveNext())
            grupe.push_back({DajLogickoPolja(rs.value(s("Zipn_Odobrena"))),
                             DajLogickoPolja(rs.value(s("Zipn_Odbijena"))),
                             DajBrojPolja(rs.value(s("Kolicina"))),
                             DajBrojPolja(rs.value(s("Vrednost")))});
    // Pairs compare the approved flag first, giving the order: only entered, refused, approved,
    // both. The sort is stable, so rows with equal flags keep the query's order; they are not
    // merged.
    std::stable_sort(grupe.begin(), grupe.end(), [](const Grupa& a, const Grupa& b) {
        return std::pair(a.odobrena, a.odbijena) < std::pair(b.odobrena, b.odbijena);
    });
    for (const Grupa& g : grupe) {
        GrafikUdela::DodajRed(graf, modFont::ZaPrikaz(s(grupa(g.odobrena, g.odbijena))), g.kolicina,
                              g.vrednost);
        // The total follows the chosen measure. Groups of 6, 3 and 1 offers give 10, so the first
        // has 60 percent by number; by value its share may be quite different.
        ukupno += optKolicina->isChecked() ? g.kolicina : g.vrednost;
    }
    GrafikUdela::Udeli(graf, mera, ukupno);
    Nacrtaj(graf, mera, ukupno > 0, s("Ponude - realizacija"));
}

// Names both columns and their fields explicitly, because this report prints a count beside an
// amount. It doesn't depend on the measure selected.
rptNajboljiPartneri::Podaci Pre_Ponude::Stampa() const {
    return {.naslov = s("Ponude - realizacija"),
            .naslovPrvog = s("Broj ponuda"),
            .naslovDrugog = s("Vrednost"),
            .poljePrvog = s("Kolicina"),
            .poljeDrugog = s("Vrednost")};
}

}  // namespace zorel
