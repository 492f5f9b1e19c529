// The TORNAL print on rptIR_Dorazo: the line's own description with the codes, the advance
// heading row always, goods or services, the tall letterhead (none for the value exactly
// "TORNAL"), the Cyrillic print of the business kind "ZALMO", the value in EUR at the day's
// middle rate and the page footer picture.
#include "core/jezici/modMultiKulti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "masterdata/osobe/clsFizickaLica_BUS.h"
#include "masterdata/valute/clsKurs.h"
#include "sales/avansi/clsZirAvansi.h"
#include "sales/izlazne/clsZir.h"
#include "sales/stampa/KoraciTip1.h"
#include "sales/stampa/RutineKlijenata.h"
#include "sales/stampa/rptIR_Dorazo.h"
#include "ui/klase/clsKlase.h"
#include "ui/report/Izvestaj.h"
#include "ui/report/PrevodIzvestaja.h"
#include "ui/report/StranicaModel.h"
#include "ui/report/modStampa.h"

#include <QDir>
#include <QFileInfo>
#include "data/Tekst.h"

namespace zorel::stampaIR {
namespace {

// Prints an invoice on the Dorazo layout in Latin or Cyrillic, with the lines, advances and value
// in euros worked out here. The print routine loads the header, builds the lines and fills the
// report in two stages around the translation step. Texts written before that step are translated
// on a Cyrillic print, and texts written after it keep their Latin form, so moving a call across
// it changes the output. The line builder also gathers the goods and services flags and the sum of
// advances, which the later steps read.
const QString kIznosStampaIRTornal = QStringLiteral("##,##0.00");

// Chooses the title. The user is asked only when otp is 0 or less, and answer 2 makes it an
// invoice with delivery note; with a positive otp the title is the plain invoice without a
// question.
void naslovStampaIRTornal(report::Izvestaj& r, const clsZir& z, int otp) {
    bool otpremnica = false;
    if (otp <= 0)
        otpremnica =
            DveOpcije(modFont::YuUWin(s("Racun")), modFont::YuUWin(s("Racun-otpremnica"))) == 2;
    Postavi(r, "lblRacun",
            (otpremnica ? s("RA^UN-OTPREMNICA br. ") : s("RA^UN br. ")) + z.strBrdok);
    // The receipt and issue objects make sense only when goods are handed over with the paper, so
    // they follow the chosen title.
    for (const char* o : {"txtRobuPrimio", "txtBrojLK", "lblRobuIzdao"}) Prikazi(r, o, otpremnica);
}

// Adapts the supply date label to what was sold. If neither flag is set, because no line had a
// kind, the design stays as it is.
void robaIliUsluge(report::Izvestaj& r, const LinijeRacuna& l) {
    if (l.usluga && !l.roba) {
        Postavi(r, "lblDPO", s("Datum prometa usluga:"));
        report::Objekat* kamata = r.objekat(s("lblZateznaKamata"));
        report::Objekat* rekl = r.objekat(s("lblReklamacije"));
        // The interest text moves up into the place of the complaints text, which is hidden next;
        // both objects must exist for that.
        if (kamata && rekl) kamata->vrh = rekl->vrh;
        for (const char* o : {"lblReklamacije", "lblRobuIzdao", "txtRobuPrimio", "txtBrojLK"})
            Prikazi(r, o, false);
    } else if (l.roba) {
        Postavi(r, "lblDPO",
                l.usluga ? s("Datum prometa dobara i usluga:") : s("Datum prometa dobara:"));
    }
}

}  // namespace

// Writes the value less advances in euros: 120000 with 3000 in advances at a rate of 117 gives
// 1,000.00. The caller may append its own ending through dodatak.
void IznosUEvrima(report::Izvestaj& r, const clsZir& z, double avansi, const QString& dodatak) {
    // The rate is looked up for midnight of the invoice date, so the time of day stored with the
    // invoice has no influence.
    const double kurs =
        clsKurs().DajKursPoOznaci(s("EUR"), QDateTime(z.datDatum.date(), QTime(0, 0)));
    // A rate of 1 or less is taken as no usable rate; the text and its section are then left
    // untouched, which also avoids dividing by zero.
    if (!(kurs > 1)) return;
    Postavi(r, "txtIznosUEvrima",
            s("VREDNOST FAKTURE: ") +
                report::formatirajBroj((z.dblVrednost - avansi) / kurs, kIznosStampaIRTornal) +
                s(" EUR prera~unato po srednjem kursu NBS 1 EUR = ") +
                report::formatirajBroj(kurs, s("##,##0.0000")) + s(" RSD.") + dodatak);
    Prikazi(r, "secIznosUEvrima", true);
}

// Sets text and font name directly on the objects, so it has to run after the translation;
// otherwise the addresses would be translated as well. An object the report lacks is skipped.
void AdreseLatinicom(report::Izvestaj& r, const Firma& f) {
    const QString email = s("E-mail: ") + Adresa(Tekst(f.pl, "Pl_EMail"));
    const QString web = s("Web: ") + Adresa(Tekst(f.pl, "Pl_Web"));
    for (const auto& [ime, tekst] : {std::pair{"txtEmail1", email}, std::pair{"txtWeb", web}})
        if (report::Objekat* o = r.objekat(s(ime))) {
            o->font.ime = s("ZurichCond");
            o->tekst = tekst;
        }
}

void BezMemorandumaTornal(report::Izvestaj& r, const clsZir& z) {
    for (const char* o : {"Section1", "Section8", "secTR3", "secTR4", "secVisina", "lblNapomenaOPO",
                          "txtNapomenaOPO", "lblReklamacije"})
        Prikazi(r, o, false);
    Postavi(r, "txtNacinPlacanja", s("Na~in pla}anja: ") + z.strNacinPlacanja);
}

// Either picture file is enough; a folder carrying such a name does not count.
bool ImaFuter() {
    const QDir slike(sesija().strSlikePath);
    return QFileInfo(slike.filePath(s("Futer.bmp"))).isFile() ||
           QFileInfo(slike.filePath(s("Futer.jpg"))).isFile();
}

// Builds the description from the parts switched on in the session. With name "Vijak", own code
// "A1", old code "77" and supplier code "D9" all on, the result is "A1 Vijak :77: (D9)"; without
// the own code and with staraIza false it is "77 : Vijak (D9)".
QString OpisTornal(const RecordSet& st, bool staraIza) {
    const Sesija& se = sesija();
    QString opis = UYu(Tekst(st, "Sir_Opis"));
    if (opis.isEmpty()) opis = UYu(Tekst(st, "Rob_NAZIV"));
    const QString stara = Tekst(st, "Rob_Stara_Sifra");
    // The old code goes behind the text when the own code will lead it, so that two codes do not
    // stand together in front.
    if (se.blnIRStaraSifra && !stara.isEmpty())
        opis = staraIza || se.blnIRSifra ? QString(opis + s(" :") + stara + u':')
                                         : QString(stara + s(" : ") + opis);
    if (se.blnIRSifra) opis = Tekst(st, "Rob_Sifra") + u' ' + opis;
    const QString dob = Tekst(st, "Rob_Sifra_Dob");
    if (se.blnIRSifraDob && !dob.isEmpty()) opis += s(" (") + dob + u')';
    return opis;
}

// For the kind "ZALMO", in any letter case, leading zeros are dropped, as in "000125" to "125";
// other kinds keep the number as stored.
QString BrojTornal(const QString& brDok) {
    if (sesija().strVrstaDelatnosti.toUpper() != s("ZALMO")) return brDok;
    return modFont::SkiniVodeceZnakove(brDok, s("0"));
}

// Rows are added in printing order: items, heading, advances. Description and unit are converted
// here row by row when Cyrillic is chosen.
LinijeRacuna LinijeTornal(int zirId, bool cirilica) {
    const auto uCirilicu = [cirilica](Red& red) {
        if (!cirilica) return;
        red.opis = modMultiKulti::UCirilicu(red.opis);
        red.jm = modMultiKulti::UCirilicu(red.jm);
    };
    LinijeRacuna l = LinijeIzStavki(zirId, [&](Red& red, const RecordSet& st, LinijeRacuna& l) {
        red.opis = OpisTornal(st);
        uCirilicu(red);
        const QVariant vrsta = st.value(QStringLiteral("Tr_Oznaka"));
        // A null kind sets neither flag. "usl " is trimmed and raised to "USL" and marks services;
        // any other value marks goods, so a mixed invoice ends with both set.
        if (!vrsta.isNull())
            (vrsta.toString().trimmed().toUpper() == s("USL") ? l.usluga : l.roba) = true;
    });
    // Inside this function the name means this row and hides the title function of the same name.
    Red naslovStampaIRTornal;
    naslovStampaIRTornal.opis = kCrLf + kCrLf + kAvansnoPlaceno + kCrLf + kCrLf;
    naslovStampaIRTornal.bezKolicine = true;
    l.tabela.Dodaj(naslovStampaIRTornal);
    clsZirAvansi av;
    av.NapuniListuPoRedovnomRacunuZaStampu(zirId);
    if (!av.rsLista.IsOpen()) Neuspeh("Avansi");
    l.brojAvansa = av.rsLista.RecordCount();
    // The returned sum is kept because the amount in words, the payment conditions and the euro
    // value are all reduced by it.
    l.avansi = l.tabela.DodajAvanse(av.rsLista, false,
                                    [&](Red& red, const RecordSet&) { uCirilicu(red); });
    return l;
}

// Returns true without printing when the invoice has no buyer, so true does not prove that a
// report was made.
bool StampajIR_Tornal(const Poziv& p) {
    clsZir z;
    try {
        const Sesija& se = sesija();
        const bool zalmo = se.strVrstaDelatnosti.toUpper() == s("ZALMO");
        // Latin unless "]irilica" is chosen.
        const bool cirilica = zalmo && DveOpcije(s("Latinica"), s("]irilica")) == 2;
        if (!z.PostaviSvojstva(p.zirId)) Neuspeh("Ra~un");
        if (z.lngPlId < 1 && z.lngFlId < 1) return true;
        LinijeRacuna l = LinijeTornal(p.zirId, cirilica);
        RecordSet& linije = l.tabela.skup();
        report::Izvestaj r = rptIR_Dorazo::napravi(report::StopeIzTabele(linije));
        Prikazi(r, "Section1", false);
        Prikazi(r, "Section8", true);

        Postavi(r, "txtBrDok", BrojTornal(z.strBrdok));
        Postavi(r, "txtDatum", Datum(z.datDatum));
        Postavi(r, "txtValuta", Datum(z.datValuta));
        Postavi(r, "txtDPO", z.DajDatumPrometa(p.zirId, true));
        UpisiKupca(r, UcitajKupca(z.lngPlId, z.lngFlId, false));
        Postavi(r, "txtOsoba", UYu(z.strOsoba));
        naslovStampaIRTornal(r, z, p.otp);
        Postavi(r, "txtSlovima", SlovimaZaUplatu(z.dblVrednost, l.avansi));

        Postavi(r, "txtNacinIsporuke", s("Na~in isporuke: ") + UYu(z.strNacinIsporuke));
        Postavi(r, "txtOsnov", s("Osnov: ") + UYu(z.strOsnov));
        Postavi(r, "txtProdavac", s("Komercijalista: ") + UYu(z.strFlAkviziter));
        Postavi(r, "txtPorudzbenica", s("Porud`benica: ") + UYu(z.strZiporBrDok));
        const QString objekat = JedinicaKupca(z.lngPjIdKupca, s("Objekat: "));
        Prikazi(r, "txtMestoIsporuke", !objekat.isEmpty());
        if (!objekat.isEmpty()) Postavi(r, "txtMestoIsporuke", objekat);
        Prikazi(r, "txtNapomena", !z.strNapomena.isEmpty());
        Postavi(r, "txtNapomena", UYu(JedanRed(z.strNapomena)));

        const Firma f = UcitajFirmu();
        UpisiFirmu(r, f, s("1"));
        Postavi(r, "lblTekRac1", s("Tek.ra~.: ") + z.strTrBroj + u',' + UYu(z.strBanka));
        // Without a second account the label keeps its designed text.
        if (const QString drugi = DrugiRacun(f.plId, z.lngTrId); !drugi.isEmpty())
            Postavi(r, "lblTekRac2", drugi);
        if (!zalmo) Postavi(r, "txtNadlezniSud", kNadlezniSud + UYu(f.opstina));
        Prikazi(r, "secDOO", !modStampa::strPodnozjeFirme.isEmpty());
        Postavi(r, "txtDOO", modStampa::strPodnozjeFirme);

        if (se.strVrstaDelatnosti.toUpper() == s("FARM"))
            KasaFarm(r, z, p.zirId);
        else
            KasaUslovi(r, z, p.zirId, z.dblVrednost - l.avansi);
        Postavi(r, "txtOL", OdgovornoLicePuno(z.lngFlIdOdgovornoLice));
        if (z.lngFlIdMagacioner >= 1) {
            clsFizickaLica_BUS fl;
            // A storekeeper id that leads to no row stops the print instead of leaving the issuer
            // blank.
            if (!fl.Vidi(z.lngFlIdMagacioner) || fl.rsJedno.RecordCount() == 0)
                Neuspeh("Magacioner");
            Postavi(r, "lblRobuIzdao", s("Robu predao: ") + UYu(NazivFl(fl.rsJedno)));
            Postavi(r, "txtRobuIzdaoPodaci", s("Br.lk: ") + Tekst(fl.rsJedno, "Fl_Broj_LK"));
        }

        // Has to stand after the texts meant for translation and before the ones that stay Latin.
        if (cirilica)
            modMultiKulti::PrevediIzvestaj(r, modMultiKulti::DajIdJezika(s("Srpski_Cirilica")),
                                           false, QString());
        // The addresses stay Latin on a Cyrillic print.
        AdreseLatinicom(r, f);

        // From here on the texts stay Latin.
        robaIliUsluge(r, l);
        Postavi(r, "txtZaUplatu", report::formatirajBroj(z.dblVrednost, kIznosStampaIRTornal));
        // The comparison is exact, letter case included. It must follow robaIliUsluge, which may
        // show a different label layout, since this step hides the complaints text in any case.
        if (se.strTipIR == s("TORNAL")) BezMemorandumaTornal(r, z);
        IznosUEvrima(r, z, l.avansi);
        const QString kamata =
            clsKlase().DajSadrzajParametra(s("clsZir"), s("NEBLAGOVREMENO_PLACANJE"));
        // Line feeds are removed so that the parameter prints as running text; an empty parameter
        // keeps the designed one.
        if (!kamata.isEmpty()) Postavi(r, "lblZateznaKamata", UYu(QString(kamata).remove(u'\n')));
        Prikazi(r, "secPageFooter", ImaFuter());

        rptIR_Dorazo::Okruzenje o = rptIR_Dorazo::IzSesije();
        // Only this local copy of the session's settings is changed, and it tells Slozi which
        // script was chosen.
        o.blnCirilica = cirilica;
        Predaj(rptIR_Dorazo::Slozi(r, linije, o), true);
        return true;
    } catch (const std::exception& e) {
        PrijaviNeuspeh(z.strBrdok, e);
        return false;
    }
}

}  // namespace zorel::stampaIR
