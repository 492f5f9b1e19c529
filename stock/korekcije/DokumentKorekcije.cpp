/*
 * Runs stock correction documents of several kinds through one class: the kind's record, looked up
 * by code, supplies table, columns and the switches for direction, levelling and checks. Adding or
 * changing a header settles its ordinal and number inside a transaction, and a taken one is
 * reported through odbij once that transaction has ended. Loading methods leave their rows in
 * recordset members that later calls read, so Vidi comes before Zaglavlje and IzlistajStavke
 * before Stavke. Posting and unposting load the header and hand the work on the lines to Knjizenje
 * as a callback, whose false result refuses the operation.
 */
#include "stock/korekcije/DokumentKorekcije.h"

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
#include "stock/lokacije/clsZLG.h"
#include "stock/modLager.h"
#include "stock/nivelacije/PromeneZaDokument.h"
#include "stock/pozicije/PozicijeZaKnjizenje.h"
#include "stock/pozicije/clsSLG.h"
#include "stock/trebovanja/Trebovanja.h"

#include <optional>

namespace zorel {
namespace {

using parametri::ceo;

// The header id held in a loaded line row, or 0 when the line was not found.
int zaglavljeStavkeKorekcije(const RecordSet& rs, const VrstaKorekcije& v) {
    if (!klasifikacija::imaRedova(rs)) return 0;
    return int(modStandardneFunkcije::DajBrojPolja(rs.value(kolonaKorekcije(v, "_Id"))));
}

bool jeUslugaKorekcije(const RecordSet& rs) {
    return modStandardneFunkcije::DajBrojPolja(rs.value(s("Usluga"))) != 0;
}

// An open bound of the output VAT book's period.
QDateTime granicaKir(const QDateTime& d, int godina) {
    // A missing date, or one not later than NultiDan, counts as open. With the years IzlistajZaKIR
    // passes, two open bounds give 1 January 1900 to 1 January 2900, both at midnight.
    return d.isValid() && d.date() > modStandardneFunkcije::NultiDan()
               ? d
               : QDateTime(QDate(godina, 1, 1), QTime(0, 0));
}

}  // namespace

// The base is initialised before the members, so its arguments look the kind up from kod again;
// vrsta_ does not hold it yet at that point.
DokumentKorekcije::DokumentKorekcije(KodKorekcije kod)
    : DokumentVrste(
          {vrstaKorekcije(kod).kod, trajnoIme(kolonaKorekcije(vrstaKorekcije(kod), "_Red_Br")),
           trajnoIme(kolonaKorekcije(vrstaKorekcije(kod), "_Datum")),
           trajnoIme(kolonaKorekcije(vrstaKorekcije(kod), "_Proknjizeno_Rob"))},
          imenaVrste(vrstaKorekcije(kod))),
      vrsta_(vrstaKorekcije(kod)),
      kod_(kod) {}

// ---- Headers

// ---- Numbering

RedniBroj::Opseg DokumentKorekcije::OpsegRednogBroja(int godina, int id) const {
    return {.tabela = QLatin1String(vrsta_.zaglavlje),
            .kolona = kolonaKorekcije(vrsta_, "_Red_Br"),
            .kolonaDatuma = kolonaKorekcije(vrsta_, "_Datum"),
            .godina = godina,
            .kljuc = kolonaKorekcije(vrsta_, "_Id"),
            .id = id};
}

// Starts from the ordinal's scope, so table, year and date column stay the same for both, and
// replaces what differs for the document number.
RedniBroj::Opseg DokumentKorekcije::OpsegBroja(int godina, int id) const {
    RedniBroj::Opseg o = OpsegRednogBroja(godina, id);
    o.kolona = kolonaKorekcije(vrsta_, "_Br_Dok");
    // Stornos and blank numbers do not count as taken. A storno can therefore carry the number of
    // its original, which BrojeviKopije relies on.
    o.uslov = kolonaKorekcije(vrsta_, "_Storno") + s(" = 0 AND ") + o.kolona +
              s(" IS NOT NULL AND ") + o.kolona + s(" <> ''");
    // The lock is on the year's ordinal scope, the same one BrojeviKopije locks directly, and not
    // on a separate scope for numbers. The scope is captured by value because the function is
    // returned inside o and outlives this call.
    o.zakljucaj = [r = OpsegRednogBroja(godina)] { RedniBroj::Zakljucaj(r); };
    return o;
}

// Over every year of this year's suffix, so that it is free in the scope of any date.
QString DokumentKorekcije::SledeciBroj() const {
    return modStandardneFunkcije::DajSledecuSifru(
        QLatin1String(vrsta_.zaglavlje), kolonaKorekcije(vrsta_, "_Br_Dok"), {}, 6, QString(),
        modStandardneFunkcije::SufiksGodine(), s("0"), true);
}

// A taken number refused, after the transaction: said once under the dialog's title, nothing
// written.
bool DokumentKorekcije::odbij(const QString& poruka) {
    // Dodaj and Izmeni clear this flag on entry. It lets a caller tell a refused number, already
    // reported here, from another failure, since both come back as the same 0 or false.
    blnOdbijenBroj = true;
    modOpsti::PrikaziGresku(kod_ == KodKorekcije::VIS ? s("Vi{ak") : QLatin1String(vrsta_.naziv),
                            poruka);
    return false;
}

// Returns the stored ordinal, number, date and storno mark under fixed aliases, so the callers can
// compare them without knowing the kind's column names. No row comes back for an unknown id.
RecordSet DokumentKorekcije::brojDokumenta(int id) const {
    const auto k = [&](const char* o) { return kolonaKorekcije(vrsta_, o); };
    return Sql::upit(modBaza::cnBaza(),
                     s("SELECT ") + k("_Red_Br") + s(" AS Red_Br, ") + k("_Br_Dok") +
                         s(" AS Br_Dok, ") + k("_Datum") + s(" AS Datum, ") + k("_Storno") +
                         s(" AS Storno FROM ") + QLatin1String(vrsta_.zaglavlje) + s(" WHERE ") +
                         k("_Id") + s(" = :Id"),
                     {{s("Id"), id}});
}

namespace {

// Picks the message by the column named in the error text: one that mentions Br_Dok, in either
// letter case, concerns the document number. Anything else, including an exception that is not a
// Greska, is put down to the ordinal.
QString porukaDuplikataKorekcije(const std::exception& e) {
    const auto* g = dynamic_cast<const Greska*>(&e);
    return g && g->opis().contains(QLatin1String("Br_Dok"), Qt::CaseInsensitive)
               ? RedniBroj::PorukaDuplikataBroja()
               : RedniBroj::PorukaDuplikata();
}

int godinaKorekcije(const RecordSet& rs) {
    return modStandardneFunkcije::DajDatumPolja(rs.value(s("Datum"))).date().year();
}

}  // namespace

// Returns the new header's id, or 0 when a number was refused or the write failed. The ordinal and
// number are chosen in the same transaction as the insert, and the copy n carries them because
// they may differ from what z asked for.
int DokumentKorekcije::Dodaj(const Korekcija& z) {
    blnOdbijenBroj = false;
    try {
        Transakcija t;
        Korekcija n = z;
        const int godina = z.datum.date().year();
        n.redBr = RedniBroj::Uzmi(OpsegRednogBroja(godina), z.redBr);
        // A number the user left as proposed may be replaced by the next one if it has been taken
        // meanwhile; one typed in must itself be free. If 15 was proposed and z holds 15, predlog
        // is true; if z holds 20, it is false and a taken 20 is refused. With no proposal
        // recorded, the number is treated as a proposal.
        const bool predlog = !strPredlozeniBrdok || z.brDok == *strPredlozeniBrdok;
        const std::optional<QString> broj = RedniBroj::UzmiBroj(
            OpsegBroja(godina), z.brDok, predlog, [this] { return SledeciBroj(); });
        if (!broj) {
            // Ended before odbij, so the message does not appear while the transaction is still
            // open.
            t.Potvrdi();  // nothing written
            odbij(RedniBroj::PorukaDuplikataBroja());
            return 0;
        }
        n.brDok = *broj;
        const int id = dba_.RunSPReturnInteger(
            procedura(false, "Dodaj"),
            modOpsti::ListaParametara{ceo(s("@LogId"), sesija().lngLogId)}
                << dokument::parametri(n, poljaKorekcije(kod_), true) << parametri::firma());
        t.Potvrdi();
        // Published after the commit, so the members show the ordinal and number really stored and
        // stay unchanged when the insert fails.
        lngRedBr = n.redBr;
        strBrdok = n.brDok;
        return id;
    } catch (const std::exception& e) {
        // The database can still report a duplicate after the checks above passed. The transaction
        // object has already been destroyed when this handler runs, so here too the message comes
        // after it.
        if (RedniBroj::JeDuplikat(e)) {
            odbij(porukaDuplikataKorekcije(e));
            return 0;
        }
        modOpsti::PrijaviGresku(e, QLatin1String(vrsta_.izvor), s("Dodaj"));
        return 0;
    }
}

bool DokumentKorekcije::Izmeni(const Korekcija& z) {
    blnOdbijenBroj = false;
    try {
        Transakcija t;
        // An ordinal or number kept as it stands (a repeat an older database holds among them)
        // stays; one changed, or moved into another year, must be free there.
        const RecordSet bio = brojDokumenta(z.id);
        // With no stored row there is nothing to compare, so the checks are passed over and the
        // change procedure decides the outcome.
        if (!bio.Eof()) {
            const int godina = z.datum.date().year();
            const bool drugaGodina = godinaKorekcije(bio) != godina;
            // A document with ordinal 7 moved from one year to the next keeps 7 only if it is free
            // in the new year. Saved again in its own year with 7, it skips the check altogether.
            if ((drugaGodina ||
                 int(modStandardneFunkcije::DajBrojPolja(bio.value(s("Red_Br")))) != z.redBr) &&
                !RedniBroj::UzmiIliOdbij(OpsegRednogBroja(godina, z.id), z.redBr, false)) {
                t.Potvrdi();
                return odbij(RedniBroj::PorukaDuplikata());
            }
            const bool storno = modStandardneFunkcije::DajBrojPolja(bio.value(s("Storno"))) != 0;
            // The number of a storno is not checked, in step with the scope's condition that
            // leaves stornos out. For other documents the false and the empty function mean that a
            // taken number is refused, not replaced.
            if (!storno &&
                (drugaGodina ||
                 modStandardneFunkcije::DajTekstPolja(bio.value(s("Br_Dok"))) != z.brDok) &&
                !RedniBroj::UzmiBroj(OpsegBroja(godina, z.id), z.brDok, false, {})) {
                t.Potvrdi();
                return odbij(RedniBroj::PorukaDuplikataBroja());
            }
        }
        const bool ok =
            dba_.RunSP(procedura(false, "Izmeni"),
                       dokument::parametriIzmene(z, poljaKorekcije(kod_), kljuc(false, z.id))
                           << ceo(s("@LogId"), sesija().lngLogId));
        // A failure the call reported itself leaves nothing written.
        if (!ok) {
            t.Odbaci();
            return false;
        }
        t.Potvrdi();
        return true;
    } catch (const std::exception& e) {
        if (RedniBroj::JeDuplikat(e)) return odbij(porukaDuplikataKorekcije(e));
        modOpsti::PrijaviGresku(e, QLatin1String(vrsta_.izvor), s("Izmeni"));
        return false;
    }
}

// Supplies the ordinal and number for a copy in the year of the original, not the current one. It
// returns false and leaves both outputs alone when the original is not found. No transaction is
// opened here, so one that should span the numbering and the writing of the copy is the caller's.
bool DokumentKorekcije::BrojeviKopije(int id, bool storno, int& redBr, QString& brDok) {
    const RecordSet bio = brojDokumenta(id);
    if (bio.Eof()) return false;
    const int godina = godinaKorekcije(bio);
    const RedniBroj::Opseg redni = OpsegRednogBroja(godina);
    // Locked before the next ordinal is read, so that two copies made at the same time do not both
    // get the same one.
    RedniBroj::Zakljucaj(redni);
    redBr = RedniBroj::Sledeci(redni);
    brDok = modStandardneFunkcije::DajTekstPolja(bio.value(s("Br_Dok")));
    // A copy that is no storno: the original's number is taken and gives way to the next.
    if (!storno)
        brDok = RedniBroj::UzmiBroj(OpsegBroja(godina), brDok, true, [this] {
                    // When no number can be had, brDok becomes empty and the method still returns
                    // true; the caller sees this by the empty text.
                    return SledeciBroj();
                }).value_or(QString());
    return true;
}

bool DokumentKorekcije::Brisi(int id) {
    try {
        // A posted document is refused without a message, before a transaction is opened.
        if (jeProknjizen(id)) return false;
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

int DokumentKorekcije::Izlistaj() {
    try {
        // The rows are handed over in the member and the return value is 0 in either case. An
        // exception leaves rsZlista as it was before the call; the other loading methods below
        // follow the same pattern.
        rsZlista = dba_.RunSPReturnRS(procedura(false, "Lista"), {parametri::firma()});
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(QLatin1String(vrsta_.izvor), s("Izlistaj"));
    }
    return 0;
}

int DokumentKorekcije::Vidi(int id) {
    try {
        rsZJedno = dba_.RunSPReturnRS(procedura(false, "Vidi"), {kljuc(false, id)});
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(QLatin1String(vrsta_.izvor), s("Vidi"));
    }
    return 0;
}

// Reads the row last loaded by Vidi, so it has to follow that call.
Korekcija DokumentKorekcije::Zaglavlje() const {
    return zapis::izReda(rsZJedno, poljaKorekcije(kod_));
}

int DokumentKorekcije::IzlistajZaKIR(const QDateTime& od, const QDateTime& d) {
    // Kinds that do not belong in the output VAT book leave rsKIR untouched.
    if (!vrsta_.kir) return 0;
    try {
        rsKIR = dba_.RunSPReturnRS(
            procedura(false, "Lista_Za_KIR"),
            {parametri::firma(), parametri::datum(s("@Od"), granicaKir(od, 1900)),
             parametri::datum(s("@Do"), granicaKir(d, 2900))});
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(QLatin1String(vrsta_.izvor), s("IzlistajZaKIR"));
    }
    return 0;
}

// ---- Lines

int DokumentKorekcije::DodajStavku(const StavkaKorekcije& st) {
    try {
        // The error with no text goes to the handler just below, so a posted document ends the
        // same way as a failed write: reported, with 0 returned.
        if (jeProknjizen(st.zId)) throw Greska(QLatin1String(vrsta_.izvor), QString());
        return dba_.RunSPReturnInteger(procedura(true, "Dodaj"),
                                       dokument::parametri(st, poljaStavkeKorekcije(kod_), true));
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, QLatin1String(vrsta_.izvor), s("Dodaj"));
        return 0;
    }
}

bool DokumentKorekcije::PosaljiStavku(const StavkaKorekcije& st) {
    // When user activities are recorded, the line goes through DodajStavku, which checks for
    // posting and waits for the new line's id. Otherwise the Posalji procedure is used, which
    // gives no id back, and no posted check is made here.
    if (sesija().blnKorisnickeAktivnosti) return DodajStavku(st) > 0;
    try {
        dba_.RunSPReturnInt(procedura(true, "Posalji"),
                            dokument::parametri(st, poljaStavkeKorekcije(kod_), true));
        return true;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, QLatin1String(vrsta_.izvor), s("Dodaj"));
        return false;
    }
}

bool DokumentKorekcije::IzmeniStavku(const StavkaKorekcije& st) {
    try {
        VidiStavku(st.id);
        // The header is taken from the stored line, not from st.zId, so the check concerns the
        // document the line really belongs to.
        if (jeProknjizen(zaglavljeStavkeKorekcije(rsSJedno, vrsta_)))
            throw Greska(QLatin1String(vrsta_.izvor), QString());
        return izmeniStavkuUKnjizenju(st);
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, QLatin1String(vrsta_.izvor), s("Izmeni"));
        return false;
    }
}

