// An invoice copied with its revenue lines into another database.
#include "core/Zaokruzi.h"
#include "core/ZasebnaVeza.h"
#include "core/modBaza.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "sales/knjiga/Kolone.h"
#include "sales/knjiga/clsPrihodi.h"
#include "sales/knjiga/clsZirKnjiga.h"

#include <exception>
#include "data/Tekst.h"

namespace zorel {
namespace {

// Copies one invoice, header and revenue lines, into the database named by the session's
// connection string, then flags the original as posted. PrebaciDislociraniRacun loads the invoice
// into this object's own fields and replaces the buyer id and the running number with those that
// hold in the target; DodajUServer then writes the header from the same fields. The fields
// therefore have to be loaded and adjusted before the insert. The local flag is set only after the
// target's transaction is confirmed.
const QString kVezaDrugeBaze = QStringLiteral("cnDislociranaBazaIR");

}  // namespace

// Returns the new Zir_Id, 0 when ProveriPodatke refuses the fields, or -1 when the insert throws
// or yields no row. A caller has to treat everything below 1 as failure.
int clsZirKnjiga::DodajUServer(const QSqlDatabase& veza) {
    if (!ProveriPodatke()) return 0;
    using knjiga::DatumIliNull;
    using knjiga::IdIliNull;
    try {
        // The tax flag is stored as -1 or 0 and an empty note as NULL. Value and tax are rounded
        // to two decimals, but the exchange rate goes in as it is.
        const RecordSet rs = Sql::upit(
            veza,
            s("INSERT INTO Zi_Rac (Kom_Id, Pl_Id, Fl_Id, Sr_Id, Oj_Id, Pj_Id_Komitenta, Npl_Id, "
              "Por_Id, Val_Id, Zlg_Id, Zir_Red_Br, Zir_Br_Dok, Zir_Datum, Zir_Valuta, "
              "Zir_Vrednost, Zir_Ima_Porez, Zir_Porez, Zir_Kurs, Zir_Napomena) VALUES (:Kom, :Pl, "
              ":Fl, :Sr, :Oj, :Pj, :Npl, :Por, :Val, :Zlg, :RedBr, :BrDok, :Datum, :Valuta, "
              ":Vrednost, :ImaPorez, :Porez, :Kurs, :Napomena) RETURNING Zir_Id"),
            {{s("Kom"), sesija().lngKomId},
             {s("Pl"), IdIliNull(lngPlId)},
             {s("Fl"), IdIliNull(lngFlId)},
             {s("Sr"), IdIliNull(lngSrId)},
             {s("Oj"), IdIliNull(lngOjId)},
             {s("Pj"), IdIliNull(lngPjIdKomitenta)},
             {s("Npl"), IdIliNull(lngNplId)},
             {s("Por"), IdIliNull(lngPorId)},
             {s("Val"), IdIliNull(lngValId)},
             {s("Zlg"), IdIliNull(lngZlgId)},
             {s("RedBr"), lngRedBr},
             {s("BrDok"), strBrdok},
             {s("Datum"), DatumIliNull(datDatum)},
             {s("Valuta"), DatumIliNull(datValuta)},
             {s("Vrednost"), ZaokruziNaParno(dblVrednost, 2)},
             {s("ImaPorez"), blnImaPorez ? -1 : 0},
             {s("Porez"), ZaokruziNaParno(dblPorez, 2)},
             {s("Kurs"), dblKurs},
             {s("Napomena"), strNapomena.isEmpty() ? QVariant() : QVariant(strNapomena)}});
        return rs.Eof() ? -1 : rs.value(0).toInt();
    } catch (const std::exception&) {
        return -1;
    }
}

bool clsZirKnjiga::PrebaciDislociraniRacun(int zirId) {
    const QString cilj = sesija().strKonekcija;
    // A copy into the database this invoice lives in would only double it.
    if (cilj.trimmed().isEmpty() || cilj == modBaza::izvorVeze(QLatin1String(modBaza::kCnBaza)))
        return false;
    try {
        if (!PostaviSvojstva(zirId)) return false;
        // The purchase value of the goods lines (none for a value-only invoice).
        const double nabavna = modStandardneFunkcije::DajBrojPolja(Sql::skalar(
            modBaza::cnBaza(),
            s("SELECT COALESCE(SUM(Sir_Kolicina * Sir_Pros_Cen), 0) FROM Si_Rac WHERE Zir_Id = "
              ":Id"),
            {{s("Id"), zirId}}));
        clsPrihodi prihodi;
        prihodi.Izlistaj(zirId);
        // Without its lines the copy would not add up.
        if (!prihodi.rsLista.IsOpen()) return false;
        // The lines are read before the second connection is opened, so an invoice whose lines
        // can't be loaded never reaches the target.
        const RecordSet redovi = prihodi.rsLista;

        const ZasebnaVeza veza(kVezaDrugeBaze, cilj);
        const QSqlDatabase db = veza.db();
        // The buyer is looked up by code because the same buyer can have another Pl_Id in the
        // target database. An empty code or one unknown there stops the copy before anything is
        // written.
        const QVariant plId =
            Sql::skalar(db, s("SELECT Pl_Id FROM Pravna_Lica WHERE Pl_Sifra = :Sifra"),
                        {{s("Sifra"), strPLSifra}});
        if (strPLSifra.isEmpty() || plId.isNull()) return false;
        // From here on the object holds the target's buyer id, no longer the local one, so it must
        // not be saved back to the local invoice as it stands.
        lngPlId = plId.toInt();
        lngFlId = 0;
        // That database's invoices of the invoice date's year, of every firm and series.
        const QDate pocetak(datDatum.date().year(), 1, 1);
        // An invoice dated 15 March 2026 looks at dates from 1 January 2026 up to, but not
        // including, 1 January 2027. If the highest number there is 41 the copy gets 42; with no
        // invoices in that year COALESCE gives 0 and the copy gets 1.
        lngRedBr = Sql::skalar(db,
                               s("SELECT COALESCE(MAX(Zir_Red_Br), 0) FROM Zi_Rac WHERE Zir_Datum "
                                 ">= :Od AND Zir_Datum < :Posle"),
                               {{s("Od"), pocetak.startOfDay()},
                                {s("Posle"), pocetak.addYears(1).startOfDay()}})
                       .toInt() +
                   1;
        {
            // The header and its lines there stand or fall together.
            Transakcija t(db);
            const int novi = DodajUServer(db);
            // This return, like the one in the loop, leaves the block before Potvrdi, so the copy
            // is never confirmed.
            if (novi <= 0) return false;
            RecordSet r = redovi;
            using modStandardneFunkcije::DajBrojPolja;
            for (r.MoveFirst(); !r.Eof(); r.MoveNext()) {
                const auto polje = [&](const char* k) {
                    return DajBrojPolja(r.value(QLatin1String(k)));
                };
                if (prihodi.DodajUServer(novi, int(polje("Tr_Id")), int(polje("Por_Id")),
                                         polje("Ip_Iznos"), polje("Ip_Porez"), nabavna, db) < 0)
                    return false;
            }
            t.Potvrdi();
        }
        // Copied: the invoice counts as posted to the ledger and is not posted here again.
        Sql::izvrsi(modBaza::cnBaza(),
                    s("UPDATE Zi_Rac SET Zir_Proknjizeno_Fin = -1 WHERE Zir_Id = :Id"),
                    {{s("Id"), zirId}});
        blnProknjizenoFin = true;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace zorel
