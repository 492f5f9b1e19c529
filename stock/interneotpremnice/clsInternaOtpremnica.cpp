#include "stock/interneotpremnice/clsInternaOtpremnica.h"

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
#include "stock/interneotpremnice/InternaOtpremnica.h"
#include "stock/interneotpremnice/PrijemnicaIzOtpremnice.h"
#include "stock/modLager.h"
#include "stock/pozicije/clsSLG.h"
#include "stock/prenosnice/PrijemnicaIzPrenosnice.h"

namespace zorel {
namespace {
using klasifikacija::ceo;
using klasifikacija::datum;
using klasifikacija::imaRedova;
const QString kIzvorInterneOtpremnice = QStringLiteral("BUS.InternaOtpremnica");

bool proknjizenaOtpremnica(int zioId) {
    return modLager::JeProknjizen(s("Interna otpremnica"), s("Zint_Otp"), s("Zio_Proknjizeno_Rob"),
                                  s("Zio_Id"), zioId);
}

// A zero date from is 1 January 1900, a zero date to 1 January 2900 (the procedure's bounds).
QDateTime granicaOtpremnice(const QDateTime& d) {
    return d.isValid() && d.date() > modStandardneFunkcije::NultiDan() ? d : QDateTime();
}

bool otpremnicaSaSerijskim() {
    return sesija().blnSerijskiBrojevi ||
           sesija().strVrstaDelatnosti.compare(s("FARM"), Qt::CaseInsensitive) == 0;
}

// The refusal of a line member on a posted dispatch: the class's error box without a text.
void odbijenaStavkaOtpremnice(const char* clan) {
    modOpsti::PrijaviGresku(Greska(kIzvorInterneOtpremnice, QString()), kIzvorInterneOtpremnice,
                            QLatin1String(clan));
}

InternaOtpremnica zaglavljeOtpremnice(int id, int zlgId, int magId, int zlgIdUlaz, int flId,
                                      int zipId, int redBr, const QString& brDok,
                                      const QDateTime& dt, const QDateTime& dtKnj,
                                      const QString& napomena) {
    return {.id = id,
            .zlgId = zlgId,
            .magId = magId,
            .zlgIdUlaz = zlgIdUlaz,
            .flIdAkviziter = flId,
            .zipId = zipId,
            .redBr = redBr,
            .brDok = brDok,
            .datum = dt,
            .datumKnjizenja = dtKnj,
            .napomena = napomena};
}

}  // namespace

int clsInternaOtpremnica::Dodaj(int zlgId, int magId, int zlgIdUlaz, int flId, int zipId, int redBr,
                                const QString& brDok, const QDateTime& dt, const QDateTime& dtKnj,
                                const QString& napomena) {
    return Dodaj(zaglavljeOtpremnice(0, zlgId, magId, zlgIdUlaz, flId, zipId, redBr, brDok, dt,
                                     dtKnj, napomena));
}

int clsInternaOtpremnica::Dodaj(const InternaOtpremnica& z) {
    try {
        const int id = dba_.RunSPReturnInteger(QStringLiteral("s_Zint_Otp_Dodaj"),
                                               dokument::parametri(z, kInternaOtpremnica, true)
                                                   << parametri::firma());
        return id > 0 ? id : -1;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorInterneOtpremnice, QStringLiteral("Dodaj"));
        return 0;
    }
}

bool clsInternaOtpremnica::Izmeni(int id, int zlgId, int magId, int zlgIdUlaz, int flId, int zipId,
                                  int redBr, const QString& brDok, const QDateTime& dt,
                                  const QDateTime& dtKnj, const QString& napomena) {
    return Izmeni(zaglavljeOtpremnice(id, zlgId, magId, zlgIdUlaz, flId, zipId, redBr, brDok, dt,
                                      dtKnj, napomena));
}

bool clsInternaOtpremnica::Izmeni(const InternaOtpremnica& z) {
    try {
        // The rows changed: a dispatch that is gone is no success either.
        return dba_.RunSPReturnInteger(
                   QStringLiteral("s_Zint_Otp_Izmeni"),
                   dokument::parametriIzmene(z, kInternaOtpremnica, ceo("@ZioId", z.id))
                       << ceo("@LogId", sesija().lngLogId)) == 1;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorInterneOtpremnice, QStringLiteral("Izmeni"));
        return false;
    }
}

bool clsInternaOtpremnica::Brisi(int id) {
    try {
        Transakcija t;
        if (proknjizenaOtpremnica(id)) {
            t.Odbaci();
            return false;
        }
        IzlistajStavke(id);
        for (const StavkaInterneOtpremnice& st : Stavke())
            if (!clsSerijskiBrojevi().BrisiStavkePoDokumentu(s("INOTP"), st.id)) {
                t.Odbaci();
                return false;
            }
        if (!dba_.RunSP(QStringLiteral("s_Zint_Otp_Brisi"), {ceo("@ZioId", id)})) {
            t.Odbaci();
            return false;
        }
        t.Potvrdi();
        return true;
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvorInterneOtpremnice, QStringLiteral("Brisi"));
        return false;
    }
}

