// Posting a short work order to stock and unposting it, in the common stock frame: every
// material issued at its position's average price and the line rewritten with it, the
// product's cost price from what was issued, the product received, the journal row and the
// posted flag stand or fall together.
#include "core/Parametri.h"
#include "core/modBaza.h"
#include "core/modStandardneFunkcije.h"
#include "data/Dijalekt.h"
#include "data/KatalogProcedura.h"
#include "data/Sql.h"
#include "data/SqlObrada.h"
#include "data/Transakcija.h"
#include "masterdata/klasifikacija/clsTipRobe.h"
#include "production/nalozi/Nalozi.h"
#include "production/nalozi/clsRadniNalogKratki.h"
#include "stock/dnevnik/Knjizenje.h"
#include "stock/pozicije/PozicijeZaKnjizenje.h"
#include "stock/pozicije/clsSLG.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>
#include "data/Tekst.h"

namespace zorel {

using modStandardneFunkcije::DajBrojPolja;
using production::nalozi::kKodRN;

namespace {

// A procedure's rows on cnBaza; a failure reaches the caller, so that the frame rolls back.
RecordSet skup(const char* procedura, const char* parametar, int id) {
    const modOpsti::ListaParametara l{parametri::ceo(parametar, id)};
    PozivProcedure p(modBaza::cnBaza(), l);
    KatalogProcedura::pozovi(QLatin1String(procedura), p);
    return p.skup();
}

struct Zaglavlje {
    bool postoji = false;
    int zlgId = 0, robId = 0, redBr = 0, zimId = 0;
    QDateTime datum;
    double kolicina = 0, cena = 0, prodCena = 0;
    bool proknjizeno = false;
};

Zaglavlje zaglavljeRadniNalogKratkiKnjizenje(int znlId) {
    RecordSet rs = skup("s_Zag_Nal_Kratki_Vidi_Elementarno", "@ZnlId", znlId);
    Zaglavlje z;
    if (!rs.IsOpen() || rs.RecordCount() == 0) return z;
    rs.MoveFirst();
    z.postoji = true;
    z.zlgId = rs.value(s("Zlg_Id")).toInt();
    z.robId = rs.value(s("Rob_Id")).toInt();
    z.redBr = rs.value(s("Znl_Red_Br")).toInt();
    z.zimId = rs.value(s("Zim_Id")).toInt();
    z.datum = modStandardneFunkcije::DajDatumPolja(rs.value(s("Znl_Datum")));
    z.kolicina = DajBrojPolja(rs.value(s("Znl_Kolicina")));
    z.cena = DajBrojPolja(rs.value(s("Znl_Cena")));
    z.prodCena = DajBrojPolja(rs.value(s("Znl_Prod_Cena")));
    z.proknjizeno = modStandardneFunkcije::DajLogickoPolja(rs.value(s("Znl_Proknjizeno_Rob")));
    return z;
}

// The header as read before a frame opens: a failed read counts as a missing order.
Zaglavlje procitaj(int znlId) {
    try {
        return zaglavljeRadniNalogKratkiKnjizenje(znlId);
    } catch (const std::exception&) {
        return {};
    }
}

struct Stavka {
    int snlId = 0, zlgId = 0, robId = 0, redBr = 0;
    double kolicina = 0, cena = 0, prodCena = 0, skart = 0;
    bool usluga = false;
    // The columns the posting rewrites as the line holds them (none: Null, or not read).
    struct Upisano {
        std::optional<qint64> redBr;
        std::optional<double> kolicina, skart, cena, prodCena;
    } upisano;
    // Whether rewriting the line would leave it as it is.
    bool isto() const {
        return upisano.redBr == redBr && upisano.kolicina == kolicina && upisano.cena == cena &&
               upisano.skart == skart && upisano.prodCena == prodCena;
    }
};

std::vector<Stavka> stavkeRadniNalogKratkiKnjizenje(int znlId) {
    RecordSet rs = skup("s_Stv_Nal_Kratki_Lista", "@ZnlId", znlId);
    std::vector<Stavka> v;
    if (!rs.IsOpen()) return v;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        v.push_back(
            {rs.value(s("Snl_Id")).toInt(), rs.value(s("Zlg_Id")).toInt(),
             rs.value(s("Rob_Id")).toInt(), rs.value(s("Snl_Red_Br")).toInt(),
             DajBrojPolja(rs.value(s("Snl_Kolicina"))), DajBrojPolja(rs.value(s("Snl_Cena"))),
             DajBrojPolja(rs.value(s("Snl_Prod_Cena"))),
             DajBrojPolja(rs.value(s("Snl_Skart_Procenat"))),
             // The type the stock ledger's issue passes over.
             clsTipRobe::JeUsluga(modStandardneFunkcije::DajTekstPolja(rs.value(s("Tr_Naziv"))),
                                  modStandardneFunkcije::DajTekstPolja(rs.value(s("Tr_Oznaka"))))});
    return v;
}

// The selling price of the article's position in the location; 0 without one. Taken from the
// posting's read of the positions when it holds the article there.
double prodajnaCena(int zlgId, int robId) {
    if (const RecordSet* r = PozicijeZaKnjizenje::red(zlgId, robId))
        return DajBrojPolja(r->value(s("Slg_Prod_Cen")));
    return DajBrojPolja(
        Sql::skalar(modBaza::cnBaza(),
                    s("SELECT Slg_Prod_Cen FROM Stv_Lag WHERE Zlg_Id = :Zlg AND Rob_Id = :Rob"),
                    {{s("Zlg"), zlgId}, {s("Rob"), robId}}));
}

// The lines as the posting reads them, in the list's order: what it issues and writes back.
// The article's type comes with its position, so the names are not read.
std::vector<Stavka> stavkeZaKnjizenjeRadnogNaloga(int znlId) {
    static const QString sql =
        s("SELECT Snl_Id, Zlg_Id, Rob_Id, Snl_Red_Br, Snl_Kolicina, Snl_Skart_Procenat, "
          "Snl_Cena, Snl_Prod_Cena FROM Stv_Nal WHERE Znl_Id = :ZnlId ORDER BY Snl_Red_Br, "
          "Snl_Id");
    std::vector<Stavka> v;
    Sql::prodji(modBaza::cnBaza(), sql, {{s("ZnlId"), znlId}}, [&](const Sql::RedCitanja& r) {
        const auto ceo = [&](int i) { return int(r.ceo(i).value_or(0)); };
        const auto broj = [&](int i) {
            const std::optional<double> x = r.broj(i);
            return x ? DajBrojPolja(*x) : 0.0;
        };
        Stavka st;
        st.snlId = ceo(0);
        st.zlgId = ceo(1);
        st.robId = ceo(2);
        st.redBr = ceo(3);
        st.kolicina = broj(4);
        st.skart = broj(5);
        st.upisano = {r.ceo(3), r.broj(4), r.broj(5), r.broj(6), r.broj(7)};
        v.push_back(st);
    });
    return v;
}

// The lines rewritten while their order posts, each with its ordinal, quantity and scrap as read
// and its issue's prices, by one kept statement: the order is not flagged yet and its journal is
// locked, so a line needs none of the checks of a change from a screen. Its stock location and
// article stand as read. On PostgreSQL they go with the next statement waited for (no result of
// theirs is looked at; a failure fails the posting).
void upisiStavke(const std::vector<Stavka>& sve) {
    // A line that already holds what would be written is left as it is.
    std::vector<Stavka> stavke;
    for (const Stavka& st : sve)
        if (!st.isto()) stavke.push_back(st);
    if (stavke.empty()) return;
    static const QString sql =
        s("UPDATE Stv_Nal SET Snl_Red_Br = :RedBr, Snl_Kolicina = :Kolicina, Snl_Cena = :Cena, "
          "Snl_Skart_Procenat = :SkartProcenat, Snl_Prod_Cena = :ProdCena WHERE Snl_Id = :SnlId");
    static const QStringList imena{s("RedBr"),         s("Kolicina"), s("Cena"),
                                   s("SkartProcenat"), s("ProdCena"), s("SnlId")};
    QList<QVariantList> kolone(imena.size());
    for (QVariantList& k : kolone) k.reserve(qsizetype(stavke.size()));
    for (const Stavka& st : stavke) {
        kolone[0] << st.redBr;
        kolone[1] << st.kolicina;
        kolone[2] << st.cena;
        kolone[3] << st.skart;
        kolone[4] << st.prodCena;
        kolone[5] << st.snlId;
    }
    const QSqlDatabase db = modBaza::cnBaza();
    if (Dijalekt::motor(db) != Dijalekt::Motor::PostgreSQL) {
        Sql::izvrsiZaRedove(db, sql, imena, kolone);
        return;
    }
    for (qsizetype r = 0; r < qsizetype(stavke.size()); ++r) {
        Sql::Vezivanja v;
        for (qsizetype k = 0; k < imena.size(); ++k) v.push_back({imena[k], kolone[k][r]});
        Sql::posalji(db, sql, v);
    }
}

}  // namespace

bool clsRadniNalogKratki::Proknjizi(int& lngZnlId) {
    const int znlId = lngZnlId;
    // In a write transaction already open on SQLite nothing else writes until it ends: the
    // header read here is the one the frame would read again.
    const QSqlDatabase db = modBaza::cnBaza();
    const bool naSqlite = Dijalekt::motor(db) == Dijalekt::Motor::SQLite;
    const bool procitanUTransakciji = Transakcija::uToku(db) && naSqlite;
    const Zaglavlje z = procitaj(znlId);
    if (!z.postoji || z.proknjizeno || z.kolicina == 0) return false;
    Knjizenje::Dokument d{kKodRN(), znlId, z.redBr, z.datum, false};
    // The retail invoice that made the order has been checked by its own posting.
    d.bezProvere = z.zimId > 0;
    // SQLite: the header's write below sets the posted flag too (PostgreSQL sends the frame's
    // flag with the commit).
    d.zastavicaUStavkama = naSqlite;
    return Knjizenje::ProknjiziUOkviru(d, [&] {
        std::vector<Stavka> linije = stavkeZaKnjizenjeRadnogNaloga(znlId);
        if (linije.empty()) return false;
        // The positions of the lines' articles and of the product, read at once per location.
        std::map<int, QList<int>> robe;
        for (const Stavka& st : linije)
            if (st.robId > 0) robe[st.zlgId] << st.robId;
        if (z.robId > 0) robe[z.zlgId] << z.robId;
        std::vector<std::unique_ptr<PozicijeZaKnjizenje>> pozicije;
        for (const auto& [zlg, r] : robe)
            pozicije.push_back(std::make_unique<PozicijeZaKnjizenje>(zlg, r));
        double materijal = 0;
        std::vector<Stavka> upisane;
        upisane.reserve(linije.size());
        for (Stavka& st : linije) {
            if (st.robId <= 0) continue;
            clsSLG slg;
            const int slgId = slg.ProknjiziIzlaz(st.zlgId, 0, st.robId, st.kolicina,
                                                 prodajnaCena(st.zlgId, st.robId), 0, 0);
            if (slgId < 0) return false;
            // A service moves no stock: no price.
            st.cena = slgId > 0 ? slg.dblProsCen : 0;
            st.prodCena = slgId > 0 ? slg.dblProdCen : 0;
            upisane.push_back(st);
            materijal += st.kolicina * st.cena;
        }
        upisiStavke(upisane);
        Zaglavlje h = procitanUTransakciji ? z : zaglavljeRadniNalogKratkiKnjizenje(znlId);
        // Read in this write transaction, the header stays there until it ends.
        if (naSqlite && !h.postoji) return false;
        const double prodPozicije = prodajnaCena(h.zlgId, h.robId);
        // A cost price on the header stays only while the product's position has no selling
        // price; that selling price, when there is one, becomes the order's.
        if (h.cena == 0 || prodPozicije > 0) {
            if (!upisiCene(znlId, materijal / h.kolicina,
                           prodPozicije > 0 ? prodPozicije : h.prodCena, d.zastavicaUStavkama))
                return false;
            // The header as written, read back as a stored number is read.
            h.prodCena = DajBrojPolja(prodPozicije > 0 ? prodPozicije : h.prodCena);
            h.cena = DajBrojPolja(materijal / h.kolicina);
        } else if (d.zastavicaUStavkama && !Knjizenje::PostaviProknjizeno(kKodRN(), znlId, true)) {
            return false;
        }
        clsSLG ulaz;
        return ulaz.ProknjiziUlaz(h.zlgId, 0, h.robId, h.kolicina, h.cena, h.prodCena, 0, true,
                                  true, 0) >= 0;
    });
}

bool clsRadniNalogKratki::Rasknjizi(int& lngZnlId) {
    const int znlId = lngZnlId;
    const Zaglavlje z = procitaj(znlId);
    if (!z.postoji || !z.proknjizeno) return false;
    // No date: the check looks in the current year's journal.
    Knjizenje::Dokument d{kKodRN(), znlId, z.redBr, QDateTime(), true};
    d.bezProvere = z.zimId > 0;
    return Knjizenje::RasknjiziUOkviru(d, [&] {
        for (const Stavka& st : stavkeRadniNalogKratkiKnjizenje(znlId)) {
            // A service line moved no stock: there is nothing to take back.
            if (st.robId <= 0 || st.usluga) continue;
            clsSLG slg;
            if (slg.RasknjiziIzlaz(st.zlgId, 0, st.robId, st.kolicina, st.cena, st.prodCena, 0, 0) <
                0)
                return false;
        }
        if (z.kolicina == 0 || z.robId <= 0) return true;
        clsSLG ulaz;
        return ulaz.RasknjiziUlaz(z.zlgId, 0, z.robId, z.kolicina, z.cena, z.prodCena, kKodRN(),
                                  znlId, 0, 0) >= 0;
    });
}

}  // namespace zorel
