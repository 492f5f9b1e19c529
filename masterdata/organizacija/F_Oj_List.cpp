/*
 * Supplies the unit tree with its nodes and carries out its actions, while the base form holds the
 * tree itself. Cvorovi hands over a flat list of id, parent id and name; adding and opening go to
 * the F_OJ_Det dialog, and deleting goes straight to clsOJ.
 */
#include "masterdata/organizacija/F_Oj_List.h"

#include "core/modStandardneFunkcije.h"
#include "data/modFont.h"
#include "masterdata/organizacija/F_OJ_Det.h"

#include <algorithm>

namespace zorel {
namespace {
using namespace modStandardneFunkcije;
}  // namespace

F_Oj_List::F_Oj_List(QWidget* parent)
    : StabloRegistar(
          {.ime = QStringLiteral("F_Oj_List"),
           .naslov = QStringLiteral(" Struktura preduzeca - organizacione jedinice"),
           .meni = QStringLiteral("Org.jed..."),
           .imeMenija = QStringLiteral("mnuOJ"),
           .naslovPoruke = QStringLiteral("OJ"),
           .prviUnos = QStringLiteral("Za unos prve OJ-e iskoristite opciju 'Ubaci u isti nivo'")},
          parent) {}

// Under each parent its units by ascending id.
std::vector<StabloRegistar::Cvor> F_Oj_List::Cvorovi() {
    oj_.Izlistaj();
    std::vector<Cvor> cvorovi;
    RecordSet rs = oj_.rsLista.Clone();
    if (!rs.IsOpen()) return cvorovi;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        cvorovi.push_back(
            {int(DajBrojPolja0(rs.value(QStringLiteral("Oj_Id")))),
             int(DajBrojPolja0(rs.value(QStringLiteral("OJ_Id_Roditelj")))),
             modFont::UnicodeUWin(DajTekstPolja(rs.value(QStringLiteral("Oj_Naziv"))))});
    // The whole flat list is sorted, not each parent's part, so a child can come before its
    // parent: with 3 and 7 under 5, the order is 3, 5, 7. Siblings still ascend.
    std::stable_sort(cvorovi.begin(), cvorovi.end(),
                     [](const Cvor& a, const Cvor& b) { return a.id < b.id; });
    return cvorovi;
}

// Mode 2 with id 0: the caller gets the new id, or 0 when the dialog is left without adding.
int F_Oj_List::Dodaj(int roditelj) { return F_OJ_Det::Prikazi(2, 0, roditelj, this); }

void F_Oj_List::Otvori(int editMod, int id, int roditelj) {
    F_OJ_Det::Prikazi(editMod, id, roditelj, this);
}

QString F_Oj_List::Tekst(int id) {
    // Vidi fills rsJedan, so the rows in rsLista stay as they are.
    oj_.Vidi(id);
    RecordSet& rs = oj_.rsJedan;
    return rs.IsOpen() && !rs.Eof()
               ? modFont::UnicodeUWin(DajTekstPolja(rs.value(QStringLiteral("Oj_Naziv"))))
               : QString();
}

bool F_Oj_List::Obrisi(int id) { return oj_.Brisi(id); }

void F_Oj_List::Zatvori() { ZatvoriRs(oj_.rsLista); }

}  // namespace zorel
