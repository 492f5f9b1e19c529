#include "retail/kepu/clsKEPO.h"

#include "core/Parametri.h"
#include "core/PoziviClana.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/DBAccess.h"
#include "data/DatumPolja.h"
#include "data/Dijalekt.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "ledger/knjige/IzvoriTK.h"
#include "ledger/knjige/RucniRedovi.h"
#include "masterdata/klasifikacija/clsTipRobe.h"
#include "retail/kepu/IzvoriKEPU.h"
#include "sales/stampa/OkvirStampe.h"
#include "stock/lokacije/clsZLG.h"

#include <QSet>
#include <algorithm>
#include <stdexcept>

namespace zorel {
namespace {
const QString kIzvorKEPO = QStringLiteral("KEPU knjiga");
const QString kNaslovKEPO = QStringLiteral("KEPO");

QString kepoS(const char* t) { return QString::fromUtf8(t); }

double iznosKEPO(const QVariant& v) {
    return v.isNull() ? 0.0 : modStandardneFunkcije::DajBrojPolja(v);
}
QVariant datumKEPO(const QVariant& v) {
    return v.isNull() ? QVariant() : QVariant(DatumPolja::DajDatumPolja(v));
}
QVariant iliPrazno(double x) { return x != 0 ? QVariant(x) : QVariant(); }

// The ordinals of one kind of document that reserved one, of the firm, the location and a year.
QSet<int> rezervisaniKEPO(const QSqlDatabase& db, const char* tabela, const char* kolona,
                          const char* datum, int zlgId, int godina) {
    QSet<int> r;
    if (Sql::kolone(db, kepoS(tabela)).isEmpty()) return r;
    RecordSet rs =
        Sql::upit(db,
                  kepoS("SELECT DISTINCT ") + kepoS(kolona) + kepoS(" FROM ") + kepoS(tabela) +
                      kepoS(" WHERE Kom_Id = :KomId AND Zlg_Id = :ZlgId AND ") + kepoS(datum) +
                      kepoS(" >= :Od AND ") + kepoS(datum) + kepoS(" < :Do AND ") + kepoS(kolona) +
                      kepoS(" > 0"),
                  {{kepoS("KomId"), sesija().lngKomId},
                   {kepoS("ZlgId"), zlgId},
                   {kepoS("Od"), QDate(godina, 1, 1).startOfDay()},
                   {kepoS("Do"), QDate(godina + 1, 1, 1).startOfDay()}});
    for (; !rs.Eof(); rs.MoveNext()) r.insert(rs.value(0).toInt());
    return r;
}

// The ordinal each document of the location carries, by its key.
QHash<int, int> nosiociKEPO(const QSqlDatabase& db, const char* tabela, const char* kljuc,
                            const char* kolona, int zlgId) {
    QHash<int, int> r;
    if (Sql::kolone(db, kepoS(tabela)).isEmpty()) return r;
    RecordSet rs = Sql::upit(
        db,
        kepoS("SELECT ") + kepoS(kljuc) + kepoS(", ") + kepoS(kolona) + kepoS(" FROM ") +
            kepoS(tabela) + kepoS(" WHERE Zlg_Id = :ZlgId AND ") + kepoS(kolona) + kepoS(" > 0"),
        {{kepoS("ZlgId"), zlgId}});
    for (; !rs.Eof(); rs.MoveNext()) r.insert(rs.value(0).toInt(), rs.value(1).toInt());
    return r;
}

IzvoriKEPU::Opcije opcijeKEPO(const QSqlDatabase& db, const clsZLG& zlg, int lngTrId) {
    IzvoriKEPU::Opcije o;
    o.motor = Dijalekt::motor(db);
    o.prodCen = zlg.blnProdCen;
    o.komision = zlg.blnKomision;
    o.knjigaKR1 = zlg.blnKomision && sesija().blnKR1UKEPU;
    o.tipZadat = lngTrId >= 1;
    o.firmaUPdv = stampaIR::FirmaUPDV();
    return o;
}

IzvoriKEPU::Vrednosti vrednostiKEPO(const IzvoriKEPU::Opcije& o, int lngZlgId, int lngTrId,
                                    const QDate& dtOd, const QDate& dtDo) {
    return {.zlgId = lngZlgId,
            .komId = sesija().lngKomId,
            .trId = lngTrId,
            .tipUsluga = o.tipZadat ? 0 : std::max(clsTipRobe().DajId(kepoS("USL")), 0),
            .od = dtOd,
            .doDana = dtDo};
}

struct RedKEPO {
    int redBr;
    QVector<QVariant> vrednosti;
};

}  // namespace

clsKEPO::clsKEPO(QObject* parent)
    : QObject(parent), rsLista(praznaLista()), rsJedno(RecordSet::napravi({})) {}

clsKEPO::~clsKEPO() {
    modStandardneFunkcije::ZatvoriRs(rsLista);
    modStandardneFunkcije::ZatvoriRs(rsJedno);
}

RecordSet clsKEPO::praznaLista() {
    using namespace AdoTip;
    return RecordSet::napravi({{kepoS("Red_Br"), adInteger, 4},
                               {kepoS("Datum"), adDate, 8},
                               {kepoS("Opis"), adVarWChar, 400},
                               {kepoS("Zaduzenje"), adDouble, 8},
                               {kepoS("Razduzenje"), adDouble, 8},
                               {kepoS("Datum_Uplate"), adDate, 8},
                               {kepoS("Iznos_Uplate"), adDouble, 8},
                               {kepoS("Kepu_Id"), adInteger, 4}});
}

bool clsKEPO::NapuniListu(int lngZlgId, int lngTrId, const QDate& dtOd, const QDate& dtDo) {
    rsLista = praznaLista();
    try {
        const QSqlDatabase db = modBaza::cnBaza();
        clsZLG zlg;
        if (!zlg.PostaviSvojstva(lngZlgId)) throw std::runtime_error("KEPO: nema lagera");
        const IzvoriKEPU::Opcije o = opcijeKEPO(db, zlg, lngTrId);
        const IzvoriKEPU::Upit u =
            IzvoriKEPU::knjiga(db, o, vrednostiKEPO(o, lngZlgId, lngTrId, dtOd, dtDo));
        RecordSet rs = Sql::upit(db, u.sql, u.vezivanja);

        // Reserved ordinals of the year of dtDo, and the ordinal each carrier holds.
        const int godina = dtDo.year();
        const QSet<int> prijemnice =
            rezervisaniKEPO(db, "Zu_Pri", "Zup_Kepo_Red_Br", "Zup_Datum_Prijema", lngZlgId, godina);
        const QSet<int> interne =
            rezervisaniKEPO(db, "Zint_Pri", "Zip_Kepo_Red_Br", "Zip_Datum", lngZlgId, godina);
        const QSet<int> kr1 = o.knjigaKR1 ? rezervisaniKEPO(db, "Zag_Kr1", "Zkr_Kepo_Red_Br",
                                                            "Zkr_Datum", lngZlgId, godina)
                                          : QSet<int>();
        const QHash<int, int> redPrijemnice =
            nosiociKEPO(db, "Zu_Pri", "Zup_Id", "Zup_Kepo_Red_Br", lngZlgId);
        const QHash<int, int> redInterne =
            nosiociKEPO(db, "Zint_Pri", "Zip_Id", "Zip_Kepo_Red_Br", lngZlgId);
        const QHash<int, int> redKR1 =
            nosiociKEPO(db, "Zag_Kr1", "Zkr_Id", "Zkr_Kepo_Red_Br", lngZlgId);

        const bool nivelacije = zlg.blnVeleprodaja && !zlg.blnProdCen;
        int brojac = 0, nivelacija = 0;
        std::vector<RedKEPO> redovi;
        const auto polje = [&](const char* ime) { return rs.value(kepoS(ime)); };
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            const QVariant datum = datumKEPO(polje("Datum"));
            const QVariant datumUplate = datumKEPO(polje("Datum_Uplate"));
            const QVariant efektivni = datum.isNull() ? datumUplate : datum;
            if (efektivni.isNull()) continue;
            const QDate dan = efektivni.toDateTime().date();
            if (dan < dtOd || dan > dtDo) continue;
            const double zad = iznosKEPO(polje("Zaduzenje")), raz = iznosKEPO(polje("Razduzenje")),
                         upl = iznosKEPO(polje("Iznos_Uplate"));
            const int zirId = polje("Zir_Id").toInt();
            if (zad == 0 && raz == 0 && upl == 0 && zirId <= 0) continue;
            ++brojac;
            while (prijemnice.contains(brojac)) ++brojac;
            while (interne.contains(brojac)) ++brojac;
            while (kr1.contains(brojac)) ++brojac;
            const QString opis = polje("Opis").toString().trimmed();
            const QString gore = opis.toUpper();
            const int zupId = polje("Zup_Id").toInt(), zipId = polje("Zip_Id").toInt();
            int nosi = 0;
            if (gore.startsWith(QLatin1String("PRIJ")) && zupId > 0)
                nosi = redPrijemnice.value(zupId);
            else if (zipId > 0)
                nosi = redInterne.value(zipId);
            else if (gore.startsWith(QLatin1String("KR1")))
                nosi = redKR1.value(polje("Id").toInt());
            int redBr = brojac;
            if (nosi > 0) {
                redBr = nosi;
                --brojac;
            }
            redovi.push_back({redBr,
                              {redBr, datum, opis, iliPrazno(zad), iliPrazno(raz), datumUplate,
                               iliPrazno(upl), polje("Kepu_Id").toInt()}});
            // The margin row.
            const double ruc = iznosKEPO(polje("RuC"));
            QString opisMarze;
            if (nivelacije && zirId > 0) {
                ++nivelacija;
                if (ruc != 0) opisMarze = kepoS("Nivelacija br. ") + QString::number(nivelacija);
            } else if (ruc != 0) {
                opisMarze = kepoS("RuC po ") + opis;
            }
            if (!opisMarze.isEmpty()) {
                ++brojac;
                redovi.push_back(
                    {brojac,
                     {brojac, datum, opisMarze, ruc, QVariant(), QVariant(), QVariant(), 0}});
            }
        }
        std::stable_sort(redovi.begin(), redovi.end(),
                         [](const RedKEPO& a, const RedKEPO& b) { return a.redBr < b.redBr; });
        for (RedKEPO& r : redovi) rsLista.dodajRed(std::move(r.vrednosti));
        rsLista.zavrsiUcitavanje();
        return true;
    } catch (const std::exception&) {
        rsLista = praznaLista();
        modOpsti::PrikaziGresku(kNaslovKEPO, kepoS("Gre{ka pri osve`avanju."));
        return false;
    }
}

