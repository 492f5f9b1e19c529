/*
 * Builds an editable grid from a run's salary list and hands the edited rows on to be made into
 * salaries. Lista copies the unposted salaries into a local record set, so typing a gross base,
 * switching the past-work flag or setting one amount for all changes only that copy. The stored
 * salaries are touched when cmdSnimi_Click gathers the rows and calls NapraviPlate. lngOpId has to
 * be set before the list is loaded, because both the reading and the making of salaries use it.
 */
#include "payroll/plate/F_Plate_Pravljenje.h"

#include "core/Izbori.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/modFont.h"
#include "masterdata/klasifikacija/Clanovi.h"
#include "payroll/plate/PravljenjePlata.h"
#include "payroll/plate/clsPlata_BUS.h"

#include <QAction>
#include <QToolBar>

namespace zorel {
namespace {

using namespace klasifikacija;
using modStandardneFunkcije::DajTekstPolja;

const QString kNaslovPlataBruto = QStringLiteral("Plate");

// The field order is a contract with Lista, whose dodajRed passes its eight values by position. A
// field added or moved here has to be added or moved there too.
RecordSet noviSkupBruta() {
    return RecordSet::napravi({{QStringLiteral("Plt_Id"), AdoTip::adInteger, 4},
                               {QStringLiteral("Rad_Red_Br"), AdoTip::adInteger, 4},
                               {QStringLiteral("Naziv"), AdoTip::adVarChar, 50},
                               {QStringLiteral("Plt_Proknjizeno"), AdoTip::adBoolean, 1},
                               {QStringLiteral("Broj_Casova"), AdoTip::adDouble, 8},
                               {QStringLiteral("Bruto"), AdoTip::adDouble, 8},
                               {QStringLiteral("Bruto_Sa_MR"), AdoTip::adBoolean, 1},
                               {QStringLiteral("Prosecna_Vrednost_Casa"), AdoTip::adDouble, 8}});
}

}  // namespace

F_Plate_Pravljenje::F_Plate_Pravljenje(QWidget* parent)
    : Registar({.ime = QStringLiteral("F_Plate_Pravljenje"),
                .naslov = QStringLiteral("Unos bruto osnovica"),
                .kolone = {{"Naziv", "Prezime i ime", 3500},
                           {"Bruto", "Bruto", 1800, true, modRs::Poravnanje::Desno, "##,##0.00"},
                           {"Bruto_Sa_MR", "Sa minulim radom ?", 1800}},
                .dugmad = {QStringLiteral("Prvi"), QStringLiteral("Prethodni"),
                           QStringLiteral("Sledeci"), QStringLiteral("Zadnji")},
                .stalneKolone = true,
                .izborKolona = false,
                .izmenljiva = {QStringLiteral("Bruto")},
                .prekidaci = {QStringLiteral("Bruto_Sa_MR")}},
               parent) {
    auto* traka = findChild<QToolBar*>(QStringLiteral("Toolbar1"));
    // Connected lambdas outlive this helper, so they copy `ime` and `f`. `ime` is copied as a bare
    // pointer, which is why it has to be a string literal or something else that lives as long as
    // the form.
    const auto dugme = [&](const char* ime, const char* natpis, void (F_Plate_Pravljenje::*f)()) {
        QAction* a = traka->addAction(QLatin1String(natpis));
        a->setObjectName(QLatin1String(ime));
        postaviPravo(a, PravoKomande::Izmeni);
        connect(a, &QAction::triggered, this, [this, ime, f] {
            izvrsi(PravoKomande::Izmeni, QLatin1String(ime), [this, f] { (this->*f)(); });
        });
    };
    dugme("cmdIstaVrednost", "Postavi sve na isti iznos",
          &F_Plate_Pravljenje::cmdIstaVrednost_Click);
    dugme("cmdSnimi", "Napravi plate", &F_Plate_Pravljenje::cmdSnimi_Click);
    izlazNaTraci();
}

// The run's unposted salaries in the order of its salary list.
RecordSet F_Plate_Pravljenje::Lista() {
    RecordSet rs = noviSkupBruta();
    clsPlata_BUS plate;
    plate.Izlistaj(lngOpId);
    RecordSet& l = plate.rsLista;
    if (imaRedova(l))
        for (l.MoveFirst(); !l.Eof(); l.MoveNext()) {
            // Posted salaries are dropped here, and cmdSnimi_Click passes on whatever rows the
            // list holds, so a salary already posted at loading is not among those made again.
            if (brojPolja(l, "Plt_Proknjizeno") != 0) continue;
            const auto v = [&l](const char* ime) { return l.value(QLatin1String(ime)); };
            rs.dodajRed(
                {v("Plt_Id"), v("Rad_Red_Br"),
                 modFont::UnicodeUWin(DajTekstPolja(v("FL_PREZIME")).trimmed() + QLatin1Char(' ') +
                                      DajTekstPolja(v("FL_IME")).trimmed())
                     .left(50),
                 false, QVariant(), brojPolja(l, "Plt_Bruto_Osnovica"),
                 brojPolja(l, "Plt_Bruto_Sa_MR") != 0, brojPolja(l, "Plt_Prosecna_Vrednost_Casa")});
        }
    rs.zavrsiUcitavanje();
    return rs;
}

// Only "Da" to the second question goes on.
void F_Plate_Pravljenje::cmdIstaVrednost_Click() {
    izbori::Broj& b = izbori::broj();
    // The number dialog answers through a shared object, so the previous answer is cleared first.
    // Otherwise closing the dialog without a choice could look like a choice of the old amount.
    b.Izbor = false;
    b.dblBroj = 0;
    izbori::Prikazi(b);
    if (!b.Izbor || !(b.dblBroj > 0)) return;
    const double iznos = b.dblBroj;
    // Any answer but "Da" just means without past work and does not cancel. With 45000 entered and
    // "Da" here, each row gets Bruto 45000 and Bruto_Sa_MR true.
    const bool saMR =
        modOpsti::PrikaziPoruku(3, 3, kNaslovPlataBruto, QStringLiteral("Sa minulim radom ? ")) ==
        modOpsti::IzlazDa;
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovPlataBruto, QStringLiteral("Jeste li sigurni ? ")) !=
        modOpsti::IzlazDa)
        return;
    RecordSet rs = rsZ();
    if (!imaRedova(rs)) return;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        rs.setValue(QStringLiteral("Bruto"), iznos);
        rs.setValue(QStringLiteral("Bruto_Sa_MR"), saMR);
        rs.Update();
    }
    ObnoviPogled();
    Prvi();
}

void F_Plate_Pravljenje::cmdSnimi_Click() {
    RecordSet rs = rsZ();
    // With no rows NapraviPlate is not called at all.
    if (!imaRedova(rs)) return;
    std::vector<BrutoPlate> plate;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        plate.push_back({ceoPolja(rs, "Plt_Id"), DajTekstPolja(rs.value(QStringLiteral("Naziv"))),
                         brojPolja(rs, "Bruto"), brojPolja(rs, "Bruto_Sa_MR") != 0,
                         brojPolja(rs, "Prosecna_Vrednost_Casa")});
    NapraviPlate(lngOpId, plate);
    Prvi();
}

}  // namespace zorel
