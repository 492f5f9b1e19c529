#include "purchasing/ulazne/ObracunUR.h"

#include "core/Zaokruzi.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/IznosiStavke.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "purchasing/ulazne/clsSur.h"
#include "purchasing/ulazne/clsTroskovi.h"
#include "purchasing/ulazne/clsZur.h"

#include <cmath>
#include <exception>
#include <map>
#include <stdexcept>
#include "data/Tekst.h"

namespace zorel::ObracunUR {
namespace {

using modStandardneFunkcije::DajBrojPolja;
using modStandardneFunkcije::DajTekstPolja;

const QString kZavisni = QStringLiteral("Zavisni tro{kovi");

// `z` loaded with the invoice; true also when it cannot be read.
bool proknjizen(clsZur& z, int zurId, const QString& naslov) {
    if (!z.PostaviSvojstva(zurId)) return true;
    if (!z.blnKnj) return false;
    modOpsti::PrikaziPoruku(0, 48, naslov, s("Ra~un je proknji`en!"));
    return true;
}

// A list that could not be read is a failure, never an empty list.
void procitano(const RecordSet& rs) {
    if (!rs.IsOpen()) throw std::runtime_error("lista");
}

// What a tool does with the list read in its transaction before anything is saved: go on to
// the saves, stop with nothing to save, or refuse (reported by the tool itself).
enum class PreUpisa { Dalje, Gotovo, Odbijeno };

// A list that could not be read in the transaction, its error already shown.
struct ListaNeprocitana : std::runtime_error {
    ListaNeprocitana() : std::runtime_error("lista") {}
};

// Every item of the invoice as one list reads it now, in the running transaction (not one read
// per item): loaded, changed by `izmena` (which gets the list row too) and saved, the invoice
// checked once. `pre` sees the whole list first and may stop before anything is saved (Gotovo
// is then true). `cuvanja`: the saves of each item the tool stands for; each is an entry of the
// user-activity log, the earlier ones for every item in the list's order before the saves. A
// list that cannot be read throws ListaNeprocitana; false when the invoice is posted, `pre`
// refuses or an item is not saved.
bool zaSvakuStavku(int zurId, const std::function<void(clsSur&, const RecordSet&)>& izmena,
                   int cuvanja = 1, const std::function<PreUpisa(RecordSet&)>& pre = {}) {
    if (clsSur::RacunProknjizen(zurId)) return false;
    clsSur lista, sur;
    try {
        lista.NapuniListuZaIzmenu(zurId);
    } catch (const std::exception&) {
        modOpsti::PrikaziGresku(s("Stavke ulaznog ra~una"), s("Gre{ka pri osve`avanju."));
        throw ListaNeprocitana();
    }
    RecordSet& l = lista.rsLista;
    if (pre) {
        const PreUpisa p = pre(l);
        if (p != PreUpisa::Dalje) return p == PreUpisa::Gotovo;
    }
    if (sesija().blnKorisnickeAktivnosti)
        for (int k = 1; k < cuvanja; ++k)
            for (l.MoveFirst(); !l.Eof(); l.MoveNext())
                clsSur::ZabeleziIzmenu(l.value(s("Sur_Id")).toInt());
    for (l.MoveFirst(); !l.Eof(); l.MoveNext()) {
        sur.PostaviSvojstvaIzReda(l);
        izmena(sur, l);
        if (sur.IzmeniIzListe(l) != sur.lngSurId) return false;
    }
    return true;
}

// Runs `posao` in one transaction; a false result or an exception rolls it back and reports,
// unless `prijavljeno` then says the refusal was reported already. With `citanjeVan`, a list
// that could not be read goes on to the caller.
// A split's rebuild that lacks a cost type is refused with its own text, once rolled back.
bool uTransakciji(const QString& naslov, const QString& poruka, const std::function<bool()>& posao,
                  const bool* prijavljeno = nullptr, bool citanjeVan = false) {
    bool uspeh = false;
    try {
        Transakcija t;
        uspeh = posao();
        if (uspeh)
            t.Potvrdi();
        else
            t.Odbaci();
    } catch (const ListaNeprocitana&) {
        if (citanjeVan) throw;
        uspeh = false;
    } catch (const NedostajeTipTroska& g) {
        modOpsti::PrikaziGresku(naslov, g.opis());
        return false;
    } catch (const std::exception&) {
        uspeh = false;
    }
    if (!uspeh && !(prijavljeno && *prijavljeno)) modOpsti::PrikaziGresku(naslov, poruka);
    return uspeh;
}

}  // namespace

bool JeCarina(const QString& naziv, const QString& oznaka) {
    return naziv.trimmed().toUpper() == QLatin1String("CARINA") ||
           oznaka.trimmed().toUpper() == QLatin1String("CAR");
}

Troskovi SaberiTroskove(int zurId) {
    Troskovi t;
    clsZavisniTroskovi zt;
    zt.Izlistaj(zurId);
    procitano(zt.rsLista);
    const auto dodaj = [&](bool carina, double iznos) {
        if (carina)
            t.carina = ZaokruziNaParno(t.carina + iznos, 4);
        else
            t.ostali = ZaokruziNaParno(t.ostali + iznos, 4);
    };
    for (RecordSet& l = zt.rsLista; l.IsOpen() && !l.Eof(); l.MoveNext()) {
        const int trosak = l.value(s("Zur_Id_Trosak")).toInt();
        const double iznos = DajBrojPolja(l.value(s("Zt_Iznos")));
        const double vrednost = DajBrojPolja(l.value(s("Zur_Vrednost")));
        const double porez = DajBrojPolja(l.value(s("Zur_Porez")));
        const bool svojaCarina = JeCarina(DajTekstPolja(l.value(s("Tur_NAZIV"))),
                                          DajTekstPolja(l.value(s("Tur_Oznaka"))));
        if (trosak > 0) {
            clsTroskovi tr;
            tr.Izlistaj(trosak, 0);
            procitano(tr.rsLista);
            if (tr.rsLista.RecordCount() > 0) {
                const double pravi = DajBrojPolja(l.value(s("Pravi_Trosak")));
                for (RecordSet& r = tr.rsLista; !r.Eof(); r.MoveNext()) {
                    const double ui = DajBrojPolja(r.value(s("Ut_Iznos")));
                    const double up = DajBrojPolja(r.value(s("Ut_Porez")));
                    if (std::fabs(ui) <= std::fabs(up)) continue;
                    const bool carina = JeCarina(DajTekstPolja(r.value(s("Tur_NAZIV"))),
                                                 DajTekstPolja(r.value(s("Tur_Oznaka"))));
                    if (carina || trosak != zurId) {
                        const double osnova = vrednost - porez;
                        if (osnova != 0) dodaj(carina, iznos * (ui - up) / osnova);
                    } else if (r.value(s("Tur_Id")).toInt() > 0 && pravi != 0) {
                        dodaj(false, iznos * (ui - up) / pravi);
                    }
                }
            } else if (porez < vrednost) {
                dodaj(svojaCarina, iznos);
            }
        }
        if (l.value(s("Tur_Id")).toInt() > 0) dodaj(svojaCarina, iznos);
    }
    return t;
}

std::vector<double> Rasporedi(double ukupno, const std::vector<double>& osnove) {
    return RasporediNaCent(ukupno, osnove);
}

namespace {

bool zavisni(int zurId) {
    clsZur z;
    if (zurId <= 0 || proknjizen(z, zurId, s("Ulazni ra~un"))) return false;
    const Troskovi t = SaberiTroskove(zurId);
    const double n = DajBrojPolja(
        Sql::skalar(modBaza::cnBaza(),
                    s("SELECT SUM(Sur_Kolicina * Sur_Nab_Cen * (100 - COALESCE(Sur_Rabat, 0)) / "
                      "100) FROM Su_Rac WHERE Zur_Id = :Id"),
                    {{s("Id"), zurId}}));
    MestaPolja mesta({s("Sur_Kolicina"), s("Sur_Nab_Cen"), s("Sur_Rabat"), s("Rob_Carinska_Stopa"),
                      s("Sur_Id")});
    // Each item's share of the other costs and of the customs by net value, by Sur_Id.
    std::map<int, std::pair<double, double>> udeli;
    double f = 0;
    bool odbijeno = false;
    std::exception_ptr greska;  // a failure reading the list's values: the caller's, as a read's
    // The items' customs base and rates from the list the saves use, before any save.
    const auto proveri = [&](RecordSet& l) {
        double b = 0;
        bool saStopom = false, bezStope = false;
        std::vector<int> ids;
        std::vector<double> neto, carinska;
        try {
            const std::vector<int>& m = mesta.u(l);
            for (l.MoveFirst(); !l.Eof(); l.MoveNext()) {
                const double kolicina = DajBrojPolja(l.value(m[0])),
                             nabCen = DajBrojPolja(l.value(m[1])),
                             rabat = DajBrojPolja(l.value(m[2])),
                             stopa = DajBrojPolja(l.value(m[3]));
                b += stopa * ((100 - rabat) / 100 * nabCen * kolicina) / 100;
                (stopa > 0 ? saStopom : bezStope) = true;
                ids.push_back(l.value(m[4]).toInt());
                neto.push_back(kolicina * nabCen * (100 - rabat) / 100);
                carinska.push_back(stopa * neto.back() / 100);
            }
        } catch (const std::exception&) {
            greska = std::current_exception();
            odbijeno = true;
            return PreUpisa::Odbijeno;
        }
        f = b != 0 ? t.carina / b : 0;
        if (saStopom && bezStope) {
            modOpsti::PrikaziGresku(
                kZavisni, s("Carinske stope defini{ete ili za sve robe na ra~unu ili za nijednu!"));
            odbijeno = true;
            return PreUpisa::Odbijeno;
        }
        if (l.RecordCount() == 0) return PreUpisa::Gotovo;
        if (std::fabs(n) < 1e-9) {
            modOpsti::PrikaziPoruku(
                0, 48, kZavisni, s("Neto vrednost ra~una je 0: tro{kovi se ne mogu rasporediti."));
            odbijeno = true;
            return PreUpisa::Odbijeno;
        }
        // The customs by the items' customs base where the rates are defined.
        const std::vector<double> ostali = Rasporedi(t.ostali, neto),
                                  carina = Rasporedi(t.carina, f > 0 ? carinska : neto);
        for (size_t i = 0; i < ids.size(); ++i) udeli[ids[i]] = {ostali[i], carina[i]};
        return PreUpisa::Dalje;
    };
    // Asked only where the tool rebuilds the split: an invoice with items.
    const TipoviNeodbitnih tipovi =
        z.lngBrojStavki > 0 ? z.IzaberiTipoveTroskova(zurId) : TipoviNeodbitnih{};
    bool gotovo = false;
    const bool uspeh = uTransakciji(
        kZavisni, s("Zavisni tro{kovi nisu obra~unati."),
        [&] {
            // Both passes in one save of each item: the other costs by net value, as the first
            // save stores them and they are read back, then the customs added.
            const bool upisano = zaSvakuStavku(
                zurId,
                [&](clsSur& sur, const RecordSet& red) {
                    const std::vector<int>& m = mesta.u(red);
                    const auto [ostali, carina] = udeli.at(red.value(m[4]).toInt());
                    sur.dblZavTr = ZaokruziNaParno(
                        clsSur::ZavisniTrosakZaUpis(sur.dblKolicina, ostali) + carina, 2);
                },
                2,
                [&](RecordSet& l) {
                    const PreUpisa p = proveri(l);
                    gotovo = p == PreUpisa::Gotovo;
                    return p;
                });
            if (!upisano || gotovo) return upisano;
            // The split follows the items once, not after every item.
            return clsZur().IzracunajTroskove(zurId, tipovi);
        },
        &odbijeno, true);
    if (greska) std::rethrow_exception(greska);
    return uspeh;
}

// A failure while reading, before anything is written: reported, nothing changed.
bool prijavljeno(const char* clan, const std::function<bool()>& f) {
    try {
        return f();
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, s("F_Ur_Lista"), QLatin1String(clan));
        return false;
    }
}

}  // namespace

