#include "sales/avansi/SredjivanjeAvansa.h"

#include "core/Zaokruzi.h"
#include "core/modBaza.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "masterdata/klasifikacija/clsPorez.h"
#include "sales/avansi/Zajednicko.h"
#include "sales/avansi/clsAvansniPrihodi.h"
#include "sales/avansi/clsZirAvansi.h"
#include "sales/knjiga/clsPrihodi.h"
#include "sales/knjiga/clsZirKnjiga.h"

#include <exception>
#include <optional>

namespace zorel::avansi {
namespace {

using modStandardneFunkcije::DajBrojPolja;

QSqlDatabase baza() { return modBaza::cnBaza(); }

// What the repair does to one link: nothing, give it a rate, or replace it by rows per group.
struct Ishod {
    std::optional<int> porId;  // the rate it takes (0 or less: none)
    bool razbij = false;
    RecordSet grupe;
    double faktor = 1;  // the groups' amounts scaled by it
};

int brojGrupa(const RecordSet& g) { return g.IsOpen() ? g.RecordCount() : 0; }

int prvaStopa(RecordSet g) {
    g.MoveFirst();
    return g.value(s("Por_Id")).toInt();
}

// One group: its rate; several: split into them.
void poGrupama(Ishod& i, const RecordSet& g, double faktor) {
    if (brojGrupa(g) == 1) {
        i.porId = prvaStopa(g);
    } else if (brojGrupa(g) > 1) {
        i.razbij = true;
        i.grupe = g;
        i.faktor = faktor;
    }
}

void popravi(int ziraId, int zirId, int ziaId, double iznosVeze) {
    clsZirKnjiga racun;
    clsZirAvansi avans;
    racun.PostaviSvojstva(zirId);
    avans.PostaviSvojstva(ziaId);
    clsPrihodi prihodi;
    prihodi.IzlistajGrupnoPoPorezima(zirId);
    clsAvansniPrihodi avansni;
    avansni.IzlistajGrupnoPoPorezima(ziaId);
    const RecordSet& g = prihodi.rsLista;
    const RecordSet& ga = avansni.rsLista;
    const double iznos = ZaokruziNaParno(iznosVeze, 0);
    const double vrednostRacuna = ZaokruziNaParno(racun.dblVrednost, 0);
    const double vrednostAvansa = ZaokruziNaParno(avans.dblVrednost, 0);

    Ishod i;
    // A: the link closes the whole invoice.
    if (vrednostRacuna == iznos) {
        if (brojGrupa(g) > 0) {
            poGrupama(i, g, 1);
        } else if (racun.lngPorId > 0) {
            i.porId = racun.lngPorId;
        } else if (const double osnovica = racun.dblVrednost - racun.dblPorez; osnovica != 0) {
            const double procenat = ZaokruziNaParno(100 * racun.dblPorez / osnovica, 0);
            clsPorez porez;
            if (porez.PostaviSvojstvaPoStopi(procenat) && porez.lngPorId > 0)
                i.porId = porez.lngPorId;
        }
    }
    // B: the whole advance; its rate stays when A gave one too.
    if (!i.razbij && vrednostAvansa == iznos) {
        if (brojGrupa(ga) > 0)
            poGrupama(i, ga, 1);
        else
            i.porId = avans.lngPorId;
    }
    // C: part of both; the invoice's groups in the link's share of the invoice.
    if (!i.razbij && iznos < vrednostRacuna && iznos < vrednostAvansa) {
        if (brojGrupa(g) == 0)
            i.porId = racun.lngPorId;
        else if (brojGrupa(g) == 1)
            i.porId = prvaStopa(g);
        else if (racun.dblVrednost != 0)
            poGrupama(i, g, iznosVeze / racun.dblVrednost);
    }

    Transakcija t;
    if (i.razbij) {
        RecordSet r = i.grupe;
        for (r.MoveFirst(); !r.Eof(); r.MoveNext())
            Sql::izvrsi(
                baza(),
                s("INSERT INTO Zir_Avansi (Zir_Id, Zia_Id, Por_Id, Zira_Iznos) "
                  "VALUES (:Zir, :Zia, :Por, :Iznos)"),
                {{s("Zir"), zirId},
                 {s("Zia"), ziaId},
                 {s("Por"), idIliNull(r.value(s("Por_Id")).toInt())},
                 {s("Iznos"), ZaokruziNaParno(DajBrojPolja(r.value(s("Iznos"))) * i.faktor, 2)}});
        Sql::izvrsi(baza(), s("DELETE FROM Zir_Avansi WHERE Zira_Id = :Id"), {{s("Id"), ziraId}});
    } else if (i.porId) {
        Sql::izvrsi(baza(), s("UPDATE Zir_Avansi SET Por_Id = :Por WHERE Zira_Id = :Id"),
                    {{s("Por"), idIliNull(*i.porId)}, {s("Id"), ziraId}});
    }
    t.Potvrdi();
}

}  // namespace

void SrediAvanseIzlaznih() {
    RecordSet veze;
    try {
        veze = Sql::upit(baza(), s("SELECT Zira_Id, Zir_Id, Zia_Id, Zira_Iznos FROM Zir_Avansi "
                                   "WHERE Por_Id IS NULL OR Por_Id = 0 ORDER BY Zira_Id"));
    } catch (const std::exception&) {
        return;
    }
    for (; !veze.Eof(); veze.MoveNext()) {
        try {
            popravi(veze.value(s("Zira_Id")).toInt(), veze.value(s("Zir_Id")).toInt(),
                    veze.value(s("Zia_Id")).toInt(), DajBrojPolja(veze.value(s("Zira_Iznos"))));
        } catch (const std::exception&) {
            // The repair runs to its end; this link stays as it was.
        }
    }
}

}  // namespace zorel::avansi
