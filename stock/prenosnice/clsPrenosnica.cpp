#include "stock/prenosnice/clsPrenosnica.h"

#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "masterdata/klasifikacija/Clanovi.h"
#include "stock/modLager.h"
#include "stock/prenosnice/Prenosnica.h"
#include "stock/prenosnice/PrijemnicaIzPrenosnice.h"

namespace zorel {
namespace {
using klasifikacija::ceo;
using klasifikacija::datum;
using klasifikacija::imaRedova;
const QString kIzvorPrenosnica = QStringLiteral("BUS.Prenosnica");

// The header's posted-to-stock flag as stored.
bool jeProknjizena(int zprenId) {
    return modLager::JeProknjizen(s("Prenosnica"), s("Zag_Pren"), s("Zpren_Proknjizeno_Rob"),
                                  s("Zpren_Id"), zprenId);
}

// A period's bound as the list procedures take it: an invalid date or the zero date is none.
QDateTime granicaPerioda(const QDateTime& d) {
    return d.isValid() && d.date() > modStandardneFunkcije::NultiDan() ? d : QDateTime();
}

}  // namespace

int clsPrenosnica::Dodaj(int zlgIdIzvor, int magIdIzvor, int zlgIdPonor, int magIdPonor, int redBr,
                         const QString& brDok, const QDateTime& dt, const QString& napomena,
                         int zpId) {
    return Dodaj({.zlgIdIzvor = zlgIdIzvor,
                  .magIdIzvor = magIdIzvor,
                  .zlgIdPonor = zlgIdPonor,
                  .magIdPonor = magIdPonor,
                  .redBr = redBr,
                  .brDok = brDok,
                  .datum = dt,
                  .napomena = napomena,
                  .zpId = zpId});
}

int clsPrenosnica::Dodaj(const Prenosnica& z) {
    try {
        const int id = dba_.RunSPReturnInteger(QStringLiteral("s_Zag_Pren_Dodaj"),
                                               dokument::parametri(z, kPrenosnica, true)
                                                   << parametri::firma());
        if (id <= 0) throw Greska(kIzvorPrenosnica, QString());
        return id;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorPrenosnica, QStringLiteral("Dodaj"));
        return 0;
    }
}

bool clsPrenosnica::Izmeni(int id, int zlgIdIzvor, int magIdIzvor, int zlgIdPonor, int magIdPonor,
                           int redBr, const QString& brDok, const QDateTime& dt,
                           const QString& napomena) {
    return Izmeni({.id = id,
                   .zlgIdIzvor = zlgIdIzvor,
                   .magIdIzvor = magIdIzvor,
                   .zlgIdPonor = zlgIdPonor,
                   .magIdPonor = magIdPonor,
                   .redBr = redBr,
                   .brDok = brDok,
                   .datum = dt,
                   .napomena = napomena});
}

bool clsPrenosnica::Izmeni(const Prenosnica& z) {
    // The data layer reports its own failure; the result is what it did.
    return dba_.RunSP(QStringLiteral("s_Zag_Pren_Izmeni"),
                      dokument::parametriIzmene(z, kPrenosnica, ceo("@ZprenId", z.id))
                          << ceo("@LogId", sesija().lngLogId));
}

bool clsPrenosnica::Brisi(int id) {
    try {
        Transakcija t;
        if (jeProknjizena(id) ||
            !dba_.RunSP(QStringLiteral("s_Zag_Pren_Brisi"), {ceo("@ZprenId", id)})) {
            t.Odbaci();
            return false;
        }
        t.Potvrdi();
        return true;
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvorPrenosnica, QStringLiteral("Brisi"));
        return false;
    }
}

int clsPrenosnica::Vidi(int id) {
    rsZJedno = dba_.RunSPReturnRS(QStringLiteral("s_Zag_Pren_Vidi"), {ceo("@ZprenId", id)});
    return 0;
}

int clsPrenosnica::VidiElementarno(int id) {
    rsZJedno =
        dba_.RunSPReturnRS(QStringLiteral("s_Zag_Pren_Vidi_Elementarno"), {ceo("@ZprenId", id)});
    return 0;
}

Prenosnica clsPrenosnica::Zaglavlje() const { return zapis::izReda(rsZJedno, kPrenosnica); }

