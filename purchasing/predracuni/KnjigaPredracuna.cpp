/*
 * Turns the view settings into the book's rows and into the description lines of its print. Lista
 * and Red both build a condition and pass it to knjiga, which has clsUlazniPredracun run the query
 * and copies each row into a fresh set with the difference worked out. Since both take that one
 * path, a row read again by itself has the same columns and the same arithmetic as in the list.
 */
#include "purchasing/predracuni/KnjigaPredracuna.h"

#include "core/Sat.h"
#include "core/Zaokruzi.h"
#include "core/modStandardneFunkcije.h"
#include "purchasing/predracuni/clsUlazniPredracun.h"
#include "ui/report/modStampa.h"

#include "data/Tekst.h"

namespace zorel {

SelekcijaPredracuna SelekcijaPredracuna::Pocetna() {
    SelekcijaPredracuna s;
    const int g = Sat::danas().year();
    s.dtOd = QDate(g, 1, 1).startOfDay();
    // The start of 31 December still takes in that whole day, because NapuniListu compares with
    // the start of the day after.
    s.dtDo = QDate(g, 12, 31).startOfDay();
    return s;
}

namespace knjigaPredracuna {
namespace {

// The order of these columns is the order in which knjiga passes its values to dodajRed; a column
// added or moved here must be added or moved there too.
RecordSet praznaKnjiga() {
    return RecordSet::napravi({{s("Zupr_ID"), AdoTip::adInteger, 4},
                               {s("Zupr_Red_Br"), AdoTip::adInteger, 4},
                               {s("Zupr_Br_Dok"), AdoTip::adVarWChar, 20},
                               {s("Pl_Naziv"), AdoTip::adVarWChar, 150},
                               {s("Zupr_Datum"), AdoTip::adDate, 8},
                               {s("Zupr_Datum_Prijema"), AdoTip::adDate, 8},
                               {s("Zupr_Valuta"), AdoTip::adDate, 8},
                               {s("Zupr_Vrednost"), AdoTip::adDouble, 8},
                               {s("Pokriveno"), AdoTip::adDouble, 8},
                               {s("Zupr_Placeno"), AdoTip::adDouble, 8},
                               {s("Razlika"), AdoTip::adDouble, 8},
                               {s("Zupr_Storno"), AdoTip::adBoolean, 2},
                               {s("Pl_ID"), AdoTip::adInteger, 4}});
}

RecordSet knjiga(const UslovPredracuna& u) {
    clsUlazniPredracun p;
    p.NapuniListu(u);
    RecordSet r = praznaKnjiga();
    // NapuniListu reports a failed query itself and leaves rsLista unopened, so the caller gets
    // the empty set with its columns in place.
    if (!p.rsLista.IsOpen()) return r;
    for (RecordSet& l = p.rsLista; !l.Eof(); l.MoveNext()) {
        const auto b = [&](const char* k) {
            return modStandardneFunkcije::DajBrojPolja(l.value(QLatin1String(k)));
        };
        const double vrednost = b("Zupr_VREDNOST"), pokriveno = b("Pokriveno"),
                     placeno = b("Zupr_Placeno");
        // A value of 1000 with 400 covered and 250.50 paid leaves 349.50; the difference goes
        // negative when more is covered and paid than the value.
        r.dodajRed({l.value(s("Zupr_ID")), l.value(s("Zupr_RED_BR")), l.value(s("Zupr_BR_DOK")),
                    l.value(s("PL_NAZIV")), l.value(s("Zupr_Datum")),
                    l.value(s("Zupr_Datum_Prijema")), l.value(s("Zupr_Valuta")), vrednost,
                    pokriveno, placeno, ZaokruziNaParno(vrednost - pokriveno - placeno, 2),
                    modStandardneFunkcije::DajLogickoPolja(l.value(s("Zupr_Storno"))),
                    l.value(s("Pl_Id"))});
    }
    r.zavrsiUcitavanje();
    return r;
}

}  // namespace

RecordSet Lista(const SelekcijaPredracuna& sel) {
    return knjiga({.plId = sel.lngPlId > 0 ? std::optional<int>(sel.lngPlId) : std::nullopt,
                   .inostrani = sel.blnInostrani,
                   .od = sel.dtOd,
                   .doDatuma = sel.dtDo,
                   .storno = sel.lngStorno});
}

RecordSet Red(int zuprId) {
    if (zuprId <= 0) return praznaKnjiga();
    // Only the id is set, so a row that the current view would filter out is still found, though
    // NapuniListu keeps to the session's Kom_Id.
    return knjiga({.zuprId = zuprId});
}

RecordSet Labele(const SelekcijaPredracuna& sel) {
    RecordSet l = modStampa::NoviRsLabele();
    // Each line has its own fixed number, so leaving out a supplier or a period does not renumber
    // the others.
    l.dodajRed({1, s(sel.blnInostrani ? "Inostrani predra~uni" : "Doma}i predra~uni"), QString()});
    if (sel.lngPlId > 0) l.dodajRed({2, s("Dobavlja~:"), sel.strPlNaziv});
    if (sel.dtOd.isValid() || sel.dtDo.isValid()) {
        QString t;
        if (sel.dtOd.isValid()) t += s(" Od: ") + sel.dtOd.toString(s("dd.MM.yyyy"));
        if (sel.dtDo.isValid()) t += s("  Do: ") + sel.dtDo.toString(s("dd.MM.yyyy"));
        l.dodajRed({3, s("Za razdoblje:"), t.trimmed()});
    }
    if (sel.lngStorno == 0) l.dodajRed({4, s("Aktivni predra~uni"), QString()});
    if (sel.lngStorno == 1) l.dodajRed({5, s("Stornirani predra~uni"), QString()});
    l.zavrsiUcitavanje();
    return l;
}

}  // namespace knjigaPredracuna
}  // namespace zorel
