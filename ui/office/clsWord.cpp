/*
 * Stores Word documents as a row of Word_Dok plus a file in the Word folder, optionally tied to a
 * template. The properties are the working record that PostaviInicijalneVrednosti or
 * PostaviSvojstva fills and Dodaj or Izmeni writes. Dodaj and Kopiraj differ in how they choose
 * the source file and ordinal, then share the private dodaj, which inserts the row and copies the
 * file in one transaction. Deleting removes the file after the row is committed as gone.
 */
#include "ui/office/clsWord.h"

#include "core/Sat.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "core/prijava/clsKorisnik_BUS.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "data/modFont.h"
#include "ui/office/Fajlovi.h"
#include "ui/office/clsTemplates.h"

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
// Also the key under which activity is logged and the title of the error messages, besides naming
// the table for the next ordinal.
const QString kTabelaWord = QStringLiteral("Word_Dok");

// Both joins are LEFT so that a document without a template, or with an unknown user, still
// appears, only with those columns null. Appended clauses must start with a space.
const QString kSelectWord = QStringLiteral(
    "SELECT d.WD_Id, d.WT_Id, d.Kor_Id, d.WD_Red_Br, d.WD_Datum, t.WT_NAZIV, d.WD_NAZIV, "
    "d.WD_Fajl, "
    "t.WT_Fajl, k.Kor_Korisnicko_Ime FROM Word_Dok d LEFT JOIN Word_Tmpl t ON t.WT_Id = d.WT_Id "
    "LEFT JOIN Korisnici k ON k.Kor_Id = d.Kor_Id");

// Repeats the column names and order of kSelectWord; a column added there belongs here too, or
// readers of rsLista will miss it after a failed load.
RecordSet prazanSkupWord() {
    return RecordSet::napravi({{QStringLiteral("WD_Id"), AdoTip::adInteger, 4},
                               {QStringLiteral("WT_Id"), AdoTip::adInteger, 4},
                               {QStringLiteral("Kor_Id"), AdoTip::adInteger, 4},
                               {QStringLiteral("WD_Red_Br"), AdoTip::adInteger, 4},
                               {QStringLiteral("WD_Datum"), AdoTip::adDate, 8},
                               {QStringLiteral("WT_NAZIV"), AdoTip::adVarWChar, 50},
                               {QStringLiteral("WD_NAZIV"), AdoTip::adVarWChar, 50},
                               {QStringLiteral("WD_Fajl"), AdoTip::adVarWChar, 255},
                               {QStringLiteral("WT_Fajl"), AdoTip::adVarWChar, 255},
                               {QStringLiteral("Kor_Korisnicko_Ime"), AdoTip::adVarWChar, 20}});
}

// Turns the in-memory mark for no template, -1, into a null value for WT_Id. Template 5 passes
// through as 5, while -1 and 0 both become null.
QVariant sablon(int tmplId) { return tmplId > 0 ? QVariant(tmplId) : QVariant(); }

// The kinds used below are 1 for adding, 2 for changing and 3 for deleting; an id that is not
// positive is ignored.
void zabeleziWord(int vrsta, int id) {
    if (id > 0)
        clsKorisnik_BUS::deljeni().DodajKorisnickuAktivnost(kTabelaWord, vrsta, sesija().lngKorId,
                                                            id, QString());
}

// Midnight of the current day, so documents carry a date without a time of day.
QDateTime danas() { return QDateTime(Sat::danas(), QTime(0, 0)); }

}  // namespace

clsWord::clsWord() : rsLista(prazanSkupWord()) {}
clsWord::~clsWord() { rsLista.Close(); }

// Refuses an empty or all-space name with a message; the callers then return 0, keeping -1 for
// errors.
bool clsWord::proveri() const {
    if (!strNaziv.trimmed().isEmpty()) return true;
    modOpsti::PrikaziGresku(kTabelaWord, QStringLiteral("Naziv Word_Dok je obavezan za unos!"));
    return false;
}

