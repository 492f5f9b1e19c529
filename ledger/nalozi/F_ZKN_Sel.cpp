/*
 * Builds the voucher filter form from a declarative field list and moves values between its public
 * fields and the controls. Dates travel in bulk: uKontrole writes both ranges to the pickers and
 * izKontrola reads them back. The document and voucher type bypass izKontrola, because their click
 * handlers update the public fields directly.
 */
#include "ledger/nalozi/F_ZKN_Sel.h"

#include "core/Modalno.h"
#include "core/modMetod.h"
#include "core/modStandardneFunkcije.h"
#include "data/modFont.h"
#include "ledger/nalozi/F_Tipovi_Knjiznih_Naloga_Izbor.h"
#include "masterdata/sifarnici/Sifarnik.h"
#include "stock/dokumenti/clsDokument.h"

#include <QPushButton>

namespace zorel {
namespace {

// The names given here are the keys for all later access; a range goes by its first picker, a link
// field by its label, so renaming one means changing its uses below.
OpisSelekcije opisZKNSel() {
    PoljeSelekcije dok{VrstaSelekcije::Datumi, "dtpOd", "dtpDo", QStringLiteral("Datum dok. od:"),
                       QStringLiteral("Do:")};
    PoljeSelekcije knj{VrstaSelekcije::Datumi, "dtpOdKnj", "dtpDoKnj",
                       QStringLiteral("Datum knj. od:"), QStringLiteral("Do:")};
    OpisSelekcije o = kratkaSelekcija(
        "F_ZKN_Sel",
        {dok,
         knj,
         {VrstaSelekcije::TekstVeza, "lblDok", "cmdDok", QStringLiteral("Dokument:")},
         {VrstaSelekcije::TekstVeza, "lblTkn", "cmdTkn", QStringLiteral("Tip naloga:")}});
    o.imeIzlaza = "cmdIzadji";
    return o;
}

}  // namespace

F_ZKN_Sel::F_ZKN_Sel(QWidget* parent) : OkvirSelekcije(opisZKNSel(), parent) {
    connect(dugme("lblDok"), &QPushButton::clicked, this, &F_ZKN_Sel::cmdDok_Click);
    connect(dugme("lblTkn"), &QPushButton::clicked, this, &F_ZKN_Sel::cmdTkn_Click);
}

void F_ZKN_Sel::uKontrole() {
    postaviDatume("dtpOd", dtOd, dtDo);
    postaviDatume("dtpOdKnj", dtOdKnj, dtDoKnj);
    postaviDokument(lngDokId);
    postaviVezu("lblTkn", lngTknId, modFont::UnicodeUWin(strTkn));
}

// Keeps the id even when the lookup finds no row; only the shown name is then empty. Negative ids
// become 0, so -1 clears the field.
void F_ZKN_Sel::postaviDokument(int dokId) {
    lngDokId = std::max(0, dokId);
    QString naziv;
    clsDokument dok;
    if (lngDokId > 0 && dok.Vidi(lngDokId) && dok.rsJedno.IsOpen() && !dok.rsJedno.Eof())
        naziv = modFont::UnicodeUWin(
            modStandardneFunkcije::DajTekstPolja(dok.rsJedno.value(QStringLiteral("Dok_Naziv"))));
    postaviVezu("lblDok", lngDokId, naziv);
}

void F_ZKN_Sel::cmdDok_Click() {
    if (lngDokId > 0) return postaviDokument(0);
    std::unique_ptr<QObject> izbor = sifarnici::napraviIzbor(QStringLiteral("F_Dokument_Izbor"));
    if (!izbor) return modMetod::MeniNijeDefinisan();
    Modalno::PrikaziModalno(izbor.get());
    // A property that is absent or not numeric converts to 0, which leaves the document unset.
    postaviDokument(izbor->property("Dok_Id").toInt());
}

void F_ZKN_Sel::cmdTkn_Click() {
    if (lngTknId > 0) {
        lngTknId = 0;
        strTkn.clear();
        postaviVezu("lblTkn", 0, QString());
        return;
    }
    const IzabraniTip t = IzaberiTipNaloga(this);
    if (t.id <= 0) return;
    lngTknId = t.id;
    // Stored unconverted, since uKontrole converts strTkn again for display.
    strTkn = t.naziv;
    postaviVezu("lblTkn", lngTknId, modFont::UnicodeUWin(strTkn));
}

void F_ZKN_Sel::izKontrola(const RezultatSelekcije& r) {
    dtOd = r.datumi("dtpOd").od;
    dtDo = r.datumi("dtpOd").do_;
    dtOdKnj = r.datumi("dtpOdKnj").od;
    dtDoKnj = r.datumi("dtpOdKnj").do_;
}

}  // namespace zorel
