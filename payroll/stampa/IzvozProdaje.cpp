// The sales exports of clsStampa for outside firms: the IMS buyers, goods and turnover (fields
// each followed by "|") and the fixed-width turnover of the Dadezari producer's goods. One
// procedure: the period, the file proposed in the folder "txt" of the program, the rows of
// clsSir, the lines in code page 1250 ended by CR LF, the file written whole and replaced.
#include "core/Cp1250.h"
#include "core/FiksniZapis.h"
#include "core/Izbori.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"
#include "payroll/clsStampa.h"
#include "sales/izlazne/clsSir.h"
#include "ui/report/Izvestaj.h"
#include "ui/report/OkvirStampe.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>

namespace zorel {
namespace {

const QString kDadezari = QStringLiteral("Dadezari");

QString tekstIzvoza(const RecordSet& rs, const char* polje) {
    return okvirStampe::Tekst(rs, polje).trimmed();
}
QString brojIzvoza(const RecordSet& rs, const char* polje) {
    return report::formatirajBroj(okvirStampe::Broj(rs, polje), QString());
}

// The fields of a row by their places (looked up once for the rows of one list).
class Kolone {
  public:
    // The order of the names is the order of the indexes in u(), so i[0] in a line function is the
    // first name of its list. Insert a name in the middle and the indexes after it shift.
    Kolone(std::initializer_list<const char*> imena) : mesta_(uImena(imena)) {}
    const std::vector<int>& u(const RecordSet& rs) { return mesta_.u(rs); }

