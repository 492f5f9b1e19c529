#include "core/procesi/clsProcesi.h"

#include "core/Parametri.h"
#include "core/PoziviClana.h"
#include "core/modOpsti.h"
#include "core/prava/clsPravaPristupa.h"
#include "data/Sesija.h"

namespace zorel {
namespace {

const QString kIzvor = QStringLiteral("Procesi");

using parametri::ceo;
using parametri::logicki;
using parametri::tekst;
using parametri::tekstBezSecenja;

modOpsti::ListaParametara vrednosti(const PodaciProcesa& p) {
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

PoljeDefinicija celo(const char* ime) { return {QLatin1String(ime), AdoTip::adInteger, 4}; }
PoljeDefinicija tekstualno(const char* ime, int sirina) {
    return {QLatin1String(ime), AdoTip::adVarWChar, sirina};
}
PoljeDefinicija logicko(const char* ime) { return {QLatin1String(ime), AdoTip::adBoolean, 1}; }

// The sets a swallowed error leaves: open, with the columns their readers filter on, no rows.
RecordSet prazanJedan() {
    return RecordSet::napravi(
        {celo("Proc_Id"), tekstualno("Proc_Sistemsko_Ime", 50), tekstualno("Proc_Naziv", 70),
         celo("Kls_Id"), tekstualno("Kls_NAZIV", 70), celo("Kls_Id_BUS"),
         tekstualno("BUS_NAZIV", 70), celo("Kls_Id_Baza"), tekstualno("Baza_NAZIV", 70),
         tekstualno("Proc_Metod", 100), celo("Proc_Meni_Rbr"), celo("Proc_ToolBar_Rbr"),
         tekstualno("Proc_Ikona", 150), logicko("Proc_Vidljiv_U_Meniju"), logicko("Proc_C#")});
}
RecordSet prazanSpisakPrecica() {
    return RecordSet::napravi({celo("Prc_Id"), tekstualno("Proc_Naziv", 70)});
}
RecordSet praznaPrecica() { return RecordSet::napravi({celo("Proc_Id"), celo("Prc_Red_Br")}); }

}  // namespace

RecordSet clsProcesi::PraznaLista() {
    return RecordSet::napravi(
        {celo("Proc_Id"), celo("Proc_Id_Roditelj"), tekstualno("Proc_Naziv", 70),
         tekstualno("Proc_Metod", 100), celo("Proc_Meni_Rbr"), celo("Proc_ToolBar_Rbr"),
         tekstualno("Proc_Ikona", 150), logicko("Proc_Vidljiv_U_Meniju"), celo("Kls_Id"),
         tekstualno("Kls_Ime", 50), celo("Kls_Id_BUS"), celo("Kls_Id_Baza"),
         celo("Broj_Vidljive_Dece"), celo("Proc_Ikona_Indeks"), celo("Proc_Ikona_Sel_Indeks")});
}

// The signed-in user's list comes from the rights kept for his sign-in.
void clsProcesi::Izlistaj(int korId) {
    if (korId > 0 && korId == sesija().lngKorId) {
        rsLista = PravaSesije::Procesi();
        return;
    }
    modOpsti::CitajTiho(kIzvor, "Izlistaj", rsLista, clsProcesi::PraznaLista, [&] {
        return dba_.RunSPReturnRS(QStringLiteral("s_Procesi_Lista"), {ceo("@KorId", korId)});
    });
}

void clsProcesi::Vidi(int procId) {
    modOpsti::CitajTiho(kIzvor, "Vidi", rsJedan, prazanJedan, [&] {
        return dba_.RunSPReturnRS(QStringLiteral("s_Procesi_Vidi"), {ceo("@ProcId", procId)});
    });
}

int clsProcesi::Dodaj(const PodaciProcesa& p) {
    const int id = modOpsti::Prijavljeno(kIzvor, "Dodaj", 0, [&] {
        return dba_.RunSPReturnInteger(QStringLiteral("s_Procesi_Dodaj"), vrednosti(p));
    });
    PravaSesije::Ponisti();
    return id;
}

bool clsProcesi::Izmeni(int procId, const PodaciProcesa& p) {
    const bool uspeh = modOpsti::Prijavljeno(kIzvor, "Izmeni", false, [&] {
        modOpsti::ListaParametara lista = vrednosti(p);
        lista.prepend(ceo("@ProcId", procId));
        return dba_.RunSP(QStringLiteral("s_Procesi_Izmeni"), lista);
    });
    PravaSesije::Ponisti();
    return uspeh;
}

bool clsProcesi::Brisi(int procId) {
    const bool uspeh = modOpsti::Tiho(kIzvor, "Brisi", false, [&] {
        return dba_.RunSP(QStringLiteral("s_Procesi_Brisi"), {ceo("@ProcID", procId)});
    });
    PravaSesije::Ponisti();
    return uspeh;
}

bool clsProcesi::PravoPristupa(int procId, int korId) {
    return modOpsti::Tiho(kIzvor, "PravoPristupa", false, [&] {
        return dba_.RunSPReturnInteger(QStringLiteral("s_Procesi_Pravo_Pristupa"),
                                       {ceo("@ProcID", procId), ceo("@KorID", korId)}) != 0;
    });
}

void clsProcesi::IzlistajPrecice(int korId) {
    modOpsti::CitajTiho(kIzvor, "IzlistajPrecice", rsPrecice, prazanSpisakPrecica, [&] {
        return dba_.RunSPReturnRS(QStringLiteral("s_Precice_Lista"), {ceo("@KorId", korId)});
    });
}

void clsProcesi::VidiPrecicu(int prcId) {
    modOpsti::CitajTiho(kIzvor, "VidiPrecicu", rsPrecica, praznaPrecica, [&] {
        return dba_.RunSPReturnRS(QStringLiteral("s_Precice_Vidi"), {ceo("@PrcId", prcId)});
    });
}

int clsProcesi::DodajPrecicu(int procId, int redBr) {
    return modOpsti::Prijavljeno(kIzvor, "DodajPrecicu", 0, [&] {
        return dba_.RunSPReturnInteger(
            QStringLiteral("s_Precice_Dodaj"),
            {ceo("@ProcId", procId), ceo("@KorId", sesija().lngKorId), ceo("@RedBr", redBr)});
    });
}

bool clsProcesi::BrisiPrecicu(int prcId) {
    return modOpsti::Tiho(kIzvor, "BrisiPrecicu", false, [&] {
        return dba_.RunSP(QStringLiteral("s_Precice_Brisi"), {ceo("@PrcID", prcId)});
    });
}

int clsProcesi::DajIdPrecice(int procId) {
    return modOpsti::Prijavljeno(kIzvor, "DajIdPrecice", 0, [&] {
        return dba_.RunSPReturnInteger(QStringLiteral("s_Precice_Daj_Id"),
                                       {ceo("@ProcId", procId), ceo("@KorId", sesija().lngKorId)});
    });
}

int clsProcesi::DajId(const QString& sistemskoIme, int roditeljId) {
    return modOpsti::Prijavljeno(kIzvor, "DajId", 0, [&] {
        return dba_.RunSPReturnInteger(
            QStringLiteral("s_Procesi_Daj_Id"),
            {tekstBezSecenja("@SistemskoIme", 150, sistemskoIme, AdoTip::adVarChar),
             ceo("@ProcId", roditeljId)});
    });
}

bool clsProcesi::IzmeniPrecicu(int prcId, int redBr) {
    return modOpsti::Prijavljeno(kIzvor, "IzmeniPrecicu", false, [&] {
        return dba_.RunSP(QStringLiteral("s_Precice_Izmeni"),
                          {ceo("@PrcId", prcId), ceo("@RedBr", redBr)});
    });
}

}  // namespace zorel
