// The tax returns PP OPJ-1 to OPJ-8 of a batch of payments to natural persons in the viewer,
// each followed by the question of its breakdown of the tax by municipality, and the
// breakdowns of a batch, of a payment type and of a form over a period (rptOPJ_Spec).
#include "core/Izbori.h"
#include "core/Zaokruzi.h"
#include "core/modDatumi.h"
#include "core/modStandardneFunkcije.h"
#include "data/Poruke.h"
#include "data/Tekst.h"
#include "payroll/clsStampa.h"
#include "payroll/isplate/clsIsplateFizickimLicima.h"
#include "payroll/isplate/clsVrsteIsplataFizickimLicima.h"
#include "payroll/stampa/ObrazacStampe.h"
#include "payroll/stampa/rptOPJ.h"
#include "payroll/stampa/rptObrasciPlata.h"
#include "ui/forma/modRs.h"
#include "ui/report/OkvirStampe.h"
#include "ui/report/StranicaModel.h"

#include <optional>

namespace zorel {
namespace {

using okvirStampe::Broj;
using okvirStampe::Postavi;
using okvirStampe::Tekst;
using okvirStampe::UYu;

const QString kIzvorStampeOPJFL = QStringLiteral("clsStampa");
const QString kIsplataIzvrsenaOPJ = QStringLiteral("Isplata izvr{ena: ___________________ ");

// The builder's template messages: the warnings (kind 2, icon 2, titled "OPJ" and the form's
// number), the errors (kind 4, icon 4, "Gre{ka").
void pokaziPorukeOPJ(const clsIsplateFizickimLicima& c, int obrazac = 0) {
    for (const QString& p : c.upozorenjaOPJ)
        Poruke::PrikaziPoruku(2, 2, s("OPJ ") + QString::number(obrazac), p);
    for (const QString& p : c.porukeOPJ) Poruke::PrikaziPoruku(4, 4, s("Gre{ka"), p);
}

// The batch header current in c.rsZJedno; none ends the print.
RecordSet& zaglavljeOPJ(clsIsplateFizickimLicima& c, int ziflId) {
    c.VidiZaglavlje(ziflId);
    if (!c.rsZJedno.IsOpen() || c.rsZJedno.RecordCount() == 0)
        okvirStampe::Neuspeh("Zaglavlje isplate");
    c.rsZJedno.MoveFirst();
    // The reference points into `c`: it must not outlive `c`, and another VidiZaglavlje on the
    // same object changes what it shows.
    return c.rsZJedno;
}

// Employed only: 1; otherwise 0.
int samoZaposleniOPJ(const RecordSet& z) {
    // With 12 employed and 0 others the result is 1; with 12 and 3, with 0 and 3, or with 0 and 0
    // it is 0.
    return Broj(z, "Broj_Zaposlenih") > 0 && Broj(z, "Broj_Nezaposlenih") == 0 ? 1 : 0;
}

// The recipients of a form that separates them: a batch of both kinds asks "Zaposleni" (1) or
// "Nezaposleni" (0), nothing when the choice is closed; any other batch as samoZaposleniOPJ.
std::optional<int> izborZaposlenihOPJ(const RecordSet& z) {
    // Only a batch with both counts above zero reaches the question; the rest are decided from the
    // counts alone.
    if (Broj(z, "Broj_Zaposlenih") <= 0 || Broj(z, "Broj_Nezaposlenih") <= 0)
        return samoZaposleniOPJ(z);
    // The options object is shared, so each field used here is set again before it is shown.
    izbori::Opcije& o = izbori::opcije();
    o.Caption = s("OPJ");
    o.lngBrojOpcija = 2;
    o.strNaziv1 = s("Zaposleni");
    o.strNaziv2 = s("Nezaposleni");
    // Cleared first, so that closing the choice leaves 0 and is not taken for an earlier answer.
    o.lngOpcija = 0;
    izbori::Prikazi(o);
    // An empty optional means "print nothing", which differs from 0, the answer "Nezaposleni".
    // Callers must test the optional itself before its value.
    if (o.lngOpcija != 1 && o.lngOpcija != 2) return std::nullopt;
    return o.lngOpcija == 1 ? 1 : 0;
}

// With `kratko` the fields txtMaticniBroj and txtSifraDelatnosti are left alone; OPJ-2 is printed
// that way, the other forms pass false.
void isplatilacOPJ(report::Izvestaj& r, const stampaPlata::Platilac& f, bool kratko) {
    Postavi(r, "txtFirma", f.naziv);
    Postavi(r, "txtPIB", f.pib);
    Postavi(r, "txtSediste", f.sediste);
    if (kratko) return;
    Postavi(r, "txtMaticniBroj", f.maticniBroj);
    Postavi(r, "txtSifraDelatnosti", f.sifraDelatnosti);
}

// The form shown, then the question of the breakdown.
void predajSaSpecifikacijomOPJ(clsStampa& st, report::Izvestaj& r, const RecordSet& linije,
                               int ziflId, int zap, double porez) {
    okvirStampe::Predaj(r.slozi(linije), true);
    // The breakdown is a print of its own, started from within the print of the form. It gets the
    // same batch and the recipients' kind, and `porez` as the total it has to reach; 0 means there
    // is none to reach.
    if (stampaPlata::Pitaj(s("Specifikacija"), s("Štampa specifikacije?")))
        st.Odstampaj_OPJ_Specifikaciju_Po_Obracunu(ziflId, zap, porez);
}

// A form of lines 3 to 8: built by `gradi`, shown with the payer and the payout text; the
// breakdown for the recipients `zap`.
template <class F>
void obrazacLinijaOPJ(clsStampa& st, int ziflId, int obrazac, report::Izvestaj (*izgled)(),
                      F&& gradi, int zap = 2) {
    // The object lives for this one form. `gradi` fills it, and its rsLista is what gets printed,
    // so a builder must work on the object it is handed.
    clsIsplateFizickimLicima c;
    const bool ok = gradi(c);
    // The messages are shown before the result is tested, so a failed build still tells the user
    // why no form appears.
    pokaziPorukeOPJ(c, obrazac);
    if (!ok || !c.rsLista.IsOpen()) return;
    const stampaPlata::Platilac f = stampaPlata::UcitajPlatioca();
    report::Izvestaj r = izgled();
    Postavi(r, "txtIsplataIzvrsena", kIsplataIzvrsenaOPJ);
    isplatilacOPJ(r, f, false);
    // The tax is passed as 0, so the breakdown keeps the total of its own rows. `zap` is 2 unless
    // the caller gave a recipients' kind.
    predajSaSpecifikacijomOPJ(st, r, c.rsLista, ziflId, zap, 0);
}

// A number from 0 up gets a leading space and a negative one has its sign in that place: 3 gives "
// 3" and the heading "PP OPJ- 3", while -1 gives "-1".
QString saRazmakomObrasca(int n) {
    return n >= 0 ? s(" ") + QString::number(n) : QString::number(n);
}

// The callers add their rows by position, so the order here must match theirs: number, code, name,
// amount. The number column is RedBr here, but Red_Br in the lists it is filled from.
RecordSet noviRedoviSpecOPJ() {
    return RecordSet::napravi({{s("RedBr"), AdoTip::adInteger, 4},
                               {s("Sifra"), AdoTip::adVarWChar, 8},
                               {s("Naziv"), AdoTip::adVarWChar, 150},
                               {s("Iznos"), AdoTip::adDouble, 8}});
}

// The common end of the three breakdowns below. The caller supplies the total, which is printed as
// given and not checked against the rows.
void predajSpecOPJ(const RecordSet& redovi, const QString& obrazac, double ukupno) {
    const stampaPlata::Platilac f = stampaPlata::UcitajPlatioca();
    report::Izvestaj r = rptObrasciPlata::rptOPJ_Spec();
    Postavi(r, "Text2", obrazac);
    Postavi(r, "txtPIB", s("PIB ISPLATIOCA: ") + f.pib);
    Postavi(r, "txtUkupno", report::formatirajBroj(ukupno, s("##,##0")));
    okvirStampe::Predaj(r.slozi(modRs::KopirajRsUYu(redovi)), true);
}

}  // namespace

// The only form that hands its tax to the breakdown. The rows are built first, the tax is picked
// out of them, and the batch header then supplies the dates.
void clsStampa::Odstampaj_OPJ_1(int lngZiflId) {
    okvirStampe::Stampaj(kIzvorStampeOPJFL, s("Odstampaj_OPJ_1"), [&] {
        const stampaPlata::Platilac f = stampaPlata::UcitajPlatioca();
        clsIsplateFizickimLicima c;
        const RecordSet redovi = c.Izlistaj_OPJ_1(lngZiflId);
        double porez = 0;
        if (redovi.IsOpen()) {
            // `redovi` is const, so the search moves the cursor of a clone.
            RecordSet k = redovi.Clone();
            for (k.MoveFirst(); !k.Eof(); k.MoveNext())
                if (Tekst(k, "Opis") == s("Ukupno obracunati i placeni porez"))
                    porez = Broj(k, "Porez");
        }
        const RecordSet& z = zaglavljeOPJ(c, lngZiflId);
        // The header is checked first, so a missing batch is reported, while rows that are not
        // open end the print without a message from here.
        if (!redovi.IsOpen()) return;
        report::Izvestaj r = rptOPJ::rptOPJ_1();
        isplatilacOPJ(r, f, false);
        const QDateTime datum = modStandardneFunkcije::DajDatumPolja(z.value(s("Zifl_Datum")));
        Postavi(r, "txtNaDan",
                s("Za mesec ") + modDatumi::NazivMeseca(datum.date().month()) + s(" ") +
                    QString::number(datum.date().year()) + s(" godine"));
        const QDateTime isplata =
            modStandardneFunkcije::DajDatumPolja(z.value(s("Zifl_Datum_Isplate")));
        // An unset payout date prints a blank to be filled in by hand.
        Postavi(r, "txtUplataIzvrsena",
                okvirStampe::ImaDatum(isplata)
                    ? s("Uplata izvr{ena: ") + okvirStampe::KratakDatum(isplata) + s(". godine")
                    : s("Uplata izvr{ena: _________. godine"));
        predajSaSpecifikacijomOPJ(*this, r, redovi, lngZiflId, 2, porez);
    });
}

// The header is read before the form is built, because its two counts decide which recipients are
// asked for. The same `zap` then goes to the builder, the caption and the breakdown, so all three
// speak of the same people.
void clsStampa::Odstampaj_OPJ_2(int lngZiflId) {
    okvirStampe::Stampaj(kIzvorStampeOPJFL, s("Odstampaj_OPJ_2"), [&] {
        clsIsplateFizickimLicima c;
        const RecordSet& z = zaglavljeOPJ(c, lngZiflId);
        const std::optional<int> izbor = izborZaposlenihOPJ(z);
        // The choice was closed, so nothing is built or printed.
        if (!izbor) return;
        const int zap = *izbor;
        const bool ok = c.IzlistajOPJ2(lngZiflId, zap);
        pokaziPorukeOPJ(c);
        if (!ok) return;
        const stampaPlata::Platilac f = stampaPlata::UcitajPlatioca();
        report::Izvestaj r = rptOPJ::rptOPJ_2();
        // The batch has a single date, so the period starts and ends on the same day. `z` still
        // refers to the header inside `c`, which the build has used in the meantime.
        const QString dan = okvirStampe::KratakDatum(
            modStandardneFunkcije::DajDatumPolja(z.value(s("Zifl_Datum"))));
        Postavi(r, "txtFL",
                (zap == 1 ? s("Zaposleni: od ") : s("Ostali: od ")) + dan + s(" do ") + dan);
        Postavi(r, "txtJMBG", QString());
        Postavi(r, "txtIsplataIzvrsena", kIsplataIzvrsenaOPJ);
        Postavi(r, "txtVrsta", s("Vrsta isplate: ") + UYu(Tekst(z, "Vifl_NAZIV")));
        isplatilacOPJ(r, f, true);
        predajSaSpecifikacijomOPJ(*this, r, c.rsLista, lngZiflId, zap, 0);
    });
}

void clsStampa::Odstampaj_OPJ_3(int lngZiflId) {
    okvirStampe::Stampaj(kIzvorStampeOPJFL, s("Odstampaj_OPJ_3"), [&] {
        obrazacLinijaOPJ(*this, lngZiflId, 3, &rptOPJ::rptOPJ_3, [&](clsIsplateFizickimLicima& c) {
            // No question is asked here: a mixed batch counts as 0, just like one without employed
            // recipients. This value goes to the builder only; the breakdown gets the default 2.
            const int zap = samoZaposleniOPJ(zaglavljeOPJ(c, lngZiflId));
            return c.IzlistajOPJ3(lngZiflId, zap);
        });
    });
}

// No header is read here, so an unknown batch is left to IzlistajOPJ4 and its messages.
void clsStampa::Odstampaj_OPJ_4(int lngZiflId) {
    okvirStampe::Stampaj(kIzvorStampeOPJFL, s("Odstampaj_OPJ_4"), [&] {
        obrazacLinijaOPJ(*this, lngZiflId, 4, &rptOPJ::rptOPJ_4,
                         [&](clsIsplateFizickimLicima& c) { return c.IzlistajOPJ4(lngZiflId); });
    });
}

void clsStampa::Odstampaj_OPJ_5(int lngZiflId) {
    okvirStampe::Stampaj(kIzvorStampeOPJFL, s("Odstampaj_OPJ_5"), [&] {
        obrazacLinijaOPJ(*this, lngZiflId, 5, &rptOPJ::rptOPJ_5, [&](clsIsplateFizickimLicima& c) {
            // The returned reference is not needed; the call places the header in `c` and ends the
            // print if there is none.
            zaglavljeOPJ(c, lngZiflId);
            return c.IzlistajOPJ5(lngZiflId);
        });
    });
}

// The question needs the header before the form is built, so it is read into an object of its own,
// and obrazacLinijaOPJ then builds the form in a fresh one.
void clsStampa::Odstampaj_OPJ_6(int lngZiflId) {
    okvirStampe::Stampaj(kIzvorStampeOPJFL, s("Odstampaj_OPJ_6"), [&] {
        clsIsplateFizickimLicima z;
        const std::optional<int> zap = izborZaposlenihOPJ(zaglavljeOPJ(z, lngZiflId));
        if (!zap) return;
        // The choice is passed twice, to the builder and as the last argument, so that form and
        // breakdown cover the same recipients.
        obrazacLinijaOPJ(
            *this, lngZiflId, 6, &rptOPJ::rptOPJ_6,
            [&](clsIsplateFizickimLicima& c) { return c.IzlistajOPJ6(lngZiflId, *zap); }, *zap);
    });
}

void clsStampa::Odstampaj_OPJ_7(int lngZiflId) {
    okvirStampe::Stampaj(kIzvorStampeOPJFL, s("Odstampaj_OPJ_7"), [&] {
        obrazacLinijaOPJ(*this, lngZiflId, 7, &rptOPJ::rptOPJ_7,
                         [&](clsIsplateFizickimLicima& c) { return c.IzlistajOPJ7(lngZiflId); });
    });
}

void clsStampa::Odstampaj_OPJ_8(int lngZiflId) {
    okvirStampe::Stampaj(kIzvorStampeOPJFL, s("Odstampaj_OPJ_8"), [&] {
        obrazacLinijaOPJ(*this, lngZiflId, 8, &rptOPJ::rptOPJ_8,
                         [&](clsIsplateFizickimLicima& c) { return c.IzlistajOPJ8(lngZiflId); });
    });
}

// Prints the tax of one batch by municipality in whole amounts. When the form's tax is given, the
// printed total is made equal to it, since rounding row by row can drift from a total rounded
// once.
void clsStampa::Odstampaj_OPJ_Specifikaciju_Po_Obracunu(int lngZiflId, int intZap,
                                                        double dblPorez) {
    okvirStampe::Stampaj(kIzvorStampeOPJFL, s("Odstampaj_OPJ_Specifikaciju_Po_Obracunu"), [&] {
        std::vector<QVector<QVariant>> redovi;
        double ukupno = 0;
        clsIsplateFizickimLicima c;
        // The list and the header are read into the same object; the header is used at the end for
        // the form number in the heading.
        c.IzlistajOPJSpecifikacijuPoObracunu(lngZiflId, intZap);
        const RecordSet& z = zaglavljeOPJ(c, lngZiflId);
        if (!c.rsLista.IsOpen()) return;
        RecordSet& l = c.rsLista;
        for (l.MoveFirst(); !l.Eof(); l.MoveNext()) {
            // Each amount is rounded before it is added, so the total belongs to the printed
            // figures. Adding 0.0 turns a negative zero into 0: -0.3 rounds to -0 and becomes 0.
            const double iznos = ZaokruziNaParno(Broj(l, "Iznos"), 0) + 0.0;
            // The unrounded amount is tested: 0.4 still gets a row, showing 0. A negative amount
            // gets no row but does lower the total.
            if (Broj(l, "Iznos") > 0)
                redovi.push_back(
                    {l.value(s("Red_Br")), l.value(s("Sifra")), l.value(s("Naziv")), iznos});
            ukupno += iznos;
        }
        ukupno = ZaokruziNaParno(ukupno, 0) + 0.0;
        // A total of 0 adds a row of null values, so a batch without tax still prints a form with
        // one blank line.
        if (ukupno == 0) redovi.push_back({QVariant(), QVariant(), QVariant(), QVariant()});
        // The rounding difference to the form's tax lands on the last row.
        if (dblPorez > 0 && dblPorez != ukupno) {
            // The empty row of a total of 0 stays empty.
            if (!redovi.empty() && !redovi.back()[3].isNull())
                redovi.back()[3] = redovi.back()[3].toDouble() + dblPorez - ukupno;
            // The total takes the form's tax even when no row could absorb the difference.
            ukupno = dblPorez;
        }
        RecordSet rs = noviRedoviSpecOPJ();
        // The rows are moved out of the vector, so `redovi` must not be read after this loop.
        for (QVector<QVariant>& r : redovi) rs.dodajRed(std::move(r));
        rs.zavrsiUcitavanje();
        predajSpecOPJ(rs, s("PP OPJ-") + saRazmakomObrasca(int(Broj(z, "Vifl_OPJ"))), ukupno);
    });
}

// Prints the list of one payment type over a period as it was read, without merging or rounding
// rows; only the total is computed here.
void clsStampa::Odstampaj_Specifikaciju_Uz_OPJ(int lngViflId, const QDateTime& dtOd,
                                               const QDateTime& dtDo) {
    okvirStampe::Stampaj(kIzvorStampeOPJFL, s("Odstampaj_Specifikaciju_Uz_OPJ"), [&] {
        clsIsplateFizickimLicima c;
        c.IzlistajSpecifikacijuZaOPJ(lngViflId, dtOd, dtDo);
        if (!c.rsLista.IsOpen()) return;
        double ukupno = 0;
        for (c.rsLista.MoveFirst(); !c.rsLista.Eof(); c.rsLista.MoveNext())
            ukupno += Broj(c.rsLista, "Iznos");
        // Summing left the cursor behind the last row; it goes back to the first before the set is
        // copied for printing.
        c.rsLista.MoveFirst();
        predajSpecOPJ(c.rsLista, s("PP OPJ-8"), ukupno);
    });
}

// Covers a whole form rather than one payment type: it collects the types that carry this form
// number, reads the list of each over the period and merges the rows by code.
void clsStampa::Odstampaj_Specifikaciju_Uz_OPJ2(int intOPJ, const QDateTime& dtOd,
                                                const QDateTime& dtDo) {
    okvirStampe::Stampaj(kIzvorStampeOPJFL, s("Odstampaj_Specifikaciju_Uz_OPJ2"), [&] {
        clsVrsteIsplataFizickimLicima vrste;
        vrste.Izlistaj();
        RecordSet& t = vrste.rsLista;
        std::vector<int> tipovi;
        if (t.IsOpen())
            for (t.MoveFirst(); !t.Eof(); t.MoveNext())
                if (int(Broj(t, "Vifl_OPJ")) == qint16(intOPJ))
                    tipovi.push_back(int(Broj(t, "Vifl_Id")));
        // If no payment type uses the form, or the types could not be read, nothing is printed.
        if (tipovi.empty()) return;
        struct Red {
            QVariant rbr, sifra, naziv;
            double iznos;
        };
        // Rows stay in the order in which their codes first turn up, and a merged row keeps the
        // number and name of that first appearance.
        std::vector<Red> redovi;
        double ukupno = 0;
        for (int vifl : tipovi) {
            clsIsplateFizickimLicima c;
            c.IzlistajSpecifikacijuZaOPJ(vifl, dtOd, dtDo);
            RecordSet& l = c.rsLista;
            // A type whose list is empty or not open adds nothing, and the others are still
            // printed.
            if (!l.IsOpen() || l.RecordCount() == 0) continue;
            for (l.MoveFirst(); !l.Eof(); l.MoveNext()) {
                const double iznos = Broj(l, "Iznos");
                // The total is taken before the filter, so amounts of zero or less count in it
                // although they get no row.
                ukupno += iznos;
                if (!(iznos > 0)) continue;
                const QString sifra = Tekst(l, "Sifra");
                // If one type brings 100 for a code and another 50 for the same code, a single row
                // of 150 is printed. The codes are compared as text.
                auto it = std::find_if(redovi.begin(), redovi.end(),
                                       [&](const Red& r) { return r.sifra.toString() == sifra; });
                if (it != redovi.end())
                    it->iznos += iznos;
                else
                    redovi.push_back(
                        {l.value(s("Red_Br")), l.value(s("Sifra")), l.value(s("Naziv")), iznos});
            }
        }
        RecordSet rs = noviRedoviSpecOPJ();
        for (const Red& r : redovi) rs.dodajRed({r.rbr, r.sifra, r.naziv, r.iznos});
        rs.zavrsiUcitavanje();
        predajSpecOPJ(rs, s("PP OPJ-") + saRazmakomObrasca(intOPJ), ukupno);
    });
}

}  // namespace zorel
