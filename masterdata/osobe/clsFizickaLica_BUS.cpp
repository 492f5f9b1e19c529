/*
 * Gives the rest of the program its operations on natural persons and keeps list results in public
 * record sets. Calls pass through clan, which builds a data object, runs the member and turns an
 * exception into a report and a fallback value; lista adds the storing of a record set. The long
 * argument lists are packed into a FizickoLice first, so both forms of add and change share one
 * path. Copying a person to the transfer database builds on Vidi, the JMBG look-up and the place
 * and municipality mapping.
 */
#include "masterdata/osobe/clsFizickaLica_BUS.h"

#include "core/PoziviClana.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "masterdata/kontakti/clsTelefoni.h"
#include "masterdata/mesta/clsMesta.h"
#include "masterdata/mesta/clsOpstine.h"
#include "masterdata/osobe/clsFizickaLica_DAL.h"

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
using ZapisFizickaLicaBUS = FizickoLice;
const QString kIzvorFizickaLicaBUS = QStringLiteral("BUS.FizickaLica");

// A member through a new data object: a run-time error is reported and gives `greska`.
template <class R, class F>
R clan(const char* ime, R greska, F&& f) {
    // The data object is built inside the guarded lambda, so an exception from its construction is
    // reported too. Most failures of a procedure are already handled one layer down and arrive
    // here as a plain 0, false or empty set.
    return modOpsti::Prijavljeno(kIzvorFizickaLicaBUS, ime, std::move(greska), [&] {
        clsFizickaLica_DAL dal;
        return f(dal);
    });
}

// Fills the set through the data layer; true unless an error was reported.
template <class F>
bool lista(const char* ime, RecordSet& rs, F&& f) {
    // True means only that no exception got this far. An error swallowed by the data layer comes
    // back as an empty RecordSet and still gives true, so callers have to look at the set itself.
    return clan(ime, false, [&](clsFizickaLica_DAL& dal) {
        // The assignment happens after f has returned; if f throws, the set keeps its earlier
        // rows.
        rs = f(dal);
        return true;
    });
}

// Takes the arguments in the order of the long Dodaj and Izmeni, with the ids last, and puts them
// in the order of the record, where the ids come first.
ZapisFizickaLicaBUS zapisOsobe(const QString& strSifra, const QString& strPrezime,
                               const QString& strImeOca, const QString& strIme,
                               const QString& strAdresa, const QString& strJMBG,
                               const QString& strBrojLK, const QString& strLBO,
                               const QDateTime& dtDatumRodjenja, const QString& strTel,
                               const QString& strMobilni, const QString& strEmail, bool blnZaposlen,
                               bool blnPol, bool blnBracnoStanje, const QString& strNapomena,
                               int lngMesId, int lngOpsId, int lngMzId, int lngMesIdRodjenja,
                               int lngMesIdSUP, int lngPlIdFirma) {
    // The values are matched to the fields by position alone. Neighbours often share a type, so
    // two swapped ids or texts would compile and end up in the wrong columns; a new field in
    // FizickoLice must be added here at the same place.
    return ZapisFizickaLicaBUS{
        lngMesId,    lngOpsId,   lngMzId,         lngMesIdRodjenja, lngMesIdSUP, lngPlIdFirma,
        strSifra,    strPrezime, strImeOca,       strIme,           strAdresa,   strJMBG,
        strBrojLK,   strLBO,     dtDatumRodjenja, strTel,           strMobilni,  strEmail,
        blnZaposlen, blnPol,     blnBracnoStanje, strNapomena};
}

// The person's place on the transfer database (-1: none to match); false after a reported
// error, so that the person is not copied with a place the next run would map otherwise.
bool mapirajMesto(int mesId, int& naServeru) {
    // A person without a place gives -1 and true, so the copy goes on with no place. A place that
    // maps to 12 gives 12 and true; a look-up result of 0 gives false and stops the copy.
    naServeru = mesId > 0 ? clsMesta().NadjiMesIdNaServeruZaPrenos(mesId) : -1;
    return naServeru != 0;
}

}  // namespace

clsFizickaLica_BUS::~clsFizickaLica_BUS() {
    // The list holds pointers because a braced list of RecordSet values would hold copies instead
    // of the members.
    for (RecordSet* rs : {&rsLista, &rsJedno, &rsDeca}) ZatvoriRs(*rs);
}

bool clsFizickaLica_BUS::IzlistajAkvizitere() {
    return lista("IzlistajAkvizitere", rsLista,
                 [](clsFizickaLica_DAL& d) { return d.IzlistajAkvizitere(); });
}

bool clsFizickaLica_BUS::Izlistaj() {
    return lista("Izlistaj", rsLista, [](clsFizickaLica_DAL& d) { return d.Izlistaj(); });
}

bool clsFizickaLica_BUS::Vidi(int lngFlId) {
    return lista("Vidi", rsJedno, [&](clsFizickaLica_DAL& d) { return d.Vidi(lngFlId); });
}

