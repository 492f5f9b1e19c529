#include "stock/interne/clsInternaPrijemnica.h"

#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "masterdata/artikli/clsSerijskiBrojevi.h"
#include "masterdata/klasifikacija/Clanovi.h"
#include "stock/dokumenti/clsDokument.h"
#include "stock/interne/InternaPrijemnica.h"
#include "stock/modLager.h"

namespace zorel {
namespace {
using klasifikacija::ceo;
using klasifikacija::datum;
using klasifikacija::imaRedova;
const QString kIzvorInternePrijemnice = QStringLiteral("BUS.InternaPrijemnica");

bool proknjizenaInterna(int zipId) {
    return modLager::JeProknjizen(s("Interna prijemnica"), s("Zint_Pri"), s("Zip_Proknjizeno_Rob"),
                                  s("Zip_Id"), zipId);
}

// A zero date from is 1 January 1900, a zero date to 1 January 2900 (the procedure's bounds).
QDateTime granicaInterne(const QDateTime& d) {
    return d.isValid() && d.date() > modStandardneFunkcije::NultiDan() ? d : QDateTime();
}

bool saSerijskimBrojevima() {
    return sesija().blnSerijskiBrojevi ||
           sesija().strVrstaDelatnosti.compare(s("FARM"), Qt::CaseInsensitive) == 0;
}

InternaPrijemnica zaglavljeInterne(int id, int zlgId, int magId, int zlgIdIzlaz, int flId,
                                   int redBr, const QString& brDok, const QDateTime& dt,
                                   const QString& napomena, int kepoRedBr) {
    return {.id = id,
            .zlgId = zlgId,
            .magId = magId,
            .zlgIdIzlaz = zlgIdIzlaz,
            .flIdAkviziter = flId,
            .redBr = redBr,
            .brDok = brDok,
            .datum = dt,
            .napomena = napomena,
            .kepoRedBr = kepoRedBr};
}

}  // namespace

int clsInternaPrijemnica::Dodaj(int zlgId, int magId, int zlgIdIzlaz, int flId, int redBr,
                                const QString& brDok, const QDateTime& dt, const QString& napomena,
                                int kepoRedBr) {
    return Dodaj(
        zaglavljeInterne(0, zlgId, magId, zlgIdIzlaz, flId, redBr, brDok, dt, napomena, kepoRedBr));
}

int clsInternaPrijemnica::Dodaj(const InternaPrijemnica& z) {
    try {
        const int id = dba_.RunSPReturnInteger(QStringLiteral("s_Zint_Pri_Dodaj"),
                                               dokument::parametri(z, kInternaPrijemnica, true)
                                                   << parametri::firma());
        return id > 0 ? id : -1;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorInternePrijemnice, QStringLiteral("Dodaj"));
        return 0;
    }
}

bool clsInternaPrijemnica::Izmeni(int id, int zlgId, int magId, int zlgIdIzlaz, int flId, int redBr,
                                  const QString& brDok, const QDateTime& dt,
                                  const QString& napomena, int kepoRedBr) {
    return Izmeni(zaglavljeInterne(id, zlgId, magId, zlgIdIzlaz, flId, redBr, brDok, dt, napomena,
                                   kepoRedBr));
}

bool clsInternaPrijemnica::Izmeni(const InternaPrijemnica& z) {
    try {
        return dba_.RunSP(QStringLiteral("s_Zint_Pri_Izmeni"),
                          dokument::parametriIzmene(z, kInternaPrijemnica, ceo("@ZipId", z.id)));
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorInternePrijemnice, QStringLiteral("Izmeni"));
        return false;
    }
}

bool clsInternaPrijemnica::Brisi(int id) {
    try {
        Transakcija t;
        if (proknjizenaInterna(id) ||
            !dba_.RunSP(QStringLiteral("s_Zint_Pri_Brisi"), {ceo("@ZipId", id)})) {
            t.Odbaci();
            return false;
        }
        t.Potvrdi();
        return true;
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvorInternePrijemnice, QStringLiteral("Brisi"));
        return false;
    }
}

int clsInternaPrijemnica::Izlistaj(const QDateTime& od, const QDateTime& doD, int trId) {
    rsZlista = dba_.RunSPReturnRS(
        QStringLiteral("s_Zint_Pri_Lista"),
        {parametri::firma(), ceo("@ZlgId", sesija().lngZlgIdNasLager), ceo("@TrId", trId),
         datum(s("@Od"), granicaInterne(od)), datum(s("@Do"), granicaInterne(doD))});
    return 0;
}

int clsInternaPrijemnica::Vidi(int id) {
    rsZJedno = dba_.RunSPReturnRS(QStringLiteral("s_Zint_Pri_Vidi"), {ceo("@ZipId", id)});
    return 0;
}