bool clsWord::PostaviInicijalneVrednosti() {
    try {
        // The one step that can throw comes first, so a failure leaves the previous record
        // untouched.
        lngRedBr = DajSledeciBroj(kTabelaWord, QStringLiteral("WD_Red_Br"));
    } catch (const std::exception&) {
        return false;
    }
    // Marks a document with no template; Dodaj then falls back to the blank document unless a file
    // or template is chosen.
    lngTmplId = -1;
    datDatum = danas();
    strNaziv.clear();
    strFajl.clear();
    return true;
}

bool clsWord::PostaviSvojstva(int id) {
    try {
        RecordSet rs =
            Sql::upit(modBaza::cnBaza(), kSelectWord + QStringLiteral(" WHERE d.WD_Id = :id"),
                      {{QStringLiteral("id"), id}});
        if (rs.Eof()) return false;
        lngDcsId = int(DajBrojPolja(rs.Fields(QStringLiteral("WD_Id"))));
        const int tmpl = int(DajBrojPolja(rs.Fields(QStringLiteral("WT_Id"))));
        // A null or zero WT_Id is brought to the same -1 that a new document starts with, so one
        // test, greater than 0, tells whether there is a template.
        lngTmplId = tmpl > 0 ? tmpl : -1;
        lngRedBr = int(DajBrojPolja(rs.Fields(QStringLiteral("WD_Red_Br"))));
        datDatum = DajDatumPolja(rs.Fields(QStringLiteral("WD_Datum")));
        strNaziv = modFont::UnicodeUWin(DajTekstPolja(rs.Fields(QStringLiteral("WD_NAZIV"))));
        strFajl = DajTekstPolja(rs.Fields(QStringLiteral("WD_Fajl")));
        strKorisnik = DajTekstPolja(rs.Fields(QStringLiteral("Kor_Korisnicko_Ime")));
        strTmplNaziv = DajTekstPolja(rs.Fields(QStringLiteral("WT_NAZIV")));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

int clsWord::NapuniListu(const QString&) {
    try {
        rsLista = Sql::upit(modBaza::cnBaza(),
                            kSelectWord + QStringLiteral(" ORDER BY d.WD_Red_Br, d.WD_Id"));
    } catch (const std::exception&) {
        // Empties the list after an error instead of keeping rows from an earlier load.
        rsLista = prazanSkupWord();
        modOpsti::PrikaziGresku(kTabelaWord, QStringLiteral("Gre{ka pri osve`avanju."));
    }
    return 0;
}

// Stores template, ordinal, date, name and file name from the properties, so the row should be
// loaded before it is edited. Changing lngTmplId here only changes the reference; the document's
// file is not made again from the new template.
int clsWord::Izmeni(int id) {
    if (!proveri()) return 0;
    try {
        Transakcija t;
        const int n = Sql::izvrsi(
            modBaza::cnBaza(),
            QStringLiteral("UPDATE Word_Dok SET WT_Id = :tmpl, WD_Red_Br = :rb, WD_Datum = :datum, "
                           "WD_NAZIV = :naziv, WD_Fajl = :fajl WHERE WD_Id = :id"),
            {{QStringLiteral("tmpl"), sablon(lngTmplId)},
             {QStringLiteral("rb"), lngRedBr},
             {QStringLiteral("datum"), datDatum},
             {QStringLiteral("naziv"), strNaziv},
             {QStringLiteral("fajl"), strFajl},
             {QStringLiteral("id"), id}});
        // Anything but one changed row ends without a commit, so the transaction is rolled back.
        if (n != 1) return -1;
        t.Potvrdi();
    } catch (const std::exception&) {
        return -1;
    }
    zabeleziWord(2, id);
    return id;
}

bool clsWord::Brisi(int id) {
    // Gives strFajl for the removal below and overwrites the record held so far.
    if (!PostaviSvojstva(id)) return false;
    const bool obrisan = office::BrisiSaFajlom(
        [id] {
            Sql::izvrsi(modBaza::cnBaza(), QStringLiteral("DELETE FROM Word_Dok WHERE WD_Id = :id"),
                        {{QStringLiteral("id"), id}});
        },
        strFajl, sesija().strWordPath);
    if (obrisan) zabeleziWord(3, id);
    return obrisan;
}

// The row and its file; the date and name are the properties', the maker the current user.
int clsWord::dodaj(int tmplId, int redBr, const QString& izvor) {
    // Neither checks the name nor logs, so callers do what they need of that. Template and ordinal
    // come as parameters, but the date and name are read from the properties, which must be set
    // beforehand. The lambda may capture by reference because DodajSaFajlom runs it before
    // returning.
    return office::DodajSaFajlom(
        {sesija().strWordPath, QStringLiteral("WD_"), QStringLiteral(".doc"), izvor},
        [&] {
            return Sql::skalar(
                       modBaza::cnBaza(),
                       QStringLiteral(
                           "INSERT INTO Word_Dok (WT_Id, Kor_Id, WD_Red_Br, WD_Datum, WD_NAZIV) "
                           "VALUES (:tmpl, :kor, :rb, :datum, :naziv) RETURNING WD_Id"),
                       {{QStringLiteral("tmpl"), sablon(tmplId)},
                        {QStringLiteral("kor"), sesija().lngKorId},
                        {QStringLiteral("rb"), redBr},
                        {QStringLiteral("datum"), datDatum},
                        {QStringLiteral("naziv"), strNaziv}})
                .toInt();
        },
        [](int id, const QString& ime) {
            // Second step of the insert, once the id is known: id 31 is stored with the Word
            // folder's path followed by WD_31.doc.
            Sql::izvrsi(modBaza::cnBaza(),
                        QStringLiteral("UPDATE Word_Dok SET WD_Fajl = :f WHERE WD_Id = :id"),
                        {{QStringLiteral("f"), ime}, {QStringLiteral("id"), id}});
        });
}

// Picks the source in a fixed order: the file given, then the template's file, then Prazan.doc.
// With a file given and lngTmplId 5, the file is copied but the row still refers to template 5.
// The new id is returned, not stored in lngDcsId.
int clsWord::Dodaj(const QString& fajl) {
    if (!proveri()) return 0;
    const QString folder = sesija().strWordPath;
    QString izvor = fajl;
    if (izvor.isEmpty() && lngTmplId > 0) {
        // A template's file is taken only from the Word folder.
        clsTemplates t;
        if (t.PostaviSvojstva(lngTmplId)) izvor = office::UFolderu(t.strFajl, folder);
        // A chosen template that is gone, or whose file is missing or outside the folder, is an
        // error; falling through would quietly create a blank document under that template's name.
        if (izvor.isEmpty()) return -1;
    }
    if (izvor.isEmpty()) izvor = folder + QStringLiteral("Prazan.doc");
    const int id = dodaj(lngTmplId, lngRedBr, izvor);
    zabeleziWord(1, id);
    return id;
}

// Loads the original into the properties and adds a new row with its name and template, the next
// ordinal, today's date and a copy of its file. Afterwards the properties still describe the
// original, not the copy. Returns the new id, 0 when the name is refused and -1 on an error.
int clsWord::Kopiraj(int wdId) {
    if (!PostaviSvojstva(wdId)) return -1;
    if (!proveri()) return 0;
    // Checked before any row is added, so an original without a usable file fails early.
    const QString izvor = office::UFolderu(strFajl, sesija().strWordPath);
    if (izvor.isEmpty()) return -1;
    // Kept in a local so that lngRedBr goes on holding the original's ordinal.
    int redBr = 0;
    try {
        redBr = DajSledeciBroj(kTabelaWord, QStringLiteral("WD_Red_Br"));
    } catch (const std::exception&) {
        return -1;
    }
    const QDateTime datum = datDatum;
    // dodaj takes the date from the property, so today's date is lent to it for the call and the
    // original's is put back after. DodajSaFajlom reports standard exceptions as -1, so the
    // restore also runs when such a failure occurs.
    datDatum = danas();
    const int id = dodaj(lngTmplId, redBr, izvor);
    datDatum = datum;
    return id;
}

}  // namespace zorel
