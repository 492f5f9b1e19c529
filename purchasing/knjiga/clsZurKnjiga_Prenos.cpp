// An entry copied with its cost rows into another database, and the goods part of its split.
#include "core/Zaokruzi.h"
#include "core/ZasebnaVeza.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "purchasing/knjiga/UpitZurKnjiga.h"
#include "purchasing/knjiga/clsZurKnjiga.h"
#include "purchasing/ulazne/clsTroskovi.h"
#include "purchasing/ulazne/clsZur.h"

#include <exception>
#include "data/Tekst.h"

namespace zorel {
namespace {

const QString kVezaDislocirana = QStringLiteral("cnDislociranaBaza");

using purchasing::knjiga::datumIliNull;
using purchasing::knjiga::idIliNull;
// True is stored as -1 and false as 0, the same convention as the -1 written to
// Zur_Proknjizeno_Fin further down.
int logickiServer(bool b) { return b ? -1 : 0; }

}  // namespace

// The work is done on a temporary clsZur, so the members of this object stay as they were.
bool clsZurKnjiga::IzracunajTroskove(int zurId) { return clsZur().IzracunajTroskove(zurId); }

// Writes the current members, not a stored row, so the caller has to fill them with values valid
// in the database behind veza. The firm is the exception: it comes from the session. There are
// three outcomes: 0 when odbijenZaUnos refuses the entry, -1 when the insert throws or returns no
// row, otherwise the new Zur_Id. The value and the tax are rounded to two decimals on the way,
// while the rate of exchange goes in as it is.
int clsZurKnjiga::DodajUServer(const QSqlDatabase& veza) {
    if (odbijenZaUnos()) return 0;
    try {
        const RecordSet rs = Sql::upit(
            veza,
            s("INSERT INTO Zu_Rac (Pl_Id, Fl_Id, Zupr_Id, Tur_Id, Por_Id, Val_Id, Kom_Id, "
              "Zur_Red_Br, Zur_Br_Dok, Zur_Delovodni_Broj, Zur_Datum, Zur_Datum_Prijema, "
              "Zur_Valuta, Zur_Datum_Knjizenja, Zur_Datum_PDV, Zur_Vrednost, Zur_PDV, "
              "Zur_Obracunat_PDV, Zur_Porez, Zur_Kurs, Zur_Napomena) VALUES (:Pl, :Fl, :Zupr, "
              ":Tur, :Por, :Val, :Kom, :RedBr, :BrDok, :Delovodni, :Datum, :Prijem, :Valuta, "
              ":Knj, :Pdv, :Vrednost, :UPdv, :Obracunat, :Porez, :Kurs, :Napomena) RETURNING "
              "Zur_Id"),
            {{s("Pl"), idIliNull(lngPlId)},
             {s("Fl"), idIliNull(lngFlId)},
             {s("Zupr"), idIliNull(lngZuprId)},
             {s("Tur"), idIliNull(lngTurId)},
             {s("Por"), idIliNull(lngPorId)},
             {s("Val"), idIliNull(lngValId)},
             {s("Kom"), sesija().lngKomId},
             {s("RedBr"), lngRedBr},
             {s("BrDok"), strBrDok},
             {s("Delovodni"), strDelovodniBroj},
             {s("Datum"), datumIliNull(datDatum)},
             {s("Prijem"), datumIliNull(datDatumPrijema)},
             {s("Valuta"), datumIliNull(datValuta)},
             {s("Knj"), datumIliNull(datDatumKnjizenja)},
             {s("Pdv"), datumIliNull(datDatumPDV)},
             {s("Vrednost"), ZaokruziNaParno(dblVrednost, 2)},
             {s("UPdv"), logickiServer(blnPDV)},
             {s("Obracunat"), logickiServer(blnObracunatPDV)},
             {s("Porez"), ZaokruziNaParno(dblPorez, 2)},
             {s("Kurs"), dblKurs},
             {s("Napomena"), strNapomena.isEmpty() ? QVariant() : QVariant(strNapomena)}});
        return rs.Eof() ? -1 : rs.value(s("Zur_Id")).toInt();
    } catch (const std::exception&) {
        // The error text is dropped here; the caller learns of the failure only from the -1.
        return -1;
    }
}

// Reads the entry and its costs first, then writes both through a second connection, and finally
// marks the source entry. False means that the steps did not all finish.
bool clsZurKnjiga::PrebaciDislociraniRacun(int zurId) {
    const QString cilj = sesija().strKonekcija;
    // A copy into the database this entry lives in would only double it.
    if (cilj.trimmed().isEmpty() || cilj == modBaza::izvorVeze(QLatin1String(modBaza::kCnBaza)))
        return false;
    try {
        if (!PostaviSvojstva(zurId)) return false;
        clsTroskovi troskovi;
        troskovi.Izlistaj(zurId, 0);
        const RecordSet redovi = troskovi.rsLista;

        const ZasebnaVeza veza(kVezaDislocirana, cilj);
        const QSqlDatabase db = veza.db();
        // The supplier is looked up by its code, because the same firm can have another Pl_Id in
        // the target database. An unknown code ends the copy before anything is written.
        const QVariant plId =
            Sql::skalar(db, s("SELECT Pl_Id FROM Pravna_Lica WHERE Pl_Sifra = :Sifra"),
                        {{s("Sifra"), strPLSifra}});
        if (plId.isNull()) return false;
        // From here on lngPlId, and after the next step lngRedBr, hold the target's values and no
        // longer those of the loaded entry.
        lngPlId = plId.toInt();
        // That database's invoices of the invoice date's year, of every firm and series.
        const QDate pocetak(datDatum.date().year(), 1, 1);
        // The upper bound is exclusive, so times on 31 December still count. For an invoice of
        // 2026 the range runs from 1 January 2026 to before 1 January 2027; a highest ordinal of
        // 41 gives 42, and a year without invoices gives 1.
        lngRedBr = Sql::skalar(db,
                               s("SELECT COALESCE(MAX(Zur_Red_Br), 0) FROM Zu_Rac WHERE Zur_Datum "
                                 ">= :Od AND Zur_Datum < :Posle"),
                               {{s("Od"), pocetak.startOfDay()},
                                {s("Posle"), pocetak.addYears(1).startOfDay()}})
                       .toInt() +
                   1;
        {
            // Potvrdi is reached only after the header and every cost row were accepted; each
            // early return leaves this block without it.
            Transakcija t(db);
            const int novi = DodajUServer(db);
            // Covers both the refusal (0) and the failed insert (-1), since cost rows need a real
            // parent id.
            if (novi <= 0) return false;
            RecordSet r = redovi;
            for (r.MoveFirst(); !r.Eof(); r.MoveNext()) {
                const auto id = [&](const char* k) {
                    return static_cast<int>(
                        modStandardneFunkcije::DajBrojPolja(r.value(QLatin1String(k))));
                };
                const auto iznos = [&](const char* k) {
                    return modStandardneFunkcije::DajBrojPolja(r.value(QLatin1String(k)));
                };
                // Only a negative result stops the copy. The rows are tied to novi, the id just
                // created in the target, not to zurId.
                if (troskovi.DodajUServer(novi, 0, id("Tr_Id"), id("Por_Id"), iznos("Ut_Iznos"),
                                          iznos("Ut_Porez"), db) < 0)
                    return false;
            }
            t.Potvrdi();
        }
        // Copied: the entry counts as posted to the ledger and is not posted here again.
        Sql::izvrsi(modBaza::cnBaza(),
                    s("UPDATE Zu_Rac SET Zur_Proknjizeno_Fin = -1 WHERE Zur_Id = :Id"),
                    {{s("Id"), zurId}});
        blnProknjizenoFin = true;
        return true;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, s("BUS.Zu_Rac_Knjiga"), s("PrebaciDislociraniRacun"));
        return false;
    }
}

}  // namespace zorel