int clsInternaPrijemnica::VidiElementarno(int id) {
    rsZJedno =
        dba_.RunSPReturnRS(QStringLiteral("s_Zint_Pri_Vidi_Elementarno"), {ceo("@ZipId", id)});
    return 0;
}

InternaPrijemnica clsInternaPrijemnica::Zaglavlje() const {
    return zapis::izReda(rsZJedno, kInternaPrijemnica);
}

int clsInternaPrijemnica::IzlistajZaPrenosNaServerZaPrenos(const QDateTime& od,
                                                           const QDateTime& doD) {
    rsZlista = dba_.RunSPReturnRS(QStringLiteral("s_Zint_Pri_Lista_Za_Prenos"),
                                  {parametri::firma(), datum(s("@Od"), granicaInterne(od)),
                                   datum(s("@Do"), granicaInterne(doD))});
    return 0;
}

int clsInternaPrijemnica::zaglavljeStavke(int sipId) {
    VidiStavku(sipId);
    if (!imaRedova(rsSJedno)) return 0;
    rsSJedno.MoveFirst();
    return klasifikacija::ceoPolja(rsSJedno, "Zip_Id");
}

bool clsInternaPrijemnica::BrisiStavku(int sipId) {
    try {
        const int zipId = zaglavljeStavke(sipId);
        if (zipId <= 0 || proknjizenaInterna(zipId)) return false;
        // The line and its serial-number movements go together.
        Transakcija t;
        if (!dba_.RunSP(QStringLiteral("s_Sint_Pri_Brisi"), {ceo("@SipId", sipId)}) ||
            !clsSerijskiBrojevi().BrisiStavkePoDokumentu(s("INPRI"), sipId)) {
            t.Odbaci();
            return false;
        }
        t.Potvrdi();
        return true;
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvorInternePrijemnice, QStringLiteral("BrisiStavku"));
        return false;
    }
}

int clsInternaPrijemnica::DodajStavku(int zipId, int robId, int redBr, double kolicina, double cena,
                                      double prodCena) {
    try {
        if (proknjizenaInterna(zipId)) return 0;
        const StavkaInternePrijemnice st{.zipId = zipId,
                                         .robId = robId,
                                         .redBr = redBr,
                                         .kolicina = kolicina,
                                         .cena = cena,
                                         .prodCena = prodCena};
        return dba_.RunSPReturnInteger(QStringLiteral("s_Sint_Pri_Dodaj"),
                                       dokument::parametri(st, kStavkaInternePrijemnice, true));
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorInternePrijemnice, QStringLiteral("Dodaj"));
        return 0;
    }
}

bool clsInternaPrijemnica::IzmeniStavku(int sipId, int robId, int redBr, double kolicina,
                                        double cena, double prodCena) {
    try {
        const int zipId = zaglavljeStavke(sipId);
        // A posted receipt keeps its line and its serial numbers as they are.
        if (zipId <= 0 || proknjizenaInterna(zipId)) return false;
        Transakcija t;
        const StavkaInternePrijemnice st{.id = sipId,
                                         .robId = robId,
                                         .redBr = redBr,
                                         .kolicina = kolicina,
                                         .cena = cena,
                                         .prodCena = prodCena};
        if (!dba_.RunSP(
                QStringLiteral("s_Sint_Pri_Izmeni"),
                dokument::parametriIzmene(st, kStavkaInternePrijemnice, ceo("@SipId", sipId)))) {
            t.Odbaci();
            return false;
        }
        if (saSerijskimBrojevima()) {
            clsSerijskiBrojevi sb;
            const int dokId = clsDokument().NadjiPoOznaci(s("INPRI"));
            const int sbpId = sb.DajIdStavke(0, dokId, sipId);
            if (sbpId > 0 && !sb.IzmeniStavku(sbpId, dokId, sipId, kolicina, 0)) {
                t.Odbaci();
                return false;
            }
        }
        t.Potvrdi();
        return true;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorInternePrijemnice, QStringLiteral("Izmeni"));
        return false;
    }
}

int clsInternaPrijemnica::IzlistajStavke(int zipId) {
    rsSlista = dba_.RunSPReturnRS(QStringLiteral("s_Sint_Pri_Lista"), {ceo("@ZipId", zipId)});
    return 0;
}

int clsInternaPrijemnica::VidiStavku(int sipId) {
    rsSJedno = dba_.RunSPReturnRS(QStringLiteral("s_Sint_Pri_Vidi"), {ceo("@SipId", sipId)});
    return 0;
}

std::vector<StavkaInternePrijemnice> clsInternaPrijemnica::Stavke() {
    std::vector<StavkaInternePrijemnice> v;
    if (!rsSlista.IsOpen()) return v;
    for (rsSlista.MoveFirst(); !rsSlista.Eof(); rsSlista.MoveNext())
        v.push_back(zapis::izReda(rsSlista, kStavkaInternePrijemnice));
    return v;
}

}  // namespace zorel
