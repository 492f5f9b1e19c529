// The rules of the "Stanje zaliha" screen that need no widget: the selection of its five levels
// and the kind of goods, the names the selection shows, its status panels and the description
// lines of print and export, and the shown rows from the levels query.
#pragma once
#include "data/RecordSet.h"

#include <QString>
#include <QStringList>

namespace zorel::StanjeZaliha {

// Each level: 0 none ("Bez"), -1 every value ("Svi"), above 0 that one value.
struct Selekcija {
    int lngZlgId = 0;
    int lngMagId = 0;
    int lngTrId = 0;
    int lngGrpId = 0;
    int lngRobId = 0;
    int lngCijaRoba = -1;  // 1 own goods, 0 others', -1 all
};

// The six values of a form that holds them as its public variables, and back.
template <class Forma>
Selekcija Iz(const Forma& f) {
    return {f.lngZlgId, f.lngMagId, f.lngTrId, f.lngGrpId, f.lngRobId, f.lngCijaRoba};
}
template <class Forma>
void Postavi(Forma& f, const Selekcija& s) {
    f.lngZlgId = s.lngZlgId;
    f.lngMagId = s.lngMagId;
    f.lngTrId = s.lngTrId;
    f.lngGrpId = s.lngGrpId;
    f.lngRobId = s.lngRobId;
    f.lngCijaRoba = s.lngCijaRoba;
}

enum class Nivo { Lager, Magacin, Tip, Grupa, Roba };

// The stored name of one value of the level; empty when it is not found.
QString Naziv(Nivo nivo, int id);

// The five level panels and the kind of goods, in the status bar's order (panels 2 to 7).
QStringList Paneli(const Selekcija& s);

// The five description lines (Rbr 2 to 6) from the level panels: the label up to and including
// the first ":", the text the rest.
RecordSet Labele(const QStringList& paneli);

// The shown list: a level's name only when it takes every value, the article's old code as
// Rob_Sifra; a closed set gives an empty list.
RecordSet Redovi(const RecordSet& stanje, const Selekcija& s);

}  // namespace zorel::StanjeZaliha
