/*
 * Prints one offer: Stampaj picks a routine by the session's layout value, reads the header
 * through clsPonuda and hands it, with the caller's lines, to the routine of that layout. The
 * routine turns the lines into the layout's table, builds an empty report with napravi(), writes
 * the offer's, buyer's and firm's texts into its named objects, and passes the report through
 * Slozi to Predaj. The routines return nothing: a failure reaches Stampaj as an exception, which
 * it reports and answers with false. RegistrujIzglede gives the same napravi functions to the
 * layout registry.
 */
#include "sales/ponude/StampaPonude.h"

#include "core/jezici/modMultiKulti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "data/modFont.h"
#include "masterdata/kontakti/clsTekuciRacun.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"
#include "sales/ponude/IzgledPonude.h"
#include "sales/ponude/Ponuda.h"
#include "sales/ponude/clsPonuda.h"
#include "sales/stampa/OkvirStampe.h"
#include "sales/stampa/RutineIR.h"
#include "sales/stampa/StampaRacuna.h"
#include "sales/stampa/TabelaStampe.h"
#include "ui/klase/clsKlase.h"
#include "ui/report/PrevodIzvestaja.h"
#include "ui/report/RegistarIzvestaja.h"
#include "ui/report/StranicaModel.h"
#include "ui/report/modStampa.h"

