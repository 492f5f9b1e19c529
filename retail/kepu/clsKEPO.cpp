/*
 * Builds the trade record book of a location in memory and passes changes of its manual rows to
 * stored procedures. Each book layout sets its options, has IzvoriKEPU compose the query, and
 * sends the ordered source rows through numerisiKEPO, which drops empty rows, gives ordinals and
 * adds margin rows. The ordinals that documents reserved are read first, because the counter has
 * to step over them. The comparison card fills its list directly and has no ordinals. The list
 * builders run inside izgradiKEPO, which empties rsLista before the build and again after a
 * failure.
 */
#include "retail/kepu/clsKEPO.h"

#include "core/Izbori.h"
#include "core/Parametri.h"
#include "core/PoziviClana.h"
#include "core/Zaokruzi.h"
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

// A null amount counts as zero. No rounding happens here; the comparison card uses this value as
// it is, while book rows go through iznosRedaKEPO.
double iznosKEPO(const QVariant& v) {
    return v.isNull() ? 0.0 : modStandardneFunkcije::DajBrojPolja(v);
}
// A book row's amount, in cents: a sum of quantities with decimals times prices is not.
double iznosRedaKEPO(const QVariant& v) { return ZaokruziNaParno(iznosKEPO(v), 2); }
// Null stays null instead of becoming some default date, since the callers test isNull to choose
// the payment date or to skip the row.
QVariant datumKEPO(const QVariant& v) {
    return v.isNull() ? QVariant() : QVariant(DatumPolja::DajDatumPolja(v));
}
// Zero becomes an empty cell, so a row charged 100.00 shows nothing under Razduzenje.
QVariant iliPrazno(double x) { return x != 0 ? QVariant(x) : QVariant(); }

// The ordinals of one kind of document that reserved one, of the firm, the location and a year.
QSet<int> rezervisaniKEPO(const QSqlDatabase& db, const char* tabela, const char* kolona,
                          const char* datum, int zlgId, int godina) {
    QSet<int> r;
    // A table for which no columns are found has reserved nothing; the query is not run.
    if (Sql::kolone(db, kepoS(tabela)).isEmpty()) return r;
    // The year is a half-open range, from 1 January up to but not including the next 1 January, so
    // a document stamped late on 31 December still counts.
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
    // Not limited to a year: the lookup goes by document key, and a key that is absent gives 0,
    // which numerisiKEPO reads as "carries no ordinal".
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
    o.veleprodaja = zlg.blnVeleprodaja;
    // KR1 documents enter the book only when the location is a commission one and the session
    // setting allows it.
    o.knjigaKR1 = zlg.blnKomision && sesija().blnKR1UKEPU;
    o.tipZadat = lngTrId >= 1;
    o.firmaUPdv = stampaIR::FirmaUPDV();
    return o;
}

IzvoriKEPU::Vrednosti vrednostiKEPO(const IzvoriKEPU::Opcije& o, int lngZlgId, int lngTrId,
                                    const QDate& dtOd, const QDate& dtDo) {
    // The service type is looked up only when no article type was given; a negative result is
    // raised to 0.
    return {.zlgId = lngZlgId,
            .komId = sesija().lngKomId,
            .trId = lngTrId,
            .tipUsluga = o.tipZadat ? 0 : std::max(clsTipRobe().DajId(kepoS("USL")), 0),
            .od = dtOd,
            .doDana = dtDo};
}

// The ordinal is kept beside the cell values so that sorting need not read it out of a QVariant.
struct RedKEPO {
    int redBr;
    QVector<QVariant> vrednosti;
};

// The numbering pass: which ordinals the documents of the year reserved, and how rows keep.
struct ProlazKEPO {
    // Both days belong to the period.
    QDate od, doDana;
    QSet<int> prijemnice, interne, kr1;                 // reserved ordinals
    QHash<int, int> redPrijemnice, redInterne, redKR1;  // the ordinal each carrier holds
    bool citaKR1 = true;       // a row whose Opis begins with "KR1" takes its document's ordinal
    bool rucniOstaju = false;  // a manual row stays without an amount
    bool nivelacije = false;   // margin rows as levellings (wholesale at purchase prices)
};

