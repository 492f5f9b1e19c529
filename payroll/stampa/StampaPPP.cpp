// The yearly PPP return of clsStampa: parts I to IV on paper and the files of parts II and III.
#include "core/Izbori.h"
#include "core/Sat.h"
#include "core/jezici/modMultiKulti.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"
#include "masterdata/kontakti/clsTelefoni.h"
#include "masterdata/osobe/clsFizickaLica_BUS.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"
#include "payroll/clsStampa.h"
#include "payroll/obracuni/clsObracunPlata_BUS.h"
#include "payroll/obracuni/clsObracunPlata_DAL.h"
#include "payroll/stampa/ObrazacStampe.h"
#include "payroll/stampa/PPP.h"
#include "payroll/stampa/PotvrdaPPP.h"
#include "payroll/stampa/rptPPP.h"
#include "ui/report/OkvirStampe.h"
#include "ui/report/PrevodIzvestaja.h"
#include "ui/report/StranicaModel.h"
#include "ui/report/modStampa.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>

namespace zorel {
namespace {

using okvirStampe::Postavi;
using okvirStampe::Tekst;
using okvirStampe::UYu;

const QString kIzvorPPP = QStringLiteral("clsStampa");
const QString kNaslovPPP = QStringLiteral("PPP");

// The year chosen in Izb_Godine from the current one; 0 when cancelled.
int godinaPPP() {
    // The dialog object is shared. The year is reset to the current one each time, and Izbor to
    // false, so that closing the dialog counts as a cancel.
    izbori::Godine& g = izbori::godine();
    g.lngGodina = Sat::danas().year();
    g.Izbor = false;
    izbori::Prikazi(g);
    return g.Izbor ? g.lngGodina : 0;
}

// The first owner's person row (Fl_JMBG, FL_PREZIME, FL_IME) when the legal person is of subkind
// 7 and has owners; an empty set otherwise.
RecordSet vlasnikPPP(const RecordSet& pl) {
    // Each step that yields nothing returns an unopened set, so callers need only IsOpen to know
    // whether there is an owner. A failed read therefore looks the same to them as a company
    // without one.
    if (int(okvirStampe::Broj(pl, "Vpr_Id")) != 7) return {};
    clsPravnaLica_BUS p;
    if (!p.IzlistajVlasnike(int(okvirStampe::Broj(pl, "Pl_Id")))) return {};
    RecordSet& v = p.rsVlasnici;
    if (!v.IsOpen() || v.RecordCount() == 0) return {};
    v.MoveFirst();
    clsFizickaLica_BUS f;
    if (!f.Vidi(int(okvirStampe::Broj(v, "Fl_Id"))) || !f.rsJedno.IsOpen() ||
        f.rsJedno.RecordCount() == 0)
        return {};
    f.rsJedno.MoveFirst();
    return f.rsJedno;
}

// A missing company ends the print, so callers can read the fields at once; the cursor is on the
// first row.
RecordSet pravnoLice() {
    RecordSet pl = modStampa::PravnoLiceFirme();
    if (!pl.IsOpen() || pl.RecordCount() == 0) okvirStampe::Neuspeh("Pravno lice firme");
    pl.MoveFirst();
    return pl;
}

// The recipients of the year into o.rsLista; false when they could not be read (reported).
bool izlistajPrimaoce(clsObracunPlata_BUS& o, ppp::Deo deo, int godina) {
    if (deo == ppp::Deo::II)
        o.IzlistajPPP2(godina);
    else
        o.IzlistajPPP3(godina);
    return o.rsLista.IsOpen();
}

// Asks for the year, builds the whole content in memory, and only then asks for the file name, so
// invalid data is reported before the user picks a place. `st` supplies the header line.
void pisiFajl(ppp::Deo deo, clsStampa& st) {
    const int godina = godinaPPP();
    if (godina == 0) return;
    clsObracunPlata_BUS o;
    // A year without recipients writes no file and says nothing; the paper version passes an empty
    // list on to RedoviPapira instead.
    if (!izlistajPrimaoce(o, deo, godina) || o.rsLista.RecordCount() == 0) return;
    QByteArray sadrzaj;
    QString greska;
    if (!ppp::SadrzajFajla(o.rsLista, deo, st.DajZaglavljeZaPPPElektornski(godina), sadrzaj,
                           greska)) {
        modOpsti::PrikaziPoruku(0, 1, kNaslovPPP, greska);
        return;
    }
    izbori::FajlaNovog& f = izbori::fajlaNovog();
    f.strIniPath = QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + s("/txt/"));
    f.strIniIme = deo == ppp::Deo::II ? s("Deo2.Txt") : s("Deo3.Txt");
    f.strNastavak = s("Txt");
    // Cleared first, so that an empty path after the dialog means it was cancelled.
    f.Path.clear();
    izbori::Prikazi(f);
    if (f.Path.isEmpty()) return;
    // QSaveFile writes to a temporary file and replaces the target only on commit. If opening,
    // writing or committing fails, a file already there keeps its old content.
    QSaveFile fajl(f.Path);
    if (!fajl.open(QIODevice::WriteOnly) || fajl.write(sadrzaj) != sadrzaj.size() ||
        !fajl.commit()) {
        modOpsti::PrikaziPoruku(0, 1, kNaslovPPP, s("Fajl nije mogu}e upisati: ") + f.Path);
        return;
    }
    modOpsti::PrikaziPoruku(1, 1, kNaslovPPP, s("Gotovo."));
}

// The shared course of parts II and III on paper; `clan` is the name of the public method, which
// Stampaj receives along with the class name.
void stampajPrimaoce(ppp::Deo deo, const char* clan) {
    okvirStampe::Stampaj(kIzvorPPP, QLatin1String(clan), [&] {
        const int godina = godinaPPP();
        if (godina == 0) return;
        clsObracunPlata_BUS o;
        if (!izlistajPrimaoce(o, deo, godina)) return;
        RecordSet redovi;
        QString greska;
        // RedoviPapira either fills `redovi` or explains the failure in `greska`; in the second
        // case nothing is printed.
        if (!ppp::RedoviPapira(o.rsLista, deo, redovi, greska)) {
            modOpsti::PrikaziPoruku(0, 1, kNaslovPPP, greska);
            return;
        }
        report::Izvestaj r = deo == ppp::Deo::II ? rptPPP::rptPPP_2() : rptPPP::rptPPP_3();
        okvirStampe::Predaj(r.slozi(redovi), true);
    });
}

}  // namespace