int clsPrenosnica::Izlistaj(const QDateTime& od, const QDateTime& doD, int trId) {
    rsZlista = dba_.RunSPReturnRS(
        QStringLiteral("s_Zag_Pren_Lista"),
        {parametri::firma(), ceo("@TrId", trId), datum(s("@Od"), granicaPerioda(od)),
         datum(s("@Do"), granicaPerioda(doD))});
    return 0;
}

int clsPrenosnica::IzlistajPoMLPRacunu(int zimId) {
    rsZlista = dba_.RunSPReturnRS(QStringLiteral("s_Zag_Pren_MLP_Lista"), {ceo("@ZimId", zimId)});
    return 0;
}

int clsPrenosnica::IzlistajZaPrenosNaServerZaPrenos(const QDateTime& od, const QDateTime& doD) {
    rsZlista = dba_.RunSPReturnRS(QStringLiteral("s_Zag_Pren_Lista_Za_Prenos"),
                                  {parametri::firma(), datum(s("@Od"), granicaPerioda(od)),
                                   datum(s("@Do"), granicaPerioda(doD))});
    return 0;
}

bool clsPrenosnica::RobaVecPostojiNaPrenosnici(int zprenId, int robId) {
    try {
        return dba_.RunSPReturnInteger(QStringLiteral("s_Stv_Pren_Roba_Vec_Postoji_Na_Prenosnici"),
                                       {ceo("@ZprenId", zprenId), ceo("@RobId", robId)}) != 0;
    } catch (const std::exception&) {
        return false;
    }
}

int clsPrenosnica::DodajStavku(int zprenId, int robId, int porId, int redBr, double kolicina,
                               double prosCena, double prodCena, double prodCenaVP) {
    try {
        if (jeProknjizena(zprenId)) throw Greska(kIzvorPrenosnica, QString());
        const StavkaPrenosnice st{.zprenId = zprenId,
                                  .robId = robId,
                                  .porId = porId,
                                  .redBr = redBr,
                                  .kolicina = kolicina,
                                  .prosCena = prosCena,
                                  .prodCena = prodCena,
                                  .prodCenaVP = prodCenaVP};
        return dba_.RunSPReturnInteger(QStringLiteral("s_Stv_Pren_Dodaj"),
                                       dokument::parametri(st, kStavkaPrenosnice, true));
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorPrenosnica, QStringLiteral("Dodaj"));
        return 0;
    }
}

bool clsPrenosnica::izmeniStavku(const StavkaPrenosnice& st) {
    return dba_.RunSP(QStringLiteral("s_Stv_Pren_Izmeni"),
                      dokument::parametriIzmene(st, kStavkaPrenosnice, ceo("@SprenId", st.id)));
}

bool clsPrenosnica::IzmeniStavku(int sprenId, int robId, int porId, int redBr, double kolicina,
                                 double prosCena, double prodCena, double prodCenaVP) {
    try {
        VidiStavku(sprenId);
        if (!imaRedova(rsSJedno)) return false;
        rsSJedno.MoveFirst();
        if (jeProknjizena(klasifikacija::ceoPolja(rsSJedno, "Zpren_Id")))
            throw Greska(kIzvorPrenosnica, QString());
        return izmeniStavku({.id = sprenId,
                             .robId = robId,
                             .porId = porId,
                             .redBr = redBr,
                             .kolicina = kolicina,
                             .prosCena = prosCena,
                             .prodCena = prodCena,
                             .prodCenaVP = prodCenaVP});
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorPrenosnica, QStringLiteral("Izmeni"));
        return false;
    }
}

bool clsPrenosnica::BrisiStavku(int sprenId) {
    try {
        VidiStavku(sprenId);
        if (!imaRedova(rsSJedno)) return false;
        rsSJedno.MoveFirst();
        if (jeProknjizena(klasifikacija::ceoPolja(rsSJedno, "Zpren_Id"))) return false;
        return dba_.RunSP(QStringLiteral("s_Stv_Pren_Brisi"), {ceo("@SprenId", sprenId)});
    } catch (const std::exception&) {
        return false;
    }
}

