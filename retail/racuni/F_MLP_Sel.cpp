/*
 * Asks for the conditions by which retail invoices are selected and leaves them in uslov for the
 * caller. opisMLPSel describes the controls to the base dialog, uKontrole puts the starting values
 * into them, and izKontrola rebuilds uslov from what was entered; a condition left unset there
 * does not narrow the selection. The legal person is also kept outside the dialog, so the next one
 * opens with it.
 */
#include "retail/racuni/F_MLP_Sel.h"

#include "core/Modalno.h"
#include "core/firme/clsKomitent.h"
#include "core/modMetod.h"
#include "data/Tekst.h"
#include "ui/forma/VezaPolje.h"

#include <QLabel>
#include <memory>

namespace zorel {
namespace {

// The legal person of the last "Selektuj", for the next dialog.
struct ZadnjiKupacMLP {
    int plId = 0;
    QString naziv;
};
ZadnjiKupacMLP& zadnjiKupacMLP() {
    // A function-local static: it lasts until the program ends and is shared by all dialogs of
    // this class. izKontrola writes it and the constructor reads it.
    static ZadnjiKupacMLP z;
    return z;
}

// Set, not set or either: 1, 0, 2.
PoljeSelekcije opcijeMLPSel(const char* grupa, const char* naslov, OpcijaSelekcije da,
                            OpcijaSelekcije ne, OpcijaSelekcije sve, bool sveNajpre) {
    PoljeSelekcije p{VrstaSelekcije::Opcije, grupa, grupa, QString::fromUtf8(naslov)};
    // Only the order on screen changes. The values 1, 0 and 2 travel with the options, so
    // zastavicaMLPSel can read both groups alike.
    p.opcije = sveNajpre ? std::vector<OpcijaSelekcije>{sve, ne, da}
                         : std::vector<OpcijaSelekcije>{da, ne, sve};
    p.podrazumevano = 2;
    p.inace = sveNajpre ? 0 : 2;
    return p;
}

PoljeSelekcije vezaMLPSel(const char* ime, const char* dugme, const char* natpis,
                          VezaPolje::Izbor izbor) {
    // Captions are converted from UTF-8 because some hold letters outside ASCII, as in "Način
    // plaćanja:".
    return vezaSelekcije(ime, dugme, QString::fromUtf8(natpis), std::move(izbor));
}

// The control names given here are the keys by which uKontrole, izKontrola and
// cmdPJKomitenta_Click find the fields, so a name must be changed in all of these places together.
OpisSelekcije opisMLPSel() {
    OpisSelekcije o{"F_MLP_Sel"};
    o.osveziSve = true;
    PoljeSelekcije period = periodSelekcije(true);
    period.natpis2 = s("Do dana:");
    PoljeSelekcije pj = vezaMLPSel("lblPJKomitenta", "cmdPJKomitenta",
                                   "PJ izdavanja:", {s("F_PL_Izbor_PJ"), "Pj_Id", "Pj_Naziv"});
    // This field needs its own click handler, since its picker must first be given the legal
    // person of the active firm.
    pj.klik = klikDijaloga(&F_MLP_Sel::cmdPJKomitenta_Click, "cmdPJKomitenta_Click");
    o.polja = {
        period,
        vezaMLPSel("lblPL", "cmdcmdPL", "Kupac (PL):", {s("F_PL_Izbor"), "Pl_Id", "Pl_Naziv"}),
        vezaMLPSel("lblFL", "cmdFL", "Kupac (FL):", {s("F_FL_Izbor"), "Fl_Id", "Fl_Naziv"}),
        vezaMLPSel("lblProdavac", "cmdProdavac",
                   "Prodavac:", {s("F_FL_Izbor"), "Fl_Id", "Fl_Naziv"}),
        vezaMLPSel("lblNacinPlacanja", "cmdNacinPlacanja",
                   "Način plaćanja:", {s("F_Nacin_Placanja_Izbor"), "Npl_Id", "Npl_NAZIV"}),
        vezaMLPSel("lblRoba", "cmdRoba", "Roba:", {s("F_Roba_Izbor"), "Rob_Id", "Rob_NAZIV"}),
        vezaMLPSel("lblKasa", "cmdKasa", "Kasa:", {s("F_Kase_Izbor"), "Kas_Id", "Kas_NAZIV"}),
        vezaMLPSel("lblKorisnik", "cmdKorisnik",
                   "Korisnik:", {s("F_Korisnici_Izbor"), "Kor_Id", "Kor_Korisnicko_Ime"}),
        pj,
        opcijeMLPSel("fraKnjizenje", "Knjiženje",
                     {"optProknjizeno", QString::fromUtf8("Proknjiženo"), 1},
                     {"optNeproknjizeno", QString::fromUtf8("Neproknjiženo"), 0},
                     {"optSveKnj", s("Sve"), 2}, false),
        opcijeMLPSel("fraStampa", "Štampa", {"optOdstampano", QString::fromUtf8("Odštampano"), 1},
                     {"optNeodstampano", QString::fromUtf8("Neodštampano"), 0},
                     {"optSveStamp", s("Sve"), 2}, true),
    };
    return o;
}

// Turns an option into a condition with three states: 1 asks for the flag set, 0 asks for it not
// set, and 2 ("Sve") gives nullopt, which is no condition and not the same as false.
std::optional<bool> zastavicaMLPSel(int opcija) {
    if (opcija == 1) return true;
    if (opcija == 0) return false;
    return std::nullopt;
}

}  // namespace

F_MLP_Sel::F_MLP_Sel(QWidget* parent)
    : OkvirSelekcije(opisMLPSel(), parent),
      lngPlId(zadnjiKupacMLP().plId),
      strPL(zadnjiKupacMLP().naziv) {}

void F_MLP_Sel::uKontrole() {
    postaviDatume("dtpOd", dtOd, dtDo);
    // An id below 1 is passed on as 0, that is, as no legal person.
    postaviVezu("lblPL", lngPlId >= 1 ? lngPlId : 0, strPL);
}

void F_MLP_Sel::cmdPJKomitenta_Click() {
    VezaPolje* v = veza("lblPJKomitenta");
    // The chosen id is kept as text in the label's "Tag". With a unit chosen the click clears it;
    // an empty tag or "0" opens the picker.
    const QString tag = v->natpis()->property("Tag").toString().trimmed();
    if (!tag.isEmpty() && tag != QLatin1String("0")) return v->obrisi();
    // No second copy of the picker is made while one is open; the pointer is then null and the
    // message below is shown. Otherwise f owns the form and deletes it on return, so its
    // properties are read before that.
    std::unique_ptr<QObject> f(modMetod::OtvorenaForma(s("F_PL_Izbor_PJ"))
                                   ? nullptr
                                   : modMetod::NapraviFormu(s("F_PL_Izbor_PJ")));
    if (!f) return modMetod::MeniNijeDefinisan();
    QVariant plId;
    PravnoLiceAktivneFirme(&plId);
    f->setProperty("Pl_Id", plId.toInt());
    f->setProperty("blnZaSelekciju", true);
    Modalno::PrikaziModalno(f.get());
    const int pjId = f->property("Pj_Id").toInt();
    // A negative id is stored as "0", which the next click takes as nothing chosen.
    postaviOznaku("lblPJKomitenta", QString::number(std::max(pjId, 0)),
                  v->zaPrikaz(f->property("Pj_Naziv").toString()));
}

void F_MLP_Sel::izKontrola(const RezultatSelekcije& r) {
    dtOd = r.datumi("dtpOd").od;
    dtDo = r.datumi("dtpOd").do_;
    lngPlId = r.id("lblPL");
    strPL = r.naziv("lblPL");
    zadnjiKupacMLP() = {lngPlId, strPL};
    // Starts from an empty condition, so nothing from an earlier selection remains in the fields
    // skipped below.
    uslov = {};
    const auto izabran = [&](const char* ime) -> std::optional<int> {
        // An empty tag is what counts as no choice here; the test is on the text, not on the id.
        if (r.oznaka(ime).trimmed().isEmpty()) return std::nullopt;
        return r.id(ime);
    };
    if (lngPlId != 0) uslov.plId = lngPlId;
    uslov.flId = izabran("lblFL");
    uslov.flIdProdavac = izabran("lblProdavac");
    // The time of day is dropped and midnight is used; an invalid date leaves that end of the
    // period open.
    if (dtOd.isValid()) uslov.od = QDateTime(dtOd.date(), QTime(0, 0));
    if (dtDo.isValid()) uslov.doDatuma = QDateTime(dtDo.date(), QTime(0, 0));
    // A tag "0" is no choice for these.
    for (auto [ime, polje] :
         {std::pair{"lblNacinPlacanja", &UslovZim::nplId}, std::pair{"lblRoba", &UslovZim::robId},
          std::pair{"lblKasa", &UslovZim::kasId}, std::pair{"lblKorisnik", &UslovZim::korId}})
        if (r.id(ime) != 0) uslov.*polje = r.id(ime);
    uslov.pjIdKomitenta = izabran("lblPJKomitenta");
    uslov.proknjizeno = zastavicaMLPSel(r.opcija("fraKnjizenje"));
    uslov.odstampan = zastavicaMLPSel(r.opcija("fraStampa"));
}

// Accepts with an empty condition, so nothing narrows the selection. Only uslov is cleared here;
// the period and the legal person held in the other members are not touched.
void F_MLP_Sel::sve() {
    uslov = {};
    blnSelektovati = true;
    accept();
}

}  // namespace zorel
