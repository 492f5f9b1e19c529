/*
 * Prints a goods advance as an invoice in the layout that the session's layout value selects.
 * StampajAvansniRacun takes the register's current row, gathers its lines and payments into an
 * Ulaz and calls Stampaj, which loads the header and passes both to one routine per family of
 * layouts. Each routine first turns the lines into print lines, builds the report for the tax
 * rates found in them, fills the report's named fields, then lays it out with the same lines and
 * hands it to Predaj. A routine returns false when it prints nothing for that advance. The
 * session's settings and the firm's footer text in modStampa are read along the way, not passed
 * in.
 */
#include "sales/avansi/StampaAvansnogRacuna.h"

#include "core/jezici/modMultiKulti.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "masterdata/kontakti/clsTekuciRacun.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"
#include "sales/avansi/F_Ir_Avansi_Lista.h"
#include "sales/avansi/IzgledAvansa.h"
#include "sales/avansi/clsZirAvansniRob.h"
#include "sales/stampa/IzgledStampe.h"
#include "sales/stampa/OkvirStampe.h"
#include "sales/stampa/StampaRacuna.h"
#include "ui/dijalozi/Izbori.h"
#include "ui/klase/clsKlase.h"
#include "ui/report/Izvestaj.h"
#include "ui/report/PrevodIzvestaja.h"
#include "ui/report/StranicaModel.h"
#include "ui/report/modStampa.h"

#include <QDir>
#include <QFileInfo>
#include "data/Tekst.h"