int clsFizickaLica_BUS::Dodaj(const FizickoLice& z) {
    return clan("FizickoLice", 0, [&](clsFizickaLica_DAL& d) { return d.Dodaj(z); });
}

// The whole record is sent, not just the changed fields. Start from the stored row, for example
// FizickoLice::izReda on rsJedno after Vidi, or the fields left at their defaults overwrite what
// is stored.
bool clsFizickaLica_BUS::Izmeni(int lngFlId, const FizickoLice& z) {
    return clan("FizickoLice", false, [&](clsFizickaLica_DAL& d) { return d.Izmeni(lngFlId, z); });
}

int clsFizickaLica_BUS::Dodaj(const QString& strSifra, const QString& strPrezime,
                              const QString& strImeOca, const QString& strIme,
                              const QString& strAdresa, const QString& strJMBG,
                              const QString& strBrojLK, const QString& strLBO,
                              const QDateTime& dtDatumRodjenja, const QString& strTel,
                              const QString& strMobilni, const QString& strEmail, bool blnZaposlen,
                              bool blnPol, bool blnBracnoStanje, const QString& strNapomena,
                              int lngMesId, int lngOpsId, int lngMzId, int lngMesIdRodjenja,
                              int lngMesIdSUP, int lngPlIdFirma) {
    return Dodaj(zapisOsobe(strSifra, strPrezime, strImeOca, strIme, strAdresa, strJMBG, strBrojLK,
                            strLBO, dtDatumRodjenja, strTel, strMobilni, strEmail, blnZaposlen,
                            blnPol, blnBracnoStanje, strNapomena, lngMesId, lngOpsId, lngMzId,
                            lngMesIdRodjenja, lngMesIdSUP, lngPlIdFirma));
}

int clsFizickaLica_BUS::DodajNaServerZaPrenos(const FizickoLice& z) {
    return clan("DodajNaServerZaPrenos", 0,
                [&](clsFizickaLica_DAL& d) { return d.DodajNaServerZaPrenos(z); });
}

bool clsFizickaLica_BUS::Izmeni(int lngFlId, const QString& strSifra, const QString& strPrezime,
                                const QString& strImeOca, const QString& strIme,
                                const QString& strAdresa, const QString& strJMBG,
                                const QString& strBrojLK, const QString& strLBO,
                                const QDateTime& dtDatumRodjenja, const QString& strTel,
                                const QString& strMobilni, const QString& strEmail,
                                bool blnZaposlen, bool blnPol, bool blnBracnoStanje,
                                const QString& strNapomena, int lngMesId, int lngOpsId, int lngMzId,
                                int lngMesIdRodjenja, int lngMesIdSUP, int lngPlIdFirma) {
    return Izmeni(lngFlId,
                  zapisOsobe(strSifra, strPrezime, strImeOca, strIme, strAdresa, strJMBG, strBrojLK,
                             strLBO, dtDatumRodjenja, strTel, strMobilni, strEmail, blnZaposlen,
                             blnPol, blnBracnoStanje, strNapomena, lngMesId, lngOpsId, lngMzId,
                             lngMesIdRodjenja, lngMesIdSUP, lngPlIdFirma));
}

// The data layer swallows its exceptions on a delete and gives false, so clan has nothing to
// report in that case.
bool clsFizickaLica_BUS::Brisi(int lngFlId) {
    return clan("Brisi", false, [&](clsFizickaLica_DAL& d) { return d.Brisi(lngFlId); });
}

int clsFizickaLica_BUS::DajIDRadnika(int lngFlId) {
    return clan("DajIDRadnika", 0, [&](clsFizickaLica_DAL& d) { return d.DajIDRadnika(lngFlId); });
}

// The transfer look-up does not come through here: NadjiFlIdNaServeruZaPrenos asks the data layer
// directly, because it also needs the error flag.
int clsFizickaLica_BUS::DajIDPoJMBGu(const QString& strJMBG, bool /*blnZaPrenos*/) {
    return clan("DajIDPoJMBGu", 0,
                [&](clsFizickaLica_DAL& d) { return d.DajIDPoJMBGu(strJMBG, false); });
}

QString clsFizickaLica_BUS::DajTelefoneKaoString(int lngFlId) {
    return clan("DajTelefoneKaoString", QString(), [&](clsFizickaLica_DAL&) {
        clsTelefoni tel;
        tel.Izlistaj(0, lngFlId);
        RecordSet& rs = tel.rsLista;
        if (!rs.IsOpen()) return QString();
        // Sorting by type puts phones of one type next to each other; the loop compares only with
        // the previous type, so unsorted rows would repeat a type's heading.
        rs.setSort(QStringLiteral("Tt_Naziv"));
        QString tekst, tip;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            if (!DajLogickoPolja(rs.value(QStringLiteral("Tel_Za_Stampu")))) continue;
            const QString naziv = DajTekstPolja(rs.value(QStringLiteral("Tt_NAZIV")));
            const QString broj = DajTekstPolja(rs.value(QStringLiteral("Tel_Broj")));
            // Every piece starts with a two-character separator. Rows Fiksni A, Mobilni B and
            // Mobilni C build "; Fiksni: A; Mobilni: B, C". A first phone with an empty type
            // equals the initial empty tip and starts with ", ", which is just as long.
            tekst += naziv != tip
                         ? QString(QStringLiteral("; ") + naziv + QStringLiteral(": ") + broj)
                         : QString(QStringLiteral(", ") + broj);
            tip = naziv;
        }
        // Drops the leading separator, whichever of the two it is; with no printable phone the
        // text is empty and stays so.
        return tekst.mid(2);
    });
}

