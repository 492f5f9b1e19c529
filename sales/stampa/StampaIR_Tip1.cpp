// The TIP 1 print (also ORBETA and KLIV) on rptIR_Dorazo: the tall letterhead, lines in the
// grid's order with codes, serial numbers, gifts at zero and sets, the advance block, the
// cassa-sconto conditions, the invoice-kind question, and the viewer or a direct print.
#include "core/Zaokruzi.h"
#include "core/modBaza.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "masterdata/kontakti/clsTekuciRacun.h"
#include "sales/izlazne/clsSir.h"
#include "sales/izlazne/clsZir.h"
#include "sales/stampa/KoraciTip1.h"
#include "sales/stampa/rptIR_Dorazo.h"
#include "stock/dokumenti/clsDokument.h"
#include "stock/lokacije/clsZLG.h"
#include "ui/dijalozi/Izbori.h"
#include "ui/klase/clsKlase.h"
#include "ui/report/Izvestaj.h"
#include "ui/report/StranicaModel.h"
#include "ui/report/modStampa.h"

#include <QSet>
#include <cmath>
#include "data/Tekst.h"

namespace zorel::stampaIR {
namespace {

const QString kIznosStampaIRTip1 = QStringLiteral("##,##0.00");

// Accepts three columns, each bare or with ASC or DESC, in any letter case. The match is on the
// whole text, so a sort on two columns or with an extra blank is refused and the lines keep the
// order in which they were read.
bool sortIzGrida(const QString& sort) {
    static const char* const kSortovi[] = {"SIR_RED_BR", "SIR_RED_BR ASC", "SIR_RED_BR DESC",
                                           "ROB_SIFRA",  "ROB_SIFRA ASC",  "ROB_SIFRA DESC",
                                           "ROB_NAZIV",  "ROB_NAZIV ASC",  "ROB_NAZIV DESC"};
    const QString g = sort.toUpper();
    for (const char* x : kSortovi)
        if (g == QLatin1String(x)) return true;
    return false;
}

// The lines of the invoice that serial numbers belong to: only those need their list.
QSet<int> linijeSaBrojevima(int zirId) {
    QSet<int> l;
    // DISTINCT returns a line once however many serial numbers it has. One query for the whole
    // invoice lets opisTip1 skip the serial number lookup for lines that have none.
    RecordSet rs = Sql::upit(modBaza::cnBaza(),
                             QStringLiteral("SELECT DISTINCT p.Sbp_Ident FROM "
                                            "Serijski_Brojevi_Promene p JOIN Si_Rac s ON s.Sir_Id "
                                            "= p.Sbp_Ident WHERE p.Dok_Id = 5 AND s.Zir_Id = :Z"),
                             {{QStringLiteral("Z"), zirId}});
    for (; !rs.Eof(); rs.MoveNext()) l.insert(rs.value(0).toInt());
    return l;
}

// The serial numbers go after all the codes, at the very end of the description. barKod is only
// handed through to OpisSaSiframa.
QString opisTip1(const RecordSet& st, bool& barKod, const QSet<int>& saBrojevima) {
    const QString opis = OpisSaSiframa(st, barKod);
    const int sirId = int(Broj(st, "Sir_Id"));
    if (!saBrojevima.contains(sirId)) return opis;
    return opis + SerijskiBrojevi(int(Broj(st, "Rob_Id")), sirId);
}

QString procenat(double x) { return report::formatirajBroj(x, QString()); }

}  // namespace

// Builds the description from the codes switched on in the session. With all on, code 100, bar
// code 860, name Vijak, old code 7 and supplier code D9 give 100 860:Vijak (7) (D9). Empty bar,
// old and supplier codes are left out; the article code is put in without such a test.
QString OpisSaSiframa(const RecordSet& st, bool& barKod) {
    const Sesija& se = sesija();
    const QString bar = Tekst(st, "Rob_Bar_Kod");
    QString opis = UYu(Tekst(st, "Rob_NAZIV"));
    if (se.blnIRBarKod && !bar.isEmpty()) {
        opis = bar + u':' + opis;
        // The flag is only ever raised here, never cleared. Over a run of lines it therefore tells
        // whether at least one of them printed a bar code, which later shows lblBarKod.
        barKod = true;
    }
    const QString stara = Tekst(st, "Rob_Stara_Sifra");
    if (se.blnIRStaraSifra && !stara.isEmpty()) opis += s(" (") + stara + u')';
    // This step comes after the bar code step so that the article code ends up first in the text.
    if (se.blnIRSifra) opis = Tekst(st, "Rob_Sifra") + u' ' + opis;
    const QString dob = Tekst(st, "Rob_Sifra_Dob");
    if (se.blnIRSifraDob && !dob.isEmpty()) opis += s(" (") + dob + u')';
    return opis;
}

// Has three outcomes: no rules hides the amount label, one rule tied to the due date prints the
// reduced amount, and rules by number of days print a list of terms. iznos is the amount the
// discount is taken from, in the currency of the print.
void KasaUslovi(report::Izvestaj& r, clsZir& z, int zirId, double iznos, bool uvekBezPDV,
                bool sekcijaUValuti) {
    z.IzlistajKasse(sesija().lngKomId, 0, zirId);
    RecordSet& k = z.rsKasse;
    const int broj = k.IsOpen() ? k.RecordCount() : 0;
    if (broj == 0) return Prikazi(r, "lblUValuti", false);
    k.MoveFirst();
    // Only the first rule's flag is read, and it decides the form for the whole set.
    const QVariant zaValutu = k.value(QStringLiteral("Ksk_Za_Valutu"));
    const bool valuta = modStandardneFunkcije::DajLogickoPolja(zaValutu);
    if (broj == 1 && valuta) {
        const double pct = Broj(k, "Ksk_Procenat");
        Prikazi(r, "secKassa", true);
        if (sekcijaUValuti) Prikazi(r, "secUValutiZaKassu", true);
        Postavi(r, "txtKassa",
                s("Za ta~nost pla}anja odobravamo dodatni rabat u iznosu od ") + procenat(pct) +
                    s("% ") +
                    s("(isklju~ivo uz navo}enje ta~nog poziva na broj prilikom uplate)."));
        Prikazi(r, "lblUValuti", true);
        // An amount of 10000 with a 3 % rule prints 9700.00.
        Postavi(r, "txtUValuti",
                report::formatirajBroj(iznos * (100 - pct) / 100, kIznosStampaIRTip1));
    }
    // Ends the single-rule case as well, since its flag is true. The list below is reached only
    // when the first rule has the flag set to false; a null flag writes no terms.
    if (zaValutu.isNull() || valuta) return;
    Prikazi(r, "secKassa", true);
    Prikazi(r, "lblUValuti", false);
    Postavi(r, "txtUValuti", QString());
    // Each term starts with a carriage return and so takes its own line, for example: do 10 dana
    // 3% cassa skonto.
    QString t = s("Uslovi pla}anja: ");
    for (k.MoveFirst(); !k.Eof(); k.MoveNext())
        t += s("\rdo ") + Tekst(k, "Ksk_Rok_Do") + s(" dana ") +
             report::formatirajBroj(Broj(k, "Ksk_Procenat"), s("##,##0")) + s("% cassa skonto");
    // Without a due date there is no payment period to state.
    if (ImaDatum(z.datValuta) && ImaDatum(z.datDatum))
        t += s("\rdo ") + QString::number(z.datDatum.date().daysTo(z.datValuta.date())) +
             s(" dana bez boniteta");
    // uvekBezPDV overrides the session setting; when it is false, the session decides which
    // sentence closes the text.
    t += uvekBezPDV || sesija().blnKassaBezPDV
             ? s("\rCassa skonto se obra~unava na prodajnu vrednost bez PDV-a")
             : s("\rCassa skonto se obra~unava na prodajnu vrednost sa PDV");
    Postavi(r, "txtKassa", t);
}

// Appends one sentence per rule to the text already in txtKassa, so calling it twice would repeat
// them. The discount amounts come ready from the record set and are not computed here.
void KasaFarm(report::Izvestaj& r, clsZir& z, int zirId) {
    z.IzlistajKassuZaStampu_FARM(zirId);
    RecordSet& k = z.rsKasse;
    if (!k.IsOpen()) return;
    report::Objekat* o = r.objekat(s("txtKassa"));
    if (!o) return;
    for (k.MoveFirst(); !k.Eof(); k.MoveNext())
        o->tekst += s(" Za pla}anje do ") + Tekst(k, "Ksk_Rok_Do") + s(" iznos kassa skonta: ") +
                    report::formatirajBroj(Broj(k, "Iznos"), kIznosStampaIRTip1) + u'\r';
}

// Counts full packs only: 25 pieces at 10 per set give 2. A set size of 1 or less gives an empty
// text, meaning no packs. Fewer pieces than one set gives 0, which is not empty and still counts
// as packaging in PoklonIPak.
QString PakTip1(double kolicina, double komadaUSetu) {
    if (!(komadaUSetu > 1)) return {};
    // Both numbers are rounded to whole ones before the division. The set size is above 1 at this
    // point, so its rounded value cannot be zero.
    const double k = ZaokruziNaParno(kolicina, 0), n = ZaokruziNaParno(komadaUSetu, 0);
    return QString::number(std::trunc(k / n), 'f', 0);
}

void PoklonIPak(Red& red, const RecordSet& st, LinijeRacuna& l) {
    if (modStandardneFunkcije::DajLogickoPolja(st.value(QStringLiteral("Sir_Poklon")))) {
        // The value has to be added to pokloni before the row is cleared. KrajTip1 later takes
        // this sum off the invoice value to get the amount to pay.
        l.pokloni += red.vrednost;
        red.cena = 0.0;
        red.osnovica = red.porez = red.vrednost = 0;
    }
    // The packs are counted from the quantity, which a gift keeps, so gifts show their packs too.
    red.pak = PakTip1(red.kolicina, Broj(st, "Rob_Broj_Kesa_U_Setu"));
    if (!red.pak.toString().isEmpty()) l.blnImaPakovanja = true;
    // A single line with the unit USL marks the whole invoice as a service, which changes captions
    // and signatures in NaslovTip1.
    if (Tekst(st, "Tr_Oznaka").toUpper() == QLatin1String("USL")) l.usluga = true;
}

LinijeRacuna LinijeTip1(int zirId, const QString& sortStavki) {
    LinijeRacuna l;
    clsSir sir;
    const bool procitano = sir.NapuniListu(zirId);
    RecordSet& st = sir.rsLista;
    if (!procitano || !st.IsOpen()) Neuspeh("Stavke ra~una");
    // Sorting comes before the walk, because the row numbers are given in the order of the walk.
    if (sortIzGrida(sortStavki)) st.setSort(sortStavki);
    const QSet<int> saBrojevima = linijeSaBrojevima(zirId);
    int rb = 0;
    for (st.MoveFirst(); !st.Eof(); st.MoveNext()) {
        Red red = TabelaStampe::IzStavke(st);
        // Numbers run 1, 2, 3 in printed order, whatever the stored line number is. Sorting by
        // name therefore still gives an unbroken sequence.
        red.redBr = double(++rb);
        red.opis = opisTip1(st, l.blnImaBarKod, saBrojevima);
        PoklonIPak(red, st, l);
        l.tabela.Dodaj(red);
    }
    // Called after the loop so that the advance block stands below the items and takes no number
    // from rb.
    DodajAvanse(l, zirId, kCrLf + kCrLf + kAvansnoPlaceno + kCrLf);
    return l;
}

// brDok is the number to show and may differ from z.strBrdok, since ORBETA drops its first
// character. txtPozivNaBroj still uses the full stored number.
void ZaglavljeTip1(report::Izvestaj& r, clsZir& z, int zirId, const QString& brDok, double avansi) {
    Postavi(r, "txtBrDok", brDok);
    Postavi(r, "txtDatum", Datum(z.datDatum) + u'.');
    // Without the test a missing due date would print as a lone full stop.
    Postavi(r, "txtValuta", ImaDatum(z.datValuta) ? Datum(z.datValuta) + u'.' : QString());
    Postavi(r, "txtDPO", z.DajDatumPrometa(zirId, true) + u'.');
    Postavi(r, "txtSlovima", SlovimaZaUplatu(z.dblVrednost, avansi));
    Prikazi(r, "txtNapomena", !z.strNapomena.isEmpty());
    Postavi(r, "txtNapomena", UYu(JedanRed(z.strNapomena)));
    // An empty note is written as twenty blanks, which replaces any text from the design.
    Postavi(r, "txtNapomenaOPO", z.strNapomenaOpo.isEmpty() ? QString(20, u' ') : z.strNapomenaOpo);
    PostaviAkoPostoji(r, "txtPozivNaBroj", UYu(z.strBrdok));  // FARM's footer has none
}

// A buyer that is not found leaves the layout untouched. The old code is put in the caption only
// when the invoice has a legal person and no natural person.
void KupacTip1(report::Izvestaj& r, const clsZir& z) {
    const Kupac k = UcitajKupca(z.lngPlId, z.lngFlId, false);
    if (!k.ima) return;
    UpisiKupca(r, k);
    if (z.lngPlId >= 1 && z.lngFlId < 1)
        Postavi(r, "lblKupac",
                k.staraSifra.isEmpty() ? s("Kupac:") : s("Kupac:(") + k.staraSifra + u')');
}

// The account on the invoice takes the first place, and up to three other accounts of the firm
// fill lblTekRac2 to lblTekRac4.
void FirmaTip1(report::Izvestaj& r, const clsZir& z, const Firma& f) {
    UpisiFirmu(r, f, s("1"));
    Postavi(r, "lblTekRac1", z.strTrBroj + s(", ") + UYu(z.strBanka));
    clsTekuciRacun tr;
    tr.Izlistaj(f.plId, 0);
    if (tr.rsLista.IsOpen()) {
        int i = 2;
        for (tr.rsLista.MoveFirst(); !tr.rsLista.Eof() && i <= 4; tr.rsLista.MoveNext()) {
            // Accounts with an order number of 0 or less are passed over, and so is the invoice's
            // own, which already stands first. i grows only when an account is printed: with
            // accounts A, the invoice's own and C, A goes to lblTekRac2 and C to lblTekRac3,
            // without a gap.
            if (Broj(tr.rsLista, "Tr_Red_Br") <= 0 || int(Broj(tr.rsLista, "Tr_Id")) == z.lngTrId)
                continue;
            // The name is kept in a local variable because constData points into it and must stay
            // valid during the call.
            const QByteArray ime = "lblTekRac" + QByteArray::number(i++);
            Postavi(r, ime.constData(),
                    Tekst(tr.rsLista, "Tr_Broj") + s(", ") + UYu(Tekst(tr.rsLista, "Banka")));
        }
    }
    Prikazi(r, "secDOO", !modStampa::strPodnozjeFirme.isEmpty());
    Postavi(r, "txtDOO", modStampa::strPodnozjeFirme);
}

void IsporukaTip1(report::Izvestaj& r, const clsZir& z, int zlgId) {
    Postavi(r, "txtNacinIsporuke", s("Na~in isporuke: ") + UYu(z.strNacinIsporuke));
    Postavi(r, "txtMestoIsporuke", s("Mesto isporuke: ") + UYu(z.strMestoIsporuke));
    Postavi(r, "txtOsnov", s("Osnov: ") + UYu(z.strOsnov));
    Postavi(r, "txtProdavac", s("Komercijalista: ") + UYu(z.strFlAkviziter));
    Postavi(r, "txtPorudzbenica", s("Porud`benica: ") + UYu(z.strZiporBrDok));
    clsDokument dok;
    const int dokId = dok.NadjiPoOznaci(s("IR"));
    // The order of the tests matters: the record is read only after the document type was found
    // and loaded with a row. The warehouse line appears only when that type has
    // Kd_Br_Dok_Po_Lageru set.
    if (dokId > 0 && dok.Vidi(dokId) && dok.rsJedno.RecordCount() > 0 &&
        modStandardneFunkcije::DajLogickoPolja(
            dok.rsJedno.value(QStringLiteral("Kd_Br_Dok_Po_Lageru")))) {
        clsZLG lag;
        if (lag.PostaviSvojstva(zlgId))
            Postavi(r, "txtLager", s("Lager: ") + UYu(lag.strNaziv) + s(", ") + UYu(lag.strAdresa));
    }
    Postavi(r, "txtOL", OdgovornoLice(z.lngFlIdOdgovornoLice, false));
}

// Sets the captions for goods or services, then the title and signatures. obrnuto swaps the two
// answers offered to the user, and brDokOtpremnice is the number used only in the invoice with
// delivery note title.
void NaslovTip1(report::Izvestaj& r, const clsZir& z, const LinijeRacuna& l, int otp, bool obrnuto,
                const QString& brDokOtpremnice) {
    Postavi(r, "lblDPO", l.usluga ? s("Datum prometa usluga:") : s("Datum prometa dobara:"));
    Postavi(r, "lblMestoPrometaDobara",
            l.usluga ? s("Mesto prometa usluga:") : s("Mesto prometa dobara:"));
    Prikazi(r, "lblReklamacije", !l.usluga);
    if (l.usluga) {
        report::Objekat* kamata = r.objekat(s("lblZateznaKamata"));
        report::Objekat* rekl = r.objekat(s("lblReklamacije"));
        // The complaints text is hidden for services, so the interest text moves up into its place
        // instead of leaving a gap.
        if (kamata && rekl) kamata->vrh = rekl->vrh;
    }
    const auto potpisi = [&r](bool da) {
        for (const char* o : {"lblRobuIzdao", "txtRobuPrimio", "txtBrojLK"}) Prikazi(r, o, da);
    };
    // A first setting by kind of invoice. Both ways out of this method set the signatures again,
    // so the last call is the one that counts.
    potpisi(!l.usluga);
    // With delivery notes already present, or for PEKAR, the title is fixed as a plain invoice and
    // the user is not asked.
    if (otp > 0 || sesija().strVrstaDelatnosti.toUpper() == QLatin1String("PEKAR")) {
        Postavi(r, "lblRacun", s("RA^UN br. ") + z.strBrdok);
        return potpisi(false);
    }
    // The options object is reached by reference and also carries the answer back. The unused
    // names are emptied and the answer is set to 0 first, so nothing from an earlier question
    // shows or is read.
    izbori::Opcije& o = izbori::opcije();
    o.lngBrojOpcija = 2;
    o.strNaziv1 = obrnuto ? s("Ra~un-otpremnica") : s("Ra~un");
    o.strNaziv2 = obrnuto ? s("Ra~un") : s("Ra~un-otpremnica");
    o.strNaziv3 = o.strNaziv4 = o.strNaziv5 = QString();
    o.lngOpcija = 0;
    izbori::Prikazi(o);
    // The number that means invoice with delivery note follows the order of the captions: 1 when
    // obrnuto is true, otherwise 2. Any other value, including 0, gives the plain invoice.
    const bool otpremnica = o.lngOpcija == (obrnuto ? 1 : 2);
    Postavi(
        r, "lblRacun",
        otpremnica ? s("RA^UN-OTPREMNICA br. ") + brDokOtpremnice : s("RA^UN br. ") + z.strBrdok);
    potpisi(otpremnica);
}

// Decides by otp alone and asks nothing, unlike NaslovTip1. With otp at 0 or below the print also
// serves as the delivery note and shows the three signature objects.
void NaslovPoOtpremnicama(report::Izvestaj& r, const clsZir& z, int otp, double avansi) {
    const bool otpremnica = otp <= 0;
    Postavi(r, "lblRacun",
            (otpremnica ? s("RA^UN-OTPREMNICA br. ") : s("RA^UN br. ")) + z.strBrdok);
    for (const char* o : {"txtRobuPrimio", "txtBrojLK", "lblRobuIzdao"}) Prikazi(r, o, otpremnica);
    Postavi(r, "txtSlovima", SlovimaZaUplatu(z.dblVrednost, avansi));
    Prikazi(r, "txtNapomena", !z.strNapomena.isEmpty());
    Postavi(r, "txtNapomena", UYu(JedanRed(z.strNapomena)));
}

void KrajTip1(report::Izvestaj& r, const clsZir& z, double pokloni) {
    // Gifts were printed at zero, so their value is taken off here: 1000 with gifts worth 100
    // prints 900.00.
    Postavi(r, "txtZaUplatu", report::formatirajBroj(z.dblVrednost - pokloni, kIznosStampaIRTip1));
    const QString kamata =
        clsKlase().DajSadrzajParametra(s("clsZir"), s("NEBLAGOVREMENO_PLACANJE"));
    if (!kamata.isEmpty()) Postavi(r, "lblZateznaKamata", UYu(QString(kamata).remove(u'\n')));
    clsZLG lag;
    // The warehouse's place is preferred. Otherwise the text of txtMestoRacuna is copied, so that
    // object must have its final value before this method runs.
    if (lag.PostaviSvojstva(z.lngZlgId) && !lag.strMesto.isEmpty())
        Postavi(r, "txtMestoPrometaDobara", UYu(lag.strMesto));
    else if (const report::Objekat* m = r.objekat(s("txtMestoRacuna")))
        Postavi(r, "txtMestoPrometaDobara", m->tekst);
}

bool StampajIR_Tip1(const Poziv& p) {
    clsZir z;
    try {
        const Sesija& se = sesija();
        const QString tip = se.strTipIR.toUpper();
        const bool orbeta = tip == QLatin1String("ORBETA");
        if (!z.PostaviSvojstva(p.zirId)) Neuspeh("Ra~un");
        // An invoice with neither kind of buyer ends with true and no print, so the caller does
        // not take it for an error.
        if (z.lngPlId < 1 && z.lngFlId < 1) return true;
        LinijeRacuna l = LinijeTip1(p.zirId, p.sortStavki);
        RecordSet& linije = l.tabela.skup();
        report::Izvestaj r = rptIR_Dorazo::napravi(report::StopeIzTabele(linije));
        Prikazi(r, "Section1", false);
        Prikazi(r, "Section8", true);

        // For ORBETA the first character is dropped, so A123 is shown as 123. This form goes into
        // the header and the delivery note title, while the plain invoice title keeps the full
        // number.
        const QString brDok = orbeta ? z.strBrdok.mid(1) : z.strBrdok;
        ZaglavljeTip1(r, z, p.zirId, brDok, l.avansi);
        Postavi(r, "txtOsoba", UYu(z.strOsoba));
        KupacTip1(r, z);

        const Firma f = UcitajFirmu();
        FirmaTip1(r, z, f);
        if (!Tekst(f.pl, "Pl_Web").isEmpty())
            Postavi(r, "txtWeb", s("Web: ") + Adresa(Tekst(f.pl, "Pl_Web")));
        Postavi(r, "txtNadlezniSud", kNadlezniSud + UYu(f.opstina));

        // FARM gets one sentence per rule with ready amounts. The others get the general terms,
        // counted on what is left after the advances.
        if (se.strVrstaDelatnosti.toUpper() == QLatin1String("FARM"))
            KasaFarm(r, z, p.zirId);
        else
            KasaUslovi(r, z, p.zirId, z.dblVrednost - l.avansi);

        // Replaces the place of the invoice with that of the business unit. It has to come before
        // KrajTip1, which may copy this text as the place of supply.
        if (const QString m = MestoJedinice(z.lngPjIdKomitenta); !m.isEmpty())
            Postavi(r, "txtMestoRacuna", m);
        const QString adresa = AdresaIsporuke(z.lngPjIdKupca);
        Prikazi(r, "txtAdresaIsporuke", !adresa.isEmpty());
        Postavi(r, "txtAdresaIsporuke", adresa);

        IsporukaTip1(r, z, p.zlgId);
        Prikazi(r, "lblBarKod", l.blnImaBarKod);
        Prikazi(r, "lblPak", l.blnImaPakovanja);
        NaslovTip1(r, z, l, p.otp, false, brDok);
        KrajTip1(r, z, l.pokloni);
        if (se.strVrstaDelatnosti.toUpper() == QLatin1String("PEKAR")) {
            Postavi(r, "lblRobuIzdao", s("Ra~un primio:"));
            for (const char* o : {"fldRbr", "fldOpis", "fldKolicina", "fldCena", "fldRabat",
                                  "txtRabat", "fldNetoCena", "fldStopaPDV", "fldIznosBezPDV",
                                  "fldIznosPDV", "fldIznosSaPDV", "fldJM"})
                if (report::Objekat* x = r.objekat(s(o))) {
                    // The unit of measure gets size 10 and the other fields 12. The fields are set
                    // to a height of 300 and the section to 310, so a row still fits inside its
                    // section.
                    x->font.velicina = QLatin1String(o) == QLatin1String("fldJM") ? 10 : 12;
                    x->visina = 300;
                }
            if (report::Sekcija* d = r.sekcija(s("Section3"))) d->visina = 310;
        }

        // p.pregled is passed on here, so the caller chooses between the viewer and a direct
        // print.
        Predaj(rptIR_Dorazo::Slozi(r, linije, rptIR_Dorazo::IzSesije()), p.pregled);
        return true;
    } catch (const std::exception& e) {
        PrijaviNeuspeh(z.strBrdok, e);
        return false;
    }
}

}  // namespace zorel::stampaIR
