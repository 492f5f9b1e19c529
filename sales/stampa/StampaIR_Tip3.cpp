// The TIP 3 print (also NORVO TIM, BRAVEN, and ORBETA's single print) on rpt_IR_Norvo: buyers
// of both kinds, codes and serial numbers, the advance block always headed, the invoice-kind
// question, the exemption note, delivery and payment texts, the firm's unit and second
// account, the responsible person and the total in the invoice's currency.
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "masterdata/kontakti/clsTekuciRacun.h"
#include "sales/izlazne/clsSir.h"
#include "sales/izlazne/clsZir.h"
#include "sales/stampa/OkvirStampe.h"
#include "sales/stampa/RutineIR.h"
#include "sales/stampa/rpt_IR_Norvo.h"
#include "ui/dijalozi/Izbori.h"
#include "ui/report/Izvestaj.h"
#include "ui/report/StranicaModel.h"
#include "ui/report/modStampa.h"

#include <QLocale>
#include "data/Tekst.h"

namespace zorel::stampaIR {
namespace {

// Prints one invoice on the rpt_IR_Norvo layout from its stored totals, without recomputing them.
// StampajIR_Tip3 loads the header, gets the rows from LinijeTip3 and then lets KupacTip3,
// NaslovTip3 and FirmaNorvo each fill their part of the same report. Some fields are written
// twice, first from the invoice and then from a more specific source, so the order of the calls
// decides what is printed. The session settings are read once and used both for showing sections
// and for composing the pages.
const QString kIznosStampaIRTip3 = QStringLiteral("##,##0.00");

// Formats the row the record set stands on, so the caller positions it first. The result ends in
// "; " even for the last account.
QString racunStampaIRTip3(const RecordSet& tr) {
    return Tekst(tr, "Tr_Broj") + s(", ") + UYu(Tekst(tr, "Banka")) + s("; ");
}

}  // namespace

// Chooses the document title. Prints made from delivery notes get a fixed one and skip the dialog;
// otherwise the user picks one of four kinds.
void NaslovTip3(report::Izvestaj& r, int otp) {
    if (otp > 0) return Postavi(r, "lblBroj", s("Ra~un br. "));
    // The options object is shared between dialogs, so each field is set again here, the unused
    // fifth name included, to keep texts from an earlier dialog out.
    izbori::Opcije& o = izbori::opcije();
    o.lngBrojOpcija = 4;
    o.strNaziv1 = s("Ra~un");
    o.strNaziv2 = s("Ra~un-otpremnica");
    o.strNaziv3 = s("Kona~ni ra~un");
    o.strNaziv4 = s("Okon~ana situacija");
    o.strNaziv5 = QString();
    // Cleared before the dialog opens so that closing it without a choice cannot look like the
    // previous answer.
    o.lngOpcija = 0;
    izbori::Prikazi(o);
    const QString naslovi[] = {o.strNaziv1, o.strNaziv2, o.strNaziv3, o.strNaziv4};
    // Choices count from 1 and the array from 0, so option 3 takes naslovi[2], "Kona~ni ra~un".
    // The range test protects that index and leaves the layout's title in place when nothing was
    // chosen.
    if (o.lngOpcija < 1 || o.lngOpcija > 4) return;
    Postavi(r, "lblBroj", naslovi[o.lngOpcija - 1] + s(" br. "));
    // Only the plain invoice, option 1, goes without this field.
    Prikazi(r, "txtPrimio", o.lngOpcija != 1);
}

// Writes the buyer's fields even when they are empty, so nothing from the layout's design is left
// in them.
void KupacTip3(report::Izvestaj& r, const clsZir& z) {
    const Kupac k = UcitajKupca(z.lngPlId, z.lngFlId, false);
    QString naziv = k.naziv;
    // Quotes and the old code apply only when lngPlId is set and lngFlId is not. A name Zora with
    // old code 117 becomes "Zora"  (117); without a code the brackets are left out as well.
    if (z.lngPlId >= 1 && z.lngFlId < 1) {
        naziv = u'"' + naziv + u'"';
        if (!k.staraSifra.isEmpty()) naziv += s("  (") + UYu(k.staraSifra) + u')';
    }
    Postavi(r, "txtPlNaziv", naziv);
    Postavi(r, "txtMesto", k.mesto);
    Postavi(r, "txtAdresa", k.adresa);
    Postavi(r, "txtPIBKupca", k.id);
}

// Takes its values from the firm record alone, so it can be used without an invoice at hand. What
// depends on the invoice is added by FirmaNorvo.
void PodaciFirmeNorvo(report::Izvestaj& r, const Firma& f) {
    Postavi(r, "txtNaziv", UYu(Tekst(f.pl, "Pl_Naziv")));
    Postavi(r, "txtMaticniBroj", Tekst(f.pl, "Pl_Maticni_Broj"));
    Postavi(r, "txtAdresaFirme", AdresaFirme(f));
    Postavi(r, "txtRegistarskiBroj", Tekst(f.pl, "Pl_Registarski_Broj"));
    Postavi(r, "txtSifraDelatnosti", Tekst(f.pl, "Pl_Sifra_Delatnosti"));
    Postavi(r, "txtPIB", Tekst(f.pl, "Pl_PIB"));
    Postavi(r, "txtTelefonFirme", f.telefoni);
}

void FirmaNorvo(report::Izvestaj& r, const clsZir& z, const Firma& f) {
    const QString mesto = UYu(Tekst(f.pl, "MES_NAZIV"));
    // The issuing unit gives its name and town; an invoice without such a unit falls back to the
    // firm's own town.
    if (const auto j = PoslovnaJedinica(z.lngPjIdKomitenta))
        Postavi(r, "txtMestoIzdavanja",
                UYu(Tekst(*j, "Pj_Naziv")) + s("; ") + UYu(Tekst(*j, "MES_NAZIV")));
    else
        Postavi(r, "txtMestoIzdavanja", mesto);
    PodaciFirmeNorvo(r, f);
    Postavi(r, "txtPDV", Tekst(f.pl, "Pl_PDV_Broj"));
    Postavi(r, "txtMestoFakture", z.strMestoLagera.isEmpty() ? mesto : UYu(z.strMestoLagera));
    // First value for the field: the account named on the invoice. It stands unless the firm has
    // at least two listed accounts, in which case it is replaced below.
    Postavi(r, "txtTR", z.strTrBroj + s(", ") + z.strBanka);
    Prikazi(r, "secDOO", !modStampa::strPodnozjeFirme.isEmpty());
    Postavi(r, "txtDOO", modStampa::strPodnozjeFirme);
    // The base is derived by subtraction, so base and tax add up to the printed total: 1200 with
    // 200 tax gives 1000.
    Postavi(r, "txtOsnovica",
            report::formatirajBroj(z.dblVrednost - z.dblPorez, kIznosStampaIRTip3));
    Postavi(r, "txtPorez", report::formatirajBroj(z.dblPorez, kIznosStampaIRTip3));
    clsTekuciRacun tr;
    tr.Izlistaj(f.plId, 0);
    RecordSet& rac = tr.rsLista;
    if (!rac.IsOpen()) Neuspeh("Teku}i ra~uni firme");
    // Keeps only accounts with a positive order number. The filter sits on a list local to this
    // method and affects no other reader.
    rac.setFilter(s(" Tr_Red_Br > 0 "));
    // With two or more accounts the first two fill txtTR and txtTR2 and any further ones are not
    // printed. With one or none, txtTR2 is not written.
    if (rac.RecordCount() > 1) {
        rac.MoveFirst();
        Postavi(r, "txtTR", racunStampaIRTip3(rac));
        rac.MoveNext();
        Postavi(r, "txtTR2", racunStampaIRTip3(rac));
    }
    Postavi(r, "txtUkupnoSaPDV", report::formatirajBroj(z.dblVrednost, kIznosStampaIRTip3));
    const QString kontakt = Tekst(f.pl, "Pl_Kontakt_Osoba");
    // The firm's name signs when no contact person is entered.
    Postavi(r, "txtPotpis", UYu(kontakt.isEmpty() ? Tekst(f.pl, "Pl_Naziv") : kontakt));
}

// Builds the rows for this layout, each with its serial numbers and its own base and value. A
// failed read stops the print before a report is created.
LinijeRacuna LinijeTip3(int zirId) {
    LinijeRacuna l;
    clsSir sir;
    const bool procitano = sir.NapuniListu(zirId);
    RecordSet& st = sir.rsLista;
    if (!procitano || !st.IsOpen()) Neuspeh("Stavke ra~una");
    const bool sifra = sesija().blnIRSifra;
    for (st.MoveFirst(); !st.Eof(); st.MoveNext()) {
        Red red = TabelaStampe::IzStavke(st);
        if (sifra) red.opis = Tekst(st, "Rob_Sifra") + u':' + red.opis;
        // Looked up by both the article and the invoice line, so the same article on two lines is
        // asked for separately.
        red.opis += SerijskiBrojevi(int(Broj(st, "Rob_Id")), int(Broj(st, "Sir_Id")));
        // The base is worked out from price, quantity and discount, while the value below is taken
        // as stored. Both are set after IzStavke so that these figures are the ones that stand in
        // the row.
        red.osnovica = Osnovica(red.cena.toDouble(), red.kolicina, red.rabat.toDouble());
        red.vrednost =
            modStandardneFunkcije::DajBrojPolja2(st.value(QStringLiteral("Sir_Vrednost")));
        l.tabela.Dodaj(red);
    }
    DodajAvanse(l, zirId, kCrLf + kCrLf + kAvansnoPlaceno + kCrLf + kCrLf, true);
    return l;
}

bool StampajIR_Tip3(const Poziv& p) {
    clsZir z;
    try {
        if (!z.PostaviSvojstva(p.zirId)) Neuspeh("Ra~un");
        LinijeRacuna l = LinijeTip3(p.zirId);
        RecordSet& linije = l.tabela.skup();
        report::Izvestaj r = rpt_IR_Norvo::napravi();
        // Total less advances, used for the cassa-sconto text. The amount in words gets the two
        // figures separately.
        const double zaUplatu = z.dblVrednost - l.avansi;

        Postavi(r, "txtBroj", z.strBrdok);
        Postavi(r, "txtDatum", KratakDatum(z.datDatum));
        Postavi(r, "txtValuta", KratakDatum(z.datValuta));
        KupacTip3(r, z);
        Postavi(r, "txtDatumPrometa", Datum(z.datDPO));
        Postavi(r, "txtBroj1", z.strBrdok);
        // May open a dialog and wait for the user, so the fields after it are filled only once it
        // closes.
        NaslovTip3(r, p.otp);
        Postavi(r, "txtSlovima", SlovimaZaUplatu(z.dblVrednost, l.avansi));
        Prikazi(r, "txtNapomena", !z.strNapomena.isEmpty());
        Postavi(r, "txtNapomena", UYu(JedanRed(z.strNapomena)));
        // An empty exemption note is printed as "Nema", unlike the general note above, which is
        // hidden.
        Postavi(r, "txtNapomenaOPO",
                z.strNapomenaOpo.isEmpty() ? s("Nema") : UYu(JedanRed(z.strNapomenaOpo)));
        Postavi(r, "txtNacinIsporuke",
                z.strNacinIsporuke.isEmpty() ? QString()
                                             : s("Na~in isporuke: ") + UYu(z.strNacinIsporuke));
        Postavi(r, "txtMestoIsporuke",
                z.strMestoIsporuke.isEmpty() ? QString()
                                             : s("Mesto isporuke: ") + UYu(z.strMestoIsporuke));
        Postavi(r, "txtOsnov", s("Osnov: ") + UYu(z.strOsnov));

        const Firma f = UcitajFirmu();
        FirmaNorvo(r, z, f);
        // Kept in one variable so that the sections shown here and the pages composed by Slozi
        // follow the same settings.
        const rpt_IR_Norvo::Okruzenje o = rpt_IR_Norvo::IzSesije();
        Prikazi(r, "secAvansi", o.uPDV);
        Prikazi(r, "fldStopa", o.uPDV);
        KasaJednoPravilo(r, z, p.zirId, zaUplatu, u'}');

        // Must come after the invoice's own delivery text: when the buyer's unit is found, its
        // address and town replace that text.
        if (const auto j = PoslovnaJedinica(z.lngPjIdKupca))
            Postavi(r, "txtMestoIsporuke",
                    s("Mesto isporuke: ") + UYu(Tekst(*j, "Pj_Adresa")) + s(", ") +
                        UYu(Tekst(*j, "MES_NAZIV")));
        Postavi(r, "txtOL", OdgovornoLiceKratko(z.lngFlIdOdgovornoLice));
        Postavi(r, "txtNacinPlacanja", s("Na~in pla}anja: ") + UYu(z.strNacinPlacanja));
        // The rate is a divisor, so zero or less skips the field. A total of 11700 at a rate of
        // 117 prints 100; advances are not taken off.
        if (z.dblKurs > 0)
            Postavi(r, "txtIznosUDevizama",
                    s("Iznos u ") + z.strValutaOznaka + s(" : ") +
                        report::formatirajBroj(z.dblVrednost / z.dblKurs, kIznosStampaIRTip3));

        Predaj(rpt_IR_Norvo::Slozi(r, linije, o), true);
        return true;
    } catch (const std::exception& e) {
        PrijaviNeuspeh(z.strBrdok, e);
        return false;
    }
}

}  // namespace zorel::stampaIR