ProlazKEPO rezervacijeKEPO(const QSqlDatabase& db, int lngZlgId, bool knjigaKR1, const QDate& dtOd,
                           const QDate& dtDo) {
    ProlazKEPO p;
    p.od = dtOd;
    p.doDana = dtDo;
    // The reserved ordinals are those of the whole year of dtDo, also for a shorter period: a book
    // for March skips the numbers reserved in November too.
    const int godina = dtDo.year();
    p.prijemnice =
        rezervisaniKEPO(db, "Zu_Pri", "Zup_Kepo_Red_Br", "Zup_Datum_Prijema", lngZlgId, godina);
    p.interne = rezervisaniKEPO(db, "Zint_Pri", "Zip_Kepo_Red_Br", "Zip_Datum", lngZlgId, godina);
    // Without KR1 in the book this set stays empty, so the counter does not step over KR1
    // ordinals.
    if (knjigaKR1)
        p.kr1 = rezervisaniKEPO(db, "Zag_Kr1", "Zkr_Kepo_Red_Br", "Zkr_Datum", lngZlgId, godina);
    p.redPrijemnice = nosiociKEPO(db, "Zu_Pri", "Zup_Id", "Zup_Kepo_Red_Br", lngZlgId);
    p.redInterne = nosiociKEPO(db, "Zint_Pri", "Zip_Id", "Zip_Kepo_Red_Br", lngZlgId);
    p.redKR1 = nosiociKEPO(db, "Zag_Kr1", "Zkr_Id", "Zkr_Kepo_Red_Br", lngZlgId);
    return p;
}

