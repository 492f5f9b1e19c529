// The TIP 4 print (also FISKAL, DERNA, ABREL, HOLMI, BRENVIK and TIP 5's single print) on
// rpt_TIP_4_IR: the preview question first, bar codes and ISBNs, the advances with their dates,
// the stamp and invoice-kind questions, the firm's e-mail and second account, the salesman,
// the customer order and the late-payment text; the item grid reloaded after.
#include "core/firme/clsKomitent.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "masterdata/kontakti/clsTekuciRacun.h"
#include "sales/izlazne/clsSir.h"
#include "sales/izlazne/clsZir.h"
#include "sales/stampa/OkvirStampe.h"
#include "sales/stampa/RutineIR.h"
#include "sales/stampa/rpt_TIP_4_IR.h"
#include "ui/dijalozi/Izbori.h"
#include "ui/klase/clsKlase.h"
#include "ui/report/Izvestaj.h"
#include "ui/report/StranicaModel.h"
#include "ui/report/modStampa.h"

namespace zorel::stampaIR {
namespace {

// The title from the delivery notes or the three kinds; a closed dialog keeps the design's.
void naslovStampaIRTip4(report::Izvestaj& r, int otp, bool uvekPreuzeo) {
    // Prints from delivery notes get a fixed title with no dialog, and the receipt field appears
    // only if the caller insists on it.
    if (otp > 0) {
        Postavi(r, "lblRacun", s("RA^UN BR:"));
        Prikazi(r, "txtRobuPreuzeo", uvekPreuzeo);
        return;
    }
    // Shared between dialogs, so the names not needed are emptied and the choice is reset to 0
    // before it is shown.
    izbori::Opcije& o = izbori::opcije();
    o.lngBrojOpcija = 3;
    o.strNaziv1 = s("Ra~un");
    o.strNaziv2 = s("Ra~un-otpremnica");
    o.strNaziv3 = s("Kona~ni ra~un");
    o.strNaziv4 = o.strNaziv5 = QString();
    o.lngOpcija = 0;
    izbori::Prikazi(o);
    // Printed titles are kept apart from the dialog's option names and follow the same order; a
    // new kind has to be added to both, and to the range test below.
    const char* naslovi[] = {"RA^UN BR:", "RA^UN-OTPREMNICA BR:", "KONA^NI RA^UN BR:"};
    if (o.lngOpcija >= 1 && o.lngOpcija <= 3) Postavi(r, "lblRacun", s(naslovi[o.lngOpcija - 1]));
    // Hidden only for option 1 without uvekPreuzeo. A closed dialog leaves 0, which is not 1, so
    // the field is shown then.
    Prikazi(r, "txtRobuPreuzeo", uvekPreuzeo || o.lngOpcija != 1);
}

}  // namespace

// Fills the letterhead from the firm record alone; accounts and place texts, which also depend on
// the invoice, are left to StampajIR_Tip4. The name goes into two fields of the layout, so a
// change to it has to reach both.
void FirmaTip4(report::Izvestaj& r, const Firma& f) {
    const QString naziv = UYu(Tekst(f.pl, "Pl_Naziv"));
    Postavi(r, "txtFirma", naziv);
    Postavi(r, "txtFirma2", naziv);
    Postavi(r, "txtAdresaFirme", AdresaFirme(f));
    Postavi(r, "txtEmail", Adresa(Tekst(f.pl, "Pl_EMail")));
    Postavi(r, "txtTelefoni", f.telefoni);
    Postavi(r, "txtMaticniBroj", Tekst(f.pl, "Pl_Maticni_Broj"));
    Postavi(r, "txtRegistarskiBroj", Tekst(f.pl, "Pl_Registarski_Broj"));
    Postavi(r, "txtSifraDelatnosti", Tekst(f.pl, "Pl_Sifra_Delatnosti"));
    Postavi(r, "txtPoreskiBroj", Tekst(f.pl, "Pl_PIB"));
    Postavi(r, "txtPDV", Tekst(f.pl, "Pl_PDV_Broj"));
}

// Builds the rows with bar code and ISBN appended to the description. Unlike LinijeTip2 it keeps
// no column flags, because both codes are part of the text.
LinijeRacuna LinijeTip4(int zirId) {
    LinijeRacuna l;
    clsSir sir;
    const bool procitano = sir.NapuniListu(zirId);
    RecordSet& st = sir.rsLista;
    if (!procitano || !st.IsOpen()) Neuspeh("Stavke ra~una");
    const bool barKod = sesija().blnIRBarKod;
    for (st.MoveFirst(); !st.Eof(); st.MoveNext()) {
        Red red = TabelaStampe::IzStavke(st);
        const QString bar = Tekst(st, "Rob_Bar_Kod");
        // Printed only if the session asks for bar codes and the item has one. "Roman" with bar
        // code 977 and ISBN 86 becomes "Roman;(Bar-kod:977);(ISBN:86)".
        if (barKod && !bar.isEmpty()) red.opis += s(";(Bar-kod:") + UYu(bar) + u')';
        const QString isbn = Tekst(st, "Knj_ISBN");
        // Depends on the item alone; the bar-code setting has no say here.
        if (!isbn.isEmpty()) red.opis += s(";(ISBN:") + UYu(isbn) + u')';
        l.tabela.Dodaj(red);
    }
    // The advances come after the goods and get no heading text of their own, hence the empty
    // string.
    DodajAvanse(l, zirId, QString(), false, true);
    return l;
}

// Loads the header and rows, asks about the preview, fills the report from the invoice, buyer and
// firm, and hands it over with the preview answer. Up to three questions can interrupt it:
// preview, stamp and invoice kind. It returns true only after the report was handed over and the
// optional item callback has run.
bool StampajIR_Tip4(const Poziv& p) {
    clsZir z;
    try {
        const Sesija& se = sesija();
        if (!z.PostaviSvojstva(p.zirId)) Neuspeh("Ra~un");
        LinijeRacuna l = LinijeTip4(p.zirId);
        RecordSet& linije = l.tabela.skup();
        // Asked once the invoice and its rows are loaded, so a failed read ends the print without
        // troubling the user. The answer is not needed until Predaj at the end.
        const bool pregled = PitajZaPregled();
        // The rates are collected from the finished rows, so this cannot move above LinijeTip4.
        report::Izvestaj r = rpt_TIP_4_IR::napravi(report::StopeIzTabele(linije));

        Postavi(r, "txtBrDok", z.strBrdok);
        Postavi(r, "txtBrDok1", z.strBrdok);
        Postavi(r, "txtDatum", Datum(z.datDatum));
        Postavi(r, "txtValuta", Datum(z.datValuta));
        const Kupac k = UcitajKupca(z.lngPlId, z.lngFlId, false);
        Postavi(r, "txtNaziv", k.naziv);
        Postavi(r, "txtMesto", k.mesto);
        Postavi(r, "txtAdresa", k.adresa);
        Postavi(r, "txtPIB", k.id);
        // Kept because it is used twice: as the printed date and to decide on the place below.
        const QString dpo = z.DajDatumPrometa(p.zirId, false);
        Postavi(r, "txtDatumPrometa", dpo);
        UpisiNapomenu(r, z.strNapomena);

        const Firma f = UcitajFirmu();
        const QString mesto = UYu(Tekst(f.pl, "MES_NAZIV"));
        FirmaTip4(r, f);
        // The invoice's own place comes first. Without it the firm's town is used, but only when
        // there is a date of supply to go with it; a blank date leaves the place blank too.
        Postavi(r, "txtMestoRacuna",
                !z.strMestoLagera.isEmpty() ? UYu(z.strMestoLagera)
                : !dpo.trimmed().isEmpty()  ? mesto
                                            : QString());
        const QString mestoJedinice = MestoJedinice(z.lngPjIdKomitenta);
        // The issuing unit's town is preferred and the firm's town is the fallback, so this field
        // does not depend on the date.
        Postavi(r, "txtMestoIzdavanja", mestoJedinice.isEmpty() ? mesto : mestoJedinice);
        Postavi(r, "txtOsoba", UYu(z.strOsoba));
        Postavi(r, "txtOdgovornoLice",
                s("ODGOVORNO LICE ZA FAKTURISANJE: ") + UYu(z.strFlOdgovornoLice));
        Postavi(r, "txtNacinPlacanja", UYu(z.strNacinPlacanja));
        const bool bezPecata =
            modOpsti::PrikaziPoruku(3, 3, s("[tampa"),
                                    s("Ra~un je punova`an bez pe~ata i potpisa ?")) ==
            modOpsti::IzlazDa;
        Prikazi(r, "txtRacunJePunovazan", bezPecata);
        // The text was already written above; the answer to the question decides only whether it
        // is seen.
        Prikazi(r, "txtOdgovornoLice", bezPecata);
        // BRENVIK, in any letter case, shows the receipt field whatever title is chosen.
        naslovStampaIRTip4(r, p.otp, se.strTipIR.toUpper() == QLatin1String("BRENVIK"));
        Prikazi(r, "secDOO", !modStampa::strPodnozjeFirme.isEmpty());
        Postavi(r, "txtDOO", modStampa::strPodnozjeFirme);
        KasaJednoPravilo(r, z, p.zirId, z.dblVrednost - l.avansi, u'}');

        // The buyer's unit takes precedence over the delivery text typed on the invoice. When
        // neither exists, nothing is written.
        if (const auto j = PoslovnaJedinica(z.lngPjIdKupca)) {
            Prikazi(r, "txtMestoIsporuke", true);
            Postavi(r, "txtMestoIsporuke",
                    s("Mesto isporuke: ") + UYu(Tekst(*j, "Pj_Naziv")) + s(", ") +
                        UYu(Tekst(*j, "Pj_Adresa")) + s(", ") + UYu(Tekst(*j, "MES_NAZIV")));
        } else if (!z.strMestoIsporuke.isEmpty()) {
            Postavi(r, "txtMestoIsporuke", s("Mesto isporuke: ") + UYu(z.strMestoIsporuke));
        }
        Postavi(r, "txtNacinIsporuke", s("Na~in isporuke: ") + UYu(z.strNacinIsporuke));
        Postavi(r, "txtOsnov", UYu(z.strOsnov));
        Postavi(r, "txtProdavac", s("Komercijalista: ") + UYu(z.strFlAkviziter));
        Postavi(r, "txtPorudzbenica", s("Porud`benica: ") + UYu(z.strZiporBrDok));
        // A note entered on the invoice wins. Otherwise the firm's own record decides: if it is
        // not marked as a VAT payer, a sentence with its name is printed, and if it is, the field
        // is left alone.
        if (!z.strNapomenaOpo.isEmpty()) {
            Postavi(r, "txtNapomenaOPO", UYu(z.strNapomenaOpo));
        } else {
            // This record set is shared with the rest of the program, so MoveFirst moves the
            // position for its other users too.
            RecordSet& kom = clsKomitent::deljeni().rsJedno;
            if (kom.IsOpen() && kom.RecordCount() > 0) {
                kom.MoveFirst();
                if (!modStandardneFunkcije::DajLogickoPolja(kom.value(s("Pl_PDV"))))
                    Postavi(r, "txtNapomenaOPO",
                            UYu(Tekst(kom, "Pl_Naziv")) + s(" nije obveznik PDV-a."));
            }
        }
        Postavi(r, "txtTR", z.strTrBroj + s(", ") + UYu(z.strBanka));
        clsTekuciRacun tr;
        tr.Izlistaj(f.plId, 0);
        RecordSet& rac = tr.rsLista;
        if (!rac.IsOpen()) Neuspeh("Teku}i ra~uni firme");
        // Leaving out the invoice's own account keeps txtTR2 from repeating txtTR. With accounts 7
        // and 9 and the invoice on 7, account 9 is printed; if 7 is the only one, the field is not
        // written.
        rac.setFilter(s("Tr_Red_Br > 0 And Tr_Id <> ") + QString::number(z.lngTrId));
        if (rac.RecordCount() > 0) {
            rac.MoveFirst();
            Postavi(r, "txtTR2", Tekst(rac, "Tr_Broj") + s(", ") + UYu(Tekst(rac, "Banka")));
        }
        const QString kasnjenje =
            clsKlase().DajSadrzajParametra(s("clsZir"), s("NEBLAGOVREMENO_PLACANJE"));
        // The text comes from a parameter and is optional. It is copied because remove would
        // otherwise have to change the const original.
        if (!kasnjenje.isEmpty())
            Postavi(r, "txtNeblagovremenoPlacanje", UYu(QString(kasnjenje).remove(u'\n')));

        // The settings come from rptIR_Dorazo::IzSesije, which StampajIR_Tip2 also uses, so a
        // change there affects both layouts.
        Predaj(rpt_TIP_4_IR::Slozi(r, linije, rptIR_Dorazo::IzSesije()), pregled);
        // Runs only after the report was handed over. It is still inside the try, so an exception
        // from it is reported as a failed print although the report has already gone out.
        if (p.prikaziStavke) p.prikaziStavke();
        return true;
    } catch (const std::exception& e) {
        PrijaviNeuspeh(z.strBrdok, e);
        return false;
    }
}

}  // namespace zorel::stampaIR