// Works in order: load the person, look for the JMBG on the transfer database, and only when it is
// surely not there map the place and municipality and create the copy. The checks that give up
// with 0 all come before the creation, so they leave nothing behind there.
int clsFizickaLica_BUS::NadjiFlIdNaServeruZaPrenos(int lngFlId) {
    return clan("NadjiFlIdNaServeruZaPrenos", 0, [&](clsFizickaLica_DAL& d) {
        if (lngFlId <= 0) return 0;
        // This goes through the public rsJedno, so a row the caller had loaded there is replaced.
        Vidi(lngFlId);
        RecordSet& r = rsJedno;
        // A set that is not open comes from a failure the data layer swallowed; an open one
        // without rows means there is no such person.
        if (!r.IsOpen() || r.RecordCount() == 0) return 0;
        r.MoveFirst();
        const auto t = [&](const char* polje) {
            return DajTekstPolja(r.value(QLatin1String(polje)));
        };
        const QString jmbg = t("Fl_JMBG");
        if (jmbg.isEmpty()) {
            modOpsti::PrikaziPoruku(4, 4, QStringLiteral("Prenos!"),
                                    QStringLiteral("JMBG-a nema!!!"));
            return 0;
        }
        // A failed look-up is not "none": creating then would make a second copy.
        bool greska = false;
        // The number alone is not enough: a value below 1 with greska false means the person is
        // not there, while 0 with greska true means nobody knows.
        const int naServeru = d.DajIDPoJMBGu(jmbg, true, &greska);
        if (greska) return 0;
        // A person already there is used as is; none of the fields are brought up to date.
        if (naServeru >= 1) return naServeru;

        const auto n = [&](const char* polje) {
            return int(DajBrojPolja0(r.value(QLatin1String(polje))));
        };
        // With no municipality opsId stays 0 and with no place mesId becomes -1; ids of 0 or less
        // are stored as NULL, so both mean none.
        int mesId = 0, opsId = 0;
        if (!mapirajMesto(n("Mes_Id"), mesId)) return 0;
        // A failed municipality look-up stops the copy, as a failed place look-up does.
        if (n("Ops_Id") > 0) {
            bool greskaOpstine = false;
            // Failure is told by the flag here, whereas for a place the value 0 itself is the
            // sign.
            opsId = clsOpstine().NadjiOpsIdNaServeruZaPrenos(n("Ops_Id"), &greskaOpstine);
            if (greskaOpstine) return 0;
        }
        // No LBO, local community, birth place, police station or employer is carried.
        ZapisFizickaLicaBUS z = FizickoLice::izReda(r);
        // The copy is stored under the same text that was searched for, so that a later run finds
        // it instead of creating another. The ids set below replace those read from the row, which
        // are valid only on the main database.
        z.strJMBG = jmbg;
        z.strLBO.clear();
        z.lngMesId = mesId;
        z.lngOpsId = opsId;
        z.lngMzId = 0;
        // The data layer leaves the employer parameter out of the transfer call altogether, so its
        // -1 is never sent.
        z.lngMesIdRodjenja = z.lngMesIdSUP = z.lngPlIdFirma = -1;
        return d.DodajNaServerZaPrenos(z);
    });
}

int clsFizickaLica_BUS::DodajDete(int lngFlIdRoditelj, int lngFlIdDete) {
    return clan("DodajDete", 0,
                [&](clsFizickaLica_DAL& d) { return d.DodajDete(lngFlIdRoditelj, lngFlIdDete); });
}

// Takes the Dec_Id that DodajDete returned or rsDeca lists, not the child's Fl_Id.
bool clsFizickaLica_BUS::BrisiDete(int lngDecId) {
    return clan("BrisiDete", false, [&](clsFizickaLica_DAL& d) { return d.BrisiDete(lngDecId); });
}

bool clsFizickaLica_BUS::IzlistajDecu(int lngFlIdRoditelj) {
    // The children have their own set, so reading them leaves the person list and the viewed
    // person in place. An error here is reported by the data layer, but the result is still true
    // with an empty set.
    return lista("IzlistajDecu", rsDeca,
                 [&](clsFizickaLica_DAL& d) { return d.IzlistajDecu(lngFlIdRoditelj); });
}

}  // namespace zorel
