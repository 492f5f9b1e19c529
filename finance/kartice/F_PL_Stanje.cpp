/*
 * Lists partner balances for a selection and opens cards, statements and reminders from the
 * current row. The selection is a base class shared with the F_PL_Stanje_Sel dialog: Show and
 * Selekcija copy it into the dialog, let the user change it and copy it back if it was confirmed.
 * Lista, the cards, the printout and the export then read those same fields, so they agree with
 * the last confirmed choice. Row commands do nothing without a current row, and a partner is
 * identified by Pl_Id or, for a natural person, Fl_Id.
 */
#include "finance/kartice/F_PL_Stanje.h"

#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/firme/clsKomitent.h"
#include "core/modMetod.h"
#include "core/modStandardneFunkcije.h"
#include "core/prijava/clsKorisnik_BUS.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "finance/kartice/ListaStanja.h"
#include "finance/kartice/StampaKartice.h"
#include "finance/kartice/rptIOS.h"
#include "finance/kartice/rptPLStanje.h"
#include "masterdata/kontakti/F_Tekuci_Racun_Izbor.h"
#include "masterdata/kontakti/clsTekuciRacun.h"
#include "masterdata/kontakti/clsTelefoni.h"
#include "masterdata/osobe/clsFizickaLica_BUS.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"
#include "ui/IzborOkvir.h"
#include "ui/forma/modRs.h"
#include "ui/izvoz/modExcel.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/StranicaModel.h"
#include "ui/report/modStampa.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <memory>
#include "data/Tekst.h"

