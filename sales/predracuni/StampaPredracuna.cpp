/*
 * Prints a pre-invoice by going from a layout value to a routine name, from the name to a
 * function, and from there to a filled report. The three entry functions at the end look the name
 * up with the session's strTipIR and pass it to Pokreni, which runs the routine and catches its
 * exceptions. A printing routine loads the document, builds print rows from the items, creates the
 * report from the rates in those rows, writes the texts, and last hands report and rows to a
 * composer and to Predaj. The foreign routines divide amounts by a rate, so they check it before
 * building rows. The object Stampa carries document, buyer and firm through one print.
 */
#include "sales/predracuni/StampaPredracuna.h"

#include "core/Modalno.h"
#include "core/jezici/modMultiKulti.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "data/modFont.h"
#include "masterdata/kontakti/clsTekuciRacun.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"
#include "masterdata/valute/clsKurs.h"
#include "masterdata/valute/clsValuta.h"
#include "sales/izlazne/clsZir.h"
#include "sales/predracuni/clsIzlazniPredracun.h"
#include "sales/predracuni/clsIzlazniPredracunStavke.h"
#include "sales/predracuni/rptZIPR.h"
#include "sales/stampa/OkvirStampe.h"
#include "sales/stampa/StampaIR_Ino.h"
#include "sales/stampa/StampaRacuna.h"
#include "sales/stampa/rptIR_Dorazo.h"
#include "sales/stampa/rptIR_Ino.h"
#include "sales/stampa/rptIR_Klijent.h"
#include "sales/stampa/rptIR_PDV.h"
#include "sales/stampa/rptIR_PDV_Marvok.h"
#include "sales/stampa/rpt_IR_Fidra.h"
#include "sales/stampa/rpt_IR_Norvo.h"
#include "sales/stampa/rpt_TIP_4_IR.h"
#include "stock/dokumenti/clsDokument.h"
#include "ui/IzborOkvir.h"
#include "ui/admin/jezici/F_Jezici_Izbor.h"
#include "ui/forma/modRs.h"
#include "ui/klase/clsKlase.h"
#include "ui/report/Izvestaj.h"
#include "ui/report/PrevodIzvestaja.h"
#include "ui/report/StranicaModel.h"
#include "ui/report/modStampa.h"

#include <initializer_list>