namespace zorel::stampaPonude {
namespace {

using namespace stampaIR;
using modStandardneFunkcije::DajBrojPolja;
using modStandardneFunkcije::DajTekstPolja;

QString tekstStavke(const RecordSet& st, const char* polje) {
    return DajTekstPolja(st.value(QLatin1String(polje)));
}
double brojStavke(const RecordSet& st, const char* polje) {
    return DajBrojPolja(st.value(QLatin1String(polje)));
}

// The offer's buyer: name, address and town, with its postal code when saPostom.
struct KupacPonude {
    QString naziv, adresa, mesto, pib;
};
// A plId below 1 means no buyer and gives four empty texts. A buyer that is named but can't be
// read, or has no row, goes to Neuspeh instead of printing as a blank.
KupacPonude kupacPonude(int plId, bool saPostom) {
    KupacPonude k;
    if (plId < 1) return k;
    clsPravnaLica_BUS pl;
    if (!pl.Vidi(plId) || pl.rsJedno.RecordCount() == 0) Neuspeh("Kupac");
    const RecordSet& r = pl.rsJedno;
    k.naziv = UYu(Tekst(r, "Pl_Naziv"));
    k.adresa = UYu(Tekst(r, "Pl_Adresa"));
    // With saPostom, code "11000" and town "Beograd" give "11000 Beograd"; without it just
    // "Beograd".
    k.mesto =
        (saPostom ? Tekst(r, "Mes_Postanski_Broj") + u' ' : QString()) + UYu(Tekst(r, "MES_NAZIV"));
    // The prefix stands even when the buyer has no tax number. Only norvo prints this text;
    // zaglavljePonude leaves it out.
    k.pib = s("PIB: ") + Tekst(r, "Pl_PIB");
    return k;
}

// The firm's accounts as "number<razmak>bank", the first two; only those of ordinal above 0
// when samoRedni.
QStringList racuniPonude(int plId, const QString& razmak, bool samoRedni) {
    clsTekuciRacun tr;
    tr.Izlistaj(plId, 0);
    QStringList l;
    if (!tr.rsLista.IsOpen()) return l;
    // The limit of two counts the accounts kept, not the rows read: with samoRedni, rows of
    // ordinals 0, 1, 2, 3 give the accounts of 1 and 2. The walk steps a clone, not the class's
    // own list.
    for (RecordSet r = tr.rsLista.Clone(); !r.Eof() && l.size() < 2; r.MoveNext()) {
        if (samoRedni && Broj(r, "Tr_Red_Br") <= 0) continue;
        l << Tekst(r, "Tr_Broj") + razmak + UYu(Tekst(r, "Banka"));
    }
    return l;
}

// Hides the object for an empty note and writes the text in either case. The layouts' Slozi
// functions apply their own length limits to the note's label afterwards.
void napomenaPonude(report::Izvestaj& r, const Ponuda& z) {
    Prikazi(r, "txtNapomena", !z.napomena.isEmpty());
    Postavi(r, "txtNapomena", UYu(JedanRed(z.napomena)));
}

// The number comes in apart from z because dorazoPismo may print it without its leading zeros; the
// others pass z.brDok converted.
void zaglavljePonude(report::Izvestaj& r, const Ponuda& z, const QString& brDok,
                     const KupacPonude& k) {
    Postavi(r, "txtBrDok", brDok);
    Postavi(r, "txtDatum", Datum(z.datum));
    Postavi(r, "txtNaziv", k.naziv);
    Postavi(r, "txtMesto", k.mesto);
    Postavi(r, "txtAdresa", k.adresa);
    napomenaPonude(r, z);
}

// The section is hidden as a whole when the firm has no footer text, so it leaves no empty band.
void dooPonude(report::Izvestaj& r) {
    Prikazi(r, "secDOO", !modStampa::strPodnozjeFirme.isEmpty());
    Postavi(r, "txtDOO", modStampa::strPodnozjeFirme);
}

// rptPonuda_Dorazo for "KLIV", "ORBETA", "TORNAL" and "TIP 1": Latin or Cyrillic.
void dorazoPismo(const Ponuda& z, const RecordSet& stavke) {
    const Sesija& se = sesija();
    // The question is put only in a multilingual session. Answer 2 means Cyrillic, and any other
    // result prints in Latin.
    const bool cirilica = se.blnVisejezicnost && DveOpcije(s("Latinica"), s("]irilica")) == 2;
    const RecordSet linije = LinijePonude(stavke, true, cirilica);
    report::Izvestaj r = izgledPonude::dorazo::napravi();
    // Read before PrevediIzvestaj runs, so that this is the layout's own font name; the e-mail
    // line gets it back below.
    const QString fontTR = r.objekat(s("lblTekRac2"))->font.ime;
    Prikazi(r, "Section1", false);
    Prikazi(r, "Section8", true);
    QString brDok = UYu(z.brDok);
    // Leading zeros are dropped for this line of business alone: "007/24" prints as "7/24".
    if (se.strVrstaDelatnosti.toUpper() == s("ZALMO"))
        brDok = modFont::SkiniVodeceZnakove(brDok, s("0"));
    zaglavljePonude(r, z, brDok, kupacPonude(z.plId, true));
    const Firma f = UcitajFirmu();
    // Only the objects with the suffix "1" are filled, since Section1 with the other letterhead is
    // hidden in this routine.
    UpisiFirmu(r, f, s("1"));
    const QStringList tr = racuniPonude(f.plId, s(":"), false);
    // Without an account neither object is written. The second account has no label of its own,
    // just 14 spaces to set it in from the left.
    if (!tr.isEmpty()) Postavi(r, "lblTekRac1", s("Tek. ra~.:") + tr[0]);
    if (tr.size() > 1) Postavi(r, "lblTekRac2", QString(14, u' ') + tr[1]);
    dooPonude(r);
    Prikazi(r, "secOpisDelatnosti", false);
    if (cirilica) {
        // Runs after the texts are written, so the report it gets already holds the offer's and
        // the firm's data. The line table is not part of this step: LinijePonude has put its texts
        // into Cyrillic above.
        modMultiKulti::PrevediIzvestaj(r, modMultiKulti::DajIdJezika(s("Srpski_Cirilica")), false,
                                       QString());
        // The e-mail address stays Latin.
        report::Objekat* e = r.objekat(s("txtEmail1"));
        e->tekst = s("E-mail: ") + Adresa(Tekst(f.pl, "Pl_EMail"));
        e->font.ime = fontTR;
    }
    // "TORNAL" prints neither letterhead. This overrides the Section8 setting made at the start of
    // the routine.
    if (se.strTipIR == s("TORNAL")) {
        Prikazi(r, "Section1", false);
        Prikazi(r, "Section8", false);
    }
    rptIR_Dorazo::Okruzenje o = izgledPonude::IzSesije();
    // IzSesije knows nothing of the answer given above, so the chosen script has to be passed on
    // to Slozi here.
    o.blnCirilica = cirilica;
    Predaj(izgledPonude::dorazo::Slozi(r, linije, o), true);
}

// rptPonuda_Dorazo for "PLEVA", "QZ", "MORIK", "SELVAR", "TAMBERA" and "TIP 2": Latin, both
// letterheads filled.
void dorazoLatinica(const Ponuda& z, const RecordSet& stavke) {
    const RecordSet linije = LinijePonude(stavke, true);
    report::Izvestaj r = izgledPonude::dorazo::napravi();
    const bool tip2 = sesija().strTipIR == s("TIP 2");
    // Exactly one of the two letterheads is shown: Section1 for "TIP 2", Section8 for the rest.
    // Both sets of objects are filled below, so the texts need no such choice.
    Prikazi(r, "Section1", tip2);
    Prikazi(r, "Section8", !tip2);
    zaglavljePonude(r, z, UYu(z.brDok), kupacPonude(z.plId, false));
    const Firma f = UcitajFirmu();
    UpisiFirmu(r, f, QString());
    UpisiFirmu(r, f, s("1"));
    const QStringList tr = racuniPonude(f.plId, s(":"), false);
    if (!tr.isEmpty()) {
        Postavi(r, "lblTekRac", s("Tek. ra~.:") + tr[0]);
        Postavi(r, "lblTekRac1", s("Tek. ra~.:") + tr[0]);
    }
    dooPonude(r);
    // The activity line is a parameter of the firm, not part of the offer; when it is empty its
    // section is hidden. Line feeds are removed without a space in their place, so a break between
    // two words joins them.
    const QString opis = clsKlase().DajSadrzajParametra(s("clsZir"), s("OPIS_DELATNOSTI"));
    Prikazi(r, "secOpisDelatnosti", !opis.isEmpty());
    Postavi(r, "txtOpisDelatnosti", UYu(QString(opis).remove(u'\n')));
    Predaj(izgledPonude::dorazo::Slozi(r, linije, izgledPonude::IzSesije()), true);
}

// rptPonuda_Kresin ("KRESIN") and rptPonuda_Ramin ("RAMIN", "VZN").
void kresin(const Ponuda& z, const RecordSet& stavke, const char* izgled) {
    const RecordSet linije = LinijePonude(stavke, false);
    report::Izvestaj r = izgledPonude::kresin::napravi();
    // Both layouts share one napravi, so the name is what tells the viewer which one this is. It
    // must match a name registered in RegistrujIzglede.
    r.ime = s(izgled);
    zaglavljePonude(r, z, UYu(z.brDok), kupacPonude(z.plId, false));
    const Firma f = UcitajFirmu();
    UpisiFirmu(r, f, QString());
    const QStringList tr = racuniPonude(f.plId, s(";"), false);
    if (!tr.isEmpty()) Postavi(r, "lblTekRac", s("Teku}i ra~un:") + tr[0]);
    Predaj(izgledPonude::kresin::Slozi(r, linije, izgledPonude::IzSesije()), true);
}

// rpt_Ponuda_Norvo.
void norvo(const Ponuda& z, const RecordSet& stavke) {
    const RecordSet linije = LinijeNorvo(stavke);
    report::Izvestaj r = izgledPonude::norvo::napravi();
    // This layout has its own object names (txtBroj, txtPlNaziv), so the header is written here
    // and not through zaglavljePonude.
    Postavi(r, "txtBroj", UYu(z.brDok));
    Postavi(r, "txtDatum", Datum(z.datum));
    const KupacPonude k = kupacPonude(z.plId, true);
    Postavi(r, "txtPlNaziv", k.naziv);
    Postavi(r, "txtMesto", k.mesto);
    Postavi(r, "txtAdresa", k.adresa);
    Postavi(r, "txtPIBKupca", k.pib);
    napomenaPonude(r, z);
    const Firma f = UcitajFirmu();
    PodaciFirmeNorvo(r, f);
    Postavi(r, "txtFirma", UYu(Tekst(f.pl, "Pl_Naziv")));
    Postavi(r, "txtPDV", Tekst(f.pl, "Pl_PDV_Broj"));
    Postavi(r, "txtMestoFakture", UYu(Tekst(f.pl, "MES_NAZIV")));
    const QStringList tr = racuniPonude(f.plId, s(", "), true);
    Postavi(r, "lblTR", s("Teku}i ra~un:"));
    // value() gives an empty string for a missing index, so with fewer than two accounts the spare
    // object is emptied and no size check is needed.
    Postavi(r, "txtTR", tr.value(0));
    Postavi(r, "txtTR2", tr.value(1));
    Predaj(izgledPonude::norvo::Slozi(r, linije, sesija().strSlikePath), true);
}

}  // namespace

// Compares the whole value in capitals: "tip 3" gives Norvo, while a value outside the table, such
// as "TIP 4", gives Nista and Stampaj prints nothing. A new layout value needs a row here.
Rutina RutinaPonude(const QString& tipIR) {
    static const std::pair<const char*, Rutina> kTabela[] = {
        {"RAMIN", Rutina::Ramin},           {"VZN", Rutina::Ramin},
        {"BRAVEN", Rutina::Norvo},          {"TOLV", Rutina::Norvo},
        {"BRENVIK", Rutina::Norvo},         {"NORVO TIM", Rutina::Norvo},
        {"TIP 3", Rutina::Norvo},           {"TIP 6", Rutina::Norvo},
        {"KRESIN", Rutina::Kresin},         {"PLEVA", Rutina::DorazoLatinica},
        {"QZ", Rutina::DorazoLatinica},     {"MORIK", Rutina::DorazoLatinica},
        {"SELVAR", Rutina::DorazoLatinica}, {"TAMBERA", Rutina::DorazoLatinica},
        {"TIP 2", Rutina::DorazoLatinica},  {"KLIV", Rutina::DorazoPismo},
        {"ORBETA", Rutina::DorazoPismo},    {"TORNAL", Rutina::DorazoPismo},
        {"TIP 1", Rutina::DorazoPismo},
    };
    const QString tip = tipIR.toUpper();
    for (const auto& [vrednost, rutina] : kTabela)
        if (tip == QLatin1String(vrednost)) return rutina;
    return Rutina::Nista;
}

RecordSet LinijePonude(const RecordSet& stavke, bool saSifrom, bool cirilica) {
    RecordSet t = izgledPonude::NovaTabela();
    const auto pismo = [cirilica](const QString& x) {
        return cirilica ? modMultiKulti::UCirilicu(x) : x;
    };
    for (RecordSet st = stavke.Clone(); !st.Eof(); st.MoveNext()) {
        QString opis = tekstStavke(st, "Sipn_Opis");
        // The article stands in only for an empty description: code "A12" and name "Stolica" give
        // "A12:Stolica" with saSifrom, else "Stolica".
        if (opis.isEmpty())
            opis = saSifrom ? tekstStavke(st, "Rob_Sifra") + u':' + tekstStavke(st, "Rob_NAZIV")
                            : tekstStavke(st, "Rob_NAZIV");
        const double v = brojStavke(st, "Sipn_Vrednost");
        // The values go in by position, so their order must follow the columns of NovaTabela. The
        // last one is the line's value as listed, with no VAT added.
        t.dodajRed({st.value(s("Sipn_Red_Br")), QString(), pismo(opis),
                    brojStavke(st, "Sipn_Kolicina"), pismo(tekstStavke(st, "Jm_Oznaka")),
                    brojStavke(st, "Sipn_Cena"), brojStavke(st, "Sipn_Rabat"),
                    brojStavke(st, "Por_Stopa"), brojStavke(st, "Porez"), v});
    }
    // Closes the loading and must come after the last row, before the table is handed on.
    t.zavrsiUcitavanje();
    return t;
}

RecordSet LinijeNorvo(const RecordSet& stavke) {
    TabelaStampe t;
    for (RecordSet st = stavke.Clone(); !st.Eof(); st.MoveNext()) {
        Red red;
        red.redBr = brojStavke(st, "Sipn_Red_Br");
        red.opis = tekstStavke(st, "Sipn_Opis");
        if (red.opis.isEmpty()) red.opis = tekstStavke(st, "Rob_NAZIV");
        red.kolicina = brojStavke(st, "Sipn_Kolicina");
        red.jm = tekstStavke(st, "Jm_Oznaka");
        red.cena = brojStavke(st, "Sipn_Cena");
        red.rabat = brojStavke(st, "Sipn_Rabat");
        red.osnovica = brojStavke(st, "Sipn_Vrednost");
        red.stopa = brojStavke(st, "Por_Stopa");
        red.porez = brojStavke(st, "Porez");
        // Unlike LinijePonude, the value here includes VAT: a base of 1000 and VAT of 200 give
        // 1200.
        red.vrednost = red.osnovica + red.porez;
        t.Dodaj(red);
    }
    return t.skup();
}

bool Stampaj(int zipnId, const RecordSet& stavke) {
    const Rutina rutina = RutinaPonude(sesija().strTipIR);
    // Nothing to print counts as success, so the caller gets true and no message appears.
    if (rutina == Rutina::Nista || !stavke.IsOpen() || stavke.RecordCount() == 0) return true;
    // Declared outside the try so that the handler can name the offer; the number is still empty
    // if reading the header is what failed.
    Ponuda z;
    try {
        clsPonuda c;
        c.Vidi(zipnId);
        // Vidi returns 0 whether or not it found the offer, so the record set has to be checked.
        if (!c.rsZJedno.IsOpen() || c.rsZJedno.RecordCount() == 0) Neuspeh("Ponuda");
        c.rsZJedno.MoveFirst();
        z = c.Zaglavlje();
        switch (rutina) {
            case Rutina::Norvo:
                norvo(z, stavke);
                break;
            case Rutina::Kresin:
                kresin(z, stavke, "rptPonuda_Kresin");
                break;
            case Rutina::Ramin:
                kresin(z, stavke, "rptPonuda_Ramin");
                break;
            case Rutina::DorazoLatinica:
                dorazoLatinica(z, stavke);
                break;
            case Rutina::DorazoPismo:
                dorazoPismo(z, stavke);
                break;
            // Already turned away at the top; the case only keeps the switch complete over the
            // enum.
            case Rutina::Nista:
                break;
        }
        return true;
    } catch (const std::exception& e) {
        PrijaviNeuspeh(z.brDok, e);
        return false;
    }
}

void RegistrujIzglede() {
    report::registrujIzvestaj(
        {s("rptPonuda_Dorazo"), &izgledPonude::dorazo::napravi, &izgledPonude::Primer});
    // Both names lead to the same builder, which is why kresin sets the report's name itself.
    for (const char* ime : {"rptPonuda_Kresin", "rptPonuda_Ramin"})
        report::registrujIzvestaj({s(ime), &izgledPonude::kresin::napravi, &izgledPonude::Primer});
    report::registrujIzvestaj(
        {s("rpt_Ponuda_Norvo"), &izgledPonude::norvo::napravi, &izgledPonude::PrimerNorvo});
}

}  // namespace zorel::stampaPonude