// The book's rows of the ordered source rows, by Red_Br: Red_Br, Datum, Opis, Zaduzenje,
// Razduzenje, Datum_Uplate, Iznos_Uplate, Kepu_Id (the first `kolona` of them).
void numerisiKEPO(RecordSet& rs, const ProlazKEPO& p, RecordSet& lista, int kolona) {
    // brojac is the last ordinal given by counting; nivelacija numbers the invoices separately for
    // the margin texts.
    int brojac = 0, nivelacija = 0;
    std::vector<RedKEPO> redovi;
    const auto polje = [&](const char* ime) { return rs.value(kepoS(ime)); };
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        const QVariant datum = datumKEPO(polje("Datum"));
        const QVariant datumUplate = datumKEPO(polje("Datum_Uplate"));
        // The payment date stands in only for the period test. The row still goes into the book
        // with its Datum empty.
        const QVariant efektivni = datum.isNull() ? datumUplate : datum;
        if (efektivni.isNull()) continue;
        const QDate dan = efektivni.toDateTime().date();
        if (dan < p.od || dan > p.doDana) continue;
        const double zad = iznosRedaKEPO(polje("Zaduzenje")),
                     raz = iznosRedaKEPO(polje("Razduzenje")),
                     upl = iznosRedaKEPO(polje("Iznos_Uplate"));
        const int zirId = polje("Zir_Id").toInt(), kepuId = polje("Kepu_Id").toInt();
        // A row without amounts is dropped unless it belongs to an invoice (Zir_Id above 0) or is
        // a manual row in a layout that keeps those. A dropped row takes no ordinal, which is why
        // this test precedes the counter.
        if (zad == 0 && raz == 0 && upl == 0 && zirId <= 0 && !(p.rucniOstaju && kepuId > 0))
            continue;
        // With ordinal 2 reserved by a receipt, the first plain row gets 1 and the next plain row
        // gets 3, leaving 2 for the receipt.
        ++brojac;
        while (p.prijemnice.contains(brojac)) ++brojac;
        while (p.interne.contains(brojac)) ++brojac;
        while (p.kr1.contains(brojac)) ++brojac;
        const QString opis = polje("Opis").toString().trimmed();
        const QString gore = opis.toUpper();
        const int zupId = polje("Zup_Id").toInt(), zipId = polje("Zip_Id").toInt();
        int nosi = 0;
        // The text decides the kind of row: Opis is compared in upper case, so "Prij" and "PRIJ"
        // are alike. A receipt found this way but without a reserved ordinal gives 0 and is
        // counted like a plain row; it does not go on to the other branches.
        if (gore.startsWith(QLatin1String("PRIJ")) && zupId > 0)
            nosi = p.redPrijemnice.value(zupId);
        else if (zipId > 0)
            nosi = p.redInterne.value(zipId);
        else if (p.citaKR1 && gore.startsWith(QLatin1String("KR1")))
            nosi = p.redKR1.value(polje("Id").toInt());
        int redBr = brojac;
        if (nosi > 0) {
            redBr = nosi;
            // The row uses its own ordinal, so the step taken for it is given back. With 2
            // reserved and the counter at 1, the receipt moves it to 3, is written as 2, and the
            // counter returns to 2; the next plain row then gets 3.
            --brojac;
        }
        redovi.push_back({redBr,
                          {redBr, datum, opis, iliPrazno(zad), iliPrazno(raz), datumUplate,
                           iliPrazno(upl), kepuId}});
        // The margin row.
        const double ruc = iznosRedaKEPO(polje("RuC"));
        QString opisMarze;
        if (p.nivelacije && zirId > 0) {
            // The invoice is counted even when its margin is zero, so margins of 10, 0 and 5 give
            // "Nivelacija br. 1" and "Nivelacija br. 3", with no row for the second.
            ++nivelacija;
            if (ruc != 0) opisMarze = kepoS("Nivelacija br. ") + QString::number(nivelacija);
        } else if (ruc != 0) {
            opisMarze = kepoS("RuC po ") + opis;
        }
        if (!opisMarze.isEmpty()) {
            // A margin row takes an ordinal of its own from the counter and has Kepu_Id 0, as it
            // is not a manual row. Its amount stands under Zaduzenje.
            ++brojac;
            redovi.push_back(
                {brojac, {brojac, datum, opisMarze, ruc, QVariant(), QVariant(), QVariant(), 0}});
        }
    }
    // Reserved ordinals can arrive out of turn, for example a receipt holding 9 read before the
    // row counted as 4. The stable sort keeps rows with equal ordinals in source order.
    std::stable_sort(redovi.begin(), redovi.end(),
                     [](const RedKEPO& a, const RedKEPO& b) { return a.redBr < b.redBr; });
    for (RedKEPO& r : redovi) {
        // Cuts the row to the columns the list was made with; at 7 the Kepu_Id is left out.
        r.vrednosti.resize(kolona);
        lista.dodajRed(std::move(r.vrednosti));
    }
    lista.zavrsiUcitavanje();
}

// Runs a build into `lista`; a failure leaves it empty (with its columns) and shows the error
// under `naslov`.
template <typename F>
bool izgradiKEPO(RecordSet& lista, int kolona, const QString& naslov, F&& gradi) {
    // Emptied before the build, so rows of an earlier book do not mix with the new ones. A build
    // that returns early counts as success and leaves this empty list.
    lista = clsKEPO::praznaLista(kolona);
    try {
        gradi();
        return true;
    } catch (const std::exception&) {
        // A failure may come after some rows were added, so the list is made anew.
        lista = clsKEPO::praznaLista(kolona);
        modOpsti::PrikaziGresku(naslov, kepoS("Gre{ka pri osve`avanju."));
        return false;
    }
}

void lagerKEPO(clsZLG& zlg, int lngZlgId) {
    // Thrown so that izgradiKEPO handles an unknown location like a failed query: error shown,
    // empty book, false.
    if (!zlg.PostaviSvojstva(lngZlgId)) throw std::runtime_error("KEPO: nema lagera");
}

