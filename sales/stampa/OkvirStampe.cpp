/*
 * Reads the firm, the buyer, the responsible person and business units through the business
 * classes and puts them as text into the named objects of a report layout. Loading and writing are
 * separate steps: UcitajFirmu and UcitajKupca fill plain structs, which UpisiFirmu, FirmaKomitent
 * and UpisiKupca then write. A required record that cannot be read ends in Neuspeh, while a
 * missing business unit or person id gives an empty text or no value. The firm's own record is
 * shared through clsKomitent::deljeni(), and the functions that read it move it to its first row.
 */
#include "sales/stampa/OkvirStampe.h"

#include "core/firme/clsKomitent.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "masterdata/artikli/clsSerijskiBrojevi.h"
#include "masterdata/kontakti/clsTekuciRacun.h"
#include "masterdata/osobe/clsFizickaLica_BUS.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"
#include "sales/izlazne/clsZir.h"
#include "ui/dijalozi/Izbori.h"
#include "ui/report/Izvestaj.h"
#include "ui/report/modStampa.h"

#include "data/Tekst.h"

namespace zorel::stampaIR {

QString Adresa(QString t) { return t.replace(u'@', QChar(170)); }

void PrijaviNeuspeh(const QString& brojRacuna, const std::exception& e) {
    // e.what() is decoded as UTF-8, so an exception that ends a print has to carry its text in
    // that encoding.
    modOpsti::PrikaziGresku(s("Izlazni ra~un"),
                            s("Ra~un br. ") + brojRacuna + s(" nije od{tampan."),
                            QString::fromUtf8(e.what()));
}

int DveOpcije(const QString& prva, const QString& druga) {
    izbori::Opcije& o = izbori::opcije();
    o.lngBrojOpcija = 2;
    o.strNaziv1 = prva;
    o.strNaziv2 = druga;
    // The options are reached by reference and not created here, so the names this dialog does not
    // use are cleared; a text set for another dialog would otherwise stay in them.
    o.strNaziv3 = o.strNaziv4 = o.strNaziv5 = QString();
    // Zeroed before the dialog opens, so that closing it without a choice returns 0 and not an
    // earlier answer.
    o.lngOpcija = 0;
    izbori::Prikazi(o);
    return o.lngOpcija;
}

Firma UcitajFirmu() {
    Firma f;
    f.pl = modStampa::PravnoLiceFirme();
    // Checked before any field is read: everything below needs the legal person's row and its id.
    if (!f.pl.IsOpen() || f.pl.RecordCount() == 0) Neuspeh("Pravno lice firme");
    f.plId = int(Broj(f.pl, "Pl_Id"));
    f.telefoni = clsPravnaLica_BUS().DajTelefoneKaoString(f.plId, 0, 0);
    // Municipality and town come from the shared firm record as it stands. It is not loaded here,
    // so when it is closed or empty both texts stay empty and the print goes on.
    RecordSet& k = clsKomitent::deljeni().rsJedno;
    if (k.IsOpen() && k.RecordCount() > 0) {
        k.MoveFirst();
        f.opstina = Tekst(k, "Ops_NAZIV");
        f.mesto = Tekst(k, "MES_NAZIV");
    }
    return f;
}

bool FirmaUPDV() {
    clsKomitent& firma = clsKomitent::deljeni();
    RecordSet& k = firma.rsJedno;
    // A firm record not loaded yet is loaded; without one the firm is not in VAT.
    if (!k.IsOpen() || k.RecordCount() == 0) firma.Vidi(sesija().lngKomId);
    if (!k.IsOpen() || k.RecordCount() == 0) return false;
    k.MoveFirst();
    const int i = k.indeksPolja(s("Pl_PDV"));
    // A negative index means the row has no such column; the test comes first so that value() is
    // not asked for it.
    return i < 0 || modStandardneFunkcije::DajLogickoPolja(k.value(i));
}

void FirmaKomitent(report::Izvestaj& r, const Firma& f) {
    Postavi(r, "txtKomitentMaticniBroj", UYu(Tekst(f.pl, "Pl_Maticni_Broj")));
    Postavi(r, "txtKomitentPIB", UYu(Tekst(f.pl, "Pl_PIB")));
    Postavi(r, "txtKomitentRegistarskiBroj", UYu(Tekst(f.pl, "Pl_Registarski_Broj")));
    Postavi(r, "txtKomitentSifraDelatnosti", UYu(Tekst(f.pl, "Pl_Sifra_Delatnosti")));
    Postavi(r, "txtKomitentTelefoni", f.telefoni);
    Postavi(r, "txtFirmaZaPotpis", s("Za ") + UYu(Tekst(f.pl, "Pl_Naziv")));
}

void RacuniFirme(int plId, int najvise, const std::function<void(const RecordSet&, int)>& upisi) {
    clsTekuciRacun tr;
    tr.Izlistaj(plId, 0);
    RecordSet& rac = tr.rsLista;
    if (!rac.IsOpen()) Neuspeh("Teku}i ra~uni firme");
    rac.MoveFirst();
    // upisi gets the list itself, standing on the account's row, and i as its place. With najvise
    // 2 and three accounts it is called for places 0 and 1; with one account, once.
    for (int i = 0; i < najvise && !rac.Eof(); ++i, rac.MoveNext()) upisi(rac, i);
}

QString AdresaFirme(const Firma& f) { return okvirStampe::AdresaPravnogLica(f.pl); }

void UpisiNapomenu(report::Izvestaj& r, const QString& napomena) {
    const bool ima = !napomena.isEmpty();
    Prikazi(r, "lblNapomena", ima);
    Prikazi(r, "txtNapomena", ima);
    Postavi(r, "txtNapomena", ima ? UYu(JedanRed(napomena)) : s(" "));
}

void UpisiFirmu(report::Izvestaj& r, const Firma& f, const QString& sufiks) {
    const QString mesto = UYu(Tekst(f.pl, "MES_NAZIV"));
    const QString naziv = UYu(Tekst(f.pl, "Pl_Naziv"));
    // Each layout family has its own part of the firm's block.
    const auto postavi = [&](const char* ime, const QString& tekst) {
        // The suffix is joined to the object's name, so "txtMaticniBroj" with sufiks "1" looks for
        // "txtMaticniBroj1". An object the layout does not have is skipped, which lets one routine
        // serve layouts with different parts.
        if (report::Objekat* o = r.objekatAkoPostoji(s(ime) + sufiks)) o->tekst = tekst;
    };
    PostaviAkoPostoji(r, "txtMestoRacuna", mesto);
    PostaviAkoPostoji(r, "txtNazivMaticneFirme", naziv);
    PostaviAkoPostoji(r, "txtFirma", naziv);
    postavi("txtMaticniBroj", Tekst(f.pl, "Pl_Maticni_Broj"));
    postavi("txtAdresaFirme", AdresaFirme(f));
    postavi("txtRegistarskiBroj", Tekst(f.pl, "Pl_Registarski_Broj"));
    postavi("txtSifraDelatnosti", Tekst(f.pl, "Pl_Sifra_Delatnosti"));
    postavi("txtPoreskiBroj", Tekst(f.pl, "Pl_PIB"));
    postavi("txtPDVBroj", Tekst(f.pl, "Pl_PDV_Broj"));
    postavi("txtTelefoni", f.telefoni);
    postavi("txtEmail", s("E-mail: ") + Adresa(Tekst(f.pl, "Pl_EMail")));
}

QString NazivFl(const RecordSet& fl) {
    // The presence of the column decides, not its content: an empty Fl_Naziv is returned as it is.
    // Without the column the name is joined, and trimming removes the blank left when surname or
    // first name is empty.
    if (fl.indeksPolja(s("Fl_Naziv")) >= 0) return Tekst(fl, "Fl_Naziv");
    return QString(Tekst(fl, "FL_PREZIME") + u' ' + Tekst(fl, "FL_IME")).trimmed();
}

Kupac UcitajKupca(int plId, int flId, bool mestoSaPostom) {
    Kupac k;
    // An id below 1 means no such buyer. With both ids below 1 the struct comes back with ima
    // false and empty texts; an id that is set but cannot be read ends the print.
    if (plId >= 1) {
        clsPravnaLica_BUS pl;
        if (!pl.Vidi(plId) || pl.rsJedno.RecordCount() == 0) Neuspeh("Kupac");
        const RecordSet& r = pl.rsJedno;
        k.ima = true;
        k.naziv = UYu(Tekst(r, "Pl_Naziv"));
        k.mesto = Tekst(r, "Mes_Postanski_Broj") + u' ' + UYu(Tekst(r, "MES_NAZIV"));
        k.adresa = UYu(Tekst(r, "Pl_Adresa"));
        k.id = s("PIB: ") + Tekst(r, "Pl_PIB");
        k.telefoni = pl.DajTelefoneKaoString(plId, 0, 0);
        k.staraSifra = Tekst(r, "Pl_Stara_Sifra");
        k.nazivMesta = UYu(Tekst(r, "MES_NAZIV"));
    }
    // Runs after the legal person and writes over the same fields, so this order is what makes the
    // natural person win. sifraFl is filled only here.
    if (flId >= 1) {
        clsFizickaLica_BUS fl;
        if (!fl.Vidi(flId) || fl.rsJedno.RecordCount() == 0) Neuspeh("Kupac");
        const RecordSet& r = fl.rsJedno;
        k.ima = true;
        k.naziv = UYu(NazivFl(r));
        k.mesto = (mestoSaPostom ? Tekst(r, "Mes_Postanski_Broj") + u' ' : QString()) +
                  UYu(Tekst(r, "MES_NAZIV"));
        k.adresa = UYu(Tekst(r, "Fl_Adresa"));
        k.id = s("JMBG: ") + Tekst(r, "Fl_JMBG");
        k.telefoni = fl.DajTelefoneKaoString(flId);
        // With both ids set this still holds the legal person's old code, which must not appear
        // beside the natural person's name.
        k.staraSifra.clear();
        k.nazivMesta = UYu(Tekst(r, "MES_NAZIV"));
        k.sifraFl = Tekst(r, "FL_Sifra");
    }
    return k;
}

void UpisiKupca(report::Izvestaj& r, const Kupac& k) {
    Postavi(r, "txtNaziv", k.naziv);
    Postavi(r, "txtMesto", k.mesto);
    Postavi(r, "txtAdresa", k.adresa);
    Postavi(r, "txtPIB", k.id);
    Postavi(r, "txtTelefonKupca", k.telefoni);
}

QString SerijskiBrojevi(int robId, int sirId, int vrstaDokumenta) {
    clsSerijskiBrojevi sb;
    if (!sb.Izlistaj(robId, vrstaDokumenta, sirId)) Neuspeh("Serijski brojevi");
    RecordSet& l = sb.rsZlista;
    if (!l.IsOpen() || l.RecordCount() == 0) return {};
    QString t = kCrLf + s("Ser.br. ");
    for (l.MoveFirst(); !l.Eof(); l.MoveNext()) {
        // Only rows with Pripada equal to 1 belong to the document line; the others are passed
        // over.
        if (int(Broj(l, "Pripada")) != 1) continue;
        // CR LF and "Ser.br. " make 10 characters, so a longer text already holds a number and
        // needs a separator: 1201 and then 1202 give "Ser.br. 1201, 1202".
        if (t.size() > 10) t += s(", ");
        t += Tekst(l, "Sb_Broj");
    }
    return t.trimmed().size() > 9 ? t : QString();
}

namespace {

// The common text behind the three public variants. jmbgUvek keeps the JMBG label even with an
// empty value. lk decides whether "Br.lk: " may appear at all, and lkUvek whether it stays when
// empty, so lkUvek has no effect while lk is false.
QString odgovorno(int flId, const QString& naslov, bool jmbgUvek, bool lk, bool lkUvek) {
    if (flId < 1) return {};
    clsFizickaLica_BUS fl;
    if (!fl.Vidi(flId) || fl.rsJedno.RecordCount() == 0) Neuspeh("Odgovorno lice");
    const RecordSet& r = fl.rsJedno;
    QString t = naslov + UYu(NazivFl(r)) + s(", ") + UYu(Tekst(r, "Fl_Adresa")) + s(", ") +
                UYu(Tekst(r, "MES_NAZIV"));
    const QString jmbg = Tekst(r, "Fl_JMBG");
    if (jmbgUvek || !jmbg.isEmpty()) t += s(", JMBG: ") + jmbg;
    if (lk && (lkUvek || !Tekst(r, "Fl_Broj_LK").isEmpty()))
        t += s(", Br.lk: ") + Tekst(r, "Fl_Broj_LK");
    const QString tel = Tekst(r, "Fl_Telefon");
    const QString mob = Tekst(r, "Fl_Mobilni");
    // One phone at most: the mobile number is used only when Fl_Telefon is empty, under the same
    // "tel. " label.
    if (!tel.isEmpty())
        t += s(", tel. ") + tel;
    else if (!mob.isEmpty())
        t += s(", tel. ") + mob;
    return t;
}

}  // namespace

QString OdgovornoLice(int flId, bool sveDelove) {
    return odgovorno(flId, s("Odgovorno lice za fakturisanje: "), sveDelove, !sveDelove, false);
}

QString OdgovornoLicePuno(int flId) {
    return odgovorno(flId, s("Odgovorno lice za fakturisanje: "), true, true, true);
}

QString OdgovornoLiceKratko(int flId) {
    return odgovorno(flId, s("Odgovorno lice: "), true, true, true);
}

std::optional<RecordSet> PoslovnaJedinica(int pjId) {
    if (pjId < 1) return std::nullopt;
    clsPravnaLica_BUS pl;
    if (!pl.VidiPoslovnuJedinicu(pjId, false)) return std::nullopt;
    // The result holds its own RecordSet, because pl ends with this function.
    return pl.rsPJJedna;
}

QString AdresaIsporuke(int pjIdKupca) { return JedinicaKupca(pjIdKupca, s("Adresa isporuke: ")); }

QString JedinicaKupca(int pjIdKupca, const QString& naslov) {
    const auto j = PoslovnaJedinica(pjIdKupca);
    // Without a unit the label is dropped too, so no heading is printed with nothing after it.
    if (!j) return {};
    return naslov + UYu(Tekst(*j, "Pj_Adresa")) + s(", ") + UYu(Tekst(*j, "MES_NAZIV")) + s(", ") +
           UYu(Tekst(*j, "Pj_Naziv"));
}

void KasaJednoPravilo(report::Izvestaj& r, clsZir& z, int zirId, double iznos, QChar slovo) {
    z.IzlistajKasse(sesija().lngKomId, 0, zirId);
    // With no rule or with several, only the label is hidden; txtKassa and txtUValuti keep what
    // they had.
    if (!z.rsKasse.IsOpen() || z.rsKasse.RecordCount() != 1) return Prikazi(r, "lblUValuti", false);
    z.rsKasse.MoveFirst();
    const double pct = Broj(z.rsKasse, "Ksk_Procenat");
    Postavi(r, "txtKassa",
            s("Za ta~nost pla}anja odobravamo dodatni rabat u iznosu od ") +
                report::formatirajBroj(pct, QString()) + s("% (isklju~ivo uz navo") + slovo +
                s("enje ta~nog poziva na broj prilikom uplate)."));
    Prikazi(r, "lblUValuti", true);
    // The percent is taken off the whole amount passed in: 10000 at 3 percent gives 10000 * 97 /
    // 100 = 9700.
    Postavi(r, "txtUValuti",
            report::formatirajBroj(iznos * (100 - pct) / 100, QStringLiteral("##,##0.00")));
}

QString SlovimaZaUplatu(double vrednost, double avansi) {
    // The subtraction comes before the conversion: a value of 1200 with 200 in advances is written
    // out as 1000.
    return modStandardneFunkcije::IznosSlovima(vrednost - avansi, s("dinara"), s("para"));
}

QString MestoJedinice(int pjIdKomitenta) {
    const auto j = PoslovnaJedinica(pjIdKomitenta);
    return j ? UYu(Tekst(*j, "MES_NAZIV")) : QString();
}

}  // namespace zorel::stampaIR
