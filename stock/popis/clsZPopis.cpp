#include "stock/popis/clsZPopis.h"

#include "core/Parametri.h"
#include "core/Sat.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "core/prijava/clsKorisnik_BUS.h"
#include "data/Sesija.h"
#include "data/Transakcija.h"
#include "masterdata/klasifikacija/Clanovi.h"
#include "stock/dnevnik/DokumentLagera.h"
#include "stock/popis/Popis.h"

namespace zorel {
namespace {
using klasifikacija::ceo;

const QString kNaslovZPopis = QStringLiteral("Popis");

void aktivnostZPopis(int vrsta, int id) {
    if (id > 0)
        clsKorisnik_BUS().DodajKorisnickuAktivnost(QStringLiteral("Zag_Popis"), vrsta,
                                                   sesija().lngKorId, id, QString());
}

}  // namespace

ZaglavljePopisa clsZPopis::zapis() const {
    ZaglavljePopisa z;
    z.id = lngZpopId;
    z.zlgId = lngZlgId;
    z.magId = lngMagId;
    z.redBr = lngRbr;
    z.datum = datDatum;
    return z;
}

bool clsZPopis::PostaviInicSvojstva() {
    try {
        lngZlgId = lngMagId = -1;
        lngRbr = modStandardneFunkcije::DajSledeciBroj(QStringLiteral("Zag_Popis"),
                                                       QStringLiteral("Zpop_Red_Br"));
        datDatum = QDateTime(QDate(Sat::danas().year(), 1, 1), QTime(0, 0));
        ZlgNaziv.clear();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool clsZPopis::PostaviSvojstva(int id) {
    try {
        RecordSet rs =
            DokumentLagera::skup(QStringLiteral("s_Zag_Popis_Vidi"), {ceo("@ZpopId", id)});
        if (!klasifikacija::imaRedova(rs)) return false;
        const ZaglavljePopisa z = zapis::izReda(rs, kZaglavljePopisa);
        lngZpopId = z.id;
        lngZlgId = z.zlgId;
        lngMagId = z.magId;
        lngRbr = z.redBr;
        datDatum = z.datum;
        ZlgNaziv = z.zlgNaziv.trimmed();
        MagNaziv = z.magNaziv.trimmed();
        blnProdCen = z.prodCen;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

int clsZPopis::NapuniListu() {
    try {
        rsLista = DokumentLagera::skup(QStringLiteral("s_Zag_Popis_Lista"), {parametri::firma()});
    } catch (const std::exception&) {
        modOpsti::PrikaziGresku(kNaslovZPopis, QStringLiteral("Gre{ka pri osve`avanju."));
    }
    return 0;
}

bool clsZPopis::ProveriPodatke() {
    if (!datDatum.isValid() || datDatum.date() <= modStandardneFunkcije::NultiDan()) {
        modOpsti::PrikaziGresku(kNaslovZPopis, QStringLiteral("Datum je obavezan za unos!"));
        return false;
    }
    return true;
}

int clsZPopis::Dodaj() {
    if (!ProveriPodatke()) return 0;
    try {
        const int id = dba_.RunSPReturnInt(QStringLiteral("s_Zag_Popis_Dodaj"),
                                           dokument::parametri(zapis(), kZaglavljePopisa, true)
                                               << parametri::firma());
        aktivnostZPopis(1, id);
        return id;
    } catch (const std::exception&) {
        return -1;
    }
}

int clsZPopis::Izmeni(int id) {
    if (!ProveriPodatke()) return 0;
    try {
        ZaglavljePopisa z = zapis();
        z.id = id;
        dba_.RunSPReturnInt(QStringLiteral("s_Zag_Popis_Izmeni"),
                            dokument::parametriIzmene(z, kZaglavljePopisa, ceo("@ZpopId", id)));
        aktivnostZPopis(2, id);
        return id;
    } catch (const std::exception&) {
        return -1;
    }
}

bool clsZPopis::Brisi(int id) {
    try {
        Transakcija t;
        if (dba_.RunSPReturnInt(QStringLiteral("s_Zag_Popis_Brisi"), {ceo("@ZpopId", id)}) < 1)
            return false;
        t.Potvrdi();
    } catch (const std::exception&) {
        return false;
    }
    aktivnostZPopis(3, id);
    return true;
}

}  // namespace zorel
