// The file article of an incoming invoice, a goods receipt or a supplier return here.
#include "exchange/clsUvoz.h"

#include "exchange/UvozPomocnici.h"

#include "core/modStandardneFunkcije.h"
#include "data/Greska.h"
#include "masterdata/artikli/clsRoba.h"

#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include "data/Tekst.h"

namespace zorel {
namespace msf = modStandardneFunkcije;
using namespace uvoz;

// The article is looked up by its exact code in robaOvde: a hit gives back the local id, changed
// first if its group differs, and a miss creates the article. The last field returned is true just
// for one created here. proizvodjac is called on the creating path alone, so an article already
// present causes no producer lookup.
clsUvoz::RobaUvoza clsUvoz::robaPoSifri(const RecordSet& r, int grp, bool sNazivom,
                                        const std::function<int()>& proizvodjac) {
    const QString sifra = tekst(r, "Rob_Sifra");
    if (RobaOvde* ovde = robaOvde(sifra)) {
        // One of another group takes that group and the file's barcode (and name).
        if (std::max(ovde->grp, 0) != grp) {
            // Loaded before the change, so the fields not set below go to Izmeni as they were
            // stored.
            clsRoba artikal;
            if (!artikal.PostaviSvojstva(ovde->id))
                throw Greska(kIzvorUvoz,
                             s("Artikal stavke ") + QString::number(red_) + s(" nije na|en."));
            artikal.lngGrupId = grp;
            artikal.strBarKod = tekst(r, "Rob_Bar_Kod");
            if (sNazivom) artikal.strNaziv = tekst(r, "Rob_NAZIV");
            dodatoKlasom(artikal.Izmeni(ovde->id), red_, s("Artikal ") + sifra);
            // The entry behind the pointer follows the change. With local group 5 and file group
            // 8, the first item changes the article and sets 8 here; a second item with that code
            // finds 8 equal to 8 and skips the update.
            ovde->por = artikal.lngPorId;
            ovde->grp = grp;
        }
        return {ovde->id, ovde->por, false};
    }
    const auto id = [&](const char* kolona) { return int(msf::DajBrojPolja(polje(r, kolona))); };
    clsRoba artikal;
    artikal.PostaviInicijalneVrednosti(false);
    artikal.lngTrId = id("Tr_Id");
    artikal.lngGrupId = grp;
    artikal.lngJmId = id("Jm_Id");
    artikal.lngPorId = id("Por_Id");
    // Tested first because calling an empty std::function throws; a caller that passes {} gets 0.
    artikal.lngPlId = proizvodjac ? proizvodjac() : 0;
    artikal.strBarKod = tekst(r, "Rob_Bar_Kod");
    artikal.strSifra = sifra;
    artikal.strNaziv = tekst(r, "Rob_NAZIV");
    artikal.strSifraDob = tekst(r, "Rob_Sifra_Dob");
    artikal.strStaraSifra = tekst(r, "Rob_Stara_Sifra");
    artikal.blnImaPorez = msf::DajLogickoPolja(polje(r, "Rob_Ima_Porez"));
    artikal.blnAktivna = true;
    // One the class refuses stops the import.
    const int robId = dodatoKlasom(artikal.Dodaj(), red_, s("Artikal ") + sifra);
    // Recorded under its code, so a later item with the same code reuses this article.
    robeOvde_.insert(sifra, {robId, grp, artikal.lngPorId, artikal.blnImaPorez});
    return {robId, artikal.lngPorId, true};
}

// With poNazivu_ off every call queries the table; with it on, the table is read once into
// licaPoNazivu_ and later calls use the map. A name missing from the map gives 0.
int clsUvoz::liceSaNazivom(const QString& naziv) {
    if (!poNazivu_)
        return nadji(s("SELECT MIN(Pl_Id) FROM Pravna_Lica WHERE Pl_Naziv = :n"),
                     {{s("n"), naziv}});
    if (!ucitanaLica_) {
        licaPoNazivu_.clear();
        QSqlQuery q(baza());
        q.setForwardOnly(true);
        if (!q.exec(s("SELECT Pl_Naziv, Pl_Id FROM Pravna_Lica ORDER BY Pl_Id")))
            throw Greska(kIzvorUvoz, q.lastError().text());
        // Rows come in id order and the first of each name is kept: a name held by ids 4 and 9
        // maps to 4, as MIN gives in the query above.
        while (q.next())
            if (!licaPoNazivu_.contains(q.value(0).toString()))
                licaPoNazivu_.insert(q.value(0).toString(), q.value(1).toInt());
        ucitanaLica_ = true;
    }
    return licaPoNazivu_.value(naziv);
}

// Resolves by name what the article refers to, and drops the returned ids. A book row has the same
// id as its article, so one number finds both; an article without one has just its producer
// resolved.
void clsUvoz::sifarniciPrenosa(int robIdUFajlu) {
    const RecordSet r = redAkoIma("Roba", "Rob_Id", robIdUFajlu);
    if (!ima(r)) return;  // the article's own step says so
    const RecordSet b = redAkoIma("Knjige", "Knj_Id", robIdUFajlu);
    if (ima(b)) {
        poNazivu("Jezici", "Jz_Id", "Jz_Naziv", polje(b, "Jz_Id").toInt());
        poNazivu("Oprema", "Opr_Id", "Opr_NAZIV", polje(b, "Opr_Id").toInt());
        poNazivu("Knjizevna_Pisma", "Kpis_Id", "Kpis_NAZIV", polje(b, "Kpis_Id").toInt());
        partner(polje(b, "Pl_Id_Izdavac").toInt());
    }
    partner(polje(r, "Pl_Id_Proizvodjac").toInt());
}

}  // namespace zorel
