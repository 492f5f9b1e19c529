/*
 * Stores Excel workbooks as a row of Excel_Dok plus a file in the Excel folder. The public
 * properties are the working record: PostaviInicijalneVrednosti or PostaviSvojstva fills them, the
 * caller edits them, and Dodaj or Izmeni writes them back. Adding and deleting go through the
 * office helpers, which tie the file to the row's transaction. Successful changes are then noted
 * in the user activity log.
 */
#include "ui/office/clsExcel.h"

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

#include <QFileInfo>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
// Serves as table name for the next ordinal, as key in the activity log and as title of the error
// messages.
const QString kTabela = QStringLiteral("Excel_Dok");

// The LEFT JOIN keeps workbooks whose user is no longer found. The text ends without a space, so
// whatever is appended must begin with one.
const QString kSelect = QStringLiteral(
    "SELECT e.ED_Id, e.Kor_Id, e.ED_Red_Br, e.ED_Datum, e.ED_NAZIV, e.ED_FAJL, "
    "k.Kor_Korisnicko_Ime "
    "FROM Excel_Dok e LEFT JOIN Korisnici k ON k.Kor_Id = e.Kor_Id");

// Has the same columns in the same order as kSelect, so code that reads rsLista by field name
// works before the first load and after a failed one.
RecordSet prazanSkup() {
    return RecordSet::napravi({{QStringLiteral("ED_Id"), AdoTip::adInteger, 4},
                               {QStringLiteral("Kor_Id"), AdoTip::adInteger, 4},
                               {QStringLiteral("ED_Red_Br"), AdoTip::adInteger, 4},
                               {QStringLiteral("ED_Datum"), AdoTip::adDate, 8},
                               {QStringLiteral("ED_NAZIV"), AdoTip::adVarWChar, 50},
                               {QStringLiteral("ED_FAJL"), AdoTip::adVarWChar, 255},
                               {QStringLiteral("Kor_Korisnicko_Ime"), AdoTip::adVarWChar, 20}});
}

// The kinds passed in are 1 for adding, 2 for changing and 3 for deleting. An id of 0 or less is a
// refused or failed operation and is not logged, which lets Dodaj call this without testing its
// result.
void zabelezi(int vrsta, int id) {
    if (id > 0)
        clsKorisnik_BUS::deljeni().DodajKorisnickuAktivnost(kTabela, vrsta, sesija().lngKorId, id,
                                                            QString());
}

// The path is plain concatenation, so strExcelPath has to end with a separator.
QString prazan() { return sesija().strExcelPath + QStringLiteral("Prazan.xls"); }

}  // namespace

clsExcel::clsExcel() : rsLista(prazanSkup()) {}
clsExcel::~clsExcel() { rsLista.Close(); }

// The blank workbook is required even when a picked file is copied.
bool clsExcel::proveri() const {
    // The name is tested trimmed, so one made of spaces is refused too.
    if (strNaziv.trimmed().isEmpty()) {
        modOpsti::PrikaziGresku(kTabela,
                                QStringLiteral("Naziv Excel dokumenta je obavezan za unos!"));
        return false;
    }
    if (!QFileInfo(prazan()).isFile()) {
        modOpsti::PrikaziPoruku(
            2, 2, QStringLiteral("Excel"),
            QStringLiteral("Potrebno je da u Excel direktorijumu postoji fajl 'Prazan.xls'"));
        return false;
    }
    return true;
}

bool clsExcel::PostaviInicijalneVrednosti() {
    try {
        // The ordinal is fetched first because it is the step that can throw; on failure the other
        // properties keep their old values.
        lngRedBr = DajSledeciBroj(kTabela, QStringLiteral("ED_Red_Br"));
    } catch (const std::exception&) {
        return false;
    }
    datDatum = QDateTime(Sat::danas(), QTime(0, 0));
    strNaziv.clear();
    strFajl.clear();
    return true;
}