bool IzracunajZavisneTroskove(int zurId) {
    return prijavljeno("Izracunavanje zavisnih troskova", [&] { return zavisni(zurId); });
}

bool PostaviRabate(int zurId, const std::function<double(double)>& rabat) {
    return prijavljeno("Rabat", [&] {
        clsZur z;
        if (!z.PostaviSvojstva(zurId)) return false;
        const TipoviNeodbitnih tipovi = z.IzaberiTipoveTroskova(zurId);
        return uTransakciji(s("Ra~un"), s("Rabat nije promenjen."), [&] {
            const bool izmenjeno = zaSvakuStavku(
                zurId, [&](clsSur& sur, const RecordSet&) { sur.dblRabat = rabat(sur.dblRabat); });
            if (!izmenjeno) return false;
            // The split follows the items once, not after every item.
            return clsZur().IzracunajTroskove(zurId, tipovi);
        });
    });
}

bool ZbirniRabat(int zurId, double iznosDin) {
    clsZur z;
    if (!prijavljeno("Zbirni rabat", [&] { return z.PostaviSvojstva(zurId); })) return false;
    if (std::fabs(z.dblVrednost) < 0.005) {
        modOpsti::PrikaziPoruku(0, 48, s("Ra~un"),
                                s("Vrednost ra~una je 0: rabat se ne mo`e rasporediti."));
        return false;
    }
    const double p = ZaokruziNaParno(100 * iznosDin / z.dblVrednost, 6);
    return PostaviRabate(zurId, [p](double) { return p; });
}

bool PromeniRabat(int zurId, double razlika) {
    return PostaviRabate(zurId, [razlika](double r) { return r + razlika; });
}

bool FormirajTroskove(const std::vector<int>& zurIds) {
    if (zurIds.empty()) return false;
    clsZur z;
    for (int id : zurIds) z.IzracunajTroskove(id);
    return true;
}

}  // namespace zorel::ObracunUR