int clsPrenosnica::IzlistajStavke(int zprenId) {
    rsSlista = dba_.RunSPReturnRS(QStringLiteral("s_Stv_Pren_Lista"), {ceo("@ZprenId", zprenId)});
    return 0;
}

int clsPrenosnica::VidiStavku(int sprenId) {
    rsSJedno = dba_.RunSPReturnRS(QStringLiteral("s_Stv_Pren_Vidi"), {ceo("@SprenId", sprenId)});
    return 0;
}

std::vector<StavkaPrenosnice> clsPrenosnica::Stavke() {
    std::vector<StavkaPrenosnice> v;
    if (!rsSlista.IsOpen()) return v;
    for (rsSlista.MoveFirst(); !rsSlista.Eof(); rsSlista.MoveNext())
        v.push_back(zapis::izReda(rsSlista, kStavkaPrenosnice));
    return v;
}

bool clsPrenosnica::PostavljanjeNovihMLPCena(int zprenId) {
    try {
        if (!dba_.RunSP(QStringLiteral("s_Stv_Pren_Postavljanje_Novih_MLP_Cena"),
                        {ceo("@ZprenId", zprenId)}))
            throw Greska(kIzvorPrenosnica, QString());
        return true;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorPrenosnica, QStringLiteral("PostavljanjeNovihMLPCena"));
        return false;
    }
}

int clsPrenosnica::NapuniListuZaZbirnuPrenosnicu(int& zpId, const QString&) {
    try {
        rsSlista = Sql::upit(
            modBaza::cnBaza(),
            s("SELECT s.*, r.Rob_Sifra, r.Rob_Naziv, jm.Jm_Oznaka AS Rob_Jm, p.Por_Stopa, "
              "z.Zpren_Red_Br, z.Zpren_Br_Dok, s.Spren_Kolicina * s.Spren_Prod_Cena * "
              "COALESCE(p.Por_Stopa, 0) / (COALESCE(p.Por_Stopa, 0) + 100) AS Porez, "
              "s.Spren_Kolicina * s.Spren_Prod_Cena - s.Spren_Kolicina * s.Spren_Prod_Cena * "
              "COALESCE(p.Por_Stopa, 0) / (COALESCE(p.Por_Stopa, 0) + 100) - s.Spren_Kolicina * "
              "s.Spren_Pros_Cena AS RuC, s.Spren_Kolicina * s.Spren_Prod_Cena AS Vrednost "
              "FROM Stv_Pren s JOIN Zag_Pren z ON z.Zpren_Id = s.Zpren_Id "
              "JOIN Roba r ON r.Rob_Id = s.Rob_Id LEFT JOIN Jedinice_Mere jm ON jm.Jm_Id = "
              "r.Jm_Id LEFT JOIN Porezi p ON p.Por_Id = s.Por_Id WHERE z.Zp_Id = :ZpId "
              "ORDER BY z.Zpren_Id, s.Spren_Id"),
            {{s("ZpId"), zpId}});
    } catch (const std::exception&) {
        modOpsti::PrikaziPoruku(4, 4, s("Stavke zbirne prenosnice"), s("Gre{ka pri osve`avanju."));
    }
    return 0;
}

void clsPrenosnica::IskopirajPrenosnicuUPrijemnicu(int zprenId) {
    if (zprenId == 0) return;
    const PrijemnicaIzPrenosnice::Prijemnica& pr = PrijemnicaIzPrenosnice::prijemnica();
    if (!pr.nova) return;
    Vidi(zprenId);
    int zupId = pr.nova();
    if (zupId <= 0) return;
    IzlistajStavke(zprenId);
    for (const StavkaPrenosnice& st : Stavke())
        if (!pr.dodajStavku(zupId, {.robId = st.robId,
                                    .porId = st.porId,
                                    .redBr = st.redBr,
                                    .kolicina = st.kolicina,
                                    .nabCena = st.prosCena,
                                    .prodCena = st.prodCena}))
            return;
    if (modOpsti::PrikaziPoruku(3, 3, s("Prenosnica"), s("@elite li otvoriti novu prijemnicu?")) ==
            modOpsti::IzlazDa &&
        pr.otvori)
        pr.otvori(zupId);
}

}  // namespace zorel
