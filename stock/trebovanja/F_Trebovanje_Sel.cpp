/*
 * Builds the criteria form from a list of field descriptions and carries the criteria between the
 * public members and the fields. The constructor picks one of two layouts by the form's name,
 * uKontrole fills the fields before the user sees them, and izKontrola takes the confirmed result
 * back into the members. Links are held as ids, so uKontrole reads the name to display from the
 * database. Both directions ask nalog_ which seventh field exists, work order or article type.
 */
#include "stock/trebovanja/F_Trebovanje_Sel.h"

#include "core/Modalno.h"
#include "core/modBaza.h"
#include "core/modMetod.h"
#include "core/modStandardneFunkcije.h"
#include "data/RecordSet.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/modFont.h"

#include <cstring>
#include <memory>

namespace zorel {
namespace {

// The stored name of one row, for display; empty when it is gone.
QString nazivSelekcijeTreb(const char* sql, int id) {
    // The statement must bind :Id and return the text in its first column, the one read here.
    RecordSet r = Sql::upit(modBaza::cnBaza(), QLatin1String(sql), {{s("Id"), id}});
    if (!r.IsOpen() || r.Eof()) return {};
    return modFont::UnicodeUWin(modStandardneFunkcije::DajTekstPolja(r.value(0)));
}

// The person chooser: surname and first name.
void radnikSelekcije(VezaPolje* v) {
    if (v->id() > 0) return v->obrisi();
    std::unique_ptr<QObject> o(modMetod::NapraviFormu(s("F_Radnici_Izbor")));
    if (!o) return modMetod::MeniNijeDefinisan();
    Modalno::PrikaziModalno(o.get());
    const int flId = o->property("Fl_Id").toInt();
    // Giving up in the chooser leaves Fl_Id at zero or below, and the field stays empty.
    if (flId <= 0) return;
    v->postavi(flId, modFont::UnicodeUWin(o->property("FL_PREZIME").toString() + QLatin1Char(' ') +
                                          o->property("FL_IME").toString()));
}

OpisSelekcije opisSelekcijeTreb(const char* ime, bool nalog) {
    std::vector<PoljeSelekcije> polja{
        vezaSelekcije("lblLag", "cmdZlg", s("Lager:"), {s("F_Zlg_Izbor"), "Zlg_Id", "Zlg_Naziv"}),
        vezaSelekcije("lblMagacin", "cmdMagacin", s("Magacin:"),
                      {s("F_Magacin_Izbor"), "Mag_Id", "Mag_NAZIV"}),
        vezaSelekcije("lblOJ", "cmdOJ", s("Org.jed.:"), {s("F_OJ_Izbor"), "Oj_Id", "Oj_Naziv"}),
        vezaSelekcije("lblFL", "cmdFL", s("Radnik:"), {}, radnikSelekcije),
        nalog ? vezaSelekcije("lblRN", "cmdRN", s("R.nalog:"),
                              {s("F_Radni_Nalog_Izbor"), "Znl_Id", "Znl_Naslov"})
              : vezaSelekcije("lblTipRobe", "cmdTipRobe", s("Tip robe:"),
                              {s("F_Tip_Robe_Izbor"), "Tr_Id", "Tr_NAZIV"}),
        periodSelekcije()};
    OpisSelekcije o = kratkaSelekcija(ime, std::move(polja));
    o.okvir = "Frame1";
    o.okvirDugmadi = "Frame2";
    o.natpisIzlaza = nalog ? s("Izlaz") : s("Iza|i");
    return o;
}

// A date of 1900 or earlier means no date: 30.12.1899 becomes an invalid QDateTime, which leaves
// that end of the period open.
QDateTime danSelekcijeTreb(const QDateTime& t) {
    return t.isValid() && t.date().year() > 1900 ? t : QDateTime();
}

}  // namespace

// The name is compared twice because the base class needs the layout before nalog_ exists; the two
// expressions must stay equal. A name other than F_Interno_Trebovanje_Sel gets the work order
// layout.
SelekcijaTrebovanja::SelekcijaTrebovanja(const char* ime, QWidget* parent)
    : OkvirSelekcije(opisSelekcijeTreb(ime, std::strcmp(ime, "F_Interno_Trebovanje_Sel") != 0),
                     parent),
      nalog_(std::strcmp(ime, "F_Interno_Trebovanje_Sel") != 0) {}

void SelekcijaTrebovanja::uKontrole() {
    const auto veza = [this](const char* ime, int id, const char* sql) {
        if (id > 0) postaviVezu(ime, id, nazivSelekcijeTreb(sql, id));
    };
    veza("lblLag", lngZlgId, "SELECT Zlg_Naziv FROM Zag_Lag WHERE Zlg_Id = :Id");
    veza("lblMagacin", lngMagId, "SELECT Mag_Naziv FROM Magacini WHERE Mag_Id = :Id");
    veza("lblOJ", lngOjId, "SELECT Oj_Naziv FROM Organizacione_Jedinice WHERE Oj_Id = :Id");
    veza("lblFL", lngFlId,
         "SELECT TRIM(COALESCE(FL_PREZIME, '') || ' ' || COALESCE(FL_IME, '')) FROM "
         "Fizicka_Lica WHERE Fl_Id = :Id");
    // The article type needs no query, its name travelling with the id in strTr; an id of 0 gives
    // an empty label.
    if (nalog_)
        veza("lblRN", lngZnlId, "SELECT Znl_Br_Dok FROM Zag_Nal WHERE Znl_Id = :Id");
    else
        postaviOznaku("lblTipRobe", lngTrId > 0 ? QString::number(lngTrId) : QString(), strTr);
    postaviDatume("dtpOd", danSelekcijeTreb(dtOd), danSelekcijeTreb(dtDo));
    // A true left from an earlier showing would make the caller accept criteria the user had not
    // confirmed.
    blnSelektovati = false;
}

void SelekcijaTrebovanja::izKontrola(const RezultatSelekcije& r) {
    lngZlgId = r.id("lblLag");
    lngMagId = r.id("lblMagacin");
    lngOjId = r.id("lblOJ");
    lngFlId = r.id("lblFL");
    if (nalog_) {
        lngZnlId = r.id("lblRN");
    } else {
        // An empty label converts to 0, the value for no article type; lngZnlId keeps what the
        // caller gave.
        lngTrId = r.oznaka("lblTipRobe").toInt();
        strTr = r.naziv("lblTipRobe");
    }
    dtOd = danSelekcijeTreb(r.datumi("dtpOd").od);
    dtDo = danSelekcijeTreb(r.datumi("dtpOd").do_);
}

}  // namespace zorel