namespace zorel::stampaZipr {

using namespace stampaIR;

// ---- Dispatch

namespace {

// One table row: several layout values sharing a routine name. The initializer_list does not own
// its values; the tables are namespace-scope constants, so the arrays behind the lists last as
// long as the program. A table built inside a function would leave a kept copy of a row pointing
// at dead data.
struct RedTabele {
    std::initializer_list<const char*> vrednosti;
    // Must equal a name in rutineZipr() letter for letter: Pokreni compares exactly and returns
    // false for an unknown name, so a misspelt entry prints nothing.
    const char* rutina;
};
// Values that print nothing stand with an empty routine.
const RedTabele kDomaci[] = {
    {{"ABREL", "TAMBERA", "HOLMI", "BRENVIK", "TISEN"}, "StampaPDVAbrel"},
    {{"MARVOK", "TIP 5"}, "StampaPDVMarvok"},
    {{"KRESIN"}, "StampaKreSin"},
    {{"KOLMAR"}, "StampaKolmar"},
    {{"NORVO TIM", "BRAVEN", "TIP 3"}, "StampaNorvo"},
    {{"ORBETA", "KLIV", "TORNAL", "TIP 1"}, "StampaDorazoTip1"},
    {{"PLEVA", "PALMET", "TIP 2"}, "StampaDorazo"},
    {{"QZ", "MORIK", "SELVAR"}, "StampaDorazoQZ"},
    {{"ZEMBA"}, "StampaDorazoZemba"},
    {{"DERNA", "FISKAL", "TIP 4"}, "StampaTip4"},
    {{"BRODAN"}, "StampajZIPR_Brodan"},
    {{"FIDRA"}, "StampajZIPR_Fidra"},
    {{"SALTENA"}, "StampajZIPR_Saltena"},
    {{"SEVRA"}, "StampajZIPR_Sevra"},
    {{"RUDALOV", "TOMBAL", "RAMIN", "VZN"}, ""},
};
// Foreign prints of a single pre-invoice. A layout value absent here, such as "KOLMAR", gives an
// empty routine name and so no foreign print. Values are written in capitals because izTabele
// compares them with the capitalised argument.
const RedTabele kIno[] = {
    {{"KRESIN"}, "StampaKreSinIno"},
    {{"QZ", "PLEVA", "MORIK", "SELVAR", "ORBETA", "TIP 1", "TIP 2"}, "StampaQZIno"},
    {{"TIP 3"}, "StampaTip3Ino"},
    {{"TIP 4"}, "StampaTip4Ino"},
};

// The second register's entries.
const RedTabele kTrakaListe[] = {
    {{"PELIKA"}, "StampaPDV"},
    {{"PASOR", "FISKAL", "TIP 4", "TIP 6"}, "StampaTip4"},
    {{"DORAZO", "TIP 2", "PALMET"}, "StampaDorazo"},
    {{"ZEMBA"}, "StampaDorazoZemba"},
    {{"QZ", "MORIK", "SELVAR"}, "StampaDorazoQZ"},
    {{"TIP 1", "ORBETA", "KLIV"}, "StampaDorazoTip1"},
    {{"BRODAN", "TIP 3"}, "StampajZIPR_Norvo"},
    {{"RAMIN"}, ""},
};
// The menu has its own, shorter table: "TIP 4" prints from the toolbar table above but finds
// nothing here. "BRODAN" leads to StampajZIPR_Norvo, which runs the same function as the
// StampajZIPR_Brodan of the domestic table.
const RedTabele kMeniListe[] = {
    {{"PELIKA"}, "StampaPDV"},
    {{"BRODAN"}, "StampajZIPR_Norvo"},
    {{"PASOR", "RAMIN"}, ""},
};
// Both routines named here take the language id that StampajIzListe asks for.
const RedTabele kInoListe[] = {
    {{"PALMET"}, "StampaPalmetIno"},
    {{"PELIKA"}, "StampaPDVIno"},
};

// The array is taken by reference so that its length is deduced and a new table row needs no
// count. The first match wins, so a value standing in two rows of one table would use the upper
// one.
template <std::size_t N>
QString izTabele(const RedTabele (&t)[N], const QString& tipIR) {
    // Capitals make the lookup independent of how the setting was typed: "Tip 4" becomes "TIP 4"
    // and gives "StampaTip4".
    const QString tip = tipIR.toUpper();
    for (const RedTabele& r : t)
        for (const char* v : r.vrednosti)
            if (tip == QLatin1String(v)) return s(r.rutina);
    // An unlisted value and a value listed with an empty routine both give an empty text. The
    // callers test isEmpty(), so both end without a print and without a message.
    return {};
}
// Flattens a table in its own order, including values whose routine is empty: "RUDALOV" is listed
// although it prints nothing.
template <std::size_t N>
QStringList vrednostiZipr(const RedTabele (&t)[N]) {
    QStringList l;
    for (const RedTabele& r : t)
        for (const char* v : r.vrednosti) l << s(v);
    return l;
}

}  // namespace

QString RutinaPredracuna(const QString& tipIR) { return izTabele(kDomaci, tipIR); }
QString RutinaPredracunaIno(const QString& tipIR) { return izTabele(kIno, tipIR); }
QStringList VrednostiPredracuna() { return vrednostiZipr(kDomaci); }
QStringList VrednostiPredracunaIno() { return vrednostiZipr(kIno); }

// An entry that is neither Traka nor Meni falls to the foreign table, so a new enumerator would
// land there until it gets its own branch. VrednostiStampeListe has to keep the same mapping, or
// the listed values would not be those looked up here.
QString RutinaStampeListe(Ulaz u, const QString& tipIR) {
    return u == Ulaz::Traka  ? izTabele(kTrakaListe, tipIR)
           : u == Ulaz::Meni ? izTabele(kMeniListe, tipIR)
                             : izTabele(kInoListe, tipIR);
}
QStringList VrednostiStampeListe(Ulaz u) {
    return u == Ulaz::Traka  ? vrednostiZipr(kTrakaListe)
           : u == Ulaz::Meni ? vrednostiZipr(kMeniListe)
                             : vrednostiZipr(kInoListe);
}

// ---- Print rows

Red RedPredracuna(const RecordSet& l, bool saSifrom, Osnova o, double k) {
    // `k` divides the money fields (price, tax, value) and leaves quantity, discount and VAT rate
    // as they are: a price of 1170 at k = 117 becomes 10. It must not be 0; the foreign routines
    // refuse a rate of 0 or below before they get here.
    Red r;
    r.redBr = Broj(l, "Sipr_Red_Br");
    const QString naziv = UYu(Tekst(l, "Rob_Naziv"));
    // The description column need not be in the list. Where it exists, a description with more
    // than blanks replaces the goods' name, and the code is not put in front even when `saSifrom`
    // is set.
    if (l.indeksPolja(QStringLiteral("Sipr_Opis")) >= 0) {
        const QString opis = Tekst(l, "Sipr_Opis");
        r.opis = opis.trimmed().isEmpty() ? naziv : UYu(opis);
    } else {
        // The code is added in this branch alone: "A1" and "Vijak" give "A1 Vijak".
        r.opis = saSifrom ? Tekst(l, "Rob_Sifra") + u' ' + naziv : naziv;
    }
    r.kolicina = Broj(l, "Sipr_Kolicina");
    r.jm = UYu(Tekst(l, "Jm_Oznaka"));
    const double cena = Broj(l, "Sipr_Cena") / k;
    const double rabat = Broj(l, "Sipr_Rabat");
    r.cena = cena;
    r.rabat = rabat;
    r.stopa = Broj(l, "Por_Stopa");
    r.porez = Broj(l, "Sipr_Porez") / k;
    r.vrednost = Broj(l, "Sipr_Vrednost") / k;
    // The base depends on what the layout shows as the line amount. Price and value are already
    // divided by `k` at this point, so each variant comes out in the print's currency without
    // another division.
    switch (o) {
        case Osnova::Domaca:
            r.osnovica = Osnovica(cena, r.kolicina, rabat);
            break;
        case Osnova::SaPorezom:
            // Tax is included and the discount is left out, though r.rabat still carries it: price
            // 100, quantity 2 and a rate of 20 % give 240 at a discount of 0 % or 10 % alike.
            r.osnovica = cena * r.kolicina * (100 + r.stopa) / 100;
            break;
        case Osnova::VrednostBezPoreza:
            // Works back from the stored line value, so discount and rounding in that value carry
            // over: value 240 with tax 40 gives 200.
            r.osnovica = r.vrednost - r.porez;
            break;
        case Osnova::BezRabata:
            // The discount is cleared along with the base, so the row shows full price times
            // quantity and no percentage that would contradict it.
            r.rabat = 0;
            r.osnovica = cena * r.kolicina;
            break;
    }
    return r;
}

// Walks a clone, so the caller's current row does not move while printing. The loop has no
// MoveFirst and relies on the clone standing on its first row. A closed `stavke` adds no rows and
// gives an empty set.
RecordSet LinijePredracuna(const RecordSet& stavke, bool saSifrom, Osnova o, double k,
                           bool cirilica) {
    TabelaStampe t;
    if (stavke.IsOpen())
        for (RecordSet l = stavke.Clone(); !l.Eof(); l.MoveNext()) {
            Red r = RedPredracuna(l, saSifrom, o, k);
            // Names and units are converted row by row here because the later PrevediIzvestaj call
            // receives the report and not these rows; without this a Cyrillic print would have
            // Latin item lines.
            if (cirilica) {
                r.opis = modFont::LatinicaUCirilicuUnicode(modFont::ZaPrikaz(r.opis));
                r.jm = modFont::LatinicaUCirilicuUnicode(modFont::ZaPrikaz(r.jm));
            }
            t.Dodaj(r);
        }
    return t.skup();
}

// One line per payment term: its description, 15 spaces and its share of the total in the print's
// currency. A total of 11700 with 30 % at a rate of 117 gives 11700 * 30 * 0.01 / 117 = 30.00.
// Without terms the text is empty, which palmetIno uses to leave the object alone. `kurs` must not
// be 0.
QString RasporedPlacanja(int ziprId, double vrednost, double kurs) {
    clsZir zir;
    zir.IzlistajVremenskeOdrednicePlacanja(0, ziprId);
    QString t;
    RecordSet& rs = zir.rsVOPs;
    if (!rs.IsOpen()) return t;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        t += Tekst(rs, "Vop_Opis") + QString(15, u' ') +
             modRs::Formatiraj(vrednost * Broj(rs, "Vop_Procenat") * 0.01 / kurs, s("##,##0.00")) +
             kCrLf;
    return t;
}

// ---- The routines

namespace {

// What one print gathers, in the order the routines need it: `z` from ucitaj(), then the buyer,
// then the firm. Nothing here loads `f`; a routine assigns it from UcitajFirmu() before it calls
// tekst(), yu() or the helpers that read the firm through them.
struct Stampa {
    clsIzlazniPredracun z;
    Kupac k;
    Firma f;
    bool ucitaj(int ziprId) {
        // A document that cannot be loaded goes to Neuspeh, not into the result, which is why
        // callers do not test it.
        if (!z.PostaviSvojstva(ziprId)) Neuspeh("Predra~un");
        return true;
    }
    // The pre-invoice of a legal buyer with the buyer's record; false without one.
    bool pravniKupac(int ziprId, clsPravnaLica_BUS& pl) {
        ucitaj(ziprId);
        // Tested after loading, because the id comes from the document. The value -1 stands for no
        // legal buyer and ends the print quietly; any other id has to give a buyer record, or
        // Neuspeh is called.
        if (z.lngPlId == -1) return false;
        if (!pl.Vidi(z.lngPlId) || pl.rsJedno.RecordCount() == 0) Neuspeh("Kupac");
        return true;
    }
    bool kupac() {
        // The last argument goes with the field written as the place: routines loading with false
        // print k.nazivMesta, those loading with true print k.mesto. Change the two together.
        k = UcitajKupca(z.lngPlId, z.lngFlId, false);
        return k.ima;
    }
    // tekst() gives the firm's field as stored, yu() passes it through UYu. Codes and numbers use
    // the first, names and places mostly the second.
    QString tekst(const char* polje) const { return Tekst(f.pl, polje); }
    QString yu(const char* polje) const { return UYu(Tekst(f.pl, polje)); }
};

// Spells the amount with dinars and paras. A print in words in another currency calls IznosSlovima
// itself, as pdvListe does.
QString slovimaZipr(double v) {
    return modStandardneFunkcije::IznosSlovima(v, s("dinara"), s("para"));
}

// An empty note hides the object and leaves its layout text unwritten. `uYu` is false for layouts
// that take the note as stored (Kolmar and brodan).
void napomenaZipr(report::Izvestaj& r, const QString& n, bool uYu = true) {
    Prikazi(r, "txtNapomena", !n.isEmpty());
    if (!n.isEmpty()) Postavi(r, "txtNapomena", uYu ? UYu(JedanRed(n)) : JedanRed(n));
}

// The section is hidden for an empty footer so that it takes no room on the page.
void podnozjeZipr(report::Izvestaj& r) {
    Prikazi(r, "secDOO", !modStampa::strPodnozjeFirme.isEmpty());
    Postavi(r, "txtDOO", modStampa::strPodnozjeFirme);
}

// Postal code and place come before the street: "11000 Beograd, Ulica 1". It reads the firm, so
// st.f must be loaded first.
QString adresaMestoPrvo(const Stampa& st) {
    return st.tekst("Mes_Postanski_Broj") + u' ' + st.yu("MES_NAZIV") + s(", ") +
           st.yu("Pl_Adresa");
}

// The firm's data of the Norvo-framed layouts (KRESIN, NORVO, the foreign KRESIN).
void firmaBrojevi(report::Izvestaj& r, const Stampa& st, const char* pib) {
    Postavi(r, "txtMaticniBroj", st.tekst("Pl_Maticni_Broj"));
    Postavi(r, "txtRegistarskiBroj", st.tekst("Pl_Registarski_Broj"));
    Postavi(r, "txtSifraDelatnosti", st.tekst("Pl_Sifra_Delatnosti"));
    // The tax number's object is named differently in the layouts ("txtPIB", "txtPoreskiBroj"), so
    // the caller passes the name, and a layout without it is accepted.
    PostaviAkoPostoji(r, pib, st.tekst("Pl_PIB"));
}

// The firm's accounts with Tr_Red_Br above 0, other than the pre-invoice's own.
QString drugiRacunZipr(const Firma& f, int trId) {
    // Returns the first match as "number, bank", or an empty text. `trId` is left out because the
    // caller prints that account as the main one, and the same account would otherwise appear
    // twice.
    clsTekuciRacun tr;
    tr.Izlistaj(f.plId, 0);
    RecordSet& rs = tr.rsLista;
    if (!rs.IsOpen()) return {};
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        if (Broj(rs, "Tr_Red_Br") > 0 && int(Broj(rs, "Tr_Id")) != trId)
            return Tekst(rs, "Tr_Broj") + s(", ") + UYu(Tekst(rs, "Banka"));
    return {};
}

// The letterhead family on rptZIPR_Dorazo.
enum class Clan { Tip1, Dorazo, QZ, Zemba };

// Four letterheads share one layout and one path; the tests on `c` pick sections, date form,
// labels and object names. The order of the steps matters near the end, where the script
// conversion must come between the ordinary texts and the e-mail and web addresses.
void dorazoZipr(const Poziv& p, Clan c) {
    const Sesija& se = sesija();
    bool cirilica = false;
    // The script question is put for Tip1 in a multilingual session and nowhere else; the second
    // answer means Cyrillic. It comes before loading because the item rows already depend on it.
    if (c == Clan::Tip1 && se.blnVisejezicnost)
        cirilica = DveOpcije(s("Latinica"), s("]irilica")) == 2;
    const int jezik = cirilica ? modMultiKulti::DajIdJezika(s("Srpski_Cirilica")) : 0;
    Stampa st;
    st.ucitaj(p.ziprId);
    // Neither a legal nor a natural buyer means no print. Either id above or equal to 1 is enough.
    if (st.z.lngPlId < 1 && st.z.lngFlId < 1) return;
    st.kupac();
    // Amounts stay in dinars (k = 1), and the goods' code is shown for all letterheads but Dorazo.
    RecordSet linije = LinijePredracuna(p.stavke, c != Clan::Dorazo, Osnova::Domaca, 1, cirilica);
    // The rates found in the rows shape the report, so the rows have to be ready before the layout
    // is created. The other routines keep this order too.
    report::Izvestaj r = rptZIPR::Napravi(s("rptZIPR_Dorazo"), report::StopeIzTabele(linije));
    clsIzlazniPredracun& z = st.z;

    // Switches the two letterhead sections together. A later call overrides an earlier one, which
    // the "TORNAL" case below relies on.
    const auto zaglavlja = [&](bool siroko, bool visoko) {
        Prikazi(r, "Section1", siroko);
        Prikazi(r, "Section8", visoko);
    };
    if (c == Clan::Tip1) zaglavlja(false, true);
    if (c == Clan::QZ) zaglavlja(true, false);
    // StampaDorazo also serves "PLEVA", which is not in this test: there the sections keep the
    // visibility set in the layout.
    if (c == Clan::Dorazo && (se.strTipIR == s("TIP 2") || se.strTipIR == s("PALMET") ||
                              se.strTipIR.toUpper() == s("DORAZO")))
        zaglavlja(true, false);
    if (c == Clan::Zemba) {
        zaglavlja(false, false);
        // With both letterheads hidden, a blank section takes the height set in the session; a
        // negative setting becomes 0.
        r.sekcija(s("secVisina"))->visina = std::max(se.lngVisinaZaglavlja, 0);
    }

    QString broj = z.strBrdok;
    // Works on the copy, so the document keeps its number: "00012" prints as "12" for this line of
    // business.
    if (c == Clan::Tip1 && se.strVrstaDelatnosti == s("ZALMO"))
        broj = modFont::SkiniVodeceZnakove(broj, s("0"));
    Postavi(r, "txtBrDok", broj);
    const bool ddmm = c == Clan::Tip1 || c == Clan::QZ;
    Postavi(r, "txtDatum", ddmm ? Datum(z.datDatum) : KratakDatum(z.datDatum));
    const bool valuta = ImaDatum(z.datValuta), rok = ImaDatum(z.datRokVazenja);
    // This letterhead always has to fit the payment date and the validity into the same places.
    // Both present: both are printed. The payment date alone: its pair alone. Validity alone: it
    // moves into the payment date's place. Neither: the label is hidden.
    if (c == Clan::QZ) {
        Prikazi(r, "lblRokVazenja", valuta && rok);
        if (valuta) {
            Postavi(r, "txtValuta", Datum(z.datValuta));
            Prikazi(r, "lblValuta", true);
            if (rok) Postavi(r, "txtRokVazenja", Datum(z.datRokVazenja));
        } else if (rok) {
            // The validity date takes over txtValuta, so the label above it is renamed to match.
            Postavi(r, "txtValuta", Datum(z.datRokVazenja));
            Prikazi(r, "lblValuta", true);
            Postavi(r, "lblValuta", s("Rok va`enja:"));
        } else {
            Prikazi(r, "lblValuta", false);
            Postavi(r, "lblValuta", s("Valuta:"));
        }
    } else if (c == Clan::Dorazo && p.rokUDorazu) {
        // Runs when the caller sets rokUDorazu and prints datValuta; without a date, text and
        // label are hidden together. Without the flag the layout's own state stays.
        Postavi(r, "txtValuta", valuta ? KratakDatum(z.datValuta) : QString());
        Prikazi(r, "txtValuta", valuta);
        Prikazi(r, "lblValuta", valuta);
    } else if (c == Clan::Tip1) {
        // The two dates are independent here: each one present is written and its label shown,
        // while a missing one leaves its objects as the layout has them.
        if (valuta) {
            Postavi(r, "txtValuta", Datum(z.datValuta));
            Prikazi(r, "lblValuta", true);
        }
        if (rok) {
            Postavi(r, "txtRokVazenja", Datum(z.datRokVazenja));
            Prikazi(r, "lblRokVazenja", true);
        }
    }
    UpisiKupca(r, st.k);
    // Replaces the place written by UpisiKupca with nazivMesta. Tip1 keeps the earlier text unless
    // the buyer is a natural person, so this must follow UpisiKupca.
    if (c != Clan::Tip1 || z.lngFlId > 0) Postavi(r, "txtMesto", st.k.nazivMesta);
    Postavi(r, "txtOsoba", UYu(z.strOsoba));
    Postavi(r, "txtSlovima", slovimaZipr(z.dblVrednost));
    Postavi(r, "txtZaUplatu", report::formatirajBroj(z.dblVrednost, s("##,##0.00")));
    napomenaZipr(r, z.strNapomena);

    st.f = UcitajFirmu();
    const Firma& f = st.f;
    const QString naziv = st.yu("Pl_Naziv");
    Postavi(r, "txtNazivMaticneFirme", naziv);
    // Tip1 and Zemba fill the objects with the suffix "1". The same flag chooses lblTekRac1 over
    // lblTekRac below, so both uses have to agree with the letterhead shown.
    const bool visoko = c == Clan::Tip1 || c == Clan::Zemba;
    UpisiFirmu(r, f, visoko ? s("1") : QString());
    const QString banka = z.strTrBroj + s(", ") + UYu(z.strBanka);
    if (visoko) {
        Postavi(r, "lblTekRac1",
                (c == Clan::Tip1 ? s("Tek.ra~.: ") : s("Teku}i ra~un br: ")) + banka);
        if (c == Clan::Tip1) {
            // Tip1 has room for a second account; when the firm has no other, the object is left
            // untouched.
            const QString drugi = drugiRacunZipr(f, z.lngTrId);
            if (!drugi.isEmpty()) Postavi(r, "lblTekRac2", drugi);
        }
    } else {
        Postavi(r, "lblTekRac",
                (c == Clan::QZ ? s("Teku}i ra~un br: ") : s("Tek. ra~. br: ")) + banka);
    }
    if (c == Clan::Dorazo) {
        const QString opis = clsKlase().DajSadrzajParametra(s("clsZir"), s("OPIS_DELATNOSTI"));
        // The section is shown when the parameter has text. Line feeds are taken out of a copy,
        // since remove() changes the string it is called on.
        if (!opis.isEmpty()) {
            Prikazi(r, "secOpisDelatnosti", true);
            Postavi(r, "txtOpisDelatnosti", UYu(QString(opis).remove(u'\n')));
        }
    }
    podnozjeZipr(r);
    // Overrides the letterhead chosen for Tip1 further up, so it must stay after it: this layout
    // value prints with no letterhead and no blank section.
    if (c == Clan::Tip1 && se.strTipIR == s("TORNAL")) {
        zaglavlja(false, false);
        Prikazi(r, "secVisina", false);
    }
    if (c == Clan::Tip1) {
        // Writes label and value together or not at all, so an empty field does not leave a bare
        // "Mesto isporuke: " on the page.
        const auto red = [&](const char* ime, const char* naslov, const QString& t) {
            if (!t.isEmpty()) Postavi(r, ime, s(naslov) + t);
        };
        red("txtNacinPlacanja", "Na~in pla}anja: ", z.strNacinPlacanja);
        red("txtNacinIsporuke", "Na~in isporuke: ", z.strNacinIsporuke);
        red("txtMestoIsporuke", "Mesto isporuke: ", z.strMestoIsporuke);
    }
    // The tests run from left to right, so the question about the terms appears for "MORIK" alone.
    // For the other values, and for any answer but yes, the section is hidden.
    if (c == Clan::QZ)
        Prikazi(r, "secUsloviPoslovanjaZaMorik",
                se.strTipIR.toUpper() == s("MORIK") &&
                    modOpsti::PrikaziPoruku(
                        3, 3, s("Predra~un"),
                        s("@elite li da se od{tampaju i op{ti uslovi poslovanja?")) ==
                        modOpsti::IzlazDa);
    // Runs after the texts above are in the report, so they are converted as well. Anything
    // written below this line keeps its own script.
    if (cirilica) modMultiKulti::PrevediIzvestaj(r, jezik, false, QString());
    if (c == Clan::Tip1) {
        // The addresses stay Latin in either script.
        const QString email = s("E-mail: ") + Adresa(st.tekst("Pl_EMail"));
        const QString web = s("Web: ") + Adresa(st.tekst("Pl_Web"));
        // Sets font and text directly on the object and skips one the layout lacks.
        for (const auto& [ime, t] : {std::pair{"txtEmail1", email}, std::pair{"txtWeb", web}})
            if (report::Objekat* o = r.objekatAkoPostoji(s(ime))) {
                o->font.ime = s("ZurichCond");
                o->tekst = t;
            }
    }
    rptIR_Dorazo::Okruzenje o = rptIR_Dorazo::IzSesije();
    o.isoOznaka = clsDokument().NadjiISOOznaku(s("ZIPR"));
    o.blnCirilica = cirilica;
    Predaj(rptZIPR::SloziDorazo(r, linije, o), true);
}

// TIP 4 in dinars, or (k above 0) the foreign print of it.
void tip4Zipr(const Poziv& p, bool ino) {
    // One routine for both prints, with `ino` deciding the buyer, the rate and the extra objects.
    // With `ino` false the rate is 1 and a natural person may be the buyer.
    Stampa st;
    st.ucitaj(p.ziprId);
    clsIzlazniPredracun& z = st.z;
    if (ino && z.lngPlId == -1) return;
    // A rate of 0 or below is refused, as the other foreign prints refuse it.
    if (ino && z.dblKurs <= 0) {
        modOpsti::PrikaziPoruku(2, 2, s("Izlazni ra~un"), kKursNijeUnet);
        return;
    }
    // A foreign print passes 0 for the natural person, so the buyer can come from the legal one
    // alone.
    st.k = UcitajKupca(z.lngPlId, ino ? 0 : z.lngFlId, true);
    const double k = ino ? z.dblKurs : 1;
    RecordSet linije = LinijePredracuna(p.stavke, false, Osnova::Domaca, k);
    // Adds an empty row at the end on request. AddNew leaves the set on the new row, so MoveFirst
    // is needed before the rows are read again. It is done before the report is created, so the
    // rates are taken from the same rows that get printed.
    if (p.prazanRedTip4) {
        linije.AddNew();
        linije.Update();
        linije.MoveFirst();
    }
    report::Izvestaj r = rptZIPR::Napravi(s("rpt_TIP_4_ZIPR"), report::StopeIzTabele(linije));
    Postavi(r, "lblRacun", s("Predra~un br. ") + z.strBrdok);
    Postavi(r, "txtDatum", KratakDatum(z.datDatum));
    if (st.k.ima) {
        Postavi(r, "txtNaziv", st.k.naziv);
        Postavi(r, "txtMesto", st.k.mesto);
        Postavi(r, "txtAdresa", st.k.adresa);
        Postavi(r, "txtPIB", st.k.id);
    }
    Postavi(r, "txtOsoba", UYu(z.strOsoba));
    Postavi(r, "txtSlovima", slovimaZipr(z.dblVrednost));
    st.f = UcitajFirmu();
    Postavi(r, "txtMestoIzdavanja", st.yu("MES_NAZIV"));
    UpisiFirmu(r, st.f, QString());
    PostaviAkoPostoji(r, "txtFirma2", st.yu("Pl_Naziv"));
    PostaviAkoPostoji(r, "txtPDV", st.tekst("Pl_PDV_Broj"));
    podnozjeZipr(r);
    UpisiNapomenu(r, z.strNapomena);
    // Both objects are optional in the layout, hence the test before hiding them.
    for (const char* o : {"txtRacunJePunovazan", "txtOdgovornoLice"})
        if (r.objekatAkoPostoji(s(o))) Prikazi(r, o, false);
    PostaviAkoPostoji(r, "txtTR", z.strTrBroj + s(", ") + UYu(z.strBanka));
    // Writes an empty text when there is no second account, so any placeholder in the layout is
    // cleared.
    PostaviAkoPostoji(r, "txtTR2", drugiRacunZipr(st.f, z.lngTrId));
    if (ino) {
        // Appends the currency to the layout's own label; for EUR the label ends in "(EUR)".
        if (report::Objekat* l = r.objekat(s("lblZaUplatu")))
            l->tekst += s("(") + z.strValOznaka + s(")");
        // The VAT recapitulation hidden.
        for (const char* o : {"lblOsnovicaZaUplatu", "fldOsnovicaZaUplatu", "lblPorez18",
                              "fldPorez18", "lblPorez8", "fldPorez8"})
            Prikazi(r, o, false);
        if (!z.blnImaPorez) Prikazi(r, "txtNapomenaOPO", true);
    }
    Predaj(rpt_TIP_4_IR::Slozi(r, linije, rptIR_Dorazo::IzSesije()), true);
}

// FIDRA, SALTENA and SEVRA.
enum class Klijent { Fidra, Saltena, Sevra, Kolmar };

// Serves four layout values in two pairs. Sevra and Kolmar share a layout and take value less tax
// as the line base; Fidra and Saltena take the price with tax. All need a legal buyer, and without
// one the routine ends with no message.
void klijent(const Poziv& p, Klijent c) {
    Stampa st;
    clsPravnaLica_BUS pl;
    if (!st.pravniKupac(p.ziprId, pl)) return;
    clsIzlazniPredracun& z = st.z;
    const RecordSet& b = pl.rsJedno;
    // Sevra counts as `kolmar` for the layout, the base and the firm's data; where the two differ,
    // the code tests `c` itself.
    const bool kolmar = c == Klijent::Sevra || c == Klijent::Kolmar;
    RecordSet linije =
        LinijePredracuna(p.stavke, false, kolmar ? Osnova::VrednostBezPoreza : Osnova::SaPorezom);
    const char* ime = c == Klijent::Fidra     ? "rpt_ZIPR_Fidra"
                      : c == Klijent::Saltena ? "rpt_ZIPR_Saltena"
                                              : "rpt_ZIPR_Kolmar";
    report::Izvestaj r = rptZIPR::Napravi(s(ime), report::StopeIzTabele(linije));
    Postavi(r, "txtBroj", z.strBrdok);
    Postavi(r, "txtDatum", c == Klijent::Fidra ? Datum(z.datDatum) : KratakDatum(z.datDatum));
    if (c == Klijent::Kolmar) PostaviAkoPostoji(r, "txtBroj", z.strBrdok);
    Postavi(r, "txtPlNaziv", UYu(Tekst(b, "Pl_Naziv")));
    Postavi(r, "txtMesto",
            c == Klijent::Fidra
                ? UYu(Tekst(b, "MES_NAZIV"))
                : Tekst(b, "Mes_Postanski_Broj") + u' ' + UYu(Tekst(b, "MES_NAZIV")));
    Postavi(r, "txtAdresa", UYu(Tekst(b, "Pl_Adresa")));
    Postavi(r, "txtPIBKupca", s("PIB: ") + Tekst(b, "Pl_PIB"));
    if (kolmar) {
        PostaviAkoPostoji(r, "txtTelefoniKupca",
                          s("Tel: ") + pl.DajTelefoneKaoString(z.lngPlId, 0, 0));
        PostaviAkoPostoji(r, "txtNacinPlacanja",
                          c == Klijent::Kolmar ? z.strNacinPlacanja : UYu(z.strNacinPlacanja));
    }
    Postavi(r, "txtSlovima", slovimaZipr(z.dblVrednost));
    // Kolmar takes the note as stored, as it does the way of payment just above.
    napomenaZipr(r, z.strNapomena, c != Klijent::Kolmar);
    st.f = UcitajFirmu();
    firmaBrojevi(r, st, "txtPIB");
    Postavi(r, "txtTR", z.strTrBroj + s(", ") + z.strBanka);
    if (kolmar) {
        PostaviAkoPostoji(r, "txtNaziv", st.yu("Pl_Naziv"));
        Postavi(r, "txtAdresaFirme", st.yu("Pl_Adresa"));
        PostaviAkoPostoji(r, "txtMestoRacuna", st.yu("MES_NAZIV"));
        PostaviAkoPostoji(r, "txtPDVbroj", UYu(st.tekst("Pl_PDV_Broj")));
        PostaviAkoPostoji(r, "txtEmail", s("E-mail: ") + Adresa(st.tekst("Pl_EMail")));
    } else {
        // Fidra and Saltena print the address and the phones in separate objects, with the country
        // mark added to the address.
        Postavi(r, "txtAdresaFirme", AdresaFirme(st.f) + s(", SRB "));
        Postavi(r, "txtTelefonFirme", st.f.telefoni);
    }
    if (c == Klijent::Kolmar) {
        // The firm's one business unit is the place of issue.
        clsPravnaLica_BUS jedinice;
        // Needs st.f, so it follows UcitajFirmu(). No unit: the firm's place is used and the
        // unit's name cleared. One unit: its place replaces the firm's place written to
        // txtMestoRacuna above. Two or more: nothing is chosen, and the firm's place stays.
        jedinice.IzlistajPoslovneJedinice(st.f.plId);
        RecordSet& pj = jedinice.rsPJLista;
        const int n = pj.IsOpen() ? pj.RecordCount() : 0;
        if (n == 0) {
            PostaviAkoPostoji(r, "txtMestoFirme", st.yu("MES_NAZIV"));
            PostaviAkoPostoji(r, "txtPjNaziv", QString());
        } else if (n == 1) {
            pj.MoveFirst();
            PostaviAkoPostoji(r, "txtMestoRacuna", UYu(Tekst(pj, "MES_NAZIV")));
            PostaviAkoPostoji(r, "txtPjNaziv", UYu(Tekst(pj, "Pj_Naziv")));
        }
    }
    if (c == Klijent::Saltena) {
        PostaviAkoPostoji(r, "txtMestoRacuna", st.yu("MES_NAZIV"));
        PostaviAkoPostoji(r, "txtPrimio", st.yu("Pl_Naziv"));
    }
    // Fidra has its own composer, so it leaves here and does not reach the choice of Vrsta below.
    if (c == Klijent::Fidra) {
        podnozjeZipr(r);
        return Predaj(rpt_IR_Fidra::Slozi(r, linije), true);
    }
    // Sevra is composed as Kolmar, in line with the layout they share.
    const auto v =
        c == Klijent::Saltena ? rptIR_Klijent::Vrsta::Saltena : rptIR_Klijent::Vrsta::Kolmar;
    Predaj(rptIR_Klijent::Slozi(v, r, linije, rpt_IR_Norvo::IzSesije()), true);
}

// Runs under two names, StampajZIPR_Brodan and StampajZIPR_Norvo. It uses the same layout as
// norvoZipr, but needs a legal buyer, writes the buyer's texts and the note without UYu, and
// prints the pre-invoice's own account instead of the firm's list.
void brodan(const Poziv& p) {
    Stampa st;
    clsPravnaLica_BUS pl;
    if (!st.pravniKupac(p.ziprId, pl)) return;
    clsIzlazniPredracun& z = st.z;
    const RecordSet& b = pl.rsJedno;
    // The register's lines reach the layout as its print rows.
    RecordSet linije = LinijePredracuna(p.stavke, false);
    report::Izvestaj r = rptZIPR::Napravi(s("rpt_ZIPR_Norvo"), report::StopeIzTabele(linije));
    Postavi(r, "txtBroj", z.strBrdok);
    PostaviAkoPostoji(r, "txtBroj1", z.strBrdok);
    Postavi(r, "txtDatum", KratakDatum(z.datDatum));
    Postavi(r, "txtValuta", KratakDatum(z.datValuta));
    Postavi(r, "txtPlNaziv", Tekst(b, "Pl_Naziv"));
    Postavi(r, "txtMesto", Tekst(b, "MES_NAZIV").trimmed());
    Postavi(r, "txtAdresa", Tekst(b, "Pl_Adresa"));
    Postavi(r, "txtPIBKupca", s("PIB: ") + Tekst(b, "Pl_PIB"));
    Postavi(r, "txtSlovima", slovimaZipr(z.dblVrednost));
    napomenaZipr(r, z.strNapomena, false);
    st.f = UcitajFirmu();
    firmaBrojevi(r, st, "txtPIB");
    Postavi(r, "txtTR", z.strTrBroj + s(", ") + z.strBanka);
    Predaj(rpt_IR_Norvo::Slozi(r, linije, rpt_IR_Norvo::IzSesije()), true);
}

// The foreign TIP 3: legal buyers, a rate required.
void tip3Ino(const Poziv& p, int jzId) {
    Stampa st;
    st.ucitaj(p.ziprId);
    clsIzlazniPredracun& z = st.z;
    if (z.lngPlId < 1) return;
    // The rate is required before the currency is looked at, so a pre-invoice in RSD needs a
    // stored rate above 0 as well.
    if (z.dblKurs <= 0) {
        modOpsti::PrikaziPoruku(2, 2, s("Izlazni ra~un"), kKursNijeUnet);
        return;
    }
    // Dinar amounts are left undivided whatever rate is stored; under another currency 1170 at a
    // rate of 117 prints as 10.
    const double k = z.strValOznaka == s("RSD") ? 1 : z.dblKurs;
    st.kupac();
    RecordSet linije = LinijePredracuna(p.stavke, false, Osnova::Domaca, k);
    report::Izvestaj r = rptZIPR::Napravi(s("rpt_TIP_3_ZIPR_Ino"), report::StopeIzTabele(linije));
    PostaviAkoPostoji(r, "txtDeviza", z.strValOznaka);
    Postavi(r, "txtBroj", z.strBrdok);
    Postavi(r, "txtDatum", Datum(z.datDatum));
    Postavi(r, "txtValuta", Datum(z.datValuta));
    Postavi(r, "txtPlNaziv", st.k.naziv);
    Postavi(r, "txtMesto", st.k.nazivMesta);
    Postavi(r, "txtAdresa", st.k.adresa);
    // mid(5) drops the label that opens `id`, five characters with its blank: "PIB: 123" leaves
    // "123". The translated label is then put in front. A different label length in `id` would cut
    // into the number.
    PostaviAkoPostoji(r, "txtPIBKupca",
                      modMultiKulti::PrevediTekst(s("PIB:"), jzId) + u' ' + st.k.id.mid(5));
    napomenaZipr(r, z.strNapomena);
    st.f = UcitajFirmu();
    PostaviAkoPostoji(r, "txtNaziv", st.tekst("Pl_Naziv"));
    PostaviAkoPostoji(r, "txtFirma", st.tekst("Pl_Naziv"));
    firmaBrojevi(r, st, "txtPIB");
    PostaviAkoPostoji(r, "txtPDV", st.tekst("Pl_PDV_Broj"));
    Postavi(r, "txtAdresaFirme", adresaMestoPrvo(st));
    Postavi(r, "txtTelefonFirme", st.f.telefoni);
    PostaviAkoPostoji(r, "txtEmail", s("E-mail: ") + st.tekst("Pl_EMail"));
    PostaviAkoPostoji(r, "txtWeb", s("Web: ") + st.tekst("Pl_Web"));
    PostaviAkoPostoji(r, "lblTr",
                      modMultiKulti::PrevediTekst(s("Devizni ra~un br:"), jzId) + u' ' +
                          z.strTrBroj + s(", ") + z.strBanka);
    // Comes after the texts are written and before composing, so the whole report is translated in
    // one pass.
    modMultiKulti::PrevediIzvestaj(r, jzId, false, s("Arial"));
    Predaj(rptIR_Ino::Slozi(rptIR_Ino::Vrsta::Norvo, r, linije, rptIR_Dorazo::IzSesije()), true);
}

// The firm's accounts with Tr_Red_Br above 0, on their first row.
RecordSet racuniFirme(const Firma& f) {
    clsTekuciRacun tr;
    tr.Izlistaj(f.plId, 0);
    // A copy of the record set, so the filter and the row position are set on what is returned.
    // The filter may leave no rows, and the list may be closed; callers test IsOpen() and Eof()
    // before reading.
    RecordSet rs = tr.rsLista;
    if (rs.IsOpen()) {
        rs.setFilter(s("Tr_Red_Br > 0"));
        if (rs.RecordCount() > 0) rs.MoveFirst();
    }
    return rs;
}

// ABREL and MARVOK: the preview question, the buyer of the register's row, the line list
// reloaded afterwards.
void pdvZipr(const Poziv& p, bool marvok) {
    // Without items the routine ends before the preview question is put.
    if (!p.stavke.IsOpen() || p.stavke.RecordCount() == 0) return;
    Stampa st;
    st.ucitaj(p.ziprId);
    clsIzlazniPredracun& z = st.z;
    // The rows are copied out of the register's list here, so the reload at the end cannot change
    // what is printed. Marvok leaves out the goods' code.
    RecordSet linije = LinijePredracuna(p.stavke, !marvok);
    const bool pregled = PitajZaPregled();
    // The two variants test different ids, Marvok the document's and Abrel the register row's, but
    // the buyer is loaded by the row's ids in both. A legal buyer wins, so no more than one id is
    // passed on.
    const bool pravno = marvok ? z.lngPlId > 0 : p.plId > 0;
    const bool fizicko = marvok ? z.lngFlId > 0 : p.flId > 0;
    st.k = UcitajKupca(pravno ? p.plId : 0, !pravno && fizicko ? p.flId : 0, true);
    report::Izvestaj r = rptZIPR::Napravi(s(marvok ? "rptZIPR_PDV_Marvok" : "rptZIPR_PDV_Abrel"),
                                          report::StopeIzTabele(linije));
    if (st.k.ima) {
        Postavi(r, "txtNaziv", st.k.naziv);
        Postavi(r, "txtMesto", st.k.mesto);
        Postavi(r, "txtAdresa", st.k.adresa);
        Postavi(r, "txtPIB", st.k.id);
    }
    Postavi(r, "txtBrDok", z.strBrdok);
    Postavi(r, "txtDatum", Datum(z.datDatum));
    // A missing validity date is written as a blank instead of leaving the layout's text in place.
    if (!marvok)
        PostaviAkoPostoji(r, "txtRokVazenja",
                          ImaDatum(z.datRokVazenja) ? Datum(z.datRokVazenja) : s(" "));
    UpisiNapomenu(r, z.strNapomena);
    st.f = UcitajFirmu();
    UpisiFirmu(r, st.f, QString());
    PostaviAkoPostoji(r, "txtFirma2", st.yu("Pl_Naziv"));
    PostaviAkoPostoji(r, "txtEmail", marvok ? st.tekst("Pl_EMail") : Adresa(st.tekst("Pl_EMail")));
    PostaviAkoPostoji(r, "txtPDV", st.tekst("Pl_PDV_Broj"));
    PostaviAkoPostoji(r, "txtOsoba", UYu(z.strOsoba));
    PostaviAkoPostoji(r, "txtOsnov", UYu(z.strOsnov));
    if (marvok) {
        // Marvok prints the firm's first two accounts from the list, the second one when there is
        // one; Abrel prints the account stored on the pre-invoice.
        RecordSet rs = racuniFirme(st.f);
        if (rs.IsOpen() && !rs.Eof()) {
            PostaviAkoPostoji(r, "txtTR", Tekst(rs, "Tr_Broj"));
            PostaviAkoPostoji(r, "txtBanka", UYu(Tekst(rs, "Banka")));
            rs.MoveNext();
            if (!rs.Eof()) {
                PostaviAkoPostoji(r, "txtTR2", Tekst(rs, "Tr_Broj"));
                PostaviAkoPostoji(r, "txtBanka2", UYu(Tekst(rs, "Banka")));
            }
        }
    } else {
        PostaviAkoPostoji(r, "txtTR", z.strTrBroj);
        PostaviAkoPostoji(r, "txtBanka", UYu(z.strBanka));
        PostaviAkoPostoji(r, "txtDOO", modStampa::strPodnozjeFirme);
    }
    const rptIR_Dorazo::Okruzenje o = rptIR_Dorazo::IzSesije();
    Predaj(marvok ? rptIR_PDV_Marvok::Slozi(r, linije, o, false)
                  : rptIR_PDV::Slozi(rptIR_PDV::Vrsta::PDV, r, linije, o),
           pregled);
    // Optional callback, tested because the caller may leave it empty. It runs last, after the
    // print has been handed over.
    if (p.osveziStavke) p.osveziStavke();
}

// Adds to the text already in the object, so it is called once per report; a second call would
// print the address twice.
void delatnostSaWebom(report::Izvestaj& r, const Stampa& st) {
    const QString web = st.tekst("Pl_Web");
    if (web.isEmpty()) return;
    if (report::Objekat* o = r.objekatAkoPostoji(s("txtDelatnost"))) o->tekst += s(", Web: ") + web;
}

// KRESIN, domestic or (k) in euros at the day's upper rate.
void kresinZipr(const Poziv& p, bool ino) {
    Stampa st;
    st.ucitaj(p.ziprId);
    clsIzlazniPredracun& z = st.z;
    if (z.lngPlId == -1) return;
    double k = 1;
    // The foreign print ignores the rate stored on the pre-invoice and takes the EUR rate for the
    // document's date. A missing rate ends the print before any row is divided by it.
    if (ino) {
        k = clsKurs().DajGornjiKursPoOznaci(s("EUR"), z.datDatum);
        if (k <= 0) {
            modOpsti::PrikaziPoruku(2, 2, s("Izlazni ra~un"), kKursNijeUnet);
            return;
        }
    }
    st.k = UcitajKupca(z.lngPlId, 0, false);
    RecordSet linije = LinijePredracuna(p.stavke, false, Osnova::Domaca, k);
    report::Izvestaj r = rptZIPR::Napravi(s(ino ? "rptZIPR_KreSin_Ino" : "rptZIPR_KreSin"),
                                          report::StopeIzTabele(linije));
    if (ino) PostaviAkoPostoji(r, "txtDeviza", s("EUR"));
    // The domestic and the foreign layout name the same things differently (txtBrDok and txtBroj,
    // txtNaziv and txtPlNaziv). Both names are written, and the one a layout lacks is skipped.
    PostaviAkoPostoji(r, "txtBrDok", z.strBrdok);
    PostaviAkoPostoji(r, "txtBroj", z.strBrdok);
    Postavi(r, "txtDatum", KratakDatum(z.datDatum));
    PostaviAkoPostoji(r, "txtNaziv", st.k.naziv);
    PostaviAkoPostoji(r, "txtPlNaziv", st.k.naziv);
    Postavi(r, "txtMesto", st.k.nazivMesta);
    Postavi(r, "txtAdresa", st.k.adresa);
    PostaviAkoPostoji(r, "txtPIB", st.k.id);
    PostaviAkoPostoji(r, "txtTelefonKupca", st.k.telefoni);
    PostaviAkoPostoji(r, "txtOsoba", UYu(z.strOsoba));
    if (!ino) {
        PostaviAkoPostoji(r, "txtSlovima", slovimaZipr(z.dblVrednost));
        // A text under three characters, such as "-", counts as not entered and clears the object.
        PostaviAkoPostoji(r, "txtNacinIsporuke",
                          z.strNacinIsporuke.size() >= 3
                              ? s("Na~in isporuke: ") + UYu(z.strNacinIsporuke)
                              : QString());
    } else {
        PostaviAkoPostoji(r, "lblRacun", s("Predra~un br. ") + z.strBrdok);
    }
    napomenaZipr(r, z.strNapomena);
    st.f = UcitajFirmu();
    Postavi(r, "txtAdresaFirme", adresaMestoPrvo(st));
    firmaBrojevi(r, st, "txtPoreskiBroj");
    if (ino) PostaviAkoPostoji(r, "txtPDVBroj", st.tekst("Pl_PDV_Broj"));
    PostaviAkoPostoji(r, "txtTelefoni", st.f.telefoni);
    delatnostSaWebom(r, st);
    PostaviAkoPostoji(
        r, "lblTekRac",
        (ino ? s("Devizni ra~un br: ") : QString()) + z.strTrBroj + s(", ") + z.strBanka);
    PostaviAkoPostoji(r, "txtMestoRacuna", st.yu("MES_NAZIV"));
    if (ino)
        return Predaj(
            rptIR_Ino::Slozi(rptIR_Ino::Vrsta::KreSin, r, linije, rptIR_Dorazo::IzSesije()), true);
    Predaj(rptIR_Klijent::Slozi(rptIR_Klijent::Vrsta::KreSin, r, linije, rpt_IR_Norvo::IzSesije()),
           true);
}

// The foreign QZ: the currency chosen, its upper rate of the day.
void qzIno(const Poziv& p) {
    Stampa st;
    st.ucitaj(p.ziprId);
    clsIzlazniPredracun& z = st.z;
    if (z.lngPlId == -1) return;
    const auto izbor = modMetod::PrikaziIzbor(s("F_Valute_Izbor"));
    // A chooser that gives nothing back yields 0, and the print ends without a message.
    const int valId = izbor ? izbor->property("Val_Id").toInt() : 0;
    if (valId < 1) return;
    clsValuta v;
    v.Vidi(valId);
    // A currency without a record gives an empty mark; the rate found for it is then tested like
    // any other.
    const QString oznaka =
        v.rsJedno.IsOpen() && !v.rsJedno.Eof() ? Tekst(v.rsJedno, "Val_Oznaka") : QString();
    // Uses the currency just chosen and the document's date, not the currency and rate stored on
    // the pre-invoice. A total of 11700 at a rate of 117 corresponds to 100 in that currency.
    const double k = clsKurs().DajGornjiKursPoOznaci(oznaka, z.datDatum);
    if (k <= 0) {
        modOpsti::PrikaziPoruku(2, 2, s("Izlazni ra~un"), kKursNijeUnet);
        return;
    }
    st.k = UcitajKupca(z.lngPlId, 0, false);
    RecordSet linije = LinijePredracuna(p.stavke, false, Osnova::Domaca, k);
    report::Izvestaj r = rptZIPR::Napravi(s("rptZIPR_QZ_Ino"), report::StopeIzTabele(linije));
    PostaviAkoPostoji(r, "txtBrDok", z.strBrdok);
    Postavi(r, "txtDatum", KratakDatum(z.datDatum));
    UpisiKupca(r, st.k);
    Postavi(r, "txtMesto", st.k.nazivMesta);
    PostaviAkoPostoji(r, "lblRacun", s("Predra~un br. ") + z.strBrdok);
    PostaviAkoPostoji(r, "txtOsoba", UYu(z.strOsoba));
    napomenaZipr(r, z.strNapomena);
    st.f = UcitajFirmu();
    UpisiFirmu(r, st.f, QString());
    Postavi(r, "txtAdresaFirme", adresaMestoPrvo(st));
    PostaviAkoPostoji(r, "txtEmail", st.tekst("Pl_EMail"));
    PostaviAkoPostoji(r, "lblTekRac", s("Dev. ra~un: ") + z.strTrBroj + s(", ") + z.strBanka);
    PostaviAkoPostoji(r, "txtFirma", st.tekst("Pl_Naziv"));
    PostaviAkoPostoji(r, "txtDirektor", s("Direktor ") + st.yu("Pl_Kontakt_Osoba"));
    PostaviAkoPostoji(r, "txtDeviza", oznaka);
    Predaj(rptIR_Ino::Slozi(rptIR_Ino::Vrsta::QZ, r, linije, rptIR_Dorazo::IzSesije()), true);
}

// NORVO TIM, BRAVEN, TIP 3.
void norvoZipr(const Poziv& p) {
    Stampa st;
    st.ucitaj(p.ziprId);
    clsIzlazniPredracun& z = st.z;
    if (z.lngPlId < 1 && z.lngFlId < 1) return;
    st.k = UcitajKupca(z.lngPlId, z.lngFlId, true);
    RecordSet linije = LinijePredracuna(p.stavke, false);
    report::Izvestaj r = rptZIPR::Napravi(s("rpt_ZIPR_Norvo"), report::StopeIzTabele(linije));
    Postavi(r, "txtBroj", z.strBrdok);
    Postavi(r, "txtDatum", KratakDatum(z.datDatum));
    Postavi(r, "txtPlNaziv", st.k.naziv);
    Postavi(r, "txtMesto", st.k.mesto);
    Postavi(r, "txtAdresa", st.k.adresa);
    Postavi(r, "txtPIBKupca", st.k.id);
    Postavi(r, "txtSlovima", slovimaZipr(z.dblVrednost));
    napomenaZipr(r, z.strNapomena);
    st.f = UcitajFirmu();
    PostaviAkoPostoji(r, "txtNaziv", st.yu("Pl_Naziv"));
    PostaviAkoPostoji(r, "txtNazivFirme", st.yu("Pl_Naziv"));
    firmaBrojevi(r, st, "txtPIB");
    Postavi(r, "txtAdresaFirme", AdresaFirme(st.f));
    Postavi(r, "txtTelefonFirme", st.f.telefoni);
    RecordSet rs = racuniFirme(st.f);
    // Fills two places from the firm's account list in its order. The loop stops when the accounts
    // run out, so with one account txtTR2 keeps the layout's text.
    for (const char* ime : {"txtTR", "txtTR2"}) {
        if (!rs.IsOpen() || rs.Eof()) break;
        PostaviAkoPostoji(r, ime, Tekst(rs, "Tr_Broj") + s(", ") + UYu(Tekst(rs, "Banka")));
        rs.MoveNext();
    }
    podnozjeZipr(r);
    Predaj(rpt_IR_Norvo::Slozi(r, linije, rpt_IR_Norvo::IzSesije()), true);
}

// PELIKA on rptZipr_PDV: the buyer of the register's row, no discount; the foreign one in the
// pre-invoice's currency and translated. The register's lines reloaded afterwards.
void pdvListe(const Poziv& p, bool ino, int jzId) {
    Stampa st;
    st.ucitaj(p.ziprId);
    clsIzlazniPredracun& z = st.z;
    // A foreign print needs a rate: dinars under a currency's name would be wrong.
    if (ino && z.dblKurs <= 0) {
        modOpsti::PrikaziPoruku(2, 2, s("Predra~un"), s("Kurs za predra~un niste uneli!"));
        return;
    }
    const double k = ino ? z.dblKurs : 1;
    // BezRabata zeroes the discount of each row and takes price times quantity as the base.
    RecordSet linije = LinijePredracuna(p.stavke, false, Osnova::BezRabata, k);
    // Asked after the rate check, so a refused print does not trouble the user with the preview
    // question.
    const bool pregled = PitajZaPregled();
    st.k = UcitajKupca(p.plId > 0 ? p.plId : 0, 0, true);
    report::Izvestaj r = rptZIPR::Napravi(s("rptZipr_PDV"), report::StopeIzTabele(linije));
    st.f = UcitajFirmu();
    // Joined in two steps: street, postal code and place first, then that result with the country.
    PostaviAkoPostoji(r, "txtKomitentAdresa",
                      modStampa::SpojiAdresu(
                          modStampa::SpojiAdresu(st.yu("Pl_Adresa"), st.tekst("Mes_Postanski_Broj"),
                                                 st.yu("MES_NAZIV")),
                          QString(), st.yu("Drz_NAZIV")));
    const QString email = st.tekst("Pl_EMail");
    // The address is printed in two objects, split at the sign, which is itself in neither: "a@b"
    // gives "a" and "b". Without the sign the whole text goes into the first and the second is
    // cleared.
    const int et = email.indexOf(u'@');
    PostaviAkoPostoji(r, "lblKomitentEmail", s("E-mail:") + (et < 0 ? email : email.left(et)));
    PostaviAkoPostoji(r, "txtKomitentEmail", et < 0 ? QString() : email.mid(et + 1));
    PostaviAkoPostoji(r, "txtKomitentMaticniBroj", st.tekst("Pl_Maticni_Broj"));
    PostaviAkoPostoji(r, "txtKomitentPIB", st.tekst("Pl_PIB"));
    PostaviAkoPostoji(r, "txtKomitentRegistarskiBroj", st.tekst("Pl_Registarski_Broj"));
    PostaviAkoPostoji(r, "txtKomitentSifraDelatnosti", st.tekst("Pl_Sifra_Delatnosti"));
    PostaviAkoPostoji(r, "txtKomitentTelefoni", st.f.telefoni);
    PostaviAkoPostoji(r, "txtTekuci", z.strTrBroj);
    PostaviAkoPostoji(r, "txtBanka", UYu(z.strBanka));
    // Texts put together in code are translated one by one here; in the dinar print they pass
    // through unchanged.
    const auto prevod = [&](const char* t) {
        return ino ? modMultiKulti::PrevediTekst(s(t), jzId) : s(t);
    };
    PostaviAkoPostoji(r, "txtFirmaZaPotpis", prevod("Za") + u' ' + st.yu("Pl_Naziv"));
    if (ino) {
        // The amount in words is divided by the rate like the rows. The currency's mark stands in
        // place of the word for dinars, with no name for the fraction.
        PostaviAkoPostoji(r, "txtSlovima",
                          modStandardneFunkcije::IznosSlovima(z.dblVrednost / k,
                                                              u' ' + z.strValOznaka, QString()));
        PostaviAkoPostoji(
            r, "txtNapomena",
            z.strNapomena.isEmpty() ? s(" ") : UYu(QString(z.strNapomena).remove(u'\n')));
    }
    // Drops the label up to the first blank: "PIB: 123" gives "123". With no blank indexOf returns
    // -1, the cut starts at 0 and the whole text stays. The label is then added again, translated
    // if needed, and a buyer without a number gets no label.
    const QString pib = st.k.ima ? st.k.id.mid(st.k.id.indexOf(u' ') + 1).trimmed() : QString();
    PostaviAkoPostoji(r, "txtPIB", pib.isEmpty() ? QString() : prevod("PIB:") + pib);
    PostaviAkoPostoji(r, "txtNaziv", st.k.naziv);
    PostaviAkoPostoji(r, "txtMesto", st.k.mesto);
    PostaviAkoPostoji(r, "txtAdresa", st.k.adresa);
    PostaviAkoPostoji(r, "txtOsoba", UYu(z.strOsoba));
    PostaviAkoPostoji(r, "txtOsnov", UYu(z.strOsnov));
    PostaviAkoPostoji(r, "txtBrDok", z.strBrdok);
    PostaviAkoPostoji(r, "txtDatum", Datum(z.datDatum));
    if (ino) modMultiKulti::PrevediIzvestaj(r, jzId, false, QString());
    Predaj(rptIR_PDV::Slozi(rptIR_PDV::Vrsta::PDV, r, linije, rptIR_Dorazo::IzSesije()), pregled);
    if (p.osveziStavke) p.osveziStavke();
}

// The print rows with the goods' code (Sifra) of their source lines in front.
RecordSet saSiframaZipr(const RecordSet& linije, const RecordSet& izvor) {
    // Pairs the two sets by position, not by a key: row 1 with row 1 and so on. It holds as long
    // as `linije` was made from `izvor` with one row for each source row and in the same order, as
    // palmetIno does.
    auto polja = linije.definicije();
    polja.prepend({s("Sifra"), AdoTip::adVarChar, 15});
    RecordSet rs = RecordSet::napravi(polja);
    RecordSet i = izvor.IsOpen() ? izvor.Clone() : RecordSet();
    // Both sets are walked as clones, so neither caller's row moves. If the source ends early, the
    // remaining rows get a null code; the code goes in first because its column was put in front.
    for (RecordSet l = linije.Clone(); !l.Eof(); l.MoveNext()) {
        QVector<QVariant> red{i.IsOpen() && !i.Eof() ? QVariant(Tekst(i, "Rob_Sifra"))
                                                     : QVariant()};
        for (int c = 0; c < l.FieldCount(); ++c) red << l.value(c);
        rs.dodajRed(std::move(red));
        if (i.IsOpen() && !i.Eof()) i.MoveNext();
    }
    rs.zavrsiUcitavanje();
    return rs;
}

// PALMET's foreign print: legal buyers, a rate required, the lines read afresh in dinars and
// converted, the payment schedule, the invoice look chosen.
void palmetIno(const Poziv& p, int jzId) {
    Stampa st;
    clsPravnaLica_BUS pl;
    if (!st.pravniKupac(p.ziprId, pl)) return;
    clsIzlazniPredracun& z = st.z;
    if (z.dblKurs <= 0) {
        modOpsti::PrikaziPoruku(2, 2, s("Predra~un"), s("Kurs za predra~un niste uneli!"));
        return;
    }
    const double k = z.dblKurs;
    // The items are read again and p.stavke is not used: rows already converted to currency would
    // otherwise be divided by the rate a second time.
    clsIzlazniPredracunStavke sp;
    sp.NapuniListu(p.ziprId);
    RecordSet linije =
        saSiframaZipr(LinijePredracuna(sp.rsLista, false, Osnova::BezRabata, k), sp.rsLista);
    report::Izvestaj r = rptZIPR::Napravi(s("rptZipr_Palmet_Ino"), report::StopeIzTabele(linije));
    // Translated before the texts are written, unlike in tip3Ino and pdvListe, so the data below
    // keeps its own wording. Labels added later go through PrevediTekst. A language id of 0 leaves
    // the report untranslated.
    if (jzId > 0) modMultiKulti::PrevediIzvestaj(r, jzId, true, s("ZurichCond"));
    const RecordSet& b = pl.rsJedno;
    PostaviAkoPostoji(r, "txtDeviza", z.strValOznaka);
    PostaviAkoPostoji(r, "txtDatum", KratakDatum(z.datDatum));
    if (r.sekcijaAkoPostoji(s("secValuta"))) Prikazi(r, "secValuta", ImaDatum(z.datValuta));
    PostaviAkoPostoji(r, "txtValuta", ImaDatum(z.datValuta) ? Datum(z.datValuta) : QString());
    PostaviAkoPostoji(r, "txtNaziv", UYu(Tekst(b, "Pl_Naziv")));
    PostaviAkoPostoji(r, "txtMesto",
                      Tekst(b, "Mes_Postanski_Broj") + u' ' + UYu(Tekst(b, "MES_NAZIV")) + s(", ") +
                          UYu(Tekst(b, "Drz_NAZIV")));
    PostaviAkoPostoji(r, "txtAdresa", UYu(Tekst(b, "Pl_Adresa")));
    PostaviAkoPostoji(
        r, "txtPIB",
        modMultiKulti::PrevediTekst(s("PIB"), jzId) + s("/PIB: ") + Tekst(b, "Pl_PIB"));
    // The buyer's record in `pl` supplies the other fields; this extra load is for the phones
    // alone.
    PostaviAkoPostoji(r, "txtTelefonKupca", UcitajKupca(z.lngPlId, 0, false).telefoni);
    // The choice changes the heading and nothing else on the page.
    const bool racun =
        DveOpcije(s("Redovan predra~un"), s("Sa izgledom kao ra~un (za Nemce)")) == 2;
    // The heading with its number in the layout's title object.
    const QString naslov = (racun ? s("Invoice no. ") : s("Proforma invoice no. ")) + z.strBrdok;
    // A layout without lblRacun gets the full heading in lblBroj. The number is already part of
    // it, so txtBroj is cleared to keep it from printing twice.
    if (r.objekatAkoPostoji(s("lblRacun"))) {
        Postavi(r, "lblRacun", naslov);
    } else {
        PostaviAkoPostoji(r, "lblBroj", naslov);
        PostaviAkoPostoji(r, "txtBroj", QString());
    }
    // A pre-invoice carries no tax-exemption note.
    for (const char* o : {"lblNapomenaOPO", "txtNapomenaOPO"})
        if (r.objekatAkoPostoji(s(o))) Prikazi(r, o, false);
    PostaviAkoPostoji(r, "txtOsoba", UYu(z.strOsoba));
    PostaviAkoPostoji(r, "txtNacinIsporuke", UYu(z.strNacinIsporuke));
    PostaviAkoPostoji(r, "txtMestoIsporuke", UYu(z.strMestoIsporuke));
    napomenaZipr(r, z.strNapomena);
    st.f = UcitajFirmu();
    PostaviAkoPostoji(r, "txtNazivKomitenta", st.yu("Pl_Naziv"));
    PostaviAkoPostoji(r, "txtAdresaFirme", adresaMestoPrvo(st));
    PostaviAkoPostoji(r, "txtMestoRacuna", st.yu("MES_NAZIV"));
    PostaviAkoPostoji(r, "txtPDVBroj", st.tekst("Pl_PDV_Broj"));
    firmaBrojevi(r, st, "txtPoreskiBroj");
    PostaviAkoPostoji(r, "txtTelefoni", st.f.telefoni);
    PostaviAkoPostoji(r, "txtEmail", s("E-mail: ") + Adresa(st.tekst("Pl_EMail")));
    // Given the dinar total and the rate, since the function does the division itself.
    const QString vops = RasporedPlacanja(p.ziprId, z.dblVrednost, k);
    if (!vops.isEmpty()) PostaviAkoPostoji(r, "txtVops", vops);
    PostaviAkoPostoji(r, "txtNazivZaInstrukciju", st.yu("Pl_Naziv"));
    PostaviAkoPostoji(r, "txtAdresaZaInstrukciju", st.yu("Pl_Adresa"));
    PostaviAkoPostoji(r, "txtMestoZaInstrukciju",
                      st.yu("MES_NAZIV") + s(", ") + st.yu("Drz_NAZIV"));
    Predaj(rptIR_Ino::Slozi(rptIR_Ino::Vrsta::Palmet, r, linije, rptIR_Dorazo::IzSesije()), true);
}

// A layout value's routine that prints nothing.
void nista(const Poziv&) {}

// Connects a name from the tables with its function. The second argument is the language id;
// routines without a translation take it and ignore it.
struct Rutina {
    const char* ime;
    std::function<void(const Poziv&, int)> f;
};
// Built once, on first use. A new routine needs an entry here and its name in a table above; with
// one of the two missing it cannot be reached from the entry functions.
const std::vector<Rutina>& rutineZipr() {
    static const std::vector<Rutina> r = {
        {"StampaDorazoTip1", [](const Poziv& p, int) { dorazoZipr(p, Clan::Tip1); }},
        {"StampaDorazo", [](const Poziv& p, int) { dorazoZipr(p, Clan::Dorazo); }},
        {"StampaDorazoQZ", [](const Poziv& p, int) { dorazoZipr(p, Clan::QZ); }},
        {"StampaDorazoZemba", [](const Poziv& p, int) { dorazoZipr(p, Clan::Zemba); }},
        {"StampaTip4", [](const Poziv& p, int) { tip4Zipr(p, false); }},
        {"StampajZIPR_Fidra", [](const Poziv& p, int) { klijent(p, Klijent::Fidra); }},
        {"StampajZIPR_Saltena", [](const Poziv& p, int) { klijent(p, Klijent::Saltena); }},
        {"StampajZIPR_Sevra", [](const Poziv& p, int) { klijent(p, Klijent::Sevra); }},
        {"StampajZIPR_Brodan", [](const Poziv& p, int) { brodan(p); }},
        {"StampajZIPR_Norvo", [](const Poziv& p, int) { brodan(p); }},
        {"StampaPDV", [](const Poziv& p, int) { pdvListe(p, false, 1); }},
        {"StampaPDVIno", [](const Poziv& p, int jz) { pdvListe(p, true, jz); }},
        {"StampaPalmetIno", [](const Poziv& p, int jz) { palmetIno(p, jz); }},
        {"StampaPDVAbrel", [](const Poziv& p, int) { pdvZipr(p, false); }},
        {"StampaPDVMarvok", [](const Poziv& p, int) { pdvZipr(p, true); }},
        {"StampaKreSin", [](const Poziv& p, int) { kresinZipr(p, false); }},
        {"StampaKolmar", [](const Poziv& p, int) { klijent(p, Klijent::Kolmar); }},
        {"StampaNorvo", [](const Poziv& p, int) { norvoZipr(p); }},
        {"StampaKreSinIno", [](const Poziv& p, int) { kresinZipr(p, true); }},
        {"StampaQZIno", [](const Poziv& p, int) { qzIno(p); }},
        {"StampaTip3Ino", [](const Poziv& p, int jz) { tip3Ino(p, jz); }},
        {"StampaTip4Ino", [](const Poziv& p, int) { tip4Zipr(p, true); }},
        {"", [](const Poziv& p, int) { nista(p); }},
    };
    return r;
}

}  // namespace

QStringList Rutine() {
    QStringList l;
    for (const Rutina& r : rutineZipr())
        if (*r.ime) l << s(r.ime);
    return l;
}

// True means that the name was found, not that something was printed: a routine that ended early
// or failed gives true as well.
bool Pokreni(const QString& rutina, const Poziv& p, int jzId) {
    for (const Rutina& r : rutineZipr())
        if (rutina == QLatin1String(r.ime)) {
            // Keeps a failed load or a failed composition from leaving the print command; the
            // failure is reported with the exception's text source and the program goes on.
            // Exceptions not derived from std::exception are not caught here.
            try {
                r.f(p, jzId);
            } catch (const std::exception& e) {
                PrijaviNeuspeh(QString(), e);
            }
            return true;
        }
    return false;
}

// An id of 0 or below means no document and is ignored. No language is passed, so Pokreni's
// default applies.
void StampajPredracun(const Poziv& p) {
    if (p.ziprId <= 0) return;
    const QString rutina = RutinaPredracuna(sesija().strTipIR);
    if (!rutina.isEmpty()) Pokreni(rutina, p);
}

namespace {

// The language of a foreign print: 1, or the chooser's under "VISEJEZICNOST" (0 cancelled).
int jezikStampe() {
    if (!sesija().blnVisejezicnost) return 1;
    IzborOkvir izbor(F_Jezici_Izbor());
    Modalno::PrikaziModalno(&izbor);
    return izbor.property("Jz_Id").toInt();
}

}  // namespace

void StampajPredracunIno(const Poziv& p) {
    if (p.ziprId <= 0) return;
    // The language is asked for before the routine is looked up, and its result is passed on as it
    // is, 0 included; what 0 means is left to the routine.
    const int jzId = jezikStampe();
    const QString rutina = RutinaPredracunaIno(sesija().strTipIR);
    if (!rutina.isEmpty()) Pokreni(rutina, p, jzId);
}

void StampajIzListe(Ulaz u, const Poziv& p) {
    if (p.ziprId <= 0) return;
    // The question about the language belongs to the foreign entry; the toolbar and the menu use 1
    // without asking.
    const int jzId = u == Ulaz::Ino ? jezikStampe() : 1;
    const QString rutina = RutinaStampeListe(u, sesija().strTipIR);
    if (!rutina.isEmpty()) Pokreni(rutina, p, jzId);
}

}  // namespace zorel::stampaZipr