// Joins four fields, each closed by a semicolon: tax number, owner's JMBG, registration number,
// year. Without an owner the second field is empty but its semicolon remains, as in
// "PIB;;MB;2005;", so the later fields keep their places.
QString clsStampa::DajZaglavljeZaPPPElektornski(int lngGodina) {
    const RecordSet pl = pravnoLice();
    const RecordSet v = vlasnikPPP(pl);
    const QString jmbg = v.IsOpen() ? Tekst(v, "Fl_JMBG").trimmed() : QString();
    return UYu(Tekst(pl, "Pl_PIB")) + u';' + jmbg + u';' + UYu(Tekst(pl, "Pl_Maticni_Broj")) +
           u';' + QString::number(lngGodina) + u';';
}

void clsStampa::Odstampaj_PPP_2_Elektronski() {
    okvirStampe::Stampaj(kIzvorPPP, s("Odstampaj_PPP_2_Elektronski"),
                         [&] { pisiFajl(ppp::Deo::II, *this); });
}
// A second spelling of the name that forwards to the method above, so callers of either get the
// same file.
void clsStampa::Odstampaj_PPP_2_Elekronski() { Odstampaj_PPP_2_Elektronski(); }

void clsStampa::Odstampaj_PPP_3_Elektronski() {
    okvirStampe::Stampaj(kIzvorPPP, s("Odstampaj_PPP_3_Elektronski"),
                         [&] { pisiFajl(ppp::Deo::III, *this); });
}
void clsStampa::Odstampaj_PPP_3_Elektonski() { Odstampaj_PPP_3_Elektronski(); }

