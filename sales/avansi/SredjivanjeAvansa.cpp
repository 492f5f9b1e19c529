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

namespace zorel::avansi {
namespace {

using modStandardneFunkcije::DajBrojPolja;

QSqlDatabase baza() { return modBaza::cnBaza(); }

QString ime(const char* k) { return QLatin1String(k); }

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

void popravi(const VezeAvansa& v, int vezaId, int racunId, int avansId, double iznosVeze) {
    const StranaVeze racun = v.citajRacun(racunId);
    const StranaVeze avans = v.citajAvans(avansId);
    const RecordSet& g = racun.grupe;
    const RecordSet& ga = avans.grupe;
    const double iznos = ZaokruziNaParno(iznosVeze, 0);
    const double vrednostRacuna = ZaokruziNaParno(racun.vrednost, 0);
    const double vrednostAvansa = ZaokruziNaParno(avans.vrednost, 0);

    Ishod i;
    // A: the link closes the whole invoice.
    if (vrednostRacuna == iznos) {
        if (brojGrupa(g) > 0)
            poGrupama(i, g, 1);
        else if (racun.porId > 0)
            i.porId = racun.porId;
        else if (v.stopaBezGrupa)
            i.porId = v.stopaBezGrupa(racun);
    }
    // B: the whole advance; its rate stays when A gave one too.
    if (!i.razbij && vrednostAvansa == iznos) {
        if (brojGrupa(ga) > 0)
            poGrupama(i, ga, 1);
        else if (v.stopaAvansaUvek || avans.porId > 0)
            i.porId = avans.porId;
    }
    // C: part of both; the invoice's groups in the link's share of the invoice.
    if (!i.razbij && iznos < vrednostRacuna && iznos < vrednostAvansa) {
        if (brojGrupa(g) == 0)
            i.porId = racun.porId;
        else if (brojGrupa(g) == 1)
            i.porId = prvaStopa(g);
        else if (racun.vrednost != 0)
            poGrupama(i, g, iznosVeze / racun.vrednost);
    }

    const QString tabela = ime(v.tabela), kljuc = ime(v.kljuc);
    Transakcija t;
    if (i.razbij) {
        RecordSet r = i.grupe;
        for (r.MoveFirst(); !r.Eof(); r.MoveNext())
            Sql::izvrsi(
                baza(),
                s("INSERT INTO ") + tabela + u'(' + ime(v.racun) + u',' + ime(v.avans) +
                    s(", Por_Id, ") + ime(v.iznos) + s(") VALUES (:Racun, :Avans, :Por, :Iznos)"),
                {{s("Racun"), racunId},
                 {s("Avans"), avansId},
                 {s("Por"), idIliNull(r.value(s("Por_Id")).toInt())},
                 {s("Iznos"), ZaokruziNaParno(DajBrojPolja(r.value(s("Iznos"))) * i.faktor, 2)}});
        Sql::izvrsi(baza(), s("DELETE FROM ") + tabela + s(" WHERE ") + kljuc + s(" = :Id"),
                    {{s("Id"), vezaId}});
    } else if (i.porId) {
        Sql::izvrsi(baza(),
                    s("UPDATE ") + tabela + s(" SET Por_Id = :Por WHERE ") + kljuc + s(" = :Id"),
                    {{s("Por"), idIliNull(*i.porId)}, {s("Id"), vezaId}});
    }
    t.Potvrdi();
}

}  // namespace

void SrediVeze(const VezeAvansa& v) {
    RecordSet veze;
    try {
        veze = Sql::upit(
            baza(), s("SELECT ") + ime(v.kljuc) + u',' + ime(v.racun) + u',' + ime(v.avans) + u',' +
                        ime(v.iznos) + s(" FROM ") + ime(v.tabela) +
                        s(" WHERE Por_Id IS NULL OR Por_Id = 0 ORDER BY ") + ime(v.kljuc));
    } catch (const std::exception&) {
        return;
    }
    for (; !veze.Eof(); veze.MoveNext()) {
        try {
            popravi(v, veze.value(ime(v.kljuc)).toInt(), veze.value(ime(v.racun)).toInt(),
                    veze.value(ime(v.avans)).toInt(), DajBrojPolja(veze.value(ime(v.iznos))));
        } catch (const std::exception&) {
            // The repair runs to its end; this link stays as it was.
        }
    }
}

void SrediAvanseIzlaznih() {
    VezeAvansa v{"Zir_Avansi", "Zira_Id", "Zir_Id", "Zia_Id", "Zira_Iznos"};
    v.citajRacun = [](int zirId) {
        clsZirKnjiga racun;
        racun.PostaviSvojstva(zirId);
        clsPrihodi prihodi;
        prihodi.IzlistajGrupnoPoPorezima(zirId);
        return StranaVeze{racun.dblVrednost, racun.dblPorez, racun.lngPorId, prihodi.rsLista};
    };
    v.citajAvans = [](int ziaId) {
        clsZirAvansi avans;
        avans.PostaviSvojstva(ziaId);
        clsAvansniPrihodi prihodi;
        prihodi.IzlistajGrupnoPoPorezima(ziaId);
        return StranaVeze{avans.dblVrednost, 0, avans.lngPorId, prihodi.rsLista};
    };
    // The percentage of the tax in the value without it, when it is one of the known rates.
    v.stopaBezGrupa = [](const StranaVeze& racun) -> std::optional<int> {
        const double osnovica = racun.vrednost - racun.porez;
        if (osnovica == 0) return std::nullopt;
        const double procenat = ZaokruziNaParno(100 * racun.porez / osnovica, 0);
        clsPorez porez;
        if (porez.PostaviSvojstvaPoStopi(procenat) && porez.lngPorId > 0) return porez.lngPorId;
        return std::nullopt;
    };
    v.stopaAvansaUvek = true;
    SrediVeze(v);
}

}  // namespace zorel::avansi