// The ordered source rows of a layout, numbered into `lista`.
void knjigaKEPO(RecordSet& lista, const IzvoriKEPU::Opcije& o, const clsZLG& zlg, int lngZlgId,
                int lngTrId, const QDate& dtOd, const QDate& dtDo,
                ProlazKEPO (*prolaz)(ProlazKEPO)) {
    const QSqlDatabase db = modBaza::cnBaza();
    const IzvoriKEPU::Upit u =
        IzvoriKEPU::knjiga(db, o, vrednostiKEPO(o, lngZlgId, lngTrId, dtOd, dtDo));
    RecordSet rs = Sql::upit(db, u.sql, u.vezivanja);
    ProlazKEPO p = rezervacijeKEPO(db, lngZlgId, o.knjigaKR1, dtOd, dtDo);
    // Margins are written as levellings only for a wholesale location not kept at selling prices;
    // elsewhere they read "RuC po" and the row's text.
    p.nivelacije = zlg.blnVeleprodaja && !zlg.blnProdCen;
    // A layout may adjust the pass through prolaz after the reservations are read and before
    // numbering starts; nullptr leaves it as read.
    numerisiKEPO(rs, prolaz ? prolaz(std::move(p)) : p, lista, 8);
}

}  // namespace

clsKEPO::clsKEPO(QObject* parent)
    : QObject(parent), rsLista(praznaLista()), rsJedno(RecordSet::napravi({})) {}

clsKEPO::~clsKEPO() {
    modStandardneFunkcije::ZatvoriRs(rsLista);
    modStandardneFunkcije::ZatvoriRs(rsJedno);
}

RecordSet clsKEPO::praznaLista(int kolona) {
    using namespace AdoTip;
    // The order must match the cells that numerisiKEPO writes, since rows are added by position. A
    // shorter layout can only drop columns from the end: 5 ends at Razduzenje, 7 at Iznos_Uplate.
    const QVector<PoljeDefinicija> sve{
        {kepoS("Red_Br"), adInteger, 4},      {kepoS("Datum"), adDate, 8},
        {kepoS("Opis"), adVarWChar, 400},     {kepoS("Zaduzenje"), adDouble, 8},
        {kepoS("Razduzenje"), adDouble, 8},   {kepoS("Datum_Uplate"), adDate, 8},
        {kepoS("Iznos_Uplate"), adDouble, 8}, {kepoS("Kepu_Id"), adInteger, 4}};
    return RecordSet::napravi(sve.first(std::clamp(kolona, 0, int(sve.size()))));
}

bool clsKEPO::NapuniListu(int lngZlgId, int lngTrId, const QDate& dtOd, const QDate& dtDo) {
    return izgradiKEPO(rsLista, 8, kNaslovKEPO, [&] {
        clsZLG zlg;
        lagerKEPO(zlg, lngZlgId);
        knjigaKEPO(rsLista, opcijeKEPO(modBaza::cnBaza(), zlg, lngTrId), zlg, lngZlgId, lngTrId,
                   dtOd, dtDo, nullptr);
    });
}

bool clsKEPO::NapuniListu2010(int lngZlgId, int lngTrId, const QDate& dtOd, const QDate& dtDo) {
    return izgradiKEPO(rsLista, 8, kNaslovKEPO, [&] {
        clsZLG zlg;
        lagerKEPO(zlg, lngZlgId);
        IzvoriKEPU::Opcije o = opcijeKEPO(modBaza::cnBaza(), zlg, lngTrId);
        o.raspored = IzvoriKEPU::Raspored::Od2010;
        // A retail location's book is without VAT; any other asks.
        if (!zlg.blnMaloprodaja) {
            izbori::opcije().Caption = kepoS("KEPU knjiga");
            // The first choice, 1, means amounts with VAT; any other answer leaves them without.
            o.pdv = stampaIR::DveOpcije(kepoS("Sa PDV-om"), kepoS("Bez PDV-a")) == 1;
        }
        if (!zlg.blnProdCen) {
            modOpsti::PrikaziPoruku(
                2, 2, kepoS("KEPU"),
                kepoS("KEPU knjiga se mo`e voditi samo za lager koji se vodi po prodajnoj ceni!"));
            // Leaves the lambda only, so the method returns true with an empty book.
            return;
        }
        knjigaKEPO(rsLista, o, zlg, lngZlgId, lngTrId, dtOd, dtDo, nullptr);
    });
}

