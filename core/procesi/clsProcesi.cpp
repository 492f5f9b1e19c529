/*
 * Reads and changes processes and the users' shortcuts to them through stored procedures. Reads
 * fill a record set of the object and leave an open set without rows after an error; the other
 * calls return an id or a success flag, with 0 or false standing for an error. The signed-in
 * user's process list comes from PravaSesije instead of the database, so each method that changes
 * a process ends by dropping what is kept there. Shortcut methods leave it alone.
 */
#include "core/procesi/clsProcesi.h"

#include "core/Parametri.h"
#include "core/PoziviClana.h"
#include "core/modOpsti.h"
#include "core/prava/clsPravaPristupa.h"
#include "data/Sesija.h"

namespace zorel {
namespace {

const QString kIzvorProcesi = QStringLiteral("Procesi");

using parametri::ceo;
using parametri::logicki;
using parametri::tekst;
using parametri::tekstBezSecenja;

// Dodaj and Izmeni send this same list, so a new field is added here once and both procedures must
// accept it.
modOpsti::ListaParametara vrednostiProcesi(const PodaciProcesa& p) {
    return {tekst("@SistemskoIme", 50, p.sistemskoIme),
            tekst("@Naziv", 70, p.naziv),
            tekst("@Metod", 100, p.metod),
            ceo("@RbrMeni", p.rbrMeni),
            ceo("@RbrToolBar", p.rbrToolBar),
            tekst("@Ikona", 150, p.ikona),
            ceo("@KlsId", p.klsId),
            ceo("@KlsIdBUS", p.klsIdBUS),
            ceo("@KlsIdBaza", p.klsIdBaza),
            ceo("@ProcRoditeljId", p.roditeljId),
            logicki("@VidljivUMeniju", p.vidljivUMeniju),
            logicki("@C#", p.cSharp)};
}

PoljeDefinicija celoProcesi(const char* ime) { return {QLatin1String(ime), AdoTip::adInteger, 4}; }
PoljeDefinicija tekstualno(const char* ime, int sirina) {
    return {QLatin1String(ime), AdoTip::adVarWChar, sirina};
}
PoljeDefinicija logickoProcesi(const char* ime) {
    return {QLatin1String(ime), AdoTip::adBoolean, 1};
}

// The sets a swallowed error leaves: open, with the columns their readers filter on, no rows.
RecordSet prazanJedan() {
    // The flag is called Proc_C# in this set, but Proc_CSharp as a column of the table Procesi.
    return RecordSet::napravi(
        {celoProcesi("Proc_Id"), tekstualno("Proc_Sistemsko_Ime", 50), tekstualno("Proc_Naziv", 70),
         celoProcesi("Kls_Id"), tekstualno("Kls_NAZIV", 70), celoProcesi("Kls_Id_BUS"),
         tekstualno("BUS_NAZIV", 70), celoProcesi("Kls_Id_Baza"), tekstualno("Baza_NAZIV", 70),
         tekstualno("Proc_Metod", 100), celoProcesi("Proc_Meni_Rbr"),
         celoProcesi("Proc_ToolBar_Rbr"), tekstualno("Proc_Ikona", 150),
         logickoProcesi("Proc_Vidljiv_U_Meniju"), logickoProcesi("Proc_C#")});
}
RecordSet prazanSpisakPrecica() {
    return RecordSet::napravi({celoProcesi("Prc_Id"), tekstualno("Proc_Naziv", 70)});
}
RecordSet praznaPrecica() {
    return RecordSet::napravi({celoProcesi("Proc_Id"), celoProcesi("Prc_Red_Br")});
}

}  // namespace

RecordSet clsProcesi::PraznaLista() {
    return RecordSet::napravi(
        {celoProcesi("Proc_Id"), celoProcesi("Proc_Id_Roditelj"), tekstualno("Proc_Naziv", 70),
         tekstualno("Proc_Metod", 100), celoProcesi("Proc_Meni_Rbr"),
         celoProcesi("Proc_ToolBar_Rbr"), tekstualno("Proc_Ikona", 150),
         logickoProcesi("Proc_Vidljiv_U_Meniju"), celoProcesi("Kls_Id"), tekstualno("Kls_Ime", 50),
         celoProcesi("Kls_Id_BUS"), celoProcesi("Kls_Id_Baza"), celoProcesi("Broj_Vidljive_Dece"),
         celoProcesi("Proc_Ikona_Indeks"), celoProcesi("Proc_Ikona_Sel_Indeks")});
}

// The signed-in user's list comes from the rights kept for his sign-in.
void clsProcesi::Izlistaj(int korId) {
    // An id of 0 always goes to the procedure. Without the first test it would equal a session id
    // of 0 and get the kept list.
    if (korId > 0 && korId == sesija().lngKorId) {
        // No procedure is called on this path, so a change to processes shows up here only after
        // PravaSesije::Ponisti, which the changing methods below call.
        rsLista = PravaSesije::Procesi();
        return;
    }
    modOpsti::CitajTiho(kIzvorProcesi, "Izlistaj", rsLista, clsProcesi::PraznaLista, [&] {
        return dba_.RunSPReturnRS(QStringLiteral("s_Procesi_Lista"), {ceo("@KorId", korId)});
    });
}

void clsProcesi::Vidi(int procId) {
    modOpsti::CitajTiho(kIzvorProcesi, "Vidi", rsJedan, prazanJedan, [&] {
        return dba_.RunSPReturnRS(QStringLiteral("s_Procesi_Vidi"), {ceo("@ProcId", procId)});
    });
}

int clsProcesi::Dodaj(const PodaciProcesa& p) {
    // The id is held in a local so that the kept rights are dropped after the insert. Dropped
    // earlier, they could be read again without the new process. This also happens when the insert
    // failed and id is 0.
    const int id = modOpsti::Prijavljeno(kIzvorProcesi, "Dodaj", 0, [&] {
        return dba_.RunSPReturnInteger(QStringLiteral("s_Procesi_Dodaj"), vrednostiProcesi(p));
    });
    PravaSesije::Ponisti();
    return id;
}

bool clsProcesi::Izmeni(int procId, const PodaciProcesa& p) {
    const bool uspeh = modOpsti::Prijavljeno(kIzvorProcesi, "Izmeni", false, [&] {
        modOpsti::ListaParametara lista = vrednostiProcesi(p);
        // The shared list has no id of the process itself, so it is put in front for the change;
        // @ProcRoditeljId in the list is the parent's.
        lista.prepend(ceo("@ProcId", procId));
        return dba_.RunSP(QStringLiteral("s_Procesi_Izmeni"), lista);
    });
    PravaSesije::Ponisti();
    return uspeh;
}

bool clsProcesi::Brisi(int procId) {
    // Deleting uses Tiho where adding and changing use Prijavljeno, so the caller has to look at
    // the returned false to learn that it failed.
    const bool uspeh = modOpsti::Tiho(kIzvorProcesi, "Brisi", false, [&] {
        return dba_.RunSP(QStringLiteral("s_Procesi_Brisi"), {ceo("@ProcID", procId)});
    });
    PravaSesije::Ponisti();
    return uspeh;
}

bool clsProcesi::PravoPristupa(int procId, int korId) {
    // Any answer other than 0 grants the right, so -1 counts as yes just as 1 does. After an error
    // the result is false, so a failed check reads as no right.
    return modOpsti::Tiho(kIzvorProcesi, "PravoPristupa", false, [&] {
        return dba_.RunSPReturnInteger(QStringLiteral("s_Procesi_Pravo_Pristupa"),
                                       {ceo("@ProcID", procId), ceo("@KorID", korId)}) != 0;
    });
}

// Takes the user as a parameter, while adding a shortcut and finding its id always use the
// signed-in user.
void clsProcesi::IzlistajPrecice(int korId) {
    modOpsti::CitajTiho(kIzvorProcesi, "IzlistajPrecice", rsPrecice, prazanSpisakPrecica, [&] {
        return dba_.RunSPReturnRS(QStringLiteral("s_Precice_Lista"), {ceo("@KorId", korId)});
    });
}

void clsProcesi::VidiPrecicu(int prcId) {
    modOpsti::CitajTiho(kIzvorProcesi, "VidiPrecicu", rsPrecica, praznaPrecica, [&] {
        return dba_.RunSPReturnRS(QStringLiteral("s_Precice_Vidi"), {ceo("@PrcId", prcId)});
    });
}

// The shortcut is made for the signed-in user, whose id is read from the session at the time of
// the call. A result of 0 means that an error was reported.
int clsProcesi::DodajPrecicu(int procId, int redBr) {
    return modOpsti::Prijavljeno(kIzvorProcesi, "DodajPrecicu", 0, [&] {
        return dba_.RunSPReturnInteger(
            QStringLiteral("s_Precice_Dodaj"),
            {ceo("@ProcId", procId), ceo("@KorId", sesija().lngKorId), ceo("@RedBr", redBr)});
    });
}

bool clsProcesi::BrisiPrecicu(int prcId) {
    return modOpsti::Tiho(kIzvorProcesi, "BrisiPrecicu", false, [&] {
        return dba_.RunSP(QStringLiteral("s_Precice_Brisi"), {ceo("@PrcID", prcId)});
    });
}

// Looks among the signed-in user's shortcuts only, with the same session id that DodajPrecicu
// stores.
int clsProcesi::DajIdPrecice(int procId) {
    return modOpsti::Prijavljeno(kIzvorProcesi, "DajIdPrecice", 0, [&] {
        return dba_.RunSPReturnInteger(QStringLiteral("s_Precice_Daj_Id"),
                                       {ceo("@ProcId", procId), ceo("@KorId", sesija().lngKorId)});
    });
}

// The parent goes out as @ProcId, which in the other procedures of this class is the process
// itself, so the two must not be mixed up when the call is changed.
int clsProcesi::DajId(const QString& sistemskoIme, int roditeljId) {
    return modOpsti::Prijavljeno(kIzvorProcesi, "DajId", 0, [&] {
        return dba_.RunSPReturnInteger(
            QStringLiteral("s_Procesi_Daj_Id"),
            {tekstBezSecenja("@SistemskoIme", 150, sistemskoIme, AdoTip::adVarChar),
             ceo("@ProcId", roditeljId)});
    });
}

// Sends only the shortcut's id and its new order number; to point it at another process, it has to
// be deleted and added again.
bool clsProcesi::IzmeniPrecicu(int prcId, int redBr) {
    return modOpsti::Prijavljeno(kIzvorProcesi, "IzmeniPrecicu", false, [&] {
        return dba_.RunSP(QStringLiteral("s_Precice_Izmeni"),
                          {ceo("@PrcId", prcId), ceo("@RedBr", redBr)});
    });
}

}  // namespace zorel