int clsKEPO::SledeciRedniBroj(int lngZlgId, const QDate& dtDatum) {
    // The book's rows counted, not built: every row and margin row takes one ordinal.
    try {
        const QSqlDatabase db = modBaza::cnBaza();
        clsZLG zlg;
        if (!zlg.PostaviSvojstva(lngZlgId)) throw std::runtime_error("KEPO: nema lagera");
        const IzvoriKEPU::Opcije o = opcijeKEPO(db, zlg, 0);
        const int g = dtDatum.year();
        const IzvoriKEPU::Upit u = IzvoriKEPU::brojRedova(
            db, o, vrednostiKEPO(o, lngZlgId, 0, QDate(g, 1, 1), QDate(g, 12, 31)));
        return Sql::skalar(db, u.sql, u.vezivanja).toInt() + 1;
    } catch (const std::exception&) {
        modOpsti::PrikaziGresku(kNaslovKEPO, kepoS("Gre{ka pri osve`avanju."));
        return 0;
    }
}

int clsKEPO::Kepu_Dodaj(int lngZlgId, int lngRedBr, const QDateTime& dtDatum,
                        const QString& strOpis, double dblZaduzenje, double dblRazduzenje,
                        const QDateTime& dtDatumUplate, double dblIznosUplate) {
    return modOpsti::Prijavljeno(kIzvorKEPO, "Dodaj", 0, [&] {
        DBAccess dba;
        return dba.RunSPReturnInteger(
            kepoS("s_Kepu_Dodaj"),
            rucniRedovi::parametri(lngZlgId, lngRedBr, dtDatum, strOpis, dblZaduzenje,
                                   dblRazduzenje, dtDatumUplate, dblIznosUplate));
    });
}