// The first page of the return: company, owner, telephone and number of recipients. The company is
// read before the year is asked for, so a missing one is reported without a needless question.
void clsStampa::Odstampaj_PPP_1() {
    okvirStampe::Stampaj(kIzvorPPP, s("Odstampaj_PPP_1"), [&] {
        const RecordSet pl = pravnoLice();
        const int godina = godinaPPP();
        if (godina == 0) return;
        report::Izvestaj r = rptPPP::rptPPP_1();
        Postavi(r, "txtGodina", QString::number(godina));
        const RecordSet v = vlasnikPPP(pl);
        const bool imaVlasnika = v.IsOpen();
        Postavi(r, "txtFirma", UYu(Tekst(pl, "Pl_Naziv")));
        Postavi(r, "txtJMBG", imaVlasnika ? Tekst(v, "Fl_JMBG").trimmed() : QString());
        Postavi(
            r, "txtPrezimeIme",
            imaVlasnika ? UYu(Tekst(v, "FL_PREZIME")) + u' ' + UYu(Tekst(v, "FL_IME")) : QString());
        Postavi(r, "txtMaticniBroj", UYu(Tekst(pl, "Pl_Maticni_Broj")));
        Postavi(r, "txtPIB", UYu(Tekst(pl, "Pl_PIB")));
        Postavi(r, "txtSediste", UYu(Tekst(pl, "MES_NAZIV")));
        Postavi(r, "txtAdresa", UYu(Tekst(pl, "Pl_Adresa")));
        clsTelefoni t;
        t.Izlistaj(int(okvirStampe::Broj(pl, "Pl_Id")), 0);
        RecordSet& tel = t.rsLista;
        if (tel.IsOpen()) {
            for (tel.MoveFirst(); !tel.Eof(); tel.MoveNext()) {
                // Only telephones marked for printing are considered, and the loop ends at the
                // first of them.
                if (int(okvirStampe::Broj(tel, "Tel_Za_Stampu")) != 1) continue;
                QString broj, pozivni;
                // Telefon splits the number into dialling code and local part, using the country's
                // code. If it cannot, both fields are left as they are and no other telephone is
                // tried.
                if (ppp::Telefon(Tekst(tel, "Tel_Broj"), Tekst(pl, "Drz_Pozivni_Broj"), broj,
                                 pozivni)) {
                    Postavi(r, "txtTelefon", broj);
                    Postavi(r, "txtTelefonPozivni", pozivni);
                }
                break;
            }
        }
        // A failed count is reported by DBAccess; the form is not printed with it.
        const int primalaca = clsObracunPlata_DAL().DajBrojPrimalacaPPP(godina);
        // Only a negative count means failure; 0 is a valid answer and is printed as such.
        if (primalaca < 0) {
            modOpsti::PrikaziPoruku(0, 1, kNaslovPPP,
                                    s("Broj primalaca nije mogu}e pro~itati. Obrazac nije "
                                      "od{tampan."));
            return;
        }
        Postavi(r, "txtBrojPrimalaca", QString::number(primalaca));
        // Runs once the fields are filled and before slozi lays the page out.
        rptPPP::Section1_Format(r);
        okvirStampe::Predaj(r.slozi(RecordSet()), true);
    });
}

void clsStampa::Odstampaj_PPP_2() { stampajPrimaoce(ppp::Deo::II, "Odstampaj_PPP_2"); }

void clsStampa::Odstampaj_PPP_3() { stampajPrimaoce(ppp::Deo::III, "Odstampaj_PPP_3"); }

