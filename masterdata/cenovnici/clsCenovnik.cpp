#include "masterdata/cenovnici/clsCenovnik.h"

#include "core/Parametri.h"
#include "core/Zaokruzi.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/modFont.h"

namespace zorel {
namespace {

const QString kIzvorCenovnik = QStringLiteral("BUS.Cenovnik");

using parametri::broj;
using parametri::ceo;

DBAccess::Lista zaglavlje(int zlgId, int plId, int redBr, const QDateTime& datum,
                          const QString& naziv, bool aktivan) {
    return {ceo("@ZlgId", zlgId),
            ceo("@PlId", plId),
            ceo("@RedBr", redBr),
            parametri::datum("@Datum", datum, AdoTip::adDBTimeStamp),
            parametri::tekstBezSecenja("@Naziv", 100, modFont::WinUUnicode(naziv)),
            parametri::logicki("@Aktivan", aktivan)};
}

DBAccess::Lista stavka(int robId, int porId, double cena, double rabat, double cenaSaPdv) {
    return {ceo("@RobId", robId), ceo("@PorId", porId), broj("@Cena", cena), broj("@Rabat", rabat),
            broj("@CenaSaPDV", cenaSaPdv)};
}

// A listing: the new set, or an empty one when the procedure failed.
void zameni(RecordSet& cilj, RecordSet rs) {
    if (rs.IsOpen()) {
        if (rs.RecordCount() > 0) rs.MoveFirst();
        cilj = std::move(rs);
    } else {
        cilj = RecordSet();
    }
}

}  // namespace

clsCenovnik::clsCenovnik() = default;

clsCenovnik::~clsCenovnik() {
    for (RecordSet* rs : {&rsZlista, &rsZJedno, &rsSlista, &rsSJedno}) rs->Close();
}

double clsCenovnik::CenaSaPdv(double cena, double stopa) {
    return ZaokruziNaParno((100 + stopa) * cena / 100, 2);
}

double clsCenovnik::CenaBezPdv(double cenaSaPdv, double stopa) {
    return 100 * cenaSaPdv / (100 + stopa);
}

bool clsCenovnik::Brisi(int zcId) {
    return dba_.RunSP(QStringLiteral("s_Zag_Cenovnik_Brisi"), {ceo("@ZcId", zcId)});
}

int clsCenovnik::Dodaj(int zlgId, int plId, int redBr, const QDateTime& datum, const QString& naziv,
                       bool aktivan) {
    try {
        DBAccess::Lista l = zaglavlje(zlgId, plId, redBr, datum, naziv, aktivan);
        l.prepend(parametri::firma());
        const int id = dba_.RunSPReturnInteger(QStringLiteral("s_Zag_Cenovnik_Dodaj"), l);
        return id > 0 ? id : 0;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorCenovnik, QStringLiteral("Dodaj"));
        return 0;
    }
}

bool clsCenovnik::Izmeni(int zcId, int zlgId, int plId, int redBr, const QDateTime& datum,
                         const QString& naziv, bool aktivan) {
    DBAccess::Lista l = zaglavlje(zlgId, plId, redBr, datum, naziv, aktivan);
    l.prepend(ceo("@ZcId", zcId));
    return dba_.RunSP(QStringLiteral("s_Zag_Cenovnik_Izmeni"), l);
}

int clsCenovnik::Izlistaj() {
    zameni(rsZlista,
           dba_.RunSPReturnRS(QStringLiteral("s_Zag_Cenovnik_Lista"), {parametri::firma()}));
    return 0;
}

int clsCenovnik::Vidi(int zcId) {
    zameni(rsZJedno,
           dba_.RunSPReturnRS(QStringLiteral("s_Zag_Cenovnik_Vidi"), {ceo("@ZcId", zcId)}));
    return 0;
}

bool clsCenovnik::BrisiStavku(int scId) {
    return dba_.RunSP(QStringLiteral("s_Stv_Cenovnik_Brisi"), {ceo("@ScId", scId)});
}

int clsCenovnik::DodajStavku(int zcId, int robId, int porId, double cena, double rabat,
                             double cenaSaPdv) {
    try {
        DBAccess::Lista l = stavka(robId, porId, cena, rabat, cenaSaPdv);
        l.prepend(ceo("@ZcId", zcId));
        const int id = dba_.RunSPReturnInteger(QStringLiteral("s_Stv_Cenovnik_Dodaj"), l);
        return id > 0 ? id : 0;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorCenovnik, QStringLiteral("Dodaj"));
        return 0;
    }
}

bool clsCenovnik::IzmeniStavku(int scId, int robId, int porId, double cena, double rabat,
                               double cenaSaPdv) {
    DBAccess::Lista l = stavka(robId, porId, cena, rabat, cenaSaPdv);
    l.prepend(ceo("@ScId", scId));
    return dba_.RunSP(QStringLiteral("s_Stv_Cenovnik_Izmeni"), l);
}

