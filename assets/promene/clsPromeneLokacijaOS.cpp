/*
 * Carries the screens' requests on asset location changes to the procedures in the catalogue, and
 * hands back rows in three public record sets or a plain result. Each call runs inside a modOpsti
 * guard that turns a failure into the fallback value given there. Plain reads and writes go
 * through dba_, while posting calls the procedures directly inside one transaction, because it
 * needs several steps to hold together. Posting depends on the order read, unpost, read the
 * asset's state, check, store, confirm.
 */
#include "assets/promene/clsPromeneLokacijaOS.h"

#include "core/Parametri.h"
#include "core/PoziviClana.h"
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/Sesija.h"
#include "data/Transakcija.h"
#include "data/Veze.h"
#include "data/Zaokruzi.h"

namespace zorel {
namespace {

#define S QStringLiteral

const QString kIzvorPromena = S("BUS.Promene_Lokacija_OS");

using parametri::ceo;
using parametri::datum;

RecordSet bezListe() { return RecordSet(); }

// A zero start is 1 January 1900, a zero end 31 December 2900.
QDateTime pocetak(const QDateTime& d) {
    // 30 December 1899 is the zero of the OLE date scale, so that day and anything before it count
    // as not given. For example 30.12.1899 becomes 1.1.1900, while 5.3.2024 passes unchanged with
    // its time.
    return d.isValid() && d.date() > QDate(1899, 12, 30) ? d : QDateTime(QDate(1900, 1, 1), {});
}
QDateTime kraj(const QDateTime& d) {
    // The same test as for the start. The time of day may stay in the value, since the procedures
    // take only its date.
    return d.isValid() && d.date() > QDate(1899, 12, 30) ? d : QDateTime(QDate(2900, 12, 31), {});
}

// A catalogue procedure on the main connection: a failure reaches the caller.
RecordSet procedura(const QString& ime, const ListaParametara& l) {
    PozivProcedure p(Veze::cnBaza(), l);
    KatalogProcedura::pozovi(ime, p);
    // Read after the call, because the procedure leaves its rows in p. For a procedure that only
    // writes, the callers ignore this result.
    return p.skup();
}

}  // namespace

void clsPromeneLokacijaOS::Izlistaj(const QDateTime& dtOd, const QDateTime& dtDo, int lngOjIdIzvor,
                                    int lngOjIdPonor, const QString& strInvBrojOd,
                                    const QString& strInvBrojDo) {
    modOpsti::CitajTiho(kIzvorPromena, "Izlistaj", rsLista, bezListe, [&] {
        return dba_.RunSPReturnRS(
            S("s_Promene_Lokacija_OS_Lista"),
            {parametri::firma(), datum("@Od", pocetak(dtOd)), datum("@Do", kraj(dtDo)),
             ceo("@OjIdIzvor", lngOjIdIzvor), ceo("@OjIdPonor", lngOjIdPonor),
             parametri::tekst("@InvBrojOd", 20, strInvBrojOd, AdoTip::adVarChar),
             parametri::tekst("@InvBrojDo", 20, strInvBrojDo, AdoTip::adVarChar)});
    });
}

void clsPromeneLokacijaOS::Vidi(int lngPlosId) {
    modOpsti::CitajTiho(kIzvorPromena, "Vidi", rsJedno, bezListe, [&] {
        return dba_.RunSPReturnRS(S("s_Promene_Lokacija_OS_Vidi"), {ceo("@PlosId", lngPlosId)});
    });
}

int clsPromeneLokacijaOS::Dodaj(const PromenaLokacije& z) {
    return modOpsti::Prijavljeno(kIzvorPromena, "Dodaj", 0, [&] {
        ListaParametara l{parametri::firma()};
        l << dokument::parametri(z, kPromenaLokacije, true);
        const int id = dba_.RunSPReturnInteger(S("s_Promene_Lokacija_OS_Dodaj"), l);
        // Anything not positive becomes -1, since 0 already stands for an error that was reported.
        // A plain 0 from the procedure would otherwise be taken for one.
        return id > 0 ? id : -1;
    });
}

bool clsPromeneLokacijaOS::Izmeni(int lngPlosId, const PromenaLokacije& z) {
    return modOpsti::Prijavljeno(kIzvorPromena, "Izmeni", false, [&] {
        return dba_.RunSP(
            S("s_Promene_Lokacija_OS_Izmeni"),
            dokument::parametriIzmene(z, kPromenaLokacije, ceo("@PlosId", lngPlosId)));
    });
}

bool clsPromeneLokacijaOS::Brisi(int lngPlosId) {
    return modOpsti::Tiho(kIzvorPromena, "Brisi", false, [&] {
        return dba_.RunSP(S("s_Promene_Lokacija_OS_Brisi"), {ceo("@PlosId", lngPlosId)});
    });
}

void clsPromeneLokacijaOS::IzlistajGrupno(const QDateTime& dtOd, const QDateTime& dtDo) {
    modOpsti::CitajTiho(kIzvorPromena, "IzlistajGrupno", rsGrupno, bezListe, [&] {
        return dba_.RunSPReturnRS(
            S("s_Promene_Lokacija_OS_Grupno"),
            {parametri::firma(), datum("@Od", pocetak(dtOd)), datum("@Do", kraj(dtDo))});
    });
    // The grouped rows also replace the list, so a screen bound to rsLista shows them. The rows of
    // an earlier Izlistaj are gone from it after this, and their columns differ.
    rsLista = rsGrupno;
}

// Every refusal is a throw before Potvrdi, so an unposting done on the way is not kept either and
// a posted change stays as it was. The guard then shows the message and gives false.
bool clsPromeneLokacijaOS::Proknjizi(int lngPlosId) {
    return modOpsti::Prijavljeno(kIzvorPromena, "Proknjizi", false, [&] {
        // One unit: a posted change is taken back first, so that its day's state leaves it out.
        Transakcija t;
        const ListaParametara kljuc{ceo("@PlosId", lngPlosId)};
        RecordSet pr = procedura(S("s_Promene_Lokacija_OS_Vidi"), kljuc);
        if (pr.Eof()) throw Greska(kIzvorPromena, S("Promena lokacije ne postoji !"));
        const auto v = [&](RecordSet& r, const char* k) { return r.value(QLatin1String(k)); };
        if (v(pr, "Plos_Proknjizeno").toInt() != 0)
            procedura(S("s_Promene_Lokacija_OS_Rasknjizi"), kljuc);
        // The row was read before the unposting, but it still holds: unposting touches only the
        // mark and the two stored values, not the quantity, date or units.
        const int kolicina = v(pr, "Plos_Kolicina").toInt();
        RecordSet os = procedura(S("s_OS_Vidi"), {ceo("@OsId", v(pr, "Os_Id").toInt()),
                                                  datum("@Do", v(pr, "Plos_Datum").toDateTime()),
                                                  ceo("@OjId", v(pr, "Oj_Id_Izvor").toInt())});
        // An asset without a row in the source unit on that day counts as quantity 0 and is
        // refused below.
        const int ima = os.Eof() ? 0 : v(os, "Kolicina").toInt();
        // The test for ima <= 0 is needed beside the shortfall: with 0 held and 0 moved the second
        // test alone would pass, and the share below would divide by zero.
        if (ima <= 0 || ima < kolicina)
            throw Greska(kIzvorPromena, S("Izvorna org. jed. nema dovoljnu koli~inu: ima ") +
                                            QString::number(ima) + S(", preme{ta se ") +
                                            QString::number(kolicina) + S(" !"));
        // The multiplication comes first and in double, so no whole-number division occurs. A
        // value of 1000 with 1 of 3 pieces moved gives 333.33, and moving all 3 gives the full
        // 1000.
        const auto udeo = [&](const char* k) {
            return ZaokruziOdNule(v(os, k).toDouble() * kolicina / ima, 2);
        };
        procedura(S("s_Promene_Lokacija_OS_Proknjizi"),
                  {ceo("@PlosId", lngPlosId),
                   parametri::broj("@NabavnaVrednost", udeo("Nabavna_Vrednost")),
                   parametri::broj("@OtpisanaVrednost", udeo("Otpisana_Vrednost"))});
        // Last step, after the values and the mark are stored; leaving the block earlier keeps
        // none of the writes.
        t.Potvrdi();
        return true;
    });
}

bool clsPromeneLokacijaOS::Rasknjizi(int lngPlosId) {
    return modOpsti::Prijavljeno(kIzvorPromena, "Rasknjizi", false, [&] {
        return dba_.RunSP(S("s_Promene_Lokacija_OS_Rasknjizi"), {ceo("@PlosId", lngPlosId)});
    });
}

bool clsPromeneLokacijaOS::ImaPromenaLokacija(int lngOsId) {
    return modOpsti::Tiho(kIzvorPromena, "ImaPromenaLokacija", false, [&] {
        const int n = dba_.RunSPReturnInt(S("s_Promene_Lokacija_Ima_Prenosa"),
                                          {parametri::firma(), ceo("@OsId", lngOsId)});
        return static_cast<qint16>(n) != 0;
    });
}

bool clsPromeneLokacijaOS::ImaPrenosaPoOJ() {
    return modOpsti::Tiho(kIzvorPromena, "ImaPrenosaPoOJ", false, [&] {
        return dba_.RunSPReturnInt(S("s_Promene_Lokacija_OS_Ima_Prenosa_Po_OJ"),
                                   {parametri::firma()}) != 0;
    });
}

#undef S

}  // namespace zorel