// The blank form: no year is asked for, and its rows come from PrazniRedovi.
void clsStampa::Odstampaj_PPP_4() {
    okvirStampe::Stampaj(kIzvorPPP, s("Odstampaj_PPP_4"), [&] {
        report::Izvestaj r = rptPPP::rptPPP_4();
        okvirStampe::Predaj(r.slozi(ppp::PrazniRedovi()), true);
    });
}

// Prints the certificates of the individual recipients for a year. Script, year and date are asked
// for first; the lists of parts II and III and of the recipients are then combined by
// NapraviPotvrde.
void clsStampa::Odstampaj_PPP_Pojedinacni() {
    okvirStampe::Stampaj(kIzvorPPP, s("Odstampaj_PPP_Pojedinacni"), [&] {
        const bool cirilica = stampaPlata::IzaberiCirilicu();
        // The language is looked up only for Cyrillic; for Latin script it stays 0 and is not
        // used.
        const int jezik = cirilica ? modMultiKulti::DajIdJezika(s("Srpski_Cirilica")) : 0;
        const int godina = godinaPPP();
        if (godina == 0) return;
        izbori::Dana& dan = izbori::dana();
        dan.strTip = s("01");
        dan.strNaslov = s("Datum stampe.");
        izbori::Prikazi(dan);
        // Unlike the year, a missing date does not stop the print; the current day takes its
        // place.
        const QDate datum = okvirStampe::ImaDatum(dan.dtDo) ? dan.dtDo.date() : Sat::danas();

        // Each list lands in a member of the object that read it, so parts II and III, both in
        // rsLista, need separate objects to be available together.
        clsObracunPlata_BUS deo2, deo3, primaoci;
        if (!izlistajPrimaoce(deo2, ppp::Deo::II, godina) ||
            !izlistajPrimaoce(deo3, ppp::Deo::III, godina))
            return;
        const RecordSet pl = pravnoLice();
        const ppp::IsplatilacPotvrde isplatilac{
            UYu(Tekst(pl, "Pl_PIB")), UYu(Tekst(pl, "Pl_Naziv")),
            UYu(Tekst(pl, "Mes_Postanski_Broj") + u' ' + Tekst(pl, "MES_NAZIV"))};
        if (!primaoci.IzlistajPPPPrimaoce(godina)) return;
        // A group that could not be read has been reported; nothing is printed then.
        bool procitano = true;
        const RecordSet potvrde =
            ppp::NapraviPotvrde(isplatilac, primaoci.rsFL, deo2.rsLista, deo3.rsLista, cirilica,
                                [&](int opj, int grupa) {
                                    // A fresh object for each group, so one group's rows cannot be
                                    // mistaken for those of the group read before.
                                    clsObracunPlata_BUS g;
                                    g.IzlistajPPP3_Za_Pojedinacni(godina, 0, opj, grupa);
                                    // Once false, the flag stays false, whatever later groups
                                    // return. The callback cannot stop NapraviPotvrde, so the flag
                                    // is tested after it has finished.
                                    procitano = procitano && g.rsPotvrda.IsOpen();
                                    return g.rsPotvrda;
                                });
        if (!procitano) return;
        report::Izvestaj r = rptPPP::rptPPP_Pojedinacni();
        Postavi(r, "txtPoreskaGodina", s("za poslovnu ") + QString::number(godina) + s(" godinu"));
        // Day and month go in one field and the year in another: 5 March 2005 gives "5.3." and
        // "2005. godine".
        Postavi(r, "txtDan",
                QString::number(datum.day()) + u'.' + QString::number(datum.month()) + u'.');
        Postavi(r, "txtGodina", QString::number(datum.year()) + s(". godine"));
        // Follows the last Postavi, so the translation works on a report that already holds the
        // texts set above.
        if (cirilica) modMultiKulti::PrevediIzvestaj(r, jezik, false, s("Times Roman Cirilica"));
        okvirStampe::Predaj(r.slozi(potvrde), true);
    });
}

}  // namespace zorel