  private:
    static std::vector<QString> uImena(std::initializer_list<const char*> imena) {
        std::vector<QString> v;
        for (const char* i : imena) v.push_back(QLatin1String(i));
        return v;
    }
    MestaPolja mesta_;
};

// A place below 0 stands for a column the list does not have. It reads as empty text here and as 0
// in brojNa, so the field is still written and those after it keep their position.
QString tekstNa(const RecordSet& r, int i) {
    return i < 0 ? QString() : modStandardneFunkcije::DajTekstPolja(r.value(i)).trimmed();
}
double brojNa(const RecordSet& r, int i) { return i < 0 ? 0 : r.value(i).toDouble(); }
QString iznosNa(const RecordSet& r, int i) {
    return report::formatirajBroj(brojNa(r, i), s("##,##0.00"));
}

// The fields each followed by "|", in the code page.
QByteArray poljaIMS(std::initializer_list<QString> polja) {
    // The separator follows the last field as well, and an empty field keeps its own: "A", "" and
    // "5" give "A||5|".
    QString red;
    red.reserve(128);
    for (const QString& p : polja) {
        red += p;
        red += u'|';
    }
    return Cp1250::kodiraj(red);
}

// Nine fields from seven columns: "PAK" and "KDK" are written as fixed texts in every line,
// between and after the values read.
QByteArray kupacIMS(const RecordSet& r) {
    static Kolone k{"Pl_Sifra",  "Pl_Naziv",           "Drz_NAZIV", "MES_NAZIV",
                    "Pl_Adresa", "Mes_Postanski_Broj", "Pl_PIB"};
    const std::vector<int>& i = k.u(r);
    return poljaIMS({tekstNa(r, i[0]), tekstNa(r, i[1]), tekstNa(r, i[2]), tekstNa(r, i[3]),
                     tekstNa(r, i[4]), s("PAK"), tekstNa(r, i[5]), tekstNa(r, i[6]), s("KDK")});
}

// Thirteen fields from eight columns; "EAN", "REGBR", "ATC" and "DIN" are fixed texts, and the
// selling price fills two neighbouring fields.
QByteArray robaIMS(const RecordSet& r) {
    static Kolone k{"Rob_Sifra", "Rob_JKL_Oznaka", "Rob_NAZIV", "Rob_Broj_Kesa_U_Setu",
                    "Pl_Naziv",  "Pros_cen",       "Prod_Cen",  "Por_Stopa"};
    const std::vector<int>& i = k.u(r);
    const QString prodajna = iznosNa(r, i[6]);
    return poljaIMS({tekstNa(r, i[0]), s("EAN"), tekstNa(r, i[1]), s("REGBR"), tekstNa(r, i[2]),
                     report::formatirajBroj(brojNa(r, i[3]), QString()), tekstNa(r, i[4]), s("ATC"),
                     iznosNa(r, i[5]), prodajna, prodajna, s("DIN"),
                     report::formatirajBroj(brojNa(r, i[7]), QString())});
}

// dd.MM.yyyy
QString danIMS(const QDate& d) {
    // Builds the ten characters digit by digit: 7 March 2024 gives 0 and 7, 0 and 3, then 2, 0, 2
    // and 4, so 07.03.2024. The date must be valid; prometIMS checks that before calling.
    const int dan = d.day(), mesec = d.month(), godina = d.year();
    const char16_t z[10] = {char16_t(u'0' + dan / 10),
                            char16_t(u'0' + dan % 10),
                            u'.',
                            char16_t(u'0' + mesec / 10),
                            char16_t(u'0' + mesec % 10),
                            u'.',
                            char16_t(u'0' + godina / 1000 % 10),
                            char16_t(u'0' + godina / 100 % 10),
                            char16_t(u'0' + godina / 10 % 10),
                            char16_t(u'0' + godina % 10)};
    // The array has no terminating zero, so the length is given. QString copies the characters,
    // which lets the local array go out of scope.
    return QString(reinterpret_cast<const QChar*>(z), 10);
}

QByteArray prometIMS(const RecordSet& r) {
    static Kolone k{"Rob_Sifra", "Mes_Postanski_Broj", "Pl_Sifra",
                    "Zir_Datum", "Sir_Kolicina",       "Vrednost"};
    const std::vector<int>& i = k.u(r);
    // A missing column or an invalid date leaves an invalid QDateTime, which becomes an empty
    // field in the line below.
    const QDateTime dan =
        i[3] < 0 ? QDateTime() : modStandardneFunkcije::DajDatumPolja(r.value(i[3]));
    return poljaIMS({tekstNa(r, i[0]), tekstNa(r, i[1]), tekstNa(r, i[2]), s("1"),
                     dan.isValid() ? danIMS(dan.date()) : QString(), iznosNa(r, i[4]),
                     iznosNa(r, i[5])});
}

// A value that is not cut: false when it does not fit its width.
bool necelo(QByteArray& zapis, const QString& vrednost, int sirina) {
    // The width is compared after encoding and after the control characters are taken out, so it
    // is measured in bytes of the file. On false nothing has been added to the record.
    const QByteArray b = FiksniZapis::bezKontrolnih(Cp1250::kodiraj(vrednost));
    if (b.size() > sirina) return false;
    FiksniZapis::levo(zapis, b, sirina);
    return true;
}
void seceno(QByteArray& zapis, const QString& vrednost, int sirina) {
    FiksniZapis::levo(zapis, Cp1250::kodiraj(vrednost), sirina);
}

// The 239 characters of a Dadezari record; false when a value that is not cut does not fit.
bool zapisDadezari(const RecordSet& r, QByteArray& z) {
    // The widths must add up to the record's length: 20 + 40 + 13 + 47 + 5 + 30 + 18 + 4 + 2 + 20
    // + 40 = 239. The code, the quantity, the year and the month may refuse the row; names, places
    // and the buyer's code are cut instead.
    bool ok = necelo(z, tekstIzvoza(r, "Rob_Sifra"), 20);
    seceno(z, tekstIzvoza(r, "Rob_NAZIV"), 40);
    // Positions that no column fills: 13 zeros, then 47 blanks.
    z += QByteArray(13, '0') + QByteArray(7 + 40, ' ');
    seceno(z, tekstIzvoza(r, "Mes_Postanski_Broj"), 5);
    seceno(z, tekstIzvoza(r, "MES_NAZIV"), 30);
    // Once ok is false the remaining checked fields are skipped, so z is left too short; the
    // caller must drop it, as izvezi does.
    ok = ok && FiksniZapis::desno(z, Cp1250::kodiraj(brojIzvoza(r, "Sir_Kolicina")), 18, '0');
    ok = ok && necelo(z, brojIzvoza(r, "Godina"), 4);
    ok = ok && FiksniZapis::desno(z, Cp1250::kodiraj(brojIzvoza(r, "Mesec")), 2, '0');
    seceno(z, tekstIzvoza(r, "Pl_Sifra"), 20);
    seceno(z, tekstIzvoza(r, "Pl_Naziv"), 40);
    return ok;
}

using RedIzvoza = std::function<bool(const RecordSet&, QByteArray&)>;

// The period asked for (false: cancelled).
bool period(QDateTime& od, QDateTime& doDana) {
    // The choice object is shared, so blnIzbor is cleared before the dialog shows; otherwise an
    // earlier confirmation could pass for this one. fajl clears Path for the same reason.
    izbori::Dana& d = izbori::dana();
    d.strTip = s("1100");
    d.blnIzbor = false;
    izbori::Prikazi(d);
    if (!d.blnIzbor || !d.dtOd.isValid() || !d.dtDo.isValid()) return false;
    od = d.dtOd;
    doDana = d.dtDo;
    return true;
}

// The chosen path of the new file (empty: cancelled).
QString fajl(const QString& ime) {
    izbori::FajlaNovog& f = izbori::fajlaNovog();
    f.strIniPath = QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + s("/txt/"));
    f.strIniIme = ime;
    f.strNastavak = s("txt");
    f.Path.clear();
    izbori::Prikazi(f);
    return f.Path;
}

// The name carries just the last day of the period: CSRBKVR with 31 January 2024 gives
// CSRBKVR31012024.
QString imeIMS(const char* pocetak, const QDateTime& doDana) {
    return s(pocetak) + doDana.date().toString(s("ddMMyyyy"));
}

// Days and months have no leading zeros: 1 to 29 February 2024 gives Dadezari_1_2_2024_29_2_2024.
QString imeDadezari(const QDateTime& od, const QDateTime& doDana) {
    const auto dan = [](const QDate& d) -> QString {
        return QString::number(d.day()) + u'_' + QString::number(d.month()) + u'_' +
               QString::number(d.year());
    };
    return s("Dadezari_") + dan(od.date()) + u'_' + dan(doDana.date());
}

// The procedure of every export: the period, the file, the rows, the lines; a row refused
// writes nothing.
void izvezi(const std::function<QString(const QDateTime&, const QDateTime&)>& ime,
            const std::function<void(clsSir&, const QDateTime&, const QDateTime&)>& izlistaj,
            const RedIzvoza& red, const QString& naslov) {
    // Both questions come before the query, so a cancelled export ends without a message and
    // without reading any rows.
    QDateTime od, doDana;
    if (!period(od, doDana)) return;
    const QString putanja = fajl(ime(od, doDana));
    if (putanja.isEmpty()) return;
    clsSir sir;
    izlistaj(sir, od, doDana);
    RecordSet& l = sir.rsLista;
    if (!l.IsOpen()) return;
    QByteArray sadrzaj;
    for (l.MoveFirst(); !l.Eof(); l.MoveNext()) {
        QByteArray z;
        // All lines are gathered in memory before the file is opened, so a refused row leaves an
        // existing file of that name as it was. The message names the article and the buyer, to
        // find the row by.
        if (!red(l, z)) {
            modOpsti::PrikaziPoruku(
                0, 1, naslov,
                okvirStampe::UYu(s("Vrednost ne staje u svoje polje: artikal ") +
                                 tekstIzvoza(l, "Rob_Sifra") + s(", kupac ") +
                                 tekstIzvoza(l, "Pl_Naziv") + s(". Fajl nije napravljen.")));
            return;
        }
        sadrzaj += z + "\r\n";
    }
    // QSaveFile writes to a temporary file and replaces the target in commit(). If opening or
    // writing fails, commit() is not reached and the old file stays.
    QSaveFile f(putanja);
    if (!f.open(QIODevice::WriteOnly) || f.write(sadrzaj) != sadrzaj.size() || !f.commit())
        modOpsti::PrikaziPoruku(0, 1, naslov,
                                okvirStampe::UYu(s("Fajl nije mogu}e upisati: ")) + putanja);
}

// Gives a line function that cannot refuse a row the form izvezi expects, with true for every row.
const auto uvek = [](QByteArray (*f)(const RecordSet&)) {
    return [f](const RecordSet& r, QByteArray& z) {
        z = f(r);
        return true;
    };
};

// The producer's legal person by the tax number of "DADEZARI PIB"; 0 (after the message) when
// the parameter is empty or names no legal person.
int proizvodjac() {
    const QString pib =
        modStandardneFunkcije::DajTekstPolja(
            Sql::skalar(modBaza::cnBaza(),
                        s("SELECT Par_Vrednost FROM Parametri WHERE Par_Naziv = :n"),
                        {{s("n"), s("DADEZARI PIB")}}))
            .trimmed();
    if (pib.isEmpty()) {
        modOpsti::PrikaziPoruku(0, 1, kDadezari,
                                s("Nije zadat PIB proizvo|a~a (parametar DADEZARI PIB)."));
        return 0;
    }
    // An id of 0 means that no legal person has this number and is reported; a negative one ends
    // the export with no message from here.
    const int plId = clsPravnaLica_BUS().DajIDPoPIBu(pib);
    if (plId <= 0) {
        if (plId == 0)
            modOpsti::PrikaziPoruku(0, 1, kDadezari,
                                    s("Nema pravnog lica sa PIB-om ") + pib + u'.');
        return 0;
    }
    return plId;
}

}  // namespace

