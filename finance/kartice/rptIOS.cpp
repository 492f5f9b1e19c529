/*
 * Produces two letters from one set of helpers that write texts into a layout by object name. For
 * the formal statement, Slozi does the whole job: it builds the layout, looks up the firm and the
 * partner, words the balance and runs the layout over the rows. The reminder is split: napravi
 * returns a layout with blank partner, date and balance texts, the caller fills them, and Slozi
 * then adds the firm and lays out the page. An object's name is thus the link between the two
 * halves and has to be changed in both.
 */
#include "finance/kartice/rptIOS.h"

#include "core/Sat.h"
#include "core/modStandardneFunkcije.h"
#include "finance/kartice/StampaKartice.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"
#include "ui/forma/modRs.h"
#include "ui/report/StranicaModel.h"
#include "ui/report/modStampa.h"

#include <cmath>
#include "data/Tekst.h"

namespace zorel {
namespace {

using namespace report;
using modStandardneFunkcije::DajTekstPolja;
using StampaKartice::font;
using StampaKartice::uYu;

const QString kIznosRptIOS = QStringLiteral("##,##0.00");
constexpr int kSirinaRptIOS = kA4Sirina - 956;  // portrait, inside the margins

// Gives an empty text for a closed set, a set past its end or a field that does not exist, so the
// letters can be filled from a partner or firm that was not found.
QString tekstRptIOS(const RecordSet& rs, const char* ime) {
    const int i = rs.indeksPolja(QLatin1String(ime));
    return rs.IsOpen() && !rs.Eof() && i >= 0 ? DajTekstPolja(rs.value(i)) : QString();
}

// A name missing from the layout is passed over without a sign, so a renamed object simply stays
// blank. An empty text is written too, and the object stays visible.
void postavi(Izvestaj& r, const char* ime, const QString& t) {
    if (Objekat* o = r.objekat(QLatin1String(ime))) o->tekst = t;
}

// The firm's name and address (7-bit code), from the active firm's own legal person.
void firma(Izvestaj& r) {
    // Must run before the loop, which converts whatever txtNaziv and txtAdresa hold at that
    // moment.
    modStampa::UpisiFirmu(r);
    // Both objects have to be in the layout already, since their pointers are used directly; the
    // reminder therefore places its own under the same two names.
    for (const char* o : {"txtNaziv", "txtAdresa"}) postavi(r, o, uYu(r.objekat(s(o))->tekst));
}

// Adds a text of fixed height 260 and returns it, so that the caller can go on to set alignment or
// growth in the same statement.
Objekat& red(Sekcija& sek, const char* ime, int levo, int vrh, int sirina, const char* t,
             double velicina = 9, bool podebljan = false) {
    return sek.tekst(QLatin1String(ime), levo, vrh, sirina, 260, QLatin1String(t),
                     font(velicina, podebljan));
}

// Holds widths, not positions. The totals in the footer stand at fixed places (5400, 7320, 9150),
// so a changed width here means moving them by hand.
const StampaKartice::Kolona kKoloneRptIOS[] = {
    {"Datum", "Datum", 930, "dd.MM.yy"},
    {"Valuta", "Valuta", 1020, "dd.MM.yy"},
    {"Dokument", "Dokument", 3300, ""},
    {"Duguje", "Duguje", 1920, "##,##0.00"},
    {"Potrazuje", "Potra`uje", 1920, "##,##0.00"},
    {"Saldo", "Saldo", 1800, "##,##0.00"},
};

}  // namespace

namespace rptIOS_Likvi_Formalan {

// The sign picks the wording and is dropped from the amount: -1250.5 prints as 1250.5 in the
// amount pattern followed by the "va{u korist" ending. The test is made on the unrounded value, so
// 0.004 still counts as above zero. The leading space in the endings separates them from the
// number.
QString SaldoUKorist(double saldo) {
    if (saldo > 0)
        return formatirajBroj(std::fabs(saldo), kIznosRptIOS) + s(" dinara u na{u korist.");
    if (saldo < 0)
        return formatirajBroj(std::fabs(saldo), kIznosRptIOS) + s(" dinara u va{u korist.");
    return s(" 0 dinara.");
}

// The objects created with an empty text are places that Slozi fills by name. In the literals,
// characters such as { ~ } ` are letters of the 7-bit code and must stay as they are.
Izvestaj napravi() {
    Izvestaj r;
    r.poljaUYu = true;
    Sekcija& z = r.dodajSekciju(s("ZaglavljeIzvestaja"), Oblast::ZaglavljeIzvestaja, 2900);
    StampaKartice::ZaglavljeFirme(z, kSirinaRptIOS);
    red(z, "txtNaslov", 0, 700, kSirinaRptIOS, "Izvod otvorenih stavki", 14, true).poravnanje =
        Poravnanje::Centar;
    red(z, "txtDo", 0, 1100, kSirinaRptIOS, "", 10, true).poravnanje = Poravnanje::Centar;
    red(z, "lblPrima", 4545, 1500, 1900, "Prima:", 9, true);
    // The name starts at 1500 and is 260 high, while the address starts at 2100, which leaves 340
    // for a long name to grow into.
    red(z, "txtPLNaziv", 6585, 1500, 4300, "", 10, true).mozeRasti = true;
    red(z, "txtPlAdresa", 6585, 2100, 4300, "");
    red(z, "txtPlMesto", 6585, 2360, 4300, "");
    red(z, "lblZaNasKonto", 320, 2600, 1250, "Za na{ konto", 9, true);
    red(z, "txtTip", 1600, 2600, 2000, "", 9, true);

    Sekcija& zs = r.dodajSekciju(s("ZaglavljeStrane"), Oblast::ZaglavljeStrane, 340);
    Sekcija& d = r.dodajSekciju(s("Detalji"), Oblast::Detalji, 250);
    StampaKartice::Kolone(zs, 0, 320, d, kKoloneRptIOS, true);

    StampaKartice::BrojStrane(r, kSirinaRptIOS);

    Sekcija& f = r.dodajSekciju(s("PodnozjeIzvestaja"), Oblast::PodnozjeIzvestaja, 6000);
    f.linija(s("linSume"), 0, 20, kSirinaRptIOS, 20);
    // The total is registered under the name Suma + field, and the footer field reads it by that
    // same name, so the two strings must match.
    for (const auto& [polje, levo] : {std::pair{"Duguje", 5400}, std::pair{"Potrazuje", 7320}}) {
        const QString p = QLatin1String(polje);
        r.zbir(s("Suma") + p, p);
        Objekat& o = f.polje(s("fldSuma") + p, s("Suma") + p, levo, 60, 1900, 240, font(9, true));
        o.format = kIznosRptIOS;
        o.poravnanje = Poravnanje::Desno;
    }
    // The running balance of the last row printed.
    Objekat& saldo = f.polje(s("fldSaldo"), s("Saldo"), 9150, 60, 1800, 240, font(9, true));
    saldo.format = kIznosRptIOS;
    saldo.poravnanje = Poravnanje::Desno;
    red(f, "lblSaldo", 576, 500, 5200,
        "Va{ ra~un prema na{im poslovnim knjigama pokazuje saldo u iznosu");
    red(f, "txtSaldoUKorist", 5790, 500, 5100, "", 9, true);
    // The underscores are printed as they are, a blank to be filled in by hand.
    red(f, "lblRok", 576, 850, 10300,
        "Molimo vas da nesporni dug koji je u valuti za pla}anje izmirite u roku od _______ "
        "dana.");
    red(f, "lblPosiljalac", 320, 1500, 3500, "Po{iljalac Izvoda").poravnanje = Poravnanje::Centar;
    f.linija(s("linPosiljalac"), 320, 2100, 3820, 2100);
    red(f, "lblPecatPosiljaoca", 320, 2150, 3500, "pe~at, potpis, mesto i datum", 8).poravnanje =
        Poravnanje::Centar;
    red(f, "lblSaglasan", 6900, 1500, 3900, "Saglasan sa stanjem").poravnanje = Poravnanje::Centar;
    f.linija(s("linSaglasan"), 6900, 2100, 10800, 2100);
    red(f, "lblPecatSaglasan", 6900, 2150, 3900, "Pe~at, potpis, mesto i datum", 8).poravnanje =
        Poravnanje::Centar;
    red(f, "lblOsporavamo", 5600, 2700, 5300,
        "Izvod otvorenih stavki osporavamo delimi~no - u celosti");
    red(f, "lblRazlozi", 5600, 2980, 5300, "iz slede}ih razloga:");
    // Three empty lines for handwritten reasons, 400 apart: at 3550, 3950 and 4350, named
    // linRazlog1 to linRazlog3.
    for (int i = 0; i < 3; ++i)
        f.linija(s("linRazlog") + QString::number(i + 1), 5600, 3550 + i * 400, 10800,
                 3550 + i * 400);
    red(f, "lblTelefon", 320, 3300, 1600, "Kontakt telefon:");
    red(f, "txtTelefon", 1920, 3300, 3500, "");
    red(f, "txtMesto", 320, 3650, 5000, "");
    red(f, "lblDesetDana", 0, 5000, kSirinaRptIOS,
        "Ukoliko du`nik ne vrati osporen ili potvr|en IOS u roku od 10 dana smatra}e se da je "
        "saglasnost potvr|ena u celini.",
        8)
        .mozeRasti = true;
    return r;
}

// Works on a fresh layout at each call, so texts of one partner cannot remain in the letter of the
// next.
std::shared_ptr<StranicaModel> Slozi(const RecordSet& redovi, const Podaci& p) {
    Izvestaj r = napravi();
    firma(r);
    postavi(r, "txtDo", s("Na dan ") + p.naDan.toString(s("dd.MM.yyyy")));
    if (p.plId > 0) {
        clsPravnaLica_BUS pl;
        pl.Vidi(p.plId);
        // A reference into pl, valid just inside this block; the texts have to be taken before pl
        // goes away.
        const RecordSet& j = pl.rsJedno;
        postavi(r, "txtPLNaziv", uYu(tekstRptIOS(j, "Pl_Naziv")));
        postavi(r, "txtPlAdresa", uYu(tekstRptIOS(j, "Pl_Adresa")));
        postavi(r, "txtPlMesto",
                uYu(tekstRptIOS(j, "Mes_Postanski_Broj") + s(" ") + tekstRptIOS(j, "MES_NAZIV")));
    }
    postavi(r, "txtTip", p.kupac ? s("kupac") : s("dobavlja~"));
    const RecordSet f = modStampa::PravnoLiceFirme();
    // The place line carries today's date, unlike txtDo above, which carries the statement date
    // from the caller.
    postavi(r, "txtMesto",
            uYu(tekstRptIOS(f, "MES_NAZIV")) + s(", ") + Sat::danas().toString(s("dd.MM.yyyy")));
    // An empty or non-numeric id turns into 0, and the phone then stays blank instead of being
    // looked up.
    if (const int firmaId = tekstRptIOS(f, "Pl_Id").toInt(); firmaId > 0)
        postavi(r, "txtTelefon", uYu(clsPravnaLica_BUS().DajTelefoneKaoString(firmaId, 0, 0)));
    // The balance sentence words the SALDO of the last row printed.
    RecordSet poslednji = redovi.Clone();
    // Stays 0 for an empty list, which gives the " 0 dinara." wording.
    double saldo = 0;
    if (poslednji.RecordCount() > 0) {
        // The move to the last row is made on the clone, not on the list that is printed below.
        // Saldo is a running balance, so its last value is the closing one; a different row order
        // would change the sentence.
        poslednji.MoveLast();
        saldo = poslednji.value(s("Saldo")).toDouble();
    }
    postavi(r, "txtSaldoUKorist", SaldoUKorist(saldo));
    // The rows are converted as a copy, to match the header texts that went through uYu one by
    // one.
    return r.slozi(modRs::KopirajRsUYu(redovi));
}

}  // namespace rptIOS_Likvi_Formalan

namespace rptIOS_Opomena {

// The firm's texts are joined into the sentences here, so they must be known when the layout is
// built; with the default argument the sentences end without them. txtPLNaziv, txtPlAdresa,
// txtPlMesto, txtDo and txtSaldoUKorist are left blank for the caller to fill before Slozi.
Izvestaj napravi(const Tekstovi& t) {
    Izvestaj r;
    Sekcija& z = r.dodajSekciju(s("ZaglavljeIzvestaja"), Oblast::ZaglavljeIzvestaja, 6200);
    // Named as firma expects them, because this letter does not use the shared firm header.
    z.tekst(s("txtNaziv"), 360, 0, 6000, 260, QString(), font(10, true));
    z.tekst(s("txtAdresa"), 360, 260, 6000, 260, QString(), font(9));
    Objekat& naslov = z.tekst(s("txtNaslov"), 0, 900, kSirinaRptIOS, 700,
                              s("O P O M E N A \npred utu`enje"), font(14, true));
    naslov.poravnanje = Poravnanje::Centar;
    naslov.mozeRasti = true;
    red(z, "txtKupac", 345, 1900, 1150, "Kupac:", 10, true);
    red(z, "txtPLNaziv", 1530, 1900, 6000, "", 10, true).mozeRasti = true;
    red(z, "txtPlAdresa", 1530, 2450, 6000, "", 10);
    red(z, "txtPlMesto", 1530, 2710, 6000, "", 10);
    z.linija(s("linGore"), 0, 3150, kSirinaRptIOS, 3150);
    z.tekst(s("txtPremaStanju"), 345, 3400, 5850, 260,
            s("Prema stanju u knjigovodstvenoj evidenciji ") + t.firma + s(" na dan "), font(10));
    red(z, "txtDo", 6225, 3400, 2500, "", 10, true);
    red(z, "lblDug", 570, 3850, 1300, "Va{ dug iznosi", 10);
    red(z, "txtSaldoUKorist", 1905, 3850, 5000, "", 10, true);
    Objekat& racun = z.tekst(
        s("txtTekuciRacun"), 345, 4300, kSirinaRptIOS - 700, 260,
        s("Molimo Vas da dug izmirite u roku od 3 dana, na `iro ra~un ") + t.ziroRacun, font(10));
    // The account number has no fixed length; the box ends at 4560 and the next text starts at
    // 4750, so it can grow by 190 before reaching it.
    racun.mozeRasti = true;
    Objekat& tel =
        z.tekst(s("txtTlefon"), 345, 4750, kSirinaRptIOS - 700, 520,
                s("Ukoliko ste navedeni iznos izmirili, molimo Vas da nam prezentirate dokument "
                  "koji to dokazuje ili kontaktom na tel. ") +
                    t.telefon,
                font(10));
    tel.mozeRasti = true;
    z.linija(s("linDole"), 0, 5700, kSirinaRptIOS, 5700);

    Sekcija& f = r.dodajSekciju(s("PodnozjeIzvestaja"), Oblast::PodnozjeIzvestaja, 1800);
    red(f, "txtMesto", 780, 300, 4000, "Mesto, datum", 10);
    Objekat& za = f.tekst(s("txtZaFirmu"), 6500, 200, 4200, 520,
                          s("Za ") + t.firma + s("\nF A K T U R I S T A"), font(10));
    za.poravnanje = Poravnanje::Centar;
    za.mozeRasti = true;
    f.linija(s("linPotpis"), 6700, 1200, 10500, 1200);
    red(f, "txtFakturista", 6500, 1250, 4200, "", 10).poravnanje = Poravnanje::Centar;
    // Set afterwards because red takes a plain character literal, while the clerk's name is a
    // QString.
    f.objekat(s("txtFakturista"))->tekst = t.fakturista;
    return r;
}

// Changes the caller's layout in place by writing the firm into it.
std::shared_ptr<StranicaModel> Slozi(Izvestaj& r) {
    firma(r);
    // The letter has no detail section; its texts sit in the report header and footer. The single
    // row, whose value is not printed, just gives the layout a record set to run over.
    RecordSet jedan = RecordSet::napravi({{s("Red"), AdoTip::adInteger, 4}});
    jedan.dodajRed({1});
    jedan.zavrsiUcitavanje();
    return r.slozi(jedan);
}

}  // namespace rptIOS_Opomena
}  // namespace zorel