int clsInternaOtpremnica::Izlistaj(const QDateTime& od, const QDateTime& doD, int trId) {
    rsZlista = dba_.RunSPReturnRS(
        QStringLiteral("s_Zint_Otp_Lista"),
        {parametri::firma(), ceo("@ZlgId", sesija().lngZlgIdNasLager), ceo("@TrId", trId),
         datum(s("@Od"), granicaOtpremnice(od)), datum(s("@Do"), granicaOtpremnice(doD))});
    return 0;
}

int clsInternaOtpremnica::Vidi(int id) {
    rsZJedno = dba_.RunSPReturnRS(QStringLiteral("s_Zint_Otp_Vidi"), {ceo("@ZioId", id)});
    return 0;
}

int clsInternaOtpremnica::VidiElementarno(int id) {
    rsZJedno =
        dba_.RunSPReturnRS(QStringLiteral("s_Zint_Otp_Vidi_Elementarno"), {ceo("@ZioId", id)});
    return 0;
}

InternaOtpremnica clsInternaOtpremnica::Zaglavlje() const {
    return zapis::izReda(rsZJedno, kInternaOtpremnica);
}

int clsInternaOtpremnica::IzlistajZaPrenosNaServerZaPrenos(const QDateTime& od,
                                                           const QDateTime& doD) {
    rsZlista = dba_.RunSPReturnRS(QStringLiteral("s_Zint_Otp_Lista_Za_Prenos"),
                                  {parametri::firma(), datum(s("@Od"), granicaOtpremnice(od)),
                                   datum(s("@Do"), granicaOtpremnice(doD))});
    return 0;
}

int clsInternaOtpremnica::zaglavljeStavke(int sioId) {
    VidiStavku(sioId);
    if (!imaRedova(rsSJedno)) return 0;
    rsSJedno.MoveFirst();
    return klasifikacija::ceoPolja(rsSJedno, "Zio_Id");
}

bool clsInternaOtpremnica::BrisiStavku(int sioId) {
    try {
        const int zioId = zaglavljeStavke(sioId);
        if (zioId <= 0 || proknjizenaOtpremnica(zioId)) return false;
        // The line and its serial-number movements go together.
        Transakcija t;
        if (!dba_.RunSP(QStringLiteral("s_Sint_Otp_Brisi"), {ceo("@SioId", sioId)}) ||
            !clsSerijskiBrojevi().BrisiStavkePoDokumentu(s("INOTP"), sioId)) {
            t.Odbaci();
            return false;
        }
        t.Potvrdi();
        return true;
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvorInterneOtpremnice, QStringLiteral("BrisiStavku"));
        return false;
    }
}

int clsInternaOtpremnica::dodajStavku(const StavkaInterneOtpremnice& st) {
    return dba_.RunSPReturnInteger(QStringLiteral("s_Sint_Otp_Dodaj"),
                                   dokument::parametri(st, kStavkaInterneOtpremnice, true));
}

int clsInternaOtpremnica::DodajStavku(int zioId, int robId, int redBr, double kolicina, double cena,
                                      double rabat, double prodCena) {
    try {
        if (proknjizenaOtpremnica(zioId)) {
            odbijenaStavkaOtpremnice("Dodaj");
            return 0;
        }
        return dodajStavku({.zioId = zioId,
                            .robId = robId,
                            .redBr = redBr,
                            .kolicina = kolicina,
                            .cena = cena,
                            .rabat = rabat,
                            .prodCena = prodCena});
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorInterneOtpremnice, QStringLiteral("Dodaj"));
        return 0;
    }
}

bool clsInternaOtpremnica::IzmeniStavku(int sioId, int robId, int redBr, double kolicina,
                                        double cena, double rabat, double prodCena) {
    try {
        const int zioId = zaglavljeStavke(sioId);
        if (zioId <= 0) return false;
        if (proknjizenaOtpremnica(zioId)) {
            odbijenaStavkaOtpremnice("IzmeniStavku");
            return false;
        }
        Transakcija t;
        const StavkaInterneOtpremnice st{.id = sioId,
                                         .robId = robId,
                                         .redBr = redBr,
                                         .kolicina = kolicina,
                                         .cena = cena,
                                         .rabat = rabat,
                                         .prodCena = prodCena};
        if (!dba_.RunSP(
                QStringLiteral("s_Sint_Otp_Izmeni"),
                dokument::parametriIzmene(st, kStavkaInterneOtpremnice, ceo("@SioId", sioId)))) {
            t.Odbaci();
            return false;
        }
        // The serial-number movement follows the quantity: 0 in, the quantity out.
        if (otpremnicaSaSerijskim()) {
            clsSerijskiBrojevi sb;
            const int dokId = clsDokument().NadjiPoOznaci(s("INOTP"));
            const int sbpId = sb.DajIdStavke(0, dokId, sioId);
            if (sbpId > 0 && !sb.IzmeniStavku(sbpId, dokId, sioId, 0, kolicina)) {
                t.Odbaci();
                return false;
            }
        }
        t.Potvrdi();
        return true;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorInterneOtpremnice, QStringLiteral("IzmeniStavku"));
        return false;
    }
}

