#include "stock/trebovanja/DokumentTrebovanja.h"

#include "core/Parametri.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "masterdata/artikli/clsSerijskiBrojevi.h"
#include "masterdata/klasifikacija/Clanovi.h"
#include "stock/dokumenti/clsDokument.h"
#include "stock/modLager.h"

namespace zorel {
namespace {

using parametri::ceo;

// A period's bound as the list procedures take it: an invalid or the zero date is none.
QDateTime granicaTrebovanja(const QDateTime& d) {
    return d.isValid() && d.date() > modStandardneFunkcije::NultiDan() ? d : QDateTime();
}

int zaglavljeStavke(const RecordSet& rs, const VrstaTrebovanja& v) {
    if (!klasifikacija::imaRedova(rs)) return 0;
    return int(modStandardneFunkcije::DajBrojPolja(rs.value(kolonaZaglavlja(v, "_Id"))));
}

}  // namespace

DokumentTrebovanja::DokumentTrebovanja(KodTrebovanja kod)
    : DokumentVrste(
          {vrstaTrebovanja(kod).kod, trajnoIme(kolonaZaglavlja(vrstaTrebovanja(kod), "_Red_Br")),
           trajnoIme(kolonaZaglavlja(vrstaTrebovanja(kod), "_Datum")),
           trajnoIme(kolonaZaglavlja(vrstaTrebovanja(kod), "_Proknjizeno_Rob"))},
          {vrstaTrebovanja(kod).zaglavlje, vrstaTrebovanja(kod).z, vrstaTrebovanja(kod).stavke,
           vrstaTrebovanja(kod).s, vrstaTrebovanja(kod).naziv, vrstaTrebovanja(kod).izvor,
           vrstaTrebovanja(kod).kod}),
      vrsta_(vrstaTrebovanja(kod)),
      kod_(kod) {}

void DokumentTrebovanja::prijavi(const std::exception& e, const char* clan) const {
    modOpsti::PrijaviGresku(e, QLatin1String(vrsta_.izvor), QLatin1String(clan));
}

// ---- Headers

int DokumentTrebovanja::Dodaj(const Trebovanje& z) {
    try {
        return dba_.RunSPReturnInteger(procedura(false, "Dodaj"),
                                       dokument::parametri(z, poljaTrebovanja(kod_), true)
                                           << parametri::firma());
    } catch (const std::exception& e) {
        prijavi(e, "Dodaj");
        return 0;
    }
}

bool DokumentTrebovanja::Izmeni(const Trebovanje& z) {
    try {
        return dba_.RunSP(procedura(false, "Izmeni"),
                          dokument::parametriIzmene(z, poljaTrebovanja(kod_), kljuc(false, z.id)));
    } catch (const std::exception& e) {
        prijavi(e, "Izmeni");
        return false;
    }
}

bool DokumentTrebovanja::Brisi(int id) {
    try {
        if (vrsta_.brisanjeZakljucano && jeProknjizen(id)) return false;
        Transakcija t;
        if (!dba_.RunSP(procedura(false, "Brisi"), {kljuc(false, id)})) {
            t.Odbaci();
            return false;
        }
        t.Potvrdi();
        return true;
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(QLatin1String(vrsta_.izvor), s("Brisi"));
        return false;
    }
}

int DokumentTrebovanja::Izlistaj(int trId) {
    ListaParametara l{parametri::firma()};
    if (vrsta_.nalog) l << ceo(s("@ZlgId"), sesija().blnPrisutan ? sesija().lngZlgIdNasLager : 0);
    if (vrsta_.naUpotrebu) l << ceo(s("@TrId"), trId);
    rsZlista = dba_.RunSPReturnRS(procedura(false, "Lista"), l);
    return 0;
}

int DokumentTrebovanja::Vidi(int id) {
    rsZJedno = dba_.RunSPReturnRS(procedura(false, "Vidi"), {kljuc(false, id)});
    return 0;
}

Trebovanje DokumentTrebovanja::Zaglavlje() const {
    return zapis::izReda(rsZJedno, poljaTrebovanja(kod_));
}

int DokumentTrebovanja::IzlistajZaPrenosNaServerZaPrenos(const QDateTime& od, const QDateTime& d) {
    rsZlista =
        dba_.RunSPReturnRS(procedura(false, "Lista_Za_Prenos"),
                           {parametri::firma(), parametri::datum(s("@Od"), granicaTrebovanja(od)),
                            parametri::datum(s("@Do"), granicaTrebovanja(d))});
    return 0;
}

// ---- Lines

int DokumentTrebovanja::DodajStavku(const StavkaTrebovanja& st) {
    try {
        if (vrsta_.zakljucan && jeProknjizen(st.zId))
            throw Greska(QLatin1String(vrsta_.izvor), QString());
        return dba_.RunSPReturnInteger(procedura(true, "Dodaj"),
                                       dokument::parametri(st, poljaStavkeTrebovanja(kod_), true));
    } catch (const std::exception& e) {
        prijavi(e, "Dodaj");
        return 0;
    }
}

bool DokumentTrebovanja::IzmeniStavku(const StavkaTrebovanja& st) {
    try {
        if (vrsta_.zakljucan) {
            VidiStavku(st.id);
            if (jeProknjizen(zaglavljeStavke(rsSJedno, vrsta_)))
                throw Greska(QLatin1String(vrsta_.izvor), QString());
        }
        return izmeniStavkuUKnjizenju(st);
    } catch (const std::exception& e) {
        prijavi(e, "Izmeni");
        return false;
    }
}

// The change without the posted check: the posting writes its prices into a header it holds
// unposted.
bool DokumentTrebovanja::izmeniStavkuUKnjizenju(const StavkaTrebovanja& st) {
    try {
        if (!dba_.RunSP(
                procedura(true, "Izmeni"),
                dokument::parametriIzmene(st, poljaStavkeTrebovanja(kod_), kljuc(true, st.id))))
            return false;
        uskladiSerijskeBrojeve(st);
        return true;
    } catch (const std::exception& e) {
        prijavi(e, "Izmeni");
        return false;
    }
}

// Only an item with exactly one movement has it rewritten: after a distribution over several
// serial numbers one movement taking the whole quantity would count it twice.
void DokumentTrebovanja::uskladiSerijskeBrojeve(const StavkaTrebovanja& st) {
    if (vrsta_.serijski) uskladiSerijskiBroj(st.id, st.kolicina, vrsta_.serijskiUlaz);
}

bool DokumentTrebovanja::BrisiStavku(int id) {
    try {
        if (vrsta_.zakljucan) {
            VidiStavku(id);
            if (!klasifikacija::imaRedova(rsSJedno)) return false;
            if (jeProknjizen(zaglavljeStavke(rsSJedno, vrsta_))) return false;
        }
        Transakcija t;
        if (!dba_.RunSP(procedura(true, "Brisi"), {kljuc(true, id)})) {
            t.Odbaci();
            return false;
        }
        if (vrsta_.serijski &&
            !clsSerijskiBrojevi().BrisiStavkePoDokumentu(QLatin1String(vrsta_.kod), id)) {
            t.Odbaci();
            return false;
        }
        t.Potvrdi();
        return true;
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(QLatin1String(vrsta_.izvor), s("BrisiStavku"));
        return false;
    }
}

int DokumentTrebovanja::IzlistajStavke(int id) {
    rsSlista = dba_.RunSPReturnRS(procedura(true, "Lista"), {kljuc(false, id)});
    return 0;
}

int DokumentTrebovanja::VidiStavku(int id) {
    rsSJedno = dba_.RunSPReturnRS(procedura(true, "Vidi"), {kljuc(true, id)});
    return 0;
}

std::vector<StavkaTrebovanja> DokumentTrebovanja::Stavke() {
    std::vector<StavkaTrebovanja> v;
    if (!rsSlista.IsOpen()) return v;
    for (rsSlista.MoveFirst(); !rsSlista.Eof(); rsSlista.MoveNext())
        v.push_back(zapis::izReda(rsSlista, poljaStavkeTrebovanja(kod_)));
    return v;
}

// ---- Loans and goods in use

namespace {
QString listaPozajmica(const VrstaTrebovanja& v, const char* lista) {
    return s("s_") + s(v.naUpotrebu ? "Upotreba_" : "Revers_") + QLatin1String(lista) + s("_Lista");
}
}  // namespace

RecordSet DokumentTrebovanja::IzlistajRobuSumarno(int ojId, int flId, const QDateTime& od,
                                                  const QDateTime& d, int trId) {
    try {
        ListaParametara l{parametri::firma(), ceo(s("@OjId"), ojId), ceo(s("@FlId"), flId),
                          parametri::datum(s("@Od"), granicaTrebovanja(od)),
                          parametri::datum(s("@Do"), granicaTrebovanja(d))};
        if (vrsta_.naUpotrebu) l << ceo(s("@TrId"), trId);
        return dba_.RunSPReturnRS(listaPozajmica(vrsta_, "Roba_Sumarno"), l);
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(QLatin1String(vrsta_.izvor), s("IzlistajRobuSumarno"));
        return RecordSet::napravi({});
    }
}

RecordSet DokumentTrebovanja::IzlistajDuznike(int robId, const QDateTime& od, const QDateTime& d,
                                              int trId) {
    try {
        ListaParametara l{parametri::firma(), ceo(s("@RobId"), robId),
                          parametri::datum(s("@Od"), granicaTrebovanja(od)),
                          parametri::datum(s("@Do"), granicaTrebovanja(d))};
        if (vrsta_.naUpotrebu) l << ceo(s("@TrId"), trId);
        return dba_.RunSPReturnRS(listaPozajmica(vrsta_, "Duznici"), l);
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(QLatin1String(vrsta_.izvor), s("IzlistajDuznike"));
        return RecordSet::napravi({});
    }
}

RecordSet DokumentTrebovanja::IzlistajDokumente(int robId, int ojId, int flId, const QDateTime& od,
                                                const QDateTime& d) {
    const ListaParametara l{parametri::firma(),
                            ceo(s("@RobId"), robId),
                            ceo(s("@OjId"), ojId),
                            ceo(s("@FlId"), flId),
                            parametri::datum(s("@Od"), granicaTrebovanja(od)),
                            parametri::datum(s("@Do"), granicaTrebovanja(d))};
    // The goods in use let an error reach the caller.
    if (vrsta_.naUpotrebu) return dba_.RunSPReturnRS(listaPozajmica(vrsta_, "Dokumenti"), l);
    try {
        return dba_.RunSPReturnRS(listaPozajmica(vrsta_, "Dokumenti"), l);
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(QLatin1String(vrsta_.izvor), s("IzlistajDokumente"));
        return RecordSet::napravi({});
    }
}

RecordSet DokumentTrebovanja::IzlistajIzborStavki(int zlgId, int ojId, int flId) {
    try {
        if (vrsta_.naUpotrebu)
            return dba_.RunSPReturnRS(s("s_Sint_Treb_Izbor"), {parametri::firma()});
        return dba_.RunSPReturnRS(s("s_Stv_Rev_Izbor"),
                                  {parametri::firma(), ceo(s("@ZlgId"), zlgId),
                                   ceo(s("@OjId"), ojId), ceo(s("@FlId"), flId)});
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(QLatin1String(vrsta_.izvor), s("IzlistajIzborStavki"));
        return RecordSet::napravi({});
    }
}

}  // namespace zorel
