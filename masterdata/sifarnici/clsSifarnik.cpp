/*
 * Turns a declared code list into calls of its stored procedures: the declaration s_ supplies the
 * procedure names, the key parameter, the fields, the scope columns and the hooks. Values arrive
 * as a map by column name, and parametriSnimanja makes them into the parameter list that both
 * Dodaj and Izmeni send. Reads leave their result in the public sets rsLista and rsJedno, which
 * the destructor closes. No database exception leaves these methods; each one ends as a return
 * value, with or without a message.
 */
#include "masterdata/sifarnici/clsSifarnik.h"

#include "core/Parametri.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Greska.h"
#include "data/Sesija.h"

namespace zorel {

using VrstaSifarnici = sifarnici::Vrsta;

clsSifarnik::~clsSifarnik() {
    modStandardneFunkcije::ZatvoriRs(rsLista);
    modStandardneFunkcije::ZatvoriRs(rsJedno);
}

modOpsti::Parametar clsSifarnik::kljuc(int id) const {
    return parametri::ceo(s_.parametarKljuca, id);
}

namespace {

// The parameter of a field: by its explicit type, else by its kind; a text cut to its column.
modOpsti::Parametar parametar(const sifarnici::Polje& p, const QVariant& v) {
    using sifarnici::Tip;
    // The first test that matches wins, so the order matters: a Veza field goes as a whole number
    // whatever its tip, and so does a Potvrda field with tip Ceo, which never reaches the truth
    // test.
    if (p.vrsta == VrstaSifarnici::Veza || p.tip == Tip::Ceo)
        return parametri::ceo(p.parametar, v.toInt());
    if (p.tip == Tip::Logicki || p.vrsta == VrstaSifarnici::Potvrda)
        return parametri::istina(p.parametar, v.toBool(), AdoTip::adInteger);
    if (p.tip == Tip::Datum) return parametri::datum(p.parametar, v, AdoTip::adDBTimeStamp);
    if (p.vrsta == VrstaSifarnici::Broj || p.tip == Tip::Realan)
        return parametri::broj(p.parametar, v.toDouble());
    return parametri::tekst(p.parametar, p.duzina, v.toString());
}

}  // namespace

modOpsti::ListaParametara clsSifarnik::parametri(const QVariantMap& vrednosti) const {
    return sifarnici::parametriSnimanja(s_, vrednosti);
}

modOpsti::ListaParametara clsSifarnik::argumentiListe() const {
    modOpsti::ListaParametara l = s_.argumentiListe;
    for (const sifarnici::Okvir& o : s_.okviri)
        if (o.aktivnaFirma) l << parametri::ceo(o.parametar, sesija().lngKomId);
    return l;
}

// Errors of the list and the view show nothing; the sets stay as they were read.
int clsSifarnik::Izlistaj() {
    try {
        rsLista = dba_.RunSPReturnRS(s_.procedura("Lista"), argumentiListe());
    } catch (const std::exception&) {
        // A declaration may bring its own reaction to a failed list; without one the error is only
        // passed to ZanemariGresku. Either way the return value is 0, so callers judge by rsLista.
        if (s_.greskaListe)
            s_.greskaListe();
        else
            modOpsti::ZanemariGresku(s_.izvor, QStringLiteral("Izlistaj"));
    }
    return 0;
}

int clsSifarnik::Vidi(int id) {
    try {
        rsJedno = dba_.RunSPReturnRS(s_.procedura("Vidi"), {kljuc(id)});
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(s_.izvor, QStringLiteral("Vidi"));
    }
    return 0;
}

int clsSifarnik::Dodaj(const QVariantMap& vrednosti) {
    // A refusal by the hook gives 0, the same result as an error already reported, so the caller
    // can't tell the two apart.
    if (s_.preSnimanja && !s_.preSnimanja(vrednosti)) return 0;
    try {
        const int id = dba_.RunSPReturnInteger(s_.procedura("Dodaj"), parametri(vrednosti));
        if (id > 0 && s_.posleSnimanja) s_.posleSnimanja(id, vrednosti);
        return id;
    } catch (const std::exception& e) {
        // With tihoSnimanje no message is shown here and -1 leaves the telling to the caller.
        if (s_.tihoSnimanje) return -1;
        modOpsti::PrijaviGresku(e, s_.izvor, QStringLiteral("Dodaj"));
        return 0;
    }
}

bool clsSifarnik::Izmeni(int id, const QVariantMap& vrednosti) {
    if (s_.preSnimanja && !s_.preSnimanja(vrednosti)) return false;
    try {
        modOpsti::ListaParametara l = parametri(vrednosti);
        // The key goes in front of the fields and scope columns, so the change sends the same list
        // as the add, plus one leading parameter.
        l.prepend(kljuc(id));
        const bool r = dba_.RunSP(s_.procedura("Izmeni"), l);
        if (r && s_.posleSnimanja) s_.posleSnimanja(id, vrednosti);
        return r;
    } catch (const std::exception& e) {
        if (s_.tihoSnimanje) return false;
        modOpsti::PrijaviGresku(e, s_.izvor, QStringLiteral("Izmeni"));
        return false;
    }
}

bool clsSifarnik::Brisi(int id) {
    try {
        return dba_.RunSP(s_.procedura("Brisi"), {kljuc(id)});
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(s_.izvor, QStringLiteral("Brisi"));
        return false;
    }
}

namespace sifarnici {

modOpsti::ListaParametara parametriSnimanja(const Sifarnik& s, const QVariantMap& vrednosti) {
    modOpsti::ListaParametara l;
    // A column missing from the map isn't an error: its empty QVariant converts to 0, false or an
    // empty text, according to the parameter's type.
    for (const Polje* p : s.parametri()) l << parametar(*p, vrednosti.value(p->kolona));
    for (const Okvir& o : s.okviri) {
        // A given value wins, even 0; the active firm only fills a gap. With aktivnaFirma set and
        // lngKomId 3, a missing column sends 3 and a given 0 sends 0; without aktivnaFirma a
        // missing column sends 0.
        const QVariant v = vrednosti.value(o.kolona);
        l << parametri::ceo(o.parametar,
                            v.isValid() || !o.aktivnaFirma ? v.toInt() : sesija().lngKomId);
    }
    return l;
}

}  // namespace sifarnici

}  // namespace zorel