// The change without the posted check: the posting writes its prices into a header it holds
// unposted. A failure reaches the caller.
bool DokumentKorekcije::izmeniStavkuUKnjizenju(const StavkaKorekcije& st) {
    if (!dba_.RunSP(procedura(true, "Izmeni"),
                    dokument::parametriIzmene(st, poljaStavkeKorekcije(kod_), kljuc(true, st.id))))
        return false;
    // Reached only after the line itself was written, so a failed change does not touch the
    // serial-number movement.
    uskladiSerijskeBrojeve(st);
    return true;
}

// The line's one serial-number movement carries its quantity: in for a surplus, out otherwise.
void DokumentKorekcije::uskladiSerijskeBrojeve(const StavkaKorekcije& st) {
    uskladiSerijskiBroj(st.id, st.kolicina, vrsta_.ulaz);
}

bool DokumentKorekcije::BrisiStavku(int id) {
    try {
        VidiStavku(id);
        if (!klasifikacija::imaRedova(rsSJedno)) return false;
        if (jeProknjizen(zaglavljeStavkeKorekcije(rsSJedno, vrsta_))) return false;
        Transakcija t;
        // The serial-number movements are removed only if the line was, and both share one
        // transaction, so a failure of either leaves both in place.
        if (!dba_.RunSP(procedura(true, "Brisi"), {kljuc(true, id)}) ||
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

int DokumentKorekcije::IzlistajStavke(int id) {
    try {
        rsSlista = dba_.RunSPReturnRS(procedura(true, "Lista"), {kljuc(false, id)});
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(QLatin1String(vrsta_.izvor), s("Izlistaj"));
    }
    return 0;
}

int DokumentKorekcije::VidiStavku(int id) {
    try {
        rsSJedno = dba_.RunSPReturnRS(procedura(true, "Vidi"), {kljuc(true, id)});
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(QLatin1String(vrsta_.izvor), s("Vidi"));
    }
    return 0;
}

// Walks rsSlista from its first row and leaves it at the end; a caller that reads the recordset
// afterwards must move it back, as rasknjiziStavke does. A list that is not open gives an empty
// vector.
std::vector<StavkaKorekcije> DokumentKorekcije::Stavke() {
    std::vector<StavkaKorekcije> v;
    if (!rsSlista.IsOpen()) return v;
    for (rsSlista.MoveFirst(); !rsSlista.Eof(); rsSlista.MoveNext())
        v.push_back(zapis::izReda(rsSlista, poljaStavkeKorekcije(kod_)));
    return v;
}

// ---- Posting

bool DokumentKorekcije::ucitaj(int id, Korekcija& z) {
    Vidi(id);
    if (!klasifikacija::imaRedova(rsZJedno)) return false;
    rsZJedno.MoveFirst();
    z = Zaglavlje();
    IzlistajStavke(id);
    // Tests that the list was opened, not that it has rows, so a document without lines still
    // passes.
    return rsSlista.IsOpen();
}

void DokumentKorekcije::odbijenaStavka(const StavkaKorekcije& st) const {
    modOpsti::PrikaziPoruku(4, 4, QLatin1String(vrsta_.kod),
                            s("Knji`enje nije uspelo: stavka ") + QString::number(st.redBr) +
                                s(" (") + st.robNaziv + s(")."));
}

// The lines that leave at a selling price other than their single position's, levelled for
// their own quantity; a write-off line without a selling price is passed over.
bool DokumentKorekcije::nivelisi(const Korekcija& z, const std::vector<StavkaKorekcije>& stavke) {
    clsZLG zlg;
    if (!zlg.PostaviSvojstva(z.zlgId)) return false;
    // A location not kept at selling prices has nothing to level, which counts as success.
    if (!zlg.blnProdCen) return true;
    std::vector<PromeneZaDokument::Linija> linije;
    for (const StavkaKorekcije& st : stavke) {
        if (vrsta_.stavkeRashoda && st.prodCena == 0) continue;
        linije.push_back({.robId = st.robId, .kolicina = st.kolicina, .prodCena = st.prodCena});
    }
    const PromeneZaDokument::Dokument d{.kod = QLatin1String(vrsta_.kod),
                                        .id = z.id,
                                        .redBr = z.redBr,
                                        .zlgId = z.zlgId,
                                        .datum = z.datum};
    if (PromeneZaDokument::nivelisi(d, linije, PromeneZaDokument::Obuhvat::Izdavanje)) return true;
    modOpsti::PrikaziPoruku(4, 4, QLatin1String(vrsta_.kod),
                            s("Knji`enje nije uspelo: nivelacija nije napravljena."));
    return false;
}

bool DokumentKorekcije::knjiziStavke(int id) {
    Korekcija z;
    if (!ucitaj(id, z)) return false;
    if (z.zlgId <= 0 && vrsta_.bezLagera) return true;  // from loan or use: journal and flag
    std::vector<StavkaKorekcije> stavke = Stavke();
    // The positions of the lines' articles read at once, for the levelling and the lines.
    const PozicijeZaKnjizenje pozicije(z.zlgId, QLatin1String(vrsta_.stavke),
                                       kolonaKorekcije(vrsta_, "_Id"), id);
    // Levelling comes before the first line is posted, so the lines leave a position already
    // brought to their selling price.
    if (vrsta_.nivelacija && !nivelisi(z, stavke)) return false;
    for (StavkaKorekcije& st : stavke) {
        clsSLG slg;
        if (vrsta_.ulaz) {
            // The line takes its position's prices; without a position it keeps its own and the
            // receipt makes the position at them.
            const int slgId = slg.DajSlgID(z.zlgId, st.robId);
            if (slgId > 0 && slg.PostaviSvojstva(slgId)) {
                st.cena = slg.dblProsCen;
                st.prodCena = slg.dblProdCen;
            }
            if (slg.ProknjiziUlaz(z.zlgId, z.magId, st.robId, st.kolicina, st.cena, st.prodCena, 0,
                                  true, true, 0) == -1) {
                odbijenaStavka(st);
                return false;
            }
        } else {
            // The result is -1 on failure, 0 for a service and otherwise the position's id.
            const int slgId =
                slg.ProknjiziIzlaz(z.zlgId, z.magId, st.robId, st.kolicina, st.prodCena, 0, 0);
            if (slgId == -1) {
                odbijenaStavka(st);
                return false;
            }
            if (slgId == 0) continue;  // a service keeps its own price
            // The average at which the goods left is known only after the issue. It is stored on
            // the line so that unposting can return the goods at the same price: a line issued at
            // an average of 12.40 is handed back to RasknjiziIzlaz with 12.40, whatever the
            // average has become since.
            st.cena = slg.dblProsCen;
        }
        if (!izmeniStavkuUKnjizenju(st)) return false;
    }
    return true;
}

bool DokumentKorekcije::Proknjizi(int& id) {
    Vidi(id);
    Knjizenje::Dokument dok;
    if (!zaglavlje(id, dok)) return false;
    const QString kod = QLatin1String(vrsta_.kod);
    // A receipt writes its journal entry before the lines, an issue after them, when the lines
    // have received their cost.
    return Knjizenje::ProknjiziUOkviru(
        dok, [&] { return knjiziStavke(id); },
        vrsta_.ulaz ? Knjizenje::RedDnevnika::PreStavki : Knjizenje::RedDnevnika::PosleStavki,
        [&] {
            // This comparison of stock and card only warns; its callback returns nothing and
            // cannot refuse the posting.
            if (!modLager::ProveriLagerIKarticu(kod, id))
                modOpsti::PrikaziPoruku(4, 4, kod, s("Lager i kartica se ne sla~u!!!"));
        });
}

bool DokumentKorekcije::rasknjiziStavke(int id) {
    Korekcija z;
    if (!ucitaj(id, z)) return false;
    // The positions of the lines' articles read at once, for the lines and the levelling.
    std::optional<PozicijeZaKnjizenje> pozicije;
    if (z.zlgId > 0) {
        // Built into the optional declared outside this block, so that it lives on until the
        // levellings are cancelled at the end of the method.
        pozicije.emplace(z.zlgId, QLatin1String(vrsta_.stavke), kolonaKorekcije(vrsta_, "_Id"), id);
        for (rsSlista.MoveFirst(); !rsSlista.Eof(); rsSlista.MoveNext()) {
            // Read from the recordset row, which is why the loop does not go through Stavke.
            // Services are passed over on issues only, matching the posting, where they took
            // nothing from stock.
            if (!vrsta_.ulaz && jeUslugaKorekcije(rsSlista)) continue;
            const StavkaKorekcije st = zapis::izReda(rsSlista, poljaStavkeKorekcije(kod_));
            clsSLG slg;
            const int r =
                vrsta_.ulaz ? slg.RasknjiziUlaz(z.zlgId, z.magId, st.robId, st.kolicina, st.cena,
                                                st.prodCena, QLatin1String(vrsta_.kod), st.id, 0, 0)
                            : slg.RasknjiziIzlaz(z.zlgId, z.magId, st.robId, st.kolicina, st.cena,
                                                 st.prodCena, 0, 0);
            // Any result below 1 stops the work at this line and refuses the unposting.
            if (r < 1) return false;
        }
    } else if (!vrsta_.bezLagera) {
        // Without a location there is no stock to give back, which is accepted only for the kinds
        // allowed to work without one.
        return false;
    }
    // The levellings made for it go inside the same guard.
    return !vrsta_.nivelacija || PromeneZaDokument::ponisti(QLatin1String(vrsta_.kod), id, false);
}

bool DokumentKorekcije::Rasknjizi(int& id) {
    Vidi(id);
    Knjizenje::Dokument dok;
    if (!zaglavlje(id, dok)) return false;
    // A document that is not posted gives false without a message, before the guard is entered.
    if (!dok.proknjizeno) return false;
    // The two switches have opposite senses: the kind says that a check is wanted, Knjizenje is
    // told to leave it out.
    dok.bezProvere = !vrsta_.proveraRasknjizavanja;
    return Knjizenje::RasknjiziUOkviru(dok, [&] { return rasknjiziStavke(id); });
}

}  // namespace zorel
