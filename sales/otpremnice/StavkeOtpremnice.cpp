/*
 * Turns what the database classes read into the rows the registers show, and finds the price and
 * discount of a new item. Each list has a pair of functions: one creates the empty set with its
 * columns, the other appends a single source row by position, so the two must be changed together.
 * Source fields are looked up by name and may be absent, which lets reads with different columns
 * feed the same list. Nothing is written back to the source rows.
 */
#include "sales/otpremnice/StavkeOtpremnice.h"

#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "masterdata/cenovnici/clsCenovnik.h"

namespace zorel::sales::otpremnice {

namespace {
using namespace modStandardneFunkcije;

// A field the read does not have gives a null QVariant instead of a failed lookup, so the callers
// need no test of their own.
QVariant poljeOtp(const RecordSet& rs, const char* p) {
    const QString ime = QLatin1String(p);
    return rs.indeksPolja(ime) < 0 ? QVariant() : rs.value(ime);
}
QString tekstOtpStavke(const RecordSet& rs, const char* p) {
    return DajTekstPolja(poljeOtp(rs, p)).trimmed();
}
}  // namespace

// Both texts are taken as Latin-1, one character per byte; a title typed with UTF-8 letters would
// show wrong characters.
modRs::KolonaGrida KolonaOtp(const char* polje, const char* naslov, int sirina, int poravnanje,
                             const QString& format) {
    modRs::KolonaGrida k;
    k.polje = QLatin1String(polje);
    k.naslov = QLatin1String(naslov);
    k.sirina = sirina;
    k.poravnanje = poravnanje;
    k.format = format;
    return k;
}

// A line found in the price list wins even when its price is 0, since the test is for a row and
// not for an amount. With no line, a prodCen of 120 and a robCena of 100, the result is 120 when
// zlgProdCen is set and 100 when it is not. A negative plId is searched as 0.
CenaStavkeOtpremnice CenaNoveStavke(int zlgId, int plId, int robId, bool zlgProdCen, double prodCen,
                                    double robCena) {
    clsCenovnik c;
    c.DajStavkuCenovnika(zlgId, plId > 0 ? plId : 0, robId);
    if (c.rsSlista.IsOpen() && !c.rsSlista.Eof())
        return {DajBrojPolja(c.rsSlista.value(s("Sc_Cena"))),
                DajBrojPolja(c.rsSlista.value(s("Sc_Rabat")))};
    return {zlgProdCen ? prodCen : robCena, 0};
}

// The order of these columns is what DodajZaglavlje fills by position. A column added, dropped or
// moved here needs the same change in its dodajRed call, or the values after it land under the
// wrong names.
RecordSet NoviSkupZaglavlja() {
    return RecordSet::napravi({{s("Zo_ID"), AdoTip::adInteger, 4},
                               {s("Zlg_ID"), AdoTip::adInteger, 4},
                               {s("Mag_ID"), AdoTip::adInteger, 4},
                               {s("Pl_ID"), AdoTip::adInteger, 4},
                               {s("Fl_ID"), AdoTip::adInteger, 4},
                               {s("Zo_Red_Br"), AdoTip::adInteger, 4},
                               {s("Zo_Br_Dok"), AdoTip::adVarWChar, 15},
                               {s("Zlg_Naziv"), AdoTip::adVarWChar, 70},
                               {s("Mag_Naziv"), AdoTip::adVarWChar, 70},
                               {s("Pl_Naziv"), AdoTip::adVarWChar, 150},
                               {s("Pl_Adresa"), AdoTip::adVarWChar, 70},
                               {s("Fl_Naziv"), AdoTip::adVarWChar, 150},
                               {s("Kupac"), AdoTip::adVarWChar, 150},
                               {s("Primalac"), AdoTip::adVarWChar, 150},
                               {s("Zo_Datum"), AdoTip::adDate, 8},
                               {s("Nabavna_Vrednost"), AdoTip::adDouble, 8},
                               {s("Zo_Vrednost"), AdoTip::adDouble, 8},
                               {s("Zipor_Red_Br"), AdoTip::adInteger, 4},
                               {s("Zir_Red_Br"), AdoTip::adInteger, 4},
                               {s("Zo_Proknjizeno_Rob"), AdoTip::adBoolean, 1},
                               {s("Zo_Proknjizeno_Fin"), AdoTip::adBoolean, 1},
                               {s("Zo_Storno"), AdoTip::adBoolean, 1},
                               {s("Zlg_Prod_Cen"), AdoTip::adBoolean, 1},
                               {s("Pj_Kupca_Red_Br"), AdoTip::adInteger, 4},
                               {s("Pj_Naziv"), AdoTip::adVarWChar, 150},
                               {s("Komision"), AdoTip::adVarWChar, 70}});
}

// Appends the current row of z to u and leaves both cursors to the caller. Names differ between
// the two sides in places: Vrednost of the source becomes Zo_Vrednost, Pj_Red_Br becomes
// Pj_Kupca_Red_Br.
void DodajZaglavlje(const RecordSet& z, RecordSet& u) {
    // The fields read, looked up once per list.
    enum : std::uint8_t {
        // Each constant is the index of its field in the name list of mesta below, so both must
        // keep the same order and length. Kupac has no constant because it is worked out and not
        // read.
        kZoId,
        kZlgId,
        kMagId,
        kPlId,
        kFlId,
        kZoRedBr,
        kZoBrDok,
        kZlgNaziv,
        kMagNaziv,
        kPlNaziv,
        kPlAdresa,
        kFlNaziv,
        kPrimalac,
        kZoDatum,
        kNabavna,
        kVrednost,
        kZiporRedBr,
        kZirRedBr,
        kProknjizenoRob,
        kProknjizenoFin,
        kStorno,
        kZlgProdCen,
        kPjRedBr,
        kPjNaziv,
        kKomision
    };
    // Lives on between calls, so that a long list does not search the names again for each row;
    // being thread_local, it is not shared between threads.
    thread_local MestaPolja mesta({s("Zo_Id"),
                                   s("Zlg_Id"),
                                   s("Mag_Id"),
                                   s("Pl_Id"),
                                   s("Fl_Id"),
                                   s("Zo_Red_Br"),
                                   s("Zo_Br_Dok"),
                                   s("Zlg_Naziv"),
                                   s("Mag_NAZIV"),
                                   s("Pl_Naziv"),
                                   s("Pl_Adresa"),
                                   s("Fl_Naziv"),
                                   s("Primalac"),
                                   s("Zo_Datum"),
                                   s("Nabavna_Vrednost"),
                                   s("Vrednost"),
                                   s("Zipor_Red_Br"),
                                   s("Zir_Red_Br"),
                                   s("Zo_Proknjizeno_Rob"),
                                   s("Zo_Proknjizeno_Fin"),
                                   s("Zo_Storno"),
                                   s("Zlg_Prod_Cen"),
                                   s("Pj_Red_Br"),
                                   s("Pj_Naziv"),
                                   s("Komision")});
    const std::vector<int>& m = mesta.u(z);
    // A negative position means the list has no such field, and the value is then null.
    const auto v = [&](int p) { return m[size_t(p)] < 0 ? QVariant() : z.value(m[size_t(p)]); };
    const auto t = [&](int p) { return DajTekstPolja(v(p)); };
    // True is stored as -1, the value ADO and Visual Basic use, so a test of these columns should
    // compare with 0 and not with 1.
    const auto l = [&](int p) { return DajLogickoPolja(v(p)) ? -1 : 0; };
    // Trimmed before the test, so a legal person's name made of blanks counts as missing and the
    // natural person's name is shown.
    const QString pl = t(kPlNaziv).trimmed();
    const QString kupac = pl.isEmpty() ? t(kFlNaziv).trimmed() : pl;
    // Follows NoviSkupZaglavlja column by column, with kupac between Fl_Naziv and Primalac. Ids,
    // ordinals and the date pass as read, so a null among them stays null; the two amounts are
    // turned into numbers first.
    u.dodajRed({v(kZoId),
                v(kZlgId),
                v(kMagId),
                v(kPlId),
                v(kFlId),
                v(kZoRedBr),
                t(kZoBrDok),
                t(kZlgNaziv),
                t(kMagNaziv),
                t(kPlNaziv),
                t(kPlAdresa),
                t(kFlNaziv),
                kupac,
                t(kPrimalac),
                v(kZoDatum),
                DajBrojPolja(v(kNabavna)),
                DajBrojPolja(v(kVrednost)),
                v(kZiporRedBr),
                v(kZirRedBr),
                l(kProknjizenoRob),
                l(kProknjizenoFin),
                l(kStorno),
                l(kZlgProdCen),
                v(kPjRedBr),
                t(kPjNaziv),
                t(kKomision)});
}

// Filled by position in DodajStavku, so the same rule of matching order holds here. Porez has no
// source field of its own and is computed there.
RecordSet NoviSkupStavki() {
    return RecordSet::napravi({{s("So_ID"), AdoTip::adInteger, 4},
                               {s("Rob_ID"), AdoTip::adInteger, 4},
                               {s("So_Red_Br"), AdoTip::adInteger, 4},
                               {s("Rob_Sifra"), AdoTip::adVarWChar, 5},
                               {s("Rob_Naziv"), AdoTip::adVarWChar, 250},
                               {s("Jm_Oznaka"), AdoTip::adVarWChar, 15},
                               {s("So_Kolicina"), AdoTip::adDouble, 8},
                               {s("So_Pros_Cena"), AdoTip::adDouble, 8},
                               {s("So_Prod_Cena"), AdoTip::adDouble, 8},
                               {s("So_Rabat"), AdoTip::adDouble, 8},
                               {s("So_Vrednost"), AdoTip::adDouble, 8},
                               {s("Por_Stopa"), AdoTip::adDouble, 8},
                               {s("Porez"), AdoTip::adDouble, 8},
                               {s("Sb_Broj"), AdoTip::adVarWChar, 100}});
}

// For "Atlas" with bar code 123 and ISBN 456, a reload gives "Atlas (123), ISBN:456" and a change
// gives "Atlas (Bar-kod:123), (ISBN:456)". A blank code drops its own part only, so without a bar
// code the first form is "Atlas, ISBN:456". Blanks are trimmed for the test alone; the codes are
// added as they came.
QString NazivSaBarKodom(const QString& naziv, const QString& barKod, const QString& isbn,
                        bool izmena) {
    QString n = naziv;
    if (!barKod.trimmed().isEmpty())
        n += (izmena ? s(" (Bar-kod:") : s(" (")) + barKod + QLatin1Char(')');
    // The casts give both branches one type, which the conditional needs if string concatenation
    // yields builder types of different shapes.
    if (!isbn.trimmed().isEmpty())
        n += izmena ? QString(s(", (ISBN:") + isbn + QLatin1Char(')'))
                    : QString(s(", ISBN:") + isbn);
    return n;
}

void DodajStavku(const RecordSet& l, RecordSet& u, NazivRobe vrsta) {
    const auto v = [&](const char* p) { return poljeOtp(l, p); };
    const auto b = [&](const char* p) { return DajBrojPolja(v(p)); };
    QString naziv = DajTekstPolja(v("Rob_NAZIV"));
    const QString dob = tekstOtpStavke(l, "Rob_Sifra_Dob");
    // The else belongs to this test, so the supplier code is added only under Dobavljac and never
    // joins a name that carries the bar code.
    if (vrsta != NazivRobe::Dobavljac)
        naziv = NazivSaBarKodom(naziv, DajTekstPolja(v("Rob_Bar_Kod")),
                                DajTekstPolja(v("Knj_ISBN")), vrsta == NazivRobe::BarKodIzmena);
    else if (!dob.isEmpty() && sesija().strTipIR.toUpper() != QLatin1String("KRESIN"))
        naziv += QLatin1Char(':') + dob;
    // By position, as in NoviSkupStavki. The tax is left unrounded: a value of 99.99 at a rate of
    // 20 gives 19.998, so a total of this column can differ from a total of rounded lines.
    u.dodajRed({v("So_Id"), v("Rob_Id"), v("So_Red_Br"), DajTekstPolja(v("Rob_Sifra")), naziv,
                DajTekstPolja(v("Jm_Oznaka")), b("So_Kolicina"), b("So_Pros_Cena"),
                b("So_Prod_Cena"), b("So_Rabat"), b("So_Vrednost"), b("Por_Stopa"),
                b("So_Vrednost") * b("Por_Stopa") / 100, DajTekstPolja(v("Sb_Broj"))});
}

}  // namespace zorel::sales::otpremnice
