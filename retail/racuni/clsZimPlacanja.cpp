/*
 * Reads a retail invoice's payment rows and the margin lists through stored procedures, and writes
 * payment amounts back. The lists share rsLista, so each call replaces what the previous one left
 * there. Failures surface in different ways: a listing falls back to a set without rows, Izmeni
 * returns false, and IzmeniPoNacinu throws. The printed payment text is built on a fresh listing,
 * which it then filters.
 */
#include "retail/racuni/clsZimPlacanja.h"

#include "core/Parametri.h"
#include "core/PoziviClana.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Formatiranje.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Zaokruzi.h"

namespace zorel {
namespace {

const QString kIzvorZrp = QStringLiteral("BUS.Zim_Rac_Placanja");

using parametri::ceo;
using parametri::datum;
using parametri::logicki;

// Serves both as the initial rsLista and as the replacement after a failed read, so a loop up to
// Eof simply does nothing.
RecordSet bezRedova() { return RecordSet::napravi({}); }

// The method's text on a receipt by its id; nothing for another id.
QString tekstNacina(int nplId) {
    switch (nplId) {
        case 1:
            return s("Virmanski");
        case 2:
            return s("^ekovima");
        case 3:
            return s("Platnom karticom");
        case 4:
            return s("Gotovinski");
        default:
            return {};
    }
}

}  // namespace

clsZimPlacanja::clsZimPlacanja() : rsLista(bezRedova()) {}

clsZimPlacanja::~clsZimPlacanja() { modStandardneFunkcije::ZatvoriRs(rsLista); }

// Common path of the listings: `clan` is the name of the public method, passed on with the source
// so that an error is recorded under the caller and not under this helper.
void clsZimPlacanja::izlistaj(const char* clan, const QString& procedura,
                              const ListaParametara& lista) {
    modOpsti::CitajTiho(kIzvorZrp, clan, rsLista, bezRedova,
                        [&] { return dba_.RunSPReturnRS(procedura, lista); });
}

void clsZimPlacanja::Izlistaj(int zimId) {
    izlistaj("Izlistaj", s("s_Zim_Rac_Placanja_Lista"), {ceo("@ZimId", zimId)});
}

// Both days count in full whatever their time of day: the procedure starts at midnight of `od` and
// stops before midnight after `do_`, so 1 to 31 March ends just before 1 April.
void clsZimPlacanja::IzlistajZaradu(const QDateTime& od, const QDateTime& do_) {
    izlistaj("IzlistajZaradu", s("s_Zarada_Lista"),
             {ceo("@KomId", sesija().lngKomId), datum("@Od", od), datum("@Do", do_)});
}

void clsZimPlacanja::IzlistajAnalitikuZarade(const QDateTime& od, const QDateTime& do_, int zlgId,
                                             bool lager, bool prodaja, int flIdProdavac,
                                             bool poKupcima, bool ino) {
    if (zlgId == 0) {
        izlistaj("IzlistajAnalitikuZarade", s("s_Zarada_Lista_Analitika_Usluge_Maloprodaja"),
                 {ceo("@KomId", sesija().lngKomId), datum("@Od", od), datum("@Do", do_)});
        return;
    }
    // A seller id of 0 or less does not narrow the sales, and with both `lager` and `prodaja`
    // false the list has no rows.
    izlistaj("IzlistajAnalitikuZarade", s("s_Zarada_Lista_Analitika"),
             {ceo("@KomId", sesija().lngKomId), datum("@Od", od), datum("@Do", do_),
              ceo("@ZlgId", zlgId), logicki("@Lager", lager), logicki("@Prodaja", prodaja),
              ceo("@FlIdProdavac", flIdProdavac), logicki("@PoKupcima", poKupcima),
              logicki("@Ino", ino)});
}

// The procedure rounds the amount to two decimals, half to even, so callers need not round first.
bool clsZimPlacanja::Izmeni(int zrpId, double iznos) {
    return modOpsti::Prijavljeno(kIzvorZrp, "Izmeni", false, [&] {
        return dba_.RunSP(s("s_Zim_Rac_Placanja_Izmeni"),
                          {ceo("@ZrpId", zrpId), parametri::broj("@Iznos", iznos)});
    });
}

// MIN picks one row when a method occurs twice on the invoice: of ids 7 and 9 only 7 changes.
// Without a matching row the subquery is NULL, which equals no id, so nothing is updated.
void clsZimPlacanja::IzmeniPoNacinu(int zimId, int nplId, double iznos) {
    if (!Sql::izmeniJedanRed(
            modBaza::cnBaza(),
            s("UPDATE Zim_Rac_Placanja SET Zrp_Iznos = :Iznos WHERE Zrp_Id = "
              "(SELECT MIN(p.Zrp_Id) FROM Zim_Rac_Placanja p WHERE p.Zim_Id = "
              ":ZimId AND p.Npl_Id = :NplId)"),
            {{s("Iznos"), ZaokruziNaParno(iznos, 2)}, {s("ZimId"), zimId}, {s("NplId"), nplId}},
            kIzvorZrp, s("IzmeniPoNacinu")))
        throw Greska(kIzvorZrp, s("IzmeniPoNacinu"));
}

QString clsZimPlacanja::DajNacinePlacanjaKaoTekst(int zimId) {
    Izlistaj(zimId);
    // The filter must precede the count: `n` then covers only methods with an amount, and a single
    // one is printed without its figure. Cash 500 and card 0 give just "Gotovinski"; cash 300 and
    // card 200 give both names with amounts. The filter is not lifted here, and rsLista is left at
    // its end.
    rsLista.setFilter(s("Zrp_Iznos <> 0"));
    const int n = rsLista.RecordCount();
    const QString pocetak = s("Na~in pla}anja: ");
    QString tekst = pocetak;
    for (rsLista.MoveFirst(); !rsLista.Eof(); rsLista.MoveNext()) {
        const double iznos = modStandardneFunkcije::DajBrojPolja(rsLista.value(s("Zrp_Iznos")));
        if (iznos == 0) continue;
        // Text longer than the prefix means an entry is already there, so the comma goes only
        // between entries.
        if (tekst.size() > pocetak.size()) tekst += s(", ");
        tekst += tekstNacina(int(modStandardneFunkcije::DajBrojPolja(rsLista.value(s("Npl_Id")))));
        if (n > 1) tekst += s(" : ") + formatiranje::Formatiraj(iznos, s("##,##0.00"));
    }
    return tekst;
}

}  // namespace zorel
