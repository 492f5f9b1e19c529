#include "sales/povratnice/clsPovratnicaKupca.h"

#include "core/Parametri.h"
#include "core/modOpsti.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "masterdata/artikli/clsSerijskiBrojevi.h"
#include "stock/dokumenti/clsDokument.h"
#include "stock/modLager.h"

namespace zorel {

using parametri::broj;
using parametri::ceo;
using parametri::datum;
using parametri::firma;
using parametri::tekst;

namespace {

const QString kIzvorPov = QStringLiteral("BUS.PovratnicaKupca");

ListaParametara zaglavljePov(const PovratnicaKupca& z) {
    return {ceo(s("@PlId"), z.plId),
            ceo(s("@PjIdKupca"), z.pjIdKupca),
            ceo(s("@FlId"), z.flId),
            ceo(s("@FlIdProdavac"), z.flIdProdavac),
            ceo(s("@ZlgId"), z.zlgId),
            ceo(s("@MagId"), z.magId),
            ceo(s("@ZirId"), z.zirId),
            ceo(s("@RedBr"), z.redBr),
            tekst(s("@BrDok"), 20, z.brDok),
            datum(s("@Datum"), z.datum),
            tekst(s("@Napomena"), 250, z.napomena)};
}

ListaParametara stavkaPov(int robId, int redBr, double kolicina, double cena, double prodCena) {
    return {ceo(s("@RobId"), robId), ceo(s("@RedBr"), redBr), broj(s("@Kolicina"), kolicina),
            broj(s("@Cena"), cena), broj(s("@ProdCena"), prodCena)};
}

// A list or read into rs; a failure leaves rs as it was.
void citajPov(DBAccess& dba, RecordSet& rs, const char* procedura, const ListaParametara& l) {
    try {
        RecordSet novi = dba.RunSPReturnRS(QLatin1String(procedura), l);
        if (novi.IsOpen()) rs = std::move(novi);
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvorPov, QLatin1String(procedura));
    }
}

// A procedure that must run; Greska (the call reported already) when it did not.
void izvrsiPov(DBAccess& dba, const char* procedura, const ListaParametara& l) {
    if (!dba.RunSP(QLatin1String(procedura), l)) throw Greska(kIzvorPov, QLatin1String(procedura));
}

}  // namespace

bool clsPovratnicaKupca::proknjizena(int lngZipId) {
    return modLager::JeProknjizen(s("IPOV"), s("Zi_Pov"), s("Zip_Proknjizeno_Rob"), s("Zip_Id"),
                                  lngZipId);
}

int clsPovratnicaKupca::Brisi(int lngZipId) {
    try {
        if (proknjizena(lngZipId)) return 0;
        Transakcija t;
        RecordSet st = dba_.RunSPReturnRS(s("s_Si_Pov_Lista"), {ceo(s("@ZipId"), lngZipId)});
        if (!st.IsOpen()) throw Greska(kIzvorPov, s("Brisi"));
        for (; !st.Eof(); st.MoveNext())
            if (!clsSerijskiBrojevi().BrisiStavkePoDokumentu(s("IPOV"),
                                                             st.value(s("Sip_Id")).toInt()))
                throw Greska(kIzvorPov, s("Brisi"));
        izvrsiPov(dba_, "s_Zi_Pov_Brisi", {ceo(s("@ZipId"), lngZipId)});
        t.Potvrdi();
        return -1;
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvorPov, s("Brisi"));
        return 0;
    }
}

int clsPovratnicaKupca::Dodaj(const PovratnicaKupca& z) {
    try {
        const int id = dba_.RunSPReturnInteger(s("s_Zi_Pov_Dodaj"),
                                               ListaParametara{firma()} << zaglavljePov(z));
        return id > 0 ? id : -1;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorPov, s("Dodaj"));
        return 0;
    }
}

int clsPovratnicaKupca::Izmeni(int lngZipId, const PovratnicaKupca& z) {
    try {
        // A failed call reports itself.
        return dba_.RunSP(s("s_Zi_Pov_Izmeni"),
                          ListaParametara{ceo(s("@ZipId"), lngZipId)} << zaglavljePov(z))
                   ? -1
                   : 0;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorPov, s("Izmeni"));
        return 0;
    }
}

int clsPovratnicaKupca::Izlistaj() {
    citajPov(dba_, rsZlista, "s_Zi_Pov_Lista", {firma()});
    return 0;
}

