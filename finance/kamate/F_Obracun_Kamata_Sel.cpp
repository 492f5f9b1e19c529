/*
 * Turns the partner and period fields into controls and back. The partner travels as one text tag
 * on its label, written by uKontrole from the stored ids and by izaberiPartneraKamataSel from the
 * chooser. izKontrola takes the tag apart again, so the two-letter prefixes must agree in all
 * three places.
 */
#include "finance/kamate/F_Obracun_Kamata_Sel.h"

#include "data/modFont.h"
#include "masterdata/osobe/F_PLFL_Izbor.h"

#include <QLabel>

namespace zorel {
namespace {

// The partner's "Tag" is "PL" or "FL" and the id.
void izaberiPartneraKamataSel(VezaPolje* v) {
    QLabel* l = v->natpis();
    if (!l->property("Tag").toString().isEmpty()) {
        l->setProperty("Tag", QString());
        return l->clear();
    }
    const F_PLFL_Izbor::Rezultat r = F_PLFL_Izbor::Izaberi({.bytIno = 2});
    // No id means that nothing was chosen; the label, already empty at this point, stays so.
    if (r.Pl_Id <= 0 && r.Fl_Id <= 0) return;
    const QString tag = r.Pl_Id > 0 ? QStringLiteral("PL") + QString::number(r.Pl_Id)
                                    : QStringLiteral("FL") + QString::number(r.Fl_Id);
    l->setProperty("Tag", tag);
    l->setText(modFont::UnicodeUWin(r.Naziv));
}

OpisSelekcije opisKamataSel() {
    OpisSelekcije o = kratkaSelekcija(
        "F_Obracun_Kamata_Sel", {vezaSelekcije("lblKupac", "cmdPartner", QStringLiteral("Kupac:"),
                                               {}, izaberiPartneraKamataSel),
                                 periodSelekcije()});
    o.podesiFormu = OpisSelekcije::Podesavanje::Ne;
    return o;
}

}  // namespace

F_Obracun_Kamata_Sel::F_Obracun_Kamata_Sel(QWidget* parent)
    : OkvirSelekcije(opisKamataSel(), parent) {}

void F_Obracun_Kamata_Sel::uKontrole() {
    // One label shows one partner: if both ids are set, the natural person is shown and izKontrola
    // then drops the legal one.
    if (lngFlId > 0)
        postaviOznaku("lblKupac", QStringLiteral("FL") + QString::number(lngFlId), strFlNaziv);
    else if (lngPlId > 0)
        postaviOznaku("lblKupac", QStringLiteral("PL") + QString::number(lngPlId), strPlNaziv);
    postaviDatume("dtpOd", dtOd, dtDo);
}

void F_Obracun_Kamata_Sel::cmdPartner_Click() { izaberiPartneraKamataSel(veza("lblKupac")); }

void F_Obracun_Kamata_Sel::izKontrola(const RezultatSelekcije& r) {
    const QString tag = r.oznaka("lblKupac");
    const bool pl = tag.startsWith(QLatin1String("PL")), fl = tag.startsWith(QLatin1String("FL"));
    // The tag PL125 gives 125; an empty tag matches neither prefix, so both ids become 0 and both
    // names empty.
    const int id = tag.mid(2).toInt();
    lngPlId = pl ? id : 0;
    strPlNaziv = pl ? r.naziv("lblKupac") : QString();
    lngFlId = fl ? id : 0;
    strFlNaziv = fl ? r.naziv("lblKupac") : QString();
    dtOd = r.datumi("dtpOd").od;
    dtDo = r.datumi("dtpOd").do_;
}

}  // namespace zorel
