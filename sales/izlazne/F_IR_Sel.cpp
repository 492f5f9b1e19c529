/*
 * Describes a selection dialog as a table of named fields and moves filter values between the
 * dialog's public members and its controls. opisIRSel() hands the table to OkvirSelekcije at
 * construction; uKontrole() puts the members into the controls, and izKontrola() takes the chosen
 * values back. The three are tied together by control names written as strings, so a name changed
 * in one place must be changed in the others: the compiler does not compare them. An id travels
 * with the name shown for it, which is either kept in a member or looked up.
 */
#include "sales/izlazne/F_IR_Sel.h"

#include "core/firme/clsKomitent.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"
#include "masterdata/placanja/clsNacinPlacanja.h"
#include "stock/lokacije/clsZLG.h"
#include "ui/forma/VezaPolje.h"

#include <QLabel>

namespace zorel {
namespace {

// Reads the firm's record through the session's lngKomId and returns its Pl_Id. The result is 0
// when the record cannot be read or has no current row, and that 0 is passed on to the unit
// chooser as it is.
int plIdFirmeIRSel() {
    clsKomitent firma;
    if (!firma.Vidi(sesija().lngKomId) || !modStandardneFunkcije::ImaTekuciSlog(firma.rsJedno))
        return 0;
    return firma.rsJedno.value(QStringLiteral("Pl_Id")).toInt();
}

// The caption is decoded as UTF-8 because texts such as "Plaćanje:" hold letters of more than one
// byte; read as Latin-1 they would show two wrong characters for each such letter.
PoljeSelekcije vezaIRSel(const char* ime, const char* dugme, const char* natpis,
                         VezaPolje::Izbor izbor, bool zapamceno = false) {
    PoljeSelekcije p = vezaSelekcije(ime, dugme, QString::fromUtf8(natpis), std::move(izbor));
    p.zapamceno = zapamceno;
    return p;
}

// Yes, no or either: 1, 0, any other value.
PoljeSelekcije trojeIRSel(const char* ime, const char* da, const char* ne, const char* nebitno,
                          const char* naslov) {
    return trojnaSelekcije(ime, da, ne, nebitno, QString::fromUtf8(naslov));
}

OpisSelekcije opisIRSel() {
    OpisSelekcije o{"F_IR_Sel"};
    o.osveziSve = true;
    // Built apart from the other link fields because its click is replaced below, before it is put
    // into the field list.
    PoljeSelekcije pj =
        vezaIRSel("lblPJKomitenta", "cmdPJKomitenta",
                  "PJ izdavanja:", {QStringLiteral("F_PL_Izbor_PJ"), "Pj_Id", "Pj_Naziv"});
    // The chooser reads its partner before it is shown.
    pj.klik = [](VezaPolje* v) {
        // A click on a filled field empties it and opens nothing, so changing the unit takes two
        // clicks: one to clear, one to choose.
        if (v->id() != 0) return v->obrisi();
        v->izaberi("Pl_Id", plIdFirmeIRSel());
    };
    PoljeSelekcije porez{VrstaSelekcije::Opcije, "optPorez"};
    // These numbers reach the caller unchanged through bytPorez, so renumbering an option here
    // would change the meaning of the conditions built from it.
    porez.opcije = {{nullptr, QStringLiteral("Sa porezom"), 1},
                    {nullptr, QStringLiteral("Bez poreza"), 2},
                    {nullptr, QStringLiteral("Sve"), 3}};
    porez.podrazumevano = 3;
    porez.inace = 2;
    PoljeSelekcije knj{VrstaSelekcije::Opcije, "optProknjizeno"};
    knj.opcije = {{nullptr, QString::fromUtf8("Proknjiženo"), 1},
                  {nullptr, QString::fromUtf8("Neproknjiženo"), 2},
                  {nullptr, QStringLiteral("Sve"), 3}};
    knj.podrazumevano = 3;
    PoljeSelekcije serija{VrstaSelekcije::Opcije, "optSerija"};
    // The two values stand for a bool: uKontrole() turns blnInostrani into 1 or 0, and
    // izKontrola() reads any value other than 0 as true.
    serija.opcije = {{"optDomaci", QStringLiteral("Domaci racuni"), 0},
                     {"optInostrani", QStringLiteral("Inostrani racuni"), 1}};
    serija.inace = 0;
    PoljeSelekcije adrese{VrstaSelekcije::Potvrda, "chkPrikazatiAdrese", nullptr,
                          QStringLiteral("Prikazati adrese:")};
    adrese.zapamceno = true;
    o.polja = {
        periodSelekcije(),
        vezaIRSel("lblLager", "cmdLager",
                  "Lager:", {QStringLiteral("F_Zlg_Izbor"), "Zlg_Id", "Zlg_Naziv"}),
        vezaIRSel("lblPL", "cmdPL",
                  "Kupac:", {QStringLiteral("F_PL_Izbor"), "Pl_Id", "Pl_Naziv", false}),
        vezaIRSel("lblNacinPlacanja", "cmdNacinPlacanja",
                  "Plaćanje:", {QStringLiteral("F_Nacin_Placanja_Izbor"), "Npl_Id", "Npl_NAZIV"}),
        vezaIRSel("lblProdavac", "cmdProdavac",
                  "Prodavac:", {QStringLiteral("F_FL_Izbor"), "Fl_Id", "Fl_Naziv"}),
        vezaIRSel("lblUgovor", "cmdUgovor",
                  "Ugovor:", {QStringLiteral("F_Ugovori_Izbor"), "Ugo_Id", "Ugo_Naziv"}, true),
        vezaIRSel("lblTir", "cmdTir", "Tip računa:",
                  {QStringLiteral("F_Tipovi_Izlaznih_Racuna_Izbor"), "Tir_Id", "Tir_Naziv"}, true),
        pj,
        {VrstaSelekcije::Brojevi, "txtRbrOd", "txtRbrDo", QStringLiteral("Od broja:"),
         QStringLiteral(" do")},
        adrese,
        porez,
        knj,
        trojeIRSel("optKomisionaRoba", "optKomisionaRobaDa", "optKomisionaRobaNe",
                   "optKomisionaRobaNebitno", "Komisiona roba:"),
        trojeIRSel("optPoklon", "optPoklonDa", "optPoklonNe", "optPoklonNebitno", "Pokloni:"),
        serija,
    };
    return o;
}

}  // namespace

F_IR_Sel::F_IR_Sel(QWidget* parent) : OkvirSelekcije(opisIRSel(), parent) {}

void F_IR_Sel::uKontrole() {
    using namespace modStandardneFunkcije;
    // The location, the buyer and the payment method are looked up by id on each call, since the
    // dialog keeps no name for them. An id of 0 skips its lookup; a failed lookup leaves the name
    // empty, but the id is still handed to the control below.
    QString zlg, pl, npl;
    if (lngZlgId > 0) {
        clsZLG z;
        if (z.PostaviSvojstva(lngZlgId)) zlg = z.strNaziv;
    }
    if (lngPlId > 0) {
        clsPravnaLica_BUS p;
        if (p.Vidi(lngPlId) && ImaTekuciSlog(p.rsJedno))
            pl = DajTekstPolja(p.rsJedno.value(QStringLiteral("Pl_Naziv")));
    }
    if (lngNplId > 0) {
        clsNacinPlacanja n;
        if (n.Vidi(lngNplId) && ImaTekuciSlog(n.rsJedno))
            npl = DajTekstPolja(n.rsJedno.value(QStringLiteral("Npl_NAZIV")));
    }
    postaviVezu("lblLager", lngZlgId, veza("lblLager")->zaPrikaz(zlg));
    postaviVezu("lblPL", lngPlId, pl);
    postaviVezu("lblNacinPlacanja", lngNplId, veza("lblNacinPlacanja")->zaPrikaz(npl));
    postaviDatume("dtpOd", dtOd, dtDo);
    // The contract, the invoice type, the unit and the seller show the name the caller gave or
    // izKontrola() stored, with no lookup, so id and name must be set together.
    postaviVezu("lblUgovor", lngUgoId, strUgo);
    postaviVezu("lblTir", lngTirId, strTir);
    postaviVezu("lblPJKomitenta", lngPjKomitentaId, strPjKomitentaNaziv);
    postaviVezu("lblProdavac", lngFlIdAkv, strFl);
    postaviOpciju("optPorez", bytPorez);
    postaviOpciju("optProknjizeno", bytProknjizeno);
    postaviOpciju("optSerija", blnInostrani ? 1 : 0);
    postaviOpciju("optKomisionaRoba", bytKomisionaRoba);
    postaviOpciju("optPoklon", bytPokloni);
    postaviPotvrdu("chkPrikazatiAdrese", blnPrikazatiAdrese);
    // Both limits go under the name of the first box, and izKontrola() reads them back under the
    // same name.
    postaviBrojeve("txtRbrOd", lngRbrOd, lngRbrDo);
}

void F_IR_Sel::izKontrola(const RezultatSelekcije& r) {
    lngZlgId = r.id("lblLager");
    lngPlId = r.id("lblPL");
    lngNplId = r.id("lblNacinPlacanja");
    lngFlIdAkv = r.id("lblProdavac");
    lngUgoId = r.id("lblUgovor");
    lngTirId = r.id("lblTir");
    lngPjKomitentaId = r.id("lblPJKomitenta");
    // Names are kept for the four fields that uKontrole() does not look up; without them these
    // would have an id and no text at the next filling.
    strFl = r.naziv("lblProdavac");
    strUgo = r.naziv("lblUgovor");
    strTir = r.naziv("lblTir");
    strPjKomitentaNaziv = r.naziv("lblPJKomitenta");
    dtOd = r.datumi("dtpOd").od;
    dtDo = r.datumi("dtpOd").do_;
    bytPorez = r.opcija("optPorez");
    bytProknjizeno = r.opcija("optProknjizeno");
    bytKomisionaRoba = r.opcija("optKomisionaRoba");
    bytPokloni = r.opcija("optPoklon");
    blnInostrani = r.opcija("optSerija") != 0;
    blnPrikazatiAdrese = r.potvrda("chkPrikazatiAdrese");
    lngRbrOd = r.brojevi("txtRbrOd").od;
    lngRbrDo = r.brojevi("txtRbrOd").do_;
}

}  // namespace zorel
