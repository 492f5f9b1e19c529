/*
 * Fills the selection dialog of the incoming invoice book from `sel` and reads the user's choices
 * back into it. opisUrKnjigaSel1 describes the fields as a table from which the base frame works;
 * uKontrole and izKontrola then reach each field by the name given there, so a name changed in one
 * place must be changed in all three. The tax rate depends on the supplier VAT group: pdvPromenjen
 * clears it and hides its button unless "Da" is chosen. Its number, sel.dblStopa, has no control
 * of its own and is written by the handlers directly.
 */
#include "purchasing/knjiga/F_Ur_Knjiga_Sel1.h"

#include "core/Zaokruzi.h"
#include "core/modStandardneFunkcije.h"
#include "sales/avansi/Izbor.h"

#include <QPushButton>
#include <QRadioButton>
#include "data/Tekst.h"

namespace zorel {
namespace {

// The three-way choices: their option values.
enum { kSvi = 0, kDa = 1, kNe = 2 };

// `ime` is the key by which postaviOpciju and RezultatSelekcije::opcija find the group, while
// `okvir` names its frame. `podrazumevano` is an option's value and not its position: for
// optPlaceno the default 2 means "Nebitno", though that option stands third.
PoljeSelekcije opcijeUR(const char* ime, const char* okvir, const QString& naslov,
                        std::vector<OpcijaSelekcije> opcije, int podrazumevano) {
    return {.vrsta = VrstaSelekcije::Opcije,
            .ime = ime,
            .ime2 = okvir,
            .natpis = naslov,
            .opcije = std::move(opcije),
            .podrazumevano = podrazumevano};
}

// The name of the "from" field is the key of the whole range: datumi("dtpOd") returns both ends,
// and the name of the "to" field is not used for reading.
PoljeSelekcije datumiUR(const char* od, const char* do_, const char* natpis) {
    return {VrstaSelekcije::Datumi, od, do_, QString::fromUtf8(natpis), s("do:")};
}

OpisSelekcije opisUrKnjigaSel1() {
    OpisSelekcije o{"F_Ur_Knjiga_Sel1"};
    o.natpisIzlaza = QString::fromUtf8("Izađi");
    const auto u = [](const char* t) { return QString::fromUtf8(t); };
    // Two numberings live side by side. The VAT groups use kSvi, kDa and kNe, so 0 means no
    // restriction and "Ne" is 2. Paid, re-export and kind use 1 and 0 for the two real choices and
    // 2 for "Nebitno", and go into the byte fields of `sel` unchanged. Mixing them up would turn
    // "no restriction" into "Ne". The tax rate has an empty chooser and its own click handler,
    // because it needs the rate and the description besides the id.
    o.polja = {
        opcijeUR("optSerija", "frmSerija", QString(),
                 {{"optDomaci", s("Domaci racuni"), 0}, {"optInostrani", s("Inostrani racuni"), 1}},
                 0),
        datumiUR("dtpOd", "dtpDo", "Datum računa:    od"),
        datumiUR("dtpOdKnj", "dtpDoKnj", "Datum knjiženja: od"),
        datumiUR("dtpPDVOd", "dtpPDVDo", "Datum PDV:       od"),
        vezaSelekcije("lblPL", "cmdPL", u("Dobavljač:"),
                      {.forma = s("F_PL_Izbor"), .id = "Pl_Id", .naziv = "Pl_Naziv"}),
        vezaSelekcije("lblOj", "cmdOj", s("Org. jed.:"),
                      {.forma = s("F_OJ_Izbor"), .id = "Oj_Id", .naziv = "Oj_Naziv"}),
        vezaSelekcije("lblRN", "cmdRN", s("Radni nalog:"),
                      {.forma = s("F_Radni_Nalog_Izbor"),
                       .id = "Znl_Id",
                       .naziv = "Znl_Br_Dok",
                       .pretvoriNaziv = false}),
        vezaSelekcije("lblUgovor", "cmdUgovor", s("Ugovor:"),
                      {.forma = s("F_Ugovori_Izbor"), .id = "Ugo_Id", .naziv = "Ugo_Naziv"}),
        vezaSelekcije("lblNacinPlacanja", "cmdNacinPlacanja", u("Način plaćanja:"),
                      {.forma = s("F_Nacin_Placanja_Izbor"), .id = "Npl_Id", .naziv = "Npl_NAZIV"}),
        vezaSelekcije("lblPodrucje", "cmdPodrucje", u("Područje:"),
                      {.forma = s("F_Podrucja_Izbor"), .id = "Pod_Id", .naziv = "Pod_NAZIV"}),
        vezaSelekcije(
            "lblKorisnik", "cmdKorisnik", s("Odgovorno lice:"),
            {.forma = s("F_Korisnici_Izbor"), .id = "Kor_Id", .naziv = "Kor_Korisnicko_Ime"}),
        vezaSelekcije("lblPorez", "cmdPorez", s("Poreska stopa:"), {},
                      klikDijaloga(&F_Ur_Knjiga_Sel1::cmdPorez_Click)),
        opcijeUR("optPDV", "frmPDV", u("Dobavljač u PDV-u:"),
                 {{"optPDVsvi", s("Svi"), kSvi},
                  {"optPDVsa", s("Da"), kDa},
                  {"optPDVbez", s("Ne"), kNe}},
                 kSvi),
        opcijeUR("optPorez", "frmPorez", s("Iznos PDV-a:"),
                 {{"optPorezSvi", s(" >= 0"), kSvi},
                  {"optPorezSa", s(" > 0"), kDa},
                  {"optPorezBez", s(" = 0"), kNe}},
                 kSvi),
        opcijeUR("optOdbitni", "frmOdbitni", s("Odbitni PDV:"),
                 {{"optOdbitniSvi", s("Svi"), kSvi},
                  {"optOdbitniDa", s("Da"), kDa},
                  {"optOdbitniNe", s("Ne"), kNe}},
                 kSvi),
        opcijeUR("optObracunatPDV", "frmObracunatPDV", u("Obračunat PDV:"),
                 {{"optObracunatPDVsvi", s("Svi"), kSvi},
                  {"optObracunatPDVDA", s("Da"), kDa},
                  {"optObracunatPDVne", s("Ne"), kNe}},
                 kSvi),
        opcijeUR("optPlaceno", "frmPlaceno", u("Plaćeno:"),
                 {{"optPlacenoDa", s("Da"), 1},
                  {"optPlacenoNe", s("Ne"), 0},
                  {"optPlacenoNebitno", s("Nebitno"), 2}},
                 2),
        opcijeUR("optReeksport", "frmReeksport", s("Reeksport:"),
                 {{"optReeksportDa", s("Da"), 1},
                  {"optReeksportNe", s("Ne"), 0},
                  {"optReeksportNebitno", s("Nebitno"), 2}},
                 2),
        opcijeUR("optVrsta", "frmVrsta", u("Vrsta računa:"),
                 {{"optVrstaRobni", s("Robni"), 1},
                  {"optVrstaTroskovni", u("Troškovni"), 0},
                  {"optVrstaNebitno", s("Nebitno"), 2}},
                 2),
    };
    return o;
}

// Text other than the two given words, the empty one included, counts as kSvi. With "sa" and
// "bez": "sa" gives 1, "bez" gives 2, "" gives 0.
int troStanje(const QString& t, const char* da, const char* ne) {
    if (t == QLatin1String(da)) return kDa;
    return t == QLatin1String(ne) ? kNe : kSvi;
}

// The reverse of troStanje: kSvi becomes the empty string, so an unrestricted choice survives the
// way into the controls and back. Both directions must be given the same pair of words for a
// field.
QString izTroStanja(int v, const char* da, const char* ne) {
    return v == kDa ? QLatin1String(da) : v == kNe ? QLatin1String(ne) : QString();
}

// Drops the time of day, so 14:35 becomes the start of that same day. An invalid date stays
// invalid, which keeps that end of the range open. The upper end is treated the same way and is
// therefore also a day's start, not its end.
QDateTime danSelekcije(const QDateTime& d) {
    return d.isValid() ? d.date().startOfDay() : QDateTime();
}

}  // namespace

// The button is looked up by the name of its link label. One switch of the group toggles two radio
// buttons, one off and one on; only the one going on is acted upon, so pdvPromenjen runs once for
// each switch.
F_Ur_Knjiga_Sel1::F_Ur_Knjiga_Sel1(QWidget* parent) : OkvirSelekcije(opisUrKnjigaSel1(), parent) {
    cmdPorez = dugme("lblPorez");
    for (const char* ime : {"optPDVsvi", "optPDVsa", "optPDVbez"})
        if (auto* o = findChild<QRadioButton*>(QLatin1String(ime)))
            connect(o, &QRadioButton::toggled, this, [this](bool da) {
                if (da) pdvPromenjen();
            });
}

// The link and sel.dblStopa are cleared together, since a rate number left behind would no longer
// match the empty choice.
void F_Ur_Knjiga_Sel1::pdvPromenjen() {
    auto* sa = findChild<QRadioButton*>(s("optPDVsa"));
    const bool da = sa && sa->isChecked();
    if (!da) {
        postaviVezu("lblPorez", 0, QString());
        sel.dblStopa = 0;
    }
    if (cmdPorez) cmdPorez->setVisible(da);
}

// Works as a switch: with a rate chosen, the click only clears it, and a second click is needed to
// open the chooser.
void F_Ur_Knjiga_Sel1::cmdPorez_Click() {
    if (rezultat().id("lblPorez") != 0) {
        postaviVezu("lblPorez", 0, QString());
        sel.dblStopa = 0;
        return;
    }
    const auto f = avansi::PrikaziIzbor("F_Porez_Izbor");
    // A cancelled chooser or one without a valid id leaves the field as it was.
    if (!f || f->property("Por_Id").toInt() <= 0) return;
    const double stopa = modStandardneFunkcije::DajBrojPolja(f->property("Por_Stopa"));
    // The label keeps the exact rate, while dblStopa holds a whole number: for 19.6 the label
    // starts with "19.6%:" and dblStopa becomes 20.
    postaviVezu("lblPorez", f->property("Por_Id").toInt(),
                QString::number(stopa) + s("%:") + f->property("Por_Opis").toString());
    sel.dblStopa = int(ZaokruziNaParno(stopa, 0));
}

void F_Ur_Knjiga_Sel1::uKontrole() {
    postaviOpciju("optSerija", sel.blnInostrani ? 1 : 0);
    postaviDatume("dtpOd", sel.dtOd, sel.dtDo);
    postaviDatume("dtpOdKnj", sel.dtOdKnj, sel.dtDoKnj);
    postaviDatume("dtpPDVOd", sel.dtOdPDV, sel.dtDoPDV);
    postaviVezu("lblPL", sel.lngPlId, sel.strPlNaziv);
    postaviVezu("lblOj", sel.lngOjId, sel.strOjNaziv);
    postaviVezu("lblRN", sel.lngZnlId, sel.strZnlBrDok);
    postaviVezu("lblUgovor", sel.lngUgoId, sel.strUgo);
    postaviVezu("lblNacinPlacanja", sel.lngNplId, sel.strNpl);
    postaviVezu("lblPodrucje", sel.lngPodId, sel.strPodrucje);
    postaviVezu("lblKorisnik", sel.lngKorIdOdgLice, sel.strKorOdgLice);
    // Set before the VAT group, because pdvPromenjen below may have to clear it again.
    postaviVezu("lblPorez", sel.lngPorId, sel.strPorez);
    // The preset option acts as a click: the rate stays only with "Da".
    postaviOpciju("optPDV", troStanje(sel.strPDV, "sa", "bez"));
    // Called outright because toggled is emitted only on a change. With an empty strPDV the
    // default "Svi" is already checked, no signal comes, and the rate's button would stay visible.
    pdvPromenjen();
    postaviOpciju("optPorez", troStanje(sel.strPDVIznos, "sa", "bez"));
    postaviOpciju("optOdbitni", troStanje(sel.strOdbitniPDV, "da", "ne"));
    postaviOpciju("optObracunatPDV", troStanje(sel.strObracunatPDV, "da", "ne"));
    postaviOpciju("optPlaceno", sel.bytPlaceno);
    postaviOpciju("optReeksport", sel.bytReeksport);
    postaviOpciju("optVrsta", sel.bytVrsta);
}

void F_Ur_Knjiga_Sel1::izKontrola(const RezultatSelekcije& r) {
    sel.blnInostrani = r.opcija("optSerija") == 1;
    sel.dtOd = danSelekcije(r.datumi("dtpOd").od);
    sel.dtDo = danSelekcije(r.datumi("dtpOd").do_);
    sel.dtOdKnj = danSelekcije(r.datumi("dtpOdKnj").od);
    sel.dtDoKnj = danSelekcije(r.datumi("dtpOdKnj").do_);
    sel.dtOdPDV = danSelekcije(r.datumi("dtpPDVOd").od);
    sel.dtDoPDV = danSelekcije(r.datumi("dtpPDVOd").do_);
    // Id and name are taken together, so that the text shown for a filter cannot belong to another
    // id.
    const auto veza = [&](const char* ime, int& id, QString& naziv) {
        id = r.id(ime);
        naziv = r.naziv(ime);
    };
    veza("lblPL", sel.lngPlId, sel.strPlNaziv);
    veza("lblOj", sel.lngOjId, sel.strOjNaziv);
    veza("lblRN", sel.lngZnlId, sel.strZnlBrDok);
    veza("lblUgovor", sel.lngUgoId, sel.strUgo);
    veza("lblNacinPlacanja", sel.lngNplId, sel.strNpl);
    veza("lblPodrucje", sel.lngPodId, sel.strPodrucje);
    veza("lblKorisnik", sel.lngKorIdOdgLice, sel.strKorOdgLice);
    // Only the id and the text come back here; dblStopa already holds its value from
    // cmdPorez_Click or pdvPromenjen.
    veza("lblPorez", sel.lngPorId, sel.strPorez);
    sel.strPDV = izTroStanja(r.opcija("optPDV"), "sa", "bez");
    sel.strPDVIznos = izTroStanja(r.opcija("optPorez"), "sa", "bez");
    sel.strOdbitniPDV = izTroStanja(r.opcija("optOdbitni"), "da", "ne");
    sel.strObracunatPDV = izTroStanja(r.opcija("optObracunatPDV"), "da", "ne");
    sel.bytPlaceno = r.opcija("optPlaceno");
    sel.bytReeksport = r.opcija("optReeksport");
    sel.bytVrsta = r.opcija("optVrsta");
}

}  // namespace zorel