int clsCenovnik::IzlistajStavke(int zcId) {
    zameni(rsSlista,
           dba_.RunSPReturnRS(QStringLiteral("s_Stv_Cenovnik_Lista"), {ceo("@ZcId", zcId)}));
    return 0;
}

int clsCenovnik::VidiStavku(int scId) {
    zameni(rsSJedno,
           dba_.RunSPReturnRS(QStringLiteral("s_Stv_Cenovnik_Vidi"), {ceo("@ScId", scId)}));
    return 0;
}

bool clsCenovnik::PunjenjeIzSifarnika(int zcId, int trId) {
    return dba_.RunSP(QStringLiteral("s_Stv_Cenovnik_Punjenje"),
                      {ceo("@ZcId", zcId), ceo("@TrId", qMax(0, trId))});
}

int clsCenovnik::DajCenu(int zlgId, int plId, int robId) {
    try {
        return dba_.RunSPReturnInt(
            QStringLiteral("s_Stv_Cenovnik_Daj_Cenu"),
            {ceo("@ZlgId", zlgId), ceo("@PlId", plId), ceo("@RobId", robId)});
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorCenovnik, QStringLiteral("DajCenu"));
        return -1;
    }
}

int clsCenovnik::DajStavkuCenovnika(int zlgId, int plId, int robId) {
    try {
        zameni(rsSlista, dba_.RunSPReturnRS(
                             QStringLiteral("s_Stv_Cenovnik_Po_Robi"),
                             {ceo("@ZlgId", zlgId), ceo("@PlId", plId), ceo("@RobId", robId)}));
    } catch (const std::exception& e) {
        // No stale line of the previous article: the caller takes its fallback.
        rsSlista = RecordSet();
        modOpsti::PrijaviGresku(e, kIzvorCenovnik, QStringLiteral("DajStavkuCenovnika"));
    }
    return 0;
}

RecordSet clsCenovnik::ZaStampu(int zcId, int trId, int grpId) {
    Vidi(zcId);
    IzlistajStavke(zcId);
    RecordSet rs = RecordSet::napravi({{QStringLiteral("Rob_Id"), AdoTip::adInteger, 4},
                                       {QStringLiteral("Rob_Sifra"), AdoTip::adVarWChar, 20},
                                       {QStringLiteral("Rob_Naziv"), AdoTip::adVarWChar, 250},
                                       {QStringLiteral("Jm_Oznaka"), AdoTip::adVarWChar, 20},
                                       {QStringLiteral("Grp_Red_Br"), AdoTip::adInteger, 4},
                                       {QStringLiteral("Grp_Naziv"), AdoTip::adVarWChar, 100},
                                       {QStringLiteral("Cena_Bez_Pdv"), AdoTip::adDouble, 8},
                                       {QStringLiteral("Por_Stopa"), AdoTip::adDouble, 8},
                                       {QStringLiteral("Cena_Sa_Pdv"), AdoTip::adDouble, 8}});
    using modStandardneFunkcije::DajBrojPolja;
    using modStandardneFunkcije::DajTekstPolja;
    // Printing draws Unicode: the texts stay as stored.
    auto tekst = [](const QVariant& v) { return DajTekstPolja(v); };
    RecordSet& l = rsSlista;
    if (!l.IsOpen()) return rs;
    for (l.MoveFirst(); !l.Eof(); l.MoveNext()) {
        if (trId >= 1 && DajBrojPolja(l.value(QStringLiteral("Tr_Id"))) != trId) continue;
        if (grpId > 0 && DajBrojPolja(l.value(QStringLiteral("Grp_Id"))) != grpId) continue;
        rs.AddNew();
        rs.setValue(QStringLiteral("Rob_Id"), l.value(QStringLiteral("Rob_Id")));
        rs.setValue(QStringLiteral("Rob_Sifra"), l.value(QStringLiteral("Rob_Sifra")));
        rs.setValue(QStringLiteral("Rob_Naziv"), tekst(l.value(QStringLiteral("Rob_NAZIV"))));
        rs.setValue(QStringLiteral("Jm_Oznaka"), tekst(l.value(QStringLiteral("Jm_Oznaka"))));
        rs.setValue(QStringLiteral("Grp_Red_Br"),
                    int(DajBrojPolja(l.value(QStringLiteral("Grp_Red_Br")))));
        rs.setValue(QStringLiteral("Grp_Naziv"), tekst(l.value(QStringLiteral("Grp_NAZIV"))));
        rs.setValue(QStringLiteral("Cena_Bez_Pdv"), l.value(QStringLiteral("Sc_Cena")));
        rs.setValue(QStringLiteral("Por_Stopa"), l.value(QStringLiteral("Por_Stopa")));
        rs.setValue(QStringLiteral("Cena_Sa_Pdv"), l.value(QStringLiteral("Sc_Cena_Sa_Pdv")));
        rs.Update();
    }
    if (rs.RecordCount() > 0) rs.MoveFirst();
    return rs;
}

}  // namespace zorel