int clsInternaOtpremnica::IzlistajStavke(int zioId) {
    rsSlista = dba_.RunSPReturnRS(QStringLiteral("s_Sint_Otp_Lista"), {ceo("@ZioId", zioId)});
    return 0;
}

int clsInternaOtpremnica::VidiStavku(int sioId) {
    rsSJedno = dba_.RunSPReturnRS(QStringLiteral("s_Sint_Otp_Vidi"), {ceo("@SioId", sioId)});
    return 0;
}

std::vector<StavkaInterneOtpremnice> clsInternaOtpremnica::Stavke() {
    std::vector<StavkaInterneOtpremnice> v;
    if (!rsSlista.IsOpen()) return v;
    for (rsSlista.MoveFirst(); !rsSlista.Eof(); rsSlista.MoveNext())
        v.push_back(zapis::izReda(rsSlista, kStavkaInterneOtpremnice));
    return v;
}

bool clsInternaOtpremnica::IskopirajInternuOtpremnicuUPrijemnicu(int zioId) {
    if (zioId == 0) return false;
    const PrijemnicaIzOtpremnice::Nova& nova = PrijemnicaIzOtpremnice::nova();
    const PrijemnicaIzPrenosnice::Prijemnica& pr = PrijemnicaIzPrenosnice::prijemnica();
    if (!nova || !pr.dodajStavku) return false;
    try {
        Vidi(zioId);
        if (!imaRedova(rsZJedno)) return false;
        rsZJedno.MoveFirst();
        const InternaOtpremnica z = Zaglavlje();
        Transakcija t;
        const int zupId = nova(z.zlgId, z.napomena);
        bool ok = zupId > 0;
        if (ok) {
            IzlistajStavke(zioId);
            for (const StavkaInterneOtpremnice& st : Stavke())
                if (!(ok = pr.dodajStavku(zupId, {.robId = st.robId,
                                                  .porId = st.porId,
                                                  .redBr = st.redBr,
                                                  .kolicina = st.kolicina,
                                                  .nabCena = st.cena,
                                                  .prodCena = st.prodCena})))
                    break;
        }
        if (!ok) {
            t.Odbaci();
            return false;
        }
        t.Potvrdi();
        return true;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorInterneOtpremnice,
                                QStringLiteral("IskopirajInternuOtpremnicuUPrijemnicu"));
        return false;
    }
}

int clsInternaOtpremnica::DodajCeoLager(int zioId, int zlgId, const UslovSLG& uslov,
                                        const std::function<bool(int robId)>& uzeti) {
    try {
        if (proknjizenaOtpremnica(zioId)) {
            odbijenaStavkaOtpremnice("Dodaj");
            return -1;
        }
        Transakcija t;
        clsSLG slg;
        slg.NapuniListu(zlgId, uslov);
        int redBr = modStandardneFunkcije::DajSledeciBroj(
            s("Sint_Otp"), s("Sio_Red_Br"), {modStandardneFunkcije::Uslov{s("Zio_Id"), zioId}},
            true);
        int dodato = 0;
        for (RecordSet p = slg.rsLista.Clone(); p.IsOpen() && !p.Eof(); p.MoveNext()) {
            const double stanje = modStandardneFunkcije::DajBrojPolja(p.value(s("Stanje")));
            const int robId = p.value(s("Rob_Id")).toInt();
            if (stanje <= 0 || (uzeti && !uzeti(robId))) continue;
            const auto poJedinici = [&](const char* vrednost) {
                return modStandardneFunkcije::DajBrojPolja(p.value(QLatin1String(vrednost))) /
                       stanje;
            };
            if (dodajStavku({.zioId = zioId,
                             .robId = robId,
                             .redBr = redBr++,
                             .kolicina = stanje,
                             .cena = poJedinici("NabVred"),
                             .prodCena = poJedinici("ProdVred")}) <= 0) {
                t.Odbaci();
                return -1;
            }
            ++dodato;
        }
        t.Potvrdi();
        return dodato;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorInterneOtpremnice, QStringLiteral("DodajCeoLager"));
        return -1;
    }
}

namespace PrijemnicaIzOtpremnice {
namespace {
Nova& novaPrijemnicaOtpremnice() {
    static Nova n;
    return n;
}
}  // namespace
Nova postavi(Nova n) { return std::exchange(novaPrijemnicaOtpremnice(), std::move(n)); }
const Nova& nova() { return novaPrijemnicaOtpremnice(); }
}  // namespace PrijemnicaIzOtpremnice

}  // namespace zorel