bool clsExcel::PostaviSvojstva(int id) {
    try {
        RecordSet rs =
            Sql::upit(modBaza::cnBaza(), kSelect + QStringLiteral(" WHERE e.ED_Id = :id"),
                      {{QStringLiteral("id"), id}});
        // The properties are touched only once a row is found, so an unknown id leaves the
        // previous record in place.
        if (rs.Eof()) return false;
        lngEDId = int(DajBrojPolja(rs.Fields(QStringLiteral("ED_Id"))));
        lngRedBr = int(DajBrojPolja(rs.Fields(QStringLiteral("ED_Red_Br"))));
        datDatum = DajDatumPolja(rs.Fields(QStringLiteral("ED_Datum")));
        strNaziv = DajTekstPolja(rs.Fields(QStringLiteral("ED_NAZIV")));
        strFajl = DajTekstPolja(rs.Fields(QStringLiteral("ED_FAJL")));
        strKorisnik = DajTekstPolja(rs.Fields(QStringLiteral("Kor_Korisnicko_Ime")));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

int clsExcel::NapuniListu(const QString&) {
    try {
        rsLista = Sql::upit(modBaza::cnBaza(),
                            kSelect + QStringLiteral(" ORDER BY e.ED_Red_Br, e.ED_Id"));
    } catch (const std::exception&) {
        // Drops the rows of an earlier load, so a failed refresh shows an empty list and not stale
        // data.
        rsLista = prazanSkup();
        modOpsti::PrikaziGresku(kTabela, QStringLiteral("Gre{ka pri osve`avanju."));
    }
    return 0;
}

// Writes ordinal, date, name and file straight from the properties, so load the row with
// PostaviSvojstva first; otherwise its stored file name is overwritten by whatever strFajl holds.
// The user who made the workbook is not changed.
int clsExcel::Izmeni(int id) {
    if (!proveri()) return 0;
    try {
        Transakcija t;
        const int n =
            Sql::izvrsi(modBaza::cnBaza(),
                        QStringLiteral("UPDATE Excel_Dok SET ED_Red_Br = :rb, ED_Datum = :datum, "
                                       "ED_NAZIV = :naziv, ED_FAJL = :fajl WHERE ED_Id = :id"),
                        {{QStringLiteral("rb"), lngRedBr},
                         {QStringLiteral("datum"), datDatum},
                         {QStringLiteral("naziv"), strNaziv},
                         {QStringLiteral("fajl"), strFajl},
                         {QStringLiteral("id"), id}});
        // Returning before Potvrdi rolls the update back; a count of 0 means the id no longer
        // exists.
        if (n != 1) return -1;
        t.Potvrdi();
    } catch (const std::exception&) {
        return -1;
    }
    // Logged after the commit, so a rolled-back change leaves no entry.
    zabelezi(2, id);
    return id;
}

bool clsExcel::Brisi(int id) {
    // Loading the row supplies strFajl, the file to remove afterwards. It also replaces the
    // properties the caller had set.
    if (!PostaviSvojstva(id)) return false;
    const bool obrisan = office::BrisiSaFajlom(
        [id] {
            Sql::izvrsi(modBaza::cnBaza(),
                        QStringLiteral("DELETE FROM Excel_Dok WHERE ED_Id = :id"),
                        {{QStringLiteral("id"), id}});
        },
        strFajl, sesija().strExcelPath);
    if (obrisan) zabelezi(3, id);
    return obrisan;
}

// The new id is only returned: lngEDId and strFajl keep their old values, so call PostaviSvojstva
// with the result to work on the new workbook.
int clsExcel::Dodaj(const QString& fajl) {
    if (!proveri()) return 0;
    const int id = office::DodajSaFajlom(
        {sesija().strExcelPath, QStringLiteral("ED_"), QStringLiteral(".xls"),
         fajl.isEmpty() ? prazan() : fajl},
        [this] {
            // ED_FAJL is left out because the name depends on the id this insert returns. If no id
            // comes back, toInt gives 0 and DodajSaFajlom rolls back.
            return Sql::skalar(modBaza::cnBaza(),
                               QStringLiteral(
                                   "INSERT INTO Excel_Dok (Kor_Id, ED_Red_Br, ED_Datum, ED_NAZIV) "
                                   "VALUES (:kor, :rb, :datum, :naziv) RETURNING ED_Id"),
                               {{QStringLiteral("kor"), sesija().lngKorId},
                                {QStringLiteral("rb"), lngRedBr},
                                {QStringLiteral("datum"), datDatum},
                                {QStringLiteral("naziv"), modFont::WinUUnicode(strNaziv)}})
                .toInt();
        },
        [](int id, const QString& ime) {
            // Runs in the same transaction as the insert; id 12 is stored with the Excel folder's
            // path followed by ED_12.xls.
            Sql::izvrsi(modBaza::cnBaza(),
                        QStringLiteral("UPDATE Excel_Dok SET ED_FAJL = :f WHERE ED_Id = :id"),
                        {{QStringLiteral("f"), ime}, {QStringLiteral("id"), id}});
        });
    zabelezi(1, id);
    return id;
}

}  // namespace zorel
