/*
 * Turns a selection of five levels into the texts and rows that the stock balance screen shows.
 * Paneli writes one text per level, looking up a name through Naziv when a single value is chosen,
 * and Labele splits those same texts into description lines. Redovi copies the result of the
 * levels query into a new set with fixed columns, filled according to the same selection.
 */
#include "stock/lager/StanjeZaliha.h"

#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"
#include "masterdata/artikli/clsRoba.h"
#include "masterdata/klasifikacija/clsGrp.h"
#include "masterdata/klasifikacija/clsTipRobe.h"
#include "masterdata/organizacija/clsMagacin.h"
#include "stock/lokacije/clsZLG.h"
#include "ui/report/modStampa.h"

namespace zorel::StanjeZaliha {
namespace {

// Gives an empty text for a closed or empty set, so callers need not test the lookup first.
QString izJednog(const RecordSet& rs, const char* polje) {
    RecordSet r = rs.IsOpen() ? rs.Clone() : RecordSet();
    if (!r.IsOpen() || r.RecordCount() == 0) return {};
    r.MoveFirst();
    return modStandardneFunkcije::DajTekstPolja(r.value(QLatin1String(polje)));
}

// The three states of a level: for Lager, 0 gives "Lager: x ", -1 gives "Lager: svi ", and an id
// gives "Lager:" with the name straight after it. The word for all is passed in because it changes
// with the gender of the noun.
QString panel(const char* labela, int id, const char* svi, Nivo nivo) {
    if (id == 0) return QLatin1String(labela) + s(" x ");
    if (id < 0) return QLatin1String(labela) + QLatin1Char(' ') + QLatin1String(svi) + s(" ");
    return QLatin1String(labela) + Naziv(nivo, id);
}

}  // namespace

// 0 and -1 are states of a level and not ids, so they return before any lookup.
QString Naziv(Nivo nivo, int id) {
    if (id <= 0) return {};
    switch (nivo) {
        case Nivo::Lager: {
            clsZLG z;
            return z.PostaviSvojstva(id) ? z.strNaziv : QString();
        }
        case Nivo::Magacin: {
            clsMagacin m;
            return m.Vidi(id) ? izJednog(m.rsJedno, "Mag_NAZIV") : QString();
        }
        case Nivo::Tip: {
            clsTipRobe t;
            // The result of Vidi is not looked at here; a set left closed or empty ends as an
            // empty name in izJednog.
            t.Vidi(id);
            return izJednog(t.rsJedno, "Tr_NAZIV");
        }
        case Nivo::Grupa: {
            clsGrp g;
            return g.PostaviSvojstva(id) ? g.strNaziv : QString();
        }
        case Nivo::Roba: {
            clsRoba r;
            return r.PostaviSvojstva(id) ? r.strNaziv : QString();
        }
    }
    return {};
}

// The order is relied on: Labele takes the first five entries and numbers them by position, which
// leaves out the kind of goods in sixth place.
QStringList Paneli(const Selekcija& sel) {
    return {panel("Lager:", sel.lngZlgId, "svi", Nivo::Lager),
            panel("Magacin:", sel.lngMagId, "svi", Nivo::Magacin),
            panel("Tip:", sel.lngTrId, "svi", Nivo::Tip),
            panel("Grupa:", sel.lngGrpId, "sve", Nivo::Grupa),
            panel("Roba:", sel.lngRobId, "sva", Nivo::Roba),
            sel.lngCijaRoba == 1   ? s("Vrsta: naša")
            : sel.lngCijaRoba == 0 ? s("Vrsta: tuđa")
                                   : s("Vrsta: sva")};
}

RecordSet Labele(const QStringList& paneli) {
    RecordSet l = modStampa::NoviRsLabele();
    for (int i = 0; i < 5 && i < paneli.size(); ++i) {
        const QString& p = paneli[i];
        // Only the first colon divides, so a name with a colon stays whole: "Lager: svi " gives
        // the label "Lager:" and the text " svi ". Without a colon the whole panel becomes the
        // text and the label is empty.
        const int k = p.indexOf(QLatin1Char(':'));
        l.AddNew();
        l.setValue(s("Rbr"), i + 2);
        l.setValue(s("Labela"), k < 0 ? QString() : p.left(k + 1));
        l.setValue(s("Tekst"), k < 0 ? p : p.mid(k + 1));
        l.Update();
    }
    return l;
}

RecordSet Redovi(const RecordSet& stanje, const Selekcija& sel) {
    RecordSet rs = RecordSet::napravi({{s("Zlg_Naziv"), AdoTip::adVarWChar, 70},
                                       {s("Mag_Naziv"), AdoTip::adVarWChar, 70},
                                       {s("Tr_Naziv"), AdoTip::adVarWChar, 70},
                                       {s("Grp_Naziv"), AdoTip::adVarWChar, 70},
                                       {s("Rob_Sifra"), AdoTip::adVarWChar, 15},
                                       {s("Rob_Naziv"), AdoTip::adVarWChar, 255},
                                       {s("Rob_Jm"), AdoTip::adVarWChar, 15},
                                       {s("Stanje"), AdoTip::adDouble, 8},
                                       {s("Vrednost"), AdoTip::adDouble, 8}});
    RecordSet u = stanje.IsOpen() ? stanje.Clone() : RecordSet();
    // The columns are already defined at this point, so a closed source still gives a set that can
    // be shown.
    if (!u.IsOpen()) return rs;
    // Reads the row u stands on at the moment of the call, so it belongs inside the loop below.
    const auto tekst = [&](const char* polje) {
        return modStandardneFunkcije::DajTekstPolja(u.value(QLatin1String(polje)));
    };
    for (u.MoveFirst(); !u.Eof(); u.MoveNext()) {
        rs.AddNew();
        // Names are copied only for -1. At 0 the level is not part of the list, and with a single
        // value the name already stands in its panel, so the column is left unset in both cases.
        if (sel.lngZlgId == -1) rs.setValue(s("Zlg_Naziv"), tekst("Zlg_Naziv"));
        if (sel.lngMagId == -1) rs.setValue(s("Mag_Naziv"), tekst("Mag_Naziv"));
        if (sel.lngTrId == -1) rs.setValue(s("Tr_Naziv"), tekst("Tr_Naziv"));
        if (sel.lngGrpId == -1) rs.setValue(s("Grp_Naziv"), tekst("Grp_Naziv"));
        if (sel.lngRobId == -1) {
            rs.setValue(s("Rob_Sifra"), tekst("Rob_Stara_Sifra"));
            rs.setValue(s("Rob_Naziv"), tekst("Rob_Naziv"));
            rs.setValue(s("Rob_Jm"), tekst("Rob_Jm"));
        }
        rs.setValue(s("Vrednost"), u.value(s("Vrednost")));
        rs.setValue(s("Stanje"), u.value(s("Stanje")));
        rs.Update();
    }
    // Adding rows leaves the position at the last one; the reader of the list starts from the
    // first.
    rs.MoveFirst();
    return rs;
}

}  // namespace zorel::StanjeZaliha