bool clsKEPO::Kepu_Izmeni(int lngKepuId, int lngZlgId, int lngRedBr, const QDateTime& dtDatum,
                          const QString& strOpis, double dblZaduzenje, double dblRazduzenje,
                          const QDateTime& dtDatumUplate, double dblIznosUplate) {
    return modOpsti::Prijavljeno(kIzvorKEPO, "Izmeni", false, [&] {
        DBAccess dba;
        return dba.RunSP(
            kepoS("s_KEPU_Izmeni"),
            modOpsti::ListaParametara{parametri::ceo("@KepuId", lngKepuId)} +
                rucniRedovi::parametri(lngZlgId, lngRedBr, dtDatum, strOpis, dblZaduzenje,
                                       dblRazduzenje, dtDatumUplate, dblIznosUplate));
    });
}

bool clsKEPO::KEPU_Brisi(int lngKepuId) {
    return modOpsti::Tiho(kIzvorKEPO, "KEPU_Brisi", false, [&] {
        DBAccess dba;
        return dba.RunSP(kepoS("s_KEPU_Brisi"), {parametri::ceo("@KepuId", lngKepuId)});
    });
}

void clsKEPO::KEPU_Vidi(int lngKepuId) {
    modOpsti::Tiho(kIzvorKEPO, "KEPU_Vidi", false, [&] {
        DBAccess dba;
        rsJedno = dba.RunSPReturnRS(kepoS("s_KEPU_Vidi"), {parametri::ceo("@KepuId", lngKepuId)});
        return true;
    });
}

bool clsKEPO::ImaViseTipovaULageru(int lngZlgId) {
    const QSqlDatabase db = modBaza::cnBaza();
    const Sql::Vezivanja v{{kepoS("ZlgId"), lngZlgId}};
    if (Sql::skalar(db,
                    kepoS("SELECT COUNT(*) FROM (SELECT r.Tr_Id FROM Roba r JOIN Stv_Lag sl ON "
                          "sl.Rob_Id = r.Rob_Id WHERE sl.Zlg_Id = :ZlgId GROUP BY r.Tr_Id) x"),
                    v)
            .toInt() > 1)
        return true;
    return Sql::skalar(db,
                       kepoS("SELECT COUNT(DISTINCT r.Rob_Id) FROM Roba r JOIN Si_Rac s ON "
                             "s.Rob_Id = r.Rob_Id JOIN Tipovi_Roba t ON t.Tr_Id = r.Tr_Id JOIN "
                             "Zi_Rac z ON z.Zir_Id = s.Zir_Id WHERE t.Tr_Oznaka = 'USL' AND "
                             "z.Zlg_Id = :ZlgId"),
                       v)
               .toInt() > 1;
}

}  // namespace zorel
