/*
 * Reads and writes the lines of an asset stocktaking. Reads go through the named procedures,
 * either into the fields of this object or into rsLista; writes go straight to Stv_Popis_OS inside
 * a Transakcija that counts only once Potvrdi is reached. Exceptions from the database work end as
 * false or -1, so callers must test the result. The activity log is written after the transaction
 * block, so a line that was not confirmed is not logged. PrebaciKnjigovodstvenoStanje replaces a
 * header's whole set of lines in bulk and uses this object's own fields as its work area.
 */
#include "assets/popis/clsSPopisOS.h"

#include "assets/os/clsOS_BUS.h"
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
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "data/Zaokruzi.h"

namespace zorel {
namespace {

#define S QStringLiteral

const QString kTabelaStavkiPopisaOS = S("Stv_Popis_OS");

// Ids of 0 or less are skipped, so a caller can pass a result on without testing it first.
void aktivnostSPopisaOS(int vrsta, int id) {
    if (id > 0)
        clsKorisnik_BUS().DodajKorisnickuAktivnost(kTabelaStavkiPopisaOS, vrsta, sesija().lngKorId,
                                                   id, QString());
}

// A set that writes its new rows into Stv_Popis_OS.
RecordSet noveStavkePopisaOS() {
    // Key 0 is not a valid line id (dodajStavkuPopisaOS refuses it), so the query supplies the
    // columns for AddNew without loading existing lines.
    return Sql::otvoriZaIzmenu(modBaza::cnBaza(), S("SELECT * FROM Stv_Popis_OS WHERE Spos_Id = 0"),
                               {}, kTabelaStavkiPopisaOS, S("Spos_Id"));
}

// The line's columns from the class, the value to the cent; the new row's id.
int dodajStavkuPopisaOS(RecordSet& rs, const clsSPopisOS& st) {
    rs.AddNew();
    for (const Sql::Vez& k : dokument::vezivanja(st, kSPopisOS, true))
        rs.Fields(k.ime) = k.vrednost;
    // Set after the loop so that the rounded value is the one that stands: 10.126 is stored as
    // 10.13.
    rs.Fields(S("Spos_Vrednost")) = ZaokruziNaParno(st.dblVrednost, 2);
    rs.Update();
    // The new key can be read only after Update. The throw for a missing key takes Dodaj past
    // Potvrdi and makes it return -1.
    const int id = rs.value(S("Spos_Id")).toInt();
    if (id <= 0) throw Greska(kTabelaStavkiPopisaOS, S("Dodaj"));
    return id;
}

void brisiStavkePopisaOS(int zposId) {
    Sql::izvrsi(modBaza::cnBaza(), S("DELETE FROM Stv_Popis_OS WHERE Zpos_Id = :Id"),
                {{S("Id"), zposId}});
}

// Shared by the grid list and the print list. The set is assigned only when the procedure returns,
// so after a failure rs keeps its former rows.
bool citajPopisOS(RecordSet& rs, const char* procedura, int zposId) {
    try {
        rs = DBAccess().RunSPReturnRS(QLatin1String(procedura),
                                      {parametri::ceo(S("@ZposId"), zposId)});
        return true;
    } catch (const std::exception&) {
        modOpsti::PrikaziGresku(S("Popis"), S("Gre{ka pri osve`avanju."));
        return false;
    }
}

}  // namespace

// Resets the header id and the amounts only; lngOsId, the texts and dblVrednostKnj keep their
// values, so the caller sets the asset itself.
bool clsSPopisOS::PostaviInicijalneVrednosti(int zposId) {
    lngZposId = zposId;
    dblStanjeKnj = dblStanjePopis = dblVrednost = dblVrednostPopis = 0;
    return true;
}

bool clsSPopisOS::PostaviSvojstva(int id) {
    try {
        const RecordSet rs =
            DBAccess().RunSPReturnRS(S("s_Stv_Popis_OS_Vidi"), {parametri::ceo(S("@SposId"), id)});
        // Without a row the fields stay as they were, so after false they may still describe an
        // earlier line.
        if (!rs.IsOpen() || rs.Eof()) return false;
        zapis::uZapis(*this, rs, kSPopisOS);
        // The read fills dblVrednostKnj, while the writers store dblVrednost. Without this copy,
        // reading a line and then calling Izmeni would write back a stale value.
        dblVrednost = dblVrednostKnj;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool clsSPopisOS::NapuniListu(int zposId) {
    return citajPopisOS(rsLista, "s_Stv_Popis_OS_Lista", zposId);
}

bool clsSPopisOS::NapuniListuZaStampu(int zposId) {
    return citajPopisOS(rsLista, "s_Stv_Popis_OS_Stampa", zposId);
}

// Opens no transaction itself; Dodaj wraps it in one. It also leaves zposId in lngZposId, since
// the line's columns are taken from the fields.
int clsSPopisOS::upisi(int zposId) {
    lngZposId = zposId;
    RecordSet rs = noveStavkePopisaOS();
    return dodajStavkuPopisaOS(rs, *this);
}

int clsSPopisOS::Dodaj(int zposId) {
    int id = 0;
    try {
        Transakcija t;
        id = upisi(zposId);
        t.Potvrdi();
    } catch (const std::exception&) {
        return -1;
    }
    aktivnostSPopisaOS(1, id);
    return id;
}

// Takes the header id from lngZposId, unlike Dodaj, which gets it as an argument. Load the line
// with PostaviSvojstva or fill all fields first. An id without a row gives -1, just as a failure
// does.
int clsSPopisOS::Izmeni(int id) {
    try {
        Transakcija t;
        RecordSet rs = Sql::otvoriZaIzmenu(modBaza::cnBaza(),
                                           S("SELECT * FROM Stv_Popis_OS WHERE Spos_Id = :Id"),
                                           {{S("Id"), id}}, kTabelaStavkiPopisaOS, S("Spos_Id"));
        if (rs.Eof()) return -1;
        for (const Sql::Vez& k : dokument::vezivanja(*this, kSPopisOS, false))
            rs.Fields(k.ime) = k.vrednost;
        rs.Fields(S("Spos_Vrednost")) = ZaokruziNaParno(dblVrednost, 2);
        rs.Update();
        t.Potvrdi();
    } catch (const std::exception&) {
        return -1;
    }
    aktivnostSPopisaOS(2, id);
    return id;
}

bool clsSPopisOS::Brisi(int id) {
    try {
        Transakcija t;
        // No deleted row counts as a failure: the method leaves before Potvrdi and logs nothing.
        if (Sql::izvrsi(modBaza::cnBaza(), S("DELETE FROM Stv_Popis_OS WHERE Spos_Id = :Id"),
                        {{S("Id"), id}}) < 1)
            return false;
        t.Potvrdi();
    } catch (const std::exception&) {
        return false;
    }
    aktivnostSPopisaOS(3, id);
    return true;
}

// Succeeds also when the header had no lines, unlike Brisi, which needs a deleted row.
bool clsSPopisOS::BrisiSveStavke(int zposId) {
    try {
        Transakcija t;
        brisiStavkePopisaOS(zposId);
        t.Potvrdi();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

int clsSPopisOS::PrebaciKnjigovodstvenoStanje(int zposId, int ojId, int losId, bool do5god) {
    clsOS_BUS os;
    // The assets are read before the transaction starts, so a failed read returns while the old
    // lines are still untouched.
    if (!os.IzlistajPoKontimaAnaliticki({.lngStosId = 1,
                                         .lngLosId = losId,
                                         .lngOjId = ojId,
                                         .blnDo5god = do5god,
                                         .dtDo = QDateTime(Sat::danas(), QTime(0, 0))}))
        return -1;
    // A failed read gives no set: the old lines stay.
    RecordSet& l = os.rsLista;
    if (!l.IsOpen()) return -1;
    // The lines as Dodaj writes them, one prepared statement for all.
    QList<QVariantList> kolone(5);
    const int kOs = l.indeksPolja(S("Os_Id"));
    const int kKolicina = l.indeksPolja(S("Kolicina"));
    const int kVrednost = l.indeksPolja(S("Trenutna_Vrednost"));
    for (l.MoveFirst(); !l.Eof(); l.MoveNext()) {
        const double kolicina = modStandardneFunkcije::DajBrojPolja(l.value(kKolicina));
        // Written as a negation so that NaN is skipped too, along with zero and negative
        // quantities. Quantities 3, 0 and 1 give two lines and the result 2.
        if (!(kolicina > 0)) continue;
        // Overwrites this object's fields for each asset; after the call they hold the last asset
        // taken over, not what the caller had set.
        PostaviInicijalneVrednosti(zposId);
        lngOsId = l.value(kOs).toInt();
        dblStanjeKnj = dblStanjePopis = kolicina;
        dblVrednost = ZaokruziNaParno(modStandardneFunkcije::DajBrojPolja(l.value(kVrednost)), 2);
        // The order must match the parameter names given to izvrsiZaRedove below; swapping two
        // entries would store values in the wrong columns.
        const QVariantList red{lngZposId, lngOsId, dblStanjeKnj, dblStanjePopis, dblVrednost};
        for (int i = 0; i < red.size(); ++i) kolone[i] << red[i];
    }
    std::vector<int> nove;
    try {
        const QSqlDatabase db = modBaza::cnBaza();
        Transakcija t;
        // Deleted in the same transaction as the insert, so a failed insert does not leave the
        // header empty. The deletion runs even when no asset qualified.
        brisiStavkePopisaOS(zposId);
        Sql::izvrsiZaRedove(db,
                            S("INSERT INTO Stv_Popis_OS (Zpos_Id, Os_Id, Spos_Stanje_Knj, "
                              "Spos_Stanje_Popis, Spos_Vrednost) "
                              "VALUES (:ZposId, :OsId, :Knj, :Popis, :Vrednost)"),
                            {S("ZposId"), S("OsId"), S("Knj"), S("Popis"), S("Vrednost")}, kolone);
        // The header's lines are now only these, in the order written.
        if (sesija().blnKorisnickeAktivnosti) {
            RecordSet ids = Sql::upit(
                db, S("SELECT Spos_Id FROM Stv_Popis_OS WHERE Zpos_Id = :Id ORDER BY Spos_Id"),
                {{S("Id"), zposId}});
            for (ids.MoveFirst(); !ids.Eof(); ids.MoveNext()) nove.push_back(ids.value(0).toInt());
        }
        t.Potvrdi();
    } catch (const std::exception&) {
        return -1;
    }
    // Runs after the commit; nove is empty when activity logging is off.
    for (const int id : nove) aktivnostSPopisaOS(1, id);
    return int(kolone[0].size());
}

#undef S

}  // namespace zorel
