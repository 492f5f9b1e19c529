/*
 * Stores Word templates as a row of Word_Tmpl plus a file in the Word folder. The properties hold
 * one record at a time, filled by PostaviInicijalneVrednosti or PostaviSvojstva and written by
 * Dodaj or Izmeni, while rsLista holds the whole list separately. Files are created and removed
 * through the office helpers, so that they follow the row's transaction. clsWord also loads
 * templates through this class to find the file a new document is copied from.
 */
#include "ui/office/clsTemplates.h"

#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "core/prijava/clsKorisnik_BUS.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "ui/office/Fajlovi.h"

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
const QString kTabelaTemplates = QStringLiteral("Word_Tmpl");

// Matches the columns of the query in NapuniListu, so readers of rsLista find their fields even
// when nothing was loaded.
RecordSet prazanSkupTemplates() {
    return RecordSet::napravi({{QStringLiteral("WT_Id"), AdoTip::adInteger, 4},
                               {QStringLiteral("WT_Red_Br"), AdoTip::adInteger, 4},
                               {QStringLiteral("WT_NAZIV"), AdoTip::adVarWChar, 50},
                               {QStringLiteral("WT_Fajl"), AdoTip::adVarWChar, 255},
                               {QStringLiteral("WT_SISTEMSKI"), AdoTip::adInteger, 4}});
}

// Kind 1 is adding, 2 changing and 3 deleting. Results of 0 and -1 are skipped, so a refused or
// failed Dodaj leaves no entry.
void zabeleziTemplates(int vrsta, int id) {
    if (id > 0)
        clsKorisnik_BUS::deljeni().DodajKorisnickuAktivnost(kTabelaTemplates, vrsta,
                                                            sesija().lngKorId, id, QString());
}

}  // namespace

clsTemplates::clsTemplates() : rsLista(prazanSkupTemplates()) {}
clsTemplates::~clsTemplates() { rsLista.Close(); }

// Dodaj and Izmeni call this before touching the database and turn a refusal into 0, which callers
// can tell from the -1 of an error. The message has already been shown by then.
bool clsTemplates::proveri() const {
    if (!strNaziv.trimmed().isEmpty()) return true;
    modOpsti::PrikaziGresku(kTabelaTemplates,
                            QStringLiteral("Naziv Word_Tmpl je obavezan za unos!"));
    return false;
}

bool clsTemplates::PostaviInicijalneVrednosti() {
    try {
        // Done before anything is cleared: if the ordinal cannot be read, the current record stays
        // as it was.
        lngRedBr = DajSledeciBroj(kTabelaTemplates, QStringLiteral("WT_Red_Br"));
    } catch (const std::exception&) {
        return false;
    }
    strNaziv.clear();
    strFajl.clear();
    // Without this reset, a new template started after viewing a system one would inherit its
    // flag.
    blnSistemski = false;
    return true;
}

