/*
 * Keeps the headers of asset stocktakings: prepares a new one, reads one or the whole list through
 * procedures, and writes through updatable sets. Both Dodaj and Izmeni pass ProveriDatum before
 * they open a transaction, which is why they return 0 for a refused date and -1 for a failure.
 * Deleting a header takes its lines with it. The activity is logged once the transaction block has
 * ended with success.
 */
#include "assets/popis/clsZPopisOS.h"

#include "assets/popis/PopisOS.h"
#include "core/Parametri.h"
#include "core/Sat.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "core/prijava/clsKorisnik_BUS.h"
#include "data/DBAccess.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"

namespace zorel {
namespace {

#define S QStringLiteral

const QString kNaslovZPopisaOS = S("Popis");

void aktivnostZPopisaOS(int vrsta, int id) {
    if (id > 0)
        clsKorisnik_BUS().DodajKorisnickuAktivnost(S("Zag_Popis_OS"), vrsta, sesija().lngKorId, id,
                                                   QString());
}

}  // namespace

bool clsZPopisOS::PostaviInicSvojstva() {
    try {
        const int godina = Sat::danas().year();
        // The year filter on Zpos_Datum limits the numbering to headers dated this year, so the
        // ordinals start over with each year.
        lngRbr = modStandardneFunkcije::DajSledeciBroj(
            S("Zag_Popis_OS"), S("Zpos_Red_Br"),
            {{.kolona = S("Zpos_Datum"), .vrednost = godina, .godina = true}});
        datDatum = QDateTime(Sat::danas(), QTime(0, 0));
        lngOjId = 0;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool clsZPopisOS::PostaviSvojstva(int id) {
    try {
        const RecordSet rs =
            DBAccess().RunSPReturnRS(S("s_Zag_Popis_OS_Vidi"), {parametri::ceo(S("@ZposId"), id)});
        // A missing header returns false before any field is changed.
        if (!rs.IsOpen() || rs.Eof()) return false;
        zapis::uZapis(*this, rs, kZPopisOS);
        // The names are trimmed after reading, so callers can join or show them without padding
        // blanks.
        strOjSifra = strOjSifra.trimmed();
        strOjNaziv = strOjNaziv.trimmed();
        strLosNaziv = strLosNaziv.trimmed();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool clsZPopisOS::NapuniListu() {
    try {
        // Assigned only on success; when the call throws, the list already shown stays.
        rsLista = DBAccess().RunSPReturnRS(S("s_Zag_Popis_OS_Lista"), {parametri::firma()});
        return true;
    } catch (const std::exception&) {
        modOpsti::PrikaziGresku(kNaslovZPopisaOS, S("Gre{ka pri osve`avanju."));
        return false;
    }
}

bool clsZPopisOS::ProveriDatum() const {
    // A date on or before NultiDan counts as not entered, as does an invalid one. The user is told
    // here, so callers need no message of their own for the result 0.
    if (!datDatum.isValid() || datDatum.date() <= modStandardneFunkcije::NultiDan()) {
        modOpsti::PrikaziGresku(kNaslovZPopisaOS, S("Datum je obavezan za unos!"));
        return false;
    }
    return true;
}

int clsZPopisOS::Dodaj() {
    if (!ProveriDatum()) return 0;
    int id = 0;
    try {
        const QSqlDatabase db = modBaza::cnBaza();
        Transakcija t;
        // Key 0 loads no existing header, as ids of 0 or less are refused below; the set only
        // serves AddNew.
        RecordSet rs = Sql::otvoriZaIzmenu(db, S("SELECT * FROM Zag_Popis_OS WHERE Zpos_Id = 0"),
                                           {}, S("Zag_Popis_OS"), S("Zpos_Id"));
        rs.AddNew();
        for (const Sql::Vez& k : dokument::vezivanja(*this, kZPopisOS, true))
            rs.Fields(k.ime) = k.vrednost;
        // The firm comes from the session, not from a field of this class. s_Zag_Popis_OS_Lista
        // filters on Kom_Id, so a header without it would not appear in any firm's list.
        rs.Fields(S("Kom_Id")) = sesija().lngKomId;
        rs.Update();
        id = rs.value(S("Zpos_Id")).toInt();
        // Thrown before Potvrdi, so a header without a usable key is not confirmed and the caller
        // gets -1.
        if (id <= 0) throw Greska(S("Zag_Popis_OS"), S("Dodaj"));
        t.Potvrdi();
    } catch (const std::exception&) {
        return -1;
    }
    aktivnostZPopisaOS(1, id);
    return id;
}

int clsZPopisOS::Izmeni(int id) {
    if (!ProveriDatum()) return 0;
    try {
        Transakcija t;
        RecordSet rs = Sql::otvoriZaIzmenu(modBaza::cnBaza(),
                                           S("SELECT * FROM Zag_Popis_OS WHERE Zpos_Id = :Id"),
                                           {{S("Id"), id}}, S("Zag_Popis_OS"), S("Zpos_Id"));
        // An id that no longer exists is reported as -1, the same as a database failure.
        if (rs.Eof()) return -1;
        for (const Sql::Vez& k : dokument::vezivanja(*this, kZPopisOS, false))
            rs.Fields(k.ime) = k.vrednost;
        rs.Update();
        t.Potvrdi();
    } catch (const std::exception&) {
        return -1;
    }
    aktivnostZPopisaOS(2, id);
    return id;
}

bool clsZPopisOS::Brisi(int id) {
    try {
        const QSqlDatabase db = modBaza::cnBaza();
        Transakcija t;
        // Lines go before the header they point to. If the header turns out not to exist, the
        // return below skips Potvrdi, so the deletion of the lines is not confirmed either.
        Sql::izvrsi(db, S("DELETE FROM Stv_Popis_OS WHERE Zpos_Id = :Id"), {{S("Id"), id}});
        if (Sql::izvrsi(db, S("DELETE FROM Zag_Popis_OS WHERE Zpos_Id = :Id"), {{S("Id"), id}}) < 1)
            return false;
        t.Potvrdi();
    } catch (const std::exception&) {
        return false;
    }
    aktivnostZPopisaOS(3, id);
    return true;
}

#undef S

}  // namespace zorel