namespace zorel {
namespace {

// Alignment follows the format: one that starts with # is an amount and goes right, while the date
// format and the empty default stay general. The four amount fields are repeated in the
// constructor's list of sums and must keep the same names.
modRs::KoloneGrida koloneKarticePLStanje() {
    const auto k = [](const char* polje, const char* naslov, int sirina, const char* format = "") {
        return modRs::KolonaGrida{
            s(polje),
            s(naslov),
            sirina,
            true,
            format[0] == '#' ? modRs::Poravnanje::Desno : modRs::Poravnanje::Opste,
            s(format)};
    };
    return {k("Sifra", "[ifra", 700),
            k("Stara_Sifra", "Pom. {ifra", 900),
            k("Naziv", "Naziv", 3000),
            k("Mes_Naziv", "Mesto", 1400),
            k("Adresa", "Adresa", 1800),
            k("Val_Oznaka", "Val", 500),
            k("Donos", "Donos", 1300, "##,##0.00"),
            k("Duguje", "Duguje", 1300, "##,##0.00"),
            k("Potrazuje", "Potra`uje", 1300, "##,##0.00"),
            k("Stanje", "Saldo", 1300, "##,##0.00"),
            k("Broj_Faktura", "Br fakt", 700),
            k("Zadnji_Datum", "Datum zadnjeg r.", 900, "dd.MM.yy")};
}

// A row holds the id of a legal or a natural person; NULL becomes 0, so the missing one fails the
// > 0 tests below.
int ceoKarticePLStanje(const QVariant& v) { return v.isNull() ? 0 : v.toInt(); }

// A card form by name, fresh, with its properties; modal or not.
void otvori(const char* ime, const std::vector<std::pair<const char*, QVariant>>& svojstva,
            bool modalno) {
    // Closing the earlier form of this name first means the new properties land on a fresh object.
    if (QWidget* stara = modMetod::OtvorenaForma(QLatin1String(ime))) stara->close();
    QObject* o = modMetod::NapraviFormu(QLatin1String(ime));
    if (!o) return modMetod::MeniNijeDefinisan();
    for (const auto& [k, v] : svojstva) o->setProperty(k, v);
    if (modalno) {
        std::unique_ptr<QObject> vlasnik(o);
        Modalno::PrikaziModalno(o);
    } else {
        // Show is called by name through the meta-object, so a form opened this way must declare
        // it invokable.
        QMetaObject::invokeMethod(o, "Show");
    }
}

// A closed or empty record gives an empty text, so the reminder can still be composed when a
// lookup finds nothing.
QString tekstKarticePLStanje(const RecordSet& rs, const char* ime) {
    return rs.IsOpen() && !rs.Eof()
               ? modStandardneFunkcije::DajTekstPolja(rs.value(QLatin1String(ime)))
               : QString();
}

}  // namespace

F_PL_Stanje::F_PL_Stanje(QWidget* parent)
    : Registar({.ime = s("F_PL_Stanje"),
                .naslov = s("Pravna lica - finansijsko stanje"),
                .kolone = koloneKarticePLStanje(),
                .filteri = {s("Sifra"), s("Stara_Sifra"), s("Naziv"), s("Mes_Naziv"), s("Adresa")},
                .bezPraznog = s("Naziv"),
                .dugmad = {s("Dodaj"), s("Izmeni"), s("Brisi"), s("Vidi"), s("Sort"),
                           s("Selekcija"), s("Filter"), s("Trazi"), s("Stampa"), s("Sum"),
                           s("Prvi"), s("Prethodni"), s("Sledeci"), s("Zadnji"), s("Kartica")}},
               parent) {
    panel2_ = findChild<QLabel*>(s("Panel2"));
    panel3_ = panelStatusa("Panel3");
    if (QAction* a = findChild<QAction*>(s("Selekcija")))
        connect(a, &QAction::triggered, this, &F_PL_Stanje::Selekcija);
    if (QAction* a = findChild<QAction*>(s("Kartica")))
        connect(a, &QAction::triggered, this, &F_PL_Stanje::Kartica);
    // These fields must exist in the list under the same names; the string is split by commas, so
    // it carries no spaces.
    postaviZbirnaPolja(s("Donos,Duguje,Potrazuje,Stanje"));
    QMenu* pl = meniNaTraci("mnuPL", "Pravna lica..");
    QMenu* izvoz = pl->addMenu(s("Izvoz podataka"));
    postaviPravo(izvoz, PravoKomande::Slobodno);
    izvoz->menuAction()->setObjectName(s("mnuIzvoz"));
    stavkaMenija(izvoz, "mnuExcel", "U Excel", [this] { UExcel(); });
    stavkaMenija(izvoz, "mnuWord", "U Word");
    stavkaMenija(
        pl, "mnuStampa", "Stampa", [this] { Stampaj(); }, PravoKomande::Stampa);
    stavkaMenija(
        pl, "mnuIzlaz1", "Izlaz", [this] { close(); }, PravoKomande::Slobodno);
    QMenu* izv = meniNaTraci("mnuIzvestaji", "Izvestaji..", PravoKomande::Vidi);
    stavkaMenija(izv, "mnuKartica", "Finansijska kartica partnera",
                 [this] { FinansijskaKartica(); });
    stavkaMenija(izv, "mnuIOS", "IOS", [this] { IOS(); });
    stavkaMenija(izv, "mnuOpomena", "Stampa opomene pred utuzenje", [this] { Opomena(); });
    izlazNaTraci();
}

// The first call opens the selection before the register, with the current year as the period: in
// 2025 it offers 01.01.2025 to 31.12.2025. Later calls go straight to the base.
void F_PL_Stanje::Show() {
    if (!otvoren_) {
        otvoren_ = true;
        const int g = Sat::danas().year();
        lngGodina = g;
        dtOd = QDateTime(QDate(g, 1, 1), QTime(0, 0));
        dtDo = QDateTime(QDate(g, 12, 31), QTime(0, 0));
        // The numbers are positions in the dialog's option rows: partner 0 is "Da", while 2 is
        // "Sve" for both closed and linked.
        bytPartner = 0;
        bytZatvoreno = 2;
        bytPovezano = 2;
        F_PL_Stanje_Sel sel(this);
        // The cast copies just the selection part; the rest of both objects are Qt widgets, which
        // can't be copied.
        static_cast<SelekcijaStanja&>(sel) = *this;
        sel.Ucitaj();
        Modalno::PrikaziModalno(&sel);
        // A cancelled selection, or one without a side, closes the register before it is shown.
        // deleteLater postpones destruction to the event loop, so returning from this method is
        // still valid.
        if (!sel.blnOsveziti || sel.strTip.isEmpty()) {
            close();
            deleteLater();
            return;
        }
        static_cast<SelekcijaStanja&>(*this) = sel;
    }
    Registar::Show();
}

void F_PL_Stanje::Selekcija() {
    F_PL_Stanje_Sel sel(this);
    static_cast<SelekcijaStanja&>(sel) = *this;
    sel.Ucitaj();
    Modalno::PrikaziModalno(&sel);
    // On cancel the register keeps its selection and rows, because the dialog worked on its own
    // copy.
    if (!sel.blnOsveziti || sel.strTip.isEmpty()) return;
    static_cast<SelekcijaStanja&>(*this) = sel;
    Ucitaj();
}

// Runs the query with the current selection and then labels the panels from the same fields, so
// the captions describe the rows just fetched.
RecordSet F_PL_Stanje::Lista() {
    RecordSet z = ListaStanja::Napravi(cls_, {*this, bytZatvoreno, blnPrikazatiTelefone});
    if (panel2_) panel2_->setText(ListaStanja::VrstaListe(strTip, bytDomaci));
    if (const QString r = ListaStanja::Razdoblje(dtOd, dtDo); panel3_ && !r.isEmpty())
        panel3_->setText(r);
    return z;
}

void F_PL_Stanje::Dodaj() { IzborOkvir::prikaziKarticu(s("F_PL_Det"), "Pl_Id", 2, 0); }

void F_PL_Stanje::Izmeni() {
    if (tekuciRed() < 0) return;
    IzborOkvir::prikaziKarticu(s("F_PL_Det"), "Pl_Id", 1, ceoKarticePLStanje(vrednost(s("Pl_Id"))));
}

// Pl_Id takes precedence; the natural person's record opens when Pl_Id is missing, and a row with
// neither opens nothing.
void F_PL_Stanje::Vidi() {
    if (tekuciRed() < 0) return;
    if (const int pl = ceoKarticePLStanje(vrednost(s("Pl_Id"))); pl > 0)
        IzborOkvir::prikaziKarticu(s("F_PL_Det"), "Pl_Id", 0, pl);
    else if (const int fl = ceoKarticePLStanje(vrednost(s("Fl_Id"))); fl > 0)
        IzborOkvir::prikaziKarticu(s("F_FL_Det"), "Fl_Id", 0, fl);
}

void F_PL_Stanje::Kartica() {
    if (tekuciRed() < 0) return;
    const QString naziv = vrednost(s("Naziv")).toString();
    const QVariant pl = ceoKarticePLStanje(vrednost(s("Pl_Id"))),
                   fl = ceoKarticePLStanje(vrednost(s("Fl_Id")));
    // Position 1 is "Inostrani" in the selection, so foreign partners get the foreign currency
    // card. That card takes a year instead of a period: an end of 31.12.2024 gives 2024, no end
    // gives 0. The dinar card gets the exact period and opens modally.
    if (bytDomaci == 1)
        otvori("F_PL_Devizna_Kartica",
               {{"lngPlId", pl},
                {"lngFlId", fl},
                {"strPlNaziv", naziv},
                {"strFlNaziv", naziv},
                {"strTip", strTip},
                {"lngGodina", dtDo.isValid() ? dtDo.date().year() : 0}},
               false);
    else
        otvori("F_PL_Kartica",
               {{"lngPlId", pl},
                {"lngFlId", fl},
                {"strPlNaziv", naziv},
                {"strFlNaziv", naziv},
                {"blnPredracuni", blnPredracuni},
                {"strTip", strTip},
                {"dtOd", dtOd},
                {"dtDo", dtDo}},
               true);
}

// Side and period are left out, so the card keeps its own values for them; Kartica passes both.
void F_PL_Stanje::FinansijskaKartica() {
    if (tekuciRed() < 0) return;
    const int pl = ceoKarticePLStanje(vrednost(s("Pl_Id"))),
              fl = ceoKarticePLStanje(vrednost(s("Fl_Id")));
    const QString naziv = vrednost(s("Naziv")).toString();
    otvori("F_PL_Kartica",
           {{"blnPredracuni", blnPredracuni},
            {"lngPlId", pl},
            {"lngFlId", fl},
            {"strPlNaziv", pl > 0 ? naziv : QString()},
            {"strFlNaziv", fl > 0 ? naziv : QString()}},
           false);
}

void F_PL_Stanje::IOS() {
    if (tekuciRed() < 0) return;
    const int pl = ceoKarticePLStanje(vrednost(s("Pl_Id")));
    // The statement is opened by Pl_Id alone, so rows of natural persons are left out.
    if (pl == 0) return;
    otvori("F_PL_IOS", {{"lngPlId", pl}, {"strPlNaziv", vrednost(s("Naziv"))}}, false);
}

// The reminder before a lawsuit for the current row, with its balance, positive or negative.
void F_PL_Stanje::Opomena() {
    if (tekuciRed() < 0) return;
    // This activity uses a shorter reminder: the bank account, telephone and clerk aren't looked
    // up, and their texts further down are skipped.
    const bool brem = sesija().strVrstaDelatnosti == QLatin1String("BREM");
    const auto yu = [](const QString& t) { return StampaKartice::uYu(t); };
    clsKomitent& k = clsKomitent::deljeni();
    // Loads the firm's own record into the shared object. Its Pl_Id leads to the firm's place,
    // accounts and telephones, and its name is read again near the end, so the object mustn't be
    // reloaded in between.
    k.Vidi(sesija().lngKomId);
    const int firmaPl =
        k.rsJedno.IsOpen() && !k.rsJedno.Eof() ? k.rsJedno.value(s("Pl_Id")).toInt() : 0;
    clsPravnaLica_BUS pravna;
    pravna.Vidi(firmaPl);
    const QString mestoFirme = tekstKarticePLStanje(pravna.rsJedno, "MES_NAZIV");

    rptIOS_Opomena::Tekstovi t;
    QString racun, telefon, fakturista;
    if (!brem) {
        clsTekuciRacun tr;
        tr.Izlistaj(firmaPl, 0);
        // One account is used directly, several make the user choose, and none leaves the number
        // empty.
        const int n = tr.rsLista.IsOpen() ? tr.rsLista.RecordCount() : 0;
        if (n == 1) {
            tr.rsLista.MoveFirst();
            racun = tekstKarticePLStanje(tr.rsLista, "Tr_Broj");
        } else if (n > 1) {
            racun = F_Tekuci_Racun_Izbor::Izaberi({.Pl_Id = firmaPl}).Tr_Broj;
        }
        clsTelefoni tel;
        tel.Izlistaj(firmaPl, 0);
        if (tel.rsLista.IsOpen() && tel.rsLista.RecordCount() > 0) {
            // The list may hold several numbers; the first is printed.
            tel.rsLista.MoveFirst();
            telefon = tekstKarticePLStanje(tel.rsLista, "Tel_Broj");
        }
        clsKorisnik_BUS kor;
        kor.Vidi(sesija().lngKorId);
        fakturista = tekstKarticePLStanje(kor.rsJedan, "Kor_Prezime") + s(" ") +
                     tekstKarticePLStanje(kor.rsJedan, "Kor_Ime");
    }
    report::Izvestaj r = rptIOS_Opomena::napravi(t);
    // Fills a report object by name; a name the layout doesn't have is skipped, so a misspelt one
    // shows up just as a text that never changes.
    const auto upisi = [&](const char* ime, const QString& v) {
        if (report::Objekat* o = r.objekat(QLatin1String(ime))) o->tekst = v;
    };
    const QString danas = Sat::danas().toString(s("dd.MM.yyyy"));
    const QString naDan = dtDo.isValid() ? dtDo.toString(s("dd.MM.yyyy")) : QString();
    // The short form prints the closing day on its own, such as "31.12.2024.g."; the other form
    // hides the object because the day is part of its sentence about the balance.
    if (brem) {
        upisi("txtDo", naDan + s(".g."));
    } else if (report::Objekat* o = r.objekat(s("txtDo"))) {
        o->vidljiv = false;
    }
    // Place and today's date, for example "Novi Sad, 05.03.2025".
    upisi("txtMesto", yu(mestoFirme) + s(", ") + danas);
    const int pl = ceoKarticePLStanje(vrednost(s("Pl_Id"))),
              fl = ceoKarticePLStanje(vrednost(s("Fl_Id")));
    // Both branches fill the same four objects, so the layout doesn't depend on the kind of
    // partner. A natural person is printed surname first.
    if (pl > 0) {
        clsPravnaLica_BUS p;
        p.Vidi(pl);
        upisi("txtKupac", s("Kupac: ") + yu(tekstKarticePLStanje(p.rsJedno, "Pl_Sifra")));
        upisi("txtPLNaziv", yu(tekstKarticePLStanje(p.rsJedno, "Pl_Naziv")));
        upisi("txtPlAdresa", yu(tekstKarticePLStanje(p.rsJedno, "Pl_Adresa")));
        upisi("txtPlMesto", yu(tekstKarticePLStanje(p.rsJedno, "Mes_Postanski_Broj") + s(" ") +
                               tekstKarticePLStanje(p.rsJedno, "MES_NAZIV")));
    } else if (fl > 0) {
        clsFizickaLica_BUS f;
        f.Vidi(fl);
        upisi("txtKupac", s("Kupac: ") + yu(tekstKarticePLStanje(f.rsJedno, "FL_Sifra")));
        upisi("txtPLNaziv", yu(tekstKarticePLStanje(f.rsJedno, "FL_PREZIME") + s(" ") +
                               tekstKarticePLStanje(f.rsJedno, "FL_IME")));
        upisi("txtPlAdresa", yu(tekstKarticePLStanje(f.rsJedno, "Fl_Adresa")));
        upisi("txtPlMesto", yu(tekstKarticePLStanje(f.rsJedno, "Mes_Postanski_Broj") + s(" ") +
                               tekstKarticePLStanje(f.rsJedno, "MES_NAZIV")));
    }
    // These sentences are already typed with the { } ~ characters and go in as they are; names
    // from the records pass through yu first.
    if (!brem) {
        upisi("txtPremaStanju",
              s("Prema stanju u na{oj knjigovodstvenoj evidenciji na dan ") + naDan + s(".g."));
        upisi("txtTekuciRacun",
              s("Molimo Vas da dug izmirite u roku od 3 dana, na teku}i ra~un ") + racun);
        upisi("txtTlefon", s("Ukoliko ste navedeni iznos izmirili, molimo Vas da nam prezentirate "
                             "dokument koji to dokazuje ili kontaktom na tel. ") +
                               telefon);
        upisi("txtZaFirmu", yu(tekstKarticePLStanje(k.rsJedno, "Pl_Naziv")));
        upisi("txtFakturista", yu(fakturista));
    }
    upisi("txtSaldoUKorist",
          modRs::Formatiraj(vrednost(s("Stanje")), s("##,##0.00")) + s(" dinara."));
    r.strana.orijentacija = report::Orijentacija::Uspravno;
    Izv_Opsti::PrikaziIzvestaj(rptIOS_Opomena::Slozi(r), modStampa::TrenutniStampac());
    // Stays last, since the texts above are taken from the row that was current on entry.
    Prvi();
}

void F_PL_Stanje::Stampaj() {
    if (brojRedova() == 0) return;
    rptPLStanje::Tekstovi t;
    // An unrecognised side is titled as both. With "kupci" and bytPLFL 1 the title becomes "Kupci
    // - fizi~ka lica"; value 2, everyone, adds nothing.
    t.tip = strTip == QLatin1String("dobavljaci") ? s("Dobavlja~i")
            : strTip == QLatin1String("kupci")    ? s("Kupci")
                                                  : s("I kupci i dobavlja~i");
    if (bytPLFL == 0) t.tip += s(" - pravna lica");
    if (bytPLFL == 1) t.tip += s(" - fizi~ka lica");
    const QString f = s("dd.MM.yyyy");
    // Either end of the period may be open: a start of 01.01.2025 without an end prints "Za
    // razdoblje od: 01.01.2025", and with neither the line stays empty.
    if (dtOd.isValid() && dtDo.isValid())
        t.interval = s("Za razdoblje od: ") + dtOd.toString(f) + s(" - ") + dtDo.toString(f);
    else if (dtOd.isValid())
        t.interval = s("Za razdoblje od: ") + dtOd.toString(f);
    else if (dtDo.isValid())
        t.interval = s("Za razdoblje do: ") + dtDo.toString(f);
    if (blnPredracuni) t.predracuni = s("(sa predra~unima)");
    t.status = modFont::WinUYu(strStatus);
    t.statusRacuna = modFont::WinUYu(strStatusIR);
    // The rows come from the grid instead of a new query, so the paper matches what the user has
    // on screen.
    Izv_Opsti::PrikaziIzvestaj(rptPLStanje::Slozi(modRs::PrikazaniRedovi(grid()), t),
                               modStampa::TrenutniStampac());
    Prvi();
}

void F_PL_Stanje::UExcel() {
    const QString naslov = strTip == QLatin1String("kupci") ? s("Stanje kupaca")
                           : strTip == QLatin1String("dobavljaci")
                               ? modFont::WinUUnicode(QStringLiteral("Stanje dobavljača"))
                               : s("Stanje poslovnih partnera");
    modExcel::IzveziListu(grid(), naslov);
}

}  // namespace zorel
