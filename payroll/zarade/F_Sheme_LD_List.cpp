#include "payroll/zarade/F_Sheme_LD_List.h"

#include "core/modStandardneFunkcije.h"
#include "payroll/zarade/F_Sheme_LD_Det.h"

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

// The element's number: its order at the top level, its sub-order below a parent.
QString tekstElementa(const RecordSet& rs) {
    const bool dete = DajBrojPolja0(rs.value(QStringLiteral("Sop_Id_Roditelj"))) > 0;
    const int broj = int(DajBrojPolja0(
        rs.value(dete ? QStringLiteral("Sop_Pod_Red_Br") : QStringLiteral("Sop_Red_Br"))));
    return clsSheme_LD::TekstCvora(broj, DajTekstPolja(rs.value(QStringLiteral("Sop_Naziv"))));
}

}  // namespace

F_Sheme_LD_List::F_Sheme_LD_List(QWidget* parent)
    : StabloRegistar(
          {.ime = QStringLiteral("F_Sheme_LD_List"),
           .naslov = QStringLiteral(" Shema obracuna plata"),
           .meni = QStringLiteral("Shema..."),
           .imeMenija = QStringLiteral("mnuShema"),
           .naslovPoruke = QStringLiteral("Shema obracuna plata"),
           .prviUnos = QStringLiteral("Za unos prve sheme iskoristite opciju 'Ubaci u isti nivo'"),
           .vidiPreBrisanja = false,
           .pomeranja = true},
          parent) {}

// In the list's order: by order, sub-order and id.
std::vector<StabloRegistar::Cvor> F_Sheme_LD_List::Cvorovi() {
    shema_.Izlistaj();
    std::vector<Cvor> cvorovi;
    RecordSet rs = shema_.rsLista.Clone();
    if (!rs.IsOpen()) return cvorovi;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        cvorovi.push_back({int(DajBrojPolja0(rs.value(QStringLiteral("Sop_Id")))),
                           int(DajBrojPolja0(rs.value(QStringLiteral("Sop_Id_Roditelj")))),
                           tekstElementa(rs)});
    return cvorovi;
}

int F_Sheme_LD_List::Dodaj(int roditelj) { return F_Sheme_LD_Det::Prikazi(2, 0, roditelj, this); }

void F_Sheme_LD_List::Otvori(int editMod, int id, int roditelj) {
    F_Sheme_LD_Det::Prikazi(editMod, id, roditelj, this);
}

QString F_Sheme_LD_List::Tekst(int id) {
    shema_.Vidi(id);
    const RecordSet& rs = shema_.rsJedan;
    return rs.IsOpen() && !rs.Eof() ? tekstElementa(rs) : QString();
}

bool F_Sheme_LD_List::Obrisi(int id) { return shema_.Brisi(id) == -1; }

void F_Sheme_LD_List::Zatvori() { ZatvoriRs(shema_.rsLista); }

}  // namespace zorel