int clsPovratnicaKupca::Vidi(int lngZipId) {
    citajPov(dba_, rsZJedno, "s_Zi_Pov_Vidi", {ceo(s("@ZipId"), lngZipId)});
    return 0;
}

int clsPovratnicaKupca::IzlistajStavke(int lngZipId) {
    citajPov(dba_, rsSlista, "s_Si_Pov_Lista", {ceo(s("@ZipId"), lngZipId)});
    return 0;
}

int clsPovratnicaKupca::IzlistajStavkeZaOdobrenje(int lngZipId) {
    citajPov(dba_, rsSlista, "s_Si_Pov_Lista_Za_Odobrenje", {ceo(s("@ZipId"), lngZipId)});
    return 0;
}

int clsPovratnicaKupca::VidiStavku(int lngSipId) {
    citajPov(dba_, rsSJedno, "s_Si_Pov_Vidi", {ceo(s("@SipId"), lngSipId)});
    return 0;
}

int clsPovratnicaKupca::BrisiStavku(int lngSipId) {
    try {
        rsSJedno = RecordSet();
        VidiStavku(lngSipId);
        if (!rsSJedno.IsOpen() || rsSJedno.Eof()) return 0;
        if (proknjizena(rsSJedno.value(s("Zip_Id")).toInt())) return 0;
        Transakcija t;
        izvrsiPov(dba_, "s_Si_Pov_Brisi", {ceo(s("@SipId"), lngSipId)});
        if (!clsSerijskiBrojevi().BrisiStavkePoDokumentu(s("IPOV"), lngSipId))
            throw Greska(kIzvorPov, s("BrisiStavku"));
        t.Potvrdi();
        return -1;
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvorPov, s("BrisiStavku"));
        return 0;
    }
}

int clsPovratnicaKupca::DodajStavku(int lngZipId, int lngRobId, int lngRedBr, double dblKolicina,
                                    double dblCena, double dblProdCena) {
    try {
        if (proknjizena(lngZipId)) throw Greska(kIzvorPov, s("Povratnica je proknji`ena!"));
        return dba_.RunSPReturnInteger(s("s_Si_Pov_Dodaj"),
                                       ListaParametara{ceo(s("@ZipId"), lngZipId)} << stavkaPov(
                                           lngRobId, lngRedBr, dblKolicina, dblCena, dblProdCena));
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorPov, s("Dodaj"));
        return 0;
    }
}

void clsPovratnicaKupca::upisiStavku(int lngSipId, int lngRobId, int lngRedBr, double dblKolicina,
                                     double dblCena, double dblProdCena) {
    izvrsiPov(dba_, "s_Si_Pov_Izmeni",
              ListaParametara{ceo(s("@SipId"), lngSipId)}
                  << stavkaPov(lngRobId, lngRedBr, dblKolicina, dblCena, dblProdCena));
    if (!sesija().blnSerijskiBrojevi && sesija().strVrstaDelatnosti != QLatin1String("FARM"))
        return;
    const int dokId = clsDokument().NadjiPoOznaci(s("IPOV"));
    if (dokId == 0) throw Greska(kIzvorPov, s("Izmeni"));
    clsSerijskiBrojevi sb;
    const int sbpId = sb.DajIdStavke(0, dokId, lngSipId);
    if (sbpId > 0 && !sb.IzmeniStavku(sbpId, dokId, lngSipId, 0, -dblKolicina))
        throw Greska(kIzvorPov, s("Izmeni"));
}

int clsPovratnicaKupca::IzmeniStavku(int lngSipId, int lngRobId, int lngRedBr, double dblKolicina,
                                     double dblCena, double dblProdCena) {
    try {
        RecordSet st = dba_.RunSPReturnRS(s("s_Si_Pov_Vidi"), {ceo(s("@SipId"), lngSipId)});
        if (!st.IsOpen() || st.Eof()) throw Greska(kIzvorPov, s("Izmeni"));
        if (proknjizena(st.value(s("Zip_Id")).toInt()))
            throw Greska(kIzvorPov, s("Povratnica je proknji`ena!"));
        Transakcija t;
        upisiStavku(lngSipId, lngRobId, lngRedBr, dblKolicina, dblCena, dblProdCena);
        t.Potvrdi();
        return -1;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorPov, s("Izmeni"));
        return 0;
    }
}

}  // namespace zorel