// The three IMS exports differ in the name's prefix, the list of clsSir and the line function; the
// rest is izvezi. Each line function must read the columns of the list it is paired with.
void clsStampa::NapraviIzvestajZaIMS_Kupci() {
    izvezi([](const QDateTime&, const QDateTime& d) { return imeIMS("CSRBKVR", d); },
           [](clsSir& c, const QDateTime& o, const QDateTime& d) { c.IzlistajKupceZaIMS(o, d); },
           uvek(&kupacIMS), s("IMS"));
}

void clsStampa::NapraviIzvestajZaIMS_Roba() {
    izvezi([](const QDateTime&, const QDateTime& d) { return imeIMS("PSRBKVR", d); },
           [](clsSir& c, const QDateTime& o, const QDateTime& d) { c.IzlistajRobuZaIMS(o, d); },
           uvek(&robaIMS), s("IMS"));
}

void clsStampa::NapraviIzvestajZaIMS_Promet() {
    izvezi([](const QDateTime&, const QDateTime& d) { return imeIMS("TSRBKVR", d); },
           [](clsSir& c, const QDateTime& o, const QDateTime& d) { c.IzlistajPrometZaIMS(o, d); },
           uvek(&prometIMS), s("IMS"));
}

void clsStampa::PrikaziIzvestajZaDadezari() {
    // The producer is looked up before the period and the file are asked for, so a missing
    // parameter stops the export at once.
    const int plId = proizvodjac();
    if (plId <= 0) return;
    // izvezi hands the list function just the two dates, so the producer's id travels in the
    // capture.
    izvezi(
        &imeDadezari,
        [plId](clsSir& c, const QDateTime& o, const QDateTime& d) {
            c.IzlistajPrometZaDadezari(plId, o, d);
        },
        &zapisDadezari, kDadezari);
}

}  // namespace zorel