bool clsKEPO::NapuniListu2010_NabavnaCena(int lngZlgId, int lngTrId, const QDate& dtOd,
                                          const QDate& dtDo) {
    return izgradiKEPO(rsLista, 8, kNaslovKEPO, [&] {
        clsZLG zlg;
        lagerKEPO(zlg, lngZlgId);
        // A location at selling prices gets an empty book and true, with no message.
        if (zlg.blnProdCen) return;
        IzvoriKEPU::Opcije o = opcijeKEPO(modBaza::cnBaza(), zlg, lngTrId);
        o.raspored = IzvoriKEPU::Raspored::NabavnaCena;
        // Also keeps rezervacijeKEPO from reading reserved KR1 ordinals, so the counter has none
        // to skip. It goes together with citaKR1 = false below.
        o.knjigaKR1 = false;
        o.irUDvaReda = sesija().blnKEPUIRUDvaReda;
        // Manual rows stay without an amount; every row but a receipt's takes the counter.
        knjigaKEPO(rsLista, o, zlg, lngZlgId, lngTrId, dtOd, dtDo, [](ProlazKEPO p) {
            p.rucniOstaju = true;
            p.citaKR1 = false;
            return p;
        });
    });
}

bool clsKEPO::NapuniListuZaUslugeUMaloprodaji(const QDate& dtOd, const QDate& dtDo, int lngPjId) {
    return izgradiKEPO(rsLista, 7, kNaslovKEPO, [&] {
        const QSqlDatabase db = modBaza::cnBaza();
        const IzvoriKEPU::Upit u =
            IzvoriKEPU::usluge(db, {.komId = sesija().lngKomId,
                                    .tipUsluga = std::max(clsTipRobe().DajId(kepoS("USL")), 0),
                                    .pjId = lngPjId,
                                    .od = dtOd,
                                    .doDana = dtDo});
        RecordSet rs = Sql::upit(db, u.sql, u.vezivanja);
        // No reservations are loaded for services, so the counter runs from 1 without gaps and no
        // row finds a carried ordinal.
        ProlazKEPO p;
        p.od = dtOd;
        p.doDana = dtDo;
        p.citaKR1 = false;
        // The 7 must equal the column count given to izgradiKEPO above, as the rows are cut to it
        // and added by position.
        numerisiKEPO(rs, p, rsLista, 7);
    });
}

bool clsKEPO::NapuniListuZaSravnjivanje(int lngZlgId, int lngTrId, const QDate& dtOd,
                                        const QDate& dtDo) {
    return izgradiKEPO(rsLista, 5, kepoS("Sravnjivanje"), [&] {
        const QSqlDatabase db = modBaza::cnBaza();
        const IzvoriKEPU::Upit u = IzvoriKEPU::kartica(
            db, {.zlgId = lngZlgId, .trId = lngTrId, .od = dtOd, .doDana = dtDo});
        RecordSet rs = Sql::upit(db, u.sql, u.vezivanja);
        // Used only in the text of the opening row; the rows themselves are chosen by the query.
        const QDate pocetak(dtOd.year(), 1, 1);
        double ul = 0, izl = 0;
        rs.MoveFirst();
        for (; !rs.Eof(); rs.MoveNext()) {
            const QVariant datum = datumKEPO(rs.value(kepoS("Datum")));
            // Relies on rows ordered by date: the first one on or after dtOd ends the summing, and
            // the loop below goes on from that same row. A row without a date ends it too and is
            // then listed singly.
            if (datum.isNull() || datum.toDateTime().date() >= dtOd) break;
            ul += iznosKEPO(rs.value(kepoS("Zaduzenje")));
            izl += iznosKEPO(rs.value(kepoS("Razduzenje")));
        }
        // The months before the period in one row dated the day before it.
        if (ul != 0 || izl != 0) {
            // For a period from 1 April 2024 the row is dated 31 March and reads "Promet:
            // 01.01.2024 - 31.03.2024". When both sums are zero there is no such row.
            const QDate dan = dtOd.addDays(-1);
            const QString f = kepoS("dd.MM.yyyy");
            rsLista.dodajRed(QVector<QVariant>{
                QVariant(), dan.startOfDay(),
                QString(kepoS("Promet: ") + pocetak.toString(f) + kepoS(" - ") + dan.toString(f)),
                ul, izl});
        }
        for (; !rs.Eof(); rs.MoveNext()) {
            rsLista.dodajRed(
                QVector<QVariant>{QVariant(), datumKEPO(rs.value(kepoS("Datum"))),
                                  rs.value(kepoS("Opis")).toString().trimmed(),
                                  iliPrazno(iznosKEPO(rs.value(kepoS("Zaduzenje")))),
                                  iliPrazno(iznosKEPO(rs.value(kepoS("Razduzenje"))))});
        }
        rsLista.zavrsiUcitavanje();
    });
}

