/*
 * Describes the fields of the selection dialog and moves their values between public members and
 * controls. The caller sets the members, uKontrole writes them to the controls, the user edits,
 * and izKontrola reads the result back into the same members. Field names such as "lblPL" tie the
 * description to both transfers, so a name has to agree in all three places. The tax rate and the
 * issuing unit have click methods of their own, and the rate also depends on the chosen PDV
 * option.
 */
#include "sales/knjiga/F_IR_Knjiga_Sel.h"

#include "core/firme/clsKomitent.h"
#include "core/modMetod.h"
#include "ui/forma/PoljaSelekcije.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <exception>

namespace zorel {
namespace {

#define S QStringLiteral

// The captions contain letters outside ASCII, so they are decoded as UTF-8; the control names are
// plain ASCII and go through as they are.
PoljeSelekcije vezaKnjigeSel(const char* ime, const char* dugme, const char* natpis,
                             VezaPolje::Izbor izbor) {
    return vezaSelekcije(ime, dugme, QString::fromUtf8(natpis), std::move(izbor));
}

// The option names of the field `ime`: ime + "Da", "Ne", "Nebitno".
#define TROJNA(ime, naslov) \
    trojnaSelekcije(ime, ime "Da", ime "Ne", ime "Nebitno", QString::fromUtf8(naslov))

// The order in o.polja is the order of the description. A link field with a chooser names the
// dialog to open and the properties to read from it; the rate and the issuing unit pass an empty
// chooser and a click handler instead.
OpisSelekcije opisKnjigeSel() {
    OpisSelekcije o{"F_IR_Knjiga_Sel"};
    o.natpisIzlaza = QString::fromUtf8("Izađi");
    PoljeSelekcije status{VrstaSelekcije::Opcije, "optStatus"};
    // The values 1 and 0 match blnStatus, which uKontrole turns into a number and izKontrola back
    // into a bool.
    status.opcije = {{"optStatusDa", S("d"), 1}, {"optStatusNe", S("n"), 0}};
    status.podrazumevano = 1;
    PoljeSelekcije pdv = avansi::pdvSelekcije();
    // The shared PDV field gets its default here: no restriction by tax.
    pdv.podrazumevano = avansi::kSviSelekcije;
    PoljeSelekcije serija = avansi::serijaSelekcije(0);
    serija.podrazumevano = 0;
    o.polja = {
        periodSelekcije(),
        vezaKnjigeSel("lblPL", "cmdPL", "Kupac:", {S("F_PL_Izbor"), "Pl_Id", "Pl_Naziv"}),
        vezaKnjigeSel("lblOJ", "cmdOJ", "OJ:", {S("F_OJ_Izbor"), "Oj_Id", "Oj_Naziv"}),
        vezaKnjigeSel("lblStatus", "cmdStatus",
                      "Status računa:", {S("F_Ir_Izbor_Statusa"), "Sr_Id", "Sr_NAZIV"}),
        status,
        vezaKnjigeSel("lblUgovor", "cmdUgovor",
                      "Ugovor:", {S("F_Ugovori_Izbor"), "Ugo_Id", "Ugo_Naziv"}),
        vezaKnjigeSel("lblTir", "cmdTir",
                      "Tip računa:", {S("F_Tipovi_Izlaznih_Racuna_Izbor"), "Tir_Id", "Tir_Naziv"}),
        vezaKnjigeSel("lblPodrucje", "cmdPodrucje",
                      "Područje:", {S("F_Podrucja_Izbor"), "Pod_Id", "Pod_NAZIV"}),
        vezaKnjigeSel("lblAkviziter", "cmdAkviziter",
                      "Prodavac:", {S("F_FL_Izbor"), "Fl_Id", "Fl_Naziv"}),
        vezaKnjigeSel("lblNacinPlacanja", "cmdNacinPlacanja",
                      "Način plaćanja:", {S("F_Nacin_Placanja_Izbor"), "Npl_Id", "Npl_NAZIV"}),
        vezaSelekcije("lblPorez", "cmdPorez", S("Poreska stopa:"), {},
                      klikDijaloga(&F_IR_Knjiga_Sel::cmdPorez_Click)),
        vezaSelekcije("lblPJKomitenta", "cmdPJKomitenta", S("PJ izdavanja:"), {},
                      klikDijaloga(&F_IR_Knjiga_Sel::cmdPJKomitenta_Click)),
        pdv,
        TROJNA("optKomisionaRoba", "Komisiona roba:"),
        TROJNA("optPokloni", "Pokloni:"),
        TROJNA("optPlaceno", "Plaćeno:"),
        TROJNA("optReeksport", "Reeksport:"),
        TROJNA("optZalog", "Zalog:"),
        serija,
    };
    return o;
}

}  // namespace

// The base class receives the finished description, so the named controls can be looked up in the
// body.
F_IR_Knjiga_Sel::F_IR_Knjiga_Sel(QWidget* parent) : OkvirSelekcije(opisKnjigeSel(), parent) {
    // Comes before the connections because the PDV option pointers are inherited members that this
    // class does not set itself.
    pronadji(*this, "lblPorez");
    lblPorez = veza("lblPorez")->natpis();
    cmdPorez = dugme("lblPorez");
    // Both the button losing the check and the one gaining it emit toggled; the test on `da` lets
    // a change of option be handled once.
    for (QRadioButton* o : {optPDVsa, optPDVbez, optPDVsvi})
        connect(o, &QRadioButton::toggled, this, [this](bool da) {
            if (da) avansi::PdvSelekcijePromenjen(optPDVsa->isChecked(), lblPorez, cmdPorez);
        });
}

// The rate is written before the PDV option is applied, because applying the option may empty it
// again. A rate preset together with "bez" therefore does not survive.
void F_IR_Knjiga_Sel::uKontrole() {
    postaviDatume("dtpOd", dtOd, dtDo);
    postaviVezu("lblPL", lngPlId, strPlNaziv);
    postaviVezu("lblOJ", lngOjId, strOjNaziv);
    postaviVezu("lblStatus", lngSrId, strSrNaziv);
    // Written out as 1 or 0 because the option field works with numbers.
    postaviOpciju("optStatus", blnStatus ? 1 : 0);
    postaviVezu("lblUgovor", lngUgoId, strUgo);
    postaviVezu("lblTir", lngTirId, strTir);
    postaviVezu("lblPodrucje", lngPodId, strPodrucje);
    postaviVezu("lblAkviziter", lngFlIdProdavca, strProdavac);
    postaviVezu("lblNacinPlacanja", lngNplId, strNpl);
    PoljaSelekcije::postavi(lblPorez, lngPorId, strPorez);
    // Every unit but none: -1 stands for the invoices without one.
    postaviOznaku("lblPJKomitenta",
                  lngPjKomitentaId != 0 ? QString::number(lngPjKomitentaId) : QString(),
                  lngPjKomitentaId != 0 ? strPjKomitentaNaziv : QString());
    // The preset option empties the rate unless it is "Sa PDV-om".
    postaviOpciju("optPDV", strPDV == QLatin1String("sa")    ? avansi::kSaPdvSelekcije
                            : strPDV == QLatin1String("bez") ? avansi::kBezPdvSelekcije
                                                             : avansi::kSviSelekcije);
    // Called directly as well, since toggled is not emitted when the preset option was already
    // checked.
    avansi::PdvSelekcijePromenjen(optPDVsa->isChecked(), lblPorez, cmdPorez);
    postaviOpciju("optKomisionaRoba", bytKomisionaRoba);
    postaviOpciju("optPokloni", bytPokloni);
    postaviOpciju("optPlaceno", bytPlaceno);
    postaviOpciju("optReeksport", bytReeksport);
    postaviOpciju("optZalog", bytZalog);
    postaviOpciju("optSerija", blnInostrani ? 1 : 0);
    // Starts as not accepted, so closing the dialog without confirming tells the caller to keep
    // its old selection.
    blnSelektovati = false;
}

void F_IR_Knjiga_Sel::cmdPorez_Click() {
    // The present rate is passed as a whole number, the fraction cut off, and the result replaces
    // it.
    dblStopa = avansi::StopaSelekcije(lblPorez, int(dblStopa));
}

// Works as a switch: with a unit set, a click clears it, and the next click opens the chooser. The
// mark is kept as text in the label's Tag property, and "-1" counts as set, so the first click
// removes that too.
void F_IR_Knjiga_Sel::cmdPJKomitenta_Click() {
    const QString oznaka = veza("lblPJKomitenta")->natpis()->property("Tag").toString().trimmed();
    if (!oznaka.isEmpty() && oznaka != QLatin1String("0"))
        return postaviOznaku("lblPJKomitenta", QString(), QString());
    const int pl = PlIdAktivneFirme();
    // The callback sets the chooser's inputs, limiting it to the units of the active firm.
    const auto f = modMetod::PrikaziIzbor(S("F_PL_Izbor_PJ"), [pl](QObject* o) {
        o->setProperty("blnZaSelekciju", true);
        o->setProperty("Pl_Id", pl);
    });
    // No dialog result or an id of 0 counts as no choice, and the field stays as it was.
    const int pj = f ? f->property("Pj_Id").toInt() : 0;
    if (pj != 0)
        postaviOznaku("lblPJKomitenta", QString::number(pj), f->property("Pj_Naziv").toString());
}

// The counterpart of uKontrole: a field added to one has to be added to the other, or its preset
// is lost or its choice never comes back.
void F_IR_Knjiga_Sel::izKontrola(const RezultatSelekcije& r) {
    dtOd = r.datumi("dtpOd").od;
    dtDo = r.datumi("dtpOd").do_;
    lngPlId = r.id("lblPL");
    lngOjId = r.id("lblOJ");
    lngSrId = r.id("lblStatus");
    lngUgoId = r.id("lblUgovor");
    lngTirId = r.id("lblTir");
    lngPodId = r.id("lblPodrucje");
    lngFlIdProdavca = r.id("lblAkviziter");
    lngNplId = r.id("lblNacinPlacanja");
    // The id and name of the rate come from the result, but dblStopa was set by the click. It is
    // therefore reset further down when no rate id is left.
    lngPorId = r.id("lblPorez");
    // An empty mark converts to 0, meaning every unit, while "-1" keeps its sign and comes back as
    // -1.
    lngPjKomitentaId = r.oznaka("lblPJKomitenta").toInt();
    strPlNaziv = r.naziv("lblPL");
    strOjNaziv = r.naziv("lblOJ");
    strSrNaziv = r.naziv("lblStatus");
    strUgo = r.naziv("lblUgovor");
    strTir = r.naziv("lblTir");
    strPodrucje = r.naziv("lblPodrucje");
    strProdavac = r.naziv("lblAkviziter");
    strNpl = r.naziv("lblNacinPlacanja");
    strPorez = r.naziv("lblPorez");
    strPjKomitentaNaziv = r.naziv("lblPJKomitenta");
    blnStatus = r.opcija("optStatus") != 0;
    // Turns the option back into the text the caller uses; whatever is neither "sa" nor "bez"
    // becomes an empty string, as in uKontrole.
    const int pdv = r.opcija("optPDV");
    strPDV = pdv == avansi::kSaPdvSelekcije    ? S("sa")
             : pdv == avansi::kBezPdvSelekcije ? S("bez")
                                               : QString();
    // The rate comes back only with "Sa PDV-om".
    if (lngPorId <= 0) dblStopa = 0;
    bytKomisionaRoba = r.opcija("optKomisionaRoba");
    bytPokloni = r.opcija("optPokloni");
    bytPlaceno = r.opcija("optPlaceno");
    bytReeksport = r.opcija("optReeksport");
    bytZalog = r.opcija("optZalog");
    blnInostrani = r.opcija("optSerija") == 1;
}

}  // namespace zorel

#undef S
#undef TROJNA
