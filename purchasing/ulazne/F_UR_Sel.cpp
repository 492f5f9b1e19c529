/*
 * Describes a filter dialog as a list of fields for OkvirSelekcije and moves the values between
 * the public members and the controls. uKontrole puts the caller's values on the screen, and
 * izKontrola reads the result back into the same members. The supplier can be one of two kinds of
 * person, so it has a click handler of its own and travels between the two methods as a Tag with a
 * two-letter prefix, such as PL15.
 */
#include "purchasing/ulazne/F_UR_Sel.h"

#include "data/modFont.h"
#include "masterdata/osobe/F_PLFL_Izbor.h"
#include "ui/forma/VezaPolje.h"

#include <QLabel>
#include <QPushButton>

namespace zorel {
namespace {

// The supplier's "Tag" is "PL" or "FL" and the id.
void izaberiDobavljaca(VezaPolje* v) {
    QLabel* l = v->natpis();
    // A press on a filled field empties both the text and the Tag and stops there, so choosing
    // another supplier takes a second press.
    if (!l->property("Tag").toString().isEmpty()) {
        l->clear();
        l->setProperty("Tag", QString());
        return;
    }
    const F_PLFL_Izbor::Rezultat r = F_PLFL_Izbor::Izaberi({2, QString()});
    if (r.Pl_Id > 0)
        l->setProperty("Tag", QString(QStringLiteral("PL") + QString::number(r.Pl_Id)));
    else if (r.Fl_Id > 0)
        l->setProperty("Tag", QString(QStringLiteral("FL") + QString::number(r.Fl_Id)));
    else
        return;
    // Reached after a choice; closing the chooser without one leaves the field empty.
    l->setText(modFont::ZaPrikaz(r.Naziv));
}

OpisSelekcije opisURSel() {
    OpisSelekcije o{"F_UR_Sel"};
    o.imeIzlaza = "cmdIzadji";
    o.natpisIzlaza = QString::fromUtf8("Izađi");
    PoljeSelekcije serija{VrstaSelekcije::Opcije, "optSerija"};
    serija.opcije = {{"optDomaci", QStringLiteral("Domaci racuni"), 0},
                     {"optInostrani", QStringLiteral("Inostrani racuni"), 1}};
    serija.inace = 0;
    PoljeSelekcije dobavljac{VrstaSelekcije::Veza, "lblPL", "cmdPL",
                             QString::fromUtf8("Dobavljač:")};
    dobavljac.klik = izaberiDobavljaca;
    o.polja = {
        serija,
        dobavljac,
        {VrstaSelekcije::Veza,
         "lblUgovor",
         "cmdUgovor",
         QStringLiteral("Ugovor:"),
         {},
         {QStringLiteral("F_Ugovori_Izbor"), "Ugo_Id", "Ugo_Naziv"}},
        {VrstaSelekcije::Datumi, "dtpOd", "dtpDo", QStringLiteral("Dat. dok. od:"),
         QStringLiteral("Do:")},
        {VrstaSelekcije::Datumi, "dtpKnjOd", "dtpKnjDo", QStringLiteral("Dat. knj.  od:"),
         QStringLiteral("Do:")},
    };
    return o;
}

}  // namespace

F_UR_Sel::F_UR_Sel(QWidget* parent) : OkvirSelekcije(opisURSel(), parent) {}

void F_UR_Sel::uKontrole() {
    postaviOpciju("optSerija", blnInostrani ? 1 : 0);
    // One label serves both kinds of person, so the legal one wins if both ids are set.
    if (lngPlId > 0)
        postaviOznaku("lblPL", QStringLiteral("PL") + QString::number(lngPlId), strPlNaziv);
    else if (lngFlId > 0)
        postaviOznaku("lblPL", QStringLiteral("FL") + QString::number(lngFlId), strFlNaziv);
    postaviVezu("lblUgovor", lngUgoId, strUgovor);
    postaviDatume("dtpOd", dtOd, dtDo);
    postaviDatume("dtpKnjOd", dtKnjOd, dtKnjDo);
}

void F_UR_Sel::cmdPL_Click() { izaberiDobavljaca(veza("lblPL")); }

void F_UR_Sel::izKontrola(const RezultatSelekcije& r) {
    blnInostrani = r.opcija("optSerija") != 0;
    const QString tag = r.oznaka("lblPL");
    const int id = tag.mid(2).toInt();
    // Both are cleared first, so going from PL15 to FL7 leaves lngPlId at 0, and an empty Tag
    // leaves no supplier set.
    lngPlId = lngFlId = 0;
    strPlNaziv.clear();
    strFlNaziv.clear();
    if (tag.startsWith(QLatin1String("PL"))) {
        lngPlId = id;
        strPlNaziv = r.naziv("lblPL");
    } else if (tag.startsWith(QLatin1String("FL"))) {
        lngFlId = id;
        strFlNaziv = r.naziv("lblPL");
    }
    dtOd = r.datumi("dtpOd").od;
    dtDo = r.datumi("dtpOd").do_;
    dtKnjOd = r.datumi("dtpKnjOd").od;
    dtKnjDo = r.datumi("dtpKnjOd").do_;
    lngUgoId = r.id("lblUgovor");
    strUgovor = r.naziv("lblUgovor");
}

}  // namespace zorel