// Static, so Registruj can hand its address to the entry dialogs as the source of the next
// ordinal.
int clsKEPO::SledeciRedniBroj(int lngZlgId, const QDate& dtDatum) {
    // The book's rows counted, not built: every row and margin row takes one ordinal.
    try {
        const QSqlDatabase db = modBaza::cnBaza();
        clsZLG zlg;
        if (!zlg.PostaviSvojstva(lngZlgId)) throw std::runtime_error("KEPO: nema lagera");
        const IzvoriKEPU::Opcije o = opcijeKEPO(db, zlg, 0);
        const int g = dtDatum.year();
        // The whole calendar year is counted whatever the day in dtDatum, so a document entered
        // for 5 March follows rows dated in December as well.
        const IzvoriKEPU::Upit u = IzvoriKEPU::brojRedova(
            db, o, vrednostiKEPO(o, lngZlgId, 0, QDate(g, 1, 1), QDate(g, 12, 31)));
        // With 41 rows counted the result is 42, and an empty book gives 1. That leaves 0 free to
        // mean failure.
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
        // If the call throws, the assignment does not happen and rsJedno keeps its earlier
        // content, which in a new object is a set without columns. The method returns nothing, so
        // the caller has to look at rsJedno.
        rsJedno = dba.RunSPReturnRS(kepoS("s_KEPU_Vidi"), {parametri::ceo("@KepuId", lngKepuId)});
        return true;
    });
}

bool clsKEPO::ImaViseTipovaULageru(int lngZlgId) {
    const QSqlDatabase db = modBaza::cnBaza();
    const Sql::Vezivanja v{{kepoS("ZlgId"), lngZlgId}};
    // The inner query gives one row per article type, so goods of types 1 and 2 count as 2 and the
    // answer is true without asking about services.
    if (Sql::skalar(db,
                    kepoS("SELECT COUNT(*) FROM (SELECT r.Tr_Id FROM Roba r JOIN Stv_Lag sl ON "
                          "sl.Rob_Id = r.Rob_Id WHERE sl.Zlg_Id = :ZlgId GROUP BY r.Tr_Id) x"),
                    v)
            .toInt() > 1)
        return true;
    // Services are looked for on the location's invoices, not in its stock. Two invoices for the
    // same service count once, because the articles are counted as distinct.
    return Sql::skalar(db,
                       kepoS("SELECT COUNT(DISTINCT r.Rob_Id) FROM Roba r JOIN Si_Rac s ON "
                             "s.Rob_Id = r.Rob_Id JOIN Tipovi_Roba t ON t.Tr_Id = r.Tr_Id JOIN "
                             "Zi_Rac z ON z.Zir_Id = s.Zir_Id WHERE t.Tr_Oznaka = 'USL' AND "
                             "z.Zlg_Id = :ZlgId"),
                       v)
               .toInt() > 1;
}

}  // namespace zorel
