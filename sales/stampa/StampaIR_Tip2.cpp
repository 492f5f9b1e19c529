// The TIP 2 print (also PLEVA, TAMBERA, PALMET) on rptIR_Dorazo: an unposted invoice's totals
// recomputed and stored first, the short letterhead, codes and bar codes, pieces per set, the
// advance block, the cassa-sconto text of a single rule, the stamp question, the stock
// location, the driver and the firm's line of business.
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "masterdata/kontakti/clsTekuciRacun.h"
#include "masterdata/osobe/clsFizickaLica_BUS.h"
#include "sales/izlazne/clsSir.h"
#include "sales/izlazne/clsZir.h"
#include "sales/stampa/KoraciTip1.h"
#include "sales/stampa/OkvirStampe.h"
#include "sales/stampa/RutineIR.h"
#include "sales/stampa/rptIR_Dorazo.h"
#include "ui/klase/clsKlase.h"
#include "ui/report/Izvestaj.h"
#include "ui/report/StranicaModel.h"
#include "ui/report/modStampa.h"

namespace zorel::stampaIR {
namespace {

// Prints one invoice on the rptIR_Dorazo layout and registers the print routines under their
// names. StampajIR_Tip2 loads the invoice header, refreshes the totals of an unposted one, then
// has LinijeTip2 build the rows. The rows must exist before the report, because its rates and its
// bar-code and package columns depend on them. Header, buyer, firm and delivery fields are filled
// next, with one question to the user on the way, and the composed report is handed over last. An
// exception along this path is reported with the invoice number and turns into a false result.
const QString kIznosStampaIRTip2 = QStringLiteral("##,##0.00");

}  // namespace

// Builds the printed rows from the stored invoice items and notes which optional columns have
// anything to show. StampajIR_Tip2 reads the two flags for the column headings and l.avansi for
// the amount still to be paid.
LinijeRacuna LinijeTip2(int zirId) {
    LinijeRacuna l(LinijeRacuna{TabelaStampe(true)});
    clsSir sir;
    const bool procitano = sir.NapuniListu(zirId);
    RecordSet& st = sir.rsLista;
    // A failed read and a list that did not open are treated alike, so that an invoice is not
    // printed without its items.
    if (!procitano || !st.IsOpen()) Neuspeh("Stavke ra~una");
    const Sesija& se = sesija();
    for (st.MoveFirst(); !st.Eof(); st.MoveNext()) {
        Red red = TabelaStampe::IzStavke(st);
        const QString sifra = Tekst(st, "Rob_Sifra");
        // The code is put in front only when the session asks for it and the item has one, so no
        // stray separator appears. With code A1 and bar code 860, "Vijak" becomes "A1;
        // Vijak(860)".
        red.opis = se.blnIRSifra && !sifra.isEmpty() ? sifra + s("; ") + red.opis : red.opis;
        const QString bar = Tekst(st, "Rob_Bar_Kod");
        if (se.blnIRBarKod && !bar.isEmpty()) {
            red.opis += u'(' + bar + u')';
            // Set only when a bar code was really added, so the heading stays hidden if the
            // setting is on but no item has a code.
            l.blnImaBarKod = true;
        }
        const QVariant set = st.value(QStringLiteral("Rob_Broj_Kesa_U_Setu"));
        // A set of 12 gives "1/" followed by the formatted 12. A null field leaves just "1/",
        // because formatting it as a number would claim a quantity that was not entered.
        red.pak =
            QString(s("1/") +
                    (set.isNull() ? QString() : report::formatirajBroj(set.toDouble(), QString())));
        // One item with more than one piece per set is enough to show the column for the whole
        // invoice. If the sets are all 1 or null, the texts are still built but the column stays
        // hidden.
        if (modStandardneFunkcije::DajBrojPolja(set) > 1) l.blnImaPakovanja = true;
        l.tabela.Dodaj(red);
    }
    // Called after the loop so that the advance block follows the goods.
    DodajAvanse(l, zirId, kCrLf + kCrLf + kAvansnoPlaceno + kCrLf + kCrLf);
    return l;
}

bool StampajIR_Tip2(const Poziv& p) {
    // Declared outside the try so that the catch can still name the invoice.
    clsZir z;
    try {
        const Sesija& se = sesija();
        if (!z.PostaviSvojstva(p.zirId)) Neuspeh("Ra~un");
        // A posted invoice skips this block and prints with the totals it was stored with.
        if (!z.blnKnj) {
            z.dblVrednost = clsSir().SumirajVrednosti(p.zirId);
            z.dblPorez =
                modStandardneFunkcije::DajSumu(s("Si_Rac"), s("Sir_Porez"), s("Zir_Id"), p.zirId);
            // A failed write is reported; the print goes on with the invoice as stored.
            if (z.IzmeniVrednosti(p.zirId) != p.zirId)
                modOpsti::PrikaziPoruku(2, 2, s("Izlazni ra~un"),
                                        s("Vrednost ra~una nije a`urirana."));
            // The callback is optional and is tested first, since calling an empty one would fail.
            // It runs even after a failed write.
            if (p.osveziTekuciRed) p.osveziTekuciRed(p.zirId);
            // Read again so that z holds what is stored. After a failed write this replaces the
            // sums just computed with the old totals.
            if (!z.PostaviSvojstva(p.zirId)) Neuspeh("Ra~un");
        }
        LinijeRacuna l = LinijeTip2(p.zirId);
        // A reference into l, so l has to stay alive until Slozi has used the rows.
        RecordSet& linije = l.tabela.skup();
        report::Izvestaj r = rptIR_Dorazo::napravi(report::StopeIzTabele(linije));
        Prikazi(r, "Section1", true);
        Prikazi(r, "Section8", false);
        Prikazi(r, "secVisina", false);

        Postavi(r, "txtBrDok", z.strBrdok);
        Postavi(r, "txtDatum", Datum(z.datDatum));
        Postavi(r, "txtValuta", Datum(z.datValuta));
        Postavi(r, "txtDPO", z.DajDatumPrometa(p.zirId, true));
        const Kupac k = UcitajKupca(z.lngPlId, z.lngFlId, true);
        // Without a buyer nothing is written and the layout's own contents remain in these fields.
        if (k.ima) {
            UpisiKupca(r, k);
        }
        Postavi(r, "txtOsoba", UYu(z.strOsoba));

        const Firma f = UcitajFirmu();
        Postavi(r, "txtNadlezniSud", kNadlezniSud + UYu(f.opstina));
        Postavi(r, "txtBrojLK", s("Pe~at, broj li~ne karte ili JMBG:"));
        NaslovPoOtpremnicama(r, z, p.otp, l.avansi);

        UpisiFirmu(r, f, QString());
        Postavi(r, "txtDirektor", UYu(Tekst(f.pl, "Pl_Kontakt_Osoba")));
        Postavi(r, "lblTekRac", s("Tek. ra~. br: ") + z.strTrBroj + s(", ") + UYu(z.strBanka));
        Prikazi(r, "secDOO", !modStampa::strPodnozjeFirme.isEmpty());
        Postavi(r, "txtDOO", modStampa::strPodnozjeFirme);

        // Works on what is left after advances: a total of 1200 with 500 paid in advance passes
        // 700.
        KasaJednoPravilo(r, z, p.zirId, z.dblVrednost - l.avansi, u'|');

        const bool bezPecata =
            modOpsti::PrikaziPoruku(3, 3, s("[tampa"),
                                    s("Ra~un je punova`an bez pe~ata i potpisa ?")) ==
            modOpsti::IzlazDa;
        Prikazi(r, "txtRacunJePunovazan", bezPecata);
        Prikazi(r, "secPecat", bezPecata);
        // This line is only for invoices with no linked responsible person. A linked one is
        // printed through txtOL further down.
        Prikazi(r, "txtOdgovornoLice", bezPecata && z.lngFlIdOdgovornoLice < 1);
        if (bezPecata && z.lngFlIdOdgovornoLice < 1)
            Postavi(r, "txtOdgovornoLice",
                    s("ODGOVORNO LICE ZA FAKTURISANJE: ") + UYu(z.strOdgovornoLice));

        if (const QString m = MestoJedinice(z.lngPjIdKomitenta); !m.isEmpty())
            Postavi(r, "txtMestoRacuna", m);
        const QString adresa = AdresaIsporuke(z.lngPjIdKupca);
        Prikazi(r, "txtAdresaIsporuke", !adresa.isEmpty());
        Postavi(r, "txtAdresaIsporuke", adresa);

        // The setting is compared in upper case, so its spelling in the session may vary. Only
        // PLEVA lists the firm's accounts, as "number, bank; " for each; a list that does not open
        // leaves just the heading and does not stop the print.
        if (se.strTipIR.toUpper() == QLatin1String("PLEVA")) {
            QString t = s("Teku}i ra~uni: ");
            clsTekuciRacun tr;
            tr.Izlistaj(f.plId, 0);
            if (tr.rsLista.IsOpen())
                for (tr.rsLista.MoveFirst(); !tr.rsLista.Eof(); tr.rsLista.MoveNext())
                    t += Tekst(tr.rsLista, "Tr_Broj") + s(", ") + UYu(Tekst(tr.rsLista, "Banka")) +
                         s("; ");
            Postavi(r, "txtTekuciRacuni", t);
        } else {
            Prikazi(r, "txtTekuciRacuni", false);
        }

        Postavi(r, "txtNacinIsporuke", s("Na~in isporuke: ") + UYu(z.strNacinIsporuke));
        Postavi(r, "txtMestoIsporuke", s("Mesto isporuke: ") + UYu(z.strMestoIsporuke));
        // remove works in place, so the joined text is made into a QString first. Dropping the
        // line breaks keeps the field on one row.
        Postavi(r, "txtOsnov", QString(s("Osnov: ") + UYu(z.strOsnov)).remove(u'\n'));
        Postavi(r, "txtProdavac", s("Komercijalista: ") + UYu(z.strFlAkviziter));
        Postavi(r, "txtPorudzbenica", s("Porud`benica: ") + UYu(z.strZiporBrDok));
        Postavi(r, "txtPozivNaBroj", UYu(z.strBrdok));
        Prikazi(r, "lblBarKod", l.blnImaBarKod);
        Prikazi(r, "lblPak", l.blnImaPakovanja);
        Prikazi(r, "fldPak", l.blnImaPakovanja);
        Postavi(r, "txtZaUplatu", report::formatirajBroj(z.dblVrednost, kIznosStampaIRTip2));
        Postavi(r, "txtLager", s("Lager: ") + z.strLager);
        Postavi(r, "txtOL", OdgovornoLice(z.lngFlIdOdgovornoLice, true));

        QString vozac;
        // An id below 1 means no driver and leaves the field empty. An id that is set but cannot
        // be found stops the print, so that a missing driver is noticed.
        if (z.lngFlIdVozac >= 1) {
            clsFizickaLica_BUS fl;
            if (!fl.Vidi(z.lngFlIdVozac) || fl.rsJedno.RecordCount() == 0) Neuspeh("Voza~");
            vozac = s("Voza~: ") + UYu(NazivFl(fl.rsJedno)) + s(", Br.lk. ") +
                    Tekst(fl.rsJedno, "Fl_Broj_LK");
        }
        Postavi(r, "txtVozac", vozac);
        const QString opis = clsKlase().DajSadrzajParametra(s("clsZir"), s("OPIS_DELATNOSTI"));
        // The section is switched on only when the parameter has text. The copy is needed because
        // opis is const and remove changes the string it is called on.
        if (!opis.isEmpty()) {
            Prikazi(r, "secOpisDelatnosti", true);
            Postavi(r, "txtOpisDelatnosti", UYu(QString(opis).remove(u'\n')));
        }

        Predaj(rptIR_Dorazo::Slozi(r, linije, rptIR_Dorazo::IzSesije()), true);
        return true;
    } catch (const std::exception& e) {
        PrijaviNeuspeh(z.strBrdok, e);
        return false;
    }
}

// Ties each routine to the text it is looked up by. The texts are separate from the function
// names, so renaming a function does not change its key, and a new routine needs its own line
// here.
void RegistrujRutine() {
    registrujRutinu(s("StampajIR_Fidra"), &StampajIR_Fidra);
    registrujRutinu(s("StampajIR_Tip1"), &StampajIR_Tip1);
    registrujRutinu(s("StampajIR_Tip2"), &StampajIR_Tip2);
    registrujRutinu(s("StampajIR_Tip3"), &StampajIR_Tip3);
    registrujRutinu(s("StampajIR_Tip4"), &StampajIR_Tip4);
    registrujRutinu(s("StampajIR_Tip5"), &StampajIR_Tip5);
    registrujRutinu(s("StampajIR_Farm"), &StampajIR_Farm);
}

}  // namespace zorel::stampaIR
