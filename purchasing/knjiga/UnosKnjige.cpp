/*
 * Sums the cost rows of an invoice entry, stores the sums in the entry and tells whether the
 * numbers given to an entry are already taken. SaberiTroskove reads the rows and their groups by
 * cost type and hands both to SaberiRedove; SnimiZbirTroskova then carries such a result into the
 * entry through clsZurKnjiga. The duplicate checks bring their own condition and date column and
 * leave firm, year and the exclusion of the entry itself to postojiUnos. Nothing is kept here
 * between calls, and the firm comes from the session.
 */
#include "purchasing/knjiga/UnosKnjige.h"

#include "core/Sat.h"
#include "core/Zaokruzi.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/modFont.h"
#include "masterdata/kontakti/clsTekuciRacun.h"
#include "purchasing/knjiga/clsZurKnjiga.h"
#include "purchasing/ulazne/clsTroskovi.h"

#include <map>
#include <set>
#include "data/Tekst.h"

namespace zorel::unosKnjige {
namespace {

using namespace modStandardneFunkcije;

int idPolja(const RecordSet& rs, const char* k) {
    return int(DajBrojPolja(rs.value(QLatin1String(k))));
}

// The year is a half-open range: 2024 runs from 1 January 2024 up to, but not including, 1 January
// 2025, so an entry late on 31 December still counts. `uslov` and `datum` become part of the SQL
// text and must therefore be literals from the code; values go through `v`.
bool postojiUnos(const QString& uslov, Sql::Vezivanja v, int zurId, int godina, const char* datum) {
    v.push_back({s("Kom"), sesija().lngKomId});
    v.push_back({s("Id"), zurId});
    v.push_back({s("Od"), QDate(godina, 1, 1).startOfDay()});
    v.push_back({s("Do"), QDate(godina + 1, 1, 1).startOfDay()});
    const QString d = QLatin1String(datum);
    return Sql::skalar(modBaza::cnBaza(),
                       s("SELECT COUNT(*) FROM Zu_Rac WHERE Kom_Id = :Kom AND Zur_Id <> :Id AND ") +
                           uslov + s(" AND ") + d + s(" >= :Od AND ") + d + s(" < :Do"),
                       v)
               .toInt() > 0;
}

}  // namespace

ZbirTroskova SaberiRedove(RecordSet r, RecordSet grupe, const char* iznos, const char* porez) {
    ZbirTroskova z;
    if (!r.IsOpen() || r.RecordCount() == 0) return z;
    z.imaRedova = true;
    std::map<int, double> stope;  // by rate id, as the grouped list orders them
    bool prvi = true;
    for (r.MoveFirst(); !r.Eof(); r.MoveNext()) {
        z.vrednost += DajBrojPolja(r.value(QLatin1String(iznos)));
        z.porez += DajBrojPolja(r.value(QLatin1String(porez)));
        const int por = idPolja(r, "Por_Id");
        if (idPolja(r, "Tr_Id") > 0) z.imaRobu = true;
        // A missing rate is compared like a rate of its own: rows with Por_Id 3, 3 and 0 set
        // razneStope, so porId() gives 0 although imaStopu is true.
        if (prvi)
            z.porIdPrvog = por;
        else if (por != z.porIdPrvog)
            z.razneStope = true;
        prvi = false;
        if (por > 0) {
            z.imaStopu = true;
            stope[por] = DajBrojPolja(r.value(s("Por_Stopa")));
        }
    }
    QStringList tekstStopa;
    // A rate id used by several rows appears once, in the order of the ids. A rate of 0 percent
    // stays out of the text, yet it has already set imaStopu.
    for (const auto& [por, stopa] : stope)
        if (stopa != 0) tekstStopa << QString::number(stopa);
    z.stope = tekstStopa.join(u',');
    QStringList oznake;
    if (grupe.IsOpen())
        for (grupe.MoveFirst(); !grupe.Eof(); grupe.MoveNext()) {
            ++z.grupaTipova;
            if (idPolja(grupe, "Tur_Id") <= 0) z.jedinaGrupaBezTipa = true;
            const QString o = DajTekstPolja(grupe.value(s("Tur_Oznaka"))).trimmed();
            if (!o.isEmpty()) oznake << o;
        }
    // The loop raises the flag for a group without a type among several as well; it holds only
    // when that group is the only one.
    z.jedinaGrupaBezTipa = z.jedinaGrupaBezTipa && z.grupaTipova == 1;
    z.oznake = oznake.join(u',');
    return z;
}

ZbirTroskova SaberiTroskove(int zurId) {
    clsTroskovi t;
    t.Izlistaj(zurId, 0);
    if (!t.rsLista.IsOpen() || t.rsLista.RecordCount() == 0) return {};
    t.IzlistajGrupnoPoTipovima(zurId);
    return SaberiRedove(t.rsLista, t.rsListaPoTipovima, "Ut_Iznos", "Ut_Porez");
}

int SnimiZbirTroskova(int zurId, const ZbirTroskova& z) {
    clsZurKnjiga k;
    // The entry is loaded first so that the properties not set below reach Izmeni with their
    // loaded values.
    if (!k.PostaviSvojstva(zurId)) return -1;
    k.blnPDV = z.imaStopu;
    k.lngPorId = z.porId();
    // Otherwise the entry keeps the cost type it was loaded with, as with a single typed group and
    // no goods row.
    if (z.bezTipa()) k.lngTurId = 0;
    k.dblVrednost = z.vrednost;
    k.dblPorez = z.porez;
    return k.Izmeni(zurId);
}

QString TekuciRacunDobavljaca(int plId) {
    if (plId <= 0) return {};
    clsTekuciRacun tr;
    tr.Izlistaj(plId, 0);
    RecordSet& l = tr.rsLista;
    if (!l.IsOpen() || l.RecordCount() == 0) return {};
    l.MoveFirst();
    return s("TR:") + DajTekstPolja(l.value(s("Tr_Broj"))) + u':' +
           modFont::UnicodeUWin(DajTekstPolja(l.value(s("Banka"))));
}

// The value already includes the tax, hence the division by 100 + stopa: 120 at 20 percent gives
// 120 * 20 / 120 = 20, and 100 gives 16.67.
double PorezUVrednosti(double vrednost, double stopa) {
    return ZaokruziNaParno(vrednost * stopa / (100 + stopa), 2);
}

bool SnimitiSaZauzetimRednim(const QString& naslov, int& redBr,
                             const std::function<int()>& sledeci) {
    modOpsti::PrikaziGresku(naslov, s("Redni broj ve} postoji !"));
    const int odg = modOpsti::PrikaziPoruku(
        5, 3, naslov, s("Ho}ete li da program izgeneri{e slede}i redni broj?"));
    // Only this answer changes redBr, and the result is still false, so the caller holds the new
    // number but has not been told to save.
    if (odg == modOpsti::IzlazDa) redBr = sledeci();
    return odg == modOpsti::IzlazNe;
}

bool RedniBrojZauzet(int zurId, int redBr, bool inostrani, int godina) {
    return postojiUnos(s("Zur_Red_Br = :Rbr AND Zur_Ino = :Ino"),
                       {{s("Rbr"), redBr}, {s("Ino"), inostrani ? -1 : 0}}, zurId, godina,
                       "Zur_Datum_Knjizenja");
}

int SledeciRedniBroj(int zurId, bool inostrani) {
    // The year is today's, not one taken from the entry, and Zur_Ino keeps the domestic (0) and
    // foreign (-1) series apart.
    std::vector<Uslov> u{{s("Zur_Datum_Knjizenja"), Sat::danas().year(), true},
                         {s("Zur_Ino"), inostrani ? -1 : 0}};
    // An entry not yet stored has no id to leave out.
    if (zurId > 0) u.push_back({s("Zur_Id"), zurId, false, true});
    return DajSledeciBroj(s("Zu_Rac"), s("Zur_Red_Br"), u, true);
}

bool PostojiDelovodniBroj(int zurId, int redBr, const QString& delovodni, int godina) {
    return postojiUnos(s("Zur_Red_Br = :Rbr AND Zur_Delovodni_Broj = :Del"),
                       {{s("Rbr"), redBr}, {s("Del"), delovodni}}, zurId, godina, "Zur_Datum");
}

bool PostojiBrojDobavljaca(int zurId, int plId, int flId, const QString& brDok, int godina) {
    // A positive plId decides alone; flId is then ignored.
    return plId > 0 ? postojiUnos(s("Pl_Id = :Dob AND Zur_Br_Dok = :Br"),
                                  {{s("Dob"), plId}, {s("Br"), brDok}}, zurId, godina, "Zur_Datum")
                    : postojiUnos(s("Fl_Id = :Dob AND Zur_Br_Dok = :Br"),
                                  {{s("Dob"), flId}, {s("Br"), brDok}}, zurId, godina, "Zur_Datum");
}

}  // namespace zorel::unosKnjige