bool clsTemplates::PostaviSvojstva(int id) {
    try {
        RecordSet rs =
            Sql::upit(modBaza::cnBaza(),
                      QStringLiteral("SELECT WT_Id, WT_Red_Br, WT_NAZIV, WT_Fajl, WT_SISTEMSKI "
                                     "FROM Word_Tmpl WHERE WT_Id = :id"),
                      {{QStringLiteral("id"), id}});
        // No property has been changed yet, so a missing row leaves the earlier record intact.
        if (rs.Eof()) return false;
        lngTmplId = int(DajBrojPolja(rs.Fields(QStringLiteral("WT_Id"))));
        lngRedBr = int(DajBrojPolja(rs.Fields(QStringLiteral("WT_Red_Br"))));
        strNaziv = DajTekstPolja(rs.Fields(QStringLiteral("WT_NAZIV")));
        strFajl = DajTekstPolja(rs.Fields(QStringLiteral("WT_Fajl")));
        // The column is an integer that Izmeni and Dodaj write as -1 for a system template and 0
        // for any other.
        blnSistemski = DajLogickoPolja(rs.Fields(QStringLiteral("WT_SISTEMSKI")));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

int clsTemplates::NapuniListu(const QString&) {
    try {
        rsLista =
            Sql::upit(modBaza::cnBaza(),
                      QStringLiteral("SELECT WT_Id, WT_Red_Br, WT_NAZIV, WT_Fajl, WT_SISTEMSKI "
                                     "FROM Word_Tmpl ORDER BY WT_Red_Br, WT_Id"));
    } catch (const std::exception&) {
        // Clears what an earlier load left, so the list does not show rows that could not be
        // refreshed. The return value is 0 here too, so the message is the only sign of the
        // failure.
        rsLista = prazanSkupTemplates();
        modOpsti::PrikaziGresku(kTabelaTemplates, QStringLiteral("Gre{ka pri osve`avanju."));
    }
    return 0;
}

// Replaces all four stored values with the properties, including file name and system flag. Fill
// them with PostaviSvojstva first and then change what is needed, or the row loses its link to its
// file.
int clsTemplates::Izmeni(int id) {
    if (!proveri()) return 0;
    try {
        Transakcija t;
        const int n = Sql::izvrsi(
            modBaza::cnBaza(),
            QStringLiteral(
                "UPDATE Word_Tmpl SET WT_Red_Br = :rb, WT_NAZIV = :naziv, WT_Fajl = :fajl, "
                "WT_SISTEMSKI = :sis WHERE WT_Id = :id"),
            {{QStringLiteral("rb"), lngRedBr},
             {QStringLiteral("naziv"), strNaziv},
             {QStringLiteral("fajl"), strFajl},
             {QStringLiteral("sis"), blnSistemski ? -1 : 0},
             {QStringLiteral("id"), id}});
        // Leaving without Potvrdi undoes the update. For an id that is not in the table the count
        // is 0 and the result -1.
        if (n != 1) return -1;
        t.Potvrdi();
    } catch (const std::exception&) {
        return -1;
    }
    // Reached only after the commit, so the log lists changes that were really stored.
    zabeleziTemplates(2, id);
    return id;
}

bool clsTemplates::Brisi(int id) {
    // The row has to be read before it is deleted, because its file name is needed afterwards. The
    // properties hold the deleted template from here on.
    if (!PostaviSvojstva(id)) return false;
    const bool obrisan = office::BrisiSaFajlom(
        [id] {
            Sql::izvrsi(modBaza::cnBaza(),
                        QStringLiteral("DELETE FROM Word_Tmpl WHERE WT_Id = :id"),
                        {{QStringLiteral("id"), id}});
        },
        strFajl, sesija().strWordPath);
    if (obrisan) zabeleziTemplates(3, id);
    return obrisan;
}

// The result is the only place the new id appears; lngTmplId and strFajl are not updated, so
// reload with PostaviSvojstva before editing the new template.
int clsTemplates::Dodaj(const QString& fajl) {
    if (!proveri()) return 0;
    // Used as a bare prefix both for Prazan.doc and for the new file, so it must end with a
    // separator.
    const QString folder = sesija().strWordPath;
    const int id = office::DodajSaFajlom(
        {folder, QStringLiteral("WT_"), QStringLiteral(".doc"),
         fajl.isEmpty() ? folder + QStringLiteral("Prazan.doc") : fajl},
        [this] {
            // Inserted without a file name, which cannot be known until RETURNING gives the id. A
            // missing id becomes 0 and makes DodajSaFajlom give up.
            return Sql::skalar(
                       modBaza::cnBaza(),
                       QStringLiteral("INSERT INTO Word_Tmpl (WT_Red_Br, WT_NAZIV, WT_SISTEMSKI) "
                                      "VALUES (:rb, :naziv, :sis) RETURNING WT_Id"),
                       {{QStringLiteral("rb"), lngRedBr},
                        {QStringLiteral("naziv"), strNaziv},
                        {QStringLiteral("sis"), blnSistemski ? -1 : 0}})
                .toInt();
        },
        [](int id, const QString& ime) {
            // Completes the row inside the same transaction: id 7 gets the Word folder's path
            // followed by WT_7.doc.
            Sql::izvrsi(modBaza::cnBaza(),
                        QStringLiteral("UPDATE Word_Tmpl SET WT_Fajl = :f WHERE WT_Id = :id"),
                        {{QStringLiteral("f"), ime}, {QStringLiteral("id"), id}});
        });
    zabeleziTemplates(1, id);
    return id;
}

}  // namespace zorel