namespace zorel {

namespace stampaAvansa {
namespace {

using namespace stampaIR;
using modStandardneFunkcije::IznosSlovima;
using robniAvansi::Varijanta;

// A date that ImaDatum rejects prints as empty text; 5 March 2024 prints as "05.03.2024".
QString datumStampaAvansnogRacuna(const QDateTime& d) {
    return ImaDatum(d) ? d.toString(s("dd.MM.yyyy")) : QString();
}

// The variants that dorazo() prints. Stampaj tests this before Tip3 and Tip4 and sends whatever is
// left to kolmar(), so a new variant needs a place here or its own test there.
bool dorazoPorodica(Varijanta v) {
    return v == Varijanta::Tip1 || v == Varijanta::Tip1BezZaglavlja || v == Varijanta::Tip2 ||
           v == Varijanta::Dorazo || v == Varijanta::DorazoProstorZaglavlja ||
           v == Varijanta::DorazoPravnoLice;
}

// Step 10 of the print: the note.
void napomenaAvansa(report::Izvestaj& r, const clsZirAvansniRob& z, bool sakrijNapomenu) {
    const QString n = JedanRed(z.strNapomena);
    // An empty note is written as one space. Whether it is empty is judged on n, before this
    // substitution, which is why the next line does not look at the field.
    Postavi(r, "txtNapomena", n.isEmpty() ? s(" ") : UYu(n));
    // Without sakrijNapomenu the field's visibility stays as the layout has it; pdv() relies on
    // this.
    if (sakrijNapomenu) Prikazi(r, "txtNapomena", !n.isEmpty());
}

// Steps 10 and 11 of the print: the note and the payment summary.
void napomenaIUplate(report::Izvestaj& r, const clsZirAvansniRob& z, const Ulaz& u, bool referentna,
                     bool sakrijNapomenu = true) {
    napomenaAvansa(r, z, sakrijNapomenu);
    // The amounts start from the header's stored value, not from a sum of the print lines. Only
    // the Tip1 pair passes referentna as true.
    const robniAvansi::SazetakUplata sz = robniAvansi::Sazetak(z.dblVrednost, u.uplate, referentna);
    Postavi(r, "txtUkupno", sz.ukupno);
    Postavi(r, "txtZaUplatu", sz.zaUplatu);
    Postavi(r, "txtDatumiUplata", sz.datumiUplata);
}

// The firm's accounts other than the advance's own with an ordinal, the first one.
QString drugiRacun(const Firma& f, int trId, bool filtriraj) {
    clsTekuciRacun tr;
    tr.Izlistaj(f.plId, 0);
    if (!tr.rsLista.IsOpen()) return {};
    for (tr.rsLista.MoveFirst(); !tr.rsLista.Eof(); tr.rsLista.MoveNext()) {
        // With the filter on, an account needs an ordinal above 0 and must differ from trId. For
        // ids 4, 7 and 9 with ordinals 0, 1 and 2 and trId 7, the first two are skipped and
        // account 9 is returned. With it off, the first account in the list is returned.
        if (filtriraj &&
            (Broj(tr.rsLista, "Tr_Red_Br") <= 0 || int(Broj(tr.rsLista, "Tr_Id")) == trId))
            continue;
        return Tekst(tr.rsLista, "Tr_Broj") + s(", ") + UYu(Tekst(tr.rsLista, "Banka"));
    }
    return {};
}

// Asks for the script only in a "ZALMO" session; elsewhere the print stays in Latin script and no
// dialog appears. Only answer 2 means Cyrillic.
bool cirilica() {
    if (sesija().strVrstaDelatnosti.toUpper() != QLatin1String("ZALMO")) return false;
    izbori::Opcije& o = izbori::opcije();
    o.lngBrojOpcija = 2;
    o.strNaziv1 = s("Latinica");
    o.strNaziv2 = s("]irilica");
    // The options object is shared with other callers, so the unused captions are emptied and the
    // answer is set to 0 before the dialog opens. An answer of 2 left from an earlier question
    // could otherwise be read here as a choice of Cyrillic.
    o.strNaziv3 = o.strNaziv4 = o.strNaziv5 = QString();
    o.lngOpcija = 0;
    izbori::Prikazi(o);
    return o.lngOpcija == 2;
}

// One report serves six variants, which differ by the sections shown and the fields filled. The
// Tip1 pair goes its own way in most steps, hence the tip1 flag.
bool dorazo(Varijanta v, const clsZirAvansniRob& z, const Ulaz& u) {
    const bool tip1 = v == Varijanta::Tip1 || v == Varijanta::Tip1BezZaglavlja;
    const bool ciril = tip1 && cirilica();
    // This variant prints only for a legal buyer; -1 stands for none.
    if (v == Varijanta::DorazoPravnoLice && z.lngPlId == -1) return false;
    const RecordSet linije = robniAvansi::LinijeStampe(u.stavke, v);
    report::Izvestaj r = izgledAvansa::dorazo::napravi(report::StopeIzTabele(linije));
    izgledAvansa::Okruzenje o = izgledAvansa::IzSesije();
    // Section1 and Section8 are alternatives: the Tip1 pair shows the second, Tip2 and
    // DorazoPravnoLice the first. Plain Dorazo keeps the layout's own setting.
    if (tip1 || v == Varijanta::Tip2 || v == Varijanta::DorazoPravnoLice) {
        Prikazi(r, "Section1", !tip1);
        Prikazi(r, "Section8", tip1);
    }
    // Both heading sections give way to an empty strip whose height comes from the session.
    if (v == Varijanta::DorazoProstorZaglavlja) {
        Prikazi(r, "Section1", false);
        Prikazi(r, "Section8", false);
        if (report::Sekcija* x = r.sekcija(s("secVisina"))) x->visina = sesija().lngVisinaZaglavlja;
    }
    // A copy, so that the header keeps its number as stored; the number field and the invoice
    // title below both use the copy.
    QString brDok = z.strBrdok;
    if (tip1 && sesija().strVrstaDelatnosti.toUpper() == QLatin1String("ZALMO"))
        brDok = modFont::SkiniVodeceZnakove(brDok, s("0"));
    Postavi(r, "txtBrDok", brDok);
    Postavi(r, "txtDatum", datumStampaAvansnogRacuna(z.datDatum));
    // DorazoPravnoLice passes 0 for the person, so the buyer is read from the legal entity alone
    // even when the advance also names a person.
    Kupac k = UcitajKupca(z.lngPlId, v == Varijanta::DorazoPravnoLice ? 0 : z.lngFlId, false);
    if (!tip1 && z.lngPlId > 0 && z.lngFlId <= 0) {
        // The other variants print the legal buyer's place alone.
        clsPravnaLica_BUS pl;
        // When the lookup finds nothing, the place that UcitajKupca gave stays. This has to come
        // before UpisiKupca, which writes k to the report.
        if (pl.Vidi(z.lngPlId) && pl.rsJedno.RecordCount() > 0)
            k.mesto = UYu(Tekst(pl.rsJedno, "MES_NAZIV"));
    }
    UpisiKupca(r, k);
    if (tip1) Postavi(r, "txtOsoba", s(" "));
    Postavi(r, "lblRacun", s("AVANSNI RA^UN br. ") + brDok);
    Postavi(r, "txtSlovima", IznosSlovima(z.dblVrednost, s("dinara"), s("para")));
    napomenaIUplate(r, z, u, tip1);
    const Firma f = UcitajFirmu();
    // The Tip1 pair and the header-space variant use the second set of firm fields: the same flag
    // picks the "1" given to UpisiFirmu and the label that carries the account.
    const bool visoko = tip1 || v == Varijanta::DorazoProstorZaglavlja;
    UpisiFirmu(r, f, visoko ? s("1") : QString());
    if (visoko)
        Postavi(r, "lblTekRac1", s("Tek.ra~.: ") + z.strTrBroj + s(", ") + UYu(z.strBanka));
    else
        Postavi(r, "lblTekRac",
                (v == Varijanta::Tip2 ? s("Tek. ra~. br: ") : s("Teku}i ra~un br: ")) +
                    z.strTrBroj + s(", ") + UYu(z.strBanka));
    if (tip1) Postavi(r, "txtTekRac2", drugiRacun(f, z.lngTrId, true));
    if (v == Varijanta::Tip2 || v == Varijanta::Dorazo) {
        Prikazi(r, "secDOO", !modStampa::strPodnozjeFirme.isEmpty());
        Postavi(r, "txtDOO", modStampa::strPodnozjeFirme);
    }
    if (v == Varijanta::Tip2) {
        const QString opis = clsKlase().DajSadrzajParametra(s("clsZir"), s("OPIS_DELATNOSTI"));
        Prikazi(r, "secOpisDelatnosti", !opis.isEmpty());
        Postavi(r, "txtOpisDelatnosti", UYu(QString(opis).remove(u'\n')));
    } else {
        Prikazi(r, "secOpisDelatnosti", false);
    }
    if (tip1) {
        // The translation comes after the texts above are written and before the e-mail and web
        // lines, so those two are not passed through it.
        if (ciril)
            modMultiKulti::PrevediIzvestaj(r, modMultiKulti::DajIdJezika(s("Srpski_Cirilica")),
                                           false, QString());
        o.blnCirilica = ciril;
        for (const char* ime : {"txtEmail1", "txtWeb"})
            if (report::Objekat* x = r.objekat(s(ime))) x->font.ime = s("ZurichCond");
        Postavi(r, "txtEmail1", s("E-mail: ") + Adresa(Tekst(f.pl, "Pl_EMail")));
        Postavi(r, "txtWeb", s("Web: ") + Adresa(Tekst(f.pl, "Pl_Web")));
    }
    // Has to stay after the earlier section switches, since it hides Section8 again, which the
    // Tip1 branch has just shown. The footer section appears only when one of the two pictures is
    // found.
    if (v == Varijanta::Tip1BezZaglavlja) {
        for (const char* sek : {"Section1", "Section8", "secVisina"}) Prikazi(r, sek, false);
        const bool futer = !izgled::Slika(o.slike, {"Futer.bmp", "Futer.jpg"}).isEmpty();
        Prikazi(r, "secFuter", futer);
    }
    Predaj(izgledAvansa::dorazo::Slozi(r, linije, o), true);
    return true;
}

// Unlike the other layouts with a buyer block from UcitajKupca, this one prints neither the amount
// in words nor a payment summary.
bool tip3(const clsZirAvansniRob& z, const Ulaz& u) {
    const Kupac k = UcitajKupca(z.lngPlId, z.lngFlId, false);
    const RecordSet linije = robniAvansi::LinijeStampe(u.stavke, Varijanta::Tip3);
    report::Izvestaj r = izgledAvansa::norvo::napravi(report::StopeIzTabele(linije));
    Postavi(r, "txtBroj", z.strBrdok);
    Postavi(r, "txtDatum", datumStampaAvansnogRacuna(z.datDatum));
    Postavi(r, "txtPlNaziv", k.naziv);
    // For a person the whole text is kept; for a legal buyer the first word is dropped, so "11000
    // Novi Sad" prints as "Novi Sad".
    Postavi(r, "txtMesto", k.mesto.section(u' ', z.lngFlId > 0 ? 0 : 1));
    Postavi(r, "txtAdresa", k.adresa);
    Postavi(r, "txtPIBKupca", k.id);
    Postavi(r, "txtNapomena", UYu(JedanRed(z.strNapomena)));
    const Firma f = UcitajFirmu();
    Postavi(r, "txtMestoFakture", UYu(Tekst(f.pl, "MES_NAZIV")));
    Postavi(r, "txtNazivFirme", UYu(Tekst(f.pl, "Pl_Naziv")));
    Postavi(r, "txtFirma", UYu(Tekst(f.pl, "Pl_Naziv")));
    Postavi(r, "txtMaticniBroj", Tekst(f.pl, "Pl_Maticni_Broj"));
    Postavi(r, "txtAdresaFirme", AdresaFirme(f));
    Postavi(r, "txtRegistarskiBroj", Tekst(f.pl, "Pl_Registarski_Broj"));
    Postavi(r, "txtSifraDelatnosti", Tekst(f.pl, "Pl_Sifra_Delatnosti"));
    Postavi(r, "txtPIB", Tekst(f.pl, "Pl_PIB"));
    Postavi(r, "txtPDV", Tekst(f.pl, "Pl_PDV_Broj"));
    Postavi(r, "txtTelefonFirme", f.telefoni);
    Postavi(r, "txtTR", z.strTrBroj + s(", ") + UYu(z.strBanka));
    Prikazi(r, "secDOO", !modStampa::strPodnozjeFirme.isEmpty());
    Postavi(r, "txtDOO", modStampa::strPodnozjeFirme);
    Predaj(izgledAvansa::norvo::Slozi(r, linije, izgledAvansa::IzSesije()), true);
    return true;
}

bool tip4(const clsZirAvansniRob& z, const Ulaz& u) {
    // An advance without lines is not printed, and no message is shown.
    if (!u.stavke.IsOpen() || u.stavke.RecordCount() == 0) return false;
    const Kupac k = UcitajKupca(z.lngPlId, z.lngFlId, false);
    const RecordSet linije = robniAvansi::LinijeStampe(u.stavke, Varijanta::Tip4);
    report::Izvestaj r = izgledAvansa::tip4::napravi(report::StopeIzTabele(linije));
    Prikazi(r, "txtDOO", !modStampa::strPodnozjeFirme.isEmpty());
    Postavi(r, "txtDOO", modStampa::strPodnozjeFirme);
    Postavi(r, "lblRacun", s("AVANSNI RA^UN br. ") + z.strBrdok);
    Postavi(r, "txtDatum", datumStampaAvansnogRacuna(z.datDatum));
    Postavi(r, "txtNaziv", k.naziv);
    Postavi(r, "txtMesto", k.mesto);
    Postavi(r, "txtAdresa", k.adresa);
    Postavi(r, "txtPIB", k.id);
    Postavi(r, "txtSlovima", IznosSlovima(z.dblVrednost, s("dinara"), s("para")));
    napomenaIUplate(r, z, u, false);
    const Firma f = UcitajFirmu();
    UpisiFirmu(r, f, QString());
    Postavi(r, "txtMestoIzdavanja", UYu(Tekst(f.pl, "MES_NAZIV")));
    Postavi(r, "txtFirma2", UYu(Tekst(f.pl, "Pl_Naziv")));
    // "BRENVIK" prints the account chosen on the advance. Other layout values that reach this
    // routine print the firm's first account and, when there is one, its second; the advance's own
    // account is then not used.
    if (sesija().strTipIR.toUpper() == QLatin1String("BRENVIK")) {
        Postavi(r, "txtTR", z.strTrBroj + s(", ") + UYu(z.strBanka));
    } else {
        clsTekuciRacun tr;
        tr.Izlistaj(f.plId, 0);
        if (tr.rsLista.IsOpen() && tr.rsLista.RecordCount() > 0) {
            tr.rsLista.MoveFirst();
            Postavi(r, "txtTR",
                    Tekst(tr.rsLista, "Tr_Broj") + s(" ") + UYu(Tekst(tr.rsLista, "Banka")));
            tr.rsLista.MoveNext();
            // With a single account the step above ends the list and txtTR2 is left untouched.
            if (!tr.rsLista.Eof())
                Postavi(r, "txtTR2",
                        Tekst(tr.rsLista, "Tr_Broj") + s(", ") + UYu(Tekst(tr.rsLista, "Banka")));
        }
    }
    // The answer is kept as stored.
    const bool punovazan =
        modOpsti::PrikaziPoruku(3, 3, s("[tampa"),
                                s("Predra~un je punova`an bez pe~ata i potpisa ?")) ==
        modOpsti::IzlazDa;
    // Any answer other than yes hides both the validity statement and the responsible person's
    // field.
    Prikazi(r, "txtRacunJePunovazan", punovazan);
    Prikazi(r, "txtOdgovornoLice", punovazan);
    Predaj(izgledAvansa::tip4::Slozi(r, linije, izgledAvansa::IzSesije()), true);
    return true;
}

bool kolmar(Varijanta v, const clsZirAvansniRob& z, const Ulaz& u) {
    // Both Kolmar variants print for legal buyers only, so the buyer is read below with 0 for the
    // person.
    if (z.lngPlId == -1) return false;
    const RecordSet linije = robniAvansi::LinijeStampe(u.stavke, v);
    report::Izvestaj r = izgledAvansa::kolmar::napravi(report::StopeIzTabele(linije));
    const Kupac k = UcitajKupca(z.lngPlId, 0, false);
    Postavi(r, "txtBroj", z.strBrdok);
    Postavi(r, "txtDatum", datumStampaAvansnogRacuna(z.datDatum));
    Postavi(r, "txtPlNaziv", k.naziv);
    Postavi(r, "txtMesto", k.mesto);
    Postavi(r, "txtAdresa", k.adresa);
    Postavi(r, "txtPIBKupca", k.id);
    Postavi(r, "txtTelefoniKupca", s("Tel: ") + k.telefoni);
    Postavi(r, "txtNapomena", JedanRed(z.strNapomena));
    const Firma f = UcitajFirmu();
    Postavi(r, "txtNaziv", UYu(Tekst(f.pl, "Pl_Naziv")));
    Postavi(r, "txtMaticniBroj", Tekst(f.pl, "Pl_Maticni_Broj"));
    Postavi(r, "txtEmail", s("E-mail: ") + Adresa(Tekst(f.pl, "Pl_EMail")));
    Postavi(r, "txtRegistarskiBroj", Tekst(f.pl, "Pl_Registarski_Broj"));
    Postavi(r, "txtSifraDelatnosti", Tekst(f.pl, "Pl_Sifra_Delatnosti"));
    Postavi(r, "txtPIB", Tekst(f.pl, "Pl_PIB"));
    Postavi(r, "txtMestoRacuna", UYu(Tekst(f.pl, "MES_NAZIV")));
    Postavi(r, "txtPDVbroj", UYu(Tekst(f.pl, "Pl_PDV_Broj")));
    Postavi(r, "txtTR", z.strTrBroj + s(", ") + z.strBanka);
    // With no business unit the firm's own place and address are printed. With exactly one, the
    // unit's name is added beside the firm's address. With two or more, none of these fields is
    // written. KolmarBezJedinica skips the whole step.
    if (v == Varijanta::Kolmar) {
        clsPravnaLica_BUS pl;
        pl.IzlistajPoslovneJedinice(f.plId);
        const int n = pl.rsPJLista.IsOpen() ? pl.rsPJLista.RecordCount() : 0;
        if (n == 0) {
            Postavi(r, "txtMestoFirme", UYu(Tekst(f.pl, "MES_NAZIV")));
            Postavi(r, "txtAdresaFirme", UYu(Tekst(f.pl, "Pl_Adresa")));
            Postavi(r, "txtPjNaziv", QString());
        } else if (n == 1) {
            pl.rsPJLista.MoveFirst();
            // Replaces the firm's place written to the same field above.
            Postavi(r, "txtMestoRacuna", UYu(Tekst(pl.rsPJLista, "MES_NAZIV")));
            Postavi(r, "txtAdresaFirme", UYu(Tekst(f.pl, "Pl_Adresa")));
            Postavi(r, "txtPjNaziv", UYu(Tekst(pl.rsPJLista, "Pj_Naziv")));
        }
    }
    Predaj(izgledAvansa::kolmar::Slozi(r, linije, izgledAvansa::IzSesije()), true);
    return true;
}

bool pdv(const clsZirAvansniRob& z, const Ulaz& u) {
    const RecordSet linije = robniAvansi::LinijeStampe(u.stavke, Varijanta::DomaciPDV);
    // Asked before the report is built; the answer only reaches Predaj at the end, where the other
    // routines pass true.
    const bool pregled = PitajZaPregled();
    report::Izvestaj r = izgledAvansa::pdv::napravi(report::StopeIzTabele(linije));
    const Firma f = UcitajFirmu();
    Postavi(r, "txtKomitentAdresa", AdresaFirme(f) + s(", ") + UYu(Tekst(f.pl, "Drz_NAZIV")));
    const auto [pre, posle] = robniAvansi::PodeliEmail(Tekst(f.pl, "Pl_EMail"));
    Postavi(r, "lblKomitentEmail", s("E-mail:") + pre);
    Postavi(r, "txtKomitentEmail", posle);
    FirmaKomitent(r, f);
    Postavi(r, "txtTekuci", z.strTrBroj);
    Postavi(r, "txtBanka", UYu(z.strBanka));
    napomenaAvansa(r, z, false);  // this layout has no payment summary
    clsPravnaLica_BUS pl;
    // The buyer comes from the register row's Pl_Id, not from the header. When that id is not
    // positive or is not found, the buyer's fields are left as the layout has them.
    if (u.plIdReda > 0 && pl.Vidi(u.plIdReda) && pl.rsJedno.RecordCount() > 0) {
        const QString pib = Tekst(pl.rsJedno, "Pl_PIB");
        Postavi(r, "txtPIB", pib.isEmpty() ? QString() : s("PIB:") + pib);
        Postavi(r, "txtNaziv", UYu(Tekst(pl.rsJedno, "Pl_Naziv")));
        Postavi(r, "txtAdresa", UYu(Tekst(pl.rsJedno, "Pl_Adresa")));
        Postavi(r, "txtMesto", UYu(Tekst(pl.rsJedno, "MES_NAZIV")));
    }
    Postavi(r, "txtBrDok", z.strBrdok);
    Postavi(r, "txtDatum", datumStampaAvansnogRacuna(z.datDatum));
    Predaj(izgledAvansa::pdv::Slozi(r, linije, izgledAvansa::IzSesije()), pregled);
    return true;
}

}  // namespace

// Returns true only when a routine has handed its report over. Standard exceptions from loading,
// filling or layout are reported here and become false, so they do not reach the register.
bool Stampaj(Varijanta v, const Ulaz& u) {
    // Declared outside the try block so that the handler can still name the document's number.
    clsZirAvansniRob z;
    try {
        if (!z.PostaviSvojstva(u.ziaId)) Neuspeh("Avansni ra~un");
        // Goes before the buyer check because this variant does not use the header's buyer ids.
        if (v == Varijanta::DomaciPDV) return pdv(z, u);
        if (z.lngPlId == -1 && z.lngFlId == -1) return false;
        if (dorazoPorodica(v)) return dorazo(v, z, u);
        if (v == Varijanta::Tip3) return tip3(z, u);
        if (v == Varijanta::Tip4) return tip4(z, u);
        return kolmar(v, z, u);
    } catch (const std::exception& e) {
        PrijaviNeuspeh(z.strBrdok, e);
        return false;
    }
}

}  // namespace stampaAvansa

void F_Ir_Avansi_Lista::StampajAvansniRacun() {
    const auto v = robniAvansi::VarijantaStampe(sesija().strTipIR);
    // A layout value without a variant, or no current row, ends the command silently.
    if (!v || tekuciRed() < 0) return;
    if (*v == robniAvansi::Varijanta::DomaciPDV) {
        // Only a domestic buyer's advance.
        clsZirAvansniRob z;
        // This header is read only for the foreign-buyer flag; Stampaj loads its own.
        if (!z.PostaviSvojstva(tekuciId()) || z.blnIno) return;
    }
    stampaAvansa::Ulaz u;
    u.ziaId = tekuciId();
    u.plIdReda = int(modStandardneFunkcije::DajBrojPolja(vrednost(QStringLiteral("Pl_Id"))));
    u.stavke = rsS();
    u.uplate = robniAvansi::UplateAvansa(u.ziaId);
    stampaAvansa::Stampaj(*v, u);
    // Runs whether or not anything was printed, since the result of Stampaj is not examined.
    if (*v == robniAvansi::Varijanta::DomaciPDV) PrikaziStavke();
}

}  // namespace zorel
