/*
 * Posts receipts, issues and their reversals to stock positions, keeping running totals of
 * quantity, purchase value and selling value plus an average price. A posting loads the position
 * through UcitajZaKnjizenje, changes the totals in the object's fields, saves them with Upisi and
 * then moves the warehouse row. PozicijeZaKnjizenje reads a document's positions at once and
 * serves them to those loads; living reads form a per-thread chain, searched from the innermost
 * outwards. Inside a transaction, writes to positions held by such a read are gathered per thread
 * and sent in one call, so each write must also be reported to the living reads, or the next line
 * would start from old totals.
 */
#include "stock/pozicije/clsSLG.h"

#include "core/Zaokruzi.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/OdlozeniUpis.h"
#include "data/Sesija.h"
#include "data/Transakcija.h"
#include "masterdata/klasifikacija/clsTipRobe.h"
#include "stock/dnevnik/Knjizenje.h"
#include "stock/lokacije/clsStavkeMagacina.h"
#include "stock/pozicije/ParametriSLG.h"
#include "stock/pozicije/PozicijeZaKnjizenje.h"

#include <QMap>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>
#include "data/Tekst.h"

namespace zorel {

namespace {

double RPozicijeSLG(double x, int decimala) { return ZaokruziNaParno(x, decimala); }

// The decimals a movement and the total it changes are kept to: each movement is rounded on
// its own before it is added, so that its reversal takes back exactly what it added.
// A line's selling value (quantity x price) is kept whole, received or issued, so that the
// document's figure, rounded once, is what its lines move together.
constexpr int kKol = 6;    // quantities
constexpr int kVred = 10;  // purchase values and a line's selling value
constexpr int kProd = 2;   // a selling value given with a line
// The selling value received holds the fraction of a para that a levelling moved and a line
// brought; it is kept to the decimals a position is read with.
constexpr int kProdUkupno = 11;
// The movement is rounded before the addition and the sum after it, which removes binary noise.
// With 6 decimals, 5 plus 1/3 becomes 5 + 0.333333 = 5.333333, and a movement of -1/3 brings back
// exactly 5.
double dodajPozicijeSLG(double ukupno, double pomak, int decimala, int decimalaUkupno) {
    return RPozicijeSLG(ukupno + RPozicijeSLG(pomak, decimala), decimalaUkupno);
}
double dodajPozicijeSLG(double ukupno, double pomak, int decimala) {
    return dodajPozicijeSLG(ukupno, pomak, decimala, decimala);
}
// A number as stored; Null is 0.
double brojPozicijeSLG(const QVariant& v) {
    return v.isValid() && !v.isNull() ? v.toDouble() : 0.0;
}
double brojPozicijeSLG(const RecordSet& rs, const char* kolona) {
    return brojPozicijeSLG(rs.value(QString(s(kolona))));
}

using parametriSLG::par;

// A posting step calls the catalogue itself, on cnBaza: a database failure is raised, not
// reported, so that each primitive handles it as its own rules say.
RecordSet citajPozicijeSLG(const QString& ime, const modOpsti::ListaParametara& lista) {
    // A procedure that opened no set yields an empty one, so callers need only test Eof or the row
    // count. The set is moved out of the call object, because that object ends with this function.
    PozivProcedure p(modBaza::cnBaza(), lista);
    KatalogProcedura::pozovi(ime, p);
    RecordSet rs = std::move(p.skup());
    if (!rs.IsOpen()) rs = RecordSet::napravi({});
    rs.MoveFirst();
    return rs;
}

// The innermost living read of a document's positions.
thread_local PozicijeZaKnjizenje* tekucePozicije = nullptr;

// ---- Positions held back and written in one call: on PostgreSQL in one statement

struct Zadrzan {
    // Both ids are filled only for a position being added; for a changed one they stay 0 and the
    // key of the map identifies the row.
    int zlgId = 0, robId = 0;
    bool novi = false;
    // The order is fixed by zadrzi and must match the names from @KolUl to @ProdVredIzl in
    // upisiZadrzane.
    double iznosi[8] = {};
};
// A position touched by several lines has one entry holding its latest totals, so it is written
// once. The map also sends the rows in ascending order of id.
thread_local QMap<int, Zadrzan> zadrzani;  // by Slg_Id

bool zadrzava() { return Transakcija::uToku(modBaza::cnBaza()); }

void upisiZadrzane() {
    // The map is emptied before the call, so a failure below leaves no rows behind that a later
    // write on this thread would send again.
    const QMap<int, Zadrzan> z = std::exchange(zadrzani, {});
    if (z.isEmpty()) return;
    // Twelve parallel arrays: the elements at one index together describe one position, so each
    // loop pass must append to all of them.
    QVariantList l[12];
    for (QVariantList& k : l) k.reserve(z.size());
    for (auto it = z.cbegin(); it != z.cend(); ++it) {
        l[0] << it.key();
        l[1] << it->zlgId;
        l[2] << it->robId;
        l[3] << (it->novi ? 1 : 0);
        for (int k = 0; k < 8; ++k) l[4 + k] << it->iznosi[k];
    }
    static const char* const imena[] = {"@Ids",       "@ZlgId",      "@RobId",      "@Novi",
                                        "@KolUl",     "@KolIzl",     "@ProsCen",    "@ProdCen",
                                        "@NabVredUl", "@NabVredIzl", "@ProdVredUl", "@ProdVredIzl"};
    DBAccess::Lista lista;
    for (int k = 0; k < 12; ++k) lista << parametri::niz(imena[k], l[k]);
    PozivProcedure p(modBaza::cnBaza(), lista);
    KatalogProcedura::pozovi(s("s_Stv_Lag_Upisi_Sve"), p);
    // The procedure answers with the number of positions it wrote. If three were sent and it
    // reports two, the exception stops the posting instead of letting one position's totals get
    // lost.
    if (p.izlaz().toInt() != z.size())
        throw Greska(s("Stavke lagera"), s("Pozicije lagera nisu upisane."));
}

// Totals are replaced, not added, since the object already carries the new running totals. The
// mark for a new position sticks: after Dodaj, a later Izmeni passes novi as false and zlgId as 0,
// yet the entry remains an insert with the ids it was given first.
void zadrzi(const clsSLG& slg, int slgId, int zlgId, bool novi) {
    Zadrzan& z = zadrzani[slgId];
    z.novi = z.novi || novi;
    if (novi) {
        z.zlgId = zlgId;
        z.robId = slg.lngRobId;
    }
    const double iznosi[8] = {slg.dblKolUl,      slg.dblKolIzl,     slg.dblProsCen,
                              slg.dblProdCen,    slg.dblNabVredUl,  slg.dblNabVredIzl,
                              slg.dblProdVredUl, slg.dblProdVredIzl};
    std::copy(std::begin(iznosi), std::end(iznosi), z.iznosi);
    // Hands over both ways in which held positions can end: written by upisiZadrzane, or dropped
    // by clearing the map.
    OdlozeniUpis::zadrzi(modBaza::cnBaza(), upisiZadrzane, [] { zadrzani.clear(); });
}

}  // namespace

// ---- A document's positions read at once

PozicijeZaKnjizenje::PozicijeZaKnjizenje(int zlgId, const QString& tabela, const QString& kljuc,
                                         int id)
    : zlgId_(zlgId), prethodne_(tekucePozicije) {
    // The read joins the chain only at the end of ucitaj. If the procedure fails, the constructor
    // throws with tekucePozicije unchanged, and no destructor is needed to repair it.
    ucitaj(citajPozicijeSLG(
        s("s_Stv_Lag_Za_Knjizenje_Dokumenta"),
        {par("@ZlgId", zlgId), par("@Tabela", tabela), par("@Kljuc", kljuc), par("@Id", id)}));
}

PozicijeZaKnjizenje::PozicijeZaKnjizenje(int zlgId, const QList<int>& robe)
    : zlgId_(zlgId), prethodne_(tekucePozicije) {
    QStringList l;
    for (const int r : robe) l << QString::number(r);
    ucitaj(citajPozicijeSLG(s("s_Stv_Lag_Za_Knjizenje_Robe"),
                            {par("@ZlgId", zlgId), parametri::lista("@Robe", l)}));
}

// Indexes the rows by article and by position. With rows (article 7, position 31) and (article 7,
// position 45), the count for 7 is 2, the bookmark is that of the first row, and only 31 is
// entered in poPoziciji_. Position 45 is therefore unknown by its id, which upisi and zaboravi
// both have to allow for.
void PozicijeZaKnjizenje::ucitaj(RecordSet rs) {
    const int iRob = rs.indeksPolja(s("Rob_Id")), iSlg = rs.indeksPolja(s("Slg_Id"));
    const int iNovi = rs.indeksPolja(s("Novi_Slg_Id"));
    for (; !rs.Eof(); rs.MoveNext()) {
        const int rob = rs.value(iRob).toInt();
        const int slg = rs.value(iSlg).toInt();
        // A row whose Slg_Id is Null or 0 stands for an article that has no position yet. It is
        // still indexed, but its count stays 0.
        if (slg > 0) ++brojPozicija_[rob];
        // Rows come by position: the first is the article's, as one read gives it.
        if (poRobi_.contains(rob)) continue;
        // An id is reserved only for an article without a position, and only if the set has that
        // column; a missing column gives a negative index.
        if (slg <= 0 && iNovi >= 0 && rs.value(iNovi).toInt() > 0)
            rezervisani_.insert(rob, rs.value(iNovi).toInt());
        poRobi_.insert(rob, rs.bookmark());
        if (slg > 0) poPoziciji_.insert(slg, rob);
    }
    skup_ = std::move(rs);
    tekucePozicije = this;
}

// A read that ends before a later one leaves the chain of the others whole.
PozicijeZaKnjizenje::~PozicijeZaKnjizenje() {
    if (tekucePozicije == this) {
        tekucePozicije = prethodne_;
        return;
    }
    for (PozicijeZaKnjizenje* p = tekucePozicije; p; p = p->prethodne_)
        if (p->prethodne_ == this) {
            p->prethodne_ = prethodne_;
            return;
        }
}

// All rows share one cursor, so the pointer returned shows the wanted row only until the next call
// moves it. Callers must copy what they need first, and must have checked that the article is in
// poRobi_.
const RecordSet* PozicijeZaKnjizenje::na(int robId) {
    skup_.setBookmark(poRobi_.value(robId));
    return &skup_;
}

// The id is taken out of the read, so it can be given only once. A second position for the same
// article gets 0 here and is added through the ordinary procedure.
int PozicijeZaKnjizenje::uzmiRezervisan(int zlgId, int robId) {
    for (PozicijeZaKnjizenje* p = tekucePozicije; p; p = p->prethodne_)
        if (p->zlgId_ == zlgId && p->rezervisani_.contains(robId))
            return p->rezervisani_.take(robId);
    return 0;
}

// Answers for the first position of an article only; the id of a further position is not indexed,
// so Izmeni writes that one directly unless it is already held.
bool PozicijeZaKnjizenje::drzi(int slgId) {
    for (PozicijeZaKnjizenje* p = tekucePozicije; p; p = p->prethodne_)
        if (p->poPoziciji_.contains(slgId)) return true;
    return false;
}

// A null result means that no living read covers the article, and the caller must ask the
// database. A row with a count of 0 is different: the article is known and has no position. A
// count above 1 means that the row is just the first of several.
const RecordSet* PozicijeZaKnjizenje::red(int zlgId, int robId, int* brojPozicijeSLG) {
    for (PozicijeZaKnjizenje* p = tekucePozicije; p; p = p->prethodne_) {
        if (p->zlgId_ != zlgId || !p->poRobi_.contains(robId)) continue;
        if (brojPozicijeSLG) *brojPozicijeSLG = p->brojPozicija_.value(robId);
        return p->na(robId);
    }
    return nullptr;
}

const RecordSet* PozicijeZaKnjizenje::redPozicije(int slgId, int& zlgId, int& robId) {
    for (PozicijeZaKnjizenje* p = tekucePozicije; p; p = p->prethodne_) {
        const int rob = p->poPoziciji_.value(slgId);
        // A missing key yields 0, which serves as the sign that this read does not know the
        // position. The output arguments are left untouched unless a row is found.
        if (rob == 0) continue;
        zlgId = p->zlgId_;
        robId = rob;
        return p->na(rob);
    }
    return nullptr;
}

// The whole chain is updated, not just the innermost read: when an inner read ends, the outer one
// answers again and must already hold the new totals.
void PozicijeZaKnjizenje::upisano(const clsSLG& slg, int slgId, int zlgId, bool dodat) {
    for (PozicijeZaKnjizenje* p = tekucePozicije; p; p = p->prethodne_)
        p->upisi(slg, slgId, zlgId, dodat);
}

void PozicijeZaKnjizenje::upisi(const clsSLG& slg, int slgId, int zlgId, bool dodat) {
    int rob = 0;
    if (dodat) {
        if (zlgId != zlgId_ || !poRobi_.contains(slg.lngRobId)) return;
        // A position added beside the article's own one is not its first: the row stays.
        if (++brojPozicija_[slg.lngRobId] > 1) return;
        rob = slg.lngRobId;
    } else {
        // A change is found by position id alone, so the zlgId of 0 that Izmeni passes is not
        // looked at. A position that is not its article's first has no row to refresh here.
        rob = poPoziciji_.value(slgId);
        if (rob == 0) return;
    }
    // The written columns' places, the same in every row of the read.
    static const char* const kUpisane[] = {"Slg_Id",
                                           "Slg_Kol_Ul",
                                           "Slg_Kol_Izl",
                                           "Slg_Pros_Cen",
                                           "Slg_Prod_Cen",
                                           "Slg_Nab_Vred_Ul",
                                           "Slg_Nab_Vred_Izl",
                                           "Slg_Prod_Vred_Ul",
                                           "Slg_Prod_Vred_Izl",
                                           "Slg_Minimalna_Kolicina",
                                           "Slg_Maksimalna_Kolicina",
                                           "Slg_Optimalna_Kolicina",
                                           "Slg_Oznaka"};
    // Column places are looked up at the first write and reused, since they do not depend on the
    // row.
    if (upisane_.empty())
        for (const char* ime : kUpisane) upisane_.push_back(skup_.indeksPolja(s(ime)));
    const QVariant vrednosti[] = {slgId,
                                  slg.dblKolUl,
                                  slg.dblKolIzl,
                                  slg.dblProsCen,
                                  slg.dblProdCen,
                                  slg.dblNabVredUl,
                                  slg.dblNabVredIzl,
                                  slg.dblProdVredUl,
                                  slg.dblProdVredIzl,
                                  0.0,
                                  0.0,
                                  0.0,
                                  QString(s(""))};
    // A position added starts with the planning quantities 0 and an empty label.
    const size_t upisanih = dodat ? std::size(kUpisane) : 9;
    // A changed position gets the first nine values, the id and the eight totals. The planning
    // quantities and the label are written only for an added one, so that a posting does not wipe
    // those the row already shows.
    const RecordSet::Bookmark red = poRobi_.value(rob);
    for (size_t k = 0; k < upisanih; ++k) skup_.zameniNa(red, upisane_[k], vrednosti[k]);
    if (dodat) poPoziciji_.insert(slgId, rob);
}

// Drops what the living reads know of a position, so that the next request for it goes to the
// database. It is used where the stored state is uncertain or where upisi would not carry the
// change.
void PozicijeZaKnjizenje::zaboravi(int slgId) {
    for (PozicijeZaKnjizenje* p = tekucePozicije; p; p = p->prethodne_) {
        const int rob = p->poPoziciji_.take(slgId);
        if (rob != 0) {
            p->poRobi_.remove(rob);
            p->brojPozicija_.remove(rob);
            continue;
        }
        // Not an article's first position: it is one of an article holding several.
        for (auto it = p->brojPozicija_.begin(); it != p->brojPozicija_.end();) {
            // The id cannot be traced to its article, so all articles with more than one position
            // are dropped. In the example of positions 31 and 45, forgetting 45 drops article 7
            // and with it the entry for 31.
            if (it.value() > 1) {
                // The first position's id is read from the row, so this must come before poRobi_
                // loses the bookmark that na needs.
                if (p->poRobi_.contains(it.key()))
                    p->poPoziciji_.remove(p->na(it.key())->value(s("Slg_Id")).toInt());
                p->poRobi_.remove(it.key());
                it = p->brojPozicija_.erase(it);
            } else {
                ++it;
            }
        }
    }
}

clsSLG::clsSLG() : rsLista(RecordSet::napravi({})) {}
clsSLG::~clsSLG() = default;

// Clears the stored totals, the planning quantities and the label, but not the ids or the derived
// balances. UcitajZaKnjizenje calls it first, so that an article with no row does not inherit the
// figures of the one posted before.
bool clsSLG::PostaviInicijalneNabVredi(int) {
    dblKolUl = dblKolIzl = dblProsCen = dblProdCen = 0;
    dblNabVredUl = dblNabVredIzl = dblProdVredUl = dblProdVredIzl = 0;
    dblMinimalnaKolicina = dblMaksimalnaKolicina = dblOptimalnaKolicina = 0;
    strOznaka.clear();
    return true;
}

// Fills the fields from the current row; the two ids lngZlgId and lngRobId are not among them and
// must be set by the caller.
void clsSLG::CitajRed(const RecordSet& rs) {
    // Named once: a posting reads a row for each of its lines, from sets of a few statements.
    enum {
        Slg,
        Sifra,
        Naziv,
        Jm,
        KolUl,
        KolIzl,
        Pros,
        Prod,
        NabUl,
        NabIzl,
        ProdUl,
        ProdIzl,
        Min,
        Maks,
        Opt,
        Oznaka
    };
    // The names must stand in the same order as the enum above, because the enum values index the
    // places found here.
    thread_local MestaPolja mesta({s("Slg_Id"), s("Rob_Sifra"), s("Rob_Naziv"), s("Rob_Jm"),
                                   s("Slg_Kol_Ul"), s("Slg_Kol_Izl"), s("Slg_Pros_Cen"),
                                   s("Slg_Prod_Cen"), s("Slg_Nab_Vred_Ul"), s("Slg_Nab_Vred_Izl"),
                                   s("Slg_Prod_Vred_Ul"), s("Slg_Prod_Vred_Izl"),
                                   s("Slg_Minimalna_Kolicina"), s("Slg_Maksimalna_Kolicina"),
                                   s("Slg_Optimalna_Kolicina"), s("Slg_Oznaka")});
    const std::vector<int>& m = mesta.u(rs);
    const auto b = [&](int i) { return RPozicijeSLG(brojPozicijeSLG(rs.value(m[size_t(i)])), 11); };
    const auto t = [&](int i) { return rs.value(m[size_t(i)]).toString(); };
    lngSlgId = rs.value(m[Slg]).toInt();
    strRobSifra = t(Sifra);
    strRobNaziv = t(Naziv);
    strRobJm = t(Jm);
    dblKolUl = b(KolUl);
    dblKolIzl = b(KolIzl);
    dblProsCen = b(Pros);
    dblProdCen = b(Prod);
    dblNabVredUl = b(NabUl);
    dblNabVredIzl = b(NabIzl);
    dblProdVredUl = b(ProdUl);
    dblProdVredIzl = b(ProdIzl);
    dblMinimalnaKolicina = b(Min);
    dblMaksimalnaKolicina = b(Maks);
    dblOptimalnaKolicina = b(Opt);
    strOznaka = t(Oznaka);
    // Balances are derived, not read, and rounded after the subtraction: 0.3 received less 0.1
    // issued gives 0.2 rather than 0.19999999999999998.
    dblStanje = RPozicijeSLG(dblKolUl - dblKolIzl, 11);
    dblNabVred = RPozicijeSLG(dblNabVredUl - dblNabVredIzl, 11);
    dblProdVred = RPozicijeSLG(dblProdVredUl - dblProdVredIzl, 11);
}

// A living read is asked first, since it already carries the totals of lines posted earlier in the
// document. False stands both for a position that does not exist and for a failed read.
bool clsSLG::PostaviSvojstva(int slgId) {
    try {
        int zlg = 0, rob = 0;
        if (const RecordSet* r = PozicijeZaKnjizenje::redPozicije(slgId, zlg, rob)) {
            CitajRed(*r);
            lngZlgId = zlg;
            lngRobId = rob;
            return true;
        }
        RecordSet rs = citajPozicijeSLG(s("s_Stv_Lag_Vidi"), {par("@SlgId", slgId)});
        if (rs.Eof()) return false;
        CitajRed(rs);
        lngZlgId = rs.value(s("Zlg_Id")).toInt();
        lngRobId = rs.value(s("Rob_Id")).toInt();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Returns the position's id, 0 if the article has none, and -1 if it has several or the read
// failed. The fields are filled only when there is exactly one position; otherwise they keep their
// former content.
int clsSLG::PostaviSvojstvaPozicije(int zlgId, int robId) {
    try {
        int brojPozicijeSLG = 0;
        if (const RecordSet* r = PozicijeZaKnjizenje::red(zlgId, robId, &brojPozicijeSLG)) {
            if (brojPozicijeSLG != 1) return brojPozicijeSLG == 0 ? 0 : -1;
            CitajRed(*r);
            lngZlgId = zlgId;
            lngRobId = robId;
            return lngSlgId;
        }
        RecordSet rs = citajPozicijeSLG(s("s_Stv_Lag_Vidi_Po_Robi"),
                                        {par("@ZlgId", zlgId), par("@RobId", robId)});
        if (rs.RecordCount() != 1) return rs.RecordCount() == 0 ? 0 : -1;
        rs.MoveFirst();
        CitajRed(rs);
        lngZlgId = rs.value(s("Zlg_Id")).toInt();
        lngRobId = rs.value(s("Rob_Id")).toInt();
        return rs.value(s("Slg_Id")).toInt();
    } catch (const std::exception&) {
        return -1;
    }
}

bool clsSLG::ProveraUnosa() { return true; }

int clsSLG::Dodaj(int zlgId) {
    if (!ProveraUnosa()) return 0;
    try {
        // Within a document's read on PostgreSQL: the reserved id, written with the others.
        if (zadrzava())
            if (const int id = PozicijeZaKnjizenje::uzmiRezervisan(zlgId, lngRobId); id > 0) {
                zadrzi(*this, id, zlgId, true);
                PozicijeZaKnjizenje::upisano(*this, id, zlgId, true);
                return id;
            }
        // Without a reserved id the position is inserted at once and the procedure supplies the
        // id. The living reads hear of it only when that id is positive, so a refused insert does
        // not appear in them.
        const int id = dba_.RunSPReturnInt(
            s("s_Stv_Lag_Dodaj"),
            {par("@ZlgId", zlgId), par("@RobId", lngRobId), par("@KolUl", dblKolUl),
             par("@KolIzl", dblKolIzl), par("@ProsCen", dblProsCen), par("@ProdCen", dblProdCen),
             par("@NabVredUl", dblNabVredUl), par("@NabVredIzl", dblNabVredIzl),
             par("@ProdVredUl", dblProdVredUl), par("@ProdVredIzl", dblProdVredIzl)});
        if (id > 0) PozicijeZaKnjizenje::upisano(*this, id, zlgId, true);
        return id;
    } catch (const std::exception&) {
        return -1;
    }
}

// Returns a positive id on success. On the held path that is only the promise of a write: a
// failure there shows up later, when upisiZadrzane runs.
int clsSLG::Izmeni(int slgId) {
    if (!ProveraUnosa()) return 0;
    try {
        // A position already held must go on being held, even if no read knows it any more. Were a
        // total of 7 written directly while an older 5 is still held, the later write could put 5
        // back.
        if (zadrzava() && (zadrzani.contains(slgId) || PozicijeZaKnjizenje::drzi(slgId))) {
            zadrzi(*this, slgId, 0, false);
            PozicijeZaKnjizenje::upisano(*this, slgId, 0, false);
            return slgId;
        }
        const int id = dba_.RunSPReturnInt(
            s("s_Stv_Lag_Izmeni"),
            {par("@SlgId", slgId), par("@KolUl", dblKolUl), par("@KolIzl", dblKolIzl),
             par("@ProsCen", dblProsCen), par("@ProdCen", dblProdCen),
             par("@NabVredUl", dblNabVredUl), par("@NabVredIzl", dblNabVredIzl),
             par("@ProdVredUl", dblProdVredUl), par("@ProdVredIzl", dblProdVredIzl)});
        // After a refusal or an exception it is unknown what the table holds, so the reads forget
        // the position instead of serving totals that may not be there.
        if (id > 0)
            PozicijeZaKnjizenje::upisano(*this, slgId, 0, false);
        else
            PozicijeZaKnjizenje::zaboravi(slgId);
        return id;
    } catch (const std::exception&) {
        PozicijeZaKnjizenje::zaboravi(slgId);
        return -1;
    }
}

int clsSLG::IzmeniMinMaxKolicine(int slgId) {
    // The planning quantities and the label are not part of what upisano refreshes for an existing
    // position, so the cached row is dropped. Doing this before the call covers a failed call too.
    PozicijeZaKnjizenje::zaboravi(slgId);
    try {
        return dba_.RunSPReturnInt(
            s("s_Stv_Lag_Izmeni_MinMax"),
            {par("@SlgId", slgId), par("@Min", dblMinimalnaKolicina),
             par("@Maks", dblMaksimalnaKolicina), par("@Opt", dblOptimalnaKolicina),
             par("@Oznaka", strOznaka.isNull() ? s("") : strOznaka)});
    } catch (const std::exception&) {
        return -1;
    }
}

bool clsSLG::Brisi(int slgId) {
    // Forgotten before the delete, so that no living read goes on offering a removed position.
    PozicijeZaKnjizenje::zaboravi(slgId);
    try {
        dba_.RunSPReturnInt(s("s_Stv_Lag_Brisi"), {par("@SlgId", slgId)});
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Uses the same code as PostaviSvojstvaPozicije when a living read answers: the id, 0 for none, -1
// for several. It leaves the object's fields alone.
int clsSLG::DajSlgID(int zlgId, int robId) {
    try {
        int brojPozicijeSLG = 0;
        if (const RecordSet* r = PozicijeZaKnjizenje::red(zlgId, robId, &brojPozicijeSLG))
            return brojPozicijeSLG == 0   ? 0
                   : brojPozicijeSLG == 1 ? r->value(s("Slg_Id")).toInt()
                                          : -1;
        return dba_.RunSPReturnInt(s("s_Stv_Lag_Nadji"),
                                   {par("@ZlgId", zlgId), par("@RobId", robId)});
    } catch (const std::exception&) {
        return -1;
    }
}

int clsSLG::DajRobId(const QString& sifra, const QString& staraSifra, const QString& barKod,
                     int zlgId) {
    // The one text given names the column; the text itself is bound.
    int kolona = 0;
    // The old code wins over the bar code, and the bar code over sifra. With sifra and a bar code
    // given, kolona becomes 2 and sifra is ignored.
    QString trazeno = sifra;
    if (!staraSifra.isEmpty()) {
        kolona = 1;
        trazeno = staraSifra;
    } else if (!barKod.isEmpty()) {
        kolona = 2;
        trazeno = barKod;
    }
    const int id =
        dba_.RunSPReturnInt(s("s_Stv_Lag_Roba_Po_Kodu"),
                            {par("@ZlgId", zlgId), par("@Kolona", kolona), par("@Tekst", trazeno)});
    // Anything that is not a positive id becomes -1. There is no catch here, so an exception from
    // the call goes on to the caller.
    return id > 0 ? id : -1;
}

double clsSLG::DajStanje(int zlgId, int, int robId) {
    try {
        RecordSet rs =
            citajPozicijeSLG(s("s_Stv_Lag_Stanje"), {par("@ZlgId", zlgId), par("@RobId", robId)});
        // Callers must treat -1 as no answer, not as a quantity: it stands for a missing row and,
        // below, for a failed read. A row with a Null balance gives 0.
        if (rs.Eof()) return -1;
        return RPozicijeSLG(brojPozicijeSLG(rs, "Stanje"), 3);
    } catch (const std::exception&) {
        return -1;
    }
}

// Gives the balances of a document's articles in one read, keyed by article. The columns are taken
// by place: the article, a column whose Null means no balance (stored as -1), and the balance.
QHash<int, double> clsSLG::DajStanjaDokumenta(int zlgId, const QString& tabela,
                                              const QString& kljuc, int id) {
    QHash<int, double> stanja;
    try {
        RecordSet rs = citajPozicijeSLG(
            s("s_Stv_Lag_Stanje_Dokumenta"),
            {par("@ZlgId", zlgId), par("@Tabela", tabela), par("@Kljuc", kljuc), par("@Id", id)});
        // Each article's first row is the one DajStanje reads.
        for (; !rs.Eof(); rs.MoveNext()) {
            const int robId = rs.value(0).toInt();
            if (stanja.contains(robId)) continue;
            stanja.insert(
                robId, rs.value(1).isNull() ? -1.0 : RPozicijeSLG(brojPozicijeSLG(rs.value(2)), 3));
        }
    } catch (const std::exception&) {
        // Balances gathered before the failure are thrown away, so the caller gets an empty result
        // and not one that covers only some of the articles.
        stanja.clear();
    }
    return stanja;
}

double clsSLG::DajKolicinuPoPredracunima(int zlgId, int robId) {
    try {
        RecordSet rs = citajPozicijeSLG(s("s_Stv_Lag_Predracuni"),
                                        {par("@ZlgId", zlgId), par("@RobId", robId)});
        // Unlike DajStanje, a missing row here means a quantity of 0; only a failed read gives -1.
        return rs.Eof() ? 0.0 : RPozicijeSLG(brojPozicijeSLG(rs, "Kolicina"), 3);
    } catch (const std::exception&) {
        return -1;
    }
}

bool clsSLG::ProveraStanja(int) { return true; }

// ---- Postings

namespace {

// The average a movement names is the one the position holds (to the decimals it is kept to).
bool istiProsek(double prosek, double cena) {
    // The tolerance grows with the price, because a double has fewer decimals left for large
    // numbers. For an average of 200 it is 0.00000001, so 200.000000005 counts as the same; for
    // averages up to 1 it is 0.00000000005.
    return std::fabs(prosek - cena) < 0.5e-10 * std::max(1.0, std::fabs(prosek));
}

// Postings change only the received and issued totals, so the balances must be brought into line
// with them before the object is saved.
void izvedeni(clsSLG& slg) {
    slg.dblStanje = slg.dblKolUl - slg.dblKolIzl;
    slg.dblNabVred = slg.dblNabVredUl - slg.dblNabVredIzl;
    slg.dblProdVred = slg.dblProdVredUl - slg.dblProdVredIzl;
}

// The warehouse row follows the position. A missing row is no error for the members that
// change an existing one, so its presence is asked first: a false answer then means the write
// failed, and the line is refused so that the caller rolls back (the catalogue's failure may
// come before the procedure's own transaction level, which then marks nothing).
bool magacin(bool (clsStavkeMagacina::*clan)(int, int, double), int magId, int slgId, double q,
             bool mozeBezReda) {
    clsStavkeMagacina mag;
    if (mozeBezReda) {
        // A failed listing is refused, while a listing that succeeds with no rows counts as done:
        // there is nothing to change.
        if (!mag.Izlistaj(magId, slgId)) return false;
        if (mag.rsLista.RecordCount() == 0) return true;
    }
    return (mag.*clan)(magId, slgId, q);
}

QString opisRobePozicijeSLG(const clsSLG& slg, const QString& staraSifra) {
    return slg.strRobSifra + QLatin1Char(',') + staraSifra + QLatin1Char(',') + slg.strRobNaziv;
}

}  // namespace

// Loads the position and the article's facts that the postings decide on. If the article has
// several positions, the first row is used. Without any row, p comes back as it was built and the
// callers refuse on imaRobe.
clsSLG::PodaciKnjizenja clsSLG::UcitajZaKnjizenje(int zlgId, int robId) {
    // The document's read is used where it stands (a copy would copy its whole cursor).
    RecordSet procitan;
    const RecordSet* r = PozicijeZaKnjizenje::red(zlgId, robId);
    if (!r) {
        procitan = citajPozicijeSLG(s("s_Stv_Lag_Za_Knjizenje"),
                                    {par("@ZlgId", zlgId), par("@RobId", robId)});
        r = &procitan;
    }
    const RecordSet& rs = *r;
    PodaciKnjizenja p;
    PostaviInicijalneNabVredi();
    lngZlgId = zlgId;
    lngRobId = robId;
    // An article without a position leaves this at 0, which later makes Upisi add a position
    // instead of changing one.
    lngSlgId = 0;
    if (rs.Eof()) return p;
    p.imaRobe = true;
    thread_local MestaPolja mesta(
        {s("Lager"), s("Zlg_Prod_Cen"), s("Tr_Naziv"), s("Rob_Stara_Sifra"), s("Tr_Oznaka")});
    const std::vector<int>& m = mesta.u(rs);
    const QVariant lager = rs.value(m[0]);
    p.imaLagera = lager.isValid() && !lager.isNull();
    p.prodCen = rs.value(m[1]).toInt() != 0;
    // The last column may be absent from the set, in which case an empty text is passed for it.
    p.usluga = clsTipRobe::JeUsluga(rs.value(m[2]).toString(),
                                    m[4] >= 0 ? rs.value(m[4]).toString() : QString());
    p.staraSifra = rs.value(m[3]).toString();
    CitajRed(rs);
    return p;
}

// Saves the object's current totals, as a change if it has an id and as an addition otherwise. The
// new id is kept in lngSlgId, and a result of 0 is turned into -1, so callers need only test for a
// positive id.
int clsSLG::Upisi(int zlgId) {
    izvedeni(*this);
    const int id = lngSlgId > 0 ? Izmeni(lngSlgId) : Dodaj(zlgId);
    if (id > 0) lngSlgId = id;
    return id > 0 ? id : -1;
}

// Receives q units, or with a negative q takes them back out of the received totals. When q is 0,
// only vrednost is posted. Business refusals return -1 before anything is written, but this method
// has no catch: a database failure while loading or while recording the average goes on to the
// caller.
int clsSLG::ProknjiziUlaz(int zlgId, int magId, int robId, double q, double nabavnaCena,
                          double prodajnaCena, double vrednost, bool uraditiNivelaciju,
                          bool promenitiCenu, double prodajnaVrednost) {
    const PodaciKnjizenja p = UcitajZaKnjizenje(zlgId, robId);
    if (!p.imaRobe || !p.imaLagera) return -1;
    if (p.usluga) {
        modOpsti::PrikaziGresku(s("Knjizenje"), s("Usluge ne idu na lager!!!"));
        return -1;
    }
    // With a negative q and promenitiCenu, goods leave at the position's average and nabavnaCena
    // is ignored: taking out 2 at an average of 12.5 moves the value by -25.
    const bool poProseku = q < 0 && promenitiCenu;
    const double cena = poProseku ? dblProsCen : nabavnaCena;
    if (p.prodCen) {
        const double stanjePre = RPozicijeSLG(dblKolUl - dblKolIzl, 4);
        // The given selling price is taken when the position has none, or when levelling is asked
        // for and the stock was empty. With stock on hand and a price already set, the old price
        // stays.
        if ((uraditiNivelaciju || dblProdCen == 0) && (stanjePre == 0 || dblProdCen == 0))
            dblProdCen = prodajnaCena;
        dblProdVredUl =
            dodajPozicijeSLG(dodajPozicijeSLG(dblProdVredUl, q * prodajnaCena, kVred, kProdUkupno),
                             prodajnaVrednost, kProd, kProdUkupno);
    }
    dblKolUl = dodajPozicijeSLG(dblKolUl, q, kKol);
    // Checked after the receipt is added, so it catches a negative one that cuts into issued
    // goods: 10 received, 8 issued and q = -3 leaves 7 against 8 and is refused.
    if (RPozicijeSLG(dblKolIzl, 6) > RPozicijeSLG(dblKolUl, 6)) {
        modOpsti::PrikaziGresku(
            s("Knji`enje"),
            s("Roba ") + opisRobePozicijeSLG(*this, p.staraSifra) + s(" ode u minus !!! "));
        return -1;
    }
    // Rounded once and used both for the total and for the record kept below, so the reversal gets
    // back the very amount that was added.
    const double pomak = RPozicijeSLG(q == 0 ? vrednost : q * cena, kVred);
    dblNabVredUl = dodajPozicijeSLG(dblNabVredUl, pomak, kVred);
    // Nothing issued keeps no dust of issued value; a value-only issue (a correction) stays.
    if (dblKolIzl == 0 && RPozicijeSLG(dblNabVredIzl, 6) == 0) dblNabVredIzl = 0;
    const double stanje = dblKolUl - dblKolIzl;
    // With 10 received for 100 and 4 issued for 40, receiving 6 more at 15 gives (190 - 40) / 12 =
    // 12.5. At a balance of 0 there is nothing to divide by and the last average stays.
    if (stanje > 0) dblProsCen = (dblNabVredUl - dblNabVredIzl) / stanje;
    if (stanje < 0) {
        modOpsti::PrikaziGresku(s("Knjizenje"), s("Koli~ina u minusu"));
        return -1;
    }
    const int id = Upisi(zlgId);
    // The position is saved first because the warehouse row needs its id, which a new position has
    // only now. If the warehouse step fails the position is already saved or held, so the -1 must
    // lead the caller to roll back.
    if (id > 0 && magId > 0 &&
        !magacin(&clsStavkeMagacina::ProknjiziUlaz, magId, id, RPozicijeSLG(q, 6), false))
        return -1;
    // What left at the average is kept with the document, for its reversal.
    const Knjizenje::Dokument* dok = Knjizenje::tekuciDokument();
    // RasknjiziUlaz looks this record up by position, document and quantity. The quantity must
    // therefore be rounded to the same decimals in both places.
    if (id > 0 && poProseku && dok) {
        DBAccess::Lista l{par("@SlgId", id), par("@Dok", dok->kod), par("@Ident", dok->id),
                          par("@Kolicina", RPozicijeSLG(q, kKol)), par("@Vrednost", pomak)};
        PozivProcedure poziv(modBaza::cnBaza(), l);
        KatalogProcedura::pozovi(s("s_Stv_Lag_Po_Proseku_Dodaj"), poziv);
    }
    return id;
}

// Issues q units at the position's own average; a negative q is a return. The cost follows from
// dblProsCen, and vrednostIzlaza counts only for a return to empty stock or, with q equal to 0, as
// a correction of value alone.
int clsSLG::ProknjiziIzlaz(int zlgId, int magId, int robId, double q, double prodajnaCena,
                           double vrednostIzlaza, double prodajnaVrednost) {
    try {
        const PodaciKnjizenja p = UcitajZaKnjizenje(zlgId, robId);
        if (!p.imaRobe || !p.imaLagera) return -1;
        // A service has no stock to move, so 0 tells the caller that nothing was posted and
        // nothing went wrong.
        if (p.usluga) return 0;
        // Only a return may open a position that does not exist yet; it then starts with the
        // selling price of the line.
        if (lngSlgId <= 0) {
            if (q >= 0) {
                modOpsti::PrikaziGresku(s("Knji`enje"),
                                        s("Robe: ") + opisRobePozicijeSLG(*this, p.staraSifra) +
                                            s(" uop{te nema na lageru. "));
                return -1;
            }
            dblProdCen = prodajnaCena;
        }
        // Taken before dblKolIzl changes, since the test below asks whether the stock was empty
        // before this line.
        const double stanjePre = dblKolUl - dblKolIzl;
        if (p.prodCen) {
            dblProdVredIzl = dodajPozicijeSLG(dblProdVredIzl, q * prodajnaCena, kVred);
            if (prodajnaVrednost != 0)
                dblProdVredIzl = dodajPozicijeSLG(dblProdVredIzl, prodajnaVrednost, kProd, kVred);
        }
        // A return to empty stock sets the average from its own value: -30 / -2 = 15. This must
        // come before the issued value is computed, which then moves by -2 x 15 = -30.
        if (q < 0 && vrednostIzlaza < 0 && RPozicijeSLG(stanjePre, 5) == 0)
            dblProsCen = vrednostIzlaza / q;
        dblKolIzl = dodajPozicijeSLG(dblKolIzl, q, kKol);
        if (q != 0 || vrednostIzlaza == 0) {
            dblNabVredIzl = dodajPozicijeSLG(dblNabVredIzl, q * dblProsCen, kVred);
        } else {
            dblNabVredIzl = dodajPozicijeSLG(dblNabVredIzl, vrednostIzlaza, kVred);
            // A value-only issue changes the average of what is left: 10 received for 100, none
            // issued, and a correction of 20 gives (100 - 20) / 10 = 8. If the stock rounds to 0,
            // the average of everything received is used instead.
            const double stanje = dblKolUl - dblKolIzl;
            if (RPozicijeSLG(stanje, 2) != 0)
                dblProsCen = (dblNabVredUl - dblNabVredIzl) / stanje;
            else if (RPozicijeSLG(dblKolUl, 2) != 0)
                dblProsCen = dblNabVredUl / dblKolUl;
        }
        // Rounding to 4 decimals lets a shortage such as 0.00004 pass as zero. A real shortage is
        // refused whether or not the session allows the message to be shown.
        if (RPozicijeSLG(dblKolUl - dblKolIzl, 4) < 0) {
            if (sesija().blnPrikazatiKolicineNaKasi)
                modOpsti::PrikaziGresku(s("Knji`enje"),
                                        s("Koli~ina: ") + opisRobePozicijeSLG(*this, p.staraSifra) +
                                            s(" ode u minus. "));
            return -1;
        }
        const int id = Upisi(zlgId);
        if (id > 0 && magId > 0 && !magacin(&clsStavkeMagacina::ProknjiziIzlaz, magId, id, q, true))
            return -1;
        return id;
    } catch (const std::exception&) {
        return -1;
    }
}

// Takes back a receipt, moving the same totals as ProknjiziUlaz with the opposite sign. The caller
// must pass the quantity, prices and values of the original line, as they are not looked up,
// except for a value recorded at the average.
int clsSLG::RasknjiziUlaz(int zlgId, int magId, int robId, double q, double nabavnaCena,
                          double prodajnaCena, const QString&, int, double vrednost,
                          double prodajnaVrednost) {
    try {
        const PodaciKnjizenja p = UcitajZaKnjizenje(zlgId, robId);
        if (!p.imaRobe || !p.imaLagera) return -1;
        dblKolUl = RPozicijeSLG(dblKolUl - RPozicijeSLG(q, kKol), 8);
        // A receipt that left at the average takes back the value it took out.
        QVariant zapamceno;
        const Knjizenje::Dokument* dok = Knjizenje::tekuciDokument();
        // Asked only for a negative receipt on an existing position within a document. If 2 units
        // left at 12.5, the recorded -25 is used even when the average has since moved to 13.
        if (q < 0 && dok && lngSlgId > 0) {
            DBAccess::Lista l{par("@SlgId", lngSlgId), par("@Dok", dok->kod),
                              par("@Ident", dok->id), par("@Kolicina", RPozicijeSLG(q, kKol))};
            PozivProcedure poziv(modBaza::cnBaza(), l);
            KatalogProcedura::pozovi(s("s_Stv_Lag_Po_Proseku_Uzmi"), poziv);
            zapamceno = poziv.izlaz();
        }
        // With no recorded value, the amount is worked out as for an ordinary receipt: the value
        // alone when q is 0, otherwise quantity times purchase price.
        const double pomak = zapamceno.isValid() && !zapamceno.isNull()
                                 ? zapamceno.toDouble()
                                 : (q == 0 ? vrednost : q * nabavnaCena);
        dblNabVredUl = dodajPozicijeSLG(dblNabVredUl, -pomak, kVred);
        const double stanje = RPozicijeSLG(dblKolUl - dblKolIzl, 8);
        // When received equals issued and is not 0, neither branch applies and the last average
        // stays. It is reset only when nothing received is left.
        if (stanje > 0)
            dblProsCen = RPozicijeSLG((dblNabVredUl - dblNabVredIzl) / stanje, 10);
        else if (dblKolUl == 0)
            dblProsCen = 0;
        if (p.prodCen) {
            dblProdVredUl = dodajPozicijeSLG(
                dodajPozicijeSLG(dblProdVredUl, -q * prodajnaCena, kVred, kProdUkupno),
                -prodajnaVrednost, kProd, kProdUkupno);
        }
        // Taking back more than the position holds is refused like a receipt that goes below
        // zero: nothing is written, the warehouse row included, and the caller rolls back.
        if (stanje < 0) {
            modOpsti::PrikaziGresku(s("Knjizenje"), s("Koli~ina u minusu"));
            return -1;
        }
        const int id = Upisi(zlgId);
        if (id > 0 && magId > 0 &&
            !magacin(&clsStavkeMagacina::RasknjiziUlaz, magId, id, RPozicijeSLG(q, 6), true))
            return -1;
        return id;
    } catch (const std::exception&) {
        return -1;
    }
}

// Takes back an issue, so the position must already exist. prosecnaCena is the average at which
// the goods left: using today's average instead would leave a remainder in the issued value.
int clsSLG::RasknjiziIzlaz(int zlgId, int magId, int robId, double q, double prosecnaCena,
                           double prodajnaCena, double vrednostIzlaza, double prodajnaVrednost) {
    try {
        const PodaciKnjizenja p = UcitajZaKnjizenje(zlgId, robId);
        if (!p.imaRobe || !p.imaLagera || lngSlgId <= 0) return -1;
        dblKolIzl = RPozicijeSLG(dblKolIzl - RPozicijeSLG(q, kKol), 8);
        // Chooses between quantity and value by the same test as ProknjiziIzlaz, so both sides
        // move the same amount.
        dblNabVredIzl = dodajPozicijeSLG(
            dblNabVredIzl, -(q != 0 || vrednostIzlaza == 0 ? q * prosecnaCena : vrednostIzlaza),
            kVred);
        const double stanje = RPozicijeSLG(dblKolUl - dblKolIzl, 8);
        // Goods coming back at the average the position holds leave that average as it is (a
        // value alone recomputes it).
        if (stanje > 0 && !(q != 0 && istiProsek(dblProsCen, prosecnaCena)))
            dblProsCen = RPozicijeSLG((dblNabVredUl - dblNabVredIzl) / (dblKolUl - dblKolIzl), 10);
        else if (stanje <= 0 && dblKolUl != 0)
            dblProsCen = prosecnaCena;
        if (p.prodCen) {
            // Both parts are taken off with the decimals ProknjiziIzlaz added them with; other
            // rounding here would leave a trace in the total.
            dblProdVredIzl = dodajPozicijeSLG(dblProdVredIzl, -q * prodajnaCena, kVred);
            if (prodajnaVrednost != 0)
                dblProdVredIzl = dodajPozicijeSLG(dblProdVredIzl, -prodajnaVrednost, kProd, kVred);
        }
        const int id = Upisi(zlgId);
        if (id > 0 && magId > 0 && !magacin(&clsStavkeMagacina::RasknjiziIzlaz, magId, id, q, true))
            return -1;
        if (id > 0) ProveraStanja(robId);
        return id;
    } catch (const std::exception&) {
        return -1;
    }
}

}  // namespace zorel
