// The delivery note print dispatcher and the letterhead family on rptOtpremnica_Dorazo: one
// routine whose four variants (TIP 1, TIP 2, TORNAL, QZ) differ by the data of Memorandum.
#include "sales/otpremnice/StampaOtpremnice.h"

#include "core/jezici/modMultiKulti.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "data/modFont.h"
#include "masterdata/kontakti/clsTekuciRacun.h"
#include "sales/otpremnice/OkvirStampeOtp.h"
#include "sales/otpremnice/clsOtpremnica.h"
#include "sales/otpremnice/rptOtpremnica_Dorazo.h"
#include "sales/stampa/StampaRacuna.h"
#include "stock/dokumenti/clsDokument.h"
#include "ui/klase/clsKlase.h"
#include "ui/report/Izvestaj.h"
#include "ui/report/PrevodIzvestaja.h"
#include "ui/report/StranicaModel.h"
#include "ui/report/modStampa.h"

#include <functional>
#include <initializer_list>

namespace zorel::stampaOtp {

using namespace stampaIR;
using modStandardneFunkcije::DajBrojPolja;
using modStandardneFunkcije::DajDatumPolja;
using modStandardneFunkcije::DajTekstPolja;

// ---- Shared

namespace okvir {

// A note without a row, or a read that lacks the field, gives an invalid QDateTime; the field is
// looked up first, so a column missing from the read never reaches value().
QDateTime Nota::datum(const char* polje) const {
    if (!z.IsOpen() || z.Eof() || z.indeksPolja(s(polje)) < 0) return {};
    return DajDatumPolja(z.value(s(polje)));
}

Nota Procitaj(int zoId) {
    clsOtpremnica o;
    return Procitaj(o, zoId);
}

// The header set is cleared before Vidi, so a read that fills nothing cannot pass off the row of
// an earlier note. The row is then moved into the Nota: a caller that goes on using o must take
// the header from the result and not from o.rsZJedno. With no row the Nota comes back unfilled,
// which callers detect through imaKupca().
Nota Procitaj(clsOtpremnica& o, int zoId) {
    o.rsZJedno = RecordSet();
    o.Vidi(zoId);
    Nota n;
    if (!o.rsZJedno.IsOpen() || o.rsZJedno.Eof()) return n;
    n.z = std::move(o.rsZJedno);
    n.plId = int(Broj(n.z, "Pl_Id"));
    n.flId = int(Broj(n.z, "Fl_Id"));
    return n;
}

// The set comes back on its first row, since Racun reads the current row; a caller wanting the
// second account steps on by itself.
RecordSet RacuniFirme(int plId) {
    clsTekuciRacun tr;
    tr.Izlistaj(plId, 0);
    if (tr.rsLista.IsOpen() && tr.rsLista.RecordCount() > 0) tr.rsLista.MoveFirst();
    return tr.rsLista;
}

QString Racun(const RecordSet& rs, const QString& veza, bool bankaUYu) {
    const QString banka = Tekst(rs, "Banka");
    return Tekst(rs, "Tr_Broj") + veza + (bankaUYu ? UYu(banka) : banka);
}

// Any answer other than IzlazDa counts as no, and the prices are left out.
bool PitajZaCene() {
    return modOpsti::PrikaziPoruku(3, 3, s("Otpremnica"),
                                   s("@elite li da se na {tampi vide cene?")) == modOpsti::IzlazDa;
}

QString OpisRobe(const RecordSet& l, bool saSifrom, const char* naziv) {
    const QString n = UYu(Tekst(l, naziv));
    return saSifrom ? Tekst(l, "Rob_Sifra").trimmed() + u' ' + n : n;
}

// The legal person wins when both ids are set; with neither, the fields of the result stay empty.
Kupac KupacNote(const Nota& n) {
    if (n.plId > 0) return UcitajKupca(n.plId, 0, false);
    if (n.flId > 0) return UcitajKupca(0, n.flId, false);
    return {};
}

void Prikazi(std::shared_ptr<report::StranicaModel> model) { Predaj(std::move(model), true); }

}  // namespace okvir

// ---- Dispatch

namespace {

// Only Komande hands on the delivery order flag of the caller. Netacno marks a routine that takes
// the flag but must get false, Nema one that has no such parameter; IzborRutine returns false for
// both.
enum class Zastavica { Komande, Netacno, Nema };
struct RedOtp {
    std::initializer_list<const char*> vrednosti;
    const char* rutina;
    Zastavica zastavica;
};
// The values must be in capitals, because the layout value is raised to capitals before the
// comparison. A routine name must be spelled exactly as in the table of StampaOtpremnice, or its
// values print nothing. The order of the rows is also the order VrednostiOtpremnice returns.
const RedOtp kRutineOtp[] = {
    {{"TIP 1"}, "StampaOtpDorazoTip1", Zastavica::Komande},
    {{"ORBETA", "KLIV"}, "StampaOtpDorazoTip1", Zastavica::Netacno},
    {{"TIP 2", "PLEVA", "TAMBERA", "KRESIN", "FARM"}, "StampaOtpDorazoTip2", Zastavica::Nema},
    {{"TORNAL"}, "StampaOtpDorazoTornal", Zastavica::Nema},
    {{"QZ", "MORIK"}, "StampaOtpDorazoQZ", Zastavica::Nema},
    {{"TIP 3", "BRODAN", "NORVO TIM", "BRAVEN"}, "StampaOtpSerijskiBrojevi", Zastavica::Nema},
    {{"TIP 4", "RUDALOV", "DERNA", "TISEN", "ABREL"}, "StampaOtpTip4", Zastavica::Nema},
    {{"BRENVIK"}, "StampaOtpKomision", Zastavica::Nema},
    {{"KOLMAR", "SEVRA"}, "StampaOtpKolmar", Zastavica::Nema},
};

}  // namespace

// The first match wins. With nalog true, "tip 1" gives StampaOtpDorazoTip1 and true, while
// "orbeta" gives the same routine and false.
Izbor IzborRutine(const QString& tipIR, bool nalog) {
    const QString tip = tipIR.toUpper();
    for (const RedOtp& r : kRutineOtp)
        for (const char* v : r.vrednosti)
            if (tip == QLatin1String(v))
                return {s(r.rutina), r.zastavica == Zastavica::Komande && nalog};
    return {};
}

QStringList VrednostiOtpremnice() {
    QStringList l;
    for (const RedOtp& r : kRutineOtp)
        for (const char* v : r.vrednosti) l << s(v);
    return l;
}

void StampaOtpremnice(const Poziv& p, bool nalog) {
    if (p.zoId <= 0 || !p.stavke.IsOpen() || p.stavke.RecordCount() == 0) return;
    // The business kind is tested before the layout value, so PEKAR prints its own form whatever
    // strTipIR holds, and only for the current note, as a nonzero id is passed.
    if (sesija().strVrstaDelatnosti == s("PEKAR")) return void(StampaOtpPekari(p, p.zoId));
    const Izbor i = IzborRutine(sesija().strTipIR, nalog);
    // The functions hold p and i by reference, which works because the chosen one runs before this
    // method returns.
    const std::pair<const char*, std::function<void()>> rutine[] = {
        {"StampaOtpDorazoTip1", [&] { StampaOtpDorazoTip1(p, i.nalog); }},
        {"StampaOtpDorazoTip2", [&] { StampaOtpDorazoTip2(p); }},
        {"StampaOtpDorazoTornal", [&] { StampaOtpDorazoTornal(p); }},
        {"StampaOtpDorazoQZ", [&] { StampaOtpDorazoQZ(p); }},
        {"StampaOtpSerijskiBrojevi", [&] { StampaOtpSerijskiBrojevi(p); }},
        {"StampaOtpTip4", [&] { StampaOtpTip4(p); }},
        {"StampaOtpKomision", [&] { StampaOtpKomision(p); }},
        {"StampaOtpKolmar", [&] { StampaOtpKolmar(p); }},
    };
    // An unknown layout value leaves i.rutina empty; that equals none of the names and the loop
    // ends without printing.
    for (const auto& [ime, f] : rutine)
        if (i.rutina == QLatin1String(ime)) return f();
}

// ---- The letterhead family

namespace {

// How a routine of the family differs from TIP 1.
struct Memorandum {
    bool tip1 = false;  // the script question, the order title, the vehicle, web, "ZALMO"
    // Set, a note whose buyer is not a legal person ends without a print.
    bool samoPravno = false;
    bool opisSaSifrom = true;
    // Visoko shows Section8 and hides Section1, Nijedno hides both, KaoIzgled leaves them as the
    // report was built. PoVrednosti shows Section1 alone for TIP 2 and PLEVA and changes nothing
    // for the other values of that routine. The member has no default, so each variant has to name
    // its choice.
    enum class Zaglavlja { Visoko, PoVrednosti, Nijedno, KaoIzgled } zaglavlja;
    bool datumDdMm = false;
    enum class Kupci { Tip1, Tip2, QZ } kupci = Kupci::Tip1;
    bool jedinicaIPotpisi = false;
    const char* tekuci = "Tek.ra~.:";
    bool podnozje = false;
    bool delatnost = false;
};

const Memorandum kTip1{.tip1 = true, .zaglavlja = Memorandum::Zaglavlja::Visoko};
// Designated initializers must follow the order in which the fields are declared; a field moved in
// Memorandum has to move here too.
const Memorandum kTip2{.opisSaSifrom = false,
                       .zaglavlja = Memorandum::Zaglavlja::PoVrednosti,
                       .datumDdMm = true,
                       .kupci = Memorandum::Kupci::Tip2,
                       .jedinicaIPotpisi = true,
                       .tekuci = "Tek. ra~.:",
                       .podnozje = true,
                       .delatnost = true};
// Built from a copy of kTip2, so a change made there reaches TORNAL as well; only the headings
// differ.
Memorandum tornal() {
    Memorandum m = kTip2;
    m.zaglavlja = Memorandum::Zaglavlja::Nijedno;
    return m;
}
const Memorandum kQZ{.samoPravno = true,
                     .zaglavlja = Memorandum::Zaglavlja::KaoIzgled,
                     .kupci = Memorandum::Kupci::QZ,
                     .tekuci = "Teku}i ra~un:",
                     .podnozje = true};

// TIP 1 takes the town from a different field for each kind of buyer and writes the tax number for
// a legal person only. TIP 2 writes town and number alike for both kinds, and QZ leaves txtPIB
// untouched.
void kupacMemoranduma(report::Izvestaj& r, const Memorandum& m, const okvir::Nota& n) {
    const Kupac k = okvir::KupacNote(n);
    Postavi(r, "txtNaziv", k.naziv);
    Postavi(r, "txtAdresa", k.adresa);
    switch (m.kupci) {
        case Memorandum::Kupci::Tip1:
            Postavi(r, "txtMesto", n.plId > 0 ? k.mesto : k.nazivMesta);
            if (n.plId > 0) Postavi(r, "txtPIB", k.id);
            break;
        case Memorandum::Kupci::Tip2:
            Postavi(r, "txtMesto", k.nazivMesta);
            Postavi(r, "txtPIB", k.id);
            break;
        case Memorandum::Kupci::QZ:
            Postavi(r, "txtMesto", k.nazivMesta);
            break;
    }
}

void firmaMemoranduma(report::Izvestaj& r, const Memorandum& m, const Firma& f) {
    const QString naziv = UYu(Tekst(f.pl, "Pl_Naziv"));
    RecordSet racuni = okvir::RacuniFirme(f.plId);
    const bool ima = racuni.IsOpen() && racuni.RecordCount() > 0;
    if (m.tip1) {
        UpisiFirmu(r, f, s("1"));
        Postavi(r, "txtNazivFirme", naziv);
        if (ima) Postavi(r, "lblTekRac1", s(m.tekuci) + okvir::Racun(racuni, s(":")));
        // The first account was written from the first row, so the step to the second comes only
        // now; further accounts are not printed.
        if (ima && racuni.RecordCount() > 1) {
            racuni.MoveNext();
            Postavi(r, "txtTekRac2", s("        ") + okvir::Racun(racuni, s(":")));
        }
        return;
    }
    UpisiFirmu(r, f, QString());
    // Cleared after UpisiFirmu, so that the blank is what stays in the field whatever that call
    // wrote.
    Postavi(r, "txtPDVBroj", QString());
    if (ima) Postavi(r, "lblTekRac", s(m.tekuci) + okvir::Racun(racuni, s(":")));
}

// The common course of the four prints: script question, note, lines, price question, report
// fields, translation, composing. The buyer is checked before the price question, so a note that
// cannot print does not ask it.
void stampajMemorandum(const Poziv& p, const Memorandum& m, bool nalog) {
    const Sesija& se = sesija();
    bool cirilica = false;
    // Without the multilingual setting nobody is asked and the print is Latin; jezik then stays 0
    // and is not used.
    if (m.tip1 && se.blnVisejezicnost) cirilica = DveOpcije(s("Latinica"), s("]irilica")) == 2;
    const int jezik = cirilica ? modMultiKulti::DajIdJezika(s("Srpski_Cirilica")) : 0;
    const okvir::Nota n = okvir::Procitaj(p.zoId);
    if (!n.imaKupca() || (m.samoPravno && n.plId <= 0)) return;

    RecordSet linije = rptOtpremnica_Dorazo::NoviSkup();
    // The loop steps through a clone, not through p.stavke itself, which the register shows.
    for (RecordSet l = p.stavke.Clone(); !l.Eof(); l.MoveNext()) {
        const QString opis = okvir::OpisRobe(l, m.opisSaSifrom);
        QString jm = UYu(Tekst(l, "Jm_Oznaka"));
        // The translation below writes the description field in Cyrillic; a unit mark is an
        // identifier to it, so the row carries its Cyrillic.
        if (cirilica) jm = modFont::LatinicaUCirilicuUnicode(modFont::ZaPrikaz(jm));
        // The values go in by position and must keep the column order of NoviSkup.
        linije.dodajRed({Broj(l, "So_Red_Br"), opis, Broj(l, "So_Kolicina"), jm,
                         Broj(l, "So_Prod_Cena"), Broj(l, "So_Rabat"), Broj(l, "So_Vrednost")});
    }
    linije.zavrsiUcitavanje();

    report::Izvestaj r = rptOtpremnica_Dorazo::napravi();
    using Z = Memorandum::Zaglavlja;
    const auto zaglavlja = [&](bool siroko, bool visoko) {
        Prikazi(r, "Section1", siroko);
        Prikazi(r, "Section8", visoko);
    };
    if (m.zaglavlja == Z::Visoko) zaglavlja(false, true);
    if (m.zaglavlja == Z::Nijedno) zaglavlja(false, false);
    if (m.zaglavlja == Z::PoVrednosti && (se.strTipIR == s("TIP 2") || se.strTipIR == s("PLEVA")))
        zaglavlja(true, false);
    rptOtpremnica_Dorazo::PrikaziCene(r, okvir::PitajZaCene());
    if (m.tip1 && nalog) {
        report::Objekat* racun = r.objekat(s("lblRacun"));
        racun->tekst = s("Nalog za isporuku br. ");
        racun->sirina += 300;
        r.objekat(s("txtBrDok"))->levo += 100;
    }
    // Only TIP 1 under ZALMO puts the number through SkiniVodeceZnakove; otherwise it prints as
    // the note holds it.
    QString broj = n.tekst("Zo_Br_Dok");
    if (m.tip1 && se.strVrstaDelatnosti == s("ZALMO"))
        broj = modFont::SkiniVodeceZnakove(broj, s("0"));
    Postavi(r, "txtBrDok", broj);
    Postavi(r, "txtDatum",
            m.datumDdMm ? Datum(n.datum("Zo_Datum")) : KratakDatum(n.datum("Zo_Datum")));
    kupacMemoranduma(r, m, n);
    UpisiNapomenu(r, n.tekst("Zo_Napomena"));
    if (m.tip1) {
        const QString vozilo = n.tekst("Zo_Broj_Vozila");
        Prikazi(r, "txtBrojVozila", !vozilo.isEmpty());
        if (!vozilo.isEmpty()) Postavi(r, "txtBrojVozila", s("Broj vozila: ") + vozilo);
    }
    if (m.jedinicaIPotpisi) {
        // A unit "Sever" at "Glavna 1" prints as "PJ: Sever; Glavna 1". Without a unit name the
        // field is not touched, even if there is an address.
        if (!n.tekst("Pj_Naziv").isEmpty())
            Postavi(r, "txtMestoIstovara",
                    s("PJ: ") + UYu(n.tekst("Pj_Naziv")) + s("; ") + UYu(n.tekst("Pj_Adresa")));
        Postavi(r, "txtRobuPrimio", s("Pe~at, broj li~ne karte ili JMBG:"));
    }
    const Firma f = UcitajFirmu();
    firmaMemoranduma(r, m, f);
    // Kept apart from the block above because the contact person comes from the firm's record,
    // read only in between. Without one the line shows the word Direktor.
    if (m.jedinicaIPotpisi) {
        const QString direktor = UYu(Tekst(f.pl, "Pl_Kontakt_Osoba"));
        Postavi(r, "txtDirektor", direktor.isEmpty() ? s("Direktor") : direktor);
    }
    if (m.podnozje) {
        Prikazi(r, "secDOO", !modStampa::strPodnozjeFirme.isEmpty());
        Postavi(r, "txtDOO", modStampa::strPodnozjeFirme);
    }
    // The section is only ever switched on here; with an empty parameter it keeps the state the
    // report was built with. Line feeds are removed without a space in their place, so "a\nb"
    // prints as "ab".
    if (m.delatnost) {
        const QString opis = clsKlase().DajSadrzajParametra(s("clsZir"), s("OPIS_DELATNOSTI"));
        if (!opis.isEmpty()) {
            Prikazi(r, "secOpisDelatnosti", true);
            Postavi(r, "txtOpisDelatnosti", UYu(QString(opis).remove(u'\n')));
        }
    }
    // Must follow every text that is to appear in Cyrillic and precede the e-mail and web lines,
    // which would otherwise be translated too.
    if (cirilica) modMultiKulti::PrevediIzvestaj(r, jezik, false, QString());
    if (m.tip1) {
        // The addresses stay Latin in either script.
        const QString email = s("E-mail: ") + Adresa(Tekst(f.pl, "Pl_EMail"));
        const QString web = s("Web: ") + Adresa(Tekst(f.pl, "Pl_Web"));
        for (const auto& [ime, tekst] : {std::pair{"txtEmail1", email}, std::pair{"txtWeb", web}}) {
            report::Objekat* o = r.objekat(s(ime));
            o->font.ime = s("ZurichCond");
            o->tekst = tekst;
        }
    }
    // The chosen script travels on in blnCirilica, so what Slozi composes can follow the
    // translation made above.
    rptIR_Dorazo::Okruzenje o = rptIR_Dorazo::IzSesije();
    o.isoOznaka = clsDokument().NadjiISOOznaku(s("OTP"));
    o.blnCirilica = cirilica;
    okvir::Prikazi(rptOtpremnica_Dorazo::Slozi(r, linije, o, se.strVrstaDelatnosti));
}

// A print that ended on a failed read (reported by the data layer) shows nothing more.
void bezIzuzetka(const std::function<void()>& f) {
    // Only GreskaStampe ends here; any other exception goes on to the caller of the print.
    try {
        f();
    } catch (const GreskaStampe&) {
    }
}

}  // namespace

void StampaOtpDorazoTip1(const Poziv& p, bool nalog) {
    bezIzuzetka([&] { stampajMemorandum(p, kTip1, nalog); });
}
void StampaOtpDorazoTip2(const Poziv& p) {
    bezIzuzetka([&] { stampajMemorandum(p, kTip2, false); });
}
void StampaOtpDorazoTornal(const Poziv& p) {
    bezIzuzetka([&] { stampajMemorandum(p, tornal(), false); });
}
void StampaOtpDorazoQZ(const Poziv& p) {
    bezIzuzetka([&] { stampajMemorandum(p, kQZ, false); });
}

}  // namespace zorel::stampaOtp
