// The service-billing register's prints on rptIR_Dorazo: one frame (the invoice, its lines and
// advances, the buyer, the title, the firm, the clauses) and a table of members, each its points
// of difference; BREM is the member with the rent split and the script question.
#include "core/jezici/modMultiKulti.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "sales/avansi/clsZirAvansi.h"
#include "sales/izlazne/clsZir.h"
#include "sales/stampa/RutineKlijenata.h"
#include "sales/stampa/StampaUsluga.h"
#include "sales/stampa/rptIR_Dorazo.h"
#include "ui/klase/clsKlase.h"
#include "ui/report/Izvestaj.h"
#include "ui/report/PrevodIzvestaja.h"
#include "ui/report/StranicaModel.h"
#include "ui/report/modStampa.h"

#include <cmath>
#include "data/Tekst.h"

namespace zorel::stampaIR {
namespace {

const QString kIznosUsluge = QStringLiteral("##,##0.00");

// The choice also decides who writes the description in linijeUsluge: with Bez it is the line's
// own text, with the other two OpisTornal builds it.
enum class SifreUsluge { Bez, StaraIza, Tip1 };  // article codes
// Malo and MaloBezVisine show Section1, Visoko shows Section8, and Prazno shows neither but keeps
// a blank strip as high as the session asks.
enum class ZaglavljeUsluge { Malo, MaloBezVisine, Prazno, Visoko };
enum class SudUsluge { Opstina, Fiksni, Mesto };            // court clause
enum class PismoUsluge { Latinica, PitajTip1, PitajBrem };  // the script question
enum class EvroUsluge { Nema, SaNapomenom, Kratko };        // the euro line

// A member of the family: its points of difference over the frame.
struct ClanUsluge {
    // Part of the registration key, so a new name changes the key callers must use. It is also
    // compared for the steps of Tip2 and Morik that have no flag of their own.
    const char* ime;
    bool samoPravna;   // buyers: legal persons only
    bool opisArtikla;  // an empty line description prints the article's name
    SifreUsluge sifre;
    bool decimaleCene;  // the most price decimals into txtBrojMestaCena
    bool zakup;         // the rent split
    bool naslovRed;     // the advance heading as a line of its own (else after the last line)
    bool naslovUvek;    // also without advances
    ZaglavljeUsluge zaglavlje;
    bool tacka;          // "." behind the dates
    bool mestoSaPostom;  // the legal buyer's place with its postal code
    // Rule 1 gives the delivery-note title when otp is zero or less, rule 2 only with goods lines
    // and otp exactly zero, and rule 3 asks the user when otp is zero or less. An otp of -1 is
    // thus titled RA^UN-OTPREMNICA under rule 1 and RA^UN under rule 2.
    int pravilo;         // title rule 1, 2 or 3
    // "1" picks the objects with that ending, such as lblTekRac1 on the tall letterhead; the empty
    // suffix picks lblTekRac on the small one.
    const char* sufiks;  // the firm objects
    const char* prefiksTR;
    const char* razdvojnikTR;
    SudUsluge sud;
    EvroUsluge evro;
    PismoUsluge pismo;
    bool isporuka;  // the delivery, basis, salesman and order lines
    bool tip1;      // TIP 1's own steps
};

using enum SifreUsluge;
using enum ZaglavljeUsluge;
using enum SudUsluge;
using enum PismoUsluge;
using enum EvroUsluge;

// clang-format off
const ClanUsluge kClanoviUsluge[] = {
    // name, legal only, article name, codes, price decimals, rent, heading line, heading always,
    // letterhead, ".", postal code, title rule, firm suffix, bank prefix and separator, court,
    // euro line, script, delivery lines, TIP 1's steps
    {"StampajIR_Dorazo", true,  true,  Bez,      false, false, false, true,  Malo,          false, false, 1, "",  "Teku}i ra~un br: ", ", ", Opstina, SaNapomenom, Latinica,  false, false},
    {"StampajIR_Tip2",   true,  false, Bez,      false, false, false, false, MaloBezVisine, true,  false, 1, "",  "Tek. ra~. br: ",    ", ", Fiksni,  Nema,        Latinica,  false, false},
    {"StampajIR_QZ",     false, true,  Bez,      true,  false, false, true,  Malo,          false, true,  2, "",  "Tek.ra~. br: ",     ", ", Fiksni,  Nema,        Latinica,  false, false},
    {"StampajIR_Morik",  false, true,  Bez,      true,  false, false, true,  Malo,          false, true,  2, "",  "Tek.ra~. br: ",     ", ", Fiksni,  Nema,        Latinica,  false, false},
    {"StampajIR_Zemba",  false, true,  StaraIza, false, false, true,  true,  Prazno,        false, true,  3, "1", "Teku}i ra~un br: ", ", ", Fiksni,  Nema,        Latinica,  false, false},
    {"StampajIR_Tip1",   false, true,  Tip1,     false, false, true,  false, Visoko,        true,  true,  3, "1", "Tek.ra~.: ",        ",",  Mesto,   Kratko,      PitajTip1, true,  true},
    {"StampajIR_Brem",   false, true,  StaraIza, false, true,  true,  true,  Visoko,        false, true,  3, "1", "Tek.ra~. br: ",     ",",  Mesto,   Nema,        PitajBrem, true,  false},
};
// clang-format on

bool cirilicaUsluge(PismoUsluge p) {
    const Sesija& se = sesija();
    const bool pitaj = p == PitajBrem   ? se.strTipIR.toUpper() == QLatin1String("BREM")
                       : p == PitajTip1 ? se.strTipIR == QLatin1String("BREM") ||
                                              se.strVrstaDelatnosti == QLatin1String("ZALMO")
                                        : false;
    // The && keeps the dialog closed where there is no question to ask, and such prints stay
    // Latin.
    return pitaj && DveOpcije(s("Latinica"), s("]irilica")) == 2;
}

struct LinijeUsluge {
    LinijeRacuna l;
    // Kept positive although the rows are negative: an advance row of -120 adds 120.
    double avansi = 0;  // the advance lines' values, as amounts
};

LinijeUsluge linijeUsluge(const ClanUsluge& c, const Poziv& p, bool cirilica) {
    const auto uCirilicu = [cirilica](Red& red) {
        // The rows are converted while they are built, because the later PrevediIzvestaj is given
        // the report and not the table.
        if (!cirilica) return;
        red.opis = modMultiKulti::UCirilicu(red.opis);
        red.jm = modMultiKulti::UCirilicu(red.jm);
    };
    LinijeUsluge u;
    u.l = LinijeIzStavki(
        p.zirId,
        [&](Red& red, const RecordSet& st, LinijeRacuna& l) {
            const QString opis = UYu(Tekst(st, "Sir_Opis")).trimmed();
            // With codes the text comes from OpisTornal. Otherwise the line's own description
            // wins, and the article's name replaces an empty one only where opisArtikla is set;
            // for Tip2 an empty description stays empty.
            red.opis = c.sifre != Bez                    ? OpisTornal(st, c.sifre == StaraIza)
                       : opis.isEmpty() && c.opisArtikla ? red.opis.trimmed()
                                                         : opis;
            if (c.decimaleCene)
                l.decimaleCene = std::max(l.decimaleCene,
                                          modStandardneFunkcije::BrojDecimala(red.cena.toDouble()));
            const QVariant vrsta = st.value(QStringLiteral("Tr_Oznaka"));
            // The conditional picks which flag to set: "USL" in any letter case sets usluga,
            // another non-blank mark sets roba, and a blank mark sets neither. A mixed invoice
            // ends with both true, which prometUsluge reads.
            if (!vrsta.isNull() && !vrsta.toString().trimmed().isEmpty())
                (vrsta.toString().trimmed().toUpper() == QLatin1String("USL") ? l.usluga : l.roba) =
                    true;
            if (c.zakup && JeZakup(st)) {
                // The rent item as its four cost lines: three here, the last one in its place.
                const double cena = red.cena.toDouble(), porez = red.porez, vrednost = red.vrednost;
                const QString jm = red.jm;
                for (const DeoZakupa& d : kDeloviZakupa) {
                    red.jm = jm;
                    red.opis = s(d.opis);
                    red.cena = d.udeo * cena;
                    // The share goes into the price alone; quantity and discount stay whole, so
                    // the base is reduced just once.
                    red.osnovica = Osnovica(d.udeo * cena, red.kolicina, red.rabat.toDouble());
                    red.porez = d.udeo * porez;
                    red.vrednost = d.udeo * vrednost;
                    uCirilicu(red);
                    // The fourth part is recognised by its address, so d must stay a reference.
                    // Adding it here as well would print it twice, as red itself still goes into
                    // the table after this callback.
                    if (&d != &kDeloviZakupa[3]) l.tabela.Dodaj(red);
                }
                return;
            }
            uCirilicu(red);
        },
        p.sortStavki);
    Red naslov;
    // The same text serves as a row of its own or as an addition to the last line, so it brings
    // its own blank lines.
    naslov.opis = kCrLf + kCrLf + kAvansnoPlaceno + kCrLf + kCrLf;
    naslov.bezKolicine = true;
    clsZirAvansi av;
    av.NapuniListuPoRedovnomRacunuZaStampu(p.zirId);
    if (!av.rsLista.IsOpen()) Neuspeh("Avansi");
    u.l.brojAvansa = av.rsLista.RecordCount();
    if (u.l.brojAvansa > 0 || c.naslovUvek) {
        // The added text shares the 500 characters of the last line's description, and on an
        // invoice without lines it is dropped, while the separate heading row is still added.
        if (c.naslovRed)
            u.l.tabela.Dodaj(naslov);
        else
            u.l.tabela.DopuniPoslednji(naslov.opis);
    }
    // The closed total that DodajAvanse returns is not used here; the hook sums the rows' own
    // values. It runs before the row is stored, so the Cyrillic text reaches the table.
    u.l.tabela.DodajAvanse(av.rsLista, false, [&](Red& red, const RecordSet&) {
        u.avansi += std::abs(red.vrednost);
        uCirilicu(red);
    });
    return u;
}

void potpisiUsluge(report::Izvestaj& r, bool prikazati) {
    for (const char* o : {"lblRobuIzdao", "txtBrojLK", "txtRobuPrimio"}) Prikazi(r, o, prikazati);
}

void naslovUsluge(report::Izvestaj& r, const ClanUsluge& c, const clsZir& z, const Poziv& p,
                  const LinijeUsluge& u) {
    // This is rule 1's answer; rule 3 uses it as the condition for asking.
    bool otpremnica = p.otp <= 0;
    if (c.pravilo == 2) otpremnica = u.l.roba && p.otp == 0;
    if (c.pravilo == 3 && otpremnica)
        otpremnica =
            DveOpcije(modFont::YuUWin(s("Racun")), modFont::YuUWin(s("Racun-otpremnica"))) == 2;
    Postavi(r, "lblRacun",
            (otpremnica ? s("RA^UN-OTPREMNICA br. ") : s("RA^UN br. ")) + z.strBrdok);
    // Must stay ahead of the next block, which shows two of these three objects again under other
    // captions; txtRobuPrimio remains hidden there.
    potpisiUsluge(r, otpremnica);
    const QString tip = sesija().strTipIR.toUpper();
    if (c.pravilo == 2 && !otpremnica && (tip == s("SELVAR") || tip == s("MORIK"))) {
        Prikazi(r, "txtBrojLK", true);
        Postavi(r, "txtBrojLK", s("Kontrolisao:"));
        Prikazi(r, "lblRobuIzdao", true);
        Postavi(r, "lblRobuIzdao", s("Fakturisao:"));
    }
    // Compared by name because Morik and QZ have the same settings otherwise. The limit of half a
    // hundredth ignores advances that would print as 0.00. It replaces the title written above, so
    // it has to come last.
    if (QLatin1String(c.ime) == QLatin1String("StampajIR_Morik") && u.avansi >= 0.005)
        Postavi(r, "lblRacun", s("KONA^AN-RA^UN br. ") + z.strBrdok);
}

// TIP 1's supply labels by what the lines are.
void prometUsluge(report::Izvestaj& r, const LinijeRacuna& l) {
    // When no line carries a mark the designed captions stay.
    if (!l.usluga && !l.roba) return;
    const char* datum = l.roba ? (l.usluga ? "Dat.prom. dobara i usluga:" : "Datum prometa dobara:")
                               : "Datum prometa usluga:";
    const char* mesto = l.roba
                            ? (l.usluga ? "Mesto prom. dobara i usluga:" : "Mesto prometa dobara:")
                            : "Mesto prometa usluga:";
    Postavi(r, "lblDPO", s(datum));
    Postavi(r, "lblMestoPrometaDobara", s(mesto));
    if (l.roba) return;
    Prikazi(r, "lblReklamacije", false);
    // The interest clause takes over the top of the hidden complaints clause, 270 in place of 20
    // in this frame.
    report::Objekat* kamata = r.objekat(s("lblZateznaKamata"));
    if (const report::Objekat* rekl = r.objekat(s("lblReklamacije")); kamata && rekl)
        kamata->vrh = rekl->vrh;
    potpisiUsluge(r, false);
}

void pecatUsluge(report::Izvestaj& r, const clsZir& z) {
    const bool bezPecata =
        modOpsti::PrikaziPoruku(
            3, 3, s("[tampa"), s("Ra~un je punova`an bez pe~ata i potpisa ?")) == modOpsti::IzlazDa;
    // The name is written only after a yes; on any other answer the texts and the section are
    // hidden below.
    if (bezPecata)
        Postavi(r, "txtOdgovornoLice",
                s("ODGOVORNO LICE ZA FAKTURISANJE: ") + UYu(z.strOdgovornoLice));
    for (const char* o : {"txtRacunJePunovazan", "txtOdgovornoLice", "secPecat"})
        Prikazi(r, o, bezPecata);
}

QString parametarUsluge(const char* ime) {
    return UYu(clsKlase().DajSadrzajParametra(s("clsZir"), s(ime)).remove(u'\n'));
}

// Runs one print from the script question to the preview. z lives outside the try so that the
// catch can still pass on its invoice number. The result true means that nothing failed, which
// includes an invoice without a suitable buyer, for which nothing is printed.
bool stampajClanaUsluge(const ClanUsluge& c, const Poziv& p) {
    clsZir z;
    try {
        const Sesija& se = sesija();
        const bool cirilica = cirilicaUsluge(c.pismo);
        if (!z.PostaviSvojstva(p.zirId)) Neuspeh("Ra~un");
        // With lngPlId 0 and lngFlId 7 the invoice prints for QZ, but ends here for Tip2, which
        // takes legal persons only.
        if (z.lngPlId < 1 && (c.samoPravna || z.lngFlId < 1)) return true;
        // The lines come before the report because napravi builds its formulas and captions from
        // the rates found in the table.
        LinijeUsluge u = linijeUsluge(c, p, cirilica);
        // A reference into u, so u must outlive the layout, and rows added after the rates are
        // read would not be reflected in them.
        RecordSet& linije = u.l.tabela.skup();
        report::Izvestaj r = rptIR_Dorazo::napravi(report::StopeIzTabele(linije));
        Prikazi(r, "Section1", c.zaglavlje == Malo || c.zaglavlje == MaloBezVisine);
        Prikazi(r, "Section8", c.zaglavlje == Visoko);
        if (c.zaglavlje == MaloBezVisine) Prikazi(r, "secVisina", false);
        if (c.zaglavlje == Prazno) {
            // A negative height in the session counts as 0.
            if (report::Sekcija* v = r.sekcija(s("secVisina")))
                v->visina = std::max(se.lngVisinaZaglavlja, 0);
            Prikazi(r, "secVisina", true);
        }

        const QString tacka = c.tacka ? s(".") : QString();
        Postavi(r, "txtBrDok", c.tip1 ? BrojTornal(z.strBrdok) : z.strBrdok);
        Postavi(r, "txtDatum", Datum(z.datDatum) + tacka);
        Postavi(r, "txtValuta", ImaDatum(z.datValuta) ? Datum(z.datValuta) + tacka : QString());
        Postavi(r, "txtDPO", z.DajDatumPrometa(p.zirId, true) + tacka);

        const Kupac k = UcitajKupca(z.lngPlId, c.samoPravna ? 0 : z.lngFlId, false);
        UpisiKupca(r, k);
        // Follows UpisiKupca so that the bare name of the place is what remains.
        if (!c.mestoSaPostom) Postavi(r, "txtMesto", k.nazivMesta);
        Postavi(r, "txtOsoba", UYu(z.strOsoba));
        const Firma f = UcitajFirmu();
        const QString fiksniSud = kNadlezniSud + s("u ") + UYu(f.opstina) + u'.';
        if (c.sud == Fiksni) Postavi(r, "txtNadlezniSud", fiksniSud);
        if (c.sud == Opstina) Postavi(r, "txtNadlezniSud", kNadlezniSud + UYu(f.opstina));
        // For ZALMO the clause keeps the frame's empty text.
        if (c.sud == Mesto && se.strVrstaDelatnosti != QLatin1String("ZALMO"))
            Postavi(r, "txtNadlezniSud", kNadlezniSud + UYu(f.mesto));
        const bool tip2 = QLatin1String(c.ime) == QLatin1String("StampajIR_Tip2");
        if (tip2) Postavi(r, "txtBrojLK", s("Pe~at, broj li~ne karte ili JMBG:"));

        if (c.tip1) prometUsluge(r, u.l);
        naslovUsluge(r, c, z, p, u);
        if (c.isporuka) {
            // The captions are written even when the values are empty; Pripremi hides such lines
            // by their length.
            const std::pair<const char*, QString> redovi[] = {
                {"txtNacinIsporuke", s("Na~in isporuke: ") + z.strNacinIsporuke},
                {"txtMestoIsporuke", s("Mesto isporuke: ") + z.strMestoIsporuke},
                {"txtOsnov", s("Osnov: ") + z.strOsnov},
                {"txtProdavac", s("Komercijalista: ") + z.strFlAkviziter},
                {"txtPorudzbenica", s("Porud`benica: ") + z.strZiporBrDok}};
            for (const auto& [ime, tekst] : redovi) Postavi(r, ime, UYu(tekst));
        }
        Prikazi(r, "txtNapomena", !z.strNapomena.isEmpty());
        Postavi(r, "txtNapomena", UYu(JedanRed(z.strNapomena)));

        UpisiFirmu(r, f, s(c.sufiks));
        // The built name needs a variable of its own, since constData points into it.
        const QByteArray tr = QByteArray("lblTekRac") + c.sufiks;
        Postavi(r, tr.constData(),
                s(c.prefiksTR) + z.strTrBroj + s(c.razdvojnikTR) + UYu(z.strBanka));
        if (tip2) Postavi(r, "txtDirektor", s("Direktor"));
        if (c.tip1)
            if (const QString drugi = DrugiRacun(f.plId, z.lngTrId); !drugi.isEmpty())
                Postavi(r, "lblTekRac2", drugi);
        Prikazi(r, "secDOO", !modStampa::strPodnozjeFirme.isEmpty());
        Postavi(r, "txtDOO", modStampa::strPodnozjeFirme);
        // The object is invisible on paper and only carries the number to Pripremi, which widens
        // the price format.
        if (c.decimaleCene) Postavi(r, "txtBrojMestaCena", QString::number(u.l.decimaleCene));
        if (tip2) {
            if (const QString m = MestoJedinice(z.lngPjIdKomitenta); !m.isEmpty())
                Postavi(r, "txtMestoRacuna", m);
            pecatUsluge(r, z);
            // This is the invoice's stored value, while the payable amount in Section10 is summed
            // from the rows and so is lowered by the advances.
            Postavi(r, "txtZaUplatu", report::formatirajBroj(z.dblVrednost, kIznosUsluge));
            const QString opis = parametarUsluge("OPIS_DELATNOSTI");
            Prikazi(r, "secOpisDelatnosti", !opis.isEmpty());
            if (!opis.isEmpty()) Postavi(r, "txtOpisDelatnosti", opis);
        }
        if (c.evro == SaNapomenom)
            IznosUEvrima(r, z, u.avansi,
                         s("\rUplatu izvr{iti u dinarskoj protivvrednosti prera~unato po srednjem "
                           "kursu NBS na dan pla}anja.\rKursne razlike (zaduzenje/odobrenje) "
                           "obra~una}e se po kona~noj isplati fakture."));
        if (c.tip1) Postavi(r, "txtOL", OdgovornoLicePuno(z.lngFlIdOdgovornoLice));

        if (cirilica)
            modMultiKulti::PrevediIzvestaj(r, modMultiKulti::DajIdJezika(s("Srpski_Cirilica")),
                                           false, QString());
        // From here on the texts stay Latin.
        if (c.tip1) {
            AdreseLatinicom(r, f);
            Postavi(r, "txtZaUplatu", report::formatirajBroj(z.dblVrednost, kIznosUsluge));
            if (se.strTipIR == QLatin1String("TORNAL")) {
                BezMemorandumaTornal(r, z);
                Prikazi(r, "secPageFooter", ImaFuter());
            }
            // The stored clause replaces the designed one only when it has text.
            if (const QString kamata = parametarUsluge("NEBLAGOVREMENO_PLACANJE");
                !kamata.isEmpty())
                Postavi(r, "lblZateznaKamata", kamata);
        }
        // The euro amount is the value less the advances, as on every other print.
        if (c.evro == Kratko) IznosUEvrima(r, z, u.avansi);

        rptIR_Dorazo::Okruzenje o = rptIR_Dorazo::IzSesije();
        // The amount in words is filled in only by Pripremi, after the translation above, so it
        // needs this flag to come out in the same script.
        o.blnCirilica = cirilica;
        // Slozi hides and resizes blocks by the texts it finds, so each text must be set before
        // this call.
        Predaj(rptIR_Dorazo::Slozi(r, linije, o), p.pregled);
        return true;
    } catch (const std::exception& e) {
        PrijaviNeuspeh(z.strBrdok, e);
        return false;
    }
}

}  // namespace

void RegistrujClanoveDorazo() {
    // The lambda keeps a reference to the table's element, which works because kClanoviUsluge has
    // static storage; a copied loop variable would be gone when the routine is called.
    for (const ClanUsluge& c : kClanoviUsluge)
        registrujRutinu(kUsluge + s(c.ime),
                        [&c](const Poziv& p) { return stampajClanaUsluge(c, p); });
}

}  // namespace zorel::stampaIR
