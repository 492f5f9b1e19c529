/*
 * Adds, changes and deletes pre-invoice items and keeps the header's value in step with them. A
 * write runs in one Transakcija: the item is written first, then obnoviZaglavlje reloads the
 * header and saves it, and only then is the unit confirmed. A failure on the way is thrown, skips
 * Potvrdi and comes back to the caller as -1 or false. Tax and value are computed from the
 * object's own fields just before its parameters are built, so whatever a caller put in dblPorez
 * or dblVrednost is overwritten.
 */
#include "sales/predracuni/clsIzlazniPredracunStavke.h"

#include "core/Parametri.h"
#include "core/Zaokruzi.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "core/prijava/clsKorisnik_BUS.h"
#include "data/DBAccess.h"
#include "data/Greska.h"
#include "data/IznosiStavke.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "masterdata/klasifikacija/clsPorez.h"
#include "sales/predracuni/Predracun.h"
#include "sales/predracuni/UpitiPredracuna.h"
#include "sales/predracuni/clsIzlazniPredracun.h"

namespace zorel {
namespace {

const QString kIzvorSipr = QStringLiteral("Si_Pred");

// Called with kind 2 for a change and 3 for a deletion; an id of 0 or less logs nothing.
void aktivnostSipr(int vrsta, int id) {
    if (id > 0)
        clsKorisnik_BUS().DodajKorisnickuAktivnost(kIzvorSipr, vrsta, sesija().lngKorId, id,
                                                   QString());
}

// The header saved again with the items' sum, its own check included: a refusal fails the
// caller's unit (its message shown).
void obnoviZaglavlje(int ziprId) {
    // Izmeni gives back the id only on success, so comparing with ziprId catches both a refusal
    // (0) and an error (-1).
    clsIzlazniPredracun z;
    if (!z.PostaviSvojstva(ziprId) || z.Izmeni(ziprId) != ziprId)
        throw Greska(kIzvorSipr, QStringLiteral("Zipr_Vrednost"));
}

}  // namespace

void clsIzlazniPredracunStavke::Izracunaj(bool imaPorez, int stopa) {
    // Price 200, discount 10 and quantity 3 give (100 - 10) * 200 / 100 * 3 = 540 as the base. A
    // header without VAT passes rate 0 whatever rate the item has.
    const IznosiStavke i =
        IznosiStavkeNaCent((100 - dblRabat) * dblCena / 100 * dblKolicina, imaPorez ? stopa : 0);
    dblPorez = i.porez;
    dblVrednost = i.vrednost;
}

bool clsIzlazniPredracunStavke::PostaviInicijalneVrednosti(int ziprId) {
    try {
        // The condition on Zipr_Id numbers the lines of each pre-invoice on their own.
        lngRedBr = modStandardneFunkcije::DajSledeciBroj(
            s("Si_Pred"), s("Sipr_Red_Br"), {modStandardneFunkcije::Uslov{s("Zipr_Id"), ziprId}},
            true);
        lngRobId = lngPorId = lngZlgId = -1;
        dblKolicina = dblRabat = dblPorez = dblProsCen = dblCena = dblVrednost = 0;
        strOpis.clear();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool clsIzlazniPredracunStavke::PostaviSvojstva(int siprId) {
    try {
        const RecordSet rs = Sql::upit(
            modBaza::cnBaza(),
            QLatin1String(sales::predracuni::kStavkePredracuna) + s(" WHERE si.Sipr_Id = :Id"),
            {{s("Id"), siprId}});
        // A missing item returns before the object's fields are touched.
        if (!rs.IsOpen() || rs.Eof()) return false;
        zapis::uZapis(*this, rs, kSipr);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void clsIzlazniPredracunStavke::NapuniListu(int ziprId) {
    try {
        // Items sharing a line number follow by id, so the order stays the same from one refresh
        // to the next.
        rsLista = Sql::upit(modBaza::cnBaza(),
                            QLatin1String(sales::predracuni::kStavkePredracuna) +
                                s(" WHERE si.Zipr_Id = :Id ORDER BY si.Sipr_Red_Br, si.Sipr_Id"),
                            {{s("Id"), ziprId}});
    } catch (const std::exception&) {
        modOpsti::PrikaziGresku(QStringLiteral("Predra~un"), s("Gre{ka pri osve`avanju."));
    }
}

int clsIzlazniPredracunStavke::Dodaj(int ziprId) {
    try {
        Transakcija t;
        // The parameters are built from this object, so the pre-invoice has to be set on it first.
        lngZiprId = ziprId;
        // New items carry no average price.
        dblProsCen = 0;
        // An item without a tax id (-1) counts as rate 0 and no rate is looked up.
        const int stopa = lngPorId > 0 ? clsPorez().DajStopu(lngPorId) : 0;
        Izracunaj(clsIzlazniPredracun::ImaPorez(ziprId), stopa);
        const int id = DBAccess().RunSPReturnInteger(s("s_Si_Pred_Dodaj"),
                                                     dokument::parametri(*this, kSipr, true));
        if (id <= 0) throw Greska(kIzvorSipr, s("Dodaj"));
        obnoviZaglavlje(ziprId);
        t.Potvrdi();
        // Set only after the confirmation: a failed add leaves the previous id in place.
        lngSiprId = id;
        return id;
    } catch (const std::exception&) {
        return -1;
    }
}

int clsIzlazniPredracunStavke::Izmeni(int siprId) {
    try {
        Transakcija t;
        const int stopa = lngPorId > 0 ? clsPorez().DajStopu(lngPorId) : 0;
        // The pre-invoice is taken from lngZiprId, not looked up by siprId as in Brisi, so the
        // item must be loaded, or lngZiprId set, before the call.
        Izracunaj(clsIzlazniPredracun::ImaPorez(lngZiprId), stopa);
        const ListaParametara l =
            dokument::parametriIzmene(*this, kSipr, parametri::ceo("@SiprId", siprId));
        if (DBAccess().RunSPReturnInteger(s("s_Si_Pred_Izmeni"), l) != 1)
            throw Greska(kIzvorSipr, s("Izmeni"));
        aktivnostSipr(2, siprId);
        obnoviZaglavlje(lngZiprId);
        t.Potvrdi();
        return siprId;
    } catch (const std::exception&) {
        return -1;
    }
}

bool clsIzlazniPredracunStavke::Brisi(int siprId) {
    try {
        Transakcija t;
        // Read before the DELETE, because afterwards no row tells which header has to be summed
        // again.
        const int ziprId = DajZiprId(siprId);
        if (ziprId <= 0) return false;
        Sql::izvrsi(modBaza::cnBaza(), s("DELETE FROM Si_Pred WHERE Sipr_Id = :Id"),
                    {{s("Id"), siprId}});
        aktivnostSipr(3, siprId);
        obnoviZaglavlje(ziprId);
        t.Potvrdi();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Rounded to the cent as an invoice's total is: an invoice made of the whole pre-invoice
// closes it by the same figure.
double clsIzlazniPredracunStavke::SumirajVrednosti(int ziprId) {
    // SUM over no rows is Null, which counts as 0 here, so deleting the last item brings the
    // header's value to 0.
    return ZaokruziNaParno(
        modStandardneFunkcije::DajBrojPolja(Sql::skalar(
            modBaza::cnBaza(), s("SELECT SUM(Sipr_Vrednost) FROM Si_Pred WHERE Zipr_Id = :Id"),
            {{s("Id"), ziprId}})),
        2);
}

int clsIzlazniPredracunStavke::DajZiprId(int siprId) {
    return Sql::skalar(modBaza::cnBaza(), s("SELECT Zipr_Id FROM Si_Pred WHERE Sipr_Id = :Id"),
                       {{s("Id"), siprId}})
        .toInt();
}

}  // namespace zorel
