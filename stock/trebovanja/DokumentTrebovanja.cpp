/*
 * Handles several kinds of requisition-like documents with one class: the KodTrebovanja given at
 * construction selects a VrstaTrebovanja, whose table names, column names and switches steer the
 * methods. Header writes claim ordinal and number and call the stored procedure inside one
 * transaction; line writes first check, for kinds that lock, whether the header is posted. Reads
 * leave their result in the shared record sets rsZlista, rsZJedno, rsSlista and rsSJedno.
 * Zaglavlje and Stavke convert what is there, so Vidi or IzlistajStavke must run before them.
 */
#include "stock/trebovanja/DokumentTrebovanja.h"

#include "core/Parametri.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "masterdata/artikli/clsSerijskiBrojevi.h"
#include "masterdata/klasifikacija/Clanovi.h"
#include "stock/dokumenti/clsDokument.h"
#include "stock/modLager.h"

namespace zorel {
namespace {

using parametri::ceo;

// A period's bound as the list procedures take it: an invalid or the zero date is none.
QDateTime granicaTrebovanja(const QDateTime& d) {
    // The comparison is strict, so the zero date itself also counts as no bound and becomes an
    // invalid QDateTime.
    return d.isValid() && d.date() > modStandardneFunkcije::NultiDan() ? d : QDateTime();
}

// Finds the header to which a loaded line belongs. An empty record set gives 0 and its fields are
// not touched.
int zaglavljeStavke(const RecordSet& rs, const VrstaTrebovanja& v) {
    if (!klasifikacija::imaRedova(rs)) return 0;
    return int(modStandardneFunkcije::DajBrojPolja(rs.value(kolonaZaglavlja(v, "_Id"))));
}

}  // namespace

// vrstaTrebovanja(kod) is called again for each argument because the base class is constructed
// before vrsta_, which cannot be read yet at that point.
DokumentTrebovanja::DokumentTrebovanja(KodTrebovanja kod)
    : DokumentVrste(
          {vrstaTrebovanja(kod).kod, trajnoIme(kolonaZaglavlja(vrstaTrebovanja(kod), "_Red_Br")),
           trajnoIme(kolonaZaglavlja(vrstaTrebovanja(kod), "_Datum")),
           trajnoIme(kolonaZaglavlja(vrstaTrebovanja(kod), "_Proknjizeno_Rob"))},
          {vrstaTrebovanja(kod).zaglavlje, vrstaTrebovanja(kod).z, vrstaTrebovanja(kod).stavke,
           vrstaTrebovanja(kod).s, vrstaTrebovanja(kod).naziv, vrstaTrebovanja(kod).izvor,
           vrstaTrebovanja(kod).kod}),
      vrsta_(vrstaTrebovanja(kod)),
      kod_(kod) {}

// Used in the handlers of the adding and changing methods, which then return 0 or false. The
// deleting methods and most loan queries hand their errors to ZanemariGresku.
void DokumentTrebovanja::prijavi(const std::exception& e, const char* clan) const {
    modOpsti::PrijaviGresku(e, QLatin1String(vrsta_.izvor), QLatin1String(clan));
}

// ---- Headers

// ---- Numbering

RedniBroj::Opseg DokumentTrebovanja::OpsegRednogBroja(int godina, int id) const {
    // The year is a parameter because the date belongs to the record passed in, not to this
    // object. A nonzero id keeps the document itself out of the search when it is changed.
    return {.tabela = QLatin1String(vrsta_.zaglavlje),
            .kolona = kolonaZaglavlja(vrsta_, "_Red_Br"),
            .kolonaDatuma = kolonaZaglavlja(vrsta_, "_Datum"),
            .godina = godina,
            .kljuc = kolonaZaglavlja(vrsta_, "_Id"),
            .id = id};
}

RedniBroj::Opseg DokumentTrebovanja::OpsegBroja(int godina, int id) const {
    RedniBroj::Opseg o = OpsegRednogBroja(godina, id);
    o.kolona = kolonaZaglavlja(vrsta_, "_Br_Dok");
    // A number counts as taken if it is not empty and its document is no storno. This is what lets
    // a storno carry the number of its original, as BrojeviKopije arranges.
    o.uslov = kolonaZaglavlja(vrsta_, "_Storno") + s(" = 0 AND ") + o.kolona +
              s(" IS NOT NULL AND ") + o.kolona + s(" <> ''");
    // Number and ordinal share the lock of the ordinal scope. The lambda captures that scope by
    // value, since it runs after this method has returned.
    o.zakljucaj = [r = OpsegRednogBroja(godina)] { RedniBroj::Zakljucaj(r); };
    return o;
}

// Over every year of this year's suffix, so that it is free in the scope of any date.
QString DokumentTrebovanja::SledeciBroj() const {
    return modStandardneFunkcije::DajSledecuSifru(
        QLatin1String(vrsta_.zaglavlje), kolonaZaglavlja(vrsta_, "_Br_Dok"), {}, vrsta_.sirinaBroja,
        QString(), modStandardneFunkcije::SufiksGodine(), s("0"), true);
}

// A taken number refused, after the transaction: said once, nothing written.
bool DokumentTrebovanja::odbij(const QString& poruka) {
    // Dodaj and Izmeni return 0 or false for a refusal and for an error alike; this flag tells
    // them apart. Both reset it on entry, so it describes the latest call. The constant false lets
    // Izmeni return the call directly.
    blnOdbijenBroj = true;
    modOpsti::PrikaziGresku(QLatin1String(vrsta_.naziv), poruka);
    return false;
}

// The aliases Red_Br, Br_Dok and Datum hide the column prefix of the kind, so the callers read the
// same names for all kinds. Table and column names cannot be bound, so they are put into the text
// from vrsta_; the id is bound.
RecordSet DokumentTrebovanja::brojDokumenta(int id) const {
    const auto k = [&](const char* o) { return kolonaZaglavlja(vrsta_, o); };
    return Sql::upit(modBaza::cnBaza(),
                     s("SELECT ") + k("_Red_Br") + s(" AS Red_Br, ") + k("_Br_Dok") +
                         s(" AS Br_Dok, ") + k("_Datum") + s(" AS Datum FROM ") +
                         QLatin1String(vrsta_.zaglavlje) + s(" WHERE ") + k("_Id") + s(" = :Id"),
                     {{s("Id"), id}});
}

namespace {

// Needs a current row; Izmeni and BrojeviKopije test Eof before calling it.
int godinaReda(const RecordSet& rs) {
    return modStandardneFunkcije::DajDatumPolja(rs.value(s("Datum"))).date().year();
}

}  // namespace

// The claimed values go into a copy, since z is const. lngRedBr and strBrdok are set after the
// commit, so after a refusal or an error they still hold what they held before the call.
int DokumentTrebovanja::Dodaj(const Trebovanje& z) {
    blnOdbijenBroj = false;
    try {
        Transakcija t;
        Trebovanje n = z;
        const int godina = z.datum.date().year();
        n.redBr = RedniBroj::Uzmi(OpsegRednogBroja(godina), z.redBr);
        // Without a remembered proposal the number is treated as proposed and may give way. With
        // the proposal 005/24, an unchanged 005/24 that is taken is replaced, while a typed 007/24
        // that is taken is refused.
        const bool predlog = !strPredlozeniBrdok || z.brDok == *strPredlozeniBrdok;
        const std::optional<QString> broj = RedniBroj::UzmiBroj(
            OpsegBroja(godina), z.brDok, predlog, [this] { return SledeciBroj(); });
        // The transaction is closed before the message appears, so the numbering lock is not held
        // while the user reads it.
        if (!broj) {
            t.Potvrdi();  // nothing written
            odbij(RedniBroj::PorukaDuplikataBroja());
            return 0;
        }
        n.brDok = *broj;
        // The firm is appended to the parameters made from the record; the change in Izmeni passes
        // no firm.
        const int id = dba_.RunSPReturnInteger(procedura(false, "Dodaj"),
                                               dokument::parametri(n, poljaTrebovanja(kod_), true)
                                                   << parametri::firma());
        t.Potvrdi();
        lngRedBr = n.redBr;
        strBrdok = n.brDok;
        return id;
    } catch (const std::exception& e) {
        // A duplicate may also surface as an error from the database itself; it is then refused
        // with a message like a taken number, not reported as a failure.
        if (RedniBroj::JeDuplikat(e)) {
            odbij(RedniBroj::PorukaDuplikata(e));
            return 0;
        }
        prijavi(e, "Dodaj");
        return 0;
    }
}

bool DokumentTrebovanja::Izmeni(const Trebovanje& z) {
    blnOdbijenBroj = false;
    try {
        Transakcija t;
        // An ordinal or number kept as it stands (a repeat an older database holds among them)
        // stays; one changed, or moved into another year, must be free there.
        const RecordSet bio = brojDokumenta(z.id);
        // Without a stored row there is nothing to compare, so the number checks are skipped and
        // the procedure call decides the outcome.
        if (!bio.Eof()) {
            const int godina = z.datum.date().year();
            // Another year is another numbering scope, so an unchanged ordinal 5 has to be checked
            // again when the date moves from December to January.
            const bool drugaGodina = godinaReda(bio) != godina;
            if ((drugaGodina ||
                 int(modStandardneFunkcije::DajBrojPolja(bio.value(s("Red_Br")))) != z.redBr) &&
                !RedniBroj::UzmiIliOdbij(OpsegRednogBroja(godina, z.id), z.redBr, false)) {
                // Nothing has been changed yet, so the commit merely ends the transaction before
                // the message.
                t.Potvrdi();
                return odbij(RedniBroj::PorukaDuplikata());
            }
            // False and an empty generator mean that a taken number is refused here and never
            // replaced, unlike in Dodaj.
            if ((drugaGodina ||
                 modStandardneFunkcije::DajTekstPolja(bio.value(s("Br_Dok"))) != z.brDok) &&
                !RedniBroj::UzmiBroj(OpsegBroja(godina, z.id), z.brDok, false, {})) {
                t.Potvrdi();
                return odbij(RedniBroj::PorukaDuplikataBroja());
            }
        }
        const bool ok =
            dba_.RunSP(procedura(false, "Izmeni"),
                       dokument::parametriIzmene(z, poljaTrebovanja(kod_), kljuc(false, z.id)));
        // A failure the call reported itself leaves nothing written.
        if (!ok) {
            // RunSP can fail by returning false without throwing, so this path needs its own
            // rollback.
            t.Odbaci();
            return false;
        }
        t.Potvrdi();
        return true;
    } catch (const std::exception& e) {
        // Leaving the try block has already destroyed t, so the message is not shown within an
        // open transaction.
        if (RedniBroj::JeDuplikat(e)) return odbij(RedniBroj::PorukaDuplikata(e));
        prijavi(e, "Izmeni");
        return false;
    }
}

// Prepares the numbers for a copy of document id, in the year of the original's date. It opens no
// transaction, so the caller must hold one until the copy is written. False means that the
// original does not exist, and then redBr and brDok are unchanged.
bool DokumentTrebovanja::BrojeviKopije(int id, bool storno, int& redBr, QString& brDok) {
    const RecordSet bio = brojDokumenta(id);
    if (bio.Eof()) return false;
    const int godina = godinaReda(bio);
    const RedniBroj::Opseg redni = OpsegRednogBroja(godina);
    // The lock has to precede the reading of the next ordinal, otherwise two simultaneous copies
    // could get the same one.
    RedniBroj::Zakljucaj(redni);
    redBr = RedniBroj::Sledeci(redni);
    // A storno keeps this number, which does not clash because OpsegBroja leaves storno rows out.
    // For another copy it is passed on as a proposal, so if 012/24 is still held by the original
    // the next number replaces it.
    brDok = modStandardneFunkcije::DajTekstPolja(bio.value(s("Br_Dok")));
    // A copy that is no storno: the original's number is taken and gives way to the next.
    if (!storno)
        brDok = RedniBroj::UzmiBroj(OpsegBroja(godina), brDok, true, [this] {
                    return SledeciBroj();
                }).value_or(QString());
    return true;
}

bool DokumentTrebovanja::Brisi(int id) {
    try {
        // Applies to the kinds with brisanjeZakljucano: a posted document is not deleted, and the
        // caller gets false without a message from here.
        if (vrsta_.brisanjeZakljucano && jeProknjizen(id)) return false;
        Transakcija t;
        if (!dba_.RunSP(procedura(false, "Brisi"), {kljuc(false, id)})) {
            t.Odbaci();
            return false;
        }
        t.Potvrdi();
        return true;
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(QLatin1String(vrsta_.izvor), s("Brisi"));
        return false;
    }
}

int DokumentTrebovanja::Izlistaj(int trId) {
    ListaParametara l{parametri::firma()};
    // A session without a present user sends location 0. Each kind gets just the parameters its
    // switches call for, so trId has no effect unless naUpotrebu is set.
    if (vrsta_.nalog) l << ceo(s("@ZlgId"), sesija().blnPrisutan ? sesija().lngZlgIdNasLager : 0);
    if (vrsta_.naUpotrebu) l << ceo(s("@TrId"), trId);
    rsZlista = dba_.RunSPReturnRS(procedura(false, "Lista"), l);
    return 0;
}

// The result is in rsZJedno; the returned 0 says nothing about whether a row was found.
int DokumentTrebovanja::Vidi(int id) {
    rsZJedno = dba_.RunSPReturnRS(procedura(false, "Vidi"), {kljuc(false, id)});
    return 0;
}

// Converts the current row of rsZJedno, so it reflects the last Vidi and not later changes in the
// database.
Trebovanje DokumentTrebovanja::Zaglavlje() const {
    return zapis::izReda(rsZJedno, poljaTrebovanja(kod_));
}

// Shares rsZlista with Izlistaj, so each of the two replaces the other's list. A bound that is
// invalid or zero is passed on as an invalid date.
int DokumentTrebovanja::IzlistajZaPrenosNaServerZaPrenos(const QDateTime& od, const QDateTime& d) {
    rsZlista =
        dba_.RunSPReturnRS(procedura(false, "Lista_Za_Prenos"),
                           {parametri::firma(), parametri::datum(s("@Od"), granicaTrebovanja(od)),
                            parametri::datum(s("@Do"), granicaTrebovanja(d))});
    return 0;
}

// ---- Lines

int DokumentTrebovanja::DodajStavku(const StavkaTrebovanja& st) {
    try {
        // The exception is caught a few lines below, so a posted header takes the same way out as
        // a database error: prijavi and 0.
        if (vrsta_.zakljucan && jeProknjizen(st.zId))
            throw Greska(QLatin1String(vrsta_.izvor), QString());
        return dba_.RunSPReturnInteger(procedura(true, "Dodaj"),
                                       dokument::parametri(st, poljaStavkeTrebovanja(kod_), true));
    } catch (const std::exception& e) {
        prijavi(e, "Dodaj");
        return 0;
    }
}

bool DokumentTrebovanja::IzmeniStavku(const StavkaTrebovanja& st) {
    try {
        if (vrsta_.zakljucan) {
            // The header is taken from the stored line and not from st.zId, so the check does not
            // depend on the caller having filled that field. As a side effect rsSJedno now holds
            // this line.
            VidiStavku(st.id);
            if (jeProknjizen(zaglavljeStavke(rsSJedno, vrsta_)))
                throw Greska(QLatin1String(vrsta_.izvor), QString());
        }
        return izmeniStavkuUKnjizenju(st);
    } catch (const std::exception& e) {
        prijavi(e, "Izmeni");
        return false;
    }
}

// The change without the posted check: the posting writes its prices into a header it holds
// unposted.
bool DokumentTrebovanja::izmeniStavkuUKnjizenju(const StavkaTrebovanja& st) {
    // Errors are reported and turned into false here, so the handler of IzmeniStavku does not
    // report them a second time.
    try {
        if (!dba_.RunSP(
                procedura(true, "Izmeni"),
                dokument::parametriIzmene(st, poljaStavkeTrebovanja(kod_), kljuc(true, st.id))))
            return false;
        // Follows the successful change because it carries the line's new quantity over to the
        // serial number movement.
        uskladiSerijskeBrojeve(st);
        return true;
    } catch (const std::exception& e) {
        prijavi(e, "Izmeni");
        return false;
    }
}

// Only an item with exactly one movement has it rewritten: after a distribution over several
// serial numbers one movement taking the whole quantity would count it twice.
void DokumentTrebovanja::uskladiSerijskeBrojeve(const StavkaTrebovanja& st) {
    // For example, a line of 5 spread as 2 and 3 over two serial numbers would total 8 if the
    // first movement were set to 5. serijskiUlaz is passed on from the kind.
    if (vrsta_.serijski) uskladiSerijskiBroj(st.id, st.kolicina, vrsta_.serijskiUlaz);
}

bool DokumentTrebovanja::BrisiStavku(int id) {
    try {
        if (vrsta_.zakljucan) {
            // Loads the line to learn its header. A missing line ends here with false, before a
            // header id of 0 could reach the posted check; IzmeniStavku throws on a posted header,
            // this method just returns.
            VidiStavku(id);
            if (!klasifikacija::imaRedova(rsSJedno)) return false;
            if (jeProknjizen(zaglavljeStavke(rsSJedno, vrsta_))) return false;
        }
        Transakcija t;
        if (!dba_.RunSP(procedura(true, "Brisi"), {kljuc(true, id)})) {
            t.Odbaci();
            return false;
        }
        // The line and its serial number movements go together: if the movements cannot be
        // deleted, the rollback brings the line back. They are found by the kind's code and the id
        // of the line.
        if (vrsta_.serijski &&
            !clsSerijskiBrojevi().BrisiStavkePoDokumentu(QLatin1String(vrsta_.kod), id)) {
            t.Odbaci();
            return false;
        }
        t.Potvrdi();
        return true;
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(QLatin1String(vrsta_.izvor), s("BrisiStavku"));
        return false;
    }
}

int DokumentTrebovanja::IzlistajStavke(int id) {
    // The procedure is one for lines but the key is that of the header, hence true in the first
    // call and false in the second.
    rsSlista = dba_.RunSPReturnRS(procedura(true, "Lista"), {kljuc(false, id)});
    return 0;
}

int DokumentTrebovanja::VidiStavku(int id) {
    // Here both the procedure and the key are those of a line. IzmeniStavku and BrisiStavku call
    // this too, so rsSJedno changes with them.
    rsSJedno = dba_.RunSPReturnRS(procedura(true, "Vidi"), {kljuc(true, id)});
    return 0;
}

// Returns an empty vector if no list is open. The walk uses the shared cursor of rsSlista and
// leaves it at the end, so code that reads the record set afterwards has to move it first.
std::vector<StavkaTrebovanja> DokumentTrebovanja::Stavke() {
    std::vector<StavkaTrebovanja> v;
    if (!rsSlista.IsOpen()) return v;
    for (rsSlista.MoveFirst(); !rsSlista.Eof(); rsSlista.MoveNext())
        v.push_back(zapis::izReda(rsSlista, poljaStavkeTrebovanja(kod_)));
    return v;
}

// ---- Loans and goods in use

namespace {
// Builds the procedure name from the kind: "Duznici" gives s_Upotreba_Duznici_Lista for goods in
// use and s_Revers_Duznici_Lista otherwise.
QString listaPozajmica(const VrstaTrebovanja& v, const char* lista) {
    return s("s_") + s(v.naUpotrebu ? "Upotreba_" : "Revers_") + QLatin1String(lista) + s("_Lista");
}
}  // namespace

// An error yields a record set without columns or rows, so a caller should test for rows before
// reading fields by name.
RecordSet DokumentTrebovanja::IzlistajRobuSumarno(int ojId, int flId, const QDateTime& od,
                                                  const QDateTime& d, int trId) {
    try {
        ListaParametara l{parametri::firma(), ceo(s("@OjId"), ojId), ceo(s("@FlId"), flId),
                          parametri::datum(s("@Od"), granicaTrebovanja(od)),
                          parametri::datum(s("@Do"), granicaTrebovanja(d))};
        // trId is sent just for goods in use; for the other kinds the argument is ignored.
        if (vrsta_.naUpotrebu) l << ceo(s("@TrId"), trId);
        return dba_.RunSPReturnRS(listaPozajmica(vrsta_, "Roba_Sumarno"), l);
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(QLatin1String(vrsta_.izvor), s("IzlistajRobuSumarno"));
        return RecordSet::napravi({});
    }
}

// Starts from an article, where IzlistajRobuSumarno starts from ojId and flId; the period bounds
// and the empty result on an error are the same.
RecordSet DokumentTrebovanja::IzlistajDuznike(int robId, const QDateTime& od, const QDateTime& d,
                                              int trId) {
    try {
        ListaParametara l{parametri::firma(), ceo(s("@RobId"), robId),
                          parametri::datum(s("@Od"), granicaTrebovanja(od)),
                          parametri::datum(s("@Do"), granicaTrebovanja(d))};
        if (vrsta_.naUpotrebu) l << ceo(s("@TrId"), trId);
        return dba_.RunSPReturnRS(listaPozajmica(vrsta_, "Duznici"), l);
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(QLatin1String(vrsta_.izvor), s("IzlistajDuznike"));
        return RecordSet::napravi({});
    }
}

RecordSet DokumentTrebovanja::IzlistajDokumente(int robId, int ojId, int flId, const QDateTime& od,
                                                const QDateTime& d) {
    // The list is built ahead of both branches, so the two kinds send the same parameters and
    // differ in the procedure name and in what happens to an error.
    const ListaParametara l{parametri::firma(),
                            ceo(s("@RobId"), robId),
                            ceo(s("@OjId"), ojId),
                            ceo(s("@FlId"), flId),
                            parametri::datum(s("@Od"), granicaTrebovanja(od)),
                            parametri::datum(s("@Do"), granicaTrebovanja(d))};
    // The goods in use let an error reach the caller.
    if (vrsta_.naUpotrebu) return dba_.RunSPReturnRS(listaPozajmica(vrsta_, "Dokumenti"), l);
    try {
        return dba_.RunSPReturnRS(listaPozajmica(vrsta_, "Dokumenti"), l);
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(QLatin1String(vrsta_.izvor), s("IzlistajDokumente"));
        return RecordSet::napravi({});
    }
}

RecordSet DokumentTrebovanja::IzlistajIzborStavki(int zlgId, int ojId, int flId) {
    try {
        // For goods in use the three arguments are ignored and the choice covers the whole firm;
        // the other branch passes all three on to its procedure.
        if (vrsta_.naUpotrebu)
            return dba_.RunSPReturnRS(s("s_Sint_Treb_Izbor"), {parametri::firma()});
        return dba_.RunSPReturnRS(s("s_Stv_Rev_Izbor"),
                                  {parametri::firma(), ceo(s("@ZlgId"), zlgId),
                                   ceo(s("@OjId"), ojId), ceo(s("@FlId"), flId)});
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(QLatin1String(vrsta_.izvor), s("IzlistajIzborStavki"));
        return RecordSet::napravi({});
    }
}

}  // namespace zorel
