/*
 * Loads, lists and saves the items of one sign-off, and carries each change of an item through to
 * the header's value. Dodaj, Izmeni and Brisi take the same path: open a transaction, write the
 * row, record the user's activity, sum the items again into Zuk_Odjava, then confirm. An exception
 * on the way leaves before Potvrdi and ends as -1 or false without a message. The two reading
 * methods share kStavkeOdjave, so a loaded item and a list row carry the same columns.
 */
#include "purchasing/odjave/clsSukOdjava.h"

#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "core/prijava/clsKorisnik_BUS.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "data/Zaokruzi.h"
#include "purchasing/odjave/UpitiOdjave.h"

namespace zorel {
namespace {

using namespace purchasing::odjave;
using modStandardneFunkcije::DajBrojPolja;
using modStandardneFunkcije::DajTekstPolja;

const QString kTabelaSuo = QStringLiteral("Suk_Odjava");

// The kinds passed in are 1 for an added item, 2 for a changed one and 3 for a deleted one.
void aktivnostSuo(int vrsta, int id) {
    if (id > 0)
        clsKorisnik_BUS().DodajKorisnickuAktivnost(kTabelaSuo, vrsta, sesija().lngKorId, id,
                                                   QString());
}

// The header's value as its items' sum, in the caller's transaction.
void obnoviVrednostOdjave(int zuoId) {
    // Call this after the item's own write, because the sum is read from the table. Items of 27.48
    // and 333.27 store 360.75. If the header row is not there the update touches no row, and the
    // throw keeps the caller from confirming the item's write.
    if (Sql::izvrsi(modBaza::cnBaza(),
                    s("UPDATE Zuk_Odjava SET Zuo_Vrednost = :V WHERE Zuo_Id = :Id"),
                    {{s("V"), ZaokruziNaParno(clsSukOdjava::SumirajVrednosti(zuoId), 2)},
                     {s("Id"), zuoId}}) != 1)
        throw Greska(kTabelaSuo, s("Zuo_Vrednost"));
    clsKorisnik_BUS().DodajKorisnickuAktivnost(s("Zuk_Odjava"), 2, sesija().lngKorId, zuoId,
                                               QString());
}

// One set of bindings serves both the INSERT and the UPDATE, so a name changed here has to change
// in both texts. The value is worked out from quantity and net price and dblVrednost is not read:
// 3.333 at 99.99 is 333.26667, stored as 333.27.
Sql::Vezivanja poljaStavke(const clsSukOdjava& st) {
    return {{s("Zuo"), st.lngZuoID},
            {s("Rob"), st.lngRobId},
            {s("Sup"), st.lngSupId > 0 ? QVariant(st.lngSupId) : QVariant()},
            {s("RedBr"), st.lngRedBr},
            {s("Kol"), st.dblKolicina},
            {s("Pros"), st.dblProsCen},
            {s("Rabat"), st.dblRabat},
            {s("Prod"), st.dblProdCen},
            {s("Vrednost"), ZaokruziNaParno(st.dblKolicina * st.dblProsCen, 2)}};
}

// Callers take a result of 0 or less as no such item.
int zuoStavke(int suoId) {
    return Sql::skalar(modBaza::cnBaza(), s("SELECT Zuo_Id FROM Suk_Odjava WHERE Suo_Id = :Id"),
                       {{s("Id"), suoId}})
        .toInt();
}

}  // namespace

bool clsSukOdjava::PostaviInicijalneVrednosti(int zuoId) {
    try {
        // MAX over no items is Null, which toInt turns into 0, so the first item gets 1. Gaps are
        // not filled: ordinals 1, 2 and 5 give 6.
        lngRedBr = Sql::skalar(modBaza::cnBaza(),
                               s("SELECT MAX(Suo_Red_Br) FROM Suk_Odjava WHERE Zuo_Id = :Id"),
                               {{s("Id"), zuoId}})
                       .toInt() +
                   1;
        lngZuoID = zuoId;
        lngSuoID = 0;
        lngRobId = -1;
        lngSupId = 0;
        dblKolicina = dblProsCen = dblRabat = dblProdCen = dblVrednost = 0;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool clsSukOdjava::PostaviSvojstva(int suoId) {
    try {
        const RecordSet rs =
            Sql::upit(modBaza::cnBaza(), QLatin1String(kStavkeOdjave) + s(" WHERE s.Suo_Id = :Id"),
                      {{s("Id"), suoId}});
        // Nothing has been assigned yet, so a missing item leaves the object as it was.
        if (!rs.IsOpen() || rs.Eof()) return false;
        const auto v = [&](const char* k) { return rs.value(QLatin1String(k)); };
        lngSuoID = v("Suo_Id").toInt();
        lngZuoID = v("Zuo_Id").toInt();
        lngRobId = v("Rob_Id").toInt();
        // A Null link loads as 0, and poljaStavke writes 0 back as Null, so loading and saving an
        // item keeps it without a receipt line.
        lngSupId = v("Sup_Id").toInt();
        lngRedBr = v("Suo_Red_Br").toInt();
        dblKolicina = DajBrojPolja(v("Suo_Kolicina"));
        dblProsCen = DajBrojPolja(v("Suo_Pros_Cen"));
        dblRabat = DajBrojPolja(v("Suo_Rabat"));
        dblProdCen = DajBrojPolja(v("Suo_Prod_Cen"));
        dblVrednost = DajBrojPolja(v("Suo_Vrednost"));
        strSifra = DajTekstPolja(v("Rob_Sifra"));
        strRoba = DajTekstPolja(v("Rob_Naziv"));
        strJm = DajTekstPolja(v("Rob_Jm"));
        strSifDob = DajTekstPolja(v("Rob_Sifra_Dob"));
        lngZupRedBr = v("Zup_Red_Br").toInt();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void clsSukOdjava::NapuniListu(int zuoId) {
    try {
        // Suo_Id decides between items with the same ordinal, which keeps their order the same
        // from one refresh to the next.
        rsLista = Sql::upit(modBaza::cnBaza(),
                            QLatin1String(kStavkeOdjave) +
                                s(" WHERE s.Zuo_Id = :Id ORDER BY s.Suo_Red_Br, s.Suo_Id"),
                            {{s("Id"), zuoId}});
    } catch (const std::exception&) {
        modOpsti::PrikaziGresku(s("Stavke odjave"), s("Gre{ka pri osve`avanju."));
    }
}

int clsSukOdjava::Dodaj(int zuoId) {
    if (!IspravanRabat(dblRabat)) return -1;
    try {
        Transakcija t;
        // Has to be set before poljaStavke reads the object, since the new row takes its sign-off
        // from lngZuoID.
        lngZuoID = zuoId;
        const int id =
            Sql::skalar(modBaza::cnBaza(),
                        s("INSERT INTO Suk_Odjava (Zuo_Id, Rob_Id, Sup_Id, Suo_Red_Br, "
                          "Suo_Kolicina, Suo_Pros_Cen, Suo_Rabat, Suo_Prod_Cen, Suo_Vrednost) "
                          "VALUES (:Zuo, :Rob, :Sup, :RedBr, :Kol, :Pros, :Rabat, :Prod, "
                          ":Vrednost) RETURNING Suo_Id"),
                        poljaStavke(*this))
                .toInt();
        if (id <= 0) throw Greska(kTabelaSuo, s("Dodaj"));
        aktivnostSuo(1, id);
        obnoviVrednostOdjave(zuoId);
        t.Potvrdi();
        // The new id and value reach the object only after the commit, so a failed insert leaves
        // no id of a row that was not kept.
        lngSuoID = id;
        dblVrednost = ZaokruziNaParno(dblKolicina * dblProsCen, 2);
        return id;
    } catch (const std::exception&) {
        return -1;
    }
}

int clsSukOdjava::Izmeni(int suoId) {
    if (!IspravanRabat(dblRabat)) return -1;
    try {
        Transakcija t;
        Sql::Vezivanja v = poljaStavke(*this);
        v.push_back({s("Id"), suoId});
        // Read before the UPDATE, because afterwards the row already names the new sign-off. For
        // an item moved from sign-off 7 to 9, this is the 7 whose value is summed again below.
        const int stari = zuoStavke(suoId);
        if (Sql::izvrsi(modBaza::cnBaza(),
                        s("UPDATE Suk_Odjava SET Zuo_Id = :Zuo, Rob_Id = :Rob, Sup_Id = :Sup, "
                          "Suo_Red_Br = :RedBr, Suo_Kolicina = :Kol, Suo_Pros_Cen = :Pros, "
                          "Suo_Rabat = :Rabat, Suo_Prod_Cen = :Prod, Suo_Vrednost = :Vrednost "
                          "WHERE Suo_Id = :Id"),
                        v) != 1)
            throw Greska(kTabelaSuo, s("Izmeni"));
        aktivnostSuo(2, suoId);
        obnoviVrednostOdjave(lngZuoID);
        // An item moved to another sign-off leaves the old one's value right too.
        if (stari > 0 && stari != lngZuoID) obnoviVrednostOdjave(stari);
        t.Potvrdi();
        dblVrednost = ZaokruziNaParno(dblKolicina * dblProsCen, 2);
        return suoId;
    } catch (const std::exception&) {
        return -1;
    }
}

bool clsSukOdjava::Brisi(int suoId) {
    try {
        Transakcija t;
        // The sign-off has to be known before the row goes, as nothing else here tells whose value
        // to sum again. A missing item returns false with nothing written.
        const int zuoId = zuoStavke(suoId);
        if (zuoId <= 0) return false;
        Sql::izvrsi(modBaza::cnBaza(), s("DELETE FROM Suk_Odjava WHERE Suo_Id = :Id"),
                    {{s("Id"), suoId}});
        aktivnostSuo(3, suoId);
        obnoviVrednostOdjave(zuoId);
        t.Potvrdi();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

double clsSukOdjava::SumirajVrednosti(int zuoId) {
    return DajBrojPolja(Sql::skalar(
        modBaza::cnBaza(), s("SELECT SUM(Suo_Vrednost) FROM Suk_Odjava WHERE Zuo_Id = :Id"),
        {{s("Id"), zuoId}}));
}

}  // namespace zorel
