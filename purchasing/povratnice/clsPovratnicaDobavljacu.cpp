/*
 * Stores returns and their items through stored procedures, and guards the numbering of headers
 * and the posted state of items. The public methods turn exceptions into return values:
 * Prijavljeno reports the error, Tiho just gives the fallback. The functions in povratnice handle
 * no errors themselves, so a caller holding a transaction can combine several and undo them
 * together. Reads fill the public record sets, and Zaglavlje and Stavka turn the current row into
 * a struct, so Vidi or VidiStavku has to run first. Header writes settle the ordinal and number
 * inside the transaction and show a refusal after it is over.
 */
#include "purchasing/povratnice/clsPovratnicaDobavljacu.h"

#include "core/PoziviClana.h"
#include "core/modBaza.h"
#include "core/modStandardneFunkcije.h"
#include "data/Cevovod.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "masterdata/artikli/clsSerijskiBrojevi.h"
#include "masterdata/klasifikacija/Clanovi.h"
#include "purchasing/povratnice/PovratnicaDobavljacu.h"
#include "purchasing/povratnice/PovratnicaInterno.h"
#include "stock/dokumenti/clsDokument.h"
#include "stock/modLager.h"

namespace zorel {
namespace {
using klasifikacija::broj;
using klasifikacija::ceo;
using klasifikacija::datum;

const QString kIzvorPovratnice = QStringLiteral("BUS.PovratnicaDobavljacu");
// The title of a refused number: the header dialog's.
const QString kNaslovBrojaPov = QStringLiteral("Povratnica dobavljacu");

// Gathers the arguments of Dodaj and Izmeni into the struct that the parameter lists are built
// from. The firm comes from the session, not from the caller; fields not set here keep the
// struct's defaults.
PovratnicaDobavljacu zaglavljePov(int id, int plId, int flId, int zlgId, int magId, int zurId,
                                  int redBr, const QString& brDok, const QDateTime& datum,
                                  const QString& napomena, bool potvrdjeno) {
    PovratnicaDobavljacu z;
    z.lngZupId = id;
    z.lngKomId = sesija().lngKomId;
    z.lngPlId = plId;
    z.lngFlId = flId;
    z.lngZlgId = zlgId;
    z.lngMagId = magId;
    z.lngZurId = zurId;
    z.lngRedBr = redBr;
    z.strBrdok = brDok;
    z.dtDatum = datum;
    z.strNapomena = napomena;
    z.blnPotvrdjeno = potvrdjeno;
    return z;
}

// Each caller knows one of the two ids: dodajStavku passes supId 0, izmeniStavku passes zupId 0.
StavkaPovratniceDobavljacu stavkaPov(int supId, int zupId, int robId, int supIdPri, int redBr,
                                     double kolicina, double cena, double prodCena) {
    StavkaPovratniceDobavljacu l;
    l.lngSupId = supId;
    l.lngZupId = zupId;
    l.lngRobId = robId;
    l.lngSupIdPri = supIdPri;
    l.lngRedBr = redBr;
    l.dblKolicina = kolicina;
    l.dblCena = cena;
    l.dblProdCena = prodCena;
    return l;
}

// The refusal of a posted return's item: the standard error box with an empty description.
void odbijProknjizenu(const char* clan) {
    // The box is raised by hand because a posted return is a refusal and not an exception; the
    // caller still has to return 0 itself.
    modOpsti::PrijaviGresku(Greska(kIzvorPovratnice, QString()), kIzvorPovratnice,
                            QLatin1String(clan));
}

// The return of an item; 0 when there is no such item; a failed read raises.
int povratnicaStavke(DBAccess& dba, int supId) {
    const RecordSet rs = dba.RunSPReturnRS(s("s_Su_Pov_Vidi"), {ceo("@SioId", supId)});
    // A set that is not open means the read failed, an open one without rows that the item does
    // not exist. Keeping them apart stops a failed read from passing on as id 0 to the posted
    // test.
    if (!rs.IsOpen()) throw Greska(kIzvorPovratnice, s("VidiStavku"));
    return klasifikacija::imaRedova(rs) ? klasifikacija::ceoPolja(rs, "Zup_Id") : 0;
}

// The item's serial-number movement follows its quantity, as a receipt of minus the quantity.
void izmeniSerijskiBroj(int supId, double kolicina) {
    const Sesija& ss = sesija();
    if (!ss.blnSerijskiBrojevi && ss.strVrstaDelatnosti != QLatin1String("FARM")) return;
    const int dokId = clsDokument().NadjiPoOznaci(povratnice::kKod);
    clsSerijskiBrojevi sb;
    // An item without a movement is left alone. With one, a returned quantity of 3 is written as
    // -3; a refused change raises, so the caller never confirms an item whose movement disagrees
    // with it.
    const int sbpId = sb.DajIdStavke(0, dokId, supId);
    if (sbpId > 0 && !sb.IzmeniStavku(sbpId, dokId, supId, -kolicina, 0))
        throw Greska(kIzvorPovratnice, s("IzmeniStavku"));
}

}  // namespace

namespace povratnice {

int dodajStavku(DBAccess& dba, int zupId, int robId, int supIdPri, int redBr, double kolicina,
                double cena, double prodCena) {
    const StavkaPovratniceDobavljacu l =
        stavkaPov(0, zupId, robId, supIdPri, redBr, kolicina, cena, prodCena);
    const int id = dba.RunSPReturnInteger(
        s("s_Su_Pov_Dodaj"), dokument::parametri(l, kStavkaPovratniceDobavljacu, true));
    // Raising instead of returning 0 makes a bulk caller such as PrebaciLager lose its whole
    // transaction and not just one item.
    if (id <= 0) throw Greska(kIzvorPovratnice, s("DodajStavku"));
    return id;
}

void izmeniStavku(DBAccess& dba, int supId, int robId, int supIdPri, int redBr, double kolicina,
                  double cena, double prodCena) {
    const StavkaPovratniceDobavljacu l =
        stavkaPov(supId, 0, robId, supIdPri, redBr, kolicina, cena, prodCena);
    // An answer other than 1 raises before the serial-number movement is touched, so the movement
    // never runs ahead of the item.
    if (dba.RunSPReturnInteger(
            s("s_Su_Pov_Izmeni"),
            dokument::parametriIzmene(l, kStavkaPovratniceDobavljacu, ceo("@SupId", supId))) != 1)
        throw Greska(kIzvorPovratnice, s("IzmeniStavku"));
    izmeniSerijskiBroj(supId, kolicina);
}

// Saves what posting settled for an item: supIdPri and the two prices. Engines other than
// PostgreSQL get the complete item through izmeniStavku, with st supplying the unchanged fields;
// both ways end with the serial-number movement.
void upisiKnjizenuStavku(DBAccess& dba, const StavkaPovratniceDobavljacu& st, int supIdPri,
                         double cena, double prodCena) {
    const QSqlDatabase db = modBaza::cnBaza();
    if (Dijalekt::motor(db) != Dijalekt::Motor::PostgreSQL)
        return izmeniStavku(dba, st.lngSupId, st.lngRobId, supIdPri, st.lngRedBr, st.dblKolicina,
                            cena, prodCena);
    // The posting's read of the item stands: only what the posting gives it is written.
    static const Cevovod::Ocekivano jedna{1, kIzvorPovratnice, s("IzmeniStavku")};
    // Counting the RETURNING rows makes the update answer like a query: 1 when the item exists, 0
    // when it does not, and `jedna` expects the 1. It is static, so the pointer passed here stays
    // valid after this function returns. A supIdPri of 0 or less is stored as NULL.
    Sql::posalji(db,
                 s("WITH u AS (UPDATE Su_Pov SET Sup_Id_Pri = :SupIdPri, Sup_Cena = :Cena, "
                   "Sup_Prod_Cena = :ProdCena WHERE Sup_Id = :SupId RETURNING 1) SELECT "
                   "COUNT(*) FROM u"),
                 {{s("SupIdPri"), supIdPri > 0 ? QVariant(supIdPri) : QVariant()},
                  {s("Cena"), cena},
                  {s("ProdCena"), prodCena},
                  {s("SupId"), st.lngSupId}},
                 &jedna);
    izmeniSerijskiBroj(st.lngSupId, st.dblKolicina);
}

// Inserts the header just as given, so the ordinal and number in z must already be settled, by
// uzmiBrojeve in the same transaction. The procedure's answer is handed back as it is, and the
// caller tests it for an id above 0.
int dodajPovratnicu(DBAccess& dba, const PovratnicaDobavljacu& z) {
    ListaParametara l{ceo("@LogId", sesija().lngLogId)};
    l << dokument::parametri(z, kPovratnicaDobavljacu, true);
    return dba.RunSPReturnInteger(s("s_Zu_Pov_Dodaj"), l);
}

std::optional<QString> uzmiBrojeve(PovratnicaDobavljacu& z, bool predlogBroja) {
    // The year comes from the return's date and not from today, so a return dated in December but
    // entered in January is numbered in the old year.
    const int godina = z.dtDatum.date().year();
    // z is changed in place, and callers read from it what will really be stored.
    z.lngRedBr = RedniBroj::Uzmi(clsPovratnicaDobavljacu::OpsegRednogBroja(godina), z.lngRedBr);
    // The function at the end supplies the next proposal. If "007/26" was proposed and has been
    // stored by someone else meanwhile, the return becomes "008/26" when that is next; a typed
    // "007/26" gives no value, and the message goes back instead.
    const std::optional<QString> broj = RedniBroj::UzmiBroj(
        clsPovratnicaDobavljacu::OpsegBroja(godina), z.strBrdok, predlogBroja,
        [godina] { return clsPovratnicaDobavljacu::SledeciBrojDokumenta(godina); });
    if (!broj) return RedniBroj::PorukaDuplikataBroja();
    z.strBrdok = *broj;
    return std::nullopt;
}

}  // namespace povratnice

namespace {

// A write that the numbering refused: nothing was written; the message once the write's
// transaction is over.
struct OdbijenBrojPov {
    std::optional<QString> poruka;
    // Called after the transaction has ended, so no message box waits while the numbering lock is
    // held. Its 0 is what Dodaj and Izmeni return for a refusal.
    int reci() const {
        if (poruka) modOpsti::PrikaziGresku(kNaslovBrojaPov, *poruka);
        return 0;
    }
};

// The stored return's ordinal, number, year and storno flag, when the change would give another
// ordinal or number, or move them into another year: refused when another return of the firm
// has it there. A number kept as it stands (a repeat an older database holds among them) stays.
std::optional<QString> proveriIzmenuPov(int zupId, const PovratnicaDobavljacu& z) {
    const RecordSet bio = Sql::upit(
        modBaza::cnBaza(),
        s("SELECT Zup_Red_Br, Zup_Br_Dok, Zup_Datum, Zup_Storno FROM Zu_Pov WHERE Zup_Id = :Id"),
        {{s("Id"), zupId}});
    if (bio.Eof()) return std::nullopt;  // the write finds no row and says so
    const int godina = z.dtDatum.date().year();
    // A return moved from 30 December 2025 to 2 January 2026 counts as moved, so its unchanged
    // ordinal and number are still compared with those of 2026.
    const bool premestena = bio.value(2).toDateTime().date().year() != godina;
    // The scope leaves out the return itself, which would otherwise collide with its own row.
    // Unlike in Dodaj, a taken ordinal is refused here and not replaced by the next free one.
    if ((premestena || bio.value(0).toInt() != z.lngRedBr) &&
        !RedniBroj::UzmiIliOdbij(clsPovratnicaDobavljacu::OpsegRednogBroja(godina, zupId),
                                 z.lngRedBr, false))
        return RedniBroj::PorukaDuplikata();
    // A storno carries the number of the return it was copied from, so the check would find that
    // return. Its ordinal has been checked above like that of any other return.
    const bool storno = bio.value(3).toInt() != 0;
    if (!storno && (premestena || bio.value(1).toString() != z.strBrdok) &&
        !RedniBroj::UzmiBroj(clsPovratnicaDobavljacu::OpsegBroja(godina, zupId), z.strBrdok, false,
                             {}))
        return RedniBroj::PorukaDuplikataBroja();
    return std::nullopt;
}

}  // namespace

int clsPovratnicaDobavljacu::Brisi(int id) {
    return modOpsti::Tiho(kIzvorPovratnice, "Brisi", 0, [&] {
        // A posted return, a failed read and a refused deletion all end in the same 0, so the
        // caller cannot tell them apart.
        if (JeProknjizena(id)) return 0;
        Transakcija t;
        if (!dba_.RunSP(s("s_Zu_Pov_Brisi"), {ceo("@ZupId", id)})) return 0;
        t.Potvrdi();
        return -1;
    });
}

int clsPovratnicaDobavljacu::Dodaj(int plId, int flId, int zlgId, int magId, int zurId, int redBr,
                                   const QString& brDok, const QDateTime& datum,
                                   const QString& napomena, bool potvrdjeno) {
    PovratnicaDobavljacu z =
        zaglavljePov(0, plId, flId, zlgId, magId, zurId, redBr, brDok, datum, napomena, potvrdjeno);
    // The number counts as a proposal just while it equals what the dialog offered. Once the user
    // retypes it, a repeat is refused instead of being renumbered. An empty proposal never
    // matches, so other callers always give a fixed number.
    const bool predlogBroja = !strPredlozeniBrdok.isEmpty() && brDok == strPredlozeniBrdok;
    OdbijenBrojPov odbijen;
    const int id = modOpsti::Prijavljeno(kIzvorPovratnice, "Dodaj", 0, [&] {
        try {
            Transakcija t;
            odbijen.poruka = povratnice::uzmiBrojeve(z, predlogBroja);
            if (odbijen.poruka) {
                t.Potvrdi();  // nothing written
                return 0;
            }
            const int novi = povratnice::dodajPovratnicu(dba_, z);
            t.Potvrdi();
            return novi > 0 ? novi : -1;
        } catch (const std::exception& e) {
            // Catches a repeat that surfaced as an exception in spite of the numbering step. The
            // transaction object is already destroyed when this handler runs; a duplicate becomes
            // an ordinary refusal, and other errors go on to Prijavljeno.
            if (!RedniBroj::JeDuplikat(e)) throw;
            odbijen.poruka = RedniBroj::PorukaDuplikata(e);
            return 0;
        }
    });
    // Looked at before the id, because a refusal and a reported error both leave 0 there.
    if (odbijen.poruka) return odbijen.reci();
    if (id > 0) {
        // Taken from z and not from the arguments, since uzmiBrojeve may have replaced both.
        lngRedBr = z.lngRedBr;
        strBrdok = z.strBrdok;
        // The next add of this instance proposes after what was stored.
        if (predlogBroja) strPredlozeniBrdok = z.strBrdok;
    }
    return id;
}

int clsPovratnicaDobavljacu::Izmeni(int id, int plId, int flId, int zlgId, int magId, int zurId,
                                    int redBr, const QString& brDok, const QDateTime& datum,
                                    const QString& napomena, bool potvrdjeno) {
    const PovratnicaDobavljacu z = zaglavljePov(id, plId, flId, zlgId, magId, zurId, redBr, brDok,
                                                datum, napomena, potvrdjeno);
    OdbijenBrojPov odbijen;
    const int rezultat = modOpsti::Prijavljeno(kIzvorPovratnice, "Izmeni", 0, [&] {
        try {
            Transakcija t;
            // Compares with the stored row inside the transaction that also writes, and before the
            // write, while the old values can still be read.
            odbijen.poruka = proveriIzmenuPov(id, z);
            if (odbijen.poruka) {
                t.Potvrdi();  // nothing written
                return 0;
            }
            ListaParametara l{ceo("@ZupId", id), ceo("@LogId", sesija().lngLogId)};
            l << dokument::parametri(z, kPovratnicaDobavljacu, false);
            // An answer other than 1 means that no return was changed and becomes -1, which keeps
            // it apart from the 0 of an error or refusal.
            const int r = dba_.RunSPReturnInteger(s("s_Zu_Pov_Izmeni"), l) == 1 ? id : -1;
            t.Potvrdi();
            return r;
        } catch (const std::exception& e) {
            if (!RedniBroj::JeDuplikat(e)) throw;
            odbijen.poruka = RedniBroj::PorukaDuplikata(e);
            return 0;
        }
    });
    return odbijen.poruka ? odbijen.reci() : rezultat;
}

void clsPovratnicaDobavljacu::Izlistaj() {
    // On a failure the empty fallback replaces the former list, so no rows of an earlier call
    // remain; the other listing and viewing methods do the same.
    rsZlista = modOpsti::Tiho(kIzvorPovratnice, "Izlistaj", RecordSet(), [&] {
        return dba_.RunSPReturnRS(s("s_Zu_Pov_Lista"), {ceo("@KomId", sesija().lngKomId)});
    });
}

void clsPovratnicaDobavljacu::Izlistaj(const QDate& od, const QDate& doDana, int zupId) {
    // Both ends are sent as the start of their day; an invalid date becomes a null QDateTime,
    // which stands for no bound.
    const auto dan = [](const QDate& d) { return d.isValid() ? d.startOfDay() : QDateTime(); };
    rsZlista = modOpsti::Tiho(kIzvorPovratnice, "Izlistaj", RecordSet(), [&] {
        return dba_.RunSPReturnRS(s("s_Zu_Pov_Lista"),
                                  {ceo("@KomId", sesija().lngKomId), ceo("@ZupId", zupId),
                                   datum(s("@Od"), dan(od)), datum(s("@Do"), dan(doDana))});
    });
}

void clsPovratnicaDobavljacu::Vidi(int id) {
    rsZJedno = modOpsti::Tiho(kIzvorPovratnice, "Vidi", RecordSet(), [&] {
        return dba_.RunSPReturnRS(s("s_Zu_Pov_Vidi"), {ceo("@ZupId", id)});
    });
}

PovratnicaDobavljacu clsPovratnicaDobavljacu::Zaglavlje() const {
    return zapis::izReda(rsZJedno, kPovratnicaDobavljacu);
}

int clsPovratnicaDobavljacu::BrisiStavku(int supId) {
    return modOpsti::Tiho(kIzvorPovratnice, "BrisiStavku", 0, [&] {
        // Only the item's id is known, so its return is looked up first to test for posting.
        if (JeProknjizena(povratnicaStavke(dba_, supId))) return 0;
        Transakcija t;
        if (!dba_.RunSP(s("s_Su_Pov_Brisi"), {ceo("@SupId", supId)})) return 0;
        // The movements are found by document kind and item id. A failure here raises before
        // Potvrdi, so the item is not lost while its movements stay behind.
        if (!clsSerijskiBrojevi().BrisiStavkePoDokumentu(povratnice::kKod, supId))
            throw Greska(kIzvorPovratnice, s("BrisiStavku"));
        t.Potvrdi();
        return -1;
    });
}

int clsPovratnicaDobavljacu::DodajStavku(int zupId, int robId, int supIdPri, int redBr,
                                         double kolicina, double cena, double prodCena) {
    return modOpsti::Prijavljeno(kIzvorPovratnice, "DodajStavku", 0, [&] {
        // A single insert follows, so no transaction is opened here; IzmeniStavku opens one
        // because it may write the item and its serial-number movement.
        if (JeProknjizena(zupId)) {
            odbijProknjizenu("DodajStavku");
            return 0;
        }
        return povratnice::dodajStavku(dba_, zupId, robId, supIdPri, redBr, kolicina, cena,
                                       prodCena);
    });
}

int clsPovratnicaDobavljacu::IzmeniStavku(int supId, int robId, int supIdPri, int redBr,
                                          double kolicina, double cena, double prodCena) {
    return modOpsti::Prijavljeno(kIzvorPovratnice, "IzmeniStavku", 0, [&] {
        if (JeProknjizena(povratnicaStavke(dba_, supId))) {
            odbijProknjizenu("IzmeniStavku");
            return 0;
        }
        Transakcija t;
        povratnice::izmeniStavku(dba_, supId, robId, supIdPri, redBr, kolicina, cena, prodCena);
        t.Potvrdi();
        return -1;
    });
}

void clsPovratnicaDobavljacu::IzlistajStavke(int zupId) {
    rsSlista = modOpsti::Tiho(kIzvorPovratnice, "IzlistajStavke", RecordSet(), [&] {
        return dba_.RunSPReturnRS(s("s_Su_Pov_Lista"), {ceo("@ZupId", zupId)});
    });
}

void clsPovratnicaDobavljacu::IzlistajStavkeZaOdobrenje(int zupId) {
    // Fills the same rsSlista as IzlistajStavke, so the set holds whichever list was read last.
    // NapraviKnjiznoOdobrenje takes Vrednost, Porez, Tr_Id and Por_Id from these rows.
    rsSlista = modOpsti::Tiho(kIzvorPovratnice, "IzlistajStavkeZaOdobrenje", RecordSet(), [&] {
        return dba_.RunSPReturnRS(s("s_Su_Pov_Lista_Za_Odobrenje"), {ceo("@ZupId", zupId)});
    });
}

void clsPovratnicaDobavljacu::VidiStavku(int supId) {
    rsSJedno = modOpsti::Tiho(kIzvorPovratnice, "VidiStavku", RecordSet(), [&] {
        return dba_.RunSPReturnRS(s("s_Su_Pov_Vidi"), {ceo("@SioId", supId)});
    });
}

StavkaPovratniceDobavljacu clsPovratnicaDobavljacu::Stavka() const {
    return zapis::izReda(rsSJedno, kStavkaPovratniceDobavljacu);
}

int clsPovratnicaDobavljacu::SledeciRedniBroj(int godina) {
    using namespace modStandardneFunkcije;
    // Without a year the ordinal continues over all years; with one, just the returns dated in it
    // are looked at.
    if (godina <= 0) return DajSledeciBroj(s("Zu_Pov"), s("Zup_Red_Br"));
    return DajSledeciBroj(s("Zu_Pov"), s("Zup_Red_Br"),
                          {Uslov{.kolona = s("Zup_Datum"), .vrednost = godina, .godina = true}},
                          true);
}

QString clsPovratnicaDobavljacu::SledeciBrojDokumenta(int godina) {
    using namespace modStandardneFunkcije;
    if (godina <= 0)
        return DajSledecuSifru(s("Zu_Pov"), s("Zup_Br_Dok"), {}, 6, QString(), SufiksGodine());
    // The suffix is the year's last two digits, padded to two places: 2026 gives "/26" and 2005
    // gives "/05".
    return DajSledecuSifru(
        s("Zu_Pov"), s("Zup_Br_Dok"),
        {Uslov{.kolona = s("Zup_Datum"), .vrednost = godina, .godina = true}}, 6, QString(),
        s("/") + QString::number(godina % 100).rightJustified(2, QLatin1Char('0')), s("0"), true);
}

int clsPovratnicaDobavljacu::SledeciRedniBrojStavke(int zupId) {
    // Reads the stored items on each call, so code that adds several must store one before asking
    // for the next ordinal.
    return modStandardneFunkcije::DajSledeciBroj(
        s("Su_Pov"), s("Sup_Red_Br"), {modStandardneFunkcije::Uslov{s("Zup_Id"), zupId}}, true);
}

RedniBroj::Opseg clsPovratnicaDobavljacu::OpsegRednogBroja(int godina, int zupId) {
    // zupId names the return to leave out of the search: a change passes its own id, and an add
    // keeps 0.
    return {.tabela = s("Zu_Pov"),
            .kolona = s("Zup_Red_Br"),
            .kolonaDatuma = s("Zup_Datum"),
            .godina = godina,
            .kljuc = s("Zup_Id"),
            .id = zupId};
}

RedniBroj::Opseg clsPovratnicaDobavljacu::OpsegBroja(int godina, int zupId) {
    // Starts from the ordinal's scope so that table, date, year and left-out return agree, then
    // swaps the column.
    RedniBroj::Opseg o = OpsegRednogBroja(godina, zupId);
    o.kolona = s("Zup_Br_Dok");
    o.uslov = s("Zup_Storno = 0");
    // Locks the ordinal's scope, so that the ordinal and the number are settled under one lock.
    // The scope is held by value because the lambda outlives this call, and it is built without
    // zupId, as the lock belongs to the year and not to one return.
    o.zakljucaj = [r = OpsegRednogBroja(godina)] { RedniBroj::Zakljucaj(r); };
    return o;
}

bool clsPovratnicaDobavljacu::JeProknjizena(int zupId) {
    // Goes by the id alone and not by rsZJedno, so no Vidi is needed before it and the caller's
    // sets stay untouched.
    return modLager::JeProknjizen(s("Povratnica"), s("Zu_Pov"), s("Zup_Proknjizeno_Rob"),
                                  s("Zup_Id"), zupId);
}

}  // namespace zorel
